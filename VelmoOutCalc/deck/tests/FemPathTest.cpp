// The deck chapter of a slab designed on its frame model: the region
// queries over the deck model, the design-data, section-force and input
// sheets written into the frame-model template book, the driver's choice of
// path and its one warning when the model is missing, and the template's
// own cells.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <VelmoCalc/analysis/FemCantileverCalc.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/SlabApp.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DavaroGeo/DoubleArray.h>
#include <mfc/AfxMessage.h>
#include <mfc/ThreadWorkOwner.h>
#include <mfcwnd/AfxMsg.h>
#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace deck_fem_path
{
namespace fs = std::filesystem;
namespace rec = deck_record;

const char* const kFemSheets[] = {"3. 바닥판 설계",
                                  "3.3 하중산정",
                                  "3.4 단면력 집계(1)",
                                  "3.5 프리스트레스의 손실(1)",
                                  "3.6 바닥판 슬래브 응력 검토",
                                  "3.7 극한하중에 대한 단면검토",
                                  "3.8 정착구 설계",
                                  "3.9 내부 지점부 주장률 검토",
                                  "3.11 거더 단부 바닥판의 보강"};

// The writer with its frame-model helpers in reach.
class FemWriter : public CXLDesignFloor
{
public:
	using CXLDesignFloor::CXLDesignFloor;
	using CXLDesignFloor::DrawLoadCaseFigure;
	using CXLDesignFloor::GetBarSizeText;
	using CXLDesignFloor::GetMaxFlangeAndWeb;
	using CXLDesignFloor::GetRegionForce;
	using CXLDesignFloor::GetRegionMaxMoment;
	using CXLDesignFloor::SelectRegionElements;
};

// A small deck model: slab joints 0..10 at x = 0..10 m on z = 0, two girders
// each resting on three support joints (x 1, 1.5, 2 and 8, 8.5, 9 at z =
// -0.3).  Left cantilever: elements 0, 1; centre part about x = 5: elements
// 4, 5; right cantilever: elements 8, 9.
struct HandModel
{
	explicit HandModel(CFEMManage& m) : fem(m)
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
	}
	long Case(const char* szName)
	{
		const long n = fem.GetLoadCaseIndex(szName);
		if (n >= 0)
			return n;
		fem.m_szLCName.Add(szName);
		return fem.GetLoadCaseSize() - 1;
	}
	// Moments at the joints of a case (0 unless given), as the elements'
	// results carry them: each element's first station at its start joint,
	// its last station at its end joint.
	void JointMoments(const char* szCase, const std::map<int, double>& moments)
	{
		const long c = Case(szCase);
		auto at = [&](int j) {
			auto it = moments.find(j);
			return it != moments.end() ? it->second : 0.0;
		};
		for (long e = 0; e < fem.GetElementSize(); ++e)
		{
			CElement* pE = fem.GetElement((WORD)e);
			CResultForce* p = pE->MakeResultForce(c);
			p->m_nPoint = 5;
			p->m_dForce[0][1] = at(pE->m_nJStt);
			p->m_dForce[4][1] = at(pE->m_nJEnd);
		}
	}
	// Element moments (component 1) at the start and end station of a case.
	void ElementMoments(const char* szCase, const std::map<int, std::pair<double, double>>& moments)
	{
		const long c = Case(szCase);
		for (long e = 0; e < fem.GetElementSize(); ++e)
		{
			CResultForce* p = fem.GetElement((WORD)e)->MakeResultForce(c);
			p->m_nPoint = 5;
			auto it = moments.find((int)e);
			if (it == moments.end())
				continue;
			p->m_dForce[0][1] = it->second.first;
			p->m_dForce[4][1] = it->second.second;
		}
	}
	CFEMManage& fem;
};

class FemPathTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		velmo_test::BuildBridge(dm);
		Prepare();
	}
	void Prepare()
	{
		dm.GetBridge()->SetTendonOn(TRUE);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		writer = std::make_unique<FemWriter>(pStd.get(), pStd->GetVelmoOutCalcXL());
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", ""));
		writer->m_pXL = &xl;
	}
	// The deck model slot of the calculation manager with the hand model.
	HandModel& Model()
	{
		if (!hand)
		{
			calc->MakeCantileverFemData(1);
			hand = std::make_unique<HandModel>(*calc->GetCantileverFemData(0));
		}
		return *hand;
	}
	void Sheet(const char* szName) { ASSERT_TRUE(xl.SetActiveSheet(szName)) << szName; }
	static void ParseCell(const std::string& ref, int& r, int& c)
	{
		size_t i = 0;
		c = 0;
		for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
			c = c * 26 + (ref[i] - 'A' + 1);
		r = std::atoi(ref.c_str() + i);
	}
	CXLValue Value(const std::string& cell)
	{
		int r = 0, c = 0;
		ParseCell(cell, r, c);
		return xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), r - 1, c - 1);
	}
	double Num(const std::string& cell)
	{
		const CXLValue v = Value(cell);
		EXPECT_TRUE(v.IsNumber()) << cell << " holds no number";
		return v.IsNumber() ? v.m_dNumber : std::nan("");
	}
	std::string Text(const std::string& cell)
	{
		const CXLValue v = Value(cell);
		if (v.IsNumber())
			return "#number";
		return v.m_strText;
	}
	bool Hidden(int nRow) { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetRowHeight(nRow - 1) == 0.0; }
	// Everything a sheet holds, to tell whether a writer touched it.
	std::string Snapshot(const char* szSheet)
	{
		xl.SetActiveSheet(szSheet);
		const CXLSheet& s = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		std::string out;
		for (int r = 0; r < s.GetRowCount(); ++r)
		{
			out += std::to_string(s.GetRowHeight(r)) + "|";
			for (size_t c = 0; c < s.m_Rows[r].m_Cells.size(); ++c)
			{
				const CXLCellData& d = s.m_Rows[r].m_Cells[c];
				out += d.m_Value.m_strText + ";" + std::to_string(d.m_Value.m_dNumber) + ";" +
				       xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), r, (int)c) + ",";
			}
			out += "\n";
		}
		return out;
	}

	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	std::unique_ptr<FemWriter> writer;
	std::unique_ptr<HandModel> hand;
	CXLControl xl;
};

// ---- region queries ------------------------------------------------------------------

TEST_F(FemPathTest, RegionsOfTheModelFollowTheSupportsInThrees)
{
	Model();
	const CFEMManage* pModel = calc->GetCantileverFemData(0);
	const struct
	{
		int nRegion;
		std::vector<long> elements;
	} cases[] = {{0, {0, 1}}, {1, {4, 5}}, {2, {8, 9}}};
	for (const auto& c : cases)
	{
		std::vector<long> got;
		FemWriter::SelectRegionElements(pModel, c.nRegion, got);
		EXPECT_EQ(got, c.elements) << "region " << c.nRegion;
	}
	// A model without a joint off the slab level has no supports to divide by.
	CFEMManage flat;
	flat.AddJoint(0, 0.0, 0.0, 0.0);
	flat.AddJoint(1, 1.0, 0.0, 0.0);
	flat.AddElement(0, 0, 1);
	std::vector<long> none;
	FemWriter::SelectRegionElements(&flat, 0, none);
	EXPECT_TRUE(none.empty());
}

TEST_F(FemPathTest, RegionMomentIsTheLargestMagnitudeWithItsSign)
{
	const struct
	{
		double m0, m1;
		double expected;
	} cases[] = {{-12.0, 8.0, -12.0}, {8.0, -12.0, -12.0}, {3.0, -2.0, 3.0}, {0.0, 0.0, 0.0}};
	for (const auto& c : cases)
	{
		Model().JointMoments("DB MIN", {{0, c.m0}, {1, c.m1}});
		EXPECT_DOUBLE_EQ(writer->GetRegionMaxMoment(0, "DB MIN"), c.expected) << c.m0 << ", " << c.m1;
	}
	// A case the model lacks gives 0.
	EXPECT_DOUBLE_EQ(writer->GetRegionMaxMoment(0, "TK MIN"), 0.0);
}

TEST_F(FemPathTest, RegionForceOfTheCentreTakesTheMidpointsOrTheGirders)
{
	// Centre elements 4 (ending at the midpoint) and 5 (starting there).
	Model().ElementMoments("BEFORE MAX", {{0, {1.0, -7.0}}, {1, {2.0, 3.0}}, {4, {-20.0, 6.0}}, {5, {9.0, 4.0}},
	                                      {8, {5.0, 0.5}}, {9, {0.0, 0.0}}});
	const CFEMManage* pModel = calc->GetCantileverFemData(0);
	EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(pModel, "BEFORE MAX", 1, 0, 0), -7.0);
	EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(pModel, "BEFORE MAX", 1, 1, 0), 5.0);
	// At the midpoint: the end of element 4 and the start of element 5.
	EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(pModel, "BEFORE MAX", 1, 2, 0), 9.0);
	// At the girders: the start of element 4 and the end of element 5.
	EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(pModel, "BEFORE MAX", 1, 2, 1), -20.0);
	EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(pModel, "CRASH MAX", 1, 0, 0), 0.0);
	EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(nullptr, "BEFORE MAX", 1, 0, 0), 0.0);
}

