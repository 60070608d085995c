#include "VelmoDraw/sheets/CamberPage.h"

int CCamberPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
