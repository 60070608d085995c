/*
 * Drives the grid control by direct calls and by synthetic Qt mouse and key events, then checks
 * its texts, attributes, geometry, painted pixels and the notifications it sends. Tests on
 * GridTest share a shown dialog whose grid is tied to a template item; the dialog stores what the
 * grid sends in m_notes, in order of arrival. Each grid cell there starts with its own position as
 * text, so a text found elsewhere tells where it came from. A test clears m_notes just before the
 * gesture it checks, since older notes would stay in the list. The remaining tests build grids of
 * their own, either without a window or inside a plain QWidget wrapped by a CWnd.
 */
#include <XvGrid/GridCtrl.h>
#include <XvGrid/GridCtrlMng.h>
#include <XvGrid/XvMatrixStr.h>

#include "platform/XvGrid/widgets/src/GridWidget.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/Gdi.h>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
// Gives the one QApplication of the process, taking over an existing one if there is one. Tests
// that need widgets, fonts or events call it before they make any.
QApplication* App()
{
	// QApplication keeps references to argc and argv for its whole life, so both are static as the
	// application is.
	static int argc = 1;
	static char name[] = "XvGridWidgets_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	return app;
}

// IDD_GRID_TEST is the key under which the template is registered and then created. IDC_GRID has
// to agree in three places: the template item, the DDX call and the filter in OnNotify.
enum
{
	IDD_GRID_TEST = 9100,
	IDC_GRID = 13787
};

// As a tuple a note compares as a whole, so tests can match a single note or a complete vector of
// them with ==.
typedef std::tuple<int, int, int> Note; // code, row, column

// A dialog that keeps every grid notification it hears.
class CGridHostDlg : public CDialog
{
public:
	CGridHostDlg() : CDialog(IDD_GRID_TEST) {}
	CGridCtrl m_Grid;
	// Grows at the back, so back() is the note that came last. Nothing here empties it; the tests
	// do.
	std::vector<Note> m_notes;
	// Runs on every message the dialog sees before its controls do.
	std::function<void(MSG*)> m_onPreTranslate;
	// The hook runs before the base class handles the message, so it can prepare the grid, for
	// example with a new item list, in time for a click. It can't stop the message: the result is
	// the base class's.
	BOOL PreTranslateMessage(MSG* pMsg) override
	{
		if (m_onPreTranslate)
			m_onPreTranslate(pMsg);
		return CDialog::PreTranslateMessage(pMsg);
	}
	// Ties m_Grid to the control the template makes under IDC_GRID, which is how g() comes to have
	// a window.
	void DoDataExchange(CDataExchange* pDX) override { DDX_GridControl(pDX, IDC_GRID, m_Grid); }

protected:
	BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
	{
		// The cast is made before the sender is known, so at first just the common header is read.
		// Row and column are read after the id has shown that the sender is the grid.
		const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
		if (nm->hdr.idFrom == IDC_GRID)
			m_notes.emplace_back(nm->hdr.code, nm->iRow, nm->iColumn);
		// The base class still gets the notification after it is noted, and its answer is the one
		// returned.
		return CDialog::OnNotify(wParam, lParam, pResult);
	}
};

// GoogleTest builds a new fixture object for every test, so the dialog, its grid and its list of
// notes start fresh each time.
class GridTest : public ::testing::Test
{
protected:
	// Builds a shown dialog with a grid of 5 rows and 4 columns, one row and one column of them
	// fixed. It must leave no notes behind: FocusMovesAndClicksAreNotified compares the complete
	// list after its first click without clearing it.
	void SetUp() override
	{
		App();
		CDlgTemplate t;
		t.nIDD = IDD_GRID_TEST;
		t.cx = 300;
		t.cy = 200;
		t.items = {{IDC_GRID, "MFCGridCtrl", "", 5, 5, 290, 190, WS_TABSTOP}};
		// Create finds the template by its id, so the registration has to come first.
		AfxRegisterDialogTemplate(t);
		// A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a grid
		// without a window.
		ASSERT_TRUE(dlg.Create(IDD_GRID_TEST));
		// The dialog is really shown because tests look at its visibility, at open drop-down lists
		// and at pixels of the screen.
		dlg.ShowWindow(SW_SHOW);
		// The sizes come first, so that the fixed row and column and the texts below all lie
		// inside the grid.
		g().SetRowCount(5);
		g().SetColumnCount(4);
		g().SetFixedRowCount(1);
		g().SetFixedColumnCount(1);
		// Row 2, column 3 gets "2,3". No two cells share a text, which lets tests follow cells
		// that are moved by inserting, dropping or sorting.
		for (int r = 0; r < 5; ++r)
			for (int c = 0; c < 4; ++c)
			{
				CString s;
				s.Format("%d,%d", r, c);
				g().SetTextMatrix(r, c, s);
			}
	}
	// The window goes while the dialog object and its grid are still whole; the members are
	// destroyed after this.
	void TearDown() override { dlg.DestroyWindow(); }
	CGridCtrl& g() { return dlg.m_Grid; }
	// dynamic_cast is used because CGridWidget is declared without Q_OBJECT, which qobject_cast
	// would need. The result is null if the grid has no window or one of another class.
	CGridWidget* w() { return dynamic_cast<CGridWidget*>(g().GetSafeHwnd()); }
	// Aims at the middle of the cell; for a merged cell that is the middle of the whole block. One
	// call sends one event, so a press is not followed by a release unless the test sends it.
	void MouseAt(int row, int col, QEvent::Type type = QEvent::MouseButtonPress, Qt::MouseButton b = Qt::LeftButton)
	{
		MouseAtPoint(w()->CellRect(row, col).center(), type, b);
	}
	// The point is in viewport coordinates and the event goes to the viewport, as a real click
	// would; the scroll area gets it from there. sendEvent delivers at once, so the effects can be
	// checked on the next line.
	void MouseAtPoint(const QPointF& p, QEvent::Type type = QEvent::MouseButtonPress, Qt::MouseButton b = Qt::LeftButton)
	{
		// The last button argument is the set of buttons held after the event: none after a
		// release, otherwise the one pressed.
		QMouseEvent e(type, p, w()->viewport()->mapToGlobal(p), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
		              Qt::NoModifier);
		QCoreApplication::sendEvent(w()->viewport(), &e);
	}
	// Sends a press and a release to the same widget. When the press ends an edit, the release
	// still goes to that editor, so the grid must not delete an editor at once while it handles a
	// key.
	void Key(QWidget* target, int key, const QString& text = QString())
	{
		QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
		QCoreApplication::sendEvent(target, &press);
		QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
		QCoreApplication::sendEvent(target, &release);
	}
	// Drops rows and columns and keeps the order of arrival, for tests that check which
	// notifications came and in what sequence.
	std::vector<int> Codes() const
	{
		std::vector<int> codes;
		for (const Note& n : dlg.m_notes)
			codes.push_back(std::get<0>(n));
		return codes;
	}
	CGridHostDlg dlg;
};
} // namespace

TEST_F(GridTest, MembersOutsideTheGridChangeNothing)
{
	// Row 99 is outside the grid: reading gives 0, writing gives FALSE, and neither fails harder
	// than that.
	EXPECT_EQ(g().GetCellLParam(99, 0), 0);
	EXPECT_FALSE(g().SetCellLParam(99, 0, 7));
	EXPECT_FALSE(g().SetCellLParam(0, -1, 7));
	EXPECT_TRUE(g().SetCellLParam(2, 2, 7));
	EXPECT_EQ(g().GetCellLParam(2, 2), 7);

	CUserDialog popup;
	// Row 5 is the first one past the valid rows 0 to 4. A refused call tells so by FALSE; the
	// accepted one below also turns the cell into a popup cell, without a separate SetCellType.
	EXPECT_FALSE(g().SetUserComboDialog(5, 0, &popup));
	EXPECT_TRUE(g().SetUserComboDialog(2, 1, &popup));
	EXPECT_EQ(g().GetCellType(2, 1), GVET_USERDIALOG);
	EXPECT_TRUE(g().SetCellType(2, 2, 15));
	EXPECT_EQ(g().GetCellType(2, 2), GVET_USERDIALOG) << "15 is the same popup kind";

	// Column 4 is the first one past columns 0 to 3.
	EXPECT_FALSE(g().SetProcess(1, 4, 3, 10));
	// A progress cell has no storage of its own: the 3 is found in the cell's WParam and the 10 in
	// its LParam, so setting those words by hand would change the progress.
	EXPECT_TRUE(g().SetProcess(1, 3, 3, 10));
	EXPECT_EQ(g().GetCellType(1, 3), GVET_PROGRESS);
	EXPECT_EQ(g().GetCellWParam(1, 3), 3u);
	EXPECT_EQ(g().GetCellLParam(1, 3), 10);
	EXPECT_FALSE(g().IsCheck(-1, 0));

	g().SetTextMatrixEx(1, 1, "a", TRUE);
	EXPECT_EQ(g().GetItemState(1, 1) & GVIS_READONLY, GVIS_READONLY);
	// The cell is read-only when this call arrives, yet "b" goes in. The read-only bit holds off
	// edits by the user, not texts set by code, and FALSE takes the bit away again.
	g().SetTextMatrixEx(1, 1, "b", FALSE);
	EXPECT_EQ(g().GetItemState(1, 1) & GVIS_READONLY, 0u);
	EXPECT_EQ(g().GetTextMatrix(1, 1), CString("b"));

	// The sense is reversed: gray 0 leaves the grid editable, gray 1 locks it.
	g().SetGray(0);
	EXPECT_TRUE(g().IsEditable());
	g().SetGray(1);
	EXPECT_FALSE(g().IsEditable());
}

