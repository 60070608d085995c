#include "VelmoData/bridge/PlateBxFinder.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr uint64_t kAllFlags = ~static_cast<uint64_t>(0);
constexpr int kBothStart = 0x1;
constexpr int kBothEnd = 0x2;
}  // namespace

CPlateBxFinder::CPlateBxFinder(CPlateGirderApp* pGir)
	: m_pGir(pGir), m_dwFlag(0), m_posPrev(NULL), m_posNext(NULL), m_posHead(NULL), m_posTail(NULL), m_posCur(NULL),
	  m_posEnd(NULL), m_bForward(TRUE), m_bIncludeStart(TRUE), m_bIncludeEnd(TRUE), m_nCount(0), m_nBothPos(0)
{
}

CPlateBxFinder::~CPlateBxFinder() = default;

CPlateBasicIndex* CPlateBxFinder::BxAt(POSITION pos) const
{
	return (pos != NULL && m_pGir != NULL) ? m_pGir->GetBx(pos) : NULL;
}

CPlateBasicIndex* CPlateBxFinder::GetBx() const
{
	return BxAt(m_posCur);
}

BOOL CPlateBxFinder::IsMatch(POSITION pos) const
{
	return BxAt(pos)->IsState(m_dwFlag);
}

POSITION CPlateBxFinder::Step(POSITION pos) const
{
	return m_pGir->GetPOSNext(pos, m_bForward ? 1 : -1);
}

POSITION CPlateBxFinder::GetPOSFirst(uint64_t dwMask, POSITION posStart, POSITION posEnd, BOOL bIncludeStart,
	BOOL bIncludeEnd)
{
	return First(dwMask, posStart, posEnd, bIncludeStart, bIncludeEnd, TRUE);
}

POSITION CPlateBxFinder::GetPOSLast(uint64_t dwMask, POSITION posStart, POSITION posEnd, BOOL bIncludeStart,
	BOOL bIncludeEnd)
{
	return First(dwMask, posStart, posEnd, bIncludeStart, bIncludeEnd, FALSE);
}

CPlateBasicIndex* CPlateBxFinder::GetBxFirst(uint64_t dwMask, CPlateBasicIndex* pBxStart, CPlateBasicIndex* pBxEnd,
	BOOL bIncludeStart, BOOL bIncludeEnd)
{
	return BxAt(First(dwMask, pBxStart ? pBxStart->GetPOS() : NULL, pBxEnd ? pBxEnd->GetPOS() : NULL, bIncludeStart,
		bIncludeEnd, TRUE));
}

CPlateBasicIndex* CPlateBxFinder::GetBxLast(uint64_t dwMask, CPlateBasicIndex* pBxStart, CPlateBasicIndex* pBxEnd,
	BOOL bIncludeStart, BOOL bIncludeEnd)
{
	return BxAt(First(dwMask, pBxStart ? pBxStart->GetPOS() : NULL, pBxEnd ? pBxEnd->GetPOS() : NULL, bIncludeStart,
		bIncludeEnd, FALSE));
}

POSITION CPlateBxFinder::First(uint64_t dwMask, POSITION posStart, POSITION posEnd, BOOL bIncludeStart,
	BOOL bIncludeEnd, BOOL bForward)
{
	m_dwFlag = dwMask ? dwMask : kAllFlags;
	m_posEnd = posEnd;
	m_bForward = bForward;
	m_posHead = m_posTail = NULL;
	m_posPrev = m_posNext = m_posCur = NULL;
	m_nCount = 0;
	if (m_pGir == NULL)
		return NULL;

	if ((m_nBothPos & kBothStart) != 0)
	{
		m_posHead = posStart;
		bIncludeStart = TRUE;
	}
	else
	{
		for (POSITION pos = m_pGir->GetPOSHead(); pos != NULL; pos = m_pGir->GetPOSNext(pos, 1))
			if (IsMatch(pos))
			{
				m_posHead = pos;
				break;
			}
	}
	if ((m_nBothPos & kBothEnd) != 0)
		bIncludeEnd = TRUE;
	else
	{
		for (POSITION pos = m_pGir->GetPOSTail(); pos != NULL; pos = m_pGir->GetPOSNext(pos, -1))
			if (IsMatch(pos))
			{
				m_posTail = pos;
				break;
			}
	}
	m_bIncludeStart = bIncludeStart;
	m_bIncludeEnd = bIncludeEnd;

	if (posStart != NULL)
		m_posCur = GetCurrentPOSToSearch(posStart, m_bIncludeStart);
	else
		m_posCur = GetCurrentPOSToSearch(m_bForward ? m_pGir->GetPOSHead() : m_pGir->GetPOSTail(), TRUE);
	m_posPrev = m_posCur;
	m_posNext = m_posCur ? GetCurrentPOSToSearch(m_posCur, FALSE) : NULL;
	return m_posCur;
}

