// Sheet "4.1 유효폭 계산" written on the second report template book of the
// sample plate-girder bridge with one, two, three and four spans.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

class EffectiveWidthSheetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pMold = pStd->GetDesignOfMold();
		ASSERT_NE(pMold, nullptr);
	}
	// The first spans of the fixture keep their girders; only the lengths
	// the sheet reads change.
	void SetSpans(std::vector<double> spans)
	{
		CDararIzidurApp* p = dm.GetBridge();
		p->m_nQtyJigan = (long)spans.size();
		for (size_t i = 0; i < spans.size(); ++i)
			p->m_dLengthJigan[i] = spans[i] * 1000.0;
	}
	void Write()
	{
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook2.dll", ""));
		ASSERT_TRUE(xl.SetActiveSheet("4.1 유효폭 계산"));
		pMold->m_pXL = &xl;
		pMold->WriteEffectiveWidth();
		xl.Recalculate();
	}
	std::string Text(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
	CXLValue Value(const std::string& cell)
	{
		int c = 0, i = 0;
		for (; cell[i] >= 'A' && cell[i] <= 'Z'; ++i)
			c = c * 26 + (cell[i] - 'A' + 1);
		return xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), std::atoi(cell.c_str() + i) - 1, c - 1);
	}
	long FindRow(const std::string& col, const std::string& text)
	{
		for (long r = 1; r < 300; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignOfMold* pMold = nullptr;
	CXLControl xl{0};
};

TEST_F(EffectiveWidthSheetTest, SpanLengthsAreNamedAndCopiedFromTheThirdSpanOn)
{
	Write();  // 30, 40, 30 m
	EXPECT_EQ(Text("C13"), "L1 =");
	EXPECT_EQ(Text("C14"), "L2 =");
	EXPECT_EQ(Text("C15"), "L3 =") << "the span-length row is copied for span 3";
	EXPECT_DOUBLE_EQ(Value("E15").m_dNumber, 30.0);
	EXPECT_FALSE(pStd->GetVelmoOutCalcXL()->GetCellRef("Length_L3").IsEmpty());
	EXPECT_TRUE(pMold->GetCellRef("Length_L1").IsEmpty()) << "the writer's own maps stay empty";
}

TEST_F(EffectiveWidthSheetTest, FactorsOfEndAndInteriorSpans)
{
	struct Case
	{
		std::vector<double> spans;
		std::vector<double> factors;
	} cases[] = {{{30, 40}, {0.8, 0.8}}, {{30, 40, 30}, {0.8, 0.6, 0.8}}};
	for (const Case& c : cases)
	{
		SetSpans(c.spans);
		Write();
		for (size_t j = 0; j < c.spans.size(); ++j)
		{
			const std::string title = std::to_string(2 * j + 1) + ". 제 " + std::to_string(j + 1) + " 지간 중앙부";
			const long r = FindRow("C", title);
			ASSERT_NE(r, 0) << title;
			EXPECT_DOUBLE_EQ(Value("F" + std::to_string(r + 1)).m_dNumber, c.factors[j]) << title;
			// The equivalent span reads the named length and the factor.
			EXPECT_NEAR(Value("P" + std::to_string(r + 1)).m_dNumber, c.factors[j] * c.spans[j], 1e-9) << title;
			// Both flanges' rows take it and give an effective width.
			for (long k : {2, 7})
			{
				EXPECT_NEAR(Value("H" + std::to_string(r + k)).m_dNumber, c.factors[j] * c.spans[j], 1e-9);
				const CXLValue v = Value("P" + std::to_string(r + k));
				EXPECT_TRUE(v.IsNumber() && v.m_dNumber > 0.0) << title << " row " << r + k;
			}
		}
		const long nSupports = (long)c.spans.size() - 1;
		for (long j = 0; j < nSupports; ++j)
		{
			const std::string title = std::to_string(2 * (j + 1)) + ". 제 " + std::to_string(j + 1) + " 지간 지점부";
			const long r = FindRow("C", title);
			ASSERT_NE(r, 0) << title;
			EXPECT_NEAR(Value("P" + std::to_string(r + 1)).m_dNumber, 0.2 * (c.spans[j] + c.spans[j + 1]), 1e-9);
		}
		EXPECT_EQ(FindRow("C", std::to_string(2 * c.spans.size()) + ". 제 " + std::to_string(c.spans.size()) +
		                           " 지간 지점부"),
		          0)
		    << "no support block after the last span";
		EXPECT_EQ(FindRow("C", "- 등가지간 l = L1 ="), 0) << "the one-span row is gone";
	}
}

TEST_F(EffectiveWidthSheetTest, OneSpanHasOneBlockWithoutTitleOrFactor)
{
	SetSpans({30});
	Write();
	EXPECT_EQ(Text("C13"), "L1 =");
	EXPECT_NE(Text("C14"), "L2 =");
	EXPECT_EQ(FindRow("C", "- 등가지간 l ="), 0) << "no factor row";
	const long r = FindRow("C", "- 등가지간 l = L1 =");
	ASSERT_NE(r, 0);
	EXPECT_EQ(Text("C" + std::to_string(r - 1)), "") << "no title";
	EXPECT_NEAR(Value("P" + std::to_string(r)).m_dNumber, 30.0, 1e-9);
	EXPECT_GT(Value("F" + std::to_string(r + 1)).m_dNumber, 0.0) << "upper half width";
	EXPECT_GT(Value("F" + std::to_string(r + 6)).m_dNumber, 0.0) << "lower half width";
	EXPECT_EQ(FindRow("C", "- 등가지간 l = 0.2 × ("), 0) << "no support block";
	EXPECT_NE(FindRow("B", "2) 바닥판의 유효폭 (☞ 도.설.기 3.8.4)"), 0);
}

TEST_F(EffectiveWidthSheetTest, OneGapBetweenTUGirdersGivesOneHalfWidthOnBothItsSides)
{
	// A TU-girder deck rests on the restraint concrete: the half clear gap
	// between two girders is the same whether it is read as the right side
	// of the outer girder or as the left side of the inner one.
	CDararIzidurApp* pBridge = dm.GetBridge();
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	ASSERT_TRUE(pBridge->IsTUGir());
	ASSERT_TRUE(pBridge->IsHapsung());
	pBridge->m_dWidthBindConc = 700.0;
	pBridge->m_dSlab[7] = 50.0;
	Write();
	const long nOuter = FindRow("B", "< 외측거더 >"), nInner = FindRow("B", "< 내측거더 >");
	ASSERT_NE(nOuter, 0);
	ASSERT_NE(nInner, 0);
	auto firstBlock = [&](long nFrom) {
		for (long r = nFrom; r < 300; ++r)
			if (Text("C" + std::to_string(r)) == "1. 제 1 지간 중앙부")
				return r;
		return 0L;
	};
	const long ro = firstBlock(nOuter), ri = firstBlock(nInner);
	ASSERT_NE(ro, 0);
	ASSERT_NE(ri, 0);
	// Rows after the title: factor, h, b1, b2, bf.
	auto at = [&](long r) { return Value("F" + std::to_string(r)).m_dNumber; };
	EXPECT_NEAR(at(ro + 5), 0.7, 1e-9) << "bf is the restraint concrete's width";
	EXPECT_NEAR(at(ri + 5), 0.7, 1e-9);
	const double dGap = (pBridge->GetGirder(0)->GetDisGirderToGirder(
	                         pBridge->GetGirder(0)->GetBxByStation(
	                             (pBridge->GetGirder(0)->GetBxOnJijum(0)->GetStation() +
	                              pBridge->GetGirder(0)->GetBxOnJijum(1)->GetStation()) / 2.0, 0)) -
	                     700.0) * 0.0005;
	EXPECT_NEAR(at(ro + 4), dGap, 1e-9) << "outer girder, right side";
	EXPECT_NEAR(at(ri + 3), dGap, 1e-9) << "inner girder, left side: the same gap";
	EXPECT_NEAR(at(ri + 3), at(ri + 4), 1e-9) << "equally spaced girders";

	// A plate-girder deck measures the same gap from the haunches' toes, on
	// both sides alike.
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	Write();
	const long po = firstBlock(FindRow("B", "< 외측거더 >")), pi = firstBlock(FindRow("B", "< 내측거더 >"));
	ASSERT_NE(po, 0);
	ASSERT_NE(pi, 0);
	EXPECT_LT(at(po + 4), (pBridge->GetGirder(0)->GetDisGirderToGirder(pBridge->GetGirder(0)->GetBxOnJijum(0)) -
	                       at(po + 5) * 1000.0) * 0.0005)
	    << "the haunches narrow the gap";
	EXPECT_NEAR(at(pi + 3), at(po + 4), 1e-9);
	EXPECT_NEAR(at(pi + 3), at(pi + 4), 1e-9);
}

// The sheet's B is the effective width the frame model's sections take: the
// slab over the flange and its haunches acts in full, once beside an outer
// girder's flange and on both sides of an inner one, at mid-span and over an
// interior support alike.
TEST_F(EffectiveWidthSheetTest, SlabWidthCountsTheHaunchesAsTheAnalysisDoes)
{
	SetSpans({30, 40});
	CDararIzidurApp* pBridge = dm.GetBridge();
	// A haunch 50 high whose level foot runs 80 beyond the flange: the slope
	// counts to the 45° line (its height), the foot by its own width.
	pBridge->m_dSlab[7] = 80.0;
	pBridge->m_dSlab[3] = 50.0;
	Write();
	auto calc = std::make_unique<CVelmoCalcStd>(&dm);
	CFemModelingCalc fem(&dm, calc.get());
	auto num = [&](long r, const char* col) { return Value(col + std::to_string(r)).m_dNumber; };
	auto rowFrom = [&](long nFrom, const std::string& text) {
		for (long r = nFrom; r < 300; ++r)
			if (Text("C" + std::to_string(r)) == text)
				return r;
		return 0L;
	};
	struct Block
	{
		const char* title;
		long bfOffset;  // rows from the title to bf
		BOOL bSupport;
	};
	for (long k : {0L, 1L})
	{
		const long nFrom = FindRow("B", k == 0 ? "< 외측거더 >" : "< 내측거더 >");
		ASSERT_NE(nFrom, 0);
		CPlateGirderApp* pGir = pBridge->GetGirder(k);
		const double dSta0 = pGir->GetBxOnJijum(0)->GetStation(), dSta1 = pGir->GetBxOnJijum(1)->GetStation();
		for (const Block& b : {Block{"1. 제 1 지간 중앙부", 5, FALSE}, Block{"2. 제 1 지간 지점부", 4, TRUE}})
		{
			SCOPED_TRACE(std::string(b.title) + (k == 0 ? " outer" : " inner"));
			const long rTitle = rowFrom(nFrom, b.title);
			ASSERT_NE(rTitle, 0);
			const long rBf = rTitle + b.bfOffset;
			const long rB = rBf + (b.bSupport ? 5 : 4);
			const double s = num(rB - 1, "F");
			EXPECT_NEAR(s, 0.05, 1e-12) << "the haunch slope to its 45° line";
			const double dSta = b.bSupport ? dSta1 : (dSta0 + dSta1) / 2.0;
			EXPECT_NEAR(num(rB, "K"), fem.GetEffectWidthSlab(k, dSta) * 0.001, 1e-6) << Text("D" + std::to_string(rB));
			EXPECT_NEAR(num(rB, "K"),
			            num(rBf + (b.bSupport ? 2 : 1), "P") + num(rBf, "F") + (k == 0 ? 1 : 2) * (s + 0.08) +
			                num(rBf + (b.bSupport ? 3 : 2), "P"),
			            1e-9);
		}
	}
}

TEST_F(EffectiveWidthSheetTest, InteriorSupportsTakeTheSupportRuleOfTheAnalysis)
{
	// Over an interior support the projection acts in full only up to
	// b/l = 0.02 and then by 1.06 - 3.2(b/l) + 4.5(b/l)² (도.설.기 3.8.4), as
	// the frame model's section stresses take it: the sheet's widths must be
	// those the analysis used.
	SetSpans({30, 40});
	Write();
	auto num = [&](long r, const char* col) { return Value(col + std::to_string(r)).m_dNumber; };
	const long rFlange = FindRow("C", "2. 제 1 지간 지점부");
	ASSERT_NE(rFlange, 0);
	const double l = num(rFlange + 1, "P");
	ASSERT_NEAR(l, 0.2 * (30 + 40), 1e-9);
	// Rows after the title: equivalent span, upper flange (b in F, λ in P),
	// and five rows on the lower flange.  b/l from full width to the cap.
	for (double b : {0.2, 0.5, 1.0, 2.0, 3.0, 5.0})
		for (long k : {2, 7})
		{
			xl.SetXL(rFlange + k - 1, 5, std::to_string(b).c_str(), 0);
			xl.Recalculate();
			EXPECT_NEAR(num(rFlange + k, "P"), CFemModelingCalc::GetEffectWidthLambda(b, l, TRUE), 1e-9)
			    << "b = " << b << ", row " << rFlange + k;
		}

	// The slab's support block of the outer girder: h, b1, b2, bf, the
	// equivalent span, then λ1 and λ2 of b1 and b2.
	const long nOuter = FindRow("B", "< 외측거더 >");
	ASSERT_NE(nOuter, 0);
	long rSlab = 0;
	for (long r = nOuter; r < 300 && rSlab == 0; ++r)
		if (Text("C" + std::to_string(r)) == "2. 제 1 지간 지점부")
			rSlab = r;
	ASSERT_NE(rSlab, 0);
	const double ls = num(rSlab + 6, "H");
	ASSERT_NEAR(ls, 0.2 * (30 + 40), 1e-9);
	for (long k : {0, 1})
	{
		const double b = num(rSlab + 2 + k, "F");
		ASSERT_GT(b / ls, 0.02) << "the deck's half gaps lie where the two rules differ";
		EXPECT_NEAR(num(rSlab + 6 + k, "P"), CFemModelingCalc::GetEffectWidthLambda(b, ls, TRUE), 1e-9)
		    << (k == 0 ? "λ1" : "λ2");
	}
	// Mid-span keeps the span rule.
	const long rMid = FindRow("C", "1. 제 1 지간 중앙부");
	ASSERT_NE(rMid, 0);
	const double lm = num(rMid + 1, "P");
	xl.SetXL(rMid + 1, 5, "1.0", 0);
	xl.Recalculate();
	EXPECT_NEAR(num(rMid + 2, "P"), CFemModelingCalc::GetEffectWidthLambda(1.0, lm, FALSE), 1e-9);
}

}  // namespace

