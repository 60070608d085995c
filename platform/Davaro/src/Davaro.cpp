/*
 * Turns drafting annotation (dimension chains, leaders, weld marks, break lines, hatches, cursors)
 * into primitive calls such as LineTo, Arc, Circle, Solid and TextOutA. Dimension chains keep
 * state between calls: a move call stores the start point and a waiting text, then a line call
 * draws one segment and leaves the start point at its far end, so a chain has to begin with a
 * move. Symbols are mostly sized by m_dScaleDim and drawn between BeginPaper and EndPaper around
 * their insertion point. Helpers that change the text style keep a copy and put it back. The hooks
 * and the progress control are file-level variables shared by all drawings.
 */
#include "Davaro/Davaro.h"
#include "Davaro/DavaroTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include "DavaroCrossings.h"

namespace
{
using DavaroCrossings::kPi;
using DavaroCrossings::kDeg;

// Null until a caller installs one; GetBitmapOfDxf and Invalidate test their hook before the call,
// so a program that sets none still runs.
DAVARO_RENDER_HOOK s_pRenderHook = nullptr;
DAVARO_FILENAME_HOOK s_pFileNameHook = nullptr;
DAVARO_INVALIDATE_HOOK s_pInvalidateHook = nullptr;
CProgressCtrl* s_pProgress = nullptr;
}

CDavaro::CDavaro() {}

// Takes over the parent's settings but none of its positions: dimension point, cursor and level
// keep their defaults. A null parent is allowed and leaves a plain default drawing.
CDavaro::CDavaro(CDavaro* pParent)
{
	if (pParent)
	{
		CopySettings(*pParent);
		m_nDirection = pParent->m_nDirection;
		m_dDimStdTxtHeight = pParent->m_dDimStdTxtHeight;
		m_nDimDot = pParent->m_nDimDot;
		m_bDimSttDraw = pParent->m_bDimSttDraw;
		m_bDimArrowOutSide = pParent->m_bDimArrowOutSide;
		m_nDxfVer = pParent->m_nDxfVer;
		m_pAbort = pParent->m_pAbort;
	}
}

CDavaro::CDavaro(const CDavaro& src) : CDavaroBase(src) { CopyOwn(src); }

CDavaro& CDavaro::operator=(const CDavaro& src)
{
	// Self-assignment must leave before the base class starts to copy an object onto itself.
	if (this == &src)
		return *this;
	CDavaroBase::operator=(src);
	CopyOwn(src);
	return *this;
}

// Shared by the copy constructor and the assignment, after the base part has been copied. A new
// member that should survive a copy has to be added here by hand.
void CDavaro::CopyOwn(const CDavaro& src)
{
	m_bMapDavaro = src.m_bMapDavaro;
	m_nDirection = src.m_nDirection;
	m_ptDim = src.m_ptDim;
	m_ptCursor = src.m_ptCursor;
	m_dCursorAngle = src.m_dCursorAngle;
	m_ptCadDim = src.m_ptCadDim;
	m_nDimLevel = src.m_nDimLevel;
	m_dDimStdTxtHeight = src.m_dDimStdTxtHeight;
	m_bDimSttDraw = src.m_bDimSttDraw;
	m_bDimArrowOutSide = src.m_bDimArrowOutSide;
	m_nDimDot = src.m_nDimDot;
	m_nTextDraw = src.m_nTextDraw;
	m_dLineSize = src.m_dLineSize;
	m_vPosition = src.m_vPosition;
	m_pAbort = src.m_pAbort;
	m_nDxfVer = src.m_nDxfVer;
}

CDavaro::~CDavaro() {}

// Copies a narrower set than the constructor with a parent: the abort pointer, the DXF version and
// the two dimension flags are not assigned here. A null source changes nothing.
void CDavaro::CopyAttrWnd(const CDavaro* pSrc)
{
	if (!pSrc)
		return;
	CopySettings(*pSrc);
	m_nDirection = pSrc->m_nDirection;
	m_dDimStdTxtHeight = pSrc->m_dDimStdTxtHeight;
	m_nDimDot = pSrc->m_nDimDot;
}

// Remaps the axes of v in place and returns the same v. Each code names the source axis, 1 to 3
// for x to z, and a minus sign negates it; d is added wherever z is picked, after the sign. With v
// = (1, 2, 3), codes 2, -1, 3 and d = 10 the result is (2, -1, 13).
CVector& CDavaro::Transxyz(CVector& v, int a, int b, int c, double d)
{
	// The old values are kept because v is overwritten below while its components may be needed in
	// another place. Slot 0 is filler so that the codes can index directly.
	const double old[4] = {0.0, v.x, v.y, v.z};
	auto pick = [&](int code) {
		const int ax = code < 0 ? -code : code;
		// A code of 0 or beyond 3 gives 0.0 and not an index outside the array.
		if (ax < 1 || ax > 3)
			return 0.0;
		double r = (code < 0 ? -1.0 : 1.0) * old[ax];
		if (ax == 3)
			r += d;
		return r;
	};
	const double nx = pick(a), ny = pick(b), nz = pick(c);
	v.x = nx;
	v.y = ny;
	v.z = nz;
	return v;
}

// ---------------------------------------------------------------- hooks
void CDavaro::SetInvalidateHook(DAVARO_INVALIDATE_HOOK f) { s_pInvalidateHook = f; }
void CDavaro::SetProgress(CProgressCtrl* p) { s_pProgress = p; }
CProgressCtrl* CDavaro::GetProgress() { return s_pProgress; }
void CDavaro::SetFileNameHook(DAVARO_FILENAME_HOOK f) { s_pFileNameHook = f; }
DAVARO_FILENAME_HOOK CDavaro::GetFileNameHook() { return s_pFileNameHook; }
void CDavaro::SetRenderHook(DAVARO_RENDER_HOOK f) { s_pRenderHook = f; }
DAVARO_RENDER_HOOK CDavaro::GetRenderHook() { return s_pRenderHook; }

void CDavaro::Invalidate()
{
	if (s_pInvalidateHook)
		s_pInvalidateHook(this);
}

// Without a render hook, or with a width or height of zero or less, it returns FALSE and no image
// is produced.
BOOL CDavaro::GetBitmapOfDxf(int nWidth, int nHeight, const CString& sFile, long nBkColor) const
{
	if (!s_pRenderHook || nWidth <= 0 || nHeight <= 0)
		return FALSE;
	return s_pRenderHook(*this, nWidth, nHeight, sFile, nBkColor);
}

