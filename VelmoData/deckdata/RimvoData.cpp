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
	if (nVersion >= 1)
		m_BMOption.Serialize(ar);
	else
		m_BMOption.SetDataDefault();
}
