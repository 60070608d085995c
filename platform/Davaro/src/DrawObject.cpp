#include "Davaro/DrawEntities.h"
#include "Davaro/DavaroBase.h"
#include "Davaro/DavaroTextMetrics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include "DavaroCrossings.h"

namespace
{
using DavaroCrossings::kPi;
using DavaroCrossings::kDeg;
// Arcs are divided into chords of at most this angle for polygons and extents.
constexpr double kChordDeg = 5.0;

double NormDeg(double a)
{
	a = std::fmod(a, 360.0);
	if (a < 0.0)
		a += 360.0;
	return a;
}

// Every point of an entity's list mapped by the transform.
template <class Points>
void MapPoints(Points& pts, const CDavaroXform& x)
{
	for (CVector& v : pts)
		v = x.Apply(v);
}
}

// ---------------------------------------------------------------- transform
double CDavaroXform::LengthScale() const { return std::sqrt(std::fabs(Det())); }

double CDavaroXform::MapAngleDeg(double deg) const
{
	const double cs = std::cos(deg * kDeg), sn = std::sin(deg * kDeg);
	const double x = a * cs + b * sn, y = c * cs + d * sn;
	return NormDeg(std::atan2(y, x) / kDeg);
}

bool CDavaroXform::IsSimilarity() const
{
	const double n1 = a * a + c * c, n2 = b * b + d * d;
	return std::fabs(n1 - n2) <= 1e-9 * std::max(n1, n2) && std::fabs(a * b + c * d) <= 1e-9 * std::max(n1, n2);
}

CDavaroXform CDavaroXform::Translate(double dx, double dy, double dz)
{
	CDavaroXform x;
	x.e = dx;
	x.f = dy;
	x.dz = dz;
	return x;
}

CDavaroXform CDavaroXform::Rotate(double ang, double cx, double cy)
{
	CDavaroXform x;
	const double cs = std::cos(ang), sn = std::sin(ang);
	x.a = cs;
	x.b = -sn;
	x.c = sn;
	x.d = cs;
	x.e = cx - cs * cx + sn * cy;
	x.f = cy - sn * cx - cs * cy;
	return x;
}

CDavaroXform CDavaroXform::Mirror(double cc, bool bVertical)
{
	CDavaroXform x;
	if (bVertical)
	{
		x.a = -1.0;
		x.e = 2.0 * cc;
	}
	else
	{
		x.d = -1.0;
		x.f = 2.0 * cc;
	}
	return x;
}

CDavaroXform CDavaroXform::Scale(double fx, double fy, double cx, double cy)
{
	CDavaroXform x;
	x.a = fx;
	x.d = fy;
	x.e = cx - fx * cx;
	x.f = cy - fy * cy;
	return x;
}

void CDavaroExtent::Add(double x, double y, double z)
{
	if (bEmpty)
	{
		x1 = x2 = x;
		y1 = y2 = y;
		z1 = z2 = z;
		bEmpty = false;
		return;
	}
	x1 = std::min(x1, x);
	x2 = std::max(x2, x);
	y1 = std::min(y1, y);
	y2 = std::max(y2, y);
	z1 = std::min(z1, z);
	z2 = std::max(z2, z);
}

void CDavaroExtent::Add(const CDavaroExtent& e)
{
	if (e.bEmpty)
		return;
	Add(e.x1, e.y1, e.z1);
	Add(e.x2, e.y2, e.z2);
}

double CObLType::GetPatternLength() const
{
	double s = 0.0;
	for (double d : m_Pattern)
		s += std::fabs(d);
	return s;
}

