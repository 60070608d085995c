// The whole-deck rebar plan step in the main window: a double-click in the
// drawing view plays the click feedback and then places one detail circle;
// the detail tab draws inside the circles; the step's controls fit the
// input pane.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/InputTabStrip.h"
#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/deckrebar/DeckPlanRebarDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "VelmoDBDraw/deckrebar/tests/DeckDrawFixture.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <Trasso/LineInfo.h>
#include <Xtreme/DockingPane.h>
#include <mfcwnd/AfxMsg.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace deck_plan_rebar_view
{
// Drives the whole-deck plan step through the real main window and judges it by what ends up in
// the deck data and on the screen. OpenPlanStep has to come first in a test: it builds the
// project, fills m_pStd and m_pData, which At and Sss rely on, and returns the step's dialog.
// Points then travel from station and offset to model, to drawing, to view pixels. One test sends
// mouse events to the view, another calls the dialog directly and reads pixels from a picture of
// the whole frame.
class DeckPlanRebarViewTest : public ShellShotFixture
{
protected:
	// A new project walked through its cross section and spans, then the
	// whole-deck plan step.
	CDeckPlanRebarDlg* OpenPlanStep()
	{
		m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
		SettleShot();
		CVelmoDoc* pDoc = m_pApp->GetDocument();
		// Without a document the null goes back to the test, whose ASSERT_NE ends it before
		// m_pData is used.
		if (pDoc == nullptr)
			return nullptr;
		m_pStd = pDoc->m_pGeneralBaseStd;
		m_pData = pDoc->m_pDataManage;
		// The sample 3-span 4-girder bridge in the project.
		velmo_test::MakeSampleGirderBridge(*m_pData, 90.0);
		velmo_test::GivePlates(*m_pData);
		// Haunched cross beams and the deck's bars generated, as the earlier
		// deck steps leave them.
		CDararIzidurApp* pBridge = m_pData->GetBridge();
		pBridge->m_dSlab[3] = 100.0;
		for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		{
			CPlateGirderApp* pGir = pBridge->GetGirder(g);
			// Sections that are not a CSection, and those without a cross beam, are passed over,
			// so only real cross beams get both values zeroed.
			for (INT_PTR i = 0; i < pGir->m_CrossSectionArr.GetSize(); ++i)
				if (CSection* pSec = dynamic_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i)))
					if (CPlateCrossBeam* pCB = pSec->GetCrossBeam())
						pCB->m_LH = pCB->m_RH = 0.0;
		}
		velmo_test::PlaceDeckOnBridge(*m_pData);
		velmo_test::GenerateDeckData(*m_pData->GetDeckData());
		// The step is opened last, when bridge, plates and deck bars are all in place.
		m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30066, 1);
		SettleShot();
		// The cast also gives null when some other step is current, so the caller's one check
		// covers a failed switch too.
		return dynamic_cast<CDeckPlanRebarDlg*>(m_pStd->GetCurruntDlg());
	}
	CDPoint At(double dSta, double dDis)
	{
		// Goes through the same GetGirder(-1) as Sss, so a station from Sss can be passed straight
		// in; an offset of 0 lies on the line itself.
		return m_pData->GetBridge()->GetGirder(-1)->GetLine()->GetXyLineDis(dSta, dDis);
	}
	double Sss(SLABGIRDERSHOE n) { return m_pData->GetBridge()->GetGirder(-1)->GetSSS(n); }
	// Both pointers are borrowed from the open document and stay null until OpenPlanStep has run.
	CGeneralBaseStd* m_pStd = nullptr;
	CDataManage* m_pData = nullptr;
};

// Only the whole-deck plan step plays the feedback: in another step the
// drawing view takes the double click itself.
TEST_F(DeckPlanRebarViewTest, OtherStepsLeaveTheDoubleClickToTheView)
{
	ASSERT_NE(OpenPlanStep(), nullptr);
	m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, 30001, 1);
	SettleShot();
	CGeneralBaseDlg* pOther = m_pStd->GetCurruntDlg();
	ASSERT_NE(pOther, nullptr);
	// Guards the premise: if this step had the click step's ID, the checks below would prove
	// nothing.
	ASSERT_NE(pOther->GetIDD(), (UINT)CVelmoView::kClickStepID);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	const QPoint px = pView->rect().center();
	QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(px), pView->mapToGlobal(QPointF(px)), Qt::LeftButton,
	                Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(pView, &dbl);
	// sendEvent delivers synchronously and no event loop has run since, so a feedback started by
	// the click would still show here.
	EXPECT_FALSE(pView->IsClickFeedbackRunning());
	EXPECT_EQ(pView->GetClickRadius(), 0);
}

