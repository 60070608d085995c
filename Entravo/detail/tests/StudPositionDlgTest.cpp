// Step 30027 opened on a walked bridge: the defaults of a new bridge, the
// two grids, the length texts, the distance basis, refused input, the
// editing commands and the preview written as DXF, and what a person sees.
#include "Entravo/layout/tests/LayoutBridge.h"
#include "Entravo/bridge/tests/CurveRoad.h"

#include "Entravo/detail/DetStudPositionDlg.h"
#include "Entravo/detail/tests/SpliceStepFixture.h"
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "common/text/NumberText.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Trasso/LineInfo.h>
#include <Trasso/LineInfoApp.h>
#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stud_step_test
{
struct StudStep
{
	explicit StudStep(std::vector<double> spans = {30000}, long nBridgeType = 0, double dPanel = 1000.0)
	    : b(std::move(spans), dPanel, nBridgeType)
	{
		pStep = static_cast<CDetStudPositionDlg*>(b.m_pStd->GetDlgOfMenuID(30027));
		b.m_pFrame->Show(30027);
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return b.Bridge(); }
	CPlateSangSeDo* Sangse(long g) { return Bridge()->GetGirder(g)->GetSangse(); }
	CGridCtrl& Base() { return pStep->GetGridBase(); }
	CGridCtrl& Space() { return pStep->GetGridSpace(); }
	std::vector<std::string> Row(CGridCtrl& g, int r)
	{
		std::vector<std::string> v;
		for (int c = 1; c < g.GetColumnCount(); ++c)
			v.push_back((LPCTSTR)g.GetTextMatrix(r, c));
		return v;
	}
	std::vector<std::vector<std::string>> All(CGridCtrl& g)
	{
		std::vector<std::vector<std::string>> v;
		for (int r = 1; r < g.GetRowCount(); ++r)
			v.push_back(Row(g, r));
		return v;
	}
	std::string Text(UINT nID)
	{
		CString s;
		pStep->GetDlgItemText((int)nID, s);
		return (LPCTSTR)s;
	}
	static void EditCell(CGridCtrl& g, int r, int c, const char* text)
	{
		g.SetFocusCell(r, c);
		ASSERT_TRUE(g.EditCell(r, c, text, true));
		g.EndEdit(TRUE);
	}
	void Click(UINT nID) { pStep->SendMessage(WM_COMMAND, MAKELONG(nID, BN_CLICKED), 0); }
	LayoutBridge b;
	CDetStudPositionDlg* pStep = nullptr;
};


// Checks one radio of its group (the group unchecks the others), as a click does.
void CheckStudRadio(StudStep& t, UINT, UINT, UINT nID)
{
	t.pStep->CheckDlgButton((int)nID, 1);
}

int CountStudColour(const QImage& img, const QRect& rc, QRgb rgb)
{
	int n = 0;
	for (int y = std::max(0, rc.top()); y <= std::min(img.height() - 1, rc.bottom()); ++y)
		for (int x = std::max(0, rc.left()); x <= std::min(img.width() - 1, rc.right()); ++x)
			if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
				++n;
	return n;
}

// The texts of a drawing: plain texts and the texts of dimensions.
std::vector<std::string> StudDrawingTexts(const CDavaro& dom)
{
	std::vector<std::string> v;
	for (const auto& p : dom.GetEttList())
	{
		if (const auto* t = dynamic_cast<const CObText*>(p.get()))
			v.push_back((LPCTSTR)t->m_sText);
		else if (const auto* d = dynamic_cast<const CObDimension*>(p.get()))
			for (const CString& x : d->m_sText)
				if (!x.IsEmpty())
					v.push_back((LPCTSTR)x);
	}
	return v;
}

// The bridge's road turned into a circle of radius R from 20 m before the
// girders' start on; the stations of the girders and their Bx stay.
void CurveStudRoad(StudStep& t, double R)
{
	CLineInfo* pLine = t.b.m_pStd->GetLineInfoApp()->GetLine(0);
	const double s0 = t.Bridge()->GetGirder(-1)->GetSSS(OFF_STT_GIRDER);
	CString sMsg;
	ASSERT_TRUE(entravo_test::CurveRoad(pLine, s0 - 20000.0, R, 150000.0, sMsg)) << (LPCTSTR)sMsg;
}
}  // namespace stud_step_test
using namespace stud_step_test;

TEST(DetStudPositionDlg, ANewBridgeGetsTheDefaultSpacingsBasisAndAttachment)
{
	for (long nType : {0L, 2L})
	{
		SCOPED_TRACE(nType);
		StudStep t({30000}, nType);
		const CPlateSangSeDo* pS = t.Sangse(-1);
		EXPECT_EQ(pS->GetStudMinSpace(), 125.0);
		EXPECT_EQ(pS->GetStudMidSpace(), 250.0);
		EXPECT_EQ(pS->GetStudStdSpace(), 500.0);
		EXPECT_EQ(t.Bridge()->GetStudLengthType(), 0);
		EXPECT_TRUE(t.Bridge()->GetStudSameZone());
		for (long g = -1; g < t.Bridge()->GetGirdersu(); ++g)
			EXPECT_EQ(t.Sangse(g)->GetStudAttachType(), nType == 2 ? 2 : 0) << g;
		EXPECT_EQ(!t.pStep->GetDlgItem(CDetStudPositionDlg::IDC_RADIO_SQUARE)->GetSafeHwnd()->isHidden(), nType == 2);
		EXPECT_EQ(t.pStep->GetCaption(), CString("전단연결재 종방향 위치 상세"));
	}
}

