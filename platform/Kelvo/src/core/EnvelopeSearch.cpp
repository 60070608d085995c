#include "EnvelopeSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace KelvoCore {

namespace EnvelopeSearchDetail {

// A vehicle with more than one variable spacing tries each at this many
// steps (both ends included); a single variable spacing is searched exactly.
constexpr int kGapSteps = 4;
// A group of placements is skipped when its bound, raised by this share of
// the largest value the vehicle could give, stays below the best value
// found: far above the rounding of a sum of a few products, far below any
// difference between placements that matters.
constexpr double kBoundSlack = 1e-9;

// What the lane load needs of a line: the areas of its positive and
// negative parts and its extremes (zero included).
struct LaneSums
{
	double pos = 0.0, neg = 0.0, top = 0.0, bot = 0.0;
};

// Positions at which placements put an item: the load points, with the two
// points of a joint taken just before and just after it, so that both sides
// of a jump are tried.
std::vector<double> ItemPositions(const std::vector<double>& s)
{
	constexpr double kAside = 1e-9;  // m
	std::vector<double> out(s.size());
	for (size_t i = 0; i < s.size(); ++i)
	{
		if (i + 1 < s.size() && s[i + 1] == s[i])
			out[i] = s[i] - kAside;
		else if (i > 0 && s[i - 1] == s[i])
			out[i] = s[i] + kAside;
		else
			out[i] = s[i];
	}
	return out;
}

// The interval of the lane's load points holding position q (-1: off the
// lane).
int LineInterval(const std::vector<double>& s, double q)
{
	const int n = (int)s.size();
	if (n < 2 || q < s.front() || q > s.back())
		return -1;
	return std::clamp(int(std::upper_bound(s.begin(), s.end(), q) - s.begin()) - 1, 0, n - 2);
}

// A term of a response combination: weight x row of the block (16 bytes:
// the searches read many).
struct Term
{
	double w;
	int row;
	bool pre;  // row of the running integral instead of the influence line
};

// One position of a vehicle: the terms of its fixed part and, for a
// vehicle with a variable spacing, the window in which the rear group may
// stand (its values at both window ends, and the range of rear-group
// break points strictly inside the window).
struct Placement
{
	std::vector<Term> terms;
	bool window = false;
	std::vector<Term> lo, hi;
	int first = 0, last = -1;
	// Front item position and direction; next: the following placement is
	// the same vehicle one break point further (the value between them is
	// a quadratic in the position when the vehicle has a uniform part).
	double x = 0.0;
	int dir = 1;
	bool next = false;
	// Per item: the stretch of lane its load can touch in this placement
	// (a window's rear group anywhere in its window) and its load x length.
	struct Spot
	{
		double lo = 0.0, hi = 0.0, w = 0.0;
	};
	std::vector<Spot> spots;
};

// The placements of one vehicle in one direction; with a variable spacing
// also the rear group's values at each of its break points.
struct PlanPart
{
	std::vector<std::vector<Term>> rear;
	std::vector<Placement> placements;
};

class LineGeometry
{
public:
	explicit LineGeometry(const std::vector<double>& s) : m_s(s) {}
	// Terms of IL(p) x load.
	void Point(double p, double load, std::vector<Term>& t) const
	{
		const int n = (int)m_s.size();
		if (n == 0 || p < m_s.front() || p > m_s.back() || load == 0.0)
			return;
		int i = int(std::upper_bound(m_s.begin(), m_s.end(), p) - m_s.begin()) - 1;
		i = std::clamp(i, 0, n - 2 < 0 ? 0 : n - 2);
		if (n == 1)
		{
			t.push_back({load, 0, false});
			return;
		}
		const double h = m_s[i + 1] - m_s[i];
		const double r = h > 0.0 ? (p - m_s[i]) / h : 0.0;
		t.push_back({load * (1.0 - r), i, false});
		t.push_back({load * r, i + 1, false});
	}
	// Terms of load x (integral of IL up to p).
	void Integral(double p, double load, std::vector<Term>& t) const
	{
		const int n = (int)m_s.size();
		if (n < 2 || load == 0.0)
			return;
		p = std::clamp(p, m_s.front(), m_s.back());
		int i = int(std::upper_bound(m_s.begin(), m_s.end(), p) - m_s.begin()) - 1;
		i = std::clamp(i, 0, n - 2);
		const double h = m_s[i + 1] - m_s[i];
		const double x = p - m_s[i];
		const double r = h > 0.0 ? x / h : 0.0;
		t.push_back({load, i, true});
		t.push_back({load * (x - 0.5 * x * r), i, false});
		t.push_back({load * (0.5 * x * r), i + 1, false});
	}

private:
	const std::vector<double>& m_s;
};

// Terms of a whole vehicle whose front item stands at x, its items behind
// it by their offsets, in direction dir.
void VehicleTerms(const Vehicle& v, const LineGeometry& geo, const std::vector<double>& off, double x, int dir,
                  std::vector<Term>& terms)
{
	for (size_t k = 0; k < v.items.size(); ++k)
	{
		const Vehicle::Item& it = v.items[k];
		const double pos = x - dir * off[k];
		if (!it.uniform)
			geo.Point(pos, it.load, terms);
		else if (k > 0)
		{
			const double prev = x - dir * off[k - 1];
			geo.Integral(std::max(pos, prev), it.load, terms);
			geo.Integral(std::min(pos, prev), -it.load, terms);
		}
	}
}

// Largest length an item's load is spread over: 1 for an axle, the
// (largest) spacing for a uniform part, 0 for a uniform first item.
double ItemLength(const Vehicle& v, size_t k)
{
	const Vehicle::Item& it = v.items[k];
	if (!it.uniform)
		return 1.0;
	return k > 0 ? std::max(it.gap, it.gapMax) : 0.0;
}

// The item of the first `limit` items with the largest load x length, or -1.
int AnchorItem(const Vehicle& v, size_t limit)
{
	int best = -1;
	double top = 0.0;
	for (size_t k = 0; k < std::min(limit, v.items.size()); ++k)
	{
		const double w = std::fabs(v.items[k].load * ItemLength(v, k));
		if (w > top)
		{
			top = w;
			best = (int)k;
		}
	}
	return best;
}

// The stretch each item of a vehicle touches when its front item stands
// at x (offsets off, direction dir); items from `first` on.
void FixedSpots(const Vehicle& v, const std::vector<double>& off, size_t first, size_t last, double x, int dir,
                Placement& p)
{
	p.spots.resize(v.items.size());
	for (size_t k = first; k <= last; ++k)
	{
		const Vehicle::Item& it = v.items[k];
		Placement::Spot& sp = p.spots[k];
		sp.lo = sp.hi = x - dir * off[k];
		sp.w = it.uniform ? 0.0 : it.load;
		if (it.uniform && k > first)
		{
			const double prev = x - dir * off[k - 1];
			sp.lo = std::min(sp.lo, prev);
			sp.hi = std::max(sp.hi, prev);
			sp.w = it.load * (sp.hi - sp.lo);
		}
	}
}

// All placements of one vehicle worth trying on a lane: every item of
// every spacing variant on every load point, in both directions.
// Several variable spacings: each tried at kGapSteps + 1 values.
std::vector<PlanPart> PlanByGapSteps(const Vehicle& v, const std::vector<double>& s)
{
	std::vector<PlanPart> out(1);
	if (v.laneLoad || v.items.empty() || s.size() < 2)
		return out;
	const LineGeometry geo(s);
	std::vector<std::vector<double>> gaps(1);
	for (const Vehicle::Item& it : v.items)
	{
		std::vector<std::vector<double>> next;
		for (const std::vector<double>& g : gaps)
		{
			const int steps = it.gapMax > it.gap ? kGapSteps : 0;
			for (int q = 0; q <= steps; ++q)
			{
				std::vector<double> h = g;
				h.push_back(steps ? it.gap + (it.gapMax - it.gap) * q / steps : it.gap);
				next.push_back(h);
			}
		}
		gaps.swap(next);
	}
	const double lo = s.front(), hi = s.back();
	const std::vector<double> pos = ItemPositions(s);
	for (const std::vector<double>& g : gaps)
	{
		std::vector<double> off(g.size());
		double acc = 0.0;
		for (size_t k = 0; k < g.size(); ++k)
		{
			if (k > 0)
				acc += g[k];
			off[k] = acc;
		}
		for (int dir : {1, -1})
		{
			std::vector<double> fronts;
			for (double sv : pos)
				for (double o : off)
					fronts.push_back(sv + dir * o);
			std::sort(fronts.begin(), fronts.end());
			fronts.erase(std::unique(fronts.begin(), fronts.end(),
			                         [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
			             fronts.end());
			bool kept = false;  // the previous front gave a placement
			for (double x : fronts)
			{
				const double far = x - dir * off.back();
				if (std::max(x, far) < lo || std::min(x, far) > hi)
				{
					kept = false;
					continue;
				}
				Placement p;
				VehicleTerms(v, geo, off, x, dir, p.terms);
				if (p.terms.empty())
				{
					kept = false;
					continue;
				}
				p.x = x;
				p.dir = dir;
				FixedSpots(v, off, 0, v.items.size() - 1, x, dir, p);
				std::vector<Placement>& list = out[0].placements;
				if (kept && gaps.size() == 1)
					list.back().next = true;
				list.push_back(std::move(p));
				kept = true;
			}
		}
	}
	return out;
}


// Terms of a group of items (first .. last) whose item `first` stands at
// pos, the others behind it by their offsets (rel), in direction dir.
void GroupTerms(const Vehicle& v, const LineGeometry& geo, const std::vector<double>& rel, size_t first, size_t last,
                double pos, int dir, std::vector<Term>& t)
{
	for (size_t k = first; k <= last; ++k)
	{
		const Vehicle::Item& it = v.items[k];
		const double p = pos - dir * rel[k];
		if (!it.uniform)
			geo.Point(p, it.load, t);
		else if (k > first)
		{
			const double prev = pos - dir * rel[k - 1];
			geo.Integral(std::max(p, prev), it.load, t);
			geo.Integral(std::min(p, prev), -it.load, t);
		}
	}
}

// All placements worth trying, in both directions.  The influence lines are
// linear between load points, so the extreme lies where an item (or the end
// of a uniform part) stands on a load point.  A single variable spacing is
// searched exactly: for each position of the front group the rear group
// takes its best place inside the window of the spacing, found from its
// values at the window ends and at its break points inside the window.
std::vector<PlanPart> Plan(const Vehicle& v, const std::vector<double>& s, int& anchor)
{
	std::vector<PlanPart> out;
	anchor = -1;
	if (v.laneLoad || v.items.empty() || s.size() < 2)
		return out;
	int variable = -1, count = 0;
	for (size_t k = 1; k < v.items.size(); ++k)
		if (v.items[k].gapMax > v.items[k].gap)
		{
			variable = (int)k;
			++count;
		}
	if (count != 1 || v.items[variable].uniform)
	{
		anchor = AnchorItem(v, v.items.size());
		return PlanByGapSteps(v, s);
	}
	anchor = AnchorItem(v, (size_t)variable);
	const LineGeometry geo(s);
	const size_t nv = (size_t)variable, n = v.items.size();
	// Offsets from the front within the front group, from item nv within the rear group.
	std::vector<double> rel(n, 0.0);
	for (size_t k = 1; k < n; ++k)
		rel[k] = k == nv ? 0.0 : rel[k - 1] + v.items[k].gap;
	const double c1 = rel[nv - 1] + v.items[nv].gap, c2 = rel[nv - 1] + v.items[nv].gapMax;
	const double lane0 = s.front(), lane1 = s.back();
	const std::vector<double> pos = ItemPositions(s);
	auto unique = [](std::vector<double>& a) {
		std::sort(a.begin(), a.end());
		a.erase(std::unique(a.begin(), a.end(), [](double x, double y) { return std::fabs(x - y) < 1e-10; }), a.end());
	};
	for (int dir : {1, -1})
	{
		PlanPart part;
		std::vector<double> by;
		for (double sv : pos)
			for (size_t k = nv; k < n; ++k)
				by.push_back(sv + dir * rel[k]);
		unique(by);
		for (double y : by)
		{
			part.rear.emplace_back();
			GroupTerms(v, geo, rel, nv, n - 1, y, dir, part.rear.back());
		}
		std::vector<double> xs;
		for (double sv : pos)
			for (size_t k = 0; k < nv; ++k)
				xs.push_back(sv + dir * rel[k]);
		for (double y : by)
		{
			xs.push_back(y + dir * c1);
			xs.push_back(y + dir * c2);
		}
		unique(xs);
		const double reach = c2 + rel[n - 1];
		for (double x : xs)
		{
			const double far = x - dir * reach;
			if (std::max(x, far) < lane0 || std::min(x, far) > lane1)
				continue;
			Placement p;
			p.window = true;
			GroupTerms(v, geo, rel, 0, nv - 1, x, dir, p.terms);
			const double a = x - dir * c1, b = x - dir * c2;
			const double lo = std::min(a, b), hi = std::max(a, b);
			GroupTerms(v, geo, rel, nv, n - 1, lo, dir, p.lo);
			GroupTerms(v, geo, rel, nv, n - 1, hi, dir, p.hi);
			p.x = x;
			p.dir = dir;
			FixedSpots(v, rel, 0, nv - 1, x, dir, p);
			// The rear group anywhere in its window: item nv from lo to hi.
			for (size_t k = nv; k < n; ++k)
			{
				Placement::Spot& sp = p.spots[k];
				const Vehicle::Item& it = v.items[k];
				const double a0 = lo - dir * rel[k], a1 = hi - dir * rel[k];
				sp.lo = std::min(a0, a1);
				sp.hi = std::max(a0, a1);
				sp.w = it.uniform ? 0.0 : it.load;
				if (it.uniform && k > nv)
				{
					const double b0 = lo - dir * rel[k - 1], b1 = hi - dir * rel[k - 1];
					sp.lo = std::min(sp.lo, std::min(b0, b1));
					sp.hi = std::max(sp.hi, std::max(b0, b1));
					sp.w = it.load * v.items[k].gap;
				}
			}
			p.first = int(std::upper_bound(by.begin(), by.end(), lo + 1e-12) - by.begin());
			p.last = int(std::lower_bound(by.begin(), by.end(), hi - 1e-12) - by.begin()) - 1;
			part.placements.push_back(std::move(p));
		}
		out.push_back(std::move(part));
	}
	return out;
}

// ---------------------------------------------------------------------------
// Groups of the pruned search.

// Load points are taken in runs of this many for the extremes of a long
// stretch.
constexpr int kRun = 4;
// Runs are taken this many at a time for the anchor's first sweep.
constexpr int kRunsWide = 8;
// A stretch of at most this many load points is bounded from its own
// ordinates, a longer one from the runs it meets.
constexpr int kShortStretch = 2;

// The load points whose ordinates bound a load standing somewhere on a
// stretch of lane (zero where it reaches off the lane), and the range of
// the load x length.
struct Range
{
	int k0 = -1, k1 = -1;  // k0 < 0: wholly off the lane
	bool off = true;       // reaches off the lane
	double wLo = 0.0, wHi = 0.0;
};

Range Cover(const std::vector<double>& s, double lo, double hi, double w)
{
	Range r;
	r.wLo = r.wHi = w;
	const int n = (int)s.size();
	r.off = lo < s.front() || hi > s.back();
	if (hi < s.front() || lo > s.back())
		return r;
	auto interval = [&](double p) {
		const int i = int(std::upper_bound(s.begin(), s.end(), p) - s.begin()) - 1;
		return std::clamp(i, 0, n - 2);
	};
	r.k0 = interval(std::max(lo, s.front()));
	r.k1 = interval(std::min(hi, s.back())) + 1;
	return r;
}

Range Union(const Range& a, const Range& b)
{
	Range u = a.k0 < 0 ? b : a;
	if (a.k0 >= 0 && b.k0 >= 0)
	{
		u.k0 = std::min(a.k0, b.k0);
		u.k1 = std::max(a.k1, b.k1);
	}
	u.off = a.off || b.off;
	u.wLo = std::min(a.wLo, b.wLo);
	u.wHi = std::max(a.wHi, b.wHi);
	return u;
}

// Candidates of one direction whose anchor stands from the same load
// point on.  items: the range of every item over the candidates.
struct Bucket
{
	Range anchor;
	int dir = 1;
	int begin = 0, end = 0;  // into PrunedPart::cands
	int items = 0;           // into PrunedPart::ranges
	bool plain = true;       // placements only (no places between them)
};

// Neighbouring groups (anchor in the same run of load points), bounded
// together first.
constexpr int kSuper = 8;

struct Cluster
{
	int first = 0, last = 0;  // buckets first .. last - 1
	int items = 0;            // into PrunedPart::ranges
};

struct PrunedPart
{
	std::vector<Bucket> buckets;
	// Clusters, and runs of kSuper clusters bounded before them.
	std::vector<Cluster> clusters, supers;
	// Per placement with a window: the load points its rear group can
	// touch (every load at unit weight).
	std::vector<Range> rear;
	// The terms of the placements (fixed part, window ends) and of the rear
	// group's break points, in one array: placement p's fixed part is
	// flat[at[3p] .. at[3p + 1]), its window ends follow; break point k's
	// terms are flat[rearAt[k] .. rearAt[k + 1]).
	std::vector<Term> flat;
	std::vector<int> at, rearAt;
	// Per placement: the break points of its window (first > last: none
	// inside), or first = -1 for a placement without a window.
	std::vector<std::pair<int, int>> window;
	std::vector<Range> ranges;  // items per bucket and per cluster
	int nItems = 0;
	// A placement index, or ~k: the places between placement k and k + 1.
	std::vector<int> cands;
	// The groups whose anchor may stand at load point k:
	// cover[coverStart[k] .. coverStart[k + 1]).
	std::vector<int> coverStart, cover;
	// The clusters whose anchor may stand in run j of kRun load points:
	// runCover[runCoverStart[j] .. runCoverStart[j + 1]).
	std::vector<int> runCoverStart, runCover;
	// For a vehicle with a uniform load, per placement k followed by the
	// next break point and per item: the intervals of the line (-1: off
	// the lane) where the item and the end before it stand midway between
	// the two: betweenAt[(k * nItems + item) * 2 + 0 or 1].
	std::vector<int> betweenAt;
};

PrunedPart GroupPart(const std::vector<double>& s, const PlanPart& part, bool between, int anchor, int nItems,
                     int rearStart)
{
	struct Keyed
	{
		int dir;
		std::vector<Range> items;
		Range anchor;
		int cand;
	};
	auto keyed = [&](const Placement& p, int cand) {
		Keyed k{p.dir, {}, Range(), cand};
		for (const Placement::Spot& sp : p.spots)
			k.items.push_back(Cover(s, sp.lo, sp.hi, sp.w));
		k.items.resize(nItems);
		if (anchor >= 0)
			k.anchor = k.items[anchor];
		return k;
	};
	std::vector<Keyed> all;
	const int np = (int)part.placements.size();
	for (int i = 0; i < np; ++i)
	{
		const Placement& p = part.placements[i];
		all.push_back(keyed(p, i));
		if (between && p.next && i + 1 < np)
		{
			Keyed k = keyed(part.placements[i + 1], ~i);
			const Keyed& a = all.back();
			for (int t = 0; t < nItems; ++t)
				k.items[t] = Union(a.items[t], k.items[t]);
			k.anchor = Union(a.anchor, k.anchor);
			all.push_back(std::move(k));
		}
	}
	std::stable_sort(all.begin(), all.end(), [](const Keyed& a, const Keyed& b) {
		return a.dir != b.dir ? a.dir < b.dir : a.anchor.k0 < b.anchor.k0;
	});
	PrunedPart out;
	out.nItems = nItems;
	int dir = 0;
	for (const Keyed& k : all)
	{
		if (out.buckets.empty() || dir != k.dir || out.buckets.back().anchor.k0 != k.anchor.k0)
		{
			Bucket b;
			b.anchor = k.anchor;
			b.dir = k.dir;
			b.begin = (int)out.cands.size();
			b.items = (int)out.ranges.size();
			out.ranges.insert(out.ranges.end(), k.items.begin(), k.items.end());
			out.buckets.push_back(b);
			dir = k.dir;
		}
		Bucket& b = out.buckets.back();
		b.anchor = Union(b.anchor, k.anchor);
		for (int t = 0; t < nItems; ++t)
			out.ranges[b.items + t] = Union(out.ranges[b.items + t], k.items[t]);
		out.cands.push_back(k.cand);
		b.plain = b.plain && k.cand >= 0;
		b.end = (int)out.cands.size();
	}
	for (int b = 0; b < (int)out.buckets.size(); ++b)
	{
		const Bucket& bk = out.buckets[b];
		const int run = bk.anchor.k0 < 0 ? -1 : bk.anchor.k0 / kRun;
		if (b == 0 || bk.dir != out.buckets[b - 1].dir || run != std::max(-1, out.buckets[b - 1].anchor.k0) / kRun ||
		    (run < 0) != (out.buckets[b - 1].anchor.k0 < 0))
		{
			Cluster cl;
			cl.first = b;
			cl.items = (int)out.ranges.size();
			out.ranges.insert(out.ranges.end(), out.ranges.begin() + bk.items, out.ranges.begin() + bk.items + nItems);
			out.clusters.push_back(cl);
		}
		Cluster& cl = out.clusters.back();
		for (int t = 0; t < nItems; ++t)
			out.ranges[cl.items + t] = Union(out.ranges[cl.items + t], out.ranges[bk.items + t]);
		cl.last = b + 1;
	}
	for (int q = 0; q < (int)out.clusters.size(); ++q)
	{
		const Cluster& cl = out.clusters[q];
		const int dirHere = out.buckets[cl.first].dir;
		if (q == 0 || q - out.supers.back().first >= kSuper || out.buckets[out.clusters[q - 1].first].dir != dirHere)
		{
			Cluster sc;
			sc.first = q;
			sc.items = (int)out.ranges.size();
			out.ranges.insert(out.ranges.end(), out.ranges.begin() + cl.items, out.ranges.begin() + cl.items + nItems);
			out.supers.push_back(sc);
		}
		Cluster& sc = out.supers.back();
		for (int t = 0; t < nItems; ++t)
			out.ranges[sc.items + t] = Union(out.ranges[sc.items + t], out.ranges[cl.items + t]);
		sc.last = q + 1;
	}
	for (const Placement& p : part.placements)
		for (const std::vector<Term>* t : {&p.terms, &p.lo, &p.hi})
		{
			out.at.push_back((int)out.flat.size());
			out.flat.insert(out.flat.end(), t->begin(), t->end());
		}
	out.at.push_back((int)out.flat.size());
	for (const std::vector<Term>& t : part.rear)
	{
		out.rearAt.push_back((int)out.flat.size());
		out.flat.insert(out.flat.end(), t.begin(), t.end());
	}
	out.rearAt.push_back((int)out.flat.size());
	for (const Placement& p : part.placements)
		out.window.emplace_back(p.window ? p.first : -1, p.last);
	out.rear.resize(part.placements.size());
	for (size_t i = 0; i < part.placements.size(); ++i)
	{
		const Placement& p = part.placements[i];
		if (!p.window || rearStart < 0)
			continue;
		Range r = Cover(s, p.spots[rearStart].lo, p.spots[rearStart].hi, 1.0);
		for (int t = rearStart + 1; t < nItems; ++t)
			r = Union(r, Cover(s, p.spots[t].lo, p.spots[t].hi, 1.0));
		out.rear[i] = r;
	}
	const int n = (int)s.size();
	std::vector<std::vector<int>> at(n);
	for (int b = 0; b < (int)out.buckets.size(); ++b)
	{
		const Range& r = out.buckets[b].anchor;
		for (int k = std::max(r.k0, 0); r.k0 >= 0 && k <= r.k1; ++k)
			at[k].push_back(b);
	}
	out.coverStart.push_back(0);
	for (int k = 0; k < n; ++k)
	{
		out.cover.insert(out.cover.end(), at[k].begin(), at[k].end());
		out.coverStart.push_back((int)out.cover.size());
	}
	if (anchor >= 0)
	{
		const int runs = (n + kRun - 1) / kRun;
		std::vector<std::vector<int>> inRun(runs);
		for (int q = 0; q < (int)out.clusters.size(); ++q)
		{
			const Range& r = out.ranges[out.clusters[q].items + anchor];
			for (int j = r.k0 / kRun; r.k0 >= 0 && j <= r.k1 / kRun && j < runs; ++j)
				inRun[j].push_back(q);
		}
		out.runCoverStart.push_back(0);
		for (int j = 0; j < runs; ++j)
		{
			out.runCover.insert(out.runCover.end(), inRun[j].begin(), inRun[j].end());
			out.runCoverStart.push_back((int)out.runCover.size());
		}
	}
	return out;
}

}  // namespace EnvelopeSearchDetail

using namespace EnvelopeSearchDetail;

struct LaneSearch::VehiclePlan
{
	std::vector<PlanPart> parts;
	std::vector<PrunedPart> pruned;
	int anchor = -1;
	// Load x length of all items, in absolute value; of the rear group,
	// positive and negative sums.
	double weight = 0.0, rearPos = 0.0, rearNeg = 0.0;
	std::vector<double> off;  // offsets of the items from the front
	std::vector<double> itemWeight;  // per item: load x largest length
	bool plainAxles = false;  // only axles, none of negative load
	bool uniform = false;     // an item of uniform load
	bool between = false;     // a uniform part: stationary places between break points
	int rearStart = -1;       // first item of the rear group
};

struct LaneSearch::Scratch
{
	// Exhaustive search.
	std::vector<double> val, wlo, whi;
	std::vector<std::vector<double>> tmax, tmin;
	// Pruned search.
	std::vector<double> preT, runTop, runBot, wideTop, wideBot, runLength;
	// Values of the rear group at its break points, with the search they
	// were taken for.
	struct RearMemo
	{
		std::uint64_t stamp = 0;
		double value = 0.0;
	};
	std::vector<RearMemo> rear;
	std::vector<int> rows;
	std::vector<std::uint64_t> seen, seenCluster;
	std::uint64_t stamp = 0;
	std::vector<Term> terms;
	// Runs of clusters by how far their bounds pass the best values.
	struct Order
	{
		double key;
		int index;
		double ub, lb;
	};
	std::vector<Order> order;
	std::vector<std::vector<int>> jobOrder;
	// Per vehicle part and response, the placements that gave the best
	// maximum and minimum (-1: none yet), tried first on a like response.
	std::vector<int> partSlot, hints;
	// Per response searched: the earlier one of the block whose line is the
	// same, value for value (-1: none); the table that finds them.
	std::vector<int> same, lineTable;
	std::vector<std::uint64_t> lineKey;
};

LaneSearch::ScratchPtr LaneSearch::NewScratch() { return ScratchPtr(new Scratch); }
void LaneSearch::ScratchDeleter::operator()(Scratch* p) const { delete p; }

LaneSearch::LaneSearch(const std::vector<double>& s, const std::vector<Vehicle>& vehicles, const std::vector<int>& used)
    : m_s(s), m_vehicles(vehicles), m_plans(vehicles.size())
{
	for (int vi : used)
	{
		if (m_plans[vi])
			continue;
		const Vehicle& v = vehicles[vi];
		auto vp = std::make_unique<VehiclePlan>();
		vp->parts = Plan(v, s, vp->anchor);
		bool variable = false;
		double acc = 0.0;
		for (size_t k = 0; k < v.items.size(); ++k)
		{
			const Vehicle::Item& it = v.items[k];
			variable = variable || it.gapMax > it.gap;
			if (k > 0)
				acc += it.gap;
			vp->off.push_back(acc);
			const double w = it.load * ItemLength(v, k);
			vp->weight += std::fabs(w);
			vp->itemWeight.push_back(w);
			if (k > 0 && v.items[k - 1].gapMax <= v.items[k - 1].gap && it.gapMax > it.gap)
				vp->rearStart = (int)k;
			if (it.uniform && k > 0 && it.load != 0.0)
				vp->between = true;
		}
		for (size_t k = vp->rearStart < 0 ? v.items.size() : (size_t)vp->rearStart; k < v.items.size(); ++k)
		{
			const double w = v.items[k].load * ItemLength(v, k);
			(w > 0.0 ? vp->rearPos : vp->rearNeg) += w;
		}
		vp->between = vp->between && !variable && !v.laneLoad;
		vp->uniform = std::any_of(v.items.begin(), v.items.end(), [](const Vehicle::Item& it) { return it.uniform; });
		vp->plainAxles = !v.laneLoad && std::all_of(v.items.begin(), v.items.end(), [](const Vehicle::Item& it) {
			return !it.uniform && it.load >= 0.0;
		});
		for (PlanPart& part : vp->parts)
		{
			vp->pruned.push_back(GroupPart(s, part, vp->between, vp->anchor, (int)v.items.size(), vp->rearStart));
			// The stretches only serve the grouping.
			for (Placement& p : part.placements)
				std::vector<Placement::Spot>().swap(p.spots);
		}
		if (vp->between)
			for (size_t pi = 0; pi < vp->parts.size(); ++pi)
			{
				const std::vector<Placement>& list = vp->parts[pi].placements;
				PrunedPart& pp = vp->pruned[pi];
				pp.betweenAt.assign(list.size() * v.items.size() * 2, -1);
				for (size_t i = 0; i + 1 < list.size(); ++i)
				{
					if (!list[i].next)
						continue;
					const double xm = 0.5 * (list[i].x + list[i + 1].x);
					for (size_t k = 0; k < v.items.size(); ++k)
					{
						int* at = &pp.betweenAt[(i * v.items.size() + k) * 2];
						const double q = xm - list[i].dir * vp->off[k];
						if (!v.items[k].uniform || k == 0)
						{
							at[0] = LineInterval(s, q);
							continue;
						}
						const double prev = xm - list[i].dir * vp->off[k - 1];
						at[0] = LineInterval(s, std::min(q, prev));
						at[1] = LineInterval(s, std::max(q, prev));
					}
				}
			}
		m_plans[vi] = std::move(vp);
	}
}

LaneSearch::~LaneSearch() = default;

void LaneSearch::Exhaustive(const InfluenceBlock& blk, const std::vector<const std::vector<int>*>& jobs,
                            std::vector<std::vector<double>>& mxs, std::vector<std::vector<double>>& mns,
                            Scratch& w) const
{
	const int bs = blk.rows, nv = (int)m_s.size();
	const double* il = blk.il;
	const double* pre = blk.pre;
	const std::vector<double>& sv = m_s;
	std::vector<double>& val = w.val;
	std::vector<double>& wlo = w.wlo;
	std::vector<double>& whi = w.whi;
	std::vector<std::vector<double>>& tmax = w.tmax;
	std::vector<std::vector<double>>& tmin = w.tmin;
	mxs.resize(jobs.size());
	mns.resize(jobs.size());
	for (size_t q = 0; q < jobs.size(); ++q)
	{
		std::vector<double>& mx = mxs[q];
		std::vector<double>& mn = mns[q];
		mx.assign(bs, 0.0);
		mn.assign(bs, 0.0);
		for (int vIndex : *jobs[q])
		{
			const Vehicle& veh = m_vehicles[vIndex];
			if (veh.laneLoad)
			{
				for (int r = 0; r < bs; ++r)
				{
					double pos = 0.0, neg = 0.0, top = 0.0, bot = 0.0;
					for (int i = 0; i < nv; ++i)
					{
						const double y = il[(size_t)i * bs + r];
						top = std::max(top, y);
						bot = std::min(bot, y);
						if (i + 1 == nv)
							break;
						const double z = il[(size_t)(i + 1) * bs + r];
						const double h = sv[i + 1] - sv[i];
						if (y >= 0.0 && z >= 0.0)
							pos += 0.5 * h * (y + z);
						else if (y <= 0.0 && z <= 0.0)
							neg += 0.5 * h * (y + z);
						else
						{
							const double ay = std::fabs(y), az = std::fabs(z);
							const double hy = h * ay / (ay + az), hz = h - hy;
							if (y > 0.0)
							{
								pos += 0.5 * hy * y;
								neg += 0.5 * hz * z;
							}
							else
							{
								neg += 0.5 * hy * y;
								pos += 0.5 * hz * z;
							}
						}
					}
					const double p = blk.shear[r] ? veh.ps : veh.pm;
					mx[r] = std::max(mx[r], veh.w * pos + p * top);
					mn[r] = std::min(mn[r], veh.w * neg + p * bot);
				}
				continue;
			}
			val.resize(bs);
			auto sum = [&](const std::vector<Term>& terms, double* out) {
				if (terms.empty())
				{
					std::fill(out, out + bs, 0.0);
					return;
				}
				for (size_t i = 0; i < terms.size(); ++i)
				{
					const Term& t = terms[i];
					const double* row = t.pre ? &pre[(size_t)t.row * bs] : &il[(size_t)t.row * bs];
					const double wt = t.w;
					if (i == 0)
						for (int r = 0; r < bs; ++r)
							out[r] = wt * row[r];
					else
						for (int r = 0; r < bs; ++r)
							out[r] += wt * row[r];
				}
			};
			for (const PlanPart& part : m_plans[vIndex]->parts)
			{
				// Range tables of the rear group's values: level k holds the
				// extremes of 2^k neighbouring break points.
				const int m = (int)part.rear.size();
				int levels = 0;
				while ((1 << levels) <= m)
					++levels;
				if ((int)tmax.size() < levels)
				{
					tmax.resize(levels);
					tmin.resize(levels);
				}
				if (m > 0)
				{
					tmax[0].resize((size_t)m * bs);
					for (int i = 0; i < m; ++i)
						sum(part.rear[i], &tmax[0][(size_t)i * bs]);
					tmin[0] = tmax[0];
					for (int k = 1; k < levels; ++k)
					{
						const int cnt = m - (1 << k) + 1, half = 1 << (k - 1);
						tmax[k].resize((size_t)cnt * bs);
						tmin[k].resize((size_t)cnt * bs);
						for (int i = 0; i < cnt; ++i)
						{
							const double* a = &tmax[k - 1][(size_t)i * bs];
							const double* b = &tmax[k - 1][(size_t)(i + half) * bs];
							const double* c = &tmin[k - 1][(size_t)i * bs];
							const double* d = &tmin[k - 1][(size_t)(i + half) * bs];
							double* x = &tmax[k][(size_t)i * bs];
							double* y = &tmin[k][(size_t)i * bs];
							for (int r = 0; r < bs; ++r)
							{
								x[r] = std::max(a[r], b[r]);
								y[r] = std::min(c[r], d[r]);
							}
						}
					}
				}
				wlo.resize(bs);
				whi.resize(bs);
				for (const Placement& pl : part.placements)
				{
					sum(pl.terms, val.data());
					if (!pl.window)
					{
						for (int r = 0; r < bs; ++r)
						{
							mx[r] = std::max(mx[r], val[r]);
							mn[r] = std::min(mn[r], val[r]);
						}
						continue;
					}
					sum(pl.lo, wlo.data());
					sum(pl.hi, whi.data());
					const double *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
					if (pl.first <= pl.last)
					{
						int k = 0;
						while ((2 << k) <= pl.last - pl.first + 1)
							++k;
						const int second = pl.last - (1 << k) + 1;
						a = &tmax[k][(size_t)pl.first * bs];
						b = &tmax[k][(size_t)second * bs];
						c = &tmin[k][(size_t)pl.first * bs];
						d = &tmin[k][(size_t)second * bs];
					}
					for (int r = 0; r < bs; ++r)
					{
						double hiv = std::max(wlo[r], whi[r]), lov = std::min(wlo[r], whi[r]);
						if (a)
						{
							hiv = std::max(hiv, std::max(a[r], b[r]));
							lov = std::min(lov, std::min(c[r], d[r]));
						}
						mx[r] = std::max(mx[r], val[r] + hiv);
						mn[r] = std::min(mn[r], val[r] + lov);
					}
				}
			}
		}
	}
}

namespace EnvelopeSearchDetail {

// A key of a line's values at every kKeyStride-th load point and at its
// last one, bit for bit, and of its lane load kind (lines of equal keys are
// compared in full).
constexpr int kKeyStride = 8;

std::uint64_t LineKey(const double* x, int n, bool shear)
{
	constexpr std::uint64_t kMul = 0x100000001b3ull;
	std::uint64_t h[2] = {0xcbf29ce484222325ull, shear ? 0x9e3779b97f4a7c15ull : 0x84222325cbf29ce4ull};
	int i = 0;
	for (; i + kKeyStride < n; i += 2 * kKeyStride)
		for (int k = 0; k < 2; ++k)
		{
			std::uint64_t b;
			std::memcpy(&b, x + i + k * kKeyStride, sizeof b);
			h[k] = (h[k] ^ b) * kMul;
		}
	if (n > 0)
	{
		std::uint64_t b;
		std::memcpy(&b, x + n - 1, sizeof b);
		h[0] = (h[0] ^ b) * kMul;
	}
	return (h[0] ^ (h[1] >> 29) ^ (h[1] << 35)) * kMul;
}

inline double SumTerms(const Term* t, int n, const double* il, const double* pre)
{
	// The same products and additions, in the same order, as the
	// exhaustive search: the two give equal values to the last bit.
	if (n == 0)
		return 0.0;
	double v = t[0].w * (t[0].pre ? pre[t[0].row] : il[t[0].row]);
	for (int i = 1; i < n; ++i)
		v += t[i].w * (t[i].pre ? pre[t[i].row] : il[t[i].row]);
	return v;
}

inline double SumTerms(const std::vector<Term>& t, const double* il, const double* pre)
{
	return SumTerms(t.data(), (int)t.size(), il, pre);
}

// The influence line of one response, with its extremes.
struct Row
{
	const double* il = nullptr;
	const double* pre = nullptr;
	double top = 0.0, bot = 0.0;  // largest and least ordinate, zero included
	double size = 0.0;            // largest absolute ordinate
	int kTop = 0, kBot = 0;       // where the ordinates are largest and least
	// Extremes of the ordinates in runs of kRun load points.
	const double* runTop = nullptr;
	const double* runBot = nullptr;
	// And in runs of kRunsWide runs.
	const double* wideTop = nullptr;
	const double* wideBot = nullptr;
	bool shear = false;
	double* preBuf = nullptr;  // room for the running integral

	// The running integral of the line (the same operations as the
	// exhaustive search's).
	void MakeIntegral(const std::vector<double>& s)
	{
		const int nv = (int)s.size();
		double* p = preBuf;
		p[0] = 0.0;
		for (int i = 0; i + 1 < nv; ++i)
		{
			const double h = 0.5 * (s[i + 1] - s[i]);
			p[i + 1] = p[i] + h * (il[i] + il[i + 1]);
		}
		pre = p;
	}
};

// Ordinate and slope at lane position q in interval i (zero off the lane).
void LineAt(const std::vector<double>& s, const double* il, double q, int i, double& y, double& slope)
{
	y = slope = 0.0;
	if (i < 0)
		return;
	const double h = s[i + 1] - s[i];
	if (!(h > 0.0))
	{
		y = il[i];
		return;
	}
	slope = (il[i + 1] - il[i]) / h;
	y = il[i] + slope * (q - s[i]);
}

// The sums of up to four lines (the same operations, line by line, as the
// exhaustive search; the lines side by side only so that their additions
// overlap).
template <int N>
void LaneLoadSums(const std::vector<double>& sv, const double* const* il, LaneSums* out)
{
	const int nv = (int)sv.size();
	double pos[N] = {}, neg[N] = {}, top[N] = {}, bot[N] = {};
	for (int i = 0; i < nv; ++i)
	{
		for (int q = 0; q < N; ++q)
		{
			const double y = il[q][i];
			top[q] = std::max(top[q], y);
			bot[q] = std::min(bot[q], y);
		}
		if (i + 1 == nv)
			break;
		const double h = sv[i + 1] - sv[i];
		for (int q = 0; q < N; ++q)
		{
			const double y = il[q][i], z = il[q][i + 1];
			if (y >= 0.0 && z >= 0.0)
				pos[q] += 0.5 * h * (y + z);
			else if (y <= 0.0 && z <= 0.0)
				neg[q] += 0.5 * h * (y + z);
			else
			{
				const double ay = std::fabs(y), az = std::fabs(z);
				const double hy = h * ay / (ay + az), hz = h - hy;
				if (y > 0.0)
				{
					pos[q] += 0.5 * hy * y;
					neg[q] += 0.5 * hz * z;
				}
				else
				{
					neg[q] += 0.5 * hy * y;
					pos[q] += 0.5 * hz * z;
				}
			}
		}
	}
	for (int q = 0; q < N; ++q)
		out[q] = {pos[q], neg[q], top[q], bot[q]};
}

// The lane load on one response: w on the adverse parts of the line and
// the concentrated load at its extreme.
void LaneLoadRow(const Vehicle& veh, const Row& row, const LaneSums& sums, double& mx, double& mn)
{
	const double p = row.shear ? veh.ps : veh.pm;
	mx = std::max(mx, veh.w * sums.pos + p * sums.top);
	mn = std::min(mn, veh.w * sums.neg + p * sums.bot);
}

// One response, one part of a vehicle's plan: the groups whose bound can
// still beat the best value, those of the line's extremes first.
class PartSearch
{
public:
	PartSearch(const std::vector<double>& s, const Vehicle& v, const LaneSearch::VehiclePlan& vp, size_t partIndex,
	           Row& row, double& mx, double& mn, LaneSearch::Scratch& w, const int* hintIn, int* hintOut)
	    : m_s(s), m_v(v), m_vp(vp), m_part(vp.parts[partIndex]), m_pp(vp.pruned[partIndex]), m_row(row), m_mx(mx),
	      m_mn(mn), m_w(w), m_hintIn(hintIn), m_hintOut(hintOut), m_stamp(++w.stamp),
	      m_margin(kBoundSlack * vp.weight * (1.0 + (s.back() - s.front())) * row.size),
	      m_maxOpen(!(vp.plainAxles && row.top == 0.0)), m_minOpen(!(vp.plainAxles && row.bot == 0.0))
	{
		if (m_w.seen.size() < m_pp.buckets.size())
			m_w.seen.resize(m_pp.buckets.size(), 0);
		if (m_w.seenCluster.size() < m_pp.clusters.size())
			m_w.seenCluster.resize(m_pp.clusters.size(), 0);
		if (m_w.rear.size() < m_part.rear.size())
		{
			m_w.rear.resize(m_part.rear.size());
		}
	}

	void Run()
	{
		// Nothing of the vehicle beats the best values found (of another
		// vehicle of the job, or the other direction) when even every item
		// at the line's extremes cannot.
		double ub = 0.0, lb = 0.0;
		for (double wk : m_vp.itemWeight)
		{
			const double a = wk * m_row.top, b = wk * m_row.bot;
			ub += std::max(a, b);
			lb += std::min(a, b);
		}
		const bool wantMax = WantMax(ub), wantMin = WantMin(lb);
		if (!wantMax && !wantMin)
			return;
		if (m_vp.uniform && !m_row.pre)
			m_row.MakeIntegral(m_s);
		// The placements best on a like response first: a value near the
		// extreme early rules out more groups.
		if (m_hintIn)
		{
			if (wantMax && m_hintIn[0] >= 0)
				Placement(m_hintIn[0]);
			if (wantMin && m_hintIn[1] >= 0 && m_hintIn[1] != m_hintIn[0])
				Placement(m_hintIn[1]);
		}
		for (int k : {wantMax ? m_row.kTop : -1, wantMin ? m_row.kBot : -1})
			for (int i = k < 0 ? 0 : m_pp.coverStart[k]; k >= 0 && i < m_pp.coverStart[k + 1]; ++i)
				Visit(m_pp.cover[i]);
		if (ByAnchorRuns())
			return;
		// Then runs of clusters, clusters and groups, each only when its
		// bound can beat the best so far.
		// The runs of the most adverse bounds first: the best values they
		// give stop more of the others.
		std::vector<LaneSearch::Scratch::Order>& order = m_w.order;
		order.clear();
		for (int q = 0; q < (int)m_pp.supers.size(); ++q)
		{
			double ub, lb;
			Bound(m_pp.supers[q].items, ub, lb);
			if (WantMax(ub) || WantMin(lb))
				order.push_back({-std::max(ub - m_mx, m_mn - lb), q, ub, lb});
		}
		std::sort(order.begin(), order.end(),
		          [](const LaneSearch::Scratch::Order& a, const LaneSearch::Scratch::Order& b) {
			          return a.key < b.key || (a.key == b.key && a.index < b.index);
		          });
		for (const LaneSearch::Scratch::Order& o : order)
		{
			const Cluster& sc = m_pp.supers[o.index];
			if (!(WantMax(o.ub) || WantMin(o.lb)))
				continue;
			for (int q = sc.first; q < sc.last; ++q)
			{
				const Cluster& cl = m_pp.clusters[q];
				if (!Promising(cl.items))
					continue;
				for (int b = cl.first; b < cl.last; ++b)
					Visit(b);
			}
		}
	}

private:
	// The clusters whose anchor item stands in a run of load points where
	// the anchor alone, with every other item at the line's extremes, may
	// still beat the best values; then those whose own bound can, in the
	// order of the lane (sorting them by how far their runs pass the best
	// values costs more than it saves).  False (nothing done) when the
	// anchor off the line or at zero would already do.
	bool ByAnchorRuns()
	{
		const int a = m_vp.anchor;
		if (a < 0 || m_pp.runCoverStart.empty())
			return false;
		double rMax = 0.0, rMin = 0.0;
		for (int t = 0; t < (int)m_vp.itemWeight.size(); ++t)
		{
			if (t == a)
				continue;
			const double wk = m_vp.itemWeight[t];
			const double p = wk * m_row.top, q = wk * m_row.bot;
			rMax += std::max(p, q);
			rMin += std::min(p, q);
		}
		if (WantMax(rMax) || WantMin(rMin))
			return false;
		const double wa = m_vp.itemWeight[a];
		const int runs = (int)m_pp.runCoverStart.size() - 1;
		for (int j = 0; j < runs; ++j)
		{
			if (j % kRunsWide == 0)
			{
				// A whole stretch of runs at once first.
				const int g = j / kRunsWide;
				const double p = wa * m_row.wideTop[g], q = wa * m_row.wideBot[g];
				if (!WantMax(std::max(p, q) + rMax) && !WantMin(std::min(p, q) + rMin))
				{
					j += kRunsWide - 1;
					continue;
				}
			}
			const double p = wa * m_row.runTop[j], q = wa * m_row.runBot[j];
			const double hi = std::max(p, q) + rMax, lo = std::min(p, q) + rMin;
			if (!WantMax(hi) && !WantMin(lo))
				continue;
			for (int i = m_pp.runCoverStart[j]; i < m_pp.runCoverStart[j + 1]; ++i)
			{
				const int c = m_pp.runCover[i];
				if (m_w.seenCluster[c] == m_stamp)
					continue;
				m_w.seenCluster[c] = m_stamp;
				const Cluster& cl = m_pp.clusters[c];
				if (!Promising(cl.items))
					continue;
				for (int b = cl.first; b < cl.last; ++b)
					Visit(b);
			}
		}
		return true;
	}

	// Extremes of the ordinates a load on the range can meet (from the
	// runs of load points for a long range; zero where it is off the lane).
	void Extremes(const Range& r, double& hi, double& lo) const
	{
		hi = lo = 0.0;
		if (r.k0 < 0)
			return;
		if (r.k1 - r.k0 < kShortStretch)
		{
			hi = lo = m_row.il[r.k0];
			for (int k = r.k0 + 1; k <= r.k1; ++k)
			{
				hi = std::max(hi, m_row.il[k]);
				lo = std::min(lo, m_row.il[k]);
			}
		}
		else
		{
			hi = m_row.runTop[r.k0 / kRun];
			lo = m_row.runBot[r.k0 / kRun];
			for (int j = r.k0 / kRun + 1; j <= r.k1 / kRun; ++j)
			{
				hi = std::max(hi, m_row.runTop[j]);
				lo = std::min(lo, m_row.runBot[j]);
			}
		}
		if (r.off)
		{
			hi = std::max(hi, 0.0);
			lo = std::min(lo, 0.0);
		}
	}

	// The bound of a group, cluster or run of clusters: every item at the
	// extreme ordinates of the stretch it can touch.
	void Bound(int items, double& ub, double& lb) const
	{
		ub = lb = 0.0;
		for (int t = 0; t < m_pp.nItems; ++t)
		{
			const Range& r = m_pp.ranges[items + t];
			if (r.wLo == 0.0 && r.wHi == 0.0)
				continue;
			double hi, lo;
			Extremes(r, hi, lo);
			const double p1 = r.wLo * hi, p2 = r.wLo * lo, p3 = r.wHi * hi, p4 = r.wHi * lo;
			ub += std::max(std::max(p1, p2), std::max(p3, p4));
			lb += std::min(std::min(p1, p2), std::min(p3, p4));
		}
	}

	bool Promising(int items) const
	{
		double ub, lb;
		Bound(items, ub, lb);
		return WantMax(ub) || WantMin(lb);
	}

	void Visit(int b)
	{
		if (m_w.seen[b] == m_stamp)
			return;
		m_w.seen[b] = m_stamp;
		const Bucket& bk = m_pp.buckets[b];
		if (bk.plain)
		{
			// A group holds a placement or two: each placement's own test
			// (its fixed items exact, its rear group at the extremes of its
			// window) costs less than the group's bound.
			for (int c = bk.begin; c < bk.end; ++c)
				Placement(m_pp.cands[c]);
			return;
		}
		double ub, lb;
		Bound(bk.items, ub, lb);
		const bool wantMax = WantMax(ub), wantMin = WantMin(lb);
		if (!wantMax && !wantMin)
			return;
		for (int c = bk.begin; c < bk.end; ++c)
		{
			const int cand = m_pp.cands[c];
			if (cand >= 0)
				Placement(cand);
			else
				Between(~cand, wantMax, wantMin);
		}
	}

	double Rear(int k)
	{
		LaneSearch::Scratch::RearMemo& memo = m_w.rear[k];
		if (memo.stamp != m_stamp)
		{
			const int* at = &m_pp.rearAt[k];
			memo.value = SumTerms(&m_pp.flat[at[0]], at[1] - at[0], m_row.il, m_row.pre);
			memo.stamp = m_stamp;
		}
		return memo.value;
	}

	void Placement(int index)
	{
		const auto [first, last] = m_pp.window[index];
		const int* at = &m_pp.at[3 * index];
		const double val = SumTerms(&m_pp.flat[at[0]], at[1] - at[0], m_row.il, m_row.pre);
		if (first < 0)
		{
			Keep(index, val, val);
			return;
		}
		double hi, lo;
		Extremes(m_pp.rear[index], hi, lo);
		const double rHi = m_vp.rearPos * hi + m_vp.rearNeg * lo, rLo = m_vp.rearPos * lo + m_vp.rearNeg * hi;
		const bool wantMax = WantMax(val + rHi), wantMin = WantMin(val + rLo);
		if (!wantMax && !wantMin)
			return;
		const double wlo = SumTerms(&m_pp.flat[at[1]], at[2] - at[1], m_row.il, m_row.pre);
		const double whi = SumTerms(&m_pp.flat[at[2]], at[3] - at[2], m_row.il, m_row.pre);
		// Only the extreme that may still beat the best value is looked for:
		// the other one cannot, by its bound.
		if (!wantMin)
		{
			double hiv = std::max(wlo, whi);
			for (int k = first; k <= last; ++k)
				hiv = std::max(hiv, Rear(k));
			Keep(index, val + hiv, m_mn);
			return;
		}
		if (!wantMax)
		{
			double lov = std::min(wlo, whi);
			for (int k = first; k <= last; ++k)
				lov = std::min(lov, Rear(k));
			Keep(index, m_mx, val + lov);
			return;
		}
		double hiv = std::max(wlo, whi), lov = std::min(wlo, whi);
		for (int k = first; k <= last; ++k)
		{
			const double y = Rear(k);
			hiv = std::max(hiv, y);
			lov = std::min(lov, y);
		}
		Keep(index, val + hiv, val + lov);
	}

	// The best values so far, with the placement that gave each.
	void Keep(int index, double hi, double lo)
	{
		if (hi > m_mx)
		{
			m_mx = hi;
			m_hintOut[0] = index;
		}
		if (lo < m_mn)
		{
			m_mn = lo;
			m_hintOut[1] = index;
		}
	}

	// Between two neighbouring break points every item stays on one
	// stretch of the line, so the value is a quadratic in the position:
	// its vertex, when inside and of the wanted kind, is a candidate.
	void Between(int i, bool wantMax, bool wantMin)
	{
		const EnvelopeSearchDetail::Placement& a = m_part.placements[i];
		const EnvelopeSearchDetail::Placement& b = m_part.placements[i + 1];
		const double xm = 0.5 * (a.x + b.x);
		const int* at = &m_pp.betweenAt[(size_t)i * m_pp.nItems * 2];
		double slope = 0.0, curve = 0.0;
		for (size_t k = 0; k < m_v.items.size(); ++k)
		{
			const Vehicle::Item& it = m_v.items[k];
			if (it.load == 0.0 || (it.uniform && k == 0))
				continue;
			const double q = xm - a.dir * m_vp.off[k];
			double y0, dy0, y1, dy1;
			if (!it.uniform)
			{
				LineAt(m_s, m_row.il, q, at[2 * k], y0, dy0);
				slope += it.load * dy0;
				continue;
			}
			const double prev = xm - a.dir * m_vp.off[k - 1];
			LineAt(m_s, m_row.il, std::min(q, prev), at[2 * k], y0, dy0);
			LineAt(m_s, m_row.il, std::max(q, prev), at[2 * k + 1], y1, dy1);
			slope += it.load * (y1 - y0);
			curve += it.load * (dy1 - dy0);
		}
		if (curve == 0.0 || (curve < 0.0 && !wantMax) || (curve > 0.0 && !wantMin))
			return;
		const double xs = xm - slope / curve;
		if (!(xs > a.x && xs < b.x))
			return;
		m_w.terms.clear();
		VehicleTerms(m_v, LineGeometry(m_s), m_vp.off, xs, a.dir, m_w.terms);
		const double val = SumTerms(m_w.terms, m_row.il, m_row.pre);
		if (curve < 0.0)
			m_mx = std::max(m_mx, val);
		else
			m_mn = std::min(m_mn, val);
	}

	const std::vector<double>& m_s;
	const Vehicle& m_v;
	const LaneSearch::VehiclePlan& m_vp;
	const PlanPart& m_part;
	const PrunedPart& m_pp;
	Row& m_row;
	double& m_mx;
	double& m_mn;
	LaneSearch::Scratch& m_w;
	const int* m_hintIn;
	int* m_hintOut;
	const std::uint64_t m_stamp;
	const double m_margin;
	// Axles of positive loads on a line of one sign give values of that
	// sign, exactly: they cannot pass the zero that both envelopes start
	// from on the other side.
	const bool m_maxOpen, m_minOpen;

	// Whether a bound may still beat the best maximum or minimum.
	bool WantMax(double ub) const { return m_maxOpen && ub + m_margin >= m_mx; }
	bool WantMin(double lb) const { return m_minOpen && lb - m_margin <= m_mn; }
};

}  // namespace EnvelopeSearchDetail

void LaneSearch::Pruned(const InfluenceBlock& blk, const std::vector<const std::vector<int>*>& jobs,
                        std::vector<std::vector<double>>& mxs, std::vector<std::vector<double>>& mns, Scratch& w) const
{
	const int bs = blk.rows, nv = (int)m_s.size();
	mxs.resize(jobs.size());
	mns.resize(jobs.size());
	bool needPre = false, needLane = false;
	for (size_t q = 0; q < jobs.size(); ++q)
	{
		mxs[q].assign(bs, 0.0);
		mns[q].assign(bs, 0.0);
		for (int vi : *jobs[q])
		{
			needLane = needLane || m_vehicles[vi].laneLoad;
			for (const Vehicle::Item& it : m_vehicles[vi].items)
				needPre = needPre || it.uniform;
		}
	}
	if (nv == 0)
		return;
	// A response that no load on the lane moves (an in-plane quantity of a
	// flat grillage, the reaction of a free joint) stays zero.
	w.rows.clear();
	for (int r = 0; r < bs; ++r)
	{
		if (blk.live && !blk.live[r])
			continue;
		const double* x = &blk.ilr[(size_t)r * nv];
		int i = 0;
		while (i < nv && x[i] == 0.0)
			++i;
		if (i < nv)
			w.rows.push_back(r);
	}
	const int nr = (int)w.rows.size();
	// A response whose line is the same as one searched before, value for
	// value and of the same lane load kind (the shear or torque at the
	// stations of an element no load stands on), takes its extremes: the
	// search depends on nothing else.
	w.same.assign(nr, -1);
	{
		int size = 16;
		while (size < 2 * nr)
			size *= 2;
		w.lineTable.assign(size, -1);
		w.lineKey.resize(nr);
		for (int q = 0; q < nr; ++q)
		{
			const int r = w.rows[q];
			const double* x = &blk.ilr[(size_t)r * nv];
			const bool shear = blk.shear[r] != 0;
			const std::uint64_t key = LineKey(x, nv, shear);
			w.lineKey[q] = key;
			for (int slot = int(key & (size - 1));; slot = (slot + 1) & (size - 1))
			{
				const int o = w.lineTable[slot];
				if (o < 0)
				{
					w.lineTable[slot] = q;
					break;
				}
				const int ro = w.rows[o];
				if (w.lineKey[o] == key && (blk.shear[ro] != 0) == shear &&
				    std::memcmp(&blk.ilr[(size_t)ro * nv], x, sizeof(double) * nv) == 0)
				{
					w.same[q] = o;
					break;
				}
			}
		}
	}
	// Where each vehicle part keeps its best placements per response.
	int slots = 0;
	w.partSlot.assign(m_plans.size(), -1);
	for (size_t vi = 0; vi < m_plans.size(); ++vi)
		if (m_plans[vi])
		{
			w.partSlot[vi] = slots;
			slots += (int)m_plans[vi]->parts.size();
		}
	w.hints.assign((size_t)slots * bs * 2, -1);
	// Running integrals, for a vehicle with a uniform part, are taken
	// when its search first needs them (most lines never do: the other
	// vehicles' values already rule it out).
	if (needPre)
		w.preT.resize(nv);
	// Each job's vehicles, the heaviest first and the lane loads last: the
	// envelope is the worst of them all, the larger the values found early,
	// the more placements of the others their bounds rule out, and a lane
	// load whose bound cannot beat the values found is not summed at all.
	w.jobOrder.resize(jobs.size());
	for (size_t job = 0; job < jobs.size(); ++job)
	{
		std::vector<int>& o = w.jobOrder[job];
		o = *jobs[job];
		std::stable_sort(o.begin(), o.end(), [this](int a, int b) {
			const bool la = m_vehicles[a].laneLoad, lb = m_vehicles[b].laneLoad;
			if (la != lb)
				return lb;
			return !la && m_plans[a]->weight > m_plans[b]->weight;
		});
	}
	// Per run of load points, the length of lane its intervals span (the
	// bounds of the lane load's areas).
	std::vector<double>& runLength = w.runLength;
	runLength.assign(nv / kRun + 1, 0.0);
	for (int j = 0, k0 = 0; k0 < nv; ++j, k0 += kRun)
		runLength[j] = m_s[std::min(k0 + kRun, nv - 1)] - m_s[k0];
	w.runTop.resize(nv / kRun + 1);
	w.runBot.resize(nv / kRun + 1);
	w.wideTop.resize(nv / (kRun * kRunsWide) + 1);
	w.wideBot.resize(nv / (kRun * kRunsWide) + 1);
	for (int q = 0; q < nr; ++q)
	{
		const int r = w.rows[q];
		if (w.same[q] >= 0)
		{
			const int ro = w.rows[w.same[q]];
			for (size_t job = 0; job < jobs.size(); ++job)
			{
				mxs[job][r] = mxs[job][ro];
				mns[job][r] = mns[job][ro];
			}
			// Its best placements, for the responses that take hints from it.
			for (int slot = 0; slot < slots; ++slot)
				for (int k = 0; k < 2; ++k)
					w.hints[((size_t)slot * bs + r) * 2 + k] = w.hints[((size_t)slot * bs + ro) * 2 + k];
			continue;
		}
		Row row;
		row.il = &blk.ilr[(size_t)r * nv];
		row.shear = blk.shear[r] != 0;
		// The first runs of the largest and least extremes; those extremes
		// kept in registers, not read back from the runs just written
		// (each comparison would wait on the store before it).
		int jTop = 0, jBot = 0;
		double topRun = 0.0, botRun = 0.0;
		for (int j = 0, k0 = 0; k0 < nv; ++j, k0 += kRun)
		{
			double hi, lo;
			if (k0 + kRun <= nv)
			{
				// In pairs, so that the comparisons do not wait on each other.
				const double* y = row.il + k0;
				double h[kRun / 2], l[kRun / 2];
				for (int k = 0; k < kRun / 2; ++k)
				{
					h[k] = std::max(y[2 * k], y[2 * k + 1]);
					l[k] = std::min(y[2 * k], y[2 * k + 1]);
				}
				for (int width = kRun / 4; width > 0; width /= 2)
					for (int k = 0; k < width; ++k)
					{
						h[k] = std::max(h[k], h[k + width]);
						l[k] = std::min(l[k], l[k + width]);
					}
				hi = h[0];
				lo = l[0];
			}
			else
			{
				hi = lo = row.il[k0];
				for (int k = k0 + 1; k < nv; ++k)
				{
					hi = std::max(hi, row.il[k]);
					lo = std::min(lo, row.il[k]);
				}
			}
			w.runTop[j] = hi;
			w.runBot[j] = lo;
			if (j == 0 || hi > topRun)
			{
				topRun = hi;
				jTop = j;
			}
			if (j == 0 || lo < botRun)
			{
				botRun = lo;
				jBot = j;
			}
		}
		row.top = std::max(0.0, w.runTop[jTop]);
		row.bot = std::min(0.0, w.runBot[jBot]);
		row.kTop = int(std::max_element(row.il + jTop * kRun, row.il + std::min(nv, (jTop + 1) * kRun)) - row.il);
		row.kBot = int(std::min_element(row.il + jBot * kRun, row.il + std::min(nv, (jBot + 1) * kRun)) - row.il);
		row.runTop = w.runTop.data();
		row.runBot = w.runBot.data();
		const int runs = (nv + kRun - 1) / kRun;
		for (int g = 0; g * kRunsWide < runs; ++g)
		{
			double hi = w.runTop[g * kRunsWide], lo = w.runBot[g * kRunsWide];
			for (int j = g * kRunsWide + 1; j < std::min(runs, (g + 1) * kRunsWide); ++j)
			{
				hi = std::max(hi, w.runTop[j]);
				lo = std::min(lo, w.runBot[j]);
			}
			w.wideTop[g] = hi;
			w.wideBot[g] = lo;
		}
		row.wideTop = w.wideTop.data();
		row.wideBot = w.wideBot.data();
		row.size = std::max(row.top, -row.bot);
		row.preBuf = needPre ? w.preT.data() : nullptr;
		// Bounds of the positive and negative areas of the line: each run's
		// intervals at the run's (and the next run's) extreme ordinate.
		double posBound = 0.0, negBound = 0.0;
		if (needLane)
		{
			const int runs = (nv + kRun - 1) / kRun;
			for (int j = 0; j < runs; ++j)
			{
				const int jn = std::min(j + 1, runs - 1);
				posBound += runLength[j] * std::max(0.0, std::max(w.runTop[j], w.runTop[jn]));
				negBound += runLength[j] * std::min(0.0, std::min(w.runBot[j], w.runBot[jn]));
			}
		}
		bool summed = false;
		LaneSums sums;
		for (size_t job = 0; job < jobs.size(); ++job)
		{
			double mx = 0.0, mn = 0.0;
			for (int vi : w.jobOrder[job])
			{
				const Vehicle& veh = m_vehicles[vi];
				if (veh.laneLoad)
				{
					const double p = row.shear ? veh.ps : veh.pm;
					if (veh.w >= 0.0 && p >= 0.0)
					{
						const double margin = 1e-9 * (veh.w * (posBound - negBound) + p * row.size);
						if (veh.w * posBound + p * row.top + margin < mx &&
						    veh.w * negBound + p * row.bot - margin > mn)
							continue;
					}
					if (!summed)
					{
						LaneLoadSums<1>(m_s, &row.il, &sums);
						summed = true;
					}
					LaneLoadRow(veh, row, sums, mx, mn);
					continue;
				}
				const VehiclePlan& vp = *m_plans[vi];
				for (size_t k = 0; k < vp.parts.size(); ++k)
				{
					// A like response: the caller's, else the same force one
					// station back, else the response searched before.
					int* hints = &w.hints[((size_t)(w.partSlot[vi] + (int)k) * bs) * 2];
					const int like =
					    blk.like ? blk.like[r] : (r >= kForces ? r - kForces : (q > 0 ? w.rows[q - 1] : -1));
					PartSearch(m_s, veh, vp, k, row, mx, mn, w, like >= 0 ? hints + 2 * like : nullptr, hints + 2 * r)
					    .Run();
				}
			}
			mxs[job][r] = mx;
			mns[job][r] = mn;
		}
	}
}

}  // namespace KelvoCore
