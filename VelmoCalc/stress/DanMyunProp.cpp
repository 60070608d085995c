/*
 * Works out the plate sections in force on the left and right of one girder check point and
 * numbers them for the stress check. SetMaterialIndex picks the Bx that stands for each side and
 * hands it to FillSection, which reads plate sizes and stiffnesses and looks for a matching frame
 * section. The constructor runs InitCalc first, because the variable-depth mark decides which way
 * SetMaterialIndex goes.
 */
#include "VelmoCalc/stress/DanMyunProp.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/SectionCoeffKeys.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcGeneral.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMManage.h>
#include <cstdlib>

CDanMyunProp::CDanMyunProp(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx) : m_pCalcStd(pCalcStd), m_pBx(pBx)
{
	InitCalc();
}

void CDanMyunProp::InitCalc()
{
	CPlateGirderApp* pGir = m_pBx ? m_pBx->GetGirder() : nullptr;
	if (pGir && pGir->IsByunByStation(m_pBx->GetStation()))
		m_bByunDanMyun = 1;
}

// The left side wins when both are marked used.
long CDanMyunProp::GetIndexUsedMaterial() const
{
	if (m_JewonLeft.m_bUsed)
		return m_JewonLeft.m_nIndex;
	if (m_JewonRight.m_bUsed)
		return m_JewonRight.m_nIndex;
	return -1;
}

namespace dan_myun_prop
{
// A point closer than this (mm) to the girder's first (last) support has
// no section on that side.
constexpr double kSideReach = 10.0;
constexpr double kMm = 1000.0;
}  // namespace dan_myun_prop

void CDanMyunProp::FillSection(CSectionJewon& S, CPlateBasicIndex* pBx, long nSide, bool bKeepBxNull)
{
	using namespace sec_key;
	// Without data manager or Bx the section keeps whatever it held before.
	CDataManage* pDM = m_pCalcStd ? m_pCalcStd->GetDataManage() : nullptr;
	if (!pDM || !pBx)
		return;
	CFemModelingCalc fem(pDM, m_pCalcStd);
	// Has to come before the reads below, which take their values from this same fem object.
	fem.GetSectionCoefficient(pBx, 0, 0.0, nSide);
	S.m_dFlangeWUp = fem.GetMapValueSecCo(kFlangeWUp);
	S.m_dFlangeTUp = fem.GetMapValueSecCo(kFlangeTUp);
	S.m_dFlangeWDn = fem.GetMapValueSecCo(kFlangeWDn);
	S.m_dFlangeTDn = fem.GetMapValueSecCo(kFlangeTDn);
	S.m_dWebH = fem.GetMapValueSecCo(kWebH);
	S.m_dWebT = fem.GetMapValueSecCo(kWebT);
	// A variable-depth point keeps no Bx of its own on its sections.
	S.m_pBx = bKeepBxNull ? nullptr : pBx;
	S.m_dAs = fem.GetSectionCoeffAs(0);
	// Gets S.m_pBx, not pBx, so a variable-depth point passes null here; the assignment above must
	// stay first.
	S.m_dI33 = fem.GetSectionCoeffI33(0, S.m_pBx, 1);
	S.m_dI22 = fem.GetSectionCoeffI22(0);
	S.m_dK = fem.GetSectionCoeffK(0);
	CCalcGeneral general(pDM);
	CString szGrade[3], szSecond;
	for (long n = 0; n < 3; ++n)
		general.GetMaterial(pBx, n, szGrade[n], szSecond);
	// Frame sections keep their plates in metres.
	const CDPoint size[3] = {CDPoint(S.m_dFlangeWUp, S.m_dFlangeTUp) / dan_myun_prop::kMm,
	                         CDPoint(S.m_dFlangeWDn, S.m_dFlangeTDn) / dan_myun_prop::kMm,
	                         CDPoint(S.m_dWebH, S.m_dWebT) / dan_myun_prop::kMm};
	// Section names are numbers counted from 1, the index from 0: name "12" gives 11.
	if (CFrameSection* pSec = fem.GetFrameSectionByPrpty(m_pCalcStd->GetModelingFemData(0), size, szGrade))
		S.m_nIndex = std::atol(pSec->m_szName) - 1;
	else
		m_pCalcStd->SetExtraDanmyun(S);
}

void CDanMyunProp::SetMaterialIndex()
{
	using dan_myun_prop::kSideReach;
	CPlateGirderApp* pGir = m_pBx ? m_pBx->GetGirder() : nullptr;
	CDararIzidurApp* pBridge = m_pCalcStd ? m_pCalcStd->GetBridge() : nullptr;
	if (!pGir || !pBridge)
		return;
	const double s = m_pBx->GetStation();
	const long nSpans = pBridge->m_nQtyJigan;
	// Supports count from 0, so a bridge of 3 spans ends at support 3.
	const double s0 = pGir->GetStationOnJijum(0), sN = pGir->GetStationOnJijum(nSpans);
	if (m_bByunDanMyun)
	{
		// One fill with side 0 serves both sides.
		FillSection(m_JewonLeft, m_pBx, 0, true);
		m_JewonRight = m_JewonLeft;
		return;
	}
	// With s0 = 0, a point at 5 mm gets no left section and one at 10 mm does.
	if (s - kSideReach >= s0)
		FillSection(m_JewonLeft, m_pBx->IsState(BX_STT_BENDING_UPPER) ? pGir->GetBxOnJijum(0) : m_pBx, -1, false);
	if (s + kSideReach <= sN)
		FillSection(m_JewonRight, m_pBx->IsState(BX_END_BENDING_UPPER) ? pGir->GetBxOnJijum(nSpans) : m_pBx, 1, false);
}
