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
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/SupportBxWalk.h"

#include <Trasso/LineInfo.h>

#include <cmath>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kSquare;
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
	CPlateBasicIndex* pBx = NthBxAtSupport(this, BX_JIJUMSTIFF, nJijum, n);
	return pBx != NULL ? pBx->GetJijumStiff() : NULL;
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

// ---------------------------------------------------------------- joints, sections and supports

namespace
{
constexpr long kSupportRows = 6;

// Support-stiffener (bJackup FALSE) or jack-up (TRUE) distance i of a
// support: the bridge's two position tables, 0 meaning none.
double SupportPosition(const CDararIzidur* pBridge, long nJijum, long i, bool bJackup)
{
	if (pBridge == NULL || nJijum < 0 || nJijum >= CDararIzidur::kMaxJijum || i < 0 || i >= kSupportRows)
		return 0.0;
	return bJackup ? pBridge->m_dJijumRowB[nJijum][i] : pBridge->m_dJijumRowA[nJijum][i];
}

long NonZeroRows(const CDararIzidur* pBridge, long nJijum, bool bJackup)
{
	long n = 0;
	for (long i = 0; i < kSupportRows; ++i)
		if (SupportPosition(pBridge, nJijum, i, bJackup) != 0.0)
			++n;
	return n;
}
}  // namespace

long CPlateGirderApp::GetFactConnectType(CPlateBasicIndex* pBx, long nRow) const
{
	if (pBx == NULL || nRow < 0 || nRow > 2)
		return 1;
	const long k = GetNumberSpliceByBx(pBx);
	const bool bSplice = pBx->IsState(BX_SPLICE);
	CPlateBasicIndex* pStt = GetBxBySpliceNo(bSplice ? k : k - 1);
	CPlateBasicIndex* pEnd = GetBxBySpliceNo(bSplice ? k + 1 : k);
	static const uint64_t kRowFlag[3] = {BX_UPPERFLANGE, BX_LOWERFLANGE, BX_WEB};
	const uint64_t dwFlag = BX_STT_GIRDER | BX_END_GIRDER | BX_SPLICE | kRowFlag[nRow];
	long i = 0, p = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* b = finder.GetBxFirst(dwFlag, pStt, pEnd, TRUE, FALSE); b != NULL; b = finder.GetBxNext())
	{
		if (b == pBx)
			p = i;
		++i;
	}
	if (i == 0)
		return 1;
	if (p > 0)
		return p == i - 1 ? 1 : 2;
	return i == 1 ? 0 : 1;
}

long CPlateGirderApp::GetQtyJoint() const
{
	long n = GetQtyCrossBeamVBracing();
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx != NULL; pBx = finder.GetBxNext())
		if (pBx->IsShift())
			++n;
	return n;
}

CSection* CPlateGirderApp::GetSectionBySectionNo(long n) const
{
	if (n < 0 || n >= GetQtyCrossBeamVBracing() || n >= m_CrossSectionArr.GetSize())
		return NULL;
	return static_cast<CSection*>(m_CrossSectionArr.GetAt(n));
}

CSection* CPlateGirderApp::GetSectionCRandVBByNo(long n) const
{
	if (n < 0 || n >= GetCrossBeamsu() || n >= m_CrossSectionArr.GetSize())
		return NULL;
	return static_cast<CSection*>(m_CrossSectionArr.GetAt(n));
}

