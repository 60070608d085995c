// Dimension rows of the deck rebar plan along and across the bridge.
#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseConc/RebarPlacing.h>
#include <QzBaseDraw/QzDimension.h>
#include <Trasso/LineInfoApp.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace DimDBDeckBasePlanLocal
{
CString Num(double d) { return CProgramSettingMng::Comma(d); }

// Lengths below this along a row are none.
constexpr double kNoLength = 1e-6;

// The row writes the length for an empty upper text: a blank writes none.
CString Upper(const CString& s) { return s.IsEmpty() ? CString(_T(" ")) : s; }

// The skew of a Bx; at a slab end the slab end line's, which the girder
// keeps even where its Bx were laid out square.
CDPoint BxSkew(CPlateBasicIndex* pBx)
{
	// The slab start is tested before the slab end, and both need a girder. A slab-end Bx without
	// one falls through to its own angle, and a null Bx gives (0, 1), so callers can use the
	// result without a check.
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (pGir && pBx->IsState(BX_STT_SLAB))
		return pGir->GetAAA(OFF_STT_SLAB);
	if (pGir && pBx->IsState(BX_END_SLAB))
		return pGir->GetAAA(OFF_END_SLAB);
	return pBx ? pBx->GetAngle() : CDPoint(0, 1);
}

// The zone whose longitudinal bars cross the slab at the Bx: each zone lays
// them by its own groups (the plan draws them so), and a row across the slab
// dimensions the bars beside it.  The end zone at a slab end and at the first
// and last support, the support zone at an inner support, else the general zone.
long SectionAcrossAtBx(CPlateBasicIndex* pBx, long nSpans)
{
	// A null Bx is taken as mid-span, so the caller still gets a valid zone index.
	if (pBx == nullptr)
		return SECTION_CEN;
	// This test comes before the support test, so a Bx that is both a slab, joint or girder end
	// and a support counts as an end.
	if (pBx->IsState(BX_STT_GIRDER | BX_END_GIRDER | BX_STT_JOINT | BX_END_JOINT | BX_STT_SLAB | BX_END_SLAB))
		return SECTION_DAN;
	if (!pBx->IsJijum())
		return SECTION_CEN;
	CPlateGirderApp* pGir = pBx->GetGirder();
	// The girder's own count of supports is preferred, and the number held by the Bx is used only
	// when it has no girder. With three spans, supports 0 and 3 give the end zone and supports 1
	// and 2 the support zone.
	const long nJijum = pGir ? pGir->GetNumberJijumByBx(pBx) : pBx->GetNumberJijum();
	return nJijum <= 0 || nJijum >= nSpans ? SECTION_DAN : SECTION_PIER;
}

// The groups of that zone's layer appended to arr.
void AppendGroupsAcross(CDataManage* pDM, CPlateBasicIndex* pBx, BOOL bUpper, CDPointArray& arr)
{
	// With the deck or the bridge absent nothing is appended, and what arr already holds stays as
	// it was. An array left empty makes DimBaseHDanPyung return without drawing.
	CRimvoData* pDeck = pDM ? pDM->GetDeckData() : nullptr;
	CDararIzidurApp* pDB = pDM ? pDM->GetBridge() : nullptr;
	if (pDeck == nullptr || pDB == nullptr)
		return;
	if (const CDPointArray* p = pDeck->GetCTCBeryukRebar(SectionAcrossAtBx(pBx, pDB->m_nQtyJigan), bUpper))
		for (INT_PTR i = 0; i < p->GetSize(); ++i)
			arr.Add(p->GetAt(i));
}

// One entry of a row as WalkRow takes it. The written space and the real length are kept apart
// because the text may show a nominal space while the pen must advance by the real length, or
// later groups would drift along the row.
struct RowSegment
{
	double n;     // equal spaces of the group (1 for a single length)
	double d;     // the space written
	double dLen;  // the group's real length along the row
};

// The value written for the piece between a bar and a page's cut: a set-out
// value (whole, half or quarter millimetres) as it is, a length measured on
// a curved line in whole millimetres.
double CutPieceLength(double d)
{
	constexpr double kSetOutStep = 0.25, kHair = 1.0e-6;
	// The length is compared with its nearest quarter millimetre. For 137.25, q is 549 and the
	// value is kept; for 137.31, q is 549.24, the remainder of 0.06 is above the hair, and 137 is
	// written.
	const double q = d / kSetOutStep;
	return std::fabs(q - std::round(q)) * kSetOutStep <= kHair ? std::round(q) * kSetOutStep : std::round(d);
}

// The walk of a row from the slab start S0 over its groups, shown between
// the stations Sa and Sb (to the row's end past Sb at a joint end).  A page
// dimensions what it shows: a group that a cut runs through is written with
// the spaces the stretch holds, the piece between its outer bar and the cut
// on its own, and a single length with the part of it the stretch holds.
// The piece at a cut keeps the cut mark (the row goes on over the next page).
// From a joint start the row is not cut: the joint's own dimension has moved
// the pen already, and the first group is drawn that much shorter.
void WalkRow(CDimLineDavaro& dim, CLineInfo* pLine, double dOffset, double S0, double Sa, double Sb,
             BOOL bSttJoint, BOOL bEndJoint, const std::vector<RowSegment>& segs)
{
	constexpr double kEps = 1e-6;
	// Lengths are measured on the line at the row's offset, so on a curve the station step differs
	// from the length. Without line data the two are taken as equal.
	auto beyond = [&](double s, double len, double off) {
		return pLine ? pLine->GetStationByDisLength(s, len, off) : s + len;
	};
	// The starting value of 10000 stands for "no short length before this one", so the first
	// single length is written above. h and bAbove then carry from piece to piece, which makes the
	// text placement depend on the order of the calls.
	double h = 10000;
	BOOL bAbove = FALSE;
	BOOL bFirst = TRUE;
	// dLead must be taken before Sa is lowered to S0, since it is the distance between the two.
	// With Sa no longer past S0, no group counts as cut at the start, and the distance comes off
	// the first drawn piece instead.
	double dLead = bSttJoint ? std::max(0.0, Sa - S0) : 0.0;
	if (bSttJoint)
		Sa = std::min(Sa, S0);
	// One piece of dStation along the row of nSpaces spaces d (real length dReal).
	auto piece = [&](double dStation, double nSpaces, double d, double dReal, BOOL bCutStt, BOOL bCutEnd) {
		CString sUp, sLo;
		// The texts are formed before the lead is taken off, so the first piece is drawn shorter
		// but still states its full length.
		CDimDBDeckBasePlan::GetGroupTexts(nSpaces, d, dReal, h, bAbove, sUp, sLo);
		if (dLead > kEps)
		{
			dStation -= dLead;
			bCutStt = TRUE;
			dLead = 0.0;
		}
		// The line kind follows from the cut ends alone: 15 for none, 26 for the start, 37 for the
		// end and 48 for both.
		const long nKind = bCutStt ? (bCutEnd ? 48 : 26) : (bCutEnd ? 37 : 15);
		dim.DimLineToOnLine(dStation, Upper(sUp), sLo, nKind, 0, 1);
		bFirst = FALSE;
	};
	double S = S0;
	for (const RowSegment& seg : segs)
	{
		// E is found by the real length, not by n times d, so the groups stay on their bars even
		// where the written space is rounded.
		const double E = beyond(S, seg.dLen, dOffset);
		const BOOL bCutEnd = !bEndJoint && E > Sb + kEps;
		// A group that ends at or before the shown stretch still has to move S, because the next
		// group starts where it ends. It leaves the text state alone, as it writes nothing.
		if (E <= Sa + kEps)
		{
			S = E;
			continue;
		}
		const BOOL bCutStt = S < Sa - kEps;
		if (!bCutStt && !bCutEnd)
		{
			piece(E - S, seg.n, seg.d, seg.dLen, FALSE, FALSE);
			S = E;
			continue;
		}
		// The bars of the group stand every ds of station from S.
		const double lo = bCutStt ? Sa : S, hi = bCutEnd ? Sb : E;
		const long n = std::max(1L, (long)std::lround(seg.n));
		// ds is the station step between bars and dPerSta the real length per unit of station. The
		// second turns the cut pieces, which are found in stations, back into lengths to write.
		const double ds = (E - S) / n, dPerSta = (E - S) > kEps ? seg.dLen / (E - S) : 1.0;
		// j0 is the first bar at or after lo and j1 the last at or before hi. For 10 spaces of 200
		// from S = 1000 on a straight line with the cut at 1450, 450 / 200 = 2.25 gives j0 = 3: a
		// piece of 150 up to 1600, then 7@200. The kEps keeps a bar that stands on the cut from
		// being lost to rounding.
		const long j0 = (long)std::ceil((lo - S) / ds - kEps), j1 = (long)std::floor((hi - S) / ds + kEps);
		if (seg.n <= 1 || j1 < j0)
		{
			// No bar inside: one piece over what the stretch holds of it.
			const double dReal = CutPieceLength((hi - lo) * dPerSta);
			// bFirst limits the start mark to the first piece drawn. It is read while the
			// arguments are formed, before piece clears it.
			piece(hi - lo, 1, dReal, dReal, bCutStt && bFirst, bCutEnd);
		}
		else
		{
			const double b0 = S + j0 * ds, b1 = S + j1 * ds;
			if (b0 - lo > kEps)
			{
				const double dReal = CutPieceLength((b0 - lo) * dPerSta);
				piece(b0 - lo, 1, dReal, dReal, bCutStt && bFirst, FALSE);
			}
			// With a single bar inside, j1 equals j0 and only the two outer pieces are drawn. The
			// end mark goes on this piece only if its last bar stands on the cut; otherwise the
			// remainder that follows carries it.
			if (j1 > j0)
				piece(b1 - b0, j1 - j0, seg.d, (j1 - j0) * seg.dLen / n, bCutStt && bFirst,
				      bCutEnd && hi - b1 <= kEps);
			if (hi - b1 > kEps)
			{
				const double dReal = CutPieceLength((hi - b1) * dPerSta);
				piece(hi - b1, 1, dReal, dReal, bCutStt && bFirst, bCutEnd);
			}
		}
		// The groups past the cut are off the stretch, so the walk stops here and the pen stays at
		// Sb.
		if (bCutEnd)
			return;
		S = E;
	}
}
} // namespace DimDBDeckBasePlanLocal

