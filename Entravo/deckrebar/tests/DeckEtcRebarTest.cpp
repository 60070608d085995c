// The other-bars step: the shear bars round the studs, the spacers and the
// drain-hole bars on one form, their units (MPa, the shown angle), the
// defaults, the labels that follow the hole shape and bar arrangement, the
// preview and a saved project.
#include "Entravo/deckrebar/DeckEtcRebarDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/DeckRebarNames.h"
#include "VelmoData/deckdata/RimvoBridge.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include "platform/mfc/tests/ArchiveBytes.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"
#include "Entravo/deckrebar/tests/DeckBindConcProject.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <DavaroView/DavaroView.h>
#include <mfc/AfxMessage.h>
#include <QzBaseConc/Rebar.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Document.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>

#include <algorithm>
#include <string>
#include <vector>

namespace deck_etc_rebar
{
using Dlg = CDeckEtcRebarDlg;

TEST(DeckEtcRebarRules, ShownAnglesHoleCountsAndCellArea)
{
	// The shown angle is 180° − the stored one, both ways.
	for (const auto& [stored, shown] : std::vector<std::pair<double, double>>{{50, 130}, {60, 120}, {90, 90}, {0, 180}})
	{
		EXPECT_DOUBLE_EQ(Dlg::ShownAngle(stored), shown);
		EXPECT_DOUBLE_EQ(Dlg::ShownAngle(shown), stored);
	}
	// Two holes per whole 10,000 mm of slab.
	for (const auto& [slab, holes] :
	     std::vector<std::pair<double, int>>{{45000, 8}, {10000, 2}, {9999, 0}, {0, 0}, {-20000, 0}})
		EXPECT_EQ(Dlg::DefaultHoleCount(slab), holes) << slab;
	// A cell of 8 half main-bar spacings of 250 by 8 distribution spacings
	// of 250: 1.0 m × 2.0 m.
	EXPECT_DOUBLE_EQ(Dlg::CellArea(8, 250, 8, 250), 2.0);
	EXPECT_DOUBLE_EQ(Dlg::CellArea(3, 125, 7, 150), 0.197);  // 0.196875 rounds half up
}

TEST(DeckEtcRebarRules, ShearBarsStandASpacingApartBeyondTheStudRow)
{
	CDPointArray studs;
	studs.Add(CDPoint(0, 0));
	studs.Add(CDPoint(0, -100));
	CSupportRFBarSet set;
	set.SetDiaRFBar(22.0);
	Dlg::BuildShearBars(set, studs, 125.0, 3);
	ASSERT_EQ(set.GetSize(), 3);
	for (int i = 0; i < 3; ++i)
	{
		const CDPointArray p = set.GetAt(i)->GetPosStud();
		ASSERT_EQ(p.GetSize(), 2);
		EXPECT_DOUBLE_EQ(p[0].x, 125.0 * (i + 1));
		EXPECT_DOUBLE_EQ(p[1].y, -100.0);
	}
	EXPECT_EQ(set.GetDiaRFBar(), 22.0);  // the set's common values stay
	// A count of 0 or less leaves the set without bars.
	for (long n : {0L, -4L})
	{
		Dlg::BuildShearBars(set, studs, 125.0, n);
		EXPECT_EQ(set.GetSize(), 0) << n;
	}
}

// The sample 3-span 4-girder bridge (or one span of 20 m) with its deck in
// place and studs on its girders, a view and the frame stand-in.
struct EtcProject : deck_step_test::DeckStepHarness
{
	explicit EtcProject(bool bOneSpan = false)
	{
		if (bOneSpan)
			velmo_bench::MakeSpansGirderBridge(data, 1, 4, 90.0, false);
		else
			velmo_test::MakeSampleGirderBridge(data, 90.0);
		std.m_pDeckData = velmo_test::PlaceDeckOnBridge(data);
		std.m_pDeckDataTU = data.GetDeckDataTU();
		for (long g = -1; g < Bridge()->GetGirdersu(); ++g)
			Bridge()->GetGirder(g)->GetSangse()->SetStudAttachType(1);
		deck_step_test::AttachDeckStepViews(std, view, dom, 600, 500);
		AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	}
	~EtcProject() { AfxSetMessageBoxHandler(nullptr); }
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	void Click(CGeneralBaseDlg* pStep, UINT nID) { deck_step_test::ClickDeckButton(pStep, nID); }
	Dlg* Open()
	{
		frame.Show(30067);
		return s = dynamic_cast<Dlg*>(std.GetDlgOfMenuID(30067));
	}
	CRimvoData* Deck() { return data.GetDeckData(); }
	CString Text(UINT nID) { return deck_step_test::DeckItemText(s, nID); }
	// Types into a flat edit and leaves it (the edit's notification 2725).
	void Enter(UINT nID, const char* pszText) { deck_step_test::EnterDeckEdit(s, nID, pszText); }
	void Pick(UINT nID, int nSel) { deck_step_test::PickDeckItem(s, s->GetCombo(nID), nID, nSel); }
	void Check(UINT nID, BOOL bOn)
	{
		s->CheckDlgButton(nID, bOn ? 1 : 0);
		Click(s, nID);
	}
	std::vector<CString> Entries(UINT nID)
	{
		std::vector<CString> v;
		CComboBox& c = s->GetCombo(nID);
		for (int i = 0; i < c.GetCount(); ++i)
		{
			CString t;
			c.GetLBText(i, t);
			v.push_back(t);
		}
		return v;
	}
	std::vector<std::string> Texts()
	{
		std::vector<std::string> v;
		for (CDrawObject* o : s->GetDavaro()->GetObjectList(ETT_TEXT))
			v.emplace_back((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		return v;
	}
	// Where the preview wrote the text; (0, 0) without it.
	CDPoint TextAt(const char* psz)
	{
		for (CDrawObject* o : s->GetDavaro()->GetObjectList(ETT_TEXT))
		{
			const CObText* t = static_cast<CObText*>(o);
			if (t->m_sText == psz)
				return CDPoint(t->m_Pos.x, t->m_Pos.y);
		}
		return CDPoint(0, 0);
	}
	bool HasText(const char* psz)
	{
		const std::vector<std::string> v = Texts();
		return std::find(v.begin(), v.end(), psz) != v.end();
	}
	bool Enabled(UINT nID) { return s->GetDlgItem(nID)->IsWindowEnabled() != FALSE; }
	// Shown by the step (the window itself is not on screen in the tests).
	bool Visible(UINT nID) { return !s->GetDlgItem(nID)->GetSafeHwnd()->isHidden(); }

	Dlg* s = nullptr;
};

TEST(DeckEtcRebarStep, FirstVisitFillsTheBarsFromTheStudsAndTheSlab)
{
	EtcProject p;
	CRimvoData* d = p.Deck();
	d->m_bInstallWaterHoleBar = 0;
	Dlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetCaption(), CString("VelmoDeck 기타철근"));
	EXPECT_TRUE(s->IsUsedFlag());

	EXPECT_EQ(d->m_bInstallShearBar, 1);
	ASSERT_EQ(d->m_SupportRFBarSetDan.GetSize(), 10);
	ASSERT_EQ(d->m_SupportRFBarSetCen.GetSize(), 20);
	const double dMin = p.Bridge()->GetGirder(0)->GetSangse()->GetStudMinSpace();
	ASSERT_GT(d->m_SupportRFBarSetDan.GetAt(9)->GetPosStud().GetSize(), 0);
	EXPECT_DOUBLE_EQ(d->m_SupportRFBarSetDan.GetAt(9)->GetPosStud()[0].x, 10 * dMin);
	for (const CSupportRFBarSet* set : {&d->m_SupportRFBarSetDan, &d->m_SupportRFBarSetCen})
	{
		EXPECT_EQ(set->GetDiaRFBar(), 16.0);
		EXPECT_EQ(set->GetLenRFBar(), 2000.0);
		EXPECT_EQ(set->GetArcRadiusRFBar(), 100.0);
		EXPECT_EQ(set->GetArcAngleRFBar(), 50.0);
		EXPECT_EQ(set->GetFy(), 4000.0);
	}
	EXPECT_EQ(d->m_RoundOpenBar.GetFy(), 4000.0);
	EXPECT_EQ(d->m_BoxOpenBar.GetFy(), 4000.0);
	EXPECT_EQ(d->m_Spacer.GetFy(), 4000.0);
	// The spacer legs: the largest where the start end thickens, the
	// smallest over the haunch.
	const CRimvoBridge::SlabDims dims = d->GetBridgeLink()->GetSlabDims();
	EXPECT_DOUBLE_EQ(d->m_Spacer.GetRebarLength_C(), dims.dT + dims.dDs - d->m_dCoverUp - d->m_dCoverDn);
	EXPECT_DOUBLE_EQ(d->m_Spacer.GetRebarLength_E(), dims.dT - dims.dHh - d->m_dCoverUp - d->m_dCoverDn);
	EXPECT_EQ(d->m_Spacer.GetRebarLength_A(), 100.0);

	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_COUNT_DAN), CString("10"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_COUNT_CEN), CString("20"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_ANGLE), CString("130"));
	EXPECT_EQ(p.Text(Dlg::IDC_GROUP_FY), CString("항복강도(MPa)"));
	EXPECT_TRUE(p.Enabled(Dlg::IDC_EDIT_SHEAR_COUNT_CEN));  // three spans
	// Drain-hole bars not input: their controls are disabled.
	EXPECT_FALSE(p.Enabled(Dlg::IDC_EDIT_HOLE_COUNT));
	EXPECT_FALSE(p.Enabled(Dlg::IDC_EDIT_HOLEBAR_RADIUS));
}

