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

class CDimLineDavaro : public CDavaro
{
public:
	void SetBlockDot(int b) { m_bBlockDot = b; }
	int IsBlockDot() const { return m_bBlockDot; }

private:
	int m_bBlockDot = 0;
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
