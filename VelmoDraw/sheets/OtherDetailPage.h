#pragma once
// The other-detail sheet: five pages at 1:20, each a standard detail
// drawing read from the installed block files (BlockDavaro/Etc_Detail(n).dxf)
// whose placeholder texts take the project's values; pages 2 to 4 add the
// shear connector at the first support, the bearing table and its notes, the
// jack-up elevation and section with the staging ring, and the weld notes.
// It keeps nothing between pages.

#include <Drovan/DrawPage.h>

class CDavaro;
class CVelmoDrawStd;
class CDararIzidurApp;
class CPlateGirderApp;

class COtherDetailPage : public CDrawPage
{
public:
	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The block file of page nPage (1 to 5) under the sheet manager's data folder.
	CString GetEtcDetailFile(long nPage) const;
	// Reads the block of the page into pDom; FALSE when the file could not be read.
	BOOL AddEtcDetailBlock(CDavaro* pDom, long nPage);
	void ReplaceEtcDetailText(CDavaro* pDom, long nPage);
	void DrawStudAnchorFront(CDavaro* pDom);
	void DrawShoeTable(CDavaro* pDom);
	void DrawSolePlateNote(CDavaro* pDom);
	void DrawJackUpJong(CDavaro* pDom);
	void DrawJackUpPlate(CDavaro* pDom);
	void DrawWeldNote(CDavaro* pDom);
	void DrawWeldTypeNote(CDavaro* pDom);
	void DrawWeldThickTable(CDavaro* pDom);

	// The bearing-direction text of a direction code.
	static CString ShoeDirectionText(long nDir);

private:
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	// Girder 0, or the centre-line girder when the bridge has none.
	CPlateGirderApp* GetGirder0() const;
	CPlateGirderApp* GetCenterGirder() const;
	void Env(CDavaro* pDom, long nElement) const;
	// The two-column note tables of pages 2 and 4.
	void DrawNoteTable(CDavaro* pDom, const CStringArray& lines, const CStringArray& numbers, BOOL bCircle,
	                   double dNumWidth, double dTextWidth, BOOL bProperty4);
};
