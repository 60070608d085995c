#pragma once
// The vertical-bracing detail sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CVBracingDetailPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
