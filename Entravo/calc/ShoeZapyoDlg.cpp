#include "Entravo/calc/ShoeZapyoDlg.h"

#include "Entravo/framework/StepTemplate.h"
#include "VelmoData/bridge/DararIzidurApp.h"

#include <Tabwerk/MsgDlg.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>

#include <algorithm>

namespace shoe_zapyo_dlg
{
const char kFilter[] = "Microsoft Excel files (*.xlsx)|*.xlsx||";

void RegisterShoeTemplate()
{
	using D = CShoeZapyoDlg;
	AfxRegisterTemplateOnce({.nIDD = D::IDD, .caption = "교량받침 좌표 보기", .cx = 455, .cy = 145,
	                         .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
	                         .items = {{D::IDC_GRID, "MFCGridCtrl", "", 7, 7, 441, 114, 0},
	                                   {D::IDC_BUTTON_SAVE, "PUSHBUTTON", "엑셀로 저장(&S)", 250, 126, 70, 14, WS_TABSTOP},
	                                   {D::IDC_BUTTON_PRINT, "PUSHBUTTON", "인  쇄 (&P)", 324, 126, 60, 14, WS_TABSTOP},
	                                   {IDCANCEL, "PUSHBUTTON", "닫  기 (&C)", 388, 126, 60, 14, WS_TABSTOP}}});
}
}  // namespace shoe_zapyo_dlg

BEGIN_MESSAGE_MAP(CShoeZapyoDlg, CXTResizeDialog)
ON_BN_CLICKED(CShoeZapyoDlg::IDC_BUTTON_SAVE, &CShoeZapyoDlg::OnShoeFileout)
END_MESSAGE_MAP()

CShoeZapyoDlg::CShoeZapyoDlg(CWnd* pParent) : CXTResizeDialog(IDD, pParent)
{
	shoe_zapyo_dlg::RegisterShoeTemplate();
}

void CShoeZapyoDlg::DoDataExchange(CDataExchange* pDX)
{
	CXTResizeDialog::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CShoeZapyoDlg::OnInitDialog()
{
	CXTResizeDialog::OnInitDialog();
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_SAVE, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	SetResize(IDC_BUTTON_PRINT, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	SetResize(IDCANCEL, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
	SetGrid();
	SetGridAlign();
	SetGridText();
	m_Grid.AutoSizeColumns();
	m_Grid.SetRedraw(TRUE, TRUE);
	return TRUE;
}

long CShoeZapyoDlg::SupportCount() const
{
	if (m_pBridge == nullptr || m_pBridge->GetGirdersu() < 1)
		return 0;
	return std::clamp(m_pBridge->m_nQtyJigan, 0L, CDararIzidur::kMaxJigan) + 1;
}

long CShoeZapyoDlg::BearingCount(long nJijum) const
{
	return m_pBridge ? m_pBridge->GetQtyShoeOnJijum(nJijum) : 0;
}

CDPoint CShoeZapyoDlg::BearingPoint(long nShoe, long nJijum) const
{
	return m_pBridge ? m_pBridge->GetXyShoe(nShoe, nJijum) : CDPoint();
}

void CShoeZapyoDlg::SetGrid()
{
	// A bridge without supports or girders shows the header cell only.
	const long nJijum = SupportCount();
	const long nGirders = nJijum > 0 ? m_pBridge->GetGirdersu() : 0;
	CGridCtrl& g = m_Grid;
	g.SetEditable(FALSE);
	g.SetListMode(FALSE);
	g.EnableDragAndDrop(FALSE);
	g.SetInsertThisOnly(FALSE);
	g.SetDeleteThisOnly(FALSE);
	g.SetEdgeInsert(FALSE);
	g.SetEdgeDelete(FALSE);
	g.EnableTitleTips(FALSE);
	g.SetTextBkColor(RGB(225, 250, 250));
	g.SetColumnCount(nJijum > 0 ? (int)(2 * (nJijum - 1) + 3) : 1);
	g.SetRowCount((int)nGirders + 1);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(0);
	g.SetTextMatrix(0, 0, "구분");
	for (long i = 0; i < nJijum; ++i)
	{
		// A support with more bearings than girders shows its first G and
		// says so with "*" after its name.
		CString sName = m_pBridge->m_strJijumName[i];
		if (BearingCount(i) > nGirders)
			sName += "*";
		g.SetTextMatrix(0, (int)(2 * i + 1), sName + "(x)");
		g.SetTextMatrix(0, (int)(2 * i + 2), sName + "(y)");
	}
}

void CShoeZapyoDlg::SetGridAlign()
{
	CGridCtrl& g = m_Grid;
	g.SetColumnWidthAll(100);
	g.SetColumnWidth(0, 50);
	g.SetRowHeightAll(20);
}

void CShoeZapyoDlg::SetGridText()
{
	const long nJijum = SupportCount();
	if (nJijum == 0)
		return;
	const long nGirders = m_pBridge->GetGirdersu();
	CGridCtrl& g = m_Grid;
	for (long j = 1; j <= nGirders; ++j)
	{
		CString s;
		s.Format("%ld", j);
		g.SetTextMatrix((int)j, 0, s);
	}
	for (long i = 0; i < nJijum; ++i)
	{
		const long nShoe = std::min(BearingCount(i), nGirders);
		for (long j = 0; j < nShoe; ++j)
		{
			// Plan coordinates in the surveying convention of the bearing
			// layout sheets: X is the northing and Y the easting, so the
			// "(x)" column holds the point's y and the "(y)" column its x.
			const CDPoint xy = BearingPoint(j, i);
			CString sX, sY;
			sX.Format("%.1f", xy.y);
			sY.Format("%.1f", xy.x);
			g.SetTextMatrix((int)(j + 1), (int)(2 * i + 1), sX);
			g.SetTextMatrix((int)(j + 1), (int)(2 * i + 2), sY);
		}
	}
}

void CShoeZapyoDlg::OnShoeFileout()
{
	CFileDialog dlg(FALSE, "xlsx", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, shoe_zapyo_dlg::kFilter, this);
	dlg.Request().strTitle = "엑셀 파일저장";
	if (dlg.DoModal() != IDOK)
		return;
	CMsgDlg msg(this);
	msg.AddGridCtrl(&m_Grid);
	msg.SetSaveFileName(dlg.GetPathName());
	msg.AddSaveSheetName("슈좌표도");
	msg.SetCmdType(1);
	msg.Run(this, 0);
}
