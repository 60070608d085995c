#include "VelmoData/crossmember/PlateFactChain.h"

CPlateFactChain::CPlateFactChain()
	: m_nKind(0), m_dWidth(kDefaultWidth), m_dWidth2(kDefaultWidth), m_dThick(0.0), m_dExtra(0.0)
{
}

CPlateFactChain::~CPlateFactChain() = default;

void CPlateFactChain::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		ar << m_nKind;
		ar << m_dThick;
		ar << m_dExtra;
		ar << m_dWidth;
		ar << m_dWidth2;
		ar << m_strMaterial;
	}
	else
	{
		long nVersion = 0;
		ar >> nVersion;
		ar >> m_nKind;
		ar >> m_dThick;
		ar >> m_dExtra;
		ar >> m_dWidth;
		ar >> m_dWidth2;
		ar >> m_strMaterial;
	}
}

BOOL CPlateFactChain::IsSameJongBujeInMerge(const CPlateBxObject* pObj) const
{
	const CPlateFactChain* pOther = dynamic_cast<const CPlateFactChain*>(pObj);
	return pOther != NULL && pOther->m_dThick == m_dThick;
}

BOOL CPlateFactChain::IsSameByMarkSection(const CPlateBxObject* pObj) const
{
	return pObj == this;
}

DWORD CPlateFactChain::GetLinkType()
{
	if (m_nKind == 1 || m_nKind == 2)
		return static_cast<DWORD>(m_nKind);
	return 0;
}
