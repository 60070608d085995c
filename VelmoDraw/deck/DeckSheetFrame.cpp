/*
 * Builds one page of a deck sheet: parts arrive in work drawings, are shifted to their places and
 * streamed into the page drawing. BeginPage has to come first, because the page pointer it sets is
 * what DrawFrame writes to and what the area and fitting methods take their scale from. DrawFrame
 * then restarts the list of taken rectangles, which placing a part extends and ShiftClear
 * searches. The fitting methods place nothing: they draw a part on trial to find its scale, and
 * the caller passes the resulting drawing on to be placed.
 */
#include "VelmoDraw/deck/DeckSheetFrame.h"
#include "VelmoDraw/deck/DeckSheetFit.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPage.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>

CDeckSheetFrame::CDeckSheetFrame(CDrawPage& sheet, CVelmoDrawStd* pStd, CDeckSheetFrame*& pSlot)
    : m_sheet(sheet), m_pStd(pStd), m_pSlot(pSlot)
{
	// m_pSlot is a reference to the caller's pointer, so this assignment is seen by the sheet at
	// once. The destructor writes through it again, so the pointer must outlive the frame.
	m_pSlot = this;
	m_pMng = pStd->GetPageManage();
	// The page number is read once; the move points below and the drawing fetched in BeginPage
	// both belong to it, even if the manager's current page changes later.
	m_nCurPage = pStd->m_nCurPage;
	m_pMove = pStd->GetMovePoint(m_nCurPage);
	m_pTitleDrawer = new CVelmoDrawStandard(pStd->GetDataManage());
}

CDeckSheetFrame::~CDeckSheetFrame()
{
	m_pSlot = nullptr;
	delete m_pTitleDrawer;
}

CDavaro* CDeckSheetFrame::BeginPage(double dScale)
{
	m_pPage = m_pStd->GetDavaro(m_nCurPage);
	// This scale is read back by GetDrawArea, GetTitleArea and ShiftClear, so changing it later
	// would change the areas the parts are measured against.
	m_pPage->SetScaleDim(dScale);
	return m_pPage;
}

void CDeckSheetFrame::DrawFrame(CDavaro* pWork, double dScale, const CString& sTitle, BOOL bTables)
{
	const CSheetOptions& o = m_pStd->GetOptions();
	m_pStd->AddDogakAndTitle(pWork, m_nCurPage, dScale, sTitle, o, m_sheet.IsDxfOut());
	if (bTables)
	{
		m_pStd->AddMaterial(pWork, dScale);
		m_pStd->AddJubujebubuje(pWork, dScale);
	}
	m_rcFrame = Extent(pWork);
	*m_pPage << *pWork;
	// The tables the border carries (design basis, member legend) are
	// registered parts of the page already.
	m_arrTaken.clear();
	if (m_pMove)
		for (const OUT_MOVE_PART& part : m_pMove->GetParts())
			if (part.m_rtExt.Width() > 0)
				m_arrTaken.push_back(part.m_rtExt);
}

void CDeckSheetFrame::Progress(const CString& sText, double dPercent)
{
	if (m_pMng)
		m_pMng->SetProgressData(sText, dPercent);
}

CDRect CDeckSheetFrame::Extent(CDavaro* pDom)
{
	pDom->SetCalcExtRect();
	return pDom->GetExtRect();
}

CDRect CDeckSheetFrame::PlacePart(CDavaro* pWork, long nID, const CString& sName, const CDPoint& dMove)
{
	pWork->Move(dMove.x, dMove.y);
	// A default place past the border's drawable area moves back inside it;
	// the user's own offset then applies as it stands.
	KeepOnSheet(pWork);
	// PlaceAtUserOffset applies this offset by itself; it is read here only to be taken off again
	// below.
	const CDPoint off = m_pMove ? m_pMove->GetPoint(nID) : CDPoint(0, 0);
	const CDRect ext = PlaceAtUserOffset(m_pStd, m_pMove, pWork, m_pPage, nID, sName);
	if (ext.Width() > 0)
	{
		// Recorded without the user's offset: a part placed at left 1200 with an offset of 200 is
		// kept as 1000. Moving one part by hand therefore does not change where later parts go.
		m_arrTaken.push_back(CDRect(ext.left - off.x, ext.top - off.y, ext.right - off.x, ext.bottom - off.y));
		// The first part sets the edge directly; a maximum with the initial 0.0 would be wrong for
		// parts lying wholly at negative x.
		m_dPlacedRight = m_bAnyPlaced ? std::max(m_dPlacedRight, ext.right - off.x) : ext.right - off.x;
		m_bAnyPlaced = TRUE;
	}
	return ext;
}

