#include "FrameCore.h"
#include "EnvelopeSearch.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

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

using Mat3 = Eigen::Matrix3d;
using Mat6 = Eigen::Matrix<double, 6, 6>;
using Mat12 = Eigen::Matrix<double, 12, 12>;
using Vec6 = Eigen::Matrix<double, 6, 1>;
using Vec12 = Eigen::Matrix<double, 12, 1>;
using V3 = Eigen::Vector3d;

// A member whose local 1 axis lies within this angle of the Z axis is
// vertical (SAP2000's rule for the default local 2 axis).
constexpr double kVerticalTolerance = 1e-3;
// A pivot below this share of its diagonal term means the structure is a
// mechanism at that degree of freedom (all significant digits lost).
constexpr double kPivotRatio = 1e-11;
// Gauss-Legendre points per integration piece; tapered members are cut
// into kTaperPieces pieces besides the cuts at the loads.
constexpr int kGauss = 6;
constexpr int kTaperPieces = 8;
// Load points along a lane: the element ends and inner points that cut each
// element into equal parts no longer than this (m); the influence lines
// are linear between load points.
constexpr double kLoadPointSpacing = 0.4;
// Unit-load columns solved together (a slice of the solution that fits
// the cache).
constexpr int kSolveColumns = 8;
// Responses handled together in one block of the envelope search.
constexpr int kBlockResponses = 192;
// Worker threads when the caller leaves the choice (each keeps about 3 MB
// of influence lines and search tables).
constexpr int kMaxThreads = 16;

const double kGaussX[kGauss] = {-0.9324695142031521, -0.6612093864662645, -0.2386191860831969,
                                0.2386191860831969,  0.6612093864662645,  0.9324695142031521};
const double kGaussW[kGauss] = {0.1713244923791704, 0.3607615730481386, 0.4679139345726910,
                                0.4679139345726910, 0.3607615730481386, 0.1713244923791704};

const char* const kDofName[6] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};

V3 ToV3(const Vec3& v) { return V3(v.x, v.y, v.z); }

double Seconds(std::chrono::steady_clock::time_point t0)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Processor time of the whole process (every thread).
double ProcessSeconds()
{
	return double(std::clock()) / CLOCKS_PER_SEC;
}

std::string Format(const char* fmt, int a, const char* b = "")
{
	char buf[256];
	std::snprintf(buf, sizeof buf, fmt, a, b);
	return buf;
}

struct LocalPoint
{
	double a;
	V3 f, m;
};

struct LocalDist
{
	double a, b;
	V3 fa, fb, ma, mb;
	V3 F(double s) const { return b > a ? V3(fa + (fb - fa) * ((s - a) / (b - a))) : fa; }
	V3 M(double s) const { return b > a ? V3(ma + (mb - ma) * ((s - a) / (b - a))) : ma; }
};

struct LocalLoads
{
	std::vector<LocalPoint> points;
	std::vector<LocalDist> dists;
	bool Empty() const { return points.empty() && dists.empty(); }
};

// Resultant force, and moment about the point x, of the loads lying in
// (lo, hi] (points) and [lo, hi] (distributed) of the member axis.
void LoadResultant(const LocalLoads& loads, double x, double lo, double hi, bool includeLo,
                   V3& force, V3& moment)
{
	force.setZero();
	moment.setZero();
	for (const LocalPoint& p : loads.points)
	{
		const bool inside = (includeLo ? p.a >= lo : p.a > lo) && p.a <= hi;
		if (!inside)
			continue;
		force += p.f;
		moment += p.m + V3(1, 0, 0).cross(p.f) * (p.a - x);
	}
	for (const LocalDist& d : loads.dists)
	{
		const double s0 = std::max(d.a, lo);
		const double s1 = std::min(d.b, hi);
		if (s1 <= s0)
			continue;
		const double h = s1 - s0;
		const double sm = 0.5 * (s0 + s1);
		const V3 f0 = d.F(s0), f1 = d.F(s1), fm = d.F(sm);
		force += (f0 + f1) * (0.5 * h);
		// (s - x) f(s) is quadratic: Simpson's rule is exact.
		const V3 g = (f0 * (s0 - x) + fm * (4.0 * (sm - x)) + f1 * (s1 - x)) * (h / 6.0);
		moment += V3(1, 0, 0).cross(g);
		moment += (d.M(s0) + d.M(s1)) * (0.5 * h);
	}
}

struct ElemData
{
	double L = 0.0;
	Mat3 R;        // rows: local axes in global coordinates
	Mat12 K;       // local stiffness
	Mat12 Tg;      // joint-frame end displacements -> local end displacements
	Mat6 Kjj;      // stiffness of the j end of the cantilever fixed at i
	Mat6 Gamma;    // rigid motion of the j end from the i end
	bool tapered = false;
	Element src;

