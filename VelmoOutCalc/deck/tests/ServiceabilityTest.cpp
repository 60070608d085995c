// The serviceability block of a slab strip: the thickness that needs no
// deflection calculation, the service moment variants, the cracked section,
// the steel stress, the crack width and the two figures.
#include "VelmoOutCalc/deck/tests/DeckSectionBook.h"

#include <DavaroRender/DavaroRenderer.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoData/bridge/GlobarOption.h>

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace deck_section
{

namespace rec = deck_record;

class ServiceabilityTest : public DeckSectionBook
{
protected:
	void SetUp() override
	{
		DeckSectionBook::SetUp();
		ASSERT_DOUBLE_EQ(Calc()->m_dEs, 200000.0);
		Calc()->m_dEc = 26700.0;
		dm.GetOwnGlobalOption()->SetDesignAllowCrackWidthEnv(1);
		ASSERT_EQ(CDataManage::GetGlobalOption(), dm.GetOwnGlobalOption());
		for (long n = 0; n < 3; ++n)
		{
			for (int i = 0; i < 6; ++i)
				rec::BarText(Calc(), n, i) = "19";
			rec::BarIndex(Calc(), n, rec::kMainGen1) = 2;
			rec::MainSpacing(Calc(), n) = 250.0;
			rec::EndMainSpacing(Calc(), n) = 125.0;
			rec::DistSpacing(Calc(), n) = 250.0;
			rec::EndDistSpacing(Calc(), n) = 125.0;
			rec::Walkway(Calc(), n) = 0;
			rec::LengthLoad(Calc(), n) = 375.0;
			rec::Radius(Calc(), n) = 0.0;
			rec::DepthD(Calc(), n) = 200.0;
			rec::AsMain(Calc(), n, 2) = 2292.0;
			rec::LengthCant(Calc(), n) = n == 2 ? 2800.0 : 1125.0;
		}
	}
	void SampleLoads()
	{
		Load("MAXMOMENT", 100.88);
		Load("USETHICK", 260.0);
		Load("DEADLOAD", 10.0);
		Load("LIVELOAD", 32.5);
		Load("WINDLOAD", 6.48);
	}
	// The rebar block first (it names the section's cells), then this one.
	void Write(long nPart)
	{
		pFloor->WriteRebarQuantity(nPart);
		m_nStart = pFloor->m_nRow;
		pFloor->WriteServiceabilityCheck(nPart);
		xl.Recalculate();
	}
	void Edit(const char* szKey, const std::string& text)
	{
		xl.SetXL(Ref(szKey).c_str(), text.c_str(), 0);
		xl.Recalculate();
	}
	long m_nStart = 0;
};

// The left cantilever of the sample bridge: Mmax = Md + Ml+i + 0.3 Mw and
// the cracked section of two cycles of H19 at 250 (As 2292, d 200).
TEST_F(ServiceabilityTest, SampleCantileverSteelStressAndCrackWidth)
{
	SampleLoads();
	Write(0);
	const long s = m_nStart;
	EXPECT_EQ(At("C", s), "◀ 사용성 검토");
	EXPECT_EQ(At("F", s + 8), "Md  +  Ml+i  +  0.3Mw");
	EXPECT_NEAR(Value("CRACKCHECK"), 10.0 + 32.5 + 0.3 * 6.48, 1e-9);
	EXPECT_NEAR(Value("CRACK_MAX"), 10.0 + 32.5 + 0.3 * 6.48, 1e-9);
	// Es 200000, Ec 26700: n = 7.49 cut to 7.
	EXPECT_EQ(At("F", s + 12), "200000 / 26700");
	EXPECT_NEAR(Value("N"), 7.0, 0.0);
	const double p = 2292.0 / (1000.0 * 200.0);
	const double np = 7.0 * p;
	const double k = -np + std::sqrt(np * np + 2.0 * np);
	const double j = 1.0 - k / 3.0;
	const double fs = 44.444e6 / (p * 1000.0 * j * 200.0 * 200.0);
	EXPECT_NEAR(Value("P"), p, 1e-12);
	EXPECT_NEAR(Value("K"), k, 1e-12);
	EXPECT_NEAR(Value("J"), j, 1e-12);
	EXPECT_NEAR(Value("FSMAX"), fs, 1e-6);
	// The deck's fsa of 160 MPa governs over 0.6 fy = 240 MPa.
	EXPECT_NEAR(Value("ALLOW_FY"), 160.0, 1e-12);
	// A = b·2dc / (2b/s): 1000 · 120 / 8.
	EXPECT_NEAR(Value("A"), 15000.0, 1e-9);
	// tc = 60 − 19/2 = 50.5; ωa = 0.005 · 50.5, the coefficient a text.
	EXPECT_EQ(Shown(Ref("DWACoeff")), "0.0050");
	EXPECT_NEAR(Value("DWACoeff"), 0.005, 1e-15);
	EXPECT_NEAR(Value("WA"), 0.2525, 1e-12);
	const double bc = (260.0 - k * 200.0) / (260.0 - k * 200.0 - 60.0);
	EXPECT_NEAR(Value("BC"), bc, 1e-12);
	EXPECT_NEAR(Value("ALLOW_W"), 1.08 * bc * fs * std::cbrt(60.0 * 15000.0) * 1e-5, 1e-9);
	EXPECT_EQ(ErrorCells(), "");
}

// n = Es / Ec to the nearest whole number, as the deck design's crack check
// takes it: 7.49 gives 7 and 7.86 (Ec of fck 24) gives 8, not 7; k follows.
TEST_F(ServiceabilityTest, ModularRatioIsTheNearestWholeNumber)
{
	SampleLoads();
	const struct
	{
		double dEc;
		double dN;
	} cases[] = {{26700.0, 7.0}, {25454.0, 8.0}, {28571.0, 7.0}, {30000.0, 7.0}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.dEc);
		Calc()->m_dEc = c.dEc;
		Write(0);
		EXPECT_NEAR(Value("N"), c.dN, 0.0);
		const double np = c.dN * 2292.0 / (1000.0 * 200.0);
		EXPECT_NEAR(Value("K"), -np + std::sqrt(np * np + 2.0 * np), 1e-12);
	}
}

