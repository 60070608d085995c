// Bar list of the binding concrete of TU girders: one record per kind of bar
// and girder, marked "number-girder" with the number restarting at 1 for
// every girder; the weight figures; bars added by hand.
#include "VelmoData/deckdata/RimvoDataTU.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoScheduleTools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <stdexcept>

namespace rimvo_tu_schedule
{
double RoundMm(double d)
{
	return std::floor(d + 0.5);
}

double BarLength(const CTwinVector& tv)
{
	const double dx = tv.m_v2.x - tv.m_v1.x, dy = tv.m_v2.y - tv.m_v1.y, dz = tv.m_v2.z - tv.m_v1.z;
	return RoundMm(std::sqrt(dx * dx + dy * dy + dz * dz));
}

CString Name(const char* fmt, long nG)
{
	CString s;
	s.Format(fmt, static_cast<int>(nG + 1));
	return s;
}

// Puts the deck's concrete strength back however the run ends.
class FckSwap
{
public:
	FckSwap(CRimvoData* pDeck, double dFck) : m_pDeck(pDeck)
	{
		if (m_pDeck)
		{
			m_dKept = m_pDeck->m_dFck;
			m_pDeck->m_dFck = dFck;
		}
	}
	~FckSwap()
	{
		if (m_pDeck)
			m_pDeck->m_dFck = m_dKept;
	}
	FckSwap(const FckSwap&) = delete;
	FckSwap& operator=(const FckSwap&) = delete;

private:
	CRimvoData* m_pDeck;
	double m_dKept = 0.0;
};

// One bar of the list before it is made a record.
struct BarRow
{
	const char* fmt = nullptr;
	long nType = 1;
	double dDia = 0.0;
	double dA = 0.0, dB = 0.0, dC = 0.0, dMinA = 0.0;
	long nCount = 0;
	double dCover = 0.0, dCTC = 0.0;
};
}  // namespace rimvo_tu_schedule

void CRimvoDataTU::MakeRebarJewonTU()
{
	CRimvoBridge* p = GetBridgeLink();
	rimvo_tu_schedule::FckSwap swap(m_pDeckData, p ? p->GetFckBindConc() * 0.1 : (m_pDeckData ? m_pDeckData->m_dFck : 0.0));
	// What the user added or locked survives the rebuild.
	const deck_schedule::KeptBars kept = deck_schedule::KeepLocked(m_arrRebarJewonTU);
	ClearRebars();
	struct MergeAtEnd
	{
		CRimvoDataTU* pTU;
		const deck_schedule::KeptBars& kept;
		~MergeAtEnd() { deck_schedule::MergeKept(pTU->m_arrRebarJewonTU, kept); }
	} mergeAtEnd{this, kept};
	if (p == nullptr)
		return;
	const long nGirders = std::min(p->GetGirdersu(), static_cast<long>(kMaxGirders));
	// Shapes older than the girders are rebuilt first.
	if (static_cast<long>(m_arrRebarShapeStrup.size()) < nGirders)
		MakeShapeStrupRebarTU();
	for (long g = 0; g < nGirders; ++g)
	{
		if (GetLineInfo(g) == nullptr)
			continue;
		try
		{
			BuildRebarsOfGirder(g, nGirders);
		}
		catch (const std::out_of_range&)
		{
			// The girder's shapes are missing: it gets no bars.
		}
	}
}

