// The store of unit-load solutions keeps only the parts of the structure a
// lane's loads reach, and the solves mark the moved equations worker by
// worker: a part the lane never reaches must read as zero, the reached part
// must give the values it gives on its own, and the number of workers must
// not change a single bit.
#include "platform/Kelvo/src/core/FrameCore.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

using namespace KelvoCore;

namespace kelvo_envelope_fast {

constexpr double kE = 2.0e8;  // kN/m2
const Section kBeam{0.045, 0.09, 0.004, 0.0004};
const std::array<int, 6> kPin{1, 1, 1, 1, 0, 0};
const std::array<int, 6> kRoller{0, 1, 1, 0, 0, 0};

// A three-span continuous beam (12 + 16 + 12 m, 1 m elements) at y;
// returns its elements in lane order.
std::vector<int> AddBeam(Model& m, double y)
{
	const int first = (int)m.joints.size();
	for (int k = 0; k <= 40; ++k)
	{
		Joint jn;
		jn.pos = {double(k), y, 0.0};
		if (k == 0)
			jn.restraint = kPin;
		else if (k == 12 || k == 28 || k == 40)
			jn.restraint = kRoller;
		m.joints.push_back(jn);
	}
	std::vector<int> elems;
	for (int k = 0; k < 40; ++k)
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

std::vector<Vehicle> Vehicles()
{
	Vehicle db;
	db.items = {{48.0, 0.0, 0.0, false}, {192.0, 4.2, 0.0, false}, {192.0, 4.2, 9.0, false}};
	Vehicle dl;
	dl.laneLoad = true;
	dl.w = 12.7;
	dl.pm = 108.0;
	dl.ps = 147.0;
	Vehicle tank;
	tank.items = {{0.0, 0.0, 0.0, false}, {60.0, 4.5, 0.0, true}};
	return {db, dl, tank};
}

std::vector<Envelope> RunLane(const Model& m, const Lane& lane, int threads)
{
	Solver s(m);
	s.SetThreads(threads);
	std::string err;
	EXPECT_TRUE(s.Prepare(err)) << err;
	const std::vector<Vehicle> vehicles = Vehicles();
	std::vector<LaneJob> jobs;
	for (int v = 0; v < (int)vehicles.size(); ++v)
		jobs.push_back({0, {v}});
	std::vector<Envelope> env;
	EXPECT_TRUE(s.Envelopes({lane}, vehicles, jobs, env, err)) << err;
	return env;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
	return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

// A second beam that no load of the lane reaches, numbered before the
// loaded one: its values stay zero, and the loaded beam's are those of the
// loaded beam alone.
TEST(EnvelopeSearchFast, PartOutOfTheLaneReadsZero)
{
	Model alone;
	const Lane laneAlone{AddBeam(alone, 0.0)};
	Model both;
	AddBeam(both, 6.0);
	const int jointShift = (int)both.joints.size(), elemShift = (int)both.elems.size();
	const Lane laneBoth{AddBeam(both, 0.0)};

	const std::vector<Envelope> ref = RunLane(alone, laneAlone, 1);
	const std::vector<Envelope> got = RunLane(both, laneBoth, 1);
	ASSERT_EQ(ref.size(), got.size());
	for (size_t v = 0; v < ref.size(); ++v)
	{
		const struct
		{
			const Result& ref;
			const Result& got;
			const char* what;
		} sides[] = {{ref[v].max, got[v].max, "max"}, {ref[v].min, got[v].min, "min"}};
		for (const auto& side : sides)
		{
			double largest = 0.0;
			for (double x : side.ref.elem)
				largest = std::max(largest, std::abs(x));
			ASSERT_GT(largest, 0.0);
			for (size_t k = 0; k < (size_t)jointShift * kJointValues; ++k)
				ASSERT_EQ(side.got.joint[k], 0.0) << "vehicle " << v << " " << side.what << " joint value " << k;
			for (size_t k = 0; k < (size_t)elemShift * kElemValues; ++k)
				ASSERT_EQ(side.got.elem[k], 0.0) << "vehicle " << v << " " << side.what << " element value " << k;
			// The factor of the larger model may order the loaded beam's
			// equations differently: equal to rounding.
			for (size_t k = 0; k < side.ref.joint.size(); ++k)
				ASSERT_NEAR(side.got.joint[(size_t)jointShift * kJointValues + k], side.ref.joint[k],
				            1e-9 * (1.0 + std::abs(side.ref.joint[k])))
				    << "vehicle " << v << " " << side.what << " joint value " << k;
			for (size_t k = 0; k < side.ref.elem.size(); ++k)
				ASSERT_NEAR(side.got.elem[(size_t)elemShift * kElemValues + k], side.ref.elem[k], 1e-9 * largest)
				    << "vehicle " << v << " " << side.what << " element value " << k;
		}
	}
}

// The solves split the load points among the workers, each marking what
// its columns move: one worker or several, the same envelopes to the bit.
// The lane runs over one beam and then over a second one it is not joined
// to, so the second beam moves only under the later load points.
TEST(EnvelopeSearchFast, WorkersGiveTheSameBits)
{
	Model m;
	Lane lane{AddBeam(m, 0.0)};
	const std::vector<int> second = AddBeam(m, 6.0);
	lane.elems.insert(lane.elems.end(), second.begin(), second.end());
	const std::vector<Envelope> one = RunLane(m, lane, 1);
	for (int threads : {2, 3, 7})
	{
		const std::vector<Envelope> many = RunLane(m, lane, threads);
		ASSERT_EQ(one.size(), many.size());
		for (size_t v = 0; v < one.size(); ++v)
		{
			EXPECT_TRUE(SameBits(one[v].max.joint, many[v].max.joint)) << threads << " workers, vehicle " << v;
			EXPECT_TRUE(SameBits(one[v].min.joint, many[v].min.joint)) << threads << " workers, vehicle " << v;
			EXPECT_TRUE(SameBits(one[v].max.elem, many[v].max.elem)) << threads << " workers, vehicle " << v;
			EXPECT_TRUE(SameBits(one[v].min.elem, many[v].min.elem)) << threads << " workers, vehicle " << v;
		}
	}
}

// A simple span of 40 m so soft that its stiffness still factorises but a
// unit load's deflection passes the largest double: the solves find it as
// they store the solutions, and the envelopes are refused with a message
// on one worker or several (the solve of a static case likewise).
TEST(EnvelopeSearchFast, InfluenceLinesBeyondTheLargestNumberAreRefused)
{
	Model m;
	Lane lane;
	for (int k = 0; k <= 40; ++k)
	{
		Joint jn;
		jn.pos = {double(k), 0.0, 0.0};
		if (k == 0)
			jn.restraint = kPin;
		else if (k == 40)
			jn.restraint = kRoller;
		m.joints.push_back(jn);
	}
	for (int k = 0; k < 40; ++k)
	{
		Element e;
		e.i = k;
		e.j = k + 1;
		e.E = 1e-304;
		e.G = e.E / 2.6;
		e.secI = e.secJ = kBeam;
		m.elems.push_back(e);
		lane.elems.push_back(k);
	}
	for (int threads : {1, 3})
	{
		Solver s(m);
		s.SetThreads(threads);
		std::string err;
		ASSERT_TRUE(s.Prepare(err)) << err;
		std::vector<Envelope> env;
		EXPECT_FALSE(s.Envelopes({lane}, Vehicles(), {{0, {0}}, {0, {1}}}, env, err)) << threads << " workers";
		EXPECT_EQ(err, "The influence lines are not finite") << threads << " workers";
		std::vector<LoadCase> cases(1);
		cases[0].points.push_back({20, 0.5, {0, 0, -1}, {}});
		std::vector<Result> res;
		err.clear();
		EXPECT_FALSE(s.Solve(cases, res, err));
		EXPECT_EQ(err, "The solution is not finite");
	}
}

// A job naming a lane, a vehicle or a lane element that does not exist is
// refused with its message before anything is solved.
TEST(EnvelopeSearchFast, JobsNamingMissingPartsAreRefused)
{
	Model m;
	const Lane lane{AddBeam(m, 0.0)};
	Lane broken = lane;
	broken.elems.push_back((int)m.elems.size());
	const struct
	{
		std::vector<Lane> lanes;
		LaneJob job;
		const char* message;
	} cases[] = {
	    {{lane}, {1, {0}}, "A moving load names the missing lane 1"},
	    {{lane}, {-1, {0}}, "A moving load names the missing lane -1"},
	    {{lane}, {0, {0, 3}}, "A moving load names the missing vehicle 3"},
	    {{lane, broken}, {1, {0}}, "A lane names the missing element 40"},
	};
	for (const auto& c : cases)
	{
		Solver s(m);
		std::string err;
		ASSERT_TRUE(s.Prepare(err)) << err;
		std::vector<Envelope> env;
		EXPECT_FALSE(s.Envelopes(c.lanes, Vehicles(), {c.job}, env, err)) << c.message;
		EXPECT_EQ(err, c.message);
	}
}

}  // namespace kelvo_envelope_fast
