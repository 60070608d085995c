// The cross beam's web splice chains and the chains of its end details.
#include "VelmoDBDraw/crossmember/DrawCross.h"
#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixtureDetail.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>

using namespace velmo_test;

namespace
{
class DrawCrossSpliceDimTest : public CCrossDetailFixture
{
protected:
	void SetUp() override
	{
		CCrossDetailFixture::SetUp();
		GiveMomentPlates(Cr());
	}
	// The texts' x positions on the moment chain above the beam.
	static std::vector<double> TextX(const CDavaro& dom, const char* p)
	{
		std::vector<double> v;
		for (const EntityRow& r : ListEntities(dom))
			if (r.sText == p)
				v.push_back(r.pts[0].x);
		return v;
	}
};

TEST_F(DrawCrossSpliceDimTest, MomentChainAcrossTheJoint)
{
	CVelmoDrawCross draw(DM());
	struct Case
	{
		long mB;
		double mC1;
		std::vector<const char*> has, lacks;
	};
	const Case cases[] = {
	    {2, 80.0, {"5@80", "=400", "40", "480"}, {"2@80", "=160"}},
	    {2, 100.0, {"2@80", "=160", "100", "500"}, {"5@80"}},
	    {1, 100.0, {"80", "100", "340"}, {"1@80", "=80"}},
	};
	for (const Case& c : cases)
	{
		Cr()->mB = c.mB;
		Cr()->mC1 = c.mC1;
		CDavaro dom;
		draw.DimCRBeamSpliceMoment(&dom, CrBx(), 1000.0, 50.0, 1, 1);
		const auto s = Texts(dom);
		for (const char* p : c.has)
			EXPECT_TRUE(Has(s, p)) << c.mB << " " << c.mC1 << " " << p;
		for (const char* p : c.lacks)
			EXPECT_FALSE(Has(s, p)) << c.mB << " " << c.mC1 << " " << p;
	}
	// One segment of 400: its text stands at the joint line.
	Cr()->mB = 2;
	Cr()->mC1 = 80.0;
	CDavaro dom;
	draw.DimCRBeamSpliceMoment(&dom, CrBx(), 1000.0, 50.0, 1, 1);
	const auto x = TextX(dom, "5@80");
	ASSERT_EQ(x.size(), 1u);
	EXPECT_NEAR(x[0], 1000.0, 1.0);
	// No moment plates: no moment chain, the vertical chains show the shear
	// plate alone.
	Cr()->mW = 0.0;
	CDavaro none, left;
	draw.DimCRBeamSpliceMoment(&none, CrBx(), 0.0, 0.0, 1, 1);
	EXPECT_EQ(none.GetEttCount(), 0);
	draw.DimCRBeamSpliceLeft(&left, CrBx(), 0.0, 0.0, 0, 1);
	EXPECT_TRUE(Has(Texts(left), "300"));
	EXPECT_TRUE(Has(Texts(left), "350"));
}

TEST_F(DrawCrossSpliceDimTest, TotalFollowsTheSpliceSides)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* c = Cr();
	CDPoint q[10];
	c->GetCrossXyDom(q);
	// Left splice: about the caller's point; right only: about point 5.
	const auto centre = [&](long bL, long bR) {
		c->m_bBracketLeft = bL;
		c->m_bBracketRight = bR;
		CDavaro dom;
		draw.DimCRBeamSpliceTotal(&dom, CrBx(), 3000.0, 100.0, 0, 2);
		const auto x = TextX(dom, "5@80");
		return std::make_pair(dom.GetEttCount(), x.empty() ? -1.0 : x[0]);
	};
	EXPECT_NEAR(centre(1, 0).second, 3000.0, 1.0);
	c->GetCrossXyDom(q);
	EXPECT_NEAR(centre(0, 1).second, q[5].x, 1.0);
	EXPECT_EQ(centre(0, 0).first, 0);
	CDavaro none;
	draw.DimCRBeamSpliceTotal(&none, VBx(), 0.0, 0.0, 0, 2);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawCrossSpliceDimTest, VerticalChainsIgnoreTheSlopeUnderOptionTwo)
{
	CVelmoDrawCross draw(DM());
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	ASSERT_NE(pOpt, nullptr);
	const long nOld = pOpt->GetDesignBoltHoleArrangeCrossBeam();
	// The right end 500 lower than the left slopes the bracket plate.
	Cr()->m_RH = 800.0;
	const double k = Girder(0)->GetGiulPlateCrossGusset(CrBx());
	ASSERT_NE(k, 0.0);
	const auto first = [](const CDavaro& dom) { return Rows(dom).front().pts.front(); };
	for (long nOpt : {0L, 2L})
	{
		pOpt->SetDesignBoltHoleArrangeCrossBeam(nOpt);
		for (auto fn : {&CVelmoDrawCross::DimCRBeamSpliceLeft, &CVelmoDrawCross::DimCRBeamSpliceRight})
		{
			CDavaro sloped, level;
			(draw.*fn)(&sloped, CrBx(), 0.0, 0.0, 1, 1);
			(draw.*fn)(&level, CrBx(), 0.0, 0.0, 0, 1);
			ASSERT_EQ(sloped.GetEttCount(), level.GetEttCount());
			ASSERT_GT(level.GetEttCount(), 0);
			const double dy = first(sloped).y - first(level).y;
			if (nOpt == 2)
			{
				EXPECT_NEAR(dy, 0.0, 1e-9);
			}
			else
			{
				EXPECT_GT(std::fabs(dy), 1.0);
			}
		}
		// The horizontal chains follow the slope under every option: the
		// level beam's chain differs from the sloped one's.
		Cr()->mB = 2;
		CDavaro sloped, level;
		draw.DimCRBeamSpliceMoment(&sloped, CrBx(), 0.0, 0.0, 1, 1);
		Cr()->m_RH = 300.0;
		draw.DimCRBeamSpliceMoment(&level, CrBx(), 0.0, 0.0, 1, 1);
		Cr()->m_RH = 800.0;
		const auto a = Rows(sloped), b = Rows(level);
		ASSERT_EQ(a.size(), b.size());
		double dMax = 0.0;
		for (size_t i = 0; i < a.size(); ++i)
			for (size_t j = 0; j < a[i].pts.size() && j < b[i].pts.size(); ++j)
				dMax = std::max(dMax, (a[i].pts[j] - b[i].pts[j]).GetLength());
		EXPECT_GT(dMax, 1.0) << nOpt;
	}
	pOpt->SetDesignBoltHoleArrangeCrossBeam(nOld);
}

