#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateGirderAppDeck.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/LookupMemo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SupportBxWalk.h"
#include "VelmoData/girder/WebHStiff.h"

#include "common/geometry/ArchCurve.h"
#include <DavaroGeo/DoubleArray.h>
#include "common/geometry/Intersect.h"
#include "common/text/MaterialRules.h"
#include "common/text/Rounding.h"

#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>

#include <algorithm>
#include <cmath>
#include "common/geometry/GeoConst.h"

CPlateGirderApp::CPlateGirderApp() = default;

CPlateGirderApp::CPlateGirderApp(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft)
	: CPlateGirder(pBridge, pLine, pLeft)
{
	m_pSangse = new CPlateSangSeDo(this);
}

CPlateGirderApp::~CPlateGirderApp()
{
	DeleteContents();
}

CPlateBasicIndex* CPlateGirderApp::newBx(CPlateBasicIndex* pSrc)
{
	return CPlateGirder::newBx(pSrc);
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

uint64_t CPlateGirderApp::GetLinkFlagMask(long nKind)
{
	static const uint64_t kMask[kLinkLists] = {
		BX_UPPERFLANGE | BX_STT_GIRDER, BX_LOWERFLANGE | BX_STT_GIRDER, BX_WEB | BX_STT_GIRDER, BX_VSTIFF, BX_SPLICE,
		BX_JACKUP, BX_CROSSBEAM_VBRACING, BX_HBRACINGGUSSET, BX_JIJUMSTIFF,
		BX_STT_GIRDER | BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF | BX_JACKUP | BX_SPLICE, BX_CROSSBEAM_VBRACING};
	return nKind >= 0 && nKind < kLinkLists ? kMask[nKind] : 0;
}

void CPlateGirderApp::SetLKPOS(long nKind)
{
	if (nKind < 0 || nKind >= kLinkLists)
		return;
	const uint64_t dwMask = GetLinkFlagMask(nKind);
	long i = 0;
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = GetBx(pos);
		if (!pBx->IsState(dwMask))
			continue;
		// Support and web stiffeners follow their Bx: the list grows with them.
		if (nKind == LK_JIJUM_STIFF && m_JiJumStiffArr.GetSize() < i + 1)
			MakeJiJumStiff(i + 1);
		if (nKind == LK_WEBHSTIFF_CENTER && m_WebHStiffArr.GetSize() < i + 1)
			MakeWebStiff(i + 1);
		pBx->SetObjLinkSeq(nKind, i++);
	}
	if (nKind <= LK_FACTCHAIN_LEFT)
		SetLKEndPOS(m_FactChainArr[nKind]);
}





void CPlateGirderApp::SetBxPosMatchCross()
{
	// Cross beams meet cross beams: the stiffeners' columns are numbered on a
	// grid of their own.  A column the neighbour does not carry names no Bx
	// there (a kept node could be one that has since been removed).
	CPlateBxFinder finder(this);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
	{
		CPlateBasicIndex* pL = m_pLeft ? pBx->GetBxMatchByCrossBeam(m_pLeft, TRUE) : NULL;
		CPlateBasicIndex* pR = m_pRight ? pBx->GetBxMatchByCrossBeam(m_pRight, TRUE) : NULL;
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






// ---------------------------------------------------------------- bridge values

namespace
{
using geo::kSquare;

// The span table's end lengths: J bridge end to slab end, S slab end to
// girder end, G girder end to the end support line.
struct EndLengths
{
	double J, S, G;
};

EndLengths GetEndLengths(const CDararIzidur* pBridge, BOOL bStt)
{
	if (pBridge == NULL)
		return {0.0, 0.0, 0.0};
	const double* d = pBridge->m_dDisEnd;
	return bStt ? EndLengths{d[0], d[1], d[2]} : EndLengths{d[5], d[4], d[3]};
}

// Girder-end shape of one end: A, B the bent-zone lengths, C the bent
// height, D and E further end heights; the bent-zone type byte (2 = the
// angle is carried along the alignment, 0 = square end line).
struct EndShape
{
	double A, B, C, D, E;
	long nType;
	BOOL Exists() const { return A != 0.0 && B != 0.0 && C != 0.0; }
};

EndShape GetEndShape(const CDararIzidur* pBridge, BOOL bStt)
{
	if (pBridge == NULL)
		return {0.0, 0.0, 0.0, 0.0, 0.0, 0};
	const int n = bStt ? 0 : 1;
	return {pBridge->GetGirderEndDim(n, 0), pBridge->GetGirderEndDim(n, 1), pBridge->GetGirderEndDim(n, 2),
	        pBridge->GetGirderEndDim(n, 3), pBridge->GetGirderEndDim(n, 4), pBridge->m_cGirderEndSwitch[n]};
}

BOOL GetGirderEndAngleFlag(const CDararIzidur* pBridge, BOOL bStt)
{
	return pBridge ? pBridge->m_cFlagE[bStt ? 0 : 1] : FALSE;
}

long GetQtyJigan(const CDararIzidur* pBridge)
{
	return pBridge ? std::clamp<long>(pBridge->m_nQtyJigan, 0, CDararIzidur::kMaxJigan) : 0;
}

double GetSumJigan(const CDararIzidur* pBridge, long nTo)
{
	double d = 0.0;
	for (long i = 0; i < nTo && i < CDararIzidur::kMaxJigan; ++i)
		d += pBridge->m_dLengthJigan[i];
	return d;
}

// Variable-depth span values: type, curve type and hm, c, d, e, b.
struct ByunSpan
{
	long nType, nCurve;
	double hm, c, d, e, b;
};

BOOL IsByunOn(const CDararIzidur* pBridge)
{
	return pBridge != NULL && pBridge->IsVariableDepth();
}

ByunSpan GetByunSpan(const CDararIzidur* pBridge, long n)
{
	const double* v = pBridge->m_dJiganValue[n];
	return {pBridge->m_nJiganLong[n][0], pBridge->m_nJiganLong[n][1], v[0], v[1], v[2], v[3], v[4]};
}

// The options of the project the girder belongs to.
const CGlobarOption* Option(const CPlateGirderApp* pGir)
{
	return CDataManage::GetGlobalOptionOf(pGir);
}
}  // namespace

// ---------------------------------------------------------------- Bx search

POSITION CPlateGirderApp::GetPOSNext(POSITION pos, long n) const
{
	while (pos != NULL && n != 0)
	{
		if (n > 0)
		{
			m_BxList.GetNext(pos);
			--n;
		}
		else
		{
			m_BxList.GetPrev(pos);
			++n;
		}
	}
	return pos;
}

void CPlateGirderApp::InsertBx(const CPtrList& list)
{
	for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
		InsertBx(static_cast<const CPlateBasicIndex*>(list.GetNext(pos)));
}

// A walk over the Bx of the mask would visit the index's entries in order:
// each search takes the entry where the walk stops.
POSITION CPlateGirderApp::GetPOSByStation(double dSta, uint64_t dwMask) const
{
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = m_BxIndex.Get(this, dwMask);
	const size_t n = t->sta.size();
	if (n == 0)
		return NULL;
	// The first Bx past dSta, or the one before it when that is nearer
	// (equal distances give the later one); the last when none lies past.
	const size_t i = t->FirstAbove(dSta);
	if (i == n)
		return t->pos[n - 1];
	if (i == 0)
		return t->pos[0];
	return std::fabs(t->sta[i] - dSta) > std::fabs(dSta - t->sta[i - 1]) ? t->pos[i - 1] : t->pos[i];
}

CPlateBasicIndex* CPlateGirderApp::GetBxByStation(double dSta, uint64_t dwMask) const
{
	return GetBx(GetPOSByStation(dSta, dwMask));
}

CPlateBasicIndex* CPlateGirderApp::GetBxByStationDir(double dSta, long nDir, uint64_t dwMask) const
{
	if (nDir == 0)
		return GetBxByStation(dSta, dwMask);
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = m_BxIndex.Get(this, dwMask);
	// Next: the first at or after dSta; previous: the one before it.
	const size_t i = t->FirstAtOrAbove(dSta);
	CPlateBasicIndex* pNext = i < t->pos.size() ? GetBx(t->pos[i]) : NULL;
	CPlateBasicIndex* pPrev = i > 0 ? GetBx(t->pos[i - 1]) : NULL;
	if (nDir > 0)
		return pNext ? pNext : pPrev;
	return pPrev;
}

CPlateBasicIndex* CPlateGirderApp::GetBxByCrossNo(long n) const
{
	if (n < 0 || n >= GetQtyCrossBeamVBracing() || n >= m_CrossSectionArr.GetSize())
		return NULL;
	return m_CrossSectionArr.GetAt(n)->GetBx();
}

double CPlateGirderApp::GetStationByOneStepMid(double dSta, long nStep, uint64_t dwMask) const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pCur = NULL;
	if (nStep <= 0)
	{
		// The panel's far end: a station after the last Bx has no panel.
		CPlateBasicIndex* pStart = GetBxByStationDir(dSta, 1, dwMask);
		if (pStart != NULL && pStart->GetStation() < dSta)
			pStart = NULL;
		pCur = pStart ? finder.GetBxLast(dwMask, pStart, NULL, TRUE) : NULL;
	}
	else
	{
		CPlateBasicIndex* pStart = GetBxByStationDir(dSta, -1, dwMask);
		pCur = finder.GetBxFirst(dwMask, pStart, NULL, TRUE);
	}
	if (pCur != NULL && nStep != 0)
		pCur = finder.GetBxNext(std::labs(nStep));
	CPlateBasicIndex* pFollow = pCur ? finder.GetBxFixNext() : NULL;
	if (pCur == NULL || pFollow == NULL)
		return dSta;
	return (pCur->GetStation() + pFollow->GetStation()) / 2.0;
}

POSITION CPlateGirderApp::GetPOSMatchByDiap(POSITION pos, CPlateGirderApp* pGir) const
{
	if (pos == NULL || pGir == NULL)
		return NULL;
	const long nCol = GetBx(pos)->GetMatchCol();
	CPlateBxFinder finder(pGir);
	for (POSITION p = finder.GetPOSFirst(BX_CROSSBEAM_VBRACING); p != NULL; p = finder.GetPOSNext())
		if (pGir->GetBx(p)->GetMatchCol() == nCol)
			return p;
	return NULL;
}

CPlateBasicIndex* CPlateGirderApp::GetBxMatchByDiap(CPlateBasicIndex* pBx, CPlateGirderApp* pGir) const
{
	return pBx && pGir ? pGir->GetBx(GetPOSMatchByDiap(pBx->GetPOS(), pGir)) : NULL;
}

void CPlateGirderApp::GetBxWithenStation(CPtrArray& arr, double dSta1, double dSta2, uint64_t dwMask) const
{
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = m_BxIndex.Get(this, dwMask);
	// On an ordered list the Bx from dSta1 to dSta2 stand together.
	size_t i = t->bOrdered ? t->FirstAtOrAbove(dSta1) : 0;
	for (; i < t->sta.size(); ++i)
	{
		const double s = t->sta[i];
		if (dSta1 <= s && s <= dSta2)
			arr.Add(GetBx(t->pos[i]));
		else if (t->bOrdered && !(s <= dSta2))
			break;
	}
}

// ---------------------------------------------------------------- end positions

BOOL CPlateGirderApp::IsExtLineGirder() const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return FALSE;
	const CPlateGirderApp* pCR = m_pBridge->GetGirder(-1);
	const CLineInfo* pCRLine = pCR && pCR->GetLine() ? pCR->GetLine() : static_cast<const CLineInfo*>(m_pBridge->GetLineInfoApp());
	return pCRLine != NULL && pCRLine != m_pLine;
}

