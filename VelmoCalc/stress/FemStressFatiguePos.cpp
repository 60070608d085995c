// Where the three fatigue check sections lie: the girder of the first one
// with its supports, and a tick with the section, joint and girder of each.
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Kelvo/FEMManage.h>

#include <Davaro/Davaro.h>

void CFemStressCalc::OutputOfFatigueCheckPos(CDavaro* pDom, BOOL bTitle, double dTextHeight)
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CDelvoOptionStd* pEnv = m_pDataManage->GetOptionStd();
	CFEMManage* pFEM = m_pCalcStd ? m_pCalcStd->GetModelingFemData(0) : nullptr;
	CDavaro dom(pDom);
	// Ticks, texts and heading stand paper millimetres off the girder line,
	// whatever the scale the caller draws at.
	if (pEnv)
		pEnv->SetEnvType(&dom, 22);
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	double x0 = 0.0;
	for (long i = 1; i <= 3; ++i)
	{
		long nElem = 0;
		double dRatio = 0.0;
		const long j = fem.GetMaxFatigueIndex(i, nElem, dRatio, 0);
		if (j < 0 || pFEM == nullptr || j >= pFEM->GetJointSize())
			continue;
		const CJoint* pJoint = pFEM->GetJoint((WORD)j);
		if (pJoint == nullptr || pJoint->m_nGirder < 0 || pJoint->m_nGirder >= pBridge->GetGirdersu())
			continue;
		// A joint between two points of the girder has no Bx of its own: its
		// station and girder stand for it.
		CPlateBasicIndex* pBx = m_pCalcStd->GetBxByJoint(pJoint);
		const double x = pBx ? pBx->GetStation() : pJoint->GetStation();
		CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : pBridge->GetGirder(pJoint->m_nGirder);
		const long nGirder = pBx ? pBx->GetNumberGirder() : pJoint->m_nGirder;
		if (i == 1 && pGir)
		{
			// The first section's girder sets the line and the origin.
			x0 = pGir->GetSSS(OFF_STT_SHOE);
			if (pEnv)
				pEnv->SetEnvType(&dom, 48);
			dom.LineTo(x0, 0.0, pGir->GetSSS(OFF_END_SHOE), 0.0);
			dom.SetTextAlignHorz(6);
			const double dOldHeight = dom.GetTextHeight(FALSE);
			dom.SetTextHeight(dTextHeight);
			for (long k = 0; k <= pBridge->m_nQtyJigan && k < CDararIzidur::kMaxJijum; ++k)
			{
				const double xs = pGir->GetStationOnJijum(k);
				dom.TextOut(xs, -dom.Always(10.0), pBridge->m_strJijumName[k]);
				dom.Triangle(xs, 0.0, 0.0, 0, 6.0);
			}
			dom.SetTextHeight(dOldHeight);
		}
		dom.LineTo(x, dom.Always(15.0), x, -dom.Always(15.0));
		CString t;
		t.Format("단면 %d", (int)i);
		dom.TextOut(x, dom.Always(17.0), t);
		t.Format("절점 %d (G%d)", (int)(j + 1), (int)(nGirder + 1));
		dom.TextOut(x, -dom.Always(20.0), t);
	}
	if (bTitle)
	{
		if (pEnv)
			pEnv->SetEnvType(&dom, 1);
		dom.SetTextAlignHorz(0);
		dom.TextOut(x0, dom.Always(25.0), "< 피로조사 단면위치 >");
	}
	dom.Move(-x0, 0.0);
	*pDom << dom;
}
