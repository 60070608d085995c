// Step 30006: the support stiffener table, its count rules, sorting, the
// copy to all supports with the mirrored end support, and the Bx with
// their stiffeners on every girder.
#include "Entravo/layout/tests/LayoutFixture.h"

#include "Entravo/layout/JijumStiffPositionDlg.h"
#include "VelmoData/crossmember/VStiff.h"

#include <mfc/AfxMessage.h>

#include <gtest/gtest.h>

using namespace layout_test;
using JijumFixture = StepFixture<CJijumStiffPositionDlg>;

namespace jijum_test_parts
{
// Column of the sixth distance. Distances start in column 2, so a count of n opens columns 2 to n
// + 1, and the largest count, 6, reaches column 7.
constexpr int kLastDist = 7;
}

using namespace jijum_test_parts;

// Rebuilds the expected stations from each girder's own support station and support angle, so the
// test checks the step's placing and not only its table.
TEST(JijumStiffPositionDlg, DefaultsAndTheBxOfEveryGirder)
{
	JijumFixture f(30006, {30000, 40000, 30000}, 2);
	CDararIzidurApp* b = f.Bridge();
	ASSERT_EQ(f.Grid().GetRowCount(), 5);
	EXPECT_EQ(f.Grid().GetColumnCount(), 10) << "two girders: outer sizes only";
	EXPECT_EQ(f.Row(1, 1, 9), (LayoutRow{"1", "0", "0", "0", "0", "0", "0", "200", "20"}));
	// Row r is support r - 1: column 1 is the count, columns 2 to 7 the distances, and 8 and 9
	// width and thickness. A pier starts with three stiffeners, an end support with one.
	EXPECT_EQ(f.Row(2, 1, 9), (LayoutRow{"3", "-200", "0", "200", "0", "0", "0", "200", "20"}));
	EXPECT_EQ(f.Row(4, 1, 9), (LayoutRow{"1", "0", "0", "0", "0", "0", "0", "200", "20"}));
	// A count of 1 opens only column 2, so the second distance is locked; the pier's count of 3
	// opens column 4 as well.
	EXPECT_TRUE(f.Grid().GetItemState(1, 3) & GVIS_READONLY);
	EXPECT_FALSE(f.Grid().GetItemState(2, 4) & GVIS_READONLY);
	for (long nG = -1; nG < b->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = b->GetGirder(nG);
		std::vector<double> want;
		// Supports are taken in order and pier distances ascending, because the finder's list is
		// compared index by index. Three spans give 1 + 3 + 3 + 1 = 8 stations.
		for (long j = 0; j <= 3; ++j)
		{
			const double s = pGir->GetStationOnJijum(j);
			const CDPoint d = pGir->GetAngleOnJijum(j);
			if (j == 0 || j == 3)
				want.push_back(pGir->GetStationOffset(s, d, 0.0));
			else
				for (double x : {-200.0, 0.0, 200.0})
					want.push_back(pGir->GetStationOffset(s, d, x));
		}
		const std::vector<double> got = f.Stations(nG, BX_JIJUMSTIFF);
		ASSERT_EQ(got.size(), want.size()) << nG;
		for (size_t i = 0; i < got.size(); ++i)
			EXPECT_NEAR(got[i], want[i], 1e-6) << nG << " " << i;
		CPlateBxFinder finder(pGir);
		for (CPlateBasicIndex* p = finder.GetBxFirst(BX_JIJUMSTIFF); p != nullptr; p = finder.GetBxNext())
		{
			ASSERT_NE(p->GetJijumStiff(), nullptr);
			EXPECT_EQ(p->GetJijumStiff()->m_dWidth[0], 200.0);
			EXPECT_EQ(p->GetJijumStiff()->m_dWidth[1], 200.0);
			EXPECT_EQ(p->GetJijumStiff()->m_dThick[1], 20.0);
			EXPECT_EQ(p->GetJijumStiff()->m_dGap[3], 0.0);
		}
	}
	EXPECT_EQ(b->GetQtyJijumStiff(1), 3);
	// The model counts supports and distances from 0: grid cell (r, c) is stored at [r - 1][c -
	// 2], so cell (2, 2) is [1][0].
	EXPECT_EQ(b->m_dJijumRowA[1][0], -200.0);
}

