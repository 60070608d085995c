// The painting detail sheet: pages, groups and reference views.
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetPageParts.h"
#include "VelmoDraw/steel/PaintDetailPage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <memory>

int CPaintDetailPage::CalcPageCount()
{
	m_nPage = 2;
	return 2;
}

CString CPaintDetailPage::GetTitle()
{
	return SheetPageParts::PagedTitle(*this, "도 장 상 세 도", CalcPageCount());
}

double CPaintDetailPage::GetScale()
{
	m_dScale = PaintScale(Opt().m_dPaintScaleGirGen);
	return m_dScale;
}

void CPaintDetailPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const double s = GetScale();
	CDavaro* pPage = pStd->GetDavaro(pStd->m_nCurPage);
	pPage->SetScaleDim(s);
	std::unique_ptr<CDavaro> pSheet(new CDavaro(pPage));
	pSheet->SetScaleDim(s);
	Progress("도각 출력중...", 0);

	const CString sTitle = GetTitle();
	// Border, title block and title line only: the design-basis legend and
	// the member classification belong to the member sheets, and their place
	// at the border's upper right is where the formula tables stand.
	pStd->AddDogakAndTitle(pSheet.get(), pStd->m_nCurPage, s, sTitle, o, IsDxfOut());

	m_arrPlaced.clear();
	const long nSub = pStd->m_nCurPage - m_nSttPage;
	if (nSub == 1)
	{
		if (o.m_bPaintGirGen != 0)
			DrawGeneralGroup(pSheet.get());
		if (o.m_bPaintSection != 0)
			DrawSectionGroup(pSheet.get());
	}
	else if (nSub == 2)
	{
		if (o.m_bPaintSplice != 0)
			DrawSpliceGroup(pSheet.get());
		if (o.m_bPaintCross != 0)
			DrawCrossBeamGroup(pSheet.get());
	}
	*pPage << *pSheet;
	Progress("출력완료", 100);
}

void CPaintDetailPage::DrawItemAtBase(CDavaro& work, double s, double p, const Item& item,
                                      const std::function<void(CDavaro*)>& draw)
{
	if (item.bView)
	{
		work.SetScaleDim(p);
		draw(&work);
		if (item.nNote != 0)
		{
			work.SetCalcExtRect();
			const CDRect R = work.GetExtRect();
			DrawPaintNote(&work, CDPoint(R.left, R.top - 5 * s), item.nNote);
		}
		// The cross-beam table is drawn at the sheet's scale and keeps its
		// paper size: only the views are brought from 1:p to the sheet.
		if (!item.bKeepSize)
			work.RedrawByScale(s / p, 1);
	}
	else
	{
		work.SetScaleDim(s);
		draw(&work);
	}
	work.Move(item.base.x * s, item.base.y * s);
}

double CPaintDetailPage::FitItemScale(CDavaro* pSheet, double p, const Item& item,
                                      const std::function<void(CDavaro*)>& draw)
{
	// A view that its group's scale puts past the border (a tall girder at
	// 1:10 from its base at 200 above the sheet's lower edge) is drawn at the
	// first smaller scale of the ladder at which it stays inside.
	CDrawDogak* pDogak = GetStd() ? GetStd()->GetDogak() : nullptr;
	if (!item.bView || item.bKeepSize || pDogak == nullptr)
		return p;
	const double s = pSheet->GetScaleDim();
	const CDRect rDraw = pDogak->GetRectDraw(s);
	// The view stands at a fixed base: its place, not only its size, must
	// keep it inside, clear of what the page holds already.
	double d = p;
	for (long nStep = 0; nStep < 24; ++nStep)
	{
		CDavaro trial(pSheet);
		DrawItemAtBase(trial, s, d, item, draw);
		trial.SetCalcExtRect();
		if (trial.GetEttCount() == 0)
			return d;
		const CDRect R = trial.GetExtRect();
		bool bClear = SheetFit::Fits(R, rDraw, 0.5 * s);
		// Nor over a view, table or title placed before it on the page (a
		// group drawn larger reaches into the next group's place).
		for (const CDRect& r : m_arrPlaced)
			bClear = bClear && !SheetFit::Overlap(R, r, 0.5 * s);
		if (bClear)
			return d;
		d = SheetFit::NextSmallerScale(d);
	}
	return p;
}

