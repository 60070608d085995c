#pragma once
// Shear reinforcement detail: nineteen stored words, copied as a whole.

#include <mfc/Afx.h>

class CRebarShearDetail
{
public:
	enum { kWordCount = 19 };

	CRebarShearDetail();
	CRebarShearDetail(const CRebarShearDetail& src);
	CRebarShearDetail& operator=(const CRebarShearDetail& src);
	virtual ~CRebarShearDetail() {}

	int m_nWord[kWordCount];
};