TEST(JijumStiffPositionDlg, OneSpanHasOneStiffenerAtEachSupport)
{
	// With one span both supports are ends, so no row gets the pier default of three.
	JijumFixture f(30006, {40000});
	EXPECT_EQ(f.Grid().GetRowCount(), 3);
	EXPECT_EQ(f.Row(1, 1, 2), (LayoutRow{"1", "0"}));
	EXPECT_EQ(f.Row(2, 1, 2), (LayoutRow{"1", "0"}));
	EXPECT_EQ(f.Stations(0, BX_JIJUMSTIFF).size(), 2u);
}

TEST(JijumStiffPositionDlg, APlateWithoutSizeOrAStiffenerOffItsGirderIsRefused)
{
	// Five girders are needed for columns 10 and 11, the inner girders' width and thickness.
	JijumFixture f(30006, {30000, 40000, 30000}, 5);
	CDararIzidurApp* b = f.Bridge();
	const LayoutRow start = f.Row(1, 1, 11), pier = f.Row(2, 1, 11);
	const size_t nBx = f.Stations(0, BX_JIJUMSTIFF).size();
	struct Case
	{
		int row, col;
		// The first four cases leave a pier plate without a size, outer and inner. The last two go
		// 5 m outwards: negative before the start support, positive past the end support.
		const char* text;
	} const refused[] = {{2, 8, "0"}, {2, 9, "-20"}, {2, 10, ""}, {2, 11, "0"}, {1, 2, "-5000"}, {4, 2, "5000"}};
	for (const Case& c : refused)
	{
		AfxClearRecordedMessages();
		f.SetCell(c.row, c.col, c.text);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.row << "," << c.col << " " << c.text;
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("지점보강재 위치"));
		// SetCell writes the text into the grid before the step is told, so the old text can only
		// be back if the step restored it.
		EXPECT_EQ(f.Row(1, 1, 11), start);
		EXPECT_EQ(f.Row(2, 1, 11), pier);
		EXPECT_EQ(f.Stations(0, BX_JIJUMSTIFF).size(), nBx);
		// Girder 2 is an inner girder and girder 0 an outer one, so both pairs of size columns are
		// checked in the model.
		EXPECT_EQ(b->GetGirder(2)->GetJijumVStiffByJijum(1, 0)->m_dWidth[0], 200.0);
		EXPECT_EQ(b->GetGirder(0)->GetJijumVStiffByJijum(1, 0)->m_dThick[0], 20.0);
		EXPECT_EQ(b->m_dJijumRowA[0][0], 0.0);
	}
	// Within the girder and with plates, edits are taken.
	AfxClearRecordedMessages();
	f.SetCell(2, 4, "300");
	f.SetCell(2, 9, "24");
	EXPECT_TRUE(AfxGetRecordedMessages().empty());
	EXPECT_EQ(b->m_dJijumRowA[1][2], 300.0);
	EXPECT_EQ(b->GetGirder(0)->GetJijumVStiffByJijum(1, 0)->m_dThick[0], 24.0);
}