// SetMergeCol takes a row and its first and last column, SetMergeRow a first and last row and
// their column. Here they make one block over (0,1) to (0,3) and one over (2,1) to (4,1).
TEST_F(GridTest, MergedCellsHaveAHeadAndATail)
{
	ASSERT_TRUE(g().SetMergeCol(0, 1, 3));
	ASSERT_TRUE(g().SetMergeRow(2, 4, 1));
	// The cases cover the head itself, a covered cell at the end and one in the middle of a block,
	// a cell that is not merged and so is its own head and tail, and a cell outside the grid,
	// which gives the invalid CCellID.
	const struct
	{
		int r, c;
		CCellID head, tail;
	} cases[] = {
	    {0, 1, CCellID(0, 1), CCellID(0, 3)}, {0, 3, CCellID(0, 1), CCellID(0, 3)},
	    {3, 1, CCellID(2, 1), CCellID(4, 1)}, {2, 2, CCellID(2, 2), CCellID(2, 2)},
	    {9, 9, CCellID(), CCellID()},
	};
	for (const auto& k : cases)
	{
		EXPECT_EQ(g().GetCellMergeHead(k.r, k.c), k.head) << k.r << "," << k.c;
		EXPECT_EQ(g().GetCellMergeTail(k.r, k.c), k.tail) << k.r << "," << k.c;
	}
	// A click anywhere in a merged block focuses its head.
	MouseAt(4, 1);
	EXPECT_EQ(g().GetFocusCell(), CCellID(2, 1));
	// The head's rectangle spans the whole block: rows 2, 3 and 4 have equal heights, hence three
	// times one row.
	EXPECT_EQ(w()->CellRect(2, 1).height(), 3 * g().GetRowHeight(2));
}

TEST_F(GridTest, HiddenRowsAreSkippedAndCellsKeepTheirTexts)
{
	// A height of 0 is how a row is hidden; it still counts as a row.
	g().SetRowHeight(2, 0);
	g().SetFocusCell(1, 1);
	// One step down from row 1 lands on row 3, because row 2 can't take the focus while it is
	// hidden.
	g().MoveFocus(1, 0);
	EXPECT_EQ(g().GetFocusCell(), CCellID(3, 1));
	CXvMatrixStr m;
	g().GetMatrix(m);
	EXPECT_EQ(m.GetRows(), 5);
	EXPECT_EQ(m.GetTextMatrix(2, 3), CString("2,3")) << "hidden rows are read too";
	m.SetTextMatrix(2, 3, "x");
	// Writing the matrix back reaches the hidden row too, so a round trip through CXvMatrixStr
	// loses no text.
	g().SetMatrix(m);
	EXPECT_EQ(g().GetTextMatrix(2, 3), CString("x"));
}

// Four separate reasons refuse an edit: the read-only state bit, the read-only and the label fix
// types, and a place in the fixed row. Each is tried on a cell of its own, so one can't hide
// another.
TEST_F(GridTest, ReadOnlyAndFixedCellsRefuseEdits)
{
	g().SetItemState(1, 1, GVIS_READONLY);
	g().SetCellFixType(1, 2, GVFT_READONLY);
	g().SetCellFixType(1, 3, GVFT_LABEL);
	EXPECT_FALSE(g().EditCell(1, 1));
	EXPECT_FALSE(g().EditCell(1, 2));
	EXPECT_FALSE(g().EditCell(1, 3));
	EXPECT_FALSE(g().EditCell(0, 1)) << "heading";
	// A plain cell does open, which shows that the refusals above come from the cells and not from
	// the grid as a whole.
	EXPECT_TRUE(g().EditCell(2, 2));
	g().EndEdit(FALSE);
	// A state bit other than read-only must not lock the cell, so the check has to test that one
	// bit and not whether the state is nonzero.
	g().SetItemState(2, 2, GVIS_MODIFIED);
	EXPECT_TRUE(g().IsCellEditable(2, 2));
}

TEST_F(GridTest, F2StartsTheEditAndTheChangeIsNotified)
{
	g().SetFocusCell(2, 2);
	// 113 is the virtual key code of F2. The message goes to the grid itself, as code written for
	// Windows would send it.
	g().SendMessage(WM_KEYDOWN, 113, 0);
	ASSERT_TRUE(g().IsEditing());
	auto* ed = qobject_cast<QLineEdit*>(g().GetInPlaceEditor());
	ASSERT_NE(ed, nullptr);
	EXPECT_EQ(ed->text(), "2,2");
	ed->setText("12.5");
	// Return commits: the editor closes, the new text goes into the cell and the dialog is told.
	Key(ed, Qt::Key_Return);
	EXPECT_FALSE(g().IsEditing());
	EXPECT_EQ(g().GetTextMatrix(2, 2), CString("12.5"));
	// The last change data is the text before the edit, not the new one. An owner that hears of
	// the change can use it to compare or go back.
	EXPECT_EQ(g().GetLastChangeData(), CString("2,2"));
	ASSERT_FALSE(dlg.m_notes.empty());
	EXPECT_EQ(dlg.m_notes.back(), Note(GVN_CELL_CHANGED_DATA, 2, 2));
	EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter in the grid does not close the dialog";

	// An edit that changes nothing sends nothing; Escape drops the text.
	dlg.m_notes.clear();
	// The first edit commits the text it started with, the second is dropped with "zz" typed in.
	// Neither may leave a note, so the list is checked once after both.
	g().EditCell(2, 2);
	Key(g().GetInPlaceEditor(), Qt::Key_Return);
	g().EditCell(2, 2);
	qobject_cast<QLineEdit*>(g().GetInPlaceEditor())->setText("zz");
	Key(g().GetInPlaceEditor(), Qt::Key_Escape);
	EXPECT_EQ(g().GetTextMatrix(2, 2), CString("12.5"));
	EXPECT_TRUE(dlg.m_notes.empty());
}

TEST_F(GridTest, ListCellsTakeTheirItemsAtEditTime)
{
	g().SetCellType(2, 1, GVET_LIST);
	g().SetTextMatrix(2, 1, "고정단");
	CStringArray items;
	items.Add("고정단");
	items.Add("가동단");
	// This list belongs to the grid, not to the cell. EditCell fills the combo box from it, so it
	// has to be set before the edit starts.
	g().SetComboString(items);
	ASSERT_TRUE(g().EditCell(2, 1));
	auto* combo = qobject_cast<QComboBox*>(g().GetInPlaceEditor());
	ASSERT_NE(combo, nullptr);
	ASSERT_EQ(combo->count(), 2);
	EXPECT_EQ(combo->itemText(1), "가동단");
	// Choosing an entry in the combo box does not touch the cell yet; EndEdit(TRUE) writes the
	// chosen text.
	combo->setCurrentIndex(1);
	g().EndEdit(TRUE);
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("가동단"));

	// A cell's own list, linked to a program value by position.
	long value = 0;
	// The exclamation mark separates the items, so this text gives three. A cell with its own list
	// does not use the grid's list of two.
	g().SetCellComboList(3, 1, "양방향단!고정단 45도!가동단");
	// The link makes the cell show the item at the position held in value: 0 shows the first one.
	// A committed edit writes the position back, so choosing index 2 sets value to 2.
	g().SetTextMatrixLink(3, 1, &value);
	EXPECT_EQ(g().GetTextMatrix(3, 1), CString("양방향단"));
	ASSERT_TRUE(g().EditCell(3, 1));
	combo = qobject_cast<QComboBox*>(g().GetInPlaceEditor());
	ASSERT_EQ(combo->count(), 3);
	combo->setCurrentIndex(2);
	g().EndEdit(TRUE);
	EXPECT_EQ(value, 2);

	// A double click of a list cell.
	dlg.m_notes.clear();
	MouseAt(3, 1, QEvent::MouseButtonDblClick);
	ASSERT_FALSE(dlg.m_notes.empty());
	EXPECT_EQ(dlg.m_notes.back(), Note(GVN_LIST_DBLCLICK, 3, 1));
}

// A list cell whose text is none of the items it is given (a value set in
// code, or kept from an older list) offers that text as its current item:
// opening the list and leaving it keeps the text, and the items stay
// choosable.
TEST_F(GridTest, AListCellKeepsATextThatIsNoneOfItsItems)
{
	g().SetCellType(2, 1, GVET_LIST);
	// The type and the text are set before any list is known, and the list set below does not
	// contain "F13T".
	g().SetTextMatrix(2, 1, "F13T");
	CStringArray items;
	items.Add("F8T");
	items.Add("F10T");
	g().SetComboString(items);
	dlg.m_notes.clear();
	ASSERT_TRUE(g().EditCell(2, 1));
	auto* combo = qobject_cast<QComboBox*>(g().GetInPlaceEditor());
	ASSERT_NE(combo, nullptr);
	EXPECT_EQ(combo->currentText(), "F13T");
	EXPECT_NE(combo->findText("F8T"), -1);
	EXPECT_NE(combo->findText("F10T"), -1);
	// Committing without a choice writes back the same text, which counts as no change.
	g().EndEdit(TRUE);
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("F13T"));
	EXPECT_TRUE(dlg.m_notes.empty()) << "nothing changed, nothing is told";

	// Another item can still be chosen; an empty cell gets no empty item.
	ASSERT_TRUE(g().EditCell(2, 1));
	combo = qobject_cast<QComboBox*>(g().GetInPlaceEditor());
	// The entry is looked up by its text, because the extra entry for the cell's own text may
	// shift the positions of the others.
	combo->setCurrentIndex(combo->findText("F10T"));
	g().EndEdit(TRUE);
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("F10T"));
	g().SetTextMatrix(3, 1, "");
	g().SetCellType(3, 1, GVET_LIST);
	ASSERT_TRUE(g().EditCell(3, 1));
	combo = qobject_cast<QComboBox*>(g().GetInPlaceEditor());
	// Two entries are just the grid's items: an empty text adds no entry of its own.
	EXPECT_EQ(combo->count(), 2);
	g().EndEdit(FALSE);
	// The grid's own item list is not changed by it.
	EXPECT_EQ(g().GetComboString().GetSize(), 2);
}

