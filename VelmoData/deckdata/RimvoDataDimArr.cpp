// Spacing runs of the distribution bars across the slab: per zone (end,
// general, support) and layer, from the left side bar to the right one,
// each run (count of spaces, spacing).  The leftover width goes to the
// edges by m_nTypeRemainDim (0 left, 1 right, 2 both); a leftover of 80
// or less is merged with the neighbouring spacing.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseConc/RebarPlacing.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace rimvo_dimarr
{
// A leftover up to this width is merged with its neighbour.
constexpr double kOwnSpaceMin = 80.0;
// Steps of the strength walk within one interval.
constexpr int kMaxWalkSteps = 10000;
constexpr double kEps = 1.0e-6;

// Expanded into single spacings and regrouped into runs of equal ones.
CDPointArray Normalised(const CDPointArray& runs)
{
	CRebarPlacing rp;
	CDoubleArray spaces;
	rp.ConvertOffsetPointArrayToOffsetDoubleArray(runs, spaces, 0);
	CDPointArray out;
	rp.ConvertOffsetDoubleArrayToOffsetInfo(spaces, out, 0.0, 1, 1);
	return out;
}

CDPointArray Regrouped(const std::vector<double>& spaces)
{
	CDoubleArray a;
	for (double v : spaces)
		a.Add(v);
	CRebarPlacing rp;
	CDPointArray out;
	rp.ConvertOffsetDoubleArrayToOffsetInfo(a, out, 0.0, 1, 1);
	return out;
}

void InsertFront(CDPointArray& arr, CDPoint run)
{
	CDPointArray out;
	out.Add(run);
	for (long i = 0; i < arr.GetSize(); ++i)
		out.Add(arr.GetAt(i));
	arr = out;
}

// Walks the intervals between the sorted boundaries, recording every
// spacing that ends inside an interval; returns the position reached.
// bCutLast: in the last interval a step past its end records the shortened
// spacing and stops (lower layer).
double WalkIntervals(const std::vector<double>& B, double pos, double dFirstStart, double dLastEnd,
                     const std::function<double(size_t, size_t)>& spacingOf, bool bCutLast,
                     std::vector<double>& recorded)
{
	if (B.size() < 2)
		return pos;
	const size_t nLast = B.size() - 2;
	double start = dFirstStart;
	for (size_t k = 0; k <= nLast; ++k)
	{
		const double end = k == nLast ? dLastEnd : B[k + 1];
		const double sp = spacingOf(k, nLast);
		if (!(sp > 0.0))
			continue;
		for (int n = 0; n < kMaxWalkSteps; ++n)
		{
			if (!(start - kEps <= pos && pos <= end + kEps))
				break;
			pos += sp;
			if (pos > end + kEps)
			{
				if (bCutLast && k == nLast)
				{
					recorded.push_back(end - (pos - sp));
					pos = end;
					return pos;
				}
				pos -= sp;
				start = pos;
				break;
			}
			recorded.push_back(sp);
			if (std::fabs(pos - end) <= kEps)
			{
				start = pos;
				break;
			}
		}
	}
	return pos;
}
}  // namespace rimvo_dimarr

double CRimvoData::GetCTCBeryukByZone(long nSection, int bUpper, long nPart) const
{
	if (nPart < 0 || nPart > 2)
		return 0.0;
	const int L = bUpper ? 0 : 1;
	static constexpr int kRowGen[2] = {1, 5}, kRowDan[2] = {3, 7}, kRowSupport[2] = {8, 9};
	switch (nSection)
	{
	case SECTION_DAN:
	case SECTION_SKEW_STT: return m_dCTCRebar[kRowDan[L]][nPart];
	case SECTION_CEN: return m_dCTCRebar[kRowGen[L]][nPart];
	case SECTION_PIER: return m_dCTCRebar[kRowSupport[L]][nPart];
	default: return 0.0;
	}
}

