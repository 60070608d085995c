// The girder deflection check: the governing live-load deflection of the frame
// results against its span's allowable by the code's table of allowable
// deflections, which the listing quotes between them.  The support review of the
// same listing family writes nothing.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/stressout/ListingLines.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/GirderDeflection.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stressout_deflection
{
const char* const kTable[] = {
    "┏━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┳━━━━━━━━━━━━━━━━━┓",
    "┃                      교 량 형 식                         ┃            최 대 처 짐           ┃",
    "┣━━━━━━━━┳━━━━━━━━━━━━┳━━━━━━━╋━━━━━━━━━┳━━━━━━━┫",
    "┃                ┃         종 류          ┃     지 간    ┃ 단순지지거더 및  ┃ 게르버거더의 ┃",
    "┃                ┃                        ┃              ┃    연속 거더     ┃ 캔틸레버부   ┃",
    "┃                ┣━━━━━━━━━━━━╋━━━━━━━╋━━━━━━━━━╋━━━━━━━┫",
    "┃  플레이트 거더 ┃                        ┃  L   ≤ 10 m ┃    L / 2,000     ┃   L / 1,200  ┃",
    "┃                ┃   철근콘크리트 슬래브  ┣━━━━━━━╋━━━━━━━━━╋━━━━━━━┫",
    "┃      형식      ┃   가 있는 플레이트거더 ┃10 < L ≤ 40 m┃   L / (20,000/L) ┃ L / (1,200/L)┃",
    "┃                ┃                        ┣━━━━━━━╋━━━━━━━━━╋━━━━━━━┫",
    "┃                ┃                        ┃    L > 40 m  ┃      L / 500     ┃    L / 300   ┃",
    "┃                ┣━━━━━━━━━━━━╋━━━━━━━╋━━━━━━━━━╋━━━━━━━┫",
    "┃                ┃    기타의 슬래브가 있는 플레이트거더   ┃      L / 500     ┃    L / 300   ┃",
    "┣━━━━━━━━┻━━━━━━━━━━━━━━━━━━━━╋━━━━━━━━━┻━━━━━━━┫",
    "┃                      현 수 교 형 식                      ┃              L / 350             ┃",
    "┣━━━━━━━━━━━━━━━━━━━━━━━━━━━━━╋━━━━━━━━━━━━━━━━━┫",
    "┃                      사 장 교 형 식                      ┃              L / 400             ┃",
    "┣━━━━━━━━━━━━━━━━━━━━━━━━━━━━━╋━━━━━━━━━┳━━━━━━━┫",
    "┃                       기 타 형 식                        ┃      L / 600     ┃    L / 400   ┃",
    "┗━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┻━━━━━━━━━┻━━━━━━━┛",
};

// The governing live-load deflection of the girders: per span the largest
// deflection (m) of its joints under either envelope of the live-load analysis,
// and of the spans the one nearest its own allowable (a span without a length
// has none, and governs when it deflects).  The allowable bounds the deflection
// under the live load, the dead load's being taken out by the camber; each span
// is held to its own, a short span's being far smaller than a long one's.
struct Governing
{
	double dDeflection = 0.0;
	long nSpan = 0;
	bool bResults = false;  // the live-load analysis gave a girder joint its result
};
Governing GoverningLiveDeflection(const CFemModelingCalc& calc, CVelmoCalcStd* pCalcStd, const CDararIzidurApp& bridge)
{
	constexpr long kLiveAnalysis = 3;
	constexpr int kLiveMax = 7, kLiveMin = 8;
	CResultArray* pResult = pCalcStd->GetModelingResult(kLiveAnalysis);
	Governing gov;
	if (pResult == nullptr)
		return gov;
	std::vector<double> spans;
	for (long g = 0; g < bridge.GetGirdersu(); ++g)
	{
		long nFirst = 0, nLast = -1;
		calc.GetJointRangeByGirder(g, nFirst, nLast);
		for (long j = nFirst; j <= nLast; ++j)
		{
			const CJointResult* pJ = pResult->GetJointResult(j);
			const long nSpan = calc.GetJiganNoByJointID(j);
			if (pJ == nullptr || nSpan < 0)
				continue;
			gov.bResults = true;
			if ((long)spans.size() <= nSpan)
				spans.resize(nSpan + 1, 0.0);
			for (int nKind : {kLiveMax, kLiveMin})
				spans[nSpan] = std::max(spans[nSpan], std::fabs(pJ->m_vValue[nKind][CJointResult::kDisplace].z));
		}
	}
	double dRatio = 0.0;
	for (long k = 0; k < (long)spans.size(); ++k)
	{
		if (!(spans[k] > 0.0))
			continue;
		const double dAllow = k < bridge.m_nQtyJigan ? girder_deflection::Allowable(bridge.m_dLengthJigan[k] / 1000.0) : 0.0;
		const double dThis = dAllow > 0.0 ? spans[k] / dAllow : HUGE_VAL;
		if (dThis > dRatio)
		{
			dRatio = dThis;
			gov.dDeflection = spans[k];
			gov.nSpan = k;
		}
	}
	return gov;
}

// Every element is the line followed by CR LF.
template <class... Args>
void Put(CStringArray& arr, const char* szFormat, const Args&... args)
{
	arr.Add(stressout_lines::Fmt(szFormat, args...) + "\r\n");
}
}  // namespace stressout_deflection

