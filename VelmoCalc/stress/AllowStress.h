#pragma once
// Allowable values of the steel design code by kind, steel grade and
// thickness range (for kind 11 by the number of horizontal web stiffeners).
// Made on the stack for one kind; the values are constants of the code,
// nothing is read from files or stored with the project.  Stresses in MPa,
// thicknesses and lengths in mm.
//
// Kinds: 0 allowable shear; 1 axial tension; 2 compression; 3 width-to-
// thickness limit of free outstanding plates; 4 allowable stress of a free
// outstanding plate for t and b (SetAllowBuckling); 5, 6, 12 yield point of
// upper flange, lower flange, web; 7 axial stress of bracing gussets;
// 8 bending compression for Aw, Ac, l, b (SetAllowBendingStress); 9
// compression without local buckling for l and r
// (SetAllowBucklingUnconsider); 10 largest net flange spacing without
// vertical stiffeners (range 0 only); 11 largest web depth-to-thickness
// ratio by stiffener count.  Any other kind holds no rows and answers 0.

#include <mfc/Afx.h>

#include <vector>

struct _ALLOWSTRESS
{
	CString m_strMaterial;
	// The value a lookup returns.
	double m_dAllow = 0.0;
	// The constants of the formula that gave m_dAllow (kinds 4, 8, 9); 0 for
	// the table kinds.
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
	// Range 0 for t <= 40, 1 for 40 < t <= 75, 2 for 75 < t <= 100, -1 (no
	// range: the tables end at 100 mm) above, 0 for NaN; for kind 11 the
	// count of stiffener rows: above 2 gives 2, otherwise truncated, a
	// negative count 0.
	long GetIdxByThick(double dThick) const;
	// The value of the grade (exact, case-sensitive text) in the range of the
	// thickness or count; 0 when the grade has no row there.
	double GetAllowStress(const CString& sGrade, double dThick) const;
	// The value of a weld that joins two base metals, each by its own grade
	// and thickness: the smaller of the two (a weld between plates of
	// different steels takes the weaker one's allowable, 도로교설계기준
	// 3.3.2.1); 0 when either has none.
	double GetAllowStressOfJoint(const CString& sGradeA, double dThickA, const CString& sGradeB,
	                             double dThickB) const;
	// The row of the grade in the range of the thickness, or null where the
	// range holds no such row (kind 8 with a zero input, kind 10 beyond
	// range 0, an unknown grade).  Readers of whole rows use this instead of
	// indexing the vectors by GetMaterialIndex.
	const _ALLOWSTRESS* GetRow(const CString& sGrade, double dThick) const;
	// Why GetAllowStress gives no value (0) for the grade at the thickness,
	// for a cell beside the check: an input of the formula kinds left 0, a
	// grade the code's tables do not hold, or a bending slenderness l/b past
	// the end of the code's table (kind 8, 도.설.기 표 3.3.2 ends at l/b 30,
	// 27 or 25 by grade; the code gives no allowable there, the flange needs
	// closer fixed points).  Kind 4 also names a plate wider than the
	// table's last b/t (16, 도.설.기 표 3.4.4), which the code does not
	// allow, though the formula still gives a number.  Empty when there is
	// a value.
	CString GetAllowStressFault(const CString& sGrade, double dThick) const;

	// Inputs of kinds 8, 9 and 4; each stores them and refills the table.
	void SetAllowBendingStress(double dAreaWeb, double dAreaConc, double dDistFlangeFixed, double dWidthFlange);
	void SetAllowBucklingUnconsider(double dLengthBuckling, double dRadiusGyration);
	void SetAllowBuckling(double dThickPlate, double dWidthPlate);

	// Position of the grade among the range-0 rows; 0 when it has none.
	long GetMaterialIndex(const CString& sGrade) const;
	CString GetAllowStressTitle() const;
	long GetDecimalCiphers() const;

	long GetTypeAllow() const { return m_nTypeAllow; }
	long GetSteelSize() const { return m_nSteelSize; }
	long GetThickSize() const { return m_nThickSize; }
	double GetAreaWeb() const { return m_dAreaWeb; }
	double GetAreaConc() const { return m_dAreaConc; }
	double GetDistFlangeFixed() const { return m_dDistFlangeFixed; }
	double GetWidthFlange() const { return m_dWidthFlange; }

	// Rows of thickness range 0, 1, 2 (kind 11: of 0, 1, 2 stiffener rows).
	std::vector<_ALLOWSTRESS> m_vAllowStress[3];

private:
	void ClearStress();
	void FillTableKind();
	void FillBending();
	void FillBucklingUnconsider();
	void FillBuckling();

	long m_nTypeAllow;
	// The member position the caller reads the grade for; kept, not read here.
	long m_nMaterialPos;
	long m_nSteelSize = 0;
	long m_nThickSize = 0;
	double m_dAreaWeb = 0.0;
	double m_dAreaConc = 0.0;
	double m_dDistFlangeFixed = 0.0;
	double m_dWidthFlange = 0.0;
	double m_dLengthBuckling = 0.0;
	double m_dRadiusGyration = 0.0;
	double m_dThickPlate = 0.0;
	double m_dWidthPlate = 0.0;
};
