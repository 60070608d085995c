/*
 * Walks the frame sections to hand each girder section's governing place to a callback, and
 * computes the steel coefficients at such a place. The results stay in the caller's fem, so read
 * them before computing the next place.
 */
#include "VelmoOutCalc/checklist/GirderSectionPlaces.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>

#include <cstdlib>

namespace checklist_sections
{
namespace
{
// Girder sections carry kind 0 in the frame model; cross beams 1.
constexpr long kGirderSection = 0;
}  // namespace

void ForEachGirderSectionPlace(CFEMManage* pFEM, CFemModelingCalc& fem,
                               const std::function<void(long n, long nSec, long nG, double dSta)>& fn)
{
	long n = 1;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(i);
		if (pSec == nullptr || pSec->m_nKind != kGirderSection)
			continue;
		// atol keeps leading digits only, so "12A" gives 12.
		const long nSec = std::atol((LPCTSTR)pSec->m_szName);
		// The -1 marks no girder yet; SectionCoefficientsAtPlace tests for it.
		long nG = -1;
		double dSta = 0.0;
		fem.GetMaxForcePositionOfSection(nSec, nG, dSta, kWarpingComponent, kLargestAbsolute, kBySectionIndex);
		fn(n++, nSec, nG, dSta);
	}
}

void SectionCoefficientsAtPlace(CFemModelingCalc& fem, long nSec, long nG, double dSta)
{
	long nSide = 0;
	// Section 0 or a negative girder skips the lookup, keeping dSta and side 0.
	const double dStaSec = nSec > 0 && nG >= 0 ? fem.GetStationSecJewon(nSec, nG, dSta, nSide) : dSta;
	fem.GetSectionCoefficient(nG, dStaSec, 0, 0.0, nSide);
	// No positive web height came from that reading, so the place itself is read, on side 0.
	if (fem.GetMapValueSecCo(sec_key::kWebH) <= 0.0)
		fem.GetSectionCoefficient(nG, dSta, 0, 0.0, 0);
}
}  // namespace checklist_sections
