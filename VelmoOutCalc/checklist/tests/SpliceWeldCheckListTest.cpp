// The check-list sheets of the field splices and of the flange-to-web welds,
// read back from the written book.
#include "VelmoOutCalc/checklist/tests/SectionCheckListFixture.h"
#include "VelmoOutCalc/joint/tests/SpliceBookFixture.h"
#include "VelmoOutCalc/report/tests/NumberWidths.h"

#include <Entravo/framework/GeneralBaseStd.h>
#include <Entravo/stressout/PlateStressOut.h>

#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/GlobarOption.h>
#include <VelmoData/crossmember/PlateFactChain.h>
#include <VelmoData/girder/PlateSplice.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace checklist_section
{
// Gives girder g n bolted splices; the others of the girder become welded.
inline void KeepBoltedSplices(CPlateGirderApp* pGir, long n)
{
	for (long i = 0; i < pGir->GetQtySplice(2); ++i)
		pGir->GetSplice(i)->m_bSpliceBolt = i < n ? 1 : 0;
}

TEST_F(SectionCheckListSheet, SpliceSheetWithoutBoltedSplicesSaysSo)
{
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		KeepBoltedSplices(dm.GetBridge()->GetGirder(g), 0);
	pSheet->WriteSpliceCheck();
	EXPECT_EQ(Shown("A1"), "구조계산 CHECK LIST");
	EXPECT_EQ(Shown("A2"), "6.현장이음검토");
	EXPECT_EQ(Shown("A3"), " 현장 이음이 없습니다.");
	EXPECT_EQ(Sheet().GetRowCount(), 3);
}

TEST_F(SectionCheckListSheet, SpliceBlocksFollowEachOtherSixteenRowsApart)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	GiveSplices(0, 3);
	ASSERT_EQ(pBridge->GetGirder(0)->GetQtySplice(2), 3);
	KeepBoltedSplices(pBridge->GetGirder(0), 3);
	KeepBoltedSplices(pBridge->GetGirder(1), 2);
	// Girder 3 has none: it says so, and girder 4 is still checked.
	KeepBoltedSplices(pBridge->GetGirder(2), 0);
	KeepBoltedSplices(pBridge->GetGirder(3), 1);
	pSheet->WriteSpliceCheck();
	EXPECT_EQ(Shown("A3"), " < Girder 1 >");
	EXPECT_EQ(RowsShowing(Col("B"), "SP 1 (G1)"), std::vector<int>{4});
	EXPECT_EQ(RowsShowing(Col("B"), "SP 2 (G1)"), std::vector<int>{20});
	EXPECT_EQ(RowsShowing(Col("B"), "SP 3 (G1)"), std::vector<int>{36});
	EXPECT_EQ(Shown("A52"), " < Girder 2 >");
	EXPECT_EQ(RowsShowing(Col("B"), "SP 1 (G2)"), std::vector<int>{53});
	EXPECT_EQ(RowsShowing(Col("B"), "SP 2 (G2)"), std::vector<int>{69});
	EXPECT_EQ(Shown("A85"), " < Girder 3 >");
	EXPECT_EQ(Shown("A86"), " 현장 이음이 없습니다.");
	EXPECT_EQ(Shown("A88"), " < Girder 4 >");
	EXPECT_EQ(RowsShowing(Col("B"), "SP 1 (G4)"), std::vector<int>{89});
	// The block's fixed texts and the web's required area from the girder.
	EXPECT_EQ(Shown("B5"), "구분");
	EXPECT_EQ(Shown("B6"), "볼트");
	EXPECT_EQ(Shown("E10"), "판정");
	EXPECT_EQ(Shown("B11"), "이음판");
	EXPECT_EQ(Shown("B16"), "모재");
	EXPECT_EQ(Shown("X17"), "인장플랜지의 모재응력에 대하여 검토");
	// Without the project's input steps the splice check gives no
	// allowables: the blocks name them and fail.
	EXPECT_EQ(Shown("AJ9"), "허용하중 없음");
	EXPECT_EQ(Shown("X10"), "N.G");
	EXPECT_EQ(Shown("Q15"), "N.G");
	EXPECT_GT(std::atof(Shown("X11").c_str()), 0.0);
}

