#pragma once
// Increase factors of the allowable stresses by load combination
// (도로교설계기준 강교편, 합성형 허용응력의 할증계수): the one rule the girder's
// flange check, its section check text and its calculation workbook take,
// row by row, on plate girders and TU girders alike.
//
//   P + T            1.15   temperature difference with the principal loads
//   W (no live load) 1.20   dead load and the full wind of the unloaded bridge
//   P + W            1.25   live load with half the wind
//   P + T + W        1.35
//
// The dead-and-wind combination "1+2+4" carries no live load: it is the
// wind case of the unloaded bridge, 1.2, in both moment regions, for the
// flanges, the deck (concrete or bars) and the web shear alike.
//
// The factors do not add up: a combination with the temperature difference
// takes 1.15 whatever long-term effects it holds besides (P + creep +
// shrinkage + T is still P + T), and the wind rows take the wind factor on
// every plate, the upper flange of a positive section included.  Creep and
// shrinkage of the slab alone raise only the upper flange of a positive
// section, which they load as the slab sheds its compression onto it
// (1.15); the deck, the lower flange and a negative section keep 1.
namespace allow_increase
{
constexpr double kTemperature = 1.15;
constexpr double kWindWithoutLive = 1.2;
constexpr double kWindWithLive = 1.25;
constexpr double kTemperatureWind = 1.35;
constexpr double kLongTermUpper = 1.15;

// What a combination row holds beside the dead and live loads.
enum class Combo
{
	Principal,        // dead load (and live load) only
	LongTerm,         // creep and shrinkage of the slab
	Temperature,      // the temperature difference (with or without creep)
	WindAlone,        // dead load and the full wind, no live load
	WindWithLive,     // live load and half the wind (with or without creep)
	TemperatureWind,  // live load, half the wind and the temperature difference
};

// The factors of one row: deck (concrete or bars), then each flange by the
// region's moment.
struct Factors
{
	double dDeck, dUpperPos, dLowerPos, dUpperNeg, dLowerNeg;

	constexpr double Steel(bool bPositive, bool bUpper) const
	{
		return bPositive ? (bUpper ? dUpperPos : dLowerPos) : (bUpper ? dUpperNeg : dLowerNeg);
	}
};

constexpr Factors FactorsOf(Combo c)
{
	switch (c)
	{
	case Combo::LongTerm: return {1.0, kLongTermUpper, 1.0, 1.0, 1.0};
	case Combo::Temperature: return {kTemperature, kTemperature, kTemperature, kTemperature, kTemperature};
	case Combo::WindAlone:
		return {kWindWithoutLive, kWindWithoutLive, kWindWithoutLive, kWindWithoutLive, kWindWithoutLive};
	case Combo::WindWithLive: return {kWindWithLive, kWindWithLive, kWindWithLive, kWindWithLive, kWindWithLive};
	case Combo::TemperatureWind:
		return {kTemperatureWind, kTemperatureWind, kTemperatureWind, kTemperatureWind, kTemperatureWind};
	case Combo::Principal: break;
	}
	return {1.0, 1.0, 1.0, 1.0, 1.0};
}

// The twelve combination rows of a girder section, in the order the check,
// the text and the workbook list them: 1, 1+2+3, +creep, +shrinkage, ±T,
// 1+2+4, 1+2+3+½4, +creep, +shrinkage, ±T (the first six without wind).
constexpr int kGirderRowCount = 12;
constexpr Combo kGirderRows[kGirderRowCount] = {
    Combo::Principal,    Combo::Principal,    Combo::LongTerm,     Combo::LongTerm,
    Combo::Temperature,  Combo::Temperature,  Combo::WindAlone,    Combo::WindWithLive,
    Combo::WindWithLive, Combo::WindWithLive, Combo::TemperatureWind, Combo::TemperatureWind,
};

constexpr Factors GirderRow(int n) { return FactorsOf(kGirderRows[n]); }

// The factor of the web's allowable shear stress in a combination: the
// combination's own, as on the flanges, where the combination carries one
// for every plate (temperature, wind, both).  The combined check of normal
// and shear stress, (f/fa)² + (υ/υa)² ≤ 1.2 (도로교설계기준 강교편 3.8.2.4),
// divides both stresses of one combination by that combination's raised
// allowables; a plain υa beside a raised fa would judge the shear of a
// temperature or wind case as if it came with the principal loads alone.
// Creep and shrinkage raise only the upper flange of a positive section:
// the web keeps 1 there.
constexpr double ShearFactorOf(Combo c)
{
	switch (c)
	{
	case Combo::Temperature: return kTemperature;
	case Combo::WindAlone: return kWindWithoutLive;
	case Combo::WindWithLive: return kWindWithLive;
	case Combo::TemperatureWind: return kTemperatureWind;
	case Combo::Principal:
	case Combo::LongTerm: break;
	}
	return 1.0;
}

constexpr double GirderRowShear(int n) { return ShearFactorOf(kGirderRows[n]); }

// The twenty entries of a TU girder's flange check, by region: the steel
// stages, the binding concrete's creep and shrinkage, the slab and the loads
// after it, the slab's creep and shrinkage, ±T, then with wind the dead load
// and the full wind, the live load and half the wind with the long-term
// stages and ±T.  The entries that follow the binding concrete's creep
// carry it on but stand as the principal combinations of the slab and the
// live load.  The negative region has one entry fewer (its last is unused).
constexpr int kTUEntryCount = 20;
constexpr Combo kTUPositiveEntries[kTUEntryCount] = {
    Combo::Principal,    Combo::Principal,    Combo::Principal,    Combo::LongTerm,        Combo::LongTerm,
    Combo::Principal,    Combo::Principal,    Combo::Principal,    Combo::LongTerm,        Combo::LongTerm,
    Combo::Temperature,  Combo::Temperature,  Combo::WindAlone,    Combo::WindWithLive,    Combo::WindWithLive,
    Combo::WindWithLive, Combo::WindWithLive, Combo::WindWithLive, Combo::TemperatureWind, Combo::TemperatureWind,
};
constexpr Combo kTUNegativeEntries[kTUEntryCount] = {
    Combo::Principal,    Combo::Principal,       Combo::Principal,       Combo::Principal,    Combo::Principal,
    Combo::LongTerm,     Combo::LongTerm,        Combo::LongTerm,        Combo::LongTerm,     Combo::Temperature,
    Combo::Temperature,  Combo::WindAlone,       Combo::WindWithLive,    Combo::WindWithLive, Combo::WindWithLive,
    Combo::WindWithLive, Combo::WindWithLive,    Combo::TemperatureWind, Combo::TemperatureWind, Combo::Principal,
};
}  // namespace allow_increase