TEST(DeckEtcRebarStep, DefaultsWithoutAWindowStillBuildTheBars)
{
	EtcProject p;
	p.Deck()->SetSlabLengths([](long, long) { return 45000.0; });
	CGeneralBaseDlg* pStep = p.std.GetDlgOfMenuID(30067);
	ASSERT_EQ(pStep->GetWindow(), nullptr);
	CDocument doc;
	p.std.m_pDoc = &doc;
	pStep->SetDataDefault();
	EXPECT_TRUE(doc.IsModified());  // the defaults changed the project
	p.std.m_pDoc = nullptr;
	pStep->SetDataSave();  // nothing to read: the model stays
	EXPECT_EQ(p.Deck()->m_SupportRFBarSetDan.GetSize(), 10);
	EXPECT_EQ(p.Deck()->m_SupportRFBarSetCen.GetSize(), 20);
	EXPECT_EQ(p.Deck()->m_nCountWaterHole, 8);
	EXPECT_EQ(p.Deck()->m_Spacer.GetFy(), 4000.0);
}

TEST(DeckEtcRebarStep, GirdersWithoutStudsGetNoShearBars)
{
	EtcProject p;
	p.Bridge()->GetGirder(-1)->GetSangse()->SetStudAttachType(0);
	Dlg* s = p.Open();
	EXPECT_EQ(p.Deck()->m_bInstallShearBar, 0);
	EXPECT_EQ(s->m_bShearBar, 0);
	EXPECT_EQ(p.Deck()->m_SupportRFBarSetDan.GetSize(), 0);
	EXPECT_FALSE(p.Enabled(Dlg::IDC_COMBO_SHEAR_DIA));
	EXPECT_FALSE(p.Enabled(Dlg::IDC_EDIT_SHEAR_COUNT_CEN));
	// Studs given later: "기본값(&R)" turns the shear bars on and their
	// controls follow the box at once; taken away again, off and disabled.
	p.Bridge()->GetGirder(-1)->GetSangse()->SetStudAttachType(1);
	s->OnButtonRecommend();
	EXPECT_EQ(s->IsDlgButtonChecked(Dlg::IDC_CHECK_SHEAR), 1u);
	EXPECT_TRUE(p.Enabled(Dlg::IDC_COMBO_SHEAR_DIA));
	p.Bridge()->GetGirder(-1)->GetSangse()->SetStudAttachType(0);
	s->OnButtonRecommend();
	EXPECT_EQ(s->IsDlgButtonChecked(Dlg::IDC_CHECK_SHEAR), 0u);
	EXPECT_FALSE(p.Enabled(Dlg::IDC_EDIT_SHEAR_LENGTH));
}

