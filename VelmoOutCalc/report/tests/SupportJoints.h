#pragma once
// The support joints of a bridge's frame model 0 as the support chapters'
// tests use them: sorted into abutments and piers, and their reactions set.

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <VelmoData/bridge/PlateBasicIndex.h>

#include <vector>

namespace report_test
{
// The support joints of model 0 in joint order, those at an abutment into
// vAbut, those at a pier into vPier.
inline void SortSupportJoints(CVelmoCalcStd& calc, std::vector<long>& vAbut, std::vector<long>& vPier)
{
	CFEMManage* pFEM = calc.GetModelingFemData(0);
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJ = pFEM->GetJoint((WORD)j);
		if (!(pJ->m_nKind & 4))  // a support joint
			continue;
		CPlateBasicIndex* pBx = calc.GetBxByJoint(pJ);
		if (pBx && pBx->IsAbut())
			vAbut.push_back(j);
		else if (pBx && pBx->IsPier())
			vPier.push_back(j);
	}
}

// The total maximum and minimum of a joint's vertical reaction (kN) in the
// results of model 0.
inline void SetSupportReaction(CVelmoCalcStd& calc, long j, double dMax, double dMin)
{
	CJointResult* r = calc.GetModelingResult(0)->GetJointResult(j);
	r->m_vValue[13][CJointResult::kReaction].z = dMax;
	r->m_vValue[14][CJointResult::kReaction].z = dMin;
}
}  // namespace report_test
