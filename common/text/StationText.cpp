#include "common/text/StationText.h"

#include <DavaroGeo/DPoint.h>
#include "common/text/NumberText.h"
#include "common/text/Rounding.h"

#include <cmath>
#include <cstdlib>
#include "common/geometry/GeoConst.h"

namespace
{

const double kMmPerKm = 1000000.0;
// One thousandth of a second of arc, in degrees.
const double kDmsGuardDegrees = 1.0 / 3600000.0;
using geo::kMmPerM;

int DefaultDecimals(int nDec, BOOL bDivide)
{
	if (nDec == -1)
		return bDivide ? 4 : 1;
	return nDec;
}

// Three whole digits in the metre part: "5.3" -> "005.3".  A text without
// a decimal point is left as it is.
CString PadMetres(const CString& text, int p)
{
	if (p > 0 && p < 3)
		return CString('0', 3 - p) + text;
	return text;
}

// A value truncated toward zero.  Values beyond the int range cannot be a
// station of a bridge; they are clamped rather than overflowing (NaN: 0).
int TruncToInt(double v)
{
	const double t = std::trunc(v);
	if (t != t)
		return 0;
	if (t < -2147483647.0)
		return -2147483647;
	if (t > 2147483647.0)
		return 2147483647;
	return static_cast<int>(t);
}

// Whole kilometres of a millimetre value.
int Kilometres(double v)
{
	return TruncToInt(v / kMmPerKm);
}

// The metre part printed with nDec decimals.  A part that the printing
// rounds up to a whole kilometre (999.96 m with one decimal) is carried into
// the kilometres, k one further from zero, and reads 0: the metre part of a
// station never shows 1000.  (A part of 1000 or more before printing comes
// only from kilometres beyond the int range, and stays as it is.)
CString MetreText(double dMetres, int nDec, int& k, BOOL bNegative)
{
	CString sM = FormatDoubleByDec(dMetres, nDec);
	if (std::fabs(dMetres) < 1000.0 && std::fabs(atof(sM)) >= 1000.0)
	{
		k += bNegative ? -1 : 1;
		sM = FormatDoubleByDec(0.0, nDec);
	}
	return sM;
}

struct DmsParts
{
	CString sDeg;
	CString sMin;
	CString sSec;
	CString sTenth;
};

DmsParts SplitDegrees(const CDPoint& dir, int nTenths, BOOL bRound)
{
	CDPoint d = dir;
	const double len = d.GetLength();
	if (len != 0.0)
		d = d / len;
	double a = 0.0;
	if (!(d.x == 0.0 && d.y == 0.0))
	{
		const double l = std::sqrt(d.x * d.x + d.y * d.y);
		a = std::acos(d.x / l);
		if (d.y < 0.0)
			a = 6.283185307179586 - a;
	}
	double deg = a * 57.29577951308232;
	if (bRound)
		deg = Round(deg, 7);
	// A full turn reads 0; a direction that is not a number reads 0 too.
	if (deg == 360.0 || deg != deg)
		deg = 0.0;
	// A direction built from a whole angle gives it back a hair short (30
	// degrees as 29.999999999999993, 12 degrees 20 minutes as 12.3333333
	// after the rounding), which the cutting below would show a tenth of a
	// second low.  Within a thousandth of a second below a tenth the angle
	// counts at that tenth; true fractions of a tenth are still cut off.
	deg += kDmsGuardDegrees;
	const long nDeg = static_cast<long>(deg) % 360;
	double r = (deg - nDeg) * 60;
	const long nMin = static_cast<long>(r);
	r = (r - nMin) * 60;
	const long nSec = static_cast<long>(r);
	const long nTenth = static_cast<long>((r - nSec) * 10 * nTenths);

	DmsParts parts;
	parts.sDeg.Format("%3ld", nDeg);
	parts.sMin.Format("%02ld", nMin);
	parts.sSec.Format("%02ld", nSec);
	parts.sTenth.Format("%01ld", nTenth);
	return parts;
}

} // namespace