// A list cell opens from its drop arrow or a double click, with the list its
// owner gives for the cell just clicked.
TEST_F(GridTest, ListCellsOpenFromTheirArrowOrADoubleClick)
{
	for (int c = 1; c <= 3; ++c)
		g().SetCellType(2, c, GVET_LIST);
	g().SetTextMatrix(2, 1, "교대");
	g().SetTextMatrix(2, 2, "D13");
	g().SetTextMatrix(2, 3, "교각");
	// Stands for an owner that supplies the list when it sees a button press. The press is handed
	// to the dialog again once the grid has moved the focus, so the hook can run twice for a
	// click. Going from (2,1) to (2,2), it first gives the two words and then D13 and D16; the
	// later list is the one that must open.
	dlg.m_onPreTranslate = [this](MSG* pMsg) {
		if (pMsg->message != WM_LBUTTONDOWN && pMsg->message != WM_LBUTTONDBLCLK)
			return;
		CStringArray items;
		if (g().GetFocusCell() == CCellID(2, 2))
			items.Add("D13"), items.Add("D16");
		else
			items.Add("교대"), items.Add("교각");
		g().SetComboString(items);
	};
	// Gives the combo box if its list is dropped down. Null stands both for no editor and for an
	// editor whose list is closed.
	auto openList = [this]() -> QComboBox* {
		auto* combo = qobject_cast<QComboBox*>(g().GetInPlaceEditor());
		return combo != nullptr && combo->view()->isVisible() ? combo : nullptr;
	};

	// A click in the text of the cell only moves the focus.
	MouseAtPoint(QPointF(w()->CellRect(2, 1).left() + 4, w()->CellRect(2, 1).center().y()));
	EXPECT_EQ(g().GetFocusCell(), CCellID(2, 1));
	EXPECT_EQ(openList(), nullptr);

	// A click on the arrow of another cell opens that cell's own list.
	const QRect arrow = w()->ListArrowRect(2, 2);
	ASSERT_FALSE(arrow.isEmpty());
	EXPECT_TRUE(w()->CellRect(2, 2).contains(arrow));
	MouseAtPoint(arrow.center());
	QComboBox* combo = openList();
	ASSERT_NE(combo, nullptr);
	EXPECT_EQ(g().GetFocusCell(), CCellID(2, 2));
	// A count of 2 also proves that the right list was used: with the list of the other cells,
	// "D13" would be missing from it and appear as a third entry.
	ASSERT_EQ(combo->count(), 2);
	EXPECT_EQ(combo->itemText(1), "D16");
	EXPECT_EQ(combo->currentText(), "D13");
	// Hiding the list does not end the edit; the choice is made on the combo box afterwards and
	// committed by EndEdit.
	combo->hidePopup();
	combo->setCurrentIndex(1);
	g().EndEdit(TRUE);
	EXPECT_EQ(g().GetTextMatrix(2, 2), CString("D16"));

	// A double click anywhere on the cell opens it too, and is still told.
	dlg.m_notes.clear();
	// A real double click reaches a widget as a press followed by a double-click event, so both
	// are sent.
	MouseAt(2, 3);
	MouseAt(2, 3, QEvent::MouseButtonDblClick);
	combo = openList();
	ASSERT_NE(combo, nullptr);
	EXPECT_EQ(combo->itemText(0), "교대");
	EXPECT_EQ(combo->currentText(), "교각");
	// The press before the double click leaves notes of its own, so the code is searched for in
	// the whole list.
	const std::vector<int> codes = Codes();
	EXPECT_NE(std::find(codes.begin(), codes.end(), GVN_LIST_DBLCLICK), codes.end());
	combo->hidePopup();
	g().EndEdit(FALSE);

	// A read-only list cell stays closed.
	g().SetItemState(2, 1, g().GetItemState(2, 1) | GVIS_READONLY);
	MouseAtPoint(w()->ListArrowRect(2, 1).center());
	EXPECT_EQ(openList(), nullptr);
	// The hook is taken off before the dialog is torn down, so messages sent during that no longer
	// run it.
	dlg.m_onPreTranslate = nullptr;
}

// What the screen shows after a click and after new columns: the window's
// pixels as last painted, not a fresh rendering.
TEST_F(GridTest, TheScreenFollowsTheFocusAndTheColumnCount)
{
	// Returns the colour on the screen at an offset from a cell's top left corner. Pending
	// repaints are run first. The window is then read from the screen, because QWidget::grab would
	// paint afresh and hide a repaint that was forgotten.
	auto screenAt = [this](int row, int col, QPoint offset) {
		QWidget* top = w()->window();
		QApplication::processEvents();
		const QImage shot = top->screen()->grabWindow(top->winId()).toImage();
		// The cell's position is relative to the viewport but the picture shows the whole window,
		// so it is mapped. The picture is in device pixels: at a ratio of 2, the point (10,20) is
		// pixel (20,40).
		const QPoint at = w()->viewport()->mapTo(top, w()->CellRect(row, col).topLeft() + offset);
		return QColor(shot.pixel(at * shot.devicePixelRatio())).name();
	};
	const QString black = QColor(Qt::black).name();
	MouseAt(1, 1);
	// The release ends the press, so the next click does not start with a button still held.
	MouseAt(1, 1, QEvent::MouseButtonRelease);
	// One pixel in from the left edge and eight down lies on the black frame of the focus cell.
	EXPECT_EQ(screenAt(1, 1, {1, 8}), black);
	MouseAt(2, 3);
	MouseAt(2, 3, QEvent::MouseButtonRelease);
	EXPECT_EQ(screenAt(2, 3, {1, 8}), black);
	// The cell that lost the focus must be repainted as well, or its old frame would stay on the
	// screen.
	EXPECT_NE(screenAt(1, 1, {1, 8}), black);

	// A fifth column appears on screen as soon as the grid has it.
	const QString before = screenAt(1, 3, {30, 8});
	g().SetColumnCount(5);
	g().SetColumnWidth(4, 40);
	g().SetRedraw(TRUE, TRUE);
	// The new, empty column must show the same background as an older cell of the row, which it
	// would not if its area were left unpainted. The check below it makes sure the older columns
	// did not change.
	EXPECT_EQ(screenAt(1, 4, {5, 5}), screenAt(1, 2, {5, 5}));
	EXPECT_EQ(before, screenAt(1, 3, {30, 8}));
}

TEST_F(GridTest, CheckButtonAndPopupCells)
{
	// A check cell turns over on the press itself: no release is sent, and each further press
	// turns it back.
	g().SetCellType(1, 1, GVET_CHECK);
	MouseAt(1, 1);
	EXPECT_TRUE(g().IsCheck(1, 1));
	MouseAt(1, 1);
	EXPECT_FALSE(g().IsCheck(1, 1));

	g().SetCellType(1, 2, GVET_BUTTON);
	dlg.m_notes.clear();
	MouseAt(1, 2);
	EXPECT_EQ(dlg.m_notes.back(), Note(GVN_BUTTON_PRESSED, 1, 2));

	// The popup sees the cell's text and gives back its own on IDOK.
	struct CPickDlg : public CUserDialog
	{
		// Shows no window, so the test does not wait for a user. m_strText carries the text both
		// ways: the grid fills it before the call and reads it after an IDOK.
		INT_PTR DoModal() override
		{
			seen = m_strText;
			m_strText = answerText;
			return answer;
		}
		CString seen, answerText = "H22";
		INT_PTR answer = IDOK;
	} popup;
	g().SetTextMatrix(3, 3, "D16");
	g().SetUserComboDialog(3, 3, &popup);
	dlg.m_notes.clear();
	// One press on the popup cell runs the whole exchange before it returns: text in, DoModal,
	// text out, notification.
	MouseAt(3, 3);
	EXPECT_EQ(popup.seen, CString("D16"));
	EXPECT_EQ(g().GetTextMatrix(3, 3), CString("H22"));
	EXPECT_EQ(g().GetLastChangeData(), CString("D16"));
	EXPECT_EQ(dlg.m_notes.back(), Note(GVN_CELL_CHANGED_DATA, 3, 3));
	// On a cancel m_strText still ends up as "X". The cell keeps "H22" because the grid goes by
	// the return value and not by the text.
	popup.answer = IDCANCEL;
	popup.answerText = "X";
	dlg.m_notes.clear();
	MouseAt(3, 3);
	EXPECT_EQ(g().GetTextMatrix(3, 3), CString("H22"));
	const std::vector<int> codes = Codes();
	EXPECT_TRUE(std::find(codes.begin(), codes.end(), GVN_CELL_CHANGED_DATA) == codes.end());
}

// The button of a file cell asks for a file with the grid's filter and puts
// the chosen path into the cell; a cancelled dialog or a read-only cell
// leaves the text alone.
TEST_F(GridTest, FileCellButtonPutsTheChosenPathIntoTheCell)
{
	// The MFC filter form: pairs of a label and a pattern divided by bars, with a double bar at
	// the end. It must reach the dialog unchanged.
	const char filter[] = "도각파일 (.dgk)|*.dgk|XRef DWG 파일 (.dwg)|*.dwg||";
	g().SetInitFileDlgText(filter);
	g().SetCellType(2, 1, GVET_FILE);
	g().SetTextMatrix(2, 1, "/work/dgk/Old.dgk");
	std::vector<CFileDialogRequest> asked;
	CString answer = "/work/dgk/New.dgk";
	// The handler takes the place of the file dialog and records each request. It refers to local
	// variables of this test, so the previous handler is put back before they go out of scope.
	auto previous = AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		asked.push_back(req);
		return answer;
	});

	// A click on the text only focuses the cell; the button asks.
	MouseAt(2, 1);
	EXPECT_TRUE(asked.empty());
	dlg.m_notes.clear();
	// A file cell has its button where a list cell has its arrow, so the same rectangle finds it.
	MouseAtPoint(w()->ListArrowRect(2, 1).center());
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_TRUE(asked[0].bOpen);
	EXPECT_EQ(asked[0].strFilter, CString(filter));
	// The request starts from the cell's present path, split at the last slash into the folder and
	// the file name.
	EXPECT_EQ(asked[0].strInitialDir, CString("/work/dgk"));
	EXPECT_EQ(asked[0].strInitialName, CString("Old.dgk"));
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("/work/dgk/New.dgk"));
	EXPECT_EQ(g().GetLastChangeData(), CString("/work/dgk/Old.dgk"));
	EXPECT_EQ(dlg.m_notes.back(), Note(GVN_CELL_CHANGED_DATA, 2, 1));

	// An empty path is how the handler reports a cancelled dialog.
	answer.Empty(); // cancelled
	EXPECT_FALSE(g().BrowseFileCell(2, 1));
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("/work/dgk/New.dgk"));

	answer = "/work/dgk/Other.dgk";
	g().SetItemState(2, 1, GVIS_READONLY);
	asked.clear();
	EXPECT_FALSE(g().BrowseFileCell(2, 1));
	// A read-only cell is refused before the dialog is asked for, not after the user has picked a
	// file.
	EXPECT_TRUE(asked.empty());
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("/work/dgk/New.dgk"));
	AfxSetFileDialogHandler(previous);
}

