#include "QzBaseConc/Rebar.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

CString CRebar::GetStringDia() const
{
	CString s;
	s.Format("%s%d", m_dFy >= kFyHighStrength ? "H" : "D", static_cast<int>(m_dDia));
	return s;
}

double CRebar::GetLength(long nType, long) const
{
	const double dMax = m_dLengthA + m_dLengthB + m_dLengthC + m_dLengthD + m_dLengthE;
	const double dLap = m_dLengthJoint * static_cast<double>(m_nJoint);
	if (nType == 0)
		return dMax + dLap;
	const double dMinSum = m_dLengthMinA + m_dLengthMinB + m_dLengthMinC + m_dLengthMinD;
	if (dMinSum == 0.0)
		return dMax + dLap;
	const double dMin = dMinSum + m_dLengthE;
	return (dMax + dMin) / 2.0 + dLap;
}

namespace rebar_row
{
// A mark "12" or "12-3" orders by its numbers; other texts by themselves.
int CompareMarks(const CString& a, const CString& b)
{
	const char* pa = a;
	const char* pb = b;
	while (*pa && *pb)
	{
		const bool da = std::isdigit(static_cast<unsigned char>(*pa)) != 0;
		const bool db = std::isdigit(static_cast<unsigned char>(*pb)) != 0;
		if (da && db)
		{
			char* ea = nullptr;
			char* eb = nullptr;
			const long na = std::strtol(pa, &ea, 10);
			const long nb = std::strtol(pb, &eb, 10);
			if (na != nb)
				return na < nb ? -1 : 1;
			pa = ea;
			pb = eb;
			continue;
		}
		if (*pa != *pb)
			return static_cast<unsigned char>(*pa) < static_cast<unsigned char>(*pb) ? -1 : 1;
		++pa;
		++pb;
	}
	if (*pa == *pb)
		return 0;
	return *pa ? 1 : -1;
}
}  // namespace rebar_row

BOOL CRebar::CompareForTable(CRebar* pOther) const
{
	if (pOther == nullptr)
		return FALSE;
	if ((m_bMainRebar != 0) != (pOther->m_bMainRebar != 0))
		return m_bMainRebar == 0;
	const int n = rebar_row::CompareMarks(m_sMark, pOther->m_sMark);
	if (n != 0)
		return n > 0;
	return m_dDia < pOther->m_dDia;
}
