#pragma once
// What every deck rebar step shares: the deck data through the manager, the
// two rules that tie a step to the rebar schedule step (30068), and the bar
// names the grids show ("D16", "H22") with the one reader of a size from
// such a name.

#include <mfc/Afx.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

class CDararIzidurApp;
class CDataManage;
class CDavaro;
class CDelvoOptionStd;
class CDataExchange;
class CWnd;
class CGridCtrlMng;
class CXTTabCtrl;
class CGeneralBaseStd;
class CPlateBasicIndex;
class CPlateGirderApp;
class CRimvoData;
class CRimvoDataTU;

class CDeckStepCommon
{
public:
	// The rebar schedule step; the two rules below only hold once it was used.
	static constexpr UINT kRebarJewonMenuID = 30068;
	// Bars of this yield strength (kgf/cm²) and above are named "H".
	static constexpr double kFyHighStrength = 4000.0;

	// The manager's deck data, else the project's (a manager made before the
	// deck pointer was handed over still reaches the deck).
	static CRimvoData* GetDeckData(const CGeneralBaseStd* pStd);
	// The same for the TU girders' deck data.
	static CRimvoDataTU* GetDeckDataTU(const CGeneralBaseStd* pStd);
	// The manager's bridge; null without a manager.
	static CDararIzidurApp* GetBridge(const CGeneralBaseStd* pStd);
	// The bridge's girder and span counts; 0 without a manager or bridge.
	static long GetGirderCount(const CGeneralBaseStd* pStd);
	static long GetSpanCount(const CGeneralBaseStd* pStd);

	// The option set's drawing style nElement on pDom; none without options.
	static void SetEnv(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement);
	// A bar grid made ready: its bar sizes named by the deck's strength
	// (left as they are without a deck), its cells on the steps' light cyan.
	static void InitBarGrid(CGridCtrlMng& g, const CRimvoData* pDeck);
	// Shows the number in the edit, formatted by szFormat.
	static void ShowNumber(CWnd& edit, const char* szFormat, double dValue);
	// Binds each control to its dialog item, in the order given.
	static void BindControls(CDataExchange* pDX, std::initializer_list<std::pair<int, CWnd*>> controls);

	// "[적용]시 철근제원재계산" set and the rebar schedule step used: a step
	// that changed bars re-makes the schedule after saving.
	static BOOL IsRemakeJewon(const CGeneralBaseStd* pStd);
	// By that rule, re-makes pDeck's schedule, and on a TU-girder bridge the
	// schedule of the girders' binding concrete as well; nothing otherwise.
	static void RemakeJewonByRule(CGeneralBaseStd* pStd, CRimvoData* pDeck);
	// "입력화면에서 철근마크보기" set and the schedule step used: previews
	// draw rebar marks.
	static BOOL IsShowMark(const CGeneralBaseStd* pStd);

	// "%s%.0f": "H" when dFyStored (the deck's m_dFy, hundreds of kgf/cm²)
	// × 100 reaches 4000, else "D".
	static CString GetRebarName(double dDia, double dFyStored);
	// The title of the tab shown, szNone without a window or a selection.
	static CString GetTabTitle(const CXTTabCtrl& tab, const CString& szNone);
	// The number a title stands for in table, -1 for a title not in it.
	static long FindTitle(std::initializer_list<std::pair<const char*, long>> table, const CString& szTitle);

	// Row 0 of a spacing table's grid: the lead titles in the first
	// columns, then "1구간" to "<nSegs>구간", then "TOTAL".
	static void AddSegmentHeadings(CGridCtrlMng& g, std::initializer_list<const char*> lead, int nSegs);
	// The end of a spacing table's titling: the cells show their values; a
	// table with the two title columns (set, line) merges them down to row
	// nMergeLastRow (-1: no such columns) and makes them 70 and 90 wide; the
	// other columns are 55 wide but nWide columns from nTotalCol on (80);
	// columns may be inserted, rows not.
	// The titles of one line's two rows (count row rCount, spacing row
	// below it): the set ("실제길이" or "도면치수") and the line in the two
	// title columns, "개수" and "간격" in the third.
	static void AddLineTitles(CGridCtrlMng& g, int rCount, const CString& szSet, const CString& szLine);
	static void FinishSpacingGrid(CGridCtrlMng& g, int nMergeLastRow, int nTotalCol, int nWide);
	// The size in a bar name: the number after any leading letters, so "16",
	// "D16" and "H16" all give 16.  FALSE, dDia untouched, for a text with no
	// number there, trailing rubbish or a size of 0 or less.
	static BOOL ReadDiaFromName(const CString& szName, double& dDia);

	// ---- the spacing tables' grids (counts and spacings by segment) ----
	// A summary column's title: "TOTAL", "배근범위" or "오차".
	static BOOL IsSpacingSummaryTitle(const CString& szTitle);
	// Before the grid's menu opens: a column may be inserted beside the
	// focus cell unless that cell stands in a summary column.
	static void AllowInsertBesideFocus(CGridCtrlMng& g);
	// A count or spacing as typed: the whole text a number of 0 or more.
	// FALSE, dValue untouched, for any other text.
	static BOOL ReadSpacing(const CString& szText, double& dValue);
	// The same for a cell just typed; a refused text is told to the person
	// (the table keeps what it held).
	static BOOL AcceptSpacingCell(const CString& szText);

	// The girder's first Bx of nFlagStt and last Bx of nFlagEnd; both null
	// without a girder.
	static std::pair<CPlateBasicIndex*, CPlateBasicIndex*> GetBxRange(CPlateGirderApp* pGir, uint64_t nFlagStt,
		uint64_t nFlagEnd);

	// The drain hole of type nType with its reinforcement: the hole, the
	// bars and their dimensions, and their marks when bMark.
	static void DrawWaterHoleRebar(CDataManage* pData, int nType, CDavaro* pDom, BOOL bMark);

	// ---- rjb
	// The Bx a slab cross-section preview draws its outline and girders at.
	// The deck gives a section's Bx on the reference girder (-1), and that
	// girder has no member sets: at a cross beam or a support the section
	// drawer finds neither slab nor girders there.  The same cross-beam line
	// on girder 0 has them; a slab-end Bx draws as it is.  Null when the
	// section has no Bx.
	static CPlateBasicIndex* GetSectionDrawBx(CRimvoData* pDeck, CDararIzidurApp* pBridge, long nSection);
};
