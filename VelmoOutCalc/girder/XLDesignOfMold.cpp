#include "VelmoOutCalc/girder/XLDesignOfMold.h"

CXLDesignOfMold::CXLDesignOfMold(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL)
    : m_pStd(pStd), m_pOutCalcXL(pCalcXL)
{
	for (int i = 0; i < 50; ++i)
		m_sColumn[i] = i < 26 ? CString(char('A' + i)) : CString("A") + CString(char('A' + i - 26));
}