// Three girders (supports x 1..2, 6..7, 11..12; midpoints 4 and 9): the slab
// over the inner girder is part of the centre at the girders.  Elements 3
// and 4 meet at the first midpoint, 8 and 9 at the second; the far ends of
// 4 and 8 stand beside girder 1.  The sheet takes the value the deck
// design's check takes there.
TEST_F(FemPathTest, RegionForceAtTheGirdersTakesEveryGirderOfTheSpan)
{
	CFEMManage fem;
	for (int j = 0; j <= 13; ++j)
		fem.AddJoint((WORD)j, (double)j, 0.0, 0.0);
	const double kSupportX[9] = {1.0, 1.5, 2.0, 6.0, 6.5, 7.0, 11.0, 11.5, 12.0};
	for (int i = 0; i < 9; ++i)
		fem.AddJoint((WORD)(14 + i), kSupportX[i], 0.0, -0.3);
	for (int e = 0; e < 13; ++e)
		fem.AddElement((WORD)e, (WORD)e, (WORD)(e + 1));
	auto moments = [&](const char* szCase, const std::map<int, std::pair<double, double>>& m) {
		fem.m_szLCName.Add(szCase);
		const long nCase = fem.GetLoadCaseSize() - 1;
		for (long e = 0; e < fem.GetElementSize(); ++e)
		{
			CResultForce* p = fem.GetElement((WORD)e)->MakeResultForce(nCase);
			p->m_nPoint = 5;
			auto it = m.find((int)e);
			p->m_dForce[0][1] = it != m.end() ? it->second.first : 0.0;
			p->m_dForce[4][1] = it != m.end() ? it->second.second : 0.0;
		}
	};
	const struct
	{
		const char* szName;
		std::map<int, std::pair<double, double>> moments;
		double dAtGirders, dAtMidpoints;
	} cases[] = {
	    {"inner girder governs", {{3, {-8.0, 2.0}}, {4, {3.0, -25.0}}, {8, {-14.0, 1.0}}, {9, {4.0, -6.0}}}, -25.0, 4.0},
	    {"outer girder governs", {{3, {-30.0, 2.0}}, {4, {3.0, -25.0}}, {8, {-14.0, 5.5}}, {9, {4.0, -6.0}}}, -30.0, 5.5},
	    {"second inner end", {{3, {-8.0, 2.0}}, {4, {3.0, -5.0}}, {8, {-14.0, 1.0}}, {9, {4.0, -6.0}}}, -14.0, 4.0},
	};
	CCalcFloor floor(&dm);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szName);
		moments(c.szName, c.moments);
		EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(&fem, c.szName, 1, 2, 1), c.dAtGirders);
		EXPECT_DOUBLE_EQ(FemWriter::GetRegionForce(&fem, c.szName, 1, 2, 0), c.dAtMidpoints);
		EXPECT_DOUBLE_EQ(floor.GetMemberForce(&fem, c.szName, 1, 2, TRUE), c.dAtGirders);
		EXPECT_DOUBLE_EQ(floor.GetMemberForce(&fem, c.szName, 1, 2, FALSE), c.dAtMidpoints);
	}
}

// ---- "3. 바닥판 설계" ---------------------------------------------------------------

TEST_F(FemPathTest, DesignDataShowsTheRegionMomentsAndTheSpansOfFourGirders)
{
	// A symmetric section: slab edges 1.2 m outside the outer girders and
	// the same barrier on both sides.
	CDararIzidurApp* pBridge = dm.GetBridge();
	velmo_test::GivePlates(dm);
	pBridge->GetSlabLeft()->m_dGirderCenter = -5700.0;
	pBridge->GetSlabRight()->m_dGirderCenter = 5700.0;
	CCentSeparation* pL = pBridge->GetGuardFencLeft();
	CCentSeparation* pR = pBridge->GetGuardFencRight();
	ASSERT_TRUE(pL && pR);
	pR->m_D1 = pL->m_D1;
	pR->m_W1 = pL->m_W1;
	pR->m_W2 = pL->m_W2;
	pR->m_W3 = pL->m_W3;
	pR->m_W4 = pL->m_W4;
	pR->m_W5 = pL->m_W5;
	// The cantilevers hog (the minimum envelope), the slab between the
	// girders sags at midspan (the maximum envelope): each region's sheet
	// moment comes from its own envelope, never from the other one.
	Model().JointMoments("DB MIN", {{0, -12.0}, {1, 8.0}, {5, -1.5}, {10, -2.0}});
	Model().JointMoments("DB MAX", {{0, 0.5}, {5, 4.5}, {10, 0.25}});
	Model().JointMoments("TK MIN", {{4, -0.5}});
	Model().JointMoments("TK MAX", {{4, 7.0}});
	Sheet("3. 바닥판 설계");
	writer->WriteFemDesignData();
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(Num("H55"), 12000.0);
	EXPECT_DOUBLE_EQ(Num("H78"), 4500.0);
	EXPECT_DOUBLE_EQ(Num("H99"), 7000.0);
	EXPECT_DOUBLE_EQ(Num("H100"), 0.0);  // no trailer case
	EXPECT_DOUBLE_EQ(Num("H120"), 2000.0);
	EXPECT_EQ(Text("D78"), "Mℓ (DB MAX)");
	EXPECT_EQ(Text("D99"), "M (TK MAX)");
	EXPECT_EQ(Text("D55"), "Mℓ (DB MIN)");
	for (int r = 1; r <= 28; ++r)
		EXPECT_TRUE(Hidden(r)) << r;

	// Four girders 3 m apart: the widest bay less the flange overhang, its
	// impact in L60 and the two-girder rows hidden.
	double bf = 0.0, tw = 0.0;
	writer->GetMaxFlangeAndWeb(bf, tw);
	EXPECT_GT(bf, tw);
	EXPECT_GT(tw, 0.0);
	const double d = (3000.0 - tw - (bf - tw) / 2.0) * 0.001;
	EXPECT_NEAR(Num("H77"), d, 5e-4);
	EXPECT_NEAR(Num("L60"), 15.0 / (d + 40.0), 5e-4);
	EXPECT_TRUE(Value("L59").IsEmpty());
	for (int r : {59, 63, 72})
		EXPECT_TRUE(Hidden(r)) << r;
	for (int r : {60, 64, 73})
		EXPECT_FALSE(Hidden(r)) << r;
	// The model's wheels carry their impact already: the design moment with
	// impact is the model's moment, not that moment times (1 + i) again.
	EXPECT_DOUBLE_EQ(Num("H56"), 12000.0);
	EXPECT_DOUBLE_EQ(Num("H79"), 4500.0);
	EXPECT_DOUBLE_EQ(Num("H121"), 2000.0);
	EXPECT_EQ(Text("D79"), "Mℓ+i = Mℓ (충격 포함)");
	// The symmetric section gives both cantilevers the same span: the slab
	// edge less the barrier, 300 mm and the flange's inner quarter.
	const double XL = (1200.0 - pL->m_D1 - pL->GetWidth() - 300.0 - tw / 2.0 - (bf - tw) / 4.0) * 0.001;
	EXPECT_NEAR(Num("H54"), XL, 5e-4);
	EXPECT_DOUBLE_EQ(Num("H54"), Num("H119"));
	EXPECT_DOUBLE_EQ(Num("L39"), Num("L104"));
}

TEST_F(FemPathTest, TwoGirdersSpanTheSpacingWithTheImpactInL59)
{
	CDataManage two;
	velmo_test::MakeVariantBridge(two, 2, 1,
	                              {velmo_test::kFixtureSupportSta[0], 60000.0,
	                               velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans]});
	two.GetBridge()->GetGirder(0)->m_dGirderCenter = -1300.0;
	two.GetBridge()->GetGirder(1)->m_dGirderCenter = 1300.0;
	two.GetBridge()->MakeSlab();
	two.GetBridge()->SetTendonOn(TRUE);
	CVelmoCalcStd twoCalc(&two);
	CVelmoOutCalcStd twoStd(&two, &twoCalc, nullptr);
	FemWriter w(&twoStd, twoStd.GetVelmoOutCalcXL());
	w.m_pXL = &xl;
	twoCalc.MakeCantileverFemData(1);
	HandModel m(*twoCalc.GetCantileverFemData(0));
	m.JointMoments("DB MIN", {{5, 1.0}});
	Sheet("3. 바닥판 설계");
	w.WriteFemDesignData();
	EXPECT_DOUBLE_EQ(Num("H77"), 2.6);
	EXPECT_NEAR(Num("L59"), 15.0 / 42.6, 5e-4);
	EXPECT_TRUE(Value("L60").IsEmpty());
	for (int r : {60, 64, 73})
		EXPECT_TRUE(Hidden(r)) << r;
	for (int r : {59, 63, 72})
		EXPECT_FALSE(Hidden(r)) << r;
}

TEST_F(FemPathTest, PrestressSectionsTakeTheStrandAndTheTendonProfile)
{
	Model().JointMoments("DB MIN", {});
	CDararIzidurApp* pBridge = dm.GetBridge();
	CCalcData* pCalc = dm.GetCalcData();
	pBridge->SetTendonHeightLeft(150.0);
	pBridge->SetTendonHeightRight(140.0);
	const struct
	{
		const char* szName;
		long nPoints;
		const char* szDia;
		double dInner;
	} cases[] = {{"12.7mm 7연선", 4, "12.7", 180.0}, {"15.2 강연선", 2, "", 0.0}};
	for (const auto& c : cases)
	{
		pCalc->m_Tendon.m_sName = c.szName;
		pBridge->SetQtyTendon(c.nPoints);
		const double heights[4] = {120.0, 170.0, 180.0, 125.0};
		for (long i = 0; i < c.nPoints; ++i)
			pBridge->m_Tendon[i].dHeight = heights[c.nPoints == 4 ? i : i * 3];
		Sheet("3. 바닥판 설계");
		writer->WriteFemDesignData();
		for (const char* szCell : {"H155", "H202", "H249"})
			EXPECT_EQ(Value(szCell).IsEmpty() ? std::string() : (Value(szCell).IsNumber() ? "12.7" : Text(szCell)),
			          c.szDia)
			    << szCell << " of " << c.szName;
		EXPECT_DOUBLE_EQ(Num("L173"), c.dInner) << c.szName;
	}
	EXPECT_DOUBLE_EQ(Num("L126"), 150.0);
	EXPECT_DOUBLE_EQ(Num("L220"), 140.0);
	EXPECT_DOUBLE_EQ(Num("H141"), 70.0);
	EXPECT_DOUBLE_EQ(Num("K141"), 190.0);
	EXPECT_DOUBLE_EQ(Num("R174"), rec::SlabThick(pBridge) - rec::SlabHaunch(pBridge));
}

