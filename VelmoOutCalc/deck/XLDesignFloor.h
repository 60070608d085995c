#pragma once
// The deck slab chapter "3. 바닥판 설계": one writer, owned by the report
// manager, that the report driver calls once per sheet of the chapter on its
// worker thread.
//
// Every cell goes through the shared cell writer m_pXLCell (the manager's one
// CVelmoOutCalcXL): only that instance holds the named cells that the load
// items, the combinations and the section design of one sheet hand on to each
// other, so the object's own base part is never written to.  A derived value
// is written with the formula that computes it from named cells, and the row
// above it usually shows the substitution as a display formula.
//
// The sheets a slab designed by strips gets: the left and right cantilever
// (WriteCantilever), the centre span, the section checks, the interior
// supports; a transversely prestressed slab and a slab analysed as a frame
// model add their own sheets.  Nothing is stored in the project.
//
// Sources by sheet family: XLDesignFloor.cpp (state and layout),
// Cantilever.cpp (sheet and dimension block), CantileverLoads.cpp (load
// items), CantileverCombination.cpp, SlabChecks.cpp (minimum thickness, end
// design, section-check dispatch), RebarDesign.cpp, Serviceability.cpp.

#include "VelmoOutCalc/report/OutCalcXL.h"

#include <initializer_list>
#include <vector>

class CXLControl;
class CVelmoOutCalcStd;
class CPlateBasicIndex;
class CCentSeparation;
class CDavaro;
class CDeckMapSource;
class CCalcData;
class CDararIzidurApp;
class CFEMManage;
class CDPointArray;
class CDoubleArray;
class CVelmoDrawDanmyun;

class CXLDesignFloor : public CVelmoOutCalcXL
{
public:
	// The note beside a bar whose spacing is not given (the bars are not
	// chosen yet): its area is 0 and its check fails.
	static constexpr const char* kMissingSpacing = "← 철근간격 입력 없음";
	// The note beside a bar whose size is none of the eight bar sizes (no
	// bar chosen): it provides nothing.
	static constexpr const char* kMissingBarSize = "← 철근규격 입력 없음";
	// The note beside the design moment of a slab strip whose sheet holds no
	// load combination: Mu stays an empty input cell and its checks fail.
	static constexpr const char* kMissingDesignMoment = "← 하중조합 없음 : 설계휨모멘트 입력 없음";
	CXLDesignFloor(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pXLCell);
	~CXLDesignFloor() override;
	CXLDesignFloor(const CXLDesignFloor&) = delete;
	CXLDesignFloor& operator=(const CXLDesignFloor&) = delete;

	// ---- shared state and services --------------------------------------------

	// Row 1, the first item letter, the named cells of earlier sheets
	// forgotten, the key lists emptied and the eleven item letters "가)" … "카)".
	void ResetItemLabels();
	// Moves the row by n (up when negative); 0 puts it back at row 1.
	long SetLines(long n);
	// Nominal diameter (mm) of a deformed bar of size 13 … 35; 0 for any other.
	static double GetBarNominalDiameter(long nSize);
	// The template with each "%s" replaced, in order, by the address of the
	// key (GetCellRef of the shared writer); a key nobody registered gives an
	// empty address, so the formula shows that the item it needs is missing.
	CString FillFormula(const char* szTemplate, std::initializer_list<const char*> keys) const;
	// The sign between two cells as a reader sees them, each value rounded
	// to the decimals its cell shows (nA, nB): "=" where both show the same
	// number, else ">" or "<", so that the sign never contradicts them.
	CString ShownSignFormula(const char* szKeyA, long nA, const char* szKeyB, long nB) const;
	// "... O.K" or "... N.G" of the check that the first cell, as shown, is
	// at least (bAtLeast) or at most the second, as shown: the limit itself
	// passes, as the design rules' limits are inclusive.
	CString ShownVerdictFormula(const char* szKeyA, long nA, const char* szKeyB, long nB, BOOL bAtLeast) const;
	// The condition of that verdict alone (no leading "="), for a verdict
	// that joins several checks.
	CString ShownConditionFormula(const char* szKeyA, long nA, const char* szKeyB, long nB, BOOL bAtLeast) const;

	// Where the deck design results come from; null: the deck design object's
	// own operations.  A test installs a source with chosen lists.
	void SetDeckMaps(const CDeckMapSource* pSource) { m_pDeckMaps = pSource; }
	const CDeckMapSource& GetDeckMaps() const;

