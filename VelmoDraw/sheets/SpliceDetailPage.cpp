#include "VelmoDraw/sheets/SpliceDetailPage.h"

int CSpliceDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
