#include "VelmoDraw/steel/HBracingDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"
#include "VelmoDraw/steel/SupportsFirst.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/SheetFit.h"
#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <memory>
#include <vector>

CHBracingDetailPage::CHBracingDetailPage() = default;

CHBracingDetailPage::~CHBracingDetailPage()
{
	// The gussets belong to the bridge.
	m_arrGusset.RemoveAll();
}

long CHBracingDetailPage::UnitsPerPage() const
{
	const long U = Opt().m_General_UnitsPerPage;
	return U < 1 ? 1 : U;
}

CDRect CHBracingDetailPage::PlaceItem(CDavaro* pDom, CDavaro& item, long nID, const CString& sName)
{
	return SheetPageParts::PlaceMovablePart(GetStd(), pDom, item, nID, sName);
}

void CHBracingDetailPage::MakeGussetList()
{
	m_arrGusset.RemoveAll();
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	std::vector<CHBracingGusset*> T;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_HBRACINGGUSSET, nullptr, nullptr, 1, 1); pBx;
		     pBx = finder.GetBxNext(1))
		{
			CHBracingGusset* pGu = pBx->GetHBracingGusset();
			if (pGu == nullptr || !pGu->IsReal())
				continue;
			BOOL bSame = FALSE;
			for (CHBracingGusset* pE : T)
			{
				CPlateBasicIndex* pBxE = pE->GetBx();
				if (pBxE != nullptr && pBxE->GetNumberGirder() == pBx->GetNumberGirder() && pGu->IsSamePlateJewon(pE))
				{
					bSame = TRUE;
					break;
				}
			}
			if (!bSame)
				T.push_back(pGu);
		}
	}
	steel_sheets::AddSupportsFirst(m_arrGusset, T);
}

namespace HBracingPaging
{
long CeilDiv(long a, long b) { return b < 1 ? 0 : a / b + (a % b != 0 ? 1 : 0); }
} // namespace HBracingPaging

long CHBracingDetailPage::CalcPlanPages() const
{
	using HBracingPaging::CeilDiv;
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return 0;
	CPlateGirderApp* G0 = pBridge->GetGirder(0);
	const long U = UnitsPerPage();
	switch (Opt().m_General_DivDom)
	{
	case 0: return CeilDiv(pBridge->m_nQtyJigan, U);
	case 1: return CeilDiv(G0->GetQtySplice(2) + 1, U);
	case 2: return CeilDiv(G0->GetQtyCrossBeamVBracing(), U);
	case 3: return 1;
	default: return 0;
	}
}

int CHBracingDetailPage::CalcPageCount()
{
	MakeGussetList();
	const long n = (long)m_arrGusset.GetSize();
	m_nPage = n == 0 ? 0 : CalcPlanPages() + HBracingPaging::CeilDiv(n, m_nDetailsPerPage);
	return (int)m_nPage;
}

long CHBracingDetailPage::GetPlanPageCount()
{
	const long nAll = CalcPageCount();
	const long n = (long)m_arrGusset.GetSize();
	if (n == 0)
		return 0;
	return nAll - HBracingPaging::CeilDiv(n, m_nDetailsPerPage);
}

CString CHBracingDetailPage::GetTitle()
{
	return SheetPageParts::PagedTitle(*this, "수평브레이싱 상세도", CalcPageCount());
}

double CHBracingDetailPage::GetScale()
{
	// A plan page drawn at a smaller scale keeps it for its output.
	m_dScale = m_dFitScale > 0 ? m_dFitScale : Opt().GetHBracingScale(0);
	return m_dScale;
}

CPlateBasicIndex* CHBracingDetailPage::BxOnPage(long nG, long nPage, BOOL bEnd) const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return nullptr;
	const long nMode = Opt().m_General_DivDom;
	if (nMode < 0 || nMode > 3)
		return nullptr;
	CPlateGirderApp* G = pBridge->GetGirder(nG);
	if (G == nullptr)
		return nullptr;
	CPlateBxFinder fs(G), fe(G);
	CPlateBasicIndex* pStt = fs.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = fe.GetBxLast(BX_END_GIRDER);
	CPlateBasicIndex* pBound = bEnd ? pEnd : pStt;
	const long U = UnitsPerPage();
	const long P = CalcPlanPages();
	if (nMode == 3 || (!bEnd && nPage <= 1) || (bEnd && nPage >= P))
		return pBound;
	const long k = bEnd ? nPage * U : (nPage - 1) * U;
	CPlateBasicIndex* pBx = nullptr;
	switch (nMode)
	{
	case 0: pBx = G->GetBxOnJijum(k); break;
	case 1: pBx = G->GetBxBySpliceNoCenter(k - 1); break;
	case 2:
	{
		const long nLast = pBridge->GetGirdersu() - 1;
		if (nG < 0 || nG >= pBridge->GetGirdersu())
			pBx = pBridge->GetGirder(0)->GetBxByCrossNo(k);
		else if (nG == nLast && nLast > 0)
		{
			CPlateBasicIndex* pLeft = pBridge->GetGirder(nLast - 1)->GetBxByCrossNo(k);
			pBx = pLeft ? pLeft->GetBxMatchByCrossBeam(G, 0) : nullptr;
		}
		else
			pBx = G->GetBxByCrossNo(k);
		break;
	}
	default: break;
	}
	// A girder where the lookup finds nothing keeps its own start or end.
	return pBx != nullptr ? pBx : pBound;
}

