// The cross-beam reinforcing-bar step: when it is offered, its defaults from
// the rebar information, the basic grid with its hidden columns and bar
// names, the per-cross-beam grid with its blocks and the entry it may not
// overwrite, the add and delete buttons, refused input, the preview and a
// saved project.
#include "Entravo/deckrebar/DeckCrossStringerDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include "platform/mfc/tests/ArchiveBytes.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroRender/DavaroRenderer.h>
#include <DavaroView/DavaroView.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Document.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace deck_cross_stringer
{
using Dlg = CDeckCrossStringerDlg;

// The sample 3-span 4-girder bridge with a slab haunch of 50 mm (so its
// cross beams carry one) and the deck in place, a view, the frame stand-in.
struct CrossProject : deck_step_test::DeckStepHarness
{
	explicit CrossProject(double dSlabHaunch = 50.0)
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		Bridge()->m_dSlab[3] = dSlabHaunch;
		// Cross beams level with the girder tops carry the slab haunch.
		for (long g = 0; g < Bridge()->GetGirdersu(); ++g)
		{
			CPlateBxFinder finder(Bridge()->GetGirder(g));
			for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
				if (pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr)
					pBx->GetSection()->GetCrossBeam()->m_LH = pBx->GetSection()->GetCrossBeam()->m_RH = 0.0;
		}
		std.m_pDeckData = velmo_test::PlaceDeckOnBridge(data);
		std.m_pDeckDataTU = data.GetDeckDataTU();
		CRimvoData* d = Deck();
		d->m_dDiaRebar[0][0] = 22.0;   // main ① upper
		d->m_dDiaRebar[6][0] = 19.0;   // main ① lower
		d->m_dDiaRebar[10][0] = 13.0;  // distribution lower
		d->m_dCTCRebar[1][0] = 150.0;  // distribution upper spacing
		deck_step_test::AttachDeckStepViews(std, view, dom, 600, 500);
		deck_step_test::RecordDeckStepMessages(messages);
	}
	~CrossProject() { AfxSetMessageBoxHandler(nullptr); }
	Dlg* Open()
	{
		frame.Show(30064);
		return s = dynamic_cast<Dlg*>(std.GetDlgOfMenuID(30064));
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CRimvoData* Deck() { return data.GetDeckData(); }
	void SelectTab(const char* pszTitle)
	{
		for (int i = 0; i < s->GetTab().GetItemCount(); ++i)
			if (s->GetTab().GetItemText(i) == pszTitle)
				s->GetTab().SelectByUser(i);
	}
	void Click(UINT nID) { deck_step_test::ClickDeckButton(s, nID); }
	static void Type(CGridCtrl& grid, int nRow, int nCol, const CString& text)
	{
		deck_step_test::TypeDeckCell(grid, nRow, nCol, text);
	}
	// A cell's text set as a list cell leaves it, then the grid's report.
	void Choose(int nRow, int nCol, const char* pszText)
	{
		deck_step_test::EditDeckCell(s, s->GetGrid(), nRow, nCol, pszText, IDC_GRID);
	}
	std::vector<std::string> Texts()
	{
		std::vector<std::string> v;
		for (CDrawObject* o : s->GetDavaro()->GetObjectList(ETT_TEXT))
			v.emplace_back((LPCTSTR) static_cast<CObText*>(o)->m_sText);
		return v;
	}
	bool HasText(const char* psz)
	{
		const std::vector<std::string> v = Texts();
		return std::find(v.begin(), v.end(), psz) != v.end();
	}
	bool Visible(UINT nID) { return !s->GetDlgItem(nID)->GetSafeHwnd()->isHidden(); }

	std::vector<std::string> messages;
	Dlg* s = nullptr;
};

// The drawn length of every line of the preview: changes when the preview
// is rebuilt from other values.
double CrossDrawnLength(CDavaro* pDom)
{
	double d = 0.0;
	for (CDrawObject* o : pDom->GetObjectList(ETT_LINE))
		d += static_cast<CObLine*>(o)->GetLength();
	for (CDrawObject* o : pDom->GetObjectList(ETT_POLYLINE))
	{
		const auto* pl = static_cast<CObPolyLine*>(o);
		for (size_t i = 1; i < pl->m_Points.size(); ++i)
			d += (pl->m_Points[i] - pl->m_Points[i - 1]).GetLength();
	}
	return d;
}

TEST(DeckCrossStringerStep, OfferedOnlyWithHaunchedCrossBeamsAndASlabHaunch)
{
	struct Case
	{
		double dHaunch;
		BOOL bApply;
		UINT nAfterNext;
	} cases[] = {{50.0, TRUE, 30064}, {0.0, TRUE, 30065}, {50.0, FALSE, 30065}};
	for (const Case& c : cases)
	{
		CrossProject p(c.dHaunch);
		p.Bridge()->m_bApplyCrossBeamHunch = c.bApply;
		CGeneralBaseDlg* pStep = p.std.GetDlgOfMenuID(30064);
		ASSERT_NE(pStep, nullptr);
		EXPECT_EQ(pStep->IsValid(), c.nAfterNext == 30064) << c.dHaunch << c.bApply;
		// Next from the step before it lands on it, or passes it.
		p.frame.Show(30063);
		p.std.GetDlgOfMenuID(30063)->OnButtonNext();
		ASSERT_NE(p.std.GetCurruntDlg(), nullptr);
		EXPECT_EQ(p.std.GetCurruntDlg()->GetMenuID(), c.nAfterNext) << c.dHaunch << c.bApply;
	}
}

TEST(DeckCrossStringerStep, FirstVisitTakesTheDefaultsFromTheRebarInformation)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	d->m_bInstallC3 = 1;
	Dlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetCaption(), CString("가로보보강철근"));
	const double cross[3] = {13, 19, 22}, stringer[3] = {19, 13, 13}, outBrk[3] = {13, 19, 22};
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(d->m_dDiaCrossBeamRebar[i], cross[i]) << i;
		EXPECT_EQ(d->m_dDiaStringerRebar[i], stringer[i]) << i;
		EXPECT_EQ(d->m_dDiaOutBrkRebar[i], outBrk[i]) << i;
	}
	EXPECT_EQ(d->m_dLengthC3, 3000.0);
	EXPECT_EQ(d->m_dLengthC2Anchor, 600.0);
	EXPECT_EQ(d->m_dLengthS3, 3000.0);
	EXPECT_EQ(d->m_dLengthOB3, 2000.0);
	EXPECT_EQ(d->m_dLengthOB2Anchor, 300.0);
	EXPECT_EQ(d->m_xyBogangCrossBeam.y, 150.0);
	EXPECT_EQ(d->m_bInstallC3, 0);
	// One entry per haunched cross beam, all at the spacing.
	ASSERT_GT(d->m_arrCTCBogangCrossBeam.GetSize(), 0);
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam.GetSize(), d->m_arrKeyBogangCrossBeam.GetSize());
	for (INT_PTR i = 0; i < d->m_arrCTCBogangCrossBeam.GetSize(); ++i)
		EXPECT_EQ(d->m_arrCTCBogangCrossBeam[i].y, 150.0);
	// The tabs of the member kinds present; this bridge has no stringers.
	ASSERT_EQ(s->GetTab().GetItemCount(), 2);
	EXPECT_EQ(s->GetTab().GetItemText(1), CString("가로보별 보강철근"));
	// A later "기본값(&R)" keeps the apply flags, and marks the project
	// modified as the first visit's defaults do.
	CDocument doc;
	p.std.m_pDoc = &doc;
	d->m_bInstallC3 = 1;
	s->OnButtonRecommend();
	EXPECT_EQ(d->m_bInstallC3, 1);
	EXPECT_TRUE(doc.IsModified());
	p.std.m_pDoc = nullptr;
}

