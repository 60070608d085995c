/*
 * Builds straight dimension chains, horizontal or vertical, out of lines, marks and texts. A chain
 * has a row position in m_ptBase and a cursor in m_ptDim; DimMoveTo sets both up, and each line
 * step measures from the cursor, draws, then advances it. The public steps choose the axis, adjust
 * for cut extension lines and hand over to the DimHor or DimVer routine, which takes its signed
 * gaps from LegsOf. Side marks come after the step because they are placed at the new cursor.
 * BlockDot and BlockText emit marks and texts either directly or as inserted blocks.
 */
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"

#include <cmath>
#include <memory>

using namespace DimDavaroExCommon;

// Collects what a chain step needs from the settings. The caller passes the sign of its dimension
// side, so e0 (gap at the measured point) and e1 (overshoot past the dimension line) can be added
// without asking for the direction again. With cut lines on, e0 is 0 because the chain step has
// already moved the start point close to the row.
DimLegs DimDavaroExCommon::LegsOf(CDimDavaroEx& d, double sign)
{
	DimLegs g;
	g.S = d.GetScaleDim();
	g.e0 = (CDimDavaroEx::IsCutLineOn() ? 0.0 : d.GetDimExo() * g.S) * sign;
	g.e1 = d.GetDimExe() * g.S * sign;
	g.T = std::tan(d.GetDimObq() * kDimDegToRad);
	g.sgnText = d.GetDimTextDir() ? -1.0 : 1.0;
	return g;
}

// Starts switched off. A chain step reads it to place the start point and LegsOf reads it again
// for the gap, so a change halfway through a chain mixes both kinds of extension line.
std::atomic<int> CDimDavaroEx::m_CutExtLine{0};

// Dimension texts stand centred on the point they are written at: a segment's
// text on its middle, a lead-in text on the middle of its lead-in. A chain
// step that wants another alignment sets it for its own text and restores
// it; the drawing the engine is made from keeps its own alignment for its
// labels and notes.
CDimDavaroEx::CDimDavaroEx(CDavaro* pDom) : CDavaro(pDom) { SetTextAlignHorz(kDimAlignCentre); }

CDimDavaroEx::CDimDavaroEx(CDararIzidurApp* pBridge, CDavaro* pDom) : CDavaro(pDom), m_pBridge(pBridge)
{
	SetTextAlignHorz(kDimAlignCentre);
}

CDimDavaroEx::CDimDavaroEx(const CDimDavaroEx& src) : CDavaro(src) { CopyEngineState(src); }

CDimDavaroEx::~CDimDavaroEx() = default;

CDimDavaroEx& CDimDavaroEx::operator=(const CDimDavaroEx& src)
{
	if (this == &src)
		return *this;
	CDavaro::operator=(src);
	CopyEngineState(src);
	return *this;
}

// Shared by the copy constructor and the assignment, so a new engine field must be added here or
// copies silently lose it. The bridge and main drawing pointers are copied as they are; the engine
// never deletes them, and both must outlive every copy that uses them.
void CDimDavaroEx::CopyEngineState(const CDimDavaroEx& src)
{
	m_pBridge = src.m_pBridge;
	m_ptBase = src.m_ptBase;
	m_ptBaseCurve = src.m_ptBaseCurve;
	m_ptAlignOrigin = src.m_ptAlignOrigin;
	m_vAng = src.m_vAng;
	m_nDimDir = src.m_nDimDir;
	m_nDimTextDir = src.m_nDimTextDir;
	m_dSideMarkHeight = src.m_dSideMarkHeight;
	m_nDimDan = src.m_nDimDan;
	m_bBlock = src.m_bBlock;
	m_pMainDom = src.m_pMainDom;
}

void CDimDavaroEx::SetVAng(CDPoint v)
{
	const double d = v.GetLength();
	// A zero vector is kept as it is, which avoids dividing by a zero length.
	m_vAng = d == 0.0 ? v : v / d;
}

// Example: level distance 8, VLen 10, Exo 2 and S = 50 put row 1 at (0 + 10 + 2) * 50 = 600 and
// row 3 at (16 + 10 + 2) * 50 = 1400.
double CDimDavaroEx::RowOffset(long nDan) const
{
	return ((nDan - 1) * GetDimLevelDis() + GetDimVLen() + GetDimExo()) * GetScaleDim();
}

