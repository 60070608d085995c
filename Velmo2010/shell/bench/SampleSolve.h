// A road-test sample's document solved as the analysis steps leave it, for
// the benchmarks that open a sample (SolvedSampleBench.h without a window,
// ShownSampleBench.h in the main window): the results rebuilt without
// solving, every frame model solved on the solver, the results and
// summaries made from the solutions.
#pragma once

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include <Kelvo/FEMAnalysis.h>

#include <string>

namespace sample_solve_bench
{
// Empty when every model was solved and the results were made without an
// error; otherwise the first fault, after the sample's name (szName).
inline std::string SolveSample(CVelmoDoc& doc, const char* szName)
{
	CVelmoCalcStd* pCalc = doc.m_pCalcStd;
	CStringArray arrError;
	CVelmoView::RebuildAnalysisResults(doc.m_pDataManage, pCalc, doc.m_pGeneralBaseStd, FALSE, arrError);
	for (long i = 0; i < pCalc->GetSizeModelingFemData(); ++i)
	{
		CFEMAnalysis run(nullptr, pCalc->GetModelingFemData(pCalc->GetAnalysisTypeByIndex(i)));
		if (!run.RunFemAnalysisOnASolver())
			return std::string(szName) + ": " + run.GetErrorText().GetString();
	}
	CVelmoView::RebuildAnalysisResults(doc.m_pDataManage, pCalc, doc.m_pGeneralBaseStd, TRUE, arrError);
	if (arrError.GetSize() > 0)
		return std::string(szName) + ": " + arrError.GetAt(0).GetString();
	return std::string();
}
}  // namespace sample_solve_bench
