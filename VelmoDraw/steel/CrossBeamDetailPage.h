#pragma once
// The cross-beam detail sheet ("가로보 상세도"): an optional summary page
// (location plan and dimension table of every cross beam; dimension tables
// past the right frame go on over further summary pages), then one page, or
// a pair of pages, per cross beam of a list: the distinct cross beams by
// plate dimensions (m_nCrossBeamType 0) or every cross beam along girder 0;
// a material table that would run into the title block goes on over pages
// of its own after its cross beam's page.
//
// Movable parts:
//   summary page: 220/221 location plan and title, 110 + t dimension table t
//   (1000 + t from the eleventh table on), 120 the tables' title;
//   page by dimension set: 20/21 plan, 10/11 front, 30/31 and 40/41 upper and
//   lower bracket, 190..193 reinforcing-plate joints, 60/61 vertical
//   stiffener, 90..93 bracket reinforcing plates, 70/71 slab anchor, 110
//   material table;
//   page by position: 140/141 upper plan, 160/161 front, 150/151 lower plan,
//   175/176, 205/206, 177/178, 207/208 the details "상세도 n", 30/31 and
//   40/41 brackets, 60/61 stiffener, 70/71 slab anchor, 90..93 reinforcing
//   plates, 210/211 key plan, 110 material table.
//
// The sources:
//   CrossBeamDetailPage.cpp      lists, paging, title, scale, the page frame;
//   CrossBeamDetailSummary.cpp   location plan and dimension table;
//   CrossBeamDetailPages.cpp     the two detail page layouts;
//   CrossBeamDetailEnds.cpp      end details and reinforcing-plate joints;
//   CrossBeamDetailViews.cpp     front view, plans, bracket and stiffener details;
//   CrossBeamDimFront.cpp        front-view chains, slope mark, bolted ends, welds;
//   CrossBeamMemberList.cpp      member texts of the front view and the plans;
//   CrossBeamDetails.cpp         bracket plan, stiffener, slab anchor and plate details;
//   CrossBeamDimPlan.cpp         plan-view chains;
//   CrossBeamKeyPlan.cpp         key plan and the summary page's marks;
//   CrossBeamTables.cpp          material tables;
//   CrossBeamChains.h/.cpp       the chains' segments and the bolt and plate counts.
//
// The routines and the older names they answer to (with their file):
//
//   older name                      routine here
//   DrawCRBeamKeyPlan               DrawKeyPlan (DrawKeyPlanMarks on the summary page)   KeyPlan
//   DrawCRBeamJewonBM               DrawMaterialTable                                    Tables
//   DrawCRBeamSectionBM             DrawSectionMaterialTable                             Tables
//   DrawCRBeamSlabAnchor            DrawSlabAnchorDetail                                 Details
//   DrawCRBeamBracketPlate          DrawBracketStiffPlateDetail with DimBracketStiffPlate Details
//   DimCRBeamGassetSangse           DimBracketPlan                                       Details
//   DimCRBeamVStiffSangse           DimVStiffDetail                                      Details
//   DimCRBeamFrontAnchorVStiff      DimFrontTop                                          DimFront
//   DimCRBeamSheetFrontLeft         DimFrontLeft                                         DimFront
//   DimCRBeamSheetFrontRight        DimFrontRight                                        DimFront
//   DrawCRBeamFrontSlopeText        DrawFrontSlopeMark                                   DimFront
//   DimCRBeamFrontGusset            DimBoltedEndFront                                    DimFront
//   DimCRBeamFrontSupportPlateOne   DimBracketEdgeStt                                    DimFront
//   DimCRBeamFrontSupportPlateTwo   DimBracketEdgeEnd                                    DimFront
//   DrawCRBeamFrontWeldMark         DrawWeldMarkFront                                    DimFront
//   DrawCRBeamFrontLabel            DrawFrontMemberTextsAll                              MemberList
//   DrawCRBeamFrontPieceLabel       DrawFrontMemberList                                  MemberList
//   DimCRBeamPlanAnchorVStiff       DimPlanChains                                        DimPlan
//   DimCRBeamPlanBracket            DimPlanBracketBolts                                  DimPlan
//   DimCRBeamPlanLeft               DimPlanFlangeGauge                                   DimPlan
//   DrawCRBeamPlanLabel             DrawPlanMemberTexts                                  MemberList
//   DrawCRBeamPlanUpperLabel        DrawUpperFaceTexts                                   MemberList
//   DrawCRBeamPlanLowerLabel        DrawLowerFaceTexts                                   MemberList
//
// Where a pair is not one to one, the routine here decides what is drawn and
// the page decides when and where.  A routine given a Bx without a cross
// beam draws nothing.  The material tables never write the quantity
// creator's lists: they copy the rows they need into lists of their own.

