// Span chains, coordinate leaders, jack-up rows and the whole plan.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/JackupSoleSlots.h"

#include "VelmoDBDraw/tests/PlanFixture.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace velmo_test;

namespace
{
class DrawPyungJiganTest : public CPlanFixture
{
protected:
	// Keeps listing order and duplicates, so tests can count repeated labels.
	static std::vector<std::string> Texts(const CDavaro& dom)
	{
		std::vector<std::string> out;
		for (const auto& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
			out.push_back(r.sText);
		return out;
	}
	// Matches the whole text, so "L1" is not found in "L10".
	static bool Has(const std::vector<std::string>& v, const std::string& s)
	{
		return std::find(v.begin(), v.end(), s) != v.end();
	}
};
}  // namespace

TEST_F(DrawPyungJiganTest, ZeroSpansLeaveTheirNumberOut)
{
	Bridge()->m_nQtyJigan = 3;
	// Spans are indexed from 0 but labelled from 1, so index 1 is "L2". The span after it must
	// keep "L3" rather than move up.
	Bridge()->m_dLengthJigan[1] = 0.0;
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DimTextJiganLength(&dom);
	const auto texts = Texts(dom);
	EXPECT_TRUE(Has(texts, "L1"));
	EXPECT_FALSE(Has(texts, "L2"));
	EXPECT_TRUE(Has(texts, "L3"));
}

TEST_F(DrawPyungJiganTest, TheEndChainsCarryTheirLabelsAndJ2StandsOnAnExtraSegment)
{
	// Six different nonzero values, 50 to 100 in steps of 10, so that no part of the end chains is
	// empty.
	for (int i = 0; i < 6; ++i)
		Bridge()->m_dDisEnd[i] = 50.0 + 10.0 * i;
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DimTextJiganSlabToGirder(&dom);
	draw.DimTextJiganGirderToShoe(&dom);
	const auto texts = Texts(dom);
	for (const char* s : {"J1", "S1", "S2", "J2", "G1", "G2"})
		EXPECT_TRUE(Has(texts, s)) << s;
	// J2's text lies 270 past the bridge end line.
	const CPlateGirderApp* pCen = Girder(-1);
	const double dEndLine = pCen->GetSSS(OFF_END_GIRDER) + Bridge()->m_dDisEnd[4] + Bridge()->m_dDisEnd[5];
	// Without a J2 text this loop would check nothing; the label check above covers that case.
	for (const auto& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
		if (r.sText == "J2")
		{
			EXPECT_NEAR(r.pts[0].x, dEndLine + 270.0, 1e-6);
		}
}

TEST_F(DrawPyungJiganTest, TheChainsLieTwoThousandBeyondTheRightSlabEdgeOrTheAlignment)
{
	CVelmoDrawPyung draw(DM());
	// The fixture's right slab edge lies right of the alignment (y < 0).
	const double dB = std::max(draw.GetSlabBotStt(Girder(-1)->GetSSS(OFF_STT_SLAB)),
	                           draw.GetSlabBotStt(Girder(-1)->GetSSS(OFF_END_SLAB)));
	// The offset counts positive to the right, where y is negative. Above 0 the slab edge, not the
	// alignment, sets the chain's position.
	ASSERT_GT(dB, 0.0);
	CDavaro dom;
	draw.DimTextJiganLength(&dom);
	const auto texts = RowsOfKind(ListEntities(dom), ETT_TEXT);
	ASSERT_FALSE(texts.empty());
	// BOTTOM, level 1: the line at dB + 2000, the text 50 nearer plus a gap of 0.
	EXPECT_NEAR(texts[0].pts[0].y, -(dB + 2000.0 - 50.0), 1e-6);
	EXPECT_NEAR(draw.GetSlabTopStt(1000.0), Bridge()->GetDisSlabLeftAct(1000.0), 1e-9);
}

TEST_F(DrawPyungJiganTest, TurnoverEndLengthsUseTheDrawingsOwnDimensionLines)
{
	Bridge()->m_dLengthBindConcStt = 1500.0;
	Bridge()->m_dLengthBindConcEnd = 1500.0;
	CVelmoDrawPyung draw(DM());
	CDavaro labels;
	// The first flag chooses labels or values. With both other flags set there are eight labels,
	// with only the second set four values, and with neither nothing at all.
	draw.DimTextJiganUgan(&labels, 1, 1, 1);
	auto texts = Texts(labels);
	EXPECT_EQ(std::count(texts.begin(), texts.end(), "C1"), 4);
	EXPECT_EQ(std::count(texts.begin(), texts.end(), "C2"), 4);
	CDavaro values;
	draw.DimTextJiganUgan(&values, 0, 1, 0);
	texts = Texts(values);
	// The expected text goes through Comma, so the test does not fix how thousands are written.
	EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(CProgramSettingMng::Comma(1500.0).GetString())), 4);
	CDavaro none;
	draw.DimTextJiganUgan(&none, 1, 0, 0);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawPyungJiganTest, LeadersWriteSurveyCoordinates)
{
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawJiganInformation(&dom, 0.0);
	const auto texts = Texts(dom);
	// Slab ends and four supports, three lines each, two texts per leader.
	EXPECT_EQ(texts.size(), (2u + 4u) * 3u * 2u);
	// Offset 0 keeps the point on the line of Girder(-1) at support 1.
	const CDPoint p = Girder(-1)->GetXyGirderDis(Girder(-1)->GetStationOnJijum(1), 0.0, Girder(-1)->GetAngleOnJijum(1));
	CString sX, sY;
	// The axes are swapped: X is written from the plan's y and Y from its x, both times 0.001. A
	// plan y of 4,500 reads "X = 4.500000".
	sX.Format("X = %.6lf", p.y * 0.001);
	sY.Format("Y = %.6lf", p.x * 0.001);
	EXPECT_TRUE(Has(texts, sX.GetString()));
	EXPECT_TRUE(Has(texts, sY.GetString()));
}