// Both flanges of girder 1 thin and change their grade at its first splice:
// the plates before the joint are SM400, 4 mm thinner than the SM490 plates
// after it.  The splice is designed for the thinner plates, and the sheet
// judges their splice plates and base metal by SM400's 140 MPa (× R), as the
// text check and the report's splice chapter take that plate's own grade,
// not by the 190 MPa of the plates after the joint.
TEST_F(SectionCheckListSheet, SpliceOfAFlangeThinningWithItsGradeTakesTheThinnerPlatesGrade)
{
	dm.GetSteelBolt()->SetDataInit();
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	for (long s = 0; s < pGir->GetQtySplice(2); ++s)
		splice_book::GiveSpliceValues(pGir->GetSplice(s));
	CPlateBasicIndex* pBx = pGir->GetBxBySpliceNoSPType(0);
	ASSERT_NE(pBx, nullptr);
	for (long nRow : {0L, 1L})
	{
		pBx->AddFlag(nRow == 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE);
		const double dWidth = pGir->GetFactChain(nRow, 0)->m_dWidth, dThick = pGir->GetFactChain(nRow, 0)->m_dThick;
		pGir->MakeFactChain(2, nRow);
		pGir->SetLKPOS(nRow);
		for (long i = 0; i < 2; ++i)
		{
			pGir->GetFactChain(nRow, i)->m_dWidth = dWidth;
			pGir->GetFactChain(nRow, i)->m_dThick = dThick + 4.0 * i;
			pGir->GetFactChain(nRow, i)->m_strMaterial = i == 0 ? "SM400" : "SM490";
		}
	}
	pGir->SetPOSAndEachPointer();
	ASSERT_NE(pBx->GetFactChain(0, FALSE), pBx->GetFactChain(0, TRUE));
	CGeneralBaseStd input(&dm, calc.get());
	pStd->m_pGeneralBaseStd = &input;
	pSheet->WriteSpliceCheck();
	CStringArray arr;
	CPlateStressOut::Results map;
	CPlateStressOut(&input).SpliceCheckOutput(arr, 0, 0, map);
	pStd->m_pGeneralBaseStd = nullptr;
	const double R = map["HyR"];
	ASSERT_GT(R, 0.0);
	// Block SP 1 (G1) from row 4: the plates' allowables in row 14, the
	// tension flange's base metal in row 17.
	ASSERT_EQ(Shown("B4"), "SP 1 (G1)");
	EXPECT_NEAR(std::atof(Shown("J14").c_str()), 140.0 * R, 0.005) << Shown("J14");
	EXPECT_NEAR(std::atof(Shown("Q14").c_str()), 140.0 * R, 0.005) << Shown("Q14");
	long nBase = 0;
	for (const char* c : {"J17", "Q17"})
		if (!Shown(c).empty())
		{
			++nBase;
			EXPECT_NEAR(std::atof(Shown(c).c_str()), 140.0 * R, 0.005) << c << " " << Shown(c);
		}
	EXPECT_GT(nBase, 0);
}

class CheckListSpliceBlock : public SectionCheckListSheet
{
protected:
	SSpliceValues Values()
	{
		SSpliceValues v;
		v.dReqBolt[0] = 7.2;
		v.dUseBolt[0] = 8.0;
		v.dBoltActing[0] = 41000.0;
		v.dReqBolt[1] = 5.0;
		v.dUseBolt[1] = 6.0;
		v.dBoltActing[1] = 30000.0;
		v.dBoltAllow = 48000.0;
		v.dRbMax = 20000.0;
		v.dShearBolt = 10000.0;
		v.dWebCompose = 25000.0;
		v.dAreaRequired[0] = 5000.0;
		v.dAreaUsed[0] = 6000.0;
		v.dAreaRequired[1] = 5500.0;
		v.dAreaUsed[1] = 6200.0;
		v.dPlateStress[0] = 150.0;
		v.dPlateStress[1] = 160.0;
		v.dSafu = 190.0;
		v.dSafl = 190.0;
		v.dFlangeAllow[0] = v.dFlangeAllow[1] = 190.0;
		v.dWebAllow = 190.0;
		v.dBaseStress[1] = 175.25;
		v.dWebAreaRequired = 24000.0;
		v.dWebAreaUsed = 26000.0;
		v.bWebHole = true;
		v.dWebPlateStress = 120.0;
		v.bLowerTension = true;
		return v;
	}
};

TEST_F(CheckListSpliceBlock, RequiredBoltsShowRoundedUpWhileTheRedTestKeepsTheNeed)
{
	// Rows from 4: bolts 6..10, plates 11..15, base metal 16..18.
	SSpliceValues v = Values();
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("B4"), "SP 1 (G1)");
	EXPECT_EQ(Colour(4, 2), 3);
	EXPECT_EQ(Shown("J6"), "8");
	EXPECT_EQ(Shown("J7"), "8");
	EXPECT_EQ(Shown("J10"), "O.K");
	EXPECT_NE(Colour(10, Col("J")), 3);
	EXPECT_EQ(Formula(10, Col("X")), "=IF(AND(AJ6<=AJ9,AJ7<=AJ9,AJ8<=AJ9),\"O.K\",\"N.G\")");
	EXPECT_EQ(Formula(15, Col("Q")), "=IF(AND(Q11<=Q12,Q13<=Q14),\"O.K\",\"N.G\")");
	// The areas pair as the splice check stored them: required, then provided.
	EXPECT_EQ(Shown("J11"), "5000.00");
	EXPECT_EQ(Shown("J12"), "6000.00");
	EXPECT_EQ(Shown("J15"), "O.K");
	// A positive-moment splice: the base metal only in the lower flange's cells.
	EXPECT_EQ(Shown("J16"), "");
	EXPECT_EQ(Shown("J18"), "");
	EXPECT_EQ(Shown("Q16"), "175.25");
	EXPECT_EQ(Shown("J13"), "150");
	EXPECT_EQ(Shown("Q18"), "O.K");
	EXPECT_TRUE(HasBorder(18, Col("J"), 4));

	ASSERT_TRUE(xl.NewXL());
	v.dUseBolt[0] = 7.0;
	v.dWebCompose = 50000.0;
	v.dBaseStress[1] = 200.0;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("J6"), "8");
	EXPECT_EQ(Shown("J10"), "N.G");
	EXPECT_EQ(Colour(10, Col("J")), 3);
	EXPECT_EQ(Shown("X10"), "N.G");
	EXPECT_EQ(Colour(10, Col("X")), 3);
	EXPECT_EQ(Shown("Q18"), "N.G");
	EXPECT_EQ(Colour(18, Col("Q")), 3);
	// Eight used bolts against a need of 7.2 pass the writer's own test too.
	ASSERT_TRUE(xl.NewXL());
	v = Values();
	v.dReqBolt[0] = 8.0;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("J10"), "O.K");
	EXPECT_NE(Colour(10, Col("J")), 3);
}