TEST_F(GridTest, FocusMovesAndClicksAreNotified)
{
	MouseAt(1, 1);
	// The exact order is part of the contract: the focus has moved, then the row has changed, then
	// the click. An owner that handles the click can count on the row change having been told.
	EXPECT_EQ(Codes(), (std::vector<int>{LVN_ITEMCHANGED, GVN_ROW_CHANGED, GVN_CELL_CLICK}));
	dlg.m_notes.clear();
	MouseAt(1, 2); // same row
	// The focus stays in row 1, so no row change is told.
	EXPECT_EQ(Codes(), (std::vector<int>{LVN_ITEMCHANGED, GVN_CELL_CLICK}));
	dlg.m_notes.clear();
	Key(w(), Qt::Key_Down);
	// Moving by key tells the same as a click on another row, but without the click itself.
	EXPECT_EQ(Codes(), (std::vector<int>{LVN_ITEMCHANGED, GVN_ROW_CHANGED}));
	EXPECT_EQ(g().GetFocusCell(), CCellID(2, 2));
	dlg.m_notes.clear();
	MouseAt(0, 3); // a column heading
	// A heading tells the click and nothing else, since the focus does not go there.
	EXPECT_EQ(dlg.m_notes, (std::vector<Note>{Note(GVN_CELL_CLICK, 0, 3)}));
	// The code is negative, -101. Its low 16 bits are 65536 - 101 = 65435, the value seen by code
	// that keeps just a 16-bit word.
	EXPECT_EQ(LVN_ITEMCHANGED & 0xFFFF, 65435);
}

TEST_F(GridTest, ColumnsInsertedAndDeletedFromTheMenuInOneRowOrAll)
{
	g().EnableInsertCol(TRUE);
	// Setting the focus from code leaves no note: the full list is compared below without being
	// cleared first. The row chosen here matters later, when a single row is changed.
	g().SetFocusCell(2, 1);
	g().InsertColumnByMenu(2, TRUE);
	EXPECT_EQ(g().GetColumnCount(), 5);
	// The new column takes position 2, so the text "1,2" moves on to column 3.
	EXPECT_EQ(g().GetTextMatrix(1, 3), CString("1,2"));
	// The owner hears of the change twice, before and after it.
	EXPECT_EQ(Codes(), (std::vector<int>{GVN_COLUMN_INSERTING, GVN_COLUMN_INSERTED}));

	dlg.m_notes.clear();
	g().DeleteColumnByMenu(2, TRUE);
	EXPECT_EQ(g().GetColumnCount(), 4);
	EXPECT_EQ(g().GetTextMatrix(1, 2), CString("1,2"));
	EXPECT_EQ(Codes(), (std::vector<int>{GVN_COLUMN_DELETING, GVN_COLUMN_DELETED}));

	// One row only: the others stay.
	g().InsertColumnByMenu(1, FALSE);
	// With FALSE just the row of the focus cell, row 2, shifts: column 1 becomes empty and "2,1"
	// moves to column 2, while row 3 stays as it was.
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString(""));
	EXPECT_EQ(g().GetTextMatrix(2, 2), CString("2,1"));
	EXPECT_EQ(g().GetTextMatrix(3, 1), CString("3,1"));
	// Deleting in the one row closes the gap again and restores it.
	g().DeleteColumnByMenu(1, FALSE);
	EXPECT_EQ(g().GetTextMatrix(2, 1), CString("2,1"));
	EXPECT_EQ(g().GetTextMatrix(3, 1), CString("3,1"));

	// Without the switch the menu does nothing.
	g().EnableInsertCol(FALSE);
	dlg.m_notes.clear();
	g().InsertColumnByMenu(1, TRUE);
	EXPECT_TRUE(dlg.m_notes.empty());
}

TEST_F(GridTest, DraggedCellsChangeCellsAndNotify)
{
	g().EnableDragAndDrop(TRUE);
	// The first press puts the focus on (1,1). The second press, on the cell already in focus,
	// begins the drag, and the release over another cell drops it. No move event is needed in
	// between.
	MouseAt(1, 1);
	dlg.m_notes.clear();
	MouseAt(1, 1, QEvent::MouseButtonPress);
	MouseAt(3, 2, QEvent::MouseButtonRelease);
	EXPECT_EQ(g().GetTextMatrix(3, 2), CString("1,1"));
	ASSERT_FALSE(dlg.m_notes.empty());
	// The note names the cell that received the drop, not the one the drag came from.
	EXPECT_EQ(dlg.m_notes.back(), Note(GVN_CELLS_DROPPED, 3, 2));
}

TEST_F(GridTest, ItemsAndFormats)
{
	GV_ITEM item;
	// The mask tells SetItem which fields of the item to take; here they are the text and the
	// format.
	item.mask = GVIF_TEXT | GVIF_FORMAT;
	item.row = 2;
	item.col = 3;
	item.nFormat = DT_CENTER | DT_VCENTER;
	item.szText = "합계";
	ASSERT_TRUE(g().SetItem(&item));
	EXPECT_EQ(g().GetTextMatrix(2, 3), CString("합계"));
	// DT_CENTER is 1 and DT_VCENTER is 4, together 5.
	EXPECT_EQ(g().GetItemFormat(2, 3), 5u);
	// 2.25 is exact in binary, so "%.1f" meets a true tie and rounds to the even digit: "2.2". The
	// cell keeps the text, so reading the number back gives 2.2 and not 2.25.
	g().SetTextMatrix(1, 1, "%.1f", 2.25, DT_RIGHT);
	EXPECT_EQ(g().GetTextMatrix(1, 1), CString("2.2"));
	EXPECT_DOUBLE_EQ(g().GetTextMatrixDouble(1, 1), 2.2);
	g().SetTextMatrix(1, 2, "abc");
	EXPECT_EQ(g().GetTextMatrixLong(1, 2), 0);
	// A background, a fix type and a merge are set so that the reset below has one of each to
	// clear.
	g().SetItemBkColour(1, 2, RGB(255, 242, 200));
	g().SetCellFixType(1, 3, GVFT_LABEL);
	g().SetMergeCol(3, 1, 2);
	g().ResetAttrib();
	EXPECT_EQ(g().GetItemBkColour(1, 2), CLR_DEFAULT);
	EXPECT_EQ(g().GetCellFixType(1, 3), 0);
	// With the merge gone, (3,1) is its own tail again; before the reset the tail was (3,2).
	EXPECT_EQ(g().GetCellMergeTail(3, 1), CCellID(3, 1));
	EXPECT_EQ(g().GetTextMatrix(1, 2), CString("abc")) << "texts stay";
}

TEST_F(GridTest, NotificationsGoToTheOwnerWhenAsked)
{
	// The grid inside a child window whose owner is the dialog.
	CGridCtrl inner;
	CWnd holder;
	// The chain of windows is dialog, panel, inner grid. The grid's parent is holder, which is not
	// a CGridHostDlg; the dialog is reached as holder's owner.
	auto* panel = new QWidget(dlg.GetSafeHwnd());
	holder.SubclassWindow(panel);
	holder.SetOwner(&dlg);
	// The id must be IDC_GRID, as the dialog keeps no notes from other ids.
	ASSERT_TRUE(inner.Create(CRect(0, 0, 100, 100), &holder, IDC_GRID));
	inner.SetRowCount(3);
	inner.SetColumnCount(3);
	inner.SetSendMessageToParentOwner(TRUE);
	dlg.m_notes.clear();
	inner.ClickCell(1, 1);
	EXPECT_FALSE(dlg.m_notes.empty());
	// Taken down from the inside out: the grid's window first, then the wrapper lets go of the
	// panel, then the panel is deleted. Deleting the panel first would take its child windows with
	// it.
	inner.DestroyWindow();
	holder.UnsubclassWindow();
	delete panel;
}

TEST_F(GridTest, AGridFilledByAWorkerShowsEveryCellAfterwards)
{
	CGridCtrl& grid = g();
	// Set before the thread starts and cleared after it has been joined, so the switch is on for
	// the whole time the worker touches the grid.
	grid.SetRunningThread(TRUE);
	std::thread worker([&grid]() {
		grid.SetRowCount(50);
		grid.SetColumnCount(6);
		for (int r = 0; r < 50; ++r)
			for (int c = 0; c < 6; ++c)
			{
				// Each cell gets a number of its own, from 0 up to 49 * 6 + 5 = 299, so a lost or
				// misplaced text shows up.
				CString s;
				s.Format("%d", r * 6 + c);
				grid.SetTextMatrix(r, c, s);
			}
	});
	// The join also makes all the worker's writes visible here, so the reads below need no lock.
	worker.join();
	grid.SetRunningThread(FALSE);
	// Runs the updates queued up for the window before the grid is read and painted.
	QCoreApplication::processEvents();
	for (int r = 0; r < 50; ++r)
		for (int c = 0; c < 6; ++c)
			ASSERT_EQ(grid.GetTextMatrixLong(r, c), r * 6 + c);
	const QImage shot = w()->viewport()->grab().toImage();
	EXPECT_FALSE(shot.isNull());
}

