// The input steps' whole plan written to DXF and read back.
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "VelmoDBDraw/tests/PlanMembers.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace velmo_test;

namespace
{
// Draws the whole plan for types 0 and 2, writes each to a DXF file, reads that into a second
// drawing and compares the two by entity count per layer and by text. The same file then goes to
// an ezdxf audit where one is available.
class DrawPyungDxfTest : public CPlanMemberFixture
{
};

// bFilledTwice: a filled circle goes to DXF as the circle and its fill.
std::map<std::string, long> PlanLayerCounts(const CDavaro& dom, bool bFilledTwice = false)
{
	std::map<std::string, long> n;
	for (const auto& p : dom.GetEttList())
	{
		++n[p->GetsLayer().GetString()];
		// The kind test must come first, as it guards the cast. A layer with three entities, one a
		// filled arc, counts 4 here.
		if (bFilledTwice && p->GetEttKind() == ETT_ARC && static_cast<const CObArc*>(p.get())->m_bFill)
			++n[p->GetsLayer().GetString()];
	}
	return n;
}

std::vector<std::string> PlanSortedTexts(const CDavaro& dom)
{
	std::vector<std::string> t;
	for (const EntityRow& r : ListEntities(dom))
		if (r.nKind == ETT_TEXT || r.nKind == ETT_MTEXT)
			t.push_back(r.sText);
	// Sorting makes the comparison independent of entity order; repeated texts stay, so losing one
	// of two equal labels still shows.
	std::sort(t.begin(), t.end());
	return t;
}
}  // namespace

TEST_F(DrawPyungDxfTest, TheSpanAndJackupPlansSurviveDxf)
{
	for (long nType : {0L, 2L})
	{
		CVelmoDrawPyung draw(DM());
		CDavaro dom;
		draw.DrawPyung(&dom, nType, 1);
		const ScratchDir dir("plan-whole-dxf");
		const std::string path = dir.File("plan.dxf");
		ASSERT_TRUE(dom.DxfOut(path.c_str())) << static_cast<LPCTSTR>(dom.GetLastError());
		CDavaro back;
		ASSERT_EQ(back.DxfIn(path.c_str()), 1) << static_cast<LPCTSTR>(back.GetLastError());
		// Only the drawn side counts fills twice, since the read-back side already holds them as
		// separate entities.
		EXPECT_EQ(PlanLayerCounts(back), PlanLayerCounts(dom, true)) << nType;
		const auto texts = PlanSortedTexts(dom);
		EXPECT_EQ(PlanSortedTexts(back), texts) << nType;
		if (nType == 0)
		{
			for (const char* s : {"J1", "S1", "G1", "L1", "L2", "L3", "G2", "S2", "J2", "1", "2", "3", "4"})
				EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;
		}
		const EzdxfAuditResult audit = RunEzdxfAudit(path);
		if (!audit.bAvailable)
			GTEST_SKIP() << "no python3-ezdxf";
		EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	}
}
