#include "VelmoDraw/deck/TurnoverGirderPage.h"

int CTurnoverGirderPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
