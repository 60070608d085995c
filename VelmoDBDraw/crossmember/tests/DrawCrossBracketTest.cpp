// Brackets, reinforcing plates and splice plates of the cross beam in
// front view, and the whole filler thickness the splice drawing stores.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <functional>
#include <set>

using namespace velmo_test;

namespace
{
class DrawCrossBracketTest : public CCrossFixture
{
protected:
	CPlateBasicIndex* BxC() { return CrossAt(0, kCrossSta); }
	size_t Count(const std::function<void(CDavaro*)>& f)
	{
		CDavaro dom;
		f(&dom);
		return dom.GetEttList().size();
	}
};

TEST_F(DrawCrossBracketTest, BracketsByTypeAndReinforcingFlag)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->m_bBracketBoard = 0;
	// Type 0: two flange pairs, four lines each.
	pCr->SetType(CPlateCrossBeam::TYPE_ROLLED);
	CDavaro rolled;
	draw.DrawCRBeamGassetOnBx(&rolled, BxC());
	EXPECT_EQ(RowsOfKind(Rows(rolled), ETT_LINE).size(), 16u);
	// Type 1 adds the bracket web plates.
	pCr->SetType(CPlateCrossBeam::TYPE_FABRICATED);
	const size_t nWebs = Count([&](CDavaro* p) {
		draw.DrawCRBeamFrontGassetPlate_WebLeftBx(p, BxC(), 0, 0, 0);
		draw.DrawCRBeamFrontGassetPlate_WebRightBx(p, BxC(), 0, 0, 0);
	});
	EXPECT_GT(nWebs, 0u);
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DrawCRBeamGassetOnBx(p, BxC()); }), 16u + nWebs);
	// The reinforcing flag adds only what the plates draw.
	const size_t nPlates = Count([&](CDavaro* p) {
		draw.DrawCRBeamFrontGassetSupportPlateLeftBx(p, BxC());
		draw.DrawCRBeamFrontGassetSupportPlateRightBx(p, BxC());
	});
	pCr->m_bBracketBoard = 1;
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DrawCRBeamGassetOnBx(p, BxC()); }), 16u + nWebs + nPlates);
}

TEST_F(DrawCrossBracketTest, TheLeftUpperFlangeReachesTheBeamEndOrTheWeb)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	const double tW = Girder(0)->GetThickFactByStation(kCrossSta, 2, 0);
	for (double LH : {300.0, 0.0})
	{
		pCr->m_LH = LH;
		CDPoint q[10];
		pCr->GetCrossXyDom(q);
		CDavaro dom;
		draw.DrawCRBeamFrontGassetPlate_FlangeBx(&dom, BxC(), 1);
		const CDPoint G = LH > 0.0 ? CDPoint(q[8].x + tW, q[8].y) : q[0];
		EXPECT_EQ(CountLine(Rows(dom), q[2], G), 1u) << LH;
		EXPECT_EQ(CountLine(Rows(dom), q[2] + CDPoint(0, pCr->m_T2), G + CDPoint(0, pCr->m_T2)), 1u) << LH;
	}
}

TEST_F(DrawCrossBracketTest, FlangeSplicePlatesByConnectionPlate)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->uT = pCr->dT = 10.0;
	pCr->dA = 40.0;
	pCr->dB = 2;
	pCr->dC = 80.0;
	pCr->dC1 = 10.0;
	pCr->m_uB1 = pCr->m_dB1 = 1.0;
	CDPoint q[10];
	pCr->GetCrossXyDom(q);
	struct Case
	{
		long bApplied, bOuter;
		size_t nLines;
		double x0, len;  // of the upper plates, against the left splice line
	};
	const double N = 2 * 80.0 + 5.0 + 40.0, Lb = 5.0 + 80.0 + 40.0;
	const Case cases[] = {{0, 0, 16, -N, 2 * N}, {1, 0, 16, -Lb, Lb + N}, {1, 1, 8, -Lb, Lb + N}};
	for (const Case& k : cases)
	{
		pCr->m_bConnectionPlate = k.bApplied;
		pCr->m_bConnectionPlateOuter = k.bOuter;
		CDavaro dom;
		draw.DrawFrontSplicePlate_FlangeBx(&dom, BxC(), 1);
		const auto rows = Rows(dom);
		EXPECT_EQ(rows.size(), k.nLines) << k.bApplied << k.bOuter;
		// The outer upper plate's upper edge.
		const double s = (q[3] - q[2]).Unit().y;
		const double x0 = q[2].x + k.x0;
		const double yc = q[2].y - (q[2].x - x0) * s + pCr->m_T2 + 5.0;
		EXPECT_EQ(CountLine(rows, CDPoint(x0, yc + 5.0), CDPoint(x0 + k.len, yc + 5.0 + k.len * s)), 1u)
		    << k.bApplied << k.bOuter;
	}
}

