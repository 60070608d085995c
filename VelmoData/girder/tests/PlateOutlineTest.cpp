// Plate pieces: outline bookkeeping, corner treatments, measures,
// transforms, drawing and the allowance tables.
#include "VelmoData/girder/PlateAllowanceData.h"
#include "VelmoData/girder/PlateOutline.h"

#include "platform/Davaro/tests/EzdxfAudit.h"

#include "common/geometry/VectorArray.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

#include "testsupport/ScratchDir.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include "common/geometry/GeoConst.h"

namespace
{
using geo::kPi;
constexpr double kOutlineTol = 1e-9;

// (0,0)-(100,0)-(100,50)-(0,50) with an optional corner kind at vertex 1.
void BuildRect(CPlatePieceObject& p, int64_t corner1 = P_TYPE_LINE, double len1 = 0.0)
{
	p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(100, 0), corner1, -1, nullptr, len1);
	p.AddElement(CDPoint(100, 50), P_TYPE_LINE);
	p.AddElement(CDPoint(0, 50), P_TYPE_LINE);
}

void ExpectPoint(const CPlatePieceObject& p, long i, double x, double y, int64_t type)
{
	SCOPED_TRACE(i);
	EXPECT_NEAR(p.GetPoint(i).x, x, 1e-9);
	EXPECT_NEAR(p.GetPoint(i).y, y, 1e-9);
	EXPECT_EQ(p.GetPTType(i), type);
}
} // namespace

TEST(PlatePiece, ScallopCornerRegeneratesWithArcRiseByListSense)
{
	const double rise = 10.0 - std::sqrt(50.0);
	for (BOOL bClockWise : {TRUE, FALSE})
	{
		CPlatePieceObject p(nullptr, 0);
		BuildRect(p, P_TYPE_SCALLOP, 10.0);
		p.SetClockWise(bClockWise);
		p.RegenVertex();
		ASSERT_EQ(p.GetObjSize(), 6);
		ExpectPoint(p, 0, 0, 0, P_TYPE_LINE);
		ExpectPoint(p, 1, 100, 0, P_TYPE_SCALLOP);
		ExpectPoint(p, 2, 90, 0, P_TYPE_LINE);
		ExpectPoint(p, 3, 100, 10, P_TYPE_ARC);
		ExpectPoint(p, 4, 100, 50, P_TYPE_LINE);
		ExpectPoint(p, 5, 0, 50, P_TYPE_LINE);
		EXPECT_NEAR(p.GetRadius(3), bClockWise ? -rise : rise, 1e-12);
		EXPECT_NEAR(std::fabs(p.GetRadius(3)), 2.929, 5e-4);
		// The outline as built stays in data set 0.
		p.ToggleConv();
		EXPECT_EQ(p.GetObjSize(), 4);
	}
}

TEST(PlatePiece, CornerCutAtArcIsCutOnceByLaterRegeneration)
{
	// A scallop or chamfer put in by the builder at an arc corner, then the
	// usual regeneration: the corner is cut once, with no repeated points.
	const double rise = 10.0 - std::sqrt(50.0);
	for (bool bScallop : {true, false})
	{
		SCOPED_TRACE(bScallop ? "scallop" : "chamfer");
		CPlatePieceObject p(nullptr, 0);
		BuildRect(p);
		EXPECT_EQ(bScallop ? p.InsertScallopAtArc(1, 10.0) : p.InsertChamferAtArc(1, 10.0), 3);
		p.RegenVertex();
		for (int nSet : {1, 0})
		{
			SCOPED_TRACE(nSet);
			p.SetUseConvData(nSet);
			ASSERT_EQ(p.GetObjSize(), 6);
			ExpectPoint(p, 0, 0, 0, P_TYPE_LINE);
			ExpectPoint(p, 1, 100, 0, bScallop ? P_TYPE_SCALLOP : P_TYPE_CHAMFER);
			ExpectPoint(p, 2, 90, 0, P_TYPE_LINE);
			ExpectPoint(p, 3, 100, 10, bScallop ? P_TYPE_ARC : P_TYPE_LINE);
			ExpectPoint(p, 4, 100, 50, P_TYPE_LINE);
			ExpectPoint(p, 5, 0, 50, P_TYPE_LINE);
			if (bScallop)
			{
				EXPECT_NEAR(p.GetRadius(3), -rise, 1e-12);
			}
		}
	}

	// Regenerating in place twice cuts the marked corner once (the corner
	// keeps the kind of the edge arriving at it).
	CPlatePieceObject q(nullptr, 0);
	BuildRect(q, P_TYPE_SCALLOP | P_TYPE_LINE, 0.0);
	q.RegenVertexEx(10.0, 0.0, 0.0);
	q.RegenVertexEx(10.0, 0.0, 0.0);
	ASSERT_EQ(q.GetObjSize(), 6);
	ExpectPoint(q, 2, 90, 0, P_TYPE_LINE);
	ExpectPoint(q, 3, 100, 10, P_TYPE_ARC);

	// A corner cut in data set 1 by one regeneration is cut afresh by the
	// next, which starts again from the outline as built.
	CPlatePieceObject r(nullptr, 0);
	BuildRect(r, P_TYPE_SCALLOP, 10.0);
	r.RegenVertex();
	r.RegenVertex();
	EXPECT_EQ(r.GetObjSize(), 6);
}

// (-40,0) line, (40,0) arc of rise 20: a minor arc of radius 50 round
// (0,-30) whose top is (0,20).
void BuildMinorArc(CPlatePieceObject& p, int64_t kind0 = P_TYPE_LINE, int64_t kind1 = P_TYPE_ARC)
{
	p.AddElement(CDPoint(-40, 0), kind0);
	p.AddElement(CDPoint(40, 0), kind1, -1, nullptr, 20.0);
}

