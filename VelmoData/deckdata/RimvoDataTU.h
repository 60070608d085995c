#pragma once
// Deck slab data of the TU girder type (girders with concrete-encased lower
// flanges).  The data root owns one and archives it last.
//
// Archive: int class version; the deck data adds its records behind later
// versions.

#include <QzBaseConc/Rebar.h>
#include <mfc/Afx.h>
#include <mfc/Collections.h>

class CDataManage;

class CRimvoDataTU
{
public:
	static constexpr int kVersion = 0;

	explicit CRimvoDataTU(CDataManage* pDataManage);
	virtual ~CRimvoDataTU();
	CRimvoDataTU(const CRimvoDataTU&) = delete;
	CRimvoDataTU& operator=(const CRimvoDataTU&) = delete;

	virtual void Serialize(CArchive& ar);

	CDataManage* GetDataManage() const { return m_pDataManage; }

	// The rebar records of the restraint concrete (owned; drawn in section
	// only when there is at least one) and the vertical offset by which
	// their figure is placed.  Not stored yet: the TU deck data adds them
	// to the archive.
	CObArray m_arrRebarBindConc;
	// Confining-concrete bars of the TU girders (owned, integer counts);
	// empty until the TU bar generation fills them, not stored yet.
	CTypedPtrArray<CObArray, CRebar*> m_arrRebarJewonTU;
	double m_dRebarBindConcOffsetY = 0.0;

private:
	CDataManage* m_pDataManage;
};
