/*
 * Turns flat arrays of note lines into unruled text grids, and draws the frames, tab and legend
 * that go with them. AddFabricationNotes fills the array first; either table function then reads
 * it, taking a leading "." as the start of a numbered note and any other line as the continuation
 * of the one above. Sizes are mostly paper lengths multiplied by the dimension scale, so the
 * target drawing needs its scale set before the call. Each table is drawn in two passes, text
 * under one Env setting and outline under another, and then merged into the caller's drawing.
 */
#include "VelmoDraw/sheets/GirderSheetTables.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/GridDavaro.h>

#include <algorithm>

namespace
{
// The standing fabrication notes of the girder and bracing sheets; "."
// opens a numbered note.  The null line is the weld line of the members'
// materials; the note on the support and end diaphragms stands between the
// two parts where a sheet shows it.
const char* const kFabricationNotesHead[] = {
    ".PLATE GIRDER 제작시 평면선형도와 종단경사를 참조하여",
    "제작하여야 한다",
    ".SOLE PLATE 제작시 GIRDER의 종단경사를 고려하여",
    "제작하여야 한다",
    ".신축이음장치 설치부의 단면은 강상형 제작전에 공급",
    "업체로부터 관련제원을 확인하여 감독원(감리원)의 승",
    "인하에 변경할 수 있다",
    ".각 용접부의 용접 검사는 KSB-0845, KSB-0816를 만족",
    "하는 용접이 될 수 있도록 한다",
    nullptr,  // the weld line of the main and secondary members
    "고강도용접을 하여야 한다",
    ".부재의 조립후에 도장면이 되거나 외부에 자유단이 되는",
    "절단면의 각은 반경 1mm 이상의 둥근형의 모서리 갈기를",
    " 하고, 기타 자유단은 반경 0.5mm이상의 둥근면으로 갈거",
    "나 또는 0.5mm 정도의 모따기를 한다",
    ".주부재의 홈용접과 필렛용접의 양단에는 반드시 엔드텝을",
    "설치하여야 한다",
    ".강교 운송중 손상의 우려가 있는 곳은 목재 혹은 앵글등으로",
    "견고하게 포장하여 부재가 파손되지 않도록 유의 하여야 한다",
    ".강교 운반시 운반 대차의 구조및 싣기방법에 유의하고, 운반",
    "도중손상이 가지않도록 하여야 한다",
    ".단면도의 치수중 높이는 상판 하면과 하판 상면 기준임",
    ".모든 시험, 측정설비 및 장비는 공인기관의 교정검사를",
    "필하여야하며 교정검사 필증은 설비, 장비에 부착하고 성적서",
    "를 감독원에게 제출하여여 한다",
    ".모든 치수는 mm단위이며, 15%%dC 기준이므로 강재 제작시 온",
    "도보정을 행하여야한다",
    ".볼트 접합되는 현장 이음부 접촉면의 경우 녹이나 흙피는",
    "블라스팅등으로 제거하여야하며 전처리 도료나 녹막이 도료를",
    "도장하지 않아야 한다",
    ".SHOP DRAWING 승인시 설계도상의 치수와 SHOP DRAWING",
    "상의 치수를 반드시 확인 대조하고 용접이음의 형식에",
    "대해서도 검토하여야 한다",
    ".가설 방법에 따라 마지막 작업에서 부재 폐합 오차가 발생할",
    "수 있으므로 가설 계획시 충분히 검토하여야 한다",
};
const char* const kDiaphragmNote[] = {
    ".지점 및 단부 DIAPHRAGM은 종경사의 영향을 고려하여 중력",
    "방향으로 설치하여야 한다",
};
// The points 1) to 4) have no leading ".", so they print under the single number of the stiffener
// note; the leading blanks indent a wrapped point.
const char* const kFabricationNotesTail[] = {
    ".보강재의 용접",
    "1) 수직 보강재와 압축 플랜지, 수직 보강재와 바닥판이 접하는",
    "   인장 플랜지는 용접하여야 한다",
    "2) 거세트 연결부와 인장 플랜지는 용접하지 않고 밀착 시킨다",
    "3) 지점부의 수직 보강재는 플랜지와 용접하여야 한다",
    "4) 곡선교의 경우 모든 수직 보강재는 플랜지와 용접하여야 한다",
    ".강재 운반 및 설치시 필요한 LIFTING LUG는 강교 제작자가 위치",
    "및 크기를 결정하여 제작시 반영해야 한다",
    ".강교 가설시 하중의 불균형, 전도, 선회 등에 특히 주의",
    "하여야 한다",
    ".강교 공작도 작성은 공사기본도, 공사시방서 및 도로교표준",
    "시방서에 언급된 내용에 준하여 수행하되 불일치 사항이나",
    "명확하게 정의를 내려야할 사항들은 공작도 작성중에 발주처와",
    "협의 및 승인과정을 거쳐 확정 및 제작시 반영되어야 한다",
};
}  // namespace

