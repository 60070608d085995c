// The cross beams' web splice plates on the plate-girder samples: the check
// list's sheet 9 (3) and the report's connection chapter 7 (Web의 연결)
// judge the same two areas, the web's tw·H against the two plates' net
// section through one column of bolt holes, and the same shear stress on
// that net section, so the one cannot pass what the other fails
// (도로교설계기준 3.5.1.1: a splice plate's net section is not less than
// the member it joins).
#include "AnalysedSampleFixture.h"
#include "SampleSheetProbe.h"

#include "VelmoOutCalc/checklist/XLCheckListCrossBeam.h"
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include "VelmoCalc/design/DesignCrossBeamJoint.h"
#include "VelmoCalc/design/DesignWebJoint.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Tabwerk/XLControl.h>

#include <memory>
#include <string>

namespace
{
using sample_sheet_probe::Number;
using section_sheet_probe::NumberAt;
using section_sheet_probe::ShowAt;

// What a web splice side shows: the web's area, the plates' area against
// it, their shear stress and the verdict on the plates.
struct SWebSide
{
	double dWeb = 0.0, dPlates = 0.0, dShear = 0.0;
	bool bPass = false;
};

// The chapter's web splice block of end nEnd written on a sheet of its own
// (after the flange splices it takes its shear from) and recalculated.
SWebSide ChapterSide(CVelmoOutCalcStd& std, CPlateBasicIndex* pBx, long nEnd)
{
	CVelmoOutCalcXL* pCalcXL = std.GetVelmoOutCalcXL();
	CXLDesignCrossBeam* w = std.GetDesignCrossBeam();
	CXLControl xl;
	EXPECT_TRUE(xl.NewXL());
	w->m_pXL = &xl;
	w->m_nRow = 5;
	pCalcXL->ClearCellNames();
	w->WriteUpperFlangeSplice(pBx);
	w->WriteLowerFlangeSplice(pBx);
	const long R = w->m_nRow;
	w->WriteWebSplice(pBx, nEnd);
	w->m_pXL = nullptr;
	xl.Recalculate();
	SWebSide s;
	s.dWeb = Number(pCalcXL, xl, "dAw");
	s.dPlates = Number(pCalcXL, xl, "dAsn") * Number(pCalcXL, xl, "dTsUse");
	s.dShear = Number(pCalcXL, xl, "dv");
	s.bPass = ShowAt(xl, "AF", R + 44) == "O.K";
	return s;
}

// The check list's kind-3 block of the cross beam, its left (nEnd 1) or
// right web side: 필요단면적 and 사용단면적 over the wide value, the shear
// stress and the shear half's verdict below.
SWebSide CheckListSide(CVelmoOutCalcStd& std, CPlateBasicIndex* pBx, long nEnd)
{
	CXLCheckListCrossBeam* pSheet = std.GetXLCheckListCrossBeam();
	CXLControl xl;
	EXPECT_TRUE(xl.NewXL());
	pSheet->m_pXL = &xl;
	pSheet->m_nRow = 5;
	std.GetVelmoOutCalcXL()->ClearCellNames();
	const long T = pSheet->m_nRow;
	pSheet->WriteCrossBeamJointRow(pBx, "CR");
	pSheet->m_pXL = nullptr;
	xl.Recalculate();
	const bool bLeft = nEnd == 1;
	const std::string wide = bLeft ? "U" : "AF", value = bLeft ? "Z" : "AK";
	SWebSide s;
	EXPECT_EQ(ShowAt(xl, bLeft ? "U" : "AF", T + 13), "휨응력");
	s.dWeb = NumberAt(xl, wide + std::to_string(T + 8));
	s.dPlates = NumberAt(xl, wide + std::to_string(T + 9));
	s.dShear = NumberAt(xl, value + std::to_string(T + 10));
	s.bPass = ShowAt(xl, value.c_str(), T + 12) == "O.K";
	return s;
}

// Every spliced web end of every cross beam: the chapter's areas, shear
// stress and verdict are the check list's.  Returns the ends compared.
long CompareCrossBeamWebSplices(CDataManage* pDM, CVelmoCalcStd* pCalc, CDararIzidurApp* pBridge)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(pDM, pCalc, nullptr);
	CVelmoOutCalcXL::SetDialogState(0, FALSE);
	long nCompared = 0;
	for (long g = 0; g + 1 < pBridge->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(pBridge->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx; pBx = finder.GetBxNext())
		{
			CSection* pSec = pBx->GetSection();
			if (!pSec || !pSec->GetCrossBeam())
				continue;
			const CDesignCrossBeamJoint joint(pCalc, pBx);
			for (long nEnd = 1; nEnd <= 2; ++nEnd)
			{
				const CDesignWebJoint* p = nEnd == 1 ? joint.m_pLeftWebJoint : joint.m_pRightWebJoint;
				if (!p || p->m_nJointType != CDesignWebJoint::TYPE_PLATE)
					continue;
				const SWebSide c = ChapterSide(*pStd, pBx, nEnd);
				const SWebSide l = CheckListSide(*pStd, pBx, nEnd);
				const std::string what = "G" + std::to_string(g + 1) + " STA " +
				                         std::to_string((long)pBx->GetStation()) + " end " + std::to_string(nEnd);
				EXPECT_NEAR(l.dWeb, c.dWeb, 0.01) << what;
				EXPECT_NEAR(l.dPlates, c.dPlates, 0.01) << what;
				EXPECT_NEAR(l.dPlates, p->m_dPlateNetArea, 0.01) << what;
				EXPECT_LT(l.dPlates, p->m_dPlateArea) << what;
				EXPECT_NEAR(l.dShear, c.dShear, 1e-6) << what;
				// A side whose net section falls short fails in both.
				if (c.dPlates < c.dWeb)
				{
					EXPECT_FALSE(c.bPass) << what;
					EXPECT_FALSE(l.bPass) << what;
				}
				++nCompared;
			}
		}
	}
	CVelmoOutCalcXL::SetDialogState(0, TRUE);
	return nCompared;
}

