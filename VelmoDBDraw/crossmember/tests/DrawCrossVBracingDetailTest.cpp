// The vertical bracing's detail views and the dimension sets of its joint
// details.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixtureHBracing.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/WebHStiff.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
class DrawCrossVBracingDetailTest : public CHBracingFixture
{
protected:
	void SetUp() override
	{
		CHBracingFixture::SetUp();
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		{
			CVBracing* p = Vb(g);
			p->m_uB = 3;
			p->m_uC = 80;
			// Values no other text of the details shows.
			p->m_c1LG = 137.0;
			p->m_c2RG = 139.0;
			p->m_c1RG = 149.0;
		}
	}
	static std::multiset<std::string> Texts(const CDavaro& dom)
	{
		std::multiset<std::string> s;
		for (const EntityRow& r : ListEntities(dom))
			if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
				s.insert(r.sText);
		return s;
	}
	std::multiset<std::string> DimTexts(CPlateBasicIndex* pBx, long nDetail)
	{
		CVelmoDrawCross draw(DM());
		CDavaro dom;
		draw.DimVBracingDetail(&dom, pBx, nDetail);
		return Texts(dom);
	}
	static bool Has(const std::multiset<std::string>& s, const char* p) { return s.count(p) > 0; }
};
}  // namespace

TEST_F(DrawCrossVBracingDetailTest, TheBoltGroupIsOneSegment)
{
	const auto t = DimTexts(VBx(), 1);
	EXPECT_TRUE(Has(t, "3@80=240"));
	EXPECT_TRUE(Has(t, "수직보강재"));
	// The lower-left set takes the lower chord's group.
	Vb()->m_dB = 2;
	Vb()->m_dC = 90;
	EXPECT_TRUE(Has(DimTexts(VBx(), 2), "2@90=180"));
}

TEST_F(DrawCrossVBracingDetailTest, DiagonalChainsByTypeAndSet)
{
	struct Case
	{
		long nType;
		long nDetail;
		const char* pText;
		bool bExpect;
	};
	const Case cases[] = {
	    {0, 1, "137", true},  {0, 2, "137", false}, {1, 1, "137", false}, {1, 2, "137", true},
	    {0, 3, "139", true},  {0, 4, "139", false}, {1, 3, "139", false}, {1, 4, "139", true},
	    {0, 5, "149", true},  {1, 5, "149", true},
	};
	for (const Case& k : cases)
	{
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
			Vb(g)->SetType(k.nType);
		EXPECT_EQ(Has(DimTexts(VBx(), k.nDetail), k.pText), k.bExpect)
		    << "type " << k.nType << " set " << k.nDetail;
	}
}

TEST_F(DrawCrossVBracingDetailTest, HorizontalBracingNoteOnlyAtARealGusset)
{
	CHBracingGusset* pGu = Gusset(0, kPlanVBracingSta);
	ASSERT_TRUE(pGu->IsReal());
	EXPECT_TRUE(Has(DimTexts(VBx(), 2), "수평브레이싱 참조"));
	for (long& m : pGu->m_nMatch)
		m = 0;
	EXPECT_FALSE(Has(DimTexts(VBx(), 2), "수평브레이싱 참조"));
}

TEST_F(DrawCrossVBracingDetailTest, ALeftStiffenerWithoutItsPlateLeavesOutItsWidth)
{
	CVStiff* pVs = VBx()->GetSection()->GetVStiff();
	ASSERT_NE(pVs, nullptr);
	pVs->m_dWidth[0] = 111.0;
	for (long nDetail : {1L, 2L})
	{
		pVs->m_dThick[0] = 12.0;
		EXPECT_TRUE(Has(DimTexts(VBx(), nDetail), "111")) << nDetail;
		pVs->m_dThick[0] = 0.0;
		EXPECT_FALSE(Has(DimTexts(VBx(), nDetail), "111")) << nDetail;
	}
}

