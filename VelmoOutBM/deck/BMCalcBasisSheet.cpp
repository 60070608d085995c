// The calculation basis of the deck quantity workbook ("산출근거"): the
// general dimensions with the slab section, the barrier widths, the slab
// segments and joint dimensions, the cross-beam haunch block and the two
// haunch sections (first support, representative section) with their
// tables, then the concrete purchase, placing and formwork blocks, the
// shoring block and the accessory blocks.

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/Vector.h>
#include <Tabwerk/XLControl.h>

#include <cmath>

namespace bm_calc_basis
{
constexpr long kHunchPerBlock = 13;
constexpr long kRowsPerHunchBlock = 8;

double AngleOf(const CDPoint& v)
{
	return CVelmoBMXL::GetSupportAngle(v.x, v.y);
}
}  // namespace bm_calc_basis

long CVelmoBMXL::GetHunchInsertRows(long nPoints)
{
	using namespace bm_calc_basis;
	const long k = nPoints > kHunchPerBlock ? nPoints / kHunchPerBlock : 0;
	return kRowsPerHunchBlock * k + kRowsPerHunchBlock;
}

long CVelmoBMXL::GetHunchTableRows(long nPoints)
{
	using namespace bm_calc_basis;
	const long nBlocks = nPoints > 0 ? (nPoints + kHunchPerBlock - 1) / kHunchPerBlock : 1;
	return kRowsPerHunchBlock * nBlocks;
}

