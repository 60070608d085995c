#include "VelmoDraw/deck/SlabGeneralPage.h"

int CSlabGeneralPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
