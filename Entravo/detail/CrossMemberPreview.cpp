#include "Entravo/detail/CrossMemberPreview.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <algorithm>

namespace CrossMemberPreview
{
void SetEnv(CDataManage* pData, CDavaro* pDom, long nElement)
{
	if (CDelvoOptionStd* pOpt = pData->GetOptionStd())
		pOpt->SetEnvType(pDom, nElement, 0, -1);
}

Canvas::Canvas(CDavaro* pView, CDataManage* pData_, double dScaleDim)
    : pData(pData_), D(pView), drawCross(pData_), drawSection(pData_)
{
	D.SetScaleDim(dScaleDim);
	SetEnv(pData, &D, kElementDim);
}

void DrawSectionAtBx(Canvas& c, const CDararIzidurApp& bridge, CPlateBasicIndex* bx)
{
	CDavaro& D = c.D;
	SetEnv(c.pData, &D, kElementSection);
	c.drawSection.DrawDanmyunEttOnBx(&D, bx, 0, 1, 1);
	c.drawSection.DrawGuardWall(&D, bx);
	for (long g = 0; g < bridge.GetGirdersu(); ++g)
	{
		CPlateBasicIndex* pMatch = bx->GetBxMatchByCrossBeam(bridge.GetGirder(g), 0);
		if (pMatch == nullptr)
			continue;
		c.drawCross.DrawHStiffFront(&D, pMatch, 1);
		c.drawCross.DrawHStiffFront(&D, pMatch, 0);
	}
	SetEnv(c.pData, &D, kElementDim);
}

void LabelGirderPairs(CDavaro& D, const CDararIzidurApp& bridge)
{
	D.SetCalcExtRect();
	const CDRect rc = D.GetExtRect();
	// Above the highest point of the section and its dimension chains.
	const double yText = std::max(rc.top, rc.bottom) + D.GetTextHeight();
	for (long i = 0; i + 1 < bridge.GetGirdersu(); ++i)
	{
		CString s;
		s.Format("< G%ld-G%ld >", i + 1, i + 2);
		const double x = (bridge.GetGirder(i)->m_dGirderCenter + bridge.GetGirder(i + 1)->m_dGirderCenter) / 2;
		D.TextOutA(x, yText, s);
	}
}
} // namespace CrossMemberPreview
