#include "VelmoData/deckdata/RimvoDataTU.h"

CRimvoDataTU::CRimvoDataTU(CDataManage* pDataManage) : m_pDataManage(pDataManage)
{
}

CRimvoDataTU::~CRimvoDataTU() = default;

void CRimvoDataTU::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
		ar >> nVersion;
}
