#pragma once
// What is stored about one bridge as a whole: its girders (each with its Bx
// list), the concrete barriers, the support records, the deck cross
// section as segments, the project texts, the span and support tables, the
// deck slab dimensions and the detailing tables of cross members, gussets
// and bolts.  Lengths in mm; per-span tables have 40 places, per-support
// tables 41 (a bridge has at most 40 spans).  Archive: class version 14
// (layout in the .cpp).

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include "common/table/GridStringMatrix.h"

#include <mfc/Afx.h>

class CPlateGirderApp;
class CCentSeparation;
class CLineInfoApp;
class CPierInfo;

class CDararIzidur : public CObject
{
public:
	static constexpr int kVersion = 15;
	static constexpr long kMaxJigan = 40;
	static constexpr long kMaxJijum = kMaxJigan + 1;
	static constexpr long kMaxHDan = 30;
	static constexpr long kMaxTendon = 20;
	// Far above any real cross section: a larger stored count is damage.
	static constexpr long kMaxGirder = 100;
	static constexpr long kMaxGuardWall = kMaxHDan;
	// Bracket stiffener plate details: 3 kinds x 2 sides = 6 columns.
	static constexpr int kBracketCols = 6;
	static constexpr int kBracketValues = 133;
	// Archives before version 8 hold the span tables for exactly 20 spans.
	static constexpr long kOldJigan = 20;

	struct CTendonSegment
	{
		double dLength;
		double dHeight;
		double dValue;
		long nArc;
	};

	explicit CDararIzidur(CLineInfoApp* pLine);
	~CDararIzidur() override;
	CDararIzidur(const CDararIzidur&) = delete;
	CDararIzidur& operator=(const CDararIzidur& src);

	void Serialize(CArchive& ar) override;

	// Girder n for 0 <= n < count, the centre-line girder for any other index.
	CPlateGirderApp* GetGirder(long n) const;
	long GetGirdersu() const { return static_cast<long>(m_pGirder.GetSize()); }
	CCentSeparation* GetGuardWall(long n) const;
	long GetGuardWallSu() const { return static_cast<long>(m_arrGuardWall.GetSize()); }
	CPierInfo* GetPierInfo(long n) const;
	// The barrier of the cross section at a place: 0 the first left one
	// from the left, 1 (centre) or 2 (right) the first from the right with
	// that place; null when none.
	CCentSeparation* GetCurGuardWall(long nPlace) const;

	void MakeGirder(long nCount, BOOL bUnused = TRUE);
	void MakeGuardWall(long nCount);
	void MakeGuardFence(long nCount, CStringArray& sTypes);

	double GetLengthBridge() const { return m_dLengthSlab + m_dDisEnd[0] + m_dDisEnd[5]; }
	BOOL IsHapsung() const { return m_nNonComposite == 0; }
	// Variable girder depth in use for the whole bridge; each span's shape
	// comes from its own variable-depth record.
	BOOL IsVariableDepth() const { return m_cValueC[0] != 0; }
	void SetVariableDepth(BOOL bOn) { m_cValueC[0] = bOn ? 1 : 0; }
	double GetStdMaxTendonHeight() const;

