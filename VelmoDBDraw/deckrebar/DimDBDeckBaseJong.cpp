// Main-bar dimension rows of the deck's longitudinal section.
#include "VelmoDBDraw/deckrebar/DimDBDeckBaseJong.h"

#include "VelmoDBDraw/deckrebar/DimDBDeckBasePlan.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace DimDBDeckBaseJongLocal
{
CString NumJong(double d) { return CProgramSettingMng::Comma(d); }

// The main-bar dimension rows of the upper (mask 0x1) then the lower
// (mask 0x2) layer at a longitudinal position, each handed to dim with its
// real lengths; nothing without a drawing or deck data.
template <class Dim>
void ForEachMainLayer(CDataManage* pDM, CDavaro* pDom, int64_t nLayerMask, long nJongBasePos, Dim dim)
{
	CRimvoData* pDeck = pDM ? pDM->GetDeckData() : nullptr;
	if (!pDom || !pDeck)
		return;
	CDimDBDeckBasePlan plan(pDM);
	for (int bUpper : {1, 0})
	{
		if (!(nLayerMask & (bUpper ? 0x1 : 0x2)))
			continue;
		CDPointArray arrAct = pDeck->GetDimTotalAtJongBasePos(bUpper, nJongBasePos, TRUE);
		CDPointArray arrDim = pDeck->GetDimTotalAtJongBasePos(bUpper, nJongBasePos, FALSE);
		CDoubleArray arrReal = plan.GetDistArrReal(arrAct, arrDim);
		dim(arrDim, arrReal, bUpper);
	}
}
} // namespace DimDBDeckBaseJongLocal

using namespace DimDBDeckBaseJongLocal;

void CDimDBDeckBaseJong::DimJongTotal(CDavaro* pDom, long nJigan, int64_t nLayerMask, long nJongBasePos, BOOL bAll)
{
	ForEachMainLayer(m_pDataManage, pDom, nLayerMask, nJongBasePos,
	                 [&](CDPointArray& arrDim, CDoubleArray& arrReal, int bUpper) {
		                 DimBaseJong(pDom, nJigan, nJongBasePos, arrDim, arrReal, _T("MAIN REBAR"), bUpper, 1, bAll);
	                 });
}

void CDimDBDeckBaseJong::DimJongDanbuDetail(CDavaro* pDom, BOOL bStt, int64_t nLayerMask, long nJongBasePos)
{
	ForEachMainLayer(m_pDataManage, pDom, nLayerMask, nJongBasePos,
	                 [&](CDPointArray& arrDim, CDoubleArray& arrReal, int bUpper) {
		                 DimBaseJongDanbuDetail(pDom, bStt, nJongBasePos, arrDim, arrReal, _T("MAIN REBAR"), bUpper, 1);
	                 });
}

void CDimDBDeckBaseJong::DimBaseJong(CDavaro* pDom, long nJigan, long nJongBasePos, CDPointArray& arrDim,
                                     CDoubleArray& arrReal, CString, BOOL bUpper, long nDan, BOOL bAll)
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	CDararIzidurApp* pDB = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (!pDom || !pDeck || !pDB)
		return;
	double x0 = 0.0, x1 = 0.0;
	if (bAll)
	{
		double d = 0.0;
		pDeck->GetPosJiganAtJong(0, x0, d, nJongBasePos);
		pDeck->GetPosJiganAtJong((int)std::max(0L, pDB->m_nQtyJigan - 1), d, x1, nJongBasePos);
	}
	else
		pDeck->GetPosJiganAtJong((int)nJigan, x0, x1, nJongBasePos);
	DrawRows(pDom, x0, x1, arrDim, arrReal, bUpper, nDan, FALSE, nJongBasePos);
}

void CDimDBDeckBaseJong::DimBaseJongDanbuDetail(CDavaro* pDom, BOOL bStt, long nJongBasePos, CDPointArray& arrDim,
                                                CDoubleArray& arrReal, CString, BOOL bUpper, long nDan)
{
	CRimvoData* pDeck = m_pDataManage ? m_pDataManage->GetDeckData() : nullptr;
	if (!pDom || !pDeck)
		return;
	const CRimvoBridge* pLink = pDeck->GetBridgeLink();
	const CRimvoBridge::SlabDims dims = pLink ? pLink->GetSlabDims() : CRimvoBridge::SlabDims();
	double x0 = 0.0, x1 = 0.0;
	if (bStt)
		x1 = pDeck->GetLengthSlabToTaper(bStt, nJongBasePos) + dims.dLs + 2000;
	else
	{
		x1 = pDeck->GetLengthSlabTotal(nJongBasePos);
		x0 = x1 - pDeck->GetLengthSlabToTaper(0, nJongBasePos) - dims.dLe - 2000;
	}
	DrawRows(pDom, x0, x1, arrDim, arrReal, bUpper, nDan, TRUE, nJongBasePos);
}