using namespace DimDBDeckBasePlanLocal;

// Puts the text of one group or single length above or below the line so that neighbours do not
// collide. dLastSingle and bLastAbove are the memory between calls: the caller sets them to 10000
// and FALSE at the start of a row and passes the same pair for each piece in order.
void CDimDBDeckBasePlan::GetGroupTexts(double n, double d, double dReal, double& dLastSingle, BOOL& bLastAbove,
                                       CString& sUpper, CString& sLower, BOOL bTwoForms)
{
	sUpper.Empty();
	sLower.Empty();
	if (n > 1)
	{
		CString sFull, sShort, sTotal;
		sFull.Format(_T("%s@%s=%s"), (LPCTSTR)Num(n), (LPCTSTR)Num(d), (LPCTSTR)Num(n * d));
		sShort.Format(_T("%s@%s"), (LPCTSTR)Num(n), (LPCTSTR)Num(d));
		sTotal.Format(_T("=%s"), (LPCTSTR)Num(n * d));
		// dReal only decides whether the text has room, while the total written is n times d. From
		// 3500 on, 20@200 and its total stand on one line. At 2000, 10@200 goes above with its
		// total below, unless a single length of 400 or less came just before: then the full text
		// goes below, clear of that number.
		if (dReal >= 3500)
			sUpper = sFull;
		else if (bTwoForms || dLastSingle > 400)
		{
			sUpper = sShort;
			sLower = sTotal;
		}
		else
			sLower = sFull;
		// A group ends a run of short lengths, so the next single length is written above whatever
		// bLastAbove holds.
		dLastSingle = 10000;
		return;
	}
	// Neighbouring lengths under 400 alternate: 50, 100, 100 at the start of a row go above,
	// below, above. A length of exactly 400 does not count as short here.
	if (dLastSingle < 400 && d < 400 && bLastAbove)
	{
		sLower = Num(d);
		bLastAbove = FALSE;
	}
	else
	{
		sUpper = Num(d);
		bLastAbove = TRUE;
	}
	dLastSingle = d;
}