class PlateSampleCrossBeamWebSplice : public AnalysedSampleFixture
{
protected:
	PlateSampleCrossBeamWebSplice() : AnalysedSampleFixture("sample-plate.brp", "plate sample cross beam web splice") {}
};

class CurvedSampleCrossBeamWebSplice : public AnalysedSampleFixture
{
protected:
	CurvedSampleCrossBeamWebSplice()
	    : AnalysedSampleFixture("sample-curved.brp", "curved sample cross beam web splice")
	{
	}
};
}  // namespace

// Sample A's intermediate cross beams: web 976 × 12 = 11,712 mm²; plates
// 2 × 880 × 12, M22 bolts (holes of 25) in 11 rows: 12·2·(880 − 11·25) =
// 14,520 mm² net, where the check list showed the gross 21,120.
TEST_F(PlateSampleCrossBeamWebSplice, ReportAndCheckListJudgeTheSameNetSection)
{
	EXPECT_GT(CompareCrossBeamWebSplices(m_pDM, m_pCalc, m_pBridge), 0);
	CPlateBxFinder finder(m_pBridge->GetGirder(0));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	while (pBx && !(pBx->GetSection() && pBx->GetSection()->GetCrossBeam()))
		pBx = finder.GetBxNext();
	ASSERT_NE(pBx, nullptr);
	auto pStd = std::make_unique<CVelmoOutCalcStd>(m_pDM, m_pCalc, nullptr);
	const SWebSide l = CheckListSide(*pStd, pBx, 1);
	EXPECT_NEAR(l.dWeb, 976.0 * 12.0, 1e-6);
	EXPECT_NEAR(l.dPlates, 12.0 * 2.0 * (880.0 - 11.0 * 25.0), 1e-6);
}

TEST_F(CurvedSampleCrossBeamWebSplice, ReportAndCheckListJudgeTheSameNetSection)
{
	EXPECT_GT(CompareCrossBeamWebSplices(m_pDM, m_pCalc, m_pBridge), 0);
}
