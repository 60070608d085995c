// The stud step's reference zones and layout on the sample bridge (3 spans
// of 30, 40 and 30 m, girders from 9,800 to 110,200, cross beams at the
// supports and at 25,000, 60,000 and 95,000, field splices at 34,000 and
// 70,000), worked without a window.
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "Entravo/layout/tests/LayoutBridge.h"

#include "Entravo/detail/DetStudPositionDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace stud_layout_test
{
struct StudSample
{
	StudSample()
	{
		EntravoApp();
		velmo_test::MakeSampleGirderBridge(dm, 90.0);
		calc = std::make_unique<CVelmoCalcStd>(&dm);
		std = std::make_unique<CGeneralBaseStd>(&dm, calc.get());
		pStep = static_cast<CDetStudPositionDlg*>(std->GetDlgOfMenuID(30027));
	}
	CPlateGirderApp* Girder(long g) { return dm.GetBridge()->GetGirder(g); }
	CPlateSangSeDo* Sangse(long g) { return Girder(g)->GetSangse(); }
	// Runs of girder g as (interval, count).
	std::vector<std::pair<double, long>> Runs(long g)
	{
		std::vector<std::pair<double, long>> v;
		for (int j = 0; j < CDetStudPositionDlg::kEntries && Sangse(g)->StudSpace()[j] >= 1.0; ++j)
			v.emplace_back(Sangse(g)->StudSpace()[j], Sangse(g)->StudSpaceCount()[j]);
		return v;
	}
	CDataManage dm;
	std::unique_ptr<CVelmoCalcStd> calc;
	std::unique_ptr<CGeneralBaseStd> std;
	CDetStudPositionDlg* pStep = nullptr;
};

double SumOfIntervals(const std::vector<double>& v)
{
	double s = 0.0;
	for (double x : v)
		s += x;
	return s;
}
}  // namespace stud_layout_test
using namespace stud_layout_test;

TEST(StudLayout, ReferenceZonesSnapToTheStiffenersNearTheSupportDistances)
{
	StudSample t;
	for (double s : {14600.0, 20300.0, 29800.0, 35100.0, 44900.0, 50200.0, 69900.0, 75100.0, 99800.0, 105400.0})
		velmo_test::AddFixtureBx(t.Girder(0), s, BX_VSTIFF);
	t.pStep->SetDataDefaultStudBase();
	// (length, spacing): overhang, first span Smin to the stiffener nearest
	// 5 m, Smid to the one nearest 10 m, then Sbasic; the last span ends
	// with Smid and Smin to the support; the overhang at the end.
	const double expected[][2] = {{200, 200},   {4600, 125},  {5700, 250},  {9500, 500},  {5300, 500},
	                              {9800, 500},  {5300, 500},  {19700, 500}, {5200, 500},  {4900, 500},
	                              {15000, 500}, {4800, 500},  {5600, 250},  {4600, 125},  {200, 200}};
	const CPlateSangSeDo* pS = t.Sangse(0);
	for (size_t i = 0; i < std::size(expected); ++i)
	{
		EXPECT_NEAR(pS->StudBaseLength()[i], expected[i][0], 1e-6) << "zone " << i;
		EXPECT_NEAR(pS->StudBaseSpace()[i], expected[i][1], 1e-6) << "zone " << i;
	}
	EXPECT_EQ(pS->StudBaseSpace()[std::size(expected)], 0.0);
	double dTotal = 0.0;
	for (size_t i = 0; i < std::size(expected); ++i)
		dTotal += pS->StudBaseLength()[i];
	EXPECT_NEAR(dTotal, 110200.0 - 9800.0, 1e-6);
}

