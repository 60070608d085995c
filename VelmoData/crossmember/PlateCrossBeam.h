#pragma once
// One cross beam: a plate girder (or a rolled H section) from a girder to
// its right neighbour at a cross-frame Bx.  It lives in the member set of
// the left girder's Bx; its right end is at the matching Bx of the next
// girder.  It holds the section, its web and horizontal stiffeners and
// slab anchors, the brackets at both ends with their flanges and bracket
// boards, the bolted connection to the girders' vertical stiffeners,
// filler, moment and connection plates and the rolled section of the
// rolled type; the bracket and web splices are the splice base's groups.
// Lengths are millimetres.
//
// Archive (version 4, after the splice base's record): int version, int
// option 1, doubles H T1 T2 T3 P uN uM dN dM X vW vT vL hW hT, ints web
// stiffener, anchor, upper and lower tier counts, bytes stiffener faces
// and bracket board, nine pairs (stiffener spacing, anchor spacing), int
// stringers, ints level type, left and right bracket, type, int spare,
// doubles bL1-bL4 bR1-bR4 LH LHB RH RHB, the stiffener pair's record,
// doubles wB wR wH, ints wE wF, double tlH, ints tlE tlF, double trH, ints
// trE trF, doubles vTG vWG vW1G and bolt spacing, ints bolt-length flag,
// options 2 and 3, filler type, eight spare ints, ints option 4 and moment
// splice, int haunch-top joint (read from version 2), ints connection
// plate and outer only, ten doubles of the bracket flanges, the rolled
// section (read from version 1), int section check (read from version 3).

#include "VelmoData/girder/PlateSpliceBase.h"

#include <DavaroGeo/DPoint.h>

class CSection;
class CVStiff;
class CSteelMaterialData;
class CPlateGirderApp;
class CPlatePieceObject;
class CMatrixPoint;

class CPlateCrossBeam : public CPlateSpliceBase
{
public:
	static constexpr int kVersion = 4;
	// Web stiffeners and slab anchors: at most nine each.
	static constexpr long kMaxVStiff = 9;
	static constexpr long kMaxAnchor = 9;

	// Cross-beam types.
	enum
	{
		TYPE_ROLLED = 0,
		TYPE_FABRICATED = 1,
		TYPE_VSTIFF_CONNECTED = 2,
	};

	// A new cross beam with its defaults, its stiffener pair and an empty
	// rolled-section record; pSection is the owning member set.
	explicit CPlateCrossBeam(CSection* pSection = NULL);
	~CPlateCrossBeam() override;
	// Owns its stiffener pair and rolled-section record: copying the data
	// of one cross beam into another goes through <<=.
	CPlateCrossBeam(const CPlateCrossBeam&) = delete;
	CPlateCrossBeam& operator=(const CPlateCrossBeam&) = delete;
	// The dimension data of another cross beam (not the owner, stiffener
	// pair, spacings, bracket flags, bolt, filler, moment, connection and
	// haunch options or the section check); the girder and Bx stay.
	CPlateCrossBeam& operator<<=(const CPlateCrossBeam& obj);

	void InitData();
	void Serialize(CArchive& ar) override;

	// The owning member set's Bx.
	CPlateBasicIndex* GetBx() const;
	CSection* GetSection() const { return m_pSection; }
	void SetSection(CSection* pSection) { m_pSection = pSection; }
	void SerGirder(CPlateGirderApp* pGir) { m_pGir = pGir; }
	CVStiff* GetVStiff() const { return m_pVStiff; }

	// Same plate dimensions: cross beams that get one piece mark.
	BOOL IsSamePlateJewon(const CPlateCrossBeam* p) const;
	// The joint plates agree: splices and bolts, the girder stiffener they
	// lap, filler, moment and connection plates, a rolled beam's section.
	bool IsSameJointPlates(const CPlateCrossBeam& o) const;

	long GetType() const { return m_nType; }
	void SetType(long nType) { m_nType = nType; }
	CSteelMaterialData* GetSteelMaterialData() const { return m_pSteelMaterialData; }
	// Takes over pData; the record it replaces is deleted.
	void SetSteelMaterial(CSteelMaterialData* pData);
	BOOL IsSectionCheck() const { return m_bSectionCheck; }
	void SetSectionCheck(BOOL b) { m_bSectionCheck = b; }
	// The stringer count is read from m_nStringer itself.
	long GetsuStringer() const { return 0; }

