/*
 * Stores drain opening records, fills in their defaults, and computes and draws the bars around
 * them. Both derived classes write their own version and fields first and then call
 * COpenBar::Serialize, so each stored record carries two versions. Box bars are built as a first
 * line that Group repeats sideways, with the sign of the step chosen to lead away from the
 * opening. Round bars are built once around the origin, mirrored, and then shifted as pairs along
 * y. Box positions include m_xyOpenCenter; round ones do not.
 */
#include "VelmoData/deckdata/OpenBar.h"

#include "common/geometry/Tangent.h"
#include "common/text/Rounding.h"
#include <Davaro/Davaro.h>

#include <cmath>
#include "common/geometry/GeoConst.h"
#include <mfc/ArchiveIo.h>

namespace open_bar_archive
{
using archive_io::Io;

// Writes 0 when storing; when loading, the number read is dropped, but reading it keeps the stream
// in step with the fields that follow.
void IoVersion(CArchive& ar)
{
	long nVersion = 0;
	Io(ar, nVersion);
}

CString TextDia(double dDia, double dFy)
{
	CString s;
	s.Format(dFy >= 4000.0 ? "H%0.0f" : "D%0.0f", dDia);
	return s;
}

// m_dFy is not touched, so after a reset the H or D prefix still follows the steel strength set
// before.
void SetOpenDefault(COpenBar& bar, double dLengthRebar)
{
	bar.m_xyOpenCenter = CDPoint(0.0, 0.0);
	bar.m_nOpenType = 1;
	bar.m_dOpenRadius = 100.0;
	bar.m_dWidthOpen = 200.0;
	bar.m_dLengthOpen = 200.0;
	bar.m_sNameOpenType = "집수구";
	bar.m_nCntRebar = 3;
	bar.m_dSpaceRebar = 100.0;
	bar.m_dDiaRebar = 16.0;
	bar.m_dLengthRebar = dLengthRebar;
}
}  // namespace open_bar_archive

// One sequence serves both directions, so the order of the calls is the stored format; moving a
// line makes existing archives load into the wrong fields.
void COpenBar::Serialize(CArchive& ar)
{
	using open_bar_archive::Io;
	open_bar_archive::IoVersion(ar);
	Io(ar, m_xyOpenCenter.x);
	Io(ar, m_xyOpenCenter.y);
	Io(ar, m_nOpenType);
	Io(ar, m_dOpenRadius);
	Io(ar, m_dWidthOpen);
	Io(ar, m_dLengthOpen);
	Io(ar, m_sNameOpenType);
	if (ar.IsStoring())
		Io(ar, m_nCntRebar);
	else
	{
		// The count goes through a local so that a refused value never reaches m_nCntRebar, which
		// drives the loops that build bars. The fields above it have already been overwritten when
		// the exception is thrown.
		long nCnt = 0;
		Io(ar, nCnt);
		if (nCnt > kMaxCntRebar)
			AfxThrowArchiveException(CArchiveException::badData);
		m_nCntRebar = nCnt;
	}
	Io(ar, m_dSpaceRebar);
	Io(ar, m_dDiaRebar);
	Io(ar, m_dLengthRebar);
	Io(ar, m_dFy);
}

CString COpenBar::GetTextDia() const
{
	return open_bar_archive::TextDia(m_dDiaRebar, m_dFy);
}

void CBoxOpenBar::Serialize(CArchive& ar)
{
	open_bar_archive::IoVersion(ar);
	open_bar_archive::Io(ar, m_dCover);
	COpenBar::Serialize(ar);
}

void CBoxOpenBar::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	open_bar_archive::SetOpenDefault(*this, 1500.0);
	m_dCover = 100.0;
}

void CRoundOpenBar::Serialize(CArchive& ar)
{
	using open_bar_archive::Io;
	open_bar_archive::IoVersion(ar);
	Io(ar, m_dRadius);
	Io(ar, m_dAngle);
	Io(ar, m_dLengthAnchorage);
	COpenBar::Serialize(ar);
}

void CRoundOpenBar::SetDataDefault(int bDefault)
{
	if (!bDefault)
		return;
	open_bar_archive::SetOpenDefault(*this, 2000.0);
	m_dRadius = 200.0;
	m_dAngle = 50.0;
	m_dLengthAnchorage = 300.0;
}

// ---- bar positions and drawing