void CPaintDetailPage::PlaceItem(CDavaro* pSheet, CDavaro& work, double p, const Item& item,
                                  const std::function<void(CDavaro*)>& draw)
{
	const double s = pSheet->GetScaleDim();
	COutMovePoint* pMove = m_pStd->GetMovePoint(m_pStd->m_nCurPage);
	DrawItemAtBase(work, s, p, item, draw);
	work.SetCalcExtRect();
	const CDRect R = work.GetExtRect();
	const CDPoint off = pMove ? pMove->GetPoint(item.nID) : CDPoint(0, 0);
	work.Move(off.x, off.y);
	work.SetCalcExtRect();
	GetStd()->ChangeSeperateLayer(&work);
	if (pMove)
		pMove->AddMPE(&work, work.GetExtRect(), item.nID, item.sName, 0, 0);
	m_arrPlaced.push_back(work.GetExtRect());
	*pSheet << work;

	// The title: the view's own scale in its scale line, none for a table.
	work.SetScaleDim(s);
	if (item.bTableTitleAlign)
		work.SetTextAlignHorz(0);
	CVelmoDrawStandard std(GetStd()->GetDataManage());
	const BOOL bScaleLine = item.bView && item.nID != 44;
	std.AddTitleOnDom(&work, bScaleLine ? p : s, R, item.sTitle, 1, bScaleLine ? 1 : 0, 0, 0, CString(), 1, 0.0);
	const CDPoint offT = pMove ? pMove->GetPoint(item.nID + 1) : CDPoint(0, 0);
	work.Move(offT.x, offT.y);
	work.SetCalcExtRect();
	if (pMove)
		pMove->AddMPE(&work, work.GetExtRect(), item.nID + 1, item.sName + " 제목", 0, 0);
	m_arrPlaced.push_back(work.GetExtRect());
	*pSheet << work;
}

namespace paint_detail
{
CPlateBasicIndex* FirstSupport(CDararIzidurApp* pBridge)
{
	CPlateGirderApp* G = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	return G ? G->GetBxOnJijum(0) : nullptr;
}
} // namespace paint_detail

void CPaintDetailPage::DrawGeneralGroup(CDavaro* pDom)
{
	CPlateBasicIndex* pBx = paint_detail::FirstSupport(GetBridge());
	if (pBx == nullptr)
		return;
	const CSheetOptions& o = Opt();
	double p = PaintScale(o.m_dPaintScaleGirGen);
	const Item view{10, "정면도(일반)", "정 면 도", CDPoint(240, 450), TRUE, 1, FALSE};
	const auto drawView = [&](CDavaro* d) { DrawGirderFront(d, pBx); };
	if (o.m_bPaintGirGenFront != 0)
	{
		Progress("정면도(일반) 출력중...", 30);
		p = FitItemScale(pDom, p, view, drawView);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p, view, drawView);
	}
	if (o.m_bPaintGirGenTable != 0)
	{
		Progress("도장산출근거(일반) 출력중...", 50);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p,
		           Item{12, "도장산출근거(일반)", "도장 산출 근거 : 일반", CDPoint(500, 450), FALSE, 0, TRUE},
		           [&](CDavaro* d) { DrawPaintTableGeneral(d); });
	}
}

void CPaintDetailPage::DrawSectionGroup(CDavaro* pDom)
{
	CPlateBasicIndex* pBx = paint_detail::FirstSupport(GetBridge());
	if (pBx == nullptr)
		return;
	const CSheetOptions& o = Opt();
	double p = PaintScale(o.m_dPaintScaleSection);
	if (o.m_bPaintSectionFront != 0)
	{
		Progress("정면도(단면) 출력중...", 70);
		const Item v1{20, "정면도(단면)", "정 면 도", CDPoint(150, 200), TRUE, 3, FALSE};
		const Item v2{22, "정면도(단면)", "정 면 도", CDPoint(350, 200), TRUE, 0, FALSE};
		const auto draw1 = [&](CDavaro* d) { DrawSectionFront(d, pBx, 1); };
		const auto draw2 = [&](CDavaro* d) { DrawSectionFront(d, pBx, 2); };
		// The two sections keep one scale, the one at which both fit.
		p = std::max(FitItemScale(pDom, p, v1, draw1), FitItemScale(pDom, p, v2, draw2));
		CDavaro w1(pDom);
		PlaceItem(pDom, w1, p, v1, draw1);
		CDavaro w2(pDom);
		PlaceItem(pDom, w2, p, v2, draw2);
	}
	if (o.m_bPaintSectionTable != 0)
	{
		Progress("도장산출근거(단면) 출력중...", 90);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p,
		           Item{24, "도장산출근거(단면)", "도장 산출 근거 : 단면", CDPoint(500, 205), FALSE, 0, TRUE},
		           [&](CDavaro* d) { DrawPaintTableSection(d); });
	}
}

