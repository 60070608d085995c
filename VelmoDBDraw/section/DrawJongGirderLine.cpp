// The girder outline in elevation: the top and bottom lines with the
// flanges' second faces, the restraint concrete of a TU girder, the input
// previews' outline and the taper line.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/section/DrawJongCommon.h"

#include <algorithm>

using namespace jong_common;

namespace jong_girder_line
{
// Sampling steps of the input outline's top and bottom lines (mm).
constexpr double kInputTopStep = 500.0;
constexpr double kInputBottomStep = 100.0;
// Bent ends of the taper line: run and drop (mm).
constexpr double kTaperBendRun = 50.0;
constexpr double kTaperBendDrop = 10.0;

// The Bx at the range's end: the given one, else the girder end.
CPlateBasicIndex* RangeEnd(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pBxEnd != nullptr)
		return pBxEnd;
	CPlateBxFinder finder(pBxStt->GetGirder());
	return finder.GetBxLast(BX_END_GIRDER);
}

// A polyline through the points, a point repeating its predecessor left
// out; nothing for fewer than two points.
void ChainPolyline(CDavaro* pDom, const CDPointArray& pts)
{
	CDPointArray v;
	for (long i = 0; i < pts.GetSize(); ++i)
		if (v.GetSize() == 0 || std::fabs(v[v.GetSize() - 1].x - pts[i].x) > 1e-9 ||
		    std::fabs(v[v.GetSize() - 1].y - pts[i].y) > 1e-9)
			v.Add(pts[i]);
	if (v.GetSize() > 1)
		pDom->Polyline(v, FALSE);
}
}  // namespace jong_girder_line

void CVelmoDrawJong::DrawGirderLineBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nMode,
                                      double dStaShift, double dThickRatio, double dHeightRatio, BOOL bBindDashed)
{
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd) || m_pDataManage == nullptr)
		return;
	CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const BOOL bTU = pBridge != nullptr && pBridge->IsTUGir();
	for (int pass = 0; pass < (nMode == 2 ? 2 : 1); ++pass)
	{
		const BOOL bThick = pass == 1;
		JongLType(m_pDataManage, pDom, bTU ? 1 : 0);
		DrawGirderLineUpperBx(pDom, pBxStt, pBxEnd, bThick, dStaShift, dThickRatio, dHeightRatio);
		JongLType(m_pDataManage, pDom, 0);
		DrawGirderLineLowerBx(pDom, pBxStt, pBxEnd, bThick, dStaShift, dThickRatio, dHeightRatio);
		if (pass == 0 && bTU)
			DrawBindLineBx(pDom, pBxStt, pBxEnd, bBindDashed);
	}
}

void CVelmoDrawJong::DrawGirderLineUpperBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           BOOL bThickLine, double dStaShift, double dThickRatio, double dHeightRatio)
{
	(void)dHeightRatio;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	const CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const double sign = pOpt != nullptr && pOpt->GetDesignHeigtBaseUpper() ? 1.0 : -1.0;
	const double s0 = pBxStt->GetStation();
	auto offsetAt = [&](const CPlateBasicIndex* pBx) {
		return bThickLine ? sign * JongPlateThick(pBx, 0, TRUE) * dThickRatio : 0.0;
	};
	bool bFirst = true;
	double t = 0.0;
	CDPoint prev, last;
	JongWalk(pBxStt, pBxEnd, kMaskTopLine, [&](CPlateBasicIndex* pBx) {
		if (bFirst)
		{
			t = offsetAt(pBx);
			const double sF = pBx->GetStation();
			prev = CDPoint(JongX(pGir, s0, sF), JongTop(pGir, sF) + t);
			JongLine(pDom, prev, CDPoint(prev.x, prev.y - t));
			bFirst = false;
		}
		const double s = pBx->GetStation() + dStaShift;
		const double yTop = JongTop(pGir, s);
		const CDPoint p(JongX(pGir, s0, s), yTop + t);
		JongLine(pDom, prev, p);
		prev = p;
		if (bThickLine)
		{
			const double tNew = offsetAt(pBx);
			if (tNew != t)
			{
				const double tFar = sign > 0 ? std::max(t, tNew) : std::min(t, tNew);
				JongLine(pDom, CDPoint(p.x, yTop), CDPoint(p.x, yTop + tFar));
				prev.y += tNew - t;
				t = tNew;
			}
		}
		return true;
	});
	if (!bFirst)
		JongLine(pDom, prev, CDPoint(prev.x, prev.y - t));
}

