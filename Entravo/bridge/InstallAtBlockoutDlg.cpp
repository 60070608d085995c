#include "Entravo/bridge/InstallAtBlockoutDlg.h"

#include "Entravo/bridge/PopupControls.h"

#include <mfcwnd/DataExchange.h>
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
    : CUserDialog(nIDD, pParent), m_nPictureInstalled(nPictureInstalled), m_nPictureNot(nPictureNot)
{
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = nIDD;
	t.caption = szCaption;
	t.cx = 91;
	t.cy = nHeight;
	t.items = {{IDC_RADIO_INSTALLED, "AUTORADIOBUTTON", "", kBlockoutRadioX, kBlockoutFirstY + 12, 10, 10, WS_GROUP | WS_TABSTOP},
	           {IDC_RADIO_NOT, "AUTORADIOBUTTON", "", kBlockoutRadioX, kBlockoutSecondY + 12, 10, 10, 0},
	           {IDOK, "DEFPUSHBUTTON", "확 인", 6, nHeight - 20, 38, 14, WS_TABSTOP},
	           {IDCANCEL, "PUSHBUTTON", "취 소", 47, nHeight - 20, 38, 14, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
}

CDialogInstallMainAtBlockout::CDialogInstallMainAtBlockout(CWnd* pParent)
    : CInstallAtBlockoutDlg(IDD, "무수축콘크리트 주철근 설치", 115, 12212, 12181, pParent)
{
}

CDialogInstallDistriAtBlockout::CDialogInstallDistriAtBlockout(CWnd* pParent)
    : CInstallAtBlockoutDlg(IDD, "무수축콘크리트 배력철근 설치", 117, 12213, 12182, pParent)
{
}

void CInstallAtBlockoutDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, IDC_RADIO_INSTALLED, m_nRadio);
}

BOOL CInstallAtBlockoutDlg::OnInitDialog()
{
	const CRect first = AfxMapDialogRect(kBlockoutPictureX, kBlockoutFirstY, 0, 0);
	const CRect second = AfxMapDialogRect(kBlockoutPictureX, kBlockoutSecondY, 0, 0);
	ShowPopupPicture(this, m_nPictureInstalled, first.left, first.top);
	ShowPopupPicture(this, m_nPictureNot, second.left, second.top);
	m_nRadio = m_strText == kInstalled ? 0 : m_strText == kNotInstalled ? 1 : -1;
	CUserDialog::OnInitDialog();
	return TRUE;
}

void CInstallAtBlockoutDlg::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	if (m_nRadio == 0)
		m_strText = kInstalled;
	else if (m_nRadio == 1)
		m_strText = kNotInstalled;
	EndDialog(IDOK);
}
