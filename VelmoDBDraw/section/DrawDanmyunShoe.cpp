// Sole plates of the bearings.
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawSebu.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <Davaro/Davaro.h>
#include <Davaro/DavaroStyle.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <DavaroGeo/LineIntersect.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace draw_danmyun_shoe
{
// Draws bearing sole plates: in plan at a support, as dimensioned plan and side details, with the
// bearing block below, and as the stepped seat line of all girders across a pier. Bearings are
// looked up by girder and support number through ShoeOf, and most figures draw nothing without
// one. Outlines and dimensions are separate routines about a common origin; SideOf gives both side
// views the same end thicknesses. The routines that combine figures measure each child with Extent
// at a chosen moment, before or after its dimensions, and place the next part by that, so the
// order of their calls matters.
CDPoint Meet(const CDPoint& p1, const CDPoint& d1, const CDPoint& p2, const CDPoint& d2)
{
	CDPoint x = p1;
	// If no crossing is reported the first point stands in, so the outline built from it still has
	// a usable corner.
	if (!GetXyLineIntersect(p1, d1, p2, d2, &x))
		return p1;
	return x;
}
}  // namespace draw_danmyun_shoe

void CVelmoDrawDanmyun::DrawPlanSolePlateBx(CDavaro* pDom, CPlateBasicIndex* pBx, int bLowerOnly, int bStartHalf,
                                            int bEndHalf)
{
	using draw_danmyun_shoe::Meet;
	// Only a Bx on a support has a bearing to draw; any other is ignored.
	if (pDom == nullptr || pBx == nullptr || !pBx->IsJijum() || pBx->GetGirder() == nullptr)
		return;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CShoe* pShoe = pGir->GetShoe(pGir->GetNumberJijumByBx(pBx));
	if (pShoe == nullptr)
		return;
	auto pChild = std::make_unique<CDavaro>(pDom);
	CDavaro& dom = *pChild;
	// The full plate is the inner size plus a rim on both sides: W = 400 and W2 = 50 give 500.
	const double L = pShoe->GetWSolePlate() + 2.0 * pShoe->GetW2SolePlate();
	const double M = pShoe->GetHSolePlate() + 2.0 * pShoe->GetH2SolePlate();
	const CDPoint cs = pBx->GetAngle();
	// Turns the plate so that its y axis lies along cs: with cs = (0.6, 0.8) the point (0, 100)
	// goes to (60, 80), and cs = (0, 1) leaves it unturned.
	auto turn = [&cs](double x, double y) { return CDPoint(cs.y * x + cs.x * y, cs.y * y - cs.x * x); };
	const CDPoint A = turn(-L / 2.0, M / 2.0), B = turn(L / 2.0, M / 2.0);
	const CDPoint C = turn(-L / 2.0, -M / 2.0), D = turn(L / 2.0, -M / 2.0);
	const CDPoint O(0.0, 0.0), X(1.0, 0.0);
	// The cuts are where the plate's edges meet the x axis and the line along cs, both through the
	// centre. They divide the outline into halves that can be drawn alone.
	const CDPoint leftCut = Meet(C, A - C, O, X), rightCut = Meet(D, B - D, O, X);
	const CDPoint topCut = Meet(A, B - A, O, cs), botCut = Meet(C, D - C, O, cs);
	// Draws an open line through the points and does not return to the first, so a half outline
	// gets no edge along its cut.
	auto path = [&dom](std::initializer_list<CDPoint> pts) {
		const CDPoint* prev = nullptr;
		for (const CDPoint& p : pts)
		{
			if (prev != nullptr)
				dom.LineTo(prev->x, prev->y, p.x, p.y);
			prev = &p;
		}
	};
	// The lower part runs from the x axis round the bottom corners. In the other case each half
	// runs from top cut to bottom cut, and both halves together give the full outline.
	if (bLowerOnly)
	{
		if (bStartHalf)
			path({leftCut, C, botCut});
		if (bEndHalf)
			path({botCut, D, rightCut});
	}
	else
	{
		if (bStartHalf)
			path({topCut, A, C, botCut});
		if (bEndHalf)
			path({topCut, B, D, botCut});
	}
	const double dSta = pBx->GetStation();
	const CDPoint a = pGir->GetLine() != nullptr ? pGir->GetLine()->GetAngleAzimuth(dSta) : CDPoint(1.0, 0.0);
	// The turn to the girder line comes before the move, while the plate's centre is still at the
	// origin; afterwards it would swing the plate away from its support.
	dom.Rotate(O, a);
	const CDPoint P = pGir->GetXyGirderDis(dSta, 0.0, cs);
	dom.Move(P.x, P.y);
	*pDom << dom;
}

