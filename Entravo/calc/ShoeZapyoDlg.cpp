#include "Entravo/calc/ShoeZapyoDlg.h"

#include "VelmoData/bridge/DararIzidurApp.h"

#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>

namespace ShoeZapyoParts
{
enum : UINT
{
	IDC_GRID = 13787
};
CString M3(double d)
{
	CString s;
	s.Format("%.3f", d / 1000.0);
	return s;
}
}
using namespace ShoeZapyoParts;

CShoeZapyoDlg::CShoeZapyoDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
	if (AfxFindDialogTemplate(IDD) == nullptr)
	{
		CDlgTemplate t;
		t.nIDD = IDD;
		t.caption = "교량받침 좌표";
		t.cx = 300;
		t.cy = 200;
		t.items = {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 286, 166, 0},
		           {IDOK, "DEFPUSHBUTTON", "닫기", 236, 179, 57, 14, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
	}
}

void CShoeZapyoDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CShoeZapyoDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	if (m_pBridge == nullptr)
		return TRUE;
	const long nJijum = std::clamp(m_pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan) + 1;
	const long nRows = m_pBridge->GetGirdersu();
	CGridCtrl& g = m_Grid;
	g.SetEditable(FALSE);
	g.SetRowCount((int)(nRows * nJijum) + 1);
	g.SetColumnCount(4);
	g.SetFixedRowCount(1);
	g.SetFixedColumnCount(1);
	g.SetColumnWidthAll(90);
	const char* const kTitles[] = {"지점", "교량받침", "X (m)", "Y (m)"};
	for (int c = 0; c < 4; ++c)
		g.SetTextMatrix(0, c, kTitles[c]);
	int r = 1;
	for (long j = 0; j < nJijum; ++j)
		for (long n = 0; n < nRows; ++n, ++r)
		{
			const CDPoint xy = m_pBridge->GetXyShoe(n, j);
			CString s;
			s.Format("%ld", n + 1);
			g.SetTextMatrix(r, 0, m_pBridge->m_strJijumName[j]);
			g.SetTextMatrix(r, 1, s);
			g.SetTextMatrix(r, 2, M3(xy.y));
			g.SetTextMatrix(r, 3, M3(xy.x));
		}
	g.SetRedraw(TRUE, TRUE);
	return TRUE;
}
