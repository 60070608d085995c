#pragma once
// The deck's share of the first moment that loads the upper flange-to-web
// weld.  The slab's horizontal shear reaches the web through the studs, the
// upper flange and its welds: about the neutral axis of the section the
// shear acts on, Q of the upper weld is the flange's A·y plus the deck's,
// the slab's transformed area under positive moment and the reinforcement
// of the cracked section under negative moment (도로교설계기준 3.5.2,
// 강합성 거더의 수평전단흐름 v = S·Q / I).  Left out, the composite axis
// standing just below the slab makes the flange's own Q a fraction of the
// weld's load.  The lower weld has nothing of the deck outside it.

class CFemModelingCalc;
class CFemStressCalc;

#include <mfc/Afx.h>

namespace plate_weld
{
// fem and stress hold the section values of the place (their section maps
// filled); bPositive picks the composite section of fem, else the cracked
// section of stress.  On a TU girder under positive moment the binding
// concrete above the weld line counts with the slab (below the flange's
// underside it lies inside the weld line).  0 where the maps hold no deck.
double DeckFirstMomentAboveWeld(CFemModelingCalc& fem, CFemStressCalc& stress, bool bPositive, bool bTU);

// The shear flow of a composite girder's flange-to-web welds by stage
// (도로교설계기준 3.5, 합성형의 수평전단흐름): each load acts on the section
// that stands when it is placed,
//   υ = (Ss·Qs/Is + Sc·Qc/Ic + Sv·Qv/Iv) / Σa,   Sv = S − Ss − Sc.
// Plate girder: Ss the dead shear before the deck hardens, on the steel
// section; no Sc.  TU girder, as its flange stresses are staged: the
// steel's own weight on the steel section (Ss), then the loads placed after
// the binding concrete hardens and before the deck does on the steel with
// its binding concrete (Sc, modular ratio of that concrete); under negative
// moment the binding concrete and the deck are cracked and every dead load
// before the deck's on the steel section (Ss).  The rest of S goes on the
// row's composite (or cracked) section.  Shears in the sense of the
// governing total shear S (kN; negative where a stage relieves S); the Y
// are the distances from a stage's axis to the flanges' outer faces.
struct SteelStage
{
	double dShear = 0.0, dIs = 0.0, dYsu = 0.0, dYsl = 0.0;
	// TU girder under positive moment: the steel with its binding concrete;
	// dQcu the binding concrete's first moment above the upper weld about
	// that section's axis (mm³).
	double dShearC = 0.0, dIc = 0.0, dYcu = 0.0, dYcl = 0.0, dQcu = 0.0;
	// The steel stage, and the stage of the steel with its binding concrete.
	bool Given() const;
	bool GivenC() const;
	bool Any() const { return Given() || GivenC(); }
};
// fem and stress hold the section values of the place (stress for the
// moment sign bPositive there); dSignedShear the total shear with its sign
// (kN).
SteelStage ReadSteelStage(CFemModelingCalc& fem, CFemStressCalc& stress, double dSignedShear, bool bTU,
                          bool bPositive);
// The first moments of a flange (thickness tf, width bf) about the axes of
// the two early stages, Qs and Qc; 0 for a stage not given.  The upper
// weld's Qc holds the binding concrete above it.
struct StageMoments
{
	double dQs = 0.0, dQc = 0.0;
};
StageMoments StageFirstMoments(const SteelStage& s, bool bUpper, double tf, double bf);
// υ (MPa) of the two welds of throat sum dThroat: S in kN, Q in mm³, I in
// mm⁴; q the flange's first moments about the early stages' axes.
// Without a stage S·Q/(Iv·Σa); 0 without Iv or a throat.
double StagedWeldShearStress(double dShear, double dQv, double dIv, const SteelStage& s, const StageMoments& q,
                             double dThroat);
// The spreadsheet formula of υ over the cells S, Qv, Iv and Σa, in this
// order (four %s), the early stages written in as their values; rounded
// to nDec decimals.
CString StagedWeldFormula(const SteelStage& s, const StageMoments& q, int nDec);
}  // namespace plate_weld
