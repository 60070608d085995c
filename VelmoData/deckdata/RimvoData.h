#pragma once
// Deck slab data of the project.  The data root owns one and archives it
// at its fixed place.
//
// Archive: int class version; the deck data adds its records behind later
// versions.

#include <mfc/Afx.h>

class CDataManage;

class CRimvoData
{
public:
	static constexpr int kVersion = 0;

	explicit CRimvoData(CDataManage* pDataManage);
	virtual ~CRimvoData();
	CRimvoData(const CRimvoData&) = delete;
	CRimvoData& operator=(const CRimvoData&) = delete;

	virtual void Serialize(CArchive& ar);

	CDataManage* GetDataManage() const { return m_pDataManage; }

private:
	CDataManage* m_pDataManage;
};
