// The effective-width chapter of the curved sample (six girders over five
// spans on a curve, its supports skewed) as a checking engineer reads it
// against the section properties: each girder runs its own spans beside the
// span table along the alignment, and the effective widths of the design
// code (도로교설계기준 3.8.4) are taken over the girder's own equivalent
// lengths.  The chapter's flange table stands for girder 0 (G1), its slab
// blocks for the outer girder G1 and the inner girder G2.
#include "MoldSheetFixture.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>
#include <string>

namespace
{
class CurvedSampleEffectiveWidth : public MoldSheetFixture
{
protected:
	CurvedSampleEffectiveWidth() : MoldSheetFixture("sample-curved.brp", "curved sample effective width") {}

	// The first row from nFrom on whose cell in col reads text (0: none).
	long RowFrom(long nFrom, const std::string& col, const std::string& text)
	{
		for (long r = nFrom; r < 700; ++r)
			if (Text(col + std::to_string(r)) == text)
				return r;
		return 0;
	}
	static std::string Row(long r) { return std::to_string(r); }
	static std::string MidTitle(long j) { return Row(2 * j + 1) + ". 제 " + Row(j + 1) + " 지간 중앙부"; }
	static std::string SupportTitle(long j) { return Row(2 * (j + 1)) + ". 제 " + Row(j + 1) + " 지간 지점부"; }
	double SupportSta(long nG, long j) { return m_pBridge->GetGirder(nG)->GetBxOnJijum(j)->GetStation(); }
	double OwnSpan(long nG, long j)
	{
		CPlateGirderApp* pGir = m_pBridge->GetGirder(nG);
		return pGir->GetStationOnJijum(j + 1) - pGir->GetStationOnJijum(j);
	}
};
}  // namespace

TEST_F(CurvedSampleEffectiveWidth, ChapterTakesTheGirdersOwnSpansAsTheSectionPropertiesDo)
{
	const long n = m_pBridge->m_nQtyJigan;
	ASSERT_EQ(n, 5);
	ASSERT_GT(m_pBridge->GetGirdersu(), 2);
	// The sample's girders run spans of their own: the outer girders' differ
	// from the span table and from each other.
	double dOff0 = 0.0, dOff01 = 0.0;
	for (long j = 0; j < n; ++j)
	{
		dOff0 = std::max(dOff0, std::fabs(OwnSpan(0, j) - m_pBridge->m_dLengthJigan[j]));
		dOff01 = std::max(dOff01, std::fabs(OwnSpan(0, j) - OwnSpan(1, j)));
	}
	ASSERT_GT(dOff0, 10.0) << "G1's spans must differ from the span table";
	ASSERT_GT(dOff01, 10.0) << "G1's and G2's spans must differ";

	ASSERT_NO_FATAL_FAILURE(WriteSheet("4.1 유효폭 계산", &CXLDesignOfMold::WriteEffectiveWidth));
	CFemModelingCalc fem(m_pDM, m_pCalc);

	// The span lengths are G1's own.
	for (long j = 0; j < n; ++j)
	{
		ASSERT_EQ(Text("C" + Row(13 + j)), "L" + Row(j + 1) + " =");
		EXPECT_NEAR(Number("E" + Row(13 + j)), OwnSpan(0, j) * 0.001, 1e-6) << "L" << j + 1;
	}

	// Flange table, G1: rows after a block's title: the equivalent span (P),
	// the upper flange's 2λ four rows on, the lower flange's nine rows on.
	long r = 13;
	for (long j = 0; j < n; ++j)
	{
		const double dStaA = SupportSta(0, j), dStaB = SupportSta(0, j + 1);
		for (const bool bSupport : {false, true})
		{
			if (bSupport && j == n - 1)
				break;
			const std::string title = bSupport ? SupportTitle(j) : MidTitle(j);
			SCOPED_TRACE("flange " + title);
			r = RowFrom(r, "C", title);
			ASSERT_NE(r, 0);
			const double dSta = bSupport ? dStaB : (dStaA + dStaB) / 2.0;
			EXPECT_NEAR(Number("P" + Row(r + 1)), fem.GetEffectWidthJiganLength(0, dSta) * 0.001, 1e-6);
			EXPECT_NEAR(Number("F" + Row(r + 4)), fem.GetEffectWidthFlange(0, dSta, TRUE) * 0.001, 1e-6);
			EXPECT_NEAR(Number("F" + Row(r + 9)), fem.GetEffectWidthFlange(0, dSta, FALSE) * 0.001, 1e-6);
		}
	}

	// Slab blocks of G1 and G2: the equivalent span one row after a
	// mid-span title and five after a support title, B nine rows on.
	for (long k : {0L, 1L})
	{
		r = RowFrom(r, "B", k == 0 ? "< 외측거더 >" : "< 내측거더 >");
		ASSERT_NE(r, 0) << k;
		for (long j = 0; j < n; ++j)
		{
			const double dStaA = SupportSta(k, j), dStaB = SupportSta(k, j + 1);
			for (const bool bSupport : {false, true})
			{
				if (bSupport && j == n - 1)
					break;
				const std::string title = bSupport ? SupportTitle(j) : MidTitle(j);
				SCOPED_TRACE("slab G" + Row(k + 1) + " " + title);
				r = RowFrom(r, "C", title);
				ASSERT_NE(r, 0);
				const double dSta = bSupport ? dStaB : (dStaA + dStaB) / 2.0;
				EXPECT_NEAR(Number("P" + Row(r + (bSupport ? 5 : 1))), fem.GetEffectWidthJiganLength(k, dSta) * 0.001,
				            1e-6);
				EXPECT_NEAR(Number("K" + Row(r + 9)), fem.GetEffectWidthSlab(k, dSta) * 0.001, 1e-6);
			}
		}
	}
}
