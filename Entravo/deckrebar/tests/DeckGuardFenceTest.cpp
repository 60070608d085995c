// The barrier rebar step: the barrier's type from its outline, the grids of
// the three tabs, the lists that lengthen and shorten the segment lists, the
// strengths in MPa with the bar letter, the type popup, refused input, the
// preview, a bridge without barriers and a saved project.
#include "Entravo/deckrebar/DeckGuardFenceDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/GuardFenceRebar.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include "platform/mfc/tests/ArchiveBytes.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DavaroView/DavaroView.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Document.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace deck_guard_fence
{
using Dlg = CDeckGuardFenceDlg;
using Segs = std::vector<std::pair<double, double>>;

Segs Get(const CDPointArray& a)
{
	Segs v;
	for (INT_PTR i = 0; i < a.GetSize(); ++i)
		v.emplace_back(a[i].x, a[i].y);
	return v;
}

CDPointArray Make(const Segs& v)
{
	CDPointArray a;
	for (const auto& [x, y] : v)
		a.Add(CDPoint(x, y));
	return a;
}

// The sample 3-span 4-girder bridge with its two barriers and the deck in
// place, a view, and the step opened as the input tree opens it.
struct GuardProject : deck_step_test::DeckStepHarness
{
	explicit GuardProject(bool bNoBarriers = false)
	{
		velmo_test::MakeSampleGirderBridge(data, 90.0);
		if (bNoBarriers)
		{
			CStringArray none;
			Bridge()->MakeGuardFence(0, none);
		}
		std.m_pDeckData = velmo_test::PlaceDeckOnBridge(data);
		std.m_pDeckDataTU = data.GetDeckDataTU();
		deck_step_test::AttachDeckStepViews(std, view, dom, 600, 500);
		deck_step_test::RecordDeckStepMessages(messages);
	}
	~GuardProject() { AfxSetMessageBoxHandler(nullptr); }
	Dlg* Open()
	{
		frame.Show(30065);
		return s = dynamic_cast<Dlg*>(std.GetDlgOfMenuID(30065));
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CRimvoData* Deck() { return data.GetDeckData(); }
	CGuardFenceRebar* Rebar(long n) { return Bridge()->GetGuardFence(n)->GetRebar(); }
	CString Text(UINT nID) { return deck_step_test::DeckItemText(s, nID); }
	void Enter(UINT nID, const char* pszText) { deck_step_test::EnterDeckEdit(s, nID, pszText); }
	void Pick(UINT nID, int nSel) { deck_step_test::PickDeckItem(s, s->GetCombo(nID), nID, nSel); }
	void SelectTab(int n) { s->GetTab().SelectByUser(n); }
	// Types the text into the cell as a person would and ends the edit.
	static void Type(CGridCtrl& grid, int nRow, int nCol, const CString& text)
	{
		deck_step_test::TypeDeckCell(grid, nRow, nCol, text);
	}
	// The shear kind popup leaves its text in the cell, then the grid
	// reports the edit.
	void PopupWrites(int nRow, int nCol, const char* pszText)
	{
		deck_step_test::EditDeckCell(s, s->GetGrid2(), nRow, nCol, pszText, Dlg::IDC_GRID_LOWER);
	}
	static std::vector<std::string> Row(CGridCtrl& g, int nRow)
	{
		std::vector<std::string> v;
		for (int c = 0; c < g.GetColumnCount(); ++c)
			v.emplace_back((LPCTSTR)g.GetTextMatrix(nRow, c));
		return v;
	}
	std::vector<std::string> Entries(UINT nID)
	{
		std::vector<std::string> v;
		CComboBox& c = s->GetCombo(nID);
		for (int i = 0; i < c.GetCount(); ++i)
		{
			CString t;
			c.GetLBText(i, t);
			v.emplace_back((LPCTSTR)t);
		}
		return v;
	}
	bool Visible(UINT nID) { return !s->GetDlgItem(nID)->GetSafeHwnd()->isHidden(); }
	// A barrier of the given type with its defaults, shown again.
	void UseType(long n, int nType)
	{
		s->m_nGuardFence = (int)n;
		Rebar(n)->SetTypePlacingRebar(nType);
		Rebar(n)->SetDataDefault(1);
		s->SetDataInitRebarDia();
		s->SetDataInitCombo();
		s->SetDataInit();
		s->ChangeViewControl();
	}

	std::vector<std::string> messages;
	Dlg* s = nullptr;
};

// The drawn length of every line and polyline of a drawing: changes when
// the preview is rebuilt from other values.
double GuardDrawnLength(CDavaro* pDom)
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

TEST(DeckGuardFenceRules, OutlineCornersGiveTheArrangementType)
{
	GuardProject p;
	Dlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	// Point 0 is not part of the outline; repeats and points on a straight
	// edge are no corners.
	struct Case
	{
		std::vector<CDPoint> pts;  // points 1 to 8
		int nCorners;
		int nType;
	} cases[] = {
	    // six corners, the last point repeated twice
	    {{{0, 0}, {0, 800}, {150, 900}, {250, 900}, {400, 800}, {400, 0}, {400, 0}, {400, 0}}, 6, 1},
	    // four corners: a rectangle with a point on its top edge and repeats
	    {{{0, 0}, {0, 800}, {200, 800}, {400, 800}, {400, 0}, {400, 0}, {400, 0}, {400, 0}}, 4, 4},
	    // eight corners
	    {{{0, 0}, {0, 300}, {100, 400}, {100, 800}, {300, 800}, {300, 400}, {400, 300}, {400, 0}}, 8, 3},
	    // five corners
	    {{{0, 0}, {0, 800}, {200, 1000}, {400, 800}, {400, 0}, {400, 0}, {400, 0}, {400, 0}}, 5, 0},
	};
	for (const Case& c : cases)
	{
		CDPoint pts[9];
		pts[0] = CDPoint(-999, -999);
		for (int i = 0; i < 8; ++i)
			pts[i + 1] = c.pts[i];
		const CDPointArray outline = s->ConvertGuardFenceData(pts);
		EXPECT_EQ(outline.GetSize(), c.nCorners);
		EXPECT_EQ(Dlg::GetBarPlacingType(outline), c.nType) << c.nCorners;
	}
}

TEST(DeckGuardFenceStep, OpensWithDefaultsOfEveryBarrierOnTheFirstVisit)
{
	GuardProject p;
	Dlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetCaption(), CString("방호벽 배근"));
	EXPECT_TRUE(s->IsValid());
	EXPECT_EQ(p.Entries(Dlg::IDC_COMBO_GUARDWALL), (std::vector<std::string>{"방호벽 1", "방호벽 2"}));
	for (long n = 0; n < 2; ++n)
	{
		const CGuardFenceRebar* r = p.Rebar(n);
		EXPECT_GT(r->GetConcPosition().GetSize(), 0) << n;
		EXPECT_EQ(r->GetTypePlacingRebar(), Dlg::GetBarPlacingType(r->GetConcPosition())) << n;
		EXPECT_EQ(r->GetFy(), 3000.0);
	}
	EXPECT_EQ(p.Text(Dlg::IDC_UNIT_FY), CString("MPa"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FY), CString("300"));
	EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FCK), CString("24"));
	// "기본값(&R)" on the visited step resets only the selected barrier.
	p.Rebar(0)->SetCover(77);
	p.Rebar(1)->SetCover(88);
	s->m_nGuardFence = 1;
	// The defaults change the project: it is marked modified.
	CDocument doc;
	p.std.m_pDoc = &doc;
	s->OnButtonRecommend();
	EXPECT_TRUE(doc.IsModified());
	p.std.m_pDoc = nullptr;
	EXPECT_EQ(p.Rebar(0)->GetCover(), 77.0);
	EXPECT_NE(p.Rebar(1)->GetCover(), 88.0);
}

