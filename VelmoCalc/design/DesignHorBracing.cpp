#include "VelmoCalc/design/DesignHorBracing.h"

#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/design/BracingMemberCheck.h"
#include "VelmoCalc/design/DesignEndCrossBeam.h"
#include "VelmoCalc/design/DesignRecords.h"
#include "VelmoCalc/stress/AllowStress.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <Kelvo/FEMManage.h>

#include <algorithm>
#include <cmath>

namespace hor_bracing
{
constexpr long kMarkMember = 12, kMarkBolt = 14;

// The Bx of a bracing in its girder's list, null without one.
CPlateBasicIndex* BracingBx(CPlateGirderApp* pGir, long nBracing)
{
	CBracing* pBr = pGir && nBracing >= 0 ? pGir->GetBracingInTotal(nBracing) : nullptr;
	return pBr ? pBr->GetBx() : nullptr;
}

// Where the wind height is taken: girder 0's first bracing, else its first
// cross-member Bx, else its first Bx.
CPlateBasicIndex* WindBx(CDararIzidurApp* pBridge)
{
	CPlateGirderApp* pGir = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	if (!pGir)
		return nullptr;
	if (CPlateBasicIndex* pBx = BracingBx(pGir, 0))
		return pBx;
	CPlateBxFinder finder(pGir);
	if (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING))
		return pBx;
	POSITION pos = pGir->GetPOSHead();
	return pos ? pGir->GetBx(pos) : nullptr;
}
}  // namespace hor_bracing

CDesignHorBracing::CDesignHorBracing(CVelmoCalcStd* pCalcStd, long nGirder, long nBracing)
    : m_nGirder(nGirder), m_nBracing(nBracing), m_dWindLoad(0.0), m_dWindForce(0.0), m_dQuakeLoad(0.0),
      m_dQuakeForce(0.0), m_dPanelLength(0.0), m_dAreaPlus(0.0), m_dAreaMinus(0.0), m_dTheta(0.0),
      m_dMemberLength(0.0), m_dNwPlus(0.0), m_dNwMinus(0.0), m_dNe(0.0), m_dSlender(0.0), m_dFca(0.0),
      m_dFcaGusset(0.0), m_dFa(0.0), m_dAn(0.0), m_dFt(0.0), m_dFc(0.0), m_dForce(0.0), m_dBoltDia(0.0),
      m_dBoltAllow(0.0), m_dBoltNeed(0.0), m_dBoltUsed(0.0), m_nFixed(2), m_bMember(FALSE), m_bSection(FALSE),
      m_pJewon(new CBracingJewon),
      m_pCalcStd(pCalcStd)
{
	SetHorBracing();
}

CDesignHorBracing::~CDesignHorBracing() { delete m_pJewon; }

void CDesignHorBracing::PanelShearAreas(double Lj, double x1, double x2, double& dPlus, double& dMinus)
{
	const double y1 = -x1 / Lj * 1000.0;
	const double y2 = (Lj - x2) / Lj * 1000.0;
	const double k = (y2 - y1) / (x2 - x1);
	const double x0 = -(y1 - k * x1) / k;
	dPlus = (Lj - x0) * y2 / 2.0;
	dMinus = x0 * y1 / 2.0;
}

double CDesignHorBracing::ConnectionForceKN(double dFcaGusset, double dArea, double dNmax)
{
	const double dRule = 0.75 * dFcaGusset * dArea / 1000.0;
	return dRule > dNmax ? dRule : dNmax;
}

double CDesignHorBracing::MemberSpanAlong(long nType, double dPanel)
{
	// A V or an inverted V meets the other girder at the panel's middle; a
	// single diagonal and each diagonal of an X run from panel point to panel
	// point.  Either way the member's shear component N·cos θ carries the
	// panel's shear, so the force formula stays; an X is taken with one
	// diagonal carrying it over its whole length, as the report's sheet
	// writes N = A·Hw / cos θ for every member.
	const bool bHalf = nType == CBracing::TYPE_V || nType == CBracing::TYPE_INVERTED_V;
	return bHalf ? dPanel / 2.0 : dPanel;
}

