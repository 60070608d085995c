#include "VelmoOutCalc/stiff/XLDesignStiff.h"

void CXLDesignStiff::WriteSupportStiffener(CStringArray& arrSheet, long bPier)
{
	(void)arrSheet;
	(void)bPier;
}
