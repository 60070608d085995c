#pragma once
// Ordered list of segments.  Archive (Serialize with 0): an int count, then
// every segment with the segment archive operators; loading replaces the
// list and refuses a count beyond kMaxStored.

#include <QzBaseConc/TwinVector.h>

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DRect.h>

#include <vector>

class CTwinVectorArray
{
public:
	static constexpr int kMaxStored = 1000000;

	INT_PTR GetSize() const { return static_cast<INT_PTR>(m_arr.size()); }
	INT_PTR Add(const CTwinVector& tv)
	{
		m_arr.push_back(tv);
		return GetSize() - 1;
	}
	CTwinVector& GetAt(INT_PTR i) { return m_arr.at(static_cast<size_t>(i)); }
	const CTwinVector& GetAt(INT_PTR i) const { return m_arr.at(static_cast<size_t>(i)); }
	void RemoveAll() { m_arr.clear(); }
	// nFlag is accepted for the callers and not used.
	void Serialize(CArchive& ar, int nFlag);

	// Plan extent of every point: left/right the least and largest x,
	// top the largest y and bottom the least y (the drawings' y-up rects).
	// An empty list gives the zero rect.
	CDRect GetRect() const;
	// The four sides of the rect, replacing the list: bottom (left to
	// right), right (upwards), top (right to left), left (downwards); the
	// rect's top may be above or below its bottom.
	void SetFromRect(const CDRect& rect);
	// The chain of points: the first point of every segment and the second
	// point of the last one (the list's own order, no joining check).
	void GetToVectorArray(std::vector<CVector>& out) const;
	// Consecutive points become segments, replacing the list; fewer than
	// two points leave it empty.
	void SetFromVectorArray(const std::vector<CVector>& pts);
	// GetToVectorArray in plan points.
	void GetToPointArray(CDPointArray& out) const;
	// Sum of the segments' plan lengths.
	double GetLength() const;
	// Appends the line at offset dOffset from the alignment between the two
	// stations as nCount equal steps (nCount + 1 points, nCount segments);
	// nothing for a null line or a count below 1.  TLine is the alignment
	// line (its GetXyLineDis(station, offset)); a template so this library
	// keeps clear of the alignment library.
	template <class TLine>
	void AddFromLineInfo(const TLine* pLine, double dStaStt, double dStaEnd, double dOffset, long nCount)
	{
		if (pLine == nullptr || nCount < 1)
			return;
		CDPoint prev = pLine->GetXyLineDis(dStaStt, dOffset);
		for (long i = 1; i <= nCount; ++i)
		{
			const double sta = dStaStt + (dStaEnd - dStaStt) * static_cast<double>(i) / static_cast<double>(nCount);
			const CDPoint cur = pLine->GetXyLineDis(sta, dOffset);
			Add(CTwinVector(CVector(prev.x, prev.y, 0.0), CVector(cur.x, cur.y, 0.0)));
			prev = cur;
		}
	}

private:
	std::vector<CTwinVector> m_arr;
};
