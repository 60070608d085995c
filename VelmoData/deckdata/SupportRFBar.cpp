#include "VelmoData/deckdata/SupportRFBar.h"

namespace support_bar_archive
{
template <class T>
void Io(CArchive& ar, T& v)
{
	if (ar.IsStoring())
		ar << v;
	else
		ar >> v;
}

// A count read from a file: negative or beyond the bound is damage.
long ReadCount(CArchive& ar)
{
	long n = 0;
	ar >> n;
	ar.CheckCount(n, CSupportRFBarSet::kMaxStored);
	return n;
}
}  // namespace support_bar_archive

CSupportRFBar::CSupportRFBar(const CSupportRFBar& src) : CObject()
{
	*this = src;
}

CSupportRFBar& CSupportRFBar::operator=(const CSupportRFBar& src)
{
	if (this == &src)
		return *this;
	m_dDia = src.m_dDia;
	m_dTotalLength = src.m_dTotalLength;
	m_dArcAngle = src.m_dArcAngle;
	m_dArcRadius = src.m_dArcRadius;
	m_xyStudCenter = src.m_xyStudCenter;
	m_xyArrStud = src.m_xyArrStud;
	return *this;
}

void CSupportRFBar::Serialize(CArchive& ar)
{
	using support_bar_archive::Io;
	long nVersion = 0;
	Io(ar, nVersion);
	Io(ar, m_dDia);
	Io(ar, m_dTotalLength);
	Io(ar, m_dArcAngle);
	Io(ar, m_dArcRadius);
	Io(ar, m_xyStudCenter.x);
	Io(ar, m_xyStudCenter.y);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(m_xyArrStud.GetSize());
		for (INT_PTR i = 0; i < m_xyArrStud.GetSize(); ++i)
			ar << m_xyArrStud[i].x << m_xyArrStud[i].y;
	}
	else
	{
		const long n = support_bar_archive::ReadCount(ar);
		m_xyArrStud.RemoveAll();
		for (long i = 0; i < n; ++i)
		{
			CDPoint xy;
			ar >> xy.x >> xy.y;
			m_xyArrStud.Add(xy);
		}
	}
}

void CSupportRFBar::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	m_dDia = 16.0;
	m_dTotalLength = 2000.0;
	m_dArcAngle = 50.0;
	m_dArcRadius = 100.0;
}

void CSupportRFBarSet::Serialize(CArchive& ar)
{
	using support_bar_archive::Io;
	long nVersion = 0;
	Io(ar, nVersion);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(m_vecRFBar.size());
		for (CSupportRFBar& bar : m_vecRFBar)
			bar.Serialize(ar);
	}
	else
	{
		const long n = support_bar_archive::ReadCount(ar);
		m_vecRFBar.clear();
		for (long i = 0; i < n; ++i)
		{
			CSupportRFBar bar;
			bar.Serialize(ar);
			m_vecRFBar.push_back(bar);
		}
	}
	Io(ar, m_dDiaRFBar);
	Io(ar, m_dLenRFBar);
	Io(ar, m_dArcRadiusRFBar);
	Io(ar, m_dArcAngleRFBar);
	Io(ar, m_dFy);
}

void CSupportRFBarSet::RemoveAll()
{
	m_vecRFBar.clear();
	m_dDiaRFBar = m_dLenRFBar = m_dArcRadiusRFBar = m_dArcAngleRFBar = m_dFy = 0.0;
}

void CSupportRFBarSet::SetDiaRFBar(double d)
{
	m_dDiaRFBar = d;
	for (CSupportRFBar& bar : m_vecRFBar)
		bar.m_dDia = d;
}

void CSupportRFBarSet::SetLenRFBar(double d)
{
	m_dLenRFBar = d;
	for (CSupportRFBar& bar : m_vecRFBar)
		bar.m_dTotalLength = d;
}

void CSupportRFBarSet::SetArcRadiusRFBar(double d)
{
	m_dArcRadiusRFBar = d;
	for (CSupportRFBar& bar : m_vecRFBar)
		bar.m_dArcRadius = d;
}

void CSupportRFBarSet::SetArcAngleRFBar(double d)
{
	m_dArcAngleRFBar = d;
	for (CSupportRFBar& bar : m_vecRFBar)
		bar.m_dArcAngle = d;
}

void CSupportRFBarSet::SetDataDefault(int nFlag)
{
	if (nFlag != 1)
		return;
	SetDiaRFBar(16.0);
	SetLenRFBar(2000.0);
	SetArcAngleRFBar(50.0);
	SetArcRadiusRFBar(100.0);
}

CString CSupportRFBarSet::GetTextRebarDia() const
{
	CString s;
	s.Format(m_dFy >= 4000.0 ? "H%0.0f" : "D%0.0f", m_dDiaRFBar);
	return s;
}
