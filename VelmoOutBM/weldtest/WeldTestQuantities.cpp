// The quantities the weld test workbook counts: girder lengths, the butt
// joints of the flanges by width and zone, the web butt and horizontal
// stiffener welds from the weld records, and the support stiffener welds.

#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"

#include <Steelrol/WeldRecord.h>
#include <Steelrol/WeldStandard.h>

#include <algorithm>
#include <cmath>

namespace weldtestquantities_detail
{
CDararIzidurApp* BridgeOf(const CVelmoOutBMStd* pStd)
{
	CDataManage* pDM = pStd ? pStd->GetDataManage() : nullptr;
	return pDM ? pDM->GetBridge() : nullptr;
}

CWeldStandard* WeldOf(const CVelmoOutBMStd* pStd)
{
	CDataManage* pDM = pStd ? pStd->GetDataManage() : nullptr;
	return pDM ? pDM->GetWeldStandard() : nullptr;
}

// Per girder, the weld lengths of the records that match.
template <class Match>
void WeldLengthByGirder(const CVelmoOutBMStd* pStd, std::vector<double>& arrLen, Match match)
{
	arrLen.clear();
	CDararIzidurApp* pBridge = BridgeOf(pStd);
	CWeldStandard* pWeld = WeldOf(pStd);
	if (pBridge == nullptr || pWeld == nullptr || pWeld->m_listWeld.IsEmpty())
		return;
	arrLen.assign(static_cast<size_t>(std::max(0L, pBridge->GetGirdersu())), 0.0);
	for (POSITION pos = pWeld->m_listWeld.GetHeadPosition(); pos;)
	{
		const CWeldRecord* w = pWeld->m_listWeld.GetNext(pos);
		if (w->m_nGirder >= 0 && w->m_nGirder < static_cast<long>(arrLen.size()) && match(*w))
			arrLen[static_cast<size_t>(w->m_nGirder)] += w->m_dWeldLength;
	}
}
}  // namespace weldtestquantities_detail

using namespace weldtestquantities_detail;

double CBMQuantityCalc::GetGirderLength(long nGirder) const
{
	CDararIzidurApp* pBridge = BridgeOf(m_pStd);
	if (pBridge == nullptr)
		return 0.0;
	const long n = nGirder >= 0 && nGirder < pBridge->GetGirdersu() ? nGirder : -1;
	CPlateGirderApp* pGir = pBridge->GetGirder(n);
	if (pGir == nullptr)
		return 0.0;
	// Along the girder's own line: on a curve a girder off the centre line
	// is longer or shorter than the stations between its ends.
	return pGir->GetLengthDimType(pGir->GetSSS(OFF_STT_GIRDER, 0.0), pGir->GetSSS(OFF_END_GIRDER, 0.0), 0.0, TRUE, 0);
}

void CBMQuantityCalc::GetWebButtWeldLength(std::vector<double>& arrLen) const
{
	WeldLengthByGirder(m_pStd, arrLen, [](const CWeldRecord& w) {
		return w.GetStrSubEleName() == "복부판" && w.m_strWeldType == "맞대기 용접";
	});
}

void CBMQuantityCalc::GetHStiffWeldLength(std::vector<double>& arrLen) const
{
	WeldLengthByGirder(m_pStd, arrLen, [](const CWeldRecord& w) {
		return w.GetStrEleName() == "일반" && w.GetStrSubEleName() == "수평보강재";
	});
}

void CBMQuantityCalc::GetFlangeButtJoint(long nGirder, BOOL bUpper, std::vector<double>& arrWidth,
	std::vector<long>& arrZone, std::vector<double>& arrDistinct, double dCount[kZones][kMaxWidths]) const
{
	arrWidth.clear();
	arrZone.clear();
	arrDistinct.clear();
	for (int z = 0; z < kZones; ++z)
		std::fill(dCount[z], dCount[z] + kMaxWidths, 0.0);
	CDararIzidurApp* pBridge = BridgeOf(m_pStd);
	if (pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nGirder >= 0 && nGirder < pBridge->GetGirdersu() ? nGirder : -1);
	if (pGir == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	const uint64_t mask = (bUpper ? BX_UPPERFLANGE : BX_LOWERFLANGE) | BX_SPLICE;
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(mask, nullptr, nullptr, TRUE, TRUE); pBx; pBx = finder.GetBxNext(1))
	{
		// A bolted field splice is no butt joint.
		if (pBx->IsState(BX_SPLICE) && pBx->GetSplice() && pBx->GetSplice()->m_bSpliceBolt)
			continue;
		arrWidth.push_back(bUpper ? pGir->GetWidthFlangeUpper(pBx) : pGir->GetWidthFlangeLower(pBx));
		arrZone.push_back(pBx->GetCompressTypeByComplex());
	}
	for (double w : arrWidth)
		if (std::none_of(arrDistinct.begin(), arrDistinct.end(), [w](double d) { return std::fabs(d - w) < 1e-10; }))
			arrDistinct.push_back(w);
	std::sort(arrDistinct.begin(), arrDistinct.end());
	if (arrDistinct.size() > static_cast<size_t>(kMaxWidths))
		arrDistinct.resize(kMaxWidths);
	for (size_t i = 0; i < arrDistinct.size(); ++i)
		for (size_t j = 0; j < arrWidth.size(); ++j)
		{
			if (std::fabs(arrWidth[j] - arrDistinct[i]) >= 1e-10)
				continue;
			const long t = arrZone[j];
			const int zone = (bUpper ? t == 2 : t == 1) ? 0 : (t == 3 ? 1 : 2);
			dCount[zone][i] += 1.0;
		}
}

void CBMQuantityCalc::GetJijumStiffWeld(long nGirder, std::vector<double>& arrLen, std::vector<double>& arrQty) const
{
	arrLen.clear();
	arrQty.clear();
	CDararIzidurApp* pBridge = BridgeOf(m_pStd);
	CPlateGirderApp* pGir =
		pBridge && nGirder >= 0 && nGirder < pBridge->GetGirdersu() ? pBridge->GetGirder(nGirder) : nullptr;
	if (pGir == nullptr)
		return;
	for (long i = 0; i <= pBridge->m_nQtyJigan; ++i)
	{
		// The rows in use at the support, as its count says: a row on the
		// bearing line stands at distance 0 and is a row all the same (an
		// abutment's single row always is).
		const long a = i < CDararIzidur::kMaxJijum ? std::clamp(pBridge->GetQtyJijumStiff(i), 0L, 6L) : 0;
		const CVStiff* pVs = pGir->GetJijumVStiffByJijum(i, 0);
		arrLen.push_back(pVs ? (pVs->m_dWidth[0] + pVs->m_dWidth[1]) * a : 0.0);
		arrQty.push_back(pVs ? 2.0 * a : 0.0);
	}
}

