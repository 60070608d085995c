#pragma once
// Small helpers the stud chapter's files share.

#include <mfc/Afx.h>

class CVelmoCalcStd;
class CFEMManage;
class CPlateBasicIndex;

namespace stud_cells
{
// The number formatted into the template ("%d").
CString Num(const char* szFormat, long n);
// "=%.3f" of the value.
CString Fixed3(double d);
// The Bx of a frame joint; null without the joint or its Bx.
CPlateBasicIndex* JointBx(CVelmoCalcStd* pCalc, CFEMManage* pFEM, long nJoint);
// The station of the joint's Bx (the joint's own station without a Bx).
double JointStation(CVelmoCalcStd* pCalc, CFEMManage* pFEM, long nJoint);
}  // namespace stud_cells
