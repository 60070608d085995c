// The girder chapter of the TU-girder sample (two spans of 35 m, five
// girders 6.9 m apart on restraint concrete 1.6 m wide) as a checking
// engineer reads it: the effective widths of the deck and the member forces
// of the dead load stages.
#include "MoldSheetFixture.h"

#include "VelmoOutCalc/conditions/XLDesignCondition.h"
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <Kelvo/FEMManage.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
class TUSampleReport : public MoldSheetFixture
{
protected:
	TUSampleReport() : MoldSheetFixture("sample-tu.brp", "tu sample report") {}
};
}  // namespace

// Every block of the inner girder reads the half clear gap on both its sides
// from the girder beside it: (6.9 - 1.6) / 2 = 2.65 m, in the second span as
// in the first (도로교설계기준 3.8.4).  The second span's mid-span took its
// left gap as -0.8 m, half the restraint concrete off a gap of nothing, and
// its effective width fell to 3.21 m against 6.43 m in the first span.
TEST_F(TUSampleReport, InnerGirderHalfGapsAreTheSameInBothSpans)
{
	ASSERT_NO_FATAL_FAILURE(WriteSheet("4.1 유효폭 계산", &CXLDesignOfMold::WriteEffectiveWidth));
	long nInner = 0;
	for (long r = 1; r < 400 && nInner == 0; ++r)
		if (Text("B" + std::to_string(r)) == "< 내측거더 >")
			nInner = r;
	ASSERT_NE(nInner, 0);
	long nBlocks = 0;
	for (long r = nInner; r < 400; ++r)
	{
		if (Text("D" + std::to_string(r)) != "b1 =")
			continue;
		++nBlocks;
		EXPECT_NEAR(Number("F" + std::to_string(r)), 2.65, 1e-6) << "b1, row " << r;
		EXPECT_NEAR(Number("F" + std::to_string(r + 1)), 2.65, 1e-6) << "b2, row " << r;
	}
	EXPECT_EQ(nBlocks, 3) << "two mid-spans and the pier";
}

// The continuous sample carries the restraint concrete (0.45 × 1.6 × 25 =
// 18 kN/m) of its positive-moment zones on the steel section.  The member
// force table left it out: its totals fell short of the analysis' own by
// some 1 550 kN·m at mid-span (the section checks count it), while its
// first stage read 0 throughout.  Every row's totals now are the
// analysis' totals, the first stage the restraint concrete.
TEST_F(TUSampleReport, MemberForceTotalsHoldTheRestraintConcrete)
{
	ASSERT_TRUE(m_pBridge->IsTUContinuousSpan());
	ASSERT_NO_FATAL_FAILURE(WriteSheet("4.4 라) 부재력집계", &CXLDesignOfMold::WriteMemberForce, "Calcbook3"));
	CResultArray* pRes = m_pCalc->GetModelingResult(0);
	ASSERT_NE(pRes, nullptr);
	long nRows = 0;
	double dStage1 = 0.0;
	// The first table is the bending moment (component 4) of every girder.
	for (long r = 1; r < 600; ++r)
	{
		if (Text("A" + std::to_string(r)) == "  2) 전 단 력")
			break;
		const std::string a = Text("A" + std::to_string(r));
		if (a.empty() || a[0] < '0' || a[0] > '9')
			continue;
		const long e = std::atol(a.c_str()) - 1;
		const CElementResult* p = pRes->GetElementResult(e);
		ASSERT_NE(p, nullptr) << "element " << e + 1;
		for (long k = 0; k < 2; ++k)
		{
			const std::string row = std::to_string(r + k);
			EXPECT_NEAR(Number("L" + row), p->m_dValue[27][4][k == 0 ? 0 : 4], 1e-2) << "row " << row;
			EXPECT_NEAR(Number("M" + row), p->m_dValue[28][4][k == 0 ? 0 : 4], 1e-2) << "row " << row;
			dStage1 = std::max(dStage1, std::fabs(Number("D" + row)));
		}
		++nRows;
	}
	EXPECT_GT(nRows, 60) << "five girders of fourteen elements";
	// 18 kN/m over a span of 35 m continuous at one end: some 1 500 kN·m.
	EXPECT_GT(dStage1, 1000.0);
}

// The warping sheet takes the web the section sheet shows (Hw = 1 741 mm
// between a 15 mm and a 55 mm flange): the flanges' centres lie
// 1 741 + (15 + 55) / 2 = 1 776 mm apart.  It printed the girder's whole
// height, 1 811 mm, as the web and 1 846 mm between the flanges, and so
// overstated Iw by 8 %.
TEST_F(TUSampleReport, WarpingSheetTakesTheWebHeightOfTheSection)
{
	ASSERT_NO_FATAL_FAILURE(
	    WriteSheet("4.5 뒴비틀림(WARPING TORSION)", &CXLDesignOfMold::WriteWarpingTorsion, "Calcbook3"));
	EXPECT_NEAR(Number("E7"), 1741.0, 1e-6) << "복부 높이";
	EXPECT_NEAR(Number("E8"), 1776.0, 1e-6) << "플랜지 중심간 거리";
	long nRows = 0;
	for (long r = 20; r < 60; ++r)
	{
		const std::string row = std::to_string(r);
		if (Text("A" + row).rfind("단면-", 0) != 0)
			continue;
		++nRows;
		EXPECT_NEAR(Number("K" + row), 1741.0, 1e-6) << Text("A" + row);
	}
	EXPECT_EQ(nRows, 3);
}

