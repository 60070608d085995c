// Details of a cross section: the chains of the transverse tendon, the
// guard fence's chains, the vertical chain through girder, restraint
// concrete, slab and pavement, and the vertical-stiffener detail.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/foundation/dimension/WholeMmChain.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "common/geometry/Tangent.h"

#include <Trasso/LineInfo.h>

#include <cmath>
#include <vector>

using namespace danmyun_common;

namespace danmyun_detail
{
// GuardFenceOf takes its array by reference to exactly this many points, so a shorter array does
// not compile. The top chains read F[0] to F[7] and the side chains also read F[8].
constexpr int kFencePoints = 9;

// Returns null for a null data manager as well as for one without a bridge, so callers test one
// pointer for both cases.
CDararIzidurApp* BridgeOf(CDataManage* pDM) { return pDM != nullptr ? pDM->GetBridge() : nullptr; }

// The bridge, with the points of the guard fence of transverse segment nSeg
// at pBx in F; null when the segment has no guard fence.
CDararIzidurApp* GuardFenceOf(CDataManage* pDM, CPlateBasicIndex* pBx, long nSeg, CDPoint (&F)[kFencePoints])
{
	CDararIzidurApp* pBridge = BridgeOf(pDM);
	// All checks come before the query, so F is not filled when null is returned. Callers must
	// test the returned pointer before they read F.
	if (pBx == nullptr || pBridge == nullptr || !pBridge->IsTypeGuardFenceDom(nSeg))
		return nullptr;
	pBridge->GetXyGuardFenceDom(pBx, nSeg, F, FALSE);
	return pBridge;
}

CDPoint Unit(const CDPoint& v)
{
	// A zero vector comes back as zero instead of being divided by its length. That happens when
	// two neighbouring tendon points coincide.
	const double l = std::hypot(v.x, v.y);
	return l > 0.0 ? CDPoint(v.x / l, v.y / l) : CDPoint(0.0, 0.0);
}

// The tendon's points: left end, inflection points, right end (section
// coordinates), with the pavement top points of the section.
struct TendonLine
{
	// The entries are offset by one from the tendon array: pts[i + 1] belongs to m_Tendon[i]. The
	// two ends are pushed whatever the tendon count, so there are at least two entries.
	std::vector<CDPoint> pts;  // A, Q0 ... Qn-1, B
	CDPoint P0, Pm;           // the pavement's left and right edge points
	double dLeft = 0.0, dRight = 0.0;
};

// Each tendon point is found from the top down: pavement elevation at that distance, less the
// pavement thickness, less the tendon height there. With elevation 1000, pavement 80 and height
// 120 the point lies at y = 800.
TendonLine TendonOf(CDararIzidurApp* pBridge, CPlateBasicIndex* pBx)
{
	TendonLine t;
	CDPoint P[kDanPavePoints];
	pBridge->GetXyPaveUpperDom(pBx, P);
	// Keeps the index of the right edge point inside P. A node count of 35 would give 29, the last
	// element.
	const long m = std::clamp<long>(pBridge->GetQtyHDanNode(), 0, kDanPavePoints - 1);
	t.P0 = P[0];
	t.Pm = P[m];
	t.dLeft = pBridge->GetDisSlabLeftDom(pBx);
	t.dRight = pBridge->GetDisSlabRightDom(pBx);
	const double s = pBx->GetStation(), tP = pBridge->GetThickPave();
	// Takes a distance on the same axis as dLeft and dRight, not an offset from the slab edge.
	// That is why the calls below add dLeft to the running sum.
	auto pave = [&](double d) { return pBridge->GetElevationPaveActByDis(s, d); };
	t.pts.emplace_back(P[0].x, pave(t.dLeft) - tP - pBridge->GetTendonHeightLeft());
	double sum = 0.0;
	for (long i = 0; i < pBridge->m_nQtyTendon && i < CDararIzidur::kMaxTendon; ++i)
	{
		// The stored lengths are steps from one inflection point to the next, so they are
		// accumulated. Lengths of 2000 and 3000 put the points 2000 and 5000 from the left end.
		sum += pBridge->m_Tendon[i].dLength;
		t.pts.emplace_back(P[0].x + sum, pave(t.dLeft + sum) - tP - pBridge->m_Tendon[i].dHeight);
	}
	t.pts.emplace_back(P[m].x, pave(t.dRight) - tP - pBridge->GetTendonHeightRight());
	return t;
}
}  // namespace danmyun_detail

