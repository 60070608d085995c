#include <mfcwnd/DialogTemplate.h>

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/QtText.h>
#include <mfcwnd/Wnd.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace
{
std::mutex g_mutex;
std::map<UINT, CDlgTemplate>& Templates()
{
	static std::map<UINT, CDlgTemplate> t;
	return t;
}
std::map<std::string, AfxControlFactory>& Factories()
{
	static std::map<std::string, AfxControlFactory> f;
	return f;
}

int MulDivRound(int a, int b, int c)
{
	const long long p = static_cast<long long>(a) * b;
	return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

// WM_COMMAND with the control's id and the notification, to the window of
// the parent widget.
void Notify(QWidget* ctrl, UINT code)
{
	QWidget* parent = ctrl->parentWidget();
	CWnd* pParent = nullptr;
	for (QWidget* w = parent; w != nullptr && pParent == nullptr; w = w->parentWidget())
		pParent = AfxWndOfWidget(w);
	if (pParent == nullptr)
		return;
	const int id = ctrl->property("dlgCtrlId").toInt();
	pParent->SendMessage(WM_COMMAND, MAKELONG(id, code), reinterpret_cast<LPARAM>(ctrl));
}

// Focus notifications of edits and combo boxes.
class CFocusNotifier : public QObject
{
public:
	CFocusNotifier(QWidget* ctrl, UINT codeIn, UINT codeOut) : QObject(ctrl), m_in(codeIn), m_out(codeOut) {}
	bool eventFilter(QObject* obj, QEvent* e) override
	{
		auto* w = static_cast<QWidget*>(obj);
		if (e->type() == QEvent::FocusIn)
			Notify(w, m_in);
		else if (e->type() == QEvent::FocusOut)
			Notify(w, m_out);
		return false;
	}
	UINT m_in, m_out;
};

bool Is(const char* kind, const char* name) { return std::strcmp(kind, name) == 0; }
} // namespace

void AfxRegisterDialogTemplate(const CDlgTemplate& tmpl)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	Templates()[tmpl.nIDD] = tmpl;
}

const CDlgTemplate* AfxFindDialogTemplate(UINT nIDD)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	auto it = Templates().find(nIDD);
	return it == Templates().end() ? nullptr : &it->second;
}

int AfxDialogUnitsToPixelsX(int du) { return MulDivRound(du, kDialogBaseUnitX, 4); }
int AfxDialogUnitsToPixelsY(int du) { return MulDivRound(du, kDialogBaseUnitY, 8); }

CRect AfxMapDialogRect(int x, int y, int cx, int cy)
{
	return CRect(AfxDialogUnitsToPixelsX(x), AfxDialogUnitsToPixelsY(y), AfxDialogUnitsToPixelsX(x + cx),
	             AfxDialogUnitsToPixelsY(y + cy));
}

CString AfxMapFontFace(const char* face)
{
	const std::string f(face ? face : "");
	if (f == "굴림" || f == "Gulim" || f == "돋움" || f == "Dotum")
		return "NanumGothic";
	if (f == "굴림체" || f == "GulimChe" || f == "돋움체" || f == "DotumChe")
		return "NanumGothicCoding";
	return CString(f.c_str());
}

QFont AfxDialogFont(const char* face, int pointSize)
{
	QFont font(QStr(AfxMapFontFace(face)));
	font.setPointSize(pointSize > 0 ? pointSize : 9);
	if (std::string(face ? face : "").find("체") != std::string::npos)
		font.setStyleHint(QFont::TypeWriter);
	return font;
}

void AfxRegisterControlClass(const char* className, AfxControlFactory factory)
{
	std::lock_guard<std::mutex> lock(g_mutex);
	Factories()[className] = std::move(factory);
}

