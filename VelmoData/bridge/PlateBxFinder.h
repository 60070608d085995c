#pragma once
// Walks one girder's Bx list forwards or backwards, visiting the Bx that
// carry at least one bit of a mask, optionally between two bounding Bx.
// Lives on the stack for one loop; must not outlive changes to the list.
//
//   CPlateBxFinder Finder(pGir);
//   for (CPlateBasicIndex* pBx = Finder.GetBxFirst(BX_SPLICE); pBx; pBx = Finder.GetBxNext())

#include <mfc/Afx.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CPlateGirderApp;
class CPlateBasicIndex;

class CPlateBxFinder
{
public:
	explicit CPlateBxFinder(CPlateGirderApp* pGir);
	CPlateBxFinder(const CPlateBxFinder&) = default;
	CPlateBxFinder& operator=(const CPlateBxFinder&) = default;
	virtual ~CPlateBxFinder();

	POSITION GetPOSFirst(uint64_t dwMask, POSITION posStart = NULL, POSITION posEnd = NULL, BOOL bIncludeStart = TRUE,
		BOOL bIncludeEnd = TRUE);
	POSITION GetPOSLast(uint64_t dwMask, POSITION posStart = NULL, POSITION posEnd = NULL, BOOL bIncludeStart = TRUE,
		BOOL bIncludeEnd = TRUE);
	CPlateBasicIndex* GetBxFirst(uint64_t dwMask, CPlateBasicIndex* pBxStart = NULL, CPlateBasicIndex* pBxEnd = NULL,
		BOOL bIncludeStart = TRUE, BOOL bIncludeEnd = TRUE);
	CPlateBasicIndex* GetBxLast(uint64_t dwMask, CPlateBasicIndex* pBxStart = NULL, CPlateBasicIndex* pBxEnd = NULL,
		BOOL bIncludeStart = TRUE, BOOL bIncludeEnd = TRUE);

	// n = 0: the current match; n steps otherwise (null once a step finds nothing).
	POSITION GetPOSNext(long n = 1);
	CPlateBasicIndex* GetBxNext(long n = 1);

	CPlateBasicIndex* GetBx() const;
	POSITION GetPOS() const { return m_posCur; }
	CPlateBasicIndex* GetBxFixPrev() const { return BxAt(m_posPrev); }
	CPlateBasicIndex* GetBxFixNext() const { return BxAt(m_posNext); }
	CPlateBasicIndex* GetBxFixHead() const { return BxAt(m_posHead); }
	CPlateBasicIndex* GetBxFixTail() const { return BxAt(m_posTail); }
	POSITION GetPOSFixPrev() const { return m_posPrev; }
	POSITION GetPOSFixNext() const { return m_posNext; }
	POSITION GetPOSFixHead() const { return m_posHead; }
	POSITION GetPOSFixTail() const { return m_posTail; }
	uint64_t GetFindFlag() const { return m_dwFlag; }
	long GetCurrentCount() const { return m_nCount; }
	long GetCountByFlag(uint64_t dwMask) const;
	long GetCountBx() const { return GetCountByFlag(m_dwFlag); }

	// Lets both bounds be visited although they do not match; set before the walk.
	void SetIncludeBothPos(BOOL b) { m_nBothPos = b ? 3 : 0; }
	void SetIncludeBothPos(BOOL b, BOOL) { SetIncludeBothPos(b); }

private:
	POSITION First(uint64_t dwMask, POSITION posStart, POSITION posEnd, BOOL bIncludeStart, BOOL bIncludeEnd,
		BOOL bForward);
	POSITION GetCurrentPOSToSearch(POSITION pos, BOOL bIncludeCurrent) const;
	POSITION NextOne();
	BOOL IsMatch(POSITION pos) const;
	POSITION Step(POSITION pos) const;
	CPlateBasicIndex* BxAt(POSITION pos) const;

	CPlateGirderApp* m_pGir;
	uint64_t m_dwFlag;
	POSITION m_posPrev;
	POSITION m_posNext;
	POSITION m_posHead;
	POSITION m_posTail;
	POSITION m_posCur;
	POSITION m_posEnd;
	BOOL m_bForward;
	BOOL m_bIncludeStart;
	BOOL m_bIncludeEnd;
	long m_nCount;
	int m_nBothPos;
};

// The Bx of one girder that carry a mask, in list order, with their
// stations: what a walk of the finder over the whole list visits, kept so
// that a search by station costs a bisection instead of a walk.  Each
// girder keeps one index; a mask's table is made on its first search and
// kept until any Bx or Bx list changes (CPlateBasicIndex::GetEditStamp),
// when every table of every girder is made again on its next search.
// Searches from several threads may share it.
class CPlateBxStationIndex
{
public:
	struct Table
	{
		uint64_t dwMask = 0;
		std::vector<POSITION> pos;
		std::vector<double> sta;
		// Stations never decrease along the list (and none is NaN): a
		// bisection finds what the walk finds.
		bool bOrdered = true;

		// The first entry whose station s has dSta < s (the count when none).
		size_t FirstAbove(double dSta) const;
		// The first entry whose station s has s >= dSta (the count when none).
		size_t FirstAtOrAbove(double dSta) const;
		// The first entry whose station s has not s < dSta (the count when none).
		size_t FirstNotBelow(double dSta) const;
	};

	CPlateBxStationIndex() = default;
	CPlateBxStationIndex(const CPlateBxStationIndex&) = delete;
	CPlateBxStationIndex& operator=(const CPlateBxStationIndex&) = delete;

	// The table of a mask (0: every Bx) over pGir's list, as the list now stands.
	std::shared_ptr<const Table> Get(const CPlateGirderApp* pGir, uint64_t dwMask) const;
	// Forgets every table.
	void Drop();

private:
	mutable std::mutex m_mutex;
	mutable uint64_t m_nStamp = 0;
	mutable std::vector<std::shared_ptr<const Table>> m_tables;
};
