#pragma once
// The bearing layout sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CShoeLayoutPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
