#pragma once
// The sample 3-span 4-girder plate-girder bridge with stiffeners every
// 1,250 mm, opened on a detail step (30019 unless told), with a drawing in
// place of the view so that the previews have somewhere to go.
#include "Entravo/detail/DetCamberDlg.h"
#include "Entravo/detail/DetEtcInputDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StackedPage.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/layout/tests/LayoutBridge.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/bridge/HBracingRibTable.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>

#include <functional>
#include <string>
#include <vector>

namespace etc_step_test
{
struct DetailProject
{
	// fnShape changes the bridge before the step opens (span count, kind).
	explicit DetailProject(UINT nCommand = 30019, std::function<void(CDataManage&)> fnShape = {})
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		for (long g = -1; g < data.GetBridge()->GetGirdersu(); ++g)
			LayoutBridge::Rebuild(data.GetBridge()->GetGirder(g), 1250.0);
		if (fnShape)
			fnShape(data);
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		for (UINT id : {30019u, 30025u})
			std.GetDlgOfMenuID(id)->SetView(nullptr, &dom);
		Open(nCommand);
	}
	~DetailProject() { AfxSetMessageBoxHandler(nullptr); }
	void Open(UINT nCommand)
	{
		frame.Show(nCommand);
		pEtc = static_cast<CDetEtcInputDlg*>(std.GetDlgOfIDD(CDetEtcInputDlg::IDD));
		pCamber = static_cast<CDetCamberDlg*>(std.GetDlgOfIDD(CDetCamberDlg::IDD));
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CPlateSangSeDo* Record(long g) { return Bridge()->GetGirder(g)->GetSangse(); }
	template <class T> T* Page(UINT nID) { return dynamic_cast<T*>(pEtc->GetPageObject(nID)); }
	void Click(CGeneralBaseDlg* pStep, UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	// The text typed into a cell and the edit finished (notification 1130).
	template <class TPage>
	static void Type(TPage* pPage, CGridCtrl& grid, int r, int c, const char* text)
	{
		grid.SetTextMatrix(r, c, text);
		grid.SetFocusCell(r, c);
		pPage->OnCellChangedData(nullptr, nullptr);
	}
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDavaro dom;
	CDetEtcInputDlg* pEtc = nullptr;
	CDetCamberDlg* pCamber = nullptr;
};
}