// ---------------------------------------------------------------- base object
CVector CDrawObject::GetRefPoint(const CDavaroBase* pOwner) const
{
	CDavaroExtent e;
	AddExtent(e, pOwner);
	return CVector((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2, (e.z1 + e.z2) / 2);
}

bool CDrawObject::SplitByRegion(const CDavaroRegion&, bool, std::vector<CDrawObject*>&) const { return false; }

void CDrawObject::MirrorByPoint(const CVector& a, const CVector& b)
{
	const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
	if (l2 == 0.0)
		return;
	// Reflection about the line: 2 u u^T - I with u along the line.
	CDavaroXform x;
	x.a = (dx * dx - dy * dy) / l2;
	x.b = 2 * dx * dy / l2;
	x.c = x.b;
	x.d = -x.a;
	x.e = a.x - (x.a * a.x + x.b * a.y);
	x.f = a.y - (x.c * a.x + x.d * a.y);
	Transform(x);
}

// ---------------------------------------------------------------- line
void CObLine::Transform(const CDavaroXform& x)
{
	m_SttPoint = x.Apply(m_SttPoint);
	m_EndPoint = x.Apply(m_EndPoint);
	TransformAnchor(x);
}

void CObLine::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	ext.Add(m_SttPoint);
	ext.Add(m_EndPoint);
}

// A picture stays upright on paper: after a move, scale or mirror it fills
// the box of its two transformed corners.
void CObPicture::Transform(const CDavaroXform& x)
{
	const CVector a = x.Apply(m_Pos);
	const CVector b = x.Apply(CVector(m_Pos.x + m_dWidth, m_Pos.y + m_dHeight, m_Pos.z));
	m_Pos = CVector(std::min(a.x, b.x), std::min(a.y, b.y), a.z);
	m_dWidth = std::fabs(b.x - a.x);
	m_dHeight = std::fabs(b.y - a.y);
	TransformAnchor(x);
}

void CObPicture::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	ext.Add(m_Pos);
	ext.Add(m_Pos.x + m_dWidth, m_Pos.y + m_dHeight, m_Pos.z);
}

namespace
{
// Pieces [t0, t1] of the segment (parameters 0..1) on the wanted side.
std::vector<std::pair<double, double>> SegmentPieces(const CDavaroRegion& r, const CDPoint& p0, const CDPoint& p1, bool bKeepInside)
{
	std::vector<double> t;
	r.SegmentCuts(p0, p1, t);
	t.push_back(0.0);
	t.push_back(1.0);
	std::sort(t.begin(), t.end());
	std::vector<std::pair<double, double>> out;
	for (size_t i = 0; i + 1 < t.size(); ++i)
	{
		const double a = std::clamp(t[i], 0.0, 1.0), b = std::clamp(t[i + 1], 0.0, 1.0);
		if (b - a <= 1e-12)
			continue;
		const double m = (a + b) / 2;
		const bool in = r.Inside(p0.x + (p1.x - p0.x) * m, p0.y + (p1.y - p0.y) * m);
		if (in == bKeepInside)
		{
			if (!out.empty() && std::fabs(out.back().second - a) <= 1e-12)
				out.back().second = b;
			else
				out.emplace_back(a, b);
		}
	}
	return out;
}

CVector Lerp(const CVector& a, const CVector& b, double t) { return a + (b - a) * t; }
}

bool CObLine::SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const
{
	for (const auto& pc : SegmentPieces(r, CDPoint(m_SttPoint.x, m_SttPoint.y), CDPoint(m_EndPoint.x, m_EndPoint.y), bKeepInside))
	{
		CObLine* p = new CObLine(*this);
		p->m_SttPoint = Lerp(m_SttPoint, m_EndPoint, pc.first);
		p->m_EndPoint = Lerp(m_SttPoint, m_EndPoint, pc.second);
		kept.push_back(p);
	}
	return true;
}

// ---------------------------------------------------------------- polyline
void CObPolyLine::Transform(const CDavaroXform& x)
{
	MapPoints(m_Points, x);
	m_dWidth *= x.LengthScale();
	TransformAnchor(x);
}

void CObPolyLine::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	for (const CVector& v : m_Points)
		ext.Add(v);
}

bool CObPolyLine::SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const
{
	std::vector<CVector> pts = m_Points;
	if (m_bClosed && !pts.empty())
		pts.push_back(pts.front());
	CObPolyLine* cur = nullptr;
	for (size_t i = 0; i + 1 < pts.size(); ++i)
	{
		const auto pieces = SegmentPieces(r, CDPoint(pts[i].x, pts[i].y), CDPoint(pts[i + 1].x, pts[i + 1].y), bKeepInside);
		for (const auto& pc : pieces)
		{
			const CVector a = Lerp(pts[i], pts[i + 1], pc.first), b = Lerp(pts[i], pts[i + 1], pc.second);
			if (cur && pc.first == 0.0 && cur->m_Points.back() == a)
				cur->m_Points.push_back(b);
			else
			{
				cur = new CObPolyLine(*this);
				cur->m_bClosed = FALSE;
				cur->m_Points = {a, b};
				kept.push_back(cur);
			}
			if (pc.second < 1.0)
				cur = nullptr;
		}
		if (pieces.empty())
			cur = nullptr;
	}
	return true;
}

