#pragma once
// The bearing under one girder at one support: direction code, sole plate,
// bearing, mortar and block heights, capacity and input position.  Each
// girder keeps one per support and archives it inside its own block.

#include <DavaroGeo/Vector.h>

#include <mfc/Afx.h>

class CShoe : public CObject
{
public:
	static constexpr long kVersion = 4;

	CShoe();
	CShoe(const CShoe& src);
	~CShoe() override;
	// Every field except the unnamed bearing value and the input position.
	CShoe& operator=(const CShoe& src);
	bool operator==(const CShoe& src) const;
	bool operator!=(const CShoe& src) const { return !(*this == src); }

	void SerializeShoe(CArchive& ar);
	// Bearing form of old projects; loading only.
	void SerializeForOldVersion(CArchive& ar);

	double GetDisShoeFrWeb() const { return m_dDisShoeFrWeb; }
	void SetDisShoeFrWeb(double d) { m_dDisShoeFrWeb = d; }
	BYTE GetDirectionShoe() const { return m_cDirectionShoe; }
	void SetDir(BYTE c) { m_cDirectionShoe = c; }
	// Fixed both ways: the fixed bearing (code 0) or the one fixed on a
	// 45-degree axis (code 4).  The frame model restrains both alike, so
	// both are fixed points the movable bearings move away from.
	bool IsFixedShoe() const { return m_cDirectionShoe == 0 || m_cDirectionShoe == 4; }
	BYTE GetLevelSolePlate() const { return m_cLevelSolePlate; }
	void SetbLevelApply(BYTE c) { m_cLevelSolePlate = c; }
	double GetWSolePlate() const { return m_dW; }
	void SetSolePlate_W(double d) { m_dW = d; }
	double GetW2SolePlate() const { return m_dW2; }
	void SetSolePlate_W2(double d) { m_dW2 = d; }
	double GetW3SolePlate() const { return m_dW3; }
	void SetSolePlate_W3(double d) { m_dW3 = d; }
	double GetHSolePlate() const { return m_dH; }
	void SetSolePlate_H(double d) { m_dH = d; }
	double GetH2SolePlate() const { return m_dH2; }
	void SetSolePlate_H2(double d) { m_dH2 = d; }
	double GetH3SolePlate() const { return m_dH3; }
	void SetSolePlate_H3(double d) { m_dH3 = d; }
	double GetDiaSolePlateHole() const { return m_dDiaHole; }
	void SetSolePlate_HoleSize(double d) { m_dDiaHole = d; }
	BOOL IsHoleSolePlate() const { return m_bHole; }
	void SetHole(BOOL b) { m_bHole = b; }
	double GetThickSolePlate() const { return m_dThickSolePlate; }
	void SetSolePlate_T(double d) { m_dThickSolePlate = d; }
	double GetThickShoe() const { return m_dThickShoe; }
	void SetH2(double d) { m_dThickShoe = d; }
	double GetThickMortar() const { return m_dThickMortar; }
	void SetH3(double d) { m_dThickMortar = d; }
	double GetThickBlock() const { return m_dThickBlock; }
	void SetH4(double d) { m_dThickBlock = d; }
	long GetForceShoe() const { return m_nForceShoe; }
	void SetTon(long n) { m_nForceShoe = n; }
	CVector GetXyzShoeInput() const { return m_xyzShoeInput; }

	double GetWidthTotalSolePlate() const { return m_dW + 2.0 * m_dW2; }
	double GetHeigthTotalSolePlate() const { return m_dH + 2.0 * m_dH2; }
	double GetThickTotalShoeSet() const { return m_dThickSolePlate + m_dThickShoe + m_dThickMortar + m_dThickBlock; }
	double GetHeightTotalShoe() const { return GetThickTotalShoeSet(); }
	BOOL IsExist() const { return m_dDisShoeFrWeb != 0.0; }

	// Read by the bearing drawings.
	double m_dDrawDim[3];
	CVector m_xyzShoeInput;
	long m_nShoeCode;

private:
	double m_dDisShoeFrWeb;
	BYTE m_cDirectionShoe;
	double m_dShoeValue;  // archived, read from old forms; no accessor
	BYTE m_cLevelSolePlate;
	double m_dW;
	double m_dW2;
	double m_dW3;
	double m_dH;
	double m_dH2;
	double m_dH3;
	double m_dDiaHole;
	BOOL m_bHole;
	double m_dThickSolePlate;
	double m_dThickShoe;
	double m_dThickMortar;
	double m_dThickBlock;
	long m_nForceShoe;
};
