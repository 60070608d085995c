// Position questions of the section checks: the section type of a frame
// joint, steel areas, and the extra sections the section-check report
// examines (largest positive moment and least girder height per span).

#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <Kelvo/FEMManage.h>

#include <cmath>

namespace fem_stress_positions
{
// Two sections of one type have strong-axis moments within this (mm4).
constexpr double kSameI33 = 10.0;
// Step of the least-height search (mm) and its starting minimum.
constexpr double kHeightStep = 100.0;
// Heights at or above this are never picked, in which case the search returns its start station.
constexpr double kHeightStart = 100000.0;
// Two candidate heights closer than this count as equal.
constexpr double kSameHeight = 0.00001;
// Frame sections keep their plates in metres.
constexpr double kMm = 1000.0;
constexpr int kMoment = 4;

// The fourth argument 0 asks for the girder height; GetAreaOfSectionByStation passes 1 there to
// get the web alone.
double GirderHeight(const CPlateGirderApp* pGir, double dSta)
{
	return pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 0, 0);
}

// Calls visit(g, pGir, j) for span j of girder g, girders and their spans
// in order; nothing without a bridge.
template <class Visit>
void ForEachGirderSpan(CDataManage* pDM, Visit visit)
{
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	if (!pBridge)
		return;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (long j = 0; j < pBridge->m_nQtyJigan; ++j)
			visit(g, pGir, j);
	}
}

// The six values two sections are compared by.
struct Plates
{
	double tu = 0.0, tl = 0.0, tw = 0.0, h = 0.0, bu = 0.0, bl = 0.0;
	// The comparison is exact, so both sides must be filled in the same units.
	// CompareMaterialRemoveDup uses metres for all but the height, CompareHeightAddSect leaves
	// everything as the girder gives it.
	bool operator==(const Plates& o) const
	{
		return tu == o.tu && tl == o.tl && tw == o.tw && h == o.h && bu == o.bu && bl == o.bl;
	}
};

// Indexed by plate kind: 0 upper flange, 1 lower flange, 2 web.
const uint64_t kSpliceFlag[3] = {BX_UPPERFLANGE, BX_LOWERFLANGE, BX_WEB};

// Gives 0.0 when there is no Bx or no plate piece on the asked side.
double ThickAt(const CPlateBasicIndex* pBx, long nKind, BOOL bAfter)
{
	const CPlateFactChain* p = pBx ? pBx->GetFactChain(nKind, bAfter) : nullptr;
	return p ? p->m_dThick : 0.0;
}
}  // namespace fem_stress_positions

// Finds the type by stiffness: the first entry of the section type list whose I33 is less than
// kSameI33 from the joint's supplies the number in its z. An entry holds the girder in x and the
// check position in y. The result is -1 if nothing matches or the joint or its girder is not
// valid.
long CFemStressCalc::GetSectionIDByJoint(long nJoint)
{
	using namespace fem_stress_positions;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	CFEMManage* pFEM = m_pCalcStd ? m_pCalcStd->GetModelingFemData(0) : nullptr;
	if (!pBridge || !pCalc || !pFEM || nJoint < 0 || nJoint >= pFEM->GetJointSize())
		return -1;
	const CJoint* pJoint = pFEM->GetJoint((WORD)nJoint);
	if (!pJoint || pJoint->m_nGirder < 0 || pJoint->m_nGirder >= pBridge->GetGirdersu())
		return -1;
	const long nG = pJoint->m_nGirder;
	const double dSta = pJoint->GetStation();
	CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
	// Its result is not used, but GetSectionCoeffI33 reads from the same fem next, so the two
	// calls stay together in this order, here and in the loop.
	fem.GetSectionCoefficient(nG, dSta, 0, 0.0, 0);
	const double I0 = fem.GetSectionCoeffI33(0, pBridge->GetGirder(nG)->GetBxByStation(dSta, 0), 1);
	const CVectorArray& list = pCalc->GetSectionTypeList();
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const CVector v = list.GetAt(i);
		const long g = (long)v.x;
		if (g < 0 || g >= pBridge->GetGirdersu())
			continue;
		const double s = GetStationCheckPos(g, v.y);
		fem.GetSectionCoefficient(g, s, 0, 0.0, 0);
		const double I = fem.GetSectionCoeffI33(0, pBridge->GetGirder(g)->GetBxByStation(s, 0), 1);
		if (std::fabs(I - I0) < kSameI33)
			return (long)v.z;
	}
	return -1;
}

