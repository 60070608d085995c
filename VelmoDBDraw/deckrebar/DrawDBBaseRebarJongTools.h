#pragma once
// What the longitudinal section drawer's sources share.  Internal to the
// drawer.

#include <DavaroGeo/DPointArray.h>

namespace deck_jong_draw
{
// Orders the points by x, ascending, swapping only strictly out-of-order
// neighbours so that equal x keep their order.
inline void JongSortByX(CDPointArray& pts)
{
	const long n = pts.GetSize();
	for (long i = 0; i + 1 < n; ++i)
		for (long j = 0; j + 1 < n - i; ++j)
			if (pts[j].x > pts[j + 1].x)
			{
				const CDPoint t = pts[j];
				pts[j] = pts[j + 1];
				pts[j + 1] = t;
			}
}
}  // namespace deck_jong_draw
