// Barrier sheets and the slab summary written into the template book: model
// sheet by shape, one copy per distinct barrier, the references the summary
// links to, its barrier lines and the lines the options hide or remove.
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/BMQuantityCalc.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/BMOption.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Dims
{
	double w[5];
	double h[3];
	long nPlace;  // -1 left, 1 right, 0 centre
};

void SetDims(CCentSeparation* p, const Dims& d)
{
	p->m_W1 = d.w[0];
	p->m_W2 = d.w[1];
	p->m_W3 = d.w[2];
	p->m_W4 = d.w[3];
	p->m_W5 = d.w[4];
	p->m_H1 = d.h[0];
	p->m_H2 = d.h[1];
	p->m_H3 = d.h[2];
	p->m_nPlace = d.nPlace;
}

const Dims kLeftA = {{0, 0, 230, 170, 50}, {250, 580, 250}, -1};
const Dims kRightA = {{50, 170, 230, 0, 0}, {250, 580, 250}, 1};
const Dims kMedian = {{50, 170, 400, 170, 50}, {250, 580, 250}, 0};

class BMGuardFenceSheetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pBMXL = pStd->GetVelmoBMXL();
		pBridge = dm.GetBridge();
		pDeck = dm.GetDeckData();
		pDeck->SetSlabLengths([](long nKind, long nLine) { return nKind == 0 ? (nLine == 1 ? 100400.0 : 100600.0) : 0.0; });
	}
	void Barriers(std::initializer_list<Dims> list)
	{
		pBridge->MakeGuardWall(static_cast<long>(list.size()));
		long i = 0;
		for (const Dims& d : list)
			SetDims(pBridge->GetGuardFence(i++), d);
	}
	void Write(bool bGuard = true, bool bSummary = true)
	{
		const BOOL bTU = pBridge->IsTUGir();
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() +
								  (bTU ? "\\VelmoOutBMSheet_TU.dll" : "\\VelmoOutBMSheet.dll"),
			""));
		pBMXL->m_mapRef.RemoveAll();
		used.RemoveAll();
		if (bGuard)
			pBMXL->WriteSheet(&xl, 5, used);
		if (bSummary)
			pBMXL->WriteSheet(&xl, 2, used);
	}
	std::string Formula(const char* szSheet, int r, int c)
	{
		CXLBook* b = xl.GetBook();
		return b->GetFormulaText(b->FindSheet(szSheet), r - 1, c);
	}
	CString Ref(const char* szKey)
	{
		CString s;
		pBMXL->m_mapRef.Lookup(szKey, s);
		return s;
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CVelmoBMXL* pBMXL = nullptr;
	CDararIzidurApp* pBridge = nullptr;
	CRimvoData* pDeck = nullptr;
	CXLControl xl{0};
	CStringArray used;
};
}  // namespace

// The joint cover rows of the summary stand for the positions with a count
// entered (the seven rows after the 60 below the barrier lines); the others
// are hidden.
TEST_F(BMGuardFenceSheetTest, SummaryShowsTheJointCoverRowsWithACount)
{
	Barriers({kLeftA});
	CBMOption& o = pDeck->m_BMOption;
	o.m_bExpJointCover = TRUE;
	for (int i = 0; i < CBMOption::kCoverPositions; ++i)
	{
		o.m_nCoverPosUse[i] = 0;
		o.m_nCoverCount[i] = (i == 0 || i == 3) ? 2 : 0;
	}
	Write();
	const CXLBook* pBook = xl.GetBook();
	const CXLSheet& sheet = pBook->GetSheet(pBook->FindSheet("슬래브집계표"));
	// One barrier line at row 32 (33 on a TU bridge); the rows after it count
	// from b = 33.
	const int b = pBridge->IsTUGir() ? 34 : 33;
	for (int i = 0; i < CBMOption::kCoverPositions; ++i)
	{
		const bool bShown = sheet.GetRowHeight(b + 60 + i - 1) > 0.0;
		EXPECT_EQ(bShown, o.m_nCoverCount[i] > 0) << i;
	}
	CXLControl::RemoveTmpFiles();
}