	// Rigidities at x: EA, GK, EI22, EI33.  A tapered member has A and K
	// linear along it and (I)^(1/n) linear (SAP2000's EI variation codes).
	void Rigidity(double x, double& ea, double& gk, double& ei22, double& ei33) const
	{
		const Section& a = src.secI;
		if (!tapered)
		{
			ea = src.E * a.A;
			gk = src.G * a.K;
			ei22 = src.E * a.I22;
			ei33 = src.E * a.I33;
			return;
		}
		const Section& b = src.secJ;
		const double t = L > 0.0 ? x / L : 0.0;
		auto lin = [t](double u, double v) { return u + (v - u) * t; };
		auto pw = [t](double u, double v, int n) {
			if (n <= 1)
				return u + (v - u) * t;
			const double ru = std::pow(std::max(u, 0.0), 1.0 / n), rv = std::pow(std::max(v, 0.0), 1.0 / n);
			return std::pow(ru + (rv - ru) * t, n);
		};
		ea = src.E * lin(a.A, b.A);
		gk = src.G * lin(a.K, b.K);
		ei22 = src.E * pw(a.I22, b.I22, src.n22);
		ei33 = src.E * pw(a.I33, b.I33, src.n33);
	}

	std::vector<double> Cuts(const LocalLoads* loads) const
	{
		std::vector<double> cuts = {0.0, L};
		if (tapered)
			for (int k = 1; k < kTaperPieces; ++k)
				cuts.push_back(L * k / kTaperPieces);
		if (loads)
		{
			for (const LocalPoint& p : loads->points)
				cuts.push_back(p.a);
			for (const LocalDist& d : loads->dists)
			{
				cuts.push_back(d.a);
				cuts.push_back(d.b);
			}
		}
		std::sort(cuts.begin(), cuts.end());
		std::vector<double> out;
		for (double c : cuts)
		{
			c = std::clamp(c, 0.0, L);
			if (out.empty() || c - out.back() > 1e-12 * std::max(1.0, L))
				out.push_back(c);
		}
		return out;
	}

	// Tip flexibility (loads == null) or tip displacement under the loads
	// of the cantilever fixed at i.
	void Integrate(const LocalLoads* loads, Mat6* flex, Vec6* tip) const
	{
		if (flex)
			flex->setZero();
		if (tip)
			tip->setZero();
		const std::vector<double> cuts = Cuts(loads);
		for (size_t p = 0; p + 1 < cuts.size(); ++p)
		{
			const double x0 = cuts[p], x1 = cuts[p + 1];
			const double half = 0.5 * (x1 - x0), mid = 0.5 * (x0 + x1);
			for (int g = 0; g < kGauss; ++g)
			{
				const double x = mid + half * kGaussX[g];
				const double w = half * kGaussW[g];
				double ea, gk, ei22, ei33;
				Rigidity(x, ea, gk, ei22, ei33);
				const double l = L - x;
				if (flex)
				{
					Mat6& F = *flex;
					F(0, 0) += w / ea;
					F(3, 3) += w / gk;
					// M2 = P5 - l P3, M3 = P6 + l P2
					F(2, 2) += w * l * l / ei22;
					F(2, 4) -= w * l / ei22;
					F(4, 2) -= w * l / ei22;
					F(4, 4) += w / ei22;
					F(1, 1) += w * l * l / ei33;
					F(1, 5) += w * l / ei33;
					F(5, 1) += w * l / ei33;
					F(5, 5) += w / ei33;
				}
				if (tip && loads)
				{
					V3 force, moment;
					LoadResultant(*loads, x, x, L, false, force, moment);
					const double n = force(0), t = moment(0), m2 = moment(1), m3 = moment(2);
					Vec6& d = *tip;
					d(0) += w * n / ea;
					d(1) += w * l * m3 / ei33;
					d(2) -= w * l * m2 / ei22;
					d(3) += w * t / gk;
					d(4) += w * m2 / ei22;
					d(5) += w * m3 / ei33;
				}
			}
		}
	}

	// Forces the joints exert on the member when both ends are held, local.
	Vec12 FixedEnd(const LocalLoads& loads) const
	{
		Vec6 d0;
		Integrate(&loads, nullptr, &d0);
		const Vec6 rj = -Kjj * d0;
		V3 force, moment;
		LoadResultant(loads, 0.0, 0.0, L, true, force, moment);
		Vec12 f;
		const V3 fj = rj.head<3>(), mj = rj.tail<3>();
		f.segment<3>(0) = -force - fj;
		f.segment<3>(3) = -moment - (mj + V3(L, 0, 0).cross(fj));
		f.segment<6>(6) = rj;
		return f;
	}

	// Six section forces at x from the local i-end forces and the loads.
	void Station(const Vec6& fi, const LocalLoads* loads, double x, bool last, double* out) const
	{
		V3 q = -fi.head<3>();
		V3 m = -fi.tail<3>() + V3(x, 0, 0).cross(fi.head<3>());
		if (loads && !loads->Empty())
		{
			V3 force, moment;
			LocalLoads part;
			for (const LocalPoint& p : loads->points)
				if (p.a < x || (last && p.a <= x + 1e-12))
					part.points.push_back(p);
			part.dists = loads->dists;
			LoadResultant(part, x, 0.0, x, true, force, moment);
			q -= force;
			m -= moment;
		}
		out[0] = -q(1);
		out[1] = m(2);
		out[2] = q(0);
		out[3] = q(2);
		out[4] = m(1);
		out[5] = m(0);
	}
};

// A load point of a moving-load lane.
struct LaneVertex
{
	double s = 0.0;   // lane coordinate (m)
	int joint = -1;   // load at a joint
	int elem = -1;    // or inside an element
	double a = 0.0;   // metres from the element's joint i
};

}  // namespace

