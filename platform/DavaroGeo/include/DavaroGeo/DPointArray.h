#pragma once
// Owning list of plane points; the plan and section outlines of every
// module are kept and archived as such lists.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/OwnedValueArray.h>

class CDPointArray : public COwnedValueArray<CDPoint>
{
public:
	CDPointArray() {}
	CDPointArray(const CDPointArray& src) : COwnedValueArray<CDPoint>(src) {}
	CDPointArray& operator=(const CDPointArray& src)
	{
		COwnedValueArray<CDPoint>::operator=(src);
		return *this;
	}

	// Key x when bByX is non-zero, else y; stable.
	void Sort(BOOL bByX = TRUE, BOOL bAscending = TRUE);
	// Removes every later point closer than dTolerance to a kept point.
	void RemoveSamePoint(double dTolerance);
};