CPlateBasicIndex* CHBracingDetailPage::GetBxSttOnPage(long nG, long nPage) const { return BxOnPage(nG, nPage, FALSE); }

CPlateBasicIndex* CHBracingDetailPage::GetBxEndOnPage(long nG, long nPage) const { return BxOnPage(nG, nPage, TRUE); }

double CHBracingDetailPage::SheetHeight(CDavaro* pDom) const
{
	if (m_pPageDom != nullptr)
	{
		m_pPageDom->SetCalcExtRect();
		const CDRect R = m_pPageDom->GetExtRect();
		return R.bottom - R.top;
	}
	if (pDom == nullptr)
		return 0.0;
	pDom->SetCalcExtRect();
	const CDRect R = pDom->GetExtRect();
	return R.bottom - R.top;
}

void CHBracingDetailPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	if (pStd == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const long nCur = pStd->m_nCurPage;
	const long nSub = GetPageInSheet();
	m_dFitScale = 0.0;
	CDavaro* pPage = pStd->GetDavaro(nCur);
	// A plan page keeps the sheet scale when its plan fits between the
	// plan's corner (80, 80 from the upper left) and the border's drawable
	// area, else the page takes the first smaller scale of the ladder at
	// which it does: a plan page is already one span group and the plan is
	// not cut further.
	if (o.m_bHBracingPlan != 0 && nSub <= GetPlanPageCount())
	{
		{
			CDavaro frame(pPage);
			frame.SetScaleDim(GetScale());
			pStd->AddDogakAndTitle(&frame, nCur, GetScale(), GetTitle(), o, IsDxfOut());
		}
		CDrawDogak* pDogak = pStd->GetDogak();
		const double dFit = SheetFit::FitScale(
		    GetScale(),
		    [&](double d) {
			    CDavaro trial(pPage);
			    trial.SetScaleDim(d);
			    DrawPlan(&trial, nSub);
			    trial.SetCalcExtRect();
			    return trial.GetExtRect();
		    },
		    [&](double d) {
			    const CDRect rSheet = pDogak->GetRectSheet(d), rDraw = pDogak->GetRectDraw(d);
			    return CDRect(80 * d, rDraw.top, rDraw.right, rSheet.bottom - 80 * d);
		    });
		if (dFit != GetScale())
			m_dFitScale = dFit;
	}
	const double s = GetScale();
	pPage->SetScaleDim(s);
	std::unique_ptr<CDavaro> pWork(new CDavaro(pPage));
	CDavaro& work = *pWork;
	work.SetScaleDim(s);
	Progress("도각 출력중...", 0);
	const CString sTitle = GetTitle();
	pStd->AddDogakAndTitle(&work, nCur, s, sTitle, o, IsDxfOut());
	pStd->AddMaterial(&work, s);
	pStd->AddJubujebubuje(&work, s);
	*pPage << work;
	pPage->SetCalcExtRect();
	const CDRect rPage = pPage->GetExtRect();
	const double H = rPage.bottom - rPage.top;

	m_pPageDom = pPage;
	struct Reset
	{
		CDavaro*& p;
		~Reset() { p = nullptr; }
	} reset{m_pPageDom};
	if (nSub <= GetPlanPageCount())
	{
		if (o.m_bHBracingPlan != 0)
		{
			CheckStop();
			Progress("평면도 출력중 ...", 10);
			DrawPlan(&work, nSub);
			work.SetCalcExtRect();
			const CDRect R0 = work.GetExtRect();
			work.Move(80 * s - R0.left, H - 80 * s - R0.bottom);
			const CDRect R = PlaceItem(pPage, work, 100, "평면도");
			CVelmoDrawStandard titler(GetData());
			titler.AddTitleOnDom(&work, s, R, "평 면 도", 1, 1, 0, 0, CString(), 1, 0.0);
			PlaceItem(pPage, work, 101, "평면도 제목");
		}
	}
	else if (o.m_bHBracingDetail != 0)
	{
		CheckStop();
		Progress("상세도 출력중 ...", 10);
		DrawDetails(&work, nSub);
	}
	*pPage << work;
	Progress("출력완료", 100);
}
