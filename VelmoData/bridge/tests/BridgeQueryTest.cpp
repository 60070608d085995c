#include "BridgeFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/SlabApp.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <Trasso/LineInfoApp.h>

#include <cmath>

using velmo_test::CBridgeFixture;

namespace
{
class BridgeQuery : public CBridgeFixture
{
protected:
	// Cross-beam grid: rows 3 and 5 hold the lengths of G1 and G2 from
	// their start bearings, rows 4 and 6 the angles (square).
	void SetGrid(const std::vector<double>& g1, const std::vector<double>& g2)
	{
		CGridStringMatrix& grid = Bridge()->m_GridA;
		const int nCols = static_cast<int>(std::max(g1.size(), g2.size())) + 1;
		grid.SetSize(7, nCols);
		for (int c = 1; c < nCols; ++c)
		{
			if (c - 1 < static_cast<int>(g1.size()))
				grid.SetDouble(3, c, g1[c - 1], 0);
			if (c - 1 < static_cast<int>(g2.size()))
				grid.SetDouble(5, c, g2[c - 1], 0);
			grid.SetDouble(4, c, 90.0, 0);
			grid.SetDouble(6, c, 90.0, 0);
		}
	}
};
}  // namespace

TEST_F(BridgeQuery, NearestBxToAPoint)
{
	CDararIzidurApp* b = Bridge();
	const CDPoint p1 = Girder(1)->GetXyGirderDis(25000.0);
	EXPECT_EQ(b->GetBxOnNearByPoint(p1 + CDPoint(300.0, 0.0), BX_CROSSBEAM_VBRACING, FALSE), BxAt(1, 25000.0));
	EXPECT_EQ(b->GetBxOnNearByPoint(p1, BX_SPLICE, FALSE), BxAt(1, 34000.0));
	// Halfway between G2 and G3: the lower girder wins.
	const CDPoint mid = (p1 + Girder(2)->GetXyGirderDis(25000.0)) * 0.5;
	EXPECT_EQ(b->GetBxOnNearByPoint(mid, BX_CROSSBEAM_VBRACING, FALSE), BxAt(1, 25000.0));
	// No Bx with the flag, or no cross beam with a haunch: none.
	EXPECT_EQ(b->GetBxOnNearByPoint(p1, BX_JACKUP, FALSE), nullptr);
	b->m_dSlab[3] = 0.0;
	EXPECT_EQ(b->GetBxOnNearByPoint(p1, BX_CROSSBEAM_VBRACING, TRUE), nullptr);
}

TEST_F(BridgeQuery, VariableDepthAnywhere)
{
	CDararIzidurApp* b = Bridge();
	EXPECT_FALSE(b->IsByunDanInBridge());
	// Span 2 haunched to 1500 mm in the middle: nothing varies until the
	// bridge's switch is on, and a bearing movement mode is not that switch.
	b->m_nJiganLong[1][0] = 1;
	b->m_dJiganValue[1][0] = 1500.0;
	b->m_cValueE[0] = 2;
	EXPECT_FALSE(b->IsByunDanInBridge());
	b->SetVariableDepth(TRUE);
	b->m_nJiganLong[1][0] = 1;
	b->m_dJiganValue[1][0] = 1500.0;
	EXPECT_TRUE(b->IsByunDanInBridge());
}