// A PNG file starts with its 8-byte signature and the IHDR chunk, whose
// first two fields are the width and height as big-endian 32-bit numbers.
bool CDavaro::ReadPngSize(const CString& sFile, long& nWidth, long& nHeight)
{
	// Cleared first, so a caller sees 0 x 0 after any failure.
	nWidth = nHeight = 0;
	std::ifstream f(static_cast<LPCTSTR>(sFile), std::ios::binary);
	// 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
	// type, then width at offset 16 and height at offset 20. A shorter file fails the read.
	unsigned char h[24] = {};
	if (!f || !f.read(reinterpret_cast<char*>(h), sizeof(h)))
		return false;
	static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if (!std::equal(sig, sig + 8, h) || !std::equal(h + 12, h + 16, "IHDR"))
		return false;
	// The top byte is widened before the shift, since shifting it by 24 as an int could run into
	// the sign bit. The bytes 00 00 02 80 give 640.
	auto be32 = [&](int i) { return (static_cast<unsigned long>(h[i]) << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
	const unsigned long w = be32(16), ht = be32(20);
	// The format allows up to 2^31 - 1; zero or larger is a damaged file.
	if (w == 0 || ht == 0 || w > 0x7FFFFFFFul || ht > 0x7FFFFFFFul)
		return false;
	nWidth = static_cast<long>(w);
	nHeight = static_cast<long>(ht);
	return true;
}

// The pixel counts of the PNG become the size in drawing units, one unit a pixel. If the size
// cannot be read it returns null and adds no object.
CObPicture* CDavaro::DrawPicture(CDPoint pt, CString sFile)
{
	long w = 0, h = 0;
	if (!ReadPngSize(sFile, w, h))
		return nullptr;
	auto* p = new CObPicture;
	p->m_Pos = CVector(pt.x, pt.y, 0.0);
	p->m_sFile = sFile;
	p->m_dWidth = static_cast<double>(w);
	p->m_dHeight = static_cast<double>(h);
	AddObject(p);
	return p;
}

// ---------------------------------------------------------------- dimension chain
void CDavaro::SetDirection(const CString& s)
{
	// Works on an upper-case copy, so the case of the input does not matter. An unknown word
	// leaves the direction as it was.
	CString d = s;
	d.MakeUpper();
	if (d == "LEFT")
		m_nDirection = 0;
	else if (d == "TOP")
		m_nDirection = 1;
	else if (d == "RIGHT")
		m_nDirection = 2;
	else if (d == "BOTTOM")
		m_nDirection = 3;
}

CString CDavaro::GetDirectionText() const
{
	// The order must match the codes assigned in SetDirection. The mask keeps the index within the
	// four names for any stored value.
	static const char* const kNames[4] = {"LEFT", "TOP", "RIGHT", "BOTTOM"};
	return kNames[m_nDirection & 3];
}

// Distance from the measured point to the dimension line, in drawing units. Negative levels count
// as 0. With m_dDimExo 2, m_dDimVLen 8, m_dDimLevelDis 7 and scale 10, level 2 lies (2 + 8 + 14) *
// 10 = 240 away.
double CDavaro::GetLevelOffset(long nLevel) const
{
	return (m_dDimExo + m_dDimVLen + std::max(0L, nLevel) * m_dDimLevelDis) * m_dScaleDim;
}

// The sign is dropped, because a chain may run backwards but its length is written positive.
// Values within 1e-6 of a whole number lose the decimal: -250 gives "250", 12.34 gives "12.3".
CString CDavaro::DimValueText(double dLen) const
{
	const double a = std::fabs(dLen);
	CString s;
	if (std::fabs(a - std::round(a)) < 1e-6)
		s.Format("%.0f", std::round(a));
	else
		s.Format("%.1f", a);
	return s;
}

// The unnamed argument is ignored, and the lower text is passed empty, which also clears a lower
// text left waiting by an earlier move.
CDPoint CDavaro::DimMoveTo(double x, double y, long nLevel, const CString& sText, long, long bExtLine)
{
	return DimMoveToExt(x, y, nLevel, sText, CString(), 0, bExtLine);
}

// Starts a chain at (x, y) and returns the previous dimension point, so that a caller can go back
// to it. The texts are not drawn here; they wait for the next DimSegment, where they win over that
// segment's own texts.
CDPoint CDavaro::DimMoveToExt(double x, double y, long nLevel, const CString& sUpper, const CString& sLower, long, long bExtLine)
{
	const CDPoint prev = m_ptDim;
	m_ptDim = CDPoint(x, y);
	m_nDimLevel = nLevel;
	m_sDimPendingUpper = sUpper;
	m_sDimPendingLower = sLower;
	// Both the argument and m_bDimSttDraw must be set; the line calls draw only the extension line
	// at their far end, so this is the one that closes the chain at its start.
	if (bExtLine && m_bDimSttDraw)
	{
		// Extension line of the first measured point.
		const double off = GetLevelOffset(nLevel), exe = m_dDimExe * m_dScaleDim;
		// The extension line starts a gap away from the object and runs past the dimension line by
		// exe.
		const double gap = m_dStartPointExtend * m_dScaleDim;
		switch (m_nDirection)
		{
		case 1: LineTo(x, y + gap, x, y + off + exe); break;
		case 3: LineTo(x, y - gap, x, y - off - exe); break;
		case 0: LineTo(x - gap, y, x - off - exe, y); break;
		default: LineTo(x + gap, y, x + off + exe, y); break;
		}
	}
	return prev;
}

CDPoint CDavaro::DimLineTo(double dLen, long nLevel, const CString& sText, long bExtLine)
{
	// Saved before DimSegment moves m_ptDim to the end of the segment, so the caller gets the
	// segment's start point.
	const CDPoint prev = m_ptDim;
	DimSegment(dLen, nLevel, sText, CString(), bExtLine, FALSE);
	return prev;
}

// The three sibling calls differ only in what they hand to DimSegment: a lower text or none, and
// whether the texts go beyond the end of the segment. Here the caller chooses the latter with
// bOver.
CDPoint CDavaro::DimLineToExtend(double dLen, long nLevel, const CString& sUpper, const CString& sLower, long bExtLine, long bOver)
{
	const CDPoint prev = m_ptDim;
	DimSegment(dLen, nLevel, sUpper, sLower, bExtLine, bOver != 0);
	return prev;
}

CDPoint CDavaro::DimLineToOver(double dLen, long nLevel, const CString& sText, long bExtLine)
{
	const CDPoint prev = m_ptDim;
	DimSegment(dLen, nLevel, sText, CString(), bExtLine, TRUE);
	return prev;
}

CDPoint CDavaro::DimLineToOverExtend(double dLen, long nLevel, const CString& sUpper, const CString& sLower, long bExtLine)
{
	const CDPoint prev = m_ptDim;
	DimSegment(dLen, nLevel, sUpper, sLower, bExtLine, TRUE);
	return prev;
}

// dAngle is in radians and matters only for the arrow, m_nDimDot 1. Code 0 gives a filled dot and
// any other code an open circle, both with a radius of a quarter of the arrow head. Arrow opens
// its own BeginPaper pair inside this one, so the pairs have to nest.
void CDavaro::DimEndMark(double x, double y, double dAngle)
{
	const double s = m_dArrowHeadSize * m_dScaleDim;
	BeginPaper(CVector(x, y, 0));
	if (m_nDimDot == 0)
		Circle(x, y, s * 0.25, TRUE);
	else if (m_nDimDot == 1)
		Arrow(x, y, dAngle);
	else
		Circle(x, y, s * 0.25, FALSE);
	EndPaper();
}

// Writes one text beside the dimension line and leaves the text style and height as they were. The
// angle is in degrees, unlike the one of DimEndMark.
void CDavaro::DimText(double x, double y, double dAngleDeg, const CString& text, long nAlign, BOOL bBelow)
{
	if (text.IsEmpty())
		return;
	const TEXTSTYLE keep = m_TextStyle;
	const double keepH = m_dTextHeight;
	// The height has to be set before GetTextHeight is asked below, as the offset of a lower text
	// depends on it. A standard height of 0 or less keeps the current one.
	if (m_dDimStdTxtHeight > 0.0)
		m_dTextHeight = m_dDimStdTxtHeight;
	m_TextStyle.m_dAngle = dAngleDeg;
	m_TextStyle.m_nAlignHorz = nAlign;
	const double h = GetTextHeight(TRUE), tvp = m_dDimTvp * m_dScaleDim;
	// Offset normal to the text direction: above by Tvp, below by Tvp plus the height.
	const double n = bBelow ? -(tvp + h) : tvp;
	// The normal is the text direction turned a quarter counter-clockwise, so at 90 degrees
	// "above" means towards -x. With tvp 1 and a text height of 3, an upper text moves by 1 and a
	// lower one by -4.
	const double nx = -std::sin(dAngleDeg * kDeg) * n, ny = std::cos(dAngleDeg * kDeg) * n;
	TextOutA(x + nx, y + ny, text);
	m_TextStyle = keep;
	m_dTextHeight = keepH;
}

// Common worker of the straight dimension calls. It draws the dimension line, the far extension
// line, the end marks and up to two texts, then moves the chain on. dLen is signed: it runs along
// x for TOP and BOTTOM and along y for LEFT and RIGHT.
void CDavaro::DimSegment(double dLen, long nLevel, const CString& sUpperIn, const CString& sLowerIn, long bExtLine, BOOL bOver)
{
	CString sUpper = sUpperIn, sLower = sLowerIn;
	// Texts stored by the last move replace the ones of this segment, each on its own. They are
	// cleared right after, so that they serve one segment and do not repeat along the chain.
	if (!m_sDimPendingUpper.IsEmpty())
		sUpper = m_sDimPendingUpper;
	if (!m_sDimPendingLower.IsEmpty())
		sLower = m_sDimPendingLower;
	m_sDimPendingUpper = CString();
	m_sDimPendingLower = CString();
	// An empty text shows the length, unless a lower text is given: then the
	// segment carries that text alone, below the line (a value written under
	// a short segment would otherwise stand twice).
	if (sUpper.IsEmpty() && sLower.IsEmpty())
		sUpper = DimValueText(dLen);

	const double off = GetLevelOffset(nLevel), exe = m_dDimExe * m_dScaleDim;
	const double gap = m_dStartPointExtend * m_dScaleDim;
	const bool hor = IsHorDirection();
	const CDPoint p0 = m_ptDim;
	const CDPoint p1 = hor ? CDPoint(p0.x + dLen, p0.y) : CDPoint(p0.x, p0.y + dLen);
	// Dimension line position and the side of the texts.
	double sgn = 1.0;
	CDPoint d0, d1;
	switch (m_nDirection)
	{
	case 1: d0 = CDPoint(p0.x, p0.y + off); d1 = CDPoint(p1.x, p0.y + off); break;
	case 3: sgn = -1.0; d0 = CDPoint(p0.x, p0.y - off); d1 = CDPoint(p1.x, p0.y - off); break;
	case 0: sgn = -1.0; d0 = CDPoint(p0.x - off, p0.y); d1 = CDPoint(p0.x - off, p1.y); break;
	default: d0 = CDPoint(p0.x + off, p0.y); d1 = CDPoint(p0.x + off, p1.y); break;
	}
	LineTo(d0.x, d0.y, d1.x, d1.y);
	if (bExtLine)
	{
		// Runs from the object side at p1, past the dimension line by exe. The start of the
		// segment gets none, because the previous segment or the move has already dealt with that
		// point.
		if (hor)
			LineTo(p1.x, p1.y + sgn * gap, p1.x, d1.y + sgn * exe);
		else
			LineTo(p1.x + sgn * gap, p1.y, d1.x + sgn * exe, p1.y);
	}
	// Direction of travel in radians, so that a negative length turns the arrows round with the
	// segment.
	const double a = hor ? (dLen >= 0 ? 0.0 : kPi) : (dLen >= 0 ? kPi / 2 : -kPi / 2);
	// The marks point outwards, the first one against the direction of travel, with their tips on
	// the ends of the line. A zero length would put both on one point, so they are left out.
	if (dLen != 0.0)
	{
		DimEndMark(d0.x, d0.y, a + kPi);
		DimEndMark(d1.x, d1.y, a);
	}
	// Texts read from below or from the right: vertical chains at 90 degrees.
	const double tAng = hor ? 0.0 : 90.0;
	CDPoint tp((d0.x + d1.x) / 2, (d0.y + d1.y) / 2);
	long align = DAVARO_TA_CENTER;
	if (bOver)
	{
		// One arrow head beyond the end with the larger coordinate, whichever way the segment ran.
		// Left alignment then makes the text grow away from the segment.
		const double g = m_dArrowHeadSize * m_dScaleDim;
		if (hor)
			tp = CDPoint(std::max(d0.x, d1.x) + g, d0.y);
		else
			tp = CDPoint(d0.x, std::max(d0.y, d1.y) + g);
		align = DAVARO_TA_LEFT;
	}
	// The upper text stands above the dimension line as the text reads, the lower one below it.
	DimText(tp.x, tp.y, tAng, sUpper, align, FALSE);
	DimText(tp.x, tp.y, tAng, sLower, align, TRUE);
	// The next segment continues from here. p1 is on the measured object and not on the dimension
	// line, so segments of different levels can follow each other.
	m_ptDim = p1;
	m_nDimLevel = nLevel;
}

// Starts an arc chain and must come before DimArcLineTo, which relies on the centre, radius and
// angle stored here. The angle is in degrees, counter-clockwise from +x. The first extension line
// begins on the arc itself, without the gap used in straight chains.
void CDavaro::DimArcMoveTo(double cx, double cy, double dRadius, double dSttDeg, long nLevel, const CString& sText)
{
	m_ptArcCenter = CDPoint(cx, cy);
	m_dArcRadius = dRadius;
	m_dArcAngle = dSttDeg;
	m_nDimLevel = nLevel;
	m_sDimPendingUpper = sText;
	m_sDimPendingLower = CString();
	const double r2 = dRadius + GetLevelOffset(nLevel) + m_dDimExe * m_dScaleDim;
	const double a = dSttDeg * kDeg;
	LineTo(cx + dRadius * std::cos(a), cy + dRadius * std::sin(a), cx + r2 * std::cos(a), cy + r2 * std::sin(a));
}

void CDavaro::DimArcLineTo(double dSweepDeg, long nLevel, const CString& sText) { DrawArcSegment(dSweepDeg, nLevel, sText, CString()); }

void CDavaro::DimArcLineToExtend(double dSweepDeg, long nLevel, const CString& sUpper, const CString& sLower)
{
	DrawArcSegment(dSweepDeg, nLevel, sUpper, sLower);
}

// Worker of both arc calls. Draws one segment parallel to the measured arc at the offset of its
// level, and advances the stored angle so that the next call continues from its end. A negative
// sweep runs clockwise.
void CDavaro::DrawArcSegment(double dSweep, long nLevel, const CString& sUpperIn, const CString& sLowerIn)
{
	CString sUpper = m_sDimPendingUpper.IsEmpty() ? sUpperIn : m_sDimPendingUpper;
	m_sDimPendingUpper = CString();
	const double r = m_dArcRadius, rd = r + GetLevelOffset(nLevel);
	if (sUpper.IsEmpty() && sLowerIn.IsEmpty())
		sUpper = DimValueText(r * dSweep * kDeg);
	const CDPoint c = m_ptArcCenter;
	Arc(c.x, c.y, rd, m_dArcAngle, dSweep);
	const double a0 = m_dArcAngle * kDeg, a1 = (m_dArcAngle + dSweep) * kDeg;
	const double r2 = rd + m_dDimExe * m_dScaleDim;
	LineTo(c.x + r * std::cos(a1), c.y + r * std::sin(a1), c.x + r2 * std::cos(a1), c.y + r2 * std::sin(a1));
	// The marks follow the tangents at the two ends and point out of the segment; dir turns both
	// round for a clockwise sweep.
	const double dir = dSweep >= 0 ? 1.0 : -1.0;
	DimEndMark(c.x + rd * std::cos(a0), c.y + rd * std::sin(a0), a0 - dir * kPi / 2);
	DimEndMark(c.x + rd * std::cos(a1), c.y + rd * std::sin(a1), a1 + dir * kPi / 2);
	const double am = (a0 + a1) / 2;
	// Text runs along the tangent at the middle of the segment. At the top of the circle (90
	// degrees) the angle is 0; the added 720 keeps the fmod result from being negative for
	// moderately negative angles.
	const double tAng = std::fmod(am / kDeg - 90.0 + 720.0, 360.0);
	// Text that would stand upside down is turned by 180 degrees and also changes sides. At 270
	// degrees tAng is 180, so the text is written at 0 and "below", which there still means
	// outside the arc.
	const bool flip = tAng > 90.0 && tAng < 270.0;
	DimText(c.x + rd * std::cos(am), c.y + rd * std::sin(am), flip ? tAng - 180.0 : tAng, sUpper, DAVARO_TA_CENTER, flip);
	if (!sLowerIn.IsEmpty())
		DimText(c.x + rd * std::cos(am), c.y + rd * std::sin(am), flip ? tAng - 180.0 : tAng, sLowerIn, DAVARO_TA_CENTER, !flip);
	m_dArcAngle += dSweep;
	m_nDimLevel = nLevel;
}

// Dimensions from the last given point to (x, y), measuring only the part along the chain
// direction. For TOP, going from (0, 0) to (300, 50) makes a segment of 300.
void CDavaro::DimLineToCadDim(double x, double y, long nLevel, const CString& sText)
{
	const CDPoint p0 = m_ptCadDim;
	DimMoveTo(p0.x, p0.y, nLevel);
	DimLineTo(IsHorDirection() ? x - p0.x : y - p0.y, nLevel, sText);
	// Stores the full point, since the segment itself moved only one coordinate of m_ptDim.
	m_ptCadDim = CDPoint(x, y);
}

// ---------------------------------------------------------------- marks and symbols
void CDavaro::Arrow(double x, double y, double dAngle, long nColor)
{
	// The tip is at (x, y) and points along dAngle, in radians. With s = 6 and angle 0 at the
	// origin, the base corners are (-6, 1) and (-6, -1).
	const double s = m_dArrowHeadSize * m_dScaleDim, w = s / 6.0;
	const double cs = std::cos(dAngle), sn = std::sin(dAngle);
	const double bx = x - s * cs, by = y - s * sn;
	BeginPaper(CVector(x, y, 0));
	// The tip is given again as fourth corner, which makes the four-cornered solid a triangle.
	Solid(x, y, bx - w * sn, by + w * cs, bx + w * sn, by - w * cs, x, y, nColor);
	EndPaper();
}

// Draws two sine waves along the line and a straight piece into the head. With a length of 30 and
// a head of 6 the waves take the first 24 units, swinging 2.4 to each side.
void CDavaro::WaveArrow(double x1, double y1, double x2, double y2)
{
	const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
	// Two equal points have no direction, and the division below would fail.
	if (len == 0.0)
		return;
	const double ux = dx / len, uy = dy / len, amp = m_dArrowHeadSize * m_dScaleDim * 0.4;
	const double body = std::max(0.0, len - m_dArrowHeadSize * m_dScaleDim);
	const int n = 24;
	MoveTo(x1, y1);
	for (int i = 1; i <= n; ++i)
	{
		// After the last step the sine is back at zero, so the final piece starts on the axis and
		// enters the head straight.
		const double t = body * i / n, o = amp * std::sin(2.0 * kPi * 2.0 * i / n);
		LineTo(x1 + ux * t - uy * o, y1 + uy * t + ux * o);
	}
	LineTo(x2, y2);
	Arrow(x2, y2, std::atan2(dy, dx));
}

void CDavaro::Triangle(double x, double y, double dAngleDeg, long nType)
{
	Triangle(x, y, dAngleDeg, nType, 3.0);
}

void CDavaro::Triangle(double x, double y, double dAngleDeg, long nType, double dSize)
{
	// Apex at the point, base below it (before the turn).
	const double s = dSize * m_dScaleDim, h = s * std::sqrt(3.0) / 2.0;
	// The angle is in degrees, and P turns local coordinates about the apex, so the apex stays on
	// (x, y) at any angle.
	const double a = dAngleDeg * kDeg, cs = std::cos(a), sn = std::sin(a);
	auto P = [&](double lx, double ly) { return CDPoint(x + lx * cs - ly * sn, y + lx * sn + ly * cs); };
	const CDPoint p1 = P(-s / 2, -h), p2 = P(s / 2, -h);
	BeginPaper(CVector(x, y, 0));
	// Only type 1 is filled; any other type gives the outline.
	if (nType == 1)
		Solid(CDPoint(x, y), p1, p2, p2);
	else
	{
		LineTo(x, y, p1.x, p1.y);
		LineTo(p1.x, p1.y, p2.x, p2.y);
		LineTo(p2.x, p2.y, x, y);
	}
	EndPaper();
}

CDRect CDavaro::TextCircle(double x, double y, const CString& text, double dSize, long nType, BOOL bFill, BOOL bNoText)
{
	// dSize is scaled here, while FramedText expects its diameter in drawing units. Zero or less
	// makes the frame fit the text.
	return FramedText(x, y, text, dSize * m_dScaleDim, nType, bFill, bNoText);
}

CDRect CDavaro::FramedText(double x, double y, const CString& text, double dDia, long nType, BOOL bFill, BOOL bNoText)
{
	const double h = GetTextHeight(TRUE);
	// The automatic frame is two text heights or more across and otherwise leaves half a height at
	// each end of the text. For height 3, a text 10 wide gives 13 and one 2 wide gives 6.
	double d = dDia > 0.0 ? dDia : std::max(h * 2.0, GetTextWidth(text) + h);
	const double r = d / 2;
	BeginPaper(CVector(x, y, 0));
	switch (nType)
	{
	case 1: Rectangle(x - r, y - r, x + r, y + r); break;
	case 2:
		MoveTo(x + r, y);
		// Corners in steps of 60 degrees from (x + r, y); the sixth returns to the start and
		// closes the hexagon.
		for (int i = 1; i <= 6; ++i)
			LineTo(x + r * std::cos(i * kPi / 3), y + r * std::sin(i * kPi / 3));
		break;
	case 3:
		MoveTo(x + r, y);
		LineTo(x, y + r);
		LineTo(x - r, y);
		LineTo(x, y - r);
		LineTo(x + r, y);
		break;
	default: Circle(x, y, r, bFill); break;
	}
	if (!bNoText)
		CentredText(x, y, text);
	EndPaper();
	// The square around the frame, the same for all shapes, so a caller can attach lines to it.
	return CDRect(x - r, y - r, x + r, y + r);
}

void CDavaro::CentredText(double x, double y, const CString& text)
{
	const TEXTSTYLE keep = m_TextStyle;
	m_TextStyle.m_nAlignHorz = DAVARO_TA_CENTER;
	m_TextStyle.m_nAlignVert = 2;
	m_TextStyle.m_dAngle = 0.0;
	TextOutA(x, y, text);
	m_TextStyle = keep;
}

CDRect CDavaro::RoundText(double x, double y, const CString& text)
{
	// The half circles have a radius of 0.9 text heights, so the frame is 1.8 heights tall, and
	// they lie outside the text width.
	const double h = GetTextHeight(TRUE), w = GetTextWidth(text), r = h * 0.9;
	const double x1 = x - w / 2, x2 = x + w / 2;
	BeginPaper(CVector(x, y, 0));
	LineTo(x1, y - r, x2, y - r);
	LineTo(x1, y + r, x2, y + r);
	// Both caps sweep 180 degrees counter-clockwise: the right one starts at the bottom, the left
	// one at the top.
	Arc(x2, y, r, -90.0, 180.0);
	Arc(x1, y, r, 90.0, 180.0);
	CentredText(x, y, text);
	EndPaper();
	return CDRect(x1 - r, y - r, x2 + r, y + r);
}

// Takes degrees, whereas the longer overload takes radians. The horizontal alignment comes from
// the current text style.
void CDavaro::GiSiText(double x, double y, double dAngle, const CString& sUpper, const CString& sLower)
{
	BeginPaper(CVector(x, y, 0));
	DimText(x, y, dAngle, sUpper, m_TextStyle.m_nAlignHorz, FALSE);
	DimText(x, y, dAngle, sLower, m_TextStyle.m_nAlignHorz, TRUE);
	EndPaper();
}

void CDavaro::GiSiText(double x, double y, double dAngleRad, const CString& sUpper, const CString& sLower, long nSide,
                       long nReserved)
{
	(void)nSide;
	(void)nReserved;
	// Brought into 0 to 360 first, as fmod keeps the sign of a negative angle.
	double deg = std::fmod(dAngleRad * 180.0 / kPi, 360.0);
	if (deg < 0.0)
		deg += 360.0;
	bool bStartAtPoint = true;
	// Angles above 90 and up to 270 are turned by half a circle to stay readable. Right alignment
	// makes up for it: 200 degrees is written at 20, yet the text still extends from the point in
	// the 200 degree direction.
	if (deg > 90.0 && deg <= 270.0)
	{
		deg -= 180.0;
		bStartAtPoint = false;
	}
	// The alignment is passed through the style member that the other overload reads, so it has to
	// be restored afterwards.
	const long nKeep = m_TextStyle.m_nAlignHorz;
	m_TextStyle.m_nAlignHorz = bStartAtPoint ? DAVARO_TA_LEFT : DAVARO_TA_RIGHT;
	GiSiText(x, y, deg, sUpper, sLower);
	m_TextStyle.m_nAlignHorz = nKeep;
}

namespace
{
// Break line from (x1, y1) to (x2, y2) whose zig-zag is s drawing units high.
void DrawBreakLine(CDavaro& dom, double x1, double y1, double x2, double y2, double s)
{
	const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
	// A line without length has no direction, and without a size there is no zig-zag; nothing is
	// drawn in either case, not even the straight line.
	if (len == 0.0 || s == 0.0)
		return;
	const double ux = dx / len, uy = dy / len;
	const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
	// Zig-zag of the break line: half a size each way of the middle.
	const double a = std::min(std::fabs(s) / 2, len / 4);
	dom.LineTo(x1, y1, mx - ux * a, my - uy * a);
	dom.LineTo(mx - ux * a / 2 - uy * s, my - uy * a / 2 + ux * s);
	dom.LineTo(mx + ux * a / 2 + uy * s, my + uy * a / 2 - ux * s);
	dom.LineTo(mx + ux * a, my + uy * a);
	dom.LineTo(x2, y2);
}
}  // namespace

void CDavaro::CutLightningAnyDir(const CDPoint& p1, const CDPoint& p2, double dSize)
{
	// A non-zero size goes on in drawing units, without m_dScaleDim and with its sign, unlike the
	// sizes given to CutLightning.
	if (dSize == 0.0)
		CutLightning(p1, p2, 0.0);
	else
		DrawBreakLine(*this, p1.x, p1.y, p2.x, p2.y, dSize);
}

void CDavaro::CutLightning(double x1, double y1, double x2, double y2, double dSize)
{
	// Zero or a negative size selects 3.0, and the result is scaled.
	DrawBreakLine(*this, x1, y1, x2, y2, (dSize > 0.0 ? dSize : 3.0) * m_dScaleDim);
}

void CDavaro::CutLightning(double x1, double y1, double x2, double y2, long nKind, double dFactor)
{
	(void)nKind;
	constexpr double kDefaultBreakSize = 3.0;
	// Here the last argument is a factor on the default size: 2 gives 6, while 0 or less falls
	// back to the default, the same as a factor of 1.
	CutLightning(x1, y1, x2, y2, dFactor > 0.0 ? kDefaultBreakSize * dFactor : 0.0);
}

void CDavaro::AnchorBarFront(double x, double y, double dHeight, double dWidth, double dAngleDeg)
{
	// A bar standing up from (x, y) with its top bent sideways.
	const double a = dAngleDeg * kDeg, cs = std::cos(a), sn = std::sin(a);
	auto P = [&](double lx, double ly) { return CDPoint(x + lx * cs - ly * sn, y + lx * sn + ly * cs); };
	const CDPoint p1 = P(0, 0), p2 = P(0, dHeight), p3 = P(dWidth, dHeight);
	LineTo(p1.x, p1.y, p2.x, p2.y);
	LineTo(p2.x, p2.y, p3.x, p3.y);
}

void CDavaro::AnchorBarPlan(double x, double y, double dLength, double dDia, double dAngleDeg)
{
	const double a = dAngleDeg * kDeg, cs = std::cos(a), sn = std::sin(a);
	auto P = [&](double lx, double ly) { return CDPoint(x + lx * cs - ly * sn, y + lx * sn + ly * cs); };
	const double r = dDia / 2;
	const CDPoint a1 = P(0, -r), a2 = P(dLength, -r), b1 = P(0, r), b2 = P(dLength, r);
	LineTo(a1.x, a1.y, a2.x, a2.y);
	LineTo(b1.x, b1.y, b2.x, b2.y);
	Circle(x, y, r);
}

// Side view of a bar with a level middle part of dMid and a leg of dLeg rising at 45 degrees on
// either end. dAngle is in radians here, while the overload with height and width takes degrees.
void CDavaro::AnchorBarFront(double x, double y, double dDia, double dAngle, double dLeg, double dMid)
{
	const double cs = std::cos(dAngle), sn = std::sin(dAngle), h = 1.0 / std::sqrt(2.0);
	auto P = [&](double lx, double ly) { return CDPoint(x + lx * cs - ly * sn, y + lx * sn + ly * cs); };
	const double m = dMid / 2, l = dLeg * h, d = dDia * h;
	// The inner bends of the upper face lie (sqrt 2 - 1) diameters inside the lower ones.
	const double in = dDia * (std::sqrt(2.0) - 1.0);
	const CDPoint lower[4] = {P(-m - l, l), P(-m, 0), P(m, 0), P(m + l, l)};
	const CDPoint upper[4] = {P(-m - l + d, l + d), P(-m + in, dDia), P(m - in, dDia), P(m + l - d, l + d)};
	for (int i = 0; i < 3; ++i)
	{
		LineTo(lower[i].x, lower[i].y, lower[i + 1].x, lower[i + 1].y);
		LineTo(upper[i].x, upper[i].y, upper[i + 1].x, upper[i + 1].y);
	}
	// The end caps are square to the legs, because the upper end points are the lower ones moved
	// by d in both axes.
	LineTo(lower[0].x, lower[0].y, upper[0].x, upper[0].y);
	LineTo(lower[3].x, lower[3].y, upper[3].x, upper[3].y);
}

void CDavaro::AnchorBarPlan(double x, double y, double dDia, double dAngle, double dLeg, double dMid, double dHook, long nType)
{
	const double cs = std::cos(dAngle), sn = std::sin(dAngle);
	// Types 1 and 2 draw the Z as given and other types mirror it about the bar's axis.
	const double s = (nType == 1 || nType == 2) ? 1.0 : -1.0;
	auto P = [&](double lx, double ly) { return CDPoint(x + lx * cs - s * ly * sn, y + lx * sn + s * ly * cs); };
	// Half the length seen from above: half the middle part plus the 45 degree leg as projected,
	// the same reach as the lower face in the front view.
	const double x0 = dMid / 2 + dLeg / std::sqrt(2.0), r = dDia / 2;
	// A Z in plan: the right hook runs from the bar's lower edge up by dHook,
	// the left one from the upper edge down (y taken times s).
	const CDPoint pts[8] = {P(-x0, r - dHook), P(-x0 + dDia, r - dHook), P(-x0 + dDia, -r), P(x0, -r),
	                        P(x0, -r + dHook),  P(x0 - dDia, -r + dHook), P(x0 - dDia, r), P(-x0, r)};
	// The modulo joins the last point to the first and so closes the outline.
	for (int i = 0; i < 8; ++i)
		LineTo(pts[i].x, pts[i].y, pts[(i + 1) % 8].x, pts[(i + 1) % 8].y);
}

// nDirection picks the quadrant of the mark: 0 up right, 1 up left, 2 down left, 3 down right. At
// scale 1 and direction 0 from the origin, the knee is at (6, 6) and the reference line ends at
// (21, 6).
void CDavaro::WeldMark(double x, double y, double dSize, long nKind, long nDirection, const CString& sText)
{
	// Arrow to the joint, a reference line, the weld symbol on it and the size.
	const double s = 3.0 * m_dScaleDim;
	const double sx = (nDirection == 1 || nDirection == 2) ? -1.0 : 1.0;
	const double sy = (nDirection == 2 || nDirection == 3) ? -1.0 : 1.0;
	BeginPaper(CVector(x, y, 0));
	const CDPoint b(x + sx * 2 * s, y + sy * 2 * s), e(b.x + sx * 5 * s, b.y);
	LineTo(x, y, b.x, b.y);
	Arrow(x, y, std::atan2(y - b.y, x - b.x));
	LineTo(b.x, b.y, e.x, e.y);
	const double mx = (b.x + e.x) / 2, h = s * 0.8;
	// Folds any kind into 0 to 22, negative ones included: -1 becomes 22. The remainder by 4 then
	// picks the shape, and values from 12 up add the far side, so 22 is a bevel on both sides.
	const int k = static_cast<int>(((nKind % 23) + 23) % 23);
	switch (k % 4)
	{
	case 0:  // fillet
		LineTo(mx - h / 2, b.y, mx - h / 2, b.y + h);
		LineTo(mx + h / 2, b.y);
		break;
	case 1:  // V groove
		LineTo(mx - h / 2, b.y + h, mx, b.y);
		LineTo(mx + h / 2, b.y + h);
		break;
	case 2:  // bevel
		LineTo(mx - h / 2, b.y, mx - h / 2, b.y + h);
		LineTo(mx - h / 2, b.y, mx + h / 2, b.y + h);
		break;
	default:  // square groove
		LineTo(mx - h / 4, b.y, mx - h / 4, b.y + h);
		LineTo(mx + h / 4, b.y, mx + h / 4, b.y + h);
		break;
	}
	if (k >= 12)  // both sides
	{
		LineTo(mx - h / 2, b.y, mx, b.y - h);
		LineTo(mx + h / 2, b.y);
	}
	CString t = sText;
	// A given text replaces the size; the size is written only if the text is empty and the size
	// positive.
	if (t.IsEmpty() && dSize > 0.0)
		t = DimValueText(dSize);
	if (!t.IsEmpty())
	{
		const TEXTSTYLE keep = m_TextStyle;
		m_TextStyle.m_dAngle = 0.0;
		m_TextStyle.m_nAlignHorz = DAVARO_TA_RIGHT;
		TextOutA(mx - h, b.y + m_dDimTvp * m_dScaleDim, t);
		m_TextStyle = keep;
	}
	EndPaper();
}

void CDavaro::Weld(double x, double y, long nKind, long nDirection, const CString& sText) { WeldMark(x, y, 0.0, nKind, nDirection, sText); }

void CDavaro::WeldByValue(double x, double y, double dSize, long nKind, long nDirection, const CString& sText)
{
	WeldMark(x, y, dSize, nKind, nDirection, sText);
}

void CDavaro::WeldByValue(double x, double y, double dSize, long nKind, long nDirection, long bOtherSide, double dLen1,
                          double dLen2, long bField, long bAllAround, const CString& sText, long bTail, long bNoArrow)
{
	// A size of zero or less leaves the size part of the label empty.
	WeldMarkFull(x, y, dSize > 0.0 ? DimValueText(dSize) : CString(), nKind, nDirection, bOtherSide, dLen1, dLen2, bField,
	             bAllAround, sText, bTail, bNoArrow);
}

void CDavaro::Weld(double x, double y, double dThick1, double dThick2, long nKind, long nDirection, long bOtherSide,
                   double dLen1, double dLen2, long bField, long bAllAround, const CString& sText, long bTail, long bNoArrow)
{
	// Two thicknesses of 9 and 12 are labelled "9/12".
	const CString sSize = DimValueText(dThick1) + "/" + DimValueText(dThick2);
	WeldMarkFull(x, y, sSize, nKind, nDirection, bOtherSide, dLen1, dLen2, bField, bAllAround, sText, bTail, bNoArrow);
}

void CDavaro::WeldMarkFull(double x, double y, const CString& sSize, long nKind, long nDirection, long bOtherSide,
                           double dLen1, double dLen2, long bField, long bAllAround, const CString& sText, long bTail,
                           long bNoArrow)
{
	// The same leg and reference line as the short form; the symbol is
	// mirrored under the line for the other side.
	const double s = 3.0 * m_dScaleDim;
	const double sx = (nDirection == 1 || nDirection == 2) ? -1.0 : 1.0;
	const double sy = (nDirection == 2 || nDirection == 3) ? -1.0 : 1.0;
	const CDPoint b(x + sx * 2 * s, y + sy * 2 * s), e(b.x + sx * 5 * s, b.y);
	// up is the side of the line for the symbol, -1 putting it underneath.
	const double mx = (b.x + e.x) / 2, h = s * 0.8, up = bOtherSide ? -1.0 : 1.0;
	BeginPaper(CVector(x, y, 0));
	LineTo(x, y, b.x, b.y);
	if (!bNoArrow)
		Arrow(x, y, std::atan2(y - b.y, x - b.x));
	LineTo(b.x, b.y, e.x, e.y);
	const int k = static_cast<int>(((nKind % 23) + 23) % 23);
	auto sym = [&](double side) {
		switch (k % 4)
		{
		case 0: LineTo(mx - h / 2, b.y, mx - h / 2, b.y + side * h); LineTo(mx + h / 2, b.y); break;
		case 1: LineTo(mx - h / 2, b.y + side * h, mx, b.y); LineTo(mx + h / 2, b.y + side * h); break;
		case 2:
			LineTo(mx - h / 2, b.y, mx - h / 2, b.y + side * h);
			LineTo(mx - h / 2, b.y, mx + h / 2, b.y + side * h);
			break;
		default:
			LineTo(mx - h / 4, b.y, mx - h / 4, b.y + side * h);
			LineTo(mx + h / 4, b.y, mx + h / 4, b.y + side * h);
			break;
		}
	};
	sym(up);
	// Two-sided kinds repeat the same shape mirrored, so bOtherSide makes no difference to their
	// symbol, only to where the size text stands.
	if (k >= 12)  // both sides
		sym(-up);
	if (bAllAround)
		Circle(b.x, b.y, s * 0.4);
	if (bField)
	{
		// The flag stands upwards on the knee whatever the direction; only its tip follows sx,
		// towards the reference line.
		LineTo(b.x, b.y, b.x, b.y + 1.5 * s);
		Solid(b.x, b.y + 1.5 * s, b.x + sx * s, b.y + 1.25 * s, b.x, b.y + s, b.x, b.y + s);
	}
	CString t = sSize;
	// The second length is shown only together with the first. Size "6" with lengths 50 and 100
	// reads "6-50(100)".
	if (dLen1 > 0.0)
	{
		t += "-" + DimValueText(dLen1);
		if (dLen2 > 0.0)
			t += "(" + DimValueText(dLen2) + ")";
	}
	// Saved once for both labels below, which set different alignments, and restored after the
	// second.
	const TEXTSTYLE keep = m_TextStyle;
	m_TextStyle.m_dAngle = 0.0;
	if (!t.IsEmpty())
	{
		m_TextStyle.m_nAlignHorz = DAVARO_TA_RIGHT;
		// Under the line the text has to drop by its own height as well, so that it clears the
		// line.
		const double ty = bOtherSide ? b.y - m_dDimTvp * m_dScaleDim - GetTextHeight(TRUE) : b.y + m_dDimTvp * m_dScaleDim;
		TextOutA(mx - h, ty, t);
	}
	if (bTail || !sText.IsEmpty())
	{
		if (bTail)
		{
			LineTo(e.x, e.y, e.x + sx * s * 0.6, e.y + s * 0.6);
			LineTo(e.x, e.y, e.x + sx * s * 0.6, e.y - s * 0.6);
		}
		if (!sText.IsEmpty())
		{
			m_TextStyle.m_nAlignHorz = sx > 0 ? DAVARO_TA_LEFT : DAVARO_TA_RIGHT;
			m_TextStyle.m_nAlignVert = 2;
			// The note starts further out when there is a tail, whose fork reaches 0.6 s beyond
			// the end of the line.
			TextOutA(e.x + sx * s * (bTail ? 0.9 : 0.3), e.y, sText);
		}
	}
	m_TextStyle = keep;
	EndPaper();
}

// Draws p1 to p2 to p3 with the corner at p2 rounded by radius r. Returns FALSE if the corner
// could not be rounded and plain lines were drawn.
BOOL CDavaro::FilletWithThreePoint(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, double r)
{
	const CDPoint u1 = (p1 - p2).Unit(), u3 = (p3 - p2).Unit();
	const double cosA = u1.Dot(u3);
	// The clamp matters: rounding can push the product slightly beyond 1, and acos would return
	// NaN. half is half the angle between the legs.
	const double half = std::acos(std::clamp(cosA, -1.0, 1.0)) / 2.0;
	// Legs folded onto each other or in a straight line have no usable fillet; the tangent and
	// sine below would give a zero or endless distance.
	if (r <= 0.0 || half <= 1e-9 || half >= kPi / 2 - 1e-9)
	{
		LineTo(p1, p2);
		LineTo(p2, p3);
		return FALSE;
	}
	// Distance from the corner to the tangent points. For a right angle and r = 10 it is 10, and
	// the centre lies 14.14 from the corner on the bisector.
	const double t = r / std::tan(half);
	const CDPoint t1 = p2 + u1 * t, t3 = p2 + u3 * t;
	LineTo(p1, t1);
	LineTo(t3, p3);
	const CDPoint bis = (u1 + u3).Unit();
	const CDPoint c = p2 + bis * (r / std::sin(half));
	const double a1 = std::atan2(t1.y - c.y, t1.x - c.x) / kDeg, a3 = std::atan2(t3.y - c.y, t3.x - c.x) / kDeg;
	// Counter-clockwise sweep from a1 to a3. A fillet takes the shorter way, so above 180 the arc
	// starts at the other end: a1 = 80 and a3 = -10 give 270, hence an arc from -10 over 90.
	double sw = std::fmod(a3 - a1 + 720.0, 360.0);
	if (sw > 180.0)
		Arc(c.x, c.y, r, a3, 360.0 - sw);
	else
		Arc(c.x, c.y, r, a1, sw);
	return TRUE;
}

// Fills a closed polygon, which may be concave, with parallel lines. Fewer than three points or a
// spacing of zero or less draws nothing, the outline included.
void CDavaro::HatchingByCDPointArray(const CDPointArray& poly, double dAngleDeg, double dSpace, BOOL bOutline)
{
	const INT_PTR n = poly.GetSize();
	if (n < 3 || dSpace <= 0.0)
		return;
	const double a = dAngleDeg * kDeg, cs = std::cos(a), sn = std::sin(a);
	// Work in the frame whose x axis runs along the hatch lines.
	std::vector<CDPoint> loc(static_cast<size_t>(n));
	double vmin = 1e300, vmax = -1e300;
	for (INT_PTR i = 0; i < n; ++i)
	{
		const CDPoint& p = poly[i];
		loc[i] = CDPoint(p.x * cs + p.y * sn, -p.x * sn + p.y * cs);
		vmin = std::min(vmin, loc[i].y);
		vmax = std::max(vmax, loc[i].y);
	}
	// Lines lie on multiples of the spacing in the turned frame and not at the polygon's edge, so
	// neighbouring areas with the same angle and spacing line up. With vmin 3 and spacing 10 the
	// first is at 10.
	const double first = std::ceil(vmin / dSpace) * dSpace;
	const long kMaxLines = 100000;  // a spacing far below the size would never end
	long count = 0;
	for (double v = first; v <= vmax && count < kMaxLines; v += dSpace, ++count)
	{
		std::vector<double> xs;
		for (size_t i = 0; i < loc.size(); ++i)
		{
			const CDPoint& p = loc[i];
			const CDPoint& q = loc[(i + 1) % loc.size()];
			// One end is tested with <= and the other with >, so a corner lying on the line is not
			// counted twice by edges passing through it, and edges parallel to the hatch are
			// skipped. That also keeps q.y - p.y from being zero.
			if ((p.y <= v && q.y > v) || (q.y <= v && p.y > v))
				xs.push_back(p.x + (v - p.y) * (q.x - p.x) / (q.y - p.y));
		}
		std::sort(xs.begin(), xs.end());
		// Sorted crossings alternate between entering and leaving, so lines join them in pairs and
		// skip the gaps between. The points are turned back into drawing coordinates here.
		for (size_t i = 0; i + 1 < xs.size(); i += 2)
			LineTo(xs[i] * cs - v * sn, xs[i] * sn + v * cs, xs[i + 1] * cs - v * sn, xs[i + 1] * sn + v * cs);
	}
	if (bOutline)
		for (INT_PTR i = 0; i < n; ++i)
			LineTo(poly[i], poly[(i + 1) % n]);
}

// The corners must be given in order round the shape; crossed corners would hatch two triangles.
// No outline is drawn.
void CDavaro::HatchInQuadrAngle(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4, double dAngleDeg, double dSpace)
{
	CDPointArray a;
	a.Add(p1);
	a.Add(p2);
	a.Add(p3);
	a.Add(p4);
	HatchingByCDPointArray(a, dAngleDeg, dSpace, FALSE);
}

// ---------------------------------------------------------------- leaders
void CDavaro::Leader(double x, double y, double dLeg, double dRun, long nDir, const CString& sUpper, const CString& sLower, long nArrow, BOOL bCircle)
{
	// Worker behind the arrow calls below. Draws a leg from the point, a level run, the end mark
	// at the point, and the texts either in a circle or along the run.
	const double h = GetTextHeight(TRUE), gap = m_dTextSpace * m_dScaleDim;
	// The leg leaves the point at nDir x 45 degrees, counter-clockwise from +x;
	// a diagonal leg goes dLeg across and dLeg up or down, dLeg taken by its
	// size (a leg towards -x often comes with a negative length).
	static const int kLegX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
	static const int kLegY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
	const bool bKnown = nDir >= 0 && nDir < 8;
	const double leg = std::fabs(dLeg);
	const double lx = bKnown ? kLegX[nDir] * leg : 0.0, ly = bKnown ? kLegY[nDir] * leg : 0.0;
	// The run carries on the way the leg goes across; after a leg straight up
	// or down (or an unknown code) the way the run's sign says.
	const int across = bKnown ? kLegX[nDir] : 0;
	// A leg with an x part settles the direction and the sign of dRun is ignored. For nDir 3 and
	// dLeg -10 the leg ends at (-10, 10) from the point and the run goes left.
	const double run = across != 0 ? across : (dRun < 0.0 ? -1.0 : 1.0);
	dRun = std::fabs(dRun);
	BeginPaper(CVector(x, y, 0));
	const CDPoint b(x + lx, y + ly);
	if (lx != 0.0 || ly != 0.0)
		LineTo(x, y, b.x, b.y);
	// The arrow points back along the leg to the point, or, without a leg, against the run. Codes
	// other than 0 and 1 draw no end mark.
	if (nArrow == 0)
		Arrow(x, y, (lx != 0.0 || ly != 0.0) ? std::atan2(-ly, -lx) : (run > 0 ? kPi : 0.0));
	else if (nArrow == 1)
		Circle(x, y, m_dArrowHeadSize * m_dScaleDim * 0.25, TRUE);
	const TEXTSTYLE keep = m_TextStyle;
	m_TextStyle.m_dAngle = 0.0;
	if (bCircle)
	{
		const double d = std::max(h * 2.0, GetTextWidth(sUpper) + h);
		const double len = dRun > 0.0 ? dRun : 0.0;
		const CDPoint e(b.x + run * len, b.y);
		if (len > 0.0)
			LineTo(b.x, b.y, e.x, e.y);
		// The centre lies half a diameter beyond the run, so the line stops on the circle.
		const CDPoint c(e.x + run * d / 2, e.y);
		FramedText(c.x, c.y, sUpper, d, 0, FALSE, FALSE);
		if (!sLower.IsEmpty())
		{
			m_TextStyle.m_nAlignHorz = run > 0 ? DAVARO_TA_LEFT : DAVARO_TA_RIGHT;
			m_TextStyle.m_nAlignVert = 2;
			TextOutA(c.x + run * (d / 2 + gap), c.y, sLower);
		}
	}
	else if (dRun == 0.0 && ly == 0.0 && lx != 0.0)
	{
		// An arrow along x without a run: its texts stand over and under the
		// middle of the leg.
		m_TextStyle.m_nAlignHorz = DAVARO_TA_CENTER;
		m_TextStyle.m_nAlignVert = 0;
		const double tx = (x + b.x) / 2;
		if (!sUpper.IsEmpty())
			TextOutA(tx, b.y + m_dDimTvp * m_dScaleDim, sUpper);
		if (!sLower.IsEmpty())
			TextOutA(tx, b.y - m_dDimTvp * m_dScaleDim - h, sLower);
	}
	else
	{
		const double w = std::max(GetTextWidth(sUpper), GetTextWidth(sLower)) + 2 * gap;
		// A run of zero is replaced by the width of the longer text plus a gap at both ends.
		const double len = dRun > 0.0 ? std::max(dRun, 0.0) : w;
		const CDPoint e(b.x + run * len, b.y);
		LineTo(b.x, b.y, e.x, e.y);
		m_TextStyle.m_nAlignHorz = run > 0 ? DAVARO_TA_LEFT : DAVARO_TA_RIGHT;
		m_TextStyle.m_nAlignVert = 0;
		const double tx = b.x + run * gap;
		if (!sUpper.IsEmpty())
			TextOutA(tx, b.y + m_dDimTvp * m_dScaleDim, sUpper);
		if (!sLower.IsEmpty())
			TextOutA(tx, b.y - m_dDimTvp * m_dScaleDim - h, sLower);
	}
	m_TextStyle = keep;
	EndPaper();
}

void CDavaro::GiSiArrow(double x, double y, double dLeg, double dRun, long nDir, const CString& sText, long nArrow)
{
	Leader(x, y, dLeg, dRun, nDir, sText, CString(), nArrow, FALSE);
}

void CDavaro::GiSiArrowExt(double x, double y, double dLeg, double dRun, long nDir, const CString& sUpper, const CString& sLower, long nArrow)
{
	Leader(x, y, dLeg, dRun, nDir, sUpper, sLower, nArrow, FALSE);
}

void CDavaro::GiSiArrowExtend(double x, double y, double dLeg, double dRun, long nDir, const CString& sUpper, const CString& sLower, long nArrow)
{
	// The run is at least as long as the longer text.
	const double w = std::max(GetTextWidth(sUpper), GetTextWidth(sLower)) + 2 * m_dTextSpace * m_dScaleDim;
	// Widens the run without changing its sign, which Leader still needs for vertical legs. If the
	// text needs 34, a run of -20 becomes -34 and one of 50 stays.
	Leader(x, y, dLeg, std::copysign(std::max(std::fabs(dRun), w), dRun), nDir, sUpper, sLower, nArrow, FALSE);
}

void CDavaro::CircleArrow(double x, double y, double dLeg, double dRun, long nDir, const CString& sText, const CString& sText2, long nArrow)
{
	Leader(x, y, dLeg, dRun, nDir, sText, sText2, nArrow, TRUE);
}

// ---------------------------------------------------------------- editing
long CDavaro::ReplaceString(const CString& sOld, const CString& sNew)
{
	// Replaces whole texts only: an entry must equal sOld, a part of it does not count. Texts,
	// attribute definitions and the attributes of inserts are covered, and the number of changes
	// is returned.
	long n = 0;
	for (const auto& p : m_EttList)
	{
		const long k = p->GetEttKind();
		// The kind decides which class the static_cast may use, so a new kind here must really be
		// of that class.
		if (k == ETT_TEXT || k == ETT_MTEXT)
		{
			CObText* t = static_cast<CObText*>(p.get());
			if (t->m_sText == sOld)
			{
				t->m_sText = sNew;
				++n;
			}
		}
		else if (k == ETT_ATTDEF)
		{
			CObAttdef* a = static_cast<CObAttdef*>(p.get());
			if (a->m_sValue == sOld)
			{
				a->m_sValue = sNew;
				++n;
			}
		}
		else if (k == ETT_INSERT)
			for (auto& a : static_cast<CObInsert*>(p.get())->m_Attribs)
				if (a->m_sValue == sOld)
				{
					a->m_sValue = sNew;
					++n;
				}
	}
	return n;
}

void CDavaro::MakeCursor(double x, double y, double dSize)
{
	// Zero or less selects 5.0. The arms reach s to each side of the point, and earlier cursors
	// stay, unlike in the overload with an angle.
	const double s = (dSize > 0.0 ? dSize : 5.0) * m_dScaleDim;
	const BOOL keep = m_bFixMode;
	m_bFixMode = TRUE;
	CObLine* a = LineTo(x - s, y, x + s, y);
	CObLine* b = LineTo(x, y - s, x, y + s);
	// This flag is how DeleteCursor recognises the lines later.
	a->m_bCursor = b->m_bCursor = TRUE;
	a->SetPaperSize(TRUE, CVector(x, y, 0));
	b->SetPaperSize(TRUE, CVector(x, y, 0));
	m_bFixMode = keep;
}

void CDavaro::MakeCursor(double x, double y, double dAngle, double dUnused1, double dUnused2, long nShow, long nSize)
{
	(void)dUnused1;
	(void)dUnused2;
	// Old cursor lines go first, so one cursor remains. It also removes the highlights set by
	// STMakeCursor and the selection.
	DeleteCursor();
	// Stored before nShow is tested, so a hidden cursor still has its position and angle, the
	// latter in radians.
	m_ptCursor = CDPoint(x, y);
	m_dCursorAngle = dAngle;
	if (!nShow)
		return;
	const double s = (nSize > 0 ? (double)nSize : 5.0) * m_dScaleDim;
	const double c = std::cos(dAngle) * s, d = std::sin(dAngle) * s;
	const BOOL keep = m_bFixMode;
	m_bFixMode = TRUE;
	CObLine* a = LineTo(x - c, y - d, x + c, y + d);
	// The first arm turned by a quarter circle, so the cross stays square at any angle.
	CObLine* b = LineTo(x + d, y - c, x - d, y + c);
	a->m_bCursor = b->m_bCursor = TRUE;
	a->SetPaperSize(TRUE, CVector(x, y, 0));
	b->SetPaperSize(TRUE, CVector(x, y, 0));
	m_bFixMode = keep;
}

void CDavaro::DeleteCursor()
{
	m_EttList.erase(std::remove_if(m_EttList.begin(), m_EttList.end(), [](const auto& p) { return p->m_bCursor; }), m_EttList.end());
	for (const auto& p : m_EttList)
		p->m_bHighlight = FALSE;
	// The last object may have been one of the erased lines, so the pointer is taken anew from the
	// list; the selection is dropped for the same reason.
	m_pLastObject = m_EttList.empty() ? nullptr : m_EttList.back().get();
	m_pSelObj = nullptr;
}

// Highlights the texts equal to the given one and returns how many there are. Earlier highlights
// stay until DeleteCursor clears them.
long CDavaro::STMakeCursor(const CString& text)
{
	long n = 0;
	for (const auto& p : m_EttList)
		if ((p->GetEttKind() == ETT_TEXT || p->GetEttKind() == ETT_MTEXT) && static_cast<CObText*>(p.get())->m_sText == text)
		{
			p->m_bHighlight = TRUE;
			++n;
		}
	return n;
}
