// The moving-load envelopes of the frame solver: the influence lines of
// every response from unit loads at the lanes' load points, searched for
// the worst placement of each vehicle (EnvelopeSearch.cpp).
#include "EnvelopeSearch.h"
#include "SolverImpl.h"

#include <mfc/Processors.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <new>
#include <thread>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace KelvoCore {

namespace {

// Load points of a lane in lane order.  Every element carries its own two
// end points, so a joint inside the lane holds two load points at the same
// lane position: the load on the element before it and the load on the
// element after it.  The influence lines then keep their jumps at joints
// (shear and axial force at the element ends) instead of spreading them.
std::vector<LaneVertex> LaneVertices(const Model& model, const std::vector<ElemData>& elems, const Lane& lane)
{
	std::vector<LaneVertex> vs;
	const int n = (int)lane.elems.size();
	int exitJoint = -1;
	double s = 0.0;
	for (int k = 0; k < n; ++k)
	{
		const int e = lane.elems[k];
		const Element& el = model.elems[e];
		bool forward = true;
		if (exitJoint >= 0 && (el.i == exitJoint || el.j == exitJoint))
			forward = el.i == exitJoint;
		else if (k + 1 < n)
		{
			const Element& nx = model.elems[lane.elems[k + 1]];
			forward = !(el.i == nx.i || el.i == nx.j) || (el.j == nx.i || el.j == nx.j);
		}
		const int entry = forward ? el.i : el.j;
		const double L = elems[e].L;
		if (exitJoint >= 0 && entry != exitJoint)
		{
			const Vec3& p = model.joints[exitJoint].pos;
			const Vec3& q = model.joints[entry].pos;
			const double gap = std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
			s += std::max(gap, 1e-6);
		}
		vs.push_back({s, -1, e, forward ? 0.0 : L});
		const int parts = std::max(1, (int)std::ceil(L / kLoadPointSpacing - 1e-9));
		for (int d = 1; d < parts; ++d)
		{
			const double t = double(d) / parts;
			vs.push_back({s + t * L, -1, e, (forward ? t : 1.0 - t) * L});
		}
		s += L;
		exitJoint = forward ? el.j : el.i;
		vs.push_back({s, -1, e, forward ? L : 0.0});
	}
	return vs;
}

// Storage for the unit-load solutions of a lane (tens of megabytes,
// written once in full before it is read).  Asked of the system in large
// pages where it offers them: in small pages the first write to each of
// them is a fault that costs more than the solve of its values.
double* NewSolutionStore(size_t n)
{
	constexpr size_t kLargePage = size_t(2) << 20;
	const size_t bytes = (n * sizeof(double) + kLargePage - 1) / kLargePage * kLargePage;
	void* p = std::aligned_alloc(kLargePage, bytes);
	if (!p)
		throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
	madvise(p, bytes, MADV_HUGEPAGE);  // advice only: small pages still serve
#endif
	return static_cast<double*>(p);
}

struct SolutionStoreFree
{
	void operator()(double* p) const { std::free(p); }
};

// Values v[0 .. count) of load point i into the lines from response first
// on (ilr[r * nv + i]).
void PutLines(std::vector<double>& ilr, int nv, int first, int count, int i, const double* v)
{
	for (int k = 0; k < count; ++k)
		ilr[(size_t)(first + k) * nv + i] = v[k];
}

// Whether every job names a lane, vehicles and elements that exist (ne
// elements); else the message of the first that does not.
bool EnvelopeJobsValid(const std::vector<Lane>& lanes, int vehicles, const std::vector<LaneJob>& jobs, int ne,
                       std::string& error)
{
	for (const LaneJob& job : jobs)
	{
		if (job.lane < 0 || job.lane >= (int)lanes.size())
		{
			error = Format("A moving load names the missing lane %d", job.lane);
			return false;
		}
		for (int v : job.vehicles)
			if (v < 0 || v >= vehicles)
			{
				error = Format("A moving load names the missing vehicle %d", v);
				return false;
			}
		for (int e : lanes[job.lane].elems)
			if (e < 0 || e >= ne)
			{
				error = Format("A lane names the missing element %d", e);
				return false;
			}
	}
	return true;
}

// The responses of the envelopes in blocks of at most kBlockResponses:
// every joint, then every element.
std::vector<std::vector<ResponseUnit>> EnvelopeBlocks(int nj, int ne)
{
	std::vector<std::vector<ResponseUnit>> blocks;
	std::vector<ResponseUnit> cur;
	int count = 0;
	auto flush = [&]() {
		if (!cur.empty())
			blocks.push_back(cur);
		cur.clear();
		count = 0;
	};
	for (int j = 0; j < nj; ++j)
	{
		if (count + kJointValues > kBlockResponses)
			flush();
		cur.push_back({j, -1});
		count += kJointValues;
	}
	for (int e = 0; e < ne; ++e)
	{
		if (count + kElemValues > kBlockResponses)
			flush();
		cur.push_back({-1, e});
		count += kElemValues;
	}
	flush();
	return blocks;
}

// For the exhaustive search: the bs influence lines of a block (ilr,
// response by response) point by point (il[i * bs + r]) with their running
// integrals over the load points sv (pre, the same layout).
void EnvelopeLinesPointByPoint(const std::vector<double>& sv, int bs, const std::vector<double>& ilr, std::vector<double>& il,
                  std::vector<double>& pre)
{
	const int nv = (int)sv.size();
	il.resize((size_t)nv * bs);
	for (int r = 0; r < bs; ++r)
		for (int i = 0; i < nv; ++i)
			il[(size_t)i * bs + r] = ilr[(size_t)r * nv + i];
	pre.assign((size_t)nv * bs, 0.0);
	for (int i = 0; i + 1 < nv; ++i)
	{
		const double h = 0.5 * (sv[i + 1] - sv[i]);
		const double* a = &il[(size_t)i * bs];
		const double* c = &il[(size_t)(i + 1) * bs];
		const double* p0 = &pre[(size_t)i * bs];
		double* p1 = &pre[(size_t)(i + 1) * bs];
		for (int r = 0; r < bs; ++r)
			p1[r] = p0[r] + h * (a[r] + c[r]);
	}
}

// A block's extremes (mx, mn: its responses in block order) into a job's
// envelope.
void EnvelopeScatter(const std::vector<ResponseUnit>& units, const std::vector<double>& mx,
                     const std::vector<double>& mn, Envelope& env)
{
	int c2 = 0;
	for (const ResponseUnit& u : units)
	{
		double *pmax, *pmin;
		int cnt;
		if (u.joint >= 0)
		{
			pmax = &env.max.joint[(size_t)u.joint * kJointValues];
			pmin = &env.min.joint[(size_t)u.joint * kJointValues];
			cnt = kJointValues;
		}
		else
		{
			pmax = &env.max.elem[(size_t)u.elem * kElemValues];
			pmin = &env.min.elem[(size_t)u.elem * kElemValues];
			cnt = kElemValues;
		}
		for (int k = 0; k < cnt; ++k)
		{
			pmax[k] = mx[c2 + k];
			pmin[k] = mn[c2 + k];
		}
		c2 += cnt;
	}
}

}  // namespace

