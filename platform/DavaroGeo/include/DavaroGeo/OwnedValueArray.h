#pragma once
// Owning array of values on the framework's untyped pointer array: one heap
// copy per element, so a reference to an element stays valid while other
// elements are added or inserted.  The plane point array and the number
// arrays share it.  Archive: a 4-byte count, then each value.

#include <mfc/Afx.h>

#include <vector>

template <class T>
class COwnedValueArray : public CPtrArray
{
public:
	enum { kGrowBy = 16 };

	COwnedValueArray() { CPtrArray::SetSize(0, kGrowBy); }
	COwnedValueArray(const COwnedValueArray& src) : CPtrArray()
	{
		CPtrArray::SetSize(0, kGrowBy);
		CopyFrom(src);
	}
	~COwnedValueArray() override { DeleteAll(); }

	COwnedValueArray& operator=(const COwnedValueArray& src)
	{
		if (this != &src)
		{
			RemoveAll();
			CopyFrom(src);
		}
		return *this;
	}

	// Copy and Append copy the values, as a list of values does: the pointer
	// array's own forms would leave two arrays owning the same elements.
	void Copy(const COwnedValueArray& src) { *this = src; }
	INT_PTR Append(const COwnedValueArray& src)
	{
		const INT_PTR nOld = GetSize();
		const INT_PTR nAdd = src.GetSize();  // src may be this array
		for (INT_PTR i = 0; i < nAdd; ++i)
			Add(src.GetAt(i));
		return nOld;
	}

	INT_PTR Add(const T& v) { const INT_PTR n = GetSize(); CPtrArray::SetAtGrow(n, new T(v)); return n; }
	T& GetAt(INT_PTR i) { return *static_cast<T*>(CPtrArray::GetAt(i)); }
	const T& GetAt(INT_PTR i) const { return *static_cast<T*>(CPtrArray::GetAt(i)); }
	T& ElementAt(INT_PTR i) { return GetAt(i); }
	T& operator[](INT_PTR i) { return GetAt(i); }
	const T& operator[](INT_PTR i) const { return GetAt(i); }
	void SetAt(INT_PTR i, const T& v) { GetAt(i) = v; }

	// count new copies of v at index i, each slot with its own copy.
	void InsertAt(INT_PTR i, const T& v, INT_PTR nCount = 1)
	{
		if (nCount <= 0)
			return;
		CPtrArray::InsertAt(i, nullptr, nCount);
		for (INT_PTR k = 0; k < nCount; ++k)
			CPtrArray::SetAt(i + k, new T(v));
	}
	void RemoveAt(INT_PTR i, INT_PTR nCount = 1)
	{
		for (INT_PTR k = 0; k < nCount; ++k)
			delete static_cast<T*>(CPtrArray::GetAt(i + k));
		CPtrArray::RemoveAt(i, nCount);
	}
	void RemoveAll()
	{
		DeleteAll();
		CPtrArray::SetSize(0, -1);
	}
	// New elements start at the value type's zero.
	void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
	{
		if (nNewSize < 0)
			nNewSize = 0;
		INT_PTR n = GetSize();
		while (n < nNewSize)
			CPtrArray::SetAtGrow(n++, new T());
		while (n > nNewSize)
		{
			--n;
			delete static_cast<T*>(CPtrArray::GetAt(n));
			CPtrArray::SetAt(n, nullptr);
		}
		CPtrArray::SetSize(nNewSize, nGrowBy);
	}

	void Serialize(CArchive& ar) override
	{
		if (ar.IsStoring())
		{
			ar << static_cast<int>(GetSize());
			for (INT_PTR i = 0; i < GetSize(); ++i)
				ar << GetAt(i);
		}
		else
		{
			int nCount = 0;
			ar >> nCount;
			// A negative count can only come from a damaged file.
			if (nCount < 0)
				AfxThrowArchiveException(CArchiveException::badData);
			// Read into a scratch list first: a file that ends early leaves
			// this array as it was.  The count is not trusted for an
			// allocation up front, values come one by one as read.
			std::vector<T> values;
			for (int i = 0; i < nCount; ++i)
			{
				T v{};
				ar >> v;
				values.push_back(v);
			}
			// Existing elements take the values in place, so references to
			// them stay valid.
			SetSize(nCount, kGrowBy);
			for (int i = 0; i < nCount; ++i)
				GetAt(i) = values[static_cast<size_t>(i)];
		}
	}

protected:
	// Bubble sort on key(element); equal neighbours are never swapped.
	template <class Key>
	void BubbleSort(Key key, BOOL bAscending)
	{
		const INT_PTR n = GetSize();
		BOOL bSwapped = TRUE;
		while (bSwapped)
		{
			bSwapped = FALSE;
			for (INT_PTR i = 0; i + 1 < n; ++i)
			{
				const auto a = key(GetAt(i));
				const auto b = key(GetAt(i + 1));
				if (bAscending ? (a > b) : (a < b))
				{
					void* p = CPtrArray::GetAt(i);
					CPtrArray::SetAt(i, CPtrArray::GetAt(i + 1));
					CPtrArray::SetAt(i + 1, p);
					bSwapped = TRUE;
				}
			}
		}
	}

private:
	void DeleteAll()
	{
		for (INT_PTR i = 0; i < GetSize(); ++i)
			delete static_cast<T*>(CPtrArray::GetAt(i));
	}
	void CopyFrom(const COwnedValueArray& src)
	{
		for (INT_PTR i = 0; i < src.GetSize(); ++i)
			Add(src.GetAt(i));
	}
};
