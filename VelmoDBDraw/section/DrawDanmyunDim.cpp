// Girder height dimensions and the barrier and median profiles of the
// section with their dimensions and the barrier input preview.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include <Davaro/DrawEntities.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace danmyun_common;

namespace danmyun_dim
{
// This style and the next one serve the slab stretch in DrawInputGuardFence; the shared header
// holds the other styles used here.
constexpr long kDimEnvBreak = 37;
constexpr long kDimEnvPave = 44;

// The girder height at a Bx, less the taper height at the first and the
// last support.  In a variable-depth span the depth at the station itself
// (elsewhere the same as the nearer support's), the depth the section draws.
double GirderHeightAt(const CDararIzidurApp* pBridge, CPlateBasicIndex* pBx)
{
	const CPlateGirderApp* pGir = pBx->GetGirder();
	double h = pGir->GetHeightFlangeLower(pBx->GetStation(), 0.0, 0);
	// The two supports are tested separately, each with its own end dimension. A height of 2000
	// with 100 at the first support gives 1900.
	if (pBx->IsDanbuJijumStt())
		h -= pBridge->GetGirderEndDim(0, 2);
	if (pBx->IsDanbuJijumEnd())
		h -= pBridge->GetGirderEndDim(1, 2);
	return h;
}

// The first Bx of the centre-line girder with a cross beam or bracing.
CPlateBasicIndex* GuardBx(CDararIzidurApp* pBridge)
{
	CPlateGirderApp* pGir = pBridge->GetGirder(-1);
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder f(pGir);
	// The search can come back empty, so callers check for null before they use the result.
	return f.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
}

// A segment without horizontal extent counts as level, which avoids dividing by zero. From (0, 0)
// to (1000, -20) the slope is -0.02.
double SlopeOf(const CDPoint& a, const CDPoint& b) { return b.x != a.x ? (b.y - a.y) / (b.x - a.x) : 0.0; }
}  // namespace danmyun_dim

// ---- girder heights -------------------------------------------------------------------

void CVelmoDrawDanmyun::DimHeightGirderAll(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bRotate, int bBinding)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	const CPlateGirderApp* pOwn = pBx->GetGirder();
	// The first height found seeds both extremes. Starting from the zeros below would hold the
	// minimum at 0.
	bool bAny = false;
	double dMax = 0.0, dMin = 0.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// The girder that owns pBx uses it directly. Any other girder is looked up through the
		// cross beam at pBx and skipped when it has no matching Bx.
		CPlateBasicIndex* pMatch = pGir == pOwn ? pBx : pOwn->GetBxMatchByCrossBeam(pBx, pGir);
		if (pMatch == nullptr)
			continue;
		const double h = danmyun_dim::GirderHeightAt(pBridge, pMatch);
		dMax = bAny ? std::max(dMax, h) : h;
		dMin = bAny ? std::min(dMin, h) : h;
		bAny = true;
	}
	// A range is passed on only if the heights differ. The pair of -1 tells DimHeightGirder to
	// write this girder's own height.
	if (bAny && dMax != dMin)
		DimHeightGirder(pDom, pBx, bLeft, bRotate, bBinding, dMax, dMin);
	else
		DimHeightGirder(pDom, pBx, bLeft, bRotate, bBinding, -1, -1);
}

void CVelmoDrawDanmyun::DimHeightGirder(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bRotate, int bBinding,
                                        double dMax, double dMin)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pBx == nullptr)
		return;
	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	dim.SetDirection(bLeft ? "LEFT" : "RIGHT");
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double H = danmyun_dim::GirderHeightAt(pBridge, pBx);
	const double yTop = pGir->GetElevationDomForExtLine(pBx);
	const double x = pGir->GetDisCenterLineToGirderDom(pBx);
	CString sText;
	// dMax alone decides between the range and the single value. The drawn length is H in both
	// cases; just the text changes.
	if (dMax != -1)
		sText.Format("%s ~ %s", DanmyunComma(dMin).GetString(), DanmyunComma(dMax).GetString());
	else
		sText = DanmyunComma(H);
	// Starts at the girder's bottom, H below the top level, and runs upward.
	dim.DimMoveTo(x, yTop - H, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(x, H, sText, CString(), 0, 0, 0.0, 0, 0);

	if (bBinding && pBridge->IsTUGir())
	{
		// With three or more girders the label goes to the second one, otherwise to the first.
		CPlateGirderApp* pRef = pBridge->GetGirder(pBridge->GetGirdersu() > 2 ? 1 : 0);
		// The label belongs to another girder in general, so the matching Bx on that girder is
		// needed. If none is found the label is left out and the height dimension stays.
		CPlateBasicIndex* pRefBx = pRef == pGir ? pBx : (pRef ? pGir->GetBxMatchByCrossBeam(pBx, pRef) : nullptr);
		if (pRefBx != nullptr)
		{
			const double s = dim.GetScaleDim();
			const double xr = pRef->GetDisCenterLineToGirderDom(pRefBx);
			// The arrow points at the concrete's left edge, half its width from the girder line.
			// The offsets grow with the dimension scale: at 20 they are 100 and -400.
			dim.CircleArrow(xr - pBridge->m_dWidthBindConc / 2, pRef->GetElevationDomForExtLine(pRefBx), 5 * s, -20 * s,
			                5, "구속콘크리트", CString(), 0);
		}
	}
	// The half turn is added to each text's present angle, and it must happen before dim is passed
	// on to pDom.
	if (bRotate)
		for (CDrawObject* p : dim.GetObjectList(ETT_TEXT))
			static_cast<CObText*>(p)->m_Style.m_dAngle += 180.0;
	*pDom << dim;
}