void CDimDBDeckBaseJong::DrawRows(CDavaro* pDom, double x0, double x1, CDPointArray& arrDim, CDoubleArray& arrReal,
                                  BOOL bUpper, long nDan, BOOL bDetail, long nJongBasePos)
{
	CRimvoData* pDeck = m_pDataManage->GetDeckData();
	const CRimvoBridge* pLink = pDeck->GetBridgeLink();
	const CRimvoBridge::SlabDims dims = pLink ? pLink->GetSlabDims() : CRimvoBridge::SlabDims();
	// The lower rows stand under the slab bottom at the start taper; a range
	// that reaches the slab end stands under the end taper as well, so an
	// end deeper than the start keeps its rows out of the concrete.
	constexpr double kEps = 1e-6;
	const bool bReachesEnd = x1 >= pDeck->GetLengthSlabTotal(nJongBasePos) - kEps;
	const bool bReachesStt = x0 <= kEps;
	double dTaper = dims.dDs;
	if (bReachesEnd)
		dTaper = bReachesStt ? std::max(dims.dDs, dims.dDe) : dims.dDe;
	// A span row fits its texts to narrow spaces (a number too wide goes
	// below the line); the end detail writes them as they come.
	DrawRangeRows(pDom, x0, x1, arrDim, arrReal, bUpper, nDan, -(dims.dT) - dTaper, !bDetail);
}

namespace DimDBDeckBaseJongLocal
{
// Far beyond any row, and the paper millimetres two texts of a row keep apart.
constexpr double kFar = 1.0e12;
constexpr double kTextGap = 0.5;

// The value written for the piece between a bar and a range end (a support
// or a detail's cut): a set-out value (whole, half or quarter millimetres,
// as 31.25 is of a half spacing of 62.5) as it is, a length measured on a
// curved line (119.041) in the whole millimetres of the drawing tables.
double GapText(double d)
{
	constexpr double kSetOutStep = 0.25, kHair = 1.0e-6;
	const double q = d / kSetOutStep;
	return std::fabs(q - std::round(q)) * kSetOutStep <= kHair ? d : std::round(d);
}

// One row's segments and their texts.
struct DetailRow
{
	CDoubleArray dist;
	CStringArray sUpper, sLower;
	void Add(double d, const CString& sUp, const CString& sLo = CString())
	{
		dist.Add(d);
		sUpper.Add(sUp);
		sLower.Add(sLo);
	}
};
} // namespace DimDBDeckBaseJongLocal