// The unit-load solutions of a lane's load points (vs, with the fixed-end
// forces fef of a unit load inside an element) into Ut, in column chunks on
// nt worker threads; moved: per equation, whether some load point moves
// it.  False when a solution is not finite.
bool Solver::Impl::SolveLane(const std::vector<LaneVertex>& vs, const std::vector<Vec12>& fef,
                             const std::vector<int>& slot, int nSlots, int nt, Eigen::Map<Eigen::MatrixXd>& Ut,
                             std::vector<char>& moved) const
{
	const Impl& s = *this;
	const int nv = (int)vs.size();
	// Per worker: the columns it found nonzero, and whether it met a
	// value that is not finite.
	std::vector<std::vector<char>> movedBy(nt);
	std::vector<char> badBy(nt, 0);
	{
		const int chunk = (nv + nt - 1) / nt;
		std::vector<std::thread> pool;
		for (int t = 0; t < nt; ++t)
		{
			const int c0 = t * chunk, c1 = std::min(nv, c0 + chunk);
			if (c0 >= c1)
				break;
			// A few columns at a time: the permutation and the triangular
			// sweeps then work on a slice that stays in the cache.  Each
			// column is solved on its own, so the result is the same.
			pool.emplace_back([&, c0, c1, t]() {
				std::vector<double> x;
				std::vector<char> live;
				std::vector<char>& movedSlot = movedBy[t];
				movedSlot.assign(nSlots, 0);
				bool bad = false;
				for (int c = c0; c < c1; c += kSolveColumns)
				{
					const int n = std::min(kSolveColumns, c1 - c);
					// The unit loads straight into the factor's order, on the
					// zeros the solve of the columns before left.
					if (x.size() != (size_t)s.nFree * kSolveColumns)
						x.assign((size_t)s.nFree * kSolveColumns, 0.0);
					for (int k = 0; k < n; ++k)
					{
						const LaneVertex& v = vs[c + k];
						auto at = [&](int eqn) { return s.Permuted(eqn) * kSolveColumns; };
						if (v.joint >= 0)
							s.AddJointLoad(v.joint, V3(0, 0, -1), V3::Zero(), x.data() + k, at);
						else
							s.AddFixedEnd(v.elem, fef[c + k], x.data() + k, at);
					}
					s.SolveColumns(n, x, live, Ut, slot, c, movedSlot.data(), bad);
				}
				badBy[t] = bad;
			});
		}
		for (std::thread& t : pool)
			t.join();
	}
	if (std::find(badBy.begin(), badBy.end(), 1) != badBy.end())
		return false;
	moved.assign(s.nFree, 0);
	for (int eqn = 0; eqn < s.nFree; ++eqn)
		if (slot[eqn] >= 0)
			for (const std::vector<char>& m : movedBy)
				if (!m.empty() && m[slot[eqn]])
					moved[eqn] = 1;
	return true;
}

