#pragma once
// What the deck texts share: formatting into a CString, the data they read
// through the writer, and the number-or-dash form of a value whose divisor
// is zero.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "Entravo/stressout/ShownCheck.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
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

// The check of a value against its limit as the text prints them, which
// the deck texts share with the bracing checks.
using shown_check::FormatDecimals;
using DeckSigns = shown_check::ShownSigns;
using shown_check::kAsciiSigns;
using shown_check::kWideSigns;
inline double DeckShown(double v, int n) { return shown_check::Shown(v, n); }
using DeckShownCheck = shown_check::ShownVerdict;
using shown_check::CompareGlyph;
using shown_check::ShownAtLeast;
using shown_check::ShownAtMost;
using shown_check::ShownCheck;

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
