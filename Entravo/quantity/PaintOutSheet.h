#pragma once
// The 도장 수량 sheet shown from the input side: a property sheet held by the
// input manager, which hands it the data root.  Its pages come with the
// quantity sheets' own work.

#include <mfcwnd/PropertySheet.h>

class CDataManage;

class CPaintOutSheet : public CPropertySheet
{
public:
	CPaintOutSheet() : CPropertySheet("도장 수량") {}
	CDataManage* m_pDataManage = nullptr;
};
