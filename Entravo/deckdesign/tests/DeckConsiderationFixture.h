#pragma once
// The shared TU test bridge opened on the deck design steps, with a drawing
// in place of the view: the strands-off bridge as built, a strands-on
// variant (the deck designed on its frame model), and helpers to pick a
// step, count its messages and grab its window.
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/tests/EntravoTestApp.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoCalc/tests/CalcFixture.h"

#include <Davaro/Davaro.h>
#include <mfc/AfxMessage.h>

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace deck_setup
{
struct DeckProject
{
	explicit DeckProject(bool bStrands = false)
	{
		EntravoApp();
		velmo_test::BuildBridge(data);
		velmo_test::GivePlates(data);
		data.GetBridge()->SetTendonOn(bStrands ? TRUE : FALSE);
		dom.SetDrawArea(CDRect(0, 0, 800, 600));
		for (UINT id : {30030u, 30031u, 30032u, 30035u, 30037u, 30040u})
			std.GetDlgOfMenuID(id)->SetView(nullptr, &dom);
		AfxClearRecordedMessages();
	}
	~DeckProject() { AfxSetMessageBoxHandler(nullptr); }
	void Open(UINT nCommand)
	{
		frame.Show(nCommand);
		AfxClearRecordedMessages();
	}
	template <class T> T* Step(UINT nCommand) { return dynamic_cast<T*>(std.GetDlgOfMenuID(nCommand)); }
	static std::vector<std::string> Messages()
	{
		std::vector<std::string> v;
		for (const auto& m : AfxGetRecordedMessages())
			v.push_back((LPCTSTR)m.text);
		return v;
	}
	CDararIzidurApp* Bridge() { return data.GetBridge(); }
	CCalcData* Calc() { return data.GetCalcData(); }
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	CStepFrameStub frame{&std};
	CDavaro dom;
};

// The step's window as a person sees it; saved under the name when
// VELMO_SCREENSHOT_DIR is set.
inline QImage Grab(CGeneralBaseDlg* pStep, const char* pszName)
{
	QWidget* w = pStep->GetSafeHwnd();
	if (w == nullptr)
		return QImage();
	w->resize(w->sizeHint().expandedTo(QSize(1000, 560)));
	w->show();
	const QImage shot = w->grab().toImage();
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString::fromUtf8(dir) + "/" + QString::fromUtf8(pszName));
	return shot;
}

// Pixels of text and lines: dark in every channel.
inline long CountDark(const QImage& img)
{
	long n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			const QRgb c = img.pixel(x, y);
			n += qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100 ? 1 : 0;
		}
	return n;
}

inline long CountColour(const QImage& img, QRgb c)
{
	long n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF) ? 1 : 0;
	return n;
}
}
