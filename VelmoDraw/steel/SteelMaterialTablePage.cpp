#include "VelmoDraw/steel/SteelMaterialTablePage.h"

int CSteelMaterialTablePage::CalcPageCount()
{
	m_nPage = 0;
	return 0;
}