TEST_F(DeckPlanRebarViewTest, DoubleClickPlacesOneCircleAfterTheFeedback)
{
	CDeckPlanRebarDlg* pDlg = OpenPlanStep();
	ASSERT_NE(pDlg, nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	CRimvoData* pDeck = m_pData->GetDeckData();
	// The type chosen here decides which array receives the circle; kDanbu goes to
	// m_arrMarkPosSangseDanbu.
	pDlg->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	const CDPoint m = At(Sss(OFF_STT_SLAB) + 1000.0, 0.0);
	const QPoint px = pView->ExtToClient(pDlg->ModelToDrawing(m));
	ASSERT_TRUE(pView->rect().contains(px)) << px.x() << "," << px.y() << " spans " << m_pData->GetBridge()->m_nQtyJigan
	                                        << " girders " << m_pData->GetBridge()->GetGirdersu() << " sta "
	                                        << Sss(OFF_STT_SLAB) << " " << Sss(OFF_END_SLAB) << " m " << m.x << "," << m.y
	                                        << " view " << pView->width() << "x" << pView->height();

	// Press and release precede the double-click, as Qt delivers them for a real mouse, so the
	// count of one below also shows that they place no circle of their own.
	QMouseEvent press(QEvent::MouseButtonPress, QPointF(px), pView->mapToGlobal(QPointF(px)), Qt::LeftButton,
	                  Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(pView, &press);
	QMouseEvent release(QEvent::MouseButtonRelease, QPointF(px), pView->mapToGlobal(QPointF(px)), Qt::LeftButton,
	                    Qt::NoButton, Qt::NoModifier);
	QApplication::sendEvent(pView, &release);
	QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(px), pView->mapToGlobal(QPointF(px)), Qt::LeftButton,
	                Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(pView, &dbl);
	// The circle grows first; the step hears the click only at its end.
	EXPECT_TRUE(pView->IsClickFeedbackRunning());
	EXPECT_EQ(pView->GetClickRadius(), CVelmoView::kClickFirstRadius);
	EXPECT_EQ(pDeck->m_arrMarkPosSangseDanbu.GetSize(), 0);
	QElapsedTimer t;
	t.start();
	// The feedback advances only while events are processed, so the loop pumps them; the 10 s
	// limit turns a stuck feedback into a failed check instead of a hang.
	while (pView->IsClickFeedbackRunning() && t.elapsed() < 10000)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
	SettleShot();
	EXPECT_FALSE(pView->IsClickFeedbackRunning());
	EXPECT_EQ(pView->GetClickRadius(), 0);
	ASSERT_EQ(pDeck->m_arrMarkPosSangseDanbu.GetSize(), 1);
	const CVector v = pDeck->m_arrMarkPosSangseDanbu[0];
	EXPECT_EQ(v.z, -1.0);
	// The point comes back through the view within a few pixels.
	EXPECT_LT((CDPoint(v.x, v.y) - m).GetLength(), 1000.0);
}

TEST_F(DeckPlanRebarViewTest, DetailTabDrawsInsideTheCirclesAndFitsThePane)
{
	CDeckPlanRebarDlg* pDlg = OpenPlanStep();
	ASSERT_NE(pDlg, nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	CDararIzidurApp* pBridge = m_pData->GetBridge();
	const double dMid = (Sss(OFF_STT_SLAB) + Sss(OFF_END_SLAB)) / 2.0;
	pDlg->SetSangseType(CDeckPlanRebarDlg::kCant);
	// The offset starts from the slab's left value at the same station: if that were -6000, the
	// circle would be centred at -5000.
	pDlg->SetPositionAt(At(dMid, pBridge->GetDisSlabLeftAct(dMid) + 1000.0));
	pDlg->SetSangseType(CDeckPlanRebarDlg::kDanbu);
	pDlg->SetPositionAt(At(Sss(OFF_STT_SLAB) + 1000.0, 0.0));
	CPlateBasicIndex* pCross = pBridge->GetGirder(1)->GetBxCrossBeamHasHunch();
	ASSERT_NE(pCross, nullptr);
	pDlg->SetSangseType(CDeckPlanRebarDlg::kCrossBeam);
	// The cross beam number was read from girder 1, so the same girder index must go with it.
	pDlg->SetPositionAt(pDlg->FindXyPosByIndexCB(1, pCross->GetNumberCrossBeam()));
	CRimvoData* pDeck = m_pData->GetDeckData();
	ASSERT_EQ(pDeck->m_arrMarkPosSangseCant.GetSize(), 1);
	ASSERT_EQ(pDeck->m_arrMarkPosCross.GetSize(), 1);
	// "상세보기" chosen as the tab strip chooses it.
	pDlg->OnSelChangedTab(1);
	// The tab was changed on the dialog directly, so the strip is brought level with it before its
	// index is checked.
	m_pFrame->GetChildFrame()->GetTabStrip()->SyncTabs(pDlg);
	SettleShot();
	ASSERT_EQ(m_pFrame->GetChildFrame()->GetTabStrip()->GetSelectedIndex(), 1);

	const velmo_test::ScratchDir scratch("velmo-deck-plan-shot");
	const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(scratch.Path().string())
	                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
	// RGB32 pixels read back with full alpha, as QColor::rgb gives, so the comparisons with the
	// background below depend on colour alone.
	const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
	EXPECT_TRUE(shot.save(QDir(dir).filePath("deck-plan-rebar.png")));

	// Every control shown lies inside the input pane.
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);
	// Pane and controls are both mapped to the frame, since rectangles in different widgets'
	// coordinates cannot be compared.
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	for (QWidget* w : pDlg->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
		if (w->isVisible())
		{
			const QRect rc(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
			EXPECT_TRUE(pane.contains(rc)) << w->metaObject()->className();
		}

	// Drawn pixels inside the cantilever circle.
	const QRgb back = QColor(pView->GetDomBkColor() & 0xFF, (pView->GetDomBkColor() >> 8) & 0xFF,
	                         (pView->GetDomBkColor() >> 16) & 0xFF)
	                      .rgb();
	// Drawn pixels strictly inside each circle (its outline left out).
	auto drawnInside = [&](const CDPoint& model, double dDia) {
		const CDPoint centre = pDlg->ModelToDrawing(model);
		const QPoint pc = pView->mapTo(m_pFrame, pView->ExtToClient(centre));
		// A second point half a diameter along x turns the model radius into pixels at the current
		// zoom.
		const QPoint pr = pView->mapTo(m_pFrame, pView->ExtToClient(centre + CDPoint(dDia / 2.0, 0.0)));
		// A radius of 40 px leaves 38, so pixels with dx² + dy² < 1444 count. A circle of 2 px or
		// less counts nothing and fails the check.
		const int r = std::abs(pr.x() - pc.x()) - 2;
		int n = 0;
		for (int y = pc.y() - r; y <= pc.y() + r; ++y)
			for (int x = pc.x() - r; x <= pc.x() + r; ++x)
				if ((x - pc.x()) * (x - pc.x()) + (y - pc.y()) * (y - pc.y()) < r * r && shot.rect().contains(x, y))
					n += shot.pixel(x, y) != back ? 1 : 0;
		return n;
	};
	const CVector c = pDeck->m_arrMarkPosSangseCant[0];
	EXPECT_GT(drawnInside(CDPoint(c.x, c.y), pDeck->m_dMarkPos[4]), 0);
	EXPECT_GT(drawnInside(pDeck->m_arrMarkPosCross[0], pDeck->m_dMarkPos[0]), 0);

	// The break lines (the open arcs of the trim layer) are on the screen:
	// drawn pixels next to the middle of each one inside the view.
	CDavaro probe;
	// The layer name is taken from the project's options by way of a scratch drawing, so the
	// filter follows the options.
	m_pData->GetOptionStd()->SetEnvType(&probe, 40, 0, -1);
	const CString sTrim = probe.GetsLayer();
	const QRect viewRect(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size());
	int nBreaks = 0, nBreaksSeen = 0;
	for (const auto& e : pDlg->GetDavaro()->GetEttList())
	{
		if (e->GetEttKind() != ETT_ARC || e->GetsLayer() != sTrim)
			continue;
		// The cast relies on the ETT_ARC check just above.
		const auto* a = static_cast<const CObArc*>(e.get());
		// Full circles on this layer are skipped, including arcs that miss 360 degrees only by
		// rounding.
		if (a->IsCircle() || a->GetSweep() >= 360.0 - 1e-6)
			continue;
		// The middle lies half the sweep past the start: a start of 30 with a sweep of 120 gives
		// 90 degrees.
		const QPoint pm = pView->mapTo(m_pFrame, pView->ExtToClient(a->PointAt(a->m_dStt + a->GetSweep() / 2.0)));
		// The 3 px margin keeps the search of 2 px either way inside the view, so neighbouring
		// widgets cannot supply the pixel.
		if (!viewRect.adjusted(3, 3, -3, -3).contains(pm))
			continue;
		++nBreaks;
		bool bSeen = false;
		for (int y = pm.y() - 2; y <= pm.y() + 2 && !bSeen; ++y)
			for (int x = pm.x() - 2; x <= pm.x() + 2 && !bSeen; ++x)
				bSeen = shot.pixel(x, y) != back;
		nBreaksSeen += bSeen ? 1 : 0;
	}
	// Two per span, so 6 for three spans; without this minimum the next check would pass with no
	// arcs found at all.
	EXPECT_GE(nBreaks, 2 * (int)pBridge->m_nQtyJigan);
	EXPECT_EQ(nBreaksSeen, nBreaks);
}
}  // namespace deck_plan_rebar_view