#include <Drovan/DrawPage.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>
#include <mfc/Afx.h>

#include <functional>
#include <vector>

class CDavaro;
class CDararIzidurApp;
class CDataManage;
class CPlateBasicIndex;
class CPlateCrossBeam;
class CPlateGirderApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CCrossBeamDetailPage : public CDrawPage
{
public:
	CCrossBeamDetailPage();
	~CCrossBeamDetailPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// ---- lists (pointers into the bridge, rebuilt at every count)
	void MakeCRBeamJewonList();
	void MakeCRBeamSectionList();
	CObArray m_arrCRBeamJewon;
	CObArray m_arrCRBeamSection;

	// The summary page is present (m_bCrossBeamSummary and plan or table).
	BOOL HasSummaryPage() const;
	// The cross beam and part set of page nPage of the sheet (from 1); FALSE
	// for the summary page or a page past the list.  A page that carries on
	// a cross beam's material table has part set kTablePages.
	BOOL GetBeamOfPage(long nPage, long& nBeam, long& nPartSet) const;
	static constexpr long kTablePages = 3;

	// What each page of the sheet shows, made by the count: the summary
	// pages first (the dimension tables that do not fit beside each other
	// on the first go on over further summary pages), then per cross beam
	// its page or pair of pages and, when its material table runs past the
	// title block's upper edge, the pages that carry the table on.
	struct PAGE_CONTENT
	{
		long nSummary = 0;    // summary page 1, 2, ...; 0 for a detail page
		long nBeam = -1;      // the cross beam of a detail page
		long nPartSet = 0;    // 0 all parts, 1 and 2 a pair, kTablePages the table carried on
		long nTableFirst = 0; // the table's lines on the page (records, then
		long nTableLast = -1; // the "소 계" line): none when last < first
	};
	const std::vector<PAGE_CONTENT>& GetPageContents() const { return m_arrPages; }
	// The content of page nPage (from 1); an empty content past the last.
	PAGE_CONTENT GetPageContent(long nPage) const;
	// Summary pages of the last count.
	long GetSummaryPageCount() const { return m_nSummaryPages; }
	// Dimension tables side by side on one summary page and rows of one
	// table (the option, at most what stands above the title block).
	long DimTablesPerPage() const;
	long DimTableRowsPerTable() const;
	// Records of the material table of a detail page for the cross beam of
	// pBx (bLine: every cross beam on its transverse line, merged).
	long MaterialTableRecords(CPlateBasicIndex* pBx, BOOL bLine);
	// Lines of a material table that stand between a top at dTop (paper
	// millimetres above the sheet's lower edge) and the title block.
	long MaterialTableLinesBelow(double dTop) const;
	// The list of the page kind in use.
	const CObArray& GetList() const;

	// ---- pages
	// nPage: the summary page (from 1); the location plan stands on the first.
	void DrawCRBeamSummaryPage(CDavaro* pDom, long nPage = 1);
	void DrawCRBeamDimTable(CDavaro* pDom, long nPage = 1);
	void DrawCRBeamJewonPage(CDavaro* pDom, CPlateBasicIndex* pBx, long nPartSet);
	void DrawCRBeamSectionPage(CDavaro* pDom, CPlateBasicIndex* pBx, long nPartSet);

