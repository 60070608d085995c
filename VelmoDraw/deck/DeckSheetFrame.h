#pragma once
// What the four deck sheets share: the frame of a page (title block, the
// design-basis and member-classification tables, the frame rectangle the
// parts are placed from, the progress texts) and the one procedure by which
// every part of a deck page is placed and made movable.
//
// A part is drawn in millimetres of the structure into a work drawing made
// on the page drawing, moved to its default place, moved by the offset the
// user stored for its id, given the separate text layers, registered under
// its id and name and moved into the page drawing.  The ids key the users'
// stored offsets and never change.
//
// Scales: a part with a scale of its own (S) is drawn with the work
// drawing's dimension scale set to S and then redrawn by s / S, s being the
// sheet's scale; everything, texts included, is scaled, so a text drawn at
// paper height h stands at h · s on the page, that is at paper size.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DRect.h>
#include <mfc/Afx.h>

#include <functional>
#include <memory>
#include <vector>

class CDavaro;
namespace SheetFit
{
class CFitTrials;
}
class CDrawPage;
class CDrawPageMng;
class COutMovePoint;
class CVelmoDrawStd;
class CVelmoDrawStandard;
class CDararIzidurApp;
class CPlateGirderApp;
struct CSheetOptions;

class CDeckSheetFrame
{
public:
	// The frame of the manager's current page of pSheet.  Nothing is drawn
	// yet.  The frame stands in pSlot, the sheet's pointer to the frame of
	// the page being drawn, until it ends, however the drawing ends.
	CDeckSheetFrame(CDrawPage& sheet, CVelmoDrawStd* pStd, CDeckSheetFrame*& pSlot);
	~CDeckSheetFrame();
	CDeckSheetFrame(const CDeckSheetFrame&) = delete;
	CDeckSheetFrame& operator=(const CDeckSheetFrame&) = delete;

	// The page's drawing with its dimension scale set to dScale.
	CDavaro* BeginPage(double dScale);
	// Title block (with sTitle in the number field when the options ask for
	// it), then the two note tables when bTables; the frame rectangle is the
	// work drawing's extent after that, and the work drawing goes into the
	// page.
	void DrawFrame(CDavaro* pWork, double dScale, const CString& sTitle, BOOL bTables);
	const CDRect& GetFrameRect() const { return m_rcFrame; }

	void Progress(const CString& sText, double dPercent);

