#pragma once
// The page library's small dialogs as the sheets' side sees them: each holds
// the values it edits, and the window library shows it through a hook (the
// page library itself draws no window).

#include <mfc/Afx.h>

#include <DavaroGeo/DRect.h>

#include <functional>
#include <vector>

// SW_SHOW of the window library.
constexpr int kPageDlgShow = 5;

// The page-information window: one row per page group with its title, its
// first page and its page count.
class CPageInfoDlg
{
public:
	struct CPageInfo
	{
		CString sTitle;
		long nFirstPage = 0;
		long nPageCount = 0;
	};

	CPageInfoDlg() = default;
	~CPageInfoDlg();
	CPageInfoDlg(const CPageInfoDlg&) = delete;
	CPageInfoDlg& operator=(const CPageInfoDlg&) = delete;
	// Forgets the groups added and the list made of them.
	void ResetPageInfo();
	void AddPageInfo(const CString& sTitle, long nFirstPage, long nPageCount);
	// Makes the list the window shows from the groups added: per row the
	// title, the first page and the page count as texts.
	void SetListData();
	const std::vector<CPageInfo>& GetPageInfo() const { return m_arrInfo; }
	const std::vector<std::vector<CString>>& GetListData() const { return m_arrList; }
	// Shows the window (the hook gets SW_SHOW).
	void Show();
	std::function<void(int)> m_fnShowWindow;
	CString m_sPageInfo;

private:
	std::vector<CPageInfo> m_arrInfo;
	std::vector<std::vector<CString>> m_arrList;
};

// The rectangle-information dialog: the two rectangles it edits and the block name.
class CRectInfoDlg
{
public:
	void SetBoundRect(CDRect* pRect1, CDRect* pRect2)
	{
		m_pRect1 = pRect1;
		m_pRect2 = pRect2;
	}
	void SetBlockName(const CString& sName) { m_sBlockName = sName; }
	CDRect* GetBoundRect1() const { return m_pRect1; }
	CDRect* GetBoundRect2() const { return m_pRect2; }
	CString GetBlockName() const { return m_sBlockName; }

private:
	CDRect* m_pRect1 = nullptr;
	CDRect* m_pRect2 = nullptr;
	CString m_sBlockName;
};

// The alignment choice dialog.
class CAlignSelectDlg
{
public:
	CAlignSelectDlg() = default;
	~CAlignSelectDlg();
	CAlignSelectDlg(const CAlignSelectDlg&) = delete;
	CAlignSelectDlg& operator=(const CAlignSelectDlg&) = delete;
	CStringArray m_arrName;
	long m_nSelect = 0;
};

// The note dialog.
class CNoteDlg
{
public:
	CNoteDlg() = default;
	~CNoteDlg();
	CNoteDlg(const CNoteDlg&) = delete;
	CNoteDlg& operator=(const CNoteDlg&) = delete;
	CStringArray m_arrNote;
};
