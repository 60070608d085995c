#include "VelmoData/deckdata/GuardFenceRebar.h"

CGuardFenceRebar::CGuardFenceRebar() : m_nTypeShearBar(0), m_nCntMainBarSet(0)
{
}

CGuardFenceRebar::~CGuardFenceRebar() = default;

CGuardFenceRebar& CGuardFenceRebar::operator=(const CGuardFenceRebar& src)
{
	if (this == &src)
		return *this;
	m_sTextMark = src.m_sTextMark;
	m_nTypeShearBar = src.m_nTypeShearBar;
	m_nCntMainBarSet = src.m_nCntMainBarSet;
	m_dFck = src.m_dFck;
	return *this;
}

void CGuardFenceRebar::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion) << m_sTextMark;
		ar << static_cast<int>(m_nTypeShearBar) << static_cast<int>(m_nCntMainBarSet);
		return;
	}
	int nVersion = 0, nType = 0, nCnt = 0;
	ar >> nVersion >> m_sTextMark >> nType >> nCnt;
	m_nTypeShearBar = nType;
	m_nCntMainBarSet = nCnt;
}
