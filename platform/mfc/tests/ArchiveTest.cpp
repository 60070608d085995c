#include "TestUtil.h"

#include <mfc/ArchiveIo.h>

#include <cmath>
#include <memory>
#include <random>

#include <gtest/gtest.h>

using mfctest::ArchiveCause;
using mfctest::Bytes;
using mfctest::Concat;
using mfctest::Load;
using mfctest::Store;
using mfctest::Text;

namespace {

// A serial class of the tests with schema 3 and a member object.
class CTestShape : public CObject {
  DECLARE_SERIAL(CTestShape)
 public:
  int m_nId = 0;
  CTestShape* m_pPartner = nullptr;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_nId;
      ar << m_pPartner;
    } else {
      ar >> m_nId;
      ar >> m_pPartner;
    }
  }
};
IMPLEMENT_SERIAL(CTestShape, CObject, 3)

// Not serial: has run-time class information but no archive form.
class CTestPlain : public CObject {
  DECLARE_DYNAMIC(CTestPlain)
};
IMPLEMENT_DYNAMIC(CTestPlain, CObject)

// Reads one int and then fails, like a member whose data is damaged.
class CTestFailing : public CObject {
  DECLARE_SERIAL(CTestFailing)
 public:
  static int s_nAlive;
  CTestFailing() { ++s_nAlive; }
  ~CTestFailing() override { --s_nAlive; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << 1;
    } else {
      int v;
      ar >> v;
      AfxThrowArchiveException(CArchiveException::badData);
    }
  }
};
int CTestFailing::s_nAlive = 0;
IMPLEMENT_SERIAL(CTestFailing, CObject, 0)

Bytes Le32(uint32_t v) {
  return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 24)};
}

// Archive operators exist only for the types that have a layout.
template <class T>
concept Storable = requires(CArchive& ar, T v) { ar << v; };
template <class T>
concept Loadable = requires(CArchive& ar, T& v) { ar >> v; };
static_assert(Storable<int> && Storable<long> && Storable<DWORD> && Storable<double> && Storable<CString>);
static_assert(!Storable<bool> && !Loadable<bool>);
static_assert(!Storable<size_t> && !Loadable<size_t>);
static_assert(!Storable<long long> && !Loadable<unsigned long long>);
static_assert(!Storable<std::string> && !Loadable<std::string>);

}  // namespace