void CVelmoDrawJong::DrawGirderLineLowerBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                           BOOL bThickLine, double dStaShift, double dThickRatio, double dHeightRatio)
{
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	const CPlateGirderApp* pGir = pBxStt->GetGirder();
	const CGlobarOption* pOpt = JongOption(m_pDataManage);
	const BOOL bBaseLower = pOpt != nullptr ? pOpt->GetDesignHeigtBaseLower() : FALSE;
	const double sign = bBaseLower ? -1.0 : 1.0;
	const double s0 = pBxStt->GetStation();
	const double H = JongDepth(pGir, s0);
	auto offsetAt = [&](const CPlateBasicIndex* pBx) {
		return bThickLine ? sign * JongPlateThick(pBx, 1, TRUE) * dThickRatio : 0.0;
	};
	bool bFirst = true;
	double t = 0.0;
	CDPoint prev;
	JongWalk(pBxStt, pBxEnd, kMaskBottomLine, [&](CPlateBasicIndex* pBx) {
		if (bFirst)
		{
			t = offsetAt(pBx);
			const double sF = pBx->GetStation();
			prev = CDPoint(JongX(pGir, s0, sF), JongBottom(pGir, sF) - t - (dHeightRatio - 1.0) * JongDepth(pGir, sF));
			JongLine(pDom, prev, CDPoint(prev.x, prev.y + t));
			bFirst = false;
		}
		const double s = pBx->GetStation() + dStaShift;
		const double yRef = JongBottom(pGir, s) - (dHeightRatio - 1.0) * H;
		const CDPoint p(JongX(pGir, s0, s), yRef - t);
		JongLine(pDom, prev, p);
		prev = p;
		if (bThickLine && pBx->GetFactChain(1, TRUE) != nullptr)
		{
			const double tNew = offsetAt(pBx);
			if (tNew != t)
			{
				double G = dThickRatio * std::max(JongPlateThick(pBx, 1, FALSE), JongPlateThick(pBx, 1, TRUE));
				if (bBaseLower)
					G = -G;
				JongLine(pDom, CDPoint(p.x, yRef), CDPoint(p.x, yRef - G));
				prev.y -= tNew - t;
				t = tNew;
			}
		}
		return true;
	});
	if (!bFirst)
		JongLine(pDom, prev, CDPoint(prev.x, prev.y + t));
}

void CVelmoDrawJong::DrawBindLineBx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, BOOL bDashedTop)
{
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd) || m_pDataManage == nullptr ||
	    m_pDataManage->GetBridge() == nullptr)
		return;
	const CDararIzidurApp* pBridge = m_pDataManage->GetBridge();
	const CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double Hb = pBridge->m_dHeightBindConc, Db = pBridge->m_dDepthGirderEmbed;
	const double Ls = pBridge->m_dLengthBindConcStt, Le = pBridge->m_dLengthBindConcEnd;
	JongStyle(m_pDataManage, pDom, kJongEnvOutline);
	double s0 = pBxStt->GetStation();
	CPlateBasicIndex* pPrev = nullptr;
	JongWalk(pBxStt, pBxEnd, kMaskTopLine, [&](CPlateBasicIndex* pB) {
		CPlateBasicIndex* pA = pPrev;
		pPrev = pB;
		if (pA == nullptr)
			return true;
		double sA = pA->GetStation(), sB = pB->GetStation();
		const bool bStt = pA->IsState(BX_STT_GIRDER), bEnd = pB->IsState(BX_END_GIRDER);
		if (bStt)
		{
			sA -= Ls;
			s0 = sA;
		}
		if (bEnd)
			sB += Le;
		const double xA = JongX(pGir, s0, sA), xB = JongX(pGir, s0, sB);
		const double yA = JongTop(pGir, sA), yB = JongTop(pGir, sB);
		if (bDashedTop)
			JongLType(m_pDataManage, pDom, 1);
		JongLine(pDom, CDPoint(xA, yA + Hb - Db), CDPoint(xB, yB + Hb - Db));
		if (bDashedTop)
			JongLType(m_pDataManage, pDom, 0);
		JongLine(pDom, CDPoint(xA, yA - Db), CDPoint(xB, yB - Db));
		// The block ends square at the girder's start and end overhangs.
		if (bStt)
			JongLine(pDom, CDPoint(xA, yA + Hb - Db), CDPoint(xA, yA - Db));
		if (bEnd)
			JongLine(pDom, CDPoint(xB, yB + Hb - Db), CDPoint(xB, yB - Db));
		return true;
	});
}

