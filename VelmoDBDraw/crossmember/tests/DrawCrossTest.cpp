// The cross-member drawer in front view: what every operation leaves of
// the caller's drawing, the girder fronts at a cross member and the cross
// beam's web, flanges, stiffeners, anchors and girder marks.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <functional>
#include <stdexcept>

using namespace velmo_test;

namespace
{
using Op = std::function<void(CVelmoDrawCross&, CDavaro*, CPlateBasicIndex*)>;

// The member kind an operation draws: a cross beam, a vertical bracing,
// or anything at the Bx (the girders, stiffeners and gussets).
enum class Kind
{
	CrossBeam,
	VBracing,
	Any
};

struct NamedOp
{
	const char* pName;
	Op op;
	Kind eKind;
};

#define VELMO_OP(kind, call) {#call, [](CVelmoDrawCross& d, CDavaro* p, CPlateBasicIndex* b) { d.call; }, Kind::kind}

std::vector<NamedOp> Operations()
{
	return {
	    VELMO_OP(Any, DrawGirderFront(p, b, 0)),
	    VELMO_OP(Any, DrawGirderFront(p, b, 1)),
	    VELMO_OP(Any, DrawGirderFront(p, b, 2)),
	    VELMO_OP(Any, DrawGirderVStiffFrontOnBx(p, b)),
	    VELMO_OP(Any, DrawSlabLineFront(p, b)),
	    VELMO_OP(Any, DrawCRBeamTotalFrontOnBx(p, b, 1, 0, 1)),
	    VELMO_OP(CrossBeam, DrawCRBeamWebAndFlangeOnBx(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamSpliceOnBx(p, b, 1, 1)),
	    VELMO_OP(CrossBeam, DrawCRBeamVStiffnerOnBx(p, b)),
	    VELMO_OP(CrossBeam, DrawFrontVStiffnerBx(p, b)),
	    VELMO_OP(CrossBeam, DrawFrontVStiffnerBxPrv(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamAnchorBar(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamGassetOnBx(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetPlate_FlangeBx(p, b, 1)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetPlate_WebLeftBx(p, b, 0, 0, 0)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetPlate_WebRightBx(p, b, 0, 0, 0)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetSupportPlateLeftBx(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetSupportPlateRightBx(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetSupportPlateByBoltLeftBx(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetSupportPlateByBoltRightBx(p, b)),
	    VELMO_OP(CrossBeam, DrawCRBeamFrontGassetSupportPlateSubBx(p, b, CDPoint(0, 0), CDPoint(100, -50), 1)),
	    VELMO_OP(CrossBeam, DrawFrontSplicePlate_FlangeBx(p, b, 1)),
	    VELMO_OP(CrossBeam, DrawFrontSplicePlate_ShearBx(p, b, 1)),
	    VELMO_OP(CrossBeam, DrawFrontSplicePlate_FillerBx(p, b, 1)),
	    VELMO_OP(CrossBeam, DrawFrontSplicePlate_MomentBx(p, b, 1, 1, 1)),
	    VELMO_OP(CrossBeam, DimCRBeamFrontTop(p, b, 0, 0, 90)),
	    VELMO_OP(CrossBeam, DimCRBeamFrontBottom(p, b, 0, 0, 90)),
	    VELMO_OP(CrossBeam, DimCRBeamFrontLeft(p, b, 0, 0, 90)),
	    VELMO_OP(CrossBeam, DimCRBeamFrontRight(p, b, 0, 0, 90)),
	    VELMO_OP(CrossBeam, DimCRBeamFrontPaint(p, b, 0, 0)),
	    VELMO_OP(CrossBeam, DimCRBeamPlanTop(p, b, 0, 0)),
	    VELMO_OP(CrossBeam, DimCRBeamPlanLeftRight(p, b, 0, 0)),
	    VELMO_OP(CrossBeam, DimCRBeamPlanPaint(p, b, 0, 0)),
	    VELMO_OP(CrossBeam, DimCRBeamPlanFlSp(p, b, 1, 1, 0, 0)),
	    VELMO_OP(CrossBeam, DrawInputCRBeamFront(p, b, 0)),
	    VELMO_OP(CrossBeam, DrawInputCRBeamPlan(p, b, 0)),
	    VELMO_OP(CrossBeam, DrawInputCRBeamSangse(p, b)),
	    VELMO_OP(CrossBeam, DrawFrontHStiffBx(p, b)),
	    VELMO_OP(CrossBeam, DimCRBeamGassetKneeBracing(p, b)),
	    VELMO_OP(Any, DrawHStiffFront(p, b, 0)),
	    VELMO_OP(Any, DrawFrontHGussetSplice(p, b, 1)),
	    VELMO_OP(Any, DrawTrimCRBeamOnBx(p, b)),
	    VELMO_OP(VBracing, DrawVBracingBeamOnCRBx(p, b, 0)),
	    VELMO_OP(VBracing, DrawVBracingBeamSangSeOnCRBx(p, b, 5)),
	    VELMO_OP(VBracing, DrawVBracingSpliceOnCRBx(p, b, 1)),
	    VELMO_OP(VBracing, DrawVBracingSpliceSangseOnCRBx(p, b, 0, 1)),
	    VELMO_OP(VBracing, DrawVBracingAnchorBar(p, b)),
	    VELMO_OP(VBracing, DimVBracingFront(p, b)),
	    VELMO_OP(VBracing, DimVBracingFrontSplice(p, b, 0)),
	    VELMO_OP(VBracing, DrawInputVBracingFront(p, b)),
	    VELMO_OP(VBracing, DrawInputVBracingPlan(p, b)),
	    VELMO_OP(VBracing, DimVBracingPlanLeft(p, b)),
	    VELMO_OP(VBracing, DimVBracingPlanRight(p, b)),
	    VELMO_OP(VBracing, DimVBracingPlanTop(p, b, 0, 0)),
	    VELMO_OP(VBracing, DrawVBracingSpliceBoltLT(p, b, 0, 1)),
	    VELMO_OP(VBracing, DrawVBracingSpliceBoltLD(p, b, 0, 1)),
	    VELMO_OP(VBracing, DrawVBracingSpliceBoltRT(p, b, 0, 1)),
	    VELMO_OP(VBracing, DrawVBracingSpliceBoltRD(p, b, 0, 1)),
	    VELMO_OP(Any, DimVBracingFrontAllGirder(p, b)),
	    VELMO_OP(Any, DimCRBeamFrontAllGirder(p, b)),
	    VELMO_OP(CrossBeam, DimCRBeamSpliceTotal(p, b, 0, 0, 0, 2)),
	    VELMO_OP(CrossBeam, DimCRBeamSpliceMoment(p, b, 0, 0, 1, 1)),
	    VELMO_OP(CrossBeam, DimCRBeamSpliceShear(p, b, 0, 0, 1, 0)),
	    VELMO_OP(CrossBeam, DimCRBeamSpliceLeft(p, b, 0, 0, 0, 1)),
	    VELMO_OP(CrossBeam, DimCRBeamSpliceRight(p, b, 0, 0, 0, 1)),
	    VELMO_OP(CrossBeam, DimCRBeamSangseOne(p, b)),
	    VELMO_OP(CrossBeam, DimCRBeamSangseTwo(p, b)),
	    VELMO_OP(CrossBeam, DstDrawGassetSupPlate(p, b, 600, 12, 1)),
	    VELMO_OP(VBracing, DrawVBracingDetailAA(p, b, 0)),
	    VELMO_OP(VBracing, DrawVBracingDetailBB(p, b, 1)),
	    VELMO_OP(VBracing, DrawVBracingDetail(p, b, 1)),
	    VELMO_OP(VBracing, DrawVBracingDetail(p, b, 5)),
	    VELMO_OP(VBracing, DimVBracingDetail(p, b, 3)),
	    VELMO_OP(VBracing, DimVBracingDetailOne(p, b)),
	    VELMO_OP(VBracing, DimVBracingDetailTwo(p, b)),
	    VELMO_OP(VBracing, DimVBracingDetailThree(p, b)),
	    VELMO_OP(VBracing, DimVBracingDetailFour(p, b)),
	    VELMO_OP(VBracing, DimVBracingDetailFive(p, b)),
	};
}
#undef VELMO_OP

class DrawCrossTest : public CCrossFixture
{
};

TEST_F(DrawCrossTest, NothingReachesTheCallerWithoutItsMember)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pVb = CrossAt(0, kPlanVBracingSta);
	CPlateBasicIndex* pCr = CrossAt(0, kCrossSta);
	ASSERT_NE(pVb, nullptr);
	for (const NamedOp& k : Operations())
	{
		CDavaro dom;
		dom.SetScaleDim(30.0);
		dom.LineTo(0.0, 0.0, 1.0, 1.0);
		const Settings before = Read(dom);
		k.op(draw, &dom, nullptr);
		EXPECT_TRUE(Read(dom) == before) << k.pName;
		if (k.eKind != Kind::Any)
		{
			k.op(draw, &dom, k.eKind == Kind::CrossBeam ? pVb : pCr);
			EXPECT_TRUE(Read(dom) == before) << k.pName << " on the other member";
		}
		// Something drawn keeps the settings too.
		k.op(draw, &dom, k.eKind == Kind::VBracing ? pVb : pCr);
		EXPECT_EQ(dom.GetScaleDim(), 30.0) << k.pName;
		EXPECT_EQ(dom.GetsLayer(), before.sLayer) << k.pName;
	}
}

TEST_F(DrawCrossTest, AnInterruptedFigureLeavesTheCallersDrawing)
{
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	dom.LineTo(0.0, 0.0, 1.0, 1.0);
	int nChildren = 0;
	// The third child made (a portion call inside the composite) throws.
	draw_cross::ChildHook() = [&nChildren]() {
		if (++nChildren == 3)
			throw std::runtime_error("stop");
	};
	EXPECT_THROW(draw.DrawCRBeamTotalFrontOnBx(&dom, CrossAt(0, kCrossSta), 1, 0, 1), std::runtime_error);
	draw_cross::ChildHook() = nullptr;
	EXPECT_EQ(dom.GetEttList().size(), 1u);
	EXPECT_GE(nChildren, 3);
}

TEST_F(DrawCrossTest, GirderFrontByPortion)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(1, kCrossSta);
	CVStiff* pVs = pBx->GetSection()->GetVStiff();
	pVs->m_dWidth[0] = 150.0;
	pVs->m_dWidth[1] = 120.0;
	CPlateGirderApp* pGir = Girder(1);
	const double s = pBx->GetStation();
	const double tU = pGir->GetThickFactByStation(s, 0, 0), tL = pGir->GetThickFactByStation(s, 1, 0);
	const double tW = pGir->GetThickFactByStation(s, 2, 0);
	const double wU = pGir->GetWidthOnStation(s, 1, 1), wL = pGir->GetWidthOnStation(s, 0, 1);
	// The web between the flanges.
	const double D = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0);
	CDPoint A[10];
	pGir->GetHunchXyDom(pBx, A, 0, 0, 0);
	// The girder height leaves the upper flange out under basis 1 or 3.
	const long nBase = DM()->GetOwnGlobalOption()->GetDesignHeigtBase();
	const double xc = (A[1].x + A[2].x) / 2.0;
	const double yT = (A[1].y + A[2].y) / 2.0 - (nBase == 1 || nBase == 3 ? tU : 0.0), yB = yT - D;
	const double V = 0.4 * D;

	CDavaro portion[4];
	for (long n = 0; n < 4; ++n)
		draw.DrawGirderFront(&portion[n], pBx, n);
	// The upper portion: the flange, the web faces broken at 0.4 D and the
	// stiffeners' outer edges, the corners rounded with 35 (radius 0 set).
	const auto up = Rows(portion[0]);
	EXPECT_EQ(CountLine(up, CDPoint(xc - wU / 2, yT + tU), CDPoint(xc + wU / 2, yT + tU)), 1u);
	EXPECT_EQ(CountLine(up, CDPoint(xc - tW / 2 - 150.0, yT), CDPoint(xc - tW / 2 - 150.0, yT - V)), 1u);
	EXPECT_EQ(CountLine(up, CDPoint(xc + tW / 2 + 120.0, yT), CDPoint(xc + tW / 2 + 120.0, yT - V)), 1u);
	const auto arcs = RowsOfKind(up, ETT_ARC);
	ASSERT_EQ(arcs.size(), 2u);
	for (const EntityRow& r : arcs)
		EXPECT_DOUBLE_EQ(r.dRadius, 35.0);
	// The lower portion mirrors it about the lower flange.
	const auto low = Rows(portion[1]);
	EXPECT_EQ(CountLine(low, CDPoint(xc - wL / 2, yB - tL), CDPoint(xc + wL / 2, yB - tL)), 1u);
	EXPECT_EQ(CountLine(low, CDPoint(xc + tW / 2 + 120.0, yB), CDPoint(xc + tW / 2 + 120.0, yB + V)), 1u);
	// The whole girder: three rectangles, the web ending under the upper
	// flange; only portion 2 adds the stiffeners.
	const auto whole = Rows(portion[3]);
	EXPECT_EQ(RowsOfKind(whole, ETT_LINE).size(), 12u);
	EXPECT_EQ(CountLine(whole, CDPoint(xc - tW / 2, yT), CDPoint(xc + tW / 2, yT)), 1u);
	EXPECT_EQ(CountLine(whole, CDPoint(xc - wU / 2, yT), CDPoint(xc + wU / 2, yT)), 1u);
	EXPECT_EQ(CountLine(whole, CDPoint(xc - tW / 2, yT), CDPoint(xc - tW / 2, yB)), 1u);
	EXPECT_GT(Rows(portion[2]).size(), whole.size());
	// A detail radius set is used as it stands.
	Bridge()->GetGirder(-1)->GetSangse()->m_dScallop[0] = 20.0;
	CDavaro r20;
	draw.DrawGirderFront(&r20, pBx, 0);
	for (const EntityRow& r : RowsOfKind(Rows(r20), ETT_ARC))
		EXPECT_DOUBLE_EQ(r.dRadius, 20.0);
}

// The last girder breaks its partial views at the depth of the bracing stored
// on girder n - 2 (its right-hand gussets), and draws its own stiffener pair,
// the one the cross members of the last bay lap.
TEST_F(DrawCrossTest, TheLastGirderTakesItsPartnersBracingAndItsOwnStiffeners)
{
	CVelmoDrawCross draw(DM());
	const long nLast = Bridge()->GetGirdersu() - 1;
	CPlateBasicIndex* pLast = CrossAt(nLast, kPlanVBracingSta);
	CPlateBasicIndex* pPartner = CrossAt(nLast - 1, kPlanVBracingSta);
	ASSERT_TRUE(pLast && pPartner);
	CVBracing* pVb = pPartner->GetSection()->GetVBracing();
	ASSERT_NE(pVb, nullptr);
	pVb->m_RH1 = 100.0;
	pVb->m_uR1 = 200.0;
	pVb->m_uR2 = 300.0;
	pVb->m_LH1 = 5.0;
	pPartner->GetSection()->GetVStiff()->m_dWidth[0] = 90.0;
	ASSERT_NE(pLast->GetSection(), nullptr);
	ASSERT_NE(pLast->GetSection()->GetVStiff(), nullptr);
	pLast->GetSection()->GetVStiff()->m_dWidth[0] = 140.0;
	CPlateGirderApp* pGir = Girder(nLast);
	CDPoint A[10];
	pGir->GetHunchXyDom(pLast, A, 0, 0, 0);
	const double tW = pGir->GetThickFactByStation(pLast->GetStation(), 2, 0);
	const double tU = pGir->GetThickFactByStation(pLast->GetStation(), 0, 0);
	const long nBase = DM()->GetOwnGlobalOption()->GetDesignHeigtBase();
	const double xc = (A[1].x + A[2].x) / 2.0;
	const double yT = (A[1].y + A[2].y) / 2.0 - (nBase == 1 || nBase == 3 ? tU : 0.0);
	CDavaro dom;
	draw.DrawGirderFront(&dom, pLast, 0);
	EXPECT_EQ(CountLine(Rows(dom), CDPoint(xc - tW / 2 - 140.0, yT), CDPoint(xc - tW / 2 - 140.0, yT - 600.0)), 1u);
}

TEST_F(DrawCrossTest, TUGirdersCarryTheConcreteButOnTheLowerPortion)
{
	PlanOptions opt;
	opt.bTU = true;
	MakeMembers(opt);
	Prepare();
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(1, kCrossSta);
	CDavaro conc;
	CVelmoDrawDanmyun(DM()).DrawGirderBindConc(&conc, pBx, 0);
	const auto want = Rows(conc);
	ASSERT_FALSE(want.empty());
	// The concrete closes portions 0 and 2 (the same entities), not portion 1.
	auto endsWithConcrete = [&](long nPortion) {
		CDavaro dom;
		draw.DrawGirderFront(&dom, pBx, nPortion);
		const auto rows = Rows(dom);
		if (rows.size() < want.size())
			return false;
		for (size_t i = 0; i < want.size(); ++i)
		{
			const EntityRow& a = rows[rows.size() - want.size() + i];
			if (a.nKind != want[i].nKind || a.sLayer != want[i].sLayer || a.pts.size() != want[i].pts.size())
				return false;
			for (size_t k = 0; k < a.pts.size(); ++k)
				if ((a.pts[k] - want[i].pts[k]).GetLength() > 1e-6)
					return false;
		}
		return true;
	};
	EXPECT_TRUE(endsWithConcrete(0));
	EXPECT_FALSE(endsWithConcrete(1));
	EXPECT_TRUE(endsWithConcrete(2));
}

TEST_F(DrawCrossTest, FlangesBetweenTheSplicesOrOverTheWholeBeam)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(0, kCrossSta);
	CPlateCrossBeam* pCr = Cr();
	CDPoint q[10];
	const double H = pCr->m_H, T2 = pCr->m_T2, T1 = pCr->m_T1;
	const CDPoint up(0, T2), web(0, H), low(0, H + T1);
	// Both ends spliced.
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->GetCrossXyDom(q);
	CDavaro both;
	draw.DrawCRBeamWebAndFlangeOnBx(&both, pBx);
	auto rows = Rows(both);
	EXPECT_EQ(CountLine(rows, q[2] + up, q[3] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[0] + up, q[1] + up), 0u);
	EXPECT_EQ(CountLine(rows, q[2], q[2] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[5], q[5] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[5] - web, q[5] - low), 1u);
	// One end spliced: the whole length, end lines at both ends and at the
	// left splice line; with bL3 = bL4 the lower flange ends under q0.
	pCr->m_bBracketRight = 0;
	pCr->m_bL3 = pCr->m_bL4 = 50.0;
	pCr->m_bR3 = pCr->m_bR4 = 50.0;
	pCr->GetCrossXyDom(q);
	CDavaro one;
	draw.DrawCRBeamWebAndFlangeOnBx(&one, pBx);
	rows = Rows(one);
	EXPECT_EQ(CountLine(rows, q[0] + up, q[1] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[6] + up, q[7] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[0], q[0] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[7], q[7] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[2], q[2] + up), 1u);
	EXPECT_EQ(CountLine(rows, q[5], q[5] + up), 0u);
	EXPECT_EQ(CountLine(rows, q[0] - web, q[0] - low), 1u);
	// bL3 > bL4 cuts the lower flange back by the difference across.
	pCr->m_bL3 = 80.0;
	CDavaro cut;
	draw.DrawCRBeamWebAndFlangeOnBx(&cut, pBx);
	const CDPoint u1 = (q[3] - q[2]).Unit();
	const CDPoint sL = u1 * (30.0 / std::fabs(u1.x));
	EXPECT_EQ(CountLine(Rows(cut), q[0] + sL - web, q[0] + sL - low), 1u);
}

TEST_F(DrawCrossTest, StiffenersByFaceAndLength)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(0, kCrossSta);
	CPlateCrossBeam* pCr = Cr();
	struct Case
	{
		BYTE cFace;
		const char* pLayer;
	};
	for (const Case& k : {Case{0, "OUTLINE"}, Case{1, "OUTLINE"}, Case{2, "HIDDEN"}})
	{
		pCr->m_cVStiffSide = k.cFace;
		CDavaro dom;
		draw.DrawCRBeamVStiffnerOnBx(&dom, pBx);
		const auto rows = Rows(dom);
		ASSERT_EQ(rows.size(), 9u) << int(k.cFace);  // three open outlines
		for (const EntityRow& r : rows)
			EXPECT_EQ(r.sLayer, k.pLayer);
	}
	// As long as the web: two lines each.
	pCr->m_cVStiffSide = 0;
	pCr->m_vL = pCr->m_H;
	CDavaro full;
	draw.DrawFrontVStiffnerBx(&full, pBx);
	EXPECT_EQ(Rows(full).size(), 6u);
	// The older form leaves out the back face.
	pCr->m_cVStiffSide = 2;
	CDavaro prv;
	draw.DrawFrontVStiffnerBxPrv(&prv, pBx);
	EXPECT_TRUE(prv.GetEttList().empty());
	// Bad counts and sizes draw nothing.
	pCr->m_cVStiffSide = 0;
	for (auto set : {std::function<void()>([&] { pCr->m_nVStiffsu = -1; }), std::function<void()>([&] {
		                 pCr->m_nVStiffsu = 3;
		                 pCr->m_vT = 0.0;
	                 })})
	{
		set();
		CDavaro none;
		draw.DrawFrontVStiffnerBx(&none, pBx);
		EXPECT_TRUE(none.GetEttList().empty());
	}
}

TEST_F(DrawCrossTest, AnchorsAndMarks)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(0, kCrossSta);
	CDavaro two;
	draw.DrawCRBeamAnchorBar(&two, pBx);
	EXPECT_FALSE(two.GetEttList().empty());
	Cr()->m_nAnchorsu = 0;
	CDavaro none;
	draw.DrawCRBeamAnchorBar(&none, pBx);
	EXPECT_TRUE(none.GetEttList().empty());
	// One mark per girder of the bridge.
	CDavaro marks;
	draw.DrawCRBeamTotalFrontOnBx(&marks, pBx, 0, 0, 1);
	std::vector<std::string> texts;
	for (const EntityRow& r : Rows(marks))
		if (!r.sText.empty())
			texts.push_back(r.sText);
	EXPECT_EQ(texts, (std::vector<std::string>{"G1", "G2", "G3", "G4"}));
	// A set of neither kind still gets its girders and marks.
	CPlateBasicIndex* pVb = CrossAt(0, kPlanVBracingSta);
	pVb->GetSection()->SetenDetType(CSection::SECDET_VSTIFF);
	CDavaro girders;
	draw.DrawCRBeamTotalFrontOnBx(&girders, pVb, 1, 0, 1);
	EXPECT_GT(girders.GetEttList().size(), 4u);
}

// The anchors of a sloped beam: from the beam-side edge of the left shear
// plate, spaced along the middle segment's slope, standing on the upper
// flange; the level bracket type lowers the line by ((Wu - Ws) / 2 + X) g.
TEST_F(DrawCrossTest, AnchorsFollowTheBeamFromTheLeftSplice)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(0, kCrossSta);
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->m_RH = 500.0;
	pCr->m_X = 30.0;
	const double Ws = 2.0 * (pCr->sB * pCr->sC + pCr->sA) + pCr->sC1;
	const double Wu = 2.0 * (pCr->uB * pCr->uC + pCr->uA) + pCr->uC1;
	for (long nType : {0L, 1L})
	{
		// The bracket type shapes the beam's outline too.
		DM()->GetOwnGlobalOption()->SetDesignCrossBeamBracketType(nType);
		CDPoint q[10];
		pCr->GetCrossXyDom(q);
		const double g = pBx->GetGirder()->GetGiulCrossBeamCenter(pBx);
		ASSERT_GT(std::fabs(g), 1e-3);
		const CDPoint S = q[2] + (q[3] - q[1]).Unit() * (Ws / 2.0);
		CDavaro dom;
		draw.DrawCRBeamAnchorBar(&dom, pBx);
		const auto lines = RowsOfKind(Rows(dom), ETT_LINE);
		ASSERT_EQ(lines.size(), 16u) << nType;  // eight lines a bar
		CDPoint P = S;
		if (nType != 0)
			P.y -= ((Wu - Ws) / 2.0 + pCr->m_X) * g;
		for (long i = 0; i < 2; ++i)
		{
			const double a = pCr->m_dAnchorDis[i];
			P = P + CDPoint(a, g * a);
			// The bar's lower middle line is centred on its foot.
			const EntityRow& r = lines[static_cast<size_t>(8 * i + 2)];
			const CDPoint foot = (r.pts[0] + r.pts[1]) * 0.5;
			EXPECT_NEAR(foot.x, P.x, 1e-6) << nType << " " << i;
			EXPECT_NEAR(foot.y, P.y + pCr->m_T2, 1e-6) << nType << " " << i;
		}
	}
	DM()->GetOwnGlobalOption()->SetDesignCrossBeamBracketType(0);
}

// The first stiffener stands V1 from the beam-side edge of the left shear
// plate, or, at an unspliced left end, from the end of the cross-beam web
// at the girder; the next ones follow by their spacings.
TEST_F(DrawCrossTest, StiffenersStandFromTheShearPlateOrTheWebEnd)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx = CrossAt(0, kCrossSta);
	CPlateCrossBeam* pCr = Cr();
	const double Ws = 2.0 * (pCr->sB * pCr->sC + pCr->sA) + pCr->sC1;
	const double tW = pBx->GetGirder()->GetThickFactByStation(pBx->GetStation(), 2, 0);
	for (int bLeft : {1, 0})
	{
		pCr->m_bBracketLeft = bLeft;
		CDPoint q[10];
		pCr->GetCrossXyDom(q);
		double x = bLeft ? q[2].x + (q[3] - q[1]).Unit().x * Ws / 2.0
		                  : q[8].x + tW + pCr->GetLengthGirWebToCrWeb(TRUE);
		CDavaro dom;
		draw.DrawFrontVStiffnerBx(&dom, pBx);
		const auto lines = RowsOfKind(Rows(dom), ETT_LINE);
		ASSERT_EQ(lines.size(), 9u) << bLeft;
		for (size_t i = 0; i < 3; ++i)
		{
			x += pCr->m_dVStiffDis[i];
			const EntityRow& face = lines[3 * i];  // the left face, down from the web top
			EXPECT_NEAR(face.pts[0].x, x - pCr->m_vT / 2.0, 1e-6) << bLeft << " " << i;
			EXPECT_NEAR(face.pts[0].y - face.pts[1].y, pCr->m_vL - pCr->m_vT / 2.0 * (q[4] - q[3]).Unit().y, 1e-6)
			    << bLeft << " " << i;
		}
	}
}
}  // namespace
