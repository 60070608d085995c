#include "Entravo/bridge/InstallAtBlockoutDlg.h"

#include "Entravo/bridge/PopupControls.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/DialogTemplate.h>

namespace InstallAtBlockoutParts
{
enum : UINT
{
	IDC_RADIO_INSTALLED = 13625,
	IDC_RADIO_NOT = 13624
};
// The pictures (64 x 48 pixels) stand beside their radios.
constexpr int kBlockoutRadioX = 8, kBlockoutPictureX = 22, kBlockoutFirstY = 8, kBlockoutSecondY = 48;
}
using namespace InstallAtBlockoutParts;

const char* const CInstallAtBlockoutDlg::kInstalled = "설치";
const char* const CInstallAtBlockoutDlg::kNotInstalled = "미설치";

CInstallAtBlockoutDlg::CInstallAtBlockoutDlg(UINT nIDD, const char* szCaption, int nHeight, UINT nPictureInstalled,
                                             UINT nPictureNot, CWnd* pParent)
    : CTwoChoicePopup(nIDD, pParent, IDC_RADIO_INSTALLED, kInstalled, kNotInstalled, -1),
      m_nPictureInstalled(nPictureInstalled), m_nPictureNot(nPictureNot)
{
	AfxRegisterTemplateOnce(nIDD, szCaption, 91, nHeight, {{IDC_RADIO_INSTALLED, "AUTORADIOBUTTON", "", kBlockoutRadioX, kBlockoutFirstY + 12, 10, 10, WS_GROUP | WS_TABSTOP},
	           {IDC_RADIO_NOT, "AUTORADIOBUTTON", "", kBlockoutRadioX, kBlockoutSecondY + 12, 10, 10, 0},
	           {IDOK, "DEFPUSHBUTTON", "확 인", 6, nHeight - 20, 38, 14, WS_TABSTOP},
	           {IDCANCEL, "PUSHBUTTON", "취 소", 47, nHeight - 20, 38, 14, WS_TABSTOP}});
}

CDialogInstallMainAtBlockout::CDialogInstallMainAtBlockout(CWnd* pParent)
    : CInstallAtBlockoutDlg(IDD, "무수축콘크리트 주철근 설치", 115, 12212, 12181, pParent)
{
}

CDialogInstallDistriAtBlockout::CDialogInstallDistriAtBlockout(CWnd* pParent)
    : CInstallAtBlockoutDlg(IDD, "무수축콘크리트 배력철근 설치", 117, 12213, 12182, pParent)
{
}

BOOL CInstallAtBlockoutDlg::OnInitDialog()
{
	const CRect first = AfxMapDialogRect(kBlockoutPictureX, kBlockoutFirstY, 0, 0);
	const CRect second = AfxMapDialogRect(kBlockoutPictureX, kBlockoutSecondY, 0, 0);
	ShowPopupPicture(this, m_nPictureInstalled, first.left, first.top);
	ShowPopupPicture(this, m_nPictureNot, second.left, second.top);
	return CTwoChoicePopup::OnInitDialog();
}
