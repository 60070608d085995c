// The deck bar schedule: the driver that rebuilds both schedules with the
// locked bars carried over, the one routine that writes a generated bar,
// and the end-zone and general-zone main bars.

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoScheduleTools.h"

#include "common/text/Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace deck_schedule
{
double Dist(const CDPoint& a, const CDPoint& b)
{
	return (a - b).GetLength();
}

double CtcMainDan(const CRimvoData& d, int nFace, int nSide)
{
	return d.m_dCTCRebar[nFace == 0 ? 2 : 6][SideIndex(nSide)];
}

CRimvoData::ScheduleBar MainShapeScheduleBar(const CRimvoData& d, const MainShapeBar& g, const CString& sMark,
                                             double dDia, int nFace, double dCover)
{
	CRimvoData::ScheduleBar b;
	b.sMark = sMark;
	b.bMain = 1;
	b.nType = g.nType;
	b.dDia = dDia;
	b.dLen[0] = g.dA;
	b.dLen[1] = g.dB;
	b.bSplice = true;
	b.dCover = dCover;
	b.dCTC = CtcMainDan(d, nFace, g.nSide) * 0.5;
	b.nGroup = 0;
	return b;
}

MainShapeBar MeasureMainShape(MainShapeKind kind, int nFace, int nTypeUp, size_t n, size_t k, const CDPointArray& p,
                              double dFactor)
{
	MainShapeBar r;
	const INT_PTR m = p.GetSize() - 1;
	if (m < 1 || n == 0 || k >= n)
		return r;
	r.bValid = true;
	// Upper general bars measure the horizontal projection, lower general
	// bars the true distance.
	const bool bTrue = kind == MainShapeKind::kGeneral && nFace == 1;
	auto len = [&](INT_PTR a, INT_PTR b) { return bTrue ? Dist(p[a], p[b]) : std::fabs(p[a].x - p[b].x); };
	const bool bBent = nTypeUp != nFace;  // the face that carries the leg at the slab edge
	const bool bMiddle = n >= 3 && k != 0 && k != n - 1;
	if (bMiddle)
	{
		r.nType = 1;
		r.dA = len(0, m) * dFactor;
		r.nSide = 2;
		return r;
	}
	r.nSide = k == 0 ? 0 : 1;
	r.dB = bBent ? Round(Dist(p[0], p[1]), 0) : 0.0;
	if (n == 1)
	{
		r.nType = bBent ? 3 : 1;
		r.dA = (kind == MainShapeKind::kEnd ? len(1, m) : len(1, m - 1)) * dFactor;
		return r;
	}
	r.dA = len(1, m) * dFactor;
	if (n == 2)
		r.nType = bBent ? 2 : 1;
	else if (kind == MainShapeKind::kEnd)
		r.nType = nFace == 0 ? 2 : (bBent ? 2 : 1);
	else if (kind == MainShapeKind::kGeneral)
		r.nType = nFace == 1 ? 2 : (bBent ? 2 : 1);
	else
		r.nType = 2;
	return r;
}

bool IsLowerGeneralListedApart(const CRimvoData& d, const CRimvoBridge* p)
{
	const bool bPlainLower = !d.IsBridgeHasSlabHunch() || (p != nullptr && p->GetGirdersu() == 1);
	if (!bPlainLower)
		return true;
	const double C = p != nullptr ? p->GetSlabDims().dDs : 0.0;
	return C > 0.0 || (C == 0.0 && !d.IsSameMainRebarDanGen(FALSE));
}
}  // namespace deck_schedule

// ---- Writing one bar and its mark.

CString CRimvoData::FormatScheduleMark(long nNumber, long nCycle, BOOL bSingleCycle)
{
	CString s;
	if (bSingleCycle)
		s.Format(deck_names::kFmtMark, static_cast<int>(nNumber));
	else
		s.Format(deck_names::kFmtMarkCycle, static_cast<int>(nNumber), static_cast<int>(nCycle + 1));
	return s;
}

