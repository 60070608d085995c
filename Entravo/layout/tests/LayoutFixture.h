#pragma once
// A walked bridge (the bridge steps' defaults) opened on one girder layout
// step; the span lengths and the girder count may be set before the step's
// first visit.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "Entravo/bridge/JijumAngleDlg.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <XvGrid/GridCtrl.h>

#include <string>
#include <vector>

namespace layout_test
{
// Cross members at every support and nDiv - 1 between, the same columns on
// every girder (the centre-line girder too), each with its member set and
// bracing record; returns the number per girder.
inline long AddCrossMembersEvenly(CDararIzidurApp* b, long nDiv)
{
	long nCount = 0;
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = b->GetGirder(g);
		long nCol = 0;
		auto add = [&](double dSta) {
			CPlateBasicIndex bx;
			bx.SetStation(dSta);
			bx.SetAngle(CDPoint(0, 1));
			bx.AddFlag(BX_CROSSBEAM_VBRACING);
			bx.SetMatchCol(nCol++);
			pGir->InsertBx(&bx);
		};
		for (long j = 0; j < b->m_nQtyJigan; ++j)
		{
			const double s0 = pGir->GetStationOnJijum(j), s1 = pGir->GetStationOnJijum(j + 1);
			for (long k = 0; k < nDiv; ++k)
				add(s0 + (s1 - s0) * (double)k / (double)nDiv);
		}
		add(pGir->GetStationOnJijum(b->m_nQtyJigan));
		pGir->MakeCrossSection(nCol);
		pGir->SetLKPOS(LK_CROSSBEAM);
		pGir->MakeBracing(nCol);
		pGir->SetLKPOS(LK_BRACING);
		pGir->SetPOSAndEachPointer();
		nCount = nCol;
	}
	return nCount;
}

template <class TStep>
struct StepFixture
{
	// spans empty keeps the walked bridge's spans.
	// nCrossDiv > 0 puts cross members on every girder, nCrossDiv panels
	// per span (the cross-member step's work, made from data here).
	explicit StepFixture(UINT nMenuID, std::vector<double> spans = {}, long nGirders = 0, long nBridgeType = 0,
	                     long nCrossDiv = 0)
	    : w(nBridgeType, nGirders)
	{
		CDararIzidurApp* b = w.Bridge();
		if (!spans.empty())
		{
			b->m_nQtyJigan = (long)spans.size();
			for (size_t i = 0; i < spans.size(); ++i)
				b->m_dLengthJigan[i] = spans[i];
			w.m_pStd->GetCrossSectionDlg()->MakeJijumNames(b);
			// The support Bx and the steps the walk has visited follow the
			// new spans.
			w.m_pStd->GetJijumAngleDlg()->SetDataBx();
		}
		if (nCrossDiv > 0)
			AddCrossMembers(nCrossDiv);
		pStep = static_cast<TStep*>(w.m_pStd->GetDlgOfIDD(TStep::IDD));
		const BOOL bVisited = pStep->IsUsedFlag();
		w.m_pFrame->Show(nMenuID);
		if (bVisited)
		{
			pStep->SetDataDefault();
			pStep->SetDataInit();
			pStep->SetDataBx();
		}
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return w.Bridge(); }
	// Cross members at every support and nDiv - 1 between, the same columns
	// on every girder, each with its member set and bracing record.
	void AddCrossMembers(long nDiv)
	{
		CDararIzidurApp* b = Bridge();
		const long nCount = AddCrossMembersEvenly(b, nDiv);
		b->m_GridA.SetSize(2 * (int)b->GetGirdersu() + 2, (int)nCount);
	}
	CGridCtrl& Grid() { return pStep->GetGrid(); }
	std::vector<std::string> Row(int nRow, int nFrom, int nTo)
	{
		std::vector<std::string> v;
		for (int c = nFrom; c <= nTo; ++c)
			v.push_back((LPCTSTR)Grid().GetTextMatrix(nRow, c));
		return v;
	}
	void SetCell(int nRow, int nCol, const char* text)
	{
		Grid().SetTextMatrix(nRow, nCol, text);
		Grid().SetFocusCell(nRow, nCol);
		pStep->OnCellChangedData(nullptr, nullptr);
	}
	// The stations of girder nG's Bx of the flag.
	std::vector<double> Stations(long nG, uint64_t flag)
	{
		std::vector<double> v;
		CPlateBxFinder finder(Bridge()->GetGirder(nG));
		for (CPlateBasicIndex* p = finder.GetBxFirst(flag); p != nullptr; p = finder.GetBxNext())
			v.push_back(p->GetStation());
		return v;
	}
	void Click(UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	WalkedBridge w;
	TStep* pStep = nullptr;
};
using LayoutRow = std::vector<std::string>;
}
