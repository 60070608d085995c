#include <QzBaseConc/RebarShearDetail.h>

CRebarShearDetail::CRebarShearDetail()
{
	for (int& w : m_nWord)
		w = 0;
}

CRebarShearDetail::CRebarShearDetail(const CRebarShearDetail& src)
{
	*this = src;
}

CRebarShearDetail& CRebarShearDetail::operator=(const CRebarShearDetail& src)
{
	for (int i = 0; i < kWordCount; ++i)
		m_nWord[i] = src.m_nWord[i];
	return *this;
}
