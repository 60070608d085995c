#pragma once
// Whether rebar is placed in the non-shrink concrete of the deck's
// block-outs, chosen by picture as the popup of an option cell ("설치" or
// "미설치").  The main-bar and distribution-bar popups differ only in
// their template and pictures.

#include "Entravo/bridge/TwoChoicePopup.h"

class CInstallAtBlockoutDlg : public CTwoChoicePopup
{
public:
	static const char* const kInstalled;
	static const char* const kNotInstalled;

protected:
	// The template's id, caption and height (dialog units), and the
	// pictures beside the "installed" and "not installed" radios.
	CInstallAtBlockoutDlg(UINT nIDD, const char* szCaption, int nHeight, UINT nPictureInstalled,
	                      UINT nPictureNot, CWnd* pParent);

	// The pictures shown, then the radio of the cell's text checked.
	BOOL OnInitDialog() override;

private:
	UINT m_nPictureInstalled;
	UINT m_nPictureNot;
};

class CDialogInstallMainAtBlockout : public CInstallAtBlockoutDlg
{
public:
	enum { IDD = 12044 };
	explicit CDialogInstallMainAtBlockout(CWnd* pParent = nullptr);
};

class CDialogInstallDistriAtBlockout : public CInstallAtBlockoutDlg
{
public:
	enum { IDD = 12045 };
	explicit CDialogInstallDistriAtBlockout(CWnd* pParent = nullptr);
};
