// The plain drawings of an alignment: the plan line and the road profile.
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>
#include <Trasso/VEarthLine.h>
#include <Trasso/VLine.h>
#include "LineGeometry.h"

#include <Davaro/Davaro.h>
#include <mfc/Formatted.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace TrassoLineDraw
{
// Samples of the grade line between two VIPs (the vertical curves are short
// against the spacing, so a fixed count keeps them round on the screen).
constexpr int kProfileSamples = 40;
// Height of the vertical marks of the bridge ends, in text heights.
constexpr double kMarkHeights = 4.0;

double Scale(double d) { return d > 0 ? d : CVLine::kJongDanScale; }

void DrawGrade(const CVLine& line, CDavaro* pDom, double dOx, double dOy, double dStt, double dEnd, double dScale)
{
	if (dEnd <= dStt)
		return;
	const double dStep = (dEnd - dStt) / kProfileSamples;
	pDom->MoveTo(dOx + dStt, dOy + line.GetElevationPlanEl(dStt) * dScale);
	for (int i = 1; i <= kProfileSamples; ++i)
	{
		const double dSta = i == kProfileSamples ? dEnd : dStt + dStep * i;
		pDom->LineTo(dOx + dSta, dOy + line.GetElevationPlanEl(dSta) * dScale);
	}
}
}
using namespace TrassoLineDraw;

void CVLine::DrawJongDan(CDavaro* pDom, double dScaleV, long nFlag) const
{
	if (pDom == nullptr || GetQtyJong() < 1)
		return;
	const double dScale = Scale(dScaleV);
	for (long i = 0; i + 1 < GetQtyJong(); ++i)
		DrawGrade(*this, pDom, 0, 0, GetStationJong(i), GetStationJong(i + 1), dScale);
	if (nFlag == 1)
		return;
	for (long i = 0; i < GetQtyJong(); ++i)
	{
		const double x = GetStationJong(i);
		const double y = GetElevationJong(i) * dScale;
		pDom->Circle(x, y, pDom->GetTextHeight() * 0.3);
		pDom->TextOutA(x, y + pDom->GetTextHeight(), AfxFormatted("VIP%ld", i + 1));
	}
}

void CVLine::DrawJongDanCurveOnlyBridge(CDavaro* pDom, double dOriginX, double dOriginY, double dSttSta, double dEndSta,
                                        double dScaleV, long nFlag) const
{
	(void)nFlag;
	if (pDom != nullptr && GetQtyJong() > 0)
		DrawGrade(*this, pDom, dOriginX, dOriginY, dSttSta, dEndSta, Scale(dScaleV));
}

void CVLine::DrawJongDanBridgeTextOut(CDavaro* pDom, double dOriginX, double dOriginY, double dSttSta, double dEndSta,
                                      double dScaleV, long nFlag, const CString& sStt, const CString& sEnd,
                                      const CString& sLength) const
{
	(void)nFlag;
	if (pDom == nullptr)
		return;
	const double dScale = Scale(dScaleV);
	const double dMark = pDom->GetTextHeight() * kMarkHeights;
	const double y1 = dOriginY + GetElevationPlanEl(dSttSta) * dScale;
	const double y2 = dOriginY + GetElevationPlanEl(dEndSta) * dScale;
	pDom->LineTo(dOriginX + dSttSta, y1, dOriginX + dSttSta, y1 + dMark);
	pDom->LineTo(dOriginX + dEndSta, y2, dOriginX + dEndSta, y2 + dMark);
	pDom->TextOutA(dOriginX + dSttSta, y1 + dMark, sStt);
	pDom->TextOutA(dOriginX + dEndSta, y2 + dMark, sEnd);
	const double yMid = std::max(y1, y2) + dMark;
	CString sText;
	sText.Format("%s %.3f m", (LPCTSTR)sLength, (dEndSta - dSttSta) / 1000.0);
	pDom->TextOutA(dOriginX + (dSttSta + dEndSta) / 2, yMid, sText);
}

