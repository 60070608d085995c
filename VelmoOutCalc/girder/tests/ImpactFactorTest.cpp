// Sheet "4.3 작용하중의 산정(2)": the impact factors of the spans and the
// interior supports as live formulas over named cells.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/analysis/FemHLLCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/tests/GirderFixture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace
{

class ImpactFactorSheetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		dm.GetCalcData()->SetWindLoad(0);
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pMold = pStd->GetDesignOfMold();
		pCell = pStd->GetVelmoOutCalcXL();
	}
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
		ASSERT_TRUE(xl.SetActiveSheet("4.3 작용하중의 산정(2)"));
		pMold->m_pXL = &xl;
		pMold->WriteWindLoad();
		pMold->WriteImpactFactor();
		xl.Recalculate();
	}
	// The text a named cell shows.
	std::string Named(const std::string& name)
	{
		const CString ref = pCell->GetCellRef(name.c_str());
		EXPECT_FALSE(ref.IsEmpty()) << name;
		return std::string(xl.GetXL(ref));
	}
	// The value behind a named cell, not the text its format shows.
	double NamedValue(const std::string& name)
	{
		const std::string ref = std::string(pCell->GetCellRef(name.c_str()));
		EXPECT_FALSE(ref.empty()) << name;
		int c = 0;
		size_t i = 0;
		for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
			c = c * 26 + (ref[i] - 'A' + 1);
		const CXLValue v = xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), std::atoi(ref.c_str() + i) - 1, c - 1);
		EXPECT_TRUE(v.IsNumber()) << name << " " << ref;
		return v.m_dNumber;
	}
	// The cell right of a named cell's row in column col.
	std::string OnRowOf(const std::string& name, const char* col)
	{
		std::string ref = std::string(pCell->GetCellRef(name.c_str()));
		size_t i = 0;
		while (i < ref.size() && !(ref[i] >= '0' && ref[i] <= '9'))
			++i;
		return std::string(xl.GetXL((std::string(col) + ref.substr(i)).c_str()));
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignOfMold* pMold = nullptr;
	CVelmoOutCalcXL* pCell = nullptr;
	CXLControl xl{0};
};

TEST_F(ImpactFactorSheetTest, WithoutWindTheTitleStandsInRowOne)
{
	struct Case
	{
		long nType;
		const char* title;
	} cases[] = {{0, "5) 충 격 계 수"}, {2, "6) 충 격 계 수"}};
	for (const Case& c : cases)
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(c.nType);
		Write();
		EXPECT_EQ(std::string(xl.GetXL("B1")), c.title) << c.nType;
		EXPECT_EQ(std::string(xl.GetXL("B59")), "") << "the wind rows are gone";
	}
}

// The tank and the trailer take the impact factors stored with them, as the
// load combinations do; without either load the sheet names none.
TEST_F(ImpactFactorSheetTest, MilitaryLoadsTakeTheirStoredImpactFactors)
{
	const struct
	{
		int nTank, nTrailer;
		double dTank, dTrailer;  // percent
		const char* text;        // the line under the span list, "" when none
	} cases[] = {
	    {1, 1, 20.0, 10.0, "다만, 군용하중에는 입력된 충격계수를 적용한다 : 탱크궤도하중 i = 0.2, 탱크 트레일러 하중 i = 0.1"},
	    {1, 0, 15.0, 10.0, "다만, 군용하중에는 입력된 충격계수를 적용한다 : 탱크궤도하중 i = 0.15"},
	    {0, 1, 15.0, 25.0, "다만, 군용하중에는 입력된 충격계수를 적용한다 : 탱크 트레일러 하중 i = 0.25"},
	    {0, 0, 15.0, 15.0, ""},
	    // A stored value that is no percentage is missing: the analysis
	    // takes the code's 0.15, and so does the line.
	    {1, 1, -1.0, std::nan(""), "다만, 군용하중에는 입력된 충격계수를 적용한다 : 탱크궤도하중 i = 0.15, 탱크 트레일러 하중 i = 0.15"},
	};
	for (const auto& c : cases)
	{
		CCalcData* pData = dm.GetCalcData();
		pData->m_nTank = c.nTank;
		pData->m_nTankTrailer = c.nTrailer;
		pData->m_dTank[8] = c.dTank;
		pData->m_dTank[15] = c.dTrailer;
		Write();
		std::string line;
		long nSpanTitle = 0;
		for (long r = 1; r < 40; ++r)
		{
			const std::string t(xl.GetXL(("C" + std::to_string(r)).c_str()));
			if (t.rfind("다만", 0) == 0)
				line = t;
			if (t.rfind("◁ 제 1 지간", 0) == 0 && nSpanTitle == 0)
				nSpanTitle = r;
		}
		EXPECT_EQ(line, c.text) << c.nTank << c.nTrailer;
		// One blank row between the lead-in (and the military line, when
		// there is one) and the first span's block.
		const long nLead = [&] {
			for (long r = 1; r < 40; ++r)
				if (std::string(xl.GetXL(("C" + std::to_string(r)).c_str())).rfind("따라서", 0) == 0)
					return r;
			return 0L;
		}();
		ASSERT_NE(nLead, 0);
		EXPECT_EQ(nSpanTitle, nLead + (*c.text ? 3 : 2)) << c.nTank << c.nTrailer;
	}
}