	// ---- the sheets (driver's entry points) -----------------------------------

	// "3.1 좌측 캔틸레버부" (bLeft 1) or "3.2 우측 캔틸레버부" (0), sheet added here.
	virtual void WriteCantilever(long bLeft);
	virtual void WriteCenterSpan();
	virtual void WriteEmpiricalDesign();
	virtual void WriteSupportRebarRatio();
	virtual void WriteExpansionJointCantilever();
	virtual void WriteUltimateCheck();
	virtual void WriteAnchorageReinforcement();
	virtual long WritePrestressLoss();
	virtual void WriteSlabStressCheck(long* pResult);
	virtual void WriteDistributionRebar(CString strTitle);
	// The frame-model sheets fill prepared template sheets; each writes
	// nothing while the deck frame model is missing or unsolved.  The driver
	// takes the frame-model path only when the deck model carries results.
	BOOL HasSolvedDeckModel() const { return GetSolvedDeckModel() != nullptr; }
	virtual void WriteFemDesignData();
	virtual void WriteFemLoadCalc();
	virtual void WriteFemForceSummary();
	virtual void WriteFemPrestressLoss();
	virtual void WriteFemSlabStress();
	virtual void WriteFemUltimateCheck();
	virtual void WriteFemAnchorageDesign();
	virtual void WriteFemSupportRebarRatio();
	virtual void WriteFemGirderEndSlab();

	// ---- items of the cantilever sheet ----------------------------------------

	// Lengths L1.. and heights H1.. beside the design data, wheel positions.
	void WriteCantileverDimensions();
	void WriteCantileverDeadLoad();
	// Crowd load and crowd thrust of a walkway.
	void WriteCantileverCrowdLoad();
	// How many barrier widths the dimension block lists inside the middle
	// one on this side (0 to 2).
	long CountInnerBarrierWidths() const;
	void WriteCantileverLiveLoad();
	void WriteCantileverCollisionLoad();
	void WriteCantileverTankLoad();
	void WriteCantileverTrailerLoad();
	void WriteCantileverWindLoad();
	void WriteCantileverCentrifugalLoad();
	// The factored moments of the cantilever and "MAXMOMENT".
	void WriteCantileverLoadCombination();
	void WriteCantileverEndDesign();
	// nPart: 0 left cantilever, 1 right cantilever, 2 centre span.
	void WriteSlabMinThickness(long nPart);
	void WriteSlabSectionCheck(long nPart);
	// The empirical design check of the centre span: its conditions and the
	// rebar amounts it asks for.
	virtual void WriteEmpiricalSectionCheck();

	// combinations, section design and serviceability
	// Main rebar of the part's strip; continues with the steel ratio and the
	// distribution, shrinkage and end-zone rebar.
	void WriteRebarQuantity(long nPart);
	void WriteServiceabilityCheck(long nPart);
	// Figures of the section check, drawn into pDom (a working copy of it
	// carries the settings changed inside).
	void DrawRebarFigure(CDavaro* pDom, long nPart);
	void DrawRebarDimFigure(CDavaro* pDom, long nPart);
	void DrawCrackSectionFigure(CDavaro* pDom, long nPart);

	// ---- members (the chapter's shared state) ---------------------------------

	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcStd* m_pStd;
	long m_bLeft = 1;
	CPlateBasicIndex* m_pBxMinFlange = nullptr;
	CCentSeparation* m_pGuardWall = nullptr;
	CVelmoOutCalcXL* m_pXLCell;
	CStringArray m_sItemLabels;
	CStringArray m_sHeightKeys;
	CStringArray m_sLengthKeys;
	long m_nRow = 1;
	long m_nItem = 0;
	long m_nCantileverUltimateRow[2] = {0, 0};
	long m_nUltimateComboRow = 0;
	// Rows of the design moment ("MAXMOMENT", or the single combination it
	// names) of the blocks on the ultimate-check sheet: centre, left, right;
	// 0 when the block was not written there.
	long m_nCenterUltimateMomentRow = 0;
	long m_nCantileverUltimateMomentRow[2] = {0, 0};
	long m_nLiveMomentRow[2] = {0, 0};
	long m_nDeadMomentRow[2] = {0, 0};
	long m_nSlabStressRow[2] = {0, 0};
	long m_nCenterMomentFlag = 0;
	long m_nBarrierInnerLengthNo = 0;

protected:
	// ---- layout of the chapter (every cell through m_pXLCell) -----------------