namespace
{
// The bridge alignment (the centre-line girder's line).
CLineInfo* BridgeLine(const CDararIzidur* pBridge, CLineInfo* pOwn)
{
	if (pBridge == NULL)
		return pOwn;
	const CPlateGirderApp* pCR = pBridge->GetGirder(-1);
	if (pCR && pCR->GetLine())
		return pCR->GetLine();
	return pBridge->GetLineInfoApp() ? static_cast<CLineInfo*>(pBridge->GetLineInfoApp()) : pOwn;
}

// Break distance of the end line of an extended-line girder at one end, on
// the girder's side of the bridge alignment; 0 when the end line is not
// broken.  The bridge keeps them as start left, start right, end left, end
// right.
double BreakDistance(const CDararIzidur* pBridge, const CLineInfo* pL0, const CLineInfo* pLg, BOOL bStt, double dSta)
{
	const BOOL bLeft = pL0->GetDisMatchAngByTargetLine(pLg, dSta, kSquare, 0.0, 0.0) < 0.0;
	return pBridge->m_dValueC2[(bStt ? 0 : 2) + (bLeft ? 0 : 1)];
}

// The broken end line of an extended-line girder: from the alignment along
// the support skew to X, from X square to the reference girder's line; the
// girder's end is where that line crosses its own line.  FALSE when the
// girder's line is not met.
BOOL BrokenEndLine(const CPlateGirderApp* pGir, CLineInfo* pL0, double dStaRef, CDPoint vAng, BOOL bTransport, double dDis,
	double dBreak, double& dStaOut, CDPoint& vAngOut)
{
	const CDararIzidur* pBridge = pGir->GetBridge();
	const long nG = pBridge->GetGirdersu();
	const CPlateGirderApp* pRef = nG == 0 ? pBridge->GetGirder(-1) : pBridge->GetGirder(dBreak > 0.0 ? nG - 1 : 0);
	const CLineInfo* pLr = pRef && pRef->GetLine() ? pRef->GetLine() : pL0;
	const CLineInfo* pLg = pGir->GetLine();
	const CDPoint P0 = pL0->GetXyLineByLengthAndAngle(dStaRef, dBreak, vAng);
	double s0 = dStaRef;
	pLr->GetStationMatchVerticalByXy(P0, s0);
	if (pRef == pGir && !bTransport)
	{
		dStaOut = dDis + s0;
		vAngOut = kSquare;
		return TRUE;
	}
	const double s = dStaRef + dDis;
	const CDPoint p1 = pL0->GetXyLine(s), az1 = pL0->GetAngleAzimuth(s);
	const double sb = dDis + s0;
	const CDPoint p2 = pLr->GetXyLine(sb), az2 = pLr->GetAngleAzimuth(sb);
	CDPoint angA = vAng, angB = kSquare;
	if (bTransport)
	{
		angA = pL0->GetAngleByOffset(dStaRef, s, vAng);
		angB = pLr->GetAngleByOffset(s0, sb, kSquare);
	}
	CDPoint X;
	if (!GetXyLineIntersect(p1, az1.Rotate(angA), p2, az2.Rotate(angB), &X))
		return FALSE;
	double sx = 0.0;
	CDPoint u;
	if (pLg->GetStationMatchSegment(X, p1, sx))
		u = X - p1;
	else
	{
		u = X - p2;
		if (u.GetLength() > 0.0)
			u = u.Unit();
		if (!pLg->GetStationMatchByXyAndAngle(p2, u, sx))
			return FALSE;
	}
	if (u.GetLength() > 0.0)
		u = u.Unit();
	const CDPoint a = pLg->GetAngleAzimuth(sx).RotateInv(u);
	dStaOut = pLg->GetStationByScInLine(sx, pGir->m_dGirderCenter, a, 0.0);
	vAngOut = pLg->GetAngleByOffset(sx, dStaOut, a);
	return TRUE;
}

// Line types 0 to 2 (bent zones) keep the simple end line.
BOOL UsesBrokenLine(double dBreak, long nLineType)
{
	return dBreak != 0.0 && (nLineType < 0 || nLineType > 2);
}

// The end line of a girder on its own line: from the alignment point at
// dStaRef + dDis along the support skew to where it meets the girder's
// line at sg, there with the direction a relative to that line.  FALSE when
// it does not meet it.
BOOL SimpleEndLineCrossing(const CPlateGirderApp* pGir, CLineInfo* pL0, double dStaRef, CDPoint vAng, BOOL bTransport,
                           double dDis, double& sg, CDPoint& a)
{
	const CLineInfo* pLg = pGir->GetLine();
	const double s = dStaRef + dDis;
	if (bTransport)
		vAng = pL0->GetAngleByOffset(dStaRef, s, vAng);
	const CDPoint p = pL0->GetXyLine(s);
	const CDPoint d = pL0->GetAngleAzimuth(s).Rotate(vAng);
	sg = 0.0;
	if (!pLg->GetStationMatchByXyAndAngle(p, d, sg))
		return FALSE;
	CDPoint u = pLg->GetXyLine(sg) - p;
	if (u.GetLength() > 0.0)
		u = u.Unit();
	a = pLg->GetAngleAzimuth(sg).RotateInv(u);
	return TRUE;
}

// The reference station of an end (the bridge start or end station) and
// the skew of its support line; a line type of 0 is a square end line.
void EndLineReference(const CDararIzidur* pBridge, BOOL bStt, long nLineType, double& dStaRef, CDPoint& vAng)
{
	const long n = GetQtyJigan(pBridge);
	const EndLengths e1 = GetEndLengths(pBridge, TRUE), e2 = GetEndLengths(pBridge, FALSE);
	dStaRef = bStt ? pBridge->m_dStationBridgeStt
	               : pBridge->m_dStationBridgeStt + e1.J + e1.S + e1.G + GetSumJigan(pBridge, n) + e2.G + e2.S + e2.J;
	vAng = pBridge->m_vAngJijum[bStt ? 0 : n];
	if (nLineType == 0)
		vAng = kSquare;
}
}  // namespace

