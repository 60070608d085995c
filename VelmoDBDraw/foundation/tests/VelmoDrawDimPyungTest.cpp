// The plan rows of a girder and the transverse dimensions, on the sample
// girder bridge (straight, square, stations along x, a lateral offset o at
// plan y = -o).
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <DelvoConfig/ProgramSettingMng.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmo_test;

namespace
{
CString DimPyungComma(double d) { return CProgramSettingMng::Comma(d); }

// Flanges of every girder: one segment each, upper and lower widths given.
void SetDimPyungFlanges(CPlateGirderApp* pGir, double dUpper, double dLower)
{
	const double kWidth[3] = {dUpper, dLower, 0.0};
	for (long nRow = 0; nRow < 3; ++nRow)
	{
		CPlateFactChain* pFact = new CPlateFactChain;
		pFact->m_nKind = nRow;
		pFact->m_dWidth = kWidth[nRow];
		pFact->m_dThick = 12.0;
		pGir->m_FactChainArr[nRow].Add(pFact);
		pGir->SetLKPOS(nRow);
	}
	pGir->SetPOSAndEachPointer();
}

class DimPyungFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		SetDimTestStyle(m_dom);
		for (long g = 0; g < kFixtureGirders; ++g)
			SetDimPyungFlanges(Girder(g), 400.0, 600.0);
	}
	CPlateBasicIndex* GirderStt(long g) { return BxAt(g, kFixtureGirderStt); }
	CPlateBasicIndex* GirderEnd(long g) { return BxAt(g, kFixtureGirderEnd); }
	CPlateBasicIndex* Add(long g, double dSta, uint64_t dwFlag)
	{
		CPlateBasicIndex* pBx = BxAt(g, dSta);
		if (pBx != nullptr)
		{
			pBx->AddFlag(dwFlag);
			return pBx;
		}
		return AddFixtureBx(Girder(g), dSta, dwFlag);
	}
	// The plan y of the dimension line of row n from a reference offset.
	double RowY(double y0, long nRow, bool bTop) const
	{
		const double LS = m_dom.GetDimLevelDis() * m_dom.GetScaleDim();
		return -(bTop ? y0 + (nRow + 1) * LS : y0 - (nRow + 1) * LS);
	}
	// Texts on the line y (within the text offsets).
	std::vector<CObText*> TextsNear(double y) const
	{
		std::vector<CObText*> out;
		for (CObText* p : ObjectsOf<CObText>(m_dom, ETT_TEXT))
			if (std::fabs(p->m_Pos.y - y) < m_dom.GetTextHeight(1) * 2)
				out.push_back(p);
		return out;
	}
	bool HasHorizontalLineAt(double y) const
	{
		for (CObLine* p : ObjectsOf<CObLine>(m_dom, ETT_LINE))
			if (Near(p->m_SttPoint.y, y, 1e-6) && Near(p->m_EndPoint.y, y, 1e-6) && p->m_SttPoint.x != p->m_EndPoint.x)
				return true;
		return false;
	}
	double RightRowBase() { return Bridge()->GetDisSlabRightDom(BxAt(3, 10000.0)); }

	CDavaro m_dom;
};
}  // namespace

TEST_F(DimPyungFixture, RowsStackInTheirOrderAndReturnTheNextRow)
{
	CutLineGuard cut(0);
	CVelmoDrawDimPyung dim(DM());
	const long n = dim.DimPyungTotal(&m_dom, GirderStt(0), GirderEnd(0), DIM_SPAN | DIM_SPLICE, 0, 1, "", 2, 0);
	EXPECT_EQ(n, 4);
	const double y0 = RightRowBase();
	EXPECT_TRUE(HasHorizontalLineAt(RowY(y0, 2, true))) << "the splice row at row 2";
	EXPECT_TRUE(HasHorizontalLineAt(RowY(y0, 3, true))) << "the span row at row 3";
	EXPECT_NE(FindText(m_dom, "현장이음"), nullptr);
	EXPECT_NE(FindText(m_dom, "경간길이"), nullptr);
	// The span row: 9,800 to the girder end through the four supports.
	for (double d : {200.0, 30000.0, 40000.0})
		EXPECT_NE(FindText(m_dom, DimPyungComma(d)), nullptr) << d;
	// The splice row: girder start, 34,000, 70,000, girder end.
	for (double d : {24200.0, 36000.0})
		EXPECT_NE(FindText(m_dom, DimPyungComma(d)), nullptr) << d;

	CDavaro empty;
	EXPECT_EQ(dim.DimPyungTotal(&empty, GirderStt(0), GirderEnd(0), DIM_TENDON, 0, 1, "", 5, 0), 6);
	EXPECT_EQ(empty.GetEttCount(), 0);
}

