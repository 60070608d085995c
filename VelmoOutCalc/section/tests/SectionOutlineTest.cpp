// The section outline sheet and the adaptation of the continuous TU
// negative-moment sheet.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/XLSectionCheck.h"
#include "VelmoOutCalc/section/tests/SectionSampleSheet.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>

#include <QImage>

#include <limits>
#include <memory>
#include <string>

namespace
{

class COutlineUnderTest : public CXLSectionCheck
{
public:
	using CXLSectionCheck::CXLSectionCheck;
	using CXLSectionCheck::OutlineDrawingRows;
	using CXLSectionCheck::SetTUContinousNegativeDLL;
};

class SectionOutlineSheet : public section_sheet_probe::SampleSheet<COutlineUnderTest>
{
protected:
	void SetUp() override
	{
		OpenSample();
		ASSERT_TRUE(xl.NewXL());
		pWriter->m_pXL = &xl;
	}
	void TearDown() override
	{
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
	}
	std::string Shown(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
};

TEST(SectionOutlineRows, HeightOverWidthTimesFifty)
{
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	struct Case
	{
		double w, h;
		long nMax, expected;
	} cases[] = {
	    {1000, 298, 15, 14},  {1000, 300, 15, 15},    {1000, 2000, 15, 15}, {1000, 2000, 0, 100},
	    {1000, 19, 0, 0},     {0, 300, 15, 0},        {-5, 300, 15, 0},     {1000, 0, 15, 0},
	    {nan, 300, 15, 0},    {inf, 300, 15, 0},      {1000, inf, 0, 0},
	};
	for (const Case& c : cases)
		EXPECT_EQ(COutlineUnderTest::OutlineDrawingRows(c.w, c.h, c.nMax), c.expected) << c.w << " x " << c.h;
}

// Without pictures the captions stand five rows apart.
TEST_F(SectionOutlineSheet, CaptionsAndRowsWithoutPictures)
{
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	const long nGirders = dm.GetBridge()->GetGirdersu();
	ASSERT_GT(nGirders, 0);
	ASSERT_GT(dm.GetBridge()->m_nQtyJigan, 1);
	pWriter->m_nRow = 40;
	pWriter->SectionOutLine();
	EXPECT_EQ(Shown("B1"), "4.8 단면 요약도");
	for (long g = 0; g < nGirders; ++g)
		EXPECT_EQ(Shown("C" + std::to_string(2 + 5 * g)), "< 거더 " + std::to_string(g + 1) + " >");
	EXPECT_EQ(pWriter->m_nRow, 2 + 5 * nGirders);
	EXPECT_TRUE(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_bLandscape);
	EXPECT_TRUE(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures.empty());
}

TEST_F(SectionOutlineSheet, OneSpanTitle)
{
	dm.GetBridge()->m_nQtyJigan = 1;
	pWriter->SectionOutLine();
	EXPECT_EQ(Shown("B1"), "4.7 단면 요약도");
}

// With the picture box ticked a girder's rows follow its pictures: every
// picture placed is as many rows high as the row counter moved for it.
TEST_F(SectionOutlineSheet, PicturesMoveTheRowsByTheirHeight)
{
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	pWriter->SectionOutLine();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	const long nGirders = dm.GetBridge()->GetGirdersu();
	// Each picture adds its rows + 1 to the five rows of a girder.
	long nExpected = 2 + 5 * nGirders;
	EXPECT_EQ(sheet.m_Pictures.size(), static_cast<size_t>(2 * nGirders));
	for (const CXLPicture& p : sheet.m_Pictures)
	{
		EXPECT_GT(p.m_dHeight, 0.0);
		// The sheet's rows keep their standard height here.
		nExpected += static_cast<long>(p.m_dHeight / xl.GetCellHeight(1, -1) + 0.5) + 1;
		EXPECT_GE(p.m_nRow, 1);
		// The picture has drawn pixels.
		ASSERT_NE(p.m_pPng, nullptr);
		QImage img;
		ASSERT_TRUE(img.loadFromData(p.m_pPng->data(), static_cast<int>(p.m_pPng->size()), "PNG"));
		bool bDrawn = false;
		for (int y = 0; y < img.height() && !bDrawn; ++y)
			for (int x = 0; x < img.width() && !bDrawn; ++x)
				bDrawn = img.pixelColor(x, y) != img.pixelColor(0, 0);
		EXPECT_TRUE(bDrawn);
	}
	EXPECT_EQ(pWriter->m_nRow, nExpected);
}

// A TU girder bridge's outline is written on the summary sheet of its
// template book, which has the report's two-character columns as the sheet
// of other bridges: the drawings, laid across 40 of its columns, stand
// within the page across that the sheet prints (769.9 pt).  On the
// template's default 48 pt columns they were up to 1920 pt across.
TEST_F(SectionOutlineSheet, PicturesOnTheTUTemplateSheetStayWithinThePage)
{
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	CXLControl book;
	ASSERT_TRUE(book.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook4.dll", ""));
	ASSERT_TRUE(book.SetActiveSheet("단면요약도"));
	pWriter->m_pXL = &book;
	pWriter->SectionOutLine();
	pWriter->m_pXL = &xl;
	const CXLSheet& sheet = book.GetBook()->GetSheet(book.GetActiveSheetIndex());
	ASSERT_FALSE(sheet.m_Pictures.empty());
	double dPage = 0.0;  // the 40 columns the drawings are laid across
	for (int c = 0; c < 40; ++c)
		dPage += sheet.GetColumnWidthPoints(c);
	EXPECT_DOUBLE_EQ(dPage, 40 * 14.25);
	EXPECT_TRUE(sheet.m_bLandscape);
	EXPECT_LE(report_test::UsedWidth(sheet), dPage + 1e-6);
	EXPECT_LE(report_test::UsedWidth(sheet), sheet.GetPrintWidth());
	CXLControl::RemoveTmpFiles();
}

// A marked test sheet in place of the template: "r<n>" in AD of rows 1 to
// 300 and a formula in row 300 over two of the kept rows.
class TUNegativeSheet : public SectionOutlineSheet
{
protected:
	void FillMarkers()
	{
		for (int r = 1; r <= 300; ++r)
			xl.SetXL(("AD" + std::to_string(r)).c_str(), ("r" + std::to_string(r)).c_str(), 0);
		xl.SetXL("AE300", "=AD247&AD262", 0);
	}
	// The rows of the sheet now holding these markers.
	int RowOf(const std::string& marker)
	{
		for (int r = 1; r <= 300; ++r)
			if (Shown("AD" + std::to_string(r)) == marker)
				return r;
		return 0;
	}
	void ExpectNoRefError()
	{
		xl.Recalculate();
		for (int r = 1; r <= 300; ++r)
			for (int c = 0; c < 31; ++c)
				ASSERT_EQ(std::string(xl.GetXL(r - 1, c)).find("#REF!"), std::string::npos)
				    << CXLControl::GetCellStr(r - 1, c);
	}
};

TEST_F(TUNegativeSheet, WithoutWind)
{
	dm.GetCalcData()->SetWindLoad(0);
	FillMarkers();
	pWriter->m_nRow = 77;
	pWriter->SetTUContinousNegativeDLL();
	EXPECT_EQ(pWriter->m_nRow, 77);
	for (const char* gone : {"r29", "r34", "r87", "r88", "r89", "r90", "r91", "r248", "r261"})
		EXPECT_EQ(RowOf(gone), 0) << gone;
	EXPECT_EQ(RowOf("r300"), 291);
	EXPECT_EQ(Shown("B29"), "Mph2  : 구속콘크리트 자중 + 바닥판 자중에 의한 모멘트");
	EXPECT_EQ(Shown("B30"), "Mph3  : 2차 고정하중에 의한 모멘트");
	EXPECT_EQ(Shown("B33"), "Sph2  : 구속 콘크리트 자중 + 바닥판 자중에 의한 전단력");
	EXPECT_EQ(Shown("A85"), "2");
	EXPECT_EQ(Shown("B85"), "(2) Phase 2 - 구속 콘크리트+바닥판 콘크리트 자중에 의한 응력");
	const CXLCellData* pE = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).FindCell(240, 4);
	ASSERT_NE(pE, nullptr);
	ASSERT_NE(pE->m_pFormula, nullptr);
	EXPECT_EQ(std::string(xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), 240, 4)), "=E240+V86");
	EXPECT_EQ(std::string(xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), 240, 8)), "=I240+V87");
	EXPECT_EQ(Shown("U241"), "구속콘크리트+바닥판 자중");
	EXPECT_EQ(Shown("A241"), "Ca2:Ca1+(2)");
	EXPECT_EQ(Shown("A247"), "Ca8:Ca6-(7)");
	EXPECT_EQ(Shown("U253"), "구속콘크리트+바닥판 자중");
	EXPECT_EQ(Shown("A253"), "Ca2:(2)");
	EXPECT_EQ(Shown("A254"), "Ca3:Ca2+(3)");
	EXPECT_EQ(Shown("A259"), "Ca8:Ca6-(7)");
	EXPECT_EQ(Shown("AE291"), "r247r262");
	ExpectNoRefError();
}