TEST(Archive, ScalarBytesAndRoundTrip) {
  double nan;
  uint64_t nanBits = 0x7FF8000000012345ull;
  memcpy(&nan, &nanBits, 8);
  struct Case {
    const char* name;
    std::function<void(CArchive&)> write;
    Bytes bytes;
    std::function<void(CArchive&)> check;
  };
  const Case cases[] = {
      {"BYTE", [](CArchive& ar) { ar << static_cast<BYTE>(0xAB); }, {0xAB},
       [](CArchive& ar) { BYTE v; ar >> v; EXPECT_EQ(v, 0xAB); }},
      {"char", [](CArchive& ar) { ar << 'A'; }, {0x41}, [](CArchive& ar) { char v; ar >> v; EXPECT_EQ(v, 'A'); }},
      {"WORD", [](CArchive& ar) { ar << static_cast<WORD>(0x1234); }, {0x34, 0x12},
       [](CArchive& ar) { WORD v; ar >> v; EXPECT_EQ(v, 0x1234); }},
      {"short", [](CArchive& ar) { ar << static_cast<short>(-2); }, {0xFE, 0xFF},
       [](CArchive& ar) { short v; ar >> v; EXPECT_EQ(v, -2); }},
      {"int", [](CArchive& ar) { ar << -123456; }, Le32(static_cast<uint32_t>(-123456)),
       [](CArchive& ar) { int v; ar >> v; EXPECT_EQ(v, -123456); }},
      {"BOOL", [](CArchive& ar) { BOOL b = TRUE; ar << b; }, {1, 0, 0, 0},
       [](CArchive& ar) { BOOL v; ar >> v; EXPECT_EQ(v, TRUE); }},
      {"UINT", [](CArchive& ar) { ar << 0xDEADBEEFu; }, {0xEF, 0xBE, 0xAD, 0xDE},
       [](CArchive& ar) { UINT v; ar >> v; EXPECT_EQ(v, 0xDEADBEEFu); }},
      {"DWORD", [](CArchive& ar) { ar << static_cast<DWORD>(0x01020304); }, {4, 3, 2, 1},
       [](CArchive& ar) { DWORD v; ar >> v; EXPECT_EQ(v, 0x01020304u); }},
      {"LONG", [](CArchive& ar) { ar << static_cast<LONG>(-1); }, {0xFF, 0xFF, 0xFF, 0xFF},
       [](CArchive& ar) { LONG v; ar >> v; EXPECT_EQ(v, -1); }},
      {"long is 4 bytes", [](CArchive& ar) { ar << -2L; }, {0xFE, 0xFF, 0xFF, 0xFF},
       [](CArchive& ar) { long v; ar >> v; EXPECT_EQ(v, -2L); }},
      {"long max", [](CArchive& ar) { ar << 2147483647L; }, {0xFF, 0xFF, 0xFF, 0x7F},
       [](CArchive& ar) { long v; ar >> v; EXPECT_EQ(v, 2147483647L); }},
      {"float", [](CArchive& ar) { ar << 1.0f; }, {0, 0, 0x80, 0x3F},
       [](CArchive& ar) { float v; ar >> v; EXPECT_EQ(v, 1.0f); }},
      {"double", [](CArchive& ar) { ar << 2006.081006; }, {0x1E, 0xA3, 0x3C, 0xF3, 0x52, 0x58, 0x9F, 0x40},
       [](CArchive& ar) { double v; ar >> v; EXPECT_EQ(v, 2006.081006); }},
      {"-0.0", [](CArchive& ar) { ar << -0.0; }, {0, 0, 0, 0, 0, 0, 0, 0x80},
       [](CArchive& ar) { double v; ar >> v; EXPECT_TRUE(v == 0.0 && std::signbit(v)); }},
      {"NaN payload", [nan](CArchive& ar) { ar << nan; }, {0x45, 0x23, 0x01, 0, 0, 0, 0xF8, 0x7F},
       [nanBits](CArchive& ar) {
         double v;
         ar >> v;
         uint64_t bits;
         memcpy(&bits, &v, 8);
         EXPECT_EQ(bits, nanBits);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = Store(c.write);
    EXPECT_EQ(bytes, c.bytes);
    Load(bytes, [&](CArchive& ar) {
      c.check(ar);
      BYTE extra;
      EXPECT_EQ(ar.Read(&extra, 1), 0u);
    });
  }
}

TEST(Archive, LongOutsideFourBytesIsRefused) {
  EXPECT_EQ(ArchiveCause([] { Store([](CArchive& ar) { ar << 0x80000000L; }); }), CArchiveException::badData);
  EXPECT_EQ(ArchiveCause([] { Store([](CArchive& ar) { ar << -0x80000001L; }); }), CArchiveException::badData);
  EXPECT_EQ(ArchiveCause([] { Store([](CArchive& ar) { ar << -0x80000000L; }); }), -1);
}

// The record helpers' long-as-int form: four bytes like a long, but a value
// beyond 32 bits is cut as the cast cuts it instead of refused.
TEST(Archive, LongAsIntKeepsFourBytes) {
  long n = -7;
  const auto bytes = Store([&](CArchive& ar) { archive_io::IoAsInt(ar, n); });
  EXPECT_EQ(bytes, Bytes({0xF9, 0xFF, 0xFF, 0xFF}));
  long back = 0;
  Load(bytes, [&](CArchive& ar) { archive_io::IoAsInt(ar, back); });
  EXPECT_EQ(back, -7L);
  long wide = 0x100000005L;
  EXPECT_EQ(Store([&](CArchive& ar) { archive_io::IoAsInt(ar, wide); }), Bytes({0x05, 0x00, 0x00, 0x00}));
}

TEST(Archive, TextLengthPrefixes) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string body(c.length, 'x');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
    CString text(body);
    Bytes bytes = Store([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(c.prefix.size()), bytes.end()), body);
    Load(bytes, [&](CArchive& ar) {
      CString back;
      ar >> back;
      EXPECT_TRUE(back == text);
    });
  }
}

