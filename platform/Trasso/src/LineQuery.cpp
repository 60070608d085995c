// Queries over the alignment that the input steps use to place the points
// where the plan and the profile change.
#include <Trasso/LineSplit.h>
#include <Trasso/VLine.h>

#include <algorithm>

namespace TrassoLineQuery
{
// Samples of the profile between two stations for its lowest point; the
// vertical curves are parabolas, so their lowest point lies at a VIP
// station or within a curve, and the samples include every VIP.
constexpr int kSamples = 200;
}

double CLineSplit::GetStationNextLineType(double dSta) const
{
	for (double d : {GetStationBtc(), GetStationBc(), GetStationEc(), GetStationEtc()})
		if (d > dSta)
			return d;
	return dSta;
}

long CVLine::GetJongDanVIP(double dSta) const
{
	for (long i = 0; i < GetQtyJong(); ++i)
		if (GetStationJong(i) > dSta)
			return i;
	return GetQtyJong();
}

double CVLine::GetMinSectionEL(double dSttSta, double dEndSta) const
{
	if (dEndSta < dSttSta)
		std::swap(dSttSta, dEndSta);
	double dMin = std::min(GetElevationPlanEl(dSttSta), GetElevationPlanEl(dEndSta));
	for (long i = 0; i < GetQtyJong(); ++i)
		if (GetStationJong(i) > dSttSta && GetStationJong(i) < dEndSta)
			dMin = std::min(dMin, GetElevationPlanEl(GetStationJong(i)));
	const double dStep = (dEndSta - dSttSta) / TrassoLineQuery::kSamples;
	for (int k = 1; dStep > 0 && k < TrassoLineQuery::kSamples; ++k)
		dMin = std::min(dMin, GetElevationPlanEl(dSttSta + dStep * k));
	return dMin;
}