TEST(DeckEtcRebarStep, YieldStrengthsShowInMPaAndNameTheBars)
{
	EtcProject p;
	Dlg* s = p.Open();
	CRimvoData* d = p.Deck();
	struct Case
	{
		double dFy;
		const char* first;
		const char* last;
	} cases[] = {{3999.0, "D13", "D35"}, {4000.0, "H13", "H35"}};
	for (const Case& c : cases)
	{
		d->m_SupportRFBarSetDan.SetFy(c.dFy);
		d->m_RoundOpenBar.SetFy(c.dFy);
		d->m_Spacer.SetFy(c.dFy);
		s->SetDataInit();
		for (UINT id : {Dlg::IDC_COMBO_SHEAR_DIA, Dlg::IDC_COMBO_HOLEBAR_DIA, Dlg::IDC_COMBO_SPACER_DIA})
		{
			const std::vector<CString> e = p.Entries(id);
			ASSERT_EQ(e.size(), 8u) << id;
			EXPECT_EQ(e.front(), CString(c.first)) << id;
			EXPECT_EQ(e.back(), CString(c.last)) << id;
		}
	}
	d->m_SupportRFBarSetDan.SetFy(4000.0);
	s->SetDataInit();
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FY_SHEAR), CString("400"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FY_SPACER), CString("400"));

	// Typed MPa are stored × 10; the edits keep showing MPa.
	s->SetDlgItemText(Dlg::IDC_EDIT_FY_SHEAR, "350");
	s->SetDlgItemText(Dlg::IDC_EDIT_FY_HOLE, "300");
	// A strength that is no number, or 0, is refused with a message: the
	// stored strength stays and shows again (no bar gets an Fy of 0).
	const double dSpacerFy = d->m_Spacer.GetFy();
	ASSERT_GT(dSpacerFy, 0.0);
	s->SetDlgItemText(Dlg::IDC_EDIT_FY_SPACER, "abc");
	size_t nTold = 0;
	AfxSetMessageBoxHandler([&nTold](const CString&, const CString&, UINT) {
		++nTold;
		return IDOK;
	});
	s->OnButtonApply();
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetFy(), 3500.0);
	EXPECT_EQ(d->m_SupportRFBarSetCen.GetFy(), 3500.0);
	EXPECT_EQ(d->m_RoundOpenBar.GetFy(), 3000.0);
	EXPECT_EQ(d->m_BoxOpenBar.GetFy(), 3000.0);
	EXPECT_EQ(d->m_Spacer.GetFy(), dSpacerFy);
	EXPECT_EQ(nTold, 1u);
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FY_SHEAR), CString("350"));
	EXPECT_EQ(std::atof(p.Text(Dlg::IDC_EDIT_FY_SPACER)) * 10.0, dSpacerFy);
	s->SetDlgItemText(Dlg::IDC_EDIT_FY_HOLE, "0");
	s->OnButtonApply();
	EXPECT_EQ(d->m_RoundOpenBar.GetFy(), 3000.0);
	EXPECT_EQ(nTold, 2u);

	// The defaults and then Apply still store 4000 and show 400.
	s->OnButtonRecommend();
	s->OnButtonApply();
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetFy(), 4000.0);
	EXPECT_EQ(d->m_Spacer.GetFy(), 4000.0);
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FY_HOLE), CString("400"));
}

TEST(DeckEtcRebarStep, ShearBarEditsReachEveryBarOfBothSets)
{
	EtcProject p;
	Dlg* s = p.Open();
	CRimvoData* d = p.Deck();
	p.Enter(Dlg::IDC_EDIT_SHEAR_ANGLE, "120");
	p.Enter(Dlg::IDC_EDIT_SHEAR_LENGTH, "1800");
	p.Enter(Dlg::IDC_EDIT_SHEAR_RADIUS, "90");
	p.Pick(Dlg::IDC_COMBO_SHEAR_DIA, 2);  // 19
	for (CSupportRFBarSet* set : {&d->m_SupportRFBarSetDan, &d->m_SupportRFBarSetCen})
	{
		EXPECT_EQ(set->GetArcAngleRFBar(), 60.0);
		EXPECT_EQ(set->GetAt(set->GetSize() - 1)->GetArcAngle(), 60.0);
		EXPECT_EQ(set->GetAt(0)->GetTotalLength(), 1800.0);
		EXPECT_EQ(set->GetAt(0)->GetArcRadius(), 90.0);
		EXPECT_EQ(set->GetAt(0)->GetDia(), 19.0);
	}
	s->SetDataInit();
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_ANGLE), CString("120"));

	// A count edit rebuilds its set from the stud row with the controls' shape.
	const double dMin = p.Bridge()->GetGirder(0)->GetSangse()->GetStudMinSpace();
	p.Enter(Dlg::IDC_EDIT_SHEAR_COUNT_DAN, "3");
	ASSERT_EQ(d->m_SupportRFBarSetDan.GetSize(), 3);
	for (int i = 0; i < 3; ++i)
	{
		const CDPointArray studs = d->m_SupportRFBarSetDan.GetAt(i)->GetPosStud();
		ASSERT_GT(studs.GetSize(), 0);
		EXPECT_DOUBLE_EQ(studs[0].x, dMin * (i + 1));
	}
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetAt(2)->GetDia(), 19.0);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetAt(2)->GetArcAngle(), 60.0);
	EXPECT_EQ(d->m_SupportRFBarSetCen.GetSize(), 20);
	// 0, a negative count or text that is no number leave the set empty.
	for (const char* t : {"0", "-2", "x"})
	{
		p.Enter(Dlg::IDC_EDIT_SHEAR_COUNT_CEN, t);
		EXPECT_EQ(d->m_SupportRFBarSetCen.GetSize(), 0) << t;
	}
	// A stored diameter outside the eight offered leaves the combo without
	// a selection: a count edit keeps the stored diameter.
	d->m_SupportRFBarSetDan.SetDiaRFBar(17.0);
	s->SetDataInit();
	EXPECT_EQ(s->GetCombo(Dlg::IDC_COMBO_SHEAR_DIA).GetCurSel(), -1);
	p.Enter(Dlg::IDC_EDIT_SHEAR_COUNT_DAN, "2");
	ASSERT_EQ(d->m_SupportRFBarSetDan.GetSize(), 2);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetDiaRFBar(), 17.0);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetAt(1)->GetDia(), 17.0);
}

