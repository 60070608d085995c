#pragma once
// The popups and pages that write their template as one table register it
// the first time a dialog of its id is made; a later dialog of the same id
// finds it and leaves it as it is.

#include <mfcwnd/DialogTemplate.h>

inline void AfxRegisterDialogTemplateOnce(const CDlgTemplate& tmpl)
{
	if (AfxFindDialogTemplate(tmpl.nIDD) == nullptr)
		AfxRegisterDialogTemplate(tmpl);
}
