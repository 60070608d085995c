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
	const double L = pDeck->GetLengthSlabTotal(nJongBasePos);
	if (bDetail)
	{
		DrawDetailRows(pDom, x0, x1, arrDim, arrReal, bUpper, nDan, -(dims.dT) - dims.dDs);
		return;
	}
	CDavaro dom(pDom);

	// The groups shown: those with their start or end in the range.
	std::vector<CDPoint> kept;
	double p = 0.0;
	CDPoint longest(0, 0);
	for (INT_PTR i = 0; i < arrDim.GetSize(); ++i)
	{
		const CDPoint g = arrDim[i];
		const double len = g.x * g.y;
		if (len > longest.x * longest.y)
			longest = g;
		if (len > 0)
		{
			const double a = p, b = p + len;
			if ((a >= x0 && a <= x1) || (b >= x0 && b <= x1))
				kept.push_back(g);
			p = b;
		}
	}
	if (kept.empty() && !bDetail)
		kept.push_back(longest);

	// Row positions: the running sums of the real lengths within the range,
	// with the range ends.
	std::vector<double> pos;
	double c = 0.0;
	std::vector<double> cand{0.0};
	for (INT_PTR i = 0; i < arrReal.GetSize(); ++i)
		if (arrReal[i] > 0)
		{
			c += arrReal[i];
			cand.push_back(c);
		}
	BOOL bHas0 = FALSE, bHas1 = FALSE;
	for (double v : cand)
		if (v >= x0 && v <= x1)
		{
			pos.push_back(v);
			bHas0 = bHas0 || v == x0;
			bHas1 = bHas1 || v == x1;
		}
	if (!bHas0)
		pos.push_back(x0);
	if (!bHas1)
		pos.push_back(x1);
	std::sort(pos.begin(), pos.end());
	CDoubleArray dist;
	double dTotal = 0.0;
	for (size_t i = 1; i < pos.size(); ++i)
	{
		dist.Add(pos[i] - pos[i - 1]);
		dTotal += pos[i] - pos[i - 1];
	}

	// Texts.
	CStringArray sUpper, sLower;
	CString sPrev;
	for (const CDPoint& g : kept)
	{
		const int n = (int)g.x;
		const double s = g.y;
		CString sUp, sLo;
		if (n <= 1)
		{
			if (!bDetail && !sPrev.IsEmpty() && sPrev != _T(" ") && dom.GetTextWidth(sPrev, 0) > s)
			{
				sUp = _T(" ");
				sLo = NumJong(s);
			}
			else
				sUp = NumJong(s);
		}
		else
		{
			sUp.Format(_T("%d@%s=%s"), n, (LPCTSTR)NumJong(s), (LPCTSTR)NumJong(n * s));
			if (dom.GetTextWidth(sUp, 0) > n * s)
			{
				const CString sFull = sUp;
				sUp.Format(_T("%d@%s"), n, (LPCTSTR)NumJong(s));
				sLo.Format(_T("=%s"), (LPCTSTR)NumJong(n * s));
				if (!bDetail && dom.GetTextWidth(sUp, 0) > n * s)
				{
					sUp = _T(" ");
					sLo = sFull;
				}
			}
		}
		sUpper.Add(sUp);
		sLower.Add(sLo);
		sPrev = sUp;
	}

	const CDPoint xyStt(x0, bUpper ? 0.0 : -(dims.dT) - dims.dDs);
	const CString sDir = bUpper ? _T("TOP") : _T("BOTTOM");
	CQzBaseDrawStd::AutoDimCont(&dom, xyStt, dist, sUpper, sLower, nDan, sDir, -1.0, 0, 0, 0, 1, 0, 1, 1, 90.0, 1,
	                            CString(), 0.0, CString(), 0);
	CDoubleArray dTot;
	dTot.Add(dTotal);
	CStringArray sTotUp, sTotLo;
	sTotUp.Add(NumJong(L));
	sTotLo.Add(CString());
	CQzBaseDrawStd::AutoDimCont(&dom, xyStt, dTot, sTotUp, sTotLo, nDan + 1, sDir, -1.0, 0, 0, 0, 1, 0, 1, 1, 90.0,
	                            1, CString(), 0.0, CString(), 0);
	*pDom << dom;
}

namespace DimDBDeckBaseJongLocal
{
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

void CDimDBDeckBaseJong::DrawDetailRows(CDavaro* pDom, double x0, double x1, CDPointArray& arrDim,
                                        CDoubleArray& arrReal, BOOL bUpper, long nDan, double yLower)
{
	// A slab end detail is cut off past the slab's taper: its rows end at
	// the cut.  A group of spaces the cut runs through is written with the
	// spaces the detail holds, the piece between its last bar and the cut
	// on its own; the overall row gives the length shown.
	constexpr double kEps = 1e-6;
	CDavaro dom(pDom);
	DetailRow row;
	double a = 0.0, cursor = x0;
	auto gapTo = [&](double x) {
		if (x > cursor + kEps)
			row.Add(x - cursor, NumJong(x - cursor));
		cursor = std::max(cursor, x);
	};
	auto spaces = [&](long n, double s, double dLen) {
		if (n <= 1)
		{
			row.Add(dLen, NumJong(s));
			return;
		}
		CString sUp, sLo;
		sUp.Format(_T("%ld@%s=%s"), n, (LPCTSTR)NumJong(s), (LPCTSTR)NumJong(n * s));
		if (dom.GetTextWidth(sUp, 0) > dLen)
		{
			sUp.Format(_T("%ld@%s"), n, (LPCTSTR)NumJong(s));
			sLo.Format(_T("=%s"), (LPCTSTR)NumJong(n * s));
		}
		row.Add(dLen, sUp, sLo);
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