void CDimDavaroEx::DimBasePoint(CDPoint p, long nDan)
{
	// Row 0 bypasses RowOffset, which would otherwise subtract one level distance.
	if (nDan == 0)
	{
		m_ptBase = p;
		return;
	}
	const double r = RowOffset(nDan);
	switch (GetDirection())
	{
	case kDimLeft: m_ptBase = CDPoint(p.x - r, p.y); break;
	case kDimTop: m_ptBase = CDPoint(p.x, p.y + r); break;
	case kDimRight: m_ptBase = CDPoint(p.x + r, p.y); break;
	case kDimBottom: m_ptBase = CDPoint(p.x, p.y - r); break;
	// An unknown direction leaves the previous base point in place.
	default: break;
	}
}

// The row number has no effect here; the point is stored without any offset.
void CDimDavaroEx::DimBaseCurvePoint(CDPoint p, long nDan)
{
	(void)nDan;
	m_ptBaseCurve = p;
}

// Measures along the chain and ignores the order of the points. From (0, 0) to (300, 400), "TOP"
// gives 300 and "LEFT" gives 400. The comparison is case-sensitive, and any string other than the
// two tested counts as vertical.
double CDimDavaroEx::GetDist(const CDPoint& p1, const CDPoint& p2, CString sDir) const
{
	if (sDir == "TOP" || sDir == "BOTTOM")
		return std::fabs(p2.x - p1.x);
	return std::fabs(p2.y - p1.y);
}

double CDimDavaroEx::LongerTextWidth(const CString& sUpper, const CString& sLower) const
{
	// Byte counts as the code page keeps them: a Hangul syllable counts two.
	const bool bUpper = GetCp949Length(sUpper) > GetCp949Length(sLower);
	return GetTextWidth(bUpper ? sUpper : sLower, 0);
}

CDPoint CDimDavaroEx::DimMoveTo(CDPoint p, long nDan, int bSideMark, CString sText, double dTextWidth, int bNoExtLine,
                                int bArrow)
{
	const double S = GetScaleDim();
	const bool bCut = m_CutExtLine != 0;
	CDPoint prev;
	if (IsHorDirection())
	{
		const double sigma = GetDirection() == kDimTop ? 1.0 : -1.0;
		// A positive row number measures the row anew from p; 0 keeps the base point set earlier,
		// for instance by DimBasePoint.
		if (nDan > 0)
		{
			m_nDimDan = nDan;
			m_ptBase.y = p.y + sigma * RowOffset(nDan);
		}
		// Must follow the re-basing, as it counts back from the row. On row 1 the start lands Exo
		// * S from the measured point, just where an uncut line begins; on row 2 it lies one level
		// distance further out.
		if (bCut)
			p.y = m_ptBase.y - sigma * GetDimVLen() * S;
		prev = DimHorMoveTo(p, sText, dTextWidth, bNoExtLine, bArrow);
		// The 0 is an offset from the cursor, which DimHorMoveTo has just set to p.
		if (bSideMark && !bCut)
			DrawSideMark(0, p.y, 1);
	}
	else
	{
		const double sigma = GetDirection() == kDimRight ? -1.0 : 1.0;
		if (nDan > 0)
		{
			m_nDimDan = nDan;
			m_ptBase.x = p.x - sigma * RowOffset(nDan);
		}
		if (bCut)
			p.x = m_ptBase.x + sigma * GetDimVLen() * S;
		prev = DimVerMoveTo(p, sText, dTextWidth, bNoExtLine, bArrow);
		if (bSideMark && !bCut)
			DrawSideMark(p.x, 0, 0);
	}
	return prev;
}

CDPoint CDimDavaroEx::DimLineTo(double a, double b, const CString& sUpper, const CString& sLower, int bSideMark,
                                int bTextOutside, double dTextWidth, int bNoExtLine, int bArrow)
{
	const double S = GetScaleDim();
	const bool bCut = m_CutExtLine != 0;
	CDPoint prev;
	if (IsHorDirection())
	{
		const double sigma = GetDirection() == kDimTop ? 1.0 : -1.0;
		// Only the coordinate across the chain is replaced; the measured length in a stays
		// untouched.
		if (bCut)
			b = m_ptBase.y - sigma * GetDimVLen() * S;
		prev = DimHorLineTo(a, b, sUpper, sLower, bTextOutside, dTextWidth, bNoExtLine, 0, bArrow);
		if (bSideMark && !bCut)
			DrawSideMark(0, b, 1);
	}
	else
	{
		const double sigma = GetDirection() == kDimRight ? -1.0 : 1.0;
		if (bCut)
			a = m_ptBase.x + sigma * GetDimVLen() * S;
		prev = DimVerLineTo(a, b, sUpper, sLower, bTextOutside, dTextWidth, bNoExtLine, 0, bArrow);
		if (bSideMark && !bCut)
			DrawSideMark(a, 0, 0);
	}
	return prev;
}

