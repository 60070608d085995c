// The file-loading window and the overview window of the detail steps.
#include "EntravoTestApp.h"

#include "Entravo/framework/FileLoadingDlg.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoDBDraw/plan/DrawPyung.h"

#include <DavaroView/DavaroView.h>
#include <Trasso/LineInfoApp.h>

#include <mfcwnd/DialogTemplate.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class CReadingStep : public CWnd
{
public:
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		(void)lParam;
		if (message == WM_FILE_LOADING_READ)
		{
			m_nReads++;
			m_nArg = (int)wParam;
			m_bWindowStood = m_pDlg != nullptr && m_pDlg->GetSafeHwnd() != nullptr && !m_pDlg->GetSafeHwnd()->isHidden();
		}
		return 0;
	}
	CFileLoadingDlg* m_pDlg = nullptr;
	int m_nReads = 0;
	int m_nArg = 0;
	bool m_bWindowStood = false;
};

// A step with the whole-view box; it records the commands it is sent.
class CWholeViewStep : public CGeneralBaseDlg
{
public:
	enum { IDD = 12996 };
	CWholeViewStep() : CGeneralBaseDlg(IDD)
	{
		if (AfxFindDialogTemplate(IDD) != nullptr)
			return;
		CDlgTemplate t;
		t.nIDD = IDD;
		t.style = WS_CHILD;
		t.cx = 200;
		t.cy = 60;
		t.items = {{IDC_CHECK_TOTALVIEW, "AUTOCHECKBOX", "전체보기 (Ctrl-G)", 7, 7, 100, 12, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
	}
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		if (message == WM_COMMAND)
			m_commands.push_back((UINT)wParam);
		if (message == WM_TOTALVIEW_BX)
			m_chosen.push_back(reinterpret_cast<CPlateBasicIndex*>(wParam));
		return CGeneralBaseDlg::SendMessage(message, wParam, lParam);
	}
	std::vector<UINT> m_commands;
	std::vector<CPlateBasicIndex*> m_chosen;
};

// The overview shown with the bridge's plan drawn in it, and the step that
// receives its double clicks made current.
CTotalViewDlg* ShowOverviewOfThePlan(CGeneralBaseStd& std, CDataManage* pData, CWholeViewStep& step)
{
	std.ShowTotalView(nullptr);
	CTotalViewDlg* pDlg = std.GetTotalView();
	pDlg->GetSafeHwnd()->resize(600, 300);
	QApplication::processEvents();
	pDlg->ClearDavaro();
	CVelmoDrawPyung(pData).DrawPyung(pDlg->GetDavaro(), 0, 0);
	pDlg->ResetExtents();
	step.CreateWindow(nullptr);
	std.SetCurruntDialog(&step);
	return pDlg;
}

// The girder's field splice at the station, or nullptr.
CPlateBasicIndex* SpliceAt(CPlateGirderApp* pGir, double dSta)
{
	CPlateBxFinder f(pGir);
	for (CPlateBasicIndex* p = f.GetBxFirst(BX_SPLICE); p; p = f.GetBxNext())
		if (p->GetStation() == dSta)
			return p;
	return nullptr;
}

// The overview with its click timer ticked by hand.
class CTickedOverview : public CTotalViewDlg
{
public:
	void Tick() { OnTimer(kClickTimer); }
};

void Wait(int ms)
{
	QElapsedTimer t;
	t.start();
	while (t.elapsed() < ms)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
}
}

TEST(FrameworkDialogsTest, TheFileIsReadInsideTheLoadingWindowWhichThenCloses)
{
	EntravoApp();
	CReadingStep owner;
	CFileLoadingDlg dlg;
	owner.m_pDlg = &dlg;
	dlg.m_pOwner = &owner;
	dlg.m_nMessage = 7;
	EXPECT_EQ(dlg.DoModal(), IDOK);
	EXPECT_EQ(owner.m_nReads, 1);
	EXPECT_EQ(owner.m_nArg, 7);
	EXPECT_TRUE(owner.m_bWindowStood) << "the window stands while the file is read";
	EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST(FrameworkDialogsTest, ADoubleClickWithoutAStepGrowsTheCircleAndSendsNothing)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	CGeneralBaseStd std(data.get(), nullptr);
	CStepFrameStub frame;
	std.ShowTotalView(nullptr);
	CTotalViewDlg* pView = std.GetTotalView();
	ASSERT_NE(pView->GetSafeHwnd(), nullptr);
	ASSERT_NE(pView->GetView(), nullptr);
	pView->StartClick(CPoint(20, 20));
	Wait(300);
	EXPECT_EQ(pView->GetClickRadius(), CTotalViewDlg::kClickRadius);
	EXPECT_TRUE(frame.m_sent.empty());
	std.HideTotalView();
	EXPECT_TRUE(pView->GetSafeHwnd()->isHidden());
}