TEST_F(DrawCrossVBracingDetailTest, RightJointsAreThoseOfTheLastBay)
{
	// Whatever Bx of the line is passed, sets 3 and 4 dimension the last bay.
	Vb(2)->m_uR4 = 173.0;
	for (long g = 0; g < 3; ++g)
		EXPECT_TRUE(Has(DimTexts(VBx(g), 3), "173")) << g;
	Vb(0)->m_uR4 = 171.0;
	EXPECT_FALSE(Has(DimTexts(VBx(0), 3), "171"));
}

TEST_F(DrawCrossVBracingDetailTest, NothingForOtherNumbersOrMembers)
{
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	dom.SetScaleDim(21.0);
	const Settings before = Read(dom);
	for (long n : {0L, 6L, -1L})
		draw.DimVBracingDetail(&dom, VBx(), n);
	draw.DimVBracingDetail(&dom, nullptr, 1);
	draw.DimVBracingDetail(&dom, CrossAt(0, kCrossSta), 1);
	draw.DrawVBracingDetailAA(&dom, CrossAt(0, kCrossSta), 1);
	draw.DrawVBracingDetailBB(&dom, nullptr, 1);
	draw.DrawVBracingDetail(&dom, nullptr, 1);
	EXPECT_TRUE(Read(dom) == before);
	// A joint number outside 1 to 5 merges an empty child.
	draw.DrawVBracingDetail(&dom, VBx(), 7);
	EXPECT_EQ(dom.GetEttCount(), 0);
}

TEST_F(DrawCrossVBracingDetailTest, PlanDetailCalloutsTurnWithTheView)
{
	CVelmoDrawCross draw(DM());
	CDavaro bare, labelled;
	draw.DrawVBracingDetailAA(&bare, VBx(), 0);
	draw.DrawVBracingDetailAA(&labelled, VBx(), 1);
	const CDPoint C = Girder(1)->GetXyGirderDis(kPlanVBracingSta, 0.0, CDPoint(0.0, 1.0));
	size_t nCircles = 0;
	for (const EntityRow& r : ListEntities(bare))
	{
		nCircles += r.nKind == ETT_ARC && std::fabs(r.dRadius - 400.0) < 1e-9 && (r.pts[0] - C).GetLength() < 1e-6;
		EXPECT_TRUE(r.sText.empty());
		if (r.nKind == ETT_LINE)
		{
			for (const CDPoint& q : r.pts)
				EXPECT_LE((q - C).GetLength(), 400.0 + 1e-6);
		}
	}
	EXPECT_EQ(nCircles, 1u);
	EXPECT_GT(bare.GetEttCount(), 5);
	const auto t = Texts(labelled);
	for (const char* s : {"주형", "수직보강재", "GUSSET PLATE", "하현재"})
		EXPECT_EQ(t.count(s), 1u) << s;
	// The girder's callout points 200 above C on the sheet.
	bool bTip = false;
	for (const EntityRow& r : ListEntities(labelled))
		for (const CDPoint& q : r.pts)
			bTip = bTip || (q - (C + CDPoint(0.0, 200.0))).GetLength() < 1e-6;
	EXPECT_TRUE(bTip);
}

TEST_F(DrawCrossVBracingDetailTest, GussetEdgeOn)
{
	CVelmoDrawCross draw(DM());
	CDavaro angle, plate;
	draw.DrawVBracingDetailBB(&angle, VBx(), 1);
	Vb()->GetSteelMaterialData(0)->m_nType = CSteelMaterialData::STEELTYPE_CT;
	draw.DrawVBracingDetailBB(&plate, VBx(), 1);
	const auto lines = [](const CDavaro& d) {
		size_t n = 0;
		for (const EntityRow& r : ListEntities(d))
			n += r.nKind == ETT_LINE && r.sLayer == "OUTLINE";
		return n;
	};
	EXPECT_EQ(lines(angle), 10u);
	EXPECT_EQ(lines(plate), 4u);
	EXPECT_EQ(Texts(plate).count("하현재"), 1u);
	EXPECT_EQ(Texts(plate).count("GUSSET PLATE"), 1u);
}

