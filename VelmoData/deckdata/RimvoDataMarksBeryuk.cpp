// Plan marks of the distribution bars: the slab-end zones at each corner of
// the slab, the general zone of the first and last span and the support
// zones over the intermediate supports.  The upper face is labelled along
// a line from the left side line, the lower face from the right one; the
// groups of further cycles move along the side line so that they stand
// apart on the drawing.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoMarkTools.h"
#include "VelmoData/deckdata/RimvoQueryTools.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace rimvo_marks_beryuk
{
using namespace rimvo_marks;
namespace names = deck_names;

// Where the upper-face end marks stand from the slab end, and how far
// beyond the end of the slab taper the lower-face ones stand.
constexpr double kDanUpperTarget = 500.0;
constexpr double kDanSkewUpperTarget = 300.0;
constexpr double kBeyondTaper = 200.0;
// The general-zone marks stand this far beyond the first lap joint; the
// support marks this far inside the span from the support.
constexpr double kGenBeyondJoint = 1000.0;
constexpr double kSupportInside = 3000.0;

// Strips of the slab in the order a face visits them: the upper face from
// the left (left cantilever, centre, right cantilever), the lower face
// from the right.
constexpr long kStripLeft = 0, kStripRight = 1, kStripCentre = 2;
inline const long kStripsUpper[3] = {kStripLeft, kStripCentre, kStripRight};
inline const long kStripsLower[3] = {kStripRight, kStripCentre, kStripLeft};

const char* StripLetter(long nStrip)
{
	return nStrip == kStripLeft ? names::kPlanStripLeft
	                            : (nStrip == kStripRight ? names::kPlanStripRight : names::kPlanStripCentre);
}

// The places every distribution mark of a span is measured from.
struct SideLines
{
	double sS = 0.0, sE = 0.0;    // slab start and end stations
	double dLS = 0.0, dRS = 0.0;  // side lines serving the slab start
	double dLE = 0.0, dRE = 0.0;  // side lines serving the other end
	double tLS = 0.0, tRS = 0.0;  // side-line stations at the slab-end lines
	double tLE = 0.0, tRE = 0.0;
};

SideLines MakeSideLines(const CRimvoData& deck, const CRimvoBridge& p)
{
	SideLines s;
	s.sS = p.GetSSS(-1, rimvo_query::kSlabStt);
	s.sE = p.GetSSS(-1, rimvo_query::kSlabEnd);
	s.dLS = deck.GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	s.dRS = deck.GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	s.dLE = deck.GetSideBarDistFromCenterGir(SECTION_DAN, TRUE);
	s.dRE = deck.GetSideBarDistFromCenterGir(SECTION_DAN, FALSE);
	const CDPoint aStt = p.GetAAA(-1, rimvo_query::kSlabStt);
	const CDPoint aEnd = p.GetAAA(-1, rimvo_query::kSlabEnd);
	s.tLS = p.GetStationBySc(-1, s.sS, s.dLS, aStt);
	s.tRS = p.GetStationBySc(-1, s.sS, s.dRS, aStt);
	s.tLE = p.GetStationBySc(-1, s.sE, s.dLE, aEnd);
	s.tRE = p.GetStationBySc(-1, s.sE, s.dRE, aEnd);
	return s;
}

// Across the slab at the station: towards the right side line for the
// upper face, towards the left one for the lower face.
CDPoint Across(const CLineInfo& line, double dSta, BOOL bUpper)
{
	const CDPoint a = line.GetAngleAzimuth(dSta);
	return bUpper ? CDPoint(a.y, -a.x) : CDPoint(-a.y, a.x);
}

CDPoint OnSideLine(const CRimvoBridge& p, double dSta, double dOffset)
{
	return p.GetXyGirderDis(-1, dSta, dOffset, CDPoint(0.0, 1.0));
}

// One group per strip of one cycle: the strip's bars from the base point
// (bars at or beyond the slab middle left out), those of the cycle kept.
// pointAt gives the point of a bar at its distance from the base.
template <class PointAt>
void StripGroups(CRimvoData& deck, CRimvoData::MarkList& list, BOOL bDanbu, BOOL bUpper, const CDoubleArray& offs,
                 double dLimit, long nCycle, long nCycles, PointAt pointAt, const std::function<CString(long)>& name)
{
	long nPrev = 0;
	const long* pStrips = bUpper ? kStripsUpper : kStripsLower;
	for (int iStrip = 0; iStrip < 3; ++iStrip)
	{
		const long nStrip = pStrips[iStrip];
		const long n = deck.GetsuBeryukAtCantilever(nStrip, bDanbu, bUpper);
		// A strip takes its own bars: those after every strip visited
		// before it.
		const long nFrom = nPrev;
		nPrev += std::max(n, 0L);
		if (n <= 0)
			continue;
		CDPointArray pts;
		for (long i = nFrom; i < nFrom + n && i < offs.GetSize(); ++i)
			if (offs.GetAt(i) < dLimit)
				pts.Add(pointAt(offs.GetAt(i)));
		Append(list, name(nStrip), deck.GetDimArrByCycle(pts, nCycle, nCycles));
	}
}

CString DanName(BOOL bStt, BOOL bUpper, bool bOneCycle, long nStrip, long nCycle)
{
	const char* pszStrip = StripLetter(nStrip);
	if (bOneCycle)
		return Name(bUpper ? (bStt ? names::kFmtPlanBeryukDanUpperStt : names::kFmtPlanBeryukDanUpperEnd)
		                   : (bStt ? names::kFmtPlanBeryukDanLowerStt : names::kFmtPlanBeryukDanLowerEnd),
		            pszStrip);
	return Name(bUpper ? (bStt ? names::kFmtPlanBeryukDanUpperSttCycle : names::kFmtPlanBeryukDanUpperEndCycle)
	                   : (bStt ? names::kFmtPlanBeryukDanLowerSttCycle : names::kFmtPlanBeryukDanLowerEndCycle),
	            pszStrip, nCycle + 1);
}

// Bar offsets of the end-zone distribution run of the face from its side
// line (the lower face's run read from the right), 0 first.
CDoubleArray DanOffsets(const CRimvoData& deck, BOOL bUpper)
{
	const CDPointArray& run = deck.m_arrCTCBeryukDan[bUpper ? 0 : 1];
	return RunningSums(bUpper ? run : Reversed(run), true);
}

// Expansion-joint width at the slab start or end; 0 when the main bars
// run into the block-out.
double JointWidth(const CRimvoData& deck, const CRimvoBridge& p, BOOL bStt)
{
	return deck.m_bInstallMainRebarAtBlockOut != 0 ? 0.0 : p.GetBlockOutWidthOption(bStt);
}

// Main-bar runs the marks are set between: the upper layer's left edge
// line, the lower layer's right edge line.
const CDPointArray& MainRun(const CRimvoData& deck, BOOL bUpper)
{
	return deck.m_arrCTCMainRebar[bUpper ? 0 : 4];
}

// What the end-zone marks of one face at one slab end are set from.
struct DanFrame
{
	const CRimvoBridge* p = nullptr;
	const CLineInfo* pLine = nullptr;
	SideLines sl;
	double h = 0.0;     // half the slab width where the side lines are taken
	double c = 0.0;     // side cover at the slab end
	CDoubleArray offs;  // bar offsets from the face's side line
	long nCycles = 0;
	double step = 0.0;  // cycle step on the drawing
};

// False without a road line.
bool MakeDanFrame(const CRimvoData& deck, BOOL bStt, BOOL bUpper, double dScale, DanFrame& f)
{
	f.p = deck.GetBridgeLink();
	f.pLine = f.p ? f.p->GetLine() : nullptr;
	if (f.pLine == nullptr)
		return false;
	f.sl = MakeSideLines(deck, *f.p);
	// Bars are labelled up to the slab middle.  The side lines of both slab
	// ends lie at their offsets near the slab start, so the middle is
	// measured from them with the slab width there, on either face (as the
	// general-zone marks do).
	f.h = f.p->GetWidthAct(f.sl.sS) * 0.5;
	f.c = deck.GetLengthCoverSd(bStt, 0);
	f.offs = DanOffsets(deck, bUpper);
	f.nCycles = static_cast<long>(deck.m_arrRebarCycleJongLeft.size());
	f.step = kCycleStepOnDrawing * dScale;
	return true;
}

// The lower-face end marks: each cycle's groups across the slab from the
// right side line, at the main-bar midpoint of the run nearest to the
// given distance beyond the taper of line nTaperLine, measured from the
// side-line station dBase.
void LowerDanMarks(CRimvoData& deck, CRimvoData::MarkList& list, const DanFrame& f, BOOL bStt,
                   const CDPointArray& run, double dBase, long nTaperLine)
{
	for (long e = 0; e < f.nCycles; ++e)
	{
		const double t = deck.GetLengthSlabToTaper(bStt, nTaperLine) + kBeyondTaper + e * f.step;
		const double m = deck.GetNearstMidPointAtCTCArr(run, t);
		const double dOffset = bStt ? f.sl.dRS : f.sl.dRE;
		const double dSta = f.pLine->GetStationByDisLength(dBase, bStt ? m + f.c : -(m + f.c), dOffset);
		const CDPoint b = OnSideLine(*f.p, dSta, dOffset);
		const CDPoint u = Across(*f.pLine, dSta, FALSE);
		StripGroups(
		    deck, list, TRUE, FALSE, f.offs, f.h - deck.m_dCoverSd, e, f.nCycles, [&](double d) { return b + u * d; },
		    [&](long nStrip) { return DanName(bStt, FALSE, f.nCycles == 1, nStrip, e); });
	}
}

double SupportStation(const CRimvoBridge& p, long nSupport)
{
	auto at = [&](long nG) {
		CPlateBasicIndex* pBx = p.GetBxOnJijum(nG, nSupport);
		return pBx ? p.GetBxStation(pBx) : p.GetStationOnJijum(-1, nSupport);
	};
	return (at(0) + at(p.GetGirdersu() - 1)) / 2.0;
}
}  // namespace rimvo_marks_beryuk

