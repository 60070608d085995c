// The elevation rows, the section-change figure and the section check
// marks on the sample girder bridge.
#include "VelmoDBDraw/foundation/VelmoDrawDimJong.h"
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <DavaroGeo/DoubleArray.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Trasso/LineInfo.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmo_test;

namespace
{
CString DimJongComma(double d) { return CProgramSettingMng::Comma(d); }

class DimJongFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		SetDimTestStyle(m_dom);
	}
	CPlateBasicIndex* Add(long g, double dSta, uint64_t dwFlag)
	{
		if (CPlateBasicIndex* pBx = BxAt(g, dSta))
		{
			pBx->AddFlag(dwFlag);
			return pBx;
		}
		return AddFixtureBx(Girder(g), dSta, dwFlag);
	}
	std::vector<double> CheckStations(CPlateBasicIndex* p0, CPlateBasicIndex* p1)
	{
		CDoubleArray arr;
		CVelmoDrawDimJong(DM()).GetDanmyunCheckStation(p0, p1, arr);
		std::vector<double> out;
		for (INT_PTR i = 0; i < arr.GetSize(); ++i)
			out.push_back(arr[i]);
		return out;
	}
	static std::vector<CString> Sorted(std::vector<CString> v)
	{
		std::sort(v.begin(), v.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
		return v;
	}
	CDavaro m_dom;
};
}  // namespace

TEST_F(DimJongFixture, TotalRowOfALevelGirder)
{
	CutLineGuard cut(0);
	Girder(0)->SetEleLevel(1);
	CVelmoDrawDimJong dim(DM());
	EXPECT_EQ(dim.DimJongTotal(&m_dom, BxAt(0, kFixtureGirderStt), BxAt(0, kFixtureGirderEnd), DIM_TOTAL, 0, 0, 1), 2);
	EXPECT_NE(FindText(m_dom, "총길이"), nullptr);
	EXPECT_NE(FindText(m_dom, DimJongComma(kFixtureGirderEnd - kFixtureGirderStt)), nullptr);
	// Row 1 of a level girder: 120 above elevation 0.
	EXPECT_NE(FindLine(m_dom, kFixtureGirderStt, 120, kFixtureGirderEnd, 120, 1e-6), nullptr);
	EXPECT_EQ(dim.DimJongTotal(&m_dom, BxAt(0, kFixtureGirderStt), BxAt(0, kFixtureGirderEnd), DIM_TENDON, 0, 0, 4), 4)
	    << "no tendon row in elevation";
}

TEST_F(DimJongFixture, StationListIsCutToTheStretch)
{
	CutLineGuard cut(0);
	Girder(0)->SetEleLevel(1);
	CDoubleArray arr;
	for (double s : {5000.0, 40000.0, 200000.0})
		arr.Add(s);
	CVelmoDrawDimJong(DM()).DimBaseJong(&m_dom, BxAt(0, 25000.0), BxAt(0, 60000.0), arr, "", 1, 1);
	EXPECT_EQ(Sorted(Texts(m_dom)), Sorted({DimJongComma(15000), DimJongComma(20000)}));
}

TEST_F(DimJongFixture, CheckStationsFromASupport)
{
	// From the support at 40,000 (here without its cross beam): a jack-up
	// point at +500, stiffeners every 1,000 from +2,000, the first cross beam
	// at +5,000 and a splice at +12,000.
	CPlateBasicIndex* p0 = BxAt(0, 40000.0);
	p0->SetState(BX_CROSSBEAM_VBRACING, FALSE);
	Add(0, 40500.0, BX_JACKUP);
	for (double s : {42000.0, 43000.0, 44000.0})
		Add(0, s, BX_VSTIFF);
	Add(0, 45000.0, BX_CROSSBEAM_VBRACING);
	Add(0, 52000.0, BX_SPLICE);
	EXPECT_EQ(CheckStations(p0, BxAt(0, 60000.0)),
	          (std::vector<double>{40000.0, 40500.0, 42000.0, 43500.0, 45000.0, 52000.0}));
	CVelmoDrawDimJong(DM()).DimDanmyunCheckMark(&m_dom, p0, BxAt(0, 60000.0));
	std::vector<CString> want;
	for (const char* s : {"A", "B", "C", "D", "E", "F"})
		want.insert(want.end(), 2, CString(s));
	EXPECT_EQ(Sorted(Texts(m_dom)), want) << "a letter at both ends of each mark";
}

