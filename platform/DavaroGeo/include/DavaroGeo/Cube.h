#pragma once
// Extent box in space given by two corners; the extent of a drawing.

#include <DavaroGeo/Vector.h>

class CCube
{
public:
	CVector m_v1;
	CVector m_v2;

	CCube() {}
	CCube(const CVector& v1, const CVector& v2) : m_v1(v1), m_v2(v2) {}
	CCube(const CCube& src) : m_v1(src.m_v1), m_v2(src.m_v2) {}
	virtual ~CCube() {}

	CCube& operator=(const CCube& src)
	{
		m_v1 = src.m_v1;
		m_v2 = src.m_v2;
		return *this;
	}
};