struct Solver::Impl
{
	const Model& model;
	std::vector<ElemData> elems;
	std::vector<std::vector<std::pair<int, int>>> jointElems;  // (element, end 0/1)
	std::vector<Mat3> Q;        // joint frame -> global
	std::vector<int> eq;        // per dof: >= 0 equation, -1 restrained, -2 inactive
	std::vector<int> pres;      // per restrained dof: index into the prescribed vector
	int nFree = 0, nPres = 0;
	Eigen::SparseMatrix<double> Kff, Kfp;
	Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt;
	// Per equation of the factor (permuted order): the last equation of the
	// independent part of the structure it belongs to (the root of its tree
	// of elimination).  A load that reaches no equation of a part leaves
	// the whole part at zero: a flat grillage's in-plane equations under
	// vertical loads.
	std::vector<int> root;
	bool ready = false;

	explicit Impl(const Model& m) : model(m) {}

	int NJ() const { return (int)model.joints.size(); }
	int NE() const { return (int)model.elems.size(); }

	LocalLoads ToLocal(int e, const std::vector<const PointLoad*>& pts,
	                   const std::vector<const DistLoad*>& ds) const
	{
		const ElemData& ed = elems[e];
		LocalLoads l;
		for (const PointLoad* p : pts)
			l.points.push_back({p->a, ed.R * ToV3(p->f), ed.R * ToV3(p->m)});
		for (const DistLoad* d : ds)
			l.dists.push_back({d->a, d->b, ed.R * ToV3(d->fa), ed.R * ToV3(d->fb), ed.R * ToV3(d->ma),
			                   ed.R * ToV3(d->mb)});
		return l;
	}

	bool BuildElements(std::string& error)
	{
		elems.resize(NE());
		jointElems.assign(NJ(), {});
		for (int e = 0; e < NE(); ++e)
		{
			const Element& el = model.elems[e];
			ElemData& ed = elems[e];
			ed.src = el;
			ed.tapered = el.tapered;
			if (el.i < 0 || el.j < 0 || el.i >= NJ() || el.j >= NJ() || el.i == el.j)
			{
				error = Format("Element %d: its joints are missing or equal", e);
				return false;
			}
			const V3 pi = ToV3(model.joints[el.i].pos), pj = ToV3(model.joints[el.j].pos);
			const V3 d = pj - pi;
			ed.L = d.norm();
			if (!(ed.L > 0.0) || !std::isfinite(ed.L))
			{
				error = Format("Element %d: zero length", e);
				return false;
			}
			auto bad = [](const Section& s) {
				return !(s.A > 0.0) || !(s.I33 > 0.0) || !(s.I22 > 0.0) || !(s.K > 0.0) ||
				       !std::isfinite(s.A + s.I33 + s.I22 + s.K);
			};
			if (bad(el.secI) || (el.tapered && bad(el.secJ)) || !(el.E > 0.0) || !(el.G > 0.0))
			{
				error = Format("Element %d: section or material without stiffness", e);
				return false;
			}
			const V3 e1 = d / ed.L;
			V3 e2;
			if (std::sqrt(e1.x() * e1.x() + e1.y() * e1.y()) < kVerticalTolerance)
				e2 = V3(1, 0, 0) - e1 * e1.x();
			else
				e2 = V3(0, 0, 1) - e1 * e1.z();
			e2.normalize();
			const V3 e3 = e1.cross(e2);
			ed.R.row(0) = e1;
			ed.R.row(1) = e2;
			ed.R.row(2) = e3;

			Mat6 F;
			ed.Integrate(nullptr, &F, nullptr);
			ed.Kjj = F.inverse();
			ed.Gamma.setIdentity();
			ed.Gamma(1, 5) = ed.L;
			ed.Gamma(2, 4) = -ed.L;
			ed.K.block<6, 6>(0, 0) = ed.Gamma.transpose() * ed.Kjj * ed.Gamma;
			ed.K.block<6, 6>(0, 6) = -ed.Gamma.transpose() * ed.Kjj;
			ed.K.block<6, 6>(6, 0) = -ed.Kjj * ed.Gamma;
			ed.K.block<6, 6>(6, 6) = ed.Kjj;
			if (!ed.K.allFinite())
			{
				error = Format("Element %d: stiffness is not finite", e);
				return false;
			}
			ed.Tg.setZero();
			for (int b = 0; b < 4; ++b)
			{
				const int jt = b < 2 ? el.i : el.j;
				ed.Tg.block<3, 3>(3 * b, 3 * b) = ed.R * Q[jt];
			}
			jointElems[el.i].push_back({e, 0});
			jointElems[el.j].push_back({e, 1});
		}
		return true;
	}

