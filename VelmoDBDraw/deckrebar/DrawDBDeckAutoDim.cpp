// Automatic dimension rows of the deck drawing base and the lists they are
// prepared from: placing blocks, offset lists and chains of rebar cycles.
#include "VelmoDBDraw/deckrebar/DrawDBDeck.h"

#include <DavaroGeo/LineIntersect.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseDraw/QzBaseDrawStd.h>
#include <common/text/Rounding.h>

#include <cmath>

namespace DrawDBDeckAutoDimLocal
{
constexpr double kPiAutoDim = 3.14159265358979323846;
const CString kNoText = _T("0");

// The second text of a spacing group: "%d@%s=%s" or the spacing alone.
CString GroupText(double dCount, double dSpace)
{
	// With a count above 1 the text joins count, spacing and total: 5 and 200 give count 5,
	// spacing 200 and total 1000, the last two formatted by Comma. The count is cut to a whole
	// number for the text, while the total uses the value as passed.
	CString s;
	if (dCount > 1)
		s.Format(_T("%d@%s=%s"), (int)dCount, (LPCTSTR)CProgramSettingMng::Comma(dSpace),
		         (LPCTSTR)CProgramSettingMng::Comma(dCount * dSpace));
	else
		s = CProgramSettingMng::Comma(dSpace);
	return s;
}

// Adds exactly one entry to both lists in either branch, so they stay in step with the distance or
// point the caller adds beside it. With bInput the mark and block number go above and the spacing
// text below; otherwise the spacing text goes above and a placeholder fills the lower list.
void AddGroup(CStringArray& sArrUpper, CStringArray& sArrLower, double dCount, double dSpace, const CString& sMark,
              long nBlock, BOOL bInput)
{
	if (bInput)
	{
		CString sName;
		sName.Format(_T("%s%d"), (LPCTSTR)sMark, (int)nBlock);
		sArrUpper.Add(sName);
		sArrLower.Add(GroupText(dCount, dSpace));
	}
	else
	{
		sArrUpper.Add(GroupText(dCount, dSpace));
		sArrLower.Add(kNoText);
	}
}

// Start and end of a cycle for the reference direction: a straight cycle
// runs first → second point; a bent one from the meeting of its first two
// legs' lines (or its second point when parallel) to its fourth point.
void CycleStartEnd(const CRebarInfoCycle& rc, CDPoint& xyStt, CDPoint& xyEnd)
{
	if (rc.IsStraight())
	{
		xyStt = rc.m_xyStt;
		xyEnd = rc.m_xyMid1;
		return;
	}
	xyEnd = rc.m_xyEnd;
	// For a start (0,0), middle points (900,0) and (1000,100) and an end (1000,500), the leg lines
	// y=0 and x=1000 meet at (1000,0), the corner that the bend cuts off. That corner becomes the
	// start.
	CDPoint x;
	if (GetXyLineIntersect(rc.m_xyStt, rc.m_xyMid1 - rc.m_xyStt, rc.m_xyMid2, rc.m_xyEnd - rc.m_xyMid2, &x))
		xyStt = x;
	else
		xyStt = rc.m_xyMid1;
}
} // namespace DrawDBDeckAutoDimLocal

using namespace DrawDBDeckAutoDimLocal;

// Passes its arguments on unchanged to the base drawing class. The overload that takes points ends
// in this one after turning its points into distances.
void CDrawDBDeck::AutoDimCont(CDavaro* pDom, CDPoint xyStt, CDoubleArray& dArrDist, CStringArray& sArrUpper,
                              CStringArray& sArrLower, long nDan, CString sDir, double dTextWidth, BOOL bTotal,
                              BOOL bMerge, BOOL bSameSign, BOOL bOverSingle)
{
	CQzBaseDrawStd::AutoDimCont(pDom, xyStt, dArrDist, sArrUpper, sArrLower, nDan, sDir, dTextWidth, bTotal, bMerge,
	                            bSameSign, bOverSingle);
}