TEST(PlatePiece, SetBackRunsAlongTheEdgeAndKeepsTheRestOfAnArcOnItsCircle)
{
	// Along a straight edge: exactly the distance, towards either neighbour.
	CPlatePieceObject r(nullptr, 0);
	BuildRect(r);
	const CVector n = r.GetSetBackPoint(1, 0, 10.0), b = r.GetSetBackPoint(1, 1, 10.0);
	EXPECT_NEAR(n.x, 100.0, 1e-9);
	EXPECT_NEAR(n.y, 10.0, 1e-9);
	EXPECT_NEAR(b.x, 90.0, 1e-9);
	EXPECT_NEAR(b.y, 0.0, 1e-9);
	EXPECT_EQ(n.z, 0.0);

	// Along an arc: an arc length, from either end, to the top; the rest of
	// the arc keeps radius 50, so its rise over the chord of 20 sqrt 5 is
	// 50 - sqrt(2000).
	const double dToTop = 50.0 * (kPi / 2.0 - std::atan2(30.0, 40.0));
	const double dRestRise = 50.0 - std::sqrt(2000.0);
	CPlatePieceObject a(nullptr, 0);
	BuildMinorArc(a);
	for (int bPrev : {0, 1})
	{
		SCOPED_TRACE(bPrev);
		const CVector s = a.GetSetBackPoint(bPrev ? 1 : 0, bPrev, dToTop);
		EXPECT_NEAR(s.x, 0.0, 1e-9);
		EXPECT_NEAR(s.y, 20.0, 1e-9);
		EXPECT_NEAR(s.z, dRestRise, 1e-9);
	}

	// Regenerated in place: the set-back vertex turns into a reference
	// corner, the set-back point follows it with a face between them, and
	// the arc that remains is stored with the rise of the remaining arc,
	// whichever end was set back.
	struct Case
	{
		int64_t kind0, kind1;
		long nArc;  // the vertex that ends the remaining arc
		double x0, y0, x1, y1;  // its chord
	};
	const Case kCases[] = {
		{P_TYPE_LINE | P_TYPE_SETBACK_NEXT, P_TYPE_ARC, 2, 0, 20, 40, 0},
		{P_TYPE_LINE, P_TYPE_ARC | P_TYPE_SETBACK_PREV, 2, -40, 0, 0, 20},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.kind0);
		CPlatePieceObject p(nullptr, 0);
		BuildMinorArc(p, c.kind0, c.kind1);
		p.RegenVertexEx(0.0, 0.0, dToTop);
		ASSERT_EQ(p.GetObjSize(), 3);
		const long nRef = c.kind0 & P_MASK_SETBACK ? 0 : 1;
		EXPECT_EQ(p.GetPTType(nRef), P_TYPE_REFPOINT);
		ExpectPoint(p, nRef + 1, 0, 20, (nRef == 0 ? c.kind0 : c.kind1) & ~P_MASK_SETBACK);
		EXPECT_EQ(p.GetFaceNum(), 1);
		EXPECT_EQ(p.GetSttFace(0), nRef);
		EXPECT_EQ(p.GetEndFace(0), nRef + 1);
		EXPECT_TRUE(p.IsPTType(c.nArc, P_TYPE_ARC));
		EXPECT_NEAR(p.GetRadius(c.nArc), dRestRise, 1e-9);
		// The remaining arc's middle lies on the circle of radius 50.
		const CDPoint e0(c.x0, c.y0), e1(c.x1, c.y1);
		const CDPoint u = (e1 - e0).Unit();
		const CDPoint mid = (e0 + e1) * 0.5 + CDPoint(-u.y, u.x) * p.GetRadius(c.nArc);
		EXPECT_NEAR(std::hypot(mid.x, mid.y + 30.0), 50.0, 1e-9);
	}
}

// The plate area that the bill of materials takes from a regenerated
// piece: a scallop of radius 10 cuts a quarter disc out of the corner, a
// chamfer of 10 a triangle, a fillet of 10 the corner less a quarter disc,
// whichever sense the outline runs in as long as its flag says so; the
// perimeter runs round the cut.
TEST(PlatePiece, CornerTreatmentsCutTheirAreaFromThePlate)
{
	struct Case
	{
		int64_t kind;
		double dCut;
		double dCorner;  // the outline's length round the corner
	};
	const Case kCases[] = {{P_TYPE_SCALLOP, 25.0 * kPi, 5.0 * kPi},
	                       {P_TYPE_CHAMFER, 50.0, 10.0 * std::sqrt(2.0)},
	                       {P_TYPE_FILLET, 100.0 - 25.0 * kPi, 5.0 * kPi},
	                       {P_TYPE_REFPOINT | P_TYPE_SCALLOP, 25.0 * kPi, 5.0 * kPi}};
	for (const Case& c : kCases)
		for (bool bClockWise : {true, false})
		{
			SCOPED_TRACE(c.kind);
			SCOPED_TRACE(bClockWise);
			CPlatePieceObject p(nullptr, 0);
			// 100 x 50 with the corner at (100, 0), run clockwise or not.
			if (bClockWise)
			{
				p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
				p.AddElement(CDPoint(0, 50), P_TYPE_LINE);
				p.AddElement(CDPoint(100, 50), P_TYPE_LINE);
				p.AddElement(CDPoint(100, 0), c.kind, -1, nullptr, 10.0);
			}
			else
			{
				BuildRect(p, c.kind, 10.0);
				p.SetClockWise(FALSE);
			}
			p.RegenVertex();
			CVector g;
			EXPECT_NEAR(std::fabs(p.GetAreaInfo(g, TRUE)), 5000.0 - c.dCut, 1e-6);
			EXPECT_NEAR(p.GetLengthOutline(), 280.0 + c.dCorner, 1e-9);
		}
}

TEST(PlatePiece, ChamferCornerInsertsTwoLineVertices)
{
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p, P_TYPE_CHAMFER, 20.0);
	p.RegenVertex();
	ASSERT_EQ(p.GetObjSize(), 6);
	ExpectPoint(p, 1, 100, 0, P_TYPE_CHAMFER);
	ExpectPoint(p, 2, 80, 0, P_TYPE_LINE);
	ExpectPoint(p, 3, 100, 20, P_TYPE_LINE);
	// Perimeter of the cut outline: 80 + 20 sqrt 2 + 30 + 100 + 50.
	EXPECT_NEAR(p.GetLengthOutline(), 260.0 + 20.0 * std::sqrt(2.0), 1e-9);
}

TEST(PlatePiece, FilletRoundsCornerAndKeepsNearVerticesAsReferences)
{
	CPlatePieceObject p(nullptr, 0);
	p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(95, 0), P_TYPE_LINE); // within the tangent length of the corner
	p.AddElement(CDPoint(100, 0), P_TYPE_FILLET, -1, nullptr, 10.0);
	p.AddElement(CDPoint(100, 50), P_TYPE_LINE);
	p.AddElement(CDPoint(0, 50), P_TYPE_LINE);
	p.RegenVertex();
	ASSERT_EQ(p.GetObjSize(), 7);
	// (95, 0) lies within the tangent length of 10: kept as a reference corner.
	ExpectPoint(p, 1, 95, 0, P_TYPE_REFPOINT);
	ExpectPoint(p, 3, 90, 0, P_TYPE_LINE);
	ExpectPoint(p, 4, 100, 10, P_TYPE_ARC);
	EXPECT_NEAR(p.GetRadius(4), -(10.0 - std::sqrt(50.0)), 1e-12);

	// A corner on top of its previous vertex leaves the outline as it is.
	CPlatePieceObject q(nullptr, 0);
	q.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	q.AddElement(CDPoint(100, 0), P_TYPE_LINE);
	q.AddElement(CDPoint(100, 0), P_TYPE_FILLET, -1, nullptr, 10.0);
	q.AddElement(CDPoint(100, 50), P_TYPE_LINE);
	q.RegenVertex();
	EXPECT_EQ(q.GetObjSize(), 4);
}

