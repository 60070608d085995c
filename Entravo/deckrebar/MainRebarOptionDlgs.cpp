#include "Entravo/deckrebar/MainRebarOptionDlgs.h"

#include "Entravo/bridge/PopupControls.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <algorithm>

namespace
{
// Each choice stands in a column of its own: its picture (about 64 x 48
// pixels) above, its radio button with the text under it.
constexpr int kColumnWidth = 84;
constexpr int kPictureTop = 6;
constexpr int kRadioTop = 46;
constexpr int kButtonTop = 64;
constexpr int kHeight = 84;
constexpr UINT kRadioIDs[3] = {CMainRebarOptionDlg::IDC_RADIO_FIRST, CMainRebarOptionDlg::IDC_RADIO_SECOND,
                               CMainRebarOptionDlg::IDC_RADIO_THIRD};
}

CMainRebarOptionDlg::CMainRebarOptionDlg(UINT nIDD, const char* szCaption, std::initializer_list<Choice> choices,
                                         CWnd* pParent)
    : CUserDialog(nIDD, pParent)
{
	for (const Choice& c : choices)
		m_arrPicture.push_back(c.nPicture);
	if (AfxFindDialogTemplate(nIDD) != nullptr)
		return;
	CDlgTemplate t;
	t.nIDD = nIDD;
	t.caption = szCaption;
	t.cx = std::max<int>(96, (int)choices.size() * kColumnWidth + 8);
	t.cy = kHeight;
	int i = 0;
	for (const Choice& c : choices)
	{
		t.items.push_back({kRadioIDs[i], "AUTORADIOBUTTON", c.szText, 6 + i * kColumnWidth, kRadioTop, kColumnWidth - 6,
		                   10, i == 0 ? (DWORD)(WS_GROUP | WS_TABSTOP) : 0u});
		++i;
	}
	t.items.push_back({IDOK, "DEFPUSHBUTTON", "확 인", t.cx - 88, kButtonTop, 40, 14, WS_TABSTOP});
	t.items.push_back({IDCANCEL, "PUSHBUTTON", "취 소", t.cx - 44, kButtonTop, 40, 14, WS_TABSTOP});
	AfxRegisterDialogTemplate(t);
}

void CMainRebarOptionDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, IDC_RADIO_FIRST, m_nRadio);
}

BOOL CMainRebarOptionDlg::OnInitDialog()
{
	for (size_t i = 0; i < m_arrPicture.size(); ++i)
		if (m_arrPicture[i] != 0)
		{
			const CRect r = AfxMapDialogRect(6 + (int)i * kColumnWidth, kPictureTop, 0, 0);
			ShowPopupPicture(this, m_arrPicture[i], r.left, r.top);
		}
	if (m_pDeckData != nullptr)
		ReadDeck();
	CUserDialog::OnInitDialog();
	return TRUE;
}

// ---- upper bar shape ------------------------------------------------------------------------

CMainRebarShapeDlg::CMainRebarShapeDlg(CWnd* pParent)
    : CMainRebarOptionDlg(IDD, "주철근 배치옵션", {{"상면직선타입", 12208}, {"상면ㄱ타입", 12206}}, pParent)
{
	m_nRadio = 0;
}

void CMainRebarShapeDlg::ReadDeck() { m_nRadio = m_pDeckData->m_nTypeMainRebarUp; }

void CMainRebarShapeDlg::OnOK()
{
	UpdateData(TRUE);
	if (m_pDeckData != nullptr)
		m_pDeckData->m_nTypeMainRebarUp = m_nRadio;
	EndDialog(IDOK);
}

// ---- lower bars in the centre part ----------------------------------------------------------

CLowerMainRebarCenDlg::CLowerMainRebarCenDlg(CWnd* pParent)
    : CMainRebarOptionDlg(IDD, "하부주철근 중앙부배치옵션", {{"분리배치", 0}, {"중앙부배치", 12200}, {"전체배치", 12201}},
                          pParent)
{
}

BOOL CLowerMainRebarCenDlg::OnInitDialog()
{
	CMainRebarOptionDlg::OnInitDialog();
	// Separate placement is not offered yet: its radio stays in the group
	// (the values keep their meaning) but cannot be seen or chosen.
	if (CWnd* pSep = GetDlgItem(IDC_RADIO_FIRST))
	{
		pSep->ShowWindow(SW_HIDE);
		pSep->EnableWindow(FALSE);
	}
	return TRUE;
}

void CLowerMainRebarCenDlg::ReadDeck() { m_nRadio = m_pDeckData->m_nTypeMainLowerCenter; }

