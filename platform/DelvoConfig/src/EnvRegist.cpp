#include <DelvoConfig/EnvRegist.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace
{
// The entries of a run without a profile.
class CRunProfile : public CEnvProfile
{
public:
	BOOL Read(LPCTSTR lpszKey, CString& strValue) const override
	{
		auto it = m_values.find(lpszKey);
		if (it == m_values.end())
			return FALSE;
		strValue = it->second.c_str();
		return TRUE;
	}
	void Write(LPCTSTR lpszKey, LPCTSTR lpszValue) override { m_values[lpszKey] = lpszValue ? lpszValue : ""; }
	void RemoveAll() override { m_values.clear(); }

private:
	std::map<std::string, std::string> m_values;
};

std::mutex g_mutex;
std::shared_ptr<CEnvProfile> g_pProfile;

CEnvProfile& Profile()
{
	static CRunProfile run;
	return g_pProfile ? *g_pProfile : run;
}

CString Key(const char* pszKind, long nEntry)
{
	CString s;
	s.Format("%s%ld", pszKind, nEntry);
	return s;
}

// Entries whose default is "on" whatever default text the caller gives.
bool HasOwnDefault(long nEntry)
{
	switch (nEntry)
	{
	case 4:   // tool tips
	case 6:   // output statistics message
	case 11:  // thickness-jump check of the flange zones
	case 15:  // auto-save
		return true;
	default:
		return false;
	}
}

// A stored number; a text that is no number counts as missing.
bool ParseLong(const CString& s, long& n)
{
	const char* p = s;
	char* end = nullptr;
	errno = 0;
	const long v = std::strtol(p, &end, 10);
	if (end == p || errno != 0)
		return false;
	while (*end == ' ' || *end == '\t')
		++end;
	if (*end != 0)
		return false;
	n = v;
	return true;
}

// Numbers are stored in C notation whatever the locale of the program.
bool ParseDouble(const CString& s, double& d)
{
	const char* p = s;
	const char* last = p + s.GetLength();
	while (p < last && (*p == ' ' || *p == '\t'))
		++p;
	while (last > p && (last[-1] == ' ' || last[-1] == '\t'))
		--last;
	double v = 0.0;
	const std::from_chars_result r = std::from_chars(p, last, v);
	if (r.ec != std::errc() || r.ptr != last)
		return false;
	d = v;
	return true;
}
}

CEnvRegist::CEnvRegist(const CEnvRegist&)
{
}

CEnvRegist::~CEnvRegist() = default;

std::shared_ptr<CEnvProfile> CEnvRegist::SetProfile(std::shared_ptr<CEnvProfile> pProfile)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	std::shared_ptr<CEnvProfile> pOld = std::move(g_pProfile);
	g_pProfile = std::move(pProfile);
	return pOld;
}

std::shared_ptr<CEnvProfile> CEnvRegist::GetProfile()
{
	std::lock_guard<std::mutex> lock(g_mutex);
	return g_pProfile;
}

long CEnvRegist::LoadEnvInt(long nEntry, LPCTSTR lpszDefault) const
{
	std::lock_guard<std::mutex> lock(g_mutex);
	CString s;
	long n = 0;
	if (Profile().Read(Key("Int", nEntry), s) && ParseLong(s, n))
		return n;
	if (HasOwnDefault(nEntry))
		return 1;
	if (lpszDefault != nullptr && *lpszDefault != 0)
		return std::atol(lpszDefault);
	return 0;
}

double CEnvRegist::LoadEnvDouble(long nEntry) const
{
	std::lock_guard<std::mutex> lock(g_mutex);
	CString s;
	double d = 0.0;
	return Profile().Read(Key("Double", nEntry), s) && ParseDouble(s, d) ? d : 0.0;
}

CString CEnvRegist::LoadEnvStr(long nEntry) const
{
	std::lock_guard<std::mutex> lock(g_mutex);
	CString s;
	return Profile().Read(Key("Text", nEntry), s) ? s : CString();
}

void CEnvRegist::SaveEnvInt(long nEntry, long nValue)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	CString s;
	s.Format("%ld", nValue);
	Profile().Write(Key("Int", nEntry), s);
}

void CEnvRegist::SaveEnvDouble(long nEntry, double dValue)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	// The shortest text that reads back as the same double.
	char buf[40];
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf - 1, dValue);
	*r.ptr = 0;
	Profile().Write(Key("Double", nEntry), buf);
}

void CEnvRegist::SaveEnvStr(long nEntry, LPCTSTR lpszValue)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	Profile().Write(Key("Text", nEntry), lpszValue ? lpszValue : "");
}

void CEnvRegist::ResetSavedValues()
{
	std::lock_guard<std::mutex> lock(g_mutex);
	Profile().RemoveAll();
}
