#pragma once
// What the deck queries read of the bridge, girders and cross members.  The
// deck data sits below the bridge and cannot include its headers: the data
// root hands the deck data an object of this interface (DeckBridgeLink in
// VelmoData/bridge) that answers from the live bridge; tests hand their own.
//
// Girder numbers run from 0; any number outside the girders means the
// bridge's reference girder on the centre line.  A Bx is passed through
// untouched (the deck data never looks inside one).  Stations and lengths
// in mm, offsets from the alignment negative to the left.

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

#include <vector>

class CPlateBasicIndex;
class CLineInfo;

class CGuardFenceRebar;

class CRimvoBridge
{
public:
	virtual ~CRimvoBridge() = default;

	// Slab dimensions of the bridge: depth T, haunch height Hh, haunch
	// margin beyond the flange edge Wh, reference-depth position, the end
	// thickenings (taper length and extra depth at the start and the end),
	// the two end flags (1: the slab bottom stays at -T up to the first or
	// last cross beam after the end taper) and the switch of haunches over
	// the cross beams.
	struct SlabDims
	{
		double dT = 0.0;
		double dHh = 0.0;
		double dWh = 0.0;
		double dRefPos = 0.0;
		double dLs = 0.0;
		double dDs = 0.0;
		double dLe = 0.0;
		double dDe = 0.0;
		int nFlagS = 0;
		int nFlagE = 0;
		int bCrossBeamHunch = 0;
	};
	// Kinds of Bx a girder walk looks for.
	enum BxKind
	{
		kBxSlabStt,
		kBxSlabEnd,
		kBxCrossBeam,  // cross beam or vertical bracing
	};
	// The cross member at a Bx as the deck reads it.
	struct CrossBeamInfo
	{
		BOOL bHasCrossBeam = FALSE;  // a cross beam stands at the Bx
		BOOL bSectionIsCrossBeam = FALSE;  // its section is of the cross-beam kind
		double dHalfUpperFlange = 0.0;
		long nStringers = 0;
		double dTopOffset[2] = {0.0, 0.0};  // left and right girder
	};

	virtual SlabDims GetSlabDims() const = 0;
	virtual CLineInfo* GetLine() const = 0;
	virtual long GetGirdersu() const = 0;
	virtual long GetQtyJigan() const = 0;
	virtual BOOL IsTUGir() const = 0;
	virtual double GetRadiusMinTotalBridge() const = 0;
	virtual double GetStationBridgeStt() const = 0;
	// From the bridge start to the first support.
	virtual double GetLengthStartOverhang() const = 0;
	// From the bridge start to the slab start, and the slab length along the
	// alignment.
	virtual double GetDisBridgeSttToSlabStt() const = 0;
	virtual double GetLengthSlab() const = 0;
	virtual double GetDisSlabLeftAct(double dSta) const = 0;
	virtual double GetDisSlabRighAct(double dSta) const = 0;
	virtual double GetWidthAct(double dSta) const = 0;
	// Slab top points of the cross section, left to right.
	virtual std::vector<CDPoint> GetXySlabAct(double dSta) const = 0;
	// Four plan points of a slab-end line (kinds 0, 1, 2, 3, 8, 9, 10, 11);
	// false when there is none.
	virtual bool GetXySss(long nKind, CDPoint* pts) const = 0;
	// Underside points of the left or right cantilever at the Bx, from the
	// slab edge towards the girder (at least four).
	virtual void GetXyFrontCantilever(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bLeft) const = 0;
	// The expansion-joint block-out width of the global options.
	virtual double GetBlockOutWidthOption(BOOL bStt) const = 0;

