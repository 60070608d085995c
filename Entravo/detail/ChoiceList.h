#pragma once
// The items of a drop-down list, written out in the order given.

#include <mfc/Collections.h>

#include <initializer_list>

inline CStringArray ChoiceList(std::initializer_list<const char*> items)
{
	CStringArray a;
	for (const char* s : items)
		a.Add(s);
	return a;
}