TEST(DeckGuardFenceStep, MainGridsFollowTheTypeAndTheBarrier)
{
	GuardProject p;
	Dlg* s = p.Open();
	CGridCtrl& up = s->GetGrid();
	CGridCtrl& lo = s->GetGrid2();
	struct Case
	{
		long nGuard;
		int nType;
		std::vector<std::string> upper, lower;
	} cases[] = {
	    {1, 1, {"구분", "G2-1", "G2-2", "G2-3"}, {"구분", "LW", "H1"}},
	    {0, 2, {"구분", "G1-1", "G1-2", "G1-3"}, {"구분", "LW", "H1", "H2"}},
	    {0, 3, {"구분", "G1-1"}, {"구분", "H1", "H2"}},
	    {0, 5, {"구분", "G1-1", "G1-2", "G1-3", "G1-4"}, {"구분", "LW", "H1"}},
	    {0, 0, {"구분"}, {"구분", "LW"}},
	};
	for (const Case& c : cases)
	{
		p.UseType(c.nGuard, c.nType);
		EXPECT_EQ(GuardProject::Row(up, 0), c.upper) << c.nType;
		EXPECT_EQ(GuardProject::Row(lo, 0), c.lower) << c.nType;
		EXPECT_TRUE(p.Visible(Dlg::IDC_COMBO_FIRST));
		EXPECT_FALSE(p.Visible(Dlg::IDC_COMBO_SECOND));
		EXPECT_EQ(p.Text(Dlg::IDC_STATIC_FIRST), CString("주철근CTC"));
	}
	// The diameter cells show the record's names and are list cells.
	p.UseType(1, 1);
	EXPECT_EQ(up.GetTextMatrix(1, 1), p.Rebar(1)->GetTextMainBarDia(0));
	EXPECT_EQ(up.GetCellType(1, 3), 1);
}

