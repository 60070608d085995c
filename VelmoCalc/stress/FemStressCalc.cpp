/*
 * Reads member forces from the stored analysis results and searches girder stretches for the
 * governing value. GetOneEleForce is the base: it sums the result slots chosen by selector bits
 * and interpolates along one element. GetElemAtStation turns a station into an element and ratio,
 * GetElementForceTerm walks the elements of a stretch from there, and GetElementForce repeats that
 * walk for one girder or for all. The station functions at the top choose the exact place at which
 * a Bx is checked, depending on how the girder depth changes around it. The analysis results have
 * to be in the calculation manager beforehand, since an empty result set reads as force 0.
 */
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>
#include <cmath>

namespace fem_stress_pos
{
// Distances (mm) at which the girder depth is compared around a Bx: close
// by at a span point, far out at an interior support.
constexpr double kNear = 50.0;
constexpr double kFar = 5000.0;
// How far into the element a check point is evaluated (mm).
constexpr double kInside = 1.0;

double Height(CPlateGirderApp* pGir, double dSta)
{
	return pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 0, 0);
}
}  // namespace fem_stress_pos

// Returns -1 where the depth falls with the station, 1 where it grows and 0 where it is constant.
// At an interior support any change of depth on either side gives -1, so 1 does not occur there.
long CFemStressCalc::GetByunDanStyle(CPlateBasicIndex* pBx) const
{
	using namespace fem_stress_pos;
	CPlateGirderApp* pGir = pBx ? pBx->GetGirder() : nullptr;
	if (!pGir || pBx->IsState(BX_STT_BENDING_UPPER | BX_END_BENDING_UPPER))
		return 0;
	const double s = pBx->GetStation();
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pLast = pFirst;
	for (CPlateBasicIndex* p = pFirst; p; p = finder.GetBxNext())
		pLast = p;
	// Without any bracing Bx both pointers are null and bEnd stays false, so even an end support
	// takes the interior-support branch below.
	const bool bEnd = (pFirst && pFirst->GetStation() == s) || (pLast && pLast->GetStation() == s);
	if (!pBx->IsJijum() || bEnd)
	{
		// Compared without tolerance: 2000 before and 1990 after gives -1, and the slightest
		// difference counts as variable depth.
		const double a = Height(pGir, s - kNear), b = Height(pGir, s + kNear);
		return a > b ? -1 : (a == b ? 0 : 1);
	}
	const double h = Height(pGir, s);
	return Height(pGir, s - kFar) != h || Height(pGir, s + kFar) != h ? -1 : 0;
}

double CFemStressCalc::GetStationCheckPos(CPlateBasicIndex* pBx) const
{
	using namespace fem_stress_pos;
	if (!pBx)
		return 0.0;
	const double s = pBx->GetStation();
	// At a variable-depth point the station itself is kept, not moved into an element.
	if (GetByunDanStyle(pBx) != 0)
		return s;
	// The girder's end supports by their support numbers (the Bx's own
	// end-support test counts the bracing list, empty without bracing).
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	const bool bJijum = pBx->IsJijum() != FALSE;
	const long nJijum = bJijum ? pBx->GetNumberJijum() : -1;
	// The shift keeps the check point on the girder: a first support at 0 is read at 1, a last one
	// at 40000 at 39999. Other points also move forward, into the element that follows.
	if ((bJijum && nJijum == 0) || pBx->IsState(BX_STT_BENDING_UPPER))
		return s + kInside;
	if ((bJijum && pBridge && nJijum == pBridge->m_nQtyJigan) || pBx->IsState(BX_END_BENDING_UPPER))
		return s - kInside;
	return s + kInside;
}

double CFemStressCalc::GetStationCheckPos(long nG, double dSta) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	// A station where no Bx is found is returned unchanged by the line below.
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxByStation(dSta, 0) : nullptr;
	return pBx ? GetStationCheckPos(pBx) : dSta;
}

// --- member forces ---

