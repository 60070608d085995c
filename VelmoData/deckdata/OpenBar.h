#pragma once
// Bars round the drain openings of the deck slab: the opening record, the
// straight and diagonal bars of a rectangular opening and the bent bar
// pairs of a round one.  The deck data holds one of each and stores them.
//
// Archive: COpenBar long version (0, ignored on loading), centre x and y,
// long type, radius, width, length, the name, long bar count, spacing,
// diameter, bar length and fy.  CBoxOpenBar: long version, cover, then the
// opening record.  CRoundOpenBar: long version, radius, angle, anchorage
// length, then the opening record.

#include <DavaroGeo/DPoint.h>
#include <mfc/Afx.h>

class COpenBar : public CObject
{
public:
	COpenBar() = default;
	COpenBar(const COpenBar&) = default;
	COpenBar& operator=(const COpenBar&) = default;
	~COpenBar() override = default;

	void Serialize(CArchive& ar) override;
	// "H16" when fy is at least 4000 kgf/cm², else "D16".
	CString GetTextDia() const;

	CDPoint m_xyOpenCenter{0.0, 0.0};
	long m_nOpenType = 0;        // 0 round, 1 rectangular
	double m_dOpenRadius = 0.0;
	double m_dWidthOpen = 0.0;   // along x
	double m_dLengthOpen = 0.0;  // along y
	CString m_sNameOpenType;
	long m_nCntRebar = 0;
	double m_dSpaceRebar = 0.0;
	double m_dDiaRebar = 0.0;
	double m_dLengthRebar = 0.0;
	double m_dFy = 0.0;          // kgf/cm²
};

class CBoxOpenBar : public COpenBar
{
public:
	CBoxOpenBar() = default;
	CBoxOpenBar(const CBoxOpenBar&) = default;
	CBoxOpenBar& operator=(const CBoxOpenBar&) = default;

	void Serialize(CArchive& ar) override;
	// With bDefault set: a square opening of 200 named "집수구", three bars
	// of 1500 at 100, D16, cover 100; fy is kept.
	void SetDataDefault(int bDefault);

	double m_dCover = 0.0;  // clear distance from the opening to the first bar
};

class CRoundOpenBar : public COpenBar
{
public:
	CRoundOpenBar() = default;
	CRoundOpenBar(const CRoundOpenBar&) = default;
	CRoundOpenBar& operator=(const CRoundOpenBar&) = default;

	void Serialize(CArchive& ar) override;
	// With bDefault set: as the box bars but bars of 2000, radius 200,
	// angle 50 and anchorage 300; fy is kept.
	void SetDataDefault(int bDefault);

	double m_dRadius = 0.0;            // arc radius of the bent bar
	double m_dAngle = 0.0;             // arc angle (degrees)
	double m_dLengthAnchorage = 0.0;   // beyond the crossing point
};
