#include <Trasso/Contour.h>

CContour::CContour() = default;
CContour::CContour(const CContour& src) = default;

CContour& CContour::operator=(const CContour& src)
{
	if (&src != this)
	{
		m_vPlanes = src.m_vPlanes;
		for (int i = 0; i < 4; ++i)
			m_pLimits[i] = src.m_pLimits[i];
		m_iColFir = src.m_iColFir;
		m_iRowFir = src.m_iRowFir;
		m_ppFnData = src.m_ppFnData;
	}
	return *this;
}

CContour::~CContour() = default;

void CContour::SetLimits(const double pLimits[4])
{
	for (int i = 0; i < 4; ++i)
		m_pLimits[i] = pLimits[i];
}

void CContour::SetFirstGrid(long nCol, long nRow)
{
	m_iColFir = nCol;
	m_iRowFir = nRow;
	m_ppFnData.assign(static_cast<std::size_t>(nCol + 1), std::vector<SFnStr>());
}

double CContour::GetXi(long i) const
{
	if (m_iColFir == 0)
		return m_pLimits[0];
	return m_pLimits[0] + static_cast<double>(i % (m_iColFir + 1)) * (m_pLimits[1] - m_pLimits[0]) / static_cast<double>(m_iColFir);
}

double CContour::GetYi(long i) const
{
	if (m_iRowFir == 0)
		return m_pLimits[2];
	return m_pLimits[2] + static_cast<double>(i / (m_iColFir + 1)) * (m_pLimits[3] - m_pLimits[2]) / static_cast<double>(m_iRowFir);
}

CContour::SFnStr* CContour::FnctData(long i, long j)
{
	if (i < 0 || i >= static_cast<long>(m_ppFnData.size()))
		return nullptr;
	std::vector<SFnStr>& row = m_ppFnData[i];
	if (j < 0 || j >= static_cast<long>(row.size()))
		return nullptr;
	return &row[j];
}

CListContour::CListContour() = default;

CListContour::CListContour(const CListContour& src) : CContour(src)
{
	CopyLines(src);
}

CListContour& CListContour::operator=(const CListContour& src)
{
	if (&src != this)
	{
		CContour::operator=(src);
		CopyLines(src);
	}
	return *this;
}

CListContour::~CListContour()
{
	ClearLines();
}

void CListContour::AddLine(long i, const CLineStrip& strip)
{
	if (i < 0)
		return;
	if (static_cast<long>(m_vStripLists.size()) <= i)
		m_vStripLists.resize(static_cast<std::size_t>(i + 1));
	m_vStripLists[i].push_back(new CLineStrip(strip));
}

void CListContour::ClearLines()
{
	for (CLineStripList& lst : m_vStripLists)
	{
		for (CLineStrip* p : lst)
			delete p;
		lst.clear();
	}
	m_vStripLists.clear();
}

void CListContour::CopyLines(const CListContour& src)
{
	ClearLines();
	m_vStripLists.resize(src.m_vStripLists.size());
	for (std::size_t i = 0; i < src.m_vStripLists.size(); ++i)
	{
		for (const CLineStrip* p : src.m_vStripLists[i])
			m_vStripLists[i].push_back(new CLineStrip(*p));
	}
}

CMeshListContour::CMeshListContour() = default;
CMeshListContour::CMeshListContour(const CMeshListContour& src) = default;

CMeshListContour& CMeshListContour::operator=(const CMeshListContour& src)
{
	if (&src != this)
	{
		CListContour::operator=(src);
		m_vMeshX = src.m_vMeshX;
		m_vMeshY = src.m_vMeshY;
		m_vMeshZ = src.m_vMeshZ;
	}
	return *this;
}

CMeshListContour::~CMeshListContour() = default;
