// The curved chains: (station, offset) pairs on a girder's alignment, the
// dimension line drawn as the parallel to the alignment and the extension
// lines square to it.
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfo.h>

#include <cmath>

using namespace DimDavaroExCommon;

// Draws dimension chains that follow a girder's alignment, with positions given as station and
// offset and turned into drawing points by Getxy. DimCurveMoveTo starts a chain and DimCurveLineTo
// adds a segment; both go through CurveChainStep, which adjusts the input when extension lines are
// cut, picks the horizontal or vertical step and then adds the side mark. The steps share m_ptDim,
// the last chain point, and m_ptBaseCurve, which places the dimension line, so a start has to come
// before its segments. Without a girder or its line, points and curves fall back to a straight
// axis.
double DimDavaroExCommon::GirderAlignmentAngle(const CPlateGirderApp* pGir, double dSta)
{
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return 0.0;
	const CDPoint d = pGir->GetLine()->GetAngleAzimuth(dSta);
	const double len = d.GetLength();
	// A zero direction vector has no angle, and dividing by its length below would give NaN.
	if (len == 0.0)
		return 0.0;
	// Rounding can push the ratio just past 1, where acos returns NaN, hence the clamp. acos
	// covers only the upper half circle, so a negative y is mirrored: (0, -2) gives a = pi/2 and
	// returns 3 pi/2.
	const double a = std::acos(std::max(-1.0, std::min(1.0, d.x / len)));
	return d.y < 0 ? kDimTwoPi - a : a;
}

CPlateGirderApp* CDimDavaroEx::CurveGirder(long nGirder) const
{
	return m_pBridge != nullptr ? m_pBridge->GetGirder(nGirder) : nullptr;
}

CDPoint CDimDavaroEx::Getxy(double dSta, double dOffset, double dUnused, long nGirder) const
{
	(void)dUnused;
	const CPlateGirderApp* pGir = CurveGirder(nGirder);
	// The straight fallback takes the station as x and the negated offset as y, so a growing
	// offset goes down the drawing: station 100, offset 30 becomes (100, -30).
	if (pGir == nullptr || pGir->GetLine() == nullptr)
		return CDPoint(dSta, -dOffset);
	return pGir->GetLine()->GetXyLineDis(dSta, dOffset);
}

double CDimDavaroEx::Azimuth(long nGirder, double dSta) const
{
	return GirderAlignmentAngle(CurveGirder(nGirder), dSta);
}

// Finds the station reached from dSta after a length measured along the parallel at dOffset. On a
// curve that differs from dSta + dLength, so text widths must pass through here before they are
// used as station differences. The offset is handed on relative to m_dGirderCenter, unlike in
// Getxy and DrawLS.
double CDimDavaroEx::StationByArc(long nGirder, double dSta, double dLength, double dOffset) const
{
	const CPlateGirderApp* pGir = CurveGirder(nGirder);
	if (pGir == nullptr)
		return dSta + dLength;
	return pGir->GetStationByActLength(dSta, dLength, dOffset - pGir->m_dGirderCenter);
}

void CDimDavaroEx::DrawLS(CDavaro* pDom, long nGirder, double dSta1, double dSta2, double dOffset, double dStep) const
{
	const CPlateGirderApp* pGir = CurveGirder(nGirder);
	if (pGir == nullptr || pGir->GetLine() == nullptr)
	{
		// Uses the same negated offset as the fallback in Getxy, so lines and points still meet;
		// dStep has no effect on a straight line.
		pDom->LineTo(dSta1, -dOffset, dSta2, -dOffset);
		return;
	}
	pGir->GetLine()->DrawLS(pDom, dSta1, dSta2, dOffset, dStep);
}

