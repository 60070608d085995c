#include "VelmoDraw/sheets/AlignmentDataPage.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/plan/DrawLineInfo.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/LineSplit.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <memory>

CVelmoDrawStd* CAlignmentDataPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CLineInfoApp* CAlignmentDataPage::GetLines() const
{
	CVelmoDrawStd* pStd = GetStd();
	return pStd && pStd->GetDataManage() ? pStd->GetDataManage()->GetLineInfoApp() : nullptr;
}

const CSheetOptions& CAlignmentDataPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

void CAlignmentDataPage::Env(CDavaro* pDom, long nElement) const
{
	if (GetStd() && GetStd()->m_pDelvoOptionStd)
		GetStd()->m_pDelvoOptionStd->SetEnvType(pDom, nElement);
}

long CAlignmentDataPage::GetLineCount() const
{
	CLineInfoApp* pApp = GetLines();
	if (pApp == nullptr)
		return 0;
	// A project whose only alignment holds no input has none to show.
	if (pApp->GetLinesu() == 1 && pApp->GetQtyIp() == 0 && !pApp->IsLaidOut() && !pApp->IsValidLineInuptData())
		return 0;
	return pApp->GetLinesu();
}

int CAlignmentDataPage::CalcPageCount()
{
	const long L = GetLineCount();
	m_nPage = L == 0 ? 0 : (L == 1 ? 3 : 3 * L + 1);
	return (int)m_nPage;
}

void CAlignmentDataPage::GetPageContent(long a, long& nKind, long& nIndex) const
{
	const long L = GetLineCount();
	nKind = -1;
	nIndex = 0;
	if (L == 1)
	{
		if (a >= 1 && a <= 3)
			nKind = a - 1;
		return;
	}
	if (L < 2)
		return;
	if (a == 1)
		nKind = 0;
	else if (a >= 2 && a <= L + 1)
	{
		nKind = 0;
		nIndex = a - 1;
	}
	else if (a >= L + 2 && a <= 2 * L + 1)
	{
		nKind = 1;
		nIndex = a - L - 2;
	}
	else if (a >= 2 * L + 2 && a <= 3 * L + 1)
	{
		nKind = 2;
		nIndex = a - 2 * L - 2;
	}
}

double CAlignmentDataPage::GetScale()
{
	const CSheetOptions& o = Opt();
	long nKind = -1, nIndex = 0;
	GetPageContent(m_pStd ? m_pStd->m_nCurPage - GetSttPage() : 0, nKind, nIndex);
	auto orDefault = [](double v) { return v > 0 ? v : 1200.0; };
	switch (nKind)
	{
	case 0: m_dScale = orDefault(o.m_LineInfo_ScalePlan); break;
	case 1: m_dScale = orDefault(o.m_LineInfo_ScaleJongHor); break;
	case 2: m_dScale = orDefault(o.m_LineInfo_ScalePyungubae); break;
	default: m_dScale = 300.0; break;
	}
	if (nKind >= 0)
		m_dScale = FitViewScale(nKind, nIndex, m_dScale);
	return m_dScale;
}

double CAlignmentDataPage::FitViewScale(long nKind, long nIndex, double dScale)
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawDogak* pDogak = pStd ? pStd->GetDogak() : nullptr;
	if (pDogak == nullptr || pStd->GetDataManage() == nullptr || m_bFitting)
		return dScale;
	// A view longer than the sheet at the chosen scale is drawn at the next
	// smaller sheet scale at which it fits; the border's scale text then
	// shows the scale used.  The view is centred on the sheet, its title
	// below it.
	m_bFitting = true;
	auto extentAt = [&](double s) {
		CDavaro probe;
		probe.SetScaleDim(s);
		CDavaro part(&probe);
		if (nKind == 0)
			DrawPlanView(&part, nIndex);
		else if (nKind == 1)
			DrawProfileView(&part, nIndex);
		else
			DrawSuperelevationView(&part, nIndex);
		part.SetCalcExtRect();
		const CDRect area = pDogak->GetRectDraw(s);
		if (part.GetEttCount() == 0)
			return area;
		const CDRect e = part.GetExtRect();
		const CDRect sheet = pDogak->GetRectSheet(s);
		const double cx = (sheet.left + sheet.right) / 2, cy = (sheet.top + sheet.bottom) / 2;
		const double hw = (e.right - e.left) / 2, hh = (e.bottom - e.top) / 2;
		return CDRect(cx - hw, cy - hh - kTitleBelow * s, cx + hw, cy + hh);
	};
	const double dFit =
	    SheetFit::FitScale(dScale, extentAt, [&](double s) { return pDogak->GetRectDraw(s); });
	m_bFitting = false;
	return dFit;
}