TEST_F(BMGuardFenceSheetTest, ModelSheetByShape)
{
	const struct
	{
		Dims d;
		const char* name;
	} cases[] = {
		{kRightA, "방호벽A"},
		{{{50, 170, 230, 0, 0}, {250, 580, 250}, -1}, ""},  // right-hand dimensions on a left barrier
		{kLeftA, "방호벽A"},
		{kMedian, "중분대"},
		{{{0, 0, 300, 0, 100}, {0, 900, 0}, -1}, "방호벽C"},
		{{{100, 0, 300, 0, 0}, {0, 900, 0}, 1}, "방호벽C"},
		{{{0, 0, 400, 0, 0}, {1000, 0, 0}, 1}, "방호벽B"},
		{{{0, 0, 400, 0, 0}, {0, 0, 0}, 1}, ""},
	};
	Barriers({kRightA});
	for (const auto& c : cases)
	{
		SetDims(pBridge->GetGuardFence(0), c.d);
		EXPECT_EQ(pBMXL->GetGuardFenceSheetName(0), c.name);
		EXPECT_EQ(pBMXL->GetGuardFenceModelSheet(0), *c.name ? c.name : "방호벽C");
	}
	EXPECT_EQ(pBMXL->GetGuardFenceSheetName(5), "");
}

TEST_F(BMGuardFenceSheetTest, TwoBarriersOfEqualAreaGiveOneSheetAndOneLine)
{
	Barriers({kLeftA, kRightA});
	pDeck->m_BMOption.m_dWingWall[0] = 1000;
	pDeck->m_BMOption.m_dWingWall[1] = 2000;
	pDeck->m_BMOption.m_dWingWall[2] = 3000;
	pDeck->m_BMOption.m_dWingWall[3] = 4000;
	long j = -1;
	ASSERT_TRUE(pBMXL->FindSameGuardFence(0, &j));
	EXPECT_EQ(j, 1);
	Write();
	ASSERT_EQ(xl.GetBook()->FindSheet("방호벽A2"), -1);
	ASSERT_GE(xl.GetBook()->FindSheet("방호벽A1"), 0);
	// The twin is the last barrier: both slab lengths and all four wings.
	EXPECT_EQ(Formula("방호벽A1", 5, 23), "=100.4+1+2+100.6+3+4");
	xl.SetActiveSheet("방호벽A1");
	EXPECT_EQ(xl.GetXL("X5"), "211.000");
	EXPECT_EQ(xl.GetXL("AG10"), "0");
	EXPECT_EQ(xl.GetXL("AG12"), "230");
	// A new barrier record holds fck 240 kgf/cm².
	EXPECT_EQ(xl.GetXL("A22"), "(19-24-15)");
	EXPECT_EQ(xl.GetXL("A32"), "(합판3회)");
	EXPECT_EQ(Ref("CON_BUY"), "='방호벽A1'!AN24");
	EXPECT_EQ(Ref("CON_PLC"), "='방호벽A1'!AN28");
	EXPECT_EQ(Ref("MOLD_SLOP"), "");
	EXPECT_EQ(Ref("MOLD_VER"), "='방호벽A1'!AI32");
	EXPECT_EQ(Ref("방호벽A1"), "'방호벽A1'!X5");
	// The summary: one barrier line linked to the sheet's length.
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("A32"), "방호벽A1");
	EXPECT_EQ(xl.GetXL("C32"), "H=1.080");
	EXPECT_EQ(Formula("슬래브집계표", 32, 4), "='방호벽A1'!X5");
	EXPECT_EQ(Formula("슬래브집계표", 32, 6), "=SUM(E32:F32)");
	EXPECT_EQ(xl.GetXL("E32"), "211.000");
	EXPECT_EQ(xl.GetXL("A33"), "방음판 (좌)");
	EXPECT_EQ(Formula("슬래브집계표", 6, 5), "='방호벽A1'!AN28");
	EXPECT_EQ(xl.GetXL("E3"), "슬래브");
	EXPECT_EQ(xl.GetXL("F3"), "방호벽");
}