	// Girder queries.
	virtual double GetSSS(long nG, long nKind, double dShift = 0.0) const = 0;
	virtual CDPoint GetAAA(long nG, long nKind) const = 0;
	// The direction of that slab-end line moved dDis along the girder; on a
	// curve the line turns with the alignment.
	virtual CDPoint GetAAAByDis(long nG, long nKind, double) const { return GetAAA(nG, nKind); }
	virtual double GetStationBySc(long nG, double dSta, double dDis, CDPoint vAng) const = 0;
	virtual double GetLengthDimType(long nG, double dSta1, double dSta2, double dDis) const = 0;
	virtual CPlateBasicIndex* GetBxOnJijum(long nG, long nJijum) const = 0;
	virtual double GetStationOnJijum(long nG, long nJijum) const = 0;
	virtual double GetGirderOffset(long nG) const = 0;
	virtual long GetQtyCrossSectionTotal(long nG) const = 0;
	virtual CDPoint GetAngleStt(long nG) const = 0;
	virtual CDPoint GetAngleEnd(long nG) const = 0;
	virtual double GetHeightTaper(long nG, double dSta) const = 0;
	virtual CDPoint GetXyGirderDis(long nG, double dSta, double dDis, CDPoint vAng) const = 0;
	// The twenty stud spacings of the girder's detail data.
	virtual void GetStudSpacings(long nG, double* pDis20) const = 0;
	// The girder's Bx of a kind, in the girder's order.
	virtual std::vector<CPlateBasicIndex*> GetBxList(long nG, BxKind nKind) const = 0;
	// The Bx of girder nG at the cross beam that pBx names.
	virtual CPlateBasicIndex* GetBxMatchByCrossBeam(long nG, CPlateBasicIndex* pBx) const = 0;
	// Plan point of one end of the slab base line of the cross beam at pBx.
	virtual CDPoint GetXyPlanSlabCrossbeamBase(CPlateBasicIndex* pBx, BOOL bFirst) const = 0;
	virtual BOOL IsCrossBeamBxHasHunch(CPlateBasicIndex* pBx) const = 0;
	// Ten haunch points of the girder's cross section at pBx.
	virtual void GetHunchXyDom(CPlateBasicIndex* pBx, CDPoint* pts10, BOOL bTU) const = 0;

	// Queries of the plan marks.  A stand-in that does not answer them keeps
	// these answers: no cross beam by number, the skew station of the
	// girder line, no lower flange and the direction unchanged.
	// The Bx of girder nG's n-th cross-beam or bracing section when that
	// section holds a cross beam; null otherwise.
	virtual CPlateBasicIndex* GetCrossBeamBxByNo(long, long) const { return nullptr; }
	// Alignment station of the point at dDis from the girder line at dSta
	// along vAng.
	virtual double GetStationCenterLine(long nG, double dSta, double dDis, CDPoint vAng) const
	{
		return GetStationBySc(nG, dSta, dDis, vAng);
	}
	// Lower flange width of the cross beam at the Bx.
	virtual double GetWidthCrossBeamFlangeLower(CPlateBasicIndex*) const { return 0.0; }
	// The direction vAng given at dSta carried to the station dLen away.
	virtual CDPoint GetAngleOffset(long, double, CDPoint vAng, double) const { return vAng; }

	// Main-bar shapes over the girders: the slab-haunch slope number k (the
	// haunch rises 1 in k), whether the cantilevers have slab haunches, and
	// where the line through pt with slope dSlope (vertical for 0) meets
	// the upper bar line (slab top lowered by dCover) at the Bx.  A link
	// that does not answer gives 1 : 3, no cantilever haunches and pt.
	virtual double GetSlabHunchSlope() const { return 3.0; }
	virtual BOOL IsCantileverHunch() const { return FALSE; }
	virtual CDPoint GetMatchRebarPointDom(CPlateBasicIndex*, CDPoint pt, double, double) const { return pt; }
	// Depth of the expansion-joint block-out at the slab start (bStt) or end
	// below the slab top (the option's depth less the pavement); 0 unless
	// answered.
	virtual double GetBlockOutDepthBelowSlab(BOOL) const { return 0.0; }

