// The deck bar schedule: the reinforcing bars of the slab hunch over the
// cross beams (C1 to C3) and the other bars (spacers, shear reinforcing
// bars at the supports, drain-hole bars).  These rows carry fixed marks.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include "common/geometry/Intersect.h"
#include "common/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace deck_schedule_other
{
constexpr double kSqrt10 = 3.1622776601683795;  // run of a 1:3 hunch bar per unit rise
}  // namespace deck_schedule_other

void CRimvoData::MakeRebarJewon_CrossBeam(RebarSchedule* pList)
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetGirdersu() <= 1 || !IsBridgeHasCrossBeamHunch())
		return;
	// The reference cross beam: the first haunched one of the first girder.
	CPlateBasicIndex* pRef = nullptr;
	for (CPlateBasicIndex* pBx : p->GetBxList(0, CRimvoBridge::kBxCrossBeam))
		if (p->IsCrossBeamBxHasHunch(pBx) && p->GetCrossBeamInfo(pBx).bHasCrossBeam)
		{
			pRef = pBx;
			break;
		}
	if (pRef == nullptr)
		return;
	const CRimvoBridge::SlabDims dims = p->GetSlabDims();
	CDPoint q[10];
	p->GetHunchXyDom(pRef, q, FALSE);
	CDPoint r1 = q[3], r2 = q[6];
	GetXySegmentAndLine(q[4], q[5], q[3], CDPoint(0.0, 1.0), &r1);
	GetXySegmentAndLine(q[4], q[5], q[6], CDPoint(0.0, 1.0), &r2);
	const double base = dims.dT - dims.dHh - m_dCoverUp - m_dCoverDn;
	const double L1 = (r1.y - q[3].y + base) * deck_schedule_other::kSqrt10;
	const double L2 = (r2.y - q[6].y + base) * deck_schedule_other::kSqrt10;
	long nBars = 0;
	for (INT_PTR i = 0; i < m_arrCTCBogangCrossBeam.GetSize(); ++i)
	{
		const long k = static_cast<long>(m_arrCTCBogangCrossBeam[i].x);
		if (k >= 1)
			nBars += k + 1;
	}
	const double dWidthCB = p->GetWidthSlabHunchCB(pRef);

	ScheduleBar c1{.sName = deck_names::kCrossBeamHunchBar, .sMark = deck_names::kMarkC1, .nType = 9,
	               .dDia = m_dDiaCrossBeamRebar[0]};
	c1.dLen[0] = 2.0 * (dims.dWh + dWidthCB);
	c1.dLen[1] = std::max(L1, L2);
	// Both diagonals of one length: a bar of fixed length, no Min.
	c1.dLenMin[1] = Round(L1, 0) == Round(L2, 0) ? 0.0 : std::min(L1, L2);
	c1.nGroup = 3;
	c1.nEa = nBars;
	AddScheduleRebar(pList, c1);

	// C2: one length per haunched cross-beam bay between two girders.
	double dMax = 0.0, dMin = 1.0e15;
	long nBays = 0;
	for (long g = 0; g + 1 < p->GetGirdersu(); ++g)
		for (CPlateBasicIndex* pBx : p->GetBxList(g, CRimvoBridge::kBxCrossBeam))
		{
			if (!p->IsCrossBeamBxHasHunch(pBx))
				continue;
			const double L = p->GetDisFrontPlateWebToWeb(g, pBx) - p->GetLengthSharpOnBx(g, pBx) -
			                 p->GetLengthSharpOnBx(g + 1, pBx) - p->GetThickWebAtBx(g, pBx) -
			                 p->GetThickWebAtBx(g + 1, pBx) + 2.0 * m_dLengthC2Anchor;
			dMax = std::max(dMax, L);
			dMin = std::min(dMin, L);
			++nBays;
		}
	ScheduleBar c2{.sName = deck_names::kCrossBeamLowerBar, .sMark = deck_names::kMarkC2, .nType = 1,
	               .dDia = m_dDiaCrossBeamRebar[1]};
	c2.dLen[0] = dMax;
	c2.dLenMin[0] = nBays > 0 ? dMin : 0.0;
	c2.bSplice = true;
	c2.dCover = m_dCoverDn;
	c2.dCTC = 2.0 * dWidthCB;
	c2.nGroup = 3;
	c2.nEa = 2 * nBays;
	AddScheduleRebar(pList, c2);

	if (m_bInstallC3 != 0)
	{
		ScheduleBar c3{.sName = deck_names::kCrossBeamUpperBar, .sMark = deck_names::kMarkC3, .nType = 1,
		               .dDia = m_dDiaCrossBeamRebar[2]};
		c3.dLen[0] = m_dLengthC3;
		c3.nGroup = 3;
		c3.nEa = nBars;
		AddScheduleRebar(pList, c3);
	}
}