CPlateGirderApp* CDimDBDeckBasePlan::GetRowGirder(int bLeft) const
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDB)
		return nullptr;
	// The index is held at 0 or more, so an empty girder list does not turn into a request for
	// girder -1, which this class uses for the reference girder.
	return bLeft ? pDB->GetGirder(0) : pDB->GetGirder(std::max(0L, pDB->GetGirdersu() - 1));
}

double CDimDBDeckBasePlan::GetRowOffset(CPlateBasicIndex* pBx, int bLeft) const
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	// Missing data gives 0, which is also a possible real offset, so a caller has to check its
	// data itself.
	if (!pDB || !pDeck || !pBx)
		return 0.0;
	CPlateGirderApp* pFirst = GetRowGirder(TRUE);
	CPlateGirderApp* pLast = GetRowGirder(FALSE);
	const double dCover = pDeck->m_dCoverSd;
	CDPoint P[4];
	if (bLeft)
	{
		pDB->GetXyFrontCantilever(pBx, P, 1);
		// The row runs one cover inside the slab edge. With a girder centre at -4000, a flange of
		// 400, a cantilever of 1000 and a cover of 50, dist is 50 - 1200 = -1150 and the offset
		// -5150.
		const double dist = dCover - (pFirst->GetWidthFlangeUpper(pBx) / 2 + (P[3].x - P[0].x));
		return pFirst->m_dGirderCenter + dist;
	}
	// The cantilever on the right is measured at the last girder, so the Bx there that matches
	// along the cross beam is needed. If there is none, the given Bx stands in.
	CPlateBasicIndex* pBxLast = pBx->GetBxMatchByCrossBeam(pLast, TRUE);
	if (!pBxLast)
		pBxLast = pBx;
	pDB->GetXyFrontCantilever(pBxLast, P, 0);
	// The first girder's centre is subtracted here and added back in the return, so the result is
	// the last girder's centre plus half its flange and the cantilever, less the cover.
	const double dist = (pLast->m_dGirderCenter - pFirst->m_dGirderCenter) + pLast->GetWidthFlangeUpper(pBxLast) / 2 +
	                    (P[0].x - P[3].x) - dCover;
	return pFirst->m_dGirderCenter + dist;
}

