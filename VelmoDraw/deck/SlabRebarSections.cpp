// The slab reinforcement sheet's sections of a plan page: the longitudinal
// section cut to the page's span, and the left and right cross sections
// turned to stand beside the plan.
#include "VelmoDraw/deck/SlabRebarPage.h"

#include "VelmoDBDraw/deckrebar/DimDBDeckBaseJong.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarJong.h"
#include "VelmoDBDraw/deckrebar/DrawDBFrontRebar.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDraw/deck/DeckDrawEnv.h"
#include "VelmoDraw/deck/DeckSheetFrame.h"

#include <Davaro/Davaro.h>

namespace
{
using deck_sheet::kElemBars;
using deck_sheet::kElemBreak;
// Far enough to lie beyond any bridge: the side of a cut that stays, and
// the reach of the rectangle cleared past it.
using deck_sheet::kFar;
// The break lines run from this height above the slab top.
constexpr double kCutTop = 200.0;

// Cuts the drawing at the vertical line x and clears the side away from
// xKeep, then draws the break symbol there.
void CutAtStation(CVelmoDrawStd* pStd, CDavaro* pDom, double x, double yLow, BOOL bKeepRight)
{
	const CDPoint p1(x, kCutTop), p2(x, yLow);
	// The line runs downwards, so its clockwise side is the smaller x.
	pDom->TrimByLine(p1, p2, bKeepRight ? 1 : -1);
	if (bKeepRight)
		pDom->EraseRect(CDRect(-kFar, yLow - kFar, x, kFar + kCutTop), TRUE);
	else
		pDom->EraseRect(CDRect(x, yLow - kFar, x + kFar, kFar + kCutTop), TRUE);
	deck_sheet::SetEnv(pStd, pDom, kElemBreak);
	pDom->CutLightning(x, kCutTop, x, yLow, 1, 1.0);
}
} // namespace

long CSlabRebarPage::JongCutsOfPage(long nPage, long nSpans, long nDivType)
{
	if (nDivType != 0 || nSpans <= 1)
		return 0;
	long nCuts = 0;
	if (nPage != 1)
		nCuts |= kJongCutStt;
	if (nPage != nSpans)
		nCuts |= kJongCutEnd;
	return nCuts;
}

void CSlabRebarPage::DrawJongRebar(CDavaro* pDom, long nPage)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	CRimvoData* pDeck = GetDeck();
	if (pStd == nullptr || pBridge == nullptr || pDeck == nullptr)
		return;
	const CSheetOptions& o = Opt();
	const long b = o.m_nDeckRebarJongShape;
	const long nJigan = nPage - 1;
	CDavaro W(pDom);
	deck_sheet::SetEnv(pStd, &W, kElemBars);
	W.SetScaleDim(ScaleOf(o.m_dDeckRebarScaleJong, 50.0));

	CDrawDBBaseRebarJong bars(pStd->GetDataManage());
	bars.DrawBeryukRebarAtJong(&W, b, 0, 0);
	bars.DrawMainRebarAtJong(&W, b);
	bars.DrawShearRebarAtJong(&W, b);

	deck_sheet::SetEnv(pStd, &W, deck_sheet::kElemDim);
	CDimDBDeckBaseJong dims(pStd->GetDataManage());
	const BOOL bAll = o.m_nDeckRebarDivType == 1;
	dims.DimJongTotal(&W, nJigan, 1, b, bAll);
	dims.DimJongTotal(&W, nJigan, 2, b, bAll);

	// The marks of the page's span, or of every span when the page shows
	// the whole bridge.
	const long nSpanFirst = bAll ? 0 : nJigan;
	const long nSpanLast = bAll ? pBridge->m_nQtyJigan - 1 : nJigan;
	for (long j = nSpanFirst; j <= nSpanLast; ++j)
	{
		bars.DrawMarkBeryukRebarAtJong(&W, 0, j, b);
		bars.DrawMarkMainRebarAtJong(&W, j, b);
		bars.DrawMarkShearRebar(&W, j, b);
	}

	const long nCuts = JongCutsOfPage(nPage, pBridge->m_nQtyJigan, o.m_nDeckRebarDivType);
	double x1 = 0.0, x2 = 0.0;
	if (nCuts != 0 && pDeck->GetPosJiganAtJong((int)nJigan, x1, x2, b))
	{
		const double yLow = -pBridge->m_dSlab[1] - kCutTop;
		if (nCuts & kJongCutStt)
			CutAtStation(pStd, &W, x1, yLow, TRUE);
		if (nCuts & kJongCutEnd)
			CutAtStation(pStd, &W, x2, yLow, FALSE);
	}
	if (W.GetEttCount() > 0)
	{
		const CDRect e = CDeckSheetFrame::Extent(&W);
		W.Move(-e.left, -e.top);
	}
	*pDom << W;
}

