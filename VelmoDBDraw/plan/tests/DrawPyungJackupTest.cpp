// Support stiffeners, jack-ups and the plans of the jack-up and
// support-stiffener steps on the bridge with its members.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoData/bridge/JackupSoleSlots.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include <cmath>
#include <set>
#include <string>

using namespace velmo_test;

namespace
{
class DrawPyungJackupTest : public CPlanMemberFixture
{
protected:
	static long Lines(const CDavaro& dom) { return (long)RowsOfKind(ListEntities(dom), ETT_LINE).size(); }
	CVStiff* StiffOf(long nG, long nJijum) { return Girder(nG)->GetJijumVStiffByJijum(nJijum, 0); }
};
}  // namespace

TEST_F(DrawPyungJackupTest, SupportStiffenersDrawTheirFacesAndTheSolePlateOncePerPosition)
{
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pJijum = Girder(0)->GetBxOnJijum(1);
	ASSERT_NE(pJijum, nullptr);
	CPtrArray near;
	Girder(0)->GetBxWithenStation(near, pJijum->GetStation() - 500.0, pJijum->GetStation() + 500.0, BX_JIJUMSTIFF);
	ASSERT_EQ(near.GetSize(), 2);  // 301 and 400 after the support
	CPlateBasicIndex* pStiff = static_cast<CPlateBasicIndex*>(near.GetAt(0));

	// Two faces of three lines at both positions; without sole plates.
	CDavaro bare;
	draw.DrawJiJumStiffOnBx(&bare, pStiff, 1, 1);
	EXPECT_EQ(Lines(bare), 2 * 2 * 3);
	EXPECT_EQ(ListEntities(bare)[0].sLayer, ListEntities(bare).back().sLayer);
	CDavaro shown;
	draw.DrawJiJumStiffOnBx(&shown, pStiff, 0, 1);
	// The sole plate of the support (six lines) once for each position.
	EXPECT_EQ(Lines(shown), 2 * 2 * 3 + 2 * 6);
	EXPECT_NE(ListEntities(bare)[0].sLayer, ListEntities(shown)[0].sLayer);

	// A face of width 0: left out between Bx, drawn degenerate at one Bx.
	CVStiff* pRec = StiffOf(0, Girder(0)->GetNumberJijumByBx(pStiff));
	ASSERT_NE(pRec, nullptr);
	pRec->m_dWidth[1] = 0.0;
	CDavaro range;
	draw.DrawJiJumStiffWithenBx(&range, pStiff, static_cast<CPlateBasicIndex*>(near.GetAt(1)), 0, 0);
	EXPECT_EQ(Lines(range), 2 * 4);
	CDavaro one;
	draw.DrawJiJumStiffOnBx(&one, pStiff, 1, 0);
	EXPECT_EQ(Lines(one), 2 * 2 * 3);
}

TEST_F(DrawPyungJackupTest, AJackupSideWithoutSizeIsLeftOut)
{
	CVelmoDrawPyung draw(DM());
	CPlateBxFinder f(Girder(0));
	CPlateBasicIndex* pJack = f.GetBxFirst(BX_JACKUP);
	ASSERT_NE(pJack, nullptr);
	CDavaro both;
	draw.DrawJackUpWithenBx(&both, pJack, pJack);
	EXPECT_EQ(Lines(both), 6);
	CJackupStiff* pRec = Girder(0)->GetJackupByJijum(Girder(0)->GetNumberJijumByBx(pJack), 0);
	ASSERT_NE(pRec, nullptr);
	CVector v = pRec->GetJewon(TRUE);
	v.y = 0.0;  // left thickness
	pRec->m_vJewon[0] = v;
	CDavaro right;
	draw.DrawJackUpWithenBx(&right, pJack, pJack);
	const auto rows = RowsOfKind(ListEntities(right), ETT_LINE);
	ASSERT_EQ(rows.size(), 3u);
	// The right stiffener stands right of the girder line (-y along +x).
	const double y0 = Girder(0)->GetXyGirderDis(pJack->GetStation()).y;
	EXPECT_LT(rows[1].pts[0].y, y0);
}