TEST(DeckGuardFenceStep, CellEditsReachTheRecordAtOnce)
{
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(0, 2);
	CGuardFenceRebar* r = p.Rebar(0);
	r->SetMainRebarDia(1, 22);
	s->SetDataInit();
	// A name ending in 16 stores 16 whatever its letter; a text without a
	// size keeps the stored diameter.
	GuardProject::Type(s->GetGrid(), 1, 1, "X16");
	EXPECT_EQ(r->GetMainRebarDia(0), 16.0);
	GuardProject::Type(s->GetGrid(), 1, 2, "abc");
	EXPECT_EQ(r->GetMainRebarDia(1), 22.0);
	EXPECT_EQ(s->GetGrid().GetTextMatrix(1, 2), CString("D22"));
	// LW, H1, H2 by their columns; each edit rebuilds the section's bars.
	struct Edit
	{
		int nCol;
		const char* pszText;
		double (CGuardFenceRebar::*get)() const;
		double dStored;
	};
	const Edit edits[] = {{1, "310", &CGuardFenceRebar::GetWidthMainBarLower, 310.0},
	                      {2, "420", &CGuardFenceRebar::GetHeightMainBarLower, 420.0},
	                      {3, "530", &CGuardFenceRebar::GetHeightMainBarUpper, 530.0}};
	for (const Edit& e : edits)
	{
		const double dBefore = GuardDrawnLength(s->GetDavaro());
		GuardProject::Type(s->GetGrid2(), 1, e.nCol, e.pszText);
		EXPECT_EQ((r->*e.get)(), e.dStored) << e.pszText;
		EXPECT_NE(GuardDrawnLength(s->GetDavaro()), dBefore) << e.pszText;
	}
	// A negative length is refused and shown again from the record.
	p.messages.clear();
	GuardProject::Type(s->GetGrid2(), 1, 1, "-5");
	EXPECT_EQ(r->GetWidthMainBarLower(), 310.0);
	EXPECT_EQ(s->GetGrid2().GetTextMatrix(1, 1), CString("310"));
	EXPECT_EQ(p.messages, std::vector<std::string>{"0 이상의 숫자를 입력하세요."});
	// The spacing list.
	p.Pick(Dlg::IDC_COMBO_FIRST, 2);
	EXPECT_EQ(r->GetMainRebarCTC(), 150.0);
}

