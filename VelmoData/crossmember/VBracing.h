#pragma once
// One vertical bracing (a cross frame) from a girder to its right
// neighbour at a cross-frame Bx: an upper chord, a lower chord and two
// diagonals joined by the corner gussets LT, LD, RT, RD and the centre
// gusset CEN.  The diagonals meet at the middle of the lower chord (type
// 0, a V) or of the upper chord (type 1).  It lives in the member set of
// the left girder's Bx and owns that girder's stiffener pair there and
// the rolled sections of its chords and diagonals.  Lengths in mm.
//
// Archive (version 2, after the Bx-object part): int version, the
// stiffener pair's record, 25 doubles (gussets LT LD RT RD CEN, work-point
// heights LH1 LH2 RH1 RH2, cut size), 8 doubles (chord laps, diagonal weld
// lengths), double S, int type, bolt size text, ints anchor count, level
// type, load reset, level gusset, symmetric, double upper value, ints uB
// uC, doubles uE and lower value, ints dB dC, doubles dE T, 8 doubles end
// offsets, 10 doubles anchor spacings, doubles sL vWG vTG vW1G and bolt
// pitch, int pitch applied, (version 1) the three rolled sections, upper
// chord, lower chord, diagonals, (version 2) int section check.

#include "VelmoData/bridge/PlateBxObject.h"

#include <DavaroGeo/DPoint.h>

class CSection;
class CVStiff;
class CSteelMaterialData;
class CPlatePieceObject;
class CPlateGirderApp;
class CPlateBasicIndex;
class CWebHStiff;

class CVBracing : public CPlateBxObject
{
public:
	static constexpr int kVersion = 2;
	static constexpr long kMaxAnchor = 10;
	static constexpr long kMaterials = 3;

	// Splices (gussets) and members.
	enum
	{
		SPLICE_LT = 0,
		SPLICE_LD = 1,
		SPLICE_RT = 2,
		SPLICE_RD = 3,
		SPLICE_CEN = 4,
	};
	enum
	{
		BEAM_UPPER = 0,
		BEAM_LOWER = 1,
		BEAM_DIAGONAL_LEFT = 2,
		BEAM_DIAGONAL_RIGHT = 3,
	};

	explicit CVBracing(CSection* pSection = NULL);
	~CVBracing() override;
	// Owns its stiffener pair and its three rolled sections: copying the
	// data of one bracing into another goes through <<=.
	CVBracing(const CVBracing&) = delete;
	CVBracing& operator=(const CVBracing&) = delete;
	// Gusset dimensions, work points, laps, weld lengths, end offsets, bolts
	// and options of another bracing; not the owner, stiffener data, anchor
	// spacings, bolt pitch settings, section check or rolled sections.
	CVBracing& operator<<=(const CVBracing& obj);

	void InitData();
	void Serialize(CArchive& ar) override;

	// The owning member set's Bx.
	CPlateBasicIndex* GetBx() const;
	CSection* GetSection() const { return m_pSection; }
	void SetSection(CSection* pSection) { m_pSection = pSection; }
	CVStiff* GetVStiff() const { return m_pVStiff; }

	long GetType() const { return m_nType; }
	void SetType(long nType) { m_nType = nType; }
	BOOL IsSectionCheck() const { return m_bSectionCheck; }
	void SetSectionCheck(BOOL b) { m_bSectionCheck = b; }
	// Record n: 0 upper chord, 1 lower chord, 2 diagonals; null otherwise.
	CSteelMaterialData* GetSteelMaterialData(long n) const;
	// Copies p's values into record n (0 to 2); p stays the caller's.
	void SetSteelMaterialData(const CSteelMaterialData* p, long n);

	// --- frame geometry (section view)
	// P0, P2 the upper chord's ends, P1, P3 the lower chord's, P4 where the
	// diagonals meet.
	CDPoint GetPointFrame(long n) const;
	CDPoint GetVectorFrame(long n) const;
	double GetLengthFrameLine(long n) const;
	double GetGiulFrameLine(BOOL bUpper) const;
	// Member length between its end offsets (chords measured in plan).
	double GetLengthBeam(long n) const;
	// Gusset n: kind 0 height across the chord, 1 length along it, 2
	// thickness.
	double GetJewonSplice(long nSplice, long nKind) const;
	CDPoint GetCenterSplice(long nSplice) const;

