// The input step base: the opening sequence, the buttons, the delayed
// redraw, focus items and the keys every step shares.
#include "EntravoTestApp.h"

#include "Entravo/framework/StepTemplate.h"

#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/DataExchange.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{
// A step that writes down the order of its operations.
class CTraceStep : public CGeneralBaseDlg
{
public:
	enum { IDD = 12990 };
	explicit CTraceStep(bool bGrid13742Only = false) : CGeneralBaseDlg(bGrid13742Only ? IDD + 1 : IDD), m_bOnly(bGrid13742Only)
	{
		AfxRegisterStepTemplate(IDD, "시험", 200, 120,
		                        {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 180, 60, WS_TABSTOP},
		                         {1001, "EDITTEXT", "", 7, 80, 60, 12, WS_TABSTOP},
		                         {1002, "EDITTEXT", "", 80, 80, 60, 12, WS_TABSTOP}});
		AfxRegisterStepTemplate(IDD + 1, "시험", 200, 120,
		                        {{IDC_GRID_N, "MFCGridCtrl", "", 7, 7, 180, 60, WS_TABSTOP}});
	}
	void DoDataExchange(CDataExchange* pDX) override
	{
		CGeneralBaseDlg::DoDataExchange(pDX);
		DDX_GridControl(pDX, m_bOnly ? IDC_GRID_N : IDC_GRID, m_Grid);
		if (!pDX->m_bSaveAndValidate)
			return;
		m_trace += "U";
	}
	void OnPreInitDialog() override
	{
		m_Grid.SetRowCount(3);
		m_Grid.SetColumnCount(3);
		m_Grid.SetFixedRowCount(1);
		m_Grid.SetFixedColumnCount(1);
		m_Grid.SetTextMatrix(0, 1, "L1");
		m_Grid.SetTextMatrix(0, 2, "H");
	}
	void SetDataDefault() override { m_trace += "D"; }
	void SetDataInit() override { m_trace += "I"; }
	void SetDataSave() override { m_trace += "S"; }
	void SetDataBx() override { m_trace += "B"; }
	void DrawInputDavaroView(BOOL bZoom) override { m_trace += bZoom ? "Z" : "R"; }
	std::string m_trace;
	CGridCtrl m_Grid;
	bool m_bOnly;
};

class GeneralBaseDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		AfxClearRecordedMessages();
	}
	void TearDown() override { AfxSetMessageBoxHandler(nullptr); }
};

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
	QTest::keyClick(w, (Qt::Key)key, mods);
}
}

TEST_F(GeneralBaseDlgTest, OpeningRunsDefaultsOnlyBeforeTheFirstVisit)
{
	CTraceStep step;
	EXPECT_EQ(step.GetTabCount(), 1);
	EXPECT_STREQ((LPCTSTR)step.GetTabTitle(0), "입력");
	EXPECT_EQ(step.GetDrawScaleDim(), 100.0);
	EXPECT_EQ(step.GetMenuID(), (UINT)-1);
	ASSERT_NE(step.CreateWindow(nullptr), nullptr);
	EXPECT_EQ(step.GetWindow(), step.GetSafeHwnd());
	EXPECT_EQ(AfxWndOfWidget(step.GetWindow()), &step);
	EXPECT_EQ(step.m_trace, "DIBZ");
	EXPECT_TRUE(step.IsUsedFlag());
	EXPECT_EQ(step.m_Grid.GetFocusCell(), CCellID(1, 1));
	step.DestroyWindow();
	step.m_trace.clear();
	step.CreateWindow(nullptr);
	EXPECT_EQ(step.m_trace, "IBZ") << "no defaults on the second opening";
}

