// The frame model through the calls the analysis steps make.
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Small beam models are built in memory, solved, and compared with closed-form beam results or
// with sums and envelopes recomputed here. The usual path is to add joints, material, section and
// elements, make the load records, name the cases, fill the loads and call Solve, which leaves its
// results in the model itself. Plain cases keep the first result indices, and each combination
// then takes two more, MAX followed by MIN. Other tests fill results directly, send a model
// through an archive and back, or damage the stored bytes.
constexpr double kE = 2.1e8;

// A two-span girder line of 2 x 4 elements (spans 10 m), as the frame
// model build writes one: 16-bit numbers, section names, bearings.
struct TwoSpan
{
	CFEMManage fem;
	TwoSpan()
	{
		// The length of this string matters to the archive test that works out a byte offset,
		// where it counts as 1 + 5 bytes.
		fem.m_szVersion = "4.3.0";
		fem.m_nAnalysisType = 0;
		for (int j = 0; j <= 8; ++j)
		{
			CVector p(2.5 * j, 0.0, 0.0);
			CJoint* pJ = fem.AddJoint((unsigned short)j, p);
			pJ->m_nKind = 1;
			pJ->m_vPointReal.x = 2500.0 * j;
		}
		// Only joint 0 holds the line along x and against twist about its own axis. Joints 4 and
		// 8, at 10 m and 20 m, hold y and z, so the girder stays free to lengthen and to rotate in
		// bending.
		fem.GetJoint(0)->SetRestraint(1, 1, 1, 1, 0, 0);
		fem.GetJoint(4)->SetRestraint(0, 1, 1);
		fem.GetJoint(8)->SetRestraint(0, 1, 1);
		fem.AddMaterial("STEEL", kE, 0.0, 'C', 0, 0, 0, 0);
		// The 0.01 is the bending inertia behind the expected values; the settlement test repeats
		// it as EI = kE * 0.01, so change both together.
		fem.AddFrameSection("1", "STEEL", 0.03, 0.01, 0.002, 0.001, 0.0, "거더 단면", 0);
		for (int e = 0; e < 8; ++e)
			fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4)->m_szFrameSectionName = "1";
	}
	// Case n with a uniform load w (kN/m, downward) on every element.
	void UniformCase(const char* name, double w)
	{
		// The index is read before the name is added, because adding a name raises the case count.
		// With one case present n is 1, and two records per element are needed for GetLoadForce(1)
		// to exist.
		const int n = (int)fem.GetLoadCaseSize();
		fem.MakeElementLoadForce(n + 1);
		fem.m_szLCName.Add(name);
		fem.m_szLCComment.Add(name);
		// Positions 0.0 and 1.0 are fractions of the element length, so equal end values give a
		// uniform load over all of its 2.5 m.
		for (int e = 0; e < 8; ++e)
			fem.GetElement((WORD)e)->GetLoadForce(n)->SetLoadForce(0.0, 1.0, CVector(0, 0, -w), CVector(0, 0, -w),
			                                                          CVector(), CVector(), "거더", CVector(), 1, 0, "", 1);
	}
	// Points run from 0 at the element's start to 4 at its end, and force index 1 is the bending
	// moment. Moment(set, 3, 4) is therefore the moment over the middle support, joint 4.
	double Moment(long set, int e, int p) const { return fem.GetElement((WORD)e)->GetResultForce(set)->GetForce(p, 1); }
	double Rz(long set, int j) const { return fem.GetJoint((WORD)j)->GetResultForce(set)->GetVector(2).z; }
};

// Returns 1 on success and 0 on failure. The analysis object dies on return, but results stay
// readable because they are stored in fem; the error text has to be copied out before that.
long Solve(CFEMManage& fem, CString* error = nullptr)
{
	CFEMAnalysis fa(nullptr, &fem);
	fa.SetWriteM3t(1);
	const long ok = fa.RunFemAnalysisOnASolver(0);
	if (error)
		*error = fa.GetErrorText();
	return ok;
}

}  // namespace

