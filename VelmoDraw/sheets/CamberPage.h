#pragma once
// The camber sheet: per girder (or per span stretch) the camber diagram, the
// camber tables of every component at the camber nodes, the legend and an
// optional girder label.
//
// Movable parts: 10 diagram, 20 legend, 30 girder label, 40 title of an
// all-girder page, 41 + i the label of girder i's tables, 10·t·(t + 1) + 50
// table t (50, 70, 110, ...).

#include <Drovan/DrawPage.h>

#include <DavaroGeo/DPoint.h>

#include <vector>

class CDavaro;
class CVelmoDrawStd;
class CDararIzidurApp;
class CPlateGirderApp;
struct CSheetOptions;

class CCamberPage : public CDrawPage
{
public:
	void DrawCurrentPage() override;
	int CalcPageCount() override;
	CString GetTitle() override;
	double GetScale() override;

	// The girder and station range of page n of the sheet (from 1).
	void SetCurrentGirder(long nPage);
	void DrawCamberPage(CDavaro* pPage);
	void DrawCamberDiagram(CDavaro* pDom);
	// The tables of girder nG from (x0, y0); returns the origin for the next girder.
	CDPoint DrawCamberTables(CDavaro* pDom, long nG, double x0, double y0);
	std::vector<double> MakeTableStations(long nG);
	void DrawCamberLegend(CDavaro* pDom, double x, double y);
	void DrawGirderLabel(CDavaro* pDom);

	// Component labels of the table and legend rows (9 plate, 11 TU).
	std::vector<CString> GetRowLabels() const;

	int m_nCurGirder = 0;
	double m_dStaStt = 0.0;
	double m_dStaEnd = 0.0;

private:
	CVelmoDrawStd* GetStd() const;
	CDararIzidurApp* GetBridge() const;
	CSheetOptions& Opt() const;
	CPlateGirderApp* GetGirderOfSheet(long nG) const;
	long GetGirderCount() const;
	void Place(CDavaro* pTarget, CDavaro& part, long nID, const CString& sName);
	void Env(CDavaro* pDom, long nElement, long nVariant = 0, long nLast = -1) const;
	// Factor (at most 1) by which the tables of the given girders, from
	// (x0, y0), and the legend beside them are drawn so that they fit the frame.
	double TableBlockFit(const std::vector<long>& girders, double x0, double y0);

	// Paper sizes of the tables and the legend are drawn at this factor.
	double m_dTableFit = 1.0;
	// Left edge of the legend beside the tables.
	double m_dLegendX = 0.0;
};
