// The web splice plates' net section against the web's on the plate-girder
// samples: the check list's sheet 6 and the report's splice chapter (5.1 ③)
// show the same two areas for every bolted splice, so the one cannot pass
// what the other fails.  The rule (도로교설계기준 3.5.1.1, 강도로교 상세부
// 설계지침): the plates on both faces, through the holes of one bolt line
// across the web, give at least the web's net section through the same line.
#include "AnalysedSampleFixture.h"
#include "SampleSheetProbe.h"

#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
struct SWebAreas
{
	double dRequired = 0.0, dProvided = 0.0;
	std::string strVerdict;  // the web plates' 판정
};

// The check list's web plate areas of splice h of girder g: the block
// titled "SP h+1 (Gg+1)", its 필요단면적 and 사용단면적 rows.
SWebAreas CheckListAreas(CXLControl& xl, long g, long h)
{
	SWebAreas a;
	CString strTitle;
	strTitle.Format("SP %ld (G%ld)", h + 1, g + 1);
	for (long r = 1; r < 4000; ++r)
	{
		if (section_sheet_probe::ShowAt(xl, "B", r) != std::string(strTitle))
			continue;
		EXPECT_EQ(section_sheet_probe::ShowAt(xl, "E", r + 7), "필요단면적");
		a.dRequired = section_sheet_probe::NumberAt(xl, "X" + std::to_string(r + 7));
		a.dProvided = section_sheet_probe::NumberAt(xl, "X" + std::to_string(r + 8));
		a.strVerdict = section_sheet_probe::ShowAt(xl, "X", r + 11);
		return a;
	}
	ADD_FAILURE() << "no check list block " << strTitle.GetString();
	return a;
}

// The chapter's verdict on the plates' net area, beside its Asn.
std::string ChapterVerdict(CVelmoOutCalcXL* pCalcXL, CXLControl& xl)
{
	int nCol = 0, nRow = 0;
	section_sheet_probe::SplitCellRef(std::string(pCalcXL->GetCellRef("WEBNET_ASN")), nCol, nRow);
	return section_sheet_probe::ShowAt(xl, "T", nRow);
}

// Every listed bolted splice: the chapter's net areas are the check list's,
// and where the plates fall short of the web both fail them.  Returns the
// number of splices compared; the first one's figures in pFirst.
long CompareWebAreas(CDataManage* pDM, CVelmoCalcStd* pCalc, CDararIzidurApp* pBridge, SWebAreas* pFirst = nullptr)
{
	auto pStd = std::make_unique<CVelmoOutCalcStd>(pDM, pCalc, nullptr);
	CXLControl list;
	EXPECT_TRUE(list.NewXL());
	CXLCheckListSection* pSheet = pStd->GetXLCheckListSection();
	pSheet->m_pXL = &list;
	pSheet->WriteSpliceCheck();
	pSheet->m_pXL = nullptr;

	CVelmoOutCalcXL* pCalcXL = pStd->GetVelmoOutCalcXL();
	const CVectorArray all = pDM->GetCalcData()->GetSectionSpliceList();
	long nCompared = 0;
	for (INT_PTR i = 0; i < all.GetSize(); ++i)
	{
		const CVector entry = all.GetAt(i);
		const long nG = (long)entry.x;
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		long h = -1;
		for (long k = 0; k < pGir->GetQtySplice(0) && h < 0; ++k)
		{
			CPlateBasicIndex* pBx = pGir->GetBxBySpliceNoSPType(k);
			if (pBx && std::fabs(pBx->GetStation() - entry.y) < 0.5)
				h = k;
		}
		if (h < 0)
			continue;
		CXLControl xl;
		sample_sheet_probe::WriteSpliceChapter(pDM, *pStd, entry, xl);
		const SWebAreas a = CheckListAreas(list, nG, h);
		const std::string what = "G" + std::to_string(nG + 1) + " SP " + std::to_string(h + 1);
		EXPECT_NEAR(sample_sheet_probe::Number(pCalcXL, xl, "WEBNET_AWN"), a.dRequired, 0.01) << what;
		EXPECT_NEAR(sample_sheet_probe::Number(pCalcXL, xl, "WEBNET_ASN"), a.dProvided, 0.01) << what;
		const bool bShort = a.dProvided < a.dRequired;
		EXPECT_EQ(ChapterVerdict(pCalcXL, xl), bShort ? "∴ N.G" : "∴ O.K") << what;
		if (bShort)
		{
			EXPECT_EQ(a.strVerdict, "N.G") << what;
		}
		if (pFirst && nCompared == 0)
		{
			*pFirst = a;
			pFirst->strVerdict = ChapterVerdict(pCalcXL, xl);
		}
		++nCompared;
	}
	return nCompared;
}

class PlateSampleWebSplice : public AnalysedSampleFixture
{
protected:
	PlateSampleWebSplice() : AnalysedSampleFixture("sample-plate.brp", "plate sample web splice") {}
};

class CurvedSampleWebSplice : public AnalysedSampleFixture
{
protected:
	CurvedSampleWebSplice() : AnalysedSampleFixture("sample-curved.brp", "curved sample web splice") {}
};
}  // namespace

// Sample A's first splice by hand: web 1952 × 24 (SM490), two shear plates
// 1780 × 14 alone (as the splice step sizes them), M22 bolts (holes of 25)
// in 18 rows.  The web keeps 24·(1952 − 18·25) = 36,048 mm², the plates
// 2·14·(1780 − 18·25) = 37,240 mm²: at least the web's, O.K in both (the
// step's old 10 mm plates gave 26,600 mm², N.G).  (The gross areas the
// check list compared before, 46,848 against 35,600, are of no section the
// force passes through.)
TEST_F(PlateSampleWebSplice, ReportAndCheckListJudgeTheSameNetAreas)
{
	SWebAreas first;
	EXPECT_GT(CompareWebAreas(m_pDM, m_pCalc, m_pBridge, &first), 0);
	EXPECT_NEAR(first.dRequired, 24.0 * (1952.0 - 18.0 * 25.0), 1e-6);
	EXPECT_NEAR(first.dProvided, 2.0 * 14.0 * (1780.0 - 18.0 * 25.0), 1e-6);
	EXPECT_EQ(first.strVerdict, "∴ O.K");
}

TEST_F(CurvedSampleWebSplice, ReportAndCheckListJudgeTheSameNetAreas)
{
	EXPECT_GT(CompareWebAreas(m_pDM, m_pCalc, m_pBridge), 0);
}
