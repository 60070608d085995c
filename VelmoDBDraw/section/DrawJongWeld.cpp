// Fillet-weld marks of the girder detail elevation: horizontal stiffeners
// and flanges to the web, and the attached members to the web, each kind a
// few times at points clear of splices, plate changes and members.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/foundation/symbols/VelmoSymbolDom.h"
#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSplice.h"

#include <algorithm>
#include <cmath>

using namespace jong_common;

namespace jong_weld
{
// A web segment runs between neighbouring Bx of this mask: girder ends, web plate changes and
// splices. AddWeldJong's first pass tries one station per segment.
constexpr uint64_t kMaskWebSegments = BX_STT_GIRDER | BX_END_GIRDER | BX_WEB | BX_SPLICE;
constexpr uint64_t kMaskAttached = BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE;
// The two weld masks differ in the girder end they accept: the far end for a search forward from a
// flange plate change, the start for a search back from it.
constexpr uint64_t kMaskWeldAhead = BX_END_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_SPLICE;
constexpr uint64_t kMaskWeldBehind = BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_SPLICE;
// Clearances (mm).
constexpr double kWeldStiffSearch = 100.0;
// Serves as a stop near the end of the range: a stiffener less than this before the last Bx
// finishes the stiffener pass.
constexpr double kWeldStiffAhead = 300.0;
constexpr double kWeldSegmentEndClear = 100.0;
// Tested with a sign for stiffener marks, where a splice counts when it lies ahead, and as a plain
// distance for the attached members.
constexpr double kWeldSpliceNear = 1000.0;
constexpr double kWeldSpliceClear = 600.0;
constexpr double kWeldBxClear = 100.0;
// Goes in the last argument of DrawWeldMark, where AddWeldSplicePos passes an index from
// GetIndexBaseWeld instead.
constexpr long kWeldLookUp = -99;

// The splice nearest to a station, or null.
const CPlateBasicIndex* NearestSplice(const CPlateGirderApp* pGir, double s)
{
	return pGir->GetBxByStation(s, BX_SPLICE);
}

// The thicker of the two faces; callers shift the mark by half of it. No stiffener gives 0, which
// leaves the mark on the member's own x.
double FaceMax(const CVStiff* pV) { return pV != nullptr ? std::max(pV->m_dThick[0], pV->m_dThick[1]) : 0.0; }
}  // namespace jong_weld

