#pragma once
// The whole-deck rebar plan step on three bridges: the sample bridge (3
// spans 30, 40 and 30 m over 4 girders), 5 spans of 20 m over 6 girders,
// and one span whose slab is 30,000 long; each with a haunched slab (so
// cross beams take detail circles), its deck placed and generated, a real
// view and drawing, and the step's message boxes answered and recorded.
#include "Entravo/deckrebar/DeckPlanRebarDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <Trasso/LineInfo.h>
#include <mfc/AfxMessage.h>

#include <string>
#include <vector>

namespace deck_plan_more_fixture
{
enum class PlanBridge { kThreeSpans, kFiveSpansSixGirders, kOneSpan30m };

// One span over 4 girders with cross beams at the supports and at the
// middle, its slab 30,000 long.
inline void MakeOneSpan30mBridge(CDataManage& dm)
{
	velmo_test::MakeSampleGirderBridge(dm, 90.0);
	CDararIzidurApp* pBridge = dm.GetBridge();
	pBridge->m_nQtyJigan = 1;
	pBridge->m_dLengthJigan[0] = 29500.0;
	pBridge->m_vAngJijum[0] = pBridge->m_vAngJijum[1] = CDPoint(0.0, 1.0);
	const long nGirders = 4;
	pBridge->MakeGirder(nGirders);
	for (long g = -1; g < nGirders; ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		if (g >= 0)
			pGir->m_dGirderCenter = -1500.0 * (nGirders - 1) + 3000.0 * g;
		velmo_test::AddFixtureBx(pGir, 9800.0, BX_STT_GIRDER | BX_STT_JOINT | BX_STT_SLAB);
		const double sta[] = {10000.0, 24750.0, 39500.0};
		for (long j = 0; j < 3; ++j)
			velmo_test::AddFixtureBx(pGir, sta[j], BX_CROSSBEAM_VBRACING | (j != 1 ? BX_JIJUM : 0), j);
		velmo_test::AddFixtureBx(pGir, 39700.0, BX_END_GIRDER | BX_END_JOINT | BX_END_SLAB);
		if (g < 0)
			continue;
		pGir->SetLKPOS(LK_CROSSBEAM);
		for (long i = 0; i < 3; ++i)
		{
			CSection* pSec = new CSection;
			pSec->SetenType(i != 1 ? 0 : 5);
			pSec->SetenDetType(0);
			pGir->m_CrossSectionArr.Add(pSec);
		}
		for (long j = 0; j <= 1; ++j)
			pGir->m_dHeightOnJijum[j] = 2000.0;
		pGir->SetPOSAndEachPointer();
	}
	for (long g = 0; g < nGirders; ++g)
		pBridge->GetGirder(g)->SetBxPosMatchCross();
}

// A slab haunch of 50 mm where the bridge has none, over cross beams
// without a haunch of their own: the cross beams take detail circles.
inline void HaunchSlabOverFlatCrossBeams(CDararIzidurApp* pBridge)
{
	if (pBridge->m_dSlab[3] == 0.0)
		pBridge->m_dSlab[3] = 50.0;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder f(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = f.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = f.GetBxNext())
			if (pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr)
				pBx->GetSection()->GetCrossBeam()->m_LH = 0.0;
	}
}

struct PlanMoreProject : deck_step_test::DeckStepHarness
{
	explicit PlanMoreProject(PlanBridge kind = PlanBridge::kThreeSpans)
	{
		if (kind == PlanBridge::kFiveSpansSixGirders)
			velmo_bench::MakeSpansGirderBridge(data, 5, 6, 90.0, false);
		else if (kind == PlanBridge::kOneSpan30m)
			MakeOneSpan30mBridge(data);
		else
			velmo_test::MakeSampleGirderBridge(data, 90.0);
		velmo_test::GivePlates(data);
		HaunchSlabOverFlatCrossBeams(Bridge());
		CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(data);
		velmo_test::GenerateDeckData(*pDeck);
		std.m_pDeckData = pDeck;
		std.m_pDeckDataTU = data.GetDeckDataTU();
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		view.resize(800, 400);
		Step()->SetView(&view, &dom);
		deck_step_test::RecordDeckStepMessages(messages);
	}
	~PlanMoreProject() { AfxSetMessageBoxHandler(nullptr); }

	CDeckPlanRebarDlg* Step() { return dynamic_cast<CDeckPlanRebarDlg*>(std.GetDlgOfMenuID(30066)); }
	CRimvoData* Deck() { return data.GetDeckData(); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CPlateGirderApp* Ref() { return Bridge()->GetGirder(-1); }
	CDPoint At(double dSta, double dDis) { return Ref()->GetLine()->GetXyLineDis(dSta, dDis); }
	double SlabStt() { return Ref()->GetSSS(OFF_STT_SLAB); }
	double SlabEnd() { return Ref()->GetSSS(OFF_END_SLAB); }
	size_t Circles()
	{
		CRimvoData* d = Deck();
		return static_cast<size_t>(d->m_arrPointOption1.GetSize() + d->m_arrMarkPosSangseDanbu.GetSize() +
		                           d->m_arrMarkPosSangseCant.GetSize());
	}

	// Up to nWanted detail circles: every haunched cross beam of the inner
	// girders, then both slab ends, then the cantilevers at mid-span.
	void PlaceCircles(size_t nWanted)
	{
		CDeckPlanRebarDlg* s = Step();
		s->SetSangseType(CDeckPlanRebarDlg::kCrossBeam);
		for (long g = 0; g + 1 < Bridge()->GetGirdersu() && Circles() < nWanted; ++g)
		{
			CPlateBxFinder f(Bridge()->GetGirder(g));
			for (CPlateBasicIndex* pBx = f.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr && Circles() < nWanted;
			     pBx = f.GetBxNext())
				if (Bridge()->GetGirder(g)->IsCrossBeamBxHasHunch(pBx))
				{
					const CDPoint c = s->FindXyPosByIndexCB(g, pBx->GetNumberCrossBeam());
					if (c != CDPoint(0.0, 0.0))
						s->SetPositionAt(c);
				}
		}
		s->SetSangseType(CDeckPlanRebarDlg::kDanbu);
		if (Circles() < nWanted)
			s->SetPositionAt(At(SlabStt() + 500.0, 0.0));
		if (Circles() < nWanted)
			s->SetPositionAt(At(SlabEnd() - 500.0, 0.0));
		s->SetSangseType(CDeckPlanRebarDlg::kCant);
		for (long k = 0; k < Bridge()->m_nQtyJigan && Circles() < nWanted; ++k)
		{
			const double dSta = (Ref()->GetStationOnJijum(k) + Ref()->GetStationOnJijum(k + 1)) / 2.0;
			s->SetPositionAt(At(dSta, Bridge()->GetDisSlabLeftAct(dSta) + 300.0));
			if (Circles() < nWanted)
				s->SetPositionAt(At(dSta, Bridge()->GetDisSlabRighAct(dSta) - 300.0));
		}
	}

	std::vector<std::string> messages;
};
}  // namespace deck_plan_more_fixture
