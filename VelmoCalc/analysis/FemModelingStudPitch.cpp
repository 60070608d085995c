// The stud pitch in use at a station, from the girder's stud zone table.
#include "VelmoCalc/analysis/FemModelingCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <algorithm>
#include <cmath>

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

long CFemModelingCalc::GetUseStudSuByStation(long nG, double dSta, int bOuter) const
{
	CDararIzidurApp* pBridge = GetBridge();
	const CPlateGirderApp* pGir = pBridge ? GetGirder(nG) : nullptr;
	const CPlateSangSeDo* pS = pGir ? pGir->GetSangse() : nullptr;
	if (!pS)
		return 0;
	const long* pCount = pS->StudSpaceCount();
	const double* pSpace = pS->StudSpace();
	long nTotal = 0;
	for (int i = 0; i < CPlateSangSeDo::kTable; ++i)
		nTotal += std::max(pCount[i], 0L);
	// The runs start at the girder's own start, where the layout lays them.
	const double d = dSta - pGir->GetSSS(OFF_STT_GIRDER);
	long nPassed = 0;
	double x = 0.0;
	for (int i = 0; i < CPlateSangSeDo::kTable; ++i)
	{
		const long n = std::max(pCount[i], 0L);
		const double dRun = n * pSpace[i];
		if (x + dRun >= d)
		{
			if (pSpace[i] > 0.0 && d > x)
				nPassed += std::min(n, (long)std::floor((d - x) / pSpace[i]));
			break;
		}
		nPassed += n;
		x += dRun;
	}
	// The side follows the span the station lies in, girder by girder.
	const bool bFirstSpan = pBridge->m_nQtyJigan < 2 || dSta <= pGir->GetStationOnJijum(1);
	const bool bBefore = bFirstSpan == (bOuter != 0);
	return bBefore ? nPassed : nTotal - nPassed;
}
