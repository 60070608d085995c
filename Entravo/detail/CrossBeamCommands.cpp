// The cross-beam step after an option or member-grid edit, and its
// commands: recommend, all defaults, input done, section check, design
// check and the web height as a ratio of the girder height.
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include "Entravo/detail/DialogData.h"
#include "Entravo/detail/FrameResults.h"
#include "Entravo/framework/CellNumber.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <algorithm>

namespace CrossBeamCommandParts
{
// The clear length between the girder webs less the splice ends, in which
// the beam's web stiffeners and slab anchors are spaced.
double ClearLength(CPlateCrossBeam* p, CPlateBasicIndex* b)
{
	const double W = b->GetGirder()->GetDisFrontPlateWebToWeb(b);
	const double GL = p->GetLengthGirWebToCrWeb(TRUE), GR = p->GetLengthGirWebToCrWeb(FALSE);
	const double e = (p->sB * p->sC + p->sA) * 2 + p->sC1;
	const BOOL L = p->IsSpliceLeft() != 0, R = p->IsSpliceRight() != 0;
	if (!L && !R)
		return W - GL - GR;
	if (!L && R)
		return W - (p->m_P + GL) - e / 2;
	if (L && !R)
		return W - (p->m_P + GR) - e / 2;
	return W - 2 * p->m_P - e;
}

// Web height from the ratio of the beam's place, the web splice bolts
// fitted to it.
void FitHeight(CPlateCrossBeam* p, double rA, double rG, double rP)
{
	CSection* pSec = p ? p->GetSection() : nullptr;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	if (pSec == nullptr || b == nullptr)
		return;
	const double r = pSec->IsenType(CSection::SECTION_A) ? rA : pSec->IsenType(CSection::SECTION_P) ? rP : rG;
	p->m_H = Round(b->GetHeightGirderByBx(TRUE) * r, -1);
	p->sF = 80;
	p->sE = (long)((p->m_H - 2 * 40) / p->sF);
	p->sW = p->sE * p->sF + 2 * 40;
	// A web too low for one pitch keeps no bolt rows, never a count below 0.
	if (p->sW + 80 > p->m_H && p->sE > 0)
	{
		--p->sE;
		p->sW = p->sE * p->sF + 2 * 40;
	}
	p->sT = p->m_T3;
}
}
using namespace CrossBeamCommandParts;

LRESULT CDetCrossBeamTypeDlg::OnOptionChanged(WPARAM wParam, LPARAM lParam)
{
	(void)wParam;
	CPlateCrossBeam* p = m_pCrossBeam;
	CPlateBasicIndex* b = p ? p->GetBx() : nullptr;
	if (b == nullptr)
		return 0;
	if (lParam == 1)
		SetDataDefaultVStiffPos(b);
	else if (lParam == 2)
		SetDataDefaultAnchorPos(b);
	else if (lParam == 11 && p->IsUseBoltSpace())
		ApplyBoltSpaceAll();
	if ((p->GetHStiffsuUpper() || p->GetHStiffsuLower()) && (p->m_hW == 0 || p->m_hT == 0))
	{
		p->m_hW = p->m_dM - p->m_vT / 2 - 10;
		p->m_hT = p->m_vT;
	}
	SetDataDefaultLevel(b->GetNumberGirder(), b->GetNumberCrossBeam());
	SetMemberGridData();
	if (!p->IsBracketStiff())
	{
		p->m_tlH = p->m_trH = 0;
		p->m_tlE = p->m_tlF = p->m_trE = p->m_trF = 0;
	}
	if (p->m_bMomentSplice)
	{
		int nRow = FindGroupRow("모멘트이음판");
		if (nRow >= 0)
			SetGridMomentSplice(nRow);
	}
	else
	{
		p->mA = p->mC = p->mC1 = p->mD = p->mF = p->mG = p->mL = p->mT = p->mW = 0;
		p->mB = 0;
		p->mE = 0;
	}
	DrawInputDavaroView(FALSE);
	m_Grid.Invalidate();
	return 0;
}

void CDetCrossBeamTypeDlg::SetDataDefaultVStiffPos(CPlateBasicIndex* b)
{
	CPlateCrossBeam* p = CrossBeamAt(b);
	if (p == nullptr)
		return;
	if (p->m_nVStiffsu > 0)
	{
		if (p->m_vW == 0)
			p->m_vW = Round(p->m_dM - (p->m_T3 / 2 + 10), -1);
		if (p->m_vT == 0)
			p->m_vT = p->m_T3;
		p->m_vL = p->m_H - 50;
	}
	const double f = ClearLength(p, b);
	for (long i = 0; i < std::min(p->m_nVStiffsu, CPlateCrossBeam::kMaxVStiff); ++i)
		p->SetVStiffPos(i, f / (double)(p->m_nVStiffsu + 1));
}

void CDetCrossBeamTypeDlg::SetDataDefaultAnchorPos(CPlateBasicIndex* b)
{
	CPlateCrossBeam* p = CrossBeamAt(b);
	if (p == nullptr)
		return;
	const double f = ClearLength(p, b);
	for (long i = 0; i < std::min(p->m_nAnchorsu, CPlateCrossBeam::kMaxAnchor); ++i)
		p->SetAnchorPos(i, f / (double)(p->m_nAnchorsu + 1));
}