// ---- "3.4 단면력 집계(1)" -----------------------------------------------------------

TEST_F(FemPathTest, ForceSummaryWritesEveryCombinationAndZeroForAMissingOne)
{
	Model().ElementMoments("BEFORE MAX", {{0, {-30.0, 1.0}}, {4, {-8.0, 6.0}}, {5, {2.5, 4.0}}, {9, {1.5, 12.0}}});
	Model().ElementMoments("BEFORE", {{0, {-31.0, 1.0}}, {4, {-8.0, 6.0}}, {5, {2.5, 4.0}}, {9, {1.5, 12.0}}});
	Model().ElementMoments("LIVE MAX", {{1, {0.0, 2.0}}});
	Sheet("3.4 단면력 집계(1)");
	writer->WriteFemForceSummary();
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(Num("J54"), -31.0);
	EXPECT_DOUBLE_EQ(Num("Q54"), 6.0);
	EXPECT_DOUBLE_EQ(Num("Q55"), -8.0);
	EXPECT_DOUBLE_EQ(Num("T54"), 12.0);
	EXPECT_DOUBLE_EQ(Num("J58"), 2.0);
	// No collision combination: its rows show zero.
	for (const char* szCell : {"J74", "Q74", "T74", "J75", "Q75", "T75", "Q76", "Q77"})
		EXPECT_DOUBLE_EQ(Num(szCell), 0.0) << szCell;
	// The template's extremes follow the written cells.
	EXPECT_DOUBLE_EQ(Num("J84"), -31.0);
	EXPECT_DOUBLE_EQ(Num("T83"), 12.0);
}

// ---- the input sheets ----------------------------------------------------------------

TEST_F(FemPathTest, BarSizeTextCoversTheEightSizesOnly)
{
	const struct
	{
		int n;
		const char* sz;
	} cases[] = {{0, "13"}, {3, "22"}, {7, "35"}, {8, ""}, {-1, ""}};
	for (const auto& c : cases)
		EXPECT_EQ(std::string(FemWriter::GetBarSizeText(c.n)), c.sz) << c.n;
}

TEST_F(FemPathTest, InputSheetsShowTheDefaultsAndTheBars)
{
	Model().JointMoments("DB MIN", {});
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_PartData[0].m_nEnd1[0] = 3;
	pCalc->m_PartData[0].m_nEnd1[1] = 9;  // out of the table
	pCalc->m_PartData[0].m_dEnd1[0] = 125.0;
	pCalc->m_PartData[2].m_nRebar[4] = 1;
	pCalc->m_PartData[2].m_dRebar5[2] = 200.0;
	rec::ISupIndex(pCalc, 0) = 4;
	rec::ISupSpacing(pCalc, 0) = 150.0;

	Sheet("3.7 극한하중에 대한 단면검토");
	writer->WriteFemUltimateCheck();
	xl.Recalculate();
	// γp of the default strand, fpy / fpu = 1610.78 / 1894.44 = 0.850.
	for (const char* szCell : {"I34", "I123", "I212"})
		EXPECT_DOUBLE_EQ(Num(szCell), 0.40) << szCell;
	// The sheet shows the γp the strength check takes: a stored 0.28 on
	// strand of class strengths 1570 / 1860 (0.844) gives way to 0.55, a
	// larger factor chosen stands.
	for (const auto& c : std::vector<std::pair<double, double>>{{0.28, 0.55}, {0.6, 0.6}})
	{
		pCalc->m_Tendon.m_dGammaP = c.first;
		pCalc->m_Tendon.m_dFpu = 1860.0;
		pCalc->m_Tendon.m_dFpy = 1570.0;
		writer->WriteFemUltimateCheck();
		xl.Recalculate();
		for (const char* szCell : {"I34", "I123", "I212"})
			EXPECT_DOUBLE_EQ(Num(szCell), c.second) << szCell << " " << c.first;
	}
	EXPECT_DOUBLE_EQ(Num("J40"), 22.0);
	EXPECT_DOUBLE_EQ(Num("L40"), 125.0);
	EXPECT_TRUE(Value("J41").IsEmpty());
	EXPECT_DOUBLE_EQ(Num("L41"), 125.0);
	// The template's area per metre of the bars.
	EXPECT_NEAR(Num("O42"), 387.1 * 1000.0 / 125.0, 1e-9);

	Sheet("3.8 정착구 설계");
	writer->WriteFemAnchorageDesign();
	EXPECT_DOUBLE_EQ(Num("K52"), 2.0);
	EXPECT_DOUBLE_EQ(Num("K30"), 4.0);
	EXPECT_DOUBLE_EQ(Num("K41"), 4.0);
	// Each row shows one group's size beside that group's own count: the end
	// tension bars on row 52, the bursting bars on rows 30 and 41.
	rec::AnchorIndex(pCalc, 2) = 3;
	rec::AnchorCount(pCalc, 2) = 7;
	rec::AnchorIndex(pCalc, 0) = 1;
	rec::AnchorCount(pCalc, 0) = 5;
	writer->WriteFemAnchorageDesign();
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(Num("I52"), 22.0);
	EXPECT_DOUBLE_EQ(Num("K52"), 7.0);
	for (const std::string row : {"30", "41"})
	{
		EXPECT_DOUBLE_EQ(Num("I" + row), 16.0) << row;
		EXPECT_DOUBLE_EQ(Num("K" + row), 5.0) << row;
	}
	EXPECT_NEAR(Num("O52"), 387.1 * 7.0, 1e-9);

	Sheet("3.9 내부 지점부 주장률 검토");
	writer->WriteFemSupportRebarRatio();
	EXPECT_DOUBLE_EQ(Num("H10"), 25.0);
	EXPECT_DOUBLE_EQ(Num("J10"), 150.0);
	// Each region value stands on two rows; the central slab is the middle block.
	EXPECT_DOUBLE_EQ(Num("I62"), 16.0);
	EXPECT_DOUBLE_EQ(Num("I63"), 16.0);
	EXPECT_DOUBLE_EQ(Num("K62"), 200.0);
	EXPECT_DOUBLE_EQ(Num("K63"), 200.0);
}

// A bar whose spacing was never entered provides no area per metre, where a
// spacing taken as 1 mm would show a thousand times the bar's area.
TEST_F(FemPathTest, BarsWithoutSpacingProvideNoAreaPerMetre)
{
	Model().JointMoments("DB MIN", {});
	CCalcData* pCalc = dm.GetCalcData();
	for (long n = 0; n < 3; ++n)
	{
		pCalc->m_PartData[n].m_nEnd1[0] = 3;
		pCalc->m_PartData[n].m_nEnd1[1] = 3;
		pCalc->m_PartData[n].m_dEnd1[0] = 0.0;
		pCalc->m_PartData[n].m_nRebar[4] = 1;
		pCalc->m_PartData[n].m_dRebar5[2] = 0.0;
		pCalc->m_PartData[n].m_nRebar[5] = 1;
		pCalc->m_PartData[n].m_dRebar5[3] = 0.0;
	}
	for (int i = 0; i < 2; ++i)
	{
		rec::ISupIndex(pCalc, i) = 4;
		rec::ISupSpacing(pCalc, i) = 0.0;
	}
	Sheet("3.7 극한하중에 대한 단면검토");
	writer->WriteFemUltimateCheck();
	xl.Recalculate();
	for (const char* szCell : {"O40", "O41", "O42", "O129", "O131", "O218", "O220"})
		EXPECT_DOUBLE_EQ(Num(szCell), 0.0) << szCell;

	Sheet("3.9 내부 지점부 주장률 검토");
	writer->WriteFemSupportRebarRatio();
	xl.Recalculate();
	for (const char* szCell : {"M10", "M11", "M12", "N40", "N41", "N46", "N47", "N62", "N69", "N84", "N91"})
		EXPECT_DOUBLE_EQ(Num(szCell), 0.0) << szCell;
	// With its spacing the same bar provides its area per metre.
	rec::ISupSpacing(pCalc, 0) = 200.0;
	writer->WriteFemSupportRebarRatio();
	xl.Recalculate();
	EXPECT_NEAR(Num("M10"), 506.7 * 1000.0 / 200.0, 1e-9);
}

// The frame-model deck sheets written with the sizes a real deck gives:
// moments of some 100 kN·m/m (above 100 000 N·mm/mm, impact included), bar
// spacings of three digits, a 250 mm slab: every number shows in its cell.
class FemSheetValueWidths : public FemPathTest
{
};