// The influence lines of joint j (its values from response col of the
// block on): displacements, and at a held joint the reactions.  A free
// joint in global axes is copied from the solutions for the pruned search
// (only the lines the lane moves are written; see InfluenceRows).
void Solver::Impl::JointLines(int j, int col, const LaneInfluence& lane, bool exhaustive, std::vector<double>& ilr,
                              std::vector<char>& shear, std::vector<char>& live) const
{
	const Impl& s = *this;
	const std::vector<LaneVertex>& vs = lane.vs;
	const std::vector<Vec12>& fef = lane.fef;
	const Eigen::Map<Eigen::MatrixXd>& Ut = lane.Ut;
	const std::vector<int>& slot = lane.slot;
	const std::vector<char>& moved = lane.moved;
	const std::vector<char>& jointHeld = lane.jointHeld;
	const int nv = (int)vs.size();
	for (int k = 6; k < 12; ++k)
		shear[col + k] = 1;
	if (!exhaustive && !jointHeld[j] && s.Q[j] == Mat3::Identity())
	{
		// A free joint in global axes: its displacements
		// are the solutions of its equations as they
		// stand; those the lane never moves stay zero.
		for (int k = 0; k < 6; ++k)
		{
			const int eqn = s.eq[6 * j + k];
			if (eqn < 0 || !moved[eqn])
				continue;
			const double* src = Ut.col(slot[eqn]).data();
			std::copy(src, src + nv, &ilr[(size_t)(col + k) * nv]);
			live[col + k] = 1;
		}
		return;
	}
	for (int k = 0; k < (jointHeld[j] ? kJointValues : 6); ++k)
		live[col + k] = 1;
	for (int i = 0; i < nv; ++i)
	{
		const double* ui = Ut.data() + i;
		double o[kJointValues] = {};
		s.JointDisp(j, ui, nullptr, o, nv, slot.data());
		if (!jointHeld[j])
		{
			PutLines(ilr, nv, col, 6, i, o);
			continue;
		}
		V3 f = V3::Zero(), m = V3::Zero();
		for (const auto& [e, end] : s.jointElems[j])
		{
			const ElemData& ed = s.elems[e];
			Vec12 fe = ed.K * s.EndDisp(e, ui, nullptr, nv, slot.data());
			if (vs[i].elem == e)
				fe += fef[i];
			f += ed.R.transpose() * V3(fe.segment<3>(6 * end));
			m += ed.R.transpose() * V3(fe.segment<3>(6 * end + 3));
		}
		if (vs[i].joint == j)
			f -= V3(0, 0, -1);
		s.JointReaction(j, f, m, o);
		PutLines(ilr, nv, col, kJointValues, i, o);
	}
}

