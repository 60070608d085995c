#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/DelvoOptionStd.h>

namespace draw_cross
{
constexpr long kEnvOutline = 22;
constexpr int kCrossPoints = 10;
// The front view types: 2 with the vertical stiffener, 1 without the
// restraint concrete.
constexpr long kTypeWithVStiff = 2;
constexpr long kTypeNoBindConc = 1;
}  // namespace draw_cross

void CVelmoDrawCross::DrawGirderFront(CDavaro* pDom, CPlateBasicIndex* pBx, long nType)
{
	if (pDom == nullptr || pBx == nullptr || m_pDataManage == nullptr)
		return;
	CVelmoDrawDanmyun danmyun(m_pDataManage);
	CDavaro dom(pDom);
	if (m_pDataManage->GetOptionStd() != nullptr)
		m_pDataManage->GetOptionStd()->SetEnvType(&dom, draw_cross::kEnvOutline, 0, -1);
	danmyun.DrawGirderOnBx(&dom, pBx, 0, 0);
	if (nType == draw_cross::kTypeWithVStiff)
		danmyun.DrawVStiffOnBx(&dom, pBx);
	*pDom << dom;
	const CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	if (pBridge != nullptr && pBridge->IsTUGir() && nType != draw_cross::kTypeNoBindConc)
		danmyun.DrawGirderBindConc(pDom, pBx, 0);
}

void CVelmoDrawCross::DrawCRBeamTotalFrontOnBx(CDavaro* pDom, CPlateBasicIndex* pBx, int nA, int nOption, int nB)
{
	(void)nA;
	(void)nOption;
	(void)nB;
	const CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	const CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
	if (pDom == nullptr || pCr == nullptr || m_pDataManage == nullptr)
		return;
	CDPoint xy[draw_cross::kCrossPoints];
	pCr->GetCrossXyDom(xy);
	CDavaro dom(pDom);
	if (m_pDataManage->GetOptionStd() != nullptr)
		m_pDataManage->GetOptionStd()->SetEnvType(&dom, draw_cross::kEnvOutline, 0, -1);
	dom.MoveTo(xy[0]);
	for (int i = 1; i < draw_cross::kCrossPoints; ++i)
		dom.LineTo(xy[i]);
	dom.LineTo(xy[0]);
	*pDom << dom;
}
