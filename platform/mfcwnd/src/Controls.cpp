/*
 * Carries out control calls on the Qt widget behind m_hWnd. The button, edit, combo, list and
 * slider methods cast it to the Qt class they need, and when it is null or of another class they
 * change no widget and give back a fixed fallback value. Their state lives in the widget itself.
 * The progress bar differs: its members hold range, position and step, and Apply copies them to
 * the widget, on the GUI thread if the caller is on another one. The list box also asks CtlColor
 * for its colours after rows are added.
 */
#include <mfcwnd/Controls.h>

#include <mfcwnd/QtText.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QTextCursor>

#include <algorithm>

namespace
{
QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
} // namespace

// ---- CButton ---------------------------------------------------------------------

int CButton::GetCheck() const
{
	// QCheckBox goes first because it is a QAbstractButton too, and isChecked below could not tell
	// the partial state (2) from the others.
	if (auto* c = qobject_cast<QCheckBox*>(m_hWnd))
		return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0;
	if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd))
		return b->isChecked() ? 1 : 0;
	return 0;
}

void CButton::SetCheck(int nCheck)
{
	if (auto* c = qobject_cast<QCheckBox*>(m_hWnd); c && nCheck == 2)
	{
		// Tristate stays on after this call, so later clicks by the user also pass through the
		// partial state.
		c->setTristate(true);
		c->setCheckState(Qt::PartiallyChecked);
	}
	else if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd))
		b->setChecked(nCheck != 0);
}

void CButton::Click()
{
	// click() acts like a press by the user: it emits the button's signals, and a disabled button
	// ignores it.
	if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd))
		b->click();
}

// ---- CEdit -----------------------------------------------------------------------

void CEdit::SetSel(int nStart, int nEnd, BOOL bNoScroll)
{
	(void)bNoScroll;
	// For a line edit, 0 and -1 select everything, a negative start clears the selection, and a
	// negative end otherwise means the end of the text.
	if (auto* e = qobject_cast<QLineEdit*>(m_hWnd))
	{
		const int len = static_cast<int>(e->text().size());
		if (nStart == 0 && nEnd == -1)
			e->selectAll();
		else if (nStart < 0)
			e->deselect();
		else
		{
			const int end = nEnd < 0 ? len : std::min(nEnd, len);
			// Qt wants a start and a length, not two positions. With "hello", (1, 3) becomes start
			// 1, length 2, and (1, -1) becomes start 1, length 4. Clamping to len keeps both ends
			// inside the text.
			e->setSelection(std::min(nStart, len), end - std::min(nStart, len));
		}
	}
	else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd))
	{
		if (nStart == 0 && nEnd == -1)
			p->selectAll();
	}
}

void CEdit::GetSel(int& nStart, int& nEnd) const
{
	nStart = nEnd = 0;
	if (auto* e = qobject_cast<QLineEdit*>(m_hWnd))
	{
		// Without a selection both ends are the cursor position, so equal values mean an empty
		// selection.
		nStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
		nEnd = e->hasSelectedText() ? e->selectionEnd() : e->cursorPosition();
	}
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
	(void)bCanUndo;
	if (auto* e = qobject_cast<QLineEdit*>(m_hWnd))
		e->insert(QStr(lpszNewText));
	else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd))
		p->insertPlainText(QStr(lpszNewText));
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
	// QLineEdit and QPlainTextEdit share no base class with setReadOnly, so each is tried in turn;
	// FALSE tells the caller that neither matched.
	if (auto* e = qobject_cast<QLineEdit*>(m_hWnd))
		e->setReadOnly(bReadOnly);
	else if (auto* p = qobject_cast<QPlainTextEdit*>(m_hWnd))
		p->setReadOnly(bReadOnly);
	else
		return FALSE;
	return TRUE;
}

void CEdit::LimitText(int nChars)
{
	// Zero or a negative count lifts the limit back to 32767, QLineEdit's own default.
	if (auto* e = qobject_cast<QLineEdit*>(m_hWnd))
		e->setMaxLength(nChars > 0 ? nChars : 32767);
}

