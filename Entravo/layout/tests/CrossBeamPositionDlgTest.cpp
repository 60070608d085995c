// Step 30010 with its automatic layout: interval counts and the three span
// routines, the default layout of the 2-span bridge and its Bx, length
// edits with their compensation, column insert and delete, the reference
// modes, the alignment description and the calculation data.
#include "Entravo/layout/tests/LayoutWalk.h"
#include "Entravo/layout/tests/LayoutBridge.h"
#include "Entravo/bridge/tests/CurveRoad.h"

#include "Entravo/bridge/SectionTypeDlg.h"
#include "Entravo/layout/CrossBeamAutoLayout.h"
#include "Entravo/bridge/CrossSectionDlg.h"
#include "Entravo/bridge/JijumAngleDlg.h"
#include "VelmoData/bridge/CalcData.h"

#include <Trasso/LineInfoApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace layout_test;

namespace crossbeam_test
{
struct CrossBeamFixture
{
	explicit CrossBeamFixture(long nBridgeType = 0) : w(nBridgeType)
	{
		pStep = CrossStep(w);
		w.m_pFrame->Show(30010);
		AfxClearRecordedMessages();
	}
	CDararIzidurApp* Bridge() { return w.Bridge(); }
	CGridCtrl& Grid() { return pStep->GetGrid(); }
	std::vector<double> Lengths(int r)
	{
		std::vector<double> v;
		for (int c = 1; c < Grid().GetColumnCount(); ++c)
			v.push_back(Grid().GetTextMatrixDouble(r, c));
		return v;
	}
	WalkedBridge w;
	CCrossBeamPositionDlg* pStep = nullptr;
};
std::vector<double> CrossDefaultRow()
{
	std::vector<double> v = {4450.0};
	v.insert(v.end(), 18, 5000.0);
	v.push_back(4450.0);
	return v;
}
}  // namespace crossbeam_test
using namespace crossbeam_test;

TEST(CrossBeamAutoLayout, IntervalCountsAndRoutines)
{
	WalkedBridge w;
	CDararIzidurApp* b = w.Bridge();
	ASSERT_EQ(b->m_nQtyJigan, 2);
	const double L = b->m_dLengthJigan[0];
	ASSERT_EQ(L, 49450.0);
	struct Case
	{
		double s;
		long n;
	} cases[] = {{5000.0, 10}, {L / 2, 2}, {L / 2 - 0.5, 3}, {L - 1.0, 2}, {L, 1}, {L + 10.0, 1}};
	for (const Case& c : cases)
		EXPECT_EQ(CCrossBeamAutoLayout(b, c.s, 0, 0.0).GetIntervalCountInSpan(0), c.n) << c.s;
	EXPECT_EQ(CCrossBeamAutoLayout(b, 5000.0, 0, 0.0).GetIntervalCountInSpan(2), -1);

	const CCrossBeamAutoLayout lay(b, 5000.0, 0, 0.0);
	const double A = b->GetGirder(-1)->GetStationOnJijum(0), E = b->GetGirder(-1)->GetStationOnJijum(1);
	// A middle-routine span of count 1 (a span no longer than s + 1 mm) is
	// one interval from support to support, whatever s is: a longer or
	// shorter one would move every cross member after it off its place.
	for (double L : {5000.0, 3000.0, 5000.5})
		EXPECT_EQ(lay.LayoutMiddle(-1, A, A + L, A + L / 2, 1, 5000.0), std::vector<double>{L}) << L;
	// Odd and even counts: symmetric about the middle, closing at both supports.
	for (long c : {4L, 5L, 10L, 11L})
	{
		const std::vector<double> v = lay.LayoutMiddle(-1, A, E, (A + E) / 2, c, 5000.0);
		ASSERT_EQ((long)v.size(), c);
		EXPECT_NEAR(std::accumulate(v.begin(), v.end(), 0.0), E - A, 1e-6) << c;
		for (size_t i = 0; i < v.size(); ++i)
			EXPECT_NEAR(v[i], v[v.size() - 1 - i], 1e-6) << c;
		if (c % 2 == 1)
		{
			EXPECT_EQ(v[c / 2], 5000.0);
		}
	}
	// The first routine leaves the rest at the start, the last at the end;
	// a step past the support ends that interval there and zeroes the rest.
	EXPECT_EQ(lay.LayoutFirst(-1, A, A + 12000.0, 3, 5000.0), (std::vector<double>{2000.0, 5000.0, 5000.0}));
	EXPECT_EQ(lay.LayoutLast(-1, A, A + 12000.0, 3, 5000.0), (std::vector<double>{5000.0, 5000.0, 2000.0}));
	EXPECT_EQ(lay.LayoutLast(-1, A, A + 7000.0, 4, 5000.0), (std::vector<double>{5000.0, 2000.0, 0.0, 0.0}));
	// Too many intervals for the middle routine: each half cuts the one that
	// would pass its support there and zeroes those beyond, in mirror image.
	EXPECT_EQ(lay.LayoutMiddle(-1, A, A + 12000.0, A + 6000.0, 6, 5000.0),
	          (std::vector<double>{0.0, 1000.0, 5000.0, 5000.0, 1000.0, 0.0}));
	// Method 3 lays out nothing.
	EXPECT_TRUE(CCrossBeamAutoLayout(b, 5000.0, 3, 0.0).GetIntervals(0).empty());
}