void CDeckSheetFrame::KeepOnSheet(CDavaro* pWork) const
{
	if (!m_bKeepOnSheet || pWork == nullptr || pWork->GetEttCount() == 0)
		return;
	double dx = 0, dy = 0;
	DeckSheetFit::ShiftOnSheet(Extent(pWork), GetDrawArea(), GetTitleArea(), dx, dy);
	if (dx != 0 || dy != 0)
		pWork->Move(dx, dy);
}

CDRect CDeckSheetFrame::PlaceAtUserOffset(CVelmoDrawStd* pStd, COutMovePoint* pMove, CDavaro* pWork,
                                          CDavaro* pTarget, long nID, const CString& sName)
{
	const CDPoint off = pMove ? pMove->GetPoint(nID) : CDPoint(0, 0);
	pWork->Move(off.x, off.y);
	pStd->ChangeSeperateLayer(pWork);
	// Measured after the move, so the registered and returned extent includes the user's offset,
	// and before the drawing is streamed into the target.
	const CDRect ext = pWork->GetEttCount() > 0 ? Extent(pWork) : CDRect();
	if (pMove)
		pMove->AddMPE(pWork, ext, nID, sName, 0, 0);
	*pTarget << *pWork;
	return ext;
}

CDRect CDeckSheetFrame::PlaceTitle(CDavaro* pWork, const CDRect& rcPart, const CString& sTitle, double dScale,
                                   BOOL bScaleLine, long nID, const CString& sName)
{
	// A part that drew nothing gets no title: the title drawer would take the
	// whole drawing's extent for an empty rectangle.
	if (rcPart.Width() <= 0 && rcPart.bottom - rcPart.top <= 0)
		return CDRect();
	// The title is drawn against rcPart as placed. When that is PlacePart's result it already
	// holds the part's user offset, so the title follows the part and then takes the offset of its
	// own id.
	m_pTitleDrawer->AddTitleOnDom(pWork, dScale, rcPart, sTitle, 1, bScaleLine ? 1 : 0, 0, 0, CString(), 1, 0.0);
	const CDRect rc = PlacePart(pWork, nID, sName);
	// The part and its title take the room between them too: nothing placed
	// later goes beside a title over its part.
	if (rc.Width() > 0 && !m_arrTaken.empty())
	{
		const CDRect& t = m_arrTaken.back();
		// t refers into the vector that grows here. The union is complete before push_back can
		// reallocate, but t must not be used afterwards.
		m_arrTaken.push_back(CDRect(std::min(rcPart.left, t.left), std::min(rcPart.top, t.top),
		                            std::max(rcPart.right, t.right), std::max(rcPart.bottom, t.bottom)));
	}
	return rc;
}

CDRect CDeckSheetFrame::TitleExtent(const CDRect& rcPart, const CString& sTitle, double dScale, BOOL bScaleLine) const
{
	if (m_pPage == nullptr || (rcPart.Width() <= 0 && rcPart.bottom - rcPart.top <= 0))
		return CDRect();
	CDavaro trial(m_pPage);
	trial.SetScaleDim(m_pPage->GetScaleDim());
	m_pTitleDrawer->AddTitleOnDom(&trial, dScale, rcPart, sTitle, 1, bScaleLine ? 1 : 0, 0, 0, CString(), 1, 0.0);
	return trial.GetEttCount() > 0 ? Extent(&trial) : CDRect();
}

