#include "VelmoDraw/sheets/SummaryPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/stress/FemStressCalc.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Drovan/DrawDogak.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>

CSummaryPage::CSummaryPage() { m_dScale = 300.0; }

CSummaryPage::~CSummaryPage() = default;

CVelmoDrawStd* CSummaryPage::GetStd() const { return static_cast<CVelmoDrawStd*>(m_pStd); }

CDararIzidurApp* CSummaryPage::GetBridge() const
{
	CVelmoDrawStd* pStd = GetStd();
	return pStd ? pStd->GetDrawnBridge() : nullptr;
}

CVelmoCalcStd* CSummaryPage::GetCalcStd()
{
	if (GetStd()->m_pCalcStd)
		return GetStd()->m_pCalcStd;
	if (!m_pOwnCalcStd)
		m_pOwnCalcStd = std::make_unique<CVelmoCalcStd>(GetStd()->GetDataManage());
	return m_pOwnCalcStd.get();
}

long CSummaryPage::GetPagesPerGirder()
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	if (pStd == nullptr || pBridge == nullptr)
		return 0;
	pStd->GetOptions();
	CSheetOptions& o = pStd->m_Options;
	if (o.m_Summary_UnitCount == 0)
		o.m_Summary_UnitCount = 1;
	const long K = o.m_Summary_UnitCount > 0 ? o.m_Summary_UnitCount : 1;
	CPlateGirderApp* pGir0 = pBridge->GetGirder(pBridge->GetGirdersu() > 0 ? 0 : -1);
	long U = 0;
	switch (o.m_Summary_DivDom)
	{
	case 0:
		U = pBridge->m_nQtyJigan;
		break;
	case 1:
		// The field segments: n splices cut a girder into n + 1.
		U = pGir0 ? pGir0->GetQtySplice(2) + 1 : 0;
		break;
	case 2:
		// The bays between cross beams; a girder with fewer than two cross
		// beams is one stretch.
		U = pGir0 ? std::max(1L, pGir0->GetQtyCrossBeamVBracing() - 1) : 0;
		break;
	default:
		return 1;
	}
	if (U <= 0)
		return 0;
	return U / K + (U % K != 0 ? 1 : 0);
}

int CSummaryPage::CalcPageCount()
{
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge ? pBridge->GetGirdersu() : 0;
	m_nPage = N > 0 ? GetPagesPerGirder() * N : 0;
	return (int)m_nPage;
}

CString CSummaryPage::GetTitle()
{
	CString s;
	s.Format("단 면 요 약 도 (%d/%d)", (int)(m_pStd->m_nCurPage - GetSttPage()), CalcPageCount());
	return s;
}

double CSummaryPage::GetScale()
{
	CVelmoDrawStd* pStd = GetStd();
	if (pStd)
		m_dScale = pStd->GetOptions().m_Summary_Scale > 0 ? pStd->m_Options.m_Summary_Scale : 150.0;
	return m_dScale;
}

BOOL CSummaryPage::GetGirderOfPage(long k, long& nG, long& nSubPage)
{
	CDararIzidurApp* pBridge = GetBridge();
	const long N = pBridge ? pBridge->GetGirdersu() : 0;
	const long nTotal = CalcPageCount();
	if (N <= 0 || nTotal <= 0 || k < 1 || k > nTotal)
		return FALSE;
	const long G = nTotal / N;
	if (G <= 0)
		return FALSE;
	nG = k / G - (k % G == 0 ? 1 : 0);
	nSubPage = k - G * nG;
	return TRUE;
}

CPlateBasicIndex* CSummaryPage::GetPageSttBx(long a, long nG) { return GetPageEdgeBx(a, nG, FALSE); }

CPlateBasicIndex* CSummaryPage::GetPageEndBx(long a, long nG) { return GetPageEdgeBx(a, nG, TRUE); }

CPlateBasicIndex* CSummaryPage::GetPageEdgeBx(long a, long nG, BOOL bEnd)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return nullptr;
	const CSheetOptions& o = GetStd()->m_Options;
	const long K = o.m_Summary_UnitCount > 0 ? o.m_Summary_UnitCount : 1;
	const long N = pBridge->GetGirdersu();
	CPlateGirderApp* pGir = pBridge->GetGirder(nG >= 0 && nG < N ? nG : -1);
	if (pGir == nullptr)
		return nullptr;
	CPlateBxFinder finder(pGir);
	// The unit that bounds the page: the first of it, or the first of the next.
	const long nUnit = (bEnd ? a : a - 1) * K;
	auto girderEnd = [&]() { return bEnd ? finder.GetBxLast(BX_END_GIRDER) : finder.GetBxFirst(BX_STT_GIRDER); };
	switch (o.m_Summary_DivDom)
	{
	case 0:
		return a == (bEnd ? GetPagesPerGirder() : 1) ? girderEnd() : pGir->GetBxOnJijum(nUnit);
	case 1:
		// Field segment u runs from splice u - 1 (the girder start for the
		// first) to splice u (the girder end for the last).
		if (a == (bEnd ? GetPagesPerGirder() : 1))
			return girderEnd();
		return pGir->GetBxBySpliceNoCenter(nUnit - 1);
	case 2:
	{
		// Bay u runs from cross beam u to cross beam u + 1; the last page
		// ends at the girder's last cross beam.
		CPlateGirderApp* pOwner = N > 1 && nG == N - 1 ? pBridge->GetGirder(nG - 1) : pGir;
		const long nCross = pOwner->GetQtyCrossBeamVBracing();
		if (nCross < 2)
			return girderEnd();
		const long nNo = bEnd && a == GetPagesPerGirder() ? nCross - 1 : std::min(nUnit, nCross - 1);
		// The cross beams of the last girder are recorded on the girder to its left.
		if (pOwner != pGir)
		{
			CPlateBasicIndex* pLeft = pOwner->GetBxByCrossNo(nNo);
			return pLeft ? pLeft->GetBxMatchByCrossBeam(pGir, 0) : nullptr;
		}
		return pGir->GetBxByCrossNo(nNo);
	}
	default:
		return girderEnd();
	}
}

