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
	// The zones run from the girder's own start, past the bridge's start
	// line by the slab-end and girder-end distances, as the stud layout lays
	// them.
	const double dDis = dSta - pGir->GetSSS(OFF_STT_GIRDER);
	double dSum = 0.0;
	// Zones 1 to 799 counted from 1: the table's first entry is the zone
	// that starts at the girder start.
	for (int i = 0; i < CPlateSangSeDo::kTable - 1; ++i)
	{
		dSum += pS->StudBaseLength()[i];
		if (dSum >= dDis)
			return pS->StudBaseSpace()[i];
	}
	return 0.0;
}
