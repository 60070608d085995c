#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"

namespace deck_lookup
{
namespace
{
// The open log; the drawers run on their caller's thread, so one per thread.
thread_local CDeckNameMissLog* t_pMissLog = nullptr;
}  // namespace

CDeckNameMissLog::CDeckNameMissLog() : m_pPrev(t_pMissLog)
{
	t_pMissLog = this;
}

CDeckNameMissLog::~CDeckNameMissLog()
{
	t_pMissLog = m_pPrev;
}

std::map<std::string, int> CDeckNameMissLog::GetMissedNames() const
{
	std::map<std::string, int> out;
	for (const auto& [key, count] : m_misses)
		out[key.substr(key.find(':') + 1)] += count;
	return out;
}

void NoteMissedName(const char* szKind, const CString& sName)
{
	if (t_pMissLog == nullptr)
		return;
	++t_pMissLog->m_misses[std::string(szKind) + ":" + static_cast<const char*>(sName)];
}

CRebar* FindRebar(const CRimvoData* pDeck, const CString& sName)
{
	CRebar* pRB = pDeck ? pDeck->GetRebarByName(sName) : nullptr;
	if (pRB == nullptr)
		NoteMissedName("bar", sName);
	return pRB;
}

CRebar* FindRebarTU(const CRimvoDataTU* pDeckTU, const CString& sName)
{
	CRebar* pRB = pDeckTU ? pDeckTU->GetRebarByName(sName) : nullptr;
	if (pRB == nullptr)
		NoteMissedName("bar", sName);
	return pRB;
}

CDPointArray FindMarkPos(const CRimvoData* pDeck, long nJigan, const CString& sName)
{
	CDPointArray pts;
	if (pDeck)
		pts = pDeck->GetArrMarkPosPlanByName(nJigan, sName);
	if (pts.GetSize() == 0)
		NoteMissedName("marks", sName);
	return pts;
}
}  // namespace deck_lookup