TEST_F(GeneralBaseDlgTest, ButtonsCallTheStepOperationsInTheirOrder)
{
	CTraceStep step;
	step.CreateWindow(nullptr);
	struct Case
	{
		UINT nID;
		const char* trace;
	} cases[] = {
	    {IDC_BUTTON_APPLY, "USBIR"},
	    {IDC_BUTTON_RECOMMEND, "DBISR"},
	};
	for (const Case& c : cases)
	{
		step.m_trace.clear();
		step.SendMessage(WM_COMMAND, c.nID, 0);
		EXPECT_EQ(step.m_trace, c.trace) << c.nID;
	}
	// A cell edit of the main grid saves and redraws.
	step.m_trace.clear();
	NMHDR hdr;
	hdr.idFrom = IDC_GRID;
	hdr.code = GVN_CELL_CHANGED_DATA;
	step.SendMessage(WM_NOTIFY, IDC_GRID, (LPARAM)&hdr);
	EXPECT_EQ(step.m_trace, "SBR");

	// Next and Previous save and hand over to the manager.
	CGeneralBaseStd std(nullptr, nullptr);
	step.SetParentStd(&std);
	step.m_trace.clear();
	step.SendMessage(WM_COMMAND, IDC_BUTTON_NEXT, 0);
	EXPECT_EQ(step.m_trace, "USB");
	// The manager goes first here: the step's window must not tell it.
	step.DestroyWindow();
	step.SetParentStd(nullptr);
}

TEST_F(GeneralBaseDlgTest, DefaultsAskBeforeOverwriting)
{
	CTraceStep step;
	std::vector<std::pair<std::string, std::string>> boxes;
	AfxSetMessageBoxHandler([&](const CString& text, const CString& caption, UINT) {
		boxes.emplace_back((LPCTSTR)text, (LPCTSTR)caption);
		return IDNO;
	});
	EXPECT_FALSE(step.ContinueMsg());
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].first, "기존에 입력된 정보가 수정됩니다.\n계속 하시겠습니까 ?");
	EXPECT_EQ(boxes[0].second, "기본값");
}

TEST_F(GeneralBaseDlgTest, FiveRedrawRequestsWithinTheDelayDrawOnce)
{
	CTraceStep step;
	step.CreateWindow(nullptr);
	step.m_trace.clear();
	for (int i = 0; i < 5; ++i)
		step.RunTimerDraw(i == 4);
	EXPECT_EQ(step.m_trace, "");
	QElapsedTimer t;
	t.start();
	while (t.elapsed() < 1500 && step.m_trace.empty())
		QApplication::processEvents(QEventLoop::AllEvents, 50);
	QApplication::processEvents(QEventLoop::AllEvents, 100);
	EXPECT_EQ(step.m_trace, "Z") << "one redraw, with the last zoom flag";
}

TEST_F(GeneralBaseDlgTest, FocusItemsAreTheMainGridsColumnTitles)
{
	CTraceStep step;
	step.CreateWindow(nullptr);
	EXPECT_TRUE(step.IsFocusItem("H"));
	EXPECT_FALSE(step.IsFocusItem("X"));
	step.SetFocusItem("H");
	EXPECT_EQ(step.m_Grid.GetFocusCell(), CCellID(1, 2));

	// Only the second grid: no focus items, but a named column still takes the focus.
	CTraceStep other(true);
	other.CreateWindow(nullptr);
	EXPECT_FALSE(other.IsFocusItem("L1"));
	other.m_Grid.SetFocusCell(2, 2);
	other.SetFocusItem("L1");
	EXPECT_EQ(other.m_Grid.GetFocusCell(), CCellID(2, 1));
}

TEST_F(GeneralBaseDlgTest, EnterMovesOnEscapeIsIgnoredFunctionKeysGoToTheFrame)
{
	CStepFrameStub frame;
	CTraceStep step;
	QWidget* w = step.CreateWindow(nullptr);
	w->show();
	QApplication::setActiveWindow(w);
	auto* e1 = qobject_cast<QLineEdit*>(step.GetDlgItem(1001)->GetSafeHwnd());
	auto* e2 = qobject_cast<QLineEdit*>(step.GetDlgItem(1002)->GetSafeHwnd());
	ASSERT_TRUE(e1 && e2);
	e1->setFocus();
	step.m_trace.clear();
	Key(e1, Qt::Key_Return);
	EXPECT_TRUE(e2->hasFocus()) << "Enter moves to the next control";
	EXPECT_FALSE(w->isHidden());
	Key(e2, Qt::Key_Escape);
	EXPECT_FALSE(w->isHidden()) << "Escape does nothing";
	EXPECT_EQ(step.m_trace, "") << "nothing applied";
	Key(e2, Qt::Key_F3);
	Key(e2, Qt::Key_F4);
	Key(e2, Qt::Key_F5);
	Key(e2, Qt::Key_F6);
	EXPECT_EQ(frame.Commands(), (std::vector<UINT>{201u, 203u, 202u, 32853u}));

	// A click in an edit without the focus selects its whole text.
	e1->setText("12.5");
	QTest::mouseClick(e1, Qt::LeftButton);
	QApplication::processEvents();
	EXPECT_TRUE(e1->hasFocus());
	EXPECT_EQ(e1->selectedText(), "12.5");
}