// Unlike DimLineTo, this passes the measured coordinate on unchanged with cut lines on, because
// the joining arc has to end at the measured point. The switch then only suppresses the side mark
// and the gap in LegsOf.
CDPoint CDimDavaroEx::DimLineToPiece(double a, double b, double dShift, const CString& sUpper, const CString& sLower,
                                     int bSideMark, int bTextOutside, double dTextWidth, int bNoExtLine, int bArrow)
{
	const bool bCut = m_CutExtLine != 0;
	CDPoint prev;
	if (IsHorDirection())
	{
		prev = DimHorLineTo(a, b, sUpper, sLower, bTextOutside, dTextWidth, bNoExtLine, dShift, bArrow);
		if (bSideMark && !bCut)
			DrawSideMark(0, b, 1);
	}
	else
	{
		prev = DimVerLineTo(a, b, sUpper, sLower, bTextOutside, dTextWidth, bNoExtLine, dShift, bArrow);
		if (bSideMark && !bCut)
			DrawSideMark(a, 0, 0);
	}
	return prev;
}

CDPoint CDimDavaroEx::DimHorMoveTo(CDPoint p, CString sText, double dTextWidth, int bNoExtLine, int bArrow)
{
	// The values are unpacked by position, so the field order of DimLegs matters to every chain
	// routine.
	const auto [S, e0, e1, T, sgnText] = LegsOf(*this, GetDirection() == kDimBottom ? -1.0 : 1.0);
	// Shifts along the chain caused by the oblique angle: at the foot, at the far end and at the
	// dimension line. With an angle of 0 all three vanish and the extension line stands square to
	// the row.
	const double o1 = T * std::fabs(e0), o2 = T * std::fabs(m_ptBase.y - p.y + e1), o3 = T * std::fabs(m_ptBase.y - p.y);
	const double W = dTextWidth != 0 ? dTextWidth : GetTextWidth(sText, 0);
	if (!sText.IsEmpty())
	{
		LineTo(p.x - o1 - W, m_ptBase.y, p.x - o1, m_ptBase.y);
		CDimTextStateKeeper keep(this);
		if (dTextWidth == 0)
			BlockText(0, Always(GetDimTvp()) * sgnText, p.x - o1 - W / 2, m_ptBase.y, sText);
		else
		{
			// With a width given by the caller the text is placed from the far end of the lead-in
			// instead of centred on it; the change is meant for this text only, hence the keeper.
			SetTextAlignHorz(0);
			BlockText(0, Always(GetDimTvp()) * sgnText, p.x - o1 - W + Always(1), m_ptBase.y, sText);
		}
	}
	// bArrow counts only when the extension line is suppressed.
	if (!bNoExtLine)
		LineTo(p.x - o1, p.y + e0, p.x + o2, m_ptBase.y + e1);
	else if (bArrow)
		Arrow(p.x + o3, m_ptBase.y, kDimPi);
	const CDPoint prev = m_ptDim;
	// The cursor keeps the measured point without the oblique shift; the next step adds its own
	// shift.
	m_ptDim = p;
	return prev;
}

