// The two popups of the field splice step on the sample bridge: the bolt
// spacing options recomputing the plates of one or every splice, and the
// splice check result read from a report written as the stress report
// writes it (fake reports in a table of cases), with its picture.
#include "Entravo/detail/tests/SpliceStepFixture.h"

#include "Entravo/detail/BoltSpacingOptionDlg.h"
#include "Entravo/detail/SpliceCheckResultDlg.h"
#include "VelmoData/steeltable/SteelBolt.h"

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace splice_step_test;

namespace splice_popup_test
{
// Runs a modal dialog, doing fn while it is open, then closes it.
template <class TDlg, class Fn>
void RunOpen(TDlg& dlg, Fn fn)
{
	QTimer::singleShot(0, [&] {
		fn();
		dlg.EndDialog(IDCANCEL);
	});
	dlg.DoModal();
}

// A splice check report: the lines a check writes and its values.
struct FakeReport
{
	bool bSection = true;
	bool bPositive = true;
	std::vector<double> rows = {1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0};
	double dShear = 700.0;
	double dCompose = 800.0, dUpper = 90.0, dLower = 95.0;
	// When set, the shear and combined bolt force lines as they stand.
	std::vector<std::string> boltForceLines;
	// When set, the web splice plate stress lines as they stand.
	std::vector<std::string> plateLines;
	std::map<std::string, double> map = {{"Safu", 210.0},
	                                     {"Safl", 210.0},
	                                     {"WEB_ALLOW_STRESS", 210.0},
	                                     {"BOLT_ALLOW_STRESS", 48000.0},
	                                     {"REQ_BOLTSU_UP", 10.0},
	                                     {"USE_BOLTSU_UP", 12.0},
	                                     {"REQ_BOLTSU_DN", 14.0},
	                                     {"USE_BOLTSU_DN", 12.0},
	                                     {"USE_AS_UP", 3000.0},
	                                     {"REQ_AS_UP", 3600.0},
	                                     {"인장모재작용응력_UP", 111.0},
	                                     {"인장모재작용응력_DN", 222.0},
	                                     {"인장모재허용응력_UP", 210.0},
	                                     {"인장모재허용응력_DN", 210.0},
	                                     {"WEB_COMPOSE_STRESS", 810.0},
	                                     {"UP_WEB_STRESS", 91.0},
	                                     {"DN_WEB_STRESS", 96.0},
	                                     {"FLANGE_ALLOW_UP", 210.0},
	                                     {"FLANGE_ALLOW_DN", 210.0}};

	CSpliceCheckResultDlg::SpliceCheck Check() const
	{
		return [r = *this](CStringArray& lines, long, long, CPlateStressOut::Results& m) {
			lines.Add("현장이음 검토");
			if (r.bSection)
				lines.Add(CPlateStressOut::SpliceSectionLine(r.bPositive));
			lines.Add("   복부판 볼트");
			for (size_t i = 0; i < r.rows.size(); ++i)
				lines.Add(CPlateStressOut::SpliceBoltRowLine((long)i + 1, r.rows[i]));
			if (r.boltForceLines.empty())
			{
				lines.Add(CPlateStressOut::SpliceShearLine(12, r.dShear));
				lines.Add(CPlateStressOut::SpliceComposeLine(r.dCompose));
			}
			for (const std::string& sLine : r.boltForceLines)
				lines.Add(sLine.c_str());
			if (r.plateLines.empty())
			{
				lines.Add(CPlateStressOut::SplicePlateStressLine(TRUE, r.dUpper, 210.0));
				lines.Add(CPlateStressOut::SplicePlateStressLine(FALSE, r.dLower, 210.0));
			}
			for (const std::string& sLine : r.plateLines)
				lines.Add(sLine.c_str());
			m = r.map;
		};
	}
};
}
using namespace splice_popup_test;

