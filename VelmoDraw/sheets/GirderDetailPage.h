#pragma once
// The girder detail sheet: the shop drawing of one stretch of one girder per
// page.  A page shows the upper flange plan, the side view, on TU bridges a
// row of cross sections, the lower flange plan, and around them the notes,
// the sole plate, stiffener attachment and weld details, the key plan and
// the legend.
//
// Movable parts (their numbers are stored with the user's offsets):
//   10/11 upper flange plan and title, 30/31 side view and title,
//   200 + 10·j / 201 + 10·j TU section j and title, 20/21 lower flange plan
//   and title, 90 notes, 40/41 sole plate detail, 140/151 vertical stiffener
//   attachment, 60/61 horizontal stiffener attachment, 500 + k / 800 + k weld
//   detail k and title, 100/101 key plan and title, 80 legend.
//
// The sources:
//   GirderDetailPage.cpp   paging, title, scale and the page layout;
//   GirderDetailPlan.cpp   the flange plans;
//   GirderDetailJong.cpp   the side view, its supports and the TU sections;
//   GirderDetailSebu.cpp   sole plate, stiffener and weld details;
//   GirderDetailNotes.cpp  notes, legend and key plan.

#include <Drovan/DrawPage.h>

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <vector>

class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;
class CDararIzidurApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CGirderDetailPage : public CDrawPage
{
public:
	CGirderDetailPage();
	~CGirderDetailPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// First and last Bx of page nPage of the sheet (from 1); null when the
	// page has no stretch.
	CPlateBasicIndex* GetBxSttPage(long nPage);
	CPlateBasicIndex* GetBxEndPage(long nPage);

	// ---- flange plans
	void DrawFlangePlan(CDavaro* pDom, long nPage, BOOL bUpper);
	void DrawFlangeJewonPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle,
	                          BOOL bUpper);
	void DrawJijumStiffText(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dAngle,
	                        BOOL bUpper);
	void DrawStationText(CDavaro* pDom, CPlateBasicIndex* pBx, long nDimDan);
	void DrawAbutPierPyung(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawAbutPyung(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bStt);
	void DrawPierPyung(CDavaro* pDom, CPlateBasicIndex* pBx);

	// ---- side view and TU sections
	void DrawJongView(CDavaro* pDom, long nPage);
	void DrawShoeOnJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	void DrawAbutOnJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CPlateBasicIndex* pBx,
	                    BOOL bStt);
	void DrawPierOnJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CPlateBasicIndex* pBx);
	void DrawWebJewonJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// Placed and registered by itself, rows downwards from (890·s, yBase − 50·s).
	void DrawTUSection(CDavaro* pDom, long nPage);

	// ---- details: each takes the running point and returns the next one
	CDPoint DrawSolePlateDetail(CDavaro* pDom, CDPoint P, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	CDPoint DrawVStiffDetail(CDavaro* pDom, CDPoint P, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	CDPoint DrawHStiffDetail(CDavaro* pDom, CDPoint P, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);
	// nKind 0 upper flange, 1 lower flange, 2 web.
	CDPoint DrawFactWeldDetail(CDavaro* pDom, CDPoint P, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
	                           long nKind);
	// nWeldType: the weld table's type code (3 V groove, 4 X groove, other general).
	CDPoint DrawOneWeldDetail(CDavaro* pDom, CDPoint P, long nWeldType, long nSide, double dT1, double dT2);
	void DrawFieldWeldDetail(CDavaro* pDom, CDPoint P, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

	// ---- notes, legend, key plan
	void MakeNoteText();
	void DrawNote(CDavaro* pDom);
	void DrawNoteTableVert(CDavaro* pDom);
	void DrawNoteTableHor(CDavaro* pDom);
	void DrawLegend(CDavaro* pDom);
	void DrawKeyPlan(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

	int m_nWeldDetailID = 500;
	int m_nDetailCount = 0;
	char m_cWeldMark = 'A';
	CStringArray m_sArrNote;

	// The page drawing while a page is drawn (null otherwise).
	CDavaro* GetPageDom() const;
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	const CSheetOptions& Opt() const;
	BOOL IsTUBridge() const;
	// The girders of the sheet: the bridge's, or the centre-line girder.
	long GetGirderCount() const;
	CPlateGirderApp* GetGirderOfSheet(long nG) const;
	// Pages of girder nG in the current division mode.
	long GetPageCountOfGirder(long nG);

protected:
	// Stop check before a part, then the progress text.
	void CheckStop(const CString& sText, double dPercent);
	// Offset of the part, text layers, registration and the move into the page.
	// With bClear the part (and a band of dTitleBand above it for its title)
	// keeps clear of the parts already on the page: where it would lie over
	// one it moves to the nearest free place inside the border.
	CDRect PlacePart(CDavaro* pPage, CDavaro& part, long nID, const CString& sName, BOOL bClear = FALSE,
	                 double dTitleBand = 0.0);
	// The shift that puts rtPart (with the band above it) inside the border
	// clear of the page's parts: (0, 0) when it already is; FALSE when no
	// free place holds it.
	BOOL RoomOnPage(const CDRect& rtPart, double dTitleBand, double& dx, double& dy) const;
	// The scale page nPage is drawn at: dScale, or the next smaller scale at
	// which the main column's widest view fits beside the detail column.
	double FitMainScale(long nPage, double dScale);
	// The part title under a placed part, registered as part nID.
	void AddPartTitle(CDavaro* pPage, CDavaro* pWork, const CDRect& ext, const CString& sTitle, double dScale,
	                  long nID, const CString& sName);
	// A main view at the origin moved so its upper-left corner is at (x0, y).
	CDRect PlaceMainView(CDavaro* pPage, CDavaro& view, double x0, double y, long nID, const CString& sName);
	// A detail at its own scale d placed with its upper edge centred on P;
	// returns the next point (gap g paper mm below).
	CDPoint PlaceDetail(CDavaro* pPage, CDavaro& det, CDPoint P, double d, long nID, const CString& sName,
	                    long nTitleID, const CString& sTitleName, double dGap);
	// A sub-detail placed as PlaceDetail places it and counted against the
	// page's limit of sub-details; an empty one is neither (P comes back).
	CDPoint PlaceSubDetail(CDavaro* pPage, CDavaro& det, CDPoint P, double d, long nID, const CString& sName,
	                       long nTitleID, const CString& sTitleName, double dGap);
	// The attachment detail of the vertical (bHStiff FALSE) or the
	// horizontal stiffener at the stretch's first vertical stiffener.
	CDPoint DrawStiffDetail(CDavaro* pDom, CDPoint P, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
	                        BOOL bHStiff);
	// The page's stretch: both ends, or FALSE.
	BOOL GetPageRange(long nPage, CPlateBasicIndex*& pStt, CPlateBasicIndex*& pEnd);
	CPlateBasicIndex* GetBxOfPage(long nPage, BOOL bEnd);
	// Page number within the sheet (1 for the first page).
	long GetPageInSheet() const;
	// The lowest y of the main column drawn so far on the page.
	double m_dMainBottom = 0.0;
	// The frame's lowest y on the page being drawn.
	double m_dFrameBottom = 0.0;
	// The key plan's scale on the page being drawn (0: the option's).
	double m_dKeyPlanScale = 0.0;
	CDavaro* m_pPageDom = nullptr;
	// How far the last placed part was moved to stay inside the border and clear of the others.
	CDPoint m_ptAutoShift;
};
