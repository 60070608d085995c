#pragma once
// The sample 3-span 4-girder plate-girder bridge with its frame models,
// opened on one of the girder design steps, with a drawing in place of the
// view.  Solve runs every frame model with the library's solver and builds
// the result summaries, as reading the solver's results does.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>
#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc_step_test
{
struct CalcProject
{
	CalcProject()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
		CFemHLLCalc hll(&data, &calc);
		hll.RunCrossAnalysis();
		hll.RunWindAnalysis();
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		for (UINT id : {30036u, 30046u, 30048u, 30052u, 30053u})
			std.GetDlgOfMenuID(id)->SetView(nullptr, &dom);
	}
	~CalcProject() { AfxSetMessageBoxHandler(nullptr); }
	void Open(UINT nCommand)
	{
		frame.Show(nCommand);
		AfxClearRecordedMessages();
	}
	template <class T> T* Step(UINT nCommand) { return dynamic_cast<T*>(std.GetDlgOfMenuID(nCommand)); }
	void BuildModels()
	{
		CFemModelingCalc fem(&data, &calc);
		ASSERT_TRUE(fem.MakeFrameModeling());
	}
	// Every frame model solved in place, then the summaries and both flags.
	void Solve()
	{
		CFemModelingCalc fem(&data, &calc);
		for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
		{
			CFEMManage* pFEM = calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i));
			CFEMAnalysis run(nullptr, pFEM);
			ASSERT_TRUE(run.RunFemAnalysisOnASolver()) << run.GetErrorText().GetString();
		}
		fem.MakeResultData();
		fem.MakeSummaryOfElementForce();
		fem.MakeSummaryOfJointForce();
		fem.MakeMaxMinForceDB();
		fem.MakeMaxMinForceDL();
		fem.MakeMaxMinForceMTY();
		fem.MakeMaxMinForcePeople();
		data.GetCalcData()->SetFrameResultFlag(0, 1);
		data.GetCalcData()->SetFrameResultFlag(1, 1);
	}
	void Click(CGeneralBaseDlg* pStep, UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDavaro dom;
};
}
