#pragma once
// What the deck texts share: formatting into a CString, the data they read
// through the writer, and the number-or-dash form of a value whose divisor
// is zero.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/DeckShownCheck.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "common/text/Rounding.h"

#include <Tabwerk/XvRichEdit.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace deck_text
{
template <class... A>
CString DeckFmt(const char* szFormat, const A&... args)
{
	return stressout_lines::Fmt(szFormat, args...);
}

// A value printed with szFormat, or "-" when it could not be computed.
inline CString DeckNumOrDash(const char* szFormat, double v, bool bOk)
{
	return bOk ? DeckFmt(szFormat, v) : CString("-");
}

// The data the deck texts read; members are null when the writer has no
// input manager or data root.
struct DeckData
{
	explicit DeckData(const CPlateStressOut& out)
	{
		CGeneralBaseStd* pStd = out.GetStd();
		pDm = pStd ? pStd->GetDataManage() : nullptr;
		pCalc = pDm ? pDm->GetCalcData() : nullptr;
		pBridge = pDm ? pDm->GetBridge() : nullptr;
	}
	bool Ok() const { return pCalc != nullptr && pBridge != nullptr; }
	CDataManage* pDm = nullptr;
	CCalcData* pCalc = nullptr;
	CDararIzidurApp* pBridge = nullptr;
};

// The slab calculation a deck text runs on its data and the map of values
// that calculation fills.
struct DeckCalc
{
	explicit DeckCalc(const DeckData& d) : floor(d.pDm), map(10) {}
	double Get(const char* szKey) { return map[szKey]; }
	CCalcFloor floor;
	CCalcFloor::DeckMap map;
};

// The decimals a value format prints ("%.3f    kN.m    " prints 3); -1 for
// a format without them.
inline int FormatDecimals(const char* szFormat)
{
	const char* p = std::strstr(szFormat, "%.");
	if (!p || !std::isdigit((unsigned char)p[2]))
		return -1;
	return std::atoi(p + 2);
}

// The strict signs of a text: the full-width ones of the ultimate check
// lines, the ASCII ones of the rebar quantity and design report lines.
struct DeckSigns
{
	const char* szGreater;
	const char* szLess;
};
inline constexpr DeckSigns kWideSigns{"＞", "＜"};
inline constexpr DeckSigns kAsciiSigns{">", "<"};

// A value as printed with n decimals (Round, half up); a format without
// decimals (n < 0) prints it whole.  The deck design judges its stored
// verdicts the same way.
inline double DeckShown(double v, int n) { return deck_shown::Shown(v, n); }

// A check judged on its two values as printed, so that neither the sign nor
// the verdict contradicts the numbers a reader compares: the sign between
// them and whether the check passes.
struct DeckShownCheck
{
	const char* szGlyph;
	bool bOk;
};
// v printed with nV decimals against its limit a printed with nA, compared
// as the numbers printed.  Where they print the same number the check
// passes (the design rules' limits are inclusive) and the sign is the one
// of the check: "≥" (bAtLeast: v at least a) or "≤" (v at most a);
// otherwise the strict sign of the text, and the check passes when v lies
// on its side.
inline DeckShownCheck ShownCheck(double v, int nV, double a, int nA, bool bAtLeast, const DeckSigns& signs = kWideSigns)
{
	const double vS = DeckShown(v, nV), aS = DeckShown(a, nA);
	if (vS == aS)
		return {bAtLeast ? "≥" : "≤", true};
	return {vS > aS ? signs.szGreater : signs.szLess, bAtLeast == (vS > aS)};
}
// The sign alone, for lines that carry no verdict of their own.
inline const char* CompareGlyph(double v, int nV, double a, int nA, bool bAtLeast, const DeckSigns& signs = kWideSigns)
{
	return ShownCheck(v, nV, a, nA, bAtLeast, signs).szGlyph;
}
// v at least a, both printed with n decimals (사용철근량 ≥ 소요철근량, φMn ≥ Mu).
inline DeckShownCheck ShownAtLeast(double v, double a, int n, const DeckSigns& signs = kWideSigns)
{
	return ShownCheck(v, n, a, n, true, signs);
}
// v at most a, both printed with n decimals (a required area against the
// one laid, a ratio against its largest).
inline DeckShownCheck ShownAtMost(double v, double a, int n, const DeckSigns& signs = kWideSigns)
{
	return ShownCheck(v, n, a, n, false, signs);
}

inline void DeckText(CXvRichEdit& e, const CString& s) { e.AddText(s); }
inline void DeckMsg(CXvRichEdit& e, const CString& s, unsigned long cr = 0) { e.AddMsg(s, cr); }

// The portion heading of the prestress texts and of the ultimate check: the
// portion's name in black, the end mark of the tendon (by the fixed-end side
// of the model) and two line ends in red.
inline void PortionHeading(CXvRichEdit& e, long nSide, long nFixEnd)
{
	const char* szName = nSide == 0 ? "    좌측 캔틸레버부" : nSide == 1 ? "    우측 캔틸레버부" : "    슬래브 중앙부";
	DeckMsg(e, szName);
	const char* szMark = "";
	if (nSide == 0)
		szMark = nFixEnd <= 0 ? " (고정단)" : nFixEnd == 1 ? " (긴장단)" : "";
	else if (nSide == 1)
		szMark = nFixEnd <= 0 ? " (긴장단)" : nFixEnd == 1 ? " (고정단)" : "";
	DeckMsg(e, CString(szMark) + "\n\n", CPlateStressOut::kColorRed);
}

// Entry nIndex of a table of nominal bar diameters (mm); false and 0
// outside the table.
template <size_t N>
bool DeckTableDia(const double (&dTable)[N], int nIndex, double& dDia)
{
	const bool bOk = nIndex >= 0 && nIndex < (int)N;
	dDia = bOk ? dTable[nIndex] : 0.0;
	return bOk;
}

// The portion index a text reads (0, 1 or 2); anything else is the centre.
inline long DeckPortionOf(long nSide) { return nSide == 0 || nSide == 1 ? nSide : 2; }
}  // namespace deck_text
