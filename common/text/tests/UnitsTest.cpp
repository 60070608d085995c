#include "common/text/MaterialRules.h"
#include "common/text/UnitConvert.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(UnitConvertTest, Conversions)
{
	struct Case
	{
		double value;
		const char* from;
		const char* to;
		double expected;
	};
	const Case cases[] = {
		{ 1.0, "kgf / cm²", "MPa", 0.1 },
		{ 5.0, "MPa", "kgf/cm²", 50 },
		{ 1.0, "kgf", "N", 10 },
		{ 20.0, "N", "kgf", 2 },
		{ 1.0, "kgf/cm²", "kN/m²", 100 },
		{ 1.0, "kgf/m³", "kN/m³", 0.01 },
		{ 2.0, "cm²", "mm²", 200 },
		{ 1500.0, "mm", "m", 1.5 },
		{ 1.5, "m", "mm", 1500 },
		{ 1.0, "N/mm²", "kN/m²", 1000 },
		{ 2500.0, "kgf", "tonf", 2.5 },
		{ 1.0, "kgf/mm²", "kgf/cm²", 100 },
		{ 180.0, "도", "rad", 180 * 0.017453292519943295 },
		{ 7.0, "kgf", "kgf", 7 },
		{ 7.0, "furlong", "mm", 7 },
	};
	for (const Case& c : cases)
		EXPECT_DOUBLE_EQ(ConvertUnit(c.value, c.from, c.to, 10.0), c.expected) << c.from << " -> " << c.to;
	EXPECT_EQ(ConvertUnit(1.0, "kgf / cm²", "MPa", 10.0), 0.1);
}

// Every pair of units the program converts, with its factor at g = 10 by
// hand, both ways: a wrong power of g shows a stress or a unit weight ten
// or a hundred times off.
TEST(UnitConvertTest, EveryPairBothWays)
{
	struct Pair
	{
		const char* from;
		const char* to;
		double factor;
	};
	const Pair kPairs[] = {
		{ "kgf.m", "N.m", 10 },         { "tonf.m", "kN.m", 10 },      { "kgf/cm²", "N/mm²", 0.1 },
		{ "kgf/cm²", "kN/m²", 100 },    { "kgf/cm²", "MPa", 0.1 },     { "kgf/cm³", "kN/m³", 1e4 },
		{ "kgf/m", "N/m", 10 },         { "kgf/m²", "N/m²", 10 },      { "kgf/m³", "kN/m³", 0.01 },
		{ "tonf/m³", "kN/m³", 10 },     { "tonf/m²", "kN/m²", 10 },    { "tonf/m", "kN/m", 10 },
		{ "tonf", "kN", 10 },           { "kgf", "N", 10 },            { "kgf.cm", "N.m", 0.1 },
		{ "cm", "mm", 10 },             { "cm²", "mm²", 100 },         { "cm³", "mm³", 1000 },
		{ "cm⁴", "mm⁴", 1e4 },          { "도", "rad", 0.017453292519943295 },
		{ "mm", "m", 1e-3 },            { "mm²", "m²", 1e-6 },         { "mm³", "m³", 1e-9 },
		{ "mm⁴", "m⁴", 1e-12 },         { "N", "kN", 1e-3 },           { "N/mm", "kN/m", 1 },
		{ "N/mm²", "kN/m²", 1000 },     { "N/mm³", "kN/m³", 1e6 },     { "N.mm", "kN.m", 1e-6 },
		{ "mm", "cm", 0.1 },            { "mm²", "cm²", 0.01 },        { "mm³", "cm³", 1e-3 },
		{ "mm⁴", "cm⁴", 1e-4 },         { "kgf", "tonf", 1e-3 },       { "kgf/mm", "tonf/m", 1 },
		{ "kgf/mm", "kgf/m", 1000 },    { "kgf/mm²", "tonf/m²", 1000 }, { "kgf/mm²", "kgf/m²", 1e6 },
		{ "kgf/mm²", "kgf/cm²", 100 },  { "kgf/mm³", "tonf/m³", 1e6 }, { "kgf/mm³", "kgf/m³", 1e9 },
	};
	const double kValue = 3.0;
	for (const Pair& p : kPairs)
	{
		EXPECT_DOUBLE_EQ(ConvertUnit(kValue, p.from, p.to, 10.0), kValue * p.factor) << p.from << " -> " << p.to;
		EXPECT_DOUBLE_EQ(ConvertUnit(kValue, p.to, p.from, 10.0), kValue / p.factor) << p.to << " -> " << p.from;
	}
}

