// The plan marks of the first span as a person sees them on the deck plan:
// the main-bar lines of every group and a circle at each mark point, written
// to DXF (audited by ezdxf) and rendered to a picture whose pixels show the
// marks where the deck data computed them.
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>
#include <QzBaseConc/TwinVectorArray.h>
#include <Trasso/LineInfo.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

namespace deck_plan_marks_picture
{
constexpr int kPlanMarksPictureSize = 1600;
constexpr double kPlanMarkCircle = 100.0;

double PlanMarksDistToSegment(const CDPoint& p, const CTwinVector& tv)
{
	const CDPoint a(tv.m_v1.x, tv.m_v1.y), b(tv.m_v2.x, tv.m_v2.y);
	const CDPoint ab = b - a;
	const double len2 = ab.x * ab.x + ab.y * ab.y;
	double t = len2 > 0.0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0;
	t = std::clamp(t, 0.0, 1.0);
	const CDPoint q = a + ab * t;
	return std::hypot(p.x - q.x, p.y - q.y);
}

// The bar lines of the main-bar group an entry labels: the face's plan
// records of its shape and cycle ("...%d-%dCycle"), or of the shape its
// fixed name stands for.  Empty for the other families.
CTwinVectorArray PlanMarksGroupLines(CRimvoData& deck, const std::string& sName)
{
	CTwinVectorArray out;
	if (sName.rfind("배력", 0) == 0 || sName.rfind("캔틸레버", 0) == 0 || sName.rfind("가로보", 0) == 0)
		return out;
	const bool bUpper = sName.find("상면") != std::string::npos && sName.rfind("일반부우측거더", 0) != 0;
	std::vector<_REBAR_PLAN>* pPlans = deck.GetMainRebarArr(bUpper, 0);
	std::smatch m;
	static const std::regex cycle(R"((\d+)-(\d+)Cycle$)");
	if (std::regex_search(sName, m, cycle))
	{
		deck.GetTwinVectorArrByCycleAndShape(*pPlans, out, std::stol(m[2]) - 1, std::stol(m[1]) - 1);
		return out;
	}
	const std::pair<const char*, const char*> fixed[] = {
	    {"일반부외측거더하면", deck_names::kShapeRightGirderTop},
	    {"일반부중앙거더하면", deck_names::kShapeCenterGirderTop},
	    {"일반부중앙가로보부하면", deck_names::kShapeCrossBeamTopAll},
	    {"일반부우측거더상면", deck_names::kShapeRightGirderTop},
	};
	for (const auto& [szPrefix, szShape] : fixed)
		if (sName.rfind(szPrefix, 0) == 0)
			deck.GetTwinVectorArrByMultiCycleAndShape(*pPlans, out, 0, 100, CString(szShape));
	return out;
}

class DeckPlanMarksPicture : public velmo_test::CDeckFixture
{
protected:
	void SetUp() override
	{
		velmo_test::CDeckFixture::SetUp();
		velmo_test::DeckStoreOptions o;
		// Bars closer than 1000 along the bridge, so that each side of the
		// drawing cut holds a group.
		o.nPlanBars = 150;
		velmo_test::FillDeckStores(*m_pDeck, o);
		// Every shape of every main-bar cycle is used on both faces.
		for (long sec = 0; sec <= 3; ++sec)
			if (CRimvoData::CycleStore* pCycles = m_pDeck->GetRebarCycleBySection(sec))
				for (_REBAR_CYCLE& c : *pCycles)
					for (int k = 0; k < 3; ++k)
					{
						c.m_dArrValue3.Add(1.0);
						c.m_dArrValue4.Add(1.0);
					}
		// Draw and Trim ranges of the three spans, the last reaching the
		// slab end.
		const CRimvoBridge* p = m_pDeck->GetBridgeLink();
		const double dLen = p->GetSSS(-1, 9) - p->GetSSS(-1, 1);
		m_pDeck->m_arrLengthPlanCut.RemoveAll();
		for (double d : {12000.0, 8000.0, 18000.0, 8000.0, 14000.0, 8000.0})
			m_pDeck->m_arrLengthPlanCut.Add(d);
		m_pDeck->m_arrLengthPlanCut.Add(dLen - 68000.0);
	}
};

TEST_F(DeckPlanMarksPicture, MarksOfTheFirstSpanLieOnTheirBars)
{
	auto app = picture_test::PictureApp();

	m_pDeck->MakeRebarMarkPosPlan(0, 50.0);
	const CRimvoData::MarkList& list = m_pDeck->m_arrMarkPosPlan[0];
	ASSERT_FALSE(list.empty());

	const CRimvoBridge* p = m_pDeck->GetBridgeLink();
	const CLineInfo* pLine = p->GetLine();
	const double dSpanEnd = p->GetStationOnJijum(-1, 1);
	CDavaro dom;
	std::vector<CDPoint> chosen;
	long nMainMarks = 0;
	for (const auto& [sName, pts] : list)
	{
		const std::string name(static_cast<const char*>(sName));
		const CTwinVectorArray lines = PlanMarksGroupLines(*m_pDeck, name);
		// The bars of the first span only: up to its end support.
		for (INT_PTR i = 0; i < lines.GetSize(); ++i)
		{
			const CTwinVector& tv = lines.GetAt(i);
			double sta = 0.0;
			pLine->GetStationMatchVerticalByXy(CDPoint((tv.m_v1.x + tv.m_v2.x) / 2.0, (tv.m_v1.y + tv.m_v2.y) / 2.0),
			                                   sta);
			if (sta <= dSpanEnd)
				dom.LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y);
		}
		for (INT_PTR k = 0; k < pts.GetSize(); ++k)
		{
			dom.Circle(pts.GetAt(k), kPlanMarkCircle);
			if (lines.GetSize() == 0)
				continue;
			double best = 1e300;
			for (INT_PTR i = 0; i < lines.GetSize(); ++i)
				best = std::min(best, PlanMarksDistToSegment(pts.GetAt(k), lines.GetAt(i)));
			EXPECT_LT(best, 0.01) << name << " point " << k;
			++nMainMarks;
		}
		if (lines.GetSize() > 0 && pts.GetSize() > 0 && chosen.size() < 3)
			chosen.push_back(pts.GetAt(0));
	}
	EXPECT_GT(nMainMarks, 10);
	ASSERT_EQ(chosen.size(), 3u);

	velmo_test::ScratchDir dir("deck-plan-marks");
	const std::string path = dir.File("deck-plan-marks.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		EXPECT_GT(audit.Count("CIRCLE"), 10);
	}

	const QImage img = CDavaroRenderer::RenderImage(dom, kPlanMarksPictureSize, kPlanMarksPictureSize);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-plan-marks.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kPlanMarksPictureSize, kPlanMarksPictureSize);
	for (const CDPoint& c : chosen)
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(c.x, c.y))), 160) << c.x << " " << c.y;
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}
}  // namespace deck_plan_marks_picture