TEST(DeckCrossStringerStep, BasicGridShowsHNamesAndHidesColumns)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	CGridCtrl& g = s->GetGrid();
	ASSERT_EQ(g.GetRowCount(), 3);
	ASSERT_EQ(g.GetColumnCount(), 18);
	EXPECT_EQ(g.GetTextMatrix(1, 5), CString("C2정착길이"));
	EXPECT_EQ(g.GetTextMatrix(0, 1), CString("가로보 보강철근"));
	EXPECT_EQ(g.GetTextMatrix(2, 0), CString("철근"));
	EXPECT_EQ(g.GetCellType(2, 2), 1);
	// The letter of the deck's bars, as the list offers them; a size outside
	// the eight shows itself and is kept when the tab is saved.
	for (double dFy : {30.0, 40.0})
	{
		d->m_dFy = dFy;
		d->m_dDiaCrossBeamRebar[0] = 16.0;
		d->m_dDiaCrossBeamRebar[1] = 10.0;
		s->SetDataInit();
		EXPECT_EQ(g.GetTextMatrix(2, 1), CString(dFy >= 40.0 ? "H16" : "D16")) << dFy;
		EXPECT_EQ(g.GetTextMatrix(2, 2), CString(dFy >= 40.0 ? "H10" : "D10")) << dFy;
		EXPECT_EQ(s->GetDiaComboTexts()[0], CString(dFy >= 40.0 ? "H13" : "D13"));
		s->OnButtonApply();
		EXPECT_EQ(d->m_dDiaCrossBeamRebar[1], 10.0) << dFy;
		EXPECT_EQ(d->m_dDiaCrossBeamRebar[0], 16.0) << dFy;
	}
	EXPECT_EQ(g.GetTextMatrix(2, 5), CString("600"));
	// C3 off: "C3" and "C3길이" hidden, the stringer and outer groups too.
	for (int c : {3, 6, 7, 11, 12, 17})
		EXPECT_EQ(g.GetColumnWidth(c), 0) << c;
	EXPECT_EQ(g.GetColumnWidth(5), 130);
	// Hidden, the C3 values are kept and saved back unchanged.
	d->m_dDiaCrossBeamRebar[2] = 22.0;
	d->m_dLengthC3 = 2750.0;
	s->SetDataInit();
	s->OnButtonApply();
	EXPECT_EQ(d->m_dDiaCrossBeamRebar[2], 22.0);
	EXPECT_EQ(d->m_dLengthC3, 2750.0);
	EXPECT_EQ(d->m_bInstallC3, 0);
	EXPECT_TRUE(p.Visible(Dlg::IDC_CHECK_APPLY_C3));
	EXPECT_FALSE(p.Visible(Dlg::IDC_CHECK_APPLY_S3));
	EXPECT_FALSE(p.Visible(Dlg::IDC_CHECK_SHOW_HUNCHLINE));
	// Ticking C3 shows its columns and stores the flag with the values.
	s->CheckDlgButton(Dlg::IDC_CHECK_APPLY_C3, 1);
	p.Click(Dlg::IDC_CHECK_APPLY_C3);
	EXPECT_EQ(d->m_bInstallC3, 1);
	EXPECT_EQ(g.GetColumnWidth(3), 50);
	EXPECT_EQ(g.GetColumnWidth(6), 100);
}