// Turns n points into n-1 distances and draws them as one row. The text lists are expected with
// one entry per point, as the point version of GetDimInfoAtPlaceRebarByBlock builds them. They are
// the caller's own lists and come back changed, so they can't be passed a second time as they are.
void CDrawDBDeck::AutoDimCont(CDavaro* pDom, CDPoint xyStt, CDPointArray& xyArr, CStringArray& sArrUpper,
                              CStringArray& sArrLower, long nDan, CString sDir, double dTextWidth, BOOL bTotal,
                              BOOL bMerge, BOOL bSameSign, BOOL bOverSingle, BOOL bAligned, BOOL bNumberLower,
                              BOOL bStartAtExtreme)
{
	const INT_PTR n = xyArr.GetSize();
	if (!pDom || n < 2)
		return;
	const BOOL bHor = sDir == _T("TOP") || sDir == _T("BOTTOM");
	if (bNumberLower)
	{
		// The lower texts are rebuilt from the measured distances. The leading placeholder stands
		// for the first point and is the entry dropped further down, which leaves one number per
		// distance.
		sArrLower.RemoveAll();
		sArrLower.Add(kNoText);
	}
	if (bStartAtExtreme)
	{
		// Moves the row's start to the outermost point on the side it faces, so the coordinate
		// passed in is replaced at the first point. One coordinate changes and the other stays as
		// given. A direction other than TOP, BOTTOM or RIGHT is handled as left.
		for (INT_PTR i = 0; i < n; ++i)
		{
			const CDPoint& p = xyArr[i];
			if (sDir == _T("TOP"))
				xyStt.y = i == 0 ? p.y : std::max(xyStt.y, p.y);
			else if (sDir == _T("BOTTOM"))
				xyStt.y = i == 0 ? p.y : std::min(xyStt.y, p.y);
			else if (sDir == _T("RIGHT"))
				xyStt.x = i == 0 ? p.x : std::max(xyStt.x, p.x);
			else
				xyStt.x = i == 0 ? p.x : std::min(xyStt.x, p.x);
		}
	}
	CDoubleArray dArrDist;
	for (INT_PTR i = 1; i < n; ++i)
	{
		const CDPoint d = xyArr[i] - xyArr[i - 1];
		// An aligned row measures the true length between neighbours. Otherwise the difference
		// along the row's axis is taken with its sign, so x values 0, 300, 1000 give 300 and 700,
		// and points running backwards give negative distances.
		const double dDist = bAligned ? d.GetLength() : (bHor ? d.x : d.y);
		dArrDist.Add(dDist);
		if (bNumberLower)
			sArrLower.Add(CProgramSettingMng::Comma(dDist));
	}
	// The first point closes no distance, so its text entry goes. Without this the texts would sit
	// one distance too late.
	if (sArrUpper.GetSize() > 0)
		sArrUpper.RemoveAt(0);
	if (sArrLower.GetSize() > 0)
		sArrLower.RemoveAt(0);
	AutoDimCont(pDom, xyStt, dArrDist, sArrUpper, sArrLower, nDan, sDir, dTextWidth, bTotal, bMerge, bSameSign,
	            bOverSingle);
	if (bAligned)
	{
		// An aligned row has been drawn along its axis with true lengths and is now turned about
		// the first point onto the line from first to last point. The turn is applied to pDom
		// itself, not to a child drawing.
		const CDPoint v = xyArr[n - 1] - xyArr[0];
		double dAngle = 0.0;
		if (v.GetLength() > 0.0)
		{
			// The clamp keeps rounding from pushing the quotient outside the range acos accepts.
			// acos covers just the upper half turn, so a downward vector is mirrored: (0,-10)
			// gives 90 degrees and then 360 - 90 = 270.
			dAngle = std::acos(std::clamp(v.x / v.GetLength(), -1.0, 1.0));
			if (v.y < 0)
				dAngle = 2 * kPiAutoDim - dAngle;
		}
		// A vertical row already runs along y, so a quarter turn is taken off: a vector (0,10)
		// gives 90 - 90 = 0 and the row stays where it is.
		if (!bHor)
			dAngle -= kPiAutoDim / 2;
		pDom->Rotate(dAngle, xyArr[0].x, xyArr[0].y);
	}
}

// Strips the first and last character from the lower texts and blanks those that merely repeat the
// upper one. "(300)" under "300" becomes the placeholder, while under "250" it becomes "300". With
// bApply off, the lower list is emptied instead.
void CDrawDBDeck::ModifyInfoAutoDimConc(CStringArray& sArrUpper, CStringArray& sArrLower, BOOL bApply)
{
	if (!bApply)
	{
		sArrLower.RemoveAll();
		return;
	}
	for (INT_PTR i = 0; i < sArrLower.GetSize(); ++i)
	{
		const CString s = sArrLower[i];
		// Texts of one or two characters, the placeholder among them, have nothing left between
		// their outer characters and stay as they are.
		if (s.GetLength() <= 2)
			continue;
		const CString sInner = s.Mid(1, s.GetLength() - 2);
		const CString sUpper = i < sArrUpper.GetSize() ? sArrUpper[i] : CString();
		sArrLower[i] = sInner == sUpper ? kNoText : sInner;
	}
}

