// The sheets whose views are fitted to their border keep the drawings they
// made while looking for the scale, and use the one at the scale found in
// place of drawing the view again.  On every sample project, every page of
// those sheets (girder detail with its key plan, horizontal bracing plan and
// details, general plan, slab rebar plan, sections and assembly cycles) is
// drawn both ways: with the trials kept and with every view drawn anew.
// The scale each page takes, the parts it registers and the page's DXF
// bytes are the same.
#include "SampleProjectFixture.h"
#include "SamplePageDrawing.h"

#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <string>
#include <vector>

namespace
{
// The page tree's families whose pages fit views to the border.
constexpr long kFittedFamilies[] = {1 /* 거더 상세도 */, 2 /* 수평브레이싱 상세도 */, 12 /* 일반 평면도 */,
                                    16 /* 슬래브 배근도 */};

// Switches the kept trials off while it lives.
struct PlainSearch
{
	PlainSearch() { SheetFit::SetTrialsKept(false); }
	~PlainSearch() { SheetFit::SetTrialsKept(true); }
};
} // namespace

class SampleSheetFitTrials : public SampleProjectFixture
{
protected:
	SampleSheetFitTrials() : SampleProjectFixture("SampleSheetFitTrials") {}

	DrawnPage Draw(CVelmoDrawStd* pStd, long nPage) { return DrawSamplePage(pStd, nPage, m_dir); }
};

TEST_P(SampleSheetFitTrials, EveryFittedPageIsDrawnAsThePlainSearchDrawsIt)
{
	CVelmoDoc doc;
	CVelmoDrawStd* pStd = nullptr;
	CDrawPageMng* pMng = nullptr;
	ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
	ASSERT_TRUE(SheetFit::TrialsKept());
	long nPages = 0;
	for (long nFamily : kFittedFamilies)
	{
		CDrawPage* pSheet = nullptr;
		long nFirst = 0, n = 0;
		ASSERT_NO_FATAL_FAILURE(FamilyPages(pMng, nFamily, pSheet, nFirst, n));
		for (long p = nFirst; p < nFirst + n; ++p)
		{
			const DrawnPage kept = Draw(pStd, p);
			DrawnPage plain;
			{
				PlainSearch off;
				plain = Draw(pStd, p);
			}
			const std::string where = std::string((LPCTSTR)pSheet->GetPartTitle()) + " page " +
			                          std::to_string(p - nFirst + 1);
			ExpectSamePage(kept, plain, where);
			++nPages;
		}
	}
	EXPECT_GT(nPages, 3);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSheetFitTrials, ::SampleProjects(), SampleProjectName);