// Wing walls switched off in the quantity options carry no barrier: the
// barrier sheets count the slab lengths alone, as the calculation basis
// shows the wing walls 0, whatever lengths the options still keep.
TEST_F(BMGuardFenceSheetTest, WingWallsSwitchedOffAddNoBarrierLength)
{
	CBMOption& o = pDeck->m_BMOption;
	for (int i = 0; i < 4; ++i)
		o.m_dWingWall[i] = 1000.0 * (i + 1);
	const struct
	{
		int bWingWall;
		std::initializer_list<Dims> barriers;
		const char* sheet;
		const char* formula;
		const char* shown;
	} cases[] = {
		{1, {kLeftA, kRightA}, "방호벽A1", "=100.4+1+2+100.6+3+4", "211.000"},
		{0, {kLeftA, kRightA}, "방호벽A1", "=100.4+100.6", "201.000"},
		{0, {kLeftA, kMedian}, "중분대2", "=100.6", "100.600"},
	};
	for (const auto& c : cases)
	{
		o.m_bWingWall = c.bWingWall;
		Barriers(c.barriers);
		Write(true, false);
		SCOPED_TRACE(c.formula);
		EXPECT_EQ(Formula(c.sheet, 5, 23), c.formula);
		xl.SetActiveSheet(c.sheet);
		EXPECT_EQ(xl.GetXL("X5"), c.shown);
	}
	xl.SetActiveSheet("방호벽A1");
	EXPECT_EQ(xl.GetXL("X5"), "100.400");
	CXLControl::RemoveTmpFiles();
}

TEST_F(BMGuardFenceSheetTest, ThreeBarriersTwoLinesNamesWithoutGaps)
{
	// Left and right of equal area and a median between them.
	Barriers({kLeftA, kMedian, kRightA});
	Write();
	EXPECT_GE(xl.GetBook()->FindSheet("방호벽A1"), 0);
	EXPECT_GE(xl.GetBook()->FindSheet("중분대2"), 0);
	EXPECT_EQ(xl.GetBook()->FindSheet("방호벽A3"), -1);
	// The median's length is a plain number (no formula).
	EXPECT_EQ(Formula("중분대2", 5, 23), "");
	EXPECT_EQ(Ref("CON_BUY"), "='방호벽A1'!AN24+'중분대2'!AN24");
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("A32"), "방호벽A1");
	EXPECT_EQ(xl.GetXL("A33"), "중분대2");
	EXPECT_EQ(Formula("슬래브집계표", 33, 6), "=SUM(E33:F33)");
	EXPECT_EQ(xl.GetXL("A34"), "방음판 (좌)");
}

// Barriers of one section share one sheet, whose length counts each of
// them once: none lost when the first barrier's twin is not the last, none
// counted twice when three are alike.
TEST_F(BMGuardFenceSheetTest, BarriersOfOneSectionAreEachCountedOnce)
{
	pDeck->m_BMOption.m_dWingWall[0] = 1000;
	pDeck->m_BMOption.m_dWingWall[1] = 2000;
	pDeck->m_BMOption.m_dWingWall[2] = 3000;
	pDeck->m_BMOption.m_dWingWall[3] = 4000;
	const struct
	{
		std::initializer_list<Dims> barriers;
		const char* second;  // the second sheet, or none
		bool bLastOnFirst;   // the last barrier is counted on the first sheet
	} cases[] = {
		{{kLeftA, kRightA, kMedian}, "중분대2", false},
		{{kLeftA, kRightA, kRightA}, nullptr, true},
	};
	for (const auto& c : cases)
	{
		Barriers(c.barriers);
		Write(true, false);
		SCOPED_TRACE(c.second ? c.second : "one sheet");
		CString sMiddle;
		sMiddle.Format("%.3f", pBMXL->GetQuantityCalc(0)->GetGuardFenceLength(1) * 0.001);
		const double dFirst = 100.4 + 1 + 2 + atof(sMiddle) + (c.bLastOnFirst ? 100.6 + 3 + 4 : 0.0);
		CString sFirst;
		sFirst.Format("%.3f", dFirst);
		xl.SetActiveSheet("방호벽A1");
		EXPECT_EQ(xl.GetXL("X5"), sFirst);
		EXPECT_EQ(xl.GetBook()->FindSheet("방호벽A2"), -1);
		if (c.second)
		{
			ASSERT_GE(xl.GetBook()->FindSheet(c.second), 0);
			xl.SetActiveSheet(c.second);
			EXPECT_EQ(xl.GetXL("X5"), "107.600");
			EXPECT_EQ(used.GetSize(), 2);
		}
		else
			EXPECT_EQ(used.GetSize(), 1);
	}
}

