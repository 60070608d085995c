#pragma once
// The web stiffener checks of a plate-girder cross beam: the need for
// vertical stiffeners, the web-panel buckling formula with their spacing,
// their width, thickness and stiffness (CCrossBeamVerStiff), and the
// thickness and stiffness of the horizontal stiffeners (CCrossBeamHorStiff).
// The cross-beam design that owns them sets the inputs and runs each check
// once.  Units mm, N/mm², mm⁴.
//
// The panel formula's σ terms use m_dSigma, the compressive stress at the
// web's edge, which the cross-beam designs fill from their section stresses.
// m_dShearFactor is kept for the report and does not enter the formula.

#include <mfc/Afx.h>

class CPlateBasicIndex;
class CPlateCrossBeam;

class CCrossBeamVerStiff : public CObject
{
public:
	explicit CCrossBeamVerStiff(CPlateBasicIndex* pBx = nullptr);
	~CCrossBeamVerStiff() override = default;

	void SetCrossBeamVerStiff();
	// The depth coefficient of member kind 36 (the table serves the end and
	// the intermediate cross beams alike) for the web's grade: the largest
	// depth without vertical stiffeners is a limit of the web's own steel
	// (70, 60, 57, 50 times its thickness for SS400, SM490, SM490Y, SM570).
	double GetDepthCoefficient() const;

	CString m_strMaterial;
	// Steel grade of the web the stiffeners stand on (input).
	CString m_strWebMaterial;
	int m_bRequired;
	double m_dMaxDepthNoStiff;
	double m_dDepthCoeff;
	// a: the largest positive spacing of the cross beam's list, 0 without one.
	double m_dSpacing;
	double m_dShearRatio;
	double m_dShearFactor;
	double m_dStiffWidth;
	double m_dStiffThick;
	double m_dTaua;
	double m_dTau;
	double m_dWebHeight;
	double m_dWebThick;
	double m_dSigma;
	double m_dWidthMin;
	double m_dThickMin;
	double m_dAB;
	double m_dPanelCheck;
	long m_nHStiffRows;
	double m_dGamma;
	double m_dIReq;
	double m_dIUse;
	long m_nSides;
	CPlateBasicIndex* m_pBx;
};

class CCrossBeamHorStiff : public CObject
{
public:
	explicit CCrossBeamHorStiff(CPlateBasicIndex* pBx = nullptr);
	~CCrossBeamHorStiff() override = default;

	void SetCrossBeamHorStiff();

	CString m_strMaterial;
	double m_dWebHeight;
	double m_dWebThick;
	double m_dSpacing;
	double m_dWidth;
	double m_dThick;
	double m_dThickMin;
	double m_dGamma;
	double m_dIReq;
	double m_dIUse;
	long m_nSides;
	CPlateBasicIndex* m_pBx;
};

namespace member_design
{
// The cross beam at a Bx, null without one.
CPlateCrossBeam* CrossBeamAt(CPlateBasicIndex* pBx);
// A cross-beam joint's design of its type (the flange and the web joints
// alike): the gusset form or the plate form, nothing for another type or
// without a cross beam at the Bx.
template <class J>
void SetJointOfType(J& j, void (J::*pGusset)(), void (J::*pPlate)())
{
	if (!j.m_pCalcStd || !CrossBeamAt(j.m_pBx))
		return;
	if (j.m_nJointType == J::TYPE_GUSSET)
		(j.*pGusset)();
	else if (j.m_nJointType == J::TYPE_PLATE)
		(j.*pPlate)();
}
// The web-panel buckling value for r = (b/(100 t))⁴, σ, τ, a/b, β = (b/a)²
// and the number of horizontal stiffener rows (three or more as two).
double WebPanelValue(long nRows, double dAB, double r, double dBeta, double dSigma, double dTau);
}  // namespace member_design

class CCrossBeamJewon;
class CVelmoCalcStd;

// The section steps the end and the intermediate cross-beam designs share.
namespace member_design
{
// The three plates from the cross beam at the Bx (upper flange 2·"uM" by
// "T2", lower flange 2·"dM" by "T1", web "T3" by "H") with their grades;
// returns the number of horizontal stiffener rows.  Nothing without a
// cross beam (then 0).
long FillCrossBeamPlates(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, CCrossBeamJewon* pUp, CCrossBeamJewon* pLo,
                         CCrossBeamJewon* pWeb);

// One value summed over the three plates (area, A·y, A·y², Io).
double PlateSum(const CCrossBeamJewon* pUp, const CCrossBeamJewon* pLo, const CCrossBeamJewon* pWeb,
                double CCrossBeamJewon::*pValue);
// The least thickness of a flange: its outstand beyond the web over 16.
double FlangeThickMin(const CCrossBeamJewon* pFlange, const CCrossBeamJewon* pWeb);

// Neutral axis ȳ above the web's mid-height, the second moment about it
// (ΣIo + ΣAy² − ΣA·ȳ², the parallel-axis rule) and the fibre distances.
struct CrossBeamSection
{
	double dYo = 0.0, dI = 0.0, dYu = 0.0, dYl = 0.0;
};
CrossBeamSection GetCrossBeamSection(const CCrossBeamJewon* pUp, const CCrossBeamJewon* pLo,
                                     const CCrossBeamJewon* pWeb);

// Allowable stresses of a cross beam: of the upper flange of member kind
// nMarkUpper local buckling and min(local, bending compression for the
// unbraced length a), each by its grade and thickness; tension by the lower
// flange's grade and thickness, shear by the web's.  Without a compression allowable strFcaFault says why: a
// missing flange or girder spacing, a grade the code does not list, or an
// l/b past the code's bending table.
struct CrossBeamAllow
{
	double dFcaLocal = 0.0, dFca = 0.0, dFta = 0.0, dTaua = 0.0;
	CString strFcaFault;
};
CrossBeamAllow GetCrossBeamAllow(long nMarkUpper, const CCrossBeamJewon* pUp, const CCrossBeamJewon* pLo,
                                 const CCrossBeamJewon* pWeb, double dUnbraced);

// Minimum web thickness h_w/(k·f) with k of the kind-11 table of the web's
// member kind for nRows rows and f = √(fa/fu) held to 1.2 (also for fu <= 0), fa given as dFta.
double GetMinWebThick(const CCrossBeamJewon* pWeb, long nRows, double dFta, double dFu);

// The base allowable fa of the web's grade and thickness (its tension
// allowable), which the least web thickness compares with the flange's
// compression (도로교설계기준, 복부판의 최소두께: the ratio b/t of the web's
// steel, reduced by √(fa/f) up to 1.2).
double WebBaseAllow(const CCrossBeamJewon* pWeb);

// The compressive stress at the web's upper edge of a section whose upper
// fibre carries the compression dFu under the moment dM: dFu − dM·tuf/I,
// 0 when the edge is not in compression (or the section is missing).
double WebEdgeCompression(double dFu, double dM, double dThickUpper, double dI);

// Fills the inputs of the two stiffener checks and runs them; dSigma is the
// web's edge compression of the panel check (도로교설계기준 3.8.5.3).
void RunCrossBeamStiffChecks(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, CCrossBeamVerStiff* pVer,
                             CCrossBeamHorStiff* pHor, long nMarkVer, long nMarkHor, const CCrossBeamJewon* pWeb,
                             double dTaua, double dTau, double dSigma, long nRows);
}  // namespace member_design
