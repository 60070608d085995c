#include <Steelrol/SteelrolText.h>

#include "VelmoData/steeltable/SteelWeld.h"

namespace steelrol
{
CString GirderText(long nIndex, long nFirst)
{
	CString s;
	s.Format("G%ld", nIndex + nFirst + 1);
	return s;
}

CString SpliceText(long nIndex, long nFirst)
{
	CString s;
	s.Format("S%ld", nIndex + nFirst + 1);
	return s;
}

CString FilletWeldText()
{
	return CSteelWeld::GetWeldTypeByIndex(0);
}
}  // namespace steelrol
