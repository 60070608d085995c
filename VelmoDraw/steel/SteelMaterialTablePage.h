#pragma once
// The steel material table.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CSteelMaterialTablePage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