// Carries the dimension scale, text heights, line extensions, level distance and arrow size over
// to another drawing, so that rows drawn there match the source. It does nothing unless
// m_bApplyDimSetting is set and both drawings are given.
void CDrawDBDeck::ApplyDimSetting(CDavaro* pDomSource, CDavaro* pDomTarget)
{
	if (!m_bApplyDimSetting || !pDomSource || !pDomTarget)
		return;
	pDomTarget->SetScaleDim(pDomSource->GetScaleDim());
	pDomTarget->SetDimStdTxtHeight(pDomSource->GetDimStdTxtHeight());
	pDomTarget->SetTextHeight(pDomSource->GetTextHeight(0));
	pDomTarget->SetDimExo(pDomSource->GetDimExo());
	pDomTarget->SetDimExe(pDomSource->GetDimExe());
	pDomTarget->SetDimLevelDis(pDomSource->GetDimLevelDis());
	pDomTarget->SetDimTvp(pDomSource->GetDimTvp());
	pDomTarget->SetArrowHeadSize(pDomSource->GetArrowHeadSize());
}

// Lists the placing blocks as distances for the AutoDimCont overload that takes distances. With
// bAdd the new entries follow those already there, yet block numbers in the marks start again at
// 1. Without bAdd the lists are emptied even when pPlace is null.
void CDrawDBDeck::GetDimInfoAtPlaceRebarByBlock(CDoubleArray& dArrDist, CStringArray& sArrUpper,
                                                CStringArray& sArrLower, CPlaceRebarByBlock* pPlace, CString sMark,
                                                BOOL bInput, BOOL bAdd)
{
	if (!bAdd)
	{
		dArrDist.RemoveAll();
		sArrUpper.RemoveAll();
		sArrLower.RemoveAll();
	}
	if (!pPlace)
		return;
	for (long i = 0; i < pPlace->GetCountBlock(); ++i)
	{
		const CDPoint block = pPlace->GetBlock(i);
		// A block holds its count in x and its spacing in y, so (5,200) covers 1000.
		dArrDist.Add(block.x * block.y);
		AddGroup(sArrUpper, sArrLower, block.x, block.y, sMark, i + 1, bInput);
	}
}

// Gives the same groups as points for the AutoDimCont overload that takes points. The distances
// are multiplied by xyDir, so it must have length 1 for the points to lie at true distances. The
// first array is not used.
void CDrawDBDeck::GetDimInfoAtPlaceRebarByBlock(CDPointArray&, CDPointArray& xyArr, CStringArray& sArrUpper,
                                                CStringArray& sArrLower, CPlaceRebarByBlock* pPlace, CString sMark,
                                                CDPoint xyStt, CDPoint xyDir, BOOL bInput, BOOL bAdd)
{
	if (!bAdd)
	{
		xyArr.RemoveAll();
		sArrUpper.RemoveAll();
		sArrLower.RemoveAll();
	}
	if (!pPlace)
		return;
	CDPoint xy = xyStt;
	// The start point gets a placeholder in both text lists, which keeps one text per point;
	// AutoDimCont drops that first entry again. With bAdd, a further call adds its own start point
	// as well.
	xyArr.Add(xy);
	sArrUpper.Add(kNoText);
	sArrLower.Add(kNoText);
	for (long i = 0; i < pPlace->GetCountBlock(); ++i)
	{
		const CDPoint block = pPlace->GetBlock(i);
		// Points build on one another: from (0,0) along (1,0), blocks (5,200) and (1,150) end at x
		// = 1000 and 1150.
		xy = xy + xyDir * (block.x * block.y);
		xyArr.Add(xy);
		AddGroup(sArrUpper, sArrLower, block.x, block.y, sMark, i + 1, bInput);
	}
}

// Has the offsets grouped into pairs of count and spacing first, then lists them as the block
// version does. The last flag has no influence.
void CDrawDBDeck::GetDimInfoAtDistArray(CDoubleArray& dArrDist, CStringArray& sArrUpper, CStringArray& sArrLower,
                                        CDoubleArray& dArrOffset, CString sMark, BOOL bInput, BOOL bAdd, BOOL)
{
	if (!bAdd)
	{
		dArrDist.RemoveAll();
		sArrUpper.RemoveAll();
		sArrLower.RemoveAll();
	}
	CDPointArray groups;
	CRebarPlacing().ConvertOffsetDoubleArrayToOffsetInfo(dArrOffset, groups, 0, 1, 1);
	for (INT_PTR i = 0; i < groups.GetSize(); ++i)
	{
		dArrDist.Add(groups[i].x * groups[i].y);
		AddGroup(sArrUpper, sArrLower, groups[i].x, groups[i].y, sMark, (long)i + 1, bInput);
	}
}

