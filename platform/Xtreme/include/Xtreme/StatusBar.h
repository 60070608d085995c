#pragma once
// The status bar with numbered panes; pane 0 stretches.

#include <mfc/Afx.h>

#include <QStatusBar>

#include <vector>

class QLabel;

class CXTPStatusBar : public QStatusBar
{
	Q_OBJECT

public:
	explicit CXTPStatusBar(QWidget* parent = nullptr);

	BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
	void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
	void SetPaneText(int nIndex, LPCTSTR lpszText);
	CString GetPaneText(int nIndex) const;
	UINT GetItemID(int nIndex) const;
	int GetPaneCount() const { return (int)m_panes.size(); }

	enum : UINT { SBPS_NOBORDERS = 0x0100, SBPS_STRETCH = 0x08000000 };

private:
	struct Pane
	{
		UINT nID;
		QLabel* pLabel;
	};
	std::vector<Pane> m_panes;
};
