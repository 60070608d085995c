#pragma once
// Dimensions of the built-in rolled sections (mm), per section type in
// catalogue order: H, B, T1, T2, R1, R2 (0 where the type has none).

struct RolledSectionDim {
	double dH;
	double dB;
	double dT1;
	double dT2;
	double dR1;
	double dR2;
};

// The sizes of a section type and their count; NULL for another type.
const RolledSectionDim* GetRolledSectionDims(long nType, long& nCount);

// The value list (in CSteelMaterialData::SetData order) of a size whose
// every value the standard's table fixes and the catalogue keeps as
// tabulated; NULL for a size whose properties are worked out from its
// dimensions.
const double* GetRolledSectionTabulated(long nType, long nIndex);
