#include "VelmoDraw/sheets/ShoeLayoutPage.h"

int CShoeLayoutPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
