// The section summary of one girder ("단면요약도"): a schematic elevation
// with the flanges exaggerated in thickness, the alternating regions the
// last moment diagram recorded, supports, field splices, horizontal web
// stiffeners and six dimension rows.
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/SpliceWebPlateSet.h"
#include "VelmoData/girder/WebHStiff.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace FemStressSectionSummaryLocal
{
// A row title's lead-in: paper millimetres of room beside the title and of
// lift over the dimension line, as the row's lengths stand over theirs.
constexpr double kTitleGap = 2.0;
constexpr double kTitleLift = 1.0;

void Env(CDataManage* pDM, CDavaro* pDom, long nElement)
{
	if (pDM && pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(pDom, nElement);
}

std::vector<CPlateBasicIndex*> BxWith(CPlateGirderApp* pGir, uint64_t dwFlag)
{
	std::vector<CPlateBasicIndex*> out;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(dwFlag); pBx; pBx = finder.GetBxNext())
		out.push_back(pBx);
	return out;
}

// A row of the girder: its stations from start to end with the value of
// the gap that follows each one (the last value is not used).
struct Row
{
	std::vector<double> sta;
	std::vector<double> val;
};

// The row clipped to [x0, x1]: drawn positions start at x0 and stop at x1,
// the printed lengths of the end gaps reach the stations just outside.
void Clip(const Row& r, double x0, double x1, CDDWordArray& xDraw, CDDWordArray& xReal, CDDWordArray& values)
{
	xDraw.RemoveAll();
	xReal.RemoveAll();
	values.RemoveAll();
	const long n = (long)r.sta.size();
	if (n < 2)
		return;
	long a = 0;
	while (a + 1 < n - 1 && r.sta[(size_t)a + 1] <= x0)
		++a;
	long b = n - 1;
	while (b - 1 > a && r.sta[(size_t)b - 1] >= x1)
		--b;
	xDraw.Add(std::max(x0, r.sta[(size_t)a]));
	xReal.Add(r.sta[(size_t)a]);
	for (long i = a + 1; i <= b; ++i)
	{
		xDraw.Add(i == b ? std::min(x1, r.sta[(size_t)i]) : r.sta[(size_t)i]);
		xReal.Add(r.sta[(size_t)i]);
		values.Add(r.val[(size_t)i - 1]);
	}
}

// The plate thickness row of one girder plate (0 upper flange, 1 lower, 2 web).
Row ThicknessRow(CPlateGirderApp* pGir, long nMark, uint64_t dwFlag, CPlateBasicIndex* pStt, CPlateBasicIndex* pEnd)
{
	Row r;
	r.sta.push_back(pStt->GetStation());
	r.val.push_back(pGir->GetThickJewon(nMark, pStt));
	for (CPlateBasicIndex* pBx : BxWith(pGir, dwFlag))
	{
		if (pBx->GetStation() <= pStt->GetStation() || pBx->GetStation() >= pEnd->GetStation())
			continue;
		const double t = pGir->GetThickJewon(nMark, pBx);
		if (t == r.val.back())
			continue;
		r.sta.push_back(pBx->GetStation());
		r.val.push_back(t);
	}
	r.sta.push_back(pEnd->GetStation());
	r.val.push_back(0.0);
	return r;
}
// The thicker of a plate's pieces either side of a Bx (0 upper flange,
// 1 lower): what the marks drawn on that plate's face must clear.
double ThickerAt(CPlateGirderApp* pGir, long nMark, CPlateBasicIndex* pBx)
{
	const CPlateFactChain* pBefore = pBx->GetFactChain(nMark, FALSE);
	const CPlateFactChain* pAfter = pBx->GetFactChain(nMark, TRUE);
	if (pBefore == nullptr && pAfter == nullptr)
		return pGir->GetThickJewon(nMark, pBx);
	return std::max(pBefore ? pBefore->m_dThick : 0.0, pAfter ? pAfter->m_dThick : 0.0);
}
} // namespace FemStressSectionSummaryLocal

