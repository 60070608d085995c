#include "VelmoCalc/stress/SectionJewon.h"

#include <cmath>

namespace section_jewon
{
// Web heights within this share of the left height count as one section.
constexpr double kWebHeightTolerance = 0.01;
}  // namespace section_jewon

bool CSectionJewon::operator==(const CSectionJewon& r) const
{
	return m_dFlangeTUp == r.m_dFlangeTUp && m_dFlangeTDn == r.m_dFlangeTDn && m_dFlangeWUp == r.m_dFlangeWUp &&
	       m_dFlangeWDn == r.m_dFlangeWDn && m_dWebT == r.m_dWebT &&
	       std::fabs(m_dWebH - r.m_dWebH) <= section_jewon::kWebHeightTolerance * m_dWebH;
}