	bool Number(std::string& error)
	{
		const int nd = 6 * NJ();
		std::vector<int> parent(nd);
		for (int g = 0; g < nd; ++g)
			parent[g] = g;
		auto find = [&parent](int g) {
			while (parent[g] != g)
				g = parent[g] = parent[parent[g]];
			return g;
		};
		std::vector<char> connected(NJ(), 0);
		for (const Element& el : model.elems)
			connected[el.i] = connected[el.j] = 1;
		for (const Equal& c : model.equals)
		{
			if (c.master < 0 || c.slave < 0 || c.master >= NJ() || c.slave >= NJ())
			{
				error = Format("Constraint between missing joints (joint %d)", std::max(c.master, c.slave));
				return false;
			}
			for (int k = 0; k < 6; ++k)
				if (c.dof[k])
				{
					const int a = find(6 * c.master + k), b = find(6 * c.slave + k);
					if (a != b)
						parent[b] = a;
				}
			connected[c.master] = connected[c.slave] = connected[c.master] || connected[c.slave];
		}
		std::vector<char> restrained(nd, 0);
		for (int j = 0; j < NJ(); ++j)
			for (int k = 0; k < 6; ++k)
				if (model.joints[j].restraint[k])
					restrained[find(6 * j + k)] = 1;
		eq.assign(nd, -2);
		pres.assign(nd, -1);
		std::vector<int> repEq(nd, -3);
		nFree = nPres = 0;
		for (int j = 0; j < NJ(); ++j)
		{
			for (int k = 0; k < 6; ++k)
			{
				const int g = 6 * j + k;
				if (!connected[j])
					continue;  // a joint that no member touches carries nothing
				if (model.joints[j].restraint[k])
				{
					eq[g] = -1;
					pres[g] = nPres++;
					continue;
				}
				const int r = find(g);
				if (restrained[r])
				{
					// follows a restrained degree of freedom: held with it
					eq[g] = -1;
					pres[g] = nPres++;
					continue;
				}
				if (repEq[r] == -3)
					repEq[r] = nFree++;
				eq[g] = repEq[r];
			}
		}
		return true;
	}

	void ScatterElem(int e, const Mat12& Kj, std::vector<Eigen::Triplet<double>>& tf,
	                 std::vector<Eigen::Triplet<double>>& tp) const
	{
		const Element& el = model.elems[e];
		int g[12];
		for (int a = 0; a < 12; ++a)
			g[a] = 6 * (a < 6 ? el.i : el.j) + a % 6;
		for (int a = 0; a < 12; ++a)
		{
			const int ra = eq[g[a]];
			if (ra < 0)
				continue;
			for (int b = 0; b < 12; ++b)
			{
				const double v = Kj(a, b);
				if (v == 0.0)
					continue;
				const int cb = eq[g[b]];
				if (cb >= 0)
					tf.emplace_back(ra, cb, v);
				else if (cb == -1)
					tp.emplace_back(ra, pres[g[b]], v);
			}
		}
	}

	std::string DofText(int eqn) const
	{
		for (int g = 0; g < (int)eq.size(); ++g)
			if (eq[g] == eqn)
				return Format("Unstable structure at joint %d, %s", g / 6, kDofName[g % 6]);
		return "Unstable structure";
	}

	// Solutions of the columns of F (nFree x kSolveColumns) into rows r0 ..
	// r0 + n - 1 of Ut (one column per equation the loads can reach: the
	// equation's column is slot[eqn]; see ReachedSlots).  The same steps as
	// the factorisation's own solve, column by column in the same order, so
	// the values are the same; the factor is swept once for all the
	// columns, which the inner loops take together.  As the values are
	// stored, movedSlot[column] is set for a column with a nonzero value and
	// bad for a value that is not finite, so no later pass reads them all.
	// x: scratch.
	void SolveColumns(const Eigen::MatrixXd& F, int n, std::vector<double>& x, std::vector<char>& live,
	                  Eigen::Map<Eigen::MatrixXd>& Ut, const std::vector<int>& slot, int r0, char* movedSlot,
	                  bool& bad) const
	{
		constexpr int nc = kSolveColumns;
		static_assert(nc % 2 == 0, "the columns are swept in pairs");
		// Two columns in one register: the same operations on each.
		typedef double Pair __attribute__((vector_size(16)));
		typedef long long PairMask __attribute__((vector_size(16)));
		auto LoadPair = [](const double* a) {
			Pair r;
			std::memcpy(&r, a, sizeof r);
			return r;
		};
		auto StorePair = [](double* a, Pair r) { std::memcpy(a, &r, sizeof r); };
		const Eigen::SparseMatrix<double>& L = ldlt.matrixL().nestedExpression();
		const Eigen::VectorXd& D = ldlt.vectorD();
		const int* P = ldlt.permutationP().size() > 0 ? ldlt.permutationP().indices().data() : nullptr;
		const int* Pinv = ldlt.permutationPinv().size() > 0 ? ldlt.permutationPinv().indices().data() : nullptr;
		x.resize((size_t)nFree * nc);
		for (int k = 0; k < nFree; ++k)
		{
			const int to = P ? P[k] : k;
			for (int c = 0; c < nc; ++c)
				x[(size_t)to * nc + c] = F(k, c);
		}
		const int* outer = L.outerIndexPtr();
		const int* inner = L.innerIndexPtr();
		const int* count = L.innerNonZeroPtr();
		const double* val = L.valuePtr();
		auto span = [&](int i, int& p0, int& p1) {
			p0 = outer[i];
			p1 = count ? p0 + count[i] : outer[i + 1];
			while (p0 < p1 && inner[p0] <= i)
				++p0;
		};
		live.assign(nFree, 0);
		for (int i = 0; i < nFree; ++i)
		{
			int p0, p1;
			span(i, p0, p1);
			// A zero entry skips its column, as the factorisation's solve
			// does; the columns two at a time.
			Pair tp[nc / 2];
			PairMask keep[nc / 2], any = {0, 0};
			for (int c = 0; c < nc / 2; ++c)
			{
				tp[c] = LoadPair(&x[(size_t)i * nc + 2 * c]);
				keep[c] = tp[c] != 0.0;
				any |= keep[c];
			}
			if (!(any[0] | any[1]))
				continue;
			live[root[i]] = 1;
			for (int p = p0; p < p1; ++p)
			{
				double* row = &x[(size_t)inner[p] * nc];
				const double v = val[p];
				for (int c = 0; c < nc / 2; ++c)
				{
					const Pair r = LoadPair(row + 2 * c), d = r - tp[c] * v;
					StorePair(row + 2 * c, (Pair)(((PairMask)d & keep[c]) | ((PairMask)r & ~keep[c])));
				}
			}
		}
		for (int i = 0; i < nFree; ++i)
		{
			const double inv = 1.0 / D(i);
			for (int c = 0; c < nc; ++c)
				x[(size_t)i * nc + c] = inv * x[(size_t)i * nc + c];
		}
		for (int i = nFree - 1; i >= 0; --i)
		{
			// A part the loads never reached stays zero.
			if (!live[root[i]])
				continue;
			int p0, p1;
			span(i, p0, p1);
			static_assert(nc == 8, "four pairs of columns");
			double* xi = &x[(size_t)i * nc];
			Pair t0 = LoadPair(xi), t1 = LoadPair(xi + 2), t2 = LoadPair(xi + 4), t3 = LoadPair(xi + 6);
			for (int p = p0; p < p1; ++p)
			{
				const double* row = &x[(size_t)inner[p] * nc];
				const double v = val[p];
				t0 -= v * LoadPair(row);
				t1 -= v * LoadPair(row + 2);
				t2 -= v * LoadPair(row + 4);
				t3 -= v * LoadPair(row + 6);
			}
			StorePair(xi, t0);
			StorePair(xi + 2, t1);
			StorePair(xi + 4, t2);
			StorePair(xi + 6, t3);
		}
		for (int k = 0; k < nFree; ++k)
		{
			const int to = slot[Pinv ? Pinv[k] : k];
			if (to < 0)
				continue;
			const double* xk = &x[(size_t)k * nc];
			bool nonzero = false, finite = true;
			for (int c = 0; c < n; ++c)
			{
				const double v = xk[c];
				Ut(r0 + c, to) = v;
				nonzero = nonzero || v != 0.0;
				finite = finite && v <= std::numeric_limits<double>::max() && v >= -std::numeric_limits<double>::max();
			}
			if (nonzero)
				movedSlot[to] = 1;
			if (!finite)
				bad = true;
		}
	}

