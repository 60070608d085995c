#include "Entravo/calc/CalcModelingResult.h"

#include "Entravo/calc/MemberSectionPropDlg.h"
#include "Entravo/detail/FrameResults.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/layout/NodeRestraintDlg.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <KelvoView/FEMDraw.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>

#include <cstdlib>

namespace ModelingResultText
{
const char kCaption[] = "3D Frame  해석결과";
const char* const kGridTitles[] = {"No.", "F i l e", "Type", "Case 수", "제   목"};
const int kGridWidths[] = {50, 300, 150, 70, 350};
constexpr int kGridColumns = 5;
constexpr int kRowHeight = 20;
constexpr COLORREF kGridBack = RGB(225, 250, 250);
// Load-type names by analysis type: TU-girder bridges, then the others.
const char* const kLoadNamesTU[] = {"합성전 사하중 - 1", "합성전 사하중 - 2", "합성후 사하중", "활하중", "지점침하"};
const char* const kLoadNames[] = {"합성전 사하중", "", "합성후 사하중", "활하중", "지점침하"};

std::vector<CDlgItemTemplate> CalcModelingResultControls()
{
	using M = CCalcModelingResult;
	return {
	    {M::IDC_COMBO_RESULTTYPE, "COMBOBOX", "", 5, 3, 60, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {M::IDC_COMBO_LOADTYPE, "COMBOBOX", "", 70, 3, 100, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {M::IDC_COMBO_LOADCASE, "COMBOBOX", "", 175, 3, 140, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {M::IDC_RADIO_SHEAR22, "AUTORADIOBUTTON", "Shear 2-2", 5, 19, 70, 10, WS_GROUP | WS_TABSTOP},
	    {M::IDC_RADIO_MOMENT33, "AUTORADIOBUTTON", "Moment 3-3", 80, 19, 70, 10, 0},
	    {M::IDC_RADIO_AXIALFORCE, "AUTORADIOBUTTON", "Axial Force", 155, 19, 70, 10, 0},
	    {M::IDC_RADIO_SHEAR33, "AUTORADIOBUTTON", "Shear 3-3", 230, 19, 70, 10, 0},
	    {M::IDC_RADIO_MOMENT22, "AUTORADIOBUTTON", "Moment 2-2", 5, 31, 70, 10, 0},
	    {M::IDC_RADIO_AXIALTORSION, "AUTORADIOBUTTON", "Axial Torsion", 80, 31, 70, 10, 0},
	    {M::IDC_RADIO_DISPLACEMENT, "AUTORADIOBUTTON", "Displacement", 155, 31, 70, 10, 0},
	    {M::IDC_RADIO_REACTION, "AUTORADIOBUTTON", "Reaction", 230, 31, 70, 10, 0},
	    {M::IDC_RADIO_VIEWYZ, "RADIOBUTTON", "Y-Z", 310, 19, 34, 10, WS_GROUP | WS_TABSTOP},
	    {M::IDC_RADIO_VIEWXZ, "RADIOBUTTON", "X-Z", 346, 19, 34, 10, 0},
	    {M::IDC_RADIO_VIEWXY, "RADIOBUTTON", "X-Y", 382, 19, 34, 10, 0},
	    {M::IDC_RADIO_VIEW3D, "RADIOBUTTON", "3D", 418, 19, 30, 10, 0},
	    {M::IDC_CHECK_JOINTNO, "AUTOCHECKBOX", "절점 번호", 5, 45, 52, 10, WS_GROUP | WS_TABSTOP},
	    {M::IDC_CHECK_ELEMNO, "AUTOCHECKBOX", "부재 번호", 60, 45, 52, 10, WS_TABSTOP},
	    {M::IDC_CHECK_RESTRAINT, "AUTOCHECKBOX", "구속조건", 115, 45, 50, 10, WS_TABSTOP},
	    {M::IDC_CHECK_DATA, "AUTOCHECKBOX", "데이터 값", 168, 45, 52, 10, WS_TABSTOP},
	    {M::IDC_COLOR_BACK, "PUSHBUTTON", "배경색 설정", 310, 31, 64, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_SAVEIMAGE, "PUSHBUTTON", "이미지파일 저장", 378, 31, 70, 14, WS_TABSTOP},
	    {13937, "LTEXT", "절점번호", 230, 47, 32, 8, 0},
	    {M::IDC_EDIT_JOINTTEXT, "EDITTEXT", "", 263, 45, 28, 12, WS_TABSTOP},
	    {13962, "LTEXT", "데이터값", 296, 47, 32, 8, 0},
	    {M::IDC_EDIT_DATATEXT, "EDITTEXT", "", 329, 45, 28, 12, WS_TABSTOP},
	    {13953, "LTEXT", "부재번호", 362, 47, 32, 8, 0},
	    {M::IDC_EDIT_ELEMTEXT, "EDITTEXT", "", 395, 45, 28, 12, WS_TABSTOP},
	    {13836, "LTEXT", "부재력", 5, 63, 28, 8, 0},
	    {M::IDC_SLIDER_FORCE, "msctls_trackbar32", "", 34, 60, 110, 14, WS_TABSTOP},
	    {13837, "LTEXT", "처짐", 152, 63, 20, 8, 0},
	    {M::IDC_SLIDER_DISP, "msctls_trackbar32", "", 173, 60, 120, 14, WS_TABSTOP},
	    {13405, "LTEXT", "투명도", 301, 63, 28, 8, 0},
	    {M::IDC_SLIDER_TRANS, "msctls_trackbar32", "", 330, 60, 110, 14, WS_TABSTOP},
	    {IDC_GRID, "MFCGridCtrl", "", 5, 78, 472, 122, WS_TABSTOP},
	    {M::IDC_EDIT_FILENAME, "EDITTEXT", "", 5, 205, 215, 13, ES_READONLY},
	    {M::IDC_COMBO_SAPVERSION, "COMBOBOX", "", 224, 205, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {M::IDC_BUTTON_MAKEINPUT, "PUSHBUTTON", "Sap Input 생성", 308, 204, 82, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_AUTORUN, "PUSHBUTTON", "SAP2000 자동실행", 393, 204, 84, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_READ, "PUSHBUTTON", "파일 읽기", 5, 222, 52, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_DELETE, "PUSHBUTTON", "파일 삭제", 59, 222, 52, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_ELEMFORCE, "PUSHBUTTON", "부재력", 125, 222, 44, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_REACTION, "PUSHBUTTON", "반력", 171, 222, 44, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_CAMBER, "PUSHBUTTON", "솟음", 217, 222, 44, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_SECTIONCOEFF, "PUSHBUTTON", "요소와 단면정수", 275, 222, 72, 14, WS_TABSTOP},
	    {M::IDC_BUTTON_JOINTVIEW, "PUSHBUTTON", "절점과구속조건", 349, 222, 72, 14, WS_TABSTOP},
	    {IDC_BUTTON_RECOMMEND, "PUSHBUTTON", "강재 자중 재계산", 423, 222, 54, 14, WS_TABSTOP},
	};
}
}
using namespace ModelingResultText;

BEGIN_MESSAGE_MAP(CCalcModelingResult, CGeneralBaseDlg)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_MAKEINPUT, &CCalcModelingResult::OnButtonMakeSapS2k)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_AUTORUN, &CCalcModelingResult::OnButtonAutoRun)
ON_MESSAGE(CResultDlg::WM_CALC_OK, &CCalcModelingResult::OnCalcOK)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_READ, &CCalcModelingResult::OnButtonSapAdd)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_DELETE, &CCalcModelingResult::OnButtonSapDelete)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_ELEMFORCE, &CCalcModelingResult::OnFilePrintElemForce)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_REACTION, &CCalcModelingResult::OnFilePrintReaction)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_CAMBER, &CCalcModelingResult::OnFilePrintCamber)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_SECTIONCOEFF, &CCalcModelingResult::OnButtonSectionCoeffDlg)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_JOINTVIEW, &CCalcModelingResult::OnButtonJointViewDlg)
ON_CBN_SELCHANGE(CCalcModelingResult::IDC_COMBO_LOADTYPE, &CCalcModelingResult::OnSelchangeComboLoadType)
ON_CBN_SELCHANGE(CCalcModelingResult::IDC_COMBO_LOADCASE, &CCalcModelingResult::OnSelchangeLoadCase)
ON_CBN_SELCHANGE(CCalcModelingResult::IDC_COMBO_RESULTTYPE, &CCalcModelingResult::OnSelchangeComboResultType)
ON_CBN_SELCHANGE(CCalcModelingResult::IDC_COMBO_SAPVERSION, &CCalcModelingResult::OnSelchangeComboSapVersion)
ON_NOTIFY(GVN_ROW_CHANGED, IDC_GRID, &CCalcModelingResult::OnCellChangedRow)
ON_BN_CLICKED(CCalcModelingResult::IDC_CHECK_JOINTNO, &CCalcModelingResult::OnShowJointNo)
ON_BN_CLICKED(CCalcModelingResult::IDC_CHECK_ELEMNO, &CCalcModelingResult::OnShowElemNo)
ON_BN_CLICKED(CCalcModelingResult::IDC_CHECK_RESTRAINT, &CCalcModelingResult::OnShowRestraint)
ON_BN_CLICKED(CCalcModelingResult::IDC_CHECK_DATA, &CCalcModelingResult::OnShowData)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_SHEAR22, &CCalcModelingResult::OnRadioShear22)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_MOMENT33, &CCalcModelingResult::OnRadioMoment33)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_AXIALFORCE, &CCalcModelingResult::OnRadioAxialForce)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_SHEAR33, &CCalcModelingResult::OnRadioShear33)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_MOMENT22, &CCalcModelingResult::OnRadioMoment22)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_AXIALTORSION, &CCalcModelingResult::OnRadioAxialTorsion)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_DISPLACEMENT, &CCalcModelingResult::OnRadioDisplacement)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_REACTION, &CCalcModelingResult::OnRadioReaction)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_VIEWYZ, &CCalcModelingResult::OnRadioViewYz)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_VIEWXZ, &CCalcModelingResult::OnRadioViewXz)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_VIEWXY, &CCalcModelingResult::OnRadioViewXy)
ON_BN_CLICKED(CCalcModelingResult::IDC_RADIO_VIEW3D, &CCalcModelingResult::OnRadioView3d)
ON_CPN_XT_SELENDOK(CCalcModelingResult::IDC_COLOR_BACK, &CCalcModelingResult::OnSelEndOkBackClr)
ON_BN_CLICKED(CCalcModelingResult::IDC_BUTTON_SAVEIMAGE, &CCalcModelingResult::OnButtonSaveImagefile)
ON_BN_CLICKED(IDC_BUTTON_PREV, &CCalcModelingResult::OnButtonPrev)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CCalcModelingResult::CCalcModelingResult() : CGeneralBaseDlg(IDD)
{
	// The drawing view shows the frame model while the step is shown.
	m_bGL = TRUE;
	AfxRegisterStepTemplate(IDD, kCaption, 482, 238, CalcModelingResultControls(), true, false);
}

