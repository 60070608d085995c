#include <QzGhostConc/DrawPM.h>

CDrawPM::CDrawPM()
{
	for (int& w : m_nWord)
		w = 0;
}

CDrawPM::CDrawPM(const CDrawPM& src)
{
	*this = src;
}

CDrawPM& CDrawPM::operator=(const CDrawPM& src)
{
	for (int i = 0; i < kWordCount; ++i)
		m_nWord[i] = src.m_nWord[i];
	return *this;
}
