#pragma once
// Unit names and value conversions between the gravitational units the
// design data are kept in (kgf, tonf, kgf/cm², lengths in mm) and SI units
// for display.  The program always passes the gravity factor g = 10.
// Names are compared byte for byte; the conversions ignore blanks in them.

#include <mfc/Afx.h>

// SI name of a gravitational unit (stressKind for kgf/cm²: 0 MPa,
// 1 N/mm², 2 kN/m²); the unit itself when bToSI is FALSE; empty when the
// unit is not known.
CString GetUnitNameSI(const CString& unit, BOOL bToSI, int nStressKind = 0);
// A value in the base units (kgf, mm, degree) in the named unit; nSystem
// 0 gravitational, 1 SI.  Unknown units come back unchanged.
double ConvertFromBaseUnit(double dValue, CString unit, int nSystem);
double ConvertUnit(double dValue, CString from, CString to, double dGravity = 10.0);