TEST(CrossBeamAutoLayout, AMiddleNearASupportGivesNoNegativeInterval)
{
	// A middle-routine span whose middle lies less than a spacing from one
	// support (a skewed girder under method 0): no step runs past the
	// support, so no member comes back behind the one before it.
	WalkedBridge w;
	const CCrossBeamAutoLayout lay(w.Bridge(), 5000.0, 0, 0.0);
	const double A = w.Bridge()->GetGirder(-1)->GetStationOnJijum(0);
	struct Case
	{
		double dMid;
		long c;
		std::vector<double> v;
	} const cases[] = {
	    {3000.0, 4, {0.0, 3000.0, 5000.0, 12000.0}},
	    {17000.0, 4, {12000.0, 5000.0, 3000.0, 0.0}},
	    {14000.0, 5, {6500.0, 5000.0, 5000.0, 3500.0, 0.0}},
	    {4000.0, 6, {0.0, 0.0, 4000.0, 5000.0, 5000.0, 6000.0}},
	};
	for (const Case& k : cases)
	{
		const std::vector<double> v = lay.LayoutMiddle(-1, A, A + 20000.0, A + k.dMid, k.c, 5000.0);
		EXPECT_EQ(v, k.v) << k.dMid << " " << k.c;
		EXPECT_NEAR(std::accumulate(v.begin(), v.end(), 0.0), 20000.0, 1e-6);
	}
}

TEST(CrossBeamAutoLayout, AShortMiddleSpanKeepsTheLaterMembersOnTheirSupports)
{
	// Three spans, the middle one shorter than the spacing: the intervals
	// of every method add up to the bridge between its end supports.
	LayoutBridge w({30000.0, 4000.0, 30000.0});
	CDararIzidurApp* b = w.Bridge();
	for (long nMethod : {0L, 1L, 2L})
	{
		const CCrossBeamAutoLayout lay(b, 5000.0, nMethod, 0.0);
		ASSERT_EQ(lay.GetIntervalCountInSpan(1), 1);
		const std::vector<double> v = lay.GetIntervals(-1);
		EXPECT_NEAR(std::accumulate(v.begin(), v.end(), 0.0),
		            lay.GetStationOnJijumGirder(-1, 3) - lay.GetStationOnJijumGirder(-1, 0), 1e-6)
		    << "method " << nMethod;
	}
}

TEST(CrossBeamPositionDlg, DefaultLayoutAndItsBx)
{
	CrossBeamFixture f;
	CDararIzidurApp* b = f.Bridge();
	EXPECT_EQ(f.pStep->m_nMethod, 0);
	EXPECT_EQ(f.pStep->m_dSpacing, 5000.0);
	const long n = b->GetGirdersu();
	ASSERT_EQ(f.Grid().GetRowCount(), 2 * n + 3);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 0), "길이(CR)");
	EXPECT_EQ(f.Grid().GetTextMatrix(4, 0), "각도(G1)");
	for (int r = 1; r < f.Grid().GetRowCount(); r += 2)
		EXPECT_EQ(f.Lengths(r), CrossDefaultRow()) << r;
	EXPECT_EQ(f.Grid().GetTextMatrix(4, 3), "90");
	// The table is the grid's text.
	EXPECT_EQ(b->m_GridA.GetRows(), f.Grid().GetRowCount());
	EXPECT_EQ(b->m_GridA(3, 2), f.Grid().GetTextMatrix(3, 2));
	for (long g = -1; g < n; ++g)
	{
		const std::vector<CPlateBasicIndex*> bx = BxOf(b->GetGirder(g), BX_CROSSBEAM_VBRACING);
		ASSERT_EQ(bx.size(), 21u) << g;
		EXPECT_EQ(bx.front()->GetMatchCol(), -10);
		EXPECT_EQ(bx[10]->GetMatchCol(), -20);
		EXPECT_EQ(bx.back()->GetMatchCol(), -30);
		EXPECT_EQ(bx[1]->GetMatchCol(), 1);
		EXPECT_EQ(bx[11]->GetMatchCol(), 11);
		EXPECT_NEAR(bx[1]->GetStation() - bx[0]->GetStation(), 4450.0, 1e-6);
		for (CPlateBasicIndex* p : bx)
			EXPECT_NE(p->GetSection(), nullptr);
	}
	// The calculation data: the alignment and the slab width in metres.
	CCalcData* pCalc = f.w.m_pData->GetCalcData();
	EXPECT_EQ(pCalc->GetLineTypeText(), "직선");
	CPlateBasicIndex* pBx = BxOf(b->GetGirder(0), BX_CROSSBEAM_VBRACING).front();
	EXPECT_NEAR(pCalc->GetSlabWidthAtCrossBeam(), b->GetWidthSlabDom(pBx) / 1000.0, 1e-9);
	EXPECT_GT(pCalc->GetSlabWidthAtCrossBeam(), 1.0);
}

