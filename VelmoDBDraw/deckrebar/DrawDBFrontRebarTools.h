#pragma once
// Small helpers shared by the sources of the cross-section drawer: safe
// reads of the deck stores (a cycle index past a store answers empty instead
// of throwing) and the element ids the drawer applies.

#include "VelmoData/deckdata/RimvoData.h"

#include <stdexcept>

namespace front_rebar
{
// Element ids of the configuration object.
constexpr long kElemOutline = 4;
constexpr long kElemBar = 10;
constexpr long kElemLap = 11;
constexpr long kElemSpacer = 16;
constexpr long kElemBreak = 37;
constexpr long kElemDim = 40;

// Dots of cut bars sit this far inside the main bar (and off a line).
constexpr double kDotInset = 22.5;
// Upper and lower distribution bars nearer than this share a spacer.
constexpr double kSamePosition = 10.0;
// Lap marks stand this far off the bars.
constexpr double kLapOffset = 15.0;
constexpr long kLapColour = 7;
constexpr double kLapThick = 20.0;
// The preview's thick lap marks lie at this level, as in the longitudinal
// section.
constexpr double kLapLevel = 3.0;

inline bool IsSection(long nSection) { return nSection >= SECTION_DAN && nSection <= SECTION_PIER; }

// The bars of one layer of the section's cycle, or none.
inline CRimvoData::ShapeList ShapesOf(CRimvoData& deck, long nSection, long nCycle, int bUpper)
{
	try
	{
		return deck.GetNewRebarShapeArrBySection(nSection, nCycle, bUpper);
	}
	catch (const std::out_of_range&)
	{
		return CRimvoData::ShapeList();
	}
}

// The cycle record of the section, or null.
inline _REBAR_CYCLE* CycleOf(CRimvoData& deck, long nSection, long nCycle)
{
	if (nCycle < 0 || nCycle >= deck.GetRebarCycleSuBySection(nSection))
		return nullptr;
	return deck.GetRebarCycleBySection(nSection, nCycle);
}

// The distribution-bar points of a layer as the section shows them.
inline CDPointArray BeryukPoints(CRimvoData& deck, long nSection, BOOL bUpper, BOOL bInset)
{
	CDPointArray guide = deck.GetXyArrGuideLineForMainRebar(nSection, bUpper);
	CDPointArray* pCTC = deck.GetCTCBeryukRebar(nSection, bUpper);
	if (pCTC == nullptr)
		return CDPointArray();
	return deck.MakePointRebarArr(&guide, pCTC, bInset, bUpper);
}
}  // namespace front_rebar
