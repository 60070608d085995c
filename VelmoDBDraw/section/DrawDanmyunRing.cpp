// The staging (carry) ring figure: the ring against the web under the
// upper flange, drawn at three times its size, with its dimensions.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

using namespace danmyun_common;

namespace danmyun_ring
{
// Draws a staging ring against the web, three times its true size, with dimensions that print the
// true lengths. DrawInputStagingRing takes the flange and web from the first support, then uses
// one flag to pick both the ring shape and its matching dimension routine. Shape and dimensions
// are built apart but read the same values through ReadRing and share one origin: web face at x =
// 0, flange underside at y = 0, ring towards negative x. The caller then shifts both by half the
// web thickness, so a change of origin in one must be made in the other.
constexpr double kRingScale = 3.0;
constexpr double kRingWebDepth = 1200.0;

// The ring's values, drawn size (A to F and W times 3; t as stored).
struct Ring
{
	double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, W = 0, t = 0;
};

// Without a bridge, girder or detail record the ring comes back all zero; callers do not test for
// this and go on with zero lengths.
Ring ReadRing(CDataManage* pDM)
{
	Ring r;
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	CPlateGirderApp* pCL = pBridge ? pBridge->GetGirder(-1) : nullptr;
	const CPlateSangSeDo* pS = pCL ? pCL->GetSangse() : nullptr;
	if (pS == nullptr)
		return r;
	const double* v = pS->m_dStagingRing;
	r.A = v[0] * kRingScale;
	r.B = v[1] * kRingScale;
	r.C = v[2] * kRingScale;
	r.D = v[3] * kRingScale;
	r.E = v[4] * kRingScale;
	r.F = v[5] * kRingScale;
	r.W = v[6] * kRingScale;
	// Stays unscaled because it is only printed and never drawn, so it must not pass through True.
	r.t = v[7];
	return r;
}

// Undoes kRingScale for texts: a stored 150 is drawn as 450 and printed as 150 again.
CString True(double drawn) { return DanmyunComma(drawn / kRingScale); }

// One dimension of the ring figure: its letter over the true length when
// symbolic, else the true length alone.
void DimStep(CDavaro& dom, int bSymbolic, double len, long row, const char* letter)
{
	if (bSymbolic)
		dom.DimLineToExtend(len, row, letter, True(len), 1, 0);
	else
		dom.DimLineTo(len, row, True(len), 1);
}

// The plate's callout: "1-PL" with the true length, thickness and width.
CString PlateText(const Ring& r, double dLength, double dWidth)
{
	return "1-PL " + True(dLength) + "X" + DanmyunComma(r.t) + "X" + True(dWidth);
}

// One dimension set of the ring: draw gets a child of pDom, the ring and
// the step that dimensions one length, symbolic or in numbers.
template <class F>
void RingDims(CDataManage* pDM, CDavaro* pDom, int bSymbolic, F draw)
{
	if (pDom == nullptr)
		return;
	const Ring r = ReadRing(pDM);
	CDavaro dom(pDom);
	// Steps share one dom, so consecutive calls form a chain, each starting where the last ended.
	auto step = [&](double len, long row, const char* letter) { DimStep(dom, bSymbolic, len, row, letter); };
	draw(dom, r, step);
	*pDom << dom;
}
}  // namespace danmyun_ring