void CVLine::DrawJongEarthLine(CDavaro* pDom, double dScaleV) const
{
	if (pDom == nullptr || GetVEarthLinesu() < 2)
		return;
	const double dScale = Scale(dScaleV);
	pDom->MoveTo(GetVEarthLine(0)->m_dStation, GetVEarthLine(0)->m_dElevation * dScale);
	for (long i = 1; i < GetVEarthLinesu(); ++i)
		pDom->LineTo(GetVEarthLine(i)->m_dStation, GetVEarthLine(i)->m_dElevation * dScale);
}

void CLineInfo::DrawLineOne(CDavaro* pDom, double dDis, long nDisplay, double dChordMax, BOOL bBpEp, BOOL bIpLine,
                            BOOL bIpText) const
{
	(void)nDisplay;
	if (pDom == nullptr || !IsLaidOut())
		return;
	const double dStt = GetStationBpLine();
	const double dEnd = GetStationEpLine();
	if (dEnd <= dStt)
		return;
	const double dChord = dChordMax > 0 ? dChordMax : dEnd - dStt;
	const long nChords = std::max(1L, (long)std::ceil((dEnd - dStt) / dChord));
	const double dStep = (dEnd - dStt) / nChords;
	pDom->MoveTo(GetXyLineDis(dStt, dDis));
	for (long i = 1; i <= nChords; ++i)
		pDom->LineTo(GetXyLineDis(i == nChords ? dEnd : dStt + dStep * i, dDis));
	// The IP text height is a model length; the drawing keeps paper heights.
	const double dOldHeight = pDom->GetTextHeight(FALSE);
	pDom->SetTextHeight(GetTextHeightIp() / (pDom->GetScaleDim() > 0 ? pDom->GetScaleDim() : 1.0));
	if (bBpEp)
	{
		pDom->TextOutA(GetXyLineDis(dStt, dDis), "BP");
		pDom->TextOutA(GetXyLineDis(dEnd, dDis), "EP");
	}
	if (bIpLine || bIpText)
	{
		CDPoint xyPrev = GetXyBp();
		for (long i = 0; i < GetQtyIp(); ++i)
		{
			if (bIpLine)
				pDom->LineTo(xyPrev, GetXyIp(i));
			if (bIpText)
				pDom->TextOutA(GetXyIp(i), AfxFormatted("IP%ld", i + 1));
			xyPrev = GetXyIp(i);
		}
		if (bIpLine && GetQtyIp() > 0)
			pDom->LineTo(xyPrev, GetXyEp());
	}
	pDom->SetTextHeight(dOldHeight);
}

namespace TrassoLineDraw
{
// The side's points within the stations, in order.
std::vector<std::pair<double, double>> SlopPoints(const CVLine& line, long nSide, double dStt, double dEnd)
{
	std::vector<std::pair<double, double>> v;
	const long n = nSide == 1 ? line.GetLSlopsu() : line.GetRSlopsu();
	for (long i = 0; i < n; ++i)
	{
		const CSlop* p = nSide == 1 ? line.GetLSlop(i) : line.GetRSlop(i);
		if (p->m_dStation >= dStt && p->m_dStation <= dEnd)
			v.emplace_back(p->m_dStation, p->m_dSlop);
	}
	return v;
}
}

void CVLine::DrawPyungubaePlan(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide,
                               BOOL bMarks) const
{
	if (pDom == nullptr)
		return;
	const auto v = SlopPoints(*this, nSide, dSttSta, dEndSta);
	for (size_t i = 0; i < v.size(); ++i)
	{
		const double x = v[i].first, y = v[i].second * dScaleV;
		if (i == 0)
			pDom->MoveTo(x, y);
		else
			pDom->LineTo(x, y);
		if (bMarks)
			pDom->Circle(x, y, pDom->GetTextHeight() * 0.2);
	}
	if (v.size() == 1)
	{
		// One point holds its slope from end to end.
		const double y = v[0].second * dScaleV;
		pDom->LineTo(dSttSta, y, dEndSta, y);
	}
}