void CDimDBDeckBaseJong::DrawRangeRows(CDavaro* pDom, double x0, double x1, CDPointArray& arrDim,
                                       CDoubleArray& arrReal, BOOL bUpper, long nDan, double yLower, BOOL bFit)
{
	// The rows end at the range's ends (a span's supports or the cut of an
	// end detail).  A group of spaces an end runs through is written with
	// the spaces the range holds, the piece between its last bar and the
	// end on its own; the overall row gives the length shown.
	constexpr double kEps = 1e-6;
	CDavaro dom(pDom);
	DetailRow row;
	double a = 0.0, cursor = x0;
	CString sPrev;
	// A span row keeps its texts apart: a text wider than its segment that
	// would lie over the text before it on its side of the line goes to the
	// other side where that side is free (short runs of the millimetre
	// below and above a steady spacing on a curved line stand side by side).
	double pos = x0;                          // where the next segment starts
	double dUpEnd = -kFar, dLoEnd = -kFar;    // right ends of the last texts above and below
	const double dGap = kTextGap * dom.GetScaleDim();
	auto blank = [](const CString& s) { return CString(s).Trim().IsEmpty(); };
	auto add = [&](double dLen, CString sUp, CString sLo) {
		if (bFit)
		{
			const double mid = pos + dLen / 2;
			auto from = [&](const CString& s) { return mid - dom.GetTextWidth(s, 0) / 2; };
			if (!blank(sUp) && blank(sLo) && from(sUp) < dUpEnd + dGap && from(sUp) >= dLoEnd + dGap)
			{
				sLo = sUp;
				sUp = _T(" ");
			}
			else if (blank(sUp) && !blank(sLo) && from(sLo) < dLoEnd + dGap && from(sLo) >= dUpEnd + dGap)
			{
				sUp = sLo;
				sLo.Empty();
			}
			if (!blank(sUp))
				dUpEnd = mid + dom.GetTextWidth(sUp, 0) / 2;
			if (!blank(sLo))
				dLoEnd = mid + dom.GetTextWidth(sLo, 0) / 2;
		}
		row.Add(dLen, sUp, sLo);
		sPrev = sUp;
		pos += dLen;
	};
	// A single length: below the line, under a blank label, when the
	// previous label already reaches over it.
	auto single = [&](double dLen, const CString& sText) {
		if (bFit && !sPrev.IsEmpty() && sPrev != _T(" ") && dom.GetTextWidth(sPrev, 0) > dLen)
			add(dLen, _T(" "), sText);
		else
			add(dLen, sText, CString());
	};
	// A piece never runs past the range's end: a space wider than the range
	// that holds none of its bars is one piece from end to end.
	auto gapTo = [&](double x) {
		x = std::min(x, x1);
		if (x > cursor + kEps)
			single(x - cursor, NumJong(GapText(x - cursor)));
		cursor = std::max(cursor, x);
	};
	auto spaces = [&](long n, double s, double dLen) {
		if (n <= 1)
		{
			single(dLen, NumJong(s));
			return;
		}
		CString sFull, sUp, sLo;
		sFull.Format(_T("%ld@%s=%s"), n, (LPCTSTR)NumJong(s), (LPCTSTR)NumJong(n * s));
		sUp = sFull;
		if (dom.GetTextWidth(sUp, 0) > dLen)
		{
			sUp.Format(_T("%ld@%s"), n, (LPCTSTR)NumJong(s));
			sLo.Format(_T("=%s"), (LPCTSTR)NumJong(n * s));
			if (bFit && dom.GetTextWidth(sUp, 0) > dLen)
			{
				sUp = _T(" ");
				sLo = sFull;
			}
		}
		add(dLen, sUp, sLo);
	};
	for (INT_PTR i = 0; i < arrDim.GetSize() && cursor < x1 - kEps; ++i)
	{
		const long n = (long)arrDim[i].x;
		const double s = arrDim[i].y;
		const double dReal = i < arrReal.GetSize() ? arrReal[i] : n * s;
		if (n <= 0 || dReal <= 0)
			continue;
		const double b = a + dReal;
		const double lo = std::max(a, x0), hi = std::min(b, x1);
		if (hi > lo + kEps)
		{
			if (lo <= a + kEps && hi >= b - kEps)
			{
				gapTo(a);
				spaces(n, s, dReal);
				cursor = b;
			}
			else
			{
				// The bars of the group stand every dReal / n from a.
				const double sp = dReal / n;
				const long j0 = (long)std::ceil((lo - a) / sp - kEps), j1 = (long)std::floor((hi - a) / sp + kEps);
				gapTo(a + j0 * sp);
				if (j1 > j0)
				{
					spaces(j1 - j0, s, (j1 - j0) * sp);
					cursor = a + j1 * sp;
				}
			}
		}
		a = b;
	}
	gapTo(x1);

	const CDPoint xyStt(x0, bUpper ? 0.0 : yLower);
	const CString sDir = bUpper ? _T("TOP") : _T("BOTTOM");
	CQzBaseDrawStd::AutoDimCont(&dom, xyStt, row.dist, row.sUpper, row.sLower, nDan, sDir, -1.0, 0, 0, 0, 1, 0, 1, 1,
	                            90.0, 1, CString(), 0.0, CString(), 0);
	CDoubleArray dTot;
	dTot.Add(x1 - x0);
	CStringArray sTotUp, sTotLo;
	sTotUp.Add(NumJong(x1 - x0));
	sTotLo.Add(CString());
	CQzBaseDrawStd::AutoDimCont(&dom, xyStt, dTot, sTotUp, sTotLo, nDan + 1, sDir, -1.0, 0, 0, 0, 1, 0, 1, 1, 90.0,
	                            1, CString(), 0.0, CString(), 0);
	*pDom << dom;
}
