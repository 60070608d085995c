#include "VelmoDraw/sheets/OtherDetailPage.h"

int COtherDetailPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
