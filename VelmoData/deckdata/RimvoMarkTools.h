#pragma once
// Small helpers the plan mark sources share (RimvoDataMarks*.cpp).

#include "VelmoData/deckdata/RebarRecords.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseConc/TwinVector.h>
#include <QzBaseConc/TwinVectorArray.h>

namespace rimvo_marks
{
// Distance along the side line from one cycle's marks to the next one's,
// in drawing units (times the drawing's dimension scale).
constexpr double kCycleStepOnDrawing = 25.0;

inline CDPoint PlanPoint(const CVector& v)
{
	return CDPoint(v.x, v.y);
}

inline CDPoint MidPoint(const CTwinVector& tv)
{
	return (PlanPoint(tv.m_v1) + PlanPoint(tv.m_v2)) * 0.5;
}

inline CDPointArray Reversed(CDPointArray run)
{
	CRebarPlacing().ReverseRebar(run);
	return run;
}

// Bar positions of a spacing run as running sums from its first bar; with
// bZeroInFront the first bar itself (0) leads.
inline CDoubleArray RunningSums(const CDPointArray& run, bool bZeroInFront)
{
	CDoubleArray sums;
	CRebarPlacing().ConvertOffsetPointArrayToOffsetDoubleArray(run, sums, 1);
	if (!bZeroInFront)
		return sums;
	CDoubleArray out;
	out.Add(0.0);
	for (INT_PTR i = 0; i < sums.GetSize(); ++i)
		out.Add(sums.GetAt(i));
	return out;
}

// The per-shape use values of a cycle for the face: a shape is used
// when its value, truncated, is not 0.
inline const CDoubleArray& ShapeUse(const _REBAR_CYCLE& cycle, BOOL bUpper)
{
	return bUpper ? cycle.m_dArrValue3 : cycle.m_dArrValue4;
}

inline bool TakesPart(const CDoubleArray& use, long nShape)
{
	return nShape >= 0 && nShape < use.GetSize() && static_cast<long>(use.GetAt(nShape)) != 0;
}

inline void Append(CRimvoData::MarkList& list, const CString& sName, const CDPointArray& pts)
{
	list.emplace_back(sName, pts);
}

template <class... Args>
CString Name(const char* pszFormat, const Args&... args)
{
	CString s;
	s.Format(pszFormat, args...);
	return s;
}

// The deck's bridge when it has a road line and span nJigan is its first
// or last one; null otherwise.
inline const CRimvoBridge* EndSpanBridge(const CRimvoData& deck, long nJigan)
{
	const CRimvoBridge* p = deck.GetBridgeLink();
	if (p == nullptr || p->GetLine() == nullptr)
		return nullptr;
	const long nSpans = p->GetQtyJigan();
	return nJigan == 0 || nJigan == nSpans - 1 ? p : nullptr;
}
}  // namespace rimvo_marks