// The manager ties cells to variables by address. UpdateData(FALSE) writes the variables into the
// cells as texts, UpdateData(TRUE) reads the texts back into the variables, the same direction as
// in MFC dialogs.
TEST_F(GridTest, ManagerBindsValuesBothWays)
{
	CGridCtrlMng mng;
	mng.InitGrid(4000);
	mng.SetGridDefault(3, 6, 1, 1);
	double dLen = 12.3456;
	int nEa = 4;
	BOOL bUse = TRUE;
	double dDia = 16;
	long nKind = 1;
	CStringArray yesNo;
	yesNo.Add("적용");
	yesNo.Add("미적용");
	CStringArray kinds;
	kinds.Add("가");
	kinds.Add("나");
	mng.AddCell(0, 1, CString("길이"));
	mng.AddCell(1, 1, &dLen);
	// The number of decimals and the unit below apply to the cell added last, here (1,1), so they
	// must follow its AddCell directly. With 2 decimals, 12.3456 shows as "12.35".
	mng.SetCellDec(2);
	mng.SetCellUnit("", "mm");
	mng.AddCell(1, 2, &nEa);
	// With a list of two, TRUE shows the first text and FALSE the second.
	mng.AddCell(1, 3, &bUse, DT_CENTER, yesNo);
	mng.AddCell(1, 4, &dDia, DT_CENTER, CGridCtrlMng::CELL_TYPE_DIA);
	// An integer with a list is the position of its item, counted from 0: 1 shows the second one.
	mng.AddCell(1, 5, &nKind, DT_CENTER, kinds);
	mng.UpdateData(FALSE);
	EXPECT_EQ(mng.GetTextMatrix(1, 1), CString("12.35"));
	EXPECT_EQ(mng.GetCellUnit(1, 1), CString("mm"));
	EXPECT_EQ(mng.GetTextMatrix(1, 2), CString("4"));
	EXPECT_EQ(mng.GetTextMatrix(1, 3), CString("적용"));
	EXPECT_EQ(mng.GetTextMatrix(1, 4), CString("H16"));
	EXPECT_EQ(mng.GetTextMatrix(1, 5), CString("나"));
	int rows = 0, cols = 0;
	mng.GetCellCount(rows, cols);
	// The count reaches to the last cell added, (1,5), which makes 2 rows and 6 columns, although
	// the layout has 3 rows.
	EXPECT_EQ(rows, 2);
	EXPECT_EQ(cols, 6);

	mng.SetTextMatrix(1, 1, "7.5");
	mng.SetTextMatrix(1, 2, "abc");
	mng.SetTextMatrix(1, 3, "미적용");
	// The text carries another letter than the "H" the manager wrote itself; the number behind it
	// is read all the same, giving 22.
	mng.SetTextMatrix(1, 4, "D22");
	mng.SetTextMatrix(1, 5, "가");
	mng.UpdateData(TRUE);
	EXPECT_DOUBLE_EQ(dLen, 7.5);
	EXPECT_EQ(nEa, 0) << "a text that is no number reads as 0";
	EXPECT_EQ(bUse, FALSE);
	EXPECT_DOUBLE_EQ(dDia, 22);
	EXPECT_EQ(nKind, 0);

	// The letter in front of a diameter follows this number: 16 was shown as "H16" under 4000, and
	// 22 is shown as "D22" under 3000. The bindings survive the call, as the emptied cell still
	// sets dDia to 0 at the end.
	mng.InitGrid(3000);
	mng.UpdateData(FALSE);
	EXPECT_EQ(mng.GetTextMatrix(1, 4), CString("D22"));
	mng.SetTextMatrix(1, 4, "");
	mng.UpdateData(TRUE);
	EXPECT_DOUBLE_EQ(dDia, 0);
}

TEST_F(GridTest, ManagerBindsTextsAndOnOffCells)
{
	CGridCtrlMng mng;
	mng.SetGridDefault(3, 3, 1, 0);
	CString szName = "DB24";
	CString szFixed = "POSTDEAD";
	BOOL bApply = TRUE;
	mng.AddCell(1, 0, &szName);
	// The last argument makes the cell read-only for the user; the manager still writes its text.
	mng.AddCell(2, 0, &szFixed, DT_CENTER, TRUE);
	// The on/off kind turns a BOOL into a check cell, so its value travels through the check mark
	// and not through a list of texts.
	mng.AddCell(1, 1, &bApply, DT_CENTER, CGridCtrlMng::CELL_TYPE_ONOFF);
	mng.UpdateData(FALSE);
	EXPECT_EQ(mng.GetTextMatrix(1, 0), CString("DB24"));
	EXPECT_EQ(mng.GetTextMatrix(2, 0), CString("POSTDEAD"));
	EXPECT_FALSE(mng.GetItemState(1, 0) & GVIS_READONLY);
	EXPECT_TRUE(mng.GetItemState(2, 0) & GVIS_READONLY);
	EXPECT_EQ(mng.GetCellType(1, 1), (int)GVET_CHECK);
	EXPECT_TRUE(mng.IsCheck(1, 1));

	mng.SetTextMatrix(1, 0, "DL-3");
	mng.SetCheck(1, 1, FALSE);
	mng.UpdateData(TRUE);
	EXPECT_EQ(szName, CString("DL-3"));
	EXPECT_EQ(bApply, FALSE);
	// A new layout drops the bindings: the old texts are no longer written.
	mng.SetGridDefault(2, 2, 1, 0);
	// Cell (1,0) exists in the new layout too. Were it still bound, this call would overwrite
	// szName with whatever the cell now holds.
	mng.UpdateData(TRUE);
	EXPECT_EQ(szName, CString("DL-3"));
}

TEST_F(GridTest, ManagerMergesNeighboursOfEqualText)
{
	CGridCtrlMng mng;
	mng.SetGridDefault(3, 4, 2, 1);
	// Equal texts stand side by side in row 0 and one above the other in column 0. The two equal
	// texts in row 1 have a different one between them, so they are not neighbours.
	const char* head[2][4] = {{"철근호칭\n", "인장철근", "인장철근", "압축철근"}, {"철근호칭\n", "기본", "일반", "기본"}};
	for (int r = 0; r < 2; ++r)
		for (int c = 0; c < 4; ++c)
			mng.AddCell(r, c, CString(head[r][c]));
	// Works on rows 0 to 1 and columns 0 to 3. Equal neighbours join across, (0,1) with (0,2), and
	// down, (0,0) with (1,0); (0,3) differs from all its neighbours and stays single.
	mng.MergeGrid(0, 1, 0, 3, TRUE, TRUE, TRUE);
	EXPECT_EQ(mng.GetCellMergeTail(0, 1), CCellID(0, 2));
	EXPECT_EQ(mng.GetCellMergeTail(0, 0), CCellID(1, 0));
	EXPECT_EQ(mng.GetCellMergeTail(0, 3), CCellID(0, 3));
}

TEST(GridTitleTest, TitlesAlongTheFirstRowGiveTheFormats)
{
	App();
	CGridCtrl grid;
	XVGRIDTITLE titles[3];
	titles[0].szTitle = "구 분";
	titles[0].nWidth = 100;
	titles[1].szTitle = "폭\n(mm)";
	titles[1].szFormat = "%.1f";
	titles[2].szTitle = "개수";
	titles[2].szFormat = "%.0f";
	// Writes the titles along row 0 and sizes the grid's columns to their number, so the columns
	// need not be set before.
	InputXvGridTitle(&grid, titles, 3, 0, TRUE);
	EXPECT_EQ(grid.GetColumnCount(), 3);
	EXPECT_EQ(grid.GetTextMatrix(0, 1), CString("폭\n(mm)"));
	EXPECT_EQ(grid.GetColumnWidth(0), 100);
	// The titles filled row 0; a second row is needed to hold data.
	grid.SetRowCount(2);
	// The format comes from the title of the same column: "%.1f" turns 250.04 into "250.0" in
	// column 1, and "%.0f" turns 3.0 into "3" in column 2.
	SetGridData(&grid, titles, 1, 1, 250.04);
	SetGridData(&grid, titles, 1, 2, 3.0);
	EXPECT_EQ(grid.GetTextMatrix(1, 1), CString("250.0"));
	EXPECT_EQ(grid.GetTextMatrix(1, 2), CString("3"));
}

// A bitmap resource fills its merged cell; a picture cell shows the user
// image its number picks.
TEST(GridPictures, BitmapAndPictureCellsArePainted)
{
	App();
	QWidget host;
	CWnd hostWnd;
	hostWnd.SubclassWindow(&host);
	CGridCtrl grid;
	ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &hostWnd, 501));
	grid.SetRowCount(4);
	grid.SetColumnCount(3);
	grid.SetColumnWidthAll(90);
	grid.SetRowHeightAll(40);
	// Column 2 becomes one block over all four rows: 90 wide from x 180 and 160 high.
	grid.SetMergeRow(0, 3, 2);
	grid.SetCellBitmap(0, 2, 12199);
	CImageList images;
	images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1);
	CBitmap red;
	red.CreateBitmap(16, 16, 1, 32, nullptr);
	red.Image().fill(QColor(255, 0, 0));
	// The typed null picks the form of Add that takes a mask bitmap, with no mask given.
	images.Add(&red, static_cast<CBitmap*>(nullptr));
	grid.SetUserImageList(&images);
	grid.SetCellType(1, 0, GVET_PICTURE);
	// The cell's text is the index of the image to show.
	grid.SetTextMatrix(1, 0, "0");
	const QImage shot = grid.GetSafeHwnd()->grab().toImage();
	// Cell (1,0) covers x 0 to 89 and y 40 to 79, so (45,60) is its middle. The mask leaves out
	// the alpha byte, which says nothing about the colour.
	EXPECT_EQ(shot.pixel(45, 60) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
	// The placeholder's frame colour appears inside column 2.
	bool frame = false;
	// Searches the merged block from one pixel inside its left edge and stops at the first row
	// that has the frame colour.
	for (int y = 0; y < 160 && !frame; ++y)
		for (int x = 181; x < 270; ++x)
			frame |= (shot.pixel(x, y) & 0xFFFFFF) == (qRgb(172, 168, 153) & 0xFFFFFF);
	EXPECT_TRUE(frame);
	grid.DestroyWindow();
	hostWnd.UnsubclassWindow();
}

