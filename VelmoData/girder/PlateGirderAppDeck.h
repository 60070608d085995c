#pragma once
// The bridge's deck values that the girder queries read, by what they mean
// to a girder: the haunch over the upper flange, the slab thickness, the
// restraint concrete of a turnover girder and the cross slope at a bearing.
// Internal to the girder queries.

class CDararIzidur;
class CDararIzidurApp;

namespace girder_deck
{
// Slab dimension table of the bridge (mm): haunch height (0 = the slab
// underside has no haunch slope), haunch slope (1 : k) and the horizontal
// extension of the haunch beyond the widest upper flange.
double HunchHeight(const CDararIzidur* pBridge);
double HunchSlope(const CDararIzidur* pBridge);
double HunchExtension(const CDararIzidur* pBridge);
// Whether the slab forms a haunch over cross beams flush with the girder
// tops: the bridge's switch m_bApplyCrossBeamHunch is on and the slab has a
// haunch height.
bool IsCrossBeamHunch(const CDararIzidur* pBridge);
// Standard slab thickness over the girders.
double SlabThick(const CDararIzidur* pBridge);

// Restraint concrete of a turnover girder (the bridge's m_dWidthBindConc,
// m_dHeightBindConc, m_dDepthBindConcEmbed, m_dDepthGirderEmbed,
// m_dLengthBindConcStt, m_dLengthBindConcEnd): width b, thickness h, how far
// its top reaches above the slab underside S1, how far the girder reaches
// into it below the upper flange's top S2, and its projections C1 and C2
// beyond the girder's start and end.  The girder's top lies h - S1 - S2
// below the slab underside.  All 0 on a bridge of other girders, whatever
// its record holds.
struct TUConcrete
{
	double b = 0.0, h = 0.0, S1 = 0.0, S2 = 0.0, C1 = 0.0, C2 = 0.0;

	// Depth of the girder's top below the slab underside.
	double GirderTopBelowSlab() const { return h - S1 - S2; }
};
TUConcrete GetTUConcrete(const CDararIzidur* pBridge);

// Horizontal web stiffener options: the upper rows stand at a fixed
// distance from the girder top, and the rows follow the bent zone's taper.
bool IsHStiffFixedDistance(const CDararIzidur* pBridge);
bool IsHStiffFollowTaper(const CDararIzidur* pBridge);

// Cross slope p at bearing nShoe of support nJijum and the bearing's
// transverse distance d from where the slope starts (the level part of the
// deck left out).
void SlopeAtShoe(CDararIzidurApp* pBridge, long nJijum, long nShoe, double& p, double& d);
}  // namespace girder_deck
