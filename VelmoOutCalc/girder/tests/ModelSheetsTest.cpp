// The frame-model sheets of the girder chapter (4.4 가) to 다), 4.5, 4.6),
// the slab part of "4.1 유효폭 계산" and the operations the load sheets share,
// written on the report template books of the sample plate-girder bridge.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Kelvo/LoadForce.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/analysis/ResultArray.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoCalc/tests/CalcFixture.h>
#include <VelmoCalc/tests/StressFixture.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/steeltable/SteelMaterial.h>
#include <VelmoData/steeltable/SteelMaterialData.h>
#include <VelmoData/steeltable/SteelUWeight.h>
#include <VelmoData/crossmember/VBracing.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/bridge/PlateBxFinder.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <Kelvo/ResultForce.h>
#include <common/text/StationText.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <regex>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

class ModelSheetsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		CVelmoOutCalcXL::SetDialogState(0, FALSE);  // no pictures unless a test asks
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		Make();
	}
	void TearDown() override { CVelmoOutCalcXL::SetDialogState(0, FALSE); }
	void Make()
	{
		pMold = nullptr;
		pStd.reset();
		pCalc = std::make_unique<CVelmoCalcStd>(&dm);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, pCalc.get(), nullptr);
		pMold = pStd->GetDesignOfMold();
		ASSERT_NE(pMold, nullptr);
	}
	void SetSpans(std::vector<double> spans)
	{
		CDararIzidurApp* p = dm.GetBridge();
		p->m_nQtyJigan = (long)spans.size();
		for (size_t i = 0; i < spans.size(); ++i)
			p->m_dLengthJigan[i] = spans[i] * 1000.0;
	}
	void Open(const char* book, const char* sheet)
	{
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/" + book, ""));
		ASSERT_TRUE(xl.SetActiveSheet(sheet));
		pMold->m_pXL = &xl;
	}
	std::string Text(const std::string& cell) { return std::string(xl.GetXL(cell.c_str())); }
	std::string Text(long r, long c) { return Text(std::string(pMold->m_sColumn[c]) + std::to_string(r)); }
	double Num(const std::string& cell)
	{
		int c = 0, i = 0;
		for (; cell[i] >= 'A' && cell[i] <= 'Z'; ++i)
			c = c * 26 + (cell[i] - 'A' + 1);
		return xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), std::atoi(cell.c_str() + i) - 1, c - 1).m_dNumber;
	}
	long FindRow(const std::string& col, const std::string& text, long from = 1)
	{
		for (long r = from; r < 3000; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}
	long Count(const std::string& col, const std::string& text)
	{
		long n = 0;
		for (long r = 1; r < 3000; ++r)
			n += Text(col + std::to_string(r)) == text;
		return n;
	}
	const CXLSheet& Sheet() { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()); }

	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> pCalc;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignOfMold* pMold = nullptr;
	CXLControl xl{0};
};

TEST_F(ModelSheetsTest, SharedOperations)
{
	struct Case
	{
		const char* in;
		const char* out;
	} titles[] = {{"DBL-1", " DB L-1차선"}, {"G1DLR-2", "G1 DL R-2차선"}, {"TANK-1", "TANK-1"}, {"TRAIL-2", "TRAIL-2"}};
	for (const Case& c : titles)
		EXPECT_EQ(std::string(CXLDesignOfMold::GetLaneCaseTitle(c.in)), c.out) << c.in;
	// Lanes DBL-1 to DBL-3 and a fourth lane.
	const double sf[] = {1.0, 1.0, 1.0, 0.9, 0.75, 0.75};
	for (long n = 0; n <= 5; ++n)
		EXPECT_DOUBLE_EQ(pMold->GetScaleFactor(n), sf[n]) << n;
	EXPECT_NEAR(CXLDesignOfMold::ToUnitWeight(7.85e-5), 78.5, 1e-9);
}

// An upright element (both joints on one plan point) is drawn as a slanted
// stroke; its number stands at the middle of that stroke, not on the joint
// where the joint's own number is.
TEST_F(ModelSheetsTest, FrameModelNumbersStandAtTheMiddleOfTheDrawnElementLines)
{
	pCalc->MakeModelingFemData(1);
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	pFEM->AddJoint(0, 0.0, 2.0, 0.0);
	pFEM->AddJoint(1, 10.0, 2.0, 0.0);
	pFEM->AddJoint(2, 10.0, 2.0, -3.0);
	pFEM->AddElement(0, 0, 1)->m_nKind = 1;
	pFEM->AddElement(1, 1, 2)->m_nKind = 2;
	CPtrArray points;
	double dLength = 0.0;
	pMold->MakeJointOffsets(&points, &dLength, 0.5);
	ASSERT_EQ(points.GetSize(), 3);
	for (long i = 0; i < points.GetSize(); ++i)
		delete static_cast<CDPoint*>(points[i]);
	ASSERT_GT(dLength, 0.0);

	CDavaro dom;
	pMold->DrawFrameModel(&dom);
	std::vector<CDPoint> at[2];
	for (const auto& p : dom.GetEttList())
		if (p->GetEttKind() == ETT_TEXT)
		{
			const auto* t = static_cast<const CObText*>(p.get());
			if (t->GetColor() == 7 && (t->m_sText == "1" || t->m_sText == "2"))
				at[t->m_sText == "2"].emplace_back(t->m_Pos.x, t->m_Pos.y);
		}
	ASSERT_EQ(at[0].size(), 1u);
	ASSERT_EQ(at[1].size(), 1u);
	EXPECT_NEAR(at[0][0].x, 5.0, 1e-9);
	EXPECT_NEAR(at[0][0].y, 3.0, 1e-9);
	EXPECT_NEAR(at[1][0].x, 10.0 - std::cos(45.0) * dLength / 2.0, 1e-9);
	EXPECT_NEAR(at[1][0].y, 3.0 - std::sin(45.0) * dLength / 2.0, 1e-9);
}

// The frame model is drawn on the settings of the drawing it goes into: its
// lines and texts stand on that drawing's layer.
TEST_F(ModelSheetsTest, FrameModelTakesTheLayerOfItsDrawing)
{
	pCalc->MakeModelingFemData(1);
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	pFEM->AddJoint(0, 0.0, 0.0, 0.0);
	pFEM->AddJoint(1, 10.0, 0.0, 0.0);
	pFEM->AddElement(0, 0, 1)->m_nKind = 1;
	CDavaro dom;
	dom.SetLayer("FRAME");
	pMold->DrawFrameModel(&dom);
	ASSERT_FALSE(dom.GetEttList().empty());
	for (const auto& p : dom.GetEttList())
		EXPECT_EQ(std::string(p->GetsLayer()), "FRAME") << p->GetEttKind();
}

// The cases listed are those the settlement analysis adds: each support,
// then every two and every three of the four supports settling together.
// The sheet listed the alternate supports instead (for three supports its
// last line repeated the pier's own case).
TEST_F(ModelSheetsTest, LoadCaseSheetListsEverySupportThenTheSupportsSettlingTogether)
{
	CDararIzidurApp* p = dm.GetBridge();
	const char* names[] = {"A1", "P1", "P2", "A2"};
	for (int i = 0; i < 4; ++i)
		p->m_strJijumName[i] = names[i];
	// Without a settlement analysis only the single supports are listed.
	Open("Calcbook2.dll", "4.4 다) 하중재하");
	pMold->WriteLoadCase();
	EXPECT_EQ(pMold->m_nRow, 39 + 4);
	velmo_test::GivePlates(dm);
	dm.GetCalcData()->SetSettlement(1);
	struct Case
	{
		long nType;  // bridge type 2: TU girders
		long nFirstLine;
		const char* title13;
	} cases[] = {{0, 32, "2) CASE 2 : 합성후 고정하중"}, {2, 36, "3) CASE 3 : 합성후 고정하중"}};
	for (const Case& c : cases)
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(c.nType);
		Open("Calcbook2.dll", "4.4 다) 하중재하");
		pMold->WriteLoadCase();
		EXPECT_EQ(Text("D" + std::to_string(c.nFirstLine)), " 1 : A1 지점 침하") << c.nType;
		EXPECT_EQ(Text("D" + std::to_string(c.nFirstLine - 2)), "지점 침하량 =") << "the settlement row";
		EXPECT_EQ(FindRow("B", c.title13), c.nType == 0 ? 6 : 10);
	}
	// The plate girders' settlement analysis, built.
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	Make();
	velmo_test::RunTransverse(dm, *pCalc);
	CFemModelingCalc fem(&dm, pCalc.get());
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	{
		Open("Calcbook2.dll", "4.4 다) 하중재하");
		pMold->WriteLoadCase();
		EXPECT_EQ(pMold->m_nRow, 39 + 4 + 6 + 4);
		const long r = 32;
		const char* lines[] = {" 1 : A1 지점 침하",         " 2 : P1 지점 침하",         " 3 : P2 지점 침하",
		                       " 4 : A2 지점 침하",         " 5 : A1, P1 지점 침하",     " 6 : A1, P2 지점 침하",
		                       " 7 : A1, A2 지점 침하",     " 8 : P1, P2 지점 침하",     " 9 : P1, A2 지점 침하",
		                       "10 : P2, A2 지점 침하",     "11 : A1, P1, P2 지점 침하", "12 : A1, P1, A2 지점 침하",
		                       "13 : A1, P2, A2 지점 침하", "14 : P1, P2, A2 지점 침하"};
		for (int i = 0; i < 14; ++i)
			EXPECT_EQ(Text("D" + std::to_string(r + i)), lines[i]);
		EXPECT_EQ(Text("D" + std::to_string(r + 14)), "");
	}
	// A stored model that envelopes its subsets adds no settlements together.
	CFEMManage* p4 = pCalc->GetModelingFemData(4);
	for (long k = 0; k < p4->GetComboSize(); ++k)
		p4->GetCombo(k)->m_nType = 1;
	Open("Calcbook2.dll", "4.4 다) 하중재하");
	pMold->WriteLoadCase();
	EXPECT_EQ(pMold->m_nRow, 39 + 4);
}

// The live-load case lists the moving loads the frame analysis runs: the
// class's DB and DL loads, the tank and trailer when chosen, the lanes of
// the transverse model's lane cases, the impact factor of each (the
// shortest span's for DB and DL) and the multiple-lane factors.  The block
// stood empty under its title.
TEST_F(ModelSheetsTest, LoadCaseSheetListsTheVehicleLoadsWithLanesAndFactors)
{
	SetSpans({40.0, 50.0, 40.0});
	CCalcData* pData = dm.GetCalcData();
	pData->m_nTank = 1;
	pData->m_nTankTrailer = 1;
	pData->m_dTank[4] = 600.0;  // tank weight, kN
	pData->m_dTank[5] = 4.5;    // track length, m
	pData->m_dTank[8] = 15.0;   // tank impact, percent
	pData->m_dTank[15] = 20.0;  // trailer impact, percent
	pData->m_dTank[16] = 45.0;
	pData->m_dTank[17] = 90.0;
	pData->m_dTank[18] = 65.0;
	pCalc->MakeHLLFemData(1);
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	for (const char* c : {"BEFORE", "DBL-1", "DBL-2", "DBL-3", "DBL-4", "DBR-1", "DBR-2", "DBR-3", "DBR-4", "DLL-1",
	                      "HANDL", "TANK-1", "TRAIL-1"})
		pHLL->m_szLCName.Add(c);
	struct Case
	{
		long nType;  // bridge type 2: TU girders
		const char* title;
		const char* next;
	} cases[] = {{0, "3) CASE 3 : 활하중", "4) CASE 4 : 지점침하"}, {2, "4) CASE 4 : 활하중", "5) CASE 5 : 지점침하"}};
	for (const Case& c : cases)
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(c.nType);
		Open("Calcbook2.dll", "4.4 다) 하중재하");
		pMold->WriteLoadCase();
		const long t = FindRow("B", c.title);
		ASSERT_GT(t, 0) << c.nType;
		const long r = FindRow("C", "구 분");
		ASSERT_EQ(r, t + 2) << "under the title and its line of text";
		EXPECT_EQ(Text("G" + std::to_string(r)), "하 중 제 원");
		EXPECT_EQ(Text("W" + std::to_string(r)), "충격계수 i");
		EXPECT_EQ(Text("C" + std::to_string(r + 1)), "DB - 24");
		EXPECT_EQ(Text("G" + std::to_string(r + 1)), "Pf = 24.0 kN, Pr = 96.0 kN (총중량 432.0 kN)");
		EXPECT_EQ(Text("T" + std::to_string(r + 1)), "1 ~ 4");
		EXPECT_NEAR(Num("W" + std::to_string(r + 1)), 15.0 / 80.0, 1e-9) << "the shortest span, 40 m";
		EXPECT_EQ(Text("C" + std::to_string(r + 2)), "DL - 24");
		EXPECT_EQ(Text("G" + std::to_string(r + 2)), "w = 12.70 kN/m, Pm = 108.0 kN, Ps = 156.0 kN");
		EXPECT_EQ(Text("T" + std::to_string(r + 2)), "1 ~ 4");
		EXPECT_EQ(Text("C" + std::to_string(r + 3)), "TANK");
		EXPECT_EQ(Text("G" + std::to_string(r + 3)), "W = 600.0 kN, L1 = 4.50 m");
		EXPECT_NEAR(Num("W" + std::to_string(r + 3)), 0.15, 1e-12);
		EXPECT_EQ(Text("C" + std::to_string(r + 4)), "TRAILER");
		EXPECT_EQ(Text("G" + std::to_string(r + 4)), "P1 = 45.0, P2 = 90.0, P3 = 65.0 kN (총중량 710.0 kN)");
		EXPECT_NEAR(Num("W" + std::to_string(r + 4)), 0.20, 1e-12);
		// The multiple-lane factors of the four lanes.
		EXPECT_EQ(Text("C" + std::to_string(r + 6)), "재하 차로수");
		const char* lanes[] = {"1 ~ 2", "3", "4"};
		const double factors[] = {1.0, 0.9, 0.75};
		for (int i = 0; i < 3; ++i)
		{
			EXPECT_EQ(Text("C" + std::to_string(r + 7 + i)), lanes[i]) << i;
			EXPECT_DOUBLE_EQ(Num("G" + std::to_string(r + 7 + i)), factors[i]) << i;
		}
		EXPECT_LT(r + 9, FindRow("B", c.next)) << "the table stays above the settlement case";
	}
	// Without the tank and trailer their rows go; without a transverse
	// analysis the lanes say so and no factor is listed.
	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	pData->m_nTank = 0;
	pData->m_nTankTrailer = 0;
	Make();
	Open("Calcbook2.dll", "4.4 다) 하중재하");
	pMold->WriteLoadCase();
	const long r = FindRow("C", "구 분");
	ASSERT_GT(r, 0);
	EXPECT_EQ(Text("T" + std::to_string(r + 1)), "횡분배 해석 전");
	EXPECT_EQ(Text("C" + std::to_string(r + 3)), "");
	EXPECT_EQ(Count("C", "재하 차로수"), 0);
}

// A non-composite bridge heads its reaction blocks with the first dead load
// over the steel and concrete stages and the second over the second dead
// load, on the general girder's columns (after its TU stages went) and on
// the TU girder's alike; the live-load heading keeps its own columns.
TEST_F(ModelSheetsTest, NonCompositeReactionHeadingsStandOverTheirLoads)
{
	for (const BOOL bTU : {FALSE, TRUE})
	{
		SCOPED_TRACE(bTU ? "TU girder" : "general girder");
		if (bTU)
			velmo_test::BuildBridge(dm);
		else
			velmo_test::MakeSampleGirderBridge(dm, 90.0);
		ASSERT_EQ(dm.GetBridge()->IsTUGir(), bTU);
		dm.GetBridge()->m_nNonComposite = 1;
		Make();
		Open("Calcbook3.dll", "4.4 사) 반 력 집 계");
		pMold->WriteReaction();
		const long a1 = FindRow("B", "< A1 >", FindRow("B", "A. 최대 반력 집계"));
		ASSERT_GT(a1, 0);
		const int h = (int)a1;  // the block's header row, counted from 0
		auto mergeOf = [&](int c) {
			for (const CXLRect& m : Sheet().m_Merges)
				if (m.Contains(h, c))
					return m;
			return CXLRect{h, c, h, c};
		};
		EXPECT_EQ(Text("F" + std::to_string(h + 1)), "1차 고정하중");
		EXPECT_EQ(mergeOf(5).m_nCol1, 5) << "from F";
		EXPECT_EQ(mergeOf(5).m_nCol2, 12) << "to M: steel and concrete";
		EXPECT_EQ(Text("N" + std::to_string(h + 1)), "2차");
		EXPECT_EQ(mergeOf(13).m_nCol1, 13) << "from N";
		EXPECT_EQ(mergeOf(13).m_nCol2, 16) << "to Q: the second dead load";
		EXPECT_EQ(Text("R" + std::to_string(h + 1)), "활 하 중");
		EXPECT_EQ(mergeOf(17).m_nCol1, 17) << "the live load from R";
		EXPECT_EQ(mergeOf(17).m_nCol2, 24) << "to Y";
	}
}