TEST(FEMManage, HeaderMembersAndRecordDefaults)
{
	CJoint j;
	j.MakeLoadForce(2);
	EXPECT_EQ(j.GetLoadForce(-1), nullptr);
	EXPECT_EQ(j.GetLoadForce(2), nullptr);
	EXPECT_NE(j.GetLoadForce(1), nullptr);
	j.SetRestraint(1, 1, 1, 1, 1, 1);
	EXPECT_EQ(j.IsFix(), 1);
	// One direction with the value 2 is enough to make IsFix return 0, so a nonzero restraint is
	// not the same as a fixed one.
	j.m_nRestraint[4] = 2;
	EXPECT_EQ(j.IsFix(), 0);

	const CLoadForceTrap trap;
	EXPECT_EQ(trap.m_nRelative, 1);
	EXPECT_EQ(trap.m_nGlobal, 1);
	EXPECT_EQ(trap.m_nProjected, 0);
	EXPECT_EQ(trap.m_nAdd, 1);
	const CLoadForcePoint point(0.5, CVector(0, 0, -1), CVector(), CVector(), "P", 7, "G");
	EXPECT_EQ(point.m_nGlobal, 1);   // always 1 from the full constructor
	EXPECT_EQ(point.m_nRelative, 7);
	const CLoadForcePress press;
	EXPECT_EQ(press.m_szName, "GZ");
	EXPECT_EQ(press.m_dFactor, 1.0);
	const CLoadForcePress press2(2.5, "grp", 3);
	EXPECT_EQ(press2.m_szName, "");
	EXPECT_EQ(press2.m_szGroup, "grp");

	CLoadForce lf;
	lf.SetEnableFlag(0x5);
	EXPECT_TRUE(lf.IsFlag(0x4));
	lf.SetDisableFlag(0x4);
	EXPECT_FALSE(lf.IsFlag(0x4));

	CFEMManage fem;
	EXPECT_EQ(fem.m_szUnit, "KN");
	fem.SetMakeFrame(1);
	EXPECT_EQ(fem.IsMakeFrame(), 1);
	fem.AddMode("M1");
	EXPECT_EQ(fem.m_szModeName.GetSize(), 1);
	EXPECT_EQ(fem.GetTotalResultSize(2), 0);
}

TEST(FEMManage, MakeElementLoadForceKeepsFilledRecords)
{
	TwoSpan m;
	m.UniformCase("STEEL", 1.0);
	// Growing from one record to two must leave record 0 with its trapezoid and add an empty
	// record 1. UniformCase relies on this whenever it adds a further case.
	m.fem.MakeElementLoadForce(2);
	EXPECT_EQ(m.fem.GetElement(3)->GetLoadForce(0)->GetTrapForceSize(), 1);
	EXPECT_EQ(m.fem.GetElement(3)->GetLoadForce(1)->GetTrapForceSize(), 0);
	EXPECT_EQ(m.fem.GetJoint(8)->GetLoadForceSize(), 2);
	CJoint* late = m.fem.AddJoint(9, 30.0, 0.0, 0.0);
	// A joint added after the load records were made receives as many as the others, so the order
	// of the two calls does not leave it short.
	EXPECT_EQ(late->GetLoadForceSize(), 2);
	EXPECT_EQ(m.fem.GetLoadCaseIndex("STEEL"), 0);
	EXPECT_EQ(m.fem.GetLoadCaseIndex("NONE"), -1);
}