	// The options of the cross-beam detail step under the names the step
	// uses; the members keep their archive names (nothing stored changes):
	//   SpliceLeft / SpliceRight   m_bBracketLeft / m_bBracketRight
	//                              (splice plates at that end)
	//   BracketStiff               m_bBracketBoard (bracket reinforcing plate)
	//   Inclined                   m_nLevelType (0 level, 1 inclined)
	//   Filler                     m_nFillerType (0 none, 1 one face, 2 both)
	//   UseBoltSpace / BoltSpace   m_bBoltLengthCalc / m_dBoltInterval
	//                              (base bolt spacing used, and its value)
	//   ConnectionOuter            m_bConnectionPlateOuter (outer face only)
	//   HunchTopJoint              m_bHunchTopConnect (joint at the haunch top)
	//   HStiffsuUpper / Lower      m_nHStiffUppersu / m_nHStiffLowersu
	//   VStiffPos / AnchorPos      m_dVStiffDis / m_dAnchorDis (index 0-8)
	//   Stringersu                 m_nStringer (the int after the stiffener
	//                              count, cleared by the defaults)
	BOOL IsSpliceLeft() const { return m_bBracketLeft; }
	void SetSpliceLeft(BOOL b) { m_bBracketLeft = b; }
	BOOL IsSpliceRight() const { return m_bBracketRight; }
	void SetSpliceRight(BOOL b) { m_bBracketRight = b; }
	BOOL IsBracketStiff() const { return m_bBracketBoard; }
	void SetBracketStiff(BOOL b) { m_bBracketBoard = (BYTE)(b ? 1 : 0); }
	BOOL IsInclined() const { return m_nLevelType; }
	void SetInclined(BOOL b) { m_nLevelType = b; }
	long GetFiller() const { return m_nFillerType; }
	void SetFiller(long n) { m_nFillerType = n; }
	BOOL IsUseBoltSpace() const { return m_bBoltLengthCalc; }
	void SetUseBoltSpace(BOOL b) { m_bBoltLengthCalc = b; }
	double GetBoltSpace() const { return m_dBoltInterval; }
	void SetBoltSpace(double d) { m_dBoltInterval = d; }
	BOOL IsConnectionOuter() const { return m_bConnectionPlateOuter; }
	void SetConnectionOuter(BOOL b) { m_bConnectionPlateOuter = b; }
	BOOL IsHunchTopJoint() const { return m_bHunchTopConnect; }
	void SetHunchTopJoint(BOOL b) { m_bHunchTopConnect = b; }
	long GetHStiffsuUpper() const { return m_nHStiffUppersu; }
	void SetHStiffsuUpper(long n) { m_nHStiffUppersu = n; }
	long GetHStiffsuLower() const { return m_nHStiffLowersu; }
	void SetHStiffsuLower(long n) { m_nHStiffLowersu = n; }
	double GetVStiffPos(long i) const { return m_dVStiffDis[i]; }
	void SetVStiffPos(long i, double d) { m_dVStiffDis[i] = d; }
	double GetAnchorPos(long i) const { return m_dAnchorDis[i]; }
	void SetAnchorPos(long i, double d) { m_dAnchorDis[i] = d; }
	long GetStringersu() const { return m_nStringer; }
	void SetStringersu(long n) { m_nStringer = n; }

	// Depths of the horizontal stiffeners below the web top; return the
	// tier count.
	long GetHStiffUpperDistRate(double* pOut) const;
	long GetHStiffLowerDistRate(double* pOut) const;
	double GetFillerThick() const;
	// The filler thickness cut to a whole number, kept in m_nFillerThick by
	// the drawings of the web splice (quantities may read it afterwards);
	// returns the stored value. The member is not archived: every drawing
	// writes it again from GetFillerThick.
	long StoreFillerThick();
	long GetFillerThickWhole() const { return m_nFillerThick; }
	// Grip through the web and the fillers for the bolt-length look-up at
	// the left (bLeft) or right end; 0 when no filler is needed.
	double GetFillerBoltLength(CPlateBasicIndex* pBx, BOOL bLeft) const;
	// A rolled cross beam takes its section from its rolled-section record.
	void SetHSteelData();
	// A horizontal bracing gusset plate on the cross-beam side at the left
	// and right girder.
	BOOL IsLeftHBGu() const;
	BOOL IsRightHBGu() const;

