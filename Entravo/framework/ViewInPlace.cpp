/*
 * Puts a drawing view in a control through a Qt layout, which resizes it with the control.
 */
#include "Entravo/framework/ViewInPlace.h"

#include <DavaroView/DavaroView.h>
#include <mfcwnd/Wnd.h>

#include <QVBoxLayout>

CDavaroView* CreateViewInPlace(CWnd& place)
{
	auto* pLayout = new QVBoxLayout(place.GetSafeHwnd());
	// Default margins would leave a border around the view.
	pLayout->setContentsMargins(0, 0, 0, 0);
	auto* pView = new CDavaroView(place.GetSafeHwnd());
	pLayout->addWidget(pView);
	pView->show();
	return pView;
}
