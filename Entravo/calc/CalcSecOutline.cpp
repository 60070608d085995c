#include "Entravo/calc/CalcSecOutline.h"

#include "Entravo/calc/SecCheckPositionDlg.h"
#include "Entravo/calc/UserDesignCheckDlg.h"
#include "Entravo/framework/CellNumber.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/StationText.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Steelrol/BMCreator.h>
#include <Steelrol/TStandard.h>
#include <Tabwerk/XLControl.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace SecOutlineText
{
const char kCaption[] = "단면 요약도";
const char* const kGridTitles[] = {"TITLE ", "위  치 ", "STATION"};
const int kGridWidths[] = {100, 150, 150};
constexpr int kRowHeight = 20;
const char kTitleFormat[] = "    추가단면%d";
const char kTitleStem[] = "추가단면";
const char kBadNumber[] = "0 보다 큰 숫자를 입력하십시오.";
const char kBadSpaces[] = "검토단면 최소간격이 최대간격보다 클 수 없습니다.";
// The report's single-section check of the main window.
constexpr UINT kSectionUserCheck = WM_USER + 200;

std::vector<CDlgItemTemplate> Controls()
{
	using S = CCalcSecOutline;
	return {
	    {13271, "GROUPBOX", "  단면 구성도 검토  ", 5, 3, 180, 100, 0},
	    {13167, "LTEXT", "거더 선택", 12, 17, 70, 8, 0},
	    {S::IDC_COMBO_GIRDER, "COMBOBOX", "", 100, 15, 50, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {13156, "LTEXT", "모멘트 Y-Scale       :", 12, 31, 85, 8, 0},
	    {S::IDC_EDIT_MOMENT_SCALE, "EDITTEXT", "", 100, 29, 50, 12, WS_TABSTOP},
	    {13145, "LTEXT", "거더높이 Y-Scale    :", 12, 45, 85, 8, 0},
	    {S::IDC_EDIT_HEIGHT_SCALE, "EDITTEXT", "", 100, 43, 50, 12, WS_TABSTOP},
	    {13134, "LTEXT", "플랜지두께 Y-Scale :", 12, 59, 85, 8, 0},
	    {S::IDC_EDIT_THICK_SCALE, "EDITTEXT", "", 100, 57, 50, 12, WS_TABSTOP},
	    {13129, "LTEXT", "검토단면 최대간격   :", 12, 73, 85, 8, 0},
	    {S::IDC_EDIT_MAX_SPACE, "EDITTEXT", "", 100, 71, 50, 12, WS_TABSTOP},
	    {13130, "LTEXT", "mm", 153, 73, 15, 8, 0},
	    {13128, "LTEXT", "검토단면 최소간격   :", 12, 87, 85, 8, 0},
	    {S::IDC_EDIT_MIN_SPACE, "EDITTEXT", "", 100, 85, 50, 12, WS_TABSTOP},
	    {13127, "LTEXT", "mm", 153, 87, 15, 8, 0},
	    {13472, "GROUPBOX", "  사용자 추가 단면 검토   :                            ", 190, 3, 280, 100, 0},
	    {S::IDC_STATIC_COUNT, "LTEXT", "(전체 5개)", 300, 3, 60, 8, 0},
	    {S::IDC_CHECK_PICTURE, "AUTOCHECKBOX", "그림 포함", 400, 3, 50, 8, WS_TABSTOP},
	    {S::IDC_GRID_SECTION, "MFCGridCtrl", "", 196, 15, 268, 84, WS_TABSTOP},
	    {S::IDC_BUTTON_MAKE, "PUSHBUTTON", "저항모멘트 생성", 5, 108, 70, 14, WS_TABSTOP},
	    {S::IDC_BUTTON_CHECK, "PUSHBUTTON", "추가단면 검토", 330, 108, 65, 14, WS_TABSTOP},
	    {S::IDC_BUTTON_DELETE, "PUSHBUTTON", "삭제(&D)", 400, 108, 65, 14, WS_TABSTOP},
	    {IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "기본값(&R)", 80, 108, 50, 14, WS_TABSTOP | WS_DISABLED},
	};
}

// A positive number from an edit's text; FALSE for anything else.
BOOL PositiveNumber(const CString& szText, double& d)
{
	double v = 0.0;
	if (!ParseCellNumber(szText, v) || !(v > 0.0))
		return FALSE;
	d = v;
	return TRUE;
}
}  // namespace SecOutlineText

BEGIN_MESSAGE_MAP(CCalcSecOutline, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CCalcSecOutline::IDC_COMBO_GIRDER, &CCalcSecOutline::OnSelchangeGirder)
ON_BN_CLICKED(CCalcSecOutline::IDC_BUTTON_MAKE, &CCalcSecOutline::OnSSummaryData)
ON_BN_CLICKED(CCalcSecOutline::IDC_BUTTON_CHECK, &CCalcSecOutline::OnButtonSectionCheck)
ON_BN_CLICKED(CCalcSecOutline::IDC_BUTTON_DELETE, &CCalcSecOutline::OnSSummaryDel)
ON_BN_CLICKED(CCalcSecOutline::IDC_CHECK_PICTURE, &CCalcSecOutline::OnSSummaryPic)
ON_NOTIFY(GVN_ROW_CHANGED, CCalcSecOutline::IDC_GRID_SECTION, &CCalcSecOutline::OnCellChangedRow)
END_MESSAGE_MAP()

CCalcSecOutline::CCalcSecOutline() : CGeneralBaseDlg(IDD)
{
	AfxRegisterStepTemplate(IDD, SecOutlineText::kCaption, 475, 127, SecOutlineText::Controls(), true, true);
}

CCalcSecOutline::~CCalcSecOutline() = default;

CVelmoCalcStd* CCalcSecOutline::CalcStd() const { return m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr; }

void CCalcSecOutline::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_COMBO_GIRDER, m_comboGirder);
	DDX_GridControl(pDX, IDC_GRID_SECTION, m_Grid);
	DDX_Check(pDX, IDC_CHECK_PICTURE, m_bPicture);
	DDX_Control(pDX, IDC_EDIT_MOMENT_SCALE, m_editScale[0]);
	DDX_Control(pDX, IDC_EDIT_HEIGHT_SCALE, m_editScale[1]);
	DDX_Control(pDX, IDC_EDIT_THICK_SCALE, m_editScale[2]);
	DDX_Control(pDX, IDC_EDIT_MIN_SPACE, m_editMinSpace);
	DDX_Control(pDX, IDC_EDIT_MAX_SPACE, m_editMaxSpace);
	DDX_Control(pDX, IDC_BUTTON_MAKE, m_btnMake);
	DDX_Control(pDX, IDC_BUTTON_CHECK, m_btnCheck);
	DDX_Control(pDX, IDC_BUTTON_DELETE, m_btnDelete);
	if (pDX->m_bSaveAndValidate)
		ReadScales();
	else
	{
		const double* pScale[3] = {&m_dMomentScale, &m_dHeightScale, &m_dThickScale};
		for (int i = 0; i < 3; ++i)
		{
			CString s;
			s.Format("%g", *pScale[i]);
			m_editScale[i].SetWindowText(s);
		}
	}
}

