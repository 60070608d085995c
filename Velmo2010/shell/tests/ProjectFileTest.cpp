// The project file: header bytes, byte-identical re-save, backups, refusal
// of newer and damaged files without touching them, Save As names.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"

#include <QzBaseDraw/QzBaseDrawStd.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/UserFolder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
const char kNewerMessage[] = "이 파일은 상위버전에서 작성되었습니다. \n업그레이드를 하신 후 다시 읽으시기 바랍니다.";

class ProjectFileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		QDir().mkpath(m_dir);
	}
	QString Path(const char* name) const { return m_dir + "/" + name; }
	// A saved project with a bridge in it.
	QString SaveSample(const char* name)
	{
		CVelmoDoc doc;
		EXPECT_TRUE(doc.OnNewDocument());
		MakeSampleBridge(&doc);
		EXPECT_TRUE(doc.DoSave(Path(name).toUtf8().constData()));
		return Path(name);
	}
	QString m_dir;
};

TEST_F(ProjectFileTest, HeaderBytesAreTheVersionAndTheHeaderText)
{
	QByteArray b = ReadBytes(SaveSample("Header.brp"));
	ASSERT_GT(b.size(), 524);
	double dVersion = 0;
	std::memcpy(&dVersion, b.constData(), 8);
	EXPECT_EQ(dVersion, 2006.081006);
	EXPECT_EQ(QByteArray(b.constData() + 8, 37), QByteArray("Morvek IT BRP v2006.0810 Build v1    "));
	EXPECT_EQ(b[8 + 37], 0);
	EXPECT_EQ(b[8 + 38], 1);
	for (int i = 8 + 39; i < 520; ++i)
		ASSERT_EQ(b[i], 0) << "header byte " << i - 8;
	uint32_t nBody = 0;
	std::memcpy(&nBody, b.constData() + 520, 4);
	EXPECT_GT(nBody, 0u);
}

TEST_F(ProjectFileTest, ReopenedProjectSavesByteIdentical)
{
	for (bool bBridge : {false, true})
	{
		QString first = Path(bBridge ? "Bridge1.brp" : "New1.brp");
		{
			CVelmoDoc doc;
			ASSERT_TRUE(doc.OnNewDocument());
			if (bBridge)
				MakeSampleBridge(&doc);
			ASSERT_TRUE(doc.DoSave(first.toUtf8().constData()));
		}
		QString second = Path(bBridge ? "Bridge2.brp" : "New2.brp");
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnOpenDocument(first.toUtf8().constData()));
		EXPECT_TRUE(doc.m_bStarted);
		ASSERT_TRUE(doc.DoSave(second.toUtf8().constData()));
		EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << (bBridge ? "bridge" : "new project");
	}
}

TEST_F(ProjectFileTest, InputStepStateTravelsWithTheProject)
{
	QString path = Path("Steps.brp");
	{
		CVelmoDoc doc;
		doc.OnNewDocument();
		doc.m_pGeneralBaseStd->GetDlgOfMenuID(30004)->SetUsedFlag(TRUE);
		doc.m_pGeneralBaseStd->SetSaveMenuIDD(88888);
		ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	}
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_TRUE(doc.m_pGeneralBaseStd->IsEnableDialog(30004));
	EXPECT_FALSE(doc.m_pGeneralBaseStd->IsEnableDialog(30005));
	EXPECT_EQ(doc.m_pGeneralBaseStd->GetSaveMenuIDD(), 88888u);
}

TEST_F(ProjectFileTest, OpenLeavesBak1AndSaveOverLeavesBak2)
{
	QString path = SaveSample("Bridge.brp");
	QByteArray original = ReadBytes(path);
	EXPECT_FALSE(QFileInfo::exists(path + ".bak1"));
	EXPECT_FALSE(QFileInfo::exists(path + ".bak2"));  // nothing was there to save over

	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.toUtf8().constData()));
	EXPECT_EQ(ReadBytes(path + ".bak1"), original);

	doc.m_pDataManage->GetBridge();
	MakeSampleBridge(&doc);
	doc.m_nDocFlag = 7;  // a different body
	ASSERT_TRUE(doc.DoSave(path.toUtf8().constData()));
	EXPECT_EQ(ReadBytes(path + ".bak2"), original);
	EXPECT_NE(ReadBytes(path), original);
	// Only the project and its two backups: no temporary file is left.
	EXPECT_EQ(QDir(m_dir).entryList(QDir::Files).size(), 3);
}

