/*
 * Samples stresses and a resisting moment at five points along the girder elements of the frame
 * model and turns them into element results that the frame view can draw. OnButtonCalc drives it:
 * ComputeRows reads the frame results into plain rows, and then the section-stress model is
 * emptied, rebuilt by SetUpModel and filled from those rows. DrawInputDavaroView points the view
 * at that model and m_nStressType picks the quantity, so changing the type needs a redraw but no
 * new calculation. The buckling switch lives in the calculation data and is saved there before a
 * calculation starts.
 */
#include "Entravo/calc/CalcSecStress.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/LookupMemo.h"
#include "common/text/StationText.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <KelvoView/FEMDraw.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/TStandard.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cmath>

namespace SecStressText
{
const char kCaption[] = "단면응력검토";
const char kCalculating[] = "단면응력 계산중...";
const char kCaseName[] = "STRESS";
// Points whose resisting moment cannot be worked out (shown as 0): their
// count, the first of them and why.
const char kNoFactor[] = "단면 저항 모멘트 없음 (0으로 표시): %d개 점, 첫 점 %s : %s";

std::vector<CDlgItemTemplate> Controls()
{
	using S = CCalcSecStress;
	// The position of a radio button here is its stress type: the first one opens the group, and
	// DDX_Radio counts from it. Swapping two of them would show one quantity under the other's
	// label.
	return {
	    {S::IDC_CHECK_SHOW, "AUTOCHECKBOX", "응력보기", 7, 5, 60, 10, WS_TABSTOP},
	    {S::IDC_GROUP_TYPE, "GROUPBOX", "", 7, 17, 461, 30, 0},
	    {S::IDC_RADIO_UPPER, "AUTORADIOBUTTON", "상연응력", 14, 29, 60, 10, WS_GROUP | WS_TABSTOP},
	    {S::IDC_RADIO_LOWER, "AUTORADIOBUTTON", "하연응력", 80, 29, 60, 10, 0},
	    {S::IDC_RADIO_SHEAR, "AUTORADIOBUTTON", "전단응력", 146, 29, 60, 10, 0},
	    {S::IDC_RADIO_UPPER_RATIO, "AUTORADIOBUTTON", "상연합성응력", 212, 29, 70, 10, 0},
	    {S::IDC_RADIO_LOWER_RATIO, "AUTORADIOBUTTON", "하연합성응력", 288, 29, 70, 10, 0},
	    {S::IDC_RADIO_MOMENT, "AUTORADIOBUTTON", "단면 저항 모멘트", 364, 29, 90, 10, 0},
	    {S::IDC_BUTTON_CALC, "PUSHBUTTON", "단면응력계산", 7, 70, 70, 14, WS_TABSTOP},
	    {S::IDC_CHECK_BUCKLING, "AUTOCHECKBOX", "상부플랜지 허용응력 국부좌굴 충분히 방지된 경우", 84, 72, 200, 10, WS_TABSTOP},
	    {IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(&R)", 290, 70, 50, 14, WS_TABSTOP | WS_DISABLED},
	};
}
}  // namespace SecStressText

BEGIN_MESSAGE_MAP(CCalcSecStress, CGeneralBaseDlg)
ON_BN_CLICKED(CCalcSecStress::IDC_BUTTON_CALC, &CCalcSecStress::OnButtonCalc)
ON_BN_CLICKED(CCalcSecStress::IDC_CHECK_BUCKLING, &CCalcSecStress::OnCheckBuckling)
ON_BN_CLICKED(CCalcSecStress::IDC_CHECK_SHOW, &CCalcSecStress::OnStressType)
ON_BN_CLICKED(CCalcSecStress::IDC_RADIO_UPPER, &CCalcSecStress::OnStressType)
ON_BN_CLICKED(CCalcSecStress::IDC_RADIO_LOWER, &CCalcSecStress::OnStressType)
ON_BN_CLICKED(CCalcSecStress::IDC_RADIO_SHEAR, &CCalcSecStress::OnStressType)
ON_BN_CLICKED(CCalcSecStress::IDC_RADIO_UPPER_RATIO, &CCalcSecStress::OnStressType)
ON_BN_CLICKED(CCalcSecStress::IDC_RADIO_LOWER_RATIO, &CCalcSecStress::OnStressType)
ON_BN_CLICKED(CCalcSecStress::IDC_RADIO_MOMENT, &CCalcSecStress::OnStressType)
END_MESSAGE_MAP()

CCalcSecStress::CCalcSecStress() : CGeneralBaseDlg(IDD)
{
	m_bGL = TRUE;
	AfxRegisterStepTemplate(IDD, SecStressText::kCaption, 475, 89, SecStressText::Controls(), true, true);
}

CCalcSecStress::~CCalcSecStress() = default;

CVelmoCalcStd* CCalcSecStress::CalcStd() const { return m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr; }

void CCalcSecStress::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_BUTTON_CALC, m_btnCalc);
	DDX_Check(pDX, IDC_CHECK_BUCKLING, m_bBuckling);
	DDX_Check(pDX, IDC_CHECK_SHOW, m_bShowStress);
	DDX_Radio(pDX, IDC_RADIO_UPPER, m_nStressType);
}