// Tmin = L/28 between the girders and L/10 on a cantilever when fy is 400,
// else times 0.43 + fy/700; a slab exactly Tmin thick needs no deflection
// check, Tmin judged as printed (100 x 0.93 is a hair off 93 in binary).
TEST_F(ServiceabilityTest, MinimumThicknessWithoutDeflectionCheck)
{
	struct Case
	{
		long nPart;
		double dSpan, dFy, dThick, dTmin;
		const char* szCompare;
		const char* szVerdict;
	} cases[] = {
	    {2, 2800.0, 400.0, 240.0, 100.0, "<", "∵ 별도의 처짐검토 필요없음."},
	    {2, 2800.0, 350.0, 240.0, 93.0, "<", "∵ 별도의 처짐검토 필요없음."},
	    {0, 1125.0, 400.0, 260.0, 112.5, "<", "∵ 별도의 처짐검토 필요없음."},
	    {2, 2800.0, 400.0, 100.0, 100.0, "=", "∵ 별도의 처짐검토 필요없음."},
	    {2, 2800.0, 350.0, 93.0, 93.0, "=", "∵ 별도의 처짐검토 필요없음."},
	    {2, 2800.0, 400.0, 99.0, 100.0, ">", "∵ 별도의 처짐검토 필요."},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.dTmin);
		Cell()->ClearCellNames();
		ASSERT_TRUE(xl.NewXL());
		m_nScratchRow = 1;
		pFloor->m_nRow = kFirstRow;
		Calc()->m_dFy = c.dFy;
		rec::LengthCant(Calc(), c.nPart) = c.dSpan;
		Load("MAXMOMENT", 20.0);
		Load("USETHICK", c.dThick);
		Load("DEADLOAD", 10.0);
		Load("LIVELOAD", 32.5);
		Write(c.nPart);
		EXPECT_NEAR(Value("DROOP"), c.dTmin, 1e-9);
		EXPECT_EQ(At("P", m_nStart + 3), c.szCompare);
		EXPECT_EQ(At("E", m_nStart + 4), c.szVerdict);
	}
}