CCalcModelingResult::~CCalcModelingResult()
{
	// The result files of the last run are written before the step and its
	// project go.
	m_pAlive->store(false);
	StartResultFiles();
	WaitForResultFiles();
}

void CCalcModelingResult::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_Control(pDX, IDC_COLOR_BACK, m_btnBackColor);
	DDX_Control(pDX, IDC_SLIDER_FORCE, m_sliderForce);
	DDX_Control(pDX, IDC_SLIDER_DISP, m_sliderDisp);
	DDX_Control(pDX, IDC_SLIDER_TRANS, m_sliderTrans);
	DDX_Control(pDX, IDC_COMBO_RESULTTYPE, m_comboResultType);
	DDX_Control(pDX, IDC_COMBO_LOADTYPE, m_comboLoadType);
	DDX_Control(pDX, IDC_COMBO_SAPVERSION, m_comboSapVersion);
	DDX_Control(pDX, IDC_COMBO_LOADCASE, m_comboLoadCase);
	DDX_Control(pDX, IDC_EDIT_FILENAME, m_editFileName);
	DDX_Text(pDX, IDC_EDIT_FILENAME, m_szFileBase);
	DDX_Check(pDX, IDC_CHECK_JOINTNO, m_bJointNo);
	DDX_Check(pDX, IDC_CHECK_ELEMNO, m_bElemNo);
	DDX_Check(pDX, IDC_CHECK_RESTRAINT, m_bRestraint);
	DDX_Check(pDX, IDC_CHECK_DATA, m_bData);
	DDX_CBIndex(pDX, IDC_COMBO_SAPVERSION, m_nSapVersion);
	DDX_Radio(pDX, IDC_RADIO_SHEAR22, m_nResultKind);
	if (pDX->m_bSaveAndValidate)
		ReadTextSizes();
	else
		ShowTextSizes();
}

