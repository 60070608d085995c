#pragma once
// The plan dimensions of the bridge, made on the data root.  DimXyCenter
// (plan coordinates of the bridge centre) comes with the dimension work and
// draws nothing yet.

class CDataManage;
class CDavaro;

class CVelmoDrawDimPyung
{
public:
	explicit CVelmoDrawDimPyung(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	void DimXyCenter(CDavaro* pDom) { (void)pDom; }

private:
	CDataManage* m_pDataManage;
};