// Runs three passes over the range, and in each the callback's return value says whether to go on
// to the next segment. bOnce therefore limits a pass, not the whole call: the stiffeners and both
// flanges can still get a mark each. The marks collect in sym and go to pDom in one step at the
// end.
void CVelmoDrawJong::AddWeldJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle,
                                 BOOL bFace, BOOL bOnce)
{
	using namespace jong_weld;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	// Without an end Bx the range runs to the girder's last one; sLast below bounds the stiffener
	// search.
	CPlateBasicIndex* pLast = pBxEnd != nullptr ? pBxEnd : CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	if (pLast == nullptr)
		return;
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const double s0 = pBxStt->GetStation(), sLast = pLast->GetStation();
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	JongStyle(m_pDataManage, &sym, kJongEnvDimension);
	// Yields 1 when the Bx handed to the mark is the range's own start and that start is a splice,
	// otherwise 0.
	auto first = [&](const CPlateBasicIndex* p) { return p == pBxStt && p->IsState(BX_SPLICE) ? 1 : 0; };
	// Consecutive Bx of a mask, the range's ends included.
	auto segments = [&](uint64_t dwMask, auto fn) {
		CPlateBxFinder finder(pGir);
		finder.SetIncludeBothPos(TRUE);
		CPlateBasicIndex* A = finder.GetBxFirst(dwMask, pBxStt, pLast, TRUE, TRUE);
		while (A != nullptr)
		{
			// GetBxNext continues from the position kept in finder, so the callbacks that need a
			// search of their own make a separate CPlateBxFinder.
			CPlateBasicIndex* B = finder.GetBxNext();
			if (B == nullptr || !fn(A, B))
				return;
			// The end of one segment is the start of the next: Bx at 0, 8000 and 20000 give the
			// pairs 0-8000 and 8000-20000. A single Bx gives no pair and no call.
			A = B;
		}
	};
	// Pass 1: horizontal stiffeners to the web.
	segments(kMaskWebSegments, [&](CPlateBasicIndex* A, CPlateBasicIndex* B) {
		const double m = (A->GetStation() + B->GetStation()) / 2;
		CPlateBasicIndex* b = nullptr;
		// Probes from the middle of the segment towards the end of the range. With A at 0 and B at
		// 8000 it looks at 4000, 4100, 4200 and so on, bounded by sLast and not by B, so the Bx
		// found may lie beyond this segment.
		for (double s = m; s <= sLast; s += kWeldStiffSearch)
		{
			b = pGir->GetBxByStation(s, 0);
			if (b != nullptr && b->IsState(BX_VSTIFF | BX_CROSSBEAM_VBRACING))
				break;
		}
		// Returning false here ends the whole pass, not just this segment.
		if (b == nullptr || b == pLast)
			return false;
		// With sLast at 20000, a stiffener at 19750 gives 20050 and ends the pass.
		double sm = b->GetStation() + kWeldStiffAhead;
		if (sm > sLast)
			return false;
		if (sm > B->GetStation() - kWeldSegmentEndClear)
			sm = m;
		(void)sm;
		const CWebHStiff* pH = b->GetWebHStiff();
		// A Bx without a horizontal stiffener record counts as zero rows on both sides, so the
		// test below moves on to the next segment before pH is used.
		const long nUp = pH != nullptr ? pH->GetUpperDan(bFace) : 0, nLow = pH != nullptr ? pH->GetLowerDan(bFace) : 0;
		if (nUp == 0 && nLow == 0)
			return true;
		// Upper rows are numbered from 0, so nUp = 2 reads row 1; the nUp > 0 test keeps the index
		// from becoming -1. The height stays 0 where IsCompressByJRib denies the stiffener at this
		// Bx.
		const double hU = nUp > 0 && b->IsCompressByJRib(TRUE) ? pH->GetHeightHStiffOnStt(nUp - 1, bFace, TRUE) : 0.0;
		const double hL = b->IsCompressByJRib(FALSE) ? pH->GetHeightHStiffOnStt(nLow + 2, bFace, TRUE) : 0.0;
		double tS = 0.0;
		if (hU != 0.0 || hL != 0.0)
		{
			const long nRow = hU != 0.0 ? (nUp != 1 ? 1 : 0) : (nLow != 1 ? 3 : 4);
			tS = pGir->GetJewonTotal(bFace ? 3 : 4, b, nRow, 0, 0, TRUE, TRUE).y;
		}
		// Draws one stiffener row. The station is halfway between the row's own start and end, not
		// the middle of the web segment; h is measured down from the girder top, and half of tS is
		// taken off as well.
		auto mark = [&](long nRow, double h) {
			const double ss = (pH->m_dSttSta[1][nRow] + pH->m_dEndSta[1][nRow]) / 2;
			const CPlateBasicIndex* pSp = NearestSplice(pGir, ss);
			// Set when the splice lies ahead of the mark by less than 1000. A splice at 12000 and
			// a mark at 11400 give -600, so near is 1; a mark at 12000 or beyond gives 0. It picks
			// the mark's code and is passed on as its side argument.
			const int near = pSp != nullptr && ss - pSp->GetStation() > -kWeldSpliceNear && ss - pSp->GetStation() < 0.0;
			const double y = JongTop(pGir, ss) - h - tS / 2;
			sym.DrawWeldMark(CDPoint(JongX(pGir, s0, ss), y), near ? 3 : 4, 2, b, -1.0, 6.0, 0.0, near, 0, dAngle, 1,
			                 "", 1, first(b), 0, 1, kWeldLookUp);
		};
		if (nUp > 0)
			mark(nUp - 1, hU);
		// Lower rows start at index 3, behind three places for upper rows, so nLow = 1 marks row
		// 3.
		if (nLow > 0)
			mark(nLow + 2, hL);
		// A segment without stiffener rows has already returned true above, so with bOnce the pass
		// goes on until it meets one that has them.
		return !bOnce;
	});
	// Passes 2 and 3: the web to the upper and to the lower flange.
	for (int nPass = 2; nPass <= 3; ++nPass)
	{
		const bool bUpper = nPass == 2;
		const uint64_t dwFlag = bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE;
		// Segments end at this flange's own plate changes, so the two flanges can be marked at
		// different stations.
		segments(BX_STT_GIRDER | BX_END_GIRDER | dwFlag | BX_SPLICE, [&](CPlateBasicIndex* A, CPlateBasicIndex* B) {
			const double m = (A->GetStation() + B->GetStation()) / 2;
			const CPlateBasicIndex* pSp = NearestSplice(pGir, m);
			// d is the middle's distance from the splice, negative when the splice lies ahead. The
			// mark is pushed away until it is 600 from it: with the splice at 10000, a middle at
			// 9800 moves to 9400 and one at 10100 moves to 10600.
			const double sp = pSp != nullptr ? pSp->GetStation() : m, d = m - sp;
			double s = m;
			if (d > -kWeldSpliceClear && d < 0.0)
				s = m - (kWeldSpliceClear - std::fabs(d));
			else if (d >= 0.0 && d < kWeldSpliceClear)
				s = m + (kWeldSpliceClear - std::fabs(d));
			CPlateBasicIndex* pChange = pGir->GetBxByStation(s, dwFlag);
			if (pChange == nullptr)
				pChange = CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
			const double su = pChange != nullptr ? pChange->GetStation() : s;
			// The push may have carried the mark over a plate change. It then goes halfway between
			// the middle and the change, which keeps it on the middle's side: middle 9800, pushed
			// to 9400, change at 9600 gives 9700.
			if ((su > std::min(m, s) && su < std::max(m, s)))
				s = (m + su) / 2;
			// Taken before the 100 mm shift below, so it tells on which side of the splice the
			// mark stood before that shift.
			const int after = sp > s ? 1 : 0;
			CPlateBasicIndex* pNear = pGir->GetBxByStation(s, 0);
			// Steps off a Bx that would coincide with the mark: a Bx at 9350 and a mark at 9400
			// give 9500.
			if (pNear != nullptr && std::fabs(pNear->GetStation() - s) < kWeldBxClear)
				s += kWeldBxClear;
			// Picks the Bx the mark refers to. Past the plate change it is the first stop from the
			// change towards B, before it the last stop between A and the change, and exactly on
			// it the Bx near the station. If none is found, no mark is drawn for the segment.
			CPlateBasicIndex* w = nullptr;
			if (s > su && pChange != nullptr)
				w = CPlateBxFinder(pGir).GetBxFirst(kMaskWeldAhead, pChange, B, TRUE, TRUE);
			else if (s < su && pChange != nullptr)
				w = CPlateBxFinder(pGir).GetBxLast(kMaskWeldBehind, A, pChange, TRUE, TRUE);
			else
				w = pNear;
			if (w != nullptr)
			{
				// Brings the mark to the flange's web side. With the design height based on the
				// upper flange JongTop needs no correction, otherwise the flange thickness comes
				// off it; at the bottom the thickness is added when the base is the lower flange.
				double y = 0.0;
				if (bUpper)
					y = JongTop(pGir, s) - (pOpt != nullptr && pOpt->GetDesignHeigtBaseUpper() ? 0.0 : JongPlateThick(A, 0, TRUE));
				else
					y = JongBottom(pGir, s) +
					    (pOpt != nullptr && pOpt->GetDesignHeigtBaseLower() == 1 ? JongPlateThick(A, 1, TRUE) : 0.0);
				sym.DrawWeldMark(CDPoint(JongX(pGir, s0, s), y), 2, bUpper ? 0 : 1, w, -1.0, 6.0, 0.0, after,
				                 bUpper ? 0 : 1, dAngle, 1, "", 1, first(w), 0, 1, kWeldLookUp);
			}
			// Unlike the stiffener pass, bOnce stops here after the first segment, even if that
			// segment found no Bx for a mark.
			return !bOnce;
		});
	}
	*pDom << sym;
}

