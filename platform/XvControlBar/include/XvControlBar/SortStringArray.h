#pragma once
// A string array of its own class (with its own virtual table), kept apart
// from the plain array so that sorted lists can be told from others.

#include <mfc/Afx.h>

class CSortStringArray : public CStringArray
{
public:
	CSortStringArray();
	~CSortStringArray() override;
};