TEST(FEMManage, RunAppendsCombinationSetsAndTheCallersTrimThem)
{
	TwoSpan m;
	const double w1 = 10.0, w2 = 4.0, L = 10.0;
	m.UniformCase("STEEL", w1);
	m.UniformCase("AFTER", w2);
	m.fem.AddCombo("TOTAL", "STEEL", 0, 0, 1.0, 0);
	m.fem.AddCombo("TOTAL", "AFTER", 0, 0, 1.5, 0);
	m.fem.AddCombo("ENV", "STEEL", 1, 0, 1.0, 0);
	m.fem.AddCombo("ENV", "AFTER", 1, 0, -1.0, 0);
	m.fem.AddCombo("NEST", "ENV", 0, 1, 2.0, 0);

	ASSERT_EQ(Solve(m.fem), 1);
	EXPECT_TRUE(m.fem.IsOutputLoaded());
	EXPECT_GT(m.fem.GetTotalResultSize(2), 0);
	// Two cases plus two sets for each of three combinations: TOTAL takes indices 2 and 3, ENV 4
	// and 5, NEST 6 and 7.
	ASSERT_EQ(m.fem.GetLoadCaseSize(), 8);
	EXPECT_EQ(m.fem.GetLoadCaseSizeOutOfResult(), 2);
	EXPECT_EQ(m.fem.GetLoadCaseName(2), "TOTAL MAX");
	EXPECT_EQ(m.fem.GetLoadCaseName(7), "NEST MIN");
	const long tmax = m.fem.GetLoadCaseIndex("TOTAL MAX"), emax = m.fem.GetLoadCaseIndex("ENV MAX");
	// The middle support moment of two equal spans under uniform load is -wL²/8, here -10 * 100 /
	// 8 = -125.
	const double support = -w1 * L * L / 8.0;
	EXPECT_NEAR(m.Moment(0, 3, 4), support, 1e-9);
	// The sum gives -125 * (1 + 1.5 * 0.4) = -200.
	EXPECT_NEAR(m.Moment(tmax, 3, 4), support * (1.0 + 1.5 * w2 / w1), 1e-9);
	EXPECT_NEAR(m.Moment(tmax + 1, 3, 4), m.Moment(tmax, 3, 4), 1e-12);  // a static sum: MAX = MIN
	// ENV compares STEEL, -125, with AFTER times -1, +50, so MAX is 50 and MIN is -125. NEST
	// doubles both, which puts its MIN at -250.
	EXPECT_NEAR(m.Moment(emax, 3, 4), -support * w2 / w1, 1e-9);         // -AFTER
	EXPECT_NEAR(m.Moment(emax + 1, 3, 4), support, 1e-9);                // STEEL
	EXPECT_NEAR(m.Moment(m.fem.GetLoadCaseIndex("NEST MIN"), 3, 4), 2.0 * support, 1e-9);
	// The middle support carries 10wL/8 = 125 of the total load of 200; each end support takes
	// 37.5.
	EXPECT_NEAR(m.Rz(0, 4), 10.0 * w1 * L / 8.0, 1e-9);

	// The girder-design step drops the results and the names that came with them.
	m.fem.RemoveResultData();
	// Dropping the results leaves the names and m_nLoadCaseResult untouched, so the case count is
	// still 8 and the caller has to trim the names itself.
	EXPECT_EQ(m.fem.GetTotalResultSize(2), 0);
	EXPECT_EQ(m.fem.GetLoadCaseSize(), 8);
	// 8 - 6 = 2 names to keep. Result names sit at the end of the list, so removing from the back
	// leaves the plain cases and their indices unchanged.
	const long keep = m.fem.GetLoadCaseSize() - m.fem.m_nLoadCaseResult;
	while (m.fem.m_szLCName.GetSize() > keep)
		m.fem.m_szLCName.RemoveAt(m.fem.m_szLCName.GetSize() - 1);
	// Trimming the names does not lower this counter. If it stayed at 6 with 2 names left, the
	// same subtraction would next give -4.
	m.fem.m_nLoadCaseResult = 0;
	EXPECT_EQ(m.fem.GetLoadCaseSize(), 2);
	// A second run gives the same sets.
	ASSERT_EQ(Solve(m.fem), 1);
	// This run starts with the previous result sets still in place. It has to replace them:
	// appending again would give 14 cases instead of 8.
	ASSERT_EQ(Solve(m.fem), 1);
	EXPECT_EQ(m.fem.GetLoadCaseSize(), 8);
	EXPECT_NEAR(m.Moment(m.fem.GetLoadCaseIndex("TOTAL MAX"), 3, 4), support * (1.0 + 1.5 * w2 / w1), 1e-9);
}

namespace {
// Every value of a result set: the joints' twelve, then the elements' five
// points of six forces.
std::vector<double> SetValues(const CFEMManage& fem, long set)
{
	// The order is fixed, so index i means the same quantity in every set. For TwoSpan that is 9 *
	// 12 + 8 * 30 = 348 values.
	std::vector<double> v;
	for (long j = 0; j < fem.GetJointSize(); ++j)
		for (int t = 0; t < 4; ++t)
		{
			const CVector& c = fem.GetJoint((WORD)j)->GetResultForce(set)->GetVector(t);
			v.insert(v.end(), {c.x, c.y, c.z});
		}
	for (long e = 0; e < fem.GetElementSize(); ++e)
		for (int p = 0; p < 5; ++p)
			for (int k = 0; k < 6; ++k)
				v.push_back(fem.GetElement((WORD)e)->GetResultForce(set)->m_dForce[p][k]);
	return v;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
	// memcmp is used because == treats +0.0 and -0.0 as equal. The size test comes first so that
	// the comparison never reads past the shorter vector.
	return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}
}  // namespace

