#pragma once
// The prestress of a transverse tendon at one design section of a 1 m
// strip of deck by the closed-form code formulas: jacking stress, friction,
// anchorage set, elastic shortening, shrinkage, creep, relaxation and the
// top and bottom fibre stresses.  N, mm, MPa; angles in radians.  A pure
// function of its inputs, so the chain is checked on hand values.
//
// Divisions the formulas leave open (no tendon spacing, no tendon length,
// no friction loss, no section) give 0 in place of the quotient: every
// value stays a number.

namespace deck_prestress
{
struct PrestressInput
{
	bool bCentre = false;     // the slab between the girders (sagging); else a cantilever (hogging)
	double dThick = 0.0;      // t
	double dArea = 0.0;       // A
	double dInertia = 0.0;    // I
	double dModulus = 0.0;    // Z
	double dLevel = 0.0;      // L_ps, tendon level
	double dLength = 0.0;     // X, tendon length from the anchorage
	double dAlpha = 0.0;      // sum of the angle changes
	double dMomentPre = 0.0;  // M_d1, dead load before composite action
	double dMomentPost = 0.0; // M_d2, dead load after
	double dMomentDesign = 0.0;  // M_D
	double dFpu = 0.0;
	double dFpy = 0.0;
	double dEp = 0.0;
	double dEc = 0.0;
	double dWobble = 0.0;     // k, per m
	double dCurvature = 0.0;  // mu, per radian
	double dSlip = 0.0;       // anchorage set, mm
	double dHumidity = 0.0;   // RH, %
	double dStrandArea = 0.0; // one strand, mm²
	double dStrands = 0.0;    // strands per tendon
	double dSpacing = 0.0;    // tendon spacing along the bridge, mm
};

struct PrestressResult
{
	double dFpj = 0.0;        // jacking stress
	double dQty = 0.0;        // m, tendons per metre
	double dAp = 0.0;         // area of one tendon
	double dEcc = 0.0;        // e
	double dKxua = 0.0;
	double dFpf = 0.0;        // friction loss
	double dDp = 0.0;         // friction force loss per mm of tendon
	double dLset = 0.0;       // length influenced by the anchorage set
	double dDeltaP = 0.0;     // force loss at the anchorage
	double dPi = 0.0;
	double dFpi = 0.0;
	double dFan = 0.0;        // set loss at the section
	double dPiCen = 0.0;
	double dFpiCen = 0.0;
	double dFanCen = 0.0;     // set loss at the anchorage
	double dFpt1 = 0.0;
	double dPt = 0.0;
	double dFcgp = 0.0;
	double dFpel = 0.0;       // elastic shortening
	double dFpt = 0.0;
	double dFpsh = 0.0;       // shrinkage
	double dFcds = 0.0;
	double dFpcr = 0.0;       // creep
	double dFpr = 0.0;        // relaxation
	double dFpe = 0.0;        // effective stress
	double dPl = 0.0;         // force after the instantaneous losses
	double dMl = 0.0;
	double dPe = 0.0;         // effective force
	double dMe = 0.0;
	double dUpper = 0.0;      // top fibre at transfer
	double dLower = 0.0;
	double dUpperD = 0.0;     // top fibre under the design load
	double dLowerD = 0.0;
};

PrestressResult SolvePrestress(const PrestressInput& in);
}  // namespace deck_prestress
