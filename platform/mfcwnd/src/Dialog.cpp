#include <mfcwnd/Dialog.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <mfc/Exception.h>

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

// The widget of a dialog: its frame's close button asks the dialog.
class CDialogWidget : public QWidget
{
public:
	CDialogWidget(CDialog* pDlg, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_pDlg(pDlg) {}

protected:
	void closeEvent(QCloseEvent* e) override
	{
		e->ignore();
		if (AfxWndOfWidget(this) == m_pDlg)
			m_pDlg->OnFrameClose();
	}

private:
	CDialog* m_pDlg;
};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate)
{
	m_dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
}

CDialog::~CDialog()
{
	if (m_pLoop != nullptr)
		m_pLoop->quit();
	DestroyWindow();
}

HWND CDialog::CreateDialogWindow(CWnd* pParentWnd)
{
	const CDlgTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate);
	if (tmpl == nullptr)
		return nullptr;
	QWidget* parent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
	const bool child = ((tmpl->style & WS_CHILD) != 0 || m_bChildWindow) && parent != nullptr;
	Qt::WindowFlags flags = child ? Qt::Widget : Qt::Dialog;
	if (!child && !(tmpl->style & WS_CAPTION))
		flags |= Qt::FramelessWindowHint;
	auto* w = new CDialogWidget(this, child ? parent : nullptr, flags);
	if (!child && parent != nullptr)
		w->setAttribute(Qt::WA_DeleteOnClose, false);
	w->setFont(AfxDialogFont(tmpl->face, tmpl->pointSize));
	w->setWindowTitle(QStr(tmpl->caption));
	w->resize(AfxDialogUnitsToPixelsX(tmpl->cx), AfxDialogUnitsToPixelsY(tmpl->cy));
	w->setAutoFillBackground(true);
	m_dwStyle = child ? (tmpl->style | WS_CHILD) & ~WS_CAPTION : tmpl->style;
	AfxCreateTemplateControls(w, *tmpl);
	AttachOwned(w);
	return w;
}

INT_PTR CDialog::DoModal()
{
	if (m_hWnd != nullptr)
		return -1;
	m_bModal = true;
	m_nModalResult = -1;
	HWND h = CreateDialogWindow(m_pParentWnd);
	if (h == nullptr)
	{
		m_bModal = false;
		return -1;
	}
	h->setWindowModality(Qt::ApplicationModal);
	h->show();
	if (m_pParentWnd == nullptr || (m_dwStyle & WS_CHILD) == 0)
		CenterWindow();
	BOOL bFocusSet = FALSE;
	try
	{
		bFocusSet = !OnInitDialog();
	}
	catch (CException* e)
	{
		const CString text = e->GetErrorMessage();
		e->Delete();
		AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
	}
	(void)bFocusSet;
	if (m_nModalResult == -1 && m_hWnd != nullptr)
	{
		QEventLoop loop;
		m_pLoop = &loop;
		m_bInModalLoop = true;
		loop.exec();
		m_bInModalLoop = false;
		m_pLoop = nullptr;
	}
	DestroyWindow();
	m_bModal = false;
	return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
	if (m_hWnd != nullptr)
		return FALSE;
	m_nIDTemplate = nIDTemplate;
	if (pParentWnd != nullptr)
		m_pParentWnd = pParentWnd;
	m_bModal = false;
	m_nModalResult = -1;
	HWND h = CreateDialogWindow(m_pParentWnd);
	if (h == nullptr)
		return FALSE;
	const CDlgTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate);
	if (tmpl != nullptr && (tmpl->style & WS_VISIBLE))
		h->show();
	try
	{
		OnInitDialog();
	}
	catch (CException* e)
	{
		const CString text = e->GetErrorMessage();
		e->Delete();
		AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
	}
	return TRUE;
}

void CDialog::EndDialog(int nResult)
{
	m_nModalResult = nResult;
	if (m_bModal)
	{
		if (m_pLoop != nullptr)
			m_pLoop->quit();
	}
	else if (m_hWnd != nullptr)
		m_hWnd->hide();
}

BOOL CDialog::OnInitDialog()
{
	UpdateData(FALSE);
	return TRUE;
}

void CDialog::OnOK()
{
	if (!UpdateData(TRUE))
		return;
	EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnFrameClose() { SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
	if (CWnd::OnCommand(wParam, lParam))
		return TRUE;
	const UINT nID = LOWORD(wParam);
	if (HIWORD(wParam) != BN_CLICKED)
		return FALSE;
	if (nID == IDOK)
	{
		OnOK();
		return TRUE;
	}
	if (nID == IDCANCEL)
	{
		OnCancel();
		return TRUE;
	}
	return FALSE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
	CDataExchange dx(this, bSaveAndValidate);
	try
	{
		DoDataExchange(&dx);
	}
	catch (CUserException* e)
	{
		// The control has told the person already.
		e->Delete();
		return FALSE;
	}
	return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* pDX) { (void)pDX; }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) { return IsDialogMessage(pMsg); }

BOOL CDialog::IsDialogMessage(MSG* pMsg)
{
	if (pMsg->message != WM_KEYDOWN || m_hWnd == nullptr)
		return FALSE;
	QWidget* target = pMsg->hwnd;
	// Controls that want every key (the grid and its editor) keep them.
	for (QWidget* w = target; w != nullptr && w != m_hWnd; w = w->parentWidget())
		if (w->property("wantAllKeys").toBool())
			return FALSE;
	if (pMsg->wParam == VK_RETURN)
	{
		if (qobject_cast<QPlainTextEdit*>(target) || qobject_cast<QTextEdit*>(target))
			return FALSE;
		if (auto* c = qobject_cast<QComboBox*>(target); c && c->view() && c->view()->isVisible())
			return FALSE;
		if (auto* b = qobject_cast<QPushButton*>(target))
		{
			b->click();
			return TRUE;
		}
		SendMessage(WM_COMMAND, MAKELONG(m_nDefID, BN_CLICKED), 0);
		return TRUE;
	}
	if (pMsg->wParam == VK_ESCAPE)
	{
		SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		return TRUE;
	}
	return FALSE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
	if (pWndCtrl != nullptr)
		pWndCtrl->SetFocus();
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
	const CRect r = AfxMapDialogRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
	*lpRect = r;
}
