// Frame models the solver could not solve are named before it runs:
// supports without bearings, bearings fixing the bridge in no horizontal
// direction, members without stiffness; and new vertical bracings, whose
// sections were never chosen, still give the frame their stiffness.

#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <Kelvo/FEMAnalysis.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
struct FaultSetup
{
	std::unique_ptr<CDataManage> dm = std::make_unique<CDataManage>();
	std::unique_ptr<CVelmoCalcStd> calc;
	FaultSetup()
	{
		MakeSampleGirderBridge(*dm, 90.0);
		GivePlates(*dm);
		calc = std::make_unique<CVelmoCalcStd>(dm.get());
		RunTransverse(*dm, *calc);
	}
	CDararIzidurApp* Bridge() const { return dm->GetBridge(); }
	std::vector<std::string> Faults()
	{
		CFemModelingCalc fem(dm.get(), calc.get());
		EXPECT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
		CStringArray arr;
		fem.GetFrameModelFaults(arr);
		std::vector<std::string> v;
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
			v.emplace_back((LPCTSTR)arr.GetAt(i));
		return v;
	}
	// Every model solved; the first solver complaint, empty when none.
	std::string Solve()
	{
		for (long i = 0; i < calc->GetSizeModelingFemData(); ++i)
		{
			CFEMAnalysis run(nullptr, calc->GetModelingFemData(calc->GetAnalysisTypeByIndex(i)));
			if (!run.RunFemAnalysisOnASolver())
				return std::string((LPCTSTR)run.GetErrorText()) + " ";
		}
		return std::string();
	}
	// The vertical bracings of girders 0 .. 2 at the cross frames between
	// the supports, as new bracings (no section chosen).
	void MakeBracings()
	{
		for (long g = 0; g + 1 < Bridge()->GetGirdersu(); ++g)
			for (double s : {25000.0, 60000.0, 95000.0})
			{
				CPlateBasicIndex* pBx = Bridge()->GetGirder(g)->GetBxByStation(s, BX_CROSSBEAM_VBRACING);
				ASSERT_NE(pBx, nullptr);
				pBx->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
			}
	}
	CVBracing* BracingAt(long g, double s)
	{
		return Bridge()->GetGirder(g)->GetBxByStation(s, BX_CROSSBEAM_VBRACING)->GetSection()->GetVBracing();
	}
};
}  // namespace

TEST(FrameFaults, SupportsWithoutBearingsAreNamedBeforeTheSolver)
{
	// The sample bridge: A1, P1, P2, A2; girders G1 .. G4; fixed at P1,
	// movable elsewhere.  A direction code outside the bearing kinds is a
	// support without a bearing.
	const BYTE kNone = 9;
	const struct
	{
		const char* szCase;
		std::function<void(CDararIzidurApp*)> edit;
		std::vector<std::string> faults;
		// Held in no horizontal direction: the solver would stop at it.
		bool bUnstable = false;
	} cases[] = {
	    {"as built", [](CDararIzidurApp*) {}, {}},
	    {"one girder at P2", [&](CDararIzidurApp* p) { p->GetGirder(2)->GetShoe(2)->SetDir(kNone); },
	     {"P2 지점의 G3 거더에 교량받침이 없습니다."}},
	    {"two girders at A1",
	     [&](CDararIzidurApp* p) {
		     p->GetGirder(0)->GetShoe(0)->SetDir(kNone);
		     p->GetGirder(3)->GetShoe(0)->SetDir(kNone);
	     },
	     {"A1 지점의 G1, G4 거더에 교량받침이 없습니다."}},
	    {"the whole of A2",
	     [&](CDararIzidurApp* p) {
		     for (long g = 0; g < 4; ++g)
			     p->GetGirder(g)->GetShoe(3)->SetDir(kNone);
	     },
	     {"A2 지점에 교량받침이 없습니다."}},
	    {"every bearing movable",
	     [&](CDararIzidurApp* p) {
		     for (long g = 0; g < 4; ++g)
			     for (long j = 0; j < 4; ++j)
				     p->GetGirder(g)->GetShoe(j)->SetDir(1);
	     },
	     {"교축방향으로 고정된 교량받침(고정단)이 없습니다.", "교축직각방향으로 고정된 교량받침이 없습니다."},
	     true},
	    {"one fixed point only",
	     [&](CDararIzidurApp* p) {
		     for (long g = 0; g < 4; ++g)
			     for (long j = 0; j < 4; ++j)
				     p->GetGirder(g)->GetShoe(j)->SetDir(g == 1 && j == 1 ? 0 : 1);
	     },
	     {"수평방향으로 고정된 교량받침이 한 곳뿐이어서 교량이 평면에서 회전할 수 있습니다."},
	     true},
	};
	for (const auto& c : cases)
	{
		FaultSetup s;
		c.edit(s.Bridge());
		EXPECT_EQ(s.Faults(), c.faults) << c.szCase;
		// A support without a bearing the solver would carry on the cross
		// beams; a bridge held in no horizontal direction it stops at.
		if (c.faults.empty() || c.bUnstable)
		{
			EXPECT_EQ(s.Solve().empty(), !c.bUnstable) << c.szCase;
		}
	}
}

