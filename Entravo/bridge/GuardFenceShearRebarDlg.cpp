#include "Entravo/bridge/GuardFenceShearRebarDlg.h"

#include "Entravo/bridge/PopupControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <cstdlib>

namespace GuardFenceShearRebarParts
{
constexpr UINT kShearRadios[CGuardFenceShearRebarDlg::kKinds] = {13560, 13559, 13558};
// The pictures of the kinds 1 to 3 (118 x 128 pixels), painted from
// (20, 30) pixels, 128 apart.
constexpr UINT kShearPictures[CGuardFenceShearRebarDlg::kKinds] = {12194, 12193, 12192};
const CPictureRow kShearRow{kShearPictures, CGuardFenceShearRebarDlg::kKinds, 20, 30, 128, 118};
}
using namespace GuardFenceShearRebarParts;

CGuardFenceShearRebarDlg::CGuardFenceShearRebarDlg(CWnd* pParent) : CUserDialog(IDD, pParent)
{
	constexpr int cx = 239;
	std::vector<CDlgItemTemplate> items;
	const char* const szKinds[kKinds] = {"1형", "2형", "3형"};
	items.push_back({(UINT)-1, "GROUPBOX", "전단철근 종류", 5, 6, kShearRow.RightDu() + 4, 128, 0});
	kShearRow.AddRadios(items, kShearRadios, szKinds, 12, 114, 30);
	items.push_back({IDOK, "DEFPUSHBUTTON", "적   용", cx - 114, 135, 50, 14, WS_TABSTOP});
	items.push_back({IDCANCEL, "PUSHBUTTON", "취   소", cx - 57, 135, 50, 14, WS_TABSTOP});
	AfxRegisterTemplateOnce(IDD, "방호벽_전단철근종류", cx, 153, std::move(items));
}

void CGuardFenceShearRebarDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, (int)kShearRadios[0], m_nRadio);
}

BOOL CGuardFenceShearRebarDlg::OnInitDialog()
{
	// The template's 239 units are narrower than the three pictures and
	// the margin after them, as wide as the one before.
	kShearRow.Show(this, 20);
	int v = std::atoi((LPCTSTR)m_strText);
	if (v < 0 || v > kKinds)
		v = 0;
	m_nKind = v;
	m_nRadio = v - 1;
	CUserDialog::OnInitDialog();
	return TRUE;
}

void CGuardFenceShearRebarDlg::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	m_nKind = m_nRadio + 1;
	m_strText.Format("%d", m_nKind);
	EndDialog(IDOK);
}
