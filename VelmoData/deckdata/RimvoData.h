#pragma once
// Deck slab data of the project.  The data root owns one and archives it
// at its fixed place.
//
// Archive: int class version; from version 1 the deck quantity options;
// from version 2 the material values the design basics hand over (fck, fy,
// the allowable steel stress, in the deck's tenfold units) and the unit
// weight of its concrete; the deck data adds its records behind later
// versions.

#include "VelmoData/deckdata/BMOption.h"

#include <mfc/Afx.h>

#include <functional>

class CDataManage;

class CRimvoData
{
public:
	static constexpr int kVersion = 2;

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
	// Concrete strength of the deck (fck / 10), also sent with the bridge
	// information for the substructure product.
	double m_dFck = 2.7;
	// Rebar strength (fy / 10) and allowable steel stress (fsa / 10).
	double m_dFy = 40.0;
	double m_dFsa = 16.0;
	// Unit weight of the deck's concrete base type (t/m3 x 1000); 0 when
	// not given, and the design basics then take 2.35 t/m3.
	double m_dUnitWeight = 0.0;

private:
	CDataManage* m_pDataManage;
	SlabEdgesFn m_fnSlabEdges;
};
