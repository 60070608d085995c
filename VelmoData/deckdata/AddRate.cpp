#include "VelmoData/deckdata/AddRate.h"

namespace AddRateDefaults
{
constexpr double kRateSmall = 1.03;
constexpr double kRateLarge = 1.06;
constexpr double kDiaBoundary = 19.0;
}

void CAddRate::SetDataDefault()
{
	using namespace AddRateDefaults;
	if (m_nType == 0)
	{
		m_dRateUnderDia = kRateSmall;
		m_dRateOverDia = kRateLarge;
		m_dDiaBase = kDiaBoundary;
	}
	else
	{
		m_dRateMainBar = kRateLarge;
		m_dRateEtcBar = kRateSmall;
		m_dDiaBase = 0;
	}
}

void CAddRate::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion) << m_nType;
		ar << m_dRateUnderDia << m_dRateOverDia << m_dRateMainBar << m_dRateEtcBar << m_dDiaBase << m_dFyBase;
		return;
	}
	int nVersion = 0;
	ar >> nVersion >> m_nType;
	ar >> m_dRateUnderDia >> m_dRateOverDia >> m_dRateMainBar;
	if (nVersion > 1)
		ar >> m_dRateEtcBar >> m_dDiaBase;
	if (nVersion > 0)
		ar >> m_dFyBase;
}
