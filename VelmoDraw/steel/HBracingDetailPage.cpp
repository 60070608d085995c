#include "VelmoDraw/steel/HBracingDetailPage.h"

int CHBracingDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
