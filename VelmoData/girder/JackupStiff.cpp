#include "VelmoData/girder/JackupStiff.h"

#include "VelmoData/bridge/PlateBasicIndex.h"

#include "common/text/Rounding.h"

CJackupStiff::CJackupStiff() : m_dVL(0.0), m_dVG(0.0)
{
	m_vJewon[0] = m_vJewon[1] = CVector(0.0, 0.0, 0.0);
}

CJackupStiff::~CJackupStiff() = default;

CJackupStiff& CJackupStiff::operator=(const CJackupStiff& obj)
{
	if (this == &obj)
		return *this;
	CPlateBxObject::operator=(obj);
	m_vJewon[0] = obj.m_vJewon[0];
	m_vJewon[1] = obj.m_vJewon[1];
	return *this;
}

CPlateBxObject& CJackupStiff::operator=(const CPlateBxObject& obj)
{
	if (const CJackupStiff* p = dynamic_cast<const CJackupStiff*>(&obj))
		return *this = *p;
	return CPlateBxObject::operator=(obj);
}

void CJackupStiff::Serialize(CArchive& ar)
{
	CPlateBxObject::Serialize(ar);
	if (ar.IsStoring())
	{
		ar << kVersion;
		for (const CVector& v : m_vJewon)
			ar << v.x << v.y << v.z;
		ar << m_dVL << m_dVG;
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	for (CVector& v : m_vJewon)
		ar >> v.x >> v.y >> v.z;
	if (nVersion > 0)
		ar >> m_dVL >> m_dVG;
}

BOOL CJackupStiff::IsSameByMarkSection(CPlateBxObject* pOther, BOOL bLeft) const
{
	CPlateBasicIndex* pBx1 = GetBx();
	CPlateBasicIndex* pBx2 = pOther ? pOther->GetBx() : NULL;
	const CJackupStiff* p1 = pBx1 ? pBx1->GetJackupStiff() : NULL;
	const CJackupStiff* p2 = pBx2 ? pBx2->GetJackupStiff() : NULL;
	if (p1 == NULL || p2 == NULL)
		return FALSE;
	const CVector a = p1->GetJewon(bLeft), b = p2->GetJewon(bLeft);
	return Round(a.x, 0) == Round(b.x, 0) && Round(a.y, 0) == Round(b.y, 0) && Round(a.z, 0) == Round(b.z, 0);
}