TEST(BoltSpacingOptionDlg, FlangeAndWebPlatesFollowTheSpacingsAndTheType)
{
	struct Case
	{
		const char* what;
		double flangeWidth, edge, spacing;
		long uE;
		double uF, uW;
	};
	// Half a 300 flange less two edges and the 20 beside the web holds no
	// pitch of 100: no bolts across, the plate is the two edges.
	const Case cases[] = {{"300 / 40 / 100", 300.0, 40.0, 100.0, 0, 0.0, 80.0},
	                      {"600 / 40 / 75", 600.0, 40.0, 75.0, 2, 75.0, 230.0},
	                      {"600 / 50 / 60", 600.0, 50.0, 60.0, 3, 60.0, 280.0}};
	for (const Case& k : cases)
	{
		SpliceProject p;
		SpliceProject::SetChain(p.Splice(0, 0)->GetBx(), 0, k.flangeWidth, 0.0);
		CBoltSpacingOptionDlg dlg(&p.std, 0, 0, p.pStep);
		dlg.m_dEdge = k.edge;
		dlg.m_dFlangeAcross = k.spacing;
		dlg.m_dWebVertical = 100.0;
		dlg.m_nWebType = 0;
		dlg.ApplyBoltSpacing(0, 0);
		const CPlateSplice& s = *p.Splice(0, 0);
		EXPECT_EQ(s.uE, k.uE) << k.what;
		EXPECT_EQ(s.uF, k.uF) << k.what;
		EXPECT_EQ(s.uW, k.uW) << k.what;
		EXPECT_EQ(s.uA, k.edge) << k.what;
		// The web rows fill the height less the edges and 100 at most.
		const double H = p.Bridge()->GetGirder(0)->GetHeightGirderByStaAng(s.GetBx()->GetStation(), 0.0,
		                                                                    CDPoint(0, 1), TRUE, FALSE);
		EXPECT_LE(s.sE * 100.0, H - 2.0 * k.edge - 100.0 + 1.0) << k.what;
		EXPECT_GT((s.sE + 1) * 100.0, H - 2.0 * k.edge - 100.0 - 1.0) << k.what;
		EXPECT_EQ(s.sW, s.sE * 100.0 + 2.0 * k.edge) << k.what;
	}
}

TEST(BoltSpacingOptionDlg, TheTypeDecidesTheMomentPlate)
{
	SpliceProject p;
	CPlateSplice& s = *p.Splice(1, 0);
	s.SetsT(12.0);
	s.SetmT(16.0);
	s.SetsB(3);
	s.SetmB(0);
	CBoltSpacingOptionDlg dlg(&p.std, 1, 0, p.pStep);
	dlg.m_dEdge = 40.0;
	dlg.m_dWebVertical = 80.0;
	dlg.m_nWebType = 1;
	dlg.ApplyBoltSpacing(1, 0);
	// Separate plates keep a moment plate thickness of their own.
	EXPECT_EQ(s.mT, 16.0);
	EXPECT_EQ(s.mB, 4);
	EXPECT_EQ(s.mE, 2);
	EXPECT_EQ(s.mW, 2 * 80.0 + 2 * 40.0);
	EXPECT_EQ(s.mD, s.mG + s.mA);
	EXPECT_GT(s.mG, 0.0);
	dlg.m_nWebType = 2;
	dlg.ApplyBoltSpacing(1, 0);
	EXPECT_EQ(s.mT, 12.0);
	EXPECT_EQ(s.sW, s.sE * 80.0 + 2.0 * (80.0 - 40.0));
	dlg.m_nWebType = 0;
	dlg.ApplyBoltSpacing(1, 0);
	for (double v : {s.mC, s.mC1, s.mA, s.mT, s.mD, s.mG, s.mW, s.mF})
		EXPECT_EQ(v, 0.0);
	EXPECT_EQ(s.mB, 0);
	EXPECT_EQ(s.mE, 0);
	EXPECT_EQ(s.GetWebSpliceType(), 0);
}