TEST(DeckCrossStringerStep, BasicCellsReachTheDeckAndBadInputIsRefused)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	// "D16" stores 16 and reads with the deck's letter again ("H16", SD400 bars).
	p.Choose(2, 1, "D16");
	EXPECT_EQ(d->m_dDiaCrossBeamRebar[0], 16.0);
	EXPECT_EQ(s->GetGrid().GetTextMatrix(2, 1), CString("H16"));
	// A diameter text without a size keeps the stored diameter.
	d->m_dDiaCrossBeamRebar[1] = 19.0;
	s->SetDataInit();
	p.Choose(2, 2, "H");
	EXPECT_EQ(d->m_dDiaCrossBeamRebar[1], 19.0);
	// A size typed without its letter is the size, as every deck step reads it.
	p.Choose(2, 2, "22");
	EXPECT_EQ(d->m_dDiaCrossBeamRebar[1], 22.0);
	struct Case
	{
		int nCol;
		const char* pszText;
		double* pField;
		double dExpected;
		bool bRefused;
	} cases[] = {
	    {4, "200", &d->m_xyBogangCrossBeam.y, 200.0, false},
	    {5, "650", &d->m_dLengthC2Anchor, 650.0, false},
	    {5, "-1", &d->m_dLengthC2Anchor, 650.0, true},
	    {4, "-125", &d->m_xyBogangCrossBeam.y, 200.0, true},
	    {4, "abc", &d->m_xyBogangCrossBeam.y, 200.0, true},
	    {6, "", &d->m_dLengthC3, 0.0, false},
	};
	for (const Case& c : cases)
	{
		p.messages.clear();
		CrossProject::Type(s->GetGrid(), 2, c.nCol, c.pszText);
		EXPECT_EQ(*c.pField, c.dExpected) << c.nCol << " " << c.pszText;
		EXPECT_EQ(p.messages.size(), c.bRefused ? 1u : 0u) << c.pszText;
	}
}

