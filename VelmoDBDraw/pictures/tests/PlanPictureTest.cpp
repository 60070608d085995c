// The plan of the drawing tests' bridge as a person gets it: written as
// DXF, read back by our reader and by ezdxf (audited), and rendered to a
// picture whose pixels show every girder's flange edges and web.
#include "VelmoDBDraw/tests/PlanDrawing.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
constexpr double kPlanSheetScale = 100.0;
// Rendering and fit transform must both use this size, or the probed pixels no longer match the
// drawn points.
constexpr int kPlanPngWidth = 1600;
constexpr int kPlanPngHeight = 1000;

// Gives both tests the same plan at the same sheet scale, so the DXF checks and the pixel checks
// speak of one drawing.
class PlanPicture : public CPlanFixture
{
protected:
	void DrawPlan(CDavaro& dom)
	{
		dom.SetScaleDim(kPlanSheetScale);
		DrawFixturePlan(DM(), dom);
	}
};

// Comparing two of these maps checks names and counts together: a layer lost, added or holding one
// entity more or less makes them unequal.
std::map<std::string, long> CountByLayer(const CDavaro& dom)
{
	std::map<std::string, long> n;
	for (const auto& p : dom.GetEttList())
		++n[p->GetsLayer().GetString()];
	return n;
}

// Sorted so that lists from different readers compare without regard to entity order. Duplicates
// stay, so a label drawn twice must also come back twice.
std::vector<std::string> Texts(const CDavaro& dom)
{
	std::vector<std::string> t;
	for (const EntityRow& r : ListEntities(dom))
		if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
			t.push_back(r.sText);
	std::sort(t.begin(), t.end());
	return t;
}

// The texts ezdxf reads from the model space, one a line, sorted.
std::vector<std::string> EzdxfTexts(const velmo_test::ScratchDir& dir, const std::string& dxf)
{
	const std::string script = dir.File("plan_texts.py");
	{
		// The inner block closes the stream, so the script is fully written before Python opens
		// it.
		std::ofstream s(script);
		// Prints TEXT only, while Texts() also takes MTEXT; the two lists can match only when the
		// plan holds no MTEXT.
		s << "import sys, ezdxf\n"
		     "doc = ezdxf.readfile(sys.argv[1])\n"
		     "for e in doc.modelspace():\n"
		     "    if e.dxftype() == 'TEXT': print(e.dxf.text)\n";
	}
	// Error output arrives among these lines, so a Python traceback shows up as a mismatch in the
	// comparison.
	std::vector<std::string> out = picture_test::PythonLines(script, dxf);
	std::sort(out.begin(), out.end());
	return out;
}

}  // namespace

TEST_F(PlanPicture, ThePlanSurvivesDxfBothWays)
{
	CDavaro dom;
	DrawPlan(dom);
	const velmo_test::ScratchDir dir("plan-dxf");
	const std::string path = dir.File("plan.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	CDavaro back;
	ASSERT_EQ(back.DxfIn(path.c_str()), 1) << static_cast<LPCTSTR>(back.GetLastError());
	EXPECT_EQ(CountByLayer(back), CountByLayer(dom));
	const std::vector<std::string> texts = Texts(dom);
	EXPECT_EQ(Texts(back), texts);
	// The lists were just compared, so finding the label in one vouches for both, and shows that
	// they are not empty.
	EXPECT_NE(std::find(texts.begin(), texts.end(), "도로중심선"), texts.end());

	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	// The skip leaves the test here, after the checks with our own reader, which therefore count
	// even without ezdxf.
	if (!audit.bAvailable)
		GTEST_SKIP() << "no python3-ezdxf";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	EXPECT_EQ(audit.Count("SOLID"), static_cast<long>(dom.GetObjectList(ETT_SOLID).size()));
	EXPECT_EQ(EzdxfTexts(dir, path), texts);
}

TEST_F(PlanPicture, EveryGirderShowsInkAtItsFlangeEdgesAndWeb)
{
	auto app = picture_test::PictureApp();
	CDavaro dom;
	DrawPlan(dom);
	const QImage img = CDavaroRenderer::RenderImage(dom, kPlanPngWidth, kPlanPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/plan-fixture.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kPlanPngWidth, kPlanPngHeight);
	// Takes a girder number, a station along it and an offset from its line, and gives the picture
	// point.
	const auto at = [&](long nG, double sta, double dis) {
		const CDPoint p = Girder(nG)->GetXyGirderDis(sta, dis);
		return t.map(QPointF(p.x, p.y));
	};
	// In span 1, away from joints and supports.
	const double sta = 30000.0;
	// Probes 16 points: flange edges at 200 and web faces at 6 to either side of four girders.
	// Darkest() looks at 3 x 3 pixels, so a line one pixel off its rounded place still counts.
	for (long g = 0; g < 4; ++g)
		for (double dis : {-200.0, -6.0, 6.0, 200.0})
			EXPECT_LT(picture_test::Darkest(img, at(g, sta, dis)), 128) << "girder " << g << " at " << dis;
	// Between girders 0 and 1 the deck is empty.
	const CDPoint a = Girder(0)->GetXyGirderDis(sta), b = Girder(1)->GetXyGirderDis(sta);
	const CDPoint m = (a + b) * 0.5;
	// The darkest of the nine pixels must be light, so a single inked one fails.
	EXPECT_GT(picture_test::Darkest(img, t.map(QPointF(m.x, m.y))), 200);
}
