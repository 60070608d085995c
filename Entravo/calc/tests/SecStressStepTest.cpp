// Step 30049 on the solved sample bridge: the rows of the section-stress
// model, the shear sign in negative-moment zones, the model kept when the
// results are missing, and the picture of the step with its contour.
#include "Entravo/calc/CalcSecStress.h"
#include "Entravo/calc/tests/ModelingResultFixture.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/stress/FemStressCalc.h"

#include <Kelvo/Element.h>
#include <KelvoView/FEMDraw.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace modeling_result_test;

namespace sec_stress_step_test
{
class SecStressStep : public SolvedProjectSuite
{
protected:
	static CCalcSecStress* Show()
	{
		ResultProject& p = Solved();
		p.frame.Show(30049);
		return static_cast<CCalcSecStress*>(p.std.GetDlgOfIDD(CCalcSecStress::IDD));
	}
};
}  // namespace sec_stress_step_test
using namespace sec_stress_step_test;

TEST_F(SecStressStep, EveryGirderElementHoldsFiveRowsAndCrossBeamsNone)
{
	ResultProject& p = Solved();
	CCalcSecStress* s = Show();
	ASSERT_NE(s, nullptr);
	ASSERT_TRUE(s->OnButtonCalc());
	ASSERT_EQ(p.calc.GetSizeSectionStressData(), 1);
	CFEMManage* pFEM = p.calc.GetSectionStressData(0);
	CFEMManage* pFrame = p.Model(0);
	ASSERT_EQ(pFEM->GetElementSize(), pFrame->GetElementSize());
	EXPECT_EQ(pFEM->m_szUnit, CString("KN"));
	ASSERT_EQ(pFEM->GetLoadCaseSize(), 1);
	EXPECT_EQ(pFEM->m_szLCName[0], CString("STRESS"));
	long nGirder = 0, nCross = 0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = pFEM->GetElement((WORD)e);
		const CResultForce* r = pE->GetResultForce(0);
		if (pE->m_nFlag & 1)
		{
			++nGirder;
			ASSERT_NE(r, nullptr) << e;
			ASSERT_EQ(r->GetPointSize(), 5) << e;
			for (int i = 0; i < 5; ++i)
				EXPECT_DOUBLE_EQ(r->GetRatio(i), 0.25 * i) << e;
		}
		else
		{
			++nCross;
			EXPECT_TRUE(r == nullptr || r->GetPointSize() == 0) << e;
		}
	}
	EXPECT_GT(nGirder, 20);
	EXPECT_GT(nCross, 0);
}

// Where the moment is negative the shear column holds minus the τ of the
// section stress calculation; elsewhere τ itself; the flange stresses as
// computed.
TEST_F(SecStressStep, ShearIsNegatedOutsidePositiveMomentZones)
{
	ResultProject& p = Solved();
	CCalcSecStress* s = Show();
	ASSERT_TRUE(s->OnButtonCalc());
	CFEMManage* pFEM = p.calc.GetSectionStressData(0);
	CFemModelingCalc fem(&p.data, &p.calc);
	CFemStressCalc stress(&p.data, &p.calc);
	int nNegative = 0, nPositive = 0;
	for (long e = 0; e < pFEM->GetElementSize() && (nNegative < 2 || nPositive < 2); ++e)
	{
		const CResultForce* r = pFEM->GetElement((WORD)e)->GetResultForce(0);
		if (r == nullptr || r->GetPointSize() != 5)
			continue;
		for (int i = 0; i < 5; ++i)
		{
			double dSta = fem.GetStationByElmAndRatio(e, 0.25 * i);
			long nG = fem.GetGirderNoByElemID(e);
			double su = 0, sl = 0, ru = 0, rl = 0, tau = 0;
			const double f = stress.GetMaxStressRatio(nG, dSta, su, sl, ru, rl, tau, 0.0, 0);
			const double m = stress.GetElementForce(4, 2048, nG, dSta, 4);
			const bool bPositive = stress.IsPositive(0, nG, dSta) != 0;
			if (tau == 0.0)
				continue;
			(bPositive ? nPositive : nNegative)++;
			EXPECT_DOUBLE_EQ(r->GetForce(i, 2), bPositive ? tau : -tau) << e << " " << i;
			EXPECT_DOUBLE_EQ(r->GetForce(i, 0), su);
			EXPECT_DOUBLE_EQ(r->GetForce(i, 1), sl);
			EXPECT_DOUBLE_EQ(r->GetForce(i, 3), ru);
			EXPECT_DOUBLE_EQ(r->GetForce(i, 4), rl);
			// A section without a grade to judge by has no factor: its
			// resisting moment reads 0, never a value that is not a number.
			if (!std::isfinite(f * m))
				EXPECT_EQ(r->GetForce(i, 5), 0.0) << e << " " << i;
			else
				EXPECT_DOUBLE_EQ(r->GetForce(i, 5), f * m);
		}
	}
	EXPECT_GE(nNegative, 1);
	EXPECT_GE(nPositive, 1);
}