// Each plate is judged by the allowable of its own grade, as the splice
// check of the text report judges it: an SM490 upper flange allows 190 MPa,
// an SS400 lower flange and web 140.  The lower flange's plates at 160 and
// its base metal at 175.25 fail against 140 where they passed against the
// upper flange's 190; the web at 120 passes.
TEST_F(CheckListSpliceBlock, EachPlateIsJudgedByItsOwnAllowable)
{
	SSpliceValues v = Values();
	v.dSafl = 140.0;
	v.dWebAllow = 140.0;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("J14"), "190");
	EXPECT_EQ(Shown("Q14"), "140");
	EXPECT_EQ(Shown("X14"), "140");
	EXPECT_EQ(Shown("J15"), "O.K");
	EXPECT_EQ(Shown("Q15"), "N.G");
	EXPECT_EQ(Colour(15, Col("Q")), 3);
	EXPECT_EQ(Shown("X15"), "O.K");
	EXPECT_EQ(Shown("Q17"), "140");
	EXPECT_EQ(Shown("Q18"), "N.G");
	EXPECT_EQ(Colour(18, Col("Q")), 3);

	// The web's allowable alone missing fails the web plates only.
	ASSERT_TRUE(xl.NewXL());
	v = Values();
	v.dWebAllow = 0.0;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("X14"), "허용응력 없음");
	EXPECT_EQ(Shown("X15"), "N.G");
	for (const char* c : {"J15", "Q15", "Q18"})
		EXPECT_EQ(Shown(c), "O.K") << c;
}

// The web plates' net sections need the bolt's hole: without it the
// required area names what is missing and the web plates fail, where the
// areas as they stood would pass; the flanges are judged as before.
TEST_F(CheckListSpliceBlock, WebPlatesWithoutBoltHoleNameItAndFail)
{
	SSpliceValues v = Values();
	v.bWebHole = false;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("X11"), "볼트 구멍 없음");
	EXPECT_EQ(Shown("X15"), "N.G");
	EXPECT_EQ(Colour(15, Col("X")), 3);
	for (const char* c : {"J15", "Q15"})
		EXPECT_EQ(Shown(c), "O.K") << c;
}

// The tension flange's base metal is held to the flange's own allowable at
// its own thickness, which the splice check gives beside its stress: a 45 mm
// SM490 flange allows 180 MPa where its thinner splice plates allow 190, so
// 185 MPa in the base metal fails as the text report judges it.
TEST_F(CheckListSpliceBlock, BaseMetalIsHeldToTheFlangesOwnAllowable)
{
	SSpliceValues v = Values();
	v.dBaseStress[1] = 185.0;
	v.dBaseAllow[1] = 180.0;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	EXPECT_EQ(Shown("Q14"), "190");
	EXPECT_EQ(Shown("Q17"), "180");
	EXPECT_EQ(Shown("Q18"), "N.G");
	EXPECT_EQ(Colour(18, Col("Q")), 3);
}

// A splice the check could not judge (no check ran: every value 0) names
// the missing allowables and fails, where 0 <= 0 passed every verdict; an
// allowable bolt load alone missing fails the bolts only.
TEST_F(CheckListSpliceBlock, SpliceWithoutAllowablesNamesThemAndFails)
{
	SSpliceValues none;
	none.bLowerTension = true;
	pSheet->WriteSpliceBlock(4, 0, 0, none);
	EXPECT_EQ(Shown("J9"), "허용하중 없음");
	EXPECT_EQ(Shown("AJ9"), "허용하중 없음");
	EXPECT_EQ(Shown("J14"), "허용응력 없음");
	EXPECT_EQ(Shown("Q17"), "허용응력 없음");
	for (const char* c : {"J10", "Q10", "X10", "J15", "Q15", "X15", "Q18"})
		EXPECT_EQ(Shown(c), "N.G") << c;
	EXPECT_EQ(Colour(10, Col("J")), 3);
	EXPECT_EQ(Colour(18, Col("Q")), 3);

	ASSERT_TRUE(xl.NewXL());
	SSpliceValues v = Values();
	v.dBoltAllow = 0.0;
	pSheet->WriteSpliceBlock(4, 0, 0, v);
	for (const char* c : {"J10", "Q10", "X10"})
		EXPECT_EQ(Shown(c), "N.G") << c;
	for (const char* c : {"J15", "Q15", "X15", "Q18"})
		EXPECT_EQ(Shown(c), "O.K") << c;
}

