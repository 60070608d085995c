#include "Velmo2010/shell/StatusProgressSink.h"

#include <Xtreme/StatusBar.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/Wnd.h>

CStatusProgressSink::CStatusProgressSink(CXTPStatusBar* pBar) : m_pBar(pBar) {}

CStatusProgressSink::~CStatusProgressSink()
{
	if (m_pProgress)
		m_pProgress->DestroyWindow();
}

void CStatusProgressSink::SetPaneText(int nPane, const CString& szText)
{
	if (m_pBar && nPane >= 0 && nPane < m_pBar->GetPaneCount())
		m_pBar->SetPaneText(nPane, szText);
}

CProgressCtrl* CStatusProgressSink::Progress()
{
	if (m_pProgress || !m_pBar)
		return m_pProgress.get();
	CWnd* pParent = CWnd::FromHandle(m_pBar);
	auto p = std::make_unique<CProgressCtrl>();
	const RECT rc = {kProgressLeft, kProgressTop, kProgressRight, kProgressBottom};
	if (!pParent || !p->Create(WS_CHILD | WS_VISIBLE, rc, pParent, kProgressId))
		return nullptr;
	m_pProgress = std::move(p);
	return m_pProgress.get();
}

void CStatusProgressSink::ShowProgress(BOOL bShow)
{
	if (CProgressCtrl* p = bShow ? Progress() : m_pProgress.get())
		p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CStatusProgressSink::SetProgressRange(int nLower, int nUpper)
{
	if (CProgressCtrl* p = Progress())
		p->SetRange32(nLower, nUpper);
}

void CStatusProgressSink::SetProgressPos(int nPos)
{
	if (CProgressCtrl* p = Progress())
		p->SetPos(nPos);
}

void* CStatusProgressSink::GetProgressWindow() const
{
	return m_pProgress ? static_cast<void*>(m_pProgress->GetSafeHwnd()) : nullptr;
}