// An edit left by the focus draws the preview afresh, except the hole
// count and the layer count, which only store their number.
TEST(DeckEtcRebarStep, EditsRedrawThePreviewAsEachHandlerSays)
{
	EtcProject p;
	Dlg* s = p.Open();
	const struct
	{
		UINT nID;
		const char* text;
		bool bRedraw;
	} cases[] = {
	    {Dlg::IDC_EDIT_SHEAR_COUNT_DAN, "4", true}, {Dlg::IDC_EDIT_SHEAR_LENGTH, "1900", true},
	    {Dlg::IDC_EDIT_SPACER_LEN_A, "120", true},  {Dlg::IDC_EDIT_SPACER_MAX_C, "240", true},
	    {Dlg::IDC_EDIT_HOLEBAR_SPACE, "150", true}, {Dlg::IDC_EDIT_HOLE_WIDTH, "90", true},
	    {Dlg::IDC_EDIT_HOLE_COUNT, "6", false},     {Dlg::IDC_EDIT_HOLEBAR_LAYER, "2", false},
	};
	for (const auto& c : cases)
	{
		s->GetDavaro()->ClearEtt(TRUE, FALSE);
		p.Enter(c.nID, c.text);
		EXPECT_EQ(s->GetDavaro()->GetEttCount() > 0, c.bRedraw) << c.nID;
	}
	EXPECT_EQ(p.Deck()->m_nCountWaterHole, 6);
	EXPECT_EQ(p.Deck()->m_nOptionWaterHole, 2);
	EXPECT_EQ(p.Deck()->m_SupportRFBarSetDan.GetSize(), 4);
}

TEST(DeckEtcRebarStep, ShearBarsOffKeepTheSetsOnAgainRebuildsThem)
{
	EtcProject p;
	Dlg* s = p.Open();
	CRimvoData* d = p.Deck();
	p.Enter(Dlg::IDC_EDIT_SHEAR_COUNT_DAN, "4");
	p.Enter(Dlg::IDC_EDIT_SHEAR_LENGTH, "1500");
	EXPECT_TRUE(p.HasText("상세 A"));

	p.Check(Dlg::IDC_CHECK_SHEAR, FALSE);
	EXPECT_EQ(d->m_bInstallShearBar, 0);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetSize(), 4);
	for (UINT id : {Dlg::IDC_COMBO_SHEAR_DIA, Dlg::IDC_EDIT_SHEAR_LENGTH, Dlg::IDC_EDIT_SHEAR_RADIUS,
	                Dlg::IDC_EDIT_SHEAR_ANGLE, Dlg::IDC_EDIT_SHEAR_COUNT_DAN, Dlg::IDC_EDIT_SHEAR_COUNT_CEN})
		EXPECT_FALSE(p.Enabled(id)) << id;
	EXPECT_FALSE(p.HasText("상세 A"));
	EXPECT_FALSE(p.HasText("단지점부 보강철근"));

	p.Check(Dlg::IDC_CHECK_SHEAR, TRUE);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetSize(), 10);
	EXPECT_EQ(d->m_SupportRFBarSetCen.GetSize(), 20);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetLenRFBar(), 2000.0);
	EXPECT_EQ(d->m_SupportRFBarSetDan.GetAt(0)->GetDia(), 16.0);
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_RADIUS), CString("100"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_ANGLE), CString("130"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_SHEAR_LENGTH), CString("2000"));
	EXPECT_TRUE(p.Enabled(Dlg::IDC_EDIT_SHEAR_COUNT_DAN));
	EXPECT_TRUE(p.HasText("상세 A"));
	EXPECT_TRUE(p.HasText("상세 B"));
	EXPECT_TRUE(p.HasText("중간지점부 보강철근"));
	EXPECT_TRUE(p.HasText("간격재"));
	(void)s;
}

TEST(DeckEtcRebarStep, OneSpanNeverDrawsTheIntermediateDetail)
{
	EtcProject p(true);
	Dlg* s = p.Open();
	EXPECT_EQ(p.Deck()->m_SupportRFBarSetCen.GetSize(), 20);  // the set is kept ...
	EXPECT_FALSE(p.Enabled(Dlg::IDC_EDIT_SHEAR_COUNT_CEN));   // ... but not offered
	EXPECT_TRUE(p.HasText("상세 A"));
	EXPECT_FALSE(p.HasText("상세 B"));
	p.Check(Dlg::IDC_CHECK_SHEAR, TRUE);
	EXPECT_FALSE(p.Enabled(Dlg::IDC_EDIT_SHEAR_COUNT_CEN));
	(void)s;
}

TEST(DeckEtcRebarStep, SpacerEditsAndTheCellArea)
{
	EtcProject p;
	CRimvoData* d = p.Deck();
	d->m_dCTCRebar[0][0] = 250.0;
	d->m_dCTCRebar[1][0] = 250.0;
	Dlg* s = p.Open();
	EXPECT_EQ(p.Text(Dlg::IDC_STATIC_SPACER_AREA), CString("개/2.000㎡"));
	p.Enter(Dlg::IDC_EDIT_SPACER_MAINBAR, "4");
	EXPECT_EQ(d->m_Spacer.GetCntMainRebarSet(), 4);
	EXPECT_EQ(p.Text(Dlg::IDC_STATIC_SPACER_AREA), CString("개/1.000㎡"));

	struct Case
	{
		UINT nID;
		const char* text;
		double (CSpacer::*get)() const;
		double expect;
	} cases[] = {
	    {Dlg::IDC_EDIT_SPACER_MAX_C, "250.7", &CSpacer::GetRebarLength_C, 250.0},  // whole mm only
	    {Dlg::IDC_EDIT_SPACER_MIN_C, "250.7", &CSpacer::GetRebarLength_E, 250.7},
	    {Dlg::IDC_EDIT_SPACER_LEN_A, "120", &CSpacer::GetRebarLength_A, 120.0},
	    {Dlg::IDC_EDIT_SPACER_LEN_B, "x", &CSpacer::GetRebarLength_B, -1.0},  // refused: kept
	    {Dlg::IDC_EDIT_SPACER_LEN_D, "80", &CSpacer::GetRebarLength_D, 80.0},
	};
	for (const Case& c : cases)
	{
		const double dBefore = (d->m_Spacer.*c.get)();
		p.Enter(c.nID, c.text);
		EXPECT_EQ((d->m_Spacer.*c.get)(), c.expect < 0.0 ? dBefore : c.expect) << c.text;
	}
	p.Enter(Dlg::IDC_EDIT_SPACER_COUNT, "3");
	EXPECT_EQ(d->m_Spacer.GetRebarCntInSquare(), 3);

	// The spacer diameter: the combo's entry on Apply; without a selection
	// (a stored size outside the eight) Apply keeps the stored one.
	p.Pick(Dlg::IDC_COMBO_SPACER_DIA, 3);
	EXPECT_EQ(d->m_Spacer.GetRebarDiameter(), 22.0);
	d->m_Spacer.SetRebarDiameter(17.0);
	s->SetDataInit();
	s->OnButtonApply();
	EXPECT_EQ(d->m_Spacer.GetRebarDiameter(), 17.0);
}