double CPlateGirderApp::GetSssDisOrdinaryLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const
{
	if (m_pLine == NULL)
		return 0.0;
	CLineInfo* pL0 = BridgeLine(m_pBridge, m_pLine);
	const double s = dStaRef + dDis;
	if (bTransport)
		vAng = pL0->GetAngleByOffset(dStaRef, s, vAng);
	return pL0->GetStationByScInLine(s, m_dGirderCenter, vAng, 0.0);
}

CDPoint CPlateGirderApp::GetAaaDisOrdinaryLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const
{
	if (m_pLine == NULL)
		return kSquare;
	CLineInfo* pL0 = BridgeLine(m_pBridge, m_pLine);
	const double s = dStaRef + dDis;
	if (bTransport)
		vAng = pL0->GetAngleByOffset(dStaRef, s, vAng);
	// The angle where the end line of the position (through the road at
	// s, like its station) meets this girder: where the road's curvature
	// changes between the bridge end and the position, the bridge end
	// line would give another one.
	const double st = pL0->GetStationByScInLine(s, m_dGirderCenter, vAng, 0.0);
	return pL0->GetAngleByOffset(s, st, vAng);
}

double CPlateGirderApp::GetSssDisExtLineSymple(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return 0.0;
	double sg = 0.0;
	CDPoint a;
	if (!SimpleEndLineCrossing(this, BridgeLine(m_pBridge, m_pLine), dStaRef, vAng, bTransport, dDis, sg, a))
		return 0.0;
	return m_pLine->GetStationByScInLine(sg, m_dGirderCenter, a, 0.0);
}

CDPoint CPlateGirderApp::GetAaaDisExtLineSymple(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis) const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return CDPoint(0.0, 0.0);
	double sg = 0.0;
	CDPoint a;
	if (!SimpleEndLineCrossing(this, BridgeLine(m_pBridge, m_pLine), dStaRef, vAng, bTransport, dDis, sg, a))
		return CDPoint(0.0, 0.0);
	const double st = m_pLine->GetStationByScInLine(sg, m_dGirderCenter, a, 0.0);
	return m_pLine->GetAngleByOffset(sg, st, a);
}

double CPlateGirderApp::GetSssDisExtLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis, double dBreakDis) const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return 0.0;
	double dSta = 0.0;
	CDPoint vOut;
	return BrokenEndLine(this, BridgeLine(m_pBridge, m_pLine), dStaRef, vAng, bTransport, dDis, dBreakDis, dSta, vOut)
	           ? dSta
	           : 0.0;
}

CDPoint CPlateGirderApp::GetAaaDisExtLine(double dStaRef, CDPoint vAng, BOOL bTransport, double dDis, double dBreakDis) const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return CDPoint(0.0, 0.0);
	double dSta = 0.0;
	CDPoint vOut;
	return BrokenEndLine(this, BridgeLine(m_pBridge, m_pLine), dStaRef, vAng, bTransport, dDis, dBreakDis, dSta, vOut)
	           ? vOut
	           : CDPoint(0.0, 0.0);
}

double CPlateGirderApp::GetSssDis(BOOL bStt, BOOL bTransport, double dDis, long nLineType) const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return 0.0;
	double dStaRef = 0.0;
	CDPoint vAng;
	EndLineReference(m_pBridge, bStt, nLineType, dStaRef, vAng);
	if (!IsExtLineGirder())
		return GetSssDisOrdinaryLine(dStaRef, vAng, bTransport, dDis);
	const double dBreak = BreakDistance(m_pBridge, BridgeLine(m_pBridge, m_pLine), m_pLine, bStt, dStaRef + dDis);
	if (UsesBrokenLine(dBreak, nLineType))
		return GetSssDisExtLine(dStaRef, vAng, bTransport, dDis, dBreak);
	return GetSssDisExtLineSymple(dStaRef, vAng, bTransport, dDis);
}

CDPoint CPlateGirderApp::GetAaaDis(BOOL bStt, BOOL bTransport, double dDis, long nLineType) const
{
	if (m_pBridge == NULL || m_pLine == NULL)
		return kSquare;
	double dStaRef = 0.0;
	CDPoint vAng;
	EndLineReference(m_pBridge, bStt, nLineType, dStaRef, vAng);
	if (!IsExtLineGirder())
		return GetAaaDisOrdinaryLine(dStaRef, vAng, bTransport, dDis);
	const double dBreak = BreakDistance(m_pBridge, BridgeLine(m_pBridge, m_pLine), m_pLine, bStt, dStaRef + dDis);
	if (UsesBrokenLine(dBreak, nLineType))
		return GetAaaDisExtLine(dStaRef, vAng, bTransport, dDis, dBreak);
	return GetAaaDisExtLineSymple(dStaRef, vAng, bTransport, dDis);
}

namespace
{
// Distance of an end position from its end's reference station (positive
// into the bridge at the start, negative at the end), the transport switch
// and the line type; FALSE outside 0 to 15.
struct EndPosition
{
	BOOL bStt;
	double dDis;
	BOOL bTransport;
	long nLineType;
};

// A bent zone with the square cut ("90도 처리", line type 0).
BOOL IsSquareCutBentZone(const EndPosition& r)
{
	return r.nLineType == 0;
}

BOOL GetEndPosition(const CPlateGirderApp* pGir, const CDararIzidur* pBridge, SLABGIRDERSHOE nPos, double dSinSlab,
                    EndPosition& r)
{
	const int k = static_cast<int>(nPos);
	if (k < 0 || k > 15)
		return FALSE;
	r.bStt = k < 8;
	const double sign = r.bStt ? 1.0 : -1.0;
	const EndLengths e = GetEndLengths(pBridge, r.bStt);
	const EndShape shape = GetEndShape(pBridge, r.bStt);
	const CGlobarOption* pOpt = Option(pGir);
	const double dExp = pOpt ? (r.bStt ? pOpt->GetSttExpansionJointWidth() : pOpt->GetEndExpansionJointWidth()) : 0.0;
	const BOOL bAngleFlag = GetGirderEndAngleFlag(pBridge, r.bStt);
	r.nLineType = -1;
	switch (k % 8)
	{
	case 0: r.dDis = 0.0; r.bTransport = FALSE; break;
	case 1: r.dDis = e.J; r.bTransport = TRUE; break;
	case 2: r.dDis = e.J + dExp; r.bTransport = TRUE; break;
	// 50 mm inside the slab end measured square to the skew end line.
	case 3: r.dDis = e.J + (dSinSlab != 0.0 ? 50.0 / std::fabs(dSinSlab) : 50.0); r.bTransport = TRUE; break;
	case 4: r.dDis = e.J + e.S; r.bTransport = bAngleFlag; break;
	default:
		r.dDis = e.J + e.S + e.G;
		r.bTransport = bAngleFlag;
		if (k % 8 >= 6 && shape.Exists())
		{
			r.dDis += shape.A + (k % 8 == 7 ? shape.B : 0.0);
			r.bTransport = shape.nType == 2;
			r.nLineType = shape.nType;
		}
		break;
	}
	r.dDis *= sign;
	return TRUE;
}

double SquareCutBentZoneStation(const CPlateGirderApp* pGir, const CDararIzidur* pBridge, SLABGIRDERSHOE nPos, double dDis)
{
	// The girder-end drop is part of each girder: it begins A (and ends
	// A + B) along this girder from its own bearing on the support line, so
	// that every girder sits on its bearing with the full drop C whatever
	// the skew of the support.  The square cut only turns the sloped face
	// square to the girder; it does not move the zone onto a line square to
	// the road centre, where girders on a skewed abutment would meet it at
	// other distances from their bearings, or miss it.
	const BOOL bStt = nPos < OFF_END_BRIDGE;
	const EndShape e = GetEndShape(pBridge, bStt);
	const double dLen = e.A + (nPos == OFF_STT_BENDING2 || nPos == OFF_END_BENDING2 ? e.B : 0.0);
	return pGir->GetStationByActLength(pGir->GetSSS(bStt ? OFF_STT_SHOE : OFF_END_SHOE, 0.0), (bStt ? dLen : -dLen) + dDis, 0.0);
}
}  // namespace

double CPlateGirderApp::GetSSS(SLABGIRDERSHOE nPos, double dDis) const
{
	// Measured on the girder's line through the skew of the end: kept by a
	// memo scope of the thread like the stations on the supports.
	const lookup_memo::Key key{lookup_memo::kEndStation, this, nullptr, (int64_t)nPos, lookup_memo::Bits(dDis)};
	double dSta = 0.0;
	if (lookup_memo::Find(key, dSta))
		return dSta;
	dSta = [&]() -> double {
		double dSin = 1.0;
		if (nPos == OFF_STT_SLAB50 || nPos == OFF_END_SLAB50)
		{
			const CPlateGirderApp* pCR = m_pBridge ? m_pBridge->GetGirder(-1) : NULL;
			if (pCR)
				dSin = pCR->GetAAA(nPos == OFF_STT_SLAB50 ? OFF_STT_SLAB : OFF_END_SLAB, 0.0).y;
		}
		EndPosition r;
		if (!GetEndPosition(this, m_pBridge, nPos, dSin, r))
			return 0.0;
		if (IsSquareCutBentZone(r))
			return SquareCutBentZoneStation(this, m_pBridge, nPos, dDis);
		return GetSssDis(r.bStt, r.bTransport, r.dDis + dDis, r.nLineType);
	}();
	lookup_memo::Keep(key, dSta);
	return dSta;
}

