#include "VelmoDBDraw/foundation/figures/VelmoDrawSebu.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawSebuValues.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <cmath>

namespace sebu_figure
{
constexpr long kElemOutline = 22;
constexpr long kElemDim = 40;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kQuarterPi = 0.7853981633974483;

void ApplyElement(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement)
{
	if (pOpt)
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

namespace
{
CString SoleText(BOOL bValue, double dValue, const char* pszSymbol)
{
	return bValue ? CProgramSettingMng::Comma(dValue) : CString(pszSymbol);
}

// Edge heights of the side view: left at -B/2, right at +B/2.
void SoleEdges(const SolePlate& v, double& t1, double& t2)
{
	const double B = v.W + 2 * v.W2;
	if (v.nLevel)
		t1 = t2 = v.T;
	else
	{
		t1 = v.T - v.dGrade * B / 2;
		t2 = v.T + v.dGrade * B / 2;
	}
}
}  // namespace

void DrawSolePlatePlan(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v)
{
	double W = v.W, W2 = v.W2, H = v.H, H2 = v.H2;
	const bool b45 = v.nDirection == 4;
	if (b45)
	{
		W /= kSqrt2;
		W2 /= kSqrt2;
		H /= kSqrt2;
		H2 /= kSqrt2;
	}
	CDavaro Dom(pDom);
	ApplyElement(pOpt, &Dom, kElemOutline);
	Dom.Rectangle(-W / 2 - W2, -H / 2 - H2, W / 2 + W2, H / 2 + H2);
	Dom.MoveTo(-W / 2, H / 2);
	Dom.LineTo(W / 2, H / 2);
	Dom.LineTo(W / 2, -H / 2);
	Dom.LineTo(-W / 2, -H / 2);
	Dom.LineTo(-W / 2, H / 2);
	if (b45)
		Dom.Rotate(kQuarterPi, 0, 0);
	const double r = v.D / 2;
	Dom.Circle(-v.W3 / 2, v.H3 / 2, r);
	Dom.Circle(v.W3 / 2, v.H3 / 2, r);
	Dom.Circle(-v.W3 / 2, -v.H3 / 2, r);
	Dom.Circle(v.W3 / 2, -v.H3 / 2, r);
	*pDom << Dom;
}

void DimSolePlatePlan(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v, BOOL bValue)
{
	CDavaro Dom(pDom);
	ApplyElement(pOpt, &Dom, kElemDim);
	Dom.SetDirection("TOP");
	Dom.DimMoveTo(-v.W / 2 - v.W2, v.H / 2 + v.H2, 0, CString(), 0, 1);
	Dom.DimLineTo(v.W2, 0, SoleText(bValue, v.W2, "W2"), 1);
	Dom.DimLineTo(v.W, 0, SoleText(bValue, v.W, "W"), 1);
	Dom.DimLineTo(v.W2, 0, SoleText(bValue, v.W2, "W2"), 1);
	Dom.DimMoveTo(-v.W3 / 2, v.H3 / 2, 0, CString(), 0, 1);
	Dom.DimLineTo(v.W3, 0, SoleText(bValue, v.W3, "W3"), 1);

	Dom.SetDirection("RIGHT");
	Dom.DimMoveTo(v.W / 2 + v.W2, -v.H / 2 - v.H2, 0, CString(), 0, 1);
	Dom.DimLineTo(v.H2, 0, SoleText(bValue, v.H2, "H2"), 1);
	Dom.DimLineTo(v.H, 0, SoleText(bValue, v.H, "H"), 1);
	Dom.DimLineTo(v.H2, 0, SoleText(bValue, v.H2, "H2"), 1);
	Dom.DimMoveTo(v.W3 / 2, -v.H3 / 2, 0, CString(), 0, 1);
	Dom.DimLineTo(v.H3, 0, SoleText(bValue, v.H3, "H3"), 1);

	Dom.SetDirection("TOP");
	Dom.GiSiArrow(-v.W / 4, 0, v.W / 2, 0, 0, "교축방향", 0);
	*pDom << Dom;
}

void DrawSolePlateSide(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v)
{
	const double B = v.W + 2 * v.W2;
	double t1 = 0, t2 = 0;
	SoleEdges(v, t1, t2);
	CDavaro Dom(pDom);
	Dom.SetScaleDim(pDom->GetScaleDim());
	ApplyElement(pOpt, &Dom, kElemOutline);
	Dom.LineTo(-B / 2, 0, B / 2, 0);
	Dom.LineTo(-B / 2, 0, -B / 2, t1);
	Dom.LineTo(B / 2, 0, B / 2, t2);
	Dom.LineTo(-B / 2, t1, B / 2, t2);
	*pDom << Dom;
}

void DimSolePlateSide(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v, BOOL bValue)
{
	const double B = v.W + 2 * v.W2;
	double t1 = 0, t2 = 0;
	SoleEdges(v, t1, t2);
	CDavaro Dom(pDom);
	ApplyElement(pOpt, &Dom, kElemDim);
	Dom.SetDirection("BOTTOM");
	Dom.DimMoveTo(-B / 2, 0, 0, CString(), 0, 1);
	Dom.DimLineTo(B, 0, CProgramSettingMng::Comma(B), 1);

	Dom.SetDirection("LEFT");
	Dom.DimMoveTo(-B / 2, 0, 0, CString(), 0, 1);
	Dom.DimLineToOver(t1, 0, SoleText(bValue, RoundUp(t1, 0), "T1"), 1);
	Dom.SetDirection("RIGHT");
	Dom.DimMoveTo(B / 2, 0, 0, CString(), 0, 1);
	Dom.DimLineToOver(t2, 0, SoleText(bValue, RoundUp(t2, 0), "T2"), 1);

	Dom.SetDimExo(0);
	Dom.SetDimObq(-45);
	Dom.DimMoveTo(0, 0, 0, CString(), 0, 1);
	Dom.DimLineTo(v.T, 0, SoleText(bValue, v.T, "T"), 1);
	*pDom << Dom;

	// The same test as the outline: any non-zero level flag means a level
	// plate, which has no grade to mark.
	if (!v.nLevel)
	{
		Dom.SetDirection("TOP");
		CString sGrade("S %");
		if (bValue)
			sGrade.Format("S = %.3f%%", 100 * v.dGrade);
		Dom.GiSiArrow(-B / 4, 1.5 * v.T, B / 2, 0, 0, sGrade, 0);
		Dom.Rotate(std::atan2(v.dGrade, 1.0), 0, 1.5 * v.T);
		*pDom << Dom;
	}
}

void AddSolePlate(CDavaro* pDom, CDelvoOptionStd* pOpt, const SolePlate& v, BOOL bValue)
{
	CDavaro Dom(pDom);
	DrawSolePlatePlan(&Dom, pOpt, v);
	DimSolePlatePlan(&Dom, pOpt, v, bValue);
	Dom.SetCalcExtRect();
	double h = Dom.GetExtHeight() * 0.5;
	*pDom << Dom;

	DrawSolePlateSide(&Dom, pOpt, v);
	Dom.SetCalcExtRect();
	h += Dom.GetExtHeight();
	DimSolePlateSide(&Dom, pOpt, v, bValue);
	const double g = Dom.GetScaleDim();
	Dom.Move(0, -(5 * g + h), 0);
	*pDom << Dom;
}
}  // namespace sebu_figure

namespace
{
CDelvoOptionStd* SebuOption(CDataManage* pDM) { return pDM ? pDM->GetOptionStd() : nullptr; }

sebu_figure::SolePlate SolePlateOf(CPlateBasicIndex* pBx)
{
	sebu_figure::SolePlate v;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const CShoe* pShoe = pGir->GetShoeByJijumNo(pGir->GetNumberJijumByBx(pBx));
	v.W = pShoe->GetWSolePlate();
	v.W2 = pShoe->GetW2SolePlate();
	v.W3 = pShoe->GetW3SolePlate();
	v.H = pShoe->GetHSolePlate();
	v.H2 = pShoe->GetH2SolePlate();
	v.H3 = pShoe->GetH3SolePlate();
	v.D = pShoe->GetDiaSolePlateHole();
	v.T = pShoe->GetThickSolePlate();
	v.nLevel = pShoe->GetLevelSolePlate();
	v.nDirection = pShoe->GetDirectionShoe();
	v.dGrade = pGir->GetGiulJongDanShoe(pBx);
	return v;
}
}  // namespace

void CVelmoDrawSebu::AddSolePlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bValue)
{
	sebu_figure::AddSolePlate(pDom, SebuOption(m_pDataManage), SolePlateOf(pBx), bValue);
}

void CVelmoDrawSebu::DrawSolePlatePlanDetail(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	sebu_figure::DrawSolePlatePlan(pDom, SebuOption(m_pDataManage), SolePlateOf(pBx));
}

void CVelmoDrawSebu::DimSolePlatePlan(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bValue)
{
	sebu_figure::DimSolePlatePlan(pDom, SebuOption(m_pDataManage), SolePlateOf(pBx), bValue);
}

void CVelmoDrawSebu::DrawSolePlateSideDetail(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	sebu_figure::DrawSolePlateSide(pDom, SebuOption(m_pDataManage), SolePlateOf(pBx));
}

void CVelmoDrawSebu::DimSolePlateSide(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bValue)
{
	sebu_figure::DimSolePlateSide(pDom, SebuOption(m_pDataManage), SolePlateOf(pBx), bValue);
}