TEST(PlatePiece, FilletWalkNeverTurnsRoundATinyOutline)
{
	CPlatePieceObject p(nullptr, 0);
	p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(1, 0), P_TYPE_FILLET, -1, nullptr, 50.0);
	p.AddElement(CDPoint(1, 1), P_TYPE_LINE);
	p.RegenVertex();
	EXPECT_EQ(p.GetObjSize(), 5);
	EXPECT_EQ(p.GetPTType(0), P_TYPE_REFPOINT);
}

TEST(PlatePiece, BreakVertexOpenCornerAndListEnds)
{
	// Edges opening by more than 90 degrees: the vertex only becomes a line vertex.
	CPlatePieceObject p(nullptr, 0);
	p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(50, 1), P_TYPE_BREAK);
	p.AddElement(CDPoint(100, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(50, 50), P_TYPE_LINE);
	p.RegenVertex();
	EXPECT_EQ(p.GetObjSize(), 4);
	EXPECT_EQ(p.GetPTType(1), P_TYPE_LINE);

	// A fold-back at the first vertex lacks the vertices before it: it is
	// treated as a line vertex, nothing is read outside the list.
	CPlatePieceObject q(nullptr, 0);
	q.AddElement(CDPoint(0, 0), P_TYPE_BREAK);
	q.AddElement(CDPoint(100, 0), P_TYPE_LINE);
	q.AddElement(CDPoint(10, 1), P_TYPE_LINE);
	q.RegenVertex();
	EXPECT_EQ(q.GetObjSize(), 3);
	EXPECT_EQ(q.GetPTType(0), P_TYPE_LINE);
}

TEST(PlatePiece, BreakVertexResolvesFoldBack)
{
	// The outline runs back from (100,40) to the break at (60,40) and on to
	// (80,40): the shorter leg is cut, vertex 5 moves to where its edge
	// 5-6 crosses the edge 3-2, and the break vertex is removed.
	CPlatePieceObject p(nullptr, 0);
	p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(100, 0), P_TYPE_LINE);
	p.AddElement(CDPoint(100, 40), P_TYPE_LINE);
	p.AddElement(CDPoint(60, 40), P_TYPE_BREAK);
	p.AddElement(CDPoint(80, 40), P_TYPE_LINE);
	p.AddElement(CDPoint(80, 80), P_TYPE_LINE);
	p.AddElement(CDPoint(60, 0), P_TYPE_LINE);
	p.RegenVertex();
	ASSERT_EQ(p.GetObjSize(), 6);
	ExpectPoint(p, 3, 80, 40, P_TYPE_LINE);
	ExpectPoint(p, 4, 70, 40, P_TYPE_LINE);
}

// The converted data set is chosen by one flag: switching twice returns to
// the outline as built, and every point, face and array flag follows the set.
TEST(PlatePiece, DataSetSwitchAndFlags)
{
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p);
	p.AddSttFace(1);
	p.SetClockWise(FALSE);
	EXPECT_EQ(p.GetUseConvData(), 0);
	p.ToggleConv();
	EXPECT_EQ(p.GetUseConvData(), 1);
	EXPECT_EQ(p.GetObjSize(), 0);
	EXPECT_EQ(p.GetFirstPointObj(), nullptr);
	EXPECT_TRUE(p.IsClockWise());
	p.AddElement(CDPoint(5, 5), P_TYPE_LINE);
	EXPECT_EQ(p.GetObjSize(), 1);
	p.ToggleConv();
	EXPECT_FALSE(p.IsUseConvData());
	EXPECT_EQ(p.GetObjSize(), 4);
	EXPECT_EQ(p.GetUpperBound(), 3);
	EXPECT_FALSE(p.IsClockWise());
	EXPECT_EQ(p.GetSttFacePoint(0), CDPoint(100, 0));
	EXPECT_EQ(p.GetLastPointObj()->GetPoint(), CDPoint(0, 50));

	const struct
	{
		void (CPlatePieceObject::*set)(BOOL);
		BOOL (CPlatePieceObject::*is)() const;
		uint32_t bit;
	} kFlags[] = {{&CPlatePieceObject::SetMarkLine, &CPlatePieceObject::IsMarkLine, 0x80},
	              {&CPlatePieceObject::SetLeftThick, &CPlatePieceObject::IsLeft, 0x100},
	              {&CPlatePieceObject::Set3D, &CPlatePieceObject::Is3D, 0x400}};
	for (const auto& f : kFlags)
	{
		SCOPED_TRACE(f.bit);
		(p.*f.set)(TRUE);
		EXPECT_TRUE((p.*f.is)());
		(p.*f.set)(FALSE);
		EXPECT_FALSE((p.*f.is)());
	}
	CPlatePiecePoint pt(CDPoint(1, 2), nullptr, TRUE);
	EXPECT_EQ(pt.GetType(), P_TYPE_LINE);
	pt.AddType(P_TYPE_ARC);
	EXPECT_EQ(pt.GetType(), P_TYPE_LINE | P_TYPE_ARC);
	pt.SetEnd();
	EXPECT_EQ(pt.m_bContinue, 0);
}

TEST(PlatePiece, EmptyOutlineAndFaceBookkeeping)
{
	CPlatePieceObject e(nullptr, 0);
	EXPECT_EQ(e.GetPrevIdx(0, 0, 1), -1);
	EXPECT_EQ(e.GetNextIdx(0, 0, 1), 0);
	EXPECT_EQ(e.GetBx(-1), nullptr);
	EXPECT_EQ(e.GetVertexSu(0), 0);
	e.SetEnd();
	e.SetEnd(CDPoint(1, 1), P_TYPE_LINE, nullptr, 0.0);
	EXPECT_EQ(e.GetObjSize(), 0);
	EXPECT_EQ(e.GetLengthOutline(), 0.0);

	CPlatePieceObject p(nullptr, 0);
	BuildRect(p);
	p.SetFaceRange(0, 3);
	p.SetFaceRange(3, 0);
	p.AddElement(CDPoint(50, 50), P_TYPE_LINE, 2);
	EXPECT_EQ(p.GetSttFace(0), 0);
	EXPECT_EQ(p.GetEndFace(0), 4);
	EXPECT_EQ(p.GetSttFace(1), 4);
	EXPECT_EQ(p.GetEndFace(1), 0);
	p.RemoveElement(2);
	p.RemoveElement(3);
	EXPECT_EQ(p.GetEndFace(0), 2);
	EXPECT_EQ(p.GetSttFace(1), 2);
	// Inserting after idx still shifts a bound equal to idx.
	p.InsertElement(2, CDPoint(1, 1), P_TYPE_LINE, nullptr, FALSE);
	EXPECT_EQ(p.GetEndFace(0), 3);
	EXPECT_EQ(p.GetPoint(3).x, 1.0);

	EXPECT_EQ(p.GetPrevIdx(0, P_TYPE_ARC, 1), p.GetUpperBound());
	EXPECT_EQ(p.GetNextIdx(p.GetUpperBound(), P_TYPE_LINE, 1), 0);
	EXPECT_EQ(p.GetObjSizeByPType(0), 0);
	EXPECT_EQ(p.GetVertexSu(0), p.GetObjSize());

	CPlatePieceObject a(nullptr, 0);
	a.AddElement(CDPoint(0, 0), P_TYPE_LINE | P_TYPE_ARC);
	EXPECT_FALSE(a.HaveArc());
	a.AddElement(CDPoint(1, 0), P_TYPE_ARC);
	EXPECT_TRUE(a.HaveArc());
}