// The bolt-hole arrangement that levels the vertical chains is the drawn
// bridge's own: a data root made later with another arrangement (a second
// document, a report run) changes nothing of them.
TEST_F(DrawCrossSpliceDimTest, VerticalChainsFollowTheirOwnBridgesArrangement)
{
	Cr()->m_RH = 800.0;
	ASSERT_NE(Girder(0)->GetGiulPlateCrossGusset(CrBx()), 0.0);
	const auto firstY = [&](long nOwn, long nNewer) {
		DM()->GetOwnGlobalOption()->SetDesignBoltHoleArrangeCrossBeam(nOwn);
		CDataManage newer;
		newer.GetOwnGlobalOption()->SetDesignBoltHoleArrangeCrossBeam(nNewer);
		CVelmoDrawCross draw(DM());
		CDavaro sloped, level;
		draw.DimCRBeamSpliceLeft(&sloped, CrBx(), 0.0, 0.0, 1, 1);
		draw.DimCRBeamSpliceLeft(&level, CrBx(), 0.0, 0.0, 0, 1);
		return Rows(sloped).front().pts.front().y - Rows(level).front().pts.front().y;
	};
	EXPECT_GT(std::fabs(firstY(0, 2)), 1.0);
	EXPECT_NEAR(firstY(2, 0), 0.0, 1e-9);
	DM()->GetOwnGlobalOption()->SetDesignBoltHoleArrangeCrossBeam(0);
}