TEST_F(DrawCrossBracketTest, MomentPlatesWhereTheSplicesFallTogether)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->mA = 40.0;
	pCr->mB = 2;
	pCr->mC = 80.0;
	pCr->mC1 = 10.0;
	pCr->mG = 50.0;
	pCr->mW = 150.0;
	pCr->mE = 1;
	pCr->mF = 70.0;
	const double dWebs = Girder(0)->GetDisFrontPlateWebToWeb(BxC());
	pCr->m_P = dWebs / 2.0;
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DrawFrontSplicePlate_MomentBx(p, BxC(), 0, 1, 1); }), 0u);
	EXPECT_GT(Count([&](CDavaro* p) { draw.DrawFrontSplicePlate_MomentBx(p, BxC(), 1, 1, 1); }), 0u);
	pCr->m_P = 600.0;
	EXPECT_GT(Count([&](CDavaro* p) { draw.DrawFrontSplicePlate_MomentBx(p, BxC(), 0, 1, 1); }), 0u);
}

TEST_F(DrawCrossBracketTest, TheFillerIsStoredWholeAndDrawnFromNine)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 0;
	pCr->m_nFillerType = 1;
	pCr->m_T3 = 10.0;
	const size_t nFiller = Count([&](CDavaro* p) { draw.DrawFrontSplicePlate_FillerBx(p, BxC(), 1); });
	ASSERT_GT(nFiller, 0u);
	pCr->m_vTG = 18.9;
	const size_t n89 = Count([&](CDavaro* p) { draw.DrawCRBeamSpliceOnBx(p, BxC(), 1, 1); });
	EXPECT_EQ(pCr->GetFillerThickWhole(), 8);
	pCr->m_vTG = 19.0;
	const size_t n90 = Count([&](CDavaro* p) { draw.DrawCRBeamSpliceOnBx(p, BxC(), 1, 1); });
	EXPECT_EQ(pCr->GetFillerThickWhole(), 9);
	EXPECT_EQ(n90, n89 + nFiller);
	// A filler of 9 mm between plates of tenths of a millimetre: the
	// difference of 19.4 and 10.4 falls a hair short of 9 in binary, and
	// the filler is still 9 whole millimetres and drawn.
	pCr->m_T3 = 10.4;
	pCr->m_vTG = 19.4;
	const size_t nTenths = Count([&](CDavaro* p) { draw.DrawCRBeamSpliceOnBx(p, BxC(), 1, 1); });
	EXPECT_EQ(pCr->GetFillerThickWhole(), 9);
	EXPECT_EQ(nTenths, n90);
	pCr->m_T3 = 10.0;
	// Both fillers of kind 2 halve the thickness.
	pCr->m_nFillerType = 2;
	pCr->m_vTG = 30.0;
	CDavaro dom;
	draw.DrawCRBeamSpliceOnBx(&dom, BxC(), 1, 1);
	EXPECT_EQ(pCr->GetFillerThickWhole(), 10);
}

TEST_F(DrawCrossBracketTest, ParallelogramsDrawNothingWhenDegenerate)
{
	CVelmoDrawCross draw(DM());
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DstParallelogramXyBottom(p, CDPoint(1, 1), CDPoint(1, 1), 5.0); }), 0u);
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DstParallelogramXyBottom(p, CDPoint(0, 0), CDPoint(9, 0), -1.0); }), 0u);
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DstParallelogramHorz(p, 0.0, 5.0, 0.0, 0.0, 0.0); }), 0u);
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DstParallelogramVert(p, 10.0, 0.0, 0.0, 0.0, 0.0); }), 0u);
	CDavaro dom;
	draw.DstParallelogramHorz(&dom, 100.0, 10.0, 0.1, 0.0, 0.0);
	const auto rows = Rows(dom);
	EXPECT_EQ(CountLine(rows, CDPoint(0, 5), CDPoint(100, 15)), 1u);
	EXPECT_EQ(CountLine(rows, CDPoint(100, 15), CDPoint(100, 5)), 1u);
}
}  // namespace