// The influence lines of element e's section forces at its stations (from
// response col of the block on).
void Solver::Impl::ElemLines(int e, int col, const LaneInfluence& lane, std::vector<double>& ilr,
                             std::vector<char>& shear, std::vector<char>& live) const
{
	const Impl& s = *this;
	const std::vector<Vec12>& fef = lane.fef;
	const std::vector<LocalLoads>& vload = lane.vload;
	const Eigen::Map<Eigen::MatrixXd>& Ut = lane.Ut;
	const std::vector<int>& slot = lane.slot;
	const std::vector<char>& moved = lane.moved;
	const std::vector<std::vector<int>>& onElem = lane.onElem;
	const int nv = (int)lane.vs.size();
	const ElemData& ed = s.elems[e];
	for (int st = 0; st < kStations; ++st)
	{
		shear[col + st * kForces + 0] = 1;
		shear[col + st * kForces + 3] = 1;
	}
	// Section forces are linear in the end displacements:
	// one 30 x 12 matrix per element times the rows of the
	// solutions, keeping only the degrees of freedom the
	// lane moves and the forces they reach.
	const Element& el = s.model.elems[e];
	Eigen::Matrix<double, kElemValues, 12> A;
	const Mat12 KT = ed.K * ed.Tg;
	for (int a = 0; a < 12; ++a)
	{
		const Vec12 fe = KT.col(a);
		for (int st = 0; st < kStations; ++st)
			ed.Station(fe.head<6>(), nullptr, kStationRatio[st] * ed.L, st == kStations - 1,
			           A.col(a).data() + st * kForces);
	}
	int nAct = 0;
	int actCol[12];
	const double* actRow[12];
	for (int a = 0; a < 12; ++a)
	{
		const int eqn = s.eq[6 * (a < 6 ? el.i : el.j) + a % 6];
		if (eqn >= 0 && moved[eqn])
		{
			actCol[nAct] = a;
			actRow[nAct++] = Ut.col(slot[eqn]).data();
		}
	}
	// Per force: its coefficients and rows, so that a force
	// whose line is built the same way as one station back
	// (shear, torque and axial force of an element no load
	// stands between) copies that line.
	double coefs[kElemValues][12];
	const double* srcs[kElemValues][12];
	int counts[kElemValues];
	for (int o = 0; o < kElemValues; ++o)
	{
		double* coef = coefs[o];
		int& nc = counts[o];
		nc = 0;
		const double** src = srcs[o];
		for (int t = 0; t < nAct; ++t)
			if (A(o, actCol[t]) != 0.0)
			{
				coef[nc] = A(o, actCol[t]);
				src[nc++] = actRow[t];
			}
		double* line = &ilr[(size_t)(col + o) * nv];
		if (nc > 0 && o >= kForces && counts[o - kForces] == nc &&
		    std::equal(coef, coef + nc, coefs[o - kForces]) &&
		    std::equal(src, src + nc, srcs[o - kForces]))
		{
			const double* from = &ilr[(size_t)(col + o - kForces) * nv];
			std::copy(from, from + nv, line);
			live[col + o] = 1;
			continue;
		}
		if (nc == 0)
		{
			// Only the loads on the element itself move it.
			if (!onElem[e].empty())
			{
				std::fill(line, line + nv, 0.0);
				live[col + o] = 1;
			}
			continue;
		}
		live[col + o] = 1;
		// Two load points at a time; each value takes the
		// same products and additions in the same order.
		Eigen::Map<Eigen::ArrayXd> out(line, nv);
		out = coef[0] * Eigen::Map<const Eigen::ArrayXd>(src[0], nv);
		for (int t = 1; t < nc; ++t)
			out += coef[t] * Eigen::Map<const Eigen::ArrayXd>(src[t], nv);
	}
	// Load points on the element itself: the load between
	// the stations.
	for (int i : onElem[e])
	{
		Vec12 fe = ed.K * s.EndDisp(e, Ut.data() + i, nullptr, nv, slot.data());
		fe += fef[i];
		double o[kElemValues];
		for (int st = 0; st < kStations; ++st)
			ed.Station(fe.head<6>(), &vload[i], kStationRatio[st] * ed.L, st == kStations - 1,
			           o + st * kForces);
		PutLines(ilr, nv, col, kElemValues, i, o);
	}
}

