// The solver against closed-form results of beam and frame theory.
#include "platform/Kelvo/src/core/FrameCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace KelvoCore;

namespace {

constexpr double kFrameE = 2.0e8;  // kN/m2
const Section kSec{0.05, 2.0e-3, 1.0e-3, 1.0e-3};

struct Builder
{
	Model m;
	int Joint(double x, double y, double z, std::array<int, 6> r = {})
	{
		KelvoCore::Joint jn;
		jn.pos = {x, y, z};
		jn.restraint = r;
		m.joints.push_back(jn);
		return (int)m.joints.size() - 1;
	}
	int Elem(int i, int j, Section s = kSec)
	{
		Element e;
		e.i = i;
		e.j = j;
		e.E = kFrameE;
		e.G = kFrameE / 2.0;
		e.secI = e.secJ = s;
		m.elems.push_back(e);
		return (int)m.elems.size() - 1;
	}
	// A straight line of n elements along X from x0 to x1.
	std::vector<int> Line(double x0, double x1, int n, double y = 0.0)
	{
		std::vector<int> js;
		for (int k = 0; k <= n; ++k)
			js.push_back(Joint(x0 + (x1 - x0) * k / n, y, 0.0));
		for (int k = 0; k < n; ++k)
			Elem(js[k], js[k + 1]);
		return js;
	}
};

const std::array<int, 6> kPin{1, 1, 1, 1, 0, 0};     // holds translations and torsion
const std::array<int, 6> kRoller{0, 1, 1, 0, 0, 0};  // vertical and lateral only
const std::array<int, 6> kFixed{1, 1, 1, 1, 1, 1};

LoadCase Uniform(const Model& m, double w)
{
	LoadCase lc;
	for (int e = 0; e < (int)m.elems.size(); ++e)
	{
		const Vec3& a = m.joints[m.elems[e].i].pos;
		const Vec3& b = m.joints[m.elems[e].j].pos;
		const double L = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
		lc.dists.push_back({e, 0.0, L, {0, 0, -w}, {0, 0, -w}, {}, {}});
	}
	return lc;
}

Result RunCase(const Model& m, const LoadCase& lc)
{
	Solver s(m);
	std::string err;
	EXPECT_TRUE(s.Prepare(err)) << err;
	std::vector<Result> r;
	EXPECT_TRUE(s.Solve({lc}, r, err)) << err;
	return r.at(0);
}

double J(const Result& r, int joint, int k) { return r.joint[joint * kJointValues + k]; }
double F(const Result& r, int elem, int station, int k) { return r.elem[elem * kElemValues + station * kForces + k]; }

}  // namespace

TEST(FrameCore, SimplySupportedBeamUnderUniformLoad)
{
	const double L = 10.0, w = 12.0;
	Builder b;
	const std::vector<int> js = b.Line(0, L, 4);
	b.m.joints[js.front()].restraint = kPin;
	b.m.joints[js.back()].restraint = kRoller;
	const Result r = RunCase(b.m, Uniform(b.m, w));
	EXPECT_NEAR(F(r, 1, 4, 1), w * L * L / 8.0, 1e-9);       // midspan moment, sagging positive
	EXPECT_NEAR(F(r, 2, 0, 1), w * L * L / 8.0, 1e-9);
	EXPECT_NEAR(J(r, js.front(), 8), w * L / 2.0, 1e-9);      // reactions upward
	EXPECT_NEAR(J(r, js.back(), 8), w * L / 2.0, 1e-9);
	EXPECT_NEAR(F(r, 0, 0, 0), w * L / 2.0, 1e-9);            // V = dM/dx
	EXPECT_NEAR(F(r, 3, 4, 0), -w * L / 2.0, 1e-9);
	EXPECT_NEAR(F(r, 0, 2, 1), w * 1.25 * (L - 1.25) / 2.0, 1e-9);
	EXPECT_NEAR(J(r, js[2], 2), -5.0 * w * std::pow(L, 4) / (384.0 * kFrameE * kSec.I33), 1e-12);
}