TEST(PlatePiece, StripOutlineFacesAndOppositeVertices)
{
	// Pair-ordered polyline of a 3-station strip 0..200 long, 0..20 wide.
	CVectorArray v;
	for (int k = 0; k < 3; ++k)
	{
		v.Add(CVector(100.0 * k, 0, 0));
		v.Add(CVector(100.0 * k, 20, 0));
	}
	CPlatePieceObject p(nullptr, 0);
	p.SetApplyVectorArray(&v);
	ASSERT_EQ(p.GetObjSize(), 6);
	EXPECT_EQ(p.GetFaceNum(), 4);
	EXPECT_EQ(p.GetEndFace(0), 2);
	EXPECT_EQ(p.GetSttFace(3), 5);
	EXPECT_FALSE(p.IsClockWise());
	EXPECT_EQ(p.GetMatchIndex(2, 0, 1), 5);
	EXPECT_EQ(p.GetMatchIndex(2, 2, 1), 3);
}

TEST(PlatePiece, IteratorWalksRangeAndStops)
{
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p, P_TYPE_SCALLOP, 10.0);
	EXPECT_EQ(p.GetPFirst(P_TYPE_LINE, 0, 3), 0);
	EXPECT_EQ(p.GetPFixNext(), 2);
	EXPECT_EQ(p.GetPNext(1), 2);
	EXPECT_EQ(p.GetPFixPrev(), 0);
	EXPECT_EQ(p.GetPNext(1), 3);
	EXPECT_EQ(p.GetPNext(1), 0); // wraps: vertex 0 lies in the range
	// A range that excludes vertex 0 ends the walk at the wrap.
	EXPECT_EQ(p.GetPFirst(P_TYPE_LINE, 1, 3), 2);
	EXPECT_EQ(p.GetPNext(1), 3);
	EXPECT_EQ(p.GetPNext(1), -1);
	EXPECT_EQ(p.GetPLast(P_TYPE_LINE, 1, 3), 3);
	EXPECT_EQ(p.GetPNext(1), 2);
}

TEST(PlatePiece, AssignmentCopiesOutlineDeeply)
{
	CPlatePieceObject src(nullptr, 7, nullptr, 1, 2, 1);
	BuildRect(src);
	src.SetFaceRange(0, 3);
	CPlatePieceObject dst(nullptr, 0, nullptr, 0, 0, 0);
	dst.m_szName = "B1";
	dst = src;
	dst.SetPoint(0, CDPoint(-5, -5));
	EXPECT_EQ(src.GetPoint(0).x, 0.0);
	EXPECT_EQ(dst.GetObjSize(), 4);
	EXPECT_EQ(dst.m_nMarkBuje, 7);
	EXPECT_EQ(dst.GetFaceNum(), 1);
	EXPECT_EQ(dst.m_szName, CString("B1"));
	EXPECT_EQ(dst.IsMirror(), 0);
}

TEST(PlatePiece, ArcOfNoRiseMeasuresAsItsChord)
{
	// A rounded top entered with a radius of 0 leaves an arc vertex of no
	// rise: the edge is straight, its length the chord's.
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p, P_TYPE_ARC, 0.0);
	EXPECT_NEAR(p.GetLengthOutline(), 300.0, kOutlineTol);
	CVector c;
	EXPECT_NEAR(std::fabs(p.GetAreaInfo(c, TRUE)), 5000.0, 1e-9);
	EXPECT_NEAR(std::fabs(p.GetAreaInfo(c, FALSE)), 5000.0, 1e-9);
	EXPECT_NEAR(c.x, 50.0, 1e-9);
}

TEST(PlatePiece, MeasuresOfRectangleHalfDiscAndHole)
{
	CPlatePieceObject r(nullptr, 0);
	BuildRect(r);
	EXPECT_NEAR(r.GetLengthOutline(), 300.0, kOutlineTol);
	CVector c;
	EXPECT_NEAR(std::fabs(r.GetAreaInfo(c, TRUE)), 5000.0, 1e-9);
	EXPECT_NEAR(c.x, 50.0, 1e-9);
	EXPECT_NEAR(c.y, 25.0, 1e-9);
	r.SetSolid(FALSE);
	EXPECT_LT(r.GetAreaInfo(c, TRUE), 0.0);
	r.SetSolid(TRUE);

	CDPoint q1, q2;
	r.GetOffset(0, 1, q1, q2, 10.0);
	EXPECT_NEAR(q1.x, 0.0, kOutlineTol);
	EXPECT_NEAR(q1.y, 10.0, kOutlineTol);
	EXPECT_NEAR(q2.x, 100.0, kOutlineTol);
	EXPECT_NEAR(q2.y, 10.0, kOutlineTol);
	EXPECT_NEAR(r.GetRectSize(CDPoint(1, 0), FALSE).x, 100.0, kOutlineTol);

	CPlatePieceObject d(nullptr, 0);
	d.AddElement(CDPoint(-50, 0), P_TYPE_LINE);
	d.AddElement(CDPoint(50, 0), P_TYPE_ARC, -1, nullptr, 50.0);
	EXPECT_NEAR(std::fabs(d.GetAreaInfo(c, TRUE)), kPi * 2500.0 / 2.0, 1e-6);
	EXPECT_NEAR(d.GetLengthOutline(), 100.0 + 50.0 * kPi, 1e-9);

	// A hole child: exact circle area, or the 6-chord polygon without bExact.
	CPlatePieceObject h(nullptr, 0);
	BuildRect(h);
	auto* hole = new CPlatePieceObject(nullptr, -1);
	hole->AddCircle(CDPoint(50, 25), 10.0);
	hole->SetSolid(FALSE);
	h.AddChildObj(hole);
	EXPECT_NEAR(h.GetAreaInfo(c, TRUE), 5000.0 - kPi * 100.0, 1e-6);
	const double hexagon = 6.0 * 0.5 * 100.0 * std::sin(2.0 * kPi / 6.0);
	EXPECT_NEAR(h.GetAreaInfo(c, FALSE), 5000.0 - hexagon, 1e-6);

	CPlatePieceObject m(nullptr, 0);
	BuildRect(m);
	m.AddElement(CDPoint(0, 0), P_TYPE_LINE);
	m.GetPointObj(2)->SetEnd();
	EXPECT_NEAR(m.GetLength(0), 100.0, kOutlineTol); // stops at the ended vertex 2
}

