#pragma once
// What the pages of the deck sheets (slab general, slab reinforcement,
// transverse tendon and TU girder) and of the general plan, bearing layout,
// field splice and other detail sheets share: the sheet manager that owns them, the
// bridge it draws, its drawing options and the drawing elements' styles.

#include <Drovan/DrawPage.h>

class CDararIzidurApp;
class CDavaro;
class CVelmoDrawStd;
struct CSheetOptions;

class CVelmoSheetPage : public CDrawPage
{
public:
	CVelmoDrawStd* GetStd() const;
	// The bridge the sheets draw; null without a manager.
	CDararIzidurApp* GetBridge() const;
	// The sheet manager's options; the defaults without a manager.
	const CSheetOptions& Opt() const;
	// The element's layer, colour and line style from the manager's
	// configuration.
	void Env(CDavaro* pDom, long nElement) const;
};
