#include "VelmoData/bridge/PlateBxObject.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

IMPLEMENT_DYNCREATE(CPlateBxObject, CObject)

CPlateBxObject::CPlateBxObject() : m_pGir(NULL), m_pos(NULL), m_posEnd(NULL), m_nSelfCount(0), m_nState(0)
{
}

CPlateBxObject::CPlateBxObject(const CPlateBxObject& obj)
	: CObject(), m_pGir(obj.m_pGir), m_pos(obj.m_pos), m_posEnd(obj.m_posEnd), m_nSelfCount(0), m_nState(obj.m_nState)
{
}

CPlateBxObject::~CPlateBxObject() = default;

CPlateBxObject& CPlateBxObject::operator=(const CPlateBxObject& obj)
{
	if (this == &obj)
		return *this;
	m_pGir = obj.m_pGir;
	m_pos = obj.m_pos;
	m_posEnd = obj.m_posEnd;
	m_nState = obj.m_nState;
	return *this;
}

void CPlateBxObject::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(0);
		ar << m_nState;
	}
	else
	{
		int nVersion = 0;
		ar >> nVersion;
		ar >> m_nState;
	}
	SetModify(FALSE);
}

void CPlateBxObject::Create(CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	m_pGir = pGir;
	SetPOS(pBx);
}

void CPlateBxObject::SetPOS(CPlateBasicIndex* pBx)
{
	if (pBx == NULL || m_pGir == NULL)
		return;
	POSITION pos = m_pGir->GetBxList().Find(pBx);
	if (pos != NULL)
		m_pos = pos;
}

CPlateBasicIndex* CPlateBxObject::GetBx() const
{
	if (m_pGir == NULL || m_pos == NULL)
		return NULL;
	return m_pGir->GetBx(m_pos);
}

CPlateBasicIndex* CPlateBxObject::GetBxEnd() const
{
	if (m_pGir == NULL || m_posEnd == NULL)
		return NULL;
	return m_pGir->GetBx(m_posEnd);
}