// Chains the tendon as alternating straight and curved pieces, measured horizontally. At each
// inflection point a circle is fitted between the two neighbouring directions, and its tangent
// points divide the chain. Two inflection points give at most five pieces: straight, curve,
// straight, curve, straight.
void CVelmoDrawDanmyun::DimTensionBarOnLineInfo(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	using namespace danmyun_detail;
	(void)nFlag;
	CDararIzidurApp* pBridge = BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr || pBridge->m_nQtyTendon <= 0)
		return;
	const CCentSeparation* pWall = pBridge->GetCurGuardWall(0);
	if (pWall == nullptr)
		return;
	const TendonLine t = TendonOf(pBridge, pBx);
	CDavaro child(pDom);
	DanmyunStyle(m_pDataManage, &child, kDanEnvDimension);
	// The child takes the caller's chain direction; every item here is a
	// length across the section, so a caller that last chained heights
	// gets the chain back above the section, as a new drawing has it.
	if (!child.IsHorDirection())
		child.SetDirection("TOP");
	// The chain starts at the left slab edge, raised by the wall's height above the slab top,
	// which is the pavement top less its thickness.
	child.DimMoveTo(t.P0.x, pWall->GetHeight() + t.P0.y - pBridge->GetThickPave(), 0, CString());
	// The number of inflection points, without the two ends. The subtraction is unsigned and
	// relies on TendonOf having pushed both ends.
	const size_t n = t.pts.size() - 2;
	// Tangent points fall between whole millimetres: the pieces are written
	// in whole mm that add up to the tendon's length across the section.
	whole_mm::CChain texts;
	// straightFrom carries the end of the previous curve into the next pass, so each piece starts
	// where the last one stopped.
	CDPoint straightFrom = t.pts.front(), T2 = straightFrom;
	for (size_t i = 0; i < n; ++i)
	{
		const CDPoint V = t.pts[i], Q = t.pts[i + 1], N = t.pts[i + 2];
		const CDararIzidur::CTendonSegment& seg = pBridge->m_Tendon[i];
		const double R = seg.dValue;
		// d1 and d2 point from the inflection point to its neighbours, and w bisects the angle
		// between them. The circle's centre lies on w at R / sin(half angle), which makes it touch
		// both legs: with R = 1000 and a half angle of 30 degrees it is 2000 from Q.
		const CDPoint d1 = Unit(V - Q), d2 = Unit(N - Q), w = Unit(d1 + d2);
		// Rounding can push the dot product just past 1, and without the clamp the square root
		// would then get a negative argument.
		const double cosA = std::clamp(w.x * d1.x + w.y * d1.y, -1.0, 1.0), sinA = std::sqrt(1.0 - cosA * cosA);
		const CDPoint C = Q + w * (sinA > 0.0 ? R / sinA : 0.0);
		// Of the two tangent points the upper one, or the lower one for a
		// curve form other than 0 (the first point always the upper one).
		auto pick = [&](const CDPoint& from, bool bFirst, CDPoint& out) {
			CDPoint a, b;
			// Anything but two tangent points means there is no usable choice. The lambda then
			// returns false and leaves out untouched, and the caller supplies its own point.
			if (GetXyTangentToCircle(from, C, R, &a, &b) != 2)
				return false;
			const bool bLower = !bFirst && seg.nArc != 0;
			// The inequality works as an exclusive or. With a.y = 5 and b.y = 3 it picks a for the
			// upper point, and b when bLower is set.
			out = (a.y > b.y) != bLower ? a : b;
			return true;
		};
		CDPoint T1;
		// Without a tangent from the previous point no straight piece is written, and the curve
		// starts directly at straightFrom. The chain therefore stays unbroken.
		if (pick(straightFrom, i == 0, T1))
		{
			child.DimLineToExtend(T1.x - straightFrom.x, 0, texts.Next(T1.x - straightFrom.x), "직선");
		}
		else
			T1 = straightFrom;
		if (!pick(N, false, T2))
		{
			// The next point lies inside the circle: the arc ends at the circle
			// point nearest to it.
			T2 = C + Unit(N - C) * R;
		}
		CString sR;
		// The radius is written in thousands of the drawing unit with one decimal, so 5000 reads
		// "R=5.0".
		sR.Format("R=%.1f", R / 1000.0);
		child.DimLineToExtend(T2.x - T1.x, 0, texts.Next(T2.x - T1.x), sR);
		straightFrom = T2;
	}
	const CDPoint B = t.pts.back();
	// Closes the chain at the right end. Since each piece begins at the end of the one before, the
	// drawn lengths add up to B.x less the left end's x.
	child.DimLineToExtend(B.x - straightFrom.x, 0, texts.Next(B.x - straightFrom.x), "직선");
	*pDom << child;
}

