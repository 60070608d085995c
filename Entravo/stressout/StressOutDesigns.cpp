/*
 * Forwards each design request to the calculation library and keeps no state, so a single const
 * object serves as the default source. The cross-member getters share one template that runs the
 * dispatcher and then reads the wanted design from it, while the weld methods pass straight
 * through to the plate calculation.
 */
#include "Entravo/stressout/StressOutDesigns.h"

#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/design/DesignCrossBeam.h"

namespace
{
// The member design the dispatcher makes for its Bx, read through get.
template <class T>
T* Designed(CDesignCrossBeam& owner, T* (CDesignCrossBeam::*get)() const)
{
	// Has to come before the getter, which only reads what this call has made.
	owner.GetDesignCrossBeam();
	return (owner.*get)();
}
}  // namespace

CDesignCenterCrossBeam* CStressOutDesigns::CenterCrossBeam(CDesignCrossBeam& owner) const
{
	return Designed(owner, &CDesignCrossBeam::GetCenterCrossBeam);
}

CDesignVBracing* CStressOutDesigns::VBracing(CDesignCrossBeam& owner) const
{
	return Designed(owner, &CDesignCrossBeam::GetVBracing);
}

CDesignEndCrossBeam* CStressOutDesigns::EndCrossBeam(CDesignCrossBeam& owner) const
{
	return Designed(owner, &CDesignCrossBeam::GetEndCrossBeam);
}

CDesignInverseVBracing* CStressOutDesigns::InverseVBracing(CDesignCrossBeam& owner) const
{
	return Designed(owner, &CDesignCrossBeam::GetInverseVBracing);
}

void CStressOutDesigns::WeldReview(CPlateDesigCalc& calc, long nSection, CPlateDesigCalc::CValueMap& map) const
{
	calc.GetMapWeldReview(nSection, map);
}

BOOL CStressOutDesigns::WeldSupport(CPlateDesigCalc& calc, CPlateDesigCalc::CValueMap& map, int bPier) const
{
	return calc.GetMapWeldJijumStiff(map, bPier);
}

const CStressOutDesigns& CStressOutDesigns::BuiltIn()
{
	static const CStressOutDesigns s_designs;
	return s_designs;
}

const CStressOutDesigns& CPlateStressOut::GetDesigns() const
{
	// A null m_pDesigns selects the built-in source, so callers get a usable reference without
	// testing for null.
	return m_pDesigns ? *m_pDesigns : CStressOutDesigns::BuiltIn();
}
