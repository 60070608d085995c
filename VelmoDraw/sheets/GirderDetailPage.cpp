#include "VelmoDraw/sheets/GirderDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <memory>

namespace GirderDetailLayout
{
// Paper height above a view that its part title takes (mm).
constexpr double kTitleBand = 25.0;
} // namespace GirderDetailLayout
using GirderDetailLayout::kTitleBand;

CGirderDetailPage::CGirderDetailPage() = default;

CGirderDetailPage::~CGirderDetailPage() { m_sArrNote.RemoveAll(); }

CVelmoDrawStd* CGirderDetailPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CGirderDetailPage::GetBridge() const { return GetStd() ? GetStd()->m_pBridge : nullptr; }

CDavaro* CGirderDetailPage::GetPageDom() const { return m_pPageDom; }

const CSheetOptions& CGirderDetailPage::Opt() const
{
	static const CSheetOptions kDefaults;
	return GetStd() ? GetStd()->GetOptions() : kDefaults;
}

BOOL CGirderDetailPage::IsTUBridge() const
{
	CDararIzidurApp* pBridge = GetBridge();
	return pBridge != nullptr && pBridge->IsTUGir();
}

long CGirderDetailPage::GetGirderCount() const { return SheetPageParts::GirderCount(GetBridge()); }

CPlateGirderApp* CGirderDetailPage::GetGirderOfSheet(long nG) const { return SheetPageParts::GirderOfSheet(GetBridge(), nG); }

long CGirderDetailPage::GetPageInSheet() const { return m_pStd ? m_pStd->m_nCurPage - m_nSttPage : 1; }

namespace GirderDetailPaging
{
using SheetPageParts::FirstBxWith;

long CountWith(CPlateGirderApp* pGir, uint64_t dwFlag)
{
	long n = 0;
	if (pGir == nullptr)
		return 0;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag); pBx; pBx = finder.GetBxNext())
		++n;
	return n;
}

// S0 (girder start), S1 … Sm (the cross beams), Sm+1 (girder end), in girder order.
std::vector<CPlateBasicIndex*> CrossBeamStops(CPlateGirderApp* pGir)
{
	std::vector<CPlateBasicIndex*> out;
	if (pGir == nullptr)
		return out;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_STT_GIRDER | BX_END_GIRDER); pBx;
	     pBx = finder.GetBxNext())
		out.push_back(pBx);
	return out;
}

long RoundUpDiv(long a, long k) { return a <= 0 ? (a / k) : (a + k - 1) / k; }
} // namespace GirderDetailPaging

long CGirderDetailPage::GetPageCountOfGirder(long nG)
{
	using namespace GirderDetailPaging;
	CPlateGirderApp* pGir = GetGirderOfSheet(nG);
	if (pGir == nullptr)
		return 0;
	const CSheetOptions& o = Opt();
	switch (o.m_Detail_DivDom)
	{
	case 0: return GetBridge() ? std::max(0L, GetBridge()->m_nQtyJigan) : 0;
	case 1: return CountWith(pGir, BX_SPLICE | BX_END_GIRDER);
	case 2:
	{
		const long k = std::max(1L, o.m_Detail_CrossBeamPerPage);
		const long m = CountWith(pGir, BX_CROSSBEAM_VBRACING);
		// A girder without cross beams would count −1 pages with k = 1: it owns none.
		return std::max(0L, RoundUpDiv(m - 1, k));
	}
	default: return 1;
	}
}

int CGirderDetailPage::CalcPageCount()
{
	long n = 0;
	if (Opt().m_Detail_DivDom < 0 || Opt().m_Detail_DivDom > 2)
		n = GetGirderCount();
	else
		for (long g = 0; g < GetGirderCount(); ++g)
			n += GetPageCountOfGirder(g);
	m_nPage = n;
	return (int)n;
}

CString CGirderDetailPage::GetTitle()
{
	return m_nPage == 0 ? CString() : SheetPageParts::PagedTitle(*this, "거 더 상 세 도", CalcPageCount());
}

double CGirderDetailPage::GetScale()
{
	m_dScale = Opt().GetDetailScale(0);
	return m_dScale;
}

