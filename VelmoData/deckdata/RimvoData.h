#pragma once
// Deck slab data of the project.  The data root owns one and archives it
// at its fixed place.
//
// Archive: int class version; from version 1 the deck quantity options;
// the deck data adds its records behind later versions.

#include "VelmoData/deckdata/BMOption.h"

#include <mfc/Afx.h>

#include <functional>

class CDataManage;

class CRimvoData
{
public:
	static constexpr int kVersion = 1;

	explicit CRimvoData(CDataManage* pDataManage);
	virtual ~CRimvoData();
	CRimvoData(const CRimvoData&) = delete;
	CRimvoData& operator=(const CRimvoData&) = delete;

	virtual void Serialize(CArchive& ar);

	// With 0: the transverse distance from the road alignment of the deck's
	// longitudinal reference line at the slab start, the middle of the slab
	// width there.  Other types are the deck data's and answer 0.
	double GetDistByJongBase(long nType) const;
	// Gives the slab's left and right edges at the slab start as transverse
	// distances from the road alignment (false when there is no bridge).
	// The data root sets it: the bridge lies above the deck data.
	using SlabEdgesFn = std::function<bool(double& dLeft, double& dRight)>;
	void SetSlabEdgesAtStart(SlabEdgesFn fn) { m_fnSlabEdges = std::move(fn); }

	CDataManage* GetDataManage() const { return m_pDataManage; }

	// Options of the deck quantity output (also saved alone as a ".qmf" file).
	CBMOption m_BMOption;
	// Concrete value of the deck that the bridge information for the
	// substructure product sends (x 100); not stored yet.
	double m_dFck = 2.7;

private:
	CDataManage* m_pDataManage;
	SlabEdgesFn m_fnSlabEdges;
};