void CPaintDetailPage::DrawSpliceGroup(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* G = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	if (G == nullptr || G->GetQtySplice(0) < 1)
		return;
	CPlateBasicIndex* pBx = G->GetBxBySpliceNoSPType(0);
	if (pBx == nullptr)
		return;
	// The web view shows the same splice as the flange views: the web
	// drawing counts the bolted splices only, as GetBxBySpliceNoSPType does
	// (a welded splice before it must not shift the count).
	constexpr long nSplice = 0;
	const CSheetOptions& o = Opt();
	double p = PaintScale(o.m_dPaintScaleSplice);
	const Item vUp{30, "상판이음판", "상  판", CDPoint(80, 480), TRUE, 0, FALSE};
	const Item vWeb{32, "측판이음판", "측  판", CDPoint(200, 480), TRUE, 0, FALSE};
	const Item vDown{34, "하판이음판", "하  판", CDPoint(320, 480), TRUE, 0, FALSE};
	const auto drawUp = [&](CDavaro* d) { DrawFlangeSplicePlan(d, pBx, 1); };
	const auto drawWeb = [&](CDavaro* d) { DrawWebSplicePlate(d, nSplice); };
	const auto drawDown = [&](CDavaro* d) { DrawFlangeSplicePlan(d, pBx, 0); };
	// The three plate views keep one scale, the one at which all fit.
	const double p0 = p;
	if (o.m_bPaintSpliceUp != 0)
		p = std::max(p, FitItemScale(pDom, p0, vUp, drawUp));
	if (o.m_bPaintSpliceWeb != 0)
		p = std::max(p, FitItemScale(pDom, p0, vWeb, drawWeb));
	if (o.m_bPaintSpliceDown != 0)
		p = std::max(p, FitItemScale(pDom, p0, vDown, drawDown));
	if (o.m_bPaintSpliceUp != 0)
	{
		Progress("상판이음판 출력중...", 60);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p, vUp, drawUp);
	}
	if (o.m_bPaintSpliceWeb != 0)
	{
		Progress("측판이음판 출력중...", 70);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p, vWeb, drawWeb);
	}
	if (o.m_bPaintSpliceDown != 0)
	{
		Progress("하판이음판 출력중...", 80);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p, vDown, drawDown);
	}
	if (o.m_bPaintSpliceTable != 0)
	{
		Progress("도장산출근거(현장이음) 출력중...", 90);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p,
		           Item{36, "도장산출근거(현장이음)", "도장 산출 근거 : 현장이음", CDPoint(500, 505), FALSE, 0, FALSE},
		           [&](CDavaro* d) { DrawPaintTableSplice(d); });
	}
}