TEST(DetStudPositionDlg, GridsShowTwoRowsPerGirderAndTheLayoutCoversTheGirder)
{
	StudStep t;
	const long n = t.Bridge()->GetGirdersu();
	ASSERT_EQ(t.Base().GetRowCount(), 2 * n + 1);
	ASSERT_EQ(t.Space().GetRowCount(), 2 * n + 1);
	EXPECT_EQ(t.Base().GetTextMatrix(0, 0), CString("(mm)"));
	EXPECT_EQ(t.Base().GetTextMatrix(1, 0), CString("길이(G1)"));
	EXPECT_EQ(t.Base().GetTextMatrix(2, 0), CString("간격(G1)"));
	EXPECT_EQ(t.Space().GetTextMatrix(1, 0), CString("간격   (G1)"));
	EXPECT_EQ(t.Space().GetTextMatrix(2, 0), CString("간격수(G1)"));
	EXPECT_EQ(t.Base().GetTextMatrix(0, 1), CString("1"));
	// The zone spacings of the first span follow each other: 125, 250, 500.
	const auto spacing = t.Row(t.Base(), 2);
	const auto at125 = std::find(spacing.begin(), spacing.end(), "125");
	ASSERT_NE(at125, spacing.end());
	ASSERT_LT(at125 + 2, spacing.end());
	EXPECT_EQ(*(at125 + 1), "250");
	EXPECT_EQ(*(at125 + 2), "500");
	// The length texts of girder 1: the layout sums to the girder length.
	t.Space().SetFocusCell(1, 1);
	t.pStep->SetCurrentGrid(FALSE);
	t.pStep->SetLengthInfo();
	const double dGirder = std::atof(t.Text(CDetStudPositionDlg::IDC_TEXT_GIRDER_LENGTH).c_str());
	const double dInput = std::atof(t.Text(CDetStudPositionDlg::IDC_TEXT_INPUT_LENGTH).c_str());
	EXPECT_GT(dGirder, 30000.0);
	EXPECT_NEAR(dInput, dGirder, 2.0);
}

TEST(DetStudPositionDlg, TheDifferenceTextCarriesItsSignAndZeroIsRefused)
{
	StudStep t;
	CGridCtrl& g = t.Space();
	const CString sOld = g.GetTextMatrix(1, 2);
	const double d = g.GetTextMatrixDouble(1, 2);
	const long c = std::atol((LPCTSTR)g.GetTextMatrix(2, 2));
	ASSERT_GT(c, 0);
	CString s;
	s.Format("%.0f", d + 10);
	StudStep::EditCell(g, 1, 2, s);
	const std::string sLonger = t.Text(CDetStudPositionDlg::IDC_TEXT_DIFFERENCE);
	ASSERT_FALSE(sLonger.empty());
	EXPECT_EQ(sLonger[0], '+');
	EXPECT_NEAR(std::atof(sLonger.c_str()), 10.0 * c, 2.0);
	s.Format("%.0f", d - 10);
	StudStep::EditCell(g, 1, 2, s);
	const std::string sShorter = t.Text(CDetStudPositionDlg::IDC_TEXT_DIFFERENCE);
	ASSERT_FALSE(sShorter.empty());
	EXPECT_EQ(sShorter[0], '-');
	EXPECT_NEAR(std::atof(sShorter.c_str()), -10.0 * c, 2.0);
	// A zero interval would lay connectors on one spot: refused, the cell
	// keeps its text.
	AfxClearRecordedMessages();
	StudStep::EditCell(g, 1, 2, "0");
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(g.GetTextMatrix(1, 2), s);
	EXPECT_NE(g.GetTextMatrix(1, 2), sOld);
	const CString sSpacing = t.Base().GetTextMatrix(2, 2);
	StudStep::EditCell(t.Base(), 2, 2, "-5");
	EXPECT_EQ(AfxGetRecordedMessages().size(), 2u);
	EXPECT_EQ(t.Base().GetTextMatrix(2, 2), sSpacing);
}

TEST(DetStudPositionDlg, SwitchingTheBasisBackAndForthOnAStraightLineChangesNoCell)
{
	StudStep t({30000, 30000});
	const auto base = t.All(t.Base());
	const auto space = t.All(t.Space());
	CheckStudRadio(t, CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH, CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH, CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH);
	t.Click(CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH);
	EXPECT_EQ(t.Bridge()->GetStudLengthType(), 1);
	CheckStudRadio(t, CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH, CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH, CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH);
	t.Click(CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH);
	EXPECT_EQ(t.Bridge()->GetStudLengthType(), 0);
	EXPECT_EQ(t.All(t.Base()), base);
	EXPECT_EQ(t.All(t.Space()), space);
}

TEST(DetStudPositionDlg, OnACurvedRoadTheGirderLineBasisShowsLengthsAlongEachGirder)
{
	StudStep t({30000, 30000});
	CurveStudRoad(t, 200000.0);
	// The outermost girder, whose line is longest or shortest against the road's.
	long g = 0;
	for (long k = 1; k < t.Bridge()->GetGirdersu(); ++k)
		if (std::fabs(t.Bridge()->GetGirder(k)->m_dGirderCenter) > std::fabs(t.Bridge()->GetGirder(g)->m_dGirderCenter))
			g = k;
	CPlateGirderApp* pGir = t.Bridge()->GetGirder(g);
	ASSERT_GT(std::fabs(pGir->m_dGirderCenter), 1000.0);
	const int r = (int)CDetStudPositionDlg::GetRowOfGirder(g);
	t.pStep->SetDataInit();
	ASSERT_EQ(t.Bridge()->GetStudLengthType(), 0);
	auto sum = [&](CGridCtrl& grid, bool bRuns) {
		double d = 0.0;
		for (int c = 1; c < grid.GetColumnCount() && !grid.GetTextMatrix(r, c).IsEmpty(); ++c)
			d += grid.GetTextMatrixDouble(r, c) * (bRuns ? grid.GetTextMatrixDouble(r + 1, c) : 1.0);
		return d;
	};
	const double dStation = pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER);
	const double dAlong = pGir->GetLine()->GetLengthByDis(pGir->GetSSS(OFF_STT_GIRDER), pGir->GetSSS(OFF_END_GIRDER),
	                                                      pGir->m_dGirderCenter);
	ASSERT_GT(std::fabs(dAlong - dStation), 100.0);
	// Each interval shows to 0.1 mm: a run is off by half of that per interval.
	double dTol = 1.0;
	for (int c = 1; c < t.Space().GetColumnCount(); ++c)
		dTol += 0.05 * t.Space().GetTextMatrixDouble(r + 1, c);
	// The girder-line basis counts the girder's own length; the other the stations'.
	EXPECT_NEAR(sum(t.Space(), true), dAlong, dTol);
	const auto space0 = t.All(t.Space());
	CheckStudRadio(t, 0, 0, CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH);
	t.Click(CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH);
	EXPECT_NEAR(sum(t.Space(), true), dStation, dTol);
	EXPECT_NEAR(sum(t.Base(), false), dStation, 0.1 * t.Base().GetColumnCount());
	EXPECT_NE(t.Row(t.Space(), r), space0[(size_t)r - 1]);
	EXPECT_EQ(t.Row(t.Space(), r + 1), space0[(size_t)r]) << "the counts stay";
	CheckStudRadio(t, 0, 0, CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH);
	t.Click(CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH);
	EXPECT_EQ(t.Row(t.Space(), r + 1), space0[(size_t)r]);
	for (int c = 1; c < t.Space().GetColumnCount(); ++c)
	{
		EXPECT_NEAR(t.Space().GetTextMatrixDouble(r, c), std::atof(space0[(size_t)r - 1][(size_t)c - 1].c_str()), 0.15)
		    << c;
	}

	// An interval typed in the girder-line basis: the preview draws it at
	// once, measured along the girder, before anything is stored.
	const long nCount = std::atol((LPCTSTR)t.Space().GetTextMatrix(r + 1, 2));
	ASSERT_GT(nCount, 1);
	StudStep::EditCell(t.Space(), r, 2, "137");
	const double dStored = t.Sangse(g)->StudSpace()[1];
	EXPECT_NE(dStored, 137.0);
	CDavaro dom;
	t.pStep->DrawPreview(&dom);
	const std::string want = std::to_string(nCount) + "@137";
	const auto texts = StudDrawingTexts(dom);
	EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
	EXPECT_EQ(t.Sangse(g)->StudSpace()[1], dStored) << "the stored runs come back after the drawing";

	// Stored as station lengths; opened again the girder-line lengths show
	// as they were typed.
	t.pStep->OnButtonApply();
	double dRuns = 0.0;
	for (int j = 0; j < CDetStudPositionDlg::kEntries && t.Sangse(g)->StudSpace()[j] >= 1.0; ++j)
		dRuns += t.Sangse(g)->StudSpace()[j] * t.Sangse(g)->StudSpaceCount()[j];
	EXPECT_NEAR(dRuns - dStation, sum(t.Space(), true) - dAlong, 2.0 * dTol);
	const auto typed = t.All(t.Space());
	t.pStep->SetDataInit();
	const auto again = t.All(t.Space());
	ASSERT_EQ(again.size(), typed.size());
	for (size_t k = 0; k < typed.size(); ++k)
		for (size_t c = 0; c < typed[k].size(); ++c)
		{
			EXPECT_NEAR(std::atof(again[k][c].c_str()), std::atof(typed[k][c].c_str()), 0.15) << k << " " << c;
		}
	EXPECT_NEAR(t.Space().GetTextMatrixDouble(r, 2), 137.0, 0.1 + 1e-9);
}