TEST(FrameFaults, NewVerticalBracingsGiveTheFrameTheirStiffness)
{
	FaultSetup s;
	s.MakeBracings();
	CVBracing* pVb = s.BracingAt(1, 60000.0);
	ASSERT_NE(pVb, nullptr);
	ASSERT_EQ(pVb->GetSteelMaterialData(0)->m_dArea, 0.0);

	// Members without a chosen section stand for the default size of their
	// type, the equal angle 130 x 130 x 10.
	CSteelMaterialData def;
	s.dm->GetSteelMaterial()->SetSteelMaterialDefault(&def, CSteelMaterialData::STEELTYPE_LSAME);
	ASSERT_GT(def.m_dArea, 0.0);
	CFemModelingCalc fem(s.dm.get(), s.calc.get());
	CPlateBasicIndex* pBx = pVb->GetBx();
	fem.GetSectionCoefficientCR(pBx);
	EXPECT_DOUBLE_EQ(fem.GetMapValueSecCoCR(sec_key::kCrSumAs), 3.0 * def.m_dArea * 100.0);
	EXPECT_DOUBLE_EQ(fem.GetMapValueSecCoCR(sec_key::kI22), 3.0 * def.m_dIy * 1.0e4);
	EXPECT_DOUBLE_EQ(fem.GetMapValueSecCoCR(sec_key::kK), 3.0 * (130.0 + 130.0) * 1000.0 / 3.0);
	EXPECT_GT(fem.GetMapValueSecCoCR(sec_key::kI33), 0.0);

	EXPECT_TRUE(s.Faults().empty());
	CFEMManage* pFEM = s.calc->GetModelingFemData(0);
	long nBracing = 0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		CPlateBasicIndex* pStt = s.calc->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
		if (!(pElem->m_nFlag & ELEMENT_CROSSBEAM) || !pStt->GetSection()->IsenDetType(CSection::SECDET_VBRACING))
			continue;
		++nBracing;
		const CFrameSection* pSec = pFEM->GetFrameSection(pElem->m_szFrameSectionName);
		ASSERT_NE(pSec, nullptr) << e;
		EXPECT_GT(pSec->m_dA, 0.0) << e;
		EXPECT_GT(pSec->m_dI22, 0.0) << e;
		EXPECT_GT(pSec->m_dK, 0.0) << e;
	}
	EXPECT_EQ(nBracing, 9);
	EXPECT_EQ(s.Solve(), "");

	// Once a member holds a section, an empty one is a member the bracing
	// does not have: no diagonal here.
	pVb->GetSteelMaterialData(0)->m_dArea = 10.0;
	pVb->GetSteelMaterialData(1)->m_dArea = 20.0;
	fem.GetSectionCoefficientCR(pBx);
	EXPECT_DOUBLE_EQ(fem.GetMapValueSecCoCR(sec_key::kCrSumAs), 3000.0);
}