// The horizontal start with the axes exchanged: the dimension side lies along x, so gaps are
// subtracted from x and the text is turned and offset sideways.
CDPoint CDimDavaroEx::DimVerMoveTo(CDPoint p, CString sText, double dTextWidth, int bNoExtLine, int bArrow)
{
	const auto [S, e0, e1, T, sgnText] = LegsOf(*this, GetDirection() == kDimRight ? -1.0 : 1.0);
	const double o1 = T * std::fabs(e0), o2 = T * std::fabs(m_ptBase.x - p.x - e1), o3 = T * std::fabs(m_ptBase.x - p.x);
	const double W = dTextWidth != 0 ? dTextWidth : GetTextWidth(sText, 0);
	if (!sText.IsEmpty())
	{
		LineTo(m_ptBase.x, p.y - o1 - W, m_ptBase.x, p.y - o2);
		CDimTextStateKeeper keep(this);
		SetTextAngle(m_nDimTextDir ? -90.0 : 90.0);
		if (dTextWidth == 0)
			BlockText(-Always(GetDimTvp()) * sgnText, 0, m_ptBase.x, p.y - o1 - W / 2, sText);
		else
		{
			SetTextAlignHorz(0);
			BlockText(-Always(GetDimTvp()) * sgnText, 0, m_ptBase.x, p.y - o1 - W / 2 + GetTextHeight(1), sText);
		}
	}
	if (!bNoExtLine)
		LineTo(p.x - e0, p.y - o1, m_ptBase.x - e1, p.y - o2);
	else if (bArrow)
		Arrow(m_ptBase.x, p.y - o3, kDimHalfPi);
	const CDPoint prev = m_ptDim;
	m_ptDim = p;
	return prev;
}

CDPoint CDimDavaroEx::DimHorLineTo(double dLength, double y, const CString& sUpper, const CString& sLower,
                                   int bTextOutside, double dTextWidth, int bNoExtLine, double dShift, int bArrow)
{
	const bool bTop = GetDirection() == kDimTop;
	const double sign = GetDirection() == kDimBottom ? -1.0 : 1.0;
	auto [S, e0, e1, T, sgnText] = LegsOf(*this, sign);
	const double o1 = T * std::fabs(e0), o2 = T * std::fabs(m_ptBase.y - y + e1), o3 = T * std::fabs(m_ptBase.y - y);
	// W stays 0 for text inside the segment, so the dimension line below needs no separate case.
	const double W = !bTextOutside ? 0.0 : dTextWidth != 0 ? dTextWidth : LongerTextWidth(sUpper, sLower);
	const CDPoint C = m_ptDim;
	const double X = C.x + dLength + dShift;
	if (dShift != 0)
	{
		// The foot moves further out to make room for the arc. Both the arc and the extension line
		// start from this e0, so it has to change before either is drawn.
		e0 += kDimPieceFootOut * S * sign;
		const CDPoint F(X - o1, y + e0), M(X - dShift, y);
		const CDPoint d = M - F;
		const double len = d.GetLength();
		const CDPoint u = d / len;
		const CDPoint perp = bTop ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
		const double f = dLength >= 0 ? 1.0 : -1.0;
		// The arc's middle is the chord's midpoint pushed sideways by a fixed fraction of the
		// chord, so the shape is the same at any size. The side follows the dimension side and,
		// through f, the running direction.
		const CDPoint mid = (F + M) * 0.5 + perp * (kDimPieceArcRise * len * f);
		Arc(F, mid, M);
	}
	// Gives the two end marks opposite flips, so arrows turn round when the chain runs backwards;
	// dots and circles ignore the flip.
	const bool bForward = C.x < X;
	if (!bNoExtLine)
	{
		LineTo(X - o1, y + e0, X + o2, m_ptBase.y + e1);
		if (dLength > 0)
			BlockDot(C.x + o3, m_ptBase.y, kDimPi, bForward ? 0 : 1);
		BlockDot(X + o3, m_ptBase.y, kDimPi, bForward ? 1 : 0);
	}
	else if (bArrow)
		Arrow(X + o3, m_ptBase.y, 0.0);
	LineTo(C.x + o3, m_ptBase.y, X + o3 + W, m_ptBase.y);
	// Example without oblique angle or shift: a segment from 0 to 1000 has its text at 500. Placed
	// outside with W = 300, the line runs on to 1300 and the text stands at 1150.
	const double ax = bTextOutside ? X + W / 2 + o3 : (X + C.x) / 2 + o3;
	BlockText(0, Always(GetDimTvp()) * sgnText, ax, m_ptBase.y, sUpper);
	if (!sLower.IsEmpty())
		BlockText(0, -GetTextHeight(1) - Always(GetDimTvp()) * sgnText, ax, m_ptBase.y, sLower);
	// The cursor includes the shift: from 0, a length of 500 with a shift of 40 leaves it at 540,
	// and the next segment starts there.
	m_ptDim = CDPoint(X, y);
	return C;
}

