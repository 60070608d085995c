// Aligned chains (a local frame turned by VAng about the aligned origin),
// their multi-line texts, polyline (array) dimensions and bent extension
// lines.
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/LineIntersect.h>
#include <common/geometry/Tangent.h>

#include <cmath>
#include <vector>

using namespace DimDavaroExCommon;

namespace DimDavaroExAlignSteps
{
// Paper radius of the quarter arc of a bent extension line.
constexpr double kExtLineArcRadius = 10.0;
// Paper distance by which each text line holding "(" moves out.
constexpr double kParenRaise = 0.3;

// The lines of a text split at "\n": every run of text before a "\n" is a line,
// the rest after the last one only when it is not empty.
std::vector<CString> SplitTextLines(const CString& sText)
{
	std::vector<CString> lines;
	const std::string s = sText.GetString();
	size_t from = 0;
	for (;;)
	{
		const size_t at = s.find('\n', from);
		if (at == std::string::npos)
			break;
		lines.emplace_back(s.substr(from, at - from).c_str());
		from = at + 1;
	}
	if (from < s.size())
		lines.emplace_back(s.substr(from).c_str());
	return lines;
}

// "0" for a zero length, else the configured number text.
CString LengthText(double dLen) { return dLen == 0.0 ? CString("0") : CProgramSettingMng::Comma(dLen); }

// The extension legs of an aligned row ending at height y: the gap below
// the point (none while extension lines are cut), the overshoot past the
// base line, the run of the leaning legs and the side the texts stand on.
struct AlignLegs
{
	double S, e0, e1, By, o1, o2, o3, sgnText;
};

AlignLegs LegsAt(CDimDavaroEx& d, double y)
{
	const DimLegs l = LegsOf(d, d.GetDirection() == kDimBottom ? -1.0 : 1.0);
	AlignLegs g;
	g.S = l.S;
	g.e0 = l.e0;
	g.e1 = l.e1;
	g.By = d.GetDimBasePoint().y;
	g.o1 = l.T * std::fabs(g.e0);
	g.o2 = l.T * std::fabs(g.By - y + g.e1);
	g.o3 = l.T * std::fabs(g.By - y);
	g.sgnText = l.sgnText;
	return g;
}
}  // namespace DimDavaroExAlignSteps

using namespace DimDavaroExAlignSteps;

CDPoint CDimDavaroEx::AlignRot(CDPoint q) const { return RotateXyAroundPoint(m_ptAlignOrigin, q, m_vAng); }

CDPoint CDimDavaroEx::DimAlignMoveTo(CDPoint p, int bSetOrigin, CString sText, double dTextWidth)
{
	const auto [S, e0, e1, By, o1, o2, o3, sgnText] = LegsAt(*this, p.y);
	const double W = dTextWidth != 0 ? dTextWidth : GetTextWidth(sText, 0);
	if (bSetOrigin)
		m_ptAlignOrigin = p;
	if (!sText.IsEmpty())
	{
		LineTo(AlignRot(CDPoint(p.x - o1 - W, By)), AlignRot(CDPoint(p.x - o1, By)));
		CDimTextStateKeeper keep(this);
		SetTextAngle(m_vAng.GetAngleDegree());
		if (dTextWidth != 0)
			SetTextAlignHorz(kDimAlignCentre);
		TextOutA(AlignRot(CDPoint(p.x - o1 - W / 2, By + sgnText * GetDimTvp() * S)), sText);
	}
	LineTo(AlignRot(CDPoint(p.x - o1, p.y + e0)), AlignRot(CDPoint(p.x + o2, By + e1)));
	// An arrow mark points out of the chain: back along the chain's direction
	// at its first point (the dot forms do not show the angle).
	const CDPoint mark = AlignRot(CDPoint(p.x + o3, By));
	BlockDot(mark.x, mark.y, m_vAng.GetAngleRadian(), 1);
	const CDPoint prev = m_ptDim;
	m_ptDim = p;
	return prev;
}

