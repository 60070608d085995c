// The items of the alignment sheet: chainage, the IP polygon with the curve
// points, IP names and the coordinate grid in plan; the profile's grade
// line, tangents and texts; the superelevation's slope texts, side names
// and zero-line ticks.  Everything in the drawing's current style.
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <Trasso/LineSplit.h>
#include <Trasso/Slop.h>
#include <Trasso/VLine.h>

#include <Davaro/Davaro.h>
#include <mfc/Formatted.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TrassoLineSheet
{
// Samples of the plan line when its extent is measured.
constexpr int kExtentSamples = 200;
// More crosses than this make no readable grid: none is drawn.
constexpr long kMaxCrosses = 10000;
// Samples of the profile between two VIPs.
constexpr int kGradeSamples = 40;
// Stations, coordinates and elevations are held in millimetres, while the sheet's texts give
// metres, or kilometres and metres for the chainage.
constexpr double kMmPerM = 1000.0;
constexpr double kMmPerKm = 1000000.0;

// Both stations 0: BP to EP; otherwise in increasing order.
void Range(const CLineInfo& line, double& s1, double& s2)
{
	// Zero for both is the mark for the whole line, so the range from 0 to 0 does not mean the
	// single station 0.
	if (s1 == 0.0 && s2 == 0.0)
	{
		s1 = line.GetStationBpLine();
		s2 = line.GetStationEpLine();
	}
	if (s2 < s1)
		std::swap(s1, s2);
}

// A tick across the line at the station, half a text height each side.
void Tick(const CLineInfo& line, CDavaro* pDom, double dSta, double dHalf)
{
	const CDPoint p = line.GetXyLine(dSta);
	const CDPoint a = line.GetAngleAzimuth(dSta);
	const CDPoint n(-a.y, a.x);
	pDom->LineTo(p - n * dHalf, p + n * dHalf);
}

// Bounding box of the sampled points. Until bSet is true its four numbers mean nothing, and
// Crosses tests the flag before reading them.
struct Extent
{
	double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
	bool bSet = false;
	void Add(const CDPoint& p)
	{
		// The first point replaces the starting zeros; taking the minimum and maximum with them
		// would stretch the box to the origin.
		if (!bSet)
		{
			x1 = x2 = p.x;
			y1 = y2 = p.y;
			bSet = true;
			return;
		}
		x1 = std::min(x1, p.x);
		x2 = std::max(x2, p.x);
		y1 = std::min(y1, p.y);
		y2 = std::max(y2, p.y);
	}
};

// Grows the box by kExtentSamples + 1 points, BP and EP included. A line that has not been laid
// out adds nothing, so several lines can share one box.
void AddLine(const CLineInfo& line, Extent& e)
{
	if (!line.IsLaidOut())
		return;
	const double s1 = line.GetStationBpLine(), s2 = line.GetStationEpLine();
	for (int i = 0; i <= kExtentSamples; ++i)
		e.Add(line.GetXyLine(s1 + (s2 - s1) * i / kExtentSamples));
}

// Puts the crosses on whole multiples of dValue, so their coordinates do not shift with the
// extent. For x from 120 to 390 and a spacing of 100, i1 is 2 and i2 is 3, giving crosses at 200
// and 300.
void Crosses(CDavaro* pDom, const Extent& e, double dValue, bool bText)
{
	if (!e.bSet || dValue <= 0.0)
		return;
	const double i1 = std::ceil(e.x1 / dValue), i2 = std::floor(e.x2 / dValue);
	const double j1 = std::ceil(e.y1 / dValue), j2 = std::floor(e.y2 / dValue);
	// The count is worked out in double, so a tiny dValue cannot overflow an integer before the
	// comparison. An extent lying between two multiples gives i2 < i1 and draws nothing.
	if (i2 < i1 || j2 < j1 || (i2 - i1 + 1) * (j2 - j1 + 1) > kMaxCrosses)
		return;
	const double h = pDom->GetTextHeight();
	for (double i = i1; i <= i2; ++i)
		for (double j = j1; j <= j2; ++j)
		{
			const double x = i * dValue, y = j * dValue;
			pDom->LineTo(x - h, y, x + h, y);
			pDom->LineTo(x, y - h, x, y + h);
			if (!bText)
				continue;
			// Survey order: X is the northing (the plan's y).
			pDom->TextOutA(x + h / 2, y + h / 2, AfxFormatted("X = %.3f", y / kMmPerM));
			pDom->TextOutA(x + h / 2, y - 2 * h, AfxFormatted("Y = %.3f", x / kMmPerM));
		}
}

double SheetScale(double d) { return d > 0.0 ? d : CVLine::kJongDanScale; }

// Slope records of one side, 1 for left and other values for right, with both range ends included.
// The pointers still belong to the line, and a range given backwards matches no record.
std::vector<const CSlop*> Slops(const CVLine& line, long nSide, double dStt, double dEnd)
{
	std::vector<const CSlop*> v;
	const long n = nSide == 1 ? line.GetLSlopsu() : line.GetRSlopsu();
	for (long i = 0; i < n; ++i)
	{
		const CSlop* p = nSide == 1 ? line.GetLSlop(i) : line.GetRSlop(i);
		if (p->m_dStation >= dStt && p->m_dStation <= dEnd)
			v.push_back(p);
	}
	return v;
}
}  // namespace TrassoLineSheet
using namespace TrassoLineSheet;

