#include "VelmoData/bridge/HLLLane.h"

#include <stdexcept>

namespace
{
// Start value of the search for the leftmost band: beyond any deck width.
constexpr double kFarRight = 999999999.0;
}  // namespace

CHLLGuardFence& CHLLGuardFence::operator=(const CHLLGuardFence& src)
{
	if (this == &src)
		return *this;
	m_nGuardFence = src.m_nGuardFence;
	m_dSttPos = src.m_dSttPos;
	m_dEndPos = src.m_dEndPos;
	return *this;
}

CHLLLaneElement& CHLLLaneElement::operator=(const CHLLLaneElement& src)
{
	if (this == &src)
		return *this;
	m_dValue = src.m_dValue;
	m_dLeftPos = src.m_dLeftPos;
	m_dRightPos = src.m_dRightPos;
	m_nKind = src.m_nKind;
	return *this;
}

CHLLLaneUnit::CHLLLaneUnit(const CHLLLaneUnit& src)
	: CObject(), m_nNumber(src.m_nNumber), m_sName(src.m_sName), m_sCaption(src.m_sCaption), m_Elements(src.m_Elements)
{
}

CHLLLaneUnit& CHLLLaneUnit::operator=(const CHLLLaneUnit& src)
{
	if (this == &src)
		return *this;
	m_nNumber = src.m_nNumber;
	m_sName = src.m_sName;
	m_sCaption = src.m_sCaption;
	m_Elements = src.m_Elements;
	return *this;
}

CHLLLaneUnit::~CHLLLaneUnit() = default;

CHLLLaneElement& CHLLLaneUnit::GetElementSide(int bLeft)
{
	if (m_Elements.empty())
		throw std::out_of_range("invalid vector<T> subscript");
	size_t nBest = 0;
	double dBest = bLeft ? kFarRight : 0.0;
	for (size_t i = 0; i < m_Elements.size(); ++i)
	{
		const CHLLLaneElement& e = m_Elements[i];
		if (bLeft ? e.m_dLeftPos < dBest : e.m_dRightPos > dBest)
		{
			dBest = bLeft ? e.m_dLeftPos : e.m_dRightPos;
			nBest = i;
		}
	}
	return m_Elements[nBest];
}

CHLLLane::~CHLLLane() = default;
