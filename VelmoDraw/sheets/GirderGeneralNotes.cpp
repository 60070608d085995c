// The key plan, the notes table and the legend of the girder general sheet.

#include "VelmoDraw/sheets/GirderGeneralPage.h"

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/GirderSheetTables.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/GridDavaro.h>

#include <algorithm>
#include <cmath>

namespace GirderGeneralNotes
{
// The standing fabrication notes; "." opens a numbered note.  Line 10 is
// made from the materials (see MakeNoteText).
const char* const kNoteLines[] = {
    ".PLATE GIRDER 제작시 평면선형도와 종단경사를 참조하여",
    "제작하여야 한다",
    ".SOLE PLATE 제작시 GIRDER의 종단경사를 고려하여",
    "제작하여야 한다",
    ".신축이음장치 설치부의 단면은 강상형 제작전에 공급",
    "업체로부터 관련제원을 확인하여 감독원(감리원)의 승",
    "인하에 변경할 수 있다",
    ".각 용접부의 용접 검사는 KSB-0845, KSB-0816를 만족",
    "하는 용접이 될 수 있도록 한다",
    nullptr,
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
constexpr int kHorRows = 15;   // note lines per column of the horizontal form
constexpr int kHorPairs = 4;

void Env(CVelmoDrawStd* pStd, CDavaro* pDom, long nElement)
{
	if (pStd && pStd->m_pDelvoOptionStd)
		pStd->m_pDelvoOptionStd->SetEnvType(pDom, nElement);
}

// The title tab over the upper-left corner of a table drawn at the origin.
void TitleTab(CVelmoDrawStd* pStd, CDavaro* pDom, double yTop)
{
	const double s = pDom->GetScaleDim();
	Env(pStd, pDom, 33);
	pDom->LineTo(0, yTop, 0, yTop + 10 * s);
	pDom->LineTo(0, yTop + 10 * s, 30 * s, yTop + 10 * s);
	pDom->LineTo(30 * s, yTop + 10 * s, 40 * s, yTop);
	Env(pStd, pDom, 32);
	pDom->SetTextAlignHorz(6);
	pDom->TextOut(15 * s, yTop + 3.5 * s, "노트 사항");
	pDom->SetTextAlignHorz(0);
}
} // namespace GirderGeneralNotes

void CGirderGeneralPage::MakeNoteText()
{
	CVelmoDrawStd* pStd = GetStd();
	long nMain = 0;
	const CString sMain = pStd->GetMaterialOfClass("주부재", &nMain, 0);
	const CString sSub = pStd->GetMaterialOfClass("부부재", nullptr, nMain);
	m_sArrNote.RemoveAll();
	for (const char* sz : GirderGeneralNotes::kNoteLines)
	{
		if (sz != nullptr)
		{
			m_sArrNote.Add(sz);
			continue;
		}
		m_sArrNote.Add(".주부재(" + sMain + ")와 부부재(" + sSub + ")를 용접하는 곳은");
	}
}

void CGirderGeneralPage::DrawNoteVert(CDavaro* pDom)
{
	CVelmoDrawStd* pStd = GetStd();
	DrawNoteColumnTable(pStd, pDom, m_sArrNote, 130);
	GirderGeneralNotes::TitleTab(pStd, pDom, 0);
}

void CGirderGeneralPage::DrawNoteHor(CDavaro* pDom)
{
	using namespace GirderGeneralNotes;
	CVelmoDrawStd* pStd = GetStd();
	const double s = pDom->GetScaleDim();
	CGridDavaroEx grid(pDom);
	Env(pStd, &grid, 32);
	grid.SetColumnCount(2 * kHorPairs);
	grid.SetRowCount(kHorRows + 2);
	grid.SetRowHeightAll(grid.GetTextHeight() * 1.4);
	grid.SetRowHeight(0, 5 * s);
	grid.SetRowHeight(kHorRows + 1, 5 * s);
	for (long c = 0; c < 2 * kHorPairs; ++c)
		grid.SetColumnWidth(c, c % 2 == 0 ? 12 * s : 120 * s);
	// Lines down the odd columns; the even column left of a line numbers it.
	const long nShown = std::min<long>((long)m_sArrNote.GetSize(), kHorRows * kHorPairs);
	long k = 0;
	for (long i = 0; i < nShown; ++i)
	{
		const long c = 2 * (i / kHorRows) + 1, r = 1 + i % kHorRows;
		CString sLine = m_sArrNote[i];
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
	Env(pStd, &grid, 33);
	grid.SetPLineThick(0.5 * s);
	grid.DrawGirdOutLine();
	grid.SetPLineThick(0);
	*pDom << grid;
	TitleTab(pStd, pDom, 0);
}

void CGirderGeneralPage::DrawNote(CDavaro* pDom, long nPage)
{
	(void)nPage;
	const double s = pDom->GetScaleDim();
	CDavaro note(pDom);
	if (Opt().m_General_NoteTableVert)
		DrawNoteVert(&note);
	else
		DrawNoteHor(&note);
	note.SetCalcExtRect();
	const CDRect r = note.GetExtRect();
	note.Move(-r.left + 630 * s, -r.top + 250 * s);
	*pDom << note;
}

void CGirderGeneralPage::DrawLegend(CDavaro* pDom)
{
	CVelmoDrawStd* pStd = GetStd();
	const double s = pDom->GetScaleDim();
	CDavaro legend(pDom);
	DrawGirderMarkLegend(pStd, legend, s);
	legend.SetCalcExtRect();
	const CDRect r = legend.GetExtRect();
	legend.Move(-r.left + 680 * s, -r.top + 50 * s);
	*pDom << legend;
}

BOOL CGirderGeneralPage::BuildKeyPlan(CDavaro& key, long nPage, double kh, double kv, double dPageScale)
{
	using namespace GirderGeneralNotes;
	CVelmoDrawStd* pStd = GetStd();
	const CSheetOptions& o = Opt();
	key.SetScaleDim(kh);
	CPlateGirderApp* pCentre = GetGirderOfSheet(-1);
	if (pCentre == nullptr || pStd == nullptr)
		return FALSE;
	CPlateBxFinder fc(pCentre);
	CPlateBasicIndex* pB = fc.GetBxFirst(BX_STT_GIRDER | BX_END_GIRDER);
	CPlateBasicIndex* pB2 = fc.GetBxFixNext();
	CPlateBasicIndex* pStt = fc.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = fc.GetBxLast(BX_END_GIRDER);
	if (pB == nullptr || pStt == nullptr || pEnd == nullptr || pEnd->GetStation() <= pStt->GetStation())
		return FALSE;
	// The whole girder system as the plan drawer draws a key plan.
	CVelmoDrawPyung pyung(pStd->GetDataManage());
	Env(pStd, &key, 22);
	pyung.AddKeyPlan(&key, nullptr, nullptr, kh, 0, o.m_General_KeyPlanSplice, o.m_General_KeyPlanJijumMark,
	                 o.m_General_KeyPlanDirection, 0, o.m_General_KeyPlanCross, o.m_General_KeyPlanOneLine, -1, -1, 0,
	                 0, o.m_Gen_ForwardText, o.m_Gen_ReverseText, 0, -1.0);
	// The page's stretch hatched on every girder.
	for (long g = 0; g < GetGirderCount(); ++g)
	{
		CPlateBasicIndex* a = GetBxSttPage(g, nPage);
		CPlateBasicIndex* b = GetBxEndPage(g, nPage);
		if (a != nullptr && b != nullptr)
			pyung.DrawHatchInRect(&key, a, b, 0);
	}
	if (o.m_General_KeyPlanDimension)
	{
		// The span row.
		Env(pStd, &key, 40);
		CVelmoDrawDimPyung dim(pStd->GetDataManage());
		dim.DimPyungTotal(&key, pStt, pEnd, 0x1000, 0, 0, CString(), 1, 0);
	}
	// Turned so the bridge runs along x from its start.
	const CDPoint org = pCentre->GetXyGirderDis(pB->GetStation(), 0, CDPoint(0, 1));
	key.Move(-org.x, -org.y);
	key.Rotate(pyung.GetRotateAnglePyung(pB, pB2 ? pB2 : pEnd), 0, 0);
	if (o.m_General_KeyPlanRotate)
		key.Rotate(3.14159265358979323846 / 2, 0, 0);
	key.RedrawByHVScale(kh / kv, 1.0, TRUE);
	key.RedrawByScale(dPageScale / kh, TRUE);
	return TRUE;
}

void CGirderGeneralPage::DrawKeyPlan(CDavaro* pDom, long nPage, double x, double y)
{
	CVelmoDrawStd* pStd = GetStd();
	const CSheetOptions& o = Opt();
	const double kh0 = o.GetGeneralScale(2), kv0 = o.GetGeneralScale(3);
	const double dPageScale = m_dScale > 0 ? m_dScale : GetScale();
	// The key plan stands right of x and above y; a bridge too long for the
	// room left to the border at the key plan's scales is drawn at the next
	// smaller horizontal scale that fits, the vertical scale in proportion.
	double kh = kh0;
	if (pStd->GetDogak() != nullptr)
	{
		const CDRect area = pStd->GetDogak()->GetRectDraw(dPageScale);
		const CDRect room(x, y, std::max(x, area.right), std::max(y, area.bottom));
		kh = SheetFit::FitScale(
		    kh0,
		    [&](double k) {
			    CDavaro probe(pDom);
			    if (!BuildKeyPlan(probe, nPage, k, kv0 * k / kh0, dPageScale))
				    return room;
			    probe.SetCalcExtRect();
			    const CDRect r = probe.GetExtRect();
			    return CDRect(room.left, room.top, std::max(room.right, room.left + r.Width()),
			                  std::max(room.bottom, room.top + (r.bottom - r.top)));
		    },
		    [&](double) { return room; });
	}
	const double kv = kv0 * kh / kh0;
	CDavaro key(pDom);
	if (!BuildKeyPlan(key, nPage, kh, kv, dPageScale))
		return;
	key.SetCalcExtRect();
	const CDRect r0 = key.GetExtRect();
	key.Move(x - r0.left, y - r0.top);
	key.SetCalcExtRect();
	const CDRect R = key.GetExtRect();
	COutMovePoint* pMove = pStd->GetMovePoint(pStd->m_nCurPage);
	const CDPoint off = pMove->GetPoint(100);
	key.Move(off.x, off.y);
	key.SetCalcExtRect();
	pStd->ChangeSeperateLayer(&key);
	pMove->AddMPE(&key, key.GetExtRect(), 100, "Key Plan", 0, 0);
	*pDom << key;

	CDavaro work(pDom);
	work.SetScaleDim(dPageScale);
	// Above the key plan: below it lies the title block of the sheet.
	AddPartTitle(pDom, &work, R, "요 약 도", kh, 101, "요약도 제목", o.m_General_KeyPlanRotate, TRUE);
}