// The combination sets to the bit, signed zeros included: a sum adds
// max(f * max, f * min) and min(f * max, f * min) of every member, an
// envelope keeps the larger and the smaller of its members' (std::max and
// std::min, the first of equal values kept), a member that is a
// combination brings its own two sets.
TEST(FEMManage, CombinationSetsFollowTheRulesToTheBit)
{
	TwoSpan m;
	m.UniformCase("STEEL", 10.0);
	m.UniformCase("AFTER", 4.0);
	m.UniformCase("ZERO", 0.0);
	struct Member
	{
		const char* name;
		int nKind;  // 0 a case, 1 a combination
		double f;
	};
	struct Combo
	{
		const char* name;
		int nType;  // 0 a sum, 1 an envelope
		std::vector<Member> members;
	};
	// A combination may only name members listed above it, since the loop below looks them up with
	// sets.at, which throws for a name not stored yet.
	const std::vector<Combo> combos = {
	    {"ADD", 0, {{"STEEL", 0, 1.0}, {"AFTER", 0, -1.5}, {"ZERO", 0, -1.0}}},
	    {"ENV1", 1, {{"ZERO", 0, -1.0}, {"ZERO", 0, 1.0}, {"AFTER", 0, 0.5}}},
	    {"ENV2", 1, {{"ZERO", 0, 1.0}, {"ZERO", 0, -1.0}, {"STEEL", 0, -0.3}}},
	    {"NEST", 0, {{"ADD", 1, -2.0}, {"ENV1", 1, 0.5}, {"ZERO", 0, -1.0}}},
	    {"NENV", 1, {{"ENV2", 1, -1.0}, {"ENV1", 1, 1.0}, {"NEST", 1, 0.25}, {"ZERO", 0, -1.0}}},
	};
	// AddCombo takes one member per call; calls with the same combination name add to the same
	// combination.
	for (const Combo& c : combos)
		for (const Member& mb : c.members)
			m.fem.AddCombo(c.name, mb.name, c.nType, mb.nKind, mb.f, 0);
	ASSERT_EQ(Solve(m.fem), 1);
	const long nCase = 3;
	ASSERT_EQ(m.fem.GetLoadCaseSize(), nCase + 2 * (long)combos.size());

	// Each entry holds the MAX values, then the MIN values. A plain case has one set of values, so
	// it is stored as both.
	std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> sets;
	for (long c = 0; c < nCase; ++c)
		sets[(LPCTSTR)m.fem.GetLoadCaseName(c)] = {SetValues(m.fem, c), SetValues(m.fem, c)};
	for (size_t k = 0; k < combos.size(); ++k)
	{
		const size_t n = sets["STEEL"].first.size();
		// Sums start from +0.0, and +0.0 plus -0.0 is +0.0. Starting from the first member's value
		// instead could leave a -0.0 and change the bits.
		std::vector<double> hi(n, 0.0), lo(n, 0.0);
		bool first = true;
		for (const Member& mb : combos[k].members)
		{
			const auto& in = sets.at(mb.name);
			for (size_t i = 0; i < n; ++i)
			{
				// A negative factor swaps the roles of the two sets: with f = -2, a MAX of 3 and a
				// MIN of -1 become -6 and 2, so the larger product comes from the MIN.
				const double a = mb.f * in.first[i], b = mb.f * in.second[i];
				if (combos[k].nType == 0)
				{
					hi[i] += std::max(a, b);
					lo[i] += std::min(a, b);
				}
				else
				{
					// An envelope has to start from its first member, not from zero; otherwise
					// values 5 and 8 would get a minimum of 0. The argument order also matters:
					// for equal values std::max and std::min return the first argument, which
					// decides the sign of a zero.
					hi[i] = first ? std::max(a, b) : std::max(hi[i], std::max(a, b));
					lo[i] = first ? std::min(a, b) : std::min(lo[i], std::min(a, b));
				}
			}
			first = false;
		}
		EXPECT_TRUE(SameBits(SetValues(m.fem, nCase + 2 * (long)k), hi)) << combos[k].name << " MAX";
		EXPECT_TRUE(SameBits(SetValues(m.fem, nCase + 2 * (long)k + 1), lo)) << combos[k].name << " MIN";
		// The expected values are stored, not the solver's, so later combinations are compared
		// against an independent calculation all the way down.
		sets[combos[k].name] = {hi, lo};
	}
	// The zero case's values meet their negatives: both signs of zero are
	// in the envelopes' inputs.
	bool bNegativeZero = false;
	for (double d : sets["ENV1"].first)
		bNegativeZero = bNegativeZero || (d == 0.0 && std::signbit(d));
	for (double d : sets["ENV1"].second)
		bNegativeZero = bNegativeZero || (d == 0.0 && std::signbit(d));
	// Guards the test itself: without a -0.0 in the data, the bit comparison would say nothing
	// about how signed zeros are handled.
	EXPECT_TRUE(bNegativeZero);
}

