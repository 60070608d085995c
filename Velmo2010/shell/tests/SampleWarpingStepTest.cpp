// The warping check step on the plate-girder samples, as a checking
// engineer reads it beside the section check: each section type's α is the
// one its warping stresses took.
#include "AnalysedSampleFixture.h"

#include "Entravo/calc/CalcWarping.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoOutCalc/checklist/GirderSectionPlaces.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/stress/SecStressKeys.h"
#include "VelmoData/bridge/CalcData.h"

namespace
{
class SampleWarpingStep : public AnalysedSampleFixture, public ::testing::WithParamInterface<const char*>
{
protected:
	SampleWarpingStep() : AnalysedSampleFixture(GetParam(), "sample warping step") {}
};
}  // namespace

// The step printed α of the section coefficients, formed at the typed
// cross-beam spacing, while the section check printed and the warping
// stresses took the section's own over its panel between the cross members.
TEST_P(SampleWarpingStep, EverySectionTypeShowsTheAlphaOfItsWarpingStresses)
{
	ASSERT_FALSE(m_pBridge->IsTUGir());
	auto* pStep = dynamic_cast<CCalcWarping*>(m_doc.m_pGeneralBaseStd->GetDlgOfMenuID(30051));
	ASSERT_NE(pStep, nullptr);
	// The samples store no section types: the girder sections of the frame
	// model stand in for them, as the check list's warping sheet finds them.
	CVectorArray& list = m_pDM->GetCalcData()->GetSectionTypeList();
	list.RemoveAll();
	CFemModelingCalc fem(m_pDM, m_pCalc);
	checklist_sections::ForEachGirderSectionPlace(m_pCalc->GetModelingFemData(0), fem,
	                                              [&](long, long, long nG, double dSta) {
		                                              list.Add(CVector(nG, dSta, (double)(list.GetSize() + 1)));
	                                              });
	ASSERT_GT(list.GetSize(), 0);
	CFemStressCalc stress(m_pDM, m_pCalc);
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const long nG = (long)list.GetAt(i).x;
		const double dSta = stress.GetStationCheckPos(nG, list.GetAt(i).y);
		stress.GetSectionStress(nG, dSta, 1, 0.0, 0);
		const double alpha = stress.GetMapValueSecStress(stress_key::kAlpha);
		ASSERT_GT(alpha, 0.0) << i;
		EXPECT_DOUBLE_EQ(pStep->ShowSection((long)i), alpha) << i;
		EXPECT_EQ(pStep->GetMessageText(), CCalcWarping::AlphaMessage(alpha)) << i;
	}
}

INSTANTIATE_TEST_SUITE_P(PlateSamples, SampleWarpingStep, ::testing::Values("sample-plate.brp", "sample-curved.brp"));
