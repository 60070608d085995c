#pragma once
// The field-splice detail sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class CSpliceDetailPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