// The centroid of an outline with an arc edge: the circular segment between
// chord and arc counts with its own centroid, c³ / (12 A) from the arc's
// centre (c the chord, A the segment's area).
TEST(PlatePiece, ArcSegmentsMoveTheCentroid)
{
	// A half disc of radius 50 on the chord (-50, 0)-(50, 0): 4r / (3π) from it.
	CPlatePieceObject d(nullptr, 0);
	d.AddElement(CDPoint(-50, 0), P_TYPE_LINE);
	d.AddElement(CDPoint(50, 0), P_TYPE_ARC, -1, nullptr, 50.0);
	CVector c;
	EXPECT_NEAR(d.GetAreaInfo(c, TRUE), kPi * 2500.0 / 2.0, 1e-6);
	EXPECT_NEAR(c.x, 0.0, 1e-9);
	EXPECT_NEAR(c.y, 4.0 * 50.0 / (3.0 * kPi), 1e-9);

	// A 100 x 50 rectangle run clockwise whose right side, a chord of 50 from
	// (100, 50) to (100, 0), is an arc: a positive rise bulges out of the
	// piece, a negative one into it; a rise above 25 is more than a half circle.
	const double kRises[] = {10.0, -10.0, 25.0, 40.0};
	for (double h : kRises)
	{
		SCOPED_TRACE(h);
		CPlatePieceObject p(nullptr, 0);
		p.AddElement(CDPoint(0, 0), P_TYPE_LINE);
		p.AddElement(CDPoint(0, 50), P_TYPE_LINE);
		p.AddElement(CDPoint(100, 50), P_TYPE_LINE);
		p.AddElement(CDPoint(100, 0), P_TYPE_ARC, -1, nullptr, h);
		// By hand: radius, central angle, sector less the triangle to the centre.
		const double half = 25.0, s = std::fabs(h);
		const double r = (half * half + s * s) / (2.0 * s);
		const double th = 2.0 * std::acos((r - s) / r);
		const double A = r * r * th / 2.0 - half * (r - s);
		const double xCentre = h > 0.0 ? 100.0 - (r - s) : 100.0 + (r - s);
		const double xSeg = xCentre + (h > 0.0 ? 1.0 : -1.0) * std::pow(2.0 * half, 3) / (12.0 * A);
		const double a = h > 0.0 ? A : -A;
		EXPECT_NEAR(p.GetAreaInfo(c, TRUE), 5000.0 + a, 1e-6);
		EXPECT_NEAR(c.x, (5000.0 * 50.0 + a * xSeg) / (5000.0 + a), 1e-9);
		EXPECT_NEAR(c.y, 25.0, 1e-9);
		// The arc broken into its chords (ten at most, which cut off a little
		// of a large arc) moves the centroid the same way.
		CVector cChords;
		p.GetAreaInfo(cChords, FALSE);
		EXPECT_NEAR(cChords.x, c.x, 1.5);
	}
}

TEST(PlatePiece, PolylineChordCountsAndTransforms)
{
	CPlatePiecePointArray arc;
	arc.Add(CPlatePiecePoint(CDPoint(100, 0), nullptr, 1));
	// Quarter circle about the origin turning counter-clockwise: negative rise.
	arc.Add(CPlatePiecePoint(CDPoint(0, 100), P_TYPE_ARC, nullptr, -(100.0 - 100.0 / std::sqrt(2.0)), 1));
	CVectorArray out;
	arc.GetVectorArray(out, P_MASK_OUTLINE);
	// The start point, then 4 chords: 3 intermediate points and the end.
	EXPECT_EQ(out.GetSize(), 1 + 4);

	for (auto [r, n] : {std::pair{10000.0, 20}, std::pair{10.0, 6}})
	{
		CPlatePiecePointArray circ;
		circ.Add(CPlatePiecePoint(CDPoint(0, 0), P_TYPE_CIRCLE, nullptr, r, 0));
		circ.GetVectorArray(out, P_MASK_OUTLINE);
		EXPECT_EQ(out.GetSize(), n);
	}

	CPlatePieceObject p(nullptr, 0);
	p.AddElement(CDPoint(0, 10), P_TYPE_LINE);
	p.RotateByPoint(CDPoint(0, 0), CDPoint(0, 1));
	EXPECT_NEAR(p.GetPoint(0).x, 10.0, kOutlineTol);
	EXPECT_NEAR(p.GetPoint(0).y, 0.0, kOutlineTol);
	p.ResizeByHVScale(TRUE, 2);
	p.ResizeByHVScale(TRUE, 2);
	EXPECT_DOUBLE_EQ(p.GetScaleH(), 4.0);
	EXPECT_NEAR(p.GetPoint(0).x, 40.0, kOutlineTol);

	CPlatePiecePointArray t;
	t.Add(CPlatePiecePoint(CDPoint(10, 0), nullptr, 1));
	t.TransformForHori(CVector(), CVector(), CDPoint(0, 1));
	EXPECT_NEAR(t.ElementAt(0).x, 0.0, kOutlineTol);
	EXPECT_NEAR(t.ElementAt(0).y, 10.0, kOutlineTol);
	EXPECT_NEAR(t.ElementAt(0).z, 0.0, kOutlineTol);
	CPlatePiecePointArray s;
	s.Add(CPlatePiecePoint(CDPoint(10, 5), nullptr, 1));
	s.TransformForVert(CVector(), CVector(), CDPoint(1, 0));
	EXPECT_NEAR(s.ElementAt(0).x, 10.0, kOutlineTol);
	EXPECT_NEAR(s.ElementAt(0).y, 0.0, kOutlineTol);
	EXPECT_NEAR(s.ElementAt(0).z, 5.0, kOutlineTol);
}

// The chords of an arc lie on its circle and bulge to the side its rise
// gives; the chord count follows the radius, and an arc of no rise is a
// straight edge.
TEST(PlatePiece, ArcChordsLieOnTheArc)
{
	const double h100 = 100.0 - 100.0 / std::sqrt(2.0), h1 = 1.0 - 1.0 / std::sqrt(2.0);
	struct Case
	{
		double r, h;    // radius and rise of the quarter arc (r, 0) -> (0, r)
		double cx, cy;  // its centre
		long nChords;
	} cases[] = {
	    {100, -h100, 0, 0, 4},      // about the origin, turning counter-clockwise
	    {100, h100, 100, 100, 4},   // bulging towards the origin, turning clockwise
	    {1, -h1, 0, 0, 2},          // the fewest chords
	    {100, 0.0, 0, 0, 1},        // no rise: the chord itself
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.h);
		CPlatePiecePointArray arc;
		arc.Add(CPlatePiecePoint(CDPoint(c.r, 0), nullptr, 1));
		arc.Add(CPlatePiecePoint(CDPoint(0, c.r), P_TYPE_ARC, nullptr, c.h, 1));
		CVectorArray out;
		arc.GetVectorArray(out, P_MASK_OUTLINE);
		ASSERT_EQ(out.GetSize(), 1 + c.nChords);
		for (long k = 1; k < c.nChords; ++k)
			EXPECT_NEAR(std::hypot(out[k].x - c.cx, out[k].y - c.cy), c.r, 1e-9) << k;
		if (c.nChords == 4)
		{
			// The middle point is the top of the arc, the rise away from the chord.
			const double m = c.r / 2.0;
			EXPECT_NEAR(std::hypot(out[2].x - m, out[2].y - m), std::fabs(c.h), 1e-9);
			EXPECT_NEAR(std::hypot(out[2].x - c.cx, out[2].y - c.cy), c.r, 1e-9);
		}
		EXPECT_NEAR(out[c.nChords].x, 0.0, 1e-12);
		EXPECT_NEAR(out[c.nChords].y, c.r, 1e-12);
	}
}

