#include <Tabwerk/WmfViewerWnd.h>

#include <Tabwerk/WmfViewerDlg.h>

#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/QtText.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace
{
// While shown the window looks at the list this often (ms), since drawings
// may be added by a report worker at any time.
const int kRefreshInterval = 500;

std::unique_ptr<CWmfViewerWnd>& Instance()
{
	static std::unique_ptr<CWmfViewerWnd> wnd;
	return wnd;
}

class CViewerWidget : public QWidget
{
public:
	explicit CViewerWidget(QWidget* parent) : QWidget(parent, Qt::Window)
	{
		setWindowTitle(QString::fromUtf8("그림 보기"));
		setFont(AfxDialogFont("굴림", 9));
		list = new QListWidget(this);
		list->setMaximumWidth(220);
		picture = new QLabel(this);
		picture->setAlignment(Qt::AlignCenter);
		picture->setBackgroundRole(QPalette::Base);
		picture->setAutoFillBackground(true);
		auto* scroll = new QScrollArea(this);
		scroll->setWidget(picture);
		scroll->setWidgetResizable(true);
		auto* layout = new QHBoxLayout(this);
		layout->addWidget(list);
		layout->addWidget(scroll, 1);
		resize(800, 560);
		timer = new QTimer(this);
		timer->setInterval(kRefreshInterval);
	}
	QListWidget* list;
	QLabel* picture;
	QTimer* timer;
	std::vector<CWmfViewerDlg::CEntry> entries;
};

CViewerWidget* W(const CWmfViewerWnd* p) { return static_cast<CViewerWidget*>(p->GetSafeHwnd()); }
} // namespace

void CWmfViewerWnd::Install()
{
	CWmfViewerDlg::SetWindowHandler([](CWnd* pParent, long bShow) -> BOOL {
		auto show = [pParent, bShow]() {
			std::unique_ptr<CWmfViewerWnd>& wnd = Instance();
			if (!wnd || wnd->GetSafeHwnd() == nullptr)
			{
				wnd = std::make_unique<CWmfViewerWnd>();
				auto* w = new CViewerWidget(pParent ? pParent->GetSafeHwnd() : nullptr);
				wnd->AttachOwned(w);
				CWmfViewerWnd* self = wnd.get();
				QObject::connect(w->list, &QListWidget::currentRowChanged, w, [self](int row) { self->Select(row); });
				QObject::connect(w->timer, &QTimer::timeout, w, [self]() {
					if (self->GetSafeHwnd() && self->GetSafeHwnd()->isVisible())
						self->Refresh();
				});
				w->timer->start();
			}
			wnd->Refresh();
			if (bShow)
				wnd->ShowWindow(SW_SHOW);
		};
		// A report worker may ask; the window is made on the GUI thread.
		if (AfxIsGuiThread())
			show();
		else
			QMetaObject::invokeMethod(qApp, show, Qt::QueuedConnection);
		return TRUE;
	});
}

CWmfViewerWnd* CWmfViewerWnd::GetWindow() { return Instance().get(); }

void CWmfViewerWnd::DestroyAll()
{
	if (Instance())
		Instance()->DestroyWindow();
	Instance().reset();
}

int CWmfViewerWnd::Refresh()
{
	CViewerWidget* w = W(this);
	if (w == nullptr)
		return 0;
	std::vector<CWmfViewerDlg::CEntry> entries = CWmfViewerDlg::Instance().GetEntries();
	const bool same = entries.size() == w->entries.size();
	w->entries = std::move(entries);
	if (!same)
	{
		const int current = w->list->currentRow();
		const QSignalBlocker block(w->list);
		w->list->clear();
		for (const auto& e : w->entries)
			w->list->addItem(QStr(e.m_strName));
		if (current >= 0 && current < w->list->count())
			w->list->setCurrentRow(current);
		else if (w->list->count() > 0)
		{
			w->list->setCurrentRow(0);
			Select(0);
		}
	}
	return static_cast<int>(w->entries.size());
}

int CWmfViewerWnd::GetCount() const
{
	CViewerWidget* w = W(this);
	return w ? static_cast<int>(w->entries.size()) : 0;
}

CString CWmfViewerWnd::GetName(int i) const
{
	CViewerWidget* w = W(this);
	return w && i >= 0 && i < GetCount() ? w->entries[static_cast<size_t>(i)].m_strName : CString();
}

BOOL CWmfViewerWnd::Select(int i)
{
	CViewerWidget* w = W(this);
	if (w == nullptr || i < 0 || i >= GetCount())
		return FALSE;
	const auto& png = w->entries[static_cast<size_t>(i)].m_pPng;
	QImage img;
	if (png && !png->empty())
		img.loadFromData(png->data(), static_cast<int>(png->size()), "PNG");
	if (img.isNull())
	{
		w->picture->setPixmap(QPixmap());
		w->picture->setText(QString::fromUtf8("그림이 없습니다."));
		return FALSE;
	}
	w->picture->setText(QString());
	w->picture->setPixmap(QPixmap::fromImage(img));
	return TRUE;
}

BOOL CWmfViewerWnd::HasPicture() const
{
	CViewerWidget* w = W(this);
	return w && !w->picture->pixmap().isNull();
}
