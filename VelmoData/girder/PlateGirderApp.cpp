#include "VelmoData/girder/PlateGirderApp.h"

#include "VelmoData/bridge/DararIzidur.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <cmath>

CPlateGirderApp::CPlateGirderApp() = default;

CPlateGirderApp::CPlateGirderApp(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft)
	: CPlateGirder(pBridge, pLine, pLeft)
{
}

CPlateGirderApp::~CPlateGirderApp() = default;

CPlateBasicIndex* CPlateGirderApp::newBx(CPlateBasicIndex* pSrc)
{
	return CPlateGirder::newBx(pSrc);
}

POSITION CPlateGirderApp::GetPOSNext(POSITION pos, long nDir) const
{
	if (pos == NULL)
		return NULL;
	if (nDir >= 0)
		m_BxList.GetNext(pos);
	else
		m_BxList.GetPrev(pos);
	return pos;
}

CPlateBasicIndex* CPlateGirderApp::InsertBx(const CPlateBasicIndex* pSrc)
{
	constexpr uint64_t kByunFlags = BX_STT_BYUN_UPPER | BX_STT_BYUN_LOWER | BX_END_BYUN_LOWER | BX_END_BYUN_UPPER;
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = GetBx(pos);
		if (pBx->GetStation() == pSrc->GetStation())
		{
			if (pSrc->IsState(BX_CROSSBEAM_VBRACING))
				pBx->SetMatchCol(pSrc->GetMatchCol());
			if ((pSrc->GetBxFlagState() & ~kByunFlags) != 0)
				pBx->SetAngle(pSrc->GetAngle());
			pBx->SetState(pSrc->GetBxFlagState(), TRUE);
			return pBx;
		}
		if (pBx->GetStation() > pSrc->GetStation())
		{
			CPlateBasicIndex* pNew = newBx(const_cast<CPlateBasicIndex*>(pSrc));
			pNew->SetPOSSelf(m_BxList.InsertBefore(pos, pNew));
			return pNew;
		}
	}
	CPlateBasicIndex* pNew = newBx(const_cast<CPlateBasicIndex*>(pSrc));
	pNew->SetPOSSelf(m_BxList.AddTail(pNew));
	return pNew;
}

void CPlateGirderApp::SetLKPOS(long nKind)
{
	static const uint64_t kMask[kLinkLists] = {
		BX_UPPERFLANGE | BX_STT_GIRDER, BX_LOWERFLANGE | BX_STT_GIRDER, BX_WEB | BX_STT_GIRDER, BX_VSTIFF, BX_SPLICE,
		BX_JACKUP, BX_CROSSBEAM_VBRACING, BX_HBRACINGGUSSET, BX_JIJUMSTIFF,
		BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE, BX_CROSSBEAM_VBRACING};
	if (nKind < 0 || nKind >= kLinkLists)
		return;
	long i = 0;
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = GetBx(pos);
		if (pBx->IsState(kMask[nKind]))
			pBx->SetObjLinkSeq(nKind, i++);
	}
}

CPlateBasicIndex* CPlateGirderApp::GetBxByStation(double dSta, uint64_t dwMask) const
{
	CPlateBasicIndex* pBest = NULL;
	double dBest = 0.0;
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = GetBx(pos);
		if (dwMask != 0 && !pBx->IsState(dwMask))
			continue;
		const double d = std::fabs(pBx->GetStation() - dSta);
		if (pBest == NULL || d < dBest)
		{
			pBest = pBx;
			dBest = d;
		}
	}
	return pBest;
}

CPlateBasicIndex* CPlateGirderApp::GetBxByStationDir(double dSta, long nDir, uint64_t dwMask) const
{
	if (nDir < 0)
	{
		for (POSITION pos = GetPOSTail(); pos != NULL; pos = GetPOSNext(pos, -1))
		{
			CPlateBasicIndex* pBx = GetBx(pos);
			if (pBx->GetStation() <= dSta && (dwMask == 0 || pBx->IsState(dwMask)))
				return pBx;
		}
		return NULL;
	}
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = GetBx(pos);
		if (pBx->GetStation() >= dSta && (dwMask == 0 || pBx->IsState(dwMask)))
			return pBx;
	}
	return NULL;
}

double CPlateGirderApp::GetStationStt() const
{
	POSITION pos = GetPOSHead();
	return pos ? GetBx(pos)->GetStation() : 0.0;
}

double CPlateGirderApp::GetStationEnd() const
{
	POSITION pos = GetPOSTail();
	return pos ? GetBx(pos)->GetStation() : 0.0;
}

void CPlateGirderApp::SetBxPosMatchCross()
{
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = GetBx(pos);
		if (pBx->GetMatchCol() < 0)
			continue;
		CPlateBasicIndex* pL = m_pLeft ? pBx->GetBxMatchBySection(m_pLeft) : NULL;
		CPlateBasicIndex* pR = m_pRight ? pBx->GetBxMatchBySection(m_pRight) : NULL;
		pBx->SetPOSLeftCross(pL ? pL->GetPOS() : NULL);
		pBx->SetPOSRightCross(pR ? pR->GetPOS() : NULL);
	}
}

long CPlateGirderApp::GetNumberGirder() const
{
	if (m_pBridge == NULL)
		return 0;
	if (m_pBridge->GetGirder(-1) == this)
		return -1;
	const long nG = m_pBridge->GetGirdersu();
	for (long i = 0; i < nG; ++i)
		if (m_pBridge->GetGirder(i) == this)
			return i;
	return nG;
}

CPlateGirderApp* CPlateGirderApp::GetNextGirder() const
{
	const long n = GetNumberGirder();
	if (m_pBridge == NULL || n < 0 || n + 1 >= m_pBridge->GetGirdersu())
		return NULL;
	return m_pBridge->GetGirder(n + 1);
}
