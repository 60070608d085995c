#pragma once
// Triangulation of ground points (for contour drawings): point records,
// triangle records and the triangulation with its coordinate extents.

#include <map>


// A point of the triangulation: identifier and coordinates (mm).
class simplex0
{
public:
	simplex0() = default;
	simplex0(long nId, double x, double y, double z) : m_nID(nId), m_dX(x), m_dY(y), m_dZ(z) {}
	simplex0(const simplex0&) = default;
	simplex0& operator=(const simplex0&) = default;

	long getID() const { return m_nID; }
	double getX() const { return m_dX; }
	double getY() const { return m_dY; }
	double getZ() const { return m_dZ; }

	long m_nID = 0;
	double m_dX = 0.0;
	double m_dY = 0.0;
	double m_dZ = 0.0;
};

// A triangle: identifier, its three corner identifiers and its
// circumscribed circle (centre Mx, My and radius).
class simplex2
{
public:
	simplex2() = default;
	simplex2(const simplex2&) = default;
	simplex2& operator=(const simplex2&) = default;

	long getID() const { return m_nID; }
	long getP1() const { return m_nP1; }
	long getP2() const { return m_nP2; }
	long getP3() const { return m_nP3; }
	double getRadius() const { return m_dRadius; }
	double getMx() const { return m_dMx; }
	double getMy() const { return m_dMy; }

	long m_nID = 0;
	long m_nP1 = 0;
	long m_nP2 = 0;
	long m_nP3 = 0;
	double m_dRadius = 0.0;
	double m_dMx = 0.0;
	double m_dMy = 0.0;
};

class SimCom
{
public:
	typedef std::map<long, simplex0> PointMap;
	typedef std::map<long, simplex2> TriangleMap;

	SimCom() = default;
	SimCom(const SimCom&) = default;
	SimCom& operator=(const SimCom& src)
	{
		if (&src != this)
		{
			m_mapPoint = src.m_mapPoint;
			m_mapTriangle = src.m_mapTriangle;
			m_dMinX = src.m_dMinX;
			m_dMaxX = src.m_dMaxX;
			m_dMinY = src.m_dMinY;
			m_dMaxY = src.m_dMaxY;
			m_dMinZ = src.m_dMinZ;
			m_dMaxZ = src.m_dMaxZ;
			m_bChanged = src.m_bChanged;
		}
		return *this;
	}
	virtual ~SimCom() = default;

	double GetMinX() const { return m_dMinX; }
	double GetMaxX() const { return m_dMaxX; }
	double GetMinY() const { return m_dMinY; }
	double GetMaxY() const { return m_dMaxY; }
	double GetMinZ() const { return m_dMinZ; }
	double GetMaxZ() const { return m_dMaxZ; }
	bool GetChanged() const { return m_bChanged; }
	PointMap& GetPointMap() { return m_mapPoint; }
	TriangleMap& GetTriangleMap() { return m_mapTriangle; }

	// Adds a point and widens the extents.
	void AddPoint(const simplex0& pt)
	{
		if (m_mapPoint.empty())
		{
			m_dMinX = m_dMaxX = pt.m_dX;
			m_dMinY = m_dMaxY = pt.m_dY;
			m_dMinZ = m_dMaxZ = pt.m_dZ;
		}
		m_mapPoint[pt.m_nID] = pt;
		m_dMinX = pt.m_dX < m_dMinX ? pt.m_dX : m_dMinX;
		m_dMaxX = pt.m_dX > m_dMaxX ? pt.m_dX : m_dMaxX;
		m_dMinY = pt.m_dY < m_dMinY ? pt.m_dY : m_dMinY;
		m_dMaxY = pt.m_dY > m_dMaxY ? pt.m_dY : m_dMaxY;
		m_dMinZ = pt.m_dZ < m_dMinZ ? pt.m_dZ : m_dMinZ;
		m_dMaxZ = pt.m_dZ > m_dMaxZ ? pt.m_dZ : m_dMaxZ;
		m_bChanged = true;
	}

protected:
	PointMap m_mapPoint;
	TriangleMap m_mapTriangle;
	double m_dMinX = 0.0;
	double m_dMaxX = 0.0;
	double m_dMinY = 0.0;
	double m_dMaxY = 0.0;
	double m_dMinZ = 0.0;
	double m_dMaxZ = 0.0;
	bool m_bChanged = false;
};

// The triangulation behind a contour drawing, with its display settings.
class CMapManage : public SimCom
{
public:
	CMapManage() = default;

	void SetStatusBar(void* pStatusBar) { m_pStatusBar = pStatusBar; }
	void SetGridCol(long nCol) { m_nGridCol = nCol; }
	void SetGridRow(long nRow) { m_nGridRow = nRow; }
	long GetGridCol() const { return m_nGridCol; }
	long GetGridRow() const { return m_nGridRow; }
	double GetMinElev() const { return m_dMinElev; }
	void SetMinElev(double dElev) { m_dMinElev = dElev; }
	double GetMaxElev() const { return m_dMaxElev; }
	double GetZScale() const { return m_dZScale; }

protected:
	void* m_pStatusBar = nullptr;  // progress display, not owned
	long m_nGridCol = 0;
	long m_nGridRow = 0;
	double m_dMinElev = 0.0;
	double m_dMaxElev = 0.0;
	double m_dZScale = 1.0;
};