	// ---- end details
	void DrawCRBeamSangseLeft(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamSangseRight(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamGassetSupportJointLeft(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamGassetSupportJointRight(CDavaro* pDom, CPlateBasicIndex* pBx);

	// ---- views
	void DrawCRBeamFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamPlanUpper(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamPlanLower(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamFrontSangse(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamPlanSangse(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCRBeamGassetSangse(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper);
	void DrawCRBeamGassetSangseLine(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper, int bLeft);
	void DrawCRBeamVStiffSangse(CDavaro* pDom, CPlateBasicIndex* pBx);

	// ---- routines (see the table above)
	// bSummary 1: the summary page's switches and plan scales; 0: the detail
	// page's switches and the key-plan entries of the scale list.
	void DrawKeyPlan(CDavaro* pDom, double dx, double dy, CPlateBasicIndex* pBx, int bSummary);
	void DrawKeyPlanMarks(CDavaro* pDom);
	// The lines nFirst..nLast of the table (records from 0, then the "소 계"
	// line); nLast < 0 draws them all.  The header heads every part.
	void DrawMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx, long nFirst = 0, long nLast = -1);
	void DrawSectionMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx, long nFirst = 0, long nLast = -1);
	void DrawSlabAnchorDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawBracketStiffPlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft);
	void DimBracketStiffPlate(CDavaro* pDom, CPlateBasicIndex* pBx, double dLength, double dThick, int bLeft);
	void DimBracketPlan(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper);
	void DimVStiffDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimFrontTop(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimFrontLeft(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimFrontRight(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawFrontSlopeMark(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimBoltedEndFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimBracketEdgeStt(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimBracketEdgeEnd(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawWeldMarkFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawFrontMemberTextsAll(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawFrontMemberList(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimPlanChains(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimPlanBracketBolts(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimPlanFlangeGauge(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawPlanMemberTexts(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawUpperFaceTexts(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawLowerFaceTexts(CDavaro* pDom, CPlateBasicIndex* pBx);

	// ---- helpers
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	const CSheetOptions& Opt() const;
	// Page number within the sheet (1 for the first page).
	long GetPageInSheet() const;
	// The cross beam of the Bx's section, or null.
	static CPlateCrossBeam* CrossBeamOf(CPlateBasicIndex* pBx);
	// What a detail view of the cross beam at pBx reads: the cross beam, the
	// bridge and the data root; all null unless there is a drawing, a cross
	// beam and a bridge.
	struct DetailParts
	{
		CPlateCrossBeam* pC = nullptr;
		CDararIzidurApp* pBridge = nullptr;
		CDataManage* pData = nullptr;
	};
	DetailParts DetailPartsOf(const CDavaro* pDom, CPlateBasicIndex* pBx) const;
	// Movable-part number of dimension table t.
	static long DimTablePartID(long t) { return t < 10 ? 110 + t : 1000 + t; }
	// Entry k of the scale list (its default when 0 or below), as the page
	// draws its parts: m_nFitStep scales smaller on the sheet scale ladder
	// when the parts do not fit the border at the scales of the list.
	double CrossScale(int k) const;
	// d taken m_nFitStep scales smaller on the ladder.
	double FitStepped(double d) const;

	// The rows of the dimension table, one list per column.
	struct DimTableRows
	{
		CStringArray group, mark, slope, beamSlope, w, h;
	};
	void CollectDimTableRows(DimTableRows& rows);
	// The dimension tables of the rows given on summary page nPage
	// (DrawCRBeamDimTable collects them).
	void DrawCRBeamDimTable(CDavaro* pDom, const DimTableRows& rows, long nPage = 1);
	// Dimension-table rows of the bridge (the cross beams of every girder
	// line but the last).
	long CountDimTableRows() const;

	// One part of a detail page: drawn at scale p into a child of pDom,
	// rescaled to the sheet, its upper-left corner put on the anchor, then
	// placed, registered and titled.  Returns the extent as placed (before the
	// user offset) with its width and height in w, h; an empty rectangle when
	// nothing was drawn.
	struct PartLayout
	{
		long nID = 0;
		CString sName;
		long nTitleID = 0;
		CString sTitleName;
		CString sTitle;
		double dScale = 1.0;
		double dTitleScale = 1.0;
		BOOL bTitleAtS = FALSE;
	};
	BOOL DrawPart(CDavaro* pDom, const PartLayout& lay, CDPoint anchor, const std::function<void(CDavaro*)>& draw,
	              double& w, double& h, BOOL bScaleBeforeDraw = FALSE, double dTurn = 0.0,
	              CDPoint turnCentre = CDPoint(0, 0), BOOL bRescale = TRUE);
	// The part of DrawPart drawn and put on the sheet's scale, not placed;
	// FALSE when nothing was drawn.
	BOOL RenderPart(CDavaro& C, const PartLayout& lay, const std::function<void(CDavaro*)>& draw, double dTurn,
	                CDPoint turnCentre, BOOL bRescale);
	// The part's title over the part's extent ext, at the sheet's scale.
	void DrawPartTitle(CDavaro& T, const PartLayout& lay, const CDRect& ext);
	// What DrawPart would place, measured without placing: the part's width
	// w and what the part and its title reach from the part's upper-left
	// corner (rReach.top the part's lower edge, rReach.bottom the title's top).
	BOOL MeasurePart(CDavaro* pDom, const PartLayout& lay, const std::function<void(CDavaro*)>& draw, BOOL bRescale,
	                 double& w, CDRect& rReach);
	// User offset, layers, registration and the merge into pDom.
	CDRect PlacePart(CDavaro* pDom, CDavaro& part, long nID, const CString& sName, BOOL bLayers = TRUE);
	void CheckStop();
	void Progress(const CString& sText, double dPercent);

	// The page is drawn at the list's scales when its parts fit inside the
	// border's drawable area, else at the fewest steps smaller on the scale
	// ladder at which they do; the sheet scale (the border's) stays.  The
	// step of the page drawn last; m_nKeyFitStep that of the key plan's
	// scales (the last two entries of the list).
	long m_nFitStep = 0;
	long m_nKeyFitStep = 0;
	double m_dFitOutKey = 0.0;
	// The steps of the page drawn before, where the next page's search starts.
	long m_nLastFitStep = 0;
	long m_nLastKeyFitStep = 0;
	// A trial layout: PlacePart only measures how far the part reaches past
	// rtFitArea (into m_dFitOut, the key plan into m_dFitOutKey) and drops it; nothing is registered, no
	// progress is reported and the tables are left out.
	BOOL m_bFitTrial = FALSE;
	double m_dFitOut = 0.0;
	CDRect m_rtFitArea;

private:
	CDavaro* m_pPageDom = nullptr;
	std::vector<PAGE_CONTENT> m_arrPages;
	long m_nSummaryPages = 0;
	// The material-table lines of the detail page being drawn (all of them
	// when the page is drawn on its own, outside the sheet's paging).
	BOOL m_bPageTableRange = FALSE;
	long m_nPageTableFirst = 0;
	long m_nPageTableLast = -1;
	// The paper rectangles of the border (sheet and drawable area).
	CDRect PaperSheet() const;
	CDRect PaperDrawArea() const;
	// The material table part of a detail page: lines nFirst..nLast with
	// the top at dTop paper millimetres.
	void PlaceMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bLine, long nFirst, long nLast, double dTop);
	// Draws the current page's parts with draw(pDom) at the fewest scale
	// steps at which they fit (trial layouts on copies of pPage first).
	void DrawFitted(CDavaro* pPage, const std::function<void(CDavaro*)>& draw);
};
