#include "Davaro/Davaro.h"

#include "DavaroCrossings.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace DavaroCrossings;

class CRectRegion : public CDavaroRegion
{
public:
	explicit CRectRegion(const CDRect& r)
		: x1(std::min(r.left, r.right)), x2(std::max(r.left, r.right)), y1(std::min(r.top, r.bottom)), y2(std::max(r.top, r.bottom)) {}
	bool Inside(double x, double y) const override { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
	void SegmentCuts(const CDPoint& p0, const CDPoint& p1, std::vector<double>& t) const override
	{
		const CDPoint c[4] = {CDPoint(x1, y1), CDPoint(x2, y1), CDPoint(x2, y2), CDPoint(x1, y2)};
		for (int i = 0; i < 4; ++i)
			SegSeg(p0, p1, c[i], c[(i + 1) % 4], t);
	}
	void CircleCuts(const CDPoint& cc, double r, std::vector<double>& ang) const override
	{
		const CDPoint c[4] = {CDPoint(x1, y1), CDPoint(x2, y1), CDPoint(x2, y2), CDPoint(x1, y2)};
		for (int i = 0; i < 4; ++i)
			CircleSeg(cc, r, c[i], c[(i + 1) % 4], false, ang);
	}
	double x1, x2, y1, y2;
};

class CCircleRegion : public CDavaroRegion
{
public:
	CCircleRegion(const CDPoint& c, double r) : m_c(c), m_r(std::fabs(r)) {}
	bool Inside(double x, double y) const override { return std::hypot(x - m_c.x, y - m_c.y) <= m_r; }
	void SegmentCuts(const CDPoint& p0, const CDPoint& p1, std::vector<double>& t) const override { SegCircle(p0, p1, m_c, m_r, t); }
	void CircleCuts(const CDPoint& c, double r, std::vector<double>& ang) const override { CircleCircle(c, r, m_c, m_r, ang); }
	CDPoint m_c;
	double m_r;
};

// Left side (counter-clockwise) of the infinite line a-b.
class CHalfPlaneRegion : public CDavaroRegion
{
public:
	CHalfPlaneRegion(const CDPoint& a, const CDPoint& b) : m_a(a), m_b(b) {}
	bool Inside(double x, double y) const override { return (m_b - m_a).Cross(CDPoint(x, y) - m_a) > 0.0; }
	void SegmentCuts(const CDPoint& p0, const CDPoint& p1, std::vector<double>& t) const override
	{
		const CDPoint d = m_b - m_a;
		const double s0 = d.Cross(p0 - m_a), s1 = d.Cross(p1 - m_a);
		if ((s0 < 0 && s1 > 0) || (s0 > 0 && s1 < 0))
			t.push_back(s0 / (s0 - s1));
	}
	void CircleCuts(const CDPoint& c, double r, std::vector<double>& ang) const override { CircleSeg(c, r, m_a, m_b, true, ang); }
	CDPoint m_a, m_b;
};

// Between two concentric circles, optionally within an angular range (degrees).
class CRingRegion : public CDavaroRegion
{
public:
	CRingRegion(const CDPoint& c, double r1, double r2) : m_c(c), m_r1(std::min(r1, r2)), m_r2(std::max(r1, r2)) {}
	bool Inside(double x, double y) const override
	{
		const double d = std::hypot(x - m_c.x, y - m_c.y);
		if (d < m_r1 || d > m_r2)
			return false;
		if (!m_bRange)
			return true;
		double a = std::atan2(y - m_c.y, x - m_c.x) * 180.0 / kPi - m_a1;
		a = std::fmod(std::fmod(a, 360.0) + 360.0, 360.0);
		return a <= m_sweep;
	}
	void SegmentCuts(const CDPoint& p0, const CDPoint& p1, std::vector<double>& t) const override
	{
		SegCircle(p0, p1, m_c, m_r1, t);
		SegCircle(p0, p1, m_c, m_r2, t);
		if (m_bRange)
			for (double a : {m_a1, m_a1 + m_sweep})
			{
				const double r = a * kPi / 180.0;
				SegSeg(p0, p1, m_c, m_c + CDPoint(std::cos(r), std::sin(r)) * m_r2, t);
			}
	}
	void CircleCuts(const CDPoint& c, double r, std::vector<double>& ang) const override
	{
		if (m_r1 > 0.0)
			CircleCircle(c, r, m_c, m_r1, ang);
		CircleCircle(c, r, m_c, m_r2, ang);
		if (m_bRange)
			for (double a : {m_a1, m_a1 + m_sweep})
			{
				const double rr = a * kPi / 180.0;
				CircleSeg(c, r, m_c, m_c + CDPoint(std::cos(rr), std::sin(rr)) * m_r2, false, ang);
			}
	}
	CDPoint m_c;
	double m_r1, m_r2;
	bool m_bRange = false;
	double m_a1 = 0.0, m_sweep = 360.0;
};
}