TEST_F(BridgeQuery, GridStationsAndCrossBeamChecks)
{
	CDararIzidurApp* b = Bridge();
	SetGrid({5000.0, 10000.0, 15100.0, 0.0, 300.0}, {5000.0, 10000.0});
	EXPECT_EQ(b->GetStationInDBGrid(0, 3, 0), 10000.0);
	EXPECT_EQ(b->GetStationInDBGrid(0, 3, 2), 25000.0);
	EXPECT_NEAR(b->GetLengthByStationInGrid(1, 0, 25000.0, FALSE, 0.0), 15000.0, 1e-9);
	// From the girder start (9800) instead of the bearing.
	EXPECT_EQ(b->GetStationByLengthInGrid(0, 0, 200.4, FALSE, 0.0), 10000.0);

	// Positions are compared with G1's own bearings: the skewed pier P1
	// crosses the centre line at 40000 but meets G1 over 3 m from there.
	const double dPier = std::round(Girder(0)->GetStationOnJijum(1));
	ASSERT_GT(std::fabs(dPier - 40000.0), 3000.0);
	struct Case
	{
		long nCol;
		BOOL bSafe;
	} cases[] = {
		{1, TRUE},   // 15000
		{2, TRUE},   // 25000
		{3, TRUE},   // 40100: 100 past the pier's centre-line station only
		{4, FALSE},  // an empty cell
		{5, TRUE},   // 40400
		{6, FALSE},  // outside the grid
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(b->IsSafeCrossByPier(3, c.nCol), c.bSafe) << c.nCol;
		EXPECT_EQ(b->IsSafeCross(3, c.nCol, TRUE), c.bSafe) << c.nCol;
		EXPECT_TRUE(b->IsSafeCross(3, c.nCol, FALSE)) << c.nCol;
	}
	// Near G1's own pier station a position is refused at any angle of its
	// own: its member would stand beside the pier's.
	struct Near
	{
		double dFromPier;
		const char* szAngle;
		BOOL bSafe;
	} nears[] = {
	    {100.0, "90", FALSE}, {100.0, "53.13010235415698", FALSE}, {-150.0, "90", FALSE},
	    {0.0, "90", FALSE},   {250.0, "90", TRUE},                 {-250.0, "53.13010235415698", TRUE},
	};
	for (const Near& n : nears)
	{
		SetGrid({dPier + n.dFromPier - 10000.0}, {});
		b->m_GridA(4, 1) = n.szAngle;
		EXPECT_EQ(b->IsSafeCrossByPier(3, 1), n.bSafe) << n.dFromPier << " at " << n.szAngle;
	}

	// Too near the start bearing and past the end one.
	SetGrid({150.0, 250.0, 99550.0}, {});
	EXPECT_FALSE(b->IsSafeCrossByPier(3, 1));
	EXPECT_TRUE(b->IsSafeCrossByPier(3, 2));
	EXPECT_FALSE(b->IsSafeCrossByPier(3, 3));
}

TEST_F(BridgeQuery, DiaphragmChecks)
{
	CDararIzidurApp* b = Bridge();
	SetGrid({5000.0, 10000.0}, {5000.0, 40000.0});
	EXPECT_TRUE(b->IsSafeDiap(3, 1, TRUE));
	// The next girder's position two rows down lies in the next span.
	EXPECT_FALSE(b->IsSafeDiapByCrossBeam(3, 2, TRUE));
	// The first girder has no girder before it.
	EXPECT_FALSE(b->IsSafeDiapByCrossBeam(3, 1, FALSE));
	EXPECT_TRUE(b->IsSafeDiapByCrossBeam(5, 1, FALSE));
	EXPECT_FALSE(b->IsSafeDiap(3, 2, TRUE));
	EXPECT_TRUE(b->IsSafeDiap(3, 2, FALSE));
	EXPECT_FALSE(b->IsSafeDiapByCrossBeam(3, 9, TRUE));
	// A diaphragm needs a cell over 200 mm.
	SetGrid({200.0}, {200.0});
	EXPECT_FALSE(b->IsSafeDiapByPier(3, 1));
}

TEST_F(BridgeQuery, BarrierByPlace)
{
	CDararIzidurApp* b = Bridge();
	EXPECT_EQ(b->GetCurGuardWall(0), b->GetGuardWall(0));
	EXPECT_EQ(b->GetCurGuardWall(2), b->GetGuardWall(1));
	EXPECT_EQ(b->GetCurGuardWall(1), nullptr);
	// Without barrier segments no barrier is found.
	b->SetValueTypeHDan(0, 1, 0);
	b->SetValueTypeHDan(2, 1, 0);
	EXPECT_EQ(b->GetCurGuardWall(0), nullptr);
}

TEST_F(BridgeQuery, CentreLineRowHasCrossMembers)
{
	CDararIzidurApp* b = Bridge();
	// Row 1 is the centre line's (girder -1): checked like every girder's.
	CGridStringMatrix& grid = b->m_GridA;
	grid.SetSize(7, 4);
	grid.SetDouble(1, 1, 5000.0, 0);
	grid.SetDouble(1, 2, 100.0, 0);
	grid.SetDouble(1, 3, 24900.0, 0);
	for (int c = 1; c < 4; ++c)
		grid.SetDouble(2, c, 90.0, 0);
	EXPECT_TRUE(b->IsSafeCrossByPier(1, 1));
	EXPECT_TRUE(b->IsSafeCross(1, 1, TRUE));
	// 5,100 from the start bearing is still fine; at the pier it is not.
	EXPECT_TRUE(b->IsSafeCrossByPier(1, 2));
	const double dPier = b->GetGirder(-1)->GetStationOnJijum(1);
	grid.SetDouble(1, 3, dPier - b->GetStationInDBGrid(0, 1, 2) + 100.0, 0);
	EXPECT_FALSE(b->IsSafeCrossByPier(1, 3));
}