// ---- CComboBox -------------------------------------------------------------------

#define COMBO(ret)                               \
	auto* c = qobject_cast<QComboBox*>(m_hWnd); \
	if (c == nullptr)                            \
		return ret;

int CComboBox::AddString(LPCTSTR s)
{
	// COMBO declares c, the combo box behind m_hWnd, and leaves the method with the given value
	// when the cast fails. It ends in its own semicolon, so none follows it here.
	COMBO(-1)
	c->addItem(QStr(s));
	return c->count() - 1;
}
int CComboBox::InsertString(int nIndex, LPCTSTR s)
{
	// An index below 0 or past the end appends: with 3 items, both -1 and 7 insert at 3. The
	// position really used is returned.
	COMBO(-1)
	const int at = nIndex < 0 || nIndex > c->count() ? c->count() : nIndex;
	c->insertItem(at, QStr(s));
	return at;
}
int CComboBox::DeleteString(UINT nIndex)
{
	COMBO(-1)
	if (static_cast<int>(nIndex) >= c->count())
		return -1;
	c->removeItem(static_cast<int>(nIndex));
	// Success returns the number of items left, not the index removed.
	return c->count();
}
void CComboBox::ResetContent()
{
	COMBO()
	c->clear();
}
int CComboBox::GetCount() const
{
	COMBO(0)
	return c->count();
}
int CComboBox::GetCurSel() const
{
	COMBO(-1)
	return c->currentIndex();
}
int CComboBox::SetCurSel(int nSelect)
{
	COMBO(-1)
	if (nSelect < 0 || nSelect >= c->count())
	{
		// An index out of range clears the selection, so SetCurSel(-1) is the way to select
		// nothing.
		c->setCurrentIndex(-1);
		return -1;
	}
	c->setCurrentIndex(nSelect);
	return nSelect;
}
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
	// Emptied before the checks, so a bad index or a missing widget gives an empty string and not
	// the caller's old text. GetLBTextLen relies on this to return 0.
	rString.Empty();
	COMBO()
	if (nIndex >= 0 && nIndex < c->count())
		rString = CStr(c->itemText(nIndex));
}
int CComboBox::GetLBTextLen(int nIndex) const
{
	CString s;
	GetLBText(nIndex, s);
	return s.GetLength();
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR d)
{
	COMBO(-1)
	if (nIndex < 0 || nIndex >= c->count())
		return -1;
	// Stored as qulonglong in the item's user data; GetItemData must read the same type back. An
	// item that never had data reads as 0.
	c->setItemData(nIndex, QVariant::fromValue<qulonglong>(d));
	return 0;
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
	COMBO(0)
	return static_cast<DWORD_PTR>(c->itemData(nIndex).toULongLong());
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR s) const
{
	COMBO(-1)
	const QString q = QStr(s);
	// The search starts after nIndexStart and wraps round. With 5 items and a start of 2 it visits
	// 3, 4, then 0, 1, 2. A start of -1 covers the whole list in this first loop.
	for (int i = std::max(0, nIndexStart + 1); i < c->count(); ++i)
		if (c->itemText(i).compare(q, Qt::CaseInsensitive) == 0)
			return i;
	for (int i = 0; i <= nIndexStart && i < c->count(); ++i)
		if (c->itemText(i).compare(q, Qt::CaseInsensitive) == 0)
			return i;
	return -1;
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR s)
{
	// Matches on the beginning of an item, ignoring case, where FindStringExact needs the whole
	// text. The selection is left as it was when nothing matches.
	COMBO(-1)
	const QString q = QStr(s);
	for (int i = std::max(0, nStartAfter + 1); i < c->count(); ++i)
		if (c->itemText(i).startsWith(q, Qt::CaseInsensitive))
		{
			c->setCurrentIndex(i);
			return i;
		}
	return -1;
}
#undef COMBO

// ---- CListBox --------------------------------------------------------------------

#define LIST(ret)                                  \
	auto* l = qobject_cast<QListWidget*>(m_hWnd); \
	if (l == nullptr)                              \
		return ret;

