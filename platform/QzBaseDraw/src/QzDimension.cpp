#include <QzBaseDraw/QzDimension.h>

#include <atomic>

namespace QzDimensionLocal
{
std::atomic<long> g_nLiveValues{0};
} // namespace QzDimensionLocal

void CDimDavaro::DimBasePoint(CDPoint p, long) { m_ptDim = p; }
void CDimDavaro::DimBaseCurvePoint(CDPoint p, long) { m_ptDim = p; }
void CDimDavaroDB::DimBasePoint(CDPoint p, long) { m_ptDim = p; }
void CDimDavaroDB::DimBaseCurvePoint(CDPoint p, long) { m_ptDim = p; }

CDPoint CDimDavaroDB::DimMoveTo(CDPoint p, long, int, CString, double, int, int)
{
	m_ptDim = p;
	return p;
}

CDPoint CDimDavaroDB::DimAlignMoveTo(CDPoint p, int, CString, double)
{
	m_ptDim = p;
	return p;
}

CDPoint CDimDavaroDB::DimHorMoveTo(CDPoint p, CString, double, int, int)
{
	m_ptDim = p;
	return p;
}

CDPoint CDimDavaroDB::DimVerMoveTo(CDPoint p, CString, double, int, int)
{
	m_ptDim = p;
	return p;
}

void CDimension::DimMoveTo(const CDPoint& p, double) { m_ptCursor = p; }

CDrawExPile::CDrawExPile(const CDrawExPile& src)
    : m_nType(src.m_nType), m_sName(src.m_sName), m_sMark(src.m_sMark), m_nValue1(src.m_nValue1),
      m_nValue2(src.m_nValue2)
{
	for (double* p : src.m_arrValue)
		AddValue(*p);
}

CDrawExPile& CDrawExPile::operator=(const CDrawExPile& src)
{
	m_nType = src.m_nType;
	m_sName = src.m_sName;
	m_sMark = src.m_sMark;
	m_nValue1 = src.m_nValue1;
	m_nValue2 = src.m_nValue2;
	if (&src.m_arrValue == &m_arrValue)
		return *this;
	ClearValues();
	for (double* p : src.m_arrValue)
		AddValue(*p);
	return *this;
}

CDrawExPile::~CDrawExPile() { ClearValues(); }

void CDrawExPile::AddValue(double d)
{
	m_arrValue.push_back(new double(d));
	++QzDimensionLocal::g_nLiveValues;
}

void CDrawExPile::ClearValues()
{
	for (double* p : m_arrValue)
	{
		delete p;
		--QzDimensionLocal::g_nLiveValues;
	}
	m_arrValue.clear();
}

long CDrawExPile::GetLiveValueCount() { return QzDimensionLocal::g_nLiveValues; }
