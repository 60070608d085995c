#include "VelmoDraw/sheets/GeneralPlanPage.h"

int CGeneralPlanPage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