void CVelmoBMXL::WriteCalcBasisSheet(CXLControl* pXL, CStringArray& arrUsed)
{
	using namespace bm_calc_basis;
	DeckSheetData data;
	if (!OpenDeckSheet(pXL, arrUsed, "산출근거", data))
		return;
	auto [pBridge, pDM, pDeck, pFormat] = data;
	if (IsAbort())
		return;
	const CBMOption& opt = pDeck->m_BMOption;
	CPlateBasicIndex* pBxRep = m_pCalc->GetBxByType(2);
	CPlateGirderApp* pCen = pBridge->GetGirder(-1);
	auto v = [&](double d, long* pRow, long nStep, const char* c1 = "AZ", const char* c2 = "BC", const char* key = "") {
		CString s;
		s.Format("%.3f", d);
		pFormat->SetXLText(pXL, s, pRow, c1, c2, nStep, 3, 9, 0, 6, key, 3);
	};

	// General dimensions.
	CDavaro dom;
	dom.SetDimExo(1.0);
	dom.SetDimVLen(1.0);
	dom.SetDimLevelDis(1.0);
	dom.SetTextHeight(2.5);
	dom.SetScaleDim(150.0);
	m_pCalc->DrawSlabSection(&dom);
	long r = 5;
	pFormat->InsertDomByRows(pXL, &dom, &r, 25.0, 13, FALSE, TRUE, FALSE);
	r = 3;
	v(pDeck->GetLengthSlabTotal(1) / 1000.0, &r, 1);
	v(pDeck->GetLengthSlabTotal(2) / 1000.0, &r, 2);
	const double dAngStt = pCen ? AngleOf(pCen->GetAngleStt()) : 0.0;
	const double dAngEnd = pCen ? AngleOf(pCen->GetAAA(OFF_END_BRIDGE, 0.0)) : 0.0;
	pFormat->SetXLValue(pXL, dAngStt, &r, "AZ", "BC", 1, 3, 9, 0, 6, "", 3);
	pFormat->SetXLValue(pXL, dAngEnd, &r, "AZ", "BC", 1, 3, 9, 0, 6, "", 3);
	v(pBxRep ? pBridge->GetWidthAct(pBxRep->GetStation()) / 1000.0 : 0.0, &r, 4);
	r = 3;
	WriteGuardFenceWidths(pXL, &r);
	r = 12;
	// Overhangs: the slab edges beyond the first and the last girder.
	double dLeft = 0.0, dRight = 0.0, dHalfFlange = 0.0;
	if (pBxRep != nullptr && pBridge->GetGirdersu() > 0)
	{
		dLeft = std::fabs(pBridge->GetGirder(0)->m_dGirderCenter - pBridge->GetDisSlabLeftDom(pBxRep));
		dRight = std::fabs(pBridge->GetDisSlabRightDom(pBxRep) - pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter);
		dHalfFlange = pCen ? pCen->GetWidthOnStation(pBxRep->GetStation(), TRUE) / 2.0 : 0.0;
	}
	v(dLeft / 1000.0, &r, 1);
	v(dRight / 1000.0, &r, 1);
	CString s;
	s.Format("%ld", pBridge->GetGirdersu());
	pFormat->SetXLText(pXL, s, &r, "AX", "AY", 0, 3, 9, 0, 6, "", 0);
	v(0.0, &r, 1);
	pFormat->SetXLText(pXL, "0", &r, "AX", "AY", 0, 3, 9, 0, 6, "", 0);
	v(0.0, &r, 1);
	pFormat->SetXLValue(pXL, 0.0, &r, "AX", "AX", 0, 3, 9, 0, 6, "OUTSIDE_CROSS_QTY_LEFT", 0);
	pFormat->SetXLValue(pXL, 0.0, &r, "AY", "AY", 0, 3, 9, 0, 6, "OUTSIDE_CROSS_QTY_RIGH", 0);
	v(0.0, &r, 1, "AZ", "BC", "OUTSIDE_CROSS_WIDTH");
	v(dHalfFlange / 1000.0, &r, 1);
	v(bridge_slab::GetOverhangW1(pBridge) / 1000.0, &r, 1);
	v(pBridge->GetGirderEndDim(0, 2) / 1000.0, &r, 1);
	v(pBridge->GetGirderEndDim(1, 2) / 1000.0, &r, 2);
	const long nGuard = pBridge->GetGuardFencesu();
	v(nGuard > 0 ? pBridge->GetGuardFence(0)->GetHeight() / 1000.0 : 0.0, &r, 1);
	v(nGuard > 0 ? pBridge->GetGuardFence(nGuard - 1)->GetHeight() / 1000.0 : 0.0, &r, 1);
	for (int i = 0; i < 4; ++i)
		v(opt.m_bWingWall ? opt.m_dWingWall[i] / 1000.0 : 0.0, &r, i == 3 ? 2 : 1);
	v(m_pCalc->GetHeightGirderMinMax(FALSE) / 1000.0, &r, 1);
	v(m_pCalc->GetHeightGirderMinMax(TRUE) / 1000.0, &r, 1);
	if (IsTUBridge())
	{
		r = 33;
		const double t = pBxRep && pBridge->GetGirdersu() > 0
			? pBridge->GetGirder(0)->GetThickFactByStation(pBxRep->GetStation(), 0, FALSE)
			: 0.0;
		v(pBridge->m_dWidthBindConc / 1000.0, &r, 1);
		v((pBridge->m_dDepthGirderEmbed - t) / 1000.0, &r, 1);
		v(m_pCalc->GetLengthSlabOnCenterGirder() / 1000.0, &r, 1);
	}
	if (IsAbort())
		return;

	// Slab segments, joints and the cross-beam haunch block.
	r = 55;
	WriteSlabLengthSegments(pXL, &r);
	r += 4;
	const CGlobarOption* pOpt = pDM->GetOwnGlobalOption();
	v(pOpt->GetSttExpansionJointWidth() / 1000.0, &r, 0, "L", "N");
	v(pOpt->GetSttExpansionJointHeight() / 1000.0, &r, 1, "P", "R");
	v(pOpt->GetEndExpansionJointWidth() / 1000.0, &r, 0, "L", "N");
	v(pOpt->GetEndExpansionJointHeight() / 1000.0, &r, 1, "P", "R");
	WriteCrossBeamHunchTable(pXL, &r);

	// The haunch sections: first support and representative section.
	r = 86;
	HunchRefs refs[2];
	for (long nKind : {0L, 2L})
	{
		if (IsAbort())
			return;
		COwnedValueArray<CVector> list;
		CPlateBasicIndex* pBx = m_pCalc->GetBxByType(nKind);
		if (pBx != nullptr)
			m_pCalc->MakeHunchPoints(pBx, &list);
		CDavaro pic;
		pic.SetScaleDim(150.0);
		m_pCalc->DrawHunchSection(&pic, nKind);
		pFormat->InsertDomByRows(pXL, &pic, &r, 25.0, 6, FALSE, TRUE, FALSE);
		r += 9;
		const long n = static_cast<long>(list.GetSize());
		pXL->InsertRowLine(r, GetHunchInsertRows(n));
		HunchRefs& m = refs[nKind == 0 ? 0 : 1];
		CMapStringToString &mapH = m.mapHeight, &mapL = m.mapLength, &mapS = m.mapSlope, &mapA = m.mapArea;
		const long r0 = r;
		WriteHunchHeightTable(pXL, &list, &r, mapH);
		WriteHunchLengthTable(pXL, &list, &r, mapL);
		WriteHunchSlopeTable(pXL, &list, &r, mapH, mapL, mapS);
		WriteHunchAreaTable(pXL, &list, &r, mapH, mapL, mapA);
		// Below every block the tables used, so that the next picture does
		// not land inside them.
		r = r0 + GetHunchTableRows(n) + 3;
	}
	if (IsAbort())
		return;

	// Concrete purchase, placing and formwork.
	WriteConcreteBlocks(pXL, &r, refs);
	if (IsAbort())
		return;
	WriteShoringBlock(pXL, &r);
	WriteAccessoryBlocks(pXL, &r);
}
