// The mark primitives of the plan drawer: mark lines, leaders and the mark
// symbol with its two attributes.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"

#include "VelmoData/bridge/DataManage.h"

#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseDraw/ConcSymbol.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <algorithm>
#include <cmath>

namespace deck_mark_primitives
{
constexpr double kMarkPi = 3.14159265358979323846;
// Paper distance a shifted symbol sits back from the leader end.
constexpr double kSymbolShift = 20.0;

// Unit vector of v; the zero vector stays zero.
CDPoint MarkUnit(CDPoint v)
{
	const double len = v.GetLength();
	return len > 0.0 ? v / len : CDPoint(0.0, 0.0);
}

// Angle of v in degrees in [0, 360); 0 for the zero vector.
double MarkAngleDeg(CDPoint v)
{
	if (v.x == 0.0 && v.y == 0.0)
		return 0.0;
	double a = std::atan2(v.y, v.x) * 180.0 / kMarkPi;
	if (a < 0.0)
		a += 360.0;
	if (a >= 360.0)
		a -= 360.0;
	return a;
}

// The segment a mark index names: -1 (and any index below 0) is segment 0;
// -1 returned when point k + 1 does not exist.
long MarkSegment(long nSeg, INT_PTR nPoints)
{
	const long k = nSeg < 0 ? 0 : nSeg;
	return k + 1 < nPoints ? k : -1;
}

// The symbol of the mark with both attributes, at pt in the child.
void MarkSymbol(CDavaro& child, CDPoint pt, const CString& sMark, const CString& sDia)
{
	const CString sName = CConcSymbol::GetMarkSymbolName(sMark);
	CObInsert* pIns = CQzBaseDrawStd::InsertQzCadBlock(&child, sName, pt, child.GetScaleDim(), 0.0, FALSE);
	CQzBaseDrawStd::SetAttrib(&child, pIns, "RB_NO", sMark);
	CQzBaseDrawStd::SetAttrib(&child, pIns, "RB_DIA", sDia);
}

CDPoint Shifted(const CDavaro& child, CDPoint e)
{
	return CDPoint(e.x - child.Always(kSymbolShift), e.y);
}

// Leader, symbol and turn of DrawRebarMark and DrawRebarMark2 once the
// anchor and the reference direction are known.  False for a code outside 0 to 7.
bool DrawMarkByCode(CDavaro& child, long nDir, CDPoint a, CDPoint t, double d, BOOL bShift, const CString& sMark,
                    const CString& sDia)
{
	CDPoint e;
	bool bShiftNow = false;
	double dTurn = 0.0;  // added to the angle of t, degrees
	switch (nDir)
	{
	case 0: e = a + CDPoint(0, d); bShiftNow = bShift != 0; dTurn = -90.0; break;
	case 1: e = a - CDPoint(0, d); bShiftNow = bShift != 0; dTurn = 90.0; break;
	case 2: e = a - CDPoint(d, 0); bShiftNow = true; dTurn = 180.0; break;
	case 3: e = a + CDPoint(d, 0); bShiftNow = false; dTurn = 0.0; break;
	case 4: e = a + CDPoint(0, d); bShiftNow = bShift != 0; dTurn = 180.0; break;
	case 5: e = a - CDPoint(0, d); bShiftNow = bShift != 0; dTurn = 180.0; break;
	case 6: e = a - CDPoint(d, 0); bShiftNow = true; dTurn = -90.0; break;
	case 7: e = a + CDPoint(d, 0); bShiftNow = false; dTurn = 90.0; break;
	default: return false;
	}
	child.LineTo(a, e);
	MarkSymbol(child, bShiftNow ? Shifted(child, e) : e, sMark, sDia);
	// Codes 0, 1, 2, 4 and 5 turn the mark by a direction made from the
	// reference direction: a zero one leaves the mark unturned.  Codes 3, 6
	// and 7 turn it by an angle, the zero direction's angle counting as 0.
	const bool bByAngle = nDir == 3 || nDir == 6 || nDir == 7;
	if (bByAngle || t.x != 0.0 || t.y != 0.0)
		child.Rotate((MarkAngleDeg(t) + dTurn) * kMarkPi / 180.0, a.x, a.y);
	return true;
}
// The bars of a mark in the order it reads them, turned round where
// bReverse; false (left as they are) with fewer than two points.
bool MarkBars(CDPointArray& xyArr, BOOL bReverse)
{
	if (xyArr.GetSize() < 2)
		return false;
	if (bReverse)
		CRebarPlacing().ReverseRebar(xyArr);
	return true;
}
}  // namespace deck_mark_primitives

void CDrawDBBaseRebarPlan::DrawRebarMarkLine(CDavaro* pDom, CDPointArray xyArr)
{
	using namespace deck_mark_primitives;
	if (pDom == nullptr || xyArr.GetSize() < 2)
		return;
	CDavaro child(pDom);
	CConcSymbol sym(m_pDataManage ? m_pDataManage->GetOptionStd() : nullptr);
	for (INT_PTR i = 0; i < xyArr.GetSize(); ++i)
		sym.RebarCountMarkOne(&child, xyArr[i], CDPoint(1.0, 0.0));
	for (INT_PTR i = 0; i + 1 < xyArr.GetSize(); ++i)
		child.LineTo(xyArr[i].x, xyArr[i].y, xyArr[i + 1].x, xyArr[i + 1].y, -1);
	*pDom << child;
}