TEST(DeckEtcRebarStep, DrainHoleLabelsFollowTheShapeAndTheArrangement)
{
	EtcProject p;
	CRimvoData* d = p.Deck();
	d->m_bInstallWaterHoleBar = 0;
	d->SetSlabLengths([](long, long) { return 45000.0; });
	Dlg* s = p.Open();
	p.Check(Dlg::IDC_CHECK_HOLEBAR, TRUE);
	EXPECT_EQ(d->m_bInstallWaterHoleBar, 1);
	EXPECT_EQ(d->m_nCountWaterHole, 8);
	EXPECT_EQ(d->m_nOptionWaterHole, 1);
	EXPECT_EQ(d->m_nTypeWaterHole, 0);
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_HOLE_COUNT), CString("8"));
	EXPECT_TRUE(p.Enabled(Dlg::IDC_EDIT_HOLE_COUNT));
	// The records' default opening is rectangular: "가로" and "세로".
	EXPECT_EQ(s->m_nTypeWaterHole, 1);
	EXPECT_EQ(p.Text(Dlg::IDC_STATIC_HOLE_WIDTH), CString("가로"));
	EXPECT_TRUE(p.Visible(Dlg::IDC_EDIT_HOLE_LENGTH));
	EXPECT_EQ(p.Text(Dlg::IDC_STATIC_HOLEBAR_ANCHOR), CString("정착길이"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_HOLEBAR_ANGLE), CString("130"));
	EXPECT_TRUE(p.HasText("배수구 보강철근"));

	// The hole length goes to the chosen arrangement only; the width to both.
	p.Enter(Dlg::IDC_EDIT_HOLE_LENGTH, "350");
	p.Enter(Dlg::IDC_EDIT_HOLE_WIDTH, "260");
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_ANGLE, "120");
	EXPECT_EQ(d->m_RoundOpenBar.GetLengthOpen(), 350.0);
	EXPECT_EQ(d->m_BoxOpenBar.GetLengthOpen(), 200.0);
	EXPECT_EQ(d->m_BoxOpenBar.GetWidthOpen(), 260.0);
	EXPECT_EQ(d->m_RoundOpenBar.GetAngle(), 60.0);

	p.Pick(Dlg::IDC_COMBO_HOLEBAR_TYPE, 1);
	EXPECT_EQ(d->m_nTypeWaterHole, 1);
	EXPECT_FALSE(p.Visible(Dlg::IDC_EDIT_HOLEBAR_RADIUS));
	EXPECT_FALSE(p.Visible(Dlg::IDC_EDIT_HOLEBAR_ANGLE));
	EXPECT_FALSE(p.Visible(13129));  // the angle's " °" goes with its edit
	EXPECT_TRUE(p.Visible(Dlg::IDC_EDIT_HOLEBAR_ANCHOR));
	EXPECT_EQ(p.Text(Dlg::IDC_STATIC_HOLEBAR_ANCHOR), CString("피복두께(P)"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_HOLEBAR_ANCHOR), CString("100"));  // the box bars' cover
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_HOLE_LENGTH), CString("200"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_HOLE_WIDTH), CString("260"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_HOLEBAR_LENGTH), CString("1500"));
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_ANCHOR, "80");
	EXPECT_EQ(d->m_BoxOpenBar.GetCover(), 80.0);
	EXPECT_EQ(d->m_RoundOpenBar.GetLengthAnchorage(), 300.0);
	p.Pick(Dlg::IDC_COMBO_HOLEBAR_COUNT, 4);
	EXPECT_EQ(d->m_BoxOpenBar.GetCntRebar(), 5);
	EXPECT_EQ(d->m_RoundOpenBar.GetCntRebar(), 3);

	// A circular hole: "반지름", the length edit and its unit hidden.
	p.Pick(Dlg::IDC_COMBO_HOLE_TYPE, 0);
	EXPECT_EQ(d->m_RoundOpenBar.GetOpenType(), 0);
	EXPECT_EQ(d->m_BoxOpenBar.GetOpenType(), 0);
	EXPECT_EQ(p.Text(Dlg::IDC_STATIC_HOLE_WIDTH), CString("반지름"));
	EXPECT_FALSE(p.Visible(Dlg::IDC_EDIT_HOLE_LENGTH));
	EXPECT_FALSE(p.Visible(Dlg::IDC_UNIT_HOLE_LENGTH));
	p.Enter(Dlg::IDC_EDIT_HOLE_WIDTH, "150");
	EXPECT_EQ(d->m_RoundOpenBar.GetOpenRadius(), 150.0);
	EXPECT_EQ(d->m_BoxOpenBar.GetOpenRadius(), 150.0);

	// Counts are stored as typed; text that is no number is refused.
	p.Enter(Dlg::IDC_EDIT_HOLE_COUNT, "5");
	p.Enter(Dlg::IDC_EDIT_HOLE_COUNT, "x");
	EXPECT_EQ(d->m_nCountWaterHole, 5);
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_LAYER, "2");
	EXPECT_EQ(d->m_nOptionWaterHole, 2);
}

TEST(DeckEtcRebarStep, DiameterCombosChangeTheScheduleRecords)
{
	EtcProject p;
	CRimvoData* d = p.Deck();
	d->m_dCTCRebar[0][0] = d->m_dCTCRebar[1][0] = 250.0;
	Dlg* s = p.Open();
	d->m_bInstallWaterHoleBar = 1;
	d->m_nCountWaterHole = d->m_nOptionWaterHole = 2;
	d->MakeRebarJewon();
	ASSERT_NE(d->GetRebarByName(deck_names::kSpacerBar), nullptr);
	ASSERT_NE(d->GetRebarByName(deck_names::kShearBar), nullptr);
	ASSERT_NE(d->GetRebarByName(deck_names::kDrainBar), nullptr);
	s->SetDataInit();
	p.Pick(Dlg::IDC_COMBO_SPACER_DIA, 0);
	p.Pick(Dlg::IDC_COMBO_SHEAR_DIA, 4);
	p.Pick(Dlg::IDC_COMBO_HOLEBAR_DIA, 7);
	EXPECT_EQ(d->GetRebarByName(deck_names::kSpacerBar)->m_dDia, 13.0);
	EXPECT_EQ(d->GetRebarByName(deck_names::kShearBar)->m_dDia, 25.0);
	EXPECT_EQ(d->GetRebarByName(deck_names::kDrainBar)->m_dDia, 35.0);
	EXPECT_EQ(d->m_RoundOpenBar.GetDiaRebar(), 35.0);
	EXPECT_EQ(d->m_BoxOpenBar.GetDiaRebar(), 16.0);  // A Type chosen: the box bars keep theirs
}