void CDimDBDeckBasePlan::DimPyungTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       int64_t nFlag, int bLeft, int bDefaultTitle, CString strTitle, long nDan, int)
{
	if (!pDom || !pBxStt || !pBxEnd || !m_pDataManage || !m_pDataManage->GetBridge() ||
	    !m_pDataManage->GetDeckData())
		return;
	const CString sMain = (bDefaultTitle && strTitle.IsEmpty()) ? CString(_T("MAIN REBAR")) : strTitle;
	const CString sTotal = (bDefaultTitle && strTitle.IsEmpty()) ? CString(_T("TOTAL LENGTH")) : strTitle;
	for (int bUpper : {1, 0})
	{
		if (!(nFlag & (bUpper ? kRowMainUpper : kRowMainLower)))
			continue;
		CDPointArray arrAct, arrDim;
		// The two arrays must describe the same bar spaces in the same order, since GetDistArrReal
		// pairs them purely by counting.
		GetDimArrayMainRebar(pBxStt, pBxEnd, arrAct, bUpper, bLeft, 1);
		GetDimArrayMainRebar(pBxStt, pBxEnd, arrDim, bUpper, bLeft, 0);
		CDoubleArray arrLen = GetDistArrReal(arrAct, arrDim);
		DimBasePlanEx(pDom, pBxStt, pBxEnd, arrDim, arrLen, sMain, bUpper, bLeft, nDan, 0);
		// The level rises only for a row that was asked for, so rows left out leave no gap between
		// the others.
		++nDan;
	}
	if (nFlag & kRowSpan)
	{
		CDoubleArray arr;
		GetDimArraySpanSlab(pBxStt, pBxEnd, arr, nFlag, 0);
		DimBasePlan(pDom, pBxStt, pBxEnd, arr, sTotal, bLeft, nDan, 0);
		++nDan;
	}
	for (int64_t nBit : {(int64_t)kRowTotalLeft, (int64_t)kRowTotalRight})
	{
		if (!(nFlag & nBit))
			continue;
		CDoubleArray arr;
		// The single bit is passed, not nFlag: GetDimArrayTotal tests the left bit first, and with
		// both bits set it would return the left total twice.
		GetDimArrayTotal(pBxStt, pBxEnd, arr, nBit);
		DimBasePlan(pDom, pBxStt, pBxEnd, arr, sTotal, bLeft, nDan, 0);
		++nDan;
	}
	struct EndRow
	{
		int64_t nBit;
		BOOL bStt;
		int bUpper;
		BOOL bJoint;
	};
	const EndRow rows[] = {{kRowSkewUpperStt, TRUE, 1, FALSE}, {kRowSkewLowerStt, TRUE, 0, FALSE},
	                       {kRowSkewUpperEnd, FALSE, 1, FALSE}, {kRowSkewLowerEnd, FALSE, 0, FALSE},
	                       {kRowJointStt, TRUE, 0, TRUE},       {kRowJointEnd, FALSE, 0, TRUE}};
	for (const EndRow& r : rows)
	{
		if (!(nFlag & r.nBit))
			continue;
		CPlateBasicIndex* pBx = r.bStt ? pBxStt : pBxEnd;
		CDPointArray arr;
		if (r.bJoint)
			GetDimArraySinchukRebar(pBx, arr);
		else
			GetDimArraySabogangRebar(pBx, arr, r.bUpper);
		// These rows take no level: DimBasePlanExSabogang starts them at level 0, and nDan is not
		// advanced.
		DimBasePlanExSabogang(pDom, pBx, arr, bLeft, r.bUpper);
	}
}

void CDimDBDeckBasePlan::GetDimArrayMainRebar(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDPointArray& arr,
                                              int bUpper, int bLeft, int bActual)
{
	(void)pBxStt;
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (!pDeck)
		return;
	const long s = bLeft ? 1 : 2;
	const int layer = bUpper ? 0 : 1;
	const double dCover = pDeck->m_dCoverSd;
	// Upper groups are at 0 and 1 and lower ones at 3 and 4, left side first. The zone arrays use
	// 4 per side, 2 per layer and 1 per end, so the right side's lower layer at the slab end is 4
	// + 2 + 1 = 7.
	const CDPointArray& general =
	    bActual ? pDeck->m_arrCTCMainRebar[3 * layer + (s - 1)] : pDeck->m_arrCTCMainRebarDim[3 * layer + (s - 1)];
	const CDPointArray* zone = bActual ? pDeck->m_arrCTCMainRebarSkew : pDeck->m_arrCTCMainRebarSkewDim;
	const BOOL bNoBlockOut = pDeck->m_bInstallMainRebarAtBlockOut != 0;
	// A width of 0 is still added as an entry of one space. It keeps the actual and the dimension
	// array in step, and DimBasePlanEx drops it before drawing.
	const double B1 = (bUpper && !bNoBlockOut) ? pDeck->GetWidthBlockOut(1, s) : 0.0;
	const double B0 = (bUpper && !bNoBlockOut) ? pDeck->GetWidthBlockOut(0, s) : 0.0;
	double Z = 0.0;
	// Z is set by the call and decides how the cover is shown. With a cover of 50 and L = 150, Z =
	// 0 gives the entries 50 and 150, while Z above 0 gives one entry of 200 followed by the
	// zone's groups.
	const double L = pDeck->GetLengthMainRebarToCover(1, s, bUpper, Z);
	if (bUpper)
		arr.Add(CDPoint(1, B1));
	if (Z == 0.0)
		arr.Add(CDPoint(1, dCover));
	if (L > 0.0)
		arr.Add(CDPoint(1, Z > 0.0 ? L + dCover : L));
	if (Z > 0.0)
		for (INT_PTR i = 0; i < zone[4 * (s - 1) + 2 * layer + 0].GetSize(); ++i)
			arr.Add(zone[4 * (s - 1) + 2 * layer + 0][i]);
	for (INT_PTR i = 0; i < general.GetSize(); ++i)
		arr.Add(general[i]);
	// The closing pieces belong to the slab end. A row that stops earlier is cut at its last
	// station by WalkRow and does not need them.
	if (!pBxEnd || !pBxEnd->IsState(BX_END_SLAB | BX_END_JOINT))
		return;
	// The end mirrors the start, so the order is reversed: zone groups, L2, cover, block-out. The
	// entries are laid one after another, and another order would shift them along the row.
	double Z2 = 0.0;
	const double L2 = pDeck->GetLengthMainRebarToCover(0, s, bUpper, Z2);
	if (Z2 > 0.0)
		for (INT_PTR i = 0; i < zone[4 * (s - 1) + 2 * layer + 1].GetSize(); ++i)
			arr.Add(zone[4 * (s - 1) + 2 * layer + 1][i]);
	if (L2 > 0.0)
		arr.Add(CDPoint(1, Z2 > 0.0 ? L2 + dCover : L2));
	if (Z2 == 0.0)
		arr.Add(CDPoint(1, dCover));
	if (bUpper)
		arr.Add(CDPoint(1, B0));
}

