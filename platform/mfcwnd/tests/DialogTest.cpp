#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Dialog.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/KeyRouter.h>

#include <mfc/Exception.h>

#include <gtest/gtest.h>

#include "TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <thread>
#include <vector>

namespace
{
void Key(QWidget* w, int key)
{
	QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &press);
	QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &release);
}

void Click(QWidget* w)
{
	const QPointF p(w->width() / 2.0, w->height() / 2.0);
	QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &press);
	QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &release);
}

// Shows the window and waits until it is the active one, so that focus works.
void Activate(QWidget* w)
{
	w->show();
	w->activateWindow();
	for (int i = 0; i < 100 && !w->isActiveWindow(); ++i)
	{
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
		w->activateWindow();
	}
}

// Records message boxes and answers them.
struct BoxRecorder
{
	explicit BoxRecorder(int answer = IDOK)
	{
		previous = AfxSetMessageBoxHandler([this, answer](const CString& t, const CString& c, UINT) {
			texts.push_back(t);
			captions.push_back(c);
			return answer;
		});
	}
	~BoxRecorder() { AfxSetMessageBoxHandler(previous); }
	AfxMessageBoxHandler previous;
	std::vector<CString> texts;
	std::vector<CString> captions;
};

enum
{
	IDD_SAMPLE = 9001,
	IDC_COUNT = 1001,
	IDC_LENGTH = 1002,
	IDC_NAME = 1003,
	IDC_SHOW = 1004,
	IDC_KIND0 = 1005,
	IDC_KIND1 = 1006,
	IDC_KIND2 = 1007,
	IDC_SOLVER = 1008,
	IDC_APPLY = 1009,
	IDC_OTHER0 = 1010,
	IDC_OTHER1 = 1011
};

void RegisterSample()
{
	CDlgTemplate t;
	t.nIDD = IDD_SAMPLE;
	t.caption = "시험 대화상자";
	t.cx = 200;
	t.cy = 150;
	t.items = {
	    {IDC_COUNT, "EDITTEXT", "", 10, 10, 60, 12, WS_TABSTOP},
	    {IDC_LENGTH, "EDITTEXT", "", 10, 26, 60, 12, WS_TABSTOP},
	    {IDC_NAME, "EDITTEXT", "", 10, 42, 60, 12, WS_TABSTOP},
	    {IDC_SHOW, "AUTOCHECKBOX", "절점 번호", 10, 58, 60, 10, WS_TABSTOP},
	    {IDC_KIND0, "AUTORADIOBUTTON", "하나", 10, 72, 40, 10, WS_GROUP | WS_TABSTOP},
	    {IDC_KIND1, "AUTORADIOBUTTON", "둘", 55, 72, 40, 10, 0},
	    {IDC_KIND2, "AUTORADIOBUTTON", "셋", 100, 72, 40, 10, 0},
	    {IDC_OTHER0, "AUTORADIOBUTTON", "가", 10, 86, 40, 10, WS_GROUP},
	    {IDC_OTHER1, "AUTORADIOBUTTON", "나", 55, 86, 40, 10, 0},
	    {IDC_SOLVER, "COMBOBOX", "", 10, 100, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {IDC_APPLY, "PUSHBUTTON", "적용", 100, 120, 40, 14, WS_TABSTOP},
	    {IDOK, "DEFPUSHBUTTON", "확인", 145, 120, 40, 14, WS_TABSTOP},
	};
	AfxRegisterDialogTemplate(t);
}

class CSampleDlg : public CDialog
{
public:
	CSampleDlg() : CDialog(IDD_SAMPLE) {}
	int m_nCount = 3;
	double m_dLength = 2.5;
	CString m_sName = "거더";
	int m_bShow = 1;
	int m_nKind = 1;
	int m_nOther = -1;
	int m_nSolver = 1;
	CComboBox m_ctlSolver;
	int m_nInit = 0, m_nDestroy = 0, m_nApply = 0, m_nTimer = 0;
	LRESULT m_lastParam = 0;
	static UINT s_nRegistered;

	BOOL OnInitDialog() override
	{
		++m_nInit;
		CDialog::OnInitDialog();
		return TRUE;
	}
	void DoDataExchange(CDataExchange* pDX) override
	{
		DDX_Control(pDX, IDC_SOLVER, m_ctlSolver);
		if (!pDX->m_bSaveAndValidate && m_ctlSolver.GetCount() == 0)
		{
			m_ctlSolver.AddString("SAP2000 Ver 7");
			m_ctlSolver.AddString("MIDAS Civil");
		}
		DDX_Text(pDX, IDC_COUNT, m_nCount);
		DDX_Text(pDX, IDC_LENGTH, m_dLength);
		DDX_Text(pDX, IDC_NAME, m_sName);
		DDX_Check(pDX, IDC_SHOW, m_bShow);
		DDX_Radio(pDX, IDC_KIND0, m_nKind);
		DDX_Radio(pDX, IDC_OTHER0, m_nOther);
		DDX_CBIndex(pDX, IDC_SOLVER, m_nSolver);
	}
	afx_msg void OnApply() { ++m_nApply; }
	afx_msg void OnThrow() { AfxThrowArchiveException(CArchiveException::badData, "a.vel"); }
	afx_msg LRESULT OnUser5(WPARAM w, LPARAM) { m_lastParam = static_cast<LRESULT>(w); return 77; }
	afx_msg LRESULT OnRegistered(WPARAM w, LPARAM) { m_lastParam = static_cast<LRESULT>(w) + 1000; return 1; }
	void OnTimer(UINT_PTR nID) override
	{
		if (nID == 100)
			++m_nTimer;
	}
	void OnDestroy() override { ++m_nDestroy; }

	DECLARE_MESSAGE_MAP()
};
UINT CSampleDlg::s_nRegistered = RegisterWindowMessage("VELMO_TEST_MESSAGE");

BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
	ON_BN_CLICKED(IDC_APPLY, &CSampleDlg::OnApply)
	ON_COMMAND(4242, &CSampleDlg::OnThrow)
	ON_MESSAGE(WM_USER + 5, &CSampleDlg::OnUser5)
	ON_REGISTERED_MESSAGE(CSampleDlg::s_nRegistered, &CSampleDlg::OnRegistered)
	ON_WM_TIMER()
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		App();
		RegisterSample();
	}
};

