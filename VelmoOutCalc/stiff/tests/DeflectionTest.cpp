// Chapter 9.2 on the plate-girder sample bridge (spans 30, 40 and 30 m):
// the joint blocks of every girder, the span checks against the allowable
// deflection, and the one line written without deflection results.
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Entravo/framework/GeneralBaseStd.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace deflection_test
{
const char* const kNotRead = "***** 처짐파일을 읽지 않았습니다.              *****";

class DeflectionBook : public velmo_test::StressBridge
{
protected:
	// Three equal spans with cross beams every quarter span: thirteen joints
	// a girder, so the joint table takes two blocks.
	void MakeBridge() override
	{
		const double dStt = velmo_test::kFixtureSupportSta[0];
		const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
		std::vector<double> sta;
		for (long i = 0; i <= 12; ++i)
			sta.push_back(dStt + dLen / 12 * i);
		velmo_test::MakeVariantBridge(dm, 4, 3, sta);
	}
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pUsing = pStd->GetUsingCheck();
		ASSERT_NE(pUsing, nullptr);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook8.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("9.2 처짐검토"));
		pUsing->SetXLControl(&xl);
	}

	// The deflection results read: "DESIGN MIN" in the deflection model and
	// a downward deflection (mm) at every joint.
	long GiveDeflections(double dMm)
	{
		dm.GetCalcData()->SetFrameResultFlag(1, 1);
		CFEMManage* p3 = calc->GetModelingFemData(3);
		p3->m_szLCName.Add("DESIGN MIN");
		const long nCase = p3->GetLoadCaseIndex("DESIGN MIN");
		for (long j = 0; j < p3->GetJointSize(); ++j)
			p3->GetJoint((WORD)j)->MakeResultForce(nCase)->m_vDisp.z = -dMm / 1000.0;
		return nCase;
	}
	// The displacement (m) that reads exactly dMm after the chapter's
	// conversion.
	static double ExactDisplacement(double dMm)
	{
		double z = -dMm / 1000.0;
		while (-1000.0 * z < dMm)
			z = std::nextafter(z, -1.0);
		while (-1000.0 * z > dMm)
			z = std::nextafter(z, 1.0);
		return z;
	}

	CString Cell(long nRow, long nCol) { return xl.GetXL((int)nRow, (int)nCol); }

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLUsingCheck* pUsing = nullptr;
	CXLControl xl;
};
}  // namespace deflection_test

using deflection_test::DeflectionBook;

TEST(DeflectionRule, AllowableDeflectionAndDrawingScale)
{
	struct Case
	{
		double dSpan;
		double dAllow;
		const char* szRule;
		const char* szValue;
	};
	for (const Case& c : {Case{40.0, 80.0, "δa = L²/20000 =", "40.0² m / 20000 ="},
	                      Case{10.0, 5.0, "δa = L /2000 =", "10.0 m / 2000 ="},
	                      Case{40.1, 80.2, "δa = L/500 =", "40.1 m  /  500 ="},
	                      Case{30.0, 45.0, "δa = L²/20000 =", "30.0² m / 20000 ="}})
	{
		CString strRule, strValue;
		EXPECT_NEAR(CXLUsingCheck::GetAllowDeflection(c.dSpan, strRule, strValue), c.dAllow, 1e-9) << c.dSpan;
		EXPECT_STREQ((LPCTSTR)strRule, c.szRule);
		EXPECT_STREQ((LPCTSTR)strValue, c.szValue);
	}
	EXPECT_DOUBLE_EQ(CXLUsingCheck::GetDrawingScale(100000.0), 0.0048);
	EXPECT_DOUBLE_EQ(CXLUsingCheck::GetDrawingScale(50000.0), 0.008);
}

// Without the results flag, or without the load case "DESIGN MIN", only the
// asterisk line follows the two heading rows.
TEST_F(DeflectionBook, NoResultsWritesTheOneLine)
{
	for (bool bFlag : {false, true})
	{
		dm.GetCalcData()->SetFrameResultFlag(1, bFlag ? 1 : 0);
		pUsing->WriteDeflection();
		// The leading apostrophe keeps the heading a text.
		EXPECT_STREQ((LPCTSTR)xl.GetXL("A1"), "9.2 처짐 검토") << bFlag;
		EXPECT_NE(xl.GetXL("A2").Find("충격하중을 포함한"), -1);
		EXPECT_STREQ((LPCTSTR)xl.GetXL("A3"), deflection_test::kNotRead) << bFlag;
		EXPECT_TRUE(xl.GetXL("A4").IsEmpty());
		EXPECT_EQ(pUsing->m_nRow, 4);
	}
}