TEST(DeckGuardFenceStep, SegmentListsLengthenAndShorten)
{
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(0, 2);
	CGuardFenceRebar* r = p.Rebar(0);
	r->SetDistBarDimInfo(0, Make({{1, 100}, {2, 200}, {3, 300}, {4, 400}, {5, 500}}));
	p.SelectTab(Dlg::kTabDist);
	// The segment counts a person can choose are 1 to 10.
	EXPECT_EQ(p.Entries(Dlg::IDC_COMBO_FIRST),
	          (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
	EXPECT_EQ(s->GetCombo(Dlg::IDC_COMBO_FIRST).GetCurSel(), 4);
	EXPECT_EQ(GuardProject::Row(s->GetGrid(), 0), (std::vector<std::string>{"구분", "F1", "F2", "F3", "F4", "F5"}));
	p.Pick(Dlg::IDC_COMBO_FIRST, 1);
	EXPECT_EQ(Get(r->GetDistBarDimInfo(0)), (Segs{{1, 100}, {2, 200}}));
	p.Pick(Dlg::IDC_COMBO_FIRST, 3);
	EXPECT_EQ(Get(r->GetDistBarDimInfo(0)), (Segs{{1, 100}, {2, 200}, {0, 0}, {0, 0}}));
	EXPECT_EQ(s->GetGrid().GetColumnCount(), 5);
	// Typed counts and spacings; a negative count is refused.
	GuardProject::Type(s->GetGrid(), 1, 3, "6");
	GuardProject::Type(s->GetGrid(), 2, 3, "125");
	EXPECT_EQ(Get(r->GetDistBarDimInfo(0))[2], (std::pair<double, double>{6, 125}));
	GuardProject::Type(s->GetGrid(), 1, 3, "-1");
	EXPECT_EQ(Get(r->GetDistBarDimInfo(0))[2], (std::pair<double, double>{6, 125}));
	// The shear list the same way.
	p.SelectTab(Dlg::kTabShear);
	r->SetShearBarDimInfo(Make({{2, 150}, {3, 150}}));
	s->SetDataInit();
	p.Pick(Dlg::IDC_COMBO_FIRST, 2);
	EXPECT_EQ(Get(r->GetShearBarDimInfo()), (Segs{{2, 150}, {3, 150}, {0, 0}}));
	EXPECT_EQ(GuardProject::Row(s->GetGrid(), 0), (std::vector<std::string>{"구분", "S1", "S2", "S3"}));
}

TEST(DeckGuardFenceStep, TabsShowTheirListsByType)
{
	GuardProject p;
	Dlg* s = p.Open();
	struct Case
	{
		int nTab, nType;
		const char *pszFirst, *pszSecond, *pszThird;
		bool bUpper, bLower;
	} cases[] = {
	    {Dlg::kTabDist, 2, "측면구간수", "상부구간수", "철근직경", true, true},
	    {Dlg::kTabDist, 4, "측면구간수", "상부구간수", "철근직경", true, true},
	    {Dlg::kTabDist, 3, nullptr, nullptr, nullptr, false, false},
	    {Dlg::kTabDist, 1, "전면구간수", nullptr, "철근직경", true, false},
	    {Dlg::kTabShear, 4, nullptr, nullptr, nullptr, false, false},
	    {Dlg::kTabShear, 6, "전단구간수", "철근직경", nullptr, true, true},
	};
	for (const Case& c : cases)
	{
		p.SelectTab(c.nTab);
		p.UseType(0, c.nType);
		const std::pair<UINT, const char*> lists[] = {{Dlg::IDC_COMBO_FIRST, c.pszFirst},
		                                              {Dlg::IDC_COMBO_SECOND, c.pszSecond},
		                                              {Dlg::IDC_COMBO_THIRD, c.pszThird}};
		const UINT captions[] = {Dlg::IDC_STATIC_FIRST, Dlg::IDC_STATIC_SECOND, Dlg::IDC_STATIC_THIRD};
		for (int i = 0; i < 3; ++i)
		{
			EXPECT_EQ(p.Visible(lists[i].first), lists[i].second != nullptr) << c.nTab << c.nType << i;
			if (lists[i].second != nullptr)
			{
				EXPECT_EQ(p.Text(captions[i]), CString(lists[i].second)) << c.nTab << c.nType << i;
			}
		}
		EXPECT_EQ(p.Visible(Dlg::IDC_GRID_UPPER), c.bUpper) << c.nTab << c.nType;
		EXPECT_EQ(p.Visible(Dlg::IDC_GRID_LOWER), c.bLower) << c.nTab << c.nType;
	}
	// Type 4: upper "B", lower "U".
	p.SelectTab(Dlg::kTabDist);
	p.UseType(0, 4);
	p.Rebar(0)->SetDistBarDimInfo(0, Make({{2, 100}}));
	p.Rebar(0)->SetDistBarDimInfo(1, Make({{3, 150}, {1, 50}}));
	s->SetDataInit();
	EXPECT_EQ(GuardProject::Row(s->GetGrid2(), 0), (std::vector<std::string>{"구분", "U1", "U2"}));
	EXPECT_EQ(s->GetGrid2().GetTextMatrix(0, 1), CString("U1"));
	EXPECT_EQ(s->GetGrid().GetTextMatrix(0, 1), CString("B1"));
}

TEST(DeckGuardFenceStep, HiddenLowerGridStillWritesListOneOnSave)
{
	// The step's rule for types without a lower distribution grid: SECOND
	// shows "1" and saving writes list 1 as one segment read from the
	// hidden grid, (0, 0) for a column it does not have.
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(0, 1);
	p.Rebar(0)->SetDistBarDimInfo(1, CDPointArray());
	p.SelectTab(Dlg::kTabDist);
	EXPECT_EQ(s->GetCombo(Dlg::IDC_COMBO_SECOND).GetCurSel(), 0);
	s->SetDataSave();
	EXPECT_EQ(Get(p.Rebar(0)->GetDistBarDimInfo(1)), (Segs{{0, 0}}));
}

TEST(DeckGuardFenceStep, ShearKindAndSetsFromTheLowerGrid)
{
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(0, 1);
	p.SelectTab(Dlg::kTabShear);
	CGridCtrl& lo = s->GetGrid2();
	EXPECT_EQ(GuardProject::Row(lo, 0), (std::vector<std::string>{"주철근간격 개수", "전단철근 종류"}));
	EXPECT_EQ(lo.GetFixedColumnCount(), 0);
	EXPECT_EQ(lo.GetColumnWidth(0), 100);
	EXPECT_EQ(lo.GetUserComboDialog(1, 1), &s->GetShearTypeDlg());
	GuardProject::Type(lo, 1, 0, "3");
	p.PopupWrites(1, 1, "2");
	EXPECT_EQ(p.Rebar(0)->GetCntMainBarSet(), 3);
	EXPECT_EQ(p.Rebar(0)->GetTypeShearBar(), 2);
	for (const char* bad : {"4", "0", "x"})
	{
		p.messages.clear();
		p.PopupWrites(1, 1, bad);
		EXPECT_EQ(p.Rebar(0)->GetTypeShearBar(), 2) << bad;
		EXPECT_EQ(lo.GetTextMatrix(1, 1), CString("2")) << bad;
		EXPECT_EQ(p.messages.size(), 1u) << bad;
	}
	// The diameter list of the shear tab.
	p.Pick(Dlg::IDC_COMBO_SECOND, 3);
	EXPECT_EQ(p.Rebar(0)->GetShearRebarDia(), 22.0);
}

TEST(DeckGuardFenceStep, StrengthsInMegapascalAndTheBarLetter)
{
	GuardProject p;
	Dlg* s = p.Open();
	CGuardFenceRebar* r = p.Rebar(0);
	p.Enter(Dlg::IDC_EDIT_FY, "400");
	EXPECT_EQ(r->GetFy(), 4000.0);
	EXPECT_EQ(std::string((LPCTSTR)s->GetDiaNames()[0]), "H13");
	EXPECT_EQ(s->GetGrid().GetTextMatrix(1, 1).Left(1), CString("H"));
	p.Enter(Dlg::IDC_EDIT_FY, "300");
	EXPECT_EQ(r->GetFy(), 3000.0);
	EXPECT_EQ(std::string((LPCTSTR)s->GetDiaNames()[0]), "D13");
	EXPECT_EQ(std::string((LPCTSTR)s->GetDiaNames()[7]), "D35");
	EXPECT_EQ(s->GetGrid().GetTextMatrix(1, 1).Left(1), CString("D"));
	p.Enter(Dlg::IDC_EDIT_FCK, "27");
	EXPECT_EQ(r->GetFck(), 270.0);
	p.Enter(Dlg::IDC_EDIT_COVER, "45");
	EXPECT_EQ(r->GetCover(), 45.0);
	// 0, negative values and text with no number change nothing: each is
	// told and the edit shows the stored value again (Fy, fck in MPa).
	size_t nTold = 0;
	AfxSetMessageBoxHandler([&nTold](const CString&, const CString&, UINT) {
		++nTold;
		return IDOK;
	});
	for (const char* bad : {"0", "-30", "abc", ""})
	{
		nTold = 0;
		p.Enter(Dlg::IDC_EDIT_COVER, bad);
		p.Enter(Dlg::IDC_EDIT_FY, bad);
		p.Enter(Dlg::IDC_EDIT_FCK, bad);
		EXPECT_EQ(r->GetCover(), 45.0) << bad;
		EXPECT_EQ(r->GetFy(), 3000.0) << bad;
		EXPECT_EQ(r->GetFck(), 270.0) << bad;
		EXPECT_EQ(nTold, 3u) << bad;
		EXPECT_EQ(p.Text(Dlg::IDC_EDIT_COVER), CString("45")) << bad;
		EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FY), CString("300")) << bad;
		EXPECT_EQ(p.Text(Dlg::IDC_EDIT_FCK), CString("27")) << bad;
	}
	AfxSetMessageBoxHandler(nullptr);
}