CDoubleArray CDimDBDeckBasePlan::GetDistArrReal(CDPointArray& arrActual, CDPointArray& arrDim)
{
	CDoubleArray spaces;
	CRebarPlacing().ConvertOffsetPointArrayToOffsetDoubleArray(arrActual, spaces, 0);
	CDoubleArray result;
	// k runs on across the groups, so each one takes up where the last stopped. Actual spaces of
	// 50, 100, 100, 120, 120 and 120 against dimension groups of 1 and 5 give lengths of 50 and
	// 560. If the spaces run out, the remaining groups get 0, which DimBasePlanEx leaves out.
	INT_PTR k = 0;
	for (INT_PTR i = 0; i < arrDim.GetSize(); ++i)
	{
		const long n = (long)arrDim[i].x;
		double dSum = 0.0;
		for (long j = 0; j < n && k < spaces.GetSize(); ++j, ++k)
			dSum += spaces[k];
		result.Add(n <= 0 ? 0.0 : dSum);
	}
	return result;
}

void CDimDBDeckBasePlan::GetDimArrayTotal(CPlateBasicIndex*, CPlateBasicIndex*, CDoubleArray& arr, int64_t nFlag)
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDeck || !pDB)
		return;
	double dDist = 0.0;
	if (nFlag & kRowTotalLeft)
		dDist = pDeck->GetSideBarDistFromCenterGir(1, 1);
	else if (nFlag & kRowTotalRight)
		dDist = pDeck->GetSideBarDistFromCenterGir(1, 0);
	else
		return;
	CPlateGirderApp* pRef = pDB->GetGirder(-1);
	// Both slab end lines are followed out to dDist along their own skew, so the total is the
	// length at that side and differs between the sides of a skewed slab.
	const double Ss = pRef->GetStationBySc(pRef->GetSSS(OFF_STT_SLAB), dDist, pRef->GetAAA(OFF_STT_SLAB));
	const double Se = pRef->GetStationBySc(pRef->GetSSS(OFF_END_SLAB), dDist, pRef->GetAAA(OFF_END_SLAB));
	// Two positions make one dimension in DimBasePlan, which writes the differences between
	// neighbours.
	arr.Add(0.0);
	arr.Add(pRef->GetLengthDimType(Ss, Se, dDist, 1, 0));
}

void CDimDBDeckBasePlan::GetDimArraySpanSlab(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
                                             int64_t, int)
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDB)
		return;
	CPlateGirderApp* pRef = pDB->GetGirder(-1);
	CPlateBxFinder finder(pRef);
	// The list opens with the slab start even when the row begins further on, because DimBasePlan
	// lays its lengths from there. WalkRow then trims the first span to the part shown.
	if (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_SLAB, nullptr, nullptr, 1, 1))
		arr.Add(pBx->GetStation());
	CPlateBxFinder finderCB(pRef);
	for (CPlateBasicIndex* pBx = finderCB.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1); pBx;
	     pBx = finderCB.GetBxNext())
	{
		if (pBxStt && pBx->GetStation() < pBxStt->GetStation())
			continue;
		// Stopping here relies on the finder giving the Bx in station order. The supports beyond
		// are not needed, as the span that runs past the row's end is cut there.
		if (pBxEnd && pBx->GetStation() > pBxEnd->GetStation())
			break;
		// The reference girder's Bx hold no member sets: its supports are
		// known by their support flag.
		if (!pBx->IsState(BX_JIJUM) && !pBx->IsJijum())
			continue;
		const long nJijum = pRef->GetNumberJijumByBx(pBx);
		// The first and last supports are left out because the slab ends close the row: three
		// spans give the slab start, supports 1 and 2 and the slab end, hence three lengths.
		if (nJijum != 0 && nJijum != pDB->m_nQtyJigan)
			arr.Add(pBx->GetStation());
	}
	CPlateBxFinder finderEnd(pRef);
	if (CPlateBasicIndex* pBx = finderEnd.GetBxFirst(BX_END_SLAB, nullptr, nullptr, 1, 1))
		arr.Add(pBx->GetStation());
}

