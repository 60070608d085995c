// The end of sheet "4.3 작용하중의 산정(3)": each girder's share of the lane,
// tank and trailer loads, of the crowd load and of the wind load, as the
// transverse models' girder joints carry a unit load case.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <common/text/StationText.h>

#include <cstdlib>

namespace mold_girder_live
{
// The girder tables hold three columns per girder from F; the 50 column
// letters end at AX, so at most 14 girders and a remark fit.
constexpr long kMaxGirders = 14;

// A lane case of the load sLoad ("DB" or "DL") is named sLoad, the side
// loaded first ('L' or 'R'), "-" and the number of loaded lanes.  Other
// cases of the model may hold the letters too (the left railing "HANDL",
// the left sound wall "SOUNDL") and carry no lane load.
bool IsLaneCase(const CString& sCase, const CString& sLoad, char& cSide, long& nLoaded)
{
	const long n = sLoad.GetLength();
	if (sCase.GetLength() < n + 3 || sCase.Left(n) != sLoad || sCase.GetAt((int)n + 1) != '-')
		return false;
	cSide = sCase.GetAt((int)n);
	if (cSide != 'L' && cSide != 'R')
		return false;
	for (long i = n + 2; i < sCase.GetLength(); ++i)
		if (sCase.GetAt((int)i) < '0' || sCase.GetAt((int)i) > '9')
			return false;
	nLoaded = std::atol((LPCTSTR)sCase.Mid(n + 2));
	return nLoaded > 0;
}

CResultForce* JointResult(CFEMManage* pFEM, long nJoint, long k)
{
	CJoint* pJ = pFEM ? pFEM->GetJoint((WORD)nJoint) : nullptr;
	return pJ ? pJ->GetResultForce(k) : nullptr;
}
}  // namespace mold_girder_live

void CXLDesignOfMold::WriteLoadTableHeader(const CString& strLabel, long nRemark)
{
	using namespace mold_girder_live;
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	const long G = std::min(pBridge->GetGirdersu(), kMaxGirders);
	W->SetXLTextSpan(m_pXL, strLabel, r, "B", "E", 1, 0, 9, 0, 6, "", 0, 1, 15);
	CString s;
	for (long j = 0; j < G; ++j)
	{
		s.Format("G - %d", (int)(j + 1));
		W->SetXLTextSpan(m_pXL, s, r, m_sColumn[5 + 3 * j], m_sColumn[7 + 3 * j], 1, 0, 9, 0, 6, "", 0, 1, 15);
	}
	const long c0 = 5 + 3 * G;
	if (nRemark > 0)
		W->SetXLTextSpan(m_pXL, "비고", r, m_sColumn[c0], m_sColumn[c0 + nRemark - 1], 1, 0, 9, 0, 6, "", 0, 1, 15);
	SetLines(1);
}