void CLineInfo::DrawUnitChain(CDavaro* pDom, double dSta1, double dSta2) const
{
	if (pDom == nullptr || !IsLaidOut())
		return;
	Range(*this, dSta1, dSta2);
	const double h = pDom->GetTextHeight();
	for (double k = std::ceil(dSta1 / kChainTick); k * kChainTick <= dSta2; ++k)
	{
		const double sta = k * kChainTick;
		// The remainder at a labelled station is about 0 but may carry rounding, so a margin of
		// half a millimetre decides which ticks are long and labelled.
		const bool bText = std::fmod(std::fabs(sta), kChainText) < 0.5;
		Tick(*this, pDom, sta, bText ? h : h / 2);
		if (!bText)
			continue;
		// A station of 1240000 mm gives nKm = 1 and nM = 240, written as 1K+240.
		const long nKm = static_cast<long>(std::floor(sta / kMmPerKm));
		const long nM = static_cast<long>(std::lround((sta - nKm * kMmPerKm) / kMmPerM));
		CString s;
		s.Format("%ldK+%03ld", nKm, nM);
		const CDPoint a = GetAngleAzimuth(sta);
		pDom->TextOutA(GetXyLine(sta) + CDPoint(-a.y, a.x) * (1.5 * h), s);
	}
}

void CLineInfo::DrawCoordinateIpLineAndStation(CDavaro* pDom) const
{
	if (pDom == nullptr || !IsLaidOut())
		return;
	const double h = pDom->GetTextHeight();
	pDom->MoveTo(GetXyBp());
	for (long i = 0; i < GetQtyIp(); ++i)
		pDom->LineTo(GetXyIp(i));
	pDom->LineTo(GetXyEp());
	for (long i = 0; i < GetQtyIp(); ++i)
	{
		// SetQtyIp can raise the IP count without a new layout, and an IP added that way has no
		// curve record yet.
		const CLineSplit* pSp = GetLineSplitByIp(i);
		if (pSp == nullptr)
			continue;
		struct Point
		{
			const char* sName;
			double dSta;
			bool bShow;
		};
		// Without a transition LayOut gives BTC the station of BC and ETC that of EC, so showing
		// them would put two texts in one place.
		const Point pts[] = {{"BTC", pSp->GetStationBtc(), pSp->IsClothoid() != FALSE},
		                     {"BC", pSp->GetStationBc(), true},
		                     {"EC", pSp->GetStationEc(), true},
		                     {"ETC", pSp->GetStationEtc(), pSp->IsClothoid() != FALSE}};
		for (const Point& p : pts)
		{
			if (!p.bShow)
				continue;
			Tick(*this, pDom, p.dSta, h);
			CString s;
			s.Format("%s STA. %.3f", p.sName, p.dSta / kMmPerM);
			const CDPoint a = GetAngleAzimuth(p.dSta);
			pDom->TextOutA(GetXyLine(p.dSta) + CDPoint(-a.y, a.x) * (1.5 * h), s);
		}
	}
}