TEST_F(DrawPyungJiganTest, JackupRowsStackTheirLevelsBySign)
{
	double* pRow = Bridge()->m_dJijumRowB[1];
	std::fill(pRow, pRow + 6, 0.0);
	// Rows of one sign share a side. -300 takes level 0 on its side and 200 takes level 0 on the
	// other; -150 finds its side's level 0 taken and moves to level 1.
	pRow[0] = -300.0;
	pRow[1] = 200.0;
	pRow[2] = -150.0;
	// The other three supports are cleared, so that all texts come from support 1, whose letter is
	// "b".
	for (long k : {0L, 2L, 3L})
		std::fill(Bridge()->m_dJijumRowB[k], Bridge()->m_dJijumRowB[k] + 6, 0.0);
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DimJackUp(&dom);
	const auto rows = RowsOfKind(ListEntities(dom), ETT_TEXT);
	std::vector<std::string> texts;
	for (const auto& r : rows)
		texts.push_back(r.sText);
	const std::string sName = Bridge()->m_strJijumName[1].GetString();
	// Three nonzero slots give two texts each, a label followed by the support's name with the row
	// number. The labels are therefore entries 0, 2 and 4.
	ASSERT_EQ(texts.size(), 6u);
	EXPECT_EQ(texts[0], "bJ1");
	EXPECT_EQ(texts[1], sName + "1");
	EXPECT_EQ(texts[2], "bJ2");
	EXPECT_EQ(texts[4], "bJ3");
	EXPECT_EQ(texts[5], sName + "3");
	EXPECT_EQ(rows[0].sLayer, rows[2].sLayer);
	// Levels 0, 0, 1: the third row's dimension lies 1,000 further out.
	// "BOTTOM" on girder 0 lies towards -y.
	EXPECT_NEAR(rows[2].pts[0].y, rows[0].pts[0].y, 1e-6);
	EXPECT_NEAR(rows[0].pts[0].y - rows[4].pts[0].y, 1000.0, 1e-6);
}

