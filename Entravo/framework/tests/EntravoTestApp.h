#pragma once
// The one QApplication of the Entravo test program and a main window that
// stands in for the program's frame: it records what the manager and the
// steps send it, and answers "show step" (1026) as the frame does: the
// window of the step shown before goes, the new step becomes current and
// gets its window.

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>

#include <QApplication>

#include <utility>
#include <vector>

inline QApplication* EntravoApp()
{
	static int argc = 1;
	static char name[] = "Entravo_tests";
	static char* argv[] = {name, nullptr};
	static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
	CGeneralBaseStd::SetModuleDeck(TRUE);
	CGeneralBaseStd::SetModuleTUGirder(TRUE);
	return app;
}

class CStepFrameStub : public CWnd
{
public:
	explicit CStepFrameStub(CGeneralBaseStd* pStd = nullptr) : m_pStd(pStd) { AfxSetMainWnd(this); }
	~CStepFrameStub() override
	{
		if (m_pShown != nullptr)
			m_pShown->DestroyWindow();
		AfxSetMainWnd(nullptr);
	}
	LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override
	{
		m_sent.emplace_back(message, (UINT)wParam);
		(void)lParam;
		if (m_pStd == nullptr)
			return 0;
		if (message == WM_SHOW_INPUT_STEP || (message == WM_COMMAND && wParam >= 30000 && wParam <= 30069))
			Show((UINT)wParam);
		return 0;
	}
	void Show(UINT nCommand)
	{
		if (m_pShown != nullptr)
			m_pShown->DestroyWindow();
		m_pShown = m_pStd->GetDlgOfMenuID(nCommand);
		m_pStd->SetCurruntDialog(m_pShown);
		if (m_pShown != nullptr)
			m_pShown->CreateWindow(nullptr);
	}
	// The commands sent (WM_COMMAND) in order.
	std::vector<UINT> Commands() const
	{
		std::vector<UINT> v;
		for (const auto& [m, w] : m_sent)
			if (m == WM_COMMAND)
				v.push_back(w);
		return v;
	}
	std::vector<std::pair<UINT, UINT>> m_sent;
	CGeneralBaseStd* m_pStd;
	CGeneralBaseDlg* m_pShown = nullptr;
};
