#pragma once
// Where the deck report texts take their calculated values from.  Each deck
// text builds a CCalcFloor on its stack and asks this source to fill the
// result maps it prints; the default source runs the deck-slab design
// object's own operations.  A test installs a source that fills the keys it
// wants to see printed.  The source changes no text: a key it leaves unfilled
// reads 0, as the maps of the deck design do.

#include <mfc/Afx.h>

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"

class CVelmoCalcStd;
class CPlateBasicIndex;

class CDeckMapSource
{
public:
	using DeckMap = CCalcFloor::DeckMap;

	CDeckMapSource() = default;
	virtual ~CDeckMapSource() = default;
	CDeckMapSource(const CDeckMapSource&) = default;
	CDeckMapSource& operator=(const CDeckMapSource&) = default;

	// The dead-load cells of deck portion nSide (0 left, 1 right cantilever,
	// 2 slab between the girders): four per load row, then the total weight
	// and the total moment.  Answers the barrier type.
	virtual long SlabDeadLoad(CCalcFloor& floor, long nSide, CStringArray& arrCells) const
	{
		if (nSide == 0)
			return floor.CalcSlabLeftDeadLoad(arrCells);
		if (nSide == 1)
			return floor.CalcSlabRightDeadLoad(arrCells);
		return floor.CalcSlabCenterDeadLoad(arrCells);
	}
	virtual void PreStressLoss(CCalcFloor& floor, CVelmoCalcStd* pCalcStd, DeckMap& map, long nPart) const
	{
		floor.CalcPreStressLoss(pCalcStd, map, nPart);
	}
	virtual void PreStressCheck(CCalcFloor& floor, CVelmoCalcStd* pCalcStd, DeckMap& map, long nPart) const
	{
		floor.CalcPreStressCheck(pCalcStd, map, nPart);
	}
	virtual void UltimateLoadCheck(CCalcFloor& floor, CVelmoCalcStd* pCalcStd, DeckMap& map, long nSide) const
	{
		floor.CalcCantileverUltimateLoadCheck(pCalcStd, map, nSide);
	}
	virtual void FixedCheck(CCalcFloor& floor, DeckMap& map) const { floor.CalcCantileverFixedCheck(map); }
	virtual void InnerPositionCheck(CCalcFloor& floor, DeckMap& map) const { floor.CalcCantileverInnerPositionCheck(map); }
	virtual void Crack(CCalcFloor& floor, DeckMap& map, long nSide) const { floor.SetCantileverCrack(map, nSide); }
	virtual void UltimateLoad(CCalcFloor& floor, long nSide, DeckMap& map) const { floor.SetCantileverUltimateLoad(nSide, map); }
	virtual void ExpansionJoint(CCalcFloor& floor, DeckMap& map) const { floor.DesignExpansionJointUltimateLoad(map); }

	// deck slab chapter: the cantilever sheets and the section checks
	virtual void PreStress(CCalcFloor& floor, DeckMap& map, long nPart) const { floor.CalcPreStress(map, nPart); }
	virtual long GuardWallType(CCalcFloor& floor, long nSide) const { return floor.GetGuardWallType(nSide); }
	virtual int ExperienceDesign(const CCalcGeneral& general, int bLeft) const
	{
		return general.CheckExperienceDesign(bLeft);
	}
	virtual double WalkwayWidth(const CCalcGeneral& general, int bLeft, CPlateBasicIndex* pBx) const
	{
		return general.GetWidthBodoDeadLoad(bLeft, pBx);
	}

	// The source of the deck design object itself.
	static const CDeckMapSource& Default()
	{
		static const CDeckMapSource s;
		return s;
	}
};