	// Plain cells at col1..col2 of the current row, size 9.
	void PutText(const CString& strText, const char* szCol1, const char* szCol2, long nAdvance, short nColor,
	             long nAlign, long bBold = 0, const CString& strKey = "", long nDecimal = 3);
	void PutNumber(double dValue, const char* szCol1, const char* szCol2, long nAdvance, short nColor, long nAlign,
	               long bBold = 0, const CString& strKey = "", long nDecimal = 3);
	// A one-row box with an outline (table cells, table header).
	void PutTextBox(const CString& strText, const char* szCol1, const char* szCol2, short nColor, long nAlign,
	                const CString& strKey = "", long nDecimal = 3, long nFill = 2);
	// The sheet title at A, size 11, bold; advances one row.
	void WriteSheetTitle(const CString& strTitle);
	// The next item letter in szFormat ("%s 고 정 하 중") at C; with a
	// citation it stands at T and only the citation advances the row.
	void WriteItemHeading(const char* szFormat, const char* szCitation = nullptr, long nAdvance = 1);
	// The next item letter, read and counted (empty once the eleven are used).
	CString NextItemLabel();
	// Sub-heading at C (colour 1).
	void WriteSubHeading(const CString& strText, const char* szCitation = nullptr, long nAdvance = 1);
	// The three rows of a computed value: symbol, "=", words; "=", display;
	// "=", formula (registered under strKey) and unit.
	void WriteFormulaBlock(const CString& strSymbol, const CString& strWords, const CString& strDisplay,
	                       const CString& strFormula, const CString& strKey, const CString& strUnit,
	                       short nResultColor = 0, long nLastAdvance = 1);
	// The symbol of a formula block: one letter at D, longer ones at C..D.
	void WriteSymbol(const CString& strSymbol);
	// Design data row: label A..F, value G..I, unit J (the unit advances).
	void WriteDesignDataNumber(const CString& strLabel, double dValue, const CString& strKey,
	                           const CString& strUnit, short nLabelColor = 1, long nLabelAlign = 0);
	void WriteDesignDataText(const CString& strLabel, const CString& strValue, const CString& strKey,
	                         const CString& strUnit, long nDecimal);
	// Whether a key names a cell of the current sheet.
	BOOL HasKey(const char* szKey) const;
	// Row number of the cell registered under the key (sheet-qualified or
	// not); 0 when the key names no cell.
	long KeyRow(const char* szKey) const;

	// ---- bridge data seen by the sheets ---------------------------------------

	CDararIzidurApp* GetBridge() const;
	CCalcData* GetCalcData() const;
	// Side index of the cantilever sheet being written: 0 left, 1 right.
	long GetSide() const { return m_bLeft ? 0 : 1; }

	// The cantilever combinations again on the ultimate-check sheet.
	void WriteCantileverUltimateBlock();

	// ---- what the dimension block leaves for the load items -------------------

	// W3 (the middle barrier width) was written as a length on this sheet;
	// m_nBarrierInnerLengthNo alone may still hold an earlier sheet's number.
	BOOL m_bBarrierInnerLengthWritten = FALSE;
	// Entries of m_sHeightKeys holding the first and the last barrier height
	// written on this sheet; -1 when none was.
	long m_nBarrierHeightFirst = -1;
	long m_nBarrierHeightLast = -1;
	// The row below the design data of the cantilever sheet (0 outside
	// one): the tank's and the trailer's arms, written at A..J beside their
	// wheel rows, stand no higher, so that they never take a design data row.
	long m_nDesignDataEndRow = 0;
	// Entry of m_sHeightKeys holding the pavement thickness; -1 when the deck
	// has no pavement and none was written.
	long m_nPaveHeightEntry = -1;
	// The tank trailer's lever arm from the design section (m) as the
	// dimension block wrote it under "LTrailer_X"; 0 when it wrote none.
	double m_dTrailerArm = 0.0;

	// ---- combinations, section design and serviceability -------------------