TEST(DetStudPositionDlg, MovingTheFocusByKeysMakesThatGridCurrentAndShowsItsGirder)
{
	StudStep t;
	// Girder 2's layout 10 mm per interval longer in its first run.
	CPlateSangSeDo* pS = t.Sangse(1);
	pS->StudSpace()[0] += 10.0;
	const long nCount = pS->StudSpaceCount()[0];
	ASSERT_GT(nCount, 0);
	t.pStep->SetDataInit();
	t.pStep->SetCurrentGrid(TRUE);
	t.Base().SetFocusCell(1, 1);
	t.Space().SetFocusCell(1, 1);
	t.Space().MoveFocus(1, 0);
	EXPECT_FALSE(t.pStep->m_bCurrentBase);
	const std::string sGirder1 = t.Text(CDetStudPositionDlg::IDC_TEXT_DIFFERENCE);
	t.Space().MoveFocus(1, 0);
	ASSERT_EQ(t.Space().GetFocusCell().row, 3);
	const std::string sGirder2 = t.Text(CDetStudPositionDlg::IDC_TEXT_DIFFERENCE);
	EXPECT_NEAR(std::atof(sGirder2.c_str()) - std::atof(sGirder1.c_str()), 10.0 * nCount, 2.0);
	// Back in the reference grid, on girder 1.
	t.Base().MoveFocus(0, 1);
	EXPECT_TRUE(t.pStep->m_bCurrentBase);
	EXPECT_EQ(t.Text(CDetStudPositionDlg::IDC_TEXT_DIFFERENCE), sGirder1);
}

TEST(DetStudPositionDlg, MovingInsertingAndDeletingZoneBoundaries)
{
	// Stiffeners every 2,000 mm on a 30 m span.
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	t.Bridge()->SetStudSameZone(FALSE);
	t.pStep->SetDataInit();
	const auto before = t.Row(g, 1);
	const auto other = t.Row(g, 3);
	// The first boundary (overhang to bearing) has the girder start before it.
	g.SetFocusCell(1, 1);
	t.Click(CDetStudPositionDlg::IDC_BUTTON_MOVE_LEFT);
	EXPECT_EQ(t.Row(g, 1), before);
	// The boundary after zone 2 moves to the next stiffener and zone 3
	// still ends where it did.
	const double l2 = g.GetTextMatrixDouble(1, 2), l3 = g.GetTextMatrixDouble(1, 3);
	g.SetFocusCell(1, 2);
	t.Click(CDetStudPositionDlg::IDC_BUTTON_MOVE_RIGHT);
	EXPECT_DOUBLE_EQ(g.GetTextMatrixDouble(1, 2), l2 + 2000.0);
	EXPECT_DOUBLE_EQ(g.GetTextMatrixDouble(1, 3), l3 - 2000.0);
	EXPECT_EQ(t.Row(g, 3), other) << "girder 2 untouched without the same-zone flag";

	// Inserting in zone 4 splits it at the stiffener nearest its middle;
	// the new zone takes its spacing and the total stays.
	double dTotal = 0.0;
	for (int c = 1; c < g.GetColumnCount() && !g.GetTextMatrix(1, c).IsEmpty(); ++c)
		dTotal += g.GetTextMatrixDouble(1, c);
	const double l4 = g.GetTextMatrixDouble(1, 4);
	const CString sp4 = g.GetTextMatrix(2, 4);
	g.SetFocusCell(1, 4);
	g.InsertColumnByMenu(4, FALSE);
	EXPECT_EQ(g.GetTextMatrix(2, 4), sp4);
	EXPECT_EQ(g.GetTextMatrix(2, 5), sp4);
	EXPECT_NEAR(g.GetTextMatrixDouble(1, 4) + g.GetTextMatrixDouble(1, 5), l4, 1e-6);
	EXPECT_GT(g.GetTextMatrixDouble(1, 4), 0.0);
	EXPECT_GT(g.GetTextMatrixDouble(1, 5), 0.0);
	// Deleting a zone gives its length to the next: the total stays.
	g.SetFocusCell(1, 4);
	g.DeleteColumnByMenu(4, FALSE);
	double dAfter = 0.0;
	for (int c = 1; c < g.GetColumnCount() && !g.GetTextMatrix(1, c).IsEmpty(); ++c)
		dAfter += g.GetTextMatrixDouble(1, c);
	EXPECT_NEAR(dAfter, dTotal, 1e-6);
	EXPECT_EQ(t.Row(g, 1).size(), t.Row(g, 2).size());
	EXPECT_NEAR(g.GetTextMatrixDouble(1, 4), l4, 1e-6);

	// "자동대칭" drops the edits that were not applied.
	t.Click(CDetStudPositionDlg::IDC_BUTTON_AUTO_SYMMETRY);
	EXPECT_EQ(t.Row(g, 1), before);
}