TEST_F(FemSheetValueWidths, EveryWrittenNumberShows)
{
	velmo_test::GivePlates(dm);
	Model().JointMoments("DB MIN", {{0, -101.2}, {10, -101.5}});
	Model().JointMoments("DB MAX", {{5, 70.2}});
	Model().JointMoments("TK MAX", {{4, 65.0}});
	Model().JointMoments("TR MAX", {{6, 61.0}});
	CCalcData* pCalc = dm.GetCalcData();
	for (int nPart = 0; nPart < 3; ++nPart)
	{
		pCalc->m_PartData[nPart].m_nEnd1[0] = 4;
		pCalc->m_PartData[nPart].m_nEnd1[1] = 4;
		pCalc->m_PartData[nPart].m_dEnd1[0] = 125.0;
		pCalc->m_PartData[nPart].m_nRebar[4] = 1;
		pCalc->m_PartData[nPart].m_nRebar[5] = 1;
		pCalc->m_PartData[nPart].m_dRebar5[2] = 125.0;
		pCalc->m_PartData[nPart].m_dRebar5[3] = 125.0;
	}
	for (int i = 0; i < 2; ++i)
	{
		rec::ISupIndex(pCalc, i) = 6;
		rec::ISupSpacing(pCalc, i) = 125.0;
	}
	rec::AnchorIndex(pCalc, 0) = 4;
	rec::AnchorCount(pCalc, 0) = 4;
	rec::AnchorIndex(pCalc, 2) = 4;
	rec::AnchorCount(pCalc, 2) = 4;
	const struct
	{
		const char* szSheet;
		void (CXLDesignFloor::*pfn)();
	} sheets[] = {{"3. 바닥판 설계", &CXLDesignFloor::WriteFemDesignData},
	              {"3.7 극한하중에 대한 단면검토", &CXLDesignFloor::WriteFemUltimateCheck},
	              {"3.8 정착구 설계", &CXLDesignFloor::WriteFemAnchorageDesign},
	              {"3.9 내부 지점부 주장률 검토", &CXLDesignFloor::WriteFemSupportRebarRatio}};
	for (const auto& s : sheets)
	{
		Sheet(s.szSheet);
		((*writer).*(s.pfn))();
		xl.Recalculate();
		EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>()) << s.szSheet;
	}
	Sheet("3. 바닥판 설계");
	EXPECT_GT(Num("H56"), 100000.0) << "the design moment of the left cantilever";
}

TEST_F(FemPathTest, TheFixedEndDecidesTheJackingEdgeAndTheEndLabels)
{
	Model().JointMoments("DB MIN", {});
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_dSlab[0] = 260.0;
	pBridge->m_dSlab[2] = 240.0;
	const struct
	{
		long nFix;
		double dThick;
		const char* szLeft;
		const char* szRight;
	} cases[] = {{0, 240.0, "(고정단)", "(긴장단)"}, {1, 260.0, "(긴장단)", "(고정단)"}};
	for (const auto& c : cases)
	{
		pBridge->SetTendonFixModel(c.nFix);
		Sheet("3.8 정착구 설계");
		writer->WriteFemAnchorageDesign();
		EXPECT_DOUBLE_EQ(Num("G5"), c.dThick) << c.nFix;
		Sheet("3.11 거더 단부 바닥판의 보강");
		writer->WriteFemGirderEndSlab();
		EXPECT_EQ(Text("L3"), c.szLeft) << c.nFix;
		EXPECT_EQ(Text("K35"), c.szRight) << c.nFix;
	}
}

// ---- "3.3 하중산정" -------------------------------------------------------------------

TEST_F(FemPathTest, TheFirstCaseListsItsDistributedLoadsElementByElement)
{
	HandModel& m = Model();
	const long c = m.Case("WEIGHT");
	m.JointMoments("DB MIN", {});
	// Element 1 holds no load record for the case.
	for (long e = 0; e < m.fem.GetElementSize(); ++e)
		if (e != 1)
			m.fem.GetElement((WORD)e)->MakeLoadForce((int)m.fem.GetLoadCaseSize());
	auto trap = [&](long e, double a, double b, double wa, double wb) {
		m.fem.GetElement((WORD)e)->GetLoadForce(c)->SetLoadForce(a, b, CVector(0, 0, -wa), CVector(0, 0, -wb),
		                                                         CVector(), CVector(), "");
	};
	trap(0, 0.0, 1.0, 5.0, 5.5);
	trap(3, 0.0, 0.5, 6.0, 6.0);
	trap(3, 0.5, 1.0, 6.0, 7.0);
	trap(5, 0.2, 0.8, 1.0, 2.0);
	Sheet("3.3 하중산정");
	writer->WriteFemLoadCalc();
	const struct
	{
		int nRow;
		const char* szLabel;
		double dElement, dStt, dWStt, dEnd, dWEnd;
	} rows[] = {{18, "W1", 1, 0.0, 5.0, 1.0, 5.5},
	            {19, "W2", 4, 0.0, 6.0, 0.5, 6.0},
	            {20, "W3", 4, 0.5, 6.0, 1.0, 7.0},
	            {21, "W4", 6, 0.2, 1.0, 0.8, 2.0}};
	for (const auto& r : rows)
	{
		const std::string n = std::to_string(r.nRow);
		EXPECT_EQ(Text("D" + n), r.szLabel) << r.nRow;
		EXPECT_DOUBLE_EQ(Num("G" + n), r.dElement) << r.nRow;
		EXPECT_DOUBLE_EQ(Num("J" + n), r.dStt) << r.nRow;
		EXPECT_DOUBLE_EQ(Num("N" + n), r.dWStt) << r.nRow;
		EXPECT_DOUBLE_EQ(Num("R" + n), r.dEnd) << r.nRow;
		EXPECT_DOUBLE_EQ(Num("V" + n), r.dWEnd) << r.nRow;
	}
	EXPECT_TRUE(Value("D22").IsEmpty());
	EXPECT_EQ(Text("D16"), "하 중");
	// The model figure stands at row 5.
	const CXLSheet& sh = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	ASSERT_EQ(sh.m_Pictures.size(), 1u);
	EXPECT_EQ(sh.m_Pictures[0].m_nRow, 4);
}

// The tables give where each load stands on its element in m, as their
// headings say: a position kept as a ratio of the element's length is that
// ratio times the length, one kept in m is written as it is.  Element 4 of
// the hand model runs from x 3 to 4.5 here, 1.5 m long.
TEST_F(FemPathTest, LoadTablesGiveThePositionOnTheElementInMetres)
{
	HandModel& m = Model();
	m.fem.GetJoint(4)->m_vPoint.x = 4.5;
	const long nWeight = m.Case("WEIGHT");
	const long nCurb = m.Case("CURB");
	m.JointMoments("DB MIN", {});
	m.fem.MakeElementLoadForce((int)m.fem.GetLoadCaseSize());
	CLoadForce* pWeight = m.fem.GetElement(3)->GetLoadForce(nWeight);
	pWeight->SetLoadForce(0.2, 0.6, CVector(0, 0, -4.0), CVector(0, 0, -5.0), CVector(), CVector(), "");
	pWeight->SetLoadForce(0.3, 1.2, CVector(0, 0, -1.0), CVector(0, 0, -1.0), CVector(), CVector(), "", CVector(), 0);
	CLoadForce* pCurb = m.fem.GetElement(3)->GetLoadForce(nCurb);
	pCurb->SetDistForce(0.5, CVector(0, 0, -7.0));
	pCurb->SetDistForce(0.4, CVector(0, 0, -2.0), "", 0);
	Sheet("3.3 하중산정");
	writer->WriteFemLoadCalc();
	EXPECT_EQ(Text("J17"), "(m)");
	EXPECT_DOUBLE_EQ(Num("G18"), 4.0);
	EXPECT_NEAR(Num("J18"), 0.3, 1e-9);
	EXPECT_NEAR(Num("R18"), 0.9, 1e-9);
	EXPECT_DOUBLE_EQ(Num("N18"), 4.0);
	EXPECT_NEAR(Num("J19"), 0.3, 1e-9);
	EXPECT_NEAR(Num("R19"), 1.2, 1e-9);
	// The kerb's table, under its own heading.
	const long nKerb = 39 + 1;  // the first table took two rows
	EXPECT_EQ(Text("J" + std::to_string(nKerb - 1)), "(m)");
	EXPECT_NEAR(Num("J" + std::to_string(nKerb)), 0.75, 1e-9);
	EXPECT_DOUBLE_EQ(Num("N" + std::to_string(nKerb)), 7.0);
	EXPECT_NEAR(Num("J" + std::to_string(nKerb + 1)), 0.4, 1e-9);
}

// The load figure draws each part in its own style: supports in 22, the
// dimensions in 40, the frame around it in 52.
TEST_F(FemPathTest, TheLoadFigureDrawsSupportsDimensionsAndFrameInTheirStyles)
{
	HandModel& m = Model();
	m.Case("WEIGHT");
	for (WORD j : {1, 9})
		m.fem.GetJoint(j)->m_nRestraint[1] = 1;
	CDelvoOptionStd* pOpt = dm.GetOptionStd();
	ASSERT_NE(pOpt, nullptr);
	auto layer = [&](long n) { return std::string(pOpt->GetPrefixedLayer(pOpt->GetElementStyle(n).m_sLayer)); };
	ASSERT_NE(layer(22), layer(40));
	ASSERT_NE(layer(40), layer(52));
	CDavaro out;
	writer->DrawLoadCaseFigure(&out, &m.fem, 0, FALSE, TRUE);
	std::map<std::string, std::map<long, int>> kinds;  // layer -> entity kind -> count
	for (const auto& p : out.GetEttList())
		++kinds[std::string(p->GetsLayer())][p->GetEttKind()];
	// Two hatched triangles: their outlines and hatch lines.
	EXPECT_GE(kinds[layer(22)][ETT_LINE], 6);
	// Ten spans and the overall length: lines, arrows and texts.
	EXPECT_EQ(kinds[layer(40)][ETT_TEXT], 11);
	EXPECT_GT(kinds[layer(40)][ETT_SOLID], 0);
	ASSERT_GE(out.GetEttList().size(), 4u);
	// The frame is drawn last, four lines.
	for (auto it = out.GetEttList().rbegin(); it != out.GetEttList().rbegin() + 4; ++it)
		EXPECT_EQ(std::string((*it)->GetsLayer()), layer(52));
}