TEST(BoltSpacingOptionDlg, ButtonsApplyDefaultsAndRefuseSpacingsTheBoltCannotTake)
{
	SpliceProject p;
	p.Splice(0, 1)->SetWebSpliceType(1);
	// The built-in bolt table, as a new project has it.
	p.std.GetDataManage()->GetSteelBolt()->SetDataInit();
	CBoltSpacingOptionDlg dlg(&p.std, 0, 1, p.pStep);
	std::vector<std::string> messages;
	RunOpen(dlg, [&] {
		CGridCtrl& g = dlg.GetGrid();
		ASSERT_EQ(g.GetColumnCount(), 6);
		EXPECT_EQ(g.GetTextMatrix(0, 0), CString("상하판\n↔"));
		// Defaults fill the grid only: the radio and the splices stay.
		const double sABefore = p.Splice(0, 1)->sA;
		dlg.SendMessage(WM_COMMAND, MAKELONG(CBoltSpacingOptionDlg::IDC_BUTTON_DEFAULT, BN_CLICKED), 0);
		EXPECT_EQ(g.GetTextMatrix(1, 0), CString("100"));
		EXPECT_EQ(g.GetTextMatrix(1, 5), CString("100"));
		EXPECT_GE(g.GetTextMatrixDouble(1, 4), 40.0);
		EXPECT_EQ(dlg.m_nWebType, 1);
		EXPECT_EQ(p.Splice(0, 1)->sA, sABefore);
		// A spacing of 0 would divide by nothing: refused, nothing applied.
		g.SetTextMatrix(1, 3, "0");
		dlg.SendMessage(WM_COMMAND, MAKELONG(CBoltSpacingOptionDlg::IDC_BUTTON_APPLY_SELECTED, BN_CLICKED), 0);
		messages = SpliceProject::Messages();
		EXPECT_EQ(g.GetTextMatrix(1, 3), CString("100"));
		EXPECT_EQ(p.Splice(0, 1)->sA, sABefore);
		// Spacings outside the bolt's least and greatest centre distance and
		// an edge distance below its least one are refused alike.
		const long nTableRow = dlg.SpliceBoltRow();
		ASSERT_GE(nTableRow, 0);
		const CSteelBolt* pBolt = p.std.GetDataManage()->GetSteelBolt();
		struct Wrong
		{
			int col;
			double d;
		};
		for (const Wrong w : {Wrong{0, pBolt->GetCenterSpaceMin(nTableRow) - 5.0},
		                      Wrong{2, pBolt->GetCenterSpaceMax(nTableRow) + 5.0},
		                      Wrong{4, pBolt->GetShearFaceDistanceMin(nTableRow) - 1.0}})
		{
			CString s;
			s.Format("%g", w.d);
			g.SetTextMatrix(1, w.col, s);
			dlg.SendMessage(WM_COMMAND, MAKELONG(CBoltSpacingOptionDlg::IDC_BUTTON_APPLY_SELECTED, BN_CLICKED), 0);
			EXPECT_EQ(p.Splice(0, 1)->sA, sABefore) << w.col;
			EXPECT_NE(g.GetTextMatrixDouble(1, w.col), w.d) << w.col;
		}
		messages = SpliceProject::Messages();
		// Applied to every splice, the spacings must suit each splice's own
		// bolt: an 80 mm pitch suits M22 but not M24 (85 at the least).
		p.Splice(1, 0)->SetZzsBoltSize("M24");
		g.SetTextMatrix(1, 0, "80");
		const double sA10 = p.Splice(1, 0)->sA;
		AfxClearRecordedMessages();
		dlg.SendMessage(WM_COMMAND, MAKELONG(CBoltSpacingOptionDlg::IDC_BUTTON_APPLY_ALLGIRDER, BN_CLICKED), 0);
		EXPECT_EQ(SpliceProject::Messages(), std::vector<std::string>{"G2 SP1 : 볼트 간격은 85 ~ 170 mm 사이의 값을 입력하십시오."});
		EXPECT_EQ(p.Splice(0, 1)->sA, sABefore);
		EXPECT_EQ(p.Splice(1, 0)->sA, sA10);
		g.SetTextMatrix(1, 0, "100");
		// The defaults applied to every splice of every girder.
		g.SetTextMatrix(1, 4, "45");
		dlg.SendMessage(WM_COMMAND, MAKELONG(CBoltSpacingOptionDlg::IDC_BUTTON_APPLY_ALLGIRDER, BN_CLICKED), 0);
	});
	ASSERT_EQ(messages.size(), 4u);
	EXPECT_EQ(messages[0], "볼트 간격은 0 보다 큰 값을 입력하십시오.");
	EXPECT_EQ(messages[1].rfind("볼트 간격은 ", 0), 0u) << messages[1];
	EXPECT_EQ(messages[2], messages[1]);
	EXPECT_EQ(messages[3].rfind("연단거리는 ", 0), 0u) << messages[3];
	for (long g = 0; g < p.Bridge()->GetGirdersu(); ++g)
		for (long j = 0; j < p.Bridge()->GetGirder(g)->GetQtySplice(2); ++j)
		{
			EXPECT_EQ(p.Splice(g, j)->sA, 45.0) << g << " " << j;
			EXPECT_EQ(p.Splice(g, j)->GetWebSpliceType(), 1) << g << " " << j;
		}
}