BOOL CRimvoData::AddScheduleRebar(RebarSchedule* pList, const ScheduleBar& bar)
{
	if (pList == nullptr || (bar.nEa <= 0 && !(bar.dEa > 0.0)))
		return FALSE;
	auto pRB = std::make_unique<CRebar>();
	pRB->m_sDescription = bar.sName;
	pRB->m_sMark = bar.sMark;
	pRB->m_bMainRebar = bar.bMain;
	pRB->m_dFy = bar.dFy < 0.0 ? m_dFy * 100.0 : bar.dFy;
	pRB->m_nTypeRebar = bar.nType;
	pRB->m_dDia = bar.dDia;
	double* full[4] = {&pRB->m_dLengthA, &pRB->m_dLengthB, &pRB->m_dLengthC, &pRB->m_dLengthD};
	double* low[4] = {&pRB->m_dLengthMinA, &pRB->m_dLengthMinB, &pRB->m_dLengthMinC, &pRB->m_dLengthMinD};
	for (int i = 0; i < 4; ++i)
	{
		*full[i] = Round(bar.dLen[i], 0);
		*low[i] = Round(bar.dLenMin[i], 0);
	}
	pRB->m_dRadius = Round(bar.dRadius, 0);
	pRB->m_dX1 = Round(bar.dX1, 0);
	pRB->m_dX2 = Round(bar.dX2, 0);
	pRB->m_dRateAdd = m_AddRate.GetOneAddRate(pRB->m_dDia, pRB->m_bMainRebar);
	if (bar.bSplice)
		SetLengthRebar(pRB.get(), 1, bar.dCover, bar.dCTC, 2, 1);
	pRB->m_dLengthE = Round(bar.dLenE, 0);
	if (bar.nJoint != 0 || bar.dLengthJoint != 0.0)
	{
		pRB->m_dLengthJoint = bar.dLengthJoint;
		pRB->m_nJoint = bar.nJoint;
	}
	pRB->m_nGroup = bar.nGroup;
	pRB->m_nEa = bar.nEa;
	pRB->m_dEa = bar.dEa;
	pList->Add(pRB.release());
	return TRUE;
}

// ---- The driver.

namespace deck_schedule
{
bool IsHandAdded(const CRebar& rb)
{
	int n = 0;
	char tail = 0;
	return std::sscanf(rb.m_sMark, "ADD%d%c", &n, &tail) == 1;
}

KeptBars KeepLocked(const CTypedPtrArray<CObArray, CRebar*>& list)
{
	KeptBars kept;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (const CRebar* pRB = list.GetAt(i); pRB != nullptr && (pRB->m_bLock != 0 || IsHandAdded(*pRB)))
			kept.push_back(std::make_unique<CRebar>(pRB));
	return kept;
}

void MergeKept(CTypedPtrArray<CObArray, CRebar*>& list, const KeptBars& kept)
{
	for (const auto& pKept : kept)
	{
		bool bFound = false;
		for (INT_PTR i = 0; i < list.GetSize(); ++i)
		{
			CRebar* pRB = list.GetAt(i);
			if (pRB != nullptr && std::strcmp(pRB->m_sMark, pKept->m_sMark) == 0)
			{
				*pRB = *pKept;
				bFound = true;
			}
		}
		if (!bFound)
		{
			auto pCopy = std::make_unique<CRebar>(pKept.get());
			list.Add(pCopy.release());
		}
	}
}

// The member takes the rows of the built list; the old rows are deleted.
void TakeRows(CRimvoData::RebarSchedule& member, CRimvoData::RebarSchedule& built)
{
	for (INT_PTR i = 0; i < member.GetSize(); ++i)
		delete member.GetAt(i);
	member.RemoveAll();
	member.Append(built);
	built.RemoveAll();
}
}  // namespace deck_schedule

