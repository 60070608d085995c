#pragma once

#include <mfc/Afx.h>

class CDataManage;
class CPlateGirderApp;

namespace section_grades
{
// Grades of the top flange, bottom flange and web (empty where unknown).
struct Grades
{
	CString sUp, sDn, sWeb;
};

// Grades of the plates in force at a station, of the thicknesses tu, tl,
// tw the section took there: the grades belong to the very plates whose
// stresses are judged (a Bx near the station may end the plate before; at a
// plate change exactly at the station, the piece of the section's
// thickness).
Grades AtStation(CDataManage* pDataManage, const CPlateGirderApp* pGir, double dSta, double tu, double tl, double tw);
}  // namespace section_grades