TEST_F(ProjectFileTest, NewerVersionIsRefusedAndThePreviousProjectKept)
{
	QString path = SaveSample("Newer.brp");
	QByteArray bytes = ReadBytes(path);
	double dNewer = 2010.0101;
	std::memcpy(bytes.data(), &dNewer, 8);
	WriteBytes(path, bytes);

	CVelmoApp app;
	CVelmoDoc* pOld = app.OpenDocumentFile(nullptr);
	ASSERT_NE(pOld, nullptr);
	pOld->m_nDocFlag = 5;
	AfxClearRecordedMessages();
	CVelmoDoc* pNow = app.OpenDocumentFile(path.toUtf8().constData());
	EXPECT_FALSE(app.LastOpenSucceeded());
	EXPECT_EQ(pNow, pOld);
	EXPECT_EQ(pNow->m_nDocFlag, 5);
	EXPECT_EQ(CQzBaseDrawStd::m_pDelvoOptionStd, pNow->m_pDataManage->GetOptionStd());
	auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_STREQ((LPCTSTR)msgs[0].text, kNewerMessage);
	EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(ProjectFileTest, DamagedFilesAreRefusedWithoutTouchingThem)
{
	QByteArray good = ReadBytes(SaveSample("Good.brp"));
	struct Case
	{
		const char* name;
		QByteArray bytes;
	};
	QByteArray badTag = good;
	badTag[8] = 'X';
	QByteArray badBody = good;
	for (int i = 530; i < badBody.size(); i += 7)
		badBody[i] = char(badBody[i] ^ 0x5A);
	QByteArray badLength = good;
	badLength[523] = char(0x7F);
	QByteArray nanVersion = good;
	std::memset(nanVersion.data(), 0xFF, 8);
	const Case cases[] = {{"empty", QByteArray()},           {"header only", good.left(300)},
	                      {"no body", good.left(524)},       {"truncated body", good.left(good.size() - 40)},
	                      {"header text", badTag},           {"corrupted body", badBody},
	                      {"body length", badLength},        {"version", nanVersion}};
	for (const Case& c : cases)
	{
		QString path = Path("Damaged.brp");
		WriteBytes(path, c.bytes);
		AfxClearRecordedMessages();
		CVelmoDoc doc;
		EXPECT_FALSE(doc.OnOpenDocument(path.toUtf8().constData())) << c.name;
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << c.name;
		EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
	}
}

TEST_F(ProjectFileTest, SaveAsProposesTheTitleCutAtTheFirstSeparator)
{
	const std::pair<const char*, const char*> cases[] = {
	    {"Untitled1", "Untitled1.brp"}, {"My Bridge", "My.brp"},   {"A#1", "A.brp"},      {"50%", "50.brp"},
	    {"x;y", "x.brp"},               {"dir/name", "dir.brp"},   {"c\\d", "c.brp"},     {"교량 1", "교량.brp"}};
	for (const auto& [title, name] : cases)
		EXPECT_STREQ((LPCTSTR)CVelmoDoc::ProposedFileName(title), name) << title;

	CVelmoApp app;
	CVelmoDoc* pDoc = app.OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	EXPECT_STREQ((LPCTSTR)pDoc->GetTitle(), "Untitled1");
	CString proposed;
	QString target = Path("Chosen.brp");
	auto old = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		proposed = req.strInitialName;
		EXPECT_STREQ((LPCTSTR)req.strTitle, "파일 저장");
		return CString(target.toUtf8().constData());
	});
	EXPECT_TRUE(pDoc->DoSave(NULL));
	AfxSetFileDialogHandler(old);
	EXPECT_STREQ((LPCTSTR)proposed, "Untitled1.brp");
	EXPECT_STREQ((LPCTSTR)pDoc->GetPathName(), target.toUtf8().constData());
	EXPECT_TRUE(QFileInfo::exists(target));
}

TEST_F(ProjectFileTest, FailedSaveReportsAndLeavesNoFile)
{
	CVelmoDoc doc;
	doc.OnNewDocument();
	QString path = Path("missing-folder/Bridge.brp");
	AfxClearRecordedMessages();
	EXPECT_FALSE(doc.DoSave(path.toUtf8().constData()));
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ProjectFileTest, AutoSaveWritesToTheUserFolderAndKeepsTheDocument)
{
	CVelmoDoc doc;
	doc.OnNewDocument();
	doc.SetTitle("Untitled1");
	doc.SetModifiedFlag(TRUE);
	ASSERT_TRUE(doc.AutoSave());
	QString autosave = QString::fromUtf8((LPCTSTR)AfxGetUserDataFile("AutoSave.brp"));
	EXPECT_TRUE(QFileInfo::exists(autosave));
	EXPECT_TRUE(doc.IsModified());
	EXPECT_TRUE(doc.GetPathName().IsEmpty());
	CVelmoDoc back;
	EXPECT_TRUE(back.OnOpenDocument(autosave.toUtf8().constData()));
}

TEST_F(ProjectFileTest, CancelAtTheSavePromptKeepsTheProject)
{
	CVelmoApp app;
	CVelmoDoc* pDoc = app.OpenDocumentFile(nullptr);
	pDoc->SetModifiedFlag(TRUE);
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDCANCEL; });
	EXPECT_EQ(app.OpenDocumentFile(nullptr), pDoc);
	EXPECT_FALSE(app.CloseCurrentDocument());
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(app.GetDocument(), pDoc);
}
}
