// Plate vertex labels (offsets from a base point) and the callouts
// of chamfered and rounded corners.
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroExCommon.h"

#include "VelmoData/girder/PlateOutline.h"
#include "common/geometry/Tangent.h"

#include <cmath>

using namespace DimDavaroExCommon;

namespace DimDavaroExLabelSteps
{
// Paper distances of the level texts and their leader beyond the row.
constexpr double kLevelTextBeyondRow = 5.0;
constexpr double kLevelLineBeyondRow = 15.0;
// Paper length of the tick under a horizontal level label.
constexpr double kLevelTickLength = 22.0;
// Paper leg of a chamfer callout.
constexpr double kChamferLeg = 8.0;
// Leader directions of the callout whose text runs the other way.
constexpr long kChamferLeaderBackA = 3;
constexpr long kChamferLeaderBackB = 5;

struct CornerCallout
{
	CDPoint T;  // the point the callout shows
	CDPoint u;  // direction of the cut, vertex nIdx + 1 to nIdx + 2
	CString sText;
};

// The callout text "n-C20" / "R15" and its point on the cut of corner nIdx.
CornerCallout MakeCornerCallout(const CPlatePieceObject* pObj, long nIdx, double dSize)
{
	const bool bChamfer = pObj->IsPTType(nIdx, P_TYPE_CHAMFER) != 0;
	const int64_t nKind = bChamfer ? P_TYPE_CHAMFER : P_TYPE_SCALLOP;
	long n = 0;
	for (long i = 0; i < pObj->GetObjSize(); ++i)
		if (pObj->IsPTType(i, nKind))
			++n;
	const CDPoint P1 = pObj->GetPoint(nIdx + 1), P2 = pObj->GetPoint(nIdx + 2);
	CornerCallout c;
	c.u = (P2 - P1).Unit();
	if (dSize == 0.0)
		dSize = pObj->GetRadius(nIdx);
	const double h = pObj->GetRadius(nIdx + 2);
	c.T = (P1 + P2) * 0.5 + CDPoint(-c.u.y, c.u.x) * h;
	const char cKind = bChamfer ? 'C' : 'R';
	if (n > 1)
		c.sText.Format("%d-%c%.0f", static_cast<int>(n), cKind, dSize);
	else
		c.sText.Format("%c%.0f", cKind, dSize);
	return c;
}

// The iterator steps around a range that is the whole outline without
// end: every vertex is visited once, the walk ends back at its first.
long NextOnce(CPlatePieceObject* pObj, long first)
{
	const long i = pObj->GetPNext(1);
	return i == first ? -1 : i;
}

long FaceRangeStart(const CPlatePieceObject* pObj, long nFace) { return nFace < 0 ? 0 : pObj->GetSttFace(nFace); }
long FaceRangeEnd(const CPlatePieceObject* pObj, long nFace)
{
	return nFace < 0 ? pObj->GetObjSize() - 1 : pObj->GetEndFace(nFace);
}
}  // namespace DimDavaroExLabelSteps

using namespace DimDavaroExLabelSteps;

void CDimDavaroEx::DimPieceObjLevelPos(CDPoint ptBase, CPlatePieceObject* pObj, int64_t ptypeMask, int nSide,
                                       double dDan, long nFace, int bFromFirst, int bWithLine)
{
	const double S = GetScaleDim();
	const double t = nSide ? -1.0 : 1.0;
	const double d = GetDimVLen() + GetDimLevelDis() * (dDan - 1);
	const long a = FaceRangeStart(pObj, nFace), b = FaceRangeEnd(pObj, nFace);
	const long first = bFromFirst ? pObj->GetPFirst(ptypeMask, a, b) : pObj->GetPLast(ptypeMask, a, b);
	for (long v = first; v != -1; v = NextOnce(pObj, first))
	{
		const CDPoint P = pObj->GetPoint(v);
		const long iPrev = pObj->GetPFixPrev(), iNext = pObj->GetPFixNext();
		const CDPoint prev = iPrev == -1 ? P : pObj->GetPoint(iPrev);
		const CDPoint next = iNext == -1 ? P : pObj->GetPoint(iNext);
		const CDPoint Q1 = GetXyFilletCenter(P, prev, next, GetDimExo() * S * t);
		const CDPoint Q2 = GetXyFilletCenter(P, prev, next, (d + kLevelTextBeyondRow) * S * t);
		CString s1, s2;
		s1.Format("%.1f", P.x - ptBase.x);
		s2.Format("(%.1f)", P.y - ptBase.y);
		// The texts read upward along the leader.
		const CDPoint g = Q2.y > Q1.y ? (Q2 - Q1).Unit() : (Q1 - Q2).Unit();
		SetTextAngle(g.GetAngleDegree());
		TextOutA(Q2 + CDPoint(-g.y, g.x) * S, s1);
		TextOutA(Q2 + CDPoint(g.y, -g.x) * (GetTextHeight(1) + S), s2);
		if (bWithLine)
			LineTo(Q1, GetXyFilletCenter(P, prev, next, (d + kLevelLineBeyondRow) * S * t), -1);
	}
}