TEST(SpliceCheckResultDlg, ValuesAndJudgementsOfFakeReports)
{
	SpliceProject p;
	struct Case
	{
		const char* what;
		FakeReport report;
		std::map<int, double> values;
		std::map<UINT, BOOL> ok;
		std::map<UINT, BOOL> judged = {};
	};
	std::vector<Case> cases;
	{
		Case c{"row force equal to the allowable", {}, {}, {}};
		c.report.rows[1] = 48000.0;
		c.report.map["REQ_BOLTSU_UP"] = 12.0;
		c.values = {{CSpliceCheckResultDlg::kRow1 + 1, 48000.0}, {CSpliceCheckResultDlg::kReqBoltUp, 12.0}};
		// Web row 2 and the upper flange bolts are both O.K. at their limits.
		c.ok = {{13045, TRUE}, {13047, TRUE}, {13080, TRUE}, {13697, FALSE}, {13072, TRUE}};
		cases.push_back(c);
	}
	{
		Case c{"a row force in the ten characters before N/EA", {}, {}, {}};
		c.report.rows[0] = 123.45;
		c.report.dShear = 4321.5;
		c.values = {{CSpliceCheckResultDlg::kRow1, 123.45},
		            {CSpliceCheckResultDlg::kShearBolt, 4321.5},
		            {CSpliceCheckResultDlg::kComposeBolt, 810.0},
		            {CSpliceCheckResultDlg::kWebStressUp, 91.0},
		            {CSpliceCheckResultDlg::kWebStressDn, 96.0},
		            {CSpliceCheckResultDlg::kTensionFlange, 222.0}};
		cases.push_back(c);
	}
	{
		Case c{"three bolt rows", {}, {}, {}};
		c.report.rows = {100.0, 200.0, 300.0};
		c.values = {{CSpliceCheckResultDlg::kRow1 + 2, 300.0},
		            {CSpliceCheckResultDlg::kRow1 + 3, -1.0},
		            {CSpliceCheckResultDlg::kRow6, -1.0}};
		cases.push_back(c);
	}
	{
		Case c{"negative-moment section", {}, {}, {}};
		c.report.bPositive = false;
		c.report.map["인장모재작용응력_UP"] = 250.0;
		c.values = {{CSpliceCheckResultDlg::kTensionFlange, 250.0}};
		c.ok = {{13797, FALSE}};
		cases.push_back(c);
	}
	{
		// A weaker lower flange and web: the lower splice plates, the web
		// splice plates and the tension flange (the lower one under a
		// positive moment) are each held to their own steel's allowable.
		Case c{"plates of three steels", {}, {}, {}};
		c.report.map["Safl"] = 140.0;
		c.report.map["WEB_ALLOW_STRESS"] = 93.0;
		c.report.map["SPLICE_STRESS_DN"] = 150.0;
		c.report.map["SPLICE_STRESS_UP"] = 150.0;
		c.report.map["인장모재작용응력_DN"] = 180.0;
		c.report.map["인장모재허용응력_DN"] = 140.0;
		c.values = {{CSpliceCheckResultDlg::kSafl, 140.0}, {CSpliceCheckResultDlg::kSaw, 93.0},
		            {CSpliceCheckResultDlg::kTensionAllow, 140.0}};
		c.ok = {{13070, TRUE}, {13687, FALSE}, {13015, TRUE}, {13035, FALSE}, {13797, FALSE}};
		cases.push_back(c);
		// Under a negative moment the upper flange is the tension flange.
		Case n{"plates of three steels, negative moment", c.report, {}, {}};
		n.report.bPositive = false;
		n.report.map["인장모재작용응력_UP"] = 180.0;
		n.values = {{CSpliceCheckResultDlg::kTensionAllow, 210.0}};
		n.ok = {{13797, TRUE}};
		cases.push_back(n);
	}
	{
		// A flange thicker than its splice plates lies in a lower thickness
		// band: its base metal is held to its own allowable, not to the
		// splice plates'.
		Case c{"a flange thicker than its splice plates", {}, {}, {}};
		c.report.map["Safl"] = 210.0;
		c.report.map["인장모재허용응력_DN"] = 175.0;
		c.report.map["인장모재작용응력_DN"] = 180.0;
		c.values = {{CSpliceCheckResultDlg::kTensionAllow, 175.0}, {CSpliceCheckResultDlg::kSafl, 210.0}};
		c.ok = {{13797, FALSE}};
		cases.push_back(c);
		Case n{"a flange thicker than its splice plates, negative moment", {}, {}, {}};
		n.report.bPositive = false;
		n.report.map["Safu"] = 210.0;
		n.report.map["인장모재허용응력_UP"] = 175.0;
		n.report.map["인장모재작용응력_UP"] = 180.0;
		n.values = {{CSpliceCheckResultDlg::kTensionAllow, 175.0}};
		n.ok = {{13797, FALSE}};
		cases.push_back(n);
	}
	{
		// A web without its torsion constant: the listing gives both bolt
		// forces as "-" and N.G; the map's combined force is the row force
		// alone. Neither may pass as a force of 0 or as the row force.
		Case c{"bolt forces the listing could not work out", {}, {}, {}};
		c.report.boltForceLines = {
		    "         ρs = (1000.0 +  (0 × 12.0 / 0) × 1800.0 × 12.0 ) / 12 EA  =  - N/EA  >  ρa   N.G",
		    "         ρ  = √( ρP²+ ρs ²)  = √( 6000.00² +  -²) =  - N/EA  >  ρa   N.G"};
		c.report.map["WEB_COMPOSE_STRESS"] = 6000.0;
		c.ok = {{13029, FALSE}, {13032, FALSE}, {13015, TRUE}};
		c.judged = {{13029, FALSE}, {13032, FALSE}, {13015, TRUE}};
		cases.push_back(c);
		// Without the web plates' moment of inertia the plate stresses are
		// "-" in the listing and 0 in the map.
		Case w{"web plate stresses the listing could not work out", {}, {}, {}};
		w.report.plateLines = {"        f u = ------------------- x 850.00  =        - MPa >  f sa    N.G",
		                       "        f l = ------------------- x 850.00  =        - MPa >  f sa    N.G"};
		w.report.map["UP_WEB_STRESS"] = 0.0;
		w.report.map["DN_WEB_STRESS"] = 0.0;
		w.ok = {{13015, FALSE}, {13035, FALSE}, {13029, TRUE}};
		w.judged = {{13015, FALSE}, {13035, FALSE}};
		cases.push_back(w);
		Case wf{"web plate stresses the listing worked out", w.report, {}, {}};
		wf.report.plateLines = {"        f u = ------------------- x 850.00  =    91.00 MPa <  f sa    O.K",
		                        "        f l = ------------------- x 850.00  =   -96.00 MPa <  f sa    O.K"};
		wf.report.map["UP_WEB_STRESS"] = 91.0;
		wf.report.map["DN_WEB_STRESS"] = 96.0;
		wf.values = {{CSpliceCheckResultDlg::kWebStressUp, 91.0}, {CSpliceCheckResultDlg::kWebStressDn, 96.0}};
		wf.ok = {{13015, TRUE}, {13035, TRUE}};
		cases.push_back(wf);
		// The same lines with figures are judged on them.
		Case f{"bolt forces the listing worked out", c.report, {}, {}};
		f.report.boltForceLines = {
		    "         ρs = (1000.0 +  (0 × 12.0 / 0) × 1800.0 × 12.0 ) / 12 EA  =  83.33 N/EA  <  ρa   O.K",
		    "         ρ  = √( ρP²+ ρs ²)  = √( 6000.00² +  83.33²) =  6000.58 N/EA  <  ρa   O.K"};
		f.report.map["WEB_COMPOSE_STRESS"] = 6000.58;
		f.values = {{CSpliceCheckResultDlg::kShearBolt, 83.33}, {CSpliceCheckResultDlg::kComposeBolt, 6000.58}};
		f.ok = {{13029, TRUE}, {13032, TRUE}};
		cases.push_back(f);
	}
	{
		Case c{"no section line", {}, {}, {}};
		c.report.bSection = false;
		for (int v = 0; v < CSpliceCheckResultDlg::kValueCount; ++v)
			c.values[v] = 0.0;
		// Nothing was checked: no label may read O.K.
		for (int i = 0; i < CSpliceCheckResultDlg::kJudgementCount; ++i)
			c.ok[CSpliceCheckResultDlg::kJudgements[i].nID] = FALSE;
		cases.push_back(c);
	}
	{
		Case c{"allowable stress of 0 and bolt stresses left out", {}, {}, {}};
		c.report.map["Safu"] = 0.0;
		c.report.map["Safl"] = 0.0;
		c.report.map["WEB_ALLOW_STRESS"] = 0.0;
		c.report.map["인장모재허용응력_DN"] = 0.0;
		c.report.map.erase("USE_BOLTSU_DN");
		c.report.map["REQ_BOLTSU_DN"] = 1.0;
		c.ok = {{13015, FALSE}, {13035, FALSE}, {13797, FALSE}, {13697, FALSE}, {13074, FALSE}, {13047, TRUE}};
		c.judged = {{13015, FALSE}, {13797, FALSE}, {13697, FALSE}, {13074, FALSE}, {13047, TRUE}, {13080, TRUE}};
		cases.push_back(c);
	}
	{
		// A flange whose grade gives no allowable has no design stress: the
		// listing writes 0 for the bolts needed, the plates' area needed and
		// stress, the force per bolt and the base metal's stress.  None of
		// them may pass; the other flange is judged as before.
		auto noDesign = [](FakeReport r, bool bUpper) {
			const std::string sfx = bUpper ? "_UP" : "_DN";
			for (const char* stem : {"FLANGE_ALLOW", "REQ_BOLTSU", "USE_AS", "SPLICE_STRESS", "BOLT_ACTING_STRESS",
			                         "인장모재작용응력", "인장모재허용응력"})
				r.map[stem + sfx] = 0.0;
			return r;
		};
		const std::vector<UINT> upper = {13080, 13072, 13070, 13074}, lower = {13697, 13689, 13687, 13691};
		auto all = [](Case& c, const std::vector<UINT>& ids, BOOL b) {
			for (UINT id : ids)
				c.ok[id] = FALSE, c.judged[id] = b;
		};
		FakeReport base;
		base.map["BOLT_ACTING_STRESS_UP"] = 30000.0;
		base.map["BOLT_ACTING_STRESS_DN"] = 30000.0;
		base.map["SPLICE_STRESS_UP"] = 150.0;
		base.map["SPLICE_STRESS_DN"] = 150.0;
		base.map["USE_AS_DN"] = 3000.0;
		base.map["REQ_AS_DN"] = 3600.0;
		base.map["REQ_BOLTSU_DN"] = 10.0;
		base.map["인장모재작용응력_DN"] = 150.0;
		Case u{"upper flange without an allowable", noDesign(base, true), {}, {}};
		all(u, upper, FALSE);
		u.ok[13797] = TRUE, u.judged[13797] = TRUE;
		u.ok[13697] = TRUE, u.ok[13689] = TRUE, u.ok[13687] = TRUE, u.ok[13691] = TRUE;
		u.values = {{CSpliceCheckResultDlg::kUseBoltUp, 12.0}, {CSpliceCheckResultDlg::kReqBoltDn, 10.0}};
		cases.push_back(u);
		// Under a positive moment the lower flange is in tension: its base
		// metal's stress rests on the design force too.
		Case l{"lower flange without an allowable", noDesign(base, false), {}, {}};
		all(l, lower, FALSE);
		l.ok[13797] = FALSE, l.judged[13797] = FALSE;
		l.ok[13080] = TRUE, l.ok[13072] = TRUE, l.ok[13070] = TRUE, l.ok[13074] = TRUE;
		cases.push_back(l);
		Case n{"upper flange without an allowable, negative moment", noDesign(base, true), {}, {}};
		n.report.bPositive = false;
		all(n, upper, FALSE);
		n.ok[13797] = FALSE, n.judged[13797] = FALSE;
		cases.push_back(n);
		// A report that does not give the flanges' allowables gives no
		// design stress either.
		Case m{"flange allowables not given", base, {}, {}};
		m.report.map.erase("FLANGE_ALLOW_UP");
		m.report.map.erase("FLANGE_ALLOW_DN");
		all(m, upper, FALSE);
		all(m, lower, FALSE);
		m.ok[13797] = FALSE, m.judged[13797] = FALSE;
		cases.push_back(m);
	}
	for (const Case& k : cases)
	{
		CSpliceCheckResultDlg dlg(&p.std, 0, 1, nullptr);
		dlg.SetSpliceCheck(k.report.Check());
		dlg.ReadCheckResult();
		for (const auto& [v, d] : k.values)
			EXPECT_DOUBLE_EQ(dlg.GetValue(v), d) << k.what << " value " << v;
		for (const auto& [id, bOK] : k.ok)
			EXPECT_EQ(dlg.IsOK(id), bOK) << k.what << " label " << id;
		for (const auto& [id, b] : k.judged)
			EXPECT_EQ(dlg.IsJudged(id), b) << k.what << " label " << id;
	}
}

