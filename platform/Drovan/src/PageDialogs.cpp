#include "Drovan/PageDialogs.h"

CPageInfoDlg::~CPageInfoDlg() = default;

void CPageInfoDlg::ResetPageInfo()
{
	m_arrInfo.clear();
	m_arrList.clear();
	m_sPageInfo.Empty();
}

void CPageInfoDlg::AddPageInfo(const CString& sTitle, long nFirstPage, long nPageCount)
{
	m_arrInfo.push_back({sTitle, nFirstPage, nPageCount});
}

void CPageInfoDlg::SetListData()
{
	m_arrList.clear();
	m_sPageInfo.Empty();
	for (const CPageInfo& info : m_arrInfo)
	{
		CString sFirst, sCount;
		sFirst.Format("%ld", info.nFirstPage);
		sCount.Format("%ld", info.nPageCount);
		m_arrList.push_back({info.sTitle, sFirst, sCount});
		m_sPageInfo += info.sTitle + "\t" + sFirst + "\t" + sCount + "\n";
	}
}

void CPageInfoDlg::Show()
{
	if (m_fnShowWindow)
		m_fnShowWindow(kPageDlgShow);
}

CAlignSelectDlg::~CAlignSelectDlg() = default;

CNoteDlg::~CNoteDlg() = default;
