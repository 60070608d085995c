// The slab outline of the deck sheets' plan pages.
#include "VelmoDraw/deck/DeckDrawEnv.h"

#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <Davaro/Davaro.h>

namespace deck_sheet
{
// The page's slab is collected in its own drawing and joins pDom only at the end. All four entries
// of bx are needed: if one is null, the page gets no slab at all, joint lines included.
void DrawPageSlabByBx(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* const (&bx)[4], long nPage,
                      long nLastPage, bool bHunch, long nElement)
{
	CPlateBasicIndex* pS0 = bx[0];
	CPlateBasicIndex* pE0 = bx[1];
	CPlateBasicIndex* pSL = bx[2];
	CPlateBasicIndex* pEL = bx[3];
	if (pS0 == nullptr || pE0 == nullptr || pSL == nullptr || pEL == nullptr)
		return;
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	CDavaro slab(pDom);
	pyung.DrawSlabByBx(&slab, pS0, pE0, pSL, pEL);
	if (bHunch)
		pyung.DrawSlabCantileverHunchLine(&slab, pS0, pE0, pSL, pEL);
	SetEnv(pStd, &slab, nElement);
	// The two tests are independent, so a plan of one page (nPage = nLastPage = 1) gets both joint
	// lines, and a middle page gets neither.
	if (nPage == 1)
		pyung.DrawJointLine(&slab, 1);
	if (nPage == nLastPage)
		pyung.DrawJointLine(&slab, 0);
	*pDom << slab;
}
} // namespace deck_sheet