CPlateBasicIndex* CGirderDetailPage::GetBxOfPage(long nPage, BOOL bEnd)
{
	using namespace GirderDetailPaging;
	const CSheetOptions& o = Opt();
	if (nPage < 1)
		return nullptr;
	const long nMode = o.m_Detail_DivDom;
	if (nMode == 0)
	{
		const long s = GetBridge() ? GetBridge()->m_nQtyJigan : 0;
		if (s <= 0)
			return nullptr;
		const long g = (nPage - 1) / s, j = nPage - g * s;
		if (g >= GetGirderCount())
			return nullptr;
		CPlateGirderApp* pGir = GetGirderOfSheet(g);
		if (!bEnd)
			return j == 1 ? FirstBxWith(pGir, BX_STT_GIRDER) : pGir->GetBxOnJijum(j - 1);
		return j == s ? FirstBxWith(pGir, BX_END_GIRDER) : pGir->GetBxOnJijum(j);
	}
	if (nMode == 1)
	{
		// The n-th start (or end) of a splice segment, through all girders in order.
		const uint64_t dwFlag = bEnd ? (BX_SPLICE | BX_END_GIRDER) : (BX_SPLICE | BX_STT_GIRDER);
		long n = 0;
		for (long g = 0; g < GetGirderCount(); ++g)
		{
			CPlateBxFinder finder(GetGirderOfSheet(g));
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag); pBx; pBx = finder.GetBxNext())
				if (++n == nPage)
					return pBx;
		}
		return nullptr;
	}
	if (nMode == 2)
	{
		const long k = std::max(1L, o.m_Detail_CrossBeamPerPage);
		long nSum = 0;
		for (long g = 0; g < GetGirderCount(); ++g)
		{
			const long nOwn = GetPageCountOfGirder(g);
			if (nSum + nOwn < nPage)
			{
				nSum += nOwn;
				continue;
			}
			const long p = nPage - nSum;
			const std::vector<CPlateBasicIndex*> S = CrossBeamStops(GetGirderOfSheet(g));
			if (S.empty())
				return nullptr;
			if (!bEnd)
			{
				const long i = p == 1 ? 0 : (p - 1) * k + 1;
				return i < (long)S.size() ? S[(size_t)i] : S.back();
			}
			const long i = p == 1 ? k + 1 : p * k + 1;
			CPlateBasicIndex* pEnd = i < (long)S.size() ? S[(size_t)i] : S.back();
			if (pEnd->IsAbutEnd())
				pEnd = FirstBxWith(GetGirderOfSheet(g), BX_END_GIRDER);
			return pEnd;
		}
		return nullptr;
	}
	// One page per girder; the centre-line girder when the number is outside.
	CPlateGirderApp* pGir = GetGirderOfSheet(nPage - 1);
	return FirstBxWith(pGir, bEnd ? BX_END_GIRDER : BX_STT_GIRDER);
}

CPlateBasicIndex* CGirderDetailPage::GetBxSttPage(long nPage) { return GetBxOfPage(nPage, FALSE); }

CPlateBasicIndex* CGirderDetailPage::GetBxEndPage(long nPage) { return GetBxOfPage(nPage, TRUE); }

BOOL CGirderDetailPage::GetPageRange(long nPage, CPlateBasicIndex*& pStt, CPlateBasicIndex*& pEnd)
{
	pStt = GetBxSttPage(nPage);
	pEnd = GetBxEndPage(nPage);
	return pStt != nullptr && pEnd != nullptr && pStt->GetGirder() == pEnd->GetGirder();
}

void CGirderDetailPage::CheckStop(const CString& sText, double dPercent)
{
	CDrawPageMng* pMng = m_pStd->GetPageManage();
	if (pMng->IsStop())
		throw new CException;
	pMng->SetProgressData(sText, dPercent);
}