// ---- sole plate and bearing block details

namespace draw_danmyun_shoe
{
// Points of a haunch outline (GetHunchXyDom).
constexpr int kDanHunchPointsShoe = 10;
constexpr long kShoeEnvTitle = 2;
constexpr long kShoeEnvOutline = 22;
constexpr long kShoeEnvDim = 40;
// Direction code of a bearing set diagonally.
constexpr BYTE kShoeDiagonal = 4;
// The bearing device's middle layer is inset this much each side (mm).
constexpr double kShoeDeviceInset = 30.0;
constexpr double kShoeInputScale = 20.0;

// Null at any stage of the lookup gives null, so callers need a single test.
CShoe* ShoeOf(CDataManage* pDM, long nG, long nJijum)
{
	CDararIzidurApp* pBridge = pDM != nullptr ? pDM->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(nG) : nullptr;
	return pGir != nullptr ? pGir->GetShoeByJijumNo(nJijum) : nullptr;
}

CPlateGirderApp* ShoeGirderOf(CDataManage* pDM, long nG)
{
	CDararIzidurApp* pBridge = pDM != nullptr ? pDM->GetBridge() : nullptr;
	return pBridge != nullptr ? pBridge->GetGirder(nG) : nullptr;
}

CString Text(int bValues, double dValue, const char* szLabel)
{
	return bValues ? CProgramSettingMng::Comma(dValue) : CString(szLabel);
}

void Closed(CDavaro& dom, std::initializer_list<CDPoint> pts)
{
	const CDPoint* prev = nullptr;
	for (const CDPoint& p : pts)
	{
		if (prev != nullptr)
			dom.LineTo(*prev, p);
		prev = &p;
	}
	// Two points stay a single line instead of being drawn back over themselves, and an empty list
	// never reaches the null prev.
	if (pts.size() > 2)
		dom.LineTo(*prev, *pts.begin());
}

CDRect Extent(CDavaro& dom)
{
	// The extent is worked out afresh at each call, so the result covers what dom holds at that
	// moment; later additions need another call.
	dom.SetCalcExtRect();
	return dom.GetExtRect();
}

// Taking the larger value makes the result independent of which way round the rectangle stores its
// y values.
double Top(const CDRect& r) { return std::max(r.top, r.bottom); }
double Bottom(const CDRect& r) { return std::min(r.top, r.bottom); }
double Height(const CDRect& r) { return std::fabs(r.bottom - r.top); }

// The side view of the sole plate: its length and end thicknesses; the
// grade tapers the plate unless it is laid level.
struct SoleSide
{
	double L = 0.0;
	double T1 = 0.0;
	double T2 = 0.0;
};

SoleSide SideOf(const CShoe* pShoe, double dGrade)
{
	SoleSide s;
	s.L = pShoe->GetWidthTotalSolePlate();
	const double t = pShoe->GetThickSolePlate();
	const bool bLevel = pShoe->GetLevelSolePlate() != 0;
	// The taper turns about the centre, where the plate keeps its nominal thickness. With t = 40,
	// L = 600 and a grade of 0.02 the ends are 34 and 46.
	s.T1 = bLevel ? t : t - dGrade * s.L / 2.0;
	s.T2 = bLevel ? t : t + dGrade * s.L / 2.0;
	return s;
}

double GradeAt(CDataManage* pDM, CPlateBasicIndex* pBx, long nG)
{
	CPlateGirderApp* pGir = ShoeGirderOf(pDM, nG);
	// Without a girder or a Bx the grade is zero, and the plate is drawn with equal ends.
	return pGir != nullptr && pBx != nullptr ? pGir->GetGiulJongDanShoe(pBx) : 0.0;
}

// Draws one sole plate figure: a child of pDom at element nElement that
// draw fills from the bearing; nothing without a drawing or a bearing.
template <class F>
void SoleChild(CDataManage* pDM, CDavaro* pDom, long nG, long nJijum, long nElement, F draw)
{
	const CShoe* pShoe = ShoeOf(pDM, nG, nJijum);
	if (pDom == nullptr || pShoe == nullptr)
		return;
	CDavaro dom(pDom);
	danmyun_common::DanmyunStyle(pDM, &dom, nElement);
	draw(dom, pShoe);
	*pDom << dom;
}
}  // namespace draw_danmyun_shoe

