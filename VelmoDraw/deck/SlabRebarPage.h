#pragma once
// The slab reinforcement sheet ("슬 래 브 배 근 도"): a run of plan pages (one
// per span, or one for the whole bridge), then the main-bar assembly pages,
// the distribution-bar assembly pages, the standard details, the rebar
// details and the guard-wall details, each later run switched on or off by
// the drawing options.  A switched-off run starts where the next one starts
// and so has no pages.
//
// Movable parts (their ids key the users' stored offsets and never change):
//   plan pages: 10/11 plan and title, 40/139 left cross section and title,
//   50/51 right cross section, 20/21 longitudinal section, 60/61 summary
//   drawing;
//   main-bar pages: cycle i of the end part 2i + 200/201, of the central
//   part 2i + 240/241, of the skew zone 2i + 320/321; group titles 1200,
//   1240, 1320;
//   distribution-bar pages: item i 2i + 280/281, group title 1280.
//
// The family reads no stop request: a page is always drawn whole.

#include "VelmoDraw/sheets/VelmoSheetPage.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <functional>
#include <memory>
#include <vector>

class CDavaro;
class CDararIzidurApp;
class CDeckSheetFrame;
class CPlateBasicIndex;
class CPlateGirderApp;
class CRebar;
class CRimvoData;
class CVelmoDrawStd;
struct CSheetOptions;

// What the page count of the sheet depends on.
struct CSlabRebarCountInputs
{
	long nSpans = 0;
	long nDivType = 0;  // 1 the whole bridge on one plan page, any other value one per span
	BOOL bMainRebar = TRUE;
	BOOL bBeryuk = TRUE;
	BOOL bSangse = TRUE;
	BOOL bRebarSangse = TRUE;
	BOOL bGuard = TRUE;
	long nMainCycles[3] = {0, 0, 0};  // cycles of section kinds 0 end, 1 central, 2 skew zone
	long nBeryukCycles = 0;           // distribution-bar cycles of base position 1 (slab left)
	long nRebarSangsePages = 1;       // pages of the rebar details and their material table
};

// How the rebar detail pages share out the bar details and the material
// table: the detail columns of the bar list and the parts of the table (the
// main bars' and the other bars' in the split form, where the main bars'
// table takes one place even without a bar, for its title), and what one
// page holds.
struct CSlabRebarDetailPaging
{
	long nColumns = 0;
	long nColumnsPerPage = 1;
	long nParts[2] = {0, 0};
	long nPartsPerPage = 1;
	long nPages = 1;
};

// The first page (from 1) of every run and the page count.
struct CSlabRebarPagePlan
{
	long m_nSttPagePlan = 1;
	long m_nSttPageMainRebar = 1;
	long m_nSttPageBeryuk = 1;
	long m_nSttPageSangse = 1;
	long m_nSttPageRebarSangse = 1;
	long m_nSttPageGuard = 1;
	long m_nCount = 0;
};

// One item of an assembly page.
struct CSlabRebarAssemblyItem
{
	long nColumn = 0;      // main bars: section kind 0, 1, 2; distribution bars: 0
	long nCycle = 0;       // from 0; the moment diagram: the cycle count
	long nSlot = 0;        // place in its column (j)
	long nID = 0;          // the item; its title takes nID + 1
	long nGroupID = -1;    // the group title drawn over the item's title, or -1
	BOOL bMoment = FALSE;  // the dead-load moment diagram instead of a cycle
};

class CSlabRebarPage : public CVelmoSheetPage
{
public:
	CSlabRebarPage();
	~CSlabRebarPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The page plan for given inputs (the count of CalcPageCount).
	static CSlabRebarPagePlan CalcPagePlan(const CSlabRebarCountInputs& in);
	// The items of main-bar assembly page k (from 0): cycles 3k to 3k + 2
	// that exist, column by column (the skew column only when bSkew).
	static std::vector<CSlabRebarAssemblyItem> MainRebarItems(long k, const long nCycles[3], BOOL bSkew);
	// The items of distribution-bar assembly page k: i = 4k ... while i <= d
	// and the slot is at most 3; item d is the moment diagram, left out on a
	// one-span bridge.
	static std::vector<CSlabRebarAssemblyItem> BeryukItems(long k, long nCycles, long nSpans);
	// The text of one spacing record: "1,250" for one space, else
	// "10@125=1,250".
	static CString SpacingText(double dCount, double dSpacing);