	// A combination formula filled with the keys' addresses; in the walkway
	// case a crowd moment nobody wrote counts as 0.
	CString FillCombination(const char* szTemplate, const std::vector<const char*>& keys, BOOL bWalkway) const;
	// Title (with its suffix at U), substitution and result of one
	// combination; the result is registered as "COMPOSEMU<nIndex + 1>".
	void WriteCombinationRows(long nIndex, const char* szTitle, const char* szSuffix, const char* szFormula,
	                          const char* szDisplay, const std::vector<const char*>& keys, BOOL bWalkway);
	// Area per metre of a bar size at a spacing (both named cells), mm².
	CString BarAreaFormula(const char* szSizeKey, const char* szSpacingKey) const;
	// Whether a size text is one of the eight bar sizes (D13 to D35) that
	// the bar-area formula knows.
	static BOOL IsKnownBarSize(const CString& strSize);
	// Design condition beside the section picture: label O..P, value R..T, unit U.
	void WriteRebarConditionRow(const char* szLabel, const CString& strValue, BOOL bNumber, double dValue,
	                            const char* szKey, long nDecimal, short nColor, const char* szUnit);
	// Label C..E, words F..M, "=" N, result O..Q, unit R.
	void WriteRebarFormulaRow(const char* szLabel, const char* szWords, const CString& strFormula, const char* szKey,
	                          const char* szUnit, short nUnitColor = 1, long nUnitAlign = 0, long nAdvance = 1);
	// "USE H size @ spacing = area mm²"; the further bars stand one column right.
	void WriteRebarBarRow(BOOL bUse, BOOL bShifted, const CString& strSize, const char* szSizeKey,
	                      const CString& strSpacing, BOOL bSpacingNumber, double dSpacing, const char* szSpacingKey,
	                      const char* szAreaKey);
	// A verdict over the required bars as it stands, or, while the sheet has
	// no design moment, one that fails until a moment is typed into Mu.
	CString GuardDesignMoment(const CString& strVerdict) const;
	// Set while the rebar block of a sheet without a design moment is written.
	BOOL m_bDesignMomentMissing = FALSE;
	void WriteRequiredMainRebar();
	void WriteProvidedMainRebar(long nPart);
	void WriteSteelRatioCheck();
	void WriteDistributionAndEndRebar(long nPart);
	void WriteEndZoneRequired(const char* szSourceKey, const char* szKey);
	void WriteDeflectionCheck(long nPart);
	void WriteServiceMoment(long nPart);
	void WriteCrackedSection(long nPart);
	void WriteCrackWidth(long nPart);
	// Symbol at D, "=" at E, words at F (the layout of the serviceability block).
	void WriteServiceWords(const char* szSymbol, const char* szWords, long nAdvance = 1);
	// "=" at R and the result at S..U.
	void WriteServiceResult(const CString& strFormula, const char* szKey, long nDecimal, long nAdvance);

	// ---- centre span

	// What the span row of the centre dead load shows (mm): the girder count,
	// the span L of the centre part, the slab thickness T there and the
	// girder spacing S; for more than two girders the pair whose values the
	// row's text shows (spacing s, web tw and widest upper flange bf).
	struct CenterSpanGeometry
	{
		long nGirders = 0;
		double dL = 0.0;
		double dT = 0.0;
		double dS = 0.0;
		double dPairS = 0.0;
		double dPairTw = 0.0;
		double dPairBf = 0.0;
	};
	CenterSpanGeometry GetCenterSpanGeometry() const;
	// The span row: "CEN_DEAD_L" (and "INNER_DEAD_L", "THICK_SLAB" when the
	// clear span plus the thickness is the shorter) with its notes.
	void WriteCenterSpanRow(const CenterSpanGeometry& g);
	void WriteCenterDeadLoad();
	void WriteCenterLiveLoad();
	void WriteCenterTankLoad();
	void WriteCenterTrailerLoad();
	// Ml+i = (L + 0.6) / 9.6 × Pr × (1 + i), and 0.8 of it for a slab
	// continuous over more than two girders.
	void WriteCenterWheelMoment(const char* szPr, const char* szImpact, const char* szSimple, const char* szFinal);
	// The 0.8 of a slab continuous over three or more girders.
	void WriteCenterContinuity(const char* szSimple, const char* szFinal);
	// The tank's tracks, line loads, on the strip between the girders.
	void WriteCenterTrackMoment();
	void WriteCenterCentrifugalLoad();
	// Shared with the cantilever sheets: the tank item's heading with the
	// tank's weight (shown in szWeightUnit) and track contact length; the
	// wheel pressure "TANKPR" = W / 2 / L, its rule in szWords; the
	// centrifugal coefficient strCf = 0.79 × V² / R at the speed szSpeed.
	void WriteTankHeading(const char* szWeightUnit);
	void WriteTankPr(const char* szWords);
	// The row "충격계수 i = " of the tank or the trailer: the stored impact
	// (percent) as a factor under szKey, or the code's 0.15 with a note where
	// the stored value is missing.
	void WriteHeavyImpact(double dStoredPercent, const char* szKey);
	void WriteCentrifugalCoefficient(const char* szSpeed, const CString& strCf);
	// "COMPOSEMU1" … "COMPOSEMU3" and "MAXMOMENT"; sets m_nCenterMomentFlag.
	void WriteCenterLoadCombination();
	// The key of the design moment the section design reads: "MAXMOMENT",
	// or the section check's own cell when the centre span carries a walkway
	// (its sheet has no combination and no "MAXMOMENT").
	const char* GetDesignMomentKey() const;
	// The largest walkway combination over the centre sheet's cells.
	CString GetCenterWalkwayMomentFormula() const;
	// Set while the section check of a centre span with a walkway is written.
	BOOL m_bCenterWalkwayMoment = FALSE;