// Common frame of both chain steps. The callback receives the direction and the possibly replaced
// a and b, and returns the previous chain point, which is passed through to the caller.
template <class Step>
CDPoint CDimDavaroEx::CurveChainStep(double a, double b, long nGirder, int bSideMark, bool bStart, Step&& step)
{
	const double LS = GetDimLevelDis() * GetScaleDim();
	const bool bCut = m_CutExtLine != 0;
	const bool bHor = IsHorDirection();
	// With cut extension lines the caller's offset is dropped: b is set one row distance from the
	// base line, so each extension line has the same length wherever the measured point lies.
	if (bCut && bHor)
		b = GetDirection() == kDimTop ? m_ptBaseCurve.y - LS : m_ptBaseCurve.y + LS;
	else if (bCut)
	{
		const double sigma = GetDirection() == kDimLeft ? -1.0 : 1.0;
		// The start re-bases the chain: the dimension line keeps its station
		// and the extension lines span one row distance.
		if (bStart)
			m_ptBaseCurve.y = m_ptBaseCurve.x;
		// The vertical steps add m_ptBaseCurve.x to the station, so a is shifted to compensate.
		// Left, base x -500, row distance 100, a 2000: the start saves y = -500, a becomes 1600, x
		// becomes -100, and the line stands at 1500 = 2000 - 500. Later segments rely on the saved
		// y because x has been overwritten.
		a = m_ptBaseCurve.y - sigma * LS + a;
		m_ptBaseCurve.x = sigma * LS;
	}
	const CDPoint prev = step(bHor, a, b);
	if (bSideMark && !bCut)
	{
		// Zero is passed for the coordinate the mark adds to m_ptDim, so the step must already
		// have stored the new chain point.
		if (bHor)
			DrawSideMarkCurve(0, b, nGirder, 1);
		else
			DrawSideMarkCurve(a, 0, nGirder, 0);
	}
	return prev;
}

CDPoint CDimDavaroEx::DimCurveMoveTo(double a, double b, long nGirder, int bSideMark, CString sText,
                                     double dTextWidth, int nFlag1, int nFlag2, int nFlag3)
{
	return CurveChainStep(a, b, nGirder, bSideMark, true, [&](bool bHor, double x, double y) {
		return bHor ? DimHorCurveMoveTo(x, y, nGirder, sText, dTextWidth, nFlag1, nFlag2)
		            : DimVerCurveMoveTo(x, y, nGirder, sText, dTextWidth, nFlag1, nFlag2, nFlag3);
	});
}

CDPoint CDimDavaroEx::DimCurveLineTo(double a, double b, const CString& sUpper, const CString& sLower, long nGirder,
                                     int bSideMark, int bNoExtLine, int bTextOutside, double dTextWidth, int bArrow)
{
	return CurveChainStep(a, b, nGirder, bSideMark, false, [&](bool bHor, double x, double y) {
		return bHor ? DimHorCurveLineTo(x, y, sUpper, sLower, nGirder, bNoExtLine, bTextOutside, dTextWidth, bArrow)
		            : DimVerCurveLineTo(x, y, sUpper, sLower, nGirder, bTextOutside, dTextWidth, bArrow);
	});
}

CDPoint CDimDavaroEx::DimHorCurveMoveTo(double dSta, double dOffset, long nGirder, CString sText, double dTextWidth,
                                        int bMark, int bNoExtLine)
{
	const auto [S, e0, e1, T, sgnText] = LegsOf(*this, GetDirection() == kDimBottom ? -1.0 : 1.0);
	const double W = dTextWidth != 0 ? dTextWidth : GetTextWidth(sText, 0);
	const double yB = m_ptBaseCurve.y;
	if (!sText.IsEmpty())
	{
		// Converts the text width to a station difference, so the lead-in line is W long when
		// measured at dOffset.
		const double run = StationByArc(nGirder, dSta, W, dOffset) - dSta;
		DrawLS(this, nGirder, dSta - run, dSta, yB, kDimCurveStep);
		CDimTextStateKeeper keep(this);
		SetTextAngle(Azimuth(nGirder, dSta - W / 2) * kDimRadToDeg);
		if (dTextWidth == 0)
		{
			SetTextAlignHorz(kDimAlignCentre);
			TextOutA(Getxy(nGirder, dSta - run / 2, yB - sgnText * GetDimTvp() * S), sText);
		}
		else
		{
			SetTextAlignHorz(0);
			TextOutA(Getxy(nGirder, dSta - run + S, yB - sgnText * GetDimTvp() * S), sText);
		}
	}
	// A mark takes precedence over the extension line; bNoExtLine matters only when bMark is not
	// set.
	if (bMark)
	{
		const CDPoint p = Getxy(nGirder, dSta, yB);
		BlockDot(p.x, p.y, Azimuth(nGirder, dSta), 1);
	}
	else if (!bNoExtLine)
		LineTo(Getxy(nGirder, dSta, dOffset + e0), Getxy(nGirder, dSta, yB + e1));
	const CDPoint prev = m_ptDim;
	m_ptDim = CDPoint(dSta, dOffset);
	return prev;
}

