// The main-bar assembly step and the rebar basic data step in the main
// window, on the sample bridge (3 spans over 4 girders): what a person sees.
// The assembly step's editable cells carry their colour, its controls lie in
// the input pane and its preview is drawn where the first cycle's title
// stands; the basic data step leaves the view empty.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <Xtreme/DockingPane.h>
#include <mfcwnd/AfxMsg.h>

#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QImage>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace deck_rebar_input_shot
{
class DeckRebarInputShotTest : public ShellShotFixture
{
protected:
	// A new project with the sample bridge, its deck and the bar inputs a
	// person enters before the main bars.
	bool MakeBridge()
	{
		m_pFrame->OnCmdMsg(ID_NEW_PROJECT, nullptr);
		SettleShot();
		CVelmoDoc* pDoc = m_pApp->GetDocument();
		if (pDoc == nullptr)
			return false;
		m_pStd = pDoc->m_pGeneralBaseStd;
		CDataManage* pData = pDoc->m_pDataManage;
		velmo_test::MakeSampleGirderBridge(*pData, 90.0);
		CRimvoData* pDeck = velmo_test::PlaceDeckOnBridge(*pData);
		velmo_test::SetDeckLayoutInputs(*pDeck);
		return m_pStd->m_pDeckData == pDeck;
	}
	// Shows the step and lets the window settle as a person waits a moment:
	// the frame's idle update fits the preview to the view's final size.
	CGeneralBaseDlg* Show(UINT nCommand)
	{
		m_pFrame->SendMessage(WM_SHOW_INPUT_STEP, nCommand, 1);
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < 700)
			QApplication::processEvents(QEventLoop::AllEvents, 20);
		SettleShot();
		return m_pStd->GetCurMenuID() == nCommand ? m_pStd->GetCurruntDlg() : nullptr;
	}
	QImage Shot(const char* pszName)
	{
		const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
		const QString dir = qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR") ? QString::fromStdString(m_scratch.Path().string())
		                                                                   : qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
		shot.save(QDir(dir).filePath(pszName));
		return shot;
	}
	// The view's rectangle in the main window.
	QRect ViewRect(CVelmoView* pView) const { return QRect(pView->mapTo(m_pFrame, QPoint(0, 0)), pView->size()); }
	static QRgb Background(CVelmoView* pView)
	{
		const long n = pView->GetDomBkColor();
		return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF).rgb();
	}
	static long CountDrawn(const QImage& shot, const QRect& rc, QRgb back)
	{
		long n = 0;
		const QRect r = rc.intersected(shot.rect());
		for (int y = r.top(); y <= r.bottom(); ++y)
			for (int x = r.left(); x <= r.right(); ++x)
				n += shot.pixel(x, y) != back ? 1 : 0;
		return n;
	}
	CGeneralBaseStd* m_pStd = nullptr;
	velmo_test::ScratchDir m_scratch{"velmo-deck-rebar-input-shot"};
};

