#pragma once
// The TU girder sheet ("Turnover 거더"): one reinforcement page per girder
// (plan and longitudinal section of the binding concrete's bars, sections
// A-A and B-B, the rebar details and table of that girder), then the
// superstructure's construction sequence and the page of measures against
// overturning (title block only).
//
// Movable parts: 10/11 plan, 20/21 longitudinal section, 50/51 and 60/61
// sections A-A and B-B, 41 their group title, 100, 110, ... and 101 the
// rebar details, 30/31 rebar table; 1100 design basis, 1200 member legend.
//
// Options of the page, by the option store's names:
//   m_bTUGirderPlan          "PLAN"        (m_bTUPlan)        the plan
//   m_bTUGirderJong          "JONG"        (m_bTUJong)        the longitudinal section
//   m_bTUGirderDetail        "DETAIL"      (m_bTUDetail)      sections A-A and B-B
//   m_bTUGirderDetailSteel   "DETAILSTEEL" (m_bTUDetailSteel) the rebar details
//   m_bTUGirderTableSteel    "TABLESTEEL"  (m_bTUTableSteel)  the rebar table
//   m_nTUGirderTrimType      "TRIMTYPE"    (m_nTUTrimType)    0 trims plan and section
//   m_dTUGirderScale         (m_dTUScale)        the sheet's scale, default 50
//   m_dTUGirderScaleSection  (m_dTUScaleDetail)  the sections' scale, default 20
// Scales of 0 or below take the defaults.

#include "VelmoDraw/sheets/VelmoSheetPage.h"

#include <mfc/Afx.h>

class CDavaro;
class CDararIzidurApp;
class CPlateGirderApp;
class CDeckSheetFrame;
class CRebar;
class CVelmoDrawStd;
struct CSheetOptions;

class CTurnoverGirderPage : public CVelmoSheetPage
{
public:
	CTurnoverGirderPage() = default;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The parts of girder page nPage (girder nPage - 1) and the sequence page.
	void DrawGirderPage(CDavaro* pPage, CDavaro* pWork, long nPage);
	void DrawSequence(CDavaro* pDom, long nPage);
	// Each draws into a child of pDom and moves it in: the plan and the
	// longitudinal section with the middle of their upper edge at the
	// origin, a section detail (bA: A-A, else B-B) with its lower-left
	// corner at the origin.
	void DrawPlanTU(CDavaro* pDom, long nPage);
	void DrawJongTU(CDavaro* pDom, long nPage);
	void DrawSectionDetailTU(CDavaro* pDom, long nPage, BOOL bA);
	// The scale girder page nPage is drawn at: dScale when its plan and
	// longitudinal section fit the border's drawable area where the page
	// places them, else the next smaller scale of the ladder at which they do.
	double FitGirderPageScale(long nPage, double dScale);

	// rebar details and table of a girder
	// The page of girder nPage (from 1): the bending-shape details of the
	// girder's binding-concrete bars, one movable group per shape type in two
	// columns (ids 100, 110, ..., named "철근 상세도" + number) under the
	// heading (title 101 "철근 상세도 제목"); the rebar table with the
	// lower-right corner of its extent at the origin, left for the page to
	// place.
	void DrawRebarDetailTU(CDavaro* pDom, long nPage);
	void DrawRebarTableTU(CDavaro* pDom, long nPage);
	// Appends copies of the TU bars of girder nG (from 0) in table order;
	// the caller deletes them.
	void CollectGirderRebars(long nG, CTypedPtrArray<CObArray, CRebar*>* pList) const;
	// The girder (from 1) a TU bar's name assigns it to: the two characters
	// after the first "_G" read as a decimal number and truncated; 0 for a
	// name without "_G".
	static long GirderNumberOfRebarName(const CString& sName);
	// Brings the bars of one shape type together behind the first of them,
	// each group in its order (lists of three or more).
	static void GroupRebarsByShape(CTypedPtrArray<CObArray, CRebar*>& list);

private:
	// The girder of page nPage (from 1); nullptr without a drawn bridge or
	// for a page past the last girder.
	CPlateGirderApp* GirderOfPage(long nPage) const;
	double GetScaleDetail() const;

	CDeckSheetFrame* m_pFrame = nullptr;  // the frame of the page being drawn
};
