#include "Entravo/design/DesignRolledSectionPage.h"

#include "Entravo/design/RolledSectionFigure.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/steeltable/SteelMaterial.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

namespace RolledPageParts
{
// The catalogue grids of the six pages lie between these ids; the
// notification is taken only from the page's own.
constexpr UINT kFirstGridID = 13758;
constexpr UINT kLastGridID = 13779;
constexpr int kRolledPageLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr int kRolledPageCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
}
using namespace RolledPageParts;

BEGIN_MESSAGE_MAP(CDesignRolledSectionPage, TStackedPage)
ON_NOTIFY_RANGE(GVN_ROW_CHANGED, kFirstGridID, kLastGridID, &CDesignRolledSectionPage::OnCellChangedRow)
END_MESSAGE_MAP()

CDesignRolledSectionPage::CDesignRolledSectionPage(const RolledPageShape& shape, CDataManage* pDataManage,
                                                   CWnd* pParent)
    : TStackedPage(shape.nIDD, pParent), m_pDomView(new CDavaroView), m_pDataManage(pDataManage), m_shape(shape)
{
	AfxRegisterTemplateOnce({.nIDD = shape.nIDD,
	                         .caption = "",
	                         .cx = 377,
	                         .cy = 274,
	                         .style = WS_CHILD,
	                         .items = {{shape.nGridID, "MFCGridCtrl", "", 0, 0, 209, 274, WS_TABSTOP},
	                                   {shape.nViewID, "CDavaroView", "", 211, 0, 166, 144, 0},
	                                   {shape.nPropID, "MFCGridCtrl", "", 211, 147, 166, 127, WS_TABSTOP}}});
}

CDesignRolledSectionPage::~CDesignRolledSectionPage()
{
	if (m_pDomView != nullptr && m_pDomView->parent() == nullptr)
		delete m_pDomView.data();
}

CDavaro* CDesignRolledSectionPage::GetDrawing()
{
	return m_pDomView->GetDavaro() != nullptr ? m_pDomView->GetDavaro() : m_pDomView->GetBasicDavaro();
}

void CDesignRolledSectionPage::DoDataExchange(CDataExchange* pDX)
{
	TStackedPage::DoDataExchange(pDX);
	DDX_GridControl(pDX, (int)m_shape.nGridID, m_Grid);
	DDX_GridControl(pDX, (int)m_shape.nPropID, m_GridProp);
	DDX_DomControl(pDX, (int)m_shape.nViewID, *m_pDomView);
}

