// What keeps built frame models from being solved, found before a solver
// runs: supports of girders without a bearing, bearings that hold the
// bridge in no horizontal direction, girder members so short that their
// two joints are one place, members whose section has no stiffness.  The texts name the support, girder or member for the person
// who has to mend the input.

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>

#include <cmath>
#include <set>

namespace fem_check
{
// The name of support j: the bridge's own when it has one, else A1, P1 ...
// A2 by its place.
CString SupportName(const CDararIzidurApp* pBridge, long j)
{
	if (j >= 0 && j < CDararIzidurApp::kMaxJijum && !pBridge->m_strJijumName[j].IsEmpty())
		return pBridge->m_strJijumName[j];
	CString sz;
	if (j == 0)
		sz = "A1";
	else if (j == pBridge->m_nQtyJigan)
		sz = "A2";
	else
		sz.Format("P%d", (int)j);
	return sz;
}

CString GirderName(long g)
{
	CString sz;
	sz.Format("G%d", (int)(g + 1));
	return sz;
}

// The frame joint of a Bx: the joint that carries the Bx's girder and
// station; null when the model made none there.
CJoint* JointOfBx(const CFemModelingCalc& fem, CFEMManage* pFEM, CPlateBasicIndex* pBx)
{
	const long n = fem.GetJointNoByBx(pBx);
	CJoint* pJoint = n >= 0 && n < pFEM->GetJointSize() ? pFEM->GetJoint((WORD)n) : nullptr;
	if (!pJoint || pJoint->m_nGirder != pBx->GetNumberGirder() ||
	    std::fabs(pJoint->m_vPointReal.x - pBx->GetStation()) > 1.0e-3)
		return nullptr;
	return pJoint;
}

constexpr const char* kCannotSolve = "구조해석을 실행할 수 없습니다.\n\n";
constexpr const char* kMendInput = "\n\n입력을 수정한 후 [모델링 재생성]을 하십시오.";
// Faults shown at most; the rest are counted.
constexpr INT_PTR kFaultsShown = 8;

// A girder member shorter than this (m) joins two joints that stand at one
// place: two cross members, or a cross member and a support, laid out
// within a rounding of each other.  Its stiffness dwarfs the rest of the
// frame and the solver takes the bridge for unstable there.  Cross members
// and shifted splices are never laid out this close on purpose.
constexpr double kShortestMember = 0.01;

// What stands at a joint's Bx, for the text that names a short member.
CString JointKind(CPlateBasicIndex* pBx)
{
	if (!pBx)
		return "격점";
	// The support's own Bx; a cross member beside it may carry the
	// support's section, but it is the cross member that stands there.
	if (pBx->IsState(BX_JIJUM))
		return "지점";
	if (pBx->IsState(BX_CROSSBEAM_VBRACING))
	{
		CSection* pSec = pBx->GetSection();
		return pSec && pSec->IsenDetType(CSection::SECDET_VBRACING) ? "수직브레이싱" : "가로보";
	}
	return "현장이음";
}

bool HasStiffness(const CFrameSection* pSec)
{
	return pSec && pSec->m_dA > 0.0 && pSec->m_dI33 > 0.0 && pSec->m_dI22 > 0.0 && pSec->m_dK > 0.0 &&
	       std::isfinite(pSec->m_dA + pSec->m_dI33 + pSec->m_dI22 + pSec->m_dK);
}
}  // namespace fem_check

