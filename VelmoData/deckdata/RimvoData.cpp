#include "VelmoData/deckdata/RimvoData.h"

CRimvoData::CRimvoData(CDataManage* pDataManage) : m_pDataManage(pDataManage)
{
}

CRimvoData::~CRimvoData() = default;

void CRimvoData::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
		ar >> nVersion;
}
