#pragma once
// The other-detail sheet.  Registered with the page list now; it shows no
// page until its drawing is built.

#include <Drovan/DrawPage.h>

class COtherDetailPage : public CDrawPage
{
public:
	int CalcPageCount() override;
};
