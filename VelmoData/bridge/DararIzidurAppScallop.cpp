#include "VelmoData/bridge/DararIzidurApp.h"

#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

double CDararIzidurApp::GetScallopRadius(double dT1, double dT2) const
{
	const CPlateSangSeDo* pSangse = m_pCRGirder ? m_pCRGirder->GetSangse() : NULL;
	if (pSangse == NULL)
		return 0.0;
	const double dLimit = CPlateSangSeDo::kScallopThickLimit;
	return pSangse->GetScallopRadius(dT1 > dLimit || dT2 > dLimit ? 1 : 0);
}