namespace
{
// A step with the whole-view box and an edit; it records its commands.
class CBoxEditStep : public CGeneralBaseDlg
{
public:
	enum { IDD = 12993 };
	CBoxEditStep() : CGeneralBaseDlg(IDD)
	{
		AfxRegisterStepTemplate(IDD, "시험", 200, 60,
		                        {{IDC_CHECK_TOTALVIEW, "AUTOCHECKBOX", "전체보기 (Ctrl-G)", 7, 7, 100, 12, WS_TABSTOP},
		                         {1001, "EDITTEXT", "", 7, 25, 60, 12, WS_TABSTOP}});
	}
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		if (message == WM_COMMAND && wParam == IDC_CHECK_TOTALVIEW)
			++m_nCommands;
		return CGeneralBaseDlg::SendMessage(message, wParam, lParam);
	}
	int m_nCommands = 0;
};
}

TEST_F(GeneralBaseDlgTest, CtrlKeypad7InAnEditTogglesTheWholeViewBoxOnce)
{
	CBoxEditStep step;
	QWidget* w = step.CreateWindow(nullptr);
	w->show();
	auto* pEdit = qobject_cast<QLineEdit*>(step.GetDlgItem(1001)->GetSafeHwnd());
	ASSERT_NE(pEdit, nullptr);
	pEdit->setFocus();
	Key(pEdit, Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier);
	EXPECT_EQ(step.IsDlgButtonChecked(IDC_CHECK_TOTALVIEW), 1u);
	EXPECT_EQ(step.m_nCommands, 1);
	EXPECT_EQ(pEdit->text(), "") << "the key types nothing";
	// The 7 of the main keys is no shortcut.
	Key(pEdit, Qt::Key_7, Qt::ControlModifier);
	EXPECT_EQ(step.IsDlgButtonChecked(IDC_CHECK_TOTALVIEW), 1u);
	EXPECT_EQ(step.m_nCommands, 1);
	Key(step.GetDlgItem(IDC_CHECK_TOTALVIEW)->GetSafeHwnd(), Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier);
	EXPECT_EQ(step.IsDlgButtonChecked(IDC_CHECK_TOTALVIEW), 0u);
	EXPECT_EQ(step.m_nCommands, 2);
}

// The common set-up of an input grid: the flags and size every step starts
// from, the cells' looks reset unless the caller keeps them.
TEST_F(GeneralBaseDlgTest, InputGridSetUpResetsTheCellLooksUnlessKept)
{
	const COLORREF kMark = RGB(1, 2, 3);
	for (const BOOL bReset : {TRUE, FALSE})
	{
		CGridCtrl g;
		g.SetRowCount(3);
		g.SetColumnCount(4);
		g.SetEditable(FALSE);
		g.SetListMode(TRUE);
		g.SetItemBkColour(1, 1, kMark);
		CGeneralBaseDlg::ResetInputGrid(g, 3, 4, 1, 2, bReset);
		EXPECT_TRUE(g.IsEditable());
		EXPECT_FALSE(g.GetListMode());
		EXPECT_TRUE(g.IsReturnPass());
		EXPECT_TRUE(g.IsReturnPassRight());
		EXPECT_EQ(g.GetRowCount(), 3);
		EXPECT_EQ(g.GetColumnCount(), 4);
		EXPECT_EQ(g.GetFixedRowCount(), 1);
		EXPECT_EQ(g.GetFixedColumnCount(), 2);
		if (bReset)
			EXPECT_NE(g.GetItemBkColour(1, 1), kMark);
		else
			EXPECT_EQ(g.GetItemBkColour(1, 1), kMark);
	}
}

