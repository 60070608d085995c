// The placements of each vehicle on a lane and their groups for the pruned
// search, built once per lane before the responses are searched.
#include "VehiclePlan.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace KelvoCore {

namespace EnvelopeSearchDetail {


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

// Terms into the pruned search's array, those of zero weight left out: an
// item standing on a load point gives the next point a weight of 0, whose
// product adds nothing (of finite lines) but the sign of a zero sum, and
// a zero never passes the envelopes, which start from zero.
// Then terms of zero weight up to n: a list of every placement of the
// same length lets the loops of the search run the same count each time,
// and adding a zero product leaves a sum as it is (but for the sign of a
// zero sum).
static void AppendTerms(const std::vector<Term>& t, std::vector<Term>& flat, int n)
{
	int k = 0;
	for (const Term& term : t)
		if (term.w != 0.0)
		{
			flat.push_back(term);
			++k;
		}
	for (; k < n; ++k)
		flat.push_back({0.0, 0, false});
}

static int NonZeroTerms(const std::vector<Term>& t)
{
	return (int)std::count_if(t.begin(), t.end(), [](const Term& term) { return term.w != 0.0; });
}

// The placements' terms in one array, their windows and the load points
// their rear groups can touch (see PrunedPart).
static_assert(sizeof(PrunedPart::Test) == 32, "two placement tests to a cache line");

static void PlacementTables(const std::vector<double>& s, const PlanPart& part, int nItems, int rearStart, PrunedPart& out)
{
	int nFixed = 0, nEnd = 0, nRear = 0;
	for (const Placement& p : part.placements)
	{
		nFixed = std::max(nFixed, NonZeroTerms(p.terms));
		nEnd = std::max({nEnd, NonZeroTerms(p.lo), NonZeroTerms(p.hi)});
	}
	for (const std::vector<Term>& t : part.rear)
		nRear = std::max(nRear, NonZeroTerms(t));
	out.tests.resize(part.placements.size());
	for (size_t i = 0; i < part.placements.size(); ++i)
	{
		const Placement& p = part.placements[i];
		PrunedPart::Test& test = out.tests[i];
		int k = 0;
		for (const std::vector<Term>* t : {&p.terms, &p.lo, &p.hi})
		{
			test.at[k] = (int)out.flat.size();
			AppendTerms(*t, out.flat, k == 0 ? nFixed : (p.window ? nEnd : 0));
			++k;
		}
		test.at[3] = (int)out.flat.size();
		test.first = p.window ? p.first : -1;
		test.last = p.last;
		Range r;
		if (p.window && rearStart >= 0)
		{
			r = Cover(s, p.spots[rearStart].lo, p.spots[rearStart].hi, 1.0);
			for (int t = rearStart + 1; t < nItems; ++t)
				r = Union(r, Cover(s, p.spots[t].lo, p.spots[t].hi, 1.0));
		}
		test.k0 = r.k0;
		test.k1 = r.k0 < 0 ? 0u : (unsigned)r.k1;
		test.off = r.off ? 1u : 0u;
	}
	for (const std::vector<Term>& t : part.rear)
	{
		out.rearAt.push_back((int)out.flat.size());
		AppendTerms(t, out.flat, nRear);
	}
	out.rearAt.push_back((int)out.flat.size());
}

// Member i, whose nItems ranges stand at childItems, joins the last group:
// with bNew it first starts a group of its own, with a copy of its ranges;
// then the group's ranges cover the member's.
static void JoinGroup(std::vector<Cluster>& groups, std::vector<Range>& ranges, int nItems, int i, int childItems,
                      bool bNew)
{
	if (bNew)
	{
		Cluster g;
		g.first = i;
		g.items = (int)ranges.size();
		// The copy is taken one range at a time: a range of the vector may not
		// be inserted into the vector itself.
		ranges.reserve(ranges.size() + (size_t)nItems);
		for (int t = 0; t < nItems; ++t)
			ranges.push_back(ranges[(size_t)(childItems + t)]);
		groups.push_back(g);
	}
	Cluster& g = groups.back();
	for (int t = 0; t < nItems; ++t)
		ranges[g.items + t] = Union(ranges[g.items + t], ranges[childItems + t]);
	g.last = i + 1;
}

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
		const bool bNew = b == 0 || bk.dir != out.buckets[b - 1].dir ||
		                  run != std::max(-1, out.buckets[b - 1].anchor.k0) / kRun ||
		                  (run < 0) != (out.buckets[b - 1].anchor.k0 < 0);
		JoinGroup(out.clusters, out.ranges, nItems, b, bk.items, bNew);
	}
	for (int q = 0; q < (int)out.clusters.size(); ++q)
	{
		const Cluster& cl = out.clusters[q];
		const int dirHere = out.buckets[cl.first].dir;
		const bool bNew =
		    q == 0 || q - out.supers.back().first >= kSuper || out.buckets[out.clusters[q - 1].first].dir != dirHere;
		JoinGroup(out.supers, out.ranges, nItems, q, cl.items, bNew);
	}
	PlacementTables(s, part, nItems, rearStart, out);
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

}  // namespace KelvoCore
