#include "common/text/UnitConvert.h"

#include <cmath>

namespace
{

// One degree in radians.
const double kRadPerDegree = 0.017453292519943295;

struct UnitPair
{
	const char* pszFrom;
	const char* pszTo;
	double dFactor;   // fixed factor, times g to nGravityExp when that is set
	int nGravityExp;  // 0: fixed factor; else the factor carries g to this power
	bool bMultiply;   // forward: value * factor, else value / factor
};

const int kFixed = 0;

// Gravitational to SI, tried first forward and then reversed.
const UnitPair kGravityPairs[] = {
	{ "kgf.m", "N.m", 1.0, 1, true },
	{ "tonf.m", "kN.m", 1.0, 1, true },
	{ "kgf/cm²", "N/mm²", 1.0, -1, true },
	{ "kgf/cm²", "kN/m²", 1.0, 2, true },
	{ "kgf/cm²", "MPa", 1.0, -1, true },
	{ "kgf/cm³", "kN/m³", 1.0, 4, true },
	{ "kgf/m", "N/m", 1.0, 1, true },
	{ "kgf/m²", "N/m²", 1.0, 1, true },
	{ "kgf/m³", "kN/m³", 1.0, -2, true },
	{ "tonf/m³", "kN/m³", 1.0, 1, true },
	{ "tonf/m²", "kN/m²", 1.0, 1, true },
	{ "tonf/m", "kN/m", 1.0, 1, true },
	{ "tonf", "kN", 1.0, 1, true },
	{ "kgf", "N", 1.0, 1, true },
	// 1 kgf.cm = 0.01 kgf.m: the SI name of kgf.cm is N.m.
	{ "kgf.cm", "N.m", 0.01, 1, true },
	{ "cm", "mm", 10.0, kFixed, true },
	{ "cm²", "mm²", 100.0, kFixed, true },
	{ "cm³", "mm³", 1000.0, kFixed, true },
	{ "cm⁴", "mm⁴", 10000.0, kFixed, true },
	{ "도", "rad", kRadPerDegree, kFixed, true },
};

// SI and length pairs, forward then reversed.
const UnitPair kSiPairs[] = {
	{ "mm", "m", 1000.0, kFixed, false },
	{ "mm²", "m²", 1e6, kFixed, false },
	{ "mm³", "m³", 1e9, kFixed, false },
	{ "mm⁴", "m⁴", 1e12, kFixed, false },
	{ "N", "kN", 1000.0, kFixed, false },
	{ "N/mm", "kN/m", 1.0, kFixed, true },
	{ "N/mm²", "kN/m²", 1000.0, kFixed, true },
	{ "N/mm³", "kN/m³", 1e6, kFixed, true },
	{ "N.mm", "kN.m", 1e6, kFixed, false },
};

// Length and gravitational pairs, forward then reversed.
const UnitPair kLengthPairs[] = {
	{ "mm", "cm", 10.0, kFixed, false },
	{ "mm²", "cm²", 100.0, kFixed, false },
	{ "mm³", "cm³", 1000.0, kFixed, false },
	{ "mm⁴", "cm⁴", 10000.0, kFixed, false },
	{ "kgf", "tonf", 1000.0, kFixed, false },
	{ "kgf/mm", "tonf/m", 1.0, kFixed, true },
	{ "kgf/mm", "kgf/m", 1000.0, kFixed, true },
	{ "kgf/mm²", "tonf/m²", 1000.0, kFixed, true },
	{ "kgf/mm²", "kgf/m²", 1e6, kFixed, true },
	{ "kgf/mm²", "kgf/cm²", 100.0, kFixed, true },
	{ "kgf/mm³", "tonf/m³", 1e6, kFixed, true },
	{ "kgf/mm³", "kgf/m³", 1e9, kFixed, true },
};

double Factor(const UnitPair& pair, double dGravity)
{
	if (pair.nGravityExp != kFixed)
		return pair.dFactor * std::pow(dGravity, static_cast<double>(pair.nGravityExp));
	return pair.dFactor;
}

template <size_t N>
bool TryPairs(const UnitPair (&pairs)[N], const CString& from, const CString& to, double dGravity, double& dValue)
{
	for (const UnitPair& pair : pairs)
	{
		if (from == pair.pszFrom && to == pair.pszTo)
		{
			const double f = Factor(pair, dGravity);
			dValue = pair.bMultiply ? dValue * f : dValue / f;
			return true;
		}
	}
	for (const UnitPair& pair : pairs)
	{
		if (from == pair.pszTo && to == pair.pszFrom)
		{
			const double f = Factor(pair, dGravity);
			dValue = pair.bMultiply ? dValue / f : dValue * f;
			return true;
		}
	}
	return false;
}

struct SiName
{
	const char* pszUnit;
	const char* pszSi;
};

const SiName kSiNames[] = {
	{ "kgf", "N" },         { "tonf", "kN" },        { "kgf.m", "N.m" },     { "tonf.m", "kN.m" },
	{ "kgf/cm³", "kN/m³" }, { "kgf/m", "N/m" },      { "kgf/m²", "N/m²" },   { "kgf/m³", "kN/m³" },
	{ "tonf/m³", "kN/m³" }, { "tonf/m²", "kN/m²" },  { "tonf/m", "kN/m" },   { "cm", "mm" },
	{ "cm²", "mm²" },       { "cm³", "mm³" },        { "cm⁴", "mm⁴" },       { "도", "rad" },
	{ "kgf.cm", "N.m" },
};

} // namespace

