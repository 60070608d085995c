#pragma once
// Typed pointer array that owns its objects: the destructor deletes every
// non-null element through its virtual destructor.  Removing elements does
// not delete them; the owner deletes what it takes out.

#include <mfc/Afx.h>

template <class BASE_CLASS, class TYPE>
class CSafetyTypedPtrArray : public CTypedPtrArray<BASE_CLASS, TYPE>
{
public:
	CSafetyTypedPtrArray() {}
	CSafetyTypedPtrArray(const CSafetyTypedPtrArray&) = delete;
	CSafetyTypedPtrArray& operator=(const CSafetyTypedPtrArray&) = delete;
	~CSafetyTypedPtrArray() override
	{
		for (INT_PTR i = 0; i < this->GetSize(); ++i)
			delete this->GetAt(i);
		this->SetSize(0);
	}
};