void CDimDBDeckBasePlan::GetDimArraySabogangRebar(CPlateBasicIndex* pBx, CDPointArray& arr, int bUpper)
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (!pDeck || !pBx)
		return;
	const BOOL bStt = pBx->IsState(BX_STT_SLAB | BX_STT_JOINT);
	if (bStt)
	{
		if (bUpper)
			arr.Add(CDPoint(1, pDeck->GetWidthBlockOut(1, 1)));
		arr.Add(CDPoint(1, pDeck->m_dCoverSd));
	}
	else if (pBx->IsState(BX_END_SLAB | BX_END_JOINT))
	{
		if (bUpper)
			arr.Add(CDPoint(1, pDeck->GetWidthBlockOut(0, 1)));
		arr.Add(CDPoint(1, pDeck->m_dCoverSd));
	}
	// Four lists, upper layer before lower and slab start before slab end: upper start 0, upper
	// end 1, lower start 2, lower end 3.
	const CDPointArray& groups = pDeck->m_arrCTCSabogang[2 * (bUpper ? 0 : 1) + (bStt ? 0 : 1)];
	// A group of no bars (a slab end shorter than its cover) spans nothing.
	for (INT_PTR i = 0; i < groups.GetSize(); ++i)
		if (groups[i].x >= 1.0)
			arr.Add(groups[i]);
}

void CDimDBDeckBasePlan::GetDimArraySinchukRebar(CPlateBasicIndex*, CDPointArray& arr)
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (!pDeck)
		return;
	// The cover comes first because the row is laid from the joint's edge into the slab. Both ends
	// share the same groups, so the Bx has no influence here.
	arr.Add(CDPoint(1, pDeck->m_dCoverSd));
	for (INT_PTR i = 0; i < pDeck->m_arrCTCSinchuk.GetSize(); ++i)
		arr.Add(pDeck->m_arrCTCSinchuk[i]);
}

void CDimDBDeckBasePlan::DimBasePlanEx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       CDPointArray& arrDim, CDoubleArray& arrLength, CString, int, int bLeft,
                                       long nDan, int)
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (!pDom || !pBxStt || !pBxEnd || !pDB || !pDeck || arrDim.GetSize() == 0)
		return;
	CLineInfoApp* pLine = pDB->GetLineInfoApp();
	CPlateGirderApp* pFirst = GetRowGirder(TRUE);
	CPlateGirderApp* pRow = GetRowGirder(bLeft);
	// The offset is taken once at the first Bx and kept for the whole row, which therefore runs
	// parallel to the line even where the slab's width changes.
	const double dOff = GetRowOffset(pBxStt, bLeft);
	const long s = bLeft ? 1 : 2;
	// S0 comes from the girder beside the row, with that girder's own slab end and skew. The
	// groups are counted from here, so S0 does not depend on which stretch is shown.
	const double S0 = pRow->GetStationBySc(pRow->GetSSS(OFF_STT_SLAB), dOff, pRow->GetAAA(OFF_STT_SLAB));
	const double Sa = pFirst->GetStationBySc(pBxStt->GetStation(), dOff, BxSkew(pBxStt));
	const double Sb = pFirst->GetStationBySc(pBxEnd->GetStation(), dOff, BxSkew(pBxEnd));
	auto beyond = [&](double st, double len) { return pLine ? pLine->GetStationByDisLength(st, len, dOff) : st + len; };

	CDimLineDavaro dim(pDom, pLine);
	dim.SetDirection(bLeft ? _T("TOP") : _T("BOTTOM"));
	dim.DimMoveToOnLine(Sa, dOff, nDan, 0, 1);
	if (pBxStt->IsState(BX_STT_JOINT))
	{
		const double W = pDeck->GetWidthUgan(1, s);
		dim.DimLineOverText(Num(W), CString(), 1, 0.0, 0, 1);
		dim.DimLineToOnLine(beyond(S0, W) - S0, CString(), CString(), 15, 0, 1);
	}
	std::vector<RowSegment> segs;
	for (INT_PTR i = 0; i < arrDim.GetSize(); ++i)
	{
		// A group without a matching length gets 0 and is dropped just below.
		RowSegment seg{arrDim[i].x, arrDim[i].y, i < arrLength.GetSize() ? arrLength[i] : 0.0};
		// A block-out of no width (bars laid into it) is no dimension.
		if (std::fabs(seg.dLen) < kNoLength)
			continue;
		segs.push_back(seg);
	}
	const BOOL bEndJoint = pBxEnd->IsState(BX_END_JOINT);
	WalkRow(dim, pLine, dOff, S0, Sa, Sb, pBxStt->IsState(BX_STT_JOINT), bEndJoint, segs);
	if (bEndJoint)
	{
		const double W = pDeck->GetWidthUgan(0, s);
		double S = S0;
		// The end joint starts where the groups end, so their real lengths are summed again from
		// S0. WalkRow has to run first, as it brings the pen to that point.
		for (const RowSegment& seg : segs)
			S = beyond(S, seg.dLen);
		dim.DimLineOverText(Num(W), CString(), 0, 0.0, 0, 1);
		dim.DimLineToOnLine(beyond(S, W) - S, CString(), CString(), 15, 0, 1);
	}
	*pDom << dim;
}