CString CAlignmentDataPage::GetTitle()
{
	const long L = GetLineCount();
	const long a = m_pStd ? m_pStd->m_nCurPage - GetSttPage() : 0;
	const long N = Opt().m_Gen_TitleNumber[13];
	CString s;
	if (L == 1 && a >= 1 && a <= 3)
	{
		const char* const k[3] = {"평 면 선 형 제 원 도", "종 단 선 형 제 원 도", "편 경 사 제 원 도"};
		return k[a - 1];
	}
	if (L >= 2)
	{
		if (a == 1)
			return "평 면 선 형 제 원 도 ( 전 체 )";
		if (a >= 2 && a <= L + 1)
			s.Format("평 면 선 형 제 원 도 ( %d )", (int)(N + a - 2));
		else if (a >= L + 2 && a <= 2 * L + 1)
			s.Format("종 단 선 형 제 원 도 ( %d )", (int)(N + a - L - 2));
		else if (a >= 2 * L + 2 && a <= 3 * L + 1)
			s.Format("편 경 사 제 원 도 ( %d )", (int)(N + a - 2 * L - 2));
		if (!s.IsEmpty())
			return s;
	}
	return "선형제원도";
}

CString CAlignmentDataPage::LineName(long nLine) const
{
	CLineInfoApp* pApp = GetLines();
	CLineInfo* pLine = pApp ? pApp->GetLine(nLine) : nullptr;
	return pLine ? pLine->GetNameLineEach() : CString();
}

CDRect CAlignmentDataPage::PlacePart(CDavaro* pWork, CDavaro& part, long nID, const CString& sName)
{
	if (part.GetEttCount() == 0)
		return CDRect();
	return SheetPageParts::PlaceMovablePart(GetStd(), pWork, part, nID, sName);
}

CDRect CAlignmentDataPage::PlaceCentred(CDavaro* pWork, CDavaro& part, long nID, const CString& sName)
{
	if (part.GetEttCount() == 0)
		return CDRect();
	pWork->SetCalcExtRect();
	const CDRect w = pWork->GetExtRect();
	part.SetCalcExtRect();
	const CDRect p = part.GetExtRect();
	part.Move((w.left + w.right) / 2 - (p.left + p.right) / 2, (w.top + w.bottom) / 2 - (p.top + p.bottom) / 2);
	return PlacePart(pWork, part, nID, sName);
}

void CAlignmentDataPage::AddPartTitle(CDavaro* pWork, const CDRect& rt, const CString& sTitle, long nID,
                                      const CString& sName)
{
	if (rt.right - rt.left <= 0 && rt.bottom - rt.top <= 0)
		return;
	CDavaro title(pWork);
	CVelmoDrawStandard std(GetStd()->GetDataManage());
	std.AddTitleOnDom(&title, m_dScale, rt, sTitle, FALSE, TRUE, 1, FALSE, CString(), 0, 0.0);
	PlacePart(pWork, title, nID, sName);
}

void CAlignmentDataPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const CSheetOptions& o = Opt();
	const long a = pStd->m_nCurPage - GetSttPage();
	const double dScale = GetScale();
	CDavaro* pPage = nullptr;
	std::unique_ptr<CDavaro> pWork = SheetPageParts::FramedWork(pStd, pPage, dScale, GetTitle(), o, IsDxfOut());

	const long L = GetLineCount();
	long nKind = -1, nIndex = 0;
	GetPageContent(a, nKind, nIndex);
	if (nKind == 0)
	{
		DrawAlignmentPlan(pWork.get(), nIndex);
		if (L == 1 || nIndex > 0)
		{
			const long nLine = L == 1 ? 0 : nIndex - 1;
			DrawCoordinateTable(pWork.get(), nLine);
			DrawIPTables(pWork.get(), nLine);
		}
	}
	else if (nKind == 1)
		DrawProfile(pWork.get(), nIndex);
	else if (nKind == 2)
		DrawSuperelevation(pWork.get(), nIndex);
	pMng->SetProgressData("출력완료", 100);
	*pPage << *pWork;
}