TEST(FrameworkDialogsTest, OverviewKeysActOnTheStepsBoxAndTheFrameWorksTheView)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	CGeneralBaseStd std(data.get(), nullptr);
	CStepFrameStub frame;
	std.ShowTotalView(nullptr);
	CTotalViewDlg* pDlg = std.GetTotalView();
	QWidget* pWnd = pDlg->GetSafeHwnd();
	ASSERT_NE(pWnd, nullptr);
	CDavaroView* pView = pDlg->GetView();
	ASSERT_NE(pView, nullptr);

	// Without a current step the keys do nothing.
	QTest::keyClick(pView, Qt::Key_G, Qt::ControlModifier);

	CWholeViewStep step;
	ASSERT_NE(step.CreateWindow(nullptr), nullptr);
	std.SetCurruntDialog(&step);
	struct Case
	{
		Qt::Key key;
		Qt::KeyboardModifiers mods;
		QWidget* target;
		UINT nChecked;
		size_t nCommands;
	} cases[] = {
	    {Qt::Key_G, Qt::ControlModifier, pView, 1, 1},
	    {Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier, pView, 0, 2},
	    {Qt::Key_G, Qt::ControlModifier, pWnd, 1, 3},
	    {Qt::Key_7, Qt::ControlModifier, pView, 1, 3},  // not the keypad's 7
	    {Qt::Key_G, Qt::NoModifier, pView, 1, 3},
	    {Qt::Key_7, Qt::KeypadModifier, pView, 1, 3},
	};
	for (const Case& c : cases)
	{
		QTest::keyClick(c.target, c.key, c.mods);
		EXPECT_EQ(step.IsDlgButtonChecked(IDC_CHECK_TOTALVIEW), c.nChecked) << c.key << " " << c.mods;
		ASSERT_EQ(step.m_commands.size(), c.nCommands) << c.key << " " << c.mods;
		EXPECT_EQ(step.m_commands.back(), (UINT)IDC_CHECK_TOTALVIEW);
	}

	// The wheel on the window's frame zooms the view; the middle button
	// dragged from the frame pans it.
	pWnd->resize(400, 300);
	QApplication::processEvents();
	const double dRatio = pView->GetRatioWindow();
	QWheelEvent wheel(QPointF(0, 0), pWnd->mapToGlobal(QPointF(0, 0)), QPoint(), QPoint(0, 120), Qt::NoButton,
	                  Qt::NoModifier, Qt::NoScrollPhase, false);
	QCoreApplication::sendEvent(pWnd, &wheel);
	EXPECT_NE(pView->GetRatioWindow(), dRatio);

	const QPointF offset = pView->GetOffset();
	QTest::mousePress(pWnd, Qt::MiddleButton, Qt::NoModifier, QPoint(0, 0));
	QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), pView->mapToGlobal(QPointF(40, 30)), Qt::NoButton,
	                 Qt::MiddleButton, Qt::NoModifier);
	QCoreApplication::sendEvent(pView, &move);
	QTest::mouseRelease(pView, Qt::MiddleButton, Qt::NoModifier, QPoint(40, 30));
	EXPECT_NE(pView->GetOffset(), offset);

	// Closing the overview clears the step's box.
	pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
	EXPECT_EQ(step.IsDlgButtonChecked(IDC_CHECK_TOTALVIEW), 0u);
	EXPECT_TRUE(pWnd->isHidden());
	std.SetCurruntDialog(nullptr);
}