// Dimensions the tendon by its input values: tendon height and slab thickness at both edges, the
// depth at each inflection point, and the spacings along the top. The top chains need guard wall 0
// and are left out without it; the rest is still drawn.
void CVelmoDrawDanmyun::DimTensionBar(CDavaro* pDom, CPlateBasicIndex* pBx, long nFlag)
{
	using namespace danmyun_detail;
	CDararIzidurApp* pBridge = BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr)
		return;
	const TendonLine t = TendonOf(pBridge, pBx);
	const double tP = pBridge->GetThickPave(), H1 = pBridge->GetTendonHeightLeft(), H2 = pBridge->GetTendonHeightRight();
	const double tL = pBridge->m_dSlab[0], tR = pBridge->m_dSlab[2];
	const BOOL bLabel = nFlag != 0;
	CDavaro child(pDom);
	DanmyunStyle(m_pDataManage, &child, kDanEnvDimension);
	child.SetDirection("LEFT");
	// Both rows at this edge start from the slab top and take negative lengths, so they run
	// downward. Row 0 measures to the tendon, row 1 through the slab's edge thickness.
	child.DimMoveTo(t.P0.x, t.P0.y - tP, 0);
	child.DimLineToExtend(-H1, 0, bLabel ? CString("H1") : CString(), whole_mm::Comma(H1));
	child.DimMoveTo(t.P0.x, t.P0.y - tP, 1);
	child.DimLineTo(-tL, 1, whole_mm::Comma(tL));
	child.SetDirection("RIGHT");
	child.DimMoveTo(t.Pm.x, t.Pm.y - tP, 0);
	child.DimLineToExtend(-H2, 0, bLabel ? CString("H2") : CString(), whole_mm::Comma(H2));
	child.DimMoveTo(t.Pm.x, t.Pm.y - tP, 1);
	child.DimLineToExtend(-tR, 1, CString(), whole_mm::Comma(tR));
	const double s = pBx->GetStation();
	double sum = 0.0;
	for (long i = 0; i < pBridge->m_nQtyTendon && i < CDararIzidur::kMaxTendon; ++i)
	{
		sum += pBridge->m_Tendon[i].dLength;
		// The distance serves both as the x of the dimension and as the place where the pavement
		// elevation is looked up.
		const double d = t.dLeft + sum;
		child.DimMoveTo(d, pBridge->GetElevationPaveActByDis(s, d) - tP, 0);
		child.DimLineTo(-pBridge->m_Tendon[i].dHeight, 0, whole_mm::Comma(pBridge->m_Tendon[i].dHeight));
	}
	if (const CCentSeparation* pWall = pBridge->GetCurGuardWall(0))
	{
		child.SetDirection("TOP");
		const double y = pWall->GetHeight() + t.P0.y - tP;
		child.DimMoveTo(t.dLeft, y, 1);
		// Starts as the full slab width and loses each spacing in turn, leaving the stretch after
		// the last inflection point. A width of 12000 with spacings of 4000 and 5000 leaves 3000.
		double rest = t.dRight - t.dLeft;
		// The slab edges come from the section's geometry: the last piece
		// takes what the whole-mm total leaves.
		whole_mm::CChain texts;
		for (long i = 0; i < pBridge->m_nQtyTendon && i < CDararIzidur::kMaxTendon; ++i)
		{
			CString sName;
			sName.Format("변곡점%ld", i + 1);
			child.DimLineToExtend(pBridge->m_Tendon[i].dLength, 1, texts.Next(pBridge->m_Tendon[i].dLength), sName);
			rest -= pBridge->m_Tendon[i].dLength;
		}
		child.DimLineTo(rest, 1, texts.Next(rest));
		child.DimMoveTo(t.dLeft, y, 2);
		// The total is asked for after all pieces have gone through texts, so that it agrees with
		// the piece values written in row 1.
		child.DimLineTo(t.dRight - t.dLeft, 2, texts.Total());
	}
	*pDom << child;
}

