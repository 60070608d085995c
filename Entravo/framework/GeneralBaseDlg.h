#pragma once
// The base of every input step: its command and dialog numbers, caption,
// visited, error and modified flags, the preview tabs it reports and the
// window it shows in the input pane.  The steps of the input subsystems
// derive from it and give it its controls and preview drawing.

#include <mfc/Afx.h>

class CGeneralBaseStd;
class CDavaro;
class QWidget;

class CGeneralBaseDlg
{
public:
	CGeneralBaseDlg(UINT nIDD, LPCTSTR lpszCaption);
	virtual ~CGeneralBaseDlg();
	CGeneralBaseDlg(const CGeneralBaseDlg&) = delete;
	CGeneralBaseDlg& operator=(const CGeneralBaseDlg&) = delete;

	UINT GetIDD() const { return m_nIDD; }
	UINT GetMenuID() const { return m_nMenuID; }
	void SetMenuID(UINT n) { m_nMenuID = n; }
	CString GetCaption() const { return m_strCaption; }
	CGeneralBaseStd* GetStd() const { return m_pStd; }
	void SetParentStd(CGeneralBaseStd* p) { m_pStd = p; }

	BOOL IsUsedFlag() const { return m_bUsedFlag; }
	void SetUsedFlag(BOOL b) { m_bUsedFlag = b; }
	BOOL IsErrorInclude() const { return m_bErrorInclude; }
	void SetErrorInclude(BOOL b) { m_bErrorInclude = b; }
	BOOL IsModifyData() const { return m_bModifyData; }
	void SetModifyData(BOOL b) { m_bModifyData = b; }
	// Tells the main frame that the step's data changed (message 1324).
	void SetModifyInputData(BOOL bFlag);

	virtual BOOL IsValid() { return TRUE; }
	virtual void SetDataDefault() {}
	// Preview tabs of the step.
	virtual long GetTabCount() { return 0; }
	virtual CString GetTabTitle(long nTab) { (void)nTab; return CString(); }
	virtual void OnSelChangedTab(long nTab) { (void)nTab; }
	long GetCurTabNumber() const { return m_nCurTab; }
	void SetCurTabNumber(long n) { m_nCurTab = n; }
	// Draws the step's preview into its drawing.
	virtual void DrawInputDavaroView(BOOL bZoomAll) { (void)bZoomAll; }
	// Texts of the preview that name an item of the step: the view frames
	// them while the pointer rests on them and hands a clicked one over.
	virtual void SetFocusItem(CString sText) { (void)sText; }
	virtual BOOL IsFocusItem(CString sText)
	{
		(void)sText;
		return FALSE;
	}

	// The views the step draws into, set by the shell before the window exists.
	void SetView(void* pView, CDavaro* pDom)
	{
		m_pView = pView;
		m_pDom = pDom;
	}
	CDavaro* GetDavaro() const { return m_pDom; }

	// The step's window in the input pane; made on the first call (the
	// visited flag is set then).
	QWidget* GetWindow() const { return m_pWnd; }
	virtual QWidget* CreateWindow(QWidget* pParent);
	void DestroyWindow();
	void RemoveCaptionBar() {}

protected:
	UINT m_nIDD;
	UINT m_nMenuID = 0;
	CString m_strCaption;
	CGeneralBaseStd* m_pStd = nullptr;
	BOOL m_bUsedFlag = FALSE;
	BOOL m_bErrorInclude = FALSE;
	BOOL m_bModifyData = FALSE;
	long m_nCurTab = 0;
	void* m_pView = nullptr;
	CDavaro* m_pDom = nullptr;
	QWidget* m_pWnd = nullptr;
};