	// First and last Bx of the stretch plan page nPage shows on girder nG (an
	// index outside the girders: the centre-line girder); bSlab the joint
	// range, else the girder ends.  Null when there is none.
	CPlateBasicIndex* GetBxSttPage(long nPage, long nG, BOOL bSlab);
	CPlateBasicIndex* GetBxEndPage(long nPage, long nG, BOOL bSlab);

	// ---- parts of the plan pages
	void DrawPyungRebar(CDavaro* pDom, long nPage);
	void DimPyungRebar(CDavaro* pDom, long nPage);
	void DrawSummary(CDavaro* pDom, long nPage);
	void DrawDirectionArrow(CDavaro* pDom, const CString& sLabel, BOOL bStt);
	void DrawSlabOutline(CDavaro* pDom, long nPage);
	// The two longs (the support at that end of the page, and 5) are not read.
	void DrawMatchLine(CDavaro* pDom, CPlateBasicIndex* pBx, long nUnused1, long nUnused2);
	// Cross sections and the longitudinal section of a plan page; a cross
	// section returns the text its title names it by.
	CString DrawDanmyunRebar(CDavaro* pDom, long nPage, BOOL bLeft);
	void DrawJongRebar(CDavaro* pDom, long nPage);

	// ---- assemblies (returned at the sheet's scale)
	void DrawMainRebarCycle(CDavaro* pDom, long nCycle, long nSection, long nUnused);
	void DrawBeryukRebarCycle(CDavaro* pDom, long nCycle, long nUnused);
	void DrawMomentDiagram(CDavaro* pDom, long nPage);

