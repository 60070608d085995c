#pragma once
// Origin record of a foundation.  Archive: the version (0), a double and an
// integer.

#include <mfc/Afx.h>

class COrgInfo : public CObject
{
public:
	enum { kVersion = 0 };

	COrgInfo();
	~COrgInfo() override;
	COrgInfo(const COrgInfo& src);
	// Copies the double and the integer.
	COrgInfo& operator=(const COrgInfo& src);

	// A version newer than this program knows is refused (badSchema).
	void Serialize(CArchive& ar) override;

	int m_nVersion;
	double m_dValue;
	int m_nValue;
};