bool CDesignHorBracing::IsMemberPanel(CPlateGirderApp* pGir, CPlateBasicIndex* pBx)
{
	if (!pGir || !pBx || !pBx->GetBxNext(BX_CROSSBEAM_VBRACING, 2))
		return false;
	// A panel set to no bracing ("없음") holds no member, whatever rolled
	// section its record still carries: the material list leaves it out too.
	const CBracing* pBr = pBx->GetBracing();
	if (!pBr || pBr->GetType() == CBracing::TYPE_NONE)
		return false;
	// The last girder has no girder to its right: its bracing records are
	// the far ends of the members of the girder before it, no members.
	return pGir->m_pRight != nullptr && pGir->GetDisGirderToGirder(pBx) > 0.0;
}

void CDesignHorBracing::SetWindAndQuake(CPlateBasicIndex* pBxD)
{
	using namespace member_design;
	CDararIzidurApp* pBridge = m_pCalcStd->GetBridge();
	if (!pBridge || !pBxD)
		return;
	// 3. Wind on the lateral truss.
	const double D = WindHeight(m_pCalcStd, pBxD);
	const double B = pBridge->GetWidthSlabTotal();
	const double dBD = D != 0.0 ? B / D : 0.0;
	const double t = WindLoadByTable(dBD, D);
	// At least 6 kN/m (도로교설계기준 2.1.10), below the table's first B/D
	// too, as for the vertical bracings.
	m_dWindLoad = t > 6.0 ? t : 6.0;
	m_dWindForce = m_dWindLoad * 0.5 * 0.5 / 1.2;

	// 4. Earthquake: the whole dead load of the superstructure, both stages.
	const double dSumR = BridgeDeadReactionN(m_pCalcStd);
	const double L = pBridge->GetLengthBridge();
	m_dQuakeLoad = L != 0.0 ? AccelCoefficient(m_pCalcStd) * dSumR / L : 0.0;
	m_dQuakeForce = m_dQuakeLoad * 0.5 * 0.5 / 1.5;
}

CString CDesignHorBracing::BoltGrade(CPlateBasicIndex* pBx) const
{
	CString sSuffix;
	const CString sGrade = member_design::GetGrade(m_pCalcStd, pBx, hor_bracing::kMarkBolt, &sSuffix);
	return sGrade + sSuffix;
}