CDPoint CPlateGirderApp::GetAAA(SLABGIRDERSHOE nPos, double dDis) const
{
	EndPosition r;
	// The angle of the 50 mm position is taken a plain 50 mm along the alignment.
	if (!GetEndPosition(this, m_pBridge, nPos, 1.0, r))
		return kSquare;
	if (IsSquareCutBentZone(r))
		return kSquare;
	return GetAaaDis(r.bStt, r.bTransport, r.dDis + dDis, r.nLineType);
}

// ---------------------------------------------------------------- stations and supports

double CPlateGirderApp::GetStationByActLength(double dSta, double dLen, double dDis) const
{
	return m_pLine ? m_pLine->GetStationByDisLength(dSta, dLen, dDis + m_dGirderCenter) : dSta + dLen;
}

double CPlateGirderApp::GetStationByPOS(POSITION pos) const
{
	const CPlateBasicIndex* pBx = GetBx(pos);
	return pBx ? pBx->GetStation() : 0.0;
}

double CPlateGirderApp::GetStationOffset(double dSta, CDPoint vAng, double dDist) const
{
	if (dDist == 0.0 || m_pLine == NULL)
		return dSta + dDist;
	// The alignment station of the skew line (lateral distance 0: the
	// distance of GetStationBySc is measured from the alignment), moved.
	const double c = GetStationBySc(dSta, 0.0, vAng) + dDist;
	const CDPoint a = m_pLine->GetAngleByOffset(dSta, c, vAng);
	if (IsExtLineGirder())
		return dSta + dDist;
	return m_pLine->GetStationByScInLine(c, m_dGirderCenter, a, 0.0);
}

CDPoint CPlateGirderApp::GetAngleOffset(double dSta, CDPoint vAng, double dDist) const
{
	return m_pLine ? m_pLine->GetAngleByOffset(dSta, GetStationOffset(dSta, vAng, dDist), vAng) : vAng;
}

namespace
{
double PierStationOnAlignment(const CDararIzidur* pBridge, long i)
{
	const EndLengths e = GetEndLengths(pBridge, TRUE);
	return pBridge->m_dStationBridgeStt + e.J + e.S + e.G + GetSumJigan(pBridge, i + 1);
}
}  // namespace

double CPlateGirderApp::GetStationOnJijum(long n) const
{
	const lookup_memo::Key key{lookup_memo::kSupportStation, this, nullptr, n};
	double dSta = 0.0;
	if (lookup_memo::Find(key, dSta))
		return dSta;
	const long nJigan = GetQtyJigan(m_pBridge);
	if (n <= 0)
		dSta = GetSSS(OFF_STT_SHOE, 0.0);
	else if (n >= nJigan)
		dSta = GetSSS(OFF_END_SHOE, 0.0);
	else
		dSta = GetStationOnPier(n - 1);
	lookup_memo::Keep(key, dSta);
	return dSta;
}

BOOL CPlateGirderApp::GetPierCrossingOnOwnLine(long i, double& sg, CDPoint& a) const
{
	CLineInfo* pL0 = BridgeLine(m_pBridge, m_pLine);
	const double c = PierStationOnAlignment(m_pBridge, i);
	const CDPoint p = pL0->GetXyLine(c);
	const CDPoint d = pL0->GetAngleAzimuth(c).Rotate(m_pBridge->m_vAngJijum[i + 1]);
	if (!m_pLine->GetStationMatchByXyAndAngle(p, d, sg))
		return FALSE;
	CDPoint u = m_pLine->GetXyLine(sg) - p;
	if (u.GetLength() > 0.0)
		u = u.Unit();
	a = m_pLine->GetAngleAzimuth(sg).RotateInv(u);
	return TRUE;
}

double CPlateGirderApp::GetStationOnPier(long i) const
{
	const double c = PierStationOnAlignment(m_pBridge, i);
	const CDPoint a = m_pBridge->m_vAngJijum[i + 1];
	if (m_pLine == NULL)
		return c;
	if (!IsExtLineGirder())
		return BridgeLine(m_pBridge, m_pLine)->GetStationByScInLine(c, m_dGirderCenter, a, 0.0);
	// On an extended line: where the support line crosses the girder's own line.
	double sg = 0.0;
	CDPoint a2;
	if (!GetPierCrossingOnOwnLine(i, sg, a2))
		return 0.0;
	return m_pLine->GetStationByScInLine(sg, m_dGirderCenter, a2, 0.0);
}

CDPoint CPlateGirderApp::GetAngleOnJijum(long n) const
{
	const long nJigan = GetQtyJigan(m_pBridge);
	if (n <= 0)
		return GetAAA(OFF_STT_SHOE, 0.0);
	if (n >= nJigan)
		return GetAAA(OFF_END_SHOE, 0.0);
	return GetAngleOnPier(n - 1);
}

CDPoint CPlateGirderApp::GetAngleOnPier(long i) const
{
	const double st = GetStationOnJijum(i + 1);
	const double c = PierStationOnAlignment(m_pBridge, i);
	const CDPoint a = m_pBridge->m_vAngJijum[i + 1];
	if (m_pLine == NULL)
		return a;
	if (!IsExtLineGirder())
		return BridgeLine(m_pBridge, m_pLine)->GetAngleByOffset(c, st, a);
	double sg = 0.0;
	CDPoint a2;
	if (!GetPierCrossingOnOwnLine(i, sg, a2))
		return CDPoint(0.0, 0.0);
	return m_pLine->GetAngleByOffset(sg, st, a2);
}

long CPlateGirderApp::GetNumberJijumByStation(double dSta) const
{
	const long n = GetQtyJigan(m_pBridge);
	long i = 1;
	double s = 0.0;
	while (i <= n)
	{
		s = GetStationOnJijum(i);
		if (dSta <= s)
			break;
		++i;
	}
	if (dSta - GetStationOnJijum(i - 1) < s - dSta)
		return i - 1;
	return std::min(i, n);
}

long CPlateGirderApp::GetNumberJijumByBx(const CPlateBasicIndex* pBx) const
{
	return pBx ? GetNumberJijumByStation(pBx->GetStation()) : 0;
}

long CPlateGirderApp::GetNumberJiganByStation(double dSta) const
{
	const long n = GetQtyJigan(m_pBridge);
	long i = 0;
	while (i < n - 1 && GetStationOnJijum(i + 1) <= dSta)
		++i;
	return i;
}

namespace
{
uint64_t FactFlag(long nKind)
{
	return nKind == 0 ? BX_UPPERFLANGE : nKind == 1 ? BX_LOWERFLANGE : BX_WEB;
}
}  // namespace

double CPlateGirderApp::GetStationFactEndByFactNo(long nKind, long n) const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_END_GIRDER | FactFlag(nKind));
	if (pBx != NULL && n > 0)
		pBx = finder.GetBxNext(n);
	return pBx ? pBx->GetStation() : GetSSS(OFF_END_GIRDER, 0.0);
}

long CPlateGirderApp::GetFactNumberByStationBefore(double dSta, long nKind) const
{
	// The row's change Bx before the first at or past dSta; the last when none is.
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = m_BxIndex.Get(this, BX_END_GIRDER | FactFlag(nKind));
	const size_t i = t->FirstNotBelow(dSta);
	return i == t->sta.size() ? (long)i - 1 : (long)i;
}

CDPoint CPlateGirderApp::FindAngleSectionLeft(CPlateBasicIndex* pBx)
{
	if (pBx == NULL || m_pLeft == NULL)
		return kSquare;
	CPlateBasicIndex* pBxL = pBx->GetBxMatchByCrossBeam(m_pLeft, 0);
	const CSection* pSec = pBx->GetSection();
	if (pBxL == NULL || (pSec && pSec->GetenDetType() == 2))
		return kSquare;
	if (pBxL->GetStation() == pBx->GetStation() && pBx->GetAngle().x == 0.0 && pBxL->GetAngle().x == 0.0)
		return kSquare;
	const CDPoint p = GetXyGirderDis(pBx->GetStation(), 0.0, kSquare);
	const CDPoint q = m_pLeft->GetXyGirderDis(pBxL->GetStation(), 0.0, kSquare);
	CDPoint u = q - p;
	if (u.GetLength() > 0.0)
		u = u.Unit();
	return m_pLine ? m_pLine->GetAngleAzimuth(pBx->GetStation()).RotateInv(u) : u;
}