// Draws at most one mark for each of three kinds: cross beam or bracing, support stiffener and
// jack-up stiffener. A flag stays set until its kind is drawn, so a member too close to a splice
// is passed over and the next one is tried.
void CVelmoDrawJong::AddWeldJongCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                          double dAngle)
{
	using namespace jong_weld;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation();
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	JongStyle(m_pDataManage, &sym, kJongEnvDimension);
	bool bCross = true, bJijum = true, bJackup = true;
	JongWalk(pBxStt, pBxEnd, kMaskAttached, [&](CPlateBasicIndex* pBx) {
		const double s = pBx->GetStation();
		const CPlateBasicIndex* pSp = NearestSplice(pGir, s);
		// Without a splice the distance is taken as 1001, just outside the limit, so the member
		// counts as clear.
		const bool bNearSplice = (pSp != nullptr ? std::fabs(pSp->GetStation() - s) : kWeldSpliceNear + 1.0) < kWeldSpliceNear;
		const double H = pGir->GetHeightGirderBySta(s, TRUE), bottom = JongBottom(pGir, s), x = JongX(pGir, s0, s);
		// While this mark is due, a Bx that is also a stiffener serves the cross beam alone, as
		// every path in the block returns. Once bCross is cleared, such a Bx reaches the tests
		// below.
		if (pBx->IsState(BX_CROSSBEAM_VBRACING) && bCross)
		{
			if (bNearSplice)
				return true;
			const CSection* pSec = pBx->GetSection();
			const long nKind = pSec != nullptr ? pSec->GetenDetType() : -1;
			const double y = bottom + H / 4;
			if (nKind == CSection::SECDET_CROSSBEAM && pSec->GetCrossBeam() != nullptr)
			{
				const CPlateCrossBeam* pCr = pSec->GetCrossBeam();
				// A cross beam of type 0 takes the same code as a bracing; the other types depend
				// on whether the Bx is a support.
				const long k1 = pCr->GetType() == 0 ? 5 : (pBx->IsJijum() ? 31 : 50);
				sym.DrawWeldMark(CDPoint(x - pCr->m_vTG / 2, y), k1, 2, pBx, -1.0, 6.0, 0.0, 1, 1, dAngle, 1, "", 1, 0,
				                 0, 1, kWeldLookUp);
			}
			else if (nKind == CSection::SECDET_VBRACING && pSec->GetVBracing() != nullptr)
				sym.DrawWeldMark(CDPoint(x - FaceMax(pSec->GetVStiff()) / 2, y), 5, 2, pBx, -1.0, 6.0, 0.0, 0, 1,
				                 dAngle, 1, "", 1, 0, 0, 1, kWeldLookUp);
			else
				return true;  // nothing to measure: the mark stays due
			bCross = false;
			return true;
		}
		if (pBx->IsState(BX_JIJUMSTIFF) && bJijum)
		{
			if (bNearSplice)
				return true;
			// Half the thicker face to the left puts the mark on the stiffener's side. The kinds
			// use different heights, a fifth of the girder here against a quarter for cross beams.
			sym.DrawWeldMark(CDPoint(x - FaceMax(pBx->GetJijumStiff()) / 2, bottom + 0.2 * H), 6, 2, pBx, -1.0, 6.0,
			                 0.0, 1, 1, dAngle, 1, "", 1, 0, 0, 1, kWeldLookUp);
			bJijum = false;
			return true;
		}
		if (pBx->IsState(BX_JACKUP) && bJackup)
		{
			if (bNearSplice)
				return true;
			const CJackupStiff* pJ = pBx->GetJackupStiff();
			// The stiffener's own height counts when it is set, else the girder's: 900 puts the
			// mark 300 above the bottom, while 0 on a 2400 girder puts it at 800.
			const double h = pJ != nullptr && pJ->m_dVL != 0.0 ? pJ->m_dVL : H;
			const double T = pJ != nullptr ? std::max(pJ->GetThick(TRUE), pJ->GetThick(FALSE)) : 0.0;
			sym.DrawWeldMark(CDPoint(x - T / 2, bottom + h / 3), 135, 2, pBx, -1.0, 6.0, 0.0, 0, 1, dAngle, 1, "", 1, 0,
			                 0, 1, kWeldLookUp);
			bJackup = false;
		}
		return true;
	});
	*pDom << sym;
}

