#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"

CString CXLCheckListCrossBeam::GetValueText(double dValue)
{
	// -0.0 compares equal to 0.0, so both read as the dash.
	if (dValue == 0.0)
		return "'-";
	CString s;
	s.Format("%.3f", dValue);
	return s;
}
