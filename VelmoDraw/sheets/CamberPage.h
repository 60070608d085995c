#pragma once
// The camber sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CCamberPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
