#pragma once
// The plan-mark tests' deck on the fake bridge of the query tests (straight
// alignment along x, station = x, offset = -y; slab from station 1000 to
// 31000, edges at -5000 and 5000, side lines at -4950 and 4950), with a
// choice of spans and cross beams found by number, and small helpers that
// fill plan bars, cycles and spacing runs by hand.

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/RimvoQueryFake.h"

#include <QzBaseConc/TwinVectorArray.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace rimvo_marks_test
{
// The fake bridge that also finds its cross beams by number (Bx index n)
// and remembers the girder each look-up asked for.
class CMarkFakeBridge : public deck_query_test::CFakeDeckBridge
{
public:
	CPlateBasicIndex* GetCrossBeamBxByNo(long nG, long n) const override
	{
		m_asked.push_back(nG);
		return n >= 0 && n < static_cast<long>(m_bx.size()) ? Handle(static_cast<size_t>(n)) : nullptr;
	}
	double GetWidthCrossBeamFlangeLower(CPlateBasicIndex*) const override { return 300.0; }
	long GetGirdersu() const override { return m_nGirders; }
	// Three spans: supports at the Bx of 1000, 11000, 21000 and 31000.
	void MakeThreeSpans()
	{
		m_nSpans = 3;
		m_support = {0, 1, 2, 3};
	}
	mutable std::vector<long> m_asked;
	long m_nGirders = 2;
};

inline CDPointArray Points(std::initializer_list<CDPoint> pts)
{
	CDPointArray a;
	for (const CDPoint& p : pts)
		a.Add(p);
	return a;
}

inline CDoubleArray Values(std::initializer_list<double> vals)
{
	CDoubleArray a;
	for (double v : vals)
		a.Add(v);
	return a;
}

// A plan bar across the slab at station dSta, from offset dFrom to dTo
// (first point at dFrom).
inline _REBAR_PLAN PlanBar(int nZone, int nCycle, int nShape, double dSta, double dFrom, double dTo,
                           const char* szName = "")
{
	_REBAR_PLAN pl;
	pl.m_nZone = nZone;
	pl.m_nCycle = nCycle;
	pl.m_nShape = nShape;
	pl.m_sName = szName;
	pl.m_tvLine = CTwinVector(CDPoint(dSta, -dFrom), CDPoint(dSta, -dTo), 0, 0.0);
	return pl;
}

// A cycle whose shapes are used on the upper and lower face by the values
// given.
inline _REBAR_CYCLE Cycle(std::initializer_list<double> up, std::initializer_list<double> dn)
{
	_REBAR_CYCLE c;
	c.m_dArrValue3 = Values(up);
	c.m_dArrValue4 = Values(dn);
	return c;
}

class RimvoMarks : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_pFake = std::make_shared<CMarkFakeBridge>();
		m_deck.SetBridgeLink(m_pFake);
		// Any non-null bridge pointer opens the queries; the link answers.
		m_deck.m_pDB = reinterpret_cast<CDararIzidurApp*>(&m_tag);
	}

	// Names of a list, in order.
	static std::vector<std::string> NamesOf(const CRimvoData::MarkList& list)
	{
		std::vector<std::string> out;
		for (const auto& e : list)
			out.emplace_back(static_cast<const char*>(e.first));
		return out;
	}
	static const CDPointArray* Find(const CRimvoData::MarkList& list, const char* szName)
	{
		for (const auto& e : list)
			if (std::string(static_cast<const char*>(e.first)) == szName)
				return &e.second;
		return nullptr;
	}

	std::shared_ptr<CMarkFakeBridge> m_pFake;
	CRimvoData m_deck{nullptr};
	int m_tag = 0;
};
}  // namespace rimvo_marks_test
