#include "Velmo2010/shell/UpgradeInfoDlg.h"

#include "Velmo2010/shell/VelmoApp.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QUrl>

#include <cstdlib>
#include "Velmo2010/shell/ShellConst.h"

namespace
{
using shell_const::kSection;
const char kEntry[] = "CheckVersion";
// The maker's site as the upgrade text names it.
const char kMakerSite[] = "모르벡아이티 홈페이지";
constexpr int kSeparatorLength = 51;
using shell_const::kStatic;
// Keeps the last line in view as the text grows.
constexpr DWORD kEsAutoVScroll = 0x0040;

void RegisterTemplates()
{
	static bool s_done = false;
	if (s_done)
		return;
	s_done = true;
	// The program's icon beside the upgrade text.
	AfxRegisterControlClass("VelmoIcon", [](QWidget* parent, const CDlgItemTemplate&) -> QWidget* {
		auto* l = new QLabel(parent);
		QIcon icon = QApplication::windowIcon();
		if (icon.isNull())
			icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
		l->setPixmap(icon.pixmap(32, 32));
		return l;
	});

	CDlgTemplate up;
	up.nIDD = CUpgradeInfoDlg::IDD;
	up.caption = "프로그램 업그레이드 정보";
	up.cx = 213;
	up.cy = 140;
	up.pointSize = 10;
	up.items = {
	    {CUpgradeInfoDlg::IDC_UPGRADE_TEXT, "EDITTEXT", "", 7, 7, 199, 86,
	     ES_MULTILINE | kEsAutoVScroll | ES_WANTRETURN | ES_READONLY | WS_VSCROLL},
	    {kStatic, "LTEXT", "업그레이드 검사방법 :", 7, 101, 76, 10},
	    {CUpgradeInfoDlg::IDC_CHECK_INTERVAL, "COMBOBOX", "", 84, 99, 122, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
	    {kStatic, "VelmoIcon", "", 7, 116, 20, 20},
	    {CUpgradeInfoDlg::IDC_RUN_ZELPA, "PUSHBUTTON", "Zelpa 실행", 96, 119, 54, 15},
	    {IDCANCEL, "PUSHBUTTON", "닫 기", 154, 119, 52, 15},
	};
	AfxRegisterDialogTemplate(up);

}
} // namespace

const char* const CUpgradeInfoDlg::kIntervals[kIntervalCount] = {
    "프로그램 실행시 및 일정시간마다 체크", "프로그램 실행시 마다 체크", "매일 한번 체크",
    "일주일에 한번 체크",                   "한달에 한번 체크",         "검사안함"};

BEGIN_MESSAGE_MAP(CUpgradeInfoDlg, CDialog)
	ON_CBN_SELCHANGE(CUpgradeInfoDlg::IDC_CHECK_INTERVAL, &CUpgradeInfoDlg::OnSelChangeInterval)
	ON_BN_CLICKED(CUpgradeInfoDlg::IDC_RUN_ZELPA, &CUpgradeInfoDlg::OnRunZelpa)
END_MESSAGE_MAP()

CUpgradeInfoDlg::CUpgradeInfoDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplates(); }

CString CUpgradeInfoDlg::BuildUpgradeText(const CString& sCurrent, const CString& sNew)
{
	CString sep = " ";
	for (int i = 0; i < kSeparatorLength; ++i)
		sep += "=";
	CString s;
	s.Format("\r\n >> %s에서 프로그램이 업그레이드 되었습니다. !\r\n\r\n%s\r\n >> 현재 Build Version : %s\r\n"
	         " >> 업그레이드 Build Version : %s\r\n%s\r\n\r\n",
	         kMakerSite, (LPCTSTR)sep, (LPCTSTR)sCurrent, (LPCTSTR)sNew, (LPCTSTR)sep);
	return s;
}

void CUpgradeInfoDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_CHECK_INTERVAL, m_ctlInterval);
	DDX_Text(pDX, IDC_UPGRADE_TEXT, m_strText);
}

BOOL CUpgradeInfoDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	m_ctlInterval.ResetContent();
	for (const char* s : kIntervals)
		m_ctlInterval.AddString(s);
	int n = 0;
	if (CWinApp* app = AfxGetApp())
		n = std::atoi(app->GetProfileString(kSection, kEntry, ""));
	if (n < 0 || n >= kIntervalCount)
		n = 0;
	m_ctlInterval.SetCurSel(n);
	return TRUE;
}

void CUpgradeInfoDlg::OnSelChangeInterval()
{
	CString s;
	s.Format("%d", m_ctlInterval.GetCurSel());
	if (CWinApp* app = AfxGetApp())
		app->WriteProfileString(kSection, kEntry, s);
}

void CUpgradeInfoDlg::OnRunZelpa()
{
	CString sExe;
	if (CVelmoApp* app = VelmoGetApp())
		sExe = app->GetFixedDirectory();
	sExe += "/ZelpaCul.exe";
	if (!QFileInfo::exists(QStr(sExe)) || !QDesktopServices::openUrl(QUrl::fromLocalFile(QStr(sExe))))
		AfxMessageBox(CString("'") + sExe + "' 파일을 찾을 수 없습니다.", MB_OK | MB_ICONEXCLAMATION);
	OnCancel();
}
