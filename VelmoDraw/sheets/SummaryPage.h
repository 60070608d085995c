#pragma once
// The section summary sheet: per page one stretch of one girder with the
// member-force (moment) diagram above and the section summary below, both
// drawn from the analysis results.  The girders are paged one after the
// other; the option "도면분할 방식" cuts a girder by spans, field splices,
// cross beams or not at all, "출력단위 개수" units to a page.
//
// Movable parts: 10 diagram, 11 its title, 20 summary, 21 its title.

#include <Drovan/DrawPage.h>

#include <memory>

class CDavaro;
class CVelmoDrawStd;
class CVelmoCalcStd;
class CDararIzidurApp;
class CPlateBasicIndex;

class CSummaryPage : public CDrawPage
{
public:
	CSummaryPage();
	~CSummaryPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	void DrawMomentDiagram(CDavaro* pDom, long nG, double dSize, double dScale, CPlateBasicIndex* pBxStt,
	                       CPlateBasicIndex* pBxEnd);
	void DrawSectionSummary(CDavaro* pDom, long nG, double dSize, double dScale, CPlateBasicIndex* pBxStt,
	                        CPlateBasicIndex* pBxEnd);
	CPlateBasicIndex* GetPageSttBx(long nSubPage, long nG);
	CPlateBasicIndex* GetPageEndBx(long nSubPage, long nG);

	// The scale page P (girder nG, stretch pBxStt to pBxEnd) is drawn at:
	// dScale when the moment diagram and the section summary fit the
	// border's drawable area where the page puts them, else the next smaller
	// scale of the ladder at which they do.
	double FitPageScale(long P, long nG, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double dScale);

	// Pages per girder by the options (0 when a girder has no unit to show).
	long GetPagesPerGirder();
	// Girder (from 0) and sub-page (from 1) of page k of the sheet; FALSE
	// when k is not one of its pages.
	BOOL GetGirderOfPage(long k, long& nG, long& nSubPage);

private:
	// The first (bEnd false) or last Bx of sub-page a of girder nG.
	CPlateBasicIndex* GetPageEdgeBx(long a, long nG, BOOL bEnd);
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	CVelmoCalcStd* GetCalcStd();
	std::unique_ptr<CVelmoCalcStd> m_pOwnCalcStd;
};
