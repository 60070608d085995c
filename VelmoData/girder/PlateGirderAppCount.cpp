// How many cross beams, vertical bracings, gussets and stiffeners a girder
// carries, at which Bx the n-th of them stands (n from 0, in station order),
// and the Bx of the same cross-section line on another girder.

#include "VelmoData/girder/PlateGirderApp.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"

#include <Trasso/LineInfo.h>

namespace
{
const CDPoint kSquare(0.0, 1.0);
// A support carries at most six support stiffeners.
constexpr long kMaxJijumStiff = 6;

long DetType(const CPlateBasicIndex* pBx)
{
	const CSection* pSec = pBx ? pBx->GetSection() : NULL;
	return pSec ? pSec->GetenDetType() : -1;
}

bool IsVBracing(const CSection* p) { return p->GetenDetType() == 1; }
bool IsTypeA(const CSection* p) { return p->GetenType() == 0; }
bool IsTypeP(const CSection* p) { return p->GetenType() == 1; }
bool IsTypeB(const CSection* p) { return p->GetenType() == 2; }
bool IsTypeC(const CSection* p) { return p->GetenType() == 3; }
}  // namespace

long CPlateGirderApp::GetQtyCrossBySectionType(long nType) const
{
	long n = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CSection* pSec = pBx->GetSection();
		if (pSec && pSec->GetenType() == nType)
			++n;
	}
	return n;
}

long CPlateGirderApp::GetQtyHGusset(int /*nUnused*/) const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	return finder.GetBxFirst(BX_HBRACINGGUSSET) ? finder.GetCountBx() : 0;
}

long CPlateGirderApp::GetQtyBracingReal() const
{
	long n = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_HBRACINGGUSSET); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CHBracingGusset* pGu = pBx->GetHBracingGusset();
		if (pGu && pGu->IsReal())
			++n;
	}
	return n;
}

long CPlateGirderApp::GetQtyCrossBeamVBracingHunch() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	long n = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
		if (IsCrossBeamBxHasHunch(pBx))
			++n;
	return n;
}

CPlateBasicIndex* CPlateGirderApp::GetBxCrossBeamHasHunch() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
		if (IsCrossBeamBxHasHunch(pBx))
			return pBx;
	return NULL;
}

long CPlateGirderApp::GetQtyVBracing() const
{
	// A support without a Bx or a member set adds no bracing.
	long n = GetQtyCrossBType();
	if (DetType(GetBxOnJijum(0)) == 1)
		++n;
	if (m_pBridge != NULL && DetType(GetBxOnJijum(m_pBridge->m_nQtyJigan)) == 1)
		++n;
	return n;
}

CPlateBasicIndex* CPlateGirderApp::GetBxCrossBeamOrVBracing(int bCrossBeam, long n) const
{
	if (n < 0)
		return NULL;
	long k = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CSection* pSec = pBx->GetSection();
		if (pSec && pSec->GetenDetType() == (bCrossBeam ? 0 : 1) && k++ == n)
			return pBx;
	}
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxBySectionType(long nType, long n) const
{
	long k = -1;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_VSTIFF); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CSection* pSec = pBx->GetSection();
		if (pSec && pSec->GetenType() == nType)
			++k;
		if (k == n)
			return pBx;
	}
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxByVBracingPos(long n) const
{
	long k = -1;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_VSTIFF); pBx != NULL; pBx = finder.GetBxNext())
	{
		if (DetType(pBx) == 1)
			++k;
		if (k == n)
			return pBx;
	}
	return NULL;
}

long CPlateGirderApp::GetVBracingPosByBx(const CPlateBasicIndex* pBx) const
{
	long n = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != NULL; p = finder.GetBxNext())
	{
		if (p == pBx)
			return n;
		if (DetType(p) == 1)
			++n;
	}
	return n;
}

CPlateBasicIndex* CPlateGirderApp::GetBxCrossByTest(long n, bool (*pfnTest)(const CSection*)) const
{
	if (n < 0)
		return NULL;
	CPtrArray arr;
	GetBxWithenStation(arr, GetSSS(OFF_STT_BRIDGE, 0.0), GetSSS(OFF_END_BRIDGE, 0.0), BX_CROSSBEAM_VBRACING);
	long k = 0;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		CPlateBasicIndex* pBx = static_cast<CPlateBasicIndex*>(arr.GetAt(i));
		const CSection* pSec = pBx->GetSection();
		if (pSec && pfnTest(pSec) && k++ == n)
			return pBx;
	}
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxVBracingByNo(long n) const { return GetBxCrossByTest(n, &IsVBracing); }
CPlateBasicIndex* CPlateGirderApp::GetBxATypeByNo(long n) const { return GetBxCrossByTest(n, &IsTypeA); }
CPlateBasicIndex* CPlateGirderApp::GetBxPTypeByNo(long n) const { return GetBxCrossByTest(n, &IsTypeP); }
CPlateBasicIndex* CPlateGirderApp::GetBxBTypeByNo(long n) const { return GetBxCrossByTest(n, &IsTypeB); }
CPlateBasicIndex* CPlateGirderApp::GetBxCTypeByNo(long n) const { return GetBxCrossByTest(n, &IsTypeC); }

