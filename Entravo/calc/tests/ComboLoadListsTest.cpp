// The lists the two load-combination steps share: the loads a combination
// may take (envelope result cases left out, every combination above kept,
// whatever its name) and the combinations that still take a given one.
#include "Entravo/calc/ComboLoadLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace combo_load_lists;

namespace
{
// Cases DL, "LL MAX" and WIND (with one comment); combinations ENV MAX,
// USER2 (taking ENV MAX) and USER3 (taking USER2).
struct ComboModel
{
	CFEMManage fem;
	ComboModel()
	{
		fem.m_szLCName.Add("DL");
		fem.m_szLCName.Add("LL MAX");
		fem.m_szLCName.Add("WIND");
		fem.m_szLCComment.Add("dead load");
		fem.AppendCombo(CCombo("ENV MAX", COMBO_ENVE, 1, 0));
		CCombo user2("USER2", COMBO_ADD, 1, 0);
		user2.m_Member.push_back({"ENV MAX", COMBO_MEMBER_COMBO, 1.0, 0});
		fem.AppendCombo(user2);
		CCombo user3("USER3", COMBO_ADD, 1, 0);
		user3.m_Member.push_back({"USER2", COMBO_MEMBER_COMBO, 1.0, 0});
		fem.AppendCombo(user3);
	}
};

std::vector<std::string> Names(const std::vector<ComboCandidate>& rows)
{
	std::vector<std::string> v;
	for (const ComboCandidate& r : rows)
		v.push_back((LPCTSTR)r.szName);
	return v;
}
}  // namespace

TEST(ComboLoadLists, CandidatesAreCasesThenEveryCombinationAbove)
{
	ComboModel m;
	struct Case
	{
		long nAbove;
		std::vector<std::string> names;
	};
	// "LL MAX" is a result case and left out; the combination "ENV MAX" is
	// offered as any other.
	const Case cases[] = {
	    {0, {"DL", "WIND"}},
	    {2, {"DL", "WIND", "ENV MAX", "USER2"}},
	    // Past the last combination the list stops at the last one.
	    {9, {"DL", "WIND", "ENV MAX", "USER2", "USER3"}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(Names(ComboCandidates(m.fem, c.nAbove)), c.names) << c.nAbove;

	// A case keeps its comment (none past the comments), a combination its
	// description, and each row its kind.
	m.fem.GetCombo(1)->m_szDescription = "user";
	const std::vector<ComboCandidate> rows = ComboCandidates(m.fem, 2);
	ASSERT_EQ(rows.size(), 4u);
	EXPECT_EQ(std::string((LPCTSTR)rows[0].szDescription), "dead load");
	EXPECT_TRUE(rows[1].szDescription.IsEmpty());
	EXPECT_EQ(std::string((LPCTSTR)rows[3].szDescription), "user");
	EXPECT_EQ(rows[0].nKind, COMBO_MEMBER_CASE);
	EXPECT_EQ(rows[2].nKind, COMBO_MEMBER_COMBO);
	EXPECT_EQ(rows[3].nKind, COMBO_MEMBER_COMBO);
}

TEST(ComboLoadLists, CombosTakingListsTheUsersFromTheGivenStartOnly)
{
	ComboModel m;
	EXPECT_EQ(std::string((LPCTSTR)CombosTaking(m.fem, 0, 0)), "USER2, ");
	EXPECT_EQ(std::string((LPCTSTR)CombosTaking(m.fem, 1, 0)), "USER3, ");
	EXPECT_TRUE(CombosTaking(m.fem, 1, 3).IsEmpty());
	EXPECT_TRUE(CombosTaking(m.fem, 2, 0).IsEmpty());
	EXPECT_EQ(std::string((LPCTSTR)ComboInUseText("USER2, ", "ENV MAX")),
	          "USER2, \nENV MAX는 위의 하중조합에서 사용중입니다. 먼저 위의 조합에서 제거해야 합니다.");
}
