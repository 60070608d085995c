// The TU deck drawer's dimension rows: the main bars and the skew zone in
// plan, and the binding concrete's longitudinal and cross section.
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTU.h"

#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarTUValues.h"
#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <QzBaseDraw/QzDimension.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace deck_tu_rows
{
using deck_tu_draw::TUValues;

CString N(double d)
{
	return CProgramSettingMng::Comma(d);
}

struct GroupRow
{
	double t = 0.0;      // the group's total
	CString first, second;
	bool bMergeAfter = false;  // the merge flag after this group
};

// The rows' groups: the end cover, the skew triangle, the placing groups of
// the girder, the skew triangle and the end cover, each with its texts:
// runs of several bars "c@s" over "=t" below 3,500 and "c@s=t" from it;
// a single short space after another is written as the second text.
std::vector<GroupRow> MakeGroupRows(const TUValues& v)
{
	std::vector<CDPoint> groups;
	groups.emplace_back(1.0, v.e);
	groups.emplace_back(1.0, v.pTU->GetLengthSkewTriangle(v.nG, TRUE));
	const CDPointArray& arr = v.pTU->m_arrDimJong[v.nG];
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		groups.push_back(arr[i]);
	groups.emplace_back(1.0, v.pTU->GetLengthSkewTriangle(v.nG, FALSE));
	groups.emplace_back(1.0, v.e);

	std::vector<GroupRow> rows;
	double prev = 10000.0;
	bool bMerge = false;
	for (const CDPoint& g : groups)
	{
		const double c = g.x, s = g.y;
		GroupRow r;
		r.t = c * s;
		if (c > 1.0 && r.t < 3500.0)
		{
			r.first = N(c) + "@" + N(s);
			r.second = "=" + N(r.t);
			prev = 10000.0;
		}
		else if (c > 1.0)
		{
			r.first = N(c) + "@" + N(s) + "=" + N(r.t);
			prev = 10000.0;
		}
		else
		{
			if (prev < 400.0 && s < 400.0 && bMerge)
			{
				r.second = N(s);
				bMerge = false;
			}
			else
			{
				r.first = N(s);
				bMerge = true;
			}
			prev = s;
		}
		r.bMergeAfter = bMerge;
		rows.push_back(r);
	}
	return rows;
}

// A skew triangle of length 0 (a square end) gets no segment of its own.
bool IsEmptyMiddle(const std::vector<GroupRow>& rows, size_t i)
{
	return i > 0 && i + 1 < rows.size() && rows[i].t == 0.0;
}

// Rows along line g on the row engine, which walks an alignment of the
// project's alignment set type.  The girder lines are plain lines of that
// set: their rows are laid on the bridge alignment, every (station, offset)
// of line g carried over through its plan point, so the row stands where
// line g puts it (on parallel lines the stations agree).
class RowOnLine
{
public:
	RowOnLine(CDavaro* pDom, const TUValues& v)
	    : m_pLine(v.pLine), m_pApp(dynamic_cast<CLineInfoApp*>(v.pLine)), m_dim(pDom, nullptr)
	{
		m_bOwn = m_pApp != nullptr;
		if (m_pApp == nullptr)
			m_pApp = v.pBridge->GetLineInfoApp();
		m_dim.SetLineInfo(m_pApp);
	}
	bool IsValid() const { return m_pLine != nullptr && m_pApp != nullptr; }
	CDimLineDavaro& Dom() { return m_dim; }

	void MoveTo(double sta, double off, long nLevel)
	{
		m_sta = sta;
		m_off = off;
		double a = sta, o = off;
		Map(sta, off, a, o);
		m_dim.DimMoveToOnLine(a, o, nLevel, 0, 1);
	}
	void LineTo(double len, const CString& sUpper, const CString& sLower, long nKind)
	{
		double a1 = m_sta, a2 = m_sta + len, o = m_off;
		Map(m_sta, m_off, a1, o);
		Map(m_sta + len, m_off, a2, o);
		m_sta += len;
		m_dim.DimLineToOnLine(a2 - a1, sUpper, sLower, nKind, 0, 1);
	}

private:
	void Map(double sta, double off, double& staA, double& offA) const
	{
		if (m_bOwn)
		{
			staA = sta;
			offA = off;
			return;
		}
		const CDPoint P = m_pLine->GetXyLineDis(sta, off);
		m_pApp->GetStationMatchVerticalByXy(P, staA);
		offA = m_pApp->GetDisMatchVerticalByXy(P);
	}

	const CLineInfo* m_pLine;
	CLineInfoApp* m_pApp;
	bool m_bOwn = false;
	CDimLineDavaro m_dim;
	double m_sta = 0.0, m_off = 0.0;
};
}  // namespace deck_tu_rows

