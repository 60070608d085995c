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
	{
		ar >> nVersion;
		if (nVersion < 0 || nVersion > kVersion)
		{
			CString s;
			s.Format("deck data of version %d cannot be read", nVersion);
			AfxThrowArchiveException(CArchiveException::badSchema, NULL, s);
		}
	}
	if (nVersion >= 1)
		m_BMOption.Serialize(ar);
	else
		m_BMOption.SetDataDefault();
	if (nVersion >= 2)
	{
		if (ar.IsStoring())
			ar << m_dFck << m_dFy << m_dFsa << m_dUnitWeight;
		else
			ar >> m_dFck >> m_dFy >> m_dFsa >> m_dUnitWeight;
	}
}