CDPoint CDimDavaroEx::DimVerLineTo(double x, double dLength, const CString& sUpper, const CString& sLower,
                                   int bTextOutside, double dTextWidth, int bNoExtLine, double dShift, int bArrow)
{
	const auto [S, e0, e1, T, sgnText] = LegsOf(*this, GetDirection() == kDimRight ? -1.0 : 1.0);
	const double o1 = T * std::fabs(e0), o2 = T * std::fabs(m_ptBase.x - x - e1), o3 = T * std::fabs(m_ptBase.x - x);
	const double W = !bTextOutside ? 0.0 : dTextWidth != 0 ? dTextWidth : LongerTextWidth(sUpper, sLower);
	const CDPoint C = m_ptDim;
	const double Y = C.y + dLength + dShift;
	if (dShift != 0)
	{
		const CDPoint M(x, Y - dShift), F(x - e0, Y - o1);
		const CDPoint d = F - M;
		const double len = d.GetLength();
		const CDPoint u = d / len;
		const CDPoint perp = GetDirection() == kDimLeft ? CDPoint(-u.y, u.x) : CDPoint(u.y, -u.x);
		const double f = dLength > 0 ? -1.0 : 1.0;
		const CDPoint mid = (F + M) * 0.5 + perp * (kDimPieceArcRise * len * f);
		Arc(M, mid, F);
	}
	const bool bForward = C.y < Y;
	if (!bNoExtLine)
	{
		LineTo(x - e0, Y - o1, m_ptBase.x - e1, Y - o2);
		BlockDot(m_ptBase.x, C.y - o3, kDimHalfPi, bForward ? 1 : 0);
		BlockDot(m_ptBase.x, Y - o3, kDimHalfPi, bForward ? 0 : 1);
		LineTo(m_ptBase.x, C.y - o3, m_ptBase.x, Y - o3 + W);
	}
	else if (bArrow)
		Arrow(m_ptBase.x, Y - o3, kDimHalfPi);
	{
		// The inner block limits the turned text angle to these two texts.
		CDimTextStateKeeper keep(this);
		SetTextAngle(m_nDimTextDir ? -90.0 : 90.0);
		const CDPoint a = bTextOutside ? CDPoint(m_ptBase.x, Y - o3 + W / 2) : CDPoint(m_ptBase.x, (Y + C.y) / 2 - o3);
		BlockText(-Always(GetDimTvp()) * sgnText, 0, a.x, a.y, sUpper);
		if (!sLower.IsEmpty())
			BlockText(GetTextHeight(1) + Always(GetDimTvp()) * sgnText, 0, a.x, a.y, sLower);
	}
	m_ptDim = CDPoint(x, Y);
	return C;
}