	// ---- empirical design and support ratio
	struct EmpiricalFace;
	// The cantilever length (mm) the empirical check judges, left or right.
	double GetEmpiricalCantileverLength(long bLeft) const;
	void WriteEmpiricalConditions();
	// Condition ⑤: the depth between the outer faces of the bars, judged.
	void WriteEmpiricalCoreDepth();
	void WriteEmpiricalRebarAmounts();
	// One face of the rebar table: requirement row, bar rows, verdict.
	void WriteEmpiricalFace(const EmpiricalFace& f);
	// The perimeter ratio as a fraction over two rows (d: bar diameters,
	// n: bars in the strip, upper and lower layer) and its value, a formula
	// over the strip and spacing cells.
	void WriteSupportPerimeterRatio(double b, double t, const double d[2], const double n[2]);

	// ---- prestressed slab

	// The loss sheet's name as the driver numbered it; the ultimate check's
	// references to it are built from this name.
	CString m_strPrestressSheet;
	// One cell at an explicit row, size 9, not bold, no key; the row counter
	// stays where it is.
	void PutSheetText(const CString& strText, long nRow, const char* szCol1, const char* szCol2, short nColor,
	                  long nAlign, long nDecimal);
	void PutSheetNumber(double dValue, long nRow, const char* szCol1, const char* szCol2, short nColor,
	                    long nDecimal);
	// The slab section with its tendon at girder 0's widest upper flange.
	void DrawPrestressSection(long nRow);
	// The loss sheet as a quoted sheet name for a formula.
	CString PrestressSheetRef() const;
	// Section data of one region below its combination block: nRegion 2
	// (centre, its rows five higher relative to nBase), 0 or 1 (cantilevers).
	void WriteUltimateSection(long nBase, long nRegion, double dThick, double dSlabToPs, double dSlabThickCell,
	                          long nMomentRow);
	void WriteUltimateCantilever(long nSide, const CString& strLossSheet, double dSlabToPs, double dSlabThickCell);
	// Rebar symbol, size and spacing of one bar row.
	void WriteUltimateBars(long nRow, const char* szSymCol, const char* szSizeCol, const char* szCtc1,
	                       const char* szCtc2, const CString& strSize, double dSpacing, BOOL bNumber);
	// One region of the distribution rebar sheet from the current row.
	void WriteDistributionRegion(long nRegion);

	// ---- frame-model path

