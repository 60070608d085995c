#pragma once
// The bracket and splice sizes a bolted cross-beam end starts from, written
// both by the defaults and by the recommendation of the option grid; the
// flange splice's bolt rows differ between them.

class CPlateCrossBeam;

void SetBoltedBracketSizes(CPlateCrossBeam* p, long nFlangeBoltRows);
