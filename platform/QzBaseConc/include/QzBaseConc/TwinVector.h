#pragma once
// A line segment between two space points with three texts: concrete
// outlines and rebar lines.  The deck data stores segments with the archive
// operators below (first point x, y, z, second point x, y, z as doubles,
// then the three texts: 48 bytes plus the texts, no version) and copies them
// by value.

#include <DavaroGeo/Vector.h>

#include <mfc/Afx.h>

class CTwinVector
{
public:
	CTwinVector();
	CTwinVector(const CVector& v1, const CVector& v2);
	// First end (a.x, a.y, za), second end (b.x, b.y, zb).
	CTwinVector(const CDPoint& a, const CDPoint& b, int za, double zb);
	CTwinVector(const CVector& v1, const CVector& v2, const CString& sInfo, const CString& sInfo2);
	CTwinVector(const CVector& v1, const CVector& v2, const CString& sInfo, const CString& sInfo2,
	            const CString& sInfo3);
	CTwinVector(const CTwinVector& src);
	// A null record gives the defaults.
	explicit CTwinVector(const CTwinVector* pSrc);
	virtual ~CTwinVector() {}

	// Copies everything but the three object values, which stay as they are.
	CTwinVector& operator=(const CTwinVector& src);
	// Every field back to its default except the integer that no
	// constructor sets.
	void Init();
	// Unit plan direction from the first point to the second (nDir 0) or
	// from the second back to the first (nDir 1); (0, 0) when they meet in
	// plan.
	CDPoint GetXyDir(int nDir = 0) const;
	// Plan length between the two points.
	double GetLength() const;

	// Object values: not copied by a copy or assignment.
	double m_dObject1;
	double m_dObject2;
	int m_nObject3;

	CVector m_v1;
	CVector m_v2;
	int m_nType;
	double m_dAngle;
	CString m_sInfo;
	CString m_sInfo2;
	CString m_sInfo3;
	int m_nIndex;
	double m_dValue1;
	double m_dValue2;
	double m_dValue3;
	int m_nLink1;
	int m_nLink2;
	// Neither Init nor a constructor other than the copying ones changes it
	// after construction; copies and assignment carry it.
	int m_nFree;
	int m_nFlag;
	double m_dBlock[4];
	CVector m_vExtra1;
	CVector m_vExtra2;
	double m_dExtra1;
	double m_dExtra2;
	double m_dExtra3;
	double m_dExtra4;
	double m_dExtra5;

private:
	void CopyFrom(const CTwinVector& src);
};

CArchive& operator<<(CArchive& ar, const CTwinVector& tv);
// Reads the two end points and the three texts; every other field keeps
// its value.
CArchive& operator>>(CArchive& ar, CTwinVector& tv);