// A sheet holds the dimensions and the concrete of one section: barriers of
// equal area but of another section, or of another concrete, have sheets of
// their own; the mirror of a section is the same section.
TEST_F(BMGuardFenceSheetTest, EqualAreaOfAnotherSectionOrConcreteHasItsOwnSheet)
{
	const Dims kLeftB = {{0, 0, 400, 0, 0}, {1000, 0, 0}, -1};
	const Dims kRightB = {{0, 0, 500, 0, 0}, {800, 0, 0}, 1};
	Barriers({kLeftB, kRightB});
	ASSERT_EQ(pBridge->GetGuardFence(0)->GetArea(), pBridge->GetGuardFence(1)->GetArea());
	EXPECT_FALSE(pBMXL->FindSameGuardFence(0, nullptr));
	Write(true, false);
	ASSERT_GE(xl.GetBook()->FindSheet("방호벽B1"), 0);
	ASSERT_GE(xl.GetBook()->FindSheet("방호벽B2"), 0);
	xl.SetActiveSheet("방호벽B1");
	EXPECT_EQ(xl.GetXL("X5"), "112.400");  // 100.4 m of slab and two wing walls of 6 m
	EXPECT_EQ(xl.GetXL("AG15"), "1000");
	xl.SetActiveSheet("방호벽B2");
	EXPECT_EQ(xl.GetXL("X5"), "112.600");
	EXPECT_EQ(xl.GetXL("AG15"), "800");
	EXPECT_EQ(Ref("MOLD_VER"), "='방호벽B1'!AI44+'방호벽B2'!AI44");

	// Mirrored sections of one concrete share a sheet; another concrete
	// strength gives the second barrier a sheet naming its own.
	Barriers({kLeftA, kRightA});
	long j = -1;
	EXPECT_TRUE(pBMXL->FindSameGuardFence(0, &j));
	EXPECT_EQ(j, 1);
	pBridge->GetGuardFence(1)->GetRebar()->SetFck(270.0);
	EXPECT_FALSE(pBMXL->FindSameGuardFence(0, nullptr));
	Write(true, false);
	ASSERT_GE(xl.GetBook()->FindSheet("방호벽A2"), 0);
	xl.SetActiveSheet("방호벽A1");
	EXPECT_EQ(xl.GetXL("A22"), "(19-24-15)");
	xl.SetActiveSheet("방호벽A2");
	EXPECT_EQ(xl.GetXL("A22"), "(19-27-15)");
}

TEST_F(BMGuardFenceSheetTest, ShapeOfNoPatternIsWrittenOnTheGeneralModel)
{
	Barriers({{{50, 170, 230, 0, 0}, {250, 580, 250}, -1}});
	Write();
	EXPECT_GE(xl.GetBook()->FindSheet("방호벽C1"), 0);
	EXPECT_EQ(Ref("CON_BUY"), "='방호벽C1'!AN25");
	EXPECT_EQ(Ref("MOLD_SLOP"), "='방호벽C1'!AI34");
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("A32"), "방호벽C1");
	EXPECT_EQ(xl.GetXL("C32"), "H=1.080 형상 미정의");
}

TEST_F(BMGuardFenceSheetTest, NoBarrierWritesZeroReferences)
{
	pBridge->MakeGuardWall(0);
	Write();
	EXPECT_EQ(Ref("CON_BUY"), "0");
	EXPECT_EQ(Ref("CON_PLC"), "0");
	EXPECT_EQ(Ref("MOLD_VER"), "0");
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("F3"), "");
	EXPECT_EQ(xl.GetXL("F6"), "0.000");
	EXPECT_EQ(xl.GetXL("A32"), "방호벽");
}