void CVLine::DrawPyungubaeRatioBar(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide,
                                   BOOL bText, BOOL bBase) const
{
	if (pDom == nullptr)
		return;
	for (const auto& [x, slope] : SlopPoints(*this, nSide, dSttSta, dEndSta))
	{
		const double y = slope * dScaleV;
		pDom->LineTo(x, 0, x, y);
		if (bBase)
			pDom->Circle(x, 0, pDom->GetTextHeight() * 0.2);
		if (bText)
		{
			CString s;
			s.Format("%.2f%%", slope * 100.0);
			pDom->TextOutA(x, y + (y >= 0 ? 1 : -2) * pDom->GetTextHeight(), s);
		}
	}
}

void CVLine::DrawPyungubaeCenterLine(CDavaro* pDom, double dSttSta, double dEndSta, long nSide, BOOL bExtend) const
{
	(void)nSide;
	if (pDom == nullptr)
		return;
	const double e = bExtend ? pDom->GetTextHeight() : 0.0;
	pDom->LineTo(dSttSta - e, 0, dEndSta + e, 0);
}

void CVLine::DrawPyungubaeStationDim(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide,
                                     BOOL bText, BOOL bAll) const
{
	(void)dScaleV;
	if (pDom == nullptr || !bText)
		return;
	std::vector<double> stations;
	for (const auto& [x, slope] : SlopPoints(*this, nSide, dSttSta, dEndSta))
		stations.push_back(x);
	if (bAll)
	{
		stations.insert(stations.begin(), dSttSta);
		stations.push_back(dEndSta);
	}
	const double y = -2.0 * pDom->GetTextHeight();
	for (double x : stations)
	{
		CString s;
		s.Format("%.3f", x / 1000.0);
		pDom->TextOutA(x, y, s);
	}
}

void CLineInfo::DrawLS(CDavaro* pDom, double dSta1, double dSta2, double dDis, double dStep) const
{
	if (pDom == nullptr)
		return;
	double a = std::min(dSta1, dSta2), b = std::max(dSta1, dSta2);
	if (dSta1 == 0.0 && dSta2 == 0.0)
	{
		a = GetStationBpLine();
		b = GetStationEpLine();
	}
	if (b <= a)
		return;
	// Pieces between the element boundaries inside [a, b].
	std::vector<double> breaks{a};
	if (m_pGeo)
		for (const CLineElement& e : m_pGeo->elems)
			for (double s : {e.dSta, e.dSta + e.dLen})
				if (s > breaks.back() && s < b)
					breaks.push_back(s);
	breaks.push_back(b);
	pDom->MoveTo(GetXyLineDis(a, dDis));
	for (size_t i = 0; i + 1 < breaks.size(); ++i)
	{
		const double p = breaks[i], q = breaks[i + 1];
		long nChords = 1;
		const double dRadius = GetTypeLine((p + q) / 2) == LINE_TYPE_STRAIGHT ? 0.0 : GetRadiusMin(p, q);
		if (dRadius > 0)
		{
			// The tighter of the two parallels bounds the rise of a chord:
			// c * c / (8 rho) < kMaxSagitta.
			const double rho = std::max(dRadius - std::fabs(dDis), 1.0);
			double dChord = std::sqrt(8.0 * rho * kMaxSagitta) * 0.99;
			if (dStep > 0)
				dChord = std::min(dChord, dStep);
			const double dLen = GetLengthByDis(p, q, dDis);
			nChords = std::max(1L, (long)std::ceil(dLen / dChord));
		}
		for (long k = 1; k <= nChords; ++k)
			pDom->LineTo(GetXyLineDis(k == nChords ? q : p + (q - p) * k / nChords, dDis));
	}
}
