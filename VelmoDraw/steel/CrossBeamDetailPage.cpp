#include "VelmoDraw/steel/CrossBeamDetailPage.h"

int CCrossBeamDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
