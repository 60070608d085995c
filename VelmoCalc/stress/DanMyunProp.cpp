#include "VelmoCalc/stress/DanMyunProp.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

CDanMyunProp::CDanMyunProp(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx) : m_pCalcStd(pCalcStd), m_pBx(pBx)
{
	InitCalc();
}

void CDanMyunProp::InitCalc()
{
	CPlateGirderApp* pGir = m_pBx ? m_pBx->GetGirder() : nullptr;
	if (pGir && pGir->IsByunByStation(m_pBx->GetStation()))
		m_bByunDanMyun = 1;
}

long CDanMyunProp::GetIndexUsedMaterial() const
{
	if (m_JewonLeft.m_bUsed)
		return m_JewonLeft.m_nIndex;
	if (m_JewonRight.m_bUsed)
		return m_JewonRight.m_nIndex;
	return -1;
}
