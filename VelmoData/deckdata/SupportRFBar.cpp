#include "VelmoData/deckdata/SupportRFBar.h"

#include "common/geometry/Intersect.h"
#include "common/geometry/Tangent.h"
#include "common/text/Rounding.h"
#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/RebarPlacing.h>

#include <cmath>
#include "common/geometry/GeoConst.h"
#include <mfc/ArchiveIo.h>

namespace support_bar_archive
{
using archive_io::Io;

// A count read from a file: negative or beyond the bound is damage.
long ReadCount(CArchive& ar)
{
	long n = 0;
	ar >> n;
	ar.CheckCount(n, CSupportRFBarSet::kMaxStored);
	return n;
}
}  // namespace support_bar_archive

void CSupportRFBar::Serialize(CArchive& ar)
{
	using support_bar_archive::Io;
	long nVersion = 0;
	Io(ar, nVersion);
	Io(ar, m_dDia);
	Io(ar, m_dTotalLength);
	Io(ar, m_dArcAngle);
	Io(ar, m_dArcRadius);
	Io(ar, m_xyStudCenter.x);
	Io(ar, m_xyStudCenter.y);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(m_xyArrStud.GetSize());
		for (INT_PTR i = 0; i < m_xyArrStud.GetSize(); ++i)
			ar << m_xyArrStud[i].x << m_xyArrStud[i].y;
	}
	else
	{
		const long n = support_bar_archive::ReadCount(ar);
		m_xyArrStud.RemoveAll();
		for (long i = 0; i < n; ++i)
		{
			CDPoint xy;
			ar >> xy.x >> xy.y;
			m_xyArrStud.Add(xy);
		}
	}
}

void CSupportRFBar::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	m_dDia = 16.0;
	m_dTotalLength = 2000.0;
	m_dArcAngle = 50.0;
	m_dArcRadius = 100.0;
}

void CSupportRFBarSet::Serialize(CArchive& ar)
{
	using support_bar_archive::Io;
	long nVersion = 0;
	Io(ar, nVersion);
	if (ar.IsStoring())
	{
		ar << static_cast<long>(m_vecRFBar.size());
		for (CSupportRFBar& bar : m_vecRFBar)
			bar.Serialize(ar);
	}
	else
	{
		const long n = support_bar_archive::ReadCount(ar);
		m_vecRFBar.clear();
		for (long i = 0; i < n; ++i)
		{
			CSupportRFBar bar;
			bar.Serialize(ar);
			m_vecRFBar.push_back(bar);
		}
	}
	Io(ar, m_dDiaRFBar);
	Io(ar, m_dLenRFBar);
	Io(ar, m_dArcRadiusRFBar);
	Io(ar, m_dArcAngleRFBar);
	Io(ar, m_dFy);
}

void CSupportRFBarSet::RemoveAll()
{
	m_vecRFBar.clear();
	m_dDiaRFBar = m_dLenRFBar = m_dArcRadiusRFBar = m_dArcAngleRFBar = m_dFy = 0.0;
}

namespace
{
// A value of the set, given to the same field of every bar it holds.
void SetOnEveryBar(std::vector<CSupportRFBar>& bars, double CSupportRFBar::*pField, double& dSet, double d)
{
	dSet = d;
	for (CSupportRFBar& bar : bars)
		bar.*pField = d;
}
}  // namespace

void CSupportRFBarSet::SetDiaRFBar(double d)
{
	SetOnEveryBar(m_vecRFBar, &CSupportRFBar::m_dDia, m_dDiaRFBar, d);
}

void CSupportRFBarSet::SetLenRFBar(double d)
{
	SetOnEveryBar(m_vecRFBar, &CSupportRFBar::m_dTotalLength, m_dLenRFBar, d);
}

void CSupportRFBarSet::SetArcRadiusRFBar(double d)
{
	SetOnEveryBar(m_vecRFBar, &CSupportRFBar::m_dArcRadius, m_dArcRadiusRFBar, d);
}

void CSupportRFBarSet::SetArcAngleRFBar(double d)
{
	SetOnEveryBar(m_vecRFBar, &CSupportRFBar::m_dArcAngle, m_dArcAngleRFBar, d);
}

void CSupportRFBarSet::SetDataDefault(int nFlag)
{
	if (nFlag != 1)
		return;
	SetDiaRFBar(16.0);
	SetLenRFBar(2000.0);
	SetArcAngleRFBar(50.0);
	SetArcRadiusRFBar(100.0);
}