TEST(FEMManage, FailuresReturnZeroAndNameTheFault)
{
	struct Case
	{
		const char* what;
		// A plain function pointer is enough because none of the lambdas below captures anything.
		void (*spoil)(CFEMManage&);
		const char* expect;
	};
	const Case cases[] = {
	    {"missing section", [](CFEMManage& f) { f.GetElement(2)->m_szFrameSectionName = "9"; }, "Element 2"},
	    {"no supports", [](CFEMManage& f) { for (int j : {0, 4, 8}) f.GetJoint((WORD)j)->SetRestraint(0, 0, 0); }, "joint"},
	    {"missing combination member", [](CFEMManage& f) { f.AddCombo("C", "NOPE", 0, 0, 1.0, 0); }, "NOPE"},
	    {"combination loop", [](CFEMManage& f) { f.AddCombo("A", "B", 0, 1, 1.0, 0); f.AddCombo("B", "A", 0, 1, 1.0, 0); }, "contains itself"},
	    {"missing moving load", [](CFEMManage& f) { f.AddCombo("C", "DBL-1", 1, 2, 1.0, 1); }, "DBL-1"},
	};
	for (const Case& c : cases)
	{
		// Each fault gets a fresh model, so the error text can only come from that one change.
		TwoSpan m;
		m.UniformCase("STEEL", 1.0);
		c.spoil(m.fem);
		CString err;
		EXPECT_EQ(Solve(m.fem, &err), 0) << c.what;
		EXPECT_NE(CString(err).Find(c.expect), -1) << c.what << ": " << err;
		EXPECT_EQ(m.fem.GetTotalResultSize(2), 0) << c.what;
		// A failed run must not leave combination names behind; only the single plain case
		// remains.
		EXPECT_EQ(m.fem.GetLoadCaseSize(), 1) << c.what;
	}
}

TEST(FEMManage, SettlementNamedByTwoElementsAtOneSupport)
{
	TwoSpan m;
	const double delta = 0.005, L = 10.0;
	m.fem.MakeElementLoadForce(1);
	m.fem.m_szLCName.Add("P1");
	// The end of element 3 and the start of element 4 are the same joint. The settlement named
	// twice must count once: joint 4 moves by -0.005, not -0.010.
	m.fem.GetElement(3)->GetLoadForce(0)->SetDiplacementForce(1.0, CVector(0, 0, -delta), "", "");
	m.fem.GetElement(4)->GetLoadForce(0)->SetDiplacementForce(0.0, CVector(0, 0, -delta), "", "");
	ASSERT_EQ(Solve(m.fem), 1);
	const double EI = kE * 0.01;
	EXPECT_NEAR(m.fem.GetJoint(4)->GetResultForce(0)->m_vDisp.z, -delta, 1e-15);
	// Forcing the middle of a 2L span down by delta takes 6EI * delta / L³ = 6 * 2.1e6 * 0.005 /
	// 1000 = 63 kN, and the support pulls downward, hence the minus sign.
	EXPECT_NEAR(m.Rz(0, 4), -6.0 * EI * delta / std::pow(L, 3), 1e-6);
}