CVStiff* CPlateGirderApp::GetVStiffByPos(long n) const
{
	if (n < 0)
		return NULL;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_VSTIFF);
	if (pBx != NULL && n > 0)
		pBx = finder.GetBxNext(n);
	const CSection* pSec = pBx ? pBx->GetSection() : NULL;
	return pSec ? pSec->GetVStiff() : NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxAllSafeHDan() const
{
	const long nG = m_pBridge ? m_pBridge->GetGirdersu() : 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
	{
		if (pBx->IsJijum())
			continue;
		if (nG <= 1)
			return pBx;
		bool bAll = true;
		for (long i = 0; i <= nG - 2 && bAll; ++i)
			bAll = GetBxMatchByCrossBeam(pBx, m_pBridge->GetGirder(i)) != NULL;
		if (bAll)
			return pBx;
	}
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetJackupBxByJijumBx(CPlateBasicIndex* pBx, long nStep, long nSide) const
{
	if (pBx == NULL || nStep == 0)
		return NULL;
	const long nJijum = GetNumberJijumByBx(pBx);
	if (nSide > 0 && pBx->GetBxRight())
		pBx = pBx->GetBxRight();
	else if (nSide < 0 && pBx->GetBxLeft())
		pBx = pBx->GetBxLeft();
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pFound = nStep > 0 ? finder.GetBxFirst(BX_JACKUP, pBx, NULL, FALSE) : finder.GetBxLast(BX_JACKUP, pBx, NULL, FALSE);
	const long n = nStep > 0 ? nStep : -nStep;
	if (pFound != NULL && n > 1)
		pFound = finder.GetBxNext(n - 1);
	return pFound && GetNumberJijumByBx(pFound) == nJijum ? pFound : NULL;
}

long CPlateGirderApp::GetQtyRowJijumVStiffByBx(const CPlateBasicIndex* pBx) const
{
	return pBx ? NonZeroRows(m_pBridge, GetNumberJijumByBx(pBx), false) : 0;
}

long CPlateGirderApp::GetQtyJijumVStiffByBx(const CPlateBasicIndex* pBx) const
{
	const CDararIzidurApp* pBridge = GetBridgeApp();
	const long nJijum = pBx ? GetNumberJijumByBx(pBx) : -1;
	if (pBridge == NULL || nJijum < 0 || nJijum >= CDararIzidur::kMaxJijum)
		return 0;
	return pBridge->GetQtyJijumStiff(nJijum);
}

long CPlateGirderApp::GetQtyRowJackupByBx(const CPlateBasicIndex* pBx) const
{
	return pBx ? NonZeroRows(m_pBridge, GetNumberJijumByBx(pBx), true) : 0;
}

long CPlateGirderApp::GetQtyJackupByBx(const CPlateBasicIndex* pBx, long /*nUnused*/) const
{
	if (pBx == NULL || m_pBridge == NULL)
		return 0;
	const long nG = pBx->GetNumberGirder();
	const CPlateGirderApp* pGir = (nG >= 0 && nG < m_pBridge->GetGirdersu()) ? m_pBridge->GetGirder(nG) : m_pBridge->GetGirder(-1);
	if (pGir == NULL)
		return 0;
	const long nJijum = GetNumberJijumByBx(pBx);
	long n = 0;
	for (long i = 0; i < kSupportRows && SupportPosition(m_pBridge, nJijum, i, true) != 0.0; ++i)
	{
		const CJackupStiff* pJ = pGir->GetJackupByJijum(nJijum, i);
		if (pJ == NULL)
			continue;
		n += (pJ->GetWidth(TRUE) > 0.0 ? 1 : 0) + (pJ->GetWidth(FALSE) > 0.0 ? 1 : 0);
	}
	return n;
}

// ---------------------------------------------------------------- searches at a lateral distance

CPlateBasicIndex* CPlateGirderApp::GetBxByStationDistDir(double dSta, long nDir, uint64_t dwMask, double dDis) const
{
	CPlateBasicIndex *pPrev = NULL, *pNext = NULL;
	double sPrev = 0.0, sNext = 0.0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx != NULL; pBx = finder.GetBxNext())
	{
		const double s = GetStationBySc(pBx->GetStation(), dDis, pBx->GetAngle());
		if (dSta <= s)
		{
			pNext = pBx;
			sNext = s;
			break;
		}
		pPrev = pBx;
		sPrev = s;
	}
	if (nDir < 0)
		return pPrev;
	if (nDir > 0)
		return pNext;
	if (pPrev == NULL)
		return pNext;
	if (pNext == NULL)
		return pPrev;
	return std::fabs(dSta - sPrev) < std::fabs(sNext - dSta) ? pPrev : pNext;
}

BOOL CPlateGirderApp::IsBxObjectInMidByStation(double dSta, uint64_t dwMask)
{
	constexpr uint64_t kPanel = BX_VSTIFF | BX_CROSSBEAM_VBRACING;
	const double m = GetStationByOneStepMid(dSta, 0, kPanel);
	double dLast = 0.0;
	CPlateBxFinder finder(this);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwMask); pBx != NULL; pBx = finder.GetBxNext())
	{
		dLast = GetStationByOneStepMid(pBx->GetStation(), 0, kPanel);
		if (dLast >= m)
			break;
	}
	return dLast == m;
}

BOOL CPlateGirderApp::ContextOutBasicIndex(const CString& sPath) const
{
	// Choosing the file is the caller's: without a path nothing is written.
	if (sPath.IsEmpty())
		return FALSE;
	CStdioFile file;
	if (!file.Open(sPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
	{
		AfxMessageBox(sPath + " 파일을 열수 없습니다");
		return FALSE;
	}
	long i = 0;
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1), ++i)
	{
		CString sLine;
		sLine.Format("Bx(%3d) : ", static_cast<int>(i));
		CString sBx;
		GetBx(pos)->ContextOutBx(sBx);
		file.WriteString(sLine + sBx);
	}
	file.Close();
	return TRUE;
}