namespace
{
TEST_F(DrawCrossBracketTest, TheInvertedTrapezoidAddsItsLinesAndScallops)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = 0;  // the left end bolted: joint 1
	// The bridge's reinforcing plate table at an end support, joint 1.
	BxC()->GetSection()->m_enType = 0;
	CDararIzidurApp* pBridge = Bridge();
	const long c = 1;
	pBridge->m_dBracket[0 + c] = 12.0;   // T
	pBridge->m_dBracket[48 + c] = 20.0;  // a6 of form 1
	pBridge->m_dBracket[36 + c] = 20.0;  // a6 of the normal form
	pBridge->m_dBracket[66 + c] = 15.0;  // c of the normal form
	pBridge->m_dBracket[103 + c] = 12.0; // plate thickness for the scallop
	pBridge->m_dBracket[115 + c] = 50.0; // L15
	pBridge->m_dBracket[127 + c] = 60.0; // L16
	pBridge->m_dBracket[109 + c] = 40.0; // L17
	pBridge->m_dBracket[121 + c] = 80.0; // L18
	Bridge()->GetGirder(-1)->GetSangse()->m_dScallop[0] = 25.0;
	auto rows = [&](long nForm) {
		pBridge->m_nBracketType[c] = nForm;
		CDavaro dom;
		draw.DrawCRBeamFrontGassetSupportPlateByBoltLeftBx(&dom, BxC());
		return Rows(dom);
	};
	const auto normal = rows(0), trapezoid = rows(1);
	ASSERT_FALSE(normal.empty());
	EXPECT_EQ(trapezoid.size(), normal.size() + 5);
	const auto arcs = RowsOfKind(trapezoid, ETT_ARC);
	size_t nScallops = 0;
	for (const EntityRow& r : arcs)
		nScallops += std::fabs(r.dRadius - 25.0) < 1e-9 ? 1 : 0;
	EXPECT_EQ(nScallops, 2u);
	// A zero thickness draws no sub-plate at all.
	pBridge->m_dBracket[0 + c] = 0.0;
	CDavaro none;
	draw.DrawCRBeamFrontGassetSupportPlateSubBx(&none, BxC(), CDPoint(0, 0), CDPoint(0, -100), 1);
	EXPECT_TRUE(none.GetEttList().empty());
}
}  // namespace

namespace
{
TEST_F(DrawCrossBracketTest, AGussetUnderTheLeftBracketTakesOnlyItsLowerFlange)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	const size_t nLeft = Count([&](CDavaro* p) { draw.DrawCRBeamFrontGassetPlate_FlangeBx(p, BxC(), 1); });
	const size_t nRight = Count([&](CDavaro* p) { draw.DrawCRBeamFrontGassetPlate_FlangeBx(p, BxC(), 0); });
	EXPECT_EQ(nLeft, 8u);
	// The cross beam's Bx gets the gusset of its station, reaching under
	// the cross beam.
	CPlateBasicIndex* pGuBx = plan_members::GussetAtSta(BxC(), kCrossSta);
	ASSERT_NE(pGuBx, nullptr);
	BxC()->SetObjLinkSeq(LK_HBRACINGGUSSET, pGuBx->GetObjLinkSeq(LK_HBRACINGGUSSET));
	ASSERT_NE(BxC()->GetHBracingGusset(), nullptr);
	BxC()->GetHBracingGusset()->m_dPlateLength[1] = 200.0;
	ASSERT_TRUE(pCr->IsLeftHBGu());
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DrawCRBeamFrontGassetPlate_FlangeBx(p, BxC(), 1); }), 4u);
	EXPECT_EQ(Count([&](CDavaro* p) { draw.DrawCRBeamFrontGassetPlate_FlangeBx(p, BxC(), 0); }), nRight);
}
}  // namespace

namespace
{
TEST_F(DrawCrossBracketTest, TheKneePlatesDimensions)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = 1;  // joint 0
	BxC()->GetSection()->m_enType = 0;
	CDararIzidurApp* pBridge = Bridge();
	pBridge->m_nBracketType[0] = 1;
	pBridge->m_dBracket[0] = 12.0;    // T
	pBridge->m_dBracket[103] = 20.0;  // thicker than 16: the second radius
	pBridge->m_dBracket[127] = 60.0;  // L16
	pBridge->m_dBracket[109] = 40.0;  // L17
	pBridge->m_dBracket[121] = 80.0;  // L18
	// The radius is the one the plate's scallop is drawn with: the bridge's
	// detail settings, not a girder's own copy.
	Bridge()->GetGirder(-1)->GetSangse()->m_dScallop[1] = 35.0;
	Girder(0)->GetSangse()->m_dScallop[1] = 45.0;
	CDavaro dom;
	draw.DimCRBeamGassetKneeBracing(&dom, BxC());
	std::set<std::string> t;
	for (const EntityRow& r : Rows(dom))
		if (!r.sText.empty())
			t.insert(r.sText);
	for (double v : {80.0, 40.0, 60.0, 35.0})
		EXPECT_TRUE(t.count(CProgramSettingMng::Comma(v).GetString())) << v;
	EXPECT_FALSE(t.count(CProgramSettingMng::Comma(45.0).GetString()));
	// No plate thickness: nothing.
	pBridge->m_dBracket[0] = 0.0;
	CDavaro none;
	draw.DimCRBeamGassetKneeBracing(&none, BxC());
	EXPECT_TRUE(none.GetEttList().empty());
}
}  // namespace