// ---------------------------------------------------------------- transforms
void CDavaro::Transform(const CDavaroXform& x, BOOL bKeepPaper)
{
	for (const auto& p : m_EttList)
	{
		if (bKeepPaper && p->IsPaperSize())
		{
			const CVector a = p->GetAnchor(), na = x.Apply(a);
			p->Transform(CDavaroXform::Translate(na.x - a.x, na.y - a.y, na.z - a.z));
		}
		else
			p->Transform(x);
	}
	SetModifiedFlag(TRUE);
}

void CDavaro::Move(double dx, double dy, double dz) { Transform(CDavaroXform::Translate(dx, dy, dz)); }

void CDavaro::Rotate(double dAngle, double x, double y) { Transform(CDavaroXform::Rotate(dAngle, x, y)); }

void CDavaro::Rotate(const CDPoint& base, const CDPoint& dir)
{
	if (dir.x == 0.0 && dir.y == 0.0)
		return;
	Rotate(std::atan2(dir.y, dir.x), base.x, base.y);
}

void CDavaro::Mirror(double c, BOOL bVertical) { Transform(CDavaroXform::Mirror(c, bVertical != 0)); }

void CDavaro::RedrawByScale(double dFactor, BOOL bScaleAll) { RedrawByHVScale(dFactor, dFactor, !bScaleAll); }

void CDavaro::RedrawByHVScale(double dHor, double dVer, BOOL bKeepPaper) { Transform(CDavaroXform::Scale(dHor, dVer), bKeepPaper); }

void CDavaro::OffSetRect(const CDPoint& p1, const CDPoint& p2, double dOffset)
{
	// The rectangle p1-p2 grown by the offset on every side.
	Rectangle(std::min(p1.x, p2.x) - dOffset, std::min(p1.y, p2.y) - dOffset, std::max(p1.x, p2.x) + dOffset,
	          std::max(p1.y, p2.y) + dOffset);
}

// ---------------------------------------------------------------- trimming
void CDavaro::TrimByRegion(const CDavaroRegion& r, bool bKeepInside)
{
	std::vector<std::unique_ptr<CDrawObject>> out;
	out.reserve(m_EttList.size());
	for (auto& p : m_EttList)
	{
		std::vector<CDrawObject*> kept;
		if (p->SplitByRegion(r, bKeepInside, kept))
		{
			for (CDrawObject* k : kept)
				out.emplace_back(k);
			continue;
		}
		const CVector ref = p->GetRefPoint(this);
		if (r.Inside(ref.x, ref.y) == bKeepInside)
			out.push_back(std::move(p));
	}
	m_EttList.swap(out);
	m_pLastObject = m_EttList.empty() ? nullptr : m_EttList.back().get();
	m_pSelObj = nullptr;
	SetModifiedFlag(TRUE);
}

void CDavaro::TrimByRect(const CDRect& rect, BOOL bRemoveInside) { TrimByRegion(CRectRegion(rect), !bRemoveInside); }

void CDavaro::TrimByCircle(const CDPoint& c, double r, BOOL bKeepInside) { TrimByRegion(CCircleRegion(c, r), bKeepInside != 0); }

void CDavaro::TrimByCircle2(const CDPoint& c, double r, BOOL bInside) { TrimByRegion(CCircleRegion(c, r), !bInside); }

void CDavaro::TrimByArc2(const CDPoint& c, double r, double dStt, double dEnd, BOOL bInside)
{
	CRingRegion g(c, 0.0, r);
	g.m_bRange = true;
	g.m_a1 = dStt;
	g.m_sweep = std::fmod(std::fmod(dEnd - dStt, 360.0) + 360.0, 360.0);
	if (g.m_sweep == 0.0)
		g.m_sweep = 360.0;
	TrimByRegion(g, !bInside);
}

