#pragma once
// The slab reinforcement sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CSlabRebarPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
