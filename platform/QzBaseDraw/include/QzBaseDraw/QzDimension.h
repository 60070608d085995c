#pragma once
// The base drawing library's dimension containers and pile drawing as far as
// their class headers define them: the point forms of the dimension cursor
// moves (virtual, they set the container's cursor and return the point) and
// their coordinate forms for callers that hold two numbers.

#include <mfc/Afx.h>

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPoint.h>

#include <vector>

class CDimDavaro : public CDavaro
{
public:
	CDimDavaro() = default;
	explicit CDimDavaro(CDavaro* pParent) : CDavaro(pParent) {}

	virtual void DimBasePoint(CDPoint p, long nDan);
	virtual void DimBaseCurvePoint(CDPoint p, long nDan);
	void DimBasePoint(double x, double y, long nDan) { DimBasePoint(CDPoint(x, y), nDan); }
	void DimBaseCurvePoint(double x, double y, long nDan) { DimBaseCurvePoint(CDPoint(x, y), nDan); }
};

class CDimDavaroDB : public CDavaro
{
public:
	CDimDavaroDB() = default;
	explicit CDimDavaroDB(CDavaro* pParent) : CDavaro(pParent) {}

	virtual void DimBasePoint(CDPoint p, long nDan);
	virtual void DimBaseCurvePoint(CDPoint p, long nDan);
	void DimBasePoint(double x, double y, long nDan) { DimBasePoint(CDPoint(x, y), nDan); }
	void DimBaseCurvePoint(double x, double y, long nDan) { DimBaseCurvePoint(CDPoint(x, y), nDan); }

	virtual CDPoint DimMoveTo(CDPoint p, long nDan, int bSideMark, CString sText, double dTextWidth, int bNoExtLine,
	                          int bArrow);
	CDPoint DimMoveTo(double x, double y, long nDan, int bSideMark, CString sText, double dTextWidth, int bNoExtLine,
	                  int bArrow)
	{
		return DimMoveTo(CDPoint(x, y), nDan, bSideMark, sText, dTextWidth, bNoExtLine, bArrow);
	}
	virtual CDPoint DimAlignMoveTo(CDPoint p, int nDan, CString sText, double dTextWidth);
	CDPoint DimAlignMoveTo(double x, double y, int nDan, CString sText, double dTextWidth)
	{
		return DimAlignMoveTo(CDPoint(x, y), nDan, sText, dTextWidth);
	}

protected:
	virtual CDPoint DimHorMoveTo(CDPoint p, CString sText, double dTextWidth, int bSideMark, int bNoExtLine);
	virtual CDPoint DimVerMoveTo(CDPoint p, CString sText, double dTextWidth, int bSideMark, int bNoExtLine);
	CDPoint DimHorMoveTo(double x, double y, CString sText, double dTextWidth, int bSideMark, int bNoExtLine)
	{
		return DimHorMoveTo(CDPoint(x, y), sText, dTextWidth, bSideMark, bNoExtLine);
	}
	CDPoint DimVerMoveTo(double x, double y, CString sText, double dTextWidth, int bSideMark, int bNoExtLine)
	{
		return DimVerMoveTo(CDPoint(x, y), sText, dTextWidth, bSideMark, bNoExtLine);
	}
};

class CDimension
{
public:
	virtual ~CDimension() = default;
	virtual void DimMoveTo(const CDPoint& p, double d);
	void DimMoveTo(double x, double y, double d) { DimMoveTo(CDPoint(x, y), d); }
	CDPoint GetCursor() const { return m_ptCursor; }

protected:
	CDPoint m_ptCursor;
};

class CLineInfoApp;