// ---- helpers -------------------------------------------------------------------------------

CVelmoCalcStd* CCalcModelingResult::CalcStd() const { return m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr; }

BOOL CCalcModelingResult::IsTUGir() const
{
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetBridge() : nullptr;
	return pBridge != nullptr && pBridge->IsTUGir();
}

long CCalcModelingResult::AnalysisSize() const
{
	if (m_pStd == nullptr || CalcStd() == nullptr)
		return 0;
	CFemModelingCalc calc(m_pStd->GetDataManage(), CalcStd());
	return calc.GetFrameAnalysisSize();
}

CFEMManage* CCalcModelingResult::ModelAt(long nIndex) const
{
	CVelmoCalcStd* pCalc = CalcStd();
	return pCalc != nullptr ? pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(nIndex)) : nullptr;
}

void CCalcModelingResult::ShowTextSizes()
{
	const UINT ids[] = {IDC_EDIT_JOINTTEXT, IDC_EDIT_DATATEXT, IDC_EDIT_ELEMTEXT};
	for (int i = 0; i < 3; ++i)
	{
		CString s;
		s.Format("%g", m_dTextSize[i]);
		SetDlgItemText((int)ids[i], s);
	}
}

BOOL CCalcModelingResult::ReadTextSizes()
{
	const UINT ids[] = {IDC_EDIT_JOINTTEXT, IDC_EDIT_DATATEXT, IDC_EDIT_ELEMTEXT};
	BOOL bAll = TRUE;
	for (int i = 0; i < 3; ++i)
	{
		CString s;
		GetDlgItemText((int)ids[i], s);
		s.Trim();
		char* pEnd = nullptr;
		const double d = std::strtod(s, &pEnd);
		if (s.IsEmpty() || pEnd == nullptr || *pEnd != '\0' || !(d > 0.0))
		{
			bAll = FALSE;
			continue;
		}
		m_dTextSize[i] = d;
	}
	// One message for all three sizes, however many of them were refused.
	if (!bAll)
	{
		AfxMessageBox("글자 크기는 0 보다 큰 숫자로 입력하십시오.", MB_OK | MB_ICONWARNING);
		ShowTextSizes();
	}
	return bAll;
}