double CFemStressCalc::GetAreaOfSectionByStation(long nG, double dSta) const
{
	using namespace fem_stress_positions;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	if (!pGir)
		return 0.0;
	// The web between the flanges: its own height (on a variable-depth
	// girder the girder height holds both flanges as well).
	const double dWebH = pGir->GetHeightGirderByStaAng(dSta, 0.0, CDPoint(0.0, 1.0), 1, 0);
	// Flanges of 400 x 20 and 500 x 25 with a 2000 x 12 web give 8000 + 12500 + 24000 = 44500 mm2.
	return pGir->GetWidthOnStation(dSta, TRUE) * pGir->GetThickFactByStation(dSta, 0) +
	       pGir->GetWidthOnStation(dSta, FALSE) * pGir->GetThickFactByStation(dSta, 1) +
	       dWebH * pGir->GetThickFactByStation(dSta, 2);
}

void CFemStressCalc::GetAddMaxForceSect(CDWordArray& arrGir, CDDWordArray& arrSta)
{
	using namespace fem_stress_positions;
	ForEachGirderSpan(m_pDataManage, [&](long g, CPlateGirderApp* pGir, long j) {
		double s = pGir->GetStationOnJijum(j);
		const double e = pGir->GetStationOnJijum(j + 1);
		// The returned moment is dropped. What counts is s, which goes in as the start of the span
		// and is read back as the station to store.
		GetElementForceTerm(kMoment, FORCE_TOTAL_MAX, g, s, e, 1);
		arrGir.Add((DWORD)g);
		arrSta.Add(s);
	});
}

void CFemStressCalc::GetAddMinSect(CDWordArray& arrGir, CDDWordArray& arrSta)
{
	// One station per span is appended, at the least height between the two Bx that bound the
	// search. With a start at 10000 and an end at 40000 in a span 0-50000, only 10000-40000 is
	// searched; with neither, the whole span is.
	fem_stress_positions::ForEachGirderSpan(m_pDataManage, [&](long g, CPlateGirderApp* pGir, long j) {
		double s = pGir->GetStationOnJijum(j), e = pGir->GetStationOnJijum(j + 1);
		bool bStt = false, bEnd = false;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_STT_BYUN_UPPER | BX_END_BYUN_UPPER, nullptr, nullptr,
		                                               TRUE, TRUE);
		     pBx; pBx = finder.GetBxNext(1))
		{
			const double d = pBx->GetStation();
			// s and e shrink during the walk, so a later Bx is tested against the range already
			// narrowed. Once an end is found, a Bx beyond it no longer counts.
			if (d < s || d > e)
				continue;
			if (pBx->IsState(BX_STT_BYUN_UPPER))
			{
				bStt = true;
				s = d;
			}
			if (pBx->IsState(BX_END_BYUN_UPPER))
			{
				bEnd = true;
				e = d;
			}
		}
		// With one bound only, the range collapses to a single station: a start alone gives the
		// end support, an end alone gives the start support.
		if (bStt && !bEnd)
			s = e;
		else if (bEnd && !bStt)
			e = s;
		arrGir.Add((DWORD)g);
		arrSta.Add(GetStationMinHeight(g, s, e));
	});
}

double CFemStressCalc::GetStationMinHeight(long nG, double dSttSta, double dEndSta) const
{
	using namespace fem_stress_positions;
	// A reversed range gives 0.0, while an empty one gives its own station without asking the
	// girder.
	if (dEndSta < dSttSta)
		return 0.0;
	if (dEndSta == dSttSta)
		return dSttSta;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	if (!pGir)
		return dSttSta;
	double dMin = kHeightStart, dBest = dSttSta;
	for (double s = dSttSta;; s += kHeightStep)
	{
		// The last step is cut back to the end so that the end itself is measured: 0 to 250 is
		// sampled at 0, 100, 200 and 250.
		const bool bLast = s >= dEndSta;
		if (bLast)
			s = dEndSta;
		const double h = GirderHeight(pGir, s);
		// Strictly less, so among equal heights the station nearest the start is kept.
		if (h < dMin)
		{
			dMin = h;
			dBest = s;
		}
		if (bLast)
			break;
	}
	return dBest;
}

CFrameSection* CFemStressCalc::GetFrameSectionByIndex(CFEMManage* pFEM, long nIndex) const
{
	return pFEM ? pFEM->GetFrameSection(nIndex) : nullptr;
}

