#pragma once
// A girder line of the bridge: the stored girder plus the queries the other
// modules ask of it (Bx list walking, Bx by station, link numbering,
// positions across girders).

#include "VelmoData/girder/PlateGirder.h"

#include "common/geometry/DPoint.h"

#include <cstdint>

class CPlateFactChain;

class CPlateGirderApp : public CPlateGirder
{
public:
	CPlateGirderApp();
	CPlateGirderApp(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft);
	~CPlateGirderApp() override;
	CPlateGirderApp& operator=(const CPlateGirderApp&) { return *this; }

	CPlateBasicIndex* newBx(CPlateBasicIndex* pSrc) override;

	POSITION GetPOSHead() const { return m_BxList.GetHeadPosition(); }
	POSITION GetPOSTail() const { return m_BxList.GetTailPosition(); }
	// The position after pos towards the tail (nDir 1) or the head (-1).
	POSITION GetPOSNext(POSITION pos, long nDir) const;

	// Merges a Bx into the list ordered by station (exact comparison) and
	// returns the list's Bx at that station.
	CPlateBasicIndex* InsertBx(const CPlateBasicIndex* pSrc);
	// Numbers the Bx of one link kind 0, 1, 2 ... in station order.
	void SetLKPOS(long nKind);

	CPlateBasicIndex* GetBxByStation(double dSta, uint64_t dwMask = 0) const;
	CPlateBasicIndex* GetBxByStationDir(double dSta, long nDir, uint64_t dwMask = 0) const;
	double GetStationStt() const;
	double GetStationEnd() const;
	// Positions of the Bx of the same section in the neighbour girders.
	void SetBxPosMatchCross();

	long GetNumberGirder() const;
	CPlateGirderApp* GetNextGirder() const;

	// --- plate segments and geometry by station (mm; section view x to the
	// right across the bridge, y up)
	// Segment nIndex of row 0 upper flange, 1 lower flange, 2 web; null
	// outside the row.
	CPlateFactChain* GetFactChain(long nRow, long nIndex) const;
	// Station of this girder where the skew line (angle vAng) through its
	// point at dSta meets the line at lateral distance dDis.
	double GetStationBySc(double dSta, double dDis, CDPoint vAng) const;
	// Plan point at lateral distance dDis from this girder on the skew line
	// through its point at dSta.
	CDPoint GetXyGirderDis(double dSta, double dDis = 0.0, CDPoint vAng = CDPoint(0.0, 1.0)) const;
	// Thickness of the segment of row nRow in force at the station (1 mm
	// further on with bNext); 0 without a segment.
	double GetThickFactByStation(double dSta, long nRow, BOOL bNext = FALSE) const;
	// Width of the upper (bUpper) or lower flange segment in force at the
	// station; 0 without a segment.
	double GetWidthOnStation(double dSta, BOOL bUpper, BOOL bOwnLink = TRUE) const;
	// Girder depth at the skew position: the support heights taken along
	// the girder between its support Bx.
	double GetHeightGirderByStaAng(double dSta, double dDis = 0.0, CDPoint vAng = CDPoint(0.0, 1.0), int nKind = 0, int bTU = 0) const;
	// Ten points of the girder tops at the Bx in the section view: 1, 2 the
	// edges of this girder's upper flange, 7, 8 those of the right
	// neighbour at its matching Bx; 0, 3 and 6, 9 the haunch feet, 4, 5 the
	// haunch tops.  Points 5 to 9 stay (0, 0) without a neighbour.
	void GetHunchXyDom(CPlateBasicIndex* pBx, CDPoint* pXy, int bFlangeThick = 1, int bNoTaper = 0, int bRaise = 0) const;
};