// The sample's flanges have no grade: no point has a resisting moment (it
// reads 0), and the calculation says so on the status line, with the first
// point and the missing grades, without a message that stops a run.
TEST_F(SecStressStep, PointsWithoutGradesAreNamedOnTheStatusLine)
{
	CCalcSecStress* s = Show();
	AfxClearRecordedMessages();
	ASSERT_TRUE(s->OnButtonCalc());
	const CString& sFault = s->GetResistFault();
	EXPECT_EQ(sFault.Find("단면 저항 모멘트 없음 (0으로 표시): "), 0) << sFault.GetString();
	EXPECT_GE(sFault.Find("개 점, 첫 점 거더 1  "), 0) << sFault.GetString();
	EXPECT_GE(sFault.Find(" : 상부플랜지 강종 없음, 하부플랜지 강종 없음"), 0) << sFault.GetString();
	EXPECT_TRUE(ResultProject::Messages().empty());
}

TEST_F(SecStressStep, WithoutResultsTheMessageShowsAndTheModelStays)
{
	// A project of its own: its results are dropped.
	ResultProject p;
	p.RunAndRead();
	p.frame.Show(30049);
	auto* s = static_cast<CCalcSecStress*>(p.std.GetDlgOfIDD(CCalcSecStress::IDD));
	ASSERT_TRUE(s->OnButtonCalc());
	CFEMManage* pBefore = p.calc.GetSectionStressData(0);
	const CResultForce* r0 = nullptr;
	for (long e = 0; r0 == nullptr && e < pBefore->GetElementSize(); ++e)
		r0 = pBefore->GetElement((WORD)e)->GetResultForce(0);
	ASSERT_NE(r0, nullptr);
	const double dValue = r0->GetForce(2, 1);

	p.calc.Remove3DFrameResultData();
	ASSERT_EQ(p.calc.GetSizeModelingResult(), 0);
	AfxClearRecordedMessages();
	// Ticking the buckling box recomputes at once, the button too.
	p.pStep = nullptr;
	s->CheckDlgButton(CCalcSecStress::IDC_CHECK_BUCKLING, 1);
	s->SendMessage(WM_COMMAND, MAKELONG(CCalcSecStress::IDC_CHECK_BUCKLING, BN_CLICKED), 0);
	EXPECT_FALSE(s->OnButtonCalc());
	EXPECT_EQ(ResultProject::Messages().size(), 2u);
	EXPECT_TRUE(ResultProject::Said(CCalcSecStress::kNoResults));
	// The flag went into the calculation data though nothing was computed.
	EXPECT_EQ(p.data.GetCalcData()->IsTopFlangeBucklingPrevented(), 1);
	ASSERT_EQ(p.calc.GetSectionStressData(0), pBefore);
	const CResultForce* r1 = nullptr;
	for (long e = 0; r1 == nullptr && e < pBefore->GetElementSize(); ++e)
		r1 = pBefore->GetElement((WORD)e)->GetResultForce(0);
	ASSERT_NE(r1, nullptr);
	EXPECT_DOUBLE_EQ(r1->GetForce(2, 1), dValue);
}

TEST_F(SecStressStep, TheBucklingBoxIsShownOnTUBridgesOnlyAndTheStepOpensOnTheTopEdge)
{
	CCalcSecStress* s = Show();
	EXPECT_EQ(s->GetStressType(), CCalcSecStress::kUpper);
	EXPECT_FALSE(s->GetDlgItem(CCalcSecStress::IDC_CHECK_BUCKLING)->GetSafeHwnd()->isVisibleTo(s->GetSafeHwnd()));
	EXPECT_FALSE(s->GetDlgItem(IDC_BUTTON_RECOMMEND)->GetSafeHwnd()->isVisibleTo(s->GetSafeHwnd()));
}

// "하연응력" chosen: the view draws the girder lines in more than one band
// colour of the contour.
TEST_F(SecStressStep, TheLowerEdgeStressColoursTheGirderLines)
{
	ResultProject& p = Solved();
	CCalcSecStress* s = Show();
	ASSERT_TRUE(s->OnButtonCalc());
	for (UINT id : {13568u, 13616u, 13589u, 13569u, 13617u, 13633u})
		s->CheckDlgButton((int)id, id == CCalcSecStress::IDC_RADIO_LOWER ? 1 : 0);
	s->SendMessage(WM_COMMAND, MAKELONG(CCalcSecStress::IDC_RADIO_LOWER, BN_CLICKED), 0);
	EXPECT_EQ(s->GetStressType(), CCalcSecStress::kLower);
	CFEMDraw* pDraw = p.std.GetFEMDraw();
	EXPECT_EQ(pDraw->GetViewForceType(), CCalcSecStress::kLower);
	EXPECT_EQ(pDraw->GetFlatCountor(0), 1);
	EXPECT_EQ(pDraw->GetFEMManage(), p.calc.GetSectionStressData(0));
	QImage view(900, 500, QImage::Format_RGB32);
	{
		QPainter painter(&view);
		pDraw->Paint(painter, view.rect());
	}
	std::set<int> bands;
	for (int y = 0; y < view.height(); ++y)
		for (int x = 0; x < view.width(); ++x)
			for (int b = 0; b < CFEMDraw::kContourBands; ++b)
			{
				const COLORREF c = CFEMDraw::GetContourColor(b);
				if ((view.pixel(x, y) & 0xFFFFFF) == (qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF))
					bands.insert(b);
			}
	EXPECT_GE(bands.size(), 2u);
	QWidget* w = s->GetSafeHwnd();
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		shot.save(QString(dir) + "/section-stress-30049.png");
		view.save(QString(dir) + "/section-stress-30049-view.png");
	}
}
