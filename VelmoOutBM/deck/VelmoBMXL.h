#pragma once
// The deck quantity workbook ("수량산출서") writer.  It runs on a worker
// while its dialog stands: it opens the template book, hands each chosen
// sheet type to its sheet writer, removes the template sheets no writer
// used and saves the book.  It talks to the dialog only by posts:
//   wParam 0  progress percentage in lParam
//   wParam 1  status text
//   wParam 2  (ours) the output button may be used again
//   wParam 3  (ours) a failure text to show in a message box
// Sheet types: 1 rebar total summary, 2 slab summary, 3 rebar tables,
// 4 calculation basis, 5 barrier sheets, 6 confining concrete.

#include "VelmoOutBM/bm/BMBookWorker.h"

#include <mfc/Afx.h>
#include <mfc/Collections.h>

#include <map>
#include <set>
#include <utility>

class CVelmoOutBMStd;
class CDararIzidurApp;
class CDataManage;
class CVelmoOutBMFormat;
class CBMQuantityCalc;
class CXLControl;
class CRimvoData;
class CRebar;
class CVector;
class CBMCreator;
class CPaintCreator;
class CBMOption;
namespace bm_block_cells
{
class CBlockCells;
}
template <class T>
class COwnedValueArray;
// Haunch outline points of one section: x across, y elevation, z the
// haunch height (mm).
using CHunchPointArray = COwnedValueArray<CVector>;

// Weight (t) per bar diameter text of one component's rebar table.
using CRebarWeightMap = CMap<CString, LPCTSTR, double, double>;

class CVelmoBMXL : public CBMBookWorker
{
public:
	static constexpr int kMaxSheets = 255;

	explicit CVelmoBMXL(CVelmoOutBMStd* pStd);
	~CVelmoBMXL() override;

	UINT DoWork() override;
	CBMQuantityCalc* GetQuantityCalc(long = 0) const { return m_pCalc; }
	void MakeSheetList();
	// The sheet writer of the type; each appends the sheet names it fills.
	virtual void WriteSheet(CXLControl* pXL, long nType, CStringArray& arrUsed);
	// The name of the saved book: from version 12 on the writers save ".xls"
	// names as ".xlsx"; other names are saved as they stand.
	static CString GetSavedFileName(const CString& szPath, double dVersion);