TEST(DetStudPositionDlg, NoMoveOrSplitLeavesAZoneWithoutLength)
{
	// Stiffeners every 2,000 mm; zones 500 (overhang), 5,500, 4,000, 10,000,
	// 6,000, 4,000 and 1,000 on girder 1.
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	t.Bridge()->SetStudSameZone(FALSE);
	t.pStep->SetDataInit();
	auto lengths = [&] {
		std::vector<double> v;
		for (int c = 1; c < g.GetColumnCount() && !g.GetTextMatrix(1, c).IsEmpty(); ++c)
			v.push_back(g.GetTextMatrixDouble(1, c));
		return v;
	};
	const std::vector<double> before = lengths();
	ASSERT_EQ(before, (std::vector<double>{500, 5500, 4000, 10000, 6000, 4000, 1000}));
	struct Case
	{
		int col;
		UINT button;
		std::vector<double> want;
	};
	// Moving a boundary onto the zone's other boundary leaves it where it was.
	const Case cases[] = {
	    {1, CDetStudPositionDlg::IDC_BUTTON_MOVE_RIGHT, {2000, 4000, 4000, 10000, 6000, 4000, 1000}},
	    {1, CDetStudPositionDlg::IDC_BUTTON_MOVE_RIGHT, {4000, 2000, 4000, 10000, 6000, 4000, 1000}},
	    {1, CDetStudPositionDlg::IDC_BUTTON_MOVE_RIGHT, {4000, 2000, 4000, 10000, 6000, 4000, 1000}},
	    {3, CDetStudPositionDlg::IDC_BUTTON_MOVE_LEFT, {4000, 2000, 2000, 12000, 6000, 4000, 1000}},
	    {3, CDetStudPositionDlg::IDC_BUTTON_MOVE_LEFT, {4000, 2000, 2000, 12000, 6000, 4000, 1000}},
	};
	for (const Case& c : cases)
	{
		g.SetFocusCell(1, c.col);
		t.Click(c.button);
		EXPECT_EQ(lengths(), c.want) << c.col;
	}
	// A zone without a stiffener inside splits at its middle.
	t.Click(CDetStudPositionDlg::IDC_BUTTON_AUTO_SYMMETRY);
	g.SetFocusCell(1, 1);
	g.InsertColumnByMenu(1, FALSE);
	EXPECT_EQ(lengths(), (std::vector<double>{250, 250, 5500, 4000, 10000, 6000, 4000, 1000}));
	EXPECT_EQ(g.GetTextMatrix(2, 1), g.GetTextMatrix(2, 2));
}

TEST(DetStudPositionDlg, DeletingAGirdersLastZoneKeepsItsTotalAndItsTwoRowsTogether)
{
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	t.Bridge()->SetStudSameZone(FALSE);
	t.pStep->SetDataInit();
	// Girder 2's zones 2 and 3 merged: its row is one zone shorter than girder 1's.
	g.SetFocusCell(3, 2);
	g.DeleteColumnByMenu(2, FALSE);
	ASSERT_EQ(t.Row(g, 3), (std::vector<std::string>{"500", "9500", "10000", "6000", "4000", "1000", ""}));
	ASSERT_EQ(t.Row(g, 4), (std::vector<std::string>{"500", "250", "500", "250", "125", "1000", ""}));
	// Its last zone deleted, from the length row and then from the spacing
	// row: the length stays at the row's end, as a shortfall without
	// spacing, and the spacings keep to their zones.
	g.SetFocusCell(3, 6);
	g.DeleteColumnByMenu(6, FALSE);
	EXPECT_EQ(t.Row(g, 3), (std::vector<std::string>{"500", "9500", "10000", "6000", "4000", "1000", ""}));
	EXPECT_EQ(t.Row(g, 4), (std::vector<std::string>{"500", "250", "500", "250", "125", "", ""}));
	g.SetFocusCell(4, 5);
	g.DeleteColumnByMenu(5, FALSE);
	EXPECT_EQ(t.Row(g, 3), (std::vector<std::string>{"500", "9500", "10000", "6000", "5000", "", ""}));
	EXPECT_EQ(t.Row(g, 4), (std::vector<std::string>{"500", "250", "500", "250", "", "", ""}));
	// Girder 1 is as it was.
	EXPECT_EQ(t.Row(g, 1), (std::vector<std::string>{"500", "5500", "4000", "10000", "6000", "4000", "1000"}));
}

TEST(DetStudPositionDlg, DeletingAZoneHandsOnItsLengthToTheTenthOfAMillimetre)
{
	// Girder-line lengths carry tenths (the cells show 0.1 mm): the zone
	// that takes over a deleted one keeps the girder's total exactly.
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	t.Bridge()->SetStudSameZone(FALSE);
	t.pStep->SetDataInit();
	g.SetTextMatrix(1, 2, "5499.6");
	g.SetTextMatrix(1, 3, "4000.2");
	g.SetFocusCell(1, 2);
	g.DeleteColumnByMenu(2, FALSE);
	EXPECT_EQ(t.Row(g, 1), (std::vector<std::string>{"500", "9499.8", "10000", "6000", "4000", "1000", ""}));
}

TEST(DetStudPositionDlg, TheZoneAtTheGirderEndCannotBeDeleted)
{
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	for (const auto& [bSameZone, nRow] : {std::pair{FALSE, 1}, std::pair{TRUE, 2}, std::pair{FALSE, 4}})
	{
		t.Bridge()->SetStudSameZone(bSameZone);
		t.pStep->SetDataInit();
		const auto before = t.All(g);
		const int nLast = g.GetColumnCount() - 1;
		g.SetFocusCell(nRow, nLast);
		g.DeleteColumnByMenu(nLast, FALSE);
		EXPECT_EQ(t.All(g), before) << bSameZone << " " << nRow;
		EXPECT_EQ(g.GetColumnCount() - 1, nLast);
	}
}