namespace
{
// The segment of a row linked at the last Bx of the row (or the girder
// start) at or before the station.
const CPlateFactChain* SegmentBefore(const CPlateGirderApp* pGir, double dSta, long nRow)
{
	const uint64_t dwMask = FactFlag(nRow) | BX_STT_GIRDER;
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = pGir->GetBxStationTable(dwMask);
	auto chain = [&](size_t k) { return pGir->GetFactChain(nRow, pGir->GetBx(t->pos[k])->GetObjLinkSeq(nRow)); };
	if (t->bOrdered)
	{
		// The last segment linked at or before dSta, else the first one after it.
		const size_t i = t->FirstAbove(dSta);
		for (size_t k = i; k-- > 0;)
			if (const CPlateFactChain* p = chain(k))
				return p;
		for (size_t k = i; k < t->pos.size(); ++k)
			if (const CPlateFactChain* p = chain(k))
				return p;
		return NULL;
	}
	const CPlateFactChain* pFound = NULL;
	for (size_t k = 0; k < t->pos.size(); ++k)
	{
		const CPlateFactChain* p = chain(k);
		if (p == NULL)
			continue;
		if (pFound != NULL && t->sta[k] > dSta)
			break;
		pFound = p;
	}
	return pFound;
}
}  // namespace

// ---------------------------------------------------------------- support heights

double CPlateGirderApp::GetThickFactChainJewon(long nRow, const CPlateBasicIndex* pBx) const
{
	if (pBx == NULL || nRow < 0 || nRow > 2)
		return 0.0;
	// The segment starting at the Bx, else the one that covers it.
	const CPlateFactChain* p = GetFactChain(nRow, pBx->GetObjLinkSeq(nRow));
	if (p == NULL)
		p = SegmentBefore(this, pBx->GetStation(), nRow);
	return p ? p->m_dThick : 0.0;
}

namespace
{
// Whether the stored height includes the upper (lower) flange.
BOOL IsFlangeIncluded(const CPlateGirderApp* pGir, BOOL bUpper)
{
	const CGlobarOption* pOpt = Option(pGir);
	if (pOpt == NULL)
		return TRUE;  // default basis: both flanges included
	return bUpper ? pOpt->GetDesignHeigtBaseUpper() == 0 : pOpt->GetDesignHeigtBaseLower() == 1;
}
}  // namespace

double CPlateGirderApp::GetHeightGirderByJijum(long n, int nKind) const
{
	if (n < 0 || n >= kMaxJijum)
		return 0.0;
	const double H = m_dHeightOnJijum[n];
	if (nKind == 0)
		return H;
	const CPlateBasicIndex* pBx = GetBxOnJijum(n);
	auto flange = [&](BOOL bUpper) {
		if (!IsFlangeIncluded(this, bUpper))
			return 0.0;
		const double t = GetThickFactChainJewon(bUpper ? 0 : 1, pBx);
		return t > 0.0 ? t : GetValueBasicDefault("FLANGE_T");
	};
	return H - (flange(FALSE) + flange(TRUE));
}

void CPlateGirderApp::SetHeightGirderAtJijum(long n, double dHeight)
{
	if (n >= 0 && n < kMaxJijum)
		m_dHeightOnJijum[n] = dHeight;
}

double CPlateGirderApp::GetHeightGirder(const CPlateBasicIndex* pBx, int nKind) const
{
	return pBx ? GetHeightGirderByStaAng(pBx->GetStation(), 0.0, kSquare, nKind, 0) : 0.0;
}

double CPlateGirderApp::GetHeightGirderBySta(double dSta, int nKind) const
{
	const double H = GetHeightGirderByJijum(GetNumberJijumByStation(dSta), 0);
	if (nKind == 0)
		return H;
	return H - GetThickFlangeByBase(dSta, TRUE) - GetThickFlangeByBase(dSta, FALSE);
}

double CPlateGirderApp::GetThickFlangeByBase(long nJijum, BOOL bUpper) const
{
	if (!IsFlangeIncluded(this, bUpper))
		return 0.0;
	return GetThickFactChainJewon(bUpper ? 0 : 1, GetBxOnJijum(nJijum));
}

double CPlateGirderApp::GetThickFlangeByBase(double dSta, BOOL bUpper) const
{
	return IsFlangeIncluded(this, bUpper) ? GetThickFlangeOnStation(dSta, bUpper) : 0.0;
}

double CPlateGirderApp::GetThickFlangeOnStation(double dSta, BOOL bUpper) const
{
	const lookup_memo::Key key{lookup_memo::kFlangeThickOnStation, this, nullptr, lookup_memo::Bits(dSta), bUpper};
	double dThick = 0.0;
	if (lookup_memo::Find(key, dThick))
		return dThick;
	CPlateBasicIndex* pBx = GetBxByStationDir(dSta + 0.0, -1, bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE);
	// At the station itself the segment starting there is in force.
	CPlateBasicIndex* pAt = GetBxByStationDir(dSta, 1, bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE);
	if (pAt && pAt->GetStation() == dSta)
		pBx = pAt;
	if (pBx == NULL)
	{
		CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
		pBx = finder.GetBxFirst(BX_STT_GIRDER);
	}
	dThick = GetThickFactChainJewon(bUpper ? 0 : 1, pBx);
	lookup_memo::Keep(key, dThick);
	return dThick;
}

double CPlateGirderApp::GetValueBasicDefault(const CString& sKey) const
{
	const CDararIzidurApp* pBridge = GetBridgeApp();
	const long n = GetQtyJigan(m_pBridge);
	if (pBridge == NULL || n == 0)
		return 0.0;
	// A new bridge has its length and span count before its spans are laid
	// out (the cross-section step comes before the span step): until then
	// the bridge length stands in for the total span length.
	double dTotal = GetSumJigan(m_pBridge, n);
	if (dTotal <= 0.0)
		dTotal = m_pBridge->GetLengthBridge();
	const double L = dTotal / n;
	const long nType = pBridge->GetBridgeType();
	double H = 0.0, tw = 0.0, B = 0.0;
	switch (nType)
	{
	case 0:
		H = Round(L / 22.0, -2);
		tw = Round(H / 310.0, 0);
		B = Round(H * 0.2, -2);
		break;
	case 1:
	case 2:
		H = Round(L / 18.0, -2);
		// A turnover girder's top sits h - S1 - S2 below the slab underside,
		// in its restraint concrete: that much less steel; the web and the
		// flanges are sized from the steel web.
		if (nType == 2)
			H -= girder_deck::GetTUConcrete(pBridge).GirderTopBelowSlab();
		tw = Round(H / 123.0, 0);
		B = Round(H * 0.25, -2);
		break;
	default: return 0.0;
	}
	const double tf = Round((B - tw) / 32.0, 0);
	if (sKey == "WEB_H")
		return H;
	if (sKey == "WEB_T")
		return tw;
	if (sKey == "FLANGE_W")
		return B;
	if (sKey == "FLANGE_T")
		return tf;
	return 0.0;
}

namespace
{
// The station where the skew line through the girder's point at dSta meets
// the parallel at the lateral distance dDis from this girder: the depths
// and the bent zones of a girder are measured on its own line, and the end
// lines of a skewed bent zone cross every girder at a station of its own.
double StationAtGirderDis(const CPlateGirderApp* pGir, double dSta, double dDis, CDPoint vAng)
{
	return pGir->GetStationBySc(dSta, dDis + pGir->m_dGirderCenter, vAng);
}
}  // namespace

double CPlateGirderApp::GetHeightTaper(double dSta, double dDis, CDPoint vAng) const
{
	const EndShape e1 = GetEndShape(m_pBridge, TRUE), e2 = GetEndShape(m_pBridge, FALSE);
	const double hS = e1.C, hE = e2.C;
	if (hS == 0.0 && hE == 0.0)
		return 0.0;
	const double s = StationAtGirderDis(this, dSta, dDis, vAng);
	auto p = [&](SLABGIRDERSHOE k) { return StationAtGirderDis(this, GetSSS(k, 0.0), dDis, GetAAA(k, 0.0)); };
	const double p6 = p(OFF_STT_BENDING1), p7 = p(OFF_STT_BENDING2), p14 = p(OFF_END_BENDING1), p15 = p(OFF_END_BENDING2);
	if (p7 <= s && s <= p15)
		return 0.0;
	if (s <= p6)
		return hS;
	if (s < p7)
		return p7 != p6 ? hS * (p7 - s) / (p7 - p6) : hS;
	if (s >= p14)
		return hE;
	if (s > p15)
		return p14 != p15 ? hE * (s - p15) / (p14 - p15) : hE;
	return 0.0;
}

