/*
 * Answers the questions that the deck and girder checks share: which plate and steel a section
 * stands on, which span the slab between the girders is designed for, and what moments, wind
 * loads, bar areas and overhang limits follow from it. The methods are const, read the bridge and
 * the calculation record through m_pDataManage at each call and hand results back by return value
 * or reference, so no order of calls is needed. The span runs from CalcCentPart_L, which picks a
 * rule by girder type, prestress and girder count, to CalcCentPart_Span, which widens it for a
 * slab that is not continuous. Continuity of the central slab also decides the 0.8 moment factor
 * and the deflection limit.
 */
#include "VelmoCalc/deckdesign/CalcGeneral.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoCalc/deckdesign/DeckPrestressModel.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calc_general
{
// Upper width limits (m) of 0, 1, ... 10 design lanes.
constexpr double kLaneWidthLimit[] = {3.0, 6.0, 9.1, 12.8, 16.4, 20.1, 23.8, 27.4, 31.1, 34.7, 38.4};
// Only widths at or beyond the last table limit use this; 40 m gives floor(40 / 3) = 13 lanes.
constexpr double kLaneWidth = 3.0;
}  // namespace calc_general

// The limits are exclusive: a width equal to a limit already belongs to the next count. At 9.1 m
// the tests against 3.0, 6.0 and 9.1 fail, so n has reached 3 when 9.1 < 12.8 returns it.
long CCalcGeneral::GetQtyLane(double dWidth) const
{
	long n = 0;
	for (double dLimit : calc_general::kLaneWidthLimit)
	{
		if (dWidth < dLimit)
			return n;
		++n;
	}
	return (long)std::floor(dWidth / calc_general::kLaneWidth);
}

// Rows 0 to 2 are plates of the girder and take their steel from the plate piece at pBx; other
// rows need no pBx. Both strings are emptied first, so an early return leaves them empty and not
// with the caller's old text.
void CCalcGeneral::GetMaterial(CPlateBasicIndex* pBx, long nMarkBuje, CString& sGrade, CString& sSuffix) const
{
	sGrade.Empty();
	sSuffix.Empty();
	if (!m_pDataManage || !m_pDataManage->GetBridge())
		return;
	// Other members: the steel-section table's grade of that row.
	if (nMarkBuje < 0 || nMarkBuje > 2)
	{
		m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, CString(), sGrade, sSuffix);
		return;
	}
	if (!pBx)
		return;
	// The piece the Bx belongs to: at a plate change the piece beginning
	// there, as its plates are the section's.
	CPlateFactChain* pFact = pBx->GetFactChain(nMarkBuje, TRUE);
	if (!pFact)
		return;
	m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, pFact->m_strMaterial, sGrade, sSuffix);
}

// A negative nSide asks for the piece before the section, a positive one for the piece after it,
// and 0 for the governing one: the thinner, or at equal thickness the one with the lower yield
// value. Null comes back only for a missing Bx, a row outside 0 to 2, or when neither side has a
// piece.
const CPlateFactChain* CCalcGeneral::GetSectionPlate(CPlateBasicIndex* pBx, long nMarkBuje, long nSide) const
{
	if (pBx == nullptr || nMarkBuje < 0 || nMarkBuje > 2)
		return nullptr;
	const CPlateFactChain* pLeft = pBx->GetFactChain(nMarkBuje, FALSE);
	const CPlateFactChain* pRight = pBx->GetFactChain(nMarkBuje, TRUE);
	// Where only one side has a piece, that piece is taken whatever nSide says.
	if (pLeft == nullptr || pRight == nullptr || pLeft == pRight)
		return pRight != nullptr ? pRight : pLeft;
	if (nSide < 0)
		return pLeft;
	if (nSide > 0)
		return pRight;
	if (pLeft->m_dThick != pRight->m_dThick)
		return pLeft->m_dThick < pRight->m_dThick ? pLeft : pRight;
	// A section across a joint of two steels of one thickness stands on
	// both: it is checked with the weaker one.
	if (pLeft->m_strMaterial == pRight->m_strMaterial || m_pDataManage == nullptr ||
	    m_pDataManage->GetBridge() == nullptr)
		return pLeft;
	// Indexed by nMarkBuje; each row holds the two constructor arguments of CAllowStress for that
	// plate, so the rows must keep the order of the plate numbers.
	static const long kYieldKind[3][2] = {{5, 0}, {6, 1}, {12, 2}};
	const CAllowStress yield(kYieldKind[nMarkBuje][0], kYieldKind[nMarkBuje][1]);
	CString sLeft, sRight, sSuffix;
	m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, pLeft->m_strMaterial, sLeft, sSuffix);
	m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, pRight->m_strMaterial, sRight, sSuffix);
	// The thickness goes in with the grade because the table value depends on both; the two
	// thicknesses are equal here, so only the steels can make a difference.
	const double dLeft = yield.GetAllowStress(sLeft, pLeft->m_dThick);
	const double dRight = yield.GetAllowStress(sRight, pRight->m_dThick);
	// A steel the table lacks is taken, so that the checks say it is missing.
	if (!(dLeft > 0.0))
		return pLeft;
	if (!(dRight > 0.0))
		return pRight;
	// Equal values keep the left piece, as the earlier returns for identical steels do.
	return dRight < dLeft ? pRight : pLeft;
}