void CRimvoData::MakeRebarMarkPosPlanBeryukDanAtNoSkew(MarkList& list, BOOL bStt, BOOL bUpper, double dScale)
{
	using namespace rimvo_marks_beryuk;
	DanFrame f;
	if (!MakeDanFrame(*this, bStt, bUpper, dScale, f))
		return;
	const CDPointArray run = bStt ? MainRun(*this, bUpper) : Reversed(MainRun(*this, bUpper));
	if (!bUpper)
	{
		LowerDanMarks(*this, list, f, bStt, run, bStt ? f.sl.tRS : f.sl.tRE, JONGBASEPOS_SLABRIGHT);
		return;
	}
	const SideLines& sl = f.sl;
	for (long e = 0; e < f.nCycles; ++e)
	{
		const double m = GetNearstMidPointAtCTCArr(run, kDanUpperTarget + e * f.step);
		const double j = JointWidth(*this, *f.p, bStt);
		const double dOffset = bStt ? sl.dLS : sl.dLE;
		const double dSta =
		    f.pLine->GetStationByDisLength(bStt ? sl.tLS : sl.tLE, bStt ? m + f.c + j : -(m + f.c + j), dOffset);
		const CDPoint b = OnSideLine(*f.p, dSta, dOffset);
		const CDPoint u = Across(*f.pLine, dSta, bUpper);
		StripGroups(
		    *this, list, TRUE, bUpper, f.offs, f.h - m_dCoverSd, e, f.nCycles, [&](double d) { return b + u * d; },
		    [&](long nStrip) { return DanName(bStt, bUpper, f.nCycles == 1, nStrip, e); });
	}
}

