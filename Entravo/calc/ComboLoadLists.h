#pragma once
// What the two load-combination steps, the frame model's and the deck
// cantilever model's, share: the messages of their combination and entry
// buttons, whether a combination takes an entry, which combinations take
// another, the loads a combination may take, and the rows of their entry
// and candidate grids.

#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>
#include <XvGrid/GridCtrl.h>

#include <algorithm>
#include <vector>

namespace combo_load_lists
{
inline constexpr char kComboNone[] = "하중조합이 존재하지 않습니다.";
inline constexpr char kComboInUse[] = "\n%s는 위의 하중조합에서 사용중입니다. 먼저 위의 조합에서 제거해야 합니다.";
inline constexpr char kSelectCombo[] = "하중조합을 선택하여 주십시요.";
inline constexpr char kSelectLoad[] = "제거할 하중을 선택하여 주십시요.";

// An envelope's name holds MAX or MIN.
inline BOOL IsEnvelopeName(const CString& szName) { return szName.Find("MAX") >= 0 || szName.Find("MIN") >= 0; }

// Whether the combination takes an entry (a load case, a moving load or a
// combination) of that name.
inline BOOL NamesEntry(const CCombo& combo, const CString& szName)
{
	return std::any_of(combo.m_Member.begin(), combo.m_Member.end(),
	                   [&](const CCombo::Member& m) { return m.m_szName == szName; });
}

// The names of the combinations from nFrom on, nSelected left out, that
// take the combination nSelected, each followed by ", "; empty when none
// does.
inline CString CombosTaking(const CFEMManage& fem, long nSelected, long nFrom)
{
	CString szUsers;
	const CString szName = fem.GetCombo(nSelected)->m_szName;
	for (long i = nFrom; i < fem.GetComboSize(); ++i)
		if (i != nSelected && NamesEntry(*fem.GetCombo(i), szName))
			szUsers += fem.GetCombo(i)->m_szName + ", ";
	return szUsers;
}

// The message that the combination szName is still taken by szUsers (as
// CombosTaking lists them).
inline CString ComboInUseText(const CString& szUsers, const CString& szName)
{
	CString szTail;
	szTail.Format(kComboInUse, (LPCTSTR)szName);
	return szUsers + szTail;
}

// A load a combination may take, with its description and its kind.
struct ComboCandidate
{
	CString szName;
	CString szDescription;
	long nKind;
};

// In the order the lists show them: the load cases that are no envelope
// result cases, with their comments, the moving loads, then every
// combination before nAbove (whatever its name).
inline std::vector<ComboCandidate> ComboCandidates(const CFEMManage& fem, long nAbove)
{
	std::vector<ComboCandidate> rows;
	for (long i = 0; i < fem.GetLoadCaseSize(); ++i)
	{
		const CString szName = fem.GetLoadCaseName(i);
		if (!IsEnvelopeName(szName))
			rows.push_back({szName, i < fem.m_szLCComment.GetSize() ? fem.m_szLCComment[i] : CString(),
			                COMBO_MEMBER_CASE});
	}
	for (long i = 0; i < fem.GetMovingLoadSize(); ++i)
		rows.push_back({fem.GetMovingLoad(i)->m_szName, CString(), COMBO_MEMBER_MOVING});
	for (long i = 0; i < std::min(nAbove, fem.GetComboSize()); ++i)
	{
		const CCombo* pCombo = fem.GetCombo(i);
		rows.push_back({pCombo->m_szName, pCombo->m_szDescription, COMBO_MEMBER_COMBO});
	}
	return rows;
}

// Rows 1 to nRows of the combination grid: the row number, then the name,
// "ADD" or "ENVE", the description and the apply check of combination
// r - 1.
inline void FillComboRows(CGridCtrl& grid, const CFEMManage& fem, long nRows)
{
	for (long r = 1; r <= nRows; ++r)
	{
		const CCombo* pCombo = fem.GetCombo(r - 1);
		grid.SetTextMatrix(r, 0, "%.0f", (double)r);
		grid.SetTextMatrix(r, 1, pCombo->m_szName);
		grid.SetTextMatrix(r, 2, pCombo->m_nType == COMBO_ADD ? "ADD" : "ENVE");
		grid.SetTextMatrix(r, 3, pCombo->m_szDescription);
		grid.SetCheck(r, 4, pCombo->m_nApply != 0);
	}
}

// Rows 1 on of a combination's entry grid: the row number, the entry's
// name (read-only on bkName) and its factor.
inline void FillEntryRows(CGridCtrl& grid, const CCombo& combo, COLORREF bkName)
{
	for (size_t i = 0; i < combo.m_Member.size(); ++i)
	{
		const int r = (int)i + 1;
		const CCombo::Member& m = combo.m_Member[i];
		grid.SetTextMatrix(r, 0, "%.0f", (double)r);
		grid.SetTextMatrix(r, 1, m.m_szName);
		grid.SetTextMatrix(r, 2, "%.3f", m.m_dFactor);
		grid.SetItemState(r, 1, GVIS_READONLY);
		grid.SetItemBkColour(r, 1, bkName);
	}
}

// Rows 1 on of the grid of loads a combination may take: the row number,
// the name and the description, both read-only on bkFixed.
inline void FillCandidateRows(CGridCtrl& grid, const std::vector<ComboCandidate>& rows, COLORREF bkFixed)
{
	for (size_t i = 0; i < rows.size(); ++i)
	{
		const int r = (int)i + 1;
		grid.SetTextMatrix(r, 0, "%.0f", (double)r);
		grid.SetTextMatrix(r, 1, rows[i].szName);
		grid.SetTextMatrix(r, 2, rows[i].szDescription);
		for (int c = 1; c <= 2; ++c)
		{
			grid.SetItemState(r, c, GVIS_READONLY);
			grid.SetItemBkColour(r, c, bkFixed);
		}
	}
}
}  // namespace combo_load_lists
