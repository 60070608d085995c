#pragma once
// Stud table: the weight of one shear stud (kg) by nominal length (mm, the
// row's key text) and shank diameter 19, 22 or 25 mm.  A weight of 0 means
// the size is not offered.

#include <mfc/Afx.h>

class CSteelStudData : public CObject {
 public:
	CSteelStudData();
	~CSteelStudData() override;
	void Serialize(CArchive& ar) override;
	// By diameter ranges: up to 19, over 19 up to 22, larger.
	double GetStudUnitWeight(double dDiameter) const;

	CString m_sLength;
	double m_dWeight19;
	double m_dWeight22;
	double m_dWeight25;
};

class CSteelStud {
 public:
	CSteelStud();
	virtual ~CSteelStud();
	CSteelStud(const CSteelStud&) = delete;
	CSteelStud& operator=(const CSteelStud&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_StudArr.GetSize()); }

	CSteelStudData* GetStudData(CString sLength) const;
	// The first row not shorter than the length; only the diameters 19, 22
	// and 25 exactly are answered, anything else gives 0.
	double GetStudUnitWeight(CString sLength, double dDiameter) const;
	CSteelStudData* GetRow(long nIndex) const { return static_cast<CSteelStudData*>(m_StudArr.GetAt(nIndex)); }

 private:
	CObArray m_StudArr;
};
