// The sheets of a transversely prestressed slab on the turnover-girder
// fixture bridge, written into a book opened from the report template the
// way the driver prepares them: the prestress losses with the slab stresses
// below them, and the section check under ultimate loads with its references
// to the cantilever and loss sheets.
#include "VelmoOutCalc/deck/XLDesignFloor.h"
#include "VelmoOutCalc/deck/tests/DeckSheetCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLValue.h>
#include <VelmoCalc/deckdesign/DeckMapSource.h>
#include <VelmoCalc/deckdesign/DeckRecord.h>
#include <VelmoCalc/deckdesign/PrestressChain.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/bridge/tests/BridgeFixture.h>

#include <testsupport/ScratchDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace deck_prestress
{
namespace
{
namespace rec = deck_record;
namespace check = deck_sheet_check;

const char* const kLoss = "3.4 프리스트레스의 손실";
const char* const kUltimate = "3.7 극한하중에 대한 단면검토";

// The deck design's own prestress maps, with the tendon length of chosen
// regions replaced: a long tendon outruns the anchorage slip's reach, a short
// one stays inside it.
class CTendonLengthSource : public CDeckMapSource
{
public:
	void PreStress(CCalcFloor& floor, DeckMap& map, long nPart) const override
	{
		CDeckMapSource::PreStress(floor, map, nPart);
		auto it = m_length.find(nPart);
		if (it != m_length.end())
			map["X"] = it->second;
	}
	void UltimateLoad(CCalcFloor&, long nSide, DeckMap& map) const override
	{
		// The end zone's fibre stresses (MPa), as the deck design keeps them.
		map["D_Upper"] = nSide == 0 ? -2.5 : -3.5;
		map["D_Lower"] = nSide == 0 ? 4.5 : 5.5;
	}
	std::map<long, double> m_length;
};

// A report manager on the fixture bridge with a book opened from the
// report template.
struct PrestressBook
{
	void Init()
	{
		report_test::TestApp();
		CDavaroRenderer::Install();
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		velmo_test::BuildBridge(dm);
		pBridge = dm.GetBridge();
		pCalc = dm.GetCalcData();
		pCalc->m_Tendon.m_nStrandsPerSet = 4;
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, nullptr, nullptr);
		pFloor = pStd->GetDesignFloor();
		pFloor->SetDeckMaps(&source);
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
		pFloor->m_pXL = &xl;
	}

	// The template sheet renamed as the driver numbers it.
	void Prepare(const char* szTemplate, const std::string& strName)
	{
		ASSERT_TRUE(xl.SetActiveSheet(szTemplate));
		ASSERT_TRUE(xl.SheetMoveCopy(0, 0, strName.c_str()));
	}
	// The loss and stress parts, as the driver calls them; the row the loss
	// part returned.
	long WriteLoss(const std::string& strName = kLoss)
	{
		Prepare(kLoss, strName);
		long nRow = pFloor->WritePrestressLoss();
		const long nReturned = nRow;
		pFloor->WriteSlabStressCheck(&nRow);
		xl.Recalculate();
		return nReturned;
	}
	std::string Shown(const char* szCell) { return std::string((const char*)xl.GetXL(szCell)); }
	double Num(const char* szCell) { return std::atof(Shown(szCell).c_str()); }
	std::string Shown(const std::string& sheet, int r, int c)
	{
		return xl.GetBook()->GetDisplayText(xl.GetBook()->FindSheet(sheet), r - 1, c - 1);
	}
	CXLValue Value(const std::string& sheet, int r, int c)
	{
		return xl.GetBook()->GetValue(xl.GetBook()->FindSheet(sheet), r - 1, c - 1);
	}
	std::string Formula(const std::string& sheet, int r, int c)
	{
		return xl.GetBook()->GetFormulaText(xl.GetBook()->FindSheet(sheet), r - 1, c - 1);
	}
	// The cantilever sheets' moments that the ultimate check refers to.
	void AddCantileverSheets()
	{
		for (const char* sz : {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부"})
		{
			ASSERT_TRUE(xl.AddSheet());
			ASSERT_TRUE(xl.SetSheetName(sz));
			xl.SetXL("F40", "12.5", 0);
			xl.SetXL("W30", "7.25", 0);
		}
		pFloor->m_nLiveMomentRow[0] = pFloor->m_nLiveMomentRow[1] = 40;
		pFloor->m_nDeadMomentRow[0] = pFloor->m_nDeadMomentRow[1] = 30;
	}
	void WriteUltimate(const std::string& strName, long C, long L, long R, long nFlag = 0)
	{
		Prepare(kUltimate, strName);
		pFloor->m_nUltimateComboRow = C;
		pFloor->m_nCenterMomentFlag = nFlag;
		pFloor->m_nCantileverUltimateRow[0] = L;
		pFloor->m_nCantileverUltimateRow[1] = R;
		pFloor->WriteUltimateCheck();
		xl.Recalculate();
	}
	// A value of the deck design's own prestress map of a region.
	double Real(long nRegion, const char* szKey)
	{
		CCalcFloor floor(&dm);
		CCalcFloor::DeckMap m;
		floor.CalcPreStress(m, nRegion);
		return m[szKey];
	}

	CDataManage dm;
	CDararIzidurApp* pBridge = nullptr;
	CCalcData* pCalc = nullptr;
	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLDesignFloor* pFloor = nullptr;
	CTendonLengthSource source;
	CXLControl xl;
};

class PrestressSheets : public ::testing::Test, public PrestressBook
{
protected:
	void SetUp() override { ASSERT_NO_FATAL_FAILURE(Init()); }
	void TearDown() override { CVelmoOutCalcXL::SetDialogState(0, TRUE); }
};

constexpr int kColF = 6, kColG = 7, kColK = 11, kColL = 12, kColQ = 17;

// The anchorage slip reaches the design section or not: the block that takes
// the shorter variant loses eight rows, the blocks below move up and the
// stress part with them.
TEST_F(PrestressSheets, SlipVariantsMoveTheBlocksAndTheStressRows)
{
	const double kShort = 500.0, kLong = 1.0e7;
	struct Case
	{
		const char* name;
		double dCentre, dLeft, dRight;
		long nReturned, nLeftBase, nRightBase, nStressLeft, nStressRight;
	};
	const Case cases[] = {
	    {"no deletion", kShort, kShort, kShort, 273, 113, 196, 321, 348},
	    {"central only", kLong, kShort, kShort, 265, 105, 188, 313, 340},
	    {"all three", kLong, kLong, kLong, 249, 105, 180, 297, 324},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		PrestressBook b;
		ASSERT_NO_FATAL_FAILURE(b.Init());
		b.source.m_length = {{2, c.dCentre}, {0, c.dLeft}, {1, c.dRight}};
		EXPECT_EQ(b.WriteLoss(), c.nReturned);
		EXPECT_EQ(b.pFloor->m_nSlabStressRow[0], c.nStressLeft);
		EXPECT_EQ(b.pFloor->m_nSlabStressRow[1], c.nStressRight);
		// Each block opens with the steel's standard text.
		for (long nBase : {30L, c.nLeftBase, c.nRightBase})
			EXPECT_EQ(b.Shown(kLoss, nBase, kColG), "KSD7002") << "block at " << nBase;
		// A deleted variant leaves the 0 of the slip loss at the section.
		if (c.dCentre == kLong)
		{
			const CXLValue v = b.Value(kLoss, 30 + 28, 20);
			EXPECT_TRUE(v.IsNumber());
			EXPECT_EQ(v.m_dNumber, 0.0);
		}
		// The design moment of the left cantilever in the stress part.
		const long r = c.nReturned;
		EXPECT_NEAR(b.Value(kLoss, r + 46, kColK).m_dNumber, b.Real(0, "DesignLoad") * 1e-6, 1e-5);
		EXPECT_EQ(b.Value(kLoss, r + 3, 25).m_dNumber, b.pCalc->m_dFck);
	}
}

// The template's slip influence length is the deck design's "Lset" in each
// block, and the strand count shows in all three.  The fixture's tendon has
// no length at the design sections (the deck design's Lset is 0 there), so
// the tendon lengths are given: a short one keeps every variant.
TEST_F(PrestressSheets, TemplateComputesTheSlipLengthOfTheDeckDesign)
{
	{
		// As the fixture stands: both are 0.
		PrestressBook b;
		ASSERT_NO_FATAL_FAILURE(b.Init());
		b.WriteLoss();
		EXPECT_NEAR(b.Value(kLoss, 30 + 26, kColF).m_dNumber, b.Real(2, "Lset"), 1.0);
	}
	source.m_length = {{2, 3000.0}, {0, 900.0}, {1, 1100.0}};
	const long r = WriteLoss();
	EXPECT_EQ(r, 273);
	// The slab section with its tendon, from row 5.
	const CXLSheet& sheet = xl.GetBook()->GetSheet(xl.GetBook()->FindSheet(kLoss));
	ASSERT_EQ(sheet.m_Pictures.size(), 1u);
	EXPECT_EQ(sheet.m_Pictures[0].m_nRow, 4);
	ASSERT_TRUE(sheet.m_Pictures[0].m_pPng);
	EXPECT_GT(sheet.m_Pictures[0].m_pPng->size(), 1000u);
	// It ends above row 21, the blank row over the slab thicknesses of row 22.
	auto rowTop = [&](int nRow) {
		double d = 0.0;
		for (int k = 0; k < nRow - 1; ++k)
			d += sheet.GetRowHeight(k);
		return d;
	};
	const double dFoot = rowTop(5) + sheet.m_Pictures[0].m_dOffsetY + sheet.m_Pictures[0].m_dHeight;
	EXPECT_LE(dFoot, rowTop(21) + 1e-6);
	EXPECT_GT(dFoot, rowTop(20));
	const _CALC_TENDON& ps = pCalc->m_Tendon;
	const long B[3] = {30, 113, 196};
	const long nRegion[3] = {2, 0, 1};
	for (int i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(nRegion[i]);
		PrestressInput in;
		in.dFpu = ps.m_dFpu;
		in.dFpy = ps.m_dFpy;
		in.dEp = ps.m_dEp;
		in.dWobble = ps.m_dWobble;
		in.dCurvature = ps.m_dCurvature;
		in.dSlip = ps.m_dAnchorSet;
		in.dStrandArea = ps.m_dArea;
		in.dStrands = ps.m_nStrandsPerSet;
		in.dSpacing = pCalc->m_dTendonCTC;
		in.dLength = source.m_length[nRegion[i]];
		in.dAlpha = Real(nRegion[i], "Alpha");
		in.dThick = 240.0;
		const PrestressResult res = SolvePrestress(in);
		ASSERT_GT(res.dLset, in.dLength);
		const CXLValue v = Value(kLoss, B[i] + 26, kColF);
		ASSERT_TRUE(v.IsNumber()) << Shown(kLoss, B[i] + 26, kColF);
		EXPECT_NEAR(v.m_dNumber, res.dLset, 1.0);
		EXPECT_EQ(Shown(kLoss, B[i], kColL), "4");
	}
}

// The template's loss chain, friction to relaxation, gives the deck design's
// effective prestress for the inputs the sheet shows.
TEST_F(PrestressSheets, TemplateLossesAgreeWithTheDeckDesign)
{
	struct Case
	{
		const char* name;
		double dLength;  // a short tendon keeps the slip variant, a long one drops it
		double dFci;     // 0: the fixture's strength at stressing
	};
	for (const Case& c : {Case{"slip reaches the section", 1500.0, 0.0}, Case{"slip stops short", 60000.0, 0.0},
	                      Case{"weak concrete at stressing", 1500.0, 1.0}})
	{
		SCOPED_TRACE(c.name);
		PrestressBook b;
		ASSERT_NO_FATAL_FAILURE(b.Init());
		if (c.dFci > 0.0)
			b.pCalc->m_dFci = c.dFci;
		const double fci = b.pCalc->m_dFci;
		b.source.m_length = {{2, c.dLength}, {0, c.dLength}, {1, c.dLength}};
		const long nStress = b.WriteLoss();
		int nFailing = 0;
		const _CALC_TENDON& ps = b.pCalc->m_Tendon;
		const double T = rec::SlabThick(b.pBridge);
		const double Ti = T - rec::SlabHaunch(b.pBridge);
		long B = 30;
		for (long nRegion : {2L, 0L, 1L})
		{
			SCOPED_TRACE(nRegion);
			const double t = nRegion == 2 ? Ti : T;
			PrestressInput in;
			in.bCentre = nRegion == 2;
			in.dThick = t;
			in.dArea = 1000.0 * t;
			in.dInertia = 1000.0 * t * t * t / 12.0;
			in.dModulus = 1000.0 * t * t / 6.0;
			in.dLevel = t / 2.0 - b.Real(nRegion, "Length");
			in.dLength = c.dLength;
			in.dAlpha = b.Real(nRegion, "Alpha");
			in.dMomentPre = b.Real(nRegion, "MomentPreDeadLoad");
			in.dMomentPost = b.Real(nRegion, "MomentPostDeadLoad");
			in.dFpu = ps.m_dFpu;
			in.dFpy = ps.m_dFpy;
			in.dEp = ps.m_dEp;
			in.dEc = b.pCalc->m_dEc;
			in.dWobble = ps.m_dWobble;
			in.dCurvature = ps.m_dCurvature;
			in.dSlip = ps.m_dAnchorSet;
			in.dHumidity = ps.m_dHumidity;
			in.dStrandArea = ps.m_dArea;
			in.dStrands = ps.m_nStrandsPerSet;
			in.dSpacing = b.pCalc->m_dTendonCTC;
			const PrestressResult res = SolvePrestress(in);
			const bool bDeleted = res.dLset < in.dLength;
			EXPECT_EQ(bDeleted, c.dLength > 10000.0);
			const long off = bDeleted ? -8 : 0;
			const long k = nRegion == 2 ? 1 : 0;
			const CXLValue fpe = b.Value(kLoss, B + 74 + k + off, 20);
			ASSERT_TRUE(fpe.IsNumber()) << b.Shown(kLoss, B + 74 + k + off, 20);
			ASSERT_GT(res.dFpe, 0.0);
			// The sheet shows its inputs rounded ("%g", "%.1f"): within 0.1 %.
			EXPECT_NEAR(fpe.m_dNumber, res.dFpe, 1e-3 * res.dFpe);
			EXPECT_NEAR(b.Value(kLoss, B + 75 + k + off, 20).m_dNumber, res.dPe, 1e-3 * res.dPe);
			// The creep loss's fcds at the tendon, as the design takes it.
			const CXLValue fcds = b.Value(kLoss, B + 67 + k + off, 20);
			ASSERT_TRUE(fcds.IsNumber()) << b.Shown(kLoss, B + 67 + k + off, 20);
			EXPECT_NEAR(fcds.m_dNumber, res.dFcds, 1e-3 * std::fabs(res.dFcds) + 1e-9);
			// The fibre stresses at transfer, judged against 0.60 fci in
			// compression and 0.25 √fci in tension.
			const long nTop = nStress + (nRegion == 2 ? 26 : nRegion == 0 ? 54 : 81);
			const double fTransfer[2] = {res.dUpper, res.dLower};
			for (int f = 0; f < 2; ++f)
			{
				const CXLValue v = b.Value(kLoss, nTop + f, kColK);
				ASSERT_TRUE(v.IsNumber()) << b.Shown(kLoss, nTop + f, kColK);
				EXPECT_NEAR(v.m_dNumber, fTransfer[f], 1e-3 * std::fabs(fTransfer[f]) + 1e-6);
				const bool bOk = fTransfer[f] <= 0.6 * fci && fTransfer[f] >= -0.25 * std::sqrt(fci);
				nFailing += bOk ? 0 : 1;
				EXPECT_EQ(b.Shown(kLoss, nTop + f, 18), bOk ? "O.K" : "N.G");
			}
			B += 83 + off;
		}
		EXPECT_EQ(nFailing > 0, c.dFci > 0.0);
	}
}

// The wobble coefficient k of each block shows as it was typed: a 0.0007
// at the sheet's three decimals would read 0.001, and k·L with it.
TEST_F(PrestressSheets, WobbleCoefficientShowsTheTypedValue)
{
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	const struct
	{
		double dWobble;
		const char* szShown;
	} cases[] = {{0.0007, "0.0007"}, {0.005, "0.0050"}, {0.00066, "0.00066"}, {0.0015, "0.0015"}};
	for (const auto& c : cases)
	{
		PrestressBook b;
		ASSERT_NO_FATAL_FAILURE(b.Init());
		b.source.m_length = source.m_length;
		b.pCalc->m_Tendon.m_dWobble = c.dWobble;
		b.WriteLoss();
		for (long nBase : {30L, 113L, 196L})
		{
			EXPECT_EQ(b.Shown(kLoss, nBase + 10, kColF), c.szShown) << "block at " << nBase;
			EXPECT_NEAR(b.Value(kLoss, nBase + 10, kColF).m_dNumber, c.dWobble, 1e-12);
		}
	}
}

TEST_F(PrestressSheets, NoStrandsLeaveTheCentralCountEmpty)
{
	pCalc->m_Tendon.m_nStrandsPerSet = 0;
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	WriteLoss();
	EXPECT_EQ(Shown(kLoss, 30, kColL), "");
	EXPECT_EQ(Shown(kLoss, 113, kColL), "0");
	EXPECT_EQ(Shown(kLoss, 196, kColL), "0");
	// J23 and J24 show the same slab thickness.
	EXPECT_EQ(Shown(kLoss, 23, 10), Shown(kLoss, 24, 10));
}

// Without a tendon spacing or without strands there is no prestress per
// metre: the sheet computes on without an error cell and its stress checks
// say what is missing instead of a verdict.
TEST_F(PrestressSheets, NoTendonSpacingOrStrandsLeaveNoErrorCell)
{
	for (int nCase = 0; nCase < 2; ++nCase)
	{
		SCOPED_TRACE(nCase);
		if (nCase == 0)
			pCalc->m_dTendonCTC = 0.0;
		else
		{
			pCalc->m_dTendonCTC = 500.0;
			pCalc->m_Tendon.m_nStrandsPerSet = 0;
		}
		source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
		const std::string strName = nCase == 0 ? kLoss : std::string("3.5 프리스트레스의 손실");
		WriteLoss(strName);
		const int nSheet = xl.GetBook()->FindSheet(strName);
		ASSERT_GE(nSheet, 0);
		const CXLSheet& sh = xl.GetBook()->GetSheet(nSheet);
		int nRow = -1, nCol = -1;
		sh.GetUsedRange(nRow, nCol);
		std::vector<std::string> errors;
		for (int r = 0; r <= nRow; ++r)
			for (int c = 0; c <= nCol; ++c)
				if (xl.GetBook()->GetValue(nSheet, r, c).IsError())
					errors.push_back(deck_sheet_check::ColumnName(c) + std::to_string(r + 1));
		EXPECT_EQ(errors, std::vector<std::string>());
		// Each region's two stress checks (rows r+20, r+21 and so on, column R).
		for (int r : {293, 294, 317, 318, 344, 345})
		{
			const std::string s = Shown(strName, r, 18);
			EXPECT_NE(s, "O.K") << r;
			EXPECT_NE(s.find("입력 없음"), std::string::npos) << r << " " << s;
		}
	}
}

// A steel row outside the table is taken as the table's last row; a loss
// sheet missing from the book writes nothing and returns 0.
TEST_F(PrestressSheets, BadSteelIndexAndMissingSheet)
{
	pCalc->m_Tendon.m_nType = 9999;
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	WriteLoss();
	EXPECT_FALSE(Shown(kLoss, 30, kColG).empty());

	CXLControl empty;
	ASSERT_TRUE(empty.NewXL());
	pFloor->m_pXL = &empty;
	long nRow = pFloor->WritePrestressLoss();
	EXPECT_EQ(nRow, 0);
	pFloor->WriteSlabStressCheck(&nRow);
	pFloor->WriteUltimateCheck();
	EXPECT_EQ(empty.GetSheetsu(), 3);
}

// ---- ultimate check ------------------------------------------------------------------

using UltimateSheet = PrestressSheets;

// A loss sheet named otherwise than its template sheet (3.3 here): every formula
// that names it resolves and shows the source cell's value.
TEST_F(UltimateSheet, ReferencesFollowTheLossSheetsRealName)
{
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	AddCantileverSheets();
	const std::string strLoss = "3.3 프리스트레스의 손실";
	WriteLoss(strLoss);
	const std::string strUlt = "3.5 극한하중에 대한 단면검토";
	WriteUltimate(strUlt, 18, 105, 202);
	const long nStress[2] = {pFloor->m_nSlabStressRow[0], pFloor->m_nSlabStressRow[1]};
	const long nBase[2] = {105, 202};
	for (int s = 0; s < 2; ++s)
	{
		SCOPED_TRACE(s);
		const long b = nBase[s];
		EXPECT_NE(Formula(strUlt, b + 60, kColQ).find("'" + strLoss + "'!K"), std::string::npos)
		    << Formula(strUlt, b + 60, kColQ);
		const CXLValue pe = Value(strUlt, b + 60, kColQ);
		const CXLValue pee = Value(strUlt, b + 61, kColQ);
		ASSERT_TRUE(pe.IsNumber()) << Shown(strUlt, b + 60, kColQ);
		ASSERT_TRUE(pee.IsNumber()) << Shown(strUlt, b + 61, kColQ);
		EXPECT_NEAR(pe.m_dNumber, Value(strLoss, nStress[s], kColK).m_dNumber / 1000.0, 1e-9);
		EXPECT_NEAR(pee.m_dNumber, Value(strLoss, nStress[s] + 1, kColQ).m_dNumber / 1e6, 1e-9);
		EXPECT_NE(pe.m_dNumber, 0.0);
		EXPECT_EQ(Value(strUlt, b + 59, 10).m_dNumber, 12.5);
		EXPECT_EQ(Value(strUlt, b + 59, 14).m_dNumber, 7.25);
		EXPECT_DOUBLE_EQ(Value(strUlt, b + 62, 8).m_dNumber, rec::SlabThick(pBridge) - pCalc->GetRebarDistUpper());
	}
	// No used cell of the sheet shows an error.
	const int nSheet = xl.GetBook()->FindSheet(strUlt);
	int nLastRow = 0, nLastCol = 0;
	xl.GetBook()->GetSheet(nSheet).GetUsedRange(nLastRow, nLastCol);
	for (int r = 0; r <= nLastRow; ++r)
		for (int c = 0; c <= nLastCol; ++c)
			if (xl.GetBook()->GetSheet(nSheet).FindCell(r, c))
			{
				EXPECT_NE(xl.GetBook()->GetDisplayText(nSheet, r, c).rfind("#", 0), 0u) << "row " << r + 1 << " col " << c + 1;
			}
}

// A bar without a spacing provides nothing: every bar-area cell of the sheet
// is 0, where a spacing taken as 1 mm would give the section a thousand times
// the bar's area and the ultimate check a strength it does not have.
TEST_F(UltimateSheet, BarsWithoutSpacingProvideNoArea)
{
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	AddCantileverSheets();
	for (long n = 0; n < 3; ++n)
	{
		for (int i = 0; i < 2; ++i)
		{
			rec::PsText(pCalc, n, 0, i) = "16";
			rec::PsText(pCalc, n, 1, i) = "16";
		}
		rec::PsSpacing(pCalc, n, 0) = 0.0;
		rec::PsSpacing(pCalc, n, 1) = 0.0;
		rec::BarText(pCalc, n, rec::kMainEnd1) = "16";
		rec::BarText(pCalc, n, rec::kMainEnd2) = "16";
		rec::EndMainSpacing(pCalc, n) = 0.0;
	}
	WriteLoss();
	WriteUltimate(kUltimate, 18, 105, 202);
	const int nSheet = xl.GetBook()->FindSheet(kUltimate);
	int nLastRow = 0, nLastCol = 0;
	xl.GetBook()->GetSheet(nSheet).GetUsedRange(nLastRow, nLastCol);
	int nAreas = 0;
	for (int r = 0; r <= nLastRow; ++r)
		for (int c = 0; c <= nLastCol; ++c)
			if (xl.GetBook()->GetFormulaText(nSheet, r, c).find("126.7") != std::string::npos)
			{
				++nAreas;
				const CXLValue v = xl.GetBook()->GetValue(nSheet, r, c);
				EXPECT_TRUE(v.IsNumber() && v.m_dNumber == 0.0)
				    << "row " << r + 1 << " col " << c + 1 << " " << xl.GetBook()->GetDisplayText(nSheet, r, c);
			}
	EXPECT_GE(nAreas, 6);
}

// A cantilever without a live moment (no wheel on it) and a loss sheet that
// was never written hand on no row: their cells are 0, not references to
// row 0 that a spreadsheet shows as errors.
TEST_F(UltimateSheet, RowsNeverWrittenGiveZeroNotAReference)
{
	AddCantileverSheets();
	pFloor->m_nLiveMomentRow[0] = 0;
	pFloor->m_nSlabStressRow[0] = pFloor->m_nSlabStressRow[1] = 0;
	WriteUltimate(kUltimate, 18, 105, 202);
	const long b = 105;
	// The live moment at J, the prestress force and eccentricity at Q.
	const std::pair<long, int> cells[] = {{b + 59, 10}, {b + 60, kColQ}, {b + 61, kColQ}};
	for (const auto& [r, col] : cells)
	{
		SCOPED_TRACE(r * 100 + col);
		const CXLValue v = Value(kUltimate, r, col);
		EXPECT_TRUE(v.IsNumber()) << Shown(kUltimate, r, col) << " " << Formula(kUltimate, r, col);
		EXPECT_EQ(v.m_dNumber, 0.0);
	}
	// The dead moment, written on the cantilever sheet, is still referred to.
	EXPECT_EQ(Value(kUltimate, b + 59, 14).m_dNumber, 7.25);
	EXPECT_EQ(Value(kUltimate, 202 + 59, 10).m_dNumber, 12.5);
}

// The centre rows stand seven rows below the combination block, with one
// combination as with several (the template's rows follow the block at that
// distance); the centre uses the slab less its haunch.
TEST_F(UltimateSheet, CentreRowsFollowTheCombinationBlock)
{
	for (long nFlag : {0L, 1L})
	{
		SCOPED_TRACE(nFlag);
		PrestressBook b;
		ASSERT_NO_FATAL_FAILURE(b.Init());
		b.WriteLoss();
		b.WriteUltimate(kUltimate, 18, 105, 202, nFlag);
		const long B = 18 + 7;
		EXPECT_EQ(b.Value(kUltimate, B, 16).m_dNumber, b.pCalc->m_dFck);
		// The maximum row right above the block's end, or the single
		// combination's result two rows above it (an empty row between).
		EXPECT_EQ(b.Formula(kUltimate, B + 35, kColQ), nFlag ? "=F16" : "=F17");
		const double hc = rec::SlabThick(b.pBridge) - rec::SlabHaunch(b.pBridge);
		EXPECT_EQ(b.Value(kUltimate, B + 8, 19).m_dNumber, hc - b.pCalc->GetRebarDistLower());
		EXPECT_EQ(b.Value(kUltimate, 105 + 13, 19).m_dNumber,
		          rec::SlabThick(b.pBridge) - b.pCalc->GetRebarDistLower());
	}
}

// The bars are entered as tension and compression bars.  Between the girders
// the tension bars are the lower ones; over a cantilever they are the upper
// ones, and the cantilever's strength takes its tension steel from the upper
// rows at h less the upper cover: the tension bars must stand there.
TEST_F(UltimateSheet, TensionBarsStandOnTheFaceTheirRegionPullsOn)
{
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	AddCantileverSheets();
	for (long n = 0; n < 3; ++n)
	{
		for (int i = 0; i < 2; ++i)
		{
			rec::PsText(pCalc, n, 0, i) = "22";
			rec::PsText(pCalc, n, 1, i) = "13";
		}
		rec::PsSpacing(pCalc, n, 0) = 125.0;
		rec::PsSpacing(pCalc, n, 1) = 250.0;
	}
	WriteLoss();
	WriteUltimate(kUltimate, 18, 99, 202);
	const double dTension = 2.0 * 387.1 * 1000.0 / 125.0;
	const double dCompression = 2.0 * 126.7 * 1000.0 / 250.0;
	struct Block
	{
		long nFck;            // the row of fck
		const char* szLower;  // the size on the lower rows
		const char* szUpper;
		double dLower;        // the area the lower rows sum to
		double dUpper;
	};
	// The right block's fck row 207 moved up with the seven rows the left
	// block left unused.
	const Block blocks[] = {{25, "22", "13", dTension, dCompression},
	                        {104, "13", "22", dCompression, dTension},
	                        {200, "13", "22", dCompression, dTension}};
	const int kColK = 11, kColP = 16, kColS = 19, kColT = 20;
	for (const Block& b : blocks)
	{
		SCOPED_TRACE(b.nFck);
		const long r = b.nFck;
		EXPECT_EQ(Shown(kUltimate, r + 9, kColK), b.szLower);
		EXPECT_EQ(Shown(kUltimate, r + 13, kColK), b.szUpper);
		EXPECT_NEAR(Value(kUltimate, r + 11, kColP).m_dNumber, b.dLower, 1e-6);
		EXPECT_NEAR(Value(kUltimate, r + 15, kColP).m_dNumber, b.dUpper, 1e-6);
		// The section's tension steel, as its strength row takes it.
		EXPECT_NEAR(Value(kUltimate, r + 17, kColP).m_dNumber, dTension, 1e-6);
	}
	// The depths of the faces: the lower bars under the top, the upper bars
	// over the bottom.
	const double h = rec::SlabThick(pBridge);
	EXPECT_EQ(Value(kUltimate, 104 + 8, kColS).m_dNumber, h - pCalc->GetRebarDistLower());
	EXPECT_EQ(Value(kUltimate, 104 + 12, kColT).m_dNumber, h - pCalc->GetRebarDistUpper());
}

// The service stress of a cantilever's end-zone bars, fs = Ms / (As × 0.875
// × d상), takes d상 as the depth of the upper bars, never the fibre stress
// the deck design keeps beside it; the right block's rows follow the rows
// the left block left unused.
TEST_F(UltimateSheet, EndZoneServiceStressTakesTheDepthOfTheUpperBars)
{
	source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
	AddCantileverSheets();
	// A live moment that outweighs the prestress moment: the bars carry a stress.
	for (const char* sz : {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부"})
	{
		ASSERT_TRUE(xl.SetActiveSheet(sz));
		xl.SetXL("F40", "60", 0);
	}
	for (long n = 0; n < 2; ++n)
	{
		rec::BarText(pCalc, n, rec::kMainEnd1) = "16";
		rec::BarText(pCalc, n, rec::kMainEnd2) = "16";
		rec::EndMainSpacing(pCalc, n) = 125.0;
	}
	WriteLoss();
	WriteUltimate(kUltimate, 18, 99, 202);
	const double d = rec::SlabThick(pBridge) - pCalc->GetRebarDistUpper();
	const int kColH = 8, kColO = 15;
	// The left block from row 99, the right one from 202 moved up by the
	// seven rows 171 to 177.
	for (long b : {99L, 195L})
	{
		SCOPED_TRACE(b);
		EXPECT_DOUBLE_EQ(Value(kUltimate, b + 62, kColH).m_dNumber, d);
		EXPECT_DOUBLE_EQ(Value(kUltimate, b + 62, kColQ).m_dNumber,
		                 rec::SlabThick(pBridge) - pCalc->GetRebarDistLower());
		const double Ms = Value(kUltimate, b + 63, kColQ).m_dNumber;
		const double As = Value(kUltimate, b + 66, kColO).m_dNumber;
		EXPECT_NEAR(As, 2.0 * 198.6 * 1000.0 / 125.0, 1e-6);
		ASSERT_GT(Ms, 0.0);
		const double fs = Value(kUltimate, b + 67, kColO).m_dNumber;
		EXPECT_NEAR(fs, Ms * 1e6 / (As * 0.875 * d), 1e-6);
		EXPECT_GT(fs, 0.0);
	}
}

// The end-zone bars are bars of the deck slab: their service stress is held
// to the deck's allowable stress fsa, as the deck design sizes them, not to
// the anchorage's.  A stress between the two fails.
TEST_F(UltimateSheet, EndZoneBarsTakeTheDecksAllowableStress)
{
	const int kColO = 15;
	auto write = [](PrestressBook& b, double dFsaDeck) {
		b.source.m_length = {{2, 500.0}, {0, 500.0}, {1, 500.0}};
		b.AddCantileverSheets();
		for (const char* sz : {"3.1 좌측 캔틸레버부", "3.2 우측 캔틸레버부"})
		{
			ASSERT_TRUE(b.xl.SetActiveSheet(sz));
			b.xl.SetXL("F40", "60", 0);
		}
		for (long n = 0; n < 2; ++n)
		{
			rec::BarText(b.pCalc, n, rec::kMainEnd1) = "16";
			rec::BarText(b.pCalc, n, rec::kMainEnd2) = "16";
			rec::EndMainSpacing(b.pCalc, n) = 125.0;
		}
		rec::FsaDeck(b.pCalc) = dFsaDeck;
		b.WriteLoss();
		b.WriteUltimate(kUltimate, 18, 99, 202);
	};
	write(*this, 160.0);
	// The left block from row 99, the right one moved up to 195.
	const double fs[2] = {Value(kUltimate, 99 + 67, kColO).m_dNumber, Value(kUltimate, 195 + 67, kColO).m_dNumber};
	const double dFsa = std::floor(std::min(fs[0], fs[1])) - 1.0;
	ASSERT_GT(dFsa, 0.0);
	PrestressBook b;
	ASSERT_NO_FATAL_FAILURE(b.Init());
	rec::Fsa(b.pCalc) = std::ceil(std::max(fs[0], fs[1])) + 1.0;
	write(b, dFsa);
	for (long r : {99L, 195L})
	{
		SCOPED_TRACE(r);
		EXPECT_NEAR(b.Value(kUltimate, r + 70, kColK).m_dNumber, dFsa, 0.0);
		EXPECT_EQ(b.Shown(kUltimate, r + 71, kColO), "N.G");
	}
}

// Rows the centre and left blocks did not use are deleted; the template's
// right heading (row 178) and left heading (row 75) show where they went.
TEST_F(UltimateSheet, UnusedRowsOfCentreAndLeftBlocksGo)
{
	struct Case
	{
		long C, L;
		long nLeftHeading, nRightHeading;
	};
	const Case cases[] = {
	    {16, 105, 75, 178},      // C + 57 = 73 and L + 72 = 177: nothing deleted
	    {15, 105, 72, 175},      // rows 72 to 74 go
	    {16, 99, 75, 171},       // rows 171 to 177 go
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.C * 1000 + c.L);
		PrestressBook b;
		ASSERT_NO_FATAL_FAILURE(b.Init());
		b.WriteLoss();
		b.WriteUltimate(kUltimate, c.C, c.L, 202);
		EXPECT_EQ(b.Shown(kUltimate, c.nLeftHeading, 2), "나. 좌측 캔틸레버부");
		EXPECT_EQ(b.Shown(kUltimate, c.nRightHeading, 2), "다. 우측 캔틸레버부");
	}
}

// Blocks never written on the sheet (rows still 0) get no rows and cost the
// sheet no rows: the template's headings stay where they were.
TEST_F(UltimateSheet, UnwrittenBlocksLeaveTheSheetAsItIs)
{
	WriteLoss();
	WriteUltimate(kUltimate, 0, 0, 0);
	EXPECT_EQ(Shown(kUltimate, 3, 2), "가. 중앙부 슬래브");
	EXPECT_EQ(Shown(kUltimate, 75, 2), "나. 좌측 캔틸레버부");
	EXPECT_EQ(Shown(kUltimate, 178, 2), "다. 우측 캔틸레버부");
	for (int r = 1; r <= 80; ++r)
		EXPECT_EQ(Formula(kUltimate, r, kColQ).rfind("=F", 0), std::string::npos) << r;
}

// The whole prestressed set saved as .xlsx: a real spreadsheet (LibreOffice,
// headless) recalculates every formula of these sheets, the slip lengths and
// the cross-sheet references included, to the values our book computed, and
// no formula shows an error.
TEST_F(UltimateSheet, ASpreadsheetRecalculatesThePrestressedSheetsToOurValues)
{
	source.m_length = {{2, 3000.0}, {0, 1.0e7}, {1, 1100.0}};
	AddCantileverSheets();
	const std::string strLoss = "3.3 프리스트레스의 손실";
	WriteLoss(strLoss);
	const std::string strUlt = "3.5 극한하중에 대한 단면검토";
	WriteUltimate(strUlt, 18, 99, 202);
	Prepare("3.6 지점캔틸레버부(신축이음부)", "3.4 지점캔틸레버부(신축이음부)");
	pFloor->WriteExpansionJointCantilever();
	Prepare("3.10 정착부 보강 설계", "3.7 정착부 보강 설계");
	pFloor->WriteAnchorageReinforcement();
	for (long n = 0; n < 3; ++n)
	{
		rec::Span(pCalc, n) = 2000.0 + 500.0 * n;
		rec::WidthUnit(pCalc, n) = 1000.0;
		rec::ThickSlab(pCalc, n) = 240.0;
		rec::AsReq(pCalc, n) = 900.0;
		rec::BarText(pCalc, n, rec::kDistGen) = "16";
		rec::DistSpacing(pCalc, n) = 200.0;
		rec::BarText(pCalc, n, rec::kDistEnd) = "19";
		rec::EndDistSpacing(pCalc, n) = 100.0;
	}
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.6 바닥판 배력 철근량산정"));
	pFloor->WriteDistributionRebar("3.6 바닥판 배력 철근량산정");

	namespace fs = std::filesystem;
	const velmo_test::ScratchDir scratch("deck-prestress-sheets");
	const fs::path path = scratch.Path() / "deck.xlsx";
	ASSERT_TRUE(xl.SaveAs(path.c_str()));
	auto pBook = std::make_unique<CXLBook>();
	pBook->LoadXlsx(path.string());
	pBook->Recalculate();
	int status = 0;
	const std::string log = report_test::ConvertWithLibreOffice(scratch.Path(), "deck.xlsx", &status);
	ASSERT_EQ(status, 0) << log;
	const std::vector<std::string> sheets = {strLoss, strUlt, "3.4 지점캔틸레버부(신축이음부)", "3.7 정착부 보강 설계",
	                                         "3.6 바닥판 배력 철근량산정"};
	for (const std::string& s : sheets)
	{
		SCOPED_TRACE(s);
		check::SheetAgreement agree;
		ASSERT_NO_FATAL_FAILURE(check::ExpectSheetAgrees(*pBook, scratch.Path(), "deck", s, log, agree));
		EXPECT_GT(agree.nFormulas, 5);
	}
	CXLControl::RemoveTmpFiles();
}

// The driver's move-and-rename keeps what earlier writers put on the template
// sheet, and formulas naming the sheet follow the new name.
TEST(PrestressRename, MoveAndRenameKeepsBlocksAndReferences)
{
	report_test::TestApp();
	CXLControl xl;
	ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() + "/Calcbook1.dll", ""));
	ASSERT_TRUE(xl.SetActiveSheet(kUltimate));
	xl.SetXL("F16", "42.5", 0);
	ASSERT_TRUE(xl.AddSheet());
	ASSERT_TRUE(xl.SetSheetName("3.1 좌측 캔틸레버부"));
	xl.SetXL("A1", "='3.7 극한하중에 대한 단면검토'!F16*2", 0);
	ASSERT_TRUE(xl.SetActiveSheet(kUltimate));
	ASSERT_TRUE(xl.SheetMoveCopy(0, 0, "3.5 극한하중에 대한 단면검토"));
	xl.Recalculate();
	CXLBook* pBook = xl.GetBook();
	EXPECT_LT(pBook->FindSheet(kUltimate), 0);
	const int nNew = pBook->FindSheet("3.5 극한하중에 대한 단면검토");
	ASSERT_GE(nNew, 0);
	EXPECT_EQ(pBook->GetValue(nNew, 15, 5).m_dNumber, 42.5);
	const int nCant = pBook->FindSheet("3.1 좌측 캔틸레버부");
	EXPECT_EQ(pBook->GetValue(nCant, 0, 0).m_dNumber, 85.0);
	EXPECT_NE(pBook->GetFormulaText(nCant, 0, 0).find("3.5 극한하중에 대한 단면검토"), std::string::npos);
}

}  // namespace
}  // namespace deck_prestress