void CVelmoDrawDanmyun::DrawSolePlatePlanDetail(CDavaro* pDom, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	SoleChild(m_pDataManage, pDom, nG, nJijum, kShoeEnvOutline, [&](CDavaro& dom, const CShoe* pShoe) {
		const bool bDiagonal = pShoe->GetDirectionShoe() == kShoeDiagonal;
		// A diagonal plate is shrunk by the root of two and then turned by 45 degrees: a 400
		// square gets sides of about 283 and still measures 400 from tip to tip.
		const double f = bDiagonal ? 1.0 / std::sqrt(2.0) : 1.0;
		const double W = pShoe->GetWSolePlate() * f, W2 = pShoe->GetW2SolePlate() * f;
		const double H = pShoe->GetHSolePlate() * f, H2 = pShoe->GetH2SolePlate() * f;
		const double X = W / 2.0 + W2, Y = H / 2.0 + H2;
		Closed(dom, {CDPoint(-X, -Y), CDPoint(X, -Y), CDPoint(X, Y), CDPoint(-X, Y)});
		Closed(dom, {CDPoint(-W / 2.0, H / 2.0), CDPoint(W / 2.0, H / 2.0), CDPoint(W / 2.0, -H / 2.0),
		             CDPoint(-W / 2.0, -H / 2.0)});
		if (bDiagonal)
			dom.Rotate(std::numbers::pi / 4.0, 0.0, 0.0);
		// The anchor holes stay on the axes.
		const double r = pShoe->GetDiaSolePlateHole() / 2.0;
		// W3 and H3 are full hole spacings, halved here to each side. A zero diameter means no
		// holes.
		if (r > 0.0)
			for (double sx : {-1.0, 1.0})
				for (double sy : {-1.0, 1.0})
					dom.Circle(sx * pShoe->GetW3SolePlate() / 2.0, sy * pShoe->GetH3SolePlate() / 2.0, r);
	});
}

void CVelmoDrawDanmyun::DimSolePlatePlan(CDavaro* pDom, int bValues, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	SoleChild(m_pDataManage, pDom, nG, nJijum, kShoeEnvDim, [&](CDavaro& dom, const CShoe* pShoe) {
		const double W = pShoe->GetWSolePlate(), W2 = pShoe->GetW2SolePlate(), W3 = pShoe->GetW3SolePlate();
		const double H = pShoe->GetHSolePlate(), H2 = pShoe->GetH2SolePlate(), H3 = pShoe->GetH3SolePlate();
		dom.SetDirection("TOP");
		// The chain W2, W, W2 starts at the outer edge and ends at the opposite one, so it must
		// use the same sums as the outline.
		dom.DimMoveTo(-(W / 2.0) - W2, H / 2.0 + H2, 0);
		dom.DimLineTo(W2, 0, Text(bValues, W2, "W2"));
		dom.DimLineTo(W, 0, Text(bValues, W, "W"));
		dom.DimLineTo(W2, 0, Text(bValues, W2, "W2"));
		// The hole spacing starts anew from its own points, because it is no part of the edge
		// chain.
		dom.DimMoveTo(-W3 / 2.0, H3 / 2.0, 0);
		dom.DimLineTo(W3, 0, Text(bValues, W3, "W3"));
		dom.SetDirection("RIGHT");
		dom.DimMoveTo(W / 2.0 + W2, -(H / 2.0) - H2, 0);
		dom.DimLineTo(H2, 0, Text(bValues, H2, "H2"));
		dom.DimLineTo(H, 0, Text(bValues, H, "H"));
		dom.DimLineTo(H2, 0, Text(bValues, H2, "H2"));
		dom.DimMoveTo(W3 / 2.0, -H3 / 2.0, 0);
		dom.DimLineTo(H3, 0, Text(bValues, H3, "H3"));
		dom.SetDirection("TOP");
		dom.GiSiArrow(-W / 4.0, 0.0, W / 2.0, 0.0, 0, "교축방향", 0);
	});
}

