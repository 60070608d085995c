// Sheet "4.3 작용하중의 산정(2)" of the girder design chapter: the wind
// section and the impact factors of the spans and interior supports.
#include "VelmoOutCalc/girder/XLDesignOfMold.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemHLLInputs.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <common/text/StationText.h>

namespace mold_wind_impact
{
// Rows of the wind section in the template: title, locations and the two
// 27-row barrier blocks, with one spare row.
constexpr long kWindRows = 60;

long SpanCount(const CDararIzidurApp* pBridge)
{
	const long nMax = (long)(sizeof(pBridge->m_dLengthJigan) / sizeof(double));
	return std::max(0L, std::min(pBridge->m_nQtyJigan, nMax));
}

// The impact factors of the military loads that are on, from the stored
// percentages (a missing one as the analysis takes it, the code's 0.15);
// empty when neither the tank nor the trailer is loaded.
CString TankImpactText(CCalcData* pData)
{
	const BOOL bTank = hll_input::IsTank(pData), bTrailer = hll_input::IsTrailer(pData);
	const double dTank = deck_record::TankImpact(pData), dTrailer = deck_record::TrailerImpact(pData);
	CString s, sPart;
	if (bTank)
	{
		sPart.Format(" 탱크궤도하중 i = %g", dTank);
		s += sPart;
	}
	if (bTrailer)
	{
		sPart.Format("%s 탱크 트레일러 하중 i = %g", bTank ? "," : "", dTrailer);
		s += sPart;
	}
	if (!s.IsEmpty())
		s = "다만, 군용하중에는 입력된 충격계수를 적용한다 :" + s;
	return s;
}
}  // namespace mold_wind_impact

void CXLDesignOfMold::WriteWindLoad()
{
	using namespace mold_wind_impact;
	m_nRow = 1;
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CCalcData* pData = pDM ? pDM->GetCalcData() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetVelmoBridgeApp() : nullptr;
	if (pData == nullptr || pData->IsWindLoad() == 0)
	{
		if (m_pXL)
		{
			m_pXL->DeleteRowLine(1, kWindRows);
			m_pXL->DeleteRowLineEnd();
		}
		return;
	}
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;
	CVelmoOutCalcXL* W = m_pOutCalcXL;
	CXLControl* pXL = m_pXL;
	long* r = &m_nRow;
	const _CALC_PART_TABLE& left = pData->m_PartTable[0];
	const _CALC_PART_TABLE& right = pData->m_PartTable[1];
	const int nCase = left.m_nSoundWall && right.m_nSoundWall ? 1 : left.m_nSoundWall ? 2 : right.m_nSoundWall ? 3 : 0;
	const long n = SpanCount(pBridge);
	CString s;
	s.Format("%d) 풍 하 중", pBridge->IsTUGir() ? 6 : 5);
	W->SetXLText(pXL, s, r, "B", "B", 3, 1, 9, 0, 0, "", 3);

	// The centre-line girder (an index out of range gives it).
	CPlateGirderApp* pGir = pBridge->GetGirder(-1);
	const long nLocations = pBridge->IsByunDanInBridge() ? n + 1 : 1;
	const double dWidth = pBridge->GetWidthSlabTotal() * 0.001;
	const double dSlab = pBridge->m_dSlab[1] * 0.001;
	double dGirderH = 0.0;  // of the location being written (m)
	// One side's block of 27 rows: the values, the picture from outside in
	// and, with a barrier on that side only, the picture from inside out.
	auto sideBlock = [&](BOOL bLeft) {
		const BOOL bUsed = bLeft ? (nCase == 1 || nCase == 2) : (nCase == 1 || nCase == 3);
		if (!bUsed)
		{
			if (pXL)
				pXL->DeleteRowLine(m_nRow, m_nRow + 26);
			m_nRow += 27;
			return;
		}
		const CString p = bLeft ? "L_" : "R_";
		const _CALC_PART_TABLE& t = bLeft ? left : right;
		m_nRow += 1;
		W->SetXLNumber(pXL, dWidth, r, "G", "I", 2, 5, 9, 0, 6, p + "BRIDGE_W", 3);
		W->SetXLNumber(pXL, dGirderH, r, "G", "I", 0, 0, 9, 0, 6, p + "GIRDER_H", 3);
		W->SetXLNumber(pXL, dSlab, r, "K", "M", 0, 0, 9, 0, 6, p + "SLABTHICK", 3);
		W->SetXLNumber(pXL, t.m_dSoundWall[1] * 0.001, r, "O", "Q", 6, 0, 9, 0, 6, p + "BANGEUM_H", 3);
		W->CopyXLPicture(pXL, bLeft ? "풍좌_외측에서내측" : "풍우_외측에서내측", m_nRow, bLeft ? "C" : "D");
		m_nRow += 8;
		if (nCase == (bLeft ? 2 : 3))
		{
			m_nRow += 2;
			W->CopyXLPicture(pXL, bLeft ? "풍좌_내측에서외측" : "풍우_내측에서외측", m_nRow, bLeft ? "B" : "D");
			m_nRow += 8;
		}
		else
		{
			if (pXL)
				pXL->DeleteRowLine(m_nRow, m_nRow + 9);
			m_nRow += 10;
		}
	};
	for (long i = 0; i < nLocations; ++i)
	{
		CPlateBasicIndex* pBx = pGir ? pGir->GetBxOnJijum(i) : nullptr;
		dGirderH = pBx ? pBx->GetHeightGirderByBx(1) * 0.001 : 0.0;
		W->ClearCellNames();
		s.Format("< %s 위치 : %s >", (LPCTSTR)pBridge->m_strJijumName[i],
		         (LPCTSTR)GetStationText(pBx ? pBx->GetStation() : 0.0, 3, TRUE));
		W->SetXLText(pXL, s, r, "B", "B", 1, 3, 9, 0, 0, "", 3);
		if (i > 0 && pXL)
			pXL->InsertCopyRowLine(5, 59, m_nRow);
		sideBlock(TRUE);
		sideBlock(FALSE);
	}
	// The row under the last location is the line a further location would
	// take: it still holds the template's label or, copied with the blocks,
	// the line of the second support.  No location follows, so it is blank.
	W->SetXLText(pXL, "", r, "B", "B", 0, 3, 9, 0, 0, "", 3);
	m_nRow += 2;
}

