// The compression and tension flanges of a field splice, written alone
// after a head of chosen values.

#include "VelmoOutCalc/joint/tests/SpliceBookFixture.h"

#include <Entravo/framework/GeneralBaseStd.h>
#include <Entravo/stressout/PlateStressOut.h>
#include <Tabwerk/XLSheet.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/girder/PlateSplice.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace splice_flange_test
{
class SpliceFlanges : public splice_book::SpliceBook<CXLSpliceCheck>
{
protected:
	// Both flanges of girder 0's first splice after the head; the row of
	// the tension flange's heading goes to *pTension.
	void WriteFlanges(const Head& h, long* pTension = nullptr)
	{
		WriteHead(h);
		CPlateBasicIndex* pBx = SpliceBx(0, splice_book::kSplice1);
		ASSERT_NE(pBx, nullptr);
		pCheck->WriteCompressionFlangeSplice(pBx);
		if (pTension != nullptr)
			*pTension = pCheck->m_nRow;
		pCheck->WriteTensionFlangeSplice(pBx);
		xl.Recalculate();
	}
	// The text right of the named cell's range in the same row.
	std::string At(const char* col, const char* name) { return Shown(col + std::to_string(RowOf(name))); }

	// A flange plate change at girder 0's first splice: the plate after it
	// is dStep thicker (0 upper, 1 lower flange).
	void GiveFiller(long nFlange, double dStep = 4.0)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
		SpliceBx(0, splice_book::kSplice1)->AddFlag(nFlange == 0 ? BX_UPPERFLANGE : BX_LOWERFLANGE);
		const double dWidth = pGir->GetFactChain(nFlange, 0)->m_dWidth, dThick = pGir->GetFactChain(nFlange, 0)->m_dThick;
		pGir->MakeFactChain(2, nFlange);
		pGir->SetLKPOS(nFlange);
		for (long i = 0; i < 2; ++i)
		{
			pGir->GetFactChain(nFlange, i)->m_dWidth = dWidth;
			pGir->GetFactChain(nFlange, i)->m_dThick = dThick + dStep * i;
			pGir->GetFactChain(nFlange, i)->m_strMaterial = "SM490";
		}
		pGir->SetPOSAndEachPointer();
	}
	// The row of the dYQs_TS cell and the row its web height term takes.
	void WebHeightAddress(long& nQsRow, long& nAddressRow)
	{
		nQsRow = RowOf("dYQs_TS");
		const std::string f = Formula(std::string(pCalcXL->GetCellRef("dYQs_TS")));
		const size_t x = f.find('X');
		ASSERT_NE(x, std::string::npos) << f;
		nAddressRow = std::atol(f.c_str() + x + 1);
	}
};

