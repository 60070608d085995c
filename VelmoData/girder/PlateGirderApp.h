#pragma once
// A girder line of the bridge: the stored girder plus the queries the other
// modules ask of it (Bx list walking, Bx by station, link numbering,
// positions across girders).

#include "VelmoData/girder/PlateGirder.h"

#include <DavaroGeo/DPoint.h>

#include <cstdint>

class CPlateFactChain;
class CPlateSplice;
class CJackupStiff;
class CSection;
class CVStiff;
class CBracing;
class CDPointArray;
class CVectorArray;
class CVector;

// The sixteen characteristic end positions of a girder: 0 to 7 at the
// start of the bridge, 8 to 15 mirroring them at the end.
enum SLABGIRDERSHOE
{
	OFF_STT_BRIDGE = 0,
	OFF_STT_SLAB,
	OFF_STT_EXPJOINT,
	OFF_STT_SLAB50,
	OFF_STT_GIRDER,
	OFF_STT_SHOE,
	OFF_STT_BENDING1,
	OFF_STT_BENDING2,
	OFF_END_BRIDGE,
	OFF_END_SLAB,
	OFF_END_EXPJOINT,
	OFF_END_SLAB50,
	OFF_END_GIRDER,
	OFF_END_SHOE,
	OFF_END_BENDING1,
	OFF_END_BENDING2,
};

class CPlateGirderApp : public CPlateGirder
{
public:
	CPlateGirderApp();
	CPlateGirderApp(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft);
	~CPlateGirderApp() override;
	CPlateGirderApp& operator=(const CPlateGirderApp&) { return *this; }

	CPlateBasicIndex* newBx(CPlateBasicIndex* pSrc) override;

	POSITION GetPOSHead() const { return m_BxList.GetHeadPosition(); }
	POSITION GetPOSTail() const { return m_BxList.GetTailPosition(); }
	// The node n steps after pos (n > 0) or -n steps before it; null past an end.
	POSITION GetPOSNext(POSITION pos, long n) const;

	// Merges a Bx into the list ordered by station (exact comparison) and
	// returns the list's Bx at that station.
	CPlateBasicIndex* InsertBx(const CPlateBasicIndex* pSrc);
	void InsertBx(const CPtrList& list);
	// Numbers the Bx of one link kind 0, 1, 2 ... in station order.
	void SetLKPOS(long nKind);
	// The flags of the Bx that SetLKPOS numbers for a link kind (0 outside
	// the girder's member lists).
	static uint64_t GetLinkFlagMask(long nKind);

