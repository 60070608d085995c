#pragma once
// The calculation report's manager: the report dialog and the chapter
// writers hang on it as they are built.

#include <mfc/Afx.h>

class CDataManage;
class CVelmoCalcStd;
class CGeneralBaseStd;
class QWidget;

class CVelmoOutCalcStd
{
public:
	CVelmoOutCalcStd(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd, void* pDoc)
	    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd), m_pDoc(pDoc)
	{
	}
	virtual ~CVelmoOutCalcStd() = default;

	// The window that receives the report's messages.
	void SetCWnd(QWidget* pWnd) { m_pWnd = pWnd; }
	QWidget* GetCWnd() const { return m_pWnd; }

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
	void* m_pDoc;
	CGeneralBaseStd* m_pGeneralBaseStd = nullptr;

private:
	QWidget* m_pWnd = nullptr;
};