void CDavaro::TrimByArcAndArc(const CDPoint& c, double r1, double r2, BOOL bKeep) { TrimByRegion(CRingRegion(c, r1, r2), bKeep != 0); }

void CDavaro::DeleteByArcBetweenArc(const CDPoint& c, double r1, double r2)
{
	const CRingRegion g(c, r1, r2);
	m_EttList.erase(std::remove_if(m_EttList.begin(), m_EttList.end(),
	                               [&](const auto& p) {
		                               const CVector v = p->GetRefPoint(this);
		                               return g.Inside(v.x, v.y);
	                               }),
	                m_EttList.end());
	m_pLastObject = m_EttList.empty() ? nullptr : m_EttList.back().get();
	m_pSelObj = nullptr;
}

void CDavaro::TrimByLineOnSide(const CDPoint& p1, const CDPoint& p2, long nSide, long)
{
	if (p1 == p2)
		return;
	// The region is the left side: side 1 keeps it, any other side keeps the
	// right one.
	TrimByRegion(CHalfPlaneRegion(p1, p2), nSide > 0);
}

void CDavaro::EraseRect(const CDRect& rect, BOOL bTrim)
{
	if (bTrim)
	{
		TrimByRect(rect, TRUE);
		return;
	}
	const CRectRegion g(rect);
	m_EttList.erase(std::remove_if(m_EttList.begin(), m_EttList.end(),
	                               [&](const auto& p) {
		                               CDavaroExtent e;
		                               p->AddExtent(e, this);
		                               return !e.bEmpty && g.Inside(e.x1, e.y1) && g.Inside(e.x2, e.y2);
	                               }),
	                m_EttList.end());
	m_pLastObject = m_EttList.empty() ? nullptr : m_EttList.back().get();
	m_pSelObj = nullptr;
}

void CDavaro::RemoveByLineFence(const CDPoint& p1, const CDPoint& p2)
{
	// An entity is fenced when the fence splits it into more than one piece
	// on one of the fence's sides, or touches an unsplittable entity's box.
	const CDRect fence(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y));
	m_EttList.erase(std::remove_if(m_EttList.begin(), m_EttList.end(),
	                               [&](const auto& p) {
		                               const long k = p->GetEttKind();
		                               if (k == ETT_LINE)
		                               {
			                               const CObLine* l = static_cast<const CObLine*>(p.get());
			                               std::vector<double> t;
			                               SegSeg(CDPoint(l->m_SttPoint.x, l->m_SttPoint.y), CDPoint(l->m_EndPoint.x, l->m_EndPoint.y), p1, p2, t);
			                               return !t.empty();
		                               }
		                               if (k == ETT_ARC)
		                               {
			                               const CObArc* a = static_cast<const CObArc*>(p.get());
			                               std::vector<double> ang;
			                               CircleSeg(CDPoint(a->m_Center.x, a->m_Center.y), a->m_dRadius, p1, p2, false, ang);
			                               for (double x : ang)
			                               {
				                               double o = std::fmod(x * 180.0 / kPi - a->m_dStt + 720.0, 360.0);
				                               if (o <= a->GetSweep())
					                               return true;
			                               }
			                               return false;
		                               }
		                               if (k == ETT_POLYLINE)
		                               {
			                               const CObPolyLine* pl = static_cast<const CObPolyLine*>(p.get());
			                               for (size_t i = 0; i + 1 < pl->m_Points.size(); ++i)
			                               {
				                               std::vector<double> t;
				                               SegSeg(CDPoint(pl->m_Points[i].x, pl->m_Points[i].y),
				                                      CDPoint(pl->m_Points[i + 1].x, pl->m_Points[i + 1].y), p1, p2, t);
				                               if (!t.empty())
					                               return true;
			                               }
			                               return false;
		                               }
		                               CDavaroExtent e;
		                               p->AddExtent(e, this);
		                               const CDRect r(e.x1, e.y1, e.x2, e.y2);
		                               return !e.bEmpty && r.IntersectsSegment(p1, p2) && fence.IntersectsRect(r, TRUE);
	                               }),
	                m_EttList.end());
	m_pLastObject = m_EttList.empty() ? nullptr : m_EttList.back().get();
	m_pSelObj = nullptr;
}
