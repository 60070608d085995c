#pragma once
// The dimension rows of a girder elevation, made on the data root: the
// member rows of the plan (collected by a CVelmoDrawDimPyung) as straight
// chains at the girder's road profile (above) or at its lower flange
// (below), lengths measured along the girder and texts the station
// differences; the figure of a section change with its symbolic lengths
// "L1" ... "L5" and heights "H1" ... "H3"; and the lettered marks of the
// stations where the design checks a girder section.

#include "VelmoDBDraw/foundation/DataDrawer.h"

#include <mfc/Afx.h>

#include <cstdint>
#include <vector>

class CDavaro;
class CDoubleArray;
class CDPointArray;
class CPlateBasicIndex;

class CVelmoDrawDimJong : public CVelmoDataDrawer
{
public:
	using CVelmoDataDrawer::CVelmoDataDrawer;

	// The rows of the flags (the plan's DIM_* flags but the tendon row) from
	// nRow on, with the default labels; returns the next free row.  The two
	// ints are not used.
	long DimJongTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int64_t nFlags, int nUnused1,
	                  int nUnused2, long nRow);
	// One row from a station list / a spacing list; bAbove on the profile
	// ("TOP"), else on the lower flange ("BOTTOM").
	void DimBaseJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr,
	                 CString sLabel, int bAbove, long nRow);
	void DimBaseJongEx(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDPointArray& arr,
	                   CString sLabel, int bAbove, long nRow);
	// The section-change figure of record nRecord in shape nShape (1 to 4,
	// any other a single length).  Sets the drawing's extension-line gap to
	// 30, which stays; nothing when the end Bx lies before the start Bx.
	void DimByunDanmyunJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nRecord, long nShape);
	// The check stations: the first support, jack-up point, vertical
	// stiffener, cross beam (the next one when it stands on a support) and
	// splice of the stretch and one free station; ascending, each once.
	void GetDanmyunCheckStation(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, CDoubleArray& arr);
	// Section marks "A", "B", ... at the check stations.
	void DimDanmyunCheckMark(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd);

private:
	// One length of a row: to station sta with its texts; bFollows, the row's
	// height on the profile is taken again at sta (the last length of a
	// station list keeps the height of the station before it).
	struct JongLength
	{
		double sta;
		CString sUpper, sLower;
		bool bFollows;
	};
	// The row from station p through the lengths.
	void DimJongRow(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, double p,
	                const std::vector<JongLength>& lengths, const CString& sLabel, int bAbove, long nRow);
	// The height of a row at the station: the road profile above (0 for a
	// girder drawn level), the lower flange at the stretch's end below.
	double RowElevation(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int bAbove, double dSta) const;
};