TEST(DetStudPositionDlg, SplittingOrMergingZonesPutsTheFocusOnTheReferenceGrid)
{
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	QWidget* w = t.pStep->GetSafeHwnd()->window();
	w->show();
	QApplication::setActiveWindow(w);
	t.Bridge()->SetStudSameZone(FALSE);
	t.pStep->SetDataInit();
	for (bool bInsert : {true, false})
	{
		t.Space().SetFocus();
		ASSERT_EQ(CWnd::GetFocus(), &t.Space());
		g.SetFocusCell(1, 4);
		if (bInsert)
			g.InsertColumnByMenu(4, FALSE);
		else
			g.DeleteColumnByMenu(4, FALSE);
		EXPECT_EQ(CWnd::GetFocus(), &g) << bInsert;
	}
	w->hide();
}

TEST(DetStudPositionDlg, SameZoneMovesEveryGirderAndCopyToAllSaves)
{
	StudStep t({30000}, 0, 2000.0);
	CGridCtrl& g = t.Base();
	ASSERT_TRUE(t.Bridge()->GetStudSameZone());
	const long n = t.Bridge()->GetGirdersu();
	std::vector<double> l2;
	for (long k = 0; k < n; ++k)
		l2.push_back(g.GetTextMatrixDouble(2 * k + 1, 2));
	g.SetFocusCell(1, 2);
	t.Click(CDetStudPositionDlg::IDC_BUTTON_MOVE_RIGHT);
	for (long k = 0; k < n; ++k)
		EXPECT_GT(g.GetTextMatrixDouble(2 * k + 1, 2), l2[(size_t)k]) << k;

	// The layout grid's first girder copied to all girders is stored at once.
	CGridCtrl& s = t.Space();
	StudStep::EditCell(s, 1, 1, "90");
	s.SetFocusCell(1, 1);
	t.pStep->SetCurrentGrid(FALSE);
	t.Click(CDetStudPositionDlg::IDC_BUTTON_SAME_ALL_GIRDER);
	for (long k = 0; k < n; ++k)
	{
		EXPECT_EQ(t.Row(s, 2 * k + 1), t.Row(s, 1)) << k;
		EXPECT_EQ(t.Sangse(k)->StudSpace()[0], 90.0) << k;
	}
}

TEST(DetStudPositionDlg, AttachmentRadiosSetEveryGirderAndTheDeckShearBars)
{
	StudStep t;
	CRimvoData* pDeck = t.b.m_pStd->m_pDeckData;
	CheckStudRadio(t, CDetStudPositionDlg::IDC_RADIO_SLAB_ANCHOR, CDetStudPositionDlg::IDC_RADIO_SQUARE, CDetStudPositionDlg::IDC_RADIO_STUD);
	t.Click(CDetStudPositionDlg::IDC_RADIO_STUD);
	for (long g = -1; g < t.Bridge()->GetGirdersu(); ++g)
		EXPECT_EQ(t.Sangse(g)->GetStudAttachType(), 1) << g;
	if (pDeck != nullptr)
	{
		EXPECT_EQ(pDeck->m_bInstallShearBar, 1);
	}
	t.Click(CDetStudPositionDlg::IDC_RADIO_SLAB_ANCHOR);
	if (pDeck != nullptr)
	{
		EXPECT_EQ(pDeck->m_bInstallShearBar, 0);
	}
}

TEST(DetStudPositionDlg, ThePreviewAuditsCleanAndReadsBackTheRunTexts)
{
	StudStep t({30000, 40000, 30000});
	CDavaro dom;
	t.pStep->DrawPreview(&dom);
	ASSERT_GT(dom.GetEttCount(), 20);
	velmo_test::ScratchDir dir("stud-preview");
	const std::string path = dir.File("stud.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const auto texts = ReadEzdxfTexts(path);
	bool b125 = false, bTitle = false;
	for (const auto& s : texts)
	{
		b125 = b125 || s.find("125") != std::string::npos;
		bTitle = bTitle || s == "< Girder 1 >";
	}
	EXPECT_TRUE(b125);
	EXPECT_TRUE(bTitle);
}

TEST(DetStudPositionDlg, TheStepShowsBothGridsInItsWindow)
{
	StudStep t({30000, 40000, 30000});
	QWidget* w = t.pStep->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(w->size()));
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	for (UINT id : {(UINT)CDetStudPositionDlg::IDC_GRID_BASE, (UINT)CDetStudPositionDlg::IDC_GRID_SPACE})
	{
		QWidget* c = t.pStep->GetDlgItem((int)id)->GetSafeHwnd();
		ASSERT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
		// Editable cells in their colour fill the grid's data rows.
		EXPECT_GT(CountStudColour(shot, c->geometry(), qRgb(225, 250, 250)), 10 * 40 * 15) << id;
	}
	for (UINT id : {5004u, 16158u, 13413u, 13414u, 13415u, 13409u, 50001u, 50002u, 50003u})
	{
		QWidget* c = t.pStep->GetDlgItem((int)id)->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/stud-position-30027.png");
}

// Every cell text of a grid within its column: the cell draws its text 3
// pixels in from either edge, in the grid's font.
void ExpectStudCellsShowWhole(CGridCtrl& grid, const char* szWhere)
{
	const QFontMetrics fm(grid.GetSafeHwnd()->font());
	for (int r = 0; r < grid.GetRowCount(); ++r)
		for (int c = 0; c < grid.GetColumnCount(); ++c)
		{
			const QString text = QString::fromUtf8((LPCTSTR)grid.GetTextMatrix(r, c));
			if (!text.isEmpty())
			{
				EXPECT_LE(fm.horizontalAdvance(text) + 6, grid.GetColumnWidth(c))
				    << szWhere << " cell (" << r << "," << c << ") \"" << text.toStdString() << "\" is cut";
			}
		}
}

TEST(DetStudPositionDlg, ALongShortfallOrATypedLongValueShowsWholeInItsCell)
{
	StudStep t;
	// One short zone per girder: the next cell shows the rest of the girder,
	// a five-figure length with its tenth.
	for (long g = -1; g < t.Bridge()->GetGirdersu(); ++g)
	{
		CPlateSangSeDo* s = t.Sangse(g);
		std::fill(s->StudBaseLength(), s->StudBaseLength() + 800, 0.0);
		std::fill(s->StudBaseSpace(), s->StudBaseSpace() + 800, 0.0);
		s->StudBaseLength()[0] = 10351.35;
		s->StudBaseSpace()[0] = 125.0;
	}
	// The first girder has a second zone, so the grid has a column for it.
	t.Sangse(0)->StudBaseLength()[1] = 1000.0;
	t.Sangse(0)->StudBaseSpace()[1] = 250.0;
	t.pStep->SetDataInit();
	ASSERT_GE(t.Base().GetColumnCount(), 3);
	ASSERT_GT(t.Base().GetRowCount(), 3);
	const CString sRest = t.Base().GetTextMatrix(3, 2);
	ASSERT_GE(sRest.GetLength(), 7) << (LPCTSTR)sRest;
	EXPECT_NE(sRest.Find('.'), -1) << (LPCTSTR)sRest;
	ExpectStudCellsShowWhole(t.Base(), "reference grid");
	ExpectStudCellsShowWhole(t.Space(), "layout grid");
	// Columns whose texts fit keep the width of their grid (50 and 40).
	for (auto [pGrid, nWidth] : {std::pair{&t.Base(), 50}, std::pair{&t.Space(), 40}})
	{
		const QFontMetrics fm(pGrid->GetSafeHwnd()->font());
		for (int c = 1; c < pGrid->GetColumnCount(); ++c)
		{
			int nWidest = 0;
			for (int r = 0; r < pGrid->GetRowCount(); ++r)
				nWidest = std::max(nWidest, fm.horizontalAdvance(QString::fromUtf8((LPCTSTR)pGrid->GetTextMatrix(r, c))));
			if (nWidest + 8 <= nWidth)
			{
				EXPECT_EQ(pGrid->GetColumnWidth(c), nWidth) << c;
			}
		}
	}
	// A long value typed into the layout grid widens its column.
	StudStep::EditCell(t.Space(), 1, 1, "12345.6");
	ExpectStudCellsShowWhole(t.Space(), "layout grid after the edit");
	// The other basis converts the texts and they still show whole.
	CheckStudRadio(t, CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH, CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH,
	               CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH);
	t.Click(CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH);
	ExpectStudCellsShowWhole(t.Base(), "reference grid in the other basis");
}

TEST(DetStudPositionDlg, EveryGirderWhoseZonesFallShortShowsTheShortfallPastItsZones)
{
	StudStep t;
	t.Bridge()->SetStudLengthType(1);
	// Every girder one zone of 10 m; then zones that cover each girder exactly.
	for (const bool bExact : {false, true})
	{
		SCOPED_TRACE(bExact ? "zones cover the girder" : "zones fall short");
		for (long g = -1; g < t.Bridge()->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = t.Bridge()->GetGirder(g);
			CPlateSangSeDo* s = t.Sangse(g);
			std::fill(s->StudBaseLength(), s->StudBaseLength() + 800, 0.0);
			std::fill(s->StudBaseSpace(), s->StudBaseSpace() + 800, 0.0);
			s->StudBaseLength()[0] =
			    bExact ? pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER) : 10000.0;
			s->StudBaseSpace()[0] = 125.0;
		}
		t.pStep->SetDataInit();
		ASSERT_EQ(t.Base().GetColumnCount(), bExact ? 2 : 3);
		for (long g = 0; g < t.Bridge()->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = t.Bridge()->GetGirder(g);
			const int r = (int)CDetStudPositionDlg::GetRowOfGirder(g);
			if (bExact)
				continue;
			EXPECT_EQ(t.Base().GetTextMatrix(r, 2),
			          FormatDimValue(pGir->GetSSS(OFF_END_GIRDER) - pGir->GetSSS(OFF_STT_GIRDER) - 10000.0))
			    << g;
			EXPECT_EQ(t.Base().GetTextMatrix(r + 1, 2), CString("")) << g;
		}
	}
}