TEST_F(SpliceFlanges, CompressionFlangeUnderPositiveMoment)
{
	WriteFlanges(Head());
	EXPECT_EQ(Text("H20"), "(상부 플랜지의 이음)");
	EXPECT_NEAR(Number("fs_CP"), 120.0, 1e-9);
	EXPECT_NEAR(Number("fs'_SP"), 142.5, 1e-9);
	EXPECT_EQ(std::string(pCalcXL->GetCellRef("fs'_SP")).substr(0, 1), "K");
	EXPECT_NEAR(Number("DesignFs_CP"), 142.5, 1e-9);
	EXPECT_NEAR(Number("TotalBoltsu_CP"), 16.0, 1e-9);
	// The bolts required stand beside the bolts arranged, without verdict.
	EXPECT_EQ(At("Q", "TotalBoltsu_CP"), "10");
	EXPECT_NEAR(Number("AreaReqSp_CP"), 6000.0, 1e-9);
	EXPECT_NEAR(Number("LengthSp_CP"), 540.0, 1e-9);
	EXPECT_NEAR(Number("AreaSp_CP"), 9120.0, 1e-9);
	EXPECT_EQ(At("M", "AreaSp_CP"), "mm² ≥  Asreq'd =");
	EXPECT_EQ(At("T", "AreaSp_CP"), "mm², ∴ O.K");
	EXPECT_NEAR(Number("Sp_Stress_Cp"), 125.0, 1e-9);
	EXPECT_EQ(At("W", "Sp_Stress_Cp"), "≤");
	EXPECT_EQ(At("X", "Sp_Stress_Cp"), "fsa, ∴ O.K");
	EXPECT_NEAR(Number("RhoP_CP"), 71250.0, 1e-9);
	EXPECT_EQ(At("V", "RhoP_CP"), " ≤ ρa ∴ O.K ");
	EXPECT_NEAR(Number("PitchAve_CP"), 100.0, 1e-9);
	EXPECT_NEAR(Number("BoltRow_CP"), 4.0, 1e-9);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

// The most loaded bolt of the compression flange by hand: flange 400 x 20,
// 16 bolts in 4 rows (p = 100 mm), Ss = 300 kN, Sv = 200 kN, 2ρa =
// 126000 N.  On a hybrid girder R = 0.3 lowers the flange's allowable, so
// fs' = 0.75·190·0.3 and the design stress is the acting 120 MPa: the
// direct force 400·20·120/16 = 60000 N, and the bolts, whose slip
// resistance R does not touch, are counted and checked on 2ρa as on any
// girder (400·20·120/126000 = 7.6 bolts, not 25.4 on R·2ρa, and the
// resultant passes the 126000 N that R·2ρa = 37800 N would fail).  The
// rows stand in the order heading, direct force, shear flow, definitions,
// resultant.
TEST_F(SpliceFlanges, CompressionBoltResultantByHand)
{
	const struct
	{
		bool bHybrid;
		double dRhoP;
		const char* szBoltsRequired;
	} cases[] = {{false, 71250.0, "10"}, {true, 60000.0, "8"}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.bHybrid ? "hybrid" : "plain");
		NewBook();
		if (c.bHybrid)
			SetWebGrade("SM400");
		ASSERT_EQ(SpliceBx(0, splice_book::kSplice1)->IsHybrid() != FALSE, c.bHybrid);
		Head h;
		if (c.bHybrid)
			h.dR = 0.3;
		long nTension = 0;
		WriteFlanges(h, &nTension);
		EXPECT_EQ(At("Q", "TotalBoltsu_CP"), c.szBoltsRequired);
		EXPECT_EQ(At("E", "TotalBoltsu_CP"), "As × fs");
		EXPECT_EQ(Shown("E" + std::to_string(RowOf("TotalBoltsu_CP") + 1)), "ρa");
		EXPECT_EQ(At("V", "RhoP_CP"), " ≤ ρa ∴ O.K ");
		const long r = RowOf("RhoP_CP") - 2;
		EXPECT_EQ(Text("C" + std::to_string(r)), "③ BOLT의 응력검토");
		EXPECT_EQ(RowOf("RhoH_CP"), r + 9);
		EXPECT_EQ(RowOf("Qs_CP"), r + 12);
		EXPECT_EQ(RowOf("Qv_CP"), r + 13);
		EXPECT_EQ(RowOf("Is_SP"), r + 15);
		EXPECT_EQ(RowOf("PitchAve_CP"), r + 17);
		EXPECT_EQ(RowOf("CompStress_CP"), r + 21);
		EXPECT_EQ(nTension, r + 23);

		const double dYs = Number("dYQs_CP"), dYv = Number("dYQv_CP");
		const double dIs = Number("Is_SP"), dIv = Number("Iv_SP");
		ASSERT_GT(dIs, 0.0);
		ASSERT_GT(dIv, dIs);
		const double dQs = 400.0 * 20.0 * std::fabs(dYs - 10.0), dQv = 400.0 * 20.0 * std::fabs(dYv - 10.0);
		EXPECT_NEAR(Number("Qs_CP"), dQs, 1e-9 * dQs);
		EXPECT_NEAR(Number("Qv_CP"), dQv, 1e-9 * dQv + 1e-9);
		// kN into N, N/mm of shear flow times the pitch over the rows.
		const double dRhoH = (300.0e3 * dQs / dIs + 200.0e3 * dQv / dIv) * 100.0 / 4.0;
		EXPECT_NEAR(Number("RhoP_CP"), c.dRhoP, 1e-9);
		EXPECT_NEAR(Number("RhoH_CP"), dRhoH, 1e-9 * dRhoH);
		const double dRho = std::hypot(c.dRhoP, dRhoH);
		EXPECT_NEAR(Number("CompStress_CP"), dRho, 1e-9 * dRho);
		ASSERT_LT(dRho, 126000.0);
		ASSERT_GT(dRho, 0.3 * 126000.0);
		EXPECT_EQ(At("H", "CompStress_CP"), "N/EA  ≤  ρa , ∴ O.K");
		EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
	}
}