void CDrawDBBaseRebarTU::DimMainRebarTUAtPlan(CDavaro* pDom, long nG, int bInput)
{
	using deck_tu_rows::N;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v) || v.pLine == nullptr)
		return;
	const bool bMarks = v.MarksWanted(bInput);

	// Along the girder.
	{
		const double tM = v.pTU->GetStaMainRebar(TRUE, nG, TRUE);
		deck_tu_rows::RowOnLine row(pDom, v);
		if (!row.IsValid())
			return;
		CDimLineDavaro& dim = row.Dom();
		deck_tu_draw::ApplyElement(v.pOpt, &dim, 40);
		dim.SetDirection("TOP");
		const std::vector<deck_tu_rows::GroupRow> rows = deck_tu_rows::MakeGroupRows(v);
		// The end cover stands square to the deck end: along the girder it
		// reaches e / sin of the end's skew, where the bars begin.
		auto along = [&](const CDPoint& dir) {
			const double sy = std::fabs(dir.y);
			return sy > 1e-12 ? v.e / sy : v.e;
		};
		const double eStt = along(v.vStt), eEnd = along(v.vEnd);
		row.MoveTo(tM, -v.b / 2.0, 0);
		double sum = 0.0;
		for (size_t i = 0; i < rows.size(); ++i)
		{
			if (i == 0 || i + 1 == rows.size())
			{
				const double eI = i == 0 ? eStt : eEnd;
				sum += eI;
				dim.DimLineOverText(N(eI), CString(), i == 0 ? 1 : 0, 0.0, 0, 1);
				row.LineTo(eI, CString(), CString(), 15);
				continue;
			}
			sum += rows[i].t;
			if (!deck_tu_rows::IsEmptyMiddle(rows, i))
				row.LineTo(rows[i].t, rows[i].first, rows[i].second, 15);
		}
		row.MoveTo(tM, -v.b / 2.0, 1);
		row.LineTo(sum, N(sum), CString(), 15);
		DrawUpDownLine(&dim, nG, bInput);
		if (bMarks)
			DrawMark(&dim, nG, 0, 1, 0);
		*pDom << dim;
	}

	// Across the binding concrete at both ends.
	CDimDavaroEx dim(v.pBridge, pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dim, 40);
	const long nB = bMarks ? 2 : 1;
	auto dist = [&](long n) { return (n * dim.GetDimLevelDis() + dim.GetDimExo()) * dim.GetScaleDim(); };
	const double inner = v.b - 2.0 * v.Sc;
	CString text;
	text.Format("%s@%s=%s", N(static_cast<double>(v.E)).GetString(), N(inner / v.E).GetString(), N(inner).GetString());
	const CPlateGirderApp* pGir = v.pGir;
	const double b2 = v.b / 2.0;
	for (int nEnd = 0; nEnd < 2; ++nEnd)
	{
		const bool bStt = nEnd == 0;
		const double s0 = bStt ? v.sStt - v.C1 : v.sEnd + v.C2;
		const CDPoint vAng = bStt ? v.vStt : v.vEnd;
		// The faces' stations on the deck end line through the girder: the
		// girder's station query takes the distance from the road centre
		// line, so the faces lie at D -/+ b / 2.
		const double sa = pGir->GetStationBySc(s0, v.D - b2, vAng);
		const double sb = pGir->GetStationBySc(s0, v.D + b2, vAng);
		const double sigma = bStt ? std::min(sa, sb) : std::max(sa, sb);
		const double sign = bStt ? -1.0 : 1.0;
		dim.SetDirection(bStt ? "LEFT" : "RIGHT");
		dim.DimBaseCurvePoint(CDPoint(sign * dist(nB), v.D + b2), nB);
		dim.DimCurveMoveTo(sigma, v.D + b2, nG, 0, N(v.Sc), 0.0, 0, 1, 0);
		dim.DimBaseCurvePoint(CDPoint(sign * dist(nB), v.D + b2), nB);
		dim.DimCurveMoveTo(sigma, v.D + b2, nG, 0, CString(), 0.0, 0, 0, 0);
		dim.DimCurveLineTo(sigma, -v.Sc, CString(), CString(), nG, 0, 1, 1, 0.0, 0);
		dim.DimCurveLineTo(sigma, -inner, text, CString(), nG, 0, 0, 0, 0.0, 0);
		dim.DimCurveLineTo(sigma, -v.Sc, N(v.Sc), CString(), nG, 0, 1, 1, 0.0, 0);
		dim.DimBaseCurvePoint(CDPoint(sign * dist(nB + 1), v.D - b2), nB + 1);
		dim.DimCurveMoveTo(sigma, v.D - b2, nG, 0, CString(), 0.0, 0, 0, 0);
		dim.DimCurveLineTo(sigma, v.b, N(v.b), CString(), nG, 0, 0, 0, 0.0, 0);
	}
	*pDom << dim;
}