TEST(FEMManage, TaperedSectionAndShapes)
{
	CFEMManage fem;
	fem.AddJoint(0, 0, 0, 0)->SetRestraint(1, 1, 1, 1, 1, 1);
	fem.AddJoint(1, 4, 0, 0);
	fem.AddMaterial("STEEL", kE, 0.0, 'C', 0, 0, 0, 0);
	fem.AddFrameSection("1", "STEEL", 0.03, 0.02, 0.002, 0.001, 0.0, "", 0);
	fem.AddFrameSection("2", "STEEL", 0.02, 0.005, 0.002, 0.001, 0.0, "", 0);
	fem.AddFrameSectionOfTaper("3", "1", "2", 2, 1, "변화 단면", 5);
	EXPECT_TRUE(fem.GetFrameSection("3")->IsTaper());
	fem.AddElement(0, 0, 1, 4)->m_szFrameSectionName = "3";
	fem.MakeElementLoadForce(1);
	fem.m_szLCName.Add("TIP");
	fem.GetJoint(1)->GetLoadForce(0)->SetLoadForce("", CVector(0, 0, -10.0), CVector());
	ASSERT_EQ(Solve(fem), 1);
	// Stiffer than the end section alone, softer than the start section alone.
	const double dz = fem.GetJoint(1)->GetResultForce(0)->m_vDisp.z;
	// The tip deflection of a uniform cantilever is PL³ / 3EI, with 64 = 4³. Downward is negative,
	// so the stiffer bound, about -5.1e-5, is the larger number and soft, about -2.0e-4, the
	// smaller.
	const double soft = -10.0 * 64.0 / (3.0 * kE * 0.005), stiff = -10.0 * 64.0 / (3.0 * kE * 0.02);
	EXPECT_LT(dz, stiff);
	EXPECT_GT(dz, soft);
	// The fixed-end moment is -10 * 4 = -40 by equilibrium alone, whatever the taper does to the
	// stiffness.
	EXPECT_NEAR(fem.GetElement(0)->GetResultForce(0)->GetForce(0, 1), -40.0, 1e-9);

	double A, I33, I22, K;
	CFrameSection::Rectangle(0.3, 1.0, A, I33, I22, K);
	EXPECT_NEAR(A, 0.3, 1e-15);
	// 0.027 is 0.3³, so the first argument of Rectangle is the depth for I33 and the second is the
	// width.
	EXPECT_NEAR(I33, 1.0 * 0.027 / 12.0, 1e-15);
	CFrameSection::HShape(1.0, 0.3, 0.01, 0.02, 0.3, 0.02, A, I33, I22, K);
	EXPECT_NEAR(A, 0.3 * 0.02 * 2 + 0.96 * 0.01, 1e-12);
	// Each flange centre lies 0.5 - 0.01 = 0.49 from mid-depth, 8e-6 is the flange thickness
	// cubed, and the web is 1.0 - 2 * 0.02 = 0.96 high.
	EXPECT_NEAR(I33, 2 * (0.3 * 0.02 * 0.49 * 0.49 + 0.3 * 8e-6 / 12) + 0.01 * std::pow(0.96, 3) / 12, 1e-12);
}

TEST(FEMManage, MovingLoadOnOneBasedLaneThroughImpactCombination)
{
	// One 20 m span in 40 elements; a DB truck on the lane, impact 1.25.
	CFEMManage fem;
	for (int j = 0; j <= 40; ++j)
		fem.AddJoint((unsigned short)j, 0.5 * j, 0, 0);
	fem.GetJoint(0)->SetRestraint(1, 1, 1, 1, 0, 0);
	fem.GetJoint(40)->SetRestraint(0, 1, 1);
	fem.AddMaterial("STEEL", kE, 0.0, 'C', 0, 0, 0, 0);
	fem.AddFrameSection("1", "STEEL", 0.03, 0.01, 0.002, 0.001, 0.0, "", 0);
	for (int e = 0; e < 40; ++e)
	{
		fem.AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1), 4)->m_szFrameSectionName = "1";
		// Lane elements are given counting from 1 but stored counting from 0, so 1 to 40 become 0
		// to 39.
		fem.AddLane("LANE1", e + 1, 0.0);
	}
	EXPECT_EQ(fem.GetLane("LANE1")->m_nElement.front(), 0);
	EXPECT_EQ(fem.GetLane("LANE1")->m_nElement.back(), 39);
	fem.AddVehicleDB("DB24", 0, 48.0, 4.2, 0.0);
	fem.AddVehicleDB("DB24", 0, 192.0, 4.2, 0.0);
	fem.AddVehicleDB("DB24", 0, 192.0, 4.2, 9.0);
	fem.AddVehicleClass("DB24", "DB24");
	const double factor[6] = {0.9, 0, 0, 0, 0, 0};
	fem.AddMovingLoad("DBL-1", 1, factor, "DB24", "LANE1", 0.5, 1, 1);
	// This combination shares its name with the moving load. The member kind tells them apart: 2
	// picks the moving load here, while 1 in DESIGN picks this combination and so brings in the
	// 1.25.
	fem.AddCombo("DBL-1", "DBL-1", 1, 2, 1.25, 1);
	fem.AddCombo("DESIGN", "DBL-1", 1, 1, 1.0, 0);
	ASSERT_EQ(Solve(fem), 1);
	// Moving-load cases get no result set of their own.
	EXPECT_EQ(fem.GetLoadCaseSize(), 4);
	// With no plain cases the sets start at 0: DBL-1 takes 0 and 1, DESIGN 2 and 3.
	const long set = fem.GetLoadCaseIndex("DESIGN MAX");
	ASSERT_EQ(set, 2);
	// The midspan influence line peaks at 20 / 4 = 5.0 and falls to (10 - 4.2) / 2 = 2.9 at 4.2 m
	// to either side. The axles give 1656, and the factors 1.25 * 0.9 * 0.5 bring that to 931.5.
	const double expect = 1.25 * 0.9 * 0.5 * (192.0 * 5.0 + 48.0 * 2.9 + 192.0 * 2.9);
	EXPECT_NEAR(fem.GetElement(19)->GetResultForce(set)->GetForce(4, 1), expect, 1e-6);
	// No axle position lifts a simple span, so the least midspan moment is the zero of the
	// unloaded lane. Deflection is negative downward, so its extreme appears in the MIN set
	// instead.
	EXPECT_NEAR(fem.GetElement(19)->GetResultForce(set + 1)->GetForce(4, 1), 0.0, 1e-9);
	EXPECT_LT(fem.GetJoint(20)->GetResultForce(set + 1)->m_vDisp.z, 0.0);
}