// The influence lines of a block of responses on one lane, response by
// response (ilr[r * nv + i]), with per response whether the lane load takes
// its shear concentrated load, whether the line was written (live) and the
// response whose best placements are tried first (like).  Returns the
// block's number of responses.
int Solver::Impl::InfluenceRows(const std::vector<ResponseUnit>& units, const LaneInfluence& lane, bool exhaustive,
                                std::vector<double>& ilr, std::vector<char>& shear, std::vector<char>& live,
                                std::vector<int>& like) const
{
	const int nv = (int)lane.vs.size();
	int bs = 0;
	for (const ResponseUnit& u : units)
		bs += u.joint >= 0 ? kJointValues : kElemValues;
	// Influence lines response by response: ilr[r * nv + i].
	// The pruned search reads only the rows written here (live);
	// the exhaustive one reads them all.
	if (exhaustive)
		ilr.assign((size_t)nv * bs, 0.0);
	else
		ilr.resize((size_t)nv * bs);
	shear.assign(bs, 0);
	live.assign(bs, 0);
	// The response whose best placements are tried first: the
	// same value of the joint before, the same force one station
	// back (at the first station, of the element before).
	like.assign(bs, -1);
	{
		int c = 0, prevJoint = -1, prevElem = -1;
		for (const ResponseUnit& u : units)
		{
			if (u.joint >= 0)
			{
				for (int k = 0; k < kJointValues && prevJoint >= 0; ++k)
					like[c + k] = prevJoint + k;
				prevJoint = c;
				c += kJointValues;
				continue;
			}
			for (int o = 0; o < kElemValues; ++o)
				like[c + o] = o >= kForces ? c + o - kForces
				                           : (prevElem >= 0 ? prevElem + o + kElemValues - kForces : -1);
			prevElem = c;
			c += kElemValues;
		}
	}
	int col = 0;
	for (const ResponseUnit& u : units)
	{
		if (u.joint >= 0)
		{
			JointLines(u.joint, col, lane, exhaustive, ilr, shear, live);
			col += kJointValues;
		}
		else
		{
			ElemLines(u.elem, col, lane, ilr, shear, live);
			col += kElemValues;
		}
	}
	return bs;
}