	// Places a finished part: moved by dMove (drawing units), by the user's
	// offset for nID, text layers, registered as nID / sName, moved into the
	// page.  Returns the placed extent (empty when the part drew nothing).
	CDRect PlacePart(CDavaro* pWork, long nID, const CString& sName, const CDPoint& dMove = CDPoint(0, 0));
	// The right edge of the default places (before the users' offsets) of
	// the parts placed on the page so far, titles included; FALSE before any.
	BOOL GetPlacedRight(double& dRight) const
	{
		dRight = m_dPlacedRight;
		return m_bAnyPlaced;
	}
	// The last steps of placing, for a part that goes into pTarget: moved by
	// the user's offset for nID in pMove, text layers, registered in pMove as
	// nID / sName (both skipped without pMove), moved into pTarget.  Returns
	// the placed extent (empty when the part drew nothing).
	static CDRect PlaceAtUserOffset(CVelmoDrawStd* pStd, COutMovePoint* pMove, CDavaro* pWork, CDavaro* pTarget,
	                                long nID, const CString& sName);
	// The title of a placed part, centred above its extent (the scale line
	// "S = 1 : ..." when bScaleLine), placed as nID / sName.
	CDRect PlaceTitle(CDavaro* pWork, const CDRect& rcPart, const CString& sTitle, double dScale, BOOL bScaleLine,
	                  long nID, const CString& sName);
	// Places a part with its title above it (PlaceTitle's, drawn into
	// pTitleWork) so that neither lies over what the page placed before: at
	// its default place dMove when that is clear of every part placed so far
	// (their default places, titles included), the border's tables and the
	// title block; else at the nearest room inside the frame, kGap clear of
	// all of them (ShiftClear).  A page with no such room keeps the default
	// place.  The user's offsets apply as in PlacePart.  Returns
	// the part's placed extent.
	CDRect PlacePartClear(CDavaro* pWork, CDavaro* pTitleWork, long nID, const CString& sName, const CDPoint& dMove,
	                      const CString& sTitle, double dScale, BOOL bScaleLine, long nTitleID, const CString& sTitleName);
	// The shift that takes a part at rcPart (its title included) kGap clear
	// of every part placed so far and of the title block, into the nearest
	// room inside the frame (the drawable area and the strip beside the title
	// block, SheetFit::FindRoom); (0, 0) when it lies
	// clear already or the page has no such room.
	CDPoint ShiftClear(const CDRect& rcPart) const;
	// The same for a part whose pieces (a drawing and its title) move
	// together: only the pieces themselves need the room, not the rectangle
	// round them all (SheetFit::FindRoomForPieces).
	CDPoint ShiftClear(const std::vector<CDRect>& arrPieces) const;
	// The extent PlaceTitle gives the title of a part at rcPart (empty for an
	// empty part), drawn on trial: nothing is placed.
	CDRect TitleExtent(const CDRect& rcPart, const CString& sTitle, double dScale, BOOL bScaleLine) const;
	// Paper millimetres a part moved clear of the others keeps from them.
	static constexpr double kGap = 5.0;
	// With it on, every part placed afterwards stays on the sheet: a part that
	// its default place puts past the border's drawable area moves back
	// inside it (DeckSheetFit) before the user's offset applies.  Off by
	// default.
	void SetKeepOnSheet(BOOL b) { m_bKeepOnSheet = b; }
	// Moves a part that its default place puts past the border's drawable
	// area back inside it (nothing while the parts are not kept on the
	// sheet).  PlacePart does it itself; a part whose title is drawn against
	// its default place calls it first, so that the title follows the part.
	void KeepOnSheet(CDavaro* pWork) const;
	// The border's drawable area of the page at its scale (empty before the
	// frame is drawn).
	CDRect GetDrawArea() const;
	CDRect GetTitleArea() const;
	// The scale a part takes: dScale when what draw(work, d) puts into a
	// fresh work drawing of the page (the part at scale d, brought to the
	// sheet scale) is no larger than the drawable area, else the next smaller
	// scale at which it is not.  dScale unchanged while the parts are not
	// kept on the sheet.  Parts that share the area (columns, rows) ask for
	// 1 / nColumns of its width and 1 / nRows of its height.
	// With pTrials the drawings made on the way are kept there by scale: the
	// part at the scale found is TakePart's, not drawn again.
	double FitPartScale(double dScale, const std::function<void(CDavaro*, double)>& draw, long nColumns = 1,
	                    long nRows = 1, SheetFit::CFitTrials* pTrials = nullptr);
	// The same for a part that has only rcRoom of the drawable area (drawing
	// units of the page): the scale at which it is no larger than rcRoom.
	double FitPartScaleIn(const CDRect& rcRoom, double dScale, const std::function<void(CDavaro*, double)>& draw,
	                      SheetFit::CFitTrials* pTrials = nullptr);
	// The part at dScale: the trial kept at it, else draw(part, dScale) into
	// a fresh work drawing of the page.
	std::unique_ptr<CDavaro> TakePart(SheetFit::CFitTrials& trials, double dScale,
	                                  const std::function<void(CDavaro*, double)>& draw);
	// A part that has the drawable area to itself, at the scale FitPartScale
	// finds from dScale: draw(work) draws it at the scale set on the work
	// drawing, which is then brought to the sheet scale dSheetScale.  dFound
	// takes the scale found.
	std::unique_ptr<CDavaro> TakeFittedPart(double dScale, double dSheetScale, const std::function<void(CDavaro*)>& draw,
	                                        double& dFound);
	// The same for a part that has only rcRoom of the drawable area (drawing
	// units of the page), the rest being kept for the parts placed beside it.
	std::unique_ptr<CDavaro> TakeFittedPartIn(const CDRect& rcRoom, double dScale, double dSheetScale,
	                                          const std::function<void(CDavaro*)>& draw, double& dFound);
	// A part drawn at its own scale dPartScale brought to the sheet scale.
	static void RedrawPartScale(CDavaro* pWork, double dSheetScale, double dPartScale);
	// The extent of a drawing after recomputing it.
	static CDRect Extent(CDavaro* pDom);

	CDavaro* GetPageDom() const { return m_pPage; }
	COutMovePoint* GetMovePoint() const { return m_pMove; }
	long GetCurPage() const { return m_nCurPage; }

	// Option values of 0 or below fall back to the default.
	static double ScaleOr(double dValue, double dDefault) { return dValue > 0 ? dValue : dDefault; }
	// The girder of a page's sections: the last but one with at least 2 girders.
	static long GirderOfPage(long nGirders) { return nGirders >= 2 ? nGirders - 2 : 0; }
	// Plan pages of the division rule: nDivType 0 spans, 1 field splices,
	// 2 cross beams (nUnits of each per page, below 1 counts as 1), 3 one page.
	// -1 for a division outside 0 to 3.
	static long DivisionPlanPages(long nDivType, long nUnits, long nSpans, long nSplices, long nCrossBeams);
	// The units of girder pGir the division counts.
	static long DivisionUnits(CDararIzidurApp* pBridge, CPlateGirderApp* pGir, long nDivType);

private:
	CDrawPage& m_sheet;
	CVelmoDrawStd* m_pStd;
	CDrawPageMng* m_pMng = nullptr;
	CDavaro* m_pPage = nullptr;
	COutMovePoint* m_pMove = nullptr;
	long m_nCurPage = 0;
	CDRect m_rcFrame;
	BOOL m_bKeepOnSheet = FALSE;
	BOOL m_bAnyPlaced = FALSE;
	double m_dPlacedRight = 0.0;
	// Where the parts placed so far lie at their default places (the user's
	// offsets taken off), and the border's tables.
	std::vector<CDRect> m_arrTaken;
	CVelmoDrawStandard* m_pTitleDrawer = nullptr;  // owned
	CDeckSheetFrame*& m_pSlot;
};
