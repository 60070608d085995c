#pragma once
// The five option popups of the main-bar assembly step: the end shape of the
// upper bars, the placement of the lower bars in the centre part, the
// anchorage basis, the cycle count and the separation at the cantilever
// haunch.  Each opens on the deck's value, writes the choice back on OK and
// writes nothing on Cancel; the owning step decides what to rebuild.
// The popups are plain modal dialogs with OK (1) and Cancel (2); their radio
// buttons are 13560, 13559, 13558 in template order.

#include <XvGrid/GridCtrl.h>

#include <initializer_list>
#include <vector>

class CRimvoData;

class CMainRebarOptionDlg : public CUserDialog
{
public:
	enum : UINT
	{
		IDC_RADIO_FIRST = 13560,
		IDC_RADIO_SECOND = 13559,
		IDC_RADIO_THIRD = 13558
	};
	// Set by the owning step before DoModal; not owned.
	CRimvoData* m_pDeckData = nullptr;
	// Index of the checked radio in template order, -1 when none.
	int m_nRadio = -1;

protected:
	struct Choice
	{
		const char* szText;
		UINT nPicture;  // 0: no picture
	};
	CMainRebarOptionDlg(UINT nIDD, const char* szCaption, std::initializer_list<Choice> choices, CWnd* pParent);
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	// The radio value the deck's field gives on opening.
	virtual void ReadDeck() = 0;

private:
	std::vector<UINT> m_arrPicture;
};

class CMainRebarShapeDlg : public CMainRebarOptionDlg
{
public:
	enum { IDD = 12105 };
	explicit CMainRebarShapeDlg(CWnd* pParent = nullptr);

protected:
	void ReadDeck() override;
	void OnOK() override;
};

class CLowerMainRebarCenDlg : public CMainRebarOptionDlg
{
public:
	enum { IDD = 12106 };
	explicit CLowerMainRebarCenDlg(CWnd* pParent = nullptr);

protected:
	BOOL OnInitDialog() override;
	void ReadDeck() override;
	void OnOK() override;
};

class CMainRebarSettleDlg : public CMainRebarOptionDlg
{
public:
	enum { IDD = 12104 };
	explicit CMainRebarSettleDlg(CWnd* pParent = nullptr);

protected:
	void ReadDeck() override;
	void OnOK() override;
};

class CMainRebarCycleDlg : public CMainRebarOptionDlg
{
public:
	enum { IDD = 12109 };
	explicit CMainRebarCycleDlg(CWnd* pParent = nullptr);

protected:
	void ReadDeck() override;
	void OnOK() override;
};

class CCantileverHunchSepDlg : public CMainRebarOptionDlg
{
public:
	enum { IDD = 12108 };
	explicit CCantileverHunchSepDlg(CWnd* pParent = nullptr);

protected:
	void ReadDeck() override;
	void OnOK() override;
	void OnRadioClicked();
	DECLARE_MESSAGE_MAP()
};