TEST(Archive, KoreanTextIsWrittenInCodePage949) {
  CString text("한글 가");
  Bytes bytes = Store([&](CArchive& ar) { ar << text; });
  EXPECT_EQ(bytes, (Bytes{0x07, 0xC7, 0xD1, 0xB1, 0xDB, 0x20, 0xB0, 0xA1}));
  Load(bytes, [&](CArchive& ar) {
    CString back;
    ar >> back;
    EXPECT_EQ(back, text);
  });
}

TEST(Archive, TextsThatCannotBeCarriedAreRefused) {
  // A character outside code page 949 is not silently replaced.
  EXPECT_EQ(ArchiveCause([] { Store([](CArchive& ar) { ar << CString("a\xF0\x9F\x98\x80"); }); }),
            CArchiveException::badData);
  // The UTF-16 marker of the class library is never written by this program.
  EXPECT_EQ(ArchiveCause([] { Load({0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0}, [](CArchive& ar) { CString s; ar >> s; }); }),
            CArchiveException::badData);
  // Bytes that are not code page 949.
  EXPECT_EQ(ArchiveCause([] { Load({0x02, 0xFF, 0xFF}, [](CArchive& ar) { CString s; ar >> s; }); }),
            CArchiveException::badData);
}

TEST(Archive, CountForms) {
  struct Case {
    DWORD_PTR count;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {0x1234, {0x34, 0x12}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Bytes bytes = Store([&](CArchive& ar) { ar.WriteCount(c.count); });
    EXPECT_EQ(bytes, c.bytes);
    // A count is followed by at least one byte per element.
    bytes.resize(bytes.size() + c.count, 0);
    Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
  }
}

TEST(Archive, CountsAreCheckedWhenLoading) {
  Bytes tenThenData = Concat({{10, 0}, Bytes(10, 0)});
  EXPECT_EQ(ArchiveCause([&] { Load(tenThenData, [](CArchive& ar) { ar.ReadCount(9); }); }), CArchiveException::badData);
  EXPECT_EQ(ArchiveCause([&] { Load(tenThenData, [](CArchive& ar) { EXPECT_EQ(ar.ReadCount(10), 10u); }); }), -1);
  // More elements than bytes left.
  EXPECT_EQ(ArchiveCause([] { Load({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, [](CArchive& ar) { ar.ReadCount(); }); }),
            CArchiveException::badData);
  // A damaged array count is refused before anything is allocated.
  EXPECT_EQ(ArchiveCause([] {
              Load({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}, [](CArchive& ar) {
                CDWordArray a;
                a.Serialize(ar);
              });
            }),
            CArchiveException::badData);
  // Counts read as plain integers go through CheckCount.
  EXPECT_EQ(ArchiveCause([] { Load({1}, [](CArchive& ar) { ar.CheckCount(-1, 100); }); }), CArchiveException::badData);
  EXPECT_EQ(ArchiveCause([] { Load({1}, [](CArchive& ar) { ar.CheckCount(101, 100); }); }), CArchiveException::badData);
  EXPECT_EQ(ArchiveCause([] { Load({1}, [](CArchive& ar) { ar.CheckCount(100, 100); }); }), -1);
  // Stored counts of fixed-size items: negative, or more items than the
  // bytes after the read position hold, are damage; as many as fit are not.
  auto inFile = [](LONGLONG nCount) {
    return ArchiveCause([nCount] {
      Load({1, 2, 3, 4, 5, 6, 7, 8, 9}, [nCount](CArchive& ar) {
        BYTE b = 0;
        ar >> b;
        ar.CheckCountInFile(nCount, 4, "count beyond the end");
      });
    });
  };
  EXPECT_EQ(inFile(-1), CArchiveException::badData);
  EXPECT_EQ(inFile(3), CArchiveException::badData);
  EXPECT_EQ(inFile(2), -1);
  EXPECT_EQ(inFile(0), -1);
}

TEST(Archive, TextLengthPastTheEndIsRefused) {
  const Bytes damaged[] = {
      {0x05, 'a', 'b'},
      {0xFF, 0x00, 0x01, 'a'},
      {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10, 'a'},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
  };
  for (const Bytes& b : damaged) {
    EXPECT_EQ(ArchiveCause([&] { Load(b, [](CArchive& ar) { CString s; ar >> s; }); }), CArchiveException::badData);
  }
}

TEST(Archive, ObjectTagsShareOneCounter) {
  CDWordArray first, second;
  first.Add(7);
  second.Add(8);
  second.Add(9);
  Bytes bytes = Store([&](CArchive& ar) {
    ar << &first;
    ar << &second;
    ar << &first;
    ar.WriteObject(nullptr);
  });
  Bytes expected = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00}, Text("CDWordArray"), {0x01, 0x00}, Le32(7),
                           {0x01, 0x80}, {0x02, 0x00}, Le32(8), Le32(9),
                           {0x02, 0x00},  // back reference: class 1, first 2, second 3
                           {0x00, 0x00}});
  EXPECT_EQ(bytes, expected);
  Load(bytes, [](CArchive& ar) {
    CObject* a = ar.ReadObject(RUNTIME_CLASS(CDWordArray));
    CObject* b = ar.ReadObject(RUNTIME_CLASS(CDWordArray));
    CObject* c = ar.ReadObject(nullptr);
    CObject* d = ar.ReadObject(nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(c, a);
    EXPECT_EQ(d, nullptr);
    CDWordArray* pa = DYNAMIC_DOWNCAST(CDWordArray, a);
    CDWordArray* pb = DYNAMIC_DOWNCAST(CDWordArray, b);
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(pa->GetSize(), 1);
    EXPECT_EQ(pa->GetAt(0), 7u);
    EXPECT_EQ(pb->GetSize(), 2);
    EXPECT_EQ(pb->GetAt(1), 9u);
    delete a;
    delete b;
  });
}