void CRimvoData::MakeRebarMarkPosPlanBeryukDanAtSkew(MarkList& list, BOOL bStt, BOOL bUpper, double dScale)
{
	using namespace rimvo_marks_beryuk;
	DanFrame f;
	if (!MakeDanFrame(*this, bStt, bUpper, dScale, f))
		return;
	const CRimvoBridge* p = f.p;
	const SideLines& sl = f.sl;
	const long nEndKind = bStt ? rimvo_query::kSlabStt : rimvo_query::kSlabEnd;

	if (bUpper)
	{
		// The bars run parallel to the skewed slab-end line: from the left
		// corner towards the right one along that line.
		const CDPointArray& run = m_arrCTCSabogang[bStt ? 0 : 1];
		if (run.GetSize() == 0)
			return;
		CDPoint corners[4];
		if (!p->GetXySss(nEndKind, corners))
			return;
		const CDPoint k = rimvo_query::Unit(corners[0] - corners[3]);
		const double j = JointWidth(*this, *p, bStt);
		for (long e = 0; e < f.nCycles; ++e)
		{
			const double m = GetNearstMidPointAtCTCArr(run, kDanSkewUpperTarget + e * f.step);
			const double dOffset = bStt ? sl.dLS : sl.dLE;
			const double dSta =
			    f.pLine->GetStationByDisLength(bStt ? sl.tLS : sl.tLE, bStt ? m + f.c + j : -(m + f.c + j), dOffset);
			const CDPoint b = OnSideLine(*p, dSta, dOffset);
			const double L = p->GetLengthDimType(-1, bStt ? sl.sS : sl.sE, dSta, 0.0);
			const CDPoint v = bStt ? p->GetAngleOffset(-1, sl.tLS, p->GetAAA(-1, nEndKind), L)
			                       : p->GetAngleOffset(-1, sl.sE, p->GetAAA(-1, nEndKind), -L);
			const double vy = std::fabs(v.y);
			StripGroups(
			    *this, list, TRUE, TRUE, f.offs, f.h - m_dCoverSd, e, f.nCycles,
			    [&](double d) { return vy == 0.0 ? b : b - k * (d / vy); },
			    [&](long nStrip) { return DanName(bStt, TRUE, f.nCycles == 1, nStrip, e); });
		}
		return;
	}

	// Lower face: from the later start (earlier end) of the two side lines,
	// the right one on a tie.
	const bool bLeftTaken = bStt ? sl.tLS > sl.tRS : sl.tLE < sl.tRE;
	const double dBase = bStt ? (bLeftTaken ? sl.tLS : sl.tRS) : (bLeftTaken ? sl.tLE : sl.tRE);
	// The marks are measured back from the slab end concerned, so the main
	// bars they stand between are read from that end too.
	const CDPointArray run = bStt ? MainRun(*this, FALSE) : Reversed(MainRun(*this, FALSE));
	LowerDanMarks(*this, list, f, bStt, run, dBase, bLeftTaken ? JONGBASEPOS_SLABLEFT : JONGBASEPOS_SLABRIGHT);
}