void CCalcGeneral::GetSectionMaterial(CPlateBasicIndex* pBx, long nMarkBuje, long nSide, CString& sGrade,
                                      CString& sSuffix) const
{
	sGrade.Empty();
	sSuffix.Empty();
	const CPlateFactChain* pPiece = GetSectionPlate(pBx, nMarkBuje, nSide);
	if (pPiece == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, pPiece->m_strMaterial, sGrade, sSuffix);
}

// Works like GetSectionPlate for a station that need not coincide with a Bx. The Bx found by
// station may lie beside dSta, and then the section is not on the joint itself.
const CPlateFactChain* CCalcGeneral::GetSectionPlateAt(const CPlateGirderApp* pGir, double dSta, long nMarkBuje,
                                                       long nSide) const
{
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxByStation(dSta, 0) : nullptr;
	if (pBx == nullptr || nMarkBuje < 0 || nMarkBuje > 2)
		return nullptr;
	const double dBxSta = pBx->GetStation();
	const CPlateFactChain* pLeft = pBx->GetFactChain(nMarkBuje, FALSE);
	const CPlateFactChain* pRight = pBx->GetFactChain(nMarkBuje, TRUE);
	// Off the joint the section lies in one piece, so the side of dSta decides and the weaker
	// steel across the joint must not. With the Bx at 12000 and dSta at 12500 the right piece is
	// taken. Pieces of different thickness still go to GetSectionPlate, which returns the thinner.
	if (nSide == 0 && dSta != dBxSta && pLeft != nullptr && pRight != nullptr && pLeft->m_dThick == pRight->m_dThick)
		return dSta > dBxSta ? pRight : pLeft;
	return GetSectionPlate(pBx, nMarkBuje, nSide);
}

void CCalcGeneral::GetSectionMaterialAt(const CPlateGirderApp* pGir, double dSta, long nMarkBuje, long nSide,
                                        CString& sGrade, CString& sSuffix) const
{
	sGrade.Empty();
	sSuffix.Empty();
	const CPlateFactChain* pPiece = GetSectionPlateAt(pGir, dSta, nMarkBuje, nSide);
	if (pPiece == nullptr || m_pDataManage == nullptr || m_pDataManage->GetBridge() == nullptr)
		return;
	m_pDataManage->GetBridge()->GetRegulationSteelMaterial(nMarkBuje, pPiece->m_strMaterial, sGrade, sSuffix);
}

// dSta is both input and output: when it equals the station of the first start or end taper mark,
// it is moved 30 outward and the Bx of the first or last support is returned. Callers must go on
// with the changed dSta, since the returned Bx belongs to it. Other stations stay as they are.
CPlateBasicIndex* CCalcGeneral::GetCorrectBxIfTaper(long nG, double& dSta) const
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || nG < 0 || nG >= pBridge->GetGirdersu())
		return nullptr;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	CPlateBxFinder findStt(pGir);
	CPlateBasicIndex* pStt = findStt.GetBxFirst(BX_STT_BENDING_UPPER);
	CPlateBxFinder findEnd(pGir);
	CPlateBasicIndex* pEnd = findEnd.GetBxFirst(BX_END_BENDING_UPPER);
	if (pStt != nullptr && dSta == pStt->GetStation())
	{
		dSta -= 30.0;
		return pGir->GetBxOnJijum(0);
	}
	if (pEnd != nullptr && dSta == pEnd->GetStation())
	{
		dSta += 30.0;
		return pGir->GetBxOnJijum(pBridge->m_nQtyJigan);
	}
	return pGir->GetBxByStation(dSta, 0);
}

