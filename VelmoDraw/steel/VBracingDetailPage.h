#pragma once
// The vertical-bracing detail sheet ("수직 브레이싱 상세도"): one page per
// transverse line of vertical bracings, found at the Bx of girder 0 that
// carry one (the supports' lines first, then the others, each in Bx order;
// equal lines are not grouped).  A page shows, each view by its option: the
// upper plan, the front view with the member list and the lower plan in a
// column at the upper left, details 1 to 5 and sections A-A and B-B below,
// the key plan, the slab anchor detail, the material table of the line at
// the upper right and the note table.
//
// Movable views (the ids key the offsets the person stores by dragging):
//   10/11 front view and title, 20/21 upper plan, 22/23 lower plan,
//   31 detail 1, 32 its title AND detail 2, 33 detail 2's title AND detail 3,
//   34 detail 3's title AND detail 4, 35 detail 4's title AND detail 5,
//   36 detail 5's title, 41 section A-A, 42 its title AND section B-B,
//   43 section B-B's title, 50/51 slab anchor detail, 80 notes, 110 material
//   table, 140/141 key plan.
// The shared ids are kept as they are (stored offsets of existing projects
// use them): an offset stored for 32 moves detail 1's title and detail 2
// together, one for 42 section A-A's title and section B-B.
//
// The sources:
//   VBracingDetailPage.cpp     list, paging, title, scale and the page layout;
//   VBracingDetailViews.cpp    the plans, the front view and its member list;
//   VBracingDetailDetails.cpp  details 1 to 5, the sections, the slab anchor
//                              detail and the key plan;
//   VBracingDetailTables.cpp   the material table and the notes.

#include "VelmoDraw/steel/SteelSheetPage.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>
#include <mfc/Afx.h>

#include <vector>

class CDavaro;
class CDararIzidurApp;
class CDataManage;
class COutMovePoint;
class CPlateBasicIndex;
class CVBracing;
class CVelmoDrawStd;
struct CSheetOptions;

class CVBracingDetailPage : public CSteelSheetPage
{
public:
	CVBracingDetailPage();
	~CVBracingDetailPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The page list: entry k is the bracing of page k + 1 (pointers into the
	// bridge, not owned).
	void MakeVBracingList();
	CObArray m_arrVBracing;
	// The note lines, rebuilt before the notes are drawn.
	CStringArray m_arrNote;

	// ---- views; each draws into a child of pDom and merges it at the end
	// (nothing when the Bx holds no vertical bracing).
	void DrawPlan(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper);
	void DrawFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawMemberText(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nDetail);
	void DrawSectionAA(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawSectionBB(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawKeyPlan(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawAnchorBarDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	// The rows of the line's bracings, merged to one per distinct plate, in
	// a list of the table's own (the quantity creator's lists are only read).
	void DrawMaterialTable(CDavaro* pDom, CPlateBasicIndex* pBx);
	void MakeNoteText();
	void DrawNote(CDavaro* pDom, long nSubPage);
	void DrawNoteTable(CDavaro* pDom);

	// ---- helpers
	// The bracing of the Bx's member set, or null when it holds none.
	static CVBracing* VBracingOf(CPlateBasicIndex* pBx);
	// Entry k of the scale list (its default when 0 or below).
	double VScale(int k) const;
	// Entry k as the page draws its views: m_nFitStep (the key plan's
	// entries m_nKeyFitStep) scales smaller on the sheet scale ladder when
	// the views do not fit the border at the scales of the list.
	double PageScale(int k) const;
	// Lays out the current page into pPage (see DrawCurrentPage).  A trial
	// (pMove null) draws the views only, without progress, tables or
	// registration, and leaves in m_dFitOut (m_dFitOutKey for the key plan)
	// how far (drawing units) the farthest view reaches past the border's
	// drawable area (0 when all fit).
	void LayPage(CDavaro* pPage, COutMovePoint* pMove, BOOL bTrial);
	// The scale steps the current page is drawn with (0: the list's scales).
	long m_nFitStep = 0;
	long m_nKeyFitStep = 0;
	// The steps of the page drawn last, where the next page's search starts.
	long m_nLastFitStep = 0;
	long m_nLastKeyFitStep = 0;
	double m_dFitOut = 0;
	double m_dFitOutKey = 0;
	// The plan angle (radians) of girder 0's alignment at the Bx's station:
	// 0 for a direction of zero length.
	double PlanAngleAt(CPlateBasicIndex* pBx) const;
	// The Bx of the bracing line of pBx (on girder 0) on every girder, walked
	// girder by girder; an entry is null where the walk found none.
	std::vector<CPlateBasicIndex*> LineBx(CPlateBasicIndex* pBx) const;
};