// ---- life cycle ------------------------------------------------------------------------------

void CCalcModelingResult::OnPreInitDialog()
{
	m_nCurType = 0;
	m_nResultKind = kMoment33;
	CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr;
	if (pDraw != nullptr)
	{
		pDraw->SetFlag(18, FALSE);
		m_btnBackColor.SetColor(pDraw->GetBkColor());
		pDraw->SetFlag(12, TRUE);
	}
	CVelmoCalcStd* pCalc = CalcStd();
	m_sliderForce.SetRange(0, 10);
	m_sliderTrans.SetRange(0, 10);
	m_sliderDisp.SetRange(0, 20);
	m_sliderForce.SetPos(pCalc != nullptr ? (int)pCalc->GetMemberForceScale() : 1);
	m_sliderTrans.SetPos(pCalc != nullptr ? (int)(pCalc->GetTransparency() * 10.0) : 10);
	m_sliderDisp.SetPos(pDraw != nullptr ? (int)(pDraw->GetDispScale() / 10.0) : 10);

	m_comboResultType.ResetContent();
	for (const char* s : {"하중별", "합계 MAX", "합계 MIN"})
		m_comboResultType.AddString(s);
	m_comboResultType.SetCurSel(0);
	m_comboSapVersion.ResetContent();
	for (const char* s : {"SAP2000 Ver 7", "MIDAS Civil"})
		m_comboSapVersion.AddString(s);
	m_comboSapVersion.SetCurSel(m_nSapVersion);
	if (pDraw != nullptr)
		pDraw->SetViewForceType(0);
	SetComboData(0);
	SetLoadTypeCombo();
	SetFileName();
	if (CWnd* p = GetDlgItem(IDC_BUTTON_RECOMMEND))
		p->ShowWindow(SW_HIDE);

	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	for (UINT id : {IDC_EDIT_FILENAME, IDC_COMBO_SAPVERSION, IDC_BUTTON_MAKEINPUT, IDC_BUTTON_AUTORUN, IDC_BUTTON_READ,
	                IDC_BUTTON_DELETE, IDC_BUTTON_ELEMFORCE, IDC_BUTTON_REACTION, IDC_BUTTON_CAMBER,
	                IDC_BUTTON_SECTIONCOEFF, IDC_BUTTON_JOINTVIEW})
		SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);

	RebuildResultIndex();
	UpdateData(FALSE);
}