// ---------------------------------------------------------------- text
double CObText::GetWidth() const { return m_Style.m_dHeight * m_Style.m_dWidthFactor * Davaro::TextAdvance(m_sText); }

void CObText::GetBox(CDPoint box[4]) const
{
	const double w = GetWidth(), h = m_Style.m_dHeight;
	double x0 = 0.0, y0 = 0.0;
	const long al = DavaroHorzAlign(m_Style.m_nAlignHorz);
	if (al == DAVARO_TA_RIGHT)
		x0 = -w;
	else if (al == DAVARO_TA_CENTER)
		x0 = -w / 2;
	if (m_Style.m_nAlignVert == 2)
		y0 = -h / 2;
	else if (m_Style.m_nAlignVert == 3)
		y0 = -h;
	const double cs = std::cos(m_Style.m_dAngle * kDeg), sn = std::sin(m_Style.m_dAngle * kDeg);
	const double lx[4] = {x0, x0 + w, x0 + w, x0}, ly[4] = {y0, y0, y0 + h, y0 + h};
	for (int i = 0; i < 4; ++i)
		box[i] = CDPoint(m_Pos.x + lx[i] * cs - ly[i] * sn, m_Pos.y + lx[i] * sn + ly[i] * cs);
}

namespace
{
// A mirrored text stays readable: of the mirrored direction and its
// reverse, the one nearer the old direction is kept; with the reverse the
// text runs the other way from its anchor, so left and right alignment swap.
void MirrorTextStyle(const CDavaroXform& x, TEXTSTYLE& st)
{
	const double phi = x.MapAngleDeg(st.m_dAngle);
	double diff = std::fabs(NormDeg(phi - st.m_dAngle));
	diff = std::min(diff, 360.0 - diff);
	if (diff <= 90.0)
	{
		st.m_dAngle = phi;
		return;
	}
	st.m_dAngle = NormDeg(phi + 180.0);
	const long al = DavaroHorzAlign(st.m_nAlignHorz);
	if (al == DAVARO_TA_LEFT)
		st.m_nAlignHorz = DAVARO_TA_RIGHT;
	else if (al == DAVARO_TA_RIGHT)
		st.m_nAlignHorz = DAVARO_TA_LEFT;
}
}

void CObText::Transform(const CDavaroXform& x)
{
	m_Pos = x.Apply(m_Pos);
	TransformAnchor(x);
	m_Style.m_dHeight *= x.LengthScale();
	if (x.IsMirror())
		MirrorTextStyle(x, m_Style);
	else
		m_Style.m_dAngle = x.MapAngleDeg(m_Style.m_dAngle);
}

void CObText::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	CDPoint box[4];
	GetBox(box);
	for (const CDPoint& p : box)
		ext.Add(p.x, p.y, m_Pos.z);
}

void CObMText::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	// Lines go downward from the first baseline.
	std::string s = static_cast<LPCTSTR>(m_sText);
	int nLines = 1;
	double wMax = 0.0;
	size_t st = 0;
	for (;;)
	{
		size_t e = s.find('\n', st);
		const std::string line = s.substr(st, e == std::string::npos ? std::string::npos : e - st);
		wMax = std::max(wMax, Davaro::TextAdvance(line.c_str()));
		if (e == std::string::npos)
			break;
		++nLines;
		st = e + 1;
	}
	const double h = m_Style.m_dHeight, w = wMax * h * m_Style.m_dWidthFactor;
	const double cs = std::cos(m_Style.m_dAngle * kDeg), sn = std::sin(m_Style.m_dAngle * kDeg);
	const double bottom = -(nLines - 1) * h * m_dLineSpace;
	const double lx[4] = {0, w, w, 0}, ly[4] = {bottom, bottom, h, h};
	for (int i = 0; i < 4; ++i)
		ext.Add(m_Pos.x + lx[i] * cs - ly[i] * sn, m_Pos.y + lx[i] * sn + ly[i] * cs, m_Pos.z);
}

