#include "Entravo/bridge/PopupControls.h"

#include <mfcwnd/DialogTemplate.h>

#include <mfcwnd/Gdi.h>
#include <mfcwnd/Wnd.h>

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPalette>

#include <mutex>

void RegisterRuleLineClass()
{
	static std::once_flag s_once;
	std::call_once(s_once, [] {
		AfxRegisterControlClass(kRuleLineKind, [](QWidget* parent, const CDlgItemTemplate& item) -> QWidget* {
			auto* f = new QFrame(parent);
			f->setAutoFillBackground(true);
			QPalette pal = f->palette();
			pal.setColor(QPalette::Window, pal.color(QPalette::WindowText));
			f->setPalette(pal);
			// setGeometry keeps to these bounds, so the template's size in
			// dialog units leaves the line one pixel thick.
			if (item.cx >= item.cy)
				f->setFixedHeight(1);
			else
				f->setFixedWidth(1);
			return f;
		});
	});
}

void ShowPopupPicture(CWnd* pWnd, UINT nIDBitmap, int x, int y)
{
	if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
		return;
	const QImage img = AfxLoadResourceImage(nIDBitmap);
	auto* pLabel = new QLabel(pWnd->GetSafeHwnd());
	pLabel->setObjectName(QString("picture%1").arg(nIDBitmap));
	pLabel->setPixmap(QPixmap::fromImage(img));
	pLabel->setGeometry(x, y, img.width(), img.height());
	pLabel->lower();
	pLabel->show();
}