BOOL CGirderDetailPage::RoomOnPage(const CDRect& rtPart, double dTitleBand, double& dx, double& dy) const
{
	dx = 0;
	dy = 0;
	CVelmoDrawStd* pStd = GetStd();
	const double s = m_pPageDom ? m_pPageDom->GetScaleDim() : GetStd()->GetDogak()->GetLastScale();
	const CDRect rtArea = pStd->GetDogak()->GetRectDraw(s);
	std::vector<CDRect> arrTaken;
	for (const OUT_MOVE_PART& p : pStd->GetMovePoint(pStd->m_nCurPage)->GetParts())
		arrTaken.push_back(p.m_rtExt);
	const CDRect rtTitle = pStd->GetDogak()->GetRectTitle(s);
	if (rtTitle.right > rtTitle.left)
		arrTaken.push_back(rtTitle);
	const CDRect r(rtPart.left, rtPart.top, rtPart.right, rtPart.bottom + dTitleBand);
	// Parts keep 1 mm of paper between them.
	const double dGap = 1.0 * s;
	bool bClear = SheetFit::Fits(r, rtArea, 0.5 * s);
	for (size_t i = 0; bClear && i < arrTaken.size(); ++i)
		bClear = !SheetFit::Overlap(r, arrTaken[i], 0.5 * s);
	if (bClear)
		return TRUE;
	return SheetFit::FindRoom(r, rtArea, arrTaken, dGap, dx, dy) ? TRUE : FALSE;
}

CDRect CGirderDetailPage::PlacePart(CDavaro* pPage, CDavaro& part, long nID, const CString& sName, BOOL bClear,
                                    double dTitleBand)
{
	COutMovePoint* pMove = m_pStd->GetMovePoint(m_pStd->m_nCurPage);
	m_ptAutoShift = CDPoint(0, 0);
	if (part.GetEttCount() == 0)
		return CDRect();
	const CDPoint off = pMove->GetPoint(nID);
	part.Move(off.x, off.y);
	part.SetCalcExtRect();
	// A part its placement puts past the border's drawable area (into the
	// binding margin, the title block or beyond the sheet) moves back inside.
	{
		const double s = pPage->GetScaleDim();
		double dx = 0, dy = 0;
		SheetFit::ShiftInside(part.GetExtRect(), m_pStd->GetDogak()->GetRectDraw(s), dx, dy);
		if (dx != 0 || dy != 0)
		{
			part.Move(dx, dy);
			part.SetCalcExtRect();
			m_ptAutoShift = CDPoint(dx, dy);
		}
	}
	// A part the user has not moved never lies over another one.
	if (bClear && off.x == 0 && off.y == 0)
	{
		double dx = 0, dy = 0;
		if (RoomOnPage(part.GetExtRect(), dTitleBand, dx, dy) && (dx != 0 || dy != 0))
		{
			part.Move(dx, dy);
			part.SetCalcExtRect();
			m_ptAutoShift = CDPoint(m_ptAutoShift.x + dx, m_ptAutoShift.y + dy);
		}
	}
	const CDRect ext = part.GetExtRect();
	GetStd()->ChangeSeperateLayer(&part);
	pMove->AddMPE(&part, ext, nID, sName, 0, 0);
	*pPage << part;
	return ext;
}

void CGirderDetailPage::AddPartTitle(CDavaro* pPage, CDavaro* pWork, const CDRect& ext, const CString& sTitle,
                                     double dScale, long nID, const CString& sName)
{
	if (ext.Width() <= 0 && ext.bottom - ext.top <= 0)
		return;
	CDavaro title(pWork);
	CVelmoDrawStandard std(GetStd()->GetDataManage());
	std.AddTitleOnDom(&title, dScale, ext, sTitle, 1, 1, 0, 0, CString(), 1, 0.0);
	PlacePart(pPage, title, nID, sName);
}

CDRect CGirderDetailPage::PlaceMainView(CDavaro* pPage, CDavaro& view, double x0, double y, long nID,
                                        const CString& sName)
{
	view.SetScaleDim(pPage->GetScaleDim());
	view.SetCalcExtRect();
	if (view.GetEttCount() == 0)
		return CDRect();
	const CDRect r = view.GetExtRect();
	view.Move(x0 - r.left, y - r.bottom);
	return PlacePart(pPage, view, nID, sName, TRUE, kTitleBand * pPage->GetScaleDim());
}