// The rows the load sheet hides and the rows its figures stand on, for a
// model with the given load cases besides the first.
class FemLoadSheetTest : public FemPathTest
{
protected:
	void Write(const std::vector<const char*>& cases)
	{
		HandModel& m = Model();
		m.Case("WEIGHT");
		for (const char* sz : cases)
			m.Case(sz);
		m.JointMoments("DB MIN", {});
		m.fem.MakeElementLoadForce((int)m.fem.GetLoadCaseSize());
		Sheet("3.3 하중산정");
		writer->WriteFemLoadCalc();
	}
	std::vector<int> FigureRows()
	{
		std::vector<int> rows;
		for (const CXLPicture& p : xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures)
			rows.push_back(p.m_nRow + 1);
		return rows;
	}
	int HiddenCount(int r1, int r2)
	{
		int n = 0;
		for (int r = r1; r <= r2; ++r)
			n += Hidden(r) ? 1 : 0;
		return n;
	}
};

TEST_F(FemLoadSheetTest, OnlyTheKerbHidesEveryOtherBlockAndTheCentrifugalPart)
{
	Write({"CURB"});
	// The model at 5 and the kerb at 25 (the first table is one row).
	EXPECT_EQ(FigureRows(), (std::vector<int>{5, 25}));
	// Kerb table at 39; the four load blocks hidden below it, 17 rows each.
	EXPECT_FALSE(Hidden(39));
	EXPECT_EQ(HiddenCount(40, 107), 4 * 17);
	// No lane, tank, trailer or centrifugal case: nothing of them shows.
	EXPECT_TRUE(Hidden(200));
}

TEST_F(FemLoadSheetTest, EachFurtherTankCaseGetsItsFigureOnElevenInsertedRows)
{
	Write({"CURB", "S-WALL", "FENCE", "PAVE", "WALKWAY", "DBL-1", "DBL-2", "DBL-3", "DBR-1", "DBR-2", "DBR-3",
	       "L-PEOPLE", "R-PEOPLE", "TANK", "TANK-2", "TANK-3", "TRAILER"});
	const std::vector<int> rows = FigureRows();
	// Model, kerb, four load blocks, six lanes, two walkways, three tanks
	// and one trailer.
	ASSERT_EQ(rows.size(), 18u);
	EXPECT_EQ(rows[15] - rows[14], 11);
	EXPECT_EQ(rows[16] - rows[15], 11);
	// The trailer's block starts two rows on, under its own heading.
	EXPECT_EQ(rows[17] - rows[16], 13);
	// Nothing above the trailer was hidden.
	EXPECT_EQ(HiddenCount(1, rows[17]), 0);
}

// The walls, railings and barriers of the right edge load the slab's last
// element, the one ending at the right slab edge: element 10 of the hand
// model, whose girders add two elements below the slab (twelve in all).
TEST_F(FemLoadSheetTest, TheRightEdgeLoadsNameTheSlabsLastElement)
{
	CCalcData* pCalc = dm.GetCalcData();
	for (int s = 0; s < 2; ++s)
	{
		pCalc->m_PartTable[s].m_nSoundWall = 1;
		pCalc->m_PartTable[s].m_dSoundWall[1] = 2000.0;
		pCalc->m_PartTable[s].m_nRailing = 1;
		pCalc->m_PartTable[s].m_dRailing[2] = 1500.0;
	}
	Write({"CURB", "LRACRASH", "RRACRASH"});
	ASSERT_EQ(hand->fem.GetElementSize(), 12);
	EXPECT_DOUBLE_EQ(Num("G269"), 1.0);
	EXPECT_DOUBLE_EQ(Num("G295"), 10.0);
	EXPECT_DOUBLE_EQ(Num("I334"), 10.0);
	EXPECT_DOUBLE_EQ(Num("I364"), 10.0);
}

// The heading of the barriers' collision part stands while one barrier is
// there to show, whichever side it is on; with neither barrier the whole
// part is hidden, heading and all.
TEST_F(FemLoadSheetTest, TheBarrierHeadingStandsOverARightBarrierAlone)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	CCentSeparation* pLeft = nullptr;
	CCentSeparation* pRight = nullptr;
	for (long i = 0; i < pBridge->GetGuardFencesu(); ++i)
	{
		CCentSeparation* p = pBridge->GetGuardFence(i);
		if (p && p->m_strType == "방호벽(좌)")
			pLeft = p;
		if (p && p->m_strType == "방호벽(우)")
			pRight = p;
	}
	ASSERT_TRUE(pLeft && pRight);
	pLeft->m_strType = "중앙분리대";
	Write({"CURB", "RRACRASH"});
	EXPECT_EQ(Text("B336"), "14) 충돌 하중 (방호벽)");
	EXPECT_FALSE(Hidden(336));
	for (int r = 338; r <= 349; ++r)
		EXPECT_TRUE(Hidden(r)) << r;
	EXPECT_FALSE(Hidden(364));
	EXPECT_DOUBLE_EQ(Num("U364"), pRight->GetHeight() * 0.001 - Num("R364"));

	// Neither barrier: the part goes, its heading with it.
	pRight->m_strType = "중앙분리대";
	xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", "");
	calc->RemoveCantileverFemData();
	hand.reset();
	Write({"CURB", "RRACRASH"});
	for (int r = 335; r <= 349; ++r)
		EXPECT_TRUE(Hidden(r)) << r;
	for (int r = 353; r <= 364; ++r)
		EXPECT_TRUE(Hidden(r)) << r;
	pLeft->m_strType = "방호벽(좌)";
	pRight->m_strType = "방호벽(우)";
}

TEST_F(FemLoadSheetTest, ACentrifugalCaseAtIndexOneCountsAsNone)
{
	auto hiddenBelow = [&](std::vector<const char*> cases) {
		xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", "");
		calc->RemoveCantileverFemData();
		hand.reset();
		Write(cases);
		return HiddenCount(1, 1000);
	};
	const int nAtOne = hiddenBelow({"CF"});
	const int nLater = hiddenBelow({"CURB", "CF"});
	// At index 1 the whole part (108 rows) is hidden, later only the 49
	// rows of its other variant; without the kerb its 17 rows are hidden too.
	EXPECT_EQ(nAtOne - nLater, 108 - 49 + 17);
}

// ---- "3.5 프리스트레스의 손실(1)" -----------------------------------------------------

// The tendon profile the section drawer would hand over, chosen by the test,
// with the drawer's angle list: the inclination of each leg, which is not
// the friction angle.
class ProfileWriter : public FemWriter
{
public:
	using FemWriter::FemWriter;
	using CXLDesignFloor::GetTendonSegmentLengths;
	void GetTendonProfile(CStringArray& labels, CDPointArray& points, CDoubleArray& angles) const override
	{
		labels.RemoveAll();
		points.RemoveAll();
		angles.RemoveAll();
		for (size_t i = 0; i < pts.size(); ++i)
		{
			labels.Add(CString(char('A' + i)));
			points.Add(pts[i]);
			if (i > 0)
				angles.Add(std::fabs(std::atan2(pts[i].y - pts[i - 1].y, pts[i].x - pts[i - 1].x)));
		}
	}
	std::vector<CDPoint> pts;
};

class FemLossTest : public FemPathTest
{
protected:
	void SetUp() override
	{
		FemPathTest::SetUp();
		Model().JointMoments("DB MIN", {});
		loss = std::make_unique<ProfileWriter>(pStd.get(), pStd->GetVelmoOutCalcXL());
		loss->m_pXL = &xl;
		Sheet("3.5 프리스트레스의 손실(1)");
	}
	// x of the left root of the flanges measured along a tendon starting at 0.
	double LeftRoot()
	{
		double bf = 0.0, tw = 0.0;
		loss->GetMaxFlangeAndWeb(bf, tw);
		CDararIzidurApp* pBridge = dm.GetBridge();
		const double e = pBridge->GetTendonFixModel() == 1 ? pBridge->GetTendonTensionEdgeDis() + 140.0
		                                                    : pBridge->GetTendonFixEdgeDis();
		return pBridge->GetWidthSlabLeft() - e - bf / 2.0;
	}
	std::unique_ptr<ProfileWriter> loss;
};

// A straight tendon turns nowhere: no friction angle at any section.
TEST_F(FemLossTest, OneLegPerSectionFillsTheTemplateRowsInPlace)
{
	dm.GetBridge()->SetTendonFixModel(0);
	loss->pts = {CDPoint(0.0, 100.0), CDPoint(30000.0, 100.0)};
	loss->WriteFemPrestressLoss();
	double bf = 0.0, tw = 0.0;
	loss->GetMaxFlangeAndWeb(bf, tw);
	const double t = (3.0 * 3000.0 + bf) / 2.0;  // four girders 3 m apart
	EXPECT_EQ(Text("I28"), "고정단");
	EXPECT_DOUBLE_EQ(Num("G32"), 0.0);
	EXPECT_DOUBLE_EQ(Num("N37"), 0.0);
	EXPECT_NEAR(Num("G34"), 30000.0 - LeftRoot(), 5e-4);
	EXPECT_EQ(Text("D37"), "Bx");
	EXPECT_EQ(Text("Z37"), "검토위치");
	EXPECT_DOUBLE_EQ(Num("G42"), 0.0);
	EXPECT_DOUBLE_EQ(Num("G119"), 0.0);
	EXPECT_NEAR(Num("G34") - Num("G121"), t, 1e-3);
	EXPECT_EQ(Text("D123"), "구 간");
	EXPECT_EQ(Text("D124"), "Bx");
	EXPECT_EQ(Text("I203"), "긴장단");
	EXPECT_NEAR(Num("G121") - Num("G209"), t, 1e-3);
	EXPECT_EQ(Text("D211"), "구 간");
	EXPECT_EQ(Text("D212"), "Bx");
	// "강연선 : E23 mm 강연선": the default strand's diameter.
	EXPECT_DOUBLE_EQ(Num("E23"), 12.7);
	// The slab section stands from row 3 and ends above row 22, the blank
	// row over the strand's line.
	const CXLSheet& sh = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	ASSERT_EQ(sh.m_Pictures.size(), 1u);
	auto rowTop = [&](int nRow) {
		double d = 0.0;
		for (int r = 0; r < nRow - 1; ++r)
			d += sh.GetRowHeight(r);
		return d;
	};
	const CXLPicture& pic = sh.m_Pictures[0];
	const double dTop = rowTop(pic.m_nRow + 1) + pic.m_dOffsetY;
	EXPECT_NEAR(dTop, rowTop(3), 1e-6);
	EXPECT_LE(dTop + pic.m_dHeight, rowTop(22) + 1e-6);
	EXPECT_GT(dTop + pic.m_dHeight, rowTop(21)) << "the section takes the rows up to the blank row";
}

