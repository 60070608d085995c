// Grade of a piece at its Bx: girder plates carry their own grade, other
// pieces take the grade of their member kind changed by thickness.

#include "VelmoData/bridge/DararIzidurApp.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

CString CDararIzidurApp::GetMaterial(long nMarkBuje, CPlateBasicIndex* pBx, long nA, long nB)
{
	const long nCode = GetMarkBujeByMarkBujeAndBx(nMarkBuje, pBx);
	const CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : NULL;
	const double dThick = pGir ? pGir->GetThickJewon(nCode, pBx, nA, nB, 0, 1, 1) : 0.0;
	if (pBx != NULL && IsMaterialGirder(nMarkBuje))
	{
		const CPlateFactChain* pChain = pBx->GetFactChain(nMarkBuje, TRUE);
		if (pChain != NULL)
			return pChain->m_strMaterial;
	}
	return GetMaterialByThick(nCode, dThick);
}