template <class T> T* Ctl(CWnd& dlg, int id) { return qobject_cast<T*>(dlg.GetDlgItem(id)->GetSafeHwnd()); }
} // namespace

TEST_F(DialogTest, ValuesGoToTheControlsAndBack)
{
	CSampleDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	dlg.ShowWindow(SW_SHOW);
	EXPECT_EQ(Ctl<QLineEdit>(dlg, IDC_COUNT)->text(), "3");
	EXPECT_EQ(Ctl<QLineEdit>(dlg, IDC_LENGTH)->text(), "2.5");
	EXPECT_EQ(Ctl<QLineEdit>(dlg, IDC_NAME)->text(), "거더");
	EXPECT_TRUE(Ctl<QCheckBox>(dlg, IDC_SHOW)->isChecked());
	EXPECT_TRUE(Ctl<QRadioButton>(dlg, IDC_KIND1)->isChecked());
	EXPECT_FALSE(Ctl<QRadioButton>(dlg, IDC_OTHER0)->isChecked());
	EXPECT_FALSE(Ctl<QRadioButton>(dlg, IDC_OTHER1)->isChecked());
	EXPECT_EQ(Ctl<QComboBox>(dlg, IDC_SOLVER)->currentText(), "MIDAS Civil");

	Ctl<QLineEdit>(dlg, IDC_COUNT)->setText(" 42 ");
	Ctl<QLineEdit>(dlg, IDC_LENGTH)->setText("0.125");
	Ctl<QLineEdit>(dlg, IDC_NAME)->setText("가로보");
	Click(Ctl<QCheckBox>(dlg, IDC_SHOW));
	Click(Ctl<QRadioButton>(dlg, IDC_KIND2));
	Click(Ctl<QRadioButton>(dlg, IDC_OTHER1));
	Ctl<QComboBox>(dlg, IDC_SOLVER)->setCurrentIndex(0);
	ASSERT_TRUE(dlg.UpdateData(TRUE));
	EXPECT_EQ(dlg.m_nCount, 42);
	EXPECT_DOUBLE_EQ(dlg.m_dLength, 0.125);
	EXPECT_EQ(dlg.m_sName, CString("가로보"));
	EXPECT_EQ(dlg.m_bShow, 0);
	// The radio groups are separate: a click in one leaves the other.
	EXPECT_EQ(dlg.m_nKind, 2);
	EXPECT_EQ(dlg.m_nOther, 1);
	EXPECT_EQ(dlg.m_nSolver, 0);
	dlg.DestroyWindow();
}

