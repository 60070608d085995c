// The typical section (section, upper and lower chains, cross-fall arrows
// and lane marks) rendered as a person sees it on screen.
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/tests/PlanFixture.h"

#include "VelmoData/bridge/SlabApp.h"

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
constexpr int kTypicalPngWidth = 1600;
constexpr int kTypicalPngHeight = 1000;

class TypicalSectionPicture : public CPlanFixture
{
protected:
	void SetUp() override
	{
		CPlanFixture::SetUp();
		if (QGuiApplication::instance() == nullptr)
			m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
	}
	int m_argc = 1;
	char m_arg0[16] = "pictures";
	char* m_argv[2] = {m_arg0, nullptr};
	std::unique_ptr<QGuiApplication> m_app;
};

int TypicalDarkest(const QImage& img, QPointF at, int nRadius)
{
	int g = 255;
	for (int dx = -nRadius; dx <= nRadius; ++dx)
		for (int dy = -nRadius; dy <= nRadius; ++dy)
		{
			const int x = std::clamp(static_cast<int>(std::lround(at.x())) + dx, 0, img.width() - 1);
			const int y = std::clamp(static_cast<int>(std::lround(at.y())) + dy, 0, img.height() - 1);
			g = std::min(g, qGray(img.pixel(x, y)));
		}
	return g;
}
}  // namespace

TEST_F(TypicalSectionPicture, LaneMarksAreInkAndTheSkyIsBackground)
{
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	ASSERT_NE(pBx, nullptr);
	CDavaro dom;
	dom.SetScaleDim(50.0);
	CVelmoDrawDanmyun draw(DM());
	draw.DrawDanmyunOnBx(&dom, pBx, 1, 1, 2, 1);
	draw.DimTypicalSectionUpper(&dom, pBx);
	draw.DimTypicalSectionBottom(&dom, pBx, 0, 0);
	draw.DimTextSlopeArrow(&dom, pBx, nullptr, nullptr, 0);
	draw.DrawLaneMark(&dom, pBx);
	const QImage img = CDavaroRenderer::RenderImage(dom, kTypicalPngWidth, kTypicalPngHeight);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/typical-section.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kTypicalPngWidth, kTypicalPngHeight);
	CDararIzidurApp* pBridge = Bridge();
	CDPoint P[30];
	pBridge->GetXyPaveUpperDom(pBx, P);
	long nMarks = 0;
	for (long i = 0; i < pBridge->GetQtyHDanNode(); ++i)
		if (pBridge->GetWallGuardTypeHDan(i) == 0)
		{
			// The circle of radius 100 on the slab top: ink on its rim.
			const double y = P[i].y - pBridge->GetThickPave();
			EXPECT_LT(TypicalDarkest(img, t.map(QPointF(P[i].x + 100.0, y)), 1), 200) << "lane mark " << i;
			++nMarks;
		}
	EXPECT_GT(nMarks, 0);
	// Far below the girders, beside the section, nothing is drawn.
	const CDavaroExtent e = dom.CalcExtent();
	EXPECT_GT(TypicalDarkest(img, t.map(QPointF(e.x1 + 0.02 * (e.x2 - e.x1), e.y2 - 0.02 * (e.y2 - e.y1))), 1), 200);
}