TEST_F(SpliceFlanges, TensionFlangeUnderPositiveMoment)
{
	long nTension = 0;
	WriteFlanges(Head(), &nTension);
	EXPECT_EQ(Text("H" + std::to_string(nTension)), "(하부 플랜지의 이음)");
	EXPECT_NEAR(Number("fs_TS"), 110.0, 1e-9);
	EXPECT_EQ(Text("B" + std::to_string(RowOf("DesignFs_CP"))), "∴ 이음부의 설계응력(fu)는 ");
	EXPECT_EQ(Text("B" + std::to_string(RowOf("DesignFs_TS"))), "∴ 이음부의 설계응력(fl)는 ");
	EXPECT_NEAR(Number("DesignFs_TS"), 142.5, 1e-9);
	EXPECT_EQ(At("Q", "TotalBoltsu_TS"), "17");
	EXPECT_NEAR(Number("TotalBoltsu_TS"), 16.0, 1e-9);
	EXPECT_NEAR(Number("AreaReqSp_TS"), 11250.0, 1e-9);
	EXPECT_NEAR(Number("AreaSp_TS"), 15360.0, 1e-9);
	EXPECT_NEAR(Number("AN"), 12160.0, 1e-9);
	EXPECT_EQ(At("K", "AN"), "≥");
	EXPECT_EQ(At("T", "AN"), "∴ O.K");
	EXPECT_NEAR(Number("Sp_Stress_TS"), 175.781, 1e-3);
	EXPECT_EQ(At("W", "Sp_Stress_TS"), "≤");
	EXPECT_NEAR(Number("RhoP_TS"), 133593.75, 1e-6);
	EXPECT_EQ(At("V", "RhoP_TS"), " ＞  ρa ∴ N.G ");
	EXPECT_NEAR(Number("FLANGE_AS"), 12000.0, 1e-9);
	// The flange's net section carries the stress acting in it, 110 MPa, not
	// the joint's 142.5: 12000 × 110 / ... over 12000 mm² net of 15000 gross.
	EXPECT_NEAR(Number("Sp_Stress_Ts"), 137.5, 1e-9);
	EXPECT_EQ(At("V", "Sp_Stress_Ts"), "fsa, ∴ O.K");
	EXPECT_EQ(pCheck->m_nRow - nTension, 57);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}
} // namespace splice_flange_test

