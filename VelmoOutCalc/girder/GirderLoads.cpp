// Sheet "4.3 작용하중의 산정(3)" of the girder design chapter: the steel
// self-weights of the sections and cross beams with the weight increase,
// the restraint concrete of TU girders, the dead loads per girder before
// and after composite action and the attachment load.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemHLLInputs.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/steeltable/SteelUWeight.h>

#include <algorithm>
#include <vector>

namespace mold_girder_loads
{
// Unit weights when a project never set them (N/mm³).
constexpr double kSteelUnitWeight = 7.85e-5;
constexpr double kConcreteUnitWeight = 2.5e-5;
constexpr const char* kProgress = "4.3 작용하중의 산정 - 주형별 작용하중";
// The column the picture of the slab's load before composite action stands
// from: its 300 pt then end in Y, within the sheet's tables (A..Z), about
// centred on them.
constexpr const char* kSlabLoadPictureCol = "D";

// The unit weights the frame model loads with: the design data's, else the
// material table's, else the usual values (N/mm³).
double SteelWeight(CDataManage* pDM, CCalcData* pData)
{
	const CSteelUWeight* u = pDM ? pDM->GetSteelUWeight() : nullptr;
	return hll_input::SteelUnitWeight(pData, hll_input::UnitWeightOr(u ? u->m_dSteel : 0.0, kSteelUnitWeight));
}
double ConcreteWeight(CDataManage* pDM, CCalcData* pData)
{
	const CSteelUWeight* u = pDM ? pDM->GetSteelUWeight() : nullptr;
	return hll_input::ConcUnitWeight(pData,
	                                 hll_input::UnitWeightOr(u ? u->m_dReinforcedConcrete : 0.0, kConcreteUnitWeight));
}

// The steel area (m2) of a girder frame section's plates (m).
double SectionPlateArea(const CFrameSection& sec)
{
	return sec.m_dUFlangeW * sec.m_dUFlangeT + sec.m_dLFlangeW * sec.m_dLFlangeT + sec.m_dWebH * sec.m_dWebT;
}

// The vertical reaction of girder g's joint in result set nSet of the
// transverse model (0 without it).
double GirderReaction(CFEMManage* pHLL, long g, long nSet)
{
	CJoint* pJ = pHLL && nSet >= 0 ? pHLL->GetJoint((WORD)(g + 1)) : nullptr;
	CResultForce* r = pJ ? pJ->GetResultForce(nSet) : nullptr;
	return r ? r->m_vForce.z : 0.0;
}
}  // namespace mold_girder_loads