void CRimvoData::MakeRebarJewon()
{
	using namespace deck_schedule;
	const KeptBars keptDeck = KeepLocked(m_arrRebarJewon);
	const KeptBars keptGuard = KeepLocked(m_arrRebarJewonGuard);
	RebarSchedule deck, guard;
	m_nMarkCounter = 1;
	m_AddRate.m_dFyBase = m_dFy * 100.0;

	MakeRebarJewon_Main_Danbu(&deck);
	MakeRebarJewon_Main_GenNoHunch(&deck);
	MakeRebarJewon_Main_GenLowerAtHunch(&deck);
	// Skew reinforcing bars where the table from the block-out has entries.
	if (m_arrCTCSabogang[0].GetSize() > 0)
		MakeRebarJewon_Skew(&deck, TRUE);
	if (m_arrCTCSabogang[1].GetSize() > 0)
		MakeRebarJewon_Skew(&deck, FALSE);
	MakeRebarJewon_SkewMainRebar(&deck, TRUE);
	MakeRebarJewon_SkewMainRebar(&deck, FALSE);
	for (long j = 0; j < static_cast<long>(m_arrRebarCycleJongLeft.size()); ++j)
		MakeRebarJewon_Beryuk(&deck, j);
	if (IsBridgeHasCrossBeam() && IsBridgeHasSlabHunch())
		MakeRebarJewon_CrossBeam(&deck);
	if (IsBridgeHasStringer() && IsBridgeHasSlabHunch())
		MakeRebarJewon_Stringer(&deck);
	MakeRebarJewon_Etc(&deck);
	MergeKept(deck, keptDeck);

	if (m_nOptionJewon == 0 || m_nOptionJewon == 1)
		MakeRebarJewon_GuardFence(&guard, m_nOptionJewon);
	MergeKept(guard, keptGuard);

	TakeRows(m_arrRebarJewon, deck);
	TakeRows(m_arrRebarJewonGuard, guard);
}


// ---- End-zone and general-zone main bars.

void CRimvoData::MakeRebarJewon_Main_Danbu(RebarSchedule* pList)
{
	using namespace deck_schedule;
	const long nCycles = GetRebarCycleSuBySection(SECTION_DAN);
	const BOOL bSingle = nCycles == 1;
	const int T = m_nTypeMainRebarUp;
	const CRimvoBridge* p = GetBridgeLink();
	const bool bLowerGeneralApart = IsLowerGeneralListedApart(*this, p);
	for (long c = 0; c < nCycles; ++c)
	{
		m_nMarkCounter = 1;
		try
		{
			for (int face = 0; face < 2; ++face)
			{
				const ShapeList shapes = GetNewRebarShapeArrBySection(SECTION_DAN, c, face == 0);
				std::vector<_REBAR_PLAN>* pPlan = GetMainRebarArr(face == 0, 0);
				for (size_t k = 0; k < shapes.size(); ++k)
				{
					const MainShapeBar g = MeasureMainShape(MainShapeKind::kEnd, face, T, shapes.size(), k,
					                                        shapes[k].m_xyArrShape, 1.0);
					if (!g.bValid)
						continue;
					ScheduleBar b = MainShapeScheduleBar(*this, g, FormatScheduleMark(m_nMarkCounter, c, bSingle),
					                                     shapes[k].m_dValue, face, m_dCoverUp);
					b.sName.Format(face == 0 ? (bSingle ? deck_names::kFmtDanUpper : deck_names::kFmtDanUpperCycle)
					                         : (bSingle ? deck_names::kFmtDanLower : deck_names::kFmtDanLowerCycle),
					               static_cast<int>(k + 1), static_cast<int>(c + 1));
					b.nEa = GetRebarsuAtPlanArr(pPlan, c, static_cast<long>(k), 1) +
					        GetRebarsuAtPlanArr(pPlan, c, static_cast<long>(k), -1);
					if (face == 1 && !bLowerGeneralApart)
						b.nEa += GetRebarsuAtPlanArr(pPlan, c, static_cast<long>(k), 0);
					if (AddScheduleRebar(pList, b))
						++m_nMarkCounter;
				}
			}
		}
		catch (const std::out_of_range&)
		{
			// A cycle beyond the shape store: no bars for it.
		}
	}
	// One row for the bars of a table laid at nEnds slab ends.
	auto addEndBar = [&](const char* szName, double dDia, CDPointArray& table, long nEnds) {
		if (table.GetSize() == 0 || p == nullptr || nEnds <= 0)
			return;
		ScheduleBar b;
		b.sName = szName;
		b.sMark = FormatScheduleMark(m_nMarkCounter, 0, TRUE);
		b.bMain = 1;
		b.nType = 1;
		b.dDia = dDia;
		b.dLen[0] = p->GetWidthAct(p->GetSSS(-1, 1)) - 2.0 * m_dCoverSd;
		b.bSplice = true;
		b.dCover = m_dCoverDn;
		b.dCTC = table[0].y;
		b.nGroup = 0;
		b.nEa = nEnds * GetSuRebarArray(&table, TRUE);
		if (AddScheduleRebar(pList, b))
			++m_nMarkCounter;
	};
	if (m_nOption2 != 0)
		addEndBar(deck_names::kDanHunchMain, m_dOption2, m_arrCTCBeryukDanHunch, 2);
	// The lower main bars under an expansion joint lie in the thickened
	// slab end: once for every end whose taper depth C is positive.
	if (p != nullptr)
	{
		const CRimvoBridge::SlabDims dims = p->GetSlabDims();
		const long nTaperedEnds = (dims.dDs > 0.0 ? 1 : 0) + (dims.dDe > 0.0 ? 1 : 0);
		addEndBar(deck_names::kSinchukLowerMain, m_dDiaRebar[7][2], m_arrCTCSinchuk, nTaperedEnds);
	}
}