void CFemStressCalc::OutputOfDimSectionSummary(CDavaro* pDom, double y, long nDan, CString sTitle,
                                               CDDWordArray& xDraw, CDDWordArray& xReal, CDDWordArray& values)
{
	const long n = (long)xDraw.GetSize();
	if (pDom == nullptr || n < 1)
		return;
	const BOOL bPlate = sTitle == "상  판  (폭)" || sTitle == "상  판(두께)" || sTitle == "하  판  (폭)" ||
	                    sTitle == "하  판(두께)" || sTitle == "복부판  두께";
	// The title names the row in front of its start, on a lead-in of its own
	// width at the row's dimension line: given to the chain's first segment
	// it would stand in the place of that gap's length.
	const double x0 = xDraw.GetAt(0);
	pDom->DimMoveTo(x0, y, nDan, CString());
	if (!sTitle.IsEmpty())
	{
		const double keepH = pDom->GetTextHeight(FALSE);
		const long keepAlign = pDom->GetTextAlignHorz();
		if (pDom->GetDimStdTxtHeight() > 0.0)
			pDom->SetTextHeight(pDom->GetDimStdTxtHeight());
		const double w = pDom->GetTextWidth(sTitle) + pDom->Always(FemStressSectionSummaryLocal::kTitleGap);
		// A first gap too short for its texts spills them out over its start:
		// the title stands clear of them.
		double dSpill = 0.0;
		if (n >= 2)
		{
			CString sFirst = CProgramSettingMng::Comma(xReal.GetAt(1) - xReal.GetAt(0)), sFirstLower;
			if (bPlate && values.GetSize() > 0 && values.GetAt(0) != 0.0)
				sFirstLower.Format("(%.fmm)", values.GetAt(0));
			const double tw = std::max(pDom->GetTextWidth(sFirst), pDom->GetTextWidth(sFirstLower));
			dSpill = std::max(0.0, (tw - std::fabs(xDraw.GetAt(1) - x0)) / 2);
		}
		const double yLine = y + (pDom->GetDirection() == 3 ? -1.0 : 1.0) * pDom->GetLevelOffset(nDan);
		pDom->LineTo(x0 - dSpill - w, yLine, x0, yLine);
		pDom->SetTextAlignHorz(6);
		pDom->TextOut(x0 - dSpill - w / 2, yLine + pDom->Always(FemStressSectionSummaryLocal::kTitleLift), sTitle);
		pDom->SetTextAlignHorz(keepAlign);
		pDom->SetTextHeight(keepH);
	}
	for (long i = 1; i < n; ++i)
	{
		const CString sLen = CProgramSettingMng::Comma(xReal.GetAt((int)i) - xReal.GetAt((int)i - 1));
		CString sLower;
		if (bPlate && i - 1 < (long)values.GetSize() && values.GetAt((int)i - 1) != 0.0)
			sLower.Format("(%.fmm)", values.GetAt((int)i - 1));
		const double dLen = xDraw.GetAt((int)i) - xDraw.GetAt((int)i - 1);
		if (dLen > 0)
			pDom->DimLineToExtend(dLen, nDan, sLen, sLower, 0, 0);
		else if (bPlate)
			pDom->DimLineToExtend(dLen, nDan, sLen, sLower, 1, 0);
		else
			pDom->DimLineTo(dLen, nDan, sLen, 1);
	}
}