void CDrawDBBaseRebarTU::DimSabogangRebarTUAtPlan(CDavaro* pDom, long nG, int)
{
	using deck_tu_rows::N;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v) || v.pLine == nullptr)
		return;
	const BOOL bSkewStt = v.pDeck->IsSkewStt();
	const BOOL bSkewEnd = v.pDeck->IsSkewEnd();
	// The skew bars lie at P / 2, at least one of them: a single bar has no
	// space to dimension.
	if ((!bSkewStt && !bSkewEnd) || v.nSk < 2)
		return;
	const double tA = v.pTU->GetStaAtGir(v.sStt, CDPoint(0.0, 1.0), nG) - v.C1 + v.e;
	const double tB = v.pTU->GetStaAtGir(v.sEnd, CDPoint(0.0, 1.0), nG) + v.C2 - v.e;
	// Where the skew lines through the girder meet its right side bars, Sc
	// inside the face: D + b / 2 - Sc from the road centre line.
	const double dSide = v.D + v.b / 2.0 - v.Sc;
	const double s1 = v.pGir->GetStationBySc(tA, dSide, v.vStt);
	const double s2 = v.pGir->GetStationBySc(tB, dSide, v.vEnd);
	deck_tu_rows::RowOnLine row(pDom, v);
	if (!row.IsValid())
		return;
	CDimLineDavaro& dim = row.Dom();
	deck_tu_draw::ApplyElement(v.pOpt, &dim, 40);
	dim.SetDirection("BOTTOM");
	const double L = (v.nSk - 1) * v.P / 2.0;
	CString text;
	text.Format("%s@%s=%s", N(static_cast<double>(v.nSk - 1)).GetString(), N(v.P / 2.0).GetString(),
	            N(L).GetString());
	if (bSkewStt)
	{
		row.MoveTo(s1, v.b / 2.0, 0);
		row.LineTo(L, text, CString(), 15);
	}
	if (bSkewEnd)
	{
		row.MoveTo(s2, v.b / 2.0, 0);
		row.LineTo(-L, text, CString(), 15);
	}
	*pDom << dim;
}

