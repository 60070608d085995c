// Haunch reinforcement over the cross beams in the deck rebar plan and the
// dimension of its spacing.

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlanTools.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>

using namespace deck_plan_draw;

namespace deck_plan_haunch
{
// The haunched cross beam at pBx with its matching Bx on the right girder,
// or false.
bool HaunchedCrossBeam(const PlanContext& c, CPlateBasicIndex* pBx, long& g, CPlateBasicIndex*& pMatch)
{
	if (!c.IsValid() || pBx == nullptr)
		return false;
	const CRimvoBridge::CrossBeamInfo info = c.pLink->GetCrossBeamInfo(pBx);
	if (!info.bHasCrossBeam || !info.bSectionIsCrossBeam || !c.pLink->IsCrossBeamBxHasHunch(pBx))
		return false;
	// g is written even when no matching Bx is found, so callers may use g and pMatch only after a
	// true result. The match is sought on girder g + 1, the other end of the same beam.
	g = c.pLink->GetBxGirder(pBx);
	pMatch = c.pLink->GetBxMatchByCrossBeam(g + 1, pBx);
	return pMatch != nullptr;
}
}  // namespace deck_plan_haunch

using namespace deck_plan_haunch;

void CDrawDBBaseRebarPlan::DrawBogangRebarAtCrossBeamBx(CDavaro* pDom, CPlateBasicIndex* pBx, long nPos, int bDetail)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	long g = 0;
	CPlateBasicIndex* pMatch = nullptr;
	if (pDom == nullptr || nPos < -1 || nPos > 1 || !HaunchedCrossBeam(c, pBx, g, pMatch))
		return;
	CRimvoData* pDeck = c.pDeck;
	const CDPoint base1 = c.pLink->GetXyPlanSlabCrossbeamBase(pBx, TRUE);
	const CDPoint base0 = c.pLink->GetXyPlanSlabCrossbeamBase(pBx, FALSE);
	const CDPoint M = PlanMid(base1, base0);
	// Two bar lengths are in play: lenA for the bars drawn in three pieces, lenB for the
	// additional bar drawn when m_bInstallC3 is set.
	const double lenA = pDeck->GetLengthCrossBeamHunchRebar(pBx, FALSE);
	const double lenB = pDeck->GetLengthCrossBeamHunchRebar(pBx, TRUE);
	// Each half length is zeroed on the side nPos leaves out. For lenA 2000, nPos 0 gives 1000 and
	// 1000, nPos -1 gives 1000 and 0.
	const double aL = nPos <= 0 ? lenA / 2.0 : 0.0, aR = nPos >= 0 ? lenA / 2.0 : 0.0;
	const double bL = nPos <= 0 ? lenB / 2.0 : 0.0, bR = nPos >= 0 ? lenB / 2.0 : 0.0;
	const double w = c.pLink->GetCrossBeamInfo(pBx).dHalfUpperFlange;
	const double cover = pDeck->m_dCoverSd;
	CDoubleArray offsets;
	pDeck->GetBoganRebarArrAtCrossBeam(offsets, pBx);
	const double staMatch = c.pLink->GetBxStation(pMatch);
	const CDPoint angMatch = c.pLink->GetBxAngle(pMatch);
	const double off = c.pLink->GetGirderOffset(g);

	CDavaro dom(pDom);
	for (INT_PTR i = 0; i < offsets.GetSize(); ++i)
	{
		// The test uses the beam's base points, not the bar's, so its answer is the same for each
		// offset: the beam's bars are drawn together or not at all. A detail ignores the zones.
		if (!bDetail && !pDeck->IsDrawMainRebarArea(base1, base0))
			continue;
		const double e = offsets[i];
		// Offsets are measured from the alignment and GetXyGirderDis wants them from girder g,
		// hence e - off. The station and skew come from the matching Bx.
		const CDPoint P = c.pLink->GetXyGirderDis(g, staMatch, e - off, angMatch);
		double s = 0.0;
		// Projects the point square onto the alignment. The bar is then laid out along stations
		// around s, so on a skewed beam s shifts from one offset to the next.
		c.pLine->GetStationMatchVerticalByXy(P, s);
		// The additional bar needs the option data for its style and is left out without it; the
		// bars below are still drawn, in the child's current line type. Its offset is moved by 15
		// so the two do not coincide.
		if (pDeck->m_bInstallC3 && c.pOpt != nullptr)
		{
			c.pOpt->SetEnvType(&dom, 10, 0, -1);
			c.pLine->DrawLS(&dom, s - bL, s + bR, e + 15.0, 600);
		}
		if (c.pOpt != nullptr)
			c.pOpt->SetEnvLType(&dom, 9);
		// With nPos 0, lenA 2000, w 200 and cover 40 the three pieces run from s - 1000 to s -
		// 160, on to s + 160, and on to s + 1000. The outer two take line type 9 and the middle
		// one type 0.
		c.pLine->DrawLS(&dom, s - aL, s - w + cover, e, 600);
		if (c.pOpt != nullptr)
			c.pOpt->SetEnvLType(&dom, 0);
		c.pLine->DrawLS(&dom, s - w + cover, s + w - cover, e, 600);
		if (c.pOpt != nullptr)
			c.pOpt->SetEnvLType(&dom, 9);
		c.pLine->DrawLS(&dom, s + w - cover, s + aR, e, 600);
	}
	// The loop leaves line type 9 set, so it is put back before the detail lines are drawn.
	if (c.pOpt != nullptr)
		c.pOpt->SetEnvLType(&dom, 0);
	if (bDetail)
	{
		// Length of the two detail lines: the web-to-web distance less the sharp lengths and web
		// thicknesses at both girders, plus the anchor length once for each end.
		const double W = c.pLink->GetDisFrontPlateWebToWeb(g, pBx) - c.pLink->GetLengthSharpOnBx(g, pBx) -
		                 c.pLink->GetLengthSharpOnBx(g + 1, pMatch) - c.pLink->GetThickWebAtBx(g, pBx) -
		                 c.pLink->GetThickWebAtBx(g + 1, pMatch) + 2.0 * pDeck->m_dLengthC2Anchor;
		const double cc = w + 50.0 - cover;
		const CDPoint u = PlanUnit(PlanSub(base0, base1));
		const CDPoint A = c.pLine->GetAngleAzimuth(c.pLink->GetBxStation(pBx));
		const double angY = c.pLink->GetBxAngle(pBx).y;
		// The shift runs along the alignment, so dividing by the y part of the skew direction
		// keeps the distance square to the beam at cc. With w 200 and cover 40, cc is 210, and at
		// angY 0.8 the shift becomes 262.5. A zero angY would divide by zero and takes cc as it
		// is.
		const CDPoint C = angY != 0.0 ? PlanMul(A, cc / angY) : PlanMul(A, cc);
		const CDPoint h = PlanMul(u, W / 2.0);
		// The lines run parallel to the beam, centred on its midpoint M, one shifted by C to each
		// side.
		dom.LineTo(PlanSub(PlanSub(M, h), C), PlanSub(PlanAdd(M, h), C), -1);
		dom.LineTo(PlanAdd(PlanSub(M, h), C), PlanAdd(PlanAdd(M, h), C), -1);
	}
	*pDom << dom;
}