void CRimvoData::MakeRebarMarkPosPlanBeryukGen(long nJigan, MarkList& list, BOOL bUpper, double dScale)
{
	using namespace rimvo_marks_beryuk;
	const CRimvoBridge* p = EndSpanBridge(*this, nJigan);
	if (p == nullptr)
		return;
	const CLineInfo* pLine = p->GetLine();
	const bool bFirst = nJigan == 0;
	const SideLines sl = MakeSideLines(*this, *p);
	const CDPointArray run = bFirst ? MainRun(*this, bUpper) : Reversed(MainRun(*this, bUpper));
	const double j = bUpper ? JointWidth(*this, *p, bFirst) : 0.0;
	const double c = GetLengthCoverSd(bFirst, 0);
	const CDPointArray& genRun = m_arrCTCBeryukCen[bUpper ? 0 : 1];
	const CDoubleArray offs = RunningSums(bUpper ? genRun : Reversed(genRun), true);
	const double h = p->GetWidthAct(sl.sS) * 0.5;
	const double step = kCycleStepOnDrawing * dScale;
	// Passes and the cycle stride, both read for the upper face.
	const long w = GetsuRealCycle(0, TRUE);
	const long D = GetBesu(0, TRUE);
	const long nCycles = static_cast<long>(m_arrRebarCycleJongLeft.size());
	const double s0 = GetStationMainRebarPos(bFirst, 0);
	const double dOffset = bUpper ? (bFirst ? sl.dLS : sl.dLE) : (bFirst ? sl.dRS : sl.dRE);

	for (long i = 0; i < w; ++i)
	{
		const long k = i * D;
		// A pass whose cycle record is missing has nothing to label.
		if (k < 0 || k >= nCycles)
			continue;
		const CDoubleArray& joints = bUpper ? m_arrRebarCycleJongLeft[k].m_dArrJointUp
		                                    : m_arrRebarCycleJongLeft[k].m_dArrJointDn;
		const double f = joints.GetSize() > 0 ? joints.GetAt(0) : 0.0;
		const double m = GetNearstMidPointAtCTCArr(run, i * step + f + kGenBeyondJoint);
		const double d = bFirst ? m + c + j : -(m + c + j);
		const double dSta = pLine->GetStationByDisLength(s0, d, dOffset);
		if (!IsPehapCycle(JONGBASEPOS_SLABLEFT, k))
			continue;
		const CDPoint b = OnSideLine(*p, dSta, dOffset);
		const CDPoint u = Across(*pLine, dSta, bUpper);
		StripGroups(
		    *this, list, FALSE, bUpper, offs, h - m_dCoverSd, i, w, [&](double dd) { return b + u * dd; },
		    [&](long nStrip) {
			    if (nCycles == 1)
				    return Name(bUpper ? names::kFmtPlanBeryukGenUpper : names::kFmtPlanBeryukGenLower,
				                StripLetter(nStrip), nJigan + 1);
			    return Name(bUpper ? names::kFmtPlanBeryukGenUpperCycle : names::kFmtPlanBeryukGenLowerCycle,
			                StripLetter(nStrip), nJigan + 1, k + 1);
		    });
	}
}