TEST_F(ModelSheetsTest, NoCrossMembersLoseTheirSheet)
{
	// Every cross-member section without its member.
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (INT_PTR i = 0; i < pBridge->GetGirder(g)->m_CrossSectionArr.GetSize(); ++i)
			static_cast<CSection*>(pBridge->GetGirder(g)->m_CrossSectionArr[i])->SetenDetType(9);
	Open("Calcbook2.dll", "4.2 단면가정-가로보");
	pMold->WriteCrossBeamSection();
	const CXLBook* pBook = xl.GetBook();
	for (int s = 0; s < pBook->GetSheetCount(); ++s)
		EXPECT_NE(pBook->GetSheet(s).GetName(), "4.2 단면가정-가로보");
}

// The shared fixture's continuous TU girders with their frame model.
TEST_F(ModelSheetsTest, TUGirderSectionBlocksHaveThreeValueRows)
{
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	Make();
	velmo_test::RunTransverse(dm, *pCalc);
	CFemModelingCalc fem(&dm, pCalc.get());
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	Open("Calcbook2.dll", "4.4 나) 단면제원");
	pMold->WriteSectionProperty();
	EXPECT_EQ(Text("A4"), "단면 - 1");
	EXPECT_EQ(Text("D4"), "강재단면") << "the TU labels stay";
	EXPECT_EQ(Text("D5"), "구속콘크리트 합성");
	EXPECT_EQ(Text("D6"), "바닥판 합성");
	EXPECT_EQ(Text("D7"), "절점번호");
	EXPECT_EQ(Count("D", "합성전"), 0);
	const long n2 = FindRow("A", "단면 - 2");
	if (n2 > 0)
	{
		// Block of n + 3 rows: three value rows and the number lines.
		long nLines = 0;
		for (long r = 7; r < n2; ++r)
			nLines += Text("H" + std::to_string(r)).size() > 0;
		EXPECT_EQ(n2 - 4, nLines + 3);
	}
	Open("Calcbook2.dll", "4.4 다) 하중재하");
	pMold->WriteLoadCase();
	EXPECT_EQ(Text("B2"), "1) CASE 1 : 합성전 고정하중 (강재단면)") << "the general rows 2 to 4 went";
}

// The shared fixture's TU girders, solved: no stage column goes.
TEST_F(ModelSheetsTest, TUMemberForcesAndReactionsKeepTheirColumns)
{
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	Make();
	velmo_test::RunTransverse(dm, *pCalc);
	CFemModelingCalc fem(&dm, pCalc.get());
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	for (long i = 0; i < fem.GetFrameAnalysisSize(); ++i)
	{
		CFEMAnalysis run(nullptr, pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i)));
		ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
	}
	fem.MakeResultData();
	fem.MakeSummaryOfElementForce();
	fem.MakeSummaryOfJointForce();
	fem.MakeMaxMinForceDB();
	fem.MakeMaxMinForceDL();
	fem.MakeMaxMinForceMTY();
	fem.MakeMaxMinForcePeople();

	Open("Calcbook3.dll", "4.4 라) 부재력집계");
	pMold->WriteMemberForce();
	xl.Recalculate();
	const long r = FindRow("A", "  < Girder 1 >");
	ASSERT_GT(r, 0);
	EXPECT_EQ(Text("E" + std::to_string(r + 2)), "2단계") << "the TU stages stay";
	const long v = r + 3;
	double sum = 0;
	for (const char* c : {"C", "D", "E", "F", "G", "H", "J"})
		sum += Num(c + std::to_string(v));
	EXPECT_NEAR(Num("L" + std::to_string(v)), sum, 1e-9 * std::max(1.0, std::fabs(sum)));
	EXPECT_FALSE(Sheet().m_PrintArea.has_value()) << "no print area on TU girders";

	Open("Calcbook3.dll", "4.4 사) 반 력 집 계");
	pMold->WriteReaction();
	xl.Recalculate();
	EXPECT_EQ(Text("B1"), "사) 반 력 집 계");
	const long s = FindRow("B", "< A1 >", FindRow("B", "A. 좌측 최대인 경우"));
	ASSERT_GT(s, 0);
	const long g = FindRow("B", "G1", s);
	ASSERT_GT(g, 0);
	const std::string n = std::to_string(g);
	EXPECT_NEAR(Num("AH" + n), Num("F" + n) + Num("J" + n) + Num("N" + n) + Num("R" + n) + Num("Z" + n), 1e-9)
	    << "=F+J+N+R+Z on TU girders";
	EXPECT_GT(std::fabs(Num("F" + n)), 0.0) << "the solved steel reaction";

	// The summary against the bearings: every row's totals are the analysis'
	// own (record 13 the maxima, 14 the minima of model 0), the restraint
	// concrete that the continuous turnover girder carries on its steel
	// section (model 0 slot 1) included.
	ASSERT_TRUE(dm.GetBridge()->IsTUContinuousSpan());
	long nSummary = 0;
	for (long row = s; row < 3000 && nSummary == 0; ++row)
		if (Text("B" + std::to_string(row)).find("최대 반력 집계") != std::string::npos)
			nSummary = row;
	ASSERT_GT(nSummary, s);
	const long a1 = FindRow("B", "< A1 >", nSummary);
	ASSERT_GT(a1, nSummary);
	CResultArray* pRes0 = pCalc->GetModelingResult(0);
	long nRows = 0;
	for (long row = a1 + 3; Text("B" + std::to_string(row)).rfind("G", 0) == 0; ++row, ++nRows)
	{
		const std::string q = std::to_string(row);
		const long nJoint = (long)std::lround(Num("D" + q)) - 1;
		const CJointResult* pJR = pRes0->GetJointResult(nJoint);
		ASSERT_NE(pJR, nullptr) << q;
		EXPECT_NE(pJR->m_vValue[1][CJointResult::kReaction].z, 0.0) << "restraint concrete on the steel, joint " << nJoint + 1;
		const double dMax = pJR->m_vValue[13][CJointResult::kReaction].z;
		const double dMin = pJR->m_vValue[14][CJointResult::kReaction].z;
		EXPECT_NEAR(Num("AH" + q), dMax, 1e-6 * std::max(1.0, std::fabs(dMax))) << "total max, row " << q;
		EXPECT_NEAR(Num("AL" + q), dMin, 1e-6 * std::max(1.0, std::fabs(dMin))) << "total min, row " << q;
	}
	EXPECT_EQ(nRows, dm.GetBridge()->GetGirdersu());
}

// Influence models of every girder with n elements whose K values are
// 0.5, 0.25 ... in their first result record.
class KValueSheetTest : public ModelSheetsTest
{
protected:
	// The joints 5 m apart (the second dFirst after the first), supported at
	// both ends and at the joints listed.
	void MakeModels(long n, const std::vector<long>& inner = {}, double dFirst = 5.0)
	{
		const long nG = dm.GetBridge()->GetGirdersu();
		pCalc->RemoveInfluenceFemData();
		pCalc->MakeInfluenceFemData(nG);
		for (long g = 0; g < nG; ++g)
		{
			CFEMManage* pFEM = pCalc->GetInfluenceFemData(g);
			for (long j = 0; j <= n; ++j)
			{
				const bool bSupport = j == 0 || j == n || std::find(inner.begin(), inner.end(), j) != inner.end();
				// A support as the influence model holds it; the joints between are free.
				const double x = j == 0 ? 0.0 : dFirst + (j - 1) * 5.0;
				pFEM->AddJoint((unsigned short)j, x, 0.0, 0.0)->SetRestraint(bSupport, bSupport, bSupport, bSupport);
			}
			for (long e = 0; e < n; ++e)
			{
				CElement* pE = pFEM->AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1));
				pE->MakeResultForce(0)->m_nPoint = 1;
				pE->GetResultForce(0)->m_dForce[0][1] = 0.5 / (e + 1);
			}
		}
	}
	// The row of the first girder's "위치" header and its column index.
	std::pair<long, long> Header()
	{
		for (long r = 1; r < 200; ++r)
			for (long c = 0; c < 30; ++c)
				if (Text(r, c) == "위치")
					return {r, c};
		return {0, -1};
	}
};

TEST_F(KValueSheetTest, FiveElementsStartAtColumnI)
{
	MakeModels(5);
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	EXPECT_EQ(Text("A12"), "< 거더 - 1 >") << "the template block moved below the tables";
	const auto [r, c] = Header();
	ASSERT_GT(r, 0);
	EXPECT_EQ(c, 8) << "column I";
	EXPECT_EQ(Text(r + 1, c), "K값");
	EXPECT_EQ(Text(r, 10), "절점 1");
	EXPECT_EQ(Text(r + 1, 10), "0.500");
	EXPECT_EQ(Text(r, 12), "절점 2");
	EXPECT_EQ(Text(r + 1, 12), "0.250");
	EXPECT_EQ(Text(r, 20), "절점 6") << "the closing pair";
	EXPECT_DOUBLE_EQ(Num(std::string(pMold->m_sColumn[20]) + std::to_string(r + 1)), 1.0);
	EXPECT_EQ(FindRow("B", "▷ 2차응력의 반영"), FindRow("A", "< 거더 - 4 >") + 4 + 1);
	EXPECT_TRUE(Sheet().m_Pictures.empty()) << "no picture with the box unticked";
}

TEST_F(KValueSheetTest, FifteenElementsWrapAfterTheEleventh)
{
	MakeModels(15);
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	const auto [r, c] = Header();
	ASSERT_GT(r, 0);
	EXPECT_EQ(c, 1) << "column B";
	EXPECT_EQ(Text(r, 3), "절점 1");
	EXPECT_EQ(Text(r, 23), "절점 11");
	EXPECT_EQ(Text(r + 2, 1), "위치") << "the headers again on the new line";
	EXPECT_EQ(Text(r + 3, 1), "K값");
	EXPECT_EQ(Text(r + 2, 3), "절점 12") << "the twelfth element at D";
	EXPECT_EQ(Text(r + 2, 11), "절점 16");
	EXPECT_EQ(Text(r + 3, 11), "1.000");
}

// A K that the solve left without a number is shown as no K at all: its
// pair stays empty on the sheet and the picture draws no "nan".
TEST_F(KValueSheetTest, KWithoutANumberShowsNoPair)
{
	MakeModels(5);
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		pCalc->GetInfluenceFemData(g)->GetElement(1)->GetResultForce(0)->m_dForce[0][1] = std::nan("");
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	const auto [r, c] = Header();
	ASSERT_GT(r, 0);
	EXPECT_EQ(Text(r, 10), "절점 1");
	EXPECT_EQ(Text(r, 12), "") << "the second joint's pair is left empty";
	EXPECT_EQ(Text(r + 1, 12), "");
	EXPECT_EQ(Text(r, 14), "절점 3");
	CDavaro dom;
	pMold->DrawKValueModel(&dom, 0);
	// No "nan" and no made-up 0.000 either: the joint without a number has
	// no value text (five of the six), and no value line reaches it.
	long nValues = 0;
	for (const auto& p : dom.GetEttList())
		if (p->GetEttKind() == ETT_TEXT)
		{
			const std::string t = static_cast<const CObText*>(p.get())->m_sText.GetString();
			EXPECT_EQ(t.find("nan"), std::string::npos);
			if (t.find('.') != std::string::npos && t.find('N') == std::string::npos)
				++nValues;
		}
	EXPECT_EQ(nValues, 5);
}

// An element whose influence solve left no result record, or a record
// without points, has no K either: neither the table nor the picture
// shows a 0.000 for it.
TEST_F(KValueSheetTest, KWithoutAResultShowsNoPairAndNoZero)
{
	MakeModels(5);
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
	{
		CFEMManage* pFEM = pCalc->GetInfluenceFemData(g);
		pFEM->GetElement(1)->RemoveResult();
		pFEM->GetElement(3)->GetResultForce(0)->m_nPoint = 0;
	}
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	const auto [r, c] = Header();
	ASSERT_GT(r, 0);
	EXPECT_EQ(Text(r, 10), "절점 1");
	for (long col : {12L, 16L})
	{
		EXPECT_EQ(Text(r, col), "") << "column " << col;
		EXPECT_EQ(Text(r + 1, col), "") << "column " << col;
	}
	EXPECT_EQ(Text(r + 1, 14), "0.167");
	EXPECT_EQ(Text(r, 20), "절점 6") << "the closing pair";
	CDavaro dom;
	pMold->DrawKValueModel(&dom, 0);
	long nValues = 0;
	for (const auto& p : dom.GetEttList())
		if (p->GetEttKind() == ETT_TEXT)
		{
			const std::string t = static_cast<const CObText*>(p.get())->m_sText.GetString();
			EXPECT_NE(t, "0.000");
			if (t.find('.') != std::string::npos && t.find('N') == std::string::npos)
				++nValues;
		}
	EXPECT_EQ(nValues, 4) << "the K of joints 1, 3 and 5 and the closing 1.000";
}

TEST_F(KValueSheetTest, PictureOfTheModelHasInk)
{
	MakeModels(5);
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	ASSERT_EQ(Sheet().m_Pictures.size(), 4u) << "one per girder";
	QImage img;
	const auto& png = *Sheet().m_Pictures[0].m_pPng;
	ASSERT_TRUE(img.loadFromData(png.data(), (int)png.size(), "PNG"));
	long nInked = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInked += qGray(img.pixel(x, y)) < 128 && qAlpha(img.pixel(x, y)) > 0;
	EXPECT_GT(nInked, 100);
	CXLControl::RemoveTmpFiles();
}

// The value line of the picture passes through the K value written at each
// joint, the closing joint's 1.000 included: every K text stands the same
// height above the line's vertex at its joint.
TEST_F(KValueSheetTest, PictureValueLineMeetsTheKOfEachJoint)
{
	MakeModels(5);
	CDavaro dom;
	pMold->DrawKValueModel(&dom, 0);
	std::vector<const CObText*> texts;
	std::vector<CDPoint> ends;
	for (const auto& p : dom.GetEttList())
	{
		if (p->GetEttKind() == ETT_TEXT)
		{
			const auto* t = static_cast<const CObText*>(p.get());
			if (t->m_sText.Find('.') > 0 && t->m_sText.Find("N") < 0)
				texts.push_back(t);
		}
		else if (p->GetEttKind() == ETT_LINE)
		{
			const auto* l = static_cast<const CObLine*>(p.get());
			ends.emplace_back(l->m_SttPoint.x, l->m_SttPoint.y);
			ends.emplace_back(l->m_EndPoint.x, l->m_EndPoint.y);
		}
	}
	ASSERT_EQ(texts.size(), 6u) << "the K of the five first joints and the closing 1.000";
	EXPECT_EQ(std::string(texts.back()->m_sText), "1.000");
	// Heights of the text over the line vertices at its joint.
	auto offsets = [&](const CObText* t) {
		std::set<long long> v;
		for (const CDPoint& e : ends)
			if (std::fabs(e.x - t->m_Pos.x) < 1e-6)
				v.insert(std::llround((t->m_Pos.y - e.y) * 1e6));
		return v;
	};
	std::set<long long> common = offsets(texts[0]);
	for (size_t i = 1; i < texts.size(); ++i)
	{
		const std::set<long long> o = offsets(texts[i]);
		std::set<long long> both;
		std::set_intersection(common.begin(), common.end(), o.begin(), o.end(), std::inserter(both, both.end()));
		common = both;
	}
	EXPECT_FALSE(common.empty()) << "the line lags one joint behind the texts";
}

