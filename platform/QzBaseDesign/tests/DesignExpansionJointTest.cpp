// The expansion-joint records: version 2 round trip, version 1 files.
#include <QzBaseDesign/DesignExpansionJoint.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<BYTE> Store(CDesignExpansionJoint& j)
{
	CMemFile file;
	CArchive ar(&file, CArchive::store);
	j.Serialize(ar);
	ar.Close();
	return file.GetBufferCopy();
}

void Load(CDesignExpansionJoint& j, std::vector<BYTE> bytes)
{
	CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
	CArchive ar(&file, CArchive::load);
	j.Serialize(ar);
	ar.Close();
}
}

TEST(DesignExpansionJointTest, RecordsRoundTripAndVersionOneStillLoads)
{
	CDesignExpansionJoint j;
	CExpansionJointData d;
	d.m_strName = "A1";
	d.m_nSide = 1;
	d.m_strModel = "UCF-150S";
	d.m_dGap = 100;
	d.m_dJointGapMax = 180;
	d.m_dJointGapMin = 30;
	d.m_dMoveAllow = 150;
	d.m_bAbut = 1;
	d.m_bSide2 = 1;
	d.m_dLength2 = 40000;
	d.m_dGirderHeight2 = 2000;
	d.m_dResult[9] = 7;
	j.InsertBridge(d);
	const std::vector<BYTE> bytes = Store(j);
	CDesignExpansionJoint back;
	Load(back, bytes);
	ASSERT_EQ(back.GetSize(), 1);
	const CExpansionJointData* p = back.GetExpansionJointData(0);
	EXPECT_STREQ((LPCTSTR)p->m_strName, "A1");
	EXPECT_EQ(p->m_dJointGapMin, 30);
	EXPECT_EQ(p->m_dLength2, 40000);
	EXPECT_EQ(p->m_dResult[9], 7);
	EXPECT_EQ(Store(back), bytes);
	EXPECT_TRUE(back.GetCheckSuccess(0).IsEmpty());

	// A version 1 archive: the old fields only.
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		ar << 1 << 1 << CString("A2") << 0 << CString("M") << 1.0 << 2.0 << 3.0 << 4.0;
		ar.Close();
	}
	std::vector<BYTE> old = file.GetBufferCopy();
	CDesignExpansionJoint v1;
	Load(v1, old);
	ASSERT_EQ(v1.GetSize(), 1);
	EXPECT_STREQ((LPCTSTR)v1.GetExpansionJointData(0)->m_strName, "A2");
	EXPECT_EQ(v1.GetExpansionJointData(0)->m_dMoveAllow, 4.0);
	EXPECT_EQ(v1.GetExpansionJointData(0)->m_bAbut, 0);
	EXPECT_EQ(v1.GetExpansionJointData(0)->m_dGirderEnd, 0.0);
}
