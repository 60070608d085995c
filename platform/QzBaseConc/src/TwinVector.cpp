#include <QzBaseConc/TwinVector.h>

#include <cmath>

namespace
{
const double kDefaultObjectValue = 100.0;
const double kDefaultAngle = 90.0;
} // namespace

CTwinVector::CTwinVector() : m_nFree(0)
{
	Init();
}

CTwinVector::CTwinVector(const CVector& v1, const CVector& v2) : CTwinVector()
{
	m_v1 = v1;
	m_v2 = v2;
}

CTwinVector::CTwinVector(const CDPoint& a, const CDPoint& b, int za, double zb) : CTwinVector()
{
	m_v1 = CVector(a.x, a.y, static_cast<double>(za));
	m_v2 = CVector(b.x, b.y, zb);
}

CTwinVector::CTwinVector(const CVector& v1, const CVector& v2, const CString& sInfo, const CString& sInfo2)
	: CTwinVector(v1, v2)
{
	m_sInfo = sInfo;
	m_sInfo2 = sInfo2;
}

CTwinVector::CTwinVector(const CVector& v1, const CVector& v2, const CString& sInfo, const CString& sInfo2,
                         const CString& sInfo3)
	: CTwinVector(v1, v2, sInfo, sInfo2)
{
	m_sInfo3 = sInfo3;
}

CTwinVector::CTwinVector(const CTwinVector& src) : m_dObject1(0.0), m_dObject2(0.0), m_nObject3(0)
{
	CopyFrom(src);
}

CTwinVector::CTwinVector(const CTwinVector* pSrc) : m_dObject1(0.0), m_dObject2(0.0), m_nObject3(0)
{
	if (pSrc == nullptr)
	{
		m_nFree = 0;
		Init();
		return;
	}
	CopyFrom(*pSrc);
}

CTwinVector& CTwinVector::operator=(const CTwinVector& src)
{
	if (this != &src)
		CopyFrom(src);
	return *this;
}

void CTwinVector::Init()
{
	m_dObject1 = kDefaultObjectValue;
	m_dObject2 = kDefaultObjectValue;
	m_nObject3 = 0;
	m_v1 = CVector();
	m_v2 = CVector();
	m_nType = 0;
	m_dAngle = kDefaultAngle;
	m_sInfo.Empty();
	m_sInfo2.Empty();
	m_sInfo3.Empty();
	m_nIndex = -1;
	m_dValue1 = 0.0;
	m_dValue2 = 0.0;
	m_dValue3 = 0.0;
	m_nLink1 = -1;
	m_nLink2 = -1;
	m_nFlag = 0;
	for (double& d : m_dBlock)
		d = 0.0;
	m_vExtra1 = CVector();
	m_vExtra2 = CVector();
	m_dExtra1 = 0.0;
	m_dExtra2 = 0.0;
	m_dExtra3 = 0.0;
	m_dExtra4 = 0.0;
	m_dExtra5 = 0.0;
}

void CTwinVector::CopyFrom(const CTwinVector& src)
{
	m_v1 = src.m_v1;
	m_v2 = src.m_v2;
	m_nType = src.m_nType;
	m_dAngle = src.m_dAngle;
	m_sInfo = src.m_sInfo;
	m_sInfo2 = src.m_sInfo2;
	m_sInfo3 = src.m_sInfo3;
	m_nIndex = src.m_nIndex;
	m_dValue1 = src.m_dValue1;
	m_dValue2 = src.m_dValue2;
	m_dValue3 = src.m_dValue3;
	m_nLink1 = src.m_nLink1;
	m_nLink2 = src.m_nLink2;
	m_nFree = src.m_nFree;
	m_nFlag = src.m_nFlag;
	for (int i = 0; i < 4; ++i)
		m_dBlock[i] = src.m_dBlock[i];
	m_vExtra1 = src.m_vExtra1;
	m_vExtra2 = src.m_vExtra2;
	m_dExtra1 = src.m_dExtra1;
	m_dExtra2 = src.m_dExtra2;
	m_dExtra3 = src.m_dExtra3;
	m_dExtra4 = src.m_dExtra4;
	m_dExtra5 = src.m_dExtra5;
}

CArchive& operator<<(CArchive& ar, const CTwinVector& tv)
{
	ar << tv.m_v1.x << tv.m_v1.y << tv.m_v1.z;
	ar << tv.m_v2.x << tv.m_v2.y << tv.m_v2.z;
	ar << tv.m_sInfo << tv.m_sInfo2 << tv.m_sInfo3;
	return ar;
}

CArchive& operator>>(CArchive& ar, CTwinVector& tv)
{
	ar >> tv.m_v1.x >> tv.m_v1.y >> tv.m_v1.z;
	ar >> tv.m_v2.x >> tv.m_v2.y >> tv.m_v2.z;
	ar >> tv.m_sInfo >> tv.m_sInfo2 >> tv.m_sInfo3;
	return ar;
}

CDPoint CTwinVector::GetXyDir(int nDir) const
{
	double dx = m_v2.x - m_v1.x, dy = m_v2.y - m_v1.y;
	if (nDir == 1)
	{
		dx = -dx;
		dy = -dy;
	}
	const double len = std::hypot(dx, dy);
	return len == 0.0 ? CDPoint(0.0, 0.0) : CDPoint(dx / len, dy / len);
}

double CTwinVector::GetLength() const
{
	return std::hypot(m_v2.x - m_v1.x, m_v2.y - m_v1.y);
}
