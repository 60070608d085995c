#include "VelmoDraw/deck/TendonLayoutPage.h"

int CTendonLayoutPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