TEST(FrameFaults, BracingsAtTheSupportsOfEitherTypeGiveTheFrameTheirStiffness)
{
	// Vertical bracings at every support, all three members the default
	// equal angle, the diagonals meeting at the upper chord (type 1) as at
	// the abutments of a bridge braced at its supports.
	FaultSetup s;
	CSteelMaterialData angle;
	s.dm->GetSteelMaterial()->SetSteelMaterialDefault(&angle, CSteelMaterialData::STEELTYPE_LSAME);
	ASSERT_GT(angle.m_dArea, 0.0);
	for (long g = 0; g + 1 < s.Bridge()->GetGirdersu(); ++g)
		for (double sta : kFixtureSupportSta)
		{
			CPlateBasicIndex* pBx = s.Bridge()->GetGirder(g)->GetBxByStation(sta, BX_CROSSBEAM_VBRACING);
			ASSERT_NE(pBx, nullptr);
			pBx->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
			CVBracing* pVb = pBx->GetSection()->GetVBracing();
			ASSERT_NE(pVb, nullptr);
			pVb->SetType(1);
			for (long k = 0; k < 3; ++k)
				pVb->SetSteelMaterialData(&angle, k);
		}

	// The diagonals of a V and of an inverted V between girders of one
	// height stand at one angle to the vertical: the same stiffness.
	CFemModelingCalc fem(s.dm.get(), s.calc.get());
	CVBracing* pVb = s.BracingAt(0, kFixtureSupportSta[0]);
	fem.GetSectionCoefficientCR(pVb->GetBx());
	const double dI33Inverted = fem.GetMapValueSecCoCR(sec_key::kI33);
	pVb->SetType(0);
	fem.GetSectionCoefficientCR(pVb->GetBx());
	const double dI33V = fem.GetMapValueSecCoCR(sec_key::kI33);
	pVb->SetType(1);
	EXPECT_GT(dI33V, 0.0);
	EXPECT_NEAR(dI33Inverted, dI33V, 1.0e-9 * dI33V);

	const std::vector<std::string> faults = s.Faults();
	EXPECT_TRUE(faults.empty()) << (faults.empty() ? std::string() : faults[0]);
	EXPECT_EQ(s.Solve(), "");
}

TEST(FrameFaults, MembersWithoutStiffnessAreNamedOnce)
{
	FaultSetup s;
	s.MakeBracings();
	// Sections given by area alone: no lateral second moment, no torsion.
	for (long g = 0; g < 3; ++g)
		for (double sta : {25000.0, 60000.0, 95000.0})
			for (long k = 0; k < 3; ++k)
				s.BracingAt(g, sta)->GetSteelMaterialData(k)->m_dArea = 20.0;
	const std::vector<std::string> faults = s.Faults();
	ASSERT_EQ(faults.size(), 1u);
	EXPECT_EQ(faults[0].rfind("G1-G2 수직브레이싱 (측점 25.000 m) 부재의 단면 ", 0), 0u) << faults[0];
	EXPECT_NE(faults[0].find("강성(단면적, 단면2차모멘트, 비틀림상수)이 없습니다."), std::string::npos);
	EXPECT_FALSE(s.Solve().empty());
}

