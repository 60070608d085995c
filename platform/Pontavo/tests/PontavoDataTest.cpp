// The members of the common bridge data: list accessors, support-type
// tests, counts, and an archive that refuses counts beyond the tables.
#include <Pontavo/PontavoData.h>

#include <gtest/gtest.h>

namespace
{
TEST(PontavoData, FirstListElementComesBackNegated)
{
	CJijumData j;
	j.m_dLenUgan[0] = 30.0;
	j.m_dLenUgan[1] = 40.0;
	j.m_dLenSlabToGirder[0] = 5.0;
	j.m_dLenGirderToShoe[0] = 6.0;
	j.m_dWidBlockOut[0] = 7.0;
	j.m_dWidBlockOut[1] = 8.0;
	EXPECT_EQ(j.GetLenUgan(0), -30.0);
	EXPECT_EQ(j.GetLenUgan(1), 40.0);
	EXPECT_EQ(j.GetLenSlabToGirder(0), -5.0);
	EXPECT_EQ(j.GetLenGirderToShoe(0), -6.0);
	EXPECT_EQ(j.GetWidBlockOut(0), -7.0);
	EXPECT_EQ(j.GetWidBlockOut(1), 8.0);
}

TEST(PontavoData, SupportTypeTestsAndKinds)
{
	CJijumData j;
	for (long code : {0L, 1L, 2L, 3L, 4L, 5L})
	{
		j.m_nTypeJijum = code;
		EXPECT_EQ(j.IsTypeJijumBeamBreakTwo(), code == 0) << code;
		EXPECT_EQ(j.IsTypeJijumBeamBreakOne(), code == 1) << code;
		EXPECT_EQ(j.IsTypeJijumBeamSingleStt(), code == 2) << code;
		EXPECT_EQ(j.IsTypeJijumBeamSingleEnd(), code == 3) << code;
		EXPECT_EQ(j.IsTypeJijumSlabBreakTwo(), code == 5) << code;
	}
	j.m_nKind = 1;
	EXPECT_TRUE(j.IsPier());
	EXPECT_FALSE(j.IsAbut());
	j.m_dAngle = 60.0;
	EXPECT_NEAR(j.GetAng().x, 0.5, 1e-15);
	EXPECT_NEAR(j.GetAng().y, 0.8660254037844386, 1e-15);
	j.m_nNumLine[1][39] = 7;
	j.m_dDisGirderFrLine[0][39] = -1.5;
	EXPECT_EQ(j.GetNumLine(1, 39), 7);
	EXPECT_EQ(j.GetDisGirderFrLine(0, 39), -1.5);
	j.m_dDisExtLine[1] = 3.0;
	EXPECT_EQ(j.GetDisExtLine(FALSE), 3.0);
}

TEST(PontavoData, CountsWallsAndBeams)
{
	CPontavoData d;
	for (long n : {0L, 1L, 40L})
	{
		d.m_nQtyJigan = n;
		EXPECT_EQ(d.GetQtyJijum(), n + 1);
	}
	EXPECT_EQ(d.GetLineBase(), nullptr);
	CGuardWall w;
	w.m_dW[0] = 1;
	w.m_dW[4] = 2;
	w.m_dH[2] = 5;
	EXPECT_EQ(w.GetWidth(), 3.0);
	EXPECT_EQ(w.GetHeight(), 5.0);
	CBeamData b;
	b.m_dLenBeam = 30000.0;
	b.m_dLenToShoe[0] = 400.0;
	b.m_dLenToShoe[1] = 500.0;
	EXPECT_EQ(b.GetLenBeamShoeToShoe(), 29100.0);
}

TEST(PontavoData, ArchiveRoundTripAndRefusedCount)
{
	CPontavoData d;
	d.m_nQtyJigan = 1;
	d.m_arrJijum.resize(2);
	d.m_arrJijum[1].SetQtyBearing(0, 3);
	d.m_arrJijum[1].GetBearing(0, 2)->m_dSH2 = 55.0;
	d.m_arrSeg.resize(1);
	d.m_HDan.m_nQtyHDan = 2;
	d.m_HDan.m_GuardWall[1].m_dD1 = 9.0;
	CMemFile mem;
	{
		CArchive ar(&mem, CArchive::store);
		d.Serialize(ar);
		ar.Close();
	}
	mem.SeekToBegin();
	CPontavoData back;
	{
		CArchive ar(&mem, CArchive::load);
		back.Serialize(ar);
		ar.Close();
	}
	EXPECT_EQ(back.GetQtyJigan(), 1);
	ASSERT_EQ(back.m_arrJijum.size(), 2u);
	ASSERT_EQ(back.m_arrJijum[1].GetQtyBearing(0), 3);
	EXPECT_EQ(back.m_arrJijum[1].GetBearing(0, 2)->m_dSH2, 55.0);
	EXPECT_EQ(back.m_HDan.m_GuardWall[1].m_dD1, 9.0);
	// A span count beyond the table is damage.
	CMemFile bad;
	{
		CArchive ar(&bad, CArchive::store);
		ar << 1 << 41;
		ar.Close();
	}
	bad.SeekToBegin();
	CArchive ar(&bad, CArchive::load);
	CPontavoData none;
	EXPECT_THROW(
	    {
		    try
		    {
			    none.Serialize(ar);
		    }
		    catch (CException* e)
		    {
			    e->Delete();
			    throw 1;
		    }
	    },
	    int);
}
}  // namespace
