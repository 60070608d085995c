// Frame sections found back on the bridge, by name, by plates and by the
// check points' records; influence values along a girder.

#include "VelmoCalc/tests/CalcFixture.h"

#include <gtest/gtest.h>

using namespace velmo_test;

namespace
{
class SectionLookup : public ::testing::Test
{
protected:
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CFemModelingCalc> fem;
	void SetUp() override
	{
		MakeSampleGirderBridge(dm, 90.0);
		GivePlates(dm);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		fem = std::make_unique<CFemModelingCalc>(&dm, calc.get());
		RunTransverse(dm, *calc);
		ASSERT_TRUE(fem->MakeFrameModeling());
	}
};
}  // namespace

TEST_F(SectionLookup, ByPlatesWithTheWebToFourDecimals)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CFrameSection* pSec = pFEM->GetFrameSection(1L);
	CDPoint size[3] = {CDPoint(pSec->m_dUFlangeW, pSec->m_dUFlangeT), CDPoint(pSec->m_dLFlangeW, pSec->m_dLFlangeT),
	                   CDPoint(pSec->m_dWebH + 0.00004, pSec->m_dWebT)};
	EXPECT_EQ(fem->GetFrameSectionByPrpty(pFEM, size, nullptr), pSec);
	const CString grades[3] = {pSec->m_szMatUFlange, pSec->m_szMatLFlange, pSec->m_szMatWeb};
	EXPECT_EQ(fem->GetFrameSectionByPrpty(pFEM, size, grades), pSec);
	const CString other[3] = {"X", pSec->m_szMatLFlange, pSec->m_szMatWeb};
	EXPECT_EQ(fem->GetFrameSectionByPrpty(pFEM, size, other), nullptr);
	size[0].x += 1e-9;  // the flanges must match exactly
	EXPECT_EQ(fem->GetFrameSectionByPrpty(pFEM, size, nullptr), nullptr);
}

TEST_F(SectionLookup, PositionOfASectionByName)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	// The cross-beam section (the last plain one) is met first at girder 0's first cross beam.
	long nCross = 0;
	for (long i = 0; i < pFEM->GetFrameSectionSize(); ++i)
		if (pFEM->GetFrameSection(i)->m_nKind == 1)
			nCross = i + 1;
	CString szName;
	szName.Format("%d", (int)nCross);
	long nG = -1;
	double dSta = 0.0;
	EXPECT_TRUE(fem->GetPositionBySectionName(szName, nG, dSta, 1));
	EXPECT_EQ(nG, 0);
	EXPECT_EQ(dSta, 10000.0);
	// Kind 0 looks through the check points; without any nothing is found.
	nG = -1;
	dSta = 5.0;
	EXPECT_FALSE(fem->GetPositionBySectionName("1", nG, dSta, 0));
	EXPECT_EQ(dSta, 5.0);
	// With a check point at 25,000 on girder 2, the section of its plates is found there.
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(2);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING);
	calc->m_vByundanInfo.resize(4);
	calc->m_vByundanInfo[2].push_back(CDanMyunProp(calc.get(), pBx));
	const CString szHere = fem->GetSectionNameByBx(pFEM, pBx, 0);
	nG = -1;
	EXPECT_TRUE(fem->GetPositionBySectionName(szHere, nG, dSta, 0));
	EXPECT_EQ(nG, 2);
	// The sample girder changes depth at its cross beams: the check
	// position is the point itself.
	EXPECT_EQ(dSta, 25000.0);
	nG = 1;
	dSta = 5.0;
	EXPECT_FALSE(fem->GetPositionBySectionName(szHere, nG, dSta, 0));
	EXPECT_EQ(nG, 1);
}