TEST_F(DimPyungFixture, Labels)
{
	CutLineGuard cut(0);
	CVelmoDrawDimPyung dim(DM());
	dim.DimPyungTotal(&m_dom, GirderStt(0), GirderEnd(0), DIM_TOTAL, 0, 1, "전체", 1, 0);
	EXPECT_NE(FindText(m_dom, "전체"), nullptr);
	EXPECT_EQ(FindText(m_dom, "총길이"), nullptr);
	CDavaro bare;
	SetDimTestStyle(bare);
	dim.DimPyungTotal(&bare, GirderStt(0), GirderEnd(0), DIM_TOTAL, 0, 0, "", 1, 0);
	EXPECT_EQ(Texts(bare), std::vector<CString>{DimPyungComma(kFixtureGirderEnd - kFixtureGirderStt)});
}

TEST_F(DimPyungFixture, CrossBeamRowOfAStretchBetweenCrossBeams)
{
	CutLineGuard cut(0);
	CPlateBasicIndex* pB0 = Add(0, 30000.0, BX_VSTIFF);
	CPlateBasicIndex* pB1 = BxAt(0, 70000.0);
	CVelmoDrawDimPyung dim(DM());
	CDoubleArray arr;
	dim.GetDimArrayCrossBeam(pB0, pB1, arr, 0);
	ASSERT_EQ(arr.GetSize(), 4);
	EXPECT_EQ(arr[0], 25000.0) << "the cross beam before the stretch";
	EXPECT_EQ(arr[1], 40000.0);
	EXPECT_EQ(arr[3], 80000.0) << "the cross beam after it";
	dim.DimBasePlan(&m_dom, pB0, pB1, arr, "", 0, 0, 0, -1);
	// The first dimension starts at B0: 30,000 to 40,000; the last ends at B1.
	EXPECT_NE(FindText(m_dom, DimPyungComma(10000.0)), nullptr);
	EXPECT_NE(FindText(m_dom, DimPyungComma(20000.0)), nullptr);
	EXPECT_NE(FindText(m_dom, DimPyungComma(10000.0 + 0.0)), nullptr);
	EXPECT_EQ(FindText(m_dom, DimPyungComma(15000.0)), nullptr) << "nothing measured from the cross beam before";
	EXPECT_EQ(Texts(m_dom).size(), 3u);
}

TEST_F(DimPyungFixture, StiffenerSpacingsGroupWithinPanels)
{
	CutLineGuard cut(0);
	// Panel 25,000 - 40,000: stiffeners 1,000 apart from 26,000 (groups of
	// 1,000); panel 40,000 - 60,000 starts with a spacing of 1,000 again.
	for (double s : {26000.0, 27000.0, 28000.0, 29000.0})
		Add(0, s, BX_VSTIFF);
	Add(0, 41000.0, BX_VSTIFF);
	CVelmoDrawDimPyung dim(DM());
	CDPointArray arr;
	dim.GetDimArrayVStiff(BxAt(0, 25000.0), BxAt(0, 60000.0), arr, 0);
	ASSERT_EQ(arr.GetSize(), 4);
	EXPECT_EQ(arr[0], CDPoint(1000.0, 4.0));
	EXPECT_EQ(arr[1], CDPoint(11000.0, 1.0));
	EXPECT_EQ(arr[2], CDPoint(1000.0, 1.0)) << "a new panel starts a new group";
	EXPECT_EQ(arr[3], CDPoint(19000.0, 1.0));

	const struct
	{
		double d, n;
		CString upper, lower;
	} kCases[] = {
	    {1000.0, 3.0, DimPyungComma(3) + "@" + DimPyungComma(1000), "=" + DimPyungComma(3000)},
	    {1000.0, 4.0, DimPyungComma(4) + "@" + DimPyungComma(1000) + "=" + DimPyungComma(4000), ""},
	    {1250.0, 1.0, DimPyungComma(1250), ""},
	};
	for (const auto& c : kCases)
	{
		CDavaro dom;
		SetDimTestStyle(dom);
		CDPointArray one;
		one.Add(CDPoint(c.d, c.n));
		dim.DimBasePlanEx(&dom, BxAt(0, 25000.0), BxAt(0, 40000.0), one, "", 0, 0);
		std::vector<CString> want{c.upper};
		if (!c.lower.IsEmpty())
			want.push_back(c.lower);
		EXPECT_EQ(Texts(dom), want) << c.n;
	}
	// A stretch without cross beams or girder ends is one panel.
	CDPointArray inner;
	dim.GetDimArrayVStiff(BxAt(0, 26000.0), BxAt(0, 29000.0), inner, 0);
	ASSERT_EQ(inner.GetSize(), 1);
	EXPECT_EQ(inner[0], CDPoint(1000.0, 3.0));
}