TEST_F(BridgeQuery, EachPositionTableMeasuresByItsOwnReference)
{
	CDararIzidurApp* b = Bridge();
	// A curve under the bridge: lengths along a parallel differ with its offset.
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, CDPoint(60000.0, 0.0));
	pLine->SetRadiusIp(0, 150000.0);
	pLine->SetXyEp(CDPoint(200000.0, 60000.0));
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;
	b->SetLineInfo();
	for (CGridStringMatrix* t : {&b->m_GridA, &b->m_GridB})
	{
		t->SetSize(7, 3);
		t->SetDouble(3, 1, 20000.0, 0);
		t->SetDouble(3, 2, 30000.0, 0);
	}
	// A new bridge measures along the alignment (mode 1, distance 0).
	EXPECT_EQ(b->GetCrossBeamRefMode(), 1);
	EXPECT_EQ(b->GetVStiffRefMode(), 1);
	EXPECT_EQ(b->GetCrossBeamLayoutMethod(), 0);
	EXPECT_EQ(b->GetCrossBeamSameApply(), 1);
	EXPECT_EQ(b->GetVStiffSameApply(), 1);
	EXPECT_EQ(b->GetVStiffAngleInput(), 0);
	b->SetCrossBeamRefMode(0);
	b->SetVStiffRefMode(1);
	b->SetVStiffRefDistance(2000.0);
	const double dOwn = b->GetStationByLengthInGrid(1, 0, 50000.0, FALSE, 0.0);
	const double dLine = b->GetStationByLengthInGrid(1, 0, 50000.0, TRUE, 2000.0);
	ASSERT_GT(std::fabs(dOwn - dLine), 100.0);
	EXPECT_EQ(b->GetStationInDBGrid(0, 3, 2), dOwn);
	EXPECT_EQ(b->GetStationInDBGrid(1, 3, 2), dLine);
	b->SetCrossBeamRefMode(1);
	b->SetCrossBeamRefDistance(2000.0);
	EXPECT_EQ(b->GetStationInDBGrid(0, 3, 2), dLine);
}

TEST_F(BridgeQuery, SlabEdgeLinesAndLineBinding)
{
	CDararIzidurApp* b = Bridge();
	b->GetSlabLeft()->m_dGirderCenter = -6100.0;
	b->GetSlabRight()->m_dGirderCenter = 6200.0;
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { b->Serialize(ar); });
	// A bridge read from the archive without slab-edge lines of its own
	// makes both before reading their blocks.
	CDararIzidurApp other(DM()->GetLineInfoApp());
	ASSERT_EQ(other.GetSlabLeft(), nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
	ASSERT_NE(other.GetSlabLeft(), nullptr);
	ASSERT_NE(other.GetSlabRight(), nullptr);
	EXPECT_EQ(other.GetSlabLeft()->m_dGirderCenter, -6100.0);
	EXPECT_EQ(other.GetSlabRight()->m_dGirderCenter, 6200.0);

	// Re-binding stops at the first girder whose line is missing: the
	// girders after it keep the line they had.
	CLineInfo* pLine0 = DM()->GetLineInfoApp()->GetLine(0);
	b->GetGirder(0)->SetLine(NULL);
	b->GetGirder(3)->SetLine(NULL);
	b->GetGirder(2)->m_nLineNum = 5;
	b->SetLineInfo();
	EXPECT_EQ(b->GetGirder(0)->GetLine(), pLine0);
	EXPECT_EQ(b->GetGirder(3)->GetLine(), nullptr);
	b->GetGirder(2)->m_nLineNum = 0;
	b->SetLineInfo();
	EXPECT_EQ(b->GetGirder(3)->GetLine(), pLine0);

	// A turnover girder bridge of one span is not continuous.
	ASSERT_TRUE(b->IsTUGir());
	b->m_nQtyJigan = 1;
	EXPECT_FALSE(b->IsTUContinuousSpan());
}
