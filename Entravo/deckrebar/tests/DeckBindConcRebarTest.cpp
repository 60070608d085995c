// The confining-concrete rebar step on the TU bridge: its grids, the
// refusal of bad values, the regeneration after an edit, the focus names of
// the cross section, the girder lines of the alignment set, save and reopen.
#include "DeckBindConcProject.h"
#include "DeckRebarStepProject.h"

#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfoApp.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace deck_bind_conc
{
namespace
{
// Names of the alignment set's lines, in order.
std::vector<std::string> LineNames(CDataManage& data)
{
	std::vector<std::string> v;
	CLineInfoApp* pApp = data.GetLineInfoApp();
	for (long i = 0; i < pApp->GetLinesu(); ++i)
		v.emplace_back((LPCTSTR)pApp->GetLine(i)->GetNameLineEach());
	return v;
}
}  // namespace

TEST(deck_bind_conc, OpensOnTUBridgesOnlyAndNextSkipsItElsewhere)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	EXPECT_TRUE(s->IsValid());
	ASSERT_NE(s->GetWindow(), nullptr);
	EXPECT_EQ(s->GetWindow()->windowTitle().toStdString(), "구속콘크리트 배근");
	EXPECT_EQ(s->GetTabCount(), 4);
	const char* tabs[] = {"평면", "종단면", "횡단면", "헌치"};
	for (long i = 0; i < 4; ++i)
		EXPECT_STREQ((LPCTSTR)s->GetTabTitle(i), tabs[i]);
	EXPECT_TRUE(s->GetTabTitle(4).IsEmpty());

	deck_rebar_project::DeckRebarProject plate;
	CGeneralBaseDlg* pPlate = plate.std.GetDlgOfMenuID(30063);
	ASSERT_NE(pPlate, nullptr);
	EXPECT_FALSE(pPlate->IsValid());
	CGeneralBaseDlg* pBefore = plate.Open<CGeneralBaseDlg>(30062);
	ASSERT_NE(pBefore, nullptr);
	plate.Click(pBefore, 50002);
	CGeneralBaseDlg* pNext = plate.std.GetCurruntDlg();
	ASSERT_NE(pNext, nullptr);
	EXPECT_GT(pNext->GetMenuID(), 30063u);
}

TEST(deck_bind_conc, DefaultsFillTheBasicGridAndTheLayout)
{
	BindConcProject p;
	CRimvoDataTU* tu = p.TU();
	tu->m_dCTCBasic = 321;
	tu->m_nDivJong = 3;
	tu->m_dLengthHunch = 1;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	s->SetDataDefault();
	s->SetDataInit();
	struct Expect
	{
		double dValue;
		double dDefault;
	};
	const Expect values[] = {
	    {double(tu->m_nQtyAnchor), 2},  {tu->m_dCTCBasic, 200},      {tu->m_dWidthAnchor, 180},
	    {tu->m_dHeightAnchor, 32},      {tu->m_dDistAnchor, 600},     {tu->m_dCoverUp, 70},
	    {tu->m_dCoverDn, 70},           {tu->m_dCoverSd, 70},         {tu->m_dCoverEnd, 50},
	    {tu->m_dCoverHunch, 40},        {tu->m_dDiaStrup, 13},        {tu->m_dDiaStrupEnd, 13},
	    {tu->m_dDiaAnchor, 13},         {tu->m_dDiaSabogang, 13},     {tu->m_dDiaJongUp, 16},
	    {tu->m_dDiaJongDn, 16},         {tu->m_dDiaJongSd, 16},       {tu->m_dDiaJongCorner, 16},
	    {tu->m_dLengthEndZone, 800},    {double(tu->m_nDivJong), 8},  {double(tu->m_nQtySabogang), 10},
	    {tu->m_dDiaHunch, 16},          {double(tu->m_nQtyHunch), 9}, {tu->m_dLengthHunch, 460},
	    {tu->m_dCTCHunch, 100}};
	for (size_t i = 0; i < std::size(values); ++i)
		EXPECT_EQ(values[i].dValue, values[i].dDefault) << "field " << i;

	CGridCtrlMng& g = s->GetGridBasic();
	ASSERT_EQ(g.GetRowCount(), 6);
	ASSERT_EQ(g.GetColumnCount(), 12);
	EXPECT_EQ(g.GetTextMatrix(0, 0), CString("앵커철근제원"));
	EXPECT_EQ(g.GetTextMatrix(0, 11), CString("헌치보강철근제원"));
	EXPECT_EQ(g.GetTextMatrix(2, 8), CString("종방향분할수(E)"));
	EXPECT_EQ(g.GetTextMatrix(1, 1), CString("2"));
	EXPECT_EQ(g.GetTextMatrix(2, 9), CString("8"));
	EXPECT_EQ(g.GetTextMatrix(1, 5).Right(2), CString("13"));
	EXPECT_EQ(g.GetColumnWidth(0), 100);
	EXPECT_EQ(g.GetColumnWidth(1), 50);
	EXPECT_EQ(g.GetColumnWidth(4), 80);
	EXPECT_EQ(g.GetColumnWidth(10), 100);
	// Labels and value-less cells are read-only and tinted; values are not.
	for (auto [r, c] : {std::pair{1, 0}, {5, 5}, {4, 9}, {5, 11}, {3, 6}})
	{
		EXPECT_TRUE(g.GetItemState(r, c) & GVIS_READONLY) << r << "," << c;
		EXPECT_EQ(g.GetItemBkColour(r, c), RGB(255, 242, 200)) << r << "," << c;
	}
	EXPECT_FALSE(g.GetItemState(3, 11) & GVIS_READONLY);

	// The layout was regenerated along the girder lines.
	for (long gi = 0; gi < 4; ++gi)
		EXPECT_GT(tu->m_arrDimJong[gi].GetSize(), 0) << gi;
	EXPECT_GT(tu->m_tvArrPlanMain[0].GetSize(), 0);
}