// The friction coefficients of row 29, which every block's friction loss
// takes, are the design step's, shown as typed.
TEST_F(FemLossTest, TheFrictionCoefficientsAreTheDesignStepsAsTyped)
{
	dm.GetBridge()->SetTendonFixModel(0);
	loss->pts = {CDPoint(0.0, 100.0), CDPoint(30000.0, 100.0)};
	const struct
	{
		double dCurvature, dWobble;
		const char* szCurvature;
		const char* szWobble;
	} cases[] = {{0.25, 0.005, "0.25", "0.0050"}, {0.3, 0.0007, "0.30", "0.0007"}, {0.225, 0.00066, "0.225", "0.00066"}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szWobble);
		dm.GetCalcData()->m_Tendon.m_dCurvature = c.dCurvature;
		dm.GetCalcData()->m_Tendon.m_dWobble = c.dWobble;
		loss->WriteFemPrestressLoss();
		const int nSheet = xl.GetActiveSheetIndex();
		EXPECT_EQ(xl.GetBook()->GetDisplayText(nSheet, 28, 6), c.szCurvature);
		EXPECT_EQ(xl.GetBook()->GetDisplayText(nSheet, 28, 13), c.szWobble);
		EXPECT_NEAR(Num("G29"), c.dCurvature, 1e-12);
		EXPECT_NEAR(Num("N29"), c.dWobble, 1e-12);
		EXPECT_EQ(Text("J29"), "파상마찰계수 k");
	}
}

TEST_F(FemLossTest, TheStrandLineShowsTheStrandsDiameter)
{
	dm.GetBridge()->SetTendonFixModel(0);
	loss->pts = {CDPoint(0.0, 100.0), CDPoint(30000.0, 100.0)};
	const struct
	{
		const char* szName;
		const char* szShown;
	} cases[] = {{"15.2mm 7연선", "15.2"}, {"17.8mm 19연선", "17.8"}, {"SWPC7B 15.2mm", "15.2"},
	             {"SWPC 12.7 mm", "12.7"}, {"15.2 강연선", ""}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szName);
		dm.GetCalcData()->m_Tendon.m_sName = c.szName;
		loss->WriteFemPrestressLoss();
		EXPECT_EQ(std::string((const char*)xl.GetXL("E23")), c.szShown);
		EXPECT_EQ(Text("G23"), "mm 강연선");
	}
}

// Each row carries the change of direction at its end towards the jacking
// end: DC none (it starts at the jacking end), CB the turn at C, Bx the
// turn at B.
TEST_F(FemLossTest, SeveralLegsRunFromTheRightEndDownToTheCheckSection)
{
	dm.GetBridge()->SetTendonFixModel(0);
	const double x = LeftRoot();
	// The left root lies in the first of three segments.
	loss->pts = {CDPoint(0.0, 100.0), CDPoint(x + 500.0, 100.0), CDPoint(x + 20000.0, 150.0),
	             CDPoint(x + 40000.0, 100.0)};
	loss->WriteFemPrestressLoss();
	const double up = std::atan(50.0 / 19500.0), down = std::atan(50.0 / 20000.0);
	EXPECT_EQ(Text("I28"), "고정단");
	EXPECT_EQ(Text("D37"), "DC");
	EXPECT_EQ(Text("Z37"), "긴장단");
	EXPECT_EQ(Text("D38"), "CB");
	EXPECT_EQ(Text("D39"), "Bx");
	EXPECT_EQ(Text("Z39"), "검토위치");
	EXPECT_NEAR(Num("G39"), 0.5, 1e-6);
	EXPECT_DOUBLE_EQ(Num("N37"), 0.0);
	EXPECT_NEAR(Num("N38"), up + down, 1e-5);
	EXPECT_NEAR(Num("N39"), up, 1e-5);
	EXPECT_NEAR(Num("G32"), 2.0 * up + down, 1e-5);
	// Three pieces: the later rows moved down by two.
	EXPECT_DOUBLE_EQ(Num("G44"), 0.0);
	EXPECT_EQ(Text("D40"), "");
}

// With the fixed end on the right the tendon is jacked at the left: each
// section's friction path runs from the section back to the left end, and
// the table lists its pieces from the jacking end down to the section.
// Left root at x in segment AB: one leg of x, turning nowhere.  The middle
// x + t lies in segment BC: legs X..B and B..A, the turn at B only.
TEST_F(FemLossTest, JackedAtTheLeftThePathRunsFromTheLeftEnd)
{
	dm.GetBridge()->SetTendonFixModel(1);
	const double x = LeftRoot();
	double bf = 0.0, tw = 0.0;
	loss->GetMaxFlangeAndWeb(bf, tw);
	const double t = (3.0 * 3000.0 + bf) / 2.0;  // four girders 3 m apart
	loss->pts = {CDPoint(0.0, 100.0), CDPoint(x + 500.0, 100.0), CDPoint(x + 20000.0, 150.0),
	             CDPoint(x + 40000.0, 100.0)};
	loss->WriteFemPrestressLoss();
	EXPECT_EQ(Text("I28"), "긴장단");
	// Section 0: the one leg A..x, at the jacking end's side.
	EXPECT_NEAR(Num("G34"), x, 1e-3);
	EXPECT_DOUBLE_EQ(Num("G32"), 0.0);
	EXPECT_EQ(Text("D37"), "Ax");
	EXPECT_EQ(Text("Z37"), "검토위치");
	EXPECT_DOUBLE_EQ(Num("G42"), 6.0);
	// Section 1 (R1 = 38): sums at G119/G121, the table from row 124.
	const double dCut = std::hypot(t - 500.0, (t - 500.0) * 50.0 / 19500.0);
	const double up = std::atan(50.0 / 19500.0);
	EXPECT_NEAR(Num("G119"), up, 1e-5);
	EXPECT_NEAR(Num("G121"), x + 500.0 + dCut, 1e-3);
	EXPECT_EQ(Text("D124"), "AB");
	EXPECT_EQ(Text("Z124"), "긴장단");
	EXPECT_DOUBLE_EQ(Num("N124"), 0.0);
	EXPECT_EQ(Text("D125"), "Bx");
	EXPECT_EQ(Text("Z125"), "검토위치");
	EXPECT_NEAR(Num("N125"), up, 1e-5);
	EXPECT_NEAR(Num("G125"), dCut * 0.001, 1e-3);
	// The right root (J = 38 + 86 + 2 + 78 = 204) is the fixed end's side.
	EXPECT_EQ(Text("I204"), "고정단");
}

