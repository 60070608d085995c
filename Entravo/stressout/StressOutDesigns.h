#pragma once
// Where the cross-member writers and the weld review take their design
// results from.  The built-in source makes the member designs of the
// calculation library: the cross-member design through the dispatcher the
// writer holds on its stack (which owns and deletes it), the weld values
// through the plate design calculation.  A test puts a source of its own
// in place (CPlateStressOut::SetDesigns) to hand the writers chosen
// results.

#include "VelmoCalc/design/PlateDesigCalc.h"

#include <mfc/Afx.h>

class CCrossBeamJewon;
class CCrossBeamVerStiff;
class CDesignCenterCrossBeam;
class CDesignCrossBeam;
class CDesignEndCrossBeam;
class CDesignInverseVBracing;
class CDesignVBracing;
class CFrameElementLoad;

class CStressOutDesigns
{
public:
	virtual ~CStressOutDesigns() = default;

	// The intermediate cross-beam design of the dispatcher's Bx; null when
	// the dispatcher makes none (no Bx or no calculation manager).
	virtual CDesignCenterCrossBeam* CenterCrossBeam(CDesignCrossBeam& owner) const;
	// The V-bracing design of the dispatcher's Bx; null likewise.
	virtual CDesignVBracing* VBracing(CDesignCrossBeam& owner) const;
	// The end cross-beam and the inverted-V bracing design of the
	// dispatcher's Bx; null likewise.
	virtual CDesignEndCrossBeam* EndCrossBeam(CDesignCrossBeam& owner) const;
	virtual CDesignInverseVBracing* InverseVBracing(CDesignCrossBeam& owner) const;
	// The web-flange weld values of a girder section.
	virtual void WeldReview(CPlateDesigCalc& calc, long nSection, CPlateDesigCalc::CValueMap& map) const;
	// The support-stiffener weld values (bPier 0 the abutment); FALSE when
	// there is nothing to review.
	virtual BOOL WeldSupport(CPlateDesigCalc& calc, CPlateDesigCalc::CValueMap& map, int bPier) const;

	static const CStressOutDesigns& BuiltIn();
};

// The plates (flanges and web), the frame loads and the vertical stiffener
// of an end or intermediate cross-beam design, as its writer names them.
struct CrossBeamParts
{
	const CCrossBeamJewon& up;
	const CCrossBeamJewon& lo;
	const CCrossBeamJewon& web;
	const CFrameElementLoad& f;
	const CCrossBeamVerStiff& vs;
};
template <class TDesign>
CrossBeamParts CrossBeamPartsOf(const TDesign& d)
{
	return {*d.m_pUpperFlange, *d.m_pLowerFlange, *d.m_pWeb, *d.m_pFrameLoad, *d.m_pVerStiff};
}