	// Where the unit-load solutions of a lane keep each equation: only the
	// parts of the structure (trees of elimination) that a load point's
	// right-hand side reaches get a column; the solution of every other
	// equation is zero for every load point (a flat grillage under vertical
	// loads leaves its in-plane half there), so it needs no store.  A part
	// is reached exactly when the solve finds a nonzero in it: its first
	// nonzero entry stays as it is until the solve eliminates it.
	std::vector<int> ReachedSlots(const std::vector<LaneVertex>& vs, const std::vector<Vec12>& fef, int& nSlots) const
	{
		const int* P = ldlt.permutationP().size() > 0 ? ldlt.permutationP().indices().data() : nullptr;
		std::vector<char> reached(nFree, 0);
		std::vector<double> col(nFree, 0.0);
		int touched[12];
		for (size_t i = 0; i < vs.size(); ++i)
		{
			const LaneVertex& v = vs[i];
			int nt = 0;
			if (v.joint >= 0)
			{
				AddJointLoad(v.joint, V3(0, 0, -1), V3::Zero(), col.data());
				for (int k = 0; k < 6; ++k)
					touched[nt++] = eq[6 * v.joint + k];
			}
			else
			{
				AddFixedEnd(v.elem, fef[i], col.data());
				const Element& el = model.elems[v.elem];
				for (int a = 0; a < 12; ++a)
					touched[nt++] = eq[6 * (a < 6 ? el.i : el.j) + a % 6];
			}
			for (int t = 0; t < nt; ++t)
			{
				const int r = touched[t];
				if (r < 0)
					continue;
				if (col[r] != 0.0)
					reached[root[P ? P[r] : r]] = 1;
				col[r] = 0.0;
			}
		}
		std::vector<int> slot(nFree, -1);
		nSlots = 0;
		for (int r = 0; r < nFree; ++r)
			if (reached[root[P ? P[r] : r]])
				slot[r] = nSlots++;
		return slot;
	}

	// Global -> joint frame for a joint load.
	void AddJointLoad(int j, const V3& f, const V3& m, double* col) const
	{
		const V3 fl = Q[j].transpose() * f, ml = Q[j].transpose() * m;
		for (int k = 0; k < 3; ++k)
		{
			const int a = eq[6 * j + k], b = eq[6 * j + 3 + k];
			if (a >= 0)
				col[a] += fl(k);
			if (b >= 0)
				col[b] += ml(k);
		}
	}

	void AddFixedEnd(int e, const Vec12& fef, double* col) const
	{
		const Vec12 fj = elems[e].Tg.transpose() * fef;  // joint frames
		const Element& el = model.elems[e];
		for (int a = 0; a < 12; ++a)
		{
			const int r = eq[6 * (a < 6 ? el.i : el.j) + a % 6];
			if (r >= 0)
				col[r] -= fj(a);
		}
	}