namespace
{
// Reading the sheet's equivalent spans against the analysis: the rows after
// each block's title that hold l, in the flange table and in the slab
// blocks of the outer and the inner girder.
class EffectiveWidthSkewTest : public EffectiveWidthSheetTest
{
protected:
	long RowFrom(long nFrom, const std::string& col, const std::string& text)
	{
		for (long r = nFrom; r < 400; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}
	std::string Formula(const std::string& cell)
	{
		int c = 0, i = 0;
		for (; cell[i] >= 'A' && cell[i] <= 'Z'; ++i)
			c = c * 26 + (cell[i] - 'A' + 1);
		return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), std::atoi(cell.c_str() + i) - 1, c - 1);
	}
	double Span(long nG, long j)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(nG);
		return pGir->GetStationOnJijum(j + 1) - pGir->GetStationOnJijum(j);
	}
};
}  // namespace

// A skewed pier moves the support along each girder: the girders' spans
// differ from the span table and from each other.  The sheet works every
// width over the spans of the girder it stands for (the flange table and
// the outer girder's slab: girder 0, the inner girder's slab: girder 1),
// as the section properties take them (도로교설계기준 3.8.4): the span
// table's 30 m and 40 m gave the first pier's support zone 14 m on every
// girder.
TEST_F(EffectiveWidthSkewTest, EquivalentSpansAreTheGirdersOwnPastASkewedPier)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_vAngJijum[1] = CDPoint(0.5, std::sqrt(3.0) / 2.0);
	ASSERT_GT(std::fabs(Span(0, 0) - pBridge->m_dLengthJigan[0]), 100.0) << "the pier must move along girder 0";
	ASSERT_GT(std::fabs(Span(1, 0) - Span(0, 0)), 100.0) << "and differently along girder 1";
	Write();
	auto calc = std::make_unique<CVelmoCalcStd>(&dm);
	CFemModelingCalc fem(&dm, calc.get());
	const long n = pBridge->m_nQtyJigan;
	for (long j = 0; j < n; ++j)
		EXPECT_NEAR(Value("E" + std::to_string(13 + j)).m_dNumber, Span(0, j) * 0.001, 1e-9) << "L" << j + 1;

	struct Part
	{
		const char* heading;  // the slab part's girder heading, or none
		long nG;
		long supportRow;  // rows from a support block's title to its l
	};
	long r = 13;
	for (const Part& p : {Part{nullptr, 0, 1}, Part{"< 외측거더 >", 0, 5}, Part{"< 내측거더 >", 1, 5}})
	{
		if (p.heading)
		{
			r = RowFrom(r, "B", p.heading);
			ASSERT_NE(r, 0) << p.heading;
		}
		for (long j = 0; j < n; ++j)
			for (BOOL bSupport : {FALSE, TRUE})
			{
				if (bSupport && j == n - 1)
					break;
				const std::string title = std::to_string(bSupport ? 2 * (j + 1) : 2 * j + 1) + ". 제 " +
				                          std::to_string(j + 1) + (bSupport ? " 지간 지점부" : " 지간 중앙부");
				SCOPED_TRACE(std::string(p.heading ? p.heading : "flanges") + " " + title);
				r = RowFrom(r, "C", title);
				ASSERT_NE(r, 0);
				const long rl = r + (bSupport ? p.supportRow : 1);
				EXPECT_NEAR(Value("P" + std::to_string(rl)).m_dNumber,
				            fem.GetEffectWidthJiganLength(p.nG, j, bSupport) * 0.001, 1e-6);
				// The spans that differ from girder 0's are the girder's own
				// lengths; the others still read the named span lengths.
				const bool bOwn = std::fabs(Span(p.nG, j) - Span(0, j)) > 0.5;
				const std::string f = Formula("H" + std::to_string(rl));
				EXPECT_EQ(f.rfind("=", 0) == 0, !bOwn) << "H" << rl << ": " << f;
				if (bSupport)
				{
					const bool bOwn2 = std::fabs(Span(p.nG, j + 1) - Span(0, j + 1)) > 0.5;
					const std::string f2 = Formula("K" + std::to_string(rl));
					EXPECT_EQ(f2.rfind("=", 0) == 0, !bOwn2) << "K" << rl << ": " << f2;
				}
			}
	}
}
