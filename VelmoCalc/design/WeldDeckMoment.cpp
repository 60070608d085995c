#include "VelmoCalc/design/WeldDeckMoment.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include <cmath>

namespace plate_weld
{
double DeckFirstMomentAboveWeld(CFemModelingCalc& fem, CFemStressCalc& stress, bool bPositive, bool bTU)
{
	double Q = 0.0;
	if (bPositive)
		Q = bTU ? fem.GetMapValueSecCo("ApNd") * fem.GetMapValueSecCo("Dvd")
		        : fem.GetMapValueSecCo("Acs_SUM") * fem.GetMapValueSecCo("dvc");
	else
		Q = stress.GetMapValueSecStress("Aru") * stress.GetMapValueSecStress("Yvru") +
		    stress.GetMapValueSecStress("Arl") * stress.GetMapValueSecStress("Yvrl");
	return std::isfinite(Q) && Q > 0.0 ? Q : 0.0;
}
}  // namespace plate_weld
