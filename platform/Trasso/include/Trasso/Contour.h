#pragma once
// Contour lines of a function sampled on a regular grid: the level values,
// the grid limits and sizes, and (list kind) the polylines of every level as
// lists of sample indices.  Sample i of the grid lies in column
// i mod (nx + 1) and row i div (nx + 1).

#include <cstddef>
#include <list>
#include <vector>

class CContour
{
public:
	// One sample of the function (value and its level classification).
	struct SFnStr
	{
		double m_dValue = 0.0;
		short m_sLeftLen = 0;
		short m_sRightLen = 0;
		short m_sTopLen = 0;
		short m_sBotLen = 0;
	};

	CContour();
	CContour(const CContour& src);
	CContour& operator=(const CContour& src);
	virtual ~CContour();

	long GetNPlanes() const { return static_cast<long>(m_vPlanes.size()); }
	const std::vector<double>& GetPlanes() const { return m_vPlanes; }
	double GetPlane(long i) const { return m_vPlanes[i]; }
	void SetPlanes(const std::vector<double>& vPlanes) { m_vPlanes = vPlanes; }

	// Limits (xmin, xmax, ymin, ymax) and numbers of grid columns and rows.
	void SetLimits(const double pLimits[4]);
	void SetFirstGrid(long nCol, long nRow);
	double GetXi(long i) const;
	double GetYi(long i) const;

protected:
	SFnStr* FnctData(long i, long j);

	std::vector<double> m_vPlanes;
	double m_pLimits[4] = {0.0, 0.0, 0.0, 0.0};
	long m_iColFir = 0;
	long m_iRowFir = 0;
	std::vector<std::vector<SFnStr>> m_ppFnData;
};

class CListContour : public CContour
{
public:
	typedef std::list<unsigned long> CLineStrip;
	typedef std::list<CLineStrip*> CLineStripList;

	CListContour();
	CListContour(const CListContour& src);
	CListContour& operator=(const CListContour& src);
	~CListContour() override;

	// The polylines of level i.
	CLineStripList* GetLines(long i) { return &m_vStripLists[i]; }
	// Adds a polyline (copied) to level i, making room for the level.
	void AddLine(long i, const CLineStrip& strip);

protected:
	std::vector<CLineStripList> m_vStripLists;

	void ClearLines();
	void CopyLines(const CListContour& src);
};

class CMeshListContour : public CListContour
{
public:
	CMeshListContour();
	CMeshListContour(const CMeshListContour& src);
	CMeshListContour& operator=(const CMeshListContour& src);
	~CMeshListContour() override;

	// Mesh samples (x, y, z) behind the grid.
	std::vector<double> m_vMeshX;
	std::vector<double> m_vMeshY;
	std::vector<double> m_vMeshZ;
};