// ---- butt welds at plate changes and welded splices -----------------------

namespace jong_butt_weld
{
constexpr double kLetterAbove = 6.0;
constexpr double kLetterRadius = 5.0;
constexpr double kSlopeDefault = 0.2;
constexpr long kLetterVariant = 3;
// Weld-table codes of the welded splice's plates.
constexpr long kWeldSpliceUpper = 200, kWeldSpliceLower = 201, kWeldSpliceWeb = 202;

// The thickness-transition slope text "1 : n": the run and rise of a plate
// change kept in the detail settings of the bridge's centre-line girder
// (the other-detail step; a new bridge has run 2.5, rise 1.0); without
// both values the slope of one in five.
CString SlopeText(CDataManage* pDataManage)
{
	double ratio = kSlopeDefault;
	CDararIzidurApp* pBridge = pDataManage != nullptr ? pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pCentre = pBridge != nullptr ? pBridge->GetGirder(-1) : nullptr;
	const CPlateSangSeDo* pDetail = pCentre != nullptr ? pCentre->GetSangse() : nullptr;
	if (pDetail != nullptr)
	{
		const double dRun = detail_fields::TaperRatioW(*pDetail);
		const double dRise = pDetail->m_dFactDetail[1];
		// Both values must be nonzero, since the ratio divides by the run and the text divides by
		// the ratio. Run 2.5 and rise 1.0 give 0.4 and the text "1 : 2.5"; the default gives "1 :
		// 5.0".
		if (dRun != 0.0 && dRise != 0.0)
			ratio = dRise / dRun;
	}
	CString s;
	s.Format("1 : %.1f", 1.0 / ratio);
	return s;
}
}  // namespace jong_butt_weld

