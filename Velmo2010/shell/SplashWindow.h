#pragma once
// The splash window: the program's picture with a progress bar, shown while
// the first project of the run reads the CAD symbol library.  At most one
// exists; it ends after six seconds, at the first key or click (which it
// swallows) or when hidden.

#include <mfcwnd/Controls.h>
#include <mfcwnd/Wnd.h>

#include <QImage>
#include <QWidget>

class CSplashWindow : public QWidget, public CWnd
{
	Q_OBJECT

public:
	static constexpr UINT kBitmapID = 10003;
	static constexpr int kLifeMs = 6000;
	// Mouse-button presses on a window's frame.
	static constexpr UINT kMsgNcLButtonDown = 0x00A1, kMsgNcRButtonDown = 0x00A4, kMsgNcMButtonDown = 0x00A7;

	// The switch that start-up sets from the command line; off until then.
	static void EnableSplash(BOOL bEnable = TRUE);
	static BOOL IsSplashEnabled();
	// Shows the splash over the parent when the switch is on and none is
	// shown; nothing when the bitmap is missing.
	static void ShowSplash(QWidget* pParent);
	static CSplashWindow* GetSplash();
	// Keys and mouse-button presses hide the splash and are swallowed
	// (TRUE); FALSE for anything else or when no splash is shown.
	static BOOL PreTranslateAppMessage(const MSG* pMsg);
	static void HideSplash();

	CProgressCtrl* GetProgress() { return &m_wndProgress; }
	// The text painted under the picture.
	CString GetStatusText() const;

protected:
	void paintEvent(QPaintEvent* e) override;
	void timerEvent(QTimerEvent* e) override;

private:
	explicit CSplashWindow(QWidget* pParent, const QImage& bitmap);
	~CSplashWindow() override;

	QImage m_bitmap;
	CProgressCtrl m_wndProgress;
	int m_nTimer = 0;
};
