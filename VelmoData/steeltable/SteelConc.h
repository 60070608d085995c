#pragma once
// Concrete table: design strength (MPa), safety factor, expansion per °C,
// modulus (MPa), unit weight (N/mm³), temperature (°C), final shrinkage
// strain, two creep coefficients and two allowable stresses (MPa).

#include <mfc/Afx.h>

class CSteelConcData : public CObject {
 public:
	static constexpr int kColumns = 12;
	CSteelConcData();
	~CSteelConcData() override;
	void Serialize(CArchive& ar) override;

	CString m_sSymbol;
	double m_dValue[kColumns];  // columns 1 to 11 at their column number; [0] unused
};

#define VELMO_CONC_COLUMN(stem, col)                                              \
	double Get##stem(long nIndex) const { return GetRow(nIndex)->m_dValue[col]; } \
	void Set##stem(long nIndex, double d) { GetRow(nIndex)->m_dValue[col] = d; }

class CSteelConc {
 public:
	CSteelConc();
	virtual ~CSteelConc();
	CSteelConc(const CSteelConc&) = delete;
	CSteelConc& operator=(const CSteelConc&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_ConcArr.GetSize()); }
	long GetIndex(CString sSymbol) const;
	CString GetStringData(long nIndex, long id) const;

	CSteelConcData* GetRow(long nIndex) const { return static_cast<CSteelConcData*>(m_ConcArr.GetAt(nIndex)); }
	CString GetSymbol(long nIndex) const { return GetRow(nIndex)->m_sSymbol; }
	void SetSymbol(long nIndex, CString s) { GetRow(nIndex)->m_sSymbol = s; }
	VELMO_CONC_COLUMN(BasicStrength, 1)
	VELMO_CONC_COLUMN(SafetyRate, 2)
	VELMO_CONC_COLUMN(Alpha, 3)
	VELMO_CONC_COLUMN(ElasticModulus, 4)
	VELMO_CONC_COLUMN(UnitWeight, 5)
	VELMO_CONC_COLUMN(Temperature, 6)
	VELMO_CONC_COLUMN(Epsilon, 7)
	VELMO_CONC_COLUMN(Creep1, 8)
	VELMO_CONC_COLUMN(Creep2, 9)
	VELMO_CONC_COLUMN(BendingStress, 10)
	VELMO_CONC_COLUMN(ShearStress, 11)

 private:
	CObArray m_ConcArr;
};

#undef VELMO_CONC_COLUMN