	// --- gusset pieces: nSplice 0 LT, 1 LD, 2 RT, 3 RD, 4 CEN.  The outline
	// generators store the chord end offsets; the bolt generators append a
	// hole piece and a bolt-line piece as children when asked.
	void CreatePieceObj(CPlatePieceObject* pObj, BOOL bAddHoles, BOOL bAddLines, long nSplice);
	void CreatePieceObjLTSplice(CPlatePieceObject* pObj);
	void CreatePieceObjLDSplice(CPlatePieceObject* pObj);
	void CreatePieceObjRTSplice(CPlatePieceObject* pObj);
	void CreatePieceObjRDSplice(CPlatePieceObject* pObj);
	void CreatePieceObjCENSplice(CPlatePieceObject* pObj);
	void CreatePieceBoltObjLTSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines);
	void CreatePieceBoltObjLDSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines);
	void CreatePieceBoltObjRTSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines);
	void CreatePieceBoltObjRDSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines);
	void CreatePieceBoltObjCENSplice(CPlatePieceObject* pObj, int bAddHoles, int bAddLines);
	// Bolts through gusset nSplice as its holes are cut, one a hole of its
	// generated plate.  A corner gusset notched round a girder's horizontal
	// stiffener tier has no hole at the tier, so its column can hold fewer
	// than its bolt spaces + 1; the centre gusset is welded, and a gusset
	// without a size or thickness is not made and has none.  The member
	// list, the bill and the joint designs count these bolts.
	long GetGussetBoltCount(long nSplice);
	// The section of corner gusset nSplice along its bolt column, the line
	// a joint's net section is taken on: the gusset's height across the
	// chord, the length of it the notch round a girder's horizontal
	// stiffener tier cuts away where the notch reaches the column, and the
	// holes the column is drilled with (GetGussetBoltCount).  A gusset that
	// is not made has none of them.
	struct GussetBoltSection
	{
		double dHeight = 0.0;
		double dNotch = 0.0;
		long nHoles = 0;
	};
	GussetBoltSection GetGussetBoltSection(long nSplice);
	// The girder corner gusset nSplice is made on, nullptr where the gusset
	// is not made (the centre one, or no size or thickness).
	CPlateGirderApp* GetMadeCornerGussetGirder(long nSplice);

	// --- plan
	void GetXyBaseLR(CDPoint& ptL, CDPoint& ptR) const;
	CDPoint GetVectorPlan() const;
	BOOL IsSkew() const;

	CSection* m_pSection;
	CDPoint m_xyScratch[4];
	CVStiff* m_pVStiff;
	double m_uL1, m_uL2, m_uL3, m_uL4;
	double m_dL1, m_dL2, m_dL3, m_dL4;
	double m_uR1, m_uR2, m_uR3, m_uR4;
	double m_dR1, m_dR2, m_dR3, m_dR4;
	double m_C1, m_C2, m_C3, m_C4;
	double m_LH1, m_LH2;
	double m_RH1, m_RH2;
	double m_dCutSize;
	double m_S;
	double m_T;
	double m_dUpperValue;
	long m_uB, m_uC;
	double m_uE;
	double m_sL;
	double m_dLowerValue;
	long m_dB, m_dC;
	double m_dE;
	double m_uLG, m_uRG, m_dLG, m_dRG;
	double m_c1LG, m_c1RG, m_c2LG, m_c2RG;
	double m_dEndOffset[8];
	double m_vWG, m_vW1G, m_vTG;
	double m_dAnchorDis[kMaxAnchor];
	double m_dBoltInterval;
	CString m_ZzsBoltSize;
	long m_nAnchorsu;
	long m_nLevelType;
	long m_nLoadReset;
	BOOL m_bSymmetric;
	BOOL m_bBoltIntervalApply;
	BOOL m_bLevelGusset;
	long m_nType;
	BOOL m_bSectionCheck;
	CSteelMaterialData* m_pSteelMaterialData[kMaterials];

private:
	CDPoint GetGussetChord(long nSplice) const;
	void CreatePieceObjCornerSplice(CPlatePieceObject* pObj, long nSplice);
	void CreatePieceBoltObjCornerSplice(CPlatePieceObject* pObj, long nSplice, int bAddHoles, int bAddLines);
	// The diagonal's end offset at a corner gusset and, when asked for by a
	// negative value, its weld length; I1 is where the gusset edge facing
	// the diagonal meets the diagonal's axis.
	void SetDiagonalEndOffset(long nSplice, const CDPoint& C, const CDPoint& U, const CDPoint& edgePoint);
	// The first horizontal web stiffener tier that crosses a corner
	// gusset's outer edge strictly between the heights of its first and
	// last outline vertices, on the web the gusset sits on (its girder at
	// its Bx of this cross frame, the face toward the bracing).
	struct GussetHStiffTier
	{
		CPlateGirderApp* pGir = nullptr;
		CPlateBasicIndex* pBx = nullptr;
		const CWebHStiff* pHs = nullptr;
		long nFace = 0;
		CDPoint R;          // the web's centre line at the stiffener heights' origin
		double dLevel = 0.0; // the tier's level
	};
	bool FindGussetHStiffTier(long nSplice, double dFirstY, double dLastY, GussetHStiffTier& tier) const;
	// Cuts the corner gusset's outer edge free of that tier.
	void AddHStiffNotch(CPlatePieceObject* pObj, long nSplice, long nOutline);
	// Level of that tier for the bolt column, from the gusset outline in the
	// piece; false when none crosses or the piece holds no marked outline.
	bool FindBoltHStiffLevel(const CPlatePieceObject* pObj, long nSplice, double& dLevel) const;
};