	// Joint-frame displacement of dof g from a solution column.
	// u[eqn * stride]: a solution column (stride 1), or one load point's
	// entry of the solutions stored per equation.  slot: where the stored
	// solutions keep each equation, when they keep only the equations a
	// lane's loads can reach (those left out are zero).
	static double Disp(int eqn, int presIdx, const double* u, const double* up, size_t stride = 1,
	                   const int* slot = nullptr)
	{
		if (eqn >= 0)
		{
			if (slot)
			{
				eqn = slot[eqn];
				if (eqn < 0)
					return 0.0;
			}
			return u[(size_t)eqn * stride];
		}
		if (eqn == -1 && up)
			return up[presIdx];
		return 0.0;
	}

	Vec12 EndDisp(int e, const double* u, const double* up, size_t stride = 1, const int* slot = nullptr) const
	{
		const Element& el = model.elems[e];
		Vec12 d;
		for (int a = 0; a < 12; ++a)
		{
			const int g = 6 * (a < 6 ? el.i : el.j) + a % 6;
			d(a) = Disp(eq[g], pres[g], u, up, stride, slot);
		}
		return elems[e].Tg * d;
	}

	// Displacements and rotations of joint j in global axes into o[0 .. 5].
	void JointDisp(int j, const double* u, const double* up, double* o, size_t stride = 1,
	               const int* slot = nullptr) const
	{
		V3 d, t;
		for (int k = 0; k < 3; ++k)
		{
			d(k) = Disp(eq[6 * j + k], pres[6 * j + k], u, up, stride, slot);
			t(k) = Disp(eq[6 * j + 3 + k], pres[6 * j + 3 + k], u, up, stride, slot);
		}
		d = Q[j] * d;
		t = Q[j] * t;
		for (int k = 0; k < 3; ++k)
		{
			o[k] = d(k);
			o[3 + k] = t(k);
		}
	}

	// Reaction of joint j into o[6 .. 11]: of the global force and moment
	// left at the joint, the components restrained in the joint frame, in
	// global axes.
	void JointReaction(int j, const V3& fg, const V3& mg, double* o) const
	{
		V3 f = Q[j].transpose() * fg, m = Q[j].transpose() * mg;
		for (int k = 0; k < 3; ++k)
		{
			if (eq[6 * j + k] != -1)
				f(k) = 0.0;
			if (eq[6 * j + 3 + k] != -1)
				m(k) = 0.0;
		}
		f = Q[j] * f;
		m = Q[j] * m;
		for (int k = 0; k < 3; ++k)
		{
			o[6 + k] = f(k);
			o[9 + k] = m(k);
		}
	}
};

Solver::Solver(const Model& model) : m_impl(std::make_unique<Impl>(model)) {}
Solver::~Solver() = default;

bool Solver::Prepare(std::string& error)
{
	Impl& s = *m_impl;
	s.ready = false;
	const auto t0 = std::chrono::steady_clock::now();
	if (s.NJ() == 0 || s.NE() == 0)
	{
		error = "The model has no joints or no members";
		return false;
	}
	s.Q.resize(s.NJ());
	for (int j = 0; j < s.NJ(); ++j)
	{
		const double a = s.model.joints[j].angleDeg * (M_PI / 180.0);
		Mat3 q = Mat3::Identity();
		if (a != 0.0)
		{
			q(0, 0) = std::cos(a);
			q(0, 1) = -std::sin(a);
			q(1, 0) = std::sin(a);
			q(1, 1) = std::cos(a);
		}
		s.Q[j] = q;
	}
	if (!s.Number(error) || !s.BuildElements(error))
		return false;
	if (s.nFree == 0)
	{
		error = "The model has no free degree of freedom";
		return false;
	}
	std::vector<Eigen::Triplet<double>> tf, tp;
	tf.reserve((size_t)s.NE() * 144);
	for (int e = 0; e < s.NE(); ++e)
	{
		const ElemData& ed = s.elems[e];
		const Mat12 Kj = ed.Tg.transpose() * ed.K * ed.Tg;
		s.ScatterElem(e, Kj, tf, tp);
	}
	s.Kff.resize(s.nFree, s.nFree);
	s.Kff.setFromTriplets(tf.begin(), tf.end());
	s.Kfp.resize(s.nFree, std::max(s.nPres, 1));
	s.Kfp.setFromTriplets(tp.begin(), tp.end());
	m_timing.assemble = Seconds(t0);

	const auto t1 = std::chrono::steady_clock::now();
	Eigen::VectorXd diag = s.Kff.diagonal();
	for (int r = 0; r < s.nFree; ++r)
		if (!(diag(r) > 0.0))
		{
			error = s.DofText(r);
			return false;
		}
	s.ldlt.compute(s.Kff);
	// A failed factorisation stops at a zero pivot; the scan below names it.
	const Eigen::VectorXd D = s.ldlt.vectorD();
	const auto& P = s.ldlt.permutationP();
	// P A P^T = L D L^T: row k of the original sits at P.indices()[k].
	for (int k = 0; k < s.nFree; ++k)
	{
		const double piv = D(P.indices()(k));
		if (!(piv > kPivotRatio * diag(k)) || !std::isfinite(piv))
		{
			error = s.DofText(k);
			return false;
		}
	}
	if (s.ldlt.info() != Eigen::Success)
	{
		error = "Unstable structure: the stiffness matrix cannot be factorised";
		return false;
	}
	{
		// Trees of elimination: an equation's parent is the first one
		// below it in its column of the factor.
		const Eigen::SparseMatrix<double>& L = s.ldlt.matrixL().nestedExpression();
		const int* outer = L.outerIndexPtr();
		const int* inner = L.innerIndexPtr();
		const int* count = L.innerNonZeroPtr();
		std::vector<int> parent(s.nFree, -1);
		for (int i = 0; i < s.nFree; ++i)
		{
			const int p1 = count ? outer[i] + count[i] : outer[i + 1];
			for (int p = outer[i]; p < p1; ++p)
				if (inner[p] > i && (parent[i] < 0 || inner[p] < parent[i]))
					parent[i] = inner[p];
		}
		s.root.resize(s.nFree);
		for (int i = s.nFree - 1; i >= 0; --i)
			s.root[i] = parent[i] < 0 ? i : s.root[parent[i]];
	}
	m_timing.factorise = Seconds(t1);
	s.ready = true;
	return true;
}

