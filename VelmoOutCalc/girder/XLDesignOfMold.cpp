/*
 * Sets up the chapter's writer and gathers its working pointers afresh on each call, so a workbook
 * assigned to m_pXL after construction is picked up.
 */
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <VelmoData/bridge/DataManage.h>

CXLDesignOfMold::CXLDesignOfMold(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL)
    : m_pStd(pStd), m_pOutCalcXL(pCalcXL)
{
	for (int i = 0; i < 50; ++i)
		m_sColumn[i] = i < 26 ? CString(char('A' + i)) : CString("A") + CString(char('A' + i - 26));
}

CXLDesignOfMold::SSheetTools CXLDesignOfMold::GetSheetTools()
{
	SSheetTools t;
	if (m_pStd)
	{
		t.pBridge = m_pStd->GetVelmoBridgeApp();
		t.pDM = m_pStd->GetDataManage();
		t.pData = t.pDM ? t.pDM->GetCalcData() : nullptr;
		t.pCalc = m_pStd->GetVelmoCalcStd();
		t.pDriver = m_pStd->GetVelmoOutExcel();
	}
	t.W = m_pOutCalcXL;
	t.pXL = m_pXL;
	// The address of the member, not a copy: rows advanced through r stay advanced for the next
	// writer.
	t.r = &m_nRow;
	return t;
}
