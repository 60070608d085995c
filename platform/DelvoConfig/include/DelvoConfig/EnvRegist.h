#pragma once
// Program environment settings kept per user (numbered entries).  A copy
// keeps no state of the object it was made from: every object reads the
// settings anew.
//
// Entries read by number: 0 environment set up, 1 and 2 view settings
// (1 the base-view mode), 3 cursor size in percent, 4 tool tips, 6 output
// statistics message, 8 plan rotation in previews, 10 reopen drawing mode,
// 11 thickness-jump check of the flange zones after Apply, 15 auto-save;
// double entries 2 (a display setting of the view) and 3 (cursor size in
// percent); text entries 0 (installation folder) and 2 (font folder).
//
// The entries live in a profile (CEnvProfile) that the program gives at
// start, so that they survive a restart; without one they live for the run.
// An entry the profile has no value for answers its default: entry 0 is 0
// (never set up, so the first run offers the program options), 4, 6, 11
// and 15 are 1 (tool tips, statistics message, thickness check, auto-save
// on), the others 0 or empty.

#include <mfc/Afx.h>

#include <memory>

// Where the entries are kept.  Keys are the entry's kind and number
// ("Int0", "Double3", "Text2"); values are texts (numbers in C notation,
// texts in UTF-8).
class CEnvProfile
{
public:
	virtual ~CEnvProfile() = default;
	// FALSE when the profile holds no value under the key.
	virtual BOOL Read(LPCTSTR lpszKey, CString& strValue) const = 0;
	virtual void Write(LPCTSTR lpszKey, LPCTSTR lpszValue) = 0;
	// Removes every entry.
	virtual void RemoveAll() = 0;
};

class CEnvRegist
{
public:
	CEnvRegist() = default;
	CEnvRegist(const CEnvRegist& src);
	CEnvRegist& operator=(const CEnvRegist&) { return *this; }
	virtual ~CEnvRegist();

	// The entry as a number; the default text is used when the entry has
	// no value of its own (entries 4, 6, 11 and 15 keep their own default).
	long LoadEnvInt(long nEntry, LPCTSTR lpszDefault = NULL) const;
	double LoadEnvDouble(long nEntry) const;
	CString LoadEnvStr(long nEntry) const;
	void SaveEnvInt(long nEntry, long nValue);
	void SaveEnvDouble(long nEntry, double dValue);
	void SaveEnvStr(long nEntry, LPCTSTR lpszValue);

	// The profile the entries live in from now on (null: this run only).
	// The program sets it at start; the previous one is returned.
	static std::shared_ptr<CEnvProfile> SetProfile(std::shared_ptr<CEnvProfile> pProfile);
	static std::shared_ptr<CEnvProfile> GetProfile();
	// Forgets every value of the current profile or of this run (tests).
	static void ResetSavedValues();
};
