// The stud step's two proposals: "기본값(상)" cuts every girder into
// reference zones by its supports, snapped to stiffener or cross-member
// positions; "기본값(하)" turns the zones into runs of intervals between
// the girder's joints, each joint kept clear of connectors, with the
// leftover lengths towards mid-girder.  All positions are road stations.
#include "Entravo/detail/DetStudPositionDlg.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "common/text/Rounding.h"

#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>

namespace StudLayoutRules
{
// Distances from a support that bound the reference zones.
constexpr double kStudNearSupport = 5000.0;
constexpr double kStudFarSupport = 10000.0;
// Clear distance beyond a joint's plate, or at a plain joint.
constexpr double kStudJointClear = 50.0;
// Added to the run of a thickness-transition taper.
constexpr double kStudTaperClear = 20.0;
// Smallest interval made from a leftover; a shorter stretch keeps none.
constexpr double kStudMinInterval = 100.0;
constexpr double kStudZoneTolerance = 1.0;
constexpr double kStudStationTolerance = 0.001;
constexpr uint64_t kStudStiffOrMember = BX_VSTIFF | BX_CROSSBEAM_VBRACING;

double StudWalkCentreLine(const CPlateGirderApp* pGir, double dSta, double dLen)
{
	const CLineInfo* pLine = pGir->GetLine();
	return pLine != nullptr ? pLine->GetStationByDisLength(dSta, dLen, 0.0) : dSta + dLen;
}

double StudStationOfNearestStiff(const CPlateGirderApp* pGir, double dSta)
{
	const CPlateBasicIndex* pBx = pGir->GetBxByStation(dSta, kStudStiffOrMember);
	return pBx != nullptr ? pBx->GetStation() : dSta;
}

// The run of a thickness-change taper per millimetre of thickness change:
// the bridge-wide slope "W" (run) over "H" (rise), as the girder drawings
// draw the taper; a record without a rise takes the run alone.
double StudTaperRunPerThickness(const CDararIzidurApp* pBridge)
{
	const CPlateSangSeDo* pS = pBridge->GetGirder(-1)->GetSangse();
	if (pS == nullptr)
		return 0.0;
	const double dRun = detail_fields::TaperRatioW(*pS), dRise = pS->m_dFactDetail[1];
	return dRise > 0.0 ? dRun / dRise : dRun;
}

// Appends a zone unless the list is full; with bTest only a zone of
// positive length and spacing.
void StudAddZone(CPlateSangSeDo* pS, int& n, double dLen, double dSpace, bool bTest)
{
	if (n >= CDetStudPositionDlg::kEntries || (bTest && !(dLen > 0.0 && dSpace > 0.0)))
		return;
	pS->StudBaseLength()[n] = dLen;
	pS->StudBaseSpace()[n] = dSpace;
	++n;
}
}  // namespace StudLayoutRules
using namespace StudLayoutRules;

void CDetStudPositionDlg::SetDataDefaultStudBase()
{
	CDararIzidurApp* pBridge = Bridge();
	if (pBridge == nullptr)
		return;
	const long nSpans = pBridge->m_nQtyJigan;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateSangSeDo* pS = pGir->GetSangse();
		if (pS == nullptr)
			continue;
		std::fill(pS->StudBaseLength(), pS->StudBaseLength() + kEntries, 0.0);
		std::fill(pS->StudBaseSpace(), pS->StudBaseSpace() + kEntries, 0.0);
		int n = 0;
		const double s = pGir->GetSSS(OFF_STT_GIRDER), b = pGir->GetSSS(OFF_STT_SHOE);
		// A girder that starts at its bearing has no overhang zone; an empty
		// one would end the list at once.
		StudAddZone(pS, n, b - s, StudWalkCentreLine(pGir, s, b - s) - s, true);
		double c = b;
		// A target that snaps at or behind the zones so far (a span shorter
		// than twice 10 m) gives no zone and leaves them where they end: the
		// zones are read one after the other from the girder start, so
		// stepping back would shift every later zone along the girder.
		auto target = [&](double t, double dSpace) {
			const double e = StudStationOfNearestStiff(pGir, t);
			StudAddZone(pS, n, e - c, StudWalkCentreLine(pGir, c, dSpace) - c, true);
			c = std::max(c, e);
		};
		for (long k = 0; k < nSpans; ++k)
		{
			const double sk = pGir->GetStationOnJijum(k), sk1 = pGir->GetStationOnJijum(k + 1);
			const bool bFirst = k == 0, bLast = k == nSpans - 1;
			target(StudWalkCentreLine(pGir, sk, kStudNearSupport), bFirst ? m_dMinSpace : m_dStdSpace);
			target(StudWalkCentreLine(pGir, sk, kStudFarSupport), bFirst ? m_dMidSpace : m_dStdSpace);
			target(StudWalkCentreLine(pGir, sk1, -kStudFarSupport), m_dStdSpace);
			target(StudWalkCentreLine(pGir, sk1, -kStudNearSupport), bLast ? m_dMidSpace : m_dStdSpace);
		}
		target(pGir->GetStationOnJijum(nSpans), m_dMinSpace);
		const double e = pGir->GetSSS(OFF_END_GIRDER);
		StudAddZone(pS, n, e - c, StudWalkCentreLine(pGir, c, e - c) - c, false);
	}
}

