// Mark positions of the binding-concrete bars of TU girders: where the
// leaders of the rebar drawings touch each bar group, in plan, in the
// longitudinal section and in the cross section, kept per girder under the
// mark names.  Entries whose bars do not exist are appended without points.
#include "VelmoData/deckdata/RimvoDataTU.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseConc/RebarPlacing.h>
#include <Trasso/LineInfo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rimvo_tu_marks
{
CString MarkName(const char* fmt, long nG)
{
	CString s;
	s.Format(fmt, static_cast<int>(nG + 1));
	return s;
}

CDPointArray First(const CDPointArray& pts)
{
	CDPointArray out;
	if (pts.GetSize() > 0)
		out.Add(pts[0]);
	return out;
}

CDPointArray Last(const CDPointArray& pts)
{
	CDPointArray out;
	if (pts.GetSize() > 0)
		out.Add(pts[pts.GetSize() - 1]);
	return out;
}

// The points of pts at the indices, those inside the list only.
CDPointArray Pick(const CDPointArray& pts, const std::vector<long>& idx)
{
	CDPointArray out;
	for (long i : idx)
		if (i >= 0 && i < pts.GetSize())
			out.Add(pts[i]);
	return out;
}

std::vector<long> Range(long from, long to)
{
	std::vector<long> out;
	const long step = to >= from ? 1 : -1;
	for (long i = from;; i += step)
	{
		out.push_back(i);
		if (i == to)
			break;
	}
	return out;
}
}  // namespace rimvo_tu_marks

CDPointArray CRimvoDataTU::GetArrMarkPosByNameTU(long nG, CString sName) const
{
	CDPointArray out;
	if (nG < 0 || nG >= kMaxGirders)
		return out;
	for (const auto& entry : m_arrMarkPos[nG])
		if (entry.first == sName)
			out = entry.second;
	return out;
}

CRebar* CRimvoDataTU::GetRebarByName(CString sName) const
{
	for (INT_PTR i = 0; i < m_arrRebarJewonTU.GetSize(); ++i)
	{
		CRebar* pRB = m_arrRebarJewonTU.GetAt(i);
		if (pRB && pRB->m_sDescription == sName)
			return pRB;
	}
	return nullptr;
}

CDPointArray CRimvoDataTU::GetMarkPosArrTU(long nG, CTwinVectorArray* pBars, double dDist, double, BOOL bLeft) const
{
	CDPointArray out;
	CRimvoBridge* p = GetBridgeLink();
	if (pBars == nullptr || pBars->GetSize() == 0 || p == nullptr || m_pDeckData == nullptr)
		return out;
	const double X0 = p->GetGirderOffset(nG);
	const double dB = p->GetBindConcDims().dB;
	const double dOffset = bLeft ? X0 - dB / 2.0 + m_dCoverSd + dDist : X0 + dB / 2.0 - m_dCoverSd - dDist;
	for (INT_PTR i = 0; i < pBars->GetSize(); ++i)
		out.Add(m_pDeckData->GetXyPosByTwinVectorAndDist(pBars->GetAt(i), dOffset));
	return out;
}

CDPointArray CRimvoDataTU::GetXyArrPosByTwinVectorAndDist(CTwinVector tvA, CTwinVector tvB, double dDist) const
{
	CDPointArray out;
	if (!(dDist > 0.0))
		return out;
	const CDPoint M1((tvA.m_v1.x + tvB.m_v1.x) / 2.0, (tvA.m_v1.y + tvB.m_v1.y) / 2.0);
	const CDPoint M2((tvA.m_v2.x + tvB.m_v2.x) / 2.0, (tvA.m_v2.y + tvB.m_v2.y) / 2.0);
	const CDPoint diff = M1 - M2;
	const double L = diff.GetLength();
	if (!(L > 0.0))
		return out;
	const CDPoint D = diff.Unit();
	// Every step moves dDist further, so the walk passes M1 after at most
	// L / dDist + 1 steps; the cap only guards against a non-finite length.
	const long nCap = static_cast<long>(std::min(L / dDist + 3.0, 1.0e7));
	double dReached = 0.0;
	for (long i = 0; dReached < L && i < nCap; ++i)
	{
		const CDPoint P = M2 + D * (i * dDist);
		out.Add(P);
		dReached = (P - M2).GetLength();
	}
	return out;
}