void CXLDesignOfMold::WriteLiveLoads()
{
	using namespace mold_girder_live;
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || pDM == nullptr || m_pOutCalcXL == nullptr)
		return;
	CFEMManage* pHLL = pCalc && pCalc->GetSizeHLLFemData() > 0 ? pCalc->GetHLLFemData(0) : nullptr;
	const long G = std::min(pBridge->GetGirdersu(), kMaxGirders);
	const long c0 = 5 + 3 * G;
	const long nCases = pHLL ? pHLL->GetLoadCaseSize() : 0;
	CString s;
	auto body = [&, W = W, pXL = pXL, r = r](const CString& text, const CString& c1, const CString& c2, long nDecimal, long nRows = 1) {
		W->SetXLTextSpan(pXL, text, r, c1, c2, nRows, 0, 9, 0, 6, "", nDecimal, 1, 2);
	};
	auto girderValues = [&](long k) {
		for (long j = 0; j < G; ++j)
		{
			CResultForce* p = JointResult(pHLL, j + 1, k);
			s.Format("%.3f", p ? p->m_vForce.z : 0.0);
			body(s, m_sColumn[5 + 3 * j], m_sColumn[7 + 3 * j], 3);
		}
	};

	s.Format("%d) 활 하 중", pBridge->IsTUGir() ? 6 : 4);
	W->SetXLText(pXL, s, r, "B", "B", 1, 1, 9, 0, 0, "", 3);
	for (const char* sLoad : {"DB", "DL"})
	{
		const CString sName = sLoad;
		s.Format("< %s 하중 >", sLoad);
		if (sName == "DB")
		{
			W->SetXLText(pXL, s, r, "B", "B", 0, 1, 9, 0, 0, "", 3);
			W->SetXLText(pXL, "(단위하중재하결과)", r, "L", "L", 1, 1, 9, 0, 0, "", 3);
		}
		else
			W->SetXLText(pXL, s, r, "B", "B", 1, 1, 9, 0, 0, "", 3);
		WriteLoadTableHeader("차 선", 2);
		// The side label stands over the side's rows; a side without cases
		// has none (a label over no rows would take the header's cells).
		auto sideLabel = [&, W = W, pXL = pXL](const char* szLabel, long nAt, long nRows) {
			if (nRows > 0)
				W->SetXLTextSpan(pXL, szLabel, &nAt, "B", "C", nRows, 0, 9, 0, 6, "", 0, 1, 2);
		};
		long nStart = m_nRow, nLanes = 0;
		for (long k = 0; k < nCases; ++k)
		{
			const CString sCase = pHLL->GetLoadCaseName(k);
			char cSide = 0;
			long nLoaded = 0;
			if (!IsLaneCase(sCase, sName, cSide, nLoaded))
				continue;
			// The right side starts with its one-lane case ("DBR-10" is its
			// tenth lane).
			if (cSide == 'R' && nLoaded == 1)
			{
				sideLabel("L->R", nStart, nLanes);
				nStart += nLanes;
				nLanes = 0;
			}
			++nLanes;
			s.Format("%d 차선", (int)nLanes);
			body(s, "D", "E", 3);
			girderValues(k);
			s.Format("Sf=%.3f", GetScaleFactor(nLoaded));
			body(s, m_sColumn[c0], m_sColumn[c0 + 1], 2);
			SetLines(1);
		}
		sideLabel("R->L", nStart, nLanes);
		if (sName == "DB")
			SetLines(1);
	}

	// Tank and trailer: the cases numbered from 1 without a gap.
	const struct
	{
		BOOL bOn;
		const char* title;
		const char* fmt;
	} heavyCases[] = {{pData && pData->m_nTank != 0, "< TANK 하중 재하시 >", "TANK-%d"},
	               {pData && pData->m_nTankTrailer != 0, "< TRAILER 하중 재하시 >", "TRAIL-%d"}};
	for (const auto& t : heavyCases)
	{
		if (!t.bOn)
			continue;
		SetLines(1);
		W->SetXLText(pXL, t.title, r, "B", "B", 0, 1, 9, 0, 0, "", 3);
		W->SetXLText(pXL, "(단위하중재하)", r, "L", "L", 1, 1, 9, 0, 0, "", 3);
		WriteLoadTableHeader("차 선", 0);
		long n = 1;
		for (long k = 0; k < nCases; ++k)
		{
			CString sWant;
			sWant.Format(t.fmt, (int)n);
			if (pHLL->GetLoadCaseName(k) != sWant)
				continue;
			body(sWant, "B", "E", 0);
			girderValues(k);
			SetLines(1);
			++n;
		}
	}
}