void CDetStudPositionDlg::SetDataDefaultStudSpace()
{
	CDararIzidurApp* pBridge = Bridge();
	for (long g = 0; pBridge != nullptr && g < pBridge->GetGirdersu(); ++g)
		SetDataDefaultStudSpaceGirder(pBridge->GetGirder(g));
}

void CDetStudPositionDlg::SetDataDefaultStudSpaceGirder(CPlateGirderApp* pGir)
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateSangSeDo* pS = pGir != nullptr ? pGir->GetSangse() : nullptr;
	if (pBridge == nullptr || pS == nullptr)
		return;
	const BOOL bPlate = pBridge->IsPlateGir();
	uint64_t dwMask = BX_STT_GIRDER | BX_END_GIRDER | BX_SPLICE;
	if (m_bUpperFlangeJoint)
		dwMask |= BX_UPPERFLANGE;
	if (m_bCrossBeamStiff && !bPlate)
		dwMask |= BX_CROSSBEAM_VBRACING;
	std::vector<CStudRun> runs;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pFrom = finder.GetBxFirst(dwMask);
	for (CPlateBasicIndex* pTo = pFrom ? finder.GetBxNext() : nullptr; pTo != nullptr; pTo = finder.GetBxNext())
	{
		if (const CSection* pSec = pTo->GetSection(); pSec != nullptr && !bPlate)
		{
			const long nType = pSec->GetenDetType();
			if (nType != CSection::SECDET_CROSSBEAM && nType != CSection::SECDET_VSTIFF)
				continue;
		}
		if (MakeStudPieceBetween(pFrom, pTo, runs))
			pFrom = pTo;
	}
	const double dGirder = pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER);
	CloseStudRunsOnWholeMillimetres(runs, dGirder);
	const size_t nRuns = std::min(runs.size(), (size_t)kEntries);
	for (size_t j = 0; j < (size_t)kEntries; ++j)
	{
		pS->StudSpace()[j] = j < nRuns ? runs[j].dSpace : 0.0;
		pS->StudSpaceCount()[j] = j < nRuns ? (long)runs[j].dCount : 0;
	}
}

void CDetStudPositionDlg::CloseStudRunsOnWholeMillimetres(std::vector<CStudRun>& runs, double dGirder)
{
	// Whole-millimetre intervals and whole counts, as the shop lays them out.
	double dWorked = 0.0, dRounded = 0.0;
	for (CStudRun& r : runs)
	{
		r.dCount = std::trunc(r.dCount);
		dWorked += r.dSpace * r.dCount;
		r.dSpace = Round(r.dSpace, 0);
		dRounded += r.dSpace * r.dCount;
	}
	if (runs.empty())
		return;
	// Rounding each interval moves every row after it: the last interval
	// at the girder end takes what the rounding added or left, so that the
	// layout ends on the girder end exactly.  A layout that covered less
	// than the girder already keeps its shortfall for the length texts.
	const double dTarget = std::fabs(dWorked - dGirder) <= kStudZoneTolerance ? dGirder : dWorked;
	const double dRest = dTarget - dRounded;
	CStudRun& last = runs.back();
	if (std::fabs(dRest) < kStudStationTolerance || last.dSpace + dRest < kStudZoneTolerance)
		return;
	if (last.dCount > 1)
	{
		last.dCount -= 1;
		runs.push_back(CStudRun{last.dSpace + dRest, 1});
	}
	else
		last.dSpace += dRest;
}