// The service moment by walkway, live-load width, radius and part.
TEST_F(ServiceabilityTest, ServiceMomentVariants)
{
	struct Case
	{
		const char* szName;
		long nPart;
		int nWalkway;
		double dLiveWidth, dRadius;
		bool bWind, bTank, bCent;
		const char* szLabel;
		double dMoment;
		long nTotalRow;  // rows below the moment row where the total stands
	} cases[] = {
	    {"walkway", 0, 1, -1.0, 300.0, true, false, false, "Md   +   Ml   +   0.3Mw", 10.0 + 2.0 + 0.3 * 6.0, 1},
	    // The centre span has no wind item, nor has a cantilever edge without
	    // a barrier: the walkway moment is then dead load and crowd alone.
	    {"walkway of the centre span", 2, 1, -1.0, 0.0, false, false, false, "Md   +   Ml", 10.0 + 2.0, 1},
	    {"walkway without wind", 0, 1, 375.0, 0.0, false, false, false, "Md   +   Ml", 10.0 + 2.0, 1},
	    {"no wheel, wind", 0, 0, 0.0, 0.0, true, false, false, "Md   +   0.3Mw", 10.0 + 0.3 * 6.0, 1},
	    {"no wheel, no wind", 0, 0, -5.0, 0.0, false, false, false, "Md   +   0.3Mw", 10.0, 0},
	    {"curved with tank", 0, 0, 375.0, 300.0, true, true, true, "Md  +  Ml+i  +  Mcf  +  0.3Mw",
	     10.0 + 50.0 + 5.0 + 0.3 * 6.0, 1},
	    {"curved centre", 2, 0, 375.0, 300.0, true, false, true, "Md  +  Ml+i  +  Mcf  +  0.3Mw", 10.0 + 32.5 + 3.0, 1},
	    {"centre", 2, 0, 375.0, 0.0, true, true, false, "Md  +  Ml+i", 10.0 + 50.0, 1},
	    {"cantilever without wind", 0, 0, 375.0, 0.0, false, false, false, "Md  +  Ml+i  +  0.3Mw", 10.0 + 32.5, 1},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szName);
		Cell()->ClearCellNames();
		ASSERT_TRUE(xl.NewXL());
		m_nScratchRow = 1;
		pFloor->m_nRow = kFirstRow;
		rec::Walkway(Calc(), c.nPart) = c.nWalkway;
		rec::LengthLoad(Calc(), c.nPart) = c.dLiveWidth;
		rec::Radius(Calc(), c.nPart) = c.dRadius;
		Load("MAXMOMENT", 20.0);
		Load("USETHICK", 260.0);
		Load("DEADLOAD", 10.0);
		Load("LIVELOAD", 32.5);
		Load("WALKLOAD", 2.0);
		if (c.bWind)
			Load("WINDLOAD", 6.0);
		if (c.bTank)
			Load("TANKLOAD", 50.0);
		if (c.bCent)
		{
			Load("CENTLOAD", 3.0);
			if (c.bTank)
				Load("CENTLOAD_TANK", 5.0);
		}
		Write(c.nPart);
		const long nMoment = m_nStart + 8;
		EXPECT_EQ(At("F", nMoment), c.szLabel);
		EXPECT_NEAR(Value("CRACKCHECK"), c.dMoment, 1e-9);
		EXPECT_NEAR(Value("CRACK_MAX"), c.dMoment, 1e-9);
		int rTotal = 0, cTotal = 0;
		ASSERT_TRUE(ParseCell(Ref("CRACKCHECK"), rTotal, cTotal));
		EXPECT_EQ(rTotal + 1, nMoment + c.nTotalRow);
		EXPECT_EQ(ErrorCells(), "");
	}
}

