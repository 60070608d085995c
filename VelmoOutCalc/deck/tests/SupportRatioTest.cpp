// The check of the slab over the interior supports: the longitudinal bars
// against 2 % of the concrete and the perimeter ratio against 0.0045.
#include "VelmoOutCalc/deck/tests/DeckSectionBook.h"

#include <VelmoCalc/deckdesign/CalcFloor.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>

#include <string>

namespace deck_empirical
{

namespace rec = deck_record;

class SupportRatioBook : public deck_section::DeckSectionBook
{
protected:
	void SetUp() override
	{
		DeckSectionBook::SetUp();
		Prepare(dm);
	}
	// b 1,000, t 240, H16 at 125 on top and at 250 below.
	static void Prepare(CDataManage& data)
	{
		CDararIzidurApp* b = data.GetBridge();
		b->m_dSlab[1] = 240.0;
		b->m_dSlab[3] = 0.0;
		CCalcData* p = data.GetCalcData();
		rec::WidthUnit(p, 2) = 1000.0;
		rec::BarGrade(p) = "H";
		for (int i = 0; i < 2; ++i)
		{
			rec::ISupText(p, i) = "16";
			rec::ISupIndex(p, i) = 1;
		}
		rec::ISupSpacing(p, 0) = 125.0;
		rec::ISupSpacing(p, 1) = 250.0;
		CCalcFloor(&data).SetInnerJijumRebar();
	}
	void WriteSheet()
	{
		ASSERT_TRUE(xl.NewXL());
		pFloor->WriteSupportRebarRatio();
		xl.Recalculate();
	}
	long RowOf(const char* szKey) { return std::atol(Ref(szKey).c_str() + Ref(szKey).find_first_of("0123456789")); }
};

TEST_F(SupportRatioBook, AreaCheckAgainstTwoPercentOfTheConcrete)
{
	WriteSheet();
	EXPECT_EQ(At("A", 1), "3.4 내부지점부 바닥판 주장율 검토");
	EXPECT_DOUBLE_EQ(Value("AC"), 240000.0);
	EXPECT_DOUBLE_EQ(Value("REQ_AS"), 4800.0);
	EXPECT_NEAR(Value("AS_UPPER"), 198.6 * 1000.0 / 125.0, 1e-9);
	EXPECT_NEAR(Value("AS_LOWER"), 198.6 * 1000.0 / 250.0, 1e-9);
	EXPECT_NEAR(Value("USEAS"), 198.6 * 1000.0 / 125.0 + 198.6 * 1000.0 / 250.0, 1e-9);
	const long r = RowOf("USEAS") + 2;
	EXPECT_EQ(At("L", r), "<");
	EXPECT_EQ(At("W", r), "... N.G");
	EXPECT_EQ(At("J", RowOf("CASEH1")), "H");
	EXPECT_EQ(At("K", RowOf("CASEH2")), "16");
	// The perimeter ratio as the deck design delivered it, over its fraction.
	EXPECT_NEAR(Value("JUJANG"), rec::PerimeterInner(Calc()), 1e-12);
	const long f = RowOf("JUJANG");
	EXPECT_EQ(At("F", f), "π × 15.9 × 8.0EA + π × 15.9 × 4.0EA");
	EXPECT_EQ(At("F", f + 1), "1000.0 × 240.0");
	EXPECT_EQ(ErrorCells(), "");
}

TEST_F(SupportRatioBook, AreaOfExactlyTwoPercentPasses)
{
	// H19 at 100 in both layers: 2 × 286.5 × 1000 / 100 = 5730 mm², which
	// is 2 % of 1000 × 286.5 exactly.
	dm.GetBridge()->m_dSlab[1] = 286.5;
	for (int i = 0; i < 2; ++i)
	{
		rec::ISupText(Calc(), i) = "19";
		rec::ISupIndex(Calc(), i) = 2;
		rec::ISupSpacing(Calc(), i) = 100.0;
	}
	WriteSheet();
	ASSERT_DOUBLE_EQ(Value("USEAS"), 5730.0);
	ASSERT_DOUBLE_EQ(Value("REQ_AS"), 5730.0);
	const long r = RowOf("USEAS") + 2;
	EXPECT_EQ(At("L", r), "=");
	EXPECT_EQ(At("W", r), "... O.K");
	// The lower bars spaced wider and the area falls short.
	rec::ISupSpacing(Calc(), 1) = 110.0;
	WriteSheet();
	EXPECT_EQ(At("L", RowOf("USEAS") + 2), "<");
	EXPECT_EQ(At("W", RowOf("USEAS") + 2), "... N.G");
}

TEST_F(SupportRatioBook, PerimeterRatioOfExactlyTheLeastPasses)
{
	struct Case
	{
		double t;  // slab thickness, mm
		double dRatio;
		const char* szSign;
		const char* szVerdict;
	};
	// H16 at 125 in both layers: π × 15.9 × 8 × 2 / (1000 t).  The program's
	// one rule: 0.0045 itself passes, and the sign between the two says so
	// ("="), never "<" beside an O.K.
	const Case cases[] = {{177.6, 0.0045, "=", "... O.K"}, {180.0, 0.0044, "<", "... N.G"}, {170.0, 0.0047, ">", "... O.K"}};
	rec::ISupSpacing(Calc(), 1) = 125.0;
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.t);
		dm.GetBridge()->m_dSlab[1] = k.t;
		// The stored ratio of a project saved before the support check was
		// kept is 0: the sheet's ratio is the one of the fraction it shows.
		rec::PerimeterInner(Calc()) = 0.0;
		WriteSheet();
		const long f = RowOf("JUJANG");
		EXPECT_NEAR(Value("JUJANG"), k.dRatio, 1e-12);
		EXPECT_DOUBLE_EQ(Value("ALLOW_JUJANG"), 0.0045);
		EXPECT_EQ(At("T", f), k.szSign);
		EXPECT_EQ(At("W", f + 2), k.szVerdict);
		// The deck design computes the same ratio from the same bars.
		CCalcFloor(&dm).SetInnerJijumRebar();
		EXPECT_NEAR(Value("JUJANG"), rec::PerimeterInner(Calc()), 1e-12);
	}
	// A stale stored ratio that would pass never stands beside bars that fail.
	dm.GetBridge()->m_dSlab[1] = 240.0;
	rec::PerimeterInner(Calc()) = 0.0050;
	WriteSheet();
	EXPECT_NEAR(Value("JUJANG"), 0.0033, 1e-12);
	EXPECT_EQ(At("W", RowOf("JUJANG") + 2), "... N.G");
}