void CDrawDBBaseRebarPlan::DrawRebarMark(CDavaro* pDom, CDPointArray xyArr, CString sMark, CString sDia, long nDir,
                                         BOOL bShift, double dLenLeader, long nSeg, BOOL bReverse)
{
	using namespace deck_mark_primitives;
	if (pDom == nullptr || !MarkBars(xyArr, bReverse))
		return;
	CDavaro child(pDom);
	const INT_PTR n = xyArr.GetSize();
	CDPoint a, t;
	bool bOk = true;
	if (nDir >= 0 && nDir <= 2)
	{
		a = xyArr[n - 1];
		t = MarkUnit(xyArr[n - 1] - xyArr[n - 2]);
	}
	else if (nDir == 3)
	{
		a = xyArr[0];
		t = MarkUnit(xyArr[0] - xyArr[1]);
	}
	else if (nDir >= 4 && nDir <= 7)
	{
		const long k = MarkSegment(nSeg, n);
		bOk = k >= 0;
		if (bOk)
		{
			a = (xyArr[k] + xyArr[k + 1]) * 0.5;
			t = MarkUnit(xyArr[k + 1] - xyArr[k]);
		}
	}
	else
		bOk = false;
	if (bOk)
		DrawMarkByCode(child, nDir, a, t, dLenLeader, bShift, sMark, sDia);
	*pDom << child;
}

void CDrawDBBaseRebarPlan::DrawRebarMark2(CDavaro* pDom, CDPointArray xyArr, CDPointArray xyGuide, CString sMark,
                                          CString sDia, long nDir, BOOL bShift, double dLenLeader, long nSeg,
                                          BOOL bReverse)
{
	using namespace deck_mark_primitives;
	if (nDir < 4 || nDir > 7)
	{
		DrawRebarMark(pDom, xyArr, sMark, sDia, nDir, bShift, dLenLeader, nSeg, bReverse);
		return;
	}
	if (pDom == nullptr || !MarkBars(xyArr, bReverse))
		return;
	CDavaro child(pDom);
	const INT_PTR n = xyArr.GetSize();
	// The index names a segment of the guide, which may hold more points
	// than the bars (a detail's guide gathers the bars of every cycle).
	// The bars of one group lie on one mark line, so where they have no
	// segment k the mark turns by their last one.
	const long kg = MarkSegment(nSeg, xyGuide.GetSize());
	const long k = std::min<long>(nSeg < 0 ? 0 : nSeg, static_cast<long>(n) - 2);
	if (kg >= 0)
	{
		const CDPoint g = (xyGuide[kg] + xyGuide[kg + 1]) * 0.5;
		const CDPoint gd = MarkUnit(xyGuide[kg] - xyGuide[kg + 1]);
		const CDPoint perp(-gd.y, gd.x);
		const CDPoint p0 = xyArr[0];
		const CDPoint chord = xyArr[n - 1] - p0;
		// The chord line p0 + s * chord meets the line g + u * perp.
		const double den = chord.x * perp.y - chord.y * perp.x;
		CDPoint a = g;
		if (std::fabs(den) > 1e-12 * std::max(1.0, chord.GetLength()))
		{
			const double s = ((g.x - p0.x) * perp.y - (g.y - p0.y) * perp.x) / den;
			a = p0 + chord * s;
		}
		const CDPoint t = MarkUnit(xyArr[k + 1] - xyArr[k]);
		DrawMarkByCode(child, nDir, a, t, dLenLeader, bShift, sMark, sDia);
	}
	*pDom << child;
}

void CDrawDBBaseRebarPlan::DrawRebarMarkByAngle(CDavaro* pDom, CDPointArray xyArr, CString sMark, CString sDia,
                                                CDPoint vAng, long nDir, double dLenLeader, long nSeg,
                                                BOOL bReverse)
{
	using namespace deck_mark_primitives;
	if (pDom == nullptr || xyArr.GetSize() < 2)
		return;
	if (bReverse)
		CRebarPlacing().ReverseRebar(xyArr);
	const INT_PTR n = xyArr.GetSize();
	const CDPoint av = MarkUnit(vAng);
	const double d = dLenLeader;
	CDPoint a, e;
	if (nDir == 0)
	{
		a = xyArr[n - 1];
		e = a + MarkUnit(xyArr[n - 1] - xyArr[n - 2]) * d;
	}
	else if (nDir == 1)
	{
		a = xyArr[n - 1];
		e = a - CDPoint(0.0, d);
	}
	else if (nDir == 6 || nDir == 7)
	{
		// The index counts only from 2; -1, 0 and 1 all name segment 0.
		const long k = MarkSegment(nSeg >= 2 ? nSeg : 0, n);
		if (k < 0)
			return;
		a = (xyArr[k] + xyArr[k + 1]) * 0.5;
		e = nDir == 6 ? a - av * d : a + av * d;
	}
	else
		return;
	CDavaro child(pDom);
	child.LineTo(a, e);
	*pDom << child;
	bool bShiftNow = false;
	if (nDir == 0 || nDir == 1)
		bShiftNow = MarkAngleDeg(av) > 180.0;
	else if (nDir == 6)
		bShiftNow = true;
	MarkSymbol(child, bShiftNow ? Shifted(child, e) : e, sMark, sDia);
	if (av.x != 0.0 || av.y != 0.0)
		child.Rotate(MarkAngleDeg(av) * kMarkPi / 180.0, e.x, e.y);
	*pDom << child;
}