void CXLDesignOfMold::WriteImpactFactor()
{
	using namespace mold_wind_impact;
	// The lambdas take copies of the bindings they use: clang before 16 (the
	// fuzz build) refuses to capture a structured binding.
	[[maybe_unused]] auto [pBridge, pDM, pData, pCalc, pDriver, W, pXL, r] = GetSheetTools();
	if (pBridge == nullptr || m_pOutCalcXL == nullptr)
		return;
	const long n = SpanCount(pBridge);
	auto ref = [&, W = W](const char* pFormat, long i) {
		CString sName;
		sName.Format(pFormat, (int)i);
		return W->GetCellRef(sName);
	};
	auto name = [](const char* pFormat, long i) {
		CString sName;
		sName.Format(pFormat, (int)i);
		return sName;
	};
	CString s;

	W->ClearCellNames();
	const long nSection = 5 + (pData && pData->IsWindLoad() ? 1 : 0) + (pBridge->IsTUGir() ? 1 : 0);
	s.Format("%d) 충 격 계 수", (int)nSection);
	W->SetXLText(pXL, s, r, "B", "B", 0, 1, 9, 0, 0, "", 3);
	W->SetXLText(pXL, "(☞도.설.기 9 Page)", r, "U", "U", 2, 1, 9, 0, 0, "", 3);
	W->SetXLText(pXL, "지 간 :", r, "C", "C", 0, 1, 9, 0, 0, "", 3);
	for (long i = 1; i <= n; ++i)
	{
		s.Format("L%d =", (int)i);
		W->SetXLText(pXL, s, r, "E", "F", 0, 1, 9, 0, 0, "", 3);
		W->SetXLNumber(pXL, pBridge->m_dLengthJigan[i - 1] * 0.001, r, "G", "I", 0, 3, 9, 0, 6, name("L%d", i), 3);
		W->SetXLText(pXL, "m", r, "J", "J", 1, 1, 9, 0, 0, "", 3);
	}
	// The tank and the tank trailer take their own impact factors, the
	// percentages stored with the loads that the load combinations apply;
	// the line stands only when one of them is loaded.
	const CString sTank = pData ? TankImpactText(pData) : CString();
	W->SetXLText(pXL, "따라서, 내부 지점 및 지간내에 재하되는 하중에 대한 충격계수는 아래와 같다.", r, "C", "C",
	             sTank.IsEmpty() ? 2 : 1, 1, 9, 0, 0, "", 3);
	if (!sTank.IsEmpty())
		W->SetXLText(pXL, sTank, r, "C", "C", 2, 1, 9, 0, 0, "", 3);

	// The head of an impact factor i = 15 / (40 + L): its title row, "i =",
	// the numerator 15 over the columns F to szLastCol and, a row lower,
	// "40 +" ahead of the length.
	auto impactHead = [W = W, pXL = pXL, r = r](const CString& sTitle, const char* szLastCol, const CString& s15,
	                                            const CString& s40) {
		W->SetXLText(pXL, sTitle, r, "C", "C", 1, 1, 9, 0, 0, "", 3);
		W->SetXLTextSpan(pXL, "i", r, "D", "D", 2, 0, 9, 0, 6, "", 0, 0, 2);
		W->SetXLTextSpan(pXL, "=", r, "E", "E", 2, 0, 9, 0, 6, "", 0, 0, 2);
		W->SetXLNumberLine(pXL, 15.0, r, "F", szLastCol, 0, 0, 9, 0, 6, s15, 3);
		W->SetXLText(pXL, "", r, "Z", "Z", 1, 1, 9, 0, 0, "", 3);
		W->SetXLNumber(pXL, 40.0, r, "F", "H", 0, 0, 9, 0, 6, s40, 3);
		W->SetXLText(pXL, "+", r, "I", "I", 0, 0, 9, 0, 6, "", 3);
	};
	for (long i = 1; i <= n; ++i)
	{
		s.Format("◁ 제 %d 지간 ", (int)i);
		impactHead(s, "L", name("15_%d", i), name("40_%d", i));
		W->SetXLText(pXL, "=" + ref("L%d", i), r, "J", "L", 0, 0, 9, 0, 6, name("L%d_F", i), 3);
		// Over the fraction row and this one.
		W->SetXLTextSpan(pXL, "=", r, "M", "M", 0, 0, 9, 0, 6, "", 0, 0, 2);
		s.Format("=%s/(%s+%s)", (LPCTSTR)ref("15_%d", i), (LPCTSTR)ref("40_%d", i), (LPCTSTR)ref("L%d_F", i));
		W->SetXLTextSpan(pXL, s, r, "N", "P", 0, 0, 9, 0, 6, name("I_%d", i), 3, 0, 2);
		W->SetXLNumberSpan(pXL, 0.3, r, "R", "T", 0, 0, 9, 0, 6, name("AI_%d", i), 3, 0, 2);
		s.Format("=IF(%s>%s, \">\", \"<\")", (LPCTSTR)ref("I_%d", i), (LPCTSTR)ref("AI_%d", i));
		W->SetXLTextSpan(pXL, s, r, "Q", "Q", 0, 0, 9, 0, 6, "", 0, 0, 2);
		W->SetXLTextSpan(pXL, "⇒", r, "U", "U", 0, 0, 9, 0, 6, "", 0, 0, 2);
		s.Format("=IF(%s>%s, %s, %s)", (LPCTSTR)ref("I_%d", i), (LPCTSTR)ref("AI_%d", i), (LPCTSTR)ref("AI_%d", i),
		         (LPCTSTR)ref("I_%d", i));
		W->SetXLTextSpan(pXL, s, r, "V", "X", 0, 0, 9, 0, 6, name("JIGAN_I_%d", i), 3, 0, 2);
		W->SetXLText(pXL, "", r, "Z", "Z", 2, 1, 9, 0, 0, "", 3);
	}

	if (CVelmoOutExcel* pDriver = m_pStd->GetVelmoOutExcel())
		pDriver->SetProgress("4.3 작용하중의 산정 - 충격계수", 55);

	for (long j = 1; j <= n - 1; ++j)
	{
		s.Format("◁ 제 %d 내부지점 ", (int)j);
		impactHead(s, "T", name("15IN_%d", j), name("40IN_%d", j));
		W->SetXLText(pXL, "(", r, "J", "J", 0, 0, 9, 0, 6, "", 3);
		W->SetXLText(pXL, "=" + ref("L%d", j), r, "K", "M", 0, 0, 9, 0, 6, name("L%d_PRE", j), 3);
		W->SetXLText(pXL, "+", r, "N", "N", 0, 0, 9, 0, 6, "", 3);
		W->SetXLText(pXL, "=" + ref("L%d", j + 1), r, "O", "Q", 0, 0, 9, 0, 6, name("L%d_POST", j + 1), 3);
		W->SetXLText(pXL, ")", r, "R", "R", 0, 0, 9, 0, 6, "", 3);
		W->SetXLText(pXL, "/", r, "S", "S", 0, 0, 9, 0, 6, "", 3);
		W->SetXLNumber(pXL, 2.0, r, "T", "T", 0, 0, 9, 0, 6, "", 0);
		W->SetXLTextSpan(pXL, "=", r, "U", "U", 0, 0, 9, 0, 6, "", 0, 0, 2);
		s.Format("=%s / (%s + (%s+%s)/2)", (LPCTSTR)ref("15IN_%d", j), (LPCTSTR)ref("40IN_%d", j),
		         (LPCTSTR)ref("L%d_PRE", j), (LPCTSTR)ref("L%d_POST", j + 1));
		W->SetXLTextSpan(pXL, s, r, "V", "X", 0, 0, 9, 0, 6, name("I_IN_%d", j), 3, 0, 2);
		W->SetXLText(pXL, "", r, "Z", "Z", 1, 1, 9, 0, 0, "", 3);
		// Result rows.
		W->SetXLTextSpan(pXL, "=" + ref("I_IN_%d", j), r, "I", "K", 2, 0, 9, 0, 6, "", 3, 0, 2);
		W->SetXLNumberSpan(pXL, 0.3, r, "M", "O", 2, 0, 9, 0, 6, name("AI_IN_%d", j), 3, 0, 2);
		s.Format("=IF(%s>%s, \">\", \"<\")", (LPCTSTR)ref("I_IN_%d", j), (LPCTSTR)ref("AI_IN_%d", j));
		W->SetXLTextSpan(pXL, s, r, "L", "L", 2, 0, 9, 0, 6, "", 0, 0, 2);
		W->SetXLTextSpan(pXL, "⇒", r, "P", "P", 2, 0, 9, 0, 6, "", 0, 0, 2);
		s.Format("=IF(%s>%s, %s, %s)", (LPCTSTR)ref("I_IN_%d", j), (LPCTSTR)ref("AI_IN_%d", j),
		         (LPCTSTR)ref("AI_IN_%d", j), (LPCTSTR)ref("I_IN_%d", j));
		W->SetXLTextSpan(pXL, s, r, "Q", "S", 2, 0, 9, 0, 6, name("JIJUM_I_%d", j), 3, 0, 2);
		W->SetXLText(pXL, "", r, "Z", "Z", 2, 1, 9, 0, 0, "", 3);
	}

	W->SetXLText(pXL, "∴ 계산된 충격계수 중 가장 큰", r, "C", "C", 0, 1, 9, 0, 0, "", 3);
	CString sMax = "=MAX(";
	for (long i = 1; i <= n; ++i)
		sMax += ref("JIGAN_I_%d", i) + ",";
	for (long j = 1; j <= n - 1; ++j)
		sMax += ref("JIJUM_I_%d", j) + ",";
	if (sMax.Right(1) == ",")
		sMax = sMax.Left(sMax.GetLength() - 1);
	sMax += ")";
	W->SetXLText(pXL, sMax, r, "K", "M", 0, 3, 9, 0, 6, "", 3);
	W->SetXLText(pXL, "를 적용함", r, "N", "N", 2, 1, 9, 0, 0, "", 3);
	if (pXL)
		pXL->DeleteRowLineEnd();
}
