// The horizontal bracing's detail-type figure and the vertical bracing's
// plan detail as a person sees them: rendered, with ink where a gusset
// plate's outline and a bracing member's edge run.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/DrawHBracing.h"
#include "VelmoDBDraw/crossmember/tests/CrossFixtureHBracing.h"

#include "VelmoData/girder/PlateOutline.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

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
constexpr int kHbrPngWidth = 1600;
constexpr int kHbrPngHeight = 1200;
constexpr int kHbrInkBelow = 200;

class HBracingPicture : public CHBracingFixture
{
protected:
	std::unique_ptr<QGuiApplication> m_app;
	void App()
	{
		static int argc = 1;
		static char arg0[] = "pictures";
		static char* argv[] = {arg0, nullptr};
		if (QGuiApplication::instance() == nullptr)
			m_app = std::make_unique<QGuiApplication>(argc, argv);
	}
};
}  // namespace

TEST_F(HBracingPicture, DetailTypeFigureInksGussetAndMember)
{
	App();
	for (int bDetail : {0, 1})
	{
		CVelmoDrawHBracing draw(DM());
		CDavaro dom;
		dom.SetScaleDim(20.0);
		draw.DrawInputHBracingBySangseType(&dom, Girder(1), 3, 0, 0, 1, bDetail);
		const QImage img = CDavaroRenderer::RenderImage(dom, kHbrPngWidth, kHbrPngHeight);
		ASSERT_FALSE(img.isNull());
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
			img.save(QString(shots) + (bDetail ? "/hbracing-detail-type-1.png" : "/hbracing-detail-type-0.png"));
		const QTransform t = CDavaroRenderer::FitTransform(dom, kHbrPngWidth, kHbrPngHeight);
		// A corner of the chosen gusset's plate (the alignment runs along +x,
		// so the figure is not turned).
		CHBracingGusset* pGu = Girder(1)->GetHBracingGussetInTotal(3);
		CPlatePieceObject left(Girder(1), -1, nullptr, 0, 0, 1), right(Girder(1), -1, nullptr, 0, 0, 1);
		pGu->CreatePieceObj(&left, &right, FALSE);
		CPlatePieceObject& plate = pGu->IsReal(0) ? left : right;
		ASSERT_GT(plate.GetObjSize(), 1);
		const CDPoint a = plate.GetPoint(0), b = plate.GetPoint(1);
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF((a.x + b.x) / 2.0, (a.y + b.y) / 2.0))), kHbrInkBelow) << bDetail;
		// A member's edge: the middle of the V's first member from girder 1
		// at 25,000 to the apex on girder 2 (its axis, inked by the section's
		// lines on the detail-free figure).
		if (!bDetail)
		{
			CBracingMember m[2];
			ASSERT_EQ(CBracing::CalcMembers(Panel(1, 1), CBracing::TYPE_V, m), 2);
			const CDPoint mid = (m[0].Q + m[0].R) / 2.0;
			const CDPoint u = (m[0].E - m[0].S).Unit();
			// An equal-leg angle seen from above shows its leg's edge on the axis side.
			bool bInk = false;
			for (double off = -40.0; off <= 40.0 && !bInk; off += 2.0)
			{
				const CDPoint q = mid + u.Rotate90() * off;
				bInk = picture_test::Darkest(img, t.map(QPointF(q.x, q.y))) < kHbrInkBelow;
			}
			EXPECT_TRUE(bInk);
		}
	}
}

// The upper-left joint detail with its dimensions and the edge-on gusset:
// ink along the gusset plate's outline and the chord's edge.
TEST_F(HBracingPicture, JointDetailAndEdgeOnGusset)
{
	App();
	CVelmoDrawCross draw(DM());
	{
		CDavaro dom;
		dom.SetScaleDim(10.0);
		draw.DrawVBracingDetail(&dom, VBx(), 1);
		draw.DimVBracingDetail(&dom, VBx(), 1);
		const QImage img = CDavaroRenderer::RenderImage(dom, kHbrPngWidth, kHbrPngHeight);
		ASSERT_FALSE(img.isNull());
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
			img.save(QString(shots) + "/vbracing-joint-1.png");
		const QTransform t = CDavaroRenderer::FitTransform(dom, kHbrPngWidth, kHbrPngHeight);
		CPlatePieceObject plate(Girder(0), -1);
		Vb()->CreatePieceObj(&plate, TRUE, TRUE, CVBracing::SPLICE_LT);
		ASSERT_GT(plate.GetObjSize(), 2);
		const CDPoint a = plate.GetPoint(1), b = plate.GetPoint(2);
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF((a.x + b.x) / 2.0, (a.y + b.y) / 2.0))), kHbrInkBelow);
	}
	{
		CDavaro dom;
		draw.DrawVBracingDetailBB(&dom, VBx(), 1);
		const QImage img = CDavaroRenderer::RenderImage(dom, kHbrPngWidth, kHbrPngHeight);
		ASSERT_FALSE(img.isNull());
		const QTransform t = CDavaroRenderer::FitTransform(dom, kHbrPngWidth, kHbrPngHeight);
		const double T = Vb()->GetJewonSplice(1, 2), L = Vb()->GetJewonSplice(1, 0);
		// The plate's face and the chord's horizontal leg.
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(0.0, -L / 2.0))), kHbrInkBelow);
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(T + 60.0, -Vb()->m_dL1 - 75.0))), kHbrInkBelow);
	}
}
