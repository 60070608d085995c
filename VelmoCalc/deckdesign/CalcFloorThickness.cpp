#include "VelmoCalc/deckdesign/CalcFloor.h"

#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <algorithm>

namespace calc_floor_thickness
{
// Least slab thickness (mm) of the design code, and on a deck prestressed transversely.
constexpr double kMinThick = 220.0;
constexpr double kMinThickPrestressed = 200.0;
// A slab under a walkway needs only this (mm).
constexpr double kMinThickWalkway = 140.0;
// The design wheel stands this far inside the barrier section (mm).
constexpr double kWheelFromBarrier = 300.0;
// Prestressing lets the required thickness drop by a tenth.
constexpr double kPrestressFactor = 0.9;

// Cantilever thickness rule for a lever Lm (m).
double CantileverThick(double Lm) { return Lm <= 0.25 ? 280.0 * Lm + 180.0 : 80.0 * Lm + 230.0; }
}  // namespace calc_floor_thickness

void CCalcFloor::SetSlabMinThick(long nPart)
{
	using namespace calc_floor_thickness;
	namespace rec = deck_record;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || nPart < 0 || nPart > 2)
		return;
	// The report states the same rule (its 0.9 formulas and 200 mm).
	const bool bPrestressed = rec::IsPrestressedDeck(pBridge);
	const double tmin0 = bPrestressed ? kMinThickPrestressed : kMinThick;
	const bool bWalkway = rec::Walkway(pCalc, nPart) != 0;
	const double ts = rec::SlabThick(pBridge);
	const long nG = pBridge->GetGirdersu();
	if (nG == 0)
		return;

	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
	double dom = 0.0;
	bool bGuard = false;
	if (nPart < 2)
	{
		pGir = pBridge->GetGirder(nPart == 0 ? 0 : nG - 1);
		pBx = pGir->GetCrossBxAtMinFlangeWidth();
		if (pBx == nullptr)
			return;
		const long nSeg = nPart == 0 ? 0 : pBridge->GetQtyHDanNode() - 1;
		dom = nSeg >= 0 ? pBridge->GetLengthHDanDom(pBx, nSeg) : 0.0;
		bGuard = nSeg >= 0 && pBridge->IsGuard(nSeg, 1);
	}
	// The prestress computation reruns the part's dead loads with the
	// lengths stored so far; only that refresh of the record is kept.
	{
		CCalcFloor temp(m_pDataManage);
		DeckMap scratch;
		temp.CalcPreStress(scratch, nPart);
	}
	// A deck without barriers still has its slab: its thickness and lengths are
	// laid as for an edge without a barrier, so the rebar check measures its
	// depth from a thickness and not from 0.

	if (nPart < 2)
	{
		const double x = nPart == 0 ? pBridge->GetWidthSlabLeft() : pBridge->GetWidthSlabRight();
		const double p = pGir->GetLengthSharpOnBx(pBx, TRUE);
		const double tw = pGir->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
		const double c = pBridge->m_dWidthBindConc;
		const bool bTU = pBridge->IsTUGir() != 0;
		// The wheel's lever from the design section: on a TU girder that
		// section lies c / 4 off the girder axis, with a barrier or without.
		double L = 0.0;
		if (bTU)
			L = bGuard ? x - c / 4.0 - (dom + kWheelFromBarrier) : x - (c / 4.0 + kWheelFromBarrier);
		else
			L = bGuard ? x - (tw / 2.0 + dom + kWheelFromBarrier + p / 2.0) : x - (tw / 2.0 + kWheelFromBarrier + p / 2.0);
		if (bWalkway)
			L = 0.0;
		double tmin = tmin0;
		if (bWalkway)
			tmin = kMinThickWalkway;
		else if (L > 0.0)
			tmin = std::max(CantileverThick(L / 1000.0) * (bPrestressed ? kPrestressFactor : 1.0), tmin0);
		rec::ThickMin(pCalc, nPart) = tmin;
		rec::LengthCant(pCalc, nPart) = bTU ? x - c / 4.0 : x - p / 2.0 - tw / 2.0;
		rec::LengthLoad(pCalc, nPart) = L;
		rec::ThickSlab(pCalc, nPart) = ts;
		return;
	}
	const double t = ts - rec::SlabHaunch(pBridge);
	CCalcGeneral general(m_pDataManage);
	// The span of the central slab's moments (its dead and live loads).
	const double L = general.CalcCentPart_Span();
	double tmin = tmin0;
	if (bWalkway)
		tmin = kMinThickWalkway;
	else if (L > 0.0)
	{
		const double Lm = L / 1000.0;
		const double dThick = (nG < 3 ? 40.0 : 30.0) * Lm + 130.0;
		tmin = std::max(dThick * (bPrestressed ? kPrestressFactor : 1.0), tmin0);
	}
	rec::ThickMin(pCalc, 2) = tmin;
	rec::LengthLoad(pCalc, 2) = L;
	rec::LengthCant(pCalc, 2) = L;
	rec::ThickSlab(pCalc, 2) = t;
}
