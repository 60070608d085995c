// The bar layout makers run in the input steps' order on the sample
// bridges (square, skewed 60 degrees, haunched, one span, turnover girders): every
// number they store is finite, a second pass stores the same, the project
// file carries the stores unchanged, and the bar schedule finds every shape
// it asks for by name.

#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace rimvo_layout_pass_test
{
enum class Kind
{
	kSquare,
	kSkew,
	kHaunch,
	kOneSpan,
	kWide,  // the benchmark's bridge: six girders, five spans, 60 degrees, curved, haunched
	kTU,
};

void PrepareDeck(CDataManage& dm, Kind kind)
{
	if (kind == Kind::kOneSpan)
		velmo_bench::MakeSpansGirderBridge(dm, 1, 4, 90.0, false);
	else if (kind == Kind::kWide)
		velmo_bench::MakeWideSkewedCurvedBridge(dm);
	else
		velmo_test::MakeSampleGirderBridge(dm, kind == Kind::kSkew ? 60.0 : 90.0);
	if (kind == Kind::kHaunch || kind == Kind::kWide)
		dm.GetBridge()->m_dSlab[3] = 50.0;  // haunch height; the slope stays 1 : 3
	CRimvoData* d = velmo_test::PlaceDeckOnBridge(dm);
	if (kind == Kind::kTU)
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
		dm.GetBridge()->m_dWidthBindConc = 1600.0;
	}
	velmo_test::SetDeckLayoutInputs(*d);
}

void RunPass(CRimvoData& d, bool bStrength)
{
	velmo_test::RunDeckLayoutPass(d, bStrength);
}

bool Finite(const CDoubleArray& a)
{
	for (long i = 0; i < a.GetSize(); ++i)
		if (!std::isfinite(a.GetAt(i)))
			return false;
	return true;
}

bool Finite(const CDPointArray& a)
{
	for (long i = 0; i < a.GetSize(); ++i)
		if (!std::isfinite(a.GetAt(i).x) || !std::isfinite(a.GetAt(i).y))
			return false;
	return true;
}

bool Finite(const std::vector<_REBAR_PLAN>& list)
{
	for (const _REBAR_PLAN& r : list)
		for (const CVector* v : {&r.m_tvLine.m_v1, &r.m_tvLine.m_v2})
			if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z))
				return false;
	return true;
}

// One sweep over every store the makers write.
void ExpectAllFinite(CRimvoData& d)
{
	auto cycles = [](CRimvoData::CycleStore* pStore) {
		if (pStore == nullptr)
			return;
		for (const _REBAR_CYCLE& c : *pStore)
			for (const CDoubleArray* a :
			     {&c.m_dArrJointUp, &c.m_dArrJointDn, &c.m_dArrValue1, &c.m_dArrValue2, &c.m_dArrValue3, &c.m_dArrValue4})
				EXPECT_TRUE(Finite(*a));
	};
	for (long s = 0; s <= 4; ++s)
		cycles(d.GetRebarCycleBySection(s));
	for (long p = 0; p <= 5; ++p)
		cycles(d.GetRebarCycleByJongBasePos(p));
	for (long s : {SECTION_DAN, SECTION_CEN, SECTION_PIER})
		for (int bUpper = 0; bUpper < 2; ++bUpper)
			EXPECT_TRUE(Finite(*d.GetCTCBeryukRebar(s, bUpper))) << s;
	for (long w = -1; w <= 1; ++w)
		for (int b = 0; b < 2; ++b)
		{
			EXPECT_TRUE(Finite(*d.GetMainRebarArr(b, w)));
			EXPECT_TRUE(Finite(*d.GetMainRebarArrUnderSinChuk(b, w)));
			for (int bStt = 0; bStt < 2; ++bStt)
			{
				EXPECT_TRUE(Finite(*d.GetMainRebarArrAtSkew(bStt, b, w)));
				EXPECT_TRUE(Finite(*d.GetSabogangArr(bStt, b, w)));
			}
		}
	for (const auto* pStore : {&d.m_arrRebarShapeDan, &d.m_arrRebarShapeCen, &d.m_arrRebarShapeJijum,
	                           &d.m_arrRebarShapeSkewStt, &d.m_arrRebarShapeSkewEnd, &d.m_arrRebarShapeJongLeft,
	                           &d.m_arrRebarShapeJongRight, &d.m_arrRebarShapeJongCenter, &d.m_arrRebarShapeJongLC,
	                           &d.m_arrRebarShapeJongRC, &d.m_arrRebarShapeJongOnCB})
		for (const auto& list : *pStore)
			for (const _REBAR_SHAPE& sh : list)
			{
				EXPECT_TRUE(std::isfinite(sh.m_dValue)) << static_cast<const char*>(sh.m_sName);
				EXPECT_TRUE(Finite(sh.m_xyArrShape)) << static_cast<const char*>(sh.m_sName);
				EXPECT_TRUE(Finite(sh.m_xyArrSub)) << static_cast<const char*>(sh.m_sName);
			}
}