// Opposite normals have no common axis: the piece is turned over about
// its own x axis, so x still runs along dirB and y is reversed.
TEST(PlatePiece, TransformTurnsAPieceOverForOppositeNormals)
{
	CPlatePiecePointArray t;
	t.Add(CPlatePiecePoint(CDPoint(10, 5), nullptr, 1));
	const CVector org(1, 2, 3);
	t.Transform(CVector(), org, CVector(0, 0, 1), CVector(0, 0, -1), CVector(1, 0, 0), CVector(1, 0, 0));
	EXPECT_NEAR(t.ElementAt(0).x, 11.0, kOutlineTol);
	EXPECT_NEAR(t.ElementAt(0).y, -3.0, kOutlineTol);
	EXPECT_NEAR(t.ElementAt(0).z, 3.0, kOutlineTol);
	EXPECT_NEAR(t.m_vNormal.z, -1.0, kOutlineTol);
}

// Two coinciding points give no direction to turn to: the piece and its
// children keep their outline instead of falling onto the centre.
TEST(PlatePiece, TurnWithoutDirectionKeepsTheOutline)
{
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p);
	p.SetFaceRange(1, 1);  // a face of no length
	auto* hole = new CPlatePieceObject(nullptr, 0);
	hole->AddElement(CDPoint(20, 10), P_TYPE_LINE);
	hole->AddElement(CDPoint(30, 20), P_TYPE_LINE);
	p.AddChildObj(hole);
	p.RotateByPoint(CDPoint(50, 25), CDPoint(50, 25));
	p.RotateByFace(0);
	ExpectPoint(p, 0, 0, 0, P_TYPE_LINE);
	ExpectPoint(p, 1, 100, 0, P_TYPE_LINE);
	ExpectPoint(p, 2, 100, 50, P_TYPE_LINE);
	ExpectPoint(p, 3, 0, 50, P_TYPE_LINE);
	ExpectPoint(*hole, 0, 20, 10, P_TYPE_LINE);
	ExpectPoint(*hole, 1, 30, 20, P_TYPE_LINE);
}

// Squaring a turned plate to its enclosing rectangle carries its bolt holes
// with it: they keep their places in the plate. A single hole, which has no
// rectangle of its own, stays where it is.
TEST(PlatePiece, SquaringToTheRectangleCarriesTheHoles)
{
	const double c = std::cos(kPi / 6.0), s = std::sin(kPi / 6.0);
	auto turned = [&](double x, double y) { return CDPoint(10.0 + x * c - y * s, 20.0 + x * s + y * c); };
	CPlatePieceObject p(nullptr, 0);
	p.AddElement(turned(0, 0), P_TYPE_LINE);
	p.AddElement(turned(200, 0), P_TYPE_LINE);
	p.AddElement(turned(200, 80), P_TYPE_LINE);
	p.AddElement(turned(0, 80), P_TYPE_LINE);
	auto* holes = new CPlatePieceObject(nullptr, 0);
	holes->AddCircle(turned(40, 30), 12.25);
	holes->AddCircle(turned(120, 50), 12.25);
	p.AddChildObj(holes);
	auto* lone = new CPlatePieceObject(nullptr, 0);
	lone->AddCircle(turned(100, 40), 12.25);
	p.AddChildObj(lone);

	p.RotateByRectSize();

	// The plate lies square: its long edge runs along x.
	const CDPoint e = p.GetPoint(1) - p.GetPoint(0);
	EXPECT_NEAR(std::fabs(e.y), 0.0, 1e-6);
	EXPECT_NEAR(std::hypot(e.x, e.y), 200.0, 1e-6);
	// Every hole keeps its distances to the plate's corners.
	const CDPoint P0 = turned(0, 0), P1 = turned(200, 0);
	struct Hole
	{
		const CPlatePieceObject* pc;
		long i;
		CDPoint before;
	};
	for (const Hole& h : {Hole{holes, 0, turned(40, 30)}, Hole{holes, 1, turned(120, 50)}, Hole{lone, 0, turned(100, 40)}})
	{
		SCOPED_TRACE(h.before.x);
		const CDPoint q = h.pc->GetPoint(h.i);
		EXPECT_NEAR(std::hypot(q.x - p.GetPoint(0).x, q.y - p.GetPoint(0).y),
		            std::hypot(h.before.x - P0.x, h.before.y - P0.y), 1e-6);
		EXPECT_NEAR(std::hypot(q.x - p.GetPoint(1).x, q.y - p.GetPoint(1).y),
		            std::hypot(h.before.x - P1.x, h.before.y - P1.y), 1e-6);
	}

	// A piece with no outline of its own has nothing to square: each child
	// squares itself, and a lone point keeps its place.
	CPlatePieceObject group(nullptr, 0);
	auto* one = new CPlatePieceObject(nullptr, 0);
	one->AddCircle(CDPoint(5, 7), 10.0);
	group.AddChildObj(one);
	group.RotateByRectSize();
	EXPECT_NEAR(one->GetPoint(0).x, 5.0, 1e-9);
	EXPECT_NEAR(one->GetPoint(0).y, 7.0, 1e-9);
}

TEST(PlatePiece, PointAssignmentFromVectorKeepsKind)
{
	CPlatePiecePoint p(CDPoint(1, 2), P_TYPE_SCALLOP, nullptr, 10.0, 0);
	p = CVector(5, 6, 7);
	EXPECT_EQ(p.GetType(), P_TYPE_SCALLOP);
	EXPECT_EQ(p.GetLength(), 10.0);
	EXPECT_EQ(p.IsContinue(), 0);
	EXPECT_EQ(p.z, 7.0);
}