BOOL CPlateGirderApp::IsExistTaperArea(const CPlateBasicIndex* pBx, double dDis) const
{
	if (pBx == NULL)
		return FALSE;
	const double s = StationAtGirderDis(this, pBx->GetStation(), dDis, pBx->GetAngle());
	auto p = [&](SLABGIRDERSHOE k) { return StationAtGirderDis(this, GetSSS(k, 0.0), dDis, GetAAA(k, 0.0)); };
	return s < p(OFF_STT_BENDING2) || s > p(OFF_END_BENDING2);
}

BOOL CPlateGirderApp::IsByunByStation(double dSta) const
{
	CDoubleArray a, b, c, d;
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = GetBx(pos);
		if (pBx->IsState(BX_STT_BYUN_LOWER))
			a.Add(pBx->GetStation());
		if (pBx->IsState(BX_STT_BYUN_UPPER))
			b.Add(pBx->GetStation());
		if (pBx->IsState(BX_END_BYUN_UPPER))
			c.Add(pBx->GetStation());
		if (pBx->IsState(BX_END_BYUN_LOWER))
			d.Add(pBx->GetStation());
	}
	for (INT_PTR i = 0; i < std::min(a.GetSize(), b.GetSize()); ++i)
		if (a.GetAt(i) < dSta && dSta < b.GetAt(i))
			return TRUE;
	for (INT_PTR j = 0; j < std::min(c.GetSize(), d.GetSize()); ++j)
		if (c.GetAt(j) < dSta && dSta < d.GetAt(j))
			return TRUE;
	return FALSE;
}

BOOL CPlateGirderApp::IsShiftSection(double dSta, BOOL bTail) const
{
	const CDararIzidurApp* pBridge = GetBridgeApp();
	if (pBridge == NULL || !pBridge->IsTUContinuousSpan())
		return FALSE;
	CDoubleArray joints;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE); pBx != NULL; pBx = finder.GetBxNext())
		if (pBx->IsShift())
			joints.Add(pBx->GetStation());
	for (INT_PTR i = 0; i + 1 < joints.GetSize(); i += 2)
	{
		const double a = joints.GetAt(i), b = joints.GetAt(i + 1);
		if (bTail ? (a <= dSta && dSta < b) : (a < dSta && dSta <= b))
			return TRUE;
	}
	return FALSE;
}

double CPlateGirderApp::GetLengthPositiveSection(double dSta, double& dDis) const
{
	dDis = 0.0;
	if (IsShiftSection(dSta, TRUE))
		return 0.0;
	CDoubleArray t;
	CPlateBxFinder f1(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pFirst = f1.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBxFinder f2(const_cast<CPlateGirderApp*>(this));
	CPlateBasicIndex* pLast = f2.GetBxLast(BX_CROSSBEAM_VBRACING);
	if (pFirst)
		t.Add(pFirst->GetStation());
	if (pLast)
		t.Add(pLast->GetStation());
	CPlateBxFinder f3(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = f3.GetBxFirst(BX_SPLICE); pBx != NULL; pBx = f3.GetBxNext())
		if (pBx->IsShift())
			t.Add(pBx->GetStation());
	t.Sort(TRUE);
	for (INT_PTR i = 0; i + 1 < t.GetSize(); ++i)
		if (t.GetAt(i) <= dSta && dSta <= t.GetAt(i + 1))
		{
			// The interval between the two joints of a pair is the continuity
			// zone, not a positive section: a station on the pair's second
			// joint lies at the start of the section that follows it.
			if (IsShiftSection((t.GetAt(i) + t.GetAt(i + 1)) / 2.0, TRUE))
				continue;
			dDis = dSta - t.GetAt(i);
			return t.GetAt(i + 1) - t.GetAt(i);
		}
	return 0.0;
}

// ---------------------------------------------------------------- heights along the girder

BOOL CPlateGirderApp::IsByunDanMyunInJigan(long n) const
{
	if (n < 0 || n > GetQtyJigan(m_pBridge) - 1 || !IsByunOn(m_pBridge))
		return FALSE;
	const ByunSpan v = GetByunSpan(m_pBridge, n);
	if (v.nType == 0)
		return FALSE;
	// The middle height is a whole girder height, like the stored support
	// heights the shape runs between.
	return GetHeightGirderByJijum(n, 0) != v.hm || GetHeightGirderByJijum(n + 1, 0) != v.hm;
}

BOOL CPlateGirderApp::GetByunDanParts(long n, ByunDanParts& p) const
{
	p = ByunDanParts();
	if (!IsByunDanMyunInJigan(n))
		return FALSE;
	const ByunSpan v = GetByunSpan(m_pBridge, n);
	const double L = GetStationOnJijum(n + 1) - GetStationOnJijum(n);
	p.c = v.c;
	p.b = v.b;
	p.hm = v.hm;
	p.d = v.d;
	p.e = v.e;
	// Shape 4 has no middle part: its two variable parts share
	// what the constant parts leave.
	if (v.nType == 4)
		p.d = p.e = (L - (v.c + v.b)) * 0.5;
	p.l = L - (p.c + p.b + p.d + p.e);
	return TRUE;
}

double CPlateGirderApp::GetHeightByunType(long n, double x, long nType) const
{
	ByunDanParts p;
	if (!GetByunDanParts(n, p))
		return GetHeightGirderBySta(GetStationOnJijum(n) + x, 0);
	if (nType == 4)
	{
		const double L = GetStationOnJijum(n + 1) - GetStationOnJijum(n);
		p.d = p.e = (L - (p.c + p.b)) * 0.5;
		p.l = L - (p.c + p.b + p.d + p.e);
	}
	const int nCurve = static_cast<int>(GetByunSpan(m_pBridge, n).nCurve);
	const double h0 = GetHeightGirderByJijum(n, 0), h1 = GetHeightGirderByJijum(n + 1, 0);
	if (x <= p.c)
		return h0;
	if (p.c + p.d <= x && x <= p.c + p.d + p.l)
		return p.hm;
	if (x >= p.c + p.d + p.l + p.e)
		return h1;
	if (x < p.c + p.d)
		return p.hm + GetVariableSectionCurveHeight(p.d, h0 - p.hm, p.c + p.d - x, nCurve);
	return p.hm + GetVariableSectionCurveHeight(p.e, h1 - p.hm, x - (p.c + p.d + p.l), nCurve);
}

double CPlateGirderApp::GetHeightFlangeLower(double dSta, double /*dDis*/, int nKind) const
{
	const long n = GetNumberJiganByStation(dSta);
	if (GetSSS(OFF_STT_GIRDER, 0.0) > dSta)
		return GetHeightGirderByJijum(0, nKind);
	if (GetSSS(OFF_END_GIRDER, 0.0) < dSta)
		return GetHeightGirderByJijum(n + 1, nKind);
	if (IsByunDanMyunInJigan(n))
		return GetHeightByunType(n, dSta - Round(GetStationOnJijum(n), 0), GetByunSpan(m_pBridge, n).nType);
	return GetHeightGirderBySta(dSta, nKind);
}

double CPlateGirderApp::GetHeightFlangeUpperByTaper(double dSta, double dDis, CDPoint vAng, int bTU) const
{
	const EndShape e1 = GetEndShape(m_pBridge, TRUE), e2 = GetEndShape(m_pBridge, FALSE);
	if (e1.C == 0.0 && e2.C == 0.0)
		return 0.0;
	const CDararIzidurApp* pBridge = GetBridgeApp();
	if (pBridge && pBridge->IsTUGir() && !bTU)
		return 0.0;
	const double s = StationAtGirderDis(this, dSta, dDis, vAng);
	auto p = [&](SLABGIRDERSHOE k) { return StationAtGirderDis(this, GetSSS(k, 0.0), dDis, GetAAA(k, 0.0)); };
	const double s6 = p(OFF_STT_BENDING1), s7 = p(OFF_STT_BENDING2), s14 = p(OFF_END_BENDING1), s15 = p(OFF_END_BENDING2);
	if (s7 <= s && s <= s15)
		return 0.0;
	if (s <= s6)
		return e1.C;
	if (s < s7)
		return s7 != s6 ? (s7 - s) * e1.C / (s7 - s6) : e1.C;
	if (s >= s14)
		return e2.C;
	if (s > s15)
		return s14 != s15 ? (s - s15) * e2.C / (s14 - s15) : e2.C;
	return 0.0;
}

double CPlateGirderApp::GetHeightGirderByStaAng(double dSta, double dDis, CDPoint vAng, int nKind, int bTU) const
{
	const double s = StationAtGirderDis(this, dSta, dDis, vAng);
	double h = GetHeightFlangeLower(s, dDis, nKind) - GetHeightFlangeUpperByTaper(dSta, dDis, vAng, bTU);
	// The variable shape gives whole heights: the web height takes the
	// flanges off there, and only there (beyond the girder ends and in
	// spans of constant depth the support's web depth is already net).
	const bool bShape = GetSSS(OFF_STT_GIRDER, 0.0) <= s && s <= GetSSS(OFF_END_GIRDER, 0.0) &&
	                    IsByunDanMyunInJigan(GetNumberJiganByStation(s));
	if (nKind != 0 && bShape)
		h -= GetThickFlangeByBase(dSta, TRUE) + GetThickFlangeByBase(dSta, FALSE);
	return h;
}

double CPlateGirderApp::GetHeightMaxByJijum() const
{
	double dMax = 0.0;
	for (long i = 0; i <= GetQtyJigan(m_pBridge); ++i)
		dMax = i == 0 ? GetHeightGirderByJijum(i, 1) : std::max(dMax, GetHeightGirderByJijum(i, 1));
	return dMax;
}

double CPlateGirderApp::GetHeightInOutUpper(BOOL bStt, int nKind) const
{
	const EndShape e = GetEndShape(m_pBridge, bStt);
	return GetHeightGirderByJijum(bStt ? 0 : GetQtyJigan(m_pBridge), nKind) - (e.D + e.E + e.C);
}

// ---------------------------------------------------------------- plate segments and widths


double CPlateGirderApp::GetThickFactByStation(double dSta, long nRow, BOOL bNext) const
{
	if (nRow < 0 || nRow > 2)
		return 0.0;
	const double s = bNext ? dSta + 1.0 : dSta;
	// The segment holding the station: the pieces end at the row's change Bx.
	const long n = GetFactNumberByStationBefore(s, nRow);
	const CPlateFactChain* p = GetFactChain(nRow, n);
	if (p == NULL)
		p = SegmentBefore(this, s, nRow);
	return p ? p->m_dThick : 0.0;
}

namespace
{
// The flange width at a station, as the girder gives it.
double WidthOnStation(const CPlateGirderApp* pGir, double dSta, BOOL bUpper, BOOL bOwnLink)
{
	const long nRow = bUpper ? 0 : 1;
	const uint64_t dwMask = FactFlag(nRow) | BX_STT_GIRDER | BX_END_GIRDER | BX_STT_SLAB | BX_END_SLAB;
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = pGir->GetBxStationTable(dwMask);
	if (t->pos.empty())
		return pGir->GetValueBasicDefault("FLANGE_W");
	// The first of these Bx at or past dSta.
	const size_t i = t->FirstNotBelow(dSta);
	CPlateBasicIndex* pBx = i < t->pos.size() ? pGir->GetBx(t->pos[i]) : NULL;
	const CPlateFactChain* pSeg = NULL;
	if (pBx != NULL)
	{
		const CPlateFactChain* pOwn = bOwnLink ? pGir->GetFactChain(nRow, pBx->GetObjLinkSeq(nRow)) : NULL;
		const CPlateFactChain* pCover = SegmentBefore(pGir, pBx->GetStation() - 0.001, nRow);
		if (pOwn == NULL)
			pOwn = pCover;
		if (pOwn == NULL || pCover == NULL)
			return pGir->GetValueBasicDefault("FLANGE_W");
		const CPlateBasicIndex* pCoverBx = pCover->GetBx();
		if (pCoverBx != NULL)
		{
			pSeg = (dSta < pBx->GetStation() && dSta > pCoverBx->GetStation()) ? pCover : pOwn;
			return pSeg->m_dWidth;
		}
	}
	CPlateBasicIndex* pLast = pGir->GetBx(t->pos.back());
	pSeg = pLast ? SegmentBefore(pGir, pLast->GetStation(), nRow) : NULL;
	return pSeg ? pSeg->m_dWidth : pGir->GetValueBasicDefault("FLANGE_W");
}
}  // namespace

double CPlateGirderApp::GetWidthOnStation(double dSta, BOOL bUpper, BOOL bOwnLink) const
{
	const lookup_memo::Key key{lookup_memo::kWidthOnStation, this, nullptr, lookup_memo::Bits(dSta), bUpper, bOwnLink};
	double dWidth = 0.0;
	if (lookup_memo::Find(key, dWidth))
		return dWidth;
	dWidth = WidthOnStation(this, dSta, bUpper, bOwnLink);
	lookup_memo::Keep(key, dWidth);
	return dWidth;
}

double CPlateGirderApp::GetWidthFlangeUpper(const CPlateBasicIndex* pBx) const
{
	return pBx ? GetWidthOnStation(pBx->GetStation(), TRUE, TRUE) : 0.0;
}

double CPlateGirderApp::GetWidthFlangeLower(const CPlateBasicIndex* pBx) const
{
	return pBx ? GetWidthOnStation(pBx->GetStation(), FALSE, TRUE) : 0.0;
}

double CPlateGirderApp::GetMaxWidthFlange(BOOL bUpper) const
{
	const lookup_memo::Key key{lookup_memo::kMaxFlangeWidth, this, nullptr, bUpper};
	double dMax = 0.0;
	if (lookup_memo::Find(key, dMax))
		return dMax;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst((bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | BX_STT_GIRDER | BX_END_GIRDER);
		 pBx != NULL; pBx = finder.GetBxNext())
		dMax = std::max(dMax, bUpper ? GetWidthFlangeUpper(pBx) : GetWidthFlangeLower(pBx));
	lookup_memo::Keep(key, dMax);
	return dMax;
}

// ---------------------------------------------------------------- splices and member lists

long CPlateGirderApp::GetNumberSpliceByBx(const CPlateBasicIndex* pBx) const
{
	if (pBx == NULL)
		return -1;
	long n = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_SPLICE); p != NULL; p = finder.GetBxNext())
		if (p->GetStation() < pBx->GetStation())
			++n;
	return n;
}

