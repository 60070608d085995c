#pragma once
// Horizontal (longitudinal) web stiffeners of one web panel: up to three
// rows in the upper part (rows 0 to 2, from the top) and three in the lower
// part (rows 3 to 5) of the web, on the left (side 0) and right (side 1)
// face.  A row position is a ratio of the girder depth from the top (or,
// for upper rows under the bridge's fixed-distance option, a distance in
// mm); 0 means no row.
//
// Archive (after the Bx-object part): int version 1; int row counts
// upper-left, upper-right, lower-left, lower-right; per side thickness,
// width, int row count (6) and per row start station, end station,
// position, extra value, start cut, end cut; (version > 0) int side.

#include "VelmoData/bridge/PlateBxObject.h"

class CDoubleArray;

class CWebHStiff : public CPlateBxObject
{
public:
	static constexpr int kVersion = 1;
	static constexpr DWORD kLinkType = 9;
	static constexpr int kRows = 6;

	CWebHStiff();
	~CWebHStiff() override;
	CWebHStiff(const CWebHStiff&) = delete;
	CWebHStiff& operator=(const CWebHStiff& obj);
	CPlateBxObject& operator=(const CPlateBxObject& obj) override;

	void Clear();
	void Serialize(CArchive& ar) override;
	DWORD GetLinkType() override { return kLinkType; }

	void SetTotalDansu(BOOL bUpper, BOOL bLeft, long n) { m_nTotalDansu[bUpper ? 0 : 1][bLeft ? 0 : 1] = static_cast<int>(n); }
	long GetTotalDansu(BOOL bUpper, BOOL bLeft) const { return m_nTotalDansu[bUpper ? 0 : 1][bLeft ? 0 : 1]; }
	long GetUpperDan(BOOL bLeft) const;
	long GetLowerDan(BOOL bLeft) const;
	// The side is not fitted (m_nSide) or the row has no position.
	BOOL IsEmpty(long nRow, BOOL bLeft) const;
	// Thickness, width, then per row the extra value and the sum of both end cuts.
	void SetFillAssmVariable(CDoubleArray& arr, BOOL bLeft) const;

	// --- geometry on the owning girder (mm; stations of the girder)
	// Depth of the row below the girder top at a station.
	double GetHeightHStiffBySta(long nRow, BOOL bLeft, double dSta) const;
	// The depth at the row's start (bStt) or end station.
	double GetHeightHStiffOnStt(long nRow, BOOL bLeft, BOOL bStt) const;
	// Plan length along the girder (type 0) or, for any other type, the
	// true length through the row's end elevations rounded to 0.1 mm.
	double GetLength(long nRow, BOOL bLeft, long nDimType) const;
	// Slope angle of the row in the girder elevation, radians in [0, 2 pi).
	double GetAngleRadianHStiff(long nRow, BOOL bLeft) const;

	int m_nTotalDansu[2][2];
	double m_dSttSta[2][kRows];
	double m_dEndSta[2][kRows];
	double m_dHeight[2][kRows];
	double m_dRowExtra[2][kRows];
	double m_dSttCut[2][kRows];
	double m_dEndCut[2][kRows];
	double m_dThick[2];
	double m_dWidth[2];
	// 0 both faces, 1 left face only, 2 right face only, 3 one face.
	int m_nSide;
};
