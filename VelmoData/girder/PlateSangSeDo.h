#pragma once
// Detail settings of a girder: water outlets, horizontal-stiffener, scallop
// and factory-joint details, the staging ring, slab anchors, gusset
// details, abutment and manhole doors, lifting lugs and the shear
// connectors with their layout tables (mm unless noted).  Settings that
// hold for the whole bridge live in the record of the centre-line girder.
//
// Archive: version 11 (layout in the .cpp); an earlier unversioned record
// is read by SerializeForOldVersion.

#include <mfc/Afx.h>

class CPlateGirderApp;
class CDoubleArray;
class CPlatePieceObject;
class CPlateBasicIndex;

class CPlateSangSeDo : public CObject
{
public:
	static constexpr long kVersion = 11;
	static constexpr int kTable = 800;
	static constexpr int kLiftLugValues = 15;
	static constexpr int kLiftLugRows = 4;
	// Plates thicker than this take the second scallop radius and size.
	static constexpr double kScallopThickLimit = 16.0;

	explicit CPlateSangSeDo(CPlateGirderApp* pGirder = NULL);
	~CPlateSangSeDo() override;
	CPlateSangSeDo(const CPlateSangSeDo&) = delete;
	// Every archived value; the work array and the girder stay.
	CPlateSangSeDo& operator=(const CPlateSangSeDo& obj);

	void SerializeSangse(CArchive& ar);
	void SerializeForOldVersion(CArchive& ar);

	// Water-outlet values 1 to 5 and 7 to 9 (1-based) are equal.
	BOOL IsSameWaterOut(const CPlateSangSeDo& obj) const;
	// Water-outlet values 1, 2, 3, 4, 5, 7, 1, 8, 9.
	void SetFillAssemVariable(CDoubleArray& arr) const;

	// A view of two scallop values under the names the cross members use.
	struct CScallopPair
	{
		double* p;
		double& operator[](int i) const { return p[i]; }
	};

	double GetScallopRadius(int i) const { return m_dScallop[i]; }
	double GetChamferSize(int i) const { return m_dScallop[2 + i]; }

	CPlateGirderApp* GetGirder() const { return m_pGirder; }

	// The taper ratios and stiffener attachment and scallop values of the
	// other-detail step: accessors and slot table in
	// VelmoData/bridge/DetailStepFields.h.
	// ---- shear connector layout under the stud step's names (stored slots
	// unchanged):
	//   name                      slot               default
	//   m_nStudAttachType         m_bStudKind        0 (0 slab anchors, 1 studs, 2 square)
	//   m_dStudMinSpace           m_dStudZone[1]     125
	//   m_dStudMidSpace           m_dStudZone[3]     250
	//   m_dStudStdSpace           m_dStudZone[5]     500
	//   m_bStudCrossBeamStiff     m_bStudOption[0]   0
	//   m_bStudUpperFlangeJoint   m_bStudOption[1]   0
	//   m_bStudSpliceCenter       m_bStudOption[2]   0
	//   m_dStudBaseLength[800]    m_dTableA          0 (reference zone lengths)
	//   m_dStudBaseSpace[800]     m_dTableB          0 (reference zone spacings)
	//   m_nStudSpaceCount[800]    m_nTableC          0 (layout run counts)
	//   m_dStudSpace[800]         m_dTableD          0 (layout run intervals)
	// (m_dStudSpace[20] of the record is the spacing across a row, another value.)
	BYTE GetStudAttachType() const { return m_bStudKind; }
	void SetStudAttachType(BYTE n) { m_bStudKind = n; }
	double GetStudMinSpace() const { return m_dStudZone[1]; }
	void SetStudMinSpace(double d) { m_dStudZone[1] = d; }
	double GetStudMidSpace() const { return m_dStudZone[3]; }
	void SetStudMidSpace(double d) { m_dStudZone[3] = d; }
	double GetStudStdSpace() const { return m_dStudZone[5]; }
	void SetStudStdSpace(double d) { m_dStudZone[5] = d; }
	BYTE GetStudCrossBeamStiff() const { return m_bStudOption[0]; }
	void SetStudCrossBeamStiff(BYTE b) { m_bStudOption[0] = b; }
	BYTE GetStudUpperFlangeJoint() const { return m_bStudOption[1]; }
	void SetStudUpperFlangeJoint(BYTE b) { m_bStudOption[1] = b; }
	BYTE GetStudSpliceCenter() const { return m_bStudOption[2]; }
	void SetStudSpliceCenter(BYTE b) { m_bStudOption[2] = b; }
	double* StudBaseLength() { return m_dTableA; }
	double* StudBaseSpace() { return m_dTableB; }
	long* StudSpaceCount() { return m_nTableC; }
	double* StudSpace() { return m_dTableD; }
	const double* StudBaseLength() const { return m_dTableA; }
	const double* StudBaseSpace() const { return m_dTableB; }
	const long* StudSpaceCount() const { return m_nTableC; }
	const double* StudSpace() const { return m_dTableD; }