void CRimvoData::MakeDimArrAtSection(long nSection, CDPointArray& arr, int bUpper)
{
	using namespace rimvo_dimarr;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetGirdersu() < 1)
		return;
	CPlateBasicIndex* pBx = GetBxBySection(nSection, -1);
	if (pBx == nullptr)
		return;
	const double W = p->GetWidthAct(GetStationBySection(nSection));
	const double sL = GetCTCBeryukByZone(nSection, bUpper, 0);
	const double sR = GetCTCBeryukByZone(nSection, bUpper, 1);
	const double sC = GetCTCBeryukByZone(nSection, bUpper, 2);
	if (!(sL > 0.0 && sR > 0.0 && sC > 0.0))
		return;
	const double cs = m_dCoverSd;
	const double E = m_dWidthBeryukRangeAdd;
	const long nG = p->GetGirdersu();
	CPlateBasicIndex* pBxL = p->GetBxMatchByCrossBeam(0, pBx);
	CPlateBasicIndex* pBxR = p->GetBxMatchByCrossBeam(std::max(0L, nG - 2), pBx);
	CDPoint fl[4], fr[4];
	p->GetXyFrontCantilever(pBxL ? pBxL : pBx, fl, TRUE);
	p->GetXyFrontCantilever(pBxR ? pBxR : pBx, fr, FALSE);
	const double nL = std::trunc((fl[3].x - fl[0].x + E) / sL);
	const double nR = std::trunc((fr[0].x - fr[3].x + E) / sR);
	const double D = nL * sL + nR * sR;
	const double nC = std::trunc((W - D - 2.0 * cs) / sC);
	const double r = W - (D + nC * sC) - 2.0 * cs;

	// The runs that hold at least one space: a part whose spacing exceeds its
	// range has none, and a leftover merged with it would reach beyond the
	// slab edge.
	std::vector<CDPoint> body;
	for (const CDPoint run : {CDPoint(nL, sL), CDPoint(nC, sC), CDPoint(nR, sR)})
		if (run.x >= 1.0)
			body.push_back(run);
	// A leftover piece at the front (back): a space of its own above 80,
	// else two equal spaces with the first (last) space of the runs.
	auto pieceAtFront = [&](double dPiece) {
		if (dPiece > kOwnSpaceMin || body.empty())
			body.insert(body.begin(), CDPoint(1, dPiece));
		else
		{
			const CDPoint first = body.front();
			if (first.x > 1.0)
				body.front().x -= 1.0;
			else
				body.erase(body.begin());
			body.insert(body.begin(), CDPoint(2, (first.y + dPiece) / 2.0));
		}
	};
	auto pieceAtBack = [&](double dPiece) {
		if (dPiece > kOwnSpaceMin || body.empty())
			body.push_back(CDPoint(1, dPiece));
		else
		{
			const CDPoint last = body.back();
			if (last.x > 1.0)
				body.back().x -= 1.0;
			else
				body.pop_back();
			body.push_back(CDPoint(2, (last.y + dPiece) / 2.0));
		}
	};
	// An unknown rule lays no runs unless nothing is left over.
	const bool bLaid = r == 0.0 || (m_nTypeRemainDim >= 0 && m_nTypeRemainDim <= 2);
	if (r != 0.0 && m_nTypeRemainDim == 2)
	{
		pieceAtFront(r / 2.0);
		pieceAtBack(r / 2.0);
	}
	else if (r != 0.0 && m_nTypeRemainDim == 0)
		pieceAtFront(r);
	else if (r != 0.0 && m_nTypeRemainDim == 1)
		pieceAtBack(r);
	CDPointArray out;
	if (bLaid)
		for (const CDPoint& run : body)
			out.Add(run);
	arr = Normalised(out);
}

void CRimvoData::MakeDimArrAtSectionTU(long nSection, CDPointArray& arr, int bUpper)
{
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetGirdersu() < 1)
		return;
	const CDPointArray guide = GetXyArrGuideLineForMainRebar(nSection, bUpper);
	if (guide.GetSize() < 1)
		return;
	CRebarPlacing rp;
	CDoubleArray spaces;
	rp.ConvertOffsetPointArrayToOffsetDoubleArray(arr, spaces, 0);
	const double b = p->GetBindConcDims().dB;
	std::vector<double> girders;
	for (long g = 0; g < p->GetGirdersu(); ++g)
		girders.push_back(p->GetGirderOffset(g));
	double x = guide.GetAt(0).x;
	double carry = 0.0;
	std::vector<double> kept;
	for (long i = 0; i < spaces.GetSize(); ++i)
	{
		const double s = spaces.GetAt(i);
		x += s;
		const bool bInBand = std::any_of(girders.begin(), girders.end(),
		                                 [&](double g) { return x >= g - b / 2.0 && x <= g + b / 2.0; });
		if (bInBand)
		{
			carry += s;
			continue;
		}
		kept.push_back(carry > 0.0 ? carry + s : s);
		carry = 0.0;
	}
	arr = rimvo_dimarr::Regrouped(kept);
}