// ---------------------------------------------------------------- arc
double CObArc::GetSweep() const
{
	if (m_bCircle)
		return 360.0;
	double s = NormDeg(m_dEnd - m_dStt);
	if (s == 0.0)
		s = 360.0;
	return s;
}

namespace
{
// The point of arc a at the parameter angle whose cosine and sine are ct
// and st, the major axis turned by the angle of cosine cm and sine sm.
CDPoint ArcPoint(const CObArc& a, double ct, double st, double cm, double sm)
{
	const double lx = a.m_dRadius * ct, ly = a.m_dRadius * a.m_dRatio * st;
	return CDPoint(a.m_Center.x + lx * cm - ly * sm, a.m_Center.y + lx * sm + ly * cm);
}

// Cosine and sine of the quarter turns 0, 90, 180 and 270 degrees (as the
// arc computes them from degrees), worked out once.
struct QuarterTurns
{
	double c[4], s[4];
	QuarterTurns()
	{
		for (int k = 0; k < 4; ++k)
		{
			const double t = (90.0 * k) * kDeg;
			c[k] = std::cos(t);
			s[k] = std::sin(t);
		}
	}
};

const QuarterTurns& Quarters()
{
	static const QuarterTurns q;
	return q;
}
} // namespace

CDPoint CObArc::PointAt(double deg) const
{
	const double t = deg * kDeg, m = m_dMajorAngle * kDeg;
	return ArcPoint(*this, std::cos(t), std::sin(t), std::cos(m), std::sin(m));
}

void CObArc::ChordPoints(int n, std::vector<CDPoint>& pts) const
{
	// A sheet's arcs are mostly bolt holes, circles of one start and one
	// chord count: the cosines and sines of the last set of angles are kept
	// (per thread) and taken again when the start, the sweep and the count
	// are the same to the bit.
	struct Angles
	{
		std::uint64_t stt = 0, sw = 0;
		int n = -1;
		std::vector<double> c, s;
	};
	thread_local Angles last;
	const double sw = GetSweep();
	const std::uint64_t bStt = std::bit_cast<std::uint64_t>(m_dStt), bSw = std::bit_cast<std::uint64_t>(sw);
	if (last.n != n || last.stt != bStt || last.sw != bSw)
	{
		last.c.resize(static_cast<size_t>(n) + 1);
		last.s.resize(static_cast<size_t>(n) + 1);
		for (int i = 0; i <= n; ++i)
		{
			const double deg = m_dStt + sw * i / n;
			const double t = deg * kDeg;
			last.c[i] = std::cos(t);
			last.s[i] = std::sin(t);
		}
		last.stt = bStt;
		last.sw = bSw;
		last.n = n;
	}
	const double m = m_dMajorAngle * kDeg, cm = std::cos(m), sm = std::sin(m);
	pts.resize(static_cast<size_t>(n) + 1);
	for (int i = 0; i <= n; ++i)
		pts[i] = ArcPoint(*this, last.c[i], last.s[i], cm, sm);
}

void CObArc::Transform(const CDavaroXform& x)
{
	const double sw = GetSweep();
	m_Center = x.Apply(m_Center);
	TransformAnchor(x);
	m_dRadius *= x.LengthScale();
	if (m_dRatio != 1.0)
	{
		// Ellipse: the parameter angles are measured from the major axis.
		const double newMajor = x.MapAngleDeg(m_dMajorAngle);
		if (x.IsMirror())
		{
			const double s = m_dStt;
			m_dStt = NormDeg(-(s + sw));
			m_dEnd = NormDeg(m_dStt + sw);
		}
		m_dMajorAngle = newMajor;
		if (m_bCircle || sw >= 360.0)
		{
			m_dStt = 0.0;
			m_dEnd = 360.0;
		}
		return;
	}
	if (m_bCircle)
		return;
	if (x.IsMirror())
	{
		const double e = x.MapAngleDeg(m_dEnd);
		m_dStt = e;
		m_dEnd = NormDeg(e + sw);
	}
	else
	{
		m_dStt = x.MapAngleDeg(m_dStt);
		m_dEnd = NormDeg(m_dStt + sw);
	}
}