TEST_F(DrawPyungJackupTest, TheJackupStepsPlanDrawsItsLayers)
{
	CVelmoDrawPyung draw(DM());
	CDavaro with;
	Bridge()->SetNoSolePlate(FALSE);
	draw.DrawPyung(&with, 2, 1);
	CDavaro without;
	Bridge()->SetNoSolePlate(TRUE);
	draw.DrawPyung(&without, 2, 1);
	// The jack-up sole plates: four lines each, both sides of every support
	// but nothing more.
	EXPECT_GT(with.GetEttCount(), without.GetEttCount());
	bool bColour2 = false;
	for (const auto& r : ListEntities(without))
		bColour2 = bColour2 || r.nColor == 2;
	EXPECT_TRUE(bColour2);
	// Plan types 6 and 9 carry no jack-ups; 6 leaves out the bracing centre
	// lines and the vertical stiffeners as well.
	CDavaro six, nine;
	draw.DrawPyung(&six, 6, 1);
	draw.DrawPyung(&nine, 9, 1);
	EXPECT_LT(six.GetEttCount(), nine.GetEttCount());
	EXPECT_LT(six.GetEttCount(), without.GetEttCount());
}

// The jack-up step's layers come in the step's order: jack-ups, their
// dimensions, abutments and piers, then the jack-up sole plates, then the
// support stiffeners.
TEST_F(DrawPyungJackupTest, TheJackupStepsSolePlatesFollowTheAbutmentsAndPiers)
{
	CVelmoDrawPyung draw(DM());
	CDavaro with, without, abut;
	Bridge()->SetNoSolePlate(FALSE);
	draw.DrawPyung(&with, 2, 1);
	Bridge()->SetNoSolePlate(TRUE);
	draw.DrawPyung(&without, 2, 1);
	draw.DrawAbutPier(&abut);
	const std::vector<EntityRow> a = ListEntities(with), b = ListEntities(without);
	const std::vector<EntityRow> piers = ListEntities(abut);
	ASSERT_FALSE(piers.empty());
	ASSERT_GT(a.size(), b.size());
	const auto same = [](const EntityRow& x, const EntityRow& y) {
		if (x.nKind != y.nKind || x.sLayer != y.sLayer || x.pts.size() != y.pts.size())
			return false;
		for (size_t i = 0; i < x.pts.size(); ++i)
			if ((x.pts[i] - y.pts[i]).GetLength() > 1e-6)
				return false;
		return true;
	};
	// The sole plates are one block inserted into the plan without them.
	size_t nFirst = 0;
	while (nFirst < b.size() && same(a[nFirst], b[nFirst]))
		++nFirst;
	const size_t nPlates = a.size() - b.size();
	for (size_t i = nFirst; i < b.size(); ++i)
		ASSERT_TRUE(same(a[i + nPlates], b[i])) << i;
	// Every abutment and pier line lies before that block.
	size_t nFound = 0, nLastPier = 0;
	for (size_t i = 0; i < a.size(); ++i)
		for (const EntityRow& p : piers)
			if (same(a[i], p))
			{
				++nFound;
				nLastPier = i;
				break;
			}
	EXPECT_GE(nFound, piers.size());
	EXPECT_LT(nLastPier, nFirst);
}

TEST_F(DrawPyungJackupTest, JackupSolePlateDimensionsSkipTheOuterSidesAndLabelTheLastGirder)
{
	// Every plate with its length along the girder.
	for (long j = 0; j <= Bridge()->m_nQtyJigan; ++j)
		for (int k = 0; k < 2; ++k)
			Bridge()->m_dJijumValue[j][k][jackup_sole::kSlotW] = 250.0;
	CVelmoDrawPyung draw(DM());
	CDavaro dom;
	draw.DimJSoleplatePyung(&dom);
	std::multiset<std::string> texts;
	for (const auto& r : RowsOfKind(ListEntities(dom), ETT_TEXT))
		texts.insert(r.sText);
	for (const char* s : {"rL1", "rW1", "rH1", "rD1", "lL2", "lW2", "lH2", "lD2", "lL4", "rL3"})
		EXPECT_EQ(texts.count(s), 1u) << s;
	// Never the before side of support 0 nor the after side of the last.
	EXPECT_EQ(texts.count("lL1"), 0u);
	EXPECT_EQ(texts.count("rL4"), 0u);
	// The other girders write values: three girders, six sides, four each.
	long nValues = 0;
	for (const auto& t : texts)
		nValues += (t[0] != 'l' && t[0] != 'r') ? 1 : 0;
	EXPECT_EQ(nValues, 3 * 6 * 4);
}

