// Dead-load cases of the frame models: steel and cross members from the
// section areas, slab and restraint concrete and the superimposed loads as
// girder reactions of the lateral-distribution models (kN/m along each
// girder element, Z upward).

#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/FemModelingLoads.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelUWeight.h"

#include <Kelvo/FEMManage.h>

namespace fem_dead
{
// Section areas come in mm²; dividing by this gives m². With kUnitWeight, 20000 mm² at 7.85e-5
// N/mm³ becomes 0.02 m² * 78.5 kN/m³ = 1.57 kN/m.
constexpr double kMm2 = 1.0e6;
constexpr double kUnitWeight = 1.0e6;  // N/mm³ to kN/m³

using fem_loads::NewCase;

// A uniform load over the whole element.
void Uniform(CFEMManage* pFEM, long nElem, long n, const CVector& v, const CString& szLabel)
{
	fem_loads::WholeElementLoad(pFEM, nElem, n, v, v, szLabel);
}

// The girder loops below break at the first element that fails this test, so they rely on the
// build placing the girder elements ahead of the cross members. A cross member in between would
// leave the girders behind it without load.
bool IsGirderElem(CElement* p) { return (p->m_nFlag & ELEMENT_CROSSBEAM) == 0; }
}  // namespace fem_dead

// Picks the lateral-distribution model whose reactions load an element. With sections at 0, 20000
// and 40000, an element from 15000 to 25000 contains section 1; one from 22000 to 30000 contains
// none and falls back to section 1, the last at or before its start.
long CFemModelingCalc::GetHLLNoByElemID(long nElem) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pCalc)
		return 0;
	const double s0 = GetStationByElmAndRatio(nElem, 0.0);
	const double s1 = GetStationByElmAndRatio(nElem, 1.0);
	const double* pSta = hll_input::SectionStations(pCalc);
	const long n = std::min<long>(hll_input::SectionCount(pCalc), CCalcData::kRows);
	// Both ends count as on the element, so a section standing at a shared joint serves the
	// element ending there as well as the one starting there. The lowest index wins when several
	// fit.
	for (long i = 0; i < n; ++i)
		if (s0 <= pSta[i] && pSta[i] <= s1)
			return i;
	// No section on the element: the sections are chosen where the deck's
	// width or cross slope changes, so the element carries the deck of the
	// last section before it (the first section's ahead of them all).
	long nZone = 0;
	// The loop runs on and keeps the last match, which is the nearest section only while the
	// stations are stored in ascending order.
	for (long i = 0; i < n; ++i)
		if (pSta[i] <= s0)
			nZone = i;
	return nZone;
}

namespace fem_dead
{
// The girder reaction (kN/m, upward) of a lateral-distribution model for a
// case or result set; 0 where the model has none.
double HLLReaction(CVelmoCalcStd* pStd, long nModel, long nGirder, long nSet)
{
	CFEMManage* pHLL = pStd ? pStd->GetHLLFemData(nModel) : nullptr;
	// Girder g is read at joint g + 1, so girder 0 uses joint 1. A negative nSet, as from a failed
	// name lookup, ends as a reaction of 0.
	CJoint* pJ = pHLL && nSet >= 0 ? pHLL->GetJoint((WORD)(nGirder + 1)) : nullptr;
	CResultForce* r = pJ ? pJ->GetResultForce(nSet) : nullptr;
	return r ? r->m_vForce.z : 0.0;
}
}  // namespace fem_dead

// Gathers what both pre-dead stages need. On FALSE the structure may be partly filled and must not
// be used. The steel weight gs leaves here in kN/m³ with the self-weight factor already in it, so
// callers must not apply that again.
BOOL CFemModelingCalc::GetPreDeadInputs(CFEMManage* pFEM, SPreDeadInputs& in) const
{
	in.pBridge = GetBridge();
	in.pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pFEM || !in.pBridge || !in.pCalc || !m_pCalcStd)
		return FALSE;
	in.gs = hll_input::SteelUnitWeight(in.pCalc, m_pDataManage->GetSteelUWeight()->m_dSteel) * fem_dead::kUnitWeight *
	        in.pCalc->GetSteelSelfWeightFactor();
	in.bTU = in.pBridge->IsTUGir();
	in.bCont = in.pBridge->IsTUContinuousSpan();
	return TRUE;
}