TEST(FrameworkDialogsTest, ADoubleClickNearABxOfTheFilterSendsThatBxToTheStep)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	velmo_test::BuildBridge(*data);
	CGeneralBaseStd std(data.get(), nullptr);
	CStepFrameStub frame;
	CWholeViewStep step;
	CTotalViewDlg* pDlg = ShowOverviewOfThePlan(std, data.get(), step);

	// The field splice of girder 2 at 70,000 (the alignment runs along x,
	// so the overview's drawing is not turned).
	CPlateGirderApp* pGir = data->GetBridge()->GetGirder(1);
	CPlateBasicIndex* pSplice = SpliceAt(pGir, 70000.0);
	ASSERT_NE(pSplice, nullptr);
	const QPoint pt = pDlg->GetView()->ExtToClient(pGir->GetXyGirderDis(70000.0));
	struct Case
	{
		uint64_t nFilter;
		size_t nSent;
	} cases[] = {{BX_SPLICE, 1}, {BX_JACKUP, 0}};
	for (const Case& c : cases)
	{
		step.m_chosen.clear();
		pDlg->m_dwBxFilter = c.nFilter;
		QTest::mouseDClick(pDlg->GetView(), Qt::LeftButton, Qt::NoModifier, pt);
		// The growing circle runs on a 1 ms timer, which a loaded machine
		// stretches: wait for it to reach its radius, then for the tick that
		// sends the Bx.
		QElapsedTimer grow;
		grow.start();
		while (pDlg->GetClickRadius() < CTotalViewDlg::kClickRadius && grow.elapsed() < 10000)
			QApplication::processEvents(QEventLoop::AllEvents, 10);
		Wait(300);
		EXPECT_EQ(pDlg->GetClickRadius(), CTotalViewDlg::kClickRadius);
		ASSERT_EQ(step.m_chosen.size(), c.nSent) << c.nFilter;
		if (c.nSent == 1)
		{
			EXPECT_EQ(step.m_chosen[0], pSplice);
		}
	}
	std.SetCurruntDialog(nullptr);
	std.HideTotalView();
}

TEST(FrameworkDialogsTest, TheClickCircleGrowsFromTwoToTwentyPixelsInNineteenTicks)
{
	EntravoApp();
	CTickedOverview dlg;
	dlg.StartClick(CPoint(20, 20));
	EXPECT_EQ(dlg.GetClickRadius(), 1);
	for (int nTick = 1; nTick <= 19; ++nTick)
	{
		dlg.Tick();
		EXPECT_EQ(dlg.GetClickRadius(), nTick + 1) << "tick " << nTick;
	}
	// The twentieth tick ends the feedback: the circle grows no further.
	dlg.Tick();
	EXPECT_EQ(dlg.GetClickRadius(), CTotalViewDlg::kClickRadius);
}

TEST(FrameworkDialogsTest, OnACurvedBridgeFarFromTheOriginTheClickFindsTheMemberUnderIt)
{
	// The road in national grid coordinates, curved, with joint gaps of 50
	// and 60 at the bridge ends: the chord of the bridge ends and that of
	// the girder ends differ in direction.  The overview's plan is turned
	// by the bridge chord; the click is turned back by the same, else a
	// ten-thousandth of a radian about an origin hundreds of kilometres
	// away moves it by tens of metres.
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	velmo_test::BuildBridge(*data);
	CLineInfoApp* pLine = data->GetLineInfoApp();
	const CDPoint far(2.0e8, 4.5e8);
	const double R = 150000.0, delta = 0.5;
	pLine->SetXyBp(far);
	pLine->SetQtyIp(1);
	pLine->SetXyIp(0, far + CDPoint(60000.0, 0.0));
	pLine->SetRadiusIp(0, R);
	pLine->SetXyEp(far + CDPoint(60000.0, 0.0) + CDPoint(std::cos(delta), std::sin(delta)) * 200000.0);
	CString sMsg;
	ASSERT_TRUE(pLine->SetDataIp(sMsg)) << (LPCTSTR)sMsg;

	CGeneralBaseStd std(data.get(), nullptr);
	CStepFrameStub frame;
	CWholeViewStep step;
	CTotalViewDlg* pDlg = ShowOverviewOfThePlan(std, data.get(), step);

	CPlateGirderApp* pGir = data->GetBridge()->GetGirder(1);
	CPlateBasicIndex* pSplice = SpliceAt(pGir, 70000.0);
	ASSERT_NE(pSplice, nullptr);
	// Where the plan drawing has turned the splice: by minus the chord's angle.
	const CDPoint a = data->GetBridge()->GetAngleBridgeCenter();
	const CDPoint w = pGir->GetXyGirderDis(70000.0);
	const CDPoint drawn(w.x * a.x + w.y * a.y, -w.x * a.y + w.y * a.x);
	const QPoint pt = pDlg->GetView()->ExtToClient(drawn);
	pDlg->m_dwBxFilter = BX_SPLICE;
	QTest::mouseDClick(pDlg->GetView(), Qt::LeftButton, Qt::NoModifier, pt);
	QElapsedTimer grow;
	grow.start();
	while (pDlg->GetClickRadius() < CTotalViewDlg::kClickRadius && grow.elapsed() < 10000)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
	Wait(300);
	ASSERT_EQ(step.m_chosen.size(), 1u);
	EXPECT_EQ(step.m_chosen[0], pSplice) << "chosen at " << step.m_chosen[0]->GetStation() << " on girder "
	                                      << step.m_chosen[0]->GetNumberGirder();
	std.SetCurruntDialog(nullptr);
	std.HideTotalView();
}
