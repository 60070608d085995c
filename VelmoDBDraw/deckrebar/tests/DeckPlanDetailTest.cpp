// The plan drawer on the shared drawing bridges: the names the plan pages
// miss, the leaders of the detail marks and the cross-beam haunch bars.
#include "VelmoDBDraw/deckrebar/DeckNameLookup.h"
#include "VelmoDBDraw/deckrebar/DrawDBBaseRebarPlan.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckPlanPage.h"

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

namespace deck_plan_detail_test
{
TEST(DeckPlanNames, PlanPagesMissOnlyThePredictedNames)
{
	velmo_test::DeckDrawBridge b = velmo_test::MakeGirderDeckDraw();
	velmo_test::SetDeckPlanPicks(*b.pDeck);
	deck_lookup::CDeckNameMissLog log;
	for (long j = 0; j < 3; ++j)
	{
		CDavaro page;
		page.SetScaleDim(100.0);
		velmo_test::DrawDeckPlanPage(b.pDM.get(), page, j);
	}
	// The names a plan page of this deck may miss, each with its reason.
	// The first rule is the one the drawing itself predicts; the others
	// come from what this deck lacks or what the generation leaves out.
	struct Rule
	{
		const char* szPattern;
		const char* szReason;
	};
	const Rule rules[] = {
	    {"marks:배력단부하면1(STT|END)", "the generation keeps no list of the first lower end-zone group"},
	    {"marks:(시점|종점)사(보강|각주철근).*", "a square deck has no skew zones"},
	    {"marks:배력(단부|일반부)(상|하)면2?[LR].*", "no cantilever strip lists without cantilever distribution bars"},
	    {"marks:배력일반부(상|하)면2-.*", "general-zone distribution lists only on the first and last span"},
	    {"marks:(단부상면2|단부하면1)-.*|marks:일반부상면(STT|END)2-.*|marks:일반부하면(STT|END)1-.*",
	     "the generation marks the first upper and the second lower main-bar shape"},
	    {"marks:(가로보|외측가로보|세로보)(하면|헌치|상면)보강", "no haunched cross beam, stringer or bracket"},
	    {"(bar|marks):일반부중앙(가로보부|거더)하면(STT|END)?|bar:일반부외측거더하면좌측",
	     "the lower bars of a haunched deck"},
	    {"bar:배력단부하면1|marks:배력단부하면1-[0-9]+", "no first lower end-zone distribution bar on this deck"},
	};
	std::set<std::string> missed;
	for (const auto& [name, n] : log.GetMisses())
		missed.insert(name);
	for (const std::string& m : missed)
	{
		bool bExplained = false;
		for (const Rule& r : rules)
			bExplained = bExplained || std::regex_match(m, std::regex(r.szPattern));
		EXPECT_TRUE(bExplained) << m;
	}
	EXPECT_EQ(missed.count("marks:배력단부하면1STT"), 1u);
	EXPECT_EQ(missed.count("marks:배력단부하면1END"), 1u);
}
}  // namespace deck_plan_detail_test
