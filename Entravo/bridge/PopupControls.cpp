#include "Entravo/bridge/PopupControls.h"

#include <mfcwnd/DialogTemplate.h>

#include <mfcwnd/Gdi.h>
#include <mfcwnd/Wnd.h>

#include <QFrame>
#include <QWidget>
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

void CPictureRow::AddRadios(std::vector<CDlgItemTemplate>& items, const UINT* pRadios, const char* const* szTexts,
                            int nLeftOfMiddle, int nTop, int nCx) const
{
	for (int i = 0; i < n; ++i)
		items.push_back({pRadios[i], "AUTORADIOBUTTON", szTexts[i], DuOfPixelX(x + i * nStep + nWidth / 2) - nLeftOfMiddle,
		                 nTop, nCx, 10, (i == 0 ? WS_GROUP : 0u) | WS_TABSTOP});
}

void CPictureRow::Show(CWnd* pWnd, int nMargin) const
{
	// The template's width in units may be narrower than the pictures in
	// pixels: the window widens to hold them whole.
	if (QWidget* w = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr; w != nullptr && w->width() < x + n * nStep + nMargin)
		w->resize(x + n * nStep + nMargin, w->height());
	for (int i = 0; i < n; ++i)
		ShowPopupPicture(pWnd, pPictures[i], x + i * nStep, y);
}