void CRimvoDataTU::MakeRebarMarkPosPlanTU(long nG, double)
{
	using namespace deck_names;
	using namespace rimvo_tu_marks;
	CRimvoBridge* p = GetBridgeLink();
	if (nG < 0 || nG >= kMaxGirders || p == nullptr || GetLineInfo(nG) == nullptr)
		return;
	const long g = nG;
	MarkList& list = m_arrMarkPos[g];
	auto append = [&](const char* fmt, const CDPointArray& pts) { list.emplace_back(MarkName(fmt, g), pts); };
	const double dB = p->GetBindConcDims().dB;
	const long E = m_nDivJong;
	const double aG = E > 0 ? (dB - 2.0 * m_dCoverSd) / E : 0.0;
	const double Hd = m_dLengthHunch;
	CTwinVectorArray* pMain = &m_tvArrPlanMain[g];
	auto marks = [&](CTwinVectorArray* pBars, double d, bool bLeft) {
		return GetMarkPosArrTU(g, pBars, d, 0.5, bLeft ? TRUE : FALSE);
	};

	// 1, 2. General stirrups, upper and lower side.
	{
		const CDPointArray R = marks(pMain, (E - 0.5) * aG, false);
		const long m = static_cast<long>(R.GetSize());
		const long k = static_cast<long>(std::trunc(0.15 * m));
		append(kFmtTUMarkStrupUpStt, k > 1 ? Pick(R, Range(1, k - 1)) : CDPointArray());
		append(kFmtTUMarkStrupUpEnd, k > 1 ? Pick(R, Range(m - 2, m - k)) : CDPointArray());
	}
	const CDPointArray RLow = marks(pMain, 0.5 * aG, false);
	const long n = static_cast<long>(RLow.GetSize());
	{
		const long k = static_cast<long>(std::trunc(0.15 * n));
		append(kFmtTUMarkStrupDnStt, k > 1 ? Pick(RLow, Range(1, k - 1)) : CDPointArray());
		append(kFmtTUMarkStrupDnEnd, k > 1 ? Pick(RLow, Range(n - 2, n - k)) : CDPointArray());
	}
	// 3. Chamfer flags of the centre-line girder.
	const double dAlpha = p->GetGirderEndChamferAngle();
	const double th1 = p->GetAAA(-1, 1).GetAngleRadian() * 57.29577951308232;
	const double th9 = p->GetAAA(-1, 9).GetAngleRadian() * 57.29577951308232;
	const bool f1 = th1 <= dAlpha, f3 = th1 >= 180.0 - dAlpha, f2 = th9 <= dAlpha, f4 = th9 >= 180.0 - dAlpha;
	const bool bChamStt = f1 || f3, bChamEnd = f2 || f4;
	const bool bSkewStt = m_pDeckData && m_pDeckData->IsSkewStt();
	const bool bSkewEnd = m_pDeckData && m_pDeckData->IsSkewEnd();
	CTwinVectorArray* pChamStt = m_tvArrPlanChamferStt + 3 * g;
	CTwinVectorArray* pChamEnd = m_tvArrPlanChamferEnd + 3 * g;
	// 4, 5. End stirrups, one point each.
	if (!bChamStt)
		append(kFmtTUBarStrupEndStt, First(marks(bSkewStt ? &m_tvArrPlanSabogangStt[g] : pMain, 0.5 * aG, true)));
	else
	{
		append(kFmtTUBarStrupEndStt1, First(marks(pChamStt + 1, 0.5 * aG, f1)));
		append(kFmtTUBarStrupEndStt2, First(marks(pChamStt + 2, 0.5 * aG, !f1)));
	}
	if (!bChamEnd)
	{
		if (bSkewEnd)
			append(kFmtTUBarStrupEndEnd, First(marks(&m_tvArrPlanSabogangEnd[g], 0.5 * aG, true)));
		else
			append(kFmtTUBarStrupEndEnd, Last(marks(pMain, 0.5 * aG, true)));
	}
	else
	{
		append(kFmtTUBarStrupEndEnd1, First(marks(pChamEnd + 1, 0.5 * aG, !f2)));
		append(kFmtTUBarStrupEndEnd2, First(marks(pChamEnd + 2, 0.5 * aG, f2)));
	}
	// 6. Longitudinal bars between two neighbouring transverse bars.
	const long mid = static_cast<long>(std::ceil(E / 2.0)) - 1;
	const long q = static_cast<long>(std::trunc(0.25 * n));
	const long c = static_cast<long>(std::trunc(0.07 * n));
	auto Q = [&](long i, long j) {
		if (i < 0 || j < 0 || i >= pMain->GetSize() || j >= pMain->GetSize())
			return CDPointArray();
		return GetXyArrPosByTwinVectorAndDist(pMain->GetAt(i), pMain->GetAt(j), aG);
	};
	auto lower = [&](const CDPointArray& pts) { return mid >= 1 ? Pick(pts, Range(mid, 1)) : CDPointArray(); };
	auto upper = [&](const CDPointArray& pts) {
		const long N = static_cast<long>(pts.GetSize());
		return mid >= 1 && N > 0 ? Pick(pts, Range(N - mid - 1, N - 2)) : CDPointArray();
	};
	auto corner = [&](const CDPointArray& pts) {
		const long N = static_cast<long>(pts.GetSize());
		return N > 0 ? Pick(pts, {0, N - 1}) : CDPointArray();
	};
	append(kFmtTUMarkBottomStt, lower(Q(q, q + 1)));
	append(kFmtTUMarkBottomEnd, lower(Q(n - 1 - q, n - 2 - q)));
	append(kFmtTUMarkTopStt, upper(Q(q - 1, q)));
	append(kFmtTUMarkTopEnd, upper(Q(n - q, n - q - 1)));
	append(kFmtTUMarkCornerStt, corner(Q(c, c + 1)));
	append(kFmtTUMarkCornerEnd, corner(Q(n - 1 - c, n - 2 - c)));
	// 7. Hunch bars, Hd outside the edge line on the side f1 decides.
	append(kFmtTUBarHunchStt, marks(&m_tvArrPlanHunchStt[g], -Hd, !f1));
	append(kFmtTUBarHunchEnd, marks(&m_tvArrPlanHunchEnd[g], -Hd, !f1));
	// 8. Skew-parallel end bars.
	if (!bChamStt)
		append(kFmtTUMarkSkewStt, marks(&m_tvArrPlanSabogangStt[g], 1.5 * aG, false));
	else
	{
		append(kFmtTUMarkSkewStt1, marks(pChamStt + 1, 2.5 * aG, f1));
		append(kFmtTUMarkSkewStt2, marks(pChamStt, 2.5 * aG, !f1));
	}
	if (!bChamEnd)
		append(kFmtTUMarkSkewEnd, marks(&m_tvArrPlanSabogangEnd[g], 1.5 * aG, false));
	else
	{
		append(kFmtTUMarkSkewEnd1, marks(pChamEnd + 1, 2.5 * aG, !f2));
		append(kFmtTUMarkSkewEnd2, marks(pChamEnd, 2.5 * aG, f2));
	}
}

