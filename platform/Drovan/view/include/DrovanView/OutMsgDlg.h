#pragma once
// The progress dialog of a drawing run: the text and percent the sheets
// report, and "중지", which asks the run to stop at the sheet's next check.
// It is application-modal while the run lasts and closes itself at the end.

#include <Drovan/DrawPageMng.h>

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class COutMsgDlg : public QDialog, public CDrawProgressSink
{
	Q_OBJECT

public:
	explicit COutMsgDlg(CDrawPageMng* pMng, QWidget* parent = nullptr);
	~COutMsgDlg() override;

	// Draws page nPage with the dialog showing; TRUE when the sheet drew it to its end.
	BOOL Run(long nPage);
	// Runs a job (an output run) with the dialog showing.
	void RunJob(const std::function<void()>& job);

	void OnProgress(const CString& sText, double dPercent) override;
	QPushButton* GetStopButton() const { return m_pStop; }

	// The output-statistics switch of the program settings, set by the
	// drawing view (on until the settings are read).
	static BOOL m_bStatsMessage;

private:
	CDrawPageMng* m_pMng;
	QLabel* m_pText;
	QProgressBar* m_pBar;
	QPushButton* m_pStop;
};
