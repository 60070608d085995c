#pragma once
// The alignment data sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CAlignmentDataPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