namespace
{
// The scallops of an inverted-trapezoid plate stand in the corners where the
// plate meets the cross beam's lower flange: each turns from the flange line
// to the plate's edge below the flange, never round through the flange, and
// the right end mirrors the left.
TEST_F(DrawCrossBracketTest, TheTrapezoidScallopsTurnBelowTheFlangeAtBothEnds)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* pCr = Cr();
	CDararIzidurApp* pBridge = Bridge();
	BxC()->GetSection()->m_enType = 0;
	Bridge()->GetGirder(-1)->GetSangse()->m_dScallop[0] = 25.0;
	struct Case
	{
		int bLeft, bSpliced;
	};
	for (const Case k : {Case{1, 0}, Case{0, 0}, Case{1, 1}, Case{0, 1}})
	{
		SCOPED_TRACE(testing::Message() << "left " << k.bLeft << " spliced " << k.bSpliced);
		pCr->m_bBracketLeft = pCr->m_bBracketRight = k.bSpliced;
		const long c = k.bSpliced ? 0 : 1;
		pBridge->m_nBracketType[c] = 1;
		pBridge->m_dBracket[0 + c] = 12.0;    // T
		pBridge->m_dBracket[48 + c] = 20.0;   // a6
		pBridge->m_dBracket[103 + c] = 12.0;  // plate thickness for the scallop
		pBridge->m_dBracket[115 + c] = 50.0;  // L15
		pBridge->m_dBracket[127 + c] = 60.0;  // L16
		pBridge->m_dBracket[109 + c] = 40.0;  // L17
		pBridge->m_dBracket[121 + c] = 80.0;  // L18
		CDPoint q[10];
		pCr->GetCrossXyDom(q);
		const double yFlange = q[2].y - pCr->m_H - pCr->m_T1;
		const CDPoint up(0, 1);
		const CDPoint E1 = k.bSpliced ? pCr->GetPointGassetSupPlateEndBx(BxC(), up, TRUE, k.bLeft)
		                              : pCr->GetPointGassetSupPlateByBoltEndBx(BxC(), up, TRUE, k.bLeft);
		const CDPoint E2 = k.bSpliced ? pCr->GetPointGassetSupPlateEndBx(BxC(), up, FALSE, k.bLeft)
		                              : pCr->GetPointGassetSupPlateByBoltEndBx(BxC(), up, FALSE, k.bLeft);
		ASSERT_NEAR(E1.y, yFlange, 1e-6);
		CDavaro dom;
		draw.DrawCRBeamFrontGassetSupportPlateSubBx(&dom, BxC(), E1, E2, k.bLeft);
		std::vector<const CObArc*> arcs;
		for (const auto& p : dom.GetEttList())
			if (const auto* a = dynamic_cast<const CObArc*>(p.get()))
				arcs.push_back(a);
		ASSERT_EQ(arcs.size(), 2u);
		// Turning from the flange the two scallops cover the straight angle
		// between the flange on either side and the plate's line.
		double dTurns = 0.0;
		for (const CObArc* a : arcs)
		{
			EXPECT_FALSE(a->IsCircle());
			EXPECT_LT(a->GetSweep(), 180.0);
			dTurns += a->GetSweep();
			for (int i = 0; i <= 8; ++i)
				EXPECT_LE(a->PointAt(a->GetStartAngle() + a->GetSweep() * i / 8.0).y, yFlange + 1e-6);
		}
		EXPECT_NEAR(dTurns, 180.0, 1e-6);
		// The scallop by the girder side (the plate's acute corner) opens
		// towards its own girder.
		const CObArc* pNear = arcs[0]->GetSweep() < arcs[1]->GetSweep() ? arcs[0] : arcs[1];
		const CDPoint mid = pNear->PointAt(pNear->GetStartAngle() + pNear->GetSweep() / 2.0);
		const CDPoint c0(pNear->GetCenter().x, pNear->GetCenter().y);
		EXPECT_EQ(mid.x < c0.x, k.bLeft != 0);
	}
}
}  // namespace