void CVelmoDrawJong::DrawGirderLineForInput(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                            double dStaShift)
{
	using namespace jong_girder_line;
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	CPlateBasicIndex* pLast = RangeEnd(pBxStt, pBxEnd);
	if (pLast == nullptr)
		return;
	const CPlateGirderApp* pGir = pBxStt->GetGirder();
	const double s0 = pBxStt->GetStation(), sEnd = pLast->GetStation();
	auto line = [&](double dStep, bool bTop) {
		auto y = [&](double s) { return bTop ? JongTop(pGir, s) : JongBottom(pGir, s); };
		CDPointArray pts;
		pts.Add(CDPoint(s0, y(s0)));
		for (long k = 0; s0 + dStep * k < sEnd; ++k)
		{
			const double s = s0 + dStep * k + dStaShift;
			pts.Add(CDPoint(JongX(pGir, s0, s), y(s)));
		}
		const double s = sEnd + dStaShift;
		pts.Add(CDPoint(JongX(pGir, s0, s), y(s)));
		ChainPolyline(pDom, pts);
		return pts;
	};
	const CDPointArray top = line(kInputTopStep, true);
	const CDPointArray bottom = line(kInputBottomStep, false);
	const uint64_t dwEnds = BX_STT_GIRDER | BX_END_GIRDER;
	if (!pBxStt->IsState(dwEnds))
		JongLine(pDom, top[0], bottom[0]);
	if (!pLast->IsState(dwEnds))
		JongLine(pDom, top[top.GetSize() - 1], bottom[bottom.GetSize() - 1]);
}

void CVelmoDrawJong::DrawJDanGirderForInput(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	if (pDom == nullptr || JongRangeEmpty(pBxStt, pBxEnd))
		return;
	JongStyle(m_pDataManage, pDom, kJongEnvOutline);
	CDavaro child(pDom);
	DrawGirderLineForInput(&child, pBxStt, pBxEnd, 0.0);
	DrawInOutGateBx(&child, pBxStt, pBxEnd, TRUE, 0, 1.0, 1.0);
	DrawShoeMarkBx(&child, pBxStt, pBxEnd, pDom->GetScaleDim(), TRUE, 1.0, FALSE);
	*pDom << child;
}

void CVelmoDrawJong::DrawTaperLine(CDavaro* pDom, CDPoint xyStt, CDPoint xyEnd, BOOL bUpward, BOOL bBendStt,
                                   BOOL bBendEnd)
{
	using namespace jong_girder_line;
	if (pDom == nullptr || xyEnd.x == xyStt.x)
		return;
	const double slope = (xyEnd.y - xyStt.y) / (xyEnd.x - xyStt.x);
	const double d = bUpward ? 1.0 : -1.0;
	CDavaro child(pDom);
	CDPoint a = xyStt, b = xyEnd;
	if (bBendStt)
	{
		a = CDPoint(xyStt.x + kTaperBendRun, xyStt.y + kTaperBendRun * slope);
		child.LineTo(CDPoint(xyStt.x, xyStt.y - kTaperBendDrop * d), a);
	}
	if (bBendEnd)
	{
		b = CDPoint(xyEnd.x - kTaperBendRun, xyEnd.y - kTaperBendRun * slope);
		child.LineTo(b, CDPoint(xyEnd.x, xyEnd.y - kTaperBendDrop * d));
	}
	child.LineTo(a, b);
	*pDom << child;
}
