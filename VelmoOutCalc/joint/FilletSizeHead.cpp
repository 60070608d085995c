#include "VelmoOutCalc/joint/FilletSizeHead.h"

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

namespace fillet_head
{
void WriteHead(CVelmoOutCalcXL* x, CXLControl* pXL, CXLRowCursor& cur, const Layout& at)
{
	auto note = [&](const char* szText, const char* szCol, long nAdvance)
	{ x->SetXLText(pXL, szText, &cur.m_nRow, szCol, szCol, nAdvance, 1, 9, 0, 0, "", at.nNoteDecimal); };
	auto head = [&](const char* szText, const char* c1, const char* c2, long nRows)
	{ x->SetXLTextSpan(pXL, szText, &cur.m_nRow, c1, c2, nRows, 0, 9, 0, 6, "", 3, 1, 2); };

	note("1) 필렛용접 치수 검토", "B", 1);
	note("tu : 상부 플랜지 두께", "C", 0);
	note("tl : 하부 플랜지 두께", at.szNoteTl, 0);
	note("tw : 복부판 두께 ", at.szNoteTw, 0);
	note("(단위 : mm)", at.szNoteUnit, 1);

	static const char* const kGroups[5] = {"구 분", "모재의 사용두께", "상부 플랜지와 복부판", "하부 플랜지와 복부판",
	                                       "비 고"};
	static const long kGroupRows[5] = {2, 1, 1, 1, 2};
	for (int i = 0; i < 5; ++i)
		if (at.szGroups[i][0] != nullptr)
			head(kGroups[i], at.szGroups[i][0], at.szGroups[i][1], kGroupRows[i]);
	cur.SetLines(1);
	static const char* const kCells[11] = {"tu",   "tl",   "tw",   "Smax", "Smin", "Suse",
	                                       "판정", "Smax", "Smin", "Suse", "판정"};
	for (int i = 0; i < 11; ++i)
		head(kCells[i], at.szCells[i][0], at.szCells[i][1], 1);
	cur.SetLines(1);
}
}  // namespace fillet_head
