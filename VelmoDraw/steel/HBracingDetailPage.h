#pragma once
// The horizontal-bracing detail sheet ("수평브레이싱 상세도"): plan pages cut
// along the bridge as the girder general drawing cuts its pages (by spans,
// by field splices, by cross beams or the whole bridge on one page), then
// detail pages of the horizontal-bracing gussets, eight to a page, numbered
// "상세 1", "상세 2", ... and marked with their numbers on the plan.
//
// Movable views: 100/101 the plan and its title; on a detail page slot i
// (0 to 7) 150 + i the detail and 160 + i its title.
//
// The page count follows girder 0.  On another girder a range lookup that
// finds no Bx (fewer supports, splices or cross beams there) takes that
// girder's start or end Bx for the bound, so no page is drawn with a missing
// Bx.  A unit count below 1 counts as 1; a division mode outside 0 to 3
// gives no plan page; a scale of 0 or below reads its default.
//
// A plan that does not fit the border at the sheet scale puts its whole
// page (border, plan and title) on the first smaller scale of the ladder at
// which it does; details too large for their places in the two rows are
// drawn at the first smaller detail scale at which all of the page's fit.
//
// The sources: HBracingDetailPage.cpp (list, paging, ranges, page frame) and
// HBracingDetailViews.cpp (the plan with its marks and the detail slots).

#include "VelmoDraw/steel/SteelSheetPage.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <mfc/Afx.h>

class CDavaro;
class CDararIzidurApp;
class CDataManage;
class CHBracingGusset;
class CPlateBasicIndex;
class CPlateGirderApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CHBracingDetailPage : public CSteelSheetPage
{
public:
	CHBracingDetailPage();
	~CHBracingDetailPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	long m_nDetailsPerPage = 8;
	// The gussets that get a detail, in detail order (pointers into the
	// bridge, not owned); rebuilt at every count.
	CObArray m_arrGusset;

	void MakeGussetList();
	// Plan pages by the division options alone (girder 0).
	long CalcPlanPages() const;
	long GetPlanPageCount();
	// First and last Bx of girder nG (-1: the centre-line girder) on plan
	// page nPage (from 1); null only for a division mode outside 0 to 3.
	CPlateBasicIndex* GetBxSttOnPage(long nG, long nPage) const;
	CPlateBasicIndex* GetBxEndOnPage(long nG, long nPage) const;
	void DrawPlan(CDavaro* pDom, long nPage);
	void DrawDetails(CDavaro* pDom, long nSubPage);

	// ---- helpers
	long UnitsPerPage() const;
	// Places a drawn view: stored offset, layers, registration, merge.
	CDRect PlaceItem(CDavaro* pDom, CDavaro& item, long nID, const CString& sName);
	// The height of the page's sheet border at the sheet scale.
	double SheetHeight(CDavaro* pDom) const;
	// The upper left corners of a detail page's details (drawn, at the
	// sheet), on a sheet of height H at scale s.
	std::vector<CDPoint> DetailSlots(const std::vector<std::unique_ptr<CDavaro>>& dets, double s, double H) const;
	// The detail scale of detail page nSubPage: the scale of the list when
	// every detail of the page fits its place in the two rows of four, else
	// the first smaller scale of the ladder at which they do.
	// With pKept the details drawn at the scale returned are kept there (by
	// their place on the page; null where none was drawn at it).
	double FitDetailScale(CDavaro* pDom, long nSubPage, std::vector<std::unique_ptr<CDavaro>>* pKept = nullptr);

private:
	CPlateBasicIndex* BxOnPage(long nG, long nPage, BOOL bEnd) const;
	CDavaro* m_pPageDom = nullptr;
	// The sheet scale of the page last drawn when its plan needed a smaller
	// one than the list's (0: the list's).
	double m_dFitScale = 0.0;
	// The gusset of detail k drawn at scale d into pDom (nothing for a
	// gusset not in its girder's list).
	void DrawDetailFigure(CDavaro* pDom, long k, double d);
};