std::vector<CFemModelingCalc::SGirderSteel> CFemModelingCalc::GetGirderSteelWeights(CFEMManage* pFEM, long nKind,
                                                                                    double gs)
{
	std::vector<SGirderSteel> arr;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (!fem_dead::IsGirderElem(pElem))
			break;
		CPlateBasicIndex* pBxS = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
		CPlateBasicIndex* pBxE = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJEnd));
		if (!pBxS || !pBxE)
			continue;
		// GetSectionCoefficient leaves its result in the object and GetSectionCoeffAs reads it
		// from there. The start area must therefore be taken before the end section is computed,
		// or both would be the end's.
		GetSectionCoefficient(pBxS, 0, 0.0, 0);
		const double a1 = GetSectionCoeffAs(nKind);
		GetSectionCoefficient(pBxE, 0, 0.0, 0);
		const double a2 = GetSectionCoeffAs(nKind);
		// A varying section is loaded with the mean of its end areas: 20000 and 30000 mm² count as
		// 25000 mm² over the whole element.
		arr.push_back({e, pBxS, (a1 + a2) / 2.0 / fem_dead::kMm2 * gs});
	}
	return arr;
}

// n is the number of the case being filled and is raised between cases, not after the last. On
// return it names the last case made, so the caller has to advance it before adding another.
void CFemModelingCalc::MakeForcePreDead(CFEMManage* pFEM, long nKind, long& n)
{
	using namespace fem_dead;
	SPreDeadInputs in;
	if (!GetPreDeadInputs(pFEM, in))
		return;
	const auto [pBridge, pCalc, gs, bTU, bCont] = in;
	NewCase(pFEM, n, "STEEL", "합성전 사하중(강재 자중)");
	// A one-span turnover girder is cast upside down: its own weight acts upward.
	for (const SGirderSteel& s : GetGirderSteelWeights(pFEM, nKind, gs))
		Uniform(pFEM, s.nElem, n, CVector(0, 0, bTU && !bCont ? s.K : -s.K), bTU ? "TU거더" : "거더");
	if (!bTU)
	{
		// Cross members stand behind the girder elements, so this loop skips over non-matching
		// elements instead of breaking.
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			if (!(pElem->m_nFlag & ELEMENT_CROSSBEAM))
				continue;
			CPlateBasicIndex* pBx = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
			if (!pBx)
				continue;
			GetSectionCoefficientCR(pBx);
			const double K = m_MapSecCoCR[sec_key::kCrSumAs] / kMm2 * gs;
			Uniform(pFEM, e, n, CVector(0, 0, -K), "가로보&수직브레이싱");
		}
		++n;
		NewCase(pFEM, n, "CONCRETE", "합성전 사하중(슬래브 자중)");
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			if (!IsGirderElem(pElem))
				break;
			// The CONCRETE case is already created here, so it stays in the model without loads.
			if (m_pCalcStd->GetSizeHLLFemData() == 0)
				return;
			CPlateBasicIndex* pBx = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
			if (!pBx)
				continue;
			// Set 0 holds the slab and set 1 the restraint concrete. Reactions are positive
			// upward, so the load on the girder takes the opposite sign.
			const double R = HLLReaction(m_pCalcStd, GetHLLNoByElemID(e), pBx->GetNumberGirder(), 0);
			Uniform(pFEM, e, n, CVector(0, 0, -R), "슬래브");
		}
	}
	else if (bCont)
	{
		++n;
		NewCase(pFEM, n, "CONSTEEL", "합성전 사하중(정모멘트 구속콘크리트 자중)");
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			if (!IsGirderElem(pElem))
				break;
			// The continuous girder gets its restraint concrete in two stages: the positive-moment
			// elements here, the others in MakeForcePreDead_Turn, which skips those marked 1.
			if (pElem->m_nPositive == 0)
				continue;
			CPlateBasicIndex* pBx = m_pCalcStd->GetBxByJoint(pFEM->GetJoint(pElem->m_nJStt));
			if (!pBx)
				continue;
			const double R = HLLReaction(m_pCalcStd, GetHLLNoByElemID(e), pBx->GetNumberGirder(), 1);
			Uniform(pFEM, e, n, CVector(0, 0, -R), "TU거더");
		}
		// TMPSTCON adds the two cases with factor 1.0, giving the state of steel plus
		// positive-moment concrete.
		pFEM->AddCombo("TMPSTCON", "STEEL", 0, 0, 1.0, 0);
		pFEM->AddCombo("TMPSTCON", "CONSTEEL", 0, 0, 1.0, 0);
	}
}

