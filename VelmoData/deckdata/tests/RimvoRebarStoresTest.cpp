#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
_REBAR_SHAPE NamedShape(const char* szName, int bUpper)
{
	_REBAR_SHAPE s;
	s.m_sName = szName;
	s.m_bUpper = bUpper;
	s.m_xyArrShape.Add(CDPoint(1, 2));
	s.m_xyArrShape.Add(CDPoint(3, 4));
	return s;
}
}  // namespace

TEST(RimvoRebarStores, CyclesBySectionAndInvalidIndices)
{
	CRimvoData d(nullptr);
	_REBAR_CYCLE c;
	c.m_dArrJointUp.Add(100);
	c.m_dArrJointUp.Add(200);
	d.AddRebarCycleBySection(7, c);
	d.AddRebarCycleBySection(-1, c);
	EXPECT_EQ(d.GetRebarCycleSuBySection(7), 0);
	EXPECT_FALSE(d.IsCycleValid(7));
	EXPECT_EQ(d.GetRebarCycleBySection(7), nullptr);
	EXPECT_EQ(d.GetRebarCycleBySection(7, 0), nullptr);
	for (long s = 0; s < 5; ++s)
		EXPECT_FALSE(d.IsCycleValid(s));

	for (int i = 0; i < 3; ++i)
	{
		c.m_dArrValue1.Add(i);
		d.AddRebarCycleBySection(SECTION_CEN, c);
	}
	EXPECT_EQ(d.GetRebarCycleSuBySection(SECTION_CEN), 3);
	EXPECT_TRUE(d.IsCycleValid(SECTION_CEN));
	EXPECT_EQ(d.GetRebarCycleBySection(SECTION_CEN, 2)->m_dArrValue1.GetSize(), 3);
	EXPECT_THROW(d.GetRebarCycleBySection(SECTION_CEN, 3), std::out_of_range);
	EXPECT_EQ(d.GetSizeHDanJointBySection(SECTION_CEN, 1, 1), 2);
	EXPECT_EQ(d.GetSizeHDanJointBySection(SECTION_CEN, 1, 0), 0);
	EXPECT_EQ(d.GetSizeHDanJointBySection(SECTION_CEN, 3, 1), 0);
	EXPECT_EQ(d.GetSizeHDanJointBySection(9, 0, 1), 0);
	// The store holds its own copy.
	d.GetRebarCycleBySection(SECTION_CEN, 0)->m_dArrJointUp.RemoveAll();
	EXPECT_EQ(c.m_dArrJointUp.GetSize(), 2);
	EXPECT_EQ(d.m_arrRebarCycleCen.size(), 3u);
	d.RemoveRebarCycleBySection(SECTION_CEN);
	EXPECT_FALSE(d.IsCycleValid(SECTION_CEN));
	// Section 4 is the interior support store.
	d.AddRebarCycleBySection(SECTION_PIER, c);
	EXPECT_EQ(d.m_arrRebarCycleJijum.size(), 1u);
}

TEST(RimvoRebarStores, CycleFromFourLists)
{
	CRimvoData d(nullptr);
	CDoubleArray a, b, c, e;
	a.Add(1);
	b.Add(2);
	c.Add(3);
	e.Add(4);
	d.AddRebarCycleByJongBasePos(JONGBASEPOS_SLABRIGHT, a, b, c, e);
	d.AddRebarCycleByJongBasePos(6, a, b, c, e);
	ASSERT_EQ(d.GetRebarCycleSuByJongBasePos(JONGBASEPOS_SLABRIGHT), 1);
	const _REBAR_CYCLE* p = d.GetRebarCycleByJongBasePos(JONGBASEPOS_SLABRIGHT, 0);
	EXPECT_EQ(p->m_dArrValue2[0], 4.0);
	EXPECT_EQ(p->m_dArrValue3.GetSize(), 0);
	EXPECT_EQ(p->m_dArrValue4.GetSize(), 0);
	EXPECT_EQ(&d.m_arrRebarCycleJongRight, d.GetRebarCycleByJongBasePos(JONGBASEPOS_SLABRIGHT));
	EXPECT_FALSE(d.IsCycleValidJong(6));
	EXPECT_THROW(d.GetRebarCycleByJongBasePos(JONGBASEPOS_SLABRIGHT, 1), std::out_of_range);
}

