#pragma once
// What every drawer made on the stack for one drawing task holds: the data
// root it reads (not owned).  It keeps nothing else between calls, so a
// copy is a copy of the pointer; the destructor is its only virtual
// operation.

class CDataManage;

class CVelmoDataDrawer
{
public:
	explicit CVelmoDataDrawer(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CVelmoDataDrawer() = default;

protected:
	CDataManage* m_pDataManage;  // not owned
};
