#pragma once
// Design-code formulas of the deck slab and lookups shared by the deck and
// girder calculations.  The calculation manager owns one; every other user
// makes one on the stack with the data root for a single calculation.  The
// formulas work in the code's units (m, kN, kN/m, kN.m per metre strip)
// unless a line says otherwise.

#include <mfc/Afx.h>
#include <mfc/DDWordArray.h>

class CDataManage;
class CPlateBasicIndex;
class CPlateFactChain;
class CPlateGirderApp;

class CCalcGeneral
{
public:
	explicit CCalcGeneral(CDataManage* pDataManage) : m_pDataManage(pDataManage) {}
	virtual ~CCalcGeneral() = default;
	CCalcGeneral(const CCalcGeneral&) = default;
	CCalcGeneral& operator=(const CCalcGeneral&) = default;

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
	// The plate piece of the upper flange (0), lower flange (1) or web (2)
	// whose thickness a girder section taken at pBx from side nSide carries,
	// as the section properties take the plates (CFemModelingCalc::
	// GetThickFlange): -1 the piece ending at pBx, +1 the piece starting
	// there, 0 the thinner of the two, and of two as thick pieces of
	// different steels the one of the lower yield point.  Away from a plate
	// joint every side answers the piece through pBx.  Null without one.
	const CPlateFactChain* GetSectionPlate(CPlateBasicIndex* pBx, long nMarkBuje, long nSide) const;
	// The regulation name of that piece's steel, split as GetMaterial
	// splits it; empty texts without the piece.
	void GetSectionMaterial(CPlateBasicIndex* pBx, long nMarkBuje, long nSide, CString& sGrade, CString& sSuffix) const;
	// The same for the section of girder pGir at dSta, whose plates are
	// those of the Bx nearest to dSta (CFemModelingCalc::GetThickFlange):
	// at that Bx's own station as above; off it the section lies on one of
	// the Bx's two pieces, which it takes where the two are as thick (the
	// thickness cannot tell them apart there).  Null without a Bx.
	const CPlateFactChain* GetSectionPlateAt(const CPlateGirderApp* pGir, double dSta, long nMarkBuje,
	                                         long nSide) const;
	void GetSectionMaterialAt(const CPlateGirderApp* pGir, double dSta, long nMarkBuje, long nSide, CString& sGrade,
	                          CString& sSuffix) const;
	// A station on the start (end) of the girder's first upper-flange bend
	// is moved 30 mm out of the taper, towards the first (last) support,
	// whose Bx is answered; any other station stays and answers the
	// girder's Bx there.  Null for a girder without Bx.
	CPlateBasicIndex* GetCorrectBxIfTaper(long nG, double& dSta) const;
	// Kept for the interface; welds of a section are not computed here.
	void GetSectionWeld(long) const {}

	// ---- wheel positions from the barrier face (m) ----
	double GetDBLOAD_Dis_CAR() const { return 0.3; }
	double GetDBLOAD_Dis_Tank() const { return 0.35; }
	double GetDBLOAD_Dis_Trailer() const { return 0.4875; }

	// ---- live load of a cantilever (L m, P kN) ----
	// Continuity factor of the slab between the girders: 1.0 below three girders, else 0.8.
	double CalcMoveCoeff() const;
	// Impact: iRaw = 15 / (L + 40); i = iRaw, but 0.3 above 0.3.
	void CalcMovingLoad_I(double dL, double& dI, double& dIRaw) const;
	// Wheel-load distribution width 0.8 L + 1.14.
	double CalcMovingLoad_E(double dL) const { return 0.8 * dL + 1.14; }
	double CalcMovingLoad_Pr(double dP, double dI, double dE) const { return dP / dE * (1.0 + dI); }
	double CalcMovingLoad_ML(double dPr, double dL) const { return dPr * dL; }