TEST(DeckCrossStringerStep, CrossBeamGridInBlocksPerGirderPair)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	p.SelectTab("가로보별 보강철근");
	CGridCtrl& g = s->GetGrid();
	ASSERT_EQ(g.GetRowCount(), 9);
	for (int b = 0; b < 3; ++b)
	{
		EXPECT_EQ(g.GetTextMatrix(3 * b, 0), CString(std::string("G" + std::to_string(b + 1)).c_str()));
		EXPECT_EQ(g.GetTextMatrix(3 * b + 1, 1), CString("개수"));
		EXPECT_EQ(g.GetTextMatrix(3 * b + 2, 1), CString("CTC"));
	}
	EXPECT_EQ(g.GetTextMatrix(0, 2), CString("C1"));
	EXPECT_TRUE(p.Visible(Dlg::IDC_CHECK_SHOW_HUNCHLINE));
	EXPECT_FALSE(p.Visible(Dlg::IDC_CHECK_APPLY_C3));
	// A typed count and spacing reach the first entry, and the plan of the
	// bars is drawn again with them.
	double dDrawn = CrossDrawnLength(s->GetDavaro());
	CrossProject::Type(g, 1, 2, "7");
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam[0].x, 7.0);
	EXPECT_NE(CrossDrawnLength(s->GetDavaro()), dDrawn);
	dDrawn = CrossDrawnLength(s->GetDavaro());
	CrossProject::Type(g, 2, 2, "125");
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam[0].y, 125.0);
	EXPECT_NE(CrossDrawnLength(s->GetDavaro()), dDrawn);
	p.messages.clear();
	CrossProject::Type(g, 1, 2, "-2");
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam[0].x, 7.0);
	EXPECT_EQ(p.messages.size(), 1u);
}

