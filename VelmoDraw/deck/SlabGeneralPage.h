#pragma once
// The slab general sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CSlabGeneralPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