TEST(DeckEtcRebarStep, ApplyRemakesTheScheduleOnlyWhenAsked)
{
	struct Case
	{
		int bAuto;
		BOOL bScheduleUsed;
		bool bRemade;
	} cases[] = {{1, TRUE, true}, {1, FALSE, false}, {0, TRUE, false}};
	for (const Case& c : cases)
	{
		EtcProject p;
		CRimvoData* d = p.Deck();
		d->m_dCTCRebar[0][0] = d->m_dCTCRebar[1][0] = 250.0;
		Dlg* s = p.Open();
		d->m_bAutoRebarJewon = c.bAuto;
		p.std.GetDlgOfMenuID(30068)->SetUsedFlag(c.bScheduleUsed);
		ASSERT_EQ(d->GetRebarByName(deck_names::kSpacerBar), nullptr);
		s->OnButtonApply();
		EXPECT_EQ(d->GetRebarByName(deck_names::kSpacerBar) != nullptr, c.bRemade) << c.bAuto << c.bScheduleUsed;
	}
}

// On a TU-girder bridge Apply makes the confining-concrete schedule anew as
// well, by the same rule: a record typed into it by hand is gone.
TEST(DeckEtcRebarStep, ApplyOnATUBridgeRemakesTheConfiningConcreteScheduleToo)
{
	deck_bind_conc::ExpectApplyRemakesTheConfiningConcreteSchedule(30067);
}

TEST(DeckEtcRebarStep, EditsRefuseATextThatIsNoNumberAndKeepTheStoredValue)
{
	EtcProject p;
	Dlg* s = p.Open();
	CRimvoData* d = p.Deck();
	p.Enter(Dlg::IDC_EDIT_SPACER_LEN_A, "120");
	p.Enter(Dlg::IDC_EDIT_HOLE_COUNT, "6");
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_SPACE, "150");
	p.Enter(Dlg::IDC_EDIT_SHEAR_COUNT_DAN, "4");
	const struct
	{
		UINT nID;
		std::function<double()> stored;
	} cases[] = {
	    {Dlg::IDC_EDIT_SPACER_LEN_A, [d] { return d->m_Spacer.GetRebarLength_A(); }},
	    {Dlg::IDC_EDIT_HOLE_COUNT, [d] { return (double)d->m_nCountWaterHole; }},
	    {Dlg::IDC_EDIT_HOLEBAR_SPACE, [d] { return d->m_RoundOpenBar.GetSpaceRebar(); }},
	    {Dlg::IDC_EDIT_SHEAR_COUNT_DAN, [d] { return (double)d->m_SupportRFBarSetDan.GetSize(); }},
	};
	size_t nTold = 0;
	AfxSetMessageBoxHandler([&nTold](const CString&, const CString&, UINT) {
		++nTold;
		return IDOK;
	});
	for (const auto& c : cases)
		for (const char* t : {"abc", "", "-3", "12x"})
		{
			const double dBefore = c.stored();
			nTold = 0;
			p.Enter(c.nID, t);
			EXPECT_EQ(c.stored(), dBefore) << c.nID << " " << t;
			EXPECT_EQ(nTold, 1u) << c.nID << " " << t;
			EXPECT_EQ(std::atof(p.Text(c.nID)), dBefore) << c.nID << " " << t;
		}
	EXPECT_EQ(d->m_Spacer.GetRebarLength_A(), 120.0);
	EXPECT_EQ(d->m_nCountWaterHole, 6);
	(void)s;
}

// A Type bars: an arc angle of 180° or more has no step between the pairs
// (spacing / cos(θ/2)), and a total length shorter than the arc leaves the
// legs negative in the schedule.  Such an edit is told and nothing stored
// changes; the edits show the stored values again.
TEST(DeckEtcRebarStep, BentDrainBarsRefuseAnAngleOrLengthThatCannotHoldTheArc)
{
	EtcProject p;
	p.Open();
	CRimvoData* d = p.Deck();
	p.Pick(Dlg::IDC_COMBO_HOLEBAR_TYPE, 0);
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_RADIUS, "200");
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_LENGTH, "2000");
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_ANGLE, "130");
	ASSERT_EQ(d->m_RoundOpenBar.GetAngle(), 50.0);
	CString sTold;
	size_t nTold = 0;
	AfxSetMessageBoxHandler([&](const CString& sText, const CString&, UINT) {
		++nTold;
		sTold = sText;
		return IDOK;
	});
	const CRoundOpenBar& bar = d->m_RoundOpenBar;
	struct Case
	{
		UINT nID;
		const char* pszText;
		const char* pszTold;  // a part of the message; null when accepted
	} cases[] = {
	    // shown angle 180 − θ: θ 0, 180 and 230 are no arc to bend
	    {Dlg::IDC_EDIT_HOLEBAR_ANGLE, "180", "각도"},
	    {Dlg::IDC_EDIT_HOLEBAR_ANGLE, "0", "각도"},
	    {Dlg::IDC_EDIT_HOLEBAR_ANGLE, "250", "각도"},
	    // R 200, θ 50: the arc is 175 mm
	    {Dlg::IDC_EDIT_HOLEBAR_LENGTH, "174", "175"},
	    {Dlg::IDC_EDIT_HOLEBAR_LENGTH, "0", "175"},
	    {Dlg::IDC_EDIT_HOLEBAR_LENGTH, "175", nullptr},
	    // R 2000 with the 175 mm bar: an arc of 1746 mm
	    {Dlg::IDC_EDIT_HOLEBAR_RADIUS, "2000", "1746"},
	    // θ 170 with R 200: an arc of 594 mm
	    {Dlg::IDC_EDIT_HOLEBAR_ANGLE, "10", "594"},
	    {Dlg::IDC_EDIT_HOLEBAR_LENGTH, "600", nullptr},
	    {Dlg::IDC_EDIT_HOLEBAR_ANGLE, "10", nullptr},
	    {Dlg::IDC_EDIT_HOLEBAR_RADIUS, "190", nullptr},
	};
	for (const Case& c : cases)
	{
		const double dAngle = bar.GetAngle(), dRadius = bar.GetRadius(), dLength = bar.GetLengthRebar();
		const CString sShown = p.Text(c.nID);
		nTold = 0;
		sTold.Empty();
		p.Enter(c.nID, c.pszText);
		if (c.pszTold == nullptr)
		{
			EXPECT_EQ(nTold, 0u) << c.nID << " " << c.pszText << " " << (LPCTSTR)sTold;
			EXPECT_EQ(p.Text(c.nID), CString(c.pszText)) << c.nID;
			continue;
		}
		EXPECT_EQ(nTold, 1u) << c.nID << " " << c.pszText;
		EXPECT_NE(std::string((LPCTSTR)sTold).find(c.pszTold), std::string::npos) << (LPCTSTR)sTold;
		EXPECT_EQ(bar.GetAngle(), dAngle) << c.nID << " " << c.pszText;
		EXPECT_EQ(bar.GetRadius(), dRadius) << c.nID << " " << c.pszText;
		EXPECT_EQ(bar.GetLengthRebar(), dLength) << c.nID << " " << c.pszText;
		EXPECT_EQ(p.Text(c.nID), sShown) << c.nID << " " << c.pszText;
	}
	EXPECT_EQ(bar.GetAngle(), 170.0);
	EXPECT_EQ(bar.GetRadius(), 190.0);
	EXPECT_EQ(bar.GetLengthRebar(), 600.0);
	EXPECT_GE(bar.GetLengthLine(), 0.0);
	// B Type has no arc: its total length only has to be a number.
	p.Pick(Dlg::IDC_COMBO_HOLEBAR_TYPE, 1);
	nTold = 0;
	p.Enter(Dlg::IDC_EDIT_HOLEBAR_LENGTH, "100");
	EXPECT_EQ(nTold, 0u);
	EXPECT_EQ(d->m_BoxOpenBar.GetLengthRebar(), 100.0);
	EXPECT_EQ(bar.GetLengthRebar(), 600.0);
}