namespace open_bar_geometry
{
using geo::kPi;

CDPoint Dir(double deg)
{
	return CDPoint(std::cos(deg * kPi / 180.0), std::sin(deg * kPi / 180.0));
}

CDPoint Unit(const CDPoint& d)
{
	const double len = std::hypot(d.x, d.y);
	// A zero vector comes back unchanged instead of dividing by zero, so a Plus along it stays at
	// its starting point.
	return len == 0.0 ? d : CDPoint(d.x / len, d.y / len);
}

CDPoint Plus(const CDPoint& a, const CDPoint& b, double k)
{
	return CDPoint(a.x + b.x * k, a.y + b.y * k);
}

// Half sizes of the opening: a rectangle's, or the radius both ways.
void HalfSizes(const COpenBar& bar, double& a, double& b)
{
	a = bar.m_nOpenType != 0 ? bar.m_dWidthOpen / 2.0 : bar.m_dOpenRadius;
	b = bar.m_nOpenType != 0 ? bar.m_dLengthOpen / 2.0 : bar.m_dOpenRadius;
}

// The first bar and then, while fewer than nCount are listed, the previous
// one moved sideways by dStep.
CDPointArray Group(CDPoint s, CDPoint e, long nCount, double dStep)
{
	CDPointArray out;
	out.Add(s);
	out.Add(e);
	for (long i = 1; i < nCount; ++i)
	{
		OffsetLine(&s, &e, dStep);
		out.Add(s);
		out.Add(e);
	}
	return out;
}
}  // namespace open_bar_geometry

void COpenBar::DrawOpen(CDavaro* pDom) const
{
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	const CDPoint c = m_xyOpenCenter;
	if (m_nOpenType == 0)
		dom.Circle(c, m_dOpenRadius, FALSE, 0.0);
	else if (m_nOpenType == 1)
	{
		const double w = m_dWidthOpen / 2.0, l = m_dLengthOpen / 2.0;
		dom.Rectangle(c.x - w, c.y + l, c.x + w, c.y - l);
		dom.LineTo(CDPoint(c.x - w, c.y + l), CDPoint(c.x + w, c.y - l), -1);
		dom.LineTo(CDPoint(c.x + w, c.y + l), CDPoint(c.x - w, c.y - l), -1);
	}
	if (!m_sNameOpenType.IsEmpty())
	{
		const double width = dom.GetTextWidth(m_sNameOpenType, 0);
		const double height = dom.GetTextHeight(TRUE);
		dom.TextOutA(c.x - width / 2.0, c.y - height / 2.0, m_sNameOpenType);
	}
	*pDom << dom;
}

// Horizontal bars run left to right and vertical ones bottom to top; the step signs in
// GetPosStraightBar depend on these directions. With the defaults a and k are both 100 and h is
// 750, so type 0 runs from (-750, 200) to (750, 200).
void CBoxOpenBar::GetPosFirstStraightBar(CDPoint& start, CDPoint& end, int nType) const
{
	double a = 0.0, b = 0.0;
	open_bar_geometry::HalfSizes(*this, a, b);
	const CDPoint c = m_xyOpenCenter;
	const double k = m_dCover, h = m_dLengthRebar / 2.0;
	switch (nType)
	{
	case 0: start = CDPoint(c.x - h, c.y + b + k); end = CDPoint(c.x + h, c.y + b + k); break;
	case 1: start = CDPoint(c.x - h, c.y - b - k); end = CDPoint(c.x + h, c.y - b - k); break;
	case 2: start = CDPoint(c.x - a - k, c.y - h); end = CDPoint(c.x - a - k, c.y + h); break;
	case 3: start = CDPoint(c.x + a + k, c.y - h); end = CDPoint(c.x + a + k, c.y + h); break;
	default: break;
	}
}

CDPointArray CBoxOpenBar::GetPosStraightBar(int nType) const
{
	CDPoint s(0.0, 0.0), e(0.0, 0.0);
	GetPosFirstStraightBar(s, e, nType);
	// A negative step moves a line to the left of its start-to-end direction: up for type 0,
	// outward to the left for type 2. Types 1 and 3 need the opposite sign.
	const double step = (nType == 0 || nType == 2) ? -m_dSpaceRebar : m_dSpaceRebar;
	return open_bar_geometry::Group(s, e, m_nCntRebar, step);
}

void CBoxOpenBar::GetPosFirstDiagonalBar(CDPoint& start, CDPoint& end, int nType) const
{
	using namespace open_bar_geometry;
	double a = 0.0, b = 0.0;
	HalfSizes(*this, a, b);
	const CDPoint c = m_xyOpenCenter;
	const double W = 2.0 * (a + m_dCover), H = 2.0 * (b + m_dCover);
	// Half the diagonal of the opening enlarged by the cover. For a square this puts the bar's
	// middle on the enlarged corner: with the defaults d is about 282.8 and the type 0 bar is
	// centred on (-200, 200). For other proportions the bar lies beyond the corner.
	const double d = std::hypot(a + m_dCover, b + m_dCover);
	const double h = m_dLengthRebar / 2.0;
	if (nType == 0 || nType == 3)
	{
		const CDPoint u = Unit(CDPoint(W, H));
		start = Plus(c, u, -h);
		end = Plus(c, u, h);
		OffsetLine(&start, &end, nType == 0 ? -d : d);
	}
	else if (nType == 1 || nType == 2)
	{
		// This line runs from upper left to lower right, hence +h for the start; reversing it
		// would swap the sides that types 1 and 2 are offset to.
		const CDPoint v = Unit(CDPoint(-W, H));
		start = Plus(c, v, h);
		end = Plus(c, v, -h);
		OffsetLine(&start, &end, nType == 1 ? -d : d);
	}
}