void CDimDavaroEx::DimPieceObjLevelPosHor(CDPoint ptBase, CPlatePieceObject* pObj, int64_t ptypeMask, int bAbove,
                                          double dDan, long nFace, int bFromFirst)
{
	const double S = GetScaleDim();
	const double sigma = bAbove ? 1.0 : -1.0;
	// The row counts from the vertex with the gap, one row further than the
	// chains' rows.
	const double off = sigma * (GetDimExo() + GetDimVLen() + GetDimLevelDis() * dDan);
	SetTextAlignHorz(0);
	const double w = bAbove ? GetTextWidth("", 4) : 0.0;
	const long a = FaceRangeStart(pObj, nFace), b = FaceRangeEnd(pObj, nFace);
	const auto label = [](double dValue)
	{
		CString s;
		s.Format("%.1f", dValue);
		return s == "0.0" ? CString("0") : s;
	};
	const long first = bFromFirst ? pObj->GetPFirst(ptypeMask, a, b) : pObj->GetPLast(ptypeMask, a, b);
	for (long v = first; v != -1; v = NextOnce(pObj, first))
	{
		const CDPoint P = pObj->GetPoint(v);
		const double h = off * S - w;
		SetTextAngle(90);
		TextOutA(P.x - S, P.y + h, label(P.x - ptBase.x));
		TextOutA(P.x + GetTextHeight(1) + S, P.y + h, label(P.y - ptBase.y));
		if (!bAbove)
			LineTo(P.x, P.y - S, P.x, P.y - kLevelTickLength * S, -1);
	}
}

void CDimDavaroEx::DimPieceChamfer(CPlatePieceObject* pObj, long nIdx, long nLeaderDir, double dSize)
{
	const CornerCallout c = MakeCornerCallout(pObj, nIdx, dSize);
	double w = GetTextWidth(c.sText, 0);
	if (nLeaderDir == kChamferLeaderBackA || nLeaderDir == kChamferLeaderBackB)
		w = -w;
	GiSiArrowExt(c.T.x, c.T.y, kChamferLeg * GetScaleDim(), w, nLeaderDir, c.sText, CString(), 0);
}

void CDimDavaroEx::DimPieceChamferEx(CPlatePieceObject* pObj, long nIdx, int bTextForward, int bRightSide,
                                     double dSize)
{
	const double S = GetScaleDim();
	const CornerCallout c = MakeCornerCallout(pObj, nIdx, dSize);
	const double w = GetTextWidth(c.sText, 2);
	const CDPoint q = bRightSide ? CDPoint(c.u.y, -c.u.x) : CDPoint(-c.u.y, c.u.x);
	const CDPoint p = bTextForward ? CDPoint(-q.y, q.x) : CDPoint(q.y, -q.x);
	const double head = GetArrowHeadSize();
	const CDPoint R = c.T + q * (head + w / 2 + 2 * S) + p * S;
	Arrow(c.T.x, c.T.y, (q * -1.0).GetAngleRadian());
	LineTo(c.T, c.T + q * (head + w), -1);
	const double dKeep = GetTextAngle();
	SetTextAngle(bTextForward ? q.GetAngleDegree() : (q * -1.0).GetAngleDegree());
	TextOutA(R, c.sText);
	SetTextAngle(dKeep);
}
