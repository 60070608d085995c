// Slab-end widths and the interpolation the deck queries share.

#include "VelmoData/deckdata/RimvoData.h"

#include <cmath>

namespace rimvo_slab
{
// Slab-end line kinds of the bridge's end lines.
constexpr long kGirderStt = 0, kSlabStt = 1, kBlockOutStt = 2;
constexpr long kGirderEnd = 8, kSlabEnd = 9, kBlockOutEnd = 10;

double Dist(const CDPoint& a, const CDPoint& b)
{
	return std::hypot(b.x - a.x, b.y - a.y);
}

// Distance between two end lines of the bridge at the base position:
// positions 1, 3 and 5 on the left slab edge, 2 and 4 on the right, 0
// between the lines' midpoints taken along the first line.  The offsets
// of positions 3 to 5 move both points along the same direction and leave
// the distance as it is.
double DistBetweenLines(const CRimvoData::SlabEndLineFn& fn, long nFirst, long nSecond, long nJongBasePos)
{
	CDPoint a[4], b[4];
	if (!fn || !fn(nFirst, a) || !fn(nSecond, b))
		return 0.0;
	switch (nJongBasePos)
	{
	case JONGBASEPOS_SLABLEFT:
	case JONGBASEPOS_SLABLC:
	case JONGBASEPOS_ONCB:
		return Dist(a[0], b[0]);
	case JONGBASEPOS_SLABRIGHT:
	case JONGBASEPOS_SLABRC:
		return Dist(a[3], b[3]);
	case JONGBASEPOS_SLABCENTER:
	{
		const double dLen = Dist(a[0], a[3]);
		if (dLen == 0.0)
			return Dist(a[0], b[0]);
		const CDPoint u((a[3].x - a[0].x) / dLen, (a[3].y - a[0].y) / dLen);
		const double dHalfA = dLen / 2.0;
		const double dHalfB = Dist(b[0], b[3]) / 2.0;
		const CDPoint ma(a[0].x + u.x * dHalfA, a[0].y + u.y * dHalfA);
		const CDPoint mb(b[0].x + u.x * dHalfB, b[0].y + u.y * dHalfB);
		return Dist(ma, mb);
	}
	default:
		return 0.0;
	}
}
}  // namespace rimvo_slab

double CRimvoData::GetWidthBlockOut(int bStt, long nJongBasePos) const
{
	using namespace rimvo_slab;
	if (m_pDB == nullptr)
		return 0.0;
	return DistBetweenLines(m_fnSlabEndLine, bStt ? kSlabStt : kSlabEnd, bStt ? kBlockOutStt : kBlockOutEnd, nJongBasePos);
}

double CRimvoData::GetWidthUgan(int bStt, long nJongBasePos) const
{
	using namespace rimvo_slab;
	const long nGirder = bStt ? kGirderStt : kGirderEnd;
	const long nSlab = bStt ? kSlabStt : kSlabEnd;
	if (m_pDB == nullptr)
		return 0.0;
	if (nJongBasePos == JONGBASEPOS_SLABCENTER)
		return (DistBetweenLines(m_fnSlabEndLine, nGirder, nSlab, JONGBASEPOS_SLABLEFT) +
		        DistBetweenLines(m_fnSlabEndLine, nGirder, nSlab, JONGBASEPOS_SLABRIGHT)) / 2.0;
	return DistBetweenLines(m_fnSlabEndLine, nGirder, nSlab, nJongBasePos);
}

double CRimvoData::Bogan(double x1, double x2, double y1, double y2, double x) const
{
	if (std::fabs(x1 - x2) < 0.001)
		return (y1 + y2) / 2.0;
	if (std::fabs(x2 - x) < 0.001)
		return y2;
	return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}
