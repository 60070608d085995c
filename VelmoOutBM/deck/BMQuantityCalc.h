#pragma once
// The deck quantity calculator: it holds the output choices of the deck
// quantity workbook and the document's title and path; its geometry and
// quantity operations come with the sheets that use them.

#include <mfc/Afx.h>

#include <vector>

class CVelmoOutBMStd;

class CBMQuantityCalc
{
public:
	explicit CBMQuantityCalc(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CBMQuantityCalc() = default;

	CVelmoOutBMStd* m_pStd;
	CString m_strTitle;
	CString m_strPathName;
	CString m_strUnused;
	// Output choices: non-zero when set (the dialog stores -1 for a tick).
	BOOL m_bTotalSlab = 0;
	BOOL m_bTotalRebar = 1;
	BOOL m_bOutRebar = 1;
	BOOL m_bOutSlab = 1;
	BOOL m_bOutCalc = 1;
	int m_nUnused = 0;

	// Quantities of the weld test workbook (weldtest/WeldTestQuantities.cpp).
	// Zones of a flange joint: 0 tension, 1 alternating, 2 compression.
	static constexpr int kZones = 3;
	static constexpr int kMaxWidths = 99;
	// Girder end station less girder start station (mm).
	double GetGirderLength(long nGirder) const;
	// Per girder: the butt welds of the web (length, mm) and the welds of
	// the horizontal stiffeners, from the weld records.
	void GetWebButtWeldLength(std::vector<double>& arrLen) const;
	void GetHStiffWeldLength(std::vector<double>& arrLen) const;
	// The butt joints of one flange of girder nGirder (field welds and
	// changes of plate; bolted splices are no butt joints): each joint's
	// width and zone type, the distinct widths ascending, and the count of
	// joints by zone and distinct width.
	void GetFlangeButtJoint(long nGirder, BOOL bUpper, std::vector<double>& arrWidth, std::vector<long>& arrZone,
		std::vector<double>& arrDistinct, double dCount[kZones][kMaxWidths]) const;
	// Per support of girder nGirder: the support stiffener's weld length
	// and plate count.
	void GetJijumStiffWeld(long nGirder, std::vector<double>& arrLen, std::vector<double>& arrQty) const;
};
