#include "VelmoDraw/steel/VBracingDetailPage.h"

int CVBracingDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