BOOL CCalcSecOutline::ReadScales()
{
	double* pScale[3] = {&m_dMomentScale, &m_dHeightScale, &m_dThickScale};
	const UINT ids[3] = {IDC_EDIT_MOMENT_SCALE, IDC_EDIT_HEIGHT_SCALE, IDC_EDIT_THICK_SCALE};
	BOOL bAll = TRUE;
	for (int i = 0; i < 3; ++i)
	{
		CString s;
		GetDlgItemText((int)ids[i], s);
		double d = 0.0;
		if (SecOutlineText::PositiveNumber(s, d))
			*pScale[i] = d;
		else
			bAll = FALSE;
	}
	if (!bAll)
	{
		AfxMessageBox(SecOutlineText::kBadNumber, MB_OK | MB_ICONWARNING);
		for (int i = 0; i < 3; ++i)
		{
			CString s;
			s.Format("%g", *pScale[i]);
			SetDlgItemText((int)ids[i], s);
		}
	}
	return bAll;
}

BOOL CCalcSecOutline::GetSpaces(double& dMin, double& dMax)
{
	CCalcData* pData = CalcData();
	CString szMin, szMax;
	GetDlgItemText(IDC_EDIT_MIN_SPACE, szMin);
	GetDlgItemText(IDC_EDIT_MAX_SPACE, szMax);
	const char* pWhy = nullptr;
	if (!SecOutlineText::PositiveNumber(szMin, dMin) || !SecOutlineText::PositiveNumber(szMax, dMax))
		pWhy = SecOutlineText::kBadNumber;
	else if (dMin > dMax)
		pWhy = SecOutlineText::kBadSpaces;
	if (pWhy == nullptr)
		return TRUE;
	AfxMessageBox(pWhy, MB_OK | MB_ICONWARNING);
	if (pData != nullptr)
	{
		CString s;
		s.Format("%.1f", pData->GetMinSpaceCheckSection());
		SetDlgItemText(IDC_EDIT_MIN_SPACE, s);
		s.Format("%.1f", pData->GetMaxSpaceCheckSection());
		SetDlgItemText(IDC_EDIT_MAX_SPACE, s);
	}
	return FALSE;
}

