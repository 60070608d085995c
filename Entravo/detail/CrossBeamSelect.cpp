// The cross-beam step: which cross beam is edited (position list, the
// overview's pick), its type and rolled section, its level or inclined
// arrangement and the girders' vertical stiffeners where it meets them.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/detail/PositionChoice.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterial.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <cstdlib>
#include <functional>

namespace CrossBeamSelectParts
{
// Walks girder g's cross-member Bx with their C number (1-based, vertical
// bracings counted) and, for cross-beam sections with a cross beam, k
// (0-based among cross beams).  fn returns FALSE to stop.
void WalkCrossBeams(CPlateGirderApp* pGir,
                    const std::function<BOOL(CPlateBasicIndex* pBx, long nC, long k, CPlateCrossBeam* pCr)>& fn)
{
	if (pGir == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	long nC = 0, k = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
	{
		++nC;
		CSection* pSec = pBx->GetSection();
		if (pSec == nullptr || !pSec->IsenDetType(CSection::SECDET_CROSSBEAM) || pSec->GetCrossBeam() == nullptr)
			continue;
		if (!fn(pBx, nC, k, pSec->GetCrossBeam()))
			return;
		++k;
	}
}

// The heights of haunch points 1, 2 and 7 of the beam's girder at its Bx.
void HaunchLevels(CPlateBasicIndex* pBx, double& y1, double& y2, double& y7)
{
	CDPoint xy[10];
	pBx->GetGirder()->GetHunchXyDom(pBx, xy, 1, 0, 0);
	y1 = xy[1].y;
	y2 = xy[2].y;
	y7 = xy[7].y;
}

void CrossBeamSelectSetFace(CVStiff* p, int nFace, double dWidth, double dThick)
{
	p->m_dWidth[nFace] = dWidth;
	p->m_dThick[nFace] = dThick;
}

void CrossBeamSelectClearFace(CVStiff* p, int nFace)
{
	CrossBeamSelectSetFace(p, nFace, 0, 0);
	p->m_dGap[2 * nFace] = 0;
	p->m_dGap[2 * nFace + 1] = 0;
}
}
using namespace CrossBeamSelectParts;

void CDetCrossBeamTypeDlg::InitPositionList()
{
	CDararIzidurApp* pBridge = Bridge();
	if (m_cbPosition.GetSafeHwnd() == nullptr || pBridge == nullptr)
		return;
	m_cbPosition.ResetContent();
	for (long i = 0; i + 1 < pBridge->GetGirdersu(); ++i)
		WalkCrossBeams(pBridge->GetGirder(i), [&](CPlateBasicIndex*, long nC, long, CPlateCrossBeam*) {
			CString s;
			s.Format("G%ld-G%ld-C%ld", i + 1, i + 2, nC);
			m_cbPosition.AddString(s);
			return TRUE;
		});
	if (m_cbPosition.GetCount() == 0)
	{
		m_pCrossBeam = nullptr;
		return;
	}
	m_cbPosition.SetCurSel(0);
	SetCurrentFromPositionList();
}

void CDetCrossBeamTypeDlg::SetCurrentFromPositionList()
{
	if (m_cbPosition.GetSafeHwnd() == nullptr)
		return;
	UpdateData(TRUE);
	long nG = 0, nPos = 0;
	if (!detail_position::ReadSelectedPosition(m_cbPosition, nG, nPos))
		return;
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr || nG < 0 || nG >= pBridge->GetGirdersu())
		return;
	WalkCrossBeams(pBridge->GetGirder(nG), [&](CPlateBasicIndex*, long nC, long k, CPlateCrossBeam* pCr) {
		if (nC != nPos)
			return TRUE;
		m_pCrossBeam = pCr;
		m_nGirder = nG;
		m_nCrossBeam = k;
		m_nPosition = nC;
		return FALSE;
	});
}

void CDetCrossBeamTypeDlg::OnSelchangePosition() { ShowSelectedPosition(TRUE); }

void CDetCrossBeamTypeDlg::ShowSelectedPosition(BOOL bZoomAll)
{
	SetCurrentFromPositionList();
	SetDataInit();
	SetDlgTitle();
	SetTypeFromCrossBeam();
	DrawInputDavaroView(bZoomAll);
}

void CDetCrossBeamTypeDlg::SetTypeFromCrossBeam()
{
	if (m_pCrossBeam == nullptr)
		return;
	m_nType = (int)m_pCrossBeam->GetType();
	m_nSlope = m_pCrossBeam->IsInclined() ? 1 : 0;
	UpdateDataIfCreated(*this, FALSE);
}