// Measures the fence's widths as x differences between neighbouring outline points. A nonzero
// nFlag adds names, the offset in front of the fence and the length of the whole transverse
// segment; otherwise just the values and their total appear.
void CVelmoDrawDanmyun::DstDimGuardFenceTop(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag)
{
	using namespace danmyun_detail;
	CDPoint F[kFencePoints];
	CDararIzidurApp* pBridge = pDom != nullptr ? GuardFenceOf(m_pDataManage, pBx, nSeg, F) : nullptr;
	if (pBridge == nullptr)
		return;
	CDavaro child(pDom);
	DanmyunStyle(m_pDataManage, &child, kDanEnvDimension);
	child.SetDirection("TOP");
	const double y = F[4].y;
	// The widths run from F[2] to F[7], while the plain chain below starts at F[1]. Its marks meet
	// the outline when F[1] and F[2] share the same x.
	const double W[5] = {F[3].x - F[2].x, F[4].x - F[3].x, F[5].x - F[4].x, F[6].x - F[5].x, F[7].x - F[6].x};
	double sum = 0.0;
	for (double w : W)
		sum += w;
	if (nFlag != 0)
	{
		const double Lh = pBridge->GetLengthHDanDom(pBx, nSeg);
		const double D1 = F[1].x - F[0].x;
		child.LineTo(F[0], CDPoint(F[0].x + Lh, F[0].y));
		child.DimMoveTo(F[0].x, y, 0);
		child.DimLineToExtend(D1, 0, "D1", DanmyunComma(D1));
		const char* kNames[5] = {"W1", "W2", "W3", "W4", "W5"};
		for (int k = 0; k < 5; ++k)
			child.DimLineToExtend(W[k], 0, kNames[k], DanmyunComma(W[k]));
		child.DimMoveTo(F[0].x, y, 1);
		// The absolute value goes into the text alone. The drawn run keeps its sign, so it still
		// follows the direction of the points.
		child.DimLineTo(D1 + sum, 1, DanmyunComma(std::fabs(D1 + sum)));
		child.DimMoveTo(F[0].x, y, 2);
		child.DimLineToExtend(Lh, 2, DanmyunComma(Lh), "횡단구간길이");
	}
	else
	{
		child.DimMoveTo(F[1].x, y, 0);
		for (double w : W)
			child.DimLineTo(w, 0, DanmyunComma(std::fabs(w)));
		child.DimMoveTo(F[1].x, y, 1);
		child.DimLineTo(sum, 1, DanmyunComma(std::fabs(sum)));
	}
	*pDom << child;
}