// A heading click sorts the rows below the fixed one: numbers by value and
// first, then texts; the next click sorts the other way.  Rows carry their
// look; a merge across rows stops the sort.
TEST(GridSort, HeadingClickSortsRowsBothWays)
{
	App();
	CGridCtrl grid;
	grid.SetRowCount(5);
	grid.SetColumnCount(2);
	grid.SetFixedRowCount(1);
	grid.SetTextMatrix(0, 0, "No.");
	// As texts "10" would come before "2"; the expected orders below hold when numbers are
	// compared by value. Both columns get the same texts, so a row torn apart by the sort would be
	// noticed.
	const char* texts[] = {"10", "2", "abc", "-1.5"};
	for (int i = 0; i < 4; ++i)
	{
		grid.SetTextMatrix(i + 1, 0, texts[i]);
		grid.SetTextMatrix(i + 1, 1, texts[i]);
	}
	grid.SetItemBkColour(2, 1, RGB(255, 242, 200)); // the "2" row
	grid.SetHeaderSort(FALSE);
	// With the switch off, a click on the heading leaves the order alone.
	grid.ClickCell(0, 0);
	EXPECT_EQ(grid.GetTextMatrix(1, 0), "10");
	grid.SetHeaderSort(TRUE);
	grid.ClickCell(0, 0);
	const char* up[] = {"-1.5", "2", "10", "abc"};
	for (int i = 0; i < 4; ++i)
	{
		EXPECT_EQ(grid.GetTextMatrix(i + 1, 0), up[i]) << i;
		EXPECT_EQ(grid.GetTextMatrix(i + 1, 1), up[i]) << i;
	}
	// The "2" row is second in ascending order too, and its colour must have come along with its
	// texts.
	EXPECT_EQ(grid.GetItemBkColour(2, 1), RGB(255, 242, 200));
	EXPECT_EQ(grid.GetTextMatrix(0, 0), "No.");
	grid.ClickCell(0, 0);
	// The numbers turn round, but "abc" stays last: texts follow the numbers in both directions.
	const char* down[] = {"10", "2", "-1.5", "abc"};
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(grid.GetTextMatrix(i + 1, 0), down[i]) << i;
	EXPECT_FALSE(grid.GetSortAscending());
	// The merge ties rows 1 and 2 together, so they can't be moved apart. The sort answers FALSE
	// and leaves every row where it was.
	grid.SetMergeRow(1, 2, 1);
	EXPECT_FALSE(grid.SortTextItems(0, TRUE));
	EXPECT_EQ(grid.GetTextMatrix(1, 0), "10");
}

// The third argument of NeedsTitleTip is the width of the text in pixels. With columns 60 wide,
// 100 needs a tip and 50 does not; with tips switched off there is none at any width.
TEST(GridTitleTips, OnlyForTextsWiderThanTheirCell)
{
	CGridCtrl grid;
	grid.SetRowCount(2);
	grid.SetColumnCount(3);
	grid.SetColumnWidthAll(60);
	grid.SetMergeCol(1, 0, 1);
	EXPECT_FALSE(grid.NeedsTitleTip(0, 0, 100));
	grid.EnableTitleTips(TRUE);
	EXPECT_TRUE(grid.NeedsTitleTip(0, 0, 100));
	EXPECT_FALSE(grid.NeedsTitleTip(0, 0, 50));
	EXPECT_FALSE(grid.NeedsTitleTip(1, 0, 100)); // merged: 120 wide
}

// A column keeps its width where its texts fit and widens to its widest text
// where not; a merged heading widens the last column of its span; a hidden
// column stays hidden.
TEST(GridFitColumns, ColumnsWidenToTheirTextsOnly)
{
	App();
	CGridCtrl grid;
	grid.SetRowCount(3);
	grid.SetColumnCount(5);
	grid.SetColumnWidthAll(50);
	grid.SetColumnWidth(4, 0);
	grid.SetTextMatrix(0, 0, "A");
	grid.SetTextMatrix(1, 1, "248.000 248.000 248.000");
	grid.SetTextMatrix(0, 2, "볼트길이계산 볼트길이계산 볼트길이계산");
	grid.SetMergeCol(0, 2, 3);
	grid.SetTextMatrix(2, 4, "a text of a hidden column");
	// Measures with the font the grid is expected to paint with, so the expected widths hold
	// whatever font the machine really supplies. The 8 is the margin the fit adds to a text.
	const QFontMetrics fm(AfxDialogFont("굴림", 9));
	const int wide = fm.horizontalAdvance("248.000 248.000 248.000") + 8;
	const int head = fm.horizontalAdvance("볼트길이계산 볼트길이계산 볼트길이계산") + 8;
	// Checks on the test itself: the first text must be wider than its column of 50 and the
	// heading wider than its two columns, 100 together, or nothing would have to grow.
	ASSERT_GT(wide, 50);
	ASSERT_GT(head, 100);
	grid.FitColumnsToText();
	EXPECT_EQ(grid.GetColumnWidth(0), 50);
	EXPECT_EQ(grid.GetColumnWidth(1), wide);
	EXPECT_EQ(grid.GetColumnWidth(2), 50);
	// The heading spans columns 2 and 3. Column 2 keeps its 50 and column 3 takes the rest, so
	// that both together give the width of the heading.
	EXPECT_EQ(grid.GetColumnWidth(3), head - 50);
	EXPECT_EQ(grid.GetColumnWidth(4), 0);
	// A second fit changes nothing; a column wider than its text keeps it.
	grid.SetColumnWidth(0, 120);
	// The column set to 120 holds a short text, so a fit that also shrank columns would be caught
	// here.
	grid.FitColumnsToText();
	EXPECT_EQ(grid.GetColumnWidth(0), 120);
	EXPECT_EQ(grid.GetColumnWidth(1), wide);
}

