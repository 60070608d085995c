// Translations between the bridge (girders, Bx, stations, supports, cross
// members) and the joint and element numbers of the frame model.  All
// count by the one joint filter of the build.

#include "VelmoCalc/analysis/FemModelingCalc.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>
#include <cmath>

std::vector<CPlateBasicIndex*> CFemModelingCalc::GetJointBxOnGirder(long nG) const
{
	const std::shared_ptr<const JointTable> t = GetJointTable();
	if (!t || nG < 0 || nG >= (long)t->joints.size())
		return {};
	return t->joints[(size_t)nG];
}

CFEMManage* CFemModelingCalc::GetFrameModel() const { return m_pCalcStd ? m_pCalcStd->GetModelingFemData(0) : nullptr; }

void CFemModelingCalc::GetJointRangeByGirder(long nG, long& nFirst, long& nLast) const
{
	const std::shared_ptr<const JointTable> t = GetJointTable();
	nFirst = t ? t->JointsBefore(nG) : 0;
	nLast = nFirst + (t ? t->JointsOn(nG) : 0) - 1;
}

double CFemModelingCalc::GetElemRangeByGirder(long nG, long& nFirst, long& nLast) const
{
	const std::shared_ptr<const JointTable> t = GetJointTable();
	const long nJoint = t ? t->JointsBefore(nG) : 0;
	const long J = t ? t->JointsOn(nG) : 0;
	nFirst = nJoint - nG;
	nLast = nFirst + J - 2;
	return std::abs(J - 2) + 1.0;
}

long CFemModelingCalc::GetGirderNoByJointID(long nJoint) const
{
	CFEMManage* pFEM = GetFrameModel();
	CJoint* pJoint = pFEM && nJoint >= 0 ? pFEM->GetJoint((WORD)nJoint) : nullptr;
	return pJoint ? pJoint->m_nGirder : -1;
}

long CFemModelingCalc::GetGirderNoByElemID(long nElem) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge || nElem < 0)
		return -1;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		long nFirst = 0, nLast = 0;
		GetElemRangeByGirder(g, nFirst, nLast);
		if (nElem >= nFirst && nElem <= nLast)
			return g;
	}
	return -1;
}

long CFemModelingCalc::GetElemNoAndRatio(long nG, double dSta, double& dRatio) const
{
	long nFirst = 0, nLast = 0;
	GetElemRangeByGirder(nG, nFirst, nLast);
	const std::vector<CPlateBasicIndex*> joints = GetJointBxOnGirder(nG);
	long e = nFirst;
	double dStt = 0.0, dEnd = 0.0;
	for (size_t k = 0; k + 1 < joints.size(); ++k)
	{
		const double a = joints[k]->GetStation(), b = joints[k + 1]->GetStation();
		if (a <= dSta && dSta <= b)
		{
			dStt = a;
			dEnd = b;
			break;
		}
		++e;
	}
	// Outside the girder's joints: the start of its first element before
	// them, the end of its last after them (the walk alone would run into
	// the next girder's numbers, and the start of the last element lies a
	// panel back into the span).
	if (dEnd == dStt && !joints.empty())
	{
		if (dSta > joints.back()->GetStation() && nLast >= nFirst)
		{
			dRatio = 1.0;
			return std::max(nLast, 0L);
		}
		e = nFirst;
	}
	e = std::max(e, 0L);
	dRatio = (dSta - dStt) / (dEnd - dStt);
	if (!(dRatio >= 0.0 && dRatio <= 1.0))
	{
		dRatio = 0.0;
		return e;
	}
	// A station on an inner joint belongs to the element that starts there.
	if (dRatio == 1.0 && e != nLast)
	{
		dRatio = 0.0;
		return e + 1;
	}
	return e;
}

