#pragma once
// What the pages of the deck sheets (slab general, slab reinforcement,
// transverse tendon and TU girder) share: the sheet manager that owns them,
// the bridge it draws and its drawing options.

#include <Drovan/DrawPage.h>

class CDararIzidurApp;
class CVelmoDrawStd;
struct CSheetOptions;

class CDeckSheetPage : public CDrawPage
{
public:
	CVelmoDrawStd* GetStd() const;
	// The bridge the sheets draw; null without a manager.
	CDararIzidurApp* GetBridge() const;
	// The sheet manager's options; the defaults without a manager.
	const CSheetOptions& Opt() const;
};
