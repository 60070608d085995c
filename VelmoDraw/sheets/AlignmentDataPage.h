#pragma once
// The alignment data sheet: per road alignment a plan page (with its
// coordinate result table and one table per IP), a profile page and a
// superelevation page; with two alignments or more a first plan page shows
// them all.
//
// Movable parts: 10/11 plan and its title, 20/21 coordinate table and its
// title, 30 + j the table of IP j and 30 + (number of IPs) its title, 80/81
// profile, 90/91 superelevation.

#include <Drovan/DrawPage.h>

#include <DavaroGeo/DRect.h>

class CDavaro;
class CVelmoDrawStd;
class CLineInfoApp;
struct CSheetOptions;

class CAlignmentDataPage : public CDrawPage
{
public:
	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// What page a (from 1) shows: nKind 0 plan, 1 profile, 2 superelevation,
	// -1 none; nIndex the plan index (0 all) or the alignment.
	void GetPageContent(long a, long& nKind, long& nIndex) const;
	// The number of alignments (0 without an alignment set).
	long GetLineCount() const;

	void DrawAlignmentPlan(CDavaro* pWork, long nPlan);
	void DrawCoordinateTable(CDavaro* pWork, long nLine);
	void DrawIPTables(CDavaro* pWork, long nLine);
	void DrawProfile(CDavaro* pWork, long nLine);
	void DrawSuperelevation(CDavaro* pWork, long nLine);
	// The plan, profile and superelevation drawn into a part, unplaced.
	void DrawPlanView(CDavaro* pPart, long nPlan);
	void DrawProfileView(CDavaro* pPart, long nLine);
	void DrawSuperelevationView(CDavaro* pPart, long nLine);

	// The grid spacing of the plans' coordinate crosses (mm).
	static constexpr double kCoordinateGrid = 100000.0;
	// Paper room (mm) kept below a view for its title.
	static constexpr double kTitleBelow = 25.0;

private:
	// Set while a view is drawn on trial, so that the drawers' scale
	// queries do not start another fit.
	bool m_bFitting = false;
	CVelmoDrawStd* GetStd() const;
	CLineInfoApp* GetLines() const;
	const CSheetOptions& Opt() const;
	CString LineName(long nLine) const;
	void Env(CDavaro* pDom, long nElement) const;
	// Centres the part on the work drawing's extent, then offset, layers,
	// registration and the move into the work drawing; returns its extent.
	CDRect PlaceCentred(CDavaro* pWork, CDavaro& part, long nID, const CString& sName);
	CDRect PlacePart(CDavaro* pWork, CDavaro& part, long nID, const CString& sName);
	// dScale, or the next smaller sheet scale at which the page's view fits.
	double FitViewScale(long nKind, long nIndex, double dScale);
	void AddPartTitle(CDavaro* pWork, const CDRect& rt, const CString& sTitle, long nID, const CString& sName);
};