// In the first panel spacings that differ below the tenth of a millimetre
// group together; the row still ends on the stretch's end, so the group's
// spacing is their mean.
TEST_F(DimPyungFixture, RoundedStiffenerGroupsKeepTheRowLength)
{
	CutLineGuard cut(0);
	// The stretch starts at a stiffener inside the panel 25,000 - 40,000.
	for (double s : {25500.0, 26500.04, 27500.0, 28500.04, 29500.0})
		Add(0, s, BX_VSTIFF);
	CVelmoDrawDimPyung dim(DM());
	CDPointArray arr;
	dim.GetDimArrayVStiff(BxAt(0, 25500.0), BxAt(0, 60000.0), arr, 0);
	ASSERT_GE(arr.GetSize(), 1);
	EXPECT_EQ(arr[0].y, 4.0);
	EXPECT_NEAR(arr[0].x, 1000.0, 1e-9);
	double dTotal = 0;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		dTotal += arr[i].x * arr[i].y;
	EXPECT_NEAR(dTotal, 34500.0, 1e-6);
}

TEST_F(DimPyungFixture, StationRowsStandOffTheirReferenceLine)
{
	CutLineGuard cut(0);
	CVelmoDrawDimPyung dim(DM());
	const double dSlabEdge = Bridge()->GetSlabRight()->m_dGirderCenter;
	// Left rows hang below girder 0; right rows stand above the slab edge,
	// or above girder 1 (line kind 0) or the last girder (line kind 1) in
	// the bracing figure.
	const struct
	{
		int bLeft;
		long nLineKind;
		double y0;
	} kCases[] = {
	    {1, -1, kFixtureGirderOffset[0]},
	    {0, -1, RightRowBase()},
	    {0, 0, RightRowBase() - std::fabs(dSlabEdge - kFixtureGirderOffset[1])},
	    {0, 1, RightRowBase() - std::fabs(dSlabEdge - kFixtureGirderOffset[kFixtureGirders - 1])},
	};
	for (const auto& c : kCases)
	{
		m_dom.ClearEtt(TRUE);
		CDoubleArray arr;
		dim.GetDimArrayCrossBeam(BxAt(0, 25000.0), BxAt(0, 60000.0), arr, 0);
		dim.DimBasePlan(&m_dom, BxAt(0, 25000.0), BxAt(0, 60000.0), arr, "", c.bLeft, 1, 0, c.nLineKind);
		const double y = RowY(c.y0, 1, !c.bLeft);
		EXPECT_NE(FindLine(m_dom, 25000.0, y, 40000.0, y, 1e-6), nullptr) << c.bLeft << " " << c.nLineKind;
		EXPECT_NE(FindLine(m_dom, 40000.0, y, 60000.0, y, 1e-6), nullptr) << c.bLeft << " " << c.nLineKind;
	}
}

TEST_F(DimPyungFixture, ShortSegmentsCarryTheirTextBelow)
{
	CutLineGuard cut(0);
	Add(0, 25300.0, BX_CROSSBEAM_VBRACING);
	Add(0, 25599.0, BX_CROSSBEAM_VBRACING);
	CVelmoDrawDimPyung dim(DM());
	dim.DimPyungTotal(&m_dom, BxAt(0, 25000.0), BxAt(0, 40000.0), DIM_CROSSBEAM, 0, 0, "", 0, 0);
	const CObText* p300 = FindText(m_dom, DimPyungComma(300));
	const CObText* p299 = FindText(m_dom, DimPyungComma(299));
	ASSERT_TRUE(p300 && p299);
	const double yLine = RowY(RightRowBase(), 0, true);
	EXPECT_GT(p300->m_Pos.y, yLine);
	EXPECT_LT(p299->m_Pos.y, yLine);
}

