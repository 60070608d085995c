// The weld chapter: the fillet size rows, the shear stress row, the whole
// sheet over the frame model's sections, and the support stiffener blocks.

#include "VelmoOutCalc/joint/tests/WeldBookFixture.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"

#include <Kelvo/FrameSection.h>
#include <Tabwerk/XLSheet.h>
#include <testsupport/ScratchDir.h>
#include "VelmoOutCalc/report/OutExcel.h"
#include <VelmoCalc/stress/AllowStress.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/crossmember/VStiff.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/steeltable/SteelSection.h>
#include <VelmoData/steeltable/SteelWeld.h>
#include <VelmoData/bridge/DararIzidurApp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace weld_chapter_test
{
using WeldChapter = weld_book::WeldBook;

TEST_F(WeldChapter, FilletSizeRows)
{
	struct Case
	{
		double dT, dTw, dUse, dMax, dMin;
		const char* szVerdict;
	} cases[] = {
	    {12.0, 9.0, 6.0, 9.0, 6.0, "OK"},  // thinner plate 8 mm or more: 6 mm floor
	    {30.0, 10.0, 8.0, 10.0, std::sqrt(60.0), "OK"},
	    {30.0, 7.0, 8.0, 7.0, std::sqrt(60.0), "NG"},  // no floor below 8 mm, the size above the web
	    {6.0, 6.0, 6.0, 6.0, std::sqrt(12.0), "OK"},
	    {40.0, 12.0, 8.0, 12.0, std::sqrt(80.0), "NG"},  // the size below √(2·t₂)
	    {12.0, 12.0, 12.0, 12.0, 6.0, "OK"},             // the size equal to the thinner plate
	};
	pWeld->m_nRow = 5;
	long i = 0;
	for (const Case& c : cases)
		pWeld->WriteFilletSizeRow(i++, c.dT, c.dT + 2.0, c.dTw, c.dUse, 6.0);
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
		EXPECT_EQ(Show("Q", 5 + i), c.szVerdict) << i;
		EXPECT_EQ(Show("B", 5 + i), "단면 - " + std::to_string(i + 1));
		++i;
	}
}

// A plate or a weld size that is not given is named in its cell and fails
// that weld's row; the other weld of the row keeps its check.
TEST_F(WeldChapter, FilletSizeRowNamesAMissingInputAndFails)
{
	pWeld->m_nRow = 5;
	pWeld->WriteFilletSizeRow(0, 12.0, 20.0, 9.0, 0.0, 7.0);
	pWeld->WriteFilletSizeRow(1, 0.0, 20.0, 9.0, 6.0, std::nan(""));
	pWeld->WriteFilletSizeRow(2, 12.0, 20.0, 0.0, 6.0, 7.0);
	xl.Recalculate();
	EXPECT_EQ(Show("O", 5), "Suse 없음");
	EXPECT_EQ(Show("Q", 5), "NG");
	EXPECT_EQ(Show("Y", 5), "OK");
	EXPECT_EQ(Show("E", 6), "tu 없음");
	EXPECT_EQ(Show("K", 6), "-");
	EXPECT_EQ(Show("Q", 6), "NG");
	EXPECT_EQ(Show("W", 6), "Suse 없음");
	EXPECT_EQ(Show("Y", 6), "NG");
	EXPECT_EQ(Show("I", 7), "tw 없음");
	EXPECT_EQ(Show("Q", 7), "NG");
	EXPECT_EQ(Show("Y", 7), "NG");
	const int nSheet = xl.GetActiveSheetIndex();
	for (int r = 4; r < 7; ++r)
		for (int c = 0; c < 27; ++c)
		{
			const CXLValue v = xl.GetBook()->GetValue(nSheet, r, c);
			EXPECT_FALSE(v.IsError()) << r << " " << c;
			EXPECT_FALSE(v.IsNumber() && !std::isfinite(v.m_dNumber)) << r << " " << c;
			EXPECT_FALSE(v.IsText() && v.m_strText.find("nan") != std::string::npos) << r << " " << c;
		}
}

