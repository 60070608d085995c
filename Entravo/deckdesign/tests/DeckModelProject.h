#pragma once
// The sample 3-span 4-girder bridge for the deck model steps: with the
// transverse strands on (the frame-model path) its deck model can be built
// by the cantilever modeling; with them off the deck is checked on its
// rebar.  A real view and a drawing stand in for the frame's, so that the
// steps can draw and the result step can take its picture.
#include "Entravo/deckdesign/tests/DeckModelBridge.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <Kelvo/FEMManage.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace deck_model_project
{
struct DeckProject
{
	explicit DeckProject(bool bStrands)
	{
		EntravoApp();
		deck_model_project::MakeDeckModelBridge(data, bStrands);
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		view.resize(400, 300);
		for (UINT id : {30033u, 30034u, 30038u})
			std.GetDlgOfMenuID(id)->SetView(&view, &dom);
	}
	~DeckProject() { AfxSetMessageBoxHandler(nullptr); }
	// The deck model as the modeling step's defaults build it.
	CFEMManage* BuildDeckModel()
	{
		CFemCantileverCalc deck(&data, &calc);
		EXPECT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
		return calc.GetCantileverFemData(0);
	}
	void Open(UINT nCommand)
	{
		frame.Show(nCommand);
		AfxClearRecordedMessages();
	}
	template <class T> T* Step(UINT nCommand) { return dynamic_cast<T*>(std.GetDlgOfMenuID(nCommand)); }
	void Click(CGeneralBaseDlg* pStep, UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	// Answers every message box with nAnswer; the boxes asked are kept in
	// asked (text, caption).
	void Answer(int nAnswer)
	{
		AfxSetMessageBoxHandler([this, nAnswer](const CString& text, const CString& caption, UINT) {
			asked.emplace_back((LPCTSTR)text, (LPCTSTR)caption);
			return nAnswer;
		});
	}
	std::vector<std::pair<std::string, std::string>> asked;
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	// The application stands before the view is made.
	bool app = EntravoApp() != nullptr;
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	// The view outlives the step windows the frame closes, which still talk to it.
	CDavaro dom;
	CDavaroGLView view;
	CStepFrameStub frame{&std};
};
}  // namespace deck_model_project