TEST_F(ImpactFactorSheetTest, SpanFactorsAreCappedAtPointThree)
{
	SetSpans({40.0, 5.0});
	Write();
	EXPECT_NEAR(NamedValue("I_1"), 0.1875, 1e-9);
	EXPECT_EQ(OnRowOf("I_1", "Q"), "<");
	EXPECT_NEAR(NamedValue("JIGAN_I_1"), 0.1875, 1e-9);
	EXPECT_NEAR(NamedValue("I_2"), 15.0 / 45.0, 1e-9);
	EXPECT_EQ(OnRowOf("I_2", "Q"), ">");
	EXPECT_NEAR(NamedValue("JIGAN_I_2"), 0.3, 1e-9);
	// The interior support takes the mean of the two spans: 40 + 22.5.
	EXPECT_NEAR(NamedValue("I_IN_1"), 15.0 / 62.5, 1e-9);
}

TEST_F(ImpactFactorSheetTest, InteriorSupportBetweenThirtyAndFiftyMetres)
{
	SetSpans({30.0, 50.0});
	Write();
	EXPECT_NEAR(NamedValue("L1_PRE"), 30.0, 1e-9);
	EXPECT_NEAR(NamedValue("L2_POST"), 50.0, 1e-9);
	EXPECT_NEAR(NamedValue("I_IN_1"), 15.0 / 80.0, 1e-9) << "the denominator is 40 + (30 + 50) / 2 = 80";
	EXPECT_NEAR(NamedValue("JIJUM_I_1"), 0.1875, 1e-9);
}

TEST_F(ImpactFactorSheetTest, TheMaximumOfOneSpanReadsItsOneFactor)
{
	SetSpans({30.0});
	Write();
	EXPECT_TRUE(pCell->GetCellRef("I_IN_1").IsEmpty()) << "no interior support";
	long nRow = 0;
	for (long r = 1; r < 60 && nRow == 0; ++r)
		if (std::string(xl.GetXL(("C" + std::to_string(r)).c_str())) == "∴ 계산된 충격계수 중 가장 큰")
			nRow = r;
	ASSERT_NE(nRow, 0);
	EXPECT_NEAR(xl.GetBook()->GetValue(xl.GetActiveSheetIndex(), nRow - 1, 10).m_dNumber, 15.0 / 70.0, 1e-9);
	EXPECT_EQ(std::string(xl.GetXL(("N" + std::to_string(nRow)).c_str())), "를 적용함");
}

TEST_F(ImpactFactorSheetTest, WithWindTheBarrierBlocksFollowTheSwitches)
{
	// Row of the impact title once the deletions are carried out.
	struct Case
	{
		int nLeft, nRight;
		long nTitleRow;
	} cases[] = {{0, 0, 7}, {1, 1, 41}, {1, 0, 34}, {0, 1, 34}};
	for (const Case& c : cases)
	{
		dm.GetCalcData()->SetWindLoad(1);
		dm.GetCalcData()->m_PartTable[0].m_nSoundWall = c.nLeft;
		dm.GetCalcData()->m_PartTable[1].m_nSoundWall = c.nRight;
		dm.GetCalcData()->m_PartTable[0].m_dSoundWall[1] = 2500.0;
		dm.GetCalcData()->m_PartTable[1].m_dSoundWall[1] = 3000.0;
		Write();
		EXPECT_EQ(std::string(xl.GetXL(("B" + std::to_string(c.nTitleRow)).c_str())), "6) 충 격 계 수")
		    << c.nLeft << c.nRight;
		EXPECT_EQ(std::string(xl.GetXL("B1")), "5) 풍 하 중");
		EXPECT_EQ(std::string(xl.GetXL("B4")).rfind("< ", 0), 0u) << "the location line";
		EXPECT_EQ(std::string(xl.GetXL(("B" + std::to_string(c.nTitleRow - 2)).c_str())), "")
		    << "no location follows the only one";
		if (c.nLeft)
		{
			EXPECT_NEAR(std::atof(xl.GetXL("O8")), 2.5, 1e-9) << "the left barrier's height";
		}
	}
}