// The picture as "4.6 2차응력" shows it: no two K values, no two joint
// numbers and no two dimension texts run into one another, both ends keep
// their K, and the dimensions add up to the girder.  A girder like sample
// A's (26 elements of 5 m over spans of 40, 50 and 40 m) shows every value
// and one dimension "n@a" over "=n·a" per span; a splice 0.2 m after the
// first joint (as sample B's girders have) leaves that joint's K to the
// table instead of writing it over the end's 1.000.  On a short girder (the
// TU sample's 2 × 35 m) the upright values end below the supports' marks.
TEST_F(KValueSheetTest, PictureTextsStayApart)
{
	auto mm = [](double d) { return std::string((LPCTSTR)CProgramSettingMng::Comma(d)); };
	const struct
	{
		long n;
		std::vector<long> inner;
		double dFirst;
		size_t nValues;
		std::vector<std::string> dims;
	} cases[] = {
	    {26, {8, 18}, 5.0, 27,
	     {"8@" + mm(5000), "=" + mm(40000), "10@" + mm(5000), "=" + mm(50000), "8@" + mm(5000), "=" + mm(40000)}},
	    {26, {8, 18}, 0.2, 26, {}},
	    {14, {7}, 5.0, 15, {"7@" + mm(5000), "=" + mm(35000), "7@" + mm(5000), "=" + mm(35000)}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.n);
		SCOPED_TRACE(c.dFirst);
		MakeModels(c.n, c.inner, c.dFirst);
		const double L = c.dFirst + (c.n - 1) * 5.0;
		CDavaro pic;
		pMold->MakeKValuePicture(pic, 0);
		struct Box
		{
			double x0, y0, x1, y1;
			std::string text;
		};
		std::map<std::string, std::vector<Box>> kinds;
		std::vector<std::string> dims;
		for (const auto& p : pic.GetEttList())
		{
			if (p->GetEttKind() != ETT_TEXT)
				continue;
			const auto* t = static_cast<const CObText*>(p.get());
			const std::string s = (LPCTSTR)t->m_sText;
			CDPoint q[4];
			t->GetBox(q);
			Box b{q[0].x, q[0].y, q[0].x, q[0].y, s};
			for (const CDPoint& v : q)
			{
				b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
				b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
			}
			// Joint numbers stand above the model line, the values ("%.3f") and
			// the dimensions below it.
			const bool bValue = std::regex_match(s, std::regex("-?[0-9]+\\.[0-9]{3}"));
			const std::string kind = s.find("N") != std::string::npos ? "moment"
			                         : t->m_Pos.y > 0.0                ? "joint"
			                         : bValue                          ? "K value"
			                                                           : "dimension";
			kinds[kind].push_back(b);
			if (kind == "dimension")
				dims.push_back(s);
		}
		const auto& values = kinds["K value"];
		ASSERT_EQ(values.size(), c.nValues);
		EXPECT_EQ(values.front().text, "0.500") << "the first joint's K";
		EXPECT_EQ(values.back().text, "1.000") << "the closing joint";
		for (const Box& b : values)
			EXPECT_LT(b.y1, -L * 0.02 * 1.3) << "\"" << b.text << "\" reaches the supports' marks";
		for (const auto& [kind, boxes] : kinds)
			for (size_t i = 0; i < boxes.size(); ++i)
				for (size_t j = i + 1; j < boxes.size(); ++j)
				{
					const Box &a = boxes[i], &b = boxes[j];
					const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
					const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
					EXPECT_FALSE(dx > 1e-9 && dy > 1e-9) << kind << " \"" << a.text << "\" runs into \"" << b.text << "\"";
				}
		if (!c.dims.empty())
			EXPECT_EQ(dims, c.dims);
		else
		{
			// The lengths shown add up to the girder's 40 + 50 + 40 m less the 4.8 m
			// the first gap leaves out.
			double dSum = 0.0;
			for (const std::string& d : dims)
			{
				std::string v = d.substr(d.find('=') == std::string::npos ? 0 : 1);
				if (v.find('@') != std::string::npos)
					continue;
				v.erase(std::remove(v.begin(), v.end(), ','), v.end());
				dSum += std::stod(v);
			}
			EXPECT_NEAR(dSum, L * 1000.0, 1e-6);
		}
	}
}

// The slab part of "4.1 유효폭 계산" after the flange part.
class SlabWidthTest : public ModelSheetsTest
{
protected:
	void Write()
	{
		Open("Calcbook2.dll", "4.1 유효폭 계산");
		ASSERT_TRUE(pictures.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook12.dll", ""));
		pStd->GetVelmoOutExcel()->m_pPictureXL = &pictures;
		pMold->WriteEffectiveWidth();
		pStd->GetVelmoOutExcel()->m_pPictureXL = nullptr;
		xl.Recalculate();
	}
	std::vector<std::string> PictureNames()
	{
		std::vector<std::string> v;
		for (const CXLPicture& p : Sheet().m_Pictures)
			v.push_back(p.m_strName);
		return v;
	}
	CXLControl pictures{0};
};

TEST_F(SlabWidthTest, BlocksPerGirderKindAndSpan)
{
	dm.GetBridge()->m_dSlab[7] = 300.0;
	Write();  // 3 spans, 4 girders
	const long nOuter = FindRow("B", "< 외측거더 >"), nInner = FindRow("B", "< 내측거더 >");
	ASSERT_GT(nOuter, 0);
	ASSERT_GT(nInner, nOuter);
	EXPECT_EQ(Count("C", "2. 제 1 지간 지점부"), 3) << "flange, outer and inner slab";
	EXPECT_EQ(Count("C", "3. 제 2 지간 중앙부"), 3);
	EXPECT_EQ(Count("C", "5. 제 3 지간 중앙부"), 3);
	EXPECT_EQ(Count("C", "6. 제 3 지간 지점부"), 0);
	EXPECT_EQ(PictureNames(), (std::vector<std::string>{"슬래브유효폭_외측", "슬래브유효폭_내측"}));
	// Each slab block: factor, span, h, b1, b2, bf and a positive width.
	const double factors[] = {0.8, 0.6, 0.8};
	const double spans[] = {30.0, 40.0, 30.0};
	long r = nOuter;
	for (int j = 0; j < 3; ++j)
	{
		const std::string title = std::to_string(2 * j + 1) + ". 제 " + std::to_string(j + 1) + " 지간 중앙부";
		r = FindRow("C", title, r + 1);
		ASSERT_GT(r, 0) << title;
		EXPECT_DOUBLE_EQ(Num("F" + std::to_string(r + 1)), factors[j]) << title;
		EXPECT_NEAR(Num("P" + std::to_string(r + 1)), factors[j] * spans[j], 1e-9) << title;
		EXPECT_NEAR(Num("F" + std::to_string(r + 2)), 0.3, 1e-12) << "h";
		EXPECT_GT(Num("F" + std::to_string(r + 3)), 0.0) << "b1";
		EXPECT_GT(Num("F" + std::to_string(r + 4)), 0.0) << "b2";
		EXPECT_GT(Num("F" + std::to_string(r + 5)), 0.0) << "bf";
		EXPECT_NEAR(Num("H" + std::to_string(r + 6)), factors[j] * spans[j], 1e-9) << "l of the widths";
		EXPECT_GT(Num("K" + std::to_string(r + 9)), Num("F" + std::to_string(r + 5))) << "B";
	}
	const long s = FindRow("C", "2. 제 1 지간 지점부", nOuter);
	EXPECT_NEAR(Num("P" + std::to_string(s + 5)), 0.2 * (30.0 + 40.0), 1e-9);
	CXLControl::RemoveTmpFiles();
}

// The width B each slab block ends with is the one the girder's analysis
// and its stress check take: the haunch beside the flange counts in full
// where a clear gap is measured from the haunch's toe.
TEST_F(SlabWidthTest, EveryBlockEndsWithTheWidthTheAnalysisTakes)
{
	// A haunch 50 high standing out 50 beside the flange, as the samples have.
	dm.GetBridge()->m_dSlab[3] = 50.0;
	dm.GetBridge()->m_dSlab[7] = 50.0;
	Write();  // 3 spans, 4 girders
	CFemModelingCalc calc(&dm, pCalc.get());
	const long nOuter = FindRow("B", "< 외측거더 >"), nInner = FindRow("B", "< 내측거더 >");
	ASSERT_GT(nOuter, 0);
	ASSERT_GT(nInner, nOuter);
	long nChecked = 0;
	for (long k = 0; k < 2; ++k)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(k);
		long r = k == 0 ? nOuter : nInner;
		for (int j = 0; j < 3; ++j)
		{
			const double dStaA = pGir->GetStationOnJijum(j), dStaB = pGir->GetStationOnJijum(j + 1);
			struct Block
			{
				std::string title;
				double dSta;
			};
			std::vector<Block> blocks{{std::to_string(2 * j + 1) + ". 제 " + std::to_string(j + 1) + " 지간 중앙부",
			                           (dStaA + dStaB) / 2.0}};
			if (j < 2)
				blocks.push_back({std::to_string(2 * j + 2) + ". 제 " + std::to_string(j + 1) + " 지간 지점부", dStaB});
			for (const Block& b : blocks)
			{
				r = FindRow("C", b.title, r + 1);
				ASSERT_GT(r, 0) << b.title;
				long rB = 0;
				for (long i = r + 1; i < r + 12 && rB == 0; ++i)
					if (Text("D" + std::to_string(i)).rfind("∴ B = ", 0) == 0)
						rB = i;
				ASSERT_GT(rB, 0) << b.title;
				EXPECT_NEAR(Num("K" + std::to_string(rB)), calc.GetEffectWidthSlab(k, b.dSta) * 0.001, 1e-9)
				    << "girder " << k << " " << b.title;
				++nChecked;
			}
		}
	}
	EXPECT_EQ(nChecked, 10);
	CXLControl::RemoveTmpFiles();
}

TEST_F(SlabWidthTest, OneSpanTwoGirdersNonCompositeAndTU)
{
	// One span: the whole-span block.
	SetSpans({30.0});
	Write();
	EXPECT_EQ(Count("C", "- 전경간"), 2) << "outer and inner";
	const long r = FindRow("C", "- 전경간");
	EXPECT_NEAR(Num("F" + std::to_string(r + 1)), 30.0, 1e-9);
	EXPECT_NEAR(Num("H" + std::to_string(r + 6)), 30.0, 1e-9);

	// Two girders: the outer girder only.
	SetSpans({30.0, 40.0, 30.0});
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	dm.GetBridge()->MakeGirder(2, 1);
	Make();
	if (dm.GetBridge()->GetGirdersu() == 2)
	{
		Write();
		EXPECT_GT(FindRow("B", "< 외측거더 >"), 0);
		EXPECT_EQ(FindRow("B", "< 내측거더 >"), 0);
	}

	// Non-composite: no slab part.
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	dm.GetBridge()->m_nNonComposite = 1;
	Make();
	Write();
	EXPECT_EQ(FindRow("B", "< 외측거더 >"), 0);
	EXPECT_EQ(Count("C", "1. 제 1 지간 중앙부"), 1);

	// TU girders: the TU pictures and the restraint-concrete width as bf.
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	dm.GetBridge()->m_nNonComposite = 0;
	dm.GetBridge()->m_dWidthBindConc = 1600.0;
	Make();
	Write();
	EXPECT_EQ(PictureNames(), (std::vector<std::string>{"슬래브유효폭_외측_좌_TU", "슬래브유효폭_내측_TU"}));
	const long t = FindRow("C", "1. 제 1 지간 중앙부", FindRow("B", "< 외측거더 >"));
	ASSERT_GT(t, 0);
	EXPECT_NEAR(Num("F" + std::to_string(t + 5)), 1.6, 1e-12);
	CXLControl::RemoveTmpFiles();
}

// Sheets read from the solved frame model of the sample bridge.
class FrameSheetsTest : public ModelSheetsTest
{
protected:
	void SetUp() override
	{
		ModelSheetsTest::SetUp();
		velmo_test::GivePlates(dm);
		velmo_test::RunTransverse(dm, *pCalc);
		CFemModelingCalc fem(&dm, pCalc.get());
		ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
		// The section check points, by which sections are found on girders;
		// they choose the sections that govern by a positive summed moment
		// on every element, given while they are made only.
		pCalc->MakeResultArray(1);
		const long nElem = pCalc->GetModelingFemData(0)->GetElementSize();
		pCalc->GetModelingResult(0)->MakeElementResult(nElem);
		for (long e = 0; e < nElem; ++e)
			for (int k = 0; k < 5; ++k)
				pCalc->GetModelingResult(0)->GetElementResult(e)->m_dValue[27][4][k] = 100.0;
		CFemStressCalc stress(&dm, pCalc.get());
		stress.SetSectionGugan();
		stress.SetSectionSplice();
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
			stress.MakeDanmyunMomentData(g);
		pCalc->MakeResultArray(0);
	}
};

TEST_F(FrameSheetsTest, NumberLinesOfFifteen)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	long nChecked = 0;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(i);
		const long nKind = pSec->m_nKind == 1 ? 1 : 0;
		const std::string all = std::string(pMold->MakeNumberLine(pSec->m_dI33, nKind));
		std::string joined;
		long nNumbers = 0;
		for (long l = 0; l < pMold->m_arrNumberLine.GetSize(); ++l)
		{
			const std::string line = std::string(pMold->m_arrNumberLine[l]);
			joined += line;
			const long n = (long)std::count(line.begin(), line.end(), ' ');
			nNumbers += n;
			const bool bLast = l == pMold->m_arrNumberLine.GetSize() - 1;
			EXPECT_EQ(n, bLast ? n : 15) << "full lines hold 15";
			EXPECT_EQ(line.back() == ',', !bLast) << line;
		}
		EXPECT_EQ(joined, all);
		if (!all.empty())
		{
			EXPECT_EQ(all[0], ' ');
			++nChecked;
		}
		if (nNumbers > 15)
		{
			EXPECT_EQ(pMold->m_arrNumberLine.GetSize(), (nNumbers + 14) / 15);
		}
	}
	EXPECT_GT(nChecked, 0);
}

// The section sheets' kept look-ups give what the look-ups one by one give:
// the cross-beam places of every section name (and of names that are no
// section), and every section's number lines with the second moments kept.
TEST_F(FrameSheetsTest, KeptLookUpsEqualTheLookUpsOneByOne)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	CFemModelingCalc calc(&dm, pCalc.get());
	CXLDesignOfMold::CCrossBeamPlaces places(&dm, pCalc.get());
	std::vector<CString> names = {"0", "abc", "99999"};
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		names.push_back(pFEM->GetFrameSection(i)->m_szName);
	long nFound = 0;
	for (const CString& name : names)
	{
		long nG1 = 7, nG2 = 7;
		double dSta1 = 3.5, dSta2 = 3.5;
		const BOOL b1 = calc.GetPositionBySectionName(name, nG1, dSta1, 1);
		const BOOL b2 = places.Find(name, nG2, dSta2);
		EXPECT_EQ(b1, b2) << name.GetString();
		EXPECT_EQ(nG1, nG2) << name.GetString();
		EXPECT_EQ(dSta1, dSta2) << name.GetString();
		nFound += b1 ? 1 : 0;
	}
	EXPECT_GT(nFound, 0) << "the sample has cross-beam sections";

	std::vector<std::pair<std::string, std::vector<std::string>>> once;
	for (int pass = 0; pass < 2; ++pass)
	{
		pMold->m_NumberLineValues = CXLDesignOfMold::SNumberLineValues();
		pMold->m_NumberLineValues.bKeep = pass == 1;
		for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
			for (long nKind = 0; nKind < 2; ++nKind)
			{
				const std::string all = pMold->MakeNumberLine(pFEM->GetFrameSection(i)->m_dI33, nKind).GetString();
				std::vector<std::string> lines;
				for (long l = 0; l < pMold->m_arrNumberLine.GetSize(); ++l)
					lines.push_back(pMold->m_arrNumberLine[l].GetString());
				const size_t k = (size_t)(i * 2 + nKind);
				if (pass == 0)
					once.emplace_back(all, lines);
				else
				{
					EXPECT_EQ(all, once[k].first) << i << " " << nKind;
					EXPECT_EQ(lines, once[k].second) << i << " " << nKind;
				}
			}
	}
	EXPECT_TRUE(pMold->m_NumberLineValues.bRead[0] && pMold->m_NumberLineValues.bRead[1]);
	pMold->m_NumberLineValues = CXLDesignOfMold::SNumberLineValues();
}

// On the plan picture of the built frame model the girders and the cross
// beams stand apart by colour: girder elements 2, cross beams 4.
TEST_F(FrameSheetsTest, FrameModelPictureColoursGirdersAndCrossBeamsApart)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	CDavaro dom;
	pMold->DrawFrameModel(&dom);
	const auto& ents = dom.GetEttList();
	ASSERT_GE((long)ents.size(), pFEM->GetElementSize());
	// The element lines come first, in element order.
	long nGirder = 0, nCross = 0;
	auto it = ents.begin();
	for (long e = 0; e < pFEM->GetElementSize(); ++e, ++it)
	{
		ASSERT_EQ((*it)->GetEttKind(), ETT_LINE) << e;
		const long nFlag = pFEM->GetElement((WORD)e)->m_nFlag;
		const long nWant = (nFlag & ELEMENT_GIRDER) ? 2 : (nFlag & ELEMENT_CROSSBEAM) ? 4 : 1;
		EXPECT_EQ((*it)->GetColor(), nWant) << "element " << e + 1 << " flag " << nFlag;
		nGirder += nWant == 2;
		nCross += nWant == 4;
	}
	EXPECT_GT(nGirder, 0);
	EXPECT_GT(nCross, 0);
}