TEST_F(SectionLookup, StationOfANumberedSection)
{
	long nSide = 7;
	// Fewer than two records: the given station, the side unchanged.
	EXPECT_EQ(fem->GetStationSecJewon(1, 0, 30000.0, nSide), 30000.0);
	EXPECT_EQ(nSide, 7);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	calc->m_vByundanInfo.resize(4);
	for (double s : {25000.0, 40000.0})
	{
		CDanMyunProp rec(calc.get(), pGir->GetBxByStation(s, BX_CROSSBEAM_VBRACING));
		rec.m_JewonRight.m_nIndex = 4;
		rec.m_JewonRight.m_bUsed = 1;
		calc->m_vByundanInfo[0].push_back(rec);
	}
	// Section 5 is the first record's; the deeper (larger I33) pier section
	// decides the side: the station of the first record, side 1.
	EXPECT_EQ(fem->GetStationSecJewon(5, 0, 30000.0, nSide), 25000.0);
	EXPECT_EQ(nSide, 1);
	EXPECT_EQ(fem->GetStationSecJewon(3, 0, 30000.0, nSide), 30000.0);
}

// A section used only on the left of the girder's last record holds the
// girder's last stretch: its plates are read at an end of that stretch, on
// the stretch's side, never at the station it is given (before, the search
// stopped one record short and handed that station back, side unchanged).
TEST_F(SectionLookup, StationOfASectionOnlyInTheLastStretch)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	const std::vector<double> at =
	    SetSectionRecords(*calc, pGir, {{25000.0, -1, 2, false}, {40000.0, 2, 3, true}, {60000.0, 3, -1, true}});
	ASSERT_LT(at[1], at[2]);
	const double dGiven = (at[1] + at[2]) / 2.0 + 123.0;
	long nSide = 7;
	const double d = fem->GetStationSecJewon(4, 0, dGiven, nSide);
	EXPECT_TRUE((d == at[1] && nSide == 1) || (d == at[2] && nSide == -1)) << d << " side " << nSide;
	// The stretch before it is still section 3's, and a section no record
	// uses still hands the given station back.
	nSide = 7;
	const double d3 = fem->GetStationSecJewon(3, 0, dGiven, nSide);
	EXPECT_TRUE((d3 == at[0] && nSide == 1) || (d3 == at[1] && nSide == -1)) << d3 << " side " << nSide;
	nSide = 7;
	EXPECT_EQ(fem->GetStationSecJewon(6, 0, dGiven, nSide), dGiven);
	EXPECT_EQ(nSide, 7);
}

TEST_F(SectionLookup, InfluenceValuesAlongAGirder)
{
	EXPECT_EQ(fem->GetValueOfInfK(0, 30000.0), 0.0);
	// The stresses take a girder without an influence-line model as
	// statically determinate.
	double dK = 0.0;
	EXPECT_FALSE(fem->GetInfluenceK(0, 30000.0, dK));
	EXPECT_EQ(dK, 1.0);
	calc->MakeInfluenceFemData(4);
	CFEMManage* pInf = calc->GetInfluenceFemData(1);
	for (int j = 0; j < 7; ++j)
		pInf->AddJoint((unsigned short)j, j * 1.0, 0.0, 0.0);
	for (int e = 0; e < 6; ++e)
		pInf->AddElement((unsigned short)e, (unsigned short)e, (unsigned short)(e + 1));
	// Element 1 (25,000 to 40,000): the moment 2 at its start, 8 at its end.
	double table[2][7] = {{0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 8.0, 0.0, 0.0, 0.0, 0.0}};
	pInf->SetElementData(0, 1, 2, table);
	double r = 0.0;
	EXPECT_EQ(fem->GetElemNoAndRatioAtInfK(1, 30000.0, r), 1);
	EXPECT_NEAR(r, 1.0 / 3.0, 1e-12);
	EXPECT_NEAR(fem->GetValueOfInfK(1, 30000.0), 4.0, 1e-12);
	EXPECT_TRUE(fem->GetInfluenceK(1, 30000.0, dK));
	EXPECT_NEAR(dK, 4.0, 1e-12);
	EXPECT_EQ(fem->GetValueOfInfK(-1, 30000.0), 0.0);
	EXPECT_EQ(fem->GetValueOfInfK(2, 30000.0), 0.0);
	EXPECT_FALSE(fem->GetInfluenceK(2, 30000.0, dK));
	EXPECT_EQ(dK, 1.0);
}