// ---- deck formulas ---------------------------------------------------------------------

namespace calc_general
{
// The web thickness of a girder at a Bx (0 without the Bx).
double WebAt(CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	return pBx != nullptr ? pGir->GetThickJewon(2, pBx, 0, 0, 0, 1, 1) : 0.0;
}
// Whether a Bx carries a cross beam (not a vertical bracing).
bool HasCrossBeam(CPlateBasicIndex* pBx)
{
	return pBx != nullptr && pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr;
}
// Most values kept of AscendSort.
constexpr int kSortMax = 100;
}  // namespace calc_general

bool CCalcGeneral::IsCentralSlabContinuous() const
{
	return deck_record::IsCentralSlabContinuous(m_pDataManage ? m_pDataManage->GetBridge() : nullptr);
}

// The divisor of the span for the deflection limit: 10 for either cantilever, 20 for a simple
// central slab and 28 for a continuous one.
double CCalcGeneral::DeflectionSpanDivisor(long nPart) const
{
	if (nPart != 2)
		return 10.0;
	return IsCentralSlabContinuous() ? 28.0 : 20.0;
}

// CalcCentPart_Ml and CalcCentPart_TankMl apply the same 0.8 themselves, so their results must not
// be multiplied by this again; a change of the factor has to be made in all three.
double CCalcGeneral::CalcMoveCoeff() const
{
	return IsCentralSlabContinuous() ? 0.8 : 1.0;
}

// dL is in metres. The cap of 0.3 acts below 10 m, where 15 / (10 + 40) is just 0.3; a span of 3 m
// gives a raw 0.349 and a used 0.3. The raw value is handed out as well.
void CCalcGeneral::CalcMovingLoad_I(double dL, double& dI, double& dIRaw) const
{
	dIRaw = dL + 40.0 == 0.0 ? 0.0 : 15.0 / (dL + 40.0);
	dI = dIRaw > 0.3 ? 0.3 : dIRaw;
}

// dL is in metres and the last argument is not used. With L = 2.4, P = 96 and I = 0.3 the moment
// is 3.0 / 9.6 · 96 · 1.3 = 39, or 31.2 on a continuous slab.
double CCalcGeneral::CalcCentPart_Ml(double dL, double dI, double dP, double) const
{
	const double dMl = (dL + 0.6) / 9.6 * dP * (1.0 + dI);
	return IsCentralSlabContinuous() ? dMl * 0.8 : dMl;
}

double CCalcGeneral::CalcCentPart_TankMs(double dL, double dQ, double dT) const
{
	if (!(dL > 0.0))
		return 0.0;
	const double dOne = dQ * dL / 4.0;
	// Two equal loads T apart bend a simple span most under the one that the
	// centre line parts from their resultant; below L = 1.71 T one track alone
	// governs.
	const double a = std::max(dL / 2.0 - std::max(dT, 0.0) / 4.0, 0.0);
	// a is held at 0 or above because it is squared here: with L = 1 and T = 4 it would be −0.5
	// and yield 0.5 Q, more than the 0.25 Q of one track.
	const double dTwo = 2.0 * dQ * a * a / dL;
	return std::max(dOne, dTwo);
}

double CCalcGeneral::CalcCentPart_TankMl(double dL, double dI, double dQ, double dT) const
{
	const double dMl = CalcCentPart_TankMs(dL, dQ, dT) * (1.0 + dI);
	return IsCentralSlabContinuous() ? dMl * 0.8 : dMl;
}

