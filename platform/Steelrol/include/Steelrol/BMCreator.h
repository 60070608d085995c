#pragma once
// Builders of the quantity lists (steel, paint, weld) from the bridge, and
// the status object that reports their progress.  The document creates
// them; the data root holds the three builders, the steel builder holds
// the status object.

#include <mfc/Afx.h>

class CDataManage;
class CDararIzidurApp;
class QStatusBar;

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

private:
	QStatusBar* m_pStatusBar = nullptr;
	void* m_pView = nullptr;
};

class CBMCreator
{
public:
	explicit CBMCreator(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	CDataManage* m_pDataManage;
	CTStandard* m_pTStandard = nullptr;  // not owned: the document deletes it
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