bool Solver::Envelopes(const std::vector<Lane>& lanes, const std::vector<Vehicle>& vehicles,
                       const std::vector<LaneJob>& jobs, std::vector<Envelope>& out, std::string& error)
{
	Impl& s = *m_impl;
	if (!s.ready)
	{
		error = "The model is not prepared";
		return false;
	}
	const auto t0 = std::chrono::steady_clock::now();
	const double cpu0 = ProcessSeconds();
	const int nj = s.NJ(), ne = s.NE();
	const size_t nJointVals = (size_t)nj * kJointValues;
	out.assign(jobs.size(), Envelope());
	for (Envelope& env : out)
	{
		env.max.joint.assign(nJointVals, 0.0);
		env.min.joint.assign(nJointVals, 0.0);
		env.max.elem.assign((size_t)ne * kElemValues, 0.0);
		env.min.elem.assign((size_t)ne * kElemValues, 0.0);
	}
	if (!EnvelopeJobsValid(lanes, (int)vehicles.size(), jobs, ne, error))
		return false;
	const std::vector<std::vector<ResponseUnit>> blocks = EnvelopeBlocks(nj, ne);
	std::vector<char> jointHeld(nj, 0);
	for (int j = 0; j < nj; ++j)
		for (int k = 0; k < 6; ++k)
			if (s.eq[6 * j + k] == -1)
				jointHeld[j] = 1;

	// The unit-load solutions of one lane at a time, in one store kept
	// from lane to lane: the lanes of a girder system are alike in length,
	// and a fresh store of this size costs the system a page fault for
	// every few hundred values before the first one is written.
	std::unique_ptr<double[], SolutionStoreFree> utStore;
	size_t utCapacity = 0;
	// The placements of the vehicles, kept from lane to lane while the
	// load points and vehicles stay the same (the girders of a straight
	// bridge): they depend on nothing else.
	std::vector<double> searchS;
	std::vector<int> searchUsed;
	std::unique_ptr<LaneSearch> search;
	for (int lane = 0; lane < (int)lanes.size(); ++lane)
	{
		std::vector<int> myJobs;
		for (int k = 0; k < (int)jobs.size(); ++k)
			if (jobs[k].lane == lane)
				myJobs.push_back(k);
		if (myJobs.empty() || lanes[lane].elems.empty())
			continue;
		const std::vector<LaneVertex> vs = LaneVertices(s.model, s.elems, lanes[lane]);
		const int nv = (int)vs.size();
		std::vector<double> sv(nv);
		for (int i = 0; i < nv; ++i)
			sv[i] = vs[i].s;
		// Unit downward load at every load point: a joint load, or the
		// fixed-end forces of the element that carries it.
		std::vector<Vec12> fef(nv, Vec12::Zero());
		std::vector<LocalLoads> vload(nv);
		for (int i = 0; i < nv; ++i)
		{
			const LaneVertex& v = vs[i];
			if (v.joint >= 0)
				continue;
			const ElemData& ed = s.elems[v.elem];
			vload[i].points.push_back({v.a, ed.R * V3(0, 0, -1), V3::Zero()});
			fef[i] = ed.FixedEnd(vload[i]);
		}
		int nt = m_threads > 0 ? m_threads : std::min(AfxGetUsableProcessorCount(), kMaxThreads);
		nt = std::max(nt, 1);
		// The unit-load solutions, in column chunks on the worker threads,
		// kept load point by load point for each equation (Ut(i, eqn)):
		// the influence rows of a joint or element then read a few
		// contiguous rows instead of one value from every column.
		int nSlots = 0;
		const std::vector<int> slot = s.ReachedSlots(vs, fef, nSlots);
		const size_t utSize = (size_t)nv * nSlots;
		if (utSize > utCapacity)
		{
			utStore.reset();
			utStore.reset(NewSolutionStore(utSize));
			utCapacity = utSize;
		}
		Eigen::Map<Eigen::MatrixXd> Ut(utStore.get(), nv, nSlots);
		// Equations the lane's loads move (a flat grillage under vertical
		// loads leaves its in-plane ones at zero), as the solves found them;
		// the load points standing on each element.
		std::vector<char> moved;
		if (!s.SolveLane(vs, fef, slot, nSlots, nt, Ut, moved))
		{
			error = "The influence lines are not finite";
			return false;
		}
		std::vector<std::vector<int>> onElem(ne);
		for (int i = 0; i < nv; ++i)
			if (vs[i].elem >= 0)
				onElem[vs[i].elem].push_back(i);
		// The placements of the lane's vehicles, and each job's vehicles.
		std::vector<int> used;
		std::vector<const std::vector<int>*> jobVehicles;
		for (int k : myJobs)
		{
			used.insert(used.end(), jobs[k].vehicles.begin(), jobs[k].vehicles.end());
			jobVehicles.push_back(&jobs[k].vehicles);
		}
		if (!search || sv != searchS || used != searchUsed)
		{
			search.reset();
			searchS = sv;
			searchUsed = used;
			search = std::make_unique<LaneSearch>(searchS, vehicles, searchUsed);
		}
		const LaneInfluence influence{vs, fef, vload, Ut, slot, moved, onElem, jointHeld};

		std::atomic<size_t> nextBlock{0};
		auto work = [&]() {
			std::vector<double> il, ilr, pre;
			std::vector<std::vector<double>> mx, mn;
			std::vector<char> shear, live;
			std::vector<int> like;
			const LaneSearch::ScratchPtr scratch = LaneSearch::NewScratch();
			for (;;)
			{
				const size_t b = nextBlock.fetch_add(1);
				if (b >= blocks.size())
					break;
				const std::vector<ResponseUnit>& units = blocks[b];
				const int bs = s.InfluenceRows(units, influence, m_exhaustive, ilr, shear, live, like);
				InfluenceBlock block;
				block.rows = bs;
				block.ilr = ilr.data();
				block.shear = shear.data();
				block.live = live.data();
				block.like = like.data();
				if (m_exhaustive)
				{
					EnvelopeLinesPointByPoint(sv, bs, ilr, il, pre);
					block.il = il.data();
					block.pre = pre.data();
					search->Exhaustive(block, jobVehicles, mx, mn, *scratch);
				}
				else
					search->Pruned(block, jobVehicles, mx, mn, *scratch);
				for (size_t q = 0; q < myJobs.size(); ++q)
					EnvelopeScatter(units, mx[q], mn[q], out[myJobs[q]]);
			}
		};
		nt = std::clamp(nt, 1, std::max(1, (int)blocks.size()));
		std::vector<std::thread> pool;
		for (int t = 1; t < nt; ++t)
			pool.emplace_back(work);
		work();
		for (std::thread& t : pool)
			t.join();
	}
	m_timing.envelope = Seconds(t0);
	m_timing.envelopeCpu = ProcessSeconds() - cpu0;
	return true;
}

}  // namespace KelvoCore
