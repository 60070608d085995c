#pragma once
// The painting detail sheet ("도 장 상 세 도"): two fixed pages of reference
// views, each group beside its table of paint-area formulas.  Page 1: the
// general group (girder section, table "일반") and the section group (two
// sections with vertical stiffeners, table "단면"); page 2: the field-splice
// group (flange and web splice plates, table "현장이음") and the cross-beam
// group (plan, front view, table "가로보").  The tables are fixed texts.
//
// Movable drawings (a title's id follows its drawing's):
//   10/11 "정면도(일반)", 12/13 "도장산출근거(일반)";
//   20/21 and 22/23 "정면도(단면)", 24/25 "도장산출근거(단면)";
//   30/31 "상판이음판", 32/33 "측판이음판", 34/35 "하판이음판",
//   36/37 "도장산출근거(현장이음)";
//   40/41 "가로보 평면도", 42/43 "가로보 정면도", 44/45 "가로보 도장산출근거".
//
// A scale of 0 or below draws at the default 20.  The splice group shows one
// splice in its three views: the first with the splice-type flag (splice 0
// when none is flagged, in which case the group is left out anyway).  A
// girder 0 without a first support leaves the general and section groups out.
//
// The sources: PaintDetailPage.cpp (pages, groups, views),
// PaintDetailTables.cpp (the formula tables and the notes).

#include "VelmoDraw/steel/SteelSheetPage.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>
#include <mfc/Afx.h>

#include <functional>
#include <vector>

class CDavaro;
class CDararIzidurApp;
class CPlateBasicIndex;
class CVelmoDrawStd;
struct CSheetOptions;

class CPaintDetailPage : public CSteelSheetPage
{
public:
	CPaintDetailPage() = default;
	~CPaintDetailPage() override = default;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The formula tables at the drawing's origin and scale, and the one-line
	// note (kind 1 studs, 2 anchor bars, 3 stiffener thickness; others leave
	// the text empty).
	void DrawPaintTableGeneral(CDavaro* pDom);
	void DrawPaintTableSection(CDavaro* pDom);
	void DrawPaintTableSplice(CDavaro* pDom);
	void DrawPaintTableCross(CDavaro* pDom);
	void DrawPaintNote(CDavaro* pDom, CDPoint pt, long nKind);

	// The rows (six texts each, the header first) of the four tables.
	static const std::vector<std::vector<CString>>& TableGeneralRows();
	static const std::vector<std::vector<CString>>& TableSectionRows();
	static const std::vector<std::vector<CString>>& TableSpliceRows();
	static const std::vector<std::vector<CString>>& TableCrossRows();

	// A group's scale: the option's, or 20 when it is 0 or below.
	static double PaintScale(double d) { return d > 0 ? d : 20.0; }

private:
	void DrawGeneralGroup(CDavaro* pDom);
	void DrawSectionGroup(CDavaro* pDom);
	void DrawSpliceGroup(CDavaro* pDom);
	void DrawCrossBeamGroup(CDavaro* pDom);
	void DrawGirderFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawSectionFront(CDavaro* pDom, CPlateBasicIndex* pBx, long nKind);
	void DrawFlangeSplicePlan(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper);
	void DrawWebSplicePlate(CDavaro* pDom, long nSplice);
	void DrawCrossBeamPlan(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawCrossBeamFront(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawFormulaTable(CDavaro* pDom, const std::vector<std::vector<CString>>& rows);

	// One item: a view (drawn at p, noted, rescaled by s / p) or a table
	// (drawn at s), put at its base, moved by the user's offset, registered,
	// then titled.
	struct Item
	{
		long nID = 0;
		CString sName;
		CString sTitle;
		CDPoint base;
		BOOL bView = TRUE;
		long nNote = 0;
		BOOL bTableTitleAlign = FALSE;
		BOOL bKeepSize = FALSE;  // placed like a view but not rescaled (a table)
	};
	// The item drawn at p (a view) or s (a table) and moved to its base.
	void DrawItemAtBase(CDavaro& work, double s, double p, const Item& item, const std::function<void(CDavaro*)>& draw);
	// The scale the item is drawn at: p when it stays inside the border's
	// drawable area, else the first smaller scale of the ladder that does.
	double FitItemScale(CDavaro* pSheet, double p, const Item& item, const std::function<void(CDavaro*)>& draw);
	void PlaceItem(CDavaro* pSheet, CDavaro& work, double p, const Item& item,
	                const std::function<void(CDavaro*)>& draw);
	// The extents of the views, tables and titles placed on the page being
	// drawn, for the fit of the views after them.
	std::vector<CDRect> m_arrPlaced;
};
