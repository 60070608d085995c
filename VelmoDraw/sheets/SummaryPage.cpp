#include "VelmoDraw/sheets/SummaryPage.h"

int CSummaryPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