void CLineInfo::DrawIPText(CDavaro* pDom) const
{
	if (pDom == nullptr || !IsLaidOut())
		return;
	for (long i = 0; i < GetQtyIp(); ++i)
	{
		CString s;
		s.Format("IP%ld", i + 1);
		pDom->TextOutA(GetXyIp(i), s);
	}
}

void CLineInfo::DrawCoordinate(CDavaro* pDom, double dValue) const
{
	if (pDom == nullptr)
		return;
	Extent e;
	AddLine(*this, e);
	Crosses(pDom, e, dValue, true);
}

void CLineInfoApp::DrawCoordinateMulti(CDavaro* pDom, double dValue, long nFlag) const
{
	if (pDom == nullptr)
		return;
	Extent e;
	for (long i = 0; i < GetLinesu(); ++i)
		if (const CLineInfo* pLine = GetLine(i))
			AddLine(*pLine, e);
	Crosses(pDom, e, dValue, nFlag == 1);
}

void CVLine::DrawPyungubaeLineInfoDim(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide,
                                      BOOL bText, BOOL bAll) const
{
	if (pDom == nullptr || !bText)
		return;
	const double h = pDom->GetTextHeight();
	const auto v = Slops(*this, nSide, dSttSta, dEndSta);
	// A slope of 0.02 reads 2.00%; dScaleV stretches the height at which the text stands, not the
	// number.
	for (const CSlop* p : v)
		pDom->TextOutA(p->m_dStation, p->m_dSlop * dScaleV + h, AfxFormatted("%.2f%%", p->m_dSlop * 100.0));
	// With bAll the ends of the range are labelled too, using the slopes of the first and the last
	// record found inside it; front and back need a non-empty list.
	if (bAll && !v.empty())
	{
		pDom->TextOutA(dSttSta, v.front()->m_dSlop * dScaleV + h, AfxFormatted("%.2f%%", v.front()->m_dSlop * 100.0));
		pDom->TextOutA(dEndSta, v.back()->m_dSlop * dScaleV + h, AfxFormatted("%.2f%%", v.back()->m_dSlop * 100.0));
	}
}

void CVLine::DrawPyungubaeCenterLineText(CDavaro* pDom, double dSttSta, long nSide, BOOL bText) const
{
	if (pDom == nullptr || !bText)
		return;
	pDom->TextOutA(dSttSta - 4 * pDom->GetTextHeight(), 0.0, nSide == 1 ? "좌측" : "우측");
}

void CVLine::DrawPyungubaeCenterLineDim(CDavaro* pDom, double dSttSta, double dEndSta, double dStep, long nSide,
                                        BOOL bText) const
{
	(void)nSide;
	if (pDom == nullptr || dStep <= 0.0)
		return;
	if (dEndSta < dSttSta)
		std::swap(dSttSta, dEndSta);
	if ((dEndSta - dSttSta) / dStep > kMaxCrosses)
		return;
	const double h = pDom->GetTextHeight();
	for (double k = std::ceil(dSttSta / dStep); k * dStep <= dEndSta; ++k)
	{
		const double x = k * dStep;
		pDom->LineTo(x, -h / 2, x, h / 2);
		if (bText)
			pDom->TextOutA(x, -2 * h, AfxFormatted("%.3f", x / kMmPerM));
	}
}

