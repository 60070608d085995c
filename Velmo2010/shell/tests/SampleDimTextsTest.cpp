// The dimension values of the sheets on each sample project: on the pages
// of a sheet no two of them touch, and none reaches past the border's
// drawable area.
#include "DimTextTouchProbe.h"
#include "SampleProjectFixture.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDraw/steel/HBracingDetailPage.h"
#include "VelmoDBDraw/foundation/TextClearance.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The pairs of texts on the dimension text layer of dom (on every layer
// with bAllLayers) whose turned boxes lie over each other by more than dTol,
// as "text" / "text": a text along a skew member is read along its own
// direction, not by the upright box round it.
std::vector<std::string> OverlappingTurnedTexts(const CDavaroBase& dom, double dTol, bool bAllLayers = false)
{
	struct Quad
	{
		CString sText;
		text_clearance::TextQuad b;
	};
	std::vector<Quad> v;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<const CObText*>(p);
		if ((!bAllLayers && t->GetsLayer() != CString(dim_text_touch_probe::kDimTextLayer)) ||
		    CString(t->m_sText).Trim().IsEmpty())
			continue;
		Quad q;
		q.sText = t->m_sText;
		t->GetBox(q.b.data());
		v.push_back(q);
	}
	// Separated where the boxes' projections on a side's normal of either
	// are apart, or overlap by no more than dTol.
	auto apart = [dTol](const Quad& a, const Quad& b) { return text_clearance::QuadOverlap(a.b, b.b, -dTol) <= 0.0; };
	std::vector<std::string> out;
	for (size_t i = 0; i < v.size(); ++i)
		for (size_t j = i + 1; j < v.size(); ++j)
			if (!apart(v[i], v[j]))
			{
				std::ostringstream s;
				s << "\"" << (LPCTSTR)v[i].sText << "\" at (" << v[i].b[0].x << ", " << v[i].b[0].y << ") / \""
				  << (LPCTSTR)v[j].sText << "\" at (" << v[j].b[0].x << ", " << v[j].b[0].y << ")";
				out.push_back(s.str());
			}
	return out;
}
} // namespace

class SampleDimTexts : public SampleProjectFixture
{
protected:
	SampleDimTexts() : SampleProjectFixture("SampleDimTexts") {}

	// Every page of family nFamily (0 the girder general sheet) drawn: its
	// dimension texts past the frame or over the title block are failures,
	// and with bApart its touching dimension texts too.
	void ExpectDimTexts(long nFamily, bool bApart)
	{
		CVelmoDoc doc;
		CVelmoDrawStd* pStd = nullptr;
		CDrawPageMng* pMng = nullptr;
		ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
		CDrawPage* pSheet = nullptr;
		long nFirst = 0, n = 0;
		ASSERT_NO_FATAL_FAILURE(FamilyPages(pMng, nFamily, pSheet, nFirst, n));
		ASSERT_GT(n, 0);
		for (long p = nFirst; p < nFirst + n; ++p)
		{
			ASSERT_TRUE(pMng->DrawPage(p)) << p;
			const double s = pStd->GetDogak()->GetLastScale();
			// The frame: the drawable area above the title block and the strip
			// beside the title block, down to the frame's lower line; a text
			// over the title block itself fails too.
			const CDRect block = pStd->GetDogak()->GetRectTitle(s);
			CDRect area = pStd->GetDogak()->GetRectDraw(s);
			area = CDRect(area.left, std::min(area.top, block.top), area.right, std::max(area.bottom, block.bottom));
			const CDavaro& dom = *pStd->GetDavaro(p);
			// A twentieth of a text height of 2.5 paper millimetres: boxes that
			// only share an edge do not count.
			const double dTol = 0.125 * s;
			if (bApart)
			{
				EXPECT_GT(dim_text_touch_probe::DimTextBoxes(dom).size(), 20u) << "page " << p - nFirst + 1;
				const std::vector<std::string> touching = dim_text_touch_probe::TouchingDimTexts(dom, dTol);
				EXPECT_TRUE(touching.empty()) << "page " << p - nFirst + 1 << ": " << touching.size()
				                              << " pairs of dimension texts touch, first " << touching.front();
			}
			for (const std::string& t : dim_text_touch_probe::DimTextsPast(dom, area, dTol))
				ADD_FAILURE() << "page " << p - nFirst + 1 << ": dimension text " << t << " past the border";
			for (const dim_text_touch_probe::TextBox& b : dim_text_touch_probe::DimTextBoxes(dom))
				EXPECT_FALSE(std::min(b.x1, block.right) - std::max(b.x0, block.left) > dTol &&
				             std::min(b.y1, block.bottom) - std::max(b.y0, block.top) > dTol)
				    << "page " << p - nFirst + 1 << ": dimension text \"" << (LPCTSTR)b.sText << "\" at (" << b.x0
				    << ", " << b.y0 << ") over the title block";
		}
	}
	void ExpectClearDimTexts(long nFamily) { ExpectDimTexts(nFamily, true); }
	void ExpectDimTextsInside(long nFamily) { ExpectDimTexts(nFamily, false); }
};