// On a turnover girder the restraint concrete reaches S1 into the slab, so
// the section of the crack check is d + dc high, not the slab's H: βc
// measures from the neutral axis of that section, as the deck design does.
TEST_F(ServiceabilityTest, CrackFactorTakesTheSectionOfTheEffectiveDepth)
{
	CGlobarOption* pOpt = dm.GetOwnGlobalOption();
	const long nTypeBefore = pOpt->GetDesignBridgeType();
	pOpt->SetDesignBridgeType(2);
	ASSERT_TRUE(dm.GetBridge()->IsTUGir());
	dm.GetBridge()->m_dDepthBindConcEmbed = 50.0;
	SampleLoads();
	Write(0);
	// H 260, S1 50, dc 60: d = 150.
	EXPECT_NEAR(Value("H"), 260.0, 1e-12);
	EXPECT_NEAR(Value("AVAIL_D"), 150.0, 1e-12);
	const double k = Value("K"), d = 150.0, dc = 60.0;
	EXPECT_NEAR(Value("BC"), (d + dc - k * d) / (d - k * d), 1e-12);
	EXPECT_GT(Value("BC"), (260.0 - k * d) / (260.0 - k * d - dc) + 0.01);
	EXPECT_EQ(ErrorCells(), "");
	pOpt->SetDesignBridgeType(nTypeBefore);
}

// Main bars with a spacing but without a size give no steel and no clear
// cover: the crack check names the missing size and fails, with no cell of
// the sheet dividing by a steel ratio of 0.
TEST_F(ServiceabilityTest, MainBarsWithoutSizeHaveNoCrackCheck)
{
	SampleLoads();
	rec::BarText(Calc(), 0, rec::kMainGen1) = "";
	rec::BarText(Calc(), 0, rec::kMainGen2) = "";
	rec::BarIndex(Calc(), 0, rec::kMainGen1) = -1;
	Write(0);
	const long r = FindRow("D", "주철근 규격이 입력되지 않아 균열폭을 검토할 수 없다.");
	ASSERT_GT(r, 0);
	EXPECT_EQ(At("S", r), "... N.G");
	EXPECT_FALSE(Cell()->HasCellRef("FSMAX"));
	EXPECT_FALSE(Cell()->HasCellRef("ALLOW_W"));
	EXPECT_EQ(ErrorCells(), "");
}

// The service stress of the deck bars is held to the smaller of 0.6 fy and
// the deck's allowable stress fsa, the limit the design conditions state; a
// deck without an fsa of its own keeps 0.6 fy.
TEST_F(ServiceabilityTest, SteelStressLimitIsTheSmallerOfTheCrackLimitAndTheDeckAllowable)
{
	struct Case
	{
		double fsa;
		double allow;
		const char* label;
	};
	const Case cases[] = {
	    {160.0, 160.0, "min(0.6×fy, fsa)"},
	    {300.0, 240.0, "min(0.6×fy, fsa)"},
	    {0.0, 240.0, "0.6×fy"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.fsa);
		// Each case writes its own block further down the sheet.
		pFloor->ResetItemLabels();
		Calc()->m_dFsaDeck = c.fsa;
		SampleLoads();
		Write(0);
		EXPECT_NEAR(Value("ALLOW_FY"), c.allow, 1e-12);
		int r = 0, col = 0;
		ASSERT_TRUE(ParseCell(Ref("FSMAX"), r, col));
		EXPECT_EQ(At("S", r + 1), c.label);
		// A stress above 160 but below 240 passes only where fsa allows it.
		Edit("FSMAX", "=200");
		EXPECT_EQ(At("S", r + 2), c.allow < 200.0 ? "... N.G" : "... O.K");
		EXPECT_EQ(ErrorCells(), "");
	}
}