void CVelmoDrawDanmyun::DstDimGuardFenceSide(CDavaro* pDom, CPlateBasicIndex* pBx, long nSeg, long nFlag)
{
	using namespace danmyun_detail;
	CDPoint F[kFencePoints];
	CDararIzidurApp* pBridge = pDom != nullptr ? GuardFenceOf(m_pDataManage, pBx, nSeg, F) : nullptr;
	if (pBridge == nullptr)
		return;
	// These are y differences, so a step that goes down is negative. It is drawn downward but
	// written without the sign in the plain chain.
	const double H[3] = {F[2].y - F[1].y, F[3].y - F[2].y, F[4].y - F[3].y};
	const char* kNames[3] = {"H1", "H2", "H3"};
	CDavaro child(pDom);
	DanmyunStyle(m_pDataManage, &child, kDanEnvDimension);
	// Both sides measure the left side's heights.
	auto chain = [&](const char* sDir, const CDPoint& from) {
		child.SetDirection(sDir);
		child.DimMoveTo(from.x, from.y, 0);
		for (int k = 0; k < 3; ++k)
		{
			if (nFlag != 0)
				child.DimLineToExtend(H[k], 0, kNames[k], DanmyunComma(H[k]));
			else
				child.DimLineTo(H[k], 0, DanmyunComma(std::fabs(H[k])));
		}
		child.DimMoveTo(from.x, from.y, 1);
		child.DimLineTo(H[0] + H[1] + H[2], 1, DanmyunComma(std::fabs(H[0] + H[1] + H[2])));
	};
	chain("LEFT", F[1]);
	// The right chain takes its x from F[8] and its base level from F[0], then stacks the same
	// three heights on it.
	chain("RIGHT", CDPoint(F[8].x, F[0].y));
	*pDom << child;
}

// Builds one chain from the underside of the lower flange up to the pavement top. The start level
// is computed backwards from the girder's elevation, so a change to any piece must be matched in
// y0.
void CVelmoDrawDanmyun::DimGirderAndSlab(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	using namespace danmyun_detail;
	CDararIzidurApp* pBridge = BridgeOf(m_pDataManage);
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	CDavaro child(pDom);
	DanmyunStyle(m_pDataManage, &child, kDanEnvDimension);
	child.SetDimExo(0.0);
	child.SetStartPointExtend(TRUE);
	child.SetDimObq(45.0);
	const double x = pGir->GetDisCenterLineToGirderDom(pBx);
	// The end dimension applies at the first and last support alone; at any other Bx nothing is
	// deducted.
	const double c = pBx->IsDanbuJijumStt() ? pBridge->GetGirderEndDim(0, 2)
	                 : pBx->IsDanbuJijumEnd() ? pBridge->GetGirderEndDim(1, 2)
	                                          : 0.0;
	const double tu = pGir->GetThickJewon(0, pBx, 0, 0, 0, TRUE, TRUE), tl = pGir->GetThickJewon(1, pBx, 0, 0, 0, TRUE, TRUE);
	const double G = pGir->GetHeightGirder(pBx, TRUE), ts = pGir->GetThickSlab(pBx, 0.0);
	const double h = pBridge->m_dHeightBindConc, S1 = pBridge->m_dDepthBindConcEmbed, S2 = pBridge->m_dDepthGirderEmbed;
	// Chosen so that the chain stands S1 above the elevation less c once the concrete height is
	// added. With elevation and c 0, tl 20, G 2000, h 300, S1 50, S2 100 and tu 20, y0 is -2190;
	// adding 20, 1920 and 300 gives 50, which is S1.
	const double y0 = pGir->GetElevationDom(pBx) - c - (tl + G) - (h - S1 - S2 + tu);
	const double tP = pBridge->GetThickPave();
	child.SetDirection("LEFT");
	child.DimMoveTo(x, y0, 0, DanmyunComma(tl));
	child.DimLineTo(tl, 0, CString());
	// The girder piece stops where the concrete begins. The flange takes up tu of the embedded
	// depth S2, so only S2 - tu is taken off G.
	child.DimLineTo(G - (S2 - tu), 0, DanmyunComma(G - (S2 - tu)));
	child.DimLineToExtend(h, 0, CString(), DanmyunComma(h));
	child.DimLineTo(ts, 0, DanmyunComma(ts));
	child.DimLineToOver(tP, 0, DanmyunComma(tP));
	*pDom << child;
}