	// --- placement (section view: x across the bridge to the right, y up)
	// The ten points of the top line: 0 left end, 1-3 left splice zone and
	// joint, 4-6 right splice zone and joint, 7 right end, 8 and 9 the far
	// web faces of the two girders.  Nothing is filled on the last girder.
	void GetCrossXyDom(CDPoint* xy) const;
	CDPoint GetVectorCross() const;
	CDPoint GetVectorGasset() const;
	// Plan points where the cross beam meets the two girder webs.
	void GetXyBaseLR(CDPoint& ptL, CDPoint& ptR) const;
	CDPoint GetVectorPlan() const;
	BOOL IsSkew() const;
	// Free length of the girder stiffener outside the bolted connection.
	double GetLengthGirWebToCrWeb(BOOL bLeft) const;
	// A corner of the welded bracket support plate (section view).
	CDPoint GetPointGassetSupPlateEndBx(CPlateBasicIndex* pBx, CDPoint vDir, BOOL bUpper, BOOL bLeft) const;
	// One vertex of a bracket flange outline in plan.
	static CDPoint GetGassetPlateVertex(long nIndex, double dOx, double dOy, double dE, double dP, double dNK, double dK,
		double dR, double dC, BOOL bSide, BOOL bEdge, CDPoint vRot, CDPoint vAzimuth);

	// --- web, bracket, stiffener and bracket board pieces (section view,
	// CrossBeamPlates.cpp).  The piece's side value (fifth constructor
	// argument) picks the bracket: 0 left, 1 right.  On the last girder, or
	// without its Bx on the next girder, a cross beam gives empty web,
	// bracket web and support plate pieces.
	// The web plate between the brackets (ends cut out and scalloped on a
	// rolled beam, chamfered on a fabricated one).
	void CreatePieceObjPlateMainPlate(CPlatePieceObject* pObj) const;
	// Bolt holes and centre lines of the web's ends bolted to the girder
	// stiffeners (ends without a bracket); the lowest hole centres go to
	// m_xyScratch[0] (left) and [2] (right).
	void CreatePieceObjPlateMainPlateBolt(CPlatePieceObject* pObj, BOOL bHoles, BOOL bLines);
	// The bracket web welded to the girder web.
	void CreatePieceObjPlateGassetMain(CPlatePieceObject* pObj) const;
	// The bracket web has no bolt holes of its own.
	void CreatePieceObjPlateGassetMainBolt(CPlatePieceObject*, BOOL, BOOL) const {}
	// The welded support plate under the bracket.
	void CreatePieceObjPlateGassetPlate(CPlatePieceObject* pObj) const;
	// The support plate bolted to the girder stiffener, with its bolt
	// column where the end has no bracket (lowest centre to m_xyScratch[1]
	// left, [3] right).
	void CreatePieceObjPlateGassetPlateByBolt(CPlatePieceObject* pObj, BOOL bHoles, BOOL bLines);
	// A corner of the bolted support plate of pBx's cross beam: under the
	// bracket (bUpper) or at the foot of the leg; (0, 0) without a cross
	// beam or when the beam is as deep as the girder.  vDir is not used.
	CDPoint GetPointGassetSupPlateByBoltEndBx(CPlateBasicIndex* pBx, CDPoint vDir, BOOL bUpper, BOOL bLeft);
	// One web stiffener: the piece's option is the face (0 the negative x
	// side), its side value the stiffener's number from the left bracket.
	void CreatePieceObjPlateVStiffner(CPlatePieceObject* pObj) const;
	// The bracket board of the bracket on the piece's side, its length from
	// the girder's member dimensions.
	void CreatePieceObjPlateGassetBoard(CPlatePieceObject* pObj) const;

