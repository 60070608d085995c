#pragma once
// Station, elevation, length and bearing-angle texts in the house style of
// the input grids, drawings and reports.  Stations and lengths are in
// millimetres; a station text shows kilometres and metres
// ("STA. 1K+234.567").  A decimal count of -1 asks for the default: 4
// decimals when the value is divided by 1000, else 1.

#include <mfc/Afx.h>

class CDPoint;

CString GetStationText(double dSta, int nDec = 3, BOOL bPrefix = TRUE, BOOL bDivide = FALSE);
CString GetStationTextSigned(double dSta, int nDec = 3, BOOL bPrefix = TRUE, BOOL bDivide = FALSE);
// Station given in metres.
CString GetStationTextByMeter(double dStaMeter, BOOL bPrefix, int nDec);
// number = whole intervals in sta; rest = what is left over, in metres.
void SplitStationByInterval(int& nNumber, double& dRest, double dSta, double dInterval);
CString GetStationNoText(double dSta, double dInterval, int nDec, BOOL bDivide, BOOL bPrefix);
CString GetLengthText(double x, int nDec, BOOL bDivide);
CString GetElevationText(double x, int nDec, BOOL bDivide, BOOL bPrefix);
CString GetElevationTextAuto(double x, BOOL bPrefix);
// Degrees, minutes, seconds and tenths of the direction d, counter-
// clockwise from +x; with bCad the drawing library's codes ("%%d", "'",
// '"'), else the symbols ˚ ´ ˝.
CString GetAngleTextDMSCad(const CDPoint& d, int nTenths, BOOL bCad);
// The same parts joined with "-".
CString GetAngleTextDMS(const CDPoint& d, int nTenths);