std::pair<double, double> CDetStudPositionDlg::GetStationClearOfJoint(CPlateBasicIndex* pBx, long nDir) const
{
	CPlateGirderApp* pGir = pBx->GetGirder();
	double g = 0.0;
	if (pBx->IsState(BX_SPLICE))
	{
		const CPlateSplice* pSp = pBx->GetSplice();
		g = kStudJointClear;
		if (pSp != nullptr && pSp->IsSPType())
			g = pSp->GetuA() + pSp->GetuB() * pSp->GetuC() + pSp->GetuC1() / 2.0 + kStudJointClear;
	}
	else if (pBx->IsState(BX_UPPERFLANGE))
	{
		g = kStudJointClear;
		const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(Bridge());
		const long nBase = pOpt != nullptr ? pOpt->GetDesignHeigtBase() : -1;
		const CPlateFactChain* p0 = pBx->GetFactChain(0, FALSE);
		const CPlateFactChain* p1 = pBx->GetFactChain(0, TRUE);
		if ((nBase == 0 || nBase == 2) && p0 != nullptr && p1 != nullptr)
		{
			const double t0 = p0->m_dThick, t1 = p1->m_dThick;
			if ((nDir > 0 && t0 < t1) || (nDir < 0 && t0 >= t1))
				g = std::max(kStudJointClear, std::fabs(t0 - t1) * StudTaperRunPerThickness(Bridge()) + kStudTaperClear);
		}
	}
	else if (m_bCrossBeamStiff && pBx->IsState(BX_CROSSBEAM_VBRACING))
		g = kStudJointClear;
	const double s = pBx->GetStation();
	return {pGir->GetStationByActLength(s, nDir * g, 0.0), s + nDir * g};
}

BOOL CDetStudPositionDlg::MakeStudPieceBetween(CPlateBasicIndex* pBxFrom, CPlateBasicIndex* pBxTo,
                                               std::vector<CStudRun>& runs) const
{
	const auto [a, a0] = GetStationClearOfJoint(pBxFrom, 1);
	const auto [b, b0] = GetStationClearOfJoint(pBxTo, -1);
	const double c = GetStationClearOfJoint(pBxTo, 1).first;
	if (b == 0.0)
		return FALSE;
	if (b <= a)
		return TRUE;
	const size_t nFirst = runs.size();
	MakeStudPieceByBase(pBxFrom->GetGirder(), a0, b0, runs);
	// The first and last intervals take up the difference between the
	// walked and the plain clear stations; a stretch that received no
	// interval has none to adjust.
	if (std::fabs(a - a0) > kStudStationTolerance && runs.size() > nFirst)
	{
		const CStudRun p = runs[nFirst];
		runs.erase(runs.begin() + (long)nFirst);
		if (p.dCount > 1)
			runs.insert(runs.begin() + (long)nFirst, CStudRun{p.dSpace, p.dCount - 1});
		runs.insert(runs.begin() + (long)nFirst, CStudRun{p.dSpace - (a - a0), 1});
	}
	if (std::fabs(b - b0) > kStudStationTolerance && runs.size() > nFirst)
	{
		const CStudRun p = runs.back();
		runs.pop_back();
		if (p.dCount > 1)
			runs.push_back(CStudRun{p.dSpace, p.dCount - 1});
		runs.push_back(CStudRun{p.dSpace + (b - b0), 1});
	}
	CStudRun across{c - b, 1};
	if (pBxTo->IsState(BX_SPLICE) && m_bSpliceCenter)
	{
		const CPlateSplice* pSp = pBxTo->GetSplice();
		if (pSp != nullptr && pSp->IsSPType())
			across = {(c - b) / 2.0, 2};
	}
	else if (m_bCrossBeamStiff && pBxTo->IsState(BX_CROSSBEAM_VBRACING))
		across = {(c - b) / 2.0, 2};
	if (across.dSpace > 0.0)
		runs.push_back(across);
	return TRUE;
}