// A stress of exactly the limit and a crack width of exactly ωa both pass
// and read "="; each pair is judged as shown, to 3 decimals, so a width
// over ωa by less than the last decimal shown reads "=" and passes too.
TEST_F(ServiceabilityTest, StressAndCrackWidthTiesPass)
{
	SampleLoads();
	Write(0);
	int rs = 0, cs = 0;
	ASSERT_TRUE(ParseCell(Ref("FSMAX"), rs, cs));
	int rw = 0, cw = 0;
	ASSERT_TRUE(ParseCell(Ref("ALLOW_W"), rw, cw));
	const struct
	{
		const char* szKey;
		std::string strValue;
		const char* szSignCol;
		int nRow;
		const char* szSign;
		const char* szVerdict;
	} cases[] = {
	    {"FSMAX", "=" + Ref("ALLOW_FY"), "R", rs, "=", "... O.K"},
	    {"FSMAX", "=" + Ref("ALLOW_FY") + "+0.0004", "R", rs, "=", "... O.K"},
	    {"FSMAX", "=" + Ref("ALLOW_FY") + "+0.001", "R", rs, ">", "... N.G"},
	    {"FSMAX", "=" + Ref("ALLOW_FY") + "-0.001", "R", rs, "<", "... O.K"},
	    {"ALLOW_W", "=" + Ref("WA"), "M", rw, "=", "... O.K"},
	    {"ALLOW_W", "=ROUND(" + Ref("WA") + ",3)+0.0001", "M", rw, "=", "... O.K"},
	    {"ALLOW_W", "=ROUND(" + Ref("WA") + ",3)+0.001", "M", rw, ">", "... N.G"},
	    {"ALLOW_W", "=ROUND(" + Ref("WA") + ",3)-0.001", "M", rw, "<", "... O.K"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::string(c.szKey) + " " + c.strValue);
		Edit(c.szKey, c.strValue);
		EXPECT_EQ(At(c.szSignCol, c.nRow + 1), c.szSign);
		EXPECT_EQ(At("S", c.nRow + 2), c.szVerdict);
	}
	EXPECT_EQ(ErrorCells(), "");
}

// The effective tension area shares the concrete among the bars there
// are: two cycles at 250 put 8 bars in the metre, one cycle alone (the
// second without a bar size) 4, so A doubles and the steel of the second
// cycle is not counted either.
TEST_F(ServiceabilityTest, TensionAreaCountsTheCyclesThatHaveBars)
{
	SampleLoads();
	Write(0);
	EXPECT_NEAR(Value("A"), 1000.0 * 120.0 / 8.0, 1e-9);
	const double dWidthTwo = Value("ALLOW_W");

	rec::BarText(Calc(), 0, rec::kMainGen2) = "";
	pFloor->m_nRow = kFirstRow;
	Write(0);
	EXPECT_NEAR(Value("USEAS1"), 286.5 * 1000.0 / 250.0, 1e-9);
	EXPECT_NEAR(Value("A"), 1000.0 * 120.0 / 4.0, 1e-9);
	EXPECT_GT(Value("ALLOW_W"), dWidthTwo);
	EXPECT_EQ(ErrorCells(), "");
}

// An exposure environment the options do not know (a stored 7) has no
// allowable crack width: the rows say so and the check fails, with no
// allowable of 0 to compare with.
TEST_F(ServiceabilityTest, UnknownEnvironmentHasNoAllowableCrackWidth)
{
	dm.GetOwnGlobalOption()->SetDesignAllowCrackWidthEnv(7);
	SampleLoads();
	Write(0);
	EXPECT_EQ(Shown(Ref("WA")), "입력 없음");
	int rw = 0, cw = 0;
	ASSERT_TRUE(ParseCell(Ref("ALLOW_W"), rw, cw));
	EXPECT_EQ(At("S", rw + 2), "... N.G");
	EXPECT_EQ(At("M", rw + 1), "");
	EXPECT_GT(FindRow("J", "× tc  ← 노출환경 입력 없음"), 0);
	EXPECT_EQ(ErrorCells(), "");
	dm.GetOwnGlobalOption()->SetDesignAllowCrackWidthEnv(1);
}

// Two projects open: the report's exposure class and allowable crack
// width are those of the project it reports, not of the one opened later.
TEST_F(ServiceabilityTest, TheAllowableCrackWidthIsTheReportedProjectsOwn)
{
	CDataManage other;
	other.GetOwnGlobalOption()->SetDesignAllowCrackWidthEnv(7);
	ASSERT_EQ(CDataManage::GetGlobalOption(), other.GetOwnGlobalOption());
	SampleLoads();
	Write(0);
	EXPECT_EQ(Shown(Ref("DWACoeff")), "0.0050");
	EXPECT_NEAR(Value("WA"), 0.2525, 1e-12);
	EXPECT_EQ(ErrorCells(), "");
}

