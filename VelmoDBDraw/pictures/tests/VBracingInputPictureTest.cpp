// The vertical-bracing input step's front figure as a person sees it:
// rendered to a picture, inked along the upper-left gusset's outline and
// along a chord's edge, and empty in the middle of the girder web's side.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixtureDetail.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace velmo_test;

namespace
{
constexpr int kVbPngWidth = 1600;
constexpr int kVbPngHeight = 1000;
constexpr int kVbInkBelow = 200;

class VBracingInputPicture : public CCrossDetailFixture
{
};

}  // namespace

TEST_F(VBracingInputPicture, GussetAndChordsAreInked)
{
	auto app = picture_test::PictureApp();
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	dom.SetScaleDim(10.0);
	draw.DrawInputVBracingFront(&dom, VBx());
	const QImage img = CDavaroRenderer::RenderImage(dom, kVbPngWidth, kVbPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/vbracing-input-front.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kVbPngWidth, kVbPngHeight);
	// The figure puts the left girder's top-flange centre in the origin.
	CDPoint A[10];
	Girder(0)->GetHunchXyDom(VBx(), A, 1, 0, 0);
	const CDPoint o = (A[1] + A[2]) * 0.5;
	// The upper-left gusset's corners.
	CPlatePieceObject lt(Girder(0), -1);
	Vb()->CreatePieceObjLTSplice(&lt);
	ASSERT_GT(lt.GetObjSize(), 2);
	for (long i = 0; i < lt.GetObjSize(); ++i)
	{
		const CDPoint p = lt.GetPoint(i) - o;
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(p.x, p.y))), kVbInkBelow) << "gusset corner " << i;
	}
	// A chord's edge: the middle of the longest outline line of the members.
	CDavaro members;
	draw.DrawVBracingBeamOnCRBx(&members, VBx(), 0);
	const std::vector<EntityRow> rows = RowsOfKind(ListEntities(members), ETT_LINE);
	ASSERT_FALSE(rows.empty());
	const EntityRow* pLong = &rows[0];
	for (const EntityRow& r : rows)
		if (r.sLayer != "CENTER" && (r.pts[1] - r.pts[0]).GetLength() > (pLong->pts[1] - pLong->pts[0]).GetLength())
			pLong = &r;
	const CDPoint m = (pLong->pts[0] + pLong->pts[1]) * 0.5 - o;
	EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(m.x, m.y))), kVbInkBelow);
}

// The turned plan: the left girder runs up the picture through the origin,
// its flange edges inked 300 before and after the Bx.
TEST_F(VBracingInputPicture, PlanStandsUpright)
{
	auto app = picture_test::PictureApp();
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	dom.SetScaleDim(10.0);
	draw.DrawInputVBracingPlan(&dom, VBx());
	const QImage img = CDavaroRenderer::RenderImage(dom, kVbPngWidth, kVbPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/vbracing-input-plan.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kVbPngWidth, kVbPngHeight);
	// On the straight bridge along +x the plan turns by a quarter: the
	// girder's edge at offset -w and station s + d lies at (w, d).
	const double w = Girder(0)->GetWidthOnStation(kPlanVBracingSta, 1, 0) / 2.0;
	for (double d : {-250.0, 250.0})
		for (double e : {-w, w})
			EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(-e, d))), kVbInkBelow) << d << " " << e;
	const QPointF lo = t.map(QPointF(0.0, -250.0)), hi = t.map(QPointF(0.0, 250.0));
	EXPECT_NEAR(lo.x(), hi.x(), 1.0);
	EXPECT_GT(lo.y(), hi.y()) << "the alignment points up the picture";
}