TEST(CrossBeamPositionDlg, EditsAreCompensatedAtTheEnd)
{
	CrossBeamFixture f;
	CDararIzidurApp* b = f.Bridge();
	// Mode 1 (the default), same-section flag set: every girder's interval 2.
	EditCell(f.Grid(), 3, 2, "5600");
	std::vector<double> row = CrossDefaultRow();
	row[1] = 5600.0;
	row[19] = 3850.0;
	for (int r = 1; r < f.Grid().GetRowCount(); r += 2)
		EXPECT_EQ(f.Lengths(r), row) << r;
	// A shorter one lengthens the last interval.
	EditCell(f.Grid(), 5, 3, "4000");
	row[2] = 4000.0;
	row[19] = 4850.0;
	EXPECT_EQ(f.Lengths(7), row);
	// Compensation never drives a cell below 0: 10,000 more takes the last
	// two intervals and 1,150 of the one before.
	EditCell(f.Grid(), 3, 4, "15000");
	row[3] = 15000.0;
	row[19] = 0.0;
	row[18] = 0.0;
	row[17] = 5000.0 - 150.0;
	EXPECT_EQ(f.Lengths(3), row);
	EXPECT_EQ(f.Grid().GetTextMatrix(3, 20), "0.0");
	// The Bx follow at once: no member where the interval is 0.
	EXPECT_EQ(BxOf(b->GetGirder(0), BX_CROSSBEAM_VBRACING).size(), 20u);
}

TEST(CrossBeamPositionDlg, ReferenceModeZeroMovesEveryGirderByTheSameShift)
{
	CrossBeamFixture f;
	CDararIzidurApp* b = f.Bridge();
	f.w.m_pStd->GetCurruntDlg()->CheckDlgButton(CCrossBeamPositionDlg::IDC_RADIO_LENGTH_GIRDER, 1);
	f.w.m_pStd->GetCurruntDlg()->CheckDlgButton(CCrossBeamPositionDlg::IDC_RADIO_LENGTH_LINE, 0);
	f.pStep->OnRadioLengthGirder();
	EXPECT_EQ(f.pStep->m_nLengthType, 0);
	EXPECT_EQ(b->GetCrossBeamRefMode(), 0);
	std::vector<double> before;
	for (long g = -1; g < b->GetGirdersu(); ++g)
		before.push_back(f.pStep->GetStationByGrid(2 * g + 3, 3));
	EditCell(f.Grid(), 5, 3, "5300");
	for (long g = -1; g < b->GetGirdersu(); ++g)
		EXPECT_NEAR(f.pStep->GetStationByGrid(2 * g + 3, 3) - before[g + 1], 300.0, 1.0) << g;
	EXPECT_NEAR(f.pStep->GetStationByGrid(3, f.Grid().GetColumnCount() - 1), b->GetGirder(-1)->GetSSS(OFF_END_SHOE), 1.0);
}