TEST_F(DeckRebarInputShotTest, MainBarAssemblyInTheMainWindow)
{
	ASSERT_TRUE(MakeBridge());
	CGeneralBaseDlg* pStep = Show(30057);
	ASSERT_NE(pStep, nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	const QImage shot = Shot("deck-main-rebar-frame.png");

	// The editable cells of the grid, inside the input pane.
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr);
	const QRect pane(pPane->mapTo(m_pFrame, QPoint(0, 0)), pPane->size());
	long nEditable = 0;
	for (int y = pane.top(); y <= pane.bottom(); ++y)
		for (int x = pane.left(); x <= pane.right(); ++x)
			nEditable += shot.rect().contains(x, y) && shot.pixel(x, y) == qRgb(225, 250, 250) ? 1 : 0;
	EXPECT_GT(nEditable, 500);

	// Every control of the step's template lies inside the pane.
	int nControls = 0;
	for (QWidget* w : pStep->GetWindow()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
		if (w->isVisible())
		{
			++nControls;
			const QRect rc(w->mapTo(m_pFrame, QPoint(0, 0)), w->size());
			EXPECT_TRUE(pane.contains(rc)) << w->metaObject()->className() << " " << rc.x() << "," << rc.y() << " "
			                               << rc.width() << "x" << rc.height();
		}
	EXPECT_GE(nControls, 10);
	// By the template's own numbers: the tab, the grid, the cycle selector,
	// the check boxes, the popup and reverse buttons and the base's buttons.
	for (UINT id : {13111u, 13787u, 14031u, 14091u, 14135u, 14249u, 14255u, 14256u, 16158u, 50001u, 50002u, 50003u})
	{
		CWnd* pItem = pStep->GetDlgItem(id);
		ASSERT_NE(pItem, nullptr) << id;
		QWidget* w = pItem->GetSafeHwnd();
		ASSERT_NE(w, nullptr) << id;
		EXPECT_TRUE(w->isVisibleTo(m_pFrame)) << id;
		EXPECT_TRUE(pane.contains(QRect(w->mapTo(m_pFrame, QPoint(0, 0)), w->size()))) << id;
	}

	// Drawn pixels where the first cycle's title stands.
	CDavaro* pDom = pView->GetDavaro();
	ASSERT_NE(pDom, nullptr);
	const CObText* pTitle = nullptr;
	for (CDrawObject* o : pDom->GetObjectList(ETT_TEXT))
		if (static_cast<CObText*>(o)->m_sText == "1 - CYCLE")
			pTitle = static_cast<CObText*>(o);
	ASSERT_NE(pTitle, nullptr);
	CDPoint box[4];
	pTitle->GetBox(box);
	QRect area;
	for (const CDPoint& pt : box)
		area |= QRect(pView->mapTo(m_pFrame, pView->ExtToClient(pt)), QSize(1, 1));
	area.adjust(-2, -2, 2, 2);
	ASSERT_TRUE(ViewRect(pView).intersects(area)) << area.x() << "," << area.y();
	EXPECT_GT(CountDrawn(shot, area.intersected(ViewRect(pView)), Background(pView)), 20);
}

TEST_F(DeckRebarInputShotTest, BasicDataLeavesTheViewEmpty)
{
	ASSERT_TRUE(MakeBridge());
	// The assembly step's drawing first: the basic data step clears it.
	ASSERT_NE(Show(30057), nullptr);
	ASSERT_NE(Show(30055), nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	ASSERT_NE(pView->GetDavaro(), nullptr);
	EXPECT_EQ(pView->GetDavaro()->GetEttCount(), 0);
	const QImage shot = Shot("deck-basic-data-frame.png");
	// A frame of 2 pixels left out: the view's own border.
	const QRect inner = ViewRect(pView).adjusted(2, 2, -2, -2);
	EXPECT_EQ(CountDrawn(shot, inner, Background(pView)), 0);
}

// The rebar information step's preview is its picture file, drawn by the
// view: the named bars show in red.
TEST_F(DeckRebarInputShotTest, RebarInformationShowsItsPicture)
{
	ASSERT_TRUE(MakeBridge());
	ASSERT_NE(Show(30056), nullptr);
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr);
	ASSERT_NE(pView->GetDavaro(), nullptr);
	EXPECT_EQ(pView->GetDavaro()->GetObjectList(ETT_PICTURE).size(), 1u);
	const QImage shot = Shot("deck-rebar-info-frame.png");
	const QRect view = ViewRect(pView).intersected(shot.rect());
	long nRed = 0;
	for (int y = view.top(); y <= view.bottom(); ++y)
		for (int x = view.left(); x <= view.right(); ++x)
		{
			const QColor c = shot.pixelColor(x, y);
			nRed += c.red() > 180 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
		}
	EXPECT_GT(nRed, 200);
	EXPECT_GT(CountDrawn(shot, view.adjusted(2, 2, -2, -2), Background(pView)), 2000);
}
}  // namespace deck_rebar_input_shot