// A cell edit fits the columns of the grid it came from; a grid that was
// not edited keeps its widths.
TEST_F(GeneralBaseDlgTest, ACellEditFitsOnlyTheEditedGrid)
{
	AfxRegisterStepTemplate(12998, "시험", 200, 150,
	                        {{IDC_GRID, "MFCGridCtrl", "", 7, 7, 180, 60, WS_TABSTOP},
	                         {IDC_GRID_N, "MFCGridCtrl", "", 7, 70, 180, 60, WS_TABSTOP}});
	struct CTwoGridStep : CGeneralBaseDlg
	{
		CTwoGridStep() : CGeneralBaseDlg(12998) {}
		void DoDataExchange(CDataExchange* pDX) override
		{
			CGeneralBaseDlg::DoDataExchange(pDX);
			DDX_GridControl(pDX, IDC_GRID, m_Grid);
			DDX_GridControl(pDX, IDC_GRID_N, m_GridN);
		}
		void OnPreInitDialog() override
		{
			for (CGridCtrl* g : {&m_Grid, &m_GridN})
			{
				g->SetRowCount(2);
				g->SetColumnCount(2);
				g->SetColumnWidthAll(20);
			}
		}
		CGridCtrl m_Grid;
		CGridCtrl m_GridN;
	} step;
	step.CreateWindow(nullptr);
	const CString kLong = "아주 긴 글자가 들어간 칸";
	step.m_Grid.SetTextMatrix(1, 1, kLong);
	step.m_GridN.SetTextMatrix(1, 1, kLong);
	NMHDR hdr;
	hdr.idFrom = IDC_GRID_N;
	hdr.code = GVN_CELL_CHANGED_DATA;
	step.SendMessage(WM_NOTIFY, IDC_GRID_N, (LPARAM)&hdr);
	EXPECT_GT(step.m_GridN.GetColumnWidth(1), 20);
	EXPECT_EQ(step.m_Grid.GetColumnWidth(1), 20);
	// Without a notification every grid is fitted.
	step.OnCellChangedData(nullptr, nullptr);
	EXPECT_GT(step.m_Grid.GetColumnWidth(1), 20);
}

// A template is registered once; a later registration replaces it only
// while it holds no more items than the caller allows (a placeholder).
TEST_F(GeneralBaseDlgTest, ATemplateIsRegisteredOnceUnlessItIsAPlaceholder)
{
	const UINT nIDD = 12994;
	AfxRegisterTemplateOnce(nIDD, "처음", 100, 50, {{1001, "EDITTEXT", "", 7, 7, 60, 12, WS_TABSTOP}});
	AfxRegisterTemplateOnce(nIDD, "다시", 120, 60, {});
	ASSERT_NE(AfxFindDialogTemplate(nIDD), nullptr);
	EXPECT_STREQ(AfxFindDialogTemplate(nIDD)->caption, "처음");
	EXPECT_EQ(AfxFindDialogTemplate(nIDD)->style, kPopupTemplateStyle);
	// One item is a placeholder for a caller that replaces up to one.
	AfxRegisterTemplateOnce(nIDD, "교체", 200, 80,
	                        {{1001, "EDITTEXT", "", 7, 7, 60, 12, WS_TABSTOP}, {1002, "EDITTEXT", "", 7, 27, 60, 12, 0}},
	                        WS_CHILD, 1);
	const CDlgTemplate* t = AfxFindDialogTemplate(nIDD);
	EXPECT_STREQ(t->caption, "교체");
	EXPECT_EQ(t->style, (DWORD)WS_CHILD);
	EXPECT_EQ(t->cx, 200);
	EXPECT_EQ(t->cy, 80);
	EXPECT_EQ(t->items.size(), 2u);
	// Two items are more than one: kept.
	AfxRegisterTemplateOnce(nIDD, "또", 10, 10, {}, WS_CHILD, 1);
	EXPECT_STREQ(AfxFindDialogTemplate(nIDD)->caption, "교체");
}