TEST_F(DialogTest, ANumberEditRefusesTextAndKeepsTheOldValue)
{
	BoxRecorder boxes;
	CSampleDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	Activate(dlg.GetSafeHwnd());
	Ctl<QLineEdit>(dlg, IDC_COUNT)->setText("7");
	Ctl<QLineEdit>(dlg, IDC_LENGTH)->setText("abc");
	Ctl<QLineEdit>(dlg, IDC_NAME)->setText("바뀜");
	EXPECT_FALSE(dlg.UpdateData(TRUE));
	ASSERT_EQ(boxes.texts.size(), 1u);
	EXPECT_EQ(boxes.texts[0], CString("숫자를 입력하십시오."));
	EXPECT_DOUBLE_EQ(dlg.m_dLength, 2.5);
	// The exchange stopped there: the controls before it were read, the
	// ones after it were not.
	EXPECT_EQ(dlg.m_nCount, 7);
	EXPECT_EQ(dlg.m_sName, CString("거더"));
	EXPECT_TRUE(Ctl<QLineEdit>(dlg, IDC_LENGTH)->hasFocus() ||
	            QApplication::focusWidget() == Ctl<QLineEdit>(dlg, IDC_LENGTH) ||
	            Ctl<QLineEdit>(dlg, IDC_LENGTH)->selectedText() == "abc");

	Ctl<QLineEdit>(dlg, IDC_LENGTH)->setText("1.5");
	Ctl<QLineEdit>(dlg, IDC_COUNT)->setText("12abc");
	EXPECT_FALSE(dlg.UpdateData(TRUE));
	EXPECT_EQ(boxes.texts.back(), CString("정수를 입력하십시오."));
	EXPECT_EQ(dlg.m_nCount, 7);
}

