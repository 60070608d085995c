#include <QzBaseConc/PileAttr.h>

#include "ArchiveVersion.h"

CPileAttr::CPileAttr()
	: m_nVersion(0), m_nKind1(-1), m_nKind2(-1), m_dValue1(0.0), m_dValue2(0.0), m_dValue3(0.0), m_nOption(-1),
	  m_dValue4(0.0)
{
}

CPileAttr::~CPileAttr() {}

CPileAttr::CPileAttr(const CPileAttr& src) : CPileAttr()
{
	*this = src;
}

CPileAttr& CPileAttr::operator=(const CPileAttr& src)
{
	m_nKind1 = src.m_nKind1;
	m_nKind2 = src.m_nKind2;
	m_dValue1 = src.m_dValue1;
	m_dValue2 = src.m_dValue2;
	m_dValue3 = src.m_dValue3;
	m_nOption = src.m_nOption;
	m_dValue4 = src.m_dValue4;
	m_xyPos = src.m_xyPos;
	return *this;
}

void CPileAttr::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion);
		ar << m_nKind1 << m_nKind2;
		ar << m_dValue1 << m_dValue2 << m_dValue3;
		ar << m_nOption;
		ar << m_dValue4;
		ar << m_xyPos;
		return;
	}
	const int nVersion = qz_conc_archive::ReadVersion(ar, kVersion);
	m_nVersion = nVersion;
	ar >> m_nKind1 >> m_nKind2;
	ar >> m_dValue1 >> m_dValue2;
	if (nVersion >= 2)
	{
		ar >> m_dValue3;
		ar >> m_nOption;
	}
	else if (nVersion == 1)
	{
		// Version 1 kept a flag here; a cleared flag meant the second value
		// was really the third.
		int nFlag = 0;
		ar >> nFlag;
		if (nFlag != 0)
			m_nOption = -1;
		else
		{
			m_nOption = 1;
			m_dValue3 = m_dValue2;
			m_dValue2 = 0.0;
		}
	}
	ar >> m_dValue4;
	ar >> m_xyPos;
}