	// --- rebar tables ("철근집계표") and their total summary ("철근총괄집계")
	enum
	{
		REBAR_SLAB = 0,
		REBAR_GUARD = 1,
		REBAR_EXPJOINT = 2,
		REBAR_BINDCONC = 3,
	};
	void WriteRebarTableSheet(CXLControl* pXL, CStringArray& arrUsed);
	void WriteRebarTotalSheet(CXLControl* pXL, CStringArray& arrUsed);
	void WriteSlabRebarTable(CXLControl* pXL);
	void WriteGuardFenceRebarTable(CXLControl* pXL);
	void WriteBindConcRebarTable(CXLControl* pXL);
	void WriteSlabRebarTableSplit(CXLControl* pXL);
	void WriteGuardFenceRebarTableSplit(CXLControl* pXL);
	void WriteBindConcRebarTableSplit(CXLControl* pXL);
	void WriteExpansionJointRebarTable(CXLControl* pXL);
	// Copies of the usable bars of pSource (nType 1 main bars, 2 the
	// others) appended to pList; the caller owns the copies.
	void CollectSlabRebar(CObArray* pSource, long nType, CObArray* pList);
	void CollectGuardFenceRebar(long nType, CObArray* pList);
	static long GetRebarTableDiaIndex(CString strDia);
	// The grade of a diameter text that has a row of the table: 0 the H
	// grade (indices 0 to 7, and "H10", which has a row but no index), 1
	// the D grade (indices 8 to 16), -1 a text without a row.
	static long GetRebarTableGrade(CString strDia);
	// Weight of one bar in tonnes (bReal: the real count of barrier bars).
	double GetRebarWeight(const CRebar* pRB, BOOL bReal) const;
	// Adds a bar to the map and sets the component's grade flag; pMapRated,
	// when given, sums the weights times the add-on rate the bar takes.
	void AddRebarWeight(CRebarWeightMap& mapWeight, const CRebar* pRB, long nComponent, BOOL bReal,
		CRebarWeightMap* pMapRated = nullptr);
	// The column of one component from *pRow: per diameter the weight
	// (times dFactor) and, in H of the row below, the add-on rate in %.
	// The rate cell serves every component column of the row, so it takes
	// the mean rate of all bars weighed against it so far (pMapRated: the
	// rated weights of this column; without it the table's rate of the
	// diameter); a row without bars the table's rate of the diameter for
	// main bars (bMainBars) or the others.
	void WriteRebarDiaColumn(CXLControl* pXL, CRebarWeightMap& mapWeight, long* pRow, double dFactor,
		const CRebarWeightMap* pMapRated = nullptr, BOOL bMainBars = FALSE);
	// The add-on rate (a factor) a bar of the diameter takes by the deck's
	// table; 1 (no surcharge) where the table holds no rate for it.
	double GetBarAddRate(double dDia, BOOL bMainBar) const;
	// --- barrier sheets (one copy of a model sheet per distinct barrier)
	void WriteGuardFenceSheets(CXLControl* pXL, CStringArray& arrUsed);
	// The model sheet of the barrier's shape; empty for a shape of no
	// pattern, which GetGuardFenceModelSheet writes on "방호벽C".
	CString GetGuardFenceSheetName(long nIndex) const;
	CString GetGuardFenceModelSheet(long nIndex) const;
	// TRUE when another barrier is of the same section (exactly the same
	// area, heights, widths in either order and concrete); *pOther the last.
	BOOL FindSameGuardFence(long nIndex, long* pOther) const;
	// TRUE when an earlier barrier is of the same section: the barrier is
	// counted on that barrier's sheet and has none of its own.
	BOOL IsGuardFenceRepeated(long nIndex) const;
	// The length (m) on the sheet of barrier nIndex: its own and those of the
	// later barriers of its section, as a formula of their parts.
	CString GuardFenceLengthText(long nIndex) const;
	// --- confining concrete of TU girders ("구속콘크리트")
	void WriteBindConcSheet(CXLControl* pXL, CStringArray& arrUsed);
	// Angle (degrees, 0 to 360) of a support direction; 0 for a null vector.
	static double GetSupportAngle(double x, double y);
	// --- calculation basis ("산출근거"): the general block, the barrier
	// widths, slab segments and joints, the cross-beam haunch block and the
	// two haunch sections with their tables.
	void WriteCalcBasisSheet(CXLControl* pXL, CStringArray& arrUsed);
	// Rows inserted before the tables of a haunch section of nPoints points
	// (8 a block of 13, one block more from 14 on and at every multiple of
	// 13), and the rows its tables really fill (8 a block), below which the
	// next section starts.
	static long GetHunchInsertRows(long nPoints);
	static long GetHunchTableRows(long nPoints);
	// --- calculation basis tables
	// Haunch tables under a haunch section, blocks of 13 items; each call
	// fills its key map and advances *pRow by 2.
	void WriteHunchHeightTable(CXLControl* pXL, CHunchPointArray* pList, long* pRow, CMapStringToString& mapHeight);
	void WriteHunchLengthTable(CXLControl* pXL, CHunchPointArray* pList, long* pRow, CMapStringToString& mapLength);
	void WriteHunchSlopeTable(CXLControl* pXL, CHunchPointArray* pList, long* pRow, CMapStringToString& mapHeight,
		CMapStringToString& mapLength, CMapStringToString& mapSlope);
	void WriteHunchAreaTable(CXLControl* pXL, CHunchPointArray* pList, long* pRow, CMapStringToString& mapHeight,
		CMapStringToString& mapLength, CMapStringToString& mapArea);
	// Barrier, median and walkway widths in BF:BO with their subtotal
	// ("ETC_SUM"; a walkway "LEN_WALKROAD"); *pRow ends on the subtotal row.
	void WriteGuardFenceWidths(CXLControl* pXL, long* pRow);
	// The cross-beam haunch block: picture "BM_CROSSBEAM", items and keyed
	// values ("CR_*"); *pRow ends on its last row.
	void WriteCrossBeamHunchTable(CXLControl* pXL, long* pRow);
	// The ten slab segment lengths in L:AE of rows *pRow and *pRow + 1.
	void WriteSlabLengthSegments(CXLControl* pXL, long* pRow);
	// The cells of one haunch section's tables that the quantity blocks
	// refer to: heights, lengths, slopes and areas.
	struct HunchRefs
	{
		CMapStringToString mapHeight, mapLength, mapSlope, mapArea;
	};
	// The concrete purchase, placing and formwork blocks from *pRow: each
	// steps over its template rows when its option is on and removes
	// exactly those rows when it is off.  refs[0] the first support,
	// refs[1] the representative section.
	void WriteConcreteBlocks(CXLControl* pXL, long* pRow, HunchRefs* refs);
	// The formula text of a section quantity (area or slope length) taken
	// along the slab segments of rows 55 and 56: sSupport over the slab
	// ends, their mean over the tapers, sTypical over the rest of sLength.
	static CString AlongSlabSegments(const CString& sSupport, const CString& sTypical, const CString& sLength);
	// The shoring block from *pRow (64 template rows, option off removes
	// them all); "LEFT_LEN", "RIGHT_LEN" and "BYUN" on variable-depth
	// bridges.
	void WriteShoringBlock(CXLControl* pXL, long* pRow);
	// Variable-depth lengths of the shoring block (mm): left and right
	// transitions and the zone between them.
	void GetShoringLengths(double* pLeft, double* pRight, double* pMiddle) const;
	// The accessory blocks from *pRow, styrofoam to notches.
	void WriteAccessoryBlocks(CXLControl* pXL, long* pRow);
	// Drainage (river and overpass rows), then the side items: barrier
	// noise walls, railings, falling-object protection and deck drains.
	void WriteDrainageBlock(const bm_block_cells::CBlockCells& c, const CBMOption& opt);
	// The values of the drainage block, as the slab summary lists them: the
	// river part's inlets and pipe, the overpass TYPE 1 five, TYPE 2 twelve.
	static constexpr long kRiverDrainValues = 2;
	static constexpr long kType1Values = 5;
	static constexpr long kType2Values = 12;
	// The key under which the drainage block leaves value i's cell (0 to
	// the sum of the three counts less one) in m_mapRef.
	static CString DrainKey(long i);
	void WriteSideBlocks(const bm_block_cells::CBlockCells& c, const CBMOption& opt);
	// Rebar fabrication (54 rows, a group of 13 per component kept when its
	// template cells "AN%d" read a quantity), the steel and paint totals (40
	// rows) and the conduits (20 rows).
	void WriteFabricationBlocks(const bm_block_cells::CBlockCells& c, const CBMOption& opt);
	// Steel (materials with "SM" or "HSB") and bolt ("T" and "F") weights
	// (kgf) of the grade-and-thickness list, and the five paint areas (mm²)
	// of the paint list; either creator may be null.
	struct SteelPaintTotals
	{
		double dSteel = 0.0;
		double dBolt = 0.0;
		double dArea[5] = {};
	};
	static SteelPaintTotals SumSteelAndPaint(const CBMCreator* pSteel, const CPaintCreator* pPaint);
	// --- slab summary ("슬래브집계표")
	void WriteSlabSummarySheet(CXLControl* pXL, CStringArray& arrUsed);