// Turns a chain of rebar cycles into dimension points with a kind "0", "1" or "2" beside each. The
// points follow the chain's order, and the kinds are swapped or marked after all points are known.
// An empty chain adds nothing.
void CDrawDBDeck::GetDimInfoAtRebarInfoCycle(CRebarInfoCycleArray* pArrRC, BOOL bHor, CDPointArray& xyArr,
                                             CStringArray& sArrKind, BOOL bAdd, BOOL bJointOffset, BOOL bMarkLast,
                                             BOOL bSwap, double dExtStt, double dExtEnd)
{
	if (!bAdd)
	{
		xyArr.RemoveAll();
		sArrKind.RemoveAll();
	}
	// Copies of the cycles.
	std::vector<CRebarInfoCycle> cycles;
	if (pArrRC)
		for (INT_PTR i = 0; i < pArrRC->GetSize(); ++i)
			if (pArrRC->GetAt(i))
				cycles.push_back(*pArrRC->GetAt(i));
	CDPoint xyDir = bHor ? CDPoint(1, 0) : CDPoint(0, 1);
	if (cycles.empty())
		return;
	// The first cycle alone sets the direction along which the joint offsets of the whole chain
	// are applied.
	CDPoint xyFirstStt, xyFirstEnd;
	CycleStartEnd(cycles.front(), xyFirstStt, xyFirstEnd);
	xyDir = (xyFirstEnd - xyFirstStt).Unit();

	// Index of the first point this call adds; the later steps start from it.
	const INT_PTR nFirst = xyArr.GetSize();
	xyArr.Add(xyFirstStt);
	sArrKind.Add(_T("0"));
	const size_t nCycle = cycles.size();
	if (nCycle == 1)
	{
		xyArr.Add(xyFirstEnd);
		sArrKind.Add(_T("0"));
	}
	else
	{
		// Starting from the first cycle's start stops the loop from adding that point a second
		// time.
		CDPoint xyPrevEnd = xyFirstStt;
		// Ends that face a neighbour are pulled back by 600 and the chain's outer ends stay.
		// Straight cycles 0 to 3300 and 2700 to 6000 then give 0, 2700, 3300, 6000, which runs in
		// order along the chain, where the raw ends would give 0, 3300, 2700, 6000.
		const double dPull = bJointOffset ? 600.0 : 0.0;
		for (size_t c = 0; c < nCycle; ++c)
		{
			const CRebarInfoCycle& rc = cycles[c];
			const CDPoint offStt = c > 0 ? xyDir * dPull : CDPoint(0, 0);
			const CDPoint offEnd = c + 1 < nCycle ? xyDir * dPull : CDPoint(0, 0);
			CDPoint xyStt, xyEnd;
			if (rc.IsStraight())
			{
				xyStt = rc.m_xyStt;
				xyEnd = rc.m_xyMid1;
			}
			else
			{
				xyStt = c == 0 ? xyFirstStt : rc.m_xyStt;
				xyEnd = rc.m_xyEnd;
				// A bent last cycle ends at the corner where its two leg lines meet, mirroring the
				// start of a bent first cycle. Parallel legs have no such corner, so the second
				// middle point stands in.
				if (c + 1 == nCycle)
				{
					CDPoint x;
					if (GetXyLineIntersect(rc.m_xyMid2, rc.m_xyEnd - rc.m_xyMid2, rc.m_xyStt, rc.m_xyMid1 - rc.m_xyStt,
					                       &x))
						xyEnd = x;
					else
						xyEnd = rc.m_xyMid2;
				}
			}
			// The end is kept as it was before the pull, because the next start is compared with
			// it. Without joint offsets, cycles that touch share one point; with them the shifted
			// start differs and gets its own.
			const CDPoint xyEndRaw = xyEnd;
			xyStt = xyStt + offStt;
			xyEnd = xyEnd - offEnd;
			if (!ComparePoint(xyStt, xyPrevEnd, _T("="), 1e-5))
			{
				xyArr.Add(xyStt);
				sArrKind.Add(_T("0"));
			}
			if (rc.IsStraight())
			{
				xyArr.Add(xyEnd);
				sArrKind.Add(_T("1"));
			}
			else if (c == 0)
			{
				// A bent first cycle adds its bend point before its end, and a bent last cycle
				// adds its bend point before the corner, so the points stay in chain order.
				xyArr.Add(rc.m_xyMid2);
				sArrKind.Add(_T("2"));
				xyArr.Add(xyEnd);
				sArrKind.Add(_T("1"));
			}
			else if (c + 1 == nCycle)
			{
				xyArr.Add(rc.m_xyMid1);
				sArrKind.Add(_T("1"));
				xyArr.Add(xyEnd);
				sArrKind.Add(_T("2"));
			}
			xyPrevEnd = xyEndRaw;
		}
	}
	// Swapping, marking and the extensions touch only the points of this
	// call: points an earlier call added keep their kinds and their ends.
	if (bSwap)
		for (INT_PTR i = nFirst; i < sArrKind.GetSize(); ++i)
		{
			if (sArrKind[i] == _T("0"))
				sArrKind[i] = _T("1");
			else if (sArrKind[i] == _T("1"))
				sArrKind[i] = _T("0");
		}
	// Runs after the swap and so sees the exchanged kinds: 0,1,0,1 becomes 1,0,1,0 and then
	// 1,0,2,0.
	if (bMarkLast)
		for (INT_PTR i = sArrKind.GetSize() - 1; i >= nFirst; --i)
			if (sArrKind[i] == _T("1"))
			{
				sArrKind[i] = _T("2");
				break;
			}
	// The row is lengthened last, so the two outer points keep kind "0" whatever swap and mark
	// did. They are added even for an extension of 0, where they coincide with the old ends. A row
	// from 0 to 6000 with 100 at both ends runs from -100 to 6100.
	if (xyArr.GetSize() - nFirst >= 2)
	{
		const CDPoint xyA = xyArr[nFirst];
		const CDPoint xyB = xyArr[xyArr.GetSize() - 1];
		const CDPoint xyNewFirst = xyA + (xyA - xyB).Unit() * dExtStt;
		xyArr.InsertAt(nFirst, xyNewFirst);
		sArrKind.InsertAt(nFirst, _T("0"));
		xyArr.Add(xyB + (xyB - xyNewFirst).Unit() * dExtEnd);
		sArrKind.Add(_T("0"));
	}
}

