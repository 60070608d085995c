// Drawing of a plate piece: outline, faces, section marks, corner centre
// lines, member mark and 45-degree hatch strokes.
#include "VelmoData/girder/PlateOutline.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <cmath>
#include <memory>
#include "common/geometry/GeoConst.h"

namespace
{
// Drawing element of section marks and bolt pieces.
constexpr long kElementSectionMark = 22;
// Hatch strokes: spacing 1.5 and length 1.5 * 1.6 paper millimetres.
constexpr double kHatchStep = 1.5;
constexpr double kHatchLength = 1.5 * 1.6;
// The label's offset factor, 1 / 1.414.
constexpr double kInvSqrt2 = 0.7072135785007072;
constexpr double kCos45 = 0.70710678118654752;
constexpr double kRadToDeg = 57.29577951308232;
// Alignment code of the hatch label.
constexpr long kHatchTextAlign = 6;
// A walk around an outline stops after this vertex index at the latest.
constexpr long kMaxWalkIndex = 1000;

using geo::UnitOf;

using geo::AngleOf;
} // namespace

// Marking lines shorter than the drawing's mark length get a shorter mark.
void CPlatePieceObject::AdjustMarkLen(CDavaro* pDom, double dLen, double dRef) const
{
	// A reference of 1000 and a line of 300 give 300 * 0.5 + 100 = 250. A zero length keeps the
	// present setting.
	if (dRef > dLen && dLen != 0.0)
		pDom->SetMarkMaxLen(dLen * 0.5 + 100.0);
}

void CPlatePieceObject::DrawPieceOutline(CDavaro* pDom, CDelvoOptionStd* pOpt, int nCircle)
{
	const long n = GetObjSize();
	if (n == 0)
		return;
	if (m_nLayer != -1 && pOpt)
		pOpt->SetEnvType(pDom, m_nLayer, 0, -1);
	const long C = m_nLineColor;
	if (IsMarkLine())
	{
		// The mark length is a setting of the drawing, not of this piece, so it is put back after
		// the last stroke.
		const double dOld = pDom->GetMarkMaxLen();
		AdjustMarkLen(pDom, GetDistance(0, n, 0), dOld);
		pDom->MoveToPiece(GetPoint(0));
		for (long d = GetNextIdx(0, P_MASK_DRAWABLE, 1); d != 0; d = GetNextIdx(d, P_MASK_DRAWABLE, 1))
		{
			if (!IsPTType(d, P_TYPE_LINE) || !IsContinue(d))
				continue;
			const CDPoint p = GetPoint(d);
			if (IsPTType(d, P_TYPE_PIECELINE_EX))
			{
				const CVector cur = pDom->GetCurPoint();
				pDom->LineToPieceEx(p.x - cur.x, p.y - cur.y, C);
			}
			else
				pDom->LineToPiece(p, C);
		}
		pDom->SetMarkMaxLen(dOld);
	}
	else
	{
		// Without a drawable vertex the walk below has no starting point.
		if (GetVertexSu(P_MASK_DRAWABLE) == 0)
			return;
		const long d = GetNextIdx(0, P_MASK_DRAWABLE, 1);
		CDPoint Q = GetPoint(d);
		long f = d;
		// Starts with the vertex after d and handles d last, so the closing edge into d is drawn
		// too. A lone circle is d itself and is drawn in the single pass.
		do
		{
			f = GetNextIdx(f, P_MASK_DRAWABLE, 1);
			const CDPoint Pf = GetPoint(f);
			if (IsPTType(f, P_TYPE_LINE))
			{
				// A move vertex only sets down the pen position. The edge also needs the continue
				// flag of the outline vertex before it.
				if (!IsPTType(f, P_TYPE_MOVE) && IsContinue(GetPrevIdx(f, P_MASK_OUTLINE, 1)))
				{
					pDom->MoveTo(Q);
					pDom->LineTo(Pf, C);
				}
				// Taken over even when no stroke was drawn, as the next edge starts here.
				Q = Pf;
			}
			else if (IsPTType(f, P_TYPE_ARC))
			{
				if (IsContinue(GetPrevIdx(f, P_MASK_OUTLINE, 1)))
				{
					const double h = GetRadius(f);
					const CDPoint u = UnitOf(Pf - Q);
					const CDPoint M = (Q + Pf) * 0.5;
					// The arc passes through the chord's middle shifted by the rise along the left
					// normal. From (0,0) to (10,0) with a rise of 2 it goes through (5,2); a rise
					// of -2 gives (5,-2).
					pDom->Arc(Q, M + CDPoint(-u.y, u.x) * h, Pf);
				}
				Q = Pf;
			}
			else if (IsPTType(f, P_TYPE_CIRCLE))
				pDom->Circle(Pf, GetRadius(f), nCircle, 0.0);
		} while (f != d && f <= kMaxWalkIndex);
	}
	// Children use their own layer, colour and line style. They are reached only if this piece got
	// past the returns above.
	for (CPlatePieceObject* p : m_arrChild)
		p->DrawPieceOutline(pDom, pOpt, nCircle);
}