namespace fem_stress_force
{
// One selector bit: its model and its slot.
struct SelectorBit
{
	int nBit;
	long nModel;
	int nSlot;
};
// The groups of bits by model, in the order they are summed.
const std::vector<std::vector<SelectorBit>>& Groups(bool bTU)
{
	// The same selector bit can mean another place by bridge type: FORCE_PRE_1 reads slot 0 here
	// but slot 5 in kOther, and FORCE_PRE_2 changes its model as well.
	static const std::vector<std::vector<SelectorBit>> kTU = {
	    {{FORCE_PRE_1, 0, 0}, {FORCE_TU1_2, 0, 1}, {FORCE_TU1_3, 0, 2}},
	    {{FORCE_TU2_1, 1, 3}, {FORCE_TU2_2, 1, 4}, {FORCE_PRE_2, 1, 5}},
	};
	static const std::vector<std::vector<SelectorBit>> kOther = {
	    {{FORCE_PRE_1, 0, 5}, {FORCE_PRE_2, 0, 0}},
	};
	static const std::vector<std::vector<SelectorBit>> kCommon = [] {
		std::vector<std::vector<SelectorBit>> g;
		g.push_back({{FORCE_AFTER, 2, 6}});
		std::vector<SelectorBit> live = {
		    {FORCE_LIVE_MAX, 3, 7}, {FORCE_LIVE_MIN, 3, 8}, {FORCE_PEOCAR_MAX, 3, 9}, {FORCE_PEOCAR_MIN, 3, 10}};
		// Relies on the 14 envelope bits being consecutive; they fill slots 13 to 26, directly
		// below the totals in 27 and 28.
		for (int i = 0; i < 14; ++i)
			live.push_back({FORCE_ENVELOPE_FIRST << i, 3, 13 + i});
		g.push_back(live);
		g.push_back({{FORCE_SETTLE_MAX, 4, 11}, {FORCE_SETTLE_MIN, 4, 12}});
		g.push_back({{FORCE_TOTAL_MAX, 0, 27}, {FORCE_TOTAL_MIN, 0, 28}});
		return g;
	}();
	// Copies kCommon, so it has to be defined after it. The joined lists are built once and live
	// until the program ends, which lets the function return a reference.
	static const std::vector<std::vector<SelectorBit>> kAllTU = [] {
		auto g = kTU;
		g.insert(g.end(), kCommon.begin(), kCommon.end());
		return g;
	}();
	static const std::vector<std::vector<SelectorBit>> kAllOther = [] {
		auto g = kOther;
		g.insert(g.end(), kCommon.begin(), kCommon.end());
		return g;
	}();
	return bTU ? kAllTU : kAllOther;
}

// Quarter point of a ratio: 0 .. 3 inside, 4 at the end exactly, 0 outside.
int QuarterIndex(double r)
{
	// The end needs its own answer, because there is no quarter after it. A ratio of 0.6 gives 2,
	// and NaN falls through to 0.
	if (r == 1.0)
		return 4;
	if (r >= 0.0 && r < 1.0)
		return (int)std::floor(r * 4.0);
	return 0;
}
}  // namespace fem_stress_force