TEST(CrossBeamPositionDlg, InsertAndDeleteColumns)
{
	CrossBeamFixture f;
	CDararIzidurApp* b = f.Bridge();
	// Without the flag an insert splits that girder's interval only.
	f.pStep->CheckDlgButton(CCrossBeamPositionDlg::IDC_CHECK_SAMEAPPLY, 0);
	f.pStep->OnCheckSameApply();
	f.Grid().SetFocusCell(5, 3);
	f.Grid().InsertColumnByMenu(3, TRUE);
	std::vector<double> row = CrossDefaultRow();
	std::vector<double> split = row;
	split[2] = 2500.0;
	split.insert(split.begin() + 3, 2500.0);
	EXPECT_EQ(f.Lengths(5), split);
	row.push_back(0.0);  // the other rows keep theirs; the grid grew by a column
	EXPECT_EQ(f.Lengths(3), row);
	EXPECT_EQ(f.Grid().GetTextMatrix(6, 3), "90");
	EXPECT_EQ(BxOf(b->GetGirder(1), BX_CROSSBEAM_VBRACING).size(), 22u);
	EXPECT_EQ(BxOf(b->GetGirder(0), BX_CROSSBEAM_VBRACING).size(), 21u);
	// Deleting it joins its interval to the next.
	f.Grid().SetFocusCell(5, 3);
	f.Grid().DeleteColumnByMenu(3, TRUE);
	EXPECT_EQ(f.Lengths(5), CrossDefaultRow());
	EXPECT_EQ(BxOf(b->GetGirder(1), BX_CROSSBEAM_VBRACING).size(), 21u);

	// Once the section-type step was used, an insert warns that its types
	// start again.
	f.w.m_pStd->GetDlgOfIDD(CSectionTypeDlg::IDD)->SetUsedFlag(TRUE);
	AfxClearRecordedMessages();
	f.Grid().SetFocusCell(3, 2);
	f.Grid().InsertColumnByMenu(2, TRUE);
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_FALSE(msgs.empty());
	EXPECT_EQ(msgs.front().text, "가로보 및 수직브레이싱의 배치가 변경되어 단면타입을 초기화 합니다.");
}

TEST(CrossBeamPositionDlg, SameLayoutForAllGirdersAndNewGirders)
{
	CrossBeamFixture f;
	CDararIzidurApp* b = f.Bridge();
	f.Grid().SetTextMatrix(5, 2, "5500");
	f.Grid().SetTextMatrix(5, 20, "3950");
	f.Grid().SetFocusCell(5, 2);
	AfxSetMessageBoxHandler([](const CString& text, const CString& title, UINT) {
		EXPECT_EQ(title, "모든 거더 동일적용");
		EXPECT_EQ(text, "  2번 거더 기준으로 가로보를  \n  직각으로 설정합니다.  계속하시겠습니까?");
		return IDOK;
	});
	f.pStep->OnButtonSameAll();
	AfxSetMessageBoxHandler(nullptr);
	for (int r = 1; r < f.Grid().GetRowCount(); r += 2)
	{
		EXPECT_NEAR(f.Grid().GetTextMatrixDouble(r, 2), 5500.0, 0.05) << r;
		EXPECT_NEAR(f.Grid().GetTextMatrixDouble(r, 20), 3950.0, 0.05) << r;
	}
	// A girder added after the table was saved takes the last girder's row.
	f.pStep->SetDataSave();
	const long n = b->GetGirdersu();
	b->MakeGirder(n + 1, 0);
	f.pStep->SetDataInit();
	EXPECT_EQ(f.Grid().GetRowCount(), 2 * (n + 1) + 3);
	EXPECT_EQ(f.Lengths(2 * n + 3), f.Lengths(2 * n + 1));
}

TEST(CrossBeamPositionDlg, DeclinedSameLayoutLeavesEveryGirder)
{
	CrossBeamFixture f;
	f.Grid().SetTextMatrix(5, 2, "5500");
	f.Grid().SetFocusCell(6, 2);
	std::vector<std::vector<double>> before;
	for (int r = 1; r < f.Grid().GetRowCount(); r += 2)
		before.push_back(f.Lengths(r));
	CString asked;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		asked = text;
		return IDCANCEL;
	});
	f.pStep->OnButtonSameAll();
	AfxSetMessageBoxHandler(nullptr);
	// The focus on an angle row names the girder of the length row above it.
	EXPECT_EQ(asked, "  2번 거더 기준으로 가로보를  \n  직각으로 설정합니다.  계속하시겠습니까?");
	for (int r = 1, i = 0; r < f.Grid().GetRowCount(); r += 2, ++i)
		EXPECT_EQ(f.Lengths(r), before[(size_t)i]) << r;
}

