#include <QzBaseConc/PlaceRebarByBlock.h>
#include <QzBaseConc/RebarInfoCycle.h>

void CRebarInfoCycle::GetTvArray(CTwinVectorArray& tvArr) const
{
	tvArr.RemoveAll();
	if (m_bUseTvArrRebar)
	{
		for (INT_PTR i = 0; i < m_tvArrRebar.GetSize(); ++i)
			tvArr.Add(m_tvArrRebar.GetAt(i));
		return;
	}
	tvArr.Add(CTwinVector(CVector(m_xyStt), CVector(m_xyMid1)));
	if (IsStraight())
		return;
	tvArr.Add(CTwinVector(CVector(m_xyMid1), CVector(m_xyMid2)));
	tvArr.Add(CTwinVector(CVector(m_xyMid2), CVector(m_xyEnd)));
	if (m_bUseEndExt)
		tvArr.Add(CTwinVector(CVector(m_xyEnd), CVector(m_xyDanbu)));
}

double CRebarInfoCycle::GetLength(BOOL) const
{
	CTwinVectorArray tvArr;
	GetTvArray(tvArr);
	double dLen = 0.0;
	for (INT_PTR i = 0; i < tvArr.GetSize(); ++i)
	{
		const CTwinVector& tv = tvArr.GetAt(i);
		dLen += (CDPoint(tv.m_v2.x, tv.m_v2.y) - CDPoint(tv.m_v1.x, tv.m_v1.y)).GetLength();
	}
	return dLen;
}

double CRebarInfoCycle::GetLengthMid(BOOL) const
{
	if (m_bUseTvArrRebar || IsStraight())
		return 0.0;
	return (m_xyMid2 - m_xyMid1).GetLength();
}

void CPlaceRebarByBlock::AddBlock(double dCount, double dSpacing)
{
	m_xyArr.Add(CDPoint(dCount, dSpacing));
	m_nCountBlock = (long)m_xyArr.GetSize();
}

long CPlaceRebarByBlock::GetCountBlock() const
{
	const long n = (long)m_xyArr.GetSize();
	return m_nCountBlock < 0 ? 0 : (m_nCountBlock < n ? m_nCountBlock : n);
}

CDPoint CPlaceRebarByBlock::GetBlock(long i) const
{
	if (i < 0 || i >= GetCountBlock())
		return CDPoint(0, 0);
	return m_xyArr.GetAt(i);
}

double CPlaceRebarByBlock::GetLength() const
{
	double d = 0.0;
	for (long i = 0; i < GetCountBlock(); ++i)
		d += GetBlock(i).x * GetBlock(i).y;
	return d;
}

void CPlaceRebarByBlock::RemoveAll()
{
	m_xyArr.RemoveAll();
	m_nCountBlock = 0;
}