TEST(DeckCrossStringerStep, AddAndDeleteChangeEveryEntryWithBars)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	p.SelectTab("가로보별 보강철근");
	CDPointArray& arr = d->m_arrCTCBogangCrossBeam;
	ASSERT_GE(arr.GetSize(), 3);
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		arr[i].x = 5.0;
	arr[1].x = 0.0;
	arr[2].x = 1.0;
	s->SetDataInit();
	p.Click(Dlg::IDC_BUTTON_ADD_REBAR);
	EXPECT_EQ(arr[0].x, 6.0);
	EXPECT_EQ(arr[1].x, 0.0);
	EXPECT_EQ(arr[2].x, 2.0);
	p.Click(Dlg::IDC_BUTTON_DELETE_REBAR);
	p.Click(Dlg::IDC_BUTTON_DELETE_REBAR);
	// 1 bar becomes 0 and stays there: an entry with 0 bars never changes.
	EXPECT_EQ(arr[2].x, 0.0);
	EXPECT_EQ(arr[1].x, 0.0);
	EXPECT_EQ(arr[0].x, 4.0);
	p.Click(Dlg::IDC_BUTTON_ADD_REBAR);
	EXPECT_EQ(arr[2].x, 0.0);
	// On the basic tab the buttons change nothing.
	p.SelectTab("기초입력");
	p.Click(Dlg::IDC_BUTTON_ADD_REBAR);
	EXPECT_EQ(arr[0].x, 5.0);
}

// Cross beams that carry stringers bring the stringer tab and the stringer
// columns of the basic grid.  The list of a new project is empty: its grid
// has the title column alone and saving keeps it empty; entries typed in
// are stored, and the buttons change every entry that has bars.
TEST(DeckCrossStringerStep, StringerTabEditsItsOwnList)
{
	CrossProject p;
	for (long g = 0; g < p.Bridge()->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(p.Bridge()->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
			if (pBx->GetSection() != nullptr && pBx->GetSection()->GetCrossBeam() != nullptr)
				pBx->GetSection()->GetCrossBeam()->m_nStringer = 1;
	}
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	ASSERT_EQ(s->GetTab().GetItemCount(), 3);
	EXPECT_EQ(s->GetTab().GetItemText(2), CString("세로보별 보강철근"));
	CGridCtrl& g = s->GetGrid();
	EXPECT_EQ(g.GetColumnWidth(7), 50);   // S1
	EXPECT_EQ(g.GetColumnWidth(9), 0);    // S3, not applied
	EXPECT_TRUE(p.Visible(Dlg::IDC_CHECK_APPLY_S3));

	p.SelectTab("세로보별 보강철근");
	EXPECT_EQ(g.GetRowCount(), 3);
	EXPECT_EQ(g.GetColumnCount(), 1);
	EXPECT_EQ(g.GetTextMatrix(2, 0), CString("CTC"));
	s->OnButtonApply();
	EXPECT_EQ(d->m_arrCTCBogangStringer.GetSize(), 0);
	EXPECT_TRUE(p.HasText("세로보 보강철근"));

	d->m_arrCTCBogangStringer.Add(CDPoint(5, 150));
	d->m_arrCTCBogangStringer.Add(CDPoint(0, 200));
	s->SetDataInit();
	ASSERT_EQ(g.GetColumnCount(), 3);
	EXPECT_EQ(g.GetTextMatrix(0, 2), CString("S2"));
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("5"));
	CrossProject::Type(g, 2, 2, "175");
	EXPECT_EQ(d->m_arrCTCBogangStringer[1].y, 175.0);
	p.Click(Dlg::IDC_BUTTON_ADD_REBAR);
	EXPECT_EQ(d->m_arrCTCBogangStringer[0].x, 6.0);
	EXPECT_EQ(d->m_arrCTCBogangStringer[1].x, 0.0);
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("6"));
}

