// The weld chapter: the fillet size rows, the shear stress row, the whole
// sheet over the frame model's sections, and the support stiffener blocks.

#include "VelmoOutCalc/joint/tests/WeldBookFixture.h"

#include <Kelvo/FrameSection.h>
#include <VelmoData/crossmember/VStiff.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>

namespace weld_chapter_test
{
using WeldChapter = weld_book::WeldBook;

TEST_F(WeldChapter, FilletSizeRows)
{
	struct Case
	{
		double dT, dTw, dMax, dMin, dUse;
		const char* szVerdict;
	} cases[] = {
	    {12.0, 9.0, 9.0, 6.0, 6.0, "OK"},        // thinner plate 8 mm or more: 6 mm floor
	    {30.0, 10.0, 10.0, std::sqrt(60.0), 8.0, "OK"},
	    {30.0, 7.0, 7.0, std::sqrt(60.0), 8.0, "NG"},  // no floor below 8 mm, Suse above Smax
	    {6.0, 6.0, 6.0, std::sqrt(12.0), 6.0, "OK"},
	};
	pWeld->m_nRow = 5;
	long i = 0;
	for (const Case& c : cases)
		pWeld->WriteFilletSizeRow(i++, c.dT, c.dT + 2.0, c.dTw);
	EXPECT_EQ(pWeld->m_nRow, 5 + i);
	xl.Recalculate();
	i = 0;
	for (const Case& c : cases)
	{
		CString strMax, strMin, strUse;
		strMax.Format("UPPER_S_MAX_%ld", i);
		strMin.Format("UPPER_S_MIN_%ld", i);
		strUse.Format("UPPER_SUSE_UP_%ld", i);
		EXPECT_NEAR(Num(Ref(strMax)), c.dMax, 1e-9) << i;
		EXPECT_NEAR(Num(Ref(strMin)), c.dMin, 1e-9) << i;
		EXPECT_DOUBLE_EQ(Num(Ref(strUse)), c.dUse) << i;
		EXPECT_DOUBLE_EQ(CXLWeldingCheck::GetUseFilletSize(c.dT, c.dTw), c.dUse);
		EXPECT_EQ(Show("Q", 5 + i), c.szVerdict) << i;
		EXPECT_EQ(Show("B", 5 + i), "단면 - " + std::to_string(i + 1));
		++i;
	}
}

TEST_F(WeldChapter, StressRow)
{
	pWeld->m_nRow = 7;
	pWeld->WriteWeldStressRow("UPPER", 0, 600.0, 20.0, 400.0, 900.0, 5.0e10, 8.0, 110.0);
	pWeld->WriteWeldStressRow("LOWER", 0, 600.0, 20.0, 400.0, 900.0, 5.0e10, 8.0, 7.0);
	EXPECT_EQ(pWeld->m_nRow, 9);
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(NumOf("A_UPPER_0"), 8000.0);
	EXPECT_DOUBLE_EQ(NumOf("Q_UPPER_0"), 7.12e6);
	EXPECT_EQ(Show("M", 7), "7.1E+06");
	EXPECT_NEAR(NumOf("SIGMAA_UPPER_0"), 11.314, 1e-12);
	EXPECT_NEAR(NumOf("NU_UPPER_0"), 7.552, 1e-12);
	EXPECT_EQ(Show("AA", 7), "OK");
	EXPECT_EQ(Show("AA", 8), "NG");
	EXPECT_EQ(Show("A", 8), "단면 - 1");
}

TEST_F(WeldChapter, SheetSkipsOtherSectionsAndNumbersEachTable)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	long nGirderSections = 0;
	for (long n = 0; n < pFEM->GetFrameSectionSize(); ++n)
		nGirderSections += pFEM->GetFrameSection(n)->m_nKind == 0;
	ASSERT_GE(nGirderSections, 2);
	auto rowsOf = [&](const char* szFrom, const char* szCol)
	{
		const long r0 = FindRow("B", szFrom);
		long n = 0;
		for (long r = r0 + 1; r < r0 + 60 && FindRow(szCol, "단면 - " + std::to_string(n + 1), r, r) == r; ++r)
			++n;
		return n;
	};
	// The first girder section made a variable section: one row fewer, the
	// numbering closes up.
	for (const bool bSkip : {false, true})
	{
		if (bSkip)
		{
			for (long n = 0; n < pFEM->GetFrameSectionSize(); ++n)
				if (pFEM->GetFrameSection(n)->m_nKind == 0)
				{
					pFEM->GetFrameSection(n)->m_nKind = 5;
					break;
				}
			ASSERT_TRUE(xl.NewXL());
		}
		pWeld->WriteWeld();
		xl.Recalculate();
		EXPECT_EQ(Show("B", 1), "5.2 용접부의 검토");
		const long nExpected = nGirderSections - (bSkip ? 1 : 0);
		const long rFillet = FindRow("B", "1) 필렛용접 치수 검토");
		ASSERT_GT(rFillet, 0);
		EXPECT_EQ(Show("B", rFillet + 4), "단면 - 1");
		EXPECT_EQ(Show("B", rFillet + 3 + nExpected), "단면 - " + std::to_string(nExpected));
		EXPECT_EQ(Show("B", rFillet + 4 + nExpected), "");
		const long rUpper = FindRow("B", "① 상부 플랜지와 복부판");
		const long rLower = FindRow("B", "② 하부 플랜지와 복부판");
		ASSERT_GT(rUpper, 0);
		EXPECT_EQ(Show("A", rUpper + 3), "단면 - 1");
		EXPECT_EQ(Show("A", rLower + 3), "단면 - 1");
		EXPECT_EQ(rLower, rUpper + 3 + nExpected + 1);
		EXPECT_EQ(Show("A", rUpper + 2 + nExpected), "단면 - " + std::to_string(nExpected));
		(void)rowsOf;
	}
}

