#pragma once
// Arrays that own their entries: each entry is made by new and deleted by
// the array's holder.

// Appends entries made by make() and deletes entries from the end until
// the array holds n; a negative n leaves it as it is.
template <class TArray, class TMake>
void ResizeOwned(TArray& arr, long n, TMake make)
{
	if (n < 0)
		return;
	while (arr.GetSize() < n)
		arr.Add(make());
	while (arr.GetSize() > n)
	{
		delete arr.GetAt(arr.GetSize() - 1);
		arr.RemoveAt(arr.GetSize() - 1);
	}
}