// The size used is the girder's own fillet weld between the flange and the
// web as the design settings fix it, checked against both bounds of the
// plates it joins: a whole bridge welded at 8 mm fails on a 7 mm web (8 is
// more than the thinner plate) and on a 40 mm flange (√80 is more than 8),
// and the stress table takes the same size.
TEST_F(WeldChapter, SheetChecksTheGirdersOwnFilletSize)
{
	struct Case
	{
		long nOption;
		double dTl, dTw;
		double dUpperUse, dLowerUse;
		const char *szUpper, *szLower;
	} cases[] = {
	    {2, 24.0, 12.0, 7.0, 7.0, "OK", "OK"},
	    {3, 24.0, 7.0, 8.0, 8.0, "NG", "NG"},
	    {3, 40.0, 12.0, 8.0, 8.0, "OK", "NG"},
	};
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.nOption);
		dm.GetOwnGlobalOption()->SetDesignDimensionOfFilletWeld(c.nOption);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			pBridge->GetGirder(g)->GetFactChain(1, 0)->m_dThick = c.dTl;
			pBridge->GetGirder(g)->GetFactChain(2, 0)->m_dThick = c.dTw;
		}
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 1;
		pWeld->WriteFilletSize();
		pWeld->WriteWeldStress();
		xl.Recalculate();
		auto row = [&](const char* szName)
		{
			int nCol = 0, nRow = 0;
			section_sheet_probe::SplitCellRef(std::string(Ref(szName)), nCol, nRow);
			return (long)nRow;
		};
		ASSERT_GT(row("UPPER_SUSE_UP_0"), 0);
		EXPECT_DOUBLE_EQ(NumOf("UPPER_SUSE_UP_0"), c.dUpperUse);
		EXPECT_DOUBLE_EQ(NumOf("LOWER_SUSE_UP_0"), c.dLowerUse);
		EXPECT_DOUBLE_EQ(NumOf("TW_0"), c.dTw);
		EXPECT_EQ(Show("Q", row("UPPER_SUSE_UP_0")), c.szUpper);
		EXPECT_EQ(Show("Y", row("LOWER_SUSE_UP_0")), c.szLower);
		EXPECT_DOUBLE_EQ(NumOf("S_UPPER_0"), c.dUpperUse);
		EXPECT_DOUBLE_EQ(NumOf("S_LOWER_0"), c.dLowerUse);
	}
}

// A flange-to-web weld between different steels takes the weaker one's
// allowable shear: an SS400 web under the girders' flanges holds both
// passes to the SS400 value, where the flange steel alone gave more.
TEST_F(WeldChapter, StressTableTakesTheWeakerOfFlangeAndWeb)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	auto allowables = [&]() {
		EXPECT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 1;
		pWeld->WriteWeldStress();
		xl.Recalculate();
		return std::make_pair(NumOf("ANU_UPPER_0"), NumOf("ANU_LOWER_0"));
	};
	const auto before = allowables();
	const double dSS400 = CAllowStress(0, 0).GetAllowStress("SS400", pBridge->GetGirder(0)->GetFactChain(2, 0)->m_dThick);
	ASSERT_GT(dSS400, 0.0);
	ASSERT_GT(before.first, dSS400);
	ASSERT_GT(before.second, dSS400);
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		for (long i = 0; pBridge->GetGirder(g)->GetFactChain(2, i) != nullptr; ++i)
			pBridge->GetGirder(g)->GetFactChain(2, i)->m_strMaterial = "SS400";
	const auto after = allowables();
	EXPECT_EQ(after.first, dSS400);
	EXPECT_EQ(after.second, dSS400);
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
	// The upper weld's Q with the deck's first moment beside the flange's:
	// 7.12e6 + 2.0e7 = 2.712e7, υ = 600e3·2.712e7/(5e10·11.314) = 28.764.
	pWeld->WriteWeldStressRow("UPPER", 1, 600.0, 20.0, 400.0, 900.0, 5.0e10, 8.0, 110.0, 2.0e7);
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(NumOf("Q_UPPER_1"), 2.712e7);
	EXPECT_NEAR(NumOf("NU_UPPER_1"), 28.764, 1e-12);
}