void CDimDavaroEx::DrawSideMark(double x, double y, int bHorizontal)
{
	if (m_nDimDir == kDimNoSideMark)
		return;
	const double S = GetScaleDim();
	const long nDir = GetDirection();
	// The mark is 4 * S long and is drawn from its lower end, or its right end on a vertical
	// chain, hence the two constants. With Exo = 2 and S = 50 it covers 250 to 450 above the point
	// for top and 450 to 250 below it for bottom.
	const double off = (nDir == kDimBottom || nDir == kDimRight) ? -(GetDimExo() + 7) * S : (GetDimExo() + 3) * S;
	// A drawing of its own, so that the rotation at the end turns the mark and not the chain drawn
	// so far.
	CDavaro mark(this);
	if (bHorizontal)
	{
		const double m = x + m_ptDim.x, y0 = y + off;
		for (int i = 0; i < kDimSideMarkStrokes; ++i)
		{
			if (m_nDimDir == 0)
				mark.LineTo(m + S, y0 + (i - 0.5) * S, m - S, y0 + (i + 0.5) * S);
			else if (m_nDimDir == 1)
				mark.LineTo(m + S, y0 + (i + 0.5) * S, m, y0 + i * S);
			else if (m_nDimDir == -1)
				mark.LineTo(m - S, y0 + (i + 0.5) * S, m, y0 + i * S);
		}
		if (m_nDimDir == 0)
		{
			// The two edges are staggered by S because each stroke between them drops by S from
			// one side to the other.
			mark.LineTo(m + S, y0 - S, m + S, y0 + 3 * S);
			mark.LineTo(m - S, y0, m - S, y0 + 4 * S);
		}
		else if (m_nDimDir == 1)
			mark.LineTo(m + S, y0, m + S, y0 + 4 * S);
		else if (m_nDimDir == -1)
			mark.LineTo(m - S, y0, m - S, y0 + 4 * S);
	}
	else
	{
		// On a vertical chain side 1 is the lower one (m - S), while on a horizontal chain it is
		// the one towards larger x.
		const double m = y + m_ptDim.y, x0 = x - off;
		if (m_nDimDir == 0)
		{
			mark.LineTo(x0, m - S, x0 - 4 * S, m - S);
			mark.LineTo(x0 + S, m + S, x0 - 3 * S, m + S);
		}
		else if (m_nDimDir == 1)
			mark.LineTo(x0, m - S, x0 - 4 * S, m - S);
		else if (m_nDimDir == -1)
			mark.LineTo(x0, m + S, x0 - 4 * S, m + S);
		for (int i = 0; i < kDimSideMarkStrokes; ++i)
		{
			if (m_nDimDir == 0)
				mark.LineTo(x0 - i * S - 0.5 * S, m - S, x0 - i * S + 0.5 * S, m + S);
			else if (m_nDimDir == 1)
				mark.LineTo(x0 - i * S - 0.5 * S, m - S, x0 - i * S, m);
			else if (m_nDimDir == -1)
				mark.LineTo(x0 - i * S - 0.5 * S, m + S, x0 - i * S, m);
		}
	}
	// Leans the mark about the measured point to follow the oblique angle; the sign depends on the
	// dimension side.
	const double obq = GetDimObq() * kDimDegToRad;
	const double angle = (nDir == kDimTop || nDir == kDimRight) ? -obq : obq;
	if (bHorizontal)
		mark.Rotate(angle, m_ptDim.x, y);
	else
		mark.Rotate(angle, x, m_ptDim.y);
	*this << mark;
}

// Searches the main drawing too, when one is set, since the engine's blocks end up there. With
// DOT0 and DOT1 taken here and DOT2 there, the result is DOT3.
CString CDimDavaroEx::FreeBlockName(const char* pszFormat) const
{
	for (long n = 0;; ++n)
	{
		CString s;
		s.Format(pszFormat, n);
		if (!IsExistBlock(s) && (m_pMainDom == nullptr || !m_pMainDom->IsExistBlock(s)))
			return s;
	}
}

// Form 1 is an arrow, drawn directly even in block mode; form 0 is a filled dot and any other
// value an open circle.
void CDimDavaroEx::BlockDot(double x, double y, double dAngle, int bFlip)
{
	const long nForm = GetDimDotValue();
	if (nForm == 1)
	{
		Arrow(x, y, bFlip ? dAngle + kDimPi : dAngle);
		return;
	}
	const double r = GetScaleDim() * GetArrowHeadSize() * 0.5;
	const BOOL bFill = nForm == 0;
	if (!m_bBlock)
	{
		Circle(x, y, r, bFill, 0);
		return;
	}
	auto pBlock = std::make_unique<CDavaro>(this);
	pBlock->Circle(0, 0, r, bFill, 0);
	const CString sName = FreeBlockName("DOT%d");
	pBlock->SetBlockName(sName);
	// The unique_ptr gives the block up here, so nothing in this routine deletes it afterwards.
	AddBlockArr(pBlock.release());
	Insert(sName, CDPoint(x, y), 1.0, 0.0);
}

// Both modes put the text at (x + dx, y + dy). In block mode the offset goes inside the block,
// which keeps the insertion point on the dimension line. Empty texts are dropped first, so callers
// can pass them and no empty block is made.
void CDimDavaroEx::BlockText(double dx, double dy, double x, double y, CString sText)
{
	if (sText.IsEmpty())
		return;
	if (!m_bBlock)
	{
		TextOutA(x + dx, y + dy, sText);
		return;
	}
	auto pBlock = std::make_unique<CDavaro>(this);
	pBlock->TextOutA(dx, dy, sText);
	const CString sName = FreeBlockName("TEXT%d");
	pBlock->SetBlockName(sName);
	AddBlockArr(pBlock.release());
	Insert(sName, CDPoint(x, y), 1.0, 0.0);
}