void CPlatePieceObject::DrawPieceFace(CDavaro* pDom, long nFace, CDelvoOptionStd* pOpt)
{
	const long n = GetObjSize();
	if (n == 0 || nFace < 0 || nFace >= (long)SttFaces().size() || nFace >= (long)EndFaces().size())
		return;
	const long s = GetSttFace(nFace), eStored = GetEndFace(nFace);
	if (s < 0 || eStored < 0 || s >= n)
		return;
	// A stored end of 0 stands for the last vertex here; the clamp keeps a bound beyond the list
	// from being read.
	const long e = std::min(eStored == 0 ? n - 1 : eStored, n - 1);
	if (m_nLayer != -1 && pOpt)
		pOpt->SetEnvType(pDom, m_nLayer, 0, -1);
	const long C = m_nLineColor;
	if (IsMarkLine())
	{
		const double dOld = pDom->GetMarkMaxLen();
		AdjustMarkLen(pDom, GetLength(s, e), dOld);
		pDom->MoveToPiece(GetPoint(s));
		for (long k = s + 1; k <= e; ++k)
		{
			if (IsContinue(k))
				pDom->LineToPiece(GetPoint(k), C);
			else
			{
				AdjustMarkLen(pDom, GetLength(k, n - 1), dOld);
				pDom->MoveToPiece(GetPoint(k));
			}
		}
		pDom->SetMarkMaxLen(dOld);
	}
	else
	{
		pDom->MoveTo(GetPoint(s));
		for (long k = s + 1; k <= e; ++k)
		{
			if (IsContinue(k))
				pDom->LineTo(GetPoint(k), C);
			else
				pDom->MoveTo(GetPoint(k));
		}
		// The loop stopped at the last vertex, so the edge back to vertex 0 is still to be drawn.
		if (eStored == 0)
			pDom->LineTo(GetPoint(0), C);
	}
	for (CPlatePieceObject* p : m_arrChild)
		p->DrawPieceFace(pDom, nFace, pOpt);
}

void CPlatePieceObject::DrawPieceSectionMark(CDavaro* pDom, long nFace, CDelvoOptionStd* pOpt)
{
	const long n = GetObjSize();
	if (n == 0)
		return;
	if (pOpt)
		pOpt->SetEnvType(pDom, kElementSectionMark, 0, -1);
	// Pairs face 0 with 2 and 1 with 3.
	const long nOpp = nFace + 2 > 3 ? nFace - 2 : nFace + 2;
	const long nFaces = std::min((long)SttFaces().size(), (long)EndFaces().size());
	if (nFace < 0 || nFace >= nFaces || nOpp < 0 || nOpp >= nFaces)
		return;
	long i = GetSttFace(nFace);
	const long iEnd = std::min(GetEndFace(nFace) == 0 ? n - 1 : GetEndFace(nFace), n - 1);
	long j = std::min(GetEndFace(nOpp) == 0 ? n - 1 : GetEndFace(nOpp), n - 1);
	const long jStt = GetSttFace(nOpp);
	// The opposite face is walked backwards because the outline runs the other way there. With
	// marks at 1 and 2 on vertices 0 to 3, and at 5 and 6 on 4 to 7, the lines join 1 with 6 and 2
	// with 5. A mark without a partner gets no line.
	while (i >= 0 && i <= iEnd && j >= jStt && j >= 0)
	{
		if (!IsPTType(i, P_TYPE_SECTIONMARK))
		{
			++i;
			continue;
		}
		if (IsPTType(j, P_TYPE_SECTIONMARK))
		{
			const CDPoint a = GetPoint(i), b = GetPoint(j);
			AdjustMarkLen(pDom, std::hypot(a.x - b.x, a.y - b.y), pDom->GetMarkMaxLen());
			pDom->MoveToPiece(a);
			pDom->LineToPiece(b, m_nLineColor);
			++i;
		}
		--j;
	}
}

void CPlatePieceObject::DrawChamferCenterLine(CDavaro* pDom, long idx, double dRatio)
{
	const long n = GetObjSize();
	for (long i = 0; i < n; ++i)
	{
		if (idx != -1 && i != idx)
			continue;
		// The two vertices a treatment inserted after the corner must exist.
		if (!IsPTType(i, P_MASK_CORNER) || i + 2 >= n)
			continue;
		const CDPoint P = GetPoint(i);
		// The ratio scales the distance from the corner: 1 ends on the inserted vertex, 1.5 runs
		// half as far again beyond it.
		pDom->LineTo(P, P + (GetPoint(i + 1) - P) * dRatio, -1);
		pDom->LineTo(P, P + (GetPoint(i + 2) - P) * dRatio, -1);
	}
}