TEST(RimvoRebarStores, ShapesByLayerAndName)
{
	CRimvoData d(nullptr);
	const CRimvoData::ShapeList cycle = {NamedShape("상부1", 1), NamedShape("하부1", 0), NamedShape("중간", 0)};
	d.AddRebarShapeArrAtSection(SECTION_CEN, cycle);
	d.AddRebarShapeArrAtSection(8, cycle);
	EXPECT_TRUE(d.IsShapeValid(SECTION_CEN));
	EXPECT_FALSE(d.IsShapeValid(8));
	EXPECT_EQ(d.GetNewRebarShapeArrBySection(SECTION_CEN, 0, 1).size(), 1u);
	EXPECT_EQ(d.GetNewRebarShapeArrBySection(SECTION_CEN, 0, 0).size(), 2u);
	EXPECT_EQ(d.GetNewRebarShapeArrBySection(8, 0, 0).size(), 0u);
	EXPECT_THROW(d.GetRebarShapeArrBySection(SECTION_CEN, 1), std::out_of_range);

	// One cycle entry on a base line: valid, but no cycle list is handed out.
	d.AddRebarShapeArrAtJongBasePos(JONGBASEPOS_SLABLEFT, cycle);
	EXPECT_TRUE(d.IsShapeValidJong(JONGBASEPOS_SLABLEFT));
	EXPECT_EQ(d.GetRebarShapeArrByJongBasePos(JONGBASEPOS_SLABLEFT, 0), nullptr);
	EXPECT_TRUE(d.GetNewRebarShapeArrByJongBasePos(JONGBASEPOS_SLABLEFT, 0, 1).empty());
	d.AddRebarShapeArrAtJongBasePos(JONGBASEPOS_SLABLEFT, cycle);
	const CRimvoData::ShapeList up = d.GetNewRebarShapeArrByJongBasePos(JONGBASEPOS_SLABLEFT, 1, 1);
	const CRimvoData::ShapeList dn = d.GetNewRebarShapeArrByJongBasePos(JONGBASEPOS_SLABLEFT, 1, 0);
	ASSERT_EQ(up.size(), 1u);
	ASSERT_EQ(dn.size(), 1u);
	EXPECT_STREQ(up[0].m_sName, "상부1");
	EXPECT_STREQ(dn[0].m_sName, "하부1");
	EXPECT_EQ(d.GetRebarShapeByJongBasePos(JONGBASEPOS_SLABLEFT, 0, "하부1").GetSize(), 2);
	EXPECT_EQ(d.GetRebarShapeByJongBasePos(JONGBASEPOS_SLABLEFT, 0, "하부2").GetSize(), 0);
	EXPECT_THROW(d.GetRebarShapeArrByJongBasePos(JONGBASEPOS_SLABLEFT, 2), std::out_of_range);
	d.RemoveRebarShapeByJongBasePos(JONGBASEPOS_SLABLEFT);
	EXPECT_FALSE(d.IsShapeValidJong(JONGBASEPOS_SLABLEFT));
}

// The slab-end and general zones are compared cycle by cycle on their shape
// counts; a cycle whose shapes are not made yet counts as holding none.
TEST(RimvoRebarStores, ShapeCountsOfTheEndAndGeneralZones)
{
	CRimvoData d(nullptr);
	EXPECT_TRUE(d.IsSameMainRebarShapesuDanGen());  // no cycle to compare
	_REBAR_CYCLE c;
	for (int i = 0; i < 2; ++i)
	{
		d.AddRebarCycleBySection(SECTION_DAN, c);
		d.AddRebarCycleBySection(SECTION_CEN, c);
	}
	EXPECT_TRUE(d.IsSameMainRebarShapesuDanGen());  // neither zone has shapes yet
	const CRimvoData::ShapeList two = {NamedShape("상부1", 1), NamedShape("하부1", 0)};
	d.AddRebarShapeArrAtSection(SECTION_DAN, two);
	d.AddRebarShapeArrAtSection(SECTION_DAN, two);
	EXPECT_FALSE(d.IsSameMainRebarShapesuDanGen());  // two shapes against none
	d.AddRebarShapeArrAtSection(SECTION_CEN, two);
	EXPECT_FALSE(d.IsSameMainRebarShapesuDanGen());  // the second general cycle has none
	d.AddRebarShapeArrAtSection(SECTION_CEN, two);
	EXPECT_TRUE(d.IsSameMainRebarShapesuDanGen());
	d.m_arrRebarShapeCen[1].pop_back();
	EXPECT_FALSE(d.IsSameMainRebarShapesuDanGen());
}

TEST(RimvoSlab, BoganAndNoBridge)
{
	const CRimvoData d(nullptr);
	EXPECT_DOUBLE_EQ(d.Bogan(10, 10, 3, 5, 10), 4.0);
	EXPECT_DOUBLE_EQ(d.Bogan(0, 10, 0, 100, 10.0005), 100.0);
	EXPECT_DOUBLE_EQ(d.Bogan(0, 10, 0, 100, 2.5), 25.0);
	// Until the document hands over the bridge the widths are 0.
	EXPECT_EQ(d.GetWidthBlockOut(1, JONGBASEPOS_SLABCENTER), 0.0);
	EXPECT_EQ(d.GetWidthUgan(0, JONGBASEPOS_SLABRIGHT), 0.0);
}

class RimvoSlabOnBridge : public velmo_test::CBridgeFixture
{
};

TEST_F(RimvoSlabOnBridge, BlockOutWidthAtTheBaseLines)
{
	CRimvoData* pDeck = DM()->GetDeckData();
	pDeck->m_pDB = DM()->GetBridge();
	for (int bStt : {1, 0})
	{
		const double dLeft = pDeck->GetWidthBlockOut(bStt, JONGBASEPOS_SLABLEFT);
		EXPECT_GT(dLeft, 0.0) << bStt;
		EXPECT_NEAR(pDeck->GetWidthBlockOut(bStt, JONGBASEPOS_SLABRIGHT), dLeft, 1e-6) << bStt;
		EXPECT_NEAR(pDeck->GetWidthBlockOut(bStt, JONGBASEPOS_SLABCENTER), dLeft, 1e-6) << bStt;
		EXPECT_EQ(pDeck->GetWidthBlockOut(bStt, JONGBASEPOS_SLABLC), dLeft) << bStt;
		EXPECT_EQ(pDeck->GetWidthBlockOut(bStt, 6), 0.0) << bStt;
		const double dGap = pDeck->GetWidthUgan(bStt, JONGBASEPOS_SLABLEFT);
		EXPECT_NEAR(pDeck->GetWidthUgan(bStt, JONGBASEPOS_SLABCENTER),
		            (dGap + pDeck->GetWidthUgan(bStt, JONGBASEPOS_SLABRIGHT)) / 2.0, 1e-9) << bStt;
	}
}