TEST(DetStudPositionDlg, EditedTablesAndFlagsComeBackAfterStoringTheProject)
{
	// The loaded root outlives the walked one, whose end reaches the newest options.
	std::unique_ptr<CDataManage> pLoaded;
	StudStep t({30000, 40000, 30000});
	StudStep::EditCell(t.Base(), 2, 3, "300");
	StudStep::EditCell(t.Space(), 3, 2, "120");
	t.pStep->CheckDlgButton(CDetStudPositionDlg::IDC_CHECK_SAME_ZONE, 0);
	t.Click(CDetStudPositionDlg::IDC_CHECK_SAME_ZONE);
	t.pStep->CheckDlgButton(CDetStudPositionDlg::IDC_CHECK_SPLICE_CENTER, 1);
	t.Click(CDetStudPositionDlg::IDC_CHECK_SPLICE_CENTER);
	t.pStep->OnButtonApply();
	CDararIzidurApp* b = t.Bridge();
	ASSERT_EQ(t.Sangse(0)->StudBaseSpace()[2], 300.0);
	ASSERT_EQ(t.Sangse(1)->StudSpace()[1], 120.0);
	CMemFile file;
	{
		CArchive ar(&file, CArchive::store);
		t.b.m_pData->Serialize(ar);
		ar.Close();
	}
	file.SeekToBegin();
	pLoaded = std::make_unique<CDataManage>();
	{
		CArchive ar(&file, CArchive::load);
		pLoaded->Serialize(ar);
		ar.Close();
	}
	CDararIzidurApp* c = pLoaded->GetBridge();
	ASSERT_EQ(c->GetGirdersu(), b->GetGirdersu());
	EXPECT_FALSE(c->GetStudSameZone());
	EXPECT_EQ(c->GetStudLengthType(), b->GetStudLengthType());
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		const CPlateSangSeDo* pB = b->GetGirder(g)->GetSangse();
		const CPlateSangSeDo* pC = c->GetGirder(g)->GetSangse();
		EXPECT_EQ(pC->GetStudSpliceCenter(), 1) << g;
		for (int j = 0; j < CDetStudPositionDlg::kEntries; ++j)
		{
			ASSERT_EQ(pC->StudBaseLength()[j], pB->StudBaseLength()[j]) << g << " " << j;
			ASSERT_EQ(pC->StudBaseSpace()[j], pB->StudBaseSpace()[j]) << g << " " << j;
			ASSERT_EQ(pC->StudSpace()[j], pB->StudSpace()[j]) << g << " " << j;
			ASSERT_EQ(pC->StudSpaceCount()[j], pB->StudSpaceCount()[j]) << g << " " << j;
		}
	}
}

