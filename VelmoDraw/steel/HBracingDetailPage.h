#pragma once
// The horizontal-bracing detail sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CHBracingDetailPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