// A girder that starts at its bearing has no overhang: its zones begin
// with Smin at the support instead of an empty zone that would end them.
TEST(StudLayout, AGirderStartingAtItsBearingBeginsWithSmin)
{
	StudSample t;
	t.dm.GetBridge()->m_dDisEnd[2] = 0.0;
	CPlateGirderApp* pGir = t.Girder(0);
	const double s = pGir->GetSSS(OFF_STT_GIRDER), e = pGir->GetSSS(OFF_END_GIRDER);
	ASSERT_NEAR(s, pGir->GetSSS(OFF_STT_SHOE), 1e-6);
	t.pStep->SetDataDefaultStudBase();
	const CPlateSangSeDo* pS = t.Sangse(0);
	EXPECT_EQ(pS->StudBaseSpace()[0], t.pStep->m_dMinSpace);
	EXPECT_GT(pS->StudBaseLength()[0], 0.0);
	double dTotal = 0.0;
	for (int i = 0; i < CDetStudPositionDlg::kEntries && pS->StudBaseSpace()[i] >= 1.0; ++i)
		dTotal += pS->StudBaseLength()[i];
	EXPECT_NEAR(dTotal, e - s, 1e-6);
}

// On a span shorter than twice 10 m the targets near the far support lie
// before those near the first: they are passed over, and the zones still
// add up to the girder, Smin at both supports.
TEST(StudLayout, AShortSpanKeepsItsZonesInOrderAndSminAtBothSupports)
{
	LayoutBridge w({15000.0}, 1000.0);
	auto* pStep = static_cast<CDetStudPositionDlg*>(w.m_pStd->GetDlgOfMenuID(30027));
	ASSERT_NE(pStep, nullptr);
	pStep->SetDataDefaultStudBase();
	CPlateGirderApp* pGir = w.Bridge()->GetGirder(0);
	const CPlateSangSeDo* pS = pGir->GetSangse();
	const double s = pGir->GetSSS(OFF_STT_GIRDER), b = pGir->GetStationOnJijum(0), e = pGir->GetSSS(OFF_END_GIRDER);
	ASSERT_NEAR(pGir->GetStationOnJijum(1) - b, 15000.0, 1.0);
	std::vector<std::pair<double, double>> zones;
	for (int i = 0; i < CDetStudPositionDlg::kEntries && pS->StudBaseSpace()[i] >= 1.0; ++i)
		zones.emplace_back(pS->StudBaseLength()[i], pS->StudBaseSpace()[i]);
	// Overhang, Smin, Smid, Smin, overhang.
	ASSERT_EQ(zones.size(), 5u);
	double dTotal = 0.0;
	for (const auto& z : zones)
		dTotal += z.first;
	EXPECT_NEAR(dTotal, e - s, 1e-6);
	EXPECT_NEAR(zones[0].first, b - s, 1e-6);
	const double kSpace[] = {pStep->m_dMinSpace, pStep->m_dMidSpace, pStep->m_dMinSpace};
	for (int i = 0; i < 3; ++i)
	{
		// About 5 m each, snapped to the stiffeners 1 m apart.
		EXPECT_NEAR(zones[i + 1].first, 5000.0, 1000.0) << "zone " << i + 1;
		EXPECT_NEAR(zones[i + 1].second, kSpace[i], 1e-6) << "zone " << i + 1;
	}
}

