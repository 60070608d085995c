// The bridges the frame and stress benchmarks run on, and the ways they get
// solved: through the frame-result step (the run window's jobs) or straight
// on the solver.
#pragma once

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

#include <Kelvo/FEMAnalysis.h>
#include <mfcwnd/Document.h>

#include <memory>
#include <vector>

namespace solved_bridge_bench
{
// Kind 0 is the sample 3-span 4-girder bridge, kind 1 a 6-girder 5-span
// bridge over the same length.
inline const char* BridgeLabel(int nKind) { return nKind == 0 ? "3 spans, 4 girders" : "5 spans, 6 girders"; }

inline void MakeBenchBridge(CDataManage& data, int nKind)
{
	if (nKind == 0)
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
		return;
	}
	const double dStt = velmo_test::kFixtureSupportSta[0];
	const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
	std::vector<double> sta;
	for (int i = 0; i <= 25; ++i)
		sta.push_back(dStt + dLen * i / 25.0);
	velmo_test::MakeVariantBridge(data, 6, 5, sta);
}

// A support settlement of 10 mm, so that every one of the analyses has loads.
inline void GiveSettlement(CDataManage& data)
{
	data.GetCalcData()->SetSettlement(1);
	hll_input::Settlement(data.GetCalcData()) = 10.0;
}

// Every frame model made, solved on the solver and its results and force
// summaries built.
inline void SolveFrameModels(CFemModelingCalc& fem, CVelmoCalcStd& calc)
{
	fem.MakeFrameModeling();
	for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
		CFEMAnalysis(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i))).RunFemAnalysisOnASolver();
	fem.MakeResultData();
	fem.MakeSummaryOfElementForce();
	fem.MakeSummaryOfJointForce();
}

// A bridge with its frame models, saved (by name) in a scratch folder, and
// the frame-result step shown; nothing is run yet.
struct ResultStepBridge
{
	ResultStepBridge(const char* szDir, int nKind, bool bSettleSample) : dir(szDir)
	{
		MakeBenchBridge(data, nKind);
		if (nKind != 0 || bSettleSample)
			GiveSettlement(data);
		velmo_test::RunTransverse(data, calc);
		CFemModelingCalc(&data, &calc).MakeFrameModeling();
		pDoc = std::make_unique<CDocument>();
		pDoc->SetPathName(dir.File("Bench Bridge.brp").c_str(), FALSE);
		pStd = std::make_unique<CGeneralBaseStd>(&data, &calc);
		pStd->m_pDoc = pDoc.get();
		pFrame = std::make_unique<CStepFrameStub>(pStd.get());
		pFrame->Show(30047);
		pResult = static_cast<CCalcModelingResult*>(pStd->GetDlgOfIDD(CCalcModelingResult::IDD));
	}
	velmo_test::ScratchDir dir;
	CDataManage data;
	CVelmoCalcStd calc{&data};
	std::unique_ptr<CDocument> pDoc;
	std::unique_ptr<CGeneralBaseStd> pStd;
	std::unique_ptr<CStepFrameStub> pFrame;
	CCalcModelingResult* pResult = nullptr;
};
}  // namespace solved_bridge_bench
