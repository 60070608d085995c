#pragma once
// A deck on the query tests' bridge of known geometry (straight, slab from
// station 1000 to 31000 between offsets -5000 and 5000), with the girder
// count, slab hunch, end taper, skew and cross-beam values the schedule
// tests vary, and the hand-made stores of DeckStoreFixture.h.

#include "VelmoData/deckdata/tests/DeckStoreFixture.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <cstring>
#include <functional>
#include <memory>

namespace velmo_test
{
class CScheduleFakeBridge : public deck_query_test::CFakeDeckBridge
{
public:
	long GetGirdersu() const override { return m_nGirders; }
	CDPoint GetAngleEnd(long) const override { return m_vAngEnd; }
	double GetThickSlabLeft() const override { return m_dThickLeft; }
	double GetSttExpansionJointHeight() const override { return m_dJointHeight; }
	double GetThickSlabAndPaveByDis(CPlateBasicIndex* pBx, double dDis) const override
	{
		if (m_dThickAtSta)
			return m_dThickAtSta(GetBxStation(pBx), dDis);
		return m_dThickAt ? m_dThickAt(dDis) : 250.0;
	}
	double GetDisFrontPlateWebToWeb(long, CPlateBasicIndex*) const override { return m_dWebToWeb; }
	double GetLengthSharpOnBx(long, CPlateBasicIndex*) const override { return 150.0; }
	double GetThickWebAtBx(long, CPlateBasicIndex*) const override { return 10.0; }
	double GetWidthSlabHunchCB(CPlateBasicIndex*) const override { return 100.0; }
	BOOL IsCantileverHunch() const override { return m_bCantHunch; }
	void GetHunchXyDom(CPlateBasicIndex*, CDPoint* pts, BOOL) const override
	{
		for (int i = 0; i < 10; ++i)
			pts[i] = m_hunch[i];
	}

	long m_nGirders = 4;
	CDPoint m_vAngEnd{0.0, 1.0};
	double m_dThickLeft = 250.0;
	double m_dJointHeight = 0.0;
	double m_dWebToWeb = 2700.0;
	BOOL m_bCantHunch = FALSE;
	std::function<double(double)> m_dThickAt;
	std::function<double(double, double)> m_dThickAtSta;  // by station and offset
	// Hunch outline at a cross beam: q3 and q6 the foot points, q4-q5 the
	// hunch top line 100 above them.
	CDPoint m_hunch[10] = {{-2500, -250}, {-2400, -250}, {-2300, -250}, {-2200, -300}, {-2000, -200},
	                       {2000, -200},  {2200, -300},  {2300, -250},  {2400, -250}, {2500, -250}};
};

// The deck data on the fake bridge; the stores are filled by Fill.
struct CScheduleFakeDeck
{
	CScheduleFakeDeck()
	{
		m_pBridge->m_dims.dDs = 200.0;
		m_pBridge->m_dims.dDe = 200.0;
		m_deck.SetBridgeLink(m_pBridge);
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
	}
	void Fill(const DeckStoreOptions& o = DeckStoreOptions()) { FillDeckStores(m_deck, o); }

	std::shared_ptr<CScheduleFakeBridge> m_pBridge = std::make_shared<CScheduleFakeBridge>();
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};

// Rows of a schedule by name and by mark.
inline const CRebar* FindRebarByName(const CRimvoData::RebarSchedule& list, const char* szName)
{
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (std::strcmp(list.GetAt(i)->m_sDescription, szName) == 0)
			return list.GetAt(i);
	return nullptr;
}

inline long CountRebarsByMark(const CRimvoData::RebarSchedule& list, const char* szMark)
{
	long n = 0;
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (std::strcmp(list.GetAt(i)->m_sMark, szMark) == 0)
			++n;
	return n;
}
}  // namespace velmo_test
