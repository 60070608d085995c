// The barrier reinforcement drawer on the sample bridge's first barrier:
// element styles of the bars, the distribution-bar symbols by arrangement
// type, the mark numbering, the ground line's line-type scale and the
// barrier index outside the bridge.
#include "VelmoDBDraw/deckrebar/DrawGuardFenceRebar.h"

#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/GuardFenceRebarFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace guard_drawer_test
{
// The attribute "RB_NO" of every mark insert, in drawing order.
std::vector<std::string> GuardMarkNumbers(const CDavaro& dom)
{
	std::vector<std::string> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		if (const CObAttdef* pAtt = static_cast<CObInsert*>(p)->FindAttribute("RB_NO"))
			out.push_back(static_cast<const char*>(pAtt->m_sValue));
	return out;
}

long GuardInsertsOf(const CDavaro& dom, const char* szBlock)
{
	long n = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		n += static_cast<CObInsert*>(p)->m_sBlockName == szBlock ? 1 : 0;
	return n;
}

class GuardDrawer : public velmo_test::CDeckFixture
{
protected:
	void SetUp() override
	{
		CDeckFixture::SetUp();
		CDararIzidurApp* pDB = m_pDM->GetBridge();
		if (pDB->GetGuardFencesu() == 0)
			pDB->MakeGuardWall(2);
		ASSERT_GT(pDB->GetGuardFencesu(), 0);
		m_pGuard = pDB->GetGuardFence(0)->GetRebar();
		ASSERT_NE(m_pGuard, nullptr);
		UseType(1);
	}
	void UseType(int nType)
	{
		const CDPointArray outline = nType == 3   ? velmo_test::GuardOutlineEight()
		                             : nType == 4 ? velmo_test::GuardOutlineFour()
		                                          : velmo_test::GuardOutlineSix();
		velmo_test::MakeGuardFence(*m_pGuard, nType, outline);
		m_pGuard->SetTextMark("G");
	}
	CGuardFenceRebar* m_pGuard = nullptr;
};
}  // namespace guard_drawer_test

using namespace guard_drawer_test;

TEST_F(GuardDrawer, GroundLineLeavesTheCallersLineTypeScaleAtFifty)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	CDavaro dom;
	dom.SetLTScale(3.0);
	// A barrier index outside the bridge draws nothing and changes nothing.
	draw.DrawGroundLine(&dom, m_pDM->GetBridge()->GetGuardFencesu());
	draw.DrawGroundLine(&dom, -1);
	EXPECT_DOUBLE_EQ(dom.GetLTScale(), 3.0);
	EXPECT_EQ(dom.GetEttCount(), 0);

	draw.DrawGroundLine(&dom, 0);
	EXPECT_DOUBLE_EQ(dom.GetLTScale(), 50.0);
	EXPECT_GT(dom.GetEttCount(), 0);
	const CString sLayer = m_pDM->GetOptionStd()->GetElementStyle(42).m_sLayer;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		EXPECT_EQ(p->GetsLayer(), sLayer);
}

TEST_F(GuardDrawer, BarsTakeTheirElementsInOneChild)
{
	CDrawGuardFenceRebar draw(m_pDM.get());
	CDavaro dom;
	draw.DrawRebar(&dom, 0);
	ASSERT_GT(dom.GetEttCount(), 0);
	CDelvoOptionStd* pOpt = m_pDM->GetOptionStd();
	const CString sBar = pOpt->GetElementStyle(10).m_sLayer, sShear = pOpt->GetElementStyle(11).m_sLayer;
	ASSERT_NE(sBar, sShear);
	std::set<std::string> layers;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		layers.insert(static_cast<const char*>(p->GetsLayer()));
	for (CDrawObject* p : dom.GetObjectList(ETT_POLYLINE))
		layers.insert(static_cast<const char*>(p->GetsLayer()));
	EXPECT_TRUE(layers.count(static_cast<const char*>(sBar)));
	EXPECT_TRUE(layers.count(static_cast<const char*>(sShear)));
}
