#pragma once
// The turnover girder sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CTurnoverGirderPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
