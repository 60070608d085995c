#include <DelvoConfig/EnvRegist.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace
{
std::mutex g_mutex;
std::map<long, long> g_ints;
std::map<long, double> g_doubles;
std::map<long, CString> g_texts;

long DefaultInt(long nEntry)
{
	switch (nEntry)
	{
	case 0:   // the environment is set up
	case 4:   // tool tips
	case 6:   // output statistics message
	case 11:  // thickness-jump check of the flange zones
	case 15:  // auto-save
		return 1;
	default:
		return 0;
	}
}
}

CEnvRegist::CEnvRegist(const CEnvRegist&)
{
}

CEnvRegist::~CEnvRegist() = default;

long CEnvRegist::LoadEnvInt(long nEntry, LPCTSTR lpszDefault) const
{
	std::lock_guard<std::mutex> lock(g_mutex);
	auto it = g_ints.find(nEntry);
	if (it != g_ints.end())
		return it->second;
	if (lpszDefault != nullptr && *lpszDefault != 0 && nEntry != 0 && nEntry != 4 && nEntry != 6 && nEntry != 11 &&
	    nEntry != 15)
		return std::atol(lpszDefault);
	return DefaultInt(nEntry);
}

double CEnvRegist::LoadEnvDouble(long nEntry) const
{
	std::lock_guard<std::mutex> lock(g_mutex);
	auto it = g_doubles.find(nEntry);
	return it != g_doubles.end() ? it->second : 0.0;
}

CString CEnvRegist::LoadEnvStr(long nEntry) const
{
	std::lock_guard<std::mutex> lock(g_mutex);
	auto it = g_texts.find(nEntry);
	return it != g_texts.end() ? it->second : CString();
}

void CEnvRegist::SaveEnvInt(long nEntry, long nValue)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	g_ints[nEntry] = nValue;
}

void CEnvRegist::SaveEnvDouble(long nEntry, double dValue)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	g_doubles[nEntry] = dValue;
}

void CEnvRegist::SaveEnvStr(long nEntry, LPCTSTR lpszValue)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	g_texts[nEntry] = lpszValue ? lpszValue : "";
}

void CEnvRegist::ResetSavedValues()
{
	std::lock_guard<std::mutex> lock(g_mutex);
	g_ints.clear();
	g_doubles.clear();
	g_texts.clear();
}
