#pragma once
// Spacer bars that hold the upper mat of the deck slab at its height: the
// shape of one spacer and how many stand in a grid cell of so many main-bar
// by so many distribution-bar spacings.
//
// Archive: long version (0, ignored on loading), diameter, lengths A to D,
// longs calculation type, spacers per cell, main-bar and distribution-bar
// spacings per cell, then length E and fy.

#include <mfc/Afx.h>

class CSpacer : public CObject
{
public:
	CSpacer() = default;
	CSpacer(const CSpacer&) = default;
	CSpacer& operator=(const CSpacer&) = default;
	~CSpacer() override = default;

	void Serialize(CArchive& ar) override;
	// With bDefault set: D16, A 100, B 200, C 200, D 100, E 100, type 0,
	// two spacers per cell of 8 by 8 spacings; fy is kept.
	void SetDataDefault(int bDefault);
	// "H16" when fy is at least 4000 kgf/cm², else "D16".
	CString GetTextDia() const;

	void SetRebarDiameter(double d) { m_dRebarDiameter = d; }
	double GetRebarDiameter() const { return m_dRebarDiameter; }
	void SetRebarLength_A(double d) { m_dRebarLength_A = d; }
	double GetRebarLength_A() const { return m_dRebarLength_A; }
	void SetRebarLength_B(double d) { m_dRebarLength_B = d; }
	double GetRebarLength_B() const { return m_dRebarLength_B; }
	void SetRebarLength_C(double d) { m_dRebarLength_C = d; }
	double GetRebarLength_C() const { return m_dRebarLength_C; }
	void SetRebarLength_D(double d) { m_dRebarLength_D = d; }
	double GetRebarLength_D() const { return m_dRebarLength_D; }
	void SetRebarLength_E(double d) { m_dRebarLength_E = d; }
	double GetRebarLength_E() const { return m_dRebarLength_E; }
	void SetRebarCalcType(long n) { m_nRebarCalcType = n; }
	long GetRebarCalcType() const { return m_nRebarCalcType; }
	void SetRebarCntInSquare(long n) { m_nRebarCntInSquare = n; }
	long GetRebarCntInSquare() const { return m_nRebarCntInSquare; }
	void SetCntMainRebarSet(long n) { m_nCntMainRebarSet = n; }
	long GetCntMainRebarSet() const { return m_nCntMainRebarSet; }
	void SetCntDistRebarSet(long n) { m_nCntDistRebarSet = n; }
	long GetCntDistRebarSet() const { return m_nCntDistRebarSet; }
	void SetFy(double d) { m_dFy = d; }
	double GetFy() const { return m_dFy; }

	double m_dRebarDiameter = 0.0;
	double m_dRebarLength_A = 0.0;
	double m_dRebarLength_B = 0.0;
	double m_dRebarLength_C = 0.0;  // largest length C
	double m_dRebarLength_D = 0.0;
	long m_nRebarCalcType = 0;
	long m_nRebarCntInSquare = 0;
	long m_nCntMainRebarSet = 0;
	long m_nCntDistRebarSet = 0;
	double m_dRebarLength_E = 0.0;  // smallest length C
	double m_dFy = 0.0;             // kgf/cm²
};