void CRimvoDataTU::BuildRebarsOfGirder(long g, long)
{
	using namespace deck_names;
	using rimvo_tu_schedule::BarLength;
	using rimvo_tu_schedule::BarRow;
	using rimvo_tu_schedule::Name;
	using rimvo_tu_schedule::RoundMm;
	CRimvoBridge* p = GetBridgeLink();
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	const double S = m_dCTCBasic, EZ = m_dLengthEndZone;
	const double Uc = m_dCoverUp, Dc = m_dCoverDn, Sc = m_dCoverSd;
	const long E = m_nDivJong;
	const double aG = E > 0 ? (bc.dB - 2.0 * Sc) / E : 0.0;
	const long n = m_nQtyAnchor;
	const double dAlpha = p->GetGirderEndChamferAngle();
	const CDPoint A1 = p->GetAAA(-1, 1), A9 = p->GetAAA(-1, 9);
	const double th1 = A1.GetAngleRadian() * 57.29577951308232, th9 = A9.GetAngleRadian() * 57.29577951308232;
	const bool f1 = th1 <= dAlpha, f3 = th1 >= 180.0 - dAlpha, f2 = th9 <= dAlpha, f4 = th9 >= 180.0 - dAlpha;
	const bool bChamStt = f1 || f3, bChamEnd = f2 || f4;
	const double y1 = A1.y != 0.0 ? A1.y : 1.0, y9 = A9.y != 0.0 ? A9.y : 1.0;

	long W = 1;
	auto add = [&](const BarRow& row) {
		if (row.nCount <= 0)
			return;
		CRebar* pRB = new CRebar;
		pRB->m_nGroup = 5;
		pRB->m_bMainRebar = 1;
		pRB->m_dFy = m_pDeckData ? m_pDeckData->m_dFy * 100.0 : 0.0;
		pRB->m_dRateAdd = m_pDeckData ? m_pDeckData->m_AddRate.GetOneAddRate(row.dDia, 1) : 0.0;
		pRB->m_sDescription = Name(row.fmt, g);
		pRB->m_sMark.Format(kFmtTUBarMark, static_cast<int>(W), static_cast<int>(g + 1));
		pRB->m_nTypeRebar = row.nType;
		pRB->m_dDia = row.dDia;
		pRB->m_dLengthA = RoundMm(row.dA);
		pRB->m_dLengthB = RoundMm(row.dB);
		pRB->m_dLengthC = RoundMm(row.dC);
		pRB->m_dLengthMinA = RoundMm(row.dMinA);
		pRB->m_nEa = row.nCount;
		if (m_pDeckData)
			m_pDeckData->SetLengthRebar(pRB, 1, row.dCover, row.dCTC, 2, 1);
		m_arrRebarJewonTU.Add(pRB);
		++W;
	};
	// A pair of longitudinal shapes: the longer rounded length and the
	// shorter one, each less the two end zones.
	auto pair = [&](const char* fmtL, const char* fmtR, int i0, int i1, double& dA, double& dMinA) {
		const CDPointArray l = GetRebarShapeByJongName(g, Name(fmtL, g));
		const CDPointArray r = GetRebarShapeByJongName(g, Name(fmtR, g));
		if (l.GetSize() <= i1 || r.GetSize() <= i1)
			return false;
		const double a = RoundMm(std::fabs(l[i1].x - l[i0].x) - 2.0 * EZ);
		const double b = RoundMm(std::fabs(r[i1].x - r[i0].x) - 2.0 * EZ);
		dA = std::max(a, b);
		dMinA = std::min(a, b);
		return true;
	};
	// A longitudinal row measured on its pair of shapes: nCount bars at the
	// cover, spaced as in the general zone; none without the shapes.
	auto longRow = [&](BarRow r, const char* fmtL, const char* fmtR, int i0, int i1, long nCount, double dCover) {
		if (!pair(fmtL, fmtR, i0, i1, r.dA, r.dMinA))
			return;
		r.nCount = nCount;
		r.dCover = dCover;
		r.dCTC = aG / 2.0;
		add(r);
	};

	const CDPointArray pS = GetRebarShapeByStrupName(g, Name(kFmtTUStrupGeneral, g));
	const CDPointArray qS = GetRebarShapeByStrupName(g, Name(kFmtTUStrupEnd, g));
	// 1. General stirrups.
	if (pS.GetSize() >= 4)
	{
		BarRow r{kFmtTUStrupGeneral, 16, m_dDiaStrup};
		r.dA = std::fabs(pS[3].x - pS[2].x);
		r.dB = std::fabs(pS[2].y - pS[1].y);
		r.dC = std::fabs(pS[1].x - pS[0].x);
		r.nCount = static_cast<long>(m_tvArrPlanMain[g].GetSize()) - 2;
		r.dCover = Dc;
		r.dCTC = S / 2.0;
		add(r);
	}
	// 2, 3. End stirrups, in halves at a chamfered end.
	if (qS.GetSize() >= 3)
	{
		const double W1 = std::fabs(qS[2].x - qS[1].x), H1 = std::fabs(qS[1].y - qS[0].y);
		auto endStrup = [&](const char* fmt, double dA) {
			BarRow r{fmt, 17, m_dDiaStrup, dA, H1, 100.0};
			r.nCount = 1;
			r.dCover = Dc;
			r.dCTC = S / 2.0;
			add(r);
		};
		if (!bChamStt)
			endStrup(kFmtTUBarStrupEndStt, W1);
		else
		{
			endStrup(kFmtTUBarStrupEndStt1, f1 ? W1 / 2.0 / y1 : W1 / 2.0);
			endStrup(kFmtTUBarStrupEndStt2, f1 ? W1 / 2.0 : W1 / 2.0 / y1);
		}
		if (!bChamEnd)
			endStrup(kFmtTUBarStrupEndEnd, W1);
		else
		{
			endStrup(kFmtTUBarStrupEndEnd1, f2 ? W1 / 2.0 : W1 / 2.0 / y9);
			endStrup(kFmtTUBarStrupEndEnd2, f2 ? W1 / 2.0 / y9 : W1 / 2.0);
		}
	}
	// 4. End side bars.
	{
		BarRow r{kFmtTUBarSideEnd, 4, m_dDiaJongSd, bc.dB - 2.0 * Sc, EZ, EZ};
		r.nCount = 2;
		r.dCover = Sc;
		r.dCTC = (bc.dH - Uc - Dc) / 2.0;
		add(r);
	}
	// 5 to 8. Longitudinal bars measured without the end zones.
	longRow({kFmtTUBarSideGeneral, 1, m_dDiaJongSd}, kFmtTUShapeSideL, kFmtTUShapeSideR, 0, 1, 2, Sc);
	{
		BarRow r{kFmtTUBarBottom, 3, m_dDiaJongDn};
		if (pair(kFmtTUShapeBottomL, kFmtTUShapeBottomR, 1, 2, r.dA, r.dMinA))
		{
			const CDPointArray br = GetRebarShapeByJongName(g, Name(kFmtTUShapeBottomR, g));
			r.dB = std::fabs(br[1].y - br[0].y);
			r.nCount = E % 2 == 0 ? E - 2 : E - 1;
			r.dCover = Dc;
			r.dCTC = aG / 2.0;
			add(r);
		}
	}
	longRow({kFmtTUBarCorner, 1, m_dDiaJongCorner}, kFmtTUShapeCornerUpL, kFmtTUShapeCornerUpR, 0, 1, 4, Uc);
	longRow({kFmtTUBarTop, 1, m_dDiaJongUp}, kFmtTUShapeTopL, kFmtTUShapeTopR, 0, 1, E - 1, Uc);
	// 9, 10. Skew-parallel bars, or the halves of cut bars and the whole bars.
	auto skewRows = [&](bool bStt) {
		const bool bCham = bStt ? bChamStt : bChamEnd;
		if (!bCham)
		{
			const CTwinVectorArray& bars = bStt ? m_tvArrPlanSabogangStt[g] : m_tvArrPlanSabogangEnd[g];
			if (bars.GetSize() == 0)
				return;
			BarRow r{bStt ? kFmtTUBarSkewStt : kFmtTUBarSkewEnd, 1, m_dDiaSabogang, BarLength(bars.GetAt(0))};
			r.nCount = static_cast<long>(bars.GetSize());
			r.dCover = Dc;
			r.dCTC = S / 4.0;
			add(r);
			return;
		}
		const CTwinVectorArray* pCham = bStt ? m_tvArrPlanChamferStt : m_tvArrPlanChamferEnd;
		const CTwinVectorArray& halves = pCham[3 * g + 1];
		if (halves.GetSize() > 0)
		{
			BarRow r{bStt ? kFmtTUBarSkewStt1 : kFmtTUBarSkewEnd1, 1, m_dDiaSabogang};
			r.dA = BarLength(halves.GetAt(halves.GetSize() - 1));
			r.dMinA = BarLength(halves.GetAt(0));
			r.nCount = static_cast<long>(halves.GetSize());
			r.dCover = Dc;
			r.dCTC = S / 4.0;
			add(r);
		}
		const CTwinVectorArray& whole = pCham[3 * g];
		if (whole.GetSize() > 0)
		{
			BarRow r{bStt ? kFmtTUBarSkewStt2 : kFmtTUBarSkewEnd2, 1, m_dDiaSabogang, BarLength(whole.GetAt(0))};
			r.nCount = static_cast<long>(whole.GetSize());
			r.dCover = Dc;
			r.dCTC = S / 4.0;
			add(r);
		}
	};
	skewRows(true);
	skewRows(false);
	// 11. Anchors.
	if (n > 0 && S > 0.0)
	{
		CString sFirst;
		sFirst.Format(kFmtTUShapeAnchor, static_cast<int>(g + 1), 1);
		const CDPointArray rS = GetRebarShapeByStrupName(g, sFirst);
		if (rS.GetSize() >= 3)
		{
			BarRow r{kFmtTUBarAnchor, n >= 2 ? 17L : 3L, m_dDiaAnchor};
			r.dA = std::fabs(rS[2].x - rS[1].x);
			r.dB = std::fabs(rS[1].y - rS[0].y);
			r.dC = 100.0;
			r.nCount = static_cast<long>(std::trunc(GetRangeMainRebar(g) / S)) * n;
			r.dCover = Dc;
			r.dCTC = S / n / 2.0;
			add(r);
		}
	}
	// 12, 13. Hunch bars.
	for (int bStt = 1; bStt >= 0; --bStt)
	{
		const CTwinVectorArray& bars = bStt ? m_tvArrPlanHunchStt[g] : m_tvArrPlanHunchEnd[g];
		if (bars.GetSize() == 0)
			continue;
		BarRow r{bStt ? kFmtTUBarHunchStt : kFmtTUBarHunchEnd, 1, m_dDiaHunch, BarLength(bars.GetAt(0))};
		r.nCount = 2 * m_nQtyHunch;
		add(r);
	}
}