// A negative nMax, the default, leaves the progress range as it was, so the range is set once and
// then only the position moves. The text is set even when bShow is FALSE, which lets a closing
// message stay after the progress display is switched off.
void CCalcSecStress::Status(const CString& sz, int nPos, BOOL bShow, int nMax)
{
	CBMCreator* pBM = m_pStd != nullptr && m_pStd->GetDataManage() != nullptr ? m_pStd->GetDataManage()->GetBMStandard() : nullptr;
	CTStandard* pStatus = pBM != nullptr ? pBM->m_pTStandard : nullptr;
	if (pStatus == nullptr)
		return;
	if (nMax >= 0)
		pStatus->SetProgressRange(0, nMax);
	pStatus->ShowProgress(bShow);
	pStatus->SetPaneText(0, sz, TRUE);
	if (bShow)
		pStatus->SetProgressPos(nPos);
}

// ---- life cycle ------------------------------------------------------------------------------

void CCalcSecStress::OnPreInitDialog()
{
	m_nStressType = kUpper;
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	if (CWnd* p = GetDlgItem(IDC_CHECK_BUCKLING))
		p->ShowWindow(pBridge != nullptr && pBridge->IsTUGir() ? SW_SHOW : SW_HIDE);
	if (CWnd* p = GetDlgItem(IDC_BUTTON_RECOMMEND))
		p->ShowWindow(SW_HIDE);
	for (UINT id : {(UINT)IDC_BUTTON_CALC, (UINT)IDC_CHECK_BUCKLING})
		SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	SetDataDefault();
	if (CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr)
	{
		pDraw->SetFlag(12, TRUE);
		pDraw->SetViewForceType(0);
	}
}

// Empties the given model and builds it again from the bridge. The old case names must go, since
// the calculation adds its own afterwards and addresses it as case 0. The manager is used
// untested, so callers check CalcStd() first.
void CCalcSecStress::SetUpModel(CFEMManage* pFEM)
{
	pFEM->RemoveAllData();
	pFEM->m_szUnit = "KN";
	for (short& n : pFEM->m_nHeaderFlag)
		n = 0;
	pFEM->m_szLCName.RemoveAll();
	pFEM->m_szLCComment.RemoveAll();
	CFemModelingCalc calc(m_pStd->GetDataManage(), CalcStd());
	calc.MakeJoint(pFEM);
	calc.MakeElement(pFEM);
}

void CCalcSecStress::SetDataDefault()
{
	CVelmoCalcStd* pCalc = CalcStd();
	// A model that exists is left alone, so opening the step again keeps the results of the last
	// calculation. Otherwise one without results is made, so that the view has joints and elements
	// to draw.
	if (pCalc == nullptr || pCalc->GetSizeSectionStressData() > 0)
		return;
	pCalc->RemoveSectionStressData();
	pCalc->MakeSectionStressData(1);
	SetUpModel(pCalc->GetSectionStressData(0));
}

