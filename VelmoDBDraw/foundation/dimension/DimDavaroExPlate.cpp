// Plate outline dimensions: spans between chosen vertices measured
// along the plate's own edges, on a row offset from the outline.
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"
#include "VelmoDBDraw/foundation/symbols/SymbolDom.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSplice.h"
#include "common/geometry/Tangent.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <cmath>
#include <vector>

using namespace DimDavaroExCommon;

namespace DimDavaroExPlateWalk
{
// Paper distance of a cut mark beyond the outline.
constexpr double kCutMarkOffset = 20.0;
// The cut mark is drawn at half the dimension scale.
constexpr double kCutMarkScale = 0.5;

// One walk over a range of the outline, forward (low to high index) or
// reverse, with the look-ups of "before" and "after" exchanged for the
// reverse walk.
struct PieceWalk
{
	CPlatePieceObject* pObj;
	int64_t ptypeMask;
	uint64_t bxMask;
	bool bReverse;
	bool bOnBx;
	long nFirst;  // walk's first vertex
	long nLast;   // walk's last vertex
	double dSide; // +1 right of the walk, -1 left
	double S;

	long Before(long v) const
	{
		return bReverse ? pObj->GetNextIdx(v, ptypeMask, 1) : pObj->GetPrevIdx(v, ptypeMask, 1);
	}
	long After(long v) const
	{
		return bReverse ? pObj->GetPrevIdx(v, ptypeMask, 1) : pObj->GetNextIdx(v, ptypeMask, 1);
	}
	long SpanEnd(long v) const
	{
		if (bOnBx)
			return bReverse ? pObj->GetPrevIdxOnBx(v, ptypeMask, bxMask, 1)
			                : pObj->GetNextIdxOnBx(v, ptypeMask, bxMask, 1);
		return After(v);
	}
	// a strictly before b in walk order.
	bool IsAhead(long a, long b) const { return bReverse ? a > b : a < b; }
	long Step() const { return bReverse ? -1 : 1; }

	// The offset corner of vertex v at paper distance k.
	CDPoint Offset(long v, double k) const
	{
		const CDPoint P = pObj->GetPoint(v);
		const CDPoint prev = v == nFirst ? P : pObj->GetPoint(Before(v));
		const CDPoint next = v == nLast ? P : pObj->GetPoint(After(v));
		return GetXyFilletCenter(P, prev, next, k * S * dSide);
	}
};

// Direction angle of u in [0, 2 pi); 0 for a zero vector.
double DirectionAngle(CDPoint u) { return u.GetAngleRadian(); }
}  // namespace DimDavaroExPlateWalk

using namespace DimDavaroExPlateWalk;

void CDimDavaroEx::DimPieceObj(CPlatePieceObject* pObj, int64_t ptypeMask, int nSide, double dDan, long nFace,
                               int bFlip, int bTotal, int bWithLMove, int n)
{
	DimPieceObjWalk(pObj, 0, ptypeMask, nSide, dDan, nFace, bFlip, bTotal, bWithLMove, n, 0, 0);
}

void CDimDavaroEx::DimPieceObjReverse(CPlatePieceObject* pObj, int64_t ptypeMask, int nSide, double dDan, long nFace,
                                      int bFlip, int bTotal, int bWithLMove, int n)
{
	DimPieceObjWalk(pObj, 0, ptypeMask, nSide, dDan, nFace, bFlip, bTotal, bWithLMove, n, 1, 0);
}

void CDimDavaroEx::DimPieceObjOnBx(CPlatePieceObject* pObj, uint64_t bxMask, int64_t ptypeMask, int nSide,
                                   double dDan, long nFace, int bFlip, int bTotal, int bWithLMove, int n)
{
	DimPieceObjWalk(pObj, bxMask, ptypeMask, nSide, dDan, nFace, bFlip, bTotal, bWithLMove, n, 0, 1);
}

