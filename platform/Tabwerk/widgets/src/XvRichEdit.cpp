#include <Tabwerk/XvRichEdit.h>

#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLRangeView.h>

#include <mfcwnd/QtText.h>

#include <mfc/File.h>

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QPointer>
#include <QTextEdit>

#include <memory>
#include <string>

BOOL AfxInitRichEdit() { return TRUE; }

namespace
{
QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

CRichRun TextRun(CString sText, COLORREF crColor)
{
	CRichRun run;
	run.sText = std::move(sText);
	run.crColor = crColor;
	return run;
}

// A range as an HTML table: the cells' texts, the merged cells spanning
// their rows and columns, the column widths (points to pixels) and a thin
// border round every cell.
QString RangeHtml(const CXLRangeView& v)
{
	QString html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse\">";
	for (int r = 0; r < v.m_nRows; ++r)
	{
		html += "<tr>";
		for (int c = 0; c < v.m_nCols; ++c)
		{
			int nRowSpan = 1, nColSpan = 1;
			bool bCovered = false;
			for (const CXLRect& m : v.m_Merges)
				if (m.Contains(r, c))
				{
					if (m.m_nRow1 == r && m.m_nCol1 == c)
					{
						nRowSpan = m.m_nRow2 - m.m_nRow1 + 1;
						nColSpan = m.m_nCol2 - m.m_nCol1 + 1;
					}
					else
						bCovered = true;
				}
			if (bCovered)
				continue;
			const int nWidth = c < (int)v.m_ColWidths.size() ? (int)(v.m_ColWidths[(size_t)c] * 96.0 / 72.0) : 64;
			const CXLRangeView::CCell& cell = v.At(r, c);
			html += QString("<td rowspan=\"%1\" colspan=\"%2\" width=\"%3\"%4>%5</td>")
			            .arg(nRowSpan)
			            .arg(nColSpan)
			            .arg(nWidth)
			            .arg(cell.m_bNumber ? " align=\"right\"" : "")
			            .arg(QString::fromStdString(cell.m_strText).toHtmlEscaped());
		}
		html += "</tr>";
	}
	return html + "</table>";
}
}

void CXvRichEdit::AddText(const char* lpszText, unsigned long crColor, long nFlags)
{
	(void)nFlags;
	{
		std::lock_guard<std::mutex> lock(m_mutex);
		m_runs.push_back(TextRun(CString(lpszText ? lpszText : ""), static_cast<COLORREF>(crColor)));
		m_bAllSelected = false;
	}
	Show();
}

void CXvRichEdit::AddMsg(CString strText, unsigned long crColor, int nParam1, int nParam2)
{
	(void)nParam1;
	(void)nParam2;
	AddText(strText, crColor, 0);
}

void CXvRichEdit::SetSel(long nStart, long nEnd)
{
	std::lock_guard<std::mutex> lock(m_mutex);
	m_bAllSelected = nStart == 0 && nEnd == -1;
}

void CXvRichEdit::ReplaceSel(LPCTSTR lpszText, BOOL bCanUndo)
{
	(void)bCanUndo;
	{
		std::lock_guard<std::mutex> lock(m_mutex);
		if (m_bAllSelected)
			m_runs.clear();
		m_bAllSelected = false;
		if (lpszText && *lpszText)
			m_runs.push_back(TextRun(CString(lpszText), 0));
	}
	Show();
}

void CXvRichEdit::SetReadOnly(BOOL bReadOnly)
{
	m_bReadOnly = bReadOnly;
	if (auto* t = qobject_cast<QTextEdit*>(m_hWnd))
		t->setReadOnly(bReadOnly);
}

COLORREF CXvRichEdit::SetBackgroundColor(BOOL bSysColor, COLORREF cr)
{
	const COLORREF old = m_crBack;
	m_crBack = bSysColor ? GetSysColor(COLOR_WINDOW) : cr;
	if (auto* t = qobject_cast<QTextEdit*>(m_hWnd))
	{
		QPalette pal = t->palette();
		pal.setColor(QPalette::Base, ToColor(m_crBack));
		t->setPalette(pal);
	}
	return old;
}

void CXvRichEdit::ScrollToTop()
{
	if (auto* t = qobject_cast<QTextEdit*>(m_hWnd))
	{
		t->moveCursor(QTextCursor::Start);
		t->verticalScrollBar()->setValue(0);
	}
}

long CXvRichEdit::AutoURLDetect(BOOL bEnable)
{
	m_bAutoURL = bEnable;
	if (auto* b = qobject_cast<QTextBrowser*>(m_hWnd))
		b->setOpenExternalLinks(bEnable);
	return 0;
}

