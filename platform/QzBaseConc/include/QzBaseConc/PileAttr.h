#pragma once
// Attributes of one pile of a foundation.  Archive (current version 2): the
// version, two integers, three doubles, an integer, a double and a plane
// point.  Version 1 files stored a flag in place of the integer and had no
// third double; version 0 files had neither.

#include <DavaroGeo/DPoint.h>

#include <mfc/Afx.h>

class CPileAttr : public CObject
{
public:
	enum { kVersion = 2 };

	CPileAttr();
	~CPileAttr() override;
	CPileAttr(const CPileAttr& src);
	// Copies every field except the version.
	CPileAttr& operator=(const CPileAttr& src);

	// A version newer than this program knows is refused (badSchema).
	void Serialize(CArchive& ar) override;

	int m_nVersion;
	int m_nKind1;
	int m_nKind2;
	double m_dValue1;
	double m_dValue2;
	double m_dValue3;
	int m_nOption;
	double m_dValue4;
	CDPoint m_xyPos;
};
