#include "Entravo/bridge/ShoeFixPointDlg.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>
#include "Entravo/framework/StepControls.h"

namespace ShoeFixPointParts
{
enum : UINT
{
	IDC_BUTTON_RESET = 14223
};
// The grid's second cell notification: a gesture on a cell.
constexpr int kCellButtonNotify = 1144;
const char* const kCellList = "고정단!양방향단!횡방향가동!종방향가동!고정단 45도";

long ShoeFixPointSpans(const CDararIzidurApp* p) { return std::clamp(p->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan); }
}
using namespace ShoeFixPointParts;

const char* const CShoeFixPointDlg::kDirTexts[5] = {"고정단", "양방향단", "횡방향가동", "종방향가동", "고정단 45도"};

BEGIN_MESSAGE_MAP(CShoeFixPointDlg, CGridPopupDlg)
ON_BN_CLICKED(IDC_BUTTON_RESET, &CShoeFixPointDlg::OnButtonReset)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CShoeFixPointDlg::OnCellChangedData)
ON_NOTIFY(kCellButtonNotify, IDC_GRID, &CShoeFixPointDlg::OnCellButton)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_GRID, &CShoeFixPointDlg::OnCellSelChanged)
END_MESSAGE_MAP()

CShoeFixPointDlg::CShoeFixPointDlg(CGeneralBaseStd* pStd, CWnd* pParent)
    : CGridPopupDlg(IDD, pParent, IDC_GRID), m_pStd(pStd)
{
	AfxRegisterTemplateOnce(IDD, "교량받침 고정점 선택", 400, 200, {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 386, 160, WS_TABSTOP},
		           {IDC_BUTTON_RESET, "PUSHBUTTON", "교량받침방향 초기화", 7, 176, 90, 14, WS_TABSTOP},
		           {IDOK, "DEFPUSHBUTTON", "확인(&O)", 336, 176, 57, 14, WS_TABSTOP}});
}

BOOL CShoeFixPointDlg::HasFixedShoe(CDararIzidurApp* pBridge)
{
	if (pBridge == nullptr)
		return FALSE;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= ShoeFixPointSpans(pBridge); ++j)
			if (CShoe* p = pBridge->GetGirder(g)->GetShoe(j); p != nullptr && p->IsFixedShoe())
				return TRUE;
	return FALSE;
}

void CShoeFixPointDlg::ApplyFixedPoint(CDararIzidurApp* pBridge)
{
	const long nG = pBridge->GetGirdersu();
	const long nJ = ShoeFixPointSpans(pBridge) + 1;
	std::vector<bool> girderFixed((size_t)nG, false), jijumFixed((size_t)nJ, false);
	for (long g = 0; g < nG; ++g)
		for (long j = 0; j < nJ; ++j)
			if (pBridge->GetGirder(g)->GetShoe(j)->IsFixedShoe())
				girderFixed[(size_t)g] = jijumFixed[(size_t)j] = true;
	for (long g = 0; g < nG; ++g)
		for (long j = 0; j < nJ; ++j)
		{
			CShoe* p = pBridge->GetGirder(g)->GetShoe(j);
			if (p->IsFixedShoe())
				continue;
			const bool a = girderFixed[(size_t)g], b = jijumFixed[(size_t)j];
			p->SetDir(a && b ? 1 : b ? 2 : a ? 3 : 1);
		}
}

BOOL CShoeFixPointDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	BuildGrid();
	FillGrid();
	return TRUE;
}

void CShoeFixPointDlg::BuildGrid()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long n = ShoeFixPointSpans(pBridge);
	CGridCtrl& g = m_Grid;
	CGeneralBaseDlg::ResetInputGrid(g, (int)pBridge->GetGirdersu() + 1, (int)n + 2);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(80);
	g.SetTextBkColor(RGB(225, 250, 250));
	g.SetTextMatrix(0, 0, "구 분");
	for (long j = 0; j <= n; ++j)
		g.SetTextMatrix(0, (int)j + 1, pBridge->m_strJijumName[j]);
	for (long r = 0; r < pBridge->GetGirdersu(); ++r)
	{
		CString s;
		s.Format("%ld", r + 1);
		g.SetTextMatrix((int)r + 1, 0, s);
	}
	CStringArray arr;
	for (const char* s : {"고정단", "고정단 45도", "양방향단", "횡방향가동", "종방향가동"})
		arr.Add(s);
	g.SetComboString(arr);
}

void CShoeFixPointDlg::FillGrid()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= ShoeFixPointSpans(pBridge); ++j)
		{
			const BYTE c = pBridge->GetGirder(g)->GetShoe(j)->GetDirectionShoe();
			m_Grid.SetTextMatrix((int)g + 1, (int)j + 1, c < 5 ? kDirTexts[c] : "");
			m_Grid.SetCellType((int)g + 1, (int)j + 1, GVET_LIST);
			m_Grid.SetCellComboList((int)g + 1, (int)j + 1, kCellList);
		}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CShoeFixPointDlg::ReadBack()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	for (long g = 0; g < pBridge->GetGirdersu() && g + 1 < m_Grid.GetRowCount(); ++g)
		for (long j = 0; j <= ShoeFixPointSpans(pBridge) && j + 2 < m_Grid.GetColumnCount() + 1; ++j)
		{
			const CString s = m_Grid.GetTextMatrix((int)g + 1, (int)j + 1);
			for (BYTE c = 0; c < 5; ++c)
				if (s == kDirTexts[c])
					pBridge->GetGirder(g)->GetShoe(j)->SetDir(c);
		}
}

void CShoeFixPointDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	ReadBack();
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	if (m_Grid.GetTextMatrix(cell.row, cell.col).Find("고정단") == 0)
		ApplyFixedPoint(m_pStd->GetBridge());
	FillGrid();
}

void CShoeFixPointDlg::OnCellButton(NMHDR* pNotifyStruct, LRESULT* result)
{
	(void)result;
	const CCellID cell = NotifiedCell(pNotifyStruct, m_Grid);
	if (m_Grid.GetTextMatrix(cell.row, cell.col) == "양방향단")
		m_Grid.SetTextMatrix(cell.row, cell.col, "고정단 45도");
}

void CShoeFixPointDlg::OnButtonReset()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long j = 0; j <= ShoeFixPointSpans(pBridge); ++j)
			pBridge->GetGirder(g)->GetShoe(j)->SetDir(1);
	BuildGrid();
	FillGrid();
	ReadBack();
}

void CShoeFixPointDlg::OnOK()
{
	ReadBack();
	CDialog::OnOK();
}
