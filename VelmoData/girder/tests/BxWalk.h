#pragma once
// The searches by station done the long way, walking the girder's Bx list
// with the finder, and a check that the girder's own searches give the same
// Bx for every station at, just beside and halfway between the Bx.

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velmo_test
{
// The Bx of the mask nearest to dSta: at the first Bx past dSta, it or the
// one before, equal distances to the later; the last when none lies past.
inline CPlateBasicIndex* WalkBxByStation(CPlateGirderApp* pGir, double dSta, uint64_t dwMask)
{
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pPrev = nullptr;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx; pBx = finder.GetBxNext())
	{
		if (dSta < pBx->GetStation())
		{
			if (pPrev == nullptr)
				return pBx;
			return std::fabs(pBx->GetStation() - dSta) > std::fabs(dSta - pPrev->GetStation()) ? pPrev : pBx;
		}
		pPrev = pBx;
	}
	return pPrev;
}

inline CPlateBasicIndex* WalkBxByStationDir(CPlateGirderApp* pGir, double dSta, long nDir, uint64_t dwMask)
{
	if (nDir == 0)
		return WalkBxByStation(pGir, dSta, dwMask);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pPrev = nullptr;
	CPlateBasicIndex* pNext = nullptr;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx; pBx = finder.GetBxNext())
	{
		if (pBx->GetStation() >= dSta)
		{
			pNext = pBx;
			break;
		}
		pPrev = pBx;
	}
	return nDir > 0 ? (pNext ? pNext : pPrev) : pPrev;
}

inline std::vector<void*> WalkWithin(CPlateGirderApp* pGir, double dSta1, double dSta2, uint64_t dwMask)
{
	std::vector<void*> arr;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx; pBx = finder.GetBxNext())
		if (dSta1 <= pBx->GetStation() && pBx->GetStation() <= dSta2)
			arr.push_back(pBx);
	return arr;
}

// The stations to ask at: every Bx's own, the doubles just before and
// after it, halfway to the next Bx of each mask (a tie), and far outside.
inline std::vector<double> StationsToAsk(CPlateGirderApp* pGir, const std::vector<uint64_t>& masks)
{
	std::vector<double> arr = {-1.0e9, 1.0e9, 0.0};
	for (uint64_t m : masks)
	{
		CPlateBxFinder finder(pGir);
		const CPlateBasicIndex* pPrev = nullptr;
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(m); pBx; pPrev = pBx, pBx = finder.GetBxNext())
		{
			const double s = pBx->GetStation();
			if (m == masks.front())
			{
				arr.push_back(s);
				arr.push_back(std::nextafter(s, -std::numeric_limits<double>::infinity()));
				arr.push_back(std::nextafter(s, std::numeric_limits<double>::infinity()));
			}
			if (pPrev)
				arr.push_back((pPrev->GetStation() + s) / 2.0);
		}
	}
	return arr;
}

// The flange or web piece (nKind 0 upper, 1 lower, 2 web) that a Bx at dSta
// lies on, walked: the last link of the kind on a splice, girder start or
// change Bx of the kind before the first Bx at or past dSta; the first piece
// when none.
inline const CPlateFactChain* WalkFactChain(CPlateGirderApp* pGir, double dSta, long nKind)
{
	static const uint64_t kChange[3] = {BX_UPPERFLANGE, BX_LOWERFLANGE, BX_WEB};
	const uint64_t dwMask = BX_SPLICE | BX_STT_GIRDER | kChange[nKind];
	long nSeq = 0;
	for (POSITION pos = pGir->GetPOSHead(); pos != NULL; pos = pGir->GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = pGir->GetBx(pos);
		if (pBx->GetStation() >= dSta)
			break;
		if (pBx->IsState(dwMask) && pBx->GetObjLinkSeq(nKind) >= 0)
			nSeq = pBx->GetObjLinkSeq(nKind);
	}
	CPlateBxObjArray* pArr = pGir->GetLKArr(nKind);
	if (pArr == NULL || nSeq >= pArr->GetSize())
		return NULL;
	return static_cast<const CPlateFactChain*>(pArr->GetAt(nSeq));
}

// The piece before every Bx of the list and before a Bx of the girder at
// every station asked, against the walk; the number of differences.
inline long CountFactChainDifferences(CPlateGirderApp* pGir, const std::string& what)
{
	long nDiff = 0;
	for (POSITION pos = pGir->GetPOSHead(); pos != NULL; pos = pGir->GetPOSNext(pos, 1))
		for (long nKind = 0; nKind < 3; ++nKind)
		{
			const CPlateBasicIndex* pBx = pGir->GetBx(pos);
			if (pBx->GetFactChain(nKind, FALSE) != WalkFactChain(pGir, pBx->GetStation(), nKind) && ++nDiff < 5)
				ADD_FAILURE() << what << ": piece " << nKind << " before the Bx at " << pBx->GetStation();
		}
	CPlateBasicIndex probe;
	probe.Create(pGir);
	for (double s : StationsToAsk(pGir, {0, BX_SPLICE, BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB}))
	{
		probe.SetStation(s);
		for (long nKind = 0; nKind < 3; ++nKind)
			if (probe.GetFactChain(nKind, FALSE) != WalkFactChain(pGir, s, nKind) && ++nDiff < 5)
				ADD_FAILURE() << what << ": piece " << nKind << " at " << s;
	}
	return nDiff;
}

