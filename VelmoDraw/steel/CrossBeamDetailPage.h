#pragma once
// The cross-beam detail sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CCrossBeamDetailPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
