#pragma once
// Lines the end cross-beam and the inverted-V end bracing listings share.

#include <mfc/Afx.h>

class CGlobarOption;

// The wind table, each line after szIndent.
void StressOutWindTable(CStringArray& arrLines, const char* szIndent);
// The seismic class and zone of the bridge, with the risk and zone
// coefficients they give.
void StressOutSeismicClass(CStringArray& arrLines, CGlobarOption* pOpt, double& dRisk, double& dZone);