void CDimDBDeckBasePlan::DimBasePlan(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                     CDoubleArray& arrPos, CString, int bLeft, long nDan, int)
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDom || !pBxStt || !pBxEnd || !pDB || arrPos.GetSize() == 0)
		return;
	CLineInfoApp* pLine = pDB->GetLineInfoApp();
	CPlateGirderApp* pFirst = GetRowGirder(TRUE);
	CPlateGirderApp* pRow = GetRowGirder(bLeft);
	const double dOff = GetRowOffset(pBxStt, bLeft);
	const double S0 = pRow->GetStationBySc(pRow->GetSSS(OFF_STT_SLAB), dOff, pRow->GetAAA(OFF_STT_SLAB));
	const double Sa = pFirst->GetStationBySc(pBxStt->GetStation(), dOff, BxSkew(pBxStt));
	const double Sb = pFirst->GetStationBySc(pBxEnd->GetStation(), dOff, BxSkew(pBxEnd));

	CDimLineDavaro dim(pDom, pLine);
	dim.SetDirection(bLeft ? _T("TOP") : _T("BOTTOM"));
	dim.DimMoveToOnLine(Sa, dOff, nDan, 0, 1);
	if (pBxStt->IsState(BX_STT_JOINT))
	{
		const double W = pDB->m_dDisEnd[1];
		dim.DimLineOverText(Num(W), CString(), 1, 0.0, 0, 1);
		dim.DimLineToOnLine(W, CString(), CString(), 15, 0, 1);
	}
	// Each dimension writes its length: the total list starts at 0, but the
	// span list holds stations, and a span is not labelled by its station.
	std::vector<RowSegment> segs;
	// Stations 1000, 41000 and 91000 give lengths of 40000 and 50000. The first position only
	// serves as the start and is taken to lie at S0; a list of one position yields no length.
	for (INT_PTR k = 1; k < arrPos.GetSize(); ++k)
	{
		const double dLen = arrPos[k] - arrPos[k - 1];
		segs.push_back(RowSegment{1, dLen, dLen});
	}
	WalkRow(dim, pLine, dOff, S0, Sa, Sb, pBxStt->IsState(BX_STT_JOINT), pBxEnd->IsState(BX_END_JOINT), segs);
	if (pBxEnd->IsState(BX_END_JOINT))
	{
		const double W = pDB->m_dDisEnd[4];
		dim.DimLineOverText(Num(W), CString(), 0, 0.0, 0, 1);
		dim.DimLineToOnLine(W, CString(), CString(), 15, 0, 1);
	}
	*pDom << dim;
}

void CDimDBDeckBasePlan::DimBasePlanExSabogang(CDavaro* pDom, CPlateBasicIndex* pBx, CDPointArray& arr, int bLeft,
                                               int)
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDom || !pBx || !pDB || arr.GetSize() == 0)
		return;
	CLineInfoApp* pLine = pDB->GetLineInfoApp();
	CPlateGirderApp* pFirst = GetRowGirder(TRUE);
	const double dOff = GetRowOffset(pBx, bLeft);
	double S = pFirst->GetStationBySc(pBx->GetStation(), dOff, BxSkew(pBx));
	double dSign = 1.0;
	if (pBx->IsState(BX_STT_JOINT))
		S += pDB->m_dDisEnd[1];
	// From an end joint the row runs back into the slab, so the start is moved back by the joint's
	// width and the steps are made negative.
	if (pBx->IsState(BX_END_JOINT))
	{
		S -= pDB->m_dDisEnd[4];
		dSign = -1.0;
	}
	auto beyond = [&](double st, double len) { return pLine ? pLine->GetStationByDisLength(st, len, dOff) : st + len; };
	CDimLineDavaro dim(pDom, pLine);
	dim.SetDirection(bLeft ? _T("TOP") : _T("BOTTOM"));
	dim.DimMoveToOnLine(S, dOff, 0, 0, 1);
	double h = 10000;
	BOOL bAbove = FALSE;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const double n = arr[i].x, d = arr[i].y, T = n * d;
		if (std::fabs(T) < kNoLength)
			continue;
		CString sUp, sLo;
		// The last argument asks for two lines of text, so a group shorter than 3500 is split
		// above and below even next to a short single length.
		GetGroupTexts(n, d, T, h, bAbove, sUp, sLo, TRUE);
		// The length is measured forward from S and then given its sign, while S itself moves on
		// by the signed length.
		dim.DimLineToOnLine((beyond(S, T) - S) * dSign, Upper(sUp), sLo, 15, 0, 1);
		S = beyond(S, T * dSign);
	}
	*pDom << dim;
}

// ---- rows across the bridge ---------------------------------------------------

void CDimDBDeckBasePlan::DimPyungHDan(CDavaro* pDom, CPlateBasicIndex* pBx, unsigned long nFlag, int bLeft,
                                      long nDan, int, int)
{
	if (!pDom || !pBx || !m_pDataManage || !m_pDataManage->GetBridge() || !m_pDataManage->GetDeckData())
		return;
	// nRow counts the rows drawn, so the order outward is lower bars, upper bars, total, and a row
	// not asked for leaves no empty level.
	long nRow = 0;
	if (nFlag & 0x1)
	{
		CDPointArray arr;
		GetDimArrayHDanLowerRebar(pBx, arr);
		DimBaseHDanPyung(pDom, pBx, arr, _T("(하면)"), bLeft, nDan + nRow);
		++nRow;
	}
	if (nFlag & 0x2)
	{
		CDPointArray arr;
		GetDimArrayHDanUpperRebar(pBx, arr);
		DimBaseHDanPyung(pDom, pBx, arr, _T("(상면)"), bLeft, nDan + nRow);
		++nRow;
	}
	if (nFlag & 0x4)
	{
		CDPointArray arr;
		GetDimArrayHDanTotal(pBx, arr);
		DimBaseHDanPyung(pDom, pBx, arr, CString(), bLeft, nDan + nRow);
	}
}