// Draws the current letter and advances cMark through the reference, so numbering carries on
// across plate kinds, and across methods if the caller passes the same variable. The letter
// advances even when the standard options are missing and nothing is drawn.
void CVelmoDrawJong::WeldLetter(CVelmoSymbolDom& sym, char& cMark, double x, double yL)
{
	using namespace jong_butt_weld;
	const char c = cMark;
	cMark = static_cast<char>(c + 1);
	const double DS = sym.GetScaleDim();
	if (m_pDataManage != nullptr && m_pDataManage->GetOptionStd() != nullptr)
	{
		CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
		pOpt->SetEnvType(&sym, kJongEnvWeld, 0, -1);
		CString s;
		s.Format("\"%c\"", c);
		sym.TextOut(x, yL + kLetterAbove * DS, s);
		// The circle needs another style than the text. sym is left in it, which is why callers
		// set the dimension style again before the weld mark.
		pOpt->SetEnvType(&sym, kJongEnvDimension, kLetterVariant, -1);
		sym.Circle(x, yL, kLetterRadius * DS, 0, 0.0);
	}
}

void CVelmoDrawJong::WeldSlope(CVelmoSymbolDom& sym, double x, double yT, bool bUpperOrWeb, long i)
{
	using namespace jong_butt_weld;
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const long b = pOpt != nullptr ? pOpt->GetDesignHeigtBase() : 3;
	// The symbol's angle is fixed at about 11.3 degrees, whatever slope the text states.
	const double theta = std::atan2(1.0, 5.0);
	const CString sSlope = SlopeText(m_pDataManage);
	if (bUpperOrWeb)
	{
		// i mirrors the symbol left to right and r flips it up or down with the design-height
		// base. With base 3 and i = 0, r is -1 and the angle is pi + theta; the lower branch gives
		// the same angle, as its r is 1.
		const double r = b == 0 || b == 2 ? 1.0 : -1.0;
		sym.GiSiText(x, yT, i == 1 ? r * theta : M_PI - r * theta, sSlope, "", i, 0);
	}
	else
	{
		const double r = b == 0 || b == 3 ? 1.0 : -1.0;
		sym.GiSiText(x, yT, i == 1 ? -r * theta : M_PI + r * theta, "", sSlope, i, 0);
	}
}

