// The deck bar schedule: the driver (locked bars, barrier schedule, mark
// counter, a failing generator) and the shared writing rules.

#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/tests/DeckStoreFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace velmo_test;

namespace
{
const CRebar* FindByName(const CRimvoData::RebarSchedule& list, const char* szName)
{
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
		if (std::string(list.GetAt(i)->m_sDescription) == szName)
			return list.GetAt(i);
	return nullptr;
}

CRebar* AddRow(CRimvoData::RebarSchedule& list, const char* szMark, const char* szName, long bLock)
{
	auto* p = new CRebar;
	p->m_sMark = szMark;
	p->m_sDescription = szName;
	p->m_bLock = bLock;
	p->m_nEa = 1;
	p->m_dDia = 22.0;
	list.Add(p);
	return p;
}

// A deck whose last generator fails after the others have run.
class CThrowingDeck : public CRimvoData
{
public:
	using CRimvoData::CRimvoData;
	void MakeRebarJewon_Etc(RebarSchedule*) override { throw std::runtime_error("generator failed"); }
};
}  // namespace

class RimvoSchedule : public CDeckStoreFixture
{
};

TEST_F(RimvoSchedule, BuildsRowsWithWholeLengthsCountsAndDeckGrade)
{
	m_pDeck->MakeRebarJewon();
	const auto& list = m_pDeck->m_arrRebarJewon;
	ASSERT_GT(list.GetSize(), 10);
	for (INT_PTR i = 0; i < list.GetSize(); ++i)
	{
		const CRebar* p = list.GetAt(i);
		SCOPED_TRACE(std::string(p->m_sDescription) + " " + std::string(p->m_sMark));
		EXPECT_GT(p->m_nEa, 0);
		for (double v : {p->m_dLengthA, p->m_dLengthB, p->m_dLengthC, p->m_dLengthD, p->m_dLengthMinA,
		                 p->m_dLengthMinB, p->m_dLengthMinC, p->m_dLengthMinD})
			EXPECT_EQ(v, std::floor(v));
		if (p->m_nGroup <= 1)
		{
			EXPECT_DOUBLE_EQ(p->m_dFy, m_pDeck->m_dFy * 100.0);
		}
		EXPECT_DOUBLE_EQ(p->m_dRateAdd, m_pDeck->m_AddRate.GetOneAddRate(p->m_dDia, p->m_bMainRebar));
	}
	EXPECT_DOUBLE_EQ(m_pDeck->m_AddRate.m_dFyBase, m_pDeck->m_dFy * 100.0);
	EXPECT_NE(FindByName(list, "단부상면1"), nullptr);
	EXPECT_NE(FindByName(list, "일반부상면1"), nullptr);
	EXPECT_NE(FindByName(list, "배력단부상면"), nullptr);
}