void CDimDBDeckBasePlan::GetDimArrayHDanTotal(CPlateBasicIndex* pBx, CDPointArray& arr)
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDB || !pBx)
		return;
	// The edges are signed distances across the bridge: -5000 and 5000 give one space of 10000.
	arr.Add(CDPoint(1, pDB->GetDisSlabRightDom(pBx) - pDB->GetDisSlabLeftDom(pBx)));
}

void CDimDBDeckBasePlan::GetDimArrayHDanLowerRebar(CPlateBasicIndex* pBx, CDPointArray& arr)
{
	AppendGroupsAcross(m_pDataManage, pBx, FALSE, arr);
}

void CDimDBDeckBasePlan::GetDimArrayHDanUpperRebar(CPlateBasicIndex* pBx, CDPointArray& arr)
{
	AppendGroupsAcross(m_pDataManage, pBx, TRUE, arr);
}

void CDimDBDeckBasePlan::DimBaseHDanPyung(CDavaro* pDom, CPlateBasicIndex* pBx, CDPointArray& arr,
                                          CString strSuffix, int bLeft, long nDan)
{
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (!pDom || !pBx || !pDB || !pDeck || arr.GetSize() == 0)
		return;
	CDimDavaroEx dim(pDB, pDom);
	dim.SetDirection(bLeft ? _T("LEFT") : _T("RIGHT"));
	CPlateGirderApp* pRef = pDB->GetGirder(-1);
	const CDPoint vAng = BxSkew(pBx);
	// The station on the alignment of the skew line through the Bx (the
	// girder's own GetStationBySc takes lateral distances from the
	// alignment, so the alignment itself is distance 0).
	CPlateGirderApp* pBxGir = pBx->GetGirder() ? pBx->GetGirder() : pRef;
	const double S0 = pBxGir->GetStationBySc(pBx->GetStation(), 0.0, vAng);
	const double dLeftEdge = pDB->GetDisSlabLeftDom(pBx);
	const double dRightEdge = pDB->GetDisSlabRightDom(pBx);
	const double SL = pRef->GetStationBySc(S0, dLeftEdge, vAng);
	const double SR = pRef->GetStationBySc(S0, dRightEdge, vAng);
	// On a skewed line the two slab edges lie at different stations. With 980 and 1020, a left row
	// is set out from 980 and a right row from 1020, so it stays clear of the slab at both edges.
	const double dSta = bLeft ? std::min(SL, SR) : std::max(SL, SR);
	const double D = (dim.GetDimExo() + nDan * dim.GetDimLevelDis()) * dim.GetScaleDim();
	dim.DimBaseCurvePoint(CDPoint((bLeft ? -1.0 : 1.0) * D, dLeftEdge), 0);
	const double dCover = pDeck->m_dCoverSd;
	const BOOL bSuffix = !strSuffix.IsEmpty();
	if (bSuffix)
	{
		// Only the bar rows come with a suffix, and their groups do not contain the cover, so it
		// is added here and again at the far edge. The total row already runs from edge to edge.
		// The text is given with the move, which is why the line after it carries none.
		dim.DimCurveMoveTo(dSta, dLeftEdge, -1, 0, Num(dCover) + strSuffix, 0.0, 0, 0, 1);
		dim.DimCurveLineTo(dSta, dCover, CString(), CString(), -1, 0, 0, 0, 0.0, 0);
	}
	else
		dim.DimCurveMoveTo(dSta, dLeftEdge, -1, 0, CString(), 0.0, 0, 0, 0);
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		const double n = arr[i].x, d = arr[i].y;
		CString sUp, sLo;
		if (n != 1)
		{
			const double T = n * d;
			// The limit is strict: 10@200 makes 2000 and is split above and below, while 11@200
			// makes 2200 and stays on one line.
			if (T > 2000)
				sUp.Format(_T("%.0f@%s=%s"), n, (LPCTSTR)Num(d), (LPCTSTR)Num(T));
			else
			{
				sUp.Format(_T("%.0f@%s"), n, (LPCTSTR)Num(d));
				sLo.Format(_T("=%s"), (LPCTSTR)Num(T));
			}
		}
		else if (bSuffix && (i == 0 || i == arr.GetSize() - 1))
			sLo = Num(d);
		else
			sUp = Num(d);
		dim.DimCurveLineTo(dSta, n * d, sUp, sLo, -1, 0, 1, 0, 0.0, 0);
	}
	if (bSuffix)
		dim.DimCurveLineTo(dSta, dCover, Num(dCover), CString(), -1, 0, 0, 1, 0.0, 0);
	*pDom << dim;
}