void CRimvoDataTU::MakeRebarMarkPosJongTU(long nG, double)
{
	using namespace deck_names;
	using rimvo_tu_marks::MarkName;
	CRimvoBridge* p = GetBridgeLink();
	const CLineInfo* pLine = GetLineInfo(nG);
	if (nG < 0 || nG >= kMaxGirders || p == nullptr || pLine == nullptr)
		return;
	const long g = nG;
	MarkList& list = m_arrMarkPos[g];
	auto append = [&](const char* fmt, const CDPointArray& pts) { list.emplace_back(MarkName(fmt, g), pts); };
	CPlateBasicIndex* pBxS = p->GetBxGirderEnd(g, TRUE);
	CPlateBasicIndex* pBxE = p->GetBxGirderEnd(g, FALSE);
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	const double staS = pBxS ? p->GetBxStation(pBxS) : 0.0;
	const double staE = pBxE ? p->GetBxStation(pBxE) : 0.0;
	const CDPoint A1 = p->GetAAA(g, 1);
	const double sS = pLine->GetStationByScInLine(staS - bc.dC1, 0.0, A1, 0.0);
	const double sE = sS + p->GetLengthDimType(g, staS - bc.dC1, staE + bc.dC2, 0.0);
	// The end cover is measured square to the end face, as for the bars
	// themselves (GetStaMainRebar): along the girder it is Ce over the sine
	// of the end's angle, so the marks of a skewed end sit on their bars.
	auto alongGirder = [](const CDPoint& v) { return std::fabs(v.y) > 1e-12 ? std::fabs(v.y) : 1.0; };
	const double xS = sS + GetLengthSkewTriangle(g, TRUE) + m_dCoverEnd / alongGirder(A1);
	const double xE = sE - m_dCoverEnd / alongGirder(p->GetAAA(g, 9)) - GetLengthSkewTriangle(g, FALSE);
	const double yB = p->GetElevationFlangeCamber(g, staS) - bc.dS2 + m_dCoverDn;
	const double H = bc.dH - m_dCoverDn - m_dCoverUp;
	const long N = static_cast<long>(m_tvArrPlanMain[g].GetSize());
	const long t = static_cast<long>(std::trunc(0.1 * N));
	const double S = m_dCTCBasic;
	const CDPointArray& table = m_arrDimJong[g];
	const long nQtyHunchMark = std::min(m_nQtyHunch, 3L);

	for (int bStt = 1; bStt >= 0; --bStt)
	{
		CDPointArray anchors, strups, hunch, sideGen, sideEnd;
		double x = bStt ? xS : xE;
		// c counts the steps of the walk: step 0 leaves the first (last)
		// transverse bar, whichever table entry holds the first space, so an
		// entry without spaces (an end zone shorter than half a spacing)
		// moves no mark.
		long c = 0;
		const INT_PTR nEntries = table.GetSize();
		for (INT_PTR k = 0; k < nEntries; ++k)
		{
			const INT_PTR e = bStt ? k : nEntries - 1 - k;
			CDPointArray one;
			one.Add(table[e]);
			CDoubleArray spaces;
			CRebarPlacing().ConvertOffsetPointArrayToOffsetDoubleArray(one, spaces, 0);
			for (INT_PTR i = 0; i < spaces.GetSize(); ++i)
			{
				const double d = spaces[i];
				x += bStt ? d : -d;
				// The start walk labels no anchor on its first step; the end
				// walk does.
				if ((!bStt || c > 0) && c < t)
					anchors.Add(CDPoint(x, yB + H + m_dCoverUp / 2.0));
				if (c == 0)
					sideEnd.Add(CDPoint(bStt ? x - d : x + d, yB + H / 2.0));
				if (c >= 2 * t && c <= 2 * t + 2)
				{
					strups.Add(CDPoint(x, yB - 22.5));
					strups.Add(CDPoint(x, yB + H + 22.5));
				}
				if (c == 3 * t)
					sideGen.Add(CDPoint(x + S / 2.0, yB + H / 2.0));
				++c;
			}
		}
		CPlateBasicIndex* pBx = bStt ? pBxS : pBxE;
		const double yH = p->GetElevationDomForExtLine(g, pBx) + m_dCoverHunch;
		const double sH = GetStaMainRebar(bStt, g, FALSE);
		for (long i = 0; i < nQtyHunchMark; ++i)
			hunch.Add(CDPoint(bStt ? sH + i * m_dCTCHunch : sH - i * m_dCTCHunch, yH));
		append(bStt ? kFmtTUMarkJongHunchStt : kFmtTUMarkJongHunchEnd, hunch);
		append(bStt ? kFmtTUMarkJongStrupStt : kFmtTUMarkJongStrupEnd, strups);
		append(bStt ? kFmtTUMarkJongAnchorStt : kFmtTUMarkJongAnchorEnd, anchors);
		append(bStt ? kFmtTUMarkJongSideGenStt : kFmtTUMarkJongSideGenEnd, sideGen);
		append(bStt ? kFmtTUMarkJongSideEndStt : kFmtTUMarkJongSideEndEnd, sideEnd);
	}
}