	// --- the transverse tendon layout of the deck slab (mm).  These values
	// have no fields of their own in the stored record; they live in free
	// places of the value groups, so the archive layout stays as it is:
	//
	//   value                                        kept in
	//   transverse-prestressing switch (0/1)         m_nDeckReport, with
	//                                                m_cValueC[1] kept equal
	//   fixed end for the analysis model (0 L, 1 R)  m_cValueC[2]
	//   fixed end for the drawings (0 L, 1 R, 2 zig) m_nValueT2
	//   H1, left reference height                    m_dValueA[0]
	//   H2, right reference height                   m_dValueA[1]
	//   tensioning-end length                        m_dValueB[0]
	//   anchorage length                             m_dValueB[1]
	//   fixed-end edge distance                      m_dValueB[2]
	//   fixed-end duct offset                        m_dValueB[3]
	//   tensioning-end edge distance                 m_dValueB[4]
	//   number of inflection points (0 to 20)        m_nQtyTendon
	//   inflection points (L, H, R, curve shape)     m_Tendon[]
	// The deck's one path switch: a transversely prestressed deck designed on
	// its frame model.  The byte the tendon steps stored first is kept equal
	// to it, so files of either reading agree.
	BOOL IsTendonOn() const { return m_nDeckReport != 0; }
	void SetTendonOn(BOOL bOn)
	{
		m_nDeckReport = bOn ? (m_nDeckReport != 0 ? m_nDeckReport : 1) : 0;
		m_cValueC[1] = bOn ? 1 : 0;
	}
	long GetTendonFixModel() const { return m_cValueC[2]; }
	void SetTendonFixModel(long n) { m_cValueC[2] = static_cast<BYTE>(n); }
	long GetTendonFixDraw() const { return m_nValueT2; }
	void SetTendonFixDraw(long n) { m_nValueT2 = n; }
	double GetTendonHeightLeft() const { return m_dValueA[0]; }
	void SetTendonHeightLeft(double d) { m_dValueA[0] = d; }
	double GetTendonHeightRight() const { return m_dValueA[1]; }
	void SetTendonHeightRight(double d) { m_dValueA[1] = d; }
	double GetTendonLengthTension() const { return m_dValueB[0]; }
	void SetTendonLengthTension(double d) { m_dValueB[0] = d; }
	double GetTendonLengthAnchor() const { return m_dValueB[1]; }
	void SetTendonLengthAnchor(double d) { m_dValueB[1] = d; }
	double GetTendonFixEdgeDis() const { return m_dValueB[2]; }
	void SetTendonFixEdgeDis(double d) { m_dValueB[2] = d; }
	double GetTendonFixDuctOffset() const { return m_dValueB[3]; }
	void SetTendonFixDuctOffset(double d) { m_dValueB[3] = d; }
	double GetTendonTensionEdgeDis() const { return m_dValueB[4]; }
	void SetTendonTensionEdgeDis(double d) { m_dValueB[4] = d; }
	long GetQtyTendon() const { return m_nQtyTendon; }
	void SetQtyTendon(long n) { m_nQtyTendon = n < 0 ? 0 : (n > kMaxTendon ? kMaxTendon : n); }
	BOOL IsExtLine(long n = -1) const;
	long GetNumberGirderNearestToCenterLine() const;
	void SetGirderSearchIP();

	BOOL IsModify() const;
	BOOL IsJustModified() const;
	void SetJustModified(BOOL b);
	// Without bAll, shows the failures of the first failing girder in an
	// error box; with it, checks every girder and fails when any girder fails.
	BOOL CheckSelfData(BOOL bAll);

	CLineInfoApp* GetLineInfoApp() const { return m_pLine; }
	void SetLineInfoApp(CLineInfoApp* pLine) { m_pLine = pLine; }

	double GetLengthHDanByLine(long n) const { return m_dLengthHDan[n]; }
	void SetLengthHDanByLine(long n, double d) { m_dLengthHDan[n] = d; }
	long GetValueTypeHDan(long nSeg, long nItem) const { return m_nTypeHDan[nSeg][nItem]; }
	void SetValueTypeHDan(long nSeg, long nItem, long n) { m_nTypeHDan[nSeg][nItem] = n; }
	long GetGuardFenceType(long nSeg) const { return m_nTypeHDan[nSeg][1]; }
	double GetThickPave() const { return m_dSlab[5]; }

	// The restraint concrete of a new turnover-girder bridge (b 1,600, h 450,
	// S1 36, S2 225, C1 = C2 = 100 mm); every value 0 on other bridges.
	void SetBindConcDefault(BOOL bTU);
	// A bridge read from a file older than the restraint concrete takes the
	// defaults of its bridge type, which the project's options, read after
	// the bridge, tell; other bridges keep what they hold.
	void SetBindConcDefaultAfterLoad(BOOL bTU);