namespace rimvo_dimarr
{
// The girder ranges and haunch edges that split the general zone.  nSign
// +1 for the upper layer (ranges narrowed by the overlap), -1 for the lower.
std::vector<double> StrengthBoundaries(const CRimvoData& d, const CRimvoBridge* p, double xL, double xR,
                                              double nSign)
{
	const double R = d.m_dWidthGirderRange;
	const double Ov = nSign * d.m_dOption5;
	const long nG = p->GetGirdersu();
	CPlateBasicIndex* pBx = d.GetBxBySection(SECTION_CEN, -1);
	std::vector<std::vector<CDPoint>> hunch(static_cast<size_t>(nG), std::vector<CDPoint>(10));
	for (long g = 0; g < nG; ++g)
	{
		CPlateBasicIndex* pBxG = pBx ? p->GetBxMatchByCrossBeam(g, pBx) : nullptr;
		if (pBxG != nullptr)
			p->GetHunchXyDom(pBxG, hunch[g].data(), FALSE);
	}
	std::vector<double> B;
	for (long i = 0; i < nG; ++i)
	{
		const double g = p->GetGirderOffset(i);
		B.push_back(g - R / 2.0 + Ov);
		B.push_back(g + R / 2.0 - Ov);
		if (i == 0)
		{
			B.push_back(xL);
			B.push_back(nG == 1 ? xR : hunch[0][4].x + Ov);
		}
		else if (i < nG - 1)
		{
			B.push_back(hunch[i - 1][5].x - Ov);
			B.push_back(hunch[i][4].x + Ov);
		}
		else
		{
			B.push_back(xR);
			B.push_back(hunch[i - 1][5].x - Ov);
		}
	}
	std::sort(B.begin(), B.end());
	return B;
}
}  // namespace rimvo_dimarr

double CRimvoData::MakeDimArrAtCenterStrengthUp(long nSection, CDPointArray& arr)
{
	using namespace rimvo_dimarr;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetGirdersu() < 1 || GetBxBySection(SECTION_CEN, -1) == nullptr)
		return 0.0;
	const double sL = GetCTCBeryukByZone(nSection, TRUE, 0);
	const double sR = GetCTCBeryukByZone(nSection, TRUE, 1);
	const double sC = GetCTCBeryukByZone(nSection, TRUE, 2);
	const double xL = GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	const double xR = GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	const std::vector<double> B = StrengthBoundaries(*this, p, xL, xR, 1.0);
	std::vector<double> rec;
	auto spacingOf = [&](size_t k, size_t nLast) {
		if (k == 0)
			return sL;
		if (k == nLast)
			return sR;
		return k % 2 == 0 ? sC : 2.0 * sC;
	};
	const double pos = WalkIntervals(B, xL, B.empty() ? xL : B.front(), B.empty() ? xR : B.back(), spacingOf,
	                                 false, rec);
	CDPointArray out = Regrouped(rec);
	const double d = xR - pos;
	double ret = 0.0;
	const long n = out.GetSize();
	if (m_nTypeRemainDim == 2)
	{
		const double h = d / 2.0;
		if (h > kOwnSpaceMin || n == 0)
		{
			InsertFront(out, CDPoint(1, h));
			out.Add(CDPoint(1, h));
			ret = h;
		}
		else
		{
			const CDPoint f = out.GetAt(0);
			out.SetAt(0, CDPoint(f.x - 1, f.y));
			const CDPoint l = out.GetAt(out.GetSize() - 1);
			out.SetAt(out.GetSize() - 1, CDPoint(l.x - 1, l.y));
			InsertFront(out, CDPoint(2, (h + f.y) / 2.0));
			out.Add(CDPoint(2, (l.y + h) / 2.0));
			ret = h + f.y;
		}
	}
	else if (m_nTypeRemainDim == 0)
	{
		if (d > kOwnSpaceMin || n == 0)
		{
			InsertFront(out, CDPoint(1, d));
			ret = d;
		}
		else
		{
			const CDPoint f = out.GetAt(0);
			out.SetAt(0, CDPoint(f.x - 1, f.y));
			InsertFront(out, CDPoint(2, (d + f.y) / 2.0));
			ret = d + f.y;
		}
	}
	else if (m_nTypeRemainDim == 1)
	{
		if (d > kOwnSpaceMin || n == 0)
		{
			out.Add(CDPoint(1, d));
			ret = d;
		}
		else
		{
			const CDPoint l = out.GetAt(n - 1);
			out.SetAt(n - 1, CDPoint(l.x - 1, l.y));
			out.Add(CDPoint(2, (l.y + d) / 2.0));
			ret = l.y + d;
		}
	}
	arr = out;
	return ret;
}