TEST_F(DimJongFixture, CheckMarkRunsFromTheSlabTopOverTheGirder)
{
	// Slab ends thicker than the slab over the girders: the mark stands on
	// the slab top over the girder and reaches 200 below the girder.
	Bridge()->m_dSlab[0] = 320.0;
	Bridge()->m_dSlab[1] = 230.0;
	Bridge()->m_dSlab[2] = 330.0;
	CPlateBasicIndex* p0 = Add(0, 35000.0, BX_WEB);
	CPlateBasicIndex* p1 = Add(0, 39000.0, BX_WEB);
	ASSERT_EQ(CheckStations(p0, p1), std::vector<double>{37000.0});
	CVelmoDrawDimJong(DM()).DimDanmyunCheckMark(&m_dom, p0, p1);
	CPlateGirderApp* pGir = Girder(0);
	const double x = pGir->GetLengthDimType(35000.0, 37000.0, 0, 1, 0) + 35000.0;
	const double top = pGir->GetElevationFlangeCamber(37000.0, 0, CDPoint(0, 1), 1) + 230.0;
	const double len = pGir->GetHeightGirderByJijum(0, 1) + 230.0 + 200.0;
	EXPECT_NE(FindLine(m_dom, x, top, x, top - len, 1e-6), nullptr);
}

TEST_F(DimJongFixture, FreeCheckStationInTheMiddle)
{
	CPlateBasicIndex* p0 = Add(0, 35000.0, BX_WEB);
	CPlateBasicIndex* p1 = Add(0, 39000.0, BX_WEB);
	EXPECT_EQ(CheckStations(p0, p1), std::vector<double>{37000.0});
	Add(0, 37000.0, BX_WEB);
	EXPECT_EQ(CheckStations(p0, p1), std::vector<double>{36900.0}) << "a Bx stands exactly there";
}

TEST_F(DimJongFixture, SectionChangeFigureShapes)
{
	const double kRecord[5] = {500.0, 2000.0, 3000.0, 4000.0, 5000.0};
	std::copy(kRecord, kRecord + 5, Bridge()->m_dJiganValue[1]);
	const struct
	{
		long nShape;
		std::vector<CString> texts;
	} kCases[] = {
	    {1, {"H1", "H2", "H3", "L1", "L2", "L3", "L4", "L5"}},
	    {2, {"H1", "H3", "L1", "L2", "L3"}},
	    {9, {"H1", "H3", "L1"}},
	};
	for (const auto& c : kCases)
	{
		CDavaro dom;
		SetDimTestStyle(dom);
		dom.SetDirection("LEFT");
		CVelmoDrawDimJong(DM()).DimByunDanmyunJong(&dom, BxAt(0, 40000.0), BxAt(0, 80000.0), 1, c.nShape);
		EXPECT_EQ(Sorted(Texts(dom)), c.texts) << c.nShape;
		EXPECT_EQ(dom.GetDimExo(), 30.0) << "the gap stays at 30";
		EXPECT_EQ(dom.GetDirectionText(), "LEFT") << "the drawing's direction stays";
	}
	CDavaro back;
	SetDimTestStyle(back);
	CVelmoDrawDimJong(DM()).DimByunDanmyunJong(&back, BxAt(0, 80000.0), BxAt(0, 40000.0), 1, 1);
	EXPECT_EQ(back.GetEttCount(), 0);
	EXPECT_EQ(back.GetDimExo(), 2.0);
}

