#pragma once
// A frame element between two joints, with its loads (one record per load
// case) and results (one record per result set).

#include <Kelvo/FrameItem.h>

// Element class bits written by the girder model build.
enum
{
	ELEMENT_GIRDER = 1,
	ELEMENT_CROSSBEAM = 2,
	ELEMENT_SUPPORT = 8
};

class CElement : public CFrameItem<CLoadForce>
{
public:
	WORD m_nIdx = 0;
	WORD m_nJStt = 0;               // joint i
	WORD m_nJEnd = 0;               // joint j
	long m_nType = 4;               // type code given to AddElement (4: frame)
	long m_nFlag = 0;               // class bits (ELEMENT_GIRDER ...)
	long m_nPositive = 1;           // section-side (positive-moment) flag
	long m_nKind = 0;               // element kind of the deck model (0 slab ... 4 cross beam)
	CString m_szFrameSectionName;

	CElement() = default;
	CElement(const CElement&) = delete;
	CElement& operator=(const CElement&) = delete;

	void Serialize(CArchive& ar);
	// nVersion: the frame-model archive version being read.
	void Serialize(CArchive& ar, int nVersion);
};