CString CSupportRFBarSet::GetTextRebarDia() const
{
	CString s;
	s.Format(m_dFy >= 4000.0 ? "H%0.0f" : "D%0.0f", m_dDiaRFBar);
	return s;
}

// ---- geometry and drawing

namespace support_bar_geometry
{
using geo::kPi;
// The legs pass this far beyond the end studs (mm).
constexpr double kLegBeyondStud = 20.0;
// The detail circle's radius against the row's length.
constexpr double kDetailFactor = 1.2;

CDPoint Dir(double deg)
{
	return CDPoint(std::cos(deg * kPi / 180.0), std::sin(deg * kPi / 180.0));
}

CDPoint Plus(const CDPoint& a, const CDPoint& b, double k = 1.0)
{
	return CDPoint(a.x + b.x * k, a.y + b.y * k);
}

double Dist(const CDPoint& a, const CDPoint& b)
{
	return std::hypot(b.x - a.x, b.y - a.y);
}

double ArcLength(double dAngle, double dRadius)
{
	return RoundUp(dAngle / 360.0 * 2.0 * kPi * dRadius, 0);
}
}  // namespace support_bar_geometry

void CSupportRFBar::SetPosStud(const CDPointArray& studs)
{
	if (studs.GetSize() > 0)
		m_xyArrStud = studs;
}

CDPointArray CSupportRFBar::GetPosStud(double dx) const
{
	CDPointArray out;
	for (INT_PTR i = 0; i < m_xyArrStud.GetSize(); ++i)
		out.Add(CDPoint(m_xyArrStud[i].x + dx, m_xyArrStud[i].y));
	return out;
}

CDPoint CSupportRFBar::GetCalcStudCenter() const
{
	const INT_PTR n = m_xyArrStud.GetSize();
	if (n == 0)
		return CDPoint(0.0, 0.0);
	const CDPoint& f = m_xyArrStud[0];
	const CDPoint& e = m_xyArrStud[n - 1];
	return CDPoint((f.x + e.x) / 2.0, (f.y + e.y) / 2.0);
}

double CSupportRFBar::GetStudLength() const
{
	// From the first to the last stud of the row, so that the legs pass
	// outside the end studs for a row of two as for a longer one.
	const INT_PTR n = m_xyArrStud.GetSize();
	return n >= 2 ? support_bar_geometry::Dist(m_xyArrStud[0], m_xyArrStud[n - 1]) : 0.0;
}

double CSupportRFBar::GetAngleStud() const
{
	const INT_PTR n = m_xyArrStud.GetSize();
	if (n == 0)
		return 0.0;
	const CDPoint& f = m_xyArrStud[0];
	const CDPoint& e = m_xyArrStud[n - 1];
	if (f.x == e.x)
		return 0.0;
	const CDPoint d(e.x - f.x, e.y - f.y);
	const double len = std::hypot(d.x, d.y);
	double a = std::acos(std::fmax(-1.0, std::fmin(1.0, d.x / len)));
	if (d.y < 0.0)
		a = 2.0 * support_bar_geometry::kPi - a;
	return a * 180.0 / support_bar_geometry::kPi - 90.0;
}

double CSupportRFBar::GetLineLength() const
{
	return RoundUp((m_dTotalLength - support_bar_geometry::ArcLength(m_dArcAngle, m_dArcRadius)) / 2.0, 0);
}

double CSupportRFBar::GetArcLength() const
{
	return m_dTotalLength - 2.0 * GetLineLength();
}

CDPoint CSupportRFBar::GetOrgStudCenter(int nSide) const
{
	using namespace support_bar_geometry;
	const double beta = m_dArcAngle / 2.0;
	const double h = GetStudLength() / 2.0 + kLegBeyondStud;
	const double s = h / std::tan((90.0 - beta) * kPi / 180.0);
	const double r = m_dArcRadius / std::cos(beta * kPi / 180.0);
	return nSide == 0 ? CDPoint(r - s, 0.0) : CDPoint(s - r, 0.0);
}

void CSupportRFBar::GetXyMatchStudAndRebar(CDPoint& upper, CDPoint& lower, int nSide) const
{
	const double x = GetOrgStudCenter(nSide).x;
	const double h = GetStudLength() / 2.0 + support_bar_geometry::kLegBeyondStud;
	upper = CDPoint(x, h);
	lower = CDPoint(x, -h);
}

