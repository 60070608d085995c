// Questions the design checks, reports and drawings ask the solved frame
// models: joints at stations and supports, spans, restraints, governing
// support reactions, live-load deflections and reactions, governing force
// positions of design sections, fatigue ranges and stud counts.  They read
// the pre-composite model (kind 0) unless said otherwise; every kind shares
// its joint and element numbers.

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Kelvo/FEMManage.h>

#include <cmath>
#include <cstring>

namespace fem_query
{
// The support bit of a joint's kind (girder joint 1, support joint 5).
constexpr long kSupportBit = 4;
bool IsSupportJoint(const CJoint* p) { return p && (p->m_nKind & kSupportBit); }
}  // namespace fem_query

long CFemModelingCalc::GetJointNoByStation(long nG, double dSta, double& dRatio) const
{
	CFEMManage* pFEM = GetFrameModel();
	const long e = GetElemNoAndRatio(nG, dSta, dRatio);
	CElement* pElem = pFEM ? pFEM->GetElement((WORD)e) : nullptr;
	if (!pElem)
		return -1;
	if (dRatio > 0.5)
	{
		dRatio -= 1.0;
		return pElem->m_nJEnd;
	}
	return pElem->m_nJStt;
}

long CFemModelingCalc::GetJiganNoByJointID(long nJoint) const
{
	CFEMManage* pFEM = GetFrameModel();
	CDararIzidurApp* pBridge = GetBridge();
	CJoint* pJ = pFEM && nJoint >= 0 ? pFEM->GetJoint((WORD)nJoint) : nullptr;
	CPlateBasicIndex* pBx = pJ && m_pCalcStd ? m_pCalcStd->GetBxByJoint(pJ) : nullptr;
	if (!pBx || !pBridge)
		return -1;
	CPlateGirderApp* pGir = pBx->GetGirder();
	const double dSta = pBx->GetStation();
	for (long i = 0; i < pBridge->m_nQtyJigan; ++i)
	{
		CPlateBasicIndex* a = pGir->GetBxOnJijum(i);
		CPlateBasicIndex* b = pGir->GetBxOnJijum(i + 1);
		if (a && b && a->GetStation() <= dSta && dSta <= b->GetStation())
			return i;
	}
	return -1;
}

long CFemModelingCalc::GetShoeJointNoByBx(CPlateBasicIndex* pBx) const
{
	CFEMManage* pFEM = GetFrameModel();
	if (!pBx || !pBx->IsJijum() || !pFEM || !m_pCalcStd)
		return -1;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)j);
		if (fem_query::IsSupportJoint(pJ) && m_pCalcStd->GetBxByJoint(pJ) == pBx)
			return j;
	}
	return -1;
}

int CFemModelingCalc::IsRestraintJoint(long nJoint) const
{
	CFEMManage* pFEM = GetFrameModel();
	CJoint* pJ = pFEM && nJoint >= 0 ? pFEM->GetJoint((WORD)nJoint) : nullptr;
	if (!pJ)
		return 0;
	if (fem_query::IsSupportJoint(pJ))
		return pJ->IsRestraintJoint();
	const long nShoe = GetShoeJointNoByBx(m_pCalcStd->GetBxByJoint(pJ));
	return nShoe >= 0 ? pFEM->GetJoint((WORD)nShoe)->IsRestraintJoint() : 0;
}

CJoint* CFemModelingCalc::GetJointMaxForceAtJijum(long nVector, int bPier) const
{
	CFEMManage* pFEM = GetFrameModel();
	CResultArray* pRes = m_pCalcStd ? m_pCalcStd->GetModelingResult(0) : nullptr;
	if (!pFEM || !pRes || nVector < 0 || nVector >= CJointResult::kVector)
		return nullptr;
	long nBest = -1;
	double dBest = 0.0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)j);
		CPlateBasicIndex* pBx = fem_query::IsSupportJoint(pJ) ? m_pCalcStd->GetBxByJoint(pJ) : nullptr;
		CJointResult* r = pRes->GetJointResult(j);
		if (!pBx || !r || (bPier ? !pBx->IsPier() : !pBx->IsAbut()))
			continue;
		const double a = r->m_vValue[13][nVector].z, b = r->m_vValue[14][nVector].z;
		const double v = std::fabs(std::fabs(b) >= std::fabs(a) ? b : a);
		// Largest first, the first in joint order among equals.
		if (nBest < 0 || v > dBest)
		{
			nBest = j;
			dBest = v;
		}
	}
	return nBest >= 0 ? pFEM->GetJoint((WORD)nBest) : nullptr;
}

