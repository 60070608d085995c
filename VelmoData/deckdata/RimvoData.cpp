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