TEST(FrameCore, ProppedCantileverAndTwoSpanBeam)
{
	const double L = 8.0, w = 10.0;
	{
		Builder b;
		const std::vector<int> js = b.Line(0, L, 4);
		b.m.joints[js.front()].restraint = kFixed;
		b.m.joints[js.back()].restraint = kRoller;
		const Result r = RunCase(b.m, Uniform(b.m, w));
		EXPECT_NEAR(J(r, js.back(), 8), 3.0 * w * L / 8.0, 1e-9);
		EXPECT_NEAR(J(r, js.front(), 8), 5.0 * w * L / 8.0, 1e-9);
		EXPECT_NEAR(F(r, 0, 0, 1), -w * L * L / 8.0, 1e-9);
		EXPECT_NEAR(J(r, js.front(), 10), -w * L * L / 8.0, 1e-9);  // fixing moment about -Y
	}
	{
		Builder b;
		const std::vector<int> js = b.Line(0, 2 * L, 8);
		b.m.joints[js[0]].restraint = kPin;
		b.m.joints[js[4]].restraint = kRoller;
		b.m.joints[js[8]].restraint = kRoller;
		const Result r = RunCase(b.m, Uniform(b.m, w));
		EXPECT_NEAR(J(r, js[4], 8), 10.0 * w * L / 8.0, 1e-9);
		EXPECT_NEAR(J(r, js[0], 8), 3.0 * w * L / 8.0, 1e-9);
		EXPECT_NEAR(F(r, 3, 4, 1), -w * L * L / 8.0, 1e-9);
		EXPECT_NEAR(F(r, 4, 0, 1), -w * L * L / 8.0, 1e-9);
	}
}

TEST(FrameCore, PortalFrameUnderLateralLoad)
{
	// Fixed bases, a stiff beam: each column takes H/2 and base moments H h / 4.
	const double h = 4.0, L = 6.0, H = 50.0;
	Builder b;
	const int a = b.Joint(0, 0, 0, kFixed), c = b.Joint(0, 0, h), d = b.Joint(L, 0, h), e = b.Joint(L, 0, 0, kFixed);
	b.Elem(a, c);
	b.Elem(c, d, Section{10.0, 10.0, 10.0, 10.0});
	b.Elem(e, d);
	LoadCase lc;
	lc.joints.push_back({c, {H, 0, 0}, {}});
	const Result r = RunCase(b.m, lc);
	EXPECT_NEAR(J(r, a, 6) + J(r, e, 6), -H, 1e-9);
	EXPECT_NEAR(J(r, a, 6), -H / 2.0, 0.01 * H);
	EXPECT_NEAR(J(r, a, 8) + J(r, e, 8), 0.0, 1e-9);
	EXPECT_NEAR(J(r, a, 10), -H * h / 4.0, 0.01 * H * h);
	EXPECT_NEAR(J(r, e, 10), -H * h / 4.0, 0.01 * H * h);
	// Overturning: the vertical reactions make the couple H h minus the base moments.
	EXPECT_NEAR(J(r, e, 8) * L - J(r, a, 10) - J(r, e, 10), H * h, 1e-6);
	// Vertical member: local 2 along +X, so the column shear f1 carries the lateral load.
	EXPECT_NEAR(std::fabs(F(r, 0, 2, 0)), H / 2.0, 0.01 * H);
}

TEST(FrameCore, GrillageUnderPointLoadIsInEquilibrium)
{
	Builder b;
	const std::vector<int> g0 = b.Line(0, 10, 2, 0.0);
	const std::vector<int> g1 = b.Line(0, 10, 2, 3.0);
	for (int k = 0; k < 3; ++k)
		b.Elem(g0[k], g1[k], Section{0.02, 5e-4, 2e-4, 1e-4});
	b.m.joints[g0[0]].restraint = {1, 1, 1, 0, 0, 0};
	b.m.joints[g1[0]].restraint = {0, 0, 1, 0, 0, 0};
	b.m.joints[g0[2]].restraint = {0, 1, 1, 0, 0, 0};
	b.m.joints[g1[2]].restraint = {0, 0, 1, 0, 0, 0};
	const double P = 100.0;
	LoadCase lc;
	lc.points.push_back({0, 2.0, {0, 0, -P}, {}});  // on girder 0, 2 m from its start
	const Result r = RunCase(b.m, lc);
	double sum = 0.0, mx = 0.0, my = 0.0;
	for (int j : {g0[0], g1[0], g0[2], g1[2]})
	{
		const Vec3& p = b.m.joints[j].pos;
		sum += J(r, j, 8);
		mx += J(r, j, 8) * p.y;
		my += J(r, j, 8) * p.x;
	}
	EXPECT_NEAR(sum, P, 1e-8);
	EXPECT_NEAR(mx, 0.0, 1e-8);
	EXPECT_NEAR(my, P * 2.0, 1e-8);
	EXPECT_GT(J(r, g0[0], 8), J(r, g1[0], 8));  // the loaded girder takes more
}

