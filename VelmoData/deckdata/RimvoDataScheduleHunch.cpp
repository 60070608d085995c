// The deck bar schedule: the general-zone lower main bars of a haunched
// deck, made of the named shapes of the cross section, and the skew-zone
// bars of skewed slab ends.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoScheduleTools.h"

#include <QzBaseConc/TwinVector.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace deck_schedule_hunch
{
using deck_schedule::Dist;

const _REBAR_SHAPE* FindShape(const CRimvoData::ShapeList& shapes, const char* szName, long* pIndex)
{
	for (size_t i = 0; i < shapes.size(); ++i)
		if (shapes[i].m_sName == szName)
		{
			*pIndex = static_cast<long>(i);
			return &shapes[i];
		}
	return nullptr;
}

// Length of segment i of the polyline (points i and i + 1).
double Seg(const CDPointArray& p, INT_PTR i)
{
	return Dist(p[i], p[i + 1]);
}

// Direction angle in degrees, 0 to 360; the bend angle built from it is
// rounded when it is written.
double Ang(const CDPoint& v)
{
	return v.Unit().GetAngleDegree();
}
}  // namespace deck_schedule_hunch

void CRimvoData::MakeRebarJewon_Main_GenLowerAtHunch(RebarSchedule* pList)
{
	using namespace deck_schedule_hunch;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || !IsBridgeHasSlabHunch() || p->GetGirdersu() < 2)
		return;
	ShapeList shapes;
	try
	{
		shapes = GetNewRebarShapeArrBySection(SECTION_CEN, 0, FALSE);
	}
	catch (const std::out_of_range&)
	{
		return;  // no general-zone shapes yet
	}
	const long nCycles = GetRebarCycleSuBySection(SECTION_CEN);
	std::vector<_REBAR_PLAN>* pPlan = GetMainRebarArr(FALSE, 0);
	auto countAt = [&](long nShape) {
		long n = 0;
		for (long c = 0; c < nCycles; ++c)
			n += GetRebarsuAtPlanArr(pPlan, c, nShape, 0);
		return n;
	};
	auto lowerBar = [&](const CString& sName, long nType, double dDia, double dCTC, long nEa) {
		ScheduleBar b;
		b.sName = sName;
		b.sMark = FormatScheduleMark(m_nMarkCounter, 0, TRUE);
		b.bMain = 1;
		b.nType = nType;
		b.dDia = dDia;
		b.bSplice = true;
		b.dCover = m_dCoverDn;
		b.dCTC = dCTC * 0.5;
		b.nGroup = 0;
		b.nEa = nEa;
		return b;
	};
	const double ctcCant = m_dCTCRebar[4][0], ctcCen = m_dCTCRebar[4][2];
	const bool bDivided = m_bDivideMainAtCantHunch != 0 && p->IsCantileverHunch();

	// The two outer girders, left then right.
	for (int side = 0; side < 2; ++side)
	{
		const bool bLeft = side == 0;
		long nGir = 0, nCant = 0;
		const _REBAR_SHAPE* pGir =
		    FindShape(shapes, bLeft ? deck_names::kShapeLeftGirderTop : deck_names::kShapeRightGirderTop, &nGir);
		const char* szGirBar = bLeft ? deck_names::kGenOuterGirderLowerLeft : deck_names::kGenOuterGirderLowerRight;
		// The shapes are divided at the cantilever haunch only where the
		// cantilever has one; elsewhere the girder shape runs from the slab
		// edge and is listed whole, as without the option.
		if (bDivided)
		{
			const _REBAR_SHAPE* pCant =
			    FindShape(shapes, bLeft ? deck_names::kShapeLeftCantTop : deck_names::kShapeRightCantTop, &nCant);
			ScheduleBar girder, cant;
			bool bGirder = false, bCant = false;
			// Each of the two bars counts the plan bars of its own shape: a
			// shape left out of a cycle has no bars there.
			if (pGir != nullptr && pGir->m_xyArrShape.GetSize() >= 4)
			{
				const CDPointArray& q = pGir->m_xyArrShape;
				girder = lowerBar(szGirBar, 84, pGir->m_dValue, ctcCant, countAt(nGir));
				girder.dLen[0] = Seg(q, 0);
				girder.dLen[1] = Seg(q, 1);
				girder.dLen[2] = Seg(q, 2);
				girder.dX1 = bLeft ? Ang(q[0] - q[1]) : 180.0 - Ang(q[0] - q[1]);
				girder.dX2 = bLeft ? 180.0 - Ang(q[3] - q[2]) : Ang(q[3] - q[2]);
				bGirder = true;
			}
			if (pCant != nullptr && pCant->m_xyArrShape.GetSize() >= 3)
			{
				const CDPointArray& q = pCant->m_xyArrShape;
				cant = lowerBar(bLeft ? deck_names::kGenOuterCantLowerLeft : deck_names::kGenOuterCantLowerRight, 2,
				                pCant->m_dValue, ctcCant, countAt(nCant));
				cant.dLen[0] = Seg(q, 0);
				cant.dLen[1] = Seg(q, 1);
				bCant = true;
			}
			// Two different bars: each row takes its own number (the
			// cantilever piece's is taken once the girder piece is listed),
			// so that a locked row never overwrites the other one.
			if (bGirder && AddScheduleRebar(pList, girder))
				++m_nMarkCounter;
			cant.sMark = FormatScheduleMark(m_nMarkCounter, 0, TRUE);
			if (bCant && AddScheduleRebar(pList, cant))
				++m_nMarkCounter;
			continue;
		}
		if (pGir == nullptr || pGir->m_xyArrShape.GetSize() < 5)
			continue;
		const CDPointArray& q = pGir->m_xyArrShape;
		const bool bLong = Dist(q[0], q[1]) > 10.0;
		ScheduleBar b = lowerBar(szGirBar, bLong ? 24 : 84, pGir->m_dValue, ctcCant, countAt(nGir));
		const INT_PTR first = bLong ? 0 : 1;
		for (INT_PTR i = 0; i < (bLong ? 4 : 3); ++i)
			b.dLen[i] = Seg(q, first + i);
		b.dX1 = bLeft ? Ang(q[1] - q[2]) : 180.0 - Ang(q[1] - q[2]);
		b.dX2 = bLeft ? 180.0 - Ang(q[4] - q[3]) : Ang(q[4] - q[3]);
		if (AddScheduleRebar(pList, b))
			++m_nMarkCounter;
	}

	// Between the girders over the cross beams.
	long nCB = 0;
	if (const _REBAR_SHAPE* pCB = FindShape(shapes, deck_names::kShapeCrossBeamTopAll, &nCB);
	    pCB != nullptr && pCB->m_xyArrShape.GetSize() >= 2)
	{
		// The bar is the cross-beam shape's own: its diameter and its plan
		// bars, wherever the shape stands in the section's list.
		const CDPointArray& q = pCB->m_xyArrShape;
		ScheduleBar b = lowerBar(deck_names::kGenCenterCrossBeamLower, 1, pCB->m_dValue, ctcCen, countAt(nCB));
		b.dLen[0] = Dist(q[0], q[q.GetSize() - 1]);
		if (AddScheduleRebar(pList, b))
			++m_nMarkCounter;
	}

	// One bar for all interior girders, with the range of its lengths.
	if (p->GetGirdersu() < 3)
		return;
	double dMax[3] = {0.0, 0.0, 0.0}, dMin[3] = {1.0e7, 1.0e7, 1.0e7};
	long nEa = 0;
	double dDia = 0.0;
	bool bAny = false;
	for (long g = 1; g + 1 < p->GetGirdersu(); ++g)
	{
		CString sName;
		sName.Format(deck_names::kFmtShapeGirderTop, static_cast<int>(g));
		long nIdx = 0;
		const _REBAR_SHAPE* pShape = FindShape(shapes, sName, &nIdx);
		if (pShape == nullptr || pShape->m_xyArrShape.GetSize() < 4)
			continue;
		if (pShape->m_nValue1 != 0)
			nEa += countAt(nIdx);
		for (INT_PTR i = 0; i < 3; ++i)
		{
			const double len = Seg(pShape->m_xyArrShape, i);
			dMax[i] = std::max(dMax[i], len);
			dMin[i] = std::min(dMin[i], len);
		}
		dDia = pShape->m_dValue;
		bAny = true;
	}
	if (!bAny)
		return;
	ScheduleBar b = lowerBar(deck_names::kGenCenterGirderLower, 84, dDia, ctcCen, nEa);
	for (int i = 0; i < 3; ++i)
	{
		b.dLen[i] = dMax[i];
		b.dLenMin[i] = dMin[i];
	}
	if (AddScheduleRebar(pList, b))
		++m_nMarkCounter;
}