// The alpha of mu * alpha is the sum of the tendon's changes of direction
// from the jacking end to the section, not of the inclinations of its legs.
// Level, rising at b1 to a top just right of the middle, falling at b2 and
// level again, the tendon turns b1 + (b1 + b2) + b2 while its legs incline
// by b1 + b2 only.  Jacked at the right the left root's path passes the
// three corners and the middle's the top and the right foot; jacked at the
// left the right root's passes all three and the middle's the left foot.
// A sag turns as much as a bump; coinciding transition points (a corner
// without an arc, a duct starting at its anchor) add nothing.
TEST_F(FemLossTest, TheFrictionAngleIsTheTendonsChangeOfDirectionFromTheJackingEnd)
{
	double bf = 0.0, tw = 0.0;
	loss->GetMaxFlangeAndWeb(bf, tw);
	const double t = (3.0 * 3000.0 + bf) / 2.0;  // four girders 3 m apart
	const double h = 300.0;
	const double b1 = std::atan(h / (t - 500.0)), b2 = std::atan(h / (t - 1500.0));
	// x, the left root, depends on the jacking side.
	auto profile = [&](double x, bool bSag, bool bDoubled) {
		const double yLevel = bSag ? h : 0.0, yTop = bSag ? 0.0 : h;
		const std::vector<CDPoint> corners = {CDPoint(0.0, yLevel), CDPoint(x + 1000.0, yLevel),
		                                      CDPoint(x + t + 500.0, yTop), CDPoint(x + 2.0 * t - 1000.0, yLevel),
		                                      CDPoint(x + 2.0 * t + 3000.0, yLevel)};
		std::vector<CDPoint> pts;
		for (size_t i = 0; i < corners.size(); ++i)
		{
			pts.push_back(corners[i]);
			if (bDoubled && i + 1 < corners.size())
				pts.push_back(corners[i]);
		}
		return pts;
	};
	const struct
	{
		const char* szWhat;
		long nFix;
		bool bSag, bDoubled;
		double alpha[3];  // left root, middle, right root
	} cases[] = {
	    {"bump, jacked right", 0, false, false, {2.0 * (b1 + b2), b1 + 2.0 * b2, 0.0}},
	    {"bump, jacked left", 1, false, false, {0.0, b1, 2.0 * (b1 + b2)}},
	    {"sag, jacked right", 0, true, false, {2.0 * (b1 + b2), b1 + 2.0 * b2, 0.0}},
	    {"bump with doubled points, jacked right", 0, false, true, {2.0 * (b1 + b2), b1 + 2.0 * b2, 0.0}},
	    {"bump with doubled points, jacked left", 1, false, true, {0.0, b1, 2.0 * (b1 + b2)}},
	};
	auto cell = [](const char* szCol, long nRow) { return szCol + std::to_string(nRow); };
	for (const auto& c : cases)
	{
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", ""));
		Sheet("3.5 프리스트레스의 손실(1)");
		dm.GetBridge()->SetTendonFixModel(c.nFix);
		loss->pts = profile(LeftRoot(), c.bSag, c.bDoubled);
		loss->WriteFemPrestressLoss();
		CDPointArray points;
		for (const CDPoint& p : loss->pts)
			points.Add(p);
		long nLegs[3] = {};
		for (int k = 0; k < 3; ++k)
		{
			CDoubleArray lengths;
			loss->GetTendonSegmentLengths(points, k, lengths);
			nLegs[k] = (long)lengths.GetSize();
		}
		// Each section's sums and the first row of its table.
		const long R1 = 37 + nLegs[0], R2 = R1 + 86 + nLegs[1], J = R2 + 78;
		const long nSum[3] = {32, R1 + 81, J + 4}, nTable[3] = {37, R1 + 86, J + 9};
		for (int k = 0; k < 3; ++k)
		{
			EXPECT_NEAR(Num(cell("G", nSum[k])), c.alpha[k], 1e-5) << c.szWhat << ", section " << k;
			// The rows add up to the sum; the leg at the jacking end (the
			// table's first row) turns nowhere.
			double dRows = 0.0;
			for (long r = nTable[k]; r < nTable[k] + nLegs[k]; ++r)
				dRows += Num(cell("N", r));
			EXPECT_NEAR(dRows, c.alpha[k], nLegs[k] * 1e-5) << c.szWhat << ", section " << k;
			if (nLegs[k] > 0)
			{
				EXPECT_DOUBLE_EQ(Num(cell("N", nTable[k])), 0.0) << c.szWhat << ", section " << k;
			}
		}
	}
	// Jacked at the right, the left root's table from the right end down:
	// ED, DC (the turn at D), CB (at the top), Bx (at the left foot).
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", ""));
	Sheet("3.5 프리스트레스의 손실(1)");
	dm.GetBridge()->SetTendonFixModel(0);
	loss->pts = profile(LeftRoot(), false, false);
	loss->WriteFemPrestressLoss();
	const struct
	{
		long nRow;
		const char* szLabel;
		double dTurn;
	} rows[] = {{37, "ED", 0.0}, {38, "DC", b2}, {39, "CB", b1 + b2}, {40, "Bx", b1}};
	for (const auto& r : rows)
	{
		EXPECT_EQ(Text(cell("D", r.nRow)), r.szLabel);
		EXPECT_NEAR(Num(cell("N", r.nRow)), r.dTurn, 1e-5) << r.szLabel;
	}
}

// ---- without a solved model ------------------------------------------------------------

TEST_F(FemPathTest, WithoutASolvedModelNoFrameSheetIsTouched)
{
	std::vector<std::string> before;
	for (const char* s : kFemSheets)
		before.push_back(Snapshot(s));
	auto writeAll = [&]() {
		const struct
		{
			const char* szSheet;
			void (CXLDesignFloor::*pfn)();
		} steps[] = {{kFemSheets[0], &CXLDesignFloor::WriteFemDesignData},
		             {kFemSheets[1], &CXLDesignFloor::WriteFemLoadCalc},
		             {kFemSheets[2], &CXLDesignFloor::WriteFemForceSummary},
		             {kFemSheets[3], &CXLDesignFloor::WriteFemPrestressLoss},
		             {kFemSheets[4], &CXLDesignFloor::WriteFemSlabStress},
		             {kFemSheets[5], &CXLDesignFloor::WriteFemUltimateCheck},
		             {kFemSheets[6], &CXLDesignFloor::WriteFemAnchorageDesign},
		             {kFemSheets[7], &CXLDesignFloor::WriteFemSupportRebarRatio},
		             {kFemSheets[8], &CXLDesignFloor::WriteFemGirderEndSlab}};
		for (const auto& s : steps)
		{
			xl.SetActiveSheet(s.szSheet);
			((*writer).*s.pfn)();
		}
	};
	// No model at all, then a model that was built but never solved.
	writeAll();
	calc->MakeCantileverFemData(1);
	HandModel unsolved(*calc->GetCantileverFemData(0));
	unsolved.Case("DB MIN");
	EXPECT_FALSE(writer->HasSolvedDeckModel());
	writeAll();
	for (size_t i = 0; i < before.size(); ++i)
		EXPECT_EQ(Snapshot(kFemSheets[i]), before[i]) << kFemSheets[i];
}

// ---- the driver ------------------------------------------------------------------------

// Takes a run's progress posts and drops them.
struct SilentOwner : public IThreadWorkOwner
{
	void PostThreadMessage(UINT, WPARAM, LPARAM) override {}
	void PostThreadText(UINT, WPARAM, const CString&) override {}
};

class FemPathDriverTest : public FemPathTest
{
protected:
	void SetUp() override
	{
		FemPathTest::SetUp();
		m_oldHandler = AfxSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
			boxes.emplace_back(std::string(text));
			return IDOK;
		});
	}
	void TearDown() override { AfxSetMessageBoxHandler(m_oldHandler); }
	std::vector<std::string> RunPart1(const char* szFile)
	{
		CVelmoOutExcel* p = pStd->GetVelmoOutExcel();
		CDWordArray arr;
		arr.Add(1);
		p->m_bSplitBooks = 0;
		const fs::path path = scratch.Path() / szFile;
		p->m_strBookFile[0] = path.c_str();
		p->SetRunChoice(0, arr, 0);
		p->Abort(FALSE);
		EXPECT_TRUE(p->Begin(&owner, WM_REPORT_PROGRESS));
		p->WaitForWork();
		EXPECT_EQ(p->GetResult(), 0u);
		return report_test::SheetNames(path);
	}
	static bool Has(const std::vector<std::string>& names, const char* sz)
	{
		return std::find(names.begin(), names.end(), sz) != names.end();
	}
	SilentOwner owner;
	velmo_test::ScratchDir scratch{"deck-fem-path"};
	std::vector<std::string> boxes;
	AfxMessageBoxHandler m_oldHandler;
};

TEST_F(FemPathDriverTest, WithoutAModelTheRunWarnsOnceAndReportsTheDeckByStrips)
{
	const std::vector<std::string> names = RunPart1("strip.xlsx");
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0], "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.");
	EXPECT_TRUE(Has(names, "3.1 좌측 캔틸레버부"));
	EXPECT_FALSE(Has(names, "3.4 단면력 집계(1)"));
	// The switch still says the slab is prestressed: its strip sheets follow.
	auto hasEnding = [&](const std::string& tail) {
		return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
			return n.size() > tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
		});
	};
	EXPECT_TRUE(hasEnding(" 프리스트레스의 손실"));
	EXPECT_TRUE(hasEnding(" 극한하중에 대한 단면검토"));
	EXPECT_TRUE(hasEnding(" 정착부 보강 설계"));
}

TEST_F(FemPathDriverTest, WithASolvedModelTheChapterIsTheFrameModelSheets)
{
	Model().JointMoments("DB MIN", {{0, -12.0}});
	const std::vector<std::string> names = RunPart1("frame.xlsx");
	EXPECT_TRUE(boxes.empty());
	for (const char* s : kFemSheets)
		EXPECT_TRUE(Has(names, s)) << s;
	EXPECT_FALSE(Has(names, "3.1 좌측 캔틸레버부"));
}

// ---- on the deck model the analysis builds and solves ---------------------------------