bool Solver::Solve(const std::vector<LoadCase>& cases, std::vector<Result>& out, std::string& error)
{
	Impl& s = *m_impl;
	if (!s.ready)
	{
		error = "The model is not prepared";
		return false;
	}
	const auto t0 = std::chrono::steady_clock::now();
	const int nc = (int)cases.size();
	const int nf = s.nFree;
	Eigen::MatrixXd F = Eigen::MatrixXd::Zero(nf, std::max(nc, 1));
	Eigen::MatrixXd Up = Eigen::MatrixXd::Zero(std::max(s.nPres, 1), std::max(nc, 1));
	// Loads grouped per element for each case (local axes).
	std::vector<std::vector<LocalLoads>> local(nc);
	for (int c = 0; c < nc; ++c)
	{
		const LoadCase& lc = cases[c];
		std::vector<std::vector<const PointLoad*>> pts(s.NE());
		std::vector<std::vector<const DistLoad*>> ds(s.NE());
		for (const PointLoad& p : lc.points)
		{
			if (p.elem < 0 || p.elem >= s.NE())
			{
				error = Format("A load names the missing element %d", p.elem);
				return false;
			}
			pts[p.elem].push_back(&p);
		}
		for (const DistLoad& d : lc.dists)
		{
			if (d.elem < 0 || d.elem >= s.NE())
			{
				error = Format("A load names the missing element %d", d.elem);
				return false;
			}
			ds[d.elem].push_back(&d);
		}
		local[c].resize(s.NE());
		double* col = F.col(c).data();
		for (int e = 0; e < s.NE(); ++e)
		{
			if (pts[e].empty() && ds[e].empty())
				continue;
			local[c][e] = s.ToLocal(e, pts[e], ds[e]);
			s.AddFixedEnd(e, s.elems[e].FixedEnd(local[c][e]), col);
		}
		for (const JointLoad& jl : lc.joints)
		{
			if (jl.joint < 0 || jl.joint >= s.NJ())
			{
				error = Format("A load names the missing joint %d", jl.joint);
				return false;
			}
			s.AddJointLoad(jl.joint, ToV3(jl.f), ToV3(jl.m), col);
		}
		for (const Settlement& st : lc.settlements)
		{
			if (st.joint < 0 || st.joint >= s.NJ())
			{
				error = Format("A settlement names the missing joint %d", st.joint);
				return false;
			}
			const V3 d = s.Q[st.joint].transpose() * ToV3(st.d);
			const V3 r = s.Q[st.joint].transpose() * ToV3(st.r);
			for (int k = 0; k < 6; ++k)
			{
				const int g = 6 * st.joint + k;
				if (s.model.joints[st.joint].restraint[k] && s.pres[g] >= 0)
					Up(s.pres[g], c) = k < 3 ? d(k) : r(k - 3);
			}
		}
	}
	if (s.nPres > 0)
		F -= s.Kfp * Up;
	const Eigen::MatrixXd U = s.ldlt.solve(F);
	if (!U.allFinite())
	{
		error = "The solution is not finite";
		return false;
	}

	out.assign(nc, Result());
	for (int c = 0; c < nc; ++c)
	{
		Result& r = out[c];
		r.joint.assign((size_t)s.NJ() * kJointValues, 0.0);
		r.elem.assign((size_t)s.NE() * kElemValues, 0.0);
		const double* u = U.col(c).data();
		const double* up = Up.col(c).data();
		std::vector<V3> jf(s.NJ(), V3::Zero()), jm(s.NJ(), V3::Zero());
		for (int j = 0; j < s.NJ(); ++j)
			s.JointDisp(j, u, up, &r.joint[(size_t)j * kJointValues]);
		for (int e = 0; e < s.NE(); ++e)
		{
			const ElemData& ed = s.elems[e];
			const Vec12 dl = s.EndDisp(e, u, up);
			Vec12 f = ed.K * dl;
			const LocalLoads* ll = local[c].empty() || local[c][e].Empty() ? nullptr : &local[c][e];
			if (ll)
				f += ed.FixedEnd(*ll);
			double* o = &r.elem[(size_t)e * kElemValues];
			for (int st = 0; st < kStations; ++st)
				ed.Station(f.head<6>(), ll, kStationRatio[st] * ed.L, st == kStations - 1, o + st * kForces);
			const Element& el = s.model.elems[e];
			jf[el.i] += ed.R.transpose() * V3(f.segment<3>(0));
			jm[el.i] += ed.R.transpose() * V3(f.segment<3>(3));
			jf[el.j] += ed.R.transpose() * V3(f.segment<3>(6));
			jm[el.j] += ed.R.transpose() * V3(f.segment<3>(9));
		}
		for (const JointLoad& jl : cases[c].joints)
		{
			jf[jl.joint] -= ToV3(jl.f);
			jm[jl.joint] -= ToV3(jl.m);
		}
		for (int j = 0; j < s.NJ(); ++j)
			s.JointReaction(j, jf[j], jm[j], &r.joint[(size_t)j * kJointValues]);
	}
	m_timing.solve = Seconds(t0);
	return true;
}

