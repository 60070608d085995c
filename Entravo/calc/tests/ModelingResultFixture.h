#pragma once
// The sample 3-span 4-girder plate-girder bridge with its frame models
// built, saved (by name) as "Main Bridge.brp" in a scratch folder and opened
// on step 30047 "3D Frame  해석결과".
#include "Entravo/calc/CalcFileNames.h"
#include "Entravo/calc/CalcModelingResult.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemHLLInputs.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "testsupport/ScratchDir.h"

#include <Kelvo/FEMManage.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/Document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modeling_result_test
{
// The bridge and its frame models without any window.
inline void MakeFrameModels(CDataManage& data, CVelmoCalcStd& calc)
{
	velmo_test::MakeSampleGirderBridge(data, 90.0);
	velmo_test::GivePlates(data);
	// Support settlement on, so that every one of the four analyses has loads.
	data.GetCalcData()->SetSettlement(1);
	hll_input::Settlement(data.GetCalcData()) = 10.0;
	velmo_test::RunTransverse(data, calc);
	CFemModelingCalc fem(&data, &calc);
	fem.MakeFrameModeling();
}

struct ResultProject
{
	ResultProject()
	{
		EntravoApp();
		MakeFrameModels(data, calc);
		doc.SetPathName(dir.File("Main Bridge.brp").c_str(), FALSE);
		std.m_pDoc = &doc;
		frame.Show(30047);
		pStep = static_cast<CCalcModelingResult*>(std.GetDlgOfIDD(CCalcModelingResult::IDD));
		AfxClearRecordedMessages();
	}
	~ResultProject() { AfxSetMessageBoxHandler(nullptr); }
	CString Base() const { return GetCalcFileBase(doc.GetPathName()); }
	CFEMManage* Model(long i) { return calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i)); }
	long Models() { return calc.GetSizeModelingFemData(); }
	void Click(UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	// A result-kind radio chosen as a person does: checked, then clicked.
	void ChooseKind(UINT nID)
	{
		for (UINT id : {13593u, 13610u, 13650u, 13592u, 13611u, 13649u, 13631u, 13596u})
			pStep->CheckDlgButton((int)id, id == nID ? 1 : 0);
		Click(nID);
	}
	// Every model's results through the whole flow: the run, the window
	// closed, the results read.
	void RunAndRead()
	{
		Click(CCalcModelingResult::IDC_BUTTON_AUTORUN);
		pStep->GetResultDlg().WaitUntilIdle();
		pStep->GetResultDlg().OnOK();
	}
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	static bool Said(const char* text)
	{
		for (const std::string& s : Messages())
			if (s.find(text) != std::string::npos)
				return true;
		return false;
	}
	velmo_test::ScratchDir dir{"velmo-frame-result"};
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CDocument doc;
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CCalcModelingResult* pStep = nullptr;
};

// A suite whose tests share one project run and read once (a run takes
// time); each suite that derives from it runs its own.
class SolvedProjectSuite : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		s_pProject = new ResultProject;
		s_pProject->RunAndRead();
	}
	static void TearDownTestSuite()
	{
		delete s_pProject;
		s_pProject = nullptr;
	}
	static ResultProject& Solved() { return *s_pProject; }
	inline static ResultProject* s_pProject = nullptr;
};
}