long CFemModelingCalc::GetElemNoAndRatioAtInfK(long nG, double dSta, double& dRatio) const
{
	const std::vector<CPlateBasicIndex*> joints = GetJointBxOnGirder(nG);
	long e = 0;
	double dStt = 0.0, dEnd = 0.0;
	for (size_t k = 0; k + 1 < joints.size(); ++k)
	{
		dStt = joints[k]->GetStation();
		dEnd = joints[k + 1]->GetStation();
		if (dStt <= dSta && dSta <= dEnd)
			break;
		if (k + 2 < joints.size())
			++e;
	}
	dRatio = dEnd == dStt ? 0.0 : (dSta - dStt) / (dEnd - dStt);
	// Ahead of the girder's first joint (its overhang past the end
	// support): the start of its first element; past its last joint: the
	// end of its last element.  Neither is extrapolated.
	if (!joints.empty() && dSta < joints.front()->GetStation())
	{
		dRatio = 0.0;
		return 0;
	}
	if (!joints.empty() && dSta > joints.back()->GetStation())
		dRatio = 1.0;
	return e;
}

double CFemModelingCalc::GetValueOfInfK(long nG, double dSta) const
{
	double dK = 0.0;
	return GetInfluenceK(nG, dSta, dK) ? dK : 0.0;
}

BOOL CFemModelingCalc::GetInfluenceK(long nG, double dSta, double& dK) const
{
	dK = 1.0;
	if (!m_pCalcStd || nG < 0 || nG >= m_pCalcStd->GetSizeInfluenceFemData())
		return FALSE;
	CFEMManage* pFEM = m_pCalcStd->GetInfluenceFemData(nG);
	if (!pFEM || pFEM->GetElementSize() == 0)
		return FALSE;
	double dRatio = 0.0;
	const long e = GetElemNoAndRatioAtInfK(nG, dSta, dRatio);
	CElement* pElem = pFEM->GetElement((WORD)e);
	CResultForce* pRes = pElem ? pElem->GetResultForce(0) : nullptr;
	if (!pRes || pRes->GetPointSize() < 1)
		return FALSE;
	// The moment (second force of the record) at the element's two ends.
	const double a = pRes->GetForce(0, 1), b = pRes->GetForce(pRes->GetPointSize() - 1, 1);
	dK = a + (b - a) * dRatio;
	return TRUE;
}

double CFemModelingCalc::GetStationByElmAndRatio(long nElem, double dRatio) const
{
	const long g = GetGirderNoByElemID(nElem);
	if (g < 0)
		return 0.0;
	long nFirst = 0, nLast = 0;
	GetElemRangeByGirder(g, nFirst, nLast);
	const long k = nElem - nFirst;
	const std::vector<CPlateBasicIndex*> joints = GetJointBxOnGirder(g);
	if (k < 0 || k + 1 >= (long)joints.size())
		return 0.0;
	const double a = joints[(size_t)k]->GetStation(), b = joints[(size_t)k + 1]->GetStation();
	return a + std::fabs(b - a) * dRatio;
}

double CFemModelingCalc::GetElemLength(long nElem, BOOL b3D) const
{
	CFEMManage* pFEM = GetFrameModel();
	CElement* pElem = pFEM && nElem >= 0 ? pFEM->GetElement((WORD)nElem) : nullptr;
	CJoint* pI = pElem ? pFEM->GetJoint(pElem->m_nJStt) : nullptr;
	CJoint* pJ = pElem ? pFEM->GetJoint(pElem->m_nJEnd) : nullptr;
	if (!pI || !pJ)
		return 0.0;
	// Copies: the model's joints keep their elevations.
	CVector a = pI->m_vPoint, b = pJ->m_vPoint;
	if (!b3D)
		a.z = b.z = 0.0;
	const CVector d = b - a;
	return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

double CFemModelingCalc::GetElemByCrossBx(CPlateBasicIndex* pBx) const
{
	CFEMManage* pFEM = GetFrameModel();
	if (!pFEM || !pBx)
		return -1.0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if ((pElem->m_nFlag & ELEMENT_CROSSBEAM) && m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt)) == pBx)
			return (double)e;
	}
	return -1.0;
}