// ---- Skew-zone bars.

void CRimvoData::MakeRebarJewon_Skew(RebarSchedule* pList, BOOL bStt)
{
	using namespace deck_schedule;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return;
	const double s = std::fabs((bStt ? p->GetAngleStt(-1) : p->GetAngleEnd(-1)).y);
	if (s < 1.0e-9)
		return;  // a slab end parallel to the alignment has no skew zone to measure
	// Each slab end shares its bars among the cycles of its own skew
	// section: a square start holds none while a skewed end still does.
	const long nSection = bStt ? SECTION_SKEW_STT : SECTION_SKEW_END;
	const long nCycles = GetRebarCycleSuBySection(nSection);
	const BOOL bSingle = nCycles == 1;
	const long base = m_nMarkCounter;
	CDPointArray& total = m_arrCTCSabogang[bStt ? 2 : 3];  // from the slab-end cover
	const long nTotal = GetSuRebarArray(&total, TRUE);
	const char* fmt[2][2] = {
	    {bSingle ? deck_names::kFmtSkewSttUpper : deck_names::kFmtSkewSttUpperCycle,
	     bSingle ? deck_names::kFmtSkewSttLower : deck_names::kFmtSkewSttLowerCycle},
	    {bSingle ? deck_names::kFmtSkewEndUpper : deck_names::kFmtSkewEndUpperCycle,
	     bSingle ? deck_names::kFmtSkewEndLower : deck_names::kFmtSkewEndLowerCycle}};
	for (long c = 0; c < nCycles; ++c)
	{
		m_nMarkCounter = base;  // the cycles share their numbers
		const long nEa = static_cast<long>(GetRebarsuAtCycle(nTotal, c, nCycles));
		try
		{
			for (int face = 0; face < 2; ++face)
			{
				const ShapeList shapes = GetNewRebarShapeArrBySection(nSection, c, face == 0);
				for (size_t k = 0; k < shapes.size(); ++k)
				{
					const MainShapeBar g = MeasureMainShape(MainShapeKind::kSkew, face, m_nTypeMainRebarUp,
					                                        shapes.size(), k, shapes[k].m_xyArrShape, 1.0 / s);
					if (!g.bValid)
						continue;
					ScheduleBar b = MainShapeScheduleBar(*this, g, FormatScheduleMark(m_nMarkCounter, c, bSingle),
					                                     shapes[k].m_dValue, face, m_dCoverUp);
					b.sName.Format(fmt[bStt ? 0 : 1][face], static_cast<int>(k + 1), static_cast<int>(c + 1));
					b.nEa = nEa;
					if (AddScheduleRebar(pList, b))
						++m_nMarkCounter;
				}
			}
		}
		catch (const std::out_of_range&)
		{
			// A cycle beyond the skew shape store: no bars for it.
		}
	}
}

