#include "VelmoData/deckdata/RebarRecords.h"

#include <QzBaseConc/Rebar.h>

#include <algorithm>

void _REBAR_CYCLE::Serialize(CArchive& ar)
{
	for (CDoubleArray* p : {&m_dArrJointUp, &m_dArrJointDn, &m_dArrValue1, &m_dArrValue2, &m_dArrValue3, &m_dArrValue4})
		p->Serialize(ar);
}

void _REBAR_SHAPE::Serialize(CArchive& ar)
{
	m_xyArrShape.Serialize(ar);
	m_xyArrSub.Serialize(ar);
	if (ar.IsStoring())
		ar << m_dValue << m_sName << m_nValue1 << m_nValue2 << m_bUpper;
	else
		ar >> m_dValue >> m_sName >> m_nValue1 >> m_nValue2 >> m_bUpper;
}

void _REBAR_PLAN::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
		ar << m_nZone << m_nCycle << m_nShape << m_tvLine << m_sName;
	else
		ar >> m_nZone >> m_nCycle >> m_nShape >> m_tvLine >> m_sName;
}

bool CompareRebarShapeByMidX(const _REBAR_SHAPE& a, const _REBAR_SHAPE& b)
{
	const INT_PTR na = a.m_xyArrShape.GetSize();
	const INT_PTR nb = b.m_xyArrShape.GetSize();
	if (na < 2 || nb < 2)
		return false;
	const double dMidA = (a.m_xyArrShape[0].x + a.m_xyArrShape[na - 1].x) / 2.0;
	const double dMidB = (b.m_xyArrShape[0].x + b.m_xyArrShape[nb - 1].x) / 2.0;
	return dMidA < dMidB;
}

void SortRebarShapesByMidX(std::vector<_REBAR_SHAPE>& shapes)
{
	// The sortable shapes are taken out, sorted stably and put back into the
	// slots they came from; the others never move.
	std::vector<size_t> slots;
	std::vector<_REBAR_SHAPE> sortable;
	for (size_t i = 0; i < shapes.size(); ++i)
		if (shapes[i].m_xyArrShape.GetSize() >= 2)
		{
			slots.push_back(i);
			sortable.push_back(shapes[i]);
		}
	std::stable_sort(sortable.begin(), sortable.end(), CompareRebarShapeByMidX);
	for (size_t k = 0; k < slots.size(); ++k)
		shapes[slots[k]] = sortable[k];
}

namespace deck_store_archive
{
int ReadStoreCount(CArchive& ar, int nMax)
{
	int n = 0;
	ar >> n;
	if (n < 0)
		return 0;
	ar.CheckCount(n, nMax);
	return n;
}

namespace
{
// A list of records stored as its count and each record; read back into a
// list emptied first, at most nMax records.
template <class TRecord>
void SerializeRecords(CArchive& ar, std::vector<TRecord>& list, int nMax)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(list.size());
		for (TRecord& r : list)
			r.Serialize(ar);
		return;
	}
	list.clear();
	const int n = ReadStoreCount(ar, nMax);
	for (int i = 0; i < n; ++i)
	{
		TRecord r;
		r.Serialize(ar);
		list.push_back(r);
	}
}
}  // namespace

void SerializeCycles(CArchive& ar, std::vector<_REBAR_CYCLE>& store)
{
	SerializeRecords(ar, store, kMaxCycles);
}

void SerializeShapes(CArchive& ar, std::vector<std::vector<_REBAR_SHAPE>>& store)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(store.size());
		for (std::vector<_REBAR_SHAPE>& cycle : store)
			SerializeRecords(ar, cycle, kMaxShapesPerCycle);
		return;
	}
	store.clear();
	const int n = ReadStoreCount(ar, kMaxCycles);
	for (int i = 0; i < n; ++i)
	{
		std::vector<_REBAR_SHAPE> cycle;
		SerializeRecords(ar, cycle, kMaxShapesPerCycle);
		store.push_back(cycle);
	}
}

void SerializePlanList(CArchive& ar, std::vector<_REBAR_PLAN>& list)
{
	SerializeRecords(ar, list, kMaxPlanLines);
}

void StoreRebarRows(CArchive& ar, const CObArray& rows)
{
	ar << static_cast<int>(rows.GetSize());
	CRebar blank;
	// A hole in the list is written as a default row.
	for (INT_PTR i = 0; i < rows.GetSize(); ++i)
		(rows.GetAt(i) != nullptr ? rows.GetAt(i) : &blank)->Serialize(ar);
}

void ReadRebarRowsInPlace(CArchive& ar, CObArray& rows, int n)
{
	ar.CheckCount(n, kMaxRebars);
	while (rows.GetSize() > n)
	{
		const INT_PTR last = rows.GetSize() - 1;
		delete rows.GetAt(last);
		rows.RemoveAt(last);
	}
	for (INT_PTR i = 0; i < rows.GetSize(); ++i)
		if (rows.GetAt(i) == nullptr)
			rows.SetAt(i, new CRebar);
	// Rows are added as they are read, so a damaged count allocates nothing
	// ahead of the data.
	for (int i = 0; i < n; ++i)
	{
		if (i >= rows.GetSize())
			rows.Add(new CRebar);
		rows.GetAt(i)->Serialize(ar);
	}
}
}  // namespace deck_store_archive