// Returns the load per metre, pressure times dD, without the floor of 600 that CalcWindLoad_Pw
// keeps. The two branches meet at r = 8, where 400 − 160 = 240.
double CCalcGeneral::CalcWindLoad_DBPw(double dB, double dD) const
{
	const double r = CalcWindLoad_DB(dB, dD);
	if (r < 1.0)
		return 0.0;
	return r < 8.0 ? (400.0 - 20.0 * r) * dD : 240.0 * dD;
}

// Returns a pressure, raised where needed so that pressure times dD reaches 600. For r = 4 and dD
// = 1.5 the pressure of 320 gives only 480, so 600 / 1.5 = 400 is returned. dD = 0 leaves early
// because it is a divisor below.
double CCalcGeneral::CalcWindLoad_Pw(double dB, double dD) const
{
	const double r = CalcWindLoad_DB(dB, dD);
	if (r < 1.0 || dD == 0.0)
		return 0.0;
	// The load per metre is at least 600 (kgf/m as the code writes it).
	if (r < 8.0)
		return (400.0 - 20.0 * r) * dD >= 600.0 ? 400.0 - 20.0 * r : 600.0 / dD;
	return 240.0 * dD > 600.0 ? 240.0 : 600.0 / dD;
}

double CCalcGeneral::CalcCentriodLoad_Pcf(double dA, double dB) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pCalc == nullptr || dB == 0.0)
		return 0.0;
	return deck_record::WheelLoadDB(pCalc) * dA / dB;
}

void CCalcGeneral::CalcReinRod_As(double dMu, double dFy, double dFck, double dD, double dB, double& dAs, double& dA) const
{
	dAs = 0.0;
	dA = 0.2 * dD;
	if (dD <= 0.0 || dFy <= 0.0 || dFck <= 0.0 || dB <= 0.0)
		return;
	// Mu in kN·m to N·mm, with fy and fck in MPa and d and b in mm (the
	// units of CalcReinRod_Md); 0.85 in the iteration is φ of flexure.
	const double dMuNmm = dMu * 1.0e6;
	// The iteration converges in a handful of passes; the bound only guards
	// against a moment no section can carry (d - a/2 turning negative).
	for (int i = 0; i < 1000; ++i)
	{
		// With Mu = 100, fy = 400, fck = 27, d = 200 and b = 1000 the first pass has a = 40 and As
		// = 1634, which gives a = 28.5; the second pass then has As = 1583.
		dAs = dMuNmm / (0.85 * dFy * (dD - dA / 2.0));
		const double dNew = dFy * dAs / 0.85 / dFck / dB;
		const double dUsed = dA;
		dA = dNew;
		if (std::fabs(dNew - dUsed) <= 1e-8)
			break;
	}
}

// Three quarters of the balanced steel ratio, with a concrete strain of 0.003. For fy = 400 and Es
// = 200000 the strain share is 0.003 / (0.002 + 0.003) = 0.6. Without Es the steel strain is left
// out and the share becomes 1.
double CCalcGeneral::CalcReinRod_Pmax(double dFck, double dFy) const
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	const double dEs = pCalc != nullptr ? pCalc->m_dEs : 0.0;
	// fck in MPa, as every caller of the deck design passes it.
	const double dBeta1 = deck_ps_model::Beta1(dFck);
	const double dDen = dFy * (dEs == 0.0 ? 0.003 : dFy / dEs + 0.003);
	if (dDen == 0.0)
		return 0.0;
	return 0.75 * (0.85 * dBeta1 * dFck * 0.003 / dDen);
}

// Returns 1 where the overhang is long enough for the empirical design, and 0 also when there are
// fewer than two girders. The thickness is taken without the haunch: at t = 240 the limit is 720
// with a barrier and 1200 without.
int CCalcGeneral::CheckExperienceDesign(int bLeft) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() <= 1)
		return 0;
	const double t = deck_record::SlabThick(pBridge) - deck_record::SlabHaunch(pBridge);
	const CCentSeparation* pGuard = pBridge->GetCurGuardWall(bLeft ? 0 : 2);
	const double L = GetExperienceCantileverLength(bLeft);
	// The empirical design needs an overhang of at least 3 t (5 t without a
	// barrier); the minimum itself is allowed.
	return L >= (pGuard != nullptr ? 3.0 : 5.0) * t ? 1 : 0;
}