	// Bx queries.
	virtual double GetBxStation(CPlateBasicIndex* pBx) const = 0;
	virtual CDPoint GetBxAngle(CPlateBasicIndex* pBx) const = 0;
	virtual long GetBxGirder(CPlateBasicIndex* pBx) const = 0;
	virtual long GetBxCrossBeamNumber(CPlateBasicIndex* pBx) const = 0;
	// The Bx's number among the cross sections of its girder.
	virtual long GetBxSelfCount(CPlateBasicIndex* pBx) const = 0;
	virtual long GetNumberJijumByBx(CPlateBasicIndex* pBx) const = 0;
	virtual CrossBeamInfo GetCrossBeamInfo(CPlateBasicIndex* pBx) const = 0;

	// What the bar schedule reads besides; a link that does not answer
	// gives 0.  Slab thickness at the left slab edge (T1).
	virtual double GetThickSlabLeft() const { return 0.0; }
	// Expansion-joint height at the bridge start (design option).
	virtual double GetSttExpansionJointHeight() const { return 0.0; }
	// Slab and pavement thickness at the transverse offset at the Bx.
	virtual double GetThickSlabAndPaveByDis(CPlateBasicIndex*, double) const { return 0.0; }
	// At the cross beam of pBx (a Bx of girder nG): the clear distance
	// between the webs of nG and its right neighbour, the upper flange
	// projection of girder nG towards the cross beam, the web thickness of
	// girder nG.
	virtual double GetDisFrontPlateWebToWeb(long, CPlateBasicIndex*) const { return 0.0; }
	virtual double GetLengthSharpOnBx(long, CPlateBasicIndex*) const { return 0.0; }
	virtual double GetThickWebAtBx(long, CPlateBasicIndex*) const { return 0.0; }
	// Extra slab-hunch width over the cross beam at pBx.
	virtual double GetWidthSlabHunchCB(CPlateBasicIndex*) const { return 0.0; }

	// What the TU deck data reads besides; a link that does not answer
	// gives no line, no Bx and 0.  The binding concrete of the TU girders:
	// width b, thickness h, embedment in the slab S1, depth below the
	// flange top S2, slab base thickness T, protrusions C1 and C2.
	struct BindConcDims
	{
		double dB = 0.0;
		double dH = 0.0;
		double dS1 = 0.0;
		double dS2 = 0.0;
		double dT = 0.0;
		double dC1 = 0.0;
		double dC2 = 0.0;
	};
	virtual BindConcDims GetBindConcDims() const { return {}; }
	// Girder-end chamfer angle in degrees.
	virtual double GetGirderEndChamferAngle() const { return 0.0; }
	// Binding-concrete strength of the calculation data (kgf/cm²).
	virtual double GetFckBindConc() const { return 0.0; }
	// The alignment named sName in the project's alignment set; null when
	// there is none.
	virtual CLineInfo* GetLineByName(const CString&) const { return nullptr; }
	// The girder's first Bx at its start (bStt) or end.
	virtual CPlateBasicIndex* GetBxGirderEnd(long, BOOL) const { return nullptr; }
	// Elevation of the girder's upper flange top (camber included) on the
	// girder line at the station.
	virtual double GetElevationFlangeCamber(long, double) const { return 0.0; }
	// Slab underside elevation over the girder at the Bx.
	virtual double GetElevationDomForExtLine(long, CPlateBasicIndex*) const { return 0.0; }
	// Web thicknesses of the girder at each of its web-change Bx, in order.
	virtual std::vector<double> GetWebThicknessesAtChanges(long) const { return {}; }
	// Thickness of the girder's web plate at the station (mm; 0 from a link
	// that does not answer).  A web of one plate over the whole girder has
	// no change Bx: this is where its thickness is read.
	virtual double GetThickWebByStation(long, double) const { return 0.0; }
	// The concrete barriers of the bridge, left to right, and the
	// reinforcement each one owns (nullptr outside the list).
	virtual long GetGuardFencesu() const { return 0; }
	virtual CGuardFenceRebar* GetGuardFenceRebar(long) const { return nullptr; }
	// Distance from girder nG to its right neighbour at the Bx (0 from a
	// link that does not answer).  The bar layout reads the restraint-
	// concrete width through GetBindConcDims.
	virtual double GetDisGirderToGirder(long, CPlateBasicIndex*) const { return 0.0; }
};
