#include "VelmoDBDraw/foundation/figures/VelmoDrawAbut.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PierInfo.h"

#include <initializer_list>
#include <utility>

namespace velmo_abut
{
constexpr long kElemScaleLine = 2;
constexpr long kElemOutline = 22;
constexpr long kElemDim = 40;
constexpr double kFigureScale = 75.0;
// The pier's side view stands this far right of its front view (mm).
constexpr double kSideViewShift = 20000.0;
// Hatch lines over each end zone of the pier coping: front and side view.
constexpr int kFrontHatchSteps = 5;
constexpr int kSideHatchSteps = 10;
// Lines showing the slope of the coping underside in the side view.
constexpr int kSideSlopeSteps = 4;

// The stored places of the dimensions (CPierInfo::m_dDim): the abutment's
// 22 values, then the pier's 15.
enum Abut
{
	T1, T2, T3, T4, H1, H2, H3, H4, H5, H6, H7, H8, B1, B2, B3, K1, K2, W, W1, W2, WL, WT
};
enum Pier
{
	P_B1 = 22, P_B2, P_B3, P_B4, P_D, P_D2_P, P_D2_N, P_W, P_H1, P_H2, P_K1, P_K2, P_H3, P_H4, P_X
};

void ApplyElement(CDataManage* pDM, CDavaro* pDom, long nElement)
{
	CDelvoOptionStd* pOpt = pDM ? pDM->GetOptionStd() : nullptr;
	if (pOpt)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

// One chain of dimensions: an empty text at the start point, then each
// (signed length, text) in turn.
void Chain(CDavaro& dom, const char* pszDir, long nLevel, double x, double y,
           std::initializer_list<std::pair<double, CString>> steps)
{
	dom.SetDirection(pszDir);
	dom.DimMoveTo(x, y, nLevel, CString());
	for (const auto& s : steps)
		dom.DimLineTo(s.first, nLevel, s.second);
}

CString Num(double d) { return CProgramSettingMng::Comma(d); }

void Polyline(CDavaro& dom, std::initializer_list<CDPoint> pts)
{
	const CDPoint* prev = nullptr;
	for (const CDPoint& p : pts)
	{
		if (prev)
			dom.LineTo(prev->x, prev->y, p.x, p.y);
		prev = &p;
	}
}
}  // namespace velmo_abut

void CVelmoDrawAbut::DrawAbutOrPier(CDavaro* pDom, long nJijum)
{
	using namespace velmo_abut;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge)
		return;
	CDavaro Child(pDom);
	ApplyElement(m_pDataManage, pDom, kElemScaleLine);
	CPierInfo* pInfo = pBridge->GetPierInfo(nJijum);
	if (pBridge->IsAbutOnJiJum(nJijum))
		DrawAbut(&Child, pInfo);
	else
		DrawPier(&Child, pInfo);
	*pDom << Child;
}