CDPoint CDimDavaroEx::DimHorCurveLineTo(double dLength, double dOffset, const CString& sUpper, const CString& sLower,
                                        long nGirder, int bNoExtLine, int bTextOutside, double dTextWidth, int bArrow)
{
	const CDPoint C = m_ptDim;
	// A zero length draws nothing, not even its texts, and leaves the chain point where it was.
	if (dLength == 0)
		return C;
	const auto [S, e0, e1, T, sgnText] = LegsOf(*this, GetDirection() == kDimBottom ? -1.0 : 1.0);
	const double W = dTextWidth != 0 ? dTextWidth : LongerTextWidth(sUpper, sLower);
	const double yB = m_ptBaseCurve.y;
	const double X = C.x + dLength;
	const bool bForward = C.x < X;
	const CDPoint pStt = Getxy(nGirder, C.x, yB), pEnd = Getxy(nGirder, X, yB);
	// An arrow replaces the extension line and both dots. With bNoExtLine alone, just the start
	// dot remains.
	if (bArrow)
		Arrow(pEnd, Azimuth(nGirder, X));
	else if (!bNoExtLine)
	{
		LineTo(Getxy(nGirder, X, dOffset + e0), Getxy(nGirder, X, yB + e1));
		BlockDot(pStt.x, pStt.y, Azimuth(nGirder, C.x), bForward ? 1 : 0);
		BlockDot(pEnd.x, pEnd.y, Azimuth(nGirder, X), bForward ? 0 : 1);
	}
	else
		BlockDot(pStt.x, pStt.y, Azimuth(nGirder, C.x), bForward ? 1 : 0);
	// A text outside the segment stands past its end in the chain's sense:
	// a backward chain carries it on backwards, clear of the chain.
	double X2 = X;
	// The magnitude comes from the arc conversion and the sign from the chain's sense, so a
	// backward segment is lengthened towards smaller stations.
	if (bTextOutside)
		X2 = X + (bForward ? 1.0 : -1.0) * std::fabs(StationByArc(nGirder, C.x, W, dOffset) - C.x);
	DrawLS(this, nGirder, C.x, X2, yB, kDimCurveStep);
	{
		CDimTextStateKeeper keep(this);
		const double mid = (X2 + C.x) / 2;
		// Adds the alignment's angle to the text angle already set on the drawing, whereas the
		// other curved steps replace that angle.
		SetTextAngle(keep.GetAngle() + Azimuth(nGirder, mid) * kDimRadToDeg);
		if (bTextOutside)
			SetTextAlignHorz(kDimAlignCentre);
		if (!sUpper.IsEmpty())
			TextOutA(Getxy(nGirder, mid, yB - sgnText * GetDimTvp() * S), sUpper);
		if (!sLower.IsEmpty())
			TextOutA(Getxy(nGirder, mid, yB + GetTextHeight(1) + sgnText * GetDimTvp() * S), sLower);
	}
	m_ptDim = CDPoint(X2, dOffset);
	return C;
}