// The crack section and the dimensioned strip are pictures in the sheet
// when pictures are asked for, and the row moves past the strip's twenty
// rows and one more; without them nothing is inserted.
TEST_F(ServiceabilityTest, FiguresFollowThePictureBox)
{
	CDavaroRenderer::Install();
	long nRows[2] = {0, 0};
	for (int bPictures = 1; bPictures >= 0; --bPictures)
	{
		SCOPED_TRACE(bPictures);
		CVelmoOutCalcXL::SetDialogState(0, bPictures);
		Cell()->ClearCellNames();
		ASSERT_TRUE(xl.NewXL());
		m_nScratchRow = 1;
		pFloor->m_nRow = kFirstRow;
		SampleLoads();
		Write(0);
		nRows[bPictures] = pFloor->m_nRow - m_nStart;
		const size_t nPictures = xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()).m_Pictures.size();
		EXPECT_EQ(nPictures, bPictures ? 2u : 0u) << xl.GetLastError();
	}
	EXPECT_EQ(nRows[1], nRows[0] + 21);
	CXLControl::RemoveTmpFiles();
}

// The right-hand chain of the dimensioned strip closes at the top face,
// and a bar index outside the table draws the bars with no size.
TEST_F(ServiceabilityTest, StripFigureSpansTheSection)
{
	for (long nPart : {0L, 2L})
	{
		SCOPED_TRACE(nPart);
		CDavaro dom;
		dom.SetScaleDim(10);
		pFloor->DrawRebarFigure(&dom, nPart);
		dom.SetCalcExtRect();
		const double h = nPart == 2 ? 260.0 - dm.GetBridge()->m_dSlab[3] : 260.0;
		// The strip is three spacings wide and h high, its top edge at -500.
		EXPECT_NEAR(dom.GetExtRect().Height(), h, 1.0 + 19.0);
		EXPECT_NEAR(dom.GetExtRect().top > dom.GetExtRect().bottom ? dom.GetExtRect().top : dom.GetExtRect().bottom,
		            -500.0, 1e-6);
	}
	// The strip is to scale, so each of the three bars is a circle of the
	// bar's own diameter (radius D / 2), at the bar level.
	{
		rec::BarIndex(Calc(), 0, rec::kMainGen1) = 3;  // 22
		CDavaro dom;
		pFloor->DrawRebarFigure(&dom, 0);
		const std::vector<CDrawObject*> arcs = dom.GetObjectList(ETT_ARC);
		ASSERT_EQ(arcs.size(), 3u);
		for (CDrawObject* p : arcs)
			EXPECT_DOUBLE_EQ(static_cast<CObArc*>(p)->GetRadius(), 11.0);
	}
	rec::BarIndex(Calc(), 0, rec::kMainGen1) = 9;
	CDavaro dom;
	pFloor->DrawRebarFigure(&dom, 0);
	dom.SetCalcExtRect();
	EXPECT_NEAR(std::fabs(dom.GetExtRect().Width()), 750.0, 1e-6);
}

