#include "VelmoCalc/deckdesign/CalcGeneral.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/crossmember/PlateFactChain.h"

#include <cmath>

namespace calc_general
{
// Upper width limits (m) of 0, 1, ... 10 design lanes.
constexpr double kLaneWidthLimit[] = {3.0, 6.0, 9.1, 12.8, 16.4, 20.1, 23.8, 27.4, 31.1, 34.7, 38.4};
constexpr double kLaneWidth = 3.0;
}  // namespace calc_general

long CCalcGeneral::GetQtyLane(double dWidth) const
{
	long n = 0;
	for (double dLimit : calc_general::kLaneWidthLimit)
	{
		if (dWidth < dLimit)
			return n;
		++n;
	}
	return (long)std::floor(dWidth / calc_general::kLaneWidth);
}

void CCalcGeneral::GetMaterial(CPlateBasicIndex* pBx, long nMarkBuje, CString& sGrade, CString& sSuffix) const
{
	sGrade.Empty();
	sSuffix.Empty();
	if (nMarkBuje < 0 || !m_pDataManage || !m_pDataManage->GetBridge())
		return;
	// Other members: the steel-section table's grade of that row.
	if (nMarkBuje > 2)
	{
		m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, CString(), sGrade, sSuffix);
		return;
	}
	if (!pBx)
		return;
	CPlateFactChain* pFact = pBx->GetFactChain(nMarkBuje, FALSE);
	if (!pFact)
		return;
	m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, pFact->m_strMaterial, sGrade, sSuffix);
}

CPlateBasicIndex* CCalcGeneral::GetCorrectBxIfTaper(long nG, double& dSta) const
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || nG < 0 || nG >= pBridge->GetGirdersu())
		return nullptr;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CPlateBxFinder findStt(pGir);
	CPlateBasicIndex* pStt = findStt.GetBxFirst(BX_STT_BENDING_UPPER);
	CPlateBxFinder findEnd(pGir);
	CPlateBasicIndex* pEnd = findEnd.GetBxFirst(BX_END_BENDING_UPPER);
	if (pStt != nullptr && dSta == pStt->GetStation())
	{
		dSta -= 30.0;
		return pGir->GetBxOnJijum(0);
	}
	if (pEnd != nullptr && dSta == pEnd->GetStation())
	{
		dSta += 30.0;
		return pGir->GetBxOnJijum(pBridge->m_nQtyJigan);
	}
	return pGir->GetBxByStation(dSta, 0);
}

// ---- deck formulas ---------------------------------------------------------------------

void CCalcGeneral::CalcMovingLoad_I(double dL, double& dI, double& dIRaw) const
{
	dIRaw = 15.0 / (dL + 40.0);
	dI = dIRaw > 0.3 ? 0.3 : dIRaw;
}

double CCalcGeneral::CalcCentPart_L() const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return 0.0;
	double dMax = 0.0;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		const double d = std::fabs(pBridge->GetGirder(g + 1)->m_dGirderCenter - pBridge->GetGirder(g)->m_dGirderCenter);
		dMax = d > dMax ? d : dMax;
	}
	return dMax;
}

double CCalcGeneral::GetWidthBodoDeadLoad(int isLeft, CPlateBasicIndex*) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr)
		return 0.0;
	const _CALC_PART_TABLE& t = pCalc->m_PartTable[isLeft ? 0 : 1];
	return t.m_nSidewalk ? t.m_dSidewalk[0] : 0.0;
}