void CDetCrossBeamTypeDlg::OnSelchangeType()
{
	UpdateDataIfCreated(*this, TRUE);
	CPlateBasicIndex* pBx = GetCurrentBx();
	CPlateCrossBeam* pCr = CrossBeamAt(pBx);
	if (pCr == nullptr || m_nType < 0)
		return;
	pCr->SetType(m_nType);
	SetDataDefaultDimension(m_nGirder, m_nCrossBeam);
	SetVStiffAtCrossBeam(pBx);
	if (m_nType == CPlateCrossBeam::TYPE_ROLLED && pCr->GetSteelMaterialData() != nullptr)
	{
		m_pStd->GetDataManage()->GetSteelMaterial()->SetSteelMaterialDefault(pCr->GetSteelMaterialData(), 5);
		InitSectionTypeCombo();
		InitSectionSizeCombo();
	}
	SetTypeFromCrossBeam();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CDetCrossBeamTypeDlg::InitSectionTypeCombo()
{
	if (m_cbSectionType.GetSafeHwnd() == nullptr || m_pCrossBeam == nullptr)
		return;
	m_cbSectionType.ResetContent();
	if (m_pCrossBeam->GetType() != CPlateCrossBeam::TYPE_ROLLED || m_pCrossBeam->GetSteelMaterialData() == nullptr)
	{
		m_cbSectionType.ShowWindow(SW_HIDE);
		return;
	}
	m_cbSectionType.ShowWindow(SW_SHOW);
	CSteelMaterial* pSteel = m_pStd->GetDataManage()->GetSteelMaterial();
	for (long n = 0; n < 6; ++n)
		m_cbSectionType.AddString(pSteel->GetTypeName(n));
	m_cbSectionType.SetCurSel((int)m_pCrossBeam->GetSteelMaterialData()->m_nType);
}

void CDetCrossBeamTypeDlg::InitSectionSizeCombo()
{
	if (m_cbSectionSize.GetSafeHwnd() == nullptr || m_pCrossBeam == nullptr)
		return;
	m_cbSectionSize.ResetContent();
	CSteelMaterialData* pData = m_pCrossBeam->GetSteelMaterialData();
	if (m_pCrossBeam->GetType() != CPlateCrossBeam::TYPE_ROLLED || pData == nullptr)
	{
		m_cbSectionSize.ShowWindow(SW_HIDE);
		return;
	}
	m_cbSectionSize.ShowWindow(SW_SHOW);
	CSteelMaterial* pSteel = m_pStd->GetDataManage()->GetSteelMaterial();
	for (long n = 0; n < pSteel->GetSizeJewon(pData->m_nType); ++n)
		m_cbSectionSize.AddString(pSteel->GetJewonDataString(pData->m_nType, n));
	m_cbSectionSize.SetCurSel((int)pData->m_nJewon);
}

void CDetCrossBeamTypeDlg::SetRolledSectionData()
{
	CSteelMaterialData* pData = m_pCrossBeam ? m_pCrossBeam->GetSteelMaterialData() : nullptr;
	if (pData == nullptr || m_pCrossBeam->GetType() != CPlateCrossBeam::TYPE_ROLLED)
		return;
	if (m_cbSectionType.GetSafeHwnd() != nullptr && m_cbSectionType.GetCurSel() >= 0)
		pData->m_nType = m_cbSectionType.GetCurSel();
	if (m_cbSectionSize.GetSafeHwnd() != nullptr && m_cbSectionSize.GetCurSel() >= 0)
		pData->m_nJewon = m_cbSectionSize.GetCurSel();
	CSteelMaterial* pSteel = m_pStd->GetDataManage()->GetSteelMaterial();
	if (CSteelMaterialData* pRow = pSteel->GetMatData(pData->m_nType, pData->m_nJewon))
	{
		const long nType = pData->m_nType, nJewon = pData->m_nJewon;
		*pData <<= *pRow;
		pData->m_nType = nType;
		pData->m_nJewon = nJewon;
	}
	m_pCrossBeam->SetHSteelData();
}

void CDetCrossBeamTypeDlg::OnSelchangeSectionType()
{
	CSteelMaterialData* pData = m_pCrossBeam ? m_pCrossBeam->GetSteelMaterialData() : nullptr;
	if (pData == nullptr)
		return;
	const int nSel = m_cbSectionType.GetCurSel();
	if (nSel <= 3)
	{
		AfxMessageBoxCaption("가로보에서 사용할 수 없는 타입입니다.", "가로보 형강 타입", MB_OK | MB_ICONQUESTION);
		m_cbSectionType.SetCurSel((int)pData->m_nType);
		return;
	}
	pData->m_nType = nSel;
	m_pStd->GetDataManage()->GetSteelMaterial()->SetSteelMaterialDefault(pData, nSel);
	InitSectionSizeCombo();
	SetRolledSectionData();
	SetMemberGridData();
	DrawInputDavaroView(FALSE);
}

void CDetCrossBeamTypeDlg::OnSelchangeSectionSize()
{
	SetRolledSectionData();
	SetMemberGridData();
	DrawInputDavaroView(FALSE);
}

void CDetCrossBeamTypeDlg::OnRadioInclined() { OnSlopeChosen(TRUE); }

void CDetCrossBeamTypeDlg::OnRadioLevel() { OnSlopeChosen(FALSE); }

void CDetCrossBeamTypeDlg::OnSlopeChosen(BOOL bInclined)
{
	UpdateDataIfCreated(*this, TRUE);
	CPlateBasicIndex* pBx = GetCurrentBx();
	if (pBx == nullptr || m_pCrossBeam == nullptr)
		return;
	if (bInclined)
	{
		m_pCrossBeam->SetInclined(1);
		m_nSlope = 1;
		double y1, y2, y7;
		HaunchLevels(pBx, y1, y2, y7);
		if (y1 > y7)
			m_pCrossBeam->m_LH = m_pCrossBeam->m_RH;
		else
			m_pCrossBeam->m_RH = m_pCrossBeam->m_LH;
	}
	else if (!SetLevel(pBx))
		return;
	SetMemberGridData();
	GetMemberGridData();
	DrawInputDavaroView(FALSE);
}

BOOL CDetCrossBeamTypeDlg::SetLevel(CPlateBasicIndex* pBx)
{
	// The level beam keeps both ends below the girders' upper flanges: LH
	// and RH above 0 before and after the haunch difference is taken up.
	double y1, y2, y7;
	HaunchLevels(pBx, y1, y2, y7);
	const double d = y7 - y2;
	const double dLH = y1 > y7 ? m_pCrossBeam->m_RH - d : m_pCrossBeam->m_LH;
	const double dRH = y1 > y7 ? m_pCrossBeam->m_RH : m_pCrossBeam->m_LH + d;
	if (m_pCrossBeam->m_LH <= 0 || m_pCrossBeam->m_RH <= 0 || dLH <= 0 || dRH <= 0)
	{
		AfxMessageBox("LH와 RH가 0보다 커야합니다.", MB_OK);
		m_nSlope = 1;
		UpdateDataIfCreated(*this, FALSE);
		return FALSE;
	}
	m_pCrossBeam->SetInclined(0);
	m_nSlope = 0;
	m_pCrossBeam->m_LH = dLH;
	m_pCrossBeam->m_RH = dRH;
	return TRUE;
}

void CDetCrossBeamTypeDlg::SetDataDefaultLevel(long nG, long nCr)
{
	const auto [pGirA, pGirB, b, b2, pCr] = CrossBeamEndsOf(nG, nCr);
	if (pCr == nullptr)
		return;
	const double hA = pGirA->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
	const double hB = b2 ? pGirB->GetHeightGirderByStaAng(b2->GetStation(), 0, CDPoint(0, 1), 1, 0) : hA;
	if (pCr->IsHunchTopJoint())
	{
		pCr->m_LH = 0;
		pCr->m_RH = 0;
	}
	else
	{
		pCr->m_LH = hA - b->GetOffsetFromLowerFlange() - pCr->m_H - pCr->m_T2;
		pCr->m_RH = hB - (b2 ? b2->GetOffsetFromLowerFlange() : b->GetOffsetFromLowerFlange()) - pCr->m_H - pCr->m_T2;
		if (pCr->GetType() == CPlateCrossBeam::TYPE_ROLLED)
		{
			pCr->m_LH -= pCr->m_T1;
			pCr->m_RH -= pCr->m_T1;
		}
	}
	if (pCr->IsInclined())
		return;
	double y1, y2, y7;
	HaunchLevels(b, y1, y2, y7);
	const double d = y7 - y2;
	const BOOL bRightFirst = pCr->GetType() == CPlateCrossBeam::TYPE_ROLLED ? pCr->IsRightHBGu() : (y1 > y7);
	if (bRightFirst)
		pCr->m_LH = pCr->m_RH - d;
	else
		pCr->m_RH = pCr->m_LH + d;
}

void CDetCrossBeamTypeDlg::SetVStiffAtCrossBeam(CPlateBasicIndex* b)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateCrossBeam* pCr = CrossBeamAt(b);
	if (pCr == nullptr || pBridge == nullptr)
		return;
	const long nA = b->GetNumberGirder();
	CPlateGirderApp* pGirB = pBridge->GetGirder(nA + 1);
	// Only the Bx of the beam's own transverse line: another girder's last
	// cross member is not this beam's other end.
	CPlateBasicIndex* b2 = pGirB ? b->GetBxMatchByCrossBeam(pGirB, TRUE) : nullptr;
	if (b2 == nullptr || b2->GetSection() == nullptr)
		return;
	CVStiff* SA = b->GetSection()->GetVStiff();
	CVStiff* SB = b2->GetSection()->GetVStiff();
	if (SA == nullptr || SB == nullptr)
		return;
	SA->SetSection(b->GetSection());
	SB->SetSection(b2->GetSection());
	CrossBeamSelectClearFace(SA, 1);
	CrossBeamSelectClearFace(SB, 0);
	CVStiff* pJA = b->IsJijum() ? b->GetJijumStiff() : nullptr;
	if (pJA != nullptr)
	{
		CrossBeamSelectSetFace(SA, 1, pJA->m_dWidth[1], pJA->m_dThick[1]);
		if (CVStiff* pJB = b2->GetJijumStiff())
			CrossBeamSelectSetFace(SB, 0, pJB->m_dWidth[0], pJB->m_dThick[0]);
		return;
	}
	const double w = pCr->m_vWG, t = pCr->m_vTG;
	const long nLast = pBridge->GetGirdersu() - 2;
	const BOOL bFirst = nA == 0, bLast = nA == nLast;
	if (bFirst)
	{
		CrossBeamSelectSetFace(SA, 0, w, t);
		SA->m_dGap[0] = SA->m_dGap[1] = 0;
	}
	CrossBeamSelectSetFace(SA, 1, w, t);
	CrossBeamSelectSetFace(SB, 0, w, t);
	if (bLast)
	{
		CrossBeamSelectSetFace(SB, 1, w, t);
		SB->m_dGap[2] = SB->m_dGap[3] = 0;
	}
	if (pBridge->IsTUGir() && !b->IsJijum())
	{
		const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(pBridge);
		const double dCut = pOpt ? pOpt->GetInsulationVStiffUF() : 0;
		SA->m_dGap[2] = dCut;
		SB->m_dGap[0] = dCut;
	}
	if (bFirst)
		SA->m_dGap[0] = SA->m_dGap[2];
	if (bLast)
		SB->m_dGap[2] = SB->m_dGap[0];
}