void CAlignmentDataPage::DrawPlanView(CDavaro* pPart, long nPlan)
{
	const CSheetOptions& o = Opt();
	CVelmoDrawLineInfo draw(GetStd()->GetDataManage());
	Env(pPart, 22);
	draw.DrawLineInfoPlan(pPart, nPlan, 1);
	Env(pPart, 40);
	draw.DrawLineInfoPlanChainUnit(pPart, nPlan, 1);
	Env(pPart, 40);
	draw.DrawLineInfoPlanInfo(pPart, nPlan, 1);
	Env(pPart, 40);
	draw.DrawLineInfoPlanInfoIP(pPart, nPlan, 1);
	if (o.m_LineInfo_PlanGrid)
	{
		Env(pPart, 40);
		draw.DrawLineInfoCoordinate(pPart, nPlan, kCoordinateGrid);
	}
}

void CAlignmentDataPage::DrawAlignmentPlan(CDavaro* pWork, long nPlan)
{
	CDavaro part(pWork);
	DrawPlanView(&part, nPlan);
	const CDRect rt = PlaceCentred(pWork, part, 10, "평면선형 제원");
	const long L = GetLineCount();
	const CString sTitle = (nPlan == 0 && L >= 2) ? CString("전 체 선 형") : LineName(nPlan == 0 ? 0 : nPlan - 1);
	AddPartTitle(pWork, rt, sTitle, 11, "평면선형 제원 제목");
}

void CAlignmentDataPage::DrawCoordinateTable(CDavaro* pWork, long nLine)
{
	if (!Opt().m_LineInfo_PlanInfoTable)
		return;
	const double s = m_dScale;
	pWork->SetCalcExtRect();
	const CDRect w = pWork->GetExtRect();
	CVelmoDrawLineInfo draw(GetStd()->GetDataManage());
	CDavaro part(pWork);
	Env(&part, 32);
	draw.DrawLineInfoTable(&part, nLine, CDPoint(w.right, w.bottom));
	part.Move(-255 * s, -25 * s);
	const CDRect rt = PlacePart(pWork, part, 20, "평면제원 성과표");
	AddPartTitle(pWork, rt, "평 면 제 원 성 과 표", 21, "평면제원 성과표 제목");
}

void CAlignmentDataPage::DrawIPTables(CDavaro* pWork, long nLine)
{
	if (!Opt().m_LineInfo_PlanInfoTableIP)
		return;
	CLineInfoApp* pApp = GetLines();
	CLineInfo* pLine = pApp ? pApp->GetLine(nLine) : nullptr;
	if (pLine == nullptr)
		return;
	const double s = m_dScale;
	pWork->SetCalcExtRect();
	const CDRect w = pWork->GetExtRect();
	const long nIp = pLine->GetQtyIp();
	CVelmoDrawLineInfo draw(GetStd()->GetDataManage());
	// The tables step from the frame's left line, not from the sheet's edge,
	// and keep 5 mm above the title block; a table that would pass the
	// frame's right line starts a new row above the one before.
	const CDRect rtDraw = GetStd()->GetDogak()->GetRectDraw(s);
	const double dFrameX = std::max(0.0, rtDraw.left - w.left);
	double x = 5 * s;
	double dLift = 0.0, dRowHeight = 0.0;
	bool bFirstInRow = true;
	for (long j = 0; j < nIp; ++j)
	{
		CLineSplit* pIp = pLine->GetLineSplitByIp(j);
		const BOOL bTransition = pIp && (pIp->GetA1() != 0.0 || pIp->GetA2() != 0.0);
		CDavaro part(pWork);
		Env(&part, 32);
		draw.DrawLineInfoTableIP(&part, nLine, j, CDPoint(w.left, w.top));
		part.Move(dFrameX + x, 90 * s);
		part.SetCalcExtRect();
		CDRect e = part.GetExtRect();
		if (part.GetEttCount() > 0)
		{
			if (j == 0 && e.top < rtDraw.top + 5 * s)
				dLift = rtDraw.top + 5 * s - e.top;
			if (!bFirstInRow && e.right > rtDraw.right - 5 * s)
			{
				part.Move(5 * s - x, 0.0);
				x = 5 * s;
				dLift += dRowHeight + 10 * s;
				dRowHeight = 0.0;
			}
			part.Move(0.0, dLift);
			dRowHeight = std::max(dRowHeight, e.bottom - e.top);
			bFirstInRow = false;
		}
		const CDRect rt = PlacePart(pWork, part, j + 30, "IP제원 TABLE");
		if (j == 0)
			AddPartTitle(pWork, rt, "I P 제 원 T A B L E", nIp + 30, "IP제원 TABLE 제목");
		x += bTransition ? 235 * s : 105 * s;
	}
}