TEST_F(BMGuardFenceSheetTest, OptionsHideTheirLinesAndTUMovesThemDown)
{
	Barriers({kLeftA, kRightA});
	CBMOption& o = pDeck->m_BMOption;
	o.m_bItem1to4[3] = 0;  // spacers
	o.m_bShoring = 1;
	pDeck->m_nTypeQtyBasis = 1;
	o.m_bConduit = 1;
	for (int s = 0; s < 2; ++s)
		o.m_nConduit100[s] = o.m_nConduit125[s] = o.m_nConduit150[s] = 0;
	Write();
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetCellHeight(28, 0), 0.0);
	EXPECT_GT(xl.GetCellHeight(27, 0), 0.0);
	EXPECT_EQ(xl.GetCellHeight(17, 0), 0.0);  // shoring hidden by the standard
	// All three conduit rows removed; the line that moved up keeps its label.
	const long b = 33;
	for (long r = b + 69; r <= b + 72; ++r)
		EXPECT_EQ(xl.GetXL(("A" + std::to_string(r)).c_str()), "기타 공종") << r;
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(b + 68)).c_str()), "난간 (보도측)");

	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	Write();
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetCellHeight(27, 0), 0.0);
	EXPECT_GT(xl.GetCellHeight(28, 0), 0.0);
	EXPECT_EQ(xl.GetCellHeight(18, 0), 0.0);
	EXPECT_EQ(xl.GetXL("A33"), "방호벽A1");
	EXPECT_EQ(xl.GetXL("G3"), "구속콘크리트");
}

TEST_F(BMGuardFenceSheetTest, ConcreteDesignationsTakeEachConcreteItsOwnStrength)
{
	Barriers({kLeftA, kRightA});
	CCalcData* pCalc = dm.GetCalcData();
	pCalc->m_dFck = 27.0;
	pCalc->m_dFckConfined = 40.0;
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	Write(false, true);
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("C4"), "25-40-15");  // confining concrete
	EXPECT_EQ(xl.GetXL("C5"), "25-27-15");  // slab

	dm.GetOwnGlobalOption()->SetDesignBridgeType(0);
	Write(false, true);
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("C4"), "25-27-15");
}

// On a TU bridge the confining concrete has a column of its own (G): the
// totals move to H and sum all three kinds of concrete, the remarks to I,
// and the confining concrete's purchase (its volume and the 1 % loss) is
// linked from its own sheet when the calculation basis is written in the
// run.
TEST_F(BMGuardFenceSheetTest, TUSummaryGivesTheConfiningConcreteItsOwnColumn)
{
	Barriers({kLeftA, kRightA});
	dm.GetOwnGlobalOption()->SetDesignBridgeType(2);
	pBMXL->GetQuantityCalc()->m_bOutCalc = TRUE;
	Write();
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("G3"), "구속콘크리트");
	EXPECT_EQ(xl.GetXL("H3"), "계");
	EXPECT_EQ(xl.GetXL("I3"), "비   고");
	// Bought 1 % over its volume, as reinforced concrete is.
	EXPECT_EQ(Formula("슬래브집계표", 4, 6), "=ROUND('구속콘크리트'!Q22*1.01,3)");
	EXPECT_EQ(Formula("슬래브집계표", 4, 7), "=SUM(E4:G4)");
	EXPECT_EQ(Formula("슬래브집계표", 33, 7), "=SUM(E33:G33)");
	EXPECT_EQ(Formula("슬래브집계표", 33, 6), "");
	// Without the calculation basis the confining concrete sheet is not
	// written: no link to it.
	pBMXL->GetQuantityCalc()->m_bOutCalc = FALSE;
	Write();
	EXPECT_EQ(Formula("슬래브집계표", 4, 6), "");
}

// Switched off, the concrete purchase hides every purchase line: the
// slab's and the barriers', and on a TU bridge the confining concrete's
// above them (row 4), which otherwise stood alone with no quantity.
TEST_F(BMGuardFenceSheetTest, ConcretePurchaseOffHidesEveryPurchaseLine)
{
	Barriers({kLeftA, kRightA});
	CBMOption& o = pDeck->m_BMOption;
	pBMXL->GetQuantityCalc()->m_bOutCalc = TRUE;
	for (long nType : {0L, 2L})
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(nType);
		const long T = nType == 2 ? 1 : 0;
		for (int bOn : {0, 1})
		{
			o.m_bItem1to4[0] = bOn;
			Write();
			xl.SetActiveSheet("슬래브집계표");
			for (long r = 4; r <= 5 + T; ++r)
				EXPECT_EQ(xl.GetCellHeight(r, 0) == 0.0, bOn == 0) << "type " << nType << " row " << r;
			EXPECT_GT(xl.GetCellHeight(3, 0), 0.0) << nType;
			EXPECT_GT(xl.GetCellHeight(6 + T, 0), 0.0) << nType;  // placing
		}
	}
	o.m_bItem1to4[0] = 1;
}

