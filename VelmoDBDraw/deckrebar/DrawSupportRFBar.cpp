/*
 * Draws, dimensions and marks the support reinforcement of the deck, which is held in two bar sets
 * selected by a type of 0 or 1. Whole-set drawing and dimensioning go through a shared helper that
 * receives the set, an element number and the set's own method. The detail operations instead work
 * on the last bar of the set and let that bar draw itself into a styled child. MarkRebar walks the
 * whole set and ties its bars together with one line and one mark.
 */
#include "VelmoDBDraw/deckrebar/DrawSupportRFBar.h"

#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DeckPartDraw.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <QzBaseDraw/ConcSymbol.h>

namespace draw_support_rf_bar
{
constexpr long kElemLap = 11;  // support and stud reinforcement
constexpr long kElemStud = 22;
constexpr long kElemDetailCircle = 38;
constexpr long kElemDim = 40;
constexpr double kStudRadius = 10.0;
// The mark of the support bars when the deck holds no "전단보강철근".
const char* const kMarkWithoutBar = "E2";
}  // namespace draw_support_rf_bar

CDrawSupportRFBar::CDrawSupportRFBar(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

CDrawSupportRFBar::~CDrawSupportRFBar() = default;

// A type other than 0 or 1 gives null, as does a missing deck. The set belongs to the deck data
// and must not be deleted by the caller.
CSupportRFBarSet* CDrawSupportRFBar::GetSet(int nType) const
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (pDeck == nullptr)
		return nullptr;
	if (nType == 0)
		return &pDeck->m_SupportRFBarSetDan;
	if (nType == 1)
		return &pDeck->m_SupportRFBarSetCen;
	return nullptr;
}

void CDrawSupportRFBar::SetEnv(CDavaro* pDom, long nElement) const
{
	deck_part_draw::SetElement(m_pDataManage, pDom, nElement);
}

const CSupportRFBar* CDrawSupportRFBar::GetLastBar(int nType) const
{
	CSupportRFBarSet* pSet = GetSet(nType);
	// The size test comes first because an empty set would otherwise be asked for index -1.
	return pSet != nullptr && pSet->GetSize() > 0 ? pSet->GetAt(pSet->GetSize() - 1) : nullptr;
}

void CDrawSupportRFBar::DrawRebar(CDavaro* pDomP, int nType)
{
	// GetSet may return null and the result is passed on untested here, so handling a null set
	// rests with DrawPart.
	deck_part_draw::DrawPart(m_pDataManage, pDomP, GetSet(nType), draw_support_rf_bar::kElemLap,
	                         &CSupportRFBarSet::DrawRebar);
}

void CDrawSupportRFBar::DimRebar(CDavaro* pDomP, int nType)
{
	deck_part_draw::DrawPart(m_pDataManage, pDomP, GetSet(nType), draw_support_rf_bar::kElemDim,
	                         &CSupportRFBarSet::DimRebar);
}

void CDrawSupportRFBar::DrawDetailCircle(CDavaro* pDomP, int nType)
{
	const CSupportRFBar* pBar = GetLastBar(nType);
	if (pDomP == nullptr || pBar == nullptr)
		return;
	CDavaro child(pDomP);
	SetEnv(&child, draw_support_rf_bar::kElemDetailCircle);
	pBar->DrawDetailCircle(&child);
	*pDomP << child;
}

void CDrawSupportRFBar::DrawDetail(CDavaro* pDomP, int nType, double dx)
{
	const CSupportRFBar* pBar = GetLastBar(nType);
	if (pDomP == nullptr || pBar == nullptr)
		return;
	CDavaro child(pDomP);
	// The style applies to what is drawn after it, so each SetEnv must stay directly before its
	// own part. The same dx goes to the bar, the studs and their mark, which keeps the three
	// together.
	SetEnv(&child, draw_support_rf_bar::kElemLap);
	pBar->DrawDetail(&child, dx);
	SetEnv(&child, draw_support_rf_bar::kElemStud);
	pBar->DrawStud(&child, draw_support_rf_bar::kStudRadius, dx);
	SetEnv(&child, draw_support_rf_bar::kElemDim);
	pBar->MarkStud(&child, dx);
	*pDomP << child;
}

void CDrawSupportRFBar::DrawDetailCircleText(CDavaro* pDomP, int nType, const CString& sText)
{
	const CSupportRFBar* pBar = GetLastBar(nType);
	if (pDomP == nullptr || pBar == nullptr)
		return;
	CDavaro child(pDomP);
	SetEnv(&child, draw_support_rf_bar::kElemDim);
	pBar->DrawDetailCircleText(&child, sText);
	*pDomP << child;
}

void CDrawSupportRFBar::MarkRebar(CDavaro* pDomP, int nType)
{
	CSupportRFBarSet* pSet = GetSet(nType);
	if (pDomP == nullptr || pSet == nullptr)
		return;
	CDavaro child(pDomP);
	SetEnv(&child, draw_support_rf_bar::kElemDim);
	CConcSymbol sym(m_pDataManage->GetOptionStd());
	CDPointArray pos;
	for (int i = 0; i < pSet->GetSize(); ++i)
	{
		CDPointArray pts = pSet->GetAt(i)->GetPosRebar(0);
		// A bar needs two points for a middle; a shorter one gets no count mark and does not
		// affect the joining line.
		if (pts.GetSize() < 2)
			continue;
		// The middle of the bar's first segment: (0, 0) and (0, 400) give (0, 200).
		const CDPoint mid = (pts.GetAt(0) + pts.GetAt(1)) * 0.5;
		pos.Add(mid);
		sym.RebarCountMarkOne(&child, mid, CDPoint(1.0, 0.0));
	}
	CString sMark = draw_support_rf_bar::kMarkWithoutBar;
	CString sDia = pSet->GetTextRebarDia();
	// The deck's bar record takes precedence for both mark and diameter. Without it the fallback
	// mark is used with the diameter text of the set itself, so the drawing still gets a mark.
	if (CRebar* pRB = deck_lookup::FindRebar(m_pDataManage->GetDeckData(), deck_names::kShearBar))
	{
		sMark = pRB->m_sMark;
		sDia = pRB->GetStringDia();
	}
	if (pos.GetSize() > 0)
	{
		// The line joins the first and last collected middles, and the mark is attached to the
		// first. If no bar gave a middle there is nothing to index, hence the size test.
		child.LineTo(pos.GetAt(0), pos.GetAt(pos.GetSize() - 1));
		sym.RebarMarkLineSide(&child, pos.GetAt(0), sMark, sDia, 1, 0.0, 1, CString(), 1, 0);
	}
	*pDomP << child;
}