TEST(FrameFaults, TheMessageNamesEightFaultsAndCountsTheRest)
{
	// Two girders over ten spans, the first girder without a bearing on
	// any of its eleven supports.
	CDataManage dm;
	std::vector<double> sta;
	for (long j = 0; j <= 10; ++j)
		sta.push_back(kFixtureSupportSta[0] + (kFixtureSupportSta[kFixtureSpans] - kFixtureSupportSta[0]) / 10 * j);
	MakeVariantBridge(dm, 2, 10, sta);
	for (long j = 0; j <= 10; ++j)
		dm.GetBridge()->GetGirder(0)->GetShoe(j)->SetDir(9);
	CVelmoCalcStd calc(&dm);
	RunTransverse(dm, calc);
	CFemModelingCalc fem(&dm, &calc);
	ASSERT_TRUE(fem.MakeFrameModeling());
	CStringArray arr;
	fem.GetFrameModelFaults(arr);
	ASSERT_EQ(arr.GetSize(), 11);
	const std::string szText = (LPCTSTR)fem.GetFrameModelFaultText();
	EXPECT_EQ(szText.rfind("구조해석을 실행할 수 없습니다.\n\n", 0), 0u);
	EXPECT_NE(szText.find(std::string((LPCTSTR)arr.GetAt(7)) + "\n그 밖에 3건\n\n입력을 수정한 후 [모델링 재생성]을 하십시오."),
	          std::string::npos)
	    << szText;
	EXPECT_EQ(szText.find((LPCTSTR)arr.GetAt(8)), std::string::npos);

	// Without faults, no text.
	for (long j = 0; j <= 10; ++j)
		dm.GetBridge()->GetGirder(0)->GetShoe(j)->SetDir(0);
	ASSERT_TRUE(fem.MakeFrameModeling());
	EXPECT_EQ(fem.GetFrameModelFaultText(), "");
}

TEST(FrameFaults, CrossMembersLaidOutAtASupportAreNamedBeforeTheSolver)
{
	// Three girders over two spans; on every girder one more cross beam
	// before the end support A2, as a layout rounded to the millimetre
	// leaves it when the support itself lies a fraction of a millimetre
	// further on.  Laid out at 0.2 mm the two joints are one place and the
	// solver stops at the movable bearing there; half a metre away is an
	// ordinary cross beam.
	const double dA2 = kFixtureSupportSta[kFixtureSpans];
	const double dP1 = (kFixtureSupportSta[0] + dA2) / 2.0;
	const struct
	{
		double dGap;  // mm before A2
		bool bNamed;
	} cases[] = {{0.2, true}, {500.0, false}};
	for (const auto& c : cases)
	{
		CDataManage dm;
		MakeVariantBridge(dm, 3, 2, {kFixtureSupportSta[0], 35000.0, dP1, 85000.0, dA2 - c.dGap, dA2});
		// Movable at A2: held there, the joint would hide the fault.
		for (long g = 0; g < 3; ++g)
			dm.GetBridge()->GetGirder(g)->GetShoe(2)->SetDir(1);
		CVelmoCalcStd calc(&dm);
		RunTransverse(dm, calc);
		CFemModelingCalc fem(&dm, &calc);
		ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
		CStringArray arr;
		fem.GetFrameModelFaults(arr);
		std::vector<std::string> faults;
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
			faults.emplace_back((LPCTSTR)arr.GetAt(i));
		std::vector<std::string> expected;
		if (c.bNamed)
			for (const char* g : {"G1", "G2", "G3"})
				expected.push_back(std::string(g) +
				                   " 거더의 격점 두 곳(가로보 측점 110.000 m, 지점 측점 110.000 m)이 0.2 mm 떨어져 "
				                   "있어 그 사이 부재를 해석할 수 없습니다. 한 곳에 겹친 가로보·지점을 정리하십시오.");
		EXPECT_EQ(faults, expected) << c.dGap;

		std::string szSolver;
		for (long i = 0; i < calc.GetSizeModelingFemData() && szSolver.empty(); ++i)
		{
			CFEMAnalysis run(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i)));
			if (!run.RunFemAnalysisOnASolver())
				szSolver = (LPCTSTR)run.GetErrorText();
		}
		EXPECT_EQ(szSolver.empty(), !c.bNamed) << c.dGap << ": " << szSolver;
	}
}