TEST(Archive, ObjectGraphsWithBackReferencesAndTypedReading) {
  CTestShape a, b;
  a.m_nId = 1;
  b.m_nId = 2;
  a.m_pPartner = &b;
  b.m_pPartner = &a;  // a cycle: b refers back to a, which is being written
  Bytes bytes = Store([&](CArchive& ar) { ar << &a; });
  Load(bytes, [](CArchive& ar) {
    CTestShape* pa = nullptr;
    ar >> pa;
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pa->m_pPartner, nullptr);
    EXPECT_EQ(pa->m_nId, 1);
    EXPECT_EQ(pa->m_pPartner->m_nId, 2);
    EXPECT_EQ(pa->m_pPartner->m_pPartner, pa);
    delete pa->m_pPartner;
    delete pa;
  });
}

TEST(Archive, LargeIndexesUseTheLongTags) {
  // 0x7FFF arrays push the next class and objects past the short tags.
  const int kMany = 0x7FFF;
  std::vector<CWordArray> many(kMany);
  CStringArray s1, s2;
  s1.Add("one");
  Bytes bytes = Store([&](CArchive& ar) {
    for (CWordArray& w : many) ar << &w;
    ar << &s1;  // class 1 and objects 2 to 0x8000 before: new class 0x8001, object 0x8002
    ar << &s2;  // known class 0x8001: 7FFF, 80008001
    ar << &s1;  // object 0x8002: 7FFF, 00008002
  });
  Bytes tail = Concat({{0xFF, 0x7F}, Le32(0x80008001u), {0x00, 0x00}, {0xFF, 0x7F}, Le32(0x00008002u)});
  ASSERT_GT(bytes.size(), tail.size());
  EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
  Load(bytes, [&](CArchive& ar) {
    std::vector<CObject*> read;
    for (int i = 0; i < kMany + 3; ++i) read.push_back(ar.ReadObject(nullptr));
    EXPECT_EQ(read[kMany + 2], read[kMany]);
    CStringArray* p = DYNAMIC_DOWNCAST(CStringArray, read[kMany]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetAt(0), "one");
    EXPECT_NE(DYNAMIC_DOWNCAST(CStringArray, read[kMany + 1]), nullptr);
    for (int i = 0; i < kMany + 2; ++i) delete read[i];
  });
}

