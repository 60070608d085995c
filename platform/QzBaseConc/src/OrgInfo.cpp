#include <QzBaseConc/OrgInfo.h>

#include "ArchiveVersion.h"

COrgInfo::COrgInfo() : m_nVersion(kVersion), m_dValue(0.0), m_nValue(1) {}

COrgInfo::~COrgInfo() {}

COrgInfo::COrgInfo(const COrgInfo& src) : COrgInfo()
{
	*this = src;
}

COrgInfo& COrgInfo::operator=(const COrgInfo& src)
{
	m_dValue = src.m_dValue;
	m_nValue = src.m_nValue;
	return *this;
}

void COrgInfo::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
		ar << static_cast<int>(kVersion) << m_dValue << m_nValue;
	else
	{
		m_nVersion = qz_conc_archive::ReadVersion(ar, kVersion);
		ar >> m_dValue >> m_nValue;
	}
}
