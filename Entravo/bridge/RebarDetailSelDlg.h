#pragma once
// " 철근상세 선택": one of the 85 rebar detail types picked from two
// synchronised thumbnail lists (large pictures on the left, small ones on
// the right), as the popup of a rebar row's detail cell holding the type
// number as text.  It does not close while a list is still making its
// thumbnails.

#include "Entravo/framework/ShapeThumbListCtrl.h"

#include <XvGrid/GridCtrl.h>

class CRebarDetailSelDlg : public CUserDialog
{
public:
	enum { IDD = 12039 };
	static constexpr int kTypes = 85;

	explicit CRebarDetailSelDlg(CWnd* pParent = nullptr);

	void OnClickLarge(NMHDR* pNMHDR, LRESULT* pResult);
	void OnClickSmall(NMHDR* pNMHDR, LRESULT* pResult);
	void OnDblClkLarge(NMHDR* pNMHDR, LRESULT* pResult);
	void OnDblClkSmall(NMHDR* pNMHDR, LRESULT* pResult);

	CShapeThumbListCtrl& GetListLarge() { return m_listLarge; }
	CShapeThumbListCtrl& GetListSmall() { return m_listSmall; }
	BOOL IsBusy() const;

	CString m_sSelected;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;
	void OnOK() override;
	void OnCancel() override;
	void OnSize(UINT nType, int cx, int cy) override;

	DECLARE_MESSAGE_MAP()

private:
	// Selects item i of the list and shows it.
	static void SelectItem(CShapeThumbListCtrl& list, int i);
	void ShowChosen(int i);
	// The item clicked in one list is chosen in the other list too.
	void FollowClick(NMHDR* pNMHDR, CShapeThumbListCtrl& other);
	void Layout(int cx, int cy);
	BOOL RefuseWhileBusy();
	CShapeThumbListCtrl m_listLarge;
	CShapeThumbListCtrl m_listSmall;
};
