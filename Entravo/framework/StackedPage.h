#pragma once
// A page of a stacked step (TStackedDialog): a child dialog shown at the
// place of the step's placeholder control, one page at a time.  Enter and
// Escape never close a page.

#include <Xtreme/ResizeDialog.h>

class TStackedPage : public CXTResizeDialog
{
public:
	explicit TStackedPage(UINT nIDD, CWnd* pParent = nullptr) : CXTResizeDialog(nIDD, pParent) {}

	virtual void OnPreInitDialog() {}
	virtual void DrawInputDavaroView(BOOL bZoomAll) { (void)bZoomAll; }
	virtual void SetDataDefault() {}
	virtual void ApplyIdentityAllgirder() {}
	virtual void ApplyIdentityPart() {}
	virtual void ApplyIdentityAlljijum() {}
	virtual void ApplyIdentityExtra1() {}
	virtual void ApplyIdentityExtra2() {}
	virtual void ApplyIdentityExtra3() {}
	virtual void SetDataSave() {}
	virtual void SetDataInit() = 0;
	virtual void OnPageActivate() {}
	virtual void OnPageDeactivate() {}
	virtual void OnPageCreate() {}
	virtual void OnPageDestroy() {}

	// Kept for the owning step; the page itself does not use it.
	void* m_pUserData = nullptr;

protected:
	BOOL OnInitDialog() override
	{
		CXTResizeDialog::OnInitDialog();
		OnPreInitDialog();
		return TRUE;
	}
	void OnOK() override {}
	void OnCancel() override {}
};