// ---- life cycle ------------------------------------------------------------------------------

void CCalcSecOutline::MakeMomentData()
{
	CVelmoCalcStd* pCalc = CalcStd();
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	if (pCalc == nullptr || pBridge == nullptr)
		return;
	CFemStressCalc stress(m_pStd->GetDataManage(), pCalc);
	stress.SetSectionGugan();
	stress.SetSectionSplice();
	for (long g = 0; g < pBridge->GetQtyGirder(); ++g)
		stress.MakeDanmyunMomentData(g);
	pCalc->NoteSectionPointsMade(true);
}

void CCalcSecOutline::OnPreInitDialog()
{
	CVelmoCalcStd* pCalc = CalcStd();
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	if (pCalc != nullptr && pBridge != nullptr && !pCalc->HasCurrentSectionPoints() && pCalc->GetSizeModelingResult() > 0)
		MakeMomentData();
	m_comboGirder.ResetContent();
	for (long g = 0; pBridge != nullptr && g < pBridge->GetQtyGirder(); ++g)
	{
		CString s;
		s.Format("%d", g + 1);
		m_comboGirder.AddString(s);
	}
	m_comboGirder.SetCurSel(0);
	m_nGirder = 0;
}

BOOL CCalcSecOutline::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	CCalcData* pData = CalcData();
	if (pData == nullptr || pData->GetSizeAddCheckSection() == 0)
		EnableSectionButtons(FALSE);
	m_nSelectedRow = 0;
	// The picture switch is kept for its toggle only: no check or report
	// reads it, so it is not shown, and neither is the defaults button.
	for (int nID : {(int)IDC_BUTTON_RECOMMEND, (int)IDC_CHECK_PICTURE})
		if (CWnd* p = GetDlgItem(nID))
			p->ShowWindow(SW_HIDE);
	SetResize(13271, SZ_TOP_LEFT, SZ_TOP_LEFT);
	SetResize(13472, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_GRID_SECTION, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_CHECK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_DELETE, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	return TRUE;
}

void CCalcSecOutline::SetDataDefault()
{
	if (CCalcData* pData = CalcData())
	{
		pData->SetMinSpaceCheckSection(1000.0);
		pData->SetMaxSpaceCheckSection(100000.0);
	}
}

void CCalcSecOutline::EnableSectionButtons(BOOL bEnable)
{
	for (UINT id : {(UINT)IDC_BUTTON_CHECK, (UINT)IDC_BUTTON_DELETE})
		if (CWnd* p = GetDlgItem((int)id))
			p->EnableWindow(bEnable);
}

