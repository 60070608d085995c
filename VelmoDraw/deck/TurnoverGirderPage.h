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

private:
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	const CSheetOptions& Opt() const;
};