void AddFabricationNotes(CStringArray& notes, const CString& sWeldLine, bool bDiaphragmNote)
{
	// sWeldLine takes the place of the null entry and needs its own leading "." to be numbered;
	// without it the line reads as part of the note before.
	for (const char* sz : kFabricationNotesHead)
		notes.Add(sz != nullptr ? CString(sz) : sWeldLine);
	// Numbers are counted only when a table is drawn, so including this note moves each tail note
	// up by one.
	if (bDiaphragmNote)
		for (const char* sz : kDiaphragmNote)
			notes.Add(sz);
	for (const char* sz : kFabricationNotesTail)
		notes.Add(sz);
}

void DrawNoteColumnTable(CVelmoDrawStd* pStd, CDavaro* pDom, const CStringArray& notes, double dTextWidth)
{
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	SheetPageParts::Env(pStd, &grid, 32);
	const long nLines = (long)notes.GetSize();
	grid.SetColumnCount(2);
	// Three lines give five rows: text in rows 1 to 3, spacing in rows 0 and 4.
	grid.SetRowCount(nLines + 2);
	// The common height comes first, since it would otherwise overwrite the two spacing rows.
	grid.SetRowHeightAll(grid.GetTextHeight() * 1.4);
	grid.SetRowHeight(0, 5 * s);
	grid.SetRowHeight(nLines + 1, 5 * s);
	grid.SetColumnWidth(0, 12 * s);
	grid.SetColumnWidth(1, dTextWidth * s);
	// Counts notes, not lines: ".A", "b", ".C" are numbered 1, blank, 2.
	long k = 0;
	for (long j = 1; j <= nLines; ++j)
	{
		// A copy, so stripping the "." leaves the caller's array fit for another table.
		CString sLine = notes[j - 1];
		if (sLine.Left(1) == ".")
		{
			sLine = sLine.Mid(1);
			grid.SetTextMatrix(j, 0, CProgramSettingMng::Comma((double)++k) + ". ", 4);
		}
		grid.SetTextMatrix(j, 1, sLine, 2);
	}
	grid.SetGridLines(FALSE);
	grid.Draw();
	SheetPageParts::Env(pStd, &grid, 33);
	grid.DrawOutLine();
	*pDom << grid;
}

void DrawNoteRowsTable(CVelmoDrawStd* pStd, CDavaro* pDom, const CStringArray& notes, double dTextWidth, long nRows,
                       long nPairs)
{
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	SheetPageParts::Env(pStd, &grid, 32);
	grid.SetColumnCount(2 * nPairs);
	grid.SetRowCount(nRows + 2);
	grid.SetRowHeightAll(grid.GetTextHeight() * 1.4);
	grid.SetRowHeight(0, 5 * s);
	grid.SetRowHeight(nRows + 1, 5 * s);
	for (long c = 0; c < 2 * nPairs; ++c)
		grid.SetColumnWidth(c, c % 2 == 0 ? 12 * s : dTextWidth * s);
	// Lines down the odd columns; the even column left of a line numbers it.
	const long nShown = std::min<long>((long)notes.GetSize(), nRows * nPairs);
	// Runs on across the column pairs, so a new pair continues the numbering.
	long k = 0;
	for (long i = 0; i < nShown; ++i)
	{
		const long c = 2 * (i / nRows) + 1, r = 1 + i % nRows;
		CString sLine = notes[i];
		if (sLine.Left(1) == ".")
		{
			CString sNo;
			sNo.Format("%d.", (int)++k);
			grid.SetTextMatrix(r, c - 1, sNo, GRID_ALIGN_RIGHT | GRID_ALIGN_VCENTER);
			sLine = sLine.Mid(1);
		}
		grid.SetTextMatrix(r, c, sLine, GRID_ALIGN_LEFT | GRID_ALIGN_VCENTER);
	}
	grid.SetGridLines(FALSE);
	grid.Draw();
	SheetPageParts::Env(pStd, &grid, 33);
	// The width is meant for the outline alone and goes back to 0 straight after it.
	grid.SetPLineThick(0.5 * s);
	grid.DrawGirdOutLine();
	grid.SetPLineThick(0);
	*pDom << grid;
}

