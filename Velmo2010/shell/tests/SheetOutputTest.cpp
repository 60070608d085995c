// The girder general sheet of the test bridge written by the output dialog:
// DXF that passes the audit with its titles and design load, a PNG whose
// frame and parts stand where the border layout puts them, one A1 PDF.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidur.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/steeltable/SteelGrade.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <DrovanView/PageOutputDlg.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "testsupport/ShellQuote.h"

#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace sheet_output_test
{
std::string ReadAll(const std::filesystem::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// pdfinfo's report, empty when poppler-utils is not installed.
std::string PdfInfo(const std::filesystem::path& pdf)
{
	const std::string cmd = "pdfinfo " + velmo_test::ShellQuote(pdf.string()) + " 2>/dev/null";
	std::string out;
	if (FILE* f = popen(cmd.c_str(), "r"))
	{
		char buf[512];
		while (fgets(buf, sizeof buf, f))
			out += buf;
		pclose(f);
	}
	return out;
}

class SheetOutputTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		m_pDoc = m_pApp->OpenDocumentFile(nullptr);
		ASSERT_NE(m_pDoc, nullptr);
		m_old = AfxSetMessageBoxHandler([this](const CString& s, const CString&, UINT) {
			m_arrMsg.Add(s);
			return IDYES;
		});
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(m_old);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
	}
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
	CVelmoDoc* m_pDoc = nullptr;
	AfxMessageBoxHandler m_old;
	CStringArray m_arrMsg;
};
} // namespace sheet_output_test

using sheet_output_test::PdfInfo;
using sheet_output_test::ReadAll;
using sheet_output_test::SheetOutputTest;