void CVelmoDrawDanmyun::DrawInputStagingRing(CDavaro* pDom, int bFlangeType, int bSymbolic)
{
	using namespace danmyun_ring;
	const DanmyunFirstSupport first = DanmyunFirstSupportAt(m_pDataManage);
	CPlateGirderApp* pGir = first.pGir;
	CPlateBasicIndex* pBx = first.pBx;
	if (pDom == nullptr || pBx == nullptr)
		return;
	const double Wf = kRingScale * pGir->GetWidthOnStation(pBx->GetStation(), TRUE, 1);
	const double tf = kRingScale * DanmyunPlateThick(pBx, kDanRowUpper);
	const double tw = kRingScale * DanmyunPlateThick(pBx, kDanRowWeb);
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	dom.Rectangle(-Wf / 2, 0, Wf / 2, tf);
	// The web is cut at a fixed drawn depth that does not depend on the girder height.
	dom.LineTo(-tw / 2, 0, -tw / 2, -kRingWebDepth);
	dom.LineTo(tw / 2, 0, tw / 2, -kRingWebDepth);
	*pDom << dom;
	if (bFlangeType)
		DrawFrontCarryRingType1Bx(&dom, pBx, TRUE, 1, 1);
	else
		DrawFrontCarryRingType2Bx(&dom, pBx, 1, 1, 1);
	// Brings the ring from x = 0 to the left web face: a 12 thick web is drawn 36 wide, so the
	// shift is -18.
	dom.Move(-tw / 2, 0, 0);
	*pDom << dom;
	DanmyunStyle(m_pDataManage, &dom, kDanEnvDimension);
	if (bFlangeType)
		DimFlangeType(&dom, bSymbolic);
	else
		DimIlbanType(&dom, bSymbolic);
	// The same shift as the ring got; otherwise the dimensions would stand half a web away from
	// their points.
	dom.Move(-tw / 2, 0, 0);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawFrontCarryRingType1Bx(CDavaro* pDom, CPlateBasicIndex*, int bDown, int, int)
{
	if (pDom == nullptr)
		return;
	const danmyun_ring::Ring r = danmyun_ring::ReadRing(m_pDataManage);
	CDavaro dom(pDom);
	dom.MoveTo(0.0, 0.0);
	dom.LineToEx(-r.W, 0, -1);
	// The left edge drops by B - C and the next step cuts the corner at 45 degrees, which together
	// give the depth B. With B = 300 and C = 60 the edge is 240 long.
	dom.LineToEx(0, r.C - r.B, -1);
	dom.LineToEx(r.C, -r.C, -1);
	dom.LineToEx(r.W - r.C, 0, -1);
	// A quarter circle about the corner of web and flange, from (-A, 0) to (0, -A).
	dom.Arc(0.0, 0.0, r.A, 180.0, 90.0);
	// The upward variant (no caller) is the same ring turned about y = 0.
	if (!bDown)
		dom.Mirror(0.0, 0);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawFrontCarryRingType2Bx(CDavaro* pDom, CPlateBasicIndex*, int, int, int)
{
	if (pDom == nullptr)
		return;
	const danmyun_ring::Ring r = danmyun_ring::ReadRing(m_pDataManage);
	CDavaro dom(pDom);
	dom.MoveTo(0.0, 0.0);
	dom.LineToEx(-(r.W - r.C), 0, -1);
	dom.LineToEx(-r.C, -r.C, -1);
	// The plate is 2E deep with both outer corners cut by C, so this edge is 2E - 2C long.
	dom.LineToEx(0, 2 * (r.C - r.E), -1);
	dom.LineToEx(r.C, -r.C, -1);
	dom.LineToEx(r.W - r.C, 0, -1);
	// The slotted hole.
	const double yTop = r.B / 2 - r.E, yBot = -r.E - r.B / 2;
	// B runs between the centres of the two end arcs, so the whole slot is B + D long, centred at
	// mid-depth y = -E.
	dom.Arc(-r.A, yTop, r.D / 2, 0.0, 180.0);
	dom.Arc(-r.A, yBot, r.D / 2, 180.0, 180.0);
	dom.LineTo(-(r.A + r.D / 2), yTop, -(r.A + r.D / 2), yBot);
	dom.LineTo(-(r.A - r.D / 2), yTop, -(r.A - r.D / 2), yBot);
	// Lowers the finished plate by F, the gap under the flange; DimIlbanType carries the same -F
	// in its y values.
	dom.Move(0, -r.F, 0);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimFlangeType(CDavaro* pDom, int bSymbolic)
{
	using namespace danmyun_ring;
	RingDims(m_pDataManage, pDom, bSymbolic, [&](CDavaro& dom, const Ring& r, auto step) {
		dom.SetDirection("TOP");
		dom.DimMoveTo(-r.W, 0, 1);
		step(r.W, 1, "W");
		dom.DimMoveTo(-r.A, 0, 0);
		step(r.A, 0, "A");
		dom.SetDirection("LEFT");
		dom.DimMoveTo(-r.W, -r.B, 0);
		step(r.B, 0, "B");
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(-r.W, -r.B, 0);
		step(r.C, 0, "C");
		// The letter sits midway between the outer edge -W and the arc's end -A: W = 600 and A =
		// 150 give x = -375.
		if (bSymbolic)
			dom.TextOutA((r.W - r.A) / 2 - r.W, -r.B / 2, "T");
		else
			dom.GiSiArrowExt(-r.W / 2, -r.B, dom.Always(8), dom.Always(30), 7, PlateText(r, r.W, r.B));
	});
}

void CVelmoDrawDanmyun::DimIlbanType(CDavaro* pDom, int bSymbolic)
{
	using namespace danmyun_ring;
	RingDims(m_pDataManage, pDom, bSymbolic, [&](CDavaro& dom, const Ring& r, auto step) {
		dom.SetDirection("LEFT");
		dom.DimMoveTo(-r.W, -r.F - r.E, 0);
		// Starts at mid-depth, so E climbs to the plate's top edge and F goes on to the flange at
		// y = 0.
		step(r.E, 0, "E");
		step(r.F, 0, "F");
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(r.D / 2 - r.A, -r.F - r.E - r.B / 2, 0);
		step(r.B, 0, "B");
		dom.SetDirection("TOP");
		dom.DimMoveTo(-r.A - r.D / 2, -r.F - r.E + r.B / 2, 0);
		step(r.D, 0, "D");
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(-r.W, -r.F - 2 * r.E, 0);
		step(r.C, 0, "C");
		dom.DimMoveTo(-r.A, -r.F - 2 * r.E, 0);
		step(r.A, 0, "A");
		dom.DimMoveTo(-r.W, -r.F - 2 * r.E, 1);
		step(r.W, 1, "W");
		if (bSymbolic)
			dom.TextOutA(r.C / 2 - r.W, -r.E - r.F, "T");
		else
			dom.GiSiArrowExt(-r.W, r.C - r.F - 2 * r.E, dom.Always(8), -dom.Always(30), 5,
			                 PlateText(r, r.W, 2 * r.E));
	});
}
