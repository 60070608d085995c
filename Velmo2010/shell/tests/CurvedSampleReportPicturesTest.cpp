// The report pictures of the curved plate-girder sample stand within the
// page their chapter prints: the section outline sheet's drawings, sized by
// rows across the wide page of 40 columns, and the fatigue chapter's figure
// of the check sections, sized by columns on its template sheet.  Both are
// measured on the sheets' own column widths.
#include "AnalysedSampleFixture.h"

#include "VelmoOutCalc/checklist/XLCheckListUsing.h"
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>

#include <Entravo/framework/GeneralBaseStd.h>

#include <memory>
#include <string>

namespace
{
class CurvedSampleReportPictures : public AnalysedSampleFixture
{
protected:
	CurvedSampleReportPictures() : AnalysedSampleFixture("sample-curved.brp", "curved sample report pictures") {}
	void TearDown() override
	{
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		CXLControl::RemoveTmpFiles();
		AnalysedSampleFixture::TearDown();
	}
};

// The left of column nCol (from 1) of the active sheet, in points.
double ColumnLeft(const CXLSheet& sheet, int nCol)
{
	double d = 0.0;
	for (int c = 0; c < nCol - 1; ++c)
		d += sheet.GetColumnWidthPoints(c);
	return d;
}

double PictureLeft(const CXLSheet& sheet, const CXLPicture& pic)
{
	return ColumnLeft(sheet, pic.m_nCol + 1) + pic.m_dOffsetX;
}

// The width a portrait A4 page prints (595.3 pt less the 2 cm margins either
// side that the books are printed with).
constexpr double kPortraitPrintWidth = 595.3 - 2 * 56.7;

// Every picture of the sheet stands within columns A..(nLastCol, from 1)
// and over none of the cells written there: its anchor and its far corner,
// counted on the sheet's own column widths and row heights.
void ExpectPicturesWithin(const CXLSheet& sheet, int nLastCol)
{
	const double dRight = ColumnLeft(sheet, nLastCol + 1);
	for (const CXLPicture& pic : sheet.m_Pictures)
	{
		SCOPED_TRACE("the picture of row " + std::to_string(pic.m_nRow + 1));
		const double dLeft = PictureLeft(sheet, pic);
		EXPECT_GE(dLeft, 0.0);
		EXPECT_LE(dLeft + pic.m_dWidth, dRight + 1e-6);
		int nColEnd = pic.m_nCol;
		while (ColumnLeft(sheet, nColEnd + 2) < dLeft + pic.m_dWidth - 1e-6 && nColEnd < 255)
			++nColEnd;
		int nRowEnd = pic.m_nRow;
		for (double d = pic.m_dOffsetY + pic.m_dHeight - sheet.GetRowHeight(nRowEnd); d > 1e-6;
		     d -= sheet.GetRowHeight(nRowEnd))
			++nRowEnd;
		for (int r = pic.m_nRow; r <= nRowEnd; ++r)
			for (int c = pic.m_nCol; c <= nColEnd; ++c)
			{
				const CXLCellData* pCell = sheet.FindCell(r, c);
				EXPECT_TRUE(pCell == nullptr || (pCell->m_Value.IsEmpty() && !pCell->m_pFormula))
				    << "the cell of row " << r + 1 << ", column " << c + 1;
			}
	}
}
}  // namespace

// The section outline sheet (4.8) on the report's sheet of two-character
// columns: every girder's drawings, cut to the wide page less the margins
// and centred on it.  They stood 2 to 898 pt across, past the page's 570 pt
// (and past a landscape A4 page).
TEST_F(CurvedSampleReportPictures, TheSectionOutlinesStayWithinTheWidePage)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CVelmoOutCalcXL* pCell = pStd->GetVelmoOutCalcXL();
	CXLSectionCheck writer(pStd.get(), pCell);
	CXLControl xl;
	ASSERT_TRUE(xl.NewXL());
	OpenReportSheet(&xl, 1, "4.8 단면요약도", "굴림체", 2.0, 22.5, 9);
	writer.m_pXL = &xl;
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	writer.SectionOutLine();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	const double dPage = ColumnLeft(sheet, 41);
	ASSERT_DOUBLE_EQ(dPage, 40 * 14.25);
	ASSERT_FALSE(sheet.m_Pictures.empty()) << xl.GetLastError();
	for (const CXLPicture& pic : sheet.m_Pictures)
	{
		SCOPED_TRACE("the picture of row " + std::to_string(pic.m_nRow + 1));
		const double dLeft = PictureLeft(sheet, pic);
		EXPECT_GE(dLeft, 0.0);
		EXPECT_LE(dLeft + pic.m_dWidth, dPage + 1e-6);
		EXPECT_NEAR(dLeft + pic.m_dWidth / 2, dPage / 2, 1e-6);
	}
}