CVStiff* CPlateGirderApp::GetJijumVStiffByJijum(long nJijum, long n) const
{
	if (n < 0 || n >= kMaxJijumStiff)
		return NULL;
	long k = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_JIJUMSTIFF); pBx != NULL; pBx = finder.GetBxNext())
		if (GetNumberJijumByBx(pBx) == nJijum && k++ == n)
			return pBx->GetJijumStiff();
	return NULL;
}

CBracing* CPlateGirderApp::GetBracingByHBrGussetPos(long n) const
{
	if (n < 0 || n >= m_HGussetArr.GetSize())
		return NULL;
	const CPlateBasicIndex* pGuBx = m_HGussetArr.GetAt(n)->GetBx();
	if (pGuBx == NULL)
		return NULL;
	const double s = pGuBx->GetStation();
	CPlateBasicIndex* pBx = GetBxByStationDir(s, -1, BX_CROSSBEAM_VBRACING);
	if (pBx == NULL)
		pBx = GetBxByStationDir(s, 0, BX_CROSSBEAM_VBRACING);
	return pBx ? pBx->GetBracing() : NULL;
}

long CPlateGirderApp::GetBracingPosByHBrGussetPos(long n) const
{
	if (n < 0 || n >= m_HGussetArr.GetSize())
		return -1;
	CPlateBasicIndex* pBx = m_HGussetArr.GetAt(n)->GetBx();
	if (pBx == NULL)
		return -1;
	const long nDet = DetType(pBx);
	if (nDet != 0 && nDet != 1)
		pBx = GetBxByStationDir(pBx->GetStation(), -1, BX_CROSSBEAM_VBRACING);
	if (pBx == NULL)
		return -1;
	const CBracing* pBr = pBx->GetBracing();
	return pBr ? pBr->GetSelfCount() : -1;
}

namespace
{
POSITION MatchByColumn(const CPlateGirderApp* pThis, POSITION pos, CPlateGirderApp* pGir, uint64_t dwFlag)
{
	if (pos == NULL || pGir == NULL)
		return NULL;
	const long nCol = pThis->GetBx(pos)->GetMatchCol();
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag); pBx != NULL; pBx = finder.GetBxNext())
		if (pBx->GetMatchCol() == nCol)
			return pBx->GetPOS();
	return NULL;
}
}  // namespace

POSITION CPlateGirderApp::GetPOSMatchByCross(POSITION pos, CPlateGirderApp* pGir) const
{
	return MatchByColumn(this, pos, pGir, BX_CROSSBEAM_VBRACING);
}

POSITION CPlateGirderApp::GetPOSMatchByVStiff(POSITION pos, CPlateGirderApp* pGir) const
{
	return MatchByColumn(this, pos, pGir, BX_VSTIFF);
}

CPlateBasicIndex* CPlateGirderApp::GetBxMatchByCrossBeam(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const
{
	return pGir && pBx ? pGir->GetBx(GetPOSMatchByCross(pBx->GetPOS(), pGir)) : NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxMatchByVStiff(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const
{
	return pGir && pBx ? pGir->GetBx(GetPOSMatchByVStiff(pBx->GetPOS(), pGir)) : NULL;
}

POSITION CPlateGirderApp::GetPOSMatchByVert(POSITION pos, CPlateGirderApp* pGir, uint64_t dwMask) const
{
	if (pos == NULL || pGir == NULL)
		return NULL;
	double s = GetBx(pos)->GetStation();
	const CLineInfo* pOther = pGir->GetLine();
	if (pOther != NULL && pOther != m_pLine)
		pOther->GetStationMatchVerticalByXy(GetXyGirderDis(s, 0.0, kSquare), s);
	return pGir->GetPOSByStation(s, dwMask);
}

CPlateBasicIndex* CPlateGirderApp::GetBxMatchByVert(CPlateBasicIndex* pBx, CPlateGirderApp* pGir, uint64_t dwMask) const
{
	return pBx && pGir ? pGir->GetBx(GetPOSMatchByVert(pBx->GetPOS(), pGir, dwMask)) : NULL;
}