namespace splice_flange_test
{
TEST_F(SpliceFlanges, HybridSectionReducesTheAllowablesByR)
{
	SetWebGrade("SM400");
	ASSERT_TRUE(SpliceBx(0, splice_book::kSplice1)->IsHybrid());
	Head h;
	h.dR = 0.95;
	WriteFlanges(h);
	EXPECT_NEAR(Number("fs'_SP"), 135.375, 1e-9);
	EXPECT_EQ(std::string(pCalcXL->GetCellRef("fs'_SP")).substr(0, 1), "N");
	EXPECT_NEAR(Number("DesignFs_CP"), 135.375, 1e-9);
	// One verdict over X to AB; W stays empty.
	EXPECT_EQ(At("X", "Sp_Stress_Cp"), "≤  R·fsa   ∴ O.K");
	EXPECT_EQ(At("W", "Sp_Stress_Cp"), "");
	EXPECT_EQ(At("V", "RhoP_CP"), " ≤ ρa ∴ O.K ");
	EXPECT_NEAR(Number("fs'_SP2"), 135.375, 1e-9);
	// fd = max(110, 0.75·190·0.95) = 135.375; the plates are sized on R·fa,
	// the bolts on 2ρa: 30·500·135.375 / 126000 = 16.1 bolts, / (0.95·190)
	// = 11250 mm².  The direct force 30·500·135.375/16 = 126914 N exceeds
	// 2ρa, whatever R.
	EXPECT_EQ(At("Q", "TotalBoltsu_TS"), "17");
	EXPECT_EQ(At("V", "RhoP_TS"), " ＞  ρa ∴ N.G ");
	EXPECT_NEAR(Number("AreaReqSp_TS"), 11250.0, 1e-9);
	EXPECT_EQ(At("W", "Sp_Stress_TS"), "≤  R·fsa   ∴ O.K");
	EXPECT_EQ(At("U", "Sp_Stress_Ts"), "≤  R·fsa   ∴ O.K");
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

TEST_F(SpliceFlanges, FillerRowMovesTheRestOfTheFlangeOneRowDown)
{
	// Rows from the heading without a filler, then with one on each side.
	long nTension = 0;
	WriteFlanges(Head(), &nTension);
	const long nBoltsCp = RowOf("TotalBoltsu_CP") - 20, nDesignCp = RowOf("DesignFs_CP") - 20;
	const long nBoltsTs = RowOf("TotalBoltsu_TS") - nTension, nEndTs = pCheck->m_nRow - nTension;
	const long nCompression = nTension - 20;
	EXPECT_EQ(nCompression, 46);
	EXPECT_EQ(nEndTs, 57);

	NewBook();
	GiveFiller(0);
	GiveFiller(1);
	WriteFlanges(Head(), &nTension);
	EXPECT_EQ(Text("Q27"), "인접플랜지 두께   =");
	EXPECT_EQ(Text("V27"), "24");
	EXPECT_EQ(RowOf("DesignFs_CP") - 20, nDesignCp);
	EXPECT_EQ(RowOf("TotalBoltsu_CP") - 20, nBoltsCp + 1);
	EXPECT_EQ(nTension - 20, nCompression + 1);
	EXPECT_EQ(Text("Q" + std::to_string(nTension + 7)), "인접플랜지 두께   =");
	EXPECT_EQ(RowOf("TotalBoltsu_TS") - nTension, nBoltsTs + 1);
	EXPECT_EQ(pCheck->m_nRow - nTension, 58);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

// At a thickness change the splice is designed for the thinner plate and
// the row beside the plan names the other one, whichever side of the joint
// it lies on: upper flange 20 mm before the joint, 24 or 16 mm after it.
TEST_F(SpliceFlanges, AdjacentThicknessIsThatOfTheOtherPlate)
{
	struct Case
	{
		double dStep, dDesigned, dAdjacent;
	};
	for (const Case c : {Case{4.0, 20.0, 24.0}, Case{-4.0, 16.0, 20.0}})
	{
		SCOPED_TRACE(c.dStep);
		NewBook();
		GiveFiller(0, c.dStep);
		WriteFlanges(Head());
		EXPECT_NEAR(Number("FlangeT_CP"), c.dDesigned, 1e-9);
		EXPECT_EQ(Text("Q27"), "인접플랜지 두께   =");
		EXPECT_EQ(Text("V27"), std::to_string((int)c.dAdjacent));
		EXPECT_EQ(Text("Q28"), "모재두께     : Tu =");
		EXPECT_EQ(RowOf("FlangeT_CP"), 28);
		EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
	}
}

// Where the grade changes at the joint as well, the flange the splice is
// designed for keeps its own steel: the thinner plate before the joint is
// SM400 (fa = 140 MPa up to 40 mm), the thicker one after it SM490, and the
// joint is designed for 0.75 x 140, not for 0.75 x 190 of the other plate.
TEST_F(SpliceFlanges, DesignedFlangeKeepsItsOwnGrade)
{
	GiveFiller(0);
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	pGir->GetFactChain(0, 0)->m_strMaterial = "SM400";
	ASSERT_FALSE(SpliceBx(0, splice_book::kSplice1)->IsHybrid());
	WriteFlanges(Head());
	EXPECT_NEAR(Number("FlangeT_CP"), 20.0, 1e-9);
	EXPECT_EQ(Text("U" + std::to_string(RowOf("FlangeT_CP") - 2)), "SM400");
	EXPECT_NEAR(Number("ALLOW_COMP"), 140.0, 1e-9);
	EXPECT_NEAR(Number("fs'_SP"), 105.0, 1e-9);
	EXPECT_NEAR(Number("ALLOW_COMP_PL"), 140.0, 1e-9);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

// The text check of the same splice lists the same plate: its grade, the
// allowable its 75 % design stress rests on and its splice plates'
// allowable are those of the thinner SM400 plate before the joint, as the
// chapter's are, for the upper flange and for the lower one.
TEST_F(SpliceFlanges, TheTextCheckDesignsForTheSamePlateAndGrade)
{
	for (long nFlange : {0L, 1L})
	{
		SCOPED_TRACE(nFlange == 0 ? "upper flange" : "lower flange");
		NewBook();
		GiveFiller(nFlange);
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
		pGir->GetFactChain(nFlange, 0)->m_strMaterial = "SM400";
		WriteFlanges(Head());
		// The head's positive moment: the upper flange is the compression one.
		const char* szAllow = nFlange == 0 ? "ALLOW_COMP" : "ALLOW_TENSION";
		const char* szPlate = nFlange == 0 ? "ALLOW_COMP_PL" : "ALLOW_TENSION_PL";
		ASSERT_NEAR(Number(szAllow), 140.0, 1e-9);

		CGeneralBaseStd input(&dm, calc.get());
		CStringArray arr;
		CPlateStressOut::Results map;
		CPlateStressOut(&input).SpliceCheckOutput(arr, 0, 0, map);
		const std::string sfx = nFlange == 0 ? "_UP" : "_DN";
		EXPECT_NEAR(map["Tf" + sfx], Number(nFlange == 0 ? "FlangeT_CP" : "FlangeT_TS"), 1e-9);
		EXPECT_NEAR(map["FLANGE_ALLOW" + sfx], Number(szAllow), 1e-9);
		const double R = map["HyR"] > 0.0 ? map["HyR"] : 1.0;
		EXPECT_NEAR(map[nFlange == 0 ? "Safu" : "Safl"] / R, Number(szPlate), 1e-9);
		const std::string strGrade = std::string(nFlange == 0 ? "       상  판 :" : "       하  판 :") + "     SM400   f =";
		bool bListed = false;
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
			bListed = bListed || std::string((LPCTSTR)arr[i]).rfind(strGrade, 0) == 0;
		EXPECT_TRUE(bListed) << strGrade;
	}
}

TEST_F(SpliceFlanges, WebHeightTermAddressesTheWebConnectionsWebHeight)
{
	struct Case
	{
		bool bFiller;
		BOOL bPictures;
	};
	bool bFillerGiven = false;
	for (const Case c : {Case{false, TRUE}, Case{false, FALSE}, Case{true, TRUE}, Case{true, FALSE}})
	{
		SCOPED_TRACE(std::to_string(c.bFiller) + " " + std::to_string(c.bPictures));
		NewBook();
		CVelmoOutCalcXL::SetDialogState(0, c.bPictures);
		if (c.bFiller && !bFillerGiven)
			GiveFiller(1);
		bFillerGiven = bFillerGiven || c.bFiller;
		WriteFlanges(Head());
		long nQs = 0, nAddress = 0;
		WebHeightAddress(nQs, nAddress);
		// The web connection starts where the tension flange left the row;
		// its web height stands six rows lower, in X.
		EXPECT_EQ(nAddress, pCheck->m_nRow + 6);
		EXPECT_EQ(nAddress, nQs + 23);
		EXPECT_EQ(Sheet().m_Pictures.size(), c.bPictures ? 2u : 0u);
		// The web connection enters WEB_H at that very cell.
		pCheck->WriteWebConnection(SpliceBx(0, splice_book::kSplice1));
		xl.Recalculate();
		EXPECT_EQ(std::string(pCalcXL->GetCellRef("WEB_H")), "X" + std::to_string(nAddress));
		EXPECT_GT(Number("WEB_H"), 0.0);
		EXPECT_NEAR(Number("dYQs_TS"), Number("WEB_H") + Number("FlangeT_CP") + Number("FlangeT_TS") - Number("dYQs_CP"),
		            1e-9);
		EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
	}
}

TEST_F(SpliceFlanges, NegativeMomentPutsTheLowerFlangeInCompression)
{
	Head h;
	h.dMs = -100.0;
	h.dMv = -700.0;
	h.fu = -120.0;
	h.fl = 110.0;
	long nTension = 0;
	WriteFlanges(h, &nTension);
	EXPECT_EQ(Text("H20"), "(하부 플랜지의 이음)");
	EXPECT_EQ(Text("Q27"), "모재두께     : Tl =");
	EXPECT_NEAR(Number("FlangeT_CP"), 30.0, 1e-9);
	EXPECT_NEAR(Number("FlangeW_CP"), 500.0, 1e-9);
	EXPECT_NEAR(Number("ThickSp_CP"), 16.0, 1e-9);
	EXPECT_NEAR(Number("WidthSpSmall_CP"), 230.0, 1e-9);
	EXPECT_EQ(Text("H" + std::to_string(nTension)), "(상부 플랜지의 이음)");
	EXPECT_EQ(Text("Q" + std::to_string(nTension + 7)), "모재두께     : Tu =");
	EXPECT_NEAR(Number("FlangeT_TS"), 20.0, 1e-9);
	EXPECT_NEAR(Number("WidthSpSmall_TS"), 180.0, 1e-9);
	// Each flange's stress beside its plates: fl = 110 in compression,
	// fu = -120 in tension, and the design stress names the flange it is of.
	EXPECT_NEAR(Number("fs_CP"), 110.0, 1e-9);
	EXPECT_NEAR(Number("fs_TS"), 120.0, 1e-9);
	EXPECT_EQ(Text("B" + std::to_string(RowOf("DesignFs_CP"))), "∴ 이음부의 설계응력(fl)는 ");
	EXPECT_EQ(Text("B" + std::to_string(RowOf("DesignFs_TS"))), "∴ 이음부의 설계응력(fu)는 ");
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}

// The flange the moment compresses is checked by the sign of its own
// governing stress: in compression on its gross section against the
// allowable compressive stress; in tension (a TU girder's upper flange at
// its turnover stages, a flange whose stress reverses) as a tension part,
// against the allowable tensile stress with its plates on their net section
// and ④ its base metal on its net section.  Upper flange 400 x 20 with
// plates 12 thick (As 9120 mm²), lower 500 x 30 with plates 16 thick
// (15360 mm²), 16 bolts in 4 rows, holes 25 mm, fa 190 MPa either way.
TEST_F(SpliceFlanges, FirstFlangeInTensionIsCheckedOnItsNetSection)
{
	struct Case
	{
		const char* szWhat;
		double dMs, dMv, fu, fl;
		bool bTension;
		const char* szSide;
		double dAn;
		const char* szAnVerdict; // An against the area required
		double dPlateStress, dFlangeNet, dBaseStress;
		const char* szVerdict;
	};
	const Case cases[] = {
	    {"sagging, upper flange compressed", 100.0, 200.0, 120.0, -110.0, false, "(상부 플랜지의 이음)", 0, "", 125.0, 0, 0, ""},
	    // 9120 - 25·12·4·2 = 6720 below 20·400·200/190 = 8421 required;
	    // 20·(400 - 25·4) = 6000; fd = 200.
	    {"sagging, upper flange in tension", 100.0, 200.0, -200.0, -110.0, true, "(상부 플랜지의 이음)", 6720.0,
	     "∴ N.G", 238.095, 6000.0, 266.667, "fsa, ∴ N.G"},
	    // fd = 0.75·190 = 142.5 sizes the plates; the flange's net section
	    // carries its acting 50 MPa: 20·400·50/6000 = 66.667.
	    {"sagging, upper flange slightly in tension", 100.0, 200.0, -50.0, 80.0, true, "(상부 플랜지의 이음)", 6720.0,
	     "∴ O.K", 169.643, 6000.0, 66.667, "fsa, ∴ O.K"},
	    // 15360 - 25·16·4·2 = 12160; 30·(500 - 100) = 12000; fd = 142.5;
	    // the flange at its acting 110 MPa: 30·500·110/12000 = 137.5.
	    {"hogging, lower flange in tension", -100.0, -700.0, -120.0, -110.0, true, "(하부 플랜지의 이음)", 12160.0,
	     "∴ O.K", 175.781, 12000.0, 137.5, "fsa, ∴ O.K"},
	};
	long nCompressedLength = 0;
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.szWhat);
		NewBook();
		Head h;
		h.dMs = c.dMs;
		h.dMv = c.dMv;
		h.fu = c.fu;
		h.fl = c.fl;
		long nTension = 0;
		WriteFlanges(h, &nTension);
		EXPECT_EQ(Text("B20"), c.bTension ? " (1) 인장부 플랜지" : " (1) 압축부 플랜지");
		EXPECT_EQ(Text("H20"), c.szSide);
		EXPECT_EQ(Text("Q" + std::to_string(RowOf("ALLOW_COMP"))),
		          c.bTension ? "허용인장응력 : fa =" : "허용압축응력 : fa =");
		EXPECT_NEAR(Number("ALLOW_COMP"), 190.0, 1e-9);
		EXPECT_NEAR(Number("Sp_Stress_Cp"), c.dPlateStress, 1e-3);
		// The other flange is the tension flange as before.
		EXPECT_EQ(Text("B" + std::to_string(nTension)), " (2) 인장부 플랜지");
		EXPECT_EQ(pCheck->m_nRow - nTension, 57);
		long nQsRow = 0, nAddressRow = 0;
		WebHeightAddress(nQsRow, nAddressRow);
		EXPECT_EQ(nAddressRow, nQsRow + 23);
		EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
		if (!c.bTension)
		{
			nCompressedLength = nTension - 20;
			EXPECT_EQ(FindRow("C", "④ 모재의 응력검토", 20, nTension), 0);
			continue;
		}
		// Three rows of the plates' net section and six of ④ more.
		EXPECT_EQ(nTension - 20, nCompressedLength + 9);
		EXPECT_NEAR(Number("AN_CP"), c.dAn, 1e-9);
		EXPECT_EQ(Shown("T" + std::to_string(RowOf("AN_CP"))), c.szAnVerdict);
		// The plates' stress is taken on their net area.
		EXPECT_NEAR(Number("PARAM4"), c.dAn, 1e-9);
		EXPECT_NEAR(Number("FLANGE_AS_CP"), c.dFlangeNet, 1e-9);
		EXPECT_NEAR(Number("Base_Stress_Cp"), c.dBaseStress, 1e-3);
		EXPECT_EQ(At("V", "Base_Stress_Cp"), c.szVerdict);
		EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
	}
}

// A flange splice whose plates were never given (thickness 0) has no plate
// area: the plate stress says so and fails instead of dividing by 0, on the
// compression and on the tension flange, hybrid or not.
TEST_F(SpliceFlanges, FlangeWithoutSplicePlatesFailsWithoutDivisionError)
{
	CPlateSplice* pSp = SpliceBx(0, splice_book::kSplice1)->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSp->SetuT(0.0);
	pSp->SetdT(0.0);
	for (bool bHybrid : {false, true})
	{
		SCOPED_TRACE(bHybrid);
		if (bHybrid)
			SetWebGrade("SM400");
		ASSERT_EQ(SpliceBx(0, splice_book::kSplice1)->IsHybrid() != FALSE, bHybrid);
		NewBook();
		Head h;
		h.dR = bHybrid ? 0.95 : 0.0;
		WriteFlanges(h);
		EXPECT_NEAR(Number("AreaSp_CP"), 0.0, 1e-9);
		for (const char* name : {"Sp_Stress_Cp", "Sp_Stress_TS"})
		{
			const CXLValue v = Value(name);
			EXPECT_NE(v.m_nType, CXLValue::Error) << name;
			EXPECT_EQ(ShownName(name), "이음판 없음") << name;
		}
		const std::string verdictCp = At("X", "Sp_Stress_Cp");
		EXPECT_NE(verdictCp.find("N.G"), std::string::npos) << verdictCp;
		const std::string verdictTs = bHybrid ? At("W", "Sp_Stress_TS") : At("X", "Sp_Stress_TS");
		EXPECT_NE(verdictTs.find("N.G"), std::string::npos) << verdictTs;
		EXPECT_EQ(At("T", "AreaSp_CP"), "mm², ∴ N.G");
	}
}

// A deck so heavy that the composite neutral axis lies above the steel: the
// compression flange's centroid is |Yvsu| + T/2 below it and the tension
// flange's face the whole depth plus |Yvsu|, so Qv of each flange is its
// area times that distance, positive, as for any other section.
TEST_F(SpliceFlanges, FirstMomentsWhenTheCompositeAxisLiesAboveTheSteel)
{
	dm.GetBridge()->m_dSlab[1] = 1500.0;
	WriteFlanges(Head());
	// The web connection enters the web height the tension flange's
	// distances take.
	CPlateBasicIndex* pBx = SpliceBx(0, splice_book::kSplice1);
	pCheck->WriteWebConnection(pBx);
	xl.Recalculate();
	CFemModelingCalc* pModel = pStd->GetFemModelingCalc();
	ASSERT_NE(pModel, nullptr);
	pModel->GetSectionCoefficient(pBx->GetNumberGirder(), pBx->GetStation(), 1, 0.0, 0);
	const double Yvsu = pModel->GetMapValueSecCo("Yvsu"), Yvsl = pModel->GetMapValueSecCo("Yvsl");
	const double Ysu = pModel->GetMapValueSecCo("Ysu");
	ASSERT_LT(Yvsu, 0.0);
	// Upper flange 400 x 20 in compression, lower 500 x 30 in tension; the
	// sheet holds the distances to 0.1 mm.
	EXPECT_NEAR(Number("Qv_CP"), 400.0 * 20.0 * (-Yvsu + 10.0), 400.0 * 20.0 * 0.05);
	EXPECT_NEAR(Number("Qv_TS"), 500.0 * 30.0 * (-Yvsl - 15.0), 500.0 * 30.0 * 0.05);
	EXPECT_NEAR(Number("Qs_CP"), 400.0 * 20.0 * (Ysu - 10.0), 400.0 * 20.0 * 0.05);
	EXPECT_GT(Number("RhoH_CP"), 0.0);
}

// Under a hogging moment the deck concrete is cracked: the shear flow after
// composition takes the section of steel and deck bars, the one the flange
// stresses of the splice come from, not the uncracked n-section; also where
// the moment at the splice (Ms + Mv) puts the upper flange in compression.
TEST_F(SpliceFlanges, HoggingShearFlowTakesTheSectionOfSteelAndBars)
{
	SetPostDeadAndLive(-500.0, -100.0, -800.0);
	const struct
	{
		double dMs, dMv;
		const char* szSide;
		double dW, dT;
	} cases[] = {{-100.0, -700.0, "(하부 플랜지의 이음)", 500.0, 30.0}, {900.0, -100.0, "(상부 플랜지의 이음)", 400.0, 20.0}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.szSide);
		NewBook();
		Head h;
		h.dMs = c.dMs;
		h.dMv = c.dMv;
		WriteFlanges(h);
		CFemStressCalc* pStress = pStd->GetFemStressCalc();
		CFemModelingCalc* pModel = pStd->GetFemModelingCalc();
		ASSERT_NE(pStress, nullptr);
		ASSERT_NE(pModel, nullptr);
		pStress->GetSectionStress(0, splice_book::kSplice1, 1, 0.0, 0);
		const double Irv = pStress->GetMapValueSecStress("Irv");
		const bool bLower = c.dMs + c.dMv < 0.0;
		// The distance out to the compression face of the section of steel and bars.
		const double y = bLower ? -pStress->GetMapValueSecStress("Yvsl") : pStress->GetMapValueSecStress("Yvsu");
		ASSERT_GT(Irv, 0.0);
		pModel->GetSectionCoefficient(0, splice_book::kSplice1, 1, 0.0, 0);
		ASSERT_GT(std::fabs(pModel->GetSectionCoeffI33(2, nullptr, 1) - Irv), 1.0e8);
		EXPECT_EQ(Text("H20"), c.szSide);
		EXPECT_NEAR(Number("Iv_SP"), Irv, 1.0);
		EXPECT_NEAR(Number("dYQv_CP"), y, 0.05);
		EXPECT_NEAR(Number("Qv_CP"), c.dW * c.dT * std::fabs(y - c.dT / 2.0), c.dW * c.dT * 0.05);
		// The steel section stays the steel's.
		EXPECT_NEAR(Number("Is_SP"), pModel->GetSectionCoeffI33(0, SpliceBx(0, splice_book::kSplice1), 1), 1.0);
	}
}

TEST_F(SpliceFlanges, BoltHolesAndZeroInputs)
{
	struct Case
	{
		const char* szSize;
		double dHole;
	};
	for (const Case c : {Case{"22", 25.0}, Case{"24", 27.0}, Case{"27", 31.0}, Case{"30", 34.0}})
	{
		SCOPED_TRACE(c.szSize);
		NewBook();
		Head h;
		h.szBoltSize = c.szSize;
		WriteFlanges(h);
		EXPECT_NEAR(Number("BoltSize1"), c.dHole, 1e-9);
		EXPECT_NEAR(Number("FLANGE_AS"), 30.0 * (500.0 - c.dHole * 4.0), 1e-9);
	}
	// A bolt size that is no number and a zero allowable show spreadsheet
	// errors; nothing throws and the rows are the same.
	NewBook();
	Head h;
	h.szBoltSize = "X2";
	h.dBolt = 0.0;
	WriteFlanges(h);
	EXPECT_EQ(Value("BoltSize1").m_nType, CXLValue::Error);
	EXPECT_EQ(Value("AN").m_nType, CXLValue::Error);
	const CXLValue bolts = section_sheet_probe::ValueAt(xl, "Q" + std::to_string(RowOf("TotalBoltsu_CP")));
	EXPECT_EQ(bolts.m_nType, CXLValue::Error);
	EXPECT_EQ(bolts.m_nError, XLError::Div0);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}
} // namespace splice_flange_test

