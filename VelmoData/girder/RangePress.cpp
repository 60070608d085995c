#include "VelmoData/girder/RangePress.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/OwnedArray.h"

#include <cmath>

namespace
{
// A Bx this close to the end of a range is judged by the next range.
constexpr double kRangeEndTolerance = 6.0;

void Resize(CObArray& arr, long n)
{
	ResizeOwned(arr, n, [] { return new CRangePressData; });
}
}  // namespace

CRangePressData::~CRangePressData() = default;

void CRangePressData::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << 0 << m_bCompress << m_dLength;
		return;
	}
	int nVersion = 0;
	ar >> nVersion >> m_bCompress >> m_dLength;
}

CRangePress::~CRangePress()
{
	Resize(m_arrUpper, 0);
	Resize(m_arrLower, 0);
}

CRangePress& CRangePress::operator=(const CRangePress& src)
{
	if (this == &src)
		return *this;
	for (int k = 0; k < 2; ++k)
	{
		CObArray& arr = k == 0 ? m_arrUpper : m_arrLower;
		const CObArray& from = k == 0 ? src.m_arrUpper : src.m_arrLower;
		Resize(arr, static_cast<long>(from.GetSize()));
		for (INT_PTR i = 0; i < from.GetSize(); ++i)
			*static_cast<CRangePressData*>(arr.GetAt(i)) = *static_cast<const CRangePressData*>(from.GetAt(i));
	}
	return *this;
}

void CRangePress::MakeArray(long n, BOOL bUpper)
{
	Resize(bUpper ? m_arrUpper : m_arrLower, n);
}

CRangePressData* CRangePress::GetRange(BOOL bUpper, long n) const
{
	const CObArray& arr = bUpper ? m_arrUpper : m_arrLower;
	return n >= 0 && n < arr.GetSize() ? static_cast<CRangePressData*>(arr.GetAt(n)) : NULL;
}

BOOL CRangePress::IsCompressOnBox(BOOL bUpper, CPlateBasicIndex* pBx) const
{
	const CObArray& arr = bUpper ? m_arrUpper : m_arrLower;
	if (arr.GetSize() == 0 || pBx == NULL)
		return TRUE;
	double a = 0.0;
	if (pBx->GetGirder() != NULL)
	{
		CPlateBxFinder finder(pBx->GetGirder());
		const CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
		if (pStt != NULL)
			a = pStt->GetStation();
	}
	const double s = pBx->GetStation();
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const CRangePressData* p = static_cast<const CRangePressData*>(arr.GetAt(i));
		a += p->m_dLength;
		if (std::fabs(s - a) > kRangeEndTolerance && a > s)
			return p->m_bCompress;
	}
	return TRUE;
}

void CRangePress::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << 0;
		for (CObArray* pArr : {&m_arrUpper, &m_arrLower})
		{
			ar << static_cast<int>(pArr->GetSize());
			for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
				static_cast<CRangePressData*>(pArr->GetAt(i))->Serialize(ar);
		}
		return;
	}
	int nVersion = 0;
	ar >> nVersion;
	for (CObArray* pArr : {&m_arrUpper, &m_arrLower})
	{
		int n = 0;
		ar >> n;
		ar.CheckCount(n, kMaxRanges);
		Resize(*pArr, n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			static_cast<CRangePressData*>(pArr->GetAt(i))->Serialize(ar);
	}
}