// A girder line that begins on its first support has that support's name
// before it: the girder's name stands beyond it, and the two circled names
// stay apart instead of one over the other.
TEST_F(FrameSheetsTest, FrameModelGirderNamesStandBeyondTheFirstSupportName)
{
	CDavaro dom;
	pMold->DrawFrameModel(&dom);
	std::vector<CDPoint> girders, supports;
	const std::regex girderName("G[0-9]+");
	for (const auto& p : dom.GetEttList())
		if (p->GetEttKind() == ETT_TEXT && p->GetColor() == 6)
		{
			const auto* t = static_cast<const CObText*>(p.get());
			const std::string s(t->m_sText);
			(std::regex_match(s, girderName) ? girders : supports).emplace_back(t->m_Pos.x, t->m_Pos.y);
		}
	ASSERT_EQ((long)girders.size(), dm.GetBridge()->GetGirdersu());
	ASSERT_FALSE(supports.empty());
	// A circled name of text height 2 is at least 4 across.
	for (const CDPoint& g : girders)
		for (const CDPoint& s : supports)
			EXPECT_GE(std::hypot(g.x - s.x, g.y - s.y), 4.0) << g.x << ", " << g.y;
}

TEST_F(FrameSheetsTest, SectionBlocksAndTheirTitles)
{
	Open("Calcbook2.dll", "4.4 나) 단면제원");
	pMold->WriteSectionProperty();
	EXPECT_EQ(Text("D3"), "단 면");
	EXPECT_EQ(Text("A4"), "단면 - 1");
	EXPECT_EQ(Text("D4"), "합성전");
	EXPECT_EQ(Text("D5"), "합성후");
	EXPECT_EQ(Text("D6"), "절점번호");
	EXPECT_GT(Num("H4"), 0.0) << "steel area";
	EXPECT_GT(Num("L5"), Num("L4")) << "the composite section is stiffer";
	EXPECT_EQ(Text("H6").substr(0, 1), " ");
	EXPECT_GT(FindRow("A", "가로보 - 1"), 6);
	EXPECT_EQ(Count("D", "강재단면"), 0) << "the template block is gone";
}

// Outer and inner girders share their steel plates but not their slab
// widths: every joint a block lists carries the composite section the
// block's composite row shows, and every girder joint is listed once.
TEST_F(FrameSheetsTest, EveryListedJointCarriesTheCompositeSectionOfItsBlock)
{
	Open("Calcbook2.dll", "4.4 나) 단면제원");
	pMold->WriteSectionProperty();
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	CFemModelingCalc calc(&dm, pCalc.get());
	const long nLastRow = FindRow("A", "가로보 - 1");
	ASSERT_GT(nLastRow, 0);
	std::set<long> listed;
	std::set<double> composites;
	long nBlocks = 0;
	for (long r = 1; r < nLastRow; ++r)
	{
		if (Text("D" + std::to_string(r)) != "합성후")
			continue;
		++nBlocks;
		const double dIv33 = Num("L" + std::to_string(r));
		composites.insert(std::round(dIv33));
		for (long j = r + 1; j < nLastRow && (j == r + 1 || Text("D" + std::to_string(j)).empty()); ++j)
		{
			std::istringstream in(Text("H" + std::to_string(j)));
			std::string t;
			while (in >> t)
			{
				const long nJoint = std::atol(t.c_str());
				ASSERT_GT(nJoint, 0) << t;
				EXPECT_TRUE(listed.insert(nJoint).second) << "joint " << nJoint << " listed twice";
				CPlateBasicIndex* pBx = pCalc->GetBxByJoint(pFEM->GetJoint((WORD)(nJoint - 1)));
				ASSERT_NE(pBx, nullptr);
				calc.GetSectionCoefficient(pBx, 0, 0.0, 0);
				EXPECT_NEAR(calc.GetMapValueSecCo("Iv33"), dIv33, dIv33 * 1e-9) << "joint " << nJoint;
			}
		}
	}
	EXPECT_GT(nBlocks, 0);
	EXPECT_GT(composites.size(), 1u) << "the outer and the inner girders' slab widths differ";
	long nGirderJoints = 0;
	for (long i = 0; i < pFEM->GetJointSize(); ++i)
		nGirderJoints += pCalc->GetBxByJoint(pFEM->GetJoint((WORD)i)) != nullptr;
	EXPECT_EQ((long)listed.size(), nGirderJoints);
}

TEST_F(FrameSheetsTest, WarpingTableFormulaReadsTheNamedModuli)
{
	Open("Calcbook3.dll", "4.5 뒴비틀림(WARPING TORSION)");
	pMold->WriteWarpingTorsion();
	xl.Recalculate();
	EXPECT_EQ(Text("A28"), "단면-1");
	// The factor reads the span, the named moduli and the row's constants.
	const double a = Num("O28") * std::sqrt(Num("V21") * Num("W28") / (Num("W22") * Num("S28")));
	EXPECT_NEAR(Num("Z28"), a, 1e-9 * a);
	EXPECT_GT(Num("Z28"), 0.0);
	EXPECT_GT(Num("E5"), 0.0) << "upper flange width";
	EXPECT_NEAR(Num("V21"), dm.GetCalcData()->GetElasticModulusSteel(), 1e-9);
}

// Every girder section in use gets a row of real plates, also the one at
// the girders' far ends that no stretch of the section records names (it
// was read on the centre-line girder: no depth, so the row's constants and
// factor divided by zero); a section that no element uses gets no row.
TEST_F(FrameSheetsTest, WarpingRowsReadThePlatesWhereEachSectionIsUsed)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	std::vector<CString> names;
	for (long s = 0; s < pFEM->GetFrameSectionSize(); ++s)
		if (pFEM->GetFrameSection(s)->m_nKind == 0)
			names.push_back(pFEM->GetFrameSection(s)->m_szName);
	ASSERT_GE(names.size(), 2u);
	CString sUnused;
	sUnused.Format("%ld", (long)(pFEM->GetFrameSectionSize() + 100));
	pFEM->AddFrameSection(sUnused, "SM490", 0.1, 0.1, 0.1, 0.1, 0.0, "", 0);
	Open("Calcbook3.dll", "4.5 뒴비틀림(WARPING TORSION)");
	pMold->WriteWarpingTorsion();
	xl.Recalculate();
	for (size_t k = 0; k < names.size(); ++k)
	{
		const std::string r = std::to_string(28 + k);
		EXPECT_EQ(Text("A" + r), "단면-" + std::to_string(k + 1));
		EXPECT_GT(Num("K" + r), 1000.0) << "girder height, row " << r;
		EXPECT_GT(Num("Z" + r), 0.0) << "row " << r << ": " << Text("Z" + r);
	}
	const std::string after = std::to_string(28 + names.size());
	EXPECT_NE(Text("A" + after).rfind("단면-", 0), 0u) << "no row for the unused section";
	const long nKept = std::stol(Text("I4"));
	EXPECT_GE(nKept, 1);
	EXPECT_LE(nKept, (long)names.size()) << "the kept section is one in use";
}

// The warping constants are those of each section's own plates, read on
// its own stretch as the section checks read them: h is the web between the
// flanges, so that h + (t1 + t2)/2 is the distance of the flange centroids
// in Iw and h·tw³/3 the web's share of K (the whole girder depth counted
// both flanges twice).
TEST_F(FrameSheetsTest, WarpingRowsTakeTheWebHeightOfTheFrameSection)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	CFemModelingCalc calc(&dm, pCalc.get());
	Open("Calcbook3.dll", "4.5 뒴비틀림(WARPING TORSION)");
	pMold->WriteWarpingTorsion();
	xl.Recalculate();
	long nRow = 28, nChecked = 0;
	for (long s = 0; s < pFEM->GetFrameSectionSize(); ++s)
	{
		if (pFEM->GetFrameSection(s)->m_nKind != 0)
			continue;
		long nG = -1;
		double dSta = 0.0;
		calc.GetMaxForcePositionOfSection(std::atol(pFEM->GetFrameSection(s)->m_szName), nG, dSta, 4, 2, 1);
		const std::string r = std::to_string(nRow++);
		if (nG < 0)
			continue;
		long nSide = 0;
		const double dStaSec =
		    calc.GetStationSecJewon(std::atol(pFEM->GetFrameSection(s)->m_szName), nG, dSta, nSide);
		calc.GetSectionCoefficient(nG, dStaSec, 0, 0.0, nSide);
		const double Hw = calc.GetMapValueSecCo("WEB_H"), K = calc.GetMapValueSecCo("K");
		ASSERT_GT(Hw, 0.0);
		EXPECT_NEAR(Num("K" + r), Hw, 1e-6) << "row " << r;
		EXPECT_NEAR(Num("W" + r), K, 1e-6 * K) << "row " << r;
		++nChecked;
	}
	EXPECT_GT(nChecked, 0);
	EXPECT_NEAR(Num("E8"), Num("E7") + (Num("M5") + Num("M6")) / 2.0, 1e-6) << "flange centroids";
}

// "검토단면" names the section of the table's smallest α: the top block
// goes on with the span length and the steel constants of the table, so a
// section picked by another parameter (the cross-beam spacing and the
// composite K of the analysis) contradicted the table beneath it.  Each
// span is given another length so that the span sets the order.
TEST_F(FrameSheetsTest, WarpingTopBlockTakesTheTablesSmallestFactor)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long nLongest = 0; nLongest < std::min(pBridge->m_nQtyJigan, 3L); ++nLongest)
	{
		const double keep[3] = {pBridge->m_dLengthJigan[0], pBridge->m_dLengthJigan[1], pBridge->m_dLengthJigan[2]};
		for (long j = 0; j < pBridge->m_nQtyJigan && j < 3; ++j)
			pBridge->m_dLengthJigan[j] = j == nLongest ? 10000.0 : 60000.0 + 10000.0 * j;
		Open("Calcbook3.dll", "4.5 뒴비틀림(WARPING TORSION)");
		pMold->WriteWarpingTorsion();
		xl.Recalculate();
		long nMinRow = 0;
		double dMin = 0.0;
		for (long r = 28; Text("A" + std::to_string(r)).rfind("단면-", 0) == 0; ++r)
		{
			const double a = Num("Z" + std::to_string(r));
			if (nMinRow == 0 || a < dMin)
			{
				nMinRow = r;
				dMin = a;
			}
		}
		ASSERT_GT(nMinRow, 0);
		EXPECT_EQ("단면-" + Text("I4"), Text("A" + std::to_string(nMinRow))) << "shortest span " << nLongest + 1;
		EXPECT_NEAR(Num("M8"), Num("O" + std::to_string(nMinRow)), 1e-6) << "the span of the picked row";
		std::copy(keep, keep + 3, pBridge->m_dLengthJigan);
	}
}

TEST_F(FrameSheetsTest, GirderSectionBlocksByTheDistinctionOption)
{
	struct Case
	{
		long nOption;
		const char* b3;       // the row above the first block
		bool bInnerHeading;  // "< 내측거더 >" follows the outer list
	} cases[] = {{0, "< 외측거더 >", true}, {1, "◎ 단면 - 1", false}, {2, "< 거더 1 >", false}};
	for (const Case& c : cases)
	{
		dm.GetOwnGlobalOption()->SetDesignDanmyunCheck(c.nOption);
		Open("Calcbook2.dll", "4.2 단면가정-거더(일반)");
		pMold->WriteGirderSection();
		xl.Recalculate();
		EXPECT_EQ(Text("B3"), c.b3) << c.nOption;
		EXPECT_EQ(FindRow("B", "< 내측거더 >") > 0, c.bInnerHeading) << c.nOption;
		const long r = FindRow("B", "◎ 단면 - 1");
		ASSERT_GT(r, 0) << c.nOption;
		EXPECT_GT(Num("S" + std::to_string(r + 1)), 0.0) << "slab width";
		EXPECT_GT(Num("S" + std::to_string(r + 4)), 0.0) << "upper flange width";
		EXPECT_EQ(Text("L" + std::to_string(r + 1)), "슬래브 폭 W =") << "the value lands on its label";
		EXPECT_EQ(Text("L" + std::to_string(r + 10)), "탄성계수비 n =");
		EXPECT_NEAR(Num("S" + std::to_string(r + 10)), dm.GetCalcData()->GetModularRatioSlab(), 1e-12);
		if (c.nOption == 2)
		{
			EXPECT_GT(FindRow("B", "< 거더 4 >"), 0);
		}
	}
	dm.GetOwnGlobalOption()->SetDesignDanmyunCheck(0);
}

TEST_F(FrameSheetsTest, CrossBeamBlocksOnePerDistinctSection)
{
	std::vector<CSectionJewon> list;
	CFemModelingCalc(&dm, pCalc.get()).GetCrossBeamFrameSectionArray(list);
	ASSERT_FALSE(list.empty());
	Open("Calcbook2.dll", "4.2 단면가정-가로보");
	pMold->WriteCrossBeamSection();
	EXPECT_EQ(Text("A1").substr(0, std::string("◎ 가로보 - 1").size()), "◎ 가로보 - 1");
	long nBlocks = 0;
	for (long r = 1; r < 400; ++r)
		nBlocks += Text("A" + std::to_string(r)).rfind("◎ 가로보 - ", 0) == 0;
	EXPECT_EQ(nBlocks, (long)list.size()) << "equal second moments give one entry";
	EXPECT_EQ(Text("R2"), "상부플랜지 폭 B1 =");
	EXPECT_GT(Num("W2"), 0.0);
	EXPECT_GT(Num("W6"), 0.0) << "web height";
}

// The note under a bracing block says whether its top chord and its
// diagonal share a section, and only that note stays.
TEST_F(ModelSheetsTest, BracingBlockKeepsTheOneNoteThatHolds)
{
	const std::string same = "※ 상현재와 사재의 단면이 같다.", differ = "※ 상현재와 사재의 단면이 다르다.";
	CPlateBxFinder finder(dm.GetBridge()->GetGirder(0));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	struct Case
	{
		double dDiagonalArea;  // cm², the chords 25.15
		const std::string* note;
	} cases[] = {{25.15, &same}, {37.5, &differ}};
	for (const Case& c : cases)
	{
		CVBracing vb;
		for (long n = 0; n < 3; ++n)
		{
			CSteelMaterialData d;
			d.m_nType = 0;
			d.m_dH = d.m_dB = 130.0;
			d.m_dT1 = 10.0;
			d.m_dArea = n == 1 ? c.dDiagonalArea : 25.15;
			d.m_dRx = d.m_dRy = 4.0;
			d.m_dRu = d.m_dRv = 2.56;
			vb.SetSteelMaterialData(&d, n);
		}
		Open("Calcbook2.dll", "4.2 단면가정-가로보");
		// One block below the examples, as the sheet's writer places it.
		pMold->m_nRow = 49;
		xl.InsertCopyRowLine(26, 48, pMold->m_nRow);
		pMold->m_nRow += 2;
		pMold->WriteBracingSection(pBx, &vb);
		xl.DeleteRowLine(1, 48);
		xl.DeleteRowLineEnd();
		std::vector<std::string> seen;
		for (long r = 1; r < 30; ++r)
			for (const std::string* t : {&same, &differ})
				if (Text("B" + std::to_string(r)) == *t)
					seen.push_back(*t);
		EXPECT_EQ(seen, std::vector<std::string>{*c.note}) << c.dDiagonalArea;
		EXPECT_EQ(Text("D12"), "L - 130 x 130 x 10") << "the diagonal's line";
	}
}

// The bracing block names each member's rolled section as the catalogue
// designates it: half-millimetre plates and depths print as they are,
// whole ones without decimals.
TEST_F(ModelSheetsTest, BracingBlockNamesTheDiagonalsCatalogueSize)
{
	CPlateBxFinder finder(dm.GetBridge()->GetGirder(0));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	CSteelMaterial* pCat = dm.GetSteelMaterial();
	const struct
	{
		long nType, nIndex;
		const char* szLine;
	} cases[] = {
	    {CSteelMaterialData::STEELTYPE_C, 1, "ㄷ - 100 x 50 x 5 x 7.5"},
	    {CSteelMaterialData::STEELTYPE_C, 4, "ㄷ - 200 x 80 x 7.5 x 11"},
	    {CSteelMaterialData::STEELTYPE_CT, 1, "CT - 62.5 x 125 x 6.5 x 9"},
	    {CSteelMaterialData::STEELTYPE_CT, 18, "CT - 150 x 150 x 6.5 x 9"},
	    {CSteelMaterialData::STEELTYPE_LSAME, 32, "L - 130 x 130 x 10"},
	};
	for (const auto& c : cases)
	{
		CVBracing vb;
		for (long n = 0; n < 3; ++n)
			vb.SetSteelMaterialData(pCat->GetMatData(CSteelMaterialData::STEELTYPE_LSAME, 32), n);
		vb.SetSteelMaterialData(pCat->GetMatData(c.nType, c.nIndex), 1);
		Open("Calcbook2.dll", "4.2 단면가정-가로보");
		pMold->m_nRow = 49;
		xl.InsertCopyRowLine(26, 48, pMold->m_nRow);
		pMold->m_nRow += 2;
		pMold->WriteBracingSection(pBx, &vb);
		xl.DeleteRowLine(1, 48);
		xl.DeleteRowLineEnd();
		EXPECT_EQ(Text("D12"), c.szLine) << "the diagonal's line";
	}
}