TEST_F(TUNegativeSheet, WithWind)
{
	dm.GetCalcData()->SetWindLoad(1);
	FillMarkers();
	pWriter->m_nRow = 5;
	pWriter->SetTUContinousNegativeDLL();
	EXPECT_EQ(pWriter->m_nRow, 5);
	for (const char* gone : {"r29", "r35", "r91", "r92", "r93", "r94", "r95", "r264", "r283"})
		EXPECT_EQ(RowOf(gone), 0) << gone;
	EXPECT_EQ(RowOf("r300"), 291);
	EXPECT_EQ(Shown("B34"), "Sph2  : 구속 콘크리트 자중 + 바닥판 자중에 의한 전단력");
	EXPECT_EQ(RowOf("r34"), 33);
	EXPECT_EQ(std::string(xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), 256, 4)), "=E256+V89");
	for (int c = 20; c <= 26; ++c)
		EXPECT_EQ(std::string(xl.GetXL(256, c)), "") << c;
	EXPECT_EQ(Shown("A257"), "Ca2:Ca1+(2)");
	EXPECT_EQ(Shown("A269"), "Ca14:Ca12-(8)");
	EXPECT_EQ(Shown("U275"), "구속콘크리트+바닥판 자중");
	EXPECT_EQ(Shown("A275"), "Ca2:Ca1+(2)");
	EXPECT_EQ(Shown("A287"), "Ca14:Ca12-(8)");
	ExpectNoRefError();
}

// A sheet shorter than the template: written and marks removed all the same.
TEST_F(TUNegativeSheet, EmptySheet)
{
	dm.GetCalcData()->SetWindLoad(0);
	pWriter->SetTUContinousNegativeDLL();
	EXPECT_EQ(Shown("A253"), "Ca2:(2)");
	EXPECT_TRUE(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_PendingRowDeletes.empty());
}

} // namespace