TEST(DeckCrossStringerStep, CrossBeamWithoutAnEntryIsShownButNeverSaved)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	// The list made before the last cross beam got its haunch.
	const INT_PTR n = d->m_arrCTCBogangCrossBeam.GetSize();
	ASSERT_GE(n, 2);
	d->m_arrCTCBogangCrossBeam.RemoveAt(n - 1);
	d->m_arrKeyBogangCrossBeam.RemoveAt(n - 1);
	const CDPoint first = d->m_arrCTCBogangCrossBeam[0];
	p.SelectTab("가로보별 보강철근");
	CGridCtrl& g = s->GetGrid();
	int nDash = 0, nRow = -1, nCol = -1;
	for (int r = 0; r < g.GetRowCount(); r += 3)
		for (int c = 2; c < g.GetColumnCount(); ++c)
			if (g.GetTextMatrix(r, c) == "-")
				++nDash, nRow = r, nCol = c;
	ASSERT_EQ(nDash, 1);
	EXPECT_TRUE(g.GetItemState(nRow + 1, nCol) & GVIS_READONLY);
	g.SetTextMatrix(nRow + 1, nCol, "9");
	s->SaveCurTab();
	s->OnButtonApply();
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam.GetSize(), n - 1);
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam[0].x, first.x);
	// The defaults fill every entry again.
	s->OnButtonRecommend();
	EXPECT_EQ(d->m_arrCTCBogangCrossBeam.GetSize(), n);
}

TEST(DeckCrossStringerStep, PreviewByTab)
{
	CrossProject p;
	Dlg* s = p.Open();
	EXPECT_TRUE(p.HasText("가로보 조립도"));
	const size_t nBasic = s->GetDavaro()->GetObjectList(ETT_LINE).size();
	EXPECT_GT(nBasic, 0u);
	p.SelectTab("가로보별 보강철근");
	EXPECT_TRUE(p.HasText("가로보 보강철근"));
	EXPECT_FALSE(p.HasText("가로보 조립도"));
	EXPECT_GT(s->GetDavaro()->GetObjectList(ETT_LINE).size(), 0u);
}

// The dimension texts of the plan keep their style height at the default
// drawing scale of 100 and follow the step's drawing scale beyond it, every
// cross beam alike: at 200 each is twice its height at 100, never more.
TEST(DeckCrossStringerStep, PlanDimensionTextsFollowTheDrawingScale)
{
	CrossProject p;
	Dlg* s = p.Open();
	p.SelectTab("가로보별 보강철근");
	auto heights = [&] {
		std::vector<double> v;
		for (CDrawObject* o : s->GetDavaro()->GetObjectList(ETT_TEXT))
			v.push_back(static_cast<CObText*>(o)->m_Style.m_dHeight);
		return v;
	};
	auto isDim = [&](size_t i) {
		const CString t = static_cast<CObText*>(s->GetDavaro()->GetObjectList(ETT_TEXT)[i])->m_sText;
		// "18@150=2,700" over the bars, "C1" under them.
		return t.Find('@') >= 0 || (t.GetLength() > 1 && t[0] == 'C' && std::isdigit((unsigned char)t[1]));
	};
	const std::vector<double> at100 = heights();
	size_t nDims = 0;
	for (size_t i = 0; i < at100.size(); ++i)
		nDims += isDim(i);
	ASSERT_GE(nDims, 3u);
	s->SetScaleDim(200.0);
	s->DrawInputDavaroView(TRUE);
	const std::vector<double> at200 = heights();
	ASSERT_EQ(at100.size(), at200.size());
	for (size_t i = 0; i < at100.size(); ++i)
		EXPECT_DOUBLE_EQ(at200[i], isDim(i) ? 2.0 * at100[i] : at100[i]) << i;
	// Back at 100 every text has its style height again.
	s->SetScaleDim(100.0);
	s->DrawInputDavaroView(TRUE);
	EXPECT_EQ(heights(), at100);
}