// The width of a jack-up sole plate is dimensioned across the plate: the
// dimension line runs from one long side of the plate as drawn to the
// other, before and after the support, on every girder.
TEST_F(DrawPyungJackupTest, JackupSolePlateWidthSpansThePlate)
{
	for (long j = 0; j <= Bridge()->m_nQtyJigan; ++j)
		if (j != 1)
			for (int k = 0; k < 2; ++k)
				std::fill(Bridge()->m_dJijumValue[j][k], Bridge()->m_dJijumValue[j][k] + 5, 0.0);
	const double dWidth = Bridge()->m_dJijumValue[1][0][jackup_sole::kSlotH];
	ASSERT_EQ(dWidth, Bridge()->m_dJijumValue[1][1][jackup_sole::kSlotH]);
	CVelmoDrawPyung draw(DM());
	CDavaro plates, dims;
	dims.SetScaleDim(20.0);
	draw.DrawJSolplatePyung(&plates);
	draw.DimJSoleplatePyung(&dims);
	// The long sides of the plates (the plan runs along +x): their y pairs.
	std::set<std::pair<long, long>> sides;
	for (const EntityRow& r : RowsOfKind(ListEntities(plates), ETT_LINE))
		if (std::fabs(r.pts[0].x - r.pts[1].x) < 1e-6)
			sides.insert({std::lround(std::min(r.pts[0].y, r.pts[1].y)), std::lround(std::max(r.pts[0].y, r.pts[1].y))});
	ASSERT_EQ(sides.size(), 4u);  // one pair per girder, both sides alike
	long nChains = 0;
	for (const EntityRow& r : RowsOfKind(ListEntities(dims), ETT_LINE))
	{
		const double dy = std::fabs(r.pts[0].y - r.pts[1].y);
		if (std::fabs(r.pts[0].x - r.pts[1].x) > 1e-6 || std::fabs(dy - dWidth) > 1e-6)
			continue;
		++nChains;
		const std::pair<long, long> span{std::lround(std::min(r.pts[0].y, r.pts[1].y)),
		                                 std::lround(std::max(r.pts[0].y, r.pts[1].y))};
		EXPECT_EQ(sides.count(span), 1u) << span.first << " " << span.second;
	}
	EXPECT_EQ(nChains, 2 * Bridge()->GetGirdersu());
}

TEST_F(DrawPyungJackupTest, SupportStiffenersTurnByTheMemberKindNotByThePositionClass)
{
	// A support-stiffener position holding a skewed cross beam turns its
	// stiffeners along the cross beam whatever position class the member
	// set carries; only the member kind decides.
	CPlateBasicIndex* pBx = Girder(1)->GetBxOnJijum(1);
	ASSERT_NE(pBx, nullptr);
	CSection* pSec = pBx->GetSection();
	ASSERT_NE(pSec, nullptr);
	ASSERT_EQ(pSec->GetenDetType(), CSection::SECDET_CROSSBEAM);
	// Skew the cross beam: its right end 2,000 further on.
	CPlateBasicIndex* pRight = pBx->GetBxMatchByCrossBeam(Girder(2), 1);
	ASSERT_NE(pRight, nullptr);
	pRight->SetStation(pRight->GetStation() + 2000.0);
	const CDPoint a = Girder(1)->GetLine()->GetAngleAzimuth(pBx->GetStation());
	const CDPoint vSec = pBx->GetAngleSectionCrossVBracing();
	ASSERT_GT(std::fabs(vSec.x * a.x + vSec.y * a.y), 0.1);  // not square to the girder
	// The support Bx itself becomes a support-stiffener position, sharing
	// the record of the support's first stiffener.
	CPlateBxFinder f(Girder(1));
	CPlateBasicIndex* pFirst = f.GetBxFirst(BX_JIJUMSTIFF);
	while (pFirst != nullptr && Girder(1)->GetNumberJijumByBx(pFirst) != 1)
		pFirst = f.GetBxNext();
	ASSERT_NE(pFirst, nullptr);
	pBx->SetObjLinkSeq(LK_JIJUM_STIFF, pFirst->GetObjLinkSeq(LK_JIJUM_STIFF));
	pBx->SetState(BX_JIJUMSTIFF, TRUE);
	ASSERT_NE(Girder(1)->GetJijumVStiffByJijum(1, 0), nullptr);
	CVelmoDrawPyung draw(DM());
	const auto draws = [&](long nClass)
	{
		pSec->SetenType(nClass);
		CDavaro dom;
		draw.DrawJiJumStiffOnBx(&dom, pBx, 1, 0);
		return RowsOfKind(ListEntities(dom), ETT_LINE);
	};
	const auto atSupport = draws(CSection::SECTION_P);
	const auto general = draws(CSection::SECTION_C);
	ASSERT_EQ(atSupport.size(), general.size());
	ASSERT_FALSE(general.empty());
	for (size_t i = 0; i < general.size(); ++i)
		for (size_t k = 0; k < general[i].pts.size(); ++k)
		{
			EXPECT_NEAR(general[i].pts[k].x, atSupport[i].pts[k].x, 1e-6) << i;
			EXPECT_NEAR(general[i].pts[k].y, atSupport[i].pts[k].y, 1e-6) << i;
		}
}