void CDetStudPositionDlg::MakeStudPieceByBase(CPlateGirderApp* pGir, double a0, double b0,
                                              std::vector<CStudRun>& runs) const
{
	const CPlateSangSeDo* pS = pGir->GetSangse();
	if (pS == nullptr)
		return;
	const double sStt = pGir->GetSSS(OFF_STT_GIRDER), sEnd = pGir->GetSSS(OFF_END_GIRDER);
	std::vector<CStudZone> zones;
	double e = sStt;
	for (int j = 0; j < kEntries && pS->StudBaseSpace()[j] >= 1.0; ++j)
	{
		e += pS->StudBaseLength()[j];
		if (e >= a0)
			zones.push_back({std::min(e, b0) - a0, pS->StudBaseSpace()[j]});
		if (e >= b0)
			break;
	}
	if (zones.empty())
		return;
	std::vector<double> arr;
	const double m = (sStt + sEnd) / 2.0;
	if (b0 <= m)
		FillStudSpaceForward(zones, arr);
	else if (a0 >= m)
		FillStudSpaceBackward(zones, arr);
	else
		FillStudSpaceBothEnds(zones, arr);
	// Equal neighbours of this stretch become one run.
	const size_t nStart = runs.size();
	for (double x : arr)
	{
		if (runs.size() > nStart && runs.back().dSpace == x)
			runs.back().dCount += 1;
		else
			runs.push_back({x, 1});
	}
}

void CDetStudPositionDlg::FillStudSpaceForward(const std::vector<CStudZone>& zones, std::vector<double>& arr)
{
	if (zones.empty())
		return;
	const double L = zones.back().dEnd;
	double sum = 0.0;
	for (const CStudZone& z : zones)
		while (z.dEnd - kStudZoneTolerance > sum)
		{
			arr.push_back(z.dSpace);
			sum += z.dSpace;
		}
	if (sum == L || arr.empty())
		return;
	const double x = arr.back();
	arr.pop_back();
	const double d = L - (sum - x);
	if (L < kStudMinInterval)
		return;
	if (arr.empty() || (d > x / 2.0 && d >= kStudMinInterval))
	{
		arr.push_back(d);
		return;
	}
	const double h = d + arr.back();
	arr.pop_back();
	if (h / 2.0 >= kStudMinInterval)
		arr.insert(arr.end(), 2, h / 2.0);
	else
		arr.push_back(h);
}

void CDetStudPositionDlg::FillStudSpaceBackward(const std::vector<CStudZone>& zones, std::vector<double>& arr)
{
	if (zones.empty())
		return;
	const size_t n = zones.size();
	const double L = zones.back().dEnd;
	std::vector<CStudZone> mirrored;
	for (size_t i = 0; i < n; ++i)
	{
		const size_t k = n - 1 - i;
		mirrored.push_back({k == 0 ? L : L - zones[k - 1].dEnd, zones[k].dSpace});
	}
	std::vector<double> fwd;
	FillStudSpaceForward(mirrored, fwd);
	arr.insert(arr.end(), fwd.rbegin(), fwd.rend());
}

void CDetStudPositionDlg::FillStudSpaceBothEnds(const std::vector<CStudZone>& zones, std::vector<double>& arr)
{
	if (zones.empty())
		return;
	const double half = zones.back().dEnd / 2.0;
	std::vector<double> F, K;
	FillStudSpaceForward(zones, F);
	FillStudSpaceBackward(zones, K);
	std::vector<double> res;
	double sum = 0.0, f = 0.0;
	for (double x : F)
	{
		if (sum + x > half)
		{
			f = x;
			break;
		}
		res.push_back(x);
		sum += x;
	}
	const size_t k = res.size();
	const double r1 = half - sum;
	double sum2 = 0.0, q = 0.0;
	for (auto it = K.rbegin(); it != K.rend(); ++it)
	{
		if (sum2 + *it > half)
		{
			q = *it;
			break;
		}
		res.insert(res.begin() + (long)k, *it);
		sum2 += *it;
	}
	const double r2 = half - sum2;
	const double c = r1 + r2;
	if (c < kStudMinInterval)
	{
		// Each neighbour of the middle takes half; a missing one takes nothing.
		if (k >= 1)
			res[k - 1] += c / 2.0;
		if (k < res.size())
			res[k] += c / 2.0;
	}
	else if (c > (f + q) / 2.0 && c / 2.0 >= kStudMinInterval)
		res.insert(res.begin() + (long)k, 2, c / 2.0);
	else
		res.insert(res.begin() + (long)k, c);
	arr.insert(arr.end(), res.begin(), res.end());
}