void CRimvoData::MakeRebarMarkPosPlanBeryukJijum(long nJigan, MarkList& list, BOOL bUpper, double dScale)
{
	using namespace rimvo_marks_beryuk;
	const CRimvoBridge* p = GetBridgeLink();
	const CLineInfo* pLine = p ? p->GetLine() : nullptr;
	if (pLine == nullptr)
		return;
	const long nSpans = p->GetQtyJigan();
	// Support zones stand only over intermediate supports: a single span has
	// none, its slab ends being end zones of their own.
	if (nSpans < 2)
		return;
	const bool bLast = nJigan != 0 && nJigan == nSpans - 1;
	const SideLines sl = MakeSideLines(*this, *p);
	const CDPointArray& R = MainRun(*this, bUpper);
	const CDPointArray Rrev = Reversed(R);
	const double S0 = SupportStation(*p, nJigan);
	const double S1 = SupportStation(*p, nJigan + 1);
	const bool bBlockOut = bUpper && m_bInstallMainRebarAtBlockOut == 0;
	const double bS = bBlockOut ? GetWidthBlockOut(TRUE, JONGBASEPOS_SLABLEFT) : 0.0;
	const double bE = bBlockOut ? GetWidthBlockOut(FALSE, JONGBASEPOS_SLABLEFT) : 0.0;
	const double cS = GetLengthCoverSd(TRUE, 0);
	const double cE = GetLengthCoverSd(FALSE, 0);
	const CDPointArray& Q = m_arrCTCBeryukJijum[bUpper ? 0 : 1];
	const long K = static_cast<long>(m_arrRebarCycleJongLeft.size());
	const double step = kCycleStepOnDrawing * dScale;
	const double o = bUpper ? sl.dLS : sl.dRS;
	const double oE = bUpper ? sl.dLE : sl.dRE;
	const double dBaseOffset = nJigan == 0 ? o : oE;

	auto group = [&](double dSta, long nSupport, long nCycle) {
		const CDPoint b = OnSideLine(*p, dSta, dBaseOffset);
		const CString sName =
		    K == 1 ? Name(bUpper ? names::kFmtPlanBeryukSupportUpper : names::kFmtPlanBeryukSupportLower, nSupport)
		           : Name(bUpper ? names::kFmtPlanBeryukSupportUpperCycle : names::kFmtPlanBeryukSupportLowerCycle,
		                  nSupport, nCycle + 1);
		MakeRebarMarkPosPlanBeryukSub(list, b, Across(*pLine, dSta, bUpper), Q, sName, nCycle, bUpper, dScale);
	};
	for (long nCyc = 0; nCyc < K; ++nCyc)
	{
		if (nJigan == 0)
		{
			const double s0 = GetStationMainRebarPos(TRUE, 0);
			const double t = pLine->GetLengthByDis(s0, S1, o) - kSupportInside + nCyc * step;
			const double m = GetNearstMidPointAtCTCArr(R, t);
			group(pLine->GetStationByDisLength(s0, m + bS + cS, o), 1, nCyc);
		}
		else if (bLast)
		{
			const double s0 = GetStationMainRebarPos(FALSE, 0);
			const double t = pLine->GetLengthByDis(S0, s0, oE) - kSupportInside - nCyc * step;
			const double m = GetNearstMidPointAtCTCArr(Rrev, t);
			group(pLine->GetStationByDisLength(s0, -(m + bE + cE), oE), nJigan, nCyc);
		}
		else
		{
			const double s0 = GetStationMainRebarPos(TRUE, 0);
			const double tA = pLine->GetLengthByDis(s0, S0, o) + kSupportInside + nCyc * step;
			const double tB = pLine->GetLengthByDis(s0, S1, o) - kSupportInside - nCyc * step;
			const double mA = GetNearstMidPointAtCTCArr(R, tA);
			const double mB = GetNearstMidPointAtCTCArr(R, tB);
			group(pLine->GetStationByDisLength(s0, mA + bS + cS, o), nJigan, nCyc);
			group(pLine->GetStationByDisLength(s0, mB + bS + cS, o), nJigan + 1, nCyc);
		}
	}
}

void CRimvoData::MakeRebarMarkPosPlanBeryukSub(MarkList& list, CDPoint xyBase, CDPoint vDir, CDPointArray arrCTC,
                                               CString sName, long nCycle, BOOL bForward, double)
{
	using namespace rimvo_marks_beryuk;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	const CDoubleArray offs = RunningSums(bForward ? arrCTC : Reversed(arrCTC), false);
	const double h = p->GetWidthAct(p->GetSSS(-1, rimvo_query::kSlabStt)) * 0.5;
	CDPointArray pts;
	pts.Add(xyBase);
	for (INT_PTR i = 0; i < offs.GetSize(); ++i)
		if (offs.GetAt(i) < h - m_dCoverSd)
			pts.Add(xyBase + vDir * offs.GetAt(i));
	const long K = std::max(1L, static_cast<long>(m_arrRebarCycleJongLeft.size()));
	Append(list, sName, GetDimArrByCycle(pts, nCycle, K));
}
