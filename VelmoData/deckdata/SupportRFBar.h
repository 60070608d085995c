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

class CSupportRFBar : public CObject
{
public:
	CSupportRFBar() = default;
	CSupportRFBar(const CSupportRFBar& src);
	CSupportRFBar& operator=(const CSupportRFBar& src);
	~CSupportRFBar() override = default;

	void Serialize(CArchive& ar) override;
	// With bDefault set: D16, developed length 2000, angle 50, radius 100;
	// studs and the stored centre are kept.
	void SetDataDefault(int bDefault);

	double m_dDia = 0.0;
	double m_dTotalLength = 0.0;
	double m_dArcAngle = 0.0;   // degrees
	double m_dArcRadius = 0.0;
	CDPoint m_xyStudCenter{0.0, 0.0};
	CDPointArray m_xyArrStud;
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
	// Only with nFlag 1: D16, length 2000, angle 50, radius 100 into the
	// set and its groups; fy is kept.
	void SetDataDefault(int nFlag);
	// "H16" when fy is at least 4000 kgf/cm², else "D16".
	CString GetTextRebarDia() const;

	std::vector<CSupportRFBar> m_vecRFBar;
	double m_dDiaRFBar = 0.0;
	double m_dLenRFBar = 0.0;
	double m_dArcRadiusRFBar = 0.0;
	double m_dArcAngleRFBar = 0.0;
	double m_dFy = 0.0;  // kgf/cm²
};
