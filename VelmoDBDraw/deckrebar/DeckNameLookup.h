#pragma once
// The one way the deck drawers look up bar records and mark-position lists
// by their Korean names.  A name the generation did not make draws no mark
// and raises nothing, so a spelling slip would go unseen; every lookup that
// finds nothing is therefore reported to the miss log while one is alive
// (tests open one around a drawing and compare the misses with the ones
// the data explains).  Names are UTF-8 and compared as plain text.

#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <map>
#include <string>

class CRebar;
class CRimvoData;
class CRimvoDataTU;

namespace deck_lookup
{
// The bar record named sName, or null (a miss).
CRebar* FindRebar(const CRimvoData* pDeck, const CString& sName);
CRebar* FindRebarTU(const CRimvoDataTU* pDeckTU, const CString& sName);
// The mark positions of span nJigan named sName; empty when the list has no
// such entry or the entry has no points (a miss either way: nothing can be
// marked).
CDPointArray FindMarkPos(const CRimvoData* pDeck, long nJigan, const CString& sName);
// Reports a miss of a name looked up some other way (the kind says what
// was looked for: "bar", "marks" ...).
void NoteMissedName(const char* szKind, const CString& sName);

// A bar or position name filled from its format (the numbers as int, as
// the formats of the deck data's names read them).
inline CString NameFmt(const char* f, const char* t)
{
	CString s;
	s.Format(f, t);
	return s;
}
inline CString NameFmt(const char* f, int a)
{
	CString s;
	s.Format(f, a);
	return s;
}
inline CString NameFmt(const char* f, int a, int b)
{
	CString s;
	s.Format(f, a, b);
	return s;
}
inline CString NameFmt(const char* f, const char* t, int a)
{
	CString s;
	s.Format(f, t, a);
	return s;
}
inline CString NameFmt(const char* f, const char* t, int a, int b)
{
	CString s;
	s.Format(f, t, a, b);
	return s;
}

// Collects the misses while it lives (one at a time; the last opened wins,
// closing restores the one before).  Lookups are counted per kind and name.
class CDeckNameMissLog
{
public:
	CDeckNameMissLog();
	~CDeckNameMissLog();
	CDeckNameMissLog(const CDeckNameMissLog&) = delete;
	CDeckNameMissLog& operator=(const CDeckNameMissLog&) = delete;

	// "kind:name" -> number of misses.
	const std::map<std::string, int>& GetMisses() const { return m_misses; }
	// Names missed, whatever the kind.
	std::map<std::string, int> GetMissedNames() const;
	void Clear() { m_misses.clear(); }

private:
	friend void NoteMissedName(const char* szKind, const CString& sName);
	std::map<std::string, int> m_misses;
	CDeckNameMissLog* m_pPrev = nullptr;
};
}  // namespace deck_lookup