void CPlatePieceObject::DrawBujeMark(CDavaro* pDom, CDPoint pos, long nMark)
{
	// The mark is composed around the origin on a scratch drawing, so that Move() shifts the mark
	// alone before it is merged.
	auto pScratch = std::make_unique<CDavaro>(pDom);
	if (GetObjSize() == 0 || GetBx(-1) == nullptr)
		return;
	CString s;
	// %d reads an int, and long may be wider on some platforms, hence the cast.
	s.Format("%d", static_cast<int>(nMark));
	pScratch->TextCircle(0.0, 0.0, s, 2, 0, 0, 0.0);
	const double h = pScratch->GetTextHeight(1);
	pScratch->TextOutA(3.5 * h, -0.5 * h, m_szName);
	pScratch->Move(pos.x, pos.y, 0.0);
	*pDom << *pScratch;
}

void CPlatePieceObject::DrawObliqueLine(CDavaro* pDom, long nFace, int bText, long nStt, long nEnd)
{
	const long n = GetObjSize();
	if (n == 0 || nFace < 0 || nFace >= (long)SttFaces().size() || nFace >= (long)EndFaces().size())
		return;
	// 0 asks for the face's own bound.
	if (nStt == 0)
		nStt = GetSttFace(nFace);
	if (nEnd == 0)
		nEnd = GetEndFace(nFace);
	if (nStt == nEnd || nStt < 0 || nStt >= n || nEnd < 0 || nEnd >= n)
		return;
	auto pScratch = std::make_unique<CDavaro>(pDom);
	const double g = pScratch->GetScaleDim();
	// Paper sizes times the dimension scale: a scale of 10 gives strokes 24 long, 15 apart. The
	// scale must be positive, or the stroke loop would not advance.
	const double step = kHatchStep * g;
	const double len = kHatchLength * g;
	// Turns the strokes to the right of the running direction for a clockwise outline and to the
	// left otherwise, which is the inner side if the flag matches the outline.
	const double sgn = IsClockWise() ? -1.0 : 1.0;
	CDPoint lastS, lastE;
	BOOL bRun = FALSE;
	long a = nStt;
	for (long guard = 0; guard <= n; ++guard)
	{
		long c = a;
		do
			c = GetNextIdx(c, 0, 1);
		while (c != nEnd && !IsPTType(c, P_MASK_MARKER) && c != a);
		const CDPoint S = GetPoint(IsPTType(a, P_MASK_MARKER) ? GetPrevIdx(c, 0, 1) : a);
		const CDPoint E = GetPoint(IsPTType(c, P_MASK_MARKER) ? GetNextIdx(c, 0, 1) : c);
		const CDPoint d = UnitOf(E - S);
		// The stroke: the run's direction turned by 45 degrees, its full length.
		const CDPoint st = CDPoint(d.x - sgn * d.y, sgn * d.x + d.y) * (len * kCos45);
		const double endProj = E.x * d.x + E.y * d.y;
		if (d.x != 0.0 || d.y != 0.0)
		{
			for (CDPoint p = S; p.x * d.x + p.y * d.y < endProj; p = p + d * step)
			{
				CDPoint tip = p + st;
				if (tip.x * d.x + tip.y * d.y > endProj)
				{
					const double dist = std::hypot(p.x - E.x, p.y - E.y);
					// Shortens the stroke to end level with E. At 45 degrees it advances 1 for
					// each sqrt(2) of length: with E at (10,0) and p at (9,0) the tip becomes
					// (10,1).
					tip = p + UnitOf(st) * (std::sqrt(2.0) * dist);
				}
				pScratch->LineTo(p.x, p.y, tip.x, tip.y, m_nLineColor);
			}
		}
		lastS = S;
		lastE = E;
		bRun = TRUE;
		if (c == nEnd || c == a)
			break;
		a = c;
	}
	if (bText && bRun)
	{
		const CDPoint d = UnitOf(lastE - lastS);
		// The normal on the side of the strokes, so the label lies beyond their tips.
		const CDPoint nrm = IsClockWise() ? CDPoint(d.y, -d.x) : CDPoint(-d.y, d.x);
		const double off = len * kInvSqrt2 + 0.5 * g;
		const CDPoint M = (lastS + lastE) * 0.5;
		CDPoint pos, dir;
		// Keeps the text from standing upside down: dir never gets a negative x, and upright text
		// reads upwards. In the other branch the text's top faces the strokes, so its height is
		// added to the offset.
		if (nrm.y > 0.0 || nrm.x == -1.0)
		{
			pos = M + nrm * off;
			dir = CDPoint(nrm.y, -nrm.x);
		}
		else
		{
			pos = M + nrm * (off + pScratch->GetTextHeight(1));
			dir = CDPoint(-nrm.y, nrm.x);
		}
		pScratch->SetTextAlignHorz(kHatchTextAlign);
		pScratch->SetTextAngle(AngleOf(dir) * kRadToDeg);
		pScratch->TextOutA(pos, "VS45");
	}
	*pDom << *pScratch;
}