TEST(deck_bind_conc, PlacementGridTotalsCountsAndLength)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	CRimvoDataTU* tu = p.TU();
	tu->m_dCoverEnd = 50;
	for (long gi = 0; gi < 4; ++gi)
		tu->m_arrDimJong[gi].RemoveAll();
	tu->m_arrDimJong[0].Add(CDPoint(3, 150));
	tu->m_arrDimJong[0].Add(CDPoint(2, 200));
	tu->m_arrDimJong[2].Add(CDPoint(4, 1250));
	s->SetDataInit();
	CGridCtrlMng& g = s->GetGridJong();
	ASSERT_EQ(g.GetRowCount(), 9);
	ASSERT_EQ(g.GetColumnCount(), 7);  // two zones at most
	EXPECT_EQ(g.GetTextMatrix(0, 3), CString("구간1"));
	EXPECT_EQ(g.GetTextMatrix(0, 6), CString("합계"));
	EXPECT_EQ(g.GetTextMatrix(1, 0), CString("G1\n"));
	EXPECT_EQ(g.GetTextMatrix(6, 1), CString("간격"));
	EXPECT_EQ(g.GetTextMatrix(1, 2), CString("1"));
	EXPECT_EQ(g.GetTextMatrix(2, 2), CString("50"));
	EXPECT_EQ(g.GetTextMatrix(1, 6), CString("7"));
	EXPECT_EQ(g.GetTextMatrix(2, 6), CString("950"));
	// One zone: the end cover and the total follow it at once.
	EXPECT_EQ(g.GetTextMatrix(6, 3), CString("1,250"));
	EXPECT_EQ(g.GetTextMatrix(5, 5), CString("6"));
	EXPECT_EQ(g.GetTextMatrix(6, 5), CString("5100"));
	// A girder without zones: both ends only.
	EXPECT_EQ(g.GetTextMatrix(3, 4), CString("2"));
	EXPECT_EQ(g.GetItemBkColour(6, 5), RGB(255, 242, 200));
	EXPECT_TRUE(g.GetItemState(2, 3) & GVIS_READONLY);
}