TEST_F(DrawCrossVBracingDetailTest, JointDetails)
{
	CVelmoDrawCross draw(DM());
	long nCount[6] = {};
	for (long n = 1; n <= 5; ++n)
	{
		CDavaro dom;
		draw.DrawVBracingDetail(&dom, VBx(1), n);
		nCount[n] = dom.GetEttCount();
		EXPECT_GT(nCount[n], 0) << n;
	}
	// The centre draws no girder: fewer entities than a corner.
	EXPECT_LT(nCount[5], nCount[1]);
	// On two girders the right joints belong to the same bay as the left.
	MakeTwoGirders();
	CDavaro right, left;
	draw.DrawVBracingDetail(&right, VBx(0), 3);
	EXPECT_GT(right.GetEttCount(), 0);
	EXPECT_TRUE(Has(DimTexts(VBx(0), 3), "3@80=240"));
}

TEST_F(DrawCrossVBracingDetailTest, PlanDetailAtASupportAddsItsStiffeners)
{
	// The bracing moved to the pier line at 80,000: girder 1's Bx there is
	// at a support.
	CPlateBasicIndex* pL = CrossAt(0, 80000.0);
	CPlateBasicIndex* pR = CrossAt(1, 80000.0);
	pL->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
	for (long k = 0; k < CVBracing::kMaterials; ++k)
		SetAngle75(pL->GetSection()->GetVBracing()->GetSteelMaterialData(k));
	ASSERT_TRUE(pR->IsJijum());
	CVelmoDrawCross draw(DM());
	CDavaro support, plain;
	draw.DrawVBracingDetailAA(&support, pL, 0);
	const long nType = pR->GetSection()->GetenType();
	pR->GetSection()->SetenType(CSection::SECTION_B);
	ASSERT_FALSE(pR->IsJijum());
	draw.DrawVBracingDetailAA(&plain, pL, 0);
	pR->GetSection()->SetenType(nType);
	// The support stiffeners 302 past the pier, hidden, turned with the
	// view to 302 above C.
	const CDPoint C = Girder(1)->GetXyGirderDis(80000.0, 0.0, CDPoint(0.0, 1.0));
	const auto stiffLines = [&](const CDavaro& dom) {
		size_t n = 0;
		for (const EntityRow& r : ListEntities(dom))
			n += r.nKind == ETT_LINE && r.sLayer == "HIDDEN" && std::fabs(r.pts[0].y - C.y - 302.0) < 7.0 &&
			     std::fabs(r.pts[1].y - C.y - 302.0) < 7.0;
		return n;
	};
	EXPECT_GT(stiffLines(support), 0u);
	EXPECT_EQ(stiffLines(plain), 0u);
}

namespace
{
class DrawCrossVBracingDetailSouthTest : public CHBracingFixture
{
protected:
	void SetUp() override
	{
		PlanOptions opt;
		opt.eLine = PlanLine::South;
		MakeMembers(opt);
		Prepare();
		GiveSections();
	}
};
}  // namespace

// An alignment running into the lower half plane is turned by its angle
// from 2 pi: the girder still runs up the sheet.
TEST_F(DrawCrossVBracingDetailSouthTest, PlanDetailTurnsTheGirderUp)
{
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	draw.DrawVBracingDetailAA(&dom, VBx(), 1);
	const CDPoint C = Girder(1)->GetXyGirderDis(kPlanVBracingSta, 0.0, CDPoint(0.0, 1.0));
	bool bTip = false;
	for (const EntityRow& r : ListEntities(dom))
		for (const CDPoint& q : r.pts)
			bTip = bTip || (q - (C + CDPoint(0.0, 200.0))).GetLength() < 1e-6;
	EXPECT_TRUE(bTip);
}

