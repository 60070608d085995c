#include <QzGhostConc/Epsillon.h>

double CEpsillon::GetDistCss() const
{
	return m_dDistCss1 + m_dDistCss2;
}

double CEpsillon::GetDistTss() const
{
	return m_dDistTss1 + m_dDistTss2;
}
