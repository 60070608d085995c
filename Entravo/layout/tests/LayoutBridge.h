#pragma once
// A walked bridge (WalkedBridge) with the spans a test asks for and a
// vertical stiffener every dPanel mm along every girder, so that the
// girder layout steps find stiffener panels and their middles.
#include "Entravo/bridge/tests/WalkedBridge.h"

#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>
#include <memory>
#include <vector>

struct LayoutBridge : WalkedBridge
{
	// Empty spans keep the walked bridge's.
	explicit LayoutBridge(std::vector<double> spans = {}, double dPanel = 1000.0, long nBridgeType = 0,
	                      long nGirders = 0)
	    : WalkedBridge(nBridgeType, nGirders)
	{
		CDararIzidurApp* b = Bridge();
		if (!spans.empty())
		{
			b->m_nQtyJigan = (long)spans.size();
			double dSum = 0.0;
			for (size_t i = 0; i < spans.size(); ++i)
			{
				b->m_dLengthJigan[i] = spans[i];
				dSum += spans[i];
			}
			b->m_dLengthSlab = b->m_dDisEnd[1] + b->m_dDisEnd[2] + dSum + b->m_dDisEnd[3] + b->m_dDisEnd[4];
		}
		for (long g = -1; g < b->GetGirdersu(); ++g)
			Rebuild(b->GetGirder(g), dPanel);
	}
	// The girder's start and end Bx again, and the stiffeners.
	static void Rebuild(CPlateGirderApp* pGir, double dPanel)
	{
		CPlateBasicIndex stt, end;
		stt.SetStation(pGir->GetSSS(OFF_STT_GIRDER));
		stt.AddFlag(BX_STT_GIRDER);
		end.SetStation(pGir->GetSSS(OFF_END_GIRDER));
		end.AddFlag(BX_END_GIRDER);
		CPtrList ends;
		ends.AddTail(&stt);
		ends.AddTail(&end);
		pGir->PressBxList(ends, BX_STT_GIRDER | BX_END_GIRDER);
		std::vector<std::unique_ptr<CPlateBasicIndex>> bx;
		CPtrList list;
		const double s0 = pGir->GetSSS(OFF_STT_GIRDER), s1 = pGir->GetSSS(OFF_END_GIRDER);
		for (double s = s0 + dPanel; s < s1 - 1.0; s += dPanel)
		{
			auto p = std::make_unique<CPlateBasicIndex>();
			p->SetStation(s);
			p->AddFlag(BX_VSTIFF);
			list.AddTail(p.get());
			bx.push_back(std::move(p));
		}
		pGir->PressBxList(list, BX_VSTIFF);
	}
	// The stations of the girder's Bx with the flag, in order.
	static std::vector<double> Stations(CPlateGirderApp* pGir, uint64_t dwFlag)
	{
		std::vector<double> v;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(dwFlag); p != nullptr; p = finder.GetBxNext())
			v.push_back(p->GetStation());
		return v;
	}
};