// A horizontal web stiffener through the upper-left splice leaves a hole
// out: the group is then dimensioned gap by gap, and the overall text keeps
// the same total.
TEST_F(DrawCrossVBracingDetailTest, ABoltGroupMissingAHoleIsDimensionedByItsGaps)
{
	const auto leftmostText = [](const CDavaro& dom) {
		std::string s;
		double x = 1e300;
		for (const EntityRow& r : ListEntities(dom))
			if (r.nKind == ETT_TEXT && r.pts[0].x < x)
				x = r.pts[0].x, s = r.sText;
		return s;
	};
	CVelmoDrawCross draw(DM());
	CDavaro whole;
	draw.DimVBracingDetail(&whole, VBx(), 1);
	const std::string sTotal = leftmostText(whole);
	ASSERT_FALSE(sTotal.empty());

	CVBracing* pVb = Vb();
	const CDPoint C = pVb->GetCenterSplice(CVBracing::SPLICE_LT);
	CPlateGirderApp* pGir = Girder(0);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	pGir->SetPOSAndEachPointer();
	CWebHStiff* pHs = VBx()->GetWebHStiff();
	ASSERT_NE(pHs, nullptr);
	CDPoint hl[10];
	pGir->GetHunchXyDom(VBx(), hl, 1, 0, 0);
	const double top = (hl[1].y + hl[2].y) / 2.0;
	const double h = pGir->GetHeightGirderByStaAng(kPlanVBracingSta, 0.0, CDPoint(0.0, 1.0), 0, 0);
	pHs->m_nSide = 0;
	pHs->m_dHeight[1][0] = (top - (C.y + 40.0)) / h;
	pHs->m_dWidth[1] = 100.0;
	CPlatePieceObject plate(pGir, -1);
	pVb->CreatePieceObj(&plate, TRUE, TRUE, CVBracing::SPLICE_LT);
	ASSERT_GT(plate.GetChildCount(), 0);
	ASSERT_NE(plate.GetChild(0)->GetObjSize(), 4);

	CDavaro gaps;
	draw.DimVBracingDetail(&gaps, VBx(), 1);
	const auto t = Texts(gaps);
	EXPECT_EQ(t.count("3@80=240"), 0u);
	EXPECT_EQ(leftmostText(gaps), sTotal);
}

TEST_F(DrawCrossVBracingDetailTest, TheUpperLeftOverallHeightSpansItsParts)
{
	// The overall segment of the upper-left joint starts where its parts
	// start, also when the bolt group is dimensioned by its gaps.
	const auto leftmost = [](const CDavaro& dom) {
		EntityRow best;
		double x = 1e300;
		for (const EntityRow& r : ListEntities(dom))
			if (r.nKind == ETT_TEXT && r.pts[0].x < x)
				x = r.pts[0].x, best = r;
		return best;
	};
	CVelmoDrawCross draw(DM());
	CDavaro whole;
	draw.DimVBracingDetail(&whole, VBx(), 1);
	const EntityRow tWhole = leftmost(whole);

	CVBracing* pVb = Vb();
	const CDPoint C = pVb->GetCenterSplice(CVBracing::SPLICE_LT);
	CPlateGirderApp* pGir = Girder(0);
	pGir->SetLKPOS(LK_WEBHSTIFF_CENTER);
	pGir->SetPOSAndEachPointer();
	CWebHStiff* pHs = VBx()->GetWebHStiff();
	ASSERT_NE(pHs, nullptr);
	CDPoint hl[10];
	pGir->GetHunchXyDom(VBx(), hl, 1, 0, 0);
	const double top = (hl[1].y + hl[2].y) / 2.0;
	const double h = pGir->GetHeightGirderByStaAng(kPlanVBracingSta, 0.0, CDPoint(0.0, 1.0), 0, 0);
	pHs->m_nSide = 0;
	pHs->m_dHeight[1][0] = (top - (C.y + 40.0)) / h;
	pHs->m_dWidth[1] = 100.0;
	CDavaro gaps;
	draw.DimVBracingDetail(&gaps, VBx(), 1);
	CPlatePieceObject plate(pGir, -1);
	pVb->CreatePieceObj(&plate, TRUE, TRUE, CVBracing::SPLICE_LT);
	ASSERT_NE(plate.GetChild(0)->GetObjSize(), 4);
	const EntityRow tGaps = leftmost(gaps);
	EXPECT_EQ(tGaps.sText, tWhole.sText);
	EXPECT_NEAR(tGaps.pts[0].y, tWhole.pts[0].y, 1e-6);
}