// A flange whose grade gives no allowable has no design stress (the joint is
// designed for at least 75 % of the member's strength, 도로교설계기준
// 3.5.1.1): its bolts needed name the missing allowable, the force per bolt,
// the plate area needed, the plate stress and the base metal's stress show
// "-", and all three verdicts fail, where 0 bolts and 0 N passed.  The
// other flange and the web are judged as before.
TEST_F(CheckListSpliceBlock, FlangeWithoutAllowableHasNoDesignStressAndFails)
{
	for (int f = 0; f < 2; ++f)
	{
		SCOPED_TRACE(f);
		ASSERT_TRUE(xl.NewXL());
		SSpliceValues v = Values();
		// Both flanges in tension, so that each shows its base metal.
		v.bUpperTension = v.bLowerTension = true;
		v.dBaseStress[0] = 150.0;
		v.dFlangeAllow[f] = 0.0;
		v.dReqBolt[f] = v.dBoltActing[f] = v.dAreaRequired[f] = v.dPlateStress[f] = v.dBaseStress[f] = 0.0;
		pSheet->WriteSpliceBlock(4, 0, 0, v);
		const std::string c = f == 0 ? "J" : "Q", o = f == 0 ? "Q" : "J";
		EXPECT_EQ(Shown(c + "6"), "허용응력 없음");
		for (const char* r : {"8", "11", "13", "16"})
			EXPECT_EQ(Shown(c + r), "-") << r;
		for (const char* r : {"10", "15", "18"})
		{
			EXPECT_EQ(Shown(c + r), "N.G") << r;
			EXPECT_EQ(Colour(std::atoi(r), Col(c.c_str())), 3) << r;
			EXPECT_EQ(Shown(o + r), "O.K") << r;
		}
		EXPECT_EQ(Shown("X10"), "O.K");
		EXPECT_EQ(Shown("X15"), "O.K");
	}
}

// The size used is the girder's own fillet weld of the flange to the web as
// the design settings fix it, checked against both bounds of the plates it
// joins, as the report's weld chapter checks it.  A whole bridge welded at
// 8 mm fails on a 7 mm web (8 is more than the thinner plate) and on a
// 40 mm flange (√80 is more than 8).  A size made up from the same plates
// (√(2·t₂) rounded up, at least 6: 7 on the 7 mm web) could not fail.  The
// stress table takes the same size.
TEST_F(SectionCheckListSheet, FilletSheetChecksTheGirdersOwnWeldSize)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	std::vector<long> numbers;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
		if (pFEM->GetFrameSection(k)->m_nKind == 0)
			numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
	ASSERT_GE(numbers.size(), 1u);
	CDararIzidurApp* pBridge = dm.GetBridge();
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		GiveSectionRecords(g, numbers);
	FillAll(0, 27, velmo_test::kShear, 300.0);
	FillAll(0, 28, velmo_test::kShear, 300.0);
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
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.nOption);
		SCOPED_TRACE(c.dTw);
		dm.GetOwnGlobalOption()->SetDesignDimensionOfFilletWeld(c.nOption);
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			pBridge->GetGirder(g)->GetFactChain(1, 0)->m_dThick = c.dTl;
			pBridge->GetGirder(g)->GetFactChain(2, 0)->m_dThick = c.dTw;
		}
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pSheet->WriteWeldCheck();
		auto at = [&](const char* szName)
		{
			std::string ref((LPCTSTR)pCell->GetCellRef(szName));
			const size_t nBang = ref.rfind('!');
			if (nBang != std::string::npos)
				ref = ref.substr(nBang + 1);
			ref.erase(std::remove(ref.begin(), ref.end(), '$'), ref.end());
			return ref;
		};
		auto beside = [&](const char* szName, int nColumns)
		{
			const std::string ref = at(szName);
			std::smatch m;
			EXPECT_TRUE(std::regex_match(ref, m, std::regex("([A-Z]+)([0-9]+)"))) << ref;
			return Shown(std::stoi(m[2]) - 1, Col(m[1].str().c_str()) - 1 + nColumns);
		};
		for (long n = 0; n < (long)numbers.size(); ++n)
		{
			const std::string k = std::to_string(n);
			EXPECT_EQ(Shown(at(("UPPER_SUSE_UP_" + k).c_str())), std::to_string((int)c.dUpperUse)) << n;
			EXPECT_EQ(Shown(at(("LOWER_SUSE_UP_" + k).c_str())), std::to_string((int)c.dLowerUse)) << n;
			// The verdict stands three columns right of the size.
			EXPECT_EQ(beside(("UPPER_SUSE_UP_" + k).c_str(), 3), c.szUpper) << n;
			EXPECT_EQ(beside(("LOWER_SUSE_UP_" + k).c_str(), 3), c.szLower) << n;
			EXPECT_EQ(Shown(at(("S_UPPER_" + k).c_str())), std::to_string((int)c.dUpperUse)) << n;
			EXPECT_EQ(Shown(at(("S_LOWER_" + k).c_str())), std::to_string((int)c.dLowerUse)) << n;
		}
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
	}
}

