#pragma once
// Chapter 6 of the calculation report: the intermediate web stiffeners at
// three design points (6.1, which adds its own sheets), the support
// stiffeners (6.2) and the jack-up stiffeners (6.3) above the bearings.
//
// Every cell, cell name and name lookup goes through the manager's shared
// cell writer (m_pCalcXL) with this writer's book and the address of its own
// row, so the names a block registers serve the formulas of the next block.
// A null book makes every cell operation do nothing; the calculations still run.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

class CPlateBasicIndex;
class CPlateGirderApp;
class CDararIzidurApp;
class CVelmoCalcStd;

class CXLDesignStiff : public CXLChapterWriter
{
public:
	using CXLChapterWriter::CXLChapterWriter;
	~CXLDesignStiff() override = default;

	// 6.1: the notice sheet, or one sheet per design point (general part,
	// abutment, pier); each sheet written is appended to arrSheet.
	void WriteWebStiffener(CStringArray& arrSheet);
	// 6.2 on the active sheet; bPier 0 the abutments, 1 the piers.
	void WriteSupportStiffener(CStringArray& arrSheet, long bPier);
	// 6.3 on the active sheet; bPier 0 the abutments, 1 the piers.
	void WriteJackUpStiffener(CStringArray& arrSheet, long bPier);

	// Block 가) of one design point from m_nRow, and block 나) when the
	// point has horizontal stiffeners.  nCompress 1: the upper edge of the
	// web is compressed, 0 the lower edge.
	void WriteWebStiffenerAtBx(CPlateBasicIndex* pBx, int nCompress);

	// The values of one web design point, gathered before anything is
	// written (mm, MPa).  A girder without a vertical-stiffener record gives
	// bvs = tvs = 0; the sheet is written and its checks fail.
	struct WebPoint
	{
		CString sSteelPre, sSteelNum, sSteelSuf;  // grade of member mark 36, split
		CString sWebGrade;                        // grade of the web plate
		long nDan = 0;                            // tiers of horizontal stiffeners
		double dF = 0.0, dTau = 0.0;              // compressive and shear stress
		double dBvs = 0.0, dTvs = 0.0;            // vertical stiffener width, thickness
		double dA = 0.0, dB = 0.0, dTw = 0.0;     // spacing, clear web height, web thickness
		double dK = 0.0;                          // b/t up to which stiffeners may be left out
		double dLimit = 3.0;                      // largest a/b
		double dBhs = 0.0, dThs = 0.0;            // horizontal stiffener width, thickness
		CString sHPre, sHNum, sHSuf;              // grade of member mark 3, split
	};
	void GatherWebPoint(CPlateBasicIndex* pBx, int nCompress, WebPoint& pt) const;
	// Blocks 가) and 나) of a gathered point from m_nRow.
	void WriteWebPoint(const WebPoint& pt);
	// Block 나) (horizontal stiffeners) from m_nRow; reads the names "A",
	// "B", "TW" and "N" of block 가).
	void WriteHorStiffenerBlock(const WebPoint& pt);
	// The required-stiffness fraction over two rows of either block, its
	// names prefixed ("" block 가), "H_" block 나)); the row ends two below.
	void WriteRequiredStiffness(const char* szPrefix);
	// The strength check's γ: its formula, then its value over two rows.  A
	// vertical stiffener takes 8.0 × (b / a)², the value named "GAMMA" (a
	// point without a spacing a names it there); a horizontal one
	// 30.0 × (a / b) of block 나)'s own a and b, named "H_GAMMA".
	void WriteGamma(bool bVertical);
	// "I(used) = ⅓ × t × b³" of a stiffener of thickness szThick and width
	// szWidth (named cells), the value named szPrefix + "I_USED", with its
	// verdict against szPrefix + "I_REQ"; the row ends.
	void WriteUsedInertia(const char* szPrefix, const char* szThick, const char* szWidth);
	// The stiffener spacing at a support Bx: the panel next to the far cross
	// beam of the cross-beam bay that starts at the support (or, at a
	// support with no cross beam beyond it, of the bay that ends there); 0
	// without one.
	double GetSupportStiffSpacing(CPlateBasicIndex* pBx) const;

	// Where the bearing joint nJoint of frame model 0 stands: its Bx and
	// girder, with the calculation and the bridge; null what is missing.
	struct SupportAt
	{
		CVelmoCalcStd* pCalc = nullptr;
		CDararIzidurApp* pBridge = nullptr;
		CPlateBasicIndex* pBx = nullptr;
		CPlateGirderApp* pGir = nullptr;
	};
	SupportAt FindSupportAt(long nJoint) const;

