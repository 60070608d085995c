#pragma once
// The transverse tendon layout sheet ("횡방향 TENDON 배치도"): for a bridge
// whose deck is prestressed across, the plan with its tendons, section A-A,
// the notes, the anchorage detail and the tendon table, page by page as the
// bridge is divided (spans, field splices, cross beams or the whole bridge).
//
// Movable parts: 10/11 plan, 200 notes, 100/101 section A-A, 400 anchorage
// detail, 300/301 tendon table; 1100 design basis, 1200 member legend.
//
// Options of the page "TENDON 배치도", by the option store's names:
//   m_bTendonPlanView        "PLANVIEW"   draw the plan
//   m_bTendonSectionAA       "SECTIONAA"  draw section A-A
//   m_nTendonDivType         "DIVTYPE"    0 spans, 1 field splices, 2 cross
//                                         beams, 3 whole bridge; any other
//                                         value is read as 0
//   m_bTendonMatchLine       "MATCHLINE"  match lines at page cuts
//   m_dTendonScale           the plan's scale (m_dTendonScalePlan of the
//                            option page), the sheet's scale
//   m_dTendonScaleSectionAA  section A-A's scale
//   m_nTendonDivUnit         "출력단위 개수" (m_nTendonOutUnitCount of the
//                            option page); below 1 counts as 1
//   m_General_BasicNote      "기본노트" of the girder general page
//                            (m_bGenBasicNote): the notes of this sheet too
// Scales of 0 or below take the defaults 100 and 30.

#include "VelmoDraw/sheets/VelmoSheetPage.h"

#include <mfc/Afx.h>

#include <DavaroGeo/DRect.h>

#include <functional>

class CDavaro;
class CDeckSheetFrame;
class CPlateBasicIndex;
class CPlateGirderApp;
class CDararIzidurApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CTendonLayoutPage : public CVelmoSheetPage
{
public:
	CTendonLayoutPage();

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// First and last Bx of page nPage on girder nG; bSlab picks the slab ends
	// (BX_STT_SLAB / BX_END_SLAB) over the girder ends.
	CPlateBasicIndex* GetBxSttPage(long nPage, long nG, BOOL bSlab);
	CPlateBasicIndex* GetBxEndPage(long nPage, long nG, BOOL bSlab);

	// The parts of a page in their order: plan, notes after the stop check,
	// section A-A, and on page 1 the anchorage detail and the tendon table.
	void DrawTendonPage(CDavaro* pPage, CDavaro* pWork, long nPage);
	void DrawPlan(CDavaro* pDom, long nPage);
	void DrawPlanSlab(CDavaro* pDom, long nPage);
	void DrawPlanGirder(CDavaro* pDom, long nPage);
	void DrawPlanDim(CDavaro* pDom, long nPage);
	// A match line numbered nNumber at pBx of the first girder (nothing
	// without a partner on the last girder).
	void DrawMatchLine(CDavaro* pDom, CPlateBasicIndex* pBx, long nNumber, long nSize);
	void MakeNoteText();
	void DrawNote(CDavaro* pDom, long nPage);
	void DrawNoteTable(CDavaro* pDom);
	void DrawSectionAA(CDavaro* pDom, long nPage);
	void DrawFixingDetail(CDavaro* pDom, long nPage);
	void DrawTendonTable(CDavaro* pDom);

	// The Bx of section A-A and of its mark: the second cross beam of girder
	// m_nG from the page start within the page; null when the page holds
	// fewer than two (then neither mark nor section is drawn).
	CPlateBasicIndex* GetBxSectionAA() const;
	// The values of the tendon table's data row: L, D, N, N·L, N·D, N, N, 2N.
	void GetTendonTableValues(double dValues[8]);
	// Section A-A's default x in paper millimetres: 250 on page 1, 420 after.
	static double SectionAAOffsetX(long nPage) { return nPage == 1 ? 250.0 : 420.0; }
	// Paper millimetres of a view title above its view (10 mm gap, title and
	// scale line), and between the stacked plan, section and lower band.
	static constexpr double kTitleRoom = 20.0;
	static constexpr double kStackGap = 10.0;
	static bool Overlaps(const CDRect& a, const CDRect& b);
	// The division type the page ranges use: outside 0 to 3 it is read as 0.
	static long DivTypeOf(long nDivType) { return (nDivType >= 0 && nDivType <= 3) ? nDivType : 0; }

	long m_nG = 0;
	CPlateBasicIndex* m_pBxStt = nullptr;
	CPlateBasicIndex* m_pBxEnd = nullptr;
	CStringArray m_arrNote;

private:
	// The highest edge of the parts along the page's lower edge (notes,
	// anchorage detail, tendon table) at their default places.
	double LowerBandTop(CDeckSheetFrame& frame, long nPage);
	// The plan and section scales at which plan and section A-A stand one
	// under the other above that band.
	void StackPlanAndSection(CDeckSheetFrame& frame, long nPage, double& dPlan, double& dScaleAA,
	                         const std::function<void(CDavaro*, double)>& drawPlan,
	                         const std::function<void(CDavaro*, double)>& drawSection);
	CPlateBasicIndex* GetBxOfPage(long nPage, long nG, BOOL bSlab, BOOL bEnd);
	// The page's plan turned to run along x, first girder's start at the origin.
	void TurnLikePlan(CDavaro* pDom, long nPage);
	void DrawSectionMark(CDavaro* pDom, long nPage);

	CDeckSheetFrame* m_pFrame = nullptr;  // the frame of the page being drawn
	// The scale section A-A takes on the page being drawn when its own scale
	// does not fit the sheet; 0 reads the option.
	double m_dScaleAAFit = 0.0;
};