void CDrawDBBaseRebarPlan::DrawBogangRebarAtCrossBeam(CDavaro* pDom, CPlateBasicIndex* pBxStt,
                                                      CPlateBasicIndex* pBxEnd)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || !c.IsValid() || pBridge == nullptr || pBxStt == nullptr || pBxEnd == nullptr)
		return;
	const long nG = c.pLink->GetGirdersu();
	const double staStt = c.pLink->GetBxStation(pBxStt), staEnd = c.pLink->GetBxStation(pBxEnd);
	// Only beams starting from the first half of the girders are visited: five girders give i = 0
	// and 1, two give i = 0, and a single girder gives none.
	for (long i = 0; i < nG - 1 && i <= nG / 2 - 1; ++i)
	{
		for (CPlateBasicIndex* pBx : c.pLink->GetBxList(i, CRimvoBridge::kBxCrossBeam))
		{
			const double sta = c.pLink->GetBxStation(pBx);
			// The 0.5 tolerance keeps beams standing on the range ends despite small station
			// differences between girders.
			if (sta < staStt - 0.5 || sta > staEnd + 0.5)
				continue;
			if (!c.pLink->GetCrossBeamInfo(pBx).bHasCrossBeam || c.pLink->GetHeightTaper(i, sta) != 0.0)
				continue;
			long code = 0;
			// A beam on a range end gets just the half inside the range: the lower-station half at
			// the end, the higher one at the start. The station comparison catches beams on other
			// girders, whose Bx is not the pointer passed in. The end is tested first and wins if
			// both match.
			if (pBx == pBxEnd || std::fabs(sta - staEnd) <= 0.5)
				code = -1;
			else if (pBx == pBxStt || std::fabs(sta - staStt) <= 0.5)
				code = 1;
			// Draws straight into pDom, as each call appends its own child. The final 0 applies
			// the draw zone test and omits the detail lines.
			DrawBogangRebarAtCrossBeamBx(pDom, pBx, code, 0);
		}
	}
}

