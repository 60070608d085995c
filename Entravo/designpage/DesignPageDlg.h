#pragma once
// Step 30001 "기초설정": a stacked step whose pages come with its own work.
// Until then it has no pages, says it is not valid (Next and Previous pass
// it) and shows only its caption when it is opened all the same.

#include "Entravo/framework/StackedDialog.h"
#include "Entravo/framework/StepTemplate.h"

class CDesignPageDlg : public TStackedDialog
{
public:
	enum { IDD = 12041 };
	// The frame at whose corner the pages stand.
	enum : UINT { IDC_PAGE_PLACE = 13100 };
	CDesignPageDlg() : TStackedDialog(IDC_PAGE_PLACE, IDD)
	{
		AfxRegisterStepTemplate(IDD, "기초설정", 300, 40,
		                        {{(UINT)-1, "LTEXT", "기초설정", 7, 7, 286, 12, 0},
		                         {IDC_PAGE_PLACE, "GROUPBOX", "", 7, 22, 286, 14, 0}});
	}
	BOOL IsValid() override { return FALSE; }
	TStackedPage* CreatePage(UINT nPageID) override
	{
		(void)nPageID;
		return nullptr;
	}
};
