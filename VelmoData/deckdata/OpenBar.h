#pragma once
// Bars round the drain openings of the deck slab: the opening record, the
// straight and diagonal bars of a rectangular opening and the bent bar
// pairs of a round one.  The deck data holds one of each and stores them.
//
// Archive: COpenBar long version (0, ignored on loading), centre x and y,
// long type, radius, width, length, the name, long bar count, spacing,
// diameter, bar length and fy; a bar count above kMaxCntRebar is refused.  CBoxOpenBar: long version, cover, then the
// opening record.  CRoundOpenBar: long version, radius, angle, anchorage
// length, then the opening record.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <vector>

class CDavaro;

class COpenBar : public CObject
{
public:
	// More bars in a group than any drain opening holds (the input offers 1
	// to 10): a stored count above it can only come from a damaged file,
	// which loading refuses (CArchiveException::badData).
	static constexpr long kMaxCntRebar = 1000;

	COpenBar() = default;
	COpenBar(const COpenBar&) = default;
	COpenBar& operator=(const COpenBar&) = default;
	~COpenBar() override = default;

	void Serialize(CArchive& ar) override;
	// "H16" when fy is at least 4000 kgf/cm², else "D16".
	CString GetTextDia() const;

	void SetOpenCenter(double x, double y) { m_xyOpenCenter = CDPoint(x, y); }
	CDPoint GetOpenCenter() const { return m_xyOpenCenter; }
	void SetOpenType(long n) { m_nOpenType = n; }
	long GetOpenType() const { return m_nOpenType; }
	void SetOpenRadius(double d) { m_dOpenRadius = d; }
	double GetOpenRadius() const { return m_dOpenRadius; }
	void SetWidthOpen(double d) { m_dWidthOpen = d; }
	double GetWidthOpen() const { return m_dWidthOpen; }
	void SetLengthOpen(double d) { m_dLengthOpen = d; }
	double GetLengthOpen() const { return m_dLengthOpen; }
	void SetNameOpenType(const CString& s) { m_sNameOpenType = s; }
	CString GetNameOpenType() const { return m_sNameOpenType; }
	void SetCntRebar(long n) { m_nCntRebar = n; }
	long GetCntRebar() const { return m_nCntRebar; }
	void SetSpaceRebar(double d) { m_dSpaceRebar = d; }
	double GetSpaceRebar() const { return m_dSpaceRebar; }
	void SetDiaRebar(double d) { m_dDiaRebar = d; }
	double GetDiaRebar() const { return m_dDiaRebar; }
	void SetLengthRebar(double d) { m_dLengthRebar = d; }
	double GetLengthRebar() const { return m_dLengthRebar; }
	void SetFy(double d) { m_dFy = d; }
	double GetFy() const { return m_dFy; }
	// The opening (a circle, or a rectangle with its diagonals) and its
	// name centred on it, into a child drawing moved into the target.
	void DrawOpen(CDavaro* pDom) const;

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
	void SetCover(double d) { m_dCover = d; }
	double GetCover() const { return m_dCover; }

	// Bars of a group, nType 0 above, 1 below, 2 left, 3 right of the
	// opening (straight) or 0 upper-left, 1 upper-right, 2 lower-left, 3
	// lower-right (diagonal).  The first bar of a type outside 0 to 3 keeps
	// the points passed in.  The lists hold start and end of every bar:
	// S0, E0, S1, E1, ..., at least one bar, each next one a spacing
	// further from the opening.
	void GetPosFirstStraightBar(CDPoint& start, CDPoint& end, int nType) const;
	CDPointArray GetPosStraightBar(int nType) const;
	void GetPosFirstDiagonalBar(CDPoint& start, CDPoint& end, int nType) const;
	CDPointArray GetPosDiagonalBar(int nType) const;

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
	void SetRadius(double d) { m_dRadius = d; }
	double GetRadius() const { return m_dRadius; }
	void SetAngle(double d) { m_dAngle = d; }
	double GetAngle() const { return m_dAngle; }
	void SetLengthAnchorage(double d) { m_dLengthAnchorage = d; }
	double GetLengthAnchorage() const { return m_dLengthAnchorage; }

	// A bar is seven points in the opening's own frame (centre at the
	// origin): leg end, anchorage point, arc start, arc end, anchorage
	// point, leg end, arc centre.  Lengths as the support bars': the arc
	// rounded up, the legs rounded up, the arc taking the rest.
	double GetLengthLine() const;
	double GetLengthArc() const;
	// Step between pairs along y, so that the sloping legs lie a spacing
	// apart.
	double GetSpaceForCalc() const;
	void GetPosFirstRebar(CDPointArray& bar, CDPointArray& mirror) const;
	// The bar reflected in the horizontal line through its anchorage
	// points.
	CDPointArray GetPosMirrorRebar(const CDPointArray& bar) const;
	// Every pair, each a step further towards +y; at least one.
	void GetPosRebar(std::vector<CDPointArray>& bars, std::vector<CDPointArray>& mirrors) const;

	double m_dRadius = 0.0;            // arc radius of the bent bar
	double m_dAngle = 0.0;             // arc angle (degrees)
	double m_dLengthAnchorage = 0.0;   // beyond the crossing point
};
