#pragma once
// Live-load lane records of the transverse analyses (cantilever and
// lateral distribution models): barrier bands, loaded bands, load cases
// made of bands, and lanes made of load cases.  Value records built for one
// model run and never stored.  Positions are distances across the deck from
// the left slab edge (m), as the transverse models place their loads.

#include <mfc/Afx.h>

#include <vector>

class CHLLGuardFence : public CObject
{
public:
	CHLLGuardFence() = default;
	CHLLGuardFence(const CHLLGuardFence& src) = default;
	CHLLGuardFence& operator=(const CHLLGuardFence& src);
	~CHLLGuardFence() override = default;

	int m_nGuardFence = 0;  // index among the deck's barrier bands, from the left
	double m_dSttPos = 0.0;
	double m_dEndPos = 0.0;
};

class CHLLLaneElement : public CObject
{
public:
	CHLLLaneElement() = default;
	CHLLLaneElement(const CHLLLaneElement& src) = default;
	CHLLLaneElement& operator=(const CHLLLaneElement& src);
	~CHLLLaneElement() override = default;

	double m_dValue = 0.0;
	double m_dLeftPos = 0.0;
	double m_dRightPos = 0.0;
	int m_nKind = 0;
};

class CHLLLaneUnit : public CObject
{
public:
	CHLLLaneUnit() = default;
	CHLLLaneUnit(const CHLLLaneUnit& src);
	CHLLLaneUnit& operator=(const CHLLLaneUnit& src);
	~CHLLLaneUnit() override;

	// The outermost band: the smallest left position (bLeft non-zero) or the
	// largest right position; the first in order among equals, the first
	// band when none beats the start value.  An empty unit throws
	// std::out_of_range.
	CHLLLaneElement& GetElementSide(int bLeft);

	int m_nNumber = 0;
	CString m_sName;     // shown as "%sL-%d"
	CString m_sCaption;  // shown as "%sL %d"
	std::vector<CHLLLaneElement> m_Elements;
};

class CHLLLane : public CObject
{
public:
	CHLLLane() = default;
	// A lane lives in place for one model build.
	CHLLLane(const CHLLLane&) = delete;
	CHLLLane& operator=(const CHLLLane&) = delete;
	~CHLLLane() override;

	std::vector<CHLLLaneUnit> m_Units;
};
