#pragma once
// The dimension rows of a girder in plan, made on the data root: for a
// stretch of one girder between two Bx it collects the stations of one kind
// of member and draws each kind as one row of curved chains along the
// girder line, the rows one row distance apart; the flange widths at the
// girder ends, the support- and jack-up-stiffener rows, the transverse
// chain across the bridge at a Bx, the girder distances along a support
// and the coordinates of the centre line at the supports.
//
// Lists: a station list (CDoubleArray) holds Bx stations in the order
// found; a spacing list (CDPointArray) one point per group of equal
// spacings, x the spacing and y how many follow each other.  The
// collectors only append.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

#include <cstdint>
#include <vector>

class CDavaro;
class CDoubleArray;
class CDPointArray;
class CPlateBasicIndex;

// Row flags of DimPyungTotal and GetDimArray.
constexpr int64_t DIM_VSTIFF = 0x2;
constexpr int64_t DIM_CROSSBEAM = 0x4;
constexpr int64_t DIM_SPLICE = 0x8;
constexpr int64_t DIM_FACT_UPPER = 0x10;
constexpr int64_t DIM_FACT_LOWER = 0x20;
constexpr int64_t DIM_FACT_WEB = 0x40;
constexpr int64_t DIM_TENDON = 0x800;
constexpr int64_t DIM_SPAN = 0x1000;
constexpr int64_t DIM_TOTAL = 0x2000;

class CVelmoDrawDimPyung : public CVelmoDataDrawer
{
public:
	// The rows in the order they are drawn, with their default labels.
	struct DIM_ROW
	{
		int64_t nFlag;
		const char* pszLabel;
	};
	static const std::vector<DIM_ROW>& GetRowTable();

	using CVelmoDataDrawer::CVelmoDataDrawer;

	// The rows of the flags from nRow on; returns the next free row (an
	// empty row still takes its row).
	long DimPyungTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int64_t nFlags, int bLeft,
	                   int bDefaultLabel, CString sLabel, long nRow, int bCutSpan);

	// ---- collectors ---------------------------------------------------------
	// The stations of the first row named in nFlags (the ints are not used).
	void GetDimArray(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, int64_t nFlags,
	                 int nUnused1, int nUnused2);
	void GetDimArrayTotal(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, int64_t nUnused);
	void GetDimArraySplice(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, int64_t nUnused);
	void GetDimArrayCrossBeam(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
	                          int64_t nUnused);
	// nPart 0 upper flange, 1 lower flange, 2 web; bWithSplice adds the splices.
	void GetDimArrayFactJoin(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, long nPart,
	                         int64_t nUnused, int bWithSplice);
	void GetDimArrayTendon(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, int64_t nUnused,
	                       int nUnused2);
	void GetDimArraySpan(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, int64_t nUnused,
	                     int nUnused2);
	void GetDimArrayVStiff(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDPointArray& arr, int64_t nUnused);

	// ---- rows ----------------------------------------------------------------
	// nLineKind -1: the rows stand off the right slab edge; 0 and 1 take
	// them in by the overhang at girder 1 or the last girder.
	void DimBasePlan(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
	                 CString sLabel, int bLeft, long nRow, int bCutSpan, long nLineKind);
	void DimBasePlanEx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDPointArray& arr,
	                   CString sLabel, int bLeft, long nRow);
	// Flange widths (upper with bUpper, else lower) at the two ends.
	void DrawDimSttEnd(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bUpper);
	void DrawJijumStiffDim(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nRow);
	void DrawJackupStiffDim(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nRow);

	// ---- across the bridge ------------------------------------------------------
	// The transverse values at the Bx's station: left overhang, then each
	// girder's flange width and (but after the last) the gap to the next,
	// then the right overhang; nKind 1 upper flanges, 2 lower, 0 the left
	// half upper and the right half lower.  The 60-slot form ends at its
	// first 0.0 and holds at most 59 values; the list form holds them all.
	static constexpr int kHDanSlots = 60;
	void GetDimHdanPoint(CPlateBasicIndex* pBx, double dValues[kHDanSlots], long nKind);
	std::vector<double> GetDimHdanList(CPlateBasicIndex* pBx, long nKind);
	void DrawDimHDan(CDavaro* pDom, CPlateBasicIndex* pBx, int bLeft, int bAlternate, long nKind, int bByValues);
	void DimHDanShoeDist(CDavaro* pDom, long nJijum, long nRow);
	void DimXyCenter(CDavaro* pDom);

private:
	void CollectMembers(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr, uint64_t dwMask);
	void DrawStiffRow(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nRow, uint64_t dwMask,
	                  uint64_t dwOwnFlag);
};
