#include "VelmoDraw/deck/DeckSheetPage.h"

#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

CVelmoDrawStd* CDeckSheetPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CDeckSheetPage::GetBridge() const { return GetStd() ? GetStd()->GetDrawnBridge() : nullptr; }

const CSheetOptions& CDeckSheetPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}
