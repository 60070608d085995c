// The haunch sections of the deck quantity book on the sample projects: the
// representative section lies in a span, away from the supports, and its
// haunch area is the span's, not the support's.
#include "SampleProjectFixture.h"

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/PlateBasicIndex.h"

#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>


namespace
{
class SampleHaunchSection : public SampleProjectFixture
{
protected:
	SampleHaunchSection() : SampleProjectFixture("haunch section") {}
};

double Area(const COwnedValueArray<CVector>& l)
{
	double a = 0.0;
	for (INT_PTR i = 0; i + 1 < l.GetSize(); ++i)
		a += 0.5 * (l.GetAt(i).z + l.GetAt(i + 1).z) * (l.GetAt(i + 1).x - l.GetAt(i).x);
	return a;
}
}  // namespace

// On every sample the representative section lies off the supports and
// takes the span's haunch rule: its section is smaller than the support's
// (on the support the slab runs flat over the haunch's full height).  For
// sample B, worked by hand from the deck (15.4 m wide, 250 mm slab, the
// support section 6.94 m²) the span section is well under 0.45 m of
// concrete on average.
TEST_P(SampleHaunchSection, RepresentativeSectionLiesInASpan)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CBMQuantityCalc* pCalc = doc.m_pOutBMStd->GetVelmoBMXL()->GetQuantityCalc(0);
	CPlateBasicIndex* pSup = pCalc->GetBxByType(0);
	CPlateBasicIndex* pRep = pCalc->GetBxByType(2);
	ASSERT_NE(pSup, nullptr);
	ASSERT_NE(pRep, nullptr);
	EXPECT_FALSE(pRep->IsJijum()) << pRep->GetStation();
	COwnedValueArray<CVector> sup, rep;
	pCalc->MakeHunchPoints(pSup, &sup);
	pCalc->MakeHunchPoints(pRep, &rep);
	ASSERT_GE(sup.GetSize(), 4);
	ASSERT_GE(rep.GetSize(), 4);
	const double dWidth = rep.GetAt(rep.GetSize() - 1).x - rep.GetAt(0).x;
	ASSERT_GT(dWidth, 0.0);
	EXPECT_LT(Area(rep), Area(sup));
	// The average depth of the span section: the slab and a share of the
	// haunches, between the slab's 250 mm and 400 mm.
	EXPECT_GT(Area(rep) / dWidth, 250.0);
	EXPECT_LT(Area(rep) / dWidth, 400.0);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleHaunchSection, ::SampleProjects(), SampleProjectName);