CDPoint CDimDavaroEx::DimAlignLineTo(double dLength, double y, const CString& sUpper, const CString& sLower,
                                     int bTextOutside, double dTextWidth)
{
	const auto [S, e0, e1, By, o1, o2, o3, sgnText] = LegsAt(*this, y);
	double W = dTextWidth != 0 ? dTextWidth : LongerTextWidth(sUpper, sLower);
	if (!bTextOutside)
		W = 0;
	const CDPoint C = m_ptDim;
	const double X = C.x + dLength;
	LineTo(AlignRot(CDPoint(X - o1, y + e0)), AlignRot(CDPoint(X + o2, By + e1)));
	// The end arrow points on along the chain, or back along it when the
	// length runs against the chain's direction.
	const CDPoint mark = AlignRot(CDPoint(X + o3, By));
	BlockDot(mark.x, mark.y, m_vAng.GetAngleRadian(), dLength < 0 ? 1 : 0);
	LineTo(AlignRot(CDPoint(C.x + o3, By)), AlignRot(CDPoint(X + o3 + W, By)));
	{
		CDimTextStateKeeper keep(this);
		const double ax = bTextOutside ? X + W / 2 + o3 : (X + C.x) / 2 + o3;
		const double A = m_vAng.GetAngleDegree();
		DimTextOut(CDPoint(ax, By), sUpper, A, static_cast<long>(sgnText), kDimAlignCentre);
		if (!sLower.IsEmpty())
			DimTextOut(CDPoint(ax, By - GetTextHeight(1)), sLower, A, static_cast<long>(-sgnText), kDimAlignCentre);
	}
	m_ptDim = CDPoint(X, y);
	return C;
}

void CDimDavaroEx::DimTextOut(CDPoint p, CString sText, double dAngle, long nDir, long nAlign)
{
	CDimTextStateKeeper keep(this);
	SetTextAngle(dAngle);
	SetTextAlignHorz(nAlign);
	const std::vector<CString> lines = SplitTextLines(sText);
	const long n = static_cast<long>(lines.size());
	const double S = GetScaleDim();
	const double H = GetTextHeight(1);
	double extra = 0.0;
	for (long i = 0; i < n; ++i)
	{
		const CString& line = lines[n - 1 - i];
		if (line.Find('(') >= 0)
			extra += kParenRaise * S;
		TextOutA(AlignRot(CDPoint(p.x, p.y + (H * i + GetDimTvp() * S + extra) * nDir)), line);
	}
}

