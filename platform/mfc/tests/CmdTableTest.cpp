// Command tables: which row answers running and which the state of a
// command, single commands before ranges, update-only rows passing the
// command on, and the chain of several owners' tables.
#include <mfc/CmdTable.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CFakeStd
{
public:
	CFakeStd()
	{
		static const CCmdRow<CFakeStd> rows[] = {
		    {100, &CFakeStd::OnSingle, &CFakeStd::OnUpdateSingle},
		    {205, &CFakeStd::OnShared},
		    {300, nullptr, &CFakeStd::OnUpdateStateOnly},
		    {200, 299, &CFakeStd::OnRange, &CFakeStd::OnUpdateRange},
		    {400, 499, nullptr, &CFakeStd::OnUpdateRange},
		};
		m_table.Add(this, rows);
	}

	void OnSingle() { m_ran.push_back(1); }
	void OnShared(UINT nID) { m_ran.push_back(nID); }
	void OnRange(UINT nID) { m_ran.push_back(nID); }
	void OnUpdateSingle(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bChecked); }
	void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->Enable(pCmdUI->m_nID % 2 == 0); }
	void OnUpdateStateOnly(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

	CCmdTable m_table;
	std::vector<UINT> m_ran;
	BOOL m_bChecked = TRUE;
};

struct StateCase
{
	UINT nID;
	BOOL bAnswered;
	BOOL bEnabled;
	int nCheck;
};

TEST(CmdTableTest, RowsAnswerTheStateOfTheirCommands)
{
	CFakeStd owner;
	const StateCase cases[] = {
	    {100, TRUE, TRUE, 1},   // its update handler checks it
	    {205, TRUE, FALSE, 0},  // the range's update handler, since the single row has none
	    {204, TRUE, TRUE, 0},   //
	    {300, TRUE, FALSE, 0},  // update only
	    {450, TRUE, TRUE, 0},   // update-only range
	    {451, TRUE, FALSE, 0},  //
	    {101, FALSE, TRUE, 0},  // nobody's
	    {500, FALSE, TRUE, 0},
	};
	for (const StateCase& c : cases)
	{
		CCmdUI ui(c.nID);
		EXPECT_EQ(owner.m_table.OnCmdMsg(c.nID, &ui), c.bAnswered) << c.nID;
		EXPECT_EQ(ui.m_bEnabled, c.bEnabled) << c.nID;
		EXPECT_EQ(ui.m_nCheck, c.nCheck) << c.nID;
	}
}

TEST(CmdTableTest, RunningTakesTheFirstRowWithAHandler)
{
	CFakeStd owner;
	EXPECT_TRUE(owner.m_table.OnCmdMsg(100, nullptr));
	EXPECT_TRUE(owner.m_table.OnCmdMsg(205, nullptr));  // the single row before the range
	EXPECT_TRUE(owner.m_table.OnCmdMsg(299, nullptr));
	EXPECT_EQ(owner.m_ran, (std::vector<UINT>{1, 205, 299}));
	// Update-only rows pass the command on; so do numbers nobody holds.
	for (UINT nID : {300u, 450u, 99u, 500u})
		EXPECT_FALSE(owner.m_table.OnCmdMsg(nID, nullptr)) << nID;
	EXPECT_EQ(owner.m_ran.size(), 3u);
}

TEST(CmdTableTest, CallableRowsAndAChainAskedInOrder)
{
	int nFirst = 0, nSecond = 0;
	CCmdTable first, second;
	first.On(7, [&](UINT) { ++nFirst; });
	second.On(7, [&](UINT) { ++nSecond; }, [](CCmdUI* p) { p->SetCheck(1); });
	second.OnRange(8, 9, nullptr, [](CCmdUI* p) { p->Enable(FALSE); });
	EXPECT_TRUE(CCmdTable().IsEmpty());
	EXPECT_FALSE(first.IsEmpty());

	CCmdTableChain chain;
	chain.Register(&first);
	chain.Register(&second);
	chain.Register(&first);
	chain.Register(nullptr);
	EXPECT_EQ(chain.GetCount(), 2);

	// The first table runs 7 and, having no update handler, leaves it enabled.
	EXPECT_TRUE(chain.OnCmdMsg(7, nullptr));
	CCmdUI ui7(7);
	EXPECT_TRUE(chain.OnCmdMsg(7, &ui7));
	EXPECT_EQ(ui7.m_nCheck, 0);
	CCmdUI ui9(9);
	EXPECT_TRUE(chain.OnCmdMsg(9, &ui9));
	EXPECT_FALSE(ui9.m_bEnabled);
	EXPECT_FALSE(chain.OnCmdMsg(9, nullptr));

	chain.Unregister(&first);
	EXPECT_TRUE(chain.OnCmdMsg(7, nullptr));
	CCmdUI again(7);
	EXPECT_TRUE(chain.OnCmdMsg(7, &again));
	EXPECT_EQ(again.m_nCheck, 1);
	EXPECT_EQ(nFirst, 1);
	EXPECT_EQ(nSecond, 1);

	chain.RemoveAll();
	EXPECT_FALSE(chain.OnCmdMsg(7, nullptr));
}
}
