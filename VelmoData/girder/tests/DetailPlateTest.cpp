#include "VelmoData/girder/tests/GirderFixture.h"

#include "VelmoData/girder/PlateAllowanceData.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include "common/geometry/Tangent.h"
#include "common/geometry/VectorArray.h"

#include <cmath>

namespace
{
// Lug row 1: A 100, B 120, C 80, D 150, d 40, R 60, T 20, iR 50, lW 70, rW 90.
void SetLug(CPlateSangSeDo& sd)
{
	const double v[15] = {10, 100, 120, 80, 150, 40, 60, 20, 50, 0, 0, 0, 0, 70, 90};
	for (int i = 0; i < 15; ++i)
		sd.m_dLiftLug[i][1] = v[i];
	sd.m_nLiftLugRows = 2;
}

void ExpectPoint(const CDPoint& got, double x, double y, const char* s)
{
	EXPECT_NEAR(got.x, x, 1e-9) << s;
	EXPECT_NEAR(got.y, y, 1e-9) << s;
}
}  // namespace

TEST(DetailPieces, LiftingLugMainPlate)
{
	CPlateSangSeDo sd;
	SetLug(sd);
	CPlatePieceObject p(nullptr, 132, nullptr, 1, 0);
	sd.CreatePieceObjLiftLug(&p);
	EXPECT_EQ(p.GetLayer(), 22);
	ASSERT_EQ(p.GetObjSize(), 7);
	ExpectPoint(p.GetPoint(0), -100, 80, "left corner");
	EXPECT_EQ(p.GetPTType(0), P_TYPE_LINE | P_TYPE_REFPOINT);
	// Both tangent points lie on the top circle (0, 150), r 60, above the corners.
	for (long i : {1L, 2L})
	{
		const CDPoint t = p.GetPoint(i);
		EXPECT_NEAR(std::hypot(t.x, t.y - 150.0), 60.0, 1e-9) << i;
		const CDPoint corner = i == 1 ? CDPoint(-100, 80) : CDPoint(120, 80);
		EXPECT_NEAR((t - corner).Dot(t - CDPoint(0, 150)), 0.0, 1e-6) << i;
	}
	EXPECT_LT(p.GetPoint(1).x, 0.0);
	EXPECT_GT(p.GetPoint(2).x, 0.0);
	EXPECT_TRUE(p.IsPTType(2, P_TYPE_ARC));
	// The top is the arc of radius R round the hole centre: its stored rise
	// over the chord between the tangent points puts its centre there.
	const CDPoint cTop = GetArcCenterBySagitta(p.GetPoint(1), p.GetPoint(2), p.GetRadius(2));
	ExpectPoint(cTop, 0, 150, "top arc centre");
	EXPECT_NEAR(std::hypot(p.GetPoint(2).x - cTop.x, p.GetPoint(2).y - cTop.y), 60.0, 1e-9);
	ExpectPoint(p.GetPoint(3), 120, 80, "right corner");
	ExpectPoint(p.GetPoint(4), 120, 0, "right foot");
	ExpectPoint(p.GetPoint(5), 0, 0, "axis");
	ExpectPoint(p.GetPoint(6), -100, 0, "left foot");
	EXPECT_EQ(p.GetFaceNum(), 4);
	EXPECT_EQ(p.GetEndFace(3), 0);

	ASSERT_EQ(p.GetChildCount(), 1);
	const CPlatePieceObject* h = p.GetChild(0);
	EXPECT_FALSE(h->IsSolid());
	ASSERT_EQ(h->GetObjSize(), 3);
	EXPECT_TRUE(h->IsPTType(0, P_TYPE_CIRCLE));
	ExpectPoint(h->GetPoint(0), 0, 150, "hole");
	EXPECT_EQ(h->GetRadius(0), 20.0);
	ExpectPoint(h->GetPoint(1), -100, 60, "mark 1");
	ExpectPoint(h->GetPoint(2), 40, 60, "mark 2");

	// A corner inside the top circle gets no tangent vertex.
	sd.m_dLiftLug[3][1] = 140.0;
	sd.m_dLiftLug[1][1] = 30.0;
	CPlatePieceObject q(nullptr, 132, nullptr, 1, 0);
	sd.CreatePieceObjLiftLug(&q);
	EXPECT_EQ(q.GetObjSize(), 6);
}