void CDrawDBBaseRebarTU::DimBincConcRebarAtJong(CDavaro* pDom, long nG, int bInput)
{
	using deck_tu_rows::N;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v) || v.pLine == nullptr)
		return;
	const CPlateGirderApp* pGir = v.pGir;
	const bool bMarks = v.MarksWanted(bInput);
	const long r0 = bMarks ? 1 : 0;
	const double tS = v.pLine->GetStationByScInLine(v.sStt - v.C1, 0.0, v.vStt, 0.0);
	const double tE = tS + pGir->GetLengthDimType(v.sStt - v.C1, v.sEnd + v.C2, 0.0, 1, 0);
	const double yTop = pGir->GetElevationFlangeCamber(v.sStt, 0.0, CDPoint(0.0, 1.0), 1) + v.h - v.S2;
	const double yBot = yTop - v.h;

	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 40);
	dom.SetDirection("TOP");
	const std::vector<deck_tu_rows::GroupRow> rows = deck_tu_rows::MakeGroupRows(v);
	dom.DimMoveToExt(tS, yTop, r0, N(v.e), CString(), 0);
	double sum = 0.0;
	for (size_t i = 0; i < rows.size(); ++i)
	{
		const deck_tu_rows::GroupRow& r = rows[i];
		sum += r.t;
		if (i == 0)
			dom.DimLineToExtend(r.t, r0, CString(), CString(), 1, 0);
		else if (i + 1 == rows.size())
			dom.DimLineToOver(r.t, r0, r.bMergeAfter ? r.first : r.second, 1);
		else if (!deck_tu_rows::IsEmptyMiddle(rows, i))
			dom.DimLineToExtend(r.t, r0, r.first, r.second, 1, 0);
	}
	dom.DimMoveTo(tS, yTop, r0 + 1, CString(), 0, 1);
	dom.DimLineTo(sum, r0 + 1, N(sum), 1);

	const double mid = v.h - v.Uc - v.Dc;
	for (int nSide = 0; nSide < 2; ++nSide)
	{
		const double x = nSide == 0 ? tS : tE;
		dom.SetDirection(nSide == 0 ? "LEFT" : "RIGHT");
		dom.DimMoveToExt(x, yBot, r0, N(v.Dc), CString(), 0);
		dom.DimLineTo(v.Dc, r0, CString(), 1);
		dom.DimLineTo(mid, r0, N(mid), 1);
		dom.DimLineToOver(v.Uc, r0, N(v.Uc), 1);
		dom.DimMoveTo(x, yBot, r0 + 1, CString(), 0, 1);
		dom.DimLineTo(v.h, r0 + 1, N(v.h), 1);
	}
	if (bMarks)
		DrawMark(&dom, nG, 1, 1, 0);
	*pDom << dom;
}

