#pragma once
// Builders of the quantity lists (steel, paint, weld) from the bridge, and
// the status object that reports their progress.  The document creates
// them; the data root holds the three builders, the steel builder holds
// the status object.

#include <mfc/Afx.h>

class CDataManage;
class CDararIzidurApp;
class QStatusBar;

// Where the status texts and the progress of long runs go.  The program
// shell installs one that writes the main frame's status bar and shows a
// progress bar in it; tests install a recording one.  Without one, the
// texts and positions are dropped, so the calculation code runs the same
// with or without a window.
class IStatusSink
{
public:
	virtual ~IStatusSink() = default;
	virtual void SetPaneText(int nPane, const CString& szText) = 0;
	virtual void ShowProgress(BOOL bShow) = 0;
	virtual void SetProgressRange(int nLower, int nUpper) = 0;
	virtual void SetProgressPos(int nPos) = 0;
};

class CTStandard
{
public:
	CDararIzidurApp* m_pBridge = nullptr;
	void* m_pDoc = nullptr;  // the document (its type belongs to the program)
	void SetStatusBar(QStatusBar* pBar, void* pView)
	{
		m_pStatusBar = pBar;
		m_pView = pView;
	}
	QStatusBar* GetStatusBar() const { return m_pStatusBar; }

	// The sink is not owned; null removes it.
	void SetStatusSink(IStatusSink* pSink) { m_pSink = pSink; }
	IStatusSink* GetStatusSink() const { return m_pSink; }
	// Text of a status pane (0 the message pane); the last argument is kept
	// for the callers and not used.
	void SetPaneText(int nPane, const CString& szText, int bUpdate = TRUE);
	// The progress of a long run: shown, its range, its position, hidden.
	void ShowProgress(BOOL bShow);
	void SetProgressRange(int nLower, int nUpper);
	void SetProgressPos(int nPos);

private:
	IStatusSink* m_pSink = nullptr;
	QStatusBar* m_pStatusBar = nullptr;
	void* m_pView = nullptr;
};

class CBMCreator
{
public:
	explicit CBMCreator(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CBMCreator() = default;
	CDataManage* m_pDataManage;
	CTStandard* m_pTStandard = nullptr;  // not owned: the document deletes it

	// The steel bill of materials: what to build (work kind, name, two
	// options), then the work itself, run at once on the calling thread.
	// Until the bill is built the work builds nothing.
	void SetWorkValue(long nWork, CString szName, long nOption1, long nOption2);
	virtual void DoWork();
	// Total steel weight of the bill (kN); 0 until a bill is built.
	double GetTotalWeight() const { return m_dTotalWeight; }

protected:
	long m_nWork = 0;
	CString m_szWorkName;
	long m_nWorkOption[2] = {0, 0};
	double m_dTotalWeight = 0.0;
};

class CPaintCreator
{
public:
	explicit CPaintCreator(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	CDataManage* m_pDataManage;
};

class CWeldStandard
{
public:
	explicit CWeldStandard(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	CDataManage* m_pDataManage;
};