TEST(DetStudPositionDlg, AThirtyMetreGirderGetsItsZonesFromTheSupportsAndStiffeners)
{
	// Stiffeners every 1,300 mm, so that the targets fall between them.
	StudStep t({30000}, 0, 1300.0);
	CPlateGirderApp* pGir = t.Bridge()->GetGirder(0);
	const CPlateSangSeDo* pS = t.Sangse(0);
	const double s0 = pGir->GetSSS(OFF_STT_GIRDER), b = pGir->GetSSS(OFF_STT_SHOE);
	const double e = pGir->GetSSS(OFF_END_GIRDER), j1 = pGir->GetStationOnJijum(1);
	auto snap = [&](double s) {
		CPlateBasicIndex* p = pGir->GetBxByStation(s, BX_VSTIFF | BX_CROSSBEAM_VBRACING);
		return p != nullptr ? p->GetStation() : s;
	};
	// overhang, Smin to the stiffener nearest 5 m, Smid to the one nearest
	// 10 m, Sbasic to the one nearest 10 m before the far support, Smid to
	// the one nearest 5 m before it, Smin to the support's, overhang.
	const double ends[] = {b, snap(b + 5000), snap(b + 10000), snap(j1 - 10000), snap(j1 - 5000), snap(j1), e};
	const double spacing[] = {b - s0, 125, 250, 500, 250, 125, e - snap(j1)};
	double x = s0;
	for (int i = 0; i < 7; ++i)
	{
		EXPECT_NEAR(x + pS->StudBaseLength()[i], ends[i], 1e-6) << i;
		EXPECT_NEAR(pS->StudBaseSpace()[i], spacing[i], 1e-6) << i;
		x += pS->StudBaseLength()[i];
	}
	EXPECT_EQ(pS->StudBaseSpace()[7], 0.0);
}

TEST(DetStudPositionDlg, ACellInsertedOrDeletedInOneLayoutRowKeepsEachIntervalWithItsCount)
{
	StudStep t;
	CGridCtrl& g = t.Space();
	const auto intervals = t.Row(g, 1), counts = t.Row(g, 2), other = t.Row(g, 3);
	ASSERT_GE(intervals.size(), 3u);
	ASSERT_FALSE(intervals[2].empty());
	struct Case
	{
		int row;  // the row the cell goes in or out of
		bool bInsert;
	};
	for (const Case& c : {Case{1, true}, Case{2, true}})
	{
		g.SetFocusCell(c.row, 2);
		g.InsertColumnByMenu(2, FALSE);
		// Both rows of girder 1 have the empty cell, every run after it
		// keeps its count, and girder 2 is as it was.
		EXPECT_TRUE(g.GetTextMatrix(1, 2).IsEmpty()) << c.row;
		EXPECT_TRUE(g.GetTextMatrix(2, 2).IsEmpty()) << c.row;
		for (size_t j = 1; j < intervals.size() && !intervals[j].empty(); ++j)
		{
			EXPECT_EQ(std::string(g.GetTextMatrix(1, (int)j + 2)), intervals[j]) << c.row;
			EXPECT_EQ(std::string(g.GetTextMatrix(2, (int)j + 2)), counts[j]) << c.row;
		}
		EXPECT_GE(t.Row(g, 3).size(), other.size());
		for (size_t j = 0; j < other.size(); ++j)
			EXPECT_EQ(std::string(g.GetTextMatrix(3, (int)j + 1)), other[j]);
		// Taking the cell out again, from either row, gives the runs back.
		g.SetFocusCell(3 - c.row, 2);
		g.DeleteColumnByMenu(2, FALSE);
		for (size_t j = 0; j < intervals.size(); ++j)
		{
			EXPECT_EQ(std::string(g.GetTextMatrix(1, (int)j + 1)), intervals[j]) << c.row;
			EXPECT_EQ(std::string(g.GetTextMatrix(2, (int)j + 1)), counts[j]) << c.row;
		}
	}
	// A run deleted from its count row goes with its interval.
	g.SetFocusCell(2, 1);
	g.DeleteColumnByMenu(1, FALSE);
	EXPECT_EQ(std::string(g.GetTextMatrix(1, 1)), intervals[1]);
	EXPECT_EQ(std::string(g.GetTextMatrix(2, 1)), counts[1]);
	t.pStep->OnButtonApply();
	EXPECT_EQ(t.Sangse(0)->StudSpaceCount()[0], std::atol(counts[1].c_str()));
}

TEST(DetStudPositionDlg, ASpacingBelowOneMillimetreOrAPartCountIsRefused)
{
	// A spacing under 1 mm would end its girder's list, dropping every zone
	// or run after it; a count is a whole number of intervals.
	StudStep t;
	struct Case
	{
		bool bBase;
		int row, col;
		const char* text;
		bool bRefused;
	};
	const Case cases[] = {
	    {true, 2, 2, "0.5", true},   {true, 2, 2, "1", false},   {true, 1, 2, "0.5", false},
	    {false, 1, 2, "0.4", true},  {false, 2, 2, "1.5", true}, {false, 2, 2, "3", false},
	};
	for (const Case& c : cases)
	{
		CGridCtrl& g = c.bBase ? t.Base() : t.Space();
		const CString sOld = g.GetTextMatrix(c.row, c.col);
		AfxClearRecordedMessages();
		StudStep::EditCell(g, c.row, c.col, c.text);
		EXPECT_EQ(AfxGetRecordedMessages().size(), c.bRefused ? 1u : 0u) << c.text;
		EXPECT_EQ(g.GetTextMatrix(c.row, c.col), c.bRefused ? sOld : CString(c.text)) << c.text;
	}
	t.pStep->SetDlgItemText(CDetStudPositionDlg::IDC_EDIT_MIN_SPACE, "0.5");
	AfxClearRecordedMessages();
	EXPECT_FALSE(t.pStep->ReadControls());
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(t.pStep->m_dMinSpace, 125.0);
}

// The preview draws the field splices as the girder elevation and the
// girder sheets do: through the web-splice drawing, bolts and all, not as
// bare plate outlines; and without the splice marks.
TEST(DetStudPositionDlg, ThePreviewShowsTheBoltedSplicesThroughTheWebSpliceDrawing)
{
	splice_step_test::SpliceProject p;
	p.frame.Show(30027);
	auto* pStep = static_cast<CDetStudPositionDlg*>(p.std.GetDlgOfMenuID(30027));
	ASSERT_NE(pStep, nullptr);
	auto circles = [](const CDavaro& dom) {
		long n = 0;
		for (const auto& e : dom.GetEttList())
			if (const auto* a = dynamic_cast<const CObArc*>(e.get()))
				n += a->IsCircle() ? 1 : 0;
		return n;
	};
	// The bolts of every girder's web splices, drawn by the elevation drawer.
	long nBolts = 0, nBolted = 0;
	for (long g = 0; g < p.Bridge()->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = p.Bridge()->GetGirder(g);
		CPlateBxFinder f(pGir);
		for (CPlateBasicIndex* pBx = f.GetBxFirst(BX_SPLICE); pBx != nullptr; pBx = f.GetBxNext())
			nBolted += pBx->GetSplice() != nullptr && pBx->GetSplice()->m_bSpliceBolt ? 1 : 0;
		CDavaro ref;
		CVelmoDrawJong(&p.data).DrawFieldSpliceHatchJong(&ref, CPlateBxFinder(pGir).GetBxFirst(BX_STT_GIRDER),
		                                                 CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER), 0, FALSE,
		                                                 FALSE, 1.0, 1.0, TRUE, -1);
		nBolts += circles(ref);
	}
	ASSERT_GT(nBolted, 0);
	ASSERT_GT(nBolts, 0);
	CDavaro dom;
	pStep->DrawPreview(&dom);
	EXPECT_EQ(circles(dom), nBolts);
	for (const std::string& s : StudDrawingTexts(dom))
		EXPECT_NE(s.rfind("SP", 0), 0u) << s;
}

