#include "VelmoData/deckdata/RimvoDataTU.h"

CRimvoDataTU::CRimvoDataTU(CDataManage* pDataManage) : m_pDataManage(pDataManage)
{
}

CRimvoDataTU::~CRimvoDataTU()
{
	for (INT_PTR i = 0; i < m_arrRebarBindConc.GetSize(); ++i)
		delete m_arrRebarBindConc.GetAt(i);
	for (INT_PTR i = 0; i < m_arrRebarJewonTU.GetSize(); ++i)
		delete m_arrRebarJewonTU.GetAt(i);
}

void CRimvoDataTU::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
		ar >> nVersion;
}
