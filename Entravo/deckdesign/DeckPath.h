#pragma once
// The two design paths of the deck slab and which deck steps belong to
// which.  A transversely prestressed deck (the bridge's tendon switch on) is
// designed on its transverse frame model: modeling, load combinations and
// analysis results.  A reinforced-concrete deck is checked region by region
// on its rebar.  The one stored switch is the bridge's deck-report member,
// read through its accessor, so every step, the check list and the report
// agree on the path.
//
// A step that is off its path clears its used flag, so that its defaults are
// filled again when the user switches the path and comes back.

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include "VelmoData/bridge/DararIzidurApp.h"

namespace deck_path
{
// The bridge of the step's manager, or null while the step is not yet held.
inline CDararIzidurApp* BridgeOf(const CGeneralBaseDlg* pDlg)
{
	CGeneralBaseStd* pStd = pDlg != nullptr ? pDlg->GetStd() : nullptr;
	return pStd != nullptr ? pStd->GetBridge() : nullptr;
}

// TRUE when the deck is designed on its transverse frame model.
inline BOOL IsFrameModelPath(const CDararIzidurApp* pBridge)
{
	return pBridge != nullptr && pBridge->IsTendonOn();
}

// Modeling, load combinations and analysis results: valid only on the frame
// model path; off it the step forgets that it was visited.
inline BOOL FrameModelStepValid(CGeneralBaseDlg* pDlg)
{
	const BOOL bValid = IsFrameModelPath(BridgeOf(pDlg));
	if (!bValid && pDlg != nullptr)
		pDlg->SetUsedFlag(FALSE);
	return bValid;
}

// The rebar check: valid only on the reinforced-concrete path.
inline BOOL RebarStepValid(CGeneralBaseDlg* pDlg)
{
	CDararIzidurApp* pBridge = BridgeOf(pDlg);
	const BOOL bValid = pBridge != nullptr && !IsFrameModelPath(pBridge);
	if (!bValid && pDlg != nullptr)
		pDlg->SetUsedFlag(FALSE);
	return bValid;
}

// TRUE when the bridge has at least one transverse tendon layout entry.
inline BOOL HasTendonLayout(const CDararIzidurApp* pBridge)
{
	return pBridge != nullptr && pBridge->GetQtyTendon() != 0;
}
}  // namespace deck_path