	// --- Bx search (a tie goes to the later Bx)
	POSITION GetPOSByStation(double dSta, uint64_t dwMask = 0) const;
	CPlateBasicIndex* GetBxByStation(double dSta, uint64_t dwMask = 0) const;
	// nDir 0 nearest; > 0 the first at or after dSta (else the last before);
	// < 0 the last before dSta (null when none).
	CPlateBasicIndex* GetBxByStationDir(double dSta, long nDir, uint64_t dwMask = 0) const;
	// The Bx of a mask (0: all) in list order with their stations, as the
	// list now stands: what the searches by station bisect.
	std::shared_ptr<const CPlateBxStationIndex::Table> GetBxStationTable(uint64_t dwMask) const
	{
		return m_BxIndex.Get(this, dwMask);
	}
	CPlateBasicIndex* GetBxByCrossNo(long n) const;
	double GetStationByOneStepMid(double dSta, long nStep, uint64_t dwMask) const;
	POSITION GetPOSMatchByDiap(POSITION pos, CPlateGirderApp* pGir) const;
	CPlateBasicIndex* GetBxMatchByDiap(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const;
	void GetBxWithenStation(CPtrArray& arr, double dSta1, double dSta2, uint64_t dwMask = 0) const;

	// --- end positions (mm stations; angles relative to this girder's line)
	double GetSSS(SLABGIRDERSHOE nPos, double dDis = 0.0) const;
	CDPoint GetAAA(SLABGIRDERSHOE nPos, double dDis = 0.0) const;
	double GetSssDis(BOOL bStt, BOOL bTransport, double dDis, long nLineType) const;
	CDPoint GetAaaDis(BOOL bStt, BOOL bTransport, double dDis, long nLineType) const;
	// The three end lines from the reference station of an end with its
	// skew: a girder on the bridge alignment, a girder on its own line, and
	// one whose end line turns square to the reference girder at the break
	// distance.  0.0 (station) or (0, 0) (angle) when the line misses the girder.
	double GetSssDisOrdinaryLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const;
	double GetSssDisExtLineSymple(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const;
	double GetSssDisExtLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis, double dBreakDis) const;
	CDPoint GetAaaDisOrdinaryLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const;
	CDPoint GetAaaDisExtLineSymple(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const;
	CDPoint GetAaaDisExtLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis, double dBreakDis) const;
	double GetStationStt() const { return GetSSS(OFF_STT_BRIDGE, 0.0); }
	double GetStationEnd() const { return GetSSS(OFF_END_BRIDGE, 0.0); }
	CDPoint GetAngleStt() const { return GetAAA(OFF_STT_BRIDGE, 0.0); }
	CDPoint GetAngleEnd() const { return GetAAA(OFF_END_BRIDGE, 0.0); }

	// --- stations, skew lines and supports
	double GetStationByActLength(double dSta, double dLen, double dDis) const;
	double GetStationByPOS(POSITION pos) const;
	double GetStationOffset(double dSta, CDPoint vAng, double dDist) const;
	CDPoint GetAngleOffset(double dSta, CDPoint vAng, double dDist) const;
	double GetStationOnJijum(long n) const;
	CDPoint GetAngleOnJijum(long n) const;
	long GetNumberJijumByStation(double dSta) const;
	long GetNumberJijumByBx(const CPlateBasicIndex* pBx) const;
	long GetNumberJiganByStation(double dSta) const;
	double GetStationFactEndByFactNo(long nKind, long n) const;
	long GetFactNumberByStationBefore(double dSta, long nKind) const;
	CDPoint FindAngleSectionLeft(CPlateBasicIndex* pBx);
	BOOL IsExtLineGirder() const;

	// --- support heights, flange thickness and default dimensions
	double GetHeightGirderByJijum(long n, int nKind = 0) const;
	void SetHeightGirderAtJijum(long n, double dHeight);
	double GetHeightGirder(const CPlateBasicIndex* pBx, int nKind = 0) const;
	double GetHeightGirderBySta(double dSta, int nKind = 0) const;
	double GetThickFlangeByBase(long nJijum, BOOL bUpper) const;
	double GetThickFlangeByBase(double dSta, BOOL bUpper) const;
	// The flange's thickness at the station, whatever the height basis.
	double GetThickFlangeOnStation(double dSta, BOOL bUpper) const;
	// "WEB_H", "WEB_T", "FLANGE_W", "FLANGE_T" of a new girder; 0 for another key.
	double GetValueBasicDefault(const CString& sKey) const;
	double GetHeightTaper(double dSta, double dDis = 0.0, CDPoint vAng = CDPoint(0.0, 1.0)) const;
	BOOL IsExistTaperArea(const CPlateBasicIndex* pBx, double dDis = 0.0) const;
	BOOL IsByunByStation(double dSta) const;
	BOOL IsShiftSection(double dSta, BOOL bTail) const;
	double GetLengthPositiveSection(double dSta, double& dDis) const;

	// --- heights along the girder
	double GetHeightFlangeLower(double dSta, double dDis, int nKind) const;
	double GetHeightFlangeUpperByTaper(double dSta, double dDis = 0.0, CDPoint vAng = CDPoint(0.0, 1.0), int bTU = 0) const;
	BOOL IsByunDanMyunInJigan(long n) const;
	// The parts of variable-depth span n along it from its left support:
	// the constant depth c, the left variable part d, the middle l at the
	// mid-span depth hm, the right variable part e and the constant depth b
	// (their sum is the span).  False, and zeros, for a span without
	// variable depth.
	struct ByunDanParts
	{
		double c = 0.0, d = 0.0, l = 0.0, e = 0.0, b = 0.0, hm = 0.0;
	};
	BOOL GetByunDanParts(long n, ByunDanParts& parts) const;
	double GetHeightMaxByJijum() const;
	double GetHeightInOutUpper(BOOL bStt, int nKind) const;

	// --- splices, member lists and counts
	long GetNumberSpliceByBx(const CPlateBasicIndex* pBx) const;
	CString GetNumberSpliceForOut(CPlateBasicIndex* pBx, int nType) const;
	CPlateBasicIndex* GetBxBySpliceNo(long n) const;
	CPlateBasicIndex* GetBxBySpliceNoCenter(long n) const;
	CPlateBasicIndex* GetBxBySpliceNoSPType(long n) const;
	CPlateBasicIndex* GetBxBySpliceNoWeldType(long n) const;
	long GetSpliceNoByBx(CPlateBasicIndex* pBx) const;
	// 0 bolted, 1 welded, any other value all splices.
	long GetQtySplice(long nType) const;
	CPlateSplice* GetSplice(long n) const;
	long GetQtyCrossBeamVBracing() const;
	// The numbers of the girder's stiffener member sets and cross-member sets.
	long GetQtyVStiffSectionTotal() const { return (long)m_VStiffSectionArr.GetSize(); }
	long GetQtyCrossSectionTotal() const { return (long)m_CrossSectionArr.GetSize(); }
	long GetQtyVStiff() const;
	long GetQtyCrossBeamOrVBracing(int bCrossBeam) const;
	CPlateBasicIndex* GetBxOnJijum(long n) const;
	CShoe* GetShoeByJijumNo(long n) { return GetShoe(n); }
	CJackupStiff* GetJackupByJijum(long nJijum, long n) const;
	void MakeFactChain(long n, long nRow);
	void MakeFactChainUpp(long n) { MakeFactChain(n, 0); }
	void MakeFactChainLow(long n) { MakeFactChain(n, 1); }
	void MakeFactChainWeb(long n) { MakeFactChain(n, 2); }
	void MakeSplice(long n);
	void MakeJackupStiff(long n);
	void MakeWebStiff(long n);
	void MakeCamber(long n);
	void MakeBracing(long n);
	void MakeVStiffSection(long n);
	void MakeCrossSection(long n);
	void MakeHGusset(long n);
	void MakeJiJumStiff(long n);
	long GetQtyFactChain(long nRow) const;
	long GetSizeFactChain(long nRow) const { return GetQtyFactChain(nRow); }
	double GetThickFactChainJewon(long nRow, const CPlateBasicIndex* pBx) const;

	// --- plate dimensions of the girder plates (member codes 0 upper
	// flange, 1 lower flange, 2 web); other codes answer 0 here.
	double GetThickJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1 = 0, long i2 = 0, long nDimType = 0, int a = 1, int b = 1) const;
	double GetWidthFlangeUpper(const CPlateBasicIndex* pBx) const;
	double GetWidthFlangeLower(const CPlateBasicIndex* pBx) const;
	double GetMaxWidthFlange(BOOL bUpper) const;