// Walks the changes of one plate in station order. With 20 before and 30 after a change at 10000,
// station 9000 gives 20 and 12000 gives 30; at 10000 itself the result is 30, or 20 when
// bMinAtChange is set. An unknown kind or girder gives 0.0.
double CFemStressCalc::GetThickFlangeBySta(long nKind, long nG, double dSta, int bMinAtChange) const
{
	using namespace fem_stress_positions;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	if (!pGir || nKind < 0 || nKind > 2)
		return 0.0;
	CPlateBxFinder first(pGir);
	// This start value is returned only when the plate has no change at all; otherwise the loop
	// returns earlier or replaces it.
	double t = ThickAt(first.GetBxFirst(BX_STT_GIRDER, nullptr, nullptr, TRUE, TRUE), nKind, TRUE);
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(kSpliceFlag[nKind], nullptr, nullptr, TRUE, TRUE); pBx;
	     pBx = finder.GetBxNext(1))
	{
		const double s = pBx->GetStation();
		if (s == dSta)
		{
			const double dAfter = ThickAt(pBx, nKind, TRUE);
			if (!bMinAtChange)
				return dAfter;
			const double dBefore = ThickAt(pBx, nKind, FALSE);
			return dBefore < dAfter ? dBefore : dAfter;
		}
		// The first change beyond the station ends the walk: the piece before it is the one that
		// covers dSta.
		if (s > dSta)
			return ThickAt(pBx, nKind, FALSE);
		t = ThickAt(pBx, nKind, TRUE);
	}
	return t;
}

// Drops each candidate whose six plate values equal those of a frame section listed in arrSecNo.
// The girder and station lists are shortened together so that their indices still match.
void CFemStressCalc::CompareMaterialRemoveDup(CDWordArray& arrGir, CDDWordArray& arrSta, CDWordArray& arrSecNo)
{
	using namespace fem_stress_positions;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CFEMManage* pFEM = m_pCalcStd ? m_pCalcStd->GetModelingFemData(0) : nullptr;
	if (!pBridge || !pFEM)
		return;
	// A frame section's height holds the web and both flanges; the girder
	// height holds a flange only where the height basis includes it.
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	// The two options count in opposite senses: 0 includes the upper flange in the height, 1
	// includes the lower one. Without options both are taken as included.
	const bool bUpperInHeight = pOpt == nullptr || pOpt->GetDesignHeigtBaseUpper() == 0;
	const bool bLowerInHeight = pOpt == nullptr || pOpt->GetDesignHeigtBaseLower() == 1;
	// Runs backwards because RemoveAt shifts the entries behind i, which have been handled by
	// then.
	for (INT_PTR i = arrGir.GetSize() - 1; i >= 0; --i)
	{
		const long g = (long)arrGir.GetAt(i);
		const double s = i < arrSta.GetSize() ? arrSta.GetAt((int)i) : 0.0;
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		// Frame sections hold metres: the candidate is scaled the same way.
		Plates c;
		const double tu = GetThickFlangeBySta(0, g, s, 1), tl = GetThickFlangeBySta(1, g, s, 1);
		c.tu = tu / kMm;
		c.tl = tl / kMm;
		c.tw = GetThickFlangeBySta(2, g, s, 1) / kMm;
		// A girder height of 2000 that leaves out a 20 mm upper flange becomes 2020, the same
		// basis as the web and both flanges of the frame section. Both heights are rounded before
		// the exact comparison.
		c.h = Round(GirderHeight(pGir, s) + (bUpperInHeight ? 0.0 : tu) + (bLowerInHeight ? 0.0 : tl), 0);
		c.bu = pGir->GetWidthOnStation(s, TRUE) / kMm;
		c.bl = pGir->GetWidthOnStation(s, FALSE) / kMm;
		bool bRepeat = false;
		for (INT_PTR k = 0; k < arrSecNo.GetSize() && !bRepeat; ++k)
		{
			// Section numbers in arrSecNo start from 1, frame section indices from 0.
			const CFrameSection* pSec = GetFrameSectionByIndex(pFEM, (long)arrSecNo.GetAt(k) - 1);
			if (!pSec)
				continue;
			Plates f;
			f.tu = pSec->m_dUFlangeT;
			f.tl = pSec->m_dLFlangeT;
			f.tw = pSec->m_dWebT;
			f.h = Round((pSec->m_dWebH + pSec->m_dUFlangeT + pSec->m_dLFlangeT) * kMm, 0);
			f.bu = pSec->m_dUFlangeW;
			f.bl = pSec->m_dLFlangeW;
			bRepeat = c == f;
		}
		if (bRepeat)
		{
			arrGir.RemoveAt(i);
			if (i < arrSta.GetSize())
				arrSta.RemoveAt((int)i);
		}
	}
}