void CDesignHorBracing::SetHorBracing()
{
	using namespace hor_bracing;
	CDararIzidurApp* pBridge = m_pCalcStd ? m_pCalcStd->GetBridge() : nullptr;
	if (!pBridge)
		return;
	SetWindAndQuake(WindBx(pBridge));

	// 1. The member, its Bx, the next cross-member Bx and the gusset.
	CPlateGirderApp* pGir =
	    m_nGirder >= 0 && m_nGirder < pBridge->GetGirdersu() ? pBridge->GetGirder(m_nGirder) : nullptr;
	CBracing* pBr = pGir && m_nBracing >= 0 ? pGir->GetBracingInTotal(m_nBracing) : nullptr;
	CPlateBasicIndex* pBx = pBr ? pBr->GetBx() : nullptr;
	if (!IsMemberPanel(pGir, pBx))
		return;
	CPlateBasicIndex* pBxCross = pBx->GetBxNext(BX_CROSSBEAM_VBRACING, 2);
	m_bMember = TRUE;
	CHBracingGusset* pGusset = pBx->GetHBracingGusset();
	if (!pGusset || !pGusset->IsReal())
	{
		CPlateBasicIndex* pBxGusset = pBx->GetBxNext(BX_HBRACINGGUSSET, 0);
		pGusset = pBxGusset ? pBxGusset->GetHBracingGusset() : nullptr;
	}

	// 2. Member record and section text.
	m_bSection = pBr->HasSection() ? TRUE : FALSE;
	CBracingMemberCheck::FillJewon(m_pJewon, pBr->GetSteelMaterialData(), pBr->GetBeamJewon(0, 0, 6));
	CBracingJewon* j = m_pJewon;
	// A cut T and a channel take the smaller axis radius; the others the
	// smaller principal radius, or the smaller axis radius where the row
	// holds none.
	if (j->m_nType == CSteelMaterialData::STEELTYPE_C || j->m_nType == CSteelMaterialData::STEELTYPE_CT)
		j->m_dRmin = std::min(j->m_dRx, j->m_dRy);
	m_strSection = m_bSection ? CBracingMemberCheck::GetSectionText(j) : CString(CBracing::kNoSectionText);

	// 5. Panel length.
	const double dSta = pBx->GetStation();
	const double dStaNext = pBxCross->GetStation();
	m_dPanelLength = std::fabs(dStaNext - dSta);

	// 6. Influence line of the panel shear of the span that holds the panel:
	// the span of the panel's midpoint.  A member starting on an inner
	// support lies in the next span, not in the one that ends there (whose
	// influence line would be evaluated beyond its own length).
	const long nSpan = pGir->GetNumberJiganByStation((dSta + dStaNext) / 2.0);
	CPlateBasicIndex* pBxSupport = nSpan >= 0 ? pGir->GetBxOnJijum(nSpan) : nullptr;
	if (nSpan >= 0 && nSpan < pBridge->m_nQtyJigan && nSpan < CDararIzidur::kMaxJigan && pBxSupport)
	{
		PanelShearAreas(pBridge->m_dLengthJigan[nSpan], dSta - pBxSupport->GetStation(),
		                dStaNext - pBxSupport->GetStation(), m_dAreaPlus, m_dAreaMinus);
	}

	// 7. Member angle and length, as the panel's arrangement lays the member.
	const double a = pGir->GetDisGirderToGirder(pBx);
	const double dAlong = MemberSpanAlong(pBr->GetType(), m_dPanelLength);
	m_dTheta = std::atan(dAlong / a);
	m_dMemberLength = dAlong / std::sin(m_dTheta);

	// 8. Member forces (kN).
	const double c = std::cos(m_dTheta);
	m_dNwPlus = m_dAreaPlus / 1e6 * m_dWindForce / c;
	m_dNwMinus = m_dAreaMinus / 1e6 * m_dWindForce / c;
	m_dNe = (m_dAreaPlus + m_dAreaMinus) / 1e6 * m_dQuakeForce / c;

	// 9. Member check.
	m_strMaterial = member_design::GetGrade(m_pCalcStd, pBx, kMarkMember);
	// The gusset's bolts are its own, with or without the member's section.
	m_strBolt = BoltGrade(pBx);
	if (pGusset)
	{
		m_dBoltDia = GetBoltDiameter(pGusset->m_ZzsBoltSize);
		m_dBoltUsed = (pGusset->m_sB + 1.0) * (pGusset->m_sE + 1.0);
	}
	double dClearance = 0.0;
	member_design::GetBoltValue(m_pCalcStd, m_strBolt, m_dBoltDia, m_dBoltAllow, dClearance);
	m_nFixed = 2;
	if (!m_bSection)
		return;
	const double l = m_dMemberLength;
	CAllowStress compression(9, kMarkMember);
	// Buckling about the weakest axis, ℓ/γmin, as the report's sheet takes
	// it.  The gusset reduction is the vertical bracing's: a single angle on
	// one face of its gusset only, with the radius about the axis parallel
	// to the gusset (도로교설계기준 3.3.2.1); a channel or a cut T keeps fca.
	compression.SetAllowBucklingUnconsider(l, CBracingMemberCheck::BucklingRadius(j));
	m_dFca = compression.GetAllowStress(m_strMaterial, j->m_dT1);
	m_dSlender = j->m_dRmin != 0.0 ? l / j->m_dRmin : 0.0;
	m_dFcaGusset = CBracingMemberCheck::GussetAllowable(j, l, m_dFca);
	m_dFa = CAllowStress(2, kMarkMember).GetAllowStress(m_strMaterial, j->m_dT1);

	// 10. Effective net area: a cut T also loses T2 × 50; a channel keeps A.
	if (j->m_nType == CSteelMaterialData::STEELTYPE_CT)
		m_dAn = CBracingMemberCheck::GetNetArea(j) - j->m_dT2 * 50.0;
	else if (j->m_nType == CSteelMaterialData::STEELTYPE_LSAME || j->m_nType == CSteelMaterialData::STEELTYPE_LDIFF)
		m_dAn = CBracingMemberCheck::GetNetArea(j);
	else
		m_dAn = j->m_dArea;

	// 11. Stresses of the largest member force.
	const double dNmax = std::max({std::fabs(m_dNwPlus), std::fabs(m_dNwMinus), std::fabs(m_dNe)});
	m_dFt = m_dAn != 0.0 ? dNmax * 1000.0 / m_dAn : 0.0;
	m_dFc = j->m_dArea != 0.0 ? dNmax * 1000.0 / j->m_dArea : 0.0;

	// 12. Connection force by the 75 % rule.
	m_dForce = ConnectionForceKN(m_dFcaGusset, j->m_dArea, dNmax);

	// 13. Bolts the connection force needs.
	m_dBoltNeed = m_dForce / (m_dBoltAllow / 1000.0);
}
