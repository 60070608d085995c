// The preview of the whole-deck rebar plan: the slab outline, girders and
// break lines on both tabs; on "상세보기" the dimension rows, the bars cut
// zone by zone at the break lines, and the detail circles with their
// contents.
#include "Entravo/deckrebar/DeckPlanRebarDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/plan/DrawPyung.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <Davaro/DavaroArcTrim.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <vector>

namespace
{
constexpr long kElemBar = 10;
constexpr long kElemExpJoint = 4;
constexpr long kElemGirder = 22;
constexpr long kElemSlab = 36;
constexpr long kElemTrim = 40;

struct Circle
{
	bool bValid = false;
	CDPoint c;
	double r = 0.0;
};

// The drawer hands back entities that live in the drawing: their geometry is
// copied at once and the pointers dropped before anything is trimmed.
std::vector<Circle> CopyCircles(CPtrArray& arr)
{
	std::vector<Circle> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		Circle c;
		if (const CObArc* pArc = static_cast<const CObArc*>(arr[i]))
		{
			c.bValid = pArc->GetRadius() > 0.0;
			c.c = CDPoint(pArc->GetCenter().x, pArc->GetCenter().y);
			c.r = pArc->GetRadius();
		}
		v.push_back(c);
	}
	arr.RemoveAll();
	return v;
}
}  // namespace

void CDeckPlanRebarDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	CDavaro* pView = GetDavaro();
	if (pView != nullptr && Deck() != nullptr && Bridge() != nullptr && Bridge()->GetGirdersu() > 0)
	{
		pView->ClearEtt(TRUE, FALSE);
		CDavaro P(pView);
		P.SetScaleDim(100.0);
		P.SetDirection("TOP");
		DrawPlanPreview(&P);
		CDPoint S, E;
		if (CVelmoDrawPyung::IsInputDomRotate() && GetTurnBase(S, E))
			P.Rotate(S, (E - S).Unit().Mirror());
		*pView << P;
	}
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

