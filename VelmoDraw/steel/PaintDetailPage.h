#pragma once
// The paint detail sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CPaintDetailPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
