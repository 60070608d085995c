#pragma once
// The transverse tendon layout sheet ("횡방향 TENDON 배치도"): for a bridge
// whose deck is prestressed across, the plan with its tendons, section A-A,
// the notes, the anchorage detail and the tendon table, page by page as the
// slab general sheet divides the bridge.  The parts themselves come with the
// later deck sheet work; a page shows its frame until then.
//
// Movable parts: 10/11 plan, 200 notes, 100/101 section A-A, 400 anchorage
// detail, 300/301 tendon table; 1100 design basis, 1200 member legend.

#include <Drovan/DrawPage.h>

#include <mfc/Afx.h>

class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;
class CDararIzidurApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CTendonLayoutPage : public CDrawPage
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

	// The parts of a page in their order (plan, notes after the stop check,
	// section A-A, on page 1 the anchorage detail and the tendon table),
	// drawn by the later deck sheet work.
	void DrawTendonPage(CDavaro* pPage, CDavaro* pWork, long nPage);
	void DrawPlan(CDavaro* pDom, long nPage);
	void MakeNoteText();
	void DrawNote(CDavaro* pDom, long nPage);
	void DrawSectionAA(CDavaro* pDom, long nPage);
	void DrawFixingDetail(CDavaro* pDom, long nPage);
	void DrawTendonTable(CDavaro* pDom);

	long m_nG = 0;
	CPlateBasicIndex* m_pBxStt = nullptr;
	CPlateBasicIndex* m_pBxEnd = nullptr;
	CStringArray m_arrNote;

private:
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	const CSheetOptions& Opt() const;
	CPlateBasicIndex* GetBxOfPage(long nPage, long nG, BOOL bSlab, BOOL bEnd);
};