TEST_F(DimPyungFixture, SupportStiffenerRowAlternatesItsTexts)
{
	CutLineGuard cut(0);
	for (double s : {40000.0, 41000.0, 43000.0, 46000.0})
		Add(0, s, BX_JIJUMSTIFF);
	CVelmoDrawDimPyung dim(DM());
	dim.DrawJijumStiffDim(&m_dom, BxAt(0, 40000.0), BxAt(0, 46000.0), 0);
	const CObText* t1 = FindText(m_dom, DimPyungComma(1000));
	const CObText* t2 = FindText(m_dom, DimPyungComma(2000));
	const CObText* t3 = FindText(m_dom, DimPyungComma(3000));
	ASSERT_TRUE(t1 && t2 && t3);
	const double yLine = RowY(-4500 - 200, 0, false);
	EXPECT_GT(t1->m_Pos.y, yLine);
	EXPECT_LT(t2->m_Pos.y, yLine);
	EXPECT_GT(t3->m_Pos.y, yLine);
	CDavaro none;
	dim.DrawJackupStiffDim(&none, BxAt(0, 41000.0), BxAt(0, 46000.0), 0);
	EXPECT_EQ(none.GetEttCount(), 0);
}

TEST_F(DimPyungFixture, CutSpanRowStartsAndEndsAtTheStretch)
{
	CutLineGuard cut(0);
	Add(0, 30000.0, BX_VSTIFF);
	Add(0, 35000.0, BX_VSTIFF);
	CVelmoDrawDimPyung dim(DM());
	CDoubleArray arr;
	dim.GetDimArraySpan(BxAt(0, 30000.0), BxAt(0, 35000.0), arr, 0, 0);
	ASSERT_EQ(arr.GetSize(), 2);
	EXPECT_EQ(arr[0], 10000.0);
	EXPECT_EQ(arr[1], 40000.0);
	dim.DimBasePlan(&m_dom, BxAt(0, 30000.0), BxAt(0, 35000.0), arr, "", 0, 0, 1, -1);
	EXPECT_TRUE(Texts(m_dom).empty()) << "one cut dimension without text";
	EXPECT_TRUE(ObjectsOf<CObArc>(m_dom, ETT_ARC).size() >= 1u);
	const double yLine = RowY(RightRowBase(), 0, true);
	EXPECT_NE(FindLine(m_dom, 30000.0, yLine, 35000.0, yLine, 1e-6), nullptr);
}

TEST_F(DimPyungFixture, TransverseValues)
{
	Bridge()->GetSlabLeft()->m_dGirderCenter = -6000.0;
	Bridge()->GetSlabRight()->m_dGirderCenter = 6000.0;
	CVelmoDrawDimPyung dim(DM());
	double v[CVelmoDrawDimPyung::kHDanSlots];
	dim.GetDimHdanPoint(BxAt(0, 25000.0), v, 0);
	const double kWant[] = {1300, 400, 2600, 400, 2500, 600, 2400, 600, 1200};
	double sum = 0;
	for (int i = 0; i < 9; ++i)
	{
		EXPECT_DOUBLE_EQ(v[i], kWant[i]) << i;
		sum += v[i];
	}
	EXPECT_EQ(v[9], 0.0);
	EXPECT_DOUBLE_EQ(sum, 12000.0);

	// Three girders: the middle one takes the mean of its widths.
	Bridge()->MakeGirder(3);
	const double kOff[3] = {-3000, 0, 3000};
	for (long g = 0; g < 3; ++g)
	{
		Girder(g)->m_dGirderCenter = kOff[g];
		BuildGirderBx(Girder(g));
		SetDimPyungFlanges(Girder(g), 400, 600);
	}
	const std::vector<double> three = dim.GetDimHdanList(BxAt(0, 25000.0), 0);
	ASSERT_EQ(three.size(), 7u);
	EXPECT_DOUBLE_EQ(three[3], 500.0);
}