TEST_F(SupportRatioBook, BarSizesAndSpacingsOutsideTheTable)
{
	struct Case
	{
		const char* szSize;
		double dSpacing;
		double dArea;  // per metre, upper layer
		const char* szNumerator;
	};
	// D32 and D35 have their own areas; a size outside the eight bar sizes
	// provides no area, as its diameter is 0 in the perimeter.
	const Case cases[] = {
	    {"32", 125.0, 794.2 * 1000.0 / 125.0, "π × 31.8 × 8.0EA + π × 15.9 × 4.0EA"},
	    {"35", 125.0, 956.6 * 1000.0 / 125.0, "π × 34.9 × 8.0EA + π × 15.9 × 4.0EA"},
	    {"17", 125.0, 0.0, "π × 0.0 × 8.0EA + π × 15.9 × 4.0EA"},
	};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(k.szSize);
		rec::ISupText(Calc(), 0) = k.szSize;
		rec::ISupSpacing(Calc(), 0) = k.dSpacing;
		WriteSheet();
		EXPECT_NEAR(Value("AS_UPPER"), k.dArea, 1e-9);
		EXPECT_EQ(At("F", RowOf("JUJANG")), k.szNumerator);
		EXPECT_EQ(ErrorCells(), "");
	}
	// A spacing of 0 (bars not chosen) counts no bars and provides no area:
	// the row names the missing spacing, no cell turns into an error, and
	// the area check fails.
	rec::ISupText(Calc(), 0) = "16";
	rec::ISupSpacing(Calc(), 0) = 0.0;
	rec::ISupText(Calc(), 1) = "25";
	rec::ISupSpacing(Calc(), 1) = 50.0;  // alone more than the 2 %
	WriteSheet();
	EXPECT_EQ(At("F", RowOf("JUJANG")), "π × 15.9 × 0.0EA + π × 25.4 × 20.0EA");
	EXPECT_DOUBLE_EQ(Value("AS_UPPER"), 0.0);
	EXPECT_EQ(At("T", RowOf("AS_UPPER")), CXLDesignFloor::kMissingSpacing);
	EXPECT_EQ(At("T", RowOf("AS_LOWER")), "");
	EXPECT_NEAR(Value("AS_LOWER"), 506.7 * 1000.0 / 50.0, 1e-9);
	EXPECT_GT(Value("USEAS"), Value("REQ_AS"));
	EXPECT_DOUBLE_EQ(Value("REQ_AS"), 4800.0);
	EXPECT_EQ(At("W", RowOf("USEAS") + 2), "... N.G");
	EXPECT_EQ(ErrorCells(), "");
}

TEST(SupportRatioHeading, TurnoverGirderBridgeKeepsItsOwnNumber)
{
	report_test::TestApp();
	CDataManage data;
	velmo_test::BuildBridge(data);
	ASSERT_FALSE(data.GetBridge()->IsPlateGir());
	CVelmoOutCalcStd std(&data, nullptr, nullptr);
	CXLDesignFloor* pFloor = std.GetDesignFloor();
	CXLControl book(0);
	ASSERT_TRUE(book.NewXL());
	pFloor->m_pXL = &book;
	pFloor->WriteSupportRebarRatio();
	EXPECT_EQ(std::string((const char*)book.GetXL("A1")), "3.8 내부지점부 바닥판 주장율 검토");
	pFloor->m_pXL = nullptr;
}

}  // namespace deck_empirical