CDRect CDeckSheetFrame::PlacePartClear(CDavaro* pWork, CDavaro* pTitleWork, long nID, const CString& sName,
                                       const CDPoint& dMove, const CString& sTitle, double dScale, BOOL bScaleLine,
                                       long nTitleID, const CString& sTitleName)
{
	// dMove is applied here so that the search sees the part at its default place. PlacePart below
	// is called without it, otherwise the part would move twice.
	pWork->Move(dMove.x, dMove.y);
	KeepOnSheet(pWork);
	if (pWork->GetEttCount() > 0 && m_pPage != nullptr)
	{
		// E is widened to take in the trial title, so a single shift clears both. The real title
		// is drawn later, from the part's final extent.
		CDRect E = Extent(pWork);
		const CDRect T = TitleExtent(E, sTitle, dScale, bScaleLine);
		if (T.Width() > 0)
			E = CDRect(std::min(E.left, T.left), std::min(E.top, T.top), std::max(E.right, T.right),
			           std::max(E.bottom, T.bottom));
		const CDPoint d = ShiftClear(E);
		if (d.x != 0 || d.y != 0)
			pWork->Move(d.x, d.y);
	}
	const CDRect rc = PlacePart(pWork, nID, sName);
	PlaceTitle(pTitleWork, rc, sTitle, dScale, bScaleLine, nTitleID, sTitleName);
	return rc;
}

CDPoint CDeckSheetFrame::ShiftClear(const CDRect& rcPart) const
{
	return ShiftClear(std::vector<CDRect>{rcPart});
}

CDPoint CDeckSheetFrame::ShiftClear(const std::vector<CDRect>& arrPieces) const
{
	// Only the first piece is tested for width, so the drawing itself should come first in the
	// list; an empty one there means no shift.
	if (m_pPage == nullptr || arrPieces.empty() || arrPieces.front().Width() <= 0)
		return CDPoint(0, 0);
	std::vector<CDRect> taken = m_arrTaken;
	const CDRect block = GetTitleArea();
	if (block.Width() > 0)
		taken.push_back(block);
	// Only a real overlap starts a search. A part that overlaps nothing stays where it is even if
	// it is nearer than kGap to a neighbour; the gap counts once a part has to move.
	const bool bOver = std::any_of(arrPieces.begin(), arrPieces.end(), [&](const CDRect& p) {
		return std::any_of(taken.begin(), taken.end(), [&](const CDRect& t) { return SheetFit::Overlap(p, t); });
	});
	// The room searched is the whole frame: the drawable area stands on the
	// title block's upper edge, and the strip beside the title block, down to
	// the frame's lower line, is free room as well (the title block itself is
	// taken).
	CDRect area = GetDrawArea();
	// With a drawable area from y 0 to 500 and a title block from 500 to 600, the search covers 0
	// to 600. The width stays that of the drawable area.
	if (block.Width() > 0 && area.Width() > 0)
		area = CDRect(area.left, std::min(area.top, block.top), area.right, std::max(area.bottom, block.bottom));
	double dx = 0, dy = 0;
	// kGap is in paper millimetres, hence the factor: at scale 100 the gap is 500 drawing units.
	if (bOver && SheetFit::FindRoomForPieces(arrPieces, area, taken, kGap * m_pPage->GetScaleDim(), dx, dy))
		return CDPoint(dx, dy);
	return CDPoint(0, 0);
}

CDRect CDeckSheetFrame::GetDrawArea() const
{
	CDrawDogak* pDogak = m_pStd ? m_pStd->GetDogak() : nullptr;
	return pDogak && m_pPage ? pDogak->GetRectDraw(m_pPage->GetScaleDim()) : CDRect();
}

CDRect CDeckSheetFrame::GetTitleArea() const
{
	CDrawDogak* pDogak = m_pStd ? m_pStd->GetDogak() : nullptr;
	return pDogak && m_pPage ? pDogak->GetRectTitle(m_pPage->GetScaleDim()) : CDRect();
}

double CDeckSheetFrame::FitPartScale(double dScale, const std::function<void(CDavaro*, double)>& draw, long nColumns,
                                     long nRows, SheetFit::CFitTrials* pTrials)
{
	if (!m_bKeepOnSheet || m_pPage == nullptr)
		return dScale;
	// The area is cut down to one cell: 800 wide with two columns leaves 400. Only the size of the
	// room matters for the scale, so the first cell stands for the others. Counts below 1 are
	// taken as 1.
	CDRect room = GetDrawArea();
	room.right = room.left + (room.right - room.left) / std::max(1L, nColumns);
	room.bottom = room.top + (room.bottom - room.top) / std::max(1L, nRows);
	return FitPartScaleIn(room, dScale, draw, pTrials);
}

