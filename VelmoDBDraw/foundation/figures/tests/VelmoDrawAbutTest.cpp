// The abutment and pier schematic of the support-dimension step.
#include "VelmoDBDraw/foundation/figures/VelmoDrawAbut.h"
#include "VelmoDBDraw/foundation/figures/tests/FigurePicture.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "DelvoConfig/DelvoOptionStd.h"
#include "DelvoConfig/ProgramSettingMng.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmo_test;

namespace
{
// Abutment values 0..21 and pier values 22..36 in their stored order.
const double kAbutValues[22] = {500,  400,  300, 600, 1000, 500, 2000, 1500, 1000, 800, 500,
                                300,  2000, 1000, 1000, 100, 100, 1500, 600, 800, 0,   0};
// B1, B2, B3, B4, D, D2_P, D2_N, W, H1, H2, K1, K2, H3, H4, X
const double kPierValues[15] = {1000, 1000, 1000, 1000, 2000, 1000, 1000, 4000, 1000, 1000, 100, 100, 5000, 2000, 300};

class AbutFixture : public CGirderFixture
{
protected:
	void SetUp() override
	{
		CGirderFixture::SetUp();
		for (long n = 0; n <= kFixtureSpans; ++n)
		{
			CPierInfo* p = Bridge()->GetPierInfo(n);
			ASSERT_NE(p, nullptr);
			std::copy(kAbutValues, kAbutValues + 22, p->m_dDim);
			std::copy(kPierValues, kPierValues + 15, p->m_dDim + 22);
		}
	}
	CPierInfo* Info(long n) { return Bridge()->GetPierInfo(n); }
	// Front-view lines running straight down from the coping top by H1.
	long CopingVerticals(const CDavaro& dom, double top, double H1)
	{
		long n = 0;
		for (CObLine* p : ObjectsOf<CObLine>(dom, ETT_LINE))
			if (p->m_SttPoint.x < 20000 && Near(p->m_SttPoint.x, p->m_EndPoint.x) &&
			    Near(std::max(p->m_SttPoint.y, p->m_EndPoint.y), top) && Near(std::min(p->m_SttPoint.y, p->m_EndPoint.y), top - H1))
				++n;
		return n;
	}
};

TEST_F(AbutFixture, EndSupportsAreAbutmentsUnlessMarkedAsPiers)
{
	for (long n = 0; n <= kFixtureSpans; ++n)
	{
		CDavaro dom;
		CVelmoDrawAbut(DM()).DrawAbutOrPier(&dom, n);
		const bool bAbut = n == 0 || n == kFixtureSpans;
		EXPECT_EQ(FindText(dom, "T1") != nullptr, bAbut) << n;
		EXPECT_EQ(FindText(dom, "D") != nullptr, !bAbut) << n;
	}
	Bridge()->m_nTypeAbutOrPierAtStt = 1;
	CDavaro dom;
	CVelmoDrawAbut(DM()).DrawAbutOrPier(&dom, 0);
	EXPECT_EQ(FindText(dom, "T1"), nullptr);
	EXPECT_NE(FindText(dom, "B4"), nullptr);
}

TEST_F(AbutFixture, TargetKeepsTheScaleLineStyle)
{
	CDelvoOptionStd* pOpt = DM()->GetOptionStd();
	const CString sScaleLine = pOpt->GetElementStyle(2, 0).m_sLayer;
	ASSERT_NE(sScaleLine, pOpt->GetElementStyle(22, 0).m_sLayer);
	CDavaro dom;
	CVelmoDrawAbut(DM()).DrawAbutOrPier(&dom, 1);
	EXPECT_EQ(dom.GetLayerEx(), sScaleLine);
	// The outlines and dimensions keep their own styles.
	const CObText* t = FindText(dom, "W");
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(t->GetsLayer(), pOpt->GetElementStyle(40, 0).m_sLayer);
}

TEST_F(AbutFixture, AbutmentDimensionsShowTheirInputNames)
{
	CDavaro dom;
	CVelmoDrawAbut(DM()).DrawAbut(&dom, Info(0));
	const double Hs = 1000 + 500 + 2000 + 1500;
	const std::vector<CString> want = {"T2", "T1", "600", "T3", "T4", "W", "H1", "H2", "H3", "K1", "H5", "H4", "B1", "B2",
	                                   "B3", "K2", CProgramSettingMng::Comma(4000), "K2", "H6", "H7", "H8",
	                                   CProgramSettingMng::Comma(Hs - 800 - 500 - 300), "W1", "W2",
	                                   CProgramSettingMng::Comma(Hs - 600 - 800)};
	EXPECT_EQ(Texts(dom), want);
	// The lean concrete: 2 K2 + B1 + B2 + B3 wide, K1 high, at the origin.
	const CDavaroExtent e = dom.CalcExtent();
	EXPECT_LE(e.x1, 0);
	EXPECT_NE(FindLine(dom, 0, 0, 4200, 0), nullptr);
	EXPECT_NE(FindLine(dom, 4200, 0, 4200, 100), nullptr);
	// The top of the wall: y0 = K1 + H5, top = y0 + Hs; xA = K2 + B1 - a + T1 + T2, a = 200.
	const double top = 100 + 1000 + Hs, xA = 100 + 2000 - 200 + 500 + 400;
	EXPECT_NE(FindLine(dom, xA - 400, top, xA, top), nullptr);
	EXPECT_NE(FindLine(dom, xA, top, xA - 1500, top), nullptr);
}

TEST_F(AbutFixture, PierCopingHatchAndXDimensions)
{
	const double H1 = 1000, top = 100 + 2000 + 5000 + 1000 + 1000;
	CDavaro with;
	CVelmoDrawAbut(DM()).DrawPier(&with, Info(1));
	Info(1)->m_dDim[36] = 0;
	CDavaro without;
	CVelmoDrawAbut(DM()).DrawPier(&without, Info(1));
	// Twelve hatch lines over the two end zones of the coping top (X = 300,
	// column centre 2100, W = 4000), besides the coping's own sides.
	EXPECT_EQ(CopingVerticals(with, top, H1) - CopingVerticals(without, top, H1), 12);
	for (int i = 0; i <= 5; ++i)
	{
		EXPECT_NE(FindLine(with, 2100 - 2000 - 300 + i * 60, top, 2100 - 2000 - 300 + i * 60, top - H1), nullptr) << i;
		EXPECT_NE(FindLine(with, 2100 + 2000 + 300 - i * 60, top, 2100 + 2000 + 300 - i * 60, top - H1), nullptr) << i;
	}
	const std::vector<CString> t1 = Texts(with), t0 = Texts(without);
	EXPECT_EQ(std::count(t1.begin(), t1.end(), CString("X")), 2);
	EXPECT_EQ(std::count(t0.begin(), t0.end(), CString("X")), 0);
	// No hatching in the side view either.
	for (CObLine* p : ObjectsOf<CObLine>(without, ETT_LINE))
	{
		if (p->m_SttPoint.x > 20000 && Near(p->m_SttPoint.x, p->m_EndPoint.x))
		{
			EXPECT_FALSE(Near(std::min(p->m_SttPoint.y, p->m_EndPoint.y), top - H1));
		}
	}
	// The side view's own names.
	for (const char* s : {"P", "N", "B3", "B4"})
		EXPECT_NE(FindText(without, s), nullptr) << s;
}

TEST_F(AbutFixture, PierAsDxfAndPicture)
{
	CDavaro dom;
	CVelmoDrawAbut(DM()).DrawAbutOrPier(&dom, 1);
	ScratchDir dir("abut-figure");
	const std::string path = dir.File("pier.dxf");
	ASSERT_TRUE(dom.DxfOut(path.c_str()));
	const EzdxfAuditResult audit = RunEzdxfAudit(path);
	if (!audit.bAvailable)
		GTEST_SKIP() << "python3-ezdxf is not installed";
	EXPECT_TRUE(audit.Clean()) << audit.sOutput;
	const std::vector<std::string> texts = figure_picture::DxfTexts(dir, path);
	for (const char* s : {"W", "X", "H1", "D", "P", "N"})
		EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;

#if defined(VELMO_DBDRAW_PICTURES)
	figure_picture::GreyPicture img;
	const int W = 1600, H = 700;
	ASSERT_TRUE(figure_picture::RenderGrey(dom, dir, W, H, img));
	const figure_picture::PictureFrame f(dom, W, H);
	const double top = 100 + 2000 + 5000 + 1000 + 1000;
	// The hatched end zone of the coping against the empty column below it.
	const double dHatch = f.Density(img, 2100 - 2000 - 300 + 40, top - 900, 2100 - 2000 - 40, top - 100);
	const double dColumn = f.Density(img, 1300, 2500, 2900, 6500);
	EXPECT_GT(dHatch, 0.2);
	EXPECT_GE(dHatch, 2 * dColumn);
	EXPECT_GT(img.At(2, 2), 200);
	EXPECT_GT(img.At(W - 3, 2), 200);
#endif
}
// On footings that stand out unequally the coping still sits on its
// column: its hatching and its W, X, P and N dimensions are measured where
// the coping is drawn, not about the middle of the footing.
TEST_F(AbutFixture, PierCopingDimensionsFollowTheColumnOnAnUnequalFooting)
{
	CPierInfo* p = Info(1);
	p->m_dDim[23] = 3000;  // B2: the front footing stands out 3000 on the right
	p->m_dDim[25] = 3000;  // B4: the side footing stands out 3000 on the right
	CDavaro dom;
	CVelmoDrawAbut(DM()).DrawPier(&dom, p);
	const double H1 = 1000, top = 100 + 2000 + 5000 + 1000 + 1000;
	// Front view: column centre K1 + B1 + D/2 = 2100, coping 2100 -+ (W/2 + X).
	EXPECT_NE(FindLine(dom, 2100 - 2300, top, 2100 + 2300, top), nullptr) << "the coping top";
	for (int i = 0; i <= 5; ++i)
	{
		EXPECT_NE(FindLine(dom, 2100 - 2300 + i * 60, top, 2100 - 2300 + i * 60, top - H1), nullptr) << i;
		EXPECT_NE(FindLine(dom, 2100 + 2300 - i * 60, top, 2100 + 2300 - i * 60, top - H1), nullptr) << i;
	}
	const CObText* w = FindText(dom, "W");
	ASSERT_NE(w, nullptr);
	EXPECT_NEAR(w->m_Pos.x, 2100.0, 1e-6) << "W stands over the coping's middle";
	std::vector<double> xs;
	for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
		if (t->m_sText == "X")
			xs.push_back(t->m_Pos.x);
	ASSERT_EQ(xs.size(), 2u);
	std::sort(xs.begin(), xs.end());
	EXPECT_NEAR(xs[0], 2100.0 - 2000 - 150, 1e-6);
	EXPECT_NEAR(xs[1], 2100.0 + 2000 + 150, 1e-6);
	// Side view: the column from 20000 + K1 + B3 = 21100, Dp = 2000 wide.
	for (int i = 0; i <= 10; ++i)
		EXPECT_NE(FindLine(dom, 21100 + i * 200, top, 21100 + i * 200, top - H1), nullptr) << i;
	std::vector<double> ps;
	for (CObText* t : ObjectsOf<CObText>(dom, ETT_TEXT))
		if (t->m_sText == "P" && t->m_Pos.y > top)
			ps.push_back(t->m_Pos.x);
	ASSERT_EQ(ps.size(), 1u);
	EXPECT_NEAR(ps[0], 21100.0 + 500, 1e-6) << "P over the column's own width";
}
}  // namespace
