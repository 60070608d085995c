// The binding-concrete plan of girder 1 at its start as a person sees it on
// the TU rebar plan: the transverse bars, the bars of the chamfered end and
// the hunch bars, with a circle at each plan mark, written to DXF (audited
// by ezdxf) and rendered to a picture whose pixels show the marks on their
// bars.
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"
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
#include <string>

namespace tu_bind_conc_plan_picture
{
constexpr int kTUPlanPictureSize = 1600;
constexpr double kTUPlanMarkCircle = 40.0;
// The drawn stretch: the first 3 m of the bar range.
constexpr double kTUPlanDrawnTo = 9750.0 + 3000.0;

void DrawBars(CDavaro& dom, const CTwinVectorArray& bars, long& nDrawn)
{
	for (INT_PTR i = 0; i < bars.GetSize(); ++i)
	{
		const CTwinVector& tv = bars.GetAt(i);
		if (std::max(tv.m_v1.x, tv.m_v2.x) > kTUPlanDrawnTo)
			continue;
		dom.LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y);
		++nDrawn;
	}
}

class TUBindConcPlanPicture : public velmo_test::CTUDeckFixture
{
};

TEST_F(TUBindConcPlanPicture, MarksOfGirderOneLieOnTheirBars)
{
	auto app = picture_test::PictureApp();

	// A chamfer angle of 90 cuts the square ends: skew bars, their cut halves
	// and the chamfer line are drawn too.
	m_pBridge->SetGirderEndChamferAngle(90.0);
	m_pTU->MakeDimArr();
	m_pTU->MakePlanMainRebarTU();
	m_pTU->MakePlanSabogangRebarTU();
	m_pTU->MakePlanHunchRebarTU();
	m_pTU->MakeRebarMarkPosPlanTU(0, 50.0);

	CDavaro dom;
	long nDrawn = 0;
	DrawBars(dom, m_pTU->m_tvArrPlanMain[0], nDrawn);
	for (int k = 0; k < 3; ++k)
		DrawBars(dom, m_pTU->m_tvArrPlanChamferStt[k], nDrawn);
	DrawBars(dom, m_pTU->m_tvArrPlanHunchStt[0], nDrawn);
	EXPECT_GT(nDrawn, 20);
	long nCircles = 0;
	for (const auto& [sName, pts] : m_pTU->m_arrMarkPos[0])
		for (INT_PTR k = 0; k < pts.GetSize(); ++k)
			if (pts.GetAt(k).x <= kTUPlanDrawnTo)
			{
				dom.Circle(pts.GetAt(k), kTUPlanMarkCircle);
				++nCircles;
			}
	EXPECT_GT(nCircles, 10);

	velmo_test::ScratchDir dir("tu-plan");
	const std::string path = dir.File("tu-bind-conc-plan.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (audit.bAvailable)
	{
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
		EXPECT_EQ(audit.Count("CIRCLE"), nCircles);
		EXPECT_EQ(audit.Count("LINE"), nDrawn);
	}

	const QImage img = CDavaroRenderer::RenderImage(dom, kTUPlanPictureSize, kTUPlanPictureSize);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/tu-bind-conc-plan.png");
	const QTransform t = CDavaroRenderer::FitTransform(dom, kTUPlanPictureSize, kTUPlanPictureSize);
	// The general-stirrup and hunch marks lie on their bars: drawn pixels.
	const CDPointArray strups = m_pTU->GetArrMarkPosByNameTU(0, "스트럽일반_G1_시점하");
	const CDPointArray hunch = m_pTU->GetArrMarkPosByNameTU(0, "헌치철근시점_G1");
	ASSERT_GT(strups.GetSize(), 2);
	ASSERT_GT(hunch.GetSize(), 2);
	for (const CDPoint& c : {strups.GetAt(0), strups.GetAt(2), hunch.GetAt(0), hunch.GetAt(3)})
		EXPECT_LT(picture_test::Darkest(img, t.map(QPointF(c.x, c.y))), 160) << c.x << " " << c.y;
	// Midway between the transverse bars at the far end of the stretch,
	// away from every mark, the paper stays light.
	const CTwinVector& a = m_pTU->m_tvArrPlanMain[0].GetAt(14);
	const CTwinVector& b = m_pTU->m_tvArrPlanMain[0].GetAt(15);
	const QPointF between = t.map(QPointF((a.m_v1.x + b.m_v1.x) / 2.0, (a.m_v1.y + a.m_v2.y) / 2.0 + 150.0));
	EXPECT_GT(picture_test::Darkest(img, between), 200);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
}
}  // namespace tu_bind_conc_plan_picture
