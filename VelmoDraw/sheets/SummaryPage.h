#pragma once
// The section summary sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CSummaryPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