// A plate or a weld size that is not given is named in its cell and fails
// that weld; the other weld of the row keeps its check, and no cell shows
// an error.
TEST_F(SectionCheckListSheet, FilletRowNamesAMissingPlateOrSizeAndFails)
{
	SWeldSection w;
	w.dTu = 12.0;
	w.dTl = 20.0;
	w.dTw = 9.0;
	w.dSu = 0.0;
	w.dSl = 7.0;
	pSheet->m_nRow = 5;
	pSheet->WriteFilletSizeRow(0, w);
	EXPECT_EQ(Shown("U5"), "Suse 없음");
	EXPECT_EQ(Shown("X5"), "NG");
	EXPECT_EQ(Shown("AI5"), "OK");
	w.dTu = 0.0;
	w.dSu = 6.0;
	pSheet->m_nRow = 6;
	pSheet->WriteFilletSizeRow(1, w);
	EXPECT_EQ(Shown("F6"), "tu 없음");
	EXPECT_EQ(Shown("O6"), "-");
	EXPECT_EQ(Shown("X6"), "NG");
	EXPECT_EQ(Shown("AI6"), "OK");
	w.dTu = 12.0;
	w.dTw = 0.0;
	pSheet->m_nRow = 7;
	pSheet->WriteFilletSizeRow(2, w);
	EXPECT_EQ(Shown("L7"), "tw 없음");
	EXPECT_EQ(Shown("X7"), "NG");
	EXPECT_EQ(Shown("AI7"), "NG");
	xl.Recalculate();
	const int nSheet = xl.GetActiveSheetIndex();
	for (int r = 4; r < 7; ++r)
		for (int c = 0; c < Col("AP"); ++c)
		{
			const CXLValue v = xl.GetBook()->GetValue(nSheet, r, c);
			EXPECT_FALSE(v.IsError()) << r << " " << c;
			EXPECT_FALSE(v.IsNumber() && !std::isfinite(v.m_dNumber)) << r << " " << c;
			EXPECT_FALSE(v.IsText() && v.m_strText.find("nan") != std::string::npos) << r << " " << c;
		}
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

TEST_F(SectionCheckListSheet, FilletRowSmallestSizeHasNoFloorUnderEightMillimetres)
{
	SWeldSection w;
	w.dTu = 12.0;
	w.dTl = 12.0;
	w.dTw = 9.0;
	w.dSu = 6.0;
	w.dSl = 6.0;
	pSheet->m_nRow = 5;
	pSheet->WriteFilletSizeRow(0, w);
	EXPECT_EQ(Shown("B5"), "단면 - 1");
	EXPECT_EQ(Shown("O5"), "9.0");
	// Smax = 9 ≥ 8: MAX(6, √24) = 6.
	EXPECT_EQ(Shown("R5"), "6.0");
	EXPECT_EQ(Shown("U5"), "6");
	EXPECT_EQ(Shown("X5"), "OK");
	w.dTw = 7.0;
	pSheet->m_nRow = 6;
	pSheet->WriteFilletSizeRow(1, w);
	// Smax = 7 < 8: √24 = 4.9 without the floor; the used 6 is then too large.
	EXPECT_EQ(Shown("R6"), "4.9");
	EXPECT_EQ(Shown("AC6"), "4.9");
	EXPECT_EQ(Formula(6, Col("O")), "=MIN(F6,L6)");
	EXPECT_EQ(Shown("X6"), "OK");
	EXPECT_EQ(Colour(6, Col("F")), 3);
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

TEST_F(SectionCheckListSheet, WeldSheetNumbersOnlyGirderSectionsAndKeepsThePassesApart)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	std::vector<long> girderSections, numbers;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
		if (pFEM->GetFrameSection(k)->m_nKind == 0)
		{
			girderSections.push_back(k);
			numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
		}
	ASSERT_GE(girderSections.size(), 3u);
	// Every girder uses every girder section, one stretch each.
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, numbers);
	// A flagged section among the girder sections leaves no gap behind it.
	pFEM->GetFrameSection(girderSections[1])->m_nKind = 1;
	// Shear forces find each section's girder.
	FillAll(0, velmo_test::kSlotSteel, velmo_test::kShear, 300.0);
	const size_t nRows = girderSections.size() - 1;
	pSheet->WriteWeldCheck();

	EXPECT_EQ(Shown("A1"), "구조계산 CHECK LIST");
	EXPECT_EQ(Shown("A2"), "7.용접의 적정성 검토");
	EXPECT_EQ(Shown("A3"), "가) 플랜지와 복부판의 용접부 검토");
	EXPECT_EQ(Shown("B5"), "1) 필렛용접 치수 검토");
	EXPECT_EQ(Shown("AK6"), "(단위 : mm)");
	EXPECT_EQ(Shown("B7"), "구 분");
	EXPECT_EQ(Shown("X8"), "판정");
	for (size_t n = 0; n < nRows; ++n)
	{
		EXPECT_EQ(Shown(8 + (int)n, 1), "단면 - " + std::to_string(n + 1));
		EXPECT_TRUE(pCell->HasCellRef(("TU_" + std::to_string(n)).c_str()));
	}
	EXPECT_EQ(Shown(8 + (int)nRows, 1), "");
	EXPECT_FALSE(pCell->HasCellRef(("TU_" + std::to_string(nRows)).c_str()));

	// The stress table: its title, then per pass its title, two heading rows
	// and the rows of the same sections.
	const auto upper = RowsShowing(Col("B"), "① 상부 플랜지와 복부판");
	const auto lower = RowsShowing(Col("B"), "② 하부 플랜지와 복부판");
	ASSERT_EQ(upper.size(), 1u);
	ASSERT_EQ(lower.size(), 1u);
	EXPECT_EQ(Shown(upper[0] - 2, 1), "2) 용접부의 응력 검토");
	EXPECT_EQ(lower[0], upper[0] + 3 + (int)nRows + 1);
	EXPECT_EQ(Shown(lower[0], Col("I") - 1), "tl");
	EXPECT_EQ(Shown(lower[0] + 1, Col("Y") - 1), "(mm⁴)");
	const std::regex ref("([A-Z]+)([0-9]+)");
	for (size_t n = 0; n < nRows; ++n)
	{
		const int r = lower[0] + 3 + (int)n;
		EXPECT_EQ(Shown(r - 1, 1), "단면-" + std::to_string(n + 1));
		for (const char* c : {"N", "U", "AF", "AI", "AO"})
		{
			const std::string f = Formula(r, Col(c));
			ASSERT_FALSE(f.empty()) << c << r;
			for (std::sregex_iterator it(f.begin(), f.end(), ref), end; it != end; ++it)
				EXPECT_EQ(std::stoi((*it)[2]), r) << f;
		}
	}
	// The lower pass shows the lower flange's thickness (24 mm) in "tl".
	EXPECT_EQ(Shown(lower[0] + 3, Col("I") - 1), "24");
	EXPECT_EQ(Shown(upper[0] + 3, Col("I") - 1), "20");
	EXPECT_EQ(Formula(lower[0] + 3, Col("U")), "=ROUND(N" + std::to_string(lower[0] + 3) + "*(R" +
	                                              std::to_string(lower[0] + 3) + "-I" + std::to_string(lower[0] + 3) +
	                                              "/2),1)");
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// Every row of the stress table takes the shear at its own section's place.
// The section records number the sections from 0, the position search asked
// for numbers from 1: each row found the next section's stretch and the last
// one none, so it read girder -1 (the centre-line girder) at station 0 and
// showed Smax = 0 kN, a shear stress of 0 and "OK" that could never fail.
TEST_F(SectionCheckListSheet, WeldStressRowsTakeTheShearOfTheirOwnSection)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	std::vector<long> numbers;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
		if (pFEM->GetFrameSection(k)->m_nKind == 0)
			numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
	ASSERT_GE(numbers.size(), 2u);
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, numbers);
	// 300 kN of shear in the total envelope of model 0 (slots 27 and 28).
	FillAll(0, 27, velmo_test::kShear, 300.0);
	FillAll(0, 28, velmo_test::kShear, 300.0);
	pSheet->WriteWeldCheck();
	for (const char* szPass : {"① 상부 플랜지와 복부판", "② 하부 플랜지와 복부판"})
	{
		const auto title = RowsShowing(Col("B"), szPass);
		ASSERT_EQ(title.size(), 1u);
		for (size_t n = 0; n < numbers.size(); ++n)
		{
			const int r = title[0] + 3 + (int)n;
			EXPECT_EQ(Shown(r - 1, Col("B") - 1), "단면-" + std::to_string(n + 1));
			EXPECT_EQ(Shown(r - 1, Col("E") - 1), "300.0") << szPass << " row " << n + 1;
			EXPECT_NE(Shown(r - 1, Col("AI") - 1), "0.0") << szPass << " row " << n + 1;
		}
	}
}