TEST_F(WeldChapter, SupportBlockLayouts)
{
	struct Case
	{
		bool bFillet;
		double dP, dAllow, dNu;
		const char* szRel;
		const char* szVerdict;
	} cases[] = {
	    {true, 1200.0, 110.0, 31.196, "≤", "O.K"},
	    {false, 1200.0, 110.0, 22.059, "≤", "O.K"},
	    {true, 1200.0, 31.196, 31.196, "≤", "N.G"},   // equal to the allowable fails
	    {true, 1200.0, 30.0, 31.196, ">", "N.G"},
	    {true, -1200.0, 110.0, -31.196, "≤", "O.K"},  // an uplift always passes
	};
	for (const Case& c : cases)
	{
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 10;
		if (c.bFillet)
			pWeld->WriteStiffWeldFillet(c.dP, 8.0, 2, 200.0, 16.0, 1700.0, c.dAllow);
		else
			pWeld->WriteStiffWeldFull(c.dP, 2, 200.0, 16.0, 1700.0, c.dAllow);
		EXPECT_EQ(pWeld->m_nRow, 19);
		xl.Recalculate();
		EXPECT_NEAR(NumOf("NU"), c.dNu, 1e-9) << c.dP << " " << c.bFillet;
		const long rResult = c.bFillet ? 16 : 14;
		EXPECT_EQ(Show("T", rResult), c.szRel);
		EXPECT_EQ(Show("AA", rResult), c.szVerdict);
		if (c.bFillet)
		{
			EXPECT_NEAR(NumOf("ATHICK"), 8.0 / std::sqrt(2.0), 1e-12);
			EXPECT_EQ(Show("I", 12), "8");
		}
		else
			EXPECT_EQ(Show("G", 12), "7");
		EXPECT_EQ(Show("B", 10), "Rmax");
	}
}

TEST_F(WeldChapter, SupportBlocksOfTheChapter)
{
	ASSERT_FALSE(vPier.empty());
	SetReaction(vPier[0], 1200.0, 0.0);
	// Without abutment results the abutment search still finds its first
	// joint (all zero); take the abutments out of the model's supports.
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	for (long j : vAbut)
		pFEM->GetJoint((WORD)j)->m_nKind &= ~4L;

	// One support stiffener pair, 200 x 16, on the governing pier.
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)vPier[0]));
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* pGir = pBx->GetGirder();
	pWeld->m_nRow = 1;
	pWeld->WriteJijumStiffWeld(1);
	EXPECT_EQ(pWeld->m_nRow, 1) << "no stiffener at the support: no block";
	pBx->AddFlag(BX_JIJUMSTIFF);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	pGir->SetPOSAndEachPointer();
	CVStiff* pJs = pBx->GetJijumStiff();
	ASSERT_NE(pJs, nullptr);
	pJs->m_dWidth[0] = pJs->m_dWidth[1] = 200.0;
	pJs->m_dThick[0] = pJs->m_dThick[1] = 16.0;

	pWeld->WriteJijumStiffWeld(0);
	EXPECT_EQ(pWeld->m_nRow, 1);
	pWeld->WriteJijumStiffWeld(1);
	xl.Recalculate();
	EXPECT_EQ(Show("B", 1), "·교각부");
	EXPECT_EQ(FindRow("B", "나) 지점부 보강재 용접부 검토"), 0);
	EXPECT_EQ(Show("B", 2), "Rmax");
	EXPECT_DOUBLE_EQ(NumOf("MAX_REACTION"), 1200.0);
	EXPECT_EQ(pWeld->m_nRow, 2 + 9);
	EXPECT_EQ(pWeld->m_arrBxPier.GetSize(), 1);
	EXPECT_DOUBLE_EQ(NumOf("VSTIFF_W"), 200.0);
	EXPECT_DOUBLE_EQ(NumOf("VSTIFF_T"), 16.0);
	EXPECT_GT(NumOf("VSTIFF_H"), 0.0);
	EXPECT_GT(NumOf("NU"), 0.0);
}
}  // namespace weld_chapter_test
