#include "VelmoDBDraw/foundation/figures/VelmoDrawEtc.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawEtcValues.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <cmath>

namespace velmo_etc
{
double AnchorBar::HalfPlanLength() const { return A * std::cos(kQuarterPi) + B / 2; }

AnchorBar ReadAnchorBar(CPlateGirderApp* pGir, double dDia)
{
	AnchorBar v;
	CPlateSangSeDo* pSang = pGir ? pGir->GetSangse() : nullptr;
	if (pSang)
	{
		v.A = pSang->m_dSlabAnchor[0];
		v.B = pSang->m_dSlabAnchor[1];
		v.C = pSang->m_dSlabAnchor[2];
		v.D = pSang->m_dSlabAnchor[3];
		v.nType = pSang->m_bSlabAnchorOption;
	}
	if (dDia >= 0)
		v.D = dDia;
	v.dAngle = pGir ? pGir->GetAngleSlabAnchor(v.D, kAnchorAngleLength) : 0.0;
	v.dAngleSigned = v.IsReversed() ? -v.dAngle : v.dAngle;
	return v;
}

void ApplyElement(CDataManage* pDM, CDavaro* pDom, long nElement, long nVariant)
{
	CDelvoOptionStd* pOpt = pDM ? pDM->GetOptionStd() : nullptr;
	if (pOpt)
		pOpt->SetEnvType(pDom, nElement, nVariant, -1);
}

void DimOne(CDimDavaroEx* pDim, double x, double y, long nDan, double a, double b, const CString& sUpper,
            const CString& sLower)
{
	pDim->DimMoveTo(x, y, nDan, 0, CString(), 0, 0, 0);
	pDim->DimLineTo(a, b, sUpper, sLower);
}
}  // namespace velmo_etc

namespace
{
// The slab anchor of the shear-connector step: the centre-line girder's
// detail settings, which the step fills for every girder alike.
velmo_etc::AnchorBar SlabAnchorOf(CDataManage* pDM)
{
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	return velmo_etc::ReadAnchorBar(pBridge ? pBridge->GetGirder(-1) : nullptr, -1.0);
}

// Paper scales of the slab-anchor preview.
constexpr double kEtcFigureScale = 15.0;
constexpr double kEtcDimScale = 10.0;
// The flange's second face line lies this far below its top face (mm).
constexpr double kEtcFlangeFace = 12.0;
// Plan: half width of the flange and half thickness of the web (mm).
constexpr double kEtcPlanFlange = 150.0;
constexpr double kEtcPlanWeb = 6.0;
}  // namespace

void CVelmoDrawEtc::DrawSlabAnchorFront(CDavaro* pDom)
{
	using namespace velmo_etc;
	const AnchorBar v = SlabAnchorOf(m_pDataManage);
	CDavaro Dom(pDom);
	Dom.ClearEtt(TRUE, FALSE);
	Dom.SetScaleDim(kEtcFigureScale);
	const double h = (v.A + v.B) / 2;
	ApplyElement(m_pDataManage, &Dom, kElemFlange);
	Dom.LineTo(-h, 0, h, 0);
	Dom.LineTo(-h, -kEtcFlangeFace, h, -kEtcFlangeFace);
	ApplyElement(m_pDataManage, &Dom, kElemOutline);
	Dom.AnchorBarFront(0, 0, v.D, 0, v.A, v.B);
	*pDom << Dom;
}

void CVelmoDrawEtc::DimSlabAnchorFront(CDavaro* pDom)
{
	using namespace velmo_etc;
	const AnchorBar v = SlabAnchorOf(m_pDataManage);
	CDimDavaroEx Dim(pDom);
	Dim.SetScaleDim(kEtcDimScale);
	ApplyElement(m_pDataManage, &Dim, kElemDim);
	const CString sA = CProgramSettingMng::Comma(v.A), sB = CProgramSettingMng::Comma(v.B);

	Dim.SetDirection("BOTTOM");
	DimOne(&Dim, -v.B / 2, 0, 1, -v.A, 0, "A", sA);
	Dim.Rotate(-kQuarterPi, -v.B / 2, 0);
	*pDom << Dim;
	DimOne(&Dim, v.B / 2, 0, 1, v.A, 0, "A", sA);
	Dim.Rotate(kQuarterPi, v.B / 2, 0);
	DimOne(&Dim, -v.B / 2, 0, 1, v.B, 0, "B", sB);
	*pDom << Dim;

	// The bend angle: the direction of the unit vector (sqrt 2/2, sqrt 2/2).
	Dim.SetDirection("TOP");
	const double c = std::sqrt(2.0) / 2;
	const CString sAngle = DegreeText(CDPoint(c, c).GetAngleDegree());
	DimAngleByPoints(&Dim, CDPoint(v.B / 2, 0), v.B, CDPoint(1.5 * v.B, 0),
	                 CDPoint(v.B / 2 + 1.5 * v.B * c, 1.5 * v.B * c), 1, sAngle);
	*pDom << Dim;
}