void CSummaryPage::DrawMomentDiagram(CDavaro* pDom, long nG, double dSize, double dScale, CPlateBasicIndex* pBxStt,
                                     CPlateBasicIndex* pBxEnd)
{
	CFemStressCalc stress(GetStd()->GetDataManage(), GetCalcStd());
	CDavaro work(pDom);
	work.SetScaleDim(dScale);
	GetStd()->GetPageManage()->SetProgressData("부재력도 출력중...", 30);
	stress.OutputOfMomentDiagram(&work, nG, dSize, dScale, pBxStt, pBxEnd, 0, 0);
	*pDom << work;
}

void CSummaryPage::DrawSectionSummary(CDavaro* pDom, long nG, double dSize, double dScale, CPlateBasicIndex* pBxStt,
                                      CPlateBasicIndex* pBxEnd)
{
	CFemStressCalc stress(GetStd()->GetDataManage(), GetCalcStd());
	CDavaro work(pDom);
	work.SetScaleDim(dScale);
	GetStd()->GetPageManage()->SetProgressData("단면요약도 출력중...", 70);
	stress.OutputOfSectionSummary(&work, nG, GetStd()->m_Options.m_Summary_GirderHeight, dSize, dScale, pBxStt,
	                              pBxEnd, 0);
	// The summary is drawn on the stations; like the moment diagram it is
	// handed over with its x origin at the stretch's first Bx, so that one
	// shift puts the two under each other.
	CPlateBasicIndex* pStt = pBxStt;
	CDararIzidurApp* pBridge = GetBridge();
	if (pStt == nullptr && pBridge != nullptr)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG >= 0 && nG < pBridge->GetGirdersu() ? nG : -1);
		if (pGir != nullptr)
		{
			CPlateBxFinder finder(pGir);
			pStt = finder.GetBxFirst(BX_STT_GIRDER);
		}
	}
	if (pStt != nullptr)
		work.Move(-pStt->GetStation(), 0.0);
	*pDom << work;
}

void CSummaryPage::DrawCurrentPage()
{
	CVelmoDrawStd* pStd = GetStd();
	CDrawPageMng* pMng = pStd->GetPageManage();
	const long P = pStd->m_nCurPage;
	const long k = P - GetSttPage();
	long nG = 0, a = 0;
	// A bridge without girders or units has no page: nothing is drawn.
	if (!GetGirderOfPage(k, nG, a))
		return;
	COutMovePoint* pMove = pStd->GetMovePoint(P);
	// A stretch too long for the sheet at its scale takes the next smaller
	// scale at which both drawings fit.
	const double dScale = FitPageScale(P, nG, GetPageSttBx(a, nG), GetPageEndBx(a, nG), GetScale());
	m_dScale = dScale;
	const CSheetOptions& o = pStd->m_Options;
	CDavaro* D = pStd->GetDavaro(P);
	D->SetScaleDim(dScale);
	CDavaro W(D);
	SheetPageParts::DrawGirderSheetFrame(pStd, &W, dScale, GetTitle(), o, IsDxfOut());
	const CDRect B = W.GetExtRect();
	*D << W;

	CPlateBasicIndex* pStt = GetPageSttBx(a, nG);
	CPlateBasicIndex* pEnd = GetPageEndBx(a, nG);
	const double s = D->GetScaleDim();
	CVelmoDrawStandard std(pStd->GetDataManage());
	auto env = [&](CDavaro* p, long n) {
		if (pStd->m_pDelvoOptionStd)
			pStd->m_pDelvoOptionStd->SetEnvType(p, n, 0, -1);
	};
	auto place = [&](CDavaro& part, long nID, const CString& sName, BOOL bSeparate) {
		const CDPoint off = pMove->GetPoint(nID);
		part.Move(off.x, off.y);
		if (bSeparate)
			pStd->ChangeSeperateLayer(&part);
		part.SetCalcExtRect();
		pMove->AddMPE(&part, part.GetExtRect(), nID, sName, 0, 0);
		*D << part;
	};

	env(&W, 22);
	DrawMomentDiagram(&W, nG, o.m_Summary_MomentSize, dScale, pStt, pEnd);
	W.SetCalcExtRect();
	CDRect E = W.GetExtRect();
	const double dx = ((B.right - B.left) - (E.right - E.left)) / 2 - E.left;
	// The view drawn in W moved by (dx, dy), placed as part nID, and its
	// title under it as part nID + 1.
	auto placeView = [&](double dy, long nID, const CString& sName) {
		W.Move(dx, dy);
		W.SetCalcExtRect();
		const CDRect rt = W.GetExtRect();
		place(W, nID, sName, TRUE);
		W.SetScaleDim(dScale);
		if (rt.right > rt.left)
		{
			std.AddTitleOnDom(&W, dScale, rt, sName, 1, 1, 0, 0, CString(), 0, 0.0);
			place(W, nID + 1, sName + " 제목", FALSE);
		}
	};
	placeView(400 * s, 10, "부재력도");

	env(&W, 22);
	DrawSectionSummary(&W, nG, o.m_Summary_MomentSize, dScale, pStt, pEnd);
	placeView(200 * s, 20, "단면요약도");
	pMng->SetProgressData("출력완료", 100);
}