TEST_F(SheetOutputTest, GirderGeneralPagesWriteAuditedDxfAFramedPngAndAnA1Pdf)
{
	velmo_test::ScratchDir dir("sheet-output");
	CDataManage* pDM = m_pDoc->m_pDataManage;
	velmo_test::BuildBridge(*pDM);
	// The bridge's grade row carries a truck load of 240 kN.
	CSteelGrade* pGrade = pDM->GetSteelGrade();
	long nRow = pGrade->GetIndex(pDM->GetBridge()->m_sBridgeGrade.Left(1) + "등급");
	if (nRow < 0)
		nRow = 0;
	pGrade->SetDB(nRow, 240000);
	m_pFrame->SendMessage(WM_COMMAND, ID_PAGE_DRAW);
	CDrawStd* pStd = m_pDoc->m_pDrawStd;
	ASSERT_EQ(pStd->GetPageManage()->GetPageCountOfIdx(0), 4);

	CPageOutputDlg dlg(pStd);
	dlg.CheckAll(FALSE);
	dlg.CheckAll(TRUE);
	// The general sheet's pages lead; the other sheets' follow.
	std::vector<long> pages = dlg.GetCheckedPages();
	ASSERT_GE(pages.size(), 4u);
	pages.resize(4);
	ASSERT_EQ(pages, (std::vector<long>{1, 2, 3, 4}));
	// Only the general sheet's pages are written here.
	for (int g = 1; g < dlg.GetTree()->topLevelItemCount(); ++g)
		for (int i = 0; i < dlg.GetTree()->topLevelItem(g)->childCount(); ++i)
			dlg.GetTree()->topLevelItem(g)->child(i)->setCheckState(0, Qt::Unchecked);
	ASSERT_EQ(dlg.GetCheckedPages(), (std::vector<long>{1, 2, 3, 4}));
	const long nTotal = 4;
	dlg.SetFolder(dir.Path().c_str());
	dlg.SetFormats(DRAW_OUT_DXF | DRAW_OUT_PNG | DRAW_OUT_PDF);
	CStringArray failed;
	EXPECT_EQ(dlg.RunOutput(failed), 2 * nTotal + 1);
	EXPECT_EQ(failed.GetSize(), 0);

	for (long p = 1; p <= 4; ++p)
	{
		char name[64];
		std::snprintf(name, sizeof name, "%03ld_거더일반도_%02ld.dxf", p, p);
		const std::filesystem::path file = dir.Path() / name;
		ASSERT_TRUE(std::filesystem::exists(file)) << name;
		const EzdxfAuditResult a = RunEzdxfAudit(file);
		if (a.bAvailable)
		{
			EXPECT_TRUE(a.Clean()) << name << "\n" << a.sOutput;
		}
		const std::string text = ReadAll(file);
		EXPECT_NE(text.find("DB-24, DL-24"), std::string::npos) << name;
		if (p < 4)
		{
			EXPECT_NE(text.find("평 면 도"), std::string::npos) << name;
			EXPECT_NE(text.find("측 면 도"), std::string::npos) << name;
		}
	}

	// Page 1 as a picture: 4 pixels to the paper millimetre, the sheet's
	// lower-left corner at the picture's lower-left.
	const QImage png(QString::fromStdString((dir.Path() / "001_거더일반도_01.png").string()));
	ASSERT_EQ(png.size(), QSize(CDrawStd::kPngWidth, CDrawStd::kPngHeight));
	const double s = pStd->GetPageManage()->GetPage(0)->GetScale();
	auto px = [](double mm) { return (int)std::lround(mm * 4.0); };
	auto py = [](double mm) { return (int)std::lround((DOGAK_LAYOUT::kSheetH - mm) * 4.0); };
	auto dark = [&png](int x, int y) {
		return x >= 0 && y >= 0 && x < png.width() && y < png.height() && qGray(png.pixel(x, y)) < 200;
	};
	auto darkNear = [&dark](int x, int y, bool bAlongX) {
		for (int d = -2; d <= 2; ++d)
			if (bAlongX ? dark(x, y + d) : dark(x + d, y))
				return true;
		return false;
	};
	// The frame's four lines, sampled along a stretch clear of the title block.
	int nL = 0, nR = 0, nB = 0, nT = 0;
	for (int k = 0; k < 20; ++k)
	{
		const int y = py(300) + k * 10, x = px(100) + k * 10;
		nL += darkNear(px(DOGAK_LAYOUT::kFrameL), y, false) ? 1 : 0;
		nR += darkNear(px(DOGAK_LAYOUT::kFrameR), py(DOGAK_LAYOUT::kTitleT + 20) - k * 10, false) ? 1 : 0;
		nB += darkNear(x, py(DOGAK_LAYOUT::kFrameB), true) ? 1 : 0;
		nT += darkNear(x, py(DOGAK_LAYOUT::kFrameT), true) ? 1 : 0;
	}
	EXPECT_EQ(nL, 20);
	EXPECT_EQ(nR, 20);
	EXPECT_EQ(nB, 20);
	EXPECT_EQ(nT, 20);
	// Drawn pixels inside the areas of the plan, the elevation, the notes and the legend.
	pStd->GetPageManage()->DrawPage(1);
	COutMovePoint* pMove = pStd->GetMovePoint(1);
	for (long id : {10L, 20L, 80L, 110L})
	{
		const OUT_MOVE_PART* pPart = pMove->FindPart(id);
		ASSERT_NE(pPart, nullptr) << id;
		const int x0 = px(pPart->m_rtExt.left / s), x1 = px(pPart->m_rtExt.right / s);
		const int y0 = py(pPart->m_rtExt.bottom / s), y1 = py(pPart->m_rtExt.top / s);
		long nDrawn = 0;
		for (int y = std::max(0, y0); y <= std::min(png.height() - 1, y1); y += 2)
			for (int x = std::max(0, x0); x <= std::min(png.width() - 1, x1); x += 2)
				nDrawn += dark(x, y) ? 1 : 0;
		EXPECT_GT(nDrawn, 20) << "part " << id;
	}

	const std::filesystem::path pdf = dir.Path() / "sheets.pdf";
	ASSERT_TRUE(std::filesystem::exists(pdf));
	const std::string info = PdfInfo(pdf);
	if (!info.empty())
	{
		const size_t at = info.find("Pages:");
		ASSERT_NE(at, std::string::npos) << info;
		EXPECT_EQ(std::stol(info.substr(at + 6)), nTotal) << info;
		EXPECT_NE(info.find("(A1)"), std::string::npos) << info;
	}
	EXPECT_EQ(m_arrMsg.GetSize(), 0) << (LPCTSTR)(m_arrMsg.GetSize() ? m_arrMsg[0] : CString());
}
