#pragma once
// The project's sheet manager: the sheet families of the drawing sheets on
// the page management of its base.  The families register here as they
// are built.

#include <Drovan/DrawStd.h>

class CDataManage;
class CDararIzidurApp;
class COptionStd;

class CVelmoDrawStd : public CDrawStd
{
public:
	explicit CVelmoDrawStd(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}

	CDataManage* m_pDataManage;
	CDararIzidurApp* m_pBridge = nullptr;
	void* m_pDoc = nullptr;
	void* m_pView = nullptr;
	COptionStd* m_pOptionStd = nullptr;
};