TEST(JijumStiffPositionDlg, CountEditsAndSorting)
{
	JijumFixture f(30006, {30000, 40000, 30000}, 5);
	CDararIzidurApp* b = f.Bridge();
	ASSERT_EQ(f.Grid().GetColumnCount(), 12);
	const size_t nBefore = f.Stations(0, BX_JIJUMSTIFF).size();
	// Counts are held to 0 to 6: 9 becomes 6, and the -1 below becomes 0, which zeroes and locks
	// the rest of the row.
	f.SetCell(2, 1, "9");
	EXPECT_EQ(f.Grid().GetTextMatrix(2, 1), CString("6"));
	EXPECT_FALSE(f.Grid().GetItemState(2, kLastDist) & GVIS_READONLY);
	f.SetCell(2, 1, "-1");
	EXPECT_EQ(f.Row(2, 1, 11), (LayoutRow{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
	for (int c = 2; c <= 11; ++c)
		EXPECT_TRUE(f.Grid().GetItemState(2, c) & GVIS_READONLY) << c;
	// Only the pier's three default stiffeners go; those of the other supports stay.
	EXPECT_EQ(f.Stations(0, BX_JIJUMSTIFF).size(), nBefore - 3);
	EXPECT_EQ(b->GetQtyJijumStiff(1), 0);
	f.SetCell(2, 1, "2");
	EXPECT_EQ(f.Row(2, 8, 11), (LayoutRow{"200", "20", "200", "20"})) << "raised from 0: new sizes";
	f.SetCell(2, 8, "250");
	f.SetCell(2, 1, "3");
	EXPECT_EQ(f.Grid().GetTextMatrix(2, 8), CString("250")) << "raised from 2: sizes kept";

	// The model stores the distances ascending while the grid keeps the typed places until
	// SetDataInit reloads it. Sorting the grid between these edits would move the largest value to
	// column 4, where the third edit would overwrite it.
	f.SetCell(2, 2, "200");
	f.SetCell(2, 3, "-200");
	f.SetCell(2, 4, "0");
	EXPECT_EQ(b->m_dJijumRowA[1][0], -200.0);
	EXPECT_EQ(b->m_dJijumRowA[1][1], 0.0);
	EXPECT_EQ(b->m_dJijumRowA[1][2], 200.0);
	f.pStep->SetDataInit();
	EXPECT_EQ(f.Row(2, 2, 4), (LayoutRow{"-200", "0", "200"}));
	EXPECT_EQ(f.Grid().GetTextMatrix(2, 8), CString("250"));
	// The inner girders take the last two columns.
	f.SetCell(2, 10, "300");
	CPlateBxFinder inner(b->GetGirder(2));
	CPlateBasicIndex* pIn = inner.GetBxFirst(BX_JIJUMSTIFF);
	// The first Bx is the single stiffener of the start support; the next one is the pier's first,
	// whose size was edited.
	pIn = inner.GetBxNext();
	ASSERT_NE(pIn, nullptr);
	EXPECT_EQ(pIn->GetJijumStiff()->m_dWidth[0], 300.0);
	CPlateBxFinder outer(b->GetGirder(4));
	outer.GetBxFirst(BX_JIJUMSTIFF);
	EXPECT_EQ(outer.GetBxNext()->GetJijumStiff()->m_dWidth[0], 250.0);
}

TEST(JijumStiffPositionDlg, SameForAllSupportsMirrorsTheEndSupport)
{
	JijumFixture f(30006, {30000, 40000, 40000, 30000});
	struct Case
	{
		int nBase;
		const char* a;
		const char* b;
		LayoutRow want[5];
	} cases[] = {
	    {3, "-200", "300", {{"-200", "300"}, {"-200", "300"}, {"-200", "300"}, {"-200", "300"}, {"-300", "200"}}},
	    {1, "100", "150", {{"100", "150"}, {"100", "150"}, {"100", "150"}, {"100", "150"}, {"-150", "-100"}}},
	};
	// The end support gets the distances negated and in reverse order, so that they stay
	// ascending: -200, 300 becomes -300, 200, and 100, 150 becomes -150, -100. Distances pointing
	// into the girder at the start thus point into it at the end.
	for (const Case& c : cases)
	{
		f.SetCell(c.nBase, 1, "2");
		// The larger distance is typed first, so the expected rows also show that the copy sorts.
		f.SetCell(c.nBase, 2, c.b);
		f.SetCell(c.nBase, 3, c.a);
		// The focused row chooses the support that is copied.
		f.Grid().SetFocusCell(c.nBase, 2);
		AfxClearRecordedMessages();
		f.Click(CJijumStiffPositionDlg::IDC_BUTTON_SAMEALL);
		ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
		EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("모든지점 동일적용"));
		for (int r = 1; r <= 5; ++r)
		{
			EXPECT_EQ(f.Row(r, 2, 3), c.want[r - 1]) << c.nBase << " row " << r;
			EXPECT_EQ(f.Grid().GetTextMatrix(r, 1), CString("2"));
		}
	}
	// The messages are cleared in each round, so this is the question of the last case, whose base
	// is the first support.
	CString ask = AfxGetRecordedMessages()[0].text;
	EXPECT_EQ(ask, CString("  A1번 기준으로 동일적용을 합니다. \n    계속하시겠습니까?"));
}

TEST(JijumStiffPositionDlg, ACopyThatWouldPutAStiffenerOffAGirderIsRefused)
{
	// Over a pier the girder runs on both sides, so 3 m is a distance the
	// pier takes; at the abutments it lies beyond the girder's end.
	JijumFixture f(30006, {30000, 40000, 30000});
	CDararIzidurApp* b = f.Bridge();
	f.SetCell(2, 1, "2");
	f.SetCell(2, 2, "-3000");
	f.SetCell(2, 3, "3000");
	// The pier must have taken the 3 m, or the copy below would have nothing to refuse.
	ASSERT_EQ(b->m_dJijumRowA[1][0], -3000.0);
	const LayoutRow start = f.Row(1, 1, 9), pier = f.Row(2, 1, 9), end = f.Row(4, 1, 9);
	const std::vector<double> before = f.Stations(0, BX_JIJUMSTIFF);
	f.Grid().SetFocusCell(2, 2);
	AfxClearRecordedMessages();
	f.Click(CJijumStiffPositionDlg::IDC_BUTTON_SAMEALL);
	const auto v = AfxGetRecordedMessages();
	ASSERT_EQ(v.size(), 2u) << "the question, then the refusal";
	EXPECT_EQ(v[1].caption, CString("지점보강재 위치"));
	EXPECT_EQ(f.Row(1, 1, 9), start);
	EXPECT_EQ(f.Row(2, 1, 9), pier);
	EXPECT_EQ(f.Row(4, 1, 9), end);
	EXPECT_EQ(f.Stations(0, BX_JIJUMSTIFF), before);
	// The refusal must come before any support is changed: a partly done copy would leave the
	// pier's count of 2 here.
	EXPECT_EQ(b->GetQtyJijumStiff(0), 1);
	for (long nG = -1; nG < b->GetGirdersu(); ++nG)
		for (double s : f.Stations(nG, BX_JIJUMSTIFF))
		{
			EXPECT_GT(s, b->GetGirder(nG)->GetSSS(OFF_STT_GIRDER)) << nG;
			EXPECT_LT(s, b->GetGirder(nG)->GetSSS(OFF_END_GIRDER)) << nG;
		}
}

TEST(JijumStiffPositionDlg, InnerColumnsWithoutAStiffenerOnGirderOne)
{
	// Four girders give two inner ones, so the inner size columns exist.
	JijumFixture f(30006, {30000, 30000}, 4);
	CDararIzidurApp* b = f.Bridge();
	// Girder 1 loses its stiffeners at support 1 (a bridge edited elsewhere).
	CPlateGirderApp* pG1 = b->GetGirder(1);
	CPtrList none;
	CDWordArray keep;
	// The empty list takes the stiffeners from girder 1 in the model only; the grid shows it after
	// SetDataInit.
	pG1->PressBxList(none, BX_JIJUMSTIFF, &keep);
	f.pStep->SetDataInit();
	// The inner sizes are read from girder 1, so they show 0 and are locked, while the outer sizes
	// stay open.
	EXPECT_EQ(f.Row(2, 10, 11), (LayoutRow{"0", "0"}));
	EXPECT_TRUE(f.Grid().GetItemState(2, 10) & GVIS_READONLY);
	EXPECT_FALSE(f.Grid().GetItemState(2, 8) & GVIS_READONLY);
}