// The dimensioned strip: the depth "d" runs from the bar level to the
// compression face (h - c), and the right-hand chain from the bottom face
// closes at the top face, its three numbers adding up to h.
TEST_F(ServiceabilityTest, DimensionedStripChainsCloseAtTheSectionFaces)
{
	for (long nPart : {0L, 2L})
	{
		SCOPED_TRACE(nPart);
		const double h = nPart == 2 ? 260.0 - dm.GetBridge()->m_dSlab[3] : 260.0;
		const double c = nPart == 2 ? rec::CoverBottom(Calc()) : rec::CoverTop(Calc());
		ASSERT_GT(c, 0.0);
		CDavaro dom;
		dom.SetScaleDim(10);
		pFloor->DrawRebarDimFigure(&dom, nPart);
		// The texts in drawing order: "d" and the depth, the chain's three
		// numbers, then the letters of the two resultants.
		std::vector<std::string> texts;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			texts.emplace_back((const char*)static_cast<CObText*>(p)->m_sText);
		ASSERT_EQ(texts.size(), 7u);
		EXPECT_EQ(texts[0], "d");
		const double dDepth = std::stod(texts[1]);
		double dChain = 0.0;
		for (size_t i = 2; i < 5; ++i)
			dChain += std::stod(texts[i]);
		EXPECT_EQ(texts[5], "T");
		EXPECT_EQ(texts[6], "C");
		EXPECT_NEAR(dDepth, h - c, 0.05);
		// Each number is rounded to one decimal.
		EXPECT_NEAR(dChain, h, 0.15);
	}
}

// The effective tension area beside the crack check: its dimensions read
// in mm, as the sheet's b, H and d' and the area A beside it do (a strip
// 1000 mm wide shows 1,000, not 100), the tension face on top for a
// cantilever and at the bottom between the girders.
TEST_F(ServiceabilityTest, CrackSectionFigureShowsTheSheetsMillimetres)
{
	rec::WidthUnit(Calc(), 0) = 1000.0;
	rec::WidthUnit(Calc(), 2) = 1000.0;
	for (long nPart : {0L, 2L})
	{
		SCOPED_TRACE(nPart);
		const double h = nPart == 2 ? 260.0 - dm.GetBridge()->m_dSlab[3] : 260.0;
		const double c = nPart == 2 ? rec::CoverBottom(Calc()) : rec::CoverTop(Calc());
		ASSERT_GT(c, 0.0);
		CDavaro dom;
		dom.SetScaleDim(20);
		pFloor->DrawCrackSectionFigure(&dom, nPart);
		std::vector<std::string> texts;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			texts.emplace_back((const char*)static_cast<CObText*>(p)->m_sText);
		// From the top edge down, then the width along the bottom.
		const std::vector<std::string> expected =
		    nPart == 2 ? std::vector<std::string>{(const char*)CProgramSettingMng::Comma(h - c),
		                                          (const char*)CProgramSettingMng::Comma(c),
		                                          (const char*)CProgramSettingMng::Comma(1000.0)}
		               : std::vector<std::string>{(const char*)CProgramSettingMng::Comma(c),
		                                          (const char*)CProgramSettingMng::Comma(h - c),
		                                          (const char*)CProgramSettingMng::Comma(1000.0)};
		EXPECT_EQ(texts, expected);
	}
}

// The right-hand chain's three numbers stand clear of each other at the
// scale the sheet inserts the figure: a short span's number moves beside
// it instead of running into its neighbour's ("77.3162.760").
TEST_F(ServiceabilityTest, DimensionedStripNumbersDoNotRunTogether)
{
	for (long nPart : {0L, 2L})
	{
		SCOPED_TRACE(nPart);
		CDavaro dom;
		dom.SetScaleDim(10);
		pFloor->DrawRebarDimFigure(&dom, nPart);
		std::vector<CObText*> texts;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			texts.push_back(static_cast<CObText*>(p));
		ASSERT_EQ(texts.size(), 7u);
		// Texts 2 to 4 are the chain's, written upright along y.
		double lo[3], hi[3];
		for (int i = 0; i < 3; ++i)
		{
			CDPoint box[4];
			texts[2 + i]->GetBox(box);
			lo[i] = hi[i] = box[0].y;
			for (const CDPoint& q : box)
				lo[i] = std::min(lo[i], q.y), hi[i] = std::max(hi[i], q.y);
		}
		for (int i = 0; i < 3; ++i)
			for (int j = i + 1; j < 3; ++j)
				EXPECT_TRUE(hi[i] <= lo[j] || hi[j] <= lo[i])
				    << (const char*)texts[2 + i]->m_sText << " [" << lo[i] << ", " << hi[i] << "] and "
				    << (const char*)texts[2 + j]->m_sText << " [" << lo[j] << ", " << hi[j] << "]";
	}
}

}  // namespace deck_section