void CXLDesignOfMold::WriteCrowdLoad()
{
	using namespace mold_girder_live;
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;
	CFEMManage* pHLL = pCalc && pCalc->GetSizeHLLFemData() > 0 ? pCalc->GetHLLFemData(0) : nullptr;
	const long G = std::min(pBridge->GetGirdersu(), kMaxGirders);
	const long c0 = 5 + 3 * G;
	SetLines(1);
	W->SetXLText(pXL, "< 군집하중 >", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
	WriteLoadTableHeader("하 중", 3);
	CString s;
	for (long k = 0; pHLL && k < pHLL->GetLoadCaseSize(); ++k)
	{
		const CString sCase = pHLL->GetLoadCaseName(k);
		if (sCase.Find("PEOPLE") < 0)
			continue;
		W->SetXLTextSpan(pXL, sCase, r, "B", "E", 1, 0, 9, 0, 6, "", 3, 1, 2);
		for (long j = 0; j < G; ++j)
		{
			CResultForce* p = JointResult(pHLL, j + 1, k);
			s.Format("%.3f", p ? p->m_vForce.z : 0.0);
			W->SetXLTextSpan(pXL, s, r, m_sColumn[5 + 3 * j], m_sColumn[7 + 3 * j], 1, 0, 9, 0, 6, "", 3, 1, 2);
		}
		W->SetXLTextSpan(pXL, "", r, m_sColumn[c0], m_sColumn[c0 + 2], 1, 0, 9, 0, 6, "", 3, 1, 2);
		SetLines(1);
	}
}

void CXLDesignOfMold::WriteWindLoadPerGirder()
{
	using namespace mold_girder_live;
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || pDM == nullptr || m_pOutCalcXL == nullptr)
		return;
	const long nGirders = pBridge->GetGirdersu();
	const long G = std::min(nGirders, kMaxGirders);
	const long c0 = 5 + 3 * G;
	SetLines(1);
	W->SetXLText(pXL, "< 풍하중 >", r, "B", "B", 1, 1, 9, 0, 0, "", 3);
	const long nSpans = std::max(0L, std::min(pBridge->m_nQtyJigan, (long)CDararIzidur::kMaxJijum - 1));
	const long nLocations = pBridge->IsByunDanInBridge() ? nSpans + 1 : 1;
	CPlateGirderApp* pGir = pBridge->GetGirder(-1);
	CString s;
	auto cell = [&, W = W, pXL = pXL, r = r](const CString& text, const CString& c1, const CString& c2, long nDecimal, long nRows = 1) {
		W->SetXLTextSpan(pXL, text, r, c1, c2, nRows, 0, 9, 0, 6, "", nDecimal, 1, 2);
	};
	// The wind analysis counts as done by its mark or, in a reopened project
	// (the mark is not stored), by a solved wind model for every location, as
	// the frame model that carries the wind cases judges it.
	const BOOL bWindDone = CFemModelingCalc(pDM, pCalc).IsWindAnalysed();
	for (long i = 0; i < nLocations; ++i)
	{
		CFEMManage* pFEM = pCalc ? pCalc->GetWindFemData(i) : nullptr;
		if (pFEM == nullptr || pFEM->GetTotalResultSize(2) == 0 || !bWindDone)
			continue;
		CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(i) : nullptr;
		W->ClearCellNames();
		s.Format("  - %s 위치 : %s ", (LPCTSTR)pBridge->m_strJijumName[i],
		         (LPCTSTR)GetStationText(pBx ? pBx->GetStation() : 0.0, 3, TRUE));
		W->SetXLText(pXL, s, r, "B", "B", 1, 3, 9, 0, 0, "", 3);
		W->ClearCellNames();
		WriteLoadTableHeader("하 중", 3);
		// The wind cases are the model's loaded cases; the sets that came
		// with results only (a combination's maximum and minimum) follow them
		// and carry no wind of their own.
		for (long k = 0; k < pFEM->GetLoadCaseSizeOutOfResult(); ++k)
		{
			cell(pFEM->GetLoadCaseName(k), "B", "D", 3, 2);
			for (long j = 0; j < G; ++j)
			{
				CResultForce* p = JointResult(pFEM, nGirders + j + 2, k);
				if (j == 0)
				{
					cell("V", "E", "E", 3);
					SetLines(1);
					cell("H", "E", "E", 3);
					SetLines(-1);
				}
				s.Format("%.3f", p ? p->m_vForce.z : 0.0);
				cell(s, m_sColumn[5 + 3 * j], m_sColumn[7 + 3 * j], 3);
				SetLines(1);
				s.Format("%.3f", p ? p->m_vForce.x : 0.0);
				cell(s, m_sColumn[5 + 3 * j], m_sColumn[7 + 3 * j], 3);
				SetLines(-1);
			}
			cell("", m_sColumn[c0], m_sColumn[c0 + 2], 3);
			SetLines(1);
			cell("", m_sColumn[c0], m_sColumn[c0 + 2], 3);
			SetLines(-1);
			SetLines(2);
		}
	}
}
