#include "common/text/MaterialRules.h"

#include "common/text/Rounding.h"
#include "common/text/UnitConvert.h"

#include <cmath>

namespace
{

// Design code: concrete of fck above 300 kgf/cm² takes the high-strength form.
const double kHighStrengthFck = 300.0;
const double kNormalUnitWeight = 2.3;  // t/m³

// Nominal areas of deformed bars, KS D 3504.
struct BarArea
{
	double dDia;   // mm
	double dArea;  // cm²
};

const BarArea kBarAreas[] = {
	{ 6, 0.3167 }, { 10, 0.7133 }, { 13, 1.267 }, { 16, 1.986 }, { 19, 2.865 }, { 22, 3.871 }, { 25, 5.067 },
	{ 29, 6.424 }, { 32, 7.942 },  { 35, 9.566 },  { 38, 11.4 },  { 41, 13.4 },  { 51, 20.27 },
};

const double kDiaWithD10[] = { 10, 13, 16, 19, 22, 25, 29, 32, 35 };
const double kDia[] = { 13, 16, 19, 22, 25, 29, 32, 35 };

const double kTableAnchors[] = { 10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800 };
const int kTableStep = 5;

const char* const kRoadParts[] = {
	"차도", "방호벽", "중분대", "중분대1/2", "보도", "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초", "다이크",
};
const char* const kRailwayParts[] = {
	"없음", "연석", "자갈막이(철근)", "자갈막이(무근)", "교측보도", "직결식도상",
	"자갈도상", "연석+보도", "통신구", "통신구+보도", "다이크",
};

template <size_t N>
int IndexOf(const double (&list)[N], double d)
{
	for (size_t i = 0; i < N; ++i)
		if (list[i] == d)
			return static_cast<int>(i);
	return -1;
}

// The entry at nIndex, -1 outside the list.
template <size_t N>
double EntryAt(const double (&list)[N], int nIndex)
{
	if (nIndex < 0 || nIndex >= static_cast<int>(N))
		return -1;
	return list[nIndex];
}

} // namespace

double CalcConcreteElasticModulus(double dFck, double dUnitWeight, BOOL bSI, BOOL bStrengthFormula)
{
	if (!bSI)
	{
		const bool bNormal = CompareDouble(dUnitWeight, kNormalUnitWeight, "=", 1e-5);
		if (dFck <= kHighStrengthFck)
		{
			if (bNormal)
				return 15000 * std::sqrt(dFck);
			return 4270 * std::pow(dUnitWeight, 1.5) * std::sqrt(dFck);
		}
		if (bNormal)
			return 10500 * std::sqrt(dFck) + 70000;
		return 3000 * std::pow(dUnitWeight, 1.5) * std::sqrt(dFck) + 70000;
	}

	const double f = ConvertUnit(dFck, "kgf/cm²", "MPa", 10.0);
	const double fcu = f + 8;
	const double mc = dUnitWeight * 1000;  // kg/m³
	const bool bNormal = CompareDouble(mc, 2300.0, "=", 1e-5);
	double ec = 0.0;  // MPa
	if (bStrengthFormula)
	{
		if (bNormal)
			ec = 8500 * std::pow(fcu, 1.0 / 3.0);
		else
			ec = 0.077 * std::pow(mc, 1.5) * std::pow(fcu, 1.0 / 3.0);
	}
	else if (f > 30)
	{
		if (bNormal)
			ec = 3300 * std::sqrt(f) + 7700;
		else
			ec = 0.03 * std::pow(mc, 1.5) * std::sqrt(f) + 7700;
	}
	else
	{
		if (bNormal)
			ec = 4700 * std::sqrt(f);
		else
			ec = 0.043 * std::pow(mc, 1.5) * std::sqrt(f);
	}
	return ConvertUnit(ec, "MPa", "kgf/cm²", 10.0);
}