TEST(UnitConvertTest, NamesAndBaseUnits)
{
	EXPECT_STREQ(GetUnitNameSI("kgf/cm²", TRUE, 0), "MPa");
	EXPECT_STREQ(GetUnitNameSI("kgf/cm²", TRUE, 1), "N/mm²");
	EXPECT_STREQ(GetUnitNameSI("kgf/cm²", TRUE, 2), "kN/m²");
	EXPECT_STREQ(GetUnitNameSI("kgf/cm²", TRUE, 3), "");
	EXPECT_STREQ(GetUnitNameSI("tonf.m", TRUE), "kN.m");
	EXPECT_STREQ(GetUnitNameSI("도", TRUE), "rad");
	EXPECT_STREQ(GetUnitNameSI("furlong", TRUE), "");
	EXPECT_STREQ(GetUnitNameSI("furlong", FALSE), "furlong");

	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.0, "kgf", 1), 20);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(3000.0, "tonf", 0), 3);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(3000.0, "kgf . m", 1), 30);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(0.5, "kgf/cm²", 1), 5);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(100.0, "cm⁴", 0), 0.01);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.0, "MPa", 0), 2);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.0, "MPa", 1), 20);
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.0, "kgf", 2), 2);
}

// A value in the base units shown in SI must be in the unit GetUnitNameSI
// names for it, and a conversion to that name must exist.
TEST(UnitConvertTest, SiValuesAreInTheUnitsTheirNamesSay)
{
	// 2.4 kgf/mm² = 240 kgf/cm² = 24 MPa (g = 10).
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.4, "kgf/cm²", 1), 24.0);
	EXPECT_STREQ(GetUnitNameSI("kgf/cm²", TRUE, 0), "MPa");
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.4, "kgf/cm²", 0), 240.0);
	// Concrete 2.5e-6 kgf/mm³ = 2500 kgf/m³ = 25 kN/m³.
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.5e-6, "kgf/m³", 1), 25.0);
	EXPECT_STREQ(GetUnitNameSI("kgf/m³", TRUE), "kN/m³");
	EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(2.5e-6, "kgf/m³", 0), 2500.0);
	// 1000 kgf.cm = 10 kgf.m = 100 N.m, and back.
	EXPECT_STREQ(GetUnitNameSI("kgf.cm", TRUE), "N.m");
	EXPECT_DOUBLE_EQ(ConvertUnit(1000.0, "kgf.cm", "N.m", 10.0), 100.0);
	EXPECT_DOUBLE_EQ(ConvertUnit(100.0, "N.m", "kgf.cm", 10.0), 1000.0);
	// A web 1200 mm deep: 120 cm, shown in SI as 1200 mm; its second moment
	// 1.44e11 mm⁴ is 1.44e7 cm⁴ and stays 1.44e11 in mm⁴.
	struct LengthCase
	{
		const char* unit;
		double base;
		double gravitational;
	};
	const LengthCase lengths[] = {
		{ "cm", 1200.0, 120.0 },
		{ "cm²", 1.2e4, 120.0 },
		{ "cm³", 2.4e7, 2.4e4 },
		{ "cm⁴", 1.44e11, 1.44e7 },
	};
	for (const LengthCase& c : lengths)
	{
		EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(c.base, c.unit, 0), c.gravitational) << c.unit;
		const CString si = GetUnitNameSI(c.unit, TRUE);
		EXPECT_DOUBLE_EQ(ConvertFromBaseUnit(c.base, c.unit, 1), ConvertUnit(c.gravitational, c.unit, si, 10.0))
			<< c.unit << " shown as " << static_cast<const char*>(si);
	}
}

