#pragma once
// The TU girder sheet ("Turnover 거더"): one reinforcement page per girder,
// then the superstructure's construction sequence and the page of measures
// against overturning.  The parts come with the later deck sheet work; a
// page shows its frame until then.
//
// Movable parts: 10/11 plan, 20/21 longitudinal section, 50/51 and 60/61
// sections A-A and B-B, 41 their group title, 30/31 rebar table;
// 1100 design basis, 1200 member legend.

#include <Drovan/DrawPage.h>

#include <mfc/Afx.h>

class CDavaro;
class CDararIzidurApp;
class CRebar;
class CVelmoDrawStd;
struct CSheetOptions;

class CTurnoverGirderPage : public CDrawPage
{
public:
	CTurnoverGirderPage() = default;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The parts of a girder's page (girder nG from 0) and the sequence page.
	void DrawGirderPage(CDavaro* pPage, CDavaro* pWork, long nG);
	void DrawSequence(CDavaro* pDom, long nPage);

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
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	const CSheetOptions& Opt() const;
};
