#pragma once
// The field splice detail sheet: every distinct field splice of the girders
// (same plates, bolts and girder height share a detail), four details to a
// page side by side in columns.  A column holds the top flange splice in
// plan, the web splice in elevation and the bottom flange splice in plan,
// each with its chains, title and optional member list; a circled label over
// the column names the girders and splices of the detail; the material table
// stands in the upper right corner.
//
// Movable parts of slot k (0..3): 20 + k top flange, 30 + k its title,
// 170 + k its list; 50 + k web, 200 + k its title, 70 + k its list; 80 + k
// bottom flange, 90 + k its title, 100 + k its list; 10 + k the label;
// 40 the material table.

#include "VelmoDraw/sheets/VelmoSheetPage.h"
#include <DavaroGeo/DRect.h>

#include <vector>

class CDavaro;
class CVelmoDrawStd;
class CDararIzidurApp;
class CPlateBasicIndex;
class CPlateSplice;
class COutMovePoint;
struct CSheetOptions;

class CSpliceDetailPage : public CVelmoSheetPage
{
public:
	~CSpliceDetailPage() override;

	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	long CollectSpliceDetails();
	CPlateBasicIndex* GetDetailBx(long nPage, long nSlot);
	CString GetSpliceNumberText(CPlateBasicIndex* pBx);
	void DrawSpliceNumber(CDavaro* pDom, long nPage, long nSlot);
	void DrawMaterialTable(CDavaro* pDom, long nPage);
	// The scale the material table of extent rtTable (drawn at the sheet
	// scale dScale) is drawn at so that it fits the drawable area rtDraw
	// below a gap of dTopGap: dScale when it fits, else the first smaller
	// scale of the sheet scales at which it does.
	static double FitMaterialTableScale(const CDRect& rtTable, const CDRect& rtDraw, double dScale, double dTopGap);

	// The drawings of one detail (SpliceDetailDrawings.cpp), joint at x = 0.
	void DrawUpperFlangeDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nSlot);
	void DrawLowerFlangeDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nSlot);
	void DrawWebDetail(CDavaro* pDom, CPlateBasicIndex* pBx, long nSlot);
	void DrawWebElevation(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimWebDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DrawUpperJewon(CDavaro* pDom, CPlateBasicIndex* pBx, long nSlot);
	void DrawWebJewon(CDavaro* pDom, CPlateBasicIndex* pBx, long nSlot);
	void DrawLowerJewon(CDavaro* pDom, CPlateBasicIndex* pBx, long nSlot);
	// Bolts of one part: 1 top flange, 0 web, -1 bottom flange.
	long GetBoltCount(CPlateBasicIndex* pBx, long nPart);
	// The item lines of a member list (text, material kind), as listed.
	struct JEWON_ITEM
	{
		CString sText;
		long nKind;
	};
	std::vector<JEWON_ITEM> GetJewonItems(CPlateBasicIndex* pBx, long nPart);

	// One representative splice per detail (not owned) and the Bx it was found at.
	std::vector<CPlateSplice*> m_arrDetailSplice;
	std::vector<CPlateBasicIndex*> m_arrDetailBx;
	// The last redraw factor of each kind of local drawing (for checks):
	// 0 flange parts, 1 web part, 2 member lists.
	double m_dLastRedraw[3] = {0, 0, 0};

private:
	// Same detail: equal splice data and equal girder height at each splice's station.
	BOOL IsSameDetail(CPlateBasicIndex* pBxA, CPlateBasicIndex* pBxB) const;
	double GetHeightAt(CPlateBasicIndex* pBx) const;
	void DrawFlangeDetail(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bUpper);
	void DrawJewonList(CDavaro* pDom, CPlateBasicIndex* pBx, long nPart);
	void CheckStop();
};