// The shear stress of the two fillet welds of a flange (도로교설계기준 3.5):
// τ = S·Q/(I·Σa), Q the flange's first moment about the neutral axis: its
// area times the arm Yvs − t/2 from the axis to its centroid (Yvs reaches
// its outer face), Σa = 2·s/√2 the two throats.  The lower flange of a
// plate girder: S = 968.3 kN, t = 24, B = 800, Yvs = 1,412.5,
// Iv = 8.4768·10¹⁰ mm⁴, s = 7: A = 19,200 mm², Q = 19,200·1,400.5 =
// 26,889,600 mm³, Σa = ROUND(14/√2, 1) = 9.9 mm,
// τ = 968.3·10³·26,889,600/(8.4768·10¹⁰·9.9) = 31.03 → 31.0 MPa, under
// υa = 110: "OK".  (The arm to the inner face, 1,388.5, gave 30.8.)
TEST_F(SectionCheckListSheet, WeldStressIsShearFlowOverTheTwoThroats)
{
	SWeldStress s;
	s.dSmax = 968.3;
	s.dT = 24.0;
	s.dB = 800.0;
	s.dYvs = 1412.5;
	s.dIv = 8.4768e10;
	s.dS = 7.0;
	s.dAllow = 110.0;
	pSheet->m_nRow = 5;
	pSheet->WriteWeldStressRow(1, 0, s);
	EXPECT_EQ(Shown("N5"), "19200.0");
	EXPECT_EQ(Shown("U5"), "2.7E+07");
	EXPECT_EQ(Shown("AF5"), "9.90");
	EXPECT_EQ(Shown("AI5"), "31.0");
	EXPECT_EQ(Shown("AO5"), "OK");
	// Iv shows with its exponent, inside its five columns.
	EXPECT_EQ(Shown("Y5"), "8.477E+10");
	EXPECT_EQ(number_widths::NumbersThatDoNotShow(xl), std::vector<std::string>{});
	// The same weld under a fifth of the throat fails.
	s.dS = 1.4;
	pSheet->m_nRow = 6;
	pSheet->WriteWeldStressRow(1, 1, s);
	EXPECT_EQ(Shown("AO6"), "NG");
	// The upper weld carries the slab's shear as well: its first moment
	// (10,000,000 mm³ here) joins the flange's in Q, 36,889,600 mm³, and
	// τ = 968.3·10³·36,889,600/(8.4768·10¹⁰·9.9) = 42.56 → 42.6 MPa.
	s.dS = 7.0;
	s.dQd = 1.0e7;
	pSheet->m_nRow = 7;
	pSheet->WriteWeldStressRow(0, 0, s);
	EXPECT_EQ(Shown("U7"), "3.7E+07");
	EXPECT_EQ(Shown("AI7"), "42.6");
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// On the composite girders of the fixture the upper pass's Q holds the
// slab's transformed area times its arm to the composite axis beside the
// flange's A·y; the lower pass's is its flange's alone.
TEST_F(SectionCheckListSheet, UpperWeldQCountsTheSlab)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	std::vector<long> numbers;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
		if (pFEM->GetFrameSection(k)->m_nKind == 0)
			numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
	ASSERT_FALSE(numbers.empty());
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, numbers);
	FillAll(0, 27, velmo_test::kShear, 300.0);
	FillAll(0, 28, velmo_test::kShear, 300.0);
	// Under positive moment the slab, under negative moment the cracked
	// section's reinforcement.
	for (double dMoment : {100.0, -100.0})
	{
		FillAll(0, 27, velmo_test::kMoment, dMoment);
		FillAll(0, 28, velmo_test::kMoment, dMoment);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pSheet->WriteWeldCheck();
		const auto upper = RowsShowing(Col("B"), "① 상부 플랜지와 복부판");
		const auto lower = RowsShowing(Col("B"), "② 하부 플랜지와 복부판");
		ASSERT_EQ(upper.size(), 1u);
		ASSERT_EQ(lower.size(), 1u);
		const std::regex deck(R"(=ROUND\(N\d+\*\(R\d+-I\d+/2\)\+(\d+),1\))");
		std::smatch m;
		const std::string fu = Formula(upper[0] + 3, Col("U"));
		ASSERT_TRUE(std::regex_match(fu, m, deck)) << fu << " " << dMoment;
		EXPECT_GT(std::stod(m[1].str()), 0.0);
		if (dMoment > 0.0)
		{
			const double dFlange =
			    std::stod(Shown(upper[0] + 2, Col("N") - 1)) *
			    (std::stod(Shown(upper[0] + 2, Col("R") - 1)) - std::stod(Shown(upper[0] + 2, Col("I") - 1)) / 2.0);
			EXPECT_GT(std::stod(m[1].str()), dFlange);
		}
		EXPECT_FALSE(std::regex_match(Formula(lower[0] + 3, Col("U")), deck)) << dMoment;
	}
}

