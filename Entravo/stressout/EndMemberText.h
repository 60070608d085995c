#pragma once
// Lines the end cross-beam and the inverted-V end bracing listings share.

#include <mfc/Afx.h>

class CCalcData;
class CDataManage;
class CGeneralBaseStd;
class CGlobarOption;
class CPlateBasicIndex;
class CPlateGirderApp;

// What both end-member listings read of the bridge for their loads: the
// pavement and slab thickness (mm), the unit weights of pavement and
// reinforced concrete (the calculation data's, N/mm³), the wheel load Pr
// (kN) and the girder count; each pointer may be missing.
struct EndMemberInputs
{
	CCalcData* pCalc;
	CDataManage* pDM;
	CGlobarOption* pOpt;
	CPlateGirderApp* pGir;
	double Tp, Tc, dPaveWeight, dConcWeight, Pr;
	long n;
};
EndMemberInputs StressOutEndInputs(CGeneralBaseStd* pStd, CPlateBasicIndex* pBx);

// The wind table, each line after szIndent.
void StressOutWindTable(CStringArray& arrLines, const char* szIndent);
// The wind load from the bridge width and height (mm): the B / D case it
// falls in and the 6.0 kN/m floor, the governing load followed by szUnit.
void StressOutWindLoad(CStringArray& arrLines, double dWidth, double dHeight, double dBD, double dCalc, double dLoad,
                       const char* szUnit);
// The seismic class and zone of the bridge, with the risk and zone
// coefficients they give.
void StressOutSeismicClass(CStringArray& arrLines, CGlobarOption* pOpt, double& dRisk, double& dZone);