	// The support stiffener of the bearing joint with the largest reaction
	// (mm, kN, MPa).
	struct SupportData
	{
		CString sGrade, sSuffix;      // member mark 6
		double dRMax = 0.0;           // reaction, signed
		long nJoint = 0;              // frame-model joint, from 0
		double dB = 0.0, dL = 0.0, dTs = 0.0;  // plate width, length, thickness
		// Width and thickness of the plate on each face (0: no plate there);
		// dB and dTs are those of the face that governs b / ts.
		double dFaceB[2] = {0.0, 0.0}, dFaceT[2] = {0.0, 0.0};
		// Both faces carry the same plate: the sheet writes b × ts × 2n.
		bool EqualFaces() const { return dFaceB[0] == dFaceB[1] && dFaceT[0] == dFaceT[1]; }
		double dD = 0.0;              // spacing of the rows
		long nRows = 0;               // rows of plate pairs
		double dTw = 0.0;             // web thickness
		double dFcag = 0.0, dLimit = 0.0, dFcal = 0.0, dFcao = 0.0;
	};
	// The radius of gyration r = √(I / Ae) of the column the sheet shows
	// (the same effective width, area and second moment as its cells), on
	// which the allowable fcag rests.
	static double SupportColumnRadius(const SupportData& d);
	// Heading, picture and body of 6.2 from m_nRow.
	void WriteSupportSheet(const SupportData& d, long bPier);
	// The headings of 6.2 and, for 1 to 4 rows, the picture of the rows at H
	// with the body 8 rows lower.
	void WriteSupportHeading(long bPier, long nPictureRows);
	// The chapter title (numbered as the report's contents number it, 6.2
	// or 6.3, whatever the spans) and "가) 단지점부" above an abutment, or
	// "나) 중간지점부" alone above a pier.
	void WriteSupportTitles(long bPier, const char* szTitle);
	// The rows shared by the support and the jack-up body: the effective
	// area, and the radius of gyration down to the stress check (the width-
	// thickness text and the code reference of fca on the support sheet
	// only); szLoad names the force cell of fc.
	// The stiffener spacing d beside 24·tw (d shown with nTermDecimals),
	// then the effective width Be the smaller of them gives.
	void WriteSpacingBeside24Tw(long nTermDecimals);
	// "보강재의 두께 : ts = [ts] mm" beside its least value, the width
	// szWidth ("B", shown as szWidthSym) over 16, and the verdict; the row ends.
	void WriteStiffenerThickness(double dTs, const char* szWidthSym, const char* szWidth);
	// The spacing d of the stiffener rows with its clause, the number of
	// rows n and the web thickness tw (labelled szWebLabel), a row each.
	void WriteRowsAndWeb(double dD, long nRows, const char* szWebLabel, double dTw);
	void WriteEffectiveWidth();
	void WriteEffectiveArea();
	void WriteColumnCheck(double dFcag, double dFcal, double dFcao, double dLimit, bool bSupport,
	                      const char* szLoad);

	// The jack-up stiffener beside that bearing (mm, kN, MPa).
	struct JackUpData
	{
		CString sGrade, sSuffix;      // member mark 6
		double dRd = 0.0, dRl = 0.0;  // dead-load and live-load reaction
		long nJoint = 0;
		double dB1 = 0.0, dB2 = 0.0, dL = 0.0, dTs = 0.0;
		double dD = 0.0;
		long nRows = 0;               // non-zero jack-up positions of the support
		long nN = 0;                  // stiffener rows in the section
		long nJacks = 0;              // jack-up devices per shoe
		double dTw = 0.0;
		double dFcag = 0.0, dFcal = 0.0, dFcao = 0.0;
	};
	// The radius of gyration of the jack-up column the sheet shows, about
	// the centroid of its plates (see SupportColumnRadius).
	static double JackUpColumnRadius(const JackUpData& d);
	// The headings of 6.3 from row 1; the body when bBody.
	void WriteJackUpHeading(long bPier);
	void WriteJackUpBody(const JackUpData& d);
	// Jack-up devices per shoe: the signs among the support's jack-up
	// positions up to the first 0 (0, 1 or 2).
	long GetJackupBuildsuByOneShoe(CPlateBasicIndex* pBx) const;

};