TEST_F(BMGuardFenceSheetTest, MedianLengthIsReadAtItsOwnPositionAcrossTheSlab)
{
	// Barrier, carriageway, median off the centre, carriageway, barrier.
	CPlateBxFinder finder(pBridge->GetGirder(-1));
	CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	const double sL = pBridge->GetDisSlabLeftDom(pBx), sR = pBridge->GetDisSlabRightDom(pBx);
	const double dRoad = sR - sL - 1500.0;
	const double w[5] = {450.0, 0.3 * dRoad, 600.0, 0.7 * dRoad, 450.0};
	const long nType[5] = {1, 0, 2, 0, 1};
	pBridge->m_nQtyHDanNode = 5;
	for (long i = 0; i < 5; ++i)
	{
		pBridge->SetLengthHDanByLine(i, w[i]);
		pBridge->SetValueTypeHDan(i, 1, nType[i]);
		pBridge->SetValueTypeHDan(i, 2, 0);
	}
	Barriers({kLeftA, kMedian, kRightA});
	pDeck->SetSideEdges([=](long, BOOL bLeft) { return bLeft ? sL : sR; });
	const double y1 = 100400.0, y2 = 100600.0;
	const double xMedian = sL + w[0] + w[1] + w[2] / 2.0;
	const double dExpected = y1 + (xMedian - sL) * (y2 - y1) / (sR - sL);
	EXPECT_NEAR(pBMXL->GetQuantityCalc()->GetGuardFenceLength(1), dExpected, 0.01);
	// The right barrier stands at the right end of its line.
	const double xRight = sR - w[4] / 2.0;
	EXPECT_NEAR(pBMXL->GetQuantityCalc()->GetGuardFenceLength(2), y1 + (xRight - sL) * (y2 - y1) / (sR - sL), 0.01);

	Write(true, false);
	CString sMedian;
	sMedian.Format("%.3f", dExpected * 0.001);
	xl.SetActiveSheet("중분대2");
	EXPECT_EQ(xl.GetXL("X5"), sMedian);
}

TEST_F(BMGuardFenceSheetTest, BarrierConcretePurchaseIsLinkedWhateverTheGradeOfItsBars)
{
	Barriers({kLeftA, kRightA});
	for (int g = 0; g < 2; ++g)
	{
		// H bars only, then D bars only.
		pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_GUARD][0] = g == 0;
		pBMXL->m_bRebarUsed[CVelmoBMXL::REBAR_GUARD][1] = g == 1;
		Write();
		EXPECT_EQ(Formula("슬래브집계표", 5, 5), "='방호벽A1'!AN24") << g;
		EXPECT_EQ(Formula("슬래브집계표", 6, 5), "='방호벽A1'!AN28") << g;
	}
}

// The conduit lines of the summary are the sizes the calculation basis
// counts (a positive count on either side); the lines kept keep their own
// labels with their sizes, and the line that follows the block keeps its.
TEST_F(BMGuardFenceSheetTest, SummaryConduitLinesKeepTheirSizes)
{
	Barriers({kLeftA});
	CBMOption& o = pDeck->m_BMOption;
	o.m_bConduit = 1;
	const struct
	{
		int counts[3][2];  // φ100, φ125, φ150: left, right
		const char* rows[3];
	} cases[] = {
		{{{0, 0}, {2, 0}, {0, 0}}, {"전선관 φ125", "기타 공종", "기타 공종"}},
		{{{2, 0}, {0, 0}, {0, 3}}, {"전선관 φ100", "전선관 φ150", "기타 공종"}},
		{{{0, 0}, {0, 0}, {0, 1}}, {"전선관 φ150", "기타 공종", "기타 공종"}},
		{{{-1, 0}, {0, 1}, {1, 1}}, {"전선관 φ125", "전선관 φ150", "기타 공종"}},
	};
	const long b = 33;  // one barrier line at row 32
	for (const auto& c : cases)
	{
		for (int s = 0; s < 2; ++s)
		{
			o.m_nConduit100[s] = c.counts[0][s];
			o.m_nConduit125[s] = c.counts[1][s];
			o.m_nConduit150[s] = c.counts[2][s];
		}
		Write();
		xl.SetActiveSheet("슬래브집계표");
		for (long i = 0; i < 3; ++i)
			EXPECT_EQ(xl.GetXL(("A" + std::to_string(b + 69 + i)).c_str()), CString(c.rows[i]))
				<< c.counts[0][0] << c.counts[1][0] << c.counts[2][0] << " row " << b + 69 + i;
	}
	CXLControl::RemoveTmpFiles();
}