double CRimvoDataTU::GetRebarWeightTotal() const
{
	double dSum = 0.0;
	for (INT_PTR i = 0; i < m_arrRebarJewonTU.GetSize(); ++i)
	{
		const CRebar* pRB = m_arrRebarJewonTU.GetAt(i);
		if (pRB == nullptr)
			continue;
		dSum += pRB->GetLength(1, 0) * pRB->m_nEa * GetRebarInfo(std::trunc(pRB->m_dDia), 0) * 0.001;
	}
	return dSum;
}

// The weight per area shown under the bar list divides the bars of every
// girder by this area, so it is the plan area of every girder's block: each
// block b wide from C1 before its girder's start to C2 beyond its end.
double CRimvoDataTU::GetAreaSlab() const
{
	CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr)
		return 0.0;
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	const long nGirders = std::min(p->GetGirdersu(), static_cast<long>(kMaxGirders));
	double dArea = 0.0;
	for (long g = 0; g < nGirders; ++g)
	{
		CPlateBasicIndex* pBxS = p->GetBxGirderEnd(g, TRUE);
		CPlateBasicIndex* pBxE = p->GetBxGirderEnd(g, FALSE);
		if (pBxS == nullptr || pBxE == nullptr)
			continue;
		const double L = p->GetLengthDimType(g, p->GetBxStation(pBxS) - bc.dC1, p->GetBxStation(pBxE) + bc.dC2, 0.0);
		dArea += L * bc.dB;
	}
	return dArea;
}

