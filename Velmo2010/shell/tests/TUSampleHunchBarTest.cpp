// The haunch bars of the TU-girder sample against its girders' web: the
// sample's webs are one plate each, so no girder has a web-change Bx.
#include "SampleProjectFixture.h"

#include "VelmoData/deckdata/RimvoDataTU.h"
#include <QzBaseConc/Rebar.h>

#include <cmath>

namespace
{
class TUSampleHunchBars : public SampleProjectFixture
{
protected:
	TUSampleHunchBars() : SampleProjectFixture("tu hunch bars") {}
};
}  // namespace

// Laid out again, each haunch bar runs from the face of the web, t / 2 beside
// the girder line, to Hd beyond the binding concrete: A = b / 2 - t / 2 + Hd
// in the bar list, not the 1,260 (b / 2 + Hd) of a bar to the girder line.
TEST_P(TUSampleHunchBars, RunFromTheWebFace)
{
	CVelmoDoc doc;
	ASSERT_NO_FATAL_FAILURE(OpenSample(doc));
	CDataManage* pDM = doc.m_pDataManage;
	CRimvoDataTU* pTU = pDM->GetDeckDataTU();
	ASSERT_TRUE(pDM->GetBridge()->IsTUGir());
	ASSERT_EQ(pTU->GetMaxWebT(0), 0.0);
	const double s = pTU->GetStaMainRebar(TRUE, 0, FALSE);
	const double tw = pTU->GetWebTNearBar(0, s);
	ASSERT_GT(tw, 0.0);
	const double b = pDM->GetBridge()->m_dWidthBindConc;
	pTU->MakePlanHunchRebarTU();
	pTU->MakeRebarJewonTU();
	const CRebar* pBar = pTU->GetRebarByName("헌치철근시점_G1");
	ASSERT_NE(pBar, nullptr);
	EXPECT_EQ(pBar->m_dLengthA, std::floor(b / 2.0 - tw / 2.0 + pTU->m_dLengthHunch + 0.5));
	EXPECT_LT(pBar->m_dLengthA, 1260.0);
}

INSTANTIATE_TEST_SUITE_P(Samples, TUSampleHunchBars, ::testing::Values("sample-tu.brp"), SampleProjectName);