TEST(FrameCore, SettlementOfTheMiddleSupport)
{
	const double L = 10.0, delta = 0.01;
	Builder b;
	const std::vector<int> js = b.Line(0, 2 * L, 4);
	b.m.joints[js[0]].restraint = kPin;
	b.m.joints[js[2]].restraint = kRoller;
	b.m.joints[js[4]].restraint = kRoller;
	LoadCase lc;
	// Named twice, as two elements at the support name it: applied once.
	lc.settlements.push_back({js[2], {0, 0, -delta}, {}});
	lc.settlements.push_back({js[2], {0, 0, -delta}, {}});
	const Result r = RunCase(b.m, lc);
	const double EI = kFrameE * kSec.I33;
	EXPECT_NEAR(J(r, js[2], 2), -delta, 1e-15);
	EXPECT_NEAR(J(r, js[2], 8), -6.0 * EI * delta / std::pow(L, 3), 1e-9);
	EXPECT_NEAR(J(r, js[0], 8), 3.0 * EI * delta / std::pow(L, 3), 1e-9);
	EXPECT_NEAR(F(r, 1, 4, 1), 3.0 * EI * delta / (L * L), 1e-9);
}

TEST(FrameCore, TaperedCantileverAgainstNumericalIntegration)
{
	const double L = 5.0, P = 20.0, I0 = 4e-3, I1 = 1e-3;
	for (int n : {1, 2, 3})
	{
		Builder b;
		b.Joint(0, 0, 0, kFixed);
		b.Joint(L, 0, 0);
		Element e;
		e.i = 0;
		e.j = 1;
		e.E = kFrameE;
		e.G = kFrameE / 2;
		e.secI = Section{0.05, I0, 1e-3, 1e-3};
		e.secJ = Section{0.02, I1, 1e-3, 1e-3};
		e.tapered = true;
		e.n33 = n;
		b.m.elems.push_back(e);
		LoadCase lc;
		lc.joints.push_back({1, {0, 0, -P}, {}});
		const Result r = RunCase(b.m, lc);
		// Simpson's rule on  P (L - x)^2 / (E I(x)),  (I)^(1/n) linear.
		const int N = 20000;
		double sum = 0.0;
		for (int k = 0; k <= N; ++k)
		{
			const double x = L * k / N;
			const double root = std::pow(I0, 1.0 / n) + (std::pow(I1, 1.0 / n) - std::pow(I0, 1.0 / n)) * x / L;
			const double f = P * (L - x) * (L - x) / (kFrameE * std::pow(root, n));
			sum += f * (k == 0 || k == N ? 1 : (k % 2 ? 4 : 2));
		}
		const double tip = -sum * L / N / 3.0;
		EXPECT_NEAR(J(r, 1, 2), tip, 1e-6 * std::fabs(tip)) << "n = " << n;
		EXPECT_NEAR(F(r, 0, 0, 1), -P * L, 1e-9);
	}
}

TEST(FrameCore, BearingTurnedThirtyDegreesAboutZ)
{
	const double a = 30.0 * M_PI / 180.0;
	Builder b;
	b.Joint(0, 0, 0, kFixed);
	b.Joint(10, 0, 0, {0, 1, 1, 0, 0, 0});  // slides along its own x
	b.m.joints[1].angleDeg = 30.0;
	b.Elem(0, 1);
	LoadCase lc;
	lc.joints.push_back({1, {100.0, 0, 0}, {}});
	const Result r = RunCase(b.m, lc);
	const double cx = std::cos(a), sx = std::sin(a);
	// No reaction along the bearing's free axis, no motion across it.
	EXPECT_NEAR(J(r, 1, 6) * cx + J(r, 1, 7) * sx, 0.0, 1e-9);
	EXPECT_NEAR(-J(r, 1, 0) * sx + J(r, 1, 1) * cx, 0.0, 1e-15);
	EXPECT_GT(std::fabs(J(r, 1, 7)), 0.01);
	EXPECT_NEAR(J(r, 0, 6) + J(r, 1, 6), -100.0, 1e-9);
	EXPECT_NEAR(J(r, 0, 7) + J(r, 1, 7), 0.0, 1e-9);
}

