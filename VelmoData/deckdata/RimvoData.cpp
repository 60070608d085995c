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

double CRimvoData::GetDistByJongBase(long nType) const
{
	double dLeft = 0.0, dRight = 0.0;
	if (nType != 0 || !m_fnSlabEdges || !m_fnSlabEdges(dLeft, dRight))
		return 0.0;
	// An alignment outside the slab takes the middle of the deck's two side
	// reference distances; until the deck data keeps them of its own they
	// are the slab edges, so both cases give the middle of the slab.
	return (dLeft + dRight) / 2.0;
}
