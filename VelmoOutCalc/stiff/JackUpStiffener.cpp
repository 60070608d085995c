#include "VelmoOutCalc/stiff/XLDesignStiff.h"

void CXLDesignStiff::WriteJackUpStiffener(CStringArray& arrSheet, long bPier)
{
	(void)arrSheet;
	(void)bPier;
}