TEST(FrameCore, FaultsNameTheJointOrElement)
{
	struct Case
	{
		const char* what;
		std::function<void(Builder&)> make;
		const char* expect;
	};
	const Case cases[] = {
	    {"no supports", [](Builder& b) { b.Line(0, 10, 2); }, "joint"},
	    {"zero length", [](Builder& b) { b.Joint(0, 0, 0, kFixed); b.Joint(0, 0, 0); b.Elem(0, 1); }, "Element 0"},
	    {"no section", [](Builder& b) { b.Joint(0, 0, 0, kFixed); b.Joint(1, 0, 0); b.Elem(0, 1, Section{}); }, "Element 0"},
	    {"empty", [](Builder&) {}, "no joints"},
	};
	for (const Case& c : cases)
	{
		Builder b;
		c.make(b);
		Solver s(b.m);
		std::string err;
		EXPECT_FALSE(s.Prepare(err)) << c.what;
		EXPECT_NE(err.find(c.expect), std::string::npos) << c.what << ": " << err;
	}
}

namespace {

Vehicle DB(double pf, double pr)
{
	Vehicle v;
	v.items.push_back({pf, 0.0, 0.0, false});
	v.items.push_back({pr, 4.2, 0.0, false});
	v.items.push_back({pr, 4.2, 9.0, false});
	return v;
}

Envelope RunEnvelope(const Model& m, const Lane& lane, const Vehicle& v)
{
	Solver s(m);
	std::string err;
	EXPECT_TRUE(s.Prepare(err)) << err;
	std::vector<Envelope> env;
	EXPECT_TRUE(s.Envelopes({lane}, {v}, {LaneJob{0, {0}}}, env, err)) << err;
	return env.at(0);
}

}  // namespace

TEST(FrameCore, AxleTrainOnASimpleSpan)
{
	const double L = 20.0;
	Builder b;
	const std::vector<int> js = b.Line(0, L, 40);
	b.m.joints[js.front()].restraint = kPin;
	b.m.joints[js.back()].restraint = kRoller;
	Lane lane;
	for (int e = 0; e < 40; ++e)
		lane.elems.push_back(e);
	const Envelope env = RunEnvelope(b.m, lane, DB(48.0, 192.0));
	// Midspan moment: heavy axle at midspan, the others 4.2 m away (IL slope 1/2).
	const double expect = 192.0 * 5.0 + 48.0 * 2.9 + 192.0 * 2.9;
	EXPECT_NEAR(F(env.max, 19, 4, 1), expect, 1e-6);
	EXPECT_NEAR(F(env.min, 19, 4, 1), 0.0, 1e-9);
	// End reaction: all axles on, heavy axle over the support, gap at its minimum.
	EXPECT_NEAR(J(env.max, js.front(), 8), 192.0 + 192.0 * (L - 4.2) / L + 48.0 * (L - 8.4) / L, 1e-9);
}

TEST(FrameCore, LaneLoadOnSimpleAndTwoSpanBeams)
{
	const double L = 20.0, w = 12.7, pm = 108.0, ps = 147.0;
	Vehicle dl;
	dl.laneLoad = true;
	dl.w = w;
	dl.pm = pm;
	dl.ps = ps;
	{
		Builder b;
		const std::vector<int> js = b.Line(0, L, 40);
		b.m.joints[js.front()].restraint = kPin;
		b.m.joints[js.back()].restraint = kRoller;
		Lane lane;
		for (int e = 0; e < 40; ++e)
			lane.elems.push_back(e);
		const Envelope env = RunEnvelope(b.m, lane, dl);
		EXPECT_NEAR(F(env.max, 19, 4, 1), w * L * L / 8.0 + pm * L / 4.0, 1e-6);
		EXPECT_NEAR(J(env.max, js.front(), 8), w * L / 2.0 + ps, 1e-6);
		// Shear at the quarter point (a joint): the positive part of the IL,
		// whose jump at the joint is kept, and the lane's concentrated load.
		const double x = 5.0, expect = w * (L - x) * (L - x) / (2 * L) + ps * (L - x) / L;
		EXPECT_NEAR(F(env.max, 9, 4, 0), expect, 1e-6 * expect);
		EXPECT_NEAR(F(env.min, 10, 0, 0), -(w * x * x / (2 * L) + ps * x / L), 1e-6 * expect);
	}
	{
		// Lane given in reverse order of its elements: the lane still runs through.
		Builder b;
		const std::vector<int> js = b.Line(0, 2 * L, 80);
		b.m.joints[js[0]].restraint = kPin;
		b.m.joints[js[40]].restraint = kRoller;
		b.m.joints[js[80]].restraint = kRoller;
		Lane lane;
		for (int e = 79; e >= 0; --e)
			lane.elems.push_back(e);
		const Envelope env = RunEnvelope(b.m, lane, dl);
		// Support moment IL: -a (L^2 - a^2) / (4 L^2) in each span, least -L / (6 sqrt 3).
		const double expect = -w * L * L / 8.0 - pm * L / (6.0 * std::sqrt(3.0));
		EXPECT_NEAR(F(env.min, 39, 4, 1), expect, 1e-3 * std::fabs(expect));
		EXPECT_NEAR(F(env.max, 39, 4, 1), 0.0, 1e-9);
	}
}