TEST(DetStudPositionDlg, ApplyingOnACurvedRoadKeepsTheGirdersNobodyEditedAsProposed)
{
	StudStep t({30000, 30000});
	CurveStudRoad(t, 200000.0);
	t.pStep->SetDataDefault();
	ASSERT_EQ(t.Bridge()->GetStudLengthType(), 0) << "the girder-line basis";
	const long nG = t.Bridge()->GetGirdersu();
	const int n = CDetStudPositionDlg::kEntries;
	struct Kept
	{
		std::vector<double> base, space;
		std::vector<long> count;
	};
	auto take = [&](long g) {
		const CPlateSangSeDo* pS = t.Sangse(g);
		return Kept{{pS->StudBaseLength(), pS->StudBaseLength() + n},
		            {pS->StudSpace(), pS->StudSpace() + n},
		            {pS->StudSpaceCount(), pS->StudSpaceCount() + n}};
	};
	std::vector<Kept> proposed;
	for (long g = 0; g < nG; ++g)
		proposed.push_back(take(g));
	// The texts show lengths along each girder to 0.1 mm: stored back, they
	// moved every zone and interval and the layout off the girder end.
	// Switching the basis there and back changes no girder either.
	for (UINT nID : {CDetStudPositionDlg::IDC_RADIO_LINE_LENGTH, CDetStudPositionDlg::IDC_RADIO_GIRDER_LENGTH})
	{
		CheckStudRadio(t, 0, 0, nID);
		t.Click(nID);
	}
	t.pStep->OnButtonApply();
	for (long g = 0; g < nG; ++g)
	{
		const Kept k = take(g);
		EXPECT_EQ(k.base, proposed[(size_t)g].base) << "G" << g + 1;
		EXPECT_EQ(k.space, proposed[(size_t)g].space) << "G" << g + 1;
		EXPECT_EQ(k.count, proposed[(size_t)g].count) << "G" << g + 1;
	}
	t.pStep->SetDataInit();
	EXPECT_EQ(t.Text(CDetStudPositionDlg::IDC_TEXT_DIFFERENCE), "+0");
	// A girder whose interval is typed is stored from its texts; the others
	// keep what they had.
	const int r = (int)CDetStudPositionDlg::GetRowOfGirder(1);
	StudStep::EditCell(t.Space(), r, 2, "137");
	t.pStep->OnButtonApply();
	EXPECT_NE(take(1).space, proposed[1].space);
	for (long g = 0; g < nG; ++g)
		if (g != 1)
		{
			EXPECT_EQ(take(g).space, proposed[(size_t)g].space) << "G" << g + 1;
		}
}

// The preview shows the girder's stiffeners as the girder elevation does
// (both plate edges, the far face's in hidden lines) and writes none of
// their sizes: the step lays studs, its texts are the runs' spacings.
TEST(DetStudPositionDlg, ThePreviewDrawsTheSupportStiffenersWithoutTheirSizes)
{
	StudStep t({30000, 40000, 30000});
	CPlateGirderApp* pGir = t.Bridge()->GetGirder(0);
	CPlateBasicIndex* pStt = CPlateBxFinder(pGir).GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = CPlateBxFinder(pGir).GetBxLast(BX_END_GIRDER);
	CDavaro ref;
	CVelmoDrawJong(t.b.m_pData.get()).DrawJiJumVStiffBx(&ref, pStt, pEnd, 0, 0, FALSE);
	bool bSized = false;
	for (const std::string& s : StudDrawingTexts(ref))
		bSized = bSized || s.rfind("PL", 0) == 0;
	ASSERT_TRUE(bSized) << "the girder must carry sized support stiffeners";
	CDavaro dom;
	t.pStep->DrawPreview(&dom);
	for (const std::string& s : StudDrawingTexts(dom))
	{
		EXPECT_NE(s.rfind("PL", 0), 0u) << s;
		EXPECT_EQ(s.find("MARK"), std::string::npos) << s;
	}
	// Every plate edge of the first girder's jack-up and support stiffeners,
	// as the elevation draws them, is in the preview (moved to its origin).
	CDavaro edges;
	CVelmoDrawJong jong(t.b.m_pData.get());
	pGir->SetEleLevel(TRUE);
	jong.DrawJackUpBx(&edges, pStt, pEnd, 2, -1, TRUE);
	jong.DrawJiJumVStiffBx(&edges, pStt, pEnd, 2, -1, TRUE);
	pGir->SetEleLevel(FALSE);
	const double s0 = pStt->GetStation(), y0 = pGir->GetElevationFlangeCamber(s0, 0.0, pStt->GetAngle(), TRUE);
	std::vector<const CObLine*> shown;
	for (const auto& e : dom.GetEttList())
		if (const auto* l = dynamic_cast<const CObLine*>(e.get()))
			shown.push_back(l);
	long nEdges = 0;
	for (const auto& e : edges.GetEttList())
	{
		const auto* l = dynamic_cast<const CObLine*>(e.get());
		if (l == nullptr)
			continue;
		++nEdges;
		const CVector a(l->m_SttPoint.x - s0, l->m_SttPoint.y - y0, 0.0), b(l->m_EndPoint.x - s0, l->m_EndPoint.y - y0, 0.0);
		const bool bFound = std::any_of(shown.begin(), shown.end(), [&](const CObLine* p) {
			return (p->m_SttPoint - a).GetLength() < 1e-6 && (p->m_EndPoint - b).GetLength() < 1e-6;
		});
		EXPECT_TRUE(bFound) << a.x << " " << a.y << " - " << b.x << " " << b.y;
	}
	EXPECT_GT(nEdges, 0);
}
