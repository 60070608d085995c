#include "VelmoData/bridge/ExpansionLength.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>

namespace expansion_length
{
namespace
{
long QtySpans(const CDararIzidurApp* pBridge) { return std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan); }

// The plan length along a girder's own line (the upper flange's line).
constexpr long kAlongLine = 0;
}  // namespace

namespace
{
// The first support with a fixed bearing, -1 when none.
long FirstFixedSupport(CDararIzidurApp* pBridge)
{
	const long n = QtySpans(pBridge);
	for (long j = 0; j <= n; ++j)
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
			if (const CShoe* p = pBridge->GetGirder(g)->GetShoe(j); p != nullptr && p->IsFixedShoe())
				return j;
	return -1;
}
}  // namespace

long FixedSupport(CDararIzidurApp* pBridge)
{
	const long f = FirstFixedSupport(pBridge);
	return f >= 0 ? f : QtySpans(pBridge);
}

bool HasFixedSupport(CDararIzidurApp* pBridge) { return FirstFixedSupport(pBridge) >= 0; }

namespace
{
// The plan length along girder g's own line between two stations.
double AlongLine(const CPlateGirderApp* pGir, double a, double b)
{
	const double dFrom = std::min(a, b), dTo = std::max(a, b);
	const double dAlong = pGir->GetLengthDimType(dFrom, dTo, 0.0, TRUE, kAlongLine);
	return dAlong > 0.0 ? dAlong : dTo - dFrom;
}

double GirderEndStation(const CPlateGirderApp* pGir, bool bStt)
{
	return pGir->GetSSS(bStt ? OFF_STT_GIRDER : OFF_END_GIRDER);
}

// The girder whose line from its bearing at the fixed support to its end at
// the joint is the longest (the first of equals), -1 without girders.
long GoverningGirder(CDararIzidurApp* pBridge, bool bStt, double& dLength)
{
	const long f = FixedSupport(pBridge);
	long nGir = -1;
	dLength = 0.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double d = AlongLine(pGir, pGir->GetStationOnJijum(f), GirderEndStation(pGir, bStt));
		if (nGir < 0 || d > dLength)
		{
			nGir = g;
			dLength = d;
		}
	}
	return nGir;
}

// m_dDisEnd[2] and [3]: the girder end beyond the start and end bearings.
double EnteredGirderEnd(const CDararIzidurApp* pBridge, bool bStt)
{
	return bStt ? pBridge->m_dDisEnd[2] : pBridge->m_dDisEnd[3];
}
}  // namespace

double JointLength(CDararIzidurApp* pBridge, bool bStt)
{
	double dLength = 0.0;
	if (GoverningGirder(pBridge, bStt, dLength) >= 0)
		return dLength;
	const long n = QtySpans(pBridge), f = FixedSupport(pBridge);
	for (long i = 0; i < n; ++i)
		if ((i < f) == bStt)
			dLength += pBridge->m_dLengthJigan[i];
	return dLength + EnteredGirderEnd(pBridge, bStt);
}

double GirderEnd(CDararIzidurApp* pBridge, bool bStt)
{
	double dLength = 0.0;
	const long g = GoverningGirder(pBridge, bStt, dLength);
	if (g < 0)
		return EnteredGirderEnd(pBridge, bStt);
	const CPlateGirderApp* pGir = pBridge->GetGirder(g);
	const long nSupport = bStt ? 0 : QtySpans(pBridge);
	return AlongLine(pGir, pGir->GetStationOnJijum(nSupport), GirderEndStation(pGir, bStt));
}
}  // namespace expansion_length
