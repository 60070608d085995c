#include "Entravo/bridge/GuardFenceRebarTypeDlg.h"

#include "Entravo/bridge/PopupControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QWidget>

#include <algorithm>

namespace GuardFenceRebarTypeParts
{
// The radios of the types 1 to 7, one group in this order.
constexpr UINT kTypeRadios[CGuardFenceRebarTypeDlg::kTypes] = {13560, 13559, 13558, 13557, 13553, 13552, 13551};
// The pictures of the types 1 to 7 (118 x 178 pixels), painted from
// (10, 20) pixels, 128 apart.
constexpr UINT kTypePictures[CGuardFenceRebarTypeDlg::kTypes] = {12225, 12224, 12223, 12222, 12221, 12220, 12219};
constexpr int kTypePictureX = 10, kTypePictureY = 20, kTypePictureStep = 128, kTypePictureW = 118;
// Dialog units of a picture's left edge and of the radio row below them.
constexpr int TypeDuOfPixelX(int px) { return (px * 4 + 3) / 6; }
constexpr int kTypeRadioRowY = 147;
}
using namespace GuardFenceRebarTypeParts;

CGuardFenceRebarTypeDlg::CGuardFenceRebarTypeDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
	constexpr int cx = 527;
	std::vector<CDlgItemTemplate> items;
	const char* const szTypes[kTypes] = {"타입1", "타입2", "타입3", "타입4", "타입5", "타입6", "타입7"};
	const int nRight = TypeDuOfPixelX(kTypePictureX + (kTypes - 1) * kTypePictureStep + kTypePictureW);
	items.push_back({(UINT)-1, "GROUPBOX", "배근타입", 4, kTypeRadioRowY - 14, nRight + 2, 30, 0});
	for (int i = 0; i < kTypes; ++i)
		items.push_back({kTypeRadios[i], "AUTORADIOBUTTON", szTypes[i],
		                   TypeDuOfPixelX(kTypePictureX + i * kTypePictureStep + kTypePictureW / 2) - 16, kTypeRadioRowY, 36, 10,
		                   (i == 0 ? WS_GROUP : 0u) | WS_TABSTOP});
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
	// The template's 527 units are narrower than the seven pictures in
	// pixels: the window widens to hold them whole.
	const int nNeed = kTypePictureX + kTypes * kTypePictureStep;
	if (m_hWnd->width() < nNeed)
		m_hWnd->resize(nNeed, m_hWnd->height());
	for (int i = 0; i < kTypes; ++i)
		ShowPopupPicture(this, kTypePictures[i], kTypePictureX + i * kTypePictureStep, kTypePictureY);
	m_nRadio = m_nRebarType - 1;
	CDialog::OnInitDialog();
	return TRUE;
}

void CGuardFenceRebarTypeDlg::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	const int nChosen = m_nRadio + 1;
	if (!IsTypeAllowed(m_nRebarType, nChosen))
	{
		AfxMessageBox("선택할수 없는 타입입니다.");
		m_nRadio = m_nRebarType - 1;
		UpdateData(FALSE);
		return;
	}
	m_nRebarType = nChosen;
	EndDialog(IDOK);
}