TEST_F(DrawPyungJiganTest, SupportsPastTheAlphabetTakeTwoLetters)
{
	// Up to 41 supports: after "z" the rows go on with "aa", "ab", ...,
	// never with the signs and code-page bytes that follow "z".
	Bridge()->m_nQtyJigan = 40;
	for (long k = 0; k <= 40; ++k)
		std::fill(Bridge()->m_dJijumRowA[k], Bridge()->m_dJijumRowA[k] + 6, 0.0);
	// Letters count from index 0 as "a": 25 is "z", 26 is "aa", and 40 is 26 + 14, "a" followed by
	// "o". Slot 1 of the last support gives "J2", and its negative value is labelled too.
	Bridge()->m_dJijumRowA[25][0] = 300.0;
	Bridge()->m_dJijumRowA[26][0] = 300.0;
	Bridge()->m_dJijumRowA[40][1] = -200.0;
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DimJijumStiff(&dom);
	const auto texts = Texts(dom);
	for (const char* s : {"zJ1", "aaJ1", "aoJ2"})
		EXPECT_TRUE(Has(texts, s)) << s;
}

TEST_F(DrawPyungJiganTest, JackupSolePlatesAreRectanglesAtTheirDistance)
{
	// Cleared records draw no plate, so the line count below belongs to the one plate set here.
	for (long j = 0; j <= Bridge()->m_nQtyJigan; ++j)
		for (int k = 0; k < 2; ++k)
			std::fill(Bridge()->m_dJijumValue[j][k], Bridge()->m_dJijumValue[j][k] + 5, 0.0);
	// The second index 1 is the side after the support, hence the distance is added to the station
	// below.
	double* r = Bridge()->m_dJijumValue[1][1];
	// Distance 600, 400 along the girder, 300 across it.
	r[jackup_sole::kSlotL] = 600.0;
	r[jackup_sole::kSlotW] = 400.0;
	r[jackup_sole::kSlotH] = 300.0;
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DrawJSolplatePyung(&dom);
	const auto lines = RowsOfKind(ListEntities(dom), ETT_LINE);
	ASSERT_EQ(lines.size(), 4u * 4u);  // one plate on each of four girders
	const double dSta = Girder(0)->GetStationOnJijum(1) + 600.0;
	// The distance runs to the plate's middle: 600 with a length of 400 covers 400 to 800 past the
	// support, and the first line crosses the girder at the far end. Station and x can be compared
	// because this plan runs along +x.
	EXPECT_NEAR(lines[0].pts[0].x, dSta + 200.0, 1e-6);
	EXPECT_NEAR(std::fabs(lines[0].pts[0].y - lines[0].pts[1].y), 300.0, 1e-6);
}

TEST_F(DrawPyungJiganTest, TheWholePlanTurnsTheBridgeAlongX)
{
	PlanOptions opt;
	// A bridge heading north makes the turn visible; one already along x would pass without it.
	opt.eLine = PlanLine::North;
	Make(opt);
	CVelmoDrawPyung draw(DM());
	for (long nType : {0L, 1L, 2L, 4L, 5L, 6L, 9L, -1L})
	{
		CDavaro dom;
		draw.DrawPyung(&dom, nType, 1);
		dom.SetCalcExtRect();
		const CDRect r = dom.GetExtRect();
		// The bridge runs 100,000 along x after the turn; across it spans the slab.
		EXPECT_GT(r.Width(), 90000.0) << nType;
		// An unturned plan would fail both limits, being about 100,000 high and only as wide as
		// the slab.
		EXPECT_LT(std::fabs(r.Height()), 40000.0) << nType;
	}
	CDavaro dom;
	draw.DrawPyung(&dom, 0, 1);
	const auto texts = RowsOfKind(ListEntities(dom), ETT_TEXT);
	std::set<std::string> seen;
	for (const auto& t : texts)
		seen.insert(t.sText);
	for (const char* s : {"J1", "S1", "G1", "L1", "L2", "L3", "G2", "S2", "J2", "1", "2", "3", "4"})
		EXPECT_TRUE(seen.count(s)) << s;
	// The bridge start lies on the left: L1 before L3.
	double xL1 = 0.0, xL3 = 0.0;
	for (const auto& t : texts)
	{
		if (t.sText == "L1")
			xL1 = t.pts[0].x;
		if (t.sText == "L3")
			xL3 = t.pts[0].x;
	}
	// A turn the wrong way round would still meet the extent limits, but it would put L3 left of
	// L1.
	EXPECT_LT(xL1, xL3);
}
