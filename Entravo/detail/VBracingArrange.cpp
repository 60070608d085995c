// What ties a vertical bracing to its two girders: the chords levelled or
// following the girders, the girder stiffeners that carry the gussets, and
// the bolt length from the bolt catalogue.
#include "Entravo/detail/DetVBracingTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <algorithm>
#include <cmath>

namespace VBracingArrangeRules
{
// Stiffener faces and the gap slots of each (upper gap, lower value).
constexpr int kFaceLeft = 0, kFaceRight = 1;
constexpr int kGapUpper[2] = {0, 2}, kGapLower[2] = {1, 3};
// Least upper gap of a stiffener toward a bracing on a TU girder, where
// the concrete of the upper flange is cast.
constexpr double kTUMinUpperGap = 50.0;
constexpr long kArrangeBoltMark = 11;

void VBracingArrangeSetFace(CVStiff* p, int nFace, double dWidth, double dThick)
{
	p->m_dWidth[nFace] = dWidth;
	p->m_dThick[nFace] = dThick;
}

void VBracingArrangeClearFace(CVStiff* p, int nFace)
{
	VBracingArrangeSetFace(p, nFace, 0.0, 0.0);
	p->m_dGap[kGapUpper[nFace]] = 0.0;
	p->m_dGap[kGapLower[nFace]] = 0.0;
}

// The left girder's web stands higher at its lower end than the right's.
bool LeftHigher(CPlateBasicIndex* pBx)
{
	CDPoint xy[10];
	pBx->GetGirder()->GetHunchXyDom(pBx, xy, 1, 0, 0);
	return xy[1].y > xy[7].y;
}
}  // namespace VBracingArrangeRules

