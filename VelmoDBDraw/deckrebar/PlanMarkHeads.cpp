/*
 * Keeps a per-thread chain of nested scopes, each storing the mark-list heads it has built, so
 * that asking again for the same deck and span costs a search instead of another build.
 */
#include "VelmoDBDraw/deckrebar/PlanMarkHeads.h"

namespace
{
thread_local CPlanMarkHeads* t_pCurrent = nullptr;
bool g_bKept = true;
} // namespace

CPlanMarkHeads::CPlanMarkHeads() : m_pOuter(t_pCurrent) { t_pCurrent = this; }

CPlanMarkHeads::~CPlanMarkHeads() { t_pCurrent = m_pOuter; }

const CRimvoData::MarkList& CPlanMarkHeads::Head(CRimvoData* pDeck, long nJigan)
{
	for (const auto& e : m_arrEntry)
		if (e->pDeck == pDeck && e->nJigan == nJigan)
			return e->list;
	// Each entry has its own allocation, so a reference handed out earlier stays valid when the
	// vector grows.
	auto e = std::make_unique<Entry>();
	e->pDeck = pDeck;
	e->nJigan = nJigan;
	pDeck->MakeRebarMarkPosPlanHead(nJigan, e->list);
	++m_nMade;
	m_arrEntry.push_back(std::move(e));
	return m_arrEntry.back()->list;
}

CPlanMarkHeads* CPlanMarkHeads::Current() { return g_bKept ? t_pCurrent : nullptr; }

void CPlanMarkHeads::SetKept(bool bKept) { g_bKept = bKept; }

bool CPlanMarkHeads::Kept() { return g_bKept; }
