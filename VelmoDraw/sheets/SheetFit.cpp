#include "VelmoDraw/sheets/SheetFit.h"

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace SheetFit
{
namespace
{
// The scales the sheets are drawn at, largest first.
constexpr double kLadder[] = {1,   2,   2.5, 3,   4,   5,    6,    8,    10,   15,   20,   25,   30,  40,
                              50,  60,  80,  100, 120, 150,  200,  250,  300,  400,  500,  600,  800, 1000,
                              1200, 1500, 2000, 2500, 3000, 4000, 5000};
bool g_bTrialsKept = true;
} // namespace

void SetTrialsKept(bool bKept) { g_bTrialsKept = bKept; }
bool TrialsKept() { return g_bTrialsKept; }

CFitTrials::CFitTrials() = default;
CFitTrials::~CFitTrials() = default;

void CFitTrials::Keep(double dScale, std::unique_ptr<CDavaro> pDom)
{
	if (!g_bTrialsKept || pDom == nullptr)
		return;
	for (auto& t : m_arrTrial)
		if (t.first == dScale)
		{
			t.second = std::move(pDom);
			return;
		}
	m_arrTrial.emplace_back(dScale, std::move(pDom));
}

std::unique_ptr<CDavaro> CFitTrials::Take(double dScale)
{
	for (auto it = m_arrTrial.begin(); it != m_arrTrial.end(); ++it)
		if (it->first == dScale)
		{
			std::unique_ptr<CDavaro> p = std::move(it->second);
			m_arrTrial.erase(it);
			return p;
		}
	return nullptr;
}

void CFitTrials::Clear() { m_arrTrial.clear(); }

double NextSmallerScale(double dScale)
{
	for (double s : kLadder)
		if (s > dScale * (1 + 1e-9))
			return s;
	return dScale * 2;
}

bool Fits(const CDRect& v, const CDRect& a, double dTol)
{
	return v.left >= a.left - dTol && v.right <= a.right + dTol && v.top >= a.top - dTol &&
	       v.bottom <= a.bottom + dTol;
}

long PiecesAlong(double dLength, double dRoom)
{
	if (!(dLength > 0))
		return 0;
	if (!(dRoom > 0))
		return 1;
	return std::max(1L, (long)std::ceil(dLength / dRoom - 1e-9));
}

double FitScale(double dScale, const std::function<CDRect(double)>& extentAt,
                const std::function<CDRect(double)>& areaOfScale, long nMaxSteps)
{
	double s = dScale;
	for (long k = 0; k < nMaxSteps; ++k)
	{
		const CDRect v = extentAt(s);
		const CDRect a = areaOfScale(s);
		if (v.Width() <= a.Width() && v.Height() <= a.Height())
			return s;
		// A view is geometry, which keeps its size in drawing units, and
		// texts and dimension offsets, which grow with the scale as the area
		// does.  `need` is the scale at which the view as drawn now would
		// just fit; drawn at that scale its paper parts are larger still, so
		// no scale before `need` fits.  Jump to the first scale from there
		// (a scale a rounding below `need` is tried: it may fit to the
		// last unit), then step one scale at a time.
		const double need = s * std::max(v.Width() / std::max(a.Width(), 1e-9), v.Height() / std::max(a.Height(), 1e-9));
		double next = NextSmallerScale(s);
		while (k == 0 && next < need * (1 - 1e-9))
			next = NextSmallerScale(next);
		s = next;
	}
	return s;
}

void CentreIn(const CDRect& v, const CDRect& a, double& dx, double& dy)
{
	dx = (a.left + a.right) / 2 - (v.left + v.right) / 2;
	dy = (a.top + a.bottom) / 2 - (v.top + v.bottom) / 2;
}
void ShiftInside(const CDRect& v, const CDRect& a, double& dx, double& dy)
{
	dx = 0;
	dy = 0;
	if (v.right > a.right)
		dx = a.right - v.right;
	if (v.left + dx < a.left)
		dx = a.left - v.left;
	if (v.top < a.top)
		dy = a.top - v.top;
	if (v.bottom + dy > a.bottom)
		dy = a.bottom - v.bottom;
}

bool Overlap(const CDRect& a, const CDRect& b, double dTol)
{
	return std::min(a.right, b.right) - std::max(a.left, b.left) > dTol &&
	       std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > dTol;
}

bool FindRoom(const CDRect& v, const CDRect& a, const std::vector<CDRect>& arrTaken, double dGap, double& dx,
              double& dy)
{
	// A part alone is a part of one piece.
	return FindRoomForPieces({v}, a, arrTaken, dGap, dx, dy);
}
bool FindRoomForPieces(const std::vector<CDRect>& arrPieces, const CDRect& a, const std::vector<CDRect>& arrTaken,
                       double dGap, double& dx, double& dy)
{
	dx = 0;
	dy = 0;
	if (arrPieces.empty())
		return false;
	// The shifts that bring an edge of some piece onto an edge of the area
	// or next to a part already placed.
	std::vector<double> xs = {0.0}, ys = {0.0};
	for (const CDRect& p : arrPieces)
	{
		xs.push_back(a.left - p.left);
		xs.push_back(a.right - p.right);
		ys.push_back(a.top - p.top);
		ys.push_back(a.bottom - p.bottom);
		for (const CDRect& t : arrTaken)
		{
			xs.push_back(t.right + dGap - p.left);
			xs.push_back(t.left - dGap - p.right);
			ys.push_back(t.bottom + dGap - p.top);
			ys.push_back(t.top - dGap - p.bottom);
		}
	}
	bool bFound = false;
	double dBest = 0;
	for (double x : xs)
		for (double y : ys)
		{
			const double d = x * x + y * y;
			if (bFound && d >= dBest)
				continue;
			bool bFree = true;
			for (const CDRect& p : arrPieces)
			{
				const CDRect r(p.left + x, p.top + y, p.right + x, p.bottom + y);
				if (r.left < a.left - 1e-6 || r.right > a.right + 1e-6 || r.top < a.top - 1e-6 ||
				    r.bottom > a.bottom + 1e-6)
					bFree = false;
				for (const CDRect& t : arrTaken)
					if (bFree &&
					    Overlap(r, CDRect(t.left - dGap, t.top - dGap, t.right + dGap, t.bottom + dGap), 1e-6))
						bFree = false;
				if (!bFree)
					break;
			}
			if (!bFree)
				continue;
			bFound = true;
			dBest = d;
			dx = x;
			dy = y;
		}
	return bFound;
}
long SearchFitStep(long nGuess, long nMaxSteps, const std::function<double(long)>& out, bool& bFits)
{
	bFits = true;
	long k = std::max(0L, std::min(nGuess, nMaxSteps));
	if (out(k) <= 0)
	{
		while (k > 0 && out(k - 1) <= 0)
			--k;
		return k;
	}
	for (long j = k + 1; j <= nMaxSteps; ++j)
		if (out(j) <= 0)
			return j;
	bFits = false;
	long nBest = 0;
	double dBest = -1;
	for (long j = 0; j <= nMaxSteps; ++j)
	{
		const double d = out(j);
		if (dBest < 0 || d < dBest - 1e-6)
		{
			dBest = d;
			nBest = j;
		}
	}
	return nBest;
}

} // namespace SheetFit
