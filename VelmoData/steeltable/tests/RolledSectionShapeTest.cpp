// Section properties worked out from dimensions and radii, against the
// values the section standard tabulates for the six sizes it fixes in the
// catalogue.

#include "VelmoData/steeltable/RolledSectionRows.h"
#include "VelmoData/steeltable/RolledSectionShape.h"
#include "VelmoData/steeltable/SteelMaterialData.h"

#include <gtest/gtest.h>

namespace
{

TEST(RolledSectionShape, RoundsToSignificantDigits)
{
	EXPECT_DOUBLE_EQ(CRolledSectionShape::RoundSignificant(19.00429, 4), 19.00);
	EXPECT_DOUBLE_EQ(CRolledSectionShape::RoundSignificant(20362.0, 3), 20400);
	EXPECT_DOUBLE_EQ(CRolledSectionShape::RoundSignificant(0.54774, 3), 0.548);
	EXPECT_DOUBLE_EQ(CRolledSectionShape::RoundSignificant(0.0, 3), 0.0);
}

TEST(RolledSectionShape, ComputedValuesMeetTheTabulatedRows)
{
	// (type, index, value position) pairs where the standard's own fillet
	// approximation of the equal-leg angle puts the last digit one higher.
	struct Known {
		long type, index, position;
	} known[] = {{0, 28, 11}};
	for (long t = 0; t < 6; ++t)
	{
		long nCount = 0;
		const RolledSectionDim* pDims = GetRolledSectionDims(t, nCount);
		const long nIndex = t == 0 ? 28 : (t == 2 ? 3 : 0);
		const double* pTab = GetRolledSectionTabulated(t, nIndex);
		ASSERT_NE(pTab, nullptr);
		double values[20] = {};
		ASSERT_TRUE(CRolledSectionShape::GetValues(t, pDims[nIndex], values));
		for (long i = 0; i < CSteelMaterialData::GetValueCount(t); ++i)
		{
			bool bKnown = false;
			for (const Known& k : known)
				bKnown = bKnown || (k.type == t && k.index == nIndex && k.position == i);
			if (bKnown)
				EXPECT_NEAR(values[i], pTab[i], 0.011) << "type " << t << " value " << i;
			else
				EXPECT_DOUBLE_EQ(values[i], pTab[i]) << "type " << t << " value " << i;
		}
	}
	double values[20];
	EXPECT_FALSE(CRolledSectionShape::GetValues(6, RolledSectionDim{}, values));
}

} // namespace
