// Step 30047 after a run: the summary model of the total extremes, what the
// frame view is told for each result kind and result type, the sliders, the
// text sizes, the picture of the step and of the run window.
#include "Entravo/calc/tests/ModelingResultFixture.h"

#include "VelmoCalc/analysis/ResultArray.h"

#include <KelvoView/FEMDraw.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace modeling_result_test;

namespace frame_result_view_test
{
// The one solved project the tests of this file share (a run takes time).
class ModelingResultView : public SolvedProjectSuite
{
};

int CountFrameResultColour(const QImage& img, QRgb rgb)
{
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
				++n;
	return n;
}
}
using namespace frame_result_view_test;

TEST_F(ModelingResultView, TheSummaryModelCarriesTheTotalExtremesOfTheFirstAnalysis)
{
	ResultProject& p = Solved();
	CFEMManage& total = p.pStep->GetTotalModel();
	ASSERT_EQ(total.GetLoadCaseIndex("STRESS_1"), 0);
	ASSERT_EQ(total.GetLoadCaseIndex("STRESS_2"), 1);
	EXPECT_EQ(total.m_szUnit, CString("KN"));
	const CResultArray* pSum = p.calc.GetModelingResult(0);
	ASSERT_NE(pSum, nullptr);
	ASSERT_EQ(total.GetElementSize(), p.Model(0)->GetElementSize());
	const int map[6] = {0, 4, 2, 3, 1, 5};
	double peak = 0.0;
	for (long e = 0; e < total.GetElementSize(); ++e)
		for (int nCase : {0, 1})
		{
			const CResultForce* r = total.GetElement((WORD)e)->GetResultForce(nCase);
			ASSERT_NE(r, nullptr) << e;
			ASSERT_EQ(r->GetPointSize(), 5);
			for (int s = 0; s < 5; ++s)
			{
				EXPECT_DOUBLE_EQ(r->GetRatio(s), s / 4.0);
				for (int k = 0; k < 6; ++k)
				{
					const double want = pSum->GetElementResult(e)->m_dValue[nCase == 0 ? 27 : 28][map[k]][s];
					EXPECT_DOUBLE_EQ(r->GetForce(s, k), want) << e << " " << s << " " << k;
					peak = std::max(peak, std::fabs(want));
				}
			}
		}
	EXPECT_GT(peak, 0.0);
}

