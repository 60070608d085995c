#include "VelmoDraw/steel/PaintDetailPage.h"

int CPaintDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