void CRimvoDataTU::MakeRebarMarkPosCrossTU(long nG, double)
{
	using namespace deck_names;
	using rimvo_tu_marks::MarkName;
	CRimvoBridge* p = GetBridgeLink();
	if (nG < 0 || nG >= kMaxGirders || p == nullptr)
		return;
	const long g = nG;
	MarkList& list = m_arrMarkPos[g];
	auto append = [&](const char* fmt, const CDPointArray& pts) { list.emplace_back(MarkName(fmt, g), pts); };
	const CRimvoBridge::BindConcDims bc = p->GetBindConcDims();
	const long E = m_nDivJong;
	const double aG = E > 0 ? (bc.dB - 2.0 * m_dCoverSd) / E : 0.0;
	const double X0 = p->GetGirderOffset(g);
	const double yTop = bc.dS1 - bc.dT, yBot = yTop - bc.dH;
	const double yB = yBot + m_dCoverDn, yT = yTop - m_dCoverUp;
	const double L = X0 - bc.dB / 2.0 + m_dCoverSd, R = X0 + bc.dB / 2.0 - m_dCoverSd;
	const double H = bc.dH - m_dCoverDn - m_dCoverUp;
	// Shapes not built for this girder give entries without points.
	auto shape = [&](const CString& sName) {
		try
		{
			return GetRebarShapeByStrupName(g, sName);
		}
		catch (const std::out_of_range&)
		{
			return CDPointArray();
		}
	};
	CDPointArray pts;
	const CDPointArray strup = shape(MarkName(kFmtTUStrupGeneral, g));
	if (strup.GetSize() >= 2)
		pts.Add(CDPoint(strup[1].x + aG / 2.0, strup[1].y));
	append(kFmtTUStrupGeneral, pts);

	pts.RemoveAll();
	CString sAnchor;
	sAnchor.Format(kFmtTUShapeAnchor, static_cast<int>(g + 1), 1);
	const CDPointArray anchor = shape(sAnchor);
	if (anchor.GetSize() >= 3)
		pts.Add(CDPoint((anchor[1].x + anchor[2].x) / 2.0, (anchor[1].y + anchor[2].y) / 2.0));
	append(kFmtTUBarAnchor, pts);

	pts.RemoveAll();
	pts.Add(CDPoint(L - m_dLengthHunch, yBot + m_dCoverHunch));
	append(kFmtTUMarkCrossHunch, pts);

	// The top and bottom bars stand on the dividing lines 1 .. E - 1 from
	// the right edge line; line E is the left edge line with its corner
	// bar, and beyond it lies no bar.
	const long kLast = std::min(3L, static_cast<long>(E) - 1);
	pts.RemoveAll();
	for (long k = 1; k <= kLast; ++k)
		pts.Add(CDPoint(R - k * aG, yT - 22.5));
	append(kFmtTUBarTop, pts);

	pts.RemoveAll();
	for (long k = 1; k <= kLast; ++k)
		if (!(E % 2 == 0 && k == E / 2))
			pts.Add(CDPoint(R - k * aG, yB + 22.5));
	append(kFmtTUBarBottom, pts);

	pts.RemoveAll();
	pts.Add(CDPoint(L + 22.5, yT - H / 2.0));
	append(kFmtTUMarkCrossSide, pts);

	pts.RemoveAll();
	pts.Add(CDPoint(R - 22.5, yB + 22.5));
	pts.Add(CDPoint(R - 22.5 + H - 45.0, yB + 22.5));
	append(kFmtTUBarCorner, pts);
}
