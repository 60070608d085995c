#pragma once
// The confining-concrete step's project: the TU bridge of the bridge
// fixture (3 spans, 4 girders at -4,500 … 4,500 on the straight road, the
// confining concrete 1,600 wide) with its deck data handed to the input
// manager, a view and a drawing, and the frame stand-in that shows steps.
#include "Entravo/deckrebar/DeckBindConcRebarDlg.h"
#include "Entravo/deckrebar/DeckStepCommon.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deck_bind_conc
{
struct BindConcProject : deck_step_test::DeckStepHarness
{
	BindConcProject()
	{
		velmo_test::BuildBridge(data);
		data.GetDeckData()->m_pDB = data.GetBridge();
		data.GetDeckDataTU()->m_pDB = data.GetBridge();
		std.m_pDeckData = data.GetDeckData();
		std.m_pDeckDataTU = data.GetDeckDataTU();
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		view.resize(600, 500);
		if (CGeneralBaseDlg* p = std.GetDlgOfMenuID(30063))
			p->SetView(&view, &dom);
		deck_step_test::RecordDeckStepMessages(asked);
	}
	~BindConcProject() { AfxSetMessageBoxHandler(nullptr); }
	CDeckBindConcRebarDlg* Open()
	{
		frame.Show(30063);
		return dynamic_cast<CDeckBindConcRebarDlg*>(std.GetDlgOfMenuID(30063));
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CRimvoDataTU* TU() { return data.GetDeckDataTU(); }
	// The drawing the step's preview fills.
	CDavaro* Drawing() { return view.GetDavaro() != nullptr ? view.GetDavaro() : &dom; }
	// Types the text into the cell as a person would and ends the edit.
	static void Type(CGridCtrl& grid, int nRow, int nCol, const CString& text)
	{
		deck_step_test::TypeDeckCell(grid, nRow, nCol, text);
	}

	std::vector<std::string> asked;
};

// Apply in the deck step of the menu command on this TU bridge makes the
// confining-concrete schedule anew with the deck's, by the schedule rule
// ("[적용]시 철근제원재계산" on and the schedule step used), or neither.
inline void ExpectApplyRemakesTheConfiningConcreteSchedule(UINT nMenuID)
{
	for (const deck_step_test::ScheduleRuleCase& c : deck_step_test::kScheduleRuleCases)
	{
		SCOPED_TRACE(testing::Message() << nMenuID << ' ' << c.bOption << c.bScheduleUsed);
		BindConcProject p;
		ASSERT_TRUE(p.Bridge()->IsTUGir());
		CGeneralBaseDlg* pStep = p.std.GetDlgOfMenuID(nMenuID);
		ASSERT_NE(pStep, nullptr);
		pStep->SetView(&p.view, &p.dom);
		p.frame.Show(nMenuID);
		p.data.GetDeckData()->m_bAutoRebarJewon = c.bOption;
		p.std.GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID)->SetUsedFlag(c.bScheduleUsed);
		deck_step_test::AddHandMadeRebar(p.TU()->m_arrRebarJewonTU, 5);
		pStep->OnButtonApply();
		EXPECT_EQ(deck_step_test::HasHandMadeRebar(p.TU()->m_arrRebarJewonTU), !c.bRemade);
	}
}
}  // namespace deck_bind_conc