// ---- barriers and medians ----------------------------------------------------------------

void CVelmoDrawDanmyun::DrawGuardWall(CDavaro* pDom, CCentSeparation* pGuard, double x, double y)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pGuard == nullptr)
		return;
	// The road's slope at the record: the last drawn segment for a right
	// barrier, the first otherwise.
	double s = 0.0;
	CPlateBasicIndex* pBx = pBridge ? danmyun_dim::GuardBx(pBridge) : nullptr;
	if (pBx != nullptr)
	{
		CDPoint P[kDanPavePoints];
		pBridge->GetXyPaveDom(pBx, P);
		// Keeps both P[n - 1] and P[n] valid, even for a segment count of 0 or one beyond the
		// array.
		const long n = std::clamp<long>(pBridge->GetQtyHDanDom(pBx), 1, kDanPavePoints - 1);
		// Place 2 is the right barrier. Without a bridge or a suitable Bx the slope stays 0 and
		// the profile gets a level foot.
		s = pGuard->GetPlace() == 2 ? danmyun_dim::SlopeOf(P[n - 1], P[n]) : danmyun_dim::SlopeOf(P[0], P[1]);
	}
	const CCentSeparation& g = *pGuard;
	const double W = g.GetWidth();
	CDavaro dom(pDom);
	// The profile is traced in its own coordinates with the left foot at the origin, and is moved
	// to (x, y) once complete.
	dom.MoveTo(0.0, 0.0);
	dom.LineTo(0.0, g.m_H1);
	dom.LineTo(g.m_W1, g.m_H1 + g.m_H2);
	dom.LineTo(g.m_W1 + g.m_W2, g.m_H1 + g.m_H2 + g.m_H3);
	dom.LineTo(g.m_W1 + g.m_W2 + g.m_W3, g.m_H1 + g.m_H2 + g.m_H3);
	dom.LineTo(g.m_W1 + g.m_W2 + g.m_W3 + g.m_W4, g.m_H1 + g.m_H2);
	dom.LineTo(W, g.m_H1);
	// The right foot follows the road: a width of 450 on a slope of -0.02 ends at y = -9.
	dom.LineTo(W, s * W);
	dom.Move(x, y);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimGuardWallTop(CDavaro* pDom, CCentSeparation* pGuard, double x, double y, int bLetters,
                                        double dScale)
{
	if (pDom == nullptr || pGuard == nullptr)
		return;
	const CCentSeparation& g = *pGuard;
	const bool bRight = g.GetPlace() == 2;
	const double W = g.GetWidth(), H = g.GetHeight();
	// A right barrier is measured from its right edge leftward, so both the start point and the
	// sign of each run are swapped.
	const double sign = bRight ? -1.0 : 1.0;
	const double x0 = bRight ? W : 0.0;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(dScale);
	dom.SetDirection("TOP");
	const double w[5] = {g.m_W1, g.m_W2, g.m_W3, g.m_W4, g.m_W5};
	// The widths run right to left from the right edge of a right barrier.
	dom.DimMoveTo(x0, H, 0);
	for (int i = 0; i < 5; ++i)
	{
		// Turns the order round for a right barrier: the first piece is then W5, the last W1. The
		// name uses k, so it stays with its width.
		const int k = bRight ? 4 - i : i;
		CString sName;
		sName.Format("W%d", k + 1);
		dom.DimLineTo(sign * w[k], 0, bLetters ? sName : DanmyunComma(std::fabs(w[k])));
	}
	dom.DimMoveTo(x0, H, 1);
	// The total is written as a value even when the pieces carry letters.
	dom.DimLineTo(sign * W, 1, DanmyunComma(std::fabs(W)));
	if (bLetters && g.m_D1 > 0.0)
	{
		if (!bRight)
		{
			// On the left the chain begins outside the profile and runs back to its edge at 0; on
			// the right it starts at the edge W and runs outward.
			dom.DimMoveTo(-g.m_D1, H, 0, "D1");
			dom.DimLineTo(g.m_D1, 0, CString());
		}
		else
		{
			dom.DimMoveTo(W, H, 0);
			dom.DimLineToOver(g.m_D1, 0, "D1");
		}
	}
	dom.Move(x, y);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimGuardWallSide(CDavaro* pDom, CCentSeparation* pGuard, double x, double y, int bLeft,
                                         int bLetters, double dScale)
{
	if (pDom == nullptr || pGuard == nullptr)
		return;
	const CCentSeparation& g = *pGuard;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	dom.SetScaleDim(dScale);
	dom.SetDirection(bLeft ? "LEFT" : "RIGHT");
	const double x0 = bLeft ? 0.0 : g.GetWidth();
	dom.DimMoveTo(x0, 0.0, 0);
	// The first height is drawn unconditionally, while the next two are skipped when not positive,
	// which avoids empty pieces. The total below still agrees, since a zero height adds nothing.
	dom.DimLineTo(g.m_H1, 0, bLetters ? CString("H1") : DanmyunComma(g.m_H1));
	if (g.m_H2 > 0.0)
		dom.DimLineTo(g.m_H2, 0, bLetters ? CString("H2") : DanmyunComma(g.m_H2));
	if (g.m_H3 > 0.0)
		dom.DimLineTo(g.m_H3, 0, bLetters ? CString("H3") : DanmyunComma(g.m_H3));
	dom.DimMoveTo(x0, 0.0, 1);
	dom.DimLineTo(g.m_H1 + g.m_H2 + g.m_H3, 1, DanmyunComma(g.m_H1 + g.m_H2 + g.m_H3));
	dom.Move(x, y);
	*pDom << dom;
}

// Previews one barrier record with lettered dimensions on a short stretch of slab. The barrier
// stands at or near the origin, and its place (0 left, 1 inner, otherwise right) decides how the
// slab is built round it.
void CVelmoDrawDanmyun::DrawInputGuardFence(CDavaro* pDom, long nGuard, int bUnused)
{
	(void)bUnused;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	// The index is checked against the record count before the record is fetched.
	if (pDom == nullptr || pBridge == nullptr || nGuard < 0 || nGuard >= pBridge->GetGuardWallSu())
		return;
	CCentSeparation* pGuard = pBridge->GetGuardWall(nGuard);
	CPlateBasicIndex* pBx = danmyun_dim::GuardBx(pBridge);
	if (pGuard == nullptr || pBx == nullptr)
		return;
	CDPoint P[kDanPavePoints];
	pBridge->GetXyPaveUpperDom(pBx, P);
	const double T1 = pBridge->GetSlabThick(0), T2 = pBridge->GetSlabThick(1);
	const double T = pBridge->m_dSlab[1];  // the standard thickness
	const double A = pBridge->GetThickPave();
	const long nPlace = pGuard->GetPlace();
	const double W = pGuard->GetWidth(), D = pGuard->m_D1;
	// The drawn points may hold more segments than the input (a split at the
	// road centre): the outline's points count by the former, the segment
	// lengths by the input nodes.
	const long nSeg = std::clamp<long>(pBridge->GetQtyHDanDom(pBx), 1, kDanPavePoints - 1);
	// The lower bound keeps the node index from becoming -1 when there are no nodes.
	const double dLastLen = pBridge->GetLengthHDanDom(pBx, std::max<long>(pBridge->GetQtyHDanNode() - 1, 0));

	CDavaro dom(pDom);
	// A record of zero width has no profile to draw or measure, but its slab stretch still
	// appears.
	if (W != 0.0)
	{
		// Shifts a right barrier by the amount its segment differs from D + W. With W 450, D 100
		// and a last segment of 550 the shift is 0; a segment of 600 gives -50.
		const double x0 = nPlace == 2 ? W - (dLastLen - D) : 0.0;
		DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
		DrawGuardWall(&dom, pGuard, x0, 0.0);
		DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
		// The chains measure the profile where it stands.
		DimGuardWallTop(&dom, pGuard, x0, 0.0, 1, 20.0);
		// The heights stand on the left, except for a right barrier. For an inner one they move
		// out by D to the edge of the slab stretch.
		DimGuardWallSide(&dom, pGuard, nPlace == 1 ? -D : x0, 0.0, nPlace != 2, 1, 20.0);
	}
	// The stretch of slab the record stands on, with its pavement.
	CDPoint Q[kDanPavePoints];
	pBridge->GetXyPaveDom(pBx, Q);
	auto pave = [&](CDPoint a, CDPoint b) {
		DanmyunStyle(m_pDataManage, &dom, danmyun_dim::kDimEnvPave);
		// The pavement is a band of constant vertical thickness A on the line from a to b, so its
		// top runs parallel to the slab.
		dom.Solid(a.x, a.y, b.x, b.y, b.x, b.y + A, a.x, a.y + A);
	};
	auto brk = [&](double xb, double y1, double y2) {
		DanmyunStyle(m_pDataManage, &dom, danmyun_dim::kDimEnvBreak);
		dom.CutLightning(xb, y1, xb, y2);
	};
	if (nPlace == 0)
	{
		const double s = danmyun_dim::SlopeOf(Q[0], Q[1]);
		// The extra 500 carries the slab past the end of the first segment before the break line
		// cuts it.
		const double L = pBridge->GetLengthHDanDom(pBx, 0) + 500.0;
		DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
		dom.LineTo(-D, -s * D, L, s * L);
		dom.LineTo(-D, -s * D, -D, -T1);
		// The underside runs from the edge thickness T1 to the standard thickness T. With slope
		// 0.02, L 2000 and T 250 it ends at 40 - 250 = -210.
		dom.LineTo(-D, -T1, L, s * L - T);
		brk(L, s * L - (T + 50), s * L + A + 50);
		pave(CDPoint(W, s * W), CDPoint(L, s * L));
	}
	else if (nPlace == 1)
	{
		// The segment after the first barrier or median node after node 0
		// (a walkway is neither).
		long nAfter = 1;
		// Stops at the first match: a fence at node 3 gives 4. If none matches, nAfter stays 1.
		for (long i = 1; i < pBridge->GetQtyHDanNode(); ++i)
			if (pBridge->IsTypeGuardFenceDom(i))
			{
				nAfter = i + 1;
				break;
			}
		// Its slope from the drawn segment of that input node (the drawn
		// points split the segment over the road centre).
		long kAfter = std::min(nAfter, nSeg - 1);
		for (long k = 0; k < nSeg; ++k)
			if (pBridge->GetNumInputNodedeDom(pBx, k) == nAfter)
			{
				kAfter = k;
				break;
			}
		const double s = danmyun_dim::SlopeOf(Q[kAfter], Q[kAfter + 1]);
		// The length is looked up by input node, whereas the slope above came from the drawn
		// segment; the two indices are not interchangeable.
		const double L = pBridge->GetLengthHDanDom(pBx, nAfter);
		DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
		dom.LineTo(-D, 0.0, L - D, (L - D) * s);
		dom.LineTo(-D, -T1, L - D, -T1);
		brk(-D, -T1 - 50, A + 50);
		brk(L - D, -T1 - 50, (L - D) * s + A + 50);
		// An inner barrier has pavement on both sides, so it is laid in two pieces that leave the
		// width from 0 to W free.
		pave(CDPoint(W, 0.0), CDPoint(L - D, (L - D) * s));
		pave(CDPoint(-D, 0.0), CDPoint(0.0, 0.0));
	}
	else
	{
		const double s = danmyun_dim::SlopeOf(Q[nSeg - 1], Q[nSeg]);
		const double L = dLastLen + 500.0;
		DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
		// The outer corner lies D beyond the barrier's width. With D 100, W 450 and slope -0.02 it
		// is at (550, -11), and the edge drops T2 from there.
		const CDPoint top(D + W, (D + W) * s);
		dom.LineTo(top.x, top.y, -L, -s * L);
		dom.LineTo(top.x, top.y, top.x, top.y - T2);
		dom.LineTo(top.x, top.y - T2, -L, -T - s * L);
		brk(-L, -T - s * L - 50, -s * L + A + 50);
		// The pavement starts at the origin and runs left to the break line, leaving the barrier's
		// side of the slab bare.
		pave(CDPoint(0.0, 0.0), CDPoint(-L, -s * L));
	}
	*pDom << dom;
}