TEST_F(ModelingResultView, TheViewIsToldTheKindTheCaseAndTheLabels)
{
	ResultProject& p = Solved();
	CCalcModelingResult* s = p.pStep;
	CFEMDraw* pDraw = p.std.GetFEMDraw();
	// "합계 MAX": the summary model's STRESS_1, the case list disabled.
	ASSERT_GE(s->GetLoadCaseCombo().GetCount(), 2);
	s->GetLoadCaseCombo().SetCurSel(1);
	s->GetResultTypeCombo().SetCurSel(1);
	s->OnSelchangeComboResultType();
	EXPECT_EQ(pDraw->GetFEMManage(), &s->GetTotalModel());
	EXPECT_EQ(pDraw->GetLoadCase(), 0);
	EXPECT_FALSE(s->GetLoadCaseCombo().IsWindowEnabled());
	s->GetResultTypeCombo().SetCurSel(2);
	s->OnSelchangeComboResultType();
	EXPECT_EQ(pDraw->GetLoadCase(), 1);
	// Back to "하중별": the selected case of the current model.
	s->GetResultTypeCombo().SetCurSel(0);
	s->OnSelchangeComboResultType();
	EXPECT_TRUE(s->GetLoadCaseCombo().IsWindowEnabled());
	EXPECT_EQ(pDraw->GetFEMManage(), p.Model(0));
	EXPECT_EQ(pDraw->GetLoadCase(), 1);

	// Displacement hands no force type; data values stay off even when ticked.
	p.ChooseKind(CCalcModelingResult::IDC_RADIO_AXIALTORSION);
	EXPECT_EQ(pDraw->GetViewForceType(), 5);
	s->CheckDlgButton(CCalcModelingResult::IDC_CHECK_DATA, 1);
	p.Click(CCalcModelingResult::IDC_CHECK_DATA);
	EXPECT_TRUE(pDraw->GetFlag(13));
	p.ChooseKind(CCalcModelingResult::IDC_RADIO_DISPLACEMENT);
	EXPECT_EQ(pDraw->GetViewForceType(), 5);
	for (long f : {4L, 8L})
		EXPECT_TRUE(pDraw->GetFlag(f)) << f;
	for (long f : {12L, 13L, 14L})
		EXPECT_FALSE(pDraw->GetFlag(f)) << f;
	p.ChooseKind(CCalcModelingResult::IDC_RADIO_REACTION);
	EXPECT_EQ(pDraw->GetViewForceType(), 7);
	EXPECT_TRUE(pDraw->GetFlag(14));
	EXPECT_FALSE(pDraw->GetFlag(13));

	// "Axial Force", then "부재 번호": the kind stays 2.
	p.ChooseKind(CCalcModelingResult::IDC_RADIO_AXIALFORCE);
	s->CheckDlgButton(CCalcModelingResult::IDC_CHECK_ELEMNO, 1);
	p.Click(CCalcModelingResult::IDC_CHECK_ELEMNO);
	EXPECT_EQ(s->GetResultKind(), 2);
	EXPECT_EQ(pDraw->GetViewForceType(), 2);
	EXPECT_TRUE(pDraw->GetFlag(7));
	EXPECT_TRUE(s->IsDlgButtonChecked(CCalcModelingResult::IDC_RADIO_AXIALFORCE));

	// The view direction radios.
	p.Click(CCalcModelingResult::IDC_RADIO_VIEWXZ);
	EXPECT_EQ(pDraw->GetViewAxis(), 'y');
	p.Click(CCalcModelingResult::IDC_RADIO_VIEW3D);
	EXPECT_EQ(pDraw->GetViewAxis(), 'd');

	// Deflection slider 20: displacement scale 200.
	s->GetDispSlider().SetPos(20);
	s->SendMessage(WM_HSCROLL, 0, 0);
	EXPECT_DOUBLE_EQ(pDraw->GetDispScale(), 200.0);
	s->SetDataSave();
	EXPECT_EQ(p.calc.GetMemberForceScale(), 1);
	p.ChooseKind(CCalcModelingResult::IDC_RADIO_MOMENT33);

	// A grid row chooses its analysis; the title row changes nothing.
	NM_GRIDVIEW nm;
	nm.iRow = 3;
	nm.iColumn = 1;
	s->OnCellChangedRow(&nm.hdr, nullptr);
	EXPECT_EQ(s->GetCurrentType(), 3);
	EXPECT_EQ(pDraw->GetFEMManage(), p.Model(2));
	nm.iRow = 0;
	s->OnCellChangedRow(&nm.hdr, nullptr);
	EXPECT_EQ(s->GetCurrentType(), 3);
	nm.iRow = 1;
	s->OnCellChangedRow(&nm.hdr, nullptr);
	EXPECT_EQ(s->GetCurrentType(), 0);

	// The background colour goes to the view; the picture is saved by the frame (1074).
	CXTColorPicker* pPicker = dynamic_cast<CXTColorPicker*>(
	    CWnd::FromHandlePermanent(s->GetDlgItem(CCalcModelingResult::IDC_COLOR_BACK)->GetSafeHwnd()));
	ASSERT_NE(pPicker, nullptr);
	pPicker->ChooseColor(RGB(10, 20, 30));
	EXPECT_EQ(pDraw->GetBkColor(), RGB(10, 20, 30));
	pPicker->ChooseColor(RGB(255, 255, 255));
	p.frame.m_sent.clear();
	p.Click(CCalcModelingResult::IDC_BUTTON_SAVEIMAGE);
	EXPECT_EQ(p.frame.m_sent.size(), 1u);
	EXPECT_EQ(p.frame.m_sent[0].first, 1074u);
}

TEST_F(ModelingResultView, TextSizesSetTheLabelHeightsAndRefuseBadText)
{
	ResultProject& p = Solved();
	CCalcModelingResult* s = p.pStep;
	CFEMDraw* pDraw = p.std.GetFEMDraw();
	s->SetDlgItemText(CCalcModelingResult::IDC_EDIT_JOINTTEXT, "0.5");
	s->SetDlgItemText(CCalcModelingResult::IDC_EDIT_ELEMTEXT, "0.3");
	p.Click(CCalcModelingResult::IDC_CHECK_JOINTNO);
	EXPECT_DOUBLE_EQ(pDraw->GetTextHeight(CFEMDraw::kTextJointNumber), 0.5);
	EXPECT_DOUBLE_EQ(pDraw->GetTextHeight(CFEMDraw::kTextElementNumber), 0.3);
	EXPECT_DOUBLE_EQ(pDraw->GetTextHeight(CFEMDraw::kTextDataValue), 0.2);
	for (const char* bad : {"abc", "0", "-1", ""})
	{
		AfxClearRecordedMessages();
		s->SetDlgItemText(CCalcModelingResult::IDC_EDIT_JOINTTEXT, bad);
		p.Click(CCalcModelingResult::IDC_CHECK_JOINTNO);
		EXPECT_EQ(p.Messages().size(), 1u) << bad;
		EXPECT_DOUBLE_EQ(s->GetTextSize(0), 0.5) << bad;
		CString shown;
		s->GetDlgItemText(CCalcModelingResult::IDC_EDIT_JOINTTEXT, shown);
		EXPECT_EQ(shown, CString("0.5")) << bad;
	}
	// Two sizes refused at once give one message, and the good one is taken.
	AfxClearRecordedMessages();
	s->SetDlgItemText(CCalcModelingResult::IDC_EDIT_JOINTTEXT, "x");
	s->SetDlgItemText(CCalcModelingResult::IDC_EDIT_DATATEXT, "0.4");
	s->SetDlgItemText(CCalcModelingResult::IDC_EDIT_ELEMTEXT, "-2");
	p.Click(CCalcModelingResult::IDC_CHECK_JOINTNO);
	EXPECT_EQ(p.Messages().size(), 1u);
	EXPECT_DOUBLE_EQ(s->GetTextSize(0), 0.5);
	EXPECT_DOUBLE_EQ(s->GetTextSize(1), 0.4);
	EXPECT_DOUBLE_EQ(s->GetTextSize(2), 0.3);
	// Every fill starts again at 0.2.
	s->SetDataInit();
	EXPECT_DOUBLE_EQ(s->GetTextSize(0), 0.2);
}

