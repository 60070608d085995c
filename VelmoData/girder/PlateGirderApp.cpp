#include "VelmoData/girder/PlateGirderApp.h"

#include "VelmoData/bridge/DararIzidur.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"

#include <Trasso/LineInfo.h>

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

// --- plate segments and geometry by station

CPlateFactChain* CPlateGirderApp::GetFactChain(long nRow, long nIndex) const
{
	if (nRow < 0 || nRow > 2 || nIndex < 0 || nIndex >= m_FactChainArr[nRow].GetSize())
		return NULL;
	return static_cast<CPlateFactChain*>(m_FactChainArr[nRow].GetAt(nIndex));
}

double CPlateGirderApp::GetStationBySc(double dSta, double dDis, CDPoint vAng) const
{
	if (m_pLine == NULL)
		return dSta;
	return m_pLine->GetStationByScInLine(dSta, dDis, vAng, m_dGirderCenter);
}

CDPoint CPlateGirderApp::GetXyGirderDis(double dSta, double dDis, CDPoint vAng) const
{
	if (m_pLine == NULL)
		return CDPoint(dSta, -(dDis + m_dGirderCenter));
	const double dOff = dDis + m_dGirderCenter;
	return m_pLine->GetXyLineDis(GetStationBySc(dSta, dOff, vAng), dOff);
}

namespace
{
// The segment of a plate row in force at a station: the one linked at the
// last Bx of the row's flags at or before the station (the first one for a
// station before the girder).
CPlateFactChain* FactChainAt(const CPlateGirderApp* pGir, double dSta, long nRow)
{
	static const uint64_t kRowMask[3] = {BX_UPPERFLANGE | BX_STT_GIRDER, BX_LOWERFLANGE | BX_STT_GIRDER, BX_WEB | BX_STT_GIRDER};
	if (nRow < 0 || nRow > 2)
		return NULL;
	long nSeq = -1;
	for (POSITION pos = pGir->GetPOSHead(); pos != NULL; pos = pGir->GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = pGir->GetBx(pos);
		if (!pBx->IsState(kRowMask[nRow]) || pBx->GetObjLinkSeq(nRow) < 0)
			continue;
		if (nSeq >= 0 && pBx->GetStation() > dSta)
			break;
		nSeq = pBx->GetObjLinkSeq(nRow);
	}
	return pGir->GetFactChain(nRow, nSeq);
}
}  // namespace

double CPlateGirderApp::GetThickFactByStation(double dSta, long nRow, BOOL bNext) const
{
	const CPlateFactChain* pFact = FactChainAt(this, bNext ? dSta + 1.0 : dSta, nRow);
	return pFact ? pFact->m_dThick : 0.0;
}

double CPlateGirderApp::GetWidthOnStation(double dSta, BOOL bUpper, BOOL /*bOwnLink*/) const
{
	const CPlateFactChain* pFact = FactChainAt(this, dSta, bUpper ? 0 : 1);
	return pFact ? pFact->m_dWidth : 0.0;
}

double CPlateGirderApp::GetHeightGirderByStaAng(double dSta, double dDis, CDPoint vAng, int /*nKind*/, int /*bTU*/) const
{
	const double s = GetStationBySc(dSta, dDis, vAng);
	double dStaPrev = 0.0;
	long j = 0;
	for (POSITION pos = GetPOSHead(); pos != NULL && j < kMaxJijum; pos = GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = GetBx(pos);
		if (!pBx->IsState(BX_JIJUM))
			continue;
		const double dStaJ = pBx->GetStation();
		if (s <= dStaJ)
		{
			if (j == 0 || dStaJ == dStaPrev)
				return m_dHeightOnJijum[j];
			const double r = (s - dStaPrev) / (dStaJ - dStaPrev);
			return m_dHeightOnJijum[j - 1] + r * (m_dHeightOnJijum[j] - m_dHeightOnJijum[j - 1]);
		}
		dStaPrev = dStaJ;
		++j;
	}
	return j > 0 ? m_dHeightOnJijum[j - 1] : m_dHeightOnJijum[0];
}

void CPlateGirderApp::GetHunchXyDom(CPlateBasicIndex* pBx, CDPoint* pXy, int /*bFlangeThick*/, int /*bNoTaper*/, int /*bRaise*/) const
{
	for (int i = 0; i < 10; ++i)
		pXy[i] = CDPoint(0.0, 0.0);
	if (pBx == NULL)
		return;
	// The girder tops lie on the reference level 0 of the section view.
	const double c = m_dGirderCenter;
	const double w = GetWidthOnStation(pBx->GetStation(), TRUE, TRUE);
	pXy[0] = pXy[1] = CDPoint(c - w / 2.0, 0.0);
	pXy[2] = pXy[3] = pXy[4] = CDPoint(c + w / 2.0, 0.0);
	if (m_pRight == NULL)
		return;
	CPlateBasicIndex* pBxR = NULL;
	const CSection* pSec = pBx->GetSection();
	const long nDet = pSec ? pSec->GetenDetType() : -1;
	if (nDet == 0 || nDet == 1)
		pBxR = pBx->GetBxMatchByCrossBeam(m_pRight, FALSE);
	else if (nDet == 2)
		pBxR = pBx->GetBxMatchByVStiff(m_pRight);
	else
		pBxR = m_pRight->GetBxByStation(pBx->GetStation(), 0);
	if (pBxR == NULL)
		return;
	const double cR = m_pRight->m_dGirderCenter;
	const double wR = m_pRight->GetWidthOnStation(pBxR->GetStation(), TRUE, TRUE);
	pXy[5] = pXy[6] = pXy[7] = CDPoint(cR - wR / 2.0, 0.0);
	pXy[8] = pXy[9] = CDPoint(cR + wR / 2.0, 0.0);
}