POSITION CPlateBxFinder::GetCurrentPOSToSearch(POSITION pos, BOOL bIncludeCurrent) const
{
	if (pos == NULL)
		return NULL;
	if (m_posEnd != NULL && pos == m_posEnd)
		return bIncludeCurrent ? pos : NULL;
	if (!bIncludeCurrent)
		pos = Step(pos);
	else if ((m_nBothPos & kBothStart) != 0)
		return pos;
	for (; pos != NULL; pos = Step(pos))
	{
		const BOOL bMatch = IsMatch(pos);
		if (m_posEnd != NULL && pos == m_posEnd)
		{
			if (bMatch)
				return m_bIncludeEnd ? pos : NULL;
			return (m_nBothPos & kBothEnd) != 0 ? pos : NULL;
		}
		if (bMatch)
			return pos;
	}
	return NULL;
}

POSITION CPlateBxFinder::NextOne()
{
	m_posPrev = m_posCur;
	m_posCur = m_posNext;
	m_posNext = m_posCur ? GetCurrentPOSToSearch(m_posCur, FALSE) : NULL;
	++m_nCount;
	return m_posCur;
}

POSITION CPlateBxFinder::GetPOSNext(long n)
{
	if (n <= 0)
		return m_posCur;
	POSITION pos = NULL;
	for (long i = 0; i < n; ++i)
	{
		pos = NextOne();
		if (pos == NULL)
			return NULL;
	}
	return pos;
}

CPlateBasicIndex* CPlateBxFinder::GetBxNext(long n)
{
	return BxAt(GetPOSNext(n));
}

long CPlateBxFinder::GetCountByFlag(uint64_t dwMask) const
{
	if (m_posCur == NULL || m_pGir == NULL)
		return 0;
	const uint64_t dwFlag = dwMask ? dwMask : kAllFlags;
	long n = 0;
	for (POSITION pos = m_posCur; pos != NULL; pos = Step(pos))
	{
		const BOOL bEnd = (m_posEnd != NULL && pos == m_posEnd);
		if (bEnd && !m_bIncludeEnd)
			break;
		if (BxAt(pos)->IsState(dwFlag))
			++n;
		if (bEnd)
			break;
	}
	return n;
}

// ---------------------------------------------------------------- station index

size_t CPlateBxStationIndex::Table::FirstAbove(double dSta) const
{
	if (bOrdered)
		return (size_t)(std::partition_point(sta.begin(), sta.end(), [dSta](double s) { return !(dSta < s); }) -
		                sta.begin());
	size_t i = 0;
	while (i < sta.size() && !(dSta < sta[i]))
		++i;
	return i;
}

size_t CPlateBxStationIndex::Table::FirstAtOrAbove(double dSta) const
{
	if (bOrdered)
		return (size_t)(std::partition_point(sta.begin(), sta.end(), [dSta](double s) { return !(s >= dSta); }) -
		                sta.begin());
	size_t i = 0;
	while (i < sta.size() && !(sta[i] >= dSta))
		++i;
	return i;
}

size_t CPlateBxStationIndex::Table::FirstNotBelow(double dSta) const
{
	if (bOrdered)
		return (size_t)(std::partition_point(sta.begin(), sta.end(), [dSta](double s) { return s < dSta; }) -
		                sta.begin());
	size_t i = 0;
	while (i < sta.size() && sta[i] < dSta)
		++i;
	return i;
}

std::shared_ptr<const CPlateBxStationIndex::Table> CPlateBxStationIndex::Get(const CPlateGirderApp* pGir,
	uint64_t dwMask) const
{
	const uint64_t dwFlag = dwMask ? dwMask : kAllFlags;
	std::lock_guard<std::mutex> lock(m_mutex);
	const uint64_t nStamp = CPlateBasicIndex::GetEditStamp();
	if (nStamp != m_nStamp)
	{
		m_tables.clear();
		m_nStamp = nStamp;
	}
	for (const std::shared_ptr<const Table>& p : m_tables)
		if (p->dwMask == dwFlag)
			return p;
	auto pTable = std::make_shared<Table>();
	pTable->dwMask = dwFlag;
	for (POSITION pos = pGir->GetPOSHead(); pos != NULL; pos = pGir->GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = pGir->GetBx(pos);
		if (!pBx->IsState(dwFlag))
			continue;
		const double s = pBx->GetStation();
		if (std::isnan(s) || (!pTable->sta.empty() && !(pTable->sta.back() <= s)))
			pTable->bOrdered = false;
		pTable->pos.push_back(pos);
		pTable->sta.push_back(s);
	}
	m_tables.push_back(pTable);
	return pTable;
}

void CPlateBxStationIndex::Drop()
{
	std::lock_guard<std::mutex> lock(m_mutex);
	m_tables.clear();
	m_nStamp = 0;
}
