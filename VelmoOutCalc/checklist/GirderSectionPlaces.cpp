#include "VelmoOutCalc/checklist/GirderSectionPlaces.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"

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
                               const std::function<void(long n, long nG, double dSta)>& fn)
{
	long n = 1;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
	{
		const CFrameSection* pSec = pFEM->GetFrameSection(i);
		if (pSec == nullptr || pSec->m_nKind != kGirderSection)
			continue;
		const long nSec = std::atol((LPCTSTR)pSec->m_szName);
		long nG = -1;
		double dSta = 0.0;
		fem.GetMaxForcePositionOfSection(nSec, nG, dSta, kWarpingComponent, kLargestAbsolute, kBySectionIndex);
		fn(n++, nG, dSta);
	}
}
}  // namespace checklist_sections
