// Combinations keep their description, applied and live flags in the
// frame model's archive; models saved before those fields open unchanged.
#include <Kelvo/FEMManage.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> StoreModel(CFEMManage& fem)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	fem.Serialize(ar);
	ar.Close();
	return file.GetBufferCopy();
}

void LoadModel(CFEMManage& fem, std::vector<BYTE>& bytes)
{
	CMemFile in(bytes.data(), (UINT)bytes.size());
	CArchive ar(&in, CArchive::load);
	fem.Serialize(ar);
}

TEST(ComboArchive, AppendKeepsEveryCombinationAndRoundTripsTheNewFields)
{
	CFEMManage fem;
	fem.m_szLCName.Add("DEAD");
	fem.AddCombo("USER1", "DEAD", COMBO_ADD, COMBO_MEMBER_CASE, 2.0, 1);
	CCombo* pEmpty = fem.AppendCombo(CCombo("USER2", COMBO_ENVE, 1, 1));
	ASSERT_NE(pEmpty, nullptr);
	EXPECT_TRUE(pEmpty->m_Member.empty());
	// The same name again is a second combination, not a merge.
	fem.AppendCombo(CCombo("USER2", COMBO_ADD, 0, 0));
	ASSERT_EQ(fem.GetComboSize(), 3);
	fem.GetCombo(0L)->m_szDescription = "사하중 조합";
	fem.GetCombo(0L)->m_nApply = 0;

	std::vector<BYTE> bytes = StoreModel(fem);
	CFEMManage back;
	LoadModel(back, bytes);
	ASSERT_EQ(back.GetComboSize(), 3);
	EXPECT_STREQ(back.GetCombo(0L)->m_szDescription, "사하중 조합");
	EXPECT_EQ(back.GetCombo(0L)->m_nApply, 0);
	EXPECT_EQ(back.GetCombo(0L)->m_nLive, 0);
	ASSERT_EQ(back.GetCombo(0L)->m_Member.size(), 1u);
	EXPECT_DOUBLE_EQ(back.GetCombo(0L)->m_Member[0].m_dFactor, 2.0);
	EXPECT_EQ(back.GetCombo(1L)->m_nType, COMBO_ENVE);
	EXPECT_EQ(back.GetCombo(1L)->m_nApply, 1);
	EXPECT_EQ(back.GetCombo(1L)->m_nLive, 1);
	EXPECT_EQ(back.GetCombo(2L)->m_nApply, 0);
}

TEST(ComboArchive, VersionOneModelReadsEmptyDescriptionAppliedAndNotLive)
{
	// A model whose last list before the four empty moving-load lists is one
	// combination with an empty description: its version-1 form is the
	// current one with version 1 and without the three trailing fields
	// (empty text 1 byte, two int32).
	CFEMManage fem;
	fem.m_szLCName.Add("LIVE");
	fem.AddCombo("LC MAX", "LIVE", COMBO_ENVE, COMBO_MEMBER_CASE, 1.0, 0);
	fem.GetCombo(0L)->m_nApply = 0;
	fem.GetCombo(0L)->m_nLive = 1;
	std::vector<BYTE> bytes = StoreModel(fem);
	ASSERT_EQ(bytes[0], CFEMManage::kArchiveVersion);
	const size_t tail = 4 * 4;  // counts of lanes, vehicles, classes, moving loads
	ASSERT_GT(bytes.size(), tail + 9);
	std::vector<BYTE> v1(bytes.begin(), bytes.end() - tail - 9);
	v1.insert(v1.end(), bytes.end() - tail, bytes.end());
	v1[0] = 1;

	CFEMManage back;
	LoadModel(back, v1);
	ASSERT_EQ(back.GetComboSize(), 1);
	const CCombo* p = back.GetCombo(0L);
	EXPECT_STREQ(p->m_szName, "LC MAX");
	EXPECT_EQ(p->m_nType, COMBO_ENVE);
	EXPECT_TRUE(p->m_szDescription.IsEmpty());
	EXPECT_EQ(p->m_nApply, 1);
	EXPECT_EQ(p->m_nLive, 0);
	ASSERT_EQ(p->m_Member.size(), 1u);
	EXPECT_STREQ(p->m_Member[0].m_szName, "LIVE");

	// A version the program does not know is refused.
	std::vector<BYTE> future = bytes;
	future[0] = CFEMManage::kArchiveVersion + 1;
	CFEMManage other;
	EXPECT_ANY_THROW(LoadModel(other, future));
}

} // namespace
