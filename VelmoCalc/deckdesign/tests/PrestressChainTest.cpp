// The prestress of the transverse tendons by the code formulas: the chain
// on hand-worked values, the jacking-stress rule, the guarded divisions,
// and the map the deck design fills on a bridge.

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/PrestressChain.h"
#include "VelmoCalc/deckdesign/tests/SlabDesignFixture.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace prestress_chain_test
{
using namespace deck_prestress;

// The central span of the hand-worked example: t 260, tendon 250 below the
// top (e 120), X 4,006.761, alpha 0.197256, three strands of 98.71 mm² at
// 600 mm, fpy 1,610.78, fpu 1,894.44, Ep 200,000, Ec 26,000, k 0.005,
// mu 0.25, slip 6, RH 70, M_d1 5e6, M_d2 2e6, M_D 40e6 N.mm.
PrestressInput CentreExample()
{
	PrestressInput in;
	in.bCentre = true;
	in.dThick = 260.0;
	in.dArea = 1000.0 * 260.0;
	in.dInertia = 1000.0 * 260.0 * 260.0 * 260.0 / 12.0;
	in.dModulus = 1000.0 * 260.0 * 260.0 / 6.0;
	in.dLevel = 250.0;
	in.dLength = 4006.761;
	in.dAlpha = 0.197256;
	in.dMomentPre = 5.0e6;
	in.dMomentPost = 2.0e6;
	in.dMomentDesign = 40.0e6;
	in.dFpu = 1894.44;
	in.dFpy = 1610.78;
	in.dEp = 200000.0;
	in.dEc = 26000.0;
	in.dWobble = 0.005;
	in.dCurvature = 0.25;
	in.dSlip = 6.0;
	in.dHumidity = 70.0;
	in.dStrandArea = 98.71;
	in.dStrands = 3.0;
	in.dSpacing = 600.0;
	return in;
}

TEST(PrestressChain, HandWorkedCentreSpan)
{
	const PrestressResult r = SolvePrestress(CentreExample());
	struct Row
	{
		const char* name;
		double value;
		double expect;
		double tol;
	};
	const Row rows[] = {
	    {"fpj (0.9 fpy)", r.dFpj, 1449.702, 1e-9},
	    {"m", r.dQty, 1.666667, 1e-6},
	    {"e", r.dEcc, 120.0, 1e-12},
	    {"KXUA", r.dKxua, 0.069348, 1e-6},
	    {"Fpf", r.dFpf, 100.534, 1e-3},
	    {"P", r.dDp, 12.3837, 1e-4},
	    {"Lset", r.dLset, 6915.63, 1e-2},
	    {"DeltaP", r.dDeltaP, 171281.6, 0.1},
	    {"Pi", r.dPi, 544218.8, 0.1},
	    {"Fan (l_set > X)", r.dFan, 145.973, 1e-3},
	    {"Fan_Cen", r.dFanCen, 347.040, 1e-3},
	    {"Fpt1", r.dFpt1, 1203.196, 1e-3},
	    {"Fci", r.dFcgp, 7.7127, 1e-4},
	    {"Fpel", r.dFpel, 29.664, 1e-3},
	    {"Fpsh", r.dFpsh, 36.4, 1e-12},
	    {"Fpcr", r.dFpcr, 91.405, 1e-3},
	    {"Fpr", r.dFpr, 18.606, 1e-3},
	    {"Fpe", r.dFpe, 1027.120, 1e-3},
	    {"PSUpperLoad", r.dUpper, -3.4975, 1e-4},
	    {"PSLowerLoad", r.dLower, 7.9528, 1e-4},
	    {"PSUpperLoadD", r.dUpperD, 0.1007, 1e-4},
	    {"PSLowerLoadD", r.dLowerD, 3.7988, 1e-4},
	};
	for (const Row& row : rows)
		EXPECT_NEAR(row.value, row.expect, row.tol) << row.name;
	// The forces and moments behind the fibre stresses.
	EXPECT_NEAR(r.dPe, r.dFpe * r.dAp * r.dQty, 1e-6);
	EXPECT_NEAR(r.dMe, r.dPe * 120.0, 1e-6);
	EXPECT_NEAR(r.dPl, r.dFpt * r.dAp * r.dQty, 1e-6);
	EXPECT_NEAR(r.dPiCen, r.dPi + r.dDp * 4006.761, 1e-6);
}

TEST(PrestressChain, SetBeyondTheSectionAndSignsOfACantilever)
{
	// A tendon longer than the set's reach: no set loss at the section, the
	// loss at the anchorage unchanged.
	PrestressInput in = CentreExample();
	in.dLength = 20000.0;
	const PrestressResult r = SolvePrestress(in);
	EXPECT_LT(r.dLset, in.dLength);
	EXPECT_EQ(r.dFan, 0.0);
	const double fpj = 1449.702;
	EXPECT_NEAR(r.dFanCen, 2.0 * r.dDp * r.dLset / (r.dAp * r.dQty), 1e-9);
	EXPECT_NEAR(r.dFpt1, fpj - r.dFpf, 1e-9);

	// Over a girder the moments hog: the signs of the fibre terms turn.
	PrestressInput cant = CentreExample();
	cant.bCentre = false;
	const PrestressResult c = SolvePrestress(cant);
	const PrestressResult s = SolvePrestress(CentreExample());
	EXPECT_NEAR(c.dUpper, s.dLower, 1e-9);
	EXPECT_NEAR(c.dLower, s.dUpper, 1e-9);
	EXPECT_NEAR(c.dUpperD, s.dLowerD, 1e-9);
	EXPECT_NEAR(c.dLowerD, s.dUpperD, 1e-9);
}

TEST(PrestressChain, JackingStressTakesTheSmallerLimit)
{
	struct Case
	{
		double fpu, fpy, expect;
	};
	const Case cases[] = {
	    {1894.44, 1610.78, 0.9 * 1610.78},  // 0.9 fpy below 0.8 fpu
	    {1800.0, 1700.0, 0.8 * 1800.0},     // 0.8 fpu below 0.9 fpy
	    {1800.0, 1600.0, 1440.0},           // equal: 0.9 fpy
	};
	for (const Case& c : cases)
	{
		PrestressInput in = CentreExample();
		in.dFpu = c.fpu;
		in.dFpy = c.fpy;
		EXPECT_NEAR(SolvePrestress(in).dFpj, c.expect, 1e-9) << c.fpu << " " << c.fpy;
	}
}

bool AllFinite(const PrestressResult& r)
{
	const double* p = &r.dFpj;
	const size_t n = sizeof(PrestressResult) / sizeof(double);
	for (size_t i = 0; i < n; ++i)
		if (!std::isfinite(p[i]))
			return false;
	return true;
}

TEST(PrestressChain, OpenDivisionsGiveNumbers)
{
	// No tendon (X = 0, alpha = 0: no friction gradient), no spacing, no
	// section: every value is a number.
	PrestressInput noTendon = CentreExample();
	noTendon.dLength = 0.0;
	noTendon.dAlpha = 0.0;
	const PrestressResult a = SolvePrestress(noTendon);
	EXPECT_TRUE(AllFinite(a));
	EXPECT_EQ(a.dDp, 0.0);
	EXPECT_EQ(a.dLset, 0.0);
	PrestressInput noSpacing = CentreExample();
	noSpacing.dSpacing = 0.0;
	const PrestressResult b = SolvePrestress(noSpacing);
	EXPECT_TRUE(AllFinite(b));
	EXPECT_EQ(b.dQty, 0.0);
	PrestressInput noSection = CentreExample();
	noSection.dThick = noSection.dArea = noSection.dInertia = noSection.dModulus = 0.0;
	noSection.dEc = 0.0;
	EXPECT_TRUE(AllFinite(SolvePrestress(noSection)));
}

// The keys of the prestress map, in the order they are written.
const char* const kKeys[] = {
    "AllowTension", "MomentPreDeadLoad", "MomentPostDeadLoad", "Fpf", "PSUpperLoad", "PSLowerLoad",
    "PSUpperLoadD", "PSLowerLoadD", "Mtd", "Ptd", "SlabThick_Inner", "SlabThick_Stt", "SlabThick_End",
    "LSlab_Area", "RLSlab_Area", "X", "Alpha", "KXUA", "QTY", "I_Stt", "I_End", "I_Inner", "I", "P", "Lset",
    "DeltaP", "Pi", "Fpi", "Fan", "Pi_Cen", "Fpi_Cen", "Fan_Cen", "Fpt1", "Pt", "Slab_Area", "Fci",
    "Slab_Thick", "Length_SlabToPS", "Fpel", "Fpt", "Length", "Fpsh", "Z", "Fcds", "Fpcr", "Fpr", "Fpe",
    "Ptl", "Mt", "DesignLoad", "dTensionStrength", "dYieldStrength", "dArea_p"};

// Every key present and a number.
void ExpectFullMap(CCalcFloor::DeckMap& map, long nPart)
{
	EXPECT_EQ(map.GetCount(), 53) << "portion " << nPart;
	for (const char* key : kKeys)
	{
		double v = 0.0;
		ASSERT_TRUE(map.Lookup(key, v)) << key;
		EXPECT_TRUE(std::isfinite(v)) << key << " portion " << nPart;
	}
}

// The slab design bridge with three tendon points and the prestressing
// steel of the example.
class PrestressOnBridge : public velmo_test::CSlabDesignFixture
{
protected:
	void SetUp() override
	{
		CSlabDesignFixture::SetUp();
		CDararIzidurApp* b = Bridge();
		deck_record::PrestressedDeck(b) = 1;
		b->SetQtyTendon(3);
		b->m_Tendon[0] = {1500.0, 90.0, 3000.0, 0};
		b->m_Tendon[1] = {4500.0, 200.0, 3000.0, 1};
		b->m_Tendon[2] = {4500.0, 100.0, 3000.0, 0};
		b->SetTendonHeightLeft(130.0);
		b->SetTendonHeightRight(130.0);
		b->SetTendonFixEdgeDis(500.0);
		b->SetTendonTensionEdgeDis(500.0);
		Calc()->m_dTendonCTC = 600.0;
		Calc()->m_Tendon.m_nStrandsPerSet = 3;
	}
};

TEST_F(PrestressOnBridge, MapOfEveryPortionFollowsItsSectionAndTendon)
{
	CCalcFloor floor(&DM());
	const double T = deck_record::SlabThick(Bridge());
	for (long nPart = 0; nPart < 3; ++nPart)
	{
		CCalcFloor::DeckMap map;
		floor.CalcPreStress(map, nPart);
		ExpectFullMap(map, nPart);
		// The tendon geometry of the same section, from the jacking end.
		double dLength = 0.0, dAlpha = 0.0;
		floor.GetJackingPath(nPart, dLength, dAlpha);
		EXPECT_DOUBLE_EQ(map["X"], dLength);
		EXPECT_DOUBLE_EQ(map["Alpha"], dAlpha);
		EXPECT_GT(map["X"], 0.0);
		EXPECT_DOUBLE_EQ(map["dArea_p"], 3.0 * 98.71);
		EXPECT_DOUBLE_EQ(map["AllowTension"], 0.9 * 1610.78);
		// The effective stress equals the chain's on the same inputs.
		PrestressInput in;
		in.bCentre = nPart == 2;
		in.dThick = map["Slab_Thick"];
		in.dArea = map["Slab_Area"];
		in.dInertia = map["I"];
		in.dModulus = map["Z"];
		in.dLevel = map["Length_SlabToPS"];
		in.dLength = map["X"];
		in.dAlpha = map["Alpha"];
		in.dMomentPre = map["MomentPreDeadLoad"];
		in.dMomentPost = map["MomentPostDeadLoad"];
		in.dMomentDesign = map["DesignLoad"];
		const _CALC_TENDON& ps = Calc()->m_Tendon;
		in.dFpu = ps.m_dFpu;
		in.dFpy = ps.m_dFpy;
		in.dEp = ps.m_dEp;
		in.dEc = Calc()->m_dEc;
		in.dWobble = ps.m_dWobble;
		in.dCurvature = ps.m_dCurvature;
		in.dSlip = ps.m_dAnchorSet;
		in.dHumidity = ps.m_dHumidity;
		in.dStrandArea = ps.m_dArea;
		in.dStrands = 3.0;
		in.dSpacing = 600.0;
		const PrestressResult r = SolvePrestress(in);
		EXPECT_DOUBLE_EQ(map["Fpe"], r.dFpe);
		EXPECT_DOUBLE_EQ(map["PSLowerLoadD"], r.dLowerD);
	}
	// Tendon level: above the slab bottom over the girders (points 0 and 2),
	// below the top in the span (point 1).
	CCalcFloor::DeckMap m0, m1, m2;
	floor.CalcPreStress(m0, 0);
	floor.CalcPreStress(m1, 1);
	floor.CalcPreStress(m2, 2);
	EXPECT_DOUBLE_EQ(m0["Length_SlabToPS"], T - 90.0);
	EXPECT_DOUBLE_EQ(m1["Length_SlabToPS"], T - 100.0);
	EXPECT_DOUBLE_EQ(m2["Length_SlabToPS"], 200.0);
	EXPECT_DOUBLE_EQ(m0["Length"], std::fabs(T / 2.0 - (T - 90.0)));
	// The span takes no wind in its design moment, the collision moment it holds.
	deck_record::MomentWind(Calc(), 2) = 7.0e6;
	deck_record::MomentCollision(Calc(), 2) = 3.0e6;
	floor.CalcPreStress(m2, 2);
	EXPECT_DOUBLE_EQ(m2["DesignLoad"], m2["MomentPreDeadLoad"] + m2["MomentPostDeadLoad"]
	                                       + deck_record::MomentLive(Calc(), 2) + 3.0e6);

	// A portion outside 0 to 2 writes nothing.
	CCalcFloor::DeckMap none;
	floor.CalcPreStress(none, 3);
	floor.CalcPreStress(none, -1);
	EXPECT_EQ(none.GetCount(), 0);
}

// Friction and the anchorage set grow from the jacking end: with the fixed
// end on the left the tendon is pulled at the right, so the left cantilever's
// section lies farthest along the tendon and loses the most; with the fixed
// end on the right the path runs from the left anchorage.
TEST_F(PrestressOnBridge, FrictionRunsFromTheJackingEnd)
{
	CDararIzidurApp* b = Bridge();
	CCalcFloor floor(&DM());
	b->SetTendonFixModel(0);
	CCalcFloor::DeckMap m[3];
	for (long n = 0; n < 3; ++n)
		floor.CalcPreStress(m[n], n);
	// From the right anchorage and from the left one the lengths to a section
	// make up the whole tendon.
	const double dWhole = m[0]["X"] + floor.CalcPrestressLength(0);
	EXPECT_NEAR(m[1]["X"] + floor.CalcPrestressLength(1), dWhole, 1e-6);
	EXPECT_NEAR(m[2]["X"] + floor.CalcPrestressLength(2), dWhole, 1e-6);
	EXPECT_GT(m[0]["X"], m[2]["X"]);
	EXPECT_GT(m[2]["X"], m[1]["X"]);
	EXPECT_GT(m[0]["Alpha"], m[1]["Alpha"]);
	EXPECT_GT(m[0]["Fpf"], m[1]["Fpf"]);

	b->SetTendonFixModel(1);
	for (long n = 0; n < 3; ++n)
	{
		CCalcFloor::DeckMap map;
		floor.CalcPreStress(map, n);
		EXPECT_DOUBLE_EQ(map["X"], floor.CalcPrestressLength(n)) << n;
		EXPECT_DOUBLE_EQ(map["Alpha"], floor.CalcPrestressTotAngle(n)) << n;
	}
}

// The right cantilever takes the tendon where the layout ends over the
// right girder, its last inflection point: on a layout over three girders
// not the interior girder's point 2, and on a shorter layout never a point
// it does not have (which would put the tendon at the slab top).
TEST_F(PrestressOnBridge, RightCantileverTakesTheLastPointOfTheLayout)
{
	CDararIzidurApp* b = Bridge();
	const double T = deck_record::SlabThick(b);
	b->SetQtyTendon(5);
	b->m_Tendon[0] = {1500.0, 90.0, 3000.0, 0};
	b->m_Tendon[1] = {1500.0, 200.0, 3000.0, 1};
	b->m_Tendon[2] = {1500.0, 100.0, 3000.0, 0};
	b->m_Tendon[3] = {1500.0, 210.0, 3000.0, 1};
	b->m_Tendon[4] = {1500.0, 110.0, 3000.0, 0};
	CCalcFloor floor(&DM());
	CCalcFloor::DeckMap m0, m1, m2;
	floor.CalcPreStress(m0, 0);
	floor.CalcPreStress(m1, 1);
	floor.CalcPreStress(m2, 2);
	EXPECT_DOUBLE_EQ(m0["Length_SlabToPS"], T - 90.0);
	EXPECT_DOUBLE_EQ(m1["Length_SlabToPS"], T - 110.0);
	EXPECT_DOUBLE_EQ(m1["Length"], std::fabs(T / 2.0 - (T - 110.0)));
	EXPECT_DOUBLE_EQ(m2["Length_SlabToPS"], 200.0);

	b->SetQtyTendon(2);
	CCalcFloor::DeckMap r2;
	floor.CalcPreStress(r2, 1);
	EXPECT_DOUBLE_EQ(r2["Length_SlabToPS"], T - 200.0);
}

// Every tendon and prestress operation leaves only numbers.
void SweepIsFinite(CDataManage& dm, const char* szWhat)
{
	CCalcFloor floor(&dm);
	for (long nType = 0; nType < 4; ++nType)
	{
		EXPECT_TRUE(std::isfinite(floor.CalcPrestressLength(nType))) << szWhat << " " << nType;
		EXPECT_TRUE(std::isfinite(floor.CalcPrestressTotAngle(nType))) << szWhat << " " << nType;
	}
	CDPointArray pts;
	CDoubleArray ang, dis;
	floor.GetTransPointDistance(pts, ang);
	for (long i = 0; i < pts.GetSize(); ++i)
		EXPECT_TRUE(std::isfinite(pts.GetAt(i).x) && std::isfinite(pts.GetAt(i).y)) << szWhat << " point " << i;
	for (long i = 0; i < ang.GetSize(); ++i)
		EXPECT_TRUE(std::isfinite(ang[i])) << szWhat << " angle " << i;
	for (long nType = 0; nType < 3; ++nType)
	{
		floor.ReSetTendonDistance(pts, nType, dis);
		for (long i = 0; i < dis.GetSize(); ++i)
			EXPECT_TRUE(std::isfinite(dis[i])) << szWhat << " leg " << i;
	}
	for (long nPart = 0; nPart < 3; ++nPart)
	{
		CCalcFloor::DeckMap map;
		floor.CalcPreStress(map, nPart);
		ExpectFullMap(map, nPart);
	}
}

TEST(PrestressGuards, SharedFixtureWithZeroRadiiAndBridgeWithoutTendon)
{
	// The shared turnover-girder bridge: two tendon points, both R = 0, and
	// a third point the prestress reads as missing.
	CDataManage dm;
	velmo_test::BuildBridge(dm);
	deck_record::PrestressedDeck(dm.GetBridge()) = 1;
	SweepIsFinite(dm, "shared fixture");
	CCalcFloor floor(&dm);
	EXPECT_GT(floor.CalcPrestressLength(3), 0.0);

	dm.GetBridge()->SetQtyTendon(0);
	SweepIsFinite(dm, "no tendon points");
	CCalcFloor::DeckMap map;
	floor.CalcPreStress(map, 2);
	EXPECT_EQ(map["X"], 0.0);
	EXPECT_EQ(map["Alpha"], 0.0);
	EXPECT_EQ(map["Lset"], 0.0);
}
}  // namespace prestress_chain_test