namespace splice_flange_test
{
// The splice plates carry the flange force at their own allowable: a 50 mm
// SM490 flange allows 175 MPa, its 10 mm splice plates 190 MPa.  The plates'
// area and stress are judged on 190, the flange's net section on 175.
TEST_F(SpliceFlanges, SplicePlatesTakeTheAllowableOfTheirOwnThickness)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	pGir->GetFactChain(1, 0)->m_dThick = 50.0;
	CPlateSplice* pSp = SpliceBx(0, splice_book::kSplice1)->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSp->SetdT(10.0);
	WriteFlanges(Head());
	EXPECT_NEAR(Number("FlangeT_TS"), 50.0, 1e-9);
	EXPECT_NEAR(Number("ALLOW_TENSION"), 175.0, 1e-9);
	EXPECT_NEAR(Number("ALLOW_TENSION_PL"), 190.0, 1e-9);
	const double dForce = 50.0 * Number("FlangeW_TS") * Number("DesignFs_TS");
	EXPECT_NEAR(Number("AreaReqSp_TS"), std::ceil(dForce / 190.0), 1e-9);
	const double dPlateStress = Number("Sp_Stress_TS");
	EXPECT_EQ(At("W", "Sp_Stress_TS"), dPlateStress > 190.0 ? ">" : "≤");
	// The flange itself on its own allowable.
	const double dFlangeStress = Number("Sp_Stress_Ts");
	EXPECT_EQ(At("V", "Sp_Stress_Ts"), dFlangeStress > 175.0 ? "fsa, ∴ N.G" : "fsa, ∴ O.K");
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}
} // namespace splice_flange_test

