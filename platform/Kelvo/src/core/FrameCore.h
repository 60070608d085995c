#pragma once
// The linear 3-D frame solver behind CFEMAnalysis.  It knows nothing of the
// model records: CFEMAnalysis turns a CFEMManage into the plain structures
// below, runs the solver and writes the numbers back.  Eigen stays inside
// the solver's own sources.
//
// Units are the model's (kN, m).  Global axes: Z upward.
//
// Element local axes (as SAP2000 sets them by default):
//   local 1 from joint i to joint j;
//   local 2 in the vertical plane through local 1, pointing up, for a
//           member that is not vertical; along global +X for a vertical one
//           (local 1 within 1e-3 rad of the Z axis);
//   local 3 = local 1 x local 2.
// So I33 is the strong-axis (vertical bending) inertia of a horizontal girder.
//
// Six section forces at each output station, in this order (the library's
// six-component element force record):
//   f1  vertical shear V2 = dM3/dx (positive at the left end of a simply
//       supported beam under downward load)
//   f2  strong-axis moment M3, positive sagging (local-2 side in compression)
//   f3  axial force P, positive in tension
//   f4  lateral shear V3: the local-3 force that the j side of the section
//       exerts on the i side
//   f5  weak-axis moment M2: the local-2 moment that the j side exerts on
//       the i side (right-hand rule)
//   f6  torsion T: the local-1 moment that the j side exerts on the i side
// Stations: 0, 1/4, 1/2, 3/4 and 1 of the element length.  A point load
// exactly at an inner station is counted on the j side (the value is the
// limit from the i side); at station 1 every load on the element counts.
//
// Moving loads: influence lines from unit loads at load points (element
// ends and inner points at most 0.4 m apart), linear between them.  A joint
// inside a lane carries two load points, on the element before and after
// it, so the jumps of shear and axial force at element ends are kept.  At
// an inner station that is also an inner load point the jump is spread over
// one load-point interval, which can understate such an extreme by about
// interval / span.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace KelvoCore {

struct Vec3
{
	double x = 0.0, y = 0.0, z = 0.0;
};

constexpr int kStations = 5;
constexpr double kStationRatio[kStations] = {0.0, 0.25, 0.5, 0.75, 1.0};
constexpr int kForces = 6;
// Per joint: displacement x y z, rotation x y z, reaction force x y z,
// reaction moment x y z, all in global axes.
constexpr int kJointValues = 12;
constexpr int kElemValues = kStations * kForces;

struct Joint
{
	Vec3 pos;
	std::array<int, 6> restraint{};  // nonzero: restrained, in the joint frame
	double angleDeg = 0.0;          // joint frame turned about global Z
};

struct Section
{
	double A = 0.0, I33 = 0.0, I22 = 0.0, K = 0.0;
};

struct Element
{
	int i = -1, j = -1;
	double E = 0.0, G = 0.0;
	Section secI;
	Section secJ;            // equal to secI for a prismatic member
	bool tapered = false;
	int n33 = 1, n22 = 1;    // (EI)^(1/n) varies linearly; A and K linearly
};

// Equal constraint: the listed degrees of freedom of slave follow master.
struct Equal
{
	int master = -1, slave = -1;
	std::array<int, 6> dof{};
};

struct PointLoad
{
	int elem = -1;
	double a = 0.0;  // metres from joint i
	Vec3 f, m;       // global axes
};

struct DistLoad
{
	int elem = -1;
	double a = 0.0, b = 0.0;  // metres from joint i
	Vec3 fa, fb, ma, mb;      // per metre, global axes, linear from a to b
};

struct JointLoad
{
	int joint = -1;
	Vec3 f, m;
};

// Prescribed displacement of a restrained joint (global axes); only the
// restrained components take effect.
struct Settlement
{
	int joint = -1;
	Vec3 d, r;
};

struct LoadCase
{
	std::vector<PointLoad> points;
	std::vector<DistLoad> dists;
	std::vector<JointLoad> joints;
	std::vector<Settlement> settlements;
};

struct Result
{
	std::vector<double> joint;  // nJoint * kJointValues
	std::vector<double> elem;   // nElem * kElemValues
};

// A vehicle as the envelope search sees it: from the front axle backward.
struct Vehicle
{
	struct Item
	{
		double load = 0.0;        // kN (axle) or kN/m (uniform)
		double gap = 0.0;         // distance from the previous item's position
		double gapMax = 0.0;      // > gap: the distance varies from gap to gapMax
		bool uniform = false;     // load spread from the previous position to this one
	};
	std::vector<Item> items;
	// Lane load: w on the adverse parts plus one concentrated load, pm for
	// moments, displacements, axial forces and torsion, ps for shears and
	// reactions.
	bool laneLoad = false;
	double w = 0.0, pm = 0.0, ps = 0.0;
};

struct Lane
{
	std::vector<int> elems;  // in lane order
};

// One lane with the vehicles that run on it; the envelope of a lane is the
// worst of its vehicles in both directions.
struct LaneJob
{
	int lane = -1;
	std::vector<int> vehicles;
};

struct Envelope
{
	Result max;
	Result min;
};

struct Model
{
	std::vector<Joint> joints;
	std::vector<Element> elems;
	std::vector<Equal> equals;
};

class Solver
{
public:
	explicit Solver(const Model& model);
	~Solver();
	Solver(const Solver&) = delete;
	Solver& operator=(const Solver&) = delete;

	// Assembles and factorises; false with a message naming the joint or
	// element at fault.
	bool Prepare(std::string& error);
	bool Solve(const std::vector<LoadCase>& cases, std::vector<Result>& out, std::string& error);
	// Envelopes of every response, one per job, from influence lines.
	bool Envelopes(const std::vector<Lane>& lanes, const std::vector<Vehicle>& vehicles,
	               const std::vector<LaneJob>& jobs, std::vector<Envelope>& out, std::string& error);

	struct Timing
	{
		double assemble = 0.0, factorise = 0.0, solve = 0.0, envelope = 0.0;
		double envelopeCpu = 0.0;  // processor seconds of the envelope, all threads
	};
	const Timing& GetTiming() const { return m_timing; }
	// Worker threads of the envelope search (0: one per hardware thread).
	void SetThreads(int n) { m_threads = n; }
	// Evaluate every placement for every response instead of pruning: the
	// same envelopes (tank aside: the pruned search also finds its extremes
	// between load points), kept as the reference for checks and timing.
	void SetExhaustiveSearch(bool on) { m_exhaustive = on; }

private:
	struct Impl;
	std::unique_ptr<Impl> m_impl;
	Timing m_timing;
	int m_threads = 0;
	bool m_exhaustive = false;
};

}  // namespace KelvoCore
