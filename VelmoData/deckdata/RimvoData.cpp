#include "VelmoData/deckdata/RimvoData.h"

CRimvoData::CRimvoData(CDataManage* pDataManage) : m_pDataManage(pDataManage)
{
}

CRimvoData::~CRimvoData()
{
	for (CRebarList* pList : {&m_arrRebarJewonSlab, &m_arrRebarJewonGuard})
	{
		for (INT_PTR i = 0; i < pList->GetSize(); ++i)
			delete pList->GetAt(i);
		pList->RemoveAll();
	}
}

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

namespace deck_basic_table
{
constexpr long kDia[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
// Unit mass of the bar (kg/m); the other columns of the basic table come
// with the deck's own design data.
constexpr double kMass[] = {0.560, 0.995, 1.56, 2.25, 3.04, 3.98, 5.04, 6.23, 7.51, 8.95, 10.5, 15.9};
}  // namespace deck_basic_table

double CRimvoData::GetValueBasic(long nDia, long nCol) const
{
	using namespace deck_basic_table;
	if (nCol < 0 || nCol > 3)
		return 0.0;
	for (size_t i = 0; i < sizeof kDia / sizeof kDia[0]; ++i)
		if (kDia[i] == nDia)
			return nCol == 0 ? kMass[i] : 0.0;
	return 0.0;
}

void CRimvoData::ShellSortRebarList(CRebarList* pList, RebarOrder order) const
{
	if (pList == nullptr || order == nullptr)
		return;
	const INT_PTR n = pList->GetSize();
	INT_PTR gap = 1;
	while (gap * 3 + 1 < n)
		gap = gap * 3 + 1;
	for (; gap > 0; gap /= 3)
	{
		for (INT_PTR i = gap; i < n; ++i)
		{
			const CRebar value(*pList->GetAt(i));
			INT_PTR j = i;
			while (j >= gap && (pList->GetAt(j - gap)->*order)(const_cast<CRebar*>(&value)))
			{
				*pList->GetAt(j) = *pList->GetAt(j - gap);
				j -= gap;
			}
			*pList->GetAt(j) = value;
		}
	}
}

double CRimvoData::GetLengthSlabTotal(long nLine) const
{
	return m_fnSlabLength ? m_fnSlabLength(0, nLine) : 0.0;
}

double CRimvoData::GetLengthSlabToTaper(int bStt, long nLine) const
{
	return m_fnSlabLength ? m_fnSlabLength(bStt ? 1 : 2, nLine) : 0.0;
}

double CRimvoData::GetSideBarDistFromCenterGir(long nSection, BOOL bLeft) const
{
	if (!m_fnSideEdge)
		return 0.0;
	const double d = m_fnSideEdge(nSection, bLeft);
	return bLeft ? d + m_dEdgeOffset : d - m_dEdgeOffset;
}

void CRimvoData::GetCDPointArrByPolyLine(CDPointArray& points, CDPointArray& polyline, BOOL bDown) const
{
	CDPointArray result;
	for (INT_PTR i = 0; i < points.GetSize(); ++i)
	{
		const CDPoint p = points.GetAt(i);
		for (INT_PTR k = 0; k + 1 < polyline.GetSize(); ++k)
		{
			const CDPoint a = polyline.GetAt(k);
			const CDPoint b = polyline.GetAt(k + 1);
			const double x0 = a.x < b.x ? a.x : b.x;
			const double x1 = a.x < b.x ? b.x : a.x;
			if (p.x < x0 || p.x > x1 || x1 == x0)
				continue;
			const double y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
			if (bDown && y > p.y)
				continue;
			result.Add(CDPoint(p.x, y));
			break;
		}
	}
	points = result;
}