// The slab's horizontal shear reaches the web through the upper flange's
// welds: on the composite girders of the fixture the upper weld's Q holds the
// slab's transformed area times its arm beside the flange's A·y, the lower
// weld's its flange's alone.  With the flange alone the composite axis, just
// below the slab, left the upper weld a small fraction of its shear.
TEST_F(WeldChapter, UpperWeldCarriesTheDeck)
{
	pWeld->m_nRow = 1;
	pWeld->WriteWeldStress();
	xl.Recalculate();
	auto num = [&](const char* szName, const char* szKey) {
		const std::string s = std::string(szName) + "_" + szKey + "_0";
		return NumOf(s.c_str());
	};
	auto flange = [&](const char* k) {
		return std::round(num("A", k) * (num("YVSU", k) - num("TU", k) / 2.0) * 1000.0) / 1000.0;
	};
	ASSERT_GT(flange("UPPER"), 0.0);
	EXPECT_GT(NumOf("Q_UPPER_0"), 5.0 * flange("UPPER"));
	EXPECT_NEAR(NumOf("Q_LOWER_0"), flange("LOWER"), 1e-6);
}

// A section modulus the analysis did not give (0 or nan) or a grade the
// shear table lacks: the cell names the missing input and the row fails,
// with no error or nan on the sheet.
TEST_F(WeldChapter, StressRowNamesAMissingInputAndFails)
{
	struct Case
	{
		double dIv, dAllow;
		const char* szCell;
		const char* szText;
	} cases[] = {
	    {0.0, 110.0, "U", "Iv 없음"},
	    {std::nan(""), 110.0, "O", "Iv 없음"},
	    {5.0e10, 0.0, "X", "υa 없음"},
	};
	pWeld->m_nRow = 7;
	long i = 0;
	for (const Case& c : cases)
		pWeld->WriteWeldStressRow("UPPER", i++, 600.0, 20.0, 400.0, 900.0, c.dIv, 8.0, c.dAllow);
	xl.Recalculate();
	const int nSheet = xl.GetActiveSheetIndex();
	for (long r = 0; r < (long)(sizeof(cases) / sizeof(cases[0])); ++r)
	{
		EXPECT_EQ(Show(cases[r].szCell, 7 + r), cases[r].szText) << r;
		EXPECT_EQ(Show("AA", 7 + r), "NG") << r;
		for (int c = 0; c < 30; ++c)
		{
			const CXLValue v = xl.GetBook()->GetValue(nSheet, 6 + r, c);
			EXPECT_FALSE(v.IsError()) << r << " " << c;
			EXPECT_FALSE(v.IsNumber() && !std::isfinite(v.m_dNumber)) << r << " " << c;
			EXPECT_FALSE(v.IsText() && v.m_strText.find("nan") != std::string::npos) << r << " " << c;
		}
	}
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
	    {true, 1200.0, 31.196, 31.196, "≤", "O.K"},   // equal to the allowable passes
	    {true, 1200.0, 30.0, 31.196, ">", "N.G"},
	    // An uplift loads the welds as much as a reaction of its size.
	    {true, -1200.0, 110.0, 31.196, "≤", "O.K"},
	    {true, -1200.0, 30.0, 31.196, ">", "N.G"},
	    {false, -1200.0, 20.0, 22.059, ">", "N.G"},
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

// A fillet size or stiffener count of 0 in the data, or a grade without an
// allowable shear: the block names the missing input and fails, with no
// division by zero and no allowable of 0.
TEST_F(WeldChapter, SupportBlockNamesAMissingInputAndFails)
{
	struct Case
	{
		bool bFillet;
		double dS;
		long nQty;
		double dAllow;
		const char* szCell;
		const char* szText;
	} cases[] = {
	    {true, 0.0, 2, 110.0, "O", "s 없음"},
	    {true, 8.0, 0, 110.0, "O", "보강재 없음"},
	    {false, 8.0, 0, 110.0, "O", "보강재 없음"},
	    {true, 8.0, 2, 0.0, "W", "υa 없음"},
	};
	for (const Case& c : cases)
	{
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 10;
		if (c.bFillet)
			pWeld->WriteStiffWeldFillet(1200.0, c.dS, c.nQty, 200.0, 16.0, 1700.0, c.dAllow);
		else
			pWeld->WriteStiffWeldFull(1200.0, c.nQty, 200.0, 16.0, 1700.0, c.dAllow);
		xl.Recalculate();
		const long rResult = c.bFillet ? 16 : 14;
		EXPECT_EQ(Show(c.szCell, rResult), c.szText) << c.szText;
		EXPECT_EQ(Show("AA", rResult), "N.G") << c.szText;
		const int nSheet = xl.GetActiveSheetIndex();
		for (int r = 9; r < 20; ++r)
			for (int col = 0; col < 30; ++col)
				EXPECT_FALSE(xl.GetBook()->GetValue(nSheet, r, col).IsError()) << c.szText << " " << r << " " << col;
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

// Every row of support stiffeners has a plate on each face of the web that
// carries one, welded along both edges: the block counts the plates (2 a
// row), as the stiffener chapter's bearing column does, and spreads the
// reaction over all their welds; a stiffener on one face only, either face,
// counts one plate a row and shows that plate.
TEST_F(WeldChapter, SupportBlockCountsThePlatesOnBothFaces)
{
	ASSERT_FALSE(vPier.empty());
	SetReaction(vPier[0], 1200.0, 0.0);
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)vPier[0]));
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* pGir = pBx->GetGirder();
	pBx->AddFlag(BX_JIJUMSTIFF);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	pGir->SetPOSAndEachPointer();
	CVStiff* pJs = pBx->GetJijumStiff();
	ASSERT_NE(pJs, nullptr);
	const long nRows = pGir->GetQtyJijumVStiffByBx(pBx);
	ASSERT_GT(nRows, 0);
	struct Case
	{
		bool bFirst, bSecond;
		long nPlates;
	} cases[] = {{true, true, 2 * nRows}, {true, false, nRows}, {false, true, nRows}};
	for (const Case& c : cases)
	{
		const bool bFace[2] = {c.bFirst, c.bSecond};
		for (int f = 0; f < 2; ++f)
		{
			pJs->m_dWidth[f] = bFace[f] ? 200.0 : 0.0;
			pJs->m_dThick[f] = bFace[f] ? 16.0 : 0.0;
		}
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 1;
		pWeld->WriteJijumStiffWeld(1);
		xl.Recalculate();
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_QTY"), (double)c.nPlates) << c.bFirst << c.bSecond;
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_W"), 200.0) << "the plate of the face that carries one";
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_T"), 16.0);
		const double dS = NumOf("DSTHICK"), dH = NumOf("VSTIFF_H");
		ASSERT_GT(dS, 0.0);
		ASSERT_GT(dH, 0.0);
		const double dNu = 1200.0e3 / (2.0 * c.nPlates * (dS / std::sqrt(2.0)) * dH);
		EXPECT_NEAR(NumOf("NU"), dNu, 1e-3) << c.bFirst << c.bSecond;
	}
}