void CVelmoDrawAbut::DrawAbut(CDavaro* pDom, CPierInfo* pInfo)
{
	using namespace velmo_abut;
	if (!pInfo)
		return;
	const double* v = pInfo->m_dDim;
	const double a = v[T1] + v[T2] + v[T4] - v[T3] - v[B2];
	const double Hs = v[H1] + v[H2] + v[H3] + v[H4];
	const double y0 = v[K1] + v[H5], top = y0 + Hs;
	const double xA = v[K2] + v[B1] - a + v[T1] + v[T2];
	const double xToe = v[K2] + v[B1], xHeel = xToe + v[B2], xEnd = xHeel + v[B3];
	const double wLean = 2 * v[K2] + v[B1] + v[B2] + v[B3];
	const double yStem = y0 + Hs - v[H6] - v[H7] - v[H8];

	CDavaro Dom(pDom);
	Dom.SetScaleDim(kFigureScale);
	ApplyElement(m_pDataManage, &Dom, kElemOutline);
	Dom.Rectangle(0, 0, wLean, v[K1]);
	// Footing and wall in one run round the outline.
	const double xBack = xToe - a;
	Polyline(Dom, {CDPoint(v[K2], v[K1]), CDPoint(v[K2], y0), CDPoint(xToe, y0), CDPoint(xToe, yStem),
	               CDPoint(xBack, yStem + v[H8]), CDPoint(xBack, yStem + v[H8] + v[H7]),
	               CDPoint(xBack + v[T1], yStem + v[H8] + v[H7]), CDPoint(xBack + v[T1], top), CDPoint(xA, top),
	               CDPoint(xA, top - v[H1]), CDPoint(xA - v[T3], top - v[H1] - v[H2]),
	               CDPoint(xA - v[T3], top - v[H1] - v[H2] - v[H3]), CDPoint(xHeel, top - v[H1] - v[H2] - v[H3]),
	               CDPoint(xHeel, y0), CDPoint(xEnd, y0), CDPoint(xEnd, v[K1])});
	// The W, W1, W2 profile.
	Polyline(Dom, {CDPoint(xA, top), CDPoint(xA - v[W], top), CDPoint(xA - v[W], top - v[W1]),
	               CDPoint(v[K2], top - v[W1] - v[W2]), CDPoint(v[K2], y0)});

	ApplyElement(m_pDataManage, &Dom, kElemDim);
	Chain(Dom, "TOP", 0, xA, top, {{-v[T2], "T2"}, {-v[T1], "T1"}, {-(v[W] - v[T1] - v[T2]), Num(v[W] - v[T1] - v[T2])}});
	Chain(Dom, "BOTTOM", 0, xA, top - v[H1] - v[H2], {{-v[T3], "T3"}});
	Chain(Dom, "TOP", 0, xA - v[T3], top - v[H1] - v[H2] - v[H3], {{v[T4], "T4"}});
	Chain(Dom, "TOP", 1, xA, top, {{-v[W], "W"}});
	Chain(Dom, "RIGHT", 0, xA, top, {{-v[H1], "H1"}, {-v[H2], "H2"}, {-v[H3], "H3"}});
	Chain(Dom, "RIGHT", 0, wLean, 0, {{v[K1], "K1"}, {v[H5], "H5"}, {v[H4], "H4"}});
	Chain(Dom, "TOP", 0, v[K2], y0, {{v[B1], "B1"}, {v[B2], "B2"}, {v[B3], "B3"}});
	Chain(Dom, "BOTTOM", 0, 0, 0,
	      {{v[K2], "K2"}, {v[B1] + v[B2] + v[B3], Num(v[B1] + v[B2] + v[B3])}, {v[K2], "K2"}});
	const double dRestH = Hs - v[H6] - v[H7] - v[H8];
	Chain(Dom, "LEFT", 0, xBack, top, {{-v[H6], "H6"}, {-v[H7], "H7"}, {-v[H8], "H8"}, {-dRestH, Num(dRestH)}});
	const double dRestW = Hs - v[W1] - v[W2];
	Chain(Dom, "LEFT", 0, xA - v[W], top, {{-v[W1], "W1"}, {-v[W2], "W2"}, {-dRestW, Num(dRestW)}});
	*pDom << Dom;
}