void CCalcModelingResult::SetDataSave()
{
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || m_sliderForce.GetSafeHwnd() == nullptr)
		return;
	pCalc->SetMemberForceScale(m_sliderForce.GetPos());
	pCalc->SetTransparency(m_sliderTrans.GetPos() / 10.0);
}

void CCalcModelingResult::SetDataInit()
{
	MakeTotalData();
	ShowResultList();
}

void CCalcModelingResult::ShowResultList()
{
	SetGridTitle();
	CVelmoCalcStd* pCalc = CalcStd();
	const long nRows = (pCalc != nullptr ? pCalc->GetSizeModelingResult() : 0) + 1;
	m_Grid.SetRowCount(nRows);
	for (long r = 0; r < nRows; ++r)
		m_Grid.SetRowHeight(r, kRowHeight);
	for (double& d : m_dTextSize)
		d = kDefaultTextSize;
	if (pCalc != nullptr)
	{
		long nRow = 1;
		for (long i = 0; i < AnalysisSize() && nRow < nRows; ++i)
		{
			CFEMManage* pFEM = ModelAt(i);
			if (!HasResults(pFEM))
				continue;
			CString s;
			s.Format("%d", (int)(i + 1));
			m_Grid.SetTextMatrix(nRow, 0, s);
			const CStringArray& arrFiles = pCalc->GetResultFileNames();
			m_Grid.SetTextMatrix(nRow, 1, i < arrFiles.GetSize() ? arrFiles[i] : CString());
			m_Grid.SetTextMatrix(nRow, 2, GetLoadName(pFEM->m_nAnalysisType));
			s.Format("%d", (int)pFEM->GetLoadCaseSize());
			m_Grid.SetTextMatrix(nRow, 3, s);
			m_Grid.SetTextMatrix(nRow, 4, pFEM->m_szTitle);
			++nRow;
		}
	}
	UpdateSolverButtons();
	if (GetSafeHwnd() != nullptr)
		ShowTextSizes();
	if (m_Grid.GetSafeHwnd() != nullptr)
		m_Grid.Invalidate();
}

void CCalcModelingResult::UpdateSolverButtons()
{
	if (GetSafeHwnd() == nullptr)
		return;
	const BOOL bMidas = m_nSapVersion == kSolverMidas;
	if (CWnd* p = GetDlgItem(IDC_BUTTON_AUTORUN))
		p->EnableWindow(!bMidas);
	SetDlgItemText(IDC_BUTTON_MAKEINPUT, bMidas ? "MIDAS Input 생성" : "Sap Input 생성");
}

void CCalcModelingResult::OnButtonPrev()
{
	if (m_pStd != nullptr && m_pStd->GetFEMDraw() != nullptr)
		m_pStd->GetFEMDraw()->SetViewForceType(0);
	CGeneralBaseDlg::OnButtonPrev();
}

// ---- lists -------------------------------------------------------------------------------------

void CCalcModelingResult::SetGridTitle()
{
	m_Grid.DeleteAllItems();
	m_Grid.SetRowCount(1);
	m_Grid.SetColumnCount(kGridColumns);
	m_Grid.EnableTitleTips(FALSE);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.EnableInsertRow(FALSE);
	m_Grid.EnableInsertCol(FALSE);
	m_Grid.SetTextBkColor(kGridBack);
	m_Grid.SetRowResize(TRUE);
	m_Grid.SetColumnResize(TRUE);
	m_Grid.SetGridLines(3);
	m_Grid.SetFixedRowCount(1);
	m_Grid.SetFixedColumnCount(1);
	m_Grid.SetRowHeight(0, kRowHeight);
	m_Grid.SetEditable(FALSE);
	m_Grid.SetHeaderSort(FALSE);
	m_Grid.SetListMode(TRUE);
	for (int c = 0; c < kGridColumns; ++c)
	{
		m_Grid.SetColumnWidth(c, kGridWidths[c]);
		m_Grid.SetTextMatrix(0, c, kGridTitles[c]);
	}
}