double CFemStressCalc::GetOneEleForce(int nComp, int nSel, int nElem, double dRatio) const
{
	using namespace fem_stress_force;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pBridge || !m_pCalcStd || nComp < 0 || nComp >= CElementResult::kComponent || nElem < 0)
		return 0.0;
	// The two quarter points around the ratio: 0.6 lies between 2 and 3. At ratio 1 both are 4, so
	// the slope below becomes zero and no slot past the end is read.
	const int k = QuarterIndex(dRatio);
	const int k1 = k == 4 ? 4 : k + 1;
	double P = 0.0, Q = 0.0;
	for (const std::vector<SelectorBit>& group : Groups(pBridge->IsTUGir() != FALSE))
	{
		bool bAny = false;
		for (const SelectorBit& b : group)
			bAny = bAny || (nSel & b.nBit);
		if (!bAny)
			continue;
		// Valid for the whole group, since its entries share one model.
		const long nModel = group.front().nModel;
		// Settlement results count only while the bridge is designed for it.
		if (nModel == 4 && !(pCalc && pCalc->IsSettlement()))
			continue;
		CResultArray* pRes = m_pCalcStd->GetModelingResult(nModel);
		// A selected model without results makes the whole answer 0, not a partial sum, while a
		// missing element below only drops its own group.
		if (!pRes || pRes->m_arrElementResult.empty())
			return 0.0;
		CElementResult* pElem = pRes->GetElementResult(nElem);
		if (!pElem)
			continue;
		for (const SelectorBit& b : group)
			if (nSel & b.nBit)
			{
				// P collects the sum at the lower quarter point, Q at the upper one.
				P += pElem->m_dValue[b.nSlot][nComp][k];
				Q += pElem->m_dValue[b.nSlot][nComp][k1];
			}
	}
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	const double L = fem.GetElemLength(nElem, TRUE);
	const double d = L / 4.0;
	// Avoids dividing by zero for an element without length.
	if (d == 0.0)
		return P;
	// With L = 8000 and ratio 0.6, d is 2000 and k is 2, so 4800 - 4000 = 800 remains and P gains
	// 0.4 of the difference Q - P.
	return P + (Q - P) / d * (dRatio * L - d * k);
}

void CFemStressCalc::GetOneEleForceRange(int nComp, int nSel, int nElem, double& dMin, double& dMax) const
{
	// Five points are enough: the force runs straight between quarter points, so its extremes lie
	// on them.
	dMin = dMax = GetOneEleForce(nComp, nSel, nElem, 0.0);
	for (double r : {0.25, 0.5, 0.75, 1.0})
	{
		const double v = GetOneEleForce(nComp, nSel, nElem, r);
		dMin = std::min(dMin, v);
		dMax = std::max(dMax, v);
	}
}

double CFemStressCalc::GetOneEleMaxForce(int nComp, int nSel, int nElem) const
{
	double dMin = 0.0, dMax = 0.0;
	GetOneEleForceRange(nComp, nSel, nElem, dMin, dMax);
	return dMax;
}

double CFemStressCalc::GetOneEleMinForce(int nComp, int nSel, int nElem) const
{
	double dMin = 0.0, dMax = 0.0;
	GetOneEleForceRange(nComp, nSel, nElem, dMin, dMax);
	return dMin;
}

long CFemStressCalc::GetElemAtStation(int nComp, long nG, double dSta, double& dRatio) const
{
	dRatio = 0.0;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge || nG < 0 || nG >= pBridge->GetGirdersu())
		return -1;
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	double r0 = 0.0;
	long e0 = fem.GetElemNoAndRatio(nG, dSta, r0);
	// At a node, the side whose summed combination is larger governs.
	bool bGirderStart = false;
	// The first element of a girder has no neighbour before it on that girder; number e0 - 1 would
	// belong to another one.
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		long a = 0, b = 0;
		fem.GetElemRangeByGirder(g, a, b);
		bGirderStart = bGirderStart || a == e0;
	}
	// Always compares the total combinations, whatever selector the caller is after, and keeps the
	// sign of the larger one.
	auto summed = [&](long e, double r) {
		const double A = GetOneEleForce(nComp, FORCE_TOTAL_MAX, (int)e, r);
		const double B = GetOneEleForce(nComp, FORCE_TOTAL_MIN, (int)e, r);
		return std::fabs(A) > std::fabs(B) ? A : B;
	};
	// If element 12 starts with 300 and element 11 ends with -350, the answer becomes element 11
	// at ratio 1. Equal sizes keep the later element.
	if (r0 == 0.0 && !bGirderStart && e0 > 0)
		if (std::fabs(summed(e0, 0.0)) < std::fabs(summed(e0 - 1, 1.0)))
		{
			e0 -= 1;
			r0 = 1.0;
		}
	dRatio = r0;
	return e0;
}