// The shared turnover-girder fixture with transverse strands (slab edges
// 1.2 m and 1.3 m outside the outer girders): its deck model as the modeling
// step builds it, solved through the MIDAS run and read back.
TEST(FemPathSolved, TheSheetsReadTheSolvedDeckModel)
{
	report_test::TestApp();
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	dm.GetBridge()->GetSlabLeft()->m_dGirderCenter = -5700.0;
	dm.GetBridge()->GetSlabRight()->m_dGirderCenter = 5800.0;
	dm.GetBridge()->m_dSlab[0] = dm.GetBridge()->m_dSlab[2] = 200.0;
	dm.GetBridge()->SetTendonOn(TRUE);
	dm.GetBridge()->SetTendonHeightLeft(150.0);
	dm.GetBridge()->SetTendonHeightRight(150.0);
	dm.GetCalcData()->m_dTendonCTC = 600.0;
	CVelmoCalcStd calc(&dm);
	CVelmoOutCalcStd std(&dm, &calc, nullptr);
	FemWriter writer(&std, std.GetVelmoOutCalcXL());
	EXPECT_FALSE(writer.HasSolvedDeckModel());

	CFemCantileverCalc deck(&dm, &calc);
	ASSERT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	EXPECT_FALSE(writer.HasSolvedDeckModel());  // built, not solved
	velmo_test::ScratchDir dir("deck-fem-solved");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	ASSERT_TRUE(pFEM->SaveAsMidas(dir.File("deck.mct").c_str()));
	ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
	CLoadMidasOutput reader(pFEM);
	ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();
	ASSERT_TRUE(writer.HasSolvedDeckModel());

	// The model's regions: two elements on the left overhang and three on
	// the right one (the tensioning end's anchor, 140 mm in from the right
	// edge, splits its outer member; the fixed end's, at an edge distance
	// of 0, is on the left edge joint), pairs about the three midpoints
	// between the four girders.
	for (int nRegion = 0; nRegion < 3; ++nRegion)
	{
		std::vector<long> elements;
		FemWriter::SelectRegionElements(pFEM, nRegion, elements);
		EXPECT_EQ(elements.size(), nRegion == 1 ? 6u : nRegion == 2 ? 3u : 2u) << nRegion;
	}

	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1-1.dll", ""));
	writer.m_pXL = &xl;
	auto num = [&](int r, int c) {
		const CXLValue v = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), r - 1, c - 1);
		EXPECT_TRUE(v.IsNumber()) << r << "," << c;
		return v.m_dNumber;
	};
	ASSERT_TRUE(xl.SetActiveSheet("3. 바닥판 설계"));
	writer.WriteFemDesignData();
	ASSERT_TRUE(xl.SetActiveSheet("3.4 단면력 집계(1)"));
	writer.WriteFemForceSummary();
	xl.Recalculate();

	ASSERT_TRUE(xl.SetActiveSheet("3. 바닥판 설계"));
	const double dLeft = writer.GetRegionMaxMoment(0, "DB MIN");
	EXPECT_NE(dLeft, 0.0);
	EXPECT_NEAR(num(55, 8), std::fabs(dLeft) * 1000.0, 5e-4);  // H55
	// Between the girders the sagging moment of the maximum envelope, which
	// is positive and larger than the minimum envelope's there.
	const double dCentre = writer.GetRegionMaxMoment(1, "DB MAX");
	EXPECT_GT(dCentre, std::fabs(writer.GetRegionMaxMoment(1, "DB MIN")));
	EXPECT_NEAR(num(78, 8), dCentre * 1000.0, 5e-4);
	ASSERT_TRUE(xl.SetActiveSheet("3.4 단면력 집계(1)"));
	// The dead-load combination comes back as "BEFORE MAX" and "BEFORE MIN":
	// its plain name takes the MAX set, never a zero.
	const double dBefore = FemWriter::GetRegionForce(pFEM, "BEFORE MAX", 1, 0, 0);
	EXPECT_NE(dBefore, 0.0);
	EXPECT_NEAR(num(54, 10), dBefore, 5e-4);  // J54
	EXPECT_NEAR(num(58, 10), FemWriter::GetRegionForce(pFEM, "LIVE MAX", 1, 0, 0), 5e-4);
	// Every value the two sheets compute is a number.
	for (const char* szSheet : {"3. 바닥판 설계", "3.4 단면력 집계(1)", "3.6 바닥판 슬래브 응력 검토"})
	{
		xl.SetActiveSheet(szSheet);
		const CXLSheet& sh = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		for (int r = 0; r < sh.GetRowCount(); ++r)
			for (size_t c = 0; c < sh.m_Rows[r].m_Cells.size(); ++c)
				EXPECT_FALSE(sh.m_Rows[r].m_Cells[c].m_Value.IsError()) << szSheet << " row " << r + 1;
	}
}

// The frame-model book of a run recalculates in LibreOffice to the values
// Tabwerk computed, in every formula of the chapter's sheets.
TEST_F(FemPathDriverTest, TheFrameModelBookRecalculatesInLibreOfficeToOurValues)
{
	Model().JointMoments("DB MIN", {{0, -12.0}, {1, 8.0}, {5, 4.5}, {10, -2.0}});
	Model().ElementMoments("BEFORE MAX", {{0, {-30.0, 1.0}}, {4, {-8.0, 6.0}}, {5, {2.5, 4.0}}, {9, {1.5, 12.0}}});
	Model().ElementMoments("LIVE MIN", {{1, {0.0, -2.0}}, {8, {-3.0, 1.0}}});
	CCalcData* pCalc = dm.GetCalcData();
	for (int nPart = 0; nPart < 3; ++nPart)
	{
		pCalc->m_PartData[nPart].m_nEnd1[0] = nPart + 2;
		pCalc->m_PartData[nPart].m_dEnd1[0] = 125.0;
		pCalc->m_PartData[nPart].m_nRebar[4] = 1;
		pCalc->m_PartData[nPart].m_dRebar5[2] = 200.0;
	}
	const std::vector<std::string> names = RunPart1("deck.xlsx");
	ASSERT_FALSE(names.empty());
	const fs::path path = scratch.Path() / "deck.xlsx";
	auto pBook = std::make_unique<CXLBook>();
	pBook->LoadXlsx(path.string());
	pBook->Recalculate();
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "deck.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	long nFormulas = 0;
	for (const char* szSheet : kFemSheets)
	{
		const int nSheet = pBook->FindSheet(szSheet);
		ASSERT_GE(nSheet, 0) << szSheet;
		const auto theirs = report_test::ReadCsv(scratch.Path() / "out" / ("deck-" + std::string(szSheet) + ".csv"));
		int nLastRow = 0, nLastCol = 0;
		pBook->GetSheet(nSheet).GetUsedRange(nLastRow, nLastCol);
		for (int r = 0; r <= nLastRow; ++r)
			for (int c = 0; c <= nLastCol; ++c)
			{
				const CXLCellData* pData = pBook->GetSheet(nSheet).FindCell(r, c);
				if (pData == nullptr || !pData->m_pFormula)
					continue;
				++nFormulas;
				const std::string where = std::string(szSheet) + " " + std::to_string(c + 1) + ":" + std::to_string(r + 1);
				const CXLValue v = pBook->GetValue(nSheet, r, c);
				const std::string other =
				    (size_t)r < theirs.size() && (size_t)c < theirs[r].size() ? theirs[r][c] : std::string();
				EXPECT_FALSE(v.IsError()) << where << " " << pBook->GetFormulaText(nSheet, r, c);
				if (v.IsNumber())
				{
					EXPECT_NEAR(std::atof(other.c_str()), v.m_dNumber, 1e-9 * std::max(1.0, std::fabs(v.m_dNumber)))
					    << where << " " << pBook->GetFormulaText(nSheet, r, c) << " theirs " << other;
				}
			}
	}
	EXPECT_GT(nFormulas, 40);
	CXLControl::RemoveTmpFiles();
}

// ---- the template ----------------------------------------------------------------------

// Each input cell the writers fill is empty in the template and has its label
// on the row; the rows the writers count on hold their labels.
TEST_F(FemPathTest, TheTemplateHoldsTheInputCellsAndRowsTheWritersFill)
{
	const struct
	{
		const char* szSheet;
		std::vector<const char*> inputs;
		std::vector<std::pair<const char*, const char*>> labels;  // cell, text it starts with
	} sheets[] = {
	    {kFemSheets[0],
	     {"L39", "H54", "H55", "L59", "L60", "H77", "H78", "H98", "H99", "H100", "L104", "H119", "H120", "L126", "R127",
	      "H141", "K141", "H155", "N155", "L173", "R174", "H202", "N202", "L220", "R221", "H249", "N249"},
	     {{"D59", "충격계수"}, {"D60", "충격계수"}, {"D63", "설계지간 S"}, {"D64", "설계지간 L"}}},
	    {kFemSheets[1],
	     {"D18", "G18", "J18", "N18", "D39", "D56", "D73", "D90", "D107", "G269", "R269", "O322", "U349", "I364"},
	     {{"D16", "하 중"}, {"D37", "하 중"}, {"D54", "하 중"}, {"D71", "하 중"}, {"D88", "하 중"}, {"D105", "하 중"},
	      {"B23", "2) 연석"}, {"B108", "7) 차선"}, {"B217", "10) 탱크궤도"}, {"B230", "11) 탱크트레일러"},
	      {"B336", "14) 충돌"}, {"B366", "15) 원"}}},
	    {kFemSheets[2],
	     {"J54", "Q54", "Q55", "T54", "J74", "Q74", "Q76", "T74", "J79", "Q79", "Q81", "T79"},
	     {{"D54", "합성전"}, {"D74", "충돌하중"}, {"D79", "원심하중"}}},
	    {kFemSheets[3],
	     {"L2", "E23", "I28", "G32", "G34", "G42", "G119", "G121", "I203", "G207", "G209"},
	     {{"D36", "구 간"}, {"D123", "구 간"}, {"D211", "구 간"}}},
	    {kFemSheets[5],
	     {"I34", "J40", "L40", "J41", "L41", "I123", "J129", "L130", "I212", "J218", "L219"},
	     {{"D34", "긴장재"}, {"D123", "긴장재"}, {"D212", "긴장재"}}},
	    {kFemSheets[6], {"G5", "I5", "L9", "I30", "K30", "I41", "K41", "I52", "K52"}, {{"D52", "사용철근"}}},
	    {kFemSheets[7],
	     {"H10", "J10", "H11", "J11", "I40", "K41", "I46", "K47", "I62", "K69", "I84", "K91"},
	     {{"E40", "상면"}, {"E91", "하면"}}},
	    {kFemSheets[8], {"L3", "H29", "H30", "K35", "H61", "H62"}, {{"D29", "주철근"}, {"D62", "주철근"}}},
	};
	for (const auto& s : sheets)
	{
		Sheet(s.szSheet);
		for (const char* szCell : s.inputs)
			EXPECT_TRUE(Value(szCell).IsEmpty()) << s.szSheet << " " << szCell;
		for (const auto& [szCell, szText] : s.labels)
			EXPECT_EQ(Text(szCell).rfind(szText, 0), 0u) << s.szSheet << " " << szCell << ": " << Text(szCell);
	}
	// Every sheet of the chapter is in the book, in the driver's order.
	for (const char* szSheet : kFemSheets)
		EXPECT_TRUE(xl.SetActiveSheet(szSheet)) << szSheet;
	// Nothing the template computes shows an error before the writers run.
	xl.Recalculate();
	for (const char* szSheet : kFemSheets)
	{
		xl.SetActiveSheet(szSheet);
		const CXLSheet& sh = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
		for (int r = 0; r < sh.GetRowCount(); ++r)
			for (size_t c = 0; c < sh.m_Rows[r].m_Cells.size(); ++c)
				EXPECT_FALSE(sh.m_Rows[r].m_Cells[c].m_Value.IsError()) << szSheet << " row " << r + 1 << " col " << c + 1;
	}
}
}  // namespace deck_fem_path
