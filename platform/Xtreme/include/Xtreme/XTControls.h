#pragma once
// Dialog controls of the UI kit: the tab control (10049 to the parent
// before a change of selection by the person, 10048 after it), the flat
// combo box, the colour picker (notification 10028 when a colour is
// chosen) and the flat button.

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>

// ON_CPN_XT_SELENDOK(id, &CMyDlg::OnColorChosen)
#define ON_CPN_XT_SELENDOK(id, memberFxn) ON_CONTROL(CPN_XT_SELENDOK, id, memberFxn)

class CXTTabCtrl : public CWnd
{
public:
	int InsertItem(int nItem, LPCTSTR lpszItem);
	BOOL DeleteAllItems();
	BOOL DeleteItem(int nItem);
	int GetItemCount() const;
	int GetCurSel() const;
	// A program's change: no messages, as the window system does it.
	int SetCurSel(int nItem);
	CString GetItemText(int nItem) const;
	void SetPadding(CSize size);
	// The person picks tab nItem: 10049, the change, 10048.
	void SelectByUser(int nItem);

protected:
	void PreSubclassWindow() override;
};

class CXTFlatComboBox : public CComboBox
{
};

class CXTColorPicker : public CButton
{
public:
	COLORREF GetColor() const { return m_crColor; }
	void SetColor(COLORREF cr);
	// The person chose a colour: stored, shown, 10028 to the parent.
	void ChooseColor(COLORREF cr);

protected:
	void PreSubclassWindow() override;

private:
	void Show();
	COLORREF m_crColor = 0;
};

class CBitmap;

// A flat button that may show a picture in place of its text.
class CXTPButton : public CButton
{
public:
	void SetFlatStyle(BOOL bFlat = TRUE);
	// The picture (copied) at its size; a null bitmap takes it away.
	BOOL SetBitmap(CSize size, CBitmap* pBitmap);
	BOOL HasBitmap() const { return m_bHasBitmap; }

private:
	BOOL m_bHasBitmap = FALSE;
};