TEST(deck_bind_conc, TypedValuesAreCheckedSavedAndRegenerated)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	CRimvoDataTU* tu = p.TU();
	CGridCtrlMng& g = s->GetGridBasic();
	struct Case
	{
		int nRow, nCol;
		const char* text;
		double CRimvoDataTU::*pDouble;
		long CRimvoDataTU::*pLong;
		double dExpected;
	};
	const Case cases[] = {
	    {2, 1, "250", &CRimvoDataTU::m_dCTCBasic, nullptr, 250},
	    {2, 1, "-5", &CRimvoDataTU::m_dCTCBasic, nullptr, 250},      // below 0
	    {2, 1, "0", &CRimvoDataTU::m_dCTCBasic, nullptr, 250},       // the layout divides by it
	    {2, 1, "abc", &CRimvoDataTU::m_dCTCBasic, nullptr, 250},     // no number
	    {5, 1, "700", &CRimvoDataTU::m_dDistAnchor, nullptr, 700},
	    {3, 3, "800", &CRimvoDataTU::m_dCoverSd, nullptr, 70},       // half of b = 1,600
	    {3, 3, "90", &CRimvoDataTU::m_dCoverSd, nullptr, 90},
	    {2, 9, "0", nullptr, &CRimvoDataTU::m_nDivJong, 8},          // E at least 1
	    {2, 9, "2.5", nullptr, &CRimvoDataTU::m_nDivJong, 8},
	    {2, 9, "6", nullptr, &CRimvoDataTU::m_nDivJong, 6},
	    {1, 1, "3", nullptr, &CRimvoDataTU::m_nQtyAnchor, 3},
	    {3, 9, "-1", nullptr, &CRimvoDataTU::m_nQtySabogang, 10},
	    {1, 7, "H19", &CRimvoDataTU::m_dDiaJongUp, nullptr, 19},
	    {1, 7, "H", &CRimvoDataTU::m_dDiaJongUp, nullptr, 19},
	    {3, 11, "-460", &CRimvoDataTU::m_dLengthHunch, nullptr, 460},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		BindConcProject::Type(g, c.nRow, c.nCol, c.text);
		const double d = c.pDouble ? tu->*c.pDouble : double(tu->*c.pLong);
		EXPECT_EQ(d, c.dExpected);
	}
	// The refused text shows the stored value again.
	EXPECT_EQ(g.GetTextMatrix(3, 11), CString("460"));
	// The new basic spacing reached the layout at once.
	bool bSpacing250 = false;
	for (long i = 0; i < tu->m_arrDimJong[0].GetSize(); ++i)
		bSpacing250 |= tu->m_arrDimJong[0].GetAt(i).y == 250.0;
	EXPECT_TRUE(bSpacing250);
	bool bShown250 = false;
	CGridCtrlMng& jong = s->GetGridJong();
	for (int c = 3; c < jong.GetColumnCount() - 2; ++c)
		bShown250 |= jong.GetTextMatrix(2, c) == CString("250");
	EXPECT_TRUE(bShown250);

	// The cross section is drawn again from the new side cover and E.
	s->OnSelChangedTab(2);
	BindConcProject::Type(g, 3, 3, "100");
	BindConcProject::Type(g, 2, 9, "7");
	EXPECT_EQ(s->GetCursorName(2, 9), CString("E@200"));
	EXPECT_GT(p.Drawing()->STMakeCursor("E@200"), 0);
}

TEST(deck_bind_conc, FocusNamesOfTheCrossSection)
{
	BindConcProject p;
	p.Bridge()->m_dWidthBindConc = 940;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	p.TU()->m_dCoverSd = 70;
	p.TU()->m_nDivJong = 8;
	struct Cursor
	{
		long nRow, nCol;
		const char* name;
	};
	const Cursor cursors[] = {{3, 0, "Aw"}, {4, 1, "Ah"}, {5, 0, "Ad"}, {1, 2, "Uc"}, {2, 3, "Dc"}, {3, 2, "Sc"},
	                          {5, 3, "Hc"}, {3, 10, "Hd"}, {2, 8, "E@100"}, {2, 9, "E@100"}, {1, 1, ""}, {4, 3, ""}};
	for (const Cursor& c : cursors)
		EXPECT_STREQ((LPCTSTR)s->GetCursorName(c.nRow, c.nCol), c.name) << c.nRow << "," << c.nCol;
	p.TU()->m_nDivJong = 3;
	p.Bridge()->m_dWidthBindConc = 3140;
	EXPECT_STREQ((LPCTSTR)s->GetCursorName(2, 9), "E@1,000");

	for (const char* name : {"Aw", "Ah", "Ad", "Uc", "Dc", "Sc", "Hc", "Hd", "E@100"})
		EXPECT_TRUE(s->IsFocusItem(name)) << name;
	EXPECT_FALSE(s->IsFocusItem("Xy"));

	struct Focus
	{
		const char* name;
		int nRow, nCol;
	};
	CGridCtrlMng& g = s->GetGridBasic();
	for (const Focus& f : {Focus{"Ad", 5, 1}, Focus{"E@100", 2, 9}, Focus{"Hd", 3, 11}, Focus{"Uc", 1, 3}})
	{
		g.EndEdit(FALSE);
		s->SetFocusItem(f.name);
		EXPECT_EQ(g.GetFocusCell().row, f.nRow) << f.name;
		EXPECT_EQ(g.GetFocusCell().col, f.nCol) << f.name;
		EXPECT_TRUE(g.IsEditing()) << f.name;
	}
	g.EndEdit(FALSE);
	g.SetFocusCell(1, 1);
	s->SetFocusItem("xyz");  // none of A, H, c, E: nothing moves
	EXPECT_EQ(g.GetFocusCell().row, 1);
	EXPECT_FALSE(g.IsEditing());

	// On the cross-section tab the cell's dimension is highlighted: the
	// focus on (2, 8) marks "E@100" and nothing else.
	p.TU()->m_nDivJong = 8;
	p.Bridge()->m_dWidthBindConc = 940;
	s->OnSelChangedTab(2);
	s->OnCursorChange(2, 8);
	int nMarked = 0, nOther = 0;
	for (CDrawObject* o : p.Drawing()->GetObjectList(ETT_TEXT))
	{
		const auto* t = static_cast<CObText*>(o);
		if (t->m_bHighlight)
			(t->m_sText == "E@100" ? nMarked : nOther) += 1;
	}
	EXPECT_GT(nMarked, 0);
	EXPECT_EQ(nOther, 0);
	EXPECT_GT(p.Drawing()->STMakeCursor("Ad"), 0);
}