CString CCalcModelingResult::GetLoadName(long nType) const
{
	if (nType < 0 || nType > 4)
		return CString();
	return IsTUGir() ? kLoadNamesTU[nType] : kLoadNames[nType];
}

void CCalcModelingResult::SetLoadTypeCombo()
{
	m_comboLoadType.ResetContent();
	for (long i = 0; i < AnalysisSize(); ++i)
		if (CFEMManage* pFEM = ModelAt(i); HasResults(pFEM))
			m_comboLoadType.AddString(GetLoadName(pFEM->m_nAnalysisType));
	m_comboLoadType.SetCurSel(0);
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
}

void CCalcModelingResult::SetComboData(long nType)
{
	m_comboLoadCase.ResetContent();
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || pCalc->GetSizeModelingResult() == 0)
		return;
	CFEMManage* pFEM = pCalc->GetModelingFemData(nType);
	if (pFEM == nullptr)
		return;
	for (long i = 0; i < pFEM->GetLoadCaseSize(); ++i)
		m_comboLoadCase.AddString(pFEM->GetLoadCaseName(i));
	m_comboLoadCase.SetCurSel(0);
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
}

void CCalcModelingResult::RebuildResultIndex()
{
	m_arrResultIndex.clear();
	for (long i = 0; i < AnalysisSize(); ++i)
		if (HasResults(ModelAt(i)))
			m_arrResultIndex.push_back(i);
}

void CCalcModelingResult::OnSelchangeComboLoadType()
{
	UpdateData(TRUE);
	const int nSel = m_comboLoadType.GetCurSel();
	CVelmoCalcStd* pCalc = CalcStd();
	if (pCalc == nullptr || nSel < 0 || nSel >= (int)m_arrResultIndex.size())
		return;
	m_nCurType = pCalc->GetAnalysisTypeByIndex(m_arrResultIndex[(size_t)nSel]);
	SetComboData(m_nCurType);
	if (m_pStd->GetFEMDraw() != nullptr)
		m_pStd->GetFEMDraw()->ChangeFEM(pCalc->GetModelingFemData(m_nCurType));
	DrawInputDavaroView(TRUE);
}

void CCalcModelingResult::OnSelchangeLoadCase() { DrawInputDavaroView(FALSE); }

void CCalcModelingResult::OnSelchangeComboSapVersion()
{
	UpdateData(TRUE);
	SetDataInit();
}

void CCalcModelingResult::OnCellChangedRow(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	const int nRow = NotifiedCell(pNotifyStruct, m_Grid).row;
	if (nRow < 1)
		return;
	m_comboLoadType.SetCurSel(nRow - 1);
	UpdateData(FALSE);
	OnSelchangeComboLoadType();
}

void CCalcModelingResult::OnShowJointNo()
{
	UpdateData(TRUE);
	DrawInputDavaroView(FALSE);
}

void CCalcModelingResult::OnShowElemNo()
{
	UpdateData(TRUE);
	DrawInputDavaroView(FALSE);
}

void CCalcModelingResult::OnShowRestraint()
{
	UpdateData(TRUE);
	DrawInputDavaroView(FALSE);
}

void CCalcModelingResult::OnShowData()
{
	UpdateData(TRUE);
	DrawInputDavaroView(FALSE);
}

// ---- listings and popups -------------------------------------------------------------------------

void CCalcModelingResult::ListingOutput(void (CPlateStressOut::*pWrite)(CStringArray&))
{
	if (!FrameResultsOrTell(m_pStd))
		return;
	CStringArray arrLines;
	CPlateStressOut out(m_pStd);
	(out.*pWrite)(arrLines);
	m_pStd->OutputViewOnAView(arrLines);
}

void CCalcModelingResult::OnFilePrintElemForce() { ListingOutput(&CPlateStressOut::ElementForceOutput); }

void CCalcModelingResult::OnFilePrintReaction() { ListingOutput(&CPlateStressOut::NodeReactionOutput); }

void CCalcModelingResult::OnFilePrintCamber() { ListingOutput(&CPlateStressOut::NodeCamberOutput); }

void CCalcModelingResult::OnButtonSectionCoeffDlg()
{
	CMemberSectionPropDlg dlg;
	dlg.m_pStd = m_pStd;
	dlg.DoModal();
}

void CCalcModelingResult::OnButtonJointViewDlg()
{
	CNodeRestraintDlg dlg;
	dlg.m_pStd = m_pStd;
	dlg.DoModal();
}
