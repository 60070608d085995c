#pragma once
// Material and detailing rules shared by several modules: concrete
// modulus and stress block, reinforcing bar areas and diameter lists,
// fillet weld size, the curve factor of a variable-depth girder and the
// names of the parts of a deck cross-section.  Stresses in kgf/cm².

#include <mfc/Afx.h>

// Ec in kgf/cm² from fck (kgf/cm²) and the unit weight (t/m³); bSI picks
// the SI code rule (with bStrengthFormula the mean-strength form).
double CalcConcreteElasticModulus(double dFck, double dUnitWeight, BOOL bSI, BOOL bStrengthFormula);
// Depth factor of the equivalent rectangular stress block (0.65 .. 0.85).
double GetStressBlockFactor(double dFck);

// Nominal area (cm²) of a bar of nominal diameter (mm); 0 when unknown.
double GetRebarArea(double dDia);
// Ten bar groups: distance, diameter, count.  Distances are not read by the sum.
double GetRebarAreaSum(const double dDist[10], const double dDia[10], const double dCount[10]);
double GetRebarCentroid(const double dDist[10], const double dDia[10], const double dCount[10]);
double GetRebarAreaTimes(double dDia, double dFactor);
// Diameter lists: 10 .. 35 (with D10) and 13 .. 35; -1 outside.
double GetRebarDiaWithD10(int nIndex);
int GetRebarDiaIndexWithD10(double dDia);
double GetRebarDia(int nIndex);
int GetRebarDiaIndex(double dDia);
// "D13", "H25" (H for fy >= 4000 kgf/cm²).
CString GetRebarDiaText(int nIndex, double dFy);

// Fillet weld size (mm) for the thicker of two plates.
double GetFilletWeldSizeByThick(double dT1, double dT2);
// curveType 0 circular arc (radius), 1 parabola, 2 power curve.
double GetVariableSectionCurveFactor(double dLength, double dRise, int nCurveType);
double GetTableFactorByIndex(double x);

// Part of a deck cross-section: road list, or the railway list.
CString GetSectionPartName(int nIndex, BOOL bRailway);
int GetSectionPartIndex(const CString& name, BOOL bRailway);
