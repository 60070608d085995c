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

	CDataManage* m_pDataManage;
};