TEST_F(DrawCrossVBracingDetailTest, EveryJointsBoltChainStandsOnItsBolts)
{
	// The height chain of each chord joint measures the splice's bolts where
	// they are drawn: the bolt group's segment spans the drawn holes, and the
	// girder-side segment reaches the gusset plate's edge.
	for (long nSet = 1; nSet <= 4; ++nSet)
	{
		CVBracing* pVb = nSet <= 2 ? Vb() : Vb(Bridge()->GetGirdersu() - 2);
		CPlatePieceObject plate(pVb->GetBx()->GetGirder(), -1);
		pVb->CreatePieceObj(&plate, TRUE, TRUE, nSet - 1);
		ASSERT_GT(plate.GetChildCount(), 0);
		const CPlatePieceObject* pHoles = plate.GetChild(0);
		double y0 = 1e300, y1 = -1e300;
		for (long i = 0; i < pHoles->GetObjSize(); ++i)
			y0 = std::min(y0, pHoles->GetPoint(i).y), y1 = std::max(y1, pHoles->GetPoint(i).y);
		const long n = nSet == 1 || nSet == 3 ? pVb->m_uB : pVb->m_dB;
		const long p = nSet == 1 || nSet == 3 ? pVb->m_uC : pVb->m_dC;
		CString sGroup;
		sGroup.Format("%ld@%ld=%ld", n, p, n * p);
		CVelmoDrawCross draw(DM());
		CDavaro dom;
		draw.DimVBracingDetail(&dom, VBx(), nSet);
		bool bFound = false;
		for (const EntityRow& r : ListEntities(dom))
			if (r.nKind == ETT_TEXT && r.sText == sGroup.GetString())
			{
				bFound = true;
				EXPECT_NEAR(r.pts[0].y, (y0 + y1) / 2.0, 1e-6) << "joint " << nSet;
			}
		EXPECT_TRUE(bFound) << "joint " << nSet;
	}
}

TEST_F(DrawCrossVBracingDetailTest, ADeepeningSpanDrawsTheBracingOnItsGussets)
{
	// In a span of varying depth the girder's whole height holds both
	// flanges: the front view draws the web the height less its flanges,
	// the chords on the bracing's own work lines, where its gussets are
	// built, and the gusset chains on the drawn gussets.
	CPlateGirderApp* pGir = Girder(0);
	const double s = VBx()->GetStation();
	const double tU = pGir->GetThickFactByStation(s, 0, 0), tL = pGir->GetThickFactByStation(s, 1, 0);
	const double dWhole = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 0, 0);
	const double dWeb = pGir->GetHeightGirderByStaAng(s, 0.0, CDPoint(0.0, 1.0), 1, 0);
	ASSERT_NEAR(dWhole - dWeb, tU + tL, 1e-6);
	CVelmoDrawCross draw(DM());
	CDavaro girder;
	draw.DrawGirderFront(&girder, VBx(), 3);
	double y0 = 1e300, y1 = -1e300;
	for (const EntityRow& r : ListEntities(girder))
		for (const CDPoint& p : r.pts)
			y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
	EXPECT_NEAR(y1 - y0, dWhole, 1e-6);

	CVBracing* pVb = Vb();
	CDavaro members;
	draw.DrawVBracingBeamOnCRBx(&members, VBx(), 0);
	const CDPoint Ld = pVb->GetPointFrame(1);
	bool bLower = false;
	for (const EntityRow& r : ListEntities(members))
		if (r.nKind == ETT_LINE && r.sLayer == "CENTER" && std::fabs(r.pts[0].x - Ld.x) < 1e-6 &&
		    std::fabs(r.pts[1].y - r.pts[0].y) < 1.0 && std::fabs(r.pts[1].x - r.pts[0].x) > 1.0)
			bLower = bLower || std::fabs(r.pts[0].y - Ld.y) < 1e-6;
	EXPECT_TRUE(bLower);

	CPlatePieceObject plate(pGir, -1);
	pVb->CreatePieceObj(&plate, TRUE, TRUE, CVBracing::SPLICE_LD);
	double g0 = 1e300;
	for (long i = 0; i < plate.GetObjSize(); ++i)
		g0 = std::min(g0, plate.GetPoint(i).y);
	CDavaro dims;
	draw.DimVBracingFront(&dims, VBx());
	bool bChain = false;
	for (const EntityRow& r : ListEntities(dims))
		if (r.nKind == ETT_TEXT && r.sText == "dL2")
		{
			bChain = true;
			EXPECT_NEAR(r.pts[0].y, g0 + pVb->m_dL2 / 2.0, 1e-6);
		}
	EXPECT_TRUE(bChain);
}

