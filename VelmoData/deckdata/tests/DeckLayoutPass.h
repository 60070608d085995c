#pragma once
// The whole bar layout of a deck in the order the rebar input steps run it:
// distribution spacing runs, distribution cycles and shapes, main cycles and
// shapes of every section, the main-bar spacing tables, the main bars in
// plan, the skew-triangle bars and the skew reinforcing bars.  Shared by the
// whole-pass test, the plan picture and the benchmark.

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

namespace velmo_test
{
// What a user enters before the layout: the bar inputs, a cantilever
// extension of 600, end zones of 1,500, skew reinforcing over 2,500 and
// skew-zone bars over 3,000 at each end.
inline void SetDeckLayoutInputs(CRimvoData& d)
{
	SetDeckBarInputs(d);
	d.m_dLengthMainCantExt = 600.0;
	d.m_dWidthBeryukRangeAdd = 1000.0;
	d.m_dWidthGirderRange = 1000.0;
	d.m_dOption5 = 200.0;
	d.m_nTypeRemainDim = 2;
	d.m_nOptionJujangRebar = 0;
	d.m_dLengthDanbuStt = d.m_dLengthDanbuEnd = 1500.0;
	d.m_dSkewValue[0] = d.m_dSkewValue[2] = 2500.0;
	d.m_dSkewValue[1] = d.m_dSkewValue[3] = 3000.0;
	d.m_dDiaSabogang[0] = d.m_dDiaSabogang[1] = 16.0;
}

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