TEST(PlatePieceData, TablesAndScallopKinds)
{
	CPlatePieceData d;
	EXPECT_DOUBLE_EQ(d.GetLByJRibWidth(10, 300), 0.43);
	EXPECT_DOUBLE_EQ(d.GetLByJRibWidth(12, 1150), 0.03);
	EXPECT_DOUBLE_EQ(d.GetLByJRibWidth(11.9, 349), 0.43);
	EXPECT_DOUBLE_EQ(d.GetWebByVStiff(16, TRUE), 0.11);
	EXPECT_DOUBLE_EQ(d.GetWebByVStiff(16, FALSE), 0.31);
	EXPECT_DOUBLE_EQ(d.GetJRibCut(14, 150), 0.45);
	EXPECT_DOUBLE_EQ(d.GetJRibCut(14, 200), 0.0);
	// Outside the table: 0, never a read past it.
	EXPECT_DOUBLE_EQ(d.GetLByJRibWidth(8, 300), 0.0);
	EXPECT_DOUBLE_EQ(d.GetLByJRibWidth(10, 5000), 0.0);
	EXPECT_EQ(CPlatePieceData::GetPTypeByScallop(0), P_TYPE_SCALLOP);
	EXPECT_EQ(CPlatePieceData::GetPTypeByScallop(1), P_TYPE_CHAMFER);
	EXPECT_EQ(CPlatePieceData::GetPTypeByScallop(2), P_TYPE_CHAMFER);
	EXPECT_EQ(CPlatePieceData::GetPTypeByScallop(-1), P_TYPE_LINE);

	d.SetWebByVStiff(16, TRUE, 0.5);
	d.m_dScalar[3] = 9.0;
	d.m_dScalar[30] = 99.0;
	CMemFile f;
	{
		CArchive ar(&f, CArchive::store);
		d.Serialize(ar);
	}
	f.SeekToBegin();
	CPlatePieceData e;
	{
		CArchive ar(&f, CArchive::load);
		e.Serialize(ar);
	}
	EXPECT_DOUBLE_EQ(e.GetWebByVStiff(16, TRUE), 0.5);
	EXPECT_DOUBLE_EQ(e.m_dScalar[3], 9.0);
	EXPECT_DOUBLE_EQ(e.m_dScalar[30], 0.0); // not stored: keeps its default
	EXPECT_DOUBLE_EQ(e.GetLByJRibWidth(10, 300), 0.43);
}

TEST(PlatePieceDraw, OutlineWithScallopAndHoleExportsCleanDxf)
{
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p, P_TYPE_SCALLOP, 10.0);
	auto* hole = new CPlatePieceObject(nullptr, -1);
	hole->AddCircle(CDPoint(50, 25), 5.0);
	hole->SetSolid(FALSE);
	hole->SetBoltHole(TRUE);
	p.AddChildObj(hole);
	p.SetFaceRange(0, 1);
	p.RegenVertex();

	CDavaro dom;
	CDelvoOptionStd opt;
	p.SetLayer(22);
	p.DrawPieceOutline(&dom, &opt, 0);
	// Four edges around (the marker is not drawn), one arc, one hole circle.
	EXPECT_EQ(dom.GetObjectList(ETT_LINE).size(), 4u);
	EXPECT_EQ(dom.GetObjectList(ETT_ARC).size(), 2u);
	p.DrawChamferCenterLine(&dom, -1, 0.5);
	EXPECT_EQ(dom.GetObjectList(ETT_LINE).size(), 6u);
	p.DrawObliqueLine(&dom, 0, TRUE, 0, 0);

	const velmo_test::ScratchDir scratch("velmo-piece");
	const auto path = scratch.Path() / "piece.dxf";
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult a = RunEzdxfAudit(path);
	if (!a.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not available";
	EXPECT_TRUE(a.Clean()) << a.sOutput;
	EXPECT_EQ(a.Count("CIRCLE"), 1) << a.sOutput;
	EXPECT_EQ(a.Count("ARC"), 1) << a.sOutput;
	EXPECT_GE(a.Count("LINE"), 6) << a.sOutput;
}

TEST(PlatePieceDraw, SingleCircleAndMarkLinesAndNoMarkWithoutBx)
{
	CDavaro dom;
	CPlatePieceObject c(nullptr, -1);
	c.AddCircle(CDPoint(0, 0), 11.0);
	c.DrawPieceOutline(&dom, nullptr, 0);
	EXPECT_EQ(dom.GetObjectList(ETT_ARC).size(), 1u);

	CDavaro d2;
	CPlatePieceObject r(nullptr, 0);
	BuildRect(r);
	r.DrawPieceOutline(&d2, nullptr, 0);
	EXPECT_EQ(d2.GetObjectList(ETT_LINE).size(), 4u);
	CDavaro d3;
	r.SetMarkLine(TRUE);
	r.DrawPieceOutline(&d3, nullptr, 0);
	EXPECT_EQ(d3.GetObjectList(ETT_LINE).size(), 3u); // no closing edge

	CDavaro d4;
	r.DrawBujeMark(&d4, CDPoint(0, 0), 3);
	EXPECT_TRUE(d4.GetObjectList(ETT_TEXT).empty());

	CDavaro d5;
	CPlatePieceObject f(nullptr, 0);
	BuildRect(f);
	f.SetFaceRange(2, 0);
	f.DrawPieceFace(&d5, 0, nullptr);
	EXPECT_EQ(d5.GetObjectList(ETT_LINE).size(), 2u); // 2->3 and closing 3->0
}

#include "VelmoData/girder/PlateSplice.h"

TEST(PlateSplicePieces, UpperOuterPlateLengthAndBoltColumns)
{
	CPlateSplice sp;
	sp.SetuA(40);
	sp.SetuB(3);
	sp.SetuC(75);
	sp.SetuC1(100);
	sp.SetuE(1);
	sp.SetuF(80);
	sp.SetuW(150);
	sp.SetuWidth(380);
	CPlatePieceObject p(nullptr, 15);
	sp.CreatePlatePieceObj(&p, TRUE, FALSE, 0, 0, 0);
	ASSERT_EQ(p.GetObjSize(), 5);
	EXPECT_DOUBLE_EQ(p.GetPoint(0).x, 315.0);
	EXPECT_DOUBLE_EQ(p.GetPoint(2).x, -315.0);
	EXPECT_DOUBLE_EQ(p.GetPoint(1).y, -380.0);
	EXPECT_EQ(p.GetFaceNum(), 5);
	ASSERT_EQ(p.GetChildCount(), 2); // one hole piece per half width
	std::vector<double> xs;
	const CPlatePieceObject* h = p.GetChild(0);
	EXPECT_TRUE(h->IsBoltHole());
	for (long i = 0; i < 8; ++i)
		xs.push_back(h->GetPoint(i).x);
	EXPECT_EQ(xs, (std::vector<double>{-275, -200, -125, -50, 50, 125, 200, 275}));

	CPlatePieceObject q(nullptr, 15);
	sp.CreatePlatePieceObj(&q, FALSE, FALSE, 0, 0, 0);
	EXPECT_EQ(q.GetObjSize(), 5);
	EXPECT_EQ(q.GetChildCount(), 0);
}

#include "VelmoData/girder/PlateSangSeDo.h"

