#pragma once
// One page of the deck rebar plan for one span, drawn the way the plan
// sheet draws it: zones and bubbles (element 40), main bars of the upper
// face in the left half and of the lower face in the right half with their
// laps, the skew-zone bars and skew reinforcement, the marks, the
// distribution bars in a second drawing cut out of the bubbles, the bubble
// contents and the bubble marks.  Shared by the page test and the
// benchmark.  Also the zone lengths and bubbles a user picks on the plan.

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Trasso/LineInfo.h>

namespace velmo_test
{
// Draw zones of 6,000 around every support (3,000 at the slab ends) and
// Trim zones between them; one expansion-joint bubble on each slab end at
// the slab centre and one cantilever bubble at mid-span of every span on
// the left edge; diameters 2,000 (cross beams), 2,400 (joints), 3,000
// (cantilevers).
inline void SetDeckPlanPicks(CRimvoData& d)
{
	CRimvoBridge* p = d.GetBridgeLink();
	CLineInfo* pLine = p->GetLine();
	const long nSpans = p->GetQtyJigan();
	const double base = p->GetSSS(-1, 1), end = p->GetSSS(-1, 9);
	d.m_arrLengthPlanCut.RemoveAll();
	double prev = base;
	for (long j = 0; j < nSpans; ++j)
	{
		const double a = p->GetStationOnJijum(-1, j), b = p->GetStationOnJijum(-1, j + 1);
		const double s1 = a + 3000.0, s2 = b - 3000.0;
		d.m_arrLengthPlanCut.Add(s1 - prev);
		d.m_arrLengthPlanCut.Add(s2 - s1);
		prev = s2;
	}
	d.m_arrLengthPlanCut.Add(end - prev);
	d.m_dMarkPos[0] = 2000.0;
	d.m_dMarkPos[3] = 2400.0;
	d.m_dMarkPos[4] = 3000.0;
	d.m_arrMarkPosSangseDanbu.RemoveAll();
	d.m_arrMarkPosSangseDanbu.Add(CVector(pLine->GetXyLineDis(base, 0.0).x, pLine->GetXyLineDis(base, 0.0).y, -1));
	d.m_arrMarkPosSangseDanbu.Add(CVector(pLine->GetXyLineDis(end, 0.0).x, pLine->GetXyLineDis(end, 0.0).y, 1));
	d.m_arrMarkPosSangseCant.RemoveAll();
	for (long j = 0; j < nSpans; ++j)
	{
		const double s = (p->GetStationOnJijum(-1, j) + p->GetStationOnJijum(-1, j + 1)) / 2.0;
		const CDPoint c = pLine->GetXyLineDis(s, p->GetDisSlabLeftAct(s));
		d.m_arrMarkPosSangseCant.Add(CVector(c.x, c.y, -1));
	}
}

inline void DrawDeckPlanPage(CDataManage* pDM, CDavaro& page, long nJigan)
{
	CRimvoData* pDeck = pDM->GetDeckData();
	CRimvoBridge* p = pDeck->GetBridgeLink();
	CDelvoOptionStd* pOpt = pDM->GetOptionStd();
	CDrawDBBaseRebarPlan plan(pDM);
	CPlateBasicIndex* pBxStt = p->GetBxOnJijum(-1, nJigan);
	CPlateBasicIndex* pBxEnd = p->GetBxOnJijum(-1, nJigan + 1);

	CDavaro zones(&page);
	pOpt->SetEnvType(&zones, 40, 0, -1);
	CPtrArray cut, cut2, cb, st, obk, sin, cant;
	CDPointArray ptsCB, ptsST, ptsOBK;
	CVectorArray vecSin, vecCant;
	plan.DrawTrimLine(&zones, cut, cut2, cb, st, obk, sin, cant, ptsCB, ptsST, ptsOBK, vecSin, vecCant, pBxStt,
	                  pBxEnd);
	page << zones;

	CDavaro bars(&page);
	pOpt->SetEnvType(&bars, 10, 0, -1);
	plan.DrawMainRebar(&bars, pBxStt, pBxEnd, TRUE, -1, 0, 1);
	plan.DrawMainRebar(&bars, pBxStt, pBxEnd, FALSE, 1, 0, 1);
	const long nSpans = p->GetQtyJigan();
	const int bStt = nJigan == 0, bEnd = nJigan == nSpans - 1;
	plan.DrawMainRebarAtSkew(&bars, TRUE, -1, bStt, bEnd, 0);
	plan.DrawMainRebarAtSkew(&bars, FALSE, 1, bStt, bEnd, 0);
	plan.DrawSabogangRebar(&bars, TRUE, -1, bStt, bEnd, 0);
	plan.DrawSabogangRebar(&bars, FALSE, 1, bStt, bEnd, 0);
	page << bars;
	plan.DrawMark(&page, nJigan);

	// Distribution bars, cut out of the bubbles.
	CDavaro dist(&page);
	pOpt->SetEnvType(&dist, 10, 0, -1);
	plan.DrawBeryukRebarOnCenter(&dist, pBxStt, pBxEnd, TRUE, -1);
	plan.DrawBeryukRebarOnCenter(&dist, pBxStt, pBxEnd, FALSE, 1);
	plan.DrawBeryukRebarOnJijum(&dist, pBxStt, pBxEnd, TRUE, -1);
	plan.DrawBeryukRebarOnJijum(&dist, pBxStt, pBxEnd, FALSE, 1);
	for (CPtrArray* pArr : {&cb, &sin, &cant})
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			if (CObArc* pArc = static_cast<CObArc*>(pArr->GetAt(i)))
				dist.TrimByCircle(CDPoint(pArc->GetCenter().x, pArc->GetCenter().y), pArc->GetRadius(), FALSE);
	page << dist;

	// Bubble contents and marks.
	for (INT_PTR i = 0; i < vecSin.GetSize(); ++i)
	{
		CObArc* pArc = static_cast<CObArc*>(sin[i]);
		if (pArc == nullptr)
			continue;
		CDavaro detail(&page);
		pOpt->SetEnvType(&detail, 10, 0, -1);
		plan.DrawSangseUnderSinchuk(&detail, vecSin.GetAt(i).z == -1.0, 0);
		detail.TrimByCircle(CDPoint(pArc->GetCenter().x, pArc->GetCenter().y), pArc->GetRadius(), TRUE);
		page << detail;
	}
	plan.DrawMarkSangseDanbu(&page, nJigan);
	plan.DrawMarkSangseCant(&page, nJigan);
	plan.DrawMarkCB_ST_OBK(&page, nJigan);
}
}  // namespace velmo_test