// ---- the vertical-stiffener detail ----------------------------------------

namespace danmyun_vstiff_det
{
// Paper sizes of the plate leader and the scallop leaders.
constexpr double kPlateLeaderLeg = 7.0;
constexpr double kScallopLeaderLeg = 4.0;
constexpr double kScallopLeaderRun = 8.0;
constexpr long kDirPlate = 7, kDirUpperScallop = 5, kDirLowerScallop = 3;
// Handed to the weld marks as it stands, unlike the leader lengths above, which go through Always
// first.
constexpr double kFilletSize = 6.0;
// The stiffener face whose gaps and width the detail shows (the height
// query's face selector 0).
constexpr int kDetailFace = 1;

double DetailScallopRadius(const CPlateGirderApp* pGir, double dThickFlange)
{
	const CPlateSangSeDo* pSang = pGir->GetSangse();
	if (pSang == nullptr)
		return 0.0;
	// A flange exactly at the limit still takes the first radius; only a thicker one takes the
	// second.
	return pSang->GetScallopRadius(dThickFlange <= CPlateSangSeDo::kScallopThickLimit ? 0 : 1);
}
}  // namespace danmyun_vstiff_det

// Draws the right-hand height chain and both flange widths for any girder section. With bDetail
// set it adds the plate label, weld marks and scallop radii, which depend on the stiffener found.
void CVelmoDrawDanmyun::DimVStiffDet(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bDetail)
{
	using namespace danmyun_vstiff_det;
	if (pDom == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CSection* pSec = pBx->GetSection();
	const CVStiff* vs = pSec != nullptr ? pSec->GetVStiff() : nullptr;
	const CJackupStiff* jk = pBx->GetJackupStiff();
	// The detail marks have nothing to refer to without a stiffener of either kind. The plain
	// dimensions do not need one, so they go on.
	if (bDetail && vs == nullptr && jk == nullptr)
		return;
	CDPoint Hp[kDanHunchPoints];
	pGir->GetHunchXyDom(pBx, Hp, TRUE, FALSE, FALSE);
	// The midpoint of haunch points 1 and 2 is the reference for the chains and weld marks: xc is
	// the section's middle and yc the level from which H is measured down.
	const double xc = (Hp[1].x + Hp[2].x) / 2, yc = (Hp[1].y + Hp[2].y) / 2;
	const double s = pBx->GetStation();
	const double H = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), TRUE, FALSE);
	const double Wu = pGir->GetWidthOnStation(s, TRUE, TRUE), Wl = pGir->GetWidthOnStation(s, FALSE, TRUE);
	const double tu = pGir->GetThickFactByStation(s, 0, FALSE), tl = pGir->GetThickFactByStation(s, 1, FALSE);
	const double tw = pGir->GetThickFactByStation(s, 2, FALSE);
	// The jack-up stiffener's width takes precedence here, although the height chain below prefers
	// the vertical stiffener when both exist.
	const double ws = jk != nullptr ? jk->GetWidth(TRUE) : vs != nullptr ? vs->m_dWidth[kDetailFace] : 0.0;
	const double hVs = vs != nullptr ? vs->GetVStiffHeight(FALSE, -1.0) : 0.0;

	CDavaro child(pDom);
	DanmyunStyle(m_pDataManage, &child, kDanEnvDimension);
	if (bDetail && vs != nullptr)
	{
		const CVector j = pGir->GetJewonTotal(5, pBx, 0, 0, 0, TRUE, TRUE);
		if (ws > 0.0 && j.z > 0.0)
		{
			const CString sPlate = CDelvoOptionStd::GetPlateJewonString(0, j.x, j.y, j.z, "PL", 0);
			// The leader is placed in proportion to the stiffener: for a width of 200 it points
			// 160 right of the centre and 60 above the level Hp[1].y - H.
			child.CircleArrow(xc + 0.8 * ws, Hp[1].y - H + 0.3 * ws, child.Always(kPlateLeaderLeg) + 0.3 * ws,
			                  child.GetTextWidth(sPlate), kDirPlate, sPlate, CString());
		}
	}
	child.SetDirection("RIGHT");
	child.DimMoveTo(xc + Wl / 2, yc - H - tl, 0);
	child.DimLineTo(tl, 0, DanmyunComma(tl));
	if (vs != nullptr)
	{
		// Gaps are stored in pairs per face, upper first. Face 1 therefore reads element 2 for the
		// upper gap and element 3 for the lower one.
		const double gLow = vs->m_dGap[2 * kDetailFace + 1], gUp = vs->m_dGap[2 * kDetailFace];
		child.DimLineToExtend(gLow, 0, CString(), DanmyunComma(gLow));
		child.DimLineTo(hVs, 0, DanmyunComma(hVs));
		child.DimLineToExtend(gUp, 0, CString(), DanmyunComma(gUp));
	}
	else if (jk != nullptr)
	{
		const double hj = jk->GetHeight(TRUE);
		child.DimLineTo(hj, 0, DanmyunComma(hj));
		// The remainder above the jack-up stiffener is taken from H, so the two pieces add up to
		// it: 1500 of 2000 leaves 500.
		child.DimLineTo(H - hj, 0, DanmyunComma(H - hj));
	}
	else
		child.DimLineTo(H, 0, DanmyunComma(H));
	child.DimLineTo(tu, 0, DanmyunComma(tu));
	child.SetDirection("TOP");
	child.DimMoveTo(xc - Wu / 2, yc, 0, CString(), 1, 1);
	child.DimLineTo(Wu, 0, DanmyunComma(Wu));
	child.SetDirection("BOTTOM");
	child.DimMoveTo(xc - Wl / 2, yc - H - tl, 0, CString(), 1, 1);
	child.DimLineTo(Wl, 0, DanmyunComma(Wl));

	if (bDetail)
	{
		const double rt2 = std::sqrt(2.0);
		// The upper weld and scallop belong to a stiffener as high as the girder, tested for exact
		// equality. A shorter one gets the lower marks only.
		if (vs != nullptr && hVs == H)
		{
			child.WeldByValue(xc + tw / 2, yc, kFilletSize, 0, 0, 0, kFilletSize, 0.0, 1, 0, CString(), 0, 1);
			const double r = DetailScallopRadius(pGir, tu);
			// The leader points at the middle of the scallop's arc, 45 degrees down and to the
			// left. A radius of 35 moves it about 24.7 in each direction.
			const CDPoint p = Hp[1] + CDPoint(pGir->GetLengthSharpOnBx(pBx, TRUE), 0.0) + CDPoint(-r, -r) * (1.0 / rt2);
			CString sR;
			// The cast cuts off decimals instead of rounding, so 35.9 is written as "R=35".
			sR.Format("R=%d", static_cast<int>(r));
			child.GiSiArrowExt(p.x, p.y, child.Always(kScallopLeaderLeg), -child.Always(kScallopLeaderRun),
			                   kDirUpperScallop, sR);
		}
		// Unlike the upper marks, these also appear for a jack-up stiffener standing alone.
		if (vs != nullptr || jk != nullptr)
		{
			child.WeldByValue(xc + tw / 2, yc - H, kFilletSize, 0, 0, 1, kFilletSize, 0.0, 1, 0, CString(), 0, 1);
			const double r = DetailScallopRadius(pGir, tl);
			const CDPoint p = CDPoint(xc - tw / 2, yc - H) + CDPoint(r, -r) * (1.0 / rt2);
			CString sR;
			sR.Format("R=%d", static_cast<int>(r));
			child.GiSiArrowExt(p.x, p.y, child.Always(kScallopLeaderLeg), -child.Always(kScallopLeaderRun),
			                   kDirLowerScallop, sR);
		}
	}
	*pDom << child;
}