void CPlateStressOut::Output_GiJumReview(CStringArray& /*arrLines*/) {}

void CPlateStressOut::Output_NodeDisplaceCheck(CStringArray& arrLines)
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	CVelmoCalcStd* pCalcStd = m_pStd ? m_pStd->GetCalcStd() : nullptr;
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	stressout_deflection::Governing gov;
	if (pDM && pCalcStd && pBridge)
		gov = stressout_deflection::GoverningLiveDeflection(CFemModelingCalc(pDM, pCalcStd), pCalcStd, *pBridge);
	// The frame models give displacements in m; the listing is in cm.  A
	// bridge of more than one span names the span that governs.
	const bool bSpans = pBridge && pBridge->m_nQtyJigan > 1;
	const double dSpanMm = pBridge && gov.nSpan < pBridge->m_nQtyJigan ? pBridge->m_dLengthJigan[gov.nSpan] : 0.0;
	NodeDisplaceCheckLines(arrLines, gov.dDeflection * 100.0, dSpanMm, bSpans ? gov.nSpan : -1, gov.bResults);
}

void CPlateStressOut::NodeDisplaceCheckLines(CStringArray& arrLines, double dMaxCm, double dSpanMm, long nSpan, bool bResults)
{
	using namespace stressout_deflection;
	const double L = dSpanMm / 1000.0;
	Put(arrLines, "");
	Put(arrLines, "    << 처짐 검토 >>");
	// Without the live-load analysis there is no deflection to judge: a 0
	// would pass against any allowable.
	if (!bResults)
		Put(arrLines, "    ⇒ 활화중에 의한 최대 처짐 : -   (활하중 해석 결과 없음)");
	else if (nSpan >= 0)
		Put(arrLines, "    ⇒ 활화중에 의한 최대 처짐 : %.3f cm   (지간 %d)", dMaxCm, (int)nSpan + 1);
	else
		Put(arrLines, "    ⇒ 활화중에 의한 최대 처짐 : %.3f cm", dMaxCm);
	Put(arrLines, "    ⇒ 최대 허용 처짐");
	Put(arrLines, "       교량구조물의 휨부재는 사용활하중(충격하중 포함)으로 구조물의 강도나 실제하중에  지장을");
	Put(arrLines, "       주는 처짐 또는 그외 변형이 일어나지 않도록 충분한 강성을 같게 설계하여야 한다.");
	Put(arrLines, "       강교의 허용최대 처짐량은 아래와 같다.         ☞도.설 P53");
	for (const char* sz : kTable)
		Put(arrLines, "%s", sz);
	// The allowable of the quoted table for a plate girder with a
	// reinforced-concrete slab, by the span's range (m); the deflection step
	// judges by the same rule.
	const bool bSpan = L > 0.0;
	const double dAllow = girder_deflection::Allowable(L);
	if (!bSpan)
		Put(arrLines, "    ∴ 허용 처짐량 Δa = -   (지간 길이 없음 : L = %.3f m)", L);
	else if (L > 40.0)
		Put(arrLines, "    ∴ 허용 처짐량 Δa = L / 500 = %.3f / 500 = %.3f m = %.3f cm", L, dAllow, dAllow * 100.0);
	else if (L > 10.0)
		Put(arrLines, "    ∴ 허용 처짐량 Δa = L / (20,000/L) = %.3f / ( 20,000 / %.3f ) = %.3f m = %.3f cm", L, L, dAllow,
		    dAllow * 100.0);
	else
		Put(arrLines, "    ∴ 허용 처짐량 Δa = L / 2,000 = %.3f / 2,000 = %.3f m = %.3f cm", L, dAllow, dAllow * 100.0);
	Put(arrLines, "    ⇒ 처짐 검토");
	// δ ≤ δa passes (도로교설계기준: the deflection may reach the allowable).
	const double dAllowCm = dAllow * 100.0;
	const bool bOK = bResults && bSpan && girder_deflection::Passes(dMaxCm, dAllowCm);
	if (!bResults && bSpan)
		Put(arrLines, "      Δmax  = -   :   Δa = %.3f cm  (활하중 해석 결과 없음)", dAllowCm);
	else if (!bResults)
		Put(arrLines, "      Δmax  = -   :   Δa = -  (활하중 해석 결과 없음)");
	else if (bSpan)
		Put(arrLines, "      Δmax  = %.3f cm   %s   Δa = %.3f cm", dMaxCm,
		    dMaxCm < dAllowCm ? "<" : (bOK ? "=" : ">"), dAllowCm);
	else
		Put(arrLines, "      Δmax  = %.3f cm   :   Δa = -  (지간 길이 없음)", dMaxCm);
	Put(arrLines, "      %s", bOK ? "∴ O.K" : "∴ N.G");
}