void CFemModelingCalc::MakeForcePreDead_Turn(CFEMManage* pFEM, long nKind, long& n)
{
	using namespace fem_dead;
	(void)nKind;
	SPreDeadInputs in;
	if (!GetPreDeadInputs(pFEM, in))
		return;
	const auto [pBridge, pCalc, gs, bTU, bCont] = in;
	// Without lateral-distribution models the cases exist without the
	// concrete, as the other dead-load stages keep them.
	const bool bHLL = m_pCalcStd->GetSizeHLLFemData() > 0;
	NewCase(pFEM, n, "CONSTEEL", "합성전 사하중(구속콘크리트 자중)");
	for (long e = 0; bHLL && e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (!IsGirderElem(pElem))
			break;
		if (bCont && pElem->m_nPositive == 1)
			continue;
		const double R = HLLReaction(m_pCalcStd, GetHLLNoByElemID(e), GetGirderNoByElemID(e), 1);
		// The one-span girder is still upside down when this concrete is cast, so the load points
		// upward like its steel weight; the continuous girder takes it downward.
		Uniform(pFEM, e, n, CVector(0, 0, bCont ? -R : R), bTU ? "TU거더" : "거더");
	}
	++n;
	if (!bCont)
	{
		NewCase(pFEM, n, "TURNING", "180˚ TURNING (강재거더 자중 + 구속콘크리트 자중)");
		for (const SGirderSteel& s : GetGirderSteelWeights(pFEM, 0, gs))
		{
			const double R =
			    bHLL ? HLLReaction(m_pCalcStd, GetHLLNoByElemID(s.nElem), s.pBxS->GetNumberGirder(), 1) : 0.0;
			// Twice the weight cancels the upward steel and concrete cases and leaves them
			// downward. With K = 2 and R = 5, the sum is +7 - 14 = -7 kN/m.
			Uniform(pFEM, s.nElem, n, CVector(0, 0, -2.0 * (R + s.K)), "TU거더");
		}
		++n;
	}
	NewCase(pFEM, n, "CONCRETE", "합성전 사하중(슬래브 자중)");
	for (long e = 0; bHLL && e < pFEM->GetElementSize(); ++e)
	{
		CElement* pElem = pFEM->GetElement((WORD)e);
		if (!IsGirderElem(pElem))
			break;
		const double R = HLLReaction(m_pCalcStd, GetHLLNoByElemID(e), GetGirderNoByElemID(e), 0);
		Uniform(pFEM, e, n, CVector(0, 0, -R), "슬래브");
	}
	// A cross member is reached from the girder on its lower-numbered side, so the last girder is
	// left out. Its steel joins the slab case here because MakeForcePreDead loads no cross members
	// for turnover girders.
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		{
			const long e = (long)GetElemByCrossBx(pBx);
			if (e < 0 || !pFEM->GetElement((WORD)e))
				continue;
			GetSectionCoefficientCR(pBx);
			const double K = m_MapSecCoCR[sec_key::kCrSumAs] / kMm2 * gs;
			Uniform(pFEM, e, n, CVector(0, 0, -K), "가로보&수직브레이싱");
		}
	}
}

// The slab width in metres at the first girder's first support stands for the whole bridge.
// Without that support the width is 0 and the accessory load drops out.
double CFemModelingCalc::GetAttachmentSlabWidth() const
{
	CDararIzidurApp* pBridge = GetBridge();
	if (!pBridge || pBridge->GetGirdersu() < 1)
		return 0.0;
	CPlateBasicIndex* pBx0 = pBridge->GetGirder(0)->GetBxOnJijum(0);
	return pBx0 ? pBridge->GetWidthSlabDom(pBx0) / 1000.0 : 0.0;
}

void CFemModelingCalc::MakeForcePostDead(CFEMManage* pFEM, long& n)
{
	using namespace fem_dead;
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (!pFEM || !pBridge || !pCalc || !m_pCalcStd || pBridge->GetGirdersu() < 1)
		return;
	const double dAcc = hll_input::AccessoryLoad(pCalc);
	// The accessory load is shared equally among the girders: 500 over a 12 m slab with 5 girders
	// gives 0.5 * 12 / 5 = 1.2 kN/m on each.
	const double wAcc = dAcc / 1000.0 * GetAttachmentSlabWidth() / pBridge->GetGirdersu();
	NewCase(pFEM, n, "AFTER", dAcc == 0.0 ? "합성후 사하중" : "합성후 사하중 (부속설비하중 포함)");
	// The girder elements in the order of the build, girder by girder.
	if (m_pCalcStd->GetSizeHLLFemData() == 0)
		return;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		if (!IsGirderElem(pFEM->GetElement((WORD)e)))
			break;
		const long nModel = GetHLLNoByElemID(e);
		CFEMManage* pHLL = m_pCalcStd->GetHLLFemData(nModel);
		// The set is looked up by name in each model, since its index depends on that model's
		// cases. Where it is missing, R is 0 and the element carries wAcc alone.
		const long nSet = pHLL ? pHLL->GetLoadCaseIndex("AFTER MAX") : -1;
		const double R = HLLReaction(m_pCalcStd, nModel, GetGirderNoByElemID(e), nSet);
		Uniform(pFEM, e, n, CVector(0, 0, -R - wAcc), "");
	}
}
