// The prestress, ultimate-strength and anchorage texts of the deck read the
// slab design's own maps through the default map source: on a prestressed
// deck with a solved cantilever model the printed fpe, Mu and fb are the
// values the design computes.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoCalc/analysis/FemCantileverCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include "testsupport/ScratchDir.h"

#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>
#include <Tabwerk/XvRichEdit.h>

#include <gtest/gtest.h>

#include <string>

namespace deck_prestress_maps_test
{
std::string Text(const CXvRichEdit& edit)
{
	std::string s;
	for (const CRichRun& r : edit.GetRuns())
		s += (LPCTSTR)r.sText;
	return s;
}

std::string Fmt(const char* szFormat, double d)
{
	CString s;
	s.Format(szFormat, d);
	return (LPCTSTR)s;
}

TEST(DeckPrestressMaps, TextsPrintTheDesignValues)
{
	EntravoApp();
	CDataManage data;
	velmo_test::MakeSampleGirderBridge(data, 90.0);
	velmo_test::GivePlates(data);
	CDararIzidurApp* b = data.GetBridge();
	b->m_dSlab[0] = b->m_dSlab[2] = 200.0;
	deck_record::PrestressedDeck(b) = 1;
	b->SetTendonHeightLeft(150.0);
	b->SetTendonHeightRight(150.0);
	CCalcData* p = data.GetCalcData();
	p->m_dTendonCTC = 600.0;
	p->m_dEc = p->m_dEci = 26000.0;
	p->m_dFci = 28.0;
	_CALC_TENDON& t = p->m_Tendon;
	t.m_dSheathB = 190.0;
	t.m_dSheathH = 70.0;
	t.m_nStrandsPerSet = 3;
	t.m_dArea = 98.71;
	t.m_dEp = 200000.0;
	t.m_dFpu = 1894.44;
	t.m_dFpy = 1610.78;
	t.m_dWobble = 0.005;
	t.m_dCurvature = 0.25;
	t.m_dAnchorSet = 6.0;
	t.m_dHumidity = 70.0;
	t.m_dGammaP = 0.28;
	t.m_sJackMaxStr = "0.90 fpy";
	deck_record::AnchorPlateWidth(p) = 230.0;
	deck_record::AnchorPlateHeight(p) = 90.0;

	CVelmoCalcStd calc(&data);
	CFemCantileverCalc deck(&data, &calc);
	ASSERT_TRUE(deck.MakeCantileverModeling(0)) << deck.GetLastError().GetString();
	CFEMManage* pFEM = calc.GetCantileverFemData(0);
	velmo_test::ScratchDir dir("velmo-deckmaps");
	CString szOut = dir.File("deck01.ANL").c_str(), szError;
	ASSERT_TRUE(pFEM->SaveAsMidas(dir.File("deck.mct").c_str()));
	ASSERT_TRUE(CSolverDriver::RunModel(*pFEM, szOut, szError)) << szError.GetString();
	CLoadMidasOutput reader(pFEM);
	ASSERT_TRUE(reader.LoadData(szOut)) << reader.GetErrorText().GetString();

	CCalcFloor floor(&data);
	CCalcFloor::DeckMap loss, ult, fixed;
	floor.CalcPreStressLoss(&calc, loss, 0);
	floor.CalcCantileverUltimateLoadCheck(&calc, ult, 2);
	floor.CalcCantileverFixedCheck(fixed);
	ASSERT_GT(loss["Time_EFJ"], 0.0);
	ASSERT_GT(ult["Mu"], 0.0);

	CGeneralBaseStd std(&data, &calc);
	CPlateStressOut out(&std);
	CXvRichEdit e1, e2, e3;
	out.SlabSectionPrestress(0, e1);
	out.Output_UltimateLoadCheck(2, e2);
	out.Output_FixingPlate(e3);
	EXPECT_NE(Text(e1).find("ㆍfpe    =    " + Fmt("%.2f MPa", loss["Time_EFJ"])), std::string::npos) << Text(e1);
	EXPECT_NE(Text(e2).find("Mu    =    " + Fmt("%.3f    kN.m", ult["Mu"])), std::string::npos) << Text(e2);
	EXPECT_NE(Text(e3).find(Fmt("%.3f MPa", fixed["Fb"])), std::string::npos) << Text(e3);
	EXPECT_NEAR(fixed["Fb"], 20.739, 1e-3);
}
}  // namespace deck_prestress_maps_test