// Each face's plate stands between its own cut-backs from the flanges: the
// block shows and checks the plate whose weld is the shortest, its width,
// thickness and weld length together, whichever face it stands on, and a
// stiffener on the second face only by that face's length.
TEST_F(WeldChapter, SupportBlockTakesTheWeldOfTheGoverningFace)
{
	ASSERT_FALSE(vPier.empty());
	SetReaction(vPier[0], 1200.0, 0.0);
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)vPier[0]));
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* pGir = pBx->GetGirder();
	pBx->AddFlag(BX_JIJUMSTIFF);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	pGir->SetPOSAndEachPointer();
	CVStiff* pJs = pBx->GetJijumStiff();
	ASSERT_NE(pJs, nullptr);
	const long nRows = pGir->GetQtyJijumVStiffByBx(pBx);
	const double h = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
	ASSERT_GT(h, 400.0);
	const struct
	{
		const char* szCase;
		double w0, t0, w1, t1;
		double g0[2], g1[2];
		double W, T, cut;
		long nPlates;
	} cases[] = {
	    {"second face shorter", 200, 16, 180, 14, {10, 10}, {60, 90}, 180, 14, 150, 2 * nRows},
	    {"first face shorter", 200, 16, 180, 14, {60, 90}, {10, 10}, 200, 16, 150, 2 * nRows},
	    {"second face only", 0, 0, 180, 14, {200, 200}, {35, 35}, 180, 14, 70, nRows},
	};
	for (const auto& k : cases)
	{
		pJs->m_dWidth[0] = k.w0, pJs->m_dThick[0] = k.t0, pJs->m_dWidth[1] = k.w1, pJs->m_dThick[1] = k.t1;
		pJs->m_dGap[0] = k.g0[0], pJs->m_dGap[1] = k.g0[1], pJs->m_dGap[2] = k.g1[0], pJs->m_dGap[3] = k.g1[1];
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 1;
		pWeld->WriteJijumStiffWeld(1);
		xl.Recalculate();
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_QTY"), (double)k.nPlates) << k.szCase;
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_W"), k.W) << k.szCase;
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_T"), k.T) << k.szCase;
		EXPECT_DOUBLE_EQ(NumOf("VSTIFF_H"), h - k.cut) << k.szCase;
		const double dS = NumOf("DSTHICK");
		ASSERT_GT(dS, 0.0);
		EXPECT_NEAR(NumOf("NU"), 1200.0e3 / (2.0 * k.nPlates * (dS / std::sqrt(2.0)) * (h - k.cut)), 1e-3) << k.szCase;
	}
}