	// The rebar sheets' reading of the option: 0 one table, 1 main and other
	// bars apart.
	long GetRebarTableOpt() const;
	CRimvoData* GetDeckData() const;
	// The grade title of "철근집계표": the grades of the bars it holds,
	// strongest first ("(SD40, SD30)"); the deck's grade (fy / 100 in
	// kgf/cm², as m_dFy stores it) when it holds none.
	static CString RebarGradeTitle(const std::set<long>& setFy, double dDeckFy);
	// The grades of the bars on the sheet's H rows (nGrade 0) or D rows
	// (1), strongest first ("SD35, SD30"); a row without bars keeps the
	// grade the table gives it, SD40 or SD30.
	CString RebarRowGrade(long nGrade) const;
	// The grade labels of "철근집계표" (K13, K14 and the processing columns
	// AA:AH) and of the rebar fabrication groups of "산출근거" follow the
	// grades of the bars written.
	void WriteRebarGradeLabels(CXLControl* pXL) const;
	// The labels of one rebar fabrication group of "산출근거" whose first
	// row is nFirst: the part of the H rows at nFirst + 2 and + 5, that of
	// the D rows at nFirst + 8 and + 11, each named by its rows' grades.
	void WriteRebarFabricationLabels(CXLControl* pXL, long nFirst) const;
	// The column letter of the current component (m_nTableCol).
	CString GetTableColumn() const;
	CVelmoOutBMFormat* GetFormat() const;
	BOOL IsTUBridge() const;
	// What a whole-deck sheet reads.
	struct DeckSheetData
	{
		CDararIzidurApp* pBridge = nullptr;
		CDataManage* pDM = nullptr;
		CRimvoData* pDeck = nullptr;
		CVelmoOutBMFormat* pFormat = nullptr;
	};
	// With the book and all of the sheet's data there, makes szSheet the
	// active sheet, lists it as used and fills data; otherwise FALSE and
	// the book is left as it is.
	BOOL OpenDeckSheet(CXLControl* pXL, CStringArray& arrUsed, const char* szSheet, DeckSheetData& data);

	CString m_strUnused;
	CStringArray m_arrColumn;
	int m_nSheet = 0;
	int m_nSheetType[kMaxSheets] = {};
	int m_nTableCol = 0;
	CXLControl* m_pXLPicture = nullptr;
	int m_bRebarUsed[4][2] = {};
	// Per rate cell row of "철근집계표": the weight (t) weighed against it
	// and that weight times the rates (emptied for each sheet).
	std::map<long, std::pair<double, double>> m_mapRateCell;
	// The yield strengths (kgf/cm²) of the bars "철근집계표" weighs, for the
	// grade title in A2 (emptied for each sheet).
	std::set<long> m_setRebarFy;
	// The same by the sheet's grade rows: [0] the H rows, [1] the D rows.
	std::set<long> m_setRebarFyOf[2];
	CMap<CString, LPCTSTR, CString, LPCTSTR> m_mapRef;
	// The width cells of every walkway the last barrier and walkway list
	// wrote, in its order ("LEN_WALKROAD" keeps only the last).
	CStringArray m_arrWalkwayRefs;

private:
	void ClearRebarFlags();
};