void CRimvoData::MakeRebarJewon_Main_GenNoHunch(RebarSchedule* pList)
{
	using namespace deck_schedule;
	const long nCycles = GetRebarCycleSuBySection(SECTION_CEN);
	if (nCycles == 0)
		return;
	const BOOL bSingle = nCycles == 1;
	const int T = m_nTypeMainRebarUp;
	const CRimvoBridge* p = GetBridgeLink();
	auto face = [&](int nFace) {
		const char* szFmt = nFace == 0 ? (bSingle ? deck_names::kFmtGenUpper : deck_names::kFmtGenUpperCycle)
		                               : (bSingle ? deck_names::kFmtGenLower : deck_names::kFmtGenLowerCycle);
		std::vector<_REBAR_PLAN>* pPlan = GetMainRebarArr(nFace == 0, 0);
		size_t nLastShapes = 0;
		for (long c = 0; c < nCycles; ++c)
		{
			long base = m_nMarkCounter;  // every cycle starts from the same number
			try
			{
				const ShapeList shapes = GetNewRebarShapeArrBySection(SECTION_CEN, c, nFace == 0);
				nLastShapes = shapes.size();
				for (size_t k = 0; k < shapes.size(); ++k)
				{
					const MainShapeBar g = MeasureMainShape(MainShapeKind::kGeneral, nFace, T, shapes.size(), k,
					                                        shapes[k].m_xyArrShape, 1.0);
					if (!g.bValid)
						continue;
					const double dCover = nFace == 0 ? m_dCoverUp : m_dCoverDn;
					ScheduleBar b =
					    MainShapeScheduleBar(*this, g, FormatScheduleMark(base, c, bSingle), shapes[k].m_dValue, nFace, dCover);
					b.sName.Format(szFmt, static_cast<int>(k + 1), static_cast<int>(c + 1));
					b.nEa = GetRebarsuAtPlanArr(pPlan, c, static_cast<long>(k), 0);
					if (AddScheduleRebar(pList, b))
						++base;
				}
			}
			catch (const std::out_of_range&)
			{
				nLastShapes = 0;  // a cycle beyond the shape store: no bars for it
			}
		}
		m_nMarkCounter += static_cast<int>(nLastShapes);
	};
	face(0);
	// The lower face here only where no haunched-deck lower bars are made
	// and the end-zone rows do not stand for it.
	const bool bPlainLower = !IsBridgeHasSlabHunch() || (p != nullptr && p->GetGirdersu() == 1);
	if (bPlainLower && IsLowerGeneralListedApart(*this, p))
		face(1);
}

