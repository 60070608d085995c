/*
 * Builds a sample girder bridge project and opens it on a stiffener step, so that tests can drive
 * the step's window as a user would. The constructor lays out the stiffeners, gives them sections,
 * hands both steps a drawing and then shows the requested step. Tests reach the steps through pV
 * and pH, which both point into the same project, so a change made in one step is there when the
 * other is shown. Messages raised while the step opens are answered and discarded.
 */
#pragma once
// The sample 3-span 4-girder plate-girder bridge with a vertical stiffener
// (member set and plates) every 1,250 mm, opened on the vertical-stiffener
// step 30024 or the horizontal-stiffener step 30026, with a drawing in
// place of the view.
#include "Entravo/detail/DetHStiffJewonDlg.h"
#include "Entravo/detail/DetVStiffJewonDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/layout/tests/LayoutBridge.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/WebHStiff.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>

#include <string>
#include <vector>

namespace stiff_step_test
{
// Every BX_VSTIFF Bx of every girder gets a stiffener member set.
inline void AddVStiffSections(CDararIzidurApp* b)
{
	// Index -1 is a girder of its own here, so the loop covers one more girder than GetGirdersu()
	// returns.
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = b->GetGirder(g);
		// The number of sections comes from the stiffeners already on the girder, so the layout
		// has to be rebuilt before this runs.
		pGir->MakeVStiffSection(pGir->GetQtyVStiff());
		pGir->SetLKPOS(LK_VSTIFF);
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_VSTIFF); p != nullptr; p = finder.GetBxNext())
			if (CSection* pSec = p->GetSection())
			{
				pSec->SetenType(4);
				pSec->SetenDetType(CSection::SECDET_VSTIFF);
			}
		pGir->SetPOSAndEachPointer();
	}
}

struct StiffProject
{
	explicit StiffProject(UINT nCommand = 30024, long nBridgeType = 0)
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		// 0 leaves the bridge type of the sample as it is.
		if (nBridgeType != 0)
			data.GetOwnGlobalOption()->SetDesignBridgeType(nBridgeType);
		for (long g = -1; g < Bridge()->GetGirdersu(); ++g)
			LayoutBridge::Rebuild(Bridge()->GetGirder(g), 1250.0);
		AddVStiffSections(Bridge());
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		// Both steps get the drawing, not just the one about to open, because a test may switch to
		// the other later.
		for (UINT id : {30024u, 30026u})
			std.GetDlgOfMenuID(id)->SetView(nullptr, &dom);
		// Opening a step may ask questions, and the handler answers them with Yes so that the test
		// does not wait for a person.
		AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
		frame.Show(nCommand);
		AfxSetMessageBoxHandler(nullptr);
		pV = static_cast<CDetVStiffJewonDlg*>(std.GetDlgOfIDD(CDetVStiffJewonDlg::IDD));
		pH = static_cast<CDetHStiffJewonDlg*>(std.GetDlgOfIDD(CDetHStiffJewonDlg::IDD));
		AfxClearRecordedMessages();
	}
	~StiffProject() { AfxSetMessageBoxHandler(nullptr); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CPlateGirderApp* Girder(long g) { return Bridge()->GetGirder(g); }
	// The list keeps the finder's order, so an index into it counts the matching Bx from the start
	// of the girder's search.
	std::vector<CPlateBasicIndex*> Bx(long g, uint64_t flag)
	{
		std::vector<CPlateBasicIndex*> v;
		CPlateBxFinder finder(Girder(g));
		for (CPlateBasicIndex* p = finder.GetBxFirst(flag); p != nullptr; p = finder.GetBxNext())
			v.push_back(p);
		return v;
	}
	void Click(CGeneralBaseDlg* pStep, UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	// The text typed into a cell and the edit finished (notification 1130).
	static void Type(CGeneralBaseDlg* pStep, CGridCtrl& grid, int r, int c, const char* text)
	{
		grid.SetFocusCell(r, c);
		// ASSERT_TRUE returns from this function only: after a refused edit EndEdit is skipped,
		// but the calling test carries on.
		ASSERT_TRUE(grid.EditCell(r, c, text, true));
		grid.EndEdit(TRUE);
		(void)pStep;
	}
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	// The order of these members matters: calc, std and frame each take the address of members
	// declared above them.
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDavaro dom;
	CDetVStiffJewonDlg* pV = nullptr;
	CDetHStiffJewonDlg* pH = nullptr;
};
}  // namespace stiff_step_test
