#include <DavaroGeo/DPointArray.h>

void CDPointArray::Sort(BOOL bByX, BOOL bAscending)
{
	if (bByX)
		BubbleSort([](const CDPoint& p) { return p.x; }, bAscending);
	else
		BubbleSort([](const CDPoint& p) { return p.y; }, bAscending);
}

void CDPointArray::RemoveSamePoint(double dTolerance)
{
	for (INT_PTR i = 0; i + 1 < GetSize(); ++i)
	{
		INT_PTR j = i + 1;
		while (j < GetSize())
		{
			const double dist = (GetAt(i) - GetAt(j)).GetLength();
			// A point that is not a number is near no other point.
			if (dist < dTolerance)
				RemoveAt(j);
			else
				++j;
		}
	}
}
