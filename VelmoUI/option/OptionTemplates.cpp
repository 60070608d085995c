// The dialogs of the option pages: every page 351 by 299 dialog units in
// "굴림" 9, the tree on the left half and the grid on the right half.
#include "VelmoUI/option/OptionSheet.h"

#include <mfcwnd/DialogTemplate.h>

namespace velmo_option_templates
{
// The tree and grid rectangles in the switch are derived from these sizes or typed to fit them, so
// a change here also needs the literal coordinates of page 3522 redone.
constexpr int kWidth = 351;
constexpr int kHeight = 299;
// Halving the odd width leaves one unit over: the left half ends at 175, the right half starts at
// kHalf + 1 = 176 and ends at 176 + 175 = 351.
constexpr int kHalf = 175;

struct PageDialog
{
	UINT nIDD;
	const char* caption;
};
const PageDialog kPages[] = {
    {3502, "수직브레이싱 상세도"}, {3503, "TurnOver거더 배근도"}, {3504, "TENDON 배치도"},
    {3505, "요약도"},            {3506, "현장이음 상세도"},     {3507, "슬래브 일반도"},
    {3508, "교량받침 배치도"},   {3509, "가로보 상세도"},       {3510, "일반 평면도"},
    {3511, "도장 상세도"},       {3512, "선형 제원도"},         {3513, "수평브레이싱 상세도"},
    {3514, "일반도 치수선"},     {3515, "거더 일반도"},         {3516, "기타 상세도"},
    {3517, "상세도 치수선"},     {3518, "거더 상세도"},         {3519, "슬래브 배근도"},
    {3520, "솟음도"},            {3521, "강재 집계표"},         {3522, "일반사항"},
};
} // namespace velmo_option_templates

void RegisterOptionTemplates()
{
	using namespace velmo_option_templates;
	// Repeated calls are allowed: the second returns before the loop, so no ID is registered
	// twice.
	static bool done = false;
	if (done)
		return;
	done = true;
	const DWORD tree = WS_BORDER | WS_TABSTOP;
	for (const PageDialog& p : kPages)
	{
		CDlgTemplate t;
		t.nIDD = p.nIDD;
		t.caption = p.caption;
		t.cx = kWidth;
		t.cy = kHeight;
		switch (p.nIDD)
		{
		// Three grids and no tree. The right column stacks as 2 + 147 = 149, then 152 + 147 = 299,
		// the page height.
		case 3522:
			t.items = {{3805, "MFCGridCtrl", "", 0, 2, 175, 297, WS_TABSTOP},
			           {3804, "MFCGridCtrl", "", 176, 2, 175, 147, WS_TABSTOP},
			           {3803, "MFCGridCtrl", "", 176, 152, 175, 147, WS_TABSTOP}};
			break;
		case 3514:
		case 3517:
			t.items = {{3801, "SysTreeView32", "", 0, 0, kHalf, kHeight, tree},
			           {3800, "SysTreeView32", "", kHalf + 1, 0, kHalf, kHeight, tree}};
			break;
		default:
			t.items = {{3802, "SysTreeView32", "", 0, 0, kHalf, kHeight, tree},
			           {3805, "MFCGridCtrl", "", kHalf + 1, 0, kHalf, kHeight, WS_TABSTOP}};
			break;
		}
		AfxRegisterDialogTemplate(t);
	}
}
