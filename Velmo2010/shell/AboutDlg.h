#pragma once
// The About box: the program's picture, "<name> Build Data", the maker's
// texts and two links (web page and mail) whose addresses are settings
// ("Program Option"/"HomePage" and "MailAddress").

#include <mfcwnd/Dialog.h>

class CAboutDlg : public CDialog
{
public:
	enum
	{
		IDD = 10017,
		IDC_WEB_LINK = 11006,
		IDC_BUILD_TEXT = 11009,
		IDC_MAIL_LINK = 11011
	};
	static constexpr UINT kPictureID = 205;
	// The links' colour in every state.
	static constexpr COLORREF kLinkColor = 0x00FF0000;

	explicit CAboutDlg(CWnd* pParent = nullptr);
	BOOL OnInitDialog() override;
};