double GetStressBlockFactor(double dFck)
{
	if (dFck <= 280)
		return 0.85;
	const double dFactor = 0.85 - 0.007 * std::trunc((dFck - 280) / 10);
	return dFactor < 0.65 ? 0.65 : dFactor;
}

double GetRebarArea(double dDia)
{
	for (const BarArea& bar : kBarAreas)
		if (bar.dDia == dDia)
			return bar.dArea;
	return 0.0;
}

double GetRebarAreaSum(const double dDist[10], const double dDia[10], const double dCount[10])
{
	(void)dDist;
	double dSum = 0.0;
	for (int i = 0; i < 10; ++i)
		dSum += GetRebarArea(dDia[i]) * dCount[i];
	return dSum;
}

double GetRebarCentroid(const double dDist[10], const double dDia[10], const double dCount[10])
{
	double dMoment = 0.0;
	for (int i = 0; i < 10; ++i)
		dMoment += GetRebarArea(dDia[i]) * dCount[i] * dDist[i];
	if (dMoment == 0.0)
		return 0.0;
	return dMoment / GetRebarAreaSum(dDist, dDia, dCount);
}

double GetRebarAreaTimes(double dDia, double dFactor)
{
	return GetRebarArea(dDia) * dFactor;
}

double GetRebarDiaWithD10(int nIndex)
{
	return EntryAt(kDiaWithD10, nIndex);
}

int GetRebarDiaIndexWithD10(double dDia)
{
	return IndexOf(kDiaWithD10, dDia);
}

double GetRebarDia(int nIndex)
{
	return EntryAt(kDia, nIndex);
}

int GetRebarDiaIndex(double dDia)
{
	return IndexOf(kDia, dDia);
}

CString GetRebarDiaText(int nIndex, double dFy)
{
	int nDia = 0;
	if (nIndex >= 0 && nIndex < static_cast<int>(std::size(kDia)))
		nDia = static_cast<int>(kDia[nIndex]);
	CString s;
	s.Format(dFy >= 4000 ? "H%2d" : "D%2d", nDia);
	return s;
}

double GetFilletWeldSizeByThick(double dT1, double dT2)
{
	const double t = dT1 > dT2 ? dT1 : dT2;
	return RoundUp(std::sqrt(2 * t), 0);
}

double GetVariableSectionCurveFactor(double dLength, double dRise, int nCurveType)
{
	if (dLength == 0.0 || dRise == 0.0)
		return 0.0;
	switch (nCurveType)
	{
	case 0: return (dLength * dLength + dRise * dRise) / (2 * dRise);
	case 1: return dRise / (dLength * dLength);
	case 2: return std::log10(dRise) / std::log10(dLength);
	default: return 0.0;
	}
}

double GetTableFactorByIndex(double x)
{
	const double r = Round(x, 0);
	if (!(r >= 0.0 && r <= 50.0))
		return 0.0;
	const int n = static_cast<int>(r);
	const int i = n / kTableStep;
	const int k = n % kTableStep;
	if (k == 0)
		return kTableAnchors[i];
	return kTableAnchors[i] + (kTableAnchors[i + 1] - kTableAnchors[i]) * k / kTableStep;
}

CString GetSectionPartName(int nIndex, BOOL bRailway)
{
	if (bRailway)
	{
		if (nIndex >= 0 && nIndex < static_cast<int>(std::size(kRailwayParts)))
			return kRailwayParts[nIndex];
		return CString();
	}
	if (nIndex >= 0 && nIndex < static_cast<int>(std::size(kRoadParts)))
		return kRoadParts[nIndex];
	return CString();
}

int GetSectionPartIndex(const CString& name, BOOL bRailway)
{
	const int n = bRailway ? static_cast<int>(std::size(kRailwayParts)) : static_cast<int>(std::size(kRoadParts));
	for (int i = 0; i < n; ++i)
		if (name == GetSectionPartName(i, bRailway))
			return i;
	return -1;
}
