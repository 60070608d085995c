#pragma once
// The record lists of the quantity builders own their records.

#include <mfc/Collections.h>

namespace steelrol
{
// Deletes the records of a list and empties it.
template <class T>
void ClearRecordList(CTypedPtrList<CPtrList, T*>& list)
{
	while (!list.IsEmpty())
		delete list.RemoveHead();
}
}  // namespace steelrol
