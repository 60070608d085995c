#pragma once
// The bolt-hole and bolt-line children a plate's generator builds beside
// the plate.

#include "VelmoData/girder/PlateOutline.h"

#include <memory>
#include <vector>

// Marks the holes as bolt holes, not solid, and hands the children the
// flags ask for to the plate; the others are dropped.
inline void HandOverBoltChildren(CPlatePieceObject* pPlate, std::unique_ptr<CPlatePieceObject>& pHole,
                                 std::unique_ptr<CPlatePieceObject>& pLine, BOOL bHoles, BOOL bLines)
{
	pHole->SetBoltHole(TRUE);
	pHole->SetSolid(FALSE);
	if (bHoles)
		pPlate->AddChildObj(pHole.release());
	if (bLines)
		pPlate->AddChildObj(pLine.release());
}

// Lays one column of bolts at the offsets offs (upper run first, as
// GetBoltRowOffsets gives them) about its centre C: the first nUp holes, a
// break in the bolt line, the middle (C itself for an even count of
// spaces, else the points half a pitch above and below it and a break),
// the other holes and a last break.  addHole(off) adds the hole at offset
// off and its bolt-line vertex; the middle vertices are of kind nKind.
template <class TAddHole>
void LayBoltColumn(CPlatePieceObject* pLine, const std::vector<double>& offs, size_t nUp, bool bEven,
                   const CDPoint& C, double dHalfPitch, int64_t nKind, TAddHole addHole)
{
	for (size_t i = 0; i < nUp && i < offs.size(); ++i)
		addHole(offs[i]);
	pLine->SetEnd();
	if (bEven)
		pLine->AddElement(C, nKind, -1, nullptr, 0.0);
	else
	{
		pLine->AddElement(C + CDPoint(0.0, dHalfPitch), nKind, -1, nullptr, 0.0);
		pLine->AddElement(C - CDPoint(0.0, dHalfPitch), nKind, -1, nullptr, 0.0);
		pLine->SetEnd();
	}
	for (size_t i = nUp; i < offs.size(); ++i)
		addHole(offs[i]);
	pLine->SetEnd();
}