CDPointArray CSupportRFBar::GetPosOrgRebar(int nSide) const
{
	using namespace support_bar_geometry;
	const double beta = m_dArcAngle / 2.0;
	const double R = m_dArcRadius;
	const double l = GetLineLength();
	CDPoint p0, p1, p2, p3;
	if (nSide == 1)
	{
		p1 = Plus(CDPoint(0, 0), Dir(180.0 + beta), R);
		p2 = Plus(CDPoint(0, 0), Dir(180.0 - beta), R);
		p0 = Plus(p1, Dir(270.0 + beta), l);
		p3 = Plus(p2, Dir(90.0 - beta), l);
	}
	else
	{
		p1 = Plus(CDPoint(0, 0), Dir(-beta), R);
		p2 = Plus(CDPoint(0, 0), Dir(beta), R);
		p0 = Plus(p1, Dir(270.0 - beta), l);
		p3 = Plus(p2, Dir(90.0 + beta), l);
	}
	CDPointArray out;
	for (const CDPoint& p : {p0, p1, p2, p3})
		out.Add(p);
	return out;
}

void CSupportRFBar::MoveOrgBarToStudCen(CDPointArray& pts, int nSide) const
{
	const CDPoint c = GetCalcStudCenter();
	const CDPoint o = GetOrgStudCenter(nSide);
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		pts[i] = CDPoint(pts[i].x + c.x - o.x, pts[i].y + c.y - o.y);
}

void CSupportRFBar::RotateRebar(CDPointArray& pts) const
{
	const double a = GetAngleStud();
	if (a == 0.0)
		return;
	const CRebarPlacing rp;
	const CDPoint c = GetCalcStudCenter();
	for (INT_PTR i = 0; i < pts.GetSize(); ++i)
		pts[i] = rp.RotateXy(pts[i], c, a, -1);
}

CDPointArray CSupportRFBar::GetPosRebar(int nSide) const
{
	CDPointArray pts = GetPosOrgRebar(nSide);
	MoveOrgBarToStudCen(pts, nSide);
	RotateRebar(pts);
	return pts;
}

CDPoint CSupportRFBar::GetArcCenter(const CDPointArray& pts, int nSide) const
{
	using namespace support_bar_geometry;
	if (pts.GetSize() < 2)
		return CDPoint(0.0, 0.0);
	const double beta = m_dArcAngle / 2.0;
	return Plus(pts[1], Dir(nSide == 1 ? beta : 180.0 - beta), m_dArcRadius);
}

double CSupportRFBar::GetDetailRadius() const
{
	const INT_PTR n = m_xyArrStud.GetSize();
	return n == 0 ? 0.0 : support_bar_geometry::kDetailFactor * support_bar_geometry::Dist(m_xyArrStud[0], m_xyArrStud[n - 1]);
}

CDPointArray CSupportRFBar::GetPosDetailRebar(int nSide, double dx) const
{
	CDPointArray P = GetPosRebar(nSide);
	const CDPoint c = GetCalcStudCenter();
	const double r = GetDetailRadius();
	// The lines' meeting point is taken whether or not it falls inside the
	// leg; a leg parallel to x meets nothing and its end reads (0, 0).
	CDPoint q0(0.0, 0.0), q3(0.0, 0.0);
	GetXySegmentAndLine(P[0], P[1], CDPoint(0.0, c.y - r), CDPoint(1.0, 0.0), &q0);
	GetXySegmentAndLine(P[2], P[3], CDPoint(0.0, c.y + r), CDPoint(1.0, 0.0), &q3);
	P[0] = q0;
	P[3] = q3;
	for (INT_PTR i = 0; i < P.GetSize(); ++i)
		P[i].x += dx;
	return P;
}

void CSupportRFBar::DrawRebar(CDavaro* pDom) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	const double beta = m_dArcAngle / 2.0;
	const double angle = GetAngleStud();
	for (int nSide : {1, 0})
	{
		const CDPointArray P = GetPosRebar(nSide);
		dom.LineTo(P[0], P[1], -1);
		dom.LineTo(P[2], P[3], -1);
		CDPoint centre = GetArcCenter(P, nSide);
		if (angle != 0.0)
		{
			const CDPoint a = nSide == 1 ? P[1] : P[2];
			const CDPoint b = nSide == 1 ? P[2] : P[1];
			centre = GetArcCenterBySagitta(a, b, GetArcSagitta(a, b, m_dArcRadius));
		}
		dom.Arc(centre, m_dArcRadius, (nSide == 1 ? 180.0 : 360.0) - beta + angle, m_dArcAngle);
	}
	*pDom << dom;
}

