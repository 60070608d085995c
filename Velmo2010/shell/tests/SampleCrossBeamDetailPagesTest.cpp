// Every page of the cross-beam detail sheet ("가로보 상세도") on each sample
// project: its views, details, key plan and tables, as the page registers
// them for moving, lie inside the border's drawable area and none lies over
// another; on the curved and skewed sample too, where the girder of a
// bracket detail crosses the beam at the skew.
#include "SampleProjectFixture.h"

#include "VelmoDraw/steel/CrossBeamDetailPage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/tests/SheetBorderCheck.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <string>

class SampleCrossBeamDetailPages : public SampleProjectFixture
{
protected:
	SampleCrossBeamDetailPages() : SampleProjectFixture("SampleCrossBeamDetailPages") {}
	static constexpr long kCrossBeamFamily = 4;
};

TEST_P(SampleCrossBeamDetailPages, EveryPageKeepsItsPartsInsideTheBorderAndClearOfEachOther)
{
	CVelmoDoc doc;
	CVelmoDrawStd* pStd = nullptr;
	CDrawPageMng* pMng = nullptr;
	ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
	CDrawPage* pSheet = nullptr;
	long nFirst = 0, n = 0;
	ASSERT_NO_FATAL_FAILURE(FamilyPages(pMng, kCrossBeamFamily, pSheet, nFirst, n));
	ASSERT_NE(dynamic_cast<CCrossBeamDetailPage*>(pSheet), nullptr);
	ASSERT_GT(n, 1);
	for (long p = nFirst; p < nFirst + n; ++p)
	{
		ASSERT_TRUE(pMng->DrawPage(p)) << p;
		COutMovePoint* pMove = pStd->GetMovePoint(p);
		const double s = pStd->GetDogak()->GetLastScale();
		const CDRect area = pStd->GetDogak()->GetRectDraw(s);
		EXPECT_FALSE(pMove->GetParts().empty()) << "page " << p - nFirst + 1;
		for (const OUT_MOVE_PART& part : pMove->GetParts())
			EXPECT_TRUE(sheet_border_check::Inside(part.m_rtExt, area, 1.0 * s))
			    << "page " << p - nFirst + 1 << ": part " << part.m_nID << " " << (LPCTSTR)part.m_sName
			    << " past the border";
		for (const std::string& o : sheet_border_check::OverlappingParts(*pMove, 1.0 * s))
			ADD_FAILURE() << "page " << p - nFirst + 1 << ": parts lie over each other: " << o;
	}
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleCrossBeamDetailPages, ::SampleProjects(), SampleProjectName);