// The n-th support Bx against a walk of the finder, for n from -1 to past
// the last; the number of differences.
inline long CountSupportBxDifferences(CPlateGirderApp* pGir, const std::string& what)
{
	std::vector<CPlateBasicIndex*> walked;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUM); pBx; pBx = finder.GetBxNext())
		walked.push_back(pBx);
	long nDiff = 0;
	for (long n = -1; n <= (long)walked.size() + 1; ++n)
	{
		CPlateBasicIndex* pWalked = n >= 0 && n < (long)walked.size() ? walked[(size_t)n] : nullptr;
		if (pGir->GetBxOnJijum(n) != pWalked && ++nDiff < 5)
			ADD_FAILURE() << what << ": support Bx " << n;
	}
	return nDiff;
}

// The first Bx of the mask on pOther in the match column, walked; pLast the
// last Bx of the mask passed on the way (all of them when none matches).
inline CPlateBasicIndex* WalkMatch(CPlateGirderApp* pOther, uint64_t dwMask, long nCol, CPlateBasicIndex*& pLast)
{
	pLast = nullptr;
	CPlateBxFinder finder(pOther);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx; pBx = finder.GetBxNext())
	{
		pLast = pBx;
		if (pBx->GetMatchCol() == nCol)
			return pBx;
	}
	return nullptr;
}

// The Bx of pGir matched on pOther by cross-section line (cross member,
// vertical stiffener, either), against the walk; the number of differences.
inline long CountMatchDifferences(CPlateGirderApp* pGir, CPlateGirderApp* pOther, const std::string& what)
{
	long nDiff = 0;
	CPlateBasicIndex* pLast = nullptr;
	for (POSITION pos = pGir->GetPOSHead(); pos != NULL; pos = pGir->GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = pGir->GetBx(pos);
		const long nCol = pBx->GetMatchCol();
		CPlateBasicIndex* pCross = WalkMatch(pOther, BX_CROSSBEAM_VBRACING, nCol, pLast);
		bool bSame = pBx->GetBxMatchByCrossBeam(pOther, TRUE) == pCross &&
		             pBx->GetBxMatchByCrossBeam(pOther, FALSE) == (pCross ? pCross : pLast);
		bSame = bSame && pBx->GetBxMatchByVStiff(pOther) == WalkMatch(pOther, BX_VSTIFF, nCol, pLast);
		bSame = bSame && pBx->GetBxMatchBySection(pOther) == WalkMatch(pOther, BX_VSTIFF | BX_CROSSBEAM_VBRACING, nCol, pLast);
		if (!bSame && ++nDiff < 5)
			ADD_FAILURE() << what << ": match of the Bx at " << pBx->GetStation() << ", column " << nCol;
	}
	return nDiff;
}

// Every search of the girder against the walk; the number of differences.
inline long CountSearchDifferences(CPlateGirderApp* pGir, const std::vector<uint64_t>& masks, const std::string& what)
{
	long nDiff = 0;
	const std::vector<double> stations = StationsToAsk(pGir, masks);
	for (uint64_t m : masks)
		for (double s : stations)
		{
			for (long nDir : {-1L, 0L, 1L})
			{
				CPlateBasicIndex* pWalked = WalkBxByStationDir(pGir, s, nDir, m);
				if (pGir->GetBxByStationDir(s, nDir, m) != pWalked && ++nDiff < 5)
					ADD_FAILURE() << what << ": mask " << m << " station " << s << " dir " << nDir;
			}
			if (pGir->GetBxByStation(s, m) != WalkBxByStation(pGir, s, m) && ++nDiff < 5)
				ADD_FAILURE() << what << ": nearest, mask " << m << " station " << s;
			if (pGir->GetBx(pGir->GetPOSByStation(s, m)) != WalkBxByStation(pGir, s, m) && ++nDiff < 5)
				ADD_FAILURE() << what << ": node, mask " << m << " station " << s;
			CPtrArray arr;
			pGir->GetBxWithenStation(arr, s, s + 7500.0, m);
			std::vector<void*> got(arr.GetData(), arr.GetData() + arr.GetSize());
			if (got != WalkWithin(pGir, s, s + 7500.0, m) && ++nDiff < 5)
				ADD_FAILURE() << what << ": within, mask " << m << " from " << s;
		}
	return nDiff;
}
}  // namespace velmo_test
