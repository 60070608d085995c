#pragma once

#include <functional>
// The general plan sheet: one page at 1:100 with the plan of the whole
// superstructure (slab, centre line, bracing, cross beams, every girder with
// its flange of the plan's half, splices, stiffeners, girder numbers, a
// material label per girder, the plan dimension rows and the alignments),
// in the middle of its border's drawable area: at 1:100, or at the next
// smaller scale that fits the whole plan on the sheet (the title block says
// which).  No movable parts.

#include "VelmoDraw/sheets/VelmoSheetPage.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>

#include <vector>

class CDavaro;
class CVelmoDrawStd;
class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateGirderApp;

namespace GeneralPlanHalves
{
// Girders drawn on a side (-1 upper half with top flanges, +1 lower half with
// bottom flanges) of a plan of nGirders girders, in drawing order: the middle
// girder of an odd count first, on both sides.
std::vector<long> GirdersOfSide(long nGirders, long nSide);
// Which flange girder n's label names: 1 top, 0 bottom, -1 the middle
// girder of an odd count (bottom flange).
long LabelSide(long nGirders, long n);
} // namespace GeneralPlanHalves

class CVelmoDrawPyung;

class CGeneralPlanPage : public CVelmoSheetPage
{
public:
	~CGeneralPlanPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	void DrawGeneralPlan(CDavaro* pDom, long nSubPage);
	// The extent of the plan's slab outline drawn at dScale on a drawing of
	// pPage's settings (empty when the plan has no outline): part of the
	// plan's own extent at that scale.
	CDRect SlabOutlineExtent(CDavaro* pPage, double dScale);
	void DrawFlangeLabels(CDavaro* pDom, long nSubPage);
	void DrawGirderFlangeLabel(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nSide);
	void PlaceFlangeLabel(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nSide,
	                      double dLeader);
	// TRUE when a stored range meets the closed interval (a shared end point meets).
	BOOL IsRangeTaken(double dSttSta, double dEndSta) const;
	void DrawLabelText(CDavaro* pDom, CDPoint xyAnchor, const CString& sUpper, const CString& sLower, BOOL bForward);

	// Station ranges taken on the girder being labelled: its splices and its
	// labels already placed (start, end).
	struct TakenRange
	{
		double dStt;
		double dEnd;
	};
	std::vector<TakenRange*> m_arrTakenRange;
	void ClearTakenRange();

private:
	// The scale the last drawing of the page took (0 before the first).
	double m_dFitScale = 0.0;
	// While the page looks for its scale, the bracings, cross beams and
	// their splices between the girders (they do not change with the scale)
	// are drawn at the first trial and copied into the others.
	struct CKeptPart;
	CKeptPart* m_pKept = nullptr;
	void DrawPart(CDavaro& plan, CKeptPart* pKept, const std::function<void(CDavaro*)>& draw);
	void DrawMembers(CDavaro* pPlan, CVelmoDrawPyung& pyung);
	void DrawHalf(CDavaro* pPlan, long nSide);
	void DrawGirderOfHalf(CDavaro* pPlan, long n, long nSide, BOOL bMiddle);
	void DrawAlignments(CDavaro* pDom);
};
