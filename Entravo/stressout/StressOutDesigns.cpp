#include "Entravo/stressout/StressOutDesigns.h"

#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/design/DesignCrossBeam.h"

CDesignCenterCrossBeam* CStressOutDesigns::CenterCrossBeam(CDesignCrossBeam& owner) const
{
	owner.GetDesignCrossBeam();
	return owner.GetCenterCrossBeam();
}

CDesignVBracing* CStressOutDesigns::VBracing(CDesignCrossBeam& owner) const
{
	owner.GetDesignCrossBeam();
	return owner.GetVBracing();
}

CDesignEndCrossBeam* CStressOutDesigns::EndCrossBeam(CDesignCrossBeam& owner) const
{
	owner.GetDesignCrossBeam();
	return owner.GetEndCrossBeam();
}

CDesignInverseVBracing* CStressOutDesigns::InverseVBracing(CDesignCrossBeam& owner) const
{
	owner.GetDesignCrossBeam();
	return owner.GetInverseVBracing();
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
	return m_pDesigns ? *m_pDesigns : CStressOutDesigns::BuiltIn();
}