void CCalcSecStress::SetDataInit()
{
	if (CCalcData* pData = CalcData())
		m_bBuckling = pData->IsTopFlangeBucklingPrevented();
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
}

void CCalcSecStress::SetDataSave()
{
	if (CCalcData* pData = CalcData())
		pData->SetTopFlangeBucklingPrevented(m_bBuckling ? 1 : 0);
}

// ---- handlers --------------------------------------------------------------------------------

void CCalcSecStress::OnStressType()
{
	UpdateData(TRUE);
	DrawInputDavaroView(TRUE);
}

void CCalcSecStress::OnCheckBuckling()
{
	UpdateData(TRUE);
	// Stored before calculating: the calculation objects are built from the data manager and the
	// calculation manager and do not get this dialog's own copy of the switch.
	SetDataSave();
	OnButtonCalc();
}

std::vector<CCalcSecStress::Rows> CCalcSecStress::ComputeRows(std::vector<bool>& arrGirder)
{
	CVelmoCalcStd* pCalc = CalcStd();
	CFemModelingCalc fem(m_pStd->GetDataManage(), pCalc);
	CFemStressCalc stress(m_pStd->GetDataManage(), pCalc);
	CFEMManage* pFrame = pCalc->GetModelingFemData(0);
	const long ne = pFrame != nullptr ? pFrame->GetElementSize() : 0;
	// One entry per element, so that the index is the element number in both models. Elements
	// skipped below keep zero rows and a false mark in arrGirder.
	std::vector<Rows> rows((size_t)ne);
	arrGirder.assign((size_t)ne, false);
	m_strResistFault.Empty();
	long nNoFactor = 0;
	CString sFirst, sWhy;
	// The rows only read the bridge: every point asks the same questions of
	// the same girders (the haunch at a Bx, the Bx of a cross-beam line, the
	// station of a support), answered once and given again.
	CLookupMemoScope memo;
	for (long n = 0; n < ne; ++n)
	{
		const CElement* pE = pFrame->GetElement((WORD)n);
		if (pE == nullptr || (pE->m_nFlag & 1) == 0)
			continue;
		arrGirder[(size_t)n] = true;
		for (int i = 0; i < kPoints; ++i)
		{
			// i runs from 0 to 4, which gives 0, 0.25, 0.5, 0.75 and 1: both ends, the middle and
			// the quarter points.
			const double dRatio = 0.25 * i;
			double dSta = fem.GetStationByElmAndRatio(n, dRatio);
			long nG = fem.GetGirderNoByElemID(n);
			double su = 0.0, sl = 0.0, ru = 0.0, rl = 0.0, tau = 0.0;
			const double dFactor = stress.GetMaxStressRatio(nG, dSta, su, sl, ru, rl, tau, 0.0, 0);
			const double dMoment = stress.GetElementForce(4, 2048, nG, dSta, 4);
			if (!stress.IsPositive(0, nG, dSta))
				tau = -tau;
			// A section whose flanges have no grade has no factor: its
			// resisting moment is left out of the diagram as 0, never a value
			// that is not a number, and the calculation names the missing
			// grades.
			const double dResist = std::isfinite(dFactor * dMoment) ? dFactor * dMoment : 0.0;
			// The counter goes up at each point without a finite factor, as the left side of the
			// test is evaluated first; the station text and the reason are taken at the first such
			// point only.
			if (!std::isfinite(dFactor) && nNoFactor++ == 0)
			{
				sFirst.Format("거더 %d  %s", nG + 1, (LPCTSTR)GetStationText(dSta, 3));
				sWhy = stress.GetStressRatioFault();
			}
			// Column 0 is the position along the element and columns 1 to 6 follow the stress
			// types in order, so type k stands in column k + 1; the shear stress, type 2, is in
			// column 3. The order must stay in step with the enum.
			rows[(size_t)n][(size_t)i] = {dRatio, su, sl, tau, ru, rl, dResist};
			CString sz;
			sz.Format("거더 : %d   %s", nG + 1, (LPCTSTR)GetStationText(dSta, 3));
			Status(sz, (int)n, TRUE);
		}
	}
	if (nNoFactor > 0)
		m_strResistFault.Format(SecStressText::kNoFactor, (int)nNoFactor, (LPCTSTR)sFirst, (LPCTSTR)sWhy);
	return rows;
}

