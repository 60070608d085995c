#pragma once
// Shear reinforcing bars round the stud rows over the girder supports: one
// group per stud row (two bent bars enclosing the row) and the set of the
// groups of one kind of support with their common values.  The deck data
// holds a set for the end supports and one for the intermediate supports.
//
// Archive: CSupportRFBar long version (0, ignored on loading), diameter,
// developed length, arc angle, arc radius, stored centre x and y, then a
// long stud count and x, y of each stud.  CSupportRFBarSet: long version,
// long number of groups, each group, then the common diameter, length, arc
// radius, arc angle and fy.  Loading empties the set (and each group its
// studs) before reading, and refuses a count beyond kMaxStored.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <vector>

class CDavaro;

class CSupportRFBar : public CObject
{
public:
	CSupportRFBar() = default;
	CSupportRFBar(const CSupportRFBar& src) = default;
	CSupportRFBar& operator=(const CSupportRFBar& src) = default;
	~CSupportRFBar() override = default;

	void Serialize(CArchive& ar) override;
	// With bDefault set: D16, developed length 2000, angle 50, radius 100;
	// studs and the stored centre are kept.
	void SetDataDefault(int bDefault);

	void SetDia(double d) { m_dDia = d; }
	double GetDia() const { return m_dDia; }
	void SetTotalLength(double d) { m_dTotalLength = d; }
	double GetTotalLength() const { return m_dTotalLength; }
	void SetArcAngle(double d) { m_dArcAngle = d; }
	double GetArcAngle() const { return m_dArcAngle; }
	void SetArcRadius(double d) { m_dArcRadius = d; }
	double GetArcRadius() const { return m_dArcRadius; }
	void SetStudCenter(CDPoint xy) { m_xyStudCenter = xy; }
	CDPoint GetStudCenter() const { return m_xyStudCenter; }
	// An empty list keeps the studs.
	void SetPosStud(const CDPointArray& studs);
	// The studs, every x moved by dx.
	CDPointArray GetPosStud(double dx = 0.0) const;

	// Geometry.  Angles in degrees; nSide 1 is the bar whose arc lies on
	// the -x side of the row (in the row's own frame), nSide 0 the other.
	// Every position is recomputed from the fields.
	// Midpoint of the first and last stud; (0, 0) without studs.
	CDPoint GetCalcStudCenter() const;
	// Turn of the row from +y: 0 without studs and for first and last stud
	// of equal x, else the direction of the row minus 90.
	double GetAngleStud() const;
	// One straight leg and the arc: the arc rounded up to whole mm, the legs
	// rounded up, the arc taking what the legs leave of the length.
	double GetLineLength() const;
	double GetArcLength() const;
	// In the bar's frame (arc centre at the origin, row along y): the point
	// on the x axis where the legs pass 20 beyond the end studs, and the
	// two leg points there.
	CDPoint GetOrgStudCenter(int nSide) const;
	void GetXyMatchStudAndRebar(CDPoint& upper, CDPoint& lower, int nSide) const;
	// Leg end, arc start, arc end, leg end in the bar's frame.
	CDPointArray GetPosOrgRebar(int nSide) const;
	void MoveOrgBarToStudCen(CDPointArray& pts, int nSide) const;
	void RotateRebar(CDPointArray& pts) const;
	// The bar placed on the row and turned with it.
	CDPointArray GetPosRebar(int nSide) const;
	// Arc centre of an unturned bar; (0, 0) for fewer than two points.
	CDPoint GetArcCenter(const CDPointArray& pts, int nSide) const;
	// 1.2 times the distance from the first to the last stud.
	double GetDetailRadius() const;
	// The bar with its legs cut at the detail circle's top and bottom
	// lines, every x moved by dx.  A leg parallel to x leaves its end at
	// (0, 0).
	CDPointArray GetPosDetailRebar(int nSide, double dx) const;

	// Drawing into a child drawing moved into the target at the end.
	void DrawRebar(CDavaro* pDom) const;
	void DrawStud(CDavaro* pDom, double dRadius, double dx) const;
	void MarkStud(CDavaro* pDom, double dx) const;
	void DrawDetail(CDavaro* pDom, double dx) const;
	void DrawDetailCircle(CDavaro* pDom) const;
	void DrawDetailCircleText(CDavaro* pDom, const CString& sText) const;

	double m_dDia = 0.0;
	double m_dTotalLength = 0.0;
	double m_dArcAngle = 0.0;   // degrees
	double m_dArcRadius = 0.0;
	CDPoint m_xyStudCenter{0.0, 0.0};
	CDPointArray m_xyArrStud;

private:
	// First to last stud with two studs or more, else 0.
	double GetStudLength() const;
};

class CSupportRFBarSet : public CObject
{
public:
	// Most groups or studs a stored set may hold; a larger count is damage.
	static constexpr int kMaxStored = 100000;

	CSupportRFBarSet() = default;
	CSupportRFBarSet(const CSupportRFBarSet&) = default;
	CSupportRFBarSet& operator=(const CSupportRFBarSet&) = default;
	~CSupportRFBarSet() override = default;

	void Serialize(CArchive& ar) override;
	void AddRFBar(const CSupportRFBar& bar) { m_vecRFBar.push_back(bar); }
	// Removes the group at nIndex and answers 1; 0 and nothing changed
	// outside 0 .. size - 1.
	int RemoveRFBar(int nIndex);
	// Every group removed; the common values stay.
	void RemoveRebarPos() { m_vecRFBar.clear(); }
	int GetSize() const { return static_cast<int>(m_vecRFBar.size()); }
	// The group in place, null outside 0 .. size - 1.
	CSupportRFBar* GetAt(int nIndex)
	{
		return nIndex >= 0 && nIndex < GetSize() ? &m_vecRFBar[static_cast<size_t>(nIndex)] : nullptr;
	}
	// Every group removed and the common values set to 0.
	void RemoveAll();
	// Stores the common value and writes it into every group.
	void SetDiaRFBar(double d);
	void SetLenRFBar(double d);
	void SetArcRadiusRFBar(double d);
	void SetArcAngleRFBar(double d);
	double GetDiaRFBar() const { return m_dDiaRFBar; }
	double GetLenRFBar() const { return m_dLenRFBar; }
	double GetArcRadiusRFBar() const { return m_dArcRadiusRFBar; }
	double GetArcAngleRFBar() const { return m_dArcAngleRFBar; }
	void SetFy(double d) { m_dFy = d; }
	double GetFy() const { return m_dFy; }
	// Only with nFlag 1: D16, length 2000, angle 50, radius 100 into the
	// set and its groups; fy is kept.
	void SetDataDefault(int nFlag);
	// "H16" when fy is at least 4000 kgf/cm², else "D16".
	CString GetTextRebarDia() const;
	// Every group's bars and studs (radius 10), into one child drawing.
	void DrawRebar(CDavaro* pDom) const;
	void DrawStud(CDavaro* pDom) const;
	// With two groups or more: the chain of the groups (taken as equally
	// spaced at the distance of the first two) above the last group's bar
	// and the length of that bar at its right.
	void DimRebar(CDavaro* pDom) const;

	std::vector<CSupportRFBar> m_vecRFBar;
	double m_dDiaRFBar = 0.0;
	double m_dLenRFBar = 0.0;
	double m_dArcRadiusRFBar = 0.0;
	double m_dArcAngleRFBar = 0.0;
	double m_dFy = 0.0;  // kgf/cm²
};