void CDrawDBDeck::DimRebarInfoCycleArray(CDavaro*, CRebarInfoCycleArray*, CDPoint, CDPoint, BOOL, long, long, BOOL) {}

// Tells how a point or span lies to a vertical limit: -1 for outside, 1 for crossing, 0 for inside
// or no side chosen. Side -1 keeps what is left of the limit, side 1 what is right. With side -1
// and limit 1000, 1200 to 1500 gives -1, 800 to 1500 gives 1 and 200 to 800 gives 0. A span needs
// xy1 left of xy2.
long CDrawDBDeck::GetTypeDimRebarInfoCycle(BOOL bTwoPoint, CDPoint xy1, CDPoint xy2, long nSide, double dLimit)
{
	if (nSide == 0)
		return 0;
	if (bTwoPoint)
	{
		if (nSide == -1)
			return xy1.x >= dLimit ? -1 : (xy2.x > dLimit ? 1 : 0);
		if (nSide == 1)
			return xy2.x <= dLimit ? -1 : (xy1.x < dLimit ? 1 : 0);
		return 0;
	}
	// A single point lying on the limit still counts as inside, whereas a span that merely touches
	// the limit from outside gives -1.
	if (nSide == -1)
		return xy1.x > dLimit ? -1 : 0;
	if (nSide == 1)
		return xy1.x < dLimit ? -1 : 0;
	return 0;
}

// Applies the type found by GetTypeDimRebarInfoCycle. Type -1 collapses the span onto its second
// point, and type 1 moves the end beyond the limit onto it, so 800 to 1500 with side -1 and limit
// 1000 becomes 800 to 1000. Just x is moved; y keeps its value.
void CDrawDBDeck::GetDimInfoByTypeDim(CDPoint& xy1, CDPoint& xy2, BOOL bTwoPoint, long nType, long nSide,
                                      double dLimit)
{
	if (nType == 0 || nSide == 0)
		return;
	if (nType == -1)
		xy1 = xy2;
	else if (nType == 1 && bTwoPoint)
	{
		if (nSide == -1)
			xy2.x = dLimit;
		else if (nSide == 1)
			xy1.x = dLimit;
	}
}

// Leaves the drawing's settings as they are when there are no standard options, so callers need no
// check of their own.
void CDrawDBDeck::ApplyEnv(CDavaro* pDom, long nElement)
{
	if (m_pOptStd && pDom)
		m_pOptStd->SetEnvType(pDom, nElement, 0, -1);
}
