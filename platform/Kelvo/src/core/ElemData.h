#pragma once
// What the frame solver keeps of each element (its stiffness, axes and
// fixed-end forces), with the constants, small types and helpers that the
// solver's sources share: the solve of the static cases (FrameCore.cpp) and
// the moving-load envelopes (FrameEnvelopes.cpp).  Eigen stays inside the
// solver's own sources.

#include "FrameCore.h"

#include <Eigen/Dense>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace KelvoCore {

namespace FrameDetail {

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

inline V3 ToV3(const Vec3& v) { return V3(v.x, v.y, v.z); }

inline double Seconds(std::chrono::steady_clock::time_point t0)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Processor time of the whole process (every thread).
inline double ProcessSeconds()
{
	return double(std::clock()) / CLOCKS_PER_SEC;
}

inline std::string Format(const char* fmt, int a, const char* b = "")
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
inline void LoadResultant(const LocalLoads& loads, double x, double lo, double hi, bool includeLo,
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

}  // namespace FrameDetail

// The solver's sources name these unqualified.
using namespace FrameDetail;

}  // namespace KelvoCore