// Visits the plate changes of the upper flange, then the lower flange, then the web, so the
// letters run through one kind before the next starts.
void CVelmoDrawJong::AddWeldJongFlange(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle,
                                       long nReserved, char& cMark, int nUpperType, int nLowerType, BOOL bMark)
{
	(void)nReserved;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const BOOL bBaseUpper = pOpt != nullptr && pOpt->GetDesignHeigtBaseUpper() == 1;
	const BOOL bBaseLower = pOpt != nullptr && pOpt->GetDesignHeigtBaseLower() == 1;
	const double s0 = pBxStt->GetStation();
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	auto mark40 = [&]() { JongStyle(m_pDataManage, &sym, kJongEnvDimension); };
	for (long nKind = 0; nKind < 3; ++nKind)
	{
		const uint64_t dwFlag = nKind == 0 ? BX_UPPERFLANGE : (nKind == 1 ? BX_LOWERFLANGE : BX_WEB);
		JongWalk(pBxStt, pBxEnd, dwFlag, [&](CPlateBasicIndex* pBx) {
			// Plates are needed on both sides before their thicknesses are compared.
			if (pBx->GetFactChain(nKind, TRUE) == nullptr || pBx->GetFactChain(nKind, FALSE) == nullptr)
				return false;
			// Welded splices are marked by AddWeldSplicePos, so a plate change at a splice does
			// not get two marks.
			if (pBx->IsState(BX_SPLICE))
				return true;
			const double s = pBx->GetStation(), x = JongX(pGir, s0, s);
			const double t1 = JongPlateThick(pBx, nKind, TRUE), t2 = JongPlateThick(pBx, nKind, FALSE);
			const double tm = std::min(t1, t2);
			// 1 when the plate on the TRUE side is thicker; equal plates give 0. For 20 and 28, tm
			// is 20 and thicker is 0.
			const long thicker = t1 > t2 ? 1 : 0;
			if (nKind == 2)
			{
				const double yM = (JongBottom(pGir, s) + JongTop(pGir, s)) / 2;
				if (bMark)
					WeldLetter(sym, cMark, x, yM);
				mark40();
				sym.DrawWeldMark(CDPoint(x, yM - tm), 2, 2, pBx, -1.0, 6.0, 0.0, 1, 1, dAngle, 0, "", 1, 0, 0, 1, -99);
				return true;
			}
			const bool bUpper = nKind == 0;
			const double E = bUpper ? JongTop(pGir, s) : JongBottom(pGir, s);
			if (bMark)
				WeldLetter(sym, cMark, x, E);
			// yW carries the weld mark and yT the slope text. With plates of 20 and 28 and the
			// upper base set, both move to E + 20, the thinner plate's outer face; without it yW
			// stays on E and yT goes to E - 20. The lower flange mirrors this.
			double yW = E, yT = E;
			if (bUpper)
			{
				if (bBaseUpper)
					yW = yT = E + tm;
				else
					yT = E - tm;
			}
			else if (!bBaseLower)
				yW = yT = E - tm;
			else
				yT = E + tm;
			// 1 in the cases where yW was moved off E, and also when the plates are equally thick.
			const int e = (bUpper ? bBaseUpper : !bBaseLower) || t1 == t2 ? 1 : 0;
			mark40();
			sym.DrawWeldMark(CDPoint(x, yW), nKind, nKind, pBx, -1.0, 10.0, 0.0, thicker, bUpper ? 1 : 0, dAngle, 0, "",
			                 bUpper ? nUpperType : nLowerType, 0, 0, e, -99);
			// Equal plates have no taper, so no slope is written.
			if (t1 != t2)
				WeldSlope(sym, x, yT, bUpper, thicker);
			return true;
		});
	}
	*pDom << sym;
}