// Element results of the frame analyses filled by hand: in slot s of kind k
// the moment at the first end is 100 k + s, at the second end its negative.
class ForceSheetsTest : public FrameSheetsTest
{
protected:
	void SetUp() override
	{
		FrameSheetsTest::SetUp();
		pCalc->MakeResultArray(pCalc->GetSizeModelingFemData());
		const long nElem = pCalc->GetModelingFemData(0)->GetElementSize();
		for (long k : {0, 2, 3, 4})
		{
			CResultArray* pRes = pCalc->GetModelingResult(k);
			ASSERT_NE(pRes, nullptr) << k;
			pRes->MakeElementResult(nElem);
			for (long e = 0; e < nElem; ++e)
				for (int s = 0; s < CElementResult::kSlot; ++s)
				{
					pRes->GetElementResult(e)->m_dValue[s][4][0] = 100.0 * k + s;
					pRes->GetElementResult(e)->m_dValue[s][4][4] = -(100.0 * k + s);
				}
		}
	}
};

// The K values are the factors of the secondary (statically indeterminate)
// moments of creep, shrinkage and temperature that the section checks
// apply; the sheet shows them and says where they act, and gives no verdict
// of its own, with or without frame results.
TEST_F(ForceSheetsTest, SecondaryStressSheetShowsTheKValuesAndJudgesNothing)
{
	velmo_test::GiveGrades(dm, "SM490", "SM490");
	const long nG = dm.GetBridge()->GetGirdersu();
	pCalc->MakeInfluenceFemData(nG);
	for (long g = 0; g < nG; ++g)
	{
		CFEMManage* pFEM = pCalc->GetInfluenceFemData(g);
		for (long j = 0; j <= 3; ++j)
			pFEM->AddJoint((unsigned short)j, j * 5.0, 0.0, 0.0)->SetRestraint(j == 0 || j == 3, 1, 1);
		for (long e = 0; e < 3; ++e)
		{
			CElement* pE = pFEM->AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1));
			pE->MakeResultForce(0)->m_nPoint = 1;
			pE->GetResultForce(0)->m_dForce[0][1] = 0.2 / (e + 1);
		}
	}
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	xl.Recalculate();
	const long v = FindRow("B", "▷ 2차응력의 반영");
	ASSERT_GT(v, 0);
	EXPECT_NE(Text("C" + std::to_string(v + 2)).find("K · M · y / I"), std::string::npos);
	EXPECT_NE(Text("C" + std::to_string(v + 5)).find("단면검토(4.7)"), std::string::npos);
	for (long r = 1; r < v + 40; ++r)
		for (long c = 0; c < 30; ++c)
		{
			const std::string t = Text(r, c);
			EXPECT_TRUE(t.find("O.K") == std::string::npos && t.find("N.G") == std::string::npos) << r << " " << c;
		}
}

TEST_F(ForceSheetsTest, MemberForcesOfAGeneralGirderLoseTheStageColumns)
{
	dm.GetCalcData()->SetSettlement(1);
	Open("Calcbook3.dll", "4.4 라) 부재력집계");
	pMold->WriteMemberForce();
	xl.Recalculate();
	const long r = FindRow("A", "  < Girder 1 >");
	ASSERT_GT(r, 0);
	EXPECT_EQ(Text("E" + std::to_string(r + 1)), "합성후") << "E and F are gone";
	const long v = r + 3;  // the first end of the first element
	EXPECT_DOUBLE_EQ(Num("C" + std::to_string(v)), 0.0) << "model 0 slot 0";
	EXPECT_DOUBLE_EQ(Num("D" + std::to_string(v)), 5.0) << "model 0 slot 5";
	EXPECT_DOUBLE_EQ(Num("E" + std::to_string(v)), 206.0) << "model 2 slot 6";
	EXPECT_DOUBLE_EQ(Num("F" + std::to_string(v)), 307.0);
	EXPECT_DOUBLE_EQ(Num("G" + std::to_string(v)), 308.0);
	EXPECT_DOUBLE_EQ(Num("H" + std::to_string(v)), 411.0);
	EXPECT_DOUBLE_EQ(Num("I" + std::to_string(v)), 412.0);
	// The totals, shifted with the columns, still add the same loads.
	EXPECT_DOUBLE_EQ(Num("J" + std::to_string(v)), 0 + 5 + 206 + 307 + 411);
	EXPECT_DOUBLE_EQ(Num("K" + std::to_string(v)), 0 + 5 + 206 + 308 + 412);
	EXPECT_DOUBLE_EQ(Num("J" + std::to_string(v + 1)), -(0 + 5 + 206 + 307 + 411));
	EXPECT_EQ(FindRow("A", "  2) 전 단 력") > r, true);
	const auto& area = Sheet().m_PrintArea;
	ASSERT_TRUE(area.has_value());
	EXPECT_EQ(area->m_nCol2, 11) << "column L";
}

// A bridge not designed for settlement shows no settlement forces, and its
// totals leave them out, even where results of an earlier analysis with
// settlement remain.
TEST_F(ForceSheetsTest, MemberForcesWithoutSettlementLeaveItsResultsOut)
{
	dm.GetCalcData()->SetSettlement(0);
	Open("Calcbook3.dll", "4.4 라) 부재력집계");
	pMold->WriteMemberForce();
	xl.Recalculate();
	const long r = FindRow("A", "  < Girder 1 >");
	ASSERT_GT(r, 0);
	const std::string v = std::to_string(r + 3);
	EXPECT_DOUBLE_EQ(Num("H" + v), 0.0) << "model 4 slot 11";
	EXPECT_DOUBLE_EQ(Num("I" + v), 0.0) << "model 4 slot 12";
	EXPECT_DOUBLE_EQ(Num("J" + v), 0 + 5 + 206 + 307);
	EXPECT_DOUBLE_EQ(Num("K" + v), 0 + 5 + 206 + 308);
}

// The member-force tables list the girder elements only: the cross beams of
// the frame model, whose first joint lies on a girder too, make no girder
// block of their own.
TEST_F(ForceSheetsTest, MemberForceTablesListTheGirderElementsOnly)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	long nGirderElems = 0, nCrossElems = 0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		const long nFlag = pFEM->GetElement((WORD)e)->m_nFlag;
		nGirderElems += (nFlag & ELEMENT_GIRDER) != 0;
		nCrossElems += (nFlag & ELEMENT_CROSSBEAM) != 0;
	}
	ASSERT_GT(nCrossElems, 0) << "the sample has cross beams in its frame model";
	Open("Calcbook3.dll", "4.4 라) 부재력집계");
	pMold->WriteMemberForce();
	const long nG = dm.GetBridge()->GetGirdersu();
	for (long g = 1; g <= nG; ++g)
		EXPECT_EQ(Count("A", "  < Girder " + std::to_string(g) + " >"), 3) << "one block a component, girder " << g;
	long nRows = 0;
	for (long r = 1; r < 3000; ++r)
	{
		const std::string t = Text("A" + std::to_string(r));
		if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
			continue;
		++nRows;
		const long e = std::stol(t) - 1;
		ASSERT_TRUE(e >= 0 && e < pFEM->GetElementSize()) << t;
		EXPECT_NE(pFEM->GetElement((WORD)e)->m_nFlag & ELEMENT_GIRDER, 0) << "element " << t << " in row " << r;
	}
	EXPECT_EQ(nRows, 3 * nGirderElems);
}

TEST_F(ForceSheetsTest, VehicleForcesAndTheSummaryPerGirder)
{
	Open("Calcbook3.dll", "4.4 마) 작용하중별 부재력집계");
	pMold->WriteVehicleForce();
	EXPECT_GT(FindRow("A", "  < DB 하중 >"), 0);
	EXPECT_GT(FindRow("A", "  < DL 하중 >"), FindRow("A", "  < DB 하중 >"));
	EXPECT_EQ(Count("A", "  < Girder 4 >"), 2);
	const long r = FindRow("A", "  < Girder 1 >");
	EXPECT_EQ(Text("A" + std::to_string(r + 3)), "1");

	Open("Calcbook3.dll", "4.4 바) 부재력 요약");
	pMold->WriteForceSummary();
	const long s = FindRow("A", "< BENDING MOMENT >");
	ASSERT_GT(s, 0);
	EXPECT_EQ(Text("A" + std::to_string(s + 3)), "G1");
	EXPECT_EQ(Text("A" + std::to_string(s + 6)), "G4");
	EXPECT_GT(FindRow("A", "< TORSION MOMENT >"), s);
	// The steel stage (slot 0, nothing) under STEEL and the slab stage
	// (slot 5) under CONCRETE, as the member-force table has them.
	EXPECT_EQ(Text("B" + std::to_string(s + 2)), "STEEL");
	EXPECT_EQ(Text("C" + std::to_string(s + 2)), "CONCRETE");
	bool bSlab = false;
	for (long g = 0; g < 4; ++g)
	{
		EXPECT_EQ(Num("B" + std::to_string(s + 3 + g)), 0.0) << "G" << g + 1;
		bSlab = bSlab || Num("C" + std::to_string(s + 3 + g)) != 0.0;
	}
	EXPECT_TRUE(bSlab);
	// The last value column holds the settlement of the same sense.
	EXPECT_EQ(Text("F" + std::to_string(s + 1)), "지점침하");
	const auto& area = Sheet().m_PrintArea;
	ASSERT_TRUE(area.has_value());
	EXPECT_EQ(area->m_nCol2, 7) << "column H";
}

// A girder section that the first girder does not use is still summed up:
// the section checks take it where it governs on another girder, so its
// forces belong in the summary, with "-" on the girders without it.
TEST_F(ForceSheetsTest, ASectionTheFirstGirderLacksIsStillSummedUp)
{
	// Girder 1's stretches are numbered with a section the model lacks.
	ASSERT_FALSE(pCalc->m_vByundanInfo.empty());
	for (CDanMyunProp& rec : pCalc->m_vByundanInfo[0])
		rec.m_JewonLeft.m_nIndex = rec.m_JewonRight.m_nIndex = 98;
	CFemModelingCalc calc(&dm, pCalc.get());
	long nFound = 0;
	{
		long nG = -1;
		double dSta = 0.0;
		nFound = calc.GetMaxForcePositionOfSection(1, nG, dSta, 4, 2, 1) >= 0 ? 1 : 0;
		ASSERT_EQ(nFound, 1) << "section 1 governs on another girder";
		ASSERT_GT(nG, 0);
	}
	Open("Calcbook3.dll", "4.4 바) 부재력 요약");
	pMold->WriteForceSummary();
	const long t = FindRow("A", "   1. 단면 - 1");
	ASSERT_GT(t, 0) << "section 1 is listed";
	const std::string g1 = std::to_string(t + 4);
	ASSERT_EQ(Text("A" + g1), "G1");
	EXPECT_EQ(Text("B" + g1), "-") << "girder 1 has no place of section 1";
	const std::string g2 = std::to_string(t + 5);
	ASSERT_EQ(Text("A" + g2), "G2");
	EXPECT_NE(Text("H" + g2).find("절점"), std::string::npos) << "girder 2 has its place";
}

// A field splice that only some girders have: the girders without it show
// "-" in its rows, not the forces at their girder end.
TEST_F(ForceSheetsTest, ASpliceThatOnlySomeGirdersHaveLeavesTheOthersBlank)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	const long nG = pBridge->GetGirdersu();
	// Two field splices on every girder but the last, which keeps the first.
	const long nSplice = 2;
	for (long g = 0; g < nG; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (g == nG - 1)
		{
			CPlateBasicIndex* pBx = pGir->GetBxBySpliceNo(1);
			ASSERT_NE(pBx, nullptr);
			ASSERT_TRUE(pBx->IsState(BX_SPLICE));
			pBx->SetState(BX_SPLICE, FALSE);
		}
		pGir->MakeSplice(g == nG - 1 ? 1 : nSplice);
		pGir->SetLKPOS(LK_SPLICE);
	}
	ASSERT_EQ(pBridge->GetGirder(nG - 1)->GetQtySplice(2), 1);

	Open("Calcbook3.dll", "4.4 바) 부재력 요약");
	pMold->WriteForceSummary();
	CString sTitle;
	sTitle.Format("현장이음 - %d", (int)nSplice);
	long t = 0;
	for (long r = 1; r < 3000 && t == 0; ++r)
		if (Text("A" + std::to_string(r)).find(std::string(sTitle)) != std::string::npos)
			t = r;
	ASSERT_GT(t, 0) << "the splice that girder 1 has is listed";
	// Its three components, each a title, two header rows, one row per girder
	// and a blank row; a plate girder's sheet has lost columns D and E, so
	// the distance text of J stands in H.
	for (long c = 0; c < 3; ++c)
	{
		const long first = t + 1 + c * (nG + 4) + 3;
		for (long g = 0; g < nG; ++g)
		{
			const std::string row = std::to_string(first + g);
			ASSERT_EQ(Text("A" + row), "G" + std::to_string(g + 1)) << "component " << c;
			if (g == nG - 1)
			{
				for (const char* col : {"B", "D", "G", "H"})
					EXPECT_EQ(Text(col + row), "-") << col << row;
			}
			else
				EXPECT_NE(Text("H" + row).find("절점"), std::string::npos) << "girder " << g + 1 << " has the splice";
		}
	}
}

TEST_F(ForceSheetsTest, ReactionsPerSideLoadAndSupport)
{
	// Live-load cases of the moving-load model: DB on the left with two
	// lanes, the tank, crowd and wind.
	CFEMManage* pLive = pCalc->GetModelingFemData(3);
	ASSERT_NE(pLive, nullptr);
	for (const char* name : {"DBL-1 MAX", "DBL-1 MIN", "DBL-2 MAX", "DBL-2 MIN", "TANK-1 MAX", "TANK-1 MIN",
	                         "PEOPLE MAX", "PEOPLE MIN", "WIND MAX", "WIND MIN"})
		pLive->m_szLCName.Add(name);
	// Joint reactions: steel 1, concrete 2, second dead load 3, settlement 4
	// (the bridge designed for settlement).
	dm.GetCalcData()->SetSettlement(1);
	const long nJoint = pCalc->GetModelingFemData(0)->GetJointSize();
	for (long k : {0, 2, 4})
	{
		CResultArray* pRes = pCalc->GetModelingResult(k);
		pRes->MakeJointResult(nJoint);
		for (long j = 0; j < nJoint; ++j)
		{
			CJointResult* p = pRes->GetJointResult(j);
			p->m_vValue[0][CJointResult::kReaction].z = 1.0;
			p->m_vValue[5][CJointResult::kReaction].z = 2.0;
			p->m_vValue[6][CJointResult::kReaction].z = 3.0;
			p->m_vValue[11][CJointResult::kReaction].z = 4.0;
		}
	}
	Open("Calcbook3.dll", "4.4 사) 반 력 집 계");
	pMold->WriteReaction();
	xl.Recalculate();
	EXPECT_EQ(Text("B1"), "사) 반 력 집 계") << "the template rows are gone";
	const long a = FindRow("B", "A. 좌측 최대인 경우"), b = FindRow("B", "B. 우측 최대인 경우");
	ASSERT_GT(a, 0);
	ASSERT_GT(b, a);
	EXPECT_GT(FindRow("C", "1) DB 하중"), a);
	EXPECT_LT(FindRow("C", "1) DB 하중"), b);
	EXPECT_GT(FindRow("D", "b. 2차선 재하"), FindRow("D", "a. 1차선 재하"));
	EXPECT_EQ(FindRow("D", "c. 3차선 재하"), 0);
	EXPECT_GT(FindRow("C", "3) TANK 하중"), a) << "the tank case named as the analysis names it";
	EXPECT_EQ(Count("C", "C. 보도 하중"), 1) << "crowd once, after both sides";
	EXPECT_EQ(Count("C", "D. 풍하중"), 1);
	// The wind reactions are the envelope of both wind directions: the block
	// keeps its MAX and MIN headings, and the settlement columns keep theirs.
	{
		const long w = FindRow("B", "< A1 >", FindRow("C", "D. 풍하중"));
		ASSERT_GT(w, 0);
		EXPECT_EQ(Text("R" + std::to_string(w + 1)), "풍 하 중");
		const std::string h = std::to_string(w + 2);
		for (const char* c : {"R", "Z"})
			EXPECT_EQ(Text(c + h), "MAX") << c;
		for (const char* c : {"V", "AD"})
			EXPECT_EQ(Text(c + h), "MIN") << c;
	}
	const long s = FindRow("B", "E. 최대 반력 집계");
	ASSERT_GT(s, b);
	// The first support of the summary: four girders in joint order.
	const long r = FindRow("B", "< A1 >", s);
	ASSERT_GT(r, 0);
	for (int g = 0; g < 4; ++g)
		EXPECT_EQ(Text("B" + std::to_string(r + 3 + g)), "G" + std::to_string(g + 1));
	EXPECT_EQ(Text("B" + std::to_string(r + 7)), "< P1 >");
	// A reaction row of the DB block: its total, written over the columns
	// of a TU stage layout's width, adds the same loads after N to U went.
	const long v = FindRow("B", "G1", FindRow("D", "a. 1차선 재하"));
	ASSERT_GT(v, 0);
	EXPECT_DOUBLE_EQ(Num("F" + std::to_string(v)), 1.0);
	EXPECT_DOUBLE_EQ(Num("J" + std::to_string(v)), 2.0);
	EXPECT_DOUBLE_EQ(Num("N" + std::to_string(v)), 3.0) << "the second dead load moved from V";
	EXPECT_DOUBLE_EQ(Num("Z" + std::to_string(v)), 4.0) << "the settlement moved from AH";
	EXPECT_DOUBLE_EQ(Num("AH" + std::to_string(v)),
	                 Num("F" + std::to_string(v)) + Num("J" + std::to_string(v)) + Num("N" + std::to_string(v)) +
	                     Num("R" + std::to_string(v)) + Num("Z" + std::to_string(v)));
	const auto& area = Sheet().m_PrintArea;
	ASSERT_TRUE(area.has_value());
	EXPECT_EQ(area->m_nCol2, 48) << "column AW: the bearings' verdicts and reasons beside their capacities";
	// A..AW are 698.25 pt of two-character columns, wider than a portrait
	// A4 page prints (523.3 pt, which shrank the sheet to 75 %): the sheet
	// prints across, its print area and all it holds at full size.
	double dArea = 0.0;
	for (int c = 0; c <= area->m_nCol2; ++c)
		dArea += Sheet().GetColumnWidthPoints(c);
	EXPECT_TRUE(Sheet().m_bLandscape);
	EXPECT_LE(dArea, Sheet().GetPrintWidth());
	EXPECT_LE(report_test::UsedWidth(Sheet()), Sheet().GetPrintWidth());
}

