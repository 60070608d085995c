#pragma once
// What the two load-combination steps, the frame model's and the deck
// cantilever model's, share: the messages of their combination and entry
// buttons, whether a combination takes an entry, which combinations take
// another, and the loads a combination may take.

#include <Kelvo/FEMManage.h>
#include <Kelvo/MovingLoad.h>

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

// In the order the lists show them: the load cases that are no envelopes,
// with their comments, the moving loads, then the combinations before
// nAbove; bNoEnvelopeCombos leaves the envelope combinations out.
inline std::vector<ComboCandidate> ComboCandidates(const CFEMManage& fem, long nAbove, bool bNoEnvelopeCombos)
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
		if (!bNoEnvelopeCombos || !IsEnvelopeName(pCombo->m_szName))
			rows.push_back({pCombo->m_szName, pCombo->m_szDescription, COMBO_MEMBER_COMBO});
	}
	return rows;
}
}  // namespace combo_load_lists