	// Detail plate outlines in the plate's own plane (mm); bodies in
	// PlateSangSeDoPlates.cpp.
	void CreatePieceObjStagingLinkGeneral(CPlatePieceObject* pPiece);
	void CreatePieceObjStagingLinkFlangeBond(CPlatePieceObject* pPiece);
	void CreatePieceObjAbutDoorPlate(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjManholeDoorPlate(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjManholeDoorPlateAL(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjManholeDoorPlateXP22(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);

	// Lifting lugs, 3-D placements, door angles and anchor bars; bodies in
	// PlateSangSeDoDetails.cpp.  The lug row is the piece's first option,
	// the part its second: 0 main plate, 1 reinforcing ring, 2 side plate.
	void CreatePieceObjLiftLug(CPlatePieceObject* pPiece);
	void CreatePieceObjLiftLugMainPlate3D(CPlatePieceObject* pPiece, double dSta, double dSta2);
	void CreatePieceObjLiftLugAddPlate3D(CPlatePieceObject* pPiece, double dSta, double dSta2, long nSide, BOOL bFlag);
	void CreatePieceObjLiftLugSidePlate3D(CPlatePieceObject* pPiece, double dSta, double dSta2, long nSide, BOOL bFlag);
	// The staging ring stood on the upper flange at the Bx beside the web.
	void CreatePieceObjStagingLink3D(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx, long nSide, long nDir);
	void CreatePieceObjAbutDoorL(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjAbutDoorRebar(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjManholeDoorPlateXP13(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjManholeDoorL(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	void CreatePieceObjManholeDoorRebar(CPlatePieceObject* pPiece, CPlateBasicIndex* pBx);
	// Placements of the door pieces are not made: these leave the piece as it is.
	void CreatePieceObjAbutDoorPlate3D(CPlatePieceObject*, CPlateBasicIndex*) {}
	void CreatePieceObjAbutDoorPlateSup(CPlatePieceObject*, CPlateBasicIndex*) {}
	void CreatePieceObjManholeDoorPlate3D(CPlatePieceObject*, CPlateBasicIndex*) {}
	void CreatePieceObjManholeDoorPlateAL3D(CPlatePieceObject*, CPlateBasicIndex*) {}
	void CreatePieceObjManholeDoorRebar3D(CPlatePieceObject*, CPlateBasicIndex*) {}
	void CreatePieceObjAbutDoorL3D(CPlatePieceObject*, CPlateBasicIndex*, long) {}
	void CreatePieceObjAbutDoorPlateSup3D(CPlatePieceObject*, CPlateBasicIndex*, long) {}
	void CreatePieceObjAbutDoorRebar3D(CPlatePieceObject*, CPlateBasicIndex*, long) {}
	void CreatePieceObjManholeDoorL3D(CPlatePieceObject*, CPlateBasicIndex*, long) {}
	void CreatePieceObjManholeDoorPlateXP133D(CPlatePieceObject*, CPlateBasicIndex*, long) {}
	void CreatePieceObjManholeDoorPlateXP223D(CPlatePieceObject*, CPlateBasicIndex*, long) {}

	double m_dWaterOut[12];
	double m_dEtcValue;
	BYTE m_bEtcFlag[2];
	double m_dHStiffDetail[3];
	double m_dFactDetail[2];
	double m_dScallop[4];
	// Scallop radius (m_dScallop[0], [1]) and chamfer size (m_dScallop[2],
	// [3]) of plates up to 16 mm ([0]) and thicker ([1]).
	CScallopPair m_dScallopRadius{m_dScallop};
	CScallopPair m_dChamferSize{m_dScallop + 2};
	double m_dEtcDetail[4];
	BYTE m_bScallopOption[4];
	double m_dStagingRing[8];
	BYTE m_bStagingRingType;
	double m_dSlabAnchor[4];
	BYTE m_bSlabAnchorOption;
	double m_dGussetDetail[23];
	long m_nGussetDetail;
	double m_dAbutDoor[6];
	long m_nAbutDoor;
	double m_dManholeDoor[3];
	long m_nManholeDoor;
	BYTE m_bManholeDoor;
	double m_dEtcDetail2[11];
	long m_nLiftLugRows;
	double m_dLiftLug[kLiftLugValues][kLiftLugRows];
	long m_nLiftLugAddPlate[kLiftLugRows];
	long m_nLiftLugSidePlate[kLiftLugRows];
	double m_dSquareStud[3];
	double m_dStud[3];
	BYTE m_bStudKind;
	long m_nStudCount;
	double m_dStudSpace[20];
	double m_dStudZone[6];
	BYTE m_bStudOption[3];
	double m_dTableA[kTable];
	double m_dTableB[kTable];
	long m_nTableC[kTable];
	double m_dTableD[kTable];
	CObArray m_arrWork;
	long m_nOption[2];
	CPlateGirderApp* m_pGirder;

private:
	// The lug plates of row k in their own plane.
	void CreatePieceObjLiftLugMainPlate(CPlatePieceObject* pPiece, long k);
	void CreatePieceObjLiftLugAddPlate(CPlatePieceObject* pPiece, long k);
	void CreatePieceObjLiftLugSidePlate(CPlatePieceObject* pPiece, long k);
	// Value n (1 "A" ... 14 "rW") of lug row k; 0 outside the table.
	double LiftLugValue(long k, int n) const;
	// The girder a piece is placed on: this detail set's, else the piece's;
	// null without a piece.
	CPlateGirderApp* PieceGirder(const CPlatePieceObject* pPiece) const;
	// +1 when the lug side nSide is the side facing the station direction
	// dSta to dSta2, -1 for the other.
	static double LiftLugSideSign(long nSide, double dSta, double dSta2);
};
