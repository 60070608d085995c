#include "TestUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

using mfctest::ReadWholeFile;
using mfctest::ScratchDir;
using mfctest::WriteWholeFile;

TEST(CFile, ReadWriteSeekLength) {
  ScratchDir dir;
  std::string path = dir.Path("a.bin");
  {
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    f.Write("hello world", 11);
    EXPECT_EQ(f.GetLength(), 11u);
    EXPECT_EQ(f.GetPosition(), 11u);
    EXPECT_EQ(f.Seek(6, CFile::begin), 6u);
    char buf[16] = {};
    EXPECT_EQ(f.Read(buf, 16), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(f.Seek(-5, CFile::end), 6u);
    f.Write("WORLD", 5);
    f.SeekToBegin();
    EXPECT_EQ(f.SeekToEnd(), 11u);
    EXPECT_EQ(f.GetFilePath(), path.c_str());
    EXPECT_EQ(f.GetFileName(), "a.bin");
    EXPECT_EQ(f.GetFileTitle(), "a");
    f.Close();
  }
  EXPECT_EQ(ReadWholeFile(path), "hello WORLD");
  {
    // modeNoTruncate keeps the contents; modeCreate alone empties the file.
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(f.GetLength(), 11u);
  }
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(f.GetLength(), 0u);
  }
}

TEST(CFile, FailuresAreReported) {
  ScratchDir dir;
  std::string missing = dir.Path("missing.brp");
  CFile f;
  CFileException e;
  EXPECT_FALSE(f.Open(missing.c_str(), CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(e.m_strFileName, missing.c_str());
  EXPECT_FALSE(f.Open(dir.Dir().c_str(), CFile::modeRead, &e));
  int cause = -1;
  try {
    CFile g(missing.c_str(), CFile::modeRead);
  } catch (CFileException* ex) {
    cause = ex->m_cause;
    CString msg;
    EXPECT_TRUE(ex->GetErrorMessage(msg));
    EXPECT_NE(msg.Find("missing.brp"), -1);
    ex->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);
  try {
    CFile::Remove(missing.c_str());
    ADD_FAILURE() << "removing a missing file must throw";
  } catch (CFileException* ex) {
    EXPECT_EQ(ex->m_cause, CFileException::fileNotFound);
    ex->Delete();
  }
}

TEST(CFile, RemoveAndRename) {
  ScratchDir dir;
  std::string a = dir.Path("a"), b = dir.Path("b");
  WriteWholeFile(a, "x");
  CFile::Rename(a.c_str(), b.c_str());
  EXPECT_FALSE(AfxFileExists(a.c_str()));
  EXPECT_TRUE(AfxFileExists(b.c_str()));
  CFile::Remove(b.c_str());
  EXPECT_FALSE(AfxFileExists(b.c_str()));
  EXPECT_FALSE(AfxFileExists(dir.Dir().c_str()));
}

TEST(CMemFile, GrowsAttachesAndDetaches) {
  CMemFile m(16);
  for (int i = 0; i < 100; ++i) m.Write("abcd", 4);
  EXPECT_EQ(m.GetLength(), 400u);
  m.Seek(2, CFile::begin);
  char buf[3] = {};
  EXPECT_EQ(m.Read(buf, 2), 2u);
  EXPECT_EQ(std::string(buf), "cd");
  m.Seek(410, CFile::begin);
  m.Write("z", 1);
  std::vector<BYTE> copy = m.GetBufferCopy();
  ASSERT_EQ(copy.size(), 411u);
  EXPECT_EQ(copy[405], 0);
  EXPECT_EQ(copy[410], 'z');
  BYTE* detached = m.Detach();
  EXPECT_EQ(m.GetLength(), 0u);
  free(detached);

  // An attached buffer with no grow size is the whole file and cannot grow.
  BYTE fixed[4] = {1, 2, 3, 4};
  CMemFile f(fixed, 4);
  EXPECT_EQ(f.GetLength(), 4u);
  f.Seek(0, CFile::end);
  bool threw = false;
  try {
    f.Write("x", 1);
  } catch (CMemoryException* e) {
    threw = true;
    e->Delete();
  }
  EXPECT_TRUE(threw);
  EXPECT_EQ(f.Detach(), fixed);
}

TEST(CStdioFile, LinesWithAndWithoutCarriageReturns) {
  ScratchDir dir;
  std::string path = dir.Path("list.txt");
  WriteWholeFile(path, "one\r\ntwo\n\n\xC7\xD1\xB1\xDB\r\nlast");
  CStdioFile f;
  ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead | CFile::typeText));
  CString s;
  std::vector<std::string> lines;
  while (f.ReadString(s)) lines.push_back(s.GetString());
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "한글", "last"}));
  f.Close();

  CStdioFile g(path.c_str(), CFile::modeRead);
  char buf[8];
  ASSERT_NE(g.ReadString(buf, sizeof buf), nullptr);
  EXPECT_STREQ(buf, "one\n");
}