// Girder 1: blocks of ten joints, supports shown 0, one span row per span.
// Span 1 carries exactly its allowable deflection: "<" and "O.K"; span 2
// 90 mm, over its allowable: ">" and a red "N.G".
TEST_F(DeflectionBook, JointBlocksAndSpanChecks)
{
	const long nCase = GiveDeflections(5.0);
	CFemModelingCalc fem(&dm, calc.get());
	long nFirst = 0, nLast = -1;
	fem.GetJointRangeByGirder(0, nFirst, nLast);
	ASSERT_GT(nLast - nFirst + 1, 10);
	CFEMManage* p3 = calc->GetModelingFemData(3);
	// The middle joint of each span of girder 1.
	std::vector<long> supports;
	for (long j = nFirst; j <= nLast; ++j)
		if (fem.IsRestraintJoint(j))
			supports.push_back(j);
	ASSERT_EQ(supports.size(), 4u);
	CString rule, value;
	const double dSpan = dm.GetBridge()->m_dLengthJigan[0] * 0.001;
	const double dAllow1 = CXLUsingCheck::GetAllowDeflection(dSpan, rule, value);
	ASSERT_LT(dAllow1, 90.0);
	p3->GetJoint((WORD)((supports[0] + supports[1]) / 2))->GetResultForce(nCase)->m_vDisp.z =
	    ExactDisplacement(dAllow1);
	p3->GetJoint((WORD)((supports[1] + supports[2]) / 2))->GetResultForce(nCase)->m_vDisp.z = -0.090;
	// An upward deflection in span 3 (its closing support included, as the
	// span maximum takes the supports' own values) never counts.
	for (long j = supports[2] + 1; j <= supports[3]; ++j)
		p3->GetJoint((WORD)j)->GetResultForce(nCase)->m_vDisp.z = 0.010;

	pUsing->WriteDeflection();
	EXPECT_EQ(pUsing->m_nRow, 3);
	EXPECT_STREQ((LPCTSTR)Cell(3, 0), "< Girder 1 >");
	EXPECT_STREQ((LPCTSTR)Cell(3, 9), "( 단위 : mm )");
	EXPECT_STREQ((LPCTSTR)Cell(5, 0), "절점NO.");
	EXPECT_STREQ((LPCTSTR)Cell(6, 0), "처 짐 량");
	EXPECT_DOUBLE_EQ(atof(Cell(5, 1)), nFirst + 1.0);
	// The eleventh joint opens the second block in column B.
	EXPECT_STREQ((LPCTSTR)Cell(7, 0), "절점NO.");
	EXPECT_DOUBLE_EQ(atof(Cell(7, 1)), nFirst + 11.0);
	const long nBlocks = (nLast - nFirst) / 10 + 1;
	const long b = 5 + 2 * (nBlocks - 1);
	for (long k = 0; k <= nLast - nFirst; ++k)
	{
		const long r = 5 + 2 * (k / 10), c = k % 10 + 1;
		EXPECT_DOUBLE_EQ(atof(Cell(r, c)), nFirst + k + 1.0) << k;
		if (fem.IsRestraintJoint(nFirst + k) != 0)
		{
			EXPECT_STREQ((LPCTSTR)Cell(r + 1, c), "0.000") << k;
		}
	}
	const long p = b + 4;
	EXPECT_STREQ((LPCTSTR)Cell(p + 4, 0), "◈ 허용 처짐량");
	const long r = p + 5;
	EXPECT_STREQ((LPCTSTR)Cell(r, 1), "δ1  =");
	CString strMax, strAllow;
	strMax.Format("%.3f mm", dAllow1);
	strAllow.Format("%.2f mm", dAllow1);
	EXPECT_STREQ((LPCTSTR)Cell(r, 2), (LPCTSTR)strMax);
	EXPECT_STREQ((LPCTSTR)Cell(r, 3), "<");
	EXPECT_STREQ((LPCTSTR)Cell(r, 4), (LPCTSTR)rule);
	EXPECT_STREQ((LPCTSTR)Cell(r, 6), (LPCTSTR)value);
	EXPECT_STREQ((LPCTSTR)Cell(r, 8), (LPCTSTR)strAllow);
	EXPECT_STREQ((LPCTSTR)Cell(r, 10), "O.K");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 2), "90.000 mm");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 3), ">");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 10), "N.G");
	const CXLStyle* pRed = report_test::CellStyle(xl, (int)r + 1, 10);
	ASSERT_NE(pRed, nullptr);
	EXPECT_EQ(pRed->m_nFontColor.value_or(0), 3);
	EXPECT_TRUE(report_test::IsMerged(xl, (int)r, 4, (int)r, 5));
	EXPECT_STREQ((LPCTSTR)Cell(r + 2, 2), "0.000 mm");
	EXPECT_STREQ((LPCTSTR)Cell(r + 2, 10), "O.K");
	EXPECT_TRUE(Cell(r + 3, 1).IsEmpty());
	// The next girder four rows below its last span row.
	EXPECT_STREQ((LPCTSTR)Cell(r + 2 + 4, 0), "< Girder 2 >");
}