TEST(Archive, DamagedObjectStreamsAreRefused) {
  Bytes shapeHeader = Concat({{0xFF, 0xFF, 0x03, 0x00, 0x0A, 0x00}, Text("CTestShape")});
  struct Case {
    const char* name;
    Bytes bytes;
    const CRuntimeClass* requested;
    int cause;
  };
  const Case cases[] = {
      {"unknown class name", Concat({{0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}, Text("CNoSuch"), Le32(1)}), nullptr,
       CArchiveException::badClass},
      {"wrong schema", Concat({{0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00}, Text("CTestShape"), Le32(1), {0, 0}}), nullptr,
       CArchiveException::badSchema},
      {"class not asked for", Concat({shapeHeader, Le32(1), {0, 0}}), RUNTIME_CLASS(CDWordArray),
       CArchiveException::badClass},
      {"class reference never read", {0x05, 0x80}, nullptr, CArchiveException::badIndex},
      {"object reference never read", {0x09, 0x00}, nullptr, CArchiveException::badIndex},
      {"object reference to a class", Concat({shapeHeader, Le32(1), {0x01, 0x00}}), nullptr, CArchiveException::badIndex},
      {"huge class name", {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 'C'}, nullptr, CArchiveException::badClass},
      {"truncated class name", {0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x00, 'C', 'D'}, nullptr, CArchiveException::endOfFile},
      {"non-serial class name", Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0x00}, Text("CTestPlain")}), nullptr,
       CArchiveException::badClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArchiveCause([&] { Load(c.bytes, [&](CArchive& ar) { delete ar.ReadObject(c.requested); }); }), c.cause);
  }
}

TEST(Archive, AnObjectThatFailsToLoadIsFreed) {
  CTestFailing f;
  Bytes bytes = Store([&](CArchive& ar) { ar << &f; });
  int before = CTestFailing::s_nAlive;
  EXPECT_EQ(ArchiveCause([&] { Load(bytes, [](CArchive& ar) { ar.ReadObject(nullptr); }); }), CArchiveException::badData);
  EXPECT_EQ(CTestFailing::s_nAlive, before);
}

TEST(Archive, NonSerialObjectsCannotBeWritten) {
  CTestPlain p;
  EXPECT_EQ(ArchiveCause([&] { Store([&](CArchive& ar) { ar << &p; }); }), CArchiveException::badClass);
}

TEST(Archive, EveryTruncationOfAnArchiveIsRefused) {
  CStringArray names;
  names.Add("거더");
  names.Add(CString('x', 300));
  CTestShape shape;
  shape.m_nId = 42;
  Bytes full = Store([&](CArchive& ar) {
    ar << 1 << 2.5 << static_cast<WORD>(3) << CString("교량");
    ar.WriteCount(2);
    names.Serialize(ar);
    ar << &shape << &names;
  });
  auto readAll = [](CArchive& ar) {
    int i;
    double d;
    WORD w;
    CString s;
    ar >> i >> d >> w >> s;
    ar.ReadCount(2);
    CStringArray n;
    n.Serialize(ar);
    std::unique_ptr<CObject> a(ar.ReadObject(nullptr));
    std::unique_ptr<CObject> b(ar.ReadObject(nullptr));
  };
  EXPECT_EQ(ArchiveCause([&] { Load(full, readAll); }), -1);
  for (size_t len = 0; len < full.size(); ++len) {
    SCOPED_TRACE(len);
    int cause = ArchiveCause([&] { Load(Bytes(full.begin(), full.begin() + static_cast<long>(len)), readAll); });
    EXPECT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badData) << cause;
  }
}