TEST_F(DimJongFixture, DrawersLeaveTheTargetsSettings)
{
	CutLineGuard cut(0);
	m_dom.SetDirection("RIGHT");
	m_dom.SetLayer("MINE");
	m_dom.SetTextHeight(3.5);
	m_dom.SetTextAlignHorz(2);
	CVelmoDrawDimPyung pyung(DM());
	CVelmoDrawDimJong jong(DM());
	CPlateBasicIndex* p0 = BxAt(0, kFixtureGirderStt);
	CPlateBasicIndex* p1 = BxAt(0, kFixtureGirderEnd);
	pyung.DimPyungTotal(&m_dom, p0, p1, DIM_SPAN | DIM_SPLICE | DIM_CROSSBEAM | DIM_TOTAL, 0, 1, "", 1, 0);
	pyung.DrawDimSttEnd(&m_dom, p0, p1, 1);
	pyung.DrawDimHDan(&m_dom, p0, 1, 1, 0, 1);
	pyung.DimHDanShoeDist(&m_dom, 0, 1);
	pyung.DimXyCenter(&m_dom);
	jong.DimJongTotal(&m_dom, p0, p1, DIM_SPAN | DIM_TOTAL, 0, 0, 1);
	jong.DimDanmyunCheckMark(&m_dom, p0, p1);
	EXPECT_GT(m_dom.GetEttCount(), 50);
	EXPECT_EQ(m_dom.GetDirectionText(), "RIGHT");
	EXPECT_EQ(m_dom.GetLayerEx(), "MINE");
	EXPECT_EQ(m_dom.GetTextHeight(FALSE), 3.5);
	EXPECT_EQ(m_dom.GetTextAlignHorz(), 2);
	EXPECT_EQ(m_dom.GetScaleDim(), 10.0);
	EXPECT_EQ(m_dom.GetDimCursor(), CDPoint(0, 0));
}

TEST_F(DimJongFixture, SpacingRowOfOneGroupIsDrawn)
{
	CutLineGuard cut(0);
	Girder(0)->SetEleLevel(1);
	CVelmoDrawDimJong dim(DM());
	CDPointArray one;
	one.Add(CDPoint(1000.0, 5.0));
	dim.DimBaseJongEx(&m_dom, BxAt(0, kFixtureGirderStt), BxAt(0, kFixtureGirderEnd), one, "", 1, 1);
	CString sGroup;
	sGroup.Format("%s@%s=%s", (LPCTSTR)DimJongComma(5), (LPCTSTR)DimJongComma(1000), (LPCTSTR)DimJongComma(5000));
	EXPECT_NE(FindText(m_dom, sGroup), nullptr) << "stiffeners at one spacing still get their row";

	CDavaro empty;
	SetDimTestStyle(empty);
	CDPointArray none;
	dim.DimBaseJongEx(&empty, BxAt(0, kFixtureGirderStt), BxAt(0, kFixtureGirderEnd), none, "", 1, 1);
	EXPECT_TRUE(Texts(empty).empty());
}

TEST_F(DimJongFixture, CheckStationOfACrossBeamOnASupport)
{
	// The support at 40,000 carries its cross beam: the cross-beam rule takes
	// the next cross beam of the stretch (60,000), and the free station stands
	// 200 past the first cross beam, or 200 before it when that would leave
	// the stretch; with no further cross beam in the stretch the rule adds
	// nothing.
	EXPECT_EQ(CheckStations(BxAt(0, 40000.0), BxAt(0, 80000.0)),
	          (std::vector<double>{40000.0, 40200.0, 60000.0, 70000.0}));
	EXPECT_EQ(CheckStations(Add(0, 35000.0, BX_WEB), BxAt(0, 40000.0)), (std::vector<double>{39800.0, 40000.0}));
}

TEST_F(DimJongFixture, FreeCheckStationStepsOffASplice)
{
	// The free station falls on the splice at 34,000: it moves by the splice's
	// dW past it, or before it when the splice ends the stretch.
	CPlateGirderApp* pGir = Girder(0);
	pGir->MakeSplice(2);
	pGir->SetLKPOS(LK_SPLICE);
	CPlateSplice* pSp = BxAt(0, 34000.0)->GetSplice();
	ASSERT_NE(pSp, nullptr);
	pSp->SetdW(350.0);
	CPlateBasicIndex* p0 = Add(0, 33000.0, BX_WEB);
	EXPECT_EQ(CheckStations(p0, Add(0, 35000.0, BX_WEB)), (std::vector<double>{34000.0, 34350.0}));
	EXPECT_EQ(CheckStations(p0, BxAt(0, 34000.0)), (std::vector<double>{33650.0, 34000.0}));
}

