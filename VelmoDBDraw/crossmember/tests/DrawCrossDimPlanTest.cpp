// The cross beam's plan chains by splice case and connection plate, the
// stiffener chain with the face labels, the painted widths and one splice.
#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/tests/CrossFixture.h"

#include <functional>
#include <set>

using namespace velmo_test;

namespace
{
class DrawCrossDimPlanTest : public CCrossFixture
{
protected:
	void SetUp() override
	{
		CCrossFixture::SetUp();
		CPlateCrossBeam* pCr = Cr();
		pCr->m_uM = pCr->m_dM = 100.0;
		pCr->m_uN = pCr->m_dN = 50.0;
		pCr->m_uM1 = pCr->m_dM1 = 150.0;
		pCr->uD = pCr->dD = 40.0;
		pCr->uE = pCr->dE = 1;
		pCr->uF = pCr->dF = 70.0;
		pCr->uW = pCr->dW = 300.0;
		pCr->m_uE1 = pCr->m_dE1 = 1.0;
		pCr->m_uF1 = pCr->m_dF1 = 60.0;
		pCr->m_uB1 = pCr->m_dB1 = 1.0;
	}
	CPlateBasicIndex* BxC() { return CrossAt(0, kCrossSta); }
	std::set<std::string> Texts(const std::function<void(CVelmoDrawCross&, CDavaro*)>& f)
	{
		CDavaro dom;
		CVelmoDrawCross draw(DM());
		f(draw, &dom);
		std::set<std::string> s;
		for (const EntityRow& r : ListEntities(dom))
			if (!r.sText.empty())
				s.insert(r.sText);
		return s;
	}
	std::set<std::string> LeftRight()
	{
		return Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanLeftRight(p, BxC(), 0, 0); });
	}
	static bool Has(const std::set<std::string>& s, const char* p) { return s.count(p) != 0; }
};

TEST_F(DrawCrossDimPlanTest, BracketChainsBySpliceAndConnectionPlate)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 1;
	pCr->m_bConnectionPlate = 1;
	std::set<std::string> t = LeftRight();
	for (const char* p : {"uD1", "uE1@uF1", "uW", "uN", "uM1", "uB1@uC", "dD1", "dE1@dF1", "dW", "dN", "dM1", "dB1@dC"})
		EXPECT_TRUE(Has(t, p)) << p;
	pCr->m_bConnectionPlate = 0;
	t = LeftRight();
	EXPECT_FALSE(Has(t, "uE1@uF1"));
	for (const char* p : {"uB@uC", "dB@dC", "uE@uF", "dE@dF", "T3"})
		EXPECT_TRUE(Has(t, p)) << p;
	// No bolt rows of the flange without rows.
	pCr->uE = 0;
	EXPECT_FALSE(Has(LeftRight(), "uE@uF"));
	EXPECT_TRUE(Has(LeftRight(), "uD"));
	// Unspliced: the edge chains only.
	pCr->m_bBracketLeft = pCr->m_bBracketRight = 0;
	t = LeftRight();
	EXPECT_TRUE(Has(t, "uM1") && Has(t, "dM1") && Has(t, "T3"));
	EXPECT_FALSE(Has(t, "uW") || Has(t, "dW") || Has(t, "uB@uC"));
}

TEST_F(DrawCrossDimPlanTest, StiffenerChainAndFaceLabels)
{
	const std::set<std::string> t =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanTop(p, BxC(), 0, 0); });
	for (const char* p : {"V-STIFFNER", "V1", "V2", "V3", "상 면", "하 면"})
		EXPECT_TRUE(Has(t, p)) << p;
	Cr()->m_nVStiffsu = 0;
	const std::set<std::string> none =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanTop(p, BxC(), 0, 0); });
	EXPECT_FALSE(Has(none, "V-STIFFNER"));
	EXPECT_TRUE(Has(none, "상 면"));
}

TEST_F(DrawCrossDimPlanTest, PaintedWidthsAndOneSplice)
{
	CPlateCrossBeam* pCr = Cr();
	pCr->m_bBracketLeft = 1;
	pCr->m_bBracketRight = 1;
	const std::set<std::string> t =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanPaint(p, BxC(), 0, 0); });
	for (const char* p : {"GB1", "GW1", "GB2", "GB3"})
		EXPECT_TRUE(Has(t, p)) << p;
	const std::set<std::string> sp =
	    Texts([&](CVelmoDrawCross& d, CDavaro* p) { d.DimCRBeamPlanFlSp(p, BxC(), 0, 1, 0, 0); });
	for (const char* p : {"dA", "dB@dC", "dC1"})
		EXPECT_TRUE(Has(sp, p)) << p;
	EXPECT_FALSE(Has(sp, "uA"));
	// A Bx of the vertical bracing: nothing.
	EXPECT_TRUE(Texts([&](CVelmoDrawCross& d, CDavaro* p) {
		            d.DimCRBeamPlanTop(p, CrossAt(0, kPlanVBracingSta), 0, 0);
	            }).empty());
}
}  // namespace