// The support stiffener welds join the stiffeners to the web: their
// allowable shear is the weaker of the stiffener's steel and the web's, not
// the upper flange's.  An SS400 stiffener under stronger flanges, or an
// SS400 web beside a stronger stiffener, holds the block to the SS400 value.
TEST_F(WeldChapter, SupportBlockTakesTheWeakerOfStiffenerAndWeb)
{
	ASSERT_FALSE(vPier.empty());
	SetReaction(vPier[0], 1200.0, 0.0);
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)vPier[0]));
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* pGir = pBx->GetGirder();
	pBx->AddFlag(BX_JIJUMSTIFF);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	pGir->SetPOSAndEachPointer();
	CVStiff* pJs = pBx->GetJijumStiff();
	ASSERT_NE(pJs, nullptr);
	pJs->m_dWidth[0] = pJs->m_dWidth[1] = 200.0;
	pJs->m_dThick[0] = pJs->m_dThick[1] = 16.0;
	const double dTw = pGir->GetThickFactByStation(pBx->GetStation(), 2, FALSE);
	const double dSS400 = CAllowStress(0, 0).GetAllowStress("SS400", std::max(16.0, dTw));
	const double dFlange = CAllowStress(0, 0).GetAllowStress(pBx->GetFactChain(0, FALSE)->m_strMaterial, 16.0);
	ASSERT_GT(dSS400, 0.0);
	ASSERT_GT(dFlange, dSS400) << "the flanges' steel is stronger than SS400";

	auto allowable = [&]() {
		EXPECT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 1;
		pWeld->WriteJijumStiffWeld(1);
		xl.Recalculate();
		return NumOf("ANU");
	};
	dm.GetSteelSection()->SetSymbol(6, "SS400");
	EXPECT_DOUBLE_EQ(allowable(), CAllowStress(0, 0).GetAllowStress("SS400", 16.0)) << "SS400 stiffener";

	dm.GetSteelSection()->SetSymbol(6, pBx->GetFactChain(0, FALSE)->m_strMaterial);
	for (long i = 0; pGir->GetFactChain(2, i) != nullptr; ++i)
		pGir->GetFactChain(2, i)->m_strMaterial = "SS400";
	EXPECT_DOUBLE_EQ(allowable(), CAllowStress(0, 0).GetAllowStress("SS400", dTw)) << "SS400 web";
}

