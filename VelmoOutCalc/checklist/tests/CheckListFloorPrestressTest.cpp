// The deck slab sheet of a transversely prestressed deck: verdicts judged
// by the writer from injected maps, deflections from a small deck
// cantilever model, and the allowable deflections of the deck's geometry.

#include "VelmoOutCalc/checklist/tests/CheckListFloorFixture.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>

#include <cstdio>

namespace checklist_floor
{

// A deck cantilever model across 10 m: slab joints 0..10 at z 0 every
// metre, elements 0..9 between them; support joints at z -0.3 below, three
// per girder (x 1.0, 1.5, 2.0 and 8.0, 8.5, 9.0) with the girder members
// after the slab.  Load case "DB MIN" only, displacements by joint (m).
void MakeCantileverModel(CFEMManage& fem, const std::map<int, double>& dispByJoint)
{
	for (int j = 0; j <= 10; ++j)
		fem.AddJoint((WORD)j, (double)j, 0.0, 0.0);
	const double kSupportX[6] = {1.0, 1.5, 2.0, 8.0, 8.5, 9.0};
	for (int i = 0; i < 6; ++i)
		fem.AddJoint((WORD)(11 + i), kSupportX[i], 0.0, -0.3);
	for (int e = 0; e < 10; ++e)
		fem.AddElement((WORD)e, (WORD)e, (WORD)(e + 1));
	fem.AddElement(10, 11, 1);
	fem.AddElement(11, 16, 9);
	fem.m_szLCName.Add("DB MIN");
	for (long j = 0; j < fem.GetJointSize(); ++j)
	{
		auto it = dispByJoint.find((int)j);
		fem.GetJoint((WORD)j)->MakeResultForce(0)->m_vDisp.z = it != dispByJoint.end() ? it->second : 0.0;
	}
}

class CheckListDeckPrestressed : public FloorBook
{
protected:
	void SetUp() override
	{
		FloorBook::SetUp();
		Bridge()->SetTendonOn(TRUE);
	}
	std::string VerdictOf(const char* szCol, const char* szCheck, int nth = 0)
	{
		const long r = FindRow(szCol, szCheck, nth);
		EXPECT_GT(r, 0) << szCheck;
		return Cell("AL", r);
	}
};

// φMn ≥ Mu, qp ≤ 0.36β₁ and As ≥ As,req pass at equality, as the deck
// design judges them; a design that gave nothing (0 against 0) fails.
TEST_F(CheckListDeckPrestressed, UltimateLinesPassWhenTheResistanceReachesTheDemand)
{
	struct Case
	{
		double dMu, dMn1, dQp, dBeta, dReq, dArea;
		const char *szStrength, *szSteel, *szBars;
	};
	const Case kCases[] = {{100.0, 100.0, 0.18, 0.5, 500.0, 500.0, "O.K", "O.K", "O.K"},
	                       {100.0, 99.9, 0.181, 0.5, 500.0, 499.9, "N.G", "N.G", "N.G"},
	                       {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "N.G", "N.G", "N.G"}};
	for (const Case& k : kCases)
	{
		maps.ultimate = {{"Mu", k.dMu},   {"Mn1", k.dMn1},       {"Mn2", k.dMn1},     {"Qp", k.dQp},
		                 {"Beta", k.dBeta}, {"Sup_Req2", k.dReq}, {"Sup_Area1", k.dArea}};
		pFloor->WriteFloorCheck();
		EXPECT_EQ(VerdictOf("E", "극한강도 검토"), k.szStrength) << k.dMu << " " << k.dMn1;
		EXPECT_EQ(VerdictOf("E", "설계휨강도 검토"), k.szStrength) << k.dMu << " " << k.dMn1;
		EXPECT_EQ(VerdictOf("E", "최대 강재비 검토"), k.szSteel) << k.dQp << " " << k.dBeta;
		char szNeed[64];
		std::snprintf(szNeed, sizeof szNeed, "사용철근량 = %.3f mm²", k.dReq);
		const long rBars = FindRow("L", szNeed);
		ASSERT_GT(rBars, 0);
		EXPECT_EQ(Cell("AL", rBars), k.szBars) << k.dReq << " " << k.dArea;
	}
}

// The distribution bars laid are set against each requirement: the share of
// the main bars and the least area.  With the share governing (1,535.64
// against 600) and 6,193.6 mm² laid every line passes; laid bars between
// the two requirements fail the share only.  (The main bars against their
// own share could not fail; the least area against the share failed
// whenever the share governed.)
TEST_F(CheckListDeckPrestressed, DistributionBarsLaidMeetEachRequirement)
{
	struct Case
	{
		double dArea;
		const char *szShare, *szLeast;
	};
	for (const Case& k : {Case{6193.6, "O.K", "O.K"}, Case{1000.0, "N.G", "O.K"}, Case{500.0, "N.G", "N.G"}})
	{
		maps.ultimate = {{"Bar_Area", 2292.0}, {"Sup_Req1", 1535.64}, {"Sup_Min", 600.0}, {"Sup_Req2", 500.0},
		                 {"Sup_Area1", k.dArea}};
		pFloor->WriteFloorCheck();
		const long rShare = FindRow("L", "횡방향철근 = 1535.640 mm²");
		const long rLeast = FindRow("L", "최소철근량 = 600.000 mm²");
		ASSERT_GT(rShare, 0);
		ASSERT_GT(rLeast, 0);
		char szLaid[64];
		std::snprintf(szLaid, sizeof szLaid, "%.3f mm²", k.dArea);
		EXPECT_EQ(Cell("Y", rShare), szLaid);
		EXPECT_EQ(Cell("Y", rLeast), szLaid);
		EXPECT_EQ(Cell("AL", rShare), k.szShare) << k.dArea;
		EXPECT_EQ(Cell("AL", rLeast), k.szLeast) << k.dArea;
	}
}

// The two strengths are of the one design section and face its one Mu:
// φMn₁ with tendons and tension bars, φMn₂ with the tendons alone.  The
// section passes on its strength as laid; the tendons alone short of Mu
// (the TU sample's left cantilever: 170.538 against 238.025 kN.m, with
// 317.468 as laid) need the bars, which are laid: no N.G for a section
// that carries its moment, and an N.G on both lines when it does not.
TEST_F(CheckListDeckPrestressed, TendonsAloneShortOfMuPassOnTheBarsLaid)
{
	struct Case
	{
		double dMu, dMn1, dMn2;
		const char *szLaid, *szAlone;
	};
	const Case kCases[] = {{238.025, 317.468, 170.538, "O.K", "철근포함 O.K"},
	                       {100.0, 120.0, 110.0, "O.K", "O.K"},
	                       {200.0, 150.0, 120.0, "N.G", "N.G"}};
	for (const Case& k : kCases)
	{
		SCOPED_TRACE(k.dMu);
		maps.ultimate = {{"Mu", k.dMu}, {"Mn1", k.dMn1}, {"Mn2", k.dMn2}};
		pFloor->WriteFloorCheck();
		EXPECT_EQ(VerdictOf("E", "극한강도 검토"), k.szLaid);
		EXPECT_EQ(VerdictOf("E", "설계휨강도 검토"), k.szAlone);
		const long r = FindRow("E", "설계휨강도 검토");
		char szAlone[64];
		std::snprintf(szAlone, sizeof szAlone, "φMn = %.3f kN.m (긴장재)", k.dMn2);
		EXPECT_EQ(Cell("Y", r), szAlone);
		std::snprintf(szAlone, sizeof szAlone, "Mu = %.3f kN.m", k.dMu);
		EXPECT_EQ(Cell("L", r), szAlone);
	}
}

TEST_F(CheckListDeckPrestressed, StrengthLinesShowTheMomentsInAMergedBlock)
{
	maps.ultimate = {{"Mu", 100.0}, {"Mn1", 100.0}, {"Mn2", 100.5}};
	pFloor->WriteFloorCheck();
	const long r = FindRow("E", "극한강도 검토");
	EXPECT_EQ(Cell("L", r), "Mu = 100.000 kN.m");
	EXPECT_EQ(Cell("Y", r), "φMn = 100.000 kN.m");
	EXPECT_EQ(Cell("B", r), "극한\n하중\n단면\n검토");
	EXPECT_TRUE(report_test::IsMerged(xl, (int)r - 1, 1, (int)r + 2, 3));
}

TEST_F(CheckListDeckPrestressed, MinimumSteelShowsTheSmallerResistance)
{
	maps.ultimate = {{"Mn1", 120.0}, {"Mn2", 80.0}, {"Mcr", 50.0}};
	pFloor->WriteFloorCheck();
	long r = FindRow("E", "최소 강재량 검토");
	EXPECT_EQ(Cell("L", r), "1.2Mcr = 60.000 kN.m");
	EXPECT_EQ(Cell("Y", r), "φMn = 80.000 kN.m");
	EXPECT_EQ(Cell("AL", r), "O.K");
	maps.ultimate = {{"Mn1", 55.0}, {"Mn2", 150.0}, {"Mcr", 50.0}};
	pFloor->WriteFloorCheck();
	EXPECT_EQ(Cell("Y", r), "φMn = 55.000 kN.m");
	EXPECT_EQ(Cell("AL", r), "N.G");
}

TEST_F(CheckListDeckPrestressed, PerimeterRatioPassesAtTheLeastRatio)
{
	// The ratio is judged as it prints, to 4 decimals: 0.00449 reads
	// 0.0045 and passes, 0.00444 reads 0.0044 and fails.
	const struct
	{
		double dUr;
		const char *szShown, *szVerdict;
	} kCases[] = {{0.0045, "사용주장률 0.0045 mm/mm²", "O.K"},
	              {0.00449, "사용주장률 0.0045 mm/mm²", "O.K"},
	              {0.00444, "사용주장률 0.0044 mm/mm²", "N.G"}};
	for (const auto& k : kCases)
	{
		maps.inner = {{"Ur", k.dUr}, {"Req_As", 100.0}, {"Bar_Area", 100.0}};
		pFloor->WriteFloorCheck();
		EXPECT_EQ(VerdictOf("B", "주장률 검토"), k.szVerdict) << k.dUr;
		EXPECT_EQ(Cell("Y", FindRow("B", "주장률 검토")), k.szShown) << k.dUr;
	}
	const long r = FindRow("B", "철근량 검토");
	EXPECT_EQ(Cell("H", r), "콘크리트 단면적의 2% ⇒ 100.000 mm²");
	EXPECT_EQ(Cell("H", r + 1), "최소 주장률 0.0045 mm/mm²");
}

// The bars over the interior supports pass from 2 % of the concrete on, as
// the deck report judges them; without a slab thickness nothing is
// required, and the line names it and fails.
TEST_F(CheckListDeckPrestressed, InnerSupportBarsPassAtTwoPercentAndNeedTheSlabThickness)
{
	struct Case
	{
		double dReq, dBar;
		const char *szNeed, *szVerdict;
	};
	const Case kCases[] = {{100.0, 100.0, "콘크리트 단면적의 2% ⇒ 100.000 mm²", "O.K"},
	                       {100.0, 99.0, "콘크리트 단면적의 2% ⇒ 100.000 mm²", "N.G"},
	                       {0.0, 100.0, "콘크리트 단면적의 2% ⇒ 바닥판 두께 없음", "N.G"}};
	for (const Case& k : kCases)
	{
		maps.inner = {{"Ur", 0.005}, {"Req_As", k.dReq}, {"Bar_Area", k.dBar}};
		pFloor->WriteFloorCheck();
		const long r = FindRow("B", "철근량 검토");
		ASSERT_GT(r, 0);
		EXPECT_EQ(Cell("H", r), k.szNeed) << k.dReq << " against " << k.dBar;
		EXPECT_EQ(Cell("AL", r), k.szVerdict) << k.dReq << " against " << k.dBar;
	}
}

// The sheet shows the deck design's verdict of each fibre: a tension of
// -3 MPa against 2 MPa allowed fails (it passed while the sheet compared
// the signed stress with the allowable), a compression at its allowable
// passes; the span's lines come for its midpoint and for the girders.
TEST_F(CheckListDeckPrestressed, PrestressStressesAgainstTheirAllowances)
{
	maps.prestress = {{"Allow_Top_Before", 10.0}, {"Force_Top_Before", 9.0},  {"OK_Top_Before", 1.0},
	                  {"Allow_Bot_Before", 2.0},  {"Force_Bot_Before", -3.0}, {"OK_Bot_Before", 0.0},
	                  {"Allow_Top_After", 12.0},  {"Force_Top_After", 12.0},  {"OK_Top_After", 1.0}};
	pFloor->WriteFloorCheck();
	const long r = FindRow("B", "프리스트레싱 도입 \n직후의 응력 검토");
	ASSERT_GT(r, 0);
	EXPECT_EQ(Cell("L", r), "상연응력 = 10.000 MPa");
	EXPECT_EQ(Cell("AL", r), "O.K");
	EXPECT_EQ(Cell("L", r + 1), "하연응력 = -2.000 MPa");
	EXPECT_EQ(Cell("AL", r + 1), "N.G");
	EXPECT_EQ(Cell("B", r + 2), "설계하중 작용시의 \n응력 검토");
	EXPECT_EQ(Cell("AL", r + 2), "O.K");
	EXPECT_GT(FindRow("B", "프리스트레싱 도입 \n직후의 응력 검토\n(지간 중앙부)"), 0);
	EXPECT_GT(FindRow("B", "설계하중 작용시의 \n응력 검토\n(거더 위)"), 0);

	// A check without its prestress force names it and fails.
	maps.prestress = {{"Missing_Input", 2.0}, {"OK_Top_Before", 1.0}};
	pFloor->WriteFloorCheck();
	const long q = FindRow("B", "프리스트레싱 도입 \n직후의 응력 검토");
	EXPECT_EQ(Cell("L", q), "입력 없음 : 프리스트레스 힘 없음 (P = 0)");
}

TEST_F(CheckListDeckPrestressed, DeflectionsComeFromTheCantileverModel)
{
	Calc()->m_nTank = 1;
	calc->MakeCantileverFemData(1);
	MakeCantileverModel(*calc->GetCantileverFemData(0), {{0, -0.004}, {1, 0.001}, {5, -0.0025}, {10, 0.006}});
	EXPECT_DOUBLE_EQ(pFloor->GetCantileverDeflection(0, "DB MIN"), -4.0);
	EXPECT_DOUBLE_EQ(pFloor->GetCantileverDeflection(1, "DB MIN"), -2.5);
	EXPECT_DOUBLE_EQ(pFloor->GetCantileverDeflection(2, "DB MIN"), 6.0);
	EXPECT_DOUBLE_EQ(pFloor->GetCantileverDeflection(2, "TK MIN"), 0.0);

	pFloor->WriteFloorCheck();
	const long rLeft = FindRow("B", "처짐검토", 0);
	EXPECT_EQ(Cell("Y", rLeft), "4.000 mm");
	const long rTank = FindRow("E", "탱크 하중");
	EXPECT_EQ(Cell("Y", rTank - 1), "2.500 mm");
	// The tank loads are applied but the model holds no tank case.
	EXPECT_EQ(Cell("Y", rTank), "해석결과 없음 (TK MIN)");
	EXPECT_EQ(Cell("AL", rTank), "N.G");
}

// A deflection the model does not hold is no deflection of 0: the line
// names the missing load case and fails; a vehicle the design does not
// apply has nothing to check.
TEST_F(CheckListDeckPrestressed, DeflectionLinesWithoutTheirLoadCase)
{
	struct Case
	{
		bool bModel;
		int nTank, nTrailer;
		const char *szLeft, *szLeftVerdict, *szTank, *szTankVerdict, *szTrailer, *szTrailerVerdict;
	};
	const Case kCases[] = {
	    {false, 0, 0, "해석결과 없음 (DB MIN)", "N.G", "하중 미적용", "-", "하중 미적용", "-"},
	    {false, 1, 1, "해석결과 없음 (DB MIN)", "N.G", "해석결과 없음 (TK MIN)", "N.G", "해석결과 없음 (TR MIN)", "N.G"},
	    {true, 0, 1, "0.400 mm", "O.K", "하중 미적용", "-", "해석결과 없음 (TR MIN)", "N.G"},
	};
	for (const Case& k : kCases)
	{
		if (k.bModel && calc->GetCantileverFemData(0) == nullptr)
		{
			calc->MakeCantileverFemData(1);
			MakeCantileverModel(*calc->GetCantileverFemData(0), {{0, -0.0004}});
		}
		Calc()->m_nTank = k.nTank;
		Calc()->m_nTankTrailer = k.nTrailer;
		pFloor->WriteFloorCheck();
		const long rLeft = FindRow("B", "처짐검토", 0);
		const long rTank = FindRow("E", "탱크 하중");
		const long rTrailer = FindRow("E", "트레일러 하중");
		ASSERT_GT(rLeft, 0);
		ASSERT_GT(rTank, 0);
		ASSERT_GT(rTrailer, 0);
		EXPECT_EQ(Cell("Y", rLeft), k.szLeft) << k.bModel << k.nTank << k.nTrailer;
		EXPECT_EQ(Cell("AL", rLeft), k.szLeftVerdict) << k.bModel << k.nTank << k.nTrailer;
		EXPECT_EQ(Cell("Y", rTank), k.szTank) << k.bModel << k.nTank << k.nTrailer;
		EXPECT_EQ(Cell("AL", rTank), k.szTankVerdict) << k.bModel << k.nTank << k.nTrailer;
		EXPECT_EQ(Cell("Y", rTrailer), k.szTrailer) << k.bModel << k.nTank << k.nTrailer;
		EXPECT_EQ(Cell("AL", rTrailer), k.szTrailerVerdict) << k.bModel << k.nTank << k.nTrailer;
	}
}

// An allowable deflection is never 0: a part without a span names the
// missing span in the allowable's cell, and its lines are N.G.
TEST_F(CheckListDeckPrestressed, PartWithoutSpanNamesTheMissingSpan)
{
	// The left slab edge at the first girder: no cantilever to span.
	Bridge()->GetSlabLeft()->m_dGirderCenter = Bridge()->GetGirder(0)->m_dGirderCenter;
	pFloor->WriteFloorCheck();
	const long rLeft = FindRow("B", "처짐검토", 0);
	ASSERT_GT(rLeft, 0);
	EXPECT_EQ(Cell("L", rLeft), "캔틸레버 지간 없음 : 허용 처짐량 없음");
	EXPECT_EQ(Cell("AL", rLeft), "N.G");

	// One girder: no slab between girders.
	CDataManage dm1;
	velmo_test::MakeVariantBridge(dm1, 1, 2, {10000.0, 35000.0, 60000.0, 85000.0, 110000.0});
	dm1.GetBridge()->SetTendonOn(TRUE);
	dm1.GetCalcData()->m_nTank = 1;
	dm1.GetCalcData()->m_nTankTrailer = 1;
	CVelmoCalcStd calc1(&dm1);
	CVelmoOutCalcStd std1(&dm1, &calc1, nullptr);
	CXLControl xl1;
	ASSERT_TRUE(xl1.NewXL());
	CXLCheckListFloor* pOne = std1.GetXLCheckListFloor();
	pOne->m_pXL = &xl1;
	pOne->SetDeckMaps(&maps);
	EXPECT_DOUBLE_EQ(pOne->GetAllowDeflection(2), 0.0);
	pOne->WriteFloorCheck();
	long nLines = 0;
	for (long r = 1; r <= 400; ++r)
	{
		const std::string s = (LPCTSTR)xl1.GetXL(checklist_cells::CellAt("E", r));
		if (s != "활 하 중" && s != "탱크 하중" && s != "트레일러 하중")
			continue;
		++nLines;
		EXPECT_EQ((LPCTSTR)xl1.GetXL(checklist_cells::CellAt("L", r)), std::string("거더 간격(지간) 없음 : 허용 처짐량 없음"));
		EXPECT_EQ((LPCTSTR)xl1.GetXL(checklist_cells::CellAt("AL", r)), std::string("N.G"));
	}
	EXPECT_EQ(nLines, 3);
}

// The deck chapter checks a prestressed slab's least thickness as well
// (the 0.9 formula, at least 200 mm): the line shows the thickness the
// design requires of each part against the one laid, the centre's without
// the haunch, and passes when it is reached.
TEST_F(CheckListDeckPrestressed, MinimumThicknessAgainstTheThicknessLaid)
{
	CDararIzidurApp* pBridge = Bridge();
	pBridge->m_dSlab[1] = 250.0;
	pBridge->m_dSlab[3] = 30.0;
	struct Case
	{
		double dNeedLeft, dNeedRight, dNeedCentre;
		const char *szLeft, *szRight, *szCentre;
	};
	const Case kCases[] = {{240.0, 250.0, 200.0, "O.K", "O.K", "O.K"},
	                       {250.1, 200.0, 220.1, "N.G", "O.K", "N.G"},
	                       {0.0, 250.0, 0.0, "N.G", "O.K", "N.G"}};
	for (const Case& k : kCases)
	{
		deck_record::ThickMin(Calc(), 0) = k.dNeedLeft;
		deck_record::ThickMin(Calc(), 1) = k.dNeedRight;
		deck_record::ThickMin(Calc(), 2) = k.dNeedCentre;
		pFloor->WriteFloorCheck();
		ASSERT_EQ(CountRows("B", "바닥판 최소두께 검토"), 3);
		const double kNeed[3] = {k.dNeedLeft, k.dNeedRight, k.dNeedCentre};
		const char* const kVerdict[3] = {k.szLeft, k.szRight, k.szCentre};
		for (int p = 0; p < 3; ++p)
		{
			SCOPED_TRACE(p);
			const long r = FindRow("B", "바닥판 최소두께 검토", p);
			char szNeed[64];
			std::snprintf(szNeed, sizeof szNeed, "필요두께 = %.1f mm", kNeed[p]);
			EXPECT_EQ(Cell("L", r), kNeed[p] > 0.0 ? std::string(szNeed) : std::string("필요두께 : 바닥판 설계 결과 없음"));
			EXPECT_EQ(Cell("Y", r), p < 2 ? "사용두께 = 250.0 mm" : "사용두께 = 220.0 mm");
			EXPECT_EQ(Cell("AL", r), kVerdict[p]);
		}
	}
}

TEST_F(CheckListDeckPrestressed, CantileverElementsBySide)
{
	calc->MakeCantileverFemData(1);
	CFEMManage* pFEM = calc->GetCantileverFemData(0);
	MakeCantileverModel(*pFEM, {});
	auto select = [&](long nSide) {
		CPtrArray arr;
		pFloor->GetCantileverElements(pFEM, nSide, arr);
		std::vector<long> v;
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		{
			long* p = static_cast<long*>(arr.GetAt(i));
			v.push_back(*p);
			delete p;
		}
		return v;
	};
	EXPECT_EQ(select(0), (std::vector<long>{0, 1}));
	EXPECT_EQ(select(2), (std::vector<long>{8, 9}));
	// The mid-point 5.0 between the girders' inner support joints.
	EXPECT_EQ(select(1), (std::vector<long>{4, 5}));
}

class CheckListDeckAllowDeflection : public FloorBook
{
protected:
	// The sample bridge's flange 400 and web 12 give the quarter term
	// 400/4 - 12/4 = 97 mm.
	static constexpr double kQuarter = 97.0;
	void SetUp() override
	{
		FloorBook::SetUp();
		Bridge()->GetSlabLeft()->m_dGirderCenter = -4500.0 - 1200.0;
		Bridge()->GetSlabRight()->m_dGirderCenter = 4500.0 + 1300.0;
	}
};

TEST_F(CheckListDeckAllowDeflection, FlangeAndWebOfTheFirstGirder)
{
	double bf = 0.0, tw = 0.0;
	pFloor->GetMaxUpperFlangeWidth(bf, tw);
	EXPECT_DOUBLE_EQ(bf, velmo_test::kPlateUpW);
	EXPECT_DOUBLE_EQ(tw, velmo_test::kPlateWebT);
}

// Each cantilever ends (bf − tw)/4 outside the web face (도로교설계기준,
// 캔틸레버 바닥판의 지간): the quarter term shortens both sides alike.
TEST_F(CheckListDeckAllowDeflection, CantileversWithoutBarriersAndTheQuarterTermOnBothSides)
{
	Bridge()->m_nQtyHDanNode = 0;  // no barrier on either edge
	ASSERT_EQ(Bridge()->GetGuardFencLeft(), nullptr);
	EXPECT_NEAR(pFloor->GetAllowDeflection(0), (1200.0 - 300.0 - 6.0 - kQuarter) / 300.0, 1e-9);
	EXPECT_NEAR(pFloor->GetAllowDeflection(1), (1300.0 - 300.0 - 6.0 - kQuarter) / 300.0, 1e-9);
	// Equal overhangs give equal allowances.
	Bridge()->GetSlabRight()->m_dGirderCenter = 4500.0 + 1200.0;
	EXPECT_NEAR(pFloor->GetAllowDeflection(1) - pFloor->GetAllowDeflection(0), 0.0, 1e-9);
	EXPECT_DOUBLE_EQ(pFloor->GetAllowDeflection(3), 0.0);
}

TEST_F(CheckListDeckAllowDeflection, BarrierShortensTheCantileverSpan)
{
	const CCentSeparation* pGuard = Bridge()->GetGuardFencLeft();
	ASSERT_NE(pGuard, nullptr);
	const double dWithBarrier = pFloor->GetAllowDeflection(0);
	Bridge()->m_nQtyHDanNode = 0;
	EXPECT_NEAR(pFloor->GetAllowDeflection(0) - dWithBarrier, (pGuard->GetWidth() + pGuard->m_D1) / 300.0, 1e-9);
}

// From three girders on the centre slab spans between the web faces less
// the two half outstands, as the deck design spans it: never more than the
// girder spacing, which would allow it a larger deflection than its span.
TEST_F(CheckListDeckAllowDeflection, CentreSpacingIsCorrectedFromThreeGirdersOn)
{
	// Four girders 3,000 apart.
	EXPECT_NEAR(pFloor->GetAllowDeflection(2), (3000.0 - 12.0 - (400.0 - 12.0) / 2.0) / 800.0, 1e-9);
	EXPECT_LT(pFloor->GetAllowDeflection(2), 3000.0 / 800.0);

	CDataManage dm2;
	velmo_test::MakeVariantBridge(dm2, 2, 2, {10000.0, 35000.0, 60000.0, 85000.0, 110000.0});
	CVelmoCalcStd calc2(&dm2);
	CVelmoOutCalcStd std2(&dm2, &calc2, nullptr);
	EXPECT_NEAR(std2.GetXLCheckListFloor()->GetAllowDeflection(2), 3000.0 / 800.0, 1e-9);
}

}  // namespace checklist_floor
