/*
 * Builds the about box from a template registered in code instead of a resource script.
 * Constructing a dialog registers the picture control class and the layout, so both exist before
 * the window is created. On initialisation the caption, the build line and two links are filled
 * in, the link values coming from the application's profile.
 */
#include "Velmo2010/shell/AboutDlg.h"

#include "Velmo2010/shell/ResImage.h"
#include "Velmo2010/shell/VelmoApp.h"

#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <QLabel>
#include <QPixmap>
#include "Velmo2010/shell/ShellConst.h"

namespace
{
using shell_const::kStatic;
using shell_const::kSection;

void RegisterAboutTemplate()
{
	// Shared by every instance: the first dialog registers, later ones return at once.
	static bool s_done = false;
	if (s_done)
		return;
	s_done = true;
	AfxRegisterControlClass("VelmoAboutPicture", [](QWidget* parent, const CDlgItemTemplate&) -> QWidget* {
		auto* l = new QLabel(parent);
		// A picture that cannot be loaded leaves the label blank; the dialog still opens.
		const QImage img = VelmoResImage(CAboutDlg::kPictureID);
		if (!img.isNull())
			l->setPixmap(QPixmap::fromImage(img));
		l->setScaledContents(true);
		return l;
	});
	CDlgTemplate t;
	t.nIDD = CAboutDlg::IDD;
	t.cx = 235;
	t.cy = 100;
	t.items = {
	    {kStatic, "VelmoAboutPicture", "", 7, 7, 100, 71},
	    {CAboutDlg::IDC_BUILD_TEXT, "LTEXT", "", 114, 9, 114, 10},
	    {kStatic, "LTEXT", "(주)모르벡아이티", 114, 24, 114, 10},
	    {kStatic, "LTEXT", "Copyright (C) MorvekIT. All rights reserved.", 114, 36, 114, 18},
	    {CAboutDlg::IDC_WEB_LINK, "LTEXT", "", 114, 56, 114, 10},
	    {CAboutDlg::IDC_MAIL_LINK, "LTEXT", "", 114, 68, 114, 10},
	    {IDOK, "DEFPUSHBUTTON", "확인", 178, 81, 50, 14},
	};
	AfxRegisterDialogTemplate(t);
}

// A link in blue in every state, opened by the desktop; no tool tip.
void MakeLink(CWnd* pItem, const CString& sText, const CString& sTarget)
{
	// A missing item or one that is not a QLabel is left untouched.
	auto* label = pItem != nullptr ? qobject_cast<QLabel*>(pItem->GetSafeHwnd()) : nullptr;
	if (label == nullptr)
		return;
	const QColor blue(GetRValue(CAboutDlg::kLinkColor), GetGValue(CAboutDlg::kLinkColor), GetBValue(CAboutDlg::kLinkColor));
	label->setTextFormat(Qt::RichText);
	label->setOpenExternalLinks(true);
	label->setToolTip(QString());
	// Without a target there is no anchor, so nothing to click. Escaping keeps & or < in a profile
	// value from being read as markup, and the multi-argument arg() fills all places in one pass,
	// so a %20 in an address stays as it is.
	if (sTarget.IsEmpty())
		label->setText(QString("<span style=\"color:%1\">%2</span>").arg(blue.name(), QStr(sText).toHtmlEscaped()));
	else
		label->setText(QString("<a href=\"%1\" style=\"color:%2\">%3</a>")
		                   .arg(QStr(sTarget).toHtmlEscaped(), blue.name(), QStr(sText).toHtmlEscaped()));
}
} // namespace

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterAboutTemplate(); }

BOOL CAboutDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	CString sCaption;
	sCaption.Format("%s정보", g_szVelmoProgramName);
	SetWindowText(sCaption);
	CString sBuild;
	sBuild.Format("%s Build Data", g_szVelmoProgramName);
	SetDlgItemText(IDC_BUILD_TEXT, sBuild);
	CString sWeb, sMail;
	if (CWinApp* app = AfxGetApp())
	{
		sWeb = app->GetProfileString(kSection, "HomePage", "");
		sMail = app->GetProfileString(kSection, "MailAddress", "");
	}
	MakeLink(GetDlgItem(IDC_WEB_LINK), sWeb, sWeb);
	// The prefix is added just to a non-empty address; a bare "mailto:" would count as a target.
	MakeLink(GetDlgItem(IDC_MAIL_LINK), sMail, sMail.IsEmpty() ? CString() : CString("mailto:") + sMail);
	return TRUE;
}