// The block checks the weld that joins the support stiffeners to the web:
// the weld standard's row for that pair says fillets or a full-penetration
// weld, and the fillet's leg is sized from the stiffener and the web, not
// from a flange joint or another stiffener, whatever member set (cross
// beam or bracing) stands at the support.
TEST_F(WeldChapter, SupportBlockChecksTheStiffenerToWebWeld)
{
	ASSERT_FALSE(vPier.empty());
	SetReaction(vPier[0], 1200.0, 0.0);
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)vPier[0]));
	ASSERT_NE(pBx, nullptr);
	CPlateGirderApp* pGir = pBx->GetGirder();
	pBx->AddFlag(BX_JIJUMSTIFF);
	pGir->SetLKPOS(LK_JIJUM_STIFF);
	pGir->SetPOSAndEachPointer();
	CVStiff* pJs = pBx->GetJijumStiff();
	ASSERT_NE(pJs, nullptr);
	pJs->m_dWidth[0] = pJs->m_dWidth[1] = 200.0;
	pJs->m_dThick[0] = pJs->m_dThick[1] = 16.0;
	const long nRow = dm.GetBridge()->GetIndexBaseWeld(6, 2, pBx);
	ASSERT_GE(nRow, 0);
	CSteelWeld* pTable = dm.GetSteelWeld();
	const double dLeg = std::trunc(pGir->GetSizeWeldFillet(pBx, 6, 2, 0));
	ASSERT_GT(dLeg, 0.0);

	for (bool bFillet : {true, false})
	{
		// Every other weld of the table the other way round.
		for (long i = 0; i < pTable->GetSize(); ++i)
			pTable->GetBaseWeldByIndex(i)->m_nWeldType = (i == nRow) == bFillet ? 0 : 1;
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pWeld->m_nRow = 1;
		pWeld->WriteJijumStiffWeld(1);
		xl.Recalculate();
		EXPECT_EQ(FindRow("L", "필렛용접 치수 s = ") > 0, bFillet) << bFillet;
		if (bFillet)
			EXPECT_DOUBLE_EQ(NumOf("DSTHICK"), dLeg);
		else
			EXPECT_DOUBLE_EQ(NumOf("PIC_DIM"), 2.0);
	}
}
}  // namespace weld_chapter_test