CString GetUnitNameSI(const CString& unit, BOOL bToSI, int nStressKind)
{
	if (!bToSI)
		return unit;
	if (unit == "kgf/cm²")
	{
		switch (nStressKind)
		{
		case 0: return "MPa";
		case 1: return "N/mm²";
		case 2: return "kN/m²";
		default: break;
		}
		return CString();
	}
	for (const SiName& row : kSiNames)
		if (unit == row.pszUnit)
			return row.pszSi;
	return CString();
}

double ConvertFromBaseUnit(double dValue, CString unit, int nSystem)
{
	unit.Remove(' ');
	if (nSystem != 0 && nSystem != 1)
		return dValue;
	const bool bSI = nSystem == 1;
	const double g = std::pow(10.0, 1.0);
	if (unit == "kgf")
		return bSI ? dValue * g : dValue;
	if (unit == "tonf" || unit == "kgf.m")
		return bSI ? dValue / 1000 * g : dValue / 1000;
	if (unit == "tonf.m")
		return bSI ? dValue / 1000000 * g : dValue / 1000000;
	// A stress shown in SI is in MPa (the SI name of kgf/cm²): from the
	// base kgf/mm² that is g, not the 100 g of N/cm².
	if (unit == "kgf/cm²")
		return bSI ? dValue * g : dValue * 100;
	if (unit == "kgf/m²")
		return bSI ? dValue * 1000000 * g : dValue * 1000000;
	// A unit weight shown in SI is in kN/m³, the SI name of kgf/m³.
	if (unit == "kgf/m³")
		return bSI ? dValue * 1000000000 * g / 1000 : dValue * 1000000000;
	if (unit == "tonf/m")
		return bSI ? dValue * g : dValue;
	if (unit == "tonf/m²")
		return bSI ? dValue * 1000 * g : dValue * 1000;
	if (unit == "tonf/m³")
		return bSI ? dValue * 1000000 * g : dValue * 1000000;
	// A length shown in SI is in mm, the SI name of cm: the base value itself.
	if (unit == "cm")
		return bSI ? dValue : dValue / 10;
	if (unit == "cm²")
		return bSI ? dValue : dValue / 100;
	if (unit == "cm³")
		return bSI ? dValue : dValue / 1000;
	if (unit == "cm⁴")
		return bSI ? dValue : dValue / 10000;
	if (unit == "도")
		return bSI ? dValue * kRadPerDegree : dValue;
	if (unit == "MPa" || unit == "kgf/mm²")
		return bSI ? dValue * g : dValue;
	return dValue;
}

double ConvertUnit(double dValue, CString from, CString to, double dGravity)
{
	from.Remove(' ');
	to.Remove(' ');
	if (from == to)
		return dValue;
	double v = dValue;
	if (TryPairs(kGravityPairs, from, to, dGravity, v))
		return v;
	if (TryPairs(kSiPairs, from, to, dGravity, v))
		return v;
	if (TryPairs(kLengthPairs, from, to, dGravity, v))
		return v;
	return dValue;
}
