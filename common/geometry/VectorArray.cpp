#include "common/geometry/VectorArray.h"

#include <cmath>

CVectorArray::CVectorArray()
{
	CPtrArray::SetSize(0, kGrowBy);
}

CVectorArray::CVectorArray(const CVectorArray& src) : CVectorArray()
{
	for (INT_PTR i = 0; i < src.GetSize(); ++i)
		Add(src.GetAt(i));
}

CVectorArray::~CVectorArray()
{
	RemoveAll();
}

CVectorArray& CVectorArray::operator=(const CVectorArray& src)
{
	if (this != &src)
	{
		RemoveAll();
		for (INT_PTR i = 0; i < src.GetSize(); ++i)
			Add(src.GetAt(i));
	}
	return *this;
}

INT_PTR CVectorArray::Add(const CVector& v)
{
	const INT_PTR n = GetSize();
	CPtrArray::SetAtGrow(n, new CVector(v));
	return n;
}

void CVectorArray::InsertAt(INT_PTR i, const CVector& v, INT_PTR nCount)
{
	if (nCount <= 0)
		return;
	CPtrArray::InsertAt(i, nullptr, nCount);
	for (INT_PTR k = 0; k < nCount; ++k)
		CPtrArray::SetAt(i + k, new CVector(v));
}

void CVectorArray::RemoveAt(INT_PTR i, INT_PTR nCount)
{
	for (INT_PTR k = 0; k < nCount; ++k)
		delete Base::GetAt(i + k);
	CPtrArray::RemoveAt(i, nCount);
}

void CVectorArray::RemoveAll()
{
	for (INT_PTR i = 0; i < GetSize(); ++i)
		delete Base::GetAt(i);
	CPtrArray::SetSize(0, -1);
}

void CVectorArray::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy)
{
	if (nNewSize < 0)
		nNewSize = 0;
	INT_PTR n = GetSize();
	while (n < nNewSize)
		CPtrArray::SetAtGrow(n++, new CVector());
	while (n > nNewSize)
	{
		--n;
		delete Base::GetAt(n);
		CPtrArray::SetAt(n, nullptr);
	}
	CPtrArray::SetSize(nNewSize, nGrowBy);
}

void CVectorArray::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		ar << static_cast<int>(GetSize());
		for (INT_PTR i = 0; i < GetSize(); ++i)
			ar << *Base::GetAt(i);
		return;
	}
	int nCount = 0;
	ar >> nCount;
	// Three doubles a point: a negative count, or one beyond what the file
	// still holds, is damage, refused before anything is read.
	ar.CheckCountInFile(nCount, 24u, "point count beyond the end of the file");
	// Existing points are read in place; new ones are made one by one as
	// read, so a damaged count cannot force a huge allocation.
	for (int i = 0; i < nCount; ++i)
	{
		if (i < GetSize())
		{
			ar >> *Base::GetAt(i);
		}
		else
		{
			CVector v;
			ar >> v;
			Add(v);
		}
	}
	SetSize(nCount, kGrowBy);
}

void CVectorArray::Sort(int nCoord, BOOL bAscending)
{
	auto key = [nCoord](const CVector* p) { return nCoord == 1 ? p->y : (nCoord == 2 ? p->z : p->x); };
	const INT_PTR n = GetSize();
	BOOL bSwapped = TRUE;
	while (bSwapped)
	{
		bSwapped = FALSE;
		for (INT_PTR i = 0; i + 1 < n; ++i)
		{
			const double a = key(Base::GetAt(i));
			const double b = key(Base::GetAt(i + 1));
			if (bAscending ? (a > b) : (a < b))
			{
				CVector* p = Base::GetAt(i);
				Base::SetAt(i, Base::GetAt(i + 1));
				Base::SetAt(i + 1, p);
				bSwapped = TRUE;
			}
		}
	}
}

void CVectorArray::RemoveSamePoint(double dTolerance)
{
	for (INT_PTR i = 0; i + 1 < GetSize(); ++i)
	{
		INT_PTR j = i + 1;
		while (j < GetSize())
		{
			const double dist = (*Base::GetAt(i) - *Base::GetAt(j)).GetLength();
			// A point that is not a number is near no other point.
			if (dist < dTolerance)
				RemoveAt(j);
			else
				++j;
		}
	}
}
