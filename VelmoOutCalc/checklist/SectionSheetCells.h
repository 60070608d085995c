#pragma once
// Small helpers of the section, splice and weld sheets of the check list:
// formulas whose "%s" places take the addresses of named cells (CString
// names, as the weld sheet builds them), the cancel test of the check-list
// run and the progress of the long sheets.

#include <mfc/Afx.h>

#include <initializer_list>
#include <optional>

class CVelmoOutCalcStd;
class CVelmoOutCalcXL;
class CFemModelingCalc;

namespace checklist_section_cells
{
// The format with each "%s" replaced, in order, by the address the shared
// writer holds for the name; a missing name leaves an empty address.
CString FillRefs(CVelmoOutCalcXL* pCell, const char* szFormat, std::initializer_list<CString> names);

// Whether the person has asked the check-list run to stop: the flag the
// driver tests between items, read here before each member of a long loop.
bool IsCancelled(CVelmoOutCalcStd* pStd);

// Whether the frame analysis results have been read (the first result flag
// of the calculation data); the stress sheets need them.
bool IsFrameResultRead(CVelmoOutCalcStd* pStd);
// The line a stress sheet writes in their place.
inline constexpr const char* kNoFrameResult = "***** 구조해석 결과를 읽지 않았습니다. 해석 후 다시 출력하십시오. *****";
// The line the ultimate-stress sheet writes for a TU-girder bridge, whose
// section stresses are those of the construction stages, with no factored
// combination of the deck and the flanges to judge against the yield points.
inline constexpr const char* kNoTUUltimate =
    "***** TU 거더: 극한하중 조합 응력을 계산하지 않았습니다. 항복에 대한 안전도는 별도 검토요망 *****";

// Progress of the long sheets through the calculation-report driver.
void Progress(CVelmoOutCalcStd* pStd, const CString& strText, long nPercent);

// Where the largest force of an analysis section lies on a girder (dSta),
// and the station and side its plates are read at.
struct SectionPlace
{
	double dSta = 0.0;
	double dStaSec = 0.0;
	long nSide = 0;
};
// The place of analysis section i on girder g; none when the section has no
// such place on the girder.
std::optional<SectionPlace> FindSectionPlace(CFemModelingCalc* pFem, long i, long g);
}  // namespace checklist_section_cells