// Dimension rows in stations and offsets along an alignment.  A row starts
// at the plan point of (station, offset) and each segment runs a length
// further along the alignment:
//  - the dimension line is parallel to the alignment at the row's level
//    (the measured offset moved outwards by the drawing's level offset,
//    GetLevelOffset, which is in paper units times the dimension scale;
//    outwards is the left of the alignment, falling offset, for "TOP" and
//    "LEFT" rows and the right, growing offset, for "BOTTOM" and "RIGHT"
//    rows; offsets grow to the right as in CLineInfo::GetXyLineDis), drawn
//    by CLineInfo::DrawLS with chords of 600;
//  - extension lines stand square to the alignment, from the measured point
//    (less the exo gap) to 1 paper unit beyond the dimension line;
//  - each segment end carries the drawing's end mark (SetDimDotValue);
//  - the upper text sits above the middle of the segment, turned with the
//    alignment; an empty upper text means Comma of the length; the lower
//    text below the line.
// Kinds of a segment: 15 ordinary; 26 cut at the row start; 37 cut at the
// row end; 48 cut at both ends.  A cut end has no extension line and no end
// mark: the dimension line ends in a 45° slash 3 paper units long.
// Without an alignment (null line) a station is x and an offset -y (the
// right of +x lies below).
class CDimLineDavaro : public CDavaro
{
public:
	CDimLineDavaro() = default;
	CDimLineDavaro(CDavaro* pParent, CLineInfoApp* pLine);

	void SetBlockDot(int b) { m_bBlockDot = b; }
	int IsBlockDot() const { return m_bBlockDot; }

	CLineInfoApp* GetLineInfo() const { return m_pLine; }
	void SetLineInfo(CLineInfoApp* pLine) { m_pLine = pLine; }

	// Starts a row at (station, offset) on the given level.  The last two
	// flags (side mark, extension line) are accepted for the callers; the
	// kinds decide the extension lines.
	void DimMoveToOnLine(double dSta, double dOffset, long nLevel, long bSideMark = 0, long bExtLine = 1);
	// One segment to the station dLen further on (a negative length runs
	// back).  Returns the new station.
	double DimLineToOnLine(double dLen, const CString& sUpper, const CString& sLower, long nKind = 15,
	                       long bSideMark = 0, long bExtLine = 1);
	// The texts of the next segment are written outside it instead of over
	// it (a narrow segment): upper above, lower below; before its start when
	// bBefore is set (a row's first segment), else beyond its end.  The
	// double is accepted and not used.
	void DimLineOverText(const CString& sUpper, const CString& sLower, int bBefore = 0, double dUnused = 0.0,
	                     long bSideMark = 0, long bExtLine = 1);

	// The row's state (for callers and checks).
	double GetDimStation() const { return m_dDimSta; }
	double GetDimOffset() const { return m_dDimOffset; }
	long GetDimLevel() const { return m_nDimLevelOnLine; }

	// Plan point of (station, offset): the alignment's, or (sta, offset).
	CDPoint GetXyOnLine(double dSta, double dOffset) const;
	// Unit direction of the alignment at the station ((1, 0) without one).
	CDPoint GetDirOnLine(double dSta) const;

private:
	int m_bBlockDot = 0;
	CLineInfoApp* m_pLine = nullptr;
	double m_dDimSta = 0.0;
	double m_dDimOffset = 0.0;
	long m_nDimLevelOnLine = 0;
	BOOL m_bRowStarted = FALSE;
	BOOL m_bOverTextNext = FALSE;
	BOOL m_bOverTextBefore = FALSE;
	CString m_sOverUpper;
	CString m_sOverLower;
};

// A pile of a pile drawing: its kind, two texts, its list of lengths (each
// entry allocated on its own) and two values.
class CDrawExPile
{
public:
	CDrawExPile() = default;
	CDrawExPile(const CDrawExPile& src);
	CDrawExPile& operator=(const CDrawExPile& src);
	~CDrawExPile();

	void AddValue(double d);
	long GetValueCount() const { return (long)m_arrValue.size(); }
	double GetValue(long i) const { return (i >= 0 && i < GetValueCount()) ? *m_arrValue[(size_t)i] : 0.0; }
	// Entries of every pile alive in the process (a check on the copies).
	static long GetLiveValueCount();

	long m_nType = 0;
	CString m_sName;
	CString m_sMark;
	long m_nValue1 = 0;
	long m_nValue2 = 0;

private:
	void ClearValues();
	std::vector<double*> m_arrValue;
};
