#pragma once
// The drawer of a drain opening of the deck slab and the reinforcement
// around it.  The bar kind chooses the deck data's record: 0 the round bars
// (bent bars whose middle is an arc round the opening), 1 the box bars
// (straight bars along the sides and diagonal bars at the corners).
//
// Every drawing operation draws into a child drawing made from the target,
// selects its element style on the child and appends the child; the
// dispatchers (DrawRebar, DimRebar, MarkRebar) and DimBoxRebar call the
// operations of the active kind.  A null target or a missing deck draws
// nothing; a round bar with other than seven points is skipped; the mark
// needs the bar record "배수구보강철근" and is left out without it.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <vector>

class CDavaro;
class COpenBar;
class CRimvoData;

class CDrawOpenRebar : public CVelmoDataDrawer
{
public:
	// Round bars after construction.
	using CVelmoDataDrawer::CVelmoDataDrawer;

	void SetType(int nType) { m_nTypeBar = nType; }
	int GetType() const { return m_nTypeBar; }

	// Element 4: the circle or the rectangle with its diagonals; with bName
	// 1 the opening's name centred on it.  With round bars the centre is
	// taken between the first upper bar and the last lower bar.
	void DrawOpen(CDavaro* pDom, int bName);
	void DrawRebar(CDavaro* pDom);
	void DrawRoundRebar(CDavaro* pDom);
	void DrawBoxRebar(CDavaro* pDom);
	// Element 10: one set of round bars, the arcs above the centre (bUpper)
	// or below it.
	void DrawPosRoundRebar(CDavaro* pDom, std::vector<CDPointArray>& arrBars, int bUpper);
	// Element 40.  The integer is not used.
	void DimRebar(CDavaro* pDom, int nUnused);
	void DimRoundRebar(CDavaro* pDom, int nUnused);
	void DimBoxRebar(CDavaro* pDom, int nUnused);
	void DimBoxDiagonalBar(CDavaro* pDom);
	void DimBoxStraightBar(CDavaro* pDom);
	// Element 40: the mark of the bar record "배수구보강철근".
	void MarkRebar(CDavaro* pDom);
	void MarkRoundRebar(CDavaro* pDom);
	void MarkBoxRebar(CDavaro* pDom);

protected:
	CRimvoData* GetDeck() const;
	void SetEnvType(CDavaro* pDom, long nElement) const;
	// The bar record's opening of the active kind.
	COpenBar* GetOpenBar() const;

	int m_nTypeBar = 0;
};
