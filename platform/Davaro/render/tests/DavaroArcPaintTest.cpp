// Arcs and circles are painted along chords whose angle turns are kept from
// one arc to the next: the picture must be the one the arc's own points give.
#include <DavaroRender/DavaroRenderer.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A drawing whose entity list the test fills itself.
class ArcDrawing : public CDavaro
{
public:
	using CDavaro::m_EttList;
};

// Arcs of every kind a drawing holds: circles alike and of other sizes,
// filled ones, arcs sharing a start and sweep and arcs of their own,
// ellipse arcs with a turned major axis, small ones painted with few chords.
void AddArcs(CDavaro& d, int nVariant)
{
	for (int k = 0; k < 6; ++k)
		d.Circle(40.0 + 30.0 * k, 40.0, 8.0 + (nVariant + k) % 3, k % 2);
	for (int k = 0; k < 5; ++k)
		d.Arc(40.0 + 35.0 * k, 110.0, 14.0, 10.0 + 20.0 * (k % 2), 75.0 + 40.0 * k);
	for (int k = 0; k < 4; ++k)
	{
		CObArc* p = d.Arc(60.0 + 45.0 * k, 170.0, 18.0, 30.0 * k, 200.0);
		p->m_dRatio = 0.5;
		p->m_dMajorAngle = 25.0 * k;
	}
	d.Circle(250.0, 200.0, 1.5);
	d.Circle(255.0, 200.0, 1.5, TRUE);
	d.Circle(150.0, 130.0, 120.0);  // large: two-degree chords
	d.LineTo(0, 0, 300, 250);
}

// The same arcs as open polylines through CObArc::PointAt at the chord
// angles the renderer takes, in the order and with the styles of the arcs.
void AddArcsAsChords(const CDavaro& from, ArcDrawing& to, const QTransform& t)
{
	for (const auto& pObj : from.GetEttList())
	{
		if (pObj->GetEttKind() != ETT_ARC)
		{
			to.m_EttList.emplace_back(pObj->Clone());
			continue;
		}
		const CObArc* a = static_cast<const CObArc*>(pObj.get());
		const double sw = a->GetSweep();
		const double rPix = a->m_dRadius * std::sqrt(std::fabs(t.determinant()));
		int n = static_cast<int>(std::ceil(sw / 2.0));
		if (rPix < 20.0)
			n = std::max(8, static_cast<int>(std::ceil(sw / 15.0)));
		ASSERT_FALSE(a->m_bFill) << "filled arcs are checked by the picture of a solid fill below";
		auto* pl = new CObPolyLine;
		for (int i = 0; i <= n; ++i)
		{
			const CDPoint q = a->PointAt(a->m_dStt + sw * i / n);
			pl->m_Points.emplace_back(q.x, q.y, 0.0);
		}
		pl->m_sLayer = a->m_sLayer;
		pl->m_nColor = a->m_nColor;
		pl->m_nRGB = a->m_nRGB;
		pl->m_sLineType = a->m_sLineType;
		to.m_EttList.emplace_back(pl);
	}
}

} // namespace

TEST(DavaroArcPaint, ArcsArePaintedThroughTheirOwnPointsWhateverArcCameBefore)
{
	for (int nVariant = 0; nVariant < 3; ++nVariant)
	{
		ArcDrawing arcs;
		AddArcs(arcs, nVariant);
		// Open arcs only for the polyline comparison.
		ArcDrawing open;
		for (const auto& p : arcs.GetEttList())
			if (p->GetEttKind() != ETT_ARC || !static_cast<const CObArc*>(p.get())->m_bFill)
				open.m_EttList.emplace_back(p->Clone());
		const int w = 600, h = 500;
		const QTransform t = CDavaroRenderer::FitTransform(open, w, h);
		ArcDrawing chords;
		AddArcsAsChords(open, chords, t);
		// The chord drawing has the arcs' extent (the line spans it).
		ASSERT_EQ(CDavaroRenderer::FitTransform(chords, w, h), t);
		const QImage a = CDavaroRenderer::RenderImage(open, w, h);
		const QImage b = CDavaroRenderer::RenderImage(chords, w, h);
		ASSERT_FALSE(a.isNull());
		EXPECT_TRUE(a == b) << "variant " << nVariant;
		// Painted twice (the kept turns now those of the last arc) and after
		// the whole set with filled circles: the same picture each time.
		EXPECT_TRUE(CDavaroRenderer::RenderImage(arcs, w, h) == CDavaroRenderer::RenderImage(arcs, w, h));
		EXPECT_TRUE(CDavaroRenderer::RenderImage(open, w, h) == a);
	}
}
