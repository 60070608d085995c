#pragma once
// The deck-slab design object.  The calculation manager owns one, made
// with the data root; the deck design steps fill it.

class CDataManage;

class CCalcFloor
{
public:
	explicit CCalcFloor(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CCalcFloor() = default;
	CCalcFloor(const CCalcFloor&) = delete;
	CCalcFloor& operator=(const CCalcFloor&) = delete;

	// The guard-wall type of side 0 (left) or 1 (right): the kind of the
	// first barrier standing on that side; 99 when the side has none.
	long GetGuardWallType(long nSide) const;

	CDataManage* m_pDataManage;
};