	// --- splice, flange and bracket-flange pieces (CrossBeamSplices.cpp)
	// The piece's member kind names the piece (27-45 on a support, 46-64
	// elsewhere, k and k + 19 the same piece); its option is the upper (0) or
	// lower plate, its side the cross beam's end (0 left).  Holes and bolt
	// lines go into two children (drawing element 22), each kept only when
	// its flag asks for it; bExtra gives an upper bracket flange its marks.
	void CreatePieceObjPlate(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, int bExtra);
	// Web splice plates at a joint: shear, filler and moment plates.  nHalf
	// limits the bolt columns: 0 all, -1 the first half, 1 the second.
	void CreatePieceObjPlateSpliceWebShear(CPlatePieceObject* pObj);
	void CreatePieceObjPlateSpliceWebFiller(CPlatePieceObject* pObj);
	void CreatePieceObjPlateSpliceWebMoment(CPlatePieceObject* pObj);
	void CreatePieceObjPlateSpliceWebShearBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	void CreatePieceObjPlateSpliceWebFillerBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	void CreatePieceObjPlateSpliceWebMomentBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	// Bolt centres of the web plates in the section view, rows from the top.
	void GetXyMatrixWebSH(CMatrixPoint* pMat, long nOption, long nSide) const;
	void GetXyMatrixWebFH(CMatrixPoint* pMat, long nOption, long nSide) const;
	void GetXyMatrixWebMO(CMatrixPoint* pMat, long nOption, long nSide) const;
	// Flange splice plates in plan: origin on the joint at the flange's
	// centre line, x along the cross beam.
	void CreatePieceObjPlateSpliceFlange(CPlatePieceObject* pObj);
	void CreatePieceObjPlateSpliceFlangeUpperUpperBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	void CreatePieceObjPlateSpliceFlangeUpperLowerBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	void CreatePieceObjPlateSpliceFlangeLowerUpperBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	void CreatePieceObjPlateSpliceFlangeLowerLowerBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines, long nHalf);
	void GetXyMatrixFlangeUpper(CMatrixPoint* pMat, long nOption, long nSide, int bNoStagger) const;
	void GetXyMatrixFlangeLower(CMatrixPoint* pMat, long nOption, long nSide, int bNoStagger) const;
	void GetXyMatrixFlangeUpperConnectionPlate(CMatrixPoint* pMat, long nOption, long nSide, int bNoStagger,
		int bCrossBeamSide) const;
	void GetXyMatrixFlangeLowerConnectionPlate(CMatrixPoint* pMat, long nOption, long nSide, int bNoStagger,
		int bCrossBeamSide) const;
	// The cross beam's own flange and the bracket flanges, in plan.  nPart
	// of a bracket flange: 0 whole, 1 the half on the first edge, other the
	// half on the second; bRotate turns the piece a quarter turn.
	void CreatePieceObjPlateFlange(CPlatePieceObject* pObj);
	void CreatePieceObjPlateFlangeBolt(CPlatePieceObject* pObj, int bAddHoles, int bAddLines);
	void CreatePieceObjPlateGassetFlange(CPlatePieceObject* pObj, int bRotate, int bAddHoles, int bAddLines, int bExtra,
		long nPart);
	// pVertex: the ten-point table the bracket flange outline is built from.
	void CreatePieceObjPlateGassetFlangeBolt(CPlatePieceObject* pObj, CDPoint* pVertex, int bRotate, int bAddHoles,
		int bAddLines);
	// --- end of splice, flange and bracket-flange pieces

	CSection* m_pSection;
	CVStiff* m_pVStiff;
	long m_nOption1;
	double m_H;
	double m_T1;
	double m_T2;
	double m_T3;
	double m_P;
	double m_uN;
	double m_uM;
	double m_dN;
	double m_dM;
	double m_X;
	double m_vW;
	double m_vT;
	double m_vL;
	double m_vTG;
	double m_vWG;
	double m_vW1G;
	double m_hW;
	double m_hT;
	long m_nVStiffsu;
	long m_nStringer;
	long m_nAnchorsu;
	long m_nHStiffUppersu;
	long m_nHStiffLowersu;
	BYTE m_cVStiffSide;
	BYTE m_bBracketBoard;
	double m_dVStiffDis[kMaxVStiff];
	double m_dAnchorDis[kMaxAnchor];
	double m_LH;
	double m_LHB;
	double m_RH;
	double m_RHB;
	double m_bL1, m_bL2, m_bL3, m_bL4;
	double m_bR1, m_bR2, m_bR3, m_bR4;
	double m_wB, m_wR, m_wH;
	long m_wE;
	long m_wF;
	double m_tlH;
	long m_tlE, m_tlF;
	double m_trH;
	long m_trE, m_trF;
	long m_nLevelType;
	long m_bBracketLeft;
	long m_bBracketRight;
	long m_bBoltLengthCalc;
	double m_dBoltInterval;
	long m_nOption2;
	long m_nOption3;
	CDPoint m_xyScratch[4];
	long m_nFillerType;
	long m_nFillerThick;
	long m_nOption4;
	long m_bMomentSplice;
	long m_bConnectionPlate;
	long m_bConnectionPlateOuter;
	long m_bHunchTopConnect;
	double m_uM1, m_uD1, m_uE1, m_uF1, m_uB1;
	double m_dM1, m_dD1, m_dE1, m_dF1, m_dB1;
	long m_nType;
	long m_bSectionCheck;
	CSteelMaterialData* m_pSteelMaterialData;
};