void CVelmoDrawAbut::DrawPier(CDavaro* pDom, CPierInfo* pInfo)
{
	using namespace velmo_abut;
	if (!pInfo)
		return;
	const double* v = pInfo->m_dDim;
	const double K1 = v[P_K1], K2 = v[P_K2], B1 = v[P_B1], B2 = v[P_B2], B3 = v[P_B3], B4 = v[P_B4];
	const double D = v[P_D], W = v[P_W], X = v[P_X], H1 = v[P_H1], H2 = v[P_H2], H3 = v[P_H3], H4 = v[P_H4];
	const double yF = K2 + H4, top = yF + H3 + H2 + H1;
	const double Dp = v[P_D2_P] + v[P_D2_N];
	const double S = kSideViewShift;
	// The coping sits on the column, whatever the footing's outstands on
	// either side: its hatching and dimensions are centred on the column
	// (front view K1 + B1 + D/2, side view from the toe B3), where it is drawn.
	const double cF = K1 + B1 + D / 2;
	const double cS = S + K1 + B3 + Dp / 2;

	CDavaro Dom(pDom);
	Dom.SetScaleDim(kFigureScale);
	ApplyElement(m_pDataManage, &Dom, kElemOutline);
	// Front view: lean concrete, footing, column and coping.
	const double xFoot = K1 + B1 + D + B2;
	Dom.Rectangle(0, 0, 2 * K1 + B1 + D + B2, K2);
	Polyline(Dom, {CDPoint(K1, K2), CDPoint(K1, yF), CDPoint(xFoot, yF), CDPoint(xFoot, K2)});
	const double xCol = K1 + B1, xCopL = xCol + D / 2 - W / 2 - X;
	Polyline(Dom, {CDPoint(xCol, yF), CDPoint(xCol, yF + H3), CDPoint(xCopL, yF + H3 + H2), CDPoint(xCopL, top),
	               CDPoint(xCopL + W + 2 * X, top), CDPoint(xCopL + W + 2 * X, top - H1), CDPoint(xCol + D, yF + H3),
	               CDPoint(xCol, yF + H3)});
	Dom.LineTo(xCol + D, yF + H3, xCol + D, yF);
	if (X != 0)
		for (int i = 0; i <= kFrontHatchSteps; ++i)
		{
			const double dx = i * X / kFrontHatchSteps;
			Dom.LineTo(cF - W / 2 - X + dx, top, cF - W / 2 - X + dx, top - H1);
			Dom.LineTo(cF + W / 2 + X - dx, top, cF + W / 2 + X - dx, top - H1);
		}

	// Side view.
	const double xSideEnd = S + K1 + B3 + Dp + B4;
	Dom.Rectangle(S, 0, S + 2 * K1 + B3 + Dp + B4, K2);
	Polyline(Dom, {CDPoint(S + K1, K2), CDPoint(S + K1, yF), CDPoint(xSideEnd, yF), CDPoint(xSideEnd, K2)});
	if (X != 0)
		for (int i = 0; i <= kSideHatchSteps; ++i)
		{
			const double dx = i * Dp / kSideHatchSteps;
			Dom.LineTo(cS - Dp / 2 + dx, top, cS - Dp / 2 + dx, top - H1);
			Dom.LineTo(cS + Dp / 2 - dx, top, cS + Dp / 2 - dx, top - H1);
		}
	const double xS = S + K1 + B3;
	Dom.LineTo(xS, yF, xS, top);
	for (int i = 0; i <= kSideSlopeSteps; ++i)
	{
		const double y = top - H1 - H2 + i * H2 / kSideSlopeSteps;
		Dom.LineTo(xS, y, xS + Dp, y);
	}
	Dom.LineTo(xS, top, xS + Dp, top);
	Dom.LineTo(xS + Dp, top, xS + Dp, yF);

	ApplyElement(m_pDataManage, &Dom, kElemDim);
	if (X != 0)
		Chain(Dom, "TOP", 0, cF - W / 2, top, {{-X, "X"}});
	Chain(Dom, "TOP", 0, cF - W / 2, top, {{W, "W"}});
	if (X != 0)
		Chain(Dom, "TOP", 0, cF + W / 2, top, {{X, "X"}});
	Chain(Dom, "LEFT", 0, cF - W / 2, top, {{-H1, "H1"}, {-H2, "H2"}, {-H3, "H3"}, {-H4, "H4"}, {-K2, "K2"}});
	Chain(Dom, "BOTTOM", 0, 0, 0, {{K1, "K1"}, {B1, "B1"}, {D, "D"}, {B2, "B2"}, {K1, "K1"}});
	Chain(Dom, "BOTTOM", 0, S, 0,
	      {{K1, "K1"}, {B3, "B3"}, {v[P_D2_P], "P"}, {v[P_D2_N], "N"}, {B4, "B4"}, {K1, "K1"}});
	Chain(Dom, "TOP", 0, cS - Dp / 2, top, {{v[P_D2_P], "P"}, {v[P_D2_N], "N"}});
	*pDom << Dom;
}