namespace splice_flange_test
{
// The web joint's torsion constant K = Σ b·t³/3 is shown with the flanges it
// is taken of: where the lower flange widens at the splice, the terms on the
// sheet recompute the K beside them.
TEST_F(SpliceFlanges, TorsionConstantShowsThePlatesItIsTakenOf)
{
	CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(0);
	CPlateBasicIndex* pBx = SpliceBx(0, splice_book::kSplice1);
	ASSERT_NE(pBx, nullptr);
	pBx->AddFlag(BX_LOWERFLANGE);
	const double dWidth = pGir->GetFactChain(1, 0)->m_dWidth, dThick = pGir->GetFactChain(1, 0)->m_dThick;
	pGir->MakeFactChain(2, 1);
	pGir->SetLKPOS(1);
	for (long i = 0; i < 2; ++i)
	{
		pGir->GetFactChain(1, i)->m_dWidth = dWidth + 300.0 * i;
		pGir->GetFactChain(1, i)->m_dThick = dThick;
		pGir->GetFactChain(1, i)->m_strMaterial = "SM490";
	}
	pGir->SetPOSAndEachPointer();
	const double dSta = pBx->GetStation();
	ASSERT_GT(std::fabs(pGir->GetWidthOnStation(dSta, FALSE, TRUE) - pGir->GetWidthOnStation(dSta, FALSE, FALSE)), 1.0);
	WriteFlanges(Head());
	pCheck->WriteWebConnection(pBx);
	xl.Recalculate();
	const std::string r = std::to_string(RowOf("K") - 1);
	auto at = [&](const char* szCol) { return section_sheet_probe::NumberAt(xl, szCol + r); };
	const double dK = (at("F") * std::pow(at("I"), 3) + at("L") * std::pow(at("O"), 3) + at("R") * std::pow(at("U"), 3)) / 3.0;
	EXPECT_NEAR(Number("K"), dK, 1.0);
	EXPECT_EQ(pCalcXL->GetUnknownCellRefCount(), 0);
}
} // namespace splice_flange_test