CDPoint CGirderDetailPage::PlaceDetail(CDavaro* pPage, CDavaro& det, CDPoint P, double d, long nID,
                                       const CString& sName, long nTitleID, const CString& sTitleName, double dGap)
{
	const double s = pPage->GetScaleDim();
	det.RedrawByScale(s / d, 1);
	det.SetCalcExtRect();
	if (det.GetEttCount() == 0)
		return P;
	const CDRect r0 = det.GetExtRect();
	det.Move(P.x - (r0.left + r0.right) / 2, P.y - r0.bottom);
	det.SetCalcExtRect();
	const CDRect R0 = det.GetExtRect();
	PlacePart(pPage, det, nID, sName, TRUE, kTitleBand * s);
	// The title goes with the detail where the page moved it to keep it clear.
	const CDRect R(R0.left + m_ptAutoShift.x, R0.top + m_ptAutoShift.y, R0.right + m_ptAutoShift.x,
	               R0.bottom + m_ptAutoShift.y);
	CDavaro title(pPage);
	title.SetScaleDim(s);
	CVelmoDrawStandard std(GetStd()->GetDataManage());
	std.AddTitleOnDom(&title, d, R, sName, 1, 1, 0, 0, CString(), 1, 0.0);
	PlacePart(pPage, title, nTitleID, sTitleName);
	// The column runs on below the detail, where it found room.
	return CDPoint((R.left + R.right) / 2, R.top - dGap * s);
}

double CGirderDetailPage::FitMainScale(long nPage, double dScale)
{
	// The main column keeps the sheet scale when its widest view fits between
	// its left edge and the detail column, else the page takes the next
	// smaller scale that fits (the paper layout stays, the girder shrinks; the
	// title block and the view titles name the scale used).
	CPlateBasicIndex* pBxStt = nullptr;
	CPlateBasicIndex* pBxEnd = nullptr;
	const CSheetOptions& o = Opt();
	if (!GetPageRange(nPage, pBxStt, pBxEnd) || (!o.m_Detail_PlanView && !o.m_Detail_JongView))
		return dScale;
	CDavaro* pPage = GetStd()->GetDavaro(GetStd()->m_nCurPage);
	const double dRoomL = 50, dRoomR = IsTUBridge() ? 790 : 690;
	// The column also keeps its views one above the other between its top
	// (80 mm under the sheet's upper edge) and the lower edge of the drawable
	// area, each with the gaps of the column.
	CDrawDogak* pDogak = GetStd()->GetDogak();
	const double dColumnTop = pDogak->GetRectSheet(1.0).Height() - 80;
	const double dColumnRoom = std::max(0.0, dColumnTop - pDogak->GetRectDraw(1.0).top);
	return SheetFit::FitScale(
	    dScale,
	    [&](double d) {
		    double dLeft = 0, dRight = 0, dHeight = 0;
		    bool bAny = false;
		    auto add = [&](CDavaro& v, double dGap) {
			    v.SetCalcExtRect();
			    if (v.GetEttCount() == 0)
				    return;
			    const CDRect e = v.GetExtRect();
			    dLeft = bAny ? std::min(dLeft, e.left) : e.left;
			    dRight = bAny ? std::max(dRight, e.right) : e.right;
			    dHeight += e.Height() + (bAny ? dGap : 0.0) * d;
			    bAny = true;
		    };
		    if (o.m_Detail_PlanView)
		    {
			    CDavaro v(pPage);
			    v.SetScaleDim(d);
			    DrawFlangePlan(&v, nPage, TRUE);
			    add(v, 0);
		    }
		    if (o.m_Detail_JongView)
		    {
			    CDavaro v(pPage);
			    v.SetScaleDim(d);
			    DrawJongView(&v, nPage);
			    add(v, 40);
		    }
		    if (o.m_Detail_PlanView)
		    {
			    CDavaro v(pPage);
			    v.SetScaleDim(d);
			    DrawFlangePlan(&v, nPage, FALSE);
			    add(v, 30);
		    }
		    return CDRect(dLeft, 0, dRight, dHeight);
	    },
	    [&](double d) { return CDRect(dRoomL * d, 0, dRoomR * d, dColumnRoom * d); });
}

void CGirderDetailPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const CSheetOptions& o = Opt();
	const long nPage = GetPageInSheet();
	const double s = FitMainScale(nPage, GetScale());

	// 1. Counters of the page.
	m_nWeldDetailID = 500;
	m_cWeldMark = 'A';
	m_nDetailCount = 0;
	CDavaro* pPage = pStd->GetDavaro(pStd->m_nCurPage);
	m_pPageDom = pPage;
	pPage->SetScaleDim(s);
	std::unique_ptr<CDavaro> pWork(new CDavaro(pPage));

	// 2. The frame.
	SheetPageParts::DrawGirderSheetFrame(pStd, pWork.get(), s, GetTitle(), o, IsDxfOut());
	const double ymin = pWork->GetExtRect().top, ymax = pWork->GetExtRect().bottom;
	m_dFrameBottom = ymin;
	*pPage << *pWork;
	pPage->SetCalcExtRect();
	const CDRect rtPage = pPage->GetExtRect();
	const double W = rtPage.Width(), H = rtPage.bottom - rtPage.top;

	// A page number without a stretch keeps its frame and tables only.
	CPlateBasicIndex* pBxStt = nullptr;
	CPlateBasicIndex* pBxEnd = nullptr;
	if (!GetPageRange(nPage, pBxStt, pBxEnd))
	{
		pMng->SetProgressData("출력완료", 100);
		m_pPageDom = nullptr;
		return;
	}
	const BOOL bTU = IsTUBridge();

	// 3. The main column.
	const double x0 = 50 * s;
	double y = H - 80 * s;
	m_dMainBottom = y;
	auto mainView = [&](long nID, const CString& sName, long nTitleID, const CString& sTitle,
	                    const CString& sTitleName, double dGap, auto&& draw) {
		CDavaro view(pWork.get());
		draw(view);
		const CDRect r = PlaceMainView(pPage, view, x0, y, nID, sName);
		if (r.Width() <= 0)
			return;
		AddPartTitle(pPage, pWork.get(), r, sTitle, s, nTitleID, sTitleName);
		y -= (r.bottom - r.top) + dGap * s;
		m_dMainBottom = std::min(m_dMainBottom, r.top);
	};
	if (o.m_Detail_PlanView)
	{
		CheckStop("평면도 상부 출력중 ...", 5);
		mainView(10, "평면도(상부)", 11, "평면도(상부)", "평면도 제목", 40,
		         [&](CDavaro& v) { DrawFlangePlan(&v, nPage, TRUE); });
	}
	if (o.m_Detail_JongView)
	{
		CheckStop("측면도 출력중 ...", 10);
		mainView(30, "측면도", 31, "측면도", "측면도", 30, [&](CDavaro& v) { DrawJongView(&v, nPage); });
	}
	// The TU sections come between the side view and the lower plan; they
	// are placed once the lower plan holds its place in the main column, so
	// that they find their room around it.
	const bool bSections = bTU && o.m_Detail_DanView;
	const double dSideBottom = m_dMainBottom;
	if (bSections)
		CheckStop("단면도 출력중 ...", 15);
	if (o.m_Detail_PlanView)
	{
		CheckStop("평면도 하부 출력중 ...", 20);
		mainView(20, "평면도(하부)", 21, "평면도(하부)", "평면도 제목", 0,
		         [&](CDavaro& v) { DrawFlangePlan(&v, nPage, FALSE); });
	}
	if (bSections)
	{
		// The sections hang from the side view's lower edge.
		const double dMainBottom = m_dMainBottom;
		m_dMainBottom = dSideBottom;
		DrawTUSection(pPage, nPage);
		m_dMainBottom = dMainBottom;
	}
	if (o.m_Detail_BasicNote)
	{
		CheckStop("노트사항 출력중...", 38);
		MakeNoteText();
		DrawNote(pPage);
	}

	// 7. The detail column.
	CDPoint P = bTU ? CDPoint(900 * s, ymax - 50 * s) : CDPoint(750 * s, ymin + 520 * s);
	if (o.m_Detail_SolePlate)
	{
		pMng->SetProgressData("솔플레이트 세부도 출력중...", 40);
		P = DrawSolePlateDetail(pPage, P, pBxStt, pBxEnd);
	}
	pMng->SetProgressData("수평, 수직보강재 부착상세도 출력중...", 45);
	if (o.m_Detail_VStiff)
		P = DrawVStiffDetail(pPage, P, pBxStt, pBxEnd);
	if (o.m_Detail_HStiff)
		P = DrawHStiffDetail(pPage, P, pBxStt, pBxEnd);
	m_nWeldDetailID = 500;
	const CDPoint P1 = P;
	if (o.m_Detail_WeldDetail)
	{
		const double kPercent[3] = {45, 55, 65};
		for (long k = 0; k < 3; ++k)
		{
			pMng->SetProgressData("용접상세도 출력중...", kPercent[k]);
			P = DrawFactWeldDetail(pPage, P, pBxStt, pBxEnd, k);
		}
	}
	if (o.m_Detail_FieldWeldDetail)
	{
		pMng->SetProgressData("용접상세도 출력중...", 70);
		const CDPoint PF = bTU ? CDPoint(850 * s + 5000, ymax - 50 * s) : CDPoint(P1.x + 5000, P1.y);
		DrawFieldWeldDetail(pPage, PF, pBxStt, pBxEnd);
	}

	// 8. The key plan: its upper-right corner W/2 + 50·s across and 50·s
	// below the main column's lowest point.
	if (o.m_Detail_KeyPlan)
	{
		CheckStop("요약도 출력중...", 80);
		// A key plan wider than the sheet takes the next smaller key-plan scale,
		// and so does one that finds no room on the page clear of the views.
		m_dKeyPlanScale = 0;
		SheetFit::CFitTrials trials;
		double dKeyScale = SheetFit::FitScale(
		    o.GetDetailScale(1),
		    [&](double d) {
			    m_dKeyPlanScale = d;
			    auto pTrial = std::make_unique<CDavaro>(pWork.get());
			    DrawKeyPlan(pTrial.get(), pBxStt, pBxEnd);
			    pTrial->SetCalcExtRect();
			    const CDRect r = pTrial->GetExtRect();
			    trials.Keep(d, std::move(pTrial));
			    return r;
		    },
		    [&](double) { return pStd->GetDogak()->GetRectDraw(s); });
		for (long nStep = 0; nStep < 12; ++nStep)
		{
			m_dKeyPlanScale = dKeyScale;
			// The key plan at the scale the fit found is its last trial.
			std::unique_ptr<CDavaro> pKey = trials.Take(dKeyScale);
			trials.Clear();
			if (pKey == nullptr)
			{
				pKey = std::make_unique<CDavaro>(pWork.get());
				DrawKeyPlan(pKey.get(), pBxStt, pBxEnd);
			}
			CDavaro& key = *pKey;
			key.SetScaleDim(s);
			key.SetCalcExtRect();
			if (key.GetEttCount() == 0)
				break;
			const CDRect r0 = key.GetExtRect();
			// Never below the frame: a tall main column lifts it onto the frame's lower edge.
			const double dy = std::max(m_dMainBottom - 50 * s - r0.bottom, m_dFrameBottom + 10 * s - r0.top);
			const double dxKey = rtPage.left + W / 2 + 50 * s - r0.right;
			const CDRect rAt(r0.left + dxKey, r0.top + dy, r0.right + dxKey, r0.bottom + dy);
			double ddx = 0, ddy = 0;
			// This search asks whether the key plan has room where the column
			// puts it; PlacePart's own asks again where the border moves it.
			if (!RoomOnPage(rAt, kTitleBand * s, ddx, ddy) && nStep + 1 < 12)
			{
				dKeyScale = SheetFit::NextSmallerScale(dKeyScale);
				continue;
			}
			key.Move(dxKey, dy);
			const CDRect r = PlacePart(pPage, key, 100, "요 약 도", TRUE, kTitleBand * s);
			AddPartTitle(pPage, pWork.get(), r, "요 약 도", dKeyScale, 101, "요약도 제목");
			break;
		}
		m_dKeyPlanScale = 0;
	}
	// 9. The legend.
	if (o.m_Detail_Legend)
	{
		CheckStop("범례 출력중 ...", 90);
		CDavaro legend(pWork.get());
		DrawLegend(&legend);
		legend.SetScaleDim(s);
		legend.SetCalcExtRect();
		const CDRect r0 = legend.GetExtRect();
		legend.Move(10 * s - r0.left, H - 40 * s - r0.bottom);
		PlacePart(pPage, legend, 80, "범례", TRUE);
	}
	pMng->SetProgressData("출력완료", 100);
	m_pPageDom = nullptr;
}