CString GetStationText(double dSta, int nDec, BOOL bPrefix, BOOL bDivide)
{
	nDec = DefaultDecimals(nDec, bDivide);
	if (bPrefix)
	{
		const CString sSign = dSta < 0.0 ? "-" : " ";
		const double v = std::fabs(bDivide ? dSta / 1000 : dSta);
		int k = Kilometres(v);
		CString sM = MetreText((v - k * kMmPerKm) / kMmPerM, nDec, k, FALSE);
		CString sKm;
		sKm.Format("%dK", k);
		sM = PadMetres(sM, sM.Find('.'));
		return "STA." + sSign + sKm + "+" + sM;
	}
	const double val = bDivide ? dSta / 1000 : dSta;
	int k = Kilometres(val);
	CString sM = MetreText((val - k * kMmPerKm) / kMmPerM, nDec, k, val < 0.0);
	CString sKm;
	sKm.Format("%d", k);
	int p = sM.Find('.');
	if (sM.Left(1) == "-")
		++p;
	sM = PadMetres(sM, p);
	return sKm + sM;
}

CString GetStationTextSigned(double dSta, int nDec, BOOL bPrefix, BOOL bDivide)
{
	if (bPrefix)
		return GetStationText(dSta, nDec, TRUE, bDivide);
	nDec = DefaultDecimals(nDec, bDivide);
	const double val = bDivide ? dSta / 1000 : dSta;
	int k = Kilometres(val);
	CString sM = MetreText(std::fabs((val - k * kMmPerKm) / kMmPerM), nDec, k, val < 0.0);
	CString sKm;
	sKm.Format("%3d", k);
	sM = PadMetres(sM, sM.Find('.'));
	return sKm + (val < 0.0 ? "-" : "+") + sM;
}

CString GetStationTextByMeter(double dStaMeter, BOOL bPrefix, int nDec)
{
	if (!bPrefix)
		return FormatNumberText(dStaMeter, nDec);
	const CString sSign = dStaMeter < 0.0 ? "-" : " ";
	const double v = std::fabs(dStaMeter);
	int k = TruncToInt(v / 1000);
	CString sM = MetreText(v - k * 1000.0, nDec, k, FALSE);
	CString sKm;
	sKm.Format("%dK", k);
	sM = PadMetres(sM, sM.Find('.'));
	return "STA." + sSign + sKm + "+" + sM;
}

void SplitStationByInterval(int& nNumber, double& dRest, double dSta, double dInterval)
{
	// A zero interval has no whole intervals: all of the station is rest.
	if (dInterval == 0.0)
	{
		nNumber = 0;
		dRest = dSta / 1000;
		return;
	}
	nNumber = TruncToInt(dSta / dInterval);
	dRest = (dSta - dInterval * nNumber) / 1000;
}

CString GetStationNoText(double dSta, double dInterval, int nDec, BOOL bDivide, BOOL bPrefix)
{
	int nNumber = 0;
	double dRest = 0.0;
	SplitStationByInterval(nNumber, dRest, dSta, dInterval);
	nDec = DefaultDecimals(nDec, bDivide);
	CString s;
	s.Format("%d", nNumber);
	s = (bPrefix ? CString("STA NO.") : CString()) + s + "+" + FormatDoubleByDec(dRest, nDec);
	return s;
}

CString GetLengthText(double x, int nDec, BOOL bDivide)
{
	nDec = DefaultDecimals(nDec, bDivide);
	return FormatDoubleByDec(bDivide ? x / 1000 : x, nDec);
}

CString GetElevationText(double x, int nDec, BOOL bDivide, BOOL bPrefix)
{
	const CString s = GetLengthText(x, nDec, bDivide);
	return bPrefix ? "EL. " + s : s;
}

CString GetElevationTextAuto(double x, BOOL bPrefix)
{
	const CString s = FormatNumberText(x, 4);
	return bPrefix ? "EL. " + s : s;
}

CString GetAngleTextDMSCad(const CDPoint& d, int nTenths, BOOL bCad)
{
	const DmsParts p = SplitDegrees(d, nTenths, TRUE);
	if (bCad)
		return p.sDeg + "%%d" + p.sMin + "'" + p.sSec + "." + p.sTenth + "\"";
	// Degree, minute and second signs (U+02DA, U+00B4, U+02DD).
	return p.sDeg + "\xCB\x9A" + p.sMin + "\xC2\xB4" + p.sSec + "." + p.sTenth + "\xCB\x9D";
}

CString GetAngleTextDMS(const CDPoint& d, int nTenths)
{
	const DmsParts p = SplitDegrees(d, nTenths, FALSE);
	return p.sDeg + "-" + p.sMin + "-" + p.sSec + "-" + p.sTenth;
}
