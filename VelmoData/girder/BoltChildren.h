#pragma once
// The bolt-hole and bolt-line children a plate's generator builds beside
// the plate.

#include "VelmoData/girder/PlateOutline.h"

#include <memory>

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
