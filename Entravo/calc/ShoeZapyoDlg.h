#pragma once
// "교량받침 좌표": the plan point of every bearing of the bridge in a
// read-only grid, one row per bearing line and support.  The caller sets
// the bridge and one value of the bridge before DoModal.  The deck checks
// complete it (coordinates by elevation and the drawings).

#include <mfcwnd/Dialog.h>
#include <XvGrid/GridCtrl.h>

class CDararIzidurApp;

class CShoeZapyoDlg : public CDialog
{
public:
	enum { IDD = 12007 };

	explicit CShoeZapyoDlg(CWnd* pParent = nullptr);

	CDararIzidurApp* m_pBridge = nullptr;
	long m_nValue = 0;
	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

private:
	CGridCtrl m_Grid;
};
