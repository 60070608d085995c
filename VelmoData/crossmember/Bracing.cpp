#include "VelmoData/crossmember/Bracing.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

CBracing::CBracing() : m_nType(TYPE_NONE), m_pSteelMaterialData(new CSteelMaterialData), m_nOption(0)
{
	m_dLength[0] = m_dLength[1] = 0.0;
}

CBracing::~CBracing()
{
	delete m_pSteelMaterialData;
}

void CBracing::SetSteelMaterialData(CSteelMaterialData* pData)
{
	if (pData == m_pSteelMaterialData)
		return;
	delete m_pSteelMaterialData;
	m_pSteelMaterialData = pData;
}

void CBracing::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (m_pSteelMaterialData == NULL)
		m_pSteelMaterialData = new CSteelMaterialData;
	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		ar << m_nType;
		ar << m_dLength[0] << m_dLength[1];
		m_pSteelMaterialData->Serialize(ar);
		ar << m_nOption;
	}
	else
	{
		long nVersion = 0;
		ar >> nVersion;
		ar >> m_nType;
		ar >> m_dLength[0] >> m_dLength[1];
		m_pSteelMaterialData->Serialize(ar);
		if (nVersion > 0)
			ar >> m_nOption;
	}
}

void CBracing::SerializeForOld(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << m_nType;
		ar << m_dLength[0] << m_dLength[1];
	}
	else
	{
		ar >> m_nType;
		ar >> m_dLength[0] >> m_dLength[1];
	}
}

double CBracing::GetBeamJewon(long bSecond, int /*nIgnored*/, long nKind) const
{
	const CSteelMaterialData* p = m_pSteelMaterialData;
	if (nKind == 6)
		return bSecond ? m_dLength[1] : m_dLength[0];
	if (p == NULL)
		return 0.0;
	switch (nKind)
	{
	case 0: return p->m_dH;
	case 1: return p->m_dB;
	case 2: return p->m_dT1;
	case 3: return p->m_dT2;
	case 4: return p->m_dR1;
	case 5: return p->m_dR2;
	default: return 0.0;
	}
}