void CVelmoDrawEtc::DrawSlabAnchorPlan(CDavaro* pDom)
{
	using namespace velmo_etc;
	const AnchorBar v = SlabAnchorOf(m_pDataManage);
	CDavaro Dom(pDom);
	Dom.SetScaleDim(kEtcFigureScale);
	ApplyElement(m_pDataManage, &Dom, kElemOutline);
	// The bar keeps the positive angle whatever the type.
	Dom.AnchorBarPlan(0, 0, v.D, v.dAngle * kDegToRad, v.A, v.B, v.C, v.nType);
	// 400 for the default sizes (A 283, B 100).
	const double L = (v.A + v.B) * 400.0 / 383.0;
	Dom.LineTo(-L, -kEtcPlanFlange, L, -kEtcPlanFlange);
	Dom.LineTo(-L, kEtcPlanFlange, L, kEtcPlanFlange);
	ApplyElement(m_pDataManage, &Dom, kElemHidden);
	Dom.LineTo(-L, -kEtcPlanWeb, L, -kEtcPlanWeb);
	Dom.LineTo(-L, kEtcPlanWeb, L, kEtcPlanWeb);
	ApplyElement(m_pDataManage, &Dom, kElemBreak);
	const double g = Dom.GetScaleDim();
	Dom.CutLightning(-L, -kEtcPlanFlange - g, -L, kEtcPlanFlange + g);
	Dom.CutLightning(L, -kEtcPlanFlange - g, L, kEtcPlanFlange + g);
	*pDom << Dom;
}

void CVelmoDrawEtc::DimSlabAnchorPlan(CDavaro* pDom)
{
	using namespace velmo_etc;
	const AnchorBar v = SlabAnchorOf(m_pDataManage);
	CDimDavaroEx Dim(pDom);
	ApplyElement(m_pDataManage, &Dim, kElemDim);
	Dim.SetDirection("RIGHT");
	const double x0 = v.HalfPlanLength();
	const double y0 = v.IsHookUp() ? -v.D / 2 : v.D / 2;
	const double dLen = v.IsHookUp() ? v.C : -v.C;
	DimOne(&Dim, x0, y0, 1, x0, dLen, "C", CProgramSettingMng::Comma(v.C));
	Dim.Rotate(v.dAngleSigned * kDegToRad, 0, 0);
	*pDom << Dim;
}

void CVelmoDrawEtc::DrawInputSlabAnchor(CDavaro* pDom)
{
	using namespace velmo_etc;
	const AnchorBar v = SlabAnchorOf(m_pDataManage);
	CDavaro Child(pDom);
	Child.ClearEtt(TRUE, FALSE);
	Child.SetScaleDim(kEtcDimScale);
	ApplyElement(m_pDataManage, &Child, kElemOutline);
	DrawSlabAnchorFront(&Child);
	DimSlabAnchorFront(&Child);

	// The plan stands one front-view height below the front view's bottom.
	Child.SetCalcExtRect();
	const CDRect r = Child.GetExtRect();
	const double y1 = r.top, y2 = r.bottom;
	const double yc = 2 * y1 - y2;
	ApplyElement(m_pDataManage, &Child, kElemCentre);
	Child.LineTo(0, y2, 0, yc);
	Child.Rotate(v.dAngleSigned * kDegToRad, 0, yc);
	*pDom << Child;

	DrawSlabAnchorPlan(&Child);
	DimSlabAnchorPlan(&Child);
	Child.Move(0, yc, 0);
	*pDom << Child;
}
