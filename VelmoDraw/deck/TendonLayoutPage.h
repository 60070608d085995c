#pragma once
// The transverse tendon layout sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CTendonLayoutPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
