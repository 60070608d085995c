#pragma once
// The deck-slab design object.  The calculation manager owns one, made
// with the data root; the deck design steps fill it.

#include <mfc/Afx.h>

class CDataManage;
class CVelmoCalcStd;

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

	// ---- deck design operations the deck texts and the deck steps call ----
	// The deck design fills these; until it does, the maps stay empty (every
	// key reads 0), the cell lists get only the two total cells and the
	// stored results are left as they are.
	using DeckMap = CMap<CString, LPCTSTR, double, double>;
	// Dead-load cells of a portion: four per load row (computation text,
	// weight, lever arm, moment), then the total weight and total moment.
	// Answers the barrier type.
	long CalcSlabLeftDeadLoad(CStringArray& arrCells);
	long CalcSlabRightDeadLoad(CStringArray& arrCells);
	long CalcSlabCenterDeadLoad(CStringArray& arrCells);
	void CalcPreStressLoss(CVelmoCalcStd* pCalcStd, DeckMap& map, long nPart);
	void CalcPreStressCheck(CVelmoCalcStd* pCalcStd, DeckMap& map, long nPart);
	void CalcCantileverUltimateLoadCheck(CVelmoCalcStd* pCalcStd, DeckMap& map, long nSide);
	void CalcCantileverFixedCheck(DeckMap& map);
	void CalcCantileverInnerPositionCheck(DeckMap& map);
	void SetCantileverCrack(DeckMap& map, long nSide);
	// Least thickness (mm) of portion nSide by the deflection rule: L / n of
	// the portion's design record, n = 28 for the slab between the girders and
	// 10 for a cantilever, times (0.43 + fy / 700) unless fy is 400.0.
	double GetCantileverDroop(long nSide) const;
	void SetCantileverUltimateLoad(long nSide, DeckMap& map);
	void DesignExpansionJointUltimateLoad(DeckMap& map);
	void SetInnerJijumRebar();
	void SetAnchorageRebar();
	// ---- end of the deck design operations ----

	CDataManage* m_pDataManage;
};