// The settlement reactions (model 4) count only while the bridge is
// designed for settlement, as in the member-force tables; the summary rows
// beside the bearings carry their totals either way.
TEST_F(ForceSheetsTest, ReactionsWithoutSettlementLeaveItsResultsOut)
{
	const long nJoint = pCalc->GetModelingFemData(0)->GetJointSize();
	for (long k : {0, 2, 3, 4})
	{
		CResultArray* pRes = pCalc->GetModelingResult(k);
		pRes->MakeJointResult(nJoint);
		for (long j = 0; j < nJoint; ++j)
		{
			CJointResult* p = pRes->GetJointResult(j);
			p->m_vValue[0][CJointResult::kReaction].z = 1.0;
			p->m_vValue[5][CJointResult::kReaction].z = 2.0;
			p->m_vValue[6][CJointResult::kReaction].z = 3.0;
			p->m_vValue[7][CJointResult::kReaction].z = 10.0;
			p->m_vValue[8][CJointResult::kReaction].z = -5.0;
			p->m_vValue[11][CJointResult::kReaction].z = 4.0;
			p->m_vValue[12][CJointResult::kReaction].z = -4.0;
		}
	}
	for (int nSettlement : {1, 0})
	{
		dm.GetCalcData()->SetSettlement(nSettlement);
		Open("Calcbook3.dll", "4.4 사) 반 력 집 계");
		pMold->WriteReaction();
		xl.Recalculate();
		long nSummary = 0;
		for (long row = 1; row < 3000 && nSummary == 0; ++row)
			if (Text("B" + std::to_string(row)).find("최대 반력 집계") != std::string::npos)
				nSummary = row;
		ASSERT_GT(nSummary, 0);
		const long a1 = FindRow("B", "< A1 >", nSummary);
		ASSERT_GT(a1, 0);
		// The first girder's row; after N to U went: steel F, concrete J,
		// second dead load N, live R and V, settlement Z and AD, totals AH and AL.
		const std::string v = std::to_string(a1 + 3);
		ASSERT_EQ(Text("B" + v), "G1");
		const double dSet = nSettlement ? 4.0 : 0.0;
		EXPECT_DOUBLE_EQ(Num("R" + v), 10.0) << nSettlement;
		EXPECT_DOUBLE_EQ(Num("Z" + v), dSet) << nSettlement;
		EXPECT_DOUBLE_EQ(Num("AD" + v), -dSet) << nSettlement;
		EXPECT_DOUBLE_EQ(Num("AH" + v), 1 + 2 + 3 + 10 + dSet) << nSettlement;
		EXPECT_DOUBLE_EQ(Num("AL" + v), 1 + 2 + 3 - 5 - dSet) << nSettlement;
		// The bearing beside them (2000 kN) carries the largest total; the
		// settlement's minimum lifts it off.
		EXPECT_EQ(Text("AR" + std::to_string(a1 + 1)), "판 정");
		EXPECT_EQ(Text("AT" + std::to_string(a1 + 1)), "비 고");
		EXPECT_EQ(Text("AR" + v), nSettlement ? "N.G" : "O.K") << nSettlement;
		EXPECT_EQ(Text("AT" + v), nSettlement ? "부반력" : "") << nSettlement;
	}
}

TEST_F(FrameSheetsTest, SelfWeightLinesReferToTheWeightIncrease)
{
	dm.GetCalcData()->SetSteelWeight(1050.0, 1000.0, 1.05);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	xl.Recalculate();
	EXPECT_NEAR(Num("R4"), 5.0, 1e-9) << "=(1.050000-1)*100";
	EXPECT_EQ(std::string(pStd->GetVelmoOutCalcXL()->GetCellRef("BONUS").Right(2)), "R4");
	EXPECT_EQ(Text("C6"), "· 단면 - 1 :");
	long nLines = 0;
	for (long r = 6; Text("C" + std::to_string(r)).rfind("· ", 0) == 0; ++r, ++nLines)
	{
		EXPECT_NEAR(Num("S" + std::to_string(r)), 1.05, 1e-12) << "row " << r;
		EXPECT_GT(Num("W" + std::to_string(r)), 0.0) << "the weight per metre";
	}
	EXPECT_GE(nLines, 2) << "sections and cross beams";
	EXPECT_EQ(FindRow("B", "3) 구속콘크리트 자중"), 0) << "the restraint block goes on plate girders";
	EXPECT_GT(FindRow("B", "2) 합성전 고정하중(슬래브 자중)"), 6);
	EXPECT_GT(FindRow("B", "3) 합성후 고정하중"), FindRow("B", "2) 합성전 고정하중(슬래브 자중)"));
	// The attachment load per girder: load / 1000 × slab width / girders.
	const long a = FindRow("B", "W");
	ASSERT_GT(a, 0);
	EXPECT_NEAR(Num("O" + std::to_string(a)), Num("E" + std::to_string(a)) * Num("I" + std::to_string(a)) / 4.0, 1e-9);
}

// A girder section whose plates no check position has shows the area of its
// own plates, not what a lookup that found nothing left behind.
TEST_F(FrameSheetsTest, SectionWithoutCheckPositionShowsItsOwnPlateArea)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	CFrameSection* pSec = nullptr;
	for (long i = 0; i < pFEM->GetFrameSectionSize() && !pSec; ++i)
		if (pFEM->GetFrameSection(i)->m_nKind == 0)
			pSec = pFEM->GetFrameSection(i);
	ASSERT_NE(pSec, nullptr);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	const double dFound = Num("G6");
	EXPECT_NEAR(dFound,
	            (pSec->m_dUFlangeW * pSec->m_dUFlangeT + pSec->m_dLFlangeW * pSec->m_dLFlangeT +
	             pSec->m_dWebH * pSec->m_dWebT),
	            1e-9)
	    << "a section found: the check position's plates are its own";
	pSec->m_dWebT += 0.003;
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	EXPECT_NEAR(Num("G6"), dFound + pSec->m_dWebH * 0.003, 1e-9);
}

// Without a unit weight in the design data the self-weight lines show the
// material table's, the one the frame model's steel load takes.
TEST_F(FrameSheetsTest, SelfWeightLinesTakeTheMaterialTableUnitWeight)
{
	dm.GetCalcData()->m_dUnitWeight[0] = 0.0;
	dm.GetSteelUWeight()->m_dSteel = 7.7e-5;
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	long nLines = 0;
	for (long r = 6; Text("C" + std::to_string(r)).rfind("· ", 0) == 0; ++r, ++nLines)
		EXPECT_NEAR(Num("L" + std::to_string(r)), 77.0, 1e-9) << "row " << r;
	EXPECT_GE(nLines, 2) << "sections and cross beams";
}

// The attachment load per girder shown is the one the frame model carries:
// shared over the slab width the model took, whatever width the design
// conditions last stored.
TEST_F(FrameSheetsTest, AttachmentLoadPerGirderIsTheOneTheModelCarries)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateBasicIndex* pBx0 = pBridge->GetGirder(0)->GetBxOnJijum(0);
	ASSERT_NE(pBx0, nullptr);
	const double dWidth = pBridge->GetWidthSlabDom(pBx0) / 1000.0;
	ASSERT_GT(dWidth, 1.0);
	EXPECT_NEAR(CFemModelingCalc(&dm, pCalc.get()).GetAttachmentSlabWidth(), dWidth, 1e-12);
	for (double dStored : {0.0, dWidth + 2.5})
	{
		dm.GetCalcData()->SetSlabWidthAtCrossBeam(dStored);
		Make();
		Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
		pMold->WriteGirderLoads();
		xl.Recalculate();
		const long a = FindRow("B", "W");
		ASSERT_GT(a, 0);
		const std::string row = std::to_string(a);
		EXPECT_NEAR(Num("I" + row), dWidth, 5e-4) << "stored width " << dStored;
		const double dLoad = Num("E" + row);
		EXPECT_NEAR(Num("O" + row), dLoad * dWidth / pBridge->GetGirdersu(), 1e-3) << "stored width " << dStored;
	}
}

// The dead loads per girder are the ones the frame model carries: before
// composite action the slab case of the transverse model, after it the
// whole superimposed load (walkway, pavement and barriers together), which
// that model keeps as the combination of its several cases and not in any
// single case.
TEST_F(FrameSheetsTest, DeadLoadTablesShowTheLoadsTheFrameModelCarries)
{
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	ASSERT_NE(pHLL, nullptr);
	const long nBefore = pHLL->GetLoadCaseIndex("BEFORE"), nAfter = pHLL->GetLoadCaseIndex("AFTER MAX");
	ASSERT_GE(nBefore, 0);
	ASSERT_GE(nAfter, 0);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	const long G = dm.GetBridge()->GetGirdersu();
	const long hBefore = FindRow("B", "합성전"), hAfter = FindRow("B", "합성후");
	ASSERT_GT(hBefore, 0);
	ASSERT_GT(hAfter, hBefore);
	bool bSeveralCases = false;
	for (long g = 0; g < G; ++g)
	{
		const std::string col(pMold->m_sColumn[6 + 3 * g]);
		CJoint* pJ = pHLL->GetJoint((WORD)(g + 1));
		ASSERT_NE(pJ, nullptr);
		EXPECT_EQ(Text(col + std::to_string(hAfter)), "G - " + std::to_string(g + 1));
		EXPECT_NEAR(Num(col + std::to_string(hBefore + 1)), pJ->GetResultForce(nBefore)->m_vForce.z, 5e-4) << g;
		const double dAfter = pJ->GetResultForce(nAfter)->m_vForce.z;
		EXPECT_NEAR(Num(col + std::to_string(hAfter + 1)), dAfter, 5e-4) << g;
		bSeveralCases = bSeveralCases || std::fabs(pJ->GetResultForce(1)->m_vForce.z - dAfter) > 1e-3;
	}
	EXPECT_TRUE(bSeveralCases) << "the superimposed load is more than the model's second case";
}

// The dead-load tables' blocks of six girders.
TEST_F(ModelSheetsTest, DeadLoadTablesInBlocksOfSixGirders)
{
	struct Case
	{
		long nGirders;
		long nAfterHeader;  // rows from the last block's header to the next line
		long nBlocks;
	} cases[] = {{5, 3, 1}, {6, 5, 1}, {7, 5, 2}};
	for (const Case& c : cases)
	{
		std::vector<double> cross;
		for (int i = 0; i <= 6; ++i)
			cross.push_back(velmo_test::kFixtureSupportSta[0] +
			                (velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - velmo_test::kFixtureSupportSta[0]) / 6 * i);
		velmo_test::MakeVariantBridge(dm, c.nGirders, 3, cross);
		Make();
		Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
		pMold->WriteGirderLoads();
		EXPECT_EQ(Count("B", "합성후"), c.nBlocks) << c.nGirders;
		long h = 0;
		for (long r = 1; r < 400; ++r)
			if (Text("B" + std::to_string(r)) == "합성후")
				h = r;
		ASSERT_GT(h, 0);
		EXPECT_EQ(FindRow("B", "상기 하중과 점검로 등의 부속설비 하중으로"), h + c.nAfterHeader) << c.nGirders;
		if (c.nGirders == 7)
		{
			EXPECT_EQ(Text("Y" + std::to_string(h - 2)), "단위") << "after the first block";
			EXPECT_EQ(Text("Y" + std::to_string(h - 1)), "kN/m");
			EXPECT_EQ(Text("G" + std::to_string(h)), "G - 7");
			EXPECT_EQ(Text("J" + std::to_string(h)), "단위");
			EXPECT_EQ(Text("J" + std::to_string(h + 1)), "kN/m");
		}
	}
}

// The girder tables of the live and crowd loads from a transverse model
// made by hand: joint g + 1 carries 0.1 (g + 1) + case / 100.
TEST_F(ModelSheetsTest, LaneTablesWithTheirFactorsTankAndCrowd)
{
	pCalc->MakeHLLFemData(1);
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	const char* cases[] = {"BEFORE", "DBL-1", "DBL-2", "DBL-3", "DBL-4", "DBR-1", "DBR-2", "DBR-3",
	                       "DLL-1",  "DLR-1", "TANK-1", "TANK-3", "PEOPLE"};
	for (const char* c : cases)
		pHLL->m_szLCName.Add(c);
	for (long j = 0; j < 6; ++j)
	{
		CJoint* pJ = pHLL->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0);
		for (long k = 0; k < (long)(sizeof cases / sizeof cases[0]); ++k)
			pJ->MakeResultForce(k)->m_vForce.z = 0.1 * j + k / 100.0;
	}
	dm.GetCalcData()->m_nTank = 1;
	dm.GetCalcData()->m_nTankTrailer = 0;
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteLiveLoads();
	pMold->WriteCrowdLoad();
	EXPECT_EQ(Text("B100"), "4) 활 하 중");
	const long db = FindRow("B", "< DB 하중 >");
	ASSERT_EQ(db, 101);
	EXPECT_EQ(Text("F102"), "G - 1");
	EXPECT_EQ(Text("O102"), "G - 4");
	EXPECT_EQ(Text("R102"), "비고") << "after the four girders";
	const long first = 103;
	EXPECT_EQ(Text("B" + std::to_string(first)), "L->R");
	EXPECT_EQ(Text("B" + std::to_string(first + 4)), "R->L");
	EXPECT_TRUE(report_test::IsMerged(xl, first - 1, 1, first + 2, 2)) << "over the four left lanes";
	const char* sf[] = {"Sf=1.000", "Sf=1.000", "Sf=0.900", "Sf=0.750", "Sf=1.000", "Sf=1.000", "Sf=0.900"};
	for (int i = 0; i < 7; ++i)
		EXPECT_EQ(Text("R" + std::to_string(first + i)), sf[i]) << i;
	EXPECT_EQ(Text("D" + std::to_string(first + 3)), "4 차선");
	EXPECT_EQ(Text("D" + std::to_string(first + 4)), "1 차선");
	EXPECT_EQ(Text("F" + std::to_string(first)), "0.110") << "girder 1, case DBL-1";
	EXPECT_EQ(Text("I" + std::to_string(first + 1)), "0.220") << "girder 2, case DBL-2";
	EXPECT_GT(FindRow("B", "< DL 하중 >"), first + 7);
	EXPECT_EQ(Count("B", "TANK-1"), 1);
	EXPECT_EQ(Count("B", "TANK-3"), 0) << "the next tank case looked for is TANK-2";
	const long crowd = FindRow("B", "< 군집하중 >");
	ASSERT_GT(crowd, FindRow("B", "< TANK 하중 재하시 >"));
	EXPECT_EQ(Text("B" + std::to_string(crowd + 2)), "PEOPLE");
	EXPECT_EQ(Text("F" + std::to_string(crowd + 2)), "0.220");
}


