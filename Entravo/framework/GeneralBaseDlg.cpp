#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>
#include <mfcwnd/QtText.h>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

CGeneralBaseDlg::CGeneralBaseDlg(UINT nIDD, LPCTSTR lpszCaption) : m_nIDD(nIDD), m_strCaption(lpszCaption) {}

CGeneralBaseDlg::~CGeneralBaseDlg() { DestroyWindow(); }

void CGeneralBaseDlg::SetModifyInputData(BOOL bFlag)
{
	if (CWnd* pMain = AfxGetMainWnd())
		pMain->SendMessage(WM_INPUT_MODIFIED, m_nMenuID, bFlag);
}

QWidget* CGeneralBaseDlg::CreateWindow(QWidget* pParent)
{
	if (m_pWnd != nullptr)
		return m_pWnd;
	m_pWnd = new QWidget(pParent);
	m_pWnd->setObjectName(QString("Step%1").arg(m_nIDD));
	auto* lay = new QVBoxLayout(m_pWnd);
	auto* title = new QLabel(QStr(m_strCaption).trimmed(), m_pWnd);
	title->setStyleSheet("font-weight: bold;");
	lay->addWidget(title);
	lay->addStretch(1);
	m_pWnd->resize(600, 200);
	m_bUsedFlag = TRUE;
	return m_pWnd;
}

void CGeneralBaseDlg::DestroyWindow()
{
	delete m_pWnd;
	m_pWnd = nullptr;
}
