#pragma once
// The bills of materials' manager: the quantity, inspection and man-hour
// dialogs hang on it as they are built.

#include <mfc/Afx.h>

class CDataManage;
class CGeneralBaseStd;
class COptionStd;
class QWidget;

class CVelmoOutBMStd
{
public:
	CVelmoOutBMStd(CDataManage* pDataManage, CGeneralBaseStd* pGeneralBaseStd, COptionStd* pOptionStd)
	    : m_pDataManage(pDataManage), m_pGeneralBaseStd(pGeneralBaseStd), m_pOptionStd(pOptionStd)
	{
	}
	virtual ~CVelmoOutBMStd() = default;

	CDataManage* m_pDataManage;
	CGeneralBaseStd* m_pGeneralBaseStd;
	COptionStd* m_pOptionStd;
	QWidget* m_pWnd = nullptr;  // the window of the view's drawing
};
