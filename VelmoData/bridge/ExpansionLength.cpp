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

double JointLength(CDararIzidurApp* pBridge, bool bStt)
{
	const long n = QtySpans(pBridge), f = FixedSupport(pBridge);
	double dLength = 0.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		const CPlateGirderApp* pGir = pBridge->GetGirder(g);
		const double dFixed = pGir->GetStationOnJijum(f);
		const double dEnd = pGir->GetSSS(bStt ? OFF_STT_GIRDER : OFF_END_GIRDER);
		const double dFrom = std::min(dFixed, dEnd), dTo = std::max(dFixed, dEnd);
		const double dAlong = pGir->GetLengthDimType(dFrom, dTo, 0.0, TRUE, kAlongLine);
		dLength = std::max(dLength, dAlong > 0.0 ? dAlong : dTo - dFrom);
	}
	if (pBridge->GetGirdersu() > 0)
		return dLength;
	for (long i = 0; i < n; ++i)
		if ((i < f) == bStt)
			dLength += pBridge->m_dLengthJigan[i];
	// m_dDisEnd[2] and [3]: the girder end beyond the start and end bearings.
	return dLength + (bStt ? pBridge->m_dDisEnd[2] : pBridge->m_dDisEnd[3]);
}
}  // namespace expansion_length