TEST(CrossBeamPositionDlg, AlignmentDescriptionByCase)
{
	// S = 1000, E = 9000; the cases follow the branches of the description.
	auto in = [](const char* name, double p, int nNext, double p1, double p2, char e1, char e2) {
		CLineTypeInput v;
		v.bPoint = name != nullptr;
		v.sName = name != nullptr ? name : "";
		v.p = p;
		v.bNext = nNext >= 1;
		v.pNext = p1;
		v.bFurther = nNext >= 2;
		v.pFurther = p2;
		v.S = 1000.0;
		v.E = 9000.0;
		v.e1 = e1;
		v.e2 = e2;
		return v;
	};
	struct Case
	{
		CLineTypeInput in;
		const char* text;
	} cases[] = {
	    {in(nullptr, 0, 0, 0, 0, 0, 0), "직선"},
	    {in(nullptr, 0, 0, 0, 0, 'R', 0), "원곡선"},
	    {in(nullptr, 0, 0, 0, 0, 'A', 0), "클로소이드"},
	    {in("BTC", 2000, 1, 3000, 0, 0, 0), "직선 + 클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {in("BTC", 2000, 1, 3000, 0, 0, 'A'), "직선 + 클로소이드 + 원곡선 + 클로소이드"},
	    {in("BTC", 2000, 1, 3000, 0, 0, 'R'), "직선 + 클로소이드 + 원곡선"},
	    {in("BTC", 500, 1, 800, 0, 'A', 0), "클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {in("BTC", 500, 1, 800, 0, 'A', 'A'), "클로소이드 + 원곡선 + 클로소이드"},
	    {in("BTC", 500, 1, 800, 0, 'A', 'R'), "클로소이드 + 원곡선"},
	    // The bridge starts inside the entry clothoid, or past its end in the
	    // arc: what it crosses first is the element at S.
	    {in("BTC", 500, 1, 3000, 0, 'A', 0), "클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {in("BTC", 200, 1, 800, 0, 'R', 'R'), "원곡선"},
	    {in("BTC", 200, 1, 800, 0, 'R', 'A'), "원곡선 + 클로소이드"},
	    {in("BTC", 2000, 0, 0, 0, 0, 'A'), "직선 + 클로소이드"},
	    {in("BTC", 500, 0, 0, 0, 'A', 'A'), "클로소이드"},
	    {in("BC", 500, 1, 3000, 0, 'A', 'A'), "클로소이드 + 원곡선 + 클로소이드"},
	    {in("BC", 500, 2, 3000, 5000, 'A', 0), "클로소이드 + 원곡선 + 클로소이드 + 직선"},
	    {in("BC", 500, 1, 3000, 0, 'A', 0), "클로소이드 + 원곡선 + 직선"},
	    {in("BC", 500, 1, 3000, 0, 0, 'A'), "직선 + 원곡선 + 클로소이드"},
	    {in("BC", 500, 1, 3000, 0, 'R', 'R'), "직선 + 원곡선 + 직선"},
	    {in("BC", 500, 1, 9500, 0, 'A', 'R'), "클로소이드 + 원곡선"},
	    {in("BC", 500, 1, 9500, 0, 0, 'R'), "직선 + 원곡선"},
	    {in("BC", 200, 1, 800, 0, 'A', 'A'), "원곡선 + 클로소이드"},
	    {in("BC", 200, 2, 800, 4000, 'A', 0), "원곡선 + 클로소이드 + 직선"},
	    {in("BC", 200, 2, 800, 9500, 'A', 0), "원곡선 + 클로소이드"},
	    {in("BC", 200, 1, 800, 0, 'A', 0), "원곡선 + 직선"},
	    {in("BC", 200, 1, 800, 0, 0, 'A'), "원곡선 + 클로소이드"},
	    {in("BC", 200, 1, 800, 0, 'R', 'R'), "원곡선 + 직선"},
	    {in("BC", 500, 0, 0, 0, 'R', 'R'), "원곡선"},
	    {in("BC", 2000, 0, 0, 0, 'A', 'R'), "클로소이드 + 원곡선"},
	    {in("BC", 2000, 0, 0, 0, 0, 'R'), "직선 + 원곡선"},
	    {in("EC", 2000, 1, 3000, 0, 'R', 0), "원곡선 + 클로소이드 + 직선"},
	    {in("EC", 2000, 1, 9500, 0, 'R', 'A'), "원곡선 + 클로소이드"},
	    {in("EC", 2000, 0, 0, 0, 'R', 0), "원곡선 + 직선"},
	    {in("EC", 9500, 0, 0, 0, 'R', 'R'), "원곡선"},
	    {in("EC", 500, 1, 3000, 0, 'A', 0), "클로소이드 + 직선"},
	    {in("EC", 500, 1, 9500, 0, 'A', 'A'), "클로소이드"},
	    {in("EC", 500, 0, 0, 0, 0, 0), "직선"},
	    {in("ETC", 500, 0, 0, 0, 0, 0), "직선"},
	    {in("ETC", 2000, 0, 0, 0, 'A', 0), "클로소이드 + 직선"},
	    {in("ETC", 9500, 0, 0, 0, 'A', 'A'), "클로소이드"},
	    {in("XX", 500, 0, 0, 0, 0, 0), ""},
	};
	for (const Case& c : cases)
		EXPECT_STREQ((LPCTSTR)CCrossBeamPositionDlg::GetLineTypeText(c.in), c.text)
		    << (LPCTSTR)c.in.sName << " " << c.in.p << " " << c.in.pNext << " " << (int)c.in.e1 << (int)c.in.e2;
}

TEST(CrossBeamPositionDlg, BendAndVariableSectionPoints)
{
	WalkedBridge w;
	CDararIzidurApp* b = w.Bridge();
	// Span 1 haunched: 1,250 straight, 12,500 down to 1,700, the middle,
	// 12,500 up and 1,250 straight; the girder ends bent at the start.
	b->SetVariableDepth(TRUE);
	b->m_nJiganLong[0][0] = 1;
	const double v[5] = {1700.0, 1250.0, 12500.0, 12500.0, 1250.0};
	std::copy(v, v + 5, b->m_dJiganValue[0]);
	b->m_dGirderEnd[0] = 300.0;
	b->m_dGirderEnd[1] = 500.0;
	b->m_dGirderEnd[2] = 100.0;
	w.m_pFrame->Show(30010);
	CPlateGirderApp* pGir = b->GetGirder(1);
	ASSERT_TRUE(pGir->IsByunDanMyunInJigan(0));
	const double S = pGir->GetStationOnJijum(0), E = pGir->GetStationOnJijum(1);
	struct Case
	{
		uint64_t flag;
		double dSta;
	} cases[] = {
	    {BX_STT_BYUN_LOWER, S + 1250.0},
	    {BX_STT_BYUN_UPPER, S + 13750.0},
	    {BX_END_BYUN_UPPER, E - 13750.0},
	    {BX_END_BYUN_LOWER, E - 1250.0},
	    {BX_STT_BENDING_LOWER, pGir->GetSSS(OFF_STT_BENDING1)},
	    {BX_STT_BENDING_UPPER, pGir->GetSSS(OFF_STT_BENDING2)},
	};
	for (const Case& c : cases)
	{
		const std::vector<CPlateBasicIndex*> bx = BxOf(pGir, c.flag);
		ASSERT_EQ(bx.size(), 1u) << c.flag;
		EXPECT_NEAR(bx[0]->GetStation(), c.dSta, 1e-6) << c.flag;
	}
	// No end bend without its lengths; the cross members are all still there.
	EXPECT_TRUE(BxOf(pGir, BX_END_BENDING_LOWER).empty());
	EXPECT_EQ(BxOf(pGir, BX_CROSSBEAM_VBRACING).size(), 21u);
}

// The bend lengths of the girder's far end make its bent zone too: the
// taper there starts at the upper bend point, and the section checks take
// that point as the end of the girder's inner section.  Lengths in the
// slots the step beside them holds (start E and G) make no end bend.
TEST(CrossBeamPositionDlg, TheFarEndsBendLengthsMakeItsBendPoints)
{
	WalkedBridge w;
	CDararIzidurApp* b = w.Bridge();
	b->SetGirderEndDim(1, 0, 1500.0);
	b->SetGirderEndDim(1, 1, 1000.0);
	b->SetGirderEndDim(1, 2, 200.0);
	w.m_pFrame->Show(30010);
	for (long g = 0; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = b->GetGirder(g);
		const std::vector<CPlateBasicIndex*> lower = BxOf(pGir, BX_END_BENDING_LOWER), upper = BxOf(pGir, BX_END_BENDING_UPPER);
		ASSERT_EQ(lower.size(), 1u) << g;
		ASSERT_EQ(upper.size(), 1u) << g;
		EXPECT_NEAR(lower[0]->GetStation(), pGir->GetSSS(OFF_END_BENDING1), 1e-6) << g;
		EXPECT_NEAR(upper[0]->GetStation(), pGir->GetSSS(OFF_END_BENDING2), 1e-6) << g;
		EXPECT_NEAR(pGir->GetStationOnJijum(b->m_nQtyJigan) - upper[0]->GetStation(), 2500.0, 1.0) << g;
		EXPECT_TRUE(BxOf(pGir, BX_STT_BENDING_LOWER).empty()) << g;
	}
	// Values in slots 8 and 9 alone bend nothing.
	WalkedBridge w2;
	CDararIzidurApp* b2 = w2.Bridge();
	b2->m_dGirderEnd[8] = 1500.0;
	b2->m_dGirderEnd[9] = 1000.0;
	w2.m_pFrame->Show(30010);
	EXPECT_TRUE(BxOf(b2->GetGirder(0), BX_END_BENDING_UPPER).empty());
}

TEST(CrossBeamPositionDlg, AlignmentDescriptionOnCurvedRoads)
{
	// A circular curve without transitions, its start BC a distance from
	// the start support: beginning inside the bridge, or before it and
	// ending inside it.
	struct Case
	{
		double dBc;
		double R;
		double dArc;
		const char* text;
	} cases[] = {
	    {60000.0, 400000.0, 140000.0, "직선 + 원곡선"},
	    {-20000.0, 300000.0, 60000.0, "원곡선 + 직선"},
	};
	for (const Case& c : cases)
	{
		WalkedBridge w;
		CLineInfo* pLine = w.m_pStd->GetLineInfoApp()->GetLine(0);
		const double s0 = w.Bridge()->GetGirder(-1)->GetSSS(OFF_STT_SHOE);
		CString sMsg;
		ASSERT_TRUE(entravo_test::CurveRoad(pLine, s0 + c.dBc, c.R, c.dArc, sMsg)) << (LPCTSTR)sMsg;
		w.m_pStd->GetCrossSectionDlg()->SetDataBx();
		w.m_pFrame->Show(30010);
		EXPECT_EQ(w.m_pData->GetCalcData()->GetLineTypeText(), c.text) << c.dBc;
	}
}

TEST(CrossBeamPositionDlg, SkewedSupportsHaveOneMemberEachAndNoLongGap)
{
	// Four girders over two spans, every support line skewed at 60
	// degrees: the girders' own bearings lie up to 2.2 m apart along the
	// alignment, while the default layout closes each span at the bridge's
	// support line or at the girder's own bearing.
	WalkedBridge w(0, 4);
	CDararIzidurApp* b = w.Bridge();
	b->m_nQtyJigan = 2;
	b->m_dLengthJigan[0] = 30000.0;
	b->m_dLengthJigan[1] = 30000.0;
	const double a = 60.0 * 3.14159265358979323846 / 180.0;
	for (long j = 0; j <= 2; ++j)
		b->m_vAngJijum[j] = CDPoint(std::cos(a), std::sin(a));
	w.m_pStd->GetCrossSectionDlg()->MakeJijumNames(b);
	w.m_pStd->GetJijumAngleDlg()->SetDataBx();
	w.m_pFrame->Show(30010);
	CCrossBeamPositionDlg* pStep = CrossStep(w);
	ASSERT_EQ(b->GetGirdersu(), 4);
	const double dSpacing = pStep->m_dSpacing;
	// A member keeps 200 mm from a support, so a gap may pass the spacing
	// by that much.
	const double dLongest = dSpacing + 200.0;
	ASSERT_GT(std::fabs(b->GetGirder(0)->GetStationOnJijum(2) - b->GetGirder(3)->GetStationOnJijum(2)), 4000.0);
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = b->GetGirder(g);
		const std::vector<CPlateBasicIndex*> bx = BxOf(pGir, BX_CROSSBEAM_VBRACING);
		ASSERT_GE(bx.size(), 2u) << g;
		for (long j = 0; j <= 2; ++j)
		{
			const double P = pGir->GetStationOnJijum(j);
			long nAt = 0, nBeside = 0;
			for (CPlateBasicIndex* p : bx)
			{
				const double d = std::fabs(p->GetStation() - P);
				nAt += d < 1e-6 && p->GetMatchCol() == -(j + 1) * 10;
				nBeside += d < 10.0 && p->GetMatchCol() >= 0;
			}
			EXPECT_EQ(nAt, 1) << "girder " << g << ", support " << j;
			EXPECT_EQ(nBeside, 0) << "girder " << g << ", support " << j << " at " << P;
		}
		for (size_t i = 1; i < bx.size(); ++i)
			EXPECT_LE(bx[i]->GetStation() - bx[i - 1]->GetStation(), dLongest)
			    << "girder " << g << " from " << bx[i - 1]->GetStation();
	}
}

TEST(CrossBeamAutoLayout, OnACurveThePierMethodsDifferOnlyByTheReferenceDistance)
{
	// The whole bridge on a circular curve: a step of the equal-angle method
	// is measured at the reference distance from the alignment, one of the
	// equal-spacing method on the alignment itself.
	WalkedBridge w;
	CLineInfo* pLine = w.m_pStd->GetLineInfoApp()->GetLine(0);
	const double s0 = w.Bridge()->GetGirder(-1)->GetSSS(OFF_STT_SHOE);
	CString sMsg;
	ASSERT_TRUE(entravo_test::CurveRoad(pLine, s0 - 50000.0, 300000.0, 200000.0, sMsg)) << (LPCTSTR)sMsg;
	w.m_pStd->GetCrossSectionDlg()->SetDataBx();
	CDararIzidurApp* b = w.Bridge();
	ASSERT_FALSE(b->GetGirder(0)->IsExtLineGirder());
	auto sum = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
	for (long g : {-1L, 0L})
	{
		const std::vector<double> v1 = CCrossBeamAutoLayout(b, 5000.0, 1, 0.0).GetIntervals(g);
		EXPECT_EQ(v1, CCrossBeamAutoLayout(b, 5000.0, 2, 0.0).GetIntervals(g)) << g;
		// A reference distance moves the steps of method 2 only.
		EXPECT_EQ(v1, CCrossBeamAutoLayout(b, 5000.0, 1, 3000.0).GetIntervals(g)) << g;
		const std::vector<double> v2 = CCrossBeamAutoLayout(b, 5000.0, 2, 3000.0).GetIntervals(g);
		ASSERT_EQ(v2.size(), v1.size()) << g;
		EXPECT_GT(std::fabs(v2[1] - v1[1]), 1.0) << g;
		// Either way the intervals close at the end support.
		const double dSpan = b->GetGirder(g)->GetStationOnJijum(b->m_nQtyJigan) - b->GetGirder(g)->GetStationOnJijum(0);
		EXPECT_NEAR(sum(v1), dSpan, 1e-6) << g;
		EXPECT_NEAR(sum(v2), dSpan, 1e-6) << g;
	}
}

// A length below 1 mm reads as the whole number 0: the grid shows it as no
// interval, locked and in the colour of a zero, and no member stands at its
// end (else two cross beams would stand a millimetre apart, the cell that
// made the second one locked against a correction).
TEST(CrossBeamPositionDlg, ALengthBelowOneMillimetreIsNoInterval)
{
	CrossBeamFixture f;
	CDararIzidurApp* b = f.Bridge();
	EditCell(f.Grid(), 3, 2, "0.5");
	for (long g = -1; g < b->GetGirdersu(); ++g)
	{
		const int r = (int)(2 * g + 3);
		EXPECT_EQ(f.Grid().GetTextMatrix(r, 2), "0.5") << g;
		EXPECT_TRUE(f.Grid().GetItemState(r, 2) & GVIS_READONLY) << g;
		EXPECT_EQ(f.Grid().GetItemBkColour(r, 2), (COLORREF)0xC8F2FF) << g;
		EXPECT_FALSE(f.Grid().GetItemState(r, 3) & GVIS_READONLY) << g;
		const std::vector<CPlateBasicIndex*> bx = BxOf(b->GetGirder(g), BX_CROSSBEAM_VBRACING);
		ASSERT_EQ(bx.size(), 20u) << g;
		EXPECT_EQ(bx[1]->GetMatchCol(), 1) << g;
		// The next member is that of column 3, its station counting the half millimetre.
		EXPECT_EQ(bx[2]->GetMatchCol(), 3) << g;
		EXPECT_NEAR(bx[2]->GetStation(), f.pStep->GetStationByGrid(r, 3), 1e-6) << g;
		for (size_t i = 1; i < bx.size(); ++i)
			EXPECT_GT(bx[i]->GetStation() - bx[i - 1]->GetStation(), 1000.0) << g << " " << i;
	}
}

TEST(CrossBeamAutoLayout, OnACurveAMiddleSpanOfOddCountClosesAtItsSupports)
{
	// A middle span of nine intervals on a curve, its steps measured at the
	// reference distance: the interval about the span middle runs between
	// the two half steps, which at that offset are more or less than s
	// apart in stations, so that the span's intervals still end on its
	// supports and the members after it stay on theirs.
	LayoutBridge w({30000.0, 42500.0, 30000.0});
	CLineInfo* pLine = w.m_pStd->GetLineInfoApp()->GetLine(0);
	const double s0 = w.Bridge()->GetGirder(-1)->GetSSS(OFF_STT_SHOE);
	CString sMsg;
	ASSERT_TRUE(entravo_test::CurveRoad(pLine, s0 - 50000.0, 200000.0, 250000.0, sMsg)) << (LPCTSTR)sMsg;
	w.m_pStd->GetCrossSectionDlg()->SetDataBx();
	CDararIzidurApp* b = w.Bridge();
	for (long nMethod : {0L, 2L})
	{
		const CCrossBeamAutoLayout lay(b, 5000.0, nMethod, 3000.0);
		ASSERT_EQ(lay.GetIntervalCountInSpan(1), 9);
		for (long g : {-1L, 0L})
		{
			const double A = lay.GetStationOnJijumGirder(g, 1), E = lay.GetStationOnJijumGirder(g, 2);
			const std::vector<double> v = lay.GetIntervals(g);
			const long c0 = lay.GetIntervalCountInSpan(0);
			ASSERT_EQ((long)v.size(), c0 + 9 + lay.GetIntervalCountInSpan(2));
			EXPECT_NEAR(std::accumulate(v.begin() + c0, v.begin() + c0 + 9, 0.0), E - A, 1e-6)
			    << "method " << nMethod << ", girder " << g;
			EXPECT_GT(std::fabs(v[c0 + 4] - 5000.0), 1.0) << "method " << nMethod << ", girder " << g;
		}
	}
}