long CSlabRebarPage::FrontSectionKind(double dPos, BOOL bLeft, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	const long nPos = (long)dPos;
	if (nPos == 0)
	{
		CPlateBasicIndex* pBx = bLeft ? pBxStt : pBxEnd;
		const uint64_t dwJoint = bLeft ? BX_STT_JOINT : BX_END_JOINT;
		return pBx != nullptr && pBx->IsState(dwJoint) ? SECTION_DAN : SECTION_PIER;
	}
	if (nPos == 1)
		return SECTION_CEN;
	return SECTION_DAN;
}

CString CSlabRebarPage::FrontSectionText(double dPos, BOOL bLeft, long nPage, const CDararIzidurApp& bridge,
                                         long nDivType)
{
	auto name = [&](long j) {
		return j >= 0 && j < CDararIzidurApp::kMaxJijum ? bridge.m_strJijumName[j] : CString();
	};
	CString s;
	const long nPos = (long)dPos;
	// A support-part section stands at the end of the page's stretch: on a
	// page of the whole bridge the right one is the slab end at the last
	// support, not at the page's index.
	const long nRight = nDivType == 1 ? bridge.m_nQtyJigan : nPage;
	if (nPos == 0)
		s.Format("지점부 %s", (LPCTSTR)name(bLeft ? nPage - 1 : nRight));
	else if (nPos == 1)
		s.Format("중앙부 %s~%s", (LPCTSTR)name(nPage - 1), (LPCTSTR)name(nPage));
	return s;
}

CString CSlabRebarPage::DrawDanmyunRebar(CDavaro* pDom, long nPage, BOOL bLeft)
{
	CVelmoDrawStd* pStd = GetStd();
	CDararIzidurApp* pBridge = GetBridge();
	CRimvoData* pDeck = GetDeck();
	if (pStd == nullptr || pBridge == nullptr || pDeck == nullptr)
		return CString();
	const CSheetOptions& o = Opt();
	const double dPos = bLeft ? o.m_dDeckRebarFrontPosLeft : o.m_dDeckRebarFrontPosRight;
	const CString sText = FrontSectionText(dPos, bLeft, nPage, *pBridge, o.m_nDeckRebarDivType);
	const long c = FrontSectionKind(dPos, bLeft, m_pBxStt, m_pBxEnd);

	// The section is mirrored and turned a quarter so that its transverse
	// axis runs along the plan's y, then shifted from the centre-line girder
	// to the first girder the plan starts from.
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	CPlateGirderApp* pFirst = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : pCen;
	const double dCL = pCen ? pCen->m_dGirderCenter : 0.0;
	const double d0 = pFirst ? pFirst->m_dGirderCenter : 0.0;
	auto place = [&](CDavaro& W) {
		W.Rotate(CDPoint(0, 0), CDPoint(0, 1));
		W.Move(0, -dCL);
		W.Move(0, d0);
		*pDom << W;
	};

	CDataManage* pDM = pStd->GetDataManage();
	CDrawDBFrontRebar front(pDM);
	{
		CDavaro W(pDom);
		deck_sheet::SetEnv(pStd, &W, kElemBars);
		if (CPlateBasicIndex* pBx = pDeck->GetBxBySection(c, -1))
		{
			CVelmoDrawDanmyun danmyun(pDM);
			danmyun.DrawDanmyunOnBx(&W, pBx, 0, 0, 2, 1);
		}
		front.DrawMainRebar(&W, c, 0, 0, 0, -1);
		front.DrawMainRebarShear(&W, c);
		front.DrawBeryukRebar(&W, c);
		front.DimMainRebarUp(&W, c, 1.0, 0, 0);
		front.DimMainRebarLo(&W, c, 0, 1.0);
		front.DimMainRebarRigh(&W, c, 0, 1.0);
		W.Mirror(0, TRUE);
		place(W);
	}
	{
		// The marks come after the mirror so that their texts read forwards.
		CDavaro W(pDom);
		deck_sheet::SetEnv(pStd, &W, kElemBars);
		front.DrawMarkMainRebar(&W, c, 0, 1);
		front.DrawMarkBeryukRebar(&W, c, 1);
		front.DrawMarkShearRebar(&W, c, 1);
		place(W);
	}
	return sText;
}
