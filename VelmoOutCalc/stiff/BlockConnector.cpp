// Chapters 8.1 and 8.2 of a bridge with block shear connectors: the input
// cells of the template sheets, whose own formulas check the shear flow
// against the block connectors and the horizontal shear against the
// anchor rebars.
#include "VelmoOutCalc/stiff/XLDesignStud.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/deckdata/RimvoDataTU.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSangSeDo.h>
#include <common/text/MaterialRules.h>

#include <cmath>

namespace block_connector
{
constexpr double kGeneralSectionRatio = 0.2;  // of the first span, past the first support
constexpr double kCm2ToMm2 = 100.0;
}  // namespace block_connector

double CXLDesignStud::GetBlockConnectorPitch(const long* pCount, const double* pPitch, long nGroups, double dDist)
{
	double dSum = 0.0;
	for (long i = 0; i < nGroups; ++i)
	{
		if (pCount[i] <= 0)
			continue;
		dSum += pCount[i] * pPitch[i];
		if (dSum > dDist)
			return pPitch[i];
	}
	// Beyond the layout no connector stands: the sheet's check then says
	// that it has no pitch, instead of passing on connectors not laid.
	return 0.0;
}

void CXLDesignStud::WriteBlockConnector()
{
	using namespace block_connector;
	CDataManage* pDM = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	m_nRow = 4;
	if (pDM == nullptr || pCalcStd == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	const long g = GetStudChapterGirder();
	CPlateGirderApp* pGir = pBridge->GetGirder(g);
	CPlateBasicIndex* pBxSupport = pGir ? pGir->GetBxOnJijum(0) : nullptr;
	if (pBxSupport == nullptr)
		return;
	CFemModelingCalc fem(pDM, pCalcStd);
	CFemStressCalc stress(pDM, pCalcStd);
	const double dStaGeneral = pBxSupport->GetStation() + kGeneralSectionRatio * pBridge->m_dLengthJigan[0];
	CPlateBasicIndex* pBxGeneral = pGir->GetBxByStation(dStaGeneral, 0);
	if (pBxGeneral == nullptr)
		pBxGeneral = pBxSupport;
	const CPlateSangSeDo* pSang = pGir->GetSangse();
	// The height from the haunch to the pavement of the section a block
	// checks, with the forces and the restraint concrete of that section.
	auto haunchToPave = [&](CPlateBasicIndex* pBx) {
		CDPoint hunch[10];
		pGir->GetHunchXyDom(pBx, hunch, 0, 0, 1);
		return pGir->GetElevationPaveAct(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0)) - hunch[2].y;
	};
	CVelmoOutCalcXL* w = m_pCalcXL;
	auto put = [&](double v, const char* c1, const char* c2, long nDec, long nAdd) {
		w->SetXLNumber(m_pXL, v, &m_nRow, c1, c2, nAdd, 3, 9, 0, 6, "", nDec);
	};

	for (int nBlock = 0; nBlock < 2; ++nBlock)
	{
		CPlateBasicIndex* pBxBlock = nBlock == 0 ? pBxGeneral : pBxSupport;
		const double dSta = pBxBlock->GetStation();
		fem.GetSectionCoefficient(g, dSta, 0, 0.0, 0);
		stress.GetSectionStress(g, dSta, 1, 0.0, 0);
		auto co = [&](const char* k) { return fem.GetMapValueSecCo(k); };
		auto st = [&](const char* k) { return stress.GetMapValueSecStress(k); };
		// The layout lays its runs from the girder's own start, past the
		// bridge's start line by the slab-end and girder-end distances.
		const double s = dSta - pGir->GetSSS(OFF_STT_GIRDER);
		const double dPitch =
		    pSang ? GetBlockConnectorPitch(pSang->StudSpaceCount(), pSang->StudSpace(), CPlateSangSeDo::kTable, s) : 0.0;
		if (nBlock == 0)
		{
			// The heading names the section's distance from the support, as
			// its text says, not from the girder start.
			CString strHead;
			strHead.Format("일반부 (지점에서 %.fm 떨어진 위치)", (dSta - pBxSupport->GetStation()) * 0.001);
			w->SetXLText(m_pXL, strHead, &m_nRow, "B", "B", 0, 1, 9, 0, 0, "", 3);
		}
		m_nRow += 12;
		put(co("ApNc"), "S", "V", 0, 1);
		put((st("Yvcl2") + st("Yvcu2")) / 2, "S", "V", 0, 4);
		put((st("Yvcl") + st("Yvcu")) / 2, "S", "V", 0, 1);
		put(co("ApNd"), "S", "V", 0, 1);
		put((st("Yvdl") + st("Yvdu")) / 2, "S", "V", 0, 4);
		put(co(pBridge->IsTUGir() ? "Ivc33" : "I33"), "M", "R", 0, 0);
		put(std::fabs(st("Sph2")) * 0.001, "S", "X", 3, 1);
		put(std::fabs(st("Sph3")) * 0.001, "S", "X", 3, 1);
		put(std::fabs(st("Sph4")) * 0.001, "S", "X", 3, 1);
		put(co("Ivd33"), "M", "R", 0, 0);
		put(std::fabs(st("Sph5")) * 0.001, "S", "X", 3, 1);
		put(std::fabs(st("Sph6_1")) * 0.001, "S", "X", 3, 5);
		if (nBlock == 1)
			m_nRow += 1;
		put(co("BindFck") * 10, "I", "J", 0, 3);
		put(co("FLANGE_W_UP"), "F", "G", 0, 0);
		put(co("FLANGE_T_UP"), "I", "J", 0, 24);
		put(pSang ? pSang->m_dSquareStud[2] : 0.0, "J", "K", 0, 1);
		put(pSang ? pSang->m_dSquareStud[0] : 0.0, "M", "N", 0, 9);
		put(co("BindConThick") - co("BindConDis"), "J", "M", 3, 2);
		put(haunchToPave(pBxBlock), "J", "M", 3, 22);
		put(dPitch, "Y", "AD", 0, 8);
	}
}

