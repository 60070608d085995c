#pragma once
// The dimension rows of a girder elevation, made on the data root.  What it
// draws today is the least the variable-depth step needs: the total row
// between the two Bx and the symbolic texts of a span's variable-depth
// shape ("H1" ... "L5" at their places).  The member rows and the full
// figure come with the dimension work.  Lengths in mm along the girder from
// the first Bx, elevations 0 at the girder top.

#include <cstdint>

class CDataManage;
class CDavaro;
class CPlateBasicIndex;

class CVelmoDrawDimJong
{
public:
	explicit CVelmoDrawDimJong(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CVelmoDrawDimJong() {}

	// The rows of the flags (the total row is 0x2000) from nRow on; returns
	// the next free row.  The two ints are not used.
	long DimJongTotal(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, int64_t nFlags, int nUnused1,
	                  int nUnused2, long nRow);
	// The variable-depth figure of span nRecord in shape nShape; nothing
	// when the end Bx lies before the start Bx.
	void DimByunDanmyunJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nRecord, long nShape);

private:
	CDataManage* m_pDataManage;
};