void CLowerMainRebarCenDlg::OnOK()
{
	UpdateData(TRUE);
	// Separate placement is refused before anything is stored: a Cancel
	// afterwards leaves the deck as it was.
	if (m_nRadio == 0)
	{
		AfxMessageBox("분리배치는 추후 지원예정입니다.");
		return;
	}
	if (m_pDeckData != nullptr && m_nRadio > 0)
		m_pDeckData->m_nTypeMainLowerCenter = m_nRadio;
	EndDialog(IDOK);
}

// ---- anchorage basis ------------------------------------------------------------------------

CMainRebarSettleDlg::CMainRebarSettleDlg(CWnd* pParent)
    : CMainRebarOptionDlg(IDD, "정착장 설치옵션", {{"헌치 상단부 기준", 12195}, {"헌치 하단부 기준", 12196}}, pParent)
{
}

// Basis 2 (inner face of the web) has no radio: nothing is checked then.
void CMainRebarSettleDlg::ReadDeck() { m_nRadio = m_pDeckData->m_nTypeAnchorBase; }

void CMainRebarSettleDlg::OnOK()
{
	UpdateData(TRUE);
	// Nothing checked (the basis is 2, the inner face of the web, which has
	// no radio here): the stored basis stays.
	if (m_pDeckData != nullptr && m_nRadio >= 0)
		m_pDeckData->m_nTypeAnchorBase = m_nRadio;
	EndDialog(IDOK);
}

// ---- cycle count ----------------------------------------------------------------------------

CMainRebarCycleDlg::CMainRebarCycleDlg(CWnd* pParent)
    : CMainRebarOptionDlg(IDD, "주철근Cycle수 설정", {{"1Cycle", 12251}, {"2Cycle", 12250}, {"4Cycle", 12249}}, pParent)
{
	m_nRadio = 1;
}

void CMainRebarCycleDlg::ReadDeck()
{
	// A count other than 1, 2 or 4 keeps the choice shown last.
	switch (m_pDeckData->m_nCountCycleMainRebar)
	{
	case 1: m_nRadio = 0; break;
	case 2: m_nRadio = 1; break;
	case 4: m_nRadio = 2; break;
	default: break;
	}
}

void CMainRebarCycleDlg::OnOK()
{
	UpdateData(TRUE);
	if (m_pDeckData != nullptr && m_nRadio >= 0 && m_nRadio <= 2)
		m_pDeckData->m_nCountCycleMainRebar = m_nRadio == 0 ? 1 : m_nRadio == 1 ? 2 : 4;
	EndDialog(IDOK);
}

// ---- separation at the cantilever haunch ---------------------------------------------------

BEGIN_MESSAGE_MAP(CCantileverHunchSepDlg, CUserDialog)
ON_BN_CLICKED(CMainRebarOptionDlg::IDC_RADIO_FIRST, &CCantileverHunchSepDlg::OnRadioClicked)
ON_BN_CLICKED(CMainRebarOptionDlg::IDC_RADIO_SECOND, &CCantileverHunchSepDlg::OnRadioClicked)
END_MESSAGE_MAP()

CCantileverHunchSepDlg::CCantileverHunchSepDlg(CWnd* pParent)
    : CMainRebarOptionDlg(IDD, "캔틸레버 헌치부 주철근분리", {{"분리", 0}, {"미분리", 0}}, pParent)
{
	m_nRadio = 0;
}

void CCantileverHunchSepDlg::ReadDeck() { m_nRadio = m_pDeckData->m_bDivideMainAtCantHunch != 0 ? 0 : 1; }

void CCantileverHunchSepDlg::OnRadioClicked()
{
	UpdateData(TRUE);
	UpdateData(FALSE);
}

void CCantileverHunchSepDlg::OnOK()
{
	UpdateData(TRUE);
	if (m_pDeckData != nullptr)
	{
		m_pDeckData->m_bDivideMainAtCantHunch = m_nRadio == 0 ? 1 : 0;
		const CRimvoBridge* pBridge = m_pDeckData->GetBridgeLink();
		if (m_pDeckData->m_bDivideMainAtCantHunch != 0 && (pBridge == nullptr || !pBridge->IsCantileverHunch()))
		{
			AfxMessageBox("캔틸레버부에 슬래브 헌치가 없기 때문에 분리할수 없습니다.");
			m_pDeckData->m_bDivideMainAtCantHunch = 0;
		}
	}
	EndDialog(IDOK);
}