bool HasShape(const CRimvoData::ShapeList* pList, const CString& sName)
{
	if (pList == nullptr)
		return false;
	for (const _REBAR_SHAPE& s : *pList)
		if (s.m_sName == sName)
			return true;
	return false;
}

// Every distribution shape the bar schedule asks for by name (base
// positions 1 to 4, every cycle) is stored: the end shapes of both layers,
// one per span and one per inner support.
void ExpectScheduleNamesFound(CRimvoData& d, long nSpans)
{
	auto fmt = [](const char* szFmt, long n) {
		CString s;
		s.Format(szFmt, static_cast<int>(n));
		return s;
	};
	for (long pos = 1; pos <= 4; ++pos)
		for (long c = 0; c < d.GetRebarCycleSuByJongBasePos(pos); ++c)
		{
			const CRimvoData::ShapeList* pList = d.GetRebarShapeArrByJongBasePos(pos, c);
			std::vector<CString> names{deck_names::kShapeSttUpper,   deck_names::kShapeEndUpper,
			                           deck_names::kShapeSttLower1,  deck_names::kShapeEndLower1,
			                           deck_names::kShapeSttLower2,  deck_names::kShapeEndLower2};
			for (long j = 1; j <= nSpans; ++j)
			{
				names.push_back(fmt(deck_names::kFmtShapeGenUpper, j));
				names.push_back(fmt(deck_names::kFmtShapeGenLower, j));
			}
			for (long j = 1; j < nSpans; ++j)
			{
				names.push_back(fmt(deck_names::kFmtShapeSupportUpper, j));
				names.push_back(fmt(deck_names::kFmtShapeSupportLower, j));
			}
			for (const CString& n : names)
				EXPECT_TRUE(HasShape(pList, n)) << "position " << pos << " cycle " << c << ": " << static_cast<const char*>(n);
		}	// A haunched deck: the girder and cross-beam bars the schedule reads from
	// the general section's first lower cycle.
	if (!d.IsBridgeHasSlabHunch())
		return;
	const CRimvoData::ShapeList dn = d.GetNewRebarShapeArrBySection(SECTION_CEN, 0, FALSE);
	std::vector<CString> names{deck_names::kShapeLeftGirderTop, deck_names::kShapeRightGirderTop,
	                           deck_names::kShapeCrossBeamTopAll};
	for (long g = 1; g + 1 < d.GetBridgeLink()->GetGirdersu(); ++g)
		names.push_back(fmt(deck_names::kFmtShapeGirderTop, g));
	for (const CString& n : names)
		EXPECT_TRUE(HasShape(&dn, n)) << static_cast<const char*>(n);
}

class LayoutPass : public ::testing::TestWithParam<std::tuple<Kind, bool>>
{
};