void CXLDesignStud::WriteHorizontalShearRebar()
{
	CDataManage* pDM = m_pStd->GetDataManage();
	CVelmoCalcStd* pCalcStd = m_pStd->GetVelmoCalcStd();
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	m_nRow = 3;
	if (pDM == nullptr || pCalcStd == nullptr || pBridge == nullptr || pBridge->GetGirdersu() < 1)
		return;
	const long g = GetStudChapterGirder();
	CPlateGirderApp* pGir = pBridge->GetGirder(g);
	CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(0) : nullptr;
	if (pBx == nullptr)
		return;
	CFemModelingCalc fem(pDM, pCalcStd);
	CFemStressCalc stress(pDM, pCalcStd);
	fem.GetSectionCoefficient(g, pBx->GetStation(), 0, 0.0, 0);
	stress.GetSectionStress(g, pBx->GetStation(), 1, 0.0, 0);
	const double dQ = (stress.GetMapValueSecStress("Yvdl") + stress.GetMapValueSecStress("Yvdu")) * 0.5 *
	                  fem.GetMapValueSecCo("ApNd");
	const double dI = fem.GetSectionCoeffI33(2, nullptr, 1);
	const double dB = fem.GetMapValueSecCo("BindConWidth");
	const CRimvoDataTU* pTU = pDM->GetDeckDataTU();
	const long nSpacing = pTU ? (long)pTU->m_dCTCBasic : 0;
	const double dDia = pTU ? (double)(long)pTU->m_dDiaAnchor : 0.0;
	CVelmoOutCalcXL* w = m_pCalcXL;

	// The joint between the restraint concrete and the slab exists only once
	// the slab has hardened: it carries the dead load after composite action
	// and the live load (the stages 8.1 counts after composite action), not
	// the steel's own weight of stage 1.
	const double dV =
	    std::fabs(stress.GetMapValueSecStress("Sph5")) + std::fabs(stress.GetMapValueSecStress("Sph6_1"));
	w->SetXLNumber(m_pXL, dV * 0.001, &m_nRow, "E", "I", 7, 3, 9, 0, 6, "", 3);
	auto direct = [&](const CString& strText, long nAdd) {
		if (m_pXL)
			m_pXL->SetXL((int)m_nRow, 7, 6, strText, 0);
		m_nRow += nAdd;
	};
	CString str;
	str.Format("%f", dQ);
	direct(str, 1);
	str.Format("%f", dI);
	direct(str, 1);
	str.Format("%f", dB);
	direct(str, 1);
	str.Format("%d", (int)nSpacing);
	direct(str, 7);
	CCalcData* pData = pDM->GetCalcData();
	w->SetXLNumber(m_pXL, pData ? pData->m_dFy : 0.0, &m_nRow, "E", "G", 1, 3, 9, 0, 6, "", 0);
	// The nominal bar area of the anchor diameter (the table gives cm²).
	w->SetXLNumber(m_pXL, GetRebarArea(dDia) * block_connector::kCm2ToMm2, &m_nRow, "E", "G", 3, 3, 9, 0, 6, "", 1);
}