TEST_F(DimJongFixture, SectionChangeFigurePiecesAndMiddleHeight)
{
	// Shape 4 over span 2 (40,000 to 80,000, both supports, so no end
	// distances): L1 = A2, L2 the remainder, L3 = A5 below the lower girder
	// end, and H2 = A1 standing at the middle of the remainder piece.
	const double kRecord[5] = {500.0, 2000.0, 3000.0, 4000.0, 5000.0};
	std::copy(kRecord, kRecord + 5, Bridge()->m_dJiganValue[1]);
	CPlateBasicIndex* p0 = BxAt(0, 40000.0);
	CPlateBasicIndex* p1 = BxAt(0, 80000.0);
	CVelmoDrawDimJong(DM()).DimByunDanmyunJong(&m_dom, p0, p1, 1, 4);
	CPlateGirderApp* pGir = Girder(0);
	const auto len = [&](double a, double b) { return pGir->GetLengthDimType(a, b, 0, 1, 0); };
	const CDPoint sq(0, 1);
	const double off = (30.0 + 10.0) * 10.0;  // gap 30 and first row 10, at scale 10
	const double dh = std::fabs(p0->GetHeightGirderByBx(0) - p1->GetHeightGirderByBx(0));
	const double yDim = pGir->GetElevationFlange(40000.0, 0, sq, 0) - dh - 3.0 * 10.0 - off;
	const double kEnds[4] = {40000.0, 42000.0, 75000.0, 80000.0};
	double x = 40000.0;
	for (int i = 0; i < 3; ++i)
	{
		const double x1 = x + len(kEnds[i], kEnds[i + 1]);
		EXPECT_NE(FindLine(m_dom, x, yDim, x1, yDim, 1e-6), nullptr) << kEnds[i + 1];
		x = x1;
	}
	const double m = 42000.0 + 33000.0 / 2;
	const double xm = 40000.0 + len(40000.0, m), ym = pGir->GetElevationFlange(m, 0, sq, 0);
	EXPECT_NE(FindLine(m_dom, xm - off, ym, xm - off, ym + 500.0, 1e-6), nullptr) << "H2 of A1 at the middle";
}

TEST_F(DimJongFixture, RowsAboveFollowTheRoadProfile)
{
	// A 2 % grade: a row above takes the profile at the stretch start and
	// again at each inner station (the last length keeps the height before
	// it); a row below stays at the lower flange of the stretch end, so no
	// extension line runs from the road down through the girder.
	CutLineGuard cut(0);
	CPlateGirderApp* pGir = Girder(0);
	CLineInfo* pLine = pGir->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->SetQtyJong(2);
	pLine->SetStationJong(0, 0.0);
	pLine->SetElevationJong(0, 10000.0);
	pLine->SetStationJong(1, 200000.0);
	pLine->SetElevationJong(1, 14000.0);
	ASSERT_NEAR(pLine->GetElevationPlanEl(40000.0), 10800.0, 1e-6);
	CDoubleArray arr;
	for (double s : {25000.0, 40000.0, 60000.0})
		arr.Add(s);
	const auto len = [&](double a, double b) { return pGir->GetLengthDimType(a, b, 0, 1, 0); };
	const double x1 = 25000.0 + len(25000.0, 40000.0), x2 = x1 + len(40000.0, 60000.0);

	CVelmoDrawDimJong(DM()).DimBaseJong(&m_dom, BxAt(0, 25000.0), BxAt(0, 60000.0), arr, "", 1, 1);
	const double yBase = 10500.0 + 120.0;
	EXPECT_NE(FindLine(m_dom, 25000.0, 10520.0, 25000.0, yBase + 20.0, 1e-6), nullptr);
	EXPECT_NE(FindLine(m_dom, x1, 10820.0, x1, yBase + 20.0, 1e-6), nullptr);
	EXPECT_NE(FindLine(m_dom, x2, 10820.0, x2, yBase + 20.0, 1e-6), nullptr);

	CDavaro below;
	SetDimTestStyle(below);
	CVelmoDrawDimJong(DM()).DimBaseJong(&below, BxAt(0, 25000.0), BxAt(0, 60000.0), arr, "", 0, 1);
	const double yF = pGir->GetElevationFlange(60000.0, 0, CDPoint(0, 1), 0);
	for (double x : {25000.0, x1, x2})
		EXPECT_NE(FindLine(below, x, yF - 20.0, x, yF - 140.0, 1e-6), nullptr) << x;
}
