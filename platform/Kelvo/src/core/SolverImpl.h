#pragma once
// The frame solver's state behind Solver: the numbered equations, the
// factorised stiffness and the solves of load columns.  Shared by the solve
// of the static cases (FrameCore.cpp) and the moving-load envelopes
// (FrameEnvelopes.cpp).

#include "ElemData.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace KelvoCore {

// A joint (its 12 values) or an element (its 30) of the moving-load
// response list.
struct ResponseUnit
{
	int joint = -1, elem = -1;
};

// What the influence lines of one lane are built from: its load points,
// the unit load at each (fixed-end forces and, in element axes, the load),
// the unit-load solutions (Ut(i, slot[eqn])) with the equations the lane
// moves, the load points standing on each element, and the joints held
// in some degree of freedom.
struct LaneInfluence
{
	const std::vector<LaneVertex>& vs;
	const std::vector<Vec12>& fef;
	const std::vector<LocalLoads>& vload;
	const Eigen::Map<Eigen::MatrixXd>& Ut;
	const std::vector<int>& slot;
	const std::vector<char>& moved;
	const std::vector<std::vector<int>>& onElem;
	const std::vector<char>& jointHeld;
};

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

	// Where the right-hand sides of SolveColumns go: entry (eqn, c) at
	// x[Permuted(eqn) * kSolveColumns + c], the order of the factor.
	int Permuted(int eqn) const
	{
		return ldlt.permutationP().size() > 0 ? ldlt.permutationP().indices()[eqn] : eqn;
	}

	// Solutions of the columns of x (nFree x kSolveColumns, the right-hand
	// sides in the order of the factor, row by row: see Permuted; x is left
	// zero) into rows r0 .. r0 + n - 1 of Ut (one column per equation the loads can reach: the
	// equation's column is slot[eqn]; see ReachedSlots).  The same steps as
	// the factorisation's own solve, column by column in the same order, so
	// the values are the same; the factor is swept once for all the
	// columns, which the inner loops take together.  As the values are
	// stored, movedSlot[column] is set for a column with a nonzero value and
	// bad for a value that is not finite, so no later pass reads them all.
	void SolveColumns(int n, std::vector<double>& x, std::vector<char>& live,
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
		const int* Pinv = ldlt.permutationPinv().size() > 0 ? ldlt.permutationPinv().indices().data() : nullptr;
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
		// The diagonal and the backward sweep in one pass: an equation's
		// value is divided by its pivot just before the sweep reaches it,
		// which is before any later step reads it.
		for (int i = nFree - 1; i >= 0; --i)
		{
			static_assert(nc == 8, "four pairs of columns");
			double* xi = &x[(size_t)i * nc];
			const double inv = 1.0 / D(i);
			Pair t0 = inv * LoadPair(xi), t1 = inv * LoadPair(xi + 2), t2 = inv * LoadPair(xi + 4),
			     t3 = inv * LoadPair(xi + 6);
			// A part the loads never reached stays zero.
			if (!live[root[i]])
			{
				StorePair(xi, t0);
				StorePair(xi + 2, t1);
				StorePair(xi + 4, t2);
				StorePair(xi + 6, t3);
				continue;
			}
			int p0, p1;
			span(i, p0, p1);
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
		// Each row is cleared as it is stored, so x leaves as it must come
		// in for the next columns: zero but for their right-hand sides.
		for (int k = 0; k < nFree; ++k)
		{
			double* xk = &x[(size_t)k * nc];
			const int to = slot[Pinv ? Pinv[k] : k];
			if (to < 0)
			{
				std::fill(xk, xk + nc, 0.0);
				continue;
			}
			bool nonzero = false, finite = true;
			for (int c = 0; c < n; ++c)
			{
				const double v = xk[c];
				Ut(r0 + c, to) = v;
				nonzero = nonzero || v != 0.0;
				finite = finite && v <= std::numeric_limits<double>::max() && v >= -std::numeric_limits<double>::max();
			}
			std::fill(xk, xk + nc, 0.0);
			if (nonzero)
				movedSlot[to] = 1;
			if (!finite)
				bad = true;
		}
	}

	// Moving loads (FrameEnvelopes.cpp): the unit-load solutions of a lane
	// and the influence lines of a block of responses built from them.
	bool SolveLane(const std::vector<LaneVertex>& vs, const std::vector<Vec12>& fef, const std::vector<int>& slot,
	               int nSlots, int nt, Eigen::Map<Eigen::MatrixXd>& Ut, std::vector<char>& moved) const;
	int InfluenceRows(const std::vector<ResponseUnit>& units, const LaneInfluence& lane, bool exhaustive,
	                  std::vector<double>& ilr, std::vector<char>& shear, std::vector<char>& live,
	                  std::vector<int>& like) const;
	void JointLines(int j, int col, const LaneInfluence& lane, bool exhaustive, std::vector<double>& ilr,
	                std::vector<char>& shear, std::vector<char>& live) const;
	void ElemLines(int e, int col, const LaneInfluence& lane, std::vector<double>& ilr, std::vector<char>& shear,
	               std::vector<char>& live) const;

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
	// The load's terms go to col[at(eqn)]: the equation itself for a plain
	// column, or its place in the permuted block of SolveColumns.
	template <class At = std::identity>
	void AddJointLoad(int j, const V3& f, const V3& m, double* col, At at = {}) const
	{
		const V3 fl = Q[j].transpose() * f, ml = Q[j].transpose() * m;
		for (int k = 0; k < 3; ++k)
		{
			const int a = eq[6 * j + k], b = eq[6 * j + 3 + k];
			if (a >= 0)
				col[at(a)] += fl(k);
			if (b >= 0)
				col[at(b)] += ml(k);
		}
	}

	template <class At = std::identity>
	void AddFixedEnd(int e, const Vec12& fef, double* col, At at = {}) const
	{
		const Vec12 fj = elems[e].Tg.transpose() * fef;  // joint frames
		const Element& el = model.elems[e];
		for (int a = 0; a < 12; ++a)
		{
			const int r = eq[6 * (a < 6 ? el.i : el.j) + a % 6];
			if (r >= 0)
				col[at(r)] -= fj(a);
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

}  // namespace KelvoCore
