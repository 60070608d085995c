#pragma once
// Hand-made bar layout stores of the deck on the sample bridge, as the bar
// layout generation leaves them before the schedule and the plan marks run:
//   - main-bar cycles and section shapes (end zone, general zone, the two
//     skew zones), left to right across the slab, upper and lower face;
//   - on a deck with slab hunches the general-zone lower shapes of the
//     first cycle as named shapes ("좌측거더상면", "G%d상면", ...);
//   - distribution cycles and longitudinal shapes at base positions 1 to
//     4 (slab-end shapes, one general shape per span, one support shape per
//     intermediate support);
//   - plan bars: every shape of every cycle gets nPlanBars lines in each end
//     zone and in the general zone, in the full-width list (index 0)
//     and the end-zone lists, plus skew-zone main bars and skew bars;
//   - the spacing tables from the deck's own spacing calculation, the
//     diameters and spacings the user would enter, and hand-set
//     distribution-bar spacing runs.
// Section coordinates: x across the slab from the left edge offset, y the
// elevation below the slab top (negative).  Longitudinal shapes: x along the
// bridge from the slab start, y the elevation.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"

#include <QzBaseConc/TwinVector.h>

#include <initializer_list>
#include <string>

namespace velmo_test
{
// What the hand-made stores hold.
struct DeckStoreOptions
{
	long nMainCycles = 1;         // cycles of each main-bar section
	long nBeryukCycles = 1;       // distribution cycles
	bool bSecondLowerLayer = false;  // second lower distribution layer at the slab ends
	bool bHunchShapes = false;    // general-zone lower shapes as named hunch shapes
	bool bSepCantShapes = false;  // the outer girder shapes without the cantilever (4 points)
	long nPlanBars = 3;           // plan bars per shape, cycle and zone
	long nSkewPlanBars = 3;       // skew-zone main bars per end and face, on a skewed deck
	bool bSkewPlanAlways = false; // the skew-zone plan bars on a square deck too
	bool bSpacing = true;         // run the spacing calculation
};

// One shape of a section or longitudinal store.
inline _REBAR_SHAPE MakeDeckShape(const char* szName, std::initializer_list<CDPoint> pts, double dDia, int bUpper,
                                  int bInstall = 1)
{
	_REBAR_SHAPE s;
	s.m_sName = szName;
	for (const CDPoint& p : pts)
		s.m_xyArrShape.Add(p);
	s.m_dValue = dDia;
	s.m_bUpper = bUpper;
	s.m_nValue1 = bInstall;
	return s;
}

// One plan bar record across the slab at station dSta, from offset dFrom
// to dTo; without a bridge the plan point is (station, -offset).
inline _REBAR_PLAN MakeDeckPlanBar(CRimvoData& d, int nZone, int nCycle, int nShape, double dSta, double dFrom,
                                   double dTo)
{
	_REBAR_PLAN r;
	r.m_nZone = nZone;
	r.m_nCycle = nCycle;
	r.m_nShape = nShape;
	CDPoint a(dSta, -dFrom), b(dSta, -dTo);
	if (const CRimvoBridge* p = d.GetBridgeLink())
	{
		a = p->GetXyGirderDis(-1, dSta, dFrom, CDPoint(0.0, 1.0));
		b = p->GetXyGirderDis(-1, dSta, dTo, CDPoint(0.0, 1.0));
	}
	r.m_tvLine = CTwinVector(CVector(a), CVector(b));
	return r;
}

// Diameters and spacings a user would enter, and the distribution runs.
inline void SetDeckBarInputs(CRimvoData& d)
{
	for (int s = 0; s < 3; ++s)
	{
		for (int row : {0, 1, 2, 3, 6, 7, 8, 9})
			d.m_dDiaRebar[row][s] = row < 6 ? 19.0 : 16.0;
		for (int row : {4, 5, 10, 11})
			d.m_dDiaRebar[row][s] = 13.0;
		for (int row = 0; row < 10; ++row)
			d.m_dCTCRebar[row][s] = (row == 1 || row == 3 || row == 5 || row == 7) ? 200.0 : 125.0;
		d.m_dDiaBeryukJijum[0][s] = d.m_dDiaBeryukJijum[1][s] = 16.0;
	}
	d.m_dCTCRebar[8][0] = d.m_dCTCRebar[9][0] = 100.0;
	d.m_dDistLC = 1200.0;
	d.m_dDistRC = 1300.0;
	for (int f = 0; f < 2; ++f)
	{
		d.m_arrCTCBeryukDan[f].RemoveAll();
		d.m_arrCTCBeryukCen[f].RemoveAll();
		d.m_arrCTCBeryukJijum[f].RemoveAll();
		d.m_arrCTCBeryukDan[f].Add(CDPoint(57.0, 200.0));   // 58 bars
		d.m_arrCTCBeryukCen[f].Add(CDPoint(57.0, 200.0));   // 58 bars
		d.m_arrCTCBeryukJijum[f].Add(CDPoint(113.0, 100.0));  // 114 bars
	}
	d.m_dDiaCrossBeamRebar[0] = d.m_dDiaCrossBeamRebar[1] = d.m_dDiaCrossBeamRebar[2] = 16.0;
	d.m_dOption2 = 16.0;
}

// Main-bar shapes of one section and cycle across the slab [dL, dR]: three
// upper and three lower shapes, the outer ones with a leg at the slab edge.
inline CRimvoData::ShapeList MakeMainSectionShapes(double dL, double dR, double dDiaUp, double dDiaDn)
{
	const double l = dL + 50.0, r = dR - 50.0;
	const double yUp = -60.0, yDn = -210.0;
	CRimvoData::ShapeList s;
	s.push_back(MakeDeckShape("상부1", {CDPoint(l, yDn + 50.0), CDPoint(l, yUp), CDPoint(-1000.0, yUp)}, dDiaUp, 1));
	s.push_back(MakeDeckShape("상부2", {CDPoint(-1500.0, yUp), CDPoint(1500.0, yUp)}, dDiaUp, 1));
	s.push_back(MakeDeckShape("상부3", {CDPoint(r, yDn + 50.0), CDPoint(r, yUp), CDPoint(1000.0, yUp)}, dDiaUp, 1));
	s.push_back(MakeDeckShape("하부1", {CDPoint(l, yUp - 50.0), CDPoint(l, yDn), CDPoint(-1000.0, yDn)}, dDiaDn, 0));
	s.push_back(MakeDeckShape("하부2", {CDPoint(-1500.0, yDn), CDPoint(1500.0, yDn)}, dDiaDn, 0));
	s.push_back(MakeDeckShape("하부3", {CDPoint(r, yUp - 50.0), CDPoint(r, yDn), CDPoint(1000.0, yDn)}, dDiaDn, 0));
	return s;
}

// The general-zone lower shapes of a haunched deck with nGirders girders
// (upper shapes as in MakeMainSectionShapes).  Shape order: left
// cantilever, left girder, interior girders, right girder, right
// cantilever, the whole cross-beam shape.
inline CRimvoData::ShapeList MakeHunchSectionShapes(double dL, double dR, long nGirders, bool bSepCant)
{
	CRimvoData::ShapeList s = MakeMainSectionShapes(dL, dR, 19.0, 16.0);
	s.erase(s.begin() + 3, s.end());
	const double y = -210.0, yh = -260.0;
	s.push_back(MakeDeckShape(deck_names::kShapeCrossBeamTopAll, {CDPoint(dL + 1000.0, y), CDPoint(dR - 1000.0, y)},
	                          16.0, 0));
	s.push_back(MakeDeckShape(deck_names::kShapeLeftCantTop,
	                          {CDPoint(dL + 50.0, y + 100.0), CDPoint(dL + 50.0, y), CDPoint(dL + 900.0, y)}, 13.0, 0));
	if (bSepCant)
		s.push_back(MakeDeckShape(deck_names::kShapeLeftGirderTop,
		                          {CDPoint(dL + 800.0, y), CDPoint(dL + 1100.0, yh), CDPoint(dL + 1600.0, yh),
		                           CDPoint(dL + 1900.0, y)},
		                          16.0, 0));
	else
		s.push_back(MakeDeckShape(deck_names::kShapeLeftGirderTop,
		                          {CDPoint(dL + 50.0, y + 100.0), CDPoint(dL + 50.0, y), CDPoint(dL + 1100.0, y),
		                           CDPoint(dL + 1300.0, yh), CDPoint(dL + 1900.0, yh)},
		                          16.0, 0));
	for (long g = 1; g + 1 < nGirders; ++g)
	{
		CString sName;
		sName.Format(deck_names::kFmtShapeGirderTop, static_cast<int>(g));
		const double x = dL + 1000.0 + 3000.0 * g;
		s.push_back(MakeDeckShape(sName, {CDPoint(x - 600.0, y), CDPoint(x - 300.0, yh), CDPoint(x + 300.0, yh),
		                                  CDPoint(x + 600.0, y)},
		                          16.0, 0));
	}
	if (bSepCant)
		s.push_back(MakeDeckShape(deck_names::kShapeRightGirderTop,
		                          {CDPoint(dR - 800.0, y), CDPoint(dR - 1100.0, yh), CDPoint(dR - 1600.0, yh),
		                           CDPoint(dR - 1900.0, y)},
		                          16.0, 0));
	else
		s.push_back(MakeDeckShape(deck_names::kShapeRightGirderTop,
		                          {CDPoint(dR - 50.0, y + 100.0), CDPoint(dR - 50.0, y), CDPoint(dR - 1100.0, y),
		                           CDPoint(dR - 1300.0, yh), CDPoint(dR - 1900.0, yh)},
		                          16.0, 0));
	s.push_back(MakeDeckShape(deck_names::kShapeRightCantTop,
	                          {CDPoint(dR - 50.0, y + 100.0), CDPoint(dR - 50.0, y), CDPoint(dR - 900.0, y)}, 13.0, 0));
	return s;
}

// Longitudinal distribution shapes of one base position and cycle over a
// slab of length dLen with the given spans.
inline CRimvoData::ShapeList MakeBeryukShapes(double dLen, long nSpans, bool bSecondLayer, bool bBlockOutForm,
                                              double dOffset)
{
	using namespace deck_names;
	const double yUp = -60.0, yDn = -210.0, e = dOffset * 0.01;  // lengths differ a little by position
	CRimvoData::ShapeList s;
	s.push_back(MakeDeckShape(kShapeSttUpper,
	                          {CDPoint(50.0, yDn), CDPoint(50.0, yUp), CDPoint(1500.0 + e, yUp)}, 13.0, 1));
	s.push_back(MakeDeckShape(kShapeEndUpper,
	                          {CDPoint(dLen - 50.0, yDn), CDPoint(dLen - 50.0, yUp), CDPoint(dLen - 1500.0 - e, yUp)},
	                          13.0, 1));
	if (bBlockOutForm)
	{
		s.push_back(MakeDeckShape(kShapeSttLower1,
		                          {CDPoint(50.0, -150.0), CDPoint(50.0, -400.0), CDPoint(700.0, -400.0),
		                           CDPoint(1100.0, yDn), CDPoint(1800.0 + e, yDn)},
		                          13.0, 0));
		s.push_back(MakeDeckShape(kShapeEndLower1,
		                          {CDPoint(dLen - 50.0, -150.0), CDPoint(dLen - 50.0, -400.0),
		                           CDPoint(dLen - 700.0, -400.0), CDPoint(dLen - 1100.0, yDn),
		                           CDPoint(dLen - 1800.0 - e, yDn)},
		                          13.0, 0));
	}
	else
	{
		s.push_back(MakeDeckShape(kShapeSttLower1,
		                          {CDPoint(50.0, -400.0), CDPoint(700.0, -400.0), CDPoint(1100.0, yDn),
		                           CDPoint(1800.0 + e, yDn)},
		                          13.0, 0));
		s.push_back(MakeDeckShape(kShapeEndLower1,
		                          {CDPoint(dLen - 50.0, -400.0), CDPoint(dLen - 700.0, -400.0),
		                           CDPoint(dLen - 1100.0, yDn), CDPoint(dLen - 1800.0 - e, yDn)},
		                          13.0, 0));
	}
	if (bSecondLayer)
	{
		s.push_back(MakeDeckShape(kShapeSttLower2, {CDPoint(50.0, -350.0), CDPoint(900.0 + e, -350.0)}, 13.0, 0));
		s.push_back(MakeDeckShape(kShapeEndLower2,
		                          {CDPoint(dLen - 50.0, -350.0), CDPoint(dLen - 900.0 - e, -350.0)}, 13.0, 0));
	}
	const double span = dLen / static_cast<double>(nSpans > 0 ? nSpans : 1);
	for (long j = 1; j <= nSpans; ++j)
	{
		CString sUp, sDn;
		sUp.Format(kFmtShapeGenUpper, static_cast<int>(j));
		sDn.Format(kFmtShapeGenLower, static_cast<int>(j));
		const double x0 = (j - 1) * span + 1000.0, x1 = j * span - 1000.0 + e;
		s.push_back(MakeDeckShape(sUp, {CDPoint(x0, yUp), CDPoint(x1, yUp)}, 13.0, 1));
		s.push_back(MakeDeckShape(sDn, {CDPoint(x0, yDn), CDPoint(x1, yDn)}, 13.0, 0));
	}
	for (long j = 1; j < nSpans; ++j)
	{
		CString sUp, sDn;
		sUp.Format(kFmtShapeSupportUpper, static_cast<int>(j));
		sDn.Format(kFmtShapeSupportLower, static_cast<int>(j));
		const double x = j * span;
		s.push_back(MakeDeckShape(sUp, {CDPoint(x - 3000.0, yUp), CDPoint(x, yUp), CDPoint(x + 3000.0 + e, yUp)},
		                          16.0, 1));
		s.push_back(MakeDeckShape(sDn, {CDPoint(x - 3000.0, yDn), CDPoint(x, yDn), CDPoint(x + 3000.0 + e, yDn)},
		                          16.0, 0));
	}
	return s;
}

// Distribution-bar lengths of one cycle over a guide line of length dLen
// and nSpans spans: 2,000 at the start, a 1,500 + 1,500 pair at each inner
// support, 2,500 at the end, the span bars filling between.
inline CDoubleArray BeryukCycleLengths(double dLen, long nSpans)
{
	CDoubleArray out;
	out.Add(2000.0);
	double at = 2000.0;
	for (long k = 1; k < nSpans; ++k)
	{
		const double s = dLen * k / nSpans;
		out.Add(s - 1500.0 - at);
		out.Add(1500.0);
		out.Add(1500.0);
		at = s + 1500.0;
	}
	out.Add(dLen - 2500.0 - at);
	out.Add(2500.0);
	return out;
}

// Empties every cycle, shape and plan store of the deck.
inline void ClearDeckStores(CRimvoData& d)
{
	for (long sec = 0; sec <= 4; ++sec)
	{
		d.RemoveRebarCycleBySection(sec);
		d.RemoveRebarShapeBySection(sec);
	}
	for (long pos = 0; pos <= 5; ++pos)
	{
		d.RemoveRebarCycleByJongBasePos(pos);
		d.RemoveRebarShapeByJongBasePos(pos);
	}
	for (auto& zone : d.m_arrRebarPlanMain)
		for (auto& l : zone)
			l.clear();
	for (auto& end : d.m_arrRebarPlanSkew)
		for (auto& zone : end)
			for (auto& l : zone)
				l.clear();
	for (auto& end : d.m_arrRebarPlanSabogang)
		for (auto& zone : end)
			for (auto& l : zone)
				l.clear();
}

// Fills the stores of the deck on its bridge (slab edges, stations, spans
// and girders read through the deck's bridge link; without one a 30 m
// one-span slab from -5,700 to 5,800).
inline void FillDeckStores(CRimvoData& d, const DeckStoreOptions& o = DeckStoreOptions())
{
	SetDeckBarInputs(d);
	ClearDeckStores(d);
	double sS = 0.0, sE = 30000.0, dL = kDeckSlabLeft, dR = kDeckSlabRight;
	long nSpans = 1, nGirders = 4;
	if (const CRimvoBridge* p = d.GetBridgeLink())
	{
		sS = p->GetSSS(-1, 1);
		sE = p->GetSSS(-1, 9);
		dL = p->GetDisSlabLeftAct(sS);
		dR = p->GetDisSlabRighAct(sS);
		nSpans = p->GetQtyJigan();
		nGirders = p->GetGirdersu();
	}
	if (o.bSpacing && d.GetBridgeLink() != nullptr)
	{
		d.CalcCTCMainRebar();
		d.CalcCTCMainRebarAtSkew();
		d.CalcCTCSabogangRebar();
		d.CalcCTCSinchukRebar();
		d.CalcCTCDanHunchRebar();
		d.CalcCTCBogangRebarAtCrossBeam();
	}
	// Main-bar sections.
	for (long sec = 0; sec <= 3; ++sec)
		for (long c = 0; c < o.nMainCycles; ++c)
		{
			d.AddRebarCycleBySection(sec, _REBAR_CYCLE());
			if (sec == SECTION_CEN && c == 0 && o.bHunchShapes)
				d.AddRebarShapeArrAtSection(sec, MakeHunchSectionShapes(dL, dR, nGirders, o.bSepCantShapes));
			else
				d.AddRebarShapeArrAtSection(sec, MakeMainSectionShapes(dL, dR, c % 2 ? 16.0 : 19.0, 16.0));
		}
	// Plan bars: every shape of every cycle, per face, in the end zones
	// (sections 0) and the general zone (section 1).
	const double step = 125.0;
	for (int face = 0; face < 2; ++face)
		for (long c = 0; c < o.nMainCycles; ++c)
			for (int zone : {-1, 0, 1})
			{
				const long sec = zone == 0 ? SECTION_CEN : SECTION_DAN;
				const CRimvoData::ShapeList shapes = d.GetNewRebarShapeArrBySection(sec, c, face == 0);
				for (size_t k = 0; k < shapes.size(); ++k)
				{
					const CDPointArray& pts = shapes[k].m_xyArrShape;
					if (pts.GetSize() < 2)
						continue;
					double from = pts[0].x, to = pts[pts.GetSize() - 1].x;
					if (from > to)
						std::swap(from, to);
					for (long i = 0; i < o.nPlanBars; ++i)
					{
						const double off = step * (c + o.nMainCycles * (i + 0.5));
						double sta = zone == -1 ? sS + 300.0 + off : zone == 1 ? sE - 300.0 - off
						                                                        : sS + (sE - sS) * (i + 1.0) / (o.nPlanBars + 1.0) + step * c;
						const _REBAR_PLAN r = MakeDeckPlanBar(d, zone, static_cast<int>(c), static_cast<int>(k), sta, from, to);
						d.m_arrRebarPlanMain[0][face].push_back(r);
						if (zone == -1)
							d.m_arrRebarPlanMain[1][face].push_back(r);
						else if (zone == 1)
							d.m_arrRebarPlanMain[2][face].push_back(r);
					}
				}
			}
	// Skew-zone main bars (lengths growing by 100) and skew bars.
	const bool bSkewPlan = o.bSkewPlanAlways || d.GetBridgeLink() == nullptr || d.IsSkew();
	for (int end = 0; end < 2 && bSkewPlan; ++end)
		for (int face = 0; face < 2; ++face)
			for (long i = 0; i < o.nSkewPlanBars; ++i)
			{
				const double sta = end == 0 ? sS + 100.0 + 125.0 * i : sE - 100.0 - 125.0 * i;
				d.m_arrRebarPlanSkew[end][0][face].push_back(
				    MakeDeckPlanBar(d, end == 0 ? -1 : 1, 0, 0, sta, dL + 50.0, dR - 50.0 - 100.0 * i));
				d.m_arrRebarPlanSabogang[end][0][face].push_back(
				    MakeDeckPlanBar(d, end == 0 ? -1 : 1, 0, 0, sta + (end == 0 ? 60.0 : -60.0), dL + 50.0, dR - 50.0));
			}
	// Distribution cycles and longitudinal shapes at every base position;
	// the second layer is read from the cycle of position 0.
	const double len = sE - sS;
	for (long pos = 0; pos <= 5; ++pos)
	{
		for (long c = 0; c < o.nBeryukCycles; ++c)
		{
			_REBAR_CYCLE cyc;
			cyc.m_dArrJointDn.Add(o.bSecondLowerLayer ? 1000.0 : 0.0);
			cyc.m_dArrJointDn.Add(o.bSecondLowerLayer ? 1000.0 : 0.0);
			d.AddRebarCycleByJongBasePos(pos, cyc);
			d.AddRebarShapeArrAtJongBasePos(pos, MakeBeryukShapes(len, nSpans, o.bSecondLowerLayer,
			                                                      d.m_bInstallBeryukAtBlockOut == 0, pos * 100.0));
		}
		// The store answers only once it holds two lists.
		if (o.nBeryukCycles == 1)
			d.AddRebarShapeArrAtJongBasePos(pos, CRimvoData::ShapeList());
	}
}

// The sample bridge's deck with its hand-made stores.
class CDeckStoreFixture : public CDeckFixture
{
protected:
	void SetUp() override
	{
		CDeckFixture::SetUp();
		FillDeckStores(*m_pDeck, m_options);
	}
	DeckStoreOptions m_options;
};
}  // namespace velmo_test
