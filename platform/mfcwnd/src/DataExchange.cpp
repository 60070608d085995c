#include <mfcwnd/DataExchange.h>

#include <mfcwnd/KeyRouter.h>
#include <mfcwnd/QtText.h>

#include <mfc/Exception.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QWidget>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace
{
const char* const kIntMessage = "정수를 입력하십시오.";
const char* const kNumberMessage = "숫자를 입력하십시오.";

bool OnlySpaces(const char* p)
{
	while (*p == ' ' || *p == '\t')
		++p;
	return *p == '\0';
}

// The text as one whole number (long long) or real (double), with blanks
// allowed around it.
template <class T> bool ParseNumber(const CString& text, T& out)
{
	const std::string s(static_cast<LPCTSTR>(text));
	const char* p = s.c_str();
	while (*p == ' ' || *p == '\t')
		++p;
	if (*p == '\0')
		return false;
	char* end = nullptr;
	errno = 0;
	if constexpr (std::is_integral_v<T>)
		out = std::strtoll(p, &end, 10);
	else
		out = std::strtod(p, &end);
	return errno == 0 && end != p && OnlySpaces(end);
}

CString ControlText(HWND h) { return CStr(AfxWidgetText(h)); }

template <class T> void TextInteger(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi, const char* fmt)
{
	HWND h = pDX->PrepareEditCtrl(nIDC);
	if (pDX->m_bSaveAndValidate)
	{
		long long v = 0;
		if (!ParseNumber(ControlText(h), v) || v < lo || v > hi)
		{
			AfxMessageBox(kIntMessage, MB_OK | MB_ICONEXCLAMATION);
			pDX->Fail();
		}
		value = static_cast<T>(v);
	}
	else
	{
		CString s;
		s.Format(fmt, value);
		AfxSetWidgetText(h, QStr(s));
	}
}

template <class T> void TextReal(CDataExchange* pDX, int nIDC, T& value, int digits)
{
	HWND h = pDX->PrepareEditCtrl(nIDC);
	if (pDX->m_bSaveAndValidate)
	{
		double v = 0;
		if (!ParseNumber(ControlText(h), v))
		{
			AfxMessageBox(kNumberMessage, MB_OK | MB_ICONEXCLAMATION);
			pDX->Fail();
		}
		value = static_cast<T>(v);
	}
	else
	{
		CString s;
		s.Format("%.*g", digits, static_cast<double>(value));
		AfxSetWidgetText(h, QStr(s));
	}
}
} // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
	CWnd* p = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
	if (p == nullptr || p->GetSafeHwnd() == nullptr)
	{
		CString s;
		s.Format("대화상자에 컨트롤 %d이(가) 없습니다.", nIDC);
		AfxMessageBox(s, MB_OK | MB_ICONSTOP);
		throw new CUserException;
	}
	m_hWndLastControl = p->GetSafeHwnd();
	m_bEditLastControl = FALSE;
	return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
	HWND h = PrepareCtrl(nIDC);
	m_bEditLastControl = TRUE;
	return h;
}

void CDataExchange::Fail()
{
	if (!m_bSaveAndValidate)
		throw new CUserException;
	if (m_hWndLastControl != nullptr)
	{
		m_hWndLastControl->setFocus(Qt::OtherFocusReason);
		if (auto* e = qobject_cast<QLineEdit*>(m_hWndLastControl); e && m_bEditLastControl)
			e->selectAll();
	}
	throw new CUserException;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { TextInteger(pDX, nIDC, value, INT_MIN, INT_MAX, "%d"); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { TextInteger(pDX, nIDC, value, INT_MIN, INT_MAX, "%ld"); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { TextInteger(pDX, nIDC, value, 0, UINT_MAX, "%u"); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { TextReal(pDX, nIDC, value, 15); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { TextReal(pDX, nIDC, value, 6); }

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
	HWND h = pDX->PrepareEditCtrl(nIDC);
	if (pDX->m_bSaveAndValidate)
		value = ControlText(h);
	else
		AfxSetWidgetText(h, QStr(value));
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
	HWND h = pDX->PrepareCtrl(nIDC);
	auto* b = qobject_cast<QAbstractButton*>(h);
	if (b == nullptr)
		return;
	auto* c = qobject_cast<QCheckBox*>(h);
	if (pDX->m_bSaveAndValidate)
		value = c ? (c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::PartiallyChecked ? 2 : 0)
		          : (b->isChecked() ? 1 : 0);
	else if (c && value == 2)
	{
		c->setTristate(true);
		c->setCheckState(Qt::PartiallyChecked);
	}
	else
		b->setChecked(value != 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
	HWND h = pDX->PrepareCtrl(nIDC);
	auto* first = qobject_cast<QAbstractButton*>(h);
	QButtonGroup* group = first ? first->group() : nullptr;
	if (group == nullptr)
		return;
	const QList<QAbstractButton*> buttons = group->buttons();
	if (pDX->m_bSaveAndValidate)
	{
		value = -1;
		for (int i = 0; i < buttons.size(); ++i)
			if (buttons[i]->isChecked())
				value = i;
	}
	else
	{
		// An exclusive group cannot be cleared while exclusive.
		group->setExclusive(false);
		for (int i = 0; i < buttons.size(); ++i)
			buttons[i]->setChecked(i == value);
		group->setExclusive(true);
	}
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
	auto* c = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nIDC));
	if (c == nullptr)
		return;
	if (pDX->m_bSaveAndValidate)
		index = c->currentIndex();
	else
		c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
	auto* c = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nIDC));
	if (c == nullptr)
		return;
	if (pDX->m_bSaveAndValidate)
		value = CStr(c->currentText());
	else
		AfxSetWidgetText(c, QStr(value));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
	auto* l = qobject_cast<QListWidget*>(pDX->PrepareCtrl(nIDC));
	if (l == nullptr)
		return;
	if (pDX->m_bSaveAndValidate)
		index = l->currentRow();
	else
		l->setCurrentRow(index);
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
	auto* s = qobject_cast<QSlider*>(pDX->PrepareCtrl(nIDC));
	if (s == nullptr)
		return;
	if (pDX->m_bSaveAndValidate)
		value = s->value();
	else
		s->setValue(value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
	if (rControl.GetSafeHwnd() != nullptr && AfxWndOfWidget(rControl.GetSafeHwnd()) == &rControl &&
	    rControl.GetDlgCtrlID() == nIDC && rControl.GetParent() == pDX->m_pDlgWnd)
		return;
	HWND h = pDX->PrepareCtrl(nIDC);
	rControl.SubclassWindow(h);
}

void DDX_DomControl(CDataExchange* pDX, int nIDC, QWidget& rView)
{
	if (pDX->m_pDlgWnd == nullptr || pDX->m_pDlgWnd->GetSafeHwnd() == nullptr)
		return;
	HWND placeholder = pDX->PrepareCtrl(nIDC);
	if (placeholder == &rView)
		return;
	rView.setParent(placeholder->parentWidget());
	rView.setGeometry(placeholder->geometry());
	rView.setProperty("dlgCtrlId", nIDC);
	rView.setProperty("velmoExternalView", true);
	placeholder->setProperty("dlgCtrlId", QVariant());
	placeholder->hide();
	rView.show();
}
