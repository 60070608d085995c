#include <Steelrol/TStandard.h>

void CTStandard::SetPaneText(int nPane, const CString& szText, int)
{
	if (m_pSink)
		m_pSink->SetPaneText(nPane, szText);
}

void CTStandard::ShowProgress(BOOL bShow)
{
	if (m_pSink)
		m_pSink->ShowProgress(bShow);
}

void CTStandard::SetProgressRange(int nLower, int nUpper)
{
	if (m_pSink)
		m_pSink->SetProgressRange(nLower, nUpper);
}

void CTStandard::SetProgressPos(int nPos)
{
	if (m_pSink)
		m_pSink->SetProgressPos(nPos);
}