TEST(Archive, RandomBytesNeverCrashTheObjectReader) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 2000; ++round) {
    Bytes b(rng() % 64);
    for (BYTE& x : b) x = static_cast<BYTE>(rng());
    // Start most streams with a plausible tag so the readers behind it run.
    if (b.size() > 6 && round % 2 == 0) {
      Bytes head = Concat({{0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00}, Text("CStringArray")});
      b.insert(b.begin(), head.begin(), head.end());
    }
    int cause = ArchiveCause([&] {
      Load(b, [](CArchive& ar) {
        for (int i = 0; i < 4; ++i) delete ar.ReadObject(nullptr);
      });
    });
    EXPECT_NE(cause, -2);
  }
}

TEST(Archive, WorksOnADiskFileAcrossBufferBoundaries) {
  mfctest::ScratchDir dir;
  std::string path = dir.Path("body.tmp");
  {
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    CArchive ar(&f, CArchive::store, 4096);
    for (int i = 0; i < 3000; ++i) ar << i << CString("텍스트");
    ar.Close();
    f.Close();
  }
  CFile f(path.c_str(), CFile::modeRead | CFile::typeBinary);
  CArchive ar(&f, CArchive::load, 4096);
  EXPECT_EQ(ar.m_strFileName, path.c_str());
  for (int i = 0; i < 3000; ++i) {
    int v;
    CString s;
    ar >> v >> s;
    ASSERT_EQ(v, i);
    ASSERT_EQ(s, "텍스트");
  }
  EXPECT_EQ(ArchiveCause([&] { int v; ar >> v; }), CArchiveException::endOfFile);
}

TEST(Archive, DirectionIsEnforced) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  EXPECT_TRUE(ar.IsStoring());
  EXPECT_FALSE(ar.IsLoading());
  EXPECT_EQ(ar.GetFile(), &file);
  EXPECT_EQ(ArchiveCause([&] { int v; ar >> v; }), CArchiveException::writeOnly);
  Load({1, 0, 0, 0}, [](CArchive& in) { EXPECT_EQ(ArchiveCause([&] { in << 1; }), CArchiveException::readOnly); });
}

TEST(Archive, ReadStringGivesLinesWithoutTheirEnds) {
  Bytes b = Text("first\r\nsecond\n\nlast");
  Load(b, [](CArchive& ar) {
    CString s;
    EXPECT_TRUE(ar.ReadString(s));
    EXPECT_EQ(s, "first");
    EXPECT_TRUE(ar.ReadString(s));
    EXPECT_EQ(s, "second");
    EXPECT_TRUE(ar.ReadString(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(ar.ReadString(s));
    EXPECT_EQ(s, "last");
    EXPECT_FALSE(ar.ReadString(s));
  });
  // A code-page-949 line becomes UTF-8.
  Load({0xC7, 0xD1, 0xB1, 0xDB, '\r', '\n'}, [](CArchive& ar) {
    CString s;
    EXPECT_TRUE(ar.ReadString(s));
    EXPECT_EQ(s, "한글");
  });
}

TEST(Archive, ReadClassGivesTheStoredSchema) {
  Bytes b = Concat({{0xFF, 0xFF, 0x03, 0x00, 0x0A, 0x00}, Text("CTestShape"), Le32(5), {0, 0}});
  Load(b, [](CArchive& ar) {
    UINT schema = 0;
    CRuntimeClass* c = ar.ReadClass(nullptr, &schema);
    ASSERT_EQ(c, RUNTIME_CLASS(CTestShape));
    EXPECT_EQ(schema, 3u);
  });
}

TEST(Archive, ClosingALoadingArchiveLeavesTheFileWhereReadingStopped) {
  CMemFile file;
  file.Write("\x01\x00\x00\x00\x02\x00\x00\x00rest", 12);
  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    int a;
    ar >> a;
    EXPECT_EQ(a, 1);
    ar.Close();
  }
  EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(Archive, CTextIsWrittenAsACString) {
  EXPECT_EQ(Store([](CArchive& ar) { ar << "ab"; }), (Bytes{2, 'a', 'b'}));
}