TEST_F(DrawCrossVBracingDetailTest, EachChordLapsItsGussetByItsLap)
{
	// The chords are drawn from the end offsets their gussets record: each
	// chord end lies its lap (uLG, dLG, uRG, dRG) inside the bracing-side
	// edge of its gusset, so that it stops at the stiffener's edge and clears
	// the gusset's bolts to the stiffener.
	CVBracing* pVb = Vb();
	struct Case
	{
		long nSplice, nOffset, nFrame, nChord;
		double dLap;
		bool bLeft;
	};
	const Case cases[] = {{CVBracing::SPLICE_LT, 0, 0, 0, pVb->m_uLG, true},
	                      {CVBracing::SPLICE_LD, 6, 1, 1, pVb->m_dLG, true},
	                      {CVBracing::SPLICE_RT, 1, 2, 0, pVb->m_uRG, false},
	                      {CVBracing::SPLICE_RD, 7, 3, 1, pVb->m_dRG, false}};
	for (const Case& k : cases)
	{
		CPlatePieceObject plate(Girder(0), -1);
		pVb->CreatePieceObj(&plate, TRUE, TRUE, k.nSplice);
		double x0 = 1e300, x1 = -1e300;
		for (long i = 0; i < plate.GetObjSize(); ++i)
			x0 = std::min(x0, plate.GetPoint(i).x), x1 = std::max(x1, plate.GetPoint(i).x);
		const CDPoint u = pVb->GetVectorFrame(k.nChord);
		const CDPoint P = pVb->GetPointFrame(k.nFrame);
		const CDPoint end = k.bLeft ? P + u * pVb->m_dEndOffset[k.nOffset] : P - u * pVb->m_dEndOffset[k.nOffset];
		const double dLapDrawn = k.bLeft ? x1 - end.x : end.x - x0;
		EXPECT_NEAR(dLapDrawn, k.dLap * std::fabs(u.x), 1e-6) << "splice " << k.nSplice;
	}
}

namespace
{
// The pairs of numeric values of a drawing whose boxes meet, as "a" / "b".
std::vector<std::string> TouchingValues(const CDavaro& dom)
{
	struct Box
	{
		std::string s;
		CDPoint c[4];
	};
	std::vector<Box> v;
	for (CDrawObject* q : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(q);
		if (t->m_sText.IsEmpty() || t->m_sText.SpanIncluding("0123456789,.@=") != t->m_sText)
			continue;
		Box b{std::string(t->m_sText), {}};
		t->GetBox(b.c);
		v.push_back(b);
	}
	// Two boxes meet unless an edge of one of them separates them.
	const double tol = 0.05 * dom.GetScaleDim();
	auto apart = [tol](const Box& a, const Box& b) {
		for (const Box* p : {&a, &b})
			for (int i = 0; i < 4; ++i)
			{
				const CDPoint e = p->c[(i + 1) % 4] - p->c[i];
				const double len = std::hypot(e.x, e.y);
				if (len <= 0)
					continue;
				const CDPoint n(-e.y / len, e.x / len);
				double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
				for (const CDPoint& k : a.c)
					a0 = std::min(a0, k.x * n.x + k.y * n.y), a1 = std::max(a1, k.x * n.x + k.y * n.y);
				for (const CDPoint& k : b.c)
					b0 = std::min(b0, k.x * n.x + k.y * n.y), b1 = std::max(b1, k.x * n.x + k.y * n.y);
				if (a1 <= b0 + tol || b1 <= a0 + tol)
					return true;
			}
		return false;
	};
	std::vector<std::string> out;
	for (size_t i = 0; i < v.size(); ++i)
		for (size_t j = i + 1; j < v.size(); ++j)
			if (!apart(v[i], v[j]))
				out.push_back("\"" + v[i].s + "\" / \"" + v[j].s + "\"");
	return out;
}
}  // namespace