// The fatigue chapter (9.1) on its template sheet: the figure of the check
// sections from the left of column C within the 21 columns it is given,
// inside the chapter's tables (A..AN).  On the default 48 pt columns it was
// 1008 pt across.
TEST_F(CurvedSampleReportPictures, TheFatigueFigureStaysWithinTheChaptersColumns)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CXLUsingCheck* pUsing = pStd->GetUsingCheck();
	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("9.1 피로검토"));
	pUsing->SetXLControl(&xl);
	pStd->GetVelmoOutExcel()->m_nProgress = 0;
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	pUsing->WriteFatigue();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
	const CXLPicture& pic = sheet.m_Pictures[0];
	const double dLeft = PictureLeft(sheet, pic);
	EXPECT_NEAR(dLeft, ColumnLeft(sheet, 3), 1e-6) << "the left of column C";
	EXPECT_LE(dLeft + pic.m_dWidth, ColumnLeft(sheet, 24) + 1e-6) << "the left of column X";
	EXPECT_LE(ColumnLeft(sheet, 41), 40 * 14.25 + 1e-6) << "the chapter's tables A..AN";
}

// The deflection chapters, the report's 9.2 on its template sheet and the
// check list's 11.2 on its six-character columns: every girder's deflected
// shape stands over its joint table's columns A..K, which a portrait page
// prints whole.  Drawn at 480 pt for the bridge's length and enlarged 1.35
// times, the shapes were 655 pt across, past K (to N and S).
TEST_F(CurvedSampleReportPictures, TheDeflectionFiguresStayOverTheJointTables)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	pStd->m_pGeneralBaseStd = m_doc.m_pGeneralBaseStd;
	constexpr int kLastCol = 11;  // K
	{
		SCOPED_TRACE("9.2 처짐검토");
		CXLUsingCheck* pUsing = pStd->GetUsingCheck();
		CXLControl xl;
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("9.2 처짐검토"));
		pUsing->SetXLControl(&xl);
		pStd->GetVelmoOutExcel()->m_nProgress = 0;
		pUsing->WriteDeflection();
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		ASSERT_EQ((long)sheet.m_Pictures.size(), m_pBridge->GetGirdersu()) << xl.GetLastError();
		EXPECT_LE(ColumnLeft(sheet, kLastCol + 1), kPortraitPrintWidth);
		ExpectPicturesWithin(sheet, kLastCol);
	}
	{
		SCOPED_TRACE("11.2 처짐 검토");
		CXLCheckListUsing* pWriter = pStd->GetXLCheckListUsing();
		CXLControl xl;
		ASSERT_TRUE(xl.NewXL());
		// The check-list driver's row height.
		xl.SetCellHeight(0, 65535, 19.5);
		pWriter->m_pXL = &xl;
		pWriter->WriteDeflectionCheck();
		const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		ASSERT_EQ((long)sheet.m_Pictures.size(), m_pBridge->GetGirdersu()) << xl.GetLastError();
		EXPECT_LE(ColumnLeft(sheet, kLastCol + 1), kPortraitPrintWidth);
		ExpectPicturesWithin(sheet, kLastCol);
	}
	pStd->m_pGeneralBaseStd = nullptr;
}

// The dead loads of sheet 4.3 (3): the picture of the slab's load before
// composite action stands below its heading within the chapter's tables
// (A..Z), over no cell written.  Copied at K, it reached AF.
TEST_F(CurvedSampleReportPictures, TheSlabLoadPictureStaysWithinTheLoadTables)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CXLControl pictures(0);
	ASSERT_TRUE(pictures.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook12.dll", ""));
	pStd->GetVelmoOutExcel()->m_pPictureXL = &pictures;
	CXLDesignOfMold* pMold = pStd->GetDesignOfMold();
	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook2.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet("4.3 작용하중의 산정(3)"));
	pMold->m_pXL = &xl;
	pMold->WriteGirderLoads();
	pStd->GetVelmoOutExcel()->m_pPictureXL = nullptr;
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	ASSERT_EQ(sheet.m_Pictures.size(), 1u) << xl.GetLastError();
	ExpectPicturesWithin(sheet, 26);
}