TEST(CStdioFile, TextModeWritesWindowsLineEnds) {
  ScratchDir dir;
  std::string text = dir.Path("t.txt"), binary = dir.Path("b.txt");
  {
    CStdioFile f(text.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    f.WriteString("a\nb\r\nc");
    CStdioFile g(binary.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    g.WriteString("a\nb");
  }
  EXPECT_EQ(ReadWholeFile(text), "a\r\nb\r\nc");
  EXPECT_EQ(ReadWholeFile(binary), "a\nb");
}

TEST(FileHelpers, CopyWithAndWithoutOverwrite) {
  ScratchDir dir;
  std::string src = dir.Path("Bridge.brp"), bak = dir.Path("Bridge.brp.bak1");
  WriteWholeFile(src, std::string(100000, 'p'));
  EXPECT_TRUE(AfxCopyFile(src.c_str(), bak.c_str(), TRUE));
  EXPECT_EQ(ReadWholeFile(bak), std::string(100000, 'p'));
  WriteWholeFile(src, "newer");
  EXPECT_FALSE(AfxCopyFile(src.c_str(), bak.c_str(), FALSE));
  EXPECT_EQ(ReadWholeFile(bak).size(), 100000u);
  EXPECT_TRUE(AfxCopyFile(src.c_str(), bak.c_str(), TRUE));
  EXPECT_EQ(ReadWholeFile(bak), "newer");
  EXPECT_FALSE(AfxCopyFile(dir.Path("none").c_str(), bak.c_str(), TRUE));
  EXPECT_EQ(ReadWholeFile(bak), "newer");
  EXPECT_EQ(dir.Files().size(), 2u);
}

TEST(FileHelpers, SafeSaveReplacesOnlyOnSuccess) {
  ScratchDir dir;
  std::string target = dir.Path("Bridge.brp");
  WriteWholeFile(target, "old project");
  chmod(target.c_str(), 0640);

  bool threw = false;
  try {
    AfxSafeSave(target.c_str(), [](CFile& f) {
      f.Write("half", 4);
      AfxThrowArchiveException(CArchiveException::badData);
    });
  } catch (CArchiveException* e) {
    threw = true;
    e->Delete();
  }
  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadWholeFile(target), "old project");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"Bridge.brp"});

  AfxSafeSave(target.c_str(), [](CFile& f) {
    CArchive ar(&f, CArchive::store);
    ar << CString("new");
    ar.Close();
  });
  EXPECT_EQ(ReadWholeFile(target), std::string("\x03new"));
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"Bridge.brp"});
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
}

