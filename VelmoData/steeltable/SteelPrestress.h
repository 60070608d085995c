#pragma once
// Prestressing steel table: wires and strands with standard, symbol,
// nominal name, strengths (MPa), loads (N), nominal area (mm²),
// elongation and relaxation (%) and weight per length.  Row 12 is the
// default tendon of the settings, so the order must not change.

#include <mfc/Afx.h>

class CSteelPrestressData : public CObject {
 public:
	CSteelPrestressData();
	~CSteelPrestressData() override;
	// Rows stored before the strengths were kept (row versions 0 and 1)
	// take them from the built-in row at this row's position in the table.
	void Serialize(CArchive& ar) override;

	CString m_sKind;      // "강선" or "강연선"
	CString m_sStandard;
	CString m_sSymbol;
	CString m_sName;
	double m_dDiameter;
	double m_dTensileLoad;
	double m_dProofLoad;
	double m_dArea;
	double m_dElongation;
	double m_dRelaxNormal;
	double m_dRelaxLow;
	double m_dUnitWeight;
	double m_dYieldStrength;
	double m_dTensileStrength;
	// Position in the table being read: chooses the built-in row whose
	// strengths an old record borrows.  Not stored.
	long m_nReadIndex;
};

class CSteelPrestress {
 public:
	CSteelPrestress();
	virtual ~CSteelPrestress();
	CSteelPrestress(const CSteelPrestress&) = delete;
	CSteelPrestress& operator=(const CSteelPrestress&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_PrestressArr.GetSize()); }

	CSteelPrestressData* GetSteelPrestressData(long nIndex) const
	{
		return static_cast<CSteelPrestressData*>(m_PrestressArr.GetAt(nIndex));
	}
	// Symbol, one blank and name joined; NULL when no row has it.
	CSteelPrestressData* GetSteelPrestressData(CString sKey) const;
	// First row of the name; 0 when no row has it.
	long GetIndexByPrestressName(CString sName) const;

	// Number of built-in rows and their yield and tensile strengths.
	static long GetBuiltInSize();
	static void GetBuiltInStrength(long nIndex, double& dYield, double& dTensile);

 private:
	CObArray m_PrestressArr;
};
