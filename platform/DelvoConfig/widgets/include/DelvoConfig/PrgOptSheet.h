#pragma once
// The program options sheet: every environment entry the program reads
// (CEnvRegist), on three pages: "일반" (set-up, tool tips, messages, saving
// and reopening, the flange thickness check), "화면" (view mode, plan
// rotation, cursor size, display value) and "폴더" (installation and font
// folders).  OK writes the entries of the pages that were shown.  Opening
// the sheet completes the program's set-up: entry 0 is shown checked, and
// clearing it asks again at the next start.

#include <mfcwnd/PropertySheet.h>

#include <memory>
#include <vector>

// One environment entry offered by the sheet.
struct CPrgOptEntry
{
	enum Kind : char
	{
		kInt = 'I',    // a check box: on is 1, off 0
		kDouble = 'D', // a number box
		kText = 'T',   // a text box
	};
	Kind kind;
	long nEntry;
	int nPage;
	UINT nID;          // the control
	const char* label; // the Korean label
};

class CPrgOptPage;

class CPrgOptSheet : public CPropertySheet
{
public:
	enum : UINT
	{
		IDD_PAGE_GENERAL = 15201,
		IDD_PAGE_VIEW = 15202,
		IDD_PAGE_FOLDER = 15203,
	};

	CPrgOptSheet(LPCTSTR lpszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
	~CPrgOptSheet() override;

	// The entries in page order, one row per entry.
	static const std::vector<CPrgOptEntry>& Entries();

	// The value shown for an entry (the stored one; entry 0 is 1).
	double GetValue(long nEntry, CPrgOptEntry::Kind kind) const;
	CString GetText(long nEntry) const;

protected:
	// The sheet is made large enough for its largest page.
	HWND CreateDialogWindow(CWnd* pParentWnd) override;

private:
	friend class CPrgOptPage;
	std::vector<std::unique_ptr<CPrgOptPage>> m_pages;
	// One value per row of Entries().
	std::vector<int> m_checks;
	std::vector<CString> m_texts;
};