// ---------------------------------------------------------------------------
// Moving loads.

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

}  // namespace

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
	for (const LaneJob& job : jobs)
	{
		if (job.lane < 0 || job.lane >= (int)lanes.size())
		{
			error = Format("A moving load names the missing lane %d", job.lane);
			return false;
		}
		for (int v : job.vehicles)
			if (v < 0 || v >= (int)vehicles.size())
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
	// Units of the response list: joints with their 12 values, then
	// elements with their 30.
	struct Unit
	{
		int joint = -1, elem = -1;
	};
	std::vector<std::vector<Unit>> blocks;
	{
		std::vector<Unit> cur;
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
	}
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
		int nt = m_threads > 0 ? m_threads : std::min((int)std::thread::hardware_concurrency(), kMaxThreads);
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
					Eigen::MatrixXd F(s.nFree, kSolveColumns);
					std::vector<double> x;
					std::vector<char> live;
					std::vector<char>& movedSlot = movedBy[t];
					movedSlot.assign(nSlots, 0);
					bool bad = false;
					for (int c = c0; c < c1; c += kSolveColumns)
					{
						const int n = std::min(kSolveColumns, c1 - c);
						F.setZero();
						for (int k = 0; k < n; ++k)
						{
							const LaneVertex& v = vs[c + k];
							if (v.joint >= 0)
								s.AddJointLoad(v.joint, V3(0, 0, -1), V3::Zero(), F.col(k).data());
							else
								s.AddFixedEnd(v.elem, fef[c + k], F.col(k).data());
						}
						s.SolveColumns(F, n, x, live, Ut, slot, c, movedSlot.data(), bad);
					}
					badBy[t] = bad;
				});
			}
			for (std::thread& t : pool)
				t.join();
		}
		// Equations the lane's loads move (a flat grillage under vertical
		// loads leaves its in-plane ones at zero), as the solves found them;
		// the load points standing on each element.
		if (std::find(badBy.begin(), badBy.end(), 1) != badBy.end())
		{
			error = "The influence lines are not finite";
			return false;
		}
		std::vector<char> moved(s.nFree, 0);
		for (int eqn = 0; eqn < s.nFree; ++eqn)
			if (slot[eqn] >= 0)
				for (const std::vector<char>& m : movedBy)
					if (!m.empty() && m[slot[eqn]])
						moved[eqn] = 1;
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
		const LaneSearch search(sv, vehicles, used);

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
				const std::vector<Unit>& units = blocks[b];
				int bs = 0;
				for (const Unit& u : units)
					bs += u.joint >= 0 ? kJointValues : kElemValues;
				// Influence lines response by response: ilr[r * nv + i].
				// The pruned search reads only the rows written here (live);
				// the exhaustive one reads them all.
				if (m_exhaustive)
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
					for (const Unit& u : units)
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
				auto put = [&](int first, int count, int i, const double* v) {
					for (int k = 0; k < count; ++k)
						ilr[(size_t)(first + k) * nv + i] = v[k];
				};
				int col = 0;
				for (const Unit& u : units)
				{
					if (u.joint >= 0)
					{
						const int j = u.joint;
						for (int k = 6; k < 12; ++k)
							shear[col + k] = 1;
						if (!m_exhaustive && !jointHeld[j] && s.Q[j] == Mat3::Identity())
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
							col += kJointValues;
							continue;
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
								put(col, 6, i, o);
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
							put(col, kJointValues, i, o);
						}
						col += kJointValues;
					}
					else
					{
						const int e = u.elem;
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
							put(col, kElemValues, i, o);
						}
						col += kElemValues;
					}
				}
				InfluenceBlock block;
				block.rows = bs;
				block.ilr = ilr.data();
				block.shear = shear.data();
				block.live = live.data();
				block.like = like.data();
				if (m_exhaustive)
				{
					// Point by point for the vectorised search.
					il.resize((size_t)nv * bs);
					for (int r = 0; r < bs; ++r)
						for (int i = 0; i < nv; ++i)
							il[(size_t)i * bs + r] = ilr[(size_t)r * nv + i];
					block.il = il.data();
					// Running integral of the influence lines.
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
					block.pre = pre.data();
					search.Exhaustive(block, jobVehicles, mx, mn, *scratch);
				}
				else
					search.Pruned(block, jobVehicles, mx, mn, *scratch);
				for (size_t q = 0; q < myJobs.size(); ++q)
				{
					// Scatter into the job's envelope.
					Envelope& env = out[myJobs[q]];
					int c2 = 0;
					for (const Unit& u : units)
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
							pmax[k] = mx[q][c2 + k];
							pmin[k] = mn[q][c2 + k];
						}
						c2 += cnt;
					}
				}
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