// Draws the grade line as short chords over GetElevationPlanEl. The kGradeSamples per interval are
// spread evenly from the first VIP to the last, so 3 VIPs give 80 chords whose ends need not fall
// on the middle VIP. Heights are scaled by s, stations are not.
void CVLine::DrawJongDanCurve(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag,
                              double dUnused) const
{
	(void)dUnused;
	if (pDom == nullptr || GetQtyJong() < 2)
		return;
	const double s = SheetScale(dScaleV);
	const double s1 = GetStationJong(0), s2 = GetStationJong(GetQtyJong() - 1);
	const long n = kGradeSamples * (GetQtyJong() - 1);
	pDom->MoveTo(dOriginX + s1, dOriginY + GetElevationPlanEl(s1) * s);
	for (long i = 1; i <= n; ++i)
	{
		// Taking s2 itself for the last sample keeps rounding from asking for an elevation just
		// past the last VIP.
		const double sta = i == n ? s2 : s1 + (s2 - s1) * i / n;
		pDom->LineTo(dOriginX + sta, dOriginY + GetElevationPlanEl(sta) * s);
	}
	if (nFlag == 1)
		for (long i = 0; i < GetQtyJong(); ++i)
			pDom->Circle(dOriginX + GetStationJong(i), dOriginY + GetElevationJong(i) * s, pDom->GetTextHeight() * 0.3);
}

void CVLine::DrawJongDanLine(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag) const
{
	if (pDom == nullptr || GetQtyJong() < 1)
		return;
	const double s = SheetScale(dScaleV);
	pDom->MoveTo(dOriginX + GetStationJong(0), dOriginY + GetElevationJong(0) * s);
	for (long i = 1; i < GetQtyJong(); ++i)
		pDom->LineTo(dOriginX + GetStationJong(i), dOriginY + GetElevationJong(i) * s);
	if (nFlag == 1)
		for (long i = 0; i < GetQtyJong(); ++i)
			pDom->LineTo(dOriginX + GetStationJong(i), dOriginY, dOriginX + GetStationJong(i),
			             dOriginY + GetElevationJong(i) * s);
}

void CVLine::DrawJongDanHeightLengthTextOut(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag,
                                            long bHeight) const
{
	if (pDom == nullptr || GetQtyJong() < 1)
		return;
	const double s = SheetScale(dScaleV);
	const double h = pDom->GetTextHeight();
	for (long i = 0; i + 1 < GetQtyJong(); ++i)
	{
		const double x1 = GetStationJong(i), x2 = GetStationJong(i + 1);
		const double e1 = GetElevationJong(i), e2 = GetElevationJong(i + 1);
		const double xm = dOriginX + (x1 + x2) / 2, ym = dOriginY + (e1 + e2) / 2 * s;
		// The grade uses unscaled elevations: a rise of 1500 over 50000 gives 3.000%. Two VIPs at
		// one station would divide by zero, so they get no grade text.
		if (nFlag != 1 && x2 > x1)
			pDom->TextOutA(xm, ym + h, AfxFormatted("%.3f%%", (e2 - e1) / (x2 - x1) * 100.0));
		pDom->TextOutA(xm, ym - 2 * h, AfxFormatted("L=%.3f", (x2 - x1) / kMmPerM));
	}
	if (bHeight)
		for (long i = 0; i < GetQtyJong(); ++i)
			pDom->TextOutA(dOriginX + GetStationJong(i), dOriginY + GetElevationJong(i) * s - 3 * h,
			               AfxFormatted("EL=%.3f", GetElevationJong(i) / kMmPerM));
}

// The texts stack above the VIP at 1.5, 3 and 4.5 text heights for station, name and curve length,
// so they stay apart. With nFlag 1 the name stands alone, and a curve length of 0 gets no text.
void CVLine::DrawJongDanVIPTextOut(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag) const
{
	if (pDom == nullptr)
		return;
	const double s = SheetScale(dScaleV);
	const double h = pDom->GetTextHeight();
	for (long i = 0; i < GetQtyJong(); ++i)
	{
		const double x = dOriginX + GetStationJong(i), y = dOriginY + GetElevationJong(i) * s;
		CString sName;
		sName.Format("VIP%ld", i + 1);
		pDom->TextOutA(x, y + 3 * h, sName);
		if (nFlag == 1)
			continue;
		pDom->TextOutA(x, y + 1.5 * h, AfxFormatted("STA. %.3f", GetStationJong(i) / kMmPerM));
		if (GetLengthJong(i) != 0.0)
			pDom->TextOutA(x, y + 4.5 * h, AfxFormatted("VCL=%.3f", GetLengthJong(i) / kMmPerM));
	}
}