void CDetCrossBeamTypeDlg::SetTotalViewPick()
{
	// A double click in the overview picks a cross member, whichever kind
	// the step shown before asked for.
	if (CTotalViewDlg* pTotal = m_pStd != nullptr && m_bTotalView ? m_pStd->GetTotalView() : nullptr)
		pTotal->m_dwBxFilter = BX_CROSSBEAM_VBRACING;
}

void CDetCrossBeamTypeDlg::OnCheckTotalView()
{
	UpdateDataIfCreated(*this, TRUE);
	SetTotalViewPick();
	if (m_pStd != nullptr && !m_bTotalView)
		m_pStd->HideTotalView();
	DrawInputDavaroView(FALSE);
}

LRESULT CDetCrossBeamTypeDlg::OnPickCrossBeam(WPARAM wParam, LPARAM lParam)
{
	(void)lParam;
	SelectCrossBeamBx(reinterpret_cast<CPlateBasicIndex*>(wParam), TRUE);
	return 0;
}

void CDetCrossBeamTypeDlg::SelectCrossBeamBx(CPlateBasicIndex* pBx, BOOL bZoomAll)
{
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CDararIzidurApp* pBridge = Bridge();
	if (pSec == nullptr || pSec->GetCrossBeam() == nullptr || !pSec->IsenDetType(CSection::SECDET_CROSSBEAM) ||
	    pSec->GetCrossBeam()->GetSelfCount() < 0 || pBridge == nullptr)
		return;
	const long nG = pBx->GetNumberGirder();
	if (nG < 0 || nG >= pBridge->GetGirdersu() - 1)
		return;
	long nFound = 0;
	WalkCrossBeams(pBridge->GetGirder(nG), [&](CPlateBasicIndex* p, long nC, long k, CPlateCrossBeam*) {
		if (p != pBx)
			return TRUE;
		m_nGirder = nG;
		m_nCrossBeam = k;
		m_nPosition = nC;
		nFound = 1;
		return FALSE;
	});
	if (!nFound || m_cbPosition.GetSafeHwnd() == nullptr)
		return;
	CString s;
	s.Format("G%ld-G%ld-C%ld", m_nGirder + 1, m_nGirder + 2, m_nPosition);
	const int n = m_cbPosition.FindStringExact(-1, s);
	if (n >= 0)
	{
		m_cbPosition.SetCurSel(n);
		ShowSelectedPosition(bZoomAll);
	}
}
