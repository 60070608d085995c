#pragma once
// The figures of the deck-slab cantilever calculation: a section through the
// left or right cantilever with its guard wall, pavement or walkway load,
// slab, the outer girder's top flange and the loads as filled arrows.  The
// right figure is the left one mirrored about the slab end.  The drawer keeps
// nothing but the live-load distances and the guard-wall type; every figure
// is built in a local drawing and moved into the caller's, so figures of the
// two sides may be drawn on two threads at once.

#include "VelmoDBDraw/foundation/DataDrawer.h"
#include "Davaro/Davaro.h"

#include <DavaroGeo/DoubleArray.h>
#include <mfc/Afx.h>

class CCentSeparation;

class CVelmoDrawCalc : public CVelmoDataDrawer
{
public:
	explicit CVelmoDrawCalc(CDataManage* pDataManage);

	// Distances (m) from the inner end of the guard-wall segment to the
	// first truck wheel, the tank and the trailer.
	void SetDBLoadCar(double d) { m_dDisCar = d; }
	void SetDBLoadTank(double d) { m_dDisTank = d; }
	void SetDBLoadTrailer(double d) { m_dDisTrailer = d; }
	void SetDBLoad(double dCar, double dTank, double dTrailer)
	{
		m_dDisCar = dCar;
		m_dDisTank = dTank;
		m_dDisTrailer = dTrailer;
	}
	// Guard-wall type of the side drawn; 99: the side has none.
	void SetGuardType(long nType) { m_nGuardType = nType; }

	// The wall's outline, open at its foot, moved to (x, y).  A left wall
	// starts at its outer foot and follows the first segment's cross slope; a
	// right wall is drawn leftwards from its outer face and follows the last
	// segment's.  pSep must not be null.
	void DrawGuardWall(CDavaro* pDom, CCentSeparation* pSep, double x, double y);
	// Sorts the values ascending and carries each value's text along.  A text
	// array shorter than the values reads the missing texts as empty and
	// keeps its size.
	static void AscendSort(CDoubleArray& values, CStringArray& texts);

	// The cantilever section with its loads; pSep the side's guard wall or
	// null, dIn the width of the guard wall's segment (0 without one).
	void DrawGuardWallInputLeft(CDavaro* pDom, CCentSeparation* pSep, double dIn);
	void DrawGuardWallInputRight(CDavaro* pDom, CCentSeparation* pSep, double dIn);
	// The dimension rows, load labels and walkway intensities over the
	// cantilever figure of the same side and arguments.
	void DrawFloorLoadInputLeftDim(CDavaro* pDom, CCentSeparation* pSep, double dIn);
	void DrawFloorLoadInputRightDim(CDavaro* pDom, CCentSeparation* pSep, double dIn);
	// The dimension rows of the cantilever's dead-load calculation and the
	// division of the section into numbered parts; bReport labels the
	// dimensions "L1", "L2", ... and "H1", "H2", ...
	void DrawGuardDivideDimLeft(CDavaro* pDom, CCentSeparation* pSep, double dIn, int bReport);
	void DrawGuardDivideDimRight(CDavaro* pDom, CCentSeparation* pSep, double dIn, int bReport);

	using CVelmoDataDrawer::m_pDataManage;
	double m_dDisCar;
	double m_dDisTank;
	double m_dDisTrailer;
	long m_nGuardType;

private:
	// A filled arrow from xyStt down to xyEnd: a shaft 10 wide and a head
	// 40 wide whose tip lies 40 below xyEnd.
	void DrawLoadArrow(CDavaro* pDom, CDPoint xyStt, CDPoint xyEnd);
	void DrawGuardWallInput(CDavaro* pDom, CCentSeparation* pSep, double dIn, int nSide);
	void DrawFloorLoadInputDim(CDavaro* pDom, CCentSeparation* pSep, double dIn, int nSide);
	void DrawGuardDivideDim(CDavaro* pDom, CCentSeparation* pSep, double dIn, int bReport, int nSide);
};
