#pragma once
// One transition curve (clothoid) of an IP, with the values that the curve
// tables print.  Side 1 runs from BTC to BC, side 2 from EC to ETC; each
// record is laid out from its own tangent point (BTC for side 1, ETC for
// side 2) along its own tangent towards the IP.

#include <DavaroGeo/DPoint.h>

class CClothoid
{
public:
	CClothoid();
	CClothoid(const CClothoid& src);
	CClothoid& operator=(const CClothoid& src);
	virtual ~CClothoid();

	void SetZzAngFir_Clothoid(double dValue) { m_dZzAngFir = dValue; }
	double GetZzAngFir_Clothoid() const { return m_dZzAngFir; }
	// Start direction (cos, sin) of the record's own tangent.
	void SetAngFir_Clothoid(CDPoint vAng) { m_vAngFir = vAng; }
	CDPoint GetAngFir_Clothoid() const { return m_vAngFir; }
	void SetXyStt_Clothoid(CDPoint xy) { m_xyStt = xy; }
	CDPoint GetXyStt_Clothoid() const { return m_xyStt; }

	// A compound (egg-shaped) transition between two circles: second
	// parameter and radius set and a positive leading value.
	BOOL IsTypeComplexLine_Clothoid() const { return m_dA2 != 0.0 && m_dR != 0.0 && m_dQ > 0.0; }

	// Plane point at the length dLen from the start point along the curve.
	CDPoint GetXy_Clothoid(double dLen) const;

	double GetLengthBtcToIp_Clothoid() const { return m_dLengthBtcToIp; }
	double GetLengthDeltaR1_Clothoid() const { return m_dLengthDeltaR; }
	double GetXm1_Clothoid() const { return m_dXm; }
	// End point of the transition in its own axes (X along the tangent, Y the
	// offset towards the circle); the two names serve the entry and the exit
	// tables, each record holds its own end point.
	CDPoint GetLengthKE_A1() const { return m_xyKE; }
	CDPoint GetLengthKE_A2() const { return m_xyKE; }

	double GetA1_Clothoid() const { return m_dA1; }
	double GetA2_Clothoid() const { return m_dA2; }
	double GetLength_Clothoid() const { return m_dLength; }

public:
	// Stored values in their fixed order.
	double m_dQ = 0.0;       // leading value: > 0 marks a compound transition
	double m_dA1 = 0.0;      // clothoid parameter of the record
	double m_dRStt = 0.0;    // radius at the start (0: the transition starts on a straight)
	double m_dA2 = 0.0;      // second parameter (compound transition only)
	double m_dR = 0.0;       // radius of the compound transition's second circle
	double m_dZzAngFir = 1.0;  // turning sense: > 0 left (counter-clockwise), < 0 right
	CDPoint m_vAngFir = CDPoint(1.0, 0.0);
	CDPoint m_xyStt;
	double m_dLength = 0.0;
	double m_dLengthBtcToIp = 0.0;
	double m_dLengthDeltaR = 0.0;
	double m_dXm = 0.0;
	CDPoint m_xyKE;
};