BOOL CRimvoDataTU::AddRebar()
{
	++m_nQtyAddRebar;
	CRebar* pRB = new CRebar;
	pRB->m_dFy = m_pDeckData ? m_pDeckData->m_dFy * 100.0 : 0.0;
	pRB->m_bMainRebar = 1;
	pRB->m_nTypeRebar = 1;
	pRB->m_dDia = 16.0;
	pRB->m_dRateAdd = m_pDeckData ? m_pDeckData->m_AddRate.GetOneAddRate(16.0, 1) : 0.0;
	pRB->m_sDescription = deck_names::kTUBarAddedName;
	pRB->m_nGroup = 5;
	pRB->m_sMark.Format(deck_names::kFmtTUBarAddedMark, static_cast<int>(m_nQtyAddRebar));
	// A delete gives its number back, so the counter can name a bar that is
	// still listed; the new bar takes the next number no bar holds, since a
	// look-up or delete by mark reaches the first bar of a mark only.
	auto held = [this](const CString& sMark) {
		for (INT_PTR i = 0; i < m_arrRebarJewonTU.GetSize(); ++i)
			if (const CRebar* pHeld = m_arrRebarJewonTU.GetAt(i); pHeld != nullptr && pHeld->m_sMark == sMark)
				return true;
		return false;
	};
	while (held(pRB->m_sMark))
		pRB->m_sMark.Format(deck_names::kFmtTUBarAddedMark, static_cast<int>(++m_nQtyAddRebar));
	m_arrRebarJewonTU.Add(pRB);
	return TRUE;
}

BOOL CRimvoDataTU::DeleteRebar(CString sMark)
{
	for (INT_PTR i = 0; i < m_arrRebarJewonTU.GetSize(); ++i)
	{
		CRebar* pRB = m_arrRebarJewonTU.GetAt(i);
		if (pRB == nullptr || pRB->m_sMark != sMark)
			continue;
		if (pRB->m_sMark.Left(static_cast<int>(std::strlen(deck_names::kAddedMarkPrefix))) == deck_names::kAddedMarkPrefix &&
		    m_nQtyAddRebar > 0)
			--m_nQtyAddRebar;
		m_arrRebarJewonTU.RemoveAt(i);
		delete pRB;
		return TRUE;
	}
	return FALSE;
}