TEST_F(DrawCrossSpliceDimTest, EndDetailChains)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* c = Cr();
	// Both ends spliced: no web-bolt chains, no bracket top.
	c->m_bBracketLeft = c->m_bBracketRight = 1;
	CDavaro both;
	draw.DimCRBeamSangseOne(&both, CrBx());
	EXPECT_FALSE(Has(Texts(both), "4@80"));
	// Bolted ends: wE 4 gives "4@80" with "=320"; wE 1 the pitch alone.
	MakeBoltedEnds(c, false);
	for (long wE : {4L, 1L})
	{
		c->m_wE = wE;
		CDavaro dom;
		draw.DimCRBeamSangseOne(&dom, CrBx());
		const auto s = Texts(dom);
		if (wE > 1)
		{
			EXPECT_TRUE(Has(s, "4@80"));
			EXPECT_TRUE(Has(s, "=320"));
		}
		else
		{
			EXPECT_TRUE(Has(s, "80"));
			EXPECT_FALSE(Has(s, "1@80"));
			EXPECT_FALSE(Has(s, "=80"));
		}
	}
	// The stiffening plate adds its bolt rows.
	c->m_wE = 4;
	MakeBoltedEnds(c, true);
	CDavaro plate;
	draw.DimCRBeamSangseOne(&plate, CrBx());
	EXPECT_TRUE(Has(Texts(plate), "160"));
	CDavaro none;
	draw.DimCRBeamSangseOne(&none, VBx());
	draw.DimCRBeamSangseTwo(&none, VBx());
	draw.DimCRBeamSangseTwo(&none, nullptr);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DrawCrossSpliceDimTest, GirderSideHeightsAndRadii)
{
	CVelmoDrawCross draw(DM());
	CPlateCrossBeam* c = Cr();
	CPlateSangSeDo* pSd = CrBx()->GetGirder()->GetSangse();
	pSd->m_dScallop[0] = 25.0;
	pSd->m_dScallop[1] = 35.0;
	// The fixture's upper flange is 20 thick and the lower 24: both above 16.
	{
		CDavaro dom;
		draw.DimCRBeamSangseOne(&dom, CrBx());
		const auto s = Texts(dom);
		EXPECT_TRUE(Has(s, "R=35"));
		EXPECT_FALSE(Has(s, "R=25"));
		EXPECT_TRUE(Has(s, "300")) << "the gap LH closes the girder-side chain";
	}
	// An upper flange of exactly 16 takes the radius for flanges up to 16.
	for (long i = 0; i < Girder(0)->m_FactChainArr[0].GetSize(); ++i)
		static_cast<CPlateFactChain*>(Girder(0)->m_FactChainArr[0].GetAt(i))->m_dThick = 16.0;
	{
		CDavaro dom;
		draw.DimCRBeamSangseOne(&dom, CrBx());
		const auto s = Texts(dom);
		EXPECT_TRUE(Has(s, "R=25"));
		EXPECT_TRUE(Has(s, "R=35")) << "the lower flange stays 24";
	}
	// LH 0: the chain ends with H, and B is the rest of the girder.
	c->m_LH = 0.0;
	const double Gh = CrBx()->GetGirder()->GetHeightGirderByStaAng(kCrossSta, 0.0, CDPoint(0.0, 1.0), 1, 0);
	CDavaro dom;
	draw.DimCRBeamSangseOne(&dom, CrBx());
	EXPECT_TRUE(Has(Texts(dom), std::string(CProgramSettingMng::Comma(Gh - 14.0 - 1000.0)).c_str()));
}

// The corner radii at the right end are those of the right girder's
// flanges, where the leaders point: thin flanges on the beam's own girder
// do not change them.
TEST_F(DrawCrossSpliceDimTest, RightEndRadiiFollowTheRightGirdersFlanges)
{
	CVelmoDrawCross draw(DM());
	CPlateSangSeDo* pSd = CrBx()->GetGirder()->GetSangse();
	pSd->m_dScallop[0] = 25.0;
	pSd->m_dScallop[1] = 35.0;
	// The beam's own girder gets flanges of 16; the right girder keeps the
	// fixture's 20 and 24.
	for (int k = 0; k < 2; ++k)
		for (long i = 0; i < Girder(0)->m_FactChainArr[k].GetSize(); ++i)
			static_cast<CPlateFactChain*>(Girder(0)->m_FactChainArr[k].GetAt(i))->m_dThick = 16.0;
	CPlateBasicIndex* pBxR = CrBx()->GetBxMatchByCrossBeam(Girder(1), TRUE);
	ASSERT_NE(pBxR, nullptr);
	ASSERT_GT(Girder(1)->GetThickFactByStation(pBxR->GetStation(), 0, 0), 16.0);
	ASSERT_GT(Girder(1)->GetThickFactByStation(pBxR->GetStation(), 1, 0), 16.0);
	CDavaro left, right;
	draw.DimCRBeamSangseOne(&left, CrBx());
	draw.DimCRBeamSangseTwo(&right, CrBx());
	EXPECT_EQ(Texts(left).count("R=25"), 2u) << "the left end stands at the 16 mm flanges";
	const auto s = Texts(right);
	EXPECT_EQ(s.count("R=35"), 2u);
	EXPECT_EQ(s.count("R=25"), 0u);
}

