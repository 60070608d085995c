#pragma once
// What the TU deck drawer reads of the bridge, the girder and the TU deck
// data for one girder, gathered once per operation (internal to the
// drawer's sources).

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

class CDararIzidurApp;
class CDataManage;
class CDavaro;
class CDelvoOptionStd;
class CLineInfo;
class CPlateBasicIndex;
class CPlateGirderApp;
class CRimvoData;
class CRimvoDataTU;

namespace deck_tu_draw
{
// The TU data's per-girder slots.
constexpr long kMaxTUGirders = 20;

struct TUValues
{
	CDararIzidurApp* pBridge = nullptr;
	CRimvoData* pDeck = nullptr;
	CRimvoDataTU* pTU = nullptr;
	CDelvoOptionStd* pOpt = nullptr;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBxStt = nullptr;
	CPlateBasicIndex* pBxEnd = nullptr;
	CLineInfo* pLine = nullptr;  // line "G%d" of the girder (may be null)
	long nG = 0;
	double sStt = 0.0, sEnd = 0.0;  // girder start and end stations
	double D = 0.0;                 // girder offset from the alignment
	CDPoint vStt, vEnd;             // deck end directions (point kinds 1 and 9)
	double b = 0.0, h = 0.0, S1 = 0.0, S2 = 0.0, T = 0.0, C1 = 0.0, C2 = 0.0;
	double alpha = 0.0;             // chamfer reference angle (degrees)
	double K1 = 0.0, K2 = 0.0;      // span layout end lengths (slab to girder end)
	double e = 0.0, Sc = 0.0, Uc = 0.0, Dc = 0.0, Hc = 0.0, Hd = 0.0, Ah = 0.0, Le = 0.0;
	double P = 0.0, pH = 0.0, Aw = 0.0, Ad = 0.0;
	long E = 1;                     // at least 1
	long nSk = 0, nA = 0, nH = 0;
	double dSt = 0.0, dEnd = 0.0, dTop = 0.0, dBot = 0.0, dSide = 0.0, dCorner = 0.0, dH = 0.0;
	int bMarkSwitch = 0;

	// Spacing of the longitudinal bars across the width.
	double Spacing() const { return (b - 2.0 * Sc) / static_cast<double>(E); }
	// Marks wanted: the sheets, or the previews with the mark switch on.
	bool MarksWanted(int bInput) const { return bInput == 0 || bMarkSwitch != 0; }
};

// Fills v for girder nG; false (v partly filled) for bad input: no data
// root, bridge, deck data or TU data, nG outside 0 .. 19, or a girder
// without a start or end Bx.
bool ReadTUValues(CDataManage* pDM, long nG, TUValues& v);

// The girder name "G%d" with the index + 1 put into fmt.
CString TUName(const char* fmt, long nG);

// Applies element nElement to the drawing (nothing without an option object).
void ApplyElement(CDelvoOptionStd* pOpt, CDavaro* pDom, long nElement);

// Whether the angle counts as chamfered: ≤ α (low) or ≥ 180 - α (high).
inline bool IsChamferLow(double ang, double alpha) { return ang <= alpha; }
inline bool IsChamferHigh(double ang, double alpha) { return ang >= 180.0 - alpha; }
}  // namespace deck_tu_draw