TEST(DetailPieces, LiftingLugTopWrappingMoreThanAHalfCircle)
{
	// Base narrower than the top circle: the arc over the top runs more
	// than half round the hole, its rise more than the radius.
	CPlateSangSeDo sd;
	SetLug(sd);
	sd.m_dLiftLug[1][1] = 30.0;   // A
	sd.m_dLiftLug[2][1] = 30.0;   // B
	sd.m_dLiftLug[3][1] = 0.0;    // C
	sd.m_dLiftLug[4][1] = 200.0;  // D
	sd.m_dLiftLug[6][1] = 80.0;   // R
	CPlatePieceObject p(nullptr, 132, nullptr, 1, 0);
	sd.CreatePieceObjLiftLug(&p);
	ASSERT_EQ(p.GetObjSize(), 7);
	ASSERT_TRUE(p.IsPTType(2, P_TYPE_ARC));
	EXPECT_GT(p.GetRadius(2), 80.0);
	ExpectPoint(GetArcCenterBySagitta(p.GetPoint(1), p.GetPoint(2), p.GetRadius(2)), 0, 200, "top arc centre");
	// Its apex is the top of the circle, D + R above the base.
	const CDPoint m = (p.GetPoint(1) + p.GetPoint(2)) / 2.0;
	EXPECT_NEAR(m.y + p.GetRadius(2), 280.0, 1e-9);
}

TEST(DetailPieces, LiftingLugRingSidePlateAndEmptyPart)
{
	CPlateSangSeDo sd;
	SetLug(sd);
	CPlatePieceObject ring(nullptr, 133, nullptr, 1, 1);
	sd.CreatePieceObjLiftLug(&ring);
	ASSERT_EQ(ring.GetObjSize(), 1);
	EXPECT_EQ(ring.GetRadius(0), 50.0);
	ASSERT_EQ(ring.GetChildCount(), 1);
	EXPECT_EQ(ring.GetChild(0)->GetRadius(0), 20.0);
	ExpectPoint(ring.GetChild(0)->GetPoint(1), 0, 150, "ring mark 1");
	ExpectPoint(ring.GetChild(0)->GetPoint(2), 0, 50, "ring mark 2");

	CPlatePieceObject side(nullptr, 134, nullptr, 1, 2);
	sd.CreatePieceObjLiftLug(&side);
	ASSERT_EQ(side.GetObjSize(), 4);
	ExpectPoint(side.GetPoint(0), -70, 80, "side 0");
	ExpectPoint(side.GetPoint(2), 90, 0, "side 2");
	EXPECT_EQ(side.GetFaceNum(), 4);

	CPlatePieceObject none(nullptr, 134, nullptr, 1, 3);
	sd.CreatePieceObjLiftLug(&none);
	EXPECT_EQ(none.GetObjSize(), 0);
	EXPECT_EQ(none.GetChildCount(), 0);
}