// Dragging the right edge of a column heading (or the bottom edge of a row
// heading) sizes it; with resizing off the press is a click.
TEST(GridResize, DraggingAHeadingEdgeSizesTheColumnOrRow)
{
	App();
	QWidget host;
	host.resize(400, 300);
	CWnd hostWnd;
	hostWnd.SubclassWindow(&host);
	CGridCtrl grid;
	ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &hostWnd, 502));
	grid.SetRowCount(4);
	grid.SetColumnCount(4);
	grid.SetFixedRowCount(1);
	grid.SetFixedColumnCount(1);
	grid.SetColumnWidthAll(60);
	grid.SetRowHeightAll(20);
	auto* area = qobject_cast<QAbstractScrollArea*>(grid.GetSafeHwnd());
	ASSERT_NE(area, nullptr);
	QWidget* vp = area->viewport();
	// A whole drag in viewport coordinates. In the move event no button is the cause, but the left
	// one is listed as held, which is how Qt reports a drag.
	auto drag = [vp](QPoint from, QPoint to) {
		QMouseEvent press(QEvent::MouseButtonPress, from, vp->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(vp, &press);
		QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
		QCoreApplication::sendEvent(vp, &move);
		QMouseEvent release(QEvent::MouseButtonRelease, to, vp->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
		QCoreApplication::sendEvent(vp, &release);
	};
	// Column 1's right edge is at x 120 in the heading row.
	drag(QPoint(120, 10), QPoint(150, 10));
	// The column grows by the distance dragged: 60 + 30 = 90.
	EXPECT_EQ(grid.GetColumnWidth(1), 90);
	// Row 2's bottom edge is at y 60 in the heading column.
	drag(QPoint(30, 60), QPoint(30, 45));
	// Three rows of 20 put the edge at y 60. Dragging up by 15 leaves 20 - 15 = 5.
	EXPECT_EQ(grid.GetRowHeight(2), 5);
	grid.SetColumnResize(FALSE);
	// After the first drag, the right edge of column 2 is at 60 + 90 + 60 = 210, so this press
	// does hit an edge. Without the switch being off, the column would become 110 wide.
	drag(QPoint(210, 10), QPoint(260, 10));
	EXPECT_EQ(grid.GetColumnWidth(2), 60);
	grid.DestroyWindow();
	hostWnd.UnsubclassWindow();
}

// Every operation the settings pages use, each with its documented effect,
// on one small grid.
TEST_F(GridTest, EveryOperationOfTheSettingsPagesDoesWhatItSays)
{
	CGridCtrl& grid = g();
	// One step of the table: run does the operation, holds tells whether its effect is there, and
	// name is printed when it is not.
	struct Op
	{
		const char* name;
		std::function<void()> run;
		std::function<bool()> holds;
	};
	XVGRIDTITLE titles[3];
	titles[0].szTitle = "종류";
	titles[1].szTitle = "값";
	titles[1].szFormat = "%.3f";
	titles[1].nWidth = 90;
	titles[2].szTitle = "단위";
	struct CPopup : public CUserDialog
	{
		INT_PTR DoModal() override
		{
			m_strText = "II구역";
			return IDOK;
		}
	} popup;
	CStringArray items;
	items.Add("적용");
	items.Add("적용안함");
	// The order of the steps matters, as each works on the grid the earlier ones left. SetRows
	// makes 7 rows so that DeleteRow(6) can take the last one and leave 6; the resets come near
	// the end, and DeleteAllItems is last because it leaves no rows.
	const std::vector<Op> ops = {
	    {"binding", [] {}, [&] { return grid.GetSafeHwnd() != nullptr; }},
	    {"SetRowCount/SetColumnCount", [&] { grid.SetRowCount(6, 1); grid.SetColumnCount(4, 1); },
	     [&] { return grid.GetRowCount() == 6 && grid.GetColumnCount() == 4; }},
	    {"SetRows/SetCols", [&] { grid.SetRows(7); grid.SetCols(5); },
	     [&] { return grid.GetRows() == 7 && grid.GetCols() == 5; }},
	    {"SetFiexedRows/SetFixedCols", [&] { grid.SetFiexedRows(1); grid.SetFixedCols(1); },
	     [&] { return grid.GetFixedRowCount() == 1 && grid.GetFixedColumnCount() == 1; }},
	    {"SetRowHeight 0 hides", [&] { grid.SetRowHeightAll(20); grid.SetRowHeight(5, 0); },
	     [&] { return grid.GetRowHeight(5) == 0 && grid.GetRowHeight(4) == 20; }},
	    {"SetColumnWidth", [&] { grid.SetColumnWidthAll(60); grid.SetColumnWidth(1, 120); },
	     [&] { return grid.GetColumnWidth(1) == 120 && grid.GetColumnWidth(2) == 60; }},
	    {"DeleteRow", [&] { grid.DeleteRow(6); }, [&] { return grid.GetRowCount() == 6; }},
	    {"SetMergeCol", [&] { grid.SetMergeCol(1, 1, 2, 1); },
	     [&] { return grid.GetCellMergeHead(1, 2) == CCellID(1, 1) && grid.GetCellMergeTail(1, 1) == CCellID(1, 2); }},
	    {"SetMergeRow", [&] { grid.SetMergeRow(2, 3, 0, 1); },
	     [&] { return grid.GetCellMergeHead(3, 0) == CCellID(2, 0); }},
	    {"switches", [&] {
	         grid.SetEditable(TRUE); grid.SetListMode(FALSE); grid.EnableDragAndDrop(TRUE);
	         grid.EnableInsertRow(FALSE); grid.EnableInsertCol(FALSE); grid.EnableReturnPass(1, 1);
	         grid.EnableTitleTips(FALSE); grid.SetRowResize(FALSE); grid.SetColumnResize(FALSE);
	         grid.SetGridLines(3); grid.SetHeaderSort(FALSE); grid.SetRedraw(1, 1);
	         grid.SetTextBkColor(RGB(225, 250, 250)); grid.SetFixedBkColor(RGB(200, 200, 200)); },
	     [&] {
	         return grid.IsEditable() && grid.GetDragAndDrop() && !grid.IsInsertCol() && grid.IsReturnPass() &&
	                grid.IsReturnPassRight() && !grid.GetRowResize() && !grid.GetColumnResize() &&
	                grid.GetTextBkColor() == RGB(225, 250, 250) && grid.GetFixedBkColor() == RGB(200, 200, 200);
	     }},
	    {"InputXvGridTitle across", [&] { InputXvGridTitle(&grid, titles, 3, 0, TRUE); },
	     [&] { return grid.GetTextMatrix(0, 1) == "값" && grid.GetColumnWidth(1) == 90; }},
	    {"SetGridData in the column's format", [&] { SetGridData(&grid, titles, 2, 1, 2.5); },
	     [&] { return grid.GetTextMatrix(2, 1) == "2.500"; }},
	    {"SetTextMatrix with a format", [&] { grid.SetTextMatrix(3, 2, "%.lf", 12.4, 1, 0); },
	     [&] { return grid.GetTextMatrix(3, 2) == "12"; }},
	    {"SetItemText, GetTextMatrixDouble/Long", [&] { grid.SetItemText(4, 2, "2.9"); },
	     [&] { return grid.GetTextMatrixDouble(4, 2) == 2.9 && grid.GetTextMatrixLong(4, 2) == 2; }},
	    {"a text that is no number reads as 0", [&] { grid.SetTextMatrix(4, 3, "없음"); },
	     [&] { return grid.GetTextMatrixDouble(4, 3) == 0.0 && grid.GetTextMatrixLong(4, 3) == 0; }},
	    {"SetCellType 1, 3, 9, 16", [&] {
	         grid.SetCellType(1, 3, GVET_LIST); grid.SetCellType(2, 3, GVET_NOEDIT);
	         grid.SetCellType(3, 3, GVET_CHECK); grid.SetCellType(4, 1, GVET_BUTTON); },
	     [&] {
	         return grid.GetCellType(1, 3) == 1 && grid.GetCellType(2, 3) == 3 && grid.GetCellType(3, 3) == 9 &&
	                grid.GetCellType(4, 1) == 16 && !grid.IsCellEditable(2, 3);
	     }},
	    {"SetComboString", [&] { grid.SetComboString(items); },
	     [&] { return grid.GetComboString().GetSize() == 2 && grid.GetComboString()[1] == "적용안함"; }},
	    {"SetCellFixType 2", [&] { grid.SetCellFixType(2, 2, GVFT_LABEL); },
	     [&] { return grid.GetCellFixType(2, 2) == 2; }},
	    {"SetItemState 8 locks", [&] { grid.SetItemState(3, 1, GVIS_READONLY); },
	     [&] { return (grid.GetItemState(3, 1) & GVIS_READONLY) != 0 && !grid.IsCellEditable(3, 1); }},
	    {"SetItemBkColour", [&] { grid.SetItemBkColour(3, 1, RGB(255, 242, 200)); },
	     [&] { return grid.GetItemBkColour(3, 1) == RGB(255, 242, 200); }},
	    {"SetItemFormat multi-line heading", [&] { grid.SetItemFormat(0, 2, DT_GRID_MULTILINE_HEADING); },
	     [&] { return grid.GetItemFormat(0, 2) == DT_GRID_MULTILINE_HEADING; }},
	    {"SetCheck/IsCheck", [&] { grid.SetCheck(3, 3, TRUE, -1, -1); }, [&] { return grid.IsCheck(3, 3) != FALSE; }},
	    {"SetUserComboDialog", [&] { grid.SetUserComboDialog(4, 3, &popup); },
	     [&] { return grid.GetUserComboDialog(4, 3) == &popup; }},
	    {"SetFocusCell/GetFocusCell", [&] { grid.SetFocusCell(2, 1, 1); },
	     [&] { return grid.GetFocusCell() == CCellID(2, 1); }},
	    {"GetSelectedCellRange", [&] { grid.SetSelectedRange(1, 1, 2, 2); },
	     [&] { return grid.GetSelectedCellRange().InRange(2, 2) != FALSE; }},
	    {"ResetSelection", [&] { grid.ResetSelection(); },
	     [&] { return !grid.GetSelectedCellRange().IsValid(); }},
	    {"ResetAttrib", [&] { grid.ResetAttrib(); },
	     [&] { return grid.GetCellType(1, 3) == GVET_EDIT && grid.GetItemBkColour(3, 1) == CLR_DEFAULT; }},
	    {"DeleteAllItems", [&] { grid.DeleteAllItems(); }, [&] { return grid.GetRowCount() == 0; }},
	};
	// EXPECT is used so that a step that fails is reported by name and the later ones still run.
	for (const Op& op : ops)
	{
		op.run();
		EXPECT_TRUE(op.holds()) << op.name;
	}
}

// The notifications the settings pages hear, each from its gesture.
TEST_F(GridTest, EveryNotificationOfTheSettingsPagesComesFromItsGesture)
{
	// A gesture and the notification that must be among those it causes.
	struct Gesture
	{
		const char* name;
		std::function<void()> run;
		int nCode;
	};
	// The switch is needed for the three column gestures; without it the menu calls do nothing.
	g().EnableInsertCol(TRUE);
	g().SetCellType(3, 3, GVET_BUTTON);
	// Order matters here too. The first edit is in row 1, the click at (2,2) then changes the row,
	// and the one at (2,3) moves the focus within it. The column gestures come last because they
	// shift the cells to their right.
	const std::vector<Gesture> gestures = {
	    {"edit ended with a change", [&] { g().EditCell(1, 1, "9", true); g().EndEdit(TRUE); }, GVN_CELL_CHANGED_DATA},
	    {"focus to another row", [&] { MouseAt(2, 2); }, GVN_ROW_CHANGED},
	    {"focus moved", [&] { MouseAt(2, 3); }, LVN_ITEMCHANGED},
	    {"click", [&] { MouseAt(1, 2); }, GVN_CELL_CLICK},
	    {"button pressed", [&] { MouseAt(3, 3); }, GVN_BUTTON_PRESSED},
	    {"column inserted", [&] { g().InsertColumnByMenu(2, TRUE); }, GVN_COLUMN_INSERTED},
	    {"before a column goes", [&] { g().DeleteColumnByMenu(2, TRUE); }, GVN_COLUMN_DELETING},
	    {"after a column went", [&] { g().DeleteColumnByMenu(2, TRUE); }, GVN_COLUMN_DELETED},
	};
	for (const Gesture& ge : gestures)
	{
		// Cleared for each gesture, so a code found afterwards can't come from an earlier one. It
		// may stand anywhere in the list, since one gesture can cause several notes.
		dlg.m_notes.clear();
		ge.run();
		const std::vector<int> codes = Codes();
		EXPECT_NE(std::find(codes.begin(), codes.end(), ge.nCode), codes.end()) << ge.name;
	}
	// The 16-bit form of the focus notification is the 65435 older texts give.
	EXPECT_EQ(LVN_ITEMCHANGED & 0xFFFF, 65435);
}

TEST_F(GridTest, ValidColumnsOfARowCountUpToTheFirstEmptyCell)
{
	g().SetColumnCount(6);
	const int nCols = g().GetColumnCount();
	for (int c = 0; c < nCols; ++c)
		g().SetTextMatrix(2, c, c < 3 ? "x" : "");
	// The result is a number of columns counted from the start column, not an index: columns 0 to
	// 2 have texts, which gives 3 from column 0 and 2 from column 1.
	EXPECT_EQ(g().GetValidCol(2, 0), 3);
	EXPECT_EQ(g().GetValidCol(2, 1), 2);
	// A text after the gap is not counted; rows outside the grid have none.
	g().SetTextMatrix(2, nCols - 1, "y");
	EXPECT_EQ(g().GetValidCol(2, 0), 3);
	// An empty start cell ends the count at once, whatever follows it.
	g().SetTextMatrix(2, 0, "");
	EXPECT_EQ(g().GetValidCol(2, 0), 0);
	EXPECT_EQ(g().GetValidCol(-1, 0), 0);
	EXPECT_EQ(g().GetValidCol(g().GetRowCount(), 0), 0);
}

// Merges that deleted rows or columns left reaching past the edge are cut
// back when the grid is sized again, growing or not; merges inside the grid
// keep their extent however far it grows.
TEST(GridMergeResize, MergesPastTheEdgeAreCutBackAndInsideOnesKept)
{
	// A case changes a fresh grid and names the head and the tail the merge must have afterwards.
	struct Case
	{
		const char* name;
		std::function<void(CGridCtrl&)> run;
		CCellID head, tail;
	};
	const Case cases[] = {
	    {"rows deleted under a merge, grid grown by one",
	     [](CGridCtrl& g) {
		     // The merge covers rows 3 to 5. Two deletions leave 4 rows, and growing to 5 makes
		     // row 4 the last one, so the merge must end there and not at its old row 5.
		     g.SetMergeRow(3, 5, 1);
		     g.DeleteRow(4);
		     g.DeleteRow(4);
		     g.SetRowCount(5);
	     },
	     CCellID(3, 1), CCellID(4, 1)},
	    {"columns deleted under a merge, grid grown by one",
	     [](CGridCtrl& g) {
		     g.SetMergeCol(1, 3, 5);
		     g.DeleteColumn(4);
		     g.DeleteColumn(4);
		     g.SetColumnCount(5);
	     },
	     CCellID(1, 3), CCellID(1, 4)},
	    {"a heading merge kept as the grid grows by steps",
	     [](CGridCtrl& g) {
		     g.SetMergeRow(0, 1, 2);
		     g.SetMergeCol(0, 3, 5);
		     // Grows through 10, 30, 90, 270, 810 and 2430 rows. The merge over rows 0 and 1 must
		     // not stretch at any of these steps.
		     for (int n = 10; n <= 4000; n *= 3)
			     g.SetRowCount(n);
		     g.SetColumnCount(8);
	     },
	     CCellID(0, 2), CCellID(1, 2)},
	    {"a merge cut by a shrink stays cut when the grid grows again",
	     [](CGridCtrl& g) {
		     g.SetMergeRow(0, 5, 2);
		     // Cuts the merge from rows 0 to 5 down to rows 0 to 2. The old end must be forgotten,
		     // or it would come back with the 50 rows below.
		     g.SetRowCount(3);
		     g.SetRowCount(50);
	     },
	     CCellID(0, 2), CCellID(2, 2)},
	    {"rows inserted above a merge move it whole",
	     [](CGridCtrl& g) {
		     g.SetMergeCol(2, 1, 3);
		     // A row inserted at the top moves the block from row 2 to row 3 and leaves its
		     // columns as they were.
		     g.InsertRow("", 0);
		     g.SetRowCount(40);
	     },
	     CCellID(3, 1), CCellID(3, 3)},
	};
	for (const Case& k : cases)
	{
		// Each case starts from a new grid of 6 by 6, so no merge is left over from the one
		// before.
		CGridCtrl g(6, 6);
		k.run(g);
		EXPECT_EQ(g.GetCellMergeHead(k.head.row, k.head.col), k.head) << k.name;
		EXPECT_EQ(g.GetCellMergeTail(k.head.row, k.head.col), k.tail) << k.name;
		// A cell of the grown part is a cell of its own.
		const int r = g.GetRowCount() - 1, c = g.GetColumnCount() - 1;
		// Looks at the last cell of the grid, which must not have been drawn into a merge as the
		// grid changed size.
		EXPECT_EQ(g.GetCellMergeTail(r, c), CCellID(r, c)) << k.name;
	}
}

namespace
{
// Makes GetCell callable from the tests, so that they can compare the address of a cell and not
// just its contents.
class CCellGrid : public CGridCtrl
{
public:
	using CGridCtrl::CGridCtrl;
	using CGridCtrl::GetCell;
};
} // namespace

// Rows added or taken at the end, or inserted or deleted elsewhere, leave
// the other rows' cells where they are, with their texts and looks.
TEST(GridCells, OtherRowsKeepTheirCellsAsRowsComeAndGo)
{
	CCellGrid g(3, 4);
	g.SetTextMatrix(1, 2, "a", static_cast<int>(DT_LEFT));
	g.SetItemBkColour(1, 2, RGB(1, 2, 3));
	// The address is kept across all the changes below. Growing to 5000 rows, inserting and
	// deleting must not move or rebuild a cell of another row.
	const CGridCell* pCell = g.GetCell(1, 2);
	g.SetRowCount(5000);
	g.InsertRow("x", 4);
	g.DeleteRow(3);
	// Leaves rows 0 and 1, so the watched row is now the last one and must survive the cut.
	g.SetRowCount(2);
	EXPECT_EQ(g.GetCell(1, 2), pCell);
	EXPECT_EQ(g.GetTextMatrix(1, 2), "a");
	EXPECT_EQ(g.GetItemFormat(1, 2), static_cast<UINT>(DT_LEFT));
	EXPECT_EQ(g.GetItemBkColour(1, 2), RGB(1, 2, 3));
	// Rows given back come empty.
	g.SetRowCount(5);
	EXPECT_EQ(g.GetTextMatrix(4, 2), "");
	EXPECT_EQ(g.GetItemBkColour(4, 2), CLR_DEFAULT);
}

// A row read at once gives the texts cell by cell reading gives, however
// long the vector handed in was; a row outside the grid reads empty.
TEST(GridCells, RowTextsAreTheCellTexts)
{
	CGridCtrl g(4, 3);
	g.SetTextMatrix(1, 0, "가");
	g.SetTextMatrix(1, 2, "1,234.5");
	g.SetMergeCol(2, 0, 2);
	g.SetTextMatrix(2, 0, "합계");
	// Longer than a row and full of old texts: the call has to cut it to 3 entries and overwrite
	// each, also for a row outside the grid.
	std::vector<CString> texts(7, CString("old"));
	// Runs from one row before the grid to one after it; rows 0 to 3 exist.
	for (int r = -1; r <= 4; ++r)
	{
		g.GetRowTexts(r, texts);
		// Fatal on purpose, as the loop below indexes three entries.
		ASSERT_EQ(texts.size(), 3u) << r;
		for (int c = 0; c < 3; ++c)
			EXPECT_EQ(texts[static_cast<size_t>(c)], g.GetTextMatrix(r, c)) << r << "," << c;
	}
}

// A row's background is every cell's background of that row and no other's.
TEST(GridCells, RowBackgroundColoursEachCellOfTheRow)
{
	CGridCtrl g(3, 4);
	EXPECT_TRUE(g.SetRowBkColour(1, RGB(9, 8, 7)));
	// Rows 3 and -1 lie just outside rows 0 to 2. The loop below also shows that the refused calls
	// coloured nothing.
	EXPECT_FALSE(g.SetRowBkColour(3, RGB(9, 8, 7)));
	EXPECT_FALSE(g.SetRowBkColour(-1, RGB(9, 8, 7)));
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 4; ++c)
			EXPECT_EQ(g.GetItemBkColour(r, c), r == 1 ? RGB(9, 8, 7) : CLR_DEFAULT) << r << "," << c;
}