TEST(FileHelpers, SafeFileAbandonedWithoutCommit) {
  ScratchDir dir;
  std::string target = dir.Path("out.dat");
  {
    CSafeFile f;
    ASSERT_TRUE(f.Open(target.c_str()));
    f.Write("partial", 7);
    EXPECT_EQ(dir.Files().size(), 1u);  // the temporary file
  }
  EXPECT_TRUE(dir.Files().empty());
  {
    CSafeFile f;
    ASSERT_TRUE(f.Open(target.c_str()));
    f.Write("whole", 5);
    f.Commit();
  }
  EXPECT_EQ(ReadWholeFile(target), "whole");
  CSafeFile bad;
  CFileException e;
  EXPECT_FALSE(bad.Open(dir.Path("no/such/folder/x").c_str(), CFile::modeCreate | CFile::modeWrite, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
}

TEST(FileHelpers, SaveRemovesOnlyStaleTemporariesOfItsOwnTarget) {
  // What a program that ended during a save leaves behind, an hour old; a
  // fresh temporary may be a save of this program still running.
  ScratchDir dir;
  std::string target = dir.Path("Bridge.brp");
  WriteWholeFile(target, "old project");
  const std::vector<std::string> stale = {".Bridge.brp.a1B2c3", ".Bridge.brp.ZZZZZZ"};
  const std::vector<std::string> kept = {
      ".Bridge.brp.fresh1",   // written after this program started
      ".Bridge.brp.abc",      // not our pattern: too short
      ".Bridge.brp.abc-12",   // not our pattern: not letters and digits
      ".Other.brp.a1B2c3",    // another target's
      "Bridge.brp.a1B2c3",    // not hidden
  };
  struct timespec old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  for (const std::string& name : stale) {
    WriteWholeFile(dir.Path(name.c_str()), "half");
    ASSERT_EQ(utimensat(AT_FDCWD, dir.Path(name.c_str()).c_str(), old, 0), 0);
  }
  for (const std::string& name : kept) {
    WriteWholeFile(dir.Path(name.c_str()), "other");
    if (name != ".Bridge.brp.fresh1") {
      ASSERT_EQ(utimensat(AT_FDCWD, dir.Path(name.c_str()).c_str(), old, 0), 0);
    }
  }
  ASSERT_EQ(mkdir(dir.Path(".Bridge.brp.dir123").c_str(), 0700), 0);  // not a file
  ASSERT_EQ(utimensat(AT_FDCWD, dir.Path(".Bridge.brp.dir123").c_str(), old, 0), 0);

  AfxSafeSave(target.c_str(), [](CFile& f) { f.Write("new", 3); });

  EXPECT_EQ(ReadWholeFile(target), "new");
  std::vector<std::string> expected = kept;
  expected.push_back("Bridge.brp");
  expected.push_back(".Bridge.brp.dir123");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> files = dir.Files();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, expected);
  rmdir(dir.Path(".Bridge.brp.dir123").c_str());
}

TEST(FileHelpers, SaveThroughASymbolicLinkWritesTheLinkedFile) {
  ScratchDir dir;
  ASSERT_EQ(mkdir(dir.Path("real").c_str(), 0700), 0);
  std::string real = dir.Path("real/Bridge.brp"), link = dir.Path("Bridge.brp");
  WriteWholeFile(real, "old project");
  chmod(real.c_str(), 0640);
  ASSERT_EQ(symlink("real/Bridge.brp", link.c_str()), 0);  // relative, as a person makes it

  AfxSafeSave(link.c_str(), [](CFile& f) { f.Write("new project", 11); });

  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadWholeFile(real), "new project");
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Files().size(), 2u);  // the link and the folder, no temporary

  // A link whose file does not exist yet creates that file.
  std::string dangling = dir.Path("New.brp");
  ASSERT_EQ(symlink(dir.Path("real/New.brp").c_str(), dangling.c_str()), 0);
  AfxSafeSave(dangling.c_str(), [](CFile& f) { f.Write("first", 5); });
  ASSERT_EQ(lstat(dangling.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadWholeFile(dir.Path("real/New.brp")), "first");

  unlink(link.c_str());
  unlink(dangling.c_str());
  unlink(real.c_str());
  unlink(dir.Path("real/New.brp").c_str());
  rmdir(dir.Path("real").c_str());
}

TEST(FileHelpers, CopyTakesTheSourcePermissions) {
  ScratchDir dir;
  std::string src = dir.Path("Bridge.brp"), bak = dir.Path("Bridge.brp.bak2");
  WriteWholeFile(src, "project");
  chmod(src.c_str(), 0640);
  struct stat st;
  for (int pass = 0; pass < 2; ++pass) {  // a new backup, then one over a 0644 backup
    SCOPED_TRACE(pass);
    if (pass == 1) chmod(bak.c_str(), 0644);
    ASSERT_TRUE(AfxCopyFile(src.c_str(), bak.c_str(), TRUE));
    ASSERT_EQ(stat(bak.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
  }
}