// The railing and sound-wall cases of the left side ("HANDL", "SOUNDL")
// hold the letters of the DL lane load but are dead loads: the DL table
// lists its two lane cases only.
TEST_F(ModelSheetsTest, DLTableListsLaneCasesOnlyNotTheLeftRailingOrWall)
{
	dm.GetCalcData()->m_nTank = 0;
	dm.GetCalcData()->m_nTankTrailer = 0;
	pCalc->MakeHLLFemData(1);
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	const char* cases[] = {"BEFORE", "SOUNDL", "HANDL", "DBL-1", "DLL-1", "DLR-1", "DL-X", "HANDR"};
	for (const char* c : cases)
		pHLL->m_szLCName.Add(c);
	for (long j = 0; j < 4; ++j)
	{
		CJoint* pJ = pHLL->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0);
		for (long k = 0; k < (long)(sizeof cases / sizeof cases[0]); ++k)
			pJ->MakeResultForce(k)->m_vForce.z = 0.1 * j + k / 100.0;
	}
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteLiveLoads();
	const long dl = FindRow("B", "< DL 하중 >");
	ASSERT_GT(dl, 0);
	EXPECT_EQ(Text("B" + std::to_string(dl + 2)), "L->R");
	EXPECT_EQ(Text("D" + std::to_string(dl + 2)), "1 차선");
	EXPECT_EQ(Text("F" + std::to_string(dl + 2)), "0.140") << "girder 1, case DLL-1";
	EXPECT_EQ(Text("B" + std::to_string(dl + 3)), "R->L");
	EXPECT_EQ(Text("F" + std::to_string(dl + 3)), "0.150") << "girder 1, case DLR-1";
	EXPECT_EQ(Text("D" + std::to_string(dl + 4)), "") << "no row for HANDL, SOUNDL or DL-X";
	EXPECT_EQ(Count("D", "1 차선"), 3) << "DBL-1, DLL-1 and DLR-1";
}

// A side without lane cases writes no side label: the label of an empty
// side would stand over the table header ("차 선") and the row above it.
TEST_F(ModelSheetsTest, LaneTablesWithoutCasesOfASideKeepTheirHeader)
{
	dm.GetCalcData()->m_nTank = 0;
	dm.GetCalcData()->m_nTankTrailer = 0;
	// Without a transverse model both tables stay empty under their header.
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteLiveLoads();
	EXPECT_EQ(Text("B102"), "차 선");
	EXPECT_EQ(Text("B104"), "< DL 하중 >");
	EXPECT_EQ(Text("B105"), "차 선");
	EXPECT_FALSE(report_test::IsMerged(xl, 101, 1, 102, 2));
	EXPECT_EQ(Count("B", "L->R") + Count("B", "R->L"), 0);

	// Lanes loaded from the right only: "R->L" over them, no "L->R".
	pCalc->MakeHLLFemData(1);
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	const char* cases[] = {"DBR-1", "DBR-2", "DLR-1"};
	for (const char* c : cases)
		pHLL->m_szLCName.Add(c);
	for (long j = 0; j < 4; ++j)
	{
		CJoint* pJ = pHLL->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0);
		for (long k = 0; k < 3; ++k)
			pJ->MakeResultForce(k)->m_vForce.z = 0.1 * j + k / 100.0;
	}
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteLiveLoads();
	EXPECT_EQ(Text("B102"), "차 선");
	EXPECT_EQ(Count("B", "L->R"), 0);
	EXPECT_EQ(Text("B103"), "R->L");
	EXPECT_TRUE(report_test::IsMerged(xl, 102, 1, 103, 2)) << "over the two right lanes";
	EXPECT_EQ(Text("D104"), "2 차선");
	EXPECT_EQ(Text("B107"), "차 선") << "the DL header";
	EXPECT_EQ(Text("B108"), "R->L");
}

// The wind table of a bridge without girders of varying height: the first
// support only, two rows (V, H) per wind case from girder joints G + 2 on;
// before the wind analysis has run only the title stands.
TEST_F(ModelSheetsTest, WindTableOfTheFirstSupportWithVAndHRows)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_FALSE(pBridge->IsByunDanInBridge());
	const long G = pBridge->GetGirdersu();
	ASSERT_EQ(G, 4);
	pCalc->MakeWindFemData(pBridge->m_nQtyJigan + 1);
	for (long i = 0; i <= pBridge->m_nQtyJigan; ++i)
	{
		CFEMManage* pFEM = pCalc->GetWindFemData(i);
		pFEM->m_szLCName.Add("LLWIND");
		pFEM->m_szLCName.Add("RRWIND");
		for (long j = 0; j < 2 * G + 2; ++j)
		{
			CJoint* pJ = pFEM->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0);
			for (long k = 0; k < 2; ++k)
			{
				CResultForce* p = pJ->MakeResultForce(k);
				p->m_vForce.z = 0.1 * j + k / 100.0;
				p->m_vForce.x = -(0.1 * j + k / 100.0);
			}
		}
	}
	CCalcData* pData = dm.GetCalcData();
	pData->SetDoneWind(1);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteWindLoadPerGirder();
	EXPECT_EQ(Text("B101"), "< 풍하중 >");
	const double dSta = pBridge->GetGirder(-1)->GetBxOnJijum(0)->GetStation();
	CString s;
	s.Format("  - %s 위치 : %s ", (LPCTSTR)pBridge->m_strJijumName[0], (LPCTSTR)GetStationText(dSta, 3, TRUE));
	EXPECT_EQ(Text("B102"), std::string((LPCTSTR)s));
	EXPECT_EQ(Text("B103"), "하 중");
	EXPECT_EQ(Text("R103"), "비고");
	EXPECT_EQ(Text("B104"), "LLWIND");
	EXPECT_TRUE(report_test::IsMerged(xl, 103, 1, 104, 3)) << "B:D over the case's two rows";
	EXPECT_EQ(Text("E104"), "V");
	EXPECT_EQ(Text("E105"), "H");
	EXPECT_EQ(Text("F104"), "0.600") << "girder 1 is joint G + 2";
	EXPECT_EQ(Text("F105"), "-0.600");
	EXPECT_EQ(Text("O104"), "0.900") << "girder 4 is joint 2G + 1";
	EXPECT_EQ(Text("B106"), "RRWIND");
	EXPECT_EQ(Text("I107"), "-0.710");
	EXPECT_TRUE(Text("B108").empty());
	EXPECT_EQ(Count("B", std::string((LPCTSTR)s)), 1) << "one location";

	// Without the mark and without a solved model for exactly the locations
	// the bridge needs, no table.
	pData->SetDoneWind(0);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteWindLoadPerGirder();
	EXPECT_EQ(Text("B101"), "< 풍하중 >");
	EXPECT_TRUE(Text("B102").empty());
	EXPECT_TRUE(Text("B103").empty());
	EXPECT_EQ(pMold->m_nRow, 102);

	// A reopened project: the mark is not stored, but its one solved wind
	// model (a bridge of constant section) still gives the table, as the
	// frame model still carries the wind cases.
	pCalc->MakeWindFemData(1);
	{
		CFEMManage* pFEM = pCalc->GetWindFemData(0);
		pFEM->m_szLCName.Add("LLWIND");
		for (long j = 0; j < 2 * G + 2; ++j)
			pFEM->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0)->MakeResultForce(0)->m_vForce.z = 0.1 * j;
	}
	ASSERT_EQ(pCalc->GetSizeWindResult(), 1);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteWindLoadPerGirder();
	EXPECT_EQ(Text("B102"), std::string((LPCTSTR)s));
	EXPECT_EQ(Text("B104"), "LLWIND");
}

// A wind model that also holds result-only sets (a combination's maximum and
// minimum) lists its loaded wind cases only: the result sets carry no wind
// load of their own.
TEST_F(ModelSheetsTest, WindTableListsTheLoadedCasesNotTheResultSets)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	ASSERT_FALSE(pBridge->IsByunDanInBridge());
	const long G = pBridge->GetGirdersu();
	pCalc->MakeWindFemData(1);
	CFEMManage* pFEM = pCalc->GetWindFemData(0);
	const char* cases[] = {"LLWIND", "RRWIND", "WIND MAX", "WIND MIN"};
	for (const char* c : cases)
		pFEM->m_szLCName.Add(c);
	pFEM->m_nLoadCaseResult = 2;
	ASSERT_EQ(pFEM->GetLoadCaseSizeOutOfResult(), 2);
	for (long j = 0; j < 2 * G + 2; ++j)
	{
		CJoint* pJ = pFEM->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0);
		for (long k = 0; k < 4; ++k)
			pJ->MakeResultForce(k)->m_vForce.z = 0.1 * j + k / 100.0;
	}
	dm.GetCalcData()->SetDoneWind(1);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteWindLoadPerGirder();
	EXPECT_EQ(Text("B104"), "LLWIND");
	EXPECT_EQ(Text("B106"), "RRWIND");
	EXPECT_TRUE(Text("B108").empty()) << "no rows for the result sets";
	EXPECT_EQ(Count("B", "WIND MAX") + Count("B", "WIND MIN"), 0);
	EXPECT_EQ(pMold->m_nRow, 108);
}
TEST_F(FrameSheetsTest, LateralDistributionSectionsAndLanes)
{
	struct Case
	{
		long nNonComposite;
		const char* first;
		const char* after;
	} cases[] = {{0, "1) 합성전 고정하중(슬래브 자중)", "2) 합성후 고정하중"},
	             {1, "1) 1차 고정하중(슬래브 자중)", "2) 2차 고정하중"}};
	for (const Case& c : cases)
	{
		dm.GetBridge()->m_nNonComposite = c.nNonComposite;
		dm.GetCalcData()->m_nTank = 0;
		dm.GetCalcData()->m_nTankTrailer = 0;
		Open("Calcbook2.dll", "4.3 작용하중의 산정(1)");
		pMold->WriteLateralDistribution();
		xl.Recalculate();
		EXPECT_EQ(Text("B4"), c.first) << "row 48 before the example rows went";
		const long a = FindRow("B", c.after);
		EXPECT_GT(a, 4);
		EXPECT_GT(FindRow("B", "3) 활 하 중"), a) << "no restraint concrete case on plate girders";
		EXPECT_GT(FindRow("B", "4) 활하중의 크기"), FindRow("B", "3) 활 하 중"));
		EXPECT_EQ(FindRow("C", "탱크 총중량 W ="), 0) << "the tank block went";
		EXPECT_EQ(FindRow("C", "탱크 트레일러 하중"), 0) << "the trailer block went";
		// The slab rows W1 .. Wn+1, one more than the distributed loads.
		long nLoads = 0;
		CFEMManage* pHLL = pCalc->GetHLLFemData(0);
		for (long e = 0; e < pHLL->GetElementSize(); ++e)
			if (const CLoadForce* p = pHLL->GetElement((WORD)e)->GetLoadForce(0))
				nLoads += p->GetTrapForceSize();
		ASSERT_GT(nLoads, 0);
		EXPECT_GT(FindRow("C", "W" + std::to_string(nLoads + 1)), 0);
		EXPECT_EQ(FindRow("C", "W" + std::to_string(nLoads + 2)), 0);
		const long w = FindRow("C", "횡단 1");
		ASSERT_GT(w, 0);
		EXPECT_GT(Num("N" + std::to_string(w)), 0.0);
		EXPECT_LE(Num("N" + std::to_string(w)), 3.6) << "the lane width is at most 3.6 m";
		EXPECT_GT(FindRow("B", " DB L-1차선"), 0) << "a lane case's title";
	}
	dm.GetBridge()->m_nNonComposite = 0;
}

// The slab's weight row by row: each vertex of the slab load once, its
// thickness times the concrete's unit weight (kN/m³) giving the load
// (kN/m); the restraint concrete of TU girders numbers the later sections
// one further; the class loads in kN and kN/m.
TEST_F(FrameSheetsTest, LateralSlabRowsRestraintConcreteAndClassLoads)
{
	CCalcData* pData = dm.GetCalcData();
	pData->m_nTank = 0;
	pData->m_nTankTrailer = 0;
	pData->m_dUnitWeight[2] = 2.45e-5;  // N/mm³
	// Two truck values (N), the lane load (N/mm) and two lane point loads (N).
	const double grade[5] = {24000.0, 96000.0, 12.7, 108000.0, 156000.0};
	for (int i = 0; i < 5; ++i)
		pData->SetGradeLoad(i, grade[i]);
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	ASSERT_NE(pHLL, nullptr);
	ASSERT_LT(pHLL->GetLoadCaseIndex("BEF_TU"), 0);
	std::vector<double> ends;  // the load (kN/m) at each vertex, in order
	for (long e = 0; e < pHLL->GetElementSize(); ++e)
		if (const CLoadForce* p = pHLL->GetElement((WORD)e)->GetLoadForce(0))
			for (int i = 0; i < p->GetTrapForceSize(); ++i)
			{
				ends.push_back(-p->GetTrapForce(i)->m_vForceStt.z);
				ends.push_back(-p->GetTrapForce(i)->m_vForceEnd.z);
			}
	ASSERT_GE(ends.size(), 2u);

	for (const bool bTU : {false, true})
	{
		if (bTU)
			pHLL->m_szLCName.Add("BEF_TU");
		Open("Calcbook2.dll", "4.3 작용하중의 산정(1)");
		pMold->WriteLateralDistribution();
		xl.Recalculate();
		const long w1 = FindRow("C", "W1");
		ASSERT_GT(w1, 0);
		const long nRows = (long)ends.size() / 2 + 1;
		for (long k = 0; k < nRows; ++k)
		{
			const std::string r = std::to_string(w1 + k);
			ASSERT_EQ(Text("C" + r), "W" + std::to_string(k + 1)) << "one row a vertex, none skipped";
			const double w = k + 1 < nRows ? ends[2 * k] : ends.back();
			EXPECT_NEAR(Num("W" + r), w, 1e-9) << r;
			EXPECT_NEAR(Num("T" + r), 24.5, 1e-9) << "kN/m³";
			EXPECT_NEAR(Num("P" + r) * Num("T" + r), Num("W" + r), 1e-6) << "thickness × unit weight";
		}
		EXPECT_EQ(Text("C" + std::to_string(w1 + nRows)), "") << "no row after the last vertex";

		const int n = bTU ? 1 : 0;
		auto title = [&](const char* f, int k) {
			char s[128];
			std::snprintf(s, sizeof s, f, k + n);
			return std::string(s);
		};
		EXPECT_EQ(FindRow("B", "2) 합성전 고정하중 (구속콘크리트 자중)") > 0, bTU);
		EXPECT_GT(FindRow("B", title("%d) 합성후 고정하중", 2)), 0) << bTU;
		EXPECT_GT(FindRow("B", title("%d) 활 하 중", 3)), 0) << bTU;
		const long m = FindRow("B", title("%d) 활하중의 크기", 4));
		ASSERT_GT(m, 0) << bTU;
		EXPECT_EQ(Text("C" + std::to_string(m + 1)), "DB - 24");
		EXPECT_DOUBLE_EQ(Num("G" + std::to_string(m + 2)), 24.0) << "N to kN";
		EXPECT_DOUBLE_EQ(Num("G" + std::to_string(m + 3)), 96.0);
		EXPECT_EQ(Text("C" + std::to_string(m + 4)), "DL - 24");
		EXPECT_DOUBLE_EQ(Num("E" + std::to_string(m + 5)), 12.7) << "N/mm is kN/m";
		EXPECT_DOUBLE_EQ(Num("E" + std::to_string(m + 6)), 108.0);
		EXPECT_DOUBLE_EQ(Num("E" + std::to_string(m + 7)), 156.0);
	}
}

TEST_F(FrameSheetsTest, CarriagewaysBetweenBarriersAndTheirLanes)
{
	// A barrier between two runs of carriageway nodes: a strip of 2.5 m
	// without a design lane, then 7.55 m with two lanes.
	CDararIzidurApp* pBridge = dm.GetBridge();
	const double lengths[] = {450.0, 2500.0, 600.0, 7550.0, 450.0};
	const long types[] = {1, 0, 1, 0, 1};
	pBridge->m_nQtyHDanNode = 5;
	for (long i = 0; i < 5; ++i)
	{
		pBridge->SetLengthHDanByLine(i, lengths[i]);
		pBridge->SetValueTypeHDan(i, 1, types[i]);
	}
	Open("Calcbook2.dll", "4.3 작용하중의 산정(1)");
	pMold->WriteLateralDistribution();
	xl.Recalculate();
	const long a = FindRow("C", "횡단 1");
	ASSERT_GT(a, 0);
	EXPECT_EQ(Text("C" + std::to_string(a + 1)), "횡단 2");
	EXPECT_EQ(FindRow("C", "횡단 3"), 0);
	EXPECT_DOUBLE_EQ(Num("F" + std::to_string(a)), 2.5);
	EXPECT_EQ(Text("J" + std::to_string(a)), "0");
	EXPECT_EQ(Text("N" + std::to_string(a)), "-") << "no lane, no lane width (and no error cell)";
	EXPECT_DOUBLE_EQ(Num("F" + std::to_string(a + 1)), 7.55);
	EXPECT_EQ(Text("J" + std::to_string(a + 1)), "2");
	EXPECT_DOUBLE_EQ(Num("N" + std::to_string(a + 1)), 3.6) << "7.55 / 2 kept to 3.6 m";
}

