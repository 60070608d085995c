/*
 * Draws the horizontal bracing in plan, as the centre lines of a panel or as the outlines of a
 * gusset's plates. Both methods check their input, draw into a local drawing under the outline
 * environment and stream it into the caller's at the end, so an early return adds nothing.
 */
#include "VelmoDBDraw/crossmember/DrawHBracing.h"

#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

namespace draw_hbracing
{
constexpr long kEnvOutline = 22;
}  // namespace draw_hbracing

// The panel runs from pBx to the Bx that GetBxNext finds, and the plan drawer does the drawing.
// nMode has no effect.
void CVelmoDrawHBracing::DrawBeamOnBracingPos(CDavaro* pDom, CPlateBasicIndex* pBx, int nMode)
{
	(void)nMode;
	if (pDom == nullptr || pBx == nullptr || m_pDataManage == nullptr)
		return;
	CDavaro dom(pDom);
	if (m_pDataManage->GetOptionStd() != nullptr)
		m_pDataManage->GetOptionStd()->SetEnvType(&dom, draw_hbracing::kEnvOutline, 0, -1);
	// The members run where the plan's centre lines run.
	CVelmoDrawPyung pyung(m_pDataManage);
	pyung.DrawHBracingCLOnBx(&dom, pBx, pBx->GetBxNext(BX_CROSSBEAM_VBRACING, 2), 0);
	*pDom << dom;
}

void CVelmoDrawHBracing::DrawHGussetOnHGussetBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nA, long nB, int nC,
                                                int nD, int nE, int nDim, int nF, long nG, int nH)
{
	(void)nA, (void)nB, (void)nC, (void)nD, (void)nE, (void)nDim, (void)nF, (void)nG, (void)nH;
	// A null drawing or Bx also ends up as a null gusset, so one test below covers all three.
	CHBracingGusset* pGu = pDom != nullptr && pBx != nullptr ? pBx->GetHBracingGusset() : nullptr;
	if (pGu == nullptr || !pGu->IsReal() || m_pDataManage == nullptr)
		return;
	CDavaro dom(pDom);
	CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
	if (pOpt != nullptr)
		pOpt->SetEnvType(&dom, draw_hbracing::kEnvOutline, 0, -1);
	// The gusset's two plates: side 0 towards the previous girder, 1
	// towards the next.
	CPlatePieceObject left(pBx->GetGirder(), -1, nullptr, 0, 0, 1), right(pBx->GetGirder(), -1, nullptr, 0, 0, 1);
	// One call fills both pieces; each is then outlined only if its own side is real, so a
	// one-sided gusset shows one plate.
	pGu->CreatePieceObj(&left, &right, FALSE);
	if (pGu->IsReal(0))
		left.DrawPieceOutline(&dom, pOpt, 1);
	if (pGu->IsReal(1))
		right.DrawPieceOutline(&dom, pOpt, 1);
	*pDom << dom;
}
