// What a person sees of the small popups: each opens at its template's
// size with its texts; with VELMO_SCREENSHOT_DIR set the pictures are kept.
#include "Entravo/bridge/tests/PopupTestHost.h"

#include "Entravo/bridge/AddRateDlg.h"
#include "Entravo/bridge/GirderHeightBaseDlg.h"
#include "Entravo/bridge/GuardFenceRebarTypeDlg.h"
#include "Entravo/bridge/GuardFenceShearRebarDlg.h"
#include "Entravo/bridge/InstallAtBlockoutDlg.h"
#include "Entravo/bridge/SeismicGradeDlg.h"
#include "Entravo/bridge/SeismicZoneDlg.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

TEST(PopupScreenshots, EachPopupShowsItsContentsUnclipped)
{
	EntravoApp();
	struct Case
	{
		const char* file;
		std::function<std::unique_ptr<CDialog>()> make;
		int cx, cy; // template size (dialog units)
		int nMinWidthPx;
	} cases[] = {
	    {"addrate-12055.png", [] { return std::make_unique<CAddRateDlg>(); }, 230, 96, 0},
	    {"seismic-grade-12049.png", [] { return std::make_unique<CSeismicGradeDlg>(); }, 363, 193, 0},
	    {"seismic-zone-12050.png", [] { return std::make_unique<CSeismicZoneDlg>(); }, 281, 161, 0},
	    {"girder-height-12161.png", [] { return std::make_unique<CGirderHeightBaseDlg>(); }, 236, 214, 0},
	    {"blockout-main-12044.png", [] { return std::make_unique<CDialogInstallMainAtBlockout>(); }, 91, 115, 0},
	    {"blockout-distri-12045.png", [] { return std::make_unique<CDialogInstallDistriAtBlockout>(); }, 91, 117, 0},
	    {"barrier-type-12047.png", [] { return std::make_unique<CGuardFenceRebarTypeDlg>(); }, 527, 187, 10 + 7 * 128},
	    {"barrier-shear-12035.png", [] { return std::make_unique<CGuardFenceShearRebarDlg>(); }, 239, 153, 20 + 3 * 128},
	};
	for (const Case& k : cases)
	{
		std::unique_ptr<CDialog> dlg = k.make();
		QImage shot;
		bool bChildrenInside = true;
		QTimer::singleShot(0, [&] {
			QWidget* w = dlg->GetSafeHwnd();
			for (QWidget* c : w->findChildren<QWidget*>())
				if (c->isVisible() && c->parentWidget() == w && !w->rect().contains(c->geometry()))
					bChildrenInside = false;
			shot = w->grab().toImage();
			dlg->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
		});
		dlg->DoModal();
		ASSERT_FALSE(shot.isNull()) << k.file;
		EXPECT_GE(shot.width(), std::max(AfxDialogUnitsToPixelsX(k.cx), k.nMinWidthPx)) << k.file;
		EXPECT_EQ(shot.height(), AfxDialogUnitsToPixelsY(k.cy)) << k.file;
		EXPECT_TRUE(bChildrenInside) << k.file << ": a control reaches beyond the window";
		if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
			shot.save(QString(dir) + "/" + k.file);
	}
}