void CDetCrossBeamTypeDlg::ApplyBoltSpaceAll()
{
	UpdateDataIfCreated(*this, TRUE);
	if (Bridge() == nullptr)
		return;
	for (const CrossBeamSlot& slot : AllCrossBeams())
	{
		CPlateCrossBeam* p = slot.pBeam;
		const double s = p->GetBoltSpace();
		// The connection and bracket pitches are whole millimetres: a space
		// below 1 leaves no pitch to count the rows with, and the beam keeps
		// its bolts.
		if (s < 1.0)
			continue;
		p->uC = p->dC = p->sC = p->sF = s;
		p->m_wF = (long)s;
		p->uB = 2 * s + p->uA + p->uC1 / 2 + 20 > p->m_P ? 1 : 2;
		p->dB = p->uB;
		p->sB = p->uB - 1;
		p->sE = (long)((p->sW - 80) / p->sF);
		p->m_wE = (long)((p->m_H - 80) / p->m_wF);
		if (p->IsBracketStiff())
		{
			p->m_tlF = p->m_trF = (long)s;
			// A plate too low for one pitch keeps no bolt rows.
			p->m_tlE = std::max(0L, (long)((p->m_tlH - 80) / p->m_tlF));
			if (p->m_tlE * p->m_tlF + 80 > p->m_tlH && p->m_tlE > 0)
				--p->m_tlE;
			p->m_trE = std::max(0L, (long)((p->m_trH - 80) / p->m_trF));
			if (p->m_trE * p->m_trF + 80 > p->m_trH && p->m_trE > 0)
				--p->m_trE;
		}
	}
	SetDataInit();
	UpdateDataIfCreated(*this, FALSE);
}

void CDetCrossBeamTypeDlg::OnMemberGridChanged(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	CPlateBasicIndex* b = m_pCrossBeam ? m_pCrossBeam->GetBx() : nullptr;
	if (b == nullptr)
		return;
	// A count or dimension below 0 is refused and the cell shows the model.
	if (pNotifyStruct != nullptr)
	{
		const auto* pGV = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
		if (pGV->iRow >= 0 && pGV->iColumn >= 0)
		{
			// A text that is no number would be stored as 0: refused alike.
			double d = 0;
			const BOOL bNumber = ReadCellNumber(m_Grid.GetTextMatrix(pGV->iRow, pGV->iColumn), d);
			if (const char* pszError = SizeInputError(bNumber, d))
			{
				AfxMessageBox(pszError, MB_OK);
				SetMemberGridData();
				return;
			}
		}
	}
	GetMemberGridData();
	SetVStiffAtCrossBeam(b);
	SetMemberGridData();
	DrawInputDavaroView(FALSE);
}

void CDetCrossBeamTypeDlg::OnButtonRecommend()
{
	if (m_pCrossBeam == nullptr)
		return;
	SetDataDefaultCrossBeam(m_nGirder, m_nCrossBeam);
	SetTypeFromCrossBeam();
	SetMemberGridData();
	DrawInputDavaroView(TRUE);
}

void CDetCrossBeamTypeDlg::OnButtonDefaultAll()
{
	SetDataDefault();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

void CDetCrossBeamTypeDlg::OnButtonInputDone() { CompleteInput(FALSE); }

void CDetCrossBeamTypeDlg::OnCheckSectionCheck()
{
	UpdateDataIfCreated(*this, TRUE);
	CPlateCrossBeam* p = CrossBeamAt(GetCurrentBx());
	if (p != nullptr && GetSafeHwnd() != nullptr)
		p->SetSectionCheck(IsDlgButtonChecked(IDC_CHECK_SECTION_CHECK) ? TRUE : FALSE);
}

void CDetCrossBeamTypeDlg::OnButtonDesignCheck()
{
	if (!FrameResultsOrTell(m_pStd))
		return;
	if (CPlateBasicIndex* b = GetCurrentBx())
		ShowSectionCheck(m_pStd, b);
}

void CDetCrossBeamTypeDlg::OnButtonHeightRatio()
{
	CWnd* pButton = GetSafeHwnd() ? GetDlgItem(IDC_BUTTON_HEIGHT_RATIO) : nullptr;
	if (pButton == nullptr)
		return;
	m_dlgHeightRatio.SetOwnerDlg(this);
	m_dlgHeightRatio.ShowOver(pButton);
}

void CDetCrossBeamTypeDlg::SetCrossBeamHeightByRatio(BOOL bAll, double dRatioEnd, double dRatioGen, double dRatioMid,
                                                     CPlateCrossBeam* pCrossBeam)
{
	// A ratio of 0 or below gives a web of no height and a negative number
	// of splice bolt rows: nothing is changed.
	if (!(dRatioEnd > 0.0 && dRatioGen > 0.0 && dRatioMid > 0.0))
	{
		AfxMessageBox("가로보 높이 비율은 0보다 커야 합니다.", MB_OK | MB_ICONWARNING);
		return;
	}
	if (!bAll)
	{
		const BOOL bCurrent = pCrossBeam == nullptr;
		// A given beam is fitted without becoming current: the member grid
		// still shows the current beam, and its next store goes there.
		if (pCrossBeam == nullptr)
			pCrossBeam = m_pCrossBeam;
		FitHeight(pCrossBeam, dRatioEnd, dRatioGen, dRatioMid);
		// The popup's "적용" on the current beam: the grid shows the new
		// height at once, so that the next store does not write the old one
		// back.
		if (bCurrent && pCrossBeam != nullptr && GetSafeHwnd() != nullptr)
		{
			SetDataInit();
			DrawInputDavaroView(FALSE);
		}
		return;
	}
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		{
			CSection* pSec = pBx->GetSection();
			if (pSec != nullptr && pSec->IsenDetType(CSection::SECDET_CROSSBEAM))
				FitHeight(pSec->GetCrossBeam(), dRatioEnd, dRatioGen, dRatioMid);
		}
	}
	SetDataInit();
	if (GetSafeHwnd() != nullptr)
		DrawInputDavaroView(TRUE);
}
