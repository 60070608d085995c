#include <Trasso/Slop.h>

IMPLEMENT_SERIAL(CSlop, CObject, 1)

CSlop::CSlop() : m_dStation(0.0), m_dSlop(0.0)
{
}

CSlop::CSlop(const CSlop* pSrc) : m_dStation(0.0), m_dSlop(0.0)
{
	if (pSrc != nullptr && pSrc != this)
	{
		m_dStation = pSrc->m_dStation;
		m_dSlop = pSrc->m_dSlop;
	}
}

CSlop::CSlop(double dStation, double dSlop) : m_dStation(dStation), m_dSlop(dSlop)
{
}

CSlop::CSlop(const CSlop& src) : CObject(), m_dStation(src.m_dStation), m_dSlop(src.m_dSlop)
{
}

CSlop& CSlop::operator=(const CSlop& src)
{
	if (&src != this)
	{
		m_dStation = src.m_dStation;
		m_dSlop = src.m_dSlop;
	}
	return *this;
}

CSlop::~CSlop() = default;

void CSlop::Serialize(CArchive& ar)
{
	// Two int32 and four doubles follow the two values; older files carry
	// them, nothing reads them.
	constexpr int kReservedInts = 2;
	constexpr int kReservedDoubles = 4;
	if (ar.IsStoring())
	{
		ar << m_dStation << m_dSlop;
		for (int i = 0; i < kReservedInts; ++i)
			ar << 0;
		for (int i = 0; i < kReservedDoubles; ++i)
			ar << 0.0;
	}
	else
	{
		ar >> m_dStation >> m_dSlop;
		int nDummy = 0;
		double dDummy = 0.0;
		for (int i = 0; i < kReservedInts; ++i)
			ar >> nDummy;
		for (int i = 0; i < kReservedDoubles; ++i)
			ar >> dDummy;
	}
}
