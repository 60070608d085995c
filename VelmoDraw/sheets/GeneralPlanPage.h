#pragma once
// The general plan sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CGeneralPlanPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
