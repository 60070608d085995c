// The left cantilever sheet of the plate-girder sample bridge written whole:
// its load combinations over the items above them and the section design
// of the strip below them, with the values a person checks by hand.
#include "VelmoOutCalc/deck/tests/DeckSectionBook.h"

#include <Tabwerk/XLSheet.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoData/bridge/CentSeparation.h>

#include <algorithm>
#include <string>

namespace deck_section
{

namespace rec = deck_record;

// One dead-load group: weight 5.0 kN at 2.0 m, a moment of 10 kN·m.
class OneDeadLoadGroup : public CDeckMapSource
{
public:
	long SlabDeadLoad(CCalcFloor&, long, CStringArray& arr) const override
	{
		arr.RemoveAll();
		for (const char* s : {"슬래브", "5.0", "2.0", "10.0"})
			arr.Add(s);
		return 0;
	}
};

class SampleSectionTest : public DeckSectionBook
{
protected:
	void SetUp() override
	{
		DeckSectionBook::SetUp();
		CDararIzidurApp* pBridge = dm.GetBridge();
		CCalcData* p = Calc();
		// The inputs the hand values rest on.
		ASSERT_EQ(pBridge->m_dWidthSlabLeft, 1200.0);
		ASSERT_EQ(pBridge->m_dSlab[1], 260.0);
		ASSERT_EQ(p->m_dFck, 30.0);
		ASSERT_EQ(p->m_dFy, 400.0);
		ASSERT_EQ(rec::CoverTop(p), 60.0);
		ASSERT_EQ(rec::WheelLoadDB(p), 96000.0);
		ASSERT_EQ(p->m_dDesignSpeed, 120.0);
		// A slab designed by strips, live load 375 mm from the section, wind
		// 2000 mm high, no tank or trailer, straight.
		pBridge->m_nQtyTendon = 0;
		for (long s = 0; s < 2; ++s)
		{
			rec::LengthLoad(p, s) = 375.0;
			rec::HeightWind(p, s) = 2000.0;
			rec::Radius(p, s) = 0.0;
			rec::Walkway(p, s) = 0;
			for (int i = 0; i < 6; ++i)
				rec::BarText(p, s, i) = "19";
			rec::BarIndex(p, s, rec::kMainGen1) = 2;
			rec::MainSpacing(p, s) = 250.0;
			rec::EndMainSpacing(p, s) = 125.0;
			rec::DistSpacing(p, s) = 250.0;
			rec::EndDistSpacing(p, s) = 125.0;
			rec::DepthD(p, s) = 200.0;
			rec::AsMain(p, s, 2) = 2292.0;
		}
		rec::TankOn(p) = 0;
		rec::TrailerOn(p) = 0;
		pFloor->SetDeckMaps(&source);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
	}
	void TearDown() override
	{
		pFloor->SetDeckMaps(nullptr);
		DeckSectionBook::TearDown();
	}
	OneDeadLoadGroup source;
};

TEST_F(SampleSectionTest, LeftSheetCombinationsAndSectionDesign)
{
	pFloor->WriteCantilever(1);
	xl.Recalculate();
	ASSERT_EQ(xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetName(), "3.1 좌측 캔틸레버부");
	// Md 10, Ml+i 32.5, Mco 35.1, Mw 6.48.
	EXPECT_NEAR(Value("COMPOSEMU1"), 82.875, 1e-9);
	EXPECT_NEAR(Value("COMPOSEMU2"), 100.88, 1e-9);
	EXPECT_NEAR(Value("COMPOSEMU3"), 59.462, 1e-9);
	EXPECT_NEAR(Value("COMPOSEMU4"), 61.896, 1e-9);
	std::string f = Formula(Ref("MAXMOMENT"));
	f.erase(std::remove(f.begin(), f.end(), ' '), f.end());
	EXPECT_EQ(f, "=MAX(" + Ref("COMPOSEMU1") + "," + Ref("COMPOSEMU2") + "," + Ref("COMPOSEMU3") + "," +
	                 Ref("COMPOSEMU4") + ")");
	EXPECT_NEAR(Value("MAXMOMENT"), 100.88, 1e-9);
	// fck 30, fy 400, H 260, cover 60.  "K" names the serviceability's k by
	// now; the stress-block factor stands on the design conditions' row "k".
	const long nK = FindRow("O", "k", 1, 400);
	ASSERT_GT(nK, 0);
	EXPECT_NEAR(ValueAt("R" + std::to_string(nK)).m_dNumber, 0.836, 1e-12);
	EXPECT_NEAR(Value("AVAIL_D"), 200.0, 1e-12);
	EXPECT_NEAR(Value("COEFFCIENT_A"), -2.667, 5e-4);
	// Mu = φ As fy (d − a/2), a = As fy / (0.85 fck b), φ 0.85 (the deck
	// design's own rule; β1 0.836 in place of φ and no 0.85 in a gave 1,611.98).
	EXPECT_NEAR(Value("COEFFCIENT_B"), 68000.0, 1e-6);
	EXPECT_NEAR(Value("REQ_AS"), 1581.63, 0.01);
	EXPECT_NEAR(Value("MIN_AS1"), 2108.84, 0.01);
	// The span of the section design is the sheet's lengths: L1 to L5.
	EXPECT_NEAR(Value("DEAD_L"), 1000.0 * (0.03 + 0.23 + 0.07 + 0.12 + 0.675), 1e-9);
	// No cell of the whole sheet shows an error value.
	int nRow = 0, nCol = 0;
	xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).GetUsedRange(nRow, nCol);
	EXPECT_EQ(ErrorCells(nRow + 1, nCol + 1), "");
}

}  // namespace deck_section