void CCalcSecOutline::SetDataInit()
{
	CCalcData* pData = CalcData();
	CVelmoCalcStd* pCalc = CalcStd();
	if (pData == nullptr || pCalc == nullptr || GetSafeHwnd() == nullptr)
		return;
	CString s;
	s.Format("%.1f", pData->GetMinSpaceCheckSection());
	SetDlgItemText(IDC_EDIT_MIN_SPACE, s);
	s.Format("%.1f", pData->GetMaxSpaceCheckSection());
	SetDlgItemText(IDC_EDIT_MAX_SPACE, s);

	const long n = pData->GetSizeAddCheckSection();
	m_Grid.SetColumnCount(3);
	if (n < 1)
	{
		m_Grid.SetRowCount(1);
		m_szCount = "(전체 0개)";
	}
	else
	{
		EnableSectionButtons(TRUE);
		m_Grid.SetRowCount(n + 1);
		CFemModelingCalc fem(m_pStd->GetDataManage(), pCalc);
		CFEMManage* pFEM = pCalc->GetModelingFemData(0);
		for (long i = 0; i < n; ++i)
		{
			const long nG = pData->GetUserSectionGirder(i);
			const double dSta = pData->GetUserSectionStation(i);
			m_Grid.SetTextMatrix((int)i + 1, 0, pData->GetUserSectionTitle(i));
			double dRatio = 0.0;
			const long e = fem.GetElemNoAndRatio(nG, dSta, dRatio);
			const double dDis = dRatio * fem.GetElemLength(e, 0);
			long nJoint = 0;
			if (pFEM != nullptr && e >= 0)
				if (const CElement* pE = pFEM->GetElement((WORD)e))
					nJoint = pE->m_nJStt;
			s.Format("절점 %d 부터 %.3f m", nJoint + 1, dDis);
			m_Grid.SetTextMatrix((int)i + 1, 1, s);
			m_Grid.SetTextMatrix((int)i + 1, 2, GetStationText(dSta, 3, TRUE, FALSE));
		}
		m_szCount.Format("(전체 %d개)", n);
	}
	for (int c = 0; c < 3; ++c)
	{
		m_Grid.SetTextMatrix(0, c, SecOutlineText::kGridTitles[c]);
		m_Grid.SetColumnWidth(c, SecOutlineText::kGridWidths[c]);
	}
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetRowHeightAll(SecOutlineText::kRowHeight);
	m_Grid.Invalidate();
	SetDlgItemText(IDC_STATIC_COUNT, m_szCount);
}

void CCalcSecOutline::SetDataSave()
{
	CCalcData* pData = CalcData();
	if (pData == nullptr || GetSafeHwnd() == nullptr)
		return;
	double dMin = 0.0, dMax = 0.0;
	if (!GetSpaces(dMin, dMax))
		return;
	pData->SetMinSpaceCheckSection(dMin);
	pData->SetMaxSpaceCheckSection(dMax);
}

// ---- the drawing -----------------------------------------------------------------------------

