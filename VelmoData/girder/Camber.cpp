#include "VelmoData/girder/Camber.h"

namespace
{
// Storage slot of each type index; -1 for a derived type (handled apart).
constexpr int kGenSlot[] = {0, 1, 2, 3, 4, 7, 8, 9, 10};
constexpr int kTUSlot[] = {0, 1, 2, 11, 12, 3, 4, 7, 8, 9, 10};
constexpr long kGenTypes = sizeof(kGenSlot) / sizeof(kGenSlot[0]);
constexpr long kTUTypes = sizeof(kTUSlot) / sizeof(kTUSlot[0]);

// The stage totals in slots 7 to 10 (nStage 0 to 3): the whole camber from
// the girder type's two first stages (slots iA, iB) on, that of slots 4 and
// 3, slot 4 alone, and none.
void SetStageTotal(double* c, long nStage, int iA, int iB)
{
	switch (nStage)
	{
	case 0: c[7] = c[iA] + c[iB] + c[4] + c[3] + c[2]; break;
	case 1: c[8] = c[4] + c[3]; break;
	case 2: c[9] = c[4]; break;
	default: c[10] = 0.0; break;
	}
}
}  // namespace

CCamber::CCamber() : m_nOldFormat(0), m_dStation(0.0)
{
	for (double& d : m_dReserve)
		d = 0.0;
	for (double& d : m_dCamber)
		d = 0.0;
}

CCamber::~CCamber() = default;

CCamber& CCamber::operator=(const CCamber& src)
{
	if (this == &src)
		return *this;
	m_dStation = src.m_dStation;
	for (int i = 0; i < kSlots; ++i)
		m_dCamber[i] = src.m_dCamber[i];
	return *this;
}

void CCamber::SetCamberByType(long nBridgeType, long nType, double dValue)
{
	if (nBridgeType == kBridgeTypeTU)
		SetCamberByType_TUGirder(nType, dValue);
	else
		SetCamberByType_GenGirder(nType, dValue);
}

double CCamber::GetCamberByType(long nBridgeType, long nType) const
{
	return nBridgeType == kBridgeTypeTU ? GetCamberByType_TUGirder(nType) : GetCamberByType_GenGirder(nType);
}

void CCamber::SetCamberByType_GenGirder(long nType, double dValue)
{
	// Types 5 to 8 are the stage totals: the value argument is not used.
	if (nType >= 5 && nType <= 8)
		SetStageTotal(m_dCamber, nType - 5, 6, 5);
	else if (nType >= 0 && nType < 5)
		m_dCamber[kGenSlot[nType]] = dValue;
}

void CCamber::SetCamberByType_TUGirder(long nType, double dValue)
{
	// Types 7 to 10 are the stage totals: the value argument is not used.
	if (nType >= 7 && nType <= 10)
		SetStageTotal(m_dCamber, nType - 7, 12, 11);
	else if (nType >= 0 && nType < 7)
		m_dCamber[kTUSlot[nType]] = dValue;
}

double CCamber::GetCamberByType_GenGirder(long nType) const
{
	return nType >= 0 && nType < kGenTypes ? m_dCamber[kGenSlot[nType]] : 0.0;
}

double CCamber::GetCamberByType_TUGirder(long nType) const
{
	return nType >= 0 && nType < kTUTypes ? m_dCamber[kTUSlot[nType]] : 0.0;
}

void CCamber::SetOldStationCamber(double dDelta)
{
	if (m_nOldFormat < 2)
		m_dStation += dDelta;
}

void CCamber::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<WORD>(0) << kVersion;
		ar << m_dStation;
		for (int i = 0; i <= 10; ++i)
			ar << m_dCamber[i];
		for (double d : m_dReserve)
			ar << d;
		ar << m_dCamber[11] << m_dCamber[12];
		return;
	}
	WORD wZero = 0, wVersion = 0;
	ar >> wZero >> wVersion;
	ar >> m_dStation;
	for (int i = 0; i <= 10; ++i)
		ar >> m_dCamber[i];
	for (double& d : m_dReserve)
		ar >> d;
	if (wVersion > 0)
		ar >> m_dCamber[11] >> m_dCamber[12];
	m_dCamber[5] = m_dReserve[0];
	m_dCamber[6] = m_dReserve[1];
}

void CCamber::SerializeForOldVersion(CArchive& ar)
{
	if (ar.IsStoring())
		return;
	int nUnused = 0;
	ar >> nUnused;
	ar >> m_dStation;
	for (int nSlot : {0, 2, 3, 4, 7, 8, 9, 10})
		ar >> m_dCamber[nSlot];
}