void CObArc::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	const double sw = GetSweep();
	if (m_dRatio == 1.0)
	{
		// The turn of the major axis is worked out once for the points (none
		// for an axis not turned: the cosine of 0 is 1 and its sine itself).
		const bool bTurned = m_dMajorAngle != 0.0;
		const double m = m_dMajorAngle * kDeg, cm = bTurned ? std::cos(m) : 1.0, sm = bTurned ? std::sin(m) : m;
		const QuarterTurns& q = Quarters();
		// A whole circle on axes not turned passes the four axis points, and
		// its start and end lie between them: they change nothing.  A sheet
		// holds thousands of bolt circles and asks their extent again and again.
		if (!bTurned && sw == 360.0 && std::isfinite(m_dStt))
		{
			for (int k = 0; k < 4; ++k)
			{
				const CDPoint p = ArcPoint(*this, q.c[k], q.s[k], cm, sm);
				ext.Add(p.x, p.y, m_Center.z);
			}
			return;
		}
		const double t0 = m_dStt * kDeg, t1 = (m_dStt + sw) * kDeg;
		const CDPoint ps = ArcPoint(*this, std::cos(t0), std::sin(t0), cm, sm);
		ext.Add(CVector(ps.x, ps.y, m_Center.z));
		const CDPoint pe = ArcPoint(*this, std::cos(t1), std::sin(t1), cm, sm);
		ext.Add(pe.x, pe.y, m_Center.z);
		// The axis points the arc passes.
		for (int k = 0; k < 4; ++k)
		{
			const double a = 90.0 * k;
			if (NormDeg(a - m_dStt) <= sw)
			{
				const CDPoint p = ArcPoint(*this, q.c[k], q.s[k], cm, sm);
				ext.Add(p.x, p.y, m_Center.z);
			}
		}
		return;
	}
	const int n = std::max(8, static_cast<int>(std::ceil(sw / kChordDeg)));
	for (int i = 0; i <= n; ++i)
	{
		const CDPoint p = PointAt(m_dStt + sw * i / n);
		ext.Add(p.x, p.y, m_Center.z);
	}
}

bool CObArc::SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const
{
	if (m_dRatio != 1.0 || m_bFill)
		return false;
	const CDPoint c(m_Center.x, m_Center.y);
	std::vector<double> ang;
	r.CircleCuts(c, m_dRadius, ang);
	const double sw = GetSweep();
	// Offsets from the start, in degrees, of the cuts within the arc.
	std::vector<double> t = {0.0, sw};
	for (double a : ang)
	{
		const double o = NormDeg(a / kDeg - m_dStt);
		if (o > 1e-9 && o < sw - 1e-9)
			t.push_back(o);
	}
	std::sort(t.begin(), t.end());
	std::vector<std::pair<double, double>> pieces;
	for (size_t i = 0; i + 1 < t.size(); ++i)
	{
		if (t[i + 1] - t[i] <= 1e-9)
			continue;
		const CDPoint m = PointAt(m_dStt + (t[i] + t[i + 1]) / 2);
		if (r.Inside(m.x, m.y) == bKeepInside)
		{
			if (!pieces.empty() && std::fabs(pieces.back().second - t[i]) <= 1e-9)
				pieces.back().second = t[i + 1];
			else
				pieces.emplace_back(t[i], t[i + 1]);
		}
	}
	const bool full = m_bCircle || sw >= 360.0;
	if (full && pieces.size() >= 2 && pieces.front().first == 0.0 && pieces.back().second == sw)
	{
		// The piece through the start angle of a circle is one arc.
		pieces.front().first = pieces.back().first - sw;
		pieces.pop_back();
	}
	for (const auto& pc : pieces)
	{
		CObArc* p = new CObArc(*this);
		if (full && pc.first == 0.0 && pc.second == sw)
		{
			kept.push_back(p);
			continue;
		}
		p->m_bCircle = FALSE;
		p->m_dStt = NormDeg(m_dStt + pc.first);
		p->m_dEnd = NormDeg(m_dStt + pc.second);
		kept.push_back(p);
	}
	return true;
}