TEST(SpliceCheckResultDlg, AFlangeWithoutAllowableShowsNoFiguresOfItsDesignForce)
{
	SpliceProject p;
	FakeReport r;
	for (const char* key : {"FLANGE_ALLOW_DN", "REQ_BOLTSU_DN", "USE_AS_DN", "SPLICE_STRESS_DN", "BOLT_ACTING_STRESS_DN",
	                        "인장모재작용응력_DN", "인장모재허용응력_DN"})
		r.map[key] = 0.0;
	r.map["SPLICE_STRESS_UP"] = 150.0;
	r.map["REQ_AS_DN"] = 3600.0;
	CSpliceCheckResultDlg dlg(&p.std, 0, 0, nullptr);
	dlg.SetSpliceCheck(r.Check());
	dlg.ReadCheckResult();
	EXPECT_TRUE(dlg.HasDesignStress(0));
	EXPECT_FALSE(dlg.HasDesignStress(1));
	// The lower flange: bolts needed, plates' area needed, plates' stress,
	// force per bolt and (in tension) the base metal's stress.
	for (UINT id : {13699u, 13693u, 13688u, 13692u, 13798u})
		EXPECT_EQ(std::string((LPCTSTR)dlg.GetValueText(id)), "-") << id;
	// What does not rest on the design force keeps its figure.
	EXPECT_EQ(std::string((LPCTSTR)dlg.GetValueText(13698)), "12");
	EXPECT_EQ(std::string((LPCTSTR)dlg.GetValueText(13690)), "3600.00");
	EXPECT_EQ(std::string((LPCTSTR)dlg.GetValueText(13082)), "10.0");
	EXPECT_EQ(std::string((LPCTSTR)dlg.GetValueText(13071)), "150.00");
}

