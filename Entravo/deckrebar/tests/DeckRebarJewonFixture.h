#pragma once
// The rebar schedule step on the main-bar steps' project (the sample 3-span
// 4-girder bridge with a slab haunch and haunched cross beams), opened from
// the input tree; the TU variant turns the same bridge into a TU-girder
// bridge with its girder lines, as the confining-concrete bars need them.
#include "Entravo/deckrebar/DeckRebarJewonDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/deckrebar/tests/DeckMainRebarFixture.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <QzBaseConc/Rebar.h>
#include <mfcwnd/AfxMsg.h>

#include <string>
#include <vector>

namespace deck_rebar_jewon_fixture
{
enum class BridgeKind { kPlate, kNoSlabHunch, kTU };

struct JewonProject : deck_main_fixture::MainRebarProject
{
	static constexpr double kSlabHunch = 60.0;
	CDeckRebarJewonDlg* s = nullptr;

	explicit JewonProject(BridgeKind kind = BridgeKind::kPlate,
	                      deck_main_fixture::Kind spans = deck_main_fixture::Kind::kThreeSpans)
	    : MainRebarProject(spans)
	{
		// The sample bridge has no slab haunch of its own.
		data.GetBridge()->m_dSlab[3] = kind == BridgeKind::kNoSlabHunch ? 0.0 : kSlabHunch;
		velmo_test::RunDeckLayoutPass(*Deck());
		if (kind == BridgeKind::kTU)
		{
			data.GetOwnGlobalOption()->SetDesignBridgeType(2);
			velmo_test::MakeTUGirderLines(data);
			data.GetDeckDataTU()->m_pDB = data.GetBridge();
		}
		AfxSetMessageBoxHandler([this](const CString& text, const CString& caption, UINT nType) {
			asked.emplace_back((LPCTSTR)text);
			captions.emplace_back((LPCTSTR)caption);
			types.push_back(nType);
			return answer;
		});
		Open(CDeckStepCommon::kRebarJewonMenuID);
		s = Step<CDeckRebarJewonDlg>(CDeckStepCommon::kRebarJewonMenuID);
	}
	CRimvoDataTU* TU() { return data.GetDeckDataTU(); }
	// The drawing the previews fill.
	CDavaro* View() { return view.GetDavaro() != nullptr ? view.GetDavaro() : &dom; }
	void Click(CGeneralBaseDlg* pStep, UINT nID) { deck_step_test::ClickDeckButton(pStep, nID); }
	std::vector<std::string> Tabs()
	{
		std::vector<std::string> v;
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			v.push_back((LPCTSTR)s->GetTab().GetItemText(i));
		return v;
	}
	void SelectTab(const char* szTitle)
	{
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			if (s->GetTab().GetItemText(i) == szTitle)
				s->GetTab().SelectByUser(i);
	}
	CGridCtrl& Grid() { return s->GetGrid(); }
	CString Cell(int r, int c) { return Grid().GetTextMatrix(r, c); }
	// A typed edit: the text, then the grid's notification as the in-place
	// editor sends it.
	void Type(int r, int c, const CString& szText)
	{
		Grid().SetFocusCell(r, c);
		Grid().SetTextMatrix(r, c, szText);
		Notify(r, c);
	}
	// A click on a check box cell.
	void Tick(int r, int c)
	{
		Grid().SetCheck(r, c, !Grid().IsCheck(r, c));
		Notify(r, c);
	}
	void Notify(int r, int c)
	{
		deck_step_test::NotifyDeckCellChanged(s, r, c);
	}
	// The row of the current tab showing the mark; -1 without one.
	int RowOf(const CString& szMark)
	{
		for (int r = 1; r < Grid().GetRowCount(); ++r)
			if (Cell(r, CDeckRebarJewonDlg::kColMark) == szMark)
				return r;
		return -1;
	}
	CRebar* Record(const CString& szMark)
	{
		for (CRebar* p : s->GetRebarList())
			if (p->m_sMark == szMark)
				return p;
		return nullptr;
	}

	int answer = IDYES;
	std::vector<std::string> asked;
	std::vector<std::string> captions;
	std::vector<UINT> types;
};
}  // namespace deck_rebar_jewon_fixture
