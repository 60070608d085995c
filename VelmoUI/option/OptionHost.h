#pragma once
// What the option sheet and its pages reach of the document: the store, the
// bridge, the names of the sheet families, the remembered page and the sheet
// manager's notices.  The document fills it (the sheet manager lives in a
// library the option pages do not link), and a test can record the notices.

#include <mfc/Afx.h>

#include <functional>

class CDataManage;
class CWnd;
class COptionStd;

struct COptionHost
{
	COptionStd* m_pOptionStd = nullptr;
	CDataManage* m_pDataManage = nullptr;
	// The names of the 18 sheet families, in the sheet manager's order.
	const CStringArray* m_pSheetTitles = nullptr;
	// The page the sheet opens on next time (not stored in the project).
	int* m_pSavedOptionPage = nullptr;

	// The pages of sheet family nFamily are stale.
	std::function<void(long nFamily)> SetModified;
	// Every sheet family is stale.
	std::function<void()> SetModifiedAll;
	// The drawing frame is read anew from this file when next drawn.
	std::function<void(const CString& strDogakFile)> ReloadDogak;
	// The window the sheet belongs to (the drawing view).
	std::function<CWnd*()> GetParentWnd;
	// The project holds unsaved changes.
	std::function<void()> SetDocModified;

	BOOL IsTUGirderBridge() const;
};