void CVelmoDrawDanmyun::DrawSolePlateSideDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	SoleChild(m_pDataManage, pDom, nG, nJijum, kShoeEnvOutline, [&](CDavaro& dom, const CShoe* pShoe) {
		// T1 is the left end and T2 the right; the underside stays level at y = 0 and only the top
		// slopes.
		const auto [L, T1, T2] = SideOf(pShoe, GradeAt(m_pDataManage, pBx, nG));
		dom.LineTo(-L / 2.0, 0.0, L / 2.0, 0.0);
		dom.LineTo(-L / 2.0, 0.0, -L / 2.0, T1);
		dom.LineTo(L / 2.0, 0.0, L / 2.0, T2);
		dom.LineTo(-L / 2.0, T1, L / 2.0, T2);
	});
}

void CVelmoDrawDanmyun::DimSolePlateSide(CDavaro* pDom, CPlateBasicIndex* pBx, int bValues, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	const CShoe* pShoe = ShoeOf(m_pDataManage, nG, nJijum);
	if (pDom == nullptr || pShoe == nullptr)
		return;
	CDavaro dom(pDom);
	danmyun_common::DanmyunStyle(m_pDataManage, &dom, kShoeEnvDim);
	const double S = GradeAt(m_pDataManage, pBx, nG);
	const auto [L, T1, T2] = SideOf(pShoe, S);
	const double sH1 = pShoe->GetThickSolePlate();
	dom.SetDirection("BOTTOM");
	dom.DimMoveTo(-L / 2.0, 0.0, 0);
	dom.DimLineTo(L, 0, CProgramSettingMng::Comma(L));
	dom.SetDirection("LEFT");
	dom.DimMoveTo(-L / 2.0, 0.0, 0);
	// Only the printed number is rounded; the dimension line keeps the exact thickness and so
	// still meets the drawn corner.
	dom.DimLineToOver(T1, 0, Text(bValues, RoundUp(T1, 0), "T1"));
	dom.SetDirection("RIGHT");
	dom.DimMoveTo(L / 2.0, 0.0, 0);
	dom.DimLineToOver(T2, 0, Text(bValues, RoundUp(T2, 0), "T2"));
	// The centre thickness: extension lines from the plate itself, slanted.
	dom.SetDimExo(0.0);
	dom.SetDimObq(-45.0);
	dom.DimMoveTo(0.0, 0.0, 0);
	dom.DimLineTo(sH1, 0, Text(bValues, sH1, "T"));
	*pDom << dom;
	// A plate laid level has equal ends, so there is no grade to show.
	if (pShoe->GetLevelSolePlate() != 0)
		return;
	// The grade arrow gets its own child so that its rotation does not turn the dimensions.
	CDavaro grade(pDom);
	danmyun_common::DanmyunStyle(m_pDataManage, &grade, kShoeEnvDim);
	grade.SetDirection("TOP");
	CString sText;
	// The grade is a ratio (rise over run); the text gives it in percent.
	if (bValues)
		sText.Format("S = %.4f(%%)", S * 100.0);
	else
		sText = "S(%)";
	grade.GiSiArrow(-L / 4.0, 1.5 * sH1, L / 2.0, 0.0, 0, sText, 0);
	// Turns the arrow about its middle to lie parallel to the plate's top. A grade of 0.02 prints
	// as 2.0000 percent and turns it by about 1.1 degrees.
	grade.Rotate(std::atan2(S, 1.0), 0.0, 1.5 * sH1);
	*pDom << grade;
}