TEST(FrameCore, UniformPatchBehindAZeroAxle)
{
	// A tank: 0 kN then q kN/m over 4.5 m; on a simple span its best
	// midspan moment puts the patch centred at midspan.
	const double L = 20.0, q = 30.0, len = 4.5;
	Builder b;
	const std::vector<int> js = b.Line(0, L, 40);
	b.m.joints[js.front()].restraint = kPin;
	b.m.joints[js.back()].restraint = kRoller;
	Lane lane;
	for (int e = 0; e < 40; ++e)
		lane.elems.push_back(e);
	Vehicle tank;
	tank.items.push_back({0.0, 0.0, 0.0, false});
	tank.items.push_back({q, len, 0.0, true});
	const Envelope env = RunEnvelope(b.m, lane, tank);
	// IL area over [10 - 2.25, 10 + 2.25]: 2 x 2.25 x (5 + 5 - 1.125) / 2
	const double expect = q * 2.25 * (5.0 + 3.875);
	EXPECT_NEAR(F(env.max, 19, 4, 1), expect, 1e-3 * expect);
}

TEST(FrameCore, VariableAxleSpacingOverTheSupportOfTwoSpans)
{
	// Support moment of two 10 m spans under a DB truck whose rear spacing
	// varies from 4.2 to 9.0 m, against a fine search on the exact influence
	// line  M(a) = -a (L^2 - a^2) / (4 L^2)  (a from the nearer end support).
	const double L = 10.0, pf = 48.0, pr = 192.0;
	Builder b;
	const std::vector<int> js = b.Line(0, 2 * L, 40);
	b.m.joints[js[0]].restraint = kPin;
	b.m.joints[js[20]].restraint = kRoller;
	b.m.joints[js[40]].restraint = kRoller;
	Lane lane;
	for (int e = 0; e < 40; ++e)
		lane.elems.push_back(e);
	const Envelope env = RunEnvelope(b.m, lane, DB(pf, pr));
	auto il = [L](double x) {
		if (x < 0.0 || x > 2 * L)
			return 0.0;
		const double a = x <= L ? x : 2 * L - x;
		return -a * (L * L - a * a) / (4 * L * L);
	};
	double least = 0.0;
	for (int dir : {1, -1})
		for (double x = -20.0; x <= 2 * L + 20.0; x += 0.01)
			for (double g = 4.2; g <= 9.0 + 1e-9; g += 0.02)
				least = std::min(least, pf * il(x) + pr * il(x - dir * 4.2) + pr * il(x - dir * (4.2 + g)));
	EXPECT_NEAR(F(env.min, 19, 4, 1), least, 2e-3 * std::fabs(least));
	// The best spacing (about 8.5 m: the two rear axles on the peaks of
	// both spans) lies inside its range.
	double ends = 0.0;
	for (int dir : {1, -1})
		for (double x = -20.0; x <= 2 * L + 20.0; x += 0.01)
			for (double g : {4.2, 9.0})
				ends = std::min(ends, pf * il(x) + pr * il(x - dir * 4.2) + pr * il(x - dir * (4.2 + g)));
	EXPECT_LT(least, ends - 1.0);
}