void CXLDesignOfMold::WriteGirderLoads()
{
	using namespace mold_girder_loads;
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || pData == nullptr || m_pOutCalcXL == nullptr)
		return;
	CFemModelingCalc calc(pDM, pCalc);
	CFEMManage* pFEM = pCalc ? pCalc->GetModelingFemData(0) : nullptr;
	const double dSteel = ToUnitWeight(SteelWeight(pDM, pData));

	m_nRow = 4;
	W->ClearCellNames();
	CString s;
	s.Format("=(%.6f-1)*100", pData->GetSteelSelfWeightFactor());
	W->SetXLText(pXL, s, r, "R", "T", 1, 5, 9, 0, 6, "BONUS", 6);
	W->SetXLNumber(pXL, pData->GetSteelWeightReal(), r, "K", "M", 0, 0, 9, 0, 6, "TOTAL_WEIGHT", 3);
	W->SetXLNumber(pXL, pData->GetSteelWeightCalc(), r, "O", "Q", 1, 0, 9, 0, 6, "MODEL_WEIGHT", 3);

	long k = 1;
	for (long i = 0; pFEM && i < pFEM->GetFrameSectionSize(); ++i)
	{
		CFrameSection* pSec = pFEM->GetFrameSection(i);
		if (pSec->m_nKind != 0)
			continue;
		long nG = -1;
		double dSta = 0.0;
		// The area of the check position with this section's plates; a section
		// no check position has (its plates changed since the model was made)
		// shows the area of its own plates.
		double dArea = SectionPlateArea(*pSec);
		if (calc.GetPositionBySectionName(pSec->m_szName, nG, dSta, 0))
		{
			calc.GetSectionCoefficient(nG, dSta, 0, 0.0, 0);
			dArea = calc.GetMapValueSecCo("As_SUM") * 0.000001;
		}
		if (k > 1 && pXL)
			pXL->InsertCopyRowLine(m_nRow - 1, m_nRow - 1, m_nRow);
		s.Format("· 단면 - %d :", (int)k);
		W->SetXLText(pXL, s, r, "C", "C", 0, 1, 9, 0, 0, "", 3);
		W->SetXLNumber(pXL, dArea, r, "G", "I", 0, 3, 9, 0, 6, "", 3);
		W->SetXLNumber(pXL, dSteel, r, "L", "N", 0, 0, 9, 0, 6, "", 3);
		s.Format("=%s/100+1", (LPCTSTR)W->GetCellRef("BONUS"));
		W->SetXLText(pXL, s, r, "S", "U", 1, 0, 9, 0, 6, "", 3);
		++k;
	}
	if (pDriver)
		pDriver->SetProgress(kProgress, 62);
	if (pBridge->IsTUGir())
	{
		m_nRow += 1;
		WriteRestraintConcreteWeight();
	}
	else
	{
		WriteCrossBeamWeight();
		if (pXL)
		{
			pXL->DeleteRowLine(m_nRow, m_nRow + 8);
			pXL->DeleteRowLineEnd();
		}
	}
	m_nRow += 1;
	if (pDriver)
		pDriver->SetProgress(kProgress, 64);
	WriteDeadLoads();
	if (pDriver)
		pDriver->SetProgress(kProgress, 67);
	WriteLiveLoads();
	if (pDriver)
		pDriver->SetProgress(kProgress, 69);
	const _CALC_PART_TABLE& left = pData->m_PartTable[0];
	const _CALC_PART_TABLE& right = pData->m_PartTable[1];
	if ((left.m_nSidewalk && left.m_nCrowdLoad) || (right.m_nSidewalk && right.m_nCrowdLoad))
		WriteCrowdLoad();
	if (pData->IsWindLoad())
		WriteWindLoadPerGirder();
}

void CXLDesignOfMold::WriteCrossBeamWeight()
{
	using namespace mold_girder_loads;
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	CFemModelingCalc calc(pDM, pCalc);
	CFEMManage* pFEM = pCalc ? pCalc->GetModelingFemData(0) : nullptr;
	const double dSteel = ToUnitWeight(SteelWeight(pDM, pData));

	std::vector<double> areas;
	CCrossBeamPlaces places(pDM, pCalc);
	for (long i = 0; pFEM && i < pFEM->GetFrameSectionSize(); ++i)
	{
		long nG = -1;
		double dSta = 0.0;
		if (!places.IsCrossBeamSection(pFEM->GetFrameSection(i), nG, dSta))
			continue;
		CCrossBeamPlaces::ReadCoefficients(calc, pBridge, nG, dSta);
		const double dArea = calc.GetMapValueSecCoCR("Sum_As") * 0.000001;
		if (std::find(areas.begin(), areas.end(), dArea) == areas.end())
			areas.push_back(dArea);
	}
	CString s;
	long k = 1;
	for (double dArea : areas)
	{
		if (pXL)
			pXL->InsertCopyRowLine(6, 6, m_nRow);
		s.Format("· 가로보 - %d :", (int)k++);
		W->SetXLText(pXL, s, r, "C", "C", 0, 1, 9, 0, 0, "", 3);
		W->SetXLNumber(pXL, dArea, r, "G", "I", 0, 3, 9, 0, 6, "", 3);
		W->SetXLNumber(pXL, dSteel, r, "L", "N", 0, 0, 9, 0, 6, "", 3);
		s.Format("=%s/100+1", (LPCTSTR)W->GetCellRef("BONUS"));
		W->SetXLText(pXL, s, r, "S", "U", 1, 0, 9, 0, 6, "", 3);
	}
}