BOOL CXvRichEdit::InsetExcelObjectFromClipBoard(CXLControl* pXL, long nRow1, long nCol1, long nRow2, long nCol2, BOOL bSheet)
{
	if (pXL == nullptr)
		return FALSE;
	auto pView = std::make_shared<CXLRangeView>();
	if (bSheet ? !pXL->GetSheetView(*pView) : !pXL->GetRangeView(nRow1, nCol1, nRow2, nCol2, *pView))
		return FALSE;
	CRichRun run;
	run.nKind = CRichRun::kPicture;
	run.nRow = bSheet ? 1 : nRow1;
	run.nCol = bSheet ? 1 : nCol1;
	run.nRows = pView->m_nRows;
	run.nCols = pView->m_nCols;
	run.pView = pView;
	{
		std::lock_guard<std::mutex> lock(m_mutex);
		m_runs.push_back(std::move(run));
		m_bAllSelected = false;
	}
	Show();
	return TRUE;
}

BOOL CXvRichEdit::InsetExcelObjectFromFile(CXLControl* pXL, int nUnused)
{
	(void)nUnused;
	return InsetExcelObjectFromClipBoard(pXL, 0, 0, 0, 0, TRUE);
}

CString CXvRichEdit::GetText() const
{
	std::lock_guard<std::mutex> lock(m_mutex);
	CString s;
	for (const CRichRun& r : m_runs)
		s += r.sText;
	return s;
}

std::vector<CRichRun> CXvRichEdit::GetRuns() const
{
	std::lock_guard<std::mutex> lock(m_mutex);
	return m_runs;
}

int CXvRichEdit::GetRunCount() const
{
	std::lock_guard<std::mutex> lock(m_mutex);
	return static_cast<int>(m_runs.size());
}

void CXvRichEdit::PreSubclassWindow()
{
	if (auto* t = qobject_cast<QTextEdit*>(m_hWnd))
		t->setReadOnly(m_bReadOnly);
	Show();
}

void CXvRichEdit::Show()
{
	if (m_hWnd == nullptr)
		return;
	// Writers may fill the text on a worker: the window follows on the GUI thread.
	if (!AfxIsGuiThread())
	{
		QPointer<QWidget> w(m_hWnd);
		AfxPostToGuiThread([this, w]() { if (w && m_hWnd == w) Show(); });
		return;
	}
	auto* t = qobject_cast<QTextEdit*>(m_hWnd);
	if (t == nullptr)
		return;
	const std::vector<CRichRun> runs = GetRuns();
	t->clear();
	QTextCursor c(t->document());
	for (const CRichRun& r : runs)
	{
		if (r.nKind == CRichRun::kPicture && r.pView)
		{
			c.insertHtml(RangeHtml(*r.pView));
			c.insertBlock();
			continue;
		}
		QTextCharFormat f;
		f.setForeground(ToColor(r.crColor));
		c.insertText(QStr(r.sText), f);
	}
}

// ---- result window ---------------------------------------------------------------------

namespace
{
// The text view with the file list above its text.
class CResultTextView : public QPlainTextEdit
{
public:
	CResultTextView()
	{
		m_pFiles = new QComboBox(this);
		m_pFiles->hide();
	}
	QComboBox* Files() const { return m_pFiles; }
	void ShowFiles(bool bShow)
	{
		m_pFiles->setVisible(bShow);
		setViewportMargins(0, bShow ? m_pFiles->sizeHint().height() : 0, 0, 0);
		Place();
	}

protected:
	void resizeEvent(QResizeEvent* e) override
	{
		QPlainTextEdit::resizeEvent(e);
		Place();
	}

private:
	void Place()
	{
		const QRect r = contentsRect();
		m_pFiles->setGeometry(r.left(), r.top(), r.width(), m_pFiles->sizeHint().height());
	}
	QComboBox* m_pFiles;
};

std::unique_ptr<CResultTextWnd>& TheResultWindow()
{
	static std::unique_ptr<CResultTextWnd> wnd;
	return wnd;
}
} // namespace

CResultTextWnd* CResultTextWnd::GetMyselfWindow() { return TheResultWindow().get(); }

void CResultTextWnd::CloseAll()
{
	if (TheResultWindow())
		TheResultWindow()->DestroyWindow();
	TheResultWindow().reset();
}

