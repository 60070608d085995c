#include "VelmoDraw/sheets/AlignmentDataPage.h"

int CAlignmentDataPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
