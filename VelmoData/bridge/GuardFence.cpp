#include "VelmoData/bridge/GuardFence.h"

CGuardFence::CGuardFence()
	: m_D1(0), m_W1(0), m_W2(0), m_W3(0), m_W4(0), m_W5(0), m_H1(0), m_H2(0), m_H3(0), m_nPlace(-1)
{
}

CGuardFence::~CGuardFence() = default;

void CGuardFence::Serialize(CArchive& ar)
{
	long nReserved = 0;
	if (ar.IsStoring())
	{
		ar << nReserved;
		ar << m_D1 << m_W1 << m_W2 << m_W3 << m_W4 << m_W5 << m_H1 << m_H2 << m_H3 << m_nPlace;
	}
	else
	{
		ar >> nReserved;
		ar >> m_D1 >> m_W1 >> m_W2 >> m_W3 >> m_W4 >> m_W5 >> m_H1 >> m_H2 >> m_H3 >> m_nPlace;
	}
}