void CCalcSecOutline::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pDom = GetDavaro();
	CVelmoCalcStd* pCalc = CalcStd();
	if (pDom == nullptr || pCalc == nullptr || m_pStd->GetBridge() == nullptr)
	{
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	pDom->ClearEtt(TRUE, FALSE);
	if (m_comboGirder.GetSafeHwnd() != nullptr && m_comboGirder.GetCurSel() >= 0)
		m_nGirder = m_comboGirder.GetCurSel();
	CFemStressCalc stress(m_pStd->GetDataManage(), pCalc);

	CDavaro dom(pDom);
	stress.OutputOfMomentDiagram(&dom, m_nGirder, m_dMomentScale, 300.0, nullptr, nullptr, 0, 0);
	dom.SetCalcExtRect();
	CDRect rc = dom.GetExtRect();
	stress.OutputOfExtraSection(&dom, rc);
	dom.SetCalcExtRect();
	rc = dom.GetExtRect();
	const double w = rc.right - rc.left, h = rc.bottom - rc.top;
	const double d = std::sqrt(w * w + h * h);
	const double dScale = d > 200000.0 ? 300.0 : d / 35000.0 * 150.0;
	CDataManage* pDM = m_pStd->GetDataManage();
	if (pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvType(&dom, 40, 0, -1);
	dom.SetScaleDim(dScale * 1.5);
	// The extent's top is its larger y.
	const double yTop = std::max(rc.top, rc.bottom), yLow = std::min(rc.top, rc.bottom);
	dom.SetTextAlignHorz(DAVARO_TA_CENTER);
	dom.TextOut((rc.left + rc.right) / 2.0, yTop + dom.Always(5.0), "- 부재력도 -");
	dom.Move(0.0, -yLow);
	*pDom << dom;

	CDavaro sum(pDom);
	stress.OutputOfSectionSummary(&sum, m_nGirder, m_dHeightScale, m_dThickScale, dScale, nullptr, nullptr, 0);
	sum.SetCalcExtRect();
	rc = sum.GetExtRect();
	const double yTop2 = std::max(rc.top, rc.bottom);
	sum.SetScaleDim(dScale * 1.5);
	sum.SetTextAlignHorz(DAVARO_TA_CENTER);
	sum.TextOut((rc.left + rc.right) / 2.0, yTop2 + sum.Always(5.0), "- 단면요약도 -");
	sum.Move(0.0, -yTop2 - sum.Always(30.0));
	*pDom << sum;
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// ---- handlers --------------------------------------------------------------------------------

void CCalcSecOutline::OnSelchangeGirder()
{
	UpdateData(TRUE);
	SetDataSave();
	SetDataInit();
	DrawInputDavaroView(FALSE);
}

void CCalcSecOutline::OnSSummaryPic()
{
	m_bPicture = !m_bPicture;
	UpdateData(FALSE);
}

void CCalcSecOutline::OnCellChangedRow(NMHDR* pNotifyStruct, LRESULT* result)
{
	const NM_GRIDVIEW* pNm = reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct);
	if (pNm != nullptr)
		m_nSelectedRow = pNm->iRow - 1;
	if (result != nullptr)
		*result = 0;
}

void CCalcSecOutline::OnSSummaryData()
{
	CCalcData* pData = CalcData();
	CVelmoCalcStd* pCalc = CalcStd();
	if (pData == nullptr || pCalc == nullptr)
		return;
	CBMCreator* pBM = m_pStd->GetDataManage()->GetBMStandard();
	CTStandard* pStatus = pBM != nullptr ? pBM->m_pTStandard : nullptr;
	if (pStatus != nullptr)
	{
		pStatus->SetPaneText(0, "단면검토 계산중...", TRUE);
		pStatus->SetProgressPos(0);
	}
	auto done = [&] {
		if (pStatus != nullptr)
		{
			pStatus->SetPaneText(0, "", TRUE);
			pStatus->ShowProgress(FALSE);
		}
	};
	if (!pData->IsFrameResultPresent())
	{
		AfxMessageBoxCaption(kNotRead, "Output File UnLoaded", MB_OK | MB_ICONWARNING);
		done();
		return;
	}
	double dMin = 0.0, dMax = 0.0;
	if (!GetSpaces(dMin, dMax))
	{
		done();
		return;
	}
	if (pStatus != nullptr)
	{
		pStatus->SetProgressRange(0, 6);
		pStatus->ShowProgress(TRUE);
	}
	pData->SetMinSpaceCheckSection(dMin);
	pData->SetMaxSpaceCheckSection(dMax);
	auto pos = [&](int n) {
		if (pStatus != nullptr)
			pStatus->SetProgressPos(n);
	};
	pos(3);
	MakeMomentData();
	CFemModelingCalc fem(m_pStd->GetDataManage(), pCalc);
	pos(4);
	fem.MakeMaxMinForceDB();
	pos(4);
	fem.MakeMaxMinForceDL();
	pos(5);
	fem.MakeMaxMinForceMTY();
	pos(5);
	fem.MakeMaxMinForcePeople();
	pos(6);
	fem.MakeMaxMinForceWind();
	done();
	SetDataSave();
	SetDataInit();
	DrawInputDavaroView(TRUE);
}

double CCalcSecOutline::GetStationOfDrawingX(double x) const
{
	// The moment diagram and the outline are drawn at the girder's own
	// stations (OutputOfMomentDiagram puts each joint at its Bx station),
	// so the x of the drawing is the station; adding the girder's start
	// station again would check a section that many metres further on.
	return x;
}

BOOL CCalcSecOutline::GetStationNearBx(long nG, double& dSta) const
{
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge != nullptr ? pBridge->GetGirder(nG) : nullptr;
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxByStation(dSta, 0) : nullptr;
	if (pBx == nullptr || std::fabs(pBx->GetStation() - dSta) >= kSnapDistance)
		return FALSE;
	dSta = pBx->GetStation();
	return TRUE;
}

CString CCalcSecOutline::NextSectionTitle() const
{
	CCalcData* pData = CalcData();
	long nMax = 0;
	for (long i = 0; pData != nullptr && i < pData->GetSizeAddCheckSection(); ++i)
	{
		CString s = pData->GetUserSectionTitle(i);
		s.Trim();
		const int k = s.Find(SecOutlineText::kTitleStem);
		if (k < 0)
			continue;
		nMax = std::max(nMax, (long)std::atol((LPCTSTR)s + k + (int)std::strlen(SecOutlineText::kTitleStem)));
	}
	CString szTitle;
	szTitle.Format(SecOutlineText::kTitleFormat, nMax + 1);
	return szTitle;
}

void CCalcSecOutline::SetLButtonDblClk(UINT nFlags, CPoint point)
{
	(void)nFlags;
	CCalcData* pData = CalcData();
	CVelmoCalcStd* pCalc = CalcStd();
	if (pData == nullptr || pCalc == nullptr)
		return;
	if (!pData->IsFrameResultPresent())
	{
		AfxMessageBoxCaption(kNotRead, "OutputFile UnLoaded", MB_OK | MB_ICONWARNING);
		return;
	}
	double x = point.x;
	if (m_pView != nullptr)
		x = m_pView->ClientToExt(QPointF(point.x, point.y)).x;
	double dSta = GetStationOfDrawingX(x);
	const long nG = m_nGirder;
	GetStationNearBx(nG, dSta);

	CSecCheckPositionDlg dlg(m_pStd, this);
	dlg.SetPosition(nG, dSta);
	m_pPositionDlg = &dlg;
	const INT_PTR nAnswer = dlg.DoModal();
	m_pPositionDlg = nullptr;
	if (nAnswer != IDOK)
	{
		DrawInputDavaroView(FALSE);
		return;
	}
	CFemModelingCalc fem(m_pStd->GetDataManage(), pCalc);
	double dRatio = 0.0;
	const long e = fem.GetElemNoAndRatio(nG, dSta, dRatio);
	dSta = fem.GetStationByElmAndRatio(e, 0.0) + dlg.m_dDistance * 1000.0;

	const int nAdd = AfxMessageBoxCaption(kAddQuestion, " Excel 출력 추가 확인", MB_YESNOCANCEL | MB_ICONQUESTION);
	if (nAnswer == IDOK && nAdd == IDCANCEL)
	{
		DrawInputDavaroView(FALSE);
		return;
	}
	if (nAdd == IDYES)
	{
		pData->AddUserSection(NextSectionTitle(), nG, dSta);
		SetDataInit();
	}
	RunSectionCheck(nG, dSta);
	DrawInputDavaroView(FALSE);
}

void CCalcSecOutline::OnButtonSectionCheck()
{
	CCalcData* pData = CalcData();
	// Nothing to check without a section of the selected row.
	if (pData == nullptr || m_nSelectedRow < 0 || m_nSelectedRow >= pData->GetSizeAddCheckSection())
		return;
	RunSectionCheck(pData->GetUserSectionGirder(m_nSelectedRow), pData->GetUserSectionStation(m_nSelectedRow));
}

void CCalcSecOutline::RunSectionCheck(long nG, double dSta)
{
	CPlateStressOut out(m_pStd);
	m_arrLastReport.RemoveAll();
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	if (pBridge != nullptr && pBridge->IsTUGir())
	{
		CXLControl xl;
		if (!xl.OpenXL("Calcbook4.dll", ""))
		{
			AfxMessageBox(xl.GetLastError(), MB_OK | MB_ICONWARNING);
			return;
		}
		m_pStd->m_arrTextList.RemoveAll();
		CDPoint pt((double)nG, dSta);
		CWnd* pMain = AfxGetMainWnd();
		const LRESULT nRow = pMain != nullptr ? pMain->SendMessage(SecOutlineText::kSectionUserCheck, (WPARAM)&xl, (LPARAM)&pt) : 0;
		if (nRow <= 0)
		{
			AfxMessageBox(kNoUserCheck, MB_OK | MB_ICONINFORMATION);
			return;
		}
		CUserDesignCheckDlg dlg(&xl, "단면검토 사용자 설계점검", this);
		dlg.m_arrUsedSheet.Copy(m_pStd->m_arrTextList);
		dlg.SetRange(1, 1, (int)nRow, 27);
		dlg.DoModal();
		return;
	}
	out.StressCheckCoefOutput(m_arrLastReport, nG, dSta, 1);
	m_pStd->OutputViewOnAView(m_arrLastReport);
}

void CCalcSecOutline::OnSSummaryDel()
{
	CCalcData* pData = CalcData();
	if (pData == nullptr)
		return;
	const int r = m_Grid.GetFocusCell().row;
	if (r <= 0 || m_Grid.GetRowCount() <= 1 || r > pData->GetSizeAddCheckSection())
		return;
	CString szTitle = pData->GetUserSectionTitle(r - 1);
	szTitle.TrimLeft();
	CString szAsk;
	szAsk.Format("%s를 삭제 하시겠습니까?", (LPCTSTR)szTitle);
	if (AfxMessageBoxCaption(szAsk, " 삭제 확인", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
		return;
	pData->RemoveUserSection(r - 1);
	SetDataInit();
	EnableSectionButtons(pData->GetSizeAddCheckSection() > 0);
	DrawInputDavaroView(FALSE);
}