// With plans shown turned, the cross-beam plan of a bridge on a curve is
// turned as the other plans are: the slab's start-to-end direction of the
// centre line laid along the x axis, every text with it.
TEST(DeckCrossStringerStep, TurnedPlanLaysTheBridgeAlongX)
{
	CrossProject p;
	velmo_bench::LayCurvedAlignment(p.data);
	Dlg* s = p.Open();
	const int nRotate = CVelmoDrawPyung::m_InputDomRotate;
	CVelmoDrawPyung::m_InputDomRotate = 0;
	p.SelectTab("가로보별 보강철근");
	auto places = [&] {
		std::vector<CDPoint> v;
		for (CDrawObject* o : s->GetDavaro()->GetObjectList(ETT_TEXT))
		{
			const auto* t = static_cast<CObText*>(o);
			if (t->m_sText != "가로보 보강철근")
				v.emplace_back(t->m_Pos.x, t->m_Pos.y);
		}
		return v;
	};
	const std::vector<CDPoint> flat = places();
	CVelmoDrawPyung::m_InputDomRotate = 1;
	s->DrawInputDavaroView(TRUE);
	const std::vector<CDPoint> turned = places();
	CVelmoDrawPyung::m_InputDomRotate = nRotate;
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		CDavaroRenderer::RenderImage(*s->GetDavaro(), 1200, 500).save(QString(shots) + "/rkb-cross-stringer-turned.png");

	CPlateGirderApp* pCen = p.Bridge()->GetGirder(-1);
	CPlateBxFinder finder(pCen);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_SLAB);
	CPlateBasicIndex* pEnd = finder.GetBxFirst(BX_END_SLAB);
	ASSERT_NE(pStt, nullptr);
	ASSERT_NE(pEnd, nullptr);
	const double a = CVelmoDrawPyung(&p.data).GetRotateAnglePyung(pStt, pEnd);
	ASSERT_GT(std::fabs(a), 0.01);
	ASSERT_EQ(flat.size(), turned.size());
	ASSERT_GT(flat.size(), 3u);
	for (size_t i = 0; i < flat.size(); ++i)
	{
		const CDPoint r(flat[i].x * std::cos(a) - flat[i].y * std::sin(a), flat[i].x * std::sin(a) + flat[i].y * std::cos(a));
		EXPECT_NEAR(turned[i].x, r.x, 1e-3) << i;
		EXPECT_NEAR(turned[i].y, r.y, 1e-3) << i;
	}
}

TEST(DeckCrossStringerStep, ScreenshotOfTheBasicTab)
{
	CrossProject p;
	Dlg* s = p.Open();
	QWidget* w = s->GetSafeHwnd();
	w->resize(w->sizeHint().expandedTo(QSize(900, 400)));
	w->show();
	const QImage shot = w->grab().toImage();
	// Pictures for a look by eye, only where the run asks for them.
	const char* pszShots = std::getenv("VELMO_SCREENSHOT_DIR");
	if (pszShots != nullptr)
		shot.save(QString(pszShots) + "/rkb-cross-stringer.png");
	const QImage cells = s->GetGrid().GetSafeHwnd()->grab().toImage();
	int n = 0;
	for (int y = 0; y < cells.height(); y += 2)
		for (int x = 0; x < cells.width(); x += 2)
			n += cells.pixelColor(x, y) == QColor(225, 250, 250);
	EXPECT_GT(n, 20);
	p.SelectTab("가로보별 보강철근");
	if (pszShots != nullptr)
	{
		w->grab().toImage().save(QString(pszShots) + "/rkb-cross-stringer-cb.png");
		p.view.grab().toImage().save(QString(pszShots) + "/rkb-cross-stringer-view.png");
	}
}