// The rarer values of a cell (words, its own list, a link, a dialog) stay
// with it as rows come and go, read as their defaults on cells never given
// them, and the full reset clears them.
TEST(GridCells, RareValuesStayWithTheirCellAndResetClearsThem)
{
	CGridCtrl g(3, 3);
	long nValue = 2;
	CUserDialog dlg;
	g.SetCellWParam(1, 1, 11);
	g.SetCellLParam(1, 1, 22);
	g.SetCellComboList(1, 2, "가!나!다");
	// The linked value 2 picks the third item, which is the text expected further down.
	g.SetTextMatrixLink(1, 2, &nValue);
	g.SetUserComboDialog(2, 0, &dlg);
	g.SetRowCount(3000);
	// Every row moves down by one, so what was set on (1,1), (1,2) and (2,0) is now looked for on
	// (2,1), (2,2) and (3,0).
	g.InsertRow("", 0);
	EXPECT_EQ(g.GetCellWParam(2, 1), 11u);
	EXPECT_EQ(g.GetCellLParam(2, 1), 22);
	EXPECT_EQ(g.GetTextMatrix(2, 2), "다");
	EXPECT_EQ(g.GetUserComboDialog(3, 0), &dlg);
	EXPECT_EQ(g.GetCellWParam(0, 0), 0u);
	EXPECT_EQ(g.GetCellLParam(2999, 2), 0);
	EXPECT_EQ(g.GetUserComboDialog(0, 0), nullptr);
	// TRUE asks for the full reset, which also clears the words and the dialog of a cell.
	g.ResetAttrib(TRUE);
	EXPECT_EQ(g.GetCellWParam(2, 1), 0u);
	EXPECT_EQ(g.GetCellLParam(2, 1), 0);
	EXPECT_EQ(g.GetUserComboDialog(3, 0), nullptr);
}

// A grid scrolled into its middle paints in its window what a taller
// window of it paints there: the row cut by the window's bottom edge and a
// merge running out of it are drawn, whatever rows lie below.
TEST_F(GridTest, TheRowsAtTheWindowsBottomEdgeArePaintedAsInATallerWindow)
{
	g().SetRowCount(600);
	// SetUp has filled rows 0 to 4, so the texts go on from row 5 in the same form.
	for (int r = 5; r < 600; ++r)
		for (int c = 0; c < 4; ++c)
		{
			CString s;
			s.Format("%d,%d", r, c);
			g().SetTextMatrix(r, c, s);
		}
	QAbstractScrollArea* area = w();
	const int nRowHeight = g().GetRowHeight(100);
	// Sizes the window, scrolls down by 100 rows and paints the viewport. The first grab is there
	// for its effect on the scroll range: without it the new position could be cut to the old
	// range, which the check on the value would show.
	auto paintAt = [&](int nHeight) {
		area->resize(area->width(), nHeight);
		area->viewport()->grab();  // the scroll range follows the rows
		area->verticalScrollBar()->setValue(100 * nRowHeight);
		EXPECT_EQ(area->verticalScrollBar()->value(), 100 * nRowHeight);
		return area->viewport()->grab().toImage();
	};
	// The window's bottom edge cuts a row in half and a merge below it.
	const int nHeight = 12 * nRowHeight + nRowHeight / 2;
	// The height the scroll area needs beyond its viewport; it is added below so that the viewport
	// itself gets the height meant.
	const int nTop = area->height() - area->viewport()->height();
	// With the heading on top, row 111 begins 11 row heights down. The window ends at 12 and a
	// half, so the row after it is cut in half and the merge, which goes on to row 130, runs far
	// out of the window.
	g().SetMergeRow(100 + 11, 100 + 30, 2);
	const QImage small = paintAt(nHeight + nTop);
	const QImage tall = paintAt(nHeight + nTop + 5 * nRowHeight);
	// The taller picture must cover the smaller one, or the copy below would reach past its end.
	ASSERT_GE(tall.height(), small.height());
	// The scroll bar may come and go beside the columns: the cells are compared.
	const int nWidth = std::min(small.width(), tall.width());
	EXPECT_EQ(tall.copy(0, 0, nWidth, small.height()), small.copy(0, 0, nWidth, small.height()));
}
