#include "VelmoDraw/sheets/GirderDetailPage.h"

int CGirderDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
