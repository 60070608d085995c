#include "VelmoCalc/design/WeldDeckMoment.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoCalc/stress/SecStressKeys.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/design/PlateDesigCalc.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace plate_weld
{
namespace
{
// The binding concrete above the upper weld's line (the flange's
// underside), transformed by its modular ratio, about an axis dYu below the
// flange's top: it stands from S2 below that top to t − S2 above it.
double BindingConcreteAboveWeld(CFemModelingCalc& fem, double dYu)
{
	const double W = fem.GetMapValueSecCo("BindConWidth"), t = fem.GetMapValueSecCo("BindConThick");
	const double S2 = fem.GetMapValueSecCo("BindConDis"), tf = fem.GetMapValueSecCo("FLANGE_T_UP");
	const double Ac = fem.GetMapValueSecCo("Ac"), ApNc = fem.GetMapValueSecCo("ApNc");
	const double zLow = std::max(-S2, -tf), zTop = t - S2;
	if (!(W > 0.0 && zTop > zLow && Ac > 0.0 && ApNc > 0.0))
		return 0.0;
	const double A = W * (zTop - zLow) * ApNc / Ac;
	return A * ((zLow + zTop) / 2.0 + dYu);
}

// The shear of the stress map's stage slots from..to (N) in kN, in the
// sense of the total shear.
double StageShear(CFemStressCalc& stress, int nFrom, int nTo, double dSense)
{
	static const char* const kSlot[] = {nullptr, stress_key::kSph1, stress_key::kSph2, stress_key::kSph3,
	                                    stress_key::kSph4};
	double V = 0.0;
	for (int i = nFrom; i <= nTo; ++i)
		V += stress.GetMapValueSecStress(kSlot[i]);
	return dSense * V / 1000.0;
}
}  // namespace

double DeckFirstMomentAboveWeld(CFemModelingCalc& fem, CFemStressCalc& stress, bool bPositive, bool bTU)
{
	double Q = 0.0;
	if (bPositive && bTU)
		// The slab, and the binding concrete above the weld line; the
		// composite axis Yvsu below the flange's top.
		Q = fem.GetMapValueSecCo("ApNd") * fem.GetMapValueSecCo("Dvd") +
		    BindingConcreteAboveWeld(fem, fem.GetMapValueSecCo("Yvsu"));
	else if (bPositive)
		Q = fem.GetMapValueSecCo("Acs_SUM") * fem.GetMapValueSecCo("dvc");
	else
		Q = stress.GetMapValueSecStress("Aru") * stress.GetMapValueSecStress("Yvru") +
		    stress.GetMapValueSecStress("Arl") * stress.GetMapValueSecStress("Yvrl");
	return std::isfinite(Q) && Q > 0.0 ? Q : 0.0;
}

bool SteelStage::Given() const { return std::isfinite(dIs) && dIs > 0.0 && std::isfinite(dShear); }
bool SteelStage::GivenC() const
{
	return std::isfinite(dIc) && dIc > 0.0 && std::isfinite(dShearC) && std::isfinite(dYcu) && std::isfinite(dYcl) &&
	       std::isfinite(dQcu);
}

SteelStage ReadSteelStage(CFemModelingCalc& fem, CFemStressCalc& stress, double dSignedShear, bool bTU,
                          bool bPositive)
{
	SteelStage s;
	const double dSense = dSignedShear < 0.0 ? -1.0 : 1.0;
	const double Is = fem.GetMapValueSecCo(sec_key::kI33);
	if (!std::isfinite(Is) || !(Is > 0.0))
		return s;
	double Vs = 0.0;
	if (!bTU)
		Vs = dSense * stress.GetMapValueSecStress(stress_key::kShearPreDead) / 1000.0;
	else if (bPositive)
	{
		// The steel's own weight (slot 1) on the steel; the binding
		// concrete's weight once turned over, the turnover and the deck's
		// weight (slots 2 to 4) on the steel with its binding concrete,
		// whose axis lies Dvs above the steel's.
		Vs = StageShear(stress, 1, 1, dSense);
		const double Ic = fem.GetMapValueSecCo(sec_key::kIvc33), Dvs = fem.GetMapValueSecCo(sec_key::kDvsTU);
		if (std::isfinite(Ic) && Ic > 0.0 && std::isfinite(Dvs))
		{
			s.dShearC = StageShear(stress, 2, 4, dSense);
			s.dIc = Ic;
			s.dYcu = fem.GetMapValueSecCo(sec_key::kYsu) - Dvs;
			s.dYcl = std::fabs(fem.GetMapValueSecCo(sec_key::kYsl)) + Dvs;
			s.dQcu = BindingConcreteAboveWeld(fem, s.dYcu);
		}
	}
	else
		// Cracked: the dead loads before the deck's (slots 1 to 3) on the steel.
		Vs = StageShear(stress, 1, 3, dSense);
	if (!std::isfinite(Vs))
		return SteelStage();
	s.dShear = Vs;
	s.dIs = Is;
	s.dYsu = std::fabs(fem.GetMapValueSecCo(sec_key::kYsu));
	s.dYsl = std::fabs(fem.GetMapValueSecCo(sec_key::kYsl));
	return s;
}

StageMoments StageFirstMoments(const SteelStage& s, bool bUpper, double tf, double bf)
{
	StageMoments q;
	if (s.Given())
		q.dQs = FlangeFirstMoment(bUpper ? s.dYsu : s.dYsl, tf, bf);
	if (s.GivenC())
		q.dQc = FlangeFirstMoment(bUpper ? s.dYcu : s.dYcl, tf, bf) + (bUpper ? Round(s.dQcu, 0) : 0.0);
	return q;
}

double StagedWeldShearStress(double dShear, double dQv, double dIv, const SteelStage& s, const StageMoments& q,
                             double dThroat)
{
	if (!(dIv > 0.0) || !(dThroat > 0.0))
		return 0.0;
	if (!s.Any())
		return dShear * 1000.0 * dQv / (dIv * dThroat);
	double dFlow = 0.0, dRest = dShear;
	if (s.Given())
	{
		dFlow += s.dShear * 1000.0 * q.dQs / s.dIs;
		dRest -= s.dShear;
	}
	if (s.GivenC())
	{
		dFlow += s.dShearC * 1000.0 * q.dQc / s.dIc;
		dRest -= s.dShearC;
	}
	return (dRest * 1000.0 * dQv / dIv + dFlow) / dThroat;
}

CString StagedWeldFormula(const SteelStage& s, const StageMoments& q, int nDec)
{
	CString f;
	if (!s.Any())
	{
		f.Format("=ROUND(%%s*10^3*%%s/(%%s*%%s),%d)", nDec);
		return f;
	}
	// S less the early stages' shears on the row's Q/Iv, each early stage
	// on its own section's Q/I, written in as numbers.
	CString strLess, strEarly, t;
	if (s.Given())
	{
		t.Format("-(%.3f)", s.dShear);
		strLess += t;
		t.Format("+(%.3f)*10^3*%.0f/%.6E", s.dShear, q.dQs, s.dIs);
		strEarly += t;
	}
	if (s.GivenC())
	{
		t.Format("-(%.3f)", s.dShearC);
		strLess += t;
		t.Format("+(%.3f)*10^3*%.0f/%.6E", s.dShearC, q.dQc, s.dIc);
		strEarly += t;
	}
	f.Format("=ROUND(((%%s%s)*10^3*%%s/%%s%s)/%%s,%d)", (LPCTSTR)strLess, (LPCTSTR)strEarly, nDec);
	return f;
}
}  // namespace plate_weld