	// The deck frame model (the calculation manager's first deck model)
	// when it exists and carries results; null otherwise.
	CFEMManage* GetSolvedDeckModel() const;
	// Widest upper flange bf of girder 0 and the thickest web tw met where
	// the width grew (mm); both 0 without a girder.
	void GetMaxFlangeAndWeb(double& bf, double& tw) const;
	// Elements of a region of the model: 0 left cantilever, 1 centre part,
	// 2 right cantilever (indices in model order).
	static void SelectRegionElements(const CFEMManage* pModel, int nRegion, std::vector<long>& elements);
	// The same with 0 left, 1 right and any other code the centre part.
	static void SelectForceElements(const CFEMManage* pModel, int nRegion, std::vector<long>& elements);
	// Moment of largest magnitude (with its sign) of a load case at the end
	// joints of the region's elements; 0 without the case or elements.
	double GetRegionMaxMoment(int nRegion, const CString& strCase) const;
	// Force component of largest magnitude of a combination over the
	// region's elements (codes of SelectForceElements); 0 without it.  In
	// the centre part bEndsOnly asks for the slab at the girders (the far
	// ends of every pair about a midpoint) instead of the midpoints.
	static double GetRegionForce(const CFEMManage* pModel, const CString& strCombo, int nComponent, int nRegion,
	                             int bEndsOnly);
	// Nominal size text of a bar-size index 0..7; "" for any other index.
	static CString GetBarSizeText(int nIndex);
	// Lengths (mm) of the tendon legs from check section nSection (0 left
	// cantilever root, 1 middle, 2 right cantilever root) to the jacking end:
	// the right end, or with the fixed end on the right (fixed-end position
	// 1) back to the left end, the leg at the section first.
	void GetTendonSegmentLengths(const CDPointArray& profile, int nSection, CDoubleArray& lengths) const;
	// The points of that path (mm): where the tendon crosses the section,
	// each transition point passed, the jacking end last.  Empty when the
	// section lies beyond the tendon on the side away from the jacking end.
	void GetTendonPath(const CDPointArray& profile, int nSection, CDPointArray& path) const;
	// The tendon of the loss sheet as the section drawer hands it: a label
	// per point, the points (mm) from the left end and the inclination (rad)
	// of each segment, which the loss tables do not use: their friction
	// angle is the change of direction between the points.  Empty while the
	// drawer gives no profile.
	virtual void GetTendonProfile(CStringArray& labels, CDPointArray& points, CDoubleArray& angles) const;
	// The slab section at girder 0's widest upper flange with its barriers,
	// the tendon and its dimensions, drawn into dom; the tendon's lists as
	// the drawer hands them.  FALSE (nothing drawn) without a bridge or Bx.
	BOOL DrawLossSection(CDavaro& dom, CStringArray& labels, CDPointArray& points, CDoubleArray& angles) const;
	// The header cells and the three section blocks of the loss sheet, the
	// friction angle of each leg the tendon's change of direction at the
	// leg's end towards the jacking end.
	void WriteFemLossTables(const CStringArray& labels, const CDPointArray& points);
	// The model with the loads of one case, framed, added to pOut; with
	// bSupports the supports under the slab and its spans dimensioned.
	void DrawLoadCaseFigure(CDavaro* pOut, CFEMManage* pModel, int nCase, BOOL bLoadDims, BOOL bSupports) const;
	// The barriers of the section at girder 0's widest flange, outlined
	// above the slab in the model's frame (x from the slab's left edge).
	void DrawGuardFences(CDavaro* pDom) const;
	// The drawing style of one part of a load figure (the barriers and
	// supports 22, the dimensions 40, the frame 52), its text height kept.
	void SetFigureStyle(CDavaro* pDom, long nElement) const;
	// Of a barrier's nine outline points those not below its ninth (the foot
	// on the slab), moved by dOffset in x and lifted to the foot, closed.
	static void GetGuardFenceOutline(const CDPointArray& nine, double dOffset, CDPointArray& outline);
	// The tendon's dimensions on a drawn section at pBx, their texts sized in
	// proportion to the section's extent.
	static void DimTendonSection(CVelmoDrawDanmyun& draw, CDavaro& dom, CPlateBasicIndex* pBx);
	// A chain of dimensions above the model between the places the case's
	// loads stand, from 0 to the model's last joint.
	void DrawLoadPositions(CDavaro* pDom, const CFEMManage* pModel, int nCase) const;
	void DrawSupportsAndSpans(CDavaro* pDom, const CFEMManage* pModel) const;
	// The slab elements lead the model: both their joints lie at z = 0.
	static long CountSlabElements(const CFEMManage* pModel);
	// The distributed (or point) loads of a case, element by element, from
	// row nFirst under the two heading rows; returns the row after the table.
	long WriteFemLoadTable(CFEMManage* pModel, int nCase, long nFirst, BOOL bPoint);
	// The load sheet's blocks of the model's load cases, from the model's
	// figure to the trailer (returns the running row after them), then the
	// wind, collision and centrifugal parts from that row.
	long WriteFemLoadCaseBlocks(CFEMManage* pModel);
	void WriteFemSideLoads(CFEMManage* pModel, long nRow);
	// Sheet rows nFirst..nLast (from 1) get no height.
	void HideSheetRows(long nFirst, long nLast);
	// The figure of one case inserted at sheet row nRow, 19 rows high.
	void InsertLoadCaseFigure(CFEMManage* pModel, int nCase, long nRow, BOOL bSupports);
	// The load-calculation sheet's helpers: first case whose name holds the
	// text (-1 when none) and the number of such cases.
	int FindLoadCase(const CString& strText) const;
	int CountLoadCases(const CString& strText) const;

private:
	const CDeckMapSource* m_pDeckMaps = nullptr;
};