double CCalcGeneral::GetExperienceCantileverLength(int bLeft) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return 0.0;
	CPlateGirderApp* pGir = pBridge->GetGirder(bLeft ? 0 : pBridge->GetGirdersu() - 1);
	const double x = bLeft ? pBridge->GetWidthSlabLeft() : pBridge->GetWidthSlabRight();
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	// A girder without cross beams or bracings still has a web: the one over
	// its first support, so the overhang is never taken to the web's centre.
	if (pBx == nullptr)
		pBx = pGir->GetBxOnJijum(0);
	return x - calc_general::WebAt(pGir, pBx) / 2.0;
}

// A continuous slab is designed for CalcCentPart_L itself; otherwise the slab thickness is added,
// up to the girder spacing. With L = 2400, t = 240 and a spacing of 2600 the sum 2640 is cut to
// 2600. A spacing of 0 means none was found and sets no cap.
double CCalcGeneral::CalcCentPart_Span() const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	const double dL = CalcCentPart_L();
	if (pBridge == nullptr || deck_record::IsCentralSlabContinuous(pBridge))
		return dL;
	const double dT = deck_record::SlabThick(pBridge) - deck_record::SlabHaunch(pBridge);
	CPlateGirderApp* pGir0 = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	CPlateBasicIndex* pBx = pGir0 ? pGir0->GetCrossBxAtMinFlangeWidth() : nullptr;
	const double dS = pBx ? pGir0->GetDisGirderToGirder(pBx) : 0.0;
	return dS > 0.0 && dL + dT >= dS ? dS : dL + dT;
}

// The order of the branches matters: TU girders come first, prestressed or not, then decks without
// prestress, and only prestressed decks are split by girder count. The loops run over pairs of
// girders, so a single girder gives 0 in the first two branches.
double CCalcGeneral::CalcCentPart_L() const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return 0.0;
	const long nG = pBridge->GetGirdersu();
	auto spacing = [&](long g) {
		return std::fabs(pBridge->GetGirder(g + 1)->m_dGirderCenter - pBridge->GetGirder(g)->m_dGirderCenter);
	};
	auto outstand = [&](long g) {
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		return pGir->GetLengthSharpOnBx(pGir->GetBxOnJijum(0), TRUE);
	};
	double dMax = 0.0;
	if (pBridge->IsTUGir())
	{
		for (long g = 0; g + 1 < nG; ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			CPlateGirderApp* pNext = pBridge->GetGirder(g + 1);
			CPlateBxFinder finder(pGir);
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
			{
				if (!calc_general::HasCrossBeam(pBx))
					continue;
				CPlateBasicIndex* pBxN = pBx->GetBxMatchByCrossBeam(pNext, FALSE);
				// The half webs carry the distance to the girder axes, and c / 2 takes off c / 4
				// at each end, the same offset the cantilevers of a TU girder are measured from.
				const double d = pGir->GetDisFrontPlateWebToWeb(pBx) + calc_general::WebAt(pGir, pBx) / 2.0 +
				                 calc_general::WebAt(pNext, pBxN) / 2.0 - pBridge->m_dWidthBindConc / 2.0;
				dMax = d > dMax ? d : dMax;
			}
		}
		return dMax;
	}
	if (!deck_record::IsPrestressedDeck(pBridge))
	{
		for (long g = 0; g + 1 < nG; ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			const double tw = calc_general::WebAt(pGir, pGir->GetBxOnJijum(0));
			// For a spacing of 3000, a web of 12 and a flange of 400 this is 2988 − 194 = 2794:
			// the clear distance between webs less half an outstand at each end.
			const double d = (spacing(g) - tw) - (pGir->GetMaxWidthFlange(TRUE) - tw) / 2.0;
			dMax = d > dMax ? d : dMax;
		}
		return dMax;
	}
	if (nG == 1)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(0);
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
		return pBx != nullptr ? pGir->GetWidthFlangeUpper(pBx) : 0.0;
	}
	if (nG == 2)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(0);
		const double t = deck_record::SlabThick(pBridge) - deck_record::SlabHaunch(pBridge);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		{
			if (!calc_general::HasCrossBeam(pBx))
				continue;
			// The slab thickness is already added to the distance between the flange tips here,
			// and the next line limits the sum to the girder spacing.
			const double c = pGir->GetDisFrontPlateWebToWeb(pBx) - 2.0 * pGir->GetLengthSharpOnBx(pBx, TRUE) + t;
			const double d = c < spacing(0) ? c : spacing(0);
			dMax = d > dMax ? d : dMax;
		}
		return dMax;
	}
	// The distance between flange tips, with the outstands read at each girder's first support; a
	// spacing of 3000 and outstands of 194 give 2612.
	auto span = [&](long g) { return spacing(g) - outstand(g) - outstand(g + 1); };
	for (long g = 0; g + 1 < nG; ++g)
		dMax = span(g) > dMax ? span(g) : dMax;
	const CGlobarOption* pOpt = CDataManage::GetGlobalOptionOf(m_pDataManage);
	// Without the option, or with method 0, the widest bay governs.
	if (pOpt == nullptr || pOpt->GetSlabCentDesignMethod() == 0)
		return dMax;
	// One side alone meeting the overhang limit selects the outer bay on that side, neither
	// selects the wider of the two outer bays, and both fall through to the widest of all bays. At
	// least three girders are left here, so F and K are different bays.
	const int eL = CheckExperienceDesign(1);
	const int eR = CheckExperienceDesign(0);
	const double F = span(0);
	const double K = span(nG - 2);
	if (eL && !eR)
		return F;
	if (eR && !eL)
		return K;
	if (!eL && !eR)
		return F > K ? F : K;
	return dMax;
}

