#pragma once
// Allowable values of the steel design code by kind, steel grade and
// thickness range (for kind 11 by the number of horizontal web stiffeners).
// Made on the stack for one kind; the values are constants of the code.
// Filled so far: kind 11, the largest web depth-to-thickness ratio; the
// other kinds hold no rows and answer 0.

#include <mfc/Afx.h>

#include <vector>

struct _ALLOWSTRESS
{
	CString m_strMaterial;
	double m_dAllow = 0.0;
	double m_dCoef1 = 0.0, m_dCoef2 = 0.0, m_dCoef3 = 0.0, m_dCoef4 = 0.0, m_dCoef5 = 0.0;
};

class CAllowStress
{
public:
	CAllowStress(long nTypeAllow, long nMaterialPos);
	CAllowStress(const CAllowStress&) = default;
	CAllowStress& operator=(const CAllowStress&) = default;
	virtual ~CAllowStress() = default;

	// Appends the rows of the object's kind (it does not empty them first).
	void InitData();
	void InsertItem(long nIdx, const CString& sGrade, double dAllow, double d1 = 0.0, double d2 = 0.0,
	                double d3 = 0.0, double d4 = 0.0, double d5 = 0.0);
	// Range 0 for t <= 40, 1 for 40 < t <= 75, 2 for 75 < t <= 100, else 0;
	// for kind 11 the count of stiffener rows, above 2 giving 2.
	long GetIdxByThick(double dThick) const;
	// The value of the grade (exact text) in the range of the thickness or
	// count; 0 when the grade has no row.
	double GetAllowStress(const CString& sGrade, double dThick) const;
	long GetMaterialIndex(const CString& sGrade) const;

	long GetTypeAllow() const { return m_nTypeAllow; }
	long GetSteelSize() const { return m_nSteelSize; }
	long GetThickSize() const { return m_nThickSize; }

	std::vector<_ALLOWSTRESS> m_vAllowStress[3];

private:
	long m_nTypeAllow;
	long m_nMaterialPos;
	long m_nSteelSize = 0;
	long m_nThickSize = 0;
};