TEST_F(DrawCrossSpliceDimTest, RightEndOfALastBayTakesTheShortForms)
{
	CVelmoDrawCross draw(DM());
	// The next bay's cross beam carries stiffeners 150 wide on both faces.
	CPlateBasicIndex* pBxR = CrBx()->GetBxMatchByCrossBeam(Girder(1), TRUE);
	ASSERT_NE(pBxR, nullptr);
	CVStiff* pVs = pBxR->GetSection()->GetVStiff();
	ASSERT_NE(pVs, nullptr);
	pVs->m_dWidth[0] = pVs->m_dWidth[1] = 150.0;
	CDavaro inner;
	draw.DimCRBeamSangseTwo(&inner, CrBx());
	EXPECT_TRUE(Has(Texts(inner), "150"));
	// With two girders the right girder ends the bridge: no stiffener note
	// and the lower flange in two halves about the web.
	MakeTwoGirders();
	CDavaro last;
	draw.DimCRBeamSangseTwo(&last, CrBx());
	ASSERT_GT(last.GetEttCount(), 0);
	const auto s = Texts(last);
	EXPECT_FALSE(Has(s, "수직보강재"));
	EXPECT_FALSE(Has(s, "150"));
	const double Wl = Girder(1)->GetWidthOnStation(pBxR->GetStation(), 0, 1);
	const double tW = Girder(1)->GetThickFactByStation(pBxR->GetStation(), 2, 0);
	EXPECT_EQ(s.count(CProgramSettingMng::Comma(Wl / 2.0 - tW / 2.0).GetString()), 2u);
}

// The right end of an inner bay meets that bay's right girder: the
// stiffener beside it is the next bay's, never the beam's own.
TEST_F(DrawCrossSpliceDimTest, RightEndOfAnInnerBayMeetsItsOwnRightGirder)
{
	ASSERT_GE(Bridge()->GetGirdersu(), 3);
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBx1 = CrossAt(1, kCrossSta);
	ASSERT_NE(pBx1, nullptr);
	ASSERT_NE(pBx1->GetSection()->GetCrossBeam(), nullptr);
	CVStiff* pOwn = pBx1->GetSection()->GetVStiff();
	ASSERT_NE(pOwn, nullptr);
	pOwn->m_dWidth[0] = pOwn->m_dWidth[1] = 77.0;
	CPlateBasicIndex* pBx2 = pBx1->GetBxMatchByCrossBeam(Girder(2), TRUE);
	ASSERT_NE(pBx2, nullptr);
	ASSERT_NE(pBx2, pBx1);
	const bool bNextBay = Girder(2)->m_pRight != nullptr && pBx2->GetSection() != nullptr &&
	                      pBx2->GetSection()->GetCrossBeam() != nullptr;
	if (bNextBay)
		pBx2->GetSection()->GetVStiff()->m_dWidth[0] = pBx2->GetSection()->GetVStiff()->m_dWidth[1] = 150.0;
	CDavaro dom;
	draw.DimCRBeamSangseTwo(&dom, pBx1);
	ASSERT_GT(dom.GetEttCount(), 0);
	const auto s = Texts(dom);
	EXPECT_FALSE(Has(s, "77")) << "the beam's own stiffener stands at its left end";
	EXPECT_EQ(Has(s, "150"), bNextBay);
	// The lower-flange chain is that of the right girder of the bay.
	const double Wl = Girder(2)->GetWidthOnStation(pBx2->GetStation(), 0, 1);
	const double tW = Girder(2)->GetThickFactByStation(pBx2->GetStation(), 2, 0);
	if (!bNextBay)
	{
		EXPECT_TRUE(Has(s, CProgramSettingMng::Comma(Wl / 2.0 - tW / 2.0).GetString()));
	}
}

TEST_F(DrawCrossSpliceDimTest, HBracingNoteOnlyWithARealGusset)
{
	CVelmoDrawCross draw(DM());
	CHBracingGusset* pGu = CrBx()->GetHBracingGusset();
	ASSERT_NE(pGu, nullptr);
	// A plate on the bay's side for the note to point at.
	pGu->m_dPlateLength[1] = 250.0;
	for (bool bReal : {true, false})
	{
		if (!bReal)
			for (long k = 0; k < 4; ++k)
				pGu->m_nMatch[k] = 0;
		CDavaro dom;
		draw.DimCRBeamSangseOne(&dom, CrBx());
		EXPECT_EQ(Has(Texts(dom), "수평브레이싱 참조"), pGu->IsReal() != 0) << bReal;
	}
}
}  // namespace