// Kinds 0 and 3 look for the largest magnitude of the selected force, 1 for its maximum, 2 for its
// minimum. Kinds 4 to 6 ignore nSel and work on the totals: larger magnitude, positive part,
// negative part. For a real range dSttSta comes back as the station of the governing point, so
// callers must pass a variable they can lose.
double CFemStressCalc::GetElementForceTerm(int nComp, int nSel, long nG, double& dSttSta, double dEndSta,
                                           int nKind) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge && nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
	if (!pGir)
		return 0.0;
	constexpr int kMoment = 4;
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	double r0 = 0.0;
	const long e0 = GetElemAtStation(nComp, nG, dSttSta, r0);
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	CPlateBasicIndex* pLast = pFirst;
	for (CPlateBasicIndex* p = pFirst; p; p = finder.GetBxNext())
		pLast = p;
	const double sFirst = pFirst ? pFirst->GetStation() : 0.0, sLast = pLast ? pLast->GetStation() : 0.0;
	long e1 = e0;
	double r1 = r0;
	// An end not beyond the start leaves e1 and r1 at the start, and the loops then evaluate a
	// single point.
	if (dEndSta > dSttSta)
		e1 = fem.GetElemNoAndRatio(nG, dEndSta, r1);

	double dBest = 0.0;
	bool bFirst = true;
	long eBest = 0;
	double rBest = 0.0;
	for (long j = e0; j <= e1; ++j)
	{
		for (int k = 0; k <= 4; ++k)
		{
			double r = k / 4.0;
			// Starts at the exact ratio and moves k along with it: from 0.3 the next point is 0.5,
			// not 0.25.
			if (j == e0 && k == 0)
			{
				r = r0;
				k = (int)std::floor(4.0 * r0);
			}
			bool bLastPoint = false;
			// Cuts the walk at the end ratio: for r1 = 0.6 the points are 0, 0.25, 0.5 and 0.6.
			// Setting k to 4 ends the inner loop.
			if (j == e1 && r >= r1)
			{
				r = r1;
				k = 4;
				bLastPoint = true;
			}
			bool bReplace = false;
			double c = 0.0;
			if (nKind < 4)
			{
				c = GetOneEleForce(nComp, nSel, (int)j, r);
				// The first point is taken unseen, otherwise the starting 0 would win as the
				// maximum of values that are all negative.
				if (bFirst)
					bReplace = true;
				else if (nKind == 1)
					bReplace = c > dBest;
				else if (nKind == 2)
					bReplace = c < dBest;
				else if (nKind == 0 || nKind == 3)
					bReplace = std::fabs(c) > std::fabs(dBest);
			}
			else
			{
				const double A = GetOneEleForce(nComp, FORCE_TOTAL_MAX, (int)j, r);
				const double B = GetOneEleForce(nComp, FORCE_TOTAL_MIN, (int)j, r);
				// Sorted here, so the order of the two totals does not matter.
				double hi = A > B ? A : B, lo = A >= B ? B : A;
				// The bending moment at the girder's end cross members is 0:
				// the range's own first point when it starts at the first of
				// them, its last point when it ends at the last.  The nodes
				// inside the range (the piers among them) keep their moments.
				if (nComp == kMoment && ((bFirst && dSttSta == sFirst) || (bLastPoint && dEndSta == sLast)))
					hi = lo = 0.0;
				// On equal magnitudes the negative value is taken: 200 and -200 give -200.
				if (nKind == 4)
					c = std::fabs(lo) >= std::fabs(hi) ? lo : hi;
				else if (nKind == 5)
					c = hi > 0.0 ? hi : 0.0;
				else if (nKind == 6)
					c = lo < 0.0 ? lo : 0.0;
				// Equal values replace as well, so the last of several equal points gives the
				// station, whereas the kinds below 4 keep the first. It also lets a point with
				// force 0 be recorded.
				bReplace = std::fabs(c) >= std::fabs(dBest);
			}
			bFirst = false;
			if (bReplace)
			{
				dBest = c;
				eBest = j;
				rBest = r;
			}
		}
	}
	if (dEndSta > dSttSta)
		dSttSta = fem.GetStationByElmAndRatio(eBest, rBest);
	return dBest;
}

