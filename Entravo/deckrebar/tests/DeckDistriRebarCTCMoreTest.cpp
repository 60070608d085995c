// The distribution-bar spacing step's cross-section preview on every
// section tab: the slab outline and the girders under the bars, not just
// the dimension rows and bars.
#include "Entravo/deckrebar/DeckDistriRebarCTCDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/tests/DeckMainRebarFixture.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <DelvoConfig/DelvoOptionStd.h>

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace deck_distri_ctc_more
{
using deck_main_fixture::Kind;
using deck_main_fixture::MainRebarProject;

namespace
{
struct OutlineSpan
{
	long nCount = 0;
	double x1 = 1e300, x2 = -1e300;
	double Width() const { return nCount > 0 ? x2 - x1 : 0.0; }
};

// The lines of the section outline layer in the view's drawing and how wide
// they reach.
OutlineSpan SectionOutline(MainRebarProject& p)
{
	CDavaro probe;
	p.data.GetOptionStd()->SetEnvType(&probe, 22, 0, -1);
	const CString sOutline = probe.GetsLayer();
	OutlineSpan o;
	CDavaro* pDom = p.view.GetDavaro() != nullptr ? p.view.GetDavaro() : &p.dom;
	for (const auto& e : pDom->GetEttList())
		if (e->GetEttKind() == ETT_LINE && e->GetsLayer() == sOutline)
		{
			const auto* l = static_cast<const CObLine*>(e.get());
			++o.nCount;
			o.x1 = std::min({o.x1, l->m_SttPoint.x, l->m_EndPoint.x});
			o.x2 = std::max({o.x2, l->m_SttPoint.x, l->m_EndPoint.x});
		}
	return o;
}
}  // namespace

// The sections over a cross beam ("일반부") and a support ("지점부") have
// their Bx on the reference girder, which carries no member set: the
// preview must still show the slab and girders as the end section does.
TEST(DeckDistriCTCMore, EverySectionTabDrawsTheSlabAndGirders)
{
	MainRebarProject p(Kind::kThreeSpans);
	velmo_test::RunDeckLayoutPass(*p.Deck());
	p.Open(30058);
	auto* s = p.Step<CDeckDistriRebarCTCDlg>(30058);
	ASSERT_NE(s, nullptr);
	OutlineSpan at[3];
	for (int nTab : {0, 1, 2})
	{
		s->OnTabChanging(0, 0);
		s->GetTab().SetCurSel(nTab);
		s->OnTabChanged(0, 0);
		at[nTab] = SectionOutline(p);
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
			p.view.grab().toImage().save(QString(shots) + QString("/deck-distri-ctc-section-%1.png").arg(nTab));
	}
	ASSERT_GT(at[0].nCount, 0);
	for (int nTab : {1, 2})
	{
		EXPECT_GT(at[nTab].nCount, at[0].nCount / 2) << nTab;
		EXPECT_GT(at[nTab].Width(), 0.9 * at[0].Width()) << nTab;
	}
}

TEST(DeckDistriCTCMore, SectionDrawBxHasAMemberSetOrIsASlabEnd)
{
	MainRebarProject p(Kind::kThreeSpans);
	CRimvoData* pDeck = p.Deck();
	for (long nSection : {0L, 1L, 4L})
	{
		CPlateBasicIndex* pRef = pDeck->GetBxBySection(nSection, -1);
		CPlateBasicIndex* pBx = CDeckStepCommon::GetSectionDrawBx(pDeck, p.Bridge(), nSection);
		ASSERT_NE(pBx, nullptr) << nSection;
		EXPECT_TRUE(pBx->GetSection() != nullptr || pBx->IsState(BX_STT_SLAB | BX_END_SLAB)) << nSection;
		// The same place along the bridge as the deck's own Bx.
		EXPECT_NEAR(pBx->GetStation(), pRef->GetStation(), 1.0) << nSection;
	}
	EXPECT_EQ(CDeckStepCommon::GetSectionDrawBx(pDeck, p.Bridge(), 9), nullptr);
	EXPECT_EQ(CDeckStepCommon::GetSectionDrawBx(nullptr, p.Bridge(), 1), nullptr);
}
}  // namespace deck_distri_ctc_more