TEST(MaterialRulesTest, ConcreteAndStressBlock)
{
	EXPECT_EQ(CalcConcreteElasticModulus(270, 2.35, FALSE, FALSE), 4270 * std::pow(2.35, 1.5) * std::sqrt(270.0));
	EXPECT_EQ(CalcConcreteElasticModulus(270, 2.3, FALSE, FALSE), 15000 * std::sqrt(270.0));
	EXPECT_EQ(CalcConcreteElasticModulus(400, 2.3, FALSE, FALSE), 10500 * std::sqrt(400.0) + 70000);
	EXPECT_NEAR(CalcConcreteElasticModulus(270, 2.3, TRUE, FALSE), 4700 * std::sqrt(27.0) * 10, 1e-9);
	EXPECT_NEAR(CalcConcreteElasticModulus(400, 2.3, TRUE, TRUE), 8500 * std::cbrt(48.0) * 10, 1e-8);

	struct Case
	{
		double fck;
		double factor;
	};
	const Case cases[] = { { 280, 0.85 }, { 289, 0.85 }, { 290, 0.843 }, { 350, 0.85 - 0.007 * 7 }, { 600, 0.65 } };
	for (const Case& c : cases)
		EXPECT_EQ(GetStressBlockFactor(c.fck), c.factor) << c.fck;
}

TEST(MaterialRulesTest, BarsWeldsCurvesAndTables)
{
	EXPECT_EQ(GetRebarArea(13), 1.267);
	EXPECT_EQ(GetRebarArea(14), 0.0);
	// KS D 3504: D51 is 50.8 mm across, pi * 5.08² / 4 = 20.27 cm².
	EXPECT_EQ(GetRebarArea(51), 20.27);
	EXPECT_EQ(GetRebarArea(41), 13.40);
	const double dist[10] = { 50, 100 };
	const double dia[10] = { 13, 16 };
	const double count[10] = { 2, 1 };
	EXPECT_DOUBLE_EQ(GetRebarAreaSum(dist, dia, count), 2 * 1.267 + 1.986);
	EXPECT_DOUBLE_EQ(GetRebarCentroid(dist, dia, count), (2 * 1.267 * 50 + 1.986 * 100) / (2 * 1.267 + 1.986));
	const double none[10] = {};
	EXPECT_EQ(GetRebarCentroid(none, none, none), 0.0);
	EXPECT_DOUBLE_EQ(GetRebarAreaTimes(25, 2), 2 * 5.067);

	EXPECT_EQ(GetRebarDiaWithD10(0), 10);
	EXPECT_EQ(GetRebarDiaWithD10(9), -1);
	EXPECT_EQ(GetRebarDia(7), 35);
	EXPECT_EQ(GetRebarDiaIndex(22), 3);
	EXPECT_EQ(GetRebarDiaIndexWithD10(22), 4);
	EXPECT_EQ(GetRebarDiaIndex(10), -1);
	EXPECT_STREQ(GetRebarDiaText(0, 3000), "D13");
	EXPECT_STREQ(GetRebarDiaText(4, 4000), "H25");
	EXPECT_STREQ(GetRebarDiaText(8, 3000), "D 0");

	EXPECT_EQ(GetFilletWeldSizeByThick(12, 8), 5);
	EXPECT_EQ(GetFilletWeldSizeByThick(10, 25), 8);

	EXPECT_DOUBLE_EQ(GetVariableSectionCurveFactor(10, 2, 0), (100.0 + 4) / 4);
	EXPECT_DOUBLE_EQ(GetVariableSectionCurveFactor(10, 2, 1), 0.02);
	EXPECT_DOUBLE_EQ(GetVariableSectionCurveFactor(100, 10, 2), 0.5);
	EXPECT_EQ(GetVariableSectionCurveFactor(0, 2, 0), 0.0);
	EXPECT_EQ(GetVariableSectionCurveFactor(10, 2, 3), 0.0);

	EXPECT_EQ(GetTableFactorByIndex(16), 19.880000000000003);
	EXPECT_EQ(GetTableFactorByIndex(36), 93.8);
	EXPECT_EQ(GetTableFactorByIndex(50), 800);
	EXPECT_EQ(GetTableFactorByIndex(4.6), GetTableFactorByIndex(5));
	EXPECT_EQ(GetTableFactorByIndex(51), 0.0);
	EXPECT_EQ(GetTableFactorByIndex(-1), 0.0);
}

TEST(MaterialRulesTest, SectionParts)
{
	EXPECT_EQ(GetSectionPartIndex("다이크", TRUE), 10);
	EXPECT_EQ(GetSectionPartIndex("다이크", FALSE), 9);
	EXPECT_EQ(GetSectionPartIndex("보차도 경계석", FALSE), 5);
	EXPECT_EQ(GetSectionPartIndex("없는것", FALSE), -1);
	EXPECT_STREQ(GetSectionPartName(2, TRUE), "자갈막이(철근)");
	EXPECT_STREQ(GetSectionPartName(10, FALSE), "");
}