CDPointArray CBoxOpenBar::GetPosDiagonalBar(int nType) const
{
	CDPoint s(0.0, 0.0), e(0.0, 0.0);
	GetPosFirstDiagonalBar(s, e, nType);
	const double step = (nType == 0 || nType == 1) ? -m_dSpaceRebar : m_dSpaceRebar;
	return open_bar_geometry::Group(s, e, m_nCntRebar, step);
}

double CRoundOpenBar::GetLengthLine() const
{
	// With the defaults the arc is 174.53, rounded up to 175, and each leg is (2000 - 175) / 2 =
	// 912.5, rounded up to 913. GetLengthArc then returns 174, so the parts always add up to
	// m_dLengthRebar.
	const double arc = RoundUp(m_dAngle / 360.0 * 2.0 * open_bar_geometry::kPi * m_dRadius, 0);
	return RoundUp((m_dLengthRebar - arc) / 2.0, 0);
}

double CRoundOpenBar::GetLengthArc() const
{
	return m_dLengthRebar - 2.0 * GetLengthLine();
}

double CRoundOpenBar::GetSpaceForCalc() const
{
	// A leg slopes by half the angle, so a shift along y separates legs by only its cosine share.
	// A spacing of 100 at angle 50 needs a step of 100 / cos 25° = 110.3. The step grows without
	// limit as the angle nears 180.
	return m_dSpaceRebar / std::cos(m_dAngle / 2.0 * open_bar_geometry::kPi / 180.0);
}

void CRoundOpenBar::GetPosFirstRebar(CDPointArray& bar, CDPointArray& mirror) const
{
	using namespace open_bar_geometry;
	const double beta = m_dAngle / 2.0, R = m_dRadius, A = m_dLengthAnchorage, l = GetLengthLine();
	const CDPoint q2 = Plus(CDPoint(0, 0), Dir(90.0 + beta), R);
	const CDPoint q3 = Plus(CDPoint(0, 0), Dir(90.0 - beta), R);
	// The leg directions are perpendicular to the radii at q2 and q3, so the legs leave the arc
	// tangentially.
	const CDPoint q0 = Plus(q2, Dir(180.0 + beta), l);
	const CDPoint q5 = Plus(q3, Dir(-beta), l);
	// The anchorage is measured from the leg's outer end back towards the arc. Both sides use the
	// same lengths, so q1 and q4 share one y, which GetPosMirrorRebar relies on as its axis.
	const CDPoint q1 = Plus(q0, Unit(CDPoint(q2.x - q0.x, q2.y - q0.y)), A);
	const CDPoint q4 = Plus(q5, Unit(CDPoint(q3.x - q5.x, q3.y - q5.y)), A);
	bar.RemoveAll();
	for (const CDPoint& q : {q0, q1, q2, q3, q4, q5, CDPoint(0.0, 0.0)})
		bar.Add(q);
	mirror = GetPosMirrorRebar(bar);
}

CDPointArray CRoundOpenBar::GetPosMirrorRebar(const CDPointArray& bar) const
{
	CDPointArray out(bar);
	if (bar.GetSize() < 7)
		return out;
	// Points 1 and 4 lie on the axis and stay put. With the defaults m is about -77.8: the leg
	// ends go from -204.6 up to 49.0 and the arc ends from 181.3 down to -336.9.
	const double m = bar[1].y;
	for (int i : {0, 5})
		out[i].y = m + std::fabs(m - bar[i].y);
	// The absolute values fix the sides, leg ends above the axis and arc ends below it, so this is
	// a true reflection only for a bar whose arc lies above its anchorage points.
	for (int i : {2, 3})
		out[i].y = m - std::fabs(m - bar[i].y);
	out[6].y = 2.0 * m - bar[6].y;
	return out;
}

void CRoundOpenBar::GetPosRebar(std::vector<CDPointArray>& bars, std::vector<CDPointArray>& mirrors) const
{
	bars.clear();
	mirrors.clear();
	const double sp = GetSpaceForCalc();
	CDPointArray bar, mirror;
	GetPosFirstRebar(bar, mirror);
	bars.push_back(bar);
	mirrors.push_back(mirror);
	for (long i = 1; i < m_nCntRebar; ++i)
	{
		// All points move, including the arc centre, so each copy keeps its centre with its arc.
		// Entries with the same index in bars and mirrors form one pair.
		for (INT_PTR k = 0; k < bar.GetSize(); ++k)
			bar[k].y += sp;
		for (INT_PTR k = 0; k < mirror.GetSize(); ++k)
			mirror[k].y += sp;
		bars.push_back(bar);
		mirrors.push_back(mirror);
	}
}