TEST_F(FrameSheetsTest, TankAndTrailerShowTheirTrackAndWheelDimensions)
{
	// Every vehicle value its own number, so that a value from another
	// place of the vehicle table shows.
	CCalcData* pData = dm.GetCalcData();
	for (int i = 0; i < 19; ++i)
		pData->m_dTank[i] = 100.0 + i;
	pData->m_nTank = 1;
	pData->m_nTankTrailer = 1;
	Open("Calcbook2.dll", "4.3 작용하중의 산정(1)");
	pMold->WriteLateralDistribution();
	xl.Recalculate();
	auto rowOf = [&](const std::string& col, double v) {
		for (long r = 1; r < 3000; ++r)
			if (Num(col + std::to_string(r)) == v)
				return r;
		return 0L;
	};
	const long t = rowOf("E", 105.0);  // the track contact length L1
	ASSERT_GT(t, 0);
	EXPECT_EQ(Num("L" + std::to_string(t)), 106.0) << "the track width B1";
	EXPECT_EQ(Num("N" + std::to_string(t)), 107.0) << "the inner distance between the tracks B2";
	const long a = rowOf("D", 109.0);  // the trailer's axle spacing L1
	ASSERT_GT(a, 0);
	EXPECT_EQ(Num("G" + std::to_string(a)), 110.0);
	EXPECT_EQ(Num("K" + std::to_string(a)), 111.0);
	EXPECT_EQ(Num("N" + std::to_string(a)), 112.0);
	EXPECT_EQ(Num("Q" + std::to_string(a - 2)), 113.0) << "the wheel width B1";
	EXPECT_EQ(Num("R" + std::to_string(a - 3)), 114.0) << "the inner distance between the wheels B2";
	EXPECT_EQ(Num("F" + std::to_string(a + 2)), 116.0);
	EXPECT_EQ(Num("L" + std::to_string(a + 2)), 117.0);
	EXPECT_EQ(Num("R" + std::to_string(a + 2)), 118.0);
}

TEST_F(FrameSheetsTest, LateralModelPicturesHaveInk)
{
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(1)");
	pMold->WriteLateralDistribution();
	ASSERT_GE(Sheet().m_Pictures.size(), 2u) << "the slab, the superimposed loads and the lane cases";
	QImage img;
	const auto& png = *Sheet().m_Pictures[0].m_pPng;
	ASSERT_TRUE(img.loadFromData(png.data(), (int)png.size(), "PNG"));
	long nInked = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInked += qGray(img.pixel(x, y)) < 160 && qAlpha(img.pixel(x, y)) > 0;
	EXPECT_GT(nInked, 100);
	CXLControl::RemoveTmpFiles();
}

TEST_F(FrameSheetsTest, ModelPictureOnlyWithTheBox)
{
	Open("Calcbook2.dll", "4.4 가) 모델링");
	pMold->WriteFrameModelFigure();
	EXPECT_EQ(pMold->m_nRow, 3);
	EXPECT_TRUE(Sheet().m_Pictures.empty());
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	Open("Calcbook2.dll", "4.4 가) 모델링");
	pMold->WriteFrameModelFigure();
	EXPECT_EQ(pMold->m_nRow, 3) << "the picture does not move the cursor";
	ASSERT_EQ(Sheet().m_Pictures.size(), 1u);
	EXPECT_EQ(Sheet().m_Pictures[0].m_nRow, 2) << "from row 3";
	QImage img;
	const auto& png = *Sheet().m_Pictures[0].m_pPng;
	ASSERT_TRUE(img.loadFromData(png.data(), (int)png.size(), "PNG"));
	long nInked = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInked += qGray(img.pixel(x, y)) < 160 && qAlpha(img.pixel(x, y)) > 0;
	EXPECT_GT(nInked, 100);
	CXLControl::RemoveTmpFiles();
}

// The frame model goes in from row 3 and ends above the note that explains
// how the model is made, which follows it directly; a wide model stays
// inside the 27 columns of the sheet.
TEST_F(FrameSheetsTest, ModelPictureStandsFromRowThreeAboveTheNote)
{
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	Open("Calcbook2.dll", "4.4 가) 모델링");
	pMold->WriteFrameModelFigure();
	ASSERT_EQ(Sheet().m_Pictures.size(), 1u);
	const CXLPicture& pic = Sheet().m_Pictures[0];
	auto rowTop = [&](long nRow) {
		double d = 0.0;
		for (long r = 0; r + 1 < nRow; ++r)
			d += Sheet().GetRowHeight((int)r);
		return d;
	};
	long nNote = 0;
	for (long r = 3; r <= 80 && nNote == 0; ++r)
		if (Text("B" + std::to_string(r)).rfind("※ 주형은", 0) == 0)
			nNote = r;
	ASSERT_GT(nNote, 3) << "the note on the model";
	const double dTop = rowTop(pic.m_nRow + 1) + pic.m_dOffsetY;
	const double dBottom = dTop + pic.m_dHeight;
	EXPECT_NEAR(dTop, rowTop(3), 1e-6);
	EXPECT_LE(dBottom, rowTop(nNote)) << "the picture covers the note";
	EXPECT_GT(dBottom, rowTop(nNote - 2)) << "the note follows the picture";
	auto colLeft = [&](int nCol) {
		double d = 0.0;
		for (int c = 0; c < nCol; ++c)
			d += Sheet().GetColumnWidthPoints(c);
		return d;
	};
	EXPECT_LE(colLeft(pic.m_nCol) + pic.m_dOffsetX + pic.m_dWidth, colLeft(27) + 1e-6);
	CXLControl::RemoveTmpFiles();
}

// Every number of the girder chapter's load, section and force sheets
// shows in its cell at the sheet's widths: the self-weight per metre of
// each section line (also of the copied lines), the restraint concrete's
// weight, second moments past 10¹¹ mm⁴ and member forces of five digits.
class GirderSheetValueWidths : public ForceSheetsTest
{
protected:
	void ExpectEveryNumberShows(const char* szWhat)
	{
		xl.Recalculate();
		EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>()) << szWhat;
	}
};

TEST_F(GirderSheetValueWidths, SelfWeightLinesOfPlateGirders)
{
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	ASSERT_GT(Num("W7"), 0.0) << "a second line copied from the first";
	ExpectEveryNumberShows("4.3 작용하중의 산정(3)");
}

TEST_F(GirderSheetValueWidths, MemberForceTablesAndTheirTotals)
{
	// A live-load moment of a long span at the first end of the first element.
	pCalc->GetModelingResult(3)->GetElementResult(0)->m_dValue[7][4][0] = -23456.789;
	Open("Calcbook3.dll", "4.4 라) 부재력집계");
	pMold->WriteMemberForce();
	ExpectEveryNumberShows("4.4 라) 부재력집계");
	const long r = FindRow("A", "  < Girder 1 >");
	ASSERT_GT(r, 0);
	EXPECT_NEAR(Num("F" + std::to_string(r + 3)), -23456.789, 1e-9) << "the value keeps its digits";
	Open("Calcbook3.dll", "4.4 마) 작용하중별 부재력집계");
	pMold->WriteVehicleForce();
	ExpectEveryNumberShows("4.4 마) 작용하중별 부재력집계");
	// The template sheet as a run without the member-force sheets keeps it.
	Open("Calcbook3.dll", "4.4 라) 부재력집계");
	ExpectEveryNumberShows("the template of 4.4 라) 부재력집계");
}

TEST_F(GirderSheetValueWidths, ForceSummaryWarpingAndSecondaryStress)
{
	// Forces of a long span in every column of the summary.
	for (long k : {0, 2, 3, 4})
		for (int slot = 0; slot < CElementResult::kSlot; ++slot)
			pCalc->GetModelingResult(k)->GetElementResult(0)->m_dValue[slot][4][0] = -12345.678;
	Open("Calcbook3.dll", "4.4 바) 부재력 요약");
	pMold->WriteForceSummary();
	ExpectEveryNumberShows("4.4 바) 부재력 요약");
	// The section constants of a real girder run to 10^9 and 10^16.
	Open("Calcbook3.dll", "4.5 뒴비틀림(WARPING TORSION)");
	pMold->WriteWarpingTorsion();
	ASSERT_GT(Num("Q28"), 1.0e8);
	ExpectEveryNumberShows("4.5 뒴비틀림(WARPING TORSION)");
	Open("Calcbook3.dll", "4.6 2차응력");
	pMold->WriteSecondaryStress();
	ExpectEveryNumberShows("4.6 2차응력");
}

TEST_F(ModelSheetsTest, TUSectionPropertiesAndRestraintConcreteShow)
{
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	Make();
	velmo_test::RunTransverse(dm, *pCalc);
	CFemModelingCalc fem(&dm, pCalc.get());
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	for (const char* szSheet : {"4.4 나) 단면제원", "4.3 작용하중의 산정(3)"})
	{
		Open("Calcbook2.dll", szSheet);
		if (std::string(szSheet) == "4.4 나) 단면제원")
			pMold->WriteSectionProperty();
		else
			pMold->WriteGirderLoads();
		xl.Recalculate();
		EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>()) << szSheet;
	}
}

// Flanges 1.2 m wide give second moments past 10¹¹ mm⁴: they drop
// their decimal (or, past twelve digits, show an exponent) and show.
class HeavySectionWidths : public ModelSheetsTest
{
protected:
	void SetUp() override
	{
		ModelSheetsTest::SetUp();
		velmo_test::GivePlates(dm);
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
			for (long nRow = 0; nRow < 2; ++nRow)
			{
				auto* pChain = static_cast<CPlateFactChain*>(dm.GetBridge()->GetGirder(g)->GetFactChain(nRow, 0));
				ASSERT_NE(pChain, nullptr) << g << " " << nRow;
				pChain->m_dWidth = 1200.0;
				pChain->m_dThick = 90.0;
			}
		velmo_test::RunTransverse(dm, *pCalc);
		CFemModelingCalc fem(&dm, pCalc.get());
		ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	}
};

TEST_F(HeavySectionWidths, SecondMomentsPastTenToTheEleven)
{
	Open("Calcbook2.dll", "4.4 나) 단면제원");
	pMold->WriteSectionProperty();
	xl.Recalculate();
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>());
	// I22 of the composite section of the first block: the wide flanges.
	EXPECT_GT(Num("P5"), 1e11);
	EXPECT_EQ(xl.GetBook()->GetDisplayText(xl.GetActiveSheetIndex(), 4, 15).find('.'), std::string::npos);
}

// A second moment keeps its decimal while it fits its four columns.
TEST_F(FrameSheetsTest, SectionPropertiesKeepTheirDecimalWhereItFits)
{
	Open("Calcbook2.dll", "4.4 나) 단면제원");
	pMold->WriteSectionProperty();
	EXPECT_EQ(xl.GetBook()->GetDisplayText(xl.GetActiveSheetIndex(), 3, 7).find('.') != std::string::npos, true)
	    << "the steel area " << xl.GetBook()->GetDisplayText(xl.GetActiveSheetIndex(), 3, 7);
}

}  // namespace

namespace
{
// A load table's unit says what its values are: a barrier stands on the
// model as a point load (kN), the pavement as a distributed load (kN/m).
TEST_F(FrameSheetsTest, LoadTablesNameTheUnitOfTheirLoads)
{
	Open("Calcbook2.dll", "4.3 작용하중의 산정(1)");
	pMold->WriteLateralDistribution();
	auto unitBelow = [&](const std::string& title) {
		const long t = FindRow("C", title);
		const long h = t > 0 ? FindRow("V", "하중크기", t) : 0;
		return h > 0 ? Text("V" + std::to_string(h + 1)) : std::string("(none)");
	};
	EXPECT_EQ(unitBelow("(1) 포장 하중"), "(kN/m)");
	EXPECT_EQ(unitBelow("(2) 방호벽 하중"), "(kN)");
}

// A girder section that no joint of the model carries any more (the plates
// changed after the analysis) keeps its block of three rows: its number row
// says so instead of spanning the composite row.
TEST_F(FrameSheetsTest, SectionWithoutJointsKeepsItsNumberRow)
{
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	ASSERT_NE(pFEM, nullptr);
	ASSERT_GT(pFEM->GetFrameSectionSize(), 0);
	ASSERT_EQ(pFEM->GetFrameSection(0)->m_nKind, 0);
	pFEM->GetFrameSection(0)->m_dI33 *= 3.0;
	Open("Calcbook2.dll", "4.4 나) 단면제원");
	pMold->WriteSectionProperty();
	EXPECT_EQ(Text("A4"), "단면 - 1");
	EXPECT_EQ(Text("D5"), "합성후");
	EXPECT_GT(Num("L5"), 0.0) << "the composite values stay";
	EXPECT_EQ(Text("D6"), "절점번호");
	EXPECT_EQ(Text("H6"), "해당 절점 없음");
	EXPECT_EQ(Text("A7"), "단면 - 2");
}

// A carriageway of ten lanes and more: "DBR-10" is the tenth lane loaded
// from the right, not a new side.
TEST_F(ModelSheetsTest, LaneTablesOfTenLanesAndMoreKeepTheirSides)
{
	dm.GetCalcData()->m_nTank = 0;
	dm.GetCalcData()->m_nTankTrailer = 0;
	pCalc->MakeHLLFemData(1);
	CFEMManage* pHLL = pCalc->GetHLLFemData(0);
	for (const char* side : {"L", "R"})
		for (int n = 1; n <= 11; ++n)
		{
			CString c;
			c.Format("DB%s-%d", side, n);
			pHLL->m_szLCName.Add(c);
		}
	for (long j = 0; j < 5; ++j)
	{
		CJoint* pJ = pHLL->AddJoint((unsigned short)j, j * 2.0, 0.0, 0.0);
		for (long k = 0; k < 22; ++k)
			pJ->MakeResultForce(k)->m_vForce.z = 0.1 * j + k / 100.0;
	}
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->m_nRow = 100;
	pMold->WriteLiveLoads();
	EXPECT_EQ(Text("B103"), "L->R");
	EXPECT_TRUE(report_test::IsMerged(xl, 102, 1, 112, 2)) << "over the eleven left lanes";
	EXPECT_EQ(Text("B114"), "R->L");
	EXPECT_TRUE(report_test::IsMerged(xl, 113, 1, 123, 2)) << "over the eleven right lanes";
	EXPECT_EQ(Count("B", "L->R"), 1);
	EXPECT_EQ(Text("D123"), "10 차선");
	EXPECT_EQ(Text("D124"), "11 차선");
	EXPECT_EQ(Text("R124"), "Sf=0.750");
}
}  // namespace

// A TU-girder bridge: the self-weight part has no cross-beam line, the
// restraint concrete block follows the section lines with one line a
// section repeating its weight, the cross beams come under "4) 가로보 +
// 바닥판 자중" and the dead load after composite action is numbered 5.
TEST_F(ModelSheetsTest, TULoadSheetPutsTheCrossBeamsUnderTheDeckWeight)
{
	velmo_test::BuildBridge(dm);
	velmo_test::GivePlates(dm);
	Make();
	velmo_test::RunTransverse(dm, *pCalc);
	CFemModelingCalc fem(&dm, pCalc.get());
	ASSERT_TRUE(fem.MakeFrameModeling()) << fem.GetLastError().GetString();
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	CFEMManage* pFEM = pCalc->GetModelingFemData(0);
	long nSec = 0;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		nSec += pFEM->GetFrameSection(i)->m_nKind == 0;
	ASSERT_GT(nSec, 0);
	Open("Calcbook2.dll", "4.3 작용하중의 산정(3)");
	pMold->WriteGirderLoads();
	xl.Recalculate();
	// Rows 6 on: the section lines, then the restraint concrete block.
	for (long k = 1; k <= nSec; ++k)
		EXPECT_EQ(Text("C" + std::to_string(5 + k)), "· 단면 - " + std::to_string(k) + " :");
	const long b = FindRow("B", "3) 구속콘크리트 자중");
	ASSERT_EQ(b, 6 + nSec + 1) << "no cross-beam line between";
	const std::string v = std::to_string(b + 1);
	const double dW = Num("C" + v) * Num("G" + v) * Num("K" + v);
	EXPECT_GT(dW, 0.0);
	EXPECT_NEAR(Num("Q" + v), dW, 1e-9);
	for (long k = 1; k <= nSec; ++k)
	{
		const std::string row = std::to_string(b + 6 + k);
		EXPECT_EQ(Text("C" + row), "· 단면 - " + std::to_string(k) + " :");
		EXPECT_NEAR(Num("L" + row), dW, 1e-9) << "the block's weight, row " << row;
	}
	const long d = FindRow("B", "4) 가로보 + 바닥판 자중");
	ASSERT_GT(d, b + 6 + nSec);
	EXPECT_EQ(Text("C" + std::to_string(d + 1)), "· 가로보 - 1 :");
	EXPECT_EQ(FindRow("B", "2) 합성전 고정하중(슬래브 자중)"), 0);
	EXPECT_GT(FindRow("B", "5) 합성후 고정하중"), d);
	EXPECT_EQ(FindRow("B", "3) 합성후 고정하중"), 0);
}