// Girders of varying height: one location per support, each a copy of the
// template's blocks under its own location line with that support's girder
// height; below the last location no template label is left over.
TEST_F(ImpactFactorSheetTest, VariableHeightGirdersGiveOneLocationPerSupport)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->SetVariableDepth(TRUE);
	pBridge->m_nJiganLong[1][0] = 1;
	pBridge->m_dJiganValue[1][0] = 1500.0;
	ASSERT_TRUE(pBridge->IsByunDanInBridge());
	const long nSupports = pBridge->m_nQtyJigan + 1;
	dm.GetCalcData()->SetWindLoad(1);
	for (const auto& [nLeft, nRight, nPerLocation] : {std::tuple{1, 1, 35L}, std::tuple{0, 0, 1L}})
	{
		dm.GetCalcData()->m_PartTable[0].m_nSoundWall = nLeft;
		dm.GetCalcData()->m_PartTable[1].m_nSoundWall = nRight;
		dm.GetCalcData()->m_PartTable[0].m_dSoundWall[1] = 2500.0;
		dm.GetCalcData()->m_PartTable[1].m_dSoundWall[1] = 3000.0;
		Write();
		// Title, two rows, the locations, the two rows after them.
		const long nTitle = 3 + nSupports * nPerLocation + 3;
		EXPECT_EQ(std::string(xl.GetXL(("B" + std::to_string(nTitle)).c_str())), "6) 충 격 계 수") << nLeft;
		for (long i = 0; i < nSupports; ++i)
		{
			const long nLine = 4 + i * nPerLocation;
			const std::string sLine(xl.GetXL(("B" + std::to_string(nLine)).c_str()));
			EXPECT_EQ(sLine.rfind("< " + std::string((LPCTSTR)pBridge->m_strJijumName[i]) + " 위치 : STA.", 0), 0u)
			    << nLeft << " location " << i << ": " << sLine;
			if (nLeft)
			{
				CPlateBasicIndex* pBx = pBridge->GetGirder(-1)->GetBxOnJijum(i);
				EXPECT_NEAR(std::atof(xl.GetXL(("G" + std::to_string(nLine + 4)).c_str())),
				            pBx->GetHeightGirderByBx(1) * 0.001, 1e-3)
				    << "the girder height at support " << i;
			}
		}
		for (long r = 4 + nSupports * nPerLocation; r < nTitle; ++r)
			EXPECT_EQ(std::string(xl.GetXL(("B" + std::to_string(r)).c_str())), "") << nLeft << " row " << r;
	}
}

// The wind section works out the wind load from the values it shows, as the
// lateral-distribution model loads it: over the whole depth D = H + ts + hb
// from outside in, and over the barrier alone from inside out where only
// one side has a barrier (도.설.기 2.1.10, [4.0 - 0.2 B/D] per metre of
// depth below B/D = 8, never less than 6.0 kN/m).
TEST_F(ImpactFactorSheetTest, TheWindSectionWorksOutTheWindLoadOfEitherDirection)
{
	dm.GetCalcData()->SetWindLoad(1);
	dm.GetCalcData()->m_PartTable[0].m_nSoundWall = 1;
	dm.GetCalcData()->m_PartTable[1].m_nSoundWall = 0;
	dm.GetBridge()->m_dGeneral[0] = 12000.0;
	for (double hb : {2500.0, 500.0})
	{
		dm.GetCalcData()->m_PartTable[0].m_dSoundWall[1] = hb;
		Write();
		auto num = [&](const char* szRef) { return std::atof(xl.GetXL(szRef)); };
		const double B = num("G6"), H = num("G8"), ts = num("K8");
		ASSERT_NEAR(B, 12.0, 1e-9);
		ASSERT_GT(ts, 0.0);
		EXPECT_NEAR(num("O8"), hb / 1000.0, 1e-9);
		const double D = H + ts + hb / 1000.0;
		EXPECT_NEAR(num("O10"), D, 1e-3);
		EXPECT_NEAR(num("O11"), B / D, 1e-3);
		EXPECT_NEAR(num("O13"), CFemHLLCalc::GetWindLoad(B, D, D), 2e-3) << hb;
		EXPECT_NEAR(num("O22"), CFemHLLCalc::GetWindLoad(B, D, hb / 1000.0), 2e-3) << hb;
		EXPECT_EQ(std::string(xl.GetXL("R13")), "kN/m");
	}
	// A low barrier: the wind from inside out is the code's least 6.0 kN/m.
	EXPECT_NEAR(std::atof(xl.GetXL("O22")), 6.0, 1e-9);
	// Without the bridge's width there is no ratio: the least wind load, as
	// the model takes it.
	dm.GetBridge()->m_dGeneral[0] = 0.0;
	Write();
	EXPECT_NEAR(std::atof(xl.GetXL("O13")), 6.0, 1e-9);
}

}  // namespace