void DrawNoteTitleTab(CVelmoDrawStd* pStd, CDavaro* pDom)
{
	const double s = pDom->GetScaleDim();
	SheetPageParts::Env(pStd, pDom, 33);
	// Three strokes only: the bottom stays open because the table's upper edge closes it.
	pDom->LineTo(0, 0, 0, 10 * s);
	pDom->LineTo(0, 10 * s, 30 * s, 10 * s);
	pDom->LineTo(30 * s, 10 * s, 40 * s, 0);
	SheetPageParts::Env(pStd, pDom, 32);
	pDom->SetTextAlignHorz(6);
	pDom->TextOut(15 * s, 3.5 * s, "노트 사항");
	// pDom is the caller's, so the alignment is put back to 0 for text drawn later.
	pDom->SetTextAlignHorz(0);
}

void DrawGirderMarkLegend(CVelmoDrawStd* pStd, CDavaro& legend, double s)
{
	CGridDavaroEx grid(&legend);
	SheetPageParts::Env(pStd, &grid, 32);
	grid.SetColumnCount(2);
	grid.SetRowCount(8);
	grid.SetRowHeightAll(grid.GetTextHeight() * 2);
	// The first and last rows are spacing in drawing units, whatever the scale.
	grid.SetRowHeight(0, 400);
	grid.SetRowHeight(7, 50);
	grid.SetColumnWidth(0, 10 * s);
	grid.SetColumnWidth(1, 33 * s);
	const char* rows[6][2] = {{"M.L", ": Match Line"}, {"TF", ": 공장이음(상판)"}, {"WF", ": 공장이음(복부)"},
	                          {"BF", ": 공장이음(하판)"}, {"SP", ": 현장이음"},   {"FW", ": 현장용접"}};
	for (long r = 0; r < 6; ++r)
	{
		grid.SetTextMatrix(r + 1, 0, rows[r][0], GRID_ALIGN_CENTER | GRID_ALIGN_VCENTER);
		grid.SetTextMatrix(r + 1, 1, rows[r][1], GRID_ALIGN_LEFT | GRID_ALIGN_VCENTER);
	}
	grid.SetGridLines(FALSE);
	grid.Draw();
	const CDRect rt = grid.GetRect();  // left, lowest y, right, highest y
	legend << grid;
	// The frame is drawn on legend itself, as the grid has already been merged.
	SheetPageParts::Env(pStd, &legend, 33);
	const double x0 = rt.left, x1 = rt.right, yLow = rt.top, yHigh = rt.bottom;
	const double xc = (x0 + x1) / 2;
	legend.TextCircle(xc, yHigh, "범 례", 0.0, 0);
	// Half the gap in the upper edge: a title 8 wide and 3 high gives 4 + 3.9 = 7.9 either side of
	// the centre.
	const double half = legend.GetTextWidth("범 례") / 2 + 1.3 * legend.GetTextHeight();
	legend.LineTo(x0, yHigh, xc - half, yHigh);
	legend.LineTo(xc + half, yHigh, x1, yHigh);
	legend.LineTo(x0, yHigh, x0, yLow);
	legend.LineTo(x0, yLow, x1, yLow);
	legend.LineTo(x1, yLow, x1, yHigh);
}
