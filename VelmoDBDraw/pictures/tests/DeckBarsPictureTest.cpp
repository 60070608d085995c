// The support bars of the deck as a person sees them: rendered to a
// picture whose pixels show every bar's legs and every stud circle at the
// places the bar geometry computes.
#include "VelmoData/deckdata/SupportRFBar.h"
#include "VelmoDBDraw/pictures/tests/PictureTestTools.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int kDeckBarsPictureSize = 900;
}  // namespace

TEST(DeckBarsPicture, BarLegsAndStudCirclesShowWhereComputed)
{
	auto app = picture_test::PictureApp();

	CSupportRFBarSet set;
	for (int i = 0; i < 3; ++i)
	{
		CSupportRFBar bar;
		CDPointArray studs;
		for (int k = 0; k < 3; ++k)
			studs.Add(CDPoint(400.0 * i, 150.0 * k));
		bar.SetPosStud(studs);
		set.AddRFBar(bar);
	}
	set.SetDataDefault(1);
	CDavaro dom;
	set.DrawRebar(&dom);
	set.DrawStud(&dom);
	const QImage img = CDavaroRenderer::RenderImage(dom, kDeckBarsPictureSize, kDeckBarsPictureSize);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-support-bars.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kDeckBarsPictureSize, kDeckBarsPictureSize);
	const auto px = [&](const CDPoint& p) { return t.map(QPointF(p.x, p.y)); };
	for (int i = 0; i < set.GetSize(); ++i)
	{
		const CSupportRFBar* pBar = set.GetAt(i);
		for (int nSide : {0, 1})
		{
			const CDPointArray P = pBar->GetPosRebar(nSide);
			const CDPoint lower((P[0].x + P[1].x) / 2.0, (P[0].y + P[1].y) / 2.0);
			const CDPoint upper((P[2].x + P[3].x) / 2.0, (P[2].y + P[3].y) / 2.0);
			EXPECT_LT(picture_test::Darkest(img, px(lower)), 160) << "group " << i << " side " << nSide;
			EXPECT_LT(picture_test::Darkest(img, px(upper)), 160) << "group " << i << " side " << nSide;
		}
		const CDPointArray studs = pBar->GetPosStud();
		for (INT_PTR k = 0; k < studs.GetSize(); ++k)
			EXPECT_LT(picture_test::Darkest(img, px(CDPoint(studs[k].x + 10.0, studs[k].y))), 160) << "stud " << k;
	}
	// Inside the first group, 60 beside its middle stud and about as far
	// from both arcs and legs, the picture stays blank.
	EXPECT_GT(picture_test::Darkest(img, px(CDPoint(60.0, 150.0))), 230);
}