int CListBox::AddString(LPCTSTR s)
{
	LIST(-1)
	l->addItem(QStr(s));
	// Must follow the insertion, since the colours are asked for by row index and the new row has
	// to exist. Each insertion walks the whole list again.
	RefreshColors();
	return l->count() - 1;
}
int CListBox::InsertString(int nIndex, LPCTSTR s)
{
	LIST(-1)
	const int at = nIndex < 0 || nIndex > l->count() ? l->count() : nIndex;
	l->insertItem(at, QStr(s));
	RefreshColors();
	return at;
}
int CListBox::DeleteString(UINT nIndex)
{
	LIST(-1)
	if (static_cast<int>(nIndex) >= l->count())
		return -1;
	// takeItem hands ownership of the row to the caller, so without the delete the item would
	// leak.
	delete l->takeItem(static_cast<int>(nIndex));
	return l->count();
}
void CListBox::ResetContent()
{
	LIST()
	l->clear();
}
int CListBox::GetCount() const
{
	LIST(0)
	return l->count();
}
int CListBox::GetCurSel() const
{
	LIST(-1)
	return l->currentRow();
}
int CListBox::SetCurSel(int nSelect)
{
	LIST(-1)
	if (nSelect < 0 || nSelect >= l->count())
	{
		l->setCurrentRow(-1);
		return -1;
	}
	l->setCurrentRow(nSelect);
	return nSelect;
}
void CListBox::GetText(int nIndex, CString& rString) const
{
	rString.Empty();
	LIST()
	if (QListWidgetItem* it = l->item(nIndex))
		rString = CStr(it->text());
}
int CListBox::SetItemData(int nIndex, DWORD_PTR d)
{
	LIST(-1)
	QListWidgetItem* it = l->item(nIndex);
	// QListWidget::item returns null for an index out of range, which serves as the bounds check.
	if (it == nullptr)
		return -1;
	// Qt::UserRole keeps the value apart from the row's text and colours; GetItemData reads the
	// same role.
	it->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(d));
	return 0;
}
DWORD_PTR CListBox::GetItemData(int nIndex) const
{
	LIST(0)
	QListWidgetItem* it = l->item(nIndex);
	return it ? static_cast<DWORD_PTR>(it->data(Qt::UserRole).toULongLong()) : 0;
}
// Works in two passes: colours for the whole list go into the palette, then colours for single
// rows are set on the items and override it.
void CListBox::RefreshColors()
{
	LIST()
	CDC dc;
	dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
	if (CBrush* pBrush = CtlColor(&dc, CTLCOLOR_LISTBOX))
	{
		QPalette pal = l->palette();
		pal.setColor(QPalette::Text, ToColor(dc.GetTextColor()));
		pal.setColor(QPalette::Base, ToColor(pBrush->GetColor()));
		l->setPalette(pal);
	}
	for (int i = 0; i < l->count(); ++i)
	{
		// Reset for each row, so that one row's colours cannot carry over to the next. Rows for
		// which CtlColor returns false keep the colours they have.
		COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
		COLORREF back = GetSysColor(COLOR_WINDOW);
		if (CtlColor(i, text, back))
		{
			l->item(i)->setForeground(ToColor(text));
			l->item(i)->setBackground(ToColor(back));
		}
	}
}
#undef LIST

