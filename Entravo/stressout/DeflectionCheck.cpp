// The girder deflection check: the largest live-load deflection of the frame results
// against the allowable of the first span by the code's table of allowable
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

// The largest live-load deflection (m) of the girders' joints, of either
// envelope of the live-load analysis: the allowable bounds the deflection
// under the live load, the dead load's being taken out by the camber.
double MaxLiveDeflection(const CFemModelingCalc& calc, CVelmoCalcStd* pCalcStd, long nGirders)
{
	constexpr long kLiveAnalysis = 3;
	constexpr int kLiveMax = 7, kLiveMin = 8;
	CResultArray* pResult = pCalcStd->GetModelingResult(kLiveAnalysis);
	double dMax = 0.0;
	if (pResult == nullptr)
		return 0.0;
	for (long g = 0; g < nGirders; ++g)
	{
		long nFirst = 0, nLast = -1;
		calc.GetJointRangeByGirder(g, nFirst, nLast);
		for (long j = nFirst; j <= nLast; ++j)
			if (const CJointResult* pJ = pResult->GetJointResult(j))
				for (int nKind : {kLiveMax, kLiveMin})
					dMax = std::max(dMax, std::fabs(pJ->m_vValue[nKind][CJointResult::kDisplace].z));
	}
	return dMax;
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
	double dMax = 0.0;
	if (pDM && pCalcStd && pBridge)
	{
		// The frame models give displacements in m; the listing is in cm.
		dMax = stressout_deflection::MaxLiveDeflection(CFemModelingCalc(pDM, pCalcStd), pCalcStd, pBridge->GetGirdersu()) * 100.0;
	}
	NodeDisplaceCheckLines(arrLines, dMax, pBridge ? pBridge->m_dLengthJigan[0] : 0.0);
}

void CPlateStressOut::NodeDisplaceCheckLines(CStringArray& arrLines, double dMaxCm, double dSpanMm)
{
	using namespace stressout_deflection;
	const double L = dSpanMm / 1000.0;
	Put(arrLines, "");
	Put(arrLines, "    << 처짐 검토 >>");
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
	const bool bOK = girder_deflection::Passes(dMaxCm, dAllowCm);
	if (bSpan)
		Put(arrLines, "      Δmax  = %.3f cm   %s   Δa = %.3f cm", dMaxCm,
		    dMaxCm < dAllowCm ? "<" : (bOK ? "=" : ">"), dAllowCm);
	else
		Put(arrLines, "      Δmax  = %.3f cm   :   Δa = -  (지간 길이 없음)", dMaxCm);
	Put(arrLines, "      %s", bOK ? "∴ O.K" : "∴ N.G");
}