TEST(DeckEtcRebarStep, NegativeHoleAndLayerCountsMakeNoDrainBars)
{
	EtcProject p;
	CRimvoData* d = p.Deck();
	p.Open();
	d->m_bInstallWaterHoleBar = 1;
	struct Case
	{
		int nHoles, nLayers;
		bool bRecord;
	} cases[] = {{2, 1, true}, {-2, -1, false}, {0, 3, false}, {4, -1, false}};
	for (const Case& c : cases)
	{
		d->m_nCountWaterHole = c.nHoles;
		d->m_nOptionWaterHole = c.nLayers;
		d->MakeRebarJewon();
		EXPECT_EQ(d->GetRebarByName(deck_names::kDrainBar) != nullptr, c.bRecord) << c.nHoles << " " << c.nLayers;
	}
	// Negative spacer cell counts give no spacers either.
	d->m_dCTCRebar[0][0] = d->m_dCTCRebar[1][0] = 250.0;
	d->m_Spacer.SetCntMainRebarSet(-8);
	d->m_Spacer.SetCntDistRebarSet(-8);
	d->MakeRebarJewon();
	EXPECT_EQ(d->GetRebarByName(deck_names::kSpacerBar), nullptr);
}

TEST(DeckEtcRebarStep, SavedProjectKeepsTheEdits)
{
	EtcProject p;
	CRimvoData* d = p.Deck();
	d->SetSlabLengths([](long, long) { return 30000.0; });
	p.Open();
	p.Check(Dlg::IDC_CHECK_HOLEBAR, TRUE);
	p.Pick(Dlg::IDC_COMBO_HOLEBAR_TYPE, 1);
	p.Pick(Dlg::IDC_COMBO_HOLE_TYPE, 0);
	p.Enter(Dlg::IDC_EDIT_SHEAR_COUNT_DAN, "5");
	p.Enter(Dlg::IDC_EDIT_SHEAR_ANGLE, "110");
	p.Enter(Dlg::IDC_EDIT_SPACER_MIN_C, "123.5");
	p.s->SetDlgItemText(Dlg::IDC_EDIT_FY_SPACER, "300");
	p.s->OnButtonApply();
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) {
		d->Serialize(ar);
		p.std.Serialize(ar);
	});

	EtcProject t;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) {
		t.Deck()->Serialize(ar);
		t.std.Serialize(ar);
	});
	const CRimvoData* e = t.Deck();
	EXPECT_EQ(e->m_SupportRFBarSetDan.GetSize(), 5);
	EXPECT_EQ(e->m_SupportRFBarSetDan.GetArcAngleRFBar(), 70.0);
	EXPECT_EQ(e->m_Spacer.GetRebarLength_E(), 123.5);
	EXPECT_EQ(e->m_Spacer.GetFy(), 3000.0);
	EXPECT_EQ(e->m_nTypeWaterHole, 1);
	EXPECT_EQ(e->m_nCountWaterHole, 6);
	EXPECT_TRUE(t.std.GetDlgOfMenuID(30067)->IsUsedFlag());

	// Reopened: "B Type" with a circular hole shows the box bars' values
	// under "반지름", and the visited step keeps them (no defaults).
	t.Open();
	EXPECT_EQ(t.s->GetCombo(Dlg::IDC_COMBO_HOLEBAR_TYPE).GetCurSel(), 1);
	EXPECT_EQ(t.s->GetCombo(Dlg::IDC_COMBO_HOLE_TYPE).GetCurSel(), 0);
	EXPECT_EQ(t.Text(Dlg::IDC_STATIC_HOLE_WIDTH), CString("반지름"));
	EXPECT_EQ(t.Text(Dlg::IDC_STATIC_HOLEBAR_ANCHOR), CString("피복두께(P)"));
	EXPECT_EQ(t.Text(Dlg::IDC_EDIT_SHEAR_COUNT_DAN), CString("5"));
	EXPECT_EQ(t.Text(Dlg::IDC_EDIT_FY_SPACER), CString("300"));
}