CDPoint CDimDavaroEx::DimVerCurveMoveTo(double dSta, double dOffset, long nGirder, CString sText, double dTextWidth,
                                        int bArrow, int bNoExtLine, int bFarText)
{
	const double S = GetScaleDim();
	const double sigma = GetDirection() == kDimLeft ? -1.0 : 1.0;
	const double e0 = m_CutExtLine ? 0.0 : GetDimExo() * S;
	const double t = m_nDimTextDir ? 1.0 : -1.0;
	const double W = (bFarText || dTextWidth == 0) ? GetTextWidth(sText, 0) : dTextWidth;
	// m_ptBaseCurve.x is a distance from the measured station, while the horizontal steps read
	// m_ptBaseCurve.y as the line's own offset.
	const double sLine = dSta + m_ptBaseCurve.x;
	const CDPoint P = Getxy(nGirder, sLine, dOffset);
	if (!sText.IsEmpty())
	{
		const CDPoint B = Getxy(nGirder, sLine, dOffset + W);
		// A far text stands on the other side of the point, so the line is carried through it.
		// With offset 500 and text width 40 the line runs from 360 to 540 and the text is placed
		// at 400.
		if (bFarText)
			LineTo(Getxy(nGirder, sLine, dOffset - W - kDimFarTextRun), B);
		LineTo(B, P);
		CDimTextStateKeeper keep(this);
		// The text runs across the alignment; t selects which way it reads and also on which side
		// of the line it stands. At azimuth 0, t = 1 gives -90 degrees and t = -1 gives 90.
		SetTextAngle((Azimuth(nGirder, dSta - W / 2) - t * kDimHalfPi) * kDimRadToDeg);
		const double sTextSta = sLine + t * GetDimTvp() * S;
		if (bFarText)
		{
			SetTextAlignHorz(0);
			TextOutA(Getxy(nGirder, sTextSta, dOffset + W - GetTextWidth(sText, 0) - kDimFarTextRun), sText);
		}
		else if (dTextWidth == 0)
		{
			SetTextAlignHorz(kDimAlignCentre);
			TextOutA(Getxy(nGirder, sTextSta, dOffset + W / 2), sText);
		}
		else
		{
			SetTextAlignHorz(0);
			TextOutA(Getxy(nGirder, sTextSta, dOffset + W - GetTextHeight(1)), sText);
		}
	}
	// In a vertical chain the extension line keeps its offset and runs along the alignment, so it
	// is drawn as a parallel and not as a straight line.
	if (bArrow)
		Arrow(P, Azimuth(nGirder, dSta) - kDimHalfPi);
	else if (!bNoExtLine)
		DrawLS(this, nGirder, dSta + sigma * e0, sLine, dOffset, kDimCurveStep);
	const CDPoint prev = m_ptDim;
	m_ptDim = CDPoint(dSta, dOffset);
	return prev;
}

CDPoint CDimDavaroEx::DimVerCurveLineTo(double dSta, double dLength, const CString& sUpper, const CString& sLower,
                                        long nGirder, int bTextOutside, double dTextWidth, int nArrowFlag)
{
	// The arrow flag is taken for the horizontal steps' sake and not used.
	(void)nArrowFlag;
	const double S = GetScaleDim();
	const double sigma = GetDirection() == kDimLeft ? -1.0 : 1.0;
	const double e0 = m_CutExtLine ? 0.0 : GetDimExo() * S;
	const double t = m_nDimTextDir ? 1.0 : -1.0;
	const double W = dTextWidth != 0 ? dTextWidth : LongerTextWidth(sUpper, sLower);
	const CDPoint C = m_ptDim;
	const double Y = C.y + dLength;
	const bool bForward = C.y < Y;
	const double sLine = dSta + m_ptBaseCurve.x;
	const CDPoint D0 = Getxy(nGirder, sLine, C.y), D1 = Getxy(nGirder, sLine, Y);
	DrawLS(this, nGirder, dSta + sigma * e0, sLine, Y, kDimCurveStep);
	const double az = Azimuth(nGirder, dSta) - kDimHalfPi;
	BlockDot(D0.x, D0.y, az, bForward ? 0 : 1);
	// The extra length follows the sign of the segment. From 0 with length 50 and W 80 an outside
	// text is placed at 130 and the line ends at 210; with length -50 they are at -130 and -210.
	// The chain point still becomes the measured end, so the next segment starts there.
	BlockDot(D1.x, D1.y, az, bForward ? 1 : 0);
	// A text outside the segment stands past its end in the chain's sense.
	const double dOut = bForward ? W : -W;
	LineTo(D0, bTextOutside ? Getxy(nGirder, sLine, Y + 2 * dOut) : D1);
	{
		CDimTextStateKeeper keep(this);
		SetTextAngle((Azimuth(nGirder, dSta) - t * kDimHalfPi) * kDimRadToDeg);
		const double sTextSta = sLine + t * GetDimTvp() * S;
		const double o = bTextOutside ? Y + dOut : C.y + dLength / 2;
		if (!sUpper.IsEmpty())
			TextOutA(Getxy(nGirder, sTextSta, o), sUpper);
		if (!sLower.IsEmpty())
			TextOutA(Getxy(nGirder, sLine - t * GetDimTvp() * S + GetTextHeight(1), o), sLower);
	}
	m_ptDim = CDPoint(dSta, Y);
	return C;
}

