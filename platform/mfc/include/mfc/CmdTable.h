#pragma once
// Command tables: which command numbers an object answers, what runs each
// and what tells its menu item's state.  One row holds a command or a range
// of commands (the input steps 30000-30069 are one row), the handler that
// runs it and the update handler that fills its CCmdUI.
//
// The view, the frame and every module manager answer their commands
// through a table; the routing asks the view's table, the document's
// registered module tables, the frame's table and then the application,
// so a module adds commands by adding rows to its own table and no routing
// code grows a case for it.  A module manager that answers commands has
//
//     const CCmdTable* GetCmdTable() const;
//
// and the document registers that table when it creates the manager.  An
// earlier table answers first: the view's enabling rules of the ranges
// 6000-6999, 7000-7999 and 8000-8999 give the state of every command there,
// so a module's row in those ranges runs its command under the view's rule.
//
// Within one table the first row holding the number wins, looked for
// separately for running and for the state (as the class library's command
// maps do):
//   - running: the first row with a handler runs it; a table whose rows
//     hold the number only with update handlers does not answer, so the
//     command goes on to the next table;
//   - state: the first row with an update handler fills the CCmdUI; when
//     no row has one but a row runs the command, the table answers and the
//     item stays enabled; else the table does not answer.
// Rows for single commands therefore go before the ranges that hold them.
//
// An owner writes its rows once as a static array of member functions, in
// a member function (its constructor) so that the handlers may be private:
//
//     static const CCmdRow<CMyStd> rows[] = {
//         {ID_MY_COMMAND, &CMyStd::OnMyCommand, &CMyStd::OnUpdateMyCommand},
//         {ID_MY_FIRST, ID_MY_LAST, &CMyStd::OnMyRange},
//         {ID_MY_STATE, nullptr, &CMyStd::OnUpdateMyState},
//     };
//     m_cmdTable.Add(this, rows);
//
// or adds rows with any callable (On, OnRange).  The table holds the owner
// but does not own it: it belongs to the owner and goes with it.

#include <mfc/Afx.h>
#include <mfc/CmdUI.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// One row of an owner's static table.  A single command's handler takes no
// argument or the command number (a handler shared by several rows); a
// range's handler takes the number; an update handler reads the number from
// the CCmdUI.  A null run handler makes an update-only row.
template <class T>
struct CCmdRow
{
	typedef void (T::*RunFn)();
	typedef void (T::*RunIdFn)(UINT nID);
	typedef void (T::*UpdateFn)(CCmdUI* pCmdUI);

	constexpr CCmdRow(UINT nID, RunFn run, UpdateFn update = nullptr)
	    : nFirst(nID), nLast(nID), pfnRun(run), pfnUpdate(update)
	{
	}
	constexpr CCmdRow(UINT nID, RunIdFn run, UpdateFn update = nullptr)
	    : nFirst(nID), nLast(nID), pfnRunId(run), pfnUpdate(update)
	{
	}
	constexpr CCmdRow(UINT nID, std::nullptr_t, UpdateFn update) : nFirst(nID), nLast(nID), pfnUpdate(update) {}
	constexpr CCmdRow(UINT first, UINT last, RunIdFn run, UpdateFn update = nullptr)
	    : nFirst(first), nLast(last), pfnRunId(run), pfnUpdate(update)
	{
	}
	constexpr CCmdRow(UINT first, UINT last, std::nullptr_t, UpdateFn update)
	    : nFirst(first), nLast(last), pfnUpdate(update)
	{
	}

	UINT nFirst;
	UINT nLast;
	RunFn pfnRun = nullptr;
	RunIdFn pfnRunId = nullptr;
	UpdateFn pfnUpdate = nullptr;
};

class CCmdTable
{
public:
	typedef std::function<void(UINT nID)> RunFn;
	typedef std::function<void(CCmdUI* pCmdUI)> UpdateFn;

	CCmdTable() = default;
	// The rows hold their owner: a copy would run the first owner's handlers.
	CCmdTable(const CCmdTable&) = delete;
	CCmdTable& operator=(const CCmdTable&) = delete;

	// A command; a null run makes an update-only row.
	CCmdTable& On(UINT nID, RunFn run, UpdateFn update = nullptr)
	{
		return OnRange(nID, nID, std::move(run), std::move(update));
	}
	// The commands nFirst to nLast, both included.
	CCmdTable& OnRange(UINT nFirst, UINT nLast, RunFn run, UpdateFn update = nullptr)
	{
		m_rows.push_back(Row{nFirst, nLast, std::move(run), std::move(update)});
		return *this;
	}
	// The rows of an owner's static table, bound to the owner.
	template <class T, std::size_t N>
	CCmdTable& Add(T* pOwner, const CCmdRow<T> (&rows)[N])
	{
		for (const CCmdRow<T>& r : rows)
		{
			RunFn run;
			if (r.pfnRun != nullptr)
				run = [pOwner, f = r.pfnRun](UINT) { (pOwner->*f)(); };
			else if (r.pfnRunId != nullptr)
				run = [pOwner, f = r.pfnRunId](UINT nID) { (pOwner->*f)(nID); };
			UpdateFn update;
			if (r.pfnUpdate != nullptr)
				update = [pOwner, f = r.pfnUpdate](CCmdUI* pCmdUI) { (pOwner->*f)(pCmdUI); };
			OnRange(r.nFirst, r.nLast, std::move(run), std::move(update));
		}
		return *this;
	}

	// pCmdUI null: runs the command.  pCmdUI set: fills its state.  TRUE
	// when the table answers (see the rules above).
	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) const
	{
		if (pCmdUI == nullptr)
		{
			for (const Row& r : m_rows)
				if (r.Holds(nID) && r.run)
				{
					// A handler may end the owner of this table (closing the
					// project ends its managers): it runs from a copy.
					const RunFn run = r.run;
					run(nID);
					return TRUE;
				}
			return FALSE;
		}
		for (const Row& r : m_rows)
			if (r.Holds(nID) && r.update)
			{
				r.update(pCmdUI);
				return TRUE;
			}
		return std::any_of(m_rows.begin(), m_rows.end(), [nID](const Row& r) { return r.Holds(nID) && r.run; });
	}

	BOOL IsEmpty() const { return m_rows.empty(); }

private:
	struct Row
	{
		UINT nFirst;
		UINT nLast;
		RunFn run;
		UpdateFn update;
		bool Holds(UINT nID) const { return nID >= nFirst && nID <= nLast; }
	};
	std::vector<Row> m_rows;
};

// The tables of several owners, asked in the order they were registered:
// the document's module tables.  It holds no table; a table leaves the
// chain before its owner goes.
class CCmdTableChain
{
public:
	// A null table or one already held is left out.
	void Register(const CCmdTable* pTable)
	{
		if (pTable != nullptr && std::find(m_tables.begin(), m_tables.end(), pTable) == m_tables.end())
			m_tables.push_back(pTable);
	}
	void Unregister(const CCmdTable* pTable)
	{
		m_tables.erase(std::remove(m_tables.begin(), m_tables.end(), pTable), m_tables.end());
	}
	void RemoveAll() { m_tables.clear(); }
	int GetCount() const { return (int)m_tables.size(); }

	BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) const
	{
		// The walk ends with the first table that answers, so a handler
		// may change the chain.
		for (const CCmdTable* p : m_tables)
			if (p->OnCmdMsg(nID, pCmdUI))
				return TRUE;
		return FALSE;
	}

private:
	std::vector<const CCmdTable*> m_tables;
};
