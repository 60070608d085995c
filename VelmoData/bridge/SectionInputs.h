#pragma once
// Two inputs of the girder section checks that no step types, read in one
// place by the stress calculation and the report alike:
//   L, the cross-beam spacing of warping and lateral buckling (mm): the
//   stored m_dCrossBeamTerm when set, else the cross-beam layout step's
//   spacing, read as that step reads it (5000 for 0);
//   aru and arl, the longitudinal deck rebar area per metre of slab width
//   over the supports (mm²/m): the stored area when set, else that of the
//   deck's bars over the intermediate supports (size index m_nISupRebar[i],
//   spacing m_dISupRebar[2 + i]), A x 1000 / spacing.

class CCalcData;
class CDararIzidurApp;

namespace section_inputs
{
double CrossBeamTerm(const CDararIzidurApp* pBridge);
// nLayer 0 the upper layer (aru), 1 the lower (arl); anything else 0.
double SupportRebarArea(const CCalcData* pCalc, int nLayer);
inline double RebarAreaUpper(const CCalcData* pCalc) { return SupportRebarArea(pCalc, 0); }
inline double RebarAreaLower(const CCalcData* pCalc) { return SupportRebarArea(pCalc, 1); }
}  // namespace section_inputs
