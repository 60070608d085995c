// The key plan, the notes table and the legend of the girder general sheet.

#include "VelmoDraw/sheets/GirderGeneralPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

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
constexpr int kHorRows = 15;   // note lines per column of the horizontal form
constexpr int kHorPairs = 4;

using SheetPageParts::Env;

} // namespace GirderGeneralNotes

void CGirderGeneralPage::MakeNoteText()
{
	CVelmoDrawStd* pStd = GetStd();
	long nMain = 0;
	const CString sMain = pStd->GetMaterialOfClass("주부재", &nMain, 0);
	const CString sSub = pStd->GetMaterialOfClass("부부재", nullptr, nMain);
	m_sArrNote.RemoveAll();
	AddFabricationNotes(m_sArrNote, ".주부재(" + sMain + ")와 부부재(" + sSub + ")를 용접하는 곳은", false);
}

void CGirderGeneralPage::DrawNoteVert(CDavaro* pDom)
{
	CVelmoDrawStd* pStd = GetStd();
	DrawNoteColumnTable(pStd, pDom, m_sArrNote, 130);
	DrawNoteTitleTab(pStd, pDom);
}

void CGirderGeneralPage::DrawNoteHor(CDavaro* pDom)
{
	CVelmoDrawStd* pStd = GetStd();
	DrawNoteRowsTable(pStd, pDom, m_sArrNote, 120, GirderGeneralNotes::kHorRows, GirderGeneralNotes::kHorPairs);
	DrawNoteTitleTab(pStd, pDom);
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
	// Across the bridge at the vertical scale, along it at the horizontal one,
	// before the key plan is turned upright (it then runs along y).
	key.RedrawByHVScale(1.0, kh / kv, TRUE);
	if (o.m_General_KeyPlanRotate)
		key.Rotate(3.14159265358979323846 / 2, 0, 0);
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
