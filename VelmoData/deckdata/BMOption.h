#pragma once
// Options of the deck quantity (bill of materials) output: for each of the
// 29 quantity items whether it is counted, and the item's own settings.
// The deck data owns one and stores it inside its own block; the same
// archive written alone is the deck quantity option file (".qmf").
//
// Archive: int class version (2), then the fields in the order fixed in
// the .cpp.  Version 1 added one int, version 2 the fabrication grade of
// confined concrete.

#include <mfc/Afx.h>

class CBMOption : public CObject
{
public:
	static constexpr int kVersion = 2;
	// Bytes of the archive buffer of the option file.
	static constexpr int kQmfBufferSize = 4096;
	static constexpr int kCoverPositions = 7;
	static constexpr int kParapetTypes = 3;
	static constexpr int kOutSwitches = 31;
	static constexpr int kRebarSizes = 8;
	// Yield strength (kgf/cm²) from which a bar is named "H" instead of "D".
	static constexpr double kFyHighStrength = 4000.0;

	CBMOption();
	~CBMOption() override;
	CBMOption(const CBMOption&) = default;
	CBMOption& operator=(const CBMOption&) = default;

	void SetDataDefault();
	void Serialize(CArchive& ar) override;

	// The ".qmf" file: this archive alone.  Saving replaces the file only
	// when it was written whole; loading reads into a copy and takes it over
	// only when the whole record was read, so a damaged, short or newer file
	// leaves the options as they were.  FALSE with sMsg naming the fault.
	BOOL SaveQmf(const CString& sPath, CString& sMsg) const;
	BOOL LoadQmf(const CString& sPath, CString& sMsg);

	// --- texts of the items and choices
	static CString GetBMOptItem(long nCode);
	static CString GetExpansionJointCoverPos(long nIndex);
	static CString GetParapetType(long nIndex);
	CString GetDrainEstablishType() const;
	static long GetIdxDrainEstablishType(CString sText);
	static CString GetTimberQuality(long nIndex);
	static long GetIdxTimberQuality(CString sText);
	static CString GetPosDeckFinisher(long nIndex);
	static long GetIdxDeckFinisher(CString sText);
	static CString GetNotchPos(long nIndex);
	static long GetNotchPos(CString sText);
	static CString GetRebarManufactureType(long nIndex);
	static long GetIdxRebarManufactureType(CString sText);
	static CString GetDroppingPrevent(int bHor);
	static long GetDroppingPrevent(CString sText);
	// Bar size text of index 0..7 (13 to 35 mm); fy in kgf/cm².
	static CString GetRebarDia(long nIndex, double dFy);
	static long GetRebarDiaIndex(CString sDia);
	// Rebar A (bA non-zero) or B at the start (nEnd 0) or the end (1).
	CString GetExpansionJointDia(int bA, long nEnd, double dFy) const;

	// --- fields in declared order (int: flag or choice index)
	int m_bPave;                   // item 6
	double m_dPaveThick;           // mm
	int m_bTackCoat;               // item 7
	double m_dTackCoat;            // times
	int m_bNamePost;               // item 9
	int m_nNamePostA[3];
	int m_nNamePostCount;          // pieces
	int m_bNamePlate;              // item 10
	int m_nNamePlateA[2];
	int m_nNamePlateCount;
	int m_bExplainPlate;           // item 11
	int m_nExplainPlateA[2];
	int m_nExplainPlateCount;
	int m_bTBM;                    // item 12
	int m_nTBMA[2];
	int m_nTBMCount;
	int m_bStyrofoam;              // item 13
	int m_bStyrofoamLeft;          // non-zero left side, zero right side
	double m_dStyrofoamThick;      // mm
	int m_bExpJoint;               // item 14
	int m_bExpJointPerMeter;       // non-zero kgf/m, zero tonf per support
	int m_nExpJointRebarA[2];      // start, end: GetRebarDia index
	int m_nExpJointRebarB[2];
	double m_dExpJointQtyA[2];
	double m_dExpJointQtyB[2];
	CString m_sExpJointTypeStt;
	CString m_sExpJointTypeEnd;
	double m_dExpJointMargin;      // mm
	int m_nExpJointMarginCount;    // pieces
	int m_nExpJointV1;             // from version 1
	int m_bExpJointCover;          // item 15
	int m_nCoverPosUse[kCoverPositions];
	int m_nCoverCount[kCoverPositions];
	int m_nCoverSwitch[kCoverPositions];
	double m_dCoverHeight[kCoverPositions];
	int m_bNotch;                  // item 18
	int m_nNotchA[2];
	int m_nNotchPos;               // GetNotchPos index
	CString m_sNotchType;
	int m_bGuardFence;             // item 19
	double m_dGuardFenceHeight;
	int m_bSoundProof;             // item 20
	double m_dSoundProofHeightLeft;
	double m_dSoundProofHeightRight;
	int m_bRailing;                // item 21
	int m_nRailingSwitch[kParapetTypes];
	int m_nRailingInt[kParapetTypes];
	double m_dRailingLength[kParapetTypes];
	double m_dNumbers[3];
	int m_nIntAfterNumbers;
	int m_bWingWall;               // item 27
	double m_dWingWall[4];         // left start, left end, right start, right end
	int m_nRiverInlet;             // item 26, pieces
	double m_dRiverDrainPipe;
	int m_bOverpassType2;
	int m_nOverpass[3];            // inlets, drains, connection drains
	double m_dStraightPipe[2];     // 150A, 200A
	int m_nBend[2];
	int m_nCleanout[2];
	int m_nTopBracket[2];
	int m_nSettlingTank;
	int m_nType1Connect;
	int m_nType1Collector;
	int m_bShoring;                // item 28
	int m_nShoringMaterial;        // GetTimberQuality index
	int m_nDeckFinisherPos;        // GetPosDeckFinisher index
	double m_dDeckFinisherWidth;
	int m_bNonShrink;              // item 16
	int m_nNonShrinkCount[2];      // start, end
	int m_bRebarManufacture;       // item 5
	int m_nRebarManufacture[3];    // slab, barrier wall, expansion joint
	int m_nRebarManufactureConfined;  // from version 2
	int m_bDroppingPrevent;        // item 23
	int m_nDroppingPreventDir;     // GetDroppingPrevent flag
	double m_dDroppingPreventMargin[2];  // horizontal, vertical
	int m_bConduit;                // item 29
	int m_nConduit100[2];          // left, right
	int m_nConduit125[2];
	int m_nConduit150[2];
	int m_bItem1to4[4];            // concrete purchase, placing, formwork, spacers
	int m_nIntAfterItems;
	int m_bWaterproof;             // item 8
	int m_bDeckDrain;              // item 17
	int m_bGlareScreen;            // item 22
	int m_nIntAfterGlare;
	int m_bSteelQty;               // item 24
	int m_bSteelPaint;             // item 25
	int m_bDrainage;               // item 26
	int m_nDrainType;              // GetDrainEstablishType index
	int m_nIntAfterDrainType;
	int m_nOutSwitch[kOutSwitches];
};