	// --- support-angle and cross-section settings by name.  They live in
	// stored slots that had no reader, so the archive is unchanged:
	//   bearing orientation (0 along the alignment's
	//   tangent, 1 square to each support line, 2 from
	//   the fixed bearing, 3 along the chord)          m_cValueL6[0] (from version 3)
	//   girder-end chamfer reference angle (degrees)   m_dValueK[0]
	//   start / end offset flag of skewed ends         m_cFlagE[0], m_cFlagE[1]
	//   total slab width (mm)                          m_dGeneral[0]
	//   second width value (mm)                        m_dGeneral[1]
	//   girder spacing (mm)                            m_dGeneral[2]
	long GetShoeDirType() const { return m_cValueL6[0]; }
	void SetShoeDirType(long n) { m_cValueL6[0] = static_cast<BYTE>(n); }
	double GetGirderEndChamferAngle() const { return m_dValueK[0]; }
	void SetGirderEndChamferAngle(double d) { m_dValueK[0] = d; }
	BOOL IsOffsetStt() const { return m_cFlagE[0] != 0; }
	BOOL IsOffsetEnd() const { return m_cFlagE[1] != 0; }
	void SetOffsetStt(BOOL b) { m_cFlagE[0] = b ? 1 : 0; }
	void SetOffsetEnd(BOOL b) { m_cFlagE[1] = b ? 1 : 0; }
	double GetWidthSlabTotal() const { return m_dGeneral[0]; }
	void SetWidthSlabTotal(double d) { m_dGeneral[0] = d; }
	double GetWidthSlabSecond() const { return m_dGeneral[1]; }
	void SetWidthSlabSecond(double d) { m_dGeneral[1] = d; }
	double GetGirderSpacing() const { return m_dGeneral[2]; }
	void SetGirderSpacing(double d) { m_dGeneral[2] = d; }

	// --- girders and barriers
	CPlateGirderApp* m_pCRGirder;
	CTypedPtrArray<CPtrArray, CPlateGirderApp*> m_pGirder;
	CTypedPtrArray<CPtrArray, CCentSeparation*> m_arrGuardWall;

	// --- transverse cross section
	long m_nQtyHDanNode;
	double m_dLengthHDan[kMaxHDan];
	long m_nTypeHDan[kMaxHDan][3];  // level type, barrier kind, variable-length flag

	// --- links
	CLineInfoApp* m_pLine;
	CPierInfo* m_pPierInfo;  // kMaxJijum records

	// --- project texts and main dimensions
	CString m_sNameBridge, m_sNameOwner, m_sNameConstructor, m_sNameFabricator, m_sNameSite, m_sNameDesigner;
	long m_nNonComposite;
	long m_nGeneralA;
	double m_dGeneral[3];
	long m_nGeneralB;
	CString m_sBridgeGrade;
	long m_nTypeAbutOrPierAtStt;  // 0 abutment, 1 pier
	long m_nTypeAbutOrPierAtEnd;
	double m_dStationBridgeStt;
	double m_dLengthSlab;
	long m_nQtyJigan;
	double m_dWidthSlabLeft;
	double m_dWidthSlabRight;
	CDoubleArray m_arrCantileverStep;
	CDPointArray m_arrTendonJong;  // (station, tendon type)
	long m_nTendonJongType;
	long m_nValueT2;
	long m_nQtyTendon;
	CTendonSegment m_Tendon[kMaxTendon];
	double m_dValueA[2];
	double m_dValueB[5];
	double m_dValueC1[8];
	// The first byte is the bridge's variable-depth switch (the variable-depth
	// step's "변단면 처리"); the others are kept as stored.
	BYTE m_cValueC[6];
	// Camber input unit (1 millimetres, 0 centimetres).  Not stored: the
	// camber input step that chooses it will give it its place.
	BYTE m_cCamberUnitMm = 1;
	double m_dValueC2[4];
	double m_dValueD[4];

	// --- span and support tables
	CString m_strJijumName[kMaxJijum];
	double m_dLengthJigan[kMaxJigan];
	// Start gap, start slab-to-girder end, start shoe, end shoe, end slab-to-girder end, end gap.
	double m_dDisEnd[6];
	CDPoint m_vAngJijum[kMaxJijum];
	long m_nJiganLong[kMaxJigan][2];
	double m_dJiganValue[kMaxJigan][5];
	double m_dJijumRowA[kMaxJijum][6];
	double m_dJijumRowB[kMaxJijum][6];
	double m_dJijumValue[kMaxJijum][2][5];
	long m_nJijumRowACount[kMaxJijum];