void CXLDesignOfMold::WriteRestraintConcreteWeight()
{
	using namespace mold_girder_loads;
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	CFEMManage* pFEM = pCalc ? pCalc->GetModelingFemData(0) : nullptr;

	m_nRow += 1;
	W->SetXLNumber(pXL, pBridge->m_dHeightBindConc * 0.001, r, "C", "E", 0, 3, 9, 0, 6, "BindH", 3);
	W->SetXLNumber(pXL, pBridge->m_dWidthBindConc * 0.001, r, "G", "I", 0, 3, 9, 0, 6, "BindW", 3);
	W->SetXLNumber(pXL, ToUnitWeight(ConcreteWeight(pDM, pData)), r, "K", "M", 0, 0, 9, 0,
	               6, "Bind_Unit_Weight", 3);
	CString sRef;
	sRef.Format("=Q%d", (int)m_nRow);
	m_nRow += 6;
	long k = 1;
	for (long i = 0; pFEM && i < pFEM->GetFrameSectionSize(); ++i)
	{
		if (pFEM->GetFrameSection(i)->m_nKind != 0)
			continue;
		if (k > 1 && pXL)
			pXL->InsertCopyRowLine(m_nRow - 1, m_nRow - 1, m_nRow);
		CString s;
		s.Format("· 단면 - %d :", (int)k++);
		W->SetXLText(pXL, s, r, "C", "C", 0, 1, 9, 0, 0, "", 3);
		W->SetXLText(pXL, sRef, r, "L", "N", 1, 1, 9, 0, 0, "", 3);
	}
}

