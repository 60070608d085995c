#include "VelmoData/deckdata/AddRate.h"

namespace AddRateDefaults
{
constexpr double kRateSmall = 1.03;
constexpr double kRateLarge = 1.06;
constexpr double kDiaBoundary = 19.0;
}

CAddRate::CAddRate()
{
	using namespace AddRateDefaults;
	m_dRateMain = kRateLarge;
	m_dRateEtc = kRateSmall;
	SetDataDefault();
}

void CAddRate::SetDataDefault()
{
	using namespace AddRateDefaults;
	if (m_nType == 1)
	{
		m_dRateMain = kRateLarge;
		m_dRateEtc = kRateSmall;
		m_dDiaBoundary = 0;
	}
	else
	{
		m_dRateLower = kRateSmall;
		m_dRateUpper = kRateLarge;
		m_dDiaBoundary = kDiaBoundary;
	}
}

void CAddRate::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion) << m_nType;
		ar << m_dRateLower << m_dRateUpper << m_dRateMain << m_dRateEtc << m_dDiaBoundary << m_dSigmaY;
		return;
	}
	int nVersion = 0;
	ar >> nVersion >> m_nType;
	ar >> m_dRateLower >> m_dRateUpper >> m_dRateMain;
	if (nVersion > 1)
		ar >> m_dRateEtc >> m_dDiaBoundary;
	if (nVersion > 0)
		ar >> m_dSigmaY;
}