void CRimvoData::MakeRebarJewon_SkewMainRebar(RebarSchedule* pList, BOOL bStt)
{
	const CRimvoBridge* p = GetBridgeLink();
	const int end = bStt ? 0 : 1;
	for (int face = 0; face < 2; ++face)
	{
		const std::vector<_REBAR_PLAN>* pPlan = GetMainRebarArrAtSkew(bStt, face == 0, 0);
		if (pPlan == nullptr || pPlan->size() <= 1)
			continue;
		double dMax = 0.0, dMin = 1.0e7;
		for (const _REBAR_PLAN& r : *pPlan)
		{
			const double len = deck_schedule::Dist(CDPoint(r.m_tvLine.m_v1.x, r.m_tvLine.m_v1.y),
			                                       CDPoint(r.m_tvLine.m_v2.x, r.m_tvLine.m_v2.y));
			dMax = std::max(dMax, len);
			dMin = std::min(dMin, len);
		}
		ScheduleBar b;
		b.sMark = FormatScheduleMark(m_nMarkCounter, 0, TRUE);
		b.bMain = 1;
		b.dLen[0] = dMax;
		b.dLenMin[0] = dMin;
		b.bSplice = true;
		b.nGroup = 0;
		if (face == 0)
		{
			b.sName = bStt ? deck_names::kSkewMainSttUpper : deck_names::kSkewMainEndUpper;
			b.nType = 1;
			b.dDia = m_dDiaRebar[1][0];
			b.dCover = m_dCoverUp;
			b.dCTC = m_dCTCRebar[2][0] * 0.5;
			b.nEa = GetSuRebarArray(&m_arrCTCMainRebarSkew[end], TRUE);  // left edge, from the block-out
		}
		else
		{
			b.sName = bStt ? deck_names::kSkewMainSttLower : deck_names::kSkewMainEndLower;
			b.nType = 2;
			b.dDia = m_dDiaRebar[7][0];
			const CRimvoBridge::SlabDims dims = p ? p->GetSlabDims() : CRimvoBridge::SlabDims();
			const double T1 = p ? p->GetThickSlabLeft() : 0.0;
			b.dLen[1] = T1 + (bStt ? dims.dDs : dims.dDe) - m_dCoverUp - m_dCoverDn;
			b.dCover = m_dCoverDn;
			b.dCTC = m_dCTCRebar[6][0] * 0.5;
			b.nEa = GetSuRebarArray(&m_arrCTCMainRebarSkew[2 + end], TRUE);  // left edge, block-out cut off
		}
		if (AddScheduleRebar(pList, b))
			++m_nMarkCounter;
	}
}
