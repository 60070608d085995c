#pragma once
// A picture handle record: four words, copied as they are.

#include <mfc/Afx.h>

class CPicture
{
public:
	CPicture() {}
	CPicture(const CPicture& src) = default;
	CPicture& operator=(const CPicture& src) = default;
	virtual ~CPicture() {}

	DWORD m_dwWord[4] = {0, 0, 0, 0};
};