void CRimvoData::MakeRebarJewon_Etc(RebarSchedule* pList)
{
	const CRimvoBridge* p = GetBridgeLink();
	// Spacers: one group per grid cell of main-bar half spacings by
	// distribution spacings over the slab area.
	{
		ScheduleBar b{.sName = deck_names::kSpacerBar, .sMark = deck_names::kMarkSpacer, .nType = 85,
		              .dDia = m_Spacer.m_dRebarDiameter, .dFy = m_Spacer.m_dFy};
		const double A = Round(m_Spacer.m_dRebarLength_A, 0);
		b.dLen[0] = A;
		b.dLen[1] = m_Spacer.m_dRebarLength_B;
		b.dLen[2] = std::sqrt(A * A + m_Spacer.m_dRebarLength_C * m_Spacer.m_dRebarLength_C);
		b.dLenMin[2] = std::sqrt(A * A + m_Spacer.m_dRebarLength_E * m_Spacer.m_dRebarLength_E);
		b.dLen[3] = m_Spacer.m_dRebarLength_D;
		b.nGroup = 2;
		// Counts are typed without checks: a cell or a count of 0 or less
		// holds no spacers (two negative counts must not make a cell).
		const bool bCounts = m_Spacer.m_nCntMainRebarSet > 0 && m_Spacer.m_nCntDistRebarSet > 0 &&
		                     m_Spacer.m_nRebarCntInSquare > 0;
		const double dCell = (m_Spacer.m_nCntMainRebarSet * m_dCTCRebar[0][0] * 0.5) *
		                     (m_Spacer.m_nCntDistRebarSet * m_dCTCRebar[1][0]);
		b.nEa = bCounts && dCell > 0.0 ? static_cast<long>(GetAreaSlab() / dCell) * m_Spacer.m_nRebarCntInSquare : 0;
		AddScheduleRebar(pList, b);
	}
	// Shear reinforcing bars around the studs at the supports.
	if (m_bInstallShearBar != 0)
	{
		const long a = m_SupportRFBarSetDan.GetSize(), c = m_SupportRFBarSetCen.GetSize();
		// The row is measured on the first group of the end supports, of
		// the intermediate supports when the ends have none; its diameter
		// and grade are those of the same set.
		const CSupportRFBarSet& ref = a > 0 ? m_SupportRFBarSetDan : m_SupportRFBarSetCen;
		CSupportRFBar* pRef = const_cast<CSupportRFBarSet&>(ref).GetAt(0);
		if (a + c > 0 && pRef != nullptr && p != nullptr)
		{
			ScheduleBar b{.sName = deck_names::kShearBar, .sMark = deck_names::kMarkShear, .nType = 80,
			              .dDia = ref.m_dDiaRFBar, .dFy = ref.m_dFy};
			b.dLen[0] = pRef->GetLineLength();
			b.dLen[1] = pRef->GetArcLength();
			b.dX1 = 2.0 * (90.0 - pRef->m_dArcAngle * 0.5);
			b.dRadius = pRef->m_dArcRadius;
			b.nGroup = 2;
			const long nGir = p->GetGirdersu(), nSpans = p->GetQtyJigan();
			b.nEa = a * nGir * 4 + (nSpans > 1 ? c * (nSpans - 1) * nGir * 2 : 0);
			AddScheduleRebar(pList, b);
		}
	}
	// Bars around the drain holes, round or box openings.
	if (m_bInstallWaterHoleBar != 0)
	{
		ScheduleBar b{.sName = deck_names::kDrainBar, .sMark = deck_names::kMarkDrain};
		// Each opening form lists its bars with its own grade.
		b.dFy = m_nTypeWaterHole == 0 ? m_RoundOpenBar.m_dFy : m_BoxOpenBar.m_dFy;
		b.nGroup = 2;
		// Layers and holes are typed without checks: either of them 0 or
		// less means no holes (two negatives must not make a count).
		const long nHoles = m_nOptionWaterHole > 0 && m_nCountWaterHole > 0
		                        ? static_cast<long>(m_nOptionWaterHole) * m_nCountWaterHole
		                        : 0;
		if (m_nTypeWaterHole == 0)
		{
			b.nType = 80;
			b.dDia = m_RoundOpenBar.m_dDiaRebar;
			b.dLen[0] = m_RoundOpenBar.GetLengthLine();
			b.dLen[1] = m_RoundOpenBar.GetLengthArc();
			b.dX1 = 2.0 * (90.0 - m_RoundOpenBar.m_dAngle * 0.5);
			b.dRadius = m_RoundOpenBar.m_dRadius;
			b.nEa = nHoles * m_RoundOpenBar.m_nCntRebar * 2;
		}
		else
		{
			b.nType = 1;
			b.dDia = m_BoxOpenBar.m_dDiaRebar;
			b.dLen[0] = m_BoxOpenBar.m_dLengthRebar;
			b.nEa = nHoles * m_BoxOpenBar.m_nCntRebar * 8;
		}
		AddScheduleRebar(pList, b);
	}
}