void CRimvoData::MakeDimArrAtCenterStrengthDn(long nSection, CDPointArray& arr, double dL)
{
	using namespace rimvo_dimarr;
	const CRimvoBridge* p = GetBridgeLink();
	if (p == nullptr || p->GetGirdersu() < 1 || GetBxBySection(SECTION_CEN, -1) == nullptr)
		return;
	const double sL = GetCTCBeryukByZone(nSection, FALSE, 0);
	const double sR = GetCTCBeryukByZone(nSection, FALSE, 1);
	const double sC = GetCTCBeryukByZone(nSection, FALSE, 2);
	const double xL = GetSideBarDistFromCenterGir(SECTION_CEN, TRUE);
	const double xR = GetSideBarDistFromCenterGir(SECTION_CEN, FALSE);
	const std::vector<double> B = StrengthBoundaries(*this, p, xL, xR, -1.0);
	const int rule = m_nTypeRemainDim;
	const double pos = (rule == 0 || rule == 2) ? xL + dL : xL;
	const double endLast = (rule == 1 || rule == 2) ? xR - dL : xR;
	auto spacingOf = [&](size_t k, size_t nLast) {
		if (k == 0)
			return 2.0 * sL;
		if (k == nLast)
			return 2.0 * sR;
		return k % 2 == 0 ? 2.0 * sC : sC;
	};
	std::vector<double> rec;
	WalkIntervals(B, pos, pos, endLast, spacingOf, true, rec);
	CDPointArray out = Regrouped(rec);
	if (rule == 2 || rule == 0)
		InsertFront(out, CDPoint(1, dL));
	if (rule == 2 || rule == 1)
		out.Add(CDPoint(1, dL));
	arr = out;
}

// ---- The four zone operations: both layers built first, stored together.

namespace rimvo_dimarr
{
bool ZoneSpacingsValid(const CRimvoData& d, long nSection)
{
	for (int bUpper = 0; bUpper < 2; ++bUpper)
		for (long part = 0; part < 3; ++part)
			if (!(d.GetCTCBeryukByZone(nSection, bUpper, part) > 0.0))
				return false;
	return true;
}

bool ZoneReady(const CRimvoData& d, long nSection)
{
	const CRimvoBridge* p = d.GetBridgeLink();
	return p != nullptr && p->GetGirdersu() > 0 && d.GetBxBySection(nSection, -1) != nullptr;
}

// Whether the zone of nSection can be laid out now; a zone whose spacings
// are not all given says so.
bool ZoneOpen(const CRimvoData& d, long nSection)
{
	if (!ZoneReady(d, nSection))
		return false;
	if (!ZoneSpacingsValid(d, nSection))
	{
		d.Notify(CString(deck_names::kMsgBeryukSpacingZero));
		return false;
	}
	return true;
}

// Both layers of a zone from its own runs, stored together; at the ends of
// a TU girder bridge the lower layer also takes the TU runs.
void LayBothLayers(CRimvoData& d, long nSection, bool bTUBelow)
{
	CDPointArray up, dn;
	d.MakeDimArrAtSection(nSection, up, TRUE);
	d.MakeDimArrAtSection(nSection, dn, FALSE);
	if (bTUBelow && d.GetBridgeLink()->IsTUGir())
		d.MakeDimArrAtSectionTU(nSection, dn, FALSE);
	d.SetCTCBeryukRebar(up, nSection, TRUE);
	d.SetCTCBeryukRebar(dn, nSection, FALSE);
}
}  // namespace rimvo_dimarr

void CRimvoData::MakeDimArrAtDanbu()
{
	using namespace rimvo_dimarr;
	if (!ZoneOpen(*this, SECTION_DAN))
		return;
	LayBothLayers(*this, SECTION_DAN, true);
}

void CRimvoData::MakeDimArrAtCenterExperience()
{
	using namespace rimvo_dimarr;
	if (!ZoneOpen(*this, SECTION_CEN))
		return;
	LayBothLayers(*this, SECTION_CEN, false);
}

void CRimvoData::MakeDimArrAtCenterStrength()
{
	using namespace rimvo_dimarr;
	if (!ZoneOpen(*this, SECTION_CEN))
		return;
	CDPointArray up, dn;
	const double L = MakeDimArrAtCenterStrengthUp(SECTION_CEN, up);
	MakeDimArrAtCenterStrengthDn(SECTION_CEN, dn, L);
	up = Normalised(up);
	dn = Normalised(dn);
	SetCTCBeryukRebar(up, SECTION_CEN, TRUE);
	SetCTCBeryukRebar(dn, SECTION_CEN, FALSE);
}

void CRimvoData::MakeDimArrAtJijum()
{
	using namespace rimvo_dimarr;
	if (!ZoneOpen(*this, SECTION_PIER))
		return;
	LayBothLayers(*this, SECTION_PIER, false);
}