namespace weld_chapter_book_test
{
using WeldChapterBook = weld_book::WeldBook;

// The sheet as the driver prepares it (two-character columns) stays within
// the width a portrait page prints, the legend beside the stress figure
// too: the stage rule on one line ran to 536 pt, and the whole sheet
// printed smaller.
TEST_F(WeldChapterBook, SheetStaysWithinThePortraitPage)
{
	pWeld->WriteWeld();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	std::string where;
	EXPECT_LE(report_test::TextRunOn(xl, &where), sheet.GetPrintWidth()) << where;
	EXPECT_LE(report_test::UsedWidth(sheet), sheet.GetPrintWidth());
	EXPECT_GT(FindRow("N", "합성전 고정하중 전단력은 강재단면의 Qs/Is로:"), 0);
	EXPECT_GT(FindRow("P", "υ = {(S-Ss)·Q/Iv + Ss·Qs/Is} / Σa"), 0);
}

// The whole sheet with the picture book: each picture at the cell its
// labels are written around, and LibreOffice computing every formula cell
// of the sheet as Tabwerk did.
TEST_F(WeldChapterBook, PicturesOnTheirCellsAndLibreOfficeAgrees)
{
	CXLControl book(0);
	ASSERT_TRUE(book.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook12.dll", ""));
	pStd->GetVelmoOutExcel()->m_pPictureXL = &book;
	// A pier reaction and its support stiffeners.
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	ASSERT_FALSE(vPier.empty());
	SetReaction(vPier[0], 1200.0, -30.0);
	CPlateBasicIndex* pBx = calc->GetBxByJoint(pFEM->GetJoint((WORD)vPier[0]));
	ASSERT_NE(pBx, nullptr);
	pBx->AddFlag(BX_JIJUMSTIFF);
	pBx->GetGirder()->SetLKPOS(LK_JIJUM_STIFF);
	pBx->GetGirder()->SetPOSAndEachPointer();
	pBx->GetJijumStiff()->m_dWidth[0] = 200.0;
	pBx->GetJijumStiff()->m_dThick[0] = 16.0;

	pWeld->WriteWeld();
	pStd->GetVelmoOutExcel()->m_pPictureXL = nullptr;
	xl.Recalculate();

	const long rLabels = FindRow("F", "tu");
	ASSERT_GT(rLabels, 0);
	// The abutment block takes the girder's support stiffener nearest to
	// its station, here the pier's.
	const long rAbut = FindRow("B", "·교대부");
	const long rBlock = FindRow("B", "·교각부");
	ASSERT_GT(rAbut, 0);
	ASSERT_EQ(rBlock, rAbut + 10);
	EXPECT_EQ(Show("B", rAbut - 1), "나) 지점부 보강재 용접부 검토");
	struct Where
	{
		const char* szName;
		long nRow;
		int nCol;
	} where[] = {{"용접부응력검토1", rLabels, 1}, {"용접부응력검토", rLabels + 8, 1}, {"필렛용접", rAbut + 2, 2}, {"필렛용접", rBlock + 2, 2}};
	const auto& pics = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures;
	ASSERT_EQ(pics.size(), 4u);
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_EQ(pics[i].m_nRow, where[i].nRow - 1) << where[i].szName;
		EXPECT_EQ(pics[i].m_nCol, where[i].nCol) << where[i].szName;
		ASSERT_TRUE(pics[i].m_pPng && pics[i].m_pPng->size() > 100) << where[i].szName;
	}
	// The labels of the first picture and the formula beside it.
	EXPECT_EQ(Show("B", rLabels + 1), "s");
	EXPECT_EQ(Show("H", rLabels + 2), "Yvsu");
	EXPECT_EQ(Show("B", rLabels + 5), "tl");
	EXPECT_EQ(Show("D", rLabels + 6), "B");
	EXPECT_EQ(Show("L", rLabels + 1), "υ");
	CString strThick;
	strThick.Format("I%ld", rBlock + 3);
	EXPECT_DOUBLE_EQ(Num(strThick), NumOf("DSTHICK"));

	velmo_test::ScratchDir scratch("weld-book");
	ASSERT_TRUE(xl.SaveAs((scratch.Path() / "book.xlsx").string().c_str()));
	if (const char* szLook = std::getenv("VELMO_LOOK_DIR"))
		std::filesystem::copy_file(scratch.Path() / "book.xlsx", std::filesystem::path(szLook) / "j62b-weld.xlsx",
		                           std::filesystem::copy_options::overwrite_existing);
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "book.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	std::vector<std::vector<std::string>> rows;
	for (const auto& e : std::filesystem::directory_iterator(scratch.Path() / "out"))
		rows = report_test::ReadCsv(e.path());
	ASSERT_FALSE(rows.empty()) << log;
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	long nCompared = 0;
	for (int r = 0; r < sheet.GetRowCount(); ++r)
	{
		const CXLRow* pRow = sheet.FindRow(r);
		for (size_t c = 0; pRow && c < pRow->m_Cells.size(); ++c)
		{
			const CXLCellData& cell = pRow->m_Cells[c];
			if (!cell.m_pFormula)
				continue;
			ASSERT_GT(rows.size(), (size_t)r);
			ASSERT_GT(rows[r].size(), c) << "row " << r + 1;
			if (cell.m_Value.m_nType == CXLValue::Number)
			{
				// The CSV carries the shown text: compare with what the
				// cell's own number format gives, at its precision.
				const double ours = cell.m_Value.m_dNumber, theirs = std::atof(rows[r][c].c_str());
				EXPECT_NEAR(theirs, ours, 0.051 + 1e-3 * std::fabs(ours)) << "row " << r + 1 << " column " << c + 1;
			}
			else if (cell.m_Value.m_nType == CXLValue::Text)
			{
				EXPECT_EQ(rows[r][c], cell.m_Value.m_strText) << "row " << r + 1 << " column " << c + 1;
			}
			++nCompared;
		}
	}
	EXPECT_GT(nCompared, 40);
}
}  // namespace weld_chapter_book_test