// Grown, the grid and the tabs take the growth, the buttons and the apply
// check boxes follow the bottom edge and the haunch-line box keeps its place.
TEST(DeckCrossStringerStep, GrownStepStretchesTheGridAndKeepsTheButtonsBelowIt)
{
	CrossProject p;
	Dlg* s = p.Open();
	QWidget* w = s->GetSafeHwnd();
	w->show();
	s->m_bResizeActive = TRUE;
	s->UpdateLayout();
	auto rect = [&](UINT nID) { return s->GetDlgItem(nID)->GetSafeHwnd()->geometry(); };
	const UINT bottom[] = {Dlg::IDC_BUTTON_ADD_REBAR, Dlg::IDC_BUTTON_DELETE_REBAR, Dlg::IDC_CHECK_APPLY_C3,
	                       Dlg::IDC_CHECK_APPLY_S3, Dlg::IDC_CHECK_APPLY_OB3};
	std::vector<QRect> before;
	for (UINT id : bottom)
		before.push_back(rect(id));
	const QRect grid = rect(IDC_GRID), hunch = rect(Dlg::IDC_CHECK_SHOW_HUNCHLINE);
	w->resize(w->size() + QSize(300, 150));
	s->UpdateLayout();
	EXPECT_EQ(rect(IDC_GRID).size(), grid.size() + QSize(300, 150));
	EXPECT_EQ(rect(Dlg::IDC_CHECK_SHOW_HUNCHLINE), hunch);
	for (size_t i = 0; i < before.size(); ++i)
	{
		EXPECT_EQ(rect(bottom[i]).topLeft(), before[i].topLeft() + QPoint(0, 150)) << bottom[i];
		EXPECT_GT(rect(bottom[i]).top(), rect(IDC_GRID).bottom()) << bottom[i];
	}
	if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
		w->grab().toImage().save(QString(shots) + "/rkb-cross-stringer-grown.png");
}

TEST(DeckCrossStringerStep, SavedProjectKeepsTheEdits)
{
	CrossProject p;
	CRimvoData* d = p.Deck();
	Dlg* s = p.Open();
	CrossProject::Type(s->GetGrid(), 2, 6, "2500");
	s->CheckDlgButton(Dlg::IDC_CHECK_APPLY_C3, 1);
	p.Click(Dlg::IDC_CHECK_APPLY_C3);
	p.SelectTab("가로보별 보강철근");
	CrossProject::Type(s->GetGrid(), 1, 2, "8");
	s->OnButtonApply();
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) {
		d->Serialize(ar);
		p.std.Serialize(ar);
	});

	CrossProject t;
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) {
		t.Deck()->Serialize(ar);
		t.std.Serialize(ar);
	});
	const CRimvoData* e = t.Deck();
	EXPECT_EQ(e->m_dLengthC3, 2500.0);
	EXPECT_EQ(e->m_bInstallC3, 1);
	ASSERT_GT(e->m_arrCTCBogangCrossBeam.GetSize(), 0);
	EXPECT_EQ(e->m_arrCTCBogangCrossBeam[0].x, 8.0);
	EXPECT_EQ(e->m_arrCTCBogangCrossBeam.GetSize(), d->m_arrCTCBogangCrossBeam.GetSize());
	EXPECT_TRUE(t.std.GetDlgOfMenuID(30064)->IsUsedFlag());
	// Reopened, the visited step keeps them.
	Dlg* u = t.Open();
	EXPECT_EQ(u->GetGrid().GetTextMatrix(2, 6), CString("2500"));
	EXPECT_EQ(u->IsDlgButtonChecked(Dlg::IDC_CHECK_APPLY_C3), 1u);
}
TEST(DeckCrossStringerStep, ApplyRemakesTheScheduleByTheOption)
{
	for (const deck_step_test::ScheduleRuleCase& c : deck_step_test::kScheduleRuleCases)
	{
		SCOPED_TRACE(testing::Message() << c.bOption << c.bScheduleUsed);
		CrossProject p;
		Dlg* s = p.Open();
		ASSERT_NE(s, nullptr);
		p.Deck()->m_bAutoRebarJewon = c.bOption;
		p.std.GetDlgOfMenuID(30068)->SetUsedFlag(c.bScheduleUsed);
		deck_step_test::AddHandMadeRebar(p.Deck()->m_arrRebarJewon, 3);
		s->OnButtonApply();
		EXPECT_EQ(deck_step_test::HasHandMadeRebar(p.Deck()->m_arrRebarJewon), !c.bRemade);
	}
}
}  // namespace deck_cross_stringer
