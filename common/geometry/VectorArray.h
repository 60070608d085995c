#pragma once
// Owning list of space points (one heap CVector per element, deleted
// through its virtual destructor).  Archive: 4-byte count, then x, y, z of
// every point.

#include "common/geometry/SafetyTypedPtrArray.h"
#include "common/geometry/Vector.h"

class CVectorArray : public CSafetyTypedPtrArray<CPtrArray, CVector*>
{
	typedef CSafetyTypedPtrArray<CPtrArray, CVector*> Base;

public:
	enum { kGrowBy = 16 };

	CVectorArray();
	CVectorArray(const CVectorArray& src);
	~CVectorArray() override;
	CVectorArray& operator=(const CVectorArray& src);

	// Appends a copy of v and returns its index.
	INT_PTR Add(const CVector& v);
	CVector GetAt(INT_PTR i) const { return *Base::GetAt(i); }
	CVector& ElementAt(INT_PTR i) { return *Base::GetAt(i); }
	CVector& operator[](INT_PTR i) { return *Base::GetAt(i); }
	const CVector& operator[](INT_PTR i) const { return *Base::GetAt(i); }
	void SetAt(INT_PTR i, const CVector& v) { *Base::GetAt(i) = v; }
	void InsertAt(INT_PTR i, const CVector& v, INT_PTR nCount = 1);
	void RemoveAt(INT_PTR i, INT_PTR nCount = 1);
	void RemoveAll();
	// New elements start at (0, 0, 0).
	void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);

	void Serialize(CArchive& ar) override;

	// nCoord 1 sorts by y, 2 by z, any other value by x; stable.
	void Sort(int nCoord = 0, BOOL bAscending = TRUE);
	// Removes every later point closer than dTolerance (space distance) to a kept point.
	void RemoveSamePoint(double dTolerance);
};
