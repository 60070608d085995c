// Chapter 9.1: the detail tables of fatigue check sections 2 (a support
// region, with the shear check of the web-to-flange weld) and 3 (the
// details of section 1 again).
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include <algorithm>

namespace fatigue_sections
{
// The columns of a detail row's outlined cells.
const char* const kDetailCols[6][2] = {{"C", "D"}, {"E", "X"}, {"Y", "AA"}, {"AB", "AE"}, {"AF", "AI"}, {"AJ", "AN"}};
}  // namespace fatigue_sections

void CXLUsingCheck::PutSectionBoxes(int nDetails)
{
	using namespace fatigue_sections;
	PutBoxes({{"C", "D", 2}, {"E", "X", 2}, {"Y", "AA", 2}, {"AB", "AI", 1}, {"AJ", "AN", 2}});
	SetLines(1);
	PutBoxes({{"AB", "AE", 1}, {"AF", "AI", 1}});
	for (int k = 0; k < nDetails; ++k)
	{
		SetLines(1);
		for (const auto& c : kDetailCols)
			PutBox(c[0], c[1], 1);
	}
}

void CXLUsingCheck::WriteFatigueSections(int n)
{
	using namespace fatigue_sections;
	if (n < 2)
		return;
	const CString strGusset = GetGussetCategory();
	for (int nSection = 2; nSection <= std::min(n, 3); ++nSection)
	{
		const long S = m_nRow;
		PutText(nSection == 2 ? "단면 2" : "단면 3", "B", "D", 1, 0, 6, 0);
		m_pCalcXL->CopyXLPicture(m_pXL, nSection == 2 ? "사용성검토_단면2" : "사용성검토_단면1", S + 1, "G");
		m_nRow = S + 13;
		PutSectionBoxes(nSection == 2 ? 5 : 4);
		m_nRow = S + 13;
		PutSectionHeader();
		if (nSection == 2)
		{
			PutSpanText("①", "C", "D", 2, 6, 0);
			PutSpanText("플랜지와 복부판의 연속 필렛 용접부", "E", "X", 2, 0, 0);
			PutDetailRow(nullptr, nullptr, "B", 13, FALSE, "SEC2_1_DB", "SEC2_1_DL");
			SetLines(1);
			PutDetailRow(nullptr, nullptr, "F", 20, FALSE, "SEC2_1S_DB", "SEC2_1S_DL");
			PutText("전단피로검토", "AJ", "AN", 0, 0, 6, 0);
			SetLines(1);
			PutDetailRow("②", "지점부보강재 용접 끝부분", "C", 15, FALSE, "SEC2_2_DB", "SEC2_2_DL");
			SetLines(1);
			PutDetailRow("③", "수평보강재 용접 끝부분", "E", 18, FALSE, "SEC2_3_DB", "SEC2_3_DL");
			SetLines(1);
			PutDetailRow("④", "스터드에 인접한 인장측 플랜지부", "C", 15, FALSE, "SEC2_4_DB", "SEC2_4_DL");
			SetLines(2);  // the next block two rows below the last detail row
		}
		else
		{
			PutWebDetailRows("SEC3", strGusset);
		}
	}
}