void CFemStressCalc::OutputOfSectionSummary(CDavaro* pDom, long nG, double dV, double dT, double dScale,
                                            CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nUnused)
{
	(void)nUnused;
	using namespace FemStressSectionSummaryLocal;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	CPlateGirderApp* pGir = pBridge ? pBridge->GetGirder(nG) : nullptr;
	if (pDom == nullptr || pGir == nullptr || pCalc == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pGirStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pGirEnd = finder.GetBxLast(BX_END_GIRDER);
	if (pBxStt == nullptr)
		pBxStt = pGirStt;
	if (pBxEnd == nullptr)
		pBxEnd = pGirEnd;
	if (pBxStt == nullptr || pBxEnd == nullptr || pGirStt == nullptr || pGirEnd == nullptr)
		return;
	const double x0 = pBxStt->GetStation(), x1 = pBxEnd->GetStation();
	const BOOL bTU = pBridge->IsTUGir();
	const CGlobarOption* pOpt = m_pDataManage->GetOwnGlobalOption();
	const double sgU = (pOpt && pOpt->GetDesignHeigtBaseUpper()) ? -1.0 : 1.0;
	const double sgL = (pOpt && pOpt->GetDesignHeigtBaseLower()) ? -1.0 : 1.0;
	const double Hmax = pGir->GetHeightMaxByJijum();

	CDavaro dom(pDom);
	dom.SetScaleDim(dScale);
	const double s = dScale;
	dom.SetTextAlignHorz(6);
	Env(m_pDataManage, &dom, 36);

	// Alternating regions of the last moment diagram.
	CDWordArray& arrAlter = pCalc->GetAlterSta();
	InsertionSort(arrAlter);
	for (long i = 0; i < (long)arrAlter.GetSize(); i += 2)
	{
		const double a = (double)arrAlter.GetAt((int)i);
		const BOOL bPair = i + 1 < (long)arrAlter.GetSize();
		const double b = bPair ? (double)arrAlter.GetAt((int)i + 1) : a;
		if (a >= x0 && a <= x1)
			dom.LineTo(a, 12 * s, a, -(Hmax * dV + 12 * s));
		if (bPair && b >= x0 && b <= x1)
			dom.LineTo(b, 12 * s, b, -(Hmax * dV + 12 * s));
		const double ca = std::max(a, x0), cb = std::min(b, x1);
		if (bPair && cb - ca > 0)
			dom.TextOut((ca + cb) / 2, 14 * s, "- 교번 구간 -");
	}

	// The outline: each edge's height line and its plate's other face.
	Env(m_pDataManage, &dom, 22);
	const uint64_t dwCommon = BX_STT_GIRDER | BX_END_GIRDER | BX_VSTIFF | BX_JIJUMSTIFF | BX_CROSSBEAM_VBRACING |
	                          BX_JACKUP | BX_SPLICE;
	auto yUpper = [&](double x) { return bTU ? 0.0 : -pGir->GetHeightTaper(x) * dV; };
	auto yLower = [&](double x) { return -pGir->GetHeightFlangeLower(x, 0.0, 0) * dV; };
	auto edge = [&](uint64_t dwFlags, long nMark, uint64_t dwPlate, double sg, BOOL bUpper) {
		std::vector<CPlateBasicIndex*> pts;
		for (CPlateBasicIndex* pBx : BxWith(pGir, dwFlags | dwPlate))
			if (pBx->GetStation() >= x0 && pBx->GetStation() <= x1)
				pts.push_back(pBx);
		if (pts.empty())
			return;
		auto yLine = [&](double x) { return bUpper ? yUpper(x) : yLower(x); };
		dom.MoveTo(pts.front()->GetStation(), yLine(pts.front()->GetStation()));
		for (size_t i = 1; i < pts.size(); ++i)
			dom.LineTo(pts[i]->GetStation(), yLine(pts[i]->GetStation()));
		double t = pGir->GetThickJewon(nMark, pts.front());
		double x = pts.front()->GetStation();
		// The face runs upwards for the lower plate with σ = 1 (below its line).
		const double dir = bUpper ? -1.0 : 1.0;
		dom.MoveTo(x, yLine(x) + dir * t * dT * sg);
		for (size_t i = 1; i < pts.size(); ++i)
		{
			x = pts[i]->GetStation();
			dom.LineTo(x, yLine(x) + dir * t * dT * sg);
			if (pts[i]->IsState(dwPlate))
			{
				const double t2 = pGir->GetThickJewon(nMark, pts[i]);
				if (t2 != t)
				{
					t = t2;
					dom.LineTo(x, yLine(x) + dir * t * dT * sg);
				}
			}
		}
	};
	edge(dwCommon | BX_STT_BENDING_UPPER | BX_STT_BENDING_LOWER | BX_END_BENDING_UPPER | BX_END_BENDING_LOWER, 0,
	     BX_UPPERFLANGE, sgU, TRUE);
	edge(dwCommon | BX_STT_BYUN_UPPER | BX_STT_BYUN_LOWER | BX_END_BYUN_UPPER | BX_END_BYUN_LOWER, 1, BX_LOWERFLANGE,
	     -sgL, FALSE);
	const double tU0 = pGir->GetThickJewon(0, pBxStt), tL0 = pGir->GetThickJewon(1, pBxStt);
	const double tU1 = pGir->GetThickJewon(0, pBxEnd), tL1 = pGir->GetThickJewon(1, pBxEnd);
	if (pBxStt->IsState(BX_STT_GIRDER))
		dom.LineTo(x0, yUpper(x0) - tU0 * dT * sgU, x0, yLower(x0) - tL0 * dT * sgL);
	if (pBxEnd->IsState(BX_END_GIRDER))
		dom.LineTo(x1, yUpper(x1) - tU1 * dT * sgU, x1, yLower(x1) - tL1 * dT * sgL);

	// Supports with their names.
	{
		long nSup = 0;
		for (CPlateBasicIndex* pBx : BxWith(pGir, BX_CROSSBEAM_VBRACING))
		{
			if (!pBx->IsJijum())
				continue;
			const long nName = nSup++;
			const double x = pBx->GetStation();
			if (x < x0 || x > x1)
				continue;
			// Under the lower plate's face at the support itself.
			const double y = yLower(x) - ThickerAt(pGir, 1, pBx) * dT * std::max(0.0, sgL);
			dom.Triangle(x, y, 0.0, 0, 4.0);
			const CString sName = nName < CDararIzidur::kMaxJijum ? pBridge->m_strJijumName[nName] : CString();
			dom.TextCircle(x, y - 10 * s, sName);
		}
	}

	// Web thickness changes.
	Env(m_pDataManage, &dom, 25);
	{
		double t = pGir->GetThickJewon(2, pGirStt);
		for (CPlateBasicIndex* pBx : BxWith(pGir, BX_WEB))
		{
			const double t2 = pGir->GetThickJewon(2, pBx);
			if (t2 == t)
				continue;
			t = t2;
			const double x = pBx->GetStation();
			if (x >= x0 && x <= x1)
				dom.LineTo(x, yUpper(x), x, yLower(x));
		}
	}

	// Field splices.
	for (CPlateBasicIndex* pBx : BxWith(pGir, BX_SPLICE))
	{
		const double x = pBx->GetStation();
		if (x < x0 || x > x1)
			continue;
		// The splice plates stand off the flanges at the splice itself.
		const double tU = ThickerAt(pGir, 0, pBx), tL = ThickerAt(pGir, 1, pBx);
		CPlateSplice* pSp = pBx->GetSplice();
		const BOOL bBolt = pSp && pSp->m_bSpliceBolt;
		Env(m_pDataManage, &dom, bBolt ? 25 : 22);
		const long nOld = bBolt ? -1 : dom.SetLineColor(2);
		dom.LineTo(x, yUpper(x), x, yLower(x));
		if (!bBolt)
			dom.SetLineColor(nOld);
		if (bBolt)
		{
			const double yU = (pOpt && pOpt->GetDesignHeigtBaseUpper()) ? 0.0 : -(tU * dT);
			const double Hl = -yLower(x);
			const double yL = (pOpt && pOpt->GetDesignHeigtBaseLower()) ? -Hl + tL * dT : -Hl;
			// The moment plates, or the combined plate's ends beside the flanges.
			if (CSpliceWebPlateSet(*pSp).MomentPartThick() > 0.0)
			{
				dom.Rectangle(x - 400, yU - 100, x + 400, yU - 600);
				dom.Rectangle(x - 400, yL + 100, x + 400, yL + 600);
				dom.Rectangle(x - 250, yU - 600, x + 250, yL + 600);
			}
			else
				dom.Rectangle(x - 250, yU - 100, x + 250, yL + 100);
		}
		if (pSp)
			dom.RoundText(x, 900 + 2 * s, pSp->GetMarkstring());
	}

	// Horizontal web stiffeners.
	Env(m_pDataManage, &dom, 22);
	{
		const long nOld = dom.SetLineColor(2);
		const std::vector<CPlateBasicIndex*> pts = BxWith(pGir, dwCommon);
		for (size_t i = 0; i + 1 < pts.size(); ++i)
		{
			const double xa = pts[i]->GetStation(), xb = pts[i + 1]->GetStation();
			if (xa < x0 || xb > x1)
				continue;
			CWebHStiff* pH = pts[i]->GetWebHStiff();
			if (pH == nullptr)
				continue;
			for (long r = 0; r < CWebHStiff::kRows; ++r)
			{
				if (pH->IsEmpty(r, TRUE))
					continue;
				dom.LineTo(xa, -pH->GetHeightHStiffOnStt(r, TRUE, TRUE) * dV, xb,
				           -pH->GetHeightHStiffOnStt(r, TRUE, FALSE) * dV);
			}
		}
		dom.SetLineColor(nOld);
	}

	// Dimension rows.
	Env(m_pDataManage, &dom, 40);
	CDDWordArray xDraw, xReal, values;
	auto row = [&](const Row& r, double y, long nDan, const CString& sTitle) {
		Clip(r, x0, x1, xDraw, xReal, values);
		OutputOfDimSectionSummary(&dom, y, nDan, sTitle, xDraw, xReal, values);
		xDraw.RemoveAll();
		xReal.RemoveAll();
		values.RemoveAll();
	};
	dom.SetDirection("TOP");
	{
		xDraw.Add(x0);
		xDraw.Add(x1);
		xReal.Add(pGir->GetSSS(OFF_STT_GIRDER));
		xReal.Add(pGir->GetSSS(OFF_END_GIRDER));
		OutputOfDimSectionSummary(&dom, 0.0, 4, "거 더  길 이", xDraw, xReal, values);
		xDraw.RemoveAll();
		xReal.RemoveAll();
	}
	Row spans;
	spans.sta.push_back(pGirStt->GetStation());
	for (CPlateBasicIndex* pBx : BxWith(pGir, BX_CROSSBEAM_VBRACING))
		if (pBx->IsJijum() && pBx->GetStation() > spans.sta.back() && pBx->GetStation() < pGirEnd->GetStation())
			spans.sta.push_back(pBx->GetStation());
	spans.sta.push_back(pGirEnd->GetStation());
	spans.val.assign(spans.sta.size(), 0.0);
	row(spans, 0.0, 3, "경 간  구 성");
	row(ThicknessRow(pGir, 0, BX_UPPERFLANGE, pGirStt, pGirEnd), 0.0, 2, "상  판(두께)");
	Row splices;
	splices.sta.push_back(pGirStt->GetStation());
	for (CPlateBasicIndex* pBx : BxWith(pGir, BX_SPLICE))
		if (pBx->GetStation() > splices.sta.back() && pBx->GetStation() < pGirEnd->GetStation())
			splices.sta.push_back(pBx->GetStation());
	splices.sta.push_back(pGirEnd->GetStation());
	splices.val.assign(splices.sta.size(), 0.0);
	row(splices, 0.0, 1, "현 장  이 음");
	dom.SetDirection("BOTTOM");
	row(ThicknessRow(pGir, 1, BX_LOWERFLANGE, pGirStt, pGirEnd), -Hmax * dV, 1, "하  판(두께)");
	row(ThicknessRow(pGir, 2, BX_WEB, pGirStt, pGirEnd), -Hmax * dV, 2, "복부판  두께");
	*pDom << dom;
}
