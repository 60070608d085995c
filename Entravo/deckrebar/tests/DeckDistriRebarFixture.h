#pragma once
// The distribution-bar assembly step's project: the deck tests' sample
// bridge (3 spans over 4 girders), optionally with the end support turned
// to another skew than the start (a deck whose right edge no longer follows
// the left) and optionally with its frame models solved (stored dead-load
// moments); or the 6-girder 5-span bridge of the benchmarks.  The deck
// carries the bar inputs a user enters before this step.
#include "Entravo/deckrebar/DeckDistriRebarDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RebarRecords.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroView/DavaroView.h>
#include <Kelvo/FEMAnalysis.h>
#include <mfc/AfxMessage.h>

#include <cmath>
#include <string>
#include <vector>

namespace deck_distri_fixture
{
struct DistriOptions
{
	// Skew of every support in degrees (the sample's fixture).
	double dSkewDeg = 90.0;
	// Skew of the last support in degrees; 90 keeps the sample's square end.
	double dEndSkewDeg = 90.0;
	// Frame models made and solved before the deck is placed.
	bool bSolved = false;
	// The benchmarks' 6-girder 5-span bridge instead of the sample.
	bool bFiveSpans = false;
	// A girder count for a 3-span bridge of the benchmarks' kind; 0 keeps the sample.
	int nGirders = 0;
};

struct DistriProject : deck_step_test::DeckStepHarness
{
	explicit DistriProject(DistriOptions o = {})
	{
		if (o.bFiveSpans)
			velmo_bench::MakeSpansGirderBridge(data, 5, 6, 90.0, false);
		else if (o.nGirders > 0)
			velmo_bench::MakeSpansGirderBridge(data, 3, o.nGirders, 90.0, false);
		else
			velmo_test::MakeSampleGirderBridge(data, o.dSkewDeg);
		if (o.dEndSkewDeg != 90.0)
		{
			const double a = o.dEndSkewDeg * M_PI / 180.0;
			CDararIzidurApp* pBridge = data.GetBridge();
			pBridge->m_vAngJijum[pBridge->m_nQtyJigan] = CDPoint(std::cos(a), std::sin(a));
		}
		if (o.bSolved)
			Solve();
		CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(data);
		velmo_test::SetDeckLayoutInputs(*pDeck);
		std.m_pDeckData = pDeck;
		std.m_pDeckDataTU = data.GetDeckDataTU();
		deck_step_test::AttachDeckStepViews(std, view, dom, 600, 500);
		deck_step_test::RecordDeckStepMessages(asked);
	}
	~DistriProject() { AfxSetMessageBoxHandler(nullptr); }

	void Solve()
	{
		velmo_test::GivePlates(data);
		CFemHLLCalc hll(&data, &calc);
		hll.RunCrossAnalysis();
		hll.RunWindAnalysis();
		CFemModelingCalc fem(&data, &calc);
		fem.MakeFrameModeling();
		for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
			CFEMAnalysis(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i))).RunFemAnalysisOnASolver();
		fem.MakeResultData();
		fem.MakeSummaryOfElementForce();
		fem.MakeSummaryOfJointForce();
	}
	CDeckDistriRebarDlg* Open()
	{
		frame.Show(30059);
		asked.clear();
		return dynamic_cast<CDeckDistriRebarDlg*>(std.GetDlgOfMenuID(30059));
	}
	CDavaro* ViewDom() { return view.GetDavaro() != nullptr ? view.GetDavaro() : &dom; }
	std::vector<std::string> ViewTexts()
	{
		std::vector<std::string> v;
		for (CDrawObject* o : ViewDom()->GetObjectList(ETT_TEXT))
			v.emplace_back((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		return v;
	}
	CRimvoData* Deck() { return data.GetDeckData(); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }

	std::vector<std::string> asked;
};
}  // namespace deck_distri_fixture