TEST_F(DimPyungFixture, TransverseChain)
{
	CutLineGuard cut(0);
	Bridge()->GetSlabLeft()->m_dGirderCenter = -6000.0;
	Bridge()->GetSlabRight()->m_dGirderCenter = 6000.0;
	CVelmoDrawDimPyung dim(DM());
	auto lineLengths = [](const CDavaroBase& dom, double x) {
		std::vector<double> out;
		for (CObLine* p : ObjectsOf<CObLine>(dom, ETT_LINE))
			if (Near(p->m_SttPoint.x, x, 1e-6) && Near(p->m_EndPoint.x, x, 1e-6))
				out.push_back(p->m_EndPoint.y - p->m_SttPoint.y);
		return out;
	};
	dim.DrawDimHDan(&m_dom, BxAt(0, 25000.0), 1, 1, 0, 1);
	for (double d : {1300.0, 400.0, 2600.0, 2500.0, 2400.0, 600.0, 1200.0, 12000.0})
		EXPECT_NE(FindText(m_dom, DimPyungComma(d)), nullptr) << d;
	const double xRow2 = 25000.0 - 200.0, xRow3 = 25000.0 - 280.0;  // rows 2 and 3 to the left
	EXPECT_EQ(lineLengths(m_dom, xRow3), std::vector<double>{-12000.0});
	EXPECT_EQ(lineLengths(m_dom, xRow2).size(), 9u);

	// The last girder's Bx turns every length, the total included.
	CDavaro last;
	SetDimTestStyle(last);
	dim.DrawDimHDan(&last, BxAt(3, 25000.0), 1, 1, 0, 1);
	EXPECT_EQ(lineLengths(last, xRow3), std::vector<double>{12000.0});
	for (double d : lineLengths(last, xRow2))
		EXPECT_GT(d, 0.0);

	// Merging equal neighbours: the flange width 400 of the first girder and
	// the gap 400 after it give one dimension 2@400=800.
	Girder(0)->m_dGirderCenter = -1500.0;
	Girder(1)->m_dGirderCenter = -600.0;
	Girder(1)->GetFactChain(0, 0)->m_dWidth = 600.0;
	CDavaro merged;
	SetDimTestStyle(merged);
	dim.DrawDimHDan(&merged, BxAt(0, 25000.0), 1, 0, 0, 1);
	CString s;
	s.Format("%d@%s=%s", 2, (LPCTSTR)DimPyungComma(400), (LPCTSTR)DimPyungComma(800));
	EXPECT_NE(FindText(merged, s), nullptr);

	// An overhang of 0 still draws every girder and the full total.
	Bridge()->GetSlabLeft()->m_dGirderCenter = -1700.0;
	CDavaro zero;
	SetDimTestStyle(zero);
	dim.DrawDimHDan(&zero, BxAt(0, 25000.0), 1, 1, 0, 1);
	EXPECT_NE(FindText(zero, DimPyungComma(7700)), nullptr) << "the total of every value";
	EXPECT_EQ(lineLengths(zero, xRow2).size(), 8u) << "the zero overhang draws nothing";
}

TEST_F(DimPyungFixture, SupportCoordinates)
{
	CLineInfoApp* pLine = DM()->GetLineInfoApp();
	const double s0 = Girder(-1)->GetStationStt();
	pLine->SetXyBp(CDPoint(123456.7 - s0, 98765.4));
	pLine->SetXyEp(CDPoint(123456.7 - s0 + 200000.0, 98765.4));
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg));
	CVelmoDrawDimPyung dim(DM());
	dim.DimXyCenter(&m_dom);
	EXPECT_NE(FindText(m_dom, "X = 98.765400  Y = 123.456700"), nullptr);
	EXPECT_EQ(m_dom.GetTextAlignHorz(), CDavaro().GetTextAlignHorz()) << "the target's alignment stays";
}

TEST_F(DimPyungFixture, FlangeWidthsAtTheGirderEnds)
{
	CutLineGuard cut(0);
	CVelmoDrawDimPyung dim(DM());
	dim.DrawDimSttEnd(&m_dom, GirderStt(0), GirderEnd(0), 1);
	EXPECT_EQ(Texts(m_dom), (std::vector<CString>{DimPyungComma(400), DimPyungComma(400)}));
	// The lines stand 10 S + row distance beyond each end, across the flange.
	const double d = 10 * 10 + 8 * 10;
	EXPECT_NE(FindLine(m_dom, kFixtureGirderStt - d, 4700, kFixtureGirderStt - d, 4300), nullptr);
	EXPECT_NE(FindLine(m_dom, kFixtureGirderEnd + d, 4700, kFixtureGirderEnd + d, 4300), nullptr);
	// The extension lines run from the flange ends only, not along the girder.
	m_dom.SetCalcExtRect();
	const CDRect rc = m_dom.GetExtRect();
	EXPECT_GT(rc.left, kFixtureGirderStt - 2 * d);
	EXPECT_LT(rc.right, kFixtureGirderEnd + 2 * d);
	for (CObLine* p : ObjectsOf<CObLine>(m_dom, ETT_LINE))
		EXPECT_LT(p->GetLength(), 1000.0);
}