void CDrawDBBaseRebarTU::DimBincConcRebarAtCross(CDavaro* pDom, long nG, int bInput, int bAnchorHaunch, int bEndZone)
{
	using deck_tu_rows::N;
	deck_tu_draw::TUValues v;
	if (pDom == nullptr || !deck_tu_draw::ReadTUValues(m_pDataManage, nG, v))
		return;
	const bool bMarks = v.MarksWanted(bInput);
	const long r0 = bMarks ? 1 : 0;
	const double D = v.D;
	const double y0 = -v.T + v.S1;
	const double yBot = y0 - v.h;
	const double xL = D - v.b / 2.0, xR = D + v.b / 2.0;
	const double s = v.Spacing();
	const double inner = v.b - 2.0 * v.Sc;
	const bool bIn = bInput != 0;
	// A labelled value: (label, value) in the previews, (value, ∅) on sheets.
	auto first = [&](const char* label, double d) { return bIn ? CString(label) : N(d); };
	auto second = [&](double d) { return bIn ? N(d) : CString(); };

	CDavaro dom(pDom);
	deck_tu_draw::ApplyElement(v.pOpt, &dom, 40);
	dom.SetDirection("TOP");
	// The anchors along the top; a section without anchors shows the
	// division of the longitudinal bars there instead.
	if (bAnchorHaunch && v.nA >= 1)
	{
		const long nA = v.nA;
		const double xA = D - ((nA - 1) * v.Ad + nA * v.Aw) / 2.0;
		dom.DimMoveTo(xL, y0, r0, CString(), 0, 1);
		const double left = xA - xL;
		dom.DimLineToExtend(left, r0, bIn ? CString() : N(left), bIn ? N(left) : CString(), 1, 0);
		for (long i = 1; i <= nA; ++i)
		{
			dom.DimLineToExtend(v.Aw, r0, first("Aw", v.Aw), second(v.Aw), 1, 0);
			if (i < nA)
				dom.DimLineToExtend(v.Ad, r0, first("Ad", v.Ad), second(v.Ad), 1, 0);
		}
		const double right = xR - (xA + nA * v.Aw + (nA - 1) * v.Ad);
		dom.DimLineToExtend(right, r0, bIn ? CString() : N(right), bIn ? N(right) : CString(), 1, 0);
	}
	else
	{
		dom.DimMoveTo(xL, y0, r0, CString(), 0, 1);
		dom.DimLineTo(v.Sc, r0, N(v.Sc), 1);
		dom.DimLineToExtend(inner, r0, N(static_cast<double>(v.E)) + "@" + N(s), "=" + N(inner), 1, 0);
		dom.DimLineTo(v.Sc, r0, N(v.Sc), 1);
	}
	dom.DimMoveTo(xL, y0, r0 + 1, CString(), 0, 1);
	dom.DimLineTo(v.b, r0 + 1, N(v.b), 1);

	if (bIn)
	{
		dom.SetDirection("BOTTOM");
		dom.DimMoveTo(xL - v.Hd, yBot, r0, CString(), 0, 1);
		CString sAll;
		sAll.Format("%s@%s=%s", N(static_cast<double>(v.E)).GetString(), N(s).GetString(), N(inner).GetString());
		dom.DimLineToExtend(v.Hd, r0, "Hd", N(v.Hd), 1, 0);
		dom.DimLineToExtend(v.Sc, r0, "Sc", N(v.Sc), 1, 0);
		dom.DimLineToExtend(inner, r0, "E@" + N(s), sAll, 1, 0);
		dom.DimLineToExtend(v.Sc, r0, "Sc", N(v.Sc), 1, 0);
		dom.DimLineToExtend(v.Hd, r0, "Hd", N(v.Hd), 1, 0);
	}

	const double mid = v.h - v.Uc - v.Dc;
	dom.SetDirection("LEFT");
	dom.DimMoveToExt(xL, yBot, r0, first("Dc", v.Dc), second(v.Dc), 0);
	dom.DimLineTo(v.Dc, r0, CString(), 1);
	dom.DimLineTo(mid, r0, N(mid), 1);
	dom.DimLineToOverExtend(v.Uc, r0, first("Uc", v.Uc), second(v.Uc), 1);
	dom.DimMoveTo(xL, yBot, r0 + 1, CString(), 0, 1);
	dom.DimLineTo(v.h, r0 + 1, N(v.h), 1);

	if (bAnchorHaunch)
	{
		dom.SetDirection("RIGHT");
		dom.DimMoveToExt(xR, yBot, r0, first("Hc", v.Hc), second(v.Hc), 0);
		dom.DimLineTo(v.Hc, r0, CString(), 1);
		const double hc = v.h - v.Hc;
		dom.DimLineToExtend(hc, r0, bIn ? CString() : N(hc), bIn ? N(hc) : CString(), 1, 0);
		dom.DimLineToOverExtend(v.Ah, r0, first("Ah", v.Ah), second(v.Ah), 1);
	}
	if (bMarks)
		DrawMark(&dom, nG, 2, bAnchorHaunch, bEndZone);

	if (!bIn && bEndZone == 0)
	{
		// A leader with two arrows at the web faces.
		const double w = v.pTU->GetWebTNearBar(nG, v.pTU->GetStaMainRebar(TRUE, nG, FALSE));
		const double yD = yBot + v.Dc;
		const CDPoint P0(D - w / 2.0, yD);
		const CDPoint P1(P0.x - 200.0, P0.y - 200.0);
		const CDPoint P2(D + w / 2.0 + 400.0, yD - 500.0);
		const CDPoint P3(D + w / 2.0, yD);
		const CDPoint P4(P2.x, P2.y + 200.0);
		dom.LineTo(P0, P1);
		dom.LineTo(P1, P2);
		dom.LineTo(P2, P3);
		dom.LineTo(P2, P4);
		dom.Solid(CDPoint(P2.x, P4.y), CDPoint(P2.x, P4.y - 200.0 / 3.0), CDPoint(P2.x + 50.0, P4.y - 200.0 / 3.0),
		          CDPoint(P2.x, P4.y));
		const double sc = dom.GetScaleDim();
		const double L = 3.0 * sc, W = 0.5 * sc;
		auto arrow = [&](CDPoint Q, CDPoint u) {
			const CDPoint n(u.y, -u.x);
			const CDPoint a(Q.x + L * u.x, Q.y + L * u.y);
			dom.Solid(Q, CDPoint(a.x + W * n.x, a.y + W * n.y), CDPoint(a.x - W * n.x, a.y - W * n.y), Q);
		};
		arrow(P0, CDPoint(-1.0 / std::sqrt(2.0), -1.0 / std::sqrt(2.0)));
		arrow(P3, CDPoint(2.0 / std::sqrt(10.25), -2.5 / std::sqrt(10.25)));
	}
	*pDom << dom;
}