void CFemModelingCalc::GetFrameModelFaults(CStringArray& arrFault) const
{
	using namespace fem_check;
	arrFault.RemoveAll();
	CDararIzidurApp* pBridge = GetBridge();
	CFEMManage* pFEM = GetFrameModel();
	if (!pBridge || !pFEM || pFEM->GetJointSize() == 0)
		return;

	// Bearings: every girder stands on a bearing at every support.
	long nFixedX = 0, nFixedY = 0;
	std::set<long> fixedJoints;
	for (long j = 0; j <= pBridge->m_nQtyJigan; ++j)
	{
		CStringArray arrGirders;
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(j) : nullptr;
			CJoint* pJoint = pBx ? JointOfBx(*this, pFEM, pBx) : nullptr;
			if (!pJoint || pJoint->m_nRestraint[2] != 1)
			{
				arrGirders.Add(GirderName(g));
				continue;
			}
			const long nJoint = GetJointNoByBx(pBx);
			if (pJoint->m_nRestraint[0] == 1)
			{
				++nFixedX;
				fixedJoints.insert(nJoint);
			}
			if (pJoint->m_nRestraint[1] == 1)
			{
				++nFixedY;
				fixedJoints.insert(nJoint);
			}
		}
		CString szFault;
		if (arrGirders.GetSize() == pBridge->GetGirdersu())
			szFault.Format("%s 지점에 교량받침이 없습니다.", (LPCTSTR)SupportName(pBridge, j));
		else if (arrGirders.GetSize() > 0)
		{
			CString szList = arrGirders.GetAt(0);
			for (INT_PTR i = 1; i < arrGirders.GetSize(); ++i)
				szList += ", " + arrGirders.GetAt(i);
			szFault.Format("%s 지점의 %s 거더에 교량받침이 없습니다.", (LPCTSTR)SupportName(pBridge, j), (LPCTSTR)szList);
		}
		if (!szFault.IsEmpty())
			arrFault.Add(szFault);
	}
	// In plan the bridge needs a bearing fixed along it, one fixed across
	// it and a second fixed point that keeps it from turning about the first.
	if (nFixedX == 0)
		arrFault.Add("교축방향으로 고정된 교량받침(고정단)이 없습니다.");
	if (nFixedY == 0)
		arrFault.Add("교축직각방향으로 고정된 교량받침이 없습니다.");
	if (nFixedX > 0 && nFixedY > 0 && (nFixedX + nFixedY < 3 || fixedJoints.size() < 2))
		arrFault.Add("수평방향으로 고정된 교량받침이 한 곳뿐이어서 교량이 평면에서 회전할 수 있습니다.");

	// Girder members whose two joints stand at one place.
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (!(pElem->m_nFlag & ELEMENT_GIRDER))
			continue;
		CJoint* pStt = pFEM->GetJoint(pElem->m_nJStt);
		CJoint* pEnd = pFEM->GetJoint(pElem->m_nJEnd);
		if (!pStt || !pEnd)
			continue;
		const double dLen = (pEnd->m_vPoint - pStt->m_vPoint).GetLength();
		if (dLen >= kShortestMember)
			continue;
		CString szFault;
		szFault.Format("%s 거더의 격점 두 곳(%s 측점 %.3f m, %s 측점 %.3f m)이 %.1f mm 떨어져 있어 그 사이 "
		               "부재를 해석할 수 없습니다. 한 곳에 겹친 가로보·지점을 정리하십시오.",
		               (LPCTSTR)GirderName(pStt->m_nGirder),
		               (LPCTSTR)JointKind(m_pCalcStd ? m_pCalcStd->GetBxByJoint(pStt) : nullptr),
		               pStt->m_vPointReal.x / 1000.0,
		               (LPCTSTR)JointKind(m_pCalcStd ? m_pCalcStd->GetBxByJoint(pEnd) : nullptr),
		               pEnd->m_vPointReal.x / 1000.0, dLen * 1000.0);
		arrFault.Add(szFault);
	}

	// Members whose section has no stiffness, in any of the models.
	std::set<CString> reported;
	for (long i = 0; m_pCalcStd && i < m_pCalcStd->GetSizeModelingFemData(); ++i)
	{
		CFEMManage* pModel = m_pCalcStd->GetModelingFemData(m_pCalcStd->GetAnalysisTypeByIndex(i));
		for (long e = 0; pModel && e < pModel->GetElementSize(); ++e)
		{
			CElement* pElem = pModel->GetElement((WORD)e);
			CFrameSection* pSec = pModel->GetFrameSection(pElem->m_szFrameSectionName);
			const bool bStiff = pSec && pSec->IsTaper()
			                        ? HasStiffness(pModel->GetFrameSection(pSec->m_szSectionI)) &&
			                              HasStiffness(pModel->GetFrameSection(pSec->m_szSectionJ))
			                        : HasStiffness(pSec);
			if (bStiff)
				continue;
			CPlateBasicIndex* pBx = m_pCalcStd->GetBxByJoint(pModel->GetJoint(pElem->m_nJStt));
			const long g = pModel->GetJoint(pElem->m_nJStt)->m_nGirder;
			CString szMember;
			if (pElem->m_nFlag & ELEMENT_CROSSBEAM)
			{
				CSection* pCross = pBx ? pBx->GetSection() : nullptr;
				szMember.Format("%s-%s %s", (LPCTSTR)GirderName(g), (LPCTSTR)GirderName(g + 1),
				                pCross && pCross->IsenDetType(CSection::SECDET_VBRACING) ? "수직브레이싱" : "가로보");
			}
			else
				szMember.Format("%s 거더", (LPCTSTR)GirderName(g));
			CString szWhere;
			if (pBx)
				szWhere.Format(" (측점 %.3f m)", pBx->GetStation() / 1000.0);
			CString szFault;
			if (pElem->m_szFrameSectionName.IsEmpty() || !pSec)
				szFault.Format("%s%s 부재에 단면이 지정되지 않았습니다.", (LPCTSTR)szMember, (LPCTSTR)szWhere);
			else
				szFault.Format("%s%s 부재의 단면 %s 에 강성(단면적, 단면2차모멘트, 비틀림상수)이 없습니다.",
				               (LPCTSTR)szMember, (LPCTSTR)szWhere, (LPCTSTR)pSec->m_szName);
			// One text per member kind, naming the first such member: a bridge
			// full of empty bracings is named once, not once for each member
			// and model.
			const CString szKey = szMember.Mid(szMember.Find(' ') + 1);
			if (reported.insert(szKey).second)
				arrFault.Add(szFault);
		}
	}
}

CString CFemModelingCalc::GetFrameModelFaultText() const
{
	using namespace fem_check;
	CStringArray arrFault;
	GetFrameModelFaults(arrFault);
	if (arrFault.GetSize() == 0)
		return CString();
	CString sz = kCannotSolve;
	for (INT_PTR i = 0; i < arrFault.GetSize() && i < kFaultsShown; ++i)
	{
		if (i > 0)
			sz += "\n";
		sz += arrFault.GetAt(i);
	}
	if (arrFault.GetSize() > kFaultsShown)
	{
		CString szMore;
		szMore.Format("\n그 밖에 %d건", (int)(arrFault.GetSize() - kFaultsShown));
		sz += szMore;
	}
	return sz + kMendInput;
}