long CFemModelingCalc::GetElemNoShoeByJijumBx(CPlateBasicIndex* pBx) const
{
	CFEMManage* pFEM = GetFrameModel();
	if (!pFEM || !pBx)
		return 0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if ((pElem->m_nFlag & ELEMENT_SUPPORT) && m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt)) == pBx)
			return e;
	}
	return 0;
}

BOOL CFemModelingCalc::GetJijumNameOfJoint(long nJoint, CString& szName) const
{
	const long g = GetGirderNoByJointID(nJoint);
	if (g < 0)
		return FALSE;
	long nFirst = 0, nLast = 0;
	GetJointRangeByGirder(g, nFirst, nLast);
	const std::vector<CPlateBasicIndex*> joints = GetJointBxOnGirder(g);
	long nPier = 1;
	for (size_t k = 0; k < joints.size(); ++k)
	{
		CPlateBasicIndex* pBx = joints[k];
		if (nFirst + (long)k == nJoint)
		{
			if (pBx->IsAbut() && pBx->IsAbutStt())
				szName = "A1";
			else if (pBx->IsAbut())
				szName = "A2";
			else if (pBx->IsPier())
				szName.Format("P%d", (int)nPier);
			else
				szName = "  ";
			return TRUE;
		}
		if (pBx->IsPier())
			++nPier;
	}
	return FALSE;
}

// Counts the cross members only, which matches the joint numbers while no
// splice is a joint.
long CFemModelingCalc::GetJijumNoOfJoint(long nJoint) const
{
	CDararIzidurApp* pBridge = GetBridge();
	// No joint lies ahead of the first: before every support.
	if (!pBridge || nJoint < 0)
		return -1;
	// The supports are counted over the joints of the model's own numbering
	// (cross members and shifted splices), so that a splice joint ahead
	// moves no joint onto the next support.  A joint number beyond the
	// model reads all supports of the first girder.
	long nG = 0, n = 0;
	bool bFound = false;
	ForEachJointBx([&](long g, CPlateBasicIndex*) {
		if (n++ == nJoint)
		{
			nG = g;
			bFound = true;
			return false;
		}
		return true;
	});
	long nCount = 0;
	n = 0;
	ForEachJointBx([&](long g, CPlateBasicIndex* pBx) {
		if (bFound && n > nJoint)
			return false;
		++n;
		if (g == nG && pBx->IsJijum())
			++nCount;
		return true;
	});
	return nCount - 1;
}

double CFemModelingCalc::GetCalcMaxDisplace(long nG1, long nG2) const
{
	CResultArray* pResult = m_pCalcStd ? m_pCalcStd->GetModelingResult(0) : nullptr;
	double dMax = 0.0;
	if (!pResult)
		return 0.0;
	constexpr int kTotalMax = 13, kTotalMin = 14;
	for (long g = nG1; g <= nG2; ++g)
	{
		long nFirst = 0, nLast = 0;
		GetJointRangeByGirder(g, nFirst, nLast);
		for (long j = nFirst; j <= nLast; ++j)
		{
			CJointResult* pJ = pResult->GetJointResult(j);
			if (!pJ)
				continue;
			dMax = std::max(dMax, std::fabs(pJ->m_vValue[kTotalMax][CJointResult::kDisplace].z));
			dMax = std::max(dMax, std::fabs(pJ->m_vValue[kTotalMin][CJointResult::kDisplace].z));
		}
	}
	return dMax;
}

// --- governing cross members ---

namespace fem_query
{
// Selector of the summed maximum combination; component of the moment.
constexpr int kTotalMax = 0x800;
constexpr int kMoment = 4;
}  // namespace fem_query