TEST_F(DialogTest, WindowIsMadeAndDestroyedManyTimes)
{
	CSampleDlg dlg;
	for (int i = 0; i < 5; ++i)
	{
		ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
		EXPECT_TRUE(dlg.GetDlgItem(IDC_COUNT) != nullptr);
		dlg.m_nCount = i;
		dlg.UpdateData(FALSE);
		EXPECT_EQ(Ctl<QLineEdit>(dlg, IDC_COUNT)->text(), QString::number(i));
		EXPECT_TRUE(dlg.DestroyWindow());
		EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
		EXPECT_EQ(dlg.GetDlgItem(IDC_COUNT), nullptr);
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
	EXPECT_EQ(dlg.m_nInit, 5);
	EXPECT_EQ(dlg.m_nDestroy, 5);
	EXPECT_FALSE(dlg.Create(4711)) << "no template of that id";
}

TEST_F(DialogTest, MessagesReachTheirHandlers)
{
	CSampleDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	Click(Ctl<QPushButton>(dlg, IDC_APPLY));
	EXPECT_EQ(dlg.m_nApply, 1);
	EXPECT_EQ(dlg.SendMessage(WM_USER + 5, 9, 0), 77);
	EXPECT_EQ(dlg.m_lastParam, 9);
	EXPECT_EQ(RegisterWindowMessage("VELMO_TEST_MESSAGE"), CSampleDlg::s_nRegistered);
	EXPECT_NE(RegisterWindowMessage("ANOTHER"), CSampleDlg::s_nRegistered);
	EXPECT_EQ(dlg.SendMessage(CSampleDlg::s_nRegistered, 3, 0), 1);
	EXPECT_EQ(dlg.m_lastParam, 1003);

	dlg.PostMessage(WM_USER + 5, 11, 0);
	EXPECT_EQ(dlg.m_lastParam, 1003) << "a posted message waits for the event loop";
	PumpMessages();
	EXPECT_EQ(dlg.m_lastParam, 11);

	// A worker's post arrives on the GUI thread.
	std::thread worker([&dlg]() { dlg.PostMessage(WM_USER + 5, 21, 0); });
	worker.join();
	PumpMessages();
	EXPECT_EQ(dlg.m_lastParam, 21);
	dlg.DestroyWindow();
}

TEST_F(DialogTest, AnExceptionOfAHandlerIsReportedAndTheWindowStays)
{
	BoxRecorder boxes;
	CSampleDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	dlg.SendMessage(WM_COMMAND, MAKELONG(4242, 0), 0);
	ASSERT_EQ(boxes.texts.size(), 1u);
	EXPECT_FALSE(boxes.texts[0].IsEmpty());
	EXPECT_TRUE(dlg.GetSafeHwnd() != nullptr);
	dlg.DestroyWindow();
}

TEST_F(DialogTest, TimersTickByTheirIds)
{
	CSampleDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	EXPECT_EQ(dlg.SetTimer(100, 1), 100u);
	QEventLoop loop;
	QTimer::singleShot(60, &loop, &QEventLoop::quit);
	loop.exec();
	EXPECT_GT(dlg.m_nTimer, 0);
	EXPECT_TRUE(dlg.KillTimer(100));
	EXPECT_FALSE(dlg.KillTimer(100));
	dlg.DestroyWindow();
}

TEST_F(DialogTest, MessageBoxGoesToTheHandlerWithItsCaption)
{
	BoxRecorder boxes(IDYES);
	CSampleDlg dlg;
	EXPECT_EQ(dlg.MessageBox("기존에 입력된 정보가 수정됩니다.\n계속 하시겠습니까 ?", "기본값", MB_YESNO | MB_ICONQUESTION), IDYES);
	ASSERT_EQ(boxes.captions.size(), 1u);
	EXPECT_EQ(boxes.captions[0], CString("기본값"));
}

// A plain popup: Enter closes with IDOK, Escape with IDCANCEL.
TEST_F(DialogTest, PopupClosesWithOkOnEnterAndCancelOnEscape)
{
	struct Case
	{
		int key;
		INT_PTR result;
	};
	for (const Case c : {Case{Qt::Key_Return, IDOK}, Case{Qt::Key_Escape, IDCANCEL}})
	{
		CSampleDlg dlg;
		QTimer::singleShot(0, [&dlg, c]() {
			QLineEdit* e = Ctl<QLineEdit>(dlg, IDC_NAME);
			e->setFocus();
			Key(e, c.key);
		});
		EXPECT_EQ(dlg.DoModal(), c.result);
		EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
	}
}

namespace
{
// A step: Enter moves to the next control, Escape is ignored.
class CStepDlg : public CSampleDlg
{
public:
	void OnOK() override
	{
		if (GetKeyState(VK_RETURN) < 0)
		{
			NextDlgCtrl();
			return;
		}
		CSampleDlg::OnOK();
	}
	void OnCancel() override
	{
		if (GetKeyState(VK_ESCAPE) < 0)
			return;
		CSampleDlg::OnCancel();
	}
};

// Turns Enter into Tab before the dialog manager sees it.
class CEnterIsTabDlg : public CSampleDlg
{
public:
	BOOL PreTranslateMessage(MSG* pMsg) override
	{
		m_seen.push_back(pMsg->hwnd);
		if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
			pMsg->wParam = VK_TAB;
		return CSampleDlg::PreTranslateMessage(pMsg);
	}
	std::vector<HWND> m_seen;
};
} // namespace

TEST_F(DialogTest, StepMovesTheFocusOnEnterAndIgnoresEscape)
{
	CStepDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	Activate(dlg.GetSafeHwnd());
	QLineEdit* count = Ctl<QLineEdit>(dlg, IDC_COUNT);
	count->setFocus();
	ASSERT_EQ(QApplication::focusWidget(), count);
	Key(count, Qt::Key_Return);
	EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(dlg, IDC_LENGTH));
	Key(QApplication::focusWidget(), Qt::Key_Escape);
	EXPECT_TRUE(dlg.IsWindowVisible());
	dlg.DestroyWindow();
}

TEST_F(DialogTest, PreTranslateMessageSeesTheControlAndMayChangeTheKey)
{
	CEnterIsTabDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	Activate(dlg.GetSafeHwnd());
	QLineEdit* count = Ctl<QLineEdit>(dlg, IDC_COUNT);
	count->setFocus();
	Key(count, Qt::Key_Return);
	ASSERT_FALSE(dlg.m_seen.empty());
	EXPECT_EQ(dlg.m_seen.front(), dlg.GetDlgItem(IDC_COUNT)->GetSafeHwnd());
	EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(dlg, IDC_LENGTH));
	EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter became Tab: the dialog stays";
	dlg.DestroyWindow();
}

