#pragma once
// Drawing of a column's axial force - moment diagram: six stored words,
// copied as a whole.

class CDrawPM
{
public:
	enum { kWordCount = 6 };

	CDrawPM();
	CDrawPM(const CDrawPM& src);
	CDrawPM& operator=(const CDrawPM& src);
	virtual ~CDrawPM() {}

	int m_nWord[kWordCount];
};