	// --- member dimensions by member mark code (mm).  Codes 46 to 64
	// answer as 27 to 45; an unknown code or a missing member gives 0.
	// Dimension kind 0 and 1 read the stored dimensions, 2 measures the
	// built plate outline.
	double GetLengthJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1 = 0, long i2 = 0, long nDimType = 0, int a = 1, int b = 1) const;
	double GetWidthJewon(long nMarkBuje, CPlateBasicIndex* pBx, long i1 = 0, long i2 = 0, long nDimType = 0, int a = 1, int b = 1) const;
	// Girder plates and stiffeners
	double GetLengthVStiff(CPlateBasicIndex* pBx, BOOL bLeft, long nDimType = 0) const;
	double GetWidthVStiff(CPlateBasicIndex* pBx, BOOL bLeft) const;
	double GetThickVStiff(CPlateBasicIndex* pBx, BOOL bLeft) const;
	double GetLengthHStiffJewon(CPlateBasicIndex* pBx, long nRow, long nCol, int bLeft, long nDimType) const;
	double GetWidthHStiffJewon(CPlateBasicIndex* pBx, int bLeft, long nDimType) const;
	double GetWidthPlateSolePlateJewon(CPlateBasicIndex* pBx, long nDimType = 0) const;
	double GetLengthPlateSolePlateJewon(CPlateBasicIndex* pBx, long nDimType = 0) const;
	double GetThickPlateSolePlateJewon(CPlateBasicIndex* pBx, long nDimType = 0) const;
	double GetThickSolePlateJackupJewon(CPlateBasicIndex* pBx, long nRow, long nDimType) const;
	double GetLengthFacePlateJewon(CPlateBasicIndex* pBx, long bA, long nDimType) const;
	double GetWidthSpliceWebMomentJewon(CPlateBasicIndex* pBx, long a, long b, long nDimType) const;
	double GetWidthSpliceWebShareJewon(CPlateBasicIndex* pBx, long a, long b, long nDimType) const;
	// Bracings
	double GetWidthVBracingGussetJewon(CPlateBasicIndex* pBx, long nCorner) const;
	double GetLengthVBracingGussetJewon(CPlateBasicIndex* pBx, long nCorner) const;
	double GetThickVBracingSteelJewon(CPlateBasicIndex* pBx, long nMarkBuje) const;
	double GetThickVBracingGussetJewon(CPlateBasicIndex* pBx) const;
	double GetWidthHBracingGussetJewon(CPlateBasicIndex* pBx, long i) const;
	double GetLengthHBracingGussetJewon(CPlateBasicIndex* pBx, long i) const;
	double GetThickHBracingGussetJewon(CPlateBasicIndex* pBx) const;
	// Cross beam at the Bx (its right end at the right neighbour)
	double GetLengthCrossBeamWeb(CPlateBasicIndex* pBx, long nDimType) const;
	double GetLengthCrossBeamFlange(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthCrossBeamWebPlate(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthCrossBeamFlangeUpper(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthCrossBeamFlangeLower(CPlateBasicIndex* pBx, long nDimType) const;
	double GetLengthCrossBeamBracketWeb(CPlateBasicIndex* pBx, long i2, long nDimType) const;
	double GetWidthCrossBeamBracketWebJewon(CPlateBasicIndex* pBx, long i2, long nDimType) const;
	// nSide 0 upper, 1 lower bracket plate.
	double GetLengthCrossBeamBracketPlate(CPlateBasicIndex* pBx, long nSide, long i2, long nDimType) const;
	double GetWidthCrossBeamBracketPlate(CPlateBasicIndex* pBx, long nSide, long i2, long nDimType) const;
	double GetLengthCrossBeamBracketGasset(CPlateBasicIndex* pBx, long nEnd, long nDimType) const;
	double GetWidthCrossBeamBracketGasset(CPlateBasicIndex* pBx, long nEnd, long nDimType) const;
	double GetLengthCrossBeamBracketGassetPlate(CPlateBasicIndex* pBx, long nEnd, long nDimType) const;
	double GetLengthCrossBeamVStiff(CPlateBasicIndex* pBx, long i1, long i2, long nDimType) const;
	double GetLengthCrossBeamHStiff(CPlateBasicIndex* pBx, long i1, long nPanel, long nDimType, int bPrev) const;
	double GetWidthCrossBeamWebSpliceMoment(CPlateBasicIndex* pBx) const;
	double GetWidthCrossBeamWebSpliceShare(CPlateBasicIndex* pBx) const;
	double GetWidthCrossBeamWebSpliceFiller(CPlateBasicIndex* pBx) const;
	// Member texts
	CString GetStringHBracingBeamJewon(CPlateBasicIndex* pBx, long i, int bFlag) const;
	CString GetStringVBracingBeamJewon(CPlateBasicIndex* pBx, long i) const;
	CString GetStringCrossHSteelJewon(CPlateBasicIndex* pBx) const;
	// Flange widths along the girder
	double GetMinWidthFlange(BOOL bUpper) const;
	CPlateBasicIndex* GetBxMaxFlangeWidth() const;
	CPlateBasicIndex* GetBxMinFlangeWidth() const;
	CPlateBasicIndex* GetCrossBxAtMaxFlangeWidth() const;
	CPlateBasicIndex* GetCrossBxAtMinFlangeWidth() const;
	CDPoint GetRectangleJRib(CPlateBasicIndex* pBx, long n, int a, int b) const;
	// Size (length, width) of the rectangle enclosing the flange (web) plate
	// piece that holds the Bx.
	CDPoint GetRectangleFlangeByBx(CPlateBasicIndex* pBx, BOOL bUpper) const;
	CDPoint GetRectangleFlangeWebByBx(CPlateBasicIndex* pBx) const;
	// Older cross-beam piece sizes, kept for their callers.
	double GetLengthCrossFlangeJewon(long nMarkBuje, CPlateBasicIndex* pBx, long nDimType) const;
	double GetLengthCrossWebJewon(CPlateBasicIndex* pBx, long nDimType) const;
	double GetLengthCrossBracketWebJewon(CPlateBasicIndex* pBx, long a, long nDimType) const;
	double GetLengthCrossBracketPlate(CPlateBasicIndex* pBx, long a, long b, long nDimType) const;
	double GetLengthCrossBracketGasset(CPlateBasicIndex* pBx, long a, long nDimType) const;
	double GetLengthCrossBracketGassetPlate(CPlateBasicIndex* pBx, long a, long nDimType) const;
	double GetLengthCrossVStiff(CPlateBasicIndex* pBx, long a, long b, long nDimType) const;
	double GetWidthCrossFlangeUpper(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthCrossFlangeLower(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthCrossWebPlate(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthCrossBracketWebJewon(CPlateBasicIndex* pBx, long a, long nDimType) const;
	double GetWidthCrossBracketGasset(CPlateBasicIndex* pBx, long a, long nDimType) const;
	double GetWidthCrossBracketPlate(CPlateBasicIndex* pBx, long a, long b, long nDimType) const;

	// --- derived values
	double GetSizeWeldFillet(CPlateBasicIndex* pBx, long nMember1, long nMember2, int nSide) const;
	long GetStudBoltSu(long nSplice) const;
	double GetAngleSlabAnchor(double dA, double dB) const;
	// Positions of the Bx of the same section in the neighbour girders.
	void SetBxPosMatchCross();

	long GetNumberGirder() const;
	CPlateGirderApp* GetNextGirder() const;

	// --- plate segments and geometry by station (mm; section view x to the
	// right across the bridge, y up)
	// Segment nIndex of row 0 upper flange, 1 lower flange, 2 web; null
	// outside the row.
	CPlateFactChain* GetFactChain(long nRow, long nIndex) const;
	// Station of this girder where the skew line (angle vAng) through its
	// point at dSta meets the line at lateral distance dDis.
	double GetStationBySc(double dSta, double dDis, CDPoint vAng) const;
	// Plan point at lateral distance dDis from this girder on the skew line
	// through its point at dSta.
	CDPoint GetXyGirderDis(double dSta, double dDis = 0.0, CDPoint vAng = CDPoint(0.0, 1.0)) const;
	// Thickness of the segment of row nRow in force at the station (1 mm
	// further on with bNext); 0 without a segment.
	double GetThickFactByStation(double dSta, long nRow, BOOL bNext = FALSE) const;
	// Width of the upper (bUpper) or lower flange segment in force at the
	// station; 0 without a segment.
	double GetWidthOnStation(double dSta, BOOL bUpper, BOOL bOwnLink = TRUE) const;
	// Girder depth at the skew position: the support heights taken along
	// the girder between its support Bx.
	double GetHeightGirderByStaAng(double dSta, double dDis = 0.0, CDPoint vAng = CDPoint(0.0, 1.0), int nKind = 0, int bTU = 0) const;
	// Ten points of the girder tops at the Bx in the section view: 1, 2 the
	// edges of this girder's upper flange, 7, 8 those of the right
	// neighbour at its matching Bx; 0, 3 and 6, 9 the haunch feet, 4, 5 the
	// haunch tops.  Points 5 to 9 stay (0, 0) without a neighbour.
	void GetHunchXyDom(CPlateBasicIndex* pBx, CDPoint* pXy, int bFlangeThick = 1, int bNoTaper = 0, int bRaise = 0) const;

	// --- elevations and slopes (mm; slopes as rise over run).  sta is a
	// station of this girder, dis a lateral distance from it and ang the
	// skew of the line through the point.  With the element level set the
	// road-based elevations and grades are 0 and no camber is added.
	double GetDisToCenterLineAct(double dSta, double dDis, CDPoint vAng) const;
	double GetDisToCenterLineForExcel(double dSta, double dDis, CDPoint vAng) const;
	double GetStationCenterLine(double dSta, double dDis, CDPoint vAng) const;
	double GetStationCenLineForEl(double dSta, double dDis, CDPoint vAng) const;
	double GetStationCenLineOrGirLine(double dSta, double dDis, CDPoint vAng) const;
	double GetElevationPlanElOnCenLineAct(double dSta, double dDis, CDPoint vAng) const;
	double GetPyungubaeCenLine(double dSta, double dDis, CDPoint vAng) const;
	double GetPyungubaeCenLineOrGirLine(double dSta, double dDis, CDPoint vAng) const;
	double GetPyungubaeFromLeft(double dSta, double dDis, CDPoint vAng) const;
	double GetGiulJongDanOnlyLine(double dSta, double dDis, CDPoint vAng) const;
	double GetElevationPaveAct(double dSta, double dDis, CDPoint vAng) const;
	double GetThickPyungubae(double dSta, double dDis, CDPoint vAng) const;
	double GetElevationPaveFlangeLeftOrRight(double dSta, double dDis, CDPoint vAng) const;
	double GetElevationPaveWeb(double dSta, double dDis, CDPoint vAng) const;
	// Top of the upper flange (bUpper) or bottom of the lower flange.
	double GetElevationFlange(double dSta, double dDis, CDPoint vAng, BOOL bUpper) const;
	double GetElevationWeb(double dSta, double dDis, CDPoint vAng, BOOL bUpper) const;
	double GetElevationFlangeCamber(double dSta, double dDis, CDPoint vAng, BOOL bUpper) const;
	// Pavement to flange top, always from the real road surface.
	double GetThickSlabPave(double dSta, double dDis, CDPoint vAng);
	double GetGiulFlangeUpperLower(double dSta, double dDis, BOOL bUpper) const;
	double GetGiulFlangeUpperLowerCamber(double dSta, double dDis, BOOL bUpper) const;
	double GetGiulWebCamber(double dSta, double dDis, int nValue) const;
	double GetGiulCamber(double dSta, double dDis, CDPoint vAng) const;
	// Part of the lateral distance from the road centre lying on level deck
	// segments (not negative; callers subtract it from |distance|).
	double GetDisLevelAct(double dSta, double dDis, CDPoint vAng) const;
	double GetDisLevelRightAct(double dStaCen, double dDisCen) const;
	double GetDisLevelLeftAct(double dStaCen, double dDisCen) const;

	// --- camber (mm): types 0 and 1 from the road profile between the
	// supports, types 2 and above interpolated between the camber nodes.
	double GetCamberByStation(double dSta, long nType) const;
	long GetCamberNodeByStation(double dSta) const;
	long GetQtyCamberByUser() const;
	double GetMaxCamberInGirder() const;

	// ==== girder queries: flanges, haunch, cross beams, lengths, counts
	// (mm; slopes as rise over run; nDimType 0 along the line, 1 true
	// length with cambered elevations, 2 from the plate's rectangle, 3 plan
	// length through the breakpoints)

	// --- flange, elevation, slope and distance queries
	double GetThickOnStation(double dSta, BOOL bUpper, BOOL bOwnLink = TRUE) const;
	// Flange outstand beyond the web face at the Bx; 0 for a null Bx.
	double GetLengthSharpOnBx(const CPlateBasicIndex* pBx, BOOL bUpper) const;
	// Slab underside over the girder at the Bx (the second argument is not used).
	double GetElevation(CPlateBasicIndex* pBx, double dUnused = 0.0) const;
	double GetElevationGirderForReal(CPlateBasicIndex* pBx, long nJijum, long nShoe);
	double GetGiulJongDanShoe(const CPlateBasicIndex* pBx) const;
	double GetDisGirderToGirder(CPlateBasicIndex* pBx, int nUnused = 0) const;
	// Clear distance from web face to web face along the cross member's skew
	// line at the Bx (the length of a skewed cross beam's web).
	double GetDisPlanPlateWebToWeb(CPlateBasicIndex* pBx) const;
	// The same gap measured square across the girder: the lateral offset
	// that reaches the neighbour's web face.
	double GetDisPlanPlateWebToWebAcross(CPlateBasicIndex* pBx) const;
	double GetDisFrontPlateWebToWeb(CPlateBasicIndex* pBx) const;
	double GetGiulCrossBeam(CPlateBasicIndex* pBx) const;
	double GetGiulCrossBeamCenter(CPlateBasicIndex* pBx) const;
	double GetGiulPlateCrossGusset(CPlateBasicIndex* pBx) const;
	// Concrete slab over the girder at a transverse offset (pavement excluded).
	double GetThickSlab(CPlateBasicIndex* pBx, double dDis);
	double GetGiulWebSplice(CPlateBasicIndex* pBx, BOOL bUpper) const;
	double GetGiulByunDan(const CPlateBasicIndex* pBx) const;
	// Curve factor of the variable-depth transition of the span of dSta.
	double GetFactorByByunDan(double dSta, double dDis) const;
	BOOL IsByunByTerm(double dSta1, double dSta2) const;
	long GetNumberJijumMinGirderEL() const;
	BOOL IsShiftSection(const CPlateBasicIndex* pBx, BOOL bTail) const;
	BOOL IsSectionTapered(CPlateBasicIndex* pBx) const;
	long GetQtySectionTapered(CPlateBasicIndex* pBx) const;

	// --- member counts and the Bx of the n-th member (n from 0)
	long GetQtyCrossBeamOnly() const { return GetQtyCrossBeamOrVBracing(TRUE); }
	long GetQtyVBracingOnly() const { return GetQtyCrossBeamOrVBracing(FALSE); }
	long GetQtyCrossAType() const { return GetQtyCrossBySectionType(0); }
	long GetQtyCrossPType() const { return GetQtyCrossBySectionType(1); }
	long GetQtyCrossBType() const { return GetQtyCrossBySectionType(2); }
	long GetQtyCrossCType() const { return GetQtyCrossBySectionType(3); }
	long GetQtyHGusset(int nUnused = 0) const;
	long GetQtyBracingReal() const;
	long GetQtyCrossBeamVBracingHunch() const;
	long GetQtyVBracing() const;
	CPlateBasicIndex* GetBxCrossBeamOrVBracing(int bCrossBeam, long n) const;
	CPlateBasicIndex* GetBxCrossBeamOnly(long n) const { return GetBxCrossBeamOrVBracing(TRUE, n); }
	CPlateBasicIndex* GetBxVBracingOnly(long n) const { return GetBxCrossBeamOrVBracing(FALSE, n); }
	CPlateBasicIndex* GetBxBySectionType(long nType, long n) const;
	CPlateBasicIndex* GetBxByVBracingPos(long n) const;
	long GetVBracingPosByBx(const CPlateBasicIndex* pBx) const;
	CPlateBasicIndex* GetBxVBracingByNo(long n) const;
	CPlateBasicIndex* GetBxATypeByNo(long n) const;
	CPlateBasicIndex* GetBxPTypeByNo(long n) const;
	CPlateBasicIndex* GetBxBTypeByNo(long n) const;
	CPlateBasicIndex* GetBxCTypeByNo(long n) const;
	CPlateBasicIndex* GetBxCrossBeamHasHunch() const;
	CVStiff* GetJijumVStiffByJijum(long nJijum, long n) const;
	CBracing* GetBracingByHBrGussetPos(long n) const;
	long GetBracingPosByHBrGussetPos(long n) const;
	POSITION GetPOSMatchByCross(POSITION pos, CPlateGirderApp* pGir) const;
	POSITION GetPOSMatchByVStiff(POSITION pos, CPlateGirderApp* pGir) const;
	CPlateBasicIndex* GetBxMatchByCrossBeam(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const;
	CPlateBasicIndex* GetBxMatchByVStiff(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const;
	// Position of the Bx among the plate-segment ends of row nRow in its
	// splice segment: 0 the only one, 1 the first or last, 2 inside.
	long GetFactConnectType(CPlateBasicIndex* pBx, long nRow) const;
	long GetQtyJoint() const;
	long GetCrossBeamsu() const { return GetQtyCrossBeamOrVBracing(TRUE); }
	long GetVBracingsu() const { return GetQtyCrossBeamOrVBracing(FALSE); }
	CSection* GetSectionBySectionNo(long n) const;
	CSection* GetSectionCRandVBByNo(long n) const;
	CVStiff* GetVStiffByPos(long n) const;
	CPlateBasicIndex* GetBxAllSafeHDan() const;
	CPlateBasicIndex* GetJackupBxByJijumBx(CPlateBasicIndex* pBx, long nStep, long nSide) const;
	long GetQtyRowJijumVStiffByBx(const CPlateBasicIndex* pBx) const;
	long GetQtyJijumVStiffByBx(const CPlateBasicIndex* pBx) const;
	long GetQtyRowJackupByBx(const CPlateBasicIndex* pBx) const;
	long GetQtyJackupByBx(const CPlateBasicIndex* pBx, long nUnused = 0) const;
	// TRUE when a Bx of the mask lies in the stiffener panel of the station.
	BOOL IsBxObjectInMidByStation(double dSta, uint64_t dwMask);

	// --- Bx matching across lines and pressing a flag's Bx list
	POSITION GetPOSMatchByVert(POSITION pos, CPlateGirderApp* pGir, uint64_t dwMask = 0) const;
	CPlateBasicIndex* GetBxMatchByVert(CPlateBasicIndex* pBx, CPlateGirderApp* pGir, uint64_t dwMask = 0) const;
	// Replaces the Bx of each flag bit (every bit of the list's Bx when
	// dwMask is 0) by the Bx of the list; the links of the slots listed in
	// pKeepLinks are not re-pointed.  The caller keeps its list.
	void PressBxList(const CPtrList& list, uint64_t dwMask, CDWordArray* pKeepLinks = NULL);

	// --- cross-beam lines to the neighbours
	CDPoint FindAngleSectionRight(CPlateBasicIndex* pBx);
	// Station where the line between the facing upper-flange edges of the
	// Bx's cross beam meets this girder; -1 when there is none.
	double FindStaCrossLeft(CPlateBasicIndex* pBx) const;
	double FindStaCrossRigh(CPlateBasicIndex* pBx) const;

	// --- cross-beam geometry seen from the girder
	double GetGiulCrossBody(CPlateBasicIndex* pBx, int nUnused = 0) const;
	double GetGiulCrossGasset(CPlateBasicIndex* pBx, int nUnused, int nSide) const;
	double GetHeightCrossTaper(CPlateBasicIndex* pBx) const;
	double GetLengthCrossTaper(CPlateBasicIndex* pBx, long nDimType = 0) const;
	long GetPointVStiffOnCrossBeam(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bSkew, int nUnused = 0) const;
	long GetPointVStiffOnCrossBeamPrv(CPlateBasicIndex* pBx, CDPoint* pts, BOOL bSkew, int nUnused = 0) const;
	double GetDisCRSttToCREndReal(CPlateBasicIndex* pBx, long nDimType) const;
	BOOL IsCrossBeamBxHasHunch(CPlateBasicIndex* pBx) const;
	CDPoint GetXyPlanSlabCrossbeamBase(CPlateBasicIndex* pBx, BOOL bStt) const;
	double GetWidthSlabLeftDom(CPlateBasicIndex* pBx) const;
	double GetWidthSlabRightDom(CPlateBasicIndex* pBx) const;
	double GetDisCenterLineToGirderDom(CPlateBasicIndex* pBx) const;
	double GetElevationDom(CPlateBasicIndex* pBx) const;
	double GetElevationDomForExtLine(CPlateBasicIndex* pBx) const;
	double GetHunchXyHeightNodeDom(CPlateBasicIndex* pBx, long n) const;
	double GetHunchXyHeightDom(CPlateBasicIndex* pBx, BOOL bLeft) const;
	double GetHeightCrossbeamFrWebDom(CPlateBasicIndex* pBx, double dDis) const;

	// --- flange and web lengths and outlines by station
	double GetLengthDimType(double dSta1, double dSta2, double dDis, BOOL bUpper, long nDimType) const;
	void GetStationArrayByFlangeSection(CDPointArray& arr, double dSta1, double dSta2, double dDis, uint64_t dwFlag, uint64_t dwExclude = 0) const;
	void GetStationArray(CDPointArray& arr, double dSta1, double dSta2, uint64_t dwFlag) const;
	long GetCrossBxSu(CPlateBasicIndex* pBx, double dDis, uint64_t dwFlag) const;
	void GetVertexFlangeByStation(CVectorArray& arr, double dSta1, double dSta2, BOOL bUpper, long nSide, uint64_t dwFlag = 0) const;
	void GetVertexFlangeByModel(CVectorArray& arr, double dSta1, double dSta2, BOOL bUpper, uint64_t dwFlag = 0, int nUnused = 0) const;
	void GetVertexWebByModel(CVectorArray& arr, double dSta1, double dSta2, uint64_t dwFlag = 0, int nUnused = 0) const;
	void GetVertexFlange(CVectorArray& arr, CPlateBasicIndex* pBx, BOOL bUpper) const;
	void GetVertexWeb(CVectorArray& arr, CPlateBasicIndex* pBx) const;
	double GetJewonAndProperty(long, long) { return 1.111; }
	BOOL IsSameTypeBySplice(CPlateBasicIndex* pBx1, CPlateBasicIndex* pBx2, BOOL bIgnoreThick) const;
	// Length of the flange (web) piece that holds the Bx and the largest web
	// depth over it; type 2 measures the plate's rectangle.
	double GetLengthFlangeUpperJewon(CPlateBasicIndex* pBx, BOOL bUpper, long nDimType) const;
	double GetLengthFlangeWebJewon(CPlateBasicIndex* pBx, long nDimType) const;
	double GetWidthFlangeWebJewon(CPlateBasicIndex* pBx, long nDimType = 0) const;
	// (width, thickness, length) of a member; a failing dimension query is
	// reported and leaves 0 for what it did not give.
	CVector GetJewonTotal(long nMarkBuje, CPlateBasicIndex* pBx, long nRow, long nCol, long nDimType, int a, int b);

	// --- other derived values
	CString GetRadiusString(double dSta, double dDis) const;
	double GetStationMatchByCRLine(double dSta, CDPoint vAng) const;
	CDPoint GetAngleMatchByCRLine(double dSta, CDPoint vAng) const;
	CDPoint GetAngleGirderCenterToCenterLine(double dSta) const;
	CVector GetVectorNormalOnFlange(double dSta, double dDis, int nUnused = 0) const;
	double GetMaxPlanEL(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd) const;
	double GetMinPlanEL(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd) const;
	double GetHeightDiffBySectionDist(CPlateBasicIndex* pBx, double dDis, int bUpper, BOOL bCamber) const;
	void GetVertexPointByDis(CVectorArray&, double, double, double, double, int) const {}

protected:
	// Height (mm) of variable-depth span n at x from its first support, its
	// parts laid out as shape type nType (4: two transitions meeting at
	// mid-span).
	double GetHeightByunType(long n, double x, long nType) const;
	// Station of pier i (support i + 1) on this girder, and the support's
	// skew there relative to the girder's line.
	double GetStationOnPier(long i) const;
	CDPoint GetAngleOnPier(long i) const;
	// On an extended line: the station where pier i's support line crosses
	// the girder's own line and the support's direction there; FALSE when
	// it does not cross.
	BOOL GetPierCrossingOnOwnLine(long i, double& sg, CDPoint& a) const;
	long GetQtyCrossBySectionType(long nType) const;
	CPlateBasicIndex* GetBxByStationDistDir(double dSta, long nDir, uint64_t dwMask, double dDis) const;
	// Writes one line per Bx ("Bx(  n) : " and its description) to the
	// file; FALSE when it cannot be written (the message names the file).
	BOOL ContextOutBasicIndex(const CString& sPath) const;
	CPlateBasicIndex* GetBxCrossByTest(long n, bool (*pfnTest)(const CSection*)) const;
	double GetLengthByDisGir(double dSta1, double dSta2, double dDis) const;
	double GetLengthFlangeLowerBySta(double dSta1, double dSta2, double dDis) const;
	double GetLengthFlangeLowerByByun(double x1, double x2, long n, double dLen, double dRise) const;
	double GetLengthFlangeByStaJong(double dSta1, double dSta2, double dDis, BOOL bUpper, BOOL bElev) const;
	double GetLengthFlangeByStaJongBase(double dSta1, double dSta2, double dDis, BOOL bUpper, BOOL bElev) const;
	void PressBxListForOneFlag(const CPtrList& list, uint64_t dwBit, CDWordArray* pKeepLinks);
	static void GetUsedFlagArrInPressBxList(CPtrArray& arr, uint64_t dwFlag);
	// ==== end of girder queries
};
