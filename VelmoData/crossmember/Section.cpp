#include "VelmoData/crossmember/Section.h"

CSection::CSection() : m_nenType(-1), m_nenDetType(-1), m_nenTypeNum(0), m_pMember(NULL)
{
}

CSection::~CSection()
{
	delete m_pMember;
}

CSection& CSection::operator=(const CSection& src)
{
	if (this == &src)
		return *this;
	CPlateBxObject::operator=(src);
	m_nenType = src.m_nenType;
	m_nenDetType = src.m_nenDetType;
	m_nenTypeNum = src.m_nenTypeNum;
	return *this;
}

void CSection::SetMemberObject(CPlateBxObject* pMember)
{
	if (pMember == m_pMember)
		return;
	delete m_pMember;
	m_pMember = pMember;
}
