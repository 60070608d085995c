#include <QzBaseConc/RebarPlacing.h>

#include <cmath>

void CRebarPlacing::ConvertOffsetPointArrayToOffsetDoubleArray(const CDPointArray& groups, CDoubleArray& out, int nFlag)
{
	out.RemoveAll();
	double dSum = 0.0;
	for (INT_PTR i = 0; i < groups.GetSize(); ++i)
	{
		const long nCount = static_cast<long>(std::floor(groups[i].x + 0.5));
		for (long k = 0; k < nCount; ++k)
		{
			dSum += groups[i].y;
			out.Add(nFlag == 1 ? dSum : groups[i].y);
		}
	}
}

void CRebarPlacing::ConvertOffsetDoubleArrayToOffsetInfo(const CDoubleArray& values, CDPointArray& out,
                                                         double dTolerance, int, int)
{
	out.RemoveAll();
	INT_PTR i = 0;
	while (i < values.GetSize())
	{
		const double dFirst = values[i];
		INT_PTR n = 1;
		while (i + n < values.GetSize() && std::fabs(values[i + n] - dFirst) <= dTolerance)
			++n;
		out.Add(CDPoint(static_cast<double>(n), dFirst));
		i += n;
	}
}