TEST_P(LayoutPass, FiniteRepeatableAndCarriedByTheProjectFile)
{
	const auto [kind, bStrength] = GetParam();
	CDataManage dm;
	PrepareDeck(dm, kind);
	CRimvoData& d = *dm.GetDeckData();
	std::vector<CString> told;
	d.SetNotifier([&](const CString& s) { told.push_back(s); });
	RunPass(d, bStrength);
	// Without analysis results the quarter-span rule is announced once.
	EXPECT_EQ(told.size(), 1u);
	// A deck of one span has no inner support and no support section.
	const bool bOneSpan = dm.GetBridge()->m_nQtyJigan == 1;
	for (long s = SECTION_DAN; s <= SECTION_PIER; ++s)
		EXPECT_EQ(d.GetRebarCycleSuBySection(s), s == SECTION_PIER && bOneSpan ? 0 : 2) << s;
	for (long p = 0; p <= 5; ++p)
		EXPECT_GT(d.GetRebarCycleSuByJongBasePos(p), 0) << p;
	EXPECT_FALSE(d.GetMainRebarArr(TRUE, 0)->empty());
	EXPECT_FALSE(d.GetMainRebarArrUnderSinChuk(TRUE, 0)->empty());
	for (long s = SECTION_DAN; s <= SECTION_PIER; ++s)
		for (long c = 0; c < d.GetRebarCycleSuBySection(s); ++c)
		{
			EXPECT_FALSE(d.GetNewRebarShapeArrBySection(s, c, TRUE).empty()) << s;
			EXPECT_FALSE(d.GetNewRebarShapeArrBySection(s, c, FALSE).empty()) << s;
		}
	for (int bStt = 0; bStt < 2; ++bStt)
		for (int b = 0; b < 2; ++b)
			EXPECT_FALSE(d.GetSabogangArr(bStt, b, 0)->empty());
	if (kind == Kind::kSkew || kind == Kind::kWide)
	{
		EXPECT_FALSE(d.GetMainRebarArrAtSkew(TRUE, TRUE, 0)->empty());
	}
	ExpectAllFinite(d);
	ExpectScheduleNamesFound(d, dm.GetBridge()->m_nQtyJigan);

	// The bar schedule reads the generated stores: every row is counted and
	// measured in whole millimetres.
	d.MakeRebarJewon();
	EXPECT_GT(d.m_arrRebarJewon.GetSize(), 0);
	for (long i = 0; i < d.m_arrRebarJewon.GetSize(); ++i)
	{
		const CRebar* pRB = d.m_arrRebarJewon.GetAt(i);
		EXPECT_GT(pRB->m_nEa, 0) << pRB->m_sMark;
		for (double len : {pRB->m_dLengthA, pRB->m_dLengthB, pRB->m_dLengthC, pRB->m_dLengthD})
			EXPECT_EQ(len, std::round(len)) << pRB->m_sMark;
	}

	const std::vector<BYTE> first = velmo_test::StoreRoot(dm);
	RunPass(d, bStrength);
	EXPECT_TRUE(velmo_test::StoreRoot(dm) == first) << "a second pass changed the stores";

	CDataManage loaded;
	velmo_test::LoadRoot(loaded, first);
	EXPECT_TRUE(velmo_test::StoreRoot(loaded) == first) << "the project file lost a store";
	EXPECT_EQ(loaded.GetDeckData()->GetMainRebarArr(FALSE, -1)->size(), d.GetMainRebarArr(FALSE, -1)->size());
}

INSTANTIATE_TEST_SUITE_P(SampleBridges, LayoutPass,
                         ::testing::Values(std::make_tuple(Kind::kSquare, false), std::make_tuple(Kind::kSquare, true),
                                           std::make_tuple(Kind::kSkew, false), std::make_tuple(Kind::kHaunch, false),
                                           std::make_tuple(Kind::kOneSpan, false),
                                           std::make_tuple(Kind::kWide, true),
                                           std::make_tuple(Kind::kTU, false)));
}  // namespace rimvo_layout_pass_test