void CXLDesignOfMold::WriteDeadLoads()
{
	using namespace mold_girder_loads;
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	CFEMManage* pHLL = pCalc && pCalc->GetSizeHLLFemData() > 0 ? pCalc->GetHLLFemData(0) : nullptr;
	const BOOL bTU = pBridge->IsTUGir();
	const long G = pBridge->GetGirdersu();
	CString s;
	auto span = [&, W = W, pXL = pXL, r = r](const CString& text, const CString& c1, const CString& c2, short nColor, long nDecimal,
	                long nCellColor, long nAlign = 6) {
		W->SetXLTextSpan(pXL, text, r, c1, c2, 1, nColor, 9, 0, nAlign, "", nDecimal, 1, nCellColor);
	};

	for (long p = 0; p < 2; ++p)
	{
		if (p == 0 && bTU)
		{
			W->SetXLText(pXL, "4) 가로보 + 바닥판 자중", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
			WriteCrossBeamWeight();
			m_nRow += 1;
		}
		else if (p == 0)
		{
			W->SetXLText(pXL, "2) 합성전 고정하중(슬래브 자중)", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
			W->CopyXLPicture(pXL, "작용하중의산정_합성전", m_nRow, kSlabLoadPictureCol);
			SetLines(8);
		}
		else
		{
			s.Format("%d) 합성후 고정하중", bTU ? 5 : 3);
			W->SetXLText(pXL, s, r, "B", "B", 1, 1, 9, 0, 0, "", 3);
		}
		const CString sLabel = p == 0 ? "합성전" : "합성후";
		// Before composite action the first case ("BEFORE"); after it the
		// whole superimposed dead load, the combination "AFTER MAX" (the
		// case index of the frame model when a model lacks it).
		long nSet = 0;
		if (p == 1)
		{
			nSet = pHLL ? pHLL->GetLoadCaseIndex("AFTER MAX") : -1;
			if (nSet < 0)
				nSet = bTU ? 2 : 1;
		}
		span(sLabel, "B", "F", 0, 0, 15);
		long c = 6;
		const long nHeader = m_nRow;
		for (long j = 0; j < G; ++j)
		{
			if (j > 0 && j % 6 == 0)
			{
				span("단위", "Y", "AA", 0, 0, 15);
				SetLines(1);
				span("kN/m", "Y", "AA", 0, 3, 2);
				SetLines(1);
				span(sLabel, "B", "F", 0, 0, 15);
				c = 6;
			}
			const double v = GirderReaction(pHLL, j, nSet);
			s.Format("G - %d", (int)(j + 1));
			span(s, m_sColumn[c], m_sColumn[c + 2], 0, 0, 15);
			SetLines(1);
			span(p == 0 ? "슬래브자중" : "포장 방호벽", "B", "D", 0, 3, 2);
			span("P", "E", "F", 0, 3, 2);
			s.Format("%.3f", v);
			span(s, m_sColumn[c], m_sColumn[c + 2], 3, 3, 2);
			SetLines(-1);
			c += 3;
			if (j == G - 1)
			{
				span("단위", m_sColumn[c], m_sColumn[c + 2], 0, 0, 15);
				SetLines(1);
				span("kN/m", m_sColumn[c], m_sColumn[c + 2], 0, 3, 2);
				SetLines(-1);
			}
		}
		(void)nHeader;
		SetLines(2 * (G / 6) + 3);
	}

	// The attachments' load, shared by the girders.
	s.Format("%.3f", hll_input::AccessoryLoad(pData));
	W->SetXLText(pXL, "상기 하중과 점검로 등의 부속설비 하중으로", r, "B", "B", 0, 1, 9, 0, 0, "", 3);
	W->SetXLText(pXL, s, r, "L", "M", 0, 3, 9, 0, 6, "ADDLOAD", 0);
	W->SetXLText(pXL, "N/m²을 설계에 반영 [강도로교상세부설계지침  P131]", r, "N", "N", 1, 1, 9, 0, 0, "", 3);
	s.Format("=\"거더당 작용하는 부속설비 하중 W(kN/m) = \"&%s/1000&\" kN/m² × 슬래브 전폭(m) / 총거더수\"",
	         (LPCTSTR)W->GetCellRef("ADDLOAD"));
	W->SetXLText(pXL, s, r, "B", "B", 1, 1, 9, 0, 0, "", 3);
	W->SetXLText(pXL, "W", r, "B", "C", 0, 0, 9, 0, 6, "", 3);
	W->SetXLText(pXL, "=", r, "D", "D", 0, 0, 9, 0, 6, "", 3);
	s.Format("=%s/1000", (LPCTSTR)W->GetCellRef("ADDLOAD"));
	W->SetXLText(pXL, s, r, "E", "G", 0, 0, 9, 0, 6, "W_PARA1", 3);
	W->SetXLText(pXL, "×", r, "H", "H", 0, 0, 9, 0, 6, "", 3);
	// The width the frame model shared the attachment load with, so that W
	// is the load the analysis carried.
	s.Format("%.3f", CFemModelingCalc(pDM, pCalc).GetAttachmentSlabWidth());
	W->SetXLText(pXL, s, r, "I", "K", 0, 3, 9, 0, 6, "W_PARA2", 3);
	W->SetXLText(pXL, "/", r, "L", "L", 0, 0, 9, 0, 6, "", 3);
	s.Format("%d", (int)G);
	W->SetXLText(pXL, s, r, "M", "M", 0, 3, 9, 0, 6, "W_PARA3", 0);
	W->SetXLText(pXL, "=", r, "N", "N", 0, 0, 9, 0, 6, "", 3);
	s.Format("=%s*%s/%s", (LPCTSTR)W->GetCellRef("W_PARA1"), (LPCTSTR)W->GetCellRef("W_PARA2"),
	         (LPCTSTR)W->GetCellRef("W_PARA3"));
	W->SetXLText(pXL, s, r, "O", "Q", 0, 0, 9, 0, 6, "", 3);
	W->SetXLText(pXL, "kN/m", r, "R", "R", 2, 1, 9, 0, 0, "", 3);
}