void CDimDavaroEx::DimPieceObjReverseOnBx(CPlatePieceObject* pObj, uint64_t bxMask, int64_t ptypeMask, int nSide,
                                          double dDan, long nFace, int bFlip, int bTotal, int bWithLMove, int n)
{
	DimPieceObjWalk(pObj, bxMask, ptypeMask, nSide, dDan, nFace, bFlip, bTotal, bWithLMove, n, 1, 1);
}

void CDimDavaroEx::DimPieceObjWalk(CPlatePieceObject* pObj, uint64_t bxMask, int64_t ptypeMask, int nSide,
                                   double dDan, long nFace, int bFlip, int bTotal, int bWithLMove, int n,
                                   int bReverse, int bOnBx)
{
	if (pObj == nullptr || pObj->GetObjSize() < 2)
		return;
	const long a = nFace < 0 ? 0 : pObj->GetSttFace(nFace);
	const long b = nFace < 0 ? pObj->GetObjSize() - 1 : pObj->GetEndFace(nFace);
	if (a >= b)
		return;
	const double S = GetScaleDim();
	PieceWalk walk{pObj, ptypeMask, bxMask, bReverse != 0, bOnBx != 0, bReverse ? b : a, bReverse ? a : b,
	               nSide == 0 ? 1.0 : -1.0, S};
	const double d = GetDimVLen() + GetDimLevelDis() * (dDan - 1);
	const double sT = GetDirection() == kDimBottom ? -1.0 : 1.0;
	const auto F = [&](long v) { return walk.Offset(v, GetDimExo()); };
	const auto D = [&](long v) { return walk.Offset(v, d); };
	const auto H = [&](long v) { return walk.Offset(v, GetDimExe() + d); };

	// The length a dimension between vertices i and j measures: the
	// straight distance for a straight dimension line, the way along the
	// outline for one that follows it (OnBx), so the text is the distance
	// drawn even where vertices that meet no mask bend the edge between.
	const auto measured = [&](long i, long j)
	{
		return bOnBx ? pObj->GetDistance(i, j, 0) : (pObj->GetPoint(j) - pObj->GetPoint(i)).GetLength();
	};
	const auto text = [&](long i, long j, double dLen)
	{
		const CString N = CProgramSettingMng::Comma(dLen);
		if (!bWithLMove)
			return N;
		CString s;
		s.Format("%s(%+.1f)", N.GetString(), pObj->GetFlangeLMove(i, j, n));
		return s;
	};
	// A text stands Tvp off its line along the text's own up direction
	// (-sin, cos), as on the polyline dimensions: so the glyphs of a text
	// turned to a sloped or vertical edge stay clear of the line.
	const auto writeText = [&](CDPoint M, CDPoint u, const CString& s)
	{
		const double theta = DirectionAngle(u);
		SetTextAngle((theta + (bFlip ? kDimPi : 0.0)) * kDimRadToDeg);
		BlockText(-Always(GetDimTvp()) * sT * std::sin(theta), Always(GetDimTvp()) * sT * std::cos(theta), M.x, M.y,
		          s);
	};
	const auto extLine = [&](long v)
	{
		LineTo(F(v), H(v), -1);
		const CDPoint p = D(v);
		BlockDot(p.x, p.y, 0.0, 1);
	};
	// The cut mark of a flange change or a splice without uD (reverse OnBx).
	const uint64_t flangeFlag = n != 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE;
	const auto cutMark = [&](long v)
	{
		CPlateBasicIndex* pBx = pObj->GetBx(v);
		if (pBx == nullptr || !pBx->IsState(flangeFlag | BX_SPLICE))
			return;
		SetTextAngle(0);
		if (pBx->IsState(BX_SPLICE))
		{
			CPlateSplice* pSp = pBx->GetSplice();
			if (pSp == nullptr || pSp->GetuD() != 0.0)
				return;
		}
		const CDPoint nrm = (D(v) - F(v)).Unit();
		const CDPoint X = walk.Offset(v, kCutMarkOffset);
		CSymbolDom sym(this, nullptr, nullptr);
		sym.SetScaleDim(S * kCutMarkScale);
		sym.DrawSymbolCuttingS(X.x, X.y, DirectionAngle(CDPoint(nrm.y, -nrm.x)));
		*this << sym;
	};
	const bool bCutMarks = bReverse && bOnBx && !bTotal;

	// The spans of the walk, ended where the look-ups wrap around or would
	// run past the walk's last vertex onto the next face.
	std::vector<std::pair<long, long>> spans;
	for (long v = walk.nFirst; walk.IsAhead(v, walk.nLast);)
	{
		const long w = walk.SpanEnd(v);
		if (!walk.IsAhead(v, w) || walk.IsAhead(walk.nLast, w))
			break;
		spans.emplace_back(v, w);
		v = w;
	}

	// The dimension points of every vertex from v to w in walk order: the
	// line of an OnBx span, which follows the outline.
	const auto outlineLine = [&](long v, long w)
	{
		std::vector<CDPoint> line;
		for (long j = v;; j += walk.Step())
		{
			line.push_back(D(j));
			if (j == w)
				break;
		}
		return line;
	};

	if (!bTotal)
	{
		for (size_t k = 0; k < spans.size(); ++k)
		{
			const long v = spans[k].first, w = spans[k].second;
			if (bCutMarks)
			{
				if (k == 0)
					cutMark(v);
				cutMark(w);
			}
			extLine(v);
			extLine(w);
			if (!bOnBx)
			{
				const CDPoint Dv = D(v), Dw = D(w);
				LineTo(Dv, Dw, -1);
				writeText((Dv + Dw) * 0.5, (Dw - Dv).Unit(), text(v, w, measured(v, w)));
				continue;
			}
			const std::vector<CDPoint> line = outlineLine(v, w);
			double L = 0.0;
			for (size_t i = 1; i < line.size(); ++i)
				L += (line[i] - line[i - 1]).GetLength();
			MoveTo(line[0]);
			for (size_t i = 1; i < line.size(); ++i)
				LineTo(line[i].x, line[i].y, -1);
			// A polyline of no length writes its text at its start, level.
			CDPoint M = line[0], u(0, 0);
			double run = 0.0;
			for (size_t i = 1; i < line.size(); ++i)
			{
				const double seg = (line[i] - line[i - 1]).GetLength();
				if (run + seg > L / 2)
				{
					u = (line[i] - line[i - 1]).Unit();
					M = line[i - 1] + u * (L / 2 - run);
					break;
				}
				run += seg;
			}
			writeText(M, u, text(v, w, measured(v, w)));
		}
		return;
	}

	// One total over the spans the walk found: extension lines at their two
	// ends, the text where the line passes half its length.
	if (spans.empty())
		return;
	const long nStt = spans.front().first, nEnd = spans.back().second;
	std::vector<std::vector<CDPoint>> lines;
	double total = 0.0;
	for (const auto& [v, w] : spans)
	{
		lines.push_back(bOnBx ? outlineLine(v, w) : std::vector<CDPoint>{D(v), D(w)});
		total += bOnBx ? 0.0 : measured(v, w);
		for (size_t i = 1; bOnBx && i < lines.back().size(); ++i)
			total += (lines.back()[i] - lines.back()[i - 1]).GetLength();
	}
	extLine(nStt);
	extLine(nEnd);
	const double half = total / 2;
	double run = 0.0;
	bool bPlaced = false;
	for (size_t k = 0; k < spans.size(); ++k)
	{
		const std::vector<CDPoint>& line = lines[k];
		for (size_t i = 1; i < line.size(); ++i)
		{
			LineTo(line[i - 1], line[i], -1);
			const double seg = bOnBx ? (line[i] - line[i - 1]).GetLength() : measured(spans[k].first, spans[k].second);
			run += seg;
			if (!bPlaced && run > half)
			{
				const CDPoint u = (line[i] - line[i - 1]).Unit();
				const double dLen = bOnBx ? pObj->GetDistance(nStt, nEnd, 0) : total;
				writeText(line[i - 1] + u * (half - (run - seg)), u, text(nStt, nEnd, dLen));
				bPlaced = true;
			}
		}
	}
}
