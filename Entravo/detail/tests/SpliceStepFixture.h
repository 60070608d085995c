#pragma once
// The sample 3-span 4-girder plate-girder bridge with stiffeners every
// 1,250 mm, the field splices step 30015 lays out and the plates of step
// 30016, opened on the field splice detail step.
#include "Entravo/detail/DetFieldJoinDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/layout/tests/LayoutBridge.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <mfc/AfxMessage.h>

#include <string>
#include <vector>

namespace splice_step_test
{
struct SpliceProject
{
	SpliceProject()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		for (long g = -1; g < data.GetBridge()->GetGirdersu(); ++g)
			LayoutBridge::Rebuild(data.GetBridge()->GetGirder(g), 1250.0);
		AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
		frame.Show(30015);
		// The plate zones of the section-change step put the flange and web
		// plates on the girders.
		frame.Show(30016);
		AfxSetMessageBoxHandler(nullptr);
		frame.Show(30020);
		pStep = static_cast<CDetFieldJoinDlg*>(std.GetDlgOfIDD(CDetFieldJoinDlg::IDD));
		AfxClearRecordedMessages();
	}
	~SpliceProject() { AfxSetMessageBoxHandler(nullptr); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CPlateSplice* Splice(long g, long j) { return pStep->Splice(g, j); }
	CGridCtrl& Grid() { return pStep->GetGrid(); }
	void SetCell(int r, int c, const char* text)
	{
		Grid().SetTextMatrix(r, c, text);
		Grid().SetFocusCell(r, c);
		pStep->OnCellChangedData(nullptr, nullptr);
	}
	void Click(UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	// Every message text shown since the last clear.
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	// The plates of one kind on both sides of a splice.
	static void SetChain(CPlateBasicIndex* pBx, long nKind, double dWidth, double dThick)
	{
		for (BOOL bOwn : {FALSE, TRUE})
			if (CPlateFactChain* p = pBx->GetFactChain(nKind, bOwn))
			{
				if (dWidth > 0.0)
					p->m_dWidth = dWidth;
				if (dThick > 0.0)
					p->m_dThick = dThick;
			}
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDetFieldJoinDlg* pStep = nullptr;
};
}