CResultTextWnd* CResultTextWnd::Open(LPCTSTR lpszPath)
{
	std::unique_ptr<CResultTextWnd>& wnd = TheResultWindow();
	if (!wnd || wnd->GetSafeHwnd() == nullptr)
	{
		wnd = std::make_unique<CResultTextWnd>();
		auto* view = new CResultTextView;
		CResultTextWnd* pWnd = wnd.get();
		QObject::connect(view->Files(), QOverload<int>::of(&QComboBox::activated), view,
		                 [pWnd](int i) { pWnd->ShowFile(i); });
		view->setReadOnly(true);
		view->setLineWrapMode(QPlainTextEdit::NoWrap);
		QFont font("NanumGothicCoding");
		font.setStyleHint(QFont::TypeWriter);
		// An even pixel size keeps a Hangul cell exactly two Latin cells wide.
		font.setPixelSize(14);
		view->setFont(font);
		view->resize(900, 600);
		wnd->AttachOwned(view);
	}
	// A window hidden since the last files starts a new list.
	if (!wnd->IsWindowVisible())
		wnd->m_arrFiles.RemoveAll();
	if (!wnd->Load(lpszPath))
		return nullptr;
	const CString szPath = lpszPath;
	BOOL bListed = FALSE;
	for (INT_PTR i = 0; i < wnd->m_arrFiles.GetSize() && !bListed; ++i)
		bListed = wnd->m_arrFiles[i] == szPath;
	if (!bListed)
		wnd->m_arrFiles.Add(szPath);
	wnd->UpdateFileList();
	wnd->ShowWindow(SW_SHOW);
	return wnd.get();
}

CResultTextWnd* CResultTextWnd::Open(const CStringArray& arrPaths)
{
	CResultTextWnd* pFirst = nullptr;
	for (INT_PTR i = arrPaths.GetSize() - 1; i >= 0; --i)
		if (CResultTextWnd* p = Open(arrPaths[i]))
			pFirst = p;
	if (pFirst == nullptr)
		return nullptr;
	// Listed in the order given, the first shown.
	for (INT_PTR i = 0; i < arrPaths.GetSize(); ++i)
		for (INT_PTR k = 0; k < pFirst->m_arrFiles.GetSize(); ++k)
			if (pFirst->m_arrFiles[k] == arrPaths[i])
			{
				pFirst->m_arrFiles.RemoveAt(k);
				break;
			}
	for (INT_PTR i = 0; i < arrPaths.GetSize(); ++i)
		pFirst->m_arrFiles.Add(arrPaths[i]);
	pFirst->UpdateFileList();
	return pFirst;
}

BOOL CResultTextWnd::ShowFile(int i)
{
	if (i < 0 || i >= m_arrFiles.GetSize())
		return FALSE;
	const BOOL bOk = Load(m_arrFiles[i]);
	UpdateFileList();
	return bOk;
}

void CResultTextWnd::UpdateFileList()
{
	auto* v = dynamic_cast<CResultTextView*>(m_hWnd);
	if (v == nullptr)
		return;
	QComboBox* pFiles = v->Files();
	pFiles->clear();
	int nCurrent = 0;
	for (INT_PTR i = 0; i < m_arrFiles.GetSize(); ++i)
	{
		pFiles->addItem(QStr(m_arrFiles[i]));
		if (m_arrFiles[i] == m_strPath)
			nCurrent = (int)i;
	}
	pFiles->setCurrentIndex(nCurrent);
	v->ShowFiles(m_arrFiles.GetSize() > 1);
}

BOOL CResultTextWnd::Load(LPCTSTR lpszPath)
{
	QFile f(QStr(lpszPath));
	if (!f.open(QIODevice::ReadOnly))
	{
		CString s;
		s.Format("결과 파일을 열 수 없습니다: %s", lpszPath ? lpszPath : "");
		AfxMessageBox(s, MB_OK | MB_ICONEXCLAMATION);
		return FALSE;
	}
	const QByteArray bytes = f.readAll();
	std::string utf8;
	// Listings are written in code page 949; a file already in UTF-8 is shown as it is.
	if (AfxIsValidUtf8(bytes.constData(), static_cast<size_t>(bytes.size())))
		utf8.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
	else
		AfxCp949ToUtf8(bytes.constData(), static_cast<size_t>(bytes.size()), utf8);
	QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
	text.replace("\r\n", "\n");
	m_strPath = lpszPath;
	if (auto* v = qobject_cast<QPlainTextEdit*>(m_hWnd))
	{
		v->setPlainText(text);
		v->setWindowTitle(QStr(lpszPath));
	}
	return TRUE;
}

CString CResultTextWnd::GetText() const
{
	auto* v = qobject_cast<QPlainTextEdit*>(m_hWnd);
	return v ? CStr(v->toPlainText()) : CString();
}
