// The unit loads of a lane are written straight into the factor's order,
// and a joint tied to another by an equal constraint shares its equation:
// the envelope of a single axle must be the worst of the static solutions
// of a unit load at each load point, response by response, on the tied
// beam as on the loaded one.
#include "platform/Kelvo/src/core/FrameCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using namespace KelvoCore;

namespace kelvo_envelope_blocks {

constexpr double kE = 2.0e8;  // kN/m2
const Section kBeam{0.045, 0.09, 0.004, 0.0004};
const std::array<int, 6> kPin{1, 1, 1, 1, 0, 0};
const std::array<int, 6> kRoller{0, 1, 1, 0, 0, 0};
constexpr int kSpan = 10;  // 1 m elements

// A simple span of 1 m elements at y; returns its elements in order.
std::vector<int> AddSpan(Model& m, double y)
{
	const int first = (int)m.joints.size();
	for (int k = 0; k <= kSpan; ++k)
	{
		Joint jn;
		jn.pos = {double(k), y, 0.0};
		if (k == 0)
			jn.restraint = kPin;
		else if (k == kSpan)
			jn.restraint = kRoller;
		m.joints.push_back(jn);
	}
	std::vector<int> elems;
	for (int k = 0; k < kSpan; ++k)
	{
		Element e;
		e.i = first + k;
		e.j = first + k + 1;
		e.E = kE;
		e.G = kE / 2.6;
		e.secI = e.secJ = kBeam;
		m.elems.push_back(e);
		elems.push_back((int)m.elems.size() - 1);
	}
	return elems;
}

TEST(EnvelopeSearchBlocks, SingleAxleIsTheWorstStaticUnitLoad)
{
	struct Case
	{
		const char* name;
		bool tied;     // the second span's joint 4 follows the first's in UZ
		int threads;
	};
	for (const Case& c : {Case{"free", false, 1}, Case{"tied", true, 1}, Case{"tied, three workers", true, 3}})
	{
		SCOPED_TRACE(c.name);
		Model m;
		const std::vector<int> lane = AddSpan(m, 0.0);
		AddSpan(m, 3.0);
		if (c.tied)
		{
			Equal eq;
			eq.master = 4;
			eq.slave = kSpan + 1 + 4;
			eq.dof = {0, 0, 1, 0, 0, 0};
			m.equals.push_back(eq);
		}
		Solver s(m);
		s.SetThreads(c.threads);
		std::string err;
		ASSERT_TRUE(s.Prepare(err)) << err;

		// The load points: both ends of every element and the inner points
		// a third of an element apart (no farther apart than the search's
		// own).
		std::vector<LoadCase> cases;
		for (int e : lane)
			for (int d = 0; d <= 3; ++d)
			{
				LoadCase lc;
				lc.points.push_back({e, d / 3.0, {0.0, 0.0, -1.0}, {}});
				cases.push_back(lc);
			}
		std::vector<Result> statics;
		ASSERT_TRUE(s.Solve(cases, statics, err)) << err;

		Vehicle axle;
		axle.items = {{1.0, 0.0, 0.0, false}};
		std::vector<Envelope> env;
		ASSERT_TRUE(s.Envelopes({Lane{lane}}, {axle}, {LaneJob{0, {0}}}, env, err)) << err;
		ASSERT_EQ(env.size(), 1u);

		auto check = [&](const std::vector<double>& mx, const std::vector<double>& mn,
		                 std::vector<double> Result::*part, const char* what) {
			ASSERT_EQ(mx.size(), (statics[0].*part).size());
			for (size_t r = 0; r < mx.size(); ++r)
			{
				double top = 0.0, bot = 0.0, scale = 0.0;
				for (const Result& st : statics)
				{
					const double v = (st.*part)[r];
					top = std::max(top, v);
					bot = std::min(bot, v);
					scale = std::max(scale, std::fabs(v));
				}
				// The search puts an axle a nanometre aside of a joint; a
				// response that is zero in theory keeps the rounding of
				// the solves.
				const double tol = 1e-7 * scale + 1e-12;
				ASSERT_NEAR(mx[r], top, tol) << what << " " << r;
				ASSERT_NEAR(mn[r], bot, tol) << what << " " << r;
			}
		};
		check(env[0].max.joint, env[0].min.joint, &Result::joint, "joint value");
		check(env[0].max.elem, env[0].min.elem, &Result::elem, "element force");

		// The tied beam moves only through the constraint.
		const double tiedDeflection = env[0].min.joint[(size_t)(kSpan + 1 + 4) * kJointValues + 2];
		if (c.tied)
			EXPECT_LT(tiedDeflection, 0.0);
		else
			EXPECT_EQ(tiedDeflection, 0.0);
	}
}

}  // namespace kelvo_envelope_blocks