CString CPlateGirderApp::GetNumberSpliceForOut(CPlateBasicIndex* pBx, int nType) const
{
	long k = GetNumberSpliceByBx(pBx) + 1;
	if (nType == 1 && pBx && pBx->IsState(BX_SPLICE))
		++k;
	const CDararIzidurApp* pBridge = GetBridgeApp();
	CString s;
	s.Format("%02ld", k + (pBridge ? pBridge->GetNumberStartSplice() : 0));
	return s;
}

namespace
{
CPlateBasicIndex* BxBySpliceNo(const CPlateGirderApp* pGir, long n, BOOL bSides)
{
	CPlateGirderApp* g = const_cast<CPlateGirderApp*>(pGir);
	if (n < 0)
	{
		CPlateBxFinder finder(g);
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_GIRDER);
		return pBx && bSides ? pBx->GetBxMin() : pBx;
	}
	CPlateBxFinder finder(g);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE | BX_END_GIRDER);
	if (pBx != NULL && n > 0)
		pBx = finder.GetBxNext(n);
	if (pBx == NULL)
		return NULL;
	if (finder.GetBxFixNext() == NULL)
	{
		CPlateBxFinder last(g);
		CPlateBasicIndex* pEnd = last.GetBxLast(BX_END_GIRDER);
		if (pEnd != NULL)
			return bSides ? pEnd->GetBxMax() : pEnd;
	}
	return pBx;
}
}  // namespace

CPlateBasicIndex* CPlateGirderApp::GetBxBySpliceNo(long n) const
{
	return BxBySpliceNo(this, n, TRUE);
}

CPlateBasicIndex* CPlateGirderApp::GetBxBySpliceNoCenter(long n) const
{
	return BxBySpliceNo(this, n, FALSE);
}

namespace
{
CPlateBasicIndex* BxBySpliceKind(const CPlateGirderApp* pGir, long n, BOOL bBolt)
{
	if (n < 0)
		return NULL;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(pGir));
	long k = 0;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE | BX_END_GIRDER); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CPlateSplice* pSp = pBx->GetSplice();
		if (pSp == NULL || (pSp->m_bSpliceBolt != 0) != (bBolt != 0))
			continue;
		if (k++ == n)
			return pBx;
	}
	return NULL;
}
}  // namespace

CPlateBasicIndex* CPlateGirderApp::GetBxBySpliceNoSPType(long n) const
{
	return BxBySpliceKind(this, n, TRUE);
}

CPlateBasicIndex* CPlateGirderApp::GetBxBySpliceNoWeldType(long n) const
{
	return BxBySpliceKind(this, n, FALSE);
}

long CPlateGirderApp::GetSpliceNoByBx(CPlateBasicIndex* pBx) const
{
	if (pBx == NULL)
		return GetQtySplice(2);
	if (pBx->IsState(BX_STT_GIRDER))
		return -1;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_SPLICE, pBx, NULL, TRUE); p != NULL; p = finder.GetBxNext())
		if (const CPlateSplice* pSp = p->GetSplice())
			return pSp->GetSelfCount();
	return GetQtySplice(2);
}

long CPlateGirderApp::GetQtySplice(long nType) const
{
	long n = 0;
	for (INT_PTR i = 0; i < m_SpliceArr.GetSize(); ++i)
	{
		const CPlateSplice* pSp = static_cast<const CPlateSplice*>(m_SpliceArr.GetAt(i));
		if (nType == 0 ? pSp->m_bSpliceBolt != 0 : nType == 1 ? pSp->m_bSpliceBolt == 0 : true)
			++n;
	}
	return n;
}

