// The field splices of the TU girder sample (5 girders, 2 spans of 35 m):
// the splice chapter of the report and the text check the check list reads
// size and judge the same plates of the same flanges.
#include "AnalysedSampleFixture.h"
#include "SampleSheetProbe.h"
#include "SpliceNetSectionProbe.h"

#include "Entravo/stressout/PlateStressOut.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"


#include <cmath>
#include <memory>
#include <string>

namespace
{
class TuSampleSplices : public AnalysedSampleFixture
{
protected:
	TuSampleSplices() : AnalysedSampleFixture("sample-tu.brp", "TU sample splices") {}
};
}  // namespace

// At a splice where the flange changes (the sample's first splice joins a
// lower flange 55 x 800 to one of 55 x 1100), the joint is designed for the
// smaller flange, its thickness and its width both from that flange's side,
// and the report's splice chapter and the text check the check list reads
// size the bolts and plates for the same flange.
TEST_F(TuSampleSplices, SplicesAreDesignedForTheSmallerFlangeInTheRegionOfTheirMoment)
{
	const CVectorArray all = m_pDM->GetCalcData()->GetSectionSpliceList();
	ASSERT_GT(all.GetSize(), 0);
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	CVelmoOutCalcXL* pCalcXL = pStd->GetVelmoOutCalcXL();
	long nChanges = 0;
	for (INT_PTR i = 0; i < all.GetSize(); ++i)
	{
		const CVector entry = all.GetAt(i);
		CXLControl xl;
		sample_sheet_probe::WriteSpliceChapter(m_pDM, *pStd, entry, xl);
		auto number = [&](const std::string& name) { return sample_sheet_probe::Number(pCalcXL, xl, name); };
		const long nG = (long)entry.x;
		CPlateGirderApp* pGir = m_pBridge->GetGirder(nG);
		CPlateBasicIndex* pBx = pGir->GetBxByStation(entry.y, BX_SPLICE);
		ASSERT_NE(pBx, nullptr);
		const double dSta = pBx->GetStation();
		CStringArray arrLines;
		CPlateStressOut::Results map;
		CPlateStressOut(m_doc.m_pGeneralBaseStd).SpliceCheckOutput(arrLines, nG, pBx->GetNumberSpliceEx(), map);
		const bool bPositive = number("Ms_SP") + number("Mv_SP") > 0.0;
		const std::string what = "G" + std::to_string(nG + 1) + " splice " + std::to_string(pBx->GetNumberSpliceEx() + 1);
		// The text check names the region by the moment, as its flange headings.
		const CString strRegion = bPositive ? "정 모멘트 구간" : "부 모멘트 구간";
		bool bRegion = false;
		for (INT_PTR k = 0; k < arrLines.GetSize(); ++k)
			bRegion = bRegion || arrLines[k].Find(strRegion) >= 0;
		EXPECT_TRUE(bRegion) << what << " " << (LPCTSTR)strRegion;
		for (long nRow : {0L, 1L})
		{
			// The flange on each side of the joint, as the girder gives it.
			const double t0 = pGir->GetThickFactByStation(dSta, nRow, FALSE), t1 = pGir->GetThickFactByStation(dSta, nRow, TRUE);
			const double b0 = pGir->GetWidthOnStation(dSta, nRow == 0, FALSE), b1 = pGir->GetWidthOnStation(dSta, nRow == 0, TRUE);
			if (t0 != t1 || b0 != b1)
				++nChanges;
			const double tSmall = t0 * b0 <= t1 * b1 ? t0 : t1, bSmall = t0 * b0 <= t1 * b1 ? b0 : b1;
			const std::string sfx = (nRow == 0) == bPositive ? "_CP" : "_TS";
			const std::string side = what + (nRow == 0 ? " upper" : " lower");
			EXPECT_EQ(number("FlangeT" + sfx), tSmall) << side;
			EXPECT_EQ(number("FlangeW" + sfx), bSmall) << side;
			EXPECT_EQ(map[nRow == 0 ? "Tf_UP" : "Tf_DN"], tSmall) << side;
			// Bolts required for the same flange force in both.
			EXPECT_NEAR(map[nRow == 0 ? "REQ_BOLTSU_UP" : "REQ_BOLTSU_DN"],
			            tSmall * bSmall * number("DesignFs" + sfx) / map["BOLT_ALLOW_STRESS"], 1e-6)
			    << side;
		}
	}
	EXPECT_GT(nChanges, 0);  // the sample's flanges change at some splices
}

// The net section (bolt holes out) belongs to the flange the moment puts in
// tension: the lower one at a sagging splice, the upper one at a hogging
// splice.  The sample has both kinds, and sagging splices whose two flanges
// have tensile stresses (the turnover and the restraint concrete), so the
// flanges' own stresses cannot tell which one it is.
TEST_F(TuSampleSplices, TheNetSectionBelongsToTheFlangeTheMomentPutsInTension)
{
	splice_net_section::ExpectNetSectionOnTheTensionFlange(m_pDM, m_pCalc, m_pBridge, m_doc.m_pGeneralBaseStd);
}
