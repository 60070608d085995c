#pragma once
// A project for the deck rebar steps: the sample 3-span 4-girder bridge
// (square or skewed) with its manager, a view and a drawing, and the frame
// stand-in that shows the steps.
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/tests/GirderFixture.h"
#include "Entravo/deckrebar/tests/DeckStepTestSupport.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <XvGrid/GridCtrl.h>
#include <mfc/AfxMessage.h>

#include <QImage>
#include <cstdlib>
#include <QWidget>

#include <filesystem>

namespace deck_rebar_project
{
struct DeckRebarProject : deck_step_test::DeckStepHarness
{
	explicit DeckRebarProject(double dSkewDeg = 90.0)
	{
		velmo_test::MakeSampleGirderBridge(data, dSkewDeg);
		deck_step_test::AttachDeckStepViews(std, view, dom, 400, 300);
		AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
	}
	~DeckRebarProject() { AfxSetMessageBoxHandler(nullptr); }
	template <class T> T* Open(UINT nCommand)
	{
		frame.Show(nCommand);
		return dynamic_cast<T*>(std.GetDlgOfMenuID(nCommand));
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	void Click(CGeneralBaseDlg* pStep, UINT nID) { deck_step_test::ClickDeckButton(pStep, nID); }
	// Types the text into the cell as a person would and ends the edit.
	static void Type(CGridCtrl& grid, int nRow, int nCol, const CString& text)
	{
		deck_step_test::TypeDeckCell(grid, nRow, nCol, text);
	}
	// The step's window as a person sees it, saved for a look by eye.
	static QImage Grab(CGeneralBaseDlg* pStep, const char* pszName)
	{
		QWidget* w = pStep->GetSafeHwnd();
		if (w == nullptr)
			return QImage();
		w->resize(w->sizeHint().expandedTo(QSize(900, 560)));
		w->show();
		const QImage shot = w->grab().toImage();
		if (const char* shots = std::getenv("VELMO_SCREENSHOT_DIR"))
			shot.save(QString(shots) + "/" + pszName);
		return shot;
	}
};
}  // namespace deck_rebar_project
