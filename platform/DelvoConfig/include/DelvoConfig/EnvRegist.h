#pragma once
// Program environment settings kept per user (numbered entries).  A copy
// keeps no state of the object it was made from: every object reads the
// settings anew.
//
// Entries read by number: 0 environment set up, 1 and 2 view settings
// (1 the base-view mode), 3 cursor size in percent, 4 tool tips, 6 output
// statistics message, 8 plan rotation in previews, 10 reopen drawing mode,
// 11 thickness-jump check of the flange zones after Apply, 15 auto-save; text entries 0 (installation folder) and 2 (font folder).
// Until the environment pages store values, every entry answers its
// documented default (0 = 1: set up, 4 = 1, 6 = 1, 11 = 1: check on, 15 = 1: auto-save on,
// the others 0 or empty); values saved in this run are answered instead.

#include <mfc/Afx.h>

class CEnvRegist
{
public:
	CEnvRegist() = default;
	CEnvRegist(const CEnvRegist& src);
	CEnvRegist& operator=(const CEnvRegist&) { return *this; }
	virtual ~CEnvRegist();

	// The entry as a number; the default text is used when the entry has
	// no value of its own.
	long LoadEnvInt(long nEntry, LPCTSTR lpszDefault = NULL) const;
	double LoadEnvDouble(long nEntry) const;
	CString LoadEnvStr(long nEntry) const;
	void SaveEnvInt(long nEntry, long nValue);
	void SaveEnvDouble(long nEntry, double dValue);
	void SaveEnvStr(long nEntry, LPCTSTR lpszValue);
	// Forgets every value saved in this run (tests).
	static void ResetSavedValues();
};