	// --- detailing settings
	BYTE m_cFlagE[2];
	double m_dValueE[4];
	BYTE m_cValueE[2];
	double m_dGirderEnd[16];
	BYTE m_cGirderEndSwitch[6];
	// The girder-end dimensions A, B, C, D, E, G, R (nDim 0 to 6) of the
	// start (nSide 0) or end (1), in their stored slots: start A, B, C,
	// end A, B, C, two further values, start E, G, R, D, end E, G, R, D.
	static int GirderEndSlot(int nSide, int nDim)
	{
		static constexpr int kSlot[2][7] = {{0, 1, 2, 11, 8, 9, 10}, {3, 4, 5, 15, 12, 13, 14}};
		return kSlot[nSide != 0 ? 1 : 0][nDim < 0 ? 0 : (nDim > 6 ? 6 : nDim)];
	}
	double GetGirderEndDim(int nSide, int nDim) const { return m_dGirderEnd[GirderEndSlot(nSide, nDim)]; }
	void SetGirderEndDim(int nSide, int nDim, double d) { m_dGirderEnd[GirderEndSlot(nSide, nDim)] = d; }
	// Switches of the girder-end step: taper cut of the start and end (0
	// square, 1 at the support line's angle), the reinforcing plate's
	// corner (0 square, 1 round), the reinforcing plate and the manhole.
	enum GirderEndSwitch { kTaperStt = 0, kTaperEnd = 1, kCornerType = 2, kReinforcePlate = 3, kManhole = 4 };
	// The position tables of the cross members (A) and of the vertical
	// stiffeners (B), each the text of its step's grid.
	CGridStringMatrix m_GridA;
	CGridStringMatrix m_GridB;
	// Values G, as the layout steps use them (accessors on CDararIzidurApp):
	//   m_dValueG1[0] cross-member spacing (0 reads as 5000)
	//   m_dValueG1[1] cross-member reference distance
	//   m_dValueG1[2] vertical-stiffener spacing
	//   m_dValueG1[3] vertical-stiffener reference distance
	//   m_dValueG1[4..8], m_dValueG2  the representative vertical-stiffener
	//                 section: A, B, C, T of the general part, C, T of the
	//                 negative-moment part
	//   m_nValueG[0]  cross-member reference mode (new bridge 1)
	//   m_nValueG[1]  cross-member same-section flag (new bridge 1)
	//   m_nValueG[2]  vertical-stiffener reference mode (new bridge 1)
	//   m_nValueG[3]  vertical-stiffener same-section flag (new bridge 1)
	//   m_nValueG[4]  cross-member layout method (new bridge 0)
	//   m_nValueG[5]  vertical-stiffener angle-input flag (new bridge 0)
	//   m_nValueG[6]  jack-up step: no sole plates (new bridge 1)
	//   m_nValueG[7]  moment-zone step: measure along the offset line (1)
	// Moment-zone step: m_cSwitchK[8] same-zone flag, m_dValueI3 offset of
	// the measuring line, m_dValueH7 reference length.
	double m_dValueG1[9];
	long m_nValueG[8];
	double m_dValueG2;
	long m_nValueH1, m_nValueH2;
	double m_dValueH3;
	long m_nValueH4;
	BYTE m_cValueH5[2];
	double m_dValueH6;
	double m_dValueH7;  // from version 5
	// Cross-beam spacing L (mm) of the warping parameter of the girder
	// sections; stored in its place in every version.
	double m_dCrossBeamTerm;
	BYTE m_cValueH9;
	// Field-splice step (accessors on CDararIzidurApp): m_cValueH5[0] the
	// same-application flag, m_nValueH1 the measure, m_dValueH3 the offset
	// of the measuring line, m_dValueH6 the move distance.  Section-change
	// step: m_cValueI2[0] the same-application flag, m_cValueI2[1] the
	// thickness-and-width-fixed flag, m_nValueH2 the measure, m_dValueI1[0]
	// the offset, m_dValueI1[1] the move distance, m_dValueI1[2] the common
	// flange width.
	// The field-splice step's same-type rule "상하판폭, 복부판 높이구분"
	// (set: flange widths and girder height decide; clear: the plate
	// thicknesses must agree too) is the second byte of the step's pair:
	//   SpliceTypeByWidthHeight    m_cValueH5[1] (values H, fifth item, 0)
	BOOL GetSpliceTypeByWidthHeight() const { return m_cValueH5[1] != 0; }
	void SetSpliceTypeByWidthHeight(BOOL b) { m_cValueH5[1] = b ? 1 : 0; }
	double m_dValueI1[4];
	BYTE m_cValueI2[2];
	double m_dValueI3;
	BYTE m_cValueI4;
	// Left edge height, standard thickness, right edge height, haunch, fifth
	// value, pavement thickness, seventh value, projection length.
	double m_dSlab[8];
	BYTE m_cLevelOverLineSpacing;
	double m_dValueJ[4];
	BYTE m_cValueJ;
	BYTE m_cSwitchK[10];
	// The other-detail and camber steps' values have their accessors and
	// slot table in DetailStepFields.h.
	// Stud position step under its own names (stored slots unchanged):
	//   m_bStudSameZone    m_cSwitchK[7]  new bridge 1  edits apply to every girder
	//   m_nStudLengthType  m_nValueL2     0             grid lengths: 0 along each
	//                                                   girder, 1 station lengths
	BOOL GetStudSameZone() const { return m_cSwitchK[7] != 0; }
	void SetStudSameZone(BOOL b) { m_cSwitchK[7] = b ? 1 : 0; }
	long GetStudLengthType() const { return m_nValueL2; }
	void SetStudLengthType(long n) { m_nValueL2 = n; }
	double m_dValueK[2];
	double m_dValueM[3][3];  // [row j][column]
	double m_dValueM2[3];
	long m_nValueM3;
	double m_dValueM4[3];    // from version 6
	long m_nBracketType[kBracketCols];
	double m_dBracket[kBracketValues];
	double m_dBolt1[6];
	long m_nBolt;
	double m_dBolt2[14];     // from version 2
	CString m_sBoltSize;     // from version 2
	long m_nValueL0;
	long m_nDeckReport;      // 0 standard deck report, non-zero the FEM-based one
	long m_nValueL2;
	long m_nSearchIP;
	long m_nValueL4;
	double m_dValueL5;
	BYTE m_cValueL6[2];
	long m_nValueL7;
	double m_dValueL8[3];
	// Horizontal bracing level: 0 from the girder top, 1 from the lower
	// flange, 2 percentage of the girder height from the top.
	long m_nHBracingLevelKind;
	double m_dHBracingLevelDis;
	double m_dHBracingLevelPercent;
	// Restraint concrete of a turnover girder (mm, from version 14): width b,
	// thickness h, embedment S1 of its top into the slab above the slab
	// underside, embedment S2 of the girder (upper flange top down to the
	// concrete's underside), and its projections C1 and C2 beyond the
	// girder's start and end.  The girder's top lies h - S1 - S2 below the
	// slab underside.
	double m_dWidthBindConc;
	double m_dHeightBindConc;
	double m_dDepthBindConcEmbed;
	double m_dDepthGirderEmbed;
	double m_dLengthBindConcStt;
	double m_dLengthBindConcEnd;
	// Cross-beam haunches are applied where the girder top and the slab
	// coincide; the deck's haunch queries see them only while it is set
	// (stored inverted in the record's spare long after m_nValueL2, which
	// files of every version hold as 0: they read as applied).
	BOOL m_bApplyCrossBeamHunch = TRUE;
	// The start-side slab-end dimension C (mm) and whether the cantilevers
	// have slab haunches (non-zero); stored from version 15, files before it
	// read 200 and no cantilever haunch.
	double m_dSlabEndCStt = kDefaultSlabEndC;
	int m_nCantileverHunch = 0;
	static constexpr double kDefaultSlabEndC = 200.0;

protected:
	// Cross-girder Bx positions and each girder's alignment after loading.
	void SetPOSAndEachPointer();

private:
	void SetDefaults();

	// Set while the restraint concrete holds the defaults a file older than
	// version 14 left to the bridge type; not stored.
	BOOL m_bBindConcFromOldFile = FALSE;
};
