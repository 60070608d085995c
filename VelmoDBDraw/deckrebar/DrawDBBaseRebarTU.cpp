#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

void CDrawDBBaseRebarTU::DrawBincConcRebarAtCross(CDavaro* pDom, CPlateBasicIndex* pBx, int nFlag)
{
	(void)m_pDataManage;
	(void)pDom;
	(void)pBx;
	(void)nFlag;
}
