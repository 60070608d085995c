// "도면 설정" opens the drawing option sheet on the document; what the sheet
// applies marks the project changed, and the options travel with the project.
#include "ShellFrameFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "VelmoUI/option/OptionSheet.h"
#include "VelmoUI/option/OptionStd.h"

#include <mfcwnd/AfxMsg.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class DrawOptionsTest : public ShellFrameFixture
{
protected:
	void SetUp() override
	{
		ShellFrameFixture::SetUp();
		if (HasFatalFailure())
			return;
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
	}
	CVelmoDoc* m_pDoc = nullptr;
};
} // namespace

TEST_F(DrawOptionsTest, MenuCommandOpensTheSheetOnTheDocument)
{
	MakeSampleBridge(m_pDoc);
	m_pDoc->SetModifiedFlag(FALSE);
	m_pDoc->m_pOptionStd->m_bGeneralBujeThick = 0;
	QString title;
	int nPages = 0;
	QTimer::singleShot(0, [&]() {
		QWidget* w = QApplication::activeModalWidget();
		ASSERT_NE(w, nullptr);
		title = w->windowTitle();
		auto* sheet = dynamic_cast<COptionSheet*>(AfxWndOfWidget(w));
		ASSERT_NE(sheet, nullptr);
		nPages = sheet->GetPageCount();
		sheet->SetActivePage(1);
		if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		{
			w->grab().save(QString(dir) + "/option-girder-general.png");
			const struct
			{
				int page;
				const char* name;
			} shots[] = {{0, "option-general.png"}, {2, "option-dimensions.png"}, {19, "option-deck-rebar.png"}};
			for (const auto& shot : shots)
			{
				sheet->SetActivePage(shot.page);
				w->grab().save(QString(dir) + "/" + shot.name);
			}
			sheet->SetActivePage(1);
		}
		sheet->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	m_pFrame->SendMessage(WM_COMMAND, ID_DRAW_OPTIONS);
	EXPECT_EQ(title, "Velmo 도면 설정");
	EXPECT_EQ(nPages, 20) << "no turnover girder page on a plate-girder bridge";
	EXPECT_EQ(m_pDoc->m_nSavedOptionPage, 1);
	EXPECT_TRUE(m_pDoc->IsModified()) << "applied options are a change to save";
	EXPECT_EQ(m_pDoc->m_pOptionStd->m_bGeneralBujeThick, 0);
}

TEST_F(DrawOptionsTest, OptionsTravelWithTheProject)
{
	const QString dir = ShellTestDir() + "/DrawOptions";
	QDir().mkpath(dir);
	const QByteArray path = (dir + "/Options.brp").toUtf8();
	{
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnNewDocument());
		MakeSampleBridge(&doc);
		doc.m_pOptionStd->m_dTendonScalePlan = 123.0;
		doc.m_pOptionStd->m_arrCrossBeamScale.Add(42.0);
		doc.m_pOptionStd->m_strGenForwardText = "서울 방향";
		ASSERT_TRUE(doc.DoSave(path.constData()));
	}
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(path.constData()));
	EXPECT_EQ(doc.m_pOptionStd->m_dTendonScalePlan, 123.0);
	ASSERT_EQ(doc.m_pOptionStd->m_arrCrossBeamScale.GetSize(), 17);
	EXPECT_EQ(doc.m_pOptionStd->m_arrCrossBeamScale[16], 42.0);
	EXPECT_STREQ(doc.m_pOptionStd->m_strGenForwardText, "서울 방향");
	EXPECT_EQ(doc.m_nSavedOptionPage, 0);
}

// "QZCAD Block" ("사용"/"사용 안함") is the project's own: the symbols of
// every drawing follow the open project's choice, not the one the last
// project applied on its general items page.
TEST_F(DrawOptionsTest, SymbolBlocksFollowTheOpenProject)
{
	const BOOL bWas = CQzBaseDrawStd::IsUseQzCadBlock();
	const QString dir = ShellTestDir() + "/DrawOptions";
	QDir().mkpath(dir);
	const QByteArray path = (dir + "/NoBlocks.brp").toUtf8();
	{
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnNewDocument());
		MakeSampleBridge(&doc);
		doc.m_pOptionStd->m_bGenQzCadBlock = 0;
		ASSERT_TRUE(doc.DoSave(path.constData()));
	}
	CQzBaseDrawStd::SetUseQzCadBlock(TRUE);
	ASSERT_NE(m_pApp->OpenDocumentFile(path.constData()), nullptr);
	EXPECT_FALSE(CQzBaseDrawStd::IsUseQzCadBlock()) << "the opened project says 사용 안함";
	// A new project holds the store's default, "사용".
	ASSERT_NE(m_pApp->OpenDocumentFile(nullptr), nullptr);
	EXPECT_TRUE(CQzBaseDrawStd::IsUseQzCadBlock());
	CQzBaseDrawStd::SetUseQzCadBlock(bWas);
}

namespace
{
#include "VelmoUI/option/tests/PlaceholderArchive.inc"
} // namespace

// A project saved before the options had names carries the item-by-item
// store of those days: every number 0 and empty scale lists, only the frame
// file and the camber row height set.  Its bytes are the archive above, so a
// project whose store holds those values is byte for byte such a file.
TEST_F(DrawOptionsTest, ProjectOfTheItemByItemStoreOpensAndSavesUnchanged)
{
	const QString dir = ShellTestDir() + "/OldOptions";
	QDir().mkpath(dir);
	const QByteArray first = (dir + "/Old1.brp").toUtf8();
	const QByteArray second = (dir + "/Old2.brp").toUtf8();
	{
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnNewDocument());
		MakeSampleBridge(&doc);
		std::vector<BYTE> bytes(kPlaceholderNewStore, kPlaceholderNewStore + sizeof(kPlaceholderNewStore));
		CMemFile file(bytes.data(), (UINT)bytes.size());
		CArchive ar(&file, CArchive::load);
		doc.m_pOptionStd->Serialize(ar);
		ar.Close();
		ASSERT_EQ(doc.m_pOptionStd->m_arrDetailScale.GetSize(), 0);
		ASSERT_TRUE(doc.DoSave(first.constData()));
	}
	CVelmoDoc doc;
	ASSERT_TRUE(doc.OnOpenDocument(first.constData()));
	const COptionStd& opt = *doc.m_pOptionStd;
	EXPECT_EQ(opt.m_arrDetailScale.GetSize(), 0);
	EXPECT_EQ(opt.m_bGeneralPlanView, 0);
	EXPECT_EQ(opt.m_dwBMSteelTables, 0);
	EXPECT_EQ(opt.m_dCamberTableRowHeight, 1.0);
	EXPECT_STREQ(opt.m_strGenDogakFile, "C:\\VelmoWork\\DGK_Sample\\Default.dgk");
	// The sheets fall back to their own scales.
	EXPECT_EQ(COptionStd::GetScaleAt(opt.m_arrDetailScale, 0, 30.0), 30.0);
	ASSERT_TRUE(doc.DoSave(second.constData()));
	EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}
