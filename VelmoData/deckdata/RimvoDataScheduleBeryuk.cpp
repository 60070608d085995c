// The deck bar schedule: the distribution bars of one distribution cycle,
// measured on the longitudinal shapes at the base positions 1 to 4.
// Families in order: end zones lower first layer (A), upper (B), lower
// second layer (C); general zone of each span upper (D) and lower (E);
// each intermediate support upper (F) and lower (G).

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoScheduleTools.h"

#include "common/text/Rounding.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace deck_schedule_beryuk
{
using deck_schedule::Dist;

// Side bars in the order they are made: left, centre, right.
constexpr int kSideOrder[3] = {0, 2, 1};

// The two base positions that bound the strip of a side bar for the
// cantilever type (GetTypeBeryukAtCantilever); {0, 0} when the side has no
// bar.
struct Strip
{
	long a = 0;
	long b = 0;
	bool Has() const { return a != 0; }
};
Strip StripOf(long nType, int nSide)
{
	switch (nType)
	{
	case 0: return nSide == 0 ? Strip{1, 3} : nSide == 2 ? Strip{3, 4} : Strip{2, 4};
	case 1: return nSide == 0 ? Strip{} : nSide == 2 ? Strip{1, 4} : Strip{2, 4};
	case 2: return nSide == 0 ? Strip{1, 3} : nSide == 2 ? Strip{2, 3} : Strip{};
	default: return nSide == 2 ? Strip{1, 2} : Strip{};
	}
}

// Largest and smallest |Pi Pk| over a set of shapes; false when a shape
// of the set is missing or too short.
bool Range(const std::vector<const CDPointArray*>& set, INT_PTR i, INT_PTR k, double& dMax, double& dMin)
{
	if (set.empty())
		return false;
	dMax = 0.0;
	dMin = 1.0e15;
	for (const CDPointArray* p : set)
	{
		if (p == nullptr || p->GetSize() <= std::max(i, k))
			return false;
		const double len = Dist(p->GetAt(i), p->GetAt(k));
		dMax = std::max(dMax, len);
		dMin = std::min(dMin, len);
	}
	return true;
}

CString Fmt(const char* szFmt, int a, int b = 0)
{
	CString s;
	s.Format(szFmt, a, b);
	return s;
}

// The shapes of one cycle by base position (1 to 4) and name.
class ShapeCache
{
public:
	ShapeCache(CRimvoData& d, long nCycle) : m_d(d), m_nCycle(nCycle) {}
	// Throws std::out_of_range for a cycle beyond the store.
	const CDPointArray* Get(long nPos, const CString& sName)
	{
		for (auto& e : m_cache)
			if (e.nPos == nPos && e.sName == sName)
				return &e.pts;
		m_cache.push_back({nPos, sName, m_d.GetRebarShapeByJongBasePos(nPos, m_nCycle, sName)});
		return &m_cache.back().pts;
	}

private:
	struct Entry
	{
		long nPos;
		CString sName;
		CDPointArray pts;
	};
	CRimvoData& m_d;
	long m_nCycle;
	std::deque<Entry> m_cache;  // the pointers handed out stay valid as it grows
};
}  // namespace deck_schedule_beryuk

