#include <Trasso/VEarthLine.h>

IMPLEMENT_SERIAL(CVEarthLine, CObject, 1)

CVEarthLine::CVEarthLine() : m_dStation(0.0), m_dElevation(0.0)
{
}

CVEarthLine::CVEarthLine(double dStation, double dElevation) : m_dStation(dStation), m_dElevation(dElevation)
{
}

CVEarthLine::CVEarthLine(const CVEarthLine& src) : CObject(), m_dStation(src.m_dStation), m_dElevation(src.m_dElevation)
{
}

CVEarthLine& CVEarthLine::operator=(const CVEarthLine& src)
{
	m_dStation = src.m_dStation;
	m_dElevation = src.m_dElevation;
	return *this;
}

CVEarthLine::~CVEarthLine() = default;

void CVEarthLine::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
		ar << m_dStation << m_dElevation;
	else
		ar >> m_dStation >> m_dElevation;
}
