#pragma once
// Section properties of a rolled section worked out from its dimensions
// and radii, rounded as the section standard tabulates them: area to four
// significant digits, unit weight and every other property to three.

#include <mfc/Afx.h>

struct RolledSectionDim;

class CRolledSectionShape {
 public:
	// Fills pValues (CSteelMaterialData::GetValueCount(nType) numbers) in
	// the order of CSteelMaterialData::SetData for the type; FALSE for a
	// type outside 0 to 5.
	static BOOL GetValues(long nType, const RolledSectionDim& dim, double* pValues);

	// x rounded half up to n significant digits.
	static double RoundSignificant(double x, int nDigits);
};
