// The elevation rows, the section-change figure and the section check
// marks on the sample girder bridge.
#include "VelmoDBDraw/foundation/VelmoDrawDimJong.h"
#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/girder/tests/GirderFixture.h"

#include <DavaroGeo/DoubleArray.h>
#include <DelvoConfig/ProgramSettingMng.h>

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