CPlateBasicIndex* CFemModelingCalc::GetBxCrossBeamMaxMoment(BOOL bJijum) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge || !GetFrameModel())
		return nullptr;
	CFemStressCalc stress(m_pDataManage, m_pCalcStd);
	CPlateBasicIndex* pBest = nullptr;
	double dBest = 0.0;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long i = 0; i < pGir->GetQtyCrossBeamVBracing(); ++i)
		{
			CPlateBasicIndex* pBx = pGir->GetBxByCrossNo(i);
			CSection* pSec = pBx ? pBx->GetSection() : nullptr;
			if (!pSec || !(pSec->IsenDetType(CSection::SECDET_CROSSBEAM) || pSec->IsenDetType(CSection::SECDET_VBRACING)))
				continue;
			if ((pBx->IsJijum() ? TRUE : FALSE) != (bJijum ? TRUE : FALSE))
				continue;
			const long e = (long)GetElemByCrossBx(pBx);
			if (e < 0)
				continue;
			const double v = std::fabs(stress.GetOneEleMaxForce(fem_query::kMoment, fem_query::kTotalMax, (int)e));
			if (!pBest || v > dBest)
			{
				pBest = pBx;
				dBest = v;
			}
		}
	}
	return pBest;
}

namespace fem_query
{
CPlateBasicIndex* MaxMomentByMatType(const CFemModelingCalc& fem, CDararIzidurApp* pBridge, CFEMManage* pFEM,
                                     CFemStressCalc& stress, CPlateBasicIndex* pBx, long nDetType, bool bLastOnTie)
{
	const long e0 = (long)fem.GetElemByCrossBx(pBx);
	CElement* pElem0 = e0 >= 0 ? pFEM->GetElement((WORD)e0) : nullptr;
	if (!pElem0)
		return nullptr;
	CPlateBasicIndex* pBest = nullptr;
	double dBest = 0.0;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long i = 0; i < pGir->GetQtyCrossBeamVBracing(); ++i)
		{
			CPlateBasicIndex* p = pGir->GetBxByCrossNo(i);
			CSection* pSec = p ? p->GetSection() : nullptr;
			if (!pSec || !pSec->IsenDetType(nDetType))
				continue;
			const long e = (long)fem.GetElemByCrossBx(p);
			CElement* pElem = e >= 0 ? pFEM->GetElement((WORD)e) : nullptr;
			if (!pElem || pElem->m_szFrameSectionName != pElem0->m_szFrameSectionName)
				continue;
			const double v = std::fabs(stress.GetOneEleMaxForce(kMoment, 2048, (int)e));
			if (bLastOnTie ? (!pBest || v >= dBest) : (v > dBest))
			{
				pBest = p;
				dBest = v;
			}
		}
	}
	return pBest;
}
}  // namespace fem_query

CPlateBasicIndex* CFemModelingCalc::GetBxCrossBeamMaxMomentByMatType(CPlateBasicIndex* pBx) const
{
	CDararIzidurApp* pBridge = GetBridge();
	CFEMManage* pFEM = GetFrameModel();
	if (!pBridge || !pFEM || !pBx)
		return nullptr;
	CFemStressCalc stress(m_pDataManage, m_pCalcStd);
	// A cross beam wins only with a moment above 0.
	return fem_query::MaxMomentByMatType(*this, pBridge, pFEM, stress, pBx, CSection::SECDET_CROSSBEAM, false);
}

CPlateBasicIndex* CFemModelingCalc::GetBxVBracingMaxMomentByMatType(CPlateBasicIndex* pBx) const
{
	CDararIzidurApp* pBridge = GetBridge();
	CFEMManage* pFEM = GetFrameModel();
	if (!pBridge || !pFEM || !pBx)
		return nullptr;
	CFemStressCalc stress(m_pDataManage, m_pCalcStd);
	return fem_query::MaxMomentByMatType(*this, pBridge, pFEM, stress, pBx, CSection::SECDET_VBRACING, true);
}
