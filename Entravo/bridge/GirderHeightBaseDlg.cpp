#include "Entravo/bridge/GirderHeightBaseDlg.h"

#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

namespace GirderHeightBaseParts
{
// Per choice: its radio button, its picture button, and the pictures of
// the button (up and pressed; focused and disabled show the up picture).
struct HeightBaseChoice
{
	UINT nRadio, nPicture, nUp, nDown;
	const char* szRadio;
};
const HeightBaseChoice kHeightBaseControls[CGirderHeightBaseDlg::kChoices] = {
    {13795, 13791, 12175, 12174, "   내측,하판내측(기본타입)"},
    {13794, 13790, 12173, 12172, "   상판외측,하판외측(소수주거더교타입)"},
    {13793, 13789, 12171, 12170, "   상판내측,하판외측"},
    {13792, 13788, 12169, 12168, "   상판외측,하판내측"}};
// The one choice of a turnover-girder bridge.
constexpr int kHeightBaseTUChoice = 1;
// A row of the template: the picture (100 x 64 pixels) and its radio (dialog units).
constexpr int kHeightBaseRowHeight = 46;
}
using namespace GirderHeightBaseParts;

const char* const CGirderHeightBaseDlg::kChoiceTexts[kChoices] = {
    "상판내측, 하판내측 (기본타입)", "상판외측, 하판외측 (소수주거더교타입)", "상판내측, 하판외측",
    "상판외측, 하판내측"};

BEGIN_MESSAGE_MAP(CGirderHeightBaseDlg, CUserDialog)
ON_CONTROL_RANGE(BN_CLICKED, 13788, 13791, &CGirderHeightBaseDlg::OnButtonPicture)
END_MESSAGE_MAP()

CGirderHeightBaseDlg::CGirderHeightBaseDlg(CWnd* pParent) : CUserDialog(IDD, pParent)
{
	const int cy = 4 * kHeightBaseRowHeight + 30;
	std::vector<CDlgItemTemplate> items;
	// The radios first, one group in the order of the choices.
	for (int i = 0; i < kChoices; ++i)
		items.push_back({kHeightBaseControls[i].nRadio, "AUTORADIOBUTTON", kHeightBaseControls[i].szRadio, 80, 7 + i * kHeightBaseRowHeight + 16,
		                   150, 10, (i == 0 ? WS_GROUP : 0u) | WS_TABSTOP});
	for (int i = 0; i < kChoices; ++i)
		items.push_back({kHeightBaseControls[i].nPicture, "PUSHBUTTON", "", 7, 7 + i * kHeightBaseRowHeight, 67, 43, WS_TABSTOP});
	items.push_back({IDOK, "DEFPUSHBUTTON", "확인", 124, cy - 21, 50, 14, WS_TABSTOP});
	items.push_back({IDCANCEL, "PUSHBUTTON", "취소", 179, cy - 21, 50, 14, WS_TABSTOP});
	AfxRegisterTemplateOnce(IDD, "거더높이 상하부기준", 236, cy, std::move(items));
}

void CGirderHeightBaseDlg::DoDataExchange(CDataExchange* pDX)
{
	CUserDialog::DoDataExchange(pDX);
	DDX_Radio(pDX, kHeightBaseControls[0].nRadio, m_nType);
	for (int i = 0; i < kChoices; ++i)
		DDX_Control(pDX, (int)kHeightBaseControls[i].nPicture, m_btnPicture[i]);
}

BOOL CGirderHeightBaseDlg::OnInitDialog()
{
	CUserDialog::OnInitDialog();
	for (int i = 0; i < kChoices; ++i)
	{
		const HeightBaseChoice& k = kHeightBaseControls[i];
		// On a turnover-girder bridge the other choices show their pressed
		// picture in every state.
		const UINT nUp = (m_nTUGir == 1 && i != kHeightBaseTUChoice) ? k.nDown : k.nUp;
		m_btnPicture[i].LoadBitmaps(nUp, k.nDown, nUp, nUp);
		m_btnPicture[i].SizeToContent();
	}
	m_nType = -1;
	for (int i = 0; i < kChoices; ++i)
		if (m_strText == kChoiceTexts[i])
			m_nType = i;
	if (m_nTUGir == 1)
		for (int i = 0; i < kChoices; ++i)
			if (i != kHeightBaseTUChoice)
			{
				GetDlgItem((int)kHeightBaseControls[i].nRadio)->EnableWindow(FALSE);
				m_btnPicture[i].EnableWindow(FALSE);
			}
	UpdateData(FALSE);
	return TRUE;
}

void CGirderHeightBaseDlg::OnButtonPicture(UINT nID)
{
	for (int i = 0; i < kChoices; ++i)
		if (kHeightBaseControls[i].nPicture == nID)
			m_nType = i;
	UpdateData(FALSE);
}

void CGirderHeightBaseDlg::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	if (m_nType >= 0 && m_nType < kChoices)
		m_strText = kChoiceTexts[m_nType];
	EndDialog(IDOK);
}
