// Every input step of the curved sample bridge (6 girders over 5 spans,
// R 300 m, skew 60) as a person meets it, in the order of the input tree, at
// the two window sizes people use (1920 × 1080 and 1366 × 768): a picture of
// the main window per step, checked by its pixels and the controls' places.
// The step's dialog and every control of it lie inside the input pane; its
// grids show their cells; the preview, where the step draws one, has ink in
// the view and its drawing fits the view; no message box or other window
// comes up.  With VELMO_SHOTS_DIR set the pictures are kept there.
#include "ShellShotFixture.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/ShortcutPanes.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/VelmoView.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include <Davaro/Davaro.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/DockingPane.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace sample_b_step_shots
{
QRect InFrame(QWidget* w, QWidget* frame) { return QRect(w->mapTo(frame, QPoint(0, 0)), w->size()); }

std::string Rect(const QRect& r)
{
	std::ostringstream s;
	s << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
	return s.str();
}

// The width a button's caption needs: its text (the mnemonic's "&" not
// drawn) and, for a check box or radio button, the mark before it.
int CaptionWidth(QAbstractButton* b)
{
	QString text = b->text();
	text.remove(QRegularExpression("&(?!&)"));
	int n = b->fontMetrics().horizontalAdvance(text);
	if (qobject_cast<QCheckBox*>(b) != nullptr)
		n += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
		     b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
	else if (qobject_cast<QRadioButton*>(b) != nullptr)
		n += b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
		     b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
	else
		n += 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
	return n;
}

long CountInk(const QImage& shot, const QRect& rc, QRgb back)
{
	long n = 0;
	const QRect r = rc.intersected(shot.rect());
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			n += shot.pixel(x, y) != back ? 1 : 0;
	return n;
}

class SampleBStepShots : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/SampleBStepShots";
		QDir().mkpath(m_dir);
		m_pApp = std::make_unique<CVelmoApp>();
		m_pFrame = new CMainFrame(m_pApp.get());
		m_pApp->SetMainFrame(m_pFrame);
		AfxSetMainWnd(m_pFrame);
		ASSERT_TRUE(m_pFrame->LoadFrame());
		m_pFrame->show();
		SettleShot();
	}
	void TearDown() override
	{
		AfxSetMessageBoxHandler(nullptr);
		if (CVelmoDoc* pDoc = m_pApp->GetDocument())
			pDoc->SetModifiedFlag(FALSE);
		m_pApp->CloseCurrentDocument();
		delete m_pFrame;
		m_pApp.reset();
		SettleShot();
		QDir(m_dir).removeRecursively();
	}
	// Shows the step as a click on its leaf does and lets the window settle
	// as a person waits a moment (the frame's idle update fits the preview).
	void Settle()
	{
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < 400)
			QApplication::processEvents(QEventLoop::AllEvents, 20);
		SettleShot();
	}
	// The checks of one step's picture; what fails names the step.
	void CheckStep(const QImage& shot, CGeneralBaseDlg* pStep, const std::string& where);

	QString m_dir;
	std::unique_ptr<CVelmoApp> m_pApp;
	CMainFrame* m_pFrame = nullptr;
};

