// The stud pitch in use at a station, from the girder's stud zone table.
#include "VelmoCalc/analysis/FemModelingCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

double CFemModelingCalc::GetUseBasePitchByStation(long nG, double dSta, int bEnd) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge)
		return 0.0;
	if (bEnd)
	{
		const CPlateGirderApp* pCentre = pBridge->GetGirder(-1);
		const CPlateSangSeDo* pS = pCentre ? pCentre->GetSangse() : nullptr;
		return pS ? pS->GetStudMinSpace() : 0.0;
	}
	const CPlateGirderApp* pGir = GetGirder(nG);
	const CPlateSangSeDo* pS = pGir ? pGir->GetSangse() : nullptr;
	if (!pS)
		return 0.0;
	const double dDis = dSta - pGir->GetStationStt();
	double dSum = 0.0;
	for (int i = 1; i < CPlateSangSeDo::kTable; ++i)
	{
		dSum += pS->StudBaseLength()[i];
		if (dSum >= dDis)
			return pS->StudBaseSpace()[i];
	}
	return 0.0;
}