// ---------------------------------------------------------------- solid
void CObSolid::Transform(const CDavaroXform& x)
{
	MapPoints(m_P, x);
	TransformAnchor(x);
}

void CObSolid::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	for (const CVector& v : m_P)
		ext.Add(v);
}

// ---------------------------------------------------------------- hatch
void CObHatch::Transform(const CDavaroXform& x)
{
	const bool mir = x.IsMirror();
	for (auto& loop : m_Loops)
		for (DAVARO_HATCHEDGE& e : loop)
		{
			if (e.nType == 0)
			{
				e.p1 = x.Apply(e.p1);
				e.p2 = x.Apply(e.p2);
				continue;
			}
			double sw = NormDeg(e.bCCW ? e.a2 - e.a1 : e.a1 - e.a2);
			if (sw == 0.0)
				sw = 360.0;
			const double a1 = x.MapAngleDeg(e.a1);
			e.c = x.Apply(e.c);
			e.r *= x.LengthScale();
			e.a1 = a1;
			if (mir)
				e.bCCW = !e.bCCW;
			e.a2 = NormDeg(e.bCCW ? a1 + sw : a1 - sw);
		}
	m_dAngle = x.MapAngleDeg(m_dAngle);
	TransformAnchor(x);
}

namespace
{
// An arc edge of a hatch loop divided into n chords: n + 1 points, the
// first at a1, turning the edge's way.
struct CArcChords
{
	const DAVARO_HATCHEDGE& e;
	double sw = 0.0;  // sweep, degrees
	int n = 0;

	explicit CArcChords(const DAVARO_HATCHEDGE& edge) : e(edge)
	{
		sw = NormDeg(e.bCCW ? e.a2 - e.a1 : e.a1 - e.a2);
		if (sw == 0.0)
			sw = 360.0;
		n = std::max(2, static_cast<int>(std::ceil(sw / kChordDeg)));
	}
	CDPoint At(int i) const
	{
		const double a = (e.a1 + (e.bCCW ? 1 : -1) * sw * i / n) * kDeg;
		return CDPoint(e.c.x + e.r * std::cos(a), e.c.y + e.r * std::sin(a));
	}
};

// The extent of an arc edge's chord points.  A hatch of many round bars
// would compute every point of every circle at each extent: the extremes in
// x and y lie at the points next to the turns 0, 90, 180 and 270 degrees
// or at the ends, so those few are enough and the extent is the same, bit
// for bit, as the one of all the points.
void AddChordsExtent(const CArcChords& a, CDavaroExtent& ext)
{
	const auto add = [&](int i) {
		const CDPoint p = a.At(i);
		ext.Add(p.x, p.y, 0.0);
	};
	if (a.n <= 12)
	{
		for (int i = 0; i <= a.n; ++i)
			add(i);
		return;
	}
	add(0);
	add(1);
	add(a.n - 1);
	add(a.n);
	for (const double turn : {0.0, 90.0, 180.0, 270.0})
	{
		// How far along the edge the turn lies; beyond the end the extreme
		// is at an end.
		const double d = NormDeg(a.e.bCCW ? turn - a.e.a1 : a.e.a1 - turn);
		if (d > a.sw + kChordDeg)
			continue;
		const int k = static_cast<int>(std::floor(d * a.n / a.sw));
		for (int i = std::max(0, k - 2); i <= std::min(a.n, k + 2); ++i)
			add(i);
	}
}
} // namespace

std::vector<CDPoint> CObHatch::GetPolygon(size_t nLoop) const
{
	std::vector<CDPoint> out;
	if (nLoop >= m_Loops.size())
		return out;
	for (const DAVARO_HATCHEDGE& e : m_Loops[nLoop])
	{
		if (e.nType == 0)
		{
			if (out.empty() || !(out.back() == e.p1))
				out.push_back(e.p1);
			out.push_back(e.p2);
			continue;
		}
		const CArcChords a(e);
		for (int i = 0; i <= a.n; ++i)
			out.push_back(a.At(i));
	}
	if (out.size() > 1 && out.front() == out.back())
		out.pop_back();
	return out;
}