void CAlignmentDataPage::DrawProfileView(CDavaro* pPart, long nLine)
{
	const CSheetOptions& o = Opt();
	const double e = o.m_LineInfo_ScaleJongHor / (o.m_LineInfo_ScaleJongVer > 0 ? o.m_LineInfo_ScaleJongVer : 200.0);
	CVelmoDrawLineInfo draw(GetStd()->GetDataManage());
	Env(pPart, 22);
	pPart->SetLineColor(7);
	draw.DrawJongDanPlan(pPart, 0, 0, e, nLine, 0);
	if (o.m_LineInfo_JongDanLine)
	{
		Env(pPart, 40);
		pPart->SetLineColor(5);
		draw.DrawJongDanPlanLine(pPart, 0, 0, e, nLine, 0);
	}
	Env(pPart, 40);
	pPart->SetTextAlignHorz(4);
	draw.DrawJongDanPlanLineInfo(pPart, 0, 0, e, nLine, 0);
	Env(pPart, 40);
	pPart->SetLineColor(1);
	pPart->SetTextAlignHorz(4);
	draw.DrawJongDanPlanInfoVIP(pPart, 0, 0, e, nLine, 0);
}

void CAlignmentDataPage::DrawProfile(CDavaro* pWork, long nLine)
{
	CDavaro part(pWork);
	DrawProfileView(&part, nLine);
	const CDRect rt = PlaceCentred(pWork, part, 80, "종단선형 제원");
	AddPartTitle(pWork, rt, LineName(nLine), 81, "종단선형 제원 제목");
}

void CAlignmentDataPage::DrawSuperelevationView(CDavaro* pPart, long nLine)
{
	const CSheetOptions& o = Opt();
	const double f = o.m_LineInfo_PyungubaeVerRatio * 1000.0;
	const int c = (o.m_LineInfo_PyungubaePlanInfoLeft && o.m_LineInfo_PyungubaePlanInfoRight)
	                  ? 0
	                  : (o.m_LineInfo_PyungubaePlanInfoLeft ? 1 : 2);
	CVelmoDrawLineInfo draw(GetStd()->GetDataManage());
	auto style = [&](long nElement, long nColour, BOOL bAlign) {
		Env(pPart, nElement);
		pPart->SetLineColor(nColour);
		if (bAlign)
			pPart->SetTextAlignHorz(4);
	};
	if (o.m_LineInfo_PyungubaePlanLeft)
	{
		style(22, 7, FALSE);
		draw.DrawPyungubaePlan(pPart, 0, 0, f, nLine, 1, 0);
	}
	if (o.m_LineInfo_PyungubaePlanRight)
	{
		style(23, 7, FALSE);
		draw.DrawPyungubaePlan(pPart, 0, 0, f, nLine, 2, 0);
	}
	if (o.m_LineInfo_PyungubaePlanInfoLeft || o.m_LineInfo_PyungubaePlanInfoRight)
	{
		style(40, 1, TRUE);
		draw.DrawPyungubaePlanInfo(pPart, 0, 0, f, nLine, c, 1, 0);
	}
	if (o.m_LineInfo_PyungubaePlanLineInfo)
	{
		style(40, 1, TRUE);
		draw.DrawPyungubaeLineInfo(pPart, 0, 0, f, nLine, c, 1, 0);
	}
	style(40, 5, TRUE);
	draw.DrawPyungubaePlanCenterLine(pPart, 0, 0, f, nLine, 20.0, c, 0);
	if (o.m_LineInfo_PyungubaePlanChainUnit)
	{
		style(40, 2, TRUE);
		draw.DrawPyungubaePlanUnitChain(pPart, 0, 0, f, nLine, 20.0, c, 1, 0);
	}
	style(40, 1, TRUE);
	draw.DrawPyungubaeRatioBar(pPart, 0, 0, f, nLine, c, 1, 0);
}

void CAlignmentDataPage::DrawSuperelevation(CDavaro* pWork, long nLine)
{
	CDavaro part(pWork);
	DrawSuperelevationView(&part, nLine);
	const CDRect rt = PlaceCentred(pWork, part, 90, "편경사 제원");
	AddPartTitle(pWork, rt, LineName(nLine), 91, "편경사 제원 제목");
}