// The field splice detail sheet ("현장이음 상세도"): the shear plate chain
// under the web, 40 | 85 | 100 | 85 | 40 on the samples, and the other web
// chains whose edge distances are short for their values.
TEST_P(SampleDimTexts, TheSpliceDetailPagesKeepTheirDimensionTextsApart)
{
	ExpectClearDimTexts(3);
}

// The horizontal bracing detail sheet ("수평브레이싱 상세도"): on its plan
// pages the detail marks "상세 n" beside their circles keep clear of the
// bracing members' labels and of each other, and the members' labels
// ("1-CT ...", "1-L ...") and the curve of the road centre line ("R=...",
// "A1=...") keep clear of each other and of every other text of the plan
// (the centre-line symbol "C" over "L OF ROAD" is one sign); on its detail pages the bolt
// chain along each member, whose edge distances are short for their
// values, keeps its texts off the margins beside the member's flanges at
// its end and off the plate lengths at the girder.
TEST_P(SampleDimTexts, TheHorizontalBracingPagesKeepTheirMarksAndDimensionTextsApart)
{
	CVelmoDoc doc;
	CVelmoDrawStd* pStd = nullptr;
	CDrawPageMng* pMng = nullptr;
	ASSERT_NO_FATAL_FAILURE(OpenSamplePages(doc, pStd, pMng));
	CDrawPage* pSheet = nullptr;
	long nFirst = 0, n = 0;
	ASSERT_NO_FATAL_FAILURE(FamilyPages(pMng, 2, pSheet, nFirst, n));
	auto* pHB = dynamic_cast<CHBracingDetailPage*>(pSheet);
	ASSERT_NE(pHB, nullptr);
	if (n == 0)
		GTEST_SKIP() << "no horizontal bracing gusset on this sample";
	const long nPlan = pHB->GetPlanPageCount();
	ASSERT_GT(n, nPlan);
	long nMarks = 0;
	for (long p = nFirst; p < nFirst + n; ++p)
	{
		ASSERT_TRUE(pMng->DrawPage(p)) << p;
		const long nPage = p - nFirst + 1;
		const double s = pStd->GetDogak()->GetLastScale();
		const CDRect area = pStd->GetDogak()->GetRectDraw(s);
		const CDavaro& dom = *pStd->GetDavaro(p);
		const double dTol = 0.125 * s;
		for (const std::string& t : dim_text_touch_probe::DimTextsPast(dom, area, dTol))
			ADD_FAILURE() << "page " << nPage << ": dimension text " << t << " past the border";
		std::vector<std::string> touching = OverlappingTurnedTexts(dom, dTol, nPage <= nPlan);
		if (nPage <= nPlan)
		{
			// The plan's dimension chains among themselves are the chains'
			// business; the marks and the labels are this test's.
			for (const auto& b : dim_text_touch_probe::DimTextBoxes(dom))
				nMarks += CString(b.sText).Find("상세 ") == 0 ? 1 : 0;
			std::erase_if(touching, [](const std::string& t) {
				const bool bSign = t.find("\"C\" at") != std::string::npos && t.find("\"L OF ROAD\" at") != std::string::npos;
				if (bSign)
					return true;
				for (const char* k : {"\"상세 ", "\"1-", "\"R=", "\"A1=", "\"A2="})
					if (t.find(k) != std::string::npos)
						return false;
				return true;
			});
		}
		for (const std::string& t : touching)
			ADD_FAILURE() << "page " << nPage << (nPage <= nPlan ? " (plan)" : " (details)") << ": texts touch: " << t;
	}
	EXPECT_GT(nMarks, 0);
}

// The slab reinforcement sheet ("슬래브 배근도"): the slab end details of its
// standard detail page, start over end, stand above the title block.
TEST_P(SampleDimTexts, TheSlabRebarPagesKeepTheirDimensionTextsOnTheSheet)
{
	ExpectDimTextsInside(16);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleDimTexts, ::SampleProjects(), SampleProjectName);