	// ---- slab between the girders ----
	// Design span of the slab between the girders (mm).
	double CalcCentPart_L() const;
	// The span of the central slab's dead-load, live-load and centrifugal
	// moments and of its least thickness (mm; 도로교설계기준, 바닥판의 지간): a slab
	// continuous over three or more girders spans CalcCentPart_L itself; a slab
	// on two girders the girder spacing, but never more than CalcCentPart_L
	// plus the slab thickness (ts − haunch).
	double CalcCentPart_Span() const;
	// The slab between the girders is continuous over three or more girders
	// and simply supported on two.
	bool IsCentralSlabContinuous() const;
	// Its dead-load moment is W L² / 10 continuous and W L² / 8 simply
	// supported (도로교설계기준, 바닥판의 설계휨모멘트).
	double CentralDeadMomentDivisor() const { return IsCentralSlabContinuous() ? 10.0 : 8.0; }
	double CalcCentPart_Md(double dW, double dL) const { return dW * dL * dL * 1000.0 / CentralDeadMomentDivisor(); }
	// The least thickness without a deflection check is the span over this
	// (콘크리트구조설계기준 표 4.3.1, one-way slab): 10 on a cantilever (part 0
	// or 1), 28 between girders continuous at both ends, 20 simply supported.
	double DeflectionSpanDivisor(long nPart) const;
	double CalcCentPart_P(double dP, double dI) const { return dP * (1.0 + dI); }
	// (L + 0.6) / 9.6 P (1 + I), times 0.8 on more than two girders; k is not used.
	double CalcCentPart_Ml(double dL, double dI, double dP, double dK) const;
	// The tank between the girders, kN·m per metre of slab.  Its track is a
	// line load q along the traffic (kN per metre of track: q kN on a strip
	// one metre wide), not a wheel, so the wheel formula above does not hold
	// for it.  On the simple span L (m) the strip carries one track at the
	// centre or, where the span is wide enough, both tracks T (m) apart
	// astride it, whichever bends more: Ms = max(q L / 4, 2 q (L/2 - T/4)² / L).
	double CalcCentPart_TankMs(double dL, double dQ, double dT) const;
	// Ms (1 + I), times 0.8 on more than two girders (도로교설계기준, 바닥판의
	// 설계휨모멘트: a slab continuous over three or more supports takes 0.8 of
	// the simple moment).
	double CalcCentPart_TankMl(double dL, double dI, double dQ, double dT) const;

	// ---- collision, wind, centrifugal ----
	double CalcCollisionLoad_Co(double) const { return 2.0; }
	double CalcCollisionLoad_Mo(double dA, double dB) const { return dA * dB; }
	double CalcWindLoad_DB(double dB, double dD) const { return dD == 0.0 ? 0.0 : dB / dD; }
	double CalcWindLoad_DBPw(double dB, double dD) const;
	double CalcWindLoad_Pw(double dB, double dD) const;
	double CalcWindLoad_Mw(double dP, double dH) const { return dP * 0.001 * dH / 2.0; }
	// Centrifugal load factor 0.79 V^2 / R (per cent; V km/h, R m); 0 on a straight (R 0).
	double CalcCentriodLoad_CF(double dV, double dR) const { return dR == 0.0 ? 0.0 : 0.79 * dV * dV / dR; }
	// P a / b with P the design truck's wheel load (N); 0 for b = 0.
	double CalcCentriodLoad_Pcf(double dA, double dB) const;
	double CalcCentriodLoad_Mcf(double dA, double dB) const { return dA * dB / 1000.0; }

	// ---- reinforcement of a rectangular section ----
	// MPa, mm and mm² throughout, moments in kN·m.
	// Required steel area by iteration for Mu (kN·m).
	void CalcReinRod_As(double dMu, double dFy, double dFck, double dD, double dB, double& dAs, double& dA) const;
	// phi As fy (d - a/2) in kN.m.
	double CalcReinRod_Md(double dPhi, double dAs, double dFy, double dD, double dA) const
	{
		return dPhi * dAs * dFy * (dD - dA / 2.0) * 1.0e-6;
	}
	double CalcReinRod_Pused(double dAs, double dB, double dD) const { return dB * dD == 0.0 ? 0.0 : dAs / (dB * dD); }
	// 0.75 of the balanced ratio, beta1 of fck in MPa.
	double CalcReinRod_Pmax(double dFck, double dFy) const;
	// Least steel ratio 1.4 / fy (콘크리트구조설계기준 6.3.2).
	double CalcReinRod_Pmin(double dFy) const { return dFy == 0.0 ? 0.0 : 1.4 / dFy; }
	// Stress-block depth As fy / (0.85 fck b), mm.
	double CalcReinRod_a(double dAs, double dFy, double dFck, double dB) const
	{
		return dFck * dB == 0.0 ? 0.0 : dAs * dFy / (0.85 * dFck * dB);
	}

	// ---- other lookups ----
	// 1 when the overhang of the left (bLeft) or right side allows the
	// empirical deck design: more than 3 t with a barrier, 5 t without.
	int CheckExperienceDesign(int bLeft) const;
	// The cantilever length that check judges (mm): the overhang less half
	// the edge girder's web at its first cross beam or vertical bracing, or
	// at its first support when it has neither.  The report sheets show it.
	double GetExperienceCantileverLength(int bLeft) const;
	// Walkway width of the left (isLeft) or right cantilever (mm): overhang
	// less the flange outstand and web halves (b / 4 on a turnover girder),
	// the barrier and its offset.
	double GetWidthBodoDeadLoad(int isLeft, CPlateBasicIndex* pBx) const;
	// Sorts up to 100 values ascending and the names with them.
	void AscendSort(CDDWordArray& values, CString* pNames) const;

	CDataManage* m_pDataManage;
};