TEST(DeckGuardFenceStep, TypePopupRefusesATypeThatDoesNotFit)
{
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(0, 1);
	CGuardFenceRebar* r = p.Rebar(0);
	r->SetCover(99);
	CGuardFenceRebarTypeDlg& dlg = s->GetTypeDlg();
	// Type 3 from type 1: refused, the popup left with Cancel, nothing changes.
	QTimer::singleShot(0, [&] {
		dlg.CheckDlgButton(13558, 1);
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		if (dlg.GetSafeHwnd() != nullptr)
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	});
	p.messages.clear();
	s->SendMessage(WM_COMMAND, MAKELONG(Dlg::IDC_BUTTON_BARPLACE_TYPE, BN_CLICKED), 0);
	EXPECT_EQ(p.messages, std::vector<std::string>{"선택할수 없는 타입입니다."});
	EXPECT_EQ(r->GetTypePlacingRebar(), 1);
	EXPECT_EQ(r->GetCover(), 99.0);
	// Type 2: taken with its defaults; the grids follow.
	QTimer::singleShot(0, [&] {
		dlg.CheckDlgButton(13559, 1);
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	s->SendMessage(WM_COMMAND, MAKELONG(Dlg::IDC_BUTTON_BARPLACE_TYPE, BN_CLICKED), 0);
	EXPECT_EQ(r->GetTypePlacingRebar(), 2);
	EXPECT_NE(r->GetCover(), 99.0);
	EXPECT_EQ(GuardProject::Row(s->GetGrid2(), 0), (std::vector<std::string>{"구분", "LW", "H1", "H2"}));
}

TEST(DeckGuardFenceStep, PreviewDrawsTheSectionAndMarksTheFocusedColumn)
{
	GuardProject p;
	Dlg* s = p.Open();
	CDavaro* pDom = s->GetDavaro();
	ASSERT_NE(pDom, nullptr);
	EXPECT_EQ(pDom->GetScaleDim(), 10.0);
	EXPECT_FALSE(pDom->GetObjectList(ETT_LINE).empty() && pDom->GetObjectList(ETT_POLYLINE).empty());
	// The focused column's header names the drawing element to mark.
	p.UseType(0, 1);
	s->GetGrid2().SetFocusCell(1, 1);
	NM_GRIDVIEW nm;
	nm.iRow = 1;
	nm.iColumn = 1;
	LRESULT r = 0;
	s->OnCellChangedSecondGrid(&nm.hdr, &r);
	EXPECT_EQ(s->GetGrid2().GetTextMatrix(0, 1), CString("LW"));
	int nMarked = 0, nOther = 0;
	for (CDrawObject* o : pDom->GetObjectList(ETT_TEXT))
	{
		const auto* t = static_cast<CObText*>(o);
		if (t->m_bHighlight)
			(t->m_sText == "LW" ? nMarked : nOther) += 1;
	}
	EXPECT_GT(nMarked, 0);
	EXPECT_EQ(nOther, 0);
}

TEST(DeckGuardFenceStep, BridgeWithoutBarriersShowsAnEmptyStep)
{
	GuardProject p(true);
	Dlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->GetCombo(Dlg::IDC_COMBO_GUARDWALL).GetCount(), 0);
	EXPECT_FALSE(s->GetDlgItem(Dlg::IDC_EDIT_FY)->IsWindowEnabled());
	EXPECT_FALSE(s->GetDlgItem(Dlg::IDC_BUTTON_BARPLACE_TYPE)->IsWindowEnabled());
	EXPECT_EQ(s->GetGrid().GetRowCount(), 0);
	EXPECT_EQ(s->GetGrid2().GetRowCount(), 0);
	EXPECT_TRUE(s->GetDavaro()->GetObjectList(ETT_LINE).empty());
	// Every entry point stays quiet.
	p.Enter(Dlg::IDC_EDIT_FY, "400");
	p.SelectTab(Dlg::kTabDist);
	p.Pick(Dlg::IDC_COMBO_FIRST, 2);
	s->SendMessage(WM_COMMAND, MAKELONG(Dlg::IDC_BUTTON_BARPLACE_TYPE, BN_CLICKED), 0);
	s->OnButtonApply();
	s->OnButtonRecommend();
	EXPECT_TRUE(p.messages.empty());
}

TEST(DeckGuardFenceStep, ScreenshotShowsTheGridsAndTheSection)
{
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(1, 1);
	QWidget* w = s->GetSafeHwnd();
	w->resize(w->sizeHint().expandedTo(QSize(900, 420)));
	w->show();
	const QImage shot = w->grab().toImage();
	// Pictures for a look by eye, only where the run asks for them.
	const char* pszShots = std::getenv("VELMO_SCREENSHOT_DIR");
	if (pszShots != nullptr)
		shot.save(QString(pszShots) + "/rkb-guard-fence.png");
	// A data cell of the lower grid in the grids' colour.
	QWidget* g = s->GetGrid2().GetSafeHwnd();
	ASSERT_NE(g, nullptr);
	const QImage cells = g->grab().toImage();
	int nCellColour = 0;
	for (int y = 0; y < cells.height(); y += 2)
		for (int x = 0; x < cells.width(); x += 2)
			if (cells.pixelColor(x, y) == QColor(225, 250, 250))
				++nCellColour;
	EXPECT_GT(nCellColour, 20);
	// The view has drawn the section.
	const QImage view = p.view.grab().toImage();
	bool bInk = false;
	const QColor bg = view.pixelColor(0, 0);
	for (int y = 0; y < view.height() && !bInk; y += 3)
		for (int x = 0; x < view.width() && !bInk; x += 3)
			bInk = view.pixelColor(x, y) != bg;
	EXPECT_TRUE(bInk);
	if (pszShots != nullptr)
		view.save(QString(pszShots) + "/rkb-guard-fence-view.png");
}

TEST(DeckGuardFenceStep, SavedProjectKeepsTheBarrierEditsAndTheBox)
{
	GuardProject p;
	Dlg* s = p.Open();
	p.UseType(1, 2);
	p.Enter(Dlg::IDC_EDIT_COVER, "55");
	GuardProject::Type(s->GetGrid2(), 1, 3, "640");
	s->CheckDlgButton(Dlg::IDC_CHECK_PLUS_TO_SLAB, 1);
	s->OnButtonApply();
	EXPECT_EQ(p.Deck()->m_bGuardWallOneBody, 1);
	const std::vector<BYTE> root = velmo_test::StoreRoot(p.data);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) {
		p.Deck()->Serialize(ar);
		p.std.Serialize(ar);
	});

	GuardProject t;
	velmo_test::LoadRoot(t.data, root);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) {
		t.Deck()->Serialize(ar);
		t.std.Serialize(ar);
	});
	const CGuardFenceRebar* e = t.Rebar(1);
	EXPECT_EQ(e->GetTypePlacingRebar(), 2);
	EXPECT_EQ(e->GetCover(), 55.0);
	EXPECT_EQ(e->GetHeightMainBarUpper(), 640.0);
	EXPECT_EQ(t.Deck()->m_bGuardWallOneBody, 1);
	EXPECT_TRUE(t.std.GetDlgOfMenuID(30065)->IsUsedFlag());
	// Reopened, the visited step keeps the values and ticks the box.
	Dlg* u = t.Open();
	u->m_nGuardFence = 1;
	u->SetDataInit();
	EXPECT_EQ(t.Text(Dlg::IDC_EDIT_COVER), CString("55"));
	EXPECT_EQ(u->IsDlgButtonChecked(Dlg::IDC_CHECK_PLUS_TO_SLAB), 1u);
}
TEST(DeckGuardFenceStep, ApplyRemakesTheScheduleByTheOption)
{
	for (const deck_step_test::ScheduleRuleCase& c : deck_step_test::kScheduleRuleCases)
	{
		SCOPED_TRACE(testing::Message() << c.bOption << c.bScheduleUsed);
		GuardProject p;
		Dlg* s = p.Open();
		ASSERT_NE(s, nullptr);
		p.Deck()->m_bAutoRebarJewon = c.bOption;
		p.std.GetDlgOfMenuID(30068)->SetUsedFlag(c.bScheduleUsed);
		deck_step_test::AddHandMadeRebar(p.Deck()->m_arrRebarJewonGuard, 0);
		s->OnButtonApply();
		EXPECT_EQ(deck_step_test::HasHandMadeRebar(p.Deck()->m_arrRebarJewonGuard), !c.bRemade);
	}
}
}  // namespace deck_guard_fence
