#pragma once
// The whole bar layout of a deck in the order the rebar input steps run it:
// distribution spacing runs, distribution cycles and shapes, main cycles and
// shapes of every section, the main-bar spacing tables, the main bars in
// plan, the skew-triangle bars and the skew reinforcing bars.  Shared by the
// whole-pass test, the plan picture and the benchmark.

#include "VelmoData/deckdata/RimvoData.h"

namespace velmo_test
{
inline void RunDeckLayoutPass(CRimvoData& d, bool bStrength = false)
{
	d.MakeDimArrAtDanbu();
	if (bStrength)
		d.MakeDimArrAtCenterStrength();
	else
		d.MakeDimArrAtCenterExperience();
	d.MakeDimArrAtJijum();
	d.MakeCycleBeryukRebar(CDoubleArray(), CDoubleArray());
	d.MakeShapeBeryukRebar();
	for (long nSection = SECTION_DAN; nSection <= SECTION_PIER; ++nSection)
	{
		d.MakeCycleMainRebar(nSection);
		d.MakeShapeMainRebar(nSection);
	}
	d.CalcCTCMainRebar();
	d.CalcCTCMainRebarAtSkew();
	d.CalcCTCSabogangRebar();
	d.CalcCTCSinchukRebar();
	d.MakePlanMainRebar();
	d.MakePlanMainRebarSkew();
	d.MakePlanSabogang();
}
}  // namespace velmo_test
