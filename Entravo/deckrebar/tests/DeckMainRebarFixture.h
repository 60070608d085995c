#pragma once
// The main-bar steps' project: the deck tests' sample bridge (3 spans 30,
// 40 and 30 m over 4 girders, square or at 60 degrees), or one span of
// 20 m over 4 girders, with the bar inputs a user enters before the main
// bars (diameters, spacings, end zones); the benchmark's bridge has 5 spans
// over 6 girders.  An input manager that knows the
// deck data as the document hands it over, and a real view and drawing
// for the previews.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroView/DavaroView.h>
#include <mfc/AfxMessage.h>

#include <string>
#include <utility>
#include <vector>

namespace deck_main_fixture
{
enum class Kind { kThreeSpans, kSkew60, kOneSpan, kFiveSpansSixGirders };

struct MainRebarProject : deck_step_test::DeckStepHarness
{
	explicit MainRebarProject(Kind kind = Kind::kThreeSpans)
	{
		if (kind == Kind::kOneSpan)
			velmo_bench::MakeSpansGirderBridge(data, 1, 4, 90.0, false);
		else if (kind == Kind::kFiveSpansSixGirders)
			velmo_bench::MakeSpansGirderBridge(data, 5, 6, 90.0, false);
		else
			velmo_test::MakeSampleGirderBridge(data, kind == Kind::kSkew60 ? 60.0 : 90.0);
		CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(data);
		velmo_test::SetDeckLayoutInputs(*pDeck);
		std.m_pDeckData = pDeck;
		std.m_pDeckDataTU = data.GetDeckDataTU();
		deck_step_test::AttachDeckStepViews(std, view, dom, 600, 500);
	}
	~MainRebarProject() { AfxSetMessageBoxHandler(nullptr); }
	void Open(UINT nCommand)
	{
		frame.Show(nCommand);
		AfxClearRecordedMessages();
	}
	template <class T> T* Step(UINT nCommand) { return dynamic_cast<T*>(std.GetDlgOfMenuID(nCommand)); }
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	// Answers every message box with nAnswer and keeps the texts asked.
	void Answer(int nAnswer)
	{
		AfxSetMessageBoxHandler([this, nAnswer](const CString& text, const CString&, UINT) {
			asked.emplace_back((LPCTSTR)text);
			return nAnswer;
		});
	}
	// The texts of the view's drawing, in drawing order.
	std::vector<std::pair<std::string, CDPoint>> ViewTexts()
	{
		std::vector<std::pair<std::string, CDPoint>> v;
		CDavaro* pDom = view.GetDavaro() != nullptr ? view.GetDavaro() : &dom;
		for (CDrawObject* o : pDom->GetObjectList(ETT_TEXT))
		{
			auto* t = static_cast<CObText*>(o);
			v.emplace_back((LPCTSTR)t->m_sText, CDPoint(t->m_Pos.x, t->m_Pos.y));
		}
		return v;
	}
	CRimvoData* Deck() { return data.GetDeckData(); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }

	std::vector<std::string> asked;
};
}  // namespace deck_main_fixture
