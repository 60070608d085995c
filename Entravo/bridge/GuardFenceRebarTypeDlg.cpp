#include "Entravo/bridge/GuardFenceRebarTypeDlg.h"

#include "Entravo/bridge/PopupControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>

namespace GuardFenceRebarTypeParts
{
// The radios of the types 1 to 7, one group in this order.
constexpr UINT kTypeRadios[CGuardFenceRebarTypeDlg::kTypes] = {13560, 13559, 13558, 13557, 13553, 13552, 13551};
// The pictures of the types 1 to 7 (118 x 178 pixels), painted from
// (10, 20) pixels, 128 apart.
constexpr UINT kTypePictures[CGuardFenceRebarTypeDlg::kTypes] = {12225, 12224, 12223, 12222, 12221, 12220, 12219};
const CPictureRow kTypeRow{kTypePictures, CGuardFenceRebarTypeDlg::kTypes, 10, 20, 128, 118};
// Dialog units of the radio row below them.
constexpr int kTypeRadioRowY = 147;
}
using namespace GuardFenceRebarTypeParts;

CGuardFenceRebarTypeDlg::CGuardFenceRebarTypeDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
	constexpr int cx = 527;
	std::vector<CDlgItemTemplate> items;
	const char* const szTypes[kTypes] = {"타입1", "타입2", "타입3", "타입4", "타입5", "타입6", "타입7"};
	items.push_back({(UINT)-1, "GROUPBOX", "배근타입", 4, kTypeRadioRowY - 14, kTypeRow.RightDu() + 2, 30, 0});
	kTypeRow.AddRadios(items, kTypeRadios, szTypes, 16, kTypeRadioRowY, 36);
	items.push_back({IDOK, "DEFPUSHBUTTON", "적   용", cx - 114, 168, 50, 14, WS_TABSTOP});
	items.push_back({IDCANCEL, "PUSHBUTTON", "취  소", cx - 57, 168, 50, 14, WS_TABSTOP});
	AfxRegisterTemplateOnce(IDD, "방호벽 철근 배근형식", cx, 187, std::move(items));
}

BOOL CGuardFenceRebarTypeDlg::IsTypeAllowed(int nFrom, int nTo)
{
	if (nFrom == 3 || nFrom == 4)
		return nTo == nFrom;
	if (nFrom == 1 || nFrom == 2 || (nFrom >= 5 && nFrom <= 7))
		return nTo != 3 && nTo != 4;
	return TRUE;
}

void CGuardFenceRebarTypeDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, (int)kTypeRadios[0], m_nRadio);
}

BOOL CGuardFenceRebarTypeDlg::OnInitDialog()
{
	// The template's 527 units are narrower than the seven pictures.
	kTypeRow.Show(this, 0);
	m_nRadio = m_nRebarType - 1;
	CDialog::OnInitDialog();
	return TRUE;
}

void CGuardFenceRebarTypeDlg::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	const int nChosen = m_nRadio + 1;
	// No radio checked is no type: the barrier rebar has only the types 1 to 7.
	if (nChosen < 1 || nChosen > kTypes || !IsTypeAllowed(m_nRebarType, nChosen))
	{
		AfxMessageBox("선택할수 없는 타입입니다.");
		m_nRadio = m_nRebarType - 1;
		UpdateData(FALSE);
		return;
	}
	m_nRebarType = nChosen;
	EndDialog(IDOK);
}
