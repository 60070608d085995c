#pragma once
// What the pages of the bracing and painting detail sheets share: the
// sheet manager that owns them, its data, bridge and drawing options, the
// page's number in its sheet, the drawing elements' styles, and the stop
// check and progress line of the page manager.

#include <Drovan/DrawPage.h>

#include <mfc/Afx.h>

class CDavaro;
class CDararIzidurApp;
class CDataManage;
class CVelmoDrawStd;
struct CSheetOptions;

class CSteelSheetPage : public CDrawPage
{
public:
	CVelmoDrawStd* GetStd() const;
	CDataManage* GetData() const;
	CDararIzidurApp* GetBridge() const;
	// The sheet manager's options; the defaults without a manager.
	const CSheetOptions& Opt() const;
	// Page number within the sheet (1 for the first page).
	long GetPageInSheet() const;
	// The element's layer, colour and line style; nothing on a null drawing.
	void Env(CDavaro* pDom, long nElement) const;
	// Throws (a CException, as the page manager expects) once the user stops.
	void CheckStop();
	void Progress(const CString& sText, double dPercent);
};
