// The preview of the transverse models as the lateral distribution run,
// its results and the wind step show it: load texts readable against the
// model's width, the frame around it all, and the barriers standing on the
// model's ends.
#include "Entravo/calc/CalcSecForceDivCalc.h"
#include "Entravo/calc/CalcWindForce.h"
#include "Entravo/calc/CrossModelPreview.h"
#include "Entravo/calc/tests/CalcStepFixture.h"

#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace calc_step_test;

namespace
{
struct CrossPreviewProject : CalcProject
{
	CrossPreviewProject()
	{
		data.GetCalcData()->m_PartTable[0].m_nSoundWall = TRUE;
		data.GetCalcData()->m_PartTable[1].m_nSoundWall = TRUE;
		data.GetCalcData()->m_nBeforeLane[1] = 1;
		for (UINT id : {30042u, 30043u, 30044u})
			std.GetDlgOfMenuID(id)->SetView(nullptr, &dom);
	}
};

// Rows of the picture in [y0, y1) holding a non-white pixel between
// columns x0 and x1.
int CrossPreviewInkedRows(const QImage& img, int x0, int x1, int y0, int y1)
{
	int n = 0;
	for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
		for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
			if (qGray(img.pixel(x, y)) < 200)
			{
				++n;
				break;
			}
	return n;
}

BOOL CrossPreviewInkNear(const QImage& img, const QPointF& p, int r)
{
	for (int y = int(p.y()) - r; y <= int(p.y()) + r; ++y)
		for (int x = int(p.x()) - r; x <= int(p.x()) + r; ++x)
			if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 200)
				return TRUE;
	return FALSE;
}
}

TEST(CrossModelPreview, LoadTextsReadableAndRightBarrierOnTheModelEnd)
{
	const struct
	{
		UINT nStep;
		const char* szName;
	} steps[] = {{30042, "30042-run"}, {30043, "30043-results"}, {30044, "30044-wind"}};
	constexpr int kW = 1200, kH = 600;
	for (const auto& c : steps)
	{
		SCOPED_TRACE(c.szName);
		CrossPreviewProject p;
		p.Open(c.nStep);
		CFEMManage* pFEM = nullptr;
		if (c.nStep == 30042)
			pFEM = p.Step<CCalcSecForceDivCalc>(c.nStep)->SelectedModel();
		else if (c.nStep == 30043)
			pFEM = p.calc.GetHLLFemData(0);  // the step opens on the first model
		else
			pFEM = p.Step<CCalcWindForce>(c.nStep)->SelectedModel();
		ASSERT_NE(pFEM, nullptr);
		p.std.GetDlgOfMenuID(c.nStep)->DrawInputDavaroView(TRUE);

		const QImage img = CDavaroRenderer::RenderImage(p.dom, kW, kH);
		ASSERT_FALSE(img.isNull());
		if (const char* keep = std::getenv("VELMO_SCREENSHOT_DIR"))
			img.save(QString(keep) + "/prev57-" + c.szName + ".png");
		const QTransform t = CDavaroRenderer::FitTransform(p.dom, kW, kH);
		const auto px = [&](double xm, double zm) { return t.map(QPointF(xm * 1000.0, zm * 1000.0)); };

		const cross_model::CrossModelSpan span = cross_model::CrossModelExtent(pFEM);
		const double dWidth = span.xRight - span.xLeft;
		ASSERT_GT(dWidth, 1.0);
		const double dWidthPx = px(span.xRight, 0).x() - px(span.xLeft, 0).x();

		// Load texts: about one hundredth of the model's width and drawn
		// with a few pixel rows of ink, not a dot.
		int nLoadTexts = 0;
		for (CDrawObject* o : p.dom.GetObjectList(ETT_TEXT))
		{
			auto* pText = static_cast<CObText*>(o);
			if (o->GetsLayer() != "LOAD" || pText->m_sText.IsEmpty())
				continue;
			++nLoadTexts;
			const double h = pText->m_Style.m_dHeight;
			EXPECT_GT(h / (dWidth * 1000.0), 0.008) << pText->m_sText.GetString();
			EXPECT_LT(h / (dWidth * 1000.0), 0.05) << pText->m_sText.GetString();
			const QPointF at = t.map(QPointF(pText->m_Pos.x, pText->m_Pos.y));
			const int hPx = int(h * dWidthPx / (dWidth * 1000.0) + 0.5);
			EXPECT_GE(CrossPreviewInkedRows(img, int(at.x()) - 3 * hPx, int(at.x()) + 3 * hPx, int(at.y()) - 2 * hPx, int(at.y()) + 2 * hPx),
			          std::max(4, hPx / 2))
			    << pText->m_sText.GetString();
		}
		if (c.nStep != 30043)
		{
			EXPECT_GT(nLoadTexts, 0);
		}

		// The frame goes around the whole preview: the leftmost ink is a
		// long vertical line, the frame margin (8 units at scale 0.1, 0.8 m)
		// left of the model's left end.
		int xInk = -1;
		for (int x = 0; x < img.width() && xInk < 0; ++x)
			for (int y = 0; y < img.height(); ++y)
				if (qGray(img.pixel(x, y)) < 200)
				{
					xInk = x;
					break;
				}
		ASSERT_GE(xInk, 0);
		int nFrameRows = 0;
		for (int y = 0; y < img.height(); ++y)
			nFrameRows += qGray(img.pixel(xInk, y)) < 200 ? 1 : 0;
		EXPECT_GT(nFrameRows, img.height() / 2);
		const double dMarginPx = px(span.xLeft, 0).x() - xInk;
		EXPECT_GT(dMarginPx, 0.7 * 0.8 * dWidthPx / dWidth);

		// The right barrier ends at the model's right end, and its outline
		// is drawn there: ink at the end column half way up the barrier.
		const std::vector<CDPointArray> barriers = cross_model::BarrierOutlines(&p.std, pFEM);
		ASSERT_GE(barriers.size(), 2u);
		const CDPointArray& right = barriers.back();
		double xMax = -1e30, zMax = 0.0;
		for (INT_PTR k = 0; k < right.GetSize(); ++k)
		{
			xMax = std::max(xMax, right[k].x);
			zMax = std::max(zMax, right[k].y);
		}
		EXPECT_NEAR(xMax, span.xRight, 1e-6);
		ASSERT_GT(zMax, 0.1);
		EXPECT_TRUE(CrossPreviewInkNear(img, px(span.xRight, zMax * 0.5), 2));
		// The left barrier starts at the model's left end.
		double xMin = 1e30;
		for (INT_PTR k = 0; k < barriers.front().GetSize(); ++k)
			xMin = std::min(xMin, barriers.front()[k].x);
		EXPECT_NEAR(xMin, span.xLeft, 1e-6);
	}
}