double CFemStressCalc::GetElementForce(int nComp, int nSel, long& nG, double& dSta, int nKind) const
{
	// For a given station nG and dSta stay as they were. The girder must be named, because -1 is
	// understood only by the search below and gives 0 here.
	if (dSta != kSearchAll)
	{
		double s = dSta;
		return GetElementForceTerm(nComp, nSel, nG, s, s, nKind);
	}
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge)
		return 0.0;
	double dResult = 0.0, dStaBest = dSta;
	long nGBest = nG;
	bool bFirst = true;
	for (long i = 0; i < pBridge->GetGirdersu(); ++i)
	{
		// A girder number of -1 searches every girder.
		if (nG != -1 && nG != i)
			continue;
		CPlateBxFinder finder(pBridge->GetGirder(i));
		CPlateBasicIndex* pFirst = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
		CPlateBasicIndex* pLast = pFirst;
		for (CPlateBasicIndex* p = pFirst; p; p = finder.GetBxNext())
			pLast = p;
		if (!pFirst)
			continue;
		// Passed as the start of the range and overwritten with the governing station, which is
		// why it is saved only after the call.
		double s0 = pFirst->GetStation();
		const double v = GetElementForceTerm(nComp, nSel, i, s0, pLast->GetStation(), nKind);
		// The first girder searched sets the result; later ones must be strictly better, so equal
		// girders leave the earlier one.
		bool bReplace = bFirst;
		if (!bFirst)
		{
			if (nKind == 1)
				bReplace = v > dResult;
			else if (nKind == 2)
				bReplace = v < dResult;
			// The positive part (5) and the negative part (6) govern by
			// their size as the magnitude envelope (4) does.
			else if (nKind == 0 || nKind == 3 || nKind == 4 || nKind == 5 || nKind == 6)
				bReplace = std::fabs(v) > std::fabs(dResult);
		}
		bFirst = false;
		if (bReplace)
		{
			dResult = v;
			nGBest = i;
			dStaBest = s0;
		}
	}
	// No girder could be searched, and the caller's nG and dSta stay untouched.
	if (bFirst)
		return 0.0;
	nG = nGBest;
	dSta = dStaBest;
	return dResult;
}

double CFemStressCalc::GetOneNodForceSub(CFEMManage* pFEM, int nVector, long nCase, int nJoint, char cDir) const
{
	if (!pFEM || nCase < 0 || nJoint < 0 || nVector < 0 || nVector > 3)
		return 0.0;
	CJoint* pJoint = pFEM->GetJoint((WORD)nJoint);
	CResultForce* pRes = pJoint ? pJoint->GetResultForce(nCase) : nullptr;
	if (!pRes)
		return 0.0;
	const CVector& v = pRes->GetVector(nVector);
	// Only capital letters are recognised; any other direction gives 0.
	switch (cDir)
	{
	case 'X': return v.x;
	case 'Y': return v.y;
	case 'Z': return v.z;
	default: return 0.0;
	}
}

// Sorts ascending in place and keeps duplicates: 5, 2, 4 becomes 2, 5, 4 and then 2, 4, 5. Arrays
// with fewer than two entries are left alone. The index must be signed, as j reaches -1 when a
// value moves to the front.
void CFemStressCalc::InsertionSort(CDWordArray& arr)
{
	const INT_PTR n = arr.GetSize();
	for (INT_PTR i = 1; i < n; ++i)
	{
		const DWORD v = arr.GetAt(i);
		INT_PTR j = i - 1;
		while (j >= 0 && arr.GetAt(j) > v)
		{
			arr.SetAt(j + 1, arr.GetAt(j));
			--j;
		}
		arr.SetAt(j + 1, v);
	}
}