namespace
{
// The horizontal-bracing gusset beside an end detail is seen edge-on: its
// chain gives the height of the drawn plate above the girder's bottom and
// its thickness at the plate's end, and the note points at that plate.  The
// plate's extent along the beam is no height.
TEST_F(DrawCrossSpliceDimTest, EndDetailsLocateTheBracingGussetAsDrawn)
{
	CVelmoDrawCross draw(DM());
	CPlateBasicIndex* pBxR = CrBx()->GetBxMatchByCrossBeam(Girder(1), TRUE);
	ASSERT_NE(pBxR, nullptr);
	struct End
	{
		const char* pName;
		CPlateBasicIndex* pGussetBx;
		bool bNext;  // the plate on the bay's side of that girder
	};
	for (const End& e : {End{"left", CrBx(), true}, End{"right", pBxR, false}})
	{
		CHBracingGusset* pGu = e.pGussetBx->GetHBracingGusset();
		ASSERT_NE(pGu, nullptr) << e.pName;
		pGu->m_dT = 11.0;
		pGu->m_dPlateLength[0] = 433.0;
		pGu->m_dPlateLength[1] = 437.0;
		for (long k = 0; k < 4; ++k)
			pGu->m_nMatch[k] = 1;
		draw_cross::HGussetEdge edge;
		ASSERT_TRUE(draw_cross::HGussetEdgeFront(DM(), e.pGussetBx, e.bNext, edge)) << e.pName;
		// The drawn plate: its far end's top is a corner of the outline.
		CDavaro plate;
		draw.DrawFrontHGussetSplice(&plate, e.pGussetBx, 0);
		bool bCorner = false;
		for (const EntityRow& r : ListEntities(plate))
			for (const CDPoint& p : r.pts)
				bCorner = bCorner || (std::fabs(p.x - edge.end.x) < 1e-6 && std::fabs(p.y - edge.end.y) < 1e-6);
		EXPECT_TRUE(bCorner) << e.pName;
		CPlateGirderApp* pGir = e.pGussetBx->GetGirder();
		const double Gh =
		    pGir->GetHeightGirderByStaAng(e.pGussetBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
		CDPoint A[10];
		CrBx()->GetGirder()->GetHunchXyDom(CrBx(), A, 1, 0, 0);
		const double yTop = e.bNext ? (A[1].y + A[2].y) / 2.0 : (A[7].y + A[8].y) / 2.0;
		const double dBelow = edge.end.y - edge.dT - (yTop - Gh);
		ASSERT_GT(dBelow, 0.0);
		CDavaro dom;
		if (e.bNext)
			draw.DimCRBeamSangseOne(&dom, CrBx());
		else
			draw.DimCRBeamSangseTwo(&dom, CrBx());
		const auto s = Texts(dom);
		EXPECT_FALSE(Has(s, "437")) << e.pName;
		EXPECT_FALSE(Has(s, "433")) << e.pName;
		EXPECT_TRUE(Has(s, std::string(CProgramSettingMng::Comma(CDelvoOptionStd::CutLength(dBelow))).c_str()))
		    << e.pName << " " << dBelow;
		EXPECT_TRUE(Has(s, "11")) << e.pName;
		// The note leads from the middle of the plate's edge down and to the
		// right at the left end, up and to the right at the right end.
		bool bNote = false;
		const double dLeg = dom.Always(20.0) * (e.bNext ? -1.0 : 1.0);
		for (const EntityRow& r : ListEntities(dom))
			if (r.sText == "수평브레이싱 참조")
			{
				bNote = true;
				EXPECT_NEAR(r.pts[0].y, edge.end.y - edge.dT / 2.0 + dLeg, 1e-6) << e.pName;
				EXPECT_GT(r.pts[0].x, edge.end.x) << e.pName;
			}
		EXPECT_TRUE(bNote) << e.pName;
		for (long k = 0; k < 4; ++k)
			pGu->m_nMatch[k] = 0;
	}
}
}  // namespace

namespace
{
// A gusset at a vertical bracing has no cross beam to stand its plates
// against in front view, yet its dimension figure names the plate's values.
TEST_F(DrawCrossSpliceDimTest, AGussetAtAVerticalBracingKeepsItsLabels)
{
	CPlateBasicIndex* pBx = VBx(1);
	ASSERT_NE(pBx, nullptr);
	CHBracingGusset* pGu = pBx->GetHBracingGusset();
	ASSERT_NE(pGu, nullptr);
	pGu->m_dT = 10.0;
	pGu->m_dPlateLength[1] = 250.0;
	for (long k = 0; k < 4; ++k)
		pGu->m_nMatch[k] = 1;
	draw_cross::HGussetEdge edge;
	EXPECT_FALSE(draw_cross::HGussetEdgeFront(DM(), pBx, true, edge));
	CVelmoDrawCross draw(DM());
	CDavaro dom;
	draw.DrawFrontHGussetSplice(&dom, pBx, 1);
	const auto s = Texts(dom);
	EXPECT_TRUE(Has(s, "vH") && Has(s, "vT"));
}
}  // namespace