// Marks the butt welds at welded splices: the web first, then the upper and the lower flange, with
// the letters following that order.
void CVelmoDrawJong::AddWeldSplicePos(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle,
                                      char& cMark, int nUpperType, int nLowerType, BOOL bMark)
{
	using namespace jong_butt_weld;
	if (pDom == nullptr || pBxStt == nullptr || pBxStt->GetGirder() == nullptr || m_pDataManage == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	CPlateBasicIndex* pLast = pBxEnd != nullptr ? pBxEnd : CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	if (pBridge == nullptr || pLast == nullptr)
		return;
	const double s0 = pBxStt->GetStation(), sMid = (s0 + pLast->GetStation()) / 2;
	CVelmoSymbolDom sym(pDom, m_pDataManage);
	// Passes: web, upper flange, lower flange.
	const long kKinds[3] = {2, 0, 1};
	for (long nKind : kKinds)
	{
		// Reset for each kind, because the walk below clears it past the middle of the range and
		// does not set it again.
		long first = 1;
		JongWalk(pBxStt, pBxEnd, BX_SPLICE, [&](CPlateBasicIndex* pBx) {
			const CPlateSplice* pSp = pBx->GetSplice();
			// Bolted splices, and Bx without a splice record, have no butt weld to mark.
			if (pSp == nullptr || pSp->m_bSpliceBolt != 0)
				return true;
			if (pBx->GetFactChain(nKind, TRUE) == nullptr || pBx->GetFactChain(nKind, FALSE) == nullptr)
				return false;
			const double s = pBx->GetStation(), x = JongX(pGir, s0, s);
			// For a range from 0 to 30000, a splice at 15000 still has first = 1 and one at 20000
			// has 0. The value sets the mark's side and also the direction of the slope symbol.
			if (s > sMid)
				first = 0;
			const double t1 = JongPlateThick(pBx, nKind, TRUE), t2 = JongPlateThick(pBx, nKind, FALSE);
			const double tm = std::min(t1, t2);
			double yL = 0.0, yW = 0.0, yT = 0.0;
			if (nKind == 2)
			{
				yL = (JongBottom(pGir, s) + JongTop(pGir, s)) / 2;
				yW = yT = yL + tm;
			}
			else if (nKind == 0)
			{
				yL = yT = JongTop(pGir, s);
				// Starts from the flange thickness that GetThickFlangeByBase reports for the
				// design-height base: 28 with a thinner plate of 20 puts the mark 8 below the top,
				// 0 puts it 20 above.
				yW = yL - pGir->GetThickFlangeByBase(s, TRUE) + tm;
			}
			else
			{
				yL = yT = JongBottom(pGir, s);
				yW = yL + pGir->GetThickFlangeByBase(s, FALSE) - tm;
			}
			if (bMark)
				WeldLetter(sym, cMark, x, yL);
			JongStyle(m_pDataManage, &sym, kJongEnvDimension);
			// The code selects the plate's row, and GetIndexBaseWeld turns it into the index for
			// this Bx.
			const long nCode = nKind == 2 ? kWeldSpliceWeb : (nKind == 0 ? kWeldSpliceUpper : kWeldSpliceLower);
			sym.DrawWeldMark(CDPoint(x, yW), nKind, nKind, pBx, -1.0, 12.0, 0.0, first, nKind == 1 ? 0 : 1, dAngle, 0,
			                 "", nKind == 1 ? nLowerType : nUpperType, 0, 1, nKind == 1 ? 0 : 1,
			                 pBridge->GetIndexBaseWeld(nCode, nCode, pBx));
			if (t1 != t2)
				WeldSlope(sym, x, yT, nKind != 1, first);
			return true;
		});
	}
	*pDom << sym;
}