	// ---- later pages, each placing its own parts
	void DrawSangsePage(CDavaro* pDom, long nPage);
	void DrawRebarSangsePage(CDavaro* pDom, long nPage);
	void DrawGuardPage(CDavaro* pDom, long nPage);
	// sections, moment diagram and standard details
	// Where the longitudinal section of plan page nPage is cut: at the start
	// of its span, at its end, both or neither (the whole bridge, one span).
	static constexpr long kJongCutStt = 1;
	static constexpr long kJongCutEnd = 2;
	static long JongCutsOfPage(long nPage, long nSpans, long nDivType);
	// The deck section kind of a cross section at position dPos (0 support
	// part, 1 general part) on the left or right of the page's stretch.
	static long FrontSectionKind(double dPos, BOOL bLeft, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// "지점부 <support>", "중앙부 <support>~<support>" or empty; nDivType the
	// page division ("DIVTYPE").
	static CString FrontSectionText(double dPos, BOOL bLeft, long nPage, const CDararIzidurApp& bridge,
	                                long nDivType = 0);
	// The moment curves, zero points and maxima of the diagram for the
	// moment along the girder fnMoment(station); the points of its dimension
	// chain are added to Z.  The sample grid: four per cross-beam bay.
	void DrawMomentCurves(CDavaro* pW, const std::function<double(double)>& fnMoment,
	                      const std::vector<CPlateBasicIndex*>& crossBeams, double xs, double xe, long nSpans,
	                      CPlateGirderApp* pGir, std::vector<double>& Z);
	// The dimension chain through the sorted points; gaps of 500 or less get
	// no dimension of their own and are carried into the next one.  The
	// extension lines start at y = dBase.
	static void DimMomentChain(CDavaro* pW, std::vector<double> Z, double dBase = 0.0);
	// Every "C.T.C125" of the drawing becomes "C.T.C" + the central-support
	// spacing; returns how many were replaced.
	long ReplaceLapSpacingText(CDavaro* pDom);
	// The spacing the lap splice names: the third spacing of the upper set
	// at the first intermediate support.
	double GetLapSpacing() const;
	void DrawSlabEndDetail(CDavaro* pDom, BOOL bStt);
	// Which details the standard detail page draws, by their ids.
	std::vector<long> SangseDetailIDs() const;

	const CSlabRebarPagePlan& GetPagePlan() const { return m_plan; }
	// The number of plan pages ("DIVTYPE" 1: one, else one per span).
	long GetPlanPageCount() const;
	// The progress text of the last plan abandoned for a girder without a Bx.
	CString GetLastPlanFailure() const { return m_sPlanFailure; }

	CRimvoData* GetDeck() const;

	CPlateBasicIndex* m_pBxStt = nullptr;
	CPlateBasicIndex* m_pBxEnd = nullptr;
	long m_nG = 0;
	CDRect m_rcFrame;

	// rebar detail and guard-wall pages
	// A bar list as the detail and table drawers take it.
	using CRebarPtrList = CTypedPtrArray<CObArray, CRebar*>;
	// Appends copies of the deck's bars with a mark, a diameter, a quantity
	// and a length (nType 1 main bars, 2 the others, 0 all); the guard-wall
	// form takes bars of quantity 0 too.  The caller deletes the copies.
	void CollectRebars(int nType, CRebarPtrList* pList);
	void CollectGuardRebars(int nType, CRebarPtrList* pList);
	// The bar details of the deck's bar list, in its current order: title
	// 2699, columns 2700, 2710, ...
	// Only columns nFirstCol..nLastCol (from 0; nLastCol < 0 all) stand on
	// the page, from the first column's place.
	void DrawRebarDetails(CDavaro* pDom, long nFirstCol = 0, long nLastCol = -1);
	// One material table of pList as table 0 (ids 2800..., title 2899, at
	// (650s, 525s)) or 1 (ids 3300..., title 3399, at pos); returns where a
	// following table starts.
	// Only parts nFirstPart..nLastPart (nLastPart < 0 all) stand on the page.
	CDPoint DrawRebarMaterialTable(CDavaro* pDom, CRebarPtrList* pList, CString sTitle, int nTable, CDPoint pos,
	                               long nFirstPart = 0, long nLastPart = -1);
	// The rebar detail run: its page count and what each page holds.
	CSlabRebarDetailPaging GetRebarDetailPaging() const;
	// The guard-wall page: sections 3601 + 4i (titles 3603 + 4i), details
	// (title 3609, columns 3610...), tables (3620... title 3719; 3630...
	// title 3729).
	void DrawGuardSections(CDavaro* pDom);
	void DrawGuardRebarDetails(CDavaro* pDom);
	void DrawGuardRebarTables(CDavaro* pDom);
	// Table 0 stands at (650s, 525s) unless bFirstAtPos, which puts it at pos
	// (the row of parts moved left to end at the border).
	CDPoint DrawGuardRebarMaterialTable(CDavaro* pDom, CRebarPtrList* pList, CString sTitle, int nTable, CDPoint pos,
	                                    BOOL bFirstAtPos = FALSE);

private:
	CSlabRebarCountInputs GatherCountInputs() const;
	CPlateBasicIndex* BxOfPage(long nPage, long nG, BOOL bSlab, BOOL bEnd);
	void DrawPlanPage(CDavaro* pPage, long nPage);
	// The longitudinal section of plan page nPage at the scale at which it
	// fits the sheet (dJong takes it), and the height dNeeds it keeps under
	// the plan: its own, its title's over it and the gap to the plan.
	std::unique_ptr<CDavaro> DrawPlanPageJong(CDavaro* pPage, long nPage, double& dJong, double& dNeeds);
	// How far the title of the longitudinal section at rcJong rises over it.
	double JongTitleRise(CDavaro* pPage, const CDRect& rcJong, double dJong);
	void DrawMainRebarPage(CDavaro* pPage, long nPage);
	void DrawBeryukPage(CDavaro* pPage, long nPage);
	// Scales of the options, 0 or below taking the default.
	double ScaleOf(double dValue, double dDefault) const { return dValue > 0 ? dValue : dDefault; }

	CSlabRebarPagePlan m_plan;
	CDeckSheetFrame* m_pFrame = nullptr;  // the frame of the page being drawn
	// The scales the assemblies of the page being drawn take when their own
	// scale does not fit the sheet; 0 reads the option.
	double m_dMainAssemblyFit = 0.0;
	double m_dDistAssemblyFit = 0.0;
	CString m_sPlanFailure;
};