void AfxCreateTemplateControls(QWidget* parent, const CDlgTemplate& tmpl)
{
	QButtonGroup* radioGroup = nullptr;
	for (const CDlgItemTemplate& item : tmpl.items)
	{
		const char* kind = item.kind ? item.kind : "";
		const QString text = QStr(item.text ? item.text : "");
		QWidget* w = nullptr;
		if (Is(kind, "PUSHBUTTON") || Is(kind, "DEFPUSHBUTTON"))
		{
			auto* b = new QPushButton(text, parent);
			b->setAutoDefault(false);
			QObject::connect(b, &QPushButton::clicked, b, [b]() { Notify(b, BN_CLICKED); });
			w = b;
		}
		else if (Is(kind, "CHECKBOX") || Is(kind, "AUTOCHECKBOX"))
		{
			auto* b = new QCheckBox(text, parent);
			QObject::connect(b, &QCheckBox::clicked, b, [b]() { Notify(b, BN_CLICKED); });
			w = b;
		}
		else if (Is(kind, "RADIOBUTTON") || Is(kind, "AUTORADIOBUTTON"))
		{
			auto* b = new QRadioButton(text, parent);
			b->setAutoExclusive(false);
			// A group runs from a button with WS_GROUP to the next one.
			if (radioGroup == nullptr || (item.style & WS_GROUP))
				radioGroup = new QButtonGroup(parent);
			radioGroup->addButton(b);
			QObject::connect(b, &QRadioButton::clicked, b, [b]() { Notify(b, BN_CLICKED); });
			w = b;
		}
		else if (Is(kind, "GROUPBOX"))
			w = new QGroupBox(text, parent);
		else if (Is(kind, "LTEXT") || Is(kind, "CTEXT") || Is(kind, "RTEXT"))
		{
			auto* l = new QLabel(text, parent);
			l->setAlignment((Is(kind, "CTEXT") ? Qt::AlignHCenter : Is(kind, "RTEXT") ? Qt::AlignRight : Qt::AlignLeft) |
			                Qt::AlignTop);
			l->setWordWrap(true);
			w = l;
		}
		else if (Is(kind, "EDITTEXT"))
		{
			if (item.style & ES_MULTILINE)
			{
				auto* e = new QPlainTextEdit(parent);
				e->setReadOnly(item.style & ES_READONLY);
				QObject::connect(e, &QPlainTextEdit::textChanged, e, [e]() { Notify(e, EN_CHANGE); });
				w = e;
			}
			else
			{
				auto* e = new QLineEdit(text, parent);
				e->setReadOnly(item.style & ES_READONLY);
				QObject::connect(e, &QLineEdit::textChanged, e, [e]() { Notify(e, EN_CHANGE); });
				w = e;
			}
			w->installEventFilter(new CFocusNotifier(w, EN_SETFOCUS, EN_KILLFOCUS));
		}
		else if (Is(kind, "COMBOBOX"))
		{
			auto* c = new QComboBox(parent);
			c->setEditable((item.style & 3) == CBS_DROPDOWN);
			QObject::connect(c, &QComboBox::activated, c, [c]() {
				Notify(c, CBN_SELCHANGE);
				Notify(c, CBN_SELENDOK);
			});
			c->installEventFilter(new CFocusNotifier(c, CBN_SETFOCUS, CBN_KILLFOCUS));
			w = c;
		}
		else if (Is(kind, "LISTBOX"))
		{
			auto* l = new QListWidget(parent);
			QObject::connect(l, &QListWidget::currentRowChanged, l, [l]() { Notify(l, LBN_SELCHANGE); });
			QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l]() { Notify(l, LBN_DBLCLK); });
			w = l;
		}
		else if (Is(kind, "msctls_trackbar32"))
		{
			auto* s = new QSlider(Qt::Horizontal, parent);
			QObject::connect(s, &QSlider::valueChanged, s, [s](int pos) {
				QWidget* p = s->parentWidget();
				if (CWnd* pParent = AfxWndOfWidget(p))
				{
					const UINT kThumbPosition = 4;
					pParent->SendMessage(WM_HSCROLL, MAKELONG(kThumbPosition, pos),
					                     reinterpret_cast<LPARAM>(CWnd::FromHandle(s)));
				}
			});
			w = s;
		}
		else if (Is(kind, "msctls_progress32"))
			w = new QProgressBar(parent);
		else if (Is(kind, "msctls_updown32"))
			w = new QSpinBox(parent);
		else if (Is(kind, "SysTreeView32"))
		{
			auto* t = new QTreeWidget(parent);
			t->setHeaderHidden(true);
			w = t;
		}
		else if (Is(kind, "SysListView32"))
		{
			auto* l = new QListWidget(parent);
			l->setViewMode(QListView::IconMode);
			w = l;
		}
		else if (Is(kind, "SysTabControl32"))
			w = new QTabBar(parent);
		else if (std::strncmp(kind, "RichEdit", 8) == 0 || Is(kind, "RICHEDIT"))
		{
			auto* t = new QTextEdit(parent);
			t->setReadOnly(item.style & ES_READONLY);
			w = t;
		}
		else
		{
			AfxControlFactory factory;
			{
				std::lock_guard<std::mutex> lock(g_mutex);
				auto it = Factories().find(kind);
				if (it != Factories().end())
					factory = it->second;
			}
			w = factory ? factory(parent, item) : new QWidget(parent);
		}
		w->setProperty("dlgCtrlId", static_cast<int>(item.nID));
		w->setProperty("dlgStyle", static_cast<uint>(item.style));
		const CRect r = AfxMapDialogRect(item.x, item.y, item.cx, item.cy);
		// A combo box's height in a template is that of its open list; the
		// closed box is one line high, as the font gives it.
		int nHeight = r.Height();
		if (auto* c = qobject_cast<QComboBox*>(w))
			nHeight = std::min(nHeight, c->sizeHint().height());
		w->setGeometry(r.left, r.top, r.Width(), nHeight);
		if (item.style & WS_DISABLED)
			w->setEnabled(false);
		w->show();
	}
}