CPlateSplice* CPlateGirderApp::GetSplice(long n) const
{
	return n >= 0 && n < m_SpliceArr.GetSize() ? static_cast<CPlateSplice*>(m_SpliceArr.GetAt(n)) : NULL;
}

long CPlateGirderApp::GetQtyCrossBeamVBracing() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	return finder.GetBxFirst(BX_CROSSBEAM_VBRACING) ? finder.GetCountBx() : 0;
}

long CPlateGirderApp::GetQtyVStiff() const
{
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	return finder.GetBxFirst(BX_VSTIFF) ? finder.GetCountBx() : 0;
}

long CPlateGirderApp::GetQtyCrossBeamOrVBracing(int bCrossBeam) const
{
	long n = 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != NULL; pBx = finder.GetBxNext())
	{
		const CSection* pSec = pBx->GetSection();
		if (pSec && pSec->GetenDetType() == (bCrossBeam ? 0 : 1))
			++n;
	}
	return n;
}

CPlateBasicIndex* CPlateGirderApp::GetBxOnJijum(long n) const
{
	if (n < 0)
		return NULL;
	// The n-th support Bx in list order, as a walk of the finder counts them.
	const std::shared_ptr<const CPlateBxStationIndex::Table> t = m_BxIndex.Get(this, BX_JIJUM);
	return n < (long)t->pos.size() ? GetBx(t->pos[(size_t)n]) : NULL;
}

CJackupStiff* CPlateGirderApp::GetJackupByJijum(long nJijum, long n) const
{
	if (n < 0 || n >= 6)
		return NULL;
	CPlateBasicIndex* pBx = NthBxAtSupport(this, BX_JACKUP, nJijum, n);
	return pBx != NULL ? pBx->GetJackupStiff() : NULL;
}

namespace
{
template <class T>
CPlateBxObject* NewOf()
{
	return new T;
}
}  // namespace

void CPlateGirderApp::MakeFactChain(long n, long nRow)
{
	if (nRow < 0 || nRow > 2)
		return;
	ResizeList(m_FactChainArr[nRow], n, &NewOf<CPlateFactChain>);
	SetLKGirderPointAndSelfCount(m_FactChainArr[nRow]);
	SetLKSideFactChain();
}

void CPlateGirderApp::MakeSplice(long n)
{
	ResizeList(m_SpliceArr, n, &NewOf<CPlateSplice>);
	SetLKGirderPointAndSelfCount(m_SpliceArr);
	SetEnTypeNumSplice();
}

void CPlateGirderApp::MakeJackupStiff(long n)
{
	ResizeList(m_JackupArr, n, &NewOf<CJackupStiff>);
	SetLKGirderPointAndSelfCount(m_JackupArr);
}

void CPlateGirderApp::MakeWebStiff(long n)
{
	ResizeList(m_WebHStiffArr, n, &NewOf<CWebHStiff>);
	SetLKGirderPointAndSelfCount(m_WebHStiffArr);
}

void CPlateGirderApp::MakeCamber(long n)
{
	ResizeCamber(n);
}

void CPlateGirderApp::MakeBracing(long n)
{
	ResizeList(m_BracingArr, n, &NewOf<CBracing>);
	SetLKGirderPointAndSelfCount(m_BracingArr);
}

void CPlateGirderApp::MakeVStiffSection(long n)
{
	ResizeList(m_VStiffSectionArr, n, &NewOf<CSection>);
	SetLKGirderPointAndSelfCount(m_VStiffSectionArr);
}

void CPlateGirderApp::MakeCrossSection(long n)
{
	ResizeList(m_CrossSectionArr, n, &NewOf<CSection>);
	SetLKGirderPointAndSelfCount(m_CrossSectionArr);
}

void CPlateGirderApp::MakeHGusset(long n)
{
	ResizeList(m_HGussetArr, n, &NewOf<CHBracingGusset>);
	SetLKGirderPointAndSelfCount(m_HGussetArr);
}

void CPlateGirderApp::MakeJiJumStiff(long n)
{
	ResizeList(m_JiJumStiffArr, n, &NewOf<CVStiff>);
	SetLKGirderPointAndSelfCount(m_JiJumStiffArr);
}

long CPlateGirderApp::GetQtyFactChain(long nRow) const
{
	return nRow >= 0 && nRow <= 2 ? static_cast<long>(m_FactChainArr[nRow].GetSize()) : 0;
}

// ---------------------------------------------------------------- derived values

double CPlateGirderApp::GetSizeWeldFillet(CPlateBasicIndex* pBx, long m1, long m2, int nSide) const
{
	const CGlobarOption* pOpt = Option(this);
	const long nOpt = pOpt ? pOpt->GetDesignDimensionOfFilletWeld() : 2;
	// Design rule: the weld of the whole bridge set to 8 mm.
	if (nOpt == 3)
		return 8.0;
	const double t1 = GetThickJewon(m1, pBx, 0, 0, 0, 1, 1);
	const double t2 = GetThickJewon(m2, pBx, 0, 0, 0, 1, 1);
	// Smallest fillet weld of the design code: 6 mm.
	double s = std::max(6.0, GetFilletWeldSizeByThick(t1, t2));
	auto isGirderPlate = [](long m) { return m >= 0 && m <= 2; };
	if (nOpt == 0 || (!isGirderPlate(m1) && !isGirderPlate(m2)))
		return s;
	if (nOpt == 4)
		return 2.0 * RoundUp(s * 0.5, 0);
	long k = GetNumberSpliceByBx(pBx);
	if (nSide == 1)
		++k;
	CPlateBasicIndex* pStt = GetBxBySpliceNo(k - 1);
	CPlateBasicIndex* pEnd = GetBxBySpliceNo(k);
	const long nRef = ((nOpt == 2 || nOpt == 6) && m1 != 0 && m2 != 0) ? 1 : 0;
	CPlateBxFinder finder(const_cast<CPlateGirderApp*>(this));
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_UPPERFLANGE | BX_LOWERFLANGE | BX_WEB | BX_SPLICE, pStt, pEnd, TRUE, TRUE);
		 p != NULL; p = finder.GetBxNext())
	{
		const double tRef = GetThickJewon(nRef, p, 0, 0, 0, 1, 1);
		const double tWeb = GetThickJewon(2, p, 0, 0, 0, 1, 1);
		const double t = tWeb >= tRef ? tWeb : tRef;
		s = std::max(s, GetFilletWeldSizeByThick(t, t2));
	}
	if (nOpt == 5 || nOpt == 6)
		return 2.0 * RoundUp(s * 0.5, 0);
	return s;
}

long CPlateGirderApp::GetStudBoltSu(long nSplice) const
{
	const CPlateBasicIndex* pA = GetBxBySpliceNo(nSplice - 1);
	const CPlateBasicIndex* pB = GetBxBySpliceNo(nSplice);
	if (pA == NULL || pB == NULL || m_pSangse == NULL)
		return 0;
	// Connectors keep 50 mm clear of a splice.
	constexpr double kClear = 50.0;
	const double a = pA->GetStation(), b = pB->GetStation();
	const long q = m_pSangse->m_nStudCount;
	long nResult = (nSplice != 0 && m_pSangse->m_bStudOption[2]) ? q : 0;
	BOOL bFirst = TRUE;
	double x = GetSSS(OFF_STT_GIRDER, 0.0);
	for (int i = 0; i < CPlateSangSeDo::kTable; ++i)
	{
		const double c = m_pSangse->m_nTableC[i], d = m_pSangse->m_dTableD[i];
		if (c * d < 1.0)
			break;
		const double xStart = x;
		x += c * d;
		double k = c;
		if (x > a - kClear)
		{
			// A group laid from inside the segment counts whole; one laid
			// from before it (the first group too, on a later segment)
			// counts only its spaces past the splice, else a layout of one
			// spacing would be counted again in every segment it reaches.
			if (xStart > a - kClear)
				bFirst = FALSE;
			else if (bFirst)
			{
				bFirst = FALSE;
				if (x < a + kClear)
				{
					x = a;
					continue;
				}
				k = RoundUp((x - a) / d, 0);
			}
			if (x >= b + kClear)
			{
				k -= RoundUp((x - b) / d, 0);
				x = b;
			}
			nResult += static_cast<long>(k) * q;
		}
		if (x > b - kClear)
			break;
	}
	return nResult;
}

double CPlateGirderApp::GetAngleSlabAnchor(double dA, double dB) const
{
	const double theta = std::atan(50.0 / (dA + 200.0));
	double alpha = 45.0;
	while (alpha != 0.0 && 500.0 * std::sin(alpha * M_PI / 180.0 + theta) >= 2.0 * dB)
		alpha -= 5.0;
	return alpha;
}