// Width of the cantilever between its design section and the inner side of the barrier zone W +
// D1. With x = 2000, p = 200, tw = 12, W = 400 and D1 = 50 it is 2000 − 100 − 6 − 450 = 1444.
// Without a barrier W and D1 are 0 and the width runs to the slab edge.
double CCalcGeneral::GetWidthBodoDeadLoad(int isLeft, CPlateBasicIndex* pBx) const
{
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return 0.0;
	const CCentSeparation* pGuard = pBridge->GetCurGuardWall(isLeft ? 0 : 2);
	const double W = pGuard != nullptr ? pGuard->GetWidth() : 0.0;
	const double D1 = pGuard != nullptr ? pGuard->m_D1 : 0.0;
	const double x = isLeft ? pBridge->GetWidthSlabLeft() : pBridge->GetWidthSlabRight();
	CPlateGirderApp* pGir = pBridge->GetGirder(isLeft ? 0 : pBridge->GetGirdersu() - 1);
	// From the cantilever's design section: b / 4 off the axis of a turnover
	// girder, else the web face plus half the flange outstand.
	if (pBridge->IsTUGir())
		return x - pBridge->m_dWidthBindConc / 4.0 - W - D1;
	const double p = pGir->GetLengthSharpOnBx(pBx, TRUE);
	const double tw = pBx != nullptr ? pGir->GetThickFactByStation(pBx->GetStation(), 2, FALSE) : 0.0;
	return x - p / 2.0 - tw / 2.0 - W - D1;
}

// Sorts in place and moves the names along with their values: 3, 1, 2 with a, b, c become 1, 2, 3
// with b, c, a. pNames may be null, else it must hold a name for each value sorted. Beyond
// kSortMax entries the values are dropped from the array, while names past that count stay
// untouched.
void CCalcGeneral::AscendSort(CDDWordArray& values, CString* pNames) const
{
	const int n = values.GetSize() < calc_general::kSortMax ? (int)values.GetSize() : calc_general::kSortMax;
	double dVal[calc_general::kSortMax];
	CString sName[calc_general::kSortMax];
	for (int i = 0; i < n; ++i)
	{
		dVal[i] = values.GetAt(i);
		if (pNames != nullptr)
			sName[i] = pNames[i];
	}
	for (int i = 0; i < n; ++i)
		for (int j = i + 1; j < n; ++j)
			if (dVal[j] < dVal[i])
			{
				std::swap(dVal[i], dVal[j]);
				std::swap(sName[i], sName[j]);
			}
	// The array can be emptied only now, as the sorted copies are complete.
	values.RemoveAll();
	for (int i = 0; i < n; ++i)
	{
		values.Add(dVal[i]);
		if (pNames != nullptr)
			pNames[i] = sName[i];
	}
}