TEST_F(DimPyungFixture, BridgesOfMoreThan29GirdersAreDrawnWhole)
{
	CutLineGuard cut(0);
	const long n = 31;
	Bridge()->MakeGirder(n);
	for (long g = 0; g < n; ++g)
	{
		Girder(g)->m_dGirderCenter = -45000.0 + 3000.0 * g;
		BuildGirderBx(Girder(g));
		SetDimPyungFlanges(Girder(g), 400, 600);
	}
	Bridge()->GetSlabLeft()->m_dGirderCenter = -46500.0;
	Bridge()->GetSlabRight()->m_dGirderCenter = 46500.0;
	CVelmoDrawDimPyung dim(DM());
	double v[CVelmoDrawDimPyung::kHDanSlots + 1];
	v[CVelmoDrawDimPyung::kHDanSlots] = -1.0;
	dim.GetDimHdanPoint(BxAt(0, 25000.0), v, 1);
	EXPECT_EQ(v[CVelmoDrawDimPyung::kHDanSlots], -1.0) << "nothing written past the 60 slots";
	EXPECT_EQ(v[CVelmoDrawDimPyung::kHDanSlots - 1], 0.0) << "the list still ends in 0";
	EXPECT_EQ(dim.GetDimHdanList(BxAt(0, 25000.0), 1).size(), static_cast<size_t>(2 * n + 1));
	dim.DrawDimHDan(&m_dom, BxAt(0, 25000.0), 1, 1, 1, 1);
	EXPECT_NE(FindText(m_dom, DimPyungComma(93000)), nullptr) << "the whole width";
	long nRow2 = 0;
	for (CObLine* p : ObjectsOf<CObLine>(m_dom, ETT_LINE))
		nRow2 += Near(p->m_SttPoint.x, 24800.0) && Near(p->m_EndPoint.x, 24800.0) ? 1 : 0;
	EXPECT_EQ(nRow2, 2 * n + 1);
}

TEST_F(DimPyungFixture, GirderDistancesAlongASupport)
{
	CutLineGuard cut(0);
	Bridge()->GetSlabLeft()->m_dGirderCenter = -5700.0;
	Bridge()->GetSlabRight()->m_dGirderCenter = 5800.0;
	// The centre line's support Bx tell abutments from piers.
	BuildGirderSections(Girder(-1));
	CVelmoDrawDimPyung dim(DM());
	auto sorted = [](std::vector<CString> v) {
		std::sort(v.begin(), v.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
		return v;
	};
	// At the first abutment: edge, three spacings, edge, and the total below them.
	dim.DimHDanShoeDist(&m_dom, 0, 1);
	EXPECT_EQ(sorted(Texts(m_dom)), sorted({DimPyungComma(1300), DimPyungComma(3000), DimPyungComma(3000),
	                                        DimPyungComma(3000), DimPyungComma(1200), DimPyungComma(11500)}));
	// At a pier no total.
	CDavaro pier;
	SetDimTestStyle(pier);
	dim.DimHDanShoeDist(&pier, 2, 1);
	EXPECT_EQ(Texts(pier).size(), 5u);
}

namespace
{
class DimPyungSkewFixture : public CSkewGirderFixture
{
};
}  // namespace

TEST_F(DimPyungSkewFixture, SupportRowMeasuresEveryPointOnOneCrossLine)
{
	CutLineGuard cut(0);
	Bridge()->GetSlabLeft()->m_dGirderCenter = -5700.0;
	Bridge()->GetSlabRight()->m_dGirderCenter = 5800.0;
	BuildGirderSections(Girder(-1));
	const CDPoint vSkew(std::cos(60.0 * M_PI / 180.0), std::sin(60.0 * M_PI / 180.0));
	for (long g = -1; g < kFixtureGirders; ++g)
		Girder(g)->GetBxOnJijum(0)->SetAngle(vSkew);
	CDavaro dom;
	SetDimTestStyle(dom);
	CVelmoDrawDimPyung dim(DM());
	dim.DimHDanShoeDist(&dom, 0, 1);
	// The chain runs straight across at one station, so its ticks stand on
	// the girder lines only when the slab edges are taken on the same cross
	// line as the girders; the total is then the slab width.
	auto sorted = [](std::vector<CString> v) {
		std::sort(v.begin(), v.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
		return v;
	};
	EXPECT_EQ(sorted(Texts(dom)), sorted({DimPyungComma(1300), DimPyungComma(3000), DimPyungComma(3000),
	                                      DimPyungComma(3000), DimPyungComma(1200), DimPyungComma(11500)}));
}