TEST(DetailPieces, DoorAnglesAndAnchorBars)
{
	CPlateSangSeDo sd;
	CPlatePieceObject angle(nullptr, 135);
	sd.CreatePieceObjManholeDoorL(&angle, nullptr);
	ASSERT_EQ(angle.GetObjSize(), 6);
	const CPlatePiecePoint& last = angle.GetPiecePointArray()->ElementAt(5);
	EXPECT_EQ(last.x, 30.0);
	EXPECT_EQ(last.y, 0.0);
	EXPECT_EQ(last.z, 90.0);
	CPlatePieceObject abut(nullptr, 135);
	sd.CreatePieceObjAbutDoorL(&abut, nullptr);
	EXPECT_EQ(abut.GetPiecePointArray()->ElementAt(0).y, 100.0);

	// Anchor bar: the bends become fillets of the stated radii; the four
	// leg ends stay where they are.
	CPlatePieceObject bar(nullptr, 136);
	sd.CreatePieceObjManholeDoorRebar(&bar, nullptr);
	EXPECT_GT(bar.GetObjSize(), 8);
	ExpectPoint(bar.GetPoint(0), 58, 0, "bar start");
	ExpectPoint(bar.GetPoint(bar.GetUpperBound()), 42, 0, "bar end");

	CPlatePieceObject xp(nullptr, 137);
	sd.CreatePieceObjManholeDoorPlateXP13(&xp, nullptr);
	EXPECT_GT(xp.GetObjSize(), 7);

	// The placements of the door pieces leave a piece untouched.
	CPlatePieceObject door(nullptr, 135);
	sd.CreatePieceObjAbutDoorPlate3D(&door, nullptr);
	sd.CreatePieceObjManholeDoorL3D(&door, nullptr, 0);
	EXPECT_EQ(door.GetObjSize(), 0);
}

namespace
{
class DetailPieces3D : public velmo_test::CGirderFixture
{
};
}  // namespace

TEST_F(DetailPieces3D, LugStandsOnTheFlangeAlongTheGirder)
{
	velmo_test::GiveUniformPlates(Bridge(), 24.0, 26.0, 12.0);
	CPlateGirderApp* g = Girder(1);
	CPlateSangSeDo* sd = g->GetSangse();
	ASSERT_NE(sd, nullptr);
	SetLug(*sd);
	CPlatePieceObject p(g, 132, nullptr, 1, 0);
	sd->CreatePieceObjLiftLugMainPlate3D(&p, 50000.0, 60000.0);
	// The lug axis foot (0, 0) sits on the flange top at 50000, the right
	// foot (B, 0) 120 further along the girder, the hole centre D above.
	// The upper-flange elevation is that of its top face: the foot is
	// welded there, not a flange thickness above it.
	const CDPoint a = g->GetXyGirderDis(50000.0);
	const double z = g->GetElevationFlangeCamber(50000.0, 0.0, CDPoint(0, 1), TRUE);
	ASSERT_EQ(g->GetThickFactByStation(50000.0, 0), 24.0);
	const CPlatePiecePoint& foot = p.GetPiecePointArray()->ElementAt(5);
	EXPECT_NEAR(foot.x, a.x, 1e-6);
	EXPECT_NEAR(foot.y, a.y, 1e-6);
	EXPECT_NEAR(foot.z, z, 1e-6);
	const CPlatePiecePoint& right = p.GetPiecePointArray()->ElementAt(4);
	const CVector n = g->GetVectorNormalOnFlange(50000.0, 0.0);
	EXPECT_NEAR(std::hypot(right.x - foot.x, right.y - foot.y, right.z - foot.z), 120.0, 1e-6);
	// The hole centre lies D up the flange normal.
	const CPlatePiecePoint& hole = p.GetChild(0)->GetPiecePointArray()->ElementAt(0);
	EXPECT_NEAR(hole.x, foot.x + 150.0 * n.x, 1e-6);
	EXPECT_NEAR(hole.z, foot.z + 150.0 * n.z, 1e-6);
	// The reinforcing ring laid on the main plate's face is centred on the hole.
	CPlatePieceObject ring(g, 133, nullptr, 1, 1);
	sd->CreatePieceObjLiftLugAddPlate3D(&ring, 50000.0, 60000.0, 1, TRUE);
	const CPlatePiecePoint& c = ring.GetPiecePointArray()->ElementAt(0);
	EXPECT_NEAR(c.x, hole.x, 1e-6);
	EXPECT_NEAR(c.y, hole.y, 1e-6);
	EXPECT_NEAR(c.z, hole.z, 1e-6);
}

