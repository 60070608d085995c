// The frame solver: numbering, factorising and the solve of the static
// load cases.  The moving-load envelopes are in FrameEnvelopes.cpp.
#include "SolverImpl.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace KelvoCore {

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

}  // namespace KelvoCore
