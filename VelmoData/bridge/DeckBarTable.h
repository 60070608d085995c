#pragma once
// The eight deformed bar sizes of the deck design, by bar-size index 0 to 7
// (D13 to D35), and the lookups of the deck checks.  The lookups by nominal
// diameter answer -1 outside the table; the index lookups answer 0 area for
// an index outside 0 to 7, so that no provided area turns negative.

#include <cmath>

namespace deck_bar
{
constexpr int kSizes = 8;

struct BarSize
{
	double dNominal;  // mm, the number of the size text ("19")
	double dActual;   // mm
	double dArea;     // mm²
};

inline constexpr BarSize kTable[kSizes] = {
	{13.0, 12.7, 126.7}, {16.0, 15.9, 198.6}, {19.0, 19.1, 286.5}, {22.0, 22.2, 387.1},
	{25.0, 25.4, 506.7}, {29.0, 28.6, 642.4}, {32.0, 31.8, 794.2}, {35.0, 34.9, 956.6},
};

// A nominal diameter matches a table entry within this distance.
constexpr double kMatch = 1e-9;

inline bool IsIndex(long nIndex) { return nIndex >= 0 && nIndex < kSizes; }
// Area (mm²) of index i; 0 outside the table.
inline double Area(long nIndex) { return IsIndex(nIndex) ? kTable[nIndex].dArea : 0.0; }
// Actual diameter (mm) of index i; 0 outside the table.
inline double Diameter(long nIndex) { return IsIndex(nIndex) ? kTable[nIndex].dActual : 0.0; }
// Nominal diameter (mm) of index i; -1 outside the table.
inline double NominalOfIndex(long nIndex) { return IsIndex(nIndex) ? kTable[nIndex].dNominal : -1.0; }
// Index of a nominal diameter; -1 when none matches.
inline long IndexOfNominal(double dNominal)
{
	for (long i = 0; i < kSizes; ++i)
		if (std::fabs(kTable[i].dNominal - dNominal) <= kMatch)
			return i;
	return -1;
}
// Area (mm²) of a nominal diameter; -1 outside the table.
inline double AreaOfNominal(double dNominal)
{
	const long i = IndexOfNominal(dNominal);
	return i < 0 ? -1.0 : kTable[i].dArea;
}
// Actual diameter (mm) of a nominal diameter; -1 outside the table.
inline double DiameterOfNominal(double dNominal)
{
	const long i = IndexOfNominal(dNominal);
	return i < 0 ? -1.0 : kTable[i].dActual;
}
}  // namespace deck_bar
