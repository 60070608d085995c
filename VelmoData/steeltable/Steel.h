#pragma once
// Steel grade table: for each material grade its standard, symbol,
// allowable stresses by plate thickness, strength properties, unit mass
// and one-letter material mark.  Stresses in MPa, thicknesses in mm.

#include <mfc/Afx.h>

// Data id of CSteel::GetStringData: the column number.
enum STEEL_DATA_ID : long {
	STEEL_STANDARD = 0,
	STEEL_SYMBOL = 1,
	STEEL_MARK = 14,
	STEEL_COLUMN_COUNT = 44
};

// One grade.  Text columns 0, 1 and 14 are held apart; every other column
// is a number at its column position.  R1 to R10 are reserved numbers kept
// only for the row's archive record.
class CSteelData : public CObject {
 public:
	CSteelData();
	~CSteelData() override;
	void Serialize(CArchive& ar) override;

	CString m_sStandard;
	CString m_sSymbol;
	CString m_sMark;
	double m_dCol[STEEL_COLUMN_COUNT];
	double m_dReserved[10];
};

#define VELMO_STEEL_COLUMN(stem, col)                                           \
	double Get##stem(long nIndex) const { return GetRow(nIndex)->m_dCol[col]; } \
	void Set##stem(long nIndex, double d) { GetRow(nIndex)->m_dCol[col] = d; }

class CSteel {
 public:
	CSteel();
	virtual ~CSteel();
	CSteel(const CSteel&) = delete;
	CSteel& operator=(const CSteel&) = delete;

	void SetDataInit();
	void RemoveAll();
	void Serialize(CArchive& ar);
	long GetSize() const { return static_cast<long>(m_SteelArr.GetSize()); }

	long GetIndex(CString sSymbol) const;
	CString GetStringData(long nIndex, STEEL_DATA_ID id) const;
	double GetStretchStressAllow(long nIndex, double dThick) const;
	double GetShearStressAllow(long nIndex, double dThick) const;
	double GetUnitWeightByMaterial(const CString& sSymbol) const;

	CSteelData* GetRow(long nIndex) const { return static_cast<CSteelData*>(m_SteelArr.GetAt(nIndex)); }

	CString GetStandard(long nIndex) const { return GetRow(nIndex)->m_sStandard; }
	void SetStandard(long nIndex, CString s) { GetRow(nIndex)->m_sStandard = s; }
	CString GetSymbol(long nIndex) const { return GetRow(nIndex)->m_sSymbol; }
	void SetSymbol(long nIndex, CString s) { GetRow(nIndex)->m_sSymbol = s; }
	CString GetMark(long nIndex) const { return GetRow(nIndex)->m_sMark; }
	void SetMark(long nIndex, CString s) { GetRow(nIndex)->m_sMark = s; }

	VELMO_STEEL_COLUMN(StretchStressAllowMin, 2)
	VELMO_STEEL_COLUMN(StretchStressAllowMid, 3)
	VELMO_STEEL_COLUMN(StretchStressAllowMax, 4)
	VELMO_STEEL_COLUMN(StretchStressAllowFactor, 5)
	VELMO_STEEL_COLUMN(BoltStressFactor, 6)
	VELMO_STEEL_COLUMN(ShearStressAllowMin, 7)
	VELMO_STEEL_COLUMN(ShearStressAllowMid, 8)
	VELMO_STEEL_COLUMN(ShearStressAllowMax, 9)
	VELMO_STEEL_COLUMN(ShearStressAllowFactor, 10)
	VELMO_STEEL_COLUMN(TotalStressFactor, 11)
	VELMO_STEEL_COLUMN(UnitWeight, 12)
	VELMO_STEEL_COLUMN(ThickAllowMax, 13)
	VELMO_STEEL_COLUMN(Alpha, 15)
	VELMO_STEEL_COLUMN(ElasticModulus, 16)
	VELMO_STEEL_COLUMN(Temperature, 17)
	VELMO_STEEL_COLUMN(MinFactor, 18)
	VELMO_STEEL_COLUMN(MaxFactor, 19)
	VELMO_STEEL_COLUMN(StressFactor, 20)
	VELMO_STEEL_COLUMN(AxisMin, 21)
	VELMO_STEEL_COLUMN(AxisMid, 22)
	VELMO_STEEL_COLUMN(AxisMax, 23)
	VELMO_STEEL_COLUMN(BaseYieldPointMin, 24)
	VELMO_STEEL_COLUMN(BaseYieldPointMid, 25)
	VELMO_STEEL_COLUMN(BaseYieldPointMax, 26)
	VELMO_STEEL_COLUMN(SafetyRate, 27)
	VELMO_STEEL_COLUMN(BoltStressAllowMin, 28)
	VELMO_STEEL_COLUMN(BoltStressAllowMid, 29)
	VELMO_STEEL_COLUMN(BoltStressAllowMax, 30)
	VELMO_STEEL_COLUMN(BoltStressAllowFactor, 31)
	VELMO_STEEL_COLUMN(YieldPointMin, 32)
	VELMO_STEEL_COLUMN(YieldPointMid, 33)
	VELMO_STEEL_COLUMN(YieldPointMax, 34)
	VELMO_STEEL_COLUMN(YieldPointLMax, 35)
	VELMO_STEEL_COLUMN(StretchStrengthMin, 36)
	VELMO_STEEL_COLUMN(StretchStrengthMax, 37)
	VELMO_STEEL_COLUMN(X1, 38)
	VELMO_STEEL_COLUMN(X2, 39)
	VELMO_STEEL_COLUMN(BendingAngle, 40)
	VELMO_STEEL_COLUMN(InnerRadius, 41)
	VELMO_STEEL_COLUMN(StraightBoardDistance, 42)
	VELMO_STEEL_COLUMN(LengthPerWeight, 43)

 private:
	CObArray m_SteelArr;
};

#undef VELMO_STEEL_COLUMN

// The 91 built-in row texts of 44 items each, in table order (SteelRows.cpp).
void GetSteelBuiltInRows(CStringArray& rows);
// The number columns of the built-in row of a grade, at their column
// number (text columns 0); FALSE, pCol untouched, when no built-in row
// has the symbol.
BOOL GetSteelBuiltInColumns(const CString& sSymbol, double* pCol);