void CObHatch::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	for (const auto& loop : m_Loops)
		for (const DAVARO_HATCHEDGE& e : loop)
		{
			if (e.nType == 0)
			{
				ext.Add(e.p1.x, e.p1.y, 0.0);
				ext.Add(e.p2.x, e.p2.y, 0.0);
			}
			else
				AddChordsExtent(CArcChords(e), ext);
		}
}

// ---------------------------------------------------------------- 3-D entity
void CObVector3d::Transform(const CDavaroXform& x)
{
	for (auto& arr : m_vArr)
		MapPoints(arr, x);
	TransformAnchor(x);
}

void CObVector3d::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	for (const auto& arr : m_vArr)
		for (const CVector& v : arr)
			ext.Add(v);
}

// ---------------------------------------------------------------- attribute
void CObAttdef::Transform(const CDavaroXform& x)
{
	m_Pos = x.Apply(m_Pos);
	m_Pos2 = x.Apply(m_Pos2);
	m_dHeight *= x.LengthScale();
	m_Style.m_dHeight = m_dHeight;
	if (x.IsMirror())
		MirrorTextStyle(x, m_Style);
	else
		m_Style.m_dAngle = x.MapAngleDeg(m_Style.m_dAngle);
	TransformAnchor(x);
}

void CObAttdef::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	CObText t;
	t.m_sText = m_sValue;
	t.m_Style = m_Style;
	t.m_Style.m_dHeight = m_dHeight;
	t.m_Pos = m_Pos;
	t.AddExtent(ext, nullptr);
}

// ---------------------------------------------------------------- insert
CObInsert::CObInsert(const CObInsert& s)
	: CDrawObject(s), m_sBlockName(s.m_sBlockName), m_Pos(s.m_Pos), m_dScaleX(s.m_dScaleX), m_dScaleY(s.m_dScaleY),
	  m_dScaleZ(s.m_dScaleZ), m_dRotation(s.m_dRotation)
{
	for (const auto& a : s.m_Attribs)
		m_Attribs.emplace_back(new CObAttdef(*a));
}

CObInsert& CObInsert::operator=(const CObInsert& s)
{
	if (this != &s)
	{
		CObInsert tmp(s);
		CDrawObject::operator=(s);
		m_sBlockName = s.m_sBlockName;
		m_Pos = s.m_Pos;
		m_dScaleX = s.m_dScaleX;
		m_dScaleY = s.m_dScaleY;
		m_dScaleZ = s.m_dScaleZ;
		m_dRotation = s.m_dRotation;
		m_Attribs.swap(tmp.m_Attribs);
	}
	return *this;
}

CDavaroXform CObInsert::GetXform(const CVector& vBase) const
{
	const double r = m_dRotation * kDeg, cs = std::cos(r), sn = std::sin(r);
	CDavaroXform x;
	x.a = cs * m_dScaleX;
	x.b = -sn * m_dScaleY;
	x.c = sn * m_dScaleX;
	x.d = cs * m_dScaleY;
	x.e = m_Pos.x - (x.a * vBase.x + x.b * vBase.y);
	x.f = m_Pos.y - (x.c * vBase.x + x.d * vBase.y);
	x.dz = m_Pos.z - vBase.z;
	return x;
}

void CObInsert::Transform(const CDavaroXform& x)
{
	m_Pos = x.Apply(m_Pos);
	TransformAnchor(x);
	const double s = x.LengthScale();
	const double rot = x.MapAngleDeg(m_dRotation);
	if (x.IsMirror())
	{
		// Mirrored block: the block's own x axis is mirrored, its y axis kept.
		m_dScaleX = -m_dScaleX;
		m_dRotation = NormDeg(rot + 180.0);
	}
	else
		m_dRotation = rot;
	m_dScaleX *= s;
	m_dScaleY *= s;
	m_dScaleZ *= s;
	for (auto& a : m_Attribs)
		a->Transform(x);
}