void SampleBStepShots::CheckStep(const QImage& shot, CGeneralBaseDlg* pStep, const std::string& where)
{
	QDockWidget* pPane = m_pFrame->GetPaneManager()->FindPane(IDR_PANE_INPUT);
	ASSERT_NE(pPane, nullptr) << where;
	ASSERT_TRUE(pPane->isVisible()) << where;
	const QRect pane = InFrame(pPane, m_pFrame);
	QWidget* pWnd = pStep->GetWindow();
	ASSERT_NE(pWnd, nullptr) << where;
	ASSERT_TRUE(pWnd->isVisibleTo(m_pFrame)) << where;
	// What of the dialog a person sees: the pane's part of it.
	const QRect dlg = InFrame(pWnd, m_pFrame);
	const QRect seen = dlg.intersected(pane);
	EXPECT_FALSE(seen.isEmpty()) << where << " dialog " << Rect(dlg) << " pane " << Rect(pane);
	int nControls = 0;
	for (QWidget* w : pWnd->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
	{
		if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
			continue;
		++nControls;
		const QRect r = InFrame(w, m_pFrame);
		// A caption wider than its control is cut at the control's edge.
		if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && !b->text().isEmpty())
		{
			EXPECT_LE(CaptionWidth(b), w->width())
			    << where << " the text \"" << b->text().toStdString() << "\" is cut at " << Rect(r);
		}
		// A static text wraps as the window system's does: its lines must fit
		// the control's height.
		if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->text().isEmpty() && l->pixmap().isNull())
		{
			QString text = l->text();
			text.remove(QRegularExpression("&(?!&)"));
			const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, w->width(), 10000),
			                                                 l->wordWrap() ? Qt::TextWordWrap : 0, text);
			// One pixel of a single word's advance past the edge is its glyph's
			// side bearing, not a cut.
			EXPECT_TRUE(need.width() <= w->width() + 1 && need.height() <= w->height() + 2)
			    << where << " the text \"" << text.toStdString() << "\" needs " << need.width() << "x" << need.height()
			    << ", is cut at " << Rect(r);
		}
		if (auto* c = qobject_cast<QComboBox*>(w); c != nullptr && !c->isEditable() && !c->currentText().isEmpty())
		{
			QStyleOptionComboBox opt;
			opt.initFrom(c);
			const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
			EXPECT_LE(c->fontMetrics().horizontalAdvance(c->currentText()), field.width())
			    << where << " the choice \"" << c->currentText().toStdString() << "\" is cut at " << Rect(r);
		}
		EXPECT_TRUE(seen.contains(r)) << where << " control " << w->metaObject()->className() << " id "
		                              << (CWnd::FromHandlePermanent(w) ? CWnd::FromHandlePermanent(w)->GetDlgCtrlID() : 0)
		                              << " " << Rect(r) << " outside " << Rect(seen);
	}
	EXPECT_GT(nControls, 0) << where;

	// Its grids: cells drawn, and text in them where the grid has body rows.
	for (QWidget* w : pWnd->findChildren<QWidget*>())
	{
		auto* pGrid = dynamic_cast<CGridCtrl*>(CWnd::FromHandlePermanent(w));
		if (pGrid == nullptr || !w->isVisible())
			continue;
		const QRect r = InFrame(w, m_pFrame).intersected(pane);
		if (r.width() < 8 || r.height() < 8)
			continue;
		QSet<QRgb> colours;
		for (int y = r.top() + 1; y < r.bottom(); y += 2)
			for (int x = r.left() + 1; x < r.right(); x += 2)
				colours.insert(shot.pixel(x, y));
		EXPECT_GE(colours.size(), 3) << where << " grid " << pGrid->GetDlgCtrlID() << " " << Rect(r) << " draws no cells";
		// Every step widens its columns to their texts: every cell text,
		// headers too, shows whole in the grid's font, 3 pixels in from
		// either edge and clear of a check box (16 pixels before the text)
		// or a list arrow (11 more after it); a merged cell's text over the
		// columns it spans.  A word-wrapping cell wraps instead.
		{
			const QFontMetrics fm(w->font());
			for (int i = 0; i < pGrid->GetRowCount(); ++i)
				for (int j = 0; j < pGrid->GetColumnCount(); ++j)
				{
					const CCellID head = pGrid->GetCellMergeHead(i, j);
					const UINT nFormat = pGrid->GetItemFormat(i, j);
					const int nType = pGrid->GetCellType(i, j);
					if (head.row != i || head.col != j || pGrid->GetColumnWidth(j) <= 0 || (nFormat & DT_WORDBREAK) != 0 ||
					    nType == GVET_PICTURE)
						continue;
					QString text = QString::fromUtf8((LPCTSTR)pGrid->GetTextMatrix(i, j));
					if ((nFormat & DT_SINGLELINE) != 0 && (nFormat & DT_GRID_MULTILINE_HEADING) == 0)
						text.replace('\n', ' ');
					int width = 0;
					for (int k = j; k <= pGrid->GetCellMergeTail(i, j).col; ++k)
						width += pGrid->GetColumnWidth(k);
					int need = 0;
					for (const QString& line : text.split('\n'))
						need = std::max(need, line.isEmpty() ? 0 : fm.horizontalAdvance(line) + 6);
					const bool bFixed = i < pGrid->GetFixedRowCount() || j < pGrid->GetFixedColumnCount();
					if (need > 0 && nType == GVET_CHECK)
						need += 14;
					else if (need > 0 && !bFixed && (nType == GVET_LIST || nType == GVET_USERDIALOG || nType == GVET_FILE))
						need += 11;
					EXPECT_LE(need, width) << where << " grid " << pGrid->GetDlgCtrlID() << " cell (" << i << "," << j
					                       << ") \"" << text.toStdString() << "\" needs " << need << " px of " << width
					                       << ", is cut";
				}
		}
		if (pGrid->GetRowCount() > pGrid->GetFixedRowCount() && pGrid->GetColumnCount() > pGrid->GetFixedColumnCount())
		{
			int nText = 0;
			for (int i = pGrid->GetFixedRowCount(); i < pGrid->GetRowCount() && nText == 0; ++i)
				for (int j = pGrid->GetFixedColumnCount(); j < pGrid->GetColumnCount(); ++j)
					nText += pGrid->GetTextMatrix(i, j).IsEmpty() ? 0 : 1;
			EXPECT_GT(nText, 0) << where << " grid " << pGrid->GetDlgCtrlID() << " has " << pGrid->GetRowCount()
			                    << " rows and no text in its cells";
		}
	}

	// The preview: where the step draws, ink in the view, and the drawing's
	// extent inside the view's frame.
	CVelmoView* pView = m_pFrame->GetActiveProjectView();
	ASSERT_NE(pView, nullptr) << where;
	CDavaro* pDom = pView->GetDavaro();
	if (pDom == nullptr || pDom->GetEttCount() == 0 || !pView->isVisible())
		return;
	const QRect view = InFrame(pView, m_pFrame);
	const long n = pView->GetDomBkColor();
	const QRgb back = QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF).rgb();
	EXPECT_GT(CountInk(shot, view.adjusted(2, 2, -2, -2), back), 50) << where << " preview is empty";
	const CDRect ext = pDom->GetExtRect();
	if (ext.Width() > 0 || ext.Height() > 0)
	{
		const QRect drawn = QRect(pView->mapTo(m_pFrame, pView->ExtToClient(CDPoint(ext.left, ext.top))),
		                          pView->mapTo(m_pFrame, pView->ExtToClient(CDPoint(ext.right, ext.bottom))))
		                        .normalized();
		EXPECT_TRUE(view.adjusted(-2, -2, 2, 2).contains(drawn))
		    << where << " preview's drawing " << Rect(drawn) << " outside the view " << Rect(view);
	}
}