// A span the bridge has no length for is judged against no allowable
// deflection of 0: the row says the span length is missing and does not pass.
TEST_F(DeflectionBook, SpanWithoutLengthSaysSoAndDoesNotPass)
{
	GiveDeflections(5.0);
	dm.GetBridge()->m_dLengthJigan[1] = 0.0;
	pUsing->WriteDeflection();
	long r = -1;
	for (long i = 0; i < 60 && r < 0; ++i)
		if (Cell(i, 0) == "◈ 허용 처짐량")
			r = i + 1;
	ASSERT_GE(r, 0);
	EXPECT_STREQ((LPCTSTR)Cell(r, 10), "O.K");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 1), "δ2  =");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 2), "5.000 mm");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 4), "δa = -");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 6), "지간 길이 없음");
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 8), "-");
	EXPECT_TRUE(Cell(r + 1, 3).IsEmpty());
	EXPECT_STREQ((LPCTSTR)Cell(r + 1, 10), "N.G");
	const CXLStyle* pRed = report_test::CellStyle(xl, (int)r + 1, 10);
	ASSERT_NE(pRed, nullptr);
	EXPECT_EQ(pRed->m_nFontColor.value_or(0), 3);
	EXPECT_STREQ((LPCTSTR)Cell(r + 2, 10), "O.K");
}

// With the input manager's deflection step the girder's deflected shape is
// inserted as a picture below its joint table: a PNG with drawn pixels
// spread over more than the axis line.
TEST_F(DeflectionBook, DeflectedShapeDrawing)
{
	CDavaroRenderer::Install();
	const long nCase = GiveDeflections(0.0);
	CFemModelingCalc fem(&dm, calc.get());
	CFEMManage* p3 = calc->GetModelingFemData(3);
	for (long j = 0; j < p3->GetJointSize(); ++j)
		if (!fem.IsRestraintJoint(j))
			p3->GetJoint((WORD)j)->GetResultForce(nCase)->m_vDisp.z = -0.02;
	CGeneralBaseStd input(&dm, calc.get());
	pStd->m_pGeneralBaseStd = &input;
	pUsing->WriteDeflection();
	pStd->m_pGeneralBaseStd = nullptr;
	const auto& pics = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures;
	ASSERT_EQ((long)pics.size(), dm.GetBridge()->GetGirdersu()) << xl.GetLastError();
	QImage img = QImage::fromData(pics[0].m_pPng->data(), (int)pics[0].m_pPng->size(), "PNG");
	ASSERT_FALSE(img.isNull());
	std::set<int> rowsDrawn;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (qGray(img.pixel(x, y)) < 128)
				rowsDrawn.insert(y);
	EXPECT_GT(rowsDrawn.size(), 3u);
	// The picture's width follows the scale 480 / bridge length, at most 0.008.
	EXPECT_GT(pics[0].m_dWidth, 0.0);
	// Each shape lies between its girder's joint table and its allowable
	// deflections, over empty rows, whatever the rows' heights: the bottom
	// row that the picture reaches stays above "◈ 허용 처짐량".
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	long nSearch = 0;
	for (const CXLPicture& pic : pics)
	{
		long nBottom = pic.m_nRow;
		for (double d = pic.m_dOffsetY + pic.m_dHeight - sheet.GetRowHeight(nBottom); d > 0.0;
		     d -= sheet.GetRowHeight(nBottom))
			++nBottom;
		long nAllow = nSearch;
		while (nAllow < 2000 && Cell(nAllow, 0) != "◈ 허용 처짐량")
			++nAllow;
		ASSERT_LT(nAllow, 2000);
		EXPECT_LT(nBottom, nAllow) << pic.m_nRow;
		EXPECT_STREQ((LPCTSTR)Cell(pic.m_nRow - 1, 0), "") << pic.m_nRow;
		for (long r = pic.m_nRow; r <= nBottom; ++r)
			for (long c = 0; c <= 10; ++c)
				EXPECT_TRUE(Cell(r, c).IsEmpty()) << r << "," << c;
		nSearch = nAllow + 1;
	}
	CXLControl::RemoveTmpFiles();
}