double CFemModelingCalc::GetLiveLoadDisplace(int nCase, int nJoint) const
{
	CFEMManage* pFEM = m_pCalcStd ? m_pCalcStd->GetModelingFemData(3) : nullptr;
	if (!pFEM)
		return 0.0;
	bool bFirst = true;
	double d = 0.0;
	for (long j = nJoint < 0 ? 0 : nJoint; j < pFEM->GetJointSize() && (nJoint < 0 || j == nJoint); ++j)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)j);
		for (long c = nCase < 0 ? 0 : nCase; c < pFEM->GetLoadCaseSize() && (nCase < 0 || c == nCase); ++c)
		{
			const CResultForce* r = pJ->GetResultForce(c);
			if (!r)
				continue;
			const double z = r->m_vDisp.z;
			if (bFirst || std::fabs(z) > std::fabs(d))
				d = z;
			bFirst = false;
		}
	}
	return d;
}

CString CFemModelingCalc::GetLiveLoadReactionName(long nType, long nSide, long nLane)
{
	static const char* const kFixed[] = {"LWIND", "RWIND", "LPEOPLE", "RPEOPLE"};
	static const char* const kText[] = {"DB", "DL", "TANK", "TRAIL", "PEOPLE", "WIND"};
	CString sz;
	if (nType >= 7 && nType <= 10)
		return kFixed[nType - 7];
	const long t = std::labs(nType);
	if (t < 1 || t > 6)
		return sz;
	const char* szText = kText[t - 1];
	// The tank and trailer cases are named after the transverse cases,
	// "TANK-%d" / "TRAIL-%d", as the lane loads are; the side is not part
	// of the name.
	if (t == 3 || t == 4)
		sz.Format("%s-%d", szText, (int)(nSide + 1));
	else if (t == 5 || t == 6)
		sz = szText;
	else
		sz.Format(nSide ? "%sR-%d" : "%sL-%d", szText, (int)(nLane + 1));
	sz += nType < 1 ? " MIN" : " MAX";
	return sz;
}

double CFemModelingCalc::GetLiveLoadReaction(long nType, long nSide, long nLane, long nJoint, int& bFound) const
{
	bFound = 0;
	CFEMManage* pFEM = m_pCalcStd ? m_pCalcStd->GetModelingFemData(3) : nullptr;
	const CString szName = GetLiveLoadReactionName(nType, nSide, nLane);
	if (!pFEM || szName.IsEmpty())
		return 0.0;
	const long nSet = pFEM->GetLoadCaseIndex(szName);
	if (nSet < 0)
		return 0.0;
	bFound = 1;
	CFemStressCalc stress(m_pDataManage, m_pCalcStd);
	double d = stress.GetOneNodForceSub(pFEM, 2, nSet, (int)nJoint, 'Z');
	if (nType == 5 && d <= 0.0)
		d = 0.0;
	if (nType == -5 && d >= 0.0)
		d = 0.0;
	return d;
}