TEST(SpliceCheckResultDlg, TheDialogShowsTitleValuesColoursAndGreyedRows)
{
	SpliceProject p;
	FakeReport r;
	// Row 2 just above the bolt's allowable force (48000 N): N.G.
	r.rows = {1000.0, 48001.0, 3000.0};
	CSpliceCheckResultDlg dlg(&p.std, 0, 0, nullptr);
	dlg.SetSplice(0, 0);
	dlg.SetSpliceCheck(r.Check());
	QImage shot;
	RunOpen(dlg, [&] {
		QWidget* w = dlg.GetSafeHwnd();
		ASSERT_NE(w, nullptr);
		EXPECT_EQ(w->windowTitle().toStdString(), "현장 이음 [SP1] 해석 결과");
		auto text = [&](UINT id) {
			CString s;
			dlg.GetDlgItem((int)id)->GetWindowText(s);
			return std::string((LPCTSTR)s);
		};
		EXPECT_EQ(text(13048), "1000.00");
		EXPECT_EQ(text(13046), "48001.00");
		EXPECT_EQ(text(13042), "");
		EXPECT_EQ(text(13081), "12");
		EXPECT_EQ(text(13076), "3000.00");
		EXPECT_EQ(text(13073), "3600.00");
		EXPECT_EQ(dlg.GetJudgementLabel(13047)->GetCaption(), CString("O.K."));
		EXPECT_EQ(dlg.GetJudgementLabel(13047)->GetForeColor(), CSpliceCheckResultDlg::kColorOK);
		EXPECT_EQ(dlg.GetJudgementLabel(13045)->GetCaption(), CString("N.G."));
		EXPECT_EQ(dlg.GetJudgementLabel(13045)->GetForeColor(), CSpliceCheckResultDlg::kColorNG);
		EXPECT_EQ(dlg.GetJudgementLabel(13041)->GetCaption(), CString(""));
		// The report gives no plate stress of the upper flange splice.
		EXPECT_EQ(dlg.GetJudgementLabel(13070)->GetCaption(), CString("없음"));
		EXPECT_EQ(dlg.GetJudgementLabel(13070)->GetForeColor(), CSpliceCheckResultDlg::kColorNG);
		for (UINT id : {13025u, 13024u, 13023u, 13019u, 13018u, 13017u})
			EXPECT_FALSE(dlg.GetDlgItem((int)id)->IsWindowEnabled()) << id;
		for (UINT id : {13028u, 13026u, 13022u, 13020u})
			EXPECT_TRUE(dlg.GetDlgItem((int)id)->IsWindowEnabled()) << id;
		EXPECT_FALSE(dlg.GetDlgItem(CSpliceCheckResultDlg::IDC_BUTTON_EXCEL)->GetSafeHwnd()->isVisible());
		w->show();
		// Nothing clipped: every text fits its place inside the window.
		for (QLabel* l : w->findChildren<QLabel*>())
		{
			if (l->text().isEmpty())
				continue;
			EXPECT_TRUE(w->rect().contains(l->geometry())) << l->text().toStdString();
			EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width() + 1) << l->text().toStdString();
		}
		shot = w->grab().toImage();
		// The red N.G. and the dark blue O.K. within their labels.
		auto hasColour = [&](UINT id, QRgb want) {
			const QRect rc = dlg.GetDlgItem((int)id)->GetSafeHwnd()->geometry();
			const qreal k = shot.devicePixelRatio();
			for (int y = (int)(rc.top() * k); y < (int)(rc.bottom() * k); ++y)
				for (int x = (int)(rc.left() * k); x < (int)(rc.right() * k); ++x)
				{
					const QColor c = shot.pixelColor(x, y);
					if (std::abs(c.red() - qRed(want)) < 60 && std::abs(c.green() - qGreen(want)) < 60 &&
					    std::abs(c.blue() - qBlue(want)) < 60 && c != QColor(w->palette().window().color()))
						return true;
				}
			return false;
		};
		EXPECT_TRUE(hasColour(13045, qRgb(255, 0, 0)));
		EXPECT_TRUE(hasColour(13047, qRgb(0, 0, 128)));
		// The Korean group title is drawn.
		int dark = 0;
		for (int y = 0; y < (int)(20 * shot.devicePixelRatio()); ++y)
			for (int x = 0; x < shot.width() / 3; ++x)
				if (qGray(shot.pixel(x, y)) < 100)
					++dark;
		EXPECT_GT(dark, 30);
	});
	ASSERT_FALSE(shot.isNull());
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/splice-check-12005.png");
}

TEST(SpliceCheckResultDlg, TextOutWithoutResultsShowsTheMessageOnly)
{
	SpliceProject p;
	CSpliceCheckResultDlg dlg(&p.std, 0, 0, nullptr);
	dlg.SetSpliceCheck(FakeReport().Check());
	dlg.OnButtonTextOut();
	const auto m = SpliceProject::Messages();
	ASSERT_EQ(m.size(), 1u);
	EXPECT_EQ(m[0], "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.");
}
