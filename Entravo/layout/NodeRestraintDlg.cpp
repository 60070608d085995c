/*
 * Shows the joints of the calculation's model 0 in a read-only popup grid, one row per joint below
 * a title row. OnInitDialog runs the base class first, then sizes the grid, then fills it, and
 * both grid steps fetch the model again through m_pStd. With no calculation or no model the grid
 * keeps its title row alone.
 */
#include "Entravo/layout/NodeRestraintDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/GridLook.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

namespace NodeRestraintParts
{
enum : UINT
{
	IDC_GRID_NODE = 13787
};
// Column 0 holds the joint number, 1 to 3 the coordinates, 4 to 9 the restraints and 10 the name.
// SetDataInit writes by these positions, so a new column means changing both places.
constexpr int kNodeCols = 11;
constexpr int kNodeColWidth = 60;
constexpr int kNodeCoordWidth = 70;
const char* const kNodeTitles[kNodeCols] = {"절점", "X", "Y", "Z", "Ux", "Uy", "Uz", "Rx", "Ry", "Rz", "Name"};
}
using namespace NodeRestraintParts;

CNodeRestraintDlg::CNodeRestraintDlg(CWnd* pParent) : CGridPopupDlg(IDD, pParent, IDC_GRID_NODE)
{
	m_Grid.SetDefaultCharacterCount(2);
	AfxRegisterTemplateOnce(IDD, "절점과 구속조건 (단위 : m)", 470, 260, {{IDC_GRID_NODE, "MFCGridCtrl", "", 7, 7, 456, 226, WS_TABSTOP},
	           {IDOK, "DEFPUSHBUTTON", "확인", 413, 239, 50, 14, WS_TABSTOP}});
}

BOOL CNodeRestraintDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	// The rows must exist before cells are written: this call takes the row count from the joint
	// count that SetDataInit then loops over.
	SetGridTitle();
	SetDataInit();
	return TRUE;
}

void CNodeRestraintDlg::SetGridTitle()
{
	CFEMManage* pFem = m_pStd && m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetModelingFemData(0) : nullptr;
	const long nJoints = pFem ? pFem->GetJointSize() : 0;
	CGridCtrl& g = m_Grid;
	g.EnableReturnPass(TRUE, TRUE);
	g.EnableInsertRow(FALSE);
	g.EnableInsertCol(FALSE);
	SetResizableGridLines(g);
	g.SetRows((int)nJoints + 1);
	g.SetCols(kNodeCols);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(1);
	g.SetRowHeightAll(20);
	g.SetEditable(FALSE);
	g.SetListMode(FALSE);
	g.SetColumnWidthAll(kNodeColWidth);
	for (int c = 1; c <= 3; ++c)
		g.SetColumnWidth(c, kNodeCoordWidth);
	for (int c = 0; c < kNodeCols; ++c)
		g.SetTextMatrix(0, c, kNodeTitles[c]);
	g.SetRedraw(TRUE, TRUE);
	g.ExpandColumnsToFit();
}

void CNodeRestraintDlg::SetDataInit()
{
	CFEMManage* pFem = m_pStd && m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetModelingFemData(0) : nullptr;
	if (pFem == nullptr)
		return;
	CGridCtrl& g = m_Grid;
	for (long i = 0; i < pFem->GetJointSize(); ++i)
	{
		const CJoint* pJ = pFem->GetJoint((WORD)i);
		const int r = (int)i + 1;
		CString s;
		// m_nIdx counts from 0 and is shown from 1. The row follows the list position i, not this
		// number.
		s.Format("%d", pJ->m_nIdx + 1);
		g.SetTextMatrix(r, 0, s);
		// The frame models hold metres (not millimetres): shown as they are.
		const double xyz[3] = {pJ->m_vPoint.x, pJ->m_vPoint.y, pJ->m_vPoint.z};
		for (int k = 0; k < 3; ++k)
		{
			s.Format("%.4lf", xyz[k]);
			g.SetTextMatrix(r, 1 + k, s);
		}
		// Just the value 1 counts as restrained; other values show as 0.
		for (int k = 0; k < 6; ++k)
			g.SetTextMatrix(r, 4 + k, pJ->m_nRestraint[k] == 1 ? "1" : "0");
		g.SetTextMatrix(r, 10, "");
	}
	g.SetRedraw(TRUE, TRUE);
}