BOOL CCalcSecStress::OnButtonCalc()
{
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr)
		return FALSE;
	Status(SecStressText::kCalculating, 0, TRUE);
	// Without frame results the old section-stress model is kept, and the progress display is
	// closed again before leaving.
	if (pCalc->GetSizeModelingResult() == 0)
	{
		AfxMessageBox(kNoResults, MB_OK);
		Status("", 0, FALSE);
		return FALSE;
	}
	long nFirst = 0, nLast = 0;
	{
		CFemModelingCalc fem(m_pStd->GetDataManage(), pCalc);
		CDararIzidurApp* pBridge = m_pStd->GetBridge();
		// Girders count from 0, so with 5 girders the last one is number 4. The number of its last
		// element serves as the end of the progress range.
		fem.GetElemRangeByGirder(pBridge != nullptr ? pBridge->GetQtyGirder() - 1 : 0, nFirst, nLast);
	}
	Status(SecStressText::kCalculating, 0, TRUE, (int)nLast);
	// Every row is computed before the model is touched, so that a failure
	// on the way leaves the model of the last calculation.
	std::vector<bool> arrGirder;
	std::vector<Rows> rows = ComputeRows(arrGirder);

	pCalc->RemoveSectionStressData();
	pCalc->MakeSectionStressData(1);
	CFEMManage* pFEM = pCalc->GetSectionStressData(0);
	SetUpModel(pFEM);
	// One load case is prepared and named; the results below and the view both refer to it as case
	// 0.
	pFEM->MakeElementLoadForce(1);
	pFEM->m_szLCName.Add(SecStressText::kCaseName);
	for (size_t n = 0; n < rows.size(); ++n)
	{
		// Elements that are no girder elements get no result at all, rather than a row of zeros.
		if (!arrGirder[n])
			continue;
		double table[kPoints][7];
		for (int i = 0; i < kPoints; ++i)
			for (int k = 0; k < 7; ++k)
				table[i][k] = rows[n][(size_t)i][(size_t)k];
		pFEM->MakeElementResult(0, (WORD)n);
		pFEM->SetElementData(0, (WORD)n, kPoints, table);
	}
	// The status line keeps what could not be worked out (empty when all was).
	Status(m_strResistFault, 0, FALSE);
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
	DrawInputDavaroView(TRUE);
	return TRUE;
}

void CCalcSecStress::DrawInputDavaroView(BOOL bZoomAll)
{
	CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr;
	CVelmoCalcStd* pCalc = CalcStd();
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	if (pDraw != nullptr && pCalc != nullptr && pCalc->GetSizeSectionStressData() > 0)
	{
		// The calculation replaces the model, so the view is given the current one at each redraw
		// instead of keeping an earlier pointer.
		pDraw->ChangeFEM(pCalc->GetSectionStressData(0));
		// The direction first: inserting the points computes the extent in it.
		pDraw->SetViewAxis('d');
		pDraw->InsertDavaroPoint();
		pDraw->SetLegendPow(0);
		pDraw->SetRestraintScale(1.0);
		pDraw->SetJointSize(0.2);
		pDraw->SetFlatCountor(1);
		for (long n : {12, 1, 3})
			pDraw->SetFlag(n, TRUE);
		for (long n : {7, 15, 13, 18})
			pDraw->SetFlag(n, FALSE);
		pDraw->SetLoadCase(0);
		for (long n : {4, 8, 14})
			pDraw->SetFlag(n, FALSE);
		pDraw->SetFlag(12, TRUE);
		pDraw->SetViewForceType(m_nStressType);
		if (m_pView != nullptr)
			pDraw->Attach(m_pView);
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}