TEST(DeckEtcRebarStep, PreviewPlacesTheDetailsTheHoleBarsAndTheSpacer)
{
	EtcProject p;
	p.Deck()->m_bInstallWaterHoleBar = 1;
	// Three studs 100 apart across the flange, then a wider gap.
	double* e = p.Bridge()->GetGirder(0)->GetSangse()->m_dStudSpace;
	e[1] = e[2] = 100.0;
	e[3] = 300.0;
	Dlg* s = p.Open();
	ASSERT_EQ(p.Deck()->GetPosFirstStud().GetSize(), 3);
	CDavaro* pDom = s->GetDavaro();
	EXPECT_EQ(pDom->GetScaleDim(), 40.0);
	for (const char* t : {"단지점부 보강철근", "중간지점부 보강철근", "배수구 보강철근", "간격재", "상세 A", "상세 B"})
		EXPECT_TRUE(p.HasText(t)) << t;
	// The parts stand where their offsets in paper units put them: the end
	// detail left of the intermediate one, both above the drain hole, the
	// spacer right of the hole, below the details.
	const CDPoint a = p.TextAt("단지점부 보강철근"), b = p.TextAt("중간지점부 보강철근");
	const CDPoint h = p.TextAt("배수구 보강철근"), sp = p.TextAt("간격재");
	EXPECT_LT(a.x, b.x);
	EXPECT_GT(a.y, h.y);
	EXPECT_GT(sp.x, h.x);
	EXPECT_LT(sp.y, b.y);

	const QImage img = CDavaroRenderer::RenderImage(*pDom, 1000, 500);
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-etc-30067-preview.png");
	long nInk = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInk += img.pixel(x, y) != img.pixel(0, 0) ? 1 : 0;
	EXPECT_GT(nInk, 2000);

	// Without shear bars and drain-hole bars only the spacer is left.
	p.Check(Dlg::IDC_CHECK_SHEAR, FALSE);
	p.Check(Dlg::IDC_CHECK_HOLEBAR, FALSE);
	EXPECT_FALSE(p.HasText("배수구 보강철근"));
	EXPECT_FALSE(p.HasText("상세 B"));
	EXPECT_TRUE(p.HasText("간격재"));
}

TEST(DeckEtcRebarStep, ScreenShowsTheFourQuartersInsideThePane)
{
	EtcProject p;
	p.Deck()->m_bInstallWaterHoleBar = 1;
	Dlg* s = p.Open();
	QWidget* w = s->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(QSize(600, 420)));
	w->show();
	const QImage img = w->grab().toImage();
	ASSERT_FALSE(img.isNull());
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(shots) + "/deck-etc-30067.png");
	CRect rcPane;
	s->GetClientRect(&rcPane);
	for (UINT id : {Dlg::IDC_GROUP_SHEAR, Dlg::IDC_GROUP_SHEAR_COUNT, Dlg::IDC_GROUP_HOLE, Dlg::IDC_GROUP_FY,
	                Dlg::IDC_GROUP_SPACER, Dlg::IDC_GROUP_HOLEBAR})
	{
		CRect rc;
		s->GetDlgItem(id)->GetWindowRect(&rc);
		s->ScreenToClient(&rc);
		EXPECT_GE(rc.left, rcPane.left) << id;
		EXPECT_GE(rc.top, rcPane.top) << id;
		EXPECT_LE(rc.right, rcPane.right) << id;
		EXPECT_LE(rc.bottom, rcPane.bottom) << id;
	}
	EXPECT_EQ(p.Text(Dlg::IDC_GROUP_FY), CString("항복강도(MPa)"));
	long nDark = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			const QRgb c = img.pixel(x, y);
			nDark += qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100 ? 1 : 0;
		}
	EXPECT_GT(nDark, 1000);  // the Korean labels, boxes and edits
}

// Grown, the form keeps its quarters: the spacer quarter moves right with
// half the growth, every label of a spacer length beside its edit and its
// unit behind it, and no group box runs into another.
TEST(DeckEtcRebarStep, GrownFormKeepsItsQuartersAndTheSpacerLabels)
{
	EtcProject p;
	Dlg* s = p.Open();
	QWidget* w = s->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->show();
	const UINT edits[] = {Dlg::IDC_EDIT_SPACER_LEN_A, Dlg::IDC_EDIT_SPACER_LEN_B, Dlg::IDC_EDIT_SPACER_MAX_C,
	                      Dlg::IDC_EDIT_SPACER_MIN_C, Dlg::IDC_EDIT_SPACER_LEN_D};
	const char* const labels[] = {"철근길이(A)", "철근길이(B)", "최대철근길이(C)", "최소철근길이(C)", "철근길이(D)"};
	// The label on the edit's line left of it, and the unit right of it.
	auto around = [&](UINT nID, const char* pszLabel, int& nLabelX, int& nUnitX) {
		const QRect e = s->GetDlgItem(nID)->GetSafeHwnd()->geometry();
		nLabelX = nUnitX = -100000;
		for (QLabel* l : w->findChildren<QLabel*>())
		{
			const QRect r = l->geometry();
			if (r.bottom() < e.top() || r.top() > e.bottom())
				continue;
			if (l->text() == QString::fromUtf8(pszLabel))
				nLabelX = r.left() - e.left();
			else if (l->text() == QString::fromUtf8("㎜") && r.left() >= e.right())
				nUnitX = r.left() - e.left();
		}
	};
	int before[5][2];
	for (int i = 0; i < 5; ++i)
	{
		around(edits[i], labels[i], before[i][0], before[i][1]);
		ASSERT_GT(before[i][0], -100000) << labels[i];
		ASSERT_GT(before[i][1], -100000) << labels[i];
	}
	// Laid out for the size it has now, as in the input pane, then grown.
	s->m_bResizeActive = TRUE;
	s->UpdateLayout();
	w->resize(w->size() + QSize(400, 200));
	s->UpdateLayout();
	const QRect group = s->GetDlgItem(Dlg::IDC_GROUP_SPACER)->GetSafeHwnd()->geometry();
	for (int i = 0; i < 5; ++i)
	{
		int nLabel = 0, nUnit = 0;
		around(edits[i], labels[i], nLabel, nUnit);
		EXPECT_EQ(nLabel, before[i][0]) << labels[i];
		EXPECT_EQ(nUnit, before[i][1]) << labels[i];
		EXPECT_GE(s->GetDlgItem(edits[i])->GetSafeHwnd()->geometry().left() + nLabel, group.left()) << labels[i];
	}
	// The six group boxes still stand apart, each inside the pane.
	const UINT groups[] = {Dlg::IDC_GROUP_SHEAR, Dlg::IDC_GROUP_SHEAR_COUNT, Dlg::IDC_GROUP_HOLE,
	                       Dlg::IDC_GROUP_FY,    Dlg::IDC_GROUP_SPACER,      Dlg::IDC_GROUP_HOLEBAR};
	for (UINT a : groups)
	{
		const QRect ra = s->GetDlgItem(a)->GetSafeHwnd()->geometry();
		EXPECT_TRUE(w->rect().contains(ra)) << a;
		for (UINT b : groups)
		{
			if (a >= b)
				continue;
			EXPECT_FALSE(ra.intersects(s->GetDlgItem(b)->GetSafeHwnd()->geometry())) << a << " " << b;
		}
	}
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		w->grab().toImage().save(QString(shots) + "/deck-etc-30067-grown.png");
}
}  // namespace deck_etc_rebar
