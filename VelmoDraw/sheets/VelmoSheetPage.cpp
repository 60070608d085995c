#include "VelmoDraw/sheets/VelmoSheetPage.h"

#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>

CVelmoDrawStd* CVelmoSheetPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CVelmoSheetPage::GetBridge() const { return GetStd() ? GetStd()->GetDrawnBridge() : nullptr; }

const CSheetOptions& CVelmoSheetPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

void CVelmoSheetPage::Env(CDavaro* pDom, long nElement) const
{
	if (GetStd() && GetStd()->m_pDelvoOptionStd)
		GetStd()->m_pDelvoOptionStd->SetEnvType(pDom, nElement, 0, -1);
}