void CDeckPlanRebarDlg::DrawPlanPreview(CDavaro* pDom)
{
	CDataManage* pDM = m_pStd->GetDataManage();
	CDararIzidurApp* pBridge = Bridge();
	CDelvoOptionStd* pOpt = pDM->GetOptionStd();
	CPlateGirderApp* pRef = pBridge->GetGirder(-1);
	CPlateBasicIndex* pSlabStt = pRef->GetBxByStation(pRef->GetSSS(OFF_STT_SLAB), BX_STT_SLAB);
	CPlateBasicIndex* pSlabEnd = pRef->GetBxByStation(pRef->GetSSS(OFF_END_SLAB), BX_END_SLAB);
	if (pSlabStt == nullptr || pSlabEnd == nullptr)
		return;
	const bool bMarks = CDeckStepCommon::IsShowMark(m_pStd) != 0;
	const long nSpans = pBridge->m_nQtyJigan;

	CVelmoDrawPyung pyung(pDM);
	CDrawDBBaseRebarPlan rebar(pDM);
	CDimDBDeckBasePlan dim(pDM);
	CDavaro& P = *pDom;

	// Outline.
	pyung.DrawSlabTotal(&P);
	pyung.DrawCenterJijum(&P, 1);
	pyung.DrawCenterJijum(&P, 0);
	pyung.DrawAbutPierCenterLine(&P);
	for (long k = 0; k < pBridge->GetGirdersu(); ++k)
		pyung.DrawAbutPierSymbol(&P, k, 1);
	pyung.DrawCenterLine(&P, -1, pSlabStt->GetStation(), pSlabEnd->GetStation(), 1, 1, 1, 1);
	pyung.DrawTaperLinePyung(&P, 1, 1);
	CDeckStepCommon::SetEnv(pOpt, &P, kElemSlab);
	pyung.DrawUpDownLine(&P, pSlabStt->GetStation(), pSlabEnd->GetStation());
	CDeckStepCommon::SetEnv(pOpt, &P, kElemExpJoint);
	pyung.DrawExpJointLine(&P, 1, -1);
	pyung.DrawExpJointLine(&P, 0, -1);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBasicIndex* pGS = pGir->GetBxByStation(pGir->GetSSS(OFF_STT_GIRDER), BX_STT_GIRDER);
		CPlateBasicIndex* pGE = pGir->GetBxByStation(pGir->GetSSS(OFF_END_GIRDER), BX_END_GIRDER);
		if (pGS == nullptr || pGE == nullptr)
			continue;
		CDeckStepCommon::SetEnv(pOpt, &P, kElemGirder);
		pyung.DrawGirderWithenStation(&P, pGS, pGS->GetStation(), pGE->GetStation(), 1, 0, 1);
		if (g + 1 < pBridge->GetGirdersu() && m_bShowSlabHunch)
			pyung.DrawPlanCrossBeam(&P, pGS, pGE);
	}

	// Break lines and detail circles, copied before anything is trimmed.
	CDeckStepCommon::SetEnv(pOpt, &P, kElemTrim);
	CPtrArray cut, cut2, circleCB, circleST, circleOBK, arcSinchuk, arcCant;
	CDPointArray ptsCB, ptsST, ptsOBK;
	CVectorArray vecSinchuk, vecCant;
	rebar.DrawTrimLine(&P, cut, cut2, circleCB, circleST, circleOBK, arcSinchuk, arcCant, ptsCB, ptsST, ptsOBK,
	                   vecSinchuk, vecCant, nullptr, nullptr);
	std::vector<CDArcInfo> A, B;
	for (INT_PTR i = 0; i < cut.GetSize() && i < cut2.GetSize(); ++i)
		if (cut[i] != nullptr && cut2[i] != nullptr)
		{
			A.emplace_back(*static_cast<const CObArc*>(cut[i]));
			B.emplace_back(*static_cast<const CObArc*>(cut2[i]));
		}
	cut.RemoveAll();
	cut2.RemoveAll();
	const std::vector<Circle> cCB = CopyCircles(circleCB), cST = CopyCircles(circleST),
	                          cOBK = CopyCircles(circleOBK), cSin = CopyCircles(arcSinchuk),
	                          cCant = CopyCircles(arcCant);
	if (GetCurTabNumber() == 0)
		return;

	// Dimension rows.
	CDeckStepCommon::SetEnv(pOpt, &P, kElemTrim);
	dim.DimPyungHDan(&P, pSlabStt, 7, 1, 2, 1, 0);
	dim.DimPyungHDan(&P, pSlabEnd, 7, 0, 2, 1, 0);
	dim.DimPyungTotal(&P, pSlabStt, pSlabEnd, 0x4001, 1, 0, CString(), 3, 0);
	dim.DimPyungTotal(&P, pSlabStt, pSlabEnd, 0x8002, 0, 0, CString(), 3, 0);

	// Bars: the upper layer on the side -1 of the bridge axis, the lower on +1.
	CDavaro R(&P), M(&P);
	CDeckStepCommon::SetEnv(pOpt, &R, kElemBar);
	rebar.DrawMainRebar(&R, pSlabStt, pSlabEnd, 1, -1, 0, 0);
	rebar.DrawMainRebar(&R, pSlabStt, pSlabEnd, 0, 1, 0, 0);
	rebar.DrawMainRebarAtSkew(&R, 1, -1, 1, 1, 0);
	rebar.DrawMainRebarAtSkew(&R, 0, 1, 1, 1, 0);
	rebar.DrawSabogangRebar(&R, 1, -1, 1, 1, 0);
	rebar.DrawSabogangRebar(&R, 0, 1, 1, 1, 0);
	if (bMarks)
		for (long k = 0; k < nSpans; ++k)
			rebar.DrawMark(&M, k);

	auto drawBeryuk = [&](CDavaro& T) {
		CDeckStepCommon::SetEnv(pOpt, &T, kElemBar);
		rebar.DrawBeryukRebarOnCenter(&T, pSlabStt, pSlabEnd, 1, -1);
		rebar.DrawBeryukRebarOnCenter(&T, pSlabStt, pSlabEnd, 0, 1);
		rebar.DrawBeryukRebarOnJijum(&T, pSlabStt, pSlabEnd, 1, -1);
		rebar.DrawBeryukRebarOnJijum(&T, pSlabStt, pSlabEnd, 0, 1);
	};
	// Break lines: the end boundaries cut on their own, the inner ones in
	// pairs around each Trim zone, so that what remains lies in the Draw
	// zones.  The companion arc's circle keeps the distribution bars of the
	// break band's own strip.
	const size_t n = A.size();
	if (n == 0)
	{
		CDavaro T(&P);
		drawBeryuk(T);
		R << T;
	}
	for (size_t i = 0; i < n; ++i)
	{
		CDavaro T(&P);
		if (i == 0 || i == n - 1)
		{
			const bool bPartner = n > 1;
			const CDArcInfo& Pi = i + 1 < n ? A[i + 1] : A[n > 1 ? i - 1 : i];
			TrimByArc2(R, A[i], B[i].m_Center, 0);
			if (bPartner)
				TrimByArcAndArc(R, A[i], Pi);
			drawBeryuk(T);
			TrimByArc2(T, A[i], B[i].m_Center, 0);
			T.TrimByCircle(B[i].m_Center, B[i].m_dRadius, TRUE);
			if (bPartner)
				TrimByArcAndArc(T, A[i], Pi);
			DeleteByArcBetweenArc(T, A[i], B[i]);
			R << T;
		}
		else
		{
			TrimByArc2(R, A[i], B[i].m_Center, 0);
			TrimByArc2(R, A[i + 1], B[i + 1].m_Center, 0);
			TrimByArcAndArc(R, A[i], A[i + 1]);
			drawBeryuk(T);
			TrimByArc2(T, A[i], B[i].m_Center, 0);
			TrimByArc2(T, A[i + 1], B[i + 1].m_Center, 0);
			T.TrimByCircle(B[i].m_Center, B[i].m_dRadius, TRUE);
			T.TrimByCircle(B[i + 1].m_Center, B[i + 1].m_dRadius, TRUE);
			TrimByArcAndArc(T, A[i], A[i + 1]);
			DeleteByArcBetweenArc(T, A[i], B[i]);
			DeleteByArcBetweenArc(T, A[i + 1], B[i + 1]);
			R << T;
			++i;
		}
	}

	// The general plan leaves the inside of every detail circle empty.
	CDeckStepCommon::SetEnv(pOpt, &R, kElemBar);
	CDeckStepCommon::SetEnv(pOpt, &M, kElemTrim);
	for (const std::vector<Circle>* list : {&cCB, &cSin, &cCant})
		for (const Circle& c : *list)
			if (c.bValid)
			{
				R.TrimByCircle(c.c, c.r, FALSE);
				M.TrimByCircle(c.c, c.r, FALSE);
			}
	P << R;
	P << M;

	auto placeDetail = [&](const Circle& c) {
		R.TrimByCircle(c.c, c.r, TRUE);
		M.TrimByCircle(c.c, c.r, TRUE);
		P << R;
		P << M;
	};
	// Cross beams: the added bars; an entry whose girder or cross beam no
	// longer exists draws nothing and is kept.
	for (size_t i = 0; i < cCB.size() && i < static_cast<size_t>(ptsCB.GetSize()); ++i)
	{
		const long g = static_cast<long>(ptsCB[i].x), c = static_cast<long>(ptsCB[i].y);
		if (!cCB[i].bValid || g < 0 || c < 0 || g >= pBridge->GetGirdersu())
			continue;
		CPlateBasicIndex* pBx = pBridge->GetGirder(g)->GetBxByCrossNo(c);
		if (pBx == nullptr || pBx->GetSection() == nullptr || pBx->GetSection()->GetCrossBeam() == nullptr)
			continue;
		CDeckStepCommon::SetEnv(pOpt, &R, kElemBar);
		rebar.DrawBogangRebarAtCrossBeamBx(&R, pBx, 0, 1);
		placeDetail(cCB[i]);
	}
	// Slab ends: the bars under the expansion joint, each only where its own
	// slab end is tapered (the girder-end dimension C of that end above 0).
	for (size_t i = 0; i < cSin.size() && i < static_cast<size_t>(vecSinchuk.GetSize()); ++i)
	{
		const BOOL bSttJoint = vecSinchuk.GetAt(i).z == -1.0;
		if (!cSin[i].bValid || pBridge->GetGirderEndDim(bSttJoint ? 0 : 1, 2) <= 0.0)
			continue;
		CDeckStepCommon::SetEnv(pOpt, &R, kElemBar);
		rebar.DrawSangseUnderSinchuk(&R, bSttJoint ? 1 : 0, 0);
		placeDetail(cSin[i]);
	}
	// Cantilevers: the layer the general plan leaves out on that side.
	for (size_t i = 0; i < cCant.size() && i < static_cast<size_t>(vecCant.GetSize()); ++i)
	{
		if (!cCant[i].bValid)
			continue;
		const int u = vecCant.GetAt(i).z == -1.0 ? 0 : 1;
		const long s = u == 1 ? 1 : -1;
		CDeckStepCommon::SetEnv(pOpt, &R, kElemBar);
		rebar.DrawMainRebar(&R, pSlabStt, pSlabEnd, u, s, 0, 0);
		rebar.DrawMainRebarAtSkew(&R, u, s, 1, 1, 0);
		rebar.DrawSabogangRebar(&R, u, s, 1, 1, 0);
		rebar.DrawBeryukRebarOnCenter(&R, pSlabStt, pSlabEnd, u, s);
		rebar.DrawBeryukRebarOnJijum(&R, pSlabStt, pSlabEnd, u, s);
		placeDetail(cCant[i]);
	}
	if (bMarks)
	{
		for (long k = 0; k < nSpans; ++k)
		{
			rebar.DrawMarkCB_ST_OBK(&R, k);
			rebar.DrawMarkSangseDanbu(&R, k);
			rebar.DrawMarkSangseCant(&R, k);
		}
		P << R;
	}
	(void)cST;
	(void)cOBK;
}