// The rebar-processing lines of the summary show the classes in use: the
// slab's, the barriers' and the expansion joints', and on a TU-girder
// bridge the confining concrete's as well.
TEST_F(BMGuardFenceSheetTest, SummaryRebarProcessingShowsTheConfiningConcreteClass)
{
	Barriers({kLeftA});
	CBMOption& o = pDeck->m_BMOption;
	o.m_bRebarManufacture = 1;
	for (int i = 0; i < 3; ++i)
		o.m_nRebarManufacture[i] = 0;
	o.m_nRebarManufactureConfined = 3;
	pDeck->m_nTypeQtyBasis = 1;  // the detailed layout: four lines a class
	for (long nType : {0L, 2L})
	{
		dm.GetOwnGlobalOption()->SetDesignBridgeType(nType);
		Write();
		const CXLBook* pBook = xl.GetBook();
		const CXLSheet& sheet = pBook->GetSheet(pBook->FindSheet("슬래브집계표"));
		const int b = pBridge->IsTUGir() ? 34 : 33;
		// A class shows the lines of its components: class 0 the slab's,
		// the barriers' and the joints', class 3 the confining concrete's.
		for (int c = 0; c < 4; ++c)
		{
			bool bShown = false;
			for (int g = 0; g < 4; ++g)
				bShown = bShown || sheet.GetRowHeight(b + 40 + 4 * c + g - 1) > 0.0;
			EXPECT_EQ(bShown, c == 0 || (c == 3 && nType == 2)) << "type " << nType << " class " << c;
		}
		if (nType == 2)
		{
			EXPECT_GT(sheet.GetRowHeight(b + 40 + 4 * 3 + 3 - 1), 0.0) << "the confining concrete's line";
		}
	}
	CXLControl::RemoveTmpFiles();
}

// The expansion-joint lines of the summary name the joint by its model in
// the designation column ("규   격"), as the joints are bought; the
// calculation basis marks each joint's rows with the same model.  The
// support names of the joint records are not designations.
TEST_F(BMGuardFenceSheetTest, ExpansionJointLinesNameTheJointModel)
{
	Barriers({kLeftA, kRightA});
	CVelmoCalcStd calc(&dm);
	CGeneralBaseStd input(&dm, &calc);
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	ASSERT_NE(pJoint, nullptr);
	pJoint->RemoveAll();
	const char* kSupport[2] = {"A1", "A2"};
	const char* kModel[2] = {"UCF-150S", "UCF-80"};
	for (int i = 0; i < 2; ++i)
	{
		CExpansionJointData d;
		d.m_strName = kSupport[i];
		d.m_strModel = kModel[i];
		pJoint->InsertBridge(d);
	}
	pStd = std::make_unique<CVelmoOutBMStd>(&dm, &input, nullptr);
	pBMXL = pStd->GetVelmoBMXL();
	pDeck->m_BMOption.m_bExpJoint = TRUE;
	Write(false, true);
	xl.SetActiveSheet("슬래브집계표");
	EXPECT_EQ(xl.GetXL("C19"), "UCF-150S");
	EXPECT_EQ(xl.GetXL("C20"), "UCF-80");

	pBMXL->WriteSheet(&xl, 4, used);
	xl.SetActiveSheet("산출근거");
	std::vector<long> marks;
	for (long r = 1; r <= 800; ++r)
	{
		const CString s = xl.GetXL(("H" + std::to_string(r)).c_str());
		if (s.Find("※ ") == 0 && (s.Find("UCF") >= 0 || s.Find("A1") >= 0 || s.Find("A2") >= 0))
			marks.push_back(r);
	}
	ASSERT_EQ(marks.size(), 2u);
	EXPECT_EQ(xl.GetXL(("H" + std::to_string(marks[0])).c_str()), "※ UCF-150S");
	EXPECT_EQ(xl.GetXL(("H" + std::to_string(marks[1])).c_str()), "※ UCF-80");
	pStd.reset();
	CXLControl::RemoveTmpFiles();
}