// Each pass judges its welds by the allowable shear stress of the plates
// they join at the section, each by its grade and thickness, as the report's
// weld chapter does, and between different steels by the weaker one's: an
// SS400 lower flange allows 80 MPa on its pass where the SM490 upper flange
// allows 110 (thicknesses up to 40 mm); an SS400 web holds both passes to 80.
TEST_F(SectionCheckListSheet, WeldStressAllowableIsTheWeakerOfFlangeAndWeb)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	std::vector<long> numbers;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
		if (pFEM->GetFrameSection(k)->m_nKind == 0)
			numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
	ASSERT_GE(numbers.size(), 1u);
	struct Case
	{
		long nPlate;  // the plate kind made SS400: 1 lower flange, 2 web
		const char* szUpper;
		const char* szLower;
	};
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, numbers);
	FillAll(0, 27, velmo_test::kShear, 300.0);
	FillAll(0, 28, velmo_test::kShear, 300.0);
	// The plates of a kind, each girder's, all of one grade.
	auto grade = [&](long nPlate, const char* szGrade) {
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
			for (long i = 0; dm.GetBridge()->GetGirder(g)->GetFactChain(nPlate, i) != nullptr; ++i)
				static_cast<CPlateFactChain*>(dm.GetBridge()->GetGirder(g)->GetFactChain(nPlate, i))->m_strMaterial =
				    szGrade;
	};
	for (const Case& c : {Case{1, "110", "80"}, Case{2, "80", "80"}})
	{
		SCOPED_TRACE(c.nPlate);
		for (long nPlate : {0L, 1L, 2L})
			grade(nPlate, nPlate == c.nPlate ? "SS400" : "SM490");
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pSheet->m_nRow = 1;
		pSheet->WriteWeldCheck();
		for (const auto& [szTitle, szAllow] : {std::pair{"① 상부 플랜지와 복부판", c.szUpper},
		                                        std::pair{"② 하부 플랜지와 복부판", c.szLower}})
		{
			const auto title = RowsShowing(Col("B"), szTitle);
			ASSERT_EQ(title.size(), 1u);
			for (size_t n = 0; n < numbers.size(); ++n)
				EXPECT_EQ(Shown(title[0] + 2 + (int)n, Col("AL") - 1), szAllow) << szTitle << " row " << n + 1;
		}
	}
}

