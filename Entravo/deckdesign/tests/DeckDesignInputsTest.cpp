// The design conditions and the deck design considerations feed the deck
// texts on the plate-girder sample bridge: after the design-condition step
// has written the grade loads and the considerations step the covers, the
// live-load text prints the wheel load the deck was designed with and the
// rebar text measures d' and d from the cover that was typed.
#include "Entravo/deckdesign/CalcCantileverRebarDlg.h"
#include "Entravo/deckdesign/CalcCantileverSetup.h"
#include "Entravo/deckdesign/CalcCantileverTextDlg.h"
#include "Entravo/deckdesign/tests/DeckModelProject.h"

#include "VelmoCalc/deckdesign/DeckRecord.h"

#include <Tabwerk/XvRichEdit.h>

#include <gtest/gtest.h>

#include <string>

namespace deck_design_inputs
{
using deck_model_project::DeckProject;
namespace dr = deck_record;

std::string Text(const CXvRichEdit& edit)
{
	std::string s;
	for (const CRichRun& r : edit.GetRuns())
		s += (LPCTSTR)r.sText;
	return s;
}

std::string Format(const char* pszFormat, double a, double b)
{
	CString s;
	s.Format(pszFormat, a, b);
	return (LPCTSTR)s;
}

TEST(DeckDesignInputs, GradeLoadsAndCoversReachTheDeckTexts)
{
	DeckProject p(false);
	for (UINT id : {30029u, 30030u, 30035u})
		p.std.GetDlgOfMenuID(id)->SetView(&p.view, &p.dom);
	CCalcData* c = p.data.GetCalcData();

	// The design conditions write the grade loads, DB Pf first.
	p.Open(30029);
	ASSERT_DOUBLE_EQ(c->GetGradeLoad(0), 24000.0);
	ASSERT_DOUBLE_EQ(c->GetGradeLoad(1), 96000.0);

	// The considerations take the covers typed into the option grid.
	p.Open(30030);
	CCalcCantileverSetup* pSetup = p.Step<CCalcCantileverSetup>(30030);
	ASSERT_NE(pSetup, nullptr);
	pSetup->GetGridOption().SetTextMatrix(6, 1, "70");
	pSetup->GetGridOption().SetTextMatrix(6, 2, "45");
	pSetup->GetGridOption().SetTextMatrix(4, 2, "300");  // centrifugal radius of the slab centre
	pSetup->SetDataSave();

	// The dead-load step lays the slab thicknesses the rebar check measures d from.
	p.Open(30031);
	// The load step designs the loads and prints the wheel load it used.
	p.Open(30035);
	CCalcCantileverLoadDlg* pLoads = p.Step<CCalcCantileverLoadDlg>(30035);
	ASSERT_NE(pLoads, nullptr);
	const std::string sLoads = Text(pLoads->GetRichEdit());
	EXPECT_NE(sLoads.find("Pr = 96.0 kN"), std::string::npos) << sLoads;
	EXPECT_EQ(sLoads.find("Pr = 0.0 kN"), std::string::npos) << sLoads;

	// The slab centre: the wheel load again, and the centrifugal text's
	// distribution width E is the one the design divided by (Pcf = Pr / E x CF).
	pLoads->GetTab().SelectByUser(2);
	const std::string sCentre = Text(pLoads->GetRichEdit());
	EXPECT_NE(sCentre.find("( DB-24 : Pr = 96.0 kN)"), std::string::npos) << sCentre;
	const double R = dr::Radius(c, 2), V = dr::DesignSpeed(c);
	ASSERT_DOUBLE_EQ(R, 300.0);
	ASSERT_GT(dr::CentriodLoad(c, 2), 0.0);
	const double E = 96.0 / dr::CentriodLoad(c, 2) * (0.79 * V * V / R) / 100.0;
	EXPECT_NE(sCentre.find(Format("(Pr/E)×CF/100×1.8  =  (96.000/%.3f) × %.3f / 100× 1.8", E, 0.79 * V * V / R)), std::string::npos)
	    << sCentre;

	// The rebar step checks the left cantilever with d' = the top cover.
	p.Open(30038);
	CCalcCantileverRebarDlg* pRebar = p.Step<CCalcCantileverRebarDlg>(30038);
	ASSERT_NE(pRebar, nullptr);
	const std::string sRebar = Text(pRebar->GetRichEdit());
	const double T = dr::SlabThick(p.Bridge());
	EXPECT_NE(sRebar.find(Format("      d'    =    %.3f mm           d    =    %.3f mm\n", 70.0, T - 70.0)),
	          std::string::npos)
	    << sRebar;
	// The deck design wrote nothing over the grade loads.
	EXPECT_DOUBLE_EQ(c->GetGradeLoad(0), 24000.0);
	EXPECT_DOUBLE_EQ(c->GetGradeLoad(2), 12.7);
}
}  // namespace deck_design_inputs