// Appends at most one candidate to the listed sections: the one with the least web depth that does
// not repeat a listed section. Repeats are removed from the caller's candidate lists as well.
// arrKind is rebuilt with 1 for each section already listed and 2 for the one added.
void CFemStressCalc::CompareHeightAddSect(CDWordArray& arrGir, CDDWordArray& arrSta, CDWordArray& arrCandGir,
                                          CDDWordArray& arrCandSta, CDWordArray& arrKind)
{
	using namespace fem_stress_positions;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pBridge)
		return;
	const INT_PTR nCand = std::min<INT_PTR>(arrCandGir.GetSize(), arrCandSta.GetSize());
	// Runs parallel to the candidate lists, so an entry must be erased whenever its candidate is.
	std::vector<double> heights((size_t)nCand, 0.0);
	for (INT_PTR i = nCand - 1; i >= 0; --i)
	{
		const long g = (long)arrCandGir.GetAt(i);
		const double s = arrCandSta.GetAt((int)i);
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBasicIndex* pBx = pGir->GetBxByStationDir(s, 0, 0);
		Plates c;
		if (pBx)
		{
			c.tu = pGir->GetThickJewon(0, pBx);
			c.tl = pGir->GetThickJewon(1, pBx);
			c.tw = pGir->GetThickJewon(2, pBx);
			// The candidates are ranked by their web depth; a repeat is told
			// by the whole girder height, as the listed sections give it.
			heights[(size_t)i] = Round(pBx->GetHeightGirderByBx(TRUE), 0);
			c.h = Round(pBx->GetHeightGirderByBx(FALSE), 0);
		}
		c.bu = pGir->GetWidthOnStation(s, TRUE);
		c.bl = pGir->GetWidthOnStation(s, FALSE);
		bool bRepeat = false;
		for (INT_PTR k = 0; k < std::min<INT_PTR>(arrGir.GetSize(), arrSta.GetSize()) && !bRepeat; ++k)
		{
			const long gk = (long)arrGir.GetAt(k);
			const double sk = arrSta.GetAt((int)k);
			CPlateGirderApp* pGirK = pBridge->GetGirder(gk);
			Plates f;
			f.tu = GetThickFlangeBySta(0, gk, sk, 1);
			f.tl = GetThickFlangeBySta(1, gk, sk, 1);
			f.tw = GetThickFlangeBySta(2, gk, sk, 1);
			f.h = Round(GirderHeight(pGirK, sk), 0);
			f.bu = pGirK->GetWidthOnStation(sk, TRUE);
			f.bl = pGirK->GetWidthOnStation(sk, FALSE);
			bRepeat = c == f;
		}
		if (bRepeat)
		{
			arrCandGir.RemoveAt(i);
			arrCandSta.RemoveAt((int)i);
			heights.erase(heights.begin() + i);
		}
	}
	// Filled before the return below, so arrKind matches arrGir even when no candidate is left.
	arrKind.RemoveAll();
	for (INT_PTR k = 0; k < arrGir.GetSize(); ++k)
		arrKind.Add(1);
	const INT_PTR nLeft = (INT_PTR)heights.size();
	if (nLeft == 0)
		return;
	auto maxPos = [&](INT_PTR i) {
		long g = (long)arrCandGir.GetAt(i);
		double s = arrCandSta.GetAt((int)i);
		return GetElementForce(kMoment, FORCE_TOTAL_MAX, g, s, 1);
	};
	// Starts from the last candidate. Heights 1800, 1500, 1500 with moments 800, 900, 700 first
	// hold index 2, then move to 1, which is equally low but has the larger moment. If the moments
	// are equal too, the current choice stays.
	INT_PTR nBest = nLeft - 1;
	for (INT_PTR w = 0; w < nLeft; ++w)
	{
		if (w == nBest)
			continue;
		if (heights[(size_t)w] < heights[(size_t)nBest])
			nBest = w;
		else if (std::fabs(heights[(size_t)w] - heights[(size_t)nBest]) < kSameHeight && maxPos(nBest) < maxPos(w))
			nBest = w;
	}
	arrGir.Add(arrCandGir.GetAt(nBest));
	arrSta.Add(arrCandSta.GetAt((int)nBest));
	arrKind.Add(2);
}

// Ordering and equality both look at m_nIndex alone, so sections with the same number count as one
// whatever their other values.
bool CFemStressCalc::IsLessSectionNumber(CSectionJewon a, CSectionJewon b) { return a.m_nIndex < b.m_nIndex; }

bool CFemStressCalc::IsSameSectionNumber(CSectionJewon a, CSectionJewon b) { return a.m_nIndex == b.m_nIndex; }