// Over the pier the two abutments settling together give twice the moment
// of one: the settlement envelope is the sum of the adverse supports
// (도로교설계기준 2.1.13).  The analysis took the worst single support, so
// the pier's smallest settlement moment of G1 read about -646 kN·m where
// about -1 292 kN·m is due.  The frame models are built anew here: an
// opened project keeps the models it stored.
TEST_F(TUSampleReport, PierSettlementMomentAddsBothAbutments)
{
	CFemModelingCalc fem(m_pDM, m_pCalc);
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	for (long i = 0; i < m_pCalc->GetSizeModelingFemData(); ++i)
	{
		CFEMAnalysis run(nullptr, m_pCalc->GetModelingFemData(m_pCalc->GetAnalysisTypeByIndex(i)));
		ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
	}
	CStringArray arrError;
	CVelmoView::RebuildAnalysisResults(m_pDM, m_pCalc, m_doc.m_pGeneralBaseStd, TRUE, arrError);
	ASSERT_EQ(arrError.GetSize(), 0);
	CFEMManage* p4 = m_pCalc->GetModelingFemData(4);
	const long nA1 = p4->GetLoadCaseIndex("A1"), nP1 = p4->GetLoadCaseIndex("P1"), nA2 = p4->GetLoadCaseIndex("A2");
	ASSERT_GE(std::min({nA1, nP1, nA2}), 0);
	long nFirst = 0, nLast = 0;
	fem.GetElemRangeByGirder(0, nFirst, nLast);
	long nPier = -1;
	for (long e = nFirst; e <= nLast && nPier < 0; ++e)
		if (CPlateBasicIndex* pBx = m_pCalc->GetBxByJoint(p4->GetJoint(p4->GetElement((WORD)e)->m_nJEnd)))
			if (pBx->IsJijum() && pBx->GetNumberJijum() == 1)
				nPier = e;
	ASSERT_GE(nPier, 0);
	CElement* pElem = p4->GetElement((WORD)nPier);
	const double a1 = pElem->GetResultForce(nA1)->GetForce(4, 1), a2 = pElem->GetResultForce(nA2)->GetForce(4, 1);
	const double p1 = pElem->GetResultForce(nP1)->GetForce(4, 1);
	// The abutments hog the pier, the pier's own settlement sags it.
	ASSERT_LT(a1, 0.0);
	ASSERT_LT(a2, 0.0);
	ASSERT_GT(p1, 0.0);
	const CElementResult* r = m_pCalc->GetModelingResult(4)->GetElementResult(nPier);
	EXPECT_NEAR(r->m_dValue[12][4][4], a1 + a2, 1e-6 * p1);
	EXPECT_NEAR(r->m_dValue[11][4][4], p1, 1e-6 * p1);
	EXPECT_NEAR(r->m_dValue[12][4][4], -1292.0, 20.0);
	// The load case sheet lists what the analysis adds: no alternate
	// supports, no repeat of the pier's own case.
	ASSERT_NO_FATAL_FAILURE(WriteSheet("4.4 다) 하중재하", &CXLDesignOfMold::WriteLoadCase));
	const char* lines[] = {" 1 : A1 지점 침하",     " 2 : P1 지점 침하",     " 3 : A2 지점 침하",
	                       " 4 : A1, P1 지점 침하", " 5 : A1, A2 지점 침하", " 6 : P1, A2 지점 침하"};
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(Text("D" + std::to_string(36 + i)), lines[i]);
	EXPECT_EQ(Text("D42"), "");
}

// Chapter 1 lists the lanes the lateral distribution loads: the TU deck is a
// divided road, two carriageways of 15.865 m between its barriers and the
// median with four lanes each (도로교설계기준 2.1.3), not nine lanes over
// the 33.2 m of the whole deck.
TEST_F(TUSampleReport, DesignConditionsListTheLanesTheAnalysisLoads)
{
	m_pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CXLDesignCondition* pCond = m_pStd->GetDesignCondiotion();
	ASSERT_NE(pCond, nullptr);
	ASSERT_TRUE(m_xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
	ASSERT_TRUE(m_xl.SetActiveSheet("1. 설계조건"));
	pCond->m_pXL = &m_xl;
	pCond->WriteDesignConditions();
	pCond->WriteLoadConditions();

	// The DB lanes laid from the left in the first transverse model.
	CFEMManage* pFem = m_pCalc->GetHLLFemData(0);
	ASSERT_NE(pFem, nullptr);
	long nLanes = 0;
	for (long c = 0; c < pFem->GetLoadCaseSizeOutOfResult(); ++c)
		if (pFem->GetLoadCaseName(c).Find("DBL-") == 0)
			++nLanes;
	EXPECT_EQ(nLanes, 8);
	EXPECT_NEAR(Number("N169"), (double)nLanes, 1e-12);
	EXPECT_NEAR(Number("G169"), 31.73, 1e-9);
	EXPECT_EQ(Text("Q169"), "(차도 2개소 : 15.865 m, 4 차로 + 15.865 m, 4 차로)");
	EXPECT_EQ(Text("E171"), "DB-24, DL-24 하중") << "a first-class bridge";
}