// The joint details at the sheet's detail scale: a span of no length (the
// fixture's splice plates reach just to the stiffener's edge) carries no
// "0", and the horizontal bracing's gusset thickness, 10 under a plate
// extent of 200, stands beside its span clear of the extent's value.
TEST_F(DrawCrossVBracingDetailTest, TheJointChainsShortSpansWriteTheirValuesClear)
{
	for (long nDetail = 1; nDetail <= 5; ++nDetail)
	{
		CVelmoDrawCross draw(DM());
		CDavaro dom;
		dom.SetScaleDim(30);
		draw.DimVBracingDetail(&dom, VBx(), nDetail);
		EXPECT_FALSE(Has(Texts(dom), "0")) << "joint " << nDetail;
		if (nDetail != 2)
			continue;
		EXPECT_TRUE(Has(Texts(dom), "10"));
		for (const std::string& s : TouchingValues(dom))
			EXPECT_EQ(s.find("\"10\""), std::string::npos) << s;
	}
}

// The lower-right joint's chord chain runs over its own splice: from the
// splice plate's edge toward the bay (dR4 in from its centre) by the lap
// dRG, the chord over the plate and dR3 to the girder, also when the
// lower-left splice is laid out otherwise.
TEST_F(DrawCrossVBracingDetailTest, TheLowerRightChordChainStandsOnItsOwnSplice)
{
	CVBracing* pVb = Vb(Bridge()->GetGirdersu() - 2);
	pVb->m_dR4 = 190.0;
	pVb->m_dRG = 37.0;
	const CDPoint C = pVb->GetCenterSplice(CVBracing::SPLICE_RD);
	const double x0 = C.x - pVb->m_dR4;
	const auto t = DimTexts(VBx(), 4);
	ASSERT_TRUE(Has(t, "37"));
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	draw.DimVBracingDetail(&dom, VBx(), 4);
	bool bFound = false;
	for (const EntityRow& r : ListEntities(dom))
		if (r.nKind == ETT_TEXT && r.sText == "37")
		{
			bFound = true;
			EXPECT_NEAR(r.pts[0].x, x0 + 37.0 / 2.0, 1e-6);
		}
	EXPECT_TRUE(bFound);
}

// The centre joint's weld and diagonal chain stand where the centre gusset
// of the current values ends, whether or not that gusset was built since
// the weld length last changed.
TEST_F(DrawCrossVBracingDetailTest, TheCentreJointStandsOnTheGussetOfTheCurrentValues)
{
	const auto points = [](const CDavaro& dom) {
		std::vector<CDPoint> v;
		for (const EntityRow& r : ListEntities(dom))
			v.insert(v.end(), r.pts.begin(), r.pts.end());
		return v;
	};
	CVBracing* pVb = Vb();
	CPlatePieceObject before(Girder(0), -1);
	pVb->CreatePieceObj(&before, TRUE, TRUE, CVBracing::SPLICE_CEN);
	pVb->m_c1RG = 170.0;
	CVelmoDrawCross draw(DM());
	CDavaro stale;
	draw.DimVBracingDetail(&stale, VBx(), 5);
	CPlatePieceObject built(Girder(0), -1);
	pVb->CreatePieceObj(&built, TRUE, TRUE, CVBracing::SPLICE_CEN);
	CDavaro fresh;
	draw.DimVBracingDetail(&fresh, VBx(), 5);
	const std::vector<CDPoint> a = points(stale), b = points(fresh);
	ASSERT_EQ(a.size(), b.size());
	ASSERT_FALSE(a.empty());
	for (size_t i = 0; i < a.size(); ++i)
		EXPECT_LT((a[i] - b[i]).GetLength(), 1e-6) << i;
}
