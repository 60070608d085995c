#pragma once
// Design-code formulas shared by the deck and girder calculations.  The
// calculation manager owns one; the transverse models also make one on the
// stack for a single load step.

#include <mfc/Afx.h>

class CDataManage;
class CPlateBasicIndex;

class CCalcGeneral
{
public:
	explicit CCalcGeneral(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CCalcGeneral() = default;
	CCalcGeneral(const CCalcGeneral&) = delete;
	CCalcGeneral& operator=(const CCalcGeneral&) = delete;

	// Design lanes of a roadway width (m), by the design code's table of
	// width limits; from 38.4 m on, one lane per whole 3 m.
	long GetQtyLane(double dWidth) const;
	// The multiple-lane factor for n loaded lanes: 1.0 up to two lanes, 0.9
	// for three, 0.75 for more.
	double GetScaceFactor(long nLanes) const { return nLanes == 3 ? 0.9 : nLanes > 3 ? 0.75 : 1.0; }
	// The regulation name of the steel of the upper flange (0), lower
	// flange (1) or web (2) of the Bx's girder at the Bx, split into its base
	// name and its suffix; empty texts where the girder has no plate there.
	// Any other member kind: the grade of that row of the steel-section
	// table, split the same way (empty beyond the table).
	void GetMaterial(CPlateBasicIndex* pBx, long nMarkBuje, CString& sGrade, CString& sSuffix) const;
	// A station on the start (end) of the girder's first upper-flange bend
	// is moved 30 mm out of the taper, towards the first (last) support,
	// whose Bx is answered; any other station stays and answers the
	// girder's Bx there.  Null for a girder without Bx.
	CPlateBasicIndex* GetCorrectBxIfTaper(long nG, double& dSta) const;

	// ---- deck formulas (lengths in m unless stated) ----
	// Impact: iRaw = 15 / (L + 40); i = iRaw, but 0.3 above 0.3.
	void CalcMovingLoad_I(double dL, double& dI, double& dIRaw) const;
	// Wheel-load distribution width 0.8 L + 1.14.
	double CalcMovingLoad_E(double dL) const { return 0.8 * dL + 1.14; }
	double CalcMovingLoad_Pr(double dP, double dI, double dE) const { return dP / dE * (1.0 + dI); }
	// Centrifugal load factor 0.79 V^2 / R (per cent; V km/h, R m).
	double CalcCentriodLoad_CF(double dV, double dR) const { return 0.79 * dV * dV / dR; }
	// Span of the slab between the girders (mm): the widest girder spacing.
	double CalcCentPart_L() const;
	// Sidewalk width of the left (isLeft) or right cantilever (mm); 0 without sidewalk.
	double GetWidthBodoDeadLoad(int isLeft, CPlateBasicIndex* pBx) const;
	// phi As fy (d - a/2) in kN.m.
	double CalcReinRod_Md(double dPhi, double dAs, double dFy, double dD, double dA) const
	{
		return dPhi * dAs * dFy * (dD - dA / 2.0) * 1.0e-6;
	}
	// Stress-block depth As fy / (0.85 fck b), mm.
	double CalcReinRod_a(double dAs, double dFy, double dFck, double dB) const
	{
		return dAs * dFy / (0.85 * dFck * dB);
	}
	// ---- end of the deck formulas ----

	CDataManage* m_pDataManage;
};
