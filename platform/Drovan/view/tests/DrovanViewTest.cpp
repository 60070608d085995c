#include "DrovanView/OutMsgDlg.h"
#include "DrovanView/PageOutputDlg.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/DrawStd.h>

#include <Davaro/Davaro.h>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>

#include <stdexcept>

namespace
{
class DrovanViewEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		if (!QApplication::instance())
		{
			static int argc = 1;
			static char name[] = "DrovanView_tests";
			static char* argv[] = {name, nullptr};
			qputenv("QT_QPA_PLATFORM", "offscreen");
			new QApplication(argc, argv);
		}
	}
};
[[maybe_unused]] ::testing::Environment* const s_drovanViewEnv =
    ::testing::AddGlobalTestEnvironment(new DrovanViewEnvironment);

// A family of two pages; it reports two stages and checks for a stop between them.
class CTwoStageSheet : public CDrawPage
{
public:
	int CalcPageCount() override { return (int)(m_nPage = 2); }
	double GetScale() override { return m_dScale = 100; }
	void DrawCurrentPage() override
	{
		CDavaro* pDom = m_pStd->GetDavaro(m_pStd->m_nCurPage);
		pDom->SetScaleDim(100);
		m_pStd->GetDogak()->Add(pDom, m_pStd->m_nCurPage, 100, "", "T-", "", 0, "", 1);
		m_pStd->GetDogak()->AddTitle(pDom, "교량", GetTitle(), 0);
		m_pStd->GetPageManage()->SetProgressData("첫째", 30);
		if (m_pPressDuring)
			m_pPressDuring->click();  // the person presses "중지" while the sheet draws
		if (m_pStd->GetPageManage()->IsStop())
			throw new CException;
		m_pStd->GetPageManage()->SetProgressData("둘째", 60);
		pDom->Circle(40000, 30000, 5000);
	}
	QPushButton* m_pPressDuring = nullptr;
};

struct DrovanViewFixture : public ::testing::Test
{
	void SetUp() override
	{
		m_pSheet = new CTwoStageSheet;
		m_std.GetPageManage()->AddOnePage(m_pSheet, "시험 도면", &m_std);
		m_std.GetPageManage()->InitPage();
	}
	CDrawStd m_std;
	CTwoStageSheet* m_pSheet = nullptr;
};
} // namespace

TEST_F(DrovanViewFixture, ProgressDialogRunsThePageAndItsStopButtonEndsIt)
{
	COutMsgDlg dlg(m_std.GetPageManage());
	EXPECT_TRUE(dlg.Run(1));
	EXPECT_FALSE(dlg.isVisible());
	EXPECT_FALSE(m_std.GetPageManage()->IsPageModified(1));
	EXPECT_EQ(m_std.GetPageManage()->GetProgressSink(), nullptr);

	m_pSheet->m_pPressDuring = dlg.GetStopButton();
	EXPECT_FALSE(dlg.Run(2));
	EXPECT_TRUE(m_std.GetPageManage()->IsPageModified(2));
	EXPECT_TRUE(m_std.GetPageManage()->GetLastFailure().IsEmpty());
	// The next run starts afresh.
	m_pSheet->m_pPressDuring = nullptr;
	EXPECT_TRUE(dlg.Run(2));
}

TEST_F(DrovanViewFixture, AJobThatThrowsIsReportedOnceAndLeavesTheManagerFree)
{
	CStringArray shown;
	AfxMessageBoxHandler old = AfxSetMessageBoxHandler([&shown](const CString& s, const CString&, UINT) {
		shown.Add(s);
		return IDOK;
	});
	CDrawPageMng* pMng = m_std.GetPageManage();
	{
		COutMsgDlg dlg(pMng);
		// A job that fails half-way, with the manager busy and quiet.
		dlg.RunJob([pMng]() {
			pMng->SetBusy(TRUE);
			pMng->SetReportFailures(FALSE);
			throw std::runtime_error("disk full");
		});
		EXPECT_FALSE(dlg.isVisible());
		// A stop is not a failure.
		dlg.RunJob([pMng]() {
			pMng->RequestStop();
			throw new CException;
		});
	}
	AfxSetMessageBoxHandler(old);
	ASSERT_EQ(shown.GetSize(), 1);
	EXPECT_NE(shown[0].Find("disk full"), -1);
	EXPECT_FALSE(pMng->IsBusy());
	EXPECT_EQ(pMng->GetProgressSink(), nullptr);
	// The next run draws its page.
	COutMsgDlg next(pMng);
	EXPECT_TRUE(next.Run(1));
}

TEST_F(DrovanViewFixture, OutputDialogWritesDxfPngAndOnePdfOfTheCheckedPages)
{
	velmo_test::ScratchDir dir("drovan-view-out");
	CPageOutputDlg dlg(&m_std);
	ASSERT_EQ(dlg.GetTree()->topLevelItemCount(), 1);
	EXPECT_EQ(dlg.GetTree()->topLevelItem(0)->text(0), "시험 도면(2)");
	dlg.CheckAll(TRUE);
	EXPECT_EQ(dlg.GetCheckedPages(), (std::vector<long>{1, 2}));
	dlg.SetFolder(dir.Path().c_str());
	dlg.SetFormats(DRAW_OUT_DXF | DRAW_OUT_PNG | DRAW_OUT_PDF);
	CStringArray failed;
	EXPECT_EQ(dlg.RunOutput(failed), 5);
	EXPECT_EQ(failed.GetSize(), 0);
	const QImage png(QString::fromStdString((dir.Path() / "002_시험도면_02.png").string()));
	ASSERT_EQ(png.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight));
	// The sheet's edge is the picture's edge: 4 pixels to the paper millimetre,
	// so the frame line 25 mm in lies at pixel column 100.
	auto dark = [&png](int x, int y) { return qGray(png.pixel(x, y)) < 160; };
	int nEdge = 0, nFrame = 0;
	for (int y = 1000; y < 1010; ++y)
	{
		nEdge += dark(0, y) || dark(1, y) ? 1 : 0;
		nFrame += dark(99, y) || dark(100, y) || dark(101, y) ? 1 : 0;
	}
	EXPECT_GT(nEdge, 5);
	EXPECT_GT(nFrame, 5);
	QFile pdf(QString::fromStdString((dir.Path() / "sheets.pdf").string()));
	ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
	const QByteArray bytes = pdf.readAll();
	EXPECT_TRUE(bytes.startsWith("%PDF"));
	EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>") + bytes.count("/Type /Page "), 2)
	    << "pages in the PDF";
}