TEST(StudLayout, JointsAreKeptClearAndTheRunsCoverTheGirder)
{
	struct Case
	{
		const char* name;
		bool bBolted;
		BOOL bSpliceCenter;
		double dGap;  // clear distance each side of a splice
	};
	// A bolted splice: uA + uB x uC + uC1 / 2 + 50 = 40 + 3 x 75 + 90 / 2 + 50.
	const Case cases[] = {{"welded joint", false, FALSE, 50.0},
	                      {"bolted splice", true, FALSE, 360.0},
	                      {"bolted splice, row at its centre", true, TRUE, 360.0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		StudSample t;
		CPlateGirderApp* pGir = t.Girder(1);
		pGir->MakeSplice(2);
		pGir->SetLKPOS(LK_SPLICE);
		for (double s : {34000.0, 70000.0})
		{
			CPlateBasicIndex* pBx = pGir->GetBxByStation(s, BX_SPLICE);
			ASSERT_NE(pBx, nullptr);
			ASSERT_NE(pBx->GetSplice(), nullptr);
			CPlateSplice* pSp = pBx->GetSplice();
			pSp->SetSPType(c.bBolted);
			pSp->SetuA(40);
			pSp->SetuB(3);
			pSp->SetuC(75);
			pSp->SetuC1(90);
		}
		t.pStep->m_bSpliceCenter = c.bSpliceCenter;
		t.pStep->SetDataDefaultStudBase();
		t.pStep->SetDataDefaultStudSpace();
		const auto runs = t.Runs(1);
		ASSERT_FALSE(runs.empty());
		double x = 9800.0, dTotal = 0.0;
		std::vector<double> ends;
		for (const auto& [d, n] : runs)
		{
			EXPECT_EQ(d, std::floor(d)) << "whole millimetres";
			EXPECT_GT(n, 0);
			for (long k = 0; k < n; ++k)
			{
				x += d;
				ends.push_back(x);
			}
			dTotal += d * n;
		}
		EXPECT_EQ(dTotal, 110200.0 - 9800.0) << "the layout ends on the girder end";
		// A connector row ends the stretch before each splice and starts the
		// one after it; with the centre option one stands on the splice.
		for (double s : {34000.0, 70000.0})
		{
			auto has = [&](double v) {
				for (double e : ends)
					if (std::fabs(e - v) <= 1.0)
						return true;
				return false;
			};
			EXPECT_TRUE(has(s - c.dGap)) << s;
			EXPECT_TRUE(has(s + c.dGap)) << s;
			EXPECT_EQ(has(s), c.bBolted && c.bSpliceCenter) << s;
		}
	}
}

TEST(StudLayout, RoundingToWholeMillimetresEndsTheLayoutOnTheGirderEnd)
{
	using Runs = std::vector<CDetStudPositionDlg::CStudRun>;
	struct Case
	{
		const char* name;
		Runs worked;
		double dGirder;
		Runs stored;
	};
	const Case cases[] = {
	    // A leftover of 355 split in two at both ends of a girder: 177.5
	    // rounds up twice on each side, and the end interval gives back 2.
	    {"halves rounded up", {{500, 1}, {177.5, 2}, {500, 10}, {177.5, 2}, {500, 1}}, 2710.0,
	     {{500, 1}, {178, 2}, {500, 10}, {178, 2}, {498, 1}}},
	    // The interval at the end splits off when its run has more rows.
	    {"last run of several", {{312.5, 2}, {125, 4}}, 1125.0, {{313, 2}, {125, 3}, {124, 1}}},
	    // A girder of fractional length: the end interval takes the fraction.
	    {"fractional girder", {{250, 3}, {500.8776, 1}}, 1250.8776, {{250, 3}, {500.8776, 1}}},
	    // Nothing to give back.
	    {"whole already", {{125, 8}}, 1000.0, {{125, 8}}},
	    // A layout that fell short of the girder keeps its shortfall.
	    {"short layout", {{125, 7}}, 1000.0, {{125, 7}}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Runs runs = c.worked;
		CDetStudPositionDlg::CloseStudRunsOnWholeMillimetres(runs, c.dGirder);
		ASSERT_EQ(runs.size(), c.stored.size());
		for (size_t j = 0; j < runs.size(); ++j)
		{
			EXPECT_NEAR(runs[j].dSpace, c.stored[j].dSpace, 1e-9) << j;
			EXPECT_EQ(runs[j].dCount, c.stored[j].dCount) << j;
		}
	}
}

TEST(StudLayout, LeftoversOfAForwardFill)
{
	struct Case
	{
		double dLength, dSpace;
		std::vector<double> tail;  // the last intervals
	};
	const Case cases[] = {
	    {125 * 4 + 60, 125, {125, 125, 125, 185}},  // 60 joins its neighbour: 92.5 each would be under 100
	    {125 * 4 + 120, 125, {125, 125, 125, 125, 120}},  // 120 stays alone
	    {200 * 3 + 50, 200, {200, 200, 125, 125}},  // 250 is split in two
	    {60, 125, {}},                              // under 100: nothing
	    {500, 125, {125, 125, 125, 125}},           // exact
	};
	for (const Case& c : cases)
	{
		std::vector<double> arr;
		CDetStudPositionDlg::FillStudSpaceForward({{c.dLength, c.dSpace}}, arr);
		ASSERT_GE(arr.size(), c.tail.size()) << c.dLength;
		const std::vector<double> tail(arr.end() - (long)c.tail.size(), arr.end());
		EXPECT_EQ(tail, c.tail) << c.dLength;
		if (!c.tail.empty())
		{
			EXPECT_DOUBLE_EQ(SumOfIntervals(arr), c.dLength);
		}
	}
}

TEST(StudLayout, LeftoverLiesAtTheFarEndTheNearEndOrTheMiddle)
{
	const std::vector<CDetStudPositionDlg::CStudZone> zones = {{1060, 125}};
	std::vector<double> fwd, back, both;
	CDetStudPositionDlg::FillStudSpaceForward(zones, fwd);
	CDetStudPositionDlg::FillStudSpaceBackward(zones, back);
	CDetStudPositionDlg::FillStudSpaceBothEnds(zones, both);
	// 1,060 = 8 x 125 + 60: the leftover is taken up by one neighbour.
	EXPECT_EQ(fwd.back(), 185.0);
	EXPECT_EQ(back.front(), 185.0);
	EXPECT_EQ(both.front(), 125.0);
	EXPECT_EQ(both.back(), 125.0);
	for (const auto* v : {&fwd, &back, &both})
		EXPECT_DOUBLE_EQ(SumOfIntervals(*v), 1060.0);
	// Two zones filled from the far end keep their order along the stretch.
	std::vector<double> mirrored;
	CDetStudPositionDlg::FillStudSpaceBackward({{500, 125}, {1500, 250}}, mirrored);
	EXPECT_EQ(mirrored.front(), 125.0);
	EXPECT_EQ(mirrored.back(), 250.0);
	EXPECT_DOUBLE_EQ(SumOfIntervals(mirrored), 1500.0);
}

TEST(StudLayout, ListsAreCutAtEightHundredEntries)
{
	StudSample t;
	// Joints every 200 mm make two runs each: more than the list holds.
	for (double s = 10100.0; s < 100000.0; s += 200.0)
		velmo_test::AddFixtureBx(t.Girder(2), s, BX_SPLICE);
	t.pStep->SetDataDefaultStudBase();
	t.pStep->SetDataDefaultStudSpace();
	const auto runs = t.Runs(2);
	EXPECT_EQ(runs.size(), (size_t)CDetStudPositionDlg::kEntries);
}

TEST(StudLayout, AThickerTopFlangeKeepsItsTaperClearWhereTheHeightIsMeasuredOnTop)
{
	// A top-flange shop joint at 25,000 where the plate grows from 14 to 30
	// mm; thickness changes are tapered 1 : 2.5.
	StudSample t;
	CPlateGirderApp* pGir = t.Girder(1);
	CPlateBasicIndex* pBx = pGir->GetBxByStation(25000.0, BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pBx, nullptr);
	pBx->AddFlag(BX_UPPERFLANGE);
	pGir->MakeFactChain(2, 0);
	pGir->SetLKPOS(0);
	pGir->GetFactChain(0, 0)->m_dThick = 14.0;
	pGir->GetFactChain(0, 1)->m_dThick = 30.0;
	pGir->SetPOSAndEachPointer();
	ASSERT_NE(pBx->GetFactChain(0, FALSE), nullptr);
	ASSERT_NE(pBx->GetFactChain(0, TRUE), nullptr);
	ASSERT_EQ(pBx->GetFactChain(0, FALSE)->m_dThick, 14.0);
	ASSERT_EQ(pBx->GetFactChain(0, TRUE)->m_dThick, 30.0);
	detail_fields::TaperRatioW(*t.Girder(-1)->GetSangse()) = 2.5;
	CGlobarOption* pOpt = CDataManage::GetGlobalOption();
	const long nOld = pOpt->GetDesignHeigtBase();
	struct Case
	{
		long nBase;
		double dAhead, dBehind;  // clear distance on the thick and the thin side
	};
	// The taper of 16 x 2.5 = 40 lies on the thicker plate ahead: 40 + 20.
	const Case cases[] = {{0, 60.0, 50.0}, {2, 60.0, 50.0}, {1, 50.0, 50.0}, {3, 50.0, 50.0}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.nBase);
		pOpt->SetDesignHeigtBase(c.nBase);
		EXPECT_DOUBLE_EQ(t.pStep->GetStationClearOfJoint(pBx, 1).second, 25000.0 + c.dAhead);
		EXPECT_DOUBLE_EQ(t.pStep->GetStationClearOfJoint(pBx, -1).second, 25000.0 - c.dBehind);
	}
	// Growing the other way the taper lies behind the joint.
	pGir->GetFactChain(0, 0)->m_dThick = 30.0;
	pGir->GetFactChain(0, 1)->m_dThick = 14.0;
	pOpt->SetDesignHeigtBase(0);
	EXPECT_DOUBLE_EQ(t.pStep->GetStationClearOfJoint(pBx, 1).second, 25050.0);
	EXPECT_DOUBLE_EQ(t.pStep->GetStationClearOfJoint(pBx, -1).second, 24940.0);
	// The slope is run over rise: 5 : 2 is the same 1 : 2.5 taper.
	detail_fields::TaperRatioW(*t.Girder(-1)->GetSangse()) = 5.0;
	detail_fields::TaperRatioH(*t.Girder(-1)->GetSangse()) = 2.0;
	EXPECT_DOUBLE_EQ(t.pStep->GetStationClearOfJoint(pBx, -1).second, 24940.0);
	pOpt->SetDesignHeigtBase(nOld);
}

// "가로보연결 수직보강재" on a bridge that is not a plate-girder bridge: each
// cross beam is a joint kept 50 clear on either side with a row on it; a
// vertical-bracing set is passed over.  On a plate-girder bridge the option
// leaves the cross members out of the joints.
TEST(StudLayout, CrossBeamStiffenersAreJointsOnlyOffPlateGirderBridges)
{
	auto layout = [](long nBridgeType, BOOL bCrossBeamStiff) {
		StudSample t;
		t.dm.GetOwnGlobalOption()->SetDesignBridgeType(nBridgeType);
		CPlateBasicIndex* pBx = t.Girder(1)->GetBxByStation(60000.0, BX_CROSSBEAM_VBRACING);
		EXPECT_NE(pBx, nullptr);
		EXPECT_NE(pBx->GetSection(), nullptr);
		pBx->GetSection()->SetenDetType(CSection::SECDET_VBRACING);
		t.pStep->m_bCrossBeamStiff = bCrossBeamStiff;
		t.pStep->SetDataDefaultStudBase();
		t.pStep->SetDataDefaultStudSpace();
		std::vector<double> rows{9800.0};
		for (const auto& [d, n] : t.Runs(1))
			for (long k = 0; k < n; ++k)
				rows.push_back(rows.back() + d);
		return rows;
	};
	auto has = [](const std::vector<double>& rows, double s) {
		return std::any_of(rows.begin(), rows.end(), [&](double r) { return std::fabs(r - s) < 1e-6; });
	};
	const std::vector<double> plain = layout(2, FALSE);
	const std::vector<double> tu = layout(2, TRUE);
	EXPECT_EQ(layout(0, TRUE), layout(0, FALSE)) << "a plate-girder bridge";
	EXPECT_NE(tu, plain);
	EXPECT_DOUBLE_EQ(tu.back(), 110200.0);
	for (double s : {10000.0, 25000.0, 40000.0, 80000.0, 95000.0, 110000.0})
	{
		EXPECT_TRUE(has(tu, s - 50.0) && has(tu, s) && has(tu, s + 50.0)) << s;
	}
	// The vertical bracing at 60,000 keeps no clear distance.
	EXPECT_FALSE(has(tu, 59950.0) && has(tu, 60050.0));
}