TEST(deck_bind_conc, DefaultsReplaceOnlyTheGirderLines)
{
	BindConcProject p;
	CLineInfoApp* pApp = p.data.GetLineInfoApp();
	// A user line between the road and stale girder lines of other names.
	auto pUser = std::make_unique<CLineInfo>();
	pUser->CopyInputFrom(*pApp);
	pUser->SetNameLineEach("램프");
	pApp->AddLineInfo(std::move(pUser));
	auto pOld = std::make_unique<CLineInfo>();
	pOld->SetNameLineEach("G7");
	pApp->AddLineInfo(std::move(pOld));
	auto pKeep = std::make_unique<CLineInfo>();
	pKeep->SetNameLineEach("G1a");
	pApp->AddLineInfo(std::move(pKeep));

	CDeckBindConcRebarDlg* s = p.Open();  // first visit: defaults
	ASSERT_NE(s, nullptr);
	const std::vector<std::string> once = LineNames(p.data);
	s->SetDataDefault();
	const std::vector<std::string> twice = LineNames(p.data);
	const std::vector<std::string> expected = {"", "램프", "G1a", "G0", "G1", "G2", "G3"};
	EXPECT_EQ(once[1], "램프");
	EXPECT_EQ(twice, once);
	ASSERT_EQ(twice.size(), expected.size());
	for (size_t i = 1; i < expected.size(); ++i)
		EXPECT_EQ(twice[i], expected[i]);
	EXPECT_EQ(p.asked.size(), 0u);
	// Each girder line runs at its girder's offset from the road.
	for (long k = 0; k < 4; ++k)
	{
		const CLineInfo* pLine = pApp->GetLine(3 + k);
		const CDPoint pt = pLine->GetXyLine(pLine->GetStationBpLine() + 50000.0);
		EXPECT_NEAR(pApp->GetDisMatchVerticalByXy(pt), p.Bridge()->GetGirder(k)->m_dGirderCenter, 1e-6);
	}
	EXPECT_GT(p.TU()->m_tvArrPlanMain[3].GetSize(), 0);
}

TEST(deck_bind_conc, MissingGirderAlignmentLeavesTheSetAndSaysWhich)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	const std::vector<std::string> before = LineNames(p.data);
	p.Bridge()->GetGirder(2)->m_nLineNum = 40;
	p.asked.clear();
	s->SetDataDefault();
	EXPECT_EQ(LineNames(p.data), before);
	ASSERT_EQ(p.asked.size(), 1u);
	EXPECT_NE(p.asked[0].find("G3"), std::string::npos) << p.asked[0];
}

TEST(deck_bind_conc, EditsSurviveSaveAndReopen)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	CGridCtrlMng& g = s->GetGridBasic();
	BindConcProject::Type(g, 2, 1, "175");
	BindConcProject::Type(g, 2, 9, "5");
	BindConcProject::Type(g, 4, 11, "120");
	const std::vector<BYTE> bytes = velmo_test::StoreRoot(p.data);
	CDataManage reopened;
	velmo_test::LoadRoot(reopened, bytes);
	const CRimvoDataTU* tu = reopened.GetDeckDataTU();
	EXPECT_EQ(tu->m_dCTCBasic, 175);
	EXPECT_EQ(tu->m_nDivJong, 5);
	EXPECT_EQ(tu->m_dCTCHunch, 120);
	EXPECT_EQ(LineNames(reopened), LineNames(p.data));
}