TEST_F(DialogTest, TemplateUnitsBecomePixelsByTheFixedBaseUnits)
{
	// An option page with three grids side by side.
	CDlgTemplate t;
	t.nIDD = 3522;
	t.style = WS_CHILD;
	t.cx = 352;
	t.cy = 300;
	t.items = {{3800, "MFCGridCtrl", "", 0, 2, 175, 297, 0},
	           {3801, "MFCGridCtrl", "", 176, 2, 175, 147, 0},
	           {3802, "MFCGridCtrl", "", 176, 152, 175, 147, 0}};
	AfxRegisterDialogTemplate(t);
	CDialog parent(IDD_SAMPLE);
	ASSERT_TRUE(parent.Create(IDD_SAMPLE));
	CDialog page(3522);
	ASSERT_TRUE(page.Create(3522, &parent));
	EXPECT_EQ(page.GetSafeHwnd()->parentWidget(), parent.GetSafeHwnd());
	// 1.5 pixels per unit, edges rounded: (0, 3)-(263, 449) ...
	const struct
	{
		int id;
		QRect px;
	} expected[] = {{3800, QRect(QPoint(0, 3), QPoint(263 - 1, 449 - 1))},
	                {3801, QRect(QPoint(264, 3), QPoint(527 - 1, 224 - 1))},
	                {3802, QRect(QPoint(264, 228), QPoint(527 - 1, 449 - 1))}};
	for (const auto& e : expected)
		EXPECT_EQ(page.GetDlgItem(e.id)->GetSafeHwnd()->geometry(), e.px) << e.id;
	EXPECT_EQ(AfxMapFontFace("굴림"), CString("NanumGothic"));
	EXPECT_EQ(AfxMapFontFace("굴림체"), CString("NanumGothicCoding"));
	page.DestroyWindow();
	parent.DestroyWindow();
}

TEST_F(DialogTest, ChildDialogSitsAtAControlsCornerAndModelessCloseHides)
{
	CSampleDlg dlg;
	ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
	dlg.ShowWindow(SW_SHOW);
	CDlgTemplate t;
	t.nIDD = 9002;
	t.style = WS_CHILD;
	t.cx = 50;
	t.cy = 20;
	t.items = {{2001, "EDITTEXT", "", 0, 0, 40, 12, WS_TABSTOP}};
	AfxRegisterDialogTemplate(t);
	CDialog child(9002);
	ASSERT_TRUE(child.Create(9002, &dlg));
	CRect rc;
	dlg.GetDlgItem(IDC_NAME)->GetWindowRect(&rc);
	dlg.ScreenToClient(&rc);
	child.SetWindowPos(nullptr, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
	child.ShowWindow(SW_SHOW);
	EXPECT_EQ(child.GetSafeHwnd()->pos(), QPoint(rc.left, rc.top));
	EXPECT_EQ(child.GetSafeHwnd()->size(), QSize(AfxDialogUnitsToPixelsX(50), AfxDialogUnitsToPixelsY(20)));

	dlg.GetSafeHwnd()->close();
	EXPECT_FALSE(dlg.IsWindowVisible());
	EXPECT_TRUE(dlg.GetSafeHwnd() != nullptr) << "a modeless window's close only hides it";
	child.DestroyWindow();
	dlg.DestroyWindow();
}

TEST_F(DialogTest, SystemValuesAreFixed)
{
	EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
	EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
	EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
	EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(236, 233, 216));
	EXPECT_EQ(RGB(225, 250, 250), 0xFAFAE1u);
}

TEST_F(DialogTest, AViewOwnedByTheDialogTakesAControlsPlaceAndOutlivesTheWindow)
{
	CDlgTemplate t;
	t.nIDD = 9003;
	t.cx = 200;
	t.cy = 100;
	t.items = {{2101, "LTEXT", "", 10, 10, 100, 60, 0}};
	AfxRegisterDialogTemplate(t);
	struct CViewDlg : public CDialog
	{
		CViewDlg() : CDialog(9003) {}
		QWidget m_view; // a drawing view in the program
		void DoDataExchange(CDataExchange* pDX) override { DDX_DomControl(pDX, 2101, m_view); }
	} dlg;
	for (int i = 0; i < 2; ++i)
	{
		ASSERT_TRUE(dlg.Create(9003));
		EXPECT_EQ(dlg.m_view.parentWidget(), dlg.GetSafeHwnd());
		EXPECT_EQ(dlg.GetDlgItem(2101)->GetSafeHwnd(), &dlg.m_view);
		EXPECT_EQ(dlg.m_view.geometry(), QRect(15, 15, 150, 90));
		dlg.DestroyWindow();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		EXPECT_EQ(dlg.m_view.parentWidget(), nullptr);
	}
}