long CFemModelingCalc::GetMaxForcePositionOfSection(long nSec, long& nG, double& dSta, int nComp, long nType,
                                                    int bIndex)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge || !m_pCalcStd)
		return -1;
	CFemStressCalc stress(m_pDataManage, m_pCalcStd);
	if (m_pCalcStd->GetSizeByundanInfo(0) == 0)
		stress.MakeSectionCheckPoints();
	const int nMode = nType == 0 ? 5 : nType == 1 ? 6 : 4;
	bool bTaken = false;
	long nBestG = -1;
	double dBest = 0.0;
	for (long g = (nG == -1 ? 0 : nG); g < pBridge->GetGirdersu() && (nG == -1 || g == nG); ++g)
	{
		CPlateBasicIndex* pFirst = pBridge->GetGirder(g)->GetBxOnJijum(0);
		double s1 = pFirst ? pFirst->GetStation() : 0.0;
		const long nCount = m_pCalcStd->GetSizeByundanInfo(g);
		const std::vector<CDanMyunProp>* pInfo =
		    g < (long)m_pCalcStd->m_vByundanInfo.size() ? &m_pCalcStd->m_vByundanInfo[(size_t)g] : nullptr;
		// The last record closes the girder's last stretch: a section used
		// on its left holds that stretch, which no record after it numbers.
		for (long i = 0; i < nCount; ++i)
		{
			const bool bLast = i + 1 == nCount;
			double s2 = m_pCalcStd->GetStationOnByundanInfo(g, i + 1);
			const bool bVar = m_pCalcStd->IsByunDanMyunOnByundanInfo(g, i);
			const bool bVarNext = i + 1 < nCount - 1 && m_pCalcStd->IsByunDanMyunOnByundanInfo(g, i + 1);
			long nIdx = m_pCalcStd->GetIndexOnByundanInfo(g, i);
			if (!bIndex && pInfo)
				nIdx = (*pInfo)[(size_t)i].m_JewonRight.m_nIndex;
			if (bIndex && i > 0 && pInfo)
			{
				// A record that governs by the section on its left (only
				// that side used, or only that side given) numbers the
				// stretch that ends on it, as GetStationSecJewon reads it.
				const CDanMyunProp& rec = (*pInfo)[(size_t)i];
				if (rec.GovernsByItsLeft() && (*pInfo)[(size_t)i - 1].m_pBx && rec.m_pBx)
				{
					s1 = (*pInfo)[(size_t)i - 1].m_pBx->GetStation();
					s2 = rec.m_pBx->GetStation();
				}
				else if (bLast)
					break;
			}
			else if (bLast)
				break;
			// The records number their sections from 0 (the frame section's
			// name less 1); the section asked for is counted from 1.
			if (nIdx >= 0 && nIdx + 1 == nSec)
			{
				if (bVar || bVarNext)
				{
					double r = 0.0;
					const long j = GetJointNoByStation(g, s2, r);
					if (r == 0.0)
					{
						if (stress.GetSectionIDByJoint(j) == nSec)
							s1 = s2;
						else
							s2 = s1;
					}
				}
				double v = stress.GetElementForceTerm(nComp, 0, g, s1, s2, nMode);
				if (v > -1.0 && v < 0.0)
					v = 0.0;
				const bool bBetter = nType == 0   ? v > dBest
				                     : nType == 1 ? v < dBest
				                                  : std::fabs(v) > std::fabs(dBest);
				if (dBest == 0.0 || bBetter)
				{
					dBest = v;
					nBestG = g;
					dSta = s1;
					bTaken = true;
				}
			}
			s1 = s2;
		}
	}
	if (!bTaken)
		return -1;
	nG = nBestG;
	double r = 0.0;
	return GetJointNoByStation(nG, dSta, r);
}

long CFemModelingCalc::GetMaxFatigueIndex(long nType, long& nElem, double& dRatio, long nKind)
{
	CDararIzidurApp* pBridge = GetBridge();
	CFEMManage* pFEM = GetFrameModel();
	if (!pBridge || !pFEM)
		return -1;
	if ((nType == 2 && pBridge->m_nQtyJigan < 2) || (nType == 3 && pBridge->m_nQtyJigan < 3))
		return -1;
	CFemStressCalc stress(m_pDataManage, m_pCalcStd);
	const int nSelMax = nKind == 1 ? 0x2000 : 0x8000;
	const int nSelMin = nKind == 1 ? 0x4000 : 0x10000;
	long nBestJoint = -1, nCurG = -1, nSpan = -1;
	double dBestRange = 0.0, dMaxTaken = -1.0e300, dMinTaken = 1.0e300;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (pElem->m_nFlag & ELEMENT_CROSSBEAM)
			break;
		const long g = GetGirderNoByElemID(e);
		if (g != nCurG)
		{
			nCurG = g;
			nSpan = -1;
		}
		for (int nEnd = 0; nEnd < 2; ++nEnd)
		{
			const long j = nEnd == 0 ? pElem->m_nJStt : pElem->m_nJEnd;
			int nComp = 4;
			bool bEval = false;
			if (nType == 4)
			{
				nComp = 0;
				bEval = true;
			}
			else if (IsRestraintJoint(j))
			{
				bEval = nType == 2;
				if (nEnd == 0)
					++nSpan;
			}
			else
			{
				const bool bOuter = nSpan <= 0 || nSpan >= pBridge->m_nQtyJigan - 1;
				const bool bPrevFree = j < 1 || !IsRestraintJoint(j - 1);
				bEval = bPrevFree && ((nType == 1 && bOuter) || (nType == 3 && !bOuter));
			}
			const double dMax = bEval ? stress.GetOneEleForce(nComp, nSelMax, (int)e, nEnd) : 0.0;
			const double dMin = bEval ? stress.GetOneEleForce(nComp, nSelMin, (int)e, nEnd) : 0.0;
			const double dRange = dMax - dMin;
			if (dRange <= dBestRange)
				continue;
			bool bTake = nType == 4;
			if ((nType == 1 || nType == 3) && dMax > dMaxTaken)
			{
				dMaxTaken = dMax;
				bTake = true;
			}
			if (nType == 2 && dMin < dMinTaken)
			{
				dMinTaken = dMin;
				bTake = true;
			}
			if (bTake)
			{
				dBestRange = dRange;
				nElem = e;
				dRatio = nEnd;
				nBestJoint = j;
			}
		}
	}
	return nBestJoint;
}

