// The web connection and the web splice plates of a field splice, written
// after the names of the earlier sub-sections were entered with chosen
// values; the bolt row boundaries as a pure function; the stress figure
// with the text check's values supplied by the test.

#include "VelmoOutCalc/joint/XLSpliceCheck.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"
#include "VelmoOutCalc/section/tests/SectionSheetProbe.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLValue.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>
#include <memory>
#include <string>

namespace splice_web_test
{
// The splice layout of the checks: moment plates 2 × 3 rows, a shear
// plate of 7 rows.
void GiveWebLayout(CPlateSpliceBase& sp)
{
	sp.SetmB(1);
	sp.SetmD(80.0);
	sp.SetmE(2);
	sp.SetmF(90.0);
	sp.SetsB(1);
	sp.SetsE(6);
	sp.SetsF(100.0);
	sp.SetsE1(0);
	sp.SetsF1(0.0);
	sp.SetWebType(1);
	sp.SetmW(200.0);
	sp.SetmT(10.0);
	sp.SetmG(40.0);
	sp.SetsW(800.0);
	sp.SetsT(10.0);
}

TEST(SpliceWebRows, BoundariesAndBoltsPerRow)
{
	struct Case
	{
		const char* szWhat;
		long mE, sE1;
		double sF1;
		double dPos[5];
		long nBolts[5];
	} cases[] = {
	    {"three moment rows", 2, 0, 0.0, {125, 215, 430, 650, 750}, {2, 2, 2, 2, 2}},
	    // No moment plates: G = (1800 - 160 - 600) / 2 = 520, first at G + sF/2.
	    {"shear plate only", 0, 0, 0.0, {570, 670, 770, 870, 970}, {2, 2, 2, 2, 2}},
	    // Outer pitches: S = 2·1·60 + 600, G = (1800 - 160 - 720) / 2 = 460.
	    {"outer pitches", 0, 1, 60.0, {490, 570, 670, 770, 870}, {2, 2, 2, 2, 2}},
	};
	for (const Case& c : cases)
	{
		CPlateSplice sp;
		GiveWebLayout(sp);
		sp.SetmE(c.mE);
		if (c.mE == 0)
			sp.SetmD(80.0);
		sp.SetsE1(c.sE1);
		sp.SetsF1(c.sF1);
		const CXLSpliceCheck::WebBoltRowSet rows = CXLSpliceCheck::WebBoltRows(1800.0, sp);
		for (int k = 0; k < 5; ++k)
		{
			EXPECT_DOUBLE_EQ(rows.dPos[k], c.dPos[k]) << c.szWhat << " row " << k + 1;
			EXPECT_EQ(rows.nBolts[k], c.nBolts[k]) << c.szWhat << " row " << k + 1;
		}
	}
	// Fewer shear rows than asked: the boundary stops growing at sE.
	CPlateSplice sp;
	GiveWebLayout(sp);
	sp.SetmE(0);
	sp.SetsE(2);
	const CXLSpliceCheck::WebBoltRowSet rows = CXLSpliceCheck::WebBoltRows(1800.0, sp);
	EXPECT_DOUBLE_EQ(rows.dPos[2], rows.dPos[1]);
	EXPECT_DOUBLE_EQ(rows.dPos[4], rows.dPos[1]);
}

class SpliceWeb : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pCell = pStd->GetVelmoOutCalcXL();
		pSplice = pStd->GetSpliceCheck();
		ASSERT_TRUE(xl.NewXL());
		pSplice->m_pXL = &xl;
		pCell->ClearCellNames();
		pCell->ResetUnknownCellRefCount();
		CVelmoOutCalcXL::SetDialogState(0, FALSE);
		pGir = dm.GetBridge()->GetGirder(0);
		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		pBx = pGir->GetBxByStation(34000.0, BX_SPLICE);
		ASSERT_NE(pBx, nullptr);
		ASSERT_NE(pBx->GetSplice(), nullptr);
		GiveWebLayout(*pBx->GetSplice());
		dH = pGir->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 1, 0);
	}
	void TearDown() override
	{
		EXPECT_EQ(pCell->GetUnknownCellRefCount(), 0);
		CVelmoOutCalcXL::SetDialogState(0, TRUE);
		CXLControl::RemoveTmpFiles();
	}
	// A name of an earlier sub-section with a chosen value, off to the side.
	void Enter(const char* szName, double d)
	{
		long nRow = 300 + nEntered++;
		pCell->SetXLNumber(&xl, d, &nRow, "AD", "AD", 0, 0, 9, 0, 6, szName, 6);
	}
	void EnterHead(double dFs, double dShear, double dTorsion, double dAllowBolt, bool bHybrid)
	{
		Enter("DesignFs_CP", dFs);
		Enter("DesignFs_TS", dFs - 10.0);
		Enter("Ss_SP", dShear * 0.4);
		Enter("Sv_SP", dShear * 0.6);
		Enter("Mt_SP", dTorsion);
		Enter("faBoltTotal_SP", dAllowBolt);
		if (bHybrid)
			Enter("Hy_R", 0.95);
	}
	CString Ref(const char* szName) { return pCell->GetCellRef(szName); }
	std::string Show(const CString& cell) { return std::string(xl.GetXL(cell)); }
	std::string Show(const char* szCol, long nRow) { return section_sheet_probe::ShowAt(xl, szCol, nRow); }
	double Num(const CString& cell) { return section_sheet_probe::NumberAt(xl, std::string(cell)); }
	double NumOf(const char* szName) { return Num(Ref(szName)); }
	std::string RightOf(const char* szName, const char* szCol)
	{
		const std::string s(Ref(szName));
		size_t i = 0;
		while (i < s.size() && s[i] >= 'A' && s[i] <= 'Z')
			++i;
		return Show(CString(szCol) + s.substr(i).c_str());
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CVelmoOutCalcXL* pCell = nullptr;
	CXLSpliceCheck* pSplice = nullptr;
	CXLControl xl;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
	double dH = 0.0;
	long nEntered = 0;
};