void CDimDavaroEx::DimArray(CDPointArray& pts, int bOtherSide, double dan, int bFlipText, int bTotalOnly, double dStt,
                            CDPoint ptStt, double dEnd, CDPoint ptEnd)
{
	const long n = static_cast<long>(pts.GetSize());
	if (n < 2)
		return;
	const double S = GetScaleDim();
	const double r = bOtherSide ? -1.0 : 1.0;
	const double q = GetDirection() == kDimBottom ? -1.0 : 1.0;
	const double D = GetDimVLen() + GetDimLevelDis() * (dan - 1);
	const auto corner = [&](long k, double d)
	{
		const CDPoint prev = pts[k > 0 ? k - 1 : k];
		const CDPoint next = pts[k < n - 1 ? k + 1 : k];
		return GetXyFilletCenter(pts[k], prev, next, d);
	};
	std::vector<CDPoint> A(n), B(n), E(n);
	for (long k = 0; k < n; ++k)
	{
		A[k] = corner(k, GetDimExo() * S * r);
		B[k] = corner(k, D * S * r);
		E[k] = corner(k, (GetDimExe() + D) * S * r);
	}
	// Edge texts stand beside their dimension-line segment, turned to it,
	// moved off the line along the text's own up direction (-sin a, cos a)
	// so that they stand clear of it whatever the edge's direction.
	const auto edgeText = [&](CDPoint from, CDPoint to, CDPoint at, const CString& sText)
	{
		const double a = (to - from).GetAngleRadian();
		SetTextAngle(a * kDimRadToDeg + (bFlipText ? 180.0 : 0.0));
		BlockText(-Always(GetDimTvp()) * std::sin(a) * q, Always(GetDimTvp()) * std::cos(a) * q, at.x, at.y, sText);
	};
	const auto extLine = [&](CDPoint a, CDPoint e, CDPoint b)
	{
		LineTo(a, e);
		BlockDot(b.x, b.y, 0.0, 1);
	};

	const bool bStt = dStt != 0.0, bEnd = dEnd != 0.0;
	if (!bTotalOnly)
	{
		for (long i = 0; i + 1 < n; ++i)
		{
			extLine(A[i], E[i], B[i]);
			extLine(A[i + 1], E[i + 1], B[i + 1]);
			LineTo(B[i], B[i + 1]);
			edgeText(B[i], B[i + 1], (B[i] + B[i + 1]) * 0.5, LengthText((pts[i + 1] - pts[i]).GetLength()));
		}
	}
	else
	{
		// With an outside start or end the outer extension line moves to the
		// end of that segment (drawn below) instead of standing at the vertex.
		if (!bStt)
			extLine(A[0], E[0], B[0]);
		if (!bEnd)
			extLine(A[n - 1], E[n - 1], B[n - 1]);
		double L = 0.0;
		for (long i = 0; i + 1 < n; ++i)
			L += (pts[i + 1] - pts[i]).GetLength();
		double run = 0.0;
		bool bPlaced = false;
		for (long i = 0; i + 1 < n; ++i)
		{
			LineTo(B[i], B[i + 1]);
			run += (pts[i + 1] - pts[i]).GetLength();
			if (!bPlaced && run > L / 2)
			{
				const CDPoint u = (B[i + 1] - B[i]).Unit();
				edgeText(B[i], B[i + 1], B[i + 1] - u * (run - L / 2), LengthText(L));
				bPlaced = true;
			}
		}
	}
	// The outside segments: the vertex's marks moved along the outer edge by
	// dStt / dEnd, the segment to the vertex with the distance to the foot of
	// the outside point, and the bent extension line to that point.
	const auto outsidePiece = [&](long k, long kNext, double dMove, CDPoint ptOut, int bCw)
	{
		const CDPoint u = (pts[k] - pts[kNext]).Unit();
		const CDPoint shift = u * dMove;
		extLine(A[k] + shift, E[k] + shift, B[k] + shift);
		const CDPoint from = k == 0 ? B[k] + shift : B[k];
		const CDPoint to = k == 0 ? B[k] : B[k] + shift;
		LineTo(from, to);
		CDPoint foot = pts[k];
		GetXyLineIntersect(pts[k], pts[kNext] - pts[k], ptOut, (pts[kNext] - pts[k]).Rotate90(), &foot);
		edgeText(from, to, (from + to) * 0.5, LengthText((foot - pts[k]).GetLength()));
		DrawExtLine(ptOut, pts[k], pts[kNext], dMove, bCw, bOtherSide);
	};
	if (bStt)
		outsidePiece(0, 1, dStt, ptStt, 1);
	if (bEnd)
		outsidePiece(n - 1, n - 2, dEnd, ptEnd, 0);
}

void CDimDavaroEx::DrawExtLine(CDPoint p0, CDPoint p1, CDPoint p2, double dShift, int bCw, int bMirror)
{
	const CDPoint u = (p0 - p1).Unit();
	const CDPoint v = (p2 - p1).Unit();
	const double R = kExtLineArcRadius * GetScaleDim();
	double sweep = bCw ? 90.0 : -90.0;
	if (bMirror)
		sweep = -sweep;
	Arc(p0 - u * R, R, u.GetAngleDegree(), sweep);
	LineTo(p0 - v * dShift - u * R, p1 - v * dShift - u * (GetDimExo() * GetScaleDim()));
}