TEST(FEMManage, ArchiveRoundTripAndDamage)
{
	TwoSpan m;
	m.UniformCase("STEEL", 10.0);
	m.fem.AddCombo("TOTAL", "STEEL", 0, 0, 1.0, 0);
	m.fem.AddLane("LANE1", 1, 0.0);
	m.fem.AddVehicleDL("DL24", 0, 12.7 / 3, 108.0 / 3, 147.0 / 3, 0.0);
	int dof[6] = {1, 1, 1, 1, 1, 1};
	m.fem.AddConstraints("Type1", "Type", dof, 1, 2);
	m.fem.AddFrameSectionOfH("CROSS", "STEEL", 1.0, 0.3, 0.01, 0.02, 0.3, 0.02);
	ASSERT_EQ(Solve(m.fem), 1);

	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		m.fem.Serialize(ar);
		// Close flushes what the archive still buffers; the bytes must all be in the file before
		// they are copied.
		ar.Close();
	}
	const std::vector<BYTE> bytes = file.GetBufferCopy();
	ASSERT_GE(bytes.size(), 4u);
	EXPECT_EQ(bytes[0], CFEMManage::kArchiveVersion);  // int32 version first

	// The memory file works on this buffer directly, so bytes has to outlive it. The const_cast is
	// only for the parameter type, as the file is just read.
	CMemFile in(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
	CFEMManage back;
	{
		CArchive ar(&in, CArchive::load);
		back.Serialize(ar);
	}
	EXPECT_EQ(back.GetLoadCaseSize(), 3);
	EXPECT_EQ(back.m_nLoadCaseResult, 2);
	EXPECT_EQ(back.GetJointSize(), 9);
	EXPECT_EQ(back.GetConstraintSize(), 1);
	EXPECT_EQ(back.GetFrameSection("CROSS")->m_nShape, SECTION_H);
	EXPECT_EQ(back.GetVehicle("DL24")->m_bLaneLoad, TRUE);
	EXPECT_DOUBLE_EQ(back.GetElement(3)->GetResultForce(1)->GetForce(4, 1), m.Moment(1, 3, 4));
	EXPECT_DOUBLE_EQ(back.GetJoint(4)->GetResultForce(0)->m_vForce.z, m.Rz(0, 4));
	EXPECT_EQ(back.GetElement(3)->GetLoadForce(0)->GetTrapForceSize(), 1);

	// A damaged count, a truncated body: an archive error, never a crash.
	for (size_t cut : {bytes.size() / 2, (size_t)40})
	{
		std::vector<BYTE> bad(bytes.begin(), bytes.begin() + cut);
		CMemFile f(bad.data(), (UINT)bad.size());
		CFEMManage target;
		CArchive ar(&f, CArchive::load);
		try
		{
			target.Serialize(ar);
			ADD_FAILURE() << "no error at " << cut;
		}
		catch (CArchiveException* e)
		{
			// MFC throws archive exceptions as pointers, and whoever catches one has to release it
			// with Delete.
			e->Delete();
		}
		// A load that fails part of the way must not leave joints behind in the target.
		EXPECT_EQ(target.GetJointSize(), 0);
	}
	std::vector<BYTE> bad = bytes;
	bad[0] = 99;  // unknown version
	CMemFile f(bad.data(), (UINT)bad.size());
	CFEMManage target;
	CArchive ar(&f, CArchive::load);
	try
	{
		target.Serialize(ar);
		ADD_FAILURE() << "an unknown version was read";
	}
	catch (CArchiveException* e)
	{
		EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
		e->Delete();
	}
}

