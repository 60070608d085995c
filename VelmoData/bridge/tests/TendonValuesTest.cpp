// The transverse tendon's named values: each lives in its place of the
// stored record, so a project keeps them through saving and opening with
// the record's layout unchanged.
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"

#include "platform/mfc/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>

using velmo_test::CBridgeFixture;
using velmo_test::LoadBytes;
using velmo_test::StoreBytes;

TEST_F(CBridgeFixture, TendonValuesKeepTheirPlacesAndTheArchive)
{
	CDararIzidurApp* b = Bridge();
	const std::vector<BYTE> before = StoreBytes([&](CArchive& ar) { b->CDararIzidur::Serialize(ar); });
	b->SetTendonOn(TRUE);
	b->SetTendonFixModel(1);
	b->SetTendonFixDraw(2);
	b->SetTendonHeightLeft(125.0);
	b->SetTendonHeightRight(135.0);
	b->SetTendonLengthTension(200.0);
	b->SetTendonLengthAnchor(210.0);
	b->SetTendonFixEdgeDis(450.0);
	b->SetTendonFixDuctOffset(600.0);
	b->SetTendonTensionEdgeDis(110.0);
	EXPECT_EQ(b->m_cValueC[1], 1);
	EXPECT_EQ(b->m_cValueC[2], 1);
	EXPECT_EQ(b->m_cValueC[0], 0) << "the variable-depth switch is its neighbour";
	EXPECT_EQ(b->m_nValueT2, 2);
	EXPECT_EQ(b->m_dValueA[0], 125.0);
	EXPECT_EQ(b->m_dValueA[1], 135.0);
	const double B[] = {200.0, 210.0, 450.0, 600.0, 110.0};
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(b->m_dValueB[i], B[i]) << i;
	// The count is held to the 20 records there are.
	for (auto [n, want] : {std::pair{-1L, 0L}, {7L, 7L}, {25L, 20L}})
	{
		b->SetQtyTendon(n);
		EXPECT_EQ(b->GetQtyTendon(), want) << n;
	}
	b->SetQtyTendon(2);

	const std::vector<BYTE> after = StoreBytes([&](CArchive& ar) { b->CDararIzidur::Serialize(ar); });
	EXPECT_EQ(after.size(), before.size()) << "the record's layout is unchanged";
	CDataManage other;
	CDararIzidurApp* c = other.GetBridge();
	LoadBytes(after, [&](CArchive& ar) { c->CDararIzidur::Serialize(ar); });
	EXPECT_TRUE(c->IsTendonOn());
	EXPECT_EQ(c->GetTendonFixModel(), 1);
	EXPECT_EQ(c->GetTendonFixDraw(), 2);
	EXPECT_EQ(c->GetTendonHeightLeft(), 125.0);
	EXPECT_EQ(c->GetTendonHeightRight(), 135.0);
	EXPECT_EQ(c->GetTendonLengthTension(), 200.0);
	EXPECT_EQ(c->GetTendonLengthAnchor(), 210.0);
	EXPECT_EQ(c->GetTendonFixEdgeDis(), 450.0);
	EXPECT_EQ(c->GetTendonFixDuctOffset(), 600.0);
	EXPECT_EQ(c->GetTendonTensionEdgeDis(), 110.0);
	EXPECT_EQ(c->GetQtyTendon(), 2);
}

// The deck's path switch is one: the tendon steps' switch is the deck-report
// member, and a file that set only one of the two places reads as on.
TEST_F(CBridgeFixture, TendonSwitchIsTheDeckPathSwitch)
{
	CDararIzidurApp* b = Bridge();
	b->SetTendonOn(FALSE);
	EXPECT_EQ(b->m_nDeckReport, 0);
	b->SetTendonOn(TRUE);
	EXPECT_EQ(b->m_nDeckReport, 1);
	EXPECT_EQ(b->m_cValueC[1], 1);
	struct Case
	{
		BYTE cByte;
		long nReport;
		bool bOn;
	};
	for (const Case& k : {Case{1, 0, true}, Case{0, 2, true}, Case{0, 0, false}})
	{
		b->m_cValueC[1] = k.cByte;
		b->m_nDeckReport = k.nReport;
		const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { b->CDararIzidur::Serialize(ar); });
		CDataManage other;
		CDararIzidurApp* c = other.GetBridge();
		LoadBytes(bytes, [&](CArchive& ar) { c->CDararIzidur::Serialize(ar); });
		EXPECT_EQ(c->IsTendonOn() != 0, k.bOn) << int(k.cByte) << " " << k.nReport;
		EXPECT_EQ(c->m_cValueC[1] != 0, k.bOn);
		EXPECT_EQ(c->m_nDeckReport, k.bOn ? std::max(k.nReport, 1L) : 0L);
	}
}