void CSupportRFBar::DrawStud(CDavaro* pDom, double dRadius, double dx) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	for (INT_PTR i = 0; i < m_xyArrStud.GetSize(); ++i)
		dom.Circle(m_xyArrStud[i].x + dx, m_xyArrStud[i].y, dRadius, FALSE, 0.0);
	*pDom << dom;
}

void CSupportRFBar::MarkStud(CDavaro* pDom, double dx) const
{
	if (pDom == nullptr || m_xyArrStud.GetSize() == 0)
		return;
	CDavaro dom(pDom);
	const double r = GetDetailRadius();
	const CString sStud("STUD");
	dom.GiSiArrowExt(m_xyArrStud[0].x + dx, m_xyArrStud[0].y, r, 2.0 * dom.GetTextWidth(sStud), 0, sStud);
	*pDom << dom;
}

void CSupportRFBar::DrawDetail(CDavaro* pDom, double dx) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	const double beta = m_dArcAngle / 2.0;
	for (int nSide : {1, 0})
	{
		const CDPointArray D = GetPosDetailRebar(nSide, dx);
		const double start = (nSide == 1 ? 180.0 : 360.0) - beta;
		// The outline and the second outline one diameter outside it.
		for (double shift : {0.0, nSide == 1 ? -m_dDia : m_dDia})
		{
			CDPointArray M;
			for (INT_PTR i = 0; i < D.GetSize(); ++i)
				M.Add(CDPoint(D[i].x + shift, D[i].y));
			dom.LineTo(M[0], M[1], -1);
			dom.LineTo(M[2], M[3], -1);
			dom.Arc(GetArcCenter(M, nSide), m_dArcRadius, start, m_dArcAngle);
		}
	}
	*pDom << dom;
}

void CSupportRFBar::DrawDetailCircle(CDavaro* pDom) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	dom.Circle(GetCalcStudCenter(), GetDetailRadius(), FALSE, 0.0);
	*pDom << dom;
}

void CSupportRFBar::DrawDetailCircleText(CDavaro* pDom, const CString& sText) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	const CDPoint c = GetCalcStudCenter();
	const double r = GetDetailRadius();
	dom.SetDirection("BOTTOM");
	dom.GiSiArrowExt(c.x + r, c.y, 2.0 * r, 2.0 * dom.GetTextWidth(sText), 1, sText);
	*pDom << dom;
}

int CSupportRFBarSet::RemoveRFBar(int nIndex)
{
	if (nIndex < 0 || nIndex >= GetSize())
		return 0;
	m_vecRFBar.erase(m_vecRFBar.begin() + nIndex);
	return 1;
}

void CSupportRFBarSet::DrawRebar(CDavaro* pDom) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	for (const CSupportRFBar& bar : m_vecRFBar)
		bar.DrawRebar(&dom);
	*pDom << dom;
}

void CSupportRFBarSet::DrawStud(CDavaro* pDom) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	for (const CSupportRFBar& bar : m_vecRFBar)
		bar.DrawStud(&dom, 10.0, 0.0);
	*pDom << dom;
}

void CSupportRFBarSet::DimRebar(CDavaro* pDom) const
{
	if (pDom == nullptr || GetSize() < 2)
		return;
	CDavaro dom(pDom);
	const CDPoint c0 = m_vecRFBar[0].GetCalcStudCenter();
	const double s = support_bar_geometry::Dist(c0, m_vecRFBar[1].GetCalcStudCenter());
	const int n = GetSize() - 1;
	const CDPointArray P = m_vecRFBar.back().GetPosRebar(1);
	const CDPoint F = P[0], E = P[P.GetSize() - 1];
	CString sText;
	sText.Format("%d@%0.0f=%s", n, s, CProgramSettingMng::Comma(n * s).GetString());
	dom.SetDirection("TOP");
	dom.DimMoveTo(c0.x, E.y, 0, CString(), 0, 1);
	dom.DimLineTo(n * s, 0, sText, 1);
	const double d = support_bar_geometry::Dist(F, E);
	dom.SetDirection("RIGHT");
	dom.DimMoveTo(F, 0, CString(), 0, 1);
	dom.DimLineTo(d, 0, CProgramSettingMng::Comma(d), 1);
	*pDom << dom;
}