// ---- CSliderCtrl -----------------------------------------------------------------

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL)
{
	if (auto* s = qobject_cast<QSlider*>(m_hWnd))
		s->setRange(nMin, nMax);
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL)
{
	if (auto* s = qobject_cast<QSlider*>(m_hWnd))
		s->setMinimum(nMin);
}
void CSliderCtrl::SetRangeMax(int nMax, BOOL)
{
	if (auto* s = qobject_cast<QSlider*>(m_hWnd))
		s->setMaximum(nMax);
}
int CSliderCtrl::GetRangeMin() const
{
	auto* s = qobject_cast<QSlider*>(m_hWnd);
	return s ? s->minimum() : 0;
}
int CSliderCtrl::GetRangeMax() const
{
	auto* s = qobject_cast<QSlider*>(m_hWnd);
	return s ? s->maximum() : 0;
}
void CSliderCtrl::SetPos(int nPos)
{
	if (auto* s = qobject_cast<QSlider*>(m_hWnd))
	{
		const QSignalBlocker block(s); // as the class library: no scroll message for a program's move
		// The blocker ends with this scope, so moves by the user signal again afterwards.
		s->setValue(nPos);
	}
}
int CSliderCtrl::GetPos() const
{
	auto* s = qobject_cast<QSlider*>(m_hWnd);
	return s ? s->value() : 0;
}
void CSliderCtrl::SetTicFreq(int nFreq)
{
	if (auto* s = qobject_cast<QSlider*>(m_hWnd))
	{
		s->setTickInterval(nFreq);
		// QSlider draws no ticks by default, so the interval alone would show nothing.
		s->setTickPosition(QSlider::TicksBelow);
	}
}
void CSliderCtrl::SetPageSize(int nSize)
{
	if (auto* s = qobject_cast<QSlider*>(m_hWnd))
		s->setPageStep(nSize);
}

// ---- CProgressCtrl ---------------------------------------------------------------

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
	// Fails if this object already has a widget or the parent has none to hold the bar.
	if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
		return FALSE;
	auto* bar = new QProgressBar(pParentWnd->GetSafeHwnd());
	bar->setTextVisible(false);
	bar->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
	bar->setProperty("dlgCtrlId", static_cast<int>(nID));
	m_dwStyle = dwStyle;
	// Attach before Apply, which returns at once while m_hWnd is null. Showing the bar comes last,
	// so it first appears with its range and position set.
	AttachOwned(bar);
	Apply();
	bar->setVisible((dwStyle & WS_VISIBLE) != 0);
	return TRUE;
}

// Sends the stored range and position to the widget. The lambda copies the numbers and never uses
// this, so a posted call still works after the control object is gone.
void CProgressCtrl::Apply()
{
	if (m_hWnd == nullptr)
		return;
	const int lo = m_nLower, hi = m_nUpper, pos = m_nPos;
	// The QPointer turns null if the widget is destroyed before a posted call runs; the cast then
	// fails and nothing happens.
	QPointer<QWidget> guard(m_hWnd);
	auto apply = [guard, lo, hi, pos]() {
		if (auto* b = qobject_cast<QProgressBar*>(guard.data()))
		{
			// The bounds may be stored in reverse order, as 100 and 0, and std::clamp needs the
			// lower one first.
			b->setRange(std::min(lo, hi), std::max(lo, hi));
			b->setValue(std::clamp(pos, std::min(lo, hi), std::max(lo, hi)));
		}
	};
	if (AfxIsGuiThread())
		apply();
	else
		AfxPostToGuiThread(apply);
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
	// m_nPos keeps its value here; Apply clamps only what the bar shows.
	m_nLower = nLower;
	m_nUpper = nUpper;
	Apply();
}
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
	nLower = m_nLower;
	nUpper = m_nUpper;
}
int CProgressCtrl::SetPos(int nPos)
{
	const int old = m_nPos;
	// With a range of 0 to 100, SetPos(150) stores 100. The return value is the position before
	// the call.
	m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
	Apply();
	return old;
}
// Answers from the member, because the widget may still be waiting for a posted update.
int CProgressCtrl::GetPos() const { return m_nPos; }
int CProgressCtrl::OffsetPos(int nPos) { return SetPos(m_nPos + nPos); }
int CProgressCtrl::SetStep(int nStep)
{
	const int old = m_nStep;
	m_nStep = nStep;
	return old;
}
int CProgressCtrl::StepIt()
{
	// The bar wraps to its start when a step passes the end.
	const int old = m_nPos;
	// With a range of 0 to 100 and a step of 10, 95 gives 105, which wraps to 5. Landing exactly
	// on 100 does not wrap.
	int next = m_nPos + m_nStep;
	if (next > std::max(m_nLower, m_nUpper))
		next = std::min(m_nLower, m_nUpper) + (next - std::max(m_nLower, m_nUpper));
	m_nPos = next;
	Apply();
	return old;
}
