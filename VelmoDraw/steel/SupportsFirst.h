#pragma once
// The members that get a detail on the steel sheets: those met along a
// girder at its cross-beam and vertical-bracing positions, listed with those
// at a support first, then the others, each group in the order met.

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"

#include <mfc/Afx.h>

#include <vector>

namespace steel_sheets
{
// The members that memberOf finds at the girder's cross-beam and
// vertical-bracing positions, in station order.
template <class Member>
std::vector<Member*> MembersAtCrossPositions(CPlateGirderApp* pGir, Member* (*memberOf)(CPlateBasicIndex*))
{
	std::vector<Member*> members;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); pBx;
	     pBx = finder.GetBxNext(1))
		if (Member* p = memberOf(pBx))
			members.push_back(p);
	return members;
}

// Adds the members (each with GetBx()) to the list in that order.
template <class Member>
void AddSupportsFirst(CObArray& list, const std::vector<Member*>& members)
{
	for (int bJijum : {1, 0})
		for (Member* pMember : members)
		{
			auto* pBx = pMember->GetBx();
			const int bAt = (pBx != nullptr && pBx->IsJijum()) ? 1 : 0;
			if (bAt == bJijum)
				list.Add(pMember);
		}
}
}  // namespace steel_sheets