long CFemModelingCalc::GetShearChainSu(long nG, long nJointB, long nJointC) const
{
	CFEMManage* pFEM = GetFrameModel();
	CDararIzidurApp* pBridge = GetBridge();
	if (!pFEM || !pBridge || nG < 0 || nG >= pBridge->GetGirdersu())
		return 0;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CPlateSangSeDo* pSangse = pGir->m_pSangse;
	CJoint* pB = nJointB >= 1 ? pFEM->GetJoint((WORD)(nJointB - 1)) : nullptr;
	CJoint* pC = nJointC >= 1 ? pFEM->GetJoint((WORD)(nJointC - 1)) : nullptr;
	if (!pSangse || !pB || !pC)
		return 0;
	// The layout's runs start at the girder's own start, where the stud step
	// lays them and the elevation draws them, not at its first joint (the
	// end bearing, the girder's overhang further on): measured from the
	// joint, the rows of the overhang would be counted into the first span
	// and as many rows at the far joint left out.
	const double s0 = pGir->GetSSS(OFF_STT_GIRDER);
	const double dLower = pB->GetStation() - s0, dUpper = pC->GetStation() - s0;
	long nRows = 0;
	double x = 0.0;
	for (int i = 0; i < CPlateSangSeDo::kTable; ++i)
	{
		const long nCount = pSangse->m_nTableC[i];
		const double dSpace = pSangse->m_dTableD[i];
		if (nCount <= 0 || dSpace <= 0.0)
			break;
		for (long k = 0; k < nCount; ++k)
		{
			if (x > dUpper)
				return nRows * pSangse->m_nStudCount;
			if (dLower <= x && x <= dUpper)
				++nRows;
			x += dSpace;
		}
	}
	return nRows * pSangse->m_nStudCount;
}

void CFemModelingCalc::RemoveDupTypedArray(CTypedPtrArray<CObArray, CPlateBasicIndex*>& arr)
{
	std::vector<CPlateBasicIndex*> kept;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		CPlateBasicIndex* p = arr.GetAt(i);
		bool bDup = false;
		for (CPlateBasicIndex* q : kept)
			bDup = bDup || (q->GetNumberGirder() == p->GetNumberGirder() &&
			                std::fabs(q->GetStation() - p->GetStation()) < 0.1);
		if (!bDup)
			kept.push_back(p);
	}
	arr.RemoveAll();
	for (CPlateBasicIndex* p : kept)
		arr.Add(p);
}

void CFemModelingCalc::GetBxArrayOfVBracing(CTypedPtrArray<CObArray, CPlateBasicIndex*>& arr)
{
	CFEMManage* pFEM = GetFrameModel();
	if (!pFEM || !m_pCalcStd)
		return;
	for (long s = 0; s < pFEM->GetFrameSectionSize(); ++s)
	{
		CFrameSection* pSec = pFEM->GetFrameSection(s);
		if (pSec->m_nKind != 1)
			continue;
		long nBest = -1;
		double dBest = 0.0;
		CPlateBasicIndex* pBestBx = nullptr;
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			if (!(pElem->m_nFlag & ELEMENT_CROSSBEAM) || pElem->m_szFrameSectionName != pSec->m_szName)
				continue;
			CPlateBasicIndex* pBx = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
			CSection* pCs = pBx ? pBx->GetSection() : nullptr;
			if (!pCs || pCs->GetenDetType() != 1)
				continue;
			const double d = GetElemLength(e, TRUE);
			if (nBest < 0 || d > dBest)
			{
				nBest = e;
				dBest = d;
				pBestBx = pBx;
			}
		}
		if (pBestBx)
			if (CPlateBasicIndex* p = GetBxVBracingMaxMomentByMatType(pBestBx))
				arr.Add(p);
	}
}