void CDesignRolledSectionPage::OnPreInitDialog()
{
	SetResize((int)m_shape.nGridID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize((int)m_shape.nPropID, SZ_TOP_RIGHT, SZ_BOTTOM_RIGHT);
	SetResize((int)m_shape.nViewID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
}

long CDesignRolledSectionPage::GetGroupSize() const
{
	return m_pDataManage->GetSteelMaterial()->GetSizeJewon(m_shape.nType);
}

const CSteelMaterialData* CDesignRolledSectionPage::GetCurrentRow() const
{
	if (m_nCurRow < 0 || m_nCurRow >= GetGroupSize())
		return nullptr;
	return m_pDataManage->GetSteelMaterial()->m_MatData[m_shape.nType].GetAt(m_nCurRow);
}

void CDesignRolledSectionPage::SetDataInit()
{
	SetGridTitle();
	ShowSectionProperty();
	DrawSection();
	const CSteelMaterial* pMat = m_pDataManage->GetSteelMaterial();
	const long n = GetGroupSize();
	for (long i = 0; i < n; ++i)
	{
		const CSteelMaterialData* p = pMat->m_MatData[m_shape.nType].GetAt(i);
		const int r = (int)i + kHeadingRows;
		for (int c = 0; c < m_shape.nDimCols; ++c)
			m_Grid.SetTextMatrix(r, c, "%g", p->*m_shape.pDimValues[c], kRolledPageCenter, FALSE);
		m_Grid.SetTextMatrix(r, m_shape.nDimCols, "%g", p->m_dArea, kRolledPageCenter, FALSE);
		m_Grid.SetTextMatrix(r, m_shape.nDimCols + 1, "%g", p->m_dUnitWeight, kRolledPageCenter, FALSE);
	}
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CDesignRolledSectionPage::SetGridTitle()
{
	const int nCols = m_shape.nDimCols + 2;
	SetTableGridLook(m_Grid, FALSE);
	m_Grid.SetTextBkColor(kCatalogueBk);
	m_Grid.SetFixedRowCount(kHeadingRows);
	m_Grid.EnableReturnPass(TRUE, TRUE);
	m_Grid.SetRowCount((int)GetGroupSize() + kHeadingRows);
	m_Grid.SetColumnCount(nCols);
	m_Grid.SetRowHeightAll(20);
	m_Grid.SetRowHeight(0, 20);
	m_Grid.SetColumnWidthAll(50);
	m_Grid.SetTextMatrix(0, 0, "치 수 (mm)", 1, 0);
	m_Grid.SetMergeCol(0, 0, m_shape.nDimCols - 1, TRUE);
	for (int c = 0; c < m_shape.nDimCols; ++c)
		m_Grid.SetTextMatrix(1, c, m_shape.pszDimLabels[c], 1, 0);
	m_Grid.SetTextMatrix(0, nCols - 2, m_shape.pszAreaLabel, 1, 0);
	m_Grid.SetTextMatrix(0, nCols - 1, "단위중량(kg/m)", 1, 0);
	for (int c = nCols - 2; c < nCols; ++c)
	{
		m_Grid.SetMergeRow(0, 1, c, TRUE);
		m_Grid.SetColumnWidth(c, 100);
	}
	m_Grid.SetRedraw(TRUE, TRUE);

	const int nRows = (int)m_shape.props.size();
	SetTableGridLook(m_GridProp, FALSE);
	m_GridProp.SetFixedRowCount(0);
	m_GridProp.EnableReturnPass(TRUE, TRUE);
	m_GridProp.SetRowCount(nRows);
	m_GridProp.SetColumnCount(2);
	m_GridProp.SetRowHeightAll(20);
	m_GridProp.SetColumnWidthAll(m_shape.nPropColWidth);
	for (int r = 0; r < nRows; ++r)
		for (int c = 0; c < 2; ++c)
			m_GridProp.SetItemBkColour(r, c, kPropertyBk);
	for (int r = 0; r < nRows; ++r)
	{
		if (m_shape.props[r].pszHeading == nullptr)
			continue;
		m_GridProp.SetTextMatrix(r, 0, m_shape.props[r].pszHeading, 0, 0);
		m_GridProp.SetMergeCol(r, 0, 1, TRUE);
		m_GridProp.SetItemBkColour(r, 0, kHeadingBk);
		m_GridProp.SetItemBkColour(r, 1, kHeadingBk);
	}
	m_GridProp.SetRedraw(TRUE, TRUE);
}

void CDesignRolledSectionPage::ShowSectionProperty()
{
	const CSteelMaterialData* p = GetCurrentRow();
	for (int r = 0; r < (int)m_shape.props.size(); ++r)
	{
		const RolledPropertyRow& row = m_shape.props[r];
		if (row.pszHeading != nullptr)
			continue;
		CString s0, s1;
		if (p != nullptr && row.pszFormat0 != nullptr)
			s0.Format(row.pszFormat0, p->*row.pValue0);
		if (p != nullptr && row.pszFormat1 != nullptr)
			s1.Format(row.pszFormat1, p->*row.pValue1);
		m_GridProp.SetTextMatrix(r, 0, s0, kRolledPageLeft, 0);
		m_GridProp.SetTextMatrix(r, 1, s1, kRolledPageLeft, 0);
	}
	m_GridProp.SetRedraw(TRUE, TRUE);
}

void CDesignRolledSectionPage::DrawSection()
{
	DrawRolledSectionFigure(GetDrawing(), m_pDataManage->GetOptionStd(), m_shape.nType, GetCurrentRow());
	m_pDomView->ZoomAll();
}

void CDesignRolledSectionPage::SelectGridRow(int nGridRow)
{
	const long nRow = nGridRow - kHeadingRows;
	if (nRow < 0 || nRow >= GetGroupSize())
		return;
	m_nCurRow = nRow;
	ShowSectionProperty();
	DrawSection();
}

void CDesignRolledSectionPage::OnCellChangedRow(UINT nID, NMHDR* pNotifyStruct, LRESULT* pResult)
{
	(void)pResult;
	if (nID != m_shape.nGridID || pNotifyStruct == nullptr)
		return;
	SelectGridRow(reinterpret_cast<const NM_GRIDVIEW*>(pNotifyStruct)->iRow);
}