// A grade the steel table lacks has no allowable shear stress, and a
// section without its second moment of area no stress: the row names what
// is missing and fails, instead of an "OK" against an allowable of 0 (a
// shear of 0 passed it) or a division by 0.
TEST_F(SectionCheckListSheet, WeldStressRowWithoutAllowableOrInertiaNamesItAndFails)
{
	struct Case
	{
		double dIv, dAllow;
		const char* szNu;
		const char* szAllow;
	};
	const Case kCases[] = {{8.4768e10, 0.0, "31.0", "강종 없음"}, {0.0, 110.0, "Iv 없음", "110"}};
	long r = 5;
	for (const Case& k : kCases)
	{
		SWeldStress s;
		s.dSmax = 968.3;
		s.dT = 24.0;
		s.dB = 800.0;
		s.dYvs = 1412.5;
		s.dIv = k.dIv;
		s.dS = 7.0;
		s.dAllow = k.dAllow;
		pSheet->m_nRow = r;
		pSheet->WriteWeldStressRow(1, r, s);
		const std::string R = std::to_string(r);
		EXPECT_EQ(Shown("AI" + R), k.szNu) << r;
		EXPECT_EQ(Shown("AL" + R), k.szAllow) << r;
		EXPECT_EQ(Shown("AO" + R), "NG") << r;
		++r;
	}
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// A weld size, a plate or a width not given (a section without its Bx) has
// no stress: the cell names it, what is built on it shows "-" and the row
// fails, instead of a division by 0 or a shear of 0 that passed.
TEST_F(SectionCheckListSheet, WeldStressRowWithoutWeldOrPlateNamesItAndFails)
{
	struct Case
	{
		double dT, dB, dS;
		const char *szCell, *szShown;
	};
	const Case kCases[] = {{24.0, 800.0, 0.0, "AD", "s 없음"}, {0.0, 800.0, 7.0, "I", "t 없음"},
	                       {24.0, 0.0, 7.0, "K", "B 없음"}};
	long r = 5;
	for (const Case& k : kCases)
	{
		SWeldStress s;
		s.dSmax = 968.3;
		s.dT = k.dT;
		s.dB = k.dB;
		s.dYvs = 1412.5;
		s.dIv = 8.4768e10;
		s.dS = k.dS;
		s.dAllow = 110.0;
		pSheet->m_nRow = r;
		pSheet->WriteWeldStressRow(1, r, s);
		xl.Recalculate();
		const std::string R = std::to_string(r);
		EXPECT_EQ(Shown(k.szCell + R), k.szShown) << r;
		EXPECT_EQ(Shown("AI" + R), "-") << r;
		EXPECT_EQ(Shown("AO" + R), "NG") << r;
		const int nSheet = xl.GetActiveSheetIndex();
		for (int c = 0; c < Col("AP"); ++c)
		{
			const CXLValue v = xl.GetBook()->GetValue(nSheet, (int)r - 1, c);
			EXPECT_FALSE(v.IsError()) << r << " " << c;
			EXPECT_FALSE(v.IsNumber() && !std::isfinite(v.m_dNumber)) << r << " " << c;
		}
		++r;
	}
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}

// A girder section that no stretch of any girder uses has no place in the
// analysis: its rows say so and fail, instead of the centre-line girder's
// plates at station 0 and a shear of 0 that passed.
TEST_F(SectionCheckListSheet, WeldRowsOfASectionWithoutPlaceSaySoAndFail)
{
	CFEMManage* pFEM = calc->GetModelingFemData(0);
	std::vector<long> numbers;
	for (long k = 0; k < pFEM->GetFrameSectionSize(); ++k)
		if (pFEM->GetFrameSection(k)->m_nKind == 0)
			numbers.push_back(std::atol(pFEM->GetFrameSection(k)->m_szName));
	ASSERT_GE(numbers.size(), 2u);
	const size_t nLast = numbers.size() - 1;
	const std::vector<long> used(numbers.begin(), numbers.end() - 1);
	for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
		GiveSectionRecords(g, used);
	FillAll(0, 27, velmo_test::kShear, 300.0);
	FillAll(0, 28, velmo_test::kShear, 300.0);
	pSheet->WriteWeldCheck();
	// The fillet table: rows from row 9.
	const int r = 9 + (int)nLast;
	EXPECT_EQ(Shown(r - 1, Col("B") - 1), "단면 - " + std::to_string(nLast + 1));
	EXPECT_EQ(Shown(r - 1, Col("F") - 1), "해석 결과에 단면 위치 없음");
	EXPECT_EQ(Shown(r - 1, Col("AK") - 1), "NG");
	EXPECT_EQ(Shown(r - 2, Col("F") - 1), "20");
	for (const char* szPass : {"① 상부 플랜지와 복부판", "② 하부 플랜지와 복부판"})
	{
		const auto title = RowsShowing(Col("B"), szPass);
		ASSERT_EQ(title.size(), 1u);
		const int s = title[0] + 3 + (int)nLast;
		EXPECT_EQ(Shown(s - 1, Col("B") - 1), "단면-" + std::to_string(nLast + 1));
		EXPECT_EQ(Shown(s - 1, Col("E") - 1), "해석 결과에 단면 위치 없음");
		EXPECT_EQ(Shown(s - 1, Col("AO") - 1), "NG");
		EXPECT_EQ(Shown(s - 2, Col("E") - 1), "300.0");
	}
	EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
}
}  // namespace checklist_section
