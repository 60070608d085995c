#include "VelmoDraw/deck/SlabRebarPage.h"

int CSlabRebarPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