// Draws the hatched side mark near the current chain point. One of a and b is added to m_ptDim,
// the other is taken as it stands, depending on bHorizontal.
void CDimDavaroEx::DrawSideMarkCurve(double a, double b, long nGirder, int bHorizontal)
{
	if (m_nDimDir == kDimNoSideMark)
		return;
	const double S = GetScaleDim();
	const long nDir = GetDirection();
	double off = m_dSideMarkHeight != 0 ? m_dSideMarkHeight : kDimSideMarkDefault * S;
	// The negated distance puts the mark on the opposite side of the point for bottom and right
	// chains.
	if (nDir == kDimBottom || nDir == kDimRight)
		off = -off;
	// The strokes are collected in a separate drawing, so the rotation at the end turns them alone
	// and not the chain drawn so far.
	CDavaro mark(this);
	CDPoint P;
	double theta = 0;
	if (bHorizontal)
	{
		P = Getxy(nGirder, a + m_ptDim.x, b);
		theta = Azimuth(nGirder, a + m_ptDim.x);
		const double m = P.x, y0 = P.y - off;
		// Direction 0 draws two rails joined by slanted strokes; other values draw one rail with
		// strokes back to the centre, at +S for 1 and at -S otherwise.
		if (m_nDimDir == 0)
		{
			mark.LineTo(m + S, y0 - S, m + S, y0 + 3 * S);
			mark.LineTo(m - S, y0, m - S, y0 + 4 * S);
		}
		else
		{
			const double side = m_nDimDir == 1 ? S : -S;
			mark.LineTo(m + side, y0, m + side, y0 + 4 * S);
		}
		for (int i = 0; i < kDimSideMarkStrokes; ++i)
		{
			if (m_nDimDir == 0)
				mark.LineTo(m + S, y0 + (i - 0.5) * S, m - S, y0 + (i + 0.5) * S);
			else
			{
				const double side = m_nDimDir == 1 ? S : -S;
				mark.LineTo(m + side, y0 + (i + 0.5) * S, m, y0 + i * S);
			}
		}
	}
	else
	{
		P = Getxy(nGirder, a, b + m_ptDim.y);
		theta = Azimuth(nGirder, a);
		const double x0 = P.x - off;
		// The vertical form has no two-rail variant: direction 0 is drawn like the values other
		// than 1.
		const double yS = m_nDimDir == 1 ? P.y - S : P.y + S;
		mark.LineTo(x0, yS, x0 - 4 * S, yS);
		for (int i = 0; i < kDimSideMarkStrokes; ++i)
			mark.LineTo(x0 - i * S - 0.5 * S, yS, x0 - i * S, P.y);
	}
	// The strokes were laid out as if the alignment ran along x; turning them about P fits them to
	// its real direction and must happen before they are merged.
	mark.Rotate(theta, P.x, P.y);
	*this << mark;
}