TEST_F(SpliceWeb, BendingShearAndCombinedForcePerBolt)
{
	EnterHead(142.5, 500.0, 0.0, 1.0e6, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(NumOf("WEB_H"), std::round(dH * 10.0) / 10.0);
	EXPECT_DOUBLE_EQ(NumOf("WEB_T"), 12.0);
	EXPECT_DOUBLE_EQ(NumOf("f1"), 142.5);
	const CXLSpliceCheck::WebBoltRowSet rows = CXLSpliceCheck::WebBoltRows(dH, *pBx->GetSplice());
	const double ho = NumOf("WEB_H") / 2.0;
	double dPrev = 0.0, fPrev = 142.5;
	for (long k = 1; k <= 5; ++k)
	{
		CString s;
		s.Format("BoltPos%ld", k);
		EXPECT_DOUBLE_EQ(Num(Ref(s)), rows.dPos[k - 1]);
		const double f = 142.5 * (ho - rows.dPos[k - 1]) / ho;
		s.Format("f%ld", k + 1);
		EXPECT_NEAR(Num(Ref(s)), f, 1e-9);
		s.Format("Boltfa%ld", k);
		EXPECT_NEAR(Num(Ref(s)), (fPrev + f) / 2.0 * (rows.dPos[k - 1] - dPrev) * 12.0 / 2.0, 1e-6) << k;
		dPrev = rows.dPos[k - 1];
		fPrev = f;
	}
	// n = 7 × 2 + 2 × 2 × 3 = 26 bolts; 500 kN over them.
	EXPECT_DOUBLE_EQ(NumOf("TAU_BOLT_PA7"), 26.0);
	EXPECT_DOUBLE_EQ(NumOf("TAU_BOLT_SHEAR"), 19230.8);
	const double dRho = std::max({NumOf("Boltfa1"), NumOf("Boltfa2"), NumOf("Boltfa3"), NumOf("Boltfa4"), NumOf("Boltfa5")});
	EXPECT_DOUBLE_EQ(NumOf("COMP_STRESSCHECK1"), std::round(dRho * 10.0) / 10.0);
	EXPECT_NEAR(NumOf("COMP_STRESSCHECK"),
	            std::round(std::sqrt(std::pow(NumOf("COMP_STRESSCHECK1"), 2) + std::pow(19230.8, 2)) * 10.0) / 10.0,
	            1e-9);
	EXPECT_EQ(RightOf("TAU_BOLT_SHEAR", "H"), "N/EA  ＜  ρa");
	EXPECT_EQ(RightOf("COMP_STRESSCHECK", "I"), "N/EA  ＜  ρa, OK");
	EXPECT_EQ(RightOf("Boltfa1", "X"), "N/EA ＜ρa");
}

// The combined force takes the most loaded bolt of all five rows: a moment
// plate of five rows at a small pitch above a short shear plate leaves the
// fifth row the widest strip, and its bolts carry the largest bending force.
TEST_F(SpliceWeb, CombinedForceTakesTheMostLoadedOfTheFiveRows)
{
	CPlateSplice& sp = *pBx->GetSplice();
	sp.SetmD(40.0);
	sp.SetmE(4);
	sp.SetmF(60.0);
	sp.SetsE(2);
	EnterHead(142.5, 500.0, 0.0, 1.0e6, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	xl.Recalculate();
	const double dRow5 = NumOf("Boltfa5");
	const double dRows1to4 = std::max({NumOf("Boltfa1"), NumOf("Boltfa2"), NumOf("Boltfa3"), NumOf("Boltfa4")});
	ASSERT_GT(dRow5, dRows1to4 + 1000.0);
	EXPECT_DOUBLE_EQ(NumOf("COMP_STRESSCHECK1"), std::round(dRow5 * 10.0) / 10.0);
}

TEST_F(SpliceWeb, BoltCountWithoutMomentPlatesAndHybridChecks)
{
	pBx->GetSplice()->SetWebType(0);
	SetWebGrade("SM400");
	ASSERT_TRUE(pBx->IsHybrid());
	EnterHead(142.5, 500.0, 0.0, 1000.0, true);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(NumOf("TAU_BOLT_PA7"), 14.0);
	// A hybrid girder's web bolts against their slip resistance 2ρa, as
	// the flange bolts: R lowers the flange's allowable, not the bolts'.
	EXPECT_EQ(RightOf("TAU_BOLT_SHEAR", "H"), "N/EA   ＞ ρa");
	EXPECT_EQ(RightOf("COMP_STRESSCHECK", "I"), "N/EA   ＞ ρa, NG");
	EXPECT_EQ(RightOf("Boltfa1", "X"), "N/EA ＞ρa");
}

// A moment-and-shear joint whose moment plates have no thickness has no
// moment plates, and so none of their bolts share the web's shear: the
// shear plate's 7 rows of 2 alone, as the detail sheet counts them.
TEST_F(SpliceWeb, NoMomentBoltsWithoutMomentPlates)
{
	pBx->GetSplice()->SetmT(0.0);
	EnterHead(142.5, 500.0, 0.0, 126000.0, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(NumOf("TAU_BOLT_PA7"), 14.0);
}

TEST_F(SpliceWeb, PicturelessWebDataShareTheStressRows)
{
	EnterHead(142.5, 500.0, 0.0, 126000.0, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	// Headings on rows 5 to 7 and a blank row; web data from row 11 in
	// U..Z beside the stress lines that start on row 9.
	EXPECT_EQ(Show("C", 9), "  중립축에서 연단까지의 거리");
	EXPECT_EQ(Show("U", 11), "복부판높이");  // X11 holds the web height
	EXPECT_EQ(std::string(Ref("WEB_H")), "X11");
	EXPECT_EQ(std::string(Ref("ho")), "M9");
}

TEST_F(SpliceWeb, SplicePlatesSecondMomentAndStresses)
{
	EnterHead(142.5, 500.0, 0.0, 126000.0, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	Enter("Ms_SP", 0.0);
	Enter("Mv_SP", 0.0);
	Enter("dYQs_CP", 800.0);
	Enter("dYQs_TS", 1000.0);
	Enter("dYQv_CP", 600.0);
	Enter("dYQv_TS", 1200.0);
	Enter("FlangeT_CP", 20.0);
	Enter("FlangeT_TS", 24.0);
	Enter("Is_SP", 2.0e10);
	Enter("Iv_SP", 4.0e10);
	Enter("ALLOW_COMP", 0.0);
	Enter("ALLOW_TENSION", 140.0);
	const long s = pSplice->m_nRow;
	pSplice->WriteWebSplicePlateStress(pBx);
	EXPECT_EQ(pSplice->m_nRow, s + 51);
	xl.Recalculate();
	// Ms + Mv = 0 is not positive: the tension flange's distances.
	EXPECT_DOUBLE_EQ(NumOf("YVU"), 1200.0);
	EXPECT_DOUBLE_EQ(NumOf("WEBSP_M_A"), 8000.0);
	EXPECT_DOUBLE_EQ(NumOf("WEBSP_M_Y"), dH / 2.0 - 140.0);
	EXPECT_DOUBLE_EQ(NumOf("WEBSP_S_A"), 16000.0);
	EXPECT_NEAR(NumOf("WEBSP_M_IO"), 200.0 * 200.0 * 200.0 * 10.0 / 12.0 * 4.0, 1e-3);
	EXPECT_NEAR(NumOf("WEBSP_S_IO"), 800.0 * 800.0 * 800.0 * 10.0 / 12.0 * 2.0, 1e-3);
	const double dY = dH / 2.0 - 140.0;
	EXPECT_NEAR(NumOf("WEBSP_I"), 8000.0 * dY * dY + 26666666.667 + 853333333.333, 1.0);
	// Zero moments still leave the joint's 75 % floor (도로교설계기준 3.5.1.1):
	// the plates carry the bolts' design moment 142.5·t·h²/6 on the steel
	// section, 166.1 MPa over the tension flange's 140 here.
	const double Mw = 142.5 * 12.0 * dH * dH / 6.0;
	EXPECT_NEAR(NumOf("MW_DESIGN"), Mw / 1.0e6, 1e-6);
	// The plates' stresses stand at their edges: the moment plates reach
	// mG = 40 mm short of the flanges, so the upper edge lies the upper
	// (tension) flange's 24 mm and 40 mm inside the face 1000 mm from the
	// axis, the lower edge 20 + 40 mm inside the lower face.
	EXPECT_DOUBLE_EQ(NumOf("WEBSP_E"), dH / 2.0 - 40.0);
	EXPECT_NEAR(NumOf("YSU_P"), 1000.0 - 24.0 - 40.0, 1e-9);
	EXPECT_NEAR(NumOf("YSL_P"), (dH + 44.0 - 1000.0) - 20.0 - 40.0, 1e-9);
	EXPECT_NEAR(NumOf("YVU_P"), 1200.0 - 24.0 - 40.0, 1e-9);
	EXPECT_NEAR(NumOf("SP_FU"), Mw / NumOf("ISW_SP") * NumOf("YSU_P"), 1e-6);
	EXPECT_EQ(RightOf("SP_FU", "P"), "MPa ＞  fsa , ∴ N.G");
	EXPECT_EQ(Show(Ref("YSU")), Show("M", s + 1));
}

// The web's second moments are built over cells of their own names, "ISW_PARA1"
// to "ISW_PARA7" and "IVW_PARA1" to "IVW_PARA7", the constant 12 in the last;
// the fractions and sums of the block keep theirs beside them.
TEST_F(SpliceWeb, SplicePlateCellsTakeTheirNames)
{
	EnterHead(142.5, 500.0, 0.0, 126000.0, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	for (const char* sz : {"Ms_SP", "Mv_SP"})
		Enter(sz, 100.0);
	Enter("dYQs_CP", 800.0);
	Enter("dYQs_TS", 1000.0);
	Enter("dYQv_CP", 600.0);
	Enter("dYQv_TS", 1200.0);
	Enter("FlangeT_CP", 20.0);
	Enter("FlangeT_TS", 24.0);
	Enter("Is_SP", 2.0e10);
	Enter("Iv_SP", 4.0e10);
	Enter("ALLOW_COMP", 140.0);
	Enter("ALLOW_TENSION", 140.0);
	pSplice->WriteWebSplicePlateStress(pBx);
	xl.Recalculate();
	for (const char* szKey : {"ISW", "IVW"})
	{
		for (int k = 1; k <= 7; ++k)
		{
			CString s;
			s.Format("%s_PARA%d", szKey, k);
			EXPECT_TRUE(pCell->HasCellRef(s)) << s;
		}
		CString s7;
		s7.Format("%s_PARA7", szKey);
		EXPECT_DOUBLE_EQ(NumOf(s7), 12.0) << szKey;
		CString s1;
		s1.Format("%s_PARA1", szKey);
		EXPECT_DOUBLE_EQ(NumOf(s1), NumOf("WEB_T")) << szKey;
	}
	for (const char* sz : {"MSW_PARA1", "MSW_PARA3", "MVW_PARA2", "ISW_SP_PARA4", "IVW_SP_PARA1", "SP_FU_PARA10",
	                       "SP_FL_PARA9", "WEBSP_AY^2", "SP_FL"})
		EXPECT_TRUE(pCell->HasCellRef(sz)) << sz;
}

// A combined joint (type 2): the plate's ends beside the flanges are of its
// own, the shear plate's, thickness, whatever moment thickness the record
// still holds from before its type changed.
TEST_F(SpliceWeb, CombinedPlatesEndsTakeItsThickness)
{
	pBx->GetSplice()->SetWebType(2);
	pBx->GetSplice()->SetmT(14.0);
	EnterHead(142.5, 500.0, 0.0, 126000.0, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	for (const char* sz : {"Ms_SP", "Mv_SP", "ALLOW_COMP"})
		Enter(sz, 0.0);
	Enter("dYQs_CP", 800.0);
	Enter("dYQs_TS", 1000.0);
	Enter("dYQv_CP", 600.0);
	Enter("dYQv_TS", 1200.0);
	Enter("FlangeT_CP", 20.0);
	Enter("FlangeT_TS", 24.0);
	Enter("Is_SP", 2.0e10);
	Enter("Iv_SP", 4.0e10);
	Enter("ALLOW_TENSION", 140.0);
	pSplice->WriteWebSplicePlateStress(pBx);
	xl.Recalculate();
	EXPECT_DOUBLE_EQ(NumOf("WEBSP_MT"), 10.0);
	EXPECT_DOUBLE_EQ(NumOf("WEBSP_M_A"), 200.0 * 10.0 * 4.0);
	EXPECT_NEAR(NumOf("WEBSP_M_IO"), 200.0 * 200.0 * 200.0 * 10.0 / 12.0 * 4.0, 1e-3);
}

// The web and the splice plates about each neutral axis: their centre lies
// half the web height below the upper flange, so its distance from an axis
// that stands Ysu below the girder's top face is Ysu - tu - hw/2 (the
// parallel-axis theorem).  The flange in compression is the upper one when
// Ms + Mv is positive, the lower one otherwise.
TEST_F(SpliceWeb, WebAndPlatesAboutEachNeutralAxis)
{
	struct Case
	{
		const char* szWhat;
		double dMs;
		double dTu; // the upper flange's thickness
	} cases[] = {
	    {"positive: compression flange on top", 100.0, 20.0},
	    {"not positive: tension flange on top", 0.0, 24.0},
	};
	for (const Case& c : cases)
	{
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		nEntered = 0;
		EnterHead(142.5, 500.0, 0.0, 126000.0, false);
		pSplice->m_nRow = 5;
		pSplice->WriteWebConnection(pBx);
		Enter("Ms_SP", c.dMs);
		Enter("Mv_SP", 0.0);
		Enter("dYQs_CP", 800.0);
		Enter("dYQs_TS", 1000.0);
		Enter("dYQv_CP", 600.0);
		Enter("dYQv_TS", 1200.0);
		Enter("FlangeT_CP", 20.0);
		Enter("FlangeT_TS", 24.0);
		Enter("Is_SP", 2.0e10);
		Enter("Iv_SP", 4.0e10);
		Enter("ALLOW_COMP", 140.0);
		Enter("ALLOW_TENSION", 140.0);
		pSplice->WriteWebSplicePlateStress(pBx);
		xl.Recalculate();
		const double hw = NumOf("WEB_H"), tw = NumOf("WEB_T");
		const double es = NumOf("YSU") - c.dTu - hw / 2.0, ev = NumOf("YVU") - c.dTu - hw / 2.0;
		ASSERT_DOUBLE_EQ(NumOf("YSU"), c.dMs > 0.0 ? 800.0 : 1000.0) << c.szWhat;
		EXPECT_NEAR(NumOf("ISW"), tw * hw * hw * hw / 12.0 + tw * hw * es * es, 1e-3) << c.szWhat;
		EXPECT_NEAR(NumOf("IVW"), tw * hw * hw * hw / 12.0 + tw * hw * ev * ev, 1e-3) << c.szWhat;
		const double dI = NumOf("WEBSP_I"), dA = NumOf("WEBSP_A");
		EXPECT_NEAR(NumOf("ISW_SP"), dI + dA * es * es, 1e-3) << c.szWhat;
		EXPECT_NEAR(NumOf("IVW_SP"), dI + dA * ev * ev, 1e-3) << c.szWhat;
	}
}

// The splice plates' edge stresses under either moment: fu is the upper
// edge's stress (compression positive) and fl the lower edge's (tension
// positive), so under a negative Ms + Mv both come out negative.  Each edge
// is checked by its size against its own flange's allowable: the edge in
// compression against the compression flange's, the edge in tension
// against the tension flange's; a negative moment cannot pass unchecked.
TEST_F(SpliceWeb, SplicePlateEdgesCheckedUnderEitherMoment)
{
	struct Case
	{
		const char* szWhat;
		double dMs, dMv;
		const char* szUpper;
		const char* szLower;
	} cases[] = {
	    // A compression allowable too small for any stress, a tension one
	    // too large: the edge in compression fails, the one in tension holds.
	    {"positive: upper edge in compression", 800.0, 400.0, "MPa ＞  fsa , ∴ N.G", "MPa ＜  fsa , ∴ O.K"},
	    {"negative: lower edge in compression", -800.0, -400.0, "MPa ＜  fsa , ∴ O.K", "MPa ＞  fsa , ∴ N.G"},
	};
	for (const Case& c : cases)
	{
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		nEntered = 0;
		EnterHead(142.5, 500.0, 0.0, 126000.0, false);
		pSplice->m_nRow = 5;
		pSplice->WriteWebConnection(pBx);
		Enter("Ms_SP", c.dMs);
		Enter("Mv_SP", c.dMv);
		Enter("dYQs_CP", 800.0);
		Enter("dYQs_TS", 1000.0);
		Enter("dYQv_CP", 600.0);
		Enter("dYQv_TS", 1200.0);
		Enter("FlangeT_CP", 20.0);
		Enter("FlangeT_TS", 24.0);
		Enter("Is_SP", 2.0e10);
		Enter("Iv_SP", 4.0e10);
		Enter("ALLOW_COMP", 0.5);
		Enter("ALLOW_TENSION", 1.0e6);
		pSplice->WriteWebSplicePlateStress(pBx);
		xl.Recalculate();
		ASSERT_GT(std::fabs(NumOf("SP_FU")), 0.5) << c.szWhat;
		ASSERT_GT(std::fabs(NumOf("SP_FL")), 0.5) << c.szWhat;
		EXPECT_EQ(RightOf("SP_FU", "P"), c.szUpper) << c.szWhat;
		EXPECT_EQ(RightOf("SP_FL", "P"), c.szLower) << c.szWhat;
	}
}

TEST_F(SpliceWeb, FigureLabelsFromTheTextCheck)
{
	CDavaroRenderer::Install();
	// The top edge carries the f1 of the sheet beside the figure: the larger
	// of both flanges' joint design stresses max(|f|, 0.75·R·fa), MPa; the
	// flange stresses are signed (compression positive).
	struct Case
	{
		double dSu, dSl, dSafl;
		const char* szTop;
	} cases[] = {
	    {120.0, -100.0, 0.0, "142.5"},   // 0.75 × 190 governs
	    {150.0, -100.0, 0.0, "150.0"},   // the compressed upper flange's stress
	    {-160.0, 120.0, 0.0, "160.0"},   // hogging: the upper flange's tension
	    {-90.0, 155.0, 0.0, "155.0"},    // hogging: the compressed lower flange
	    {100.0, -170.0, 0.0, "170.0"},   // sagging: the lower flange's tension
	    {100.0, -90.0, 210.0, "157.5"},  // 0.75 × the lower flange's allowable
	};
	for (const Case& c : cases)
	{
		pSplice->SetSpliceCheckSource(
		    [&c](long, long, CXLSpliceCheck::SpliceCheckValues& v)
		    {
			    v["Safu"] = 190.0;
			    if (c.dSafl > 0.0)
				    v["Safl"] = c.dSafl;
			    v["Su"] = c.dSu;
			    v["Sl"] = c.dSl;
			    v["BOLT_ALLOW_1"] = 5000.0;
			    v["BOLT_ALLOW_3"] = -10.0;
			    v["BOLT_ALLOW_4"] = 3000.0;
			    v["BOLT_ALLOW_5"] = 1000.0;
		    });
		const double x0 = 5000.0;
		CDavaro dom;
		dom.SetScaleDim(20);
		pSplice->DrawWebSpliceStress(&dom, pBx, x0);
		const CXLSpliceCheck::WebBoltRowSet rows = CXLSpliceCheck::WebBoltRows(dH, *pBx->GetSplice());

		std::map<std::string, CVector> texts;
		for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
			texts[std::string(static_cast<CObText*>(p)->m_sText)] = static_cast<CObText*>(p)->m_Pos;
		ASSERT_EQ(texts.count(c.szTop), 1u) << c.szTop;
		EXPECT_NEAR(texts[c.szTop].x, x0 + 0.32 * dH, 1e-6);
		EXPECT_NEAR(texts[c.szTop].y, -50.0, 1e-6);
		// Rows 1, 2 (no value: 0.0), 4 and 5 get their lines; row 3 none.
		for (const char* sz : {"5000.0", "0.0", "3000.0", "1000.0"})
			EXPECT_EQ(texts.count(sz), 1u) << sz;
		EXPECT_EQ(texts.count("-10.0"), 0u);
		long nRowLines = 0;
		double dRightOfSplice = -1e9;
		for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
		{
			const CObLine* l = static_cast<CObLine*>(p);
			if (l->m_SttPoint.x < x0 - 0.5 * dH && l->m_EndPoint.x < x0 - 0.5 * dH)
				dRightOfSplice = std::max({dRightOfSplice, l->m_SttPoint.x, l->m_EndPoint.x});
			for (int k = 0; k < 5; ++k)
				if (std::fabs(l->m_SttPoint.y + rows.dPos[k]) < 1e-9 && std::fabs(l->m_EndPoint.y + rows.dPos[k]) < 1e-9 &&
				    std::fabs(l->m_SttPoint.x - x0) < 1e-9)
				{
					++nRowLines;
					EXPECT_NEAR(l->m_EndPoint.x, x0 + 0.64 * (dH / 2.0 - rows.dPos[k]), 1e-9) << k + 1;
				}
		}
		EXPECT_EQ(nRowLines, 4);
		// The splice drawing (with its dimensions) ends at x = 0.
		EXPECT_LE(dRightOfSplice, 1e-6);
		EXPECT_GT(dRightOfSplice, -0.2 * dH);

		// The height chains (drawn as lines and texts): the halves and the
		// whole, with thousands separators.
		EXPECT_EQ(texts.count(std::string(CProgramSettingMng::Comma(dH / 2.0))), 1u);
		EXPECT_EQ(texts.count(std::string(CProgramSettingMng::Comma(dH))), 1u);
		EXPECT_NE(std::string(CProgramSettingMng::Comma(dH)).find(','), std::string::npos);

		// Drawn: the end of row 1's line is dark, the paper past it white.
		const int W = 800, Hpx = 800;
		const QImage img = CDavaroRenderer::RenderImage(dom, W, Hpx);
		const QTransform t = CDavaroRenderer::FitTransform(dom, W, Hpx);
		const double xEnd = x0 + 0.64 * (dH / 2.0 - rows.dPos[0]);
		auto dark = [&](double x, double y)
		{
			const QPointF q = t.map(QPointF(x, y));
			for (int dy = -1; dy <= 1; ++dy)
				for (int dx = -1; dx <= 1; ++dx)
					if ((img.pixel((int)q.x() + dx, (int)q.y() + dy) & 0xFFFFFF) != 0xFFFFFF)
						return true;
			return false;
		};
		EXPECT_TRUE(dark(xEnd - 20.0, -rows.dPos[0]));
		EXPECT_TRUE(dark(x0, -dH / 2.0));
		EXPECT_FALSE(dark(x0 + 0.25 * dH, -0.9 * dH));
	}
}
// The torsion of the web: its share of the St Venant torque is Tw =
// Mt·(h·t³/3)/K (K = Σ b·t³/3, 도로교설계기준 해설 3.8.2.3).  Its shear runs
// opposite on the two faces of the web and has no vertical resultant, so the
// two splice plates carry Tw as a couple of forces Tw/(t + tp), one on each
// shear plane of a bolt; over both planes (ρa is for two):
//   ρs = (|Ss + Sv| × 1000 + 2·Tw/(t + tp)) / n   [N per bolt].
// Here Ss + Sv = 500 kN, Mt = 40 kN·m, tw = 12 mm, n = 26 bolts; K from the
// plates at the splice.  (As the force τt·h·t the torsion would weigh far
// more; as the stress Mt·t/K alone it would vanish beside 500,000 N.)
TEST_F(SpliceWeb, TorsionEntersTheBoltsAsTheCoupleOfTheTwoSplicePlates)
{
	EnterHead(142.5, 500.0, 40.0, 1.0e6, false);
	pSplice->m_nRow = 5;
	pSplice->WriteWebConnection(pBx);
	xl.Recalculate();
	const double dSta = pBx->GetStation();
	const double bu = pGir->GetWidthFlangeUpper(pBx), tu = pGir->GetThickFactByStation(dSta, 0, 0);
	const double bl = pGir->GetWidthFlangeLower(pBx), tl = pGir->GetThickFactByStation(dSta, 1, 0);
	const double h = NumOf("WEB_H"), tw = NumOf("WEB_T");
	ASSERT_DOUBLE_EQ(tw, 12.0);
	const double K = (bu * tu * tu * tu + h * tw * tw * tw + bl * tl * tl * tl) / 3.0;
	EXPECT_NEAR(NumOf("K"), K, 1.0);
	const double tp = pBx->GetSplice()->GetsT();
	ASSERT_GT(tp, 0.0);
	EXPECT_DOUBLE_EQ(NumOf("TAU_BOLT_TP"), tp);
	const double Tw = 40.0e6 * h * tw * tw * tw / 3.0 / NumOf("K");
	EXPECT_NEAR(NumOf("TAU_BOLT_TW"), Tw, 1e-6 * Tw);
	const double St = 2.0 * Tw / (tw + tp);
	EXPECT_NEAR(NumOf("TAU_BOLT_ST"), St, 1e-6 * St);
	const double rhoS = std::round((500.0e3 + St) / 26.0 * 10.0) / 10.0;
	EXPECT_NEAR(NumOf("TAU_BOLT_SHEAR"), rhoS, 0.1);
	EXPECT_LT(St, 40.0e6 * tw / K * h * tw);
	EXPECT_EQ(RightOf("TAU_BOLT_SHEAR", "H"), "N/EA  ＜  ρa");
}

// ③ the plates' net section against the web's, by hand: M24 bolts (holes
// of 27), one line across the web through the shear plate's 7 rows and the
// two moment plates' 3 each, 13 holes.  The web 2,056 × 12 keeps
// 12·(2,056 − 13·27) = 20,460 mm²; the plates give 2·10·(800 − 7·27) +
// 4·10·(200 − 3·27) = 16,980 mm², short of it: N.G.  Shear plates 13 thick
// give 20,646 and pass.  Without a bolt size there is no hole to deduct:
// the row says so and fails.
TEST_F(SpliceWeb, PlatesNetSectionAgainstTheWebs)
{
	CPlateSplice* pSp = pBx->GetSplice();
	ASSERT_DOUBLE_EQ(dH, 2056.0);
	struct Case
	{
		double sT;
		double dPlates;
		const char* szVerdict;
	} cases[] = {{10.0, 16980.0, "∴ N.G"}, {13.0, 20646.0, "∴ O.K"}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "sT " << c.sT);
		ASSERT_TRUE(xl.NewXL());
		pCell->ClearCellNames();
		pSp->SetZzsBoltSize("M24");
		pSp->SetsT(c.sT);
		pSplice->m_nRow = 5;
		pSplice->WriteWebSplicePlateArea(pBx);
		xl.Recalculate();
		EXPECT_DOUBLE_EQ(NumOf("WEBNET_D"), 27.0);
		EXPECT_DOUBLE_EQ(NumOf("WEBNET_N"), 13.0);
		EXPECT_DOUBLE_EQ(NumOf("WEBNET_TW"), 12.0);
		EXPECT_DOUBLE_EQ(NumOf("WEBNET_AWN"), 20460.0);
		EXPECT_DOUBLE_EQ(NumOf("WEBNET_ASN"), c.dPlates);
		EXPECT_EQ(RightOf("WEBNET_ASN", "T"), c.szVerdict);
	}
	ASSERT_TRUE(xl.NewXL());
	pCell->ClearCellNames();
	pSp->SetZzsBoltSize("");
	pSplice->m_nRow = 5;
	pSplice->WriteWebSplicePlateArea(pBx);
	EXPECT_EQ(Show("F", 7), "볼트 치수 없음");
	EXPECT_EQ(Show("T", 7), "∴ N.G");
}
}  // namespace splice_web_test