namespace weld_chapter_driver_test
{
using WeldChapterDriver = weld_book::WeldBook;

// The driver's writer of the joint chapters, reached from a driver of the
// test's own.
class CWeldDriver : public CVelmoOutExcel
{
public:
	using CVelmoOutExcel::WritePart5;
};

// WritePart5 with only the weld chapter asked for: one sheet
// "5.2 용접부 검토" headed "5.2 용접부의 검토", every name found.
TEST_F(WeldChapterDriver, DriverWritesTheWeldSheet)
{
	CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	pOpt->m_nReportItemCheck[2] = 0;
	pOpt->m_nReportItemCheck[3] = 1;
	dm.GetCalcData()->SetFrameResultFlag(0, 1);
	SetReaction(vPier.at(0), 800.0, 0.0);
	CWeldDriver driver;
	driver.m_pOutCalcStd = pStd.get();
	driver.WritePart5(&xl);
	ASSERT_TRUE(xl.SetActiveSheet("5.2 용접부 검토"));
	EXPECT_EQ(Show("B", 1), "5.2 용접부의 검토");
	EXPECT_GT(FindRow("B", "② 하부 플랜지와 복부판"), 0);
	// After the chapter the writer keeps the pier search's result.
	EXPECT_EQ(pWeld->m_arrBxAbut.GetSize(), 0);
	EXPECT_EQ(pWeld->m_arrBxPier.GetSize(), 1);
	EXPECT_DOUBLE_EQ(pWeld->m_dMaxReaction, 800.0);
}
}  // namespace weld_chapter_driver_test

namespace weld_chapter_test
{
// The weld chapter of a continuous TU-girder bridge: the section moduli of
// the composite TU section come from its own keys.
class WeldChapterTU : public velmo_test::StressTUBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressTUBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pWeld = pStd->GetWeldingCheck();
		ASSERT_TRUE(xl.NewXL());
		pWeld->m_pXL = &xl;
		CFEMManage* pFEM = calc->GetModelingFemData(0);
		calc->GetModelingResult(0)->MakeJointResult(pFEM->GetJointSize());
	}
	void TearDown() override { CXLControl::RemoveTmpFiles(); }
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLWeldingCheck* pWeld = nullptr;
	CXLControl xl;
};

// A TU girder's stage rule, on one line 887 pt across, stands on three
// lines within the width a portrait page prints.
TEST_F(WeldChapterTU, StageRuleStaysWithinThePortraitPage)
{
	SetPostDeadAndLive(300.0, 200.0, -100.0);
	xl.SetCellWidth(0, 255, 2.0);
	xl.SetCellHeight(0, 65535, 22.5);
	pWeld->WriteWeld();
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex());
	std::string where;
	EXPECT_LE(report_test::TextRunOn(xl, &where), sheet.GetPrintWidth()) << where;
	EXPECT_LE(report_test::UsedWidth(sheet), sheet.GetPrintWidth());
}

TEST_F(WeldChapterTU, EveryCellOfTheSheetIsANumberOrAText)
{
	// A positive moment reads the section coefficients, a negative one the
	// section stresses.
	for (double dSign : {1.0, -1.0})
	{
	SetPostDeadAndLive(300.0 * dSign, 200.0 * dSign, -100.0 * dSign);
	ASSERT_TRUE(xl.NewXL());
	pWeld->WriteWeld();
	xl.Recalculate();
	// Every number shows in its cell at the sheet's widths (no "###").
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>());
	const int nSheet = xl.GetActiveSheetIndex();
	long nRows = 0;
	for (int r = 0; r < 400; ++r)
		for (int c = 0; c < 40; ++c)
		{
			const CXLValue v = xl.GetBook()->GetValue(nSheet, r, c);
			const std::string cell = std::string(CXLControl::GetCellStr(r, c));
			EXPECT_FALSE(v.IsError()) << cell << " " << xl.GetBook()->GetFormulaText(nSheet, r, c);
			if (v.IsNumber())
			{
				EXPECT_TRUE(std::isfinite(v.m_dNumber)) << cell << " " << xl.GetBook()->GetFormulaText(nSheet, r, c);
			}
			if (v.IsText())
			{
				EXPECT_EQ(v.m_strText.find("nan"), std::string::npos) << cell;
				nRows += v.m_strText.rfind("단면 - ", 0) == 0;
			}
		}
	EXPECT_GT(nRows, 2);
	}
}
}  // namespace weld_chapter_test