double CDeckSheetFrame::FitPartScaleIn(const CDRect& rcRoom, double dScale,
                                       const std::function<void(CDavaro*, double)>& draw, SheetFit::CFitTrials* pTrials)
{
	if (!m_bKeepOnSheet || m_pPage == nullptr)
		return dScale;
	return DeckSheetFit::ScaleThatFits(
	    dScale,
	    [&](double d) {
		    auto pTrial = std::make_unique<CDavaro>(m_pPage);
		    pTrial->SetScaleDim(m_pPage->GetScaleDim());
		    draw(pTrial.get(), d);
		    // The extent has to be taken before the trial is handed to pTrials, since pTrial is
		    // null after the move.
		    const CDRect e = pTrial->GetEttCount() > 0 ? Extent(pTrial.get()) : CDRect();
		    if (pTrials != nullptr)
			    pTrials->Keep(d, std::move(pTrial));
		    return e;
	    },
	    rcRoom);
}

std::unique_ptr<CDavaro> CDeckSheetFrame::TakePart(SheetFit::CFitTrials& trials, double dScale,
                                                   const std::function<void(CDavaro*, double)>& draw)
{
	// Nothing is kept for dScale when no trial was made at it, for instance while parts are not
	// kept on the sheet and FitPartScaleIn returns at once. The part is then drawn here for the
	// first time.
	std::unique_ptr<CDavaro> p = trials.Take(dScale);
	if (p == nullptr)
	{
		p = std::make_unique<CDavaro>(m_pPage);
		draw(p.get(), dScale);
	}
	return p;
}

std::unique_ptr<CDavaro> CDeckSheetFrame::TakeFittedPart(double dScale, double dSheetScale,
                                                         const std::function<void(CDavaro*)>& draw, double& dFound)
{
	return TakeFittedPartIn(GetDrawArea(), dScale, dSheetScale, draw, dFound);
}

std::unique_ptr<CDavaro> CDeckSheetFrame::TakeFittedPartIn(const CDRect& rcRoom, double dScale, double dSheetScale,
                                                           const std::function<void(CDavaro*)>& draw, double& dFound)
{
	// The order matters: the part is drawn with its own scale d set, then the sheet's scale is
	// restored and the geometry redrawn by dSheetScale / d. For d = 50 on a sheet of 100, a 3 mm
	// text is drawn 150 high and doubled to 300, which is 3 mm at the sheet's scale.
	const auto drawAt = [&](CDavaro* pWork, double d) {
		pWork->SetScaleDim(d);
		draw(pWork);
		pWork->SetScaleDim(dSheetScale);
		RedrawPartScale(pWork, dSheetScale, d);
	};
	SheetFit::CFitTrials trials;
	// The same drawAt serves the trials and TakePart, so a kept trial and a fresh drawing come out
	// alike.
	dFound = FitPartScaleIn(rcRoom, dScale, drawAt, &trials);
	return TakePart(trials, dFound, drawAt);
}

void CDeckSheetFrame::RedrawPartScale(CDavaro* pWork, double dSheetScale, double dPartScale)
{
	// Equal scales need no redraw, and the tests for zero keep the division below valid.
	if (dPartScale > 0 && dSheetScale > 0 && dSheetScale != dPartScale)
		pWork->RedrawByScale(dSheetScale / dPartScale, TRUE);
}

long CDeckSheetFrame::DivisionPlanPages(long nDivType, long nUnits, long nSpans, long nSplices, long nCrossBeams)
{
	const long u = std::max(1L, nUnits);
	long a = 0;
	switch (nDivType)
	{
	case 0: a = nSpans; break;
	case 1: a = nSplices; break;
	case 2: a = nCrossBeams; break;
	// Returns before the count is looked at, so this division gives one page even when there is
	// nothing to count.
	case 3: return 1;
	default: return -1;
	}
	if (a <= 0)
		return 0;
	// Rounds up, so a remainder gets its own page: 7 spans at 3 per page give 2 + 1 = 3 pages.
	return a / u + (a % u != 0 ? 1 : 0);
}

// Type 0 is counted on the bridge, types 1 and 2 on the girder, so only the matching pointer has
// to be set. A null one counts as 0, for which DivisionPlanPages returns 0 pages.
long CDeckSheetFrame::DivisionUnits(CDararIzidurApp* pBridge, CPlateGirderApp* pGir, long nDivType)
{
	switch (nDivType)
	{
	case 0: return pBridge ? pBridge->m_nQtyJigan : 0;
	case 1: return pGir ? pGir->GetQtySplice(2) : 0;
	case 2: return pGir ? pGir->GetQtyCrossBeamVBracing() : 0;
	default: return 0;
	}
}