TEST_F(ModelingResultView, TheStepAndTheRunWindowShowTheirTexts)
{
	ResultProject& p = Solved();
	CCalcModelingResult* s = p.pStep;
	p.ChooseKind(CCalcModelingResult::IDC_RADIO_MOMENT33);
	QWidget* w = s->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(w->sizeHint().expandedTo(w->size()));
	w->show();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	// The grid's four data rows stand on the grid's cell colour.
	EXPECT_GT(CountFrameResultColour(shot, qRgb(225, 250, 250)), 4 * 20 * 200);
	for (UINT id : {(UINT)IDC_GRID, (UINT)CCalcModelingResult::IDC_BUTTON_AUTORUN, (UINT)CCalcModelingResult::IDC_BUTTON_JOINTVIEW,
	                (UINT)CCalcModelingResult::IDC_RADIO_REACTION, (UINT)CCalcModelingResult::IDC_SLIDER_TRANS, (UINT)IDC_BUTTON_NEXT})
	{
		QWidget* c = s->GetDlgItem((int)id)->GetSafeHwnd();
		EXPECT_TRUE(c->isVisible()) << id;
		EXPECT_TRUE(w->rect().contains(c->geometry())) << id;
	}
	EXPECT_FALSE(s->GetDlgItem(IDC_BUTTON_RECOMMEND)->GetSafeHwnd()->isVisible());

	// The frame view paints the "Moment 3-3" diagram of the first model.
	CFEMDraw* pDraw = p.std.GetFEMDraw();
	EXPECT_EQ(pDraw->GetViewForceType(), 1);
	QImage view(800, 500, QImage::Format_RGB32);
	{
		QPainter painter(&view);
		pDraw->Paint(painter, view.rect());
	}
	int nDiagram = 0;
	for (int y = 0; y < view.height(); ++y)
		for (int x = 0; x < view.width(); ++x)
		{
			const QColor c = view.pixelColor(x, y);
			nDiagram += (c.blue() > c.red() + 60 || c.red() > c.blue() + 60) ? 1 : 0;
		}
	EXPECT_GT(nDiagram, 2000);

	CResultDlg& run = s->GetResultDlg();
	QWidget* r = run.GetSafeHwnd();
	ASSERT_NE(r, nullptr);
	r->show();
	const QImage runShot = r->grab().toImage();
	ASSERT_FALSE(runShot.isNull());
	EXPECT_GT(run.m_ctlList.GetCount(), 8);
	QWidget* list = run.m_ctlList.GetSafeHwnd();
	EXPECT_TRUE(r->rect().contains(list->geometry()));
	EXPECT_TRUE(r->rect().contains(run.GetDlgItem(IDOK)->GetSafeHwnd()->geometry()));
	// Green text pixels of the lines on the list's black ground.
	int nInk = 0, nBlack = 0;
	const QRect lr = list->geometry().adjusted(2, 2, -2, -2);
	for (int y = lr.top(); y < lr.bottom(); ++y)
		for (int x = lr.left(); x < lr.right(); ++x)
		{
			const QColor c = runShot.pixelColor(x, y);
			nInk += c.green() > 150 && c.red() < 100 && c.blue() < 100 ? 1 : 0;
			nBlack += qGray(c.rgb()) < 20 ? 1 : 0;
		}
	EXPECT_GT(nInk, 500);
	EXPECT_GT(nBlack, lr.width() * lr.height() / 3);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		shot.save(QString(dir) + "/frame-result-30047.png");
		view.save(QString(dir) + "/frame-result-view.png");
		runShot.save(QString(dir) + "/frame-result-run.png");
	}
	r->hide();
}
