#include <DavaroGeo/DoubleArray.h>

#include <cmath>

void CDoubleArray::Sort(BOOL bAscending)
{
	BubbleSort([](double d) { return d; }, bAscending);
}

int CDoubleArray::GetIndexMin(BOOL bByAbs) const
{
	int nIndex = -1;
	double dMin = 0.0;
	for (INT_PTR i = 0; i < GetSize(); ++i)
	{
		const double d = bByAbs ? std::fabs(GetAt(i)) : GetAt(i);
		if (std::isnan(d))
			continue;  // not a number: never the smallest
		if (nIndex < 0 || d <= dMin)
		{
			nIndex = static_cast<int>(i);
			dMin = d;
		}
	}
	return nIndex;
}
