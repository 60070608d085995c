#include "Entravo/detailcross/DetCrossBeamTypeDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

namespace DetCrossBeamRatio
{
// Web height of one cross beam from the girder height at its Bx.
void SetHeightByRatio(CPlateCrossBeam* pCr, double dRatioEnd, double dRatioGen, double dRatioMid)
{
	CSection* pSec = pCr ? pCr->GetSection() : nullptr;
	CPlateBasicIndex* pBx = pCr ? pCr->GetBx() : nullptr;
	if (pSec == nullptr || pBx == nullptr || pBx->GetGirder() == nullptr)
		return;
	const long nType = pSec->GetenType();
	const double dRatio = nType == CSection::SECTION_A ? dRatioEnd : nType == CSection::SECTION_P ? dRatioMid : dRatioGen;
	pCr->m_H = Round(pBx->GetGirder()->GetHeightGirder(pBx) * dRatio, -1);
}
}

void CDetCrossBeamTypeDlg::SetCrossBeamHeightByRatio(BOOL bAll, double dRatioEnd, double dRatioGen, double dRatioMid,
                                                     CPlateCrossBeam* pCrossBeam)
{
	if (!bAll)
	{
		DetCrossBeamRatio::SetHeightByRatio(pCrossBeam, dRatioEnd, dRatioGen, dRatioMid);
		return;
	}
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		{
			CSection* pSec = pBx->GetSection();
			if (pSec != nullptr && pSec->IsenDetType(CSection::SECDET_CROSSBEAM))
				DetCrossBeamRatio::SetHeightByRatio(pSec->GetCrossBeam(), dRatioEnd, dRatioGen, dRatioMid);
		}
	}
	SetDataInit();
	if (GetSafeHwnd() != nullptr)
		DrawInputDavaroView(FALSE);
}
