#include "VelmoCalc/design/WeldDeckMoment.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include <algorithm>
#include <cmath>

namespace plate_weld
{
double DeckFirstMomentAboveWeld(CFemModelingCalc& fem, CFemStressCalc& stress, bool bPositive, bool bTU)
{
	double Q = 0.0;
	if (bPositive && bTU)
	{
		// The slab, and the binding concrete above the weld line (the
		// flange's underside): it stands from S2 below the flange's top to
		// t − S2 above it.  Heights from the flange's top, the composite
		// axis Yvsu below it.
		Q = fem.GetMapValueSecCo("ApNd") * fem.GetMapValueSecCo("Dvd");
		const double W = fem.GetMapValueSecCo("BindConWidth"), t = fem.GetMapValueSecCo("BindConThick");
		const double S2 = fem.GetMapValueSecCo("BindConDis"), tf = fem.GetMapValueSecCo("FLANGE_T_UP");
		const double Ac = fem.GetMapValueSecCo("Ac"), ApNc = fem.GetMapValueSecCo("ApNc");
		const double zLow = std::max(-S2, -tf), zTop = t - S2;
		if (W > 0.0 && zTop > zLow && Ac > 0.0 && ApNc > 0.0)
		{
			const double A = W * (zTop - zLow) * ApNc / Ac;
			Q += A * ((zLow + zTop) / 2.0 + fem.GetMapValueSecCo("Yvsu"));
		}
	}
	else if (bPositive)
		Q = fem.GetMapValueSecCo("Acs_SUM") * fem.GetMapValueSecCo("dvc");
	else
		Q = stress.GetMapValueSecStress("Aru") * stress.GetMapValueSecStress("Yvru") +
		    stress.GetMapValueSecStress("Arl") * stress.GetMapValueSecStress("Yvrl");
	return std::isfinite(Q) && Q > 0.0 ? Q : 0.0;
}
}  // namespace plate_weld