void CDrawDBBaseRebarPlan::DimBogangRebarAtCrossBeamBx(CDavaro* pDom, CPlateBasicIndex* pBx, long, int bDetail)
{
	const PlanContext c = GetPlanContext(m_pDataManage);
	long g = 0;
	CPlateBasicIndex* pMatch = nullptr;
	if (pDom == nullptr || !HaunchedCrossBeam(c, pBx, g, pMatch))
		return;
	CRimvoData* pDeck = c.pDeck;
	long nIndex = 0;
	// ctc.x is the number of spacings and ctc.y the spacing; nIndex receives the zero-based number
	// of the spacing record.
	const CDPoint ctc = pDeck->GetCTCRebarAtCB(pBx, nIndex);
	CDoubleArray offsets;
	pDeck->GetBoganRebarArrAtCrossBeam(offsets, pBx);
	// A single bar (no spacing record for this cross beam) has no spacing
	// to dimension.
	if (offsets.GetSize() < 2 || ctc.x * ctc.y <= 0.0)
		return;
	const CDPoint base1 = c.pLink->GetXyPlanSlabCrossbeamBase(pBx, TRUE);
	const CDPoint base0 = c.pLink->GetXyPlanSlabCrossbeamBase(pBx, FALSE);
	if (!bDetail && !pDeck->IsDrawMainRebarArea(base1, base0))
		return;
	const double f = offsets[0], gOff = offsets[offsets.GetSize() - 1];
	const double staMatch = c.pLink->GetBxStation(pMatch);
	const CDPoint angMatch = c.pLink->GetBxAngle(pMatch);
	const double off = c.pLink->GetGirderOffset(g);
	double sf = 0.0, sg = 0.0;
	c.pLine->GetStationMatchVerticalByXy(c.pLink->GetXyGirderDis(g, staMatch, f - off, angMatch), sf);
	c.pLine->GetStationMatchVerticalByXy(c.pLink->GetXyGirderDis(g, staMatch, gOff - off, angMatch), sg);
	// The first and last bars can project to different stations on a skewed beam. Taking the lower
	// one, less half the bar length, puts both dimension points at one station clear of the bars.
	const double s = std::min(sf, sg) - pDeck->GetLengthCrossBeamHunchRebar(pBx, TRUE) / 2.0;
	const CDPoint Q1 = c.pLine->GetXyLineDis(s, f);
	const CDPoint Q2 = c.pLine->GetXyLineDis(s, gOff);
	CString sUpper, sLower;
	// Ten spacings of 150 read "10@150=" followed by the total 1500 as Comma formats it; index 0
	// is labelled "C1".
	sUpper.Format("%.0f@%.0f=%s", ctc.x, ctc.y, (LPCTSTR)CProgramSettingMng::Comma(ctc.x * ctc.y));
	sLower.Format("C%d", static_cast<int>(nIndex + 1));
	CDavaro dom(pDom);
	dom.SetDirection("BOTTOM");
	dom.SetDimExo(3);
	dom.DimMoveTo(Q1.x, Q1.y, 0, CString(), 0, 1);
	// The dimension is built unrotated from Q1, its length being count times spacing rather than
	// the measured distance to Q2. The rotation about Q1 then points it at Q2, so it must come
	// after the dimension is drawn.
	dom.DimLineToExtend(ctc.x * ctc.y, 0, sUpper, sLower, 1, 0);
	dom.Rotate(Q1, PlanUnit(PlanSub(Q2, Q1)));
	*pDom << dom;
}
