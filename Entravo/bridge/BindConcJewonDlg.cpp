#include "Entravo/bridge/BindConcJewonDlg.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>

namespace BindConcJewonParts
{
enum : UINT
{
	IDC_VIEW = 14354,
	IDC_BUTTON_BINDCONC_APPLY = 14363,
	IDC_BUTTON_DEFAULT = 14005
};
// A turnover girder's restraint concrete and slab (mm).
constexpr double kSlabThick = 300.0;
constexpr double kWidth = 1600.0;
constexpr double kThick = 450.0;
constexpr double kEmbed = 36.0;
constexpr double kGirderEmbed = 225.0;
constexpr double kHeightDash = 2436.0;
const char* const kRowTitles[] = {"T   : 슬래브 두께", "b   : 구속콘크리트 폭", "h   : 구속콘크리트 두께",
                                  "S1 : 구속콘크리트 매입깊이", "S2 : 주형 매입깊이 (플랜지 상면~구속콘 하면)",
                                  "H   : 교량높이 (슬래브 상면 ~ 거더 하면)", "H'  : 거더높이 (H-T+S1)"};
CString G(double d)
{
	CString s;
	s.Format("%g", d);
	return s;
}
}
using namespace BindConcJewonParts;

BEGIN_MESSAGE_MAP(CBindConcJewonDlg, CDialog)
ON_BN_CLICKED(IDC_BUTTON_BINDCONC_APPLY, &CBindConcJewonDlg::OnButtonApply)
ON_BN_CLICKED(IDC_BUTTON_DEFAULT, &CBindConcJewonDlg::OnButtonDefault)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CBindConcJewonDlg::OnCellChangedData)
END_MESSAGE_MAP()

CBindConcJewonDlg::CBindConcJewonDlg(CGeneralBaseStd* pStd, CGeneralBaseDlg* pParentStep)
    : CDialog(IDD, pParentStep), m_pStd(pStd), m_pParentStep(pParentStep)
{
	if (AfxFindDialogTemplate(IDD) == nullptr)
	{
		CDlgTemplate t;
		t.nIDD = IDD;
		t.caption = "구속콘크리트 제원";
		t.cx = 420;
		t.cy = 130;
		t.items = {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 200, 100, WS_TABSTOP},
		           {IDC_VIEW, "GROUPBOX", "", 212, 7, 200, 100, 0},
		           {IDC_BUTTON_DEFAULT, "PUSHBUTTON", "기본값", 7, 112, 50, 14, WS_TABSTOP},
		           {IDC_BUTTON_BINDCONC_APPLY, "PUSHBUTTON", "적용", 306, 112, 50, 14, WS_TABSTOP},
		           {IDOK, "DEFPUSHBUTTON", "닫기", 362, 112, 50, 14, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
	}
}

double& CBindConcJewonDlg::SlabThick() const { return m_pStd->GetBridge()->m_dSlab[1]; }

void CBindConcJewonDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CBindConcJewonDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge != nullptr && pBridge->GetGirdersu() > 0)
		m_dHeightDash =
		    pBridge->GetGirder(0)->m_dHeightOnJijum[0] + pBridge->m_dHeightBindConc - pBridge->m_dDepthGirderEmbed;
	SetDataInit();
	return TRUE;
}

BOOL CBindConcJewonDlg::PreTranslateMessage(MSG* pMsg)
{
	if (m_Grid.GetSafeHwnd() != nullptr && m_Grid.TranslateMsg(pMsg))
		return m_Grid.PreTranslateMessage(pMsg);
	return CDialog::PreTranslateMessage(pMsg);
}

void CBindConcJewonDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	if (pBridge->IsTUGir())
	{
		SlabThick() = kSlabThick;
		pBridge->m_dWidthBindConc = kWidth;
		pBridge->m_dHeightBindConc = kThick;
		pBridge->m_dDepthBindConcEmbed = kEmbed;
		pBridge->m_dDepthGirderEmbed = kGirderEmbed;
		m_dHeightDash = kHeightDash;
		ApplyGirderHeights();
	}
	else
	{
		pBridge->m_dWidthBindConc = pBridge->m_dHeightBindConc = 0;
		pBridge->m_dDepthBindConcEmbed = pBridge->m_dDepthGirderEmbed = 0;
		m_dHeightDash = -1;
	}
}

void CBindConcJewonDlg::ApplyGirderHeights()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_dHeightDash < 0)
		return;
	const double dHeight = m_dHeightDash - pBridge->m_dHeightBindConc + pBridge->m_dDepthGirderEmbed;
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= n; ++j)
			pBridge->GetGirder(g)->SetHeightGirderAtJijum(j, dHeight);
}

void CBindConcJewonDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	CGridCtrl& g = m_Grid;
	g.ResetAttrib();
	g.SetRowCount(8);
	g.SetColumnCount(2);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(1);
	g.SetEditable(TRUE);
	g.SetListMode(FALSE);
	g.EnableDragAndDrop(TRUE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	g.EnableTitleTips(FALSE);
	g.EnableReturnPass(TRUE, TRUE);
	g.SetRowHeightAll(20);
	g.SetColumnWidth(0, 200);
	g.SetColumnWidth(1, 80);
	g.SetTextBkColor(RGB(225, 250, 250));
	g.SetTextMatrix(0, 0, "항 목");
	g.SetTextMatrix(0, 1, "치수 (mm)");
	for (int r = 1; r <= 7; ++r)
		g.SetTextMatrix(r, 0, kRowTitles[r - 1]);
	const double T = SlabThick(), S1 = pBridge->m_dDepthBindConcEmbed;
	const double values[] = {T,
	                         pBridge->m_dWidthBindConc,
	                         pBridge->m_dHeightBindConc,
	                         S1,
	                         pBridge->m_dDepthGirderEmbed,
	                         m_dHeightDash + T - S1,
	                         m_dHeightDash};
	for (int r = 1; r <= 7; ++r)
		g.SetTextMatrix(r, 1, G(values[r - 1]));
	g.SetItemState(7, 1, GVIS_READONLY);
	g.SetRedraw(TRUE, TRUE);
}

void CBindConcJewonDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	UpdateData(TRUE);
	SlabThick() = m_Grid.GetTextMatrixDouble(1, 1);
	pBridge->m_dWidthBindConc = m_Grid.GetTextMatrixDouble(2, 1);
	pBridge->m_dHeightBindConc = m_Grid.GetTextMatrixDouble(3, 1);
	pBridge->m_dDepthBindConcEmbed = m_Grid.GetTextMatrixDouble(4, 1);
	pBridge->m_dDepthGirderEmbed = m_Grid.GetTextMatrixDouble(5, 1);
	m_dHeightDash = m_Grid.GetTextMatrixDouble(6, 1) - SlabThick() + pBridge->m_dDepthBindConcEmbed;
	ApplyGirderHeights();
	m_pStd->SetModifiedFlag();
}

void CBindConcJewonDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)pNotifyStruct;
	(void)result;
	SetDataSave();
	SetDataInit();
}

void CBindConcJewonDlg::OnButtonApply()
{
	SetDataSave();
	if (m_pParentStep != nullptr)
	{
		m_pParentStep->SetDataInit();
		m_pParentStep->DrawInputDavaroView(TRUE);
	}
}

void CBindConcJewonDlg::OnButtonDefault()
{
	SetDataDefault();
	SetDataInit();
}

void CBindConcJewonDlg::OnOK()
{
	OnButtonApply();
	CDialog::OnOK();
}