void CVelmoDrawDanmyun::DrawSolePlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, int bValues, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	if (pDom == nullptr || ShoeOf(m_pDataManage, nG, nJijum) == nullptr)
		return;
	CDavaro plan(pDom);
	DrawSolePlatePlanDetail(&plan, nG, nJijum);
	DimSolePlatePlan(&plan, bValues, nG, nJijum);
	// Half the plan's height with its dimensions included, taken as the reach of the plan below
	// its centre.
	const double hp = Height(Extent(plan)) / 2.0;
	*pDom << plan;
	CDavaro side(pDom);
	DrawSolePlateSideDetail(&side, pBx, nG, nJijum);
	// Measured before the side view gets its dimensions, so this is the height of the bare plate.
	const double hs = Height(Extent(side));
	DimSolePlateSide(&side, pBx, bValues, nG, nJijum);
	// The side view stands on y = 0, so lowering it by its own height, the plan's half height and
	// a gap puts its top just under the plan. Heights of 46 and 400 lower it by 446 plus the gap.
	side.Move(0.0, -(side.Always(5.0) + hs + hp));
	*pDom << side;
}

void CVelmoDrawDanmyun::DrawShoeBoxDetail(CDavaro* pDom, double x, double y, double dScale, int bAlongBridge,
                                          double dFlangeCut, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	CShoe* pShoe = ShoeOf(m_pDataManage, nG, nJijum);
	CPlateGirderApp* pGir = ShoeGirderOf(m_pDataManage, nG);
	if (pDom == nullptr || pShoe == nullptr || pGir == nullptr)
		return;
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(nJijum);
	const double B = bAlongBridge ? pShoe->GetWSolePlate() : pShoe->GetHSolePlate();
	const double L = bAlongBridge ? pShoe->GetWidthTotalSolePlate() : pShoe->GetHeigthTotalSolePlate();
	// Along the bridge the block has separate margins at its two ends; across it one value serves
	// both sides.
	const double mStt = bAlongBridge ? pShoe->m_dDrawDim[0] : pShoe->m_dDrawDim[2];
	const double mEnd = bAlongBridge ? pShoe->m_dDrawDim[1] : pShoe->m_dDrawDim[2];
	// dScale enlarges only these three thicknesses; the widths and the block height keep their
	// true size.
	const double s1 = dScale * pShoe->GetThickSolePlate();
	const double s2 = dScale * pShoe->GetThickShoe();
	const double s3 = dScale * pShoe->GetThickMortar();
	const double h4 = pShoe->GetThickBlock();
	// An extra height for the block, which lifts everything above it. It is zero unless a flange
	// cut and a Bx are given.
	const double d = dFlangeCut != 0.0 && pBx != nullptr ? pGir->GetThickJewon(1, pBx, 0, 0, 0, 1, 1) - dFlangeCut : 0.0;
	CDavaro dom(pDom);
	// The block.
	const double xl = -mStt - 2.0 * s3 - B / 2.0, xr = B / 2.0 + 2.0 * s3 + mEnd;
	Closed(dom, {CDPoint(xl, 0.0), CDPoint(xr, 0.0), CDPoint(xr, h4 + d), CDPoint(xl, h4 + d)});
	// The mortar bed on it.
	const double y0 = h4 + d;
	// The mortar's sides slope one to one: with B = 400 and s3 = 30 it reaches 260 from the centre
	// at the bottom and 230 at the top.
	Closed(dom, {CDPoint(-2.0 * s3 - B / 2.0, y0), CDPoint(-s3 - B / 2.0, y0 + s3), CDPoint(B / 2.0 + s3, y0 + s3),
	             CDPoint(B / 2.0 + 2.0 * s3, y0)});
	// The bearing device: two hatched plates about an inset middle layer.
	const double y1 = y0 + s3;
	const double dHatch = dom.GetScaleDim();
	const auto layer = [&](double ya, double yb, double dInset, bool bHatch) {
		const CDPoint a(-B / 2.0 + dInset, ya), b(B / 2.0 - dInset, ya), c(B / 2.0 - dInset, yb), e(-B / 2.0 + dInset, yb);
		Closed(dom, {a, b, c, e});
		if (bHatch)
			dom.HatchRect(a, b, c, e, "ANSI31", dHatch);
	};
	// The layers take one half, one quarter and one quarter of the height: for s2 = 100 they lie
	// at 0 to 50, 50 to 75 and 75 to 100.
	layer(y1, y1 + s2 / 2.0, 0.0, true);
	layer(y1 + s2 / 2.0, y1 + 0.75 * s2, kShoeDeviceInset, false);
	layer(y1 + 0.75 * s2, y1 + s2, 0.0, true);
	// The sole plate, tapered to the grade in the view along the bridge; a
	// plate laid level stays level here as in its side view.
	const double y2 = y1 + s2;
	const double S = bAlongBridge && pShoe->GetLevelSolePlate() == 0 && pBx != nullptr ? pGir->GetGiulJongDanShoe(pBx)
	                                                                                    : 0.0;
	const double hl = s1 - S * L / 2.0, hr = s1 + S * L / 2.0;
	Closed(dom, {CDPoint(-L / 2.0, y2), CDPoint(-L / 2.0, y2 + hl), CDPoint(L / 2.0, y2 + hr), CDPoint(L / 2.0, y2)});
	// All parts are built about x = 0 with the block's foot at y = 0, so the move to the caller's
	// place comes last.
	dom.Move(x, y);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimShoeBoxDetail(CDavaro* pDom, double x, double y, int bMargins, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	CShoe* pShoe = ShoeOf(m_pDataManage, nG, nJijum);
	if (pDom == nullptr || pShoe == nullptr)
		return;
	// These are the unscaled sizes of the view along the bridge, so the dimensions fit a
	// DrawShoeBoxDetail drawn with dScale 1, bAlongBridge set and no flange cut.
	const double W = pShoe->GetWSolePlate();
	const double sH1 = pShoe->GetThickSolePlate(), sH2 = pShoe->GetThickShoe();
	const double sH3 = pShoe->GetThickMortar(), sH4 = pShoe->GetThickBlock();
	const double mW1 = pShoe->m_dDrawDim[0], mW2 = pShoe->m_dDrawDim[1];
	CDavaro dom(pDom);
	danmyun_common::DanmyunStyle(m_pDataManage, &dom, kShoeEnvDim);
	if (bMargins)
	{
		dom.SetDirection("TOP");
		dom.DimMoveTo(-2.0 * sH3 - W / 2.0 - mW1, sH4, 0);
		dom.DimLineTo(mW1, 0, "mW1");
		dom.DimMoveTo(2.0 * sH3 + W / 2.0, sH4, 0);
		dom.DimLineTo(mW2, 0, "mW2");
	}
	dom.SetDirection("LEFT");
	const double x0 = -sH3 - W / 2.0 - mW1;
	dom.DimMoveTo(x0, 0.0, 0);
	// The chain climbs from the block's foot in the order the parts are stacked: block, mortar,
	// bearing, sole plate.
	dom.DimLineTo(sH4, 0, "sH4");
	dom.DimLineTo(sH3, 0, "sH3");
	dom.DimLineToExtend(sH2, 0, CString(), "sH2");
	dom.DimLineTo(sH1, 0, "sH1");
	if (bMargins)
	{
		// The total height goes into the outer row, starting again from the foot so that it stands
		// beside the chain.
		dom.DimMoveTo(x0, 0.0, 1);
		dom.DimLineTo(pShoe->GetHeightTotalShoe(), 1, CProgramSettingMng::Comma(pShoe->GetHeightTotalShoe()));
	}
	dom.SetDirection("TOP");
	dom.GiSiArrowExtend(W / 2.0, sH4 + sH3, dom.Always(10.0), dom.Always(25.0), 1, "SHOE EL", "(무수축몰탈 상단)", 0);
	dom.GiSiArrowExtend(dom.Always(5.0) + W / 2.0 + mW2 + sH3, 0.0, dom.Always(10.0), dom.Always(25.0), 2, "교좌면 EL",
	                    "(하부구조물 상단)", 0);
	dom.SetTextAlignHorz(DAVARO_TA_LEFT);
	const double h = dom.GetTextHeight(TRUE);
	const char* const kNotes[4] = {"sH1 : SOLE PLATE의 두께 (SHOE CENTER 기준)", "sH2 : 교좌장치의 높이",
	                               "sH3 : 무수축 몰탈의 높이", "sH4 : SHOE BLOCK의 높이"};
	// The notes hang below the foot at two text heights apart: -2h, -4h, -6h and -8h.
	for (int i = 0; i < 4; ++i)
		dom.TextOut(-sH3 - W / 2.0, -2.0 * (i + 1) * h, kNotes[i]);
	dom.Move(x, y);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawInputSolePlate(CDavaro* pDom, long nReserved, long nG, long nJijum)
{
	using namespace draw_danmyun_shoe;
	(void)nReserved;
	CPlateGirderApp* pGir = ShoeGirderOf(m_pDataManage, nG);
	if (pDom == nullptr || pGir == nullptr || ShoeOf(m_pDataManage, nG, nJijum) == nullptr)
		return;
	CPlateBasicIndex* pBx = pGir->GetBxOnJijum(nJijum);
	// Scale and title style are set on pDom itself, before the children are built from it.
	pDom->SetScaleDim(kShoeInputScale);
	danmyun_common::DanmyunStyle(m_pDataManage, pDom, kShoeEnvTitle);
	// The sole plate with its letters and its title.
	CDavaro sole(pDom);
	DrawSolePlateDetail(&sole, pBx, 0, nG, nJijum);
	// Measured before the title is added, so the title is centred over the figure and clears its
	// top.
	const CDRect rs = Extent(sole);
	sole.SetTextAlignHorz(DAVARO_TA_CENTER);
	sole.TextOut((rs.left + rs.right) / 2.0, Top(rs) + sole.GetTextHeight(TRUE), "솔플레이트");
	*pDom << sole;
	// The bearing block beside it.
	CDavaro block(pDom);
	danmyun_common::DanmyunStyle(m_pDataManage, &block, kShoeEnvOutline);
	DrawShoeBoxDetail(&block, 0.0, 0.0, 1.0, 1, 0.0, nG, nJijum);
	// Measured before the dimensions, which centres the title on the block alone and not on block
	// and labels together.
	const CDRect rb = Extent(block);
	danmyun_common::DanmyunStyle(m_pDataManage, &block, kShoeEnvTitle);
	block.SetTextAlignHorz(DAVARO_TA_CENTER);
	block.TextOut((rb.left + rb.right) / 2.0, Top(rb) + block.GetTextHeight(TRUE) + block.Always(10.0), "SHOE BLOCK 상세");
	danmyun_common::DanmyunStyle(m_pDataManage, &block, kShoeEnvDim);
	DimShoeBoxDetail(&block, 0.0, 0.0, 1, nG, nJijum);
	// Measured again with title and dimensions, because the placement has to clear these as well.
	const CDRect rb2 = Extent(block);
	// Puts the block's left end a gap to the right of the sole plate's right end: ends at 500 and
	// -700 give a shift of 1200 plus the gap. Vertically it shifts by half the difference of the
	// two heights.
	block.Move(std::max(rs.left, rs.right) - std::min(rb2.left, rb2.right) + block.Always(25.0),
	           Height(rs) / 2.0 - Height(rb2) / 2.0);
	*pDom << block;
}

void CVelmoDrawDanmyun::DrawPierPlace(CDavaro* pDom, CPlateBasicIndex* pBx, int nReserved)
{
	using namespace draw_danmyun_shoe;
	(void)nReserved;
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBx == nullptr || pBridge == nullptr || !pBx->IsJijum() || pBridge->GetGirdersu() < 1 ||
	    pBridge->GetSlabLeft() == nullptr || pBridge->GetSlabRight() == nullptr)
		return;
	CPlateGirderApp* pGir0 = pBridge->GetGirder(0);
	// The support number is read from the first girder, so a Bx on another girder is first
	// replaced by its match there.
	CPlateBasicIndex* pBx0 = pBx->GetGirder() == pGir0 ? pBx : pBx->GetBxMatchByCrossBeam(pGir0, 0);
	const long n = pGir0->GetNumberJijumByBx(pBx0 != nullptr ? pBx0 : pBx);
	if (n < 0)
		return;
	// The seat level of a girder at its Bx on support n.
	const auto seat = [&](CPlateGirderApp* pGir, CPlateBasicIndex* p) {
		CDPoint pts[kDanHunchPointsShoe];
		pGir->GetHunchXyDom(p, pts, 1, 0, 0);
		// The level starts from the mean of two haunch points and goes down by girder height,
		// plate thickness and bearing height: -300 - 2000 - 30 - 200 = -2530. A girder without a
		// bearing counts zero for the last.
		const double Ty = (pts[1].y + pts[2].y) / 2.0;
		const double h = pGir->GetHeightGirderByStaAng(p->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
		const CShoe* pShoe = pGir->GetShoeByJijumNo(n);
		return Ty - h - pGir->GetThickJewon(1, p, 0, 0, 0, 1, 1) - (pShoe != nullptr ? pShoe->GetHeightTotalShoe() : 0.0);
	};
	auto pChild = std::make_unique<CDavaro>(pDom);
	CDavaro& dom = *pChild;
	CVelmoDrawSebu sebu(m_pDataManage);
	const double xLeft = pBridge->GetSlabLeft()->m_dGirderCenter;
	const double xRight = pBridge->GetSlabRight()->m_dGirderCenter;
	const long nLast = pBridge->GetGirdersu() - 1;
	// The first girder's seat fixes the top of the left side before the loop runs.
	const double y0 = seat(pGir0, pBx0 != nullptr ? pBx0 : pGir0->GetBxOnJijum(n));
	double xPrev = xLeft, yPrev = y0, yLast = y0;
	for (long i = 0; i <= nLast; ++i)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(i);
		CPlateBasicIndex* p = pGir->GetBxOnJijum(n);
		// A skipped girder leaves xPrev and yPrev as they were, so the next one's level line
		// starts where the last drawn one ended.
		if (p == nullptr)
			continue;
		const double yi = seat(pGir, p);
		const double xi = pGir->m_dGirderCenter;
		sebu.DrawShoeBoxDetail(&dom, p, xi, yi, 1.0, 0, 0.0);
		// Each level runs half a web distance past its girder, which puts the step midway to the
		// next one; the last level runs to the right-hand end.
		const double xTo = i == nLast ? xRight : xi + pGir->GetDisFrontPlateWebToWeb(p) / 2.0;
		// The vertical step joins the previous level to this one. The first girder needs none,
		// since its left side is drawn after the loop.
		if (i > 0)
			dom.LineTo(xPrev, yPrev, xPrev, yi);
		dom.LineTo(xPrev, yi, xTo, yi);
		xPrev = xTo;
		yPrev = yi;
		yLast = yi;
	}
	// Both sides end 1000 below the lower of the two outer seats, so their feet are level: seats
	// at -2500 and -2600 both end at -3600.
	const double yMin = std::min(yLast, y0);
	dom.LineTo(xLeft, y0, xLeft, yMin - 1000.0);
	dom.LineTo(xRight, yLast, xRight, yMin - 1000.0);
	*pDom << dom;
}