TEST(FEMManage, ResultsGivenByTheCallers)
{
	// The girder-design summary model: element results from tables of
	// (ratio, six forces); the displacement reader: joint displacements.
	TwoSpan m;
	m.fem.MakeElementLoadForce(2);
	m.fem.m_szLCName.Add("STRESS_1");
	m.fem.m_szLCName.Add("STRESS_2");
	double table[5][7];
	for (int i = 0; i < 5; ++i)
	{
		table[i][0] = i / 4.0;
		for (int k = 1; k < 7; ++k)
			table[i][k] = 10.0 * i + k;
	}
	m.fem.MakeElementResult(1, 3);
	m.fem.SetElementData(1, 3, 5, table);
	const CResultForce* r = m.fem.GetElement(3)->GetResultForce(1);
	ASSERT_NE(r, nullptr);
	EXPECT_EQ(r->GetPointSize(), 5);
	EXPECT_EQ(r->GetRatio(4), 1.0);
	// Column 0 of the table is the ratio, so force index 1 comes from column 2: 10 * 4 + 2 = 42.
	EXPECT_EQ(r->GetForce(4, 1), 42.0);
	EXPECT_EQ(r->GetForce(5, 1), 0.0);  // beyond the points
	// Making the result for set 1 also creates set 0, so the indices have no gap.
	EXPECT_NE(m.fem.GetElement(3)->GetResultForce(0), nullptr);
	EXPECT_GT(m.fem.GetTotalResultSize(2), 0);

	const double disp[6] = {0.001, 0.0, -0.02, 0.0, 0.003, 0.0};
	m.fem.SetDisplaceData(1, 4, disp);
	// The six values are three displacements followed by three rotations: index 2 is the z
	// displacement and index 4 the rotation about y.
	EXPECT_EQ(m.fem.GetJoint(4)->GetResultForce(1)->m_vDisp.z, -0.02);
	EXPECT_EQ(m.fem.GetJoint(4)->GetResultForce(1)->m_vRot.y, 0.003);
	m.fem.SetDisplaceData(1, 99, disp);  // no such joint: nothing happens
	EXPECT_TRUE(m.fem.IsOutputLoaded());

	// The project-open rebuild raises the least loaded-lane count to 1.
	const double factor[6] = {1, 0, 0, 0, 0, 0};
	m.fem.AddMovingLoad("DBL-1", 1, factor, "DB24", "LANE1", 1.0, 0, 1);
	m.fem.RaiseMovingLoadLaneMin();
	EXPECT_EQ(m.fem.GetMovingLoad("DBL-1")->m_Assign[0].m_nLaneMin, 1);
}

TEST(FEMManage, HugeStoredCountIsRefusedBeforeAllocating)
{
	// The case-name count of an empty model follows the version and the
	// header; set it to 16 million in a file of a few hundred bytes.
	CFEMManage probe;
	probe.m_szVersion = "4.3.0";
	CMemFile f2;
	{
		CArchive ar(&f2, CArchive::store);
		probe.Serialize(ar);
		ar.Close();
	}
	const std::vector<BYTE> b2 = f2.GetBufferCopy();
	// version (4), "4.3.0" (1 + 5), "KN" (1 + 2), kind (4), "" (1), 6 flags (12), value (4)
	const size_t at = 4 + (1 + 5) + (1 + 2) + 4 + 1 + 12 + 4;
	ASSERT_LT(at + 4, b2.size());
	std::vector<BYTE> bad = b2;
	// The count is stored low byte first: FF FF FF 00 reads as 0x00FFFFFF, or 16777215.
	bad[at] = 0xFF;
	bad[at + 1] = 0xFF;
	bad[at + 2] = 0xFF;
	bad[at + 3] = 0x00;
	CMemFile in(bad.data(), (UINT)bad.size());
	CFEMManage target;
	CArchive ar(&in, CArchive::load);
	try
	{
		target.Serialize(ar);
		ADD_FAILURE() << "accepted";
	}
	catch (CArchiveException* e)
	{
		// The cause is badData here, while an unknown version gives badSchema, so a caller can
		// tell a damaged file from an unsupported one.
		EXPECT_EQ(e->m_cause, CArchiveException::badData);
		e->Delete();
	}
	EXPECT_EQ(target.GetLoadCaseSize(), 0);
}
