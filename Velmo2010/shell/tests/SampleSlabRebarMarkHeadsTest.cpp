// The slab rebar plan makes the scale-free part of its marks (the main and
// skew bar groups) once per page and builds the rest at the scale of each
// drawing its scale search tries.  On every sample project every slab rebar
// page is drawn both ways, with the part kept and with the marks made whole
// at every drawing: the scale, the parts and the DXF bytes are the same.
// After a change of the deck the page follows the change: the part kept is
// the page's own, never one made before the change.
#include "SampleProjectFixture.h"
#include "SamplePageDrawing.h"

#include "VelmoDBDraw/deckrebar/PlanMarkHeads.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <string>
#include <vector>

namespace
{
constexpr long kSlabRebarFamily = 16; // 슬래브 배근도

// Switches the kept heads off while it lives.
struct WholeMarks
{
	WholeMarks() { CPlanMarkHeads::SetKept(false); }
	~WholeMarks() { CPlanMarkHeads::SetKept(true); }
};
} // namespace

class SampleSlabRebarMarkHeads : public SampleProjectFixture
{
protected:
	SampleSlabRebarMarkHeads() : SampleProjectFixture("SampleSlabRebarMarkHeads") {}

	DrawnPage Draw(CVelmoDrawStd* pStd, long nPage) { return DrawSamplePage(pStd, nPage, m_dir); }
};

TEST_P(SampleSlabRebarMarkHeads, EveryPageIsDrawnAsWholeMarksDrawIt)
{
	CVelmoDoc doc;
	CVelmoDrawStd* pStd = nullptr;
	CDrawPageMng* pMng = nullptr;
	ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
	ASSERT_TRUE(CPlanMarkHeads::Kept());
	CDrawPage* pSheet = nullptr;
	long nFirst = 0, n = 0;
	ASSERT_NO_FATAL_FAILURE(FamilyPages(pMng, kSlabRebarFamily, pSheet, nFirst, n));
	ASSERT_GT(n, 0);
	for (long p = nFirst; p < nFirst + n; ++p)
	{
		const DrawnPage kept = Draw(pStd, p);
		DrawnPage whole;
		{
			WholeMarks off;
			whole = Draw(pStd, p);
		}
		ExpectSamePage(kept, whole, "page " + std::to_string(p - nFirst + 1));
	}
}

TEST_P(SampleSlabRebarMarkHeads, APlanPageFollowsADeckChange)
{
	CVelmoDoc doc;
	CVelmoDrawStd* pStd = nullptr;
	CDrawPageMng* pMng = nullptr;
	ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
	CRimvoData* pDeck = pStd->GetDataManage() ? pStd->GetDataManage()->GetDeckData() : nullptr;
	ASSERT_NE(pDeck, nullptr);
	CDrawPage* pSheet = nullptr;
	long nPage = 0, n = 0; // nPage: the first plan page
	ASSERT_NO_FATAL_FAILURE(FamilyPages(pMng, kSlabRebarFamily, pSheet, nPage, n));
	ASSERT_GT(n, 0);
	const DrawnPage before = Draw(pStd, nPage);
	// The side cover moves the side bar lines the main bar marks start from.
	pDeck->m_dCoverSd += 30.0;
	const DrawnPage after = Draw(pStd, nPage);
	DrawnPage whole;
	{
		WholeMarks off;
		whole = Draw(pStd, nPage);
	}
	EXPECT_FALSE(after.dxf == before.dxf) << "the change does not reach the page";
	ExpectSamePage(after, whole, "after the change");
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSlabRebarMarkHeads, ::SampleProjects(), SampleProjectName);
