#pragma once
// What the deck texts share: formatting into a CString, the data they read
// through the writer, and the number-or-dash form of a value whose divisor
// is zero.

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <Tabwerk/XvRichEdit.h>

namespace deck_text
{
template <class... A>
CString DeckFmt(const char* szFormat, const A&... args)
{
	CString s;
	s.Format(szFormat, args...);
	return s;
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

inline void DeckText(CXvRichEdit& e, const CString& s) { e.AddText(s); }
inline void DeckMsg(CXvRichEdit& e, const CString& s, unsigned long cr = 0) { e.AddMsg(s, cr); }

// The portion index a text reads (0, 1 or 2); anything else is the centre.
inline long DeckPortionOf(long nSide) { return nSide == 0 || nSide == 1 ? nSide : 2; }
}  // namespace deck_text