TEST_F(SampleBStepShots, EveryStepOfTheCurvedSampleAtBothWindowSizes)
{
	const char* szSource = std::getenv("VELMO_SOURCE_DIR");
	const QString from = QString::fromUtf8(szSource != nullptr ? szSource : ".") + "/data/samples/sample-curved.brp";
	const QString path = m_dir + "/sample-curved.brp";
	ASSERT_TRUE(QFile::copy(from, path)) << from.toStdString();
	AfxClearRecordedMessages();
	ASSERT_NE(m_pApp->OpenDocumentFile(path.toUtf8().constData()), nullptr);
	for (const AfxRecordedMessage& m : AfxGetRecordedMessages())
		ADD_FAILURE() << "the sample opens with: " << (LPCTSTR)m.text;
	CVelmoDoc* pDoc = m_pApp->GetDocument();
	ASSERT_NE(pDoc, nullptr);
	CGeneralBaseStd* pStd = pDoc->m_pGeneralBaseStd;

	// A box or another window that comes up is answered with its default and
	// named against the step.
	std::vector<std::string> boxes;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT nType) {
		boxes.push_back((LPCTSTR)text);
		return AfxDefaultMessageBoxAnswer(nType);
	});
	QTimer watch;
	QObject::connect(&watch, &QTimer::timeout, [&] {
		if (QWidget* w = QApplication::activeModalWidget())
		{
			boxes.push_back("window " + w->windowTitle().toStdString());
			if (auto* d = qobject_cast<QDialog*>(w))
				d->reject();
			else
				w->close();
		}
	});
	watch.start(100);

	const QString shotsDir = qEnvironmentVariable("VELMO_SHOTS_DIR");
	if (!shotsDir.isEmpty())
		QDir().mkpath(shotsDir);
	QTreeWidget* tree = m_pFrame->GetInputTree()->GetTree();
	ASSERT_GT(tree->topLevelItemCount(), 0);
	for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)})
	{
		m_pFrame->resize(size);
		Settle();
		ASSERT_EQ(m_pFrame->size(), size);
		int nShown = 0;
		for (int g = 0; g < tree->topLevelItemCount(); ++g)
			for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i)
			{
				QTreeWidgetItem* leaf = tree->topLevelItem(g)->child(i);
				const UINT nCommand = leaf->data(0, Qt::UserRole).toUInt();
				if (!pStd->IsEnableDialog(nCommand))
					continue;
				std::ostringstream s;
				s << size.width() << "x" << size.height() << " " << nCommand << " "
				  << (tree->topLevelItem(g)->text(0) + " - " + leaf->text(0)).toStdString();
				const std::string where = s.str();
				boxes.clear();
				tree->setCurrentItem(leaf);
				Settle();
				EXPECT_TRUE(boxes.empty()) << where << ": " << (boxes.empty() ? std::string() : boxes.front());
				if (pStd->GetCurMenuID() != nCommand || pStd->GetCurruntDlg() == nullptr)
				{
					ADD_FAILURE() << where << " is not shown";
					continue;
				}
				++nShown;
				const QImage shot = m_pFrame->grab().toImage().convertToFormat(QImage::Format_RGB32);
				ASSERT_FALSE(shot.isNull()) << where;
				if (!shotsDir.isEmpty())
				{
					shot.save(QDir(shotsDir).filePath(QString::asprintf("%dx%d-%u.png", size.width(), size.height(), nCommand)));
				}
				CheckStep(shot, pStd->GetCurruntDlg(), where);
			}
		EXPECT_GT(nShown, 40) << size.width() << "x" << size.height();
	}
	watch.stop();
}
}  // namespace sample_b_step_shots