TEST(DetailPieces, StagingRingSlotAndAbutmentDoor)
{
	CPlateSangSeDo sd;
	const double ring[8] = {65, 130, 20, 60, 133, 134, 200, 12};
	std::copy(ring, ring + 8, sd.m_dStagingRing);
	sd.m_bStagingRingType = 0;
	CPlatePieceObject p(nullptr, 130);
	sd.CreatePieceObjStagingLinkGeneral(&p);
	ASSERT_EQ(p.GetChildCount(), 1);
	const CPlatePieceObject* slot = p.GetChild(0);
	ASSERT_EQ(slot->GetObjSize(), 4);
	EXPECT_FALSE(slot->IsSolid());
	ExpectPoint(*slot, 0, -95, -202, P_TYPE_LINE);
	ExpectPoint(*slot, 1, -35, -202, P_TYPE_ARC);
	ExpectPoint(*slot, 2, -35, -332, P_TYPE_LINE);
	ExpectPoint(*slot, 3, -95, -332, P_TYPE_ARC);
	EXPECT_DOUBLE_EQ(slot->GetRadius(1), 30.0);
	// A rise of 30 over a chord of 60: half circles about the slot's end centres.
	EXPECT_NEAR(slot->GetLengthOutline(), 2 * 130 + 2 * kPi * 30, 1e-9);
	CVector c;
	EXPECT_NEAR(slot->GetAreaInfo(c, TRUE), -(60.0 * 130.0 + kPi * 900.0), 1e-6);

	sd.m_dAbutDoor[0] = 300;
	sd.m_dAbutDoor[1] = 400;
	CPlatePieceObject d(nullptr, 0);
	sd.CreatePieceObjAbutDoorPlate(&d, nullptr);
	d.ToggleConv(); // the plate as built: 400 x 500
	ASSERT_EQ(d.GetObjSize(), 4);
	ExpectPoint(d, 0, 200, 250, P_TYPE_FILLET);
	ExpectPoint(d, 2, -200, -250, P_TYPE_FILLET);
}

TEST(PlatePieceDraw, HatchStrokesAreTheirLengthAtFortyFiveDegreesAlongTheFace)
{
	// A long side of 100 hatched on a drawing of dimension scale 10: strokes
	// 24 long, 15 apart, turned 45 degrees off the side (to the right on a
	// clockwise outline).
	CPlatePieceObject p(nullptr, 0);
	BuildRect(p);
	p.SetFaceRange(0, 1);
	CDavaro dom;
	dom.SetScaleDim(10.0);
	p.DrawObliqueLine(&dom, 0, FALSE, 0, 0);
	const auto lines = dom.GetObjectList(ETT_LINE);
	ASSERT_EQ(lines.size(), 7u);
	for (size_t i = 0; i < lines.size(); ++i)
	{
		SCOPED_TRACE(i);
		const CObLine* l = static_cast<const CObLine*>(lines[i]);
		EXPECT_NEAR(l->m_SttPoint.x, 15.0 * i, 1e-9);
		EXPECT_NEAR(l->m_SttPoint.y, 0.0, 1e-9);
		const CVector d = l->m_EndPoint - l->m_SttPoint;
		// Up to the stroke that the end of the side shortens.
		const double len = std::min(24.0, std::sqrt(2.0) * (100.0 - 15.0 * i));
		EXPECT_NEAR(d.GetLength(), len, 1e-9);
		EXPECT_NEAR(d.x, len / std::sqrt(2.0), 1e-9);
		EXPECT_NEAR(d.y, -len / std::sqrt(2.0), 1e-9);
	}
}

TEST(PlatePieceDraw, SectionMarksJoinTheMarkedVerticesOfOppositeLongSides)
{
	// A strip 200 long and 20 wide: face 0 runs along y = 20 (vertices 0 to
	// 2), face 2 back along y = 0 (vertices 3 to 5). The marks at x = 100 on
	// both sides are joined across the strip, from either side; an unmarked
	// vertex on the far side is passed over.
	CVectorArray v;
	for (int k = 0; k < 3; ++k)
	{
		v.Add(CVector(100.0 * k, 0, 0));
		v.Add(CVector(100.0 * k, 20, 0));
	}
	CPlatePieceObject p(nullptr, 0);
	p.SetApplyVectorArray(&v);
	ASSERT_EQ(p.GetObjSize(), 6);
	p.AddType(1, P_TYPE_SECTIONMARK);
	p.AddType(4, P_TYPE_SECTIONMARK);
	for (long nFace : {0L, 2L})
	{
		SCOPED_TRACE(nFace);
		CDavaro dom;
		p.DrawPieceSectionMark(&dom, nFace, nullptr);
		const auto lines = dom.GetObjectList(ETT_LINE);
		ASSERT_EQ(lines.size(), 1u);
		const CObLine* l = static_cast<const CObLine*>(lines[0]);
		EXPECT_NEAR(l->m_SttPoint.x, 100.0, 1e-9);
		EXPECT_NEAR(l->m_EndPoint.x, 100.0, 1e-9);
		EXPECT_NEAR(std::fabs(l->m_EndPoint.y - l->m_SttPoint.y), 20.0, 1e-9);
	}
}

TEST(DetailPieces, DoorPlatesAreRoundedWithTheirCornerRadius)
{
	// Manhole 600 x 800: a plate 740 x 940 and an opening 600 x 800, each
	// rounded by half its width, so that their ends are half circles; the
	// plate of an abutment door 300 x 400 is 400 x 500 with corners of 80
	// (corner value 0). Areas and lengths as cut from the plate.
	struct Case
	{
		const char* pName;
		double w, h, r;
	};
	CPlateSangSeDo sd;
	sd.m_dManholeDoor[0] = 600;
	sd.m_dManholeDoor[1] = 800;
	sd.m_dAbutDoor[0] = 300;
	sd.m_dAbutDoor[1] = 400;
	auto rounded = [](double w, double h, double r) { return w * h - (4.0 - kPi) * r * r; };
	auto round = [](double w, double h, double r) { return 2.0 * (w + h) - 8.0 * r + 2.0 * kPi * r; };

	CPlatePieceObject man(nullptr, 0);
	sd.CreatePieceObjManholeDoorPlate(&man, nullptr);
	ASSERT_EQ(man.GetChildCount(), 1);
	CVector g;
	const CPlatePieceObject& hole = *man.GetChild(0);
	EXPECT_NEAR(const_cast<CPlatePieceObject&>(hole).GetAreaInfo(g, TRUE), -rounded(600, 800, 300), 1e-6);
	EXPECT_NEAR(hole.GetLengthOutline(), round(600, 800, 300), 1e-6);
	EXPECT_NEAR(man.GetAreaInfo(g, TRUE), rounded(740, 940, 370) - rounded(600, 800, 300), 1e-6);
	man.SetUseConvData(TRUE);
	EXPECT_NEAR(man.GetLengthOutline(), round(740, 940, 370), 1e-6);

	CPlatePieceObject abut(nullptr, 0);
	sd.CreatePieceObjAbutDoorPlate(&abut, nullptr);
	EXPECT_NEAR(std::fabs(abut.GetAreaInfo(g, TRUE)), rounded(400, 500, 80), 1e-6);
	EXPECT_NEAR(abut.GetLengthOutline(), round(400, 500, 80), 1e-6);
}