void CDetVBracingTypeDlg::OnRadioInclined()
{
	using namespace VBracingArrangeRules;
	ReadControls();
	CPlateBasicIndex* pBx = GetCurrentBx();
	CVBracing* v = GetCurrentVBracing();
	if (pBx == nullptr || v == nullptr)
		return;
	if (LeftHigher(pBx))
	{
		v->m_LH1 = v->m_RH1;
		v->m_LH2 = v->m_RH2;
	}
	else
	{
		v->m_RH1 = v->m_LH1;
		v->m_RH2 = v->m_LH2;
	}
	v->m_nLevelType = m_nArrange;
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CDetVBracingTypeDlg::OnRadioHorizontal()
{
	using namespace VBracingArrangeRules;
	ReadControls();
	CPlateBasicIndex* pBx = GetCurrentBx();
	CPlateBasicIndex* pBxR = GetMatchBx(pBx);
	CVBracing* v = GetCurrentVBracing();
	if (pBx == nullptr || pBxR == nullptr || v == nullptr)
		return;
	const CDPoint kSquare(0.0, 1.0);
	const double HL = pBx->GetGirder()->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, kSquare);
	const double HR = pBxR->GetGirder()->GetHeightGirderByStaAng(pBxR->GetStation(), 0.0, kSquare);
	const bool bLeftHigher = LeftHigher(pBx);
	const double g0 = v->GetGiulFrameLine(TRUE);
	if (g0 != 0.0 && std::isfinite(g0))
	{
		// The rise over the chord's horizontal run moves the depth at one
		// end by exactly the difference of the two ends.
		const double dRun = std::fabs(v->GetPointFrame(2).x - v->GetPointFrame(0).x);
		if (bLeftHigher)
			v->m_LH1 -= g0 * dRun;
		else
			v->m_RH1 += g0 * dRun;
	}
	const double g1 = v->GetGiulFrameLine(FALSE);
	if (g1 != 0.0 && std::isfinite(g1))
	{
		if (bLeftHigher)
			v->m_LH2 = HL - v->m_LH1 - (HR - v->m_RH1 - v->m_RH2);
		else
			v->m_RH2 = HR - v->m_RH1 - (HL - v->m_LH1 - v->m_LH2);
	}
	v->m_nLevelType = m_nArrange;
	SetDataInit();
	ReadControls();
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CDetVBracingTypeDlg::SetGirderVStiffByBracing(CPlateBasicIndex* pBx)
{
	using namespace VBracingArrangeRules;
	CDararIzidurApp* pBridge = Bridge();
	if (pBx == nullptr || pBridge == nullptr)
		return;
	CPlateBasicIndex* pBxR = GetMatchBx(pBx);
	CSection* pSecL = pBx->GetSection();
	CSection* pSecR = pBxR != nullptr ? pBxR->GetSection() : nullptr;
	CVStiff* SL = pSecL != nullptr ? pSecL->GetVStiff() : nullptr;
	CVStiff* SR = pSecR != nullptr ? pSecR->GetVStiff() : nullptr;
	const CVBracing* v = pSecL != nullptr ? pSecL->GetVBracing() : nullptr;
	if (v == nullptr || SL == nullptr || SR == nullptr)
		return;
	SL->SetSection(pSecL);
	SR->SetSection(pSecR);
	VBracingArrangeClearFace(SL, kFaceRight);
	VBracingArrangeClearFace(SR, kFaceLeft);

	if (pBx->IsJijum() && pBx->GetJijumStiff() != nullptr)
	{
		const CVStiff* pJ = pBx->GetJijumStiff();
		VBracingArrangeSetFace(SL, kFaceRight, pJ->m_dWidth[kFaceRight], pJ->m_dThick[kFaceRight]);
		if (const CVStiff* pJR = pBxR->GetJijumStiff())
			VBracingArrangeSetFace(SR, kFaceLeft, pJR->m_dWidth[kFaceLeft], pJR->m_dThick[kFaceLeft]);
		return;
	}
	const long n = pBx->GetNumberGirder();
	const long N = pBridge->GetGirdersu();
	VBracingArrangeSetFace(SL, kFaceRight, v->m_vWG, v->m_vTG);
	VBracingArrangeSetFace(SR, kFaceLeft, v->m_vWG, v->m_vTG);
	// The outer faces of the exterior girders carry vW1G.
	if (n == 0)
	{
		VBracingArrangeClearFace(SL, kFaceLeft);
		VBracingArrangeSetFace(SL, kFaceLeft, v->m_vW1G, v->m_vTG);
	}
	if (N == n + 2)
	{
		VBracingArrangeClearFace(SR, kFaceRight);
		VBracingArrangeSetFace(SR, kFaceRight, v->m_vW1G, v->m_vTG);
	}
	// At a support the upper gap stays as it is, with or without a support
	// stiffener.
	if (pBridge->IsTUGir() && !pBx->IsJijum())
	{
		double& gL = SL->m_dGap[kGapUpper[kFaceRight]];
		double& gR = SR->m_dGap[kGapUpper[kFaceLeft]];
		if (gL < kTUMinUpperGap)
			gL = kTUMinUpperGap;
		if (gR < kTUMinUpperGap)
			gR = kTUMinUpperGap;
	}
}

double CDetVBracingTypeDlg::GetBoltGrip(CPlateBasicIndex* pBx, const CVBracing& v) const
{
	using namespace VBracingArrangeRules;
	// At a support with support stiffeners the gussets lap those (the girder
	// stiffeners toward the bracing take their sizes): one bolt length serves
	// the bracing, so it grips the thicker of the two faces.  Elsewhere the
	// gussets lap stiffeners of the gusset-stiffener thickness vTG.
	double dStiff = 0.0;
	if (pBx != nullptr && pBx->IsJijum())
		if (const CVStiff* pJ = pBx->GetJijumStiff())
		{
			dStiff = pJ->m_dThick[kFaceRight];
			CPlateBasicIndex* pBxR = GetMatchBx(pBx);
			if (const CVStiff* pJR = pBxR != nullptr ? pBxR->GetJijumStiff() : nullptr)
				dStiff = std::max(dStiff, pJR->m_dThick[kFaceLeft]);
		}
	return v.m_T + (dStiff > 0.0 ? dStiff : v.m_vTG);
}

void CDetVBracingTypeDlg::OnButtonBoltLength()
{
	using namespace VBracingArrangeRules;
	CPlateBasicIndex* pBx = GetCurrentBx();
	CVBracing* v = GetCurrentVBracing();
	CDataManage* pData = m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr;
	if (pBx == nullptr || v == nullptr || pData == nullptr || pData->GetSteelBolt() == nullptr)
		return;
	v->m_sL = pData->GetSteelBolt()->GetBoltLength(pBx, kArrangeBoltMark, v->m_ZzsBoltSize, GetBoltGrip(pBx, *v));
	SetDataInit();
	SetDataSave();
	DrawInputDavaroView(FALSE);
}
