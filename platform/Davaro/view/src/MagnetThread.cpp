#include "DavaroView/MagnetThread.h"

#include "DavaroView/DavaroView.h"

CMagnetThread::CMagnetThread(const CMagnetThread& s)
	: CThreadWork(), m_pView(s.m_pView), m_vPos(s.m_vPos), m_dTol(s.m_dTol), m_nBits(s.m_nBits), m_ptSnap(s.m_ptSnap), m_nSnapKind(s.m_nSnapKind)
{
}

CMagnetThread& CMagnetThread::operator=(const CMagnetThread& s)
{
	if (this != &s)
	{
		WaitForWork();
		m_pView = s.m_pView;
		m_vPos = s.m_vPos;
		m_dTol = s.m_dTol;
		m_nBits = s.m_nBits;
		m_ptSnap = s.m_ptSnap;
		m_nSnapKind = s.m_nSnapKind;
	}
	return *this;
}

CMagnetThread::~CMagnetThread() { WaitForWork(); }

void CMagnetThread::SetSearch(const CVector& vPos, double dTol, long nBits)
{
	m_vPos = vPos;
	m_dTol = dTol;
	m_nBits = nBits;
}

UINT CMagnetThread::DoWork()
{
	m_nSnapKind = 0;
	m_ptSnap = CDPoint(m_vPos.x, m_vPos.y);
	if (!m_pView || !m_pView->GetDavaro() || IsAbort())
		return 0;
	m_ptSnap = m_pView->GetDavaro()->FindSnapPoint(CDPoint(m_vPos.x, m_vPos.y), m_dTol, m_nBits, nullptr, &m_nSnapKind);
	return m_nSnapKind ? 1 : 0;
}
