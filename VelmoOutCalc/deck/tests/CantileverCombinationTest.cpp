// The load combinations of a cantilever sheet: which combinations each case
// writes, their titles and formulas over the load items' cells, and the
// governing moment "MAXMOMENT" the section design reads.
#include "VelmoOutCalc/deck/tests/DeckSectionBook.h"

#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/crossmember/PlateFactChain.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace deck_cantilever
{

namespace rec = deck_record;

class CantileverCombinationTest : public deck_section::DeckSectionBook
{
protected:
	void SetUp() override
	{
		DeckSectionBook::SetUp();
		// The inputs the wheel arms are made of: overhang 1200, F = 150 at the
		// design Bx, the left barrier 30 from the edge and 420 wide.
		CDararIzidurApp* pBridge = dm.GetBridge();
		ASSERT_NEAR(pBridge->m_dWidthSlabLeft, 1200.0, 1e-9);
		ASSERT_NE(pFloor->m_pBxMinFlange, nullptr);
		ASSERT_NEAR(pBridge->GetGirder(0)->GetLengthSharpOnBx(pFloor->m_pBxMinFlange, TRUE), 150.0, 1e-9);
		ASSERT_NE(pFloor->m_pGuardWall, nullptr);
		ASSERT_NEAR(pFloor->m_pGuardWall->GetWidth(), 420.0, 1e-9);
		ASSERT_NEAR(pFloor->m_pGuardWall->m_D1, 30.0, 1e-9);
		Roadway();
	}
	// A roadway cantilever, straight, no tank or trailer.
	void Roadway()
	{
		for (long s = 0; s < 2; ++s)
		{
			rec::Walkway(Calc(), s) = 0;
			rec::Walkway2(Calc(), s) = 0;
			rec::LengthLoad(Calc(), s) = 375.0;
			rec::Radius(Calc(), s) = 0.0;
		}
		rec::TankOn(Calc()) = 0;
		rec::TrailerOn(Calc()) = 0;
	}
	// The loads of the sample bridge's left sheet.
	void SampleLoads()
	{
		Load("DEADLOAD", 10.0);
		Load("LIVELOAD", 32.5);
		Load("COLLISIONLOAD", 35.1);
		Load("WINDLOAD", 6.48);
	}
	void Write()
	{
		pFloor->WriteCantileverLoadCombination();
		xl.Recalculate();
	}
	// The rows of the block from its first row: the titles at C.
	std::vector<std::string> Titles()
	{
		std::vector<std::string> v;
		for (long r = kFirstRow; r < pFloor->m_nRow; ++r)
		{
			const std::string s = At("C", r);
			if (!s.empty() && s != "Mu")
				v.push_back(s);
		}
		return v;
	}
	// The formula as the book keeps it: without the blanks it was written with.
	static std::string NoBlanks(std::string s)
	{
		s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
		return s;
	}
	std::string MaxFormula() { return NoBlanks(Formula(Ref("MAXMOMENT"))); }
	long CountRefs(const std::string& f)
	{
		long n = 0;
		for (char c : f)
			n += c == ',';
		return n + 1;
	}
};

// The left sheet of the sample bridge: four combinations, the largest the
// collision one, and the block's rows (4 × 3, an empty row, the maximum
// over two rows and one more empty row).
TEST_F(CantileverCombinationTest, SampleRoadwayGivesFourCombinationsAndTheirMaximum)
{
	SampleLoads();
	Write();
	EXPECT_EQ(pFloor->m_nRow, kFirstRow + 12 + 1 + 2 + 1);
	const std::vector<std::string> titles = Titles();
	const std::vector<std::string> expected = {"① 1.3 × 사하중 + 2.15 × 활하중",
	                                           "② 1.3 × 사하중 + 1.3  × 활하중 + 1.3  × 충돌하중",
	                                           "③ 1.3 × 사하중 + 1.3  × 활하중 + 0.65 × 풍하중",
	                                           "④ 1.2 × 사하중 + 1.2  × 풍하중 + 1.2 × 충돌하중",
	                                           "▷ 극한모멘트는 하중조합중에서 가장 큰 값을 사용"};
	EXPECT_EQ(titles, expected);
	EXPECT_NEAR(Value("COMPOSEMU1"), 82.875, 1e-9);
	EXPECT_NEAR(Value("COMPOSEMU2"), 100.88, 1e-9);
	EXPECT_NEAR(Value("COMPOSEMU3"), 59.462, 1e-9);
	EXPECT_NEAR(Value("COMPOSEMU4"), 61.896, 1e-9);
	EXPECT_NEAR(Value("MAXMOMENT"), 100.88, 1e-9);
	EXPECT_EQ(MaxFormula(), "=MAX(" + Ref("COMPOSEMU1") + "," + Ref("COMPOSEMU2") + "," + Ref("COMPOSEMU3") + "," +
	                            Ref("COMPOSEMU4") + ")");
	// The display row shows the substituted values; no title has a suffix.
	EXPECT_EQ(At("F", kFirstRow + 1), "1.3 × 10 + 2.15 × 32.5");
	EXPECT_EQ(At("F", kFirstRow + 4), "1.3 × 10 + 1.3 × 32.5 + 1.3 × 35.1");
	EXPECT_EQ(At("U", kFirstRow), "");
	EXPECT_EQ(At("I", kFirstRow + 2), "kN·m/m");
	EXPECT_EQ(ErrorCells(), "");
}

// The variants of the walkway, no-live-load and walkway-without-design
// cases: which combinations stand, how many keys the maximum takes and how
// many rows the block needs.
TEST_F(CantileverCombinationTest, CasesChooseTheirCombinations)
{
	struct Case
	{
		const char* szName;
		int nWalkway, nWalkwayDesign;
		double dLw;
		bool bWind;
		std::vector<std::string> titles;  // without the "▷" row
		long nMaxKeys;                     // 0: no maximum row
		long nRows;
		bool bCrowd = true;                // the crowd items wrote their moments
		bool bCollision = false;           // the collision item wrote its moment
	} cases[] = {
	    {"walkway with wind", 1, 1, 375.0, true,
	     {"① 1.3 × Md + 2.15 × Ml", "② 1.3 × Md + 1.3 × Ml + 1.3 × Mco", "③ 1.3 × Md + 1.3 × Ml + 0.65 × Mw",
	      "④ 1.2 × Md + 1.2 × Mco + 1.2 × Mw"},
	     4, 16},
	    {"walkway without wind", 1, 1, -1.0, false,
	     {"① 1.3 × Md + 2.15 × Ml", "② 1.3 × Md + 1.3 × Ml + 1.3 × Mco", "③ 1.3 × Md + 1.3 × Ml",
	      "④ 1.2 × Md + 1.2 × Mco "},
	     4, 16},
	    {"no live load with wind", 0, 0, -1.0, true, {"① 1.3 × Md", "② 1.3 × Md + 0.65 × Mw", "③ 1.2 × Md + 1.2 × Mw"}, 3,
	     13},
	    {"no live load without wind", 0, 0, -1.0, false, {"① 1.3 × Md"}, 0, 5},
	    // The barrier is struck where no wheel fits: its collision load is
	    // combined with the dead load, and with the wind.
	    {"no live load, collision and wind", 0, 0, -1.0, true,
	     {"① 1.3 × Md", "② 1.3 × Md + 1.3 × Mco", "③ 1.3 × Md + 0.65 × Mw", "④ 1.2 × Md + 1.2 × Mw + 1.2 × Mco"}, 4,
	     16, true, true},
	    {"no live load, collision without wind", 0, 0, -1.0, false, {"① 1.3 × Md", "② 1.3 × Md + 1.3 × Mco"}, 2, 10,
	     true, true},
	    // The crowd-load flag clear (a project older than it) while the
	    // crowd items stand on the sheet: the crowd moment and thrust are
	    // combined, never left out of the design moment.
	    {"walkway flag alone, crowd items written, no live load", 1, 0, -1.0, false,
	     {"① 1.3 × Md + 2.15 × Ml", "② 1.3 × Md + 1.3 × Ml + 1.3 × Mco", "③ 1.3 × Md + 1.3 × Ml",
	      "④ 1.2 × Md + 1.2 × Mco "},
	     4, 16},
	    {"walkway flag alone, crowd items written, live load", 1, 0, 375.0, true,
	     {"① 1.3 × Md + 2.15 × Ml", "② 1.3 × Md + 1.3 × Ml + 1.3 × Mco", "③ 1.3 × Md + 1.3 × Ml + 0.65 × Mw",
	      "④ 1.2 × Md + 1.2 × Mco + 1.2 × Mw"},
	     4, 16},
	    // No crowd moment either: dead and wind load still give a design
	    // moment, wherever a wheel could stand.
	    {"walkway flag alone without crowd items, live load", 1, 0, 375.0, true,
	     {"① 1.3 × Md", "② 1.3 × Md + 0.65 × Mw", "③ 1.2 × Md + 1.2 × Mw"}, 3, 13, false},
	    {"walkway flag alone without crowd items, no wind", 1, 0, 375.0, false, {"① 1.3 × Md"}, 0, 5, false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szName);
		Cell()->ClearCellNames();
		ASSERT_TRUE(xl.NewXL());
		m_nScratchRow = 1;
		pFloor->m_nRow = kFirstRow;
		rec::Walkway(Calc(), 0) = c.nWalkway;
		rec::Walkway2(Calc(), 0) = c.nWalkwayDesign;
		rec::LengthLoad(Calc(), 0) = c.dLw;
		Load("DEADLOAD", 10.0);
		if (c.bCrowd)
		{
			Load("WALKLOAD", 2.0);
			Load("COLLISIONLOAD_WALK", 3.0);
		}
		if (c.bWind)
			Load("WINDLOAD", 6.48);
		if (c.bCollision)
			Load("COLLISIONLOAD", 35.1);
		Write();
		std::vector<std::string> titles = Titles();
		if (!titles.empty() && titles.back().rfind("▷", 0) == 0)
			titles.pop_back();
		EXPECT_EQ(titles, c.titles);
		EXPECT_EQ(pFloor->m_nRow, kFirstRow + c.nRows);
		if (c.nMaxKeys > 0)
			EXPECT_EQ(CountRefs(MaxFormula()), c.nMaxKeys) << MaxFormula();
		else if (c.titles.size() == 1)
			EXPECT_EQ(Ref("MAXMOMENT"), Ref("COMPOSEMU1"));
		else
			EXPECT_EQ(Ref("MAXMOMENT"), "");
		EXPECT_EQ(ErrorCells(), "");
	}
}

// The walkway combinations take a crowd moment that no item wrote as 0,
// so the governing moment stays a number.
TEST_F(CantileverCombinationTest, WalkwayWithoutCrowdCellsCountsThemAsNothing)
{
	rec::Walkway(Calc(), 0) = 1;
	rec::Walkway2(Calc(), 0) = 1;
	Load("DEADLOAD", 10.0);
	Load("WINDLOAD", 6.48);
	Write();
	EXPECT_EQ(NoBlanks(Formula(Ref("COMPOSEMU1"))), "=1.3*" + Ref("DEADLOAD") + "+2.15*0");
	EXPECT_EQ(At("F", kFirstRow + 4), "1.3 × 10 + 1.3 ×0 + 1.3 × 0");
	// ④ 1.2 Md + 1.2 Mco + 1.2 Mw governs.
	EXPECT_NEAR(Value("MAXMOMENT"), 1.2 * 10.0 + 1.2 * 6.48, 1e-9);
}

// Tank and trailer: ⑤ and ⑥ by the signs of the wheel arms and the radius;
// the general combinations carry the suffix whenever one of the two loads
// applies.
TEST_F(CantileverCombinationTest, TankAndTrailerCombinationsFollowArmsAndRadius)
{
	struct Case
	{
		const char* szName;
		int nTank, nTrailer;
		double dRadius;
		double dBarrierWidth;  // W of the barrier: moves both wheels
		std::vector<std::string> extra;  // titles of ⑤ / ⑥
		std::string maxKeys;             // COMPOSEMU numbers the maximum names
	} cases[] = {
	    {"both, curved", 1, 1, 300.0, 420.0,
	     {"⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중 + 1.3 × 탱크원심하중",
	      "⑥ 1.3 × 사하중 + 1.3  × 탱크트레일러하중   + 1.3 × 트레일러원심하중"},
	     "123456"},
	    {"both, straight", 1, 1, 0.0, 420.0,
	     {"⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중", "⑥ 1.3 × 사하중 + 1.3  × 탱크트레일러하중"}, "123456"},
	    // aT = 0: the tank wheel is off the cantilever.
	    {"tank arm zero", 1, 0, 0.0, 745.0, {}, "1234"},
	    // aR = 0 while aT > 0.
	    {"trailer arm zero", 1, 1, 0.0, 607.5, {"⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중"}, "12345"},
	    {"trailer alone", 0, 1, 0.0, 420.0, {"⑥ 1.3 × 사하중 + 1.3  × 탱크트레일러하중"}, "12346"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szName);
		Cell()->ClearCellNames();
		ASSERT_TRUE(xl.NewXL());
		m_nScratchRow = 1;
		pFloor->m_nRow = kFirstRow;
		rec::TankOn(Calc()) = c.nTank;
		rec::TrailerOn(Calc()) = c.nTrailer;
		rec::Radius(Calc(), 0) = c.dRadius;
		pFloor->m_pGuardWall->m_W5 += c.dBarrierWidth - pFloor->m_pGuardWall->GetWidth();
		SampleLoads();
		Load("TANKLOAD", 50.0);
		Load("TRAILERLOAD", 60.0);
		Load("CENTLOAD_TANK", 5.0);
		Load("CENTLOAD_TRAILER", 6.0);
		Write();
		const std::vector<std::string> titles = Titles();
		ASSERT_EQ(titles.size(), 4 + c.extra.size() + 1);
		for (size_t i = 0; i < c.extra.size(); ++i)
			EXPECT_EQ(titles[4 + i], c.extra[i]);
		// Every title carries its suffix at U on its own row.
		EXPECT_EQ(At("U", kFirstRow), "(일반활하중 작용시)");
		EXPECT_EQ(At("C", kFirstRow + 1), "Mu");
		if (!c.extra.empty())
		{
			EXPECT_EQ(At("U", kFirstRow + 12),
			          c.extra[0].rfind("⑤", 0) == 0 ? "(탱크하중 작용시)" : "(탱크트레일러하중 작용시)");
		}
		std::string expect = "=MAX(";
		for (size_t i = 0; i < c.maxKeys.size(); ++i)
		{
			const std::string key = std::string("COMPOSEMU") + c.maxKeys[i];
			expect += (i ? "," : "") + Ref(key.c_str());
		}
		EXPECT_EQ(MaxFormula(), expect + ")");
		double dMax = 0.0;
		for (char n : c.maxKeys)
			dMax = std::max(dMax, Value((std::string("COMPOSEMU") + n).c_str()));
		EXPECT_NEAR(Value("MAXMOMENT"), dMax, 1e-9);
		EXPECT_EQ(ErrorCells(), "");
	}
}

// A tank and a trailer on a negative radius still stand on the cantilever:
// ⑤ and ⑥ are written without a centrifugal term (no centrifugal item is
// written for such a radius), and the tank governs the maximum.
TEST_F(CantileverCombinationTest, NegativeRadiusKeepsTankAndTrailerInTheMaximum)
{
	rec::TankOn(Calc()) = 1;
	rec::TrailerOn(Calc()) = 1;
	rec::Radius(Calc(), 0) = -100.0;
	SampleLoads();
	Load("TANKLOAD", 100.0);
	Load("TRAILERLOAD", 60.0);
	Write();
	const std::vector<std::string> titles = Titles();
	ASSERT_EQ(titles.size(), 7u);
	EXPECT_EQ(titles[4], "⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중");
	EXPECT_EQ(titles[5], "⑥ 1.3 × 사하중 + 1.3  × 탱크트레일러하중");
	EXPECT_EQ(MaxFormula(), "=MAX(" + Ref("COMPOSEMU1") + "," + Ref("COMPOSEMU2") + "," + Ref("COMPOSEMU3") + "," +
	                            Ref("COMPOSEMU4") + "," + Ref("COMPOSEMU5") + "," + Ref("COMPOSEMU6") + ")");
	EXPECT_NEAR(Value("COMPOSEMU6"), 1.3 * 10.0 + 1.3 * 60.0, 1e-9);
	EXPECT_NEAR(Value("MAXMOMENT"), 1.3 * 10.0 + 1.3 * 100.0, 1e-9);
	EXPECT_EQ(ErrorCells(), "");
}

// The right sheet measures the wheel arms with its own overhang, barrier
// and edge girder; on the sample bridge both wheels stand on it.
TEST_F(CantileverCombinationTest, RightSheetWritesTheTankCombinationToo)
{
	pFloor->m_bLeft = 0;
	pFloor->m_pGuardWall = dm.GetBridge()->GetCurGuardWall(2);
	ASSERT_NE(pFloor->m_pGuardWall, nullptr);
	const double aT = dm.GetBridge()->m_dWidthSlabRight - 75.0 - (pFloor->m_pGuardWall->GetWidth() +
	                                                                 pFloor->m_pGuardWall->m_D1 + 350.0);
	ASSERT_GT(aT, 0.0);
	rec::TankOn(Calc()) = 1;
	rec::LengthLoad(Calc(), 1) = 375.0;
	SampleLoads();
	Load("TANKLOAD", 50.0);
	Write();
	EXPECT_EQ(Titles()[4], "⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중");
	EXPECT_NEAR(Value("COMPOSEMU5"), 1.3 * 10.0 + 1.3 * 50.0, 1e-9);
}

// A last girder with a narrower flange than girder 0 leaves the right
// overhang room for the tank wheel: the tank moment the sheet carries is
// combined, not dropped for the flange of the girder across the bridge.
TEST_F(CantileverCombinationTest, RightSheetMeasuresTheTankArmFromItsOwnEdgeGirder)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	const long nLast = pBridge->GetGirdersu() - 1;
	ASSERT_GT(nLast, 0);
	CPlateGirderApp* pLast = pBridge->GetGirder(nLast);
	// One upper flange plate over the girder, 200 narrower than girder 0's.
	const double B = pLast->GetValueBasicDefault("FLANGE_W");
	pLast->MakeFactChain(1, 0);
	pLast->SetLKPOS(0);
	ASSERT_EQ(pLast->GetQtyFactChain(0), 1);
	pLast->GetFactChain(0, 0)->m_dWidth = B - 200.0;
	pLast->GetFactChain(0, 0)->m_dThick = pLast->GetValueBasicDefault("FLANGE_T");
	const double F0 = pBridge->GetGirder(0)->GetLengthSharpOnBx(pFloor->m_pBxMinFlange, TRUE);
	const double FLast = pLast->GetLengthSharpOnBx(pFloor->m_pBxMinFlange, TRUE);
	ASSERT_NEAR(F0 - FLast, 100.0, 1e-9);

	pFloor->m_bLeft = 0;
	pFloor->m_pGuardWall = pBridge->GetCurGuardWall(2);
	ASSERT_NE(pFloor->m_pGuardWall, nullptr);
	// 10 mm short of the tank wheel with girder 0's flange, 40 mm clear of
	// it with the edge girder's own.
	const double dBarrier = pFloor->m_pGuardWall->GetWidth() + pFloor->m_pGuardWall->m_D1;
	pBridge->m_dWidthSlabRight = F0 * 0.5 + dBarrier + 350.0 - 10.0;
	rec::TankOn(Calc()) = 1;
	rec::LengthLoad(Calc(), 1) = 375.0;
	SampleLoads();
	Load("TANKLOAD", 200.0);
	Write();
	ASSERT_GE(Titles().size(), 5u);
	EXPECT_EQ(Titles()[4], "⑤ 1.3 × 사하중 + 1.3 × 탱크궤도하중");
	EXPECT_NEAR(Value("MAXMOMENT"), 1.3 * 10.0 + 1.3 * 200.0, 1e-9);
}

// Without a workbook nothing is written and nothing is named.
TEST_F(CantileverCombinationTest, NullWorkbookWritesNothing)
{
	pFloor->m_pXL = nullptr;
	pFloor->WriteCantileverLoadCombination();
	EXPECT_EQ(Ref("MAXMOMENT"), "");
	EXPECT_EQ(Ref("COMPOSEMU1"), "");
}

}  // namespace deck_cantilever