TEST(deck_bind_conc, PreviewTitlesAndPlaces)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	auto titleAt = [&p](const char* psz, CDPoint& pt) {
		int n = 0;
		for (CDrawObject* o : p.Drawing()->GetObjectList(ETT_TEXT))
			if (const auto* t = static_cast<CObText*>(o); t->m_sText == psz)
			{
				pt = CDPoint(t->m_Pos.x, t->m_Pos.y);
				++n;
			}
		return n;
	};
	// The longitudinal sections stand one under the other, G1 on top.
	s->OnSelChangedTab(1);
	double yLast = 1e30;
	for (long g = 1; g <= 4; ++g)
	{
		CString sTitle;
		sTitle.Format("G%ld 종단면도", g);
		CDPoint pt;
		ASSERT_EQ(titleAt(sTitle, pt), 1) << g;
		EXPECT_LT(pt.y, yLast) << g;
		yLast = pt.y;
	}
	// The haunch details: the start left of the origin, the end right of it.
	s->OnSelChangedTab(3);
	CDPoint ptStt, ptEnd;
	ASSERT_EQ(titleAt("시점부", ptStt), 1);
	ASSERT_EQ(titleAt("종점부", ptEnd), 1);
	EXPECT_LT(ptStt.x, 0.0);
	EXPECT_GT(ptEnd.x, 0.0);
}

TEST(deck_bind_conc, ScreenshotAndPreviewTabs)
{
	BindConcProject p;
	CDeckBindConcRebarDlg* s = p.Open();
	ASSERT_NE(s, nullptr);
	const char* shots = std::getenv("VELMO_SCREENSHOT_DIR");
	for (long t = 0; t < 4; ++t)
	{
		s->OnSelChangedTab(t);
		EXPECT_GT(p.Drawing()->GetEttCount(), 0) << "tab " << t;
		if (shots != nullptr)
		{
			p.view.resize(1000, 700);
			p.view.ZoomAll();
			p.view.grab().toImage().save(QString(shots) + QString("/rkc-bind-conc-view-%1.png").arg(t));
		}
	}
	QWidget* w = s->GetWindow();
	ASSERT_NE(w, nullptr);
	w->show();
	w->resize(900, 560);
	QCoreApplication::processEvents();
	const QImage img = w->grab().toImage();
	if (shots != nullptr)
		img.save(QString(shots) + "/rkc-bind-conc-30063.png");
	// Every column of the basic grid is in sight: no value behind the
	// scroll bar.
	CGridCtrlMng& g = s->GetGridBasic();
	int nWidth = 0;
	for (int c = 0; c < g.GetColumnCount(); ++c)
		nWidth += g.GetColumnWidth(c);
	ASSERT_NE(g.GetSafeHwnd(), nullptr);
	EXPECT_LE(nWidth, g.GetSafeHwnd()->contentsRect().width());
	EXPECT_TRUE(QRect(QPoint(0, 0), w->size())
	                .contains(QRect(g.GetSafeHwnd()->mapTo(w, QPoint(0, 0)), g.GetSafeHwnd()->size())));
	int nLabel = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nLabel += img.pixel(x, y) == qRgb(255, 242, 200);
	EXPECT_GT(nLabel, 1000);
}
TEST(deck_bind_conc, ApplyRemakesTheTUScheduleByTheOption)
{
	// The confining-concrete schedule is made anew whole.
	for (const deck_step_test::ScheduleRuleCase& c : deck_step_test::kScheduleRuleCases)
	{
		SCOPED_TRACE(testing::Message() << c.bOption << c.bScheduleUsed);
		BindConcProject p;
		CDeckBindConcRebarDlg* s = p.Open();
		ASSERT_NE(s, nullptr);
		p.data.GetDeckData()->m_bAutoRebarJewon = c.bOption;
		p.std.GetDlgOfMenuID(30068)->SetUsedFlag(c.bScheduleUsed);
		deck_step_test::AddHandMadeRebar(p.TU()->m_arrRebarJewonTU, 5);
		s->OnButtonApply();
		EXPECT_EQ(deck_step_test::HasHandMadeRebar(p.TU()->m_arrRebarJewonTU), !c.bRemade);
		if (c.bRemade)
		{
			EXPECT_GT(p.TU()->m_arrRebarJewonTU.GetSize(), 0);
		}
	}
}
}  // namespace deck_bind_conc