void CRimvoData::MakeRebarJewon_Beryuk(RebarSchedule* pList, long nCycle)
{
	using namespace deck_schedule_beryuk;
	const CRimvoBridge* p = GetBridgeLink();
	const long nCycles = static_cast<long>(m_arrRebarCycleJongLeft.size());
	if (p == nullptr || nCycle < 0 || nCycle >= nCycles)
		return;
	const bool bOne = nCycles == 1;
	const int n = static_cast<int>(nCycle + 1);
	const long nSpans = p->GetQtyJigan();
	const bool bForm79 = m_bInstallBeryukAtBlockOut == 0;
	const double dJoint = bForm79 ? p->GetSttExpansionJointHeight() : 0.0;
	ShapeCache shapes(*this, nCycle);

	auto newBar = [&](const CString& sName, const CString& sMark, long nType, double dDia, double dCover,
	                  double dCTC) {
		ScheduleBar b;
		b.sName = sName;
		b.sMark = sMark;
		b.bMain = 0;
		b.nType = nType;
		b.dDia = dDia;
		b.bSplice = true;
		b.dCover = dCover;
		b.dCTC = dCTC;
		b.nGroup = 1;
		return b;
	};
	// Shapes of an end-zone family: at the positions, start and end names.
	auto endSet = [&](std::initializer_list<long> pos, const char* szStt, const char* szEnd) {
		std::vector<const CDPointArray*> set;
		for (long k : pos)
		{
			set.push_back(shapes.Get(k, szStt));
			set.push_back(shapes.Get(k, szEnd));
		}
		return set;
	};
	auto setLen = [](ScheduleBar& b, int nSeg, double dMax, double dMin) {
		b.dLen[nSeg] = dMax;
		b.dLenMin[nSeg] = dMin;
	};

	// Family A: end zones, lower face, first layer (first cycle only).
	if (nCycle == 0 && p->GetSlabDims().dDs > 0.0)
	{
		try
		{
			const long nType = GetTypeBeryukAtCantilever(1, 0);
			const char* names[3] = {deck_names::kBeryukDanLowerL1, deck_names::kBeryukDanLowerR1,
			                        deck_names::kBeryukDanLower1};
			const char* marks[3] = {deck_names::kMarkBeryukTaperL, deck_names::kMarkBeryukTaperR,
			                        deck_names::kMarkBeryukTaper};
			const auto edge = endSet({1, 2}, deck_names::kShapeSttLower1, deck_names::kShapeEndLower1);
			const CDPointArray* pStt1 = shapes.Get(1, deck_names::kShapeSttLower1);
			// Slab thicknesses for the vertical leg at the first and at the
			// last support: the bars stand for both deck ends, so the leg
			// ranges over the thickness of both.
			const double xL = GetSideBarDistFromCenterGir(1, TRUE), xR = GetSideBarDistFromCenterGir(1, FALSE);
			struct EndThick
			{
				double HL, HR, HM, HBL, HBR;
			};
			std::vector<EndThick> ends;
			for (long nJijum : {0L, nSpans})
				if (CPlateBasicIndex* pBx = p->GetBxOnJijum(0, nJijum))
				{
					auto H = [&](double x) { return p->GetThickSlabAndPaveByDis(pBx, x); };
					ends.push_back({H(xL), H(xR), H((xL + xR) / 2.0), H(xL + m_dDistLC), H(xR - m_dDistRC)});
				}
			if (ends.empty())
				ends.push_back({0.0, 0.0, 0.0, 0.0, 0.0});
			const INT_PTR a = bForm79 ? 2 : 1, b = bForm79 ? 3 : 2;
			for (int side : kSideOrder)
			{
				const Strip st = StripOf(nType, side);
				if (!st.Has())
					continue;
				ScheduleBar bar = newBar(names[side], marks[side], bForm79 ? 79 : 13, m_dDiaRebar[11][side],
				                         m_dCoverDn, m_dCTCRebar[7][side]);
				const auto strip = endSet({st.a, st.b}, deck_names::kShapeSttLower1, deck_names::kShapeEndLower1);
				const INT_PTR mb = nType == 0 && side != 1 ? 3 : b;  // left and centre bars of type 0
				double mx = 0.0, mn = 0.0;
				if (bForm79)
				{
					if (!Range(edge, 0, 1, mx, mn))
						continue;
					setLen(bar, 0, mx, mn);
					if (!Range(edge, 3, 4, mx, mn))
						continue;
					setLen(bar, 3, mx, mn);
					if (!Range(strip, a, mb, mx, mn))
						continue;
					setLen(bar, 2, mx, mn);
					std::vector<double> hs;
					for (const EndThick& e : ends)
					{
						const double HL = e.HL, HR = e.HR, HM = e.HM, HBL = e.HBL, HBR = e.HBR;
						std::vector<double> h;
						switch (nType)
						{
						case 0: h = side == 0 ? std::vector<double>{HL, HBL} : side == 2 ? std::vector<double>{HBL, HBR}
						                                                                 : std::vector<double>{HR, HBR};
							break;
						case 1: h = side == 2 ? std::vector<double>{HL, HBR} : std::vector<double>{HR, HBR}; break;
						case 2: h = side == 0 ? std::vector<double>{HL, HBL} : std::vector<double>{HBL, HR}; break;
						default: h = {HL, HM, HR}; break;
						}
						hs.insert(hs.end(), h.begin(), h.end());
					}
					const double hMax = *std::max_element(hs.begin(), hs.end());
					const double hMin = *std::min_element(hs.begin(), hs.end());
					setLen(bar, 1, hMax - dJoint - m_dCoverUp - m_dCoverDn, hMin - dJoint - m_dCoverUp - m_dCoverDn);
				}
				else
				{
					setLen(bar, 0, 100.0, 100.0);
					if (!Range(edge, 2, 3, mx, mn))
						continue;
					setLen(bar, 2, mx, mn);
					if (!Range(strip, a, mb, mx, mn))
						continue;
					setLen(bar, 1, mx, mn);
				}
				const INT_PTR i0 = bForm79 ? 3 : 2;
				if (pStt1->GetSize() <= i0 + 1)
					continue;
				bar.dX1 = 180.0 - (pStt1->GetAt(i0 + 1) - pStt1->GetAt(i0)).Unit().GetAngleDegree();
				bar.nEa = 2 * GetsuBeryukAtCantilever(side, 1, 0);
				AddScheduleRebar(pList, bar);
			}
		}
		catch (const std::out_of_range&)
		{
		}
	}

	// Families B and C: end zones, upper face and lower second layer.
	auto endFamily = [&](bool bUpper, const char* const* names, const char* const* marks, int nMark) {
		try
		{
			const long nType = GetTypeBeryukAtCantilever(1, bUpper ? 1 : 0);
			const char* szStt = bUpper ? deck_names::kShapeSttUpper : deck_names::kShapeSttLower2;
			const char* szEnd = bUpper ? deck_names::kShapeEndUpper : deck_names::kShapeEndLower2;
			const auto edge = endSet({1, 2}, szStt, szEnd);
			for (int side : kSideOrder)
			{
				const Strip st = StripOf(nType, side);
				if (!st.Has())
					continue;
				const CString sName = bOne ? CString(names[side]) : Fmt(names[3 + side], n);
				const CString sMark = bOne ? Fmt(marks[side], nMark) : Fmt(marks[3 + side], nMark, n);
				ScheduleBar bar = newBar(sName, sMark, bUpper ? 2 : 1, m_dDiaRebar[bUpper ? 5 : 11][side],
				                         bUpper ? m_dCoverUp : m_dCoverDn, m_dCTCRebar[bUpper ? 3 : 7][side]);
				const auto strip = endSet({st.a, st.b}, szStt, szEnd);
				double mx = 0.0, mn = 0.0;
				if (bUpper)
				{
					if (!Range(edge, 1, 2, mx, mn))
						continue;
					setLen(bar, 0, mx, mn);
					if (!Range(strip, 0, 1, mx, mn))
						continue;
					setLen(bar, 1, mx, mn);
				}
				else
				{
					if (!Range(strip, 0, 1, mx, mn))
						continue;
					setLen(bar, 0, mx, mn);
				}
				bar.nEa = static_cast<long>(
				    GetRebarsuAtCycle(2 * GetsuBeryukAtCantilever(side, 1, bUpper ? 1 : 0), nCycle, nCycles));
				AddScheduleRebar(pList, bar);
			}
		}
		catch (const std::out_of_range&)
		{
		}
	};
	const char* const marks[6] = {deck_names::kFmtMarkBeryukL,      deck_names::kFmtMarkBeryukR,
	                              deck_names::kFmtMarkBeryuk,       deck_names::kFmtMarkBeryukLCycle,
	                              deck_names::kFmtMarkBeryukRCycle, deck_names::kFmtMarkBeryukCycle};
	const char* const namesB[6] = {deck_names::kBeryukDanUpperL,         deck_names::kBeryukDanUpperR,
	                               deck_names::kBeryukDanUpper,          deck_names::kFmtBeryukDanUpperLCycle,
	                               deck_names::kFmtBeryukDanUpperRCycle, deck_names::kFmtBeryukDanUpperCycle};
	endFamily(true, namesB, marks, 1);
	int nMarkNo = 2;
	if (IsInstallBeryukRebarAtDanHunch(0, TRUE, nCycle))
	{
		const char* const namesC[6] = {deck_names::kBeryukDanLower2L,         deck_names::kBeryukDanLower2R,
		                               deck_names::kBeryukDanLower2,          deck_names::kFmtBeryukDanLower2LCycle,
		                               deck_names::kFmtBeryukDanLower2RCycle, deck_names::kFmtBeryukDanLower2Cycle};
		endFamily(false, namesC, marks, 2);
		nMarkNo = 3;
	}

	// Families D and E: general zone of each span.
	if (IsPehapCycle(1, nCycle))
	{
		for (int face = 0; face < 2; ++face)
		{
			const bool bUpper = face == 0;
			const char* const names[6] = {
			    bUpper ? deck_names::kFmtBeryukGenUpperL : deck_names::kFmtBeryukGenLowerL,
			    bUpper ? deck_names::kFmtBeryukGenUpperR : deck_names::kFmtBeryukGenLowerR,
			    bUpper ? deck_names::kFmtBeryukGenUpper : deck_names::kFmtBeryukGenLower,
			    bUpper ? deck_names::kFmtBeryukGenUpperLCycle : deck_names::kFmtBeryukGenLowerLCycle,
			    bUpper ? deck_names::kFmtBeryukGenUpperRCycle : deck_names::kFmtBeryukGenLowerRCycle,
			    bUpper ? deck_names::kFmtBeryukGenUpperCycle : deck_names::kFmtBeryukGenLowerCycle};
			try
			{
				const long nType = GetTypeBeryukAtCantilever(0, bUpper ? 1 : 0);
				const long nReal = GetsuRealCycle(0, bUpper ? 1 : 0);
				for (long j = 1; j <= nSpans; ++j)
				{
					const CString sShape =
					    Fmt(bUpper ? deck_names::kFmtShapeGenUpper : deck_names::kFmtShapeGenLower, static_cast<int>(j));
					if (shapes.Get(1, sShape)->GetSize() == 0 || shapes.Get(2, sShape)->GetSize() == 0)
						continue;
					for (int side : kSideOrder)
					{
						const Strip st = StripOf(nType, side);
						if (!st.Has())
							continue;
						const CString sName = bOne ? Fmt(names[side], static_cast<int>(j))
						                           : Fmt(names[3 + side], static_cast<int>(j), n);
						const CString sMark = bOne ? Fmt(marks[side], nMarkNo) : Fmt(marks[3 + side], nMarkNo, n);
						ScheduleBar bar = newBar(sName, sMark, 1, m_dDiaRebar[bUpper ? 4 : 10][side],
						                         bUpper ? m_dCoverUp : m_dCoverDn,
						                         m_dCTCRebar[bUpper ? 0 : 4][side] * 0.5);
						double mx = 0.0, mn = 0.0;
						if (!Range({shapes.Get(st.a, sShape), shapes.Get(st.b, sShape)}, 0, 1, mx, mn))
							continue;
						setLen(bar, 0, mx, mn);
						const long nShare = static_cast<long>(
						    GetRebarsuAtCycle(GetsuBeryukAtCantilever(side, 0, bUpper ? 1 : 0), nCycle, nCycles));
						bar.nEa = nShare * (nCycles / nReal);
						AddScheduleRebar(pList, bar);
					}
					++nMarkNo;
				}
			}
			catch (const std::out_of_range&)
			{
			}
		}
	}
	else
		nMarkNo += 2 * static_cast<int>(nSpans);

	// Families F and G: each intermediate support, one bar per face.
	for (int face = 0; face < 2 && nSpans >= 2; ++face)
	{
		const bool bUpper = face == 0;
		try
		{
			CDPointArray& table = m_arrCTCBeryukJijum[face];
			const long nEa = static_cast<long>(GetRebarsuAtCycle(GetSuRebarArray(&table, TRUE), nCycle, nCycles));
			for (long j = 1; j < nSpans; ++j)
			{
				const CString sShape = Fmt(bUpper ? deck_names::kFmtShapeSupportUpper
				                                  : deck_names::kFmtShapeSupportLower,
				                           static_cast<int>(j));
				const CDPointArray* pL = shapes.Get(1, sShape);
				const CDPointArray* pR = shapes.Get(2, sShape);
				if (pL->GetSize() == 0 || pR->GetSize() == 0)
					continue;
				const char* szFmt = bUpper ? (bOne ? deck_names::kFmtBeryukSupportUpper
				                                   : deck_names::kFmtBeryukSupportUpperCycle)
				                           : (bOne ? deck_names::kFmtBeryukSupportLower
				                                   : deck_names::kFmtBeryukSupportLowerCycle);
				ScheduleBar bar =
				    newBar(Fmt(szFmt, static_cast<int>(j), n),
				           bOne ? Fmt(deck_names::kFmtMarkBeryuk, nMarkNo) : Fmt(deck_names::kFmtMarkBeryukCycle, nMarkNo, n),
				           1, m_dDiaBeryukJijum[face][0], bUpper ? m_dCoverUp : m_dCoverDn, m_dCTCRebar[8 + face][0]);
				double mx = 0.0, mn = 0.0;
				if (!Range({pL, pR}, 0, 2, mx, mn))
					continue;
				setLen(bar, 0, mx, mn);
				bar.nEa = nEa;
				if (AddScheduleRebar(pList, bar))
					++nMarkNo;
			}
		}
		catch (const std::out_of_range&)
		{
		}
	}
}