void CPaintDetailPage::DrawCrossBeamGroup(CDavaro* pDom)
{
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* G = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	if (G == nullptr)
		return;
	CPlateBxFinder finder(G);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, nullptr, nullptr, 1, 1);
	while (pBx && (pBx->GetSection() == nullptr || pBx->GetSection()->GetCrossBeam() == nullptr))
		pBx = finder.GetBxNext(1);
	if (pBx == nullptr)
		return;
	const CSheetOptions& o = Opt();
	double p = PaintScale(o.m_dPaintScaleCross);
	const Item vPlan{40, "가로보 평면도", "평면도", CDPoint(60, 260), TRUE, 0, FALSE};
	const Item vFront{42, "가로보 정면도", "정면도", CDPoint(60, 160), TRUE, 0, FALSE};
	const auto drawPlan = [&](CDavaro* d) { DrawCrossBeamPlan(d, pBx); };
	const auto drawFront = [&](CDavaro* d) { DrawCrossBeamFront(d, pBx); };
	// The plan and the front view keep one scale, the one at which both fit.
	const double p0 = p;
	if (o.m_bPaintCrossPlan != 0)
		p = std::max(p, FitItemScale(pDom, p0, vPlan, drawPlan));
	if (o.m_bPaintCrossFront != 0)
		p = std::max(p, FitItemScale(pDom, p0, vFront, drawFront));
	if (o.m_bPaintCrossPlan != 0)
	{
		Progress("가로보 평면도 출력중...", 70);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p, vPlan, drawPlan);
	}
	if (o.m_bPaintCrossFront != 0)
	{
		Progress("가로보 정면도 출력중...", 80);
		CDavaro work(pDom);
		PlaceItem(pDom, work, p, vFront, drawFront);
	}
	if (o.m_bPaintCrossTable != 0)
	{
		Progress("가로보 도장산출근거 출력중...", 90);
		// Drawn at the sheet's scale like a table and noted like a view; its
		// texts keep their paper size whatever the group's scale.
		const double s = pDom->GetScaleDim();
		CDavaro work(pDom);
		Item table{44, "가로보 도장산출근거", "도장 산출 근거 : 가로보", CDPoint(500, 260), TRUE, 2, FALSE};
		table.bKeepSize = TRUE;
		PlaceItem(pDom, work, p, table, [&](CDavaro* d) {
			d->SetScaleDim(s);
			DrawPaintTableCross(d);
		});
	}
}

void CPaintDetailPage::DrawSectionFront(CDavaro* pDom, CPlateBasicIndex* pBx, long nKind)
{
	CPlateGirderApp* G = pBx ? pBx->GetGirder() : nullptr;
	if (G == nullptr)
		return;
	CDataManage* pData = GetStd()->GetDataManage();
	CDavaro child(pDom);
	Env(&child, 22);
	CVelmoDrawDanmyun danmyun(pData);
	danmyun.DrawGirderOnBx(&child, pBx, 1, nKind);
	const CPlateSangSeDo* pSd = G->GetSangse();
	danmyun.DrawFrontUpperStudOrAnchorBx(&child, pBx, pSd ? (long)pSd->m_bStudKind : 0, 1);
	CDPoint h[10];
	G->GetHunchXyDom(pBx, h, 1, 0, 0);
	child.Move(-h[2].x, -h[2].y);
	*pDom << child;
}

void CPaintDetailPage::DrawGirderFront(CDavaro* pDom, CPlateBasicIndex* pBx) { DrawSectionFront(pDom, pBx, 0); }

void CPaintDetailPage::DrawFlangeSplicePlan(CDavaro* pDom, CPlateBasicIndex* pBx, int bUpper)
{
	CDavaro child(pDom);
	Env(&child, bUpper ? 22 : 23);
	CVelmoDrawPyung pyung(GetStd()->GetDataManage());
	if (bUpper)
		pyung.DrawUpperFlangeSplice(&child, pBx, 0.0, 0.0, 0, 0, 1, 1);
	else
		pyung.DrawLowerFlangeSplice(&child, pBx, 0.0, 0.0, 0, 0, 1, 1);
	*pDom << child;
}

void CPaintDetailPage::DrawWebSplicePlate(CDavaro* pDom, long nSplice)
{
	CDavaro child(pDom);
	CVelmoDrawJong jong(GetStd()->GetDataManage());
	jong.DrawInputDetSpliceWeb(&child, 0, nSplice, 0, 1);
	*pDom << child;
}

void CPaintDetailPage::DrawCrossBeamPlan(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDavaro child(pDom);
	Env(&child, 22);
	CVelmoDrawCross cross(GetStd()->GetDataManage());
	cross.DrawInputCRBeamPlan(&child, pBx, 1);
	*pDom << child;
}

void CPaintDetailPage::DrawCrossBeamFront(CDavaro* pDom, CPlateBasicIndex* pBx)
{
	CDavaro child(pDom);
	Env(&child, 22);
	CVelmoDrawCross cross(GetStd()->GetDataManage());
	cross.DrawInputCRBeamFront(&child, pBx, 1);
	*pDom << child;
}
