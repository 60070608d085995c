#pragma once
// Deck slab data of the project.  The data root owns one and archives it
// at its fixed place.
//
// Archive: int class version; from version 1 the deck quantity options;
// from version 2 the material values the design basics hand over (fck, fy,
// the allowable steel stress, in the deck's tenfold units) and the unit
// weight of its concrete; the deck data adds its records behind later
// versions.

#include "VelmoData/deckdata/AddRate.h"
#include "VelmoData/deckdata/BMOption.h"

#include <DavaroGeo/DPointArray.h>
#include <QzBaseConc/Rebar.h>
#include <mfc/Afx.h>
#include <mfc/Collections.h>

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

	using CRebarList = CTypedPtrArray<CObArray, CRebar*>;
	using RebarOrder = BOOL (CRebar::*)(CRebar*) const;
	// Column nCol (0 to 3) of the basic bar table for the nominal diameter
	// nDia (mm); column 0 is the unit mass in kg/m.  0 for any other
	// diameter or column.
	double GetValueBasic(long nDia, long nCol) const;
	// Sorts the list in place (shell sort, gaps 1, 4, 13, ...) by the order
	// (TRUE when the first row stands after the second); the rows are moved
	// by value, so every pointer keeps its place.
	void ShellSortRebarList(CRebarList* pList, RebarOrder order) const;
	// Slab length over all spans along longitudinal base line nLine (0 the
	// centre, 1 inside the left edge, 2 inside the right edge), and the
	// length from the start (bStt) or finish end to its taper.  The data
	// root gives the slab; without it both are 0.
	double GetLengthSlabTotal(long nLine) const;
	double GetLengthSlabToTaper(int bStt, long nLine) const;
	using SlabLengthFn = std::function<double(long nKind, long nLine)>;
	void SetSlabLengths(SlabLengthFn fn) { m_fnSlabLength = std::move(fn); }
	// Transverse distance of the slab's side edge at the section's station:
	// the left edge plus the deck's edge offset, or the right edge minus it.
	double GetSideBarDistFromCenterGir(long nSection, BOOL bLeft) const;
	using SideEdgeFn = std::function<double(long nSection, BOOL bLeft)>;
	void SetSideEdges(SideEdgeFn fn) { m_fnSideEdge = std::move(fn); }
	// For each point the meeting of the vertical through it with the
	// polyline (searched segment by segment, downward when bDown is set);
	// one result per meeting found.
	void GetCDPointArrByPolyLine(CDPointArray& points, CDPointArray& polyline, BOOL bDown) const;

	// Rebar add-on rates of the deck quantities.
	CAddRate m_AddRate;
	// Generated bars (owned): slab, barriers (real counts; for 1,000 mm
	// when m_bGuardRebarPerMeter is set).  Not stored yet: the bar
	// generation adds them to the archive.
	CRebarList m_arrRebarJewonSlab;
	CRebarList m_arrRebarJewonGuard;
	int m_bGuardRebarPerMeter = 0;
	// Rebar yield strength as stored (fy / 100).
	double m_dFyRebar = 40.0;
	// Quantity standard: 0 general, 1 record (common items apart),
	// 2 record (common items included).
	int m_nQtyStandard = 0;
	// Formwork setting of the deck quantities (0 the general formwork).
	int m_nFormworkType = 0;
	// The deck's edge offset of the side bars (mm).
	double m_dEdgeOffset = 0.0;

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
	SlabLengthFn m_fnSlabLength;
	SideEdgeFn m_fnSideEdge;
};
