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

namespace plate_weld
{
// fem and stress hold the section values of the place (their section maps
// filled); bPositive picks the composite section of fem, else the cracked
// section of stress.  On a TU girder under positive moment the binding
// concrete above the weld line counts with the slab (below the flange's
// underside it lies inside the weld line).  0 where the maps hold no deck.
double DeckFirstMomentAboveWeld(CFemModelingCalc& fem, CFemStressCalc& stress, bool bPositive, bool bTU);
}  // namespace plate_weld
