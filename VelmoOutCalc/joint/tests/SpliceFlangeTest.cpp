// The compression and tension flanges of a field splice, written alone
// after a head of chosen values.

#include "VelmoOutCalc/joint/tests/SpliceBookFixture.h"

#include <Tabwerk/XLSheet.h>
#include <VelmoData/girder/PlateSplice.h>

#include <gtest/gtest.h>

#include <string>

namespace splice_flange_test
{
class SpliceFlanges : public splice_book::SpliceBook<CXLSpliceCheck>
{
protected:
	// Both flanges of girder 0's first splice after the head; the row of
	// the tension flange's heading goes to *pTension.
	void WriteFlanges(const Head& h, long* pTension = nullptr)
	{
		WriteHead(h);
		CPlateBasicIndex* pBx = SpliceBx(0, splice_book::kSplice1);
		ASSERT_NE(pBx, nullptr);
		pCheck->WriteCompressionFlangeSplice(pBx);
		if (pTension != nullptr)
			*pTension = pCheck->m_nRow;
		pCheck->WriteTensionFlangeSplice(pBx);
		xl.Recalculate();
	}
	// The text right of the named cell's range in the same row.
	std::string At(const char* col, const char* name) { return Shown(col + std::to_string(RowOf(name))); }
};

TEST_F(SpliceFlanges, CompressionFlangeUnderPositiveMoment)
{
	WriteFlanges(Head());
	EXPECT_EQ(Text("H20"), "(상부 플랜지의 이음)");
	EXPECT_NEAR(Number("fs_CP"), 120.0, 1e-9);
	EXPECT_NEAR(Number("fs'_SP"), 142.5, 1e-9);
	EXPECT_EQ(std::string(pCalcXL->GetCellRef("fs'_SP")).substr(0, 1), "K");
	EXPECT_NEAR(Number("DesignFs_CP"), 142.5, 1e-9);
	EXPECT_NEAR(Number("TotalBoltsu_CP"), 16.0, 1e-9);
	// The bolts required stand beside the bolts arranged, without verdict.
	EXPECT_EQ(At("Q", "TotalBoltsu_CP"), "10");
	EXPECT_NEAR(Number("AreaReqSp_CP"), 6000.0, 1e-9);
	EXPECT_NEAR(Number("LengthSp_CP"), 540.0, 1e-9);
	EXPECT_NEAR(Number("AreaSp_CP"), 9120.0, 1e-9);
	EXPECT_EQ(At("M", "AreaSp_CP"), "mm² ≥  Asreq'd =");
	EXPECT_EQ(At("T", "AreaSp_CP"), "mm², ∴ O.K");
	EXPECT_NEAR(Number("Sp_Stress_Cp"), 125.0, 1e-9);
	EXPECT_EQ(At("W", "Sp_Stress_Cp"), "≤");
	EXPECT_EQ(At("X", "Sp_Stress_Cp"), "fsa, ∴ O.K");
	EXPECT_NEAR(Number("RhoP_CP"), 71250.0, 1e-9);
	EXPECT_EQ(At("V", "RhoP_CP"), " ≤ ρa ∴ O.K ");
	EXPECT_NEAR(Number("PitchAve_CP"), 100.0, 1e-9);
	EXPECT_NEAR(Number("BoltRow_CP"), 4.0, 1e-9);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

TEST_F(SpliceFlanges, TensionFlangeUnderPositiveMoment)
{
	long nTension = 0;
	WriteFlanges(Head(), &nTension);
	EXPECT_EQ(Text("H" + std::to_string(nTension)), "(하부 플랜지의 이음)");
	EXPECT_NEAR(Number("fs_TS"), 110.0, 1e-9);
	EXPECT_NEAR(Number("DesignFs_TS"), 142.5, 1e-9);
	EXPECT_EQ(At("Q", "TotalBoltsu_TS"), "17");
	EXPECT_NEAR(Number("TotalBoltsu_TS"), 16.0, 1e-9);
	EXPECT_NEAR(Number("AreaReqSp_TS"), 11250.0, 1e-9);
	EXPECT_NEAR(Number("AreaSp_TS"), 15360.0, 1e-9);
	EXPECT_NEAR(Number("AN"), 12160.0, 1e-9);
	EXPECT_EQ(At("K", "AN"), "≥");
	EXPECT_EQ(At("T", "AN"), "∴ O.K");
	EXPECT_NEAR(Number("Sp_Stress_TS"), 175.781, 1e-3);
	EXPECT_EQ(At("W", "Sp_Stress_TS"), "≤");
	EXPECT_NEAR(Number("RhoP_TS"), 133593.75, 1e-6);
	EXPECT_EQ(At("V", "RhoP_TS"), " ＞  ρa ∴ N.G ");
	EXPECT_NEAR(Number("FLANGE_AS"), 12000.0, 1e-9);
	EXPECT_NEAR(Number("Sp_Stress_Ts"), 178.125, 1e-9);
	EXPECT_EQ(At("V", "Sp_Stress_Ts"), "fsa, ∴ O.K");
	EXPECT_EQ(pCheck->m_nRow - nTension, 57);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}
} // namespace splice_flange_test