TEST_F(DrawPyungJackupTest, TheAllGirderFormsOverARangeDrawThatGirderOnce)
{
	// A range given by Bx of one girder (the girder sheets, the cross-member
	// figure) is that girder's: it is drawn once, not once for every girder
	// of the bridge.
	CVelmoDrawPyung draw(DM());
	CPlateBasicIndex* pJijum = Girder(1)->GetBxOnJijum(1);
	ASSERT_NE(pJijum, nullptr);
	CPtrArray near;
	Girder(1)->GetBxWithenStation(near, pJijum->GetStation() - 500.0, pJijum->GetStation() + 500.0, BX_JIJUMSTIFF);
	ASSERT_EQ(near.GetSize(), 2);
	CPlateBasicIndex* a = static_cast<CPlateBasicIndex*>(near.GetAt(0));
	CPlateBasicIndex* b = static_cast<CPlateBasicIndex*>(near.GetAt(1));
	for (int bSole : {0, 1})
	{
		CDavaro one, all;
		// Without sole plates the range's first Bx is left out.
		draw.DrawJiJumStiffWithenBx(&one, bSole ? a : b, b, 1, bSole);
		draw.DrawJiJumStiff(&all, a, b, 1, bSole);
		ASSERT_GT(Lines(one), 0) << bSole;
		EXPECT_EQ(Lines(all), Lines(one)) << bSole;
	}
	CPlateBxFinder f(Girder(1));
	CPlateBasicIndex* pJack = f.GetBxFirst(BX_JACKUP);
	ASSERT_NE(pJack, nullptr);
	CDavaro one, all;
	draw.DrawJackUpWithenBx(&one, pJack, pJack);
	draw.DrawJackUp(&all, pJack, pJack);
	ASSERT_GT(Lines(one), 0);
	EXPECT_EQ(Lines(all), Lines(one));
	// The vertical stiffeners of a girder range likewise.
	CPlateBxFinder fv(Girder(1));
	CPlateBasicIndex* pV0 = fv.GetBxFirst(BX_VSTIFF);
	CPlateBasicIndex* pV1 = fv.GetBxLast(BX_VSTIFF);
	ASSERT_NE(pV0, nullptr);
	CDavaro vOne, vAll;
	draw.DrawVStiffWithenBx(&vOne, pV0, pV1);
	draw.DrawVStiff(&vAll, pV0, pV1);
	ASSERT_GT(vOne.GetEttCount(), 0);
	EXPECT_EQ(vAll.GetEttCount(), vOne.GetEttCount());
	// Without a range every girder draws its own.
	CDavaro whole;
	draw.DrawJackUp(&whole, nullptr, nullptr);
	long nEach = 0;
	for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
	{
		CDavaro d;
		draw.DrawJackUpWithenBx(&d, CPlateBxFinder(Girder(g)).GetBxFirst(BX_JACKUP), nullptr);
		nEach += Lines(d);
	}
	EXPECT_EQ(Lines(whole), nEach);
}