TEST_F(DetailPieces3D, StagingRingBesideTheWeb)
{
	CPlateGirderApp* g = Girder(1);
	CPlateSangSeDo* sd = g->GetSangse();
	const double ring[8] = {65, 130, 20, 60, 133, 134, 200, 12};
	std::copy(ring, ring + 8, sd->m_dStagingRing);
	sd->m_bStagingRingType = 0;
	CPlateBasicIndex* pBx = BxAt(1, 25000.0);
	CPlatePieceObject p(g, 130);
	sd->CreatePieceObjStagingLink3D(&p, pBx, 1, 1);
	// Vertex (0, -F) hangs F below the flange top, one web thickness to
	// the left of the girder line.
	const double tw = g->GetThickJewon(2, pBx);
	const CDPoint xy = g->GetXyGirderDis(25000.0, -tw);
	const double z = g->GetElevationFlangeCamber(25000.0, 0.0, CDPoint(0, 1), TRUE);
	const CPlatePiecePoint& v = p.GetPiecePointArray()->ElementAt(0);
	EXPECT_NEAR(v.x, xy.x, 1e-6);
	EXPECT_NEAR(v.y, xy.y, 1e-6);
	EXPECT_NEAR(v.z, z - 134.0, 1e-6);
	ASSERT_EQ(p.GetChildCount(), 1);
	// The slot's first point: x -A - D/2 along the alignment, B/2 above its centre.
	const CPlatePiecePoint& s = p.GetChild(0)->GetPiecePointArray()->ElementAt(0);
	EXPECT_NEAR(s.z, z - 267.0 + 65.0, 1e-6);
	EXPECT_NEAR(std::fabs(s.x - xy.x), 95.0, 1e-6);
}

TEST_F(DetailPieces3D, WebStripGrowsByHalfTheStiffenerAllowanceAtEachStiffenedBx)
{
	// A 12 mm web strip over the cross beams at 25000 and 40000 with the
	// splice Bx at 34000 between them; no horizontal stiffeners, so each
	// cross-beam Bx adds half of 0.42 mm (12 mm web without them).
	velmo_test::GiveUniformPlates(Bridge(), 24.0, 26.0, 12.0);
	CPlateGirderApp* g = Girder(1);
	CPlatePieceData data;
	CPlatePieceObject p(g, 2, &data);
	CVectorArray v;
	const double sta[3] = {25000.0, 34000.0, 40000.0};
	for (double s : sta)
	{
		v.Add(CVector(s, 0, 0));
		v.Add(CVector(s, 2000, 0));
	}
	p.SetApplyVectorArray(&v);
	for (int k = 0; k < 3; ++k)
	{
		p.SetBx(k, BxAt(1, sta[k]));
		p.SetBx(p.GetMatchIndex(2, k, 1), BxAt(1, sta[k]));
	}
	EXPECT_NEAR(p.GetWebLMove(0, 1, 0, 1), 0.21, 1e-12);
	EXPECT_NEAR(p.GetWebLMove(1, 2, 0, 0), 0.21, 1e-12);
	const CDPoint end0 = p.GetPoint(2);
	p.ResizeWeb(0);
	// Face 0 and its opposite side grow alike, each vertex by the
	// allowances of the panels before it; the start stays.
	EXPECT_NEAR(p.GetPoint(0).x, 25000.0, 1e-9);
	EXPECT_NEAR(p.GetPoint(1).x, 34000.21, 1e-9);
	EXPECT_NEAR(p.GetPoint(2).x, end0.x + 0.42, 1e-9);
	EXPECT_NEAR(p.GetPoint(p.GetMatchIndex(2, 2, 1)).x, 40000.42, 1e-9);
	// Without allowance tables nothing moves.
	CPlatePieceObject bare(g, 2);
	bare.SetApplyVectorArray(&v);
	bare.SetBx(0, BxAt(1, sta[0]));
	EXPECT_EQ(bare.GetWebLMove(0, 1, 0, 1), 0.0);
}