void CObInsert::AddExtent(CDavaroExtent& ext, const CDavaroBase* pOwner) const
{
	// A block that inserts itself (a damaged file) would never end: inserts
	// nested deeper than this count by their insertion point only.
	constexpr int kMaxDepth = 16;
	thread_local int depth = 0;
	const CDavaroBase* pBlock = (pOwner && depth < kMaxDepth) ? pOwner->GetBlock(m_sBlockName) : nullptr;
	if (pBlock)
	{
		const CDavaroXform x = GetXform(pBlock->GetBlockBasePoint());
		++depth;
		CDavaroExtent be = pBlock->CalcExtent();
		--depth;
		if (!be.bEmpty)
		{
			const double xs[2] = {be.x1, be.x2}, ys[2] = {be.y1, be.y2};
			for (double bx : xs)
				for (double by : ys)
					ext.Add(x.Apply(CVector(bx, by, be.z1)));
		}
	}
	else
		ext.Add(m_Pos);
	for (const auto& a : m_Attribs)
		a->AddExtent(ext, pOwner);
}

CObAttdef* CObInsert::AddAttribute(const CString& tag, const CString& value)
{
	CObAttdef* p = new CObAttdef;
	p->m_sTag = tag;
	p->m_sValue = value;
	p->m_Pos = m_Pos;
	p->m_Pos2 = m_Pos;
	p->m_sLayer = m_sLayer;
	m_Attribs.emplace_back(p);
	return p;
}

CObAttdef* CObInsert::FindAttribute(const CString& tag) const
{
	for (const auto& a : m_Attribs)
		if (a->m_sTag == tag)
			return a.get();
	return nullptr;
}

// ---------------------------------------------------------------- dimension
void CObDimension::Transform(const CDavaroXform& x)
{
	MapPoints(m_P, x);
	TransformAnchor(x);
}

void CObDimension::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	for (int i = 0; i < 4; ++i)
		ext.Add(m_P[i]);
}

// ---------------------------------------------------------------- spline
void CObBSpline::Transform(const CDavaroXform& x)
{
	MapPoints(m_Control, x);
	TransformAnchor(x);
}

void CObBSpline::AddExtent(CDavaroExtent& ext, const CDavaroBase*) const
{
	// The curve lies inside the hull of its control points.
	for (const CDPoint& p : Evaluate(8))
		ext.Add(p.x, p.y, 0.0);
}

std::vector<double> CObBSpline::GetKnots() const
{
	const int n = static_cast<int>(m_Control.size());
	const int p = std::max(1, std::min(m_nDegree, n - 1));
	std::vector<double> k;
	for (int i = 0; i <= p; ++i)
		k.push_back(0.0);
	const int inner = n - p - 1;
	for (int i = 1; i <= inner; ++i)
		k.push_back(static_cast<double>(i) / (inner + 1));
	for (int i = 0; i <= p; ++i)
		k.push_back(1.0);
	return k;
}

std::vector<CDPoint> CObBSpline::Evaluate(int nPerSpan) const
{
	std::vector<CDPoint> out;
	const int n = static_cast<int>(m_Control.size());
	if (n < 2)
	{
		for (const CVector& v : m_Control)
			out.emplace_back(v.x, v.y);
		return out;
	}
	const int p = std::max(1, std::min(m_nDegree, n - 1));
	const std::vector<double> k = GetKnots();
	const int nSamples = std::max(2, nPerSpan * (n - p));
	for (int s = 0; s <= nSamples; ++s)
	{
		const double u = static_cast<double>(s) / nSamples;
		int span = p;
		while (span < n - 1 && u >= k[span + 1])
			++span;
		// de Boor
		std::vector<CDPoint> d(p + 1);
		for (int j = 0; j <= p; ++j)
			d[j] = CDPoint(m_Control[span - p + j].x, m_Control[span - p + j].y);
		for (int r = 1; r <= p; ++r)
			for (int j = p; j >= r; --j)
			{
				const int i = span - p + j;
				const double den = k[i + p - r + 1] - k[i];
				const double a = den == 0.0 ? 0.0 : (u - k[i]) / den;
				d[j] = d[j - 1] * (1.0 - a) + d[j] * a;
			}
		out.push_back(d[p]);
	}
	return out;
}
